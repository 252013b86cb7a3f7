/*
 * Opens the protected post methods of JoyStickSource to callers, so scripted input takes the same
 * way as a device's. A false result means that the event was not posted, and the event classes
 * bound the values.
 */
#include "guidevices/ScriptedJoyStick.h"

namespace tq {

ScriptedJoyStick::ScriptedJoyStick(int joyStick)
    : JoyStickSource(joyStick)
{
}

ScriptedJoyStick::~ScriptedJoyStick() = default;

bool ScriptedJoyStick::pressButton(int button, int flags)
{
    return postButton(button, true, flags);
}

bool ScriptedJoyStick::releaseButton(int button, int flags)
{
    return postButton(button, false, flags);
}

bool ScriptedJoyStick::moveAxis(int axis, int value)
{
    return postAxis(axis, value);
}

bool ScriptedJoyStick::moveHat(int hat, int value)
{
    return postHat(hat, value);
}

bool ScriptedJoyStick::moveBall(int ball, int dx, int dy)
{
    return postBall(ball, dx, dy);
}

} // namespace tq
