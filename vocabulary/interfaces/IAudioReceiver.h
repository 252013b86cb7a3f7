/*
 * Joins stream processing and accepted audio formats in one interface over a single shared
 * IInterface.
 */
#pragma once

#include "interfaces/IAudioInFormats.h"
#include "interfaces/IStreamProcessor.h"

namespace tq {

// Receives the audio of a stream.
class IAudioReceiver : public virtual IStreamProcessor, public virtual IAudioInFormats
{
public:
    IAudioReceiver() {}
    // IInterface and IErrorState are virtual bases, so they are copied from here; left out, they
    // would be default-constructed.
    IAudioReceiver(const IAudioReceiver& other)
        : IInterface(other), IErrorState(other), IStreamProcessor(other), IAudioInFormats(other)
    {
    }
    IAudioReceiver& operator=(const IAudioReceiver&) { return *this; }
    ~IAudioReceiver() override {}

    static const char* ID() { return "tq::IAudioReceiver"; }
};

} // namespace tq
