/*
 * Gives the common button event the type number that stands for a press.
 */
#include "guidevices/QJoyStickButtonPressEvent.h"

QJoyStickButtonPressEvent::QJoyStickButtonPressEvent(int joyStick, int button, int flags)
    : QJoyStickButtonEvent(eventType(), joyStick, button, flags)
{
}

QJoyStickButtonPressEvent::~QJoyStickButtonPressEvent() = default;

QEvent::Type QJoyStickButtonPressEvent::eventType()
{
    // The static makes later calls return the same number.
    static const Type type = Type(registerEventType());
    return type;
}
