#pragma once

#include "interfaces/ISendsAudioBlocksBySharing.h"

namespace tq {

// A buffer of captured sound that hands its blocks on.
class ISoundCaptureBuffer : public virtual ISendsAudioBlocksBySharing
{
public:
    ISoundCaptureBuffer() {}
    ISoundCaptureBuffer(const ISoundCaptureBuffer& other)
        : IInterface(other), IAudioOutFormats(other), ISendsAudio(other),
          ISendsAudioBlocksBySharing(other)
    {
    }
    ISoundCaptureBuffer& operator=(const ISoundCaptureBuffer&) { return *this; }
    ~ISoundCaptureBuffer() override {}

    static const char* ID() { return "tq::ISoundCaptureBuffer"; }
};

} // namespace tq
