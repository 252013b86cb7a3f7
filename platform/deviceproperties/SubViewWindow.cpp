/*
 * Adds a lens number, 0 by default, to a rectangle and compares both, so equal rectangles on
 * different lenses differ.
 */
#include "deviceproperties/SubViewWindow.h"

namespace tq {

SubViewWindow::SubViewWindow()
    : cam(0)
{
}

SubViewWindow::SubViewWindow(int x1, int y1, int x2, int y2, int lens)
    : BaseDefWindow(x1, y1, x2, y2)
    , cam(lens)
{
}

bool SubViewWindow::operator==(const SubViewWindow& other) const
{
    return cam == other.cam && BaseDefWindow::operator==(other);
}

} // namespace tq
