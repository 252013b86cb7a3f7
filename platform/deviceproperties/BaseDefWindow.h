#pragma once

#include <QList>
#include <QPolygon>
#include <QRect>

namespace tq {

// One area of a camera's image in camera coordinates (pixels of the full
// lens image): obscured areas, exposure windows, video-motion windows. An
// area is either a rectangle (its corners x1, y1, x2, y2, both inclusive)
// or a polygon; attributes are the camera's numbers for the area (2: it was
// drawn as a rectangle).
class BaseDefWindow
{
public:
    BaseDefWindow();
    BaseDefWindow(int x1, int y1, int x2, int y2);
    virtual ~BaseDefWindow();

    // The area's own flag (exposure windows: the window is weighted); false
    // for the others.
    virtual bool flag() const;

    bool isPolygon() const;
    // The polygon's corners; closed repeats the first at the end. Empty for
    // a rectangle.
    QPolygon getPolygon(bool closed) const;
    void setPolygon(const QPolygon& points);
    void getCoords(int* x1, int* y1, int* x2, int* y2) const;
    void setCoords(int x1, int y1, int x2, int y2);
    // The rectangle's four corners (not closed), or the polygon.
    QPolygon corners() const;
    // A rectangle with its corners in order, or a polygon of at least three
    // corners; no coordinate below 0.
    bool isValid() const;

    bool operator==(const BaseDefWindow& other) const;
    bool operator!=(const BaseDefWindow& other) const { return !(*this == other); }

    // The camera's attributes of the area.
    QList<int> attributes;

private:
    QPolygon m_polygon;
    QRect m_coords;
    bool m_isPolygon;
};

typedef QList<BaseDefWindow> WindowList;

} // namespace tq
