#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Receives updates of the alarm counters a stream carries.
class ITQAlarmCounterUpdateReceiver : public virtual IInterface
{
public:
    ITQAlarmCounterUpdateReceiver() {}
    ITQAlarmCounterUpdateReceiver(const ITQAlarmCounterUpdateReceiver& other) : IInterface(other) {}
    ITQAlarmCounterUpdateReceiver& operator=(const ITQAlarmCounterUpdateReceiver&) { return *this; }
    ~ITQAlarmCounterUpdateReceiver() override {}

    static const char* ID() { return "tq::ITQAlarmCounterUpdateReceiver"; }
};

} // namespace tq
