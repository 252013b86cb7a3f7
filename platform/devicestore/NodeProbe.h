#pragma once

#include "TqTypes.h"
#include "devicestore/NodeScanRecord.h"

#include <QList>
#include <QString>

namespace tq {

// The device store's questions to the cameras on the network: which ones
// answer, what one of them says about itself, whether it lets a login in.
// Asked of the device directory (tq::DeviceDirectory). GUI thread only.
class NodeProbe
{
public:
    // The cameras that answer now, in network order.
    static QList<NodeScanRecord> answeringCameras();
    // What the camera of that id says about itself now; false when no
    // camera of that id answers.
    static bool probe(const NodeID& id, NodeScanRecord* record);
    // The camera that answers at the address and port (its own or the one
    // through its router); empty when none does. address: canonical form.
    static NodeID cameraAt(const QString& address, quint16 port);
    // True when the camera of that id takes exactly this login.
    static bool acceptsLogin(const NodeID& id, const QString& user, const QString& password);

private:
    NodeProbe() = delete;
};

} // namespace tq
