/*
 * Names the sending side of alarm counter updates; ITqPEGParser takes it as one of its virtual
 * bases, and the class itself adds just an id string.
 */
#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Hands alarm counter updates on.
class ISendsTQAlarmCounterUpdates : public virtual IInterface
{
public:
    ISendsTQAlarmCounterUpdates() {}
    ISendsTQAlarmCounterUpdates(const ISendsTQAlarmCounterUpdates& other) : IInterface(other) {}
    ISendsTQAlarmCounterUpdates& operator=(const ISendsTQAlarmCounterUpdates&) { return *this; }
    ~ISendsTQAlarmCounterUpdates() override {}

    static const char* ID() { return "tq::ISendsTQAlarmCounterUpdates"; }
};

} // namespace tq
