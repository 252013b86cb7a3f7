#pragma once

namespace tq {

// A field of the event store's events that a query compares
// (tq::EventQuery): Event::NODEID == "cam-1" builds a comparison. The
// constants are tq::Event's and tq::AlarmEvent's.
struct EventField
{
    enum EId {
        eNodeID = 0,      // the camera id (text)
        eType = 1,        // 0 camera alarm, 1 door-bell ring
        eTrigger = 2,     // the trigger's name (text: "motion", "bell", ...)
        eMailboxID = 3,   // the mailbox of a message, 0 without one
        eMessageSeen = 4, // whether the message was seen (bool)
        eAckStatus = 5    // the acknowledgement the camera got (0 none, 10, 20)
    };
    EId id;
};

} // namespace tq
