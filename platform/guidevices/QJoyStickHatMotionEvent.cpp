/*
 * Carries the held directions of one hat as a set of bits.
 */
#include "guidevices/QJoyStickHatMotionEvent.h"

QJoyStickHatMotionEvent::QJoyStickHatMotionEvent(int joyStick, int hat, int value)
    : QEvent(eventType())
    , m_joyStick(joyStick)
    , m_hat(hat)
    , m_value(value & (Up | Right | Down | Left))
{
}

QJoyStickHatMotionEvent::~QJoyStickHatMotionEvent() = default;

int QJoyStickHatMotionEvent::joyStick() const
{
    return m_joyStick;
}

int QJoyStickHatMotionEvent::hat() const
{
    return m_hat;
}

int QJoyStickHatMotionEvent::value() const
{
    return m_value;
}

QEvent::Type QJoyStickHatMotionEvent::eventType()
{
    static const Type type = Type(registerEventType());
    return type;
}
