/*
 * Carries one axis position, held to the symmetric range, under an event type of its own.
 */
#include "guidevices/QJoyStickAxisMotionEvent.h"

#include <QtGlobal>

QJoyStickAxisMotionEvent::QJoyStickAxisMotionEvent(int joyStick, int axis, int value)
    : QEvent(eventType())
    , m_joyStick(joyStick)
    , m_axis(axis)
    , m_value(qBound(-kMaxValue, value, kMaxValue))
{
}

QJoyStickAxisMotionEvent::~QJoyStickAxisMotionEvent() = default;

int QJoyStickAxisMotionEvent::joyStick() const
{
    return m_joyStick;
}

int QJoyStickAxisMotionEvent::axis() const
{
    return m_axis;
}

int QJoyStickAxisMotionEvent::value() const
{
    return m_value;
}

QEvent::Type QJoyStickAxisMotionEvent::eventType()
{
    // registerEventType gives a new number on each call; the static keeps the first.
    static const Type type = Type(registerEventType());
    return type;
}
