/*
 * Paints a position bar with a knob and an optional label along the bottom of its area, and turns
 * a left click into a position from 0 to 1000. A click does not move the knob: it only sends
 * positionClicked(), and the knob follows when setPosition() is called. Painting and clicking use
 * the same geometry() and barOf(), so a click maps to the place that was drawn.
 */
#include "viewwidgets/OnScreenSlider.h"

#include <QMouseEvent>
#include <QPainter>

namespace tq {

const QList<OnScreenSlider::EDisplayMode> OnScreenSlider::sDefaultDisplayModes = {
    OnScreenSlider::eDisplayTime, OnScreenSlider::eDisplayDateTime, OnScreenSlider::eDisplayEventNumber
};

OnScreenSlider::OnScreenSlider(QObject* parent, QWidget* widget, EDisplayMode mode, const QList<EDisplayMode>& modes,
                               int features, ETimeMode timeMode)
    : OnScreenControl(parent, widget, eControlOnTop)
    , m_mode(mode)
    , m_modes(modes)
    , m_features(features)
    , m_timeMode(timeMode)
    , m_position(0)
{
}

OnScreenSlider::~OnScreenSlider() = default;

OnScreenControl::EControlType OnScreenSlider::type() const
{
    return eSliderControl;
}

OnScreenSlider::EDisplayMode OnScreenSlider::displayMode() const
{
    return m_mode;
}

QList<OnScreenSlider::EDisplayMode> OnScreenSlider::displayModes() const
{
    return m_modes;
}

int OnScreenSlider::features() const
{
    return m_features;
}

OnScreenSlider::ETimeMode OnScreenSlider::timeMode() const
{
    return m_timeMode;
}

void OnScreenSlider::setPosition(int position, const QString& label)
{
    // The bounds keep the knob on the bar for any value passed in.
    m_position = qBound(0, position, 1000);
    m_label = label;
    update();
}

int OnScreenSlider::position() const
{
    return m_position;
}

QString OnScreenSlider::label() const
{
    return m_label;
}

QRect OnScreenSlider::geometry(const QRect& area) const
{
    // In an area of 640 x 480 at the origin this gives left 8, top 479 - 30 = 449 and width 624.
    // The floor of 0 keeps a very narrow area from giving a negative width.
    return QRect(area.left() + 8, area.bottom() - 30, qMax(0, area.width() - 16), 24);
}

void OnScreenSlider::paint(QPainter& painter, const QRect& area)
{
    const QRect rect = geometry(area);
    // barOf() takes 12 pixels off the width, so from 20 up the bar is at least 8 wide; narrower
    // controls are not drawn, and mousePress() refuses them by the same limit.
    if (rect.width() < 20)
        return;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(QColor(0, 0, 0, 120)));
    painter.drawRoundedRect(rect, 4, 4);
    const QRect bar = barOf(rect);
    painter.setBrush(withAlpha(QColor(255, 255, 255, 90)));
    painter.drawRect(bar);
    painter.setBrush(withAlpha(QColor(255, 255, 255, 230)));
    // For a bar 612 wide, position 500 puts the knob 306 pixels from its left end.
    const int x = bar.left() + bar.width() * m_position / 1000;
    painter.drawEllipse(QPoint(x, bar.center().y()), 5, 5);
    if ((m_features & eSliderLabel) && !m_label.isEmpty()) {
        painter.setPen(withAlpha(QColor(255, 255, 255)));
        // Moving the top up by 18 and the bottom up by the full height leaves a strip 18 pixels
        // high just above the control.
        painter.drawText(rect.adjusted(8, -18, -8, -rect.height()), Qt::AlignRight | Qt::AlignBottom, m_label);
    }
    painter.restore();
}

QRect OnScreenSlider::barOf(const QRect& rect)
{
    return QRect(rect.left() + 6, rect.center().y() - 2, rect.width() - 12, 4);
}

bool OnScreenSlider::mousePress(QMouseEvent* event, const QRect& area)
{
    const QRect rect = geometry(area);
    // A control faded out completely or without the bar feature takes no clicks. The width limit
    // also keeps the division below from meeting a zero width.
    if (event->button() != Qt::LeftButton || !(m_features & eSliderBar) || alpha() == 0 || rect.width() < 20
        || !rect.contains(event->pos()))
        return false;
    const QRect bar = barOf(rect);
    // The reverse of the knob's formula: 306 pixels into a bar of 612 give 500. The whole control
    // accepts the click, so one in the margin beside the bar is bounded to 0 or 1000.
    const int position = int(qint64(qBound(0, event->pos().x() - bar.left(), bar.width())) * 1000 / bar.width());
    m_pressed = true;
    emit positionClicked(position);
    return true;
}

bool OnScreenSlider::mouseRelease(QMouseEvent*, const QRect&)
{
    // Read and cleared together, so a release is taken only when it follows a press this control
    // took.
    const bool pressed = m_pressed;
    m_pressed = false;
    return pressed;
}

} // namespace tq
