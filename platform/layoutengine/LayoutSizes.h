#pragma once

#include <QSize>

namespace tq {

// The video sizes of the layout sizes (ELayoutSizes) that a player window
// offers: 0 to 3 the 4:3 sizes of 640, 800, 1024 and 1280 pixels wide, 4 to
// 7 the wide 8:3 sizes of the same widths (the second row); 8 full screen,
// 9 maximised, 10 free (the size the user gave the window), 12 native (the
// frame size of the picture).
class LayoutSizes
{
public:
    static constexpr int kFixedSizes = 8;
    static constexpr int kFullScreen = 8;
    static constexpr int kMaximized = 9;
    static constexpr int kFree = 10;
    static constexpr int kNative = 12;

    // The video size of a fixed size 0 to 7; invalid for other sizes.
    static QSize videoSize(int layoutSize);
    // The fixed size whose video size is width x height, else kFree.
    static int getLayoutSize(int width, int height);
};

} // namespace tq
