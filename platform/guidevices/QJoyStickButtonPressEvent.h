#pragma once

#include "guidevices/QJoyStickButtonEvent.h"

// A joystick button went down.
class QJoyStickButtonPressEvent : public QJoyStickButtonEvent
{
public:
    QJoyStickButtonPressEvent(int joyStick, int button, int flags = 0);
    ~QJoyStickButtonPressEvent() override;

    // The event type, registered with Qt on first use.
    static Type eventType();
};
