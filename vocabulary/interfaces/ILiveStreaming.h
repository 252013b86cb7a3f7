#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Starts and stops the live stream of a channel.
class ILiveStreaming : public virtual IInterface
{
public:
    ILiveStreaming() {}
    ILiveStreaming(const ILiveStreaming& other) : IInterface(other) {}
    ILiveStreaming& operator=(const ILiveStreaming&) { return *this; }
    ~ILiveStreaming() override {}

    static const char* ID() { return "tq::ILiveStreaming"; }
};

} // namespace tq
