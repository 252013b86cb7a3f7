/*
 * Marks an object as able to hand out segment parts; it declares no calls, only the id string that
 * names the interface.
 */
#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Retrieves parts of a recording segment.
class ISegmentPartRetrieval : public virtual IInterface
{
public:
    ISegmentPartRetrieval() {}
    ISegmentPartRetrieval(const ISegmentPartRetrieval& other) : IInterface(other) {}
    // Copies nothing, not even the IInterface part.
    ISegmentPartRetrieval& operator=(const ISegmentPartRetrieval&) { return *this; }
    ~ISegmentPartRetrieval() override {}

    static const char* ID() { return "tq::ISegmentPartRetrieval"; }
};

} // namespace tq
