#include "devicelink/DeviceRequests.h"

#include "sim/SimDispatcher.h"
#include "sim/SimJournal.h"

namespace tq {

// The kinds are the simulated network's answer kinds, number for number.
static_assert(int(DeviceRequests::eActivation) == int(sim::SimDispatcher::eActivation), "request kinds");
static_assert(int(DeviceRequests::eEventCache) == int(sim::SimDispatcher::eEventCache), "request kinds");

void DeviceRequests::send(const NodeID& camera, ERequest request, const Answer& answer)
{
    sim::SimDispatcher::instance()->post(camera, sim::SimDispatcher::EAnswer(request), answer);
}

void DeviceRequests::sendLater(const NodeID& camera, const std::function<void()>& work)
{
    sim::SimDispatcher::instance()->sendLater(camera, work);
}

void DeviceRequests::note(const QString& operation, const NodeID& camera, const QString& detail)
{
    sim::SimJournal::instance().record(operation, camera, detail);
}

} // namespace tq
