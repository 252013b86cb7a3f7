/*
 * Makes one object both a camera session and an alarm session, which also brings in IEventProducer
 * through IAlarmSession.
 */
#pragma once

#include "interfaces/IAlarmSession.h"
#include "interfaces/INodeSession.h"

namespace tq {

// The alarm session of a camera.
class INodeAlarmSession : public INodeSession, public IAlarmSession
{
public:
    INodeAlarmSession() {}
    // Virtual bases run first, IEventProducer included, then the two direct bases in declaration
    // order.
    INodeAlarmSession(const INodeAlarmSession& other)
        : IInterface(other), IRequiresAsyncActivation(other), INodeDeviceError(other),
          IEventProducer(other), INodeSession(other), IAlarmSession(other)
    {
    }
    INodeAlarmSession& operator=(const INodeAlarmSession&) { return *this; }
    ~INodeAlarmSession() override {}

    static const char* ID() { return "tq::INodeAlarmSession"; }
};

} // namespace tq
