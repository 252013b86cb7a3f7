#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Produces events for the consumers attached to it.
class IEventProducer : public virtual IInterface
{
public:
    IEventProducer() {}
    IEventProducer(const IEventProducer& other) : IInterface(other) {}
    IEventProducer& operator=(const IEventProducer&) { return *this; }
    ~IEventProducer() override {}
};

} // namespace tq
