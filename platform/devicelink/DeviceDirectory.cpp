/*
 * Translates the simulated network's camera records into DeviceFacts, so that callers work with
 * copies and not with the live record. Lookups go to the network at each call and nothing is
 * cached here, so an answer is as current as the moment it was asked for. News of cameras arrives
 * by signal and is passed on, with an appearing camera converted first. setReachable() is the one
 * method that writes to a record.
 */
#include "devicelink/DeviceDirectory.h"

#include "NodeTypes.h"
#include "sim/SimNetwork.h"

namespace tq {

namespace {

// The facts are the network record's, flag for flag and number for number.
static_assert(quint32(DeviceFacts::eCapMultiDisplay) == quint32(sim::SimCamera::eCapMultiDisplay), "capabilities");
// factsOf() casts the kind by its number, so the two enums have to agree; a kind inserted before
// this one on one side only would shift its number and stop the build here.
static_assert(int(DeviceFacts::eConciergeDoorStation) == int(sim::SimCamera::eConciergeDoorStation), "kinds");
static_assert(int(DeviceFacts::eMountingWall) == int(sim::SimCamera::eMountingWall), "mountings");

// Copies field by field, so a new field of DeviceFacts keeps its default until it is given a line
// here.
DeviceFacts factsOf(const sim::SimCamera& camera)
{
    DeviceFacts facts;
    facts.id = camera.id;
    facts.name = camera.name;
    facts.model = camera.model;
    facts.kind = DeviceFacts::EKind(camera.kind);
    facts.capabilities = camera.capabilities;
    facts.firmware = camera.firmware;
    facts.address = camera.address;
    facts.port = camera.port;
    facts.ssl = camera.ssl;
    facts.secondAddress = camera.secondAddress;
    facts.secondPort = camera.secondPort;
    facts.factoryAddress = camera.factoryAddressProperty();
    facts.nodeState = camera.nodeState;
    facts.controlMode = camera.controlMode;
    facts.bandwidth = camera.bandwidth;
    facts.owner = camera.owner;
    facts.hostName = camera.hostName;
    facts.frameSize = camera.frameSize;
    facts.lensCount = camera.lensCount;
    facts.mounting = camera.mounting;
    facts.online = camera.online;
    facts.recording = camera.recording;
    facts.clockOffset = camera.clockOffset;
    facts.networkConfigurationFails = camera.networkConfigurationFails;
    return facts;
}

} // namespace

bool DeviceFacts::isValidId(const QString& id)
{
    return sim::SimCamera::isValidId(id);
}

DeviceDirectory* DeviceDirectory::instance()
{
    static DeviceDirectory* const directory = new DeviceDirectory;
    return directory;
}

DeviceDirectory::DeviceDirectory()
{
    // Registered under the qualified name the signals use, which Qt needs to carry the facts
    // through a queued connection.
    qRegisterMetaType<DeviceFacts>("tq::DeviceFacts");
    sim::SimNetwork* network = sim::SimNetwork::instance();
    connect(network, &sim::SimNetwork::cameraAppeared, this,
            [this](const sim::SimCamera& camera) { emit cameraAppeared(factsOf(camera)); });
    connect(network, &sim::SimNetwork::cameraDisappeared, this, &DeviceDirectory::cameraDisappeared);
}

DeviceFactsPtr DeviceDirectory::camera(const NodeID& id) const
{
    const sim::SimCameraPtr found = sim::SimNetwork::instance()->camera(id);
    // The facts are copied to an object of their own, so the pointer stays valid and unchanged
    // whatever happens to the record later.
    return found ? DeviceFactsPtr(new DeviceFacts(factsOf(*found))) : DeviceFactsPtr();
}

QList<DeviceFacts> DeviceDirectory::cameras() const
{
    QList<DeviceFacts> all;
    for (const sim::SimCamera& camera : sim::SimNetwork::instance()->cameras())
        all.append(factsOf(camera));
    return all;
}

QHostAddress DeviceDirectory::loopbackAddress(const NodeID& id) const
{
    return sim::SimNetwork::instance()->loopbackAddress(id);
}

bool DeviceDirectory::acceptsLogin(const NodeID& id, const QString& user, const QString& password) const
{
    const sim::SimCameraPtr found = sim::SimNetwork::instance()->camera(id);
    return found && found->checkLogin(user, password);
}

QString DeviceDirectory::startProblem() const
{
    return sim::SimNetwork::instance()->startProblem();
}

// Changes the reported node state only; the online flag stays as it was. An unknown id is ignored.
void DeviceDirectory::setReachable(const NodeID& id)
{
    const sim::SimCameraPtr found = sim::SimNetwork::instance()->camera(id);
    if (found)
        found->nodeState = eNodeStateReachable;
}

} // namespace tq
