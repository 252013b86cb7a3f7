#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Walks the events of an event storage.
class EventIterator : public virtual IInterface
{
public:
    EventIterator() {}
    EventIterator(const EventIterator& other) : IInterface(other) {}
    EventIterator& operator=(const EventIterator&) { return *this; }
    ~EventIterator() override {}
};

} // namespace tq
