/*
 * Puts the login check in front of the simulated intercom and tells whether a camera sends sound.
 * The switching methods ask DeviceRequests::refuses first, so a refused request never reaches
 * SimIntercom; light and door also go through refusedFor(), which queues the caller's refusal
 * callback. The rest needs no login, and soundAvailable() is the one method with state, which it
 * keeps between calls.
 */
#include "devicelink/IntercomLink.h"

#include "EPropertySet.h"
#include "sim/SimCamera.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimCameraSound.h"
#include "sim/SimIntercom.h"
#include "sim/SimNetwork.h"

#include <boost/pointer_cast.hpp>

namespace tq {

namespace {

// Whether the camera turns the request away for the login; it tells so
// as it answers anything, after its answer delay.
bool refusedFor(const NodeID& camera, const DeviceLogin& login, const IntercomLink::Refusal& refused)
{
    if (!DeviceRequests::refuses(camera, DeviceRequests::eRequest, login))
        return false;
    // Without a callback nothing is queued, but the result is still true, so the caller sends
    // nothing on.
    if (refused)
        DeviceRequests::sendLater(camera, refused);
    return true;
}

} // namespace

void IntercomLink::switchAudio(const NodeID& camera, bool on, const DeviceLogin& login)
{
    if (!DeviceRequests::refuses(camera, DeviceRequests::eRequest, login))
        sim::SimIntercom::switchAudio(camera, on);
}

void IntercomLink::switchMicro(const NodeID& camera, bool on, const DeviceLogin& login)
{
    if (!DeviceRequests::refuses(camera, DeviceRequests::eRequest, login))
        sim::SimIntercom::switchMicro(camera, on);
}

void IntercomLink::switchLight(const NodeID& camera, bool on, const DeviceLogin& login, const Report& report,
                              const Refusal& refused)
{
    if (!refusedFor(camera, login, refused))
        sim::SimIntercom::switchLight(camera, on, report);
}

void IntercomLink::openDoor(const NodeID& camera, int seconds, const DeviceLogin& login, const Report& report,
                            const Refusal& refused)
{
    if (!refusedFor(camera, login, refused))
        sim::SimIntercom::openDoor(camera, seconds, report);
}

std::unique_ptr<QIODevice> IntercomLink::sound(const NodeID& camera)
{
    return std::make_unique<sim::SimCameraSound>(camera);
}

int IntercomLink::moduleSearchTime(const NodeID& camera)
{
    const sim::SimCameraPtr found = sim::SimNetwork::instance()->camera(camera);
    return found ? found->moduleSearch : 0;
}

bool IntercomLink::soundAvailable(const NodeID& camera)
{
    if (camera.isEmpty())
        return false;
    // The pointer is kept as void, so this cast holds only while SimCameraConfig::of() below stays
    // the one source of m_camera.
    sim::SimCameraConfigPtr config = boost::static_pointer_cast<sim::SimCameraConfig>(m_camera.lock());
    if (!config || config->id() != camera) {
        // Made anew when the network's record of the camera is replaced,
        // which lets the old one go.
        config = sim::SimCameraConfig::of(camera);
        // A null result is stored too and clears the flag, so an unknown camera is looked up again
        // at each call.
        m_camera = config;
        m_audioSettings = config && config->hasPropertySet(EPropertySet(12));
    }
    return config && m_audioSettings && !config->isPrivacyLocked();
}

} // namespace tq
