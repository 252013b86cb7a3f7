/*
 * Names the receiving counterpart of ISendsTQFHeaderUpdates; it derives from IInterface alone, so
 * a receiver need not be a stream processor.
 */
#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Receives updates of the TQF frame headers.
class ITQFHeaderUpdateReceiver : public virtual IInterface
{
public:
    ITQFHeaderUpdateReceiver() {}
    ITQFHeaderUpdateReceiver(const ITQFHeaderUpdateReceiver& other) : IInterface(other) {}
    ITQFHeaderUpdateReceiver& operator=(const ITQFHeaderUpdateReceiver&) { return *this; }
    ~ITQFHeaderUpdateReceiver() override {}

    static const char* ID() { return "tq::ITQFHeaderUpdateReceiver"; }
};

} // namespace tq
