/*
 * Gives position reporting a type and an id string; the class declares no call that returns a
 * position and keeps none itself.
 */
#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Reports the current position within a stream.
class IStreamPosInfoProvider : public virtual IInterface
{
public:
    IStreamPosInfoProvider() {}
    IStreamPosInfoProvider(const IStreamPosInfoProvider& other) : IInterface(other) {}
    IStreamPosInfoProvider& operator=(const IStreamPosInfoProvider&) { return *this; }
    ~IStreamPosInfoProvider() override {}

    static const char* ID() { return "tq::IStreamPosInfoProvider"; }
};

} // namespace tq
