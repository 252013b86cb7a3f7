#pragma once

namespace tq {

// The camera's event record as far as the session window needs it: the
// answer that acknowledges an alarm or a door-bell ring.
class AlarmEvent
{
public:
    enum AckStatus {
        eAckCallAccepted = 10, // the call is accepted
        eAckCallDeclined = 20  // the call is declined
    };
};

} // namespace tq
