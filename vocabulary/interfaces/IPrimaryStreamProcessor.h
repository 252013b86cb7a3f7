#pragma once

#include "interfaces/IStreamProcessingControl.h"
#include "interfaces/IStreamProcessor.h"

namespace tq {

// The element that takes the raw stream and drives the rest of its chain.
class IPrimaryStreamProcessor
    : public virtual IStreamProcessor,
      public virtual IStreamProcessingControl
{
public:
    IPrimaryStreamProcessor() {}
    IPrimaryStreamProcessor(const IPrimaryStreamProcessor& other)
        : IInterface(other), IErrorState(other), IStreamProcessor(other),
          IStreamProcessingControl(other)
    {
    }
    IPrimaryStreamProcessor& operator=(const IPrimaryStreamProcessor&) { return *this; }
    ~IPrimaryStreamProcessor() override {}

    static const char* ID() { return "tq::IPrimaryStreamProcessor"; }
};

} // namespace tq
