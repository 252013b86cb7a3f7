#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// The pan, tilt and zoom configuration: presets and limits.
class IPTZConfiguration : public virtual IInterface
{
public:
    IPTZConfiguration() {}
    IPTZConfiguration(const IPTZConfiguration& other) : IInterface(other) {}
    IPTZConfiguration& operator=(const IPTZConfiguration&) { return *this; }
    ~IPTZConfiguration() override {}

    static const char* ID() { return "tq::IPTZConfiguration"; }
};

} // namespace tq
