#pragma once

#include "core/interfaces/IInterface.h"
#include "core/interfaces/INodeDeviceError.h"
#include "core/interfaces/IRequiresAsyncActivation.h"

namespace tq {

// A session with a camera: its status, its activation and the errors of
// the device behind it.
class INodeSession
    : public virtual IInterface,
      public virtual IRequiresAsyncActivation,
      public virtual INodeDeviceError
{
public:
    INodeSession() {}
    INodeSession(const INodeSession& other)
        : IInterface(other), IRequiresAsyncActivation(other), INodeDeviceError(other)
    {
    }
    INodeSession& operator=(const INodeSession&) { return *this; }
    ~INodeSession() override {}

    static const char* ID() { return "tq::INodeSession"; }
};

} // namespace tq
