/*
 * Types a receiver of undecoded frames as a stream processor, so it carries an error state too.
 */
#pragma once

#include "interfaces/IStreamProcessor.h"

namespace tq {

// Receives undecoded TqPEG frames.
class ITqPEGFrameReceiver : public virtual IStreamProcessor
{
public:
    ITqPEGFrameReceiver() {}
    ITqPEGFrameReceiver(const ITqPEGFrameReceiver& other)
        : IInterface(other), IErrorState(other), IStreamProcessor(other)
    {
    }
    ITqPEGFrameReceiver& operator=(const ITqPEGFrameReceiver&) { return *this; }
    ~ITqPEGFrameReceiver() override {}

    // Hides IStreamProcessor::ID(), so the class named in the call picks the string.
    static const char* ID() { return "tq::ITqPEGFrameReceiver"; }
};

} // namespace tq
