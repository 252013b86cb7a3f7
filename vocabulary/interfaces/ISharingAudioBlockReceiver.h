/*
 * Narrows IAudioReceiver to shared buffers by type and id string alone, without declaring a call.
 */
#pragma once

#include "interfaces/IAudioReceiver.h"

namespace tq {

// Receives audio blocks as shared buffers.
class ISharingAudioBlockReceiver : public virtual IAudioReceiver
{
public:
    ISharingAudioBlockReceiver() {}
    // Each virtual base up to IInterface is named, because the most derived class constructs them
    // all.
    ISharingAudioBlockReceiver(const ISharingAudioBlockReceiver& other)
        : IInterface(other), IErrorState(other), IStreamProcessor(other), IAudioInFormats(other),
          IAudioReceiver(other)
    {
    }
    ISharingAudioBlockReceiver& operator=(const ISharingAudioBlockReceiver&) { return *this; }
    ~ISharingAudioBlockReceiver() override {}

    static const char* ID() { return "tq::ISharingAudioBlockReceiver"; }
};

} // namespace tq
