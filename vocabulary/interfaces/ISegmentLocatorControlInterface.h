/*
 * Gives the control of a segment locator a type and an id string but no operations; inheriting
 * IInterface virtually lets one object combine it with other such interfaces.
 */
#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Controls a segment locator.
class ISegmentLocatorControlInterface : public virtual IInterface
{
public:
    ISegmentLocatorControlInterface() {}
    ISegmentLocatorControlInterface(const ISegmentLocatorControlInterface& other)
        : IInterface(other)
    {
    }
    ISegmentLocatorControlInterface& operator=(const ISegmentLocatorControlInterface&)
    {
        return *this;
    }
    ~ISegmentLocatorControlInterface() override {}

    static const char* ID() { return "tq::ISegmentLocatorControlInterface"; }
};

} // namespace tq
