#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Selects one window of a multi-window image, as a click on it does.
class IClickWindowControl : public virtual IInterface
{
public:
    IClickWindowControl() {}
    IClickWindowControl(const IClickWindowControl& other) : IInterface(other) {}
    IClickWindowControl& operator=(const IClickWindowControl&) { return *this; }
    ~IClickWindowControl() override {}

    // Makes the window of that index (of the camera's sub-view set) the
    // active one; false when the camera has no such window or does not
    // answer. Every viewer's picture follows with its next frame.
    virtual bool clickWindow(int window) = 0;

    static const char* ID() { return "tq::IClickWindowControl"; }
};

} // namespace tq
