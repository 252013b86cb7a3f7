#pragma once

#include "interfaces/IAudioOutFormats.h"

namespace tq {

// Hands audio on to the receivers attached to it.
class ISendsAudio : public virtual IAudioOutFormats
{
public:
    ISendsAudio() {}
    ISendsAudio(const ISendsAudio& other) : IInterface(other), IAudioOutFormats(other) {}
    ISendsAudio& operator=(const ISendsAudio&) { return *this; }
    ~ISendsAudio() override {}

    static const char* ID() { return "tq::ISendsAudio"; }
};

} // namespace tq
