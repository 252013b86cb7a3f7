#pragma once

#include "interfaces/INodeSession.h"
#include "deviceproperties/SRingDev.h"

#include <QMap>

namespace tq {

// The concierge session of a door station camera. A read answers through
// the read signal (bool ok, tq::SessionStatusInfo): eSsNotActivated asks the
// caller to start the activation (tq::IRequiresAsyncActivation), after
// which the status signal reports eSsReady; eSsReady ends a read.
class IConciergeSession : public virtual INodeSession
{
public:
    IConciergeSession() {}
    IConciergeSession(const IConciergeSession& other)
        : IInterface(other), IRequiresAsyncActivation(other), INodeDeviceError(other),
          INodeSession(other)
    {
    }
    IConciergeSession& operator=(const IConciergeSession&) { return *this; }
    ~IConciergeSession() override {}

    virtual void read() = 0;
    virtual QtSignal readSignal() const = 0;
    // Writes the concierge data; answered once through the commit signal
    // (bool ok, tq::SessionStatusInfo).
    virtual void commit(bool flag) = 0;
    virtual QtSignal commitSignal() const = 0;
    // The ring devices the door station found in the automatic
    // configuration, as the session last read them (key: device id).
    virtual QMap<long, SRingDev> ringDevices() const = 0;

    static const char* ID() { return "tq::IConciergeSession"; }
};

} // namespace tq
