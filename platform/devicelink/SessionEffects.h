#pragma once

#include "TqTypes.h"

namespace tq {

// What the sessions' requests set off in a camera beyond the link's own
// answers: the camera's recording following a committed configuration.
// GUI thread only.
class SessionEffects
{
public:
    // A commit of the camera's property sets took effect: what its memory
    // card records follows its arming, recording mode and time tables now.
    static void configurationCommitted(const NodeID& camera);

private:
    SessionEffects() = delete;
};

} // namespace tq
