#include "devicestore/NodeProbe.h"

#include "sim/SimNetwork.h"

namespace tq {

namespace {

NodeScanRecord recordOf(const sim::SimCamera& camera)
{
    NodeScanRecord record;
    record.id = camera.id;
    record.name = camera.name;
    record.model = camera.model;
    record.firmware = camera.firmware.toString();
    record.address = camera.address;
    record.port = camera.port;
    record.ssl = camera.ssl;
    record.secondAddress = camera.secondAddress;
    record.secondPort = camera.secondPort;
    record.factoryAddress = camera.factoryAddressProperty();
    record.nodeState = camera.nodeState;
    record.controlMode = camera.controlMode;
    record.bandwidth = camera.bandwidth;
    return record;
}

} // namespace

QList<NodeScanRecord> NodeProbe::answeringCameras()
{
    QList<NodeScanRecord> records;
    for (const sim::SimCamera& camera : sim::SimNetwork::instance()->cameras()) {
        if (camera.online)
            records.append(recordOf(camera));
    }
    return records;
}

bool NodeProbe::probe(const NodeID& id, NodeScanRecord* record)
{
    const sim::SimCameraPtr camera = sim::SimNetwork::instance()->camera(id);
    if (!camera || !camera->online)
        return false;
    *record = recordOf(*camera);
    return true;
}

NodeID NodeProbe::cameraAt(const QString& address, quint16 port)
{
    for (const sim::SimCamera& camera : sim::SimNetwork::instance()->cameras()) {
        if (camera.online
            && ((camera.address == address && camera.port == port)
                || (camera.secondAddress == address && camera.secondPort == port)))
            return camera.id;
    }
    return NodeID();
}

bool NodeProbe::acceptsLogin(const NodeID& id, const QString& user, const QString& password)
{
    const sim::SimCameraPtr camera = sim::SimNetwork::instance()->camera(id);
    return camera && camera->checkLogin(user, password);
}

} // namespace tq
