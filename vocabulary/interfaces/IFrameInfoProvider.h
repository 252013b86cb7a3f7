#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Reports the properties of the frames a stream element passes on.
class IFrameInfoProvider : public virtual IInterface
{
public:
    IFrameInfoProvider() {}
    IFrameInfoProvider(const IFrameInfoProvider& other) : IInterface(other) {}
    IFrameInfoProvider& operator=(const IFrameInfoProvider&) { return *this; }
    ~IFrameInfoProvider() override {}

    static const char* ID() { return "tq::IFrameInfoProvider"; }
};

} // namespace tq
