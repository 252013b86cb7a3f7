#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Play mode of the story player, in Qt types.
class IStoryModeControlExtQt : public virtual IInterface
{
public:
    IStoryModeControlExtQt() {}
    IStoryModeControlExtQt(const IStoryModeControlExtQt& other) : IInterface(other) {}
    IStoryModeControlExtQt& operator=(const IStoryModeControlExtQt&) { return *this; }
    ~IStoryModeControlExtQt() override {}

    static const char* ID() { return "tq::IStoryModeControlExtQt"; }
};

} // namespace tq
