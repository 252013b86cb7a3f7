#pragma once

#include "eventstore/EventField.h"

namespace tq {

// The fields every event of the event store has, for queries
// (tq::EventQuery): Event::NODEID == camera.
class Event
{
public:
    static constexpr EventField NODEID{ EventField::eNodeID };
    static constexpr EventField TYPE{ EventField::eType };
    static constexpr EventField TRIGGER{ EventField::eTrigger };
};

} // namespace tq
