#include "guidevices/JoyStickAdapter.h"

namespace tq {

JoyStickAdapter::JoyStickAdapter() = default;

JoyStickAdapter::~JoyStickAdapter() = default;

void JoyStickAdapter::joyStickButtonPressEvent(QJoyStickButtonPressEvent*)
{
}

void JoyStickAdapter::joyStickButtonReleaseEvent(QJoyStickButtonReleaseEvent*)
{
}

void JoyStickAdapter::joyStickAxisMotionEvent(QJoyStickAxisMotionEvent*)
{
}

void JoyStickAdapter::joyStickHatMotionEvent(QJoyStickHatMotionEvent*)
{
}

void JoyStickAdapter::joyStickBallMotionEvent(QJoyStickBallMotionEvent*)
{
}

} // namespace tq
