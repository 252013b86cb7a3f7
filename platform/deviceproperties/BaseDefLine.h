#pragma once

#include <QLine>
#include <QPolygon>

namespace tq {

// A line of a camera's image in camera coordinates: a segment from
// (x1, y1) to (x2, y2), or a polyline.
class BaseDefLine
{
public:
    BaseDefLine();
    BaseDefLine(int x1, int y1, int x2, int y2);
    virtual ~BaseDefLine();

    bool isPolygon() const;
    // The polyline's points; closed repeats the first at the end. Empty for
    // a segment.
    QPolygon getPolygon(bool closed) const;
    void setPolygon(const QPolygon& points);
    void getCoords(int* x1, int* y1, int* x2, int* y2) const;
    void setCoords(int x1, int y1, int x2, int y2);

private:
    QPolygon m_polygon;
    QLine m_line;
    bool m_isPolygon;
};

} // namespace tq
