#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Absolute virtual pan, tilt and zoom within an image.
class IPTZControlSimple : public virtual IInterface
{
public:
    IPTZControlSimple() {}
    IPTZControlSimple(const IPTZControlSimple& other) : IInterface(other) {}
    IPTZControlSimple& operator=(const IPTZControlSimple&) { return *this; }
    ~IPTZControlSimple() override {}

    static const char* ID() { return "tq::IPTZControlSimple"; }
};

} // namespace tq
