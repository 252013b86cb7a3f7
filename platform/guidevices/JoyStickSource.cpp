/*
 * Turns joystick reports into events and queues them for the active window. The protected post
 * methods build the event with this source's number and pass it to one helper, which finds the
 * window. Delivery happens later, from the event loop, so a true result says nothing about how the
 * window handled the event.
 */
#include "guidevices/JoyStickSource.h"

#include "guidevices/QJoyStickAxisMotionEvent.h"
#include "guidevices/QJoyStickBallMotionEvent.h"
#include "guidevices/QJoyStickButtonPressEvent.h"
#include "guidevices/QJoyStickButtonReleaseEvent.h"
#include "guidevices/QJoyStickHatMotionEvent.h"

#include <QApplication>
#include <QWidget>

#include <memory>

namespace tq {

namespace {

bool postToActiveWindow(std::unique_ptr<QEvent> event)
{
    // Without a QApplication (none at all, or a plain QCoreApplication) there are no windows to
    // ask for.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    QWidget* window = QApplication::activeWindow();
    if (!window)
        return false;
    // postEvent takes ownership and deletes the event after delivery, hence release(). On the
    // early returns the unique_ptr deletes it.
    QCoreApplication::postEvent(window, event.release());
    return true;
}

} // namespace

JoyStickSource::JoyStickSource(int joyStick)
    : m_joyStick(joyStick)
{
}

JoyStickSource::~JoyStickSource() = default;

int JoyStickSource::joyStick() const
{
    return m_joyStick;
}

bool JoyStickSource::postButton(int button, bool pressed, int flags)
{
    if (pressed)
        return postToActiveWindow(std::make_unique<QJoyStickButtonPressEvent>(m_joyStick, button, flags));
    return postToActiveWindow(std::make_unique<QJoyStickButtonReleaseEvent>(m_joyStick, button, flags));
}

bool JoyStickSource::postAxis(int axis, int value)
{
    return postToActiveWindow(std::make_unique<QJoyStickAxisMotionEvent>(m_joyStick, axis, value));
}

bool JoyStickSource::postHat(int hat, int value)
{
    return postToActiveWindow(std::make_unique<QJoyStickHatMotionEvent>(m_joyStick, hat, value));
}

bool JoyStickSource::postBall(int ball, int dx, int dy)
{
    return postToActiveWindow(std::make_unique<QJoyStickBallMotionEvent>(m_joyStick, ball, dx, dy));
}

} // namespace tq
