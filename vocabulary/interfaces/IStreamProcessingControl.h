#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Starts, stops and pauses the processing of a chain.
class IStreamProcessingControl : public virtual IInterface
{
public:
    IStreamProcessingControl() {}
    IStreamProcessingControl(const IStreamProcessingControl& other) : IInterface(other) {}
    IStreamProcessingControl& operator=(const IStreamProcessingControl&) { return *this; }
    ~IStreamProcessingControl() override {}

    static const char* ID() { return "tq::IStreamProcessingControl"; }
};

} // namespace tq
