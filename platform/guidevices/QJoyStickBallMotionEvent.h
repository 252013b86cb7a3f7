#pragma once

#include <QEvent>

// A joystick's track ball rolled by (dx, dy) since its last report.
class QJoyStickBallMotionEvent : public QEvent
{
public:
    QJoyStickBallMotionEvent(int joyStick, int ball, int dx, int dy);
    ~QJoyStickBallMotionEvent() override;

    int joyStick() const;
    int ball() const;
    int dx() const;
    int dy() const;

    // The event type, registered with Qt on first use.
    static Type eventType();

private:
    int m_joyStick;
    int m_ball;
    int m_dx;
    int m_dy;
};
