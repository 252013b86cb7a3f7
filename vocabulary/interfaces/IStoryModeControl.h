#pragma once

#include "interfaces/IPlayerModeControl.h"

namespace tq {

// Play mode of the story player, which plays a sequence of events.
class IStoryModeControl : public virtual IPlayerModeControl
{
public:
    IStoryModeControl() {}
    IStoryModeControl(const IStoryModeControl& other)
        : IInterface(other), IPlayerModeControl(other)
    {
    }
    IStoryModeControl& operator=(const IStoryModeControl&) { return *this; }
    ~IStoryModeControl() override {}

    static const char* ID() { return "tq::IStoryModeControl"; }
};

} // namespace tq
