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

    static const char* ID() { return "tq::IClickWindowControl"; }
};

} // namespace tq
