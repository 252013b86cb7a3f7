#pragma once

#include "TqTypes.h"

#include <QString>

#include <functional>

namespace tq {

// The login a request to a camera carries, as every request to a real
// camera carries its credentials. Never written into a log or the journal.
struct DeviceLogin
{
    QString user;
    QString password;
};

// The requests the stand-ins send to cameras and the answers that come
// back. Every answer arrives later through the event loop, never inside
// the call that asked for it: after the camera's answer delay, or on the
// next turn of the event loop; the answers of one camera come in the order
// their requests were sent, and a slow camera holds back no other.
// Every request is written into the network's call journal as it is sent
// (note), which is what a camera saw of the program. GUI thread only.
class DeviceRequests
{
public:
    // What a request asks, which decides how the camera answers it.
    enum ERequest {
        eActivation = 0,    // device or session activation
        eRetrieve,          // property sets read
        eCommit,            // property sets written
        eRequest,           // custom HTTP request
        ePatch,             // configuration patch
        eReboot,            // reboot started (and, as a second answer, the camera back)
        ePrivacy,           // privacy lock or unlock
        eAutoConfiguration, // automatic door-station configuration
        eBackup,            // backup taken
        eRestore,           // backup restored
        eSessionRead,       // concierge read
        eSessionCommit,     // concierge or recording-disk commit
        eFlash,             // configuration stored or restored in permanent memory
        eAcknowledge,       // acknowledgement sent to a camera
        eEventCache         // event cache of the session window filled
    };

    typedef std::function<void(bool ok)> Answer;

    // Sends a request of that kind to the camera, carrying the login; the
    // answer tells whether the camera carried it out (false: it failed or
    // refused). A camera that does not hold the login as the request
    // arrives (at the call) refuses it and changes nothing: its answer is
    // false ("loginRefused" in the journal, with the request's number). The
    // privacy lock's refusals are the requests' own.
    static void send(const NodeID& camera, ERequest request, const DeviceLogin& login, const Answer& answer);
    // Whether the camera holds the login now: what a request that acts at
    // once (no answer to wait for) is let in by.
    static bool admits(const NodeID& camera, const DeviceLogin& login);
    // True when the camera answers and turns the request away for its
    // login, which is then written into the journal ("loginRefused").
    static bool refuses(const NodeID& camera, ERequest request, const DeviceLogin& login);
    // Runs the work after the camera's answer delay, in order with its
    // answers (a notification it sends, say).
    static void sendLater(const NodeID& camera, const std::function<void()>& work);
    // Writes the operation into the call journal: the operation's name,
    // the camera (empty for none) and what it carried.
    static void note(const QString& operation, const NodeID& camera, const QString& detail = QString());

private:
    DeviceRequests() = delete;
};

} // namespace tq
