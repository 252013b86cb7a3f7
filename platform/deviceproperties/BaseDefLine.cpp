/*
 * Holds a line as a segment or a polyline, with m_isPolygon telling which setter ran last.
 * getCoords() answers for both forms, because setPolygon() also derives a segment.
 */
#include "deviceproperties/BaseDefLine.h"

namespace tq {

BaseDefLine::BaseDefLine()
    : m_isPolygon(false)
{
}

BaseDefLine::BaseDefLine(int x1, int y1, int x2, int y2)
    : m_line(x1, y1, x2, y2)
    , m_isPolygon(false)
{
}

BaseDefLine::~BaseDefLine() = default;

bool BaseDefLine::isPolygon() const
{
    return m_isPolygon;
}

QPolygon BaseDefLine::getPolygon(bool closed) const
{
    if (!m_isPolygon)
        return QPolygon();
    QPolygon points = m_polygon;
    if (closed && !points.isEmpty() && points.first() != points.last())
        points.append(points.first());
    return points;
}

void BaseDefLine::setPolygon(const QPolygon& points)
{
    m_polygon = points;
    m_isPolygon = true;
    // Points (0,0), (5,5), (9,2) give the segment (0,0) to (9,2); an empty polyline leaves the
    // earlier segment standing.
    if (!points.isEmpty())
        m_line = QLine(points.first(), points.last());
}

void BaseDefLine::getCoords(int* x1, int* y1, int* x2, int* y2) const
{
    *x1 = m_line.x1();
    *y1 = m_line.y1();
    *x2 = m_line.x2();
    *y2 = m_line.y2();
}

void BaseDefLine::setCoords(int x1, int y1, int x2, int y2)
{
    m_line = QLine(x1, y1, x2, y2);
    m_polygon.clear();
    m_isPolygon = false;
}

} // namespace tq
