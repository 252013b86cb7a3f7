/*
 * Extends the output formats interface with its own id, which hides the inherited ID(); assignment
 * changes nothing in the target.
 */
#pragma once

#include "interfaces/IAudioOutFormats.h"

namespace tq {

// A local audio output.
class IAudioOut : public virtual IAudioOutFormats
{
public:
    IAudioOut() {}
    IAudioOut(const IAudioOut& other) : IInterface(other), IAudioOutFormats(other) {}
    IAudioOut& operator=(const IAudioOut&) { return *this; }
    ~IAudioOut() override {}

    static const char* ID() { return "tq::IAudioOut"; }
};

} // namespace tq
