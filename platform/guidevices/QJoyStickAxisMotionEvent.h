#pragma once

#include <QEvent>

// A joystick axis moved: value from -32767 (left, up) to 32767 (right,
// down), 0 in the middle. Axis 0 is the stick's left-right, axis 1 its
// up-down; further axes are the device's own (twist, throttle ...).
class QJoyStickAxisMotionEvent : public QEvent
{
public:
    static constexpr int kMaxValue = 32767;

    QJoyStickAxisMotionEvent(int joyStick, int axis, int value);
    ~QJoyStickAxisMotionEvent() override;

    int joyStick() const;
    int axis() const;
    int value() const;

    // The event type, registered with Qt on first use.
    static Type eventType();

private:
    int m_joyStick;
    int m_axis;
    int m_value;
};
