#pragma once

#include <QEvent>

// A joystick hat (the small cross on top of the stick) changed: value is
// the bits of the directions held.
class QJoyStickHatMotionEvent : public QEvent
{
public:
    enum Direction { Centered = 0x0, Up = 0x1, Right = 0x2, Down = 0x4, Left = 0x8 };

    QJoyStickHatMotionEvent(int joyStick, int hat, int value);
    ~QJoyStickHatMotionEvent() override;

    int joyStick() const;
    int hat() const;
    int value() const;

    // The event type, registered with Qt on first use.
    static Type eventType();

private:
    int m_joyStick;
    int m_hat;
    int m_value;
};
