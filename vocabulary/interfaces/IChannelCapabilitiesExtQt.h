/*
 * Gives the interface an id string of its own; ID() is static, so the class named in the call
 * picks the text, not the object's dynamic type.
 */
#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// A channel's capabilities in Qt types.
class IChannelCapabilitiesExtQt : public virtual IInterface
{
public:
    IChannelCapabilitiesExtQt() {}
    IChannelCapabilitiesExtQt(const IChannelCapabilitiesExtQt& other) : IInterface(other) {}
    IChannelCapabilitiesExtQt& operator=(const IChannelCapabilitiesExtQt&) { return *this; }
    ~IChannelCapabilitiesExtQt() override {}

    static const char* ID() { return "tq::IChannelCapabilitiesExtQt"; }
};

} // namespace tq
