#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// What a channel offers: resolutions, frame rates, audio.
class IChannelCapabilities : public virtual IInterface
{
public:
    IChannelCapabilities() {}
    IChannelCapabilities(const IChannelCapabilities& other) : IInterface(other) {}
    IChannelCapabilities& operator=(const IChannelCapabilities&) { return *this; }
    ~IChannelCapabilities() override {}

    static const char* ID() { return "tq::IChannelCapabilities"; }
};

} // namespace tq
