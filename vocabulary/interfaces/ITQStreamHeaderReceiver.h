/*
 * Names the receiving counterpart of ISendsTQStreamHeaders by type and id string; the class
 * declares no call that takes a header.
 */
#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Receives the headers of a stream.
class ITQStreamHeaderReceiver : public virtual IInterface
{
public:
    ITQStreamHeaderReceiver() {}
    ITQStreamHeaderReceiver(const ITQStreamHeaderReceiver& other) : IInterface(other) {}
    ITQStreamHeaderReceiver& operator=(const ITQStreamHeaderReceiver&) { return *this; }
    ~ITQStreamHeaderReceiver() override {}

    static const char* ID() { return "tq::ITQStreamHeaderReceiver"; }
};

} // namespace tq
