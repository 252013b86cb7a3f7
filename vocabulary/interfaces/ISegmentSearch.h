#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// A running search for recording segments.
class ISegmentSearch : public virtual IInterface
{
public:
    ISegmentSearch() {}
    ISegmentSearch(const ISegmentSearch& other) : IInterface(other) {}
    ISegmentSearch& operator=(const ISegmentSearch&) { return *this; }
    ~ISegmentSearch() override {}
};

} // namespace tq
