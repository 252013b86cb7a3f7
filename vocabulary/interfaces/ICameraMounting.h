#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// How a camera is mounted (ceiling, wall, desk).
class ICameraMounting : public virtual IInterface
{
public:
    ICameraMounting() {}
    ICameraMounting(const ICameraMounting& other) : IInterface(other) {}
    ICameraMounting& operator=(const ICameraMounting&) { return *this; }
    ~ICameraMounting() override {}

    static const char* ID() { return "tq::ICameraMounting"; }
};

} // namespace tq
