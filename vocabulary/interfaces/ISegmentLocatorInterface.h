#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Locates the recording segments of a point in time.
class ISegmentLocatorInterface : public virtual IInterface
{
public:
    ISegmentLocatorInterface() {}
    ISegmentLocatorInterface(const ISegmentLocatorInterface& other) : IInterface(other) {}
    ISegmentLocatorInterface& operator=(const ISegmentLocatorInterface&) { return *this; }
    ~ISegmentLocatorInterface() override {}

    static const char* ID() { return "tq::ISegmentLocatorInterface"; }
};

} // namespace tq
