#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Can do its input and output without blocking.
class ISupportsNonBlockingIOInterface : public virtual IInterface
{
public:
    ISupportsNonBlockingIOInterface() {}
    ISupportsNonBlockingIOInterface(const ISupportsNonBlockingIOInterface& other)
        : IInterface(other)
    {
    }
    ISupportsNonBlockingIOInterface& operator=(const ISupportsNonBlockingIOInterface&)
    {
        return *this;
    }
    ~ISupportsNonBlockingIOInterface() override {}
};

} // namespace tq
