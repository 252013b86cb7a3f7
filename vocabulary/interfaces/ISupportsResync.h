#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Can resynchronise to a stream after a gap or an error.
class ISupportsResync : public virtual IInterface
{
public:
    ISupportsResync() {}
    ISupportsResync(const ISupportsResync& other) : IInterface(other) {}
    ISupportsResync& operator=(const ISupportsResync&) { return *this; }
    ~ISupportsResync() override {}

    static const char* ID() { return "tq::ISupportsResync"; }
};

} // namespace tq
