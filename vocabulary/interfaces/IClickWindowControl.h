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

    // The window (the index of the image's sub-view) becomes the active
    // one; false when the camera does not answer.
    virtual bool clickWindow(int window) = 0;

    static const char* ID() { return "tq::IClickWindowControl"; }
};

} // namespace tq
