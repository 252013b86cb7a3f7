/*
 * Adds a flag to a rectangle; no constructor takes it, so callers needing a particular value call
 * setFlag afterwards.
 */
#include "deviceproperties/VideoMotionWindow.h"

namespace tq {

VideoMotionWindow::VideoMotionWindow() = default;

VideoMotionWindow::VideoMotionWindow(int x1, int y1, int x2, int y2)
    : BaseDefWindow(x1, y1, x2, y2)
{
}

bool VideoMotionWindow::flag() const
{
    return m_flag;
}

void VideoMotionWindow::setFlag(bool flag)
{
    m_flag = flag;
}

} // namespace tq
