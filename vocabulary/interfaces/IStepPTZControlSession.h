#pragma once

#include "interfaces/ICameraMounting.h"
#include "interfaces/INodeSession.h"
#include "interfaces/IPTZConfiguration.h"

namespace tq {

// A session of step-wise pan, tilt and zoom with a camera.
class IStepPTZControlSession
    : public INodeSession,
      public virtual IPTZConfiguration,
      public virtual ICameraMounting
{
public:
    IStepPTZControlSession() {}
    IStepPTZControlSession(const IStepPTZControlSession& other)
        : IInterface(other), IRequiresAsyncActivation(other), INodeDeviceError(other),
          IPTZConfiguration(other), ICameraMounting(other), INodeSession(other)
    {
    }
    IStepPTZControlSession& operator=(const IStepPTZControlSession&) { return *this; }
    ~IStepPTZControlSession() override {}

    static const char* ID() { return "tq::IStepPTZControlSession"; }
};

} // namespace tq
