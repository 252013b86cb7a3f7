#pragma once

#include "TqTypes.h"
#include "devicelink/DeviceRequests.h"

namespace tq {

// The geometry corrections a hemispheric camera applies to its own picture,
// per lens, as the video element's correction controls send them straight to
// the camera: the north offset (degrees the picture is turned, or in a
// panorama view shifted, by), the trapezoid correction (positive widens the
// top of the picture, negative the bottom) and the horizon correction. The
// camera keeps them among its state properties (set 15, which sessions read
// but the program never commits) and over the program's restart. Each
// request carries the login; a camera that does not hold it refuses it.
// GUI thread only.
class CorrectionLink
{
public:
    static constexpr quint32 kNorthId = 0x200F010;     // 0 .. 359 per lens
    static constexpr quint32 kTrapezoidId = 0x200F011; // -10 .. 10 per lens
    static constexpr quint32 kHorizonId = 0x200F012;   // -10 .. 10 per lens

    // The camera turns the lens's north offset by the degrees (kept within
    // 0 .. 359). False when the camera does not answer or has no north
    // offset for the lens.
    static bool turnNorth(const NodeID& camera, int lens, int degrees, const DeviceLogin& login);
    // The camera adds the step to the lens's trapezoid (kTrapezoidId) or
    // horizon (kHorizonId) correction, kept within its range. False when
    // the camera does not answer or has no such correction for the lens.
    static bool step(const NodeID& camera, quint32 id, int lens, int delta, const DeviceLogin& login);

private:
    CorrectionLink() = delete;
};

} // namespace tq
