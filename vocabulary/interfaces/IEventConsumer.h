#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Takes the events of the producers it is attached to.
class IEventConsumer : public virtual IInterface
{
public:
    IEventConsumer() {}
    IEventConsumer(const IEventConsumer& other) : IInterface(other) {}
    IEventConsumer& operator=(const IEventConsumer&) { return *this; }
    ~IEventConsumer() override {}
};

} // namespace tq
