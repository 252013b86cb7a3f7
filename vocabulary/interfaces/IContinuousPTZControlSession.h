/*
 * Combines a node session with continuous movement control, so one object serves both roles under
 * one id.
 */
#pragma once

#include "interfaces/IContinuousPTZControl.h"
#include "interfaces/INodeSession.h"

namespace tq {

// A session of continuous pan, tilt and zoom with a camera.
class IContinuousPTZControlSession : public INodeSession, public virtual IContinuousPTZControl
{
public:
    IContinuousPTZControlSession() {}
    // Virtual bases are constructed first and INodeSession, the one non-virtual base, last; the
    // list follows that and names the indirect virtual bases too.
    IContinuousPTZControlSession(const IContinuousPTZControlSession& other)
        : IInterface(other), IRequiresAsyncActivation(other), INodeDeviceError(other),
          ICameraMounting(other), IContinuousPTZControl(other), INodeSession(other)
    {
    }
    IContinuousPTZControlSession& operator=(const IContinuousPTZControlSession&) { return *this; }
    ~IContinuousPTZControlSession() override {}

    static const char* ID() { return "tq::IContinuousPTZControlSession"; }
};

} // namespace tq
