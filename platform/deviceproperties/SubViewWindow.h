#pragma once

#include "deviceproperties/BaseDefWindow.h"

namespace tq {

// One sub-view of a camera's picture: the rectangle of the picture it takes
// (image coordinates: pixels of the camera's full picture, both lenses side
// by side where it streams both) and the lens it shows.
class SubViewWindow : public BaseDefWindow
{
public:
    SubViewWindow();
    SubViewWindow(int x1, int y1, int x2, int y2, int lens);

    bool operator==(const SubViewWindow& other) const;
    bool operator!=(const SubViewWindow& other) const { return !(*this == other); }

    // The lens the sub-view shows (0 right, 1 left).
    int cam;
};

} // namespace tq
