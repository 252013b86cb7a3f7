/*
 * Types a capture device as something with audio output formats; unlike ISoundCaptureBuffer it is
 * no ISendsAudio, so it can't be passed where a sender is expected.
 */
#pragma once

#include "interfaces/IAudioOutFormats.h"

namespace tq {

// A local sound capture device (microphone).
class ISoundCaptureDevice : public virtual IAudioOutFormats
{
public:
    ISoundCaptureDevice() {}
    ISoundCaptureDevice(const ISoundCaptureDevice& other)
        : IInterface(other), IAudioOutFormats(other)
    {
    }
    ISoundCaptureDevice& operator=(const ISoundCaptureDevice&) { return *this; }
    ~ISoundCaptureDevice() override {}

    static const char* ID() { return "tq::ISoundCaptureDevice"; }
};

} // namespace tq
