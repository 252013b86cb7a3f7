/*
 * Holds an area as a rectangle or a polygon. setPolygon() also derives the bounding rectangle, so
 * getCoords() answers for both forms, while setCoords() drops the polygon and makes the area a
 * rectangle again.
 */
#include "deviceproperties/BaseDefWindow.h"

namespace tq {

BaseDefWindow::BaseDefWindow()
    : m_isPolygon(false)
{
}

BaseDefWindow::BaseDefWindow(int x1, int y1, int x2, int y2)
    : m_coords(QPoint(x1, y1), QPoint(x2, y2))
    , m_isPolygon(false)
{
}

BaseDefWindow::~BaseDefWindow() = default;

bool BaseDefWindow::flag() const
{
    return false;
}

bool BaseDefWindow::isPolygon() const
{
    return m_isPolygon;
}

QPolygon BaseDefWindow::getPolygon(bool closed) const
{
    if (!m_isPolygon)
        return QPolygon();
    QPolygon points = m_polygon;
    if (closed && !points.isEmpty() && points.first() != points.last())
        points.append(points.first());
    return points;
}

void BaseDefWindow::setPolygon(const QPolygon& points)
{
    m_polygon = points;
    // Corners are stored open, so the same polygon compares equal whether it came closed or not;
    // getPolygon(true) adds the repeat again. A single point is kept.
    if (m_polygon.size() > 1 && m_polygon.first() == m_polygon.last())
        m_polygon.removeLast();
    m_isPolygon = true;
    // Taken from the corners: (2,1), (10,1), (10,5) give the coordinates 2, 1, 10, 5.
    m_coords = m_polygon.boundingRect();
}

void BaseDefWindow::getCoords(int* x1, int* y1, int* x2, int* y2) const
{
    m_coords.getCoords(x1, y1, x2, y2);
}

void BaseDefWindow::setCoords(int x1, int y1, int x2, int y2)
{
    m_coords.setCoords(x1, y1, x2, y2);
    m_polygon.clear();
    m_isPolygon = false;
}

QPolygon BaseDefWindow::corners() const
{
    if (m_isPolygon)
        return m_polygon;
    return QPolygon({ m_coords.topLeft(), m_coords.topRight(), m_coords.bottomRight(), m_coords.bottomLeft() });
}

bool BaseDefWindow::isValid() const
{
    if (m_isPolygon) {
        if (m_polygon.size() < 3)
            return false;
        for (const QPoint& point : m_polygon) {
            if (point.x() < 0 || point.y() < 0)
                return false;
        }
        return true;
    }
    // Both edges are inclusive, so left equal to right is one pixel wide and valid. A default
    // window has right and bottom at -1 and fails.
    return m_coords.left() >= 0 && m_coords.top() >= 0 && m_coords.right() >= m_coords.left()
        && m_coords.bottom() >= m_coords.top();
}

bool BaseDefWindow::operator==(const BaseDefWindow& other) const
{
    return m_isPolygon == other.m_isPolygon && m_polygon == other.m_polygon && m_coords == other.m_coords
        && attributes == other.attributes && flag() == other.flag();
}

} // namespace tq
