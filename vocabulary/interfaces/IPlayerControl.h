/*
 * Merges play mode and positioning into one type without adding control methods of its own;
 * INodePlaybackChannel builds on it.
 */
#pragma once

#include "interfaces/IPlayerModeControl.h"
#include "interfaces/ISupportsPositioning.h"

namespace tq {

// Full control of a player: play mode and position.
class IPlayerControl : public virtual IPlayerModeControl, public virtual ISupportsPositioning
{
public:
    IPlayerControl() {}
    IPlayerControl(const IPlayerControl& other)
        : IInterface(other), IPlayerModeControl(other), ISupportsPositioning(other)
    {
    }
    // Copies nothing, so an implementation with state must assign that itself.
    IPlayerControl& operator=(const IPlayerControl&) { return *this; }
    ~IPlayerControl() override {}

    static const char* ID() { return "tq::IPlayerControl"; }
};

} // namespace tq
