/*
 * Joins a camera session with a channel and full player control, so play mode and position belong
 * to the same object as the activation.
 */
#pragma once

#include "interfaces/IChannel.h"
#include "interfaces/INodeSession.h"
#include "interfaces/IPlayerControl.h"

namespace tq {

// A channel that plays a camera's recordings.
class INodePlaybackChannel
    : public INodeSession,
      public virtual IChannel,
      public virtual IPlayerControl
{
public:
    INodePlaybackChannel() {}
    // IPlayerModeControl and ISupportsPositioning are IPlayerControl's virtual bases and must be
    // initialised here as well.
    INodePlaybackChannel(const INodePlaybackChannel& other)
        : IInterface(other), IRequiresAsyncActivation(other), INodeDeviceError(other),
          IChannel(other), IPlayerModeControl(other), ISupportsPositioning(other),
          IPlayerControl(other), INodeSession(other)
    {
    }
    INodePlaybackChannel& operator=(const INodePlaybackChannel&) { return *this; }
    ~INodePlaybackChannel() override {}

    static const char* ID() { return "tq::INodePlaybackChannel"; }
};

} // namespace tq
