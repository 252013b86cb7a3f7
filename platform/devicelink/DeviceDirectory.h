#pragma once

#include "TqTypes.h"
#include "devicelink/DeviceFacts.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

namespace tq {

// The cameras on the network as discovery and their device descriptions
// tell: which answer, what each is, where it answers and whom it lets in.
// The directory follows the network: cameraAppeared and cameraDisappeared
// tell of cameras that came or went (on the GUI thread). GUI thread only.
class DeviceDirectory : public QObject
{
    Q_OBJECT
public:
    static DeviceDirectory* instance();

    // The camera of that id as it is now, or null when the network has
    // none (a lost camera is there, with online false).
    DeviceFactsPtr camera(const NodeID& id) const;
    // Every camera of the network, lost ones included.
    QList<DeviceFacts> cameras() const;
    // The address on this computer from which the camera's notifications
    // arrive.
    QHostAddress loopbackAddress(const NodeID& id) const;
    // True only for exactly the user and password the camera has.
    bool acceptsLogin(const NodeID& id, const QString& user, const QString& password) const;
    // Why the network chosen for this run could not be loaded; empty when
    // it was.
    QString startProblem() const;
    // The camera answers again after its network was configured.
    void setReachable(const NodeID& id);

signals:
    void cameraAppeared(const tq::DeviceFacts& camera);
    void cameraDisappeared(const tq::NodeID& id);

private:
    DeviceDirectory();
};

} // namespace tq
