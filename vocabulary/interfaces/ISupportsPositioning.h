#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Can be positioned to a point in time of its stream.
class ISupportsPositioning : public virtual IInterface
{
public:
    ISupportsPositioning() {}
    ISupportsPositioning(const ISupportsPositioning& other) : IInterface(other) {}
    ISupportsPositioning& operator=(const ISupportsPositioning&) { return *this; }
    ~ISupportsPositioning() override {}

    static const char* ID() { return "tq::ISupportsPositioning"; }
};

} // namespace tq
