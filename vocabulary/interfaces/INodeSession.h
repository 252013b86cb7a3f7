#pragma once

#include "interfaces/IInterface.h"
#include "interfaces/INodeDeviceError.h"
#include "interfaces/IRequiresAsyncActivation.h"
#include "QtSignal.h"
#include "TqTypes.h"
#include "TStatusInfo.h"

namespace tq {

// A session with a camera: its status, its activation and the errors of
// the device behind it. Every answer of a session comes later through one of
// its signals, handed out as tq::QtSignal values, on the GUI thread.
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

    // The camera the session belongs to.
    virtual NodeID nodeID() const = 0;
    // The session's state; usable at eSsReady.
    virtual ESessionStatus status() const = 0;
    // (bool ok, tq::SessionStatusInfo): the state reached by an activation
    // (and, for sessions that read, by a read).
    virtual QtSignal statusSignal() const = 0;

    static const char* ID() { return "tq::INodeSession"; }
};

} // namespace tq
