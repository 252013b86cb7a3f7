/*
 * Passes a committed configuration change on to the simulated recorder singleton.
 */
#include "devicelink/SessionEffects.h"

#include "sim/SimRecorder.h"

namespace tq {

void SessionEffects::configurationCommitted(const NodeID& camera)
{
    sim::SimRecorder::instance()->configurationChanged(camera);
}

} // namespace tq
