#include "devicelink/DeviceRequests.h"

#include "sim/SimDispatcher.h"
#include "sim/SimJournal.h"
#include "sim/SimNetwork.h"

namespace tq {

// The kinds are the simulated network's answer kinds, number for number.
static_assert(int(DeviceRequests::eActivation) == int(sim::SimDispatcher::eActivation), "request kinds");
static_assert(int(DeviceRequests::eEventCache) == int(sim::SimDispatcher::eEventCache), "request kinds");

void DeviceRequests::send(const NodeID& camera, ERequest request, const DeviceLogin& login, const Answer& answer)
{
    // The camera looks at the login as the request arrives, before it sets
    // to work (a login it takes meanwhile by an earlier request does not
    // turn this one away); one that does not answer says nothing at all.
    const bool refused = refuses(camera, request, login);
    sim::SimDispatcher::instance()->post(camera, sim::SimDispatcher::EAnswer(request),
                                         [refused, answer](bool ok) { answer(ok && !refused); });
}

bool DeviceRequests::admits(const NodeID& camera, const DeviceLogin& login)
{
    const sim::SimCameraPtr found = sim::SimNetwork::instance()->camera(camera);
    return found && found->holdsLogin(login.user, login.password);
}

bool DeviceRequests::refuses(const NodeID& camera, ERequest request, const DeviceLogin& login)
{
    const sim::SimCameraPtr found = sim::SimNetwork::instance()->camera(camera);
    if (!found || !found->online || found->holdsLogin(login.user, login.password))
        return false;
    note(QStringLiteral("loginRefused"), camera, QString::number(int(request)));
    return true;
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
