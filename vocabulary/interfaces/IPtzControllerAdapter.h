#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Adapts an external pan, tilt and zoom controller (joystick).
class IPtzControllerAdapter : public virtual IInterface
{
public:
    IPtzControllerAdapter() {}
    IPtzControllerAdapter(const IPtzControllerAdapter& other) : IInterface(other) {}
    IPtzControllerAdapter& operator=(const IPtzControllerAdapter&) { return *this; }
    ~IPtzControllerAdapter() override {}
};

} // namespace tq
