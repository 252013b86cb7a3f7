/*
 * Draws a two-pixel outline just inside a rectangle, falling back to the whole drawing area when
 * that rectangle is not valid.
 */
#include "viewwidgets/OnScreenFrameControl.h"

#include <QPainter>

namespace tq {

OnScreenFrameControl::OnScreenFrameControl(QObject* parent, QWidget* widget, const QRect& rect, const QColor& color,
                                           int controlFlags)
    : Fader(parent, widget, controlFlags)
    , m_rect(rect)
    , m_color(color)
{
}

OnScreenFrameControl::~OnScreenFrameControl() = default;

OnScreenControl::EControlType OnScreenFrameControl::type() const
{
    return eFrameControl;
}

QRect OnScreenFrameControl::rect() const
{
    return m_rect;
}

void OnScreenFrameControl::setRect(const QRect& rect)
{
    m_rect = rect;
    update();
}

QColor OnScreenFrameControl::color() const
{
    return m_color;
}

QRect OnScreenFrameControl::geometry(const QRect& area) const
{
    return m_rect.isValid() ? m_rect : area;
}

void OnScreenFrameControl::paint(QPainter& painter, const QRect& area)
{
    painter.save();
    painter.setPen(QPen(withAlpha(m_color), 2));
    painter.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on the path, so the path moves in by 1 on each side: a 100 x
    // 50 rectangle is drawn as 98 x 48 and the stroke stays within it.
    painter.drawRect(geometry(area).adjusted(1, 1, -1, -1));
    painter.restore();
}

} // namespace tq
