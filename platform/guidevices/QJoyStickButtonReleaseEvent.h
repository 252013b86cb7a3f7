#pragma once

#include "guidevices/QJoyStickButtonEvent.h"

// A joystick button went up.
class QJoyStickButtonReleaseEvent : public QJoyStickButtonEvent
{
public:
    QJoyStickButtonReleaseEvent(int joyStick, int button, int flags = 0);
    ~QJoyStickButtonReleaseEvent() override;

    // The event type, registered with Qt on first use.
    static Type eventType();
};
