#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Recordings that can be searched for segments.
class ISegmentSearchable : public virtual IInterface
{
public:
    ISegmentSearchable() {}
    ISegmentSearchable(const ISegmentSearchable& other) : IInterface(other) {}
    ISegmentSearchable& operator=(const ISegmentSearchable&) { return *this; }
    ~ISegmentSearchable() override {}

    static const char* ID() { return "tq::ISegmentSearchable"; }
};

} // namespace tq
