#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// A device that can be rebooted.
class ISupportsReboot : public virtual IInterface
{
public:
    ISupportsReboot() {}
    ISupportsReboot(const ISupportsReboot& other) : IInterface(other) {}
    ISupportsReboot& operator=(const ISupportsReboot&) { return *this; }
    ~ISupportsReboot() override {}

    static const char* ID() { return "ISupportsReboot"; }
};

} // namespace tq
