#pragma once

#include "interfaces/IStreamProcessor.h"

namespace tq {

// The head of a processing chain: produces the stream the others process.
class IStreamSource : public virtual IStreamProcessor
{
public:
    IStreamSource() {}
    IStreamSource(const IStreamSource& other)
        : IInterface(other), IErrorState(other), IStreamProcessor(other)
    {
    }
    IStreamSource& operator=(const IStreamSource&) { return *this; }
    ~IStreamSource() override {}

    static const char* ID() { return "tq::IStreamSource"; }
};

} // namespace tq
