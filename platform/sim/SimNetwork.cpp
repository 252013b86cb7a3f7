/*
 * Keeps the process-wide list of simulated cameras as shared live records and tells listeners when
 * one comes or goes. Loads of a whole network (start, demonstration, file, reset) end in
 * replace(), which swaps the list, notes the source and hands the new cameras to SimEvents without
 * sending a signal. Changes to a single camera edit the list or the record's online flag in place
 * and signal only when the camera's reachability changes. Lookups walk the list in order, and that
 * order also decides the loopback addresses.
 */
#include "sim/SimNetwork.h"

#include "LogQt.h"
#include "LogStream.h"
#include "sim/SimEvents.h"
#include "sim/SimNetworkFile.h"

#include <QFile>
#include <QSettings>

namespace tq {
namespace sim {

const char* const SimNetwork::kEnvironmentVariable = "ORVANE_SIM_NETWORK";

namespace {

// A camera's factory login is the maker's and does not follow the user's
// settings, so it is read from the defaults shipped with the program only.
QString shippedCameraDefault(const char* key)
{
    // The leading colon names a Qt resource rather than a file on disk. A missing key gives an
    // empty string and no error.
    const QSettings shipped(QStringLiteral(":/defaults/defaults.ini"), QSettings::IniFormat);
    return shipped.value(QStringLiteral("CameraDefaults/") + QLatin1String(key)).toString();
}

} // namespace

SimNetwork* SimNetwork::instance()
{
    // Only the pointer is static, so no destructor runs at exit. The camera type is registered
    // before the object exists, so that queued signals can carry it.
    static SimNetwork* const network = [] {
        qRegisterMetaType<tq::sim::SimCamera>("tq::sim::SimCamera");
        return new SimNetwork;
    }();
    // The start network is loaded once the instance exists, not while it is
    // being made: loading starts the cameras' scripts, which look at the
    // cameras' properties and so ask for the network again (a call back
    // into the initialisation of the static above would wait for itself for
    // good). Such a call finds the network being loaded with its cameras in
    // place (replace() sets them before it starts the scripts).
    if (!network->m_startLoaded) {
        // Set before the load, not after it: a nested call to instance() must skip this block, or
        // it would start the load again without end.
        network->m_startLoaded = true;
        network->loadStartNetwork();
    }
    return network;
}

SimNetwork::SimNetwork() = default;

SimNetwork::~SimNetwork() = default;

void SimNetwork::loadStartNetwork()
{
    // A variable that is set but empty gives an empty path, and so the demonstration network, just
    // as if it were not set.
    const QString path = qEnvironmentVariableIsSet(kEnvironmentVariable)
        ? QFile::decodeName(qgetenv(kEnvironmentVariable))
        : QString();
    if (path.isEmpty()) {
        loadDemo();
        TQ_LOG(1) << L"SimNetwork::loadStartNetwork - demonstration network with " << count() << L" cameras";
        return;
    }
    QString error;
    if (loadFile(path, &error)) {
        TQ_LOG(1) << L"SimNetwork::loadStartNetwork - " << count() << L" cameras from " << path;
        return;
    }
    // loadFile() changes nothing when it fails, so this call is what hands SimEvents its empty
    // list.
    replace(QList<SimCamera>(), QString());
    m_startProblem = error;
    TQ_LOG(3) << L"SimNetwork::loadStartNetwork - simulation file refused, no simulated cameras: " << error;
}

// Written by the start load only, so the text stays even after a later reset() or a successful
// loadFile().
QString SimNetwork::startProblem() const
{
    return m_startProblem;
}

// Hands out the shared record itself. A holder keeps it alive after removeCamera() or replace()
// has dropped it from the list, but it is then no longer part of the network.
SimCameraPtr SimNetwork::camera(const NodeID& id) const
{
    for (const SimCameraPtr& camera : m_cameras) {
        if (camera->id == id)
            return camera;
    }
    return SimCameraPtr();
}

QHostAddress SimNetwork::loopbackAddress(const NodeID& id) const
{
    // 127.0.0.2 onwards; the network's 1000 cameras at most stay far
    // inside 127.0.0.0/8.
    const quint32 first = (127u << 24) | 2u;
    for (int i = 0; i < m_cameras.size(); ++i) {
        // The address follows the position in the list: the third camera (i = 2) gets the one
        // ending in .4, and taking out an earlier camera moves each later one down by one.
        if (m_cameras.at(i)->id == id)
            return QHostAddress(first + quint32(i));
    }
    return QHostAddress();
}

NodeIDList SimNetwork::cameraIds() const
{
    NodeIDList ids;
    for (const SimCameraPtr& camera : m_cameras)
        ids.append(camera->id);
    return ids;
}

// Copies the records and not the pointers, so changes a caller makes to the result do not reach
// the network.
QList<SimCamera> SimNetwork::cameras() const
{
    QList<SimCamera> copies;
    for (const SimCameraPtr& camera : m_cameras)
        copies.append(*camera);
    return copies;
}

int SimNetwork::count() const
{
    return m_cameras.size();
}

// Nothing is changed until both the record and its id have passed. A null error pointer just drops
// the reason.
bool SimNetwork::addCamera(const SimCamera& camera, QString* error)
{
    QString problem;
    if (!camera.validate(&problem)) {
        if (error)
            *error = problem;
        return false;
    }
    if (this->camera(camera.id)) {
        if (error)
            *error = QStringLiteral("id \"%1\" is taken").arg(camera.id);
        return false;
    }
    // The network keeps its own copy, so the caller's object is not the live record. The script
    // starts for an offline camera too, while the signal waits until restoreCamera() brings it
    // online.
    m_cameras.append(SimCameraPtr(new SimCamera(camera)));
    SimEvents::instance()->startScript(camera);
    if (camera.online)
        emit cameraAppeared(camera);
    return true;
}

bool SimNetwork::removeCamera(const NodeID& id)
{
    for (int i = 0; i < m_cameras.size(); ++i) {
        if (m_cameras.at(i)->id == id) {
            // Read before the removal, because the entry is gone afterwards. The signal follows
            // the removal, so a slot already sees the network without the camera; one that was
            // offline goes without a signal.
            const bool wasOnline = m_cameras.at(i)->online;
            m_cameras.removeAt(i);
            if (wasOnline)
                emit cameraDisappeared(id);
            return true;
        }
    }
    return false;
}

bool SimNetwork::loseCamera(const NodeID& id)
{
    const SimCameraPtr found = camera(id);
    if (!found)
        return false;
    // The flag changes before the signal, so slots read the new state. A repeated call signals
    // nothing and still returns true, since false stands for an unknown id.
    if (found->online) {
        found->online = false;
        emit cameraDisappeared(id);
    }
    return true;
}

bool SimNetwork::restoreCamera(const NodeID& id)
{
    const SimCameraPtr found = camera(id);
    if (!found)
        return false;
    // As in loseCamera(), the flag comes first, so the record sent with the signal already says
    // online.
    if (!found->online) {
        found->online = true;
        emit cameraAppeared(*found);
    }
    return true;
}

void SimNetwork::reset()
{
    replace(QList<SimCamera>(), QString());
}

void SimNetwork::loadDemo()
{
    replace(demoCameras(), QStringLiteral("demo"));
}

bool SimNetwork::loadFile(const QString& path, QString* error)
{
    // Read into a local list, so that a file failing halfway cannot disturb the present network.
    QList<SimCamera> loaded;
    if (!SimNetworkFile::read(path, &loaded, error))
        return false;
    replace(loaded, path);
    return true;
}

QString SimNetwork::source() const
{
    return m_source;
}

// The list and the source must both be in place before start(), because the scripts it starts may
// ask the network for them.
void SimNetwork::replace(const QList<SimCamera>& cameras, const QString& source)
{
    m_cameras.clear();
    for (const SimCamera& camera : cameras)
        m_cameras.append(SimCameraPtr(new SimCamera(camera)));
    m_source = source;
    SimEvents::instance()->start(m_cameras);
}

QString SimNetwork::factoryUser()
{
    return shippedCameraDefault("FactoryUserName");
}

QString SimNetwork::factoryPassword()
{
    return shippedCameraDefault("FactoryPassword");
}

// Builds new records at each call and does not touch the network, so it can be used without
// instance().
QList<SimCamera> SimNetwork::demoCameras()
{
    QList<SimCamera> cameras;

    SimCamera garden(QStringLiteral("cam-garden"), QStringLiteral("Garden"), SimCamera::eSingleLens);
    garden.firmware = VersionNumber(4, 1, 4, 20);
    garden.address = QStringLiteral("192.168.0.21");
    garden.factoryAddress = QStringLiteral("10.17.3.21");
    garden.setCapability(SimCamera::eCapChipType1, true);
    cameras.append(garden);

    SimCamera lobby(QStringLiteral("cam-lobby"), QStringLiteral("Lobby"), SimCamera::eDualLensHemispheric);
    lobby.firmware = VersionNumber(4, 1, 4, 20);
    lobby.address = QStringLiteral("192.168.0.22");
    lobby.factoryAddress = QStringLiteral("10.17.3.22");
    lobby.owner = QStringLiteral("Orvane");
    lobby.setCapability(SimCamera::eCapCanBeDoorStation, true);
    lobby.setCapability(SimCamera::eCapChipType1, true);
    cameras.append(lobby);

    SimCamera parking(QStringLiteral("cam-parking"), QStringLiteral("Parking"), SimCamera::eDualLensPanorama);
    parking.firmware = VersionNumber(4, 0, 5, 70);
    parking.address = QStringLiteral("192.168.0.23");
    parking.port = 443;
    parking.ssl = true;
    parking.factoryAddress = QStringLiteral("10.17.3.23");
    parking.setCapability(SimCamera::eCapPanoramaShown, true);
    // The newer image chip: the panorama has analytics, whose editors wait
    // for its report of a new display.
    parking.setCapability(SimCamera::eCapChipType1, true);
    cameras.append(parking);

    SimCamera side(QStringLiteral("door-side"), QStringLiteral("Side Door"), SimCamera::eDoorStation);
    side.firmware = VersionNumber(4, 1, 2, 30);
    side.address = QStringLiteral("192.168.0.24");
    side.factoryAddress = QStringLiteral("10.17.3.24");
    side.owner = QStringLiteral("ipphone_autoconfig");
    cameras.append(side);

    SimCamera entrance(QStringLiteral("door-entrance"), QStringLiteral("Main Entrance"),
                       SimCamera::eConciergeDoorStation);
    entrance.firmware = VersionNumber(4, 1, 4, 20);
    entrance.address = QStringLiteral("192.168.0.25");
    entrance.factoryAddress = QStringLiteral("10.17.3.25");
    entrance.setCapability(SimCamera::eCapKeypad, true);
    entrance.setCapability(SimCamera::eCapVantry, true);
    entrance.setCapability(SimCamera::eCapChimlet, true);
    entrance.setCapability(SimCamera::eCapInfoModule, true);
    entrance.setCapability(SimCamera::eCapAutoConfigServer, true);
    entrance.setCapability(SimCamera::eCapChipType1, true);
    cameras.append(entrance);

    SimCamera warehouse(QStringLiteral("cam-warehouse"), QStringLiteral("Warehouse"), SimCamera::eSingleLens);
    warehouse.model = QStringLiteral("TQ-S15");
    warehouse.firmware = VersionNumber(3, 9, 8, 5);
    // The remote camera: the first address and port 8080 are the way in from outside, the second
    // pair is the camera on its own private network.
    warehouse.address = QStringLiteral("203.0.113.40");
    warehouse.port = 8080;
    warehouse.secondAddress = QStringLiteral("192.168.10.5");
    warehouse.secondPort = 80;
    warehouse.factoryAddress = QStringLiteral("10.17.3.26");
    warehouse.bandwidth = eBandwidthFastRemote;
    warehouse.setCapability(SimCamera::eCapGPSBox, true);
    warehouse.setCapability(SimCamera::eCapMiniIO, true);
    cameras.append(warehouse);

    // Fresh from the factory, every demonstration camera answers to the
    // factory login.
    const QString user = factoryUser();
    const QString password = factoryPassword();
    // The loop needs the reference: with a copy the cameras in the list would stay without a
    // login.
    for (SimCamera& camera : cameras) {
        camera.user = user;
        camera.password = password;
    }
    return cameras;
}

} // namespace sim
} // namespace tq
