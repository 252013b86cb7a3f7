/*
 * Builds on the camera mounting interface, so an implementation can be used as either; each of the
 * two classes returns its own id string.
 */
#pragma once

#include "interfaces/ICameraMounting.h"

namespace tq {

// Continuous pan, tilt and zoom movement.
class IContinuousPTZControl : public virtual ICameraMounting
{
public:
    IContinuousPTZControl() {}
    // The initialisers that ICameraMounting has for IInterface are skipped when a derived object
    // is built, hence both names here.
    IContinuousPTZControl(const IContinuousPTZControl& other)
        : IInterface(other), ICameraMounting(other)
    {
    }
    IContinuousPTZControl& operator=(const IContinuousPTZControl&) { return *this; }
    ~IContinuousPTZControl() override {}

    static const char* ID() { return "tq::IContinuousPTZControl"; }
};

} // namespace tq
