/*
 * Shows a polygon and lets the user draw one corner by corner. beginDrawing() sets the first
 * corner, presses add more, and moves shift only the free end, which is kept apart from the
 * corners. A closing press, a double click or a right press ends in finishDrawing(), with the
 * corners cleared first if no area is to result. Outside a drawing the mouse handlers leave the
 * event to the base class.
 */
#include "viewwidgets/OnScreenPolygonControl.h"

#include "viewwidgets/OnScreenDisplay.h"

#include <QMouseEvent>
#include <QPainter>

namespace tq {

namespace {
// A press up to this many pixels from the first corner closes the polygon.
const qreal kCloseDistance = 6.0;
} // namespace

OnScreenPolygonControl::OnScreenPolygonControl(QObject* parent, QWidget* widget, const QPolygonF& polygon,
                                               int colorIndex, int polygonFlags, int controlFlags)
    : OnScreenControl(parent, widget, controlFlags)
    , m_polygon(polygon)
    , m_polygonFlags(polygonFlags)
{
    setColorIndex(colorIndex);
}

OnScreenPolygonControl::~OnScreenPolygonControl() = default;

OnScreenControl::EControlType OnScreenPolygonControl::type() const
{
    return ePolygonControl;
}

QPolygonF OnScreenPolygonControl::polygon() const
{
    return m_polygon;
}

void OnScreenPolygonControl::setPolygon(const QPolygonF& polygon)
{
    m_polygon = polygon;
    update();
}

int OnScreenPolygonControl::polygonFlags() const
{
    return m_polygonFlags;
}

QPolygonF OnScreenPolygonControl::shape() const
{
    return m_polygon;
}

void OnScreenPolygonControl::setShape(const QPolygonF& points)
{
    m_polygon = points;
}

bool OnScreenPolygonControl::contains(const QPoint& point, const QRect&) const
{
    // Fewer than three corners enclose nothing. The odd-even rule is also drawPolygon()'s default,
    // so where the outline crosses itself the hit test agrees with the painted fill.
    return m_polygon.size() >= 3 && m_polygon.containsPoint(point, Qt::OddEvenFill);
}

void OnScreenPolygonControl::paint(QPainter& painter, const QRect&)
{
    if (m_polygon.isEmpty())
        return;
    painter.save();
    const QColor color = colorOf(colorIndex());
    QColor fill = color;
    fill.setAlpha(60);
    // While drawing, the outline is shown and the fill left out whatever the flags say; the flags
    // count once the drawing has ended.
    painter.setPen((m_polygonFlags & ePolygonBorder) || isDrawing() ? QPen(withAlpha(color), 2) : QPen(Qt::NoPen));
    painter.setBrush((m_polygonFlags & ePolygonFill) && !isDrawing() ? QBrush(withAlpha(fill)) : QBrush(Qt::NoBrush));
    if (isDrawing()) {
        // The free end is added to a copy, so it does not become a corner until a press puts it
        // there.
        QPolygonF open = m_polygon;
        open << m_rubberBand;
        painter.drawPolyline(open);
    } else {
        painter.drawPolygon(m_polygon);
    }
    painter.restore();
}

void OnScreenPolygonControl::beginDrawing(const QPoint& at)
{
    OnScreenControl::beginDrawing(at);
    m_polygon = limited(QPolygonF(QVector<QPointF>{ at }));
    // Starts on the first corner, so that a paint before the first mouse move does not run to the
    // free end of an earlier drawing.
    m_rubberBand = m_polygon.first();
}

bool OnScreenPolygonControl::mousePress(QMouseEvent* event, const QRect& area)
{
    if (!isDrawing())
        return OnScreenControl::mousePress(event, area);
    if (event->button() == Qt::RightButton) {
        // Abandoned: no area.
        m_polygon.clear();
        // Comes after the clearing, so the drawing ends with no corners.
        finishDrawing();
        return true;
    }
    const QPointF point = limited(QPolygonF(QVector<QPointF>{ event->pos() })).first();
    // The closing press adds no corner. With (0,0), (50,0) and (50,50) set, a press at (3,4) is 5
    // pixels from the first and ends the drawing with those three.
    if (m_polygon.size() >= 3 && QLineF(point, m_polygon.first()).length() <= kCloseDistance) {
        finishDrawing();
        return true;
    }
    // The press of a double click gives no corner of its own.
    if (!m_polygon.isEmpty() && QLineF(point, m_polygon.last()).length() < 2)
        return true;
    m_polygon << point;
    update();
    return true;
}

bool OnScreenPolygonControl::mouseMove(QMouseEvent* event, const QRect& area)
{
    if (!isDrawing())
        return OnScreenControl::mouseMove(event, area);
    // Limited in the same way as a press, so the free end shows where the corner would be put.
    m_rubberBand = limited(QPolygonF(QVector<QPointF>{ event->pos() })).first();
    update();
    return true;
}

bool OnScreenPolygonControl::mouseRelease(QMouseEvent* event, const QRect& area)
{
    if (!isDrawing())
        return OnScreenControl::mouseRelease(event, area);
    // Corners are set by presses alone; the release is taken so that the base class does not act
    // on it in mid-drawing.
    return true;
}

bool OnScreenPolygonControl::mouseDoubleClick(QMouseEvent* event, const QRect& area)
{
    if (!isDrawing())
        return OnScreenControl::mouseDoubleClick(event, area);
    // Qt delivers a normal press before the double click, and that press has already set the last
    // corner. After corners A and B, a double click at C thus ends with three; with fewer there is
    // no area and the result is empty.
    if (m_polygon.size() < 3)
        m_polygon.clear();
    finishDrawing();
    return true;
}

} // namespace tq
