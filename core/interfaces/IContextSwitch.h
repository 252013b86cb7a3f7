#pragma once

#include "core/interfaces/IInterface.h"

namespace tq {

// Switches between the contexts (lenses, sensors) of a camera's
// configuration. Its id keeps the interface's earlier name.
class IContextSwitch : public virtual IInterface
{
public:
    IContextSwitch() {}
    IContextSwitch(const IContextSwitch& other) : IInterface(other) {}
    IContextSwitch& operator=(const IContextSwitch&) { return *this; }
    ~IContextSwitch() override {}

    static const char* ID() { return "IConfigSwitch"; }
};

} // namespace tq
