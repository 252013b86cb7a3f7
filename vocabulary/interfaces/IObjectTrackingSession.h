/*
 * Adds only an id to INodeSession, whose status has to reach eSsReady before the session is
 * usable.
 */
#pragma once

#include "interfaces/INodeSession.h"

namespace tq {

// The object tracking session of a camera.
class IObjectTrackingSession : public INodeSession
{
public:
    IObjectTrackingSession() {}
    // INodeSession is a plain base here, yet its virtual bases still need initialising.
    IObjectTrackingSession(const IObjectTrackingSession& other)
        : IInterface(other), IRequiresAsyncActivation(other), INodeDeviceError(other),
          INodeSession(other)
    {
    }
    IObjectTrackingSession& operator=(const IObjectTrackingSession&) { return *this; }
    ~IObjectTrackingSession() override {}

    static const char* ID() { return "tq::IObjectTrackingSession"; }
};

} // namespace tq
