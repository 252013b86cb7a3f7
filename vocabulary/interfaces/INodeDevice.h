#pragma once

#include "interfaces/IEventProducer.h"
#include "interfaces/INodeDeviceError.h"
#include "QtSignal.h"
#include "TqTypes.h"
#include "VersionNumber.h"
#include "TStatusInfo.h"

#include <boost/shared_ptr.hpp>

namespace tq {

// The connection to one camera device. Results come later through the
// status signal (bool ok, tq::DeviceStatusInfo): one report per activation,
// with the state reached.
class INodeDevice : public virtual INodeDeviceError
{
public:
    INodeDevice() {}
    INodeDevice(const INodeDevice& other) : IInterface(other), INodeDeviceError(other) {}
    INodeDevice& operator=(const INodeDevice&) { return *this; }
    ~INodeDevice() override {}

    virtual NodeID nodeID() const = 0;
    virtual DeviceStatusInfo status() const = 0;
    virtual QtSignal statusSignal() const = 0;
    // Connects to the camera (the flag is passed through). Asking again
    // while an activation runs does not start a second one.
    virtual void activate(bool flag) = 0;
    // While polling is on, a device in error activates itself again every
    // intervalMs (retryMs after a failed attempt) and reports when it
    // becomes ready.
    virtual void setPolling(bool on, int intervalMs, int retryMs, bool flag) = 0;
    virtual bool isPolling() const = 0;
    // Connects again with the login the device store now holds.
    virtual void reconnect() = 0;
    // The login data in the device store changed; the next connection uses
    // them.
    virtual void loginDataChanged() = 0;
    // The camera's software version (invalid while unknown).
    virtual VersionNumber softwareVersion() const = 0;
    // The session that hands the device's recorded events to the event
    // dispatcher (tq::EventDispatcher); empty for a device without one.
    virtual boost::shared_ptr<IEventProducer> eventSession() const { return boost::shared_ptr<IEventProducer>(); }

    static const char* ID() { return "INodeDevice"; }
};

} // namespace tq
