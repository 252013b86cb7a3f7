#pragma once

#include "TqTypes.h"
#include "devicelink/CameraLink.h"

namespace tq {

// What the sessions' requests set off in a camera beyond the link's own
// answers: the camera's recording following a committed configuration, and
// where a move of its PTZ leaves it. GUI thread only.
class SessionEffects
{
public:
    // A commit of the camera's property sets took effect: what its memory
    // card records follows its arming, recording mode and time tables now.
    static void configurationCommitted(const NodeID& camera);

    // Where the camera's PTZ points after a move to that view: zoom kept to
    // 1 .. 8, pan and tilt to -1 .. 1 and centred at zoom 1; a value that is
    // no number makes the move end in the full view.
    static CameraLink::LensView pointedView(double pan, double tilt, double zoom);

private:
    SessionEffects() = delete;
};

} // namespace tq
