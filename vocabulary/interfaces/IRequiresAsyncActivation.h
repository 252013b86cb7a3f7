#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// An object that is activated asynchronously and reports when it is ready.
class IRequiresAsyncActivation : public virtual IInterface
{
public:
    IRequiresAsyncActivation() {}
    IRequiresAsyncActivation(const IRequiresAsyncActivation& other) : IInterface(other) {}
    IRequiresAsyncActivation& operator=(const IRequiresAsyncActivation&) { return *this; }
    ~IRequiresAsyncActivation() override {}

    // Starts the activation and returns at once; the object reports the
    // state it reached later through its status signal (never inside this
    // call). Starting it again while it runs does not start a second one.
    virtual void startActivation() = 0;

    static const char* ID() { return "tq::IRequiresAsyncActivation"; }
};

} // namespace tq
