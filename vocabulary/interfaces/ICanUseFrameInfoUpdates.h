#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Takes updates of the frame information while a stream runs.
class ICanUseFrameInfoUpdates : public virtual IInterface
{
public:
    ICanUseFrameInfoUpdates() {}
    ICanUseFrameInfoUpdates(const ICanUseFrameInfoUpdates& other) : IInterface(other) {}
    ICanUseFrameInfoUpdates& operator=(const ICanUseFrameInfoUpdates&) { return *this; }
    ~ICanUseFrameInfoUpdates() override {}

    static const char* ID() { return "tq::ICanUseFrameInfoUpdates"; }
};

} // namespace tq
