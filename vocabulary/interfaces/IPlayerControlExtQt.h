#pragma once

#include "interfaces/IPlayerModeControlExtQt.h"

namespace tq {

// Full control of a player, in Qt types.
class IPlayerControlExtQt : public virtual IPlayerModeControlExtQt
{
public:
    IPlayerControlExtQt() {}
    IPlayerControlExtQt(const IPlayerControlExtQt& other)
        : IInterface(other), IPlayerModeControlExtQt(other)
    {
    }
    IPlayerControlExtQt& operator=(const IPlayerControlExtQt&) { return *this; }
    ~IPlayerControlExtQt() override {}

    static const char* ID() { return "tq::IPlayerControlExtQt"; }
};

} // namespace tq
