#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Volume and muting of an audio output.
class IAudioOutControl : public virtual IInterface
{
public:
    IAudioOutControl() {}
    IAudioOutControl(const IAudioOutControl& other) : IInterface(other) {}
    IAudioOutControl& operator=(const IAudioOutControl&) { return *this; }
    ~IAudioOutControl() override {}

    static const char* ID() { return "tq::IAudioOutControl"; }
};

} // namespace tq
