#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// One media channel of a camera, live or playback.
class IChannel : public virtual IInterface
{
public:
    IChannel() {}
    IChannel(const IChannel& other) : IInterface(other) {}
    IChannel& operator=(const IChannel&) { return *this; }
    ~IChannel() override {}

    static const char* ID() { return "tq::IChannel"; }
};

} // namespace tq
