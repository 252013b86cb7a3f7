/*
 * Holds the data common to button presses and releases; the derived class passes in its own event
 * type, which is what tells the two apart.
 */
#include "guidevices/QJoyStickButtonEvent.h"

QJoyStickButtonEvent::QJoyStickButtonEvent(Type type, int joyStick, int button, int flags)
    : QEvent(type)
    , m_joyStick(joyStick)
    , m_button(button)
    , m_flags(flags)
{
}

QJoyStickButtonEvent::~QJoyStickButtonEvent() = default;

int QJoyStickButtonEvent::joyStick() const
{
    return m_joyStick;
}

int QJoyStickButtonEvent::button() const
{
    return m_button;
}

int QJoyStickButtonEvent::flags() const
{
    return m_flags;
}
