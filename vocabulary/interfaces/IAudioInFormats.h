/*
 * Gives the interface an id string; copy construction passes the source on to IInterface, while
 * assignment leaves the target as it was.
 */
#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// The audio formats an element accepts.
class IAudioInFormats : public virtual IInterface
{
public:
    IAudioInFormats() {}
    IAudioInFormats(const IAudioInFormats& other) : IInterface(other) {}
    IAudioInFormats& operator=(const IAudioInFormats&) { return *this; }
    ~IAudioInFormats() override {}

    static const char* ID() { return "tq::IAudioInFormats"; }
};

} // namespace tq
