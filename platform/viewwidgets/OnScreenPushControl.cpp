/*
 * Turns presses and releases, by mouse or by call, into button signals and shows a second picture
 * while held down. The down flag is the shared state: press() sets it, release() clears it, and
 * painting, moves and mouse releases depend on it. The mouse handlers go through press() and
 * release(), so both routes send the same signals in the same order.
 */
#include "viewwidgets/OnScreenPushControl.h"

#include <QMouseEvent>

namespace tq {

OnScreenPushControl::OnScreenPushControl(QObject* parent, QWidget* widget, const QString& normalImage,
                                         const QString& pressedImage, Qt::Alignment alignment,
                                         const QPoint& offset, OnScreenControl* anchor, int controlFlags)
    : OnScreenPictureControl(parent, widget, normalImage, alignment, offset, anchor, controlFlags, QRect())
    , m_pressedPath(pressedImage)
    , m_pressedPixmap(pressedImage.isEmpty() ? QPixmap() : QPixmap(pressedImage))
    , m_down(false)
{
}

OnScreenPushControl::~OnScreenPushControl() = default;

OnScreenControl::EControlType OnScreenPushControl::type() const
{
    return ePushControl;
}

QString OnScreenPushControl::pressedImagePath() const
{
    return m_pressedPath;
}

bool OnScreenPushControl::isDown() const
{
    return m_down;
}

void OnScreenPushControl::press()
{
    // The flag changes before the signal goes out, so a receiver that asks isDown() gets the new
    // state.
    m_down = true;
    update();
    emit pressed();
}

void OnScreenPushControl::release()
{
    // Without a press before it there is nothing to release, and no released() is sent.
    if (!m_down)
        return;
    m_down = false;
    update();
    emit released();
}

void OnScreenPushControl::click()
{
    press();
    release();
    emit clicked();
}

void OnScreenPushControl::paint(QPainter& painter, const QRect& area)
{
    // The place comes from the normal picture's size in both states. Without a pressed picture the
    // normal one stays; if that is missing too, the placeholder carries the pressed path as its
    // label.
    if (m_down && !m_pressedPixmap.isNull())
        paintImage(painter, geometry(area), m_pressedPixmap, m_pressedPath);
    else
        paintImage(painter, geometry(area), pixmap(), m_down ? m_pressedPath : imagePath());
}

bool OnScreenPushControl::mousePress(QMouseEvent* event, const QRect& area)
{
    // Another button or a press outside is left untaken, and the flag stays as it was.
    if (event->button() != Qt::LeftButton || !contains(event->pos(), area))
        return false;
    press();
    emit mousePressed(event);
    return true;
}

bool OnScreenPushControl::mouseMove(QMouseEvent*, const QRect&)
{
    // Moves are taken while the button is held, even off it; the button stays down until the
    // release.
    return m_down;
}

bool OnScreenPushControl::mouseRelease(QMouseEvent* event, const QRect& area)
{
    if (!m_down)
        return false;
    // Worked out before release(), whose signal may run code that moves or changes the button.
    const bool over = contains(event->pos(), area);
    release();
    // Dragging off the button before letting go gives released() without clicked().
    if (over)
        emit clicked();
    return true;
}

bool OnScreenPushControl::mouseDoubleClick(QMouseEvent* event, const QRect& area)
{
    // A quick second click is a click of its own.
    return mousePress(event, area);
}

} // namespace tq
