/*
 * Maps points, polygons and rectangles linearly between a view in application coordinates and the
 * pane that shows it, with separate factors for width and height. The polygon overloads also
 * squeeze or stretch x about the view's vertical centre line, by a factor that depends on y. Both
 * directions take that factor from the application y, so one undoes the other up to rounding.
 */
#include "viewwidgets/CoordinateSystem.h"

namespace tq {

// An empty view falls back to the whole coordinate range.
CoordinateSystem::CoordinateSystem(const QRect& framePane, const QRect& coordinates, const QRectF& view)
    : m_pane(framePane)
    , m_view(view.isEmpty() ? QRectF(coordinates) : view)
{
}

bool CoordinateSystem::isValid() const
{
    return !m_pane.isEmpty() && !m_view.isEmpty();
}

// Divides by the view's size, so the callers check isValid() first.
QPointF CoordinateSystem::toScreen(const QPointF& point) const
{
    return QPointF(m_pane.left() + (point.x() - m_view.left()) * m_pane.width() / m_view.width(),
                   m_pane.top() + (point.y() - m_view.top()) * m_pane.height() / m_view.height());
}

QPointF CoordinateSystem::toApplication(const QPointF& point) const
{
    return QPointF(m_view.left() + (point.x() - m_pane.left()) * m_view.width() / m_pane.width(),
                   m_view.top() + (point.y() - m_pane.top()) * m_view.height() / m_pane.height());
}

double CoordinateSystem::scaleAt(double y, const SDeskewParams& deskew) const
{
    // Clamped, so a point above or below the view takes the scale of the nearer edge. With 0.5 at
    // the top and 1.0 at the bottom, halfway down gives 0.75.
    const double share = qBound(0.0, (y - m_view.top()) / m_view.height(), 1.0);
    const double scale = deskew.topScale + (deskew.bottomScale - deskew.topScale) * share;
    // mapToScreen() divides by this result, so zero must not get out.
    return scale > 0.0 ? scale : 1.0;
}

QPolygonF CoordinateSystem::mapToScreen(const QPolygonF& polygon, const SDeskewParams& deskew) const
{
    QPolygonF result;
    if (!isValid())
        return result;
    const double centre = m_view.center().x();
    for (const QPointF& point : polygon) {
        const double x = centre + (point.x() - centre) / scaleAt(point.y(), deskew);
        result.append(toScreen(QPointF(x, point.y())));
    }
    return result;
}

QRectF CoordinateSystem::mapToScreen(const QRectF& rect) const
{
    if (!isValid())
        return QRectF();
    return QRectF(toScreen(rect.topLeft()), toScreen(rect.bottomRight()));
}

QPolygonF CoordinateSystem::mapToApplication(const QPolygonF& polygon, const SDeskewParams& deskew) const
{
    QPolygonF result;
    if (!isValid())
        return result;
    const double centre = m_view.center().x();
    for (const QPointF& point : polygon) {
        // Undo the pane mapping first: scaleAt() measures y against the view.
        const QPointF plain = toApplication(point);
        result.append(QPointF(centre + (plain.x() - centre) * scaleAt(plain.y(), deskew), plain.y()));
    }
    return result;
}

QRectF CoordinateSystem::mapToApplication(const QRectF& rect, EAspect, Qt::Alignment) const
{
    // Each direction is stretched on its own already: the aspect ratio and
    // the alignment change nothing here.
    if (!isValid())
        return QRectF();
    return QRectF(toApplication(rect.topLeft()), toApplication(rect.bottomRight()));
}

} // namespace tq
