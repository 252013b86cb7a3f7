/*
 * Answers questions about cameras from the shared DeviceDirectory and keeps no state of its own.
 * Camera facts are copied into a NodeScanRecord, a snapshot that does not follow later changes. A
 * camera that is known but offline counts as absent, except in acceptsLogin, which passes the
 * question on without looking at the online flag.
 */
#include "devicestore/NodeProbe.h"

#include "devicelink/DeviceDirectory.h"

namespace tq {

namespace {

NodeScanRecord recordOf(const DeviceFacts& camera)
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
    record.factoryAddress = camera.factoryAddress;
    record.nodeState = camera.nodeState;
    record.controlMode = camera.controlMode;
    record.bandwidth = camera.bandwidth;
    return record;
}

} // namespace

QList<NodeScanRecord> NodeProbe::answeringCameras()
{
    QList<NodeScanRecord> records;
    for (const DeviceFacts& camera : DeviceDirectory::instance()->cameras()) {
        if (camera.online)
            records.append(recordOf(camera));
    }
    return records;
}

bool NodeProbe::probe(const NodeID& id, NodeScanRecord* record)
{
    const DeviceFactsPtr camera = DeviceDirectory::instance()->camera(id);
    // Tested before the copy, so on false *record keeps what it held.
    if (!camera || !camera->online)
        return false;
    *record = recordOf(*camera);
    return true;
}

NodeID NodeProbe::cameraAt(const QString& address, quint16 port)
{
    for (const DeviceFacts& camera : DeviceDirectory::instance()->cameras()) {
        // Address and port must match as a pair, either both first or both second values. The
        // first match in directory order wins.
        if (camera.online
            && ((camera.address == address && camera.port == port)
                || (camera.secondAddress == address && camera.secondPort == port)))
            return camera.id;
    }
    return NodeID();
}

bool NodeProbe::acceptsLogin(const NodeID& id, const QString& user, const QString& password)
{
    return DeviceDirectory::instance()->acceptsLogin(id, user, password);
}

} // namespace tq
