#pragma once

#include "eventstore/EventField.h"

namespace tq {

// The camera's event record as far as the program needs it: the answer
// that acknowledges an alarm or a door-bell ring, and the fields of an
// alarm event that queries of the event store compare (tq::EventQuery).
class AlarmEvent
{
public:
    static constexpr EventField MAILBOX_ID{ EventField::eMailboxID };
    static constexpr EventField MESSAGE_SEEN{ EventField::eMessageSeen };
    static constexpr EventField ACK_STATUS{ EventField::eAckStatus };

    enum AckStatus {
        eAckCallAccepted = 10, // the call is accepted
        eAckCallDeclined = 20  // the call is declined
    };
};

} // namespace tq
