#pragma once

#include "interfaces/IErrorState.h"

namespace tq {

// An element of a stream processing chain (parser, decoder, renderer).
class IStreamProcessor : public virtual IErrorState
{
public:
    IStreamProcessor() {}
    IStreamProcessor(const IStreamProcessor& other) : IInterface(other), IErrorState(other) {}
    IStreamProcessor& operator=(const IStreamProcessor&) { return *this; }
    ~IStreamProcessor() override {}

    static const char* ID() { return "tq::IStreamProcessor"; }
};

} // namespace tq
