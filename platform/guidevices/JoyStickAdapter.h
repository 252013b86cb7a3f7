#pragma once

class QEvent;
class QJoyStickButtonPressEvent;
class QJoyStickButtonReleaseEvent;
class QJoyStickAxisMotionEvent;
class QJoyStickHatMotionEvent;
class QJoyStickBallMotionEvent;

namespace tq {

// Mix-in of windows that take joystick input: one virtual handler per
// joystick event. The handlers here leave every event as it arrived;
// windows override the ones they use (a handler accepts or ignores the
// event as Qt's own handlers do).
//
// The joystick sources (tq::LinuxJoyStick, tq::ScriptedJoyStick) post their
// events to the active window; the window's event() hands them on with
// dispatchJoyStickEvent.
class JoyStickAdapter
{
public:
    JoyStickAdapter();
    virtual ~JoyStickAdapter();

    virtual void joyStickButtonPressEvent(QJoyStickButtonPressEvent* event);
    virtual void joyStickButtonReleaseEvent(QJoyStickButtonReleaseEvent* event);
    virtual void joyStickAxisMotionEvent(QJoyStickAxisMotionEvent* event);
    virtual void joyStickHatMotionEvent(QJoyStickHatMotionEvent* event);
    virtual void joyStickBallMotionEvent(QJoyStickBallMotionEvent* event);

    // Calls the handler of a joystick event; false (nothing called) for
    // any other event.
    bool dispatchJoyStickEvent(QEvent* event);

private:
    JoyStickAdapter(const JoyStickAdapter&) = delete;
    JoyStickAdapter& operator=(const JoyStickAdapter&) = delete;
};

} // namespace tq
