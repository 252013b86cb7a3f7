/*
 * Passes the four coordinates to the base window and adds one flag, which is false unless the
 * caller sets it.
 */
#include "deviceproperties/ExposureWindow.h"

namespace tq {

ExposureWindow::ExposureWindow()
    : m_flag(false)
{
}

ExposureWindow::ExposureWindow(int x1, int y1, int x2, int y2, bool flag)
    : BaseDefWindow(x1, y1, x2, y2)
    , m_flag(flag)
{
}

bool ExposureWindow::flag() const
{
    return m_flag;
}

void ExposureWindow::setFlag(bool flag)
{
    m_flag = flag;
}

} // namespace tq
