#pragma once

#include "interfaces/ISendsAudio.h"

namespace tq {

// Hands audio blocks on as shared buffers instead of copies.
class ISendsAudioBlocksBySharing : public virtual ISendsAudio
{
public:
    ISendsAudioBlocksBySharing() {}
    ISendsAudioBlocksBySharing(const ISendsAudioBlocksBySharing& other)
        : IInterface(other), IAudioOutFormats(other), ISendsAudio(other)
    {
    }
    ISendsAudioBlocksBySharing& operator=(const ISendsAudioBlocksBySharing&) { return *this; }
    ~ISendsAudioBlocksBySharing() override {}

    static const char* ID() { return "tq::ISendsAudioBlocksBySharing"; }
};

} // namespace tq
