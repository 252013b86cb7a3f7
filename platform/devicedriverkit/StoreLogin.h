#pragma once

#include "TqTypes.h"
#include "devicelink/DeviceRequests.h"

namespace tq {

// The login the program's requests to a camera carry: the one the device
// store holds for it, or the cameras' factory login (a setting) while the
// store holds none, as a camera found by a search is first reached. The
// sessions, devices and managers send every request to a camera through
// here, so that a camera whose login the program does not hold refuses
// each of them as a real camera would, whatever road it comes by.
// GUI thread only.
class StoreLogin
{
public:
    // The login as the store holds it now.
    static DeviceLogin of(const NodeID& camera);
    // Sends the request carrying the store's login as it is now
    // (tq::DeviceRequests::send).
    static void send(const NodeID& camera, DeviceRequests::ERequest request, const DeviceRequests::Answer& answer);
    // Whether the camera holds the store's login now: for requests that act
    // at once.
    static bool admitted(const NodeID& camera);

private:
    StoreLogin() = delete;
};

} // namespace tq
