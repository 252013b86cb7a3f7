/*
 * Sorts a QEvent by its type and calls the matching joystick handler. The handlers here are empty,
 * so a window overrides just those it needs and calls dispatchJoyStickEvent from its event
 * function.
 */
#include "guidevices/JoyStickAdapter.h"

#include "guidevices/QJoyStickAxisMotionEvent.h"
#include "guidevices/QJoyStickBallMotionEvent.h"
#include "guidevices/QJoyStickButtonPressEvent.h"
#include "guidevices/QJoyStickButtonReleaseEvent.h"
#include "guidevices/QJoyStickHatMotionEvent.h"

namespace tq {

JoyStickAdapter::JoyStickAdapter() = default;

JoyStickAdapter::~JoyStickAdapter() = default;

void JoyStickAdapter::joyStickButtonPressEvent(QJoyStickButtonPressEvent*)
{
}

void JoyStickAdapter::joyStickButtonReleaseEvent(QJoyStickButtonReleaseEvent*)
{
}

void JoyStickAdapter::joyStickAxisMotionEvent(QJoyStickAxisMotionEvent*)
{
}

void JoyStickAdapter::joyStickHatMotionEvent(QJoyStickHatMotionEvent*)
{
}

void JoyStickAdapter::joyStickBallMotionEvent(QJoyStickBallMotionEvent*)
{
}

bool JoyStickAdapter::dispatchJoyStickEvent(QEvent* event)
{
    if (!event)
        return false;
    const QEvent::Type type = event->type();
    // The types are numbers registered at run time, so they cannot be case labels of a switch. The
    // type alone justifies each static_cast: an event class must keep a type number of its own.
    if (type == QJoyStickButtonPressEvent::eventType())
        joyStickButtonPressEvent(static_cast<QJoyStickButtonPressEvent*>(event));
    else if (type == QJoyStickButtonReleaseEvent::eventType())
        joyStickButtonReleaseEvent(static_cast<QJoyStickButtonReleaseEvent*>(event));
    else if (type == QJoyStickAxisMotionEvent::eventType())
        joyStickAxisMotionEvent(static_cast<QJoyStickAxisMotionEvent*>(event));
    else if (type == QJoyStickHatMotionEvent::eventType())
        joyStickHatMotionEvent(static_cast<QJoyStickHatMotionEvent*>(event));
    else if (type == QJoyStickBallMotionEvent::eventType())
        joyStickBallMotionEvent(static_cast<QJoyStickBallMotionEvent*>(event));
    else
        return false;
    // True means that a handler was called, not that it accepted the event; the caller has to look
    // at the event's accepted flag for that.
    return true;
}

} // namespace tq
