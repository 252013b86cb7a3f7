#pragma once

namespace tq {

// Where joystick input comes from: a device (LinuxJoyStick) or a script
// (ScriptedJoyStick). Every report becomes a joystick event posted to the
// application's active window, which hands it to its tq::JoyStickAdapter
// handlers (tq::SessionWindow::event). Without an active window a report
// goes nowhere, as a key press does.
class JoyStickSource
{
public:
    // joyStick: the number the events carry (0 for the first device).
    explicit JoyStickSource(int joyStick);
    virtual ~JoyStickSource();

    int joyStick() const;

protected:
    // Each answers whether the event was posted (false: no active window).
    bool postButton(int button, bool pressed, int flags);
    bool postAxis(int axis, int value);
    bool postHat(int hat, int value);
    bool postBall(int ball, int dx, int dy);

private:
    JoyStickSource(const JoyStickSource&) = delete;
    JoyStickSource& operator=(const JoyStickSource&) = delete;

    int m_joyStick;
};

} // namespace tq
