#pragma once

#include "deviceproperties/PropertyID.h"
#include "deviceproperties/SubViewSet.h"
#include "sim/SimCamera.h"

#include <QSize>

namespace tq {
namespace sim {

// The sub-views a simulated camera's picture is made of (property
// 0x1400f000 of set 15), in image coordinates: pixels of its full picture,
// both lens images side by side for a two-lens camera (lens 1 on the left).
// - one lens: the whole picture;
// - two lenses: each lens's image, lens 0 first (the order of the stream's
//   sub-windows);
// - dual-lens panorama: the band the two lenses are stitched into, without
//   the rows above and below it (a sixteenth of the height each) that the
//   stitch does not fill reliably.
class SimSubViews
{
public:
    static constexpr quint32 kSubViewSetId = 0x1400f000;

    static SubViewSet factorySet(const SimCamera& camera);
    // The stitched band of a dual-lens panorama of that picture size.
    static QRect panoramaBand(const QSize& picture);

private:
    SimSubViews() = delete;
};

} // namespace sim
} // namespace tq
