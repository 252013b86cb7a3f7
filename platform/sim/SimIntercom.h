#pragma once

#include "TqTypes.h"

#include <functional>

namespace tq {
namespace sim {

// What the video element asks of a camera's loudspeaker, microphone, light
// and door opener. Each request is recorded in the journal when it is sent
// ("audio" / "micro" / "light": "on" or "off"; "door": the seconds) and
// reaches the camera as an answer of kind request through tq::sim::
// SimDispatcher, so it comes later, after the camera's delay, and obeys the
// dispatcher's knobs. What the camera reports back arrives the same way.
//
// Only door stations have a light and only cameras with a door opener open
// a door: any other camera refuses the request (no report, a level-2 line).
class SimIntercom
{
public:
    // Called with the state the camera reports: the light on or off, the
    // door's buzzer released or holding again.
    typedef std::function<void(bool on)> Report;

    static constexpr int kMinDoorSeconds = 1;
    static constexpr int kMaxDoorSeconds = 60;

    static void switchAudio(const NodeID& camera, bool on);
    static void switchMicro(const NodeID& camera, bool on);
    static void switchLight(const NodeID& camera, bool on, const Report& report);
    // Releases the buzzer for the seconds (held to 1 to 60): report(true)
    // and the camera's doorOpen, then report(false) and the door shut when
    // the seconds have passed on the clock seam.
    static void openDoor(const NodeID& camera, int seconds, const Report& report);

private:
    SimIntercom() = delete;
};

} // namespace sim
} // namespace tq
