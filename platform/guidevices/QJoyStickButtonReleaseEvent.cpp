/*
 * Gives the common button event the type number that stands for a release.
 */
#include "guidevices/QJoyStickButtonReleaseEvent.h"

QJoyStickButtonReleaseEvent::QJoyStickButtonReleaseEvent(int joyStick, int button, int flags)
    : QJoyStickButtonEvent(eventType(), joyStick, button, flags)
{
}

QJoyStickButtonReleaseEvent::~QJoyStickButtonReleaseEvent() = default;

QEvent::Type QJoyStickButtonReleaseEvent::eventType()
{
    // Separate from the press type, as each class registers its own.
    static const Type type = Type(registerEventType());
    return type;
}
