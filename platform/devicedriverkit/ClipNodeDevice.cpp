/*
 * Presents a clip as a device that is ready at all times: status() carries eDsReady without an
 * error, and activate() only announces that state.
 */
#include "devicedriverkit/ClipNodeDevice.h"

#include "devicedriverkit/ClipEventSession.h"

#include <QMetaObject>

namespace tq {

ClipNodeDevice::ClipNodeDevice(const NodeID& clip)
    : NodeDevice(clip)
    , m_eventSession(new ClipEventSession(clip))
{
}

DeviceStatusInfo ClipNodeDevice::status() const
{
    return DeviceStatusInfo(eDsReady, ErrorData(), nodeID());
}

void ClipNodeDevice::activate(bool flag)
{
    Q_UNUSED(flag);
    // Queued, so that activate() returns before statusChanged is emitted. The call is bound to
    // this object and is dropped if the device is deleted first. The flag plays no part, which is
    // why reconnect() can pass false and still report ready.
    QMetaObject::invokeMethod(this, [this] { emit statusChanged(true, status()); }, Qt::QueuedConnection);
}

void ClipNodeDevice::reconnect()
{
    activate(false);
}

VersionNumber ClipNodeDevice::softwareVersion() const
{
    return VersionNumber();
}

boost::shared_ptr<IEventProducer> ClipNodeDevice::eventSession() const
{
    return m_eventSession;
}

} // namespace tq
