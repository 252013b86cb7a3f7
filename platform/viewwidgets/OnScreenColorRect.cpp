/*
 * Keeps one QRect as its whole shape and paints it as the rectangle flags ask. The base class
 * draws and moves polygons, so shape() hands out the four corners and setShape() takes the bounds
 * of what comes back. Colours not given at construction are looked up by the colour index at each
 * use, so a later setColorIndex() changes them.
 */
#include "viewwidgets/OnScreenColorRect.h"

#include <QPainter>

namespace tq {

OnScreenColorRect::OnScreenColorRect(QObject* parent, QWidget* widget, const QRect& rect, const QColor& fill,
                                     const QColor& border, int rectFlags, int controlFlags, int borderWidth)
    : OnScreenControl(parent, widget, controlFlags)
    , m_rect(rect)
    , m_fill(fill)
    , m_border(border)
    , m_rectFlags(rectFlags)
    , m_borderWidth(qMax(1, borderWidth))
{
}

OnScreenColorRect::~OnScreenColorRect() = default;

OnScreenControl::EControlType OnScreenColorRect::type() const
{
    return eRectControl;
}

QRect OnScreenColorRect::rect() const
{
    return m_rect;
}

void OnScreenColorRect::setRect(const QRect& rect)
{
    m_rect = rect;
    update();
}

int OnScreenColorRect::rectFlags() const
{
    return m_rectFlags;
}

QColor OnScreenColorRect::fillColor() const
{
    if (m_fill.isValid())
        return m_fill;
    QColor color = colorOf(colorIndex());
    // A looked-up fill is mostly see-through (60 of 255); paint() applies the control's own alpha
    // on top of that.
    color.setAlpha(60);
    return color;
}

QColor OnScreenColorRect::borderColor() const
{
    return m_border.isValid() ? m_border : colorOf(colorIndex());
}

QPolygonF OnScreenColorRect::shape() const
{
    if (m_rect.isNull())
        return QPolygonF();
    return QPolygonF(QVector<QPointF>{ m_rect.topLeft(), m_rect.topRight(), m_rect.bottomRight(),
                                       m_rect.bottomLeft() });
}

void OnScreenColorRect::setShape(const QPolygonF& points)
{
    // Corners are inclusive both ways, so the size survives: 5 pixels from 10 go out as 10 and 14
    // and come back as 5.
    m_rect = boundsOf(points);
}

void OnScreenColorRect::emitCreated()
{
    emit created(m_rect);
}

QRect OnScreenColorRect::geometry(const QRect&) const
{
    return m_rect;
}

void OnScreenColorRect::paint(QPainter& painter, const QRect&)
{
    if (!m_rect.isValid())
        return;
    painter.save();
    painter.setBrush((m_rectFlags & eRectFill) ? QBrush(withAlpha(fillColor())) : QBrush(Qt::NoBrush));
    painter.setPen((m_rectFlags & eRectBorder) ? QPen(withAlpha(borderColor()), m_borderWidth) : QPen(Qt::NoPen));
    painter.drawRect(m_rect);
    if (m_rectFlags & eRectHandles) {
        painter.setBrush(withAlpha(borderColor()));
        painter.setPen(Qt::NoPen);
        for (const QPoint& corner : { m_rect.topLeft(), m_rect.topRight(), m_rect.bottomLeft(), m_rect.bottomRight() })
            painter.drawRect(QRect(corner - QPoint(2, 2), QSize(5, 5)));
    }
    painter.restore();
}

} // namespace tq
