#pragma once

#include "TqTypes.h"
#include "devicelink/DeviceRequests.h"

#include <QIODevice>

#include <boost/weak_ptr.hpp>

#include <functional>
#include <memory>

namespace tq {

// What the video element asks of a camera's loudspeaker, microphone, light
// and door opener, and the camera's sound as it reaches this computer.
// Each request is written into the call journal as it is sent ("audio" /
// "micro" / "light": "on" or "off"; "door": the seconds) and reaches the
// camera as a custom request through tq::DeviceRequests: it is taken after
// the camera's answer delay, and what the camera reports back arrives the
// same way. Only door stations have a light and only cameras with a door
// opener open a door: any other camera refuses (no report, a level-2 line).
// Each request carries the login; a camera that does not hold it refuses
// the request ("loginRefused" in the journal instead, no report) and says
// so after its answer delay: the light's and the door's refusal callback.
//
// An object of the class follows whether one camera sends sound (see
// soundAvailable). GUI thread only.
class IntercomLink
{
public:
    // Called with the state the camera reports: the light on or off, the
    // door's buzzer released or holding again.
    typedef std::function<void(bool on)> Report;
    // Called when the camera turned the request away for its login; it
    // changed nothing.
    typedef std::function<void()> Refusal;

    static void switchAudio(const NodeID& camera, bool on, const DeviceLogin& login);
    static void switchMicro(const NodeID& camera, bool on, const DeviceLogin& login);
    static void switchLight(const NodeID& camera, bool on, const DeviceLogin& login, const Report& report,
                            const Refusal& refused = Refusal());
    // Releases the buzzer for the seconds (held to 1 to 60): report(true),
    // then report(false) when the seconds have passed on the clock seam.
    static void openDoor(const NodeID& camera, int seconds, const DeviceLogin& login, const Report& report,
                         const Refusal& refused = Refusal());
    // What the camera's microphone sends: endless, in
    // tq::CameraAudio::format(), a sequential device that opens read-only.
    static std::unique_ptr<QIODevice> sound(const NodeID& camera);
    // How long (ms) a door station serving the automatic configuration
    // searches for its own modules beyond its answer delay; 0 for a camera
    // the network does not have.
    static int moduleSearchTime(const NodeID& camera);

    // Whether the camera sends sound now: only with its audio settings
    // (property set 12), never while it is locked in privacy mode. The
    // live picture asks with every frame, so the camera and its audio
    // settings are looked up once per camera (again when the network's
    // record of it is replaced); each answer reads only its privacy lock.
    bool soundAvailable(const NodeID& camera);

private:
    boost::weak_ptr<void> m_camera; // the camera's end as last looked up
    bool m_audioSettings = false;
};

} // namespace tq
