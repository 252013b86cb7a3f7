/*
 * Names the sender of frames that are still to be decoded; ITqPEGParser inherits it, while
 * ITqPEGScanDecoder takes the receiving counterpart, ITqPEGFrameReceiver.
 */
#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Hands undecoded TqPEG frames on.
class ISendsUndecodedTqPEGFrames : public virtual IInterface
{
public:
    ISendsUndecodedTqPEGFrames() {}
    ISendsUndecodedTqPEGFrames(const ISendsUndecodedTqPEGFrames& other) : IInterface(other) {}
    ISendsUndecodedTqPEGFrames& operator=(const ISendsUndecodedTqPEGFrames&) { return *this; }
    ~ISendsUndecodedTqPEGFrames() override {}

    static const char* ID() { return "tq::ISendsUndecodedTqPEGFrames"; }
};

} // namespace tq
