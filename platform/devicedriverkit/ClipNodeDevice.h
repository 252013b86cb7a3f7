#pragma once

#include "devicedriverkit/NodeDevice.h"

namespace tq {

// The device of a clip entry of the device store (a clip file or folder):
// nothing to connect to, so activate() reports ready at once (later, as a
// camera's device does); eventSession() gives the clip's event session.
class ClipNodeDevice : public NodeDevice
{
    Q_OBJECT
public:
    explicit ClipNodeDevice(const NodeID& clip);

    DeviceStatusInfo status() const override;
    void activate(bool flag) override;
    void reconnect() override;
    VersionNumber softwareVersion() const override;
    boost::shared_ptr<IEventProducer> eventSession() const override;

private:
    boost::shared_ptr<IEventProducer> m_eventSession;
};

} // namespace tq
