/*
 * Adds an id string to the event producer interface; the copy constructor names IInterface itself
 * because the most derived class initialises virtual bases.
 */
#pragma once

#include "interfaces/IEventProducer.h"

namespace tq {

// A source of alarms.
class IAlarmSession : public virtual IEventProducer
{
public:
    IAlarmSession() {}
    IAlarmSession(const IAlarmSession& other) : IInterface(other), IEventProducer(other) {}
    IAlarmSession& operator=(const IAlarmSession&) { return *this; }
    ~IAlarmSession() override {}

    static const char* ID() { return "tq::IAlarmSession"; }
};

} // namespace tq
