#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Continuous virtual pan, tilt and zoom within an image.
class IContinuousPTZControlSimple : public virtual IInterface
{
public:
    IContinuousPTZControlSimple() {}
    IContinuousPTZControlSimple(const IContinuousPTZControlSimple& other) : IInterface(other) {}
    IContinuousPTZControlSimple& operator=(const IContinuousPTZControlSimple&) { return *this; }
    ~IContinuousPTZControlSimple() override {}

    static const char* ID() { return "tq::IContinuousPTZControlSimple"; }
};

} // namespace tq
