#pragma once

#include "guidevices/JoyStickSource.h"

namespace tq {

// A joystick that does what its caller says, for tests and scripted runs:
// each call posts the event to the active window at once, as a device
// report would.
class ScriptedJoyStick : public JoyStickSource
{
public:
    explicit ScriptedJoyStick(int joyStick = 0);
    ~ScriptedJoyStick() override;

    // flags: QJoyStickButtonEvent::Flag bits.
    bool pressButton(int button, int flags = 0);
    bool releaseButton(int button, int flags = 0);
    bool moveAxis(int axis, int value);
    bool moveHat(int hat, int value);
    bool moveBall(int ball, int dx, int dy);
};

} // namespace tq
