#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Step-wise virtual pan, tilt and zoom within an image.
class IStepPTZControlSimple : public virtual IInterface
{
public:
    IStepPTZControlSimple() {}
    IStepPTZControlSimple(const IStepPTZControlSimple& other) : IInterface(other) {}
    IStepPTZControlSimple& operator=(const IStepPTZControlSimple&) { return *this; }
    ~IStepPTZControlSimple() override {}

    static const char* ID() { return "tq::IStepPTZControlSimple"; }
};

} // namespace tq
