/*
 * Joins session, channel and live streaming in one object, so its activation is reported through
 * the session's status signal.
 */
#pragma once

#include "interfaces/IChannel.h"
#include "interfaces/ILiveStreaming.h"
#include "interfaces/INodeSession.h"

namespace tq {

// A live channel of a camera.
class INodeLiveChannel : public INodeSession, public virtual IChannel, public virtual ILiveStreaming
{
public:
    INodeLiveChannel() {}
    INodeLiveChannel(const INodeLiveChannel& other)
        : IInterface(other), IRequiresAsyncActivation(other), INodeDeviceError(other),
          IChannel(other), ILiveStreaming(other), INodeSession(other)
    {
    }
    INodeLiveChannel& operator=(const INodeLiveChannel&) { return *this; }
    ~INodeLiveChannel() override {}

    // INodeSession and ILiveStreaming each declare ID(), so the name would be ambiguous without
    // this one.
    static const char* ID() { return "tq::INodeLiveChannel"; }
};

} // namespace tq
