/*
 * Turns a layout size number into pixels and back, both ways from one width table.
 */
#include "layoutengine/LayoutSizes.h"

namespace tq {

namespace {

const int kWidths[] = { 640, 800, 1024, 1280 };

} // namespace

QSize LayoutSizes::videoSize(int layoutSize)
{
    if (layoutSize < 0 || layoutSize >= kFixedSizes)
        return QSize();
    const int width = kWidths[layoutSize % 4];
    // Size 5 takes 800 from index 1 and becomes 800 x 300; size 1 becomes 800 x 600.
    return layoutSize < 4 ? QSize(width, width * 3 / 4) : QSize(width, width * 3 / 8);
}

int LayoutSizes::getLayoutSize(int width, int height)
{
    for (int size = 0; size < kFixedSizes; ++size) {
        if (videoSize(size) == QSize(width, height))
            return size;
    }
    return kFree;
}

} // namespace tq
