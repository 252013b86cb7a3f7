/*
 * Carries the movement of one track ball; dx and dy are kept as given, without a range.
 */
#include "guidevices/QJoyStickBallMotionEvent.h"

QJoyStickBallMotionEvent::QJoyStickBallMotionEvent(int joyStick, int ball, int dx, int dy)
    : QEvent(eventType())
    , m_joyStick(joyStick)
    , m_ball(ball)
    , m_dx(dx)
    , m_dy(dy)
{
}

QJoyStickBallMotionEvent::~QJoyStickBallMotionEvent() = default;

int QJoyStickBallMotionEvent::joyStick() const
{
    return m_joyStick;
}

int QJoyStickBallMotionEvent::ball() const
{
    return m_ball;
}

int QJoyStickBallMotionEvent::dx() const
{
    return m_dx;
}

int QJoyStickBallMotionEvent::dy() const
{
    return m_dy;
}

QEvent::Type QJoyStickBallMotionEvent::eventType()
{
    // Registered once and kept, so that the events made here and the comparison in JoyStickAdapter
    // use the same number.
    static const Type type = Type(registerEventType());
    return type;
}
