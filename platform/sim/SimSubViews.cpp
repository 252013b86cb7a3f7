/*
 * Divides a simulated camera's picture into its sub-view windows, chosen by camera kind and lens
 * count.
 */
#include "sim/SimSubViews.h"

namespace tq {
namespace sim {

QRect SimSubViews::panoramaBand(const QSize& picture)
{
    // Integer division: a height of 960 gives a margin of 60, so the band covers rows 60 to 899.
    const int margin = picture.height() / 16;
    return QRect(0, margin, picture.width(), picture.height() - 2 * margin);
}

SubViewSet SimSubViews::factorySet(const SimCamera& camera)
{
    const QSize full = camera.frameSize.isValid() ? camera.frameSize : QSize(640, 480);
    const int w = full.width();
    const int h = full.height();
    // Tested before the lens count: a panorama's frame size already spans both lenses.
    if (camera.kind == SimCamera::eDualLensPanorama || camera.has(SimCamera::eCapDualLensPanorama)) {
        const QRect band = panoramaBand(full);
        return SubViewSet({ SubViewWindow(band.left(), band.top(), band.right(), band.bottom(), 0) });
    }
    if (camera.lensCount >= 2)
        return SubViewSet({ SubViewWindow(w, 0, 2 * w - 1, h - 1, 0), SubViewWindow(0, 0, w - 1, h - 1, 1) });
    return SubViewSet({ SubViewWindow(0, 0, w - 1, h - 1, 0) });
}

} // namespace sim
} // namespace tq
