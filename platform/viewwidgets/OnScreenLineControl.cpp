/*
 * Draws a segment with an optional arrowhead or dot at each end, and tells whether a point lies
 * near enough to count as on it. The segment is kept in whole pixels; shape() hands it out as two
 * points and setShape() takes such points back. Both the painting and the hit test read this one
 * segment. setLine() asks for a repaint, while setShape() only stores the points.
 */
#include "viewwidgets/OnScreenLineControl.h"

#include <QLineF>
#include <QPainter>
#include <QtMath>

namespace tq {

namespace {
// In display pixels; a point exactly this far from the segment still counts as a hit.
const qreal kHitDistance = 5.0;
} // namespace

OnScreenLineControl::OnScreenLineControl(QObject* parent, QWidget* widget, const QPoint& start,
                                         const QPoint& finish, const QColor& color, int controlFlags,
                                         OnScreenLineEnd startEnd, OnScreenLineEnd finishEnd)
    : OnScreenControl(parent, widget, controlFlags)
    , m_line(start, finish)
    , m_color(color)
    , m_startEnd(startEnd)
    , m_finishEnd(finishEnd)
{
}

OnScreenLineControl::~OnScreenLineControl() = default;

OnScreenControl::EControlType OnScreenLineControl::type() const
{
    return eLineControl;
}

QLine OnScreenLineControl::line() const
{
    return m_line;
}

void OnScreenLineControl::setLine(const QLine& line)
{
    m_line = line;
    update();
}

QColor OnScreenLineControl::color() const
{
    // The index is looked up at each call, so a line without a colour of its own follows a later
    // change of the index.
    return m_color.isValid() ? m_color : colorOf(colorIndex());
}

OnScreenLineEnd OnScreenLineControl::startEnd() const
{
    return m_startEnd;
}

OnScreenLineEnd OnScreenLineControl::finishEnd() const
{
    return m_finishEnd;
}

QPolygonF OnScreenLineControl::shape() const
{
    return QPolygonF(QVector<QPointF>{ m_line.p1(), m_line.p2() });
}

void OnScreenLineControl::setShape(const QPolygonF& points)
{
    // Points after the second are ignored and fractions are rounded to whole pixels. A single
    // point gives a line of no length, and an empty list leaves the old line in place.
    if (points.size() >= 2)
        m_line = QLine(points.first().toPoint(), points.at(1).toPoint());
    else if (points.size() == 1)
        m_line = QLine(points.first().toPoint(), points.first().toPoint());
}

bool OnScreenLineControl::contains(const QPoint& point, const QRect&) const
{
    // Distance from the segment.
    const QLineF line(m_line);
    const QPointF d = line.p2() - line.p1();
    const qreal length2 = d.x() * d.x() + d.y() * d.y();
    qreal t = 0;
    // t is the place of the nearest point along the segment, 0 at the first end and 1 at the
    // second; the bounds keep it off the line's extension. For (0,0)-(10,0) and the point (13,4),
    // 130 / 100 is cut to 1, so the nearest point is (10,0) at distance 5: a hit. A segment of no
    // length would divide by zero, so t stays 0 and the distance is taken to its one point.
    if (length2 > 0)
        t = qBound(0.0, QPointF::dotProduct(QPointF(point) - line.p1(), d) / length2, 1.0);
    const QPointF nearest = line.p1() + t * d;
    return QLineF(nearest, point).length() <= kHitDistance;
}

void OnScreenLineControl::paintEnd(QPainter& painter, const QPointF& at, const QPointF& from,
                                   OnScreenLineEnd end) const
{
    if (end == eLineEndDot) {
        painter.drawEllipse(at, 3, 3);
    } else if (end == eLineEndArrow) {
        // The angle runs from the other end towards the tip, so the head points outwards. With the
        // tip at (20,0) and the other end at (0,0) it is 0, and the two back corners lie near
        // (12.8, 3.5) and (12.8, -3.5).
        const qreal angle = qAtan2(at.y() - from.y(), at.x() - from.x());
        const qreal size = 8;
        const QPointF a = at - QPointF(size * qCos(angle - M_PI / 7), size * qSin(angle - M_PI / 7));
        const QPointF b = at - QPointF(size * qCos(angle + M_PI / 7), size * qSin(angle + M_PI / 7));
        painter.drawPolygon(QPolygonF(QVector<QPointF>{ at, a, b }));
    }
}

void OnScreenLineControl::paint(QPainter& painter, const QRect&)
{
    painter.save();
    const QColor c = withAlpha(color());
    painter.setPen(QPen(c, 2));
    // The brush fills the dots and arrowheads in the colour of the line.
    painter.setBrush(c);
    painter.drawLine(m_line);
    // Each end is passed with the opposite one as its origin; the swapped order in the second call
    // turns that head the other way.
    paintEnd(painter, m_line.p1(), m_line.p2(), m_startEnd);
    paintEnd(painter, m_line.p2(), m_line.p1(), m_finishEnd);
    painter.restore();
}

} // namespace tq
