#pragma once

#include "core/interfaces/IInterface.h"

namespace tq {

// An object that is activated asynchronously and reports when it is ready.
class IRequiresAsyncActivation : public virtual IInterface
{
public:
    IRequiresAsyncActivation() {}
    IRequiresAsyncActivation(const IRequiresAsyncActivation& other) : IInterface(other) {}
    IRequiresAsyncActivation& operator=(const IRequiresAsyncActivation&) { return *this; }
    ~IRequiresAsyncActivation() override {}

    static const char* ID() { return "tq::IRequiresAsyncActivation"; }
};

} // namespace tq
