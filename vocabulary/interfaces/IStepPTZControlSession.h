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

    // Where the camera's own PTZ points: pan and tilt -1 .. 1 (0 the
    // centre), zoom 1 (the whole picture) and more.
    virtual double pan() const = 0;
    virtual double tilt() const = 0;
    virtual double zoom() const = 0;
    // Moves the view by steps (pan and tilt: shares of the range; zoom: a
    // factor), or to a view; false when the camera refuses (its PTZ is
    // locked) or does not answer. Every viewer of the camera sees the move.
    virtual bool stepPTZ(double pan, double tilt, double zoomFactor) = 0;
    virtual bool gotoPTZ(double pan, double tilt, double zoom) = 0;
    // A picture of several sub-windows (the lenses of a two-lens camera
    // side by side, sub-window i showing lens i) points each sub-window its
    // own way: gotoSubWindowPTZ moves one of them, fullView brings one back
    // to its full view (zoom 1, centred); sub-window -1, or a sub-window of
    // a picture of one, is the whole picture. False as above.
    virtual bool gotoSubWindowPTZ(int subWindow, double pan, double tilt, double zoom) = 0;
    virtual bool fullView(int subWindow) = 0;
    // The sub-views (tq::SubViewFlags as bits) the viewer is cropped to,
    // so that the camera's steps address them; false when the camera does
    // not answer.
    virtual bool setSubViews(int flags) = 0;

    static const char* ID() { return "tq::IStepPTZControlSession"; }
};

} // namespace tq
