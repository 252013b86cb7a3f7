#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Play mode of a player: play, pause, direction and speed.
class IPlayerModeControl : public virtual IInterface
{
public:
    IPlayerModeControl() {}
    IPlayerModeControl(const IPlayerModeControl& other) : IInterface(other) {}
    IPlayerModeControl& operator=(const IPlayerModeControl&) { return *this; }
    ~IPlayerModeControl() override {}

    static const char* ID() { return "tq::IPlayerModeControl"; }
};

} // namespace tq
