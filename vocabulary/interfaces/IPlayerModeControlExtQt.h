#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Play mode of a player, in Qt types.
class IPlayerModeControlExtQt : public virtual IInterface
{
public:
    IPlayerModeControlExtQt() {}
    IPlayerModeControlExtQt(const IPlayerModeControlExtQt& other) : IInterface(other) {}
    IPlayerModeControlExtQt& operator=(const IPlayerModeControlExtQt&) { return *this; }
    ~IPlayerModeControlExtQt() override {}

    static const char* ID() { return "tq::IPlayerModeControlExtQt"; }
};

} // namespace tq
