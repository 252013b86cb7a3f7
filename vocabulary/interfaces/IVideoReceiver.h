/*
 * Types a receiver of decoded video as a stream processor with an error state.
 */
#pragma once

#include "interfaces/IStreamProcessor.h"

namespace tq {

// Receives decoded video frames.
class IVideoReceiver : public virtual IStreamProcessor
{
public:
    IVideoReceiver() {}
    // When IVideoTileReceiver is copied, it constructs these virtual bases and this list is
    // skipped.
    IVideoReceiver(const IVideoReceiver& other)
        : IInterface(other), IErrorState(other), IStreamProcessor(other)
    {
    }
    IVideoReceiver& operator=(const IVideoReceiver&) { return *this; }
    ~IVideoReceiver() override {}

    static const char* ID() { return "tq::IVideoReceiver"; }
};

} // namespace tq
