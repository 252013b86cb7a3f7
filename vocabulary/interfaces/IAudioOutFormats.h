#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// The audio formats an element puts out.
class IAudioOutFormats : public virtual IInterface
{
public:
    IAudioOutFormats() {}
    IAudioOutFormats(const IAudioOutFormats& other) : IInterface(other) {}
    IAudioOutFormats& operator=(const IAudioOutFormats&) { return *this; }
    ~IAudioOutFormats() override {}

    static const char* ID() { return "tq::IAudioOutFormats"; }
};

} // namespace tq
