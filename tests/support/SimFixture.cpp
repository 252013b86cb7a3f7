/*
 * Puts the simulated cameras into a known state for a test and gives tests short ways to change
 * and read them. The simulation, its journal and recorder, the device store and the camera
 * configurations are shared by the whole process, so resetSimulation() comes first and the
 * functions that add cameras or data come after it. Set-up steps that cannot go on end the program
 * with qFatal(), while the configuration helpers report failure through their return value.
 * settle() then lets the queued work run.
 */
#include "support/SimFixture.h"

#include "basis/SecretStore.h"
#include "devicedriverkit/NodeDevice.h"
#include "deviceproperties/Properties.h"
#include "devicestore/NodeDB.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimCameraState.h"
#include "sim/SimDispatcher.h"
#include "sim/SimDoorStation.h"
#include "sim/SimJournal.h"
#include "sim/SimNetwork.h"
#include "sim/SimRecorder.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QSet>
#include <QSize>

namespace orvanetest {

namespace {

// The network and everything the cameras hold as a new start of the program
// finds them before it reads what they kept.
void reloadDemoNetwork()
{
    tq::sim::SimDispatcher::instance()->reset();
    tq::sim::SimNetwork* const network = tq::sim::SimNetwork::instance();
    network->loadDemo();
    tq::sim::SimCameraConfig::resetAll();
    tq::sim::SimRecorder::instance()->resetAll();
    tq::sim::SimJournal::instance().clear();
    tq::NodeDevice::resetAll();
}

} // namespace

// Unlike resetSimulation(), this neither discards the kept camera state nor clears the device
// store, and it does not set the answer delays to 0. finish() runs while the cameras still hold
// their state, before the reload resets it.
void restartSimulation()
{
    tq::sim::SimCameraState::finish();
    tq::NodeDB::getDB()->stopScanners(QSet<QString>());
    reloadDemoNetwork();
}

// Seals a value, writes it into an ini file of the test environment and hands that file's path to
// judgeKeyBy(). The list stays in force until it is replaced; resetSimulation() sets it back to an
// empty one.
void judgeKeyByASealedSetting()
{
    QString sealed;
    if (!tq::SecretStore::protect(QStringLiteral("kept"), &sealed))
        qFatal("no value can be sealed with the user's key");
    const QString settings = TestEnvironment::current()->writeFile(
        QStringLiteral("sealed-settings.ini"), "[General]\nPassword=" + sealed.toLatin1() + '\n');
    tq::sim::SimCameraState::judgeKeyBy({ settings });
}

void resetSimulation()
{
    // What an earlier test made the cameras keep is not this test's.
    tq::sim::SimCameraState::discard();
    tq::sim::SimCameraState::judgeKeyBy(QStringList());
    tq::sim::SimDispatcher::instance()->reset();
    tq::sim::SimNetwork* const network = tq::sim::SimNetwork::instance();
    network->loadDemo();
    tq::sim::SimCameraState::discard();
    // Answers on the next event-loop turn, so that settle() lets them through;
    // so does the automatic door-station configuration.
    for (const tq::NodeID& camera : network->cameraIds()) {
        network->camera(camera)->answerDelay = 0;
        network->camera(camera)->moduleSearch = 0;
    }
    tq::sim::SimCameraConfig::resetAll();
    tq::sim::SimRecorder::instance()->resetAll();
    tq::sim::SimJournal::instance().clear();
    tq::NodeDevice::resetAll();
    // The scanners are stopped before the store is emptied.
    tq::NodeDB::getDB()->stopScanners(QSet<QString>());
    tq::NodeDB::getDB()->clear();
}

// Differs from the first demonstration camera in id, name and frame size alone; everything else,
// the address included, is the same.
void addSmallCamera(const char* id)
{
    tq::sim::SimNetwork* network = tq::sim::SimNetwork::instance();
    tq::sim::SimCamera small = network->demoCameras().first();
    small.id = QString::fromLatin1(id);
    small.name = QStringLiteral("Small Yard");
    small.frameSize = QSize(640, 480);
    QString error;
    if (!network->addCamera(small, &error))
        qFatal("cannot add the camera %s: %s", id, qPrintable(error));
}

void addCameraLike(const char* id, const char* demoId)
{
    tq::sim::SimNetwork* network = tq::sim::SimNetwork::instance();
    const tq::sim::SimCameraPtr demo = network->camera(QString::fromLatin1(demoId));
    if (!demo)
        qFatal("no demonstration camera %s", demoId);
    tq::sim::SimCamera copy = *demo;
    copy.id = QString::fromLatin1(id);
    copy.name = QString::fromLatin1(id);
    // The count makes the address differ between successive copies: with 5 cameras in the network
    // the last part is 105, and after this one is added the next copy gets 106.
    copy.address = QStringLiteral("192.168.0.%1").arg(100 + network->count());
    // Cleared so that the copy does not share the second address of its model.
    copy.secondAddress.clear();
    QString error;
    if (!network->addCamera(copy, &error))
        qFatal("cannot add the camera %s: %s", id, qPrintable(error));
}

// Takes the three parts from the entrance station as it is now, so changes a test made there are
// copied too, and later ones are not.
void copyConciergeData(const char* id)
{
    const QJsonObject data = tq::sim::SimDoorStation::of(QString::fromLatin1(demo::kEntrance))->conciergeData();
    for (const char* part : { "addressees", "users", "profiles" })
        tq::sim::SimDoorStation::of(QString::fromLatin1(id))
            ->setConciergePart(QLatin1String(part), data.value(QLatin1String(part)));
}

// Call it after resetSimulation(), which empties the store, and after adding cameras, as it goes
// through those in the network at that moment.
void addCamerasToDeviceStore()
{
    tq::NodeDB* const db = tq::NodeDB::getDB();
    for (const tq::sim::SimCamera& camera : tq::sim::SimNetwork::instance()->cameras())
        db->addDevice(camera.address, camera.port, camera.ssl, camera.name, QString(), QString());
}

// Lists the cameras of the simulated network, whether or not the device store holds them.
tq::NodeViewPtr simulatedCamerasView()
{
    const tq::NodeViewPtr view(new tq::NodeView(QStringLiteral("Nodes")));
    view->setNodeIdList(tq::sim::SimNetwork::instance()->cameraIds());
    return view;
}

namespace {

const tq::PropertyID kTimeTables(0x11004000);

} // namespace

bool commitTimeTables(const char* camera, int tables, int ranges, int nameLength)
{
    tq::TimeTables value;
    for (int t = 0; t < tables; ++t) {
        tq::TimeTable table(QStringLiteral("table %1").arg(t));
        for (int r = 0; r < ranges; ++r) {
            // The values follow from the indexes, so a test can work out what to expect. Table 1,
            // range 25 starts at 01:25:26, lasts 60 seconds, falls on a Friday (Monday + 4), has
            // false as its flag and a name made of the letter z.
            const QTime start(r % 24, r % 60, (t + r) % 60);
            table.addEntry(tq::TimeTableRange(QString(nameLength, QLatin1Char('a' + r % 26)), r % 2 == 0,
                                              { Qt::DayOfWeek(Qt::Monday + r % 7) }, qMakePair(start, start.addSecs(60))));
        }
        value.append(table);
    }
    const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(QString::fromLatin1(camera));
    if (!config || !config->properties().container(kTimeTables))
        return false;
    tq::PropertyMap sent = config->properties();
    // Contexts 0 and 1 both get the same tables. The change is then handed over as a property set,
    // and the result of takePropertySet() is what the caller sees.
    for (int context : { 0, 1 })
        sent.container(kTimeTables)->set(std::make_unique<tq::TimeTableProperty>(kTimeTables, value), context);
    return config->takePropertySet(kTimeTables.propertySet(), sent, false);
}

// An empty result has several meanings: no such camera, no time tables on it, none in this
// context, or tables that are really empty.
tq::TimeTables timeTablesOf(const char* camera, int context)
{
    const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(QString::fromLatin1(camera));
    const tq::PropertyContainer* plans = config ? config->properties().container(kTimeTables) : nullptr;
    const auto* property = plans ? dynamic_cast<const tq::TimeTableProperty*>(plans->property(context)) : nullptr;
    return property ? property->value() : tq::TimeTables();
}

// Sets the value directly on the property, without takePropertySet(). A value the camera does not
// offer gives false and leaves the selection as it was.
bool selectOption(const QString& camera, quint32 id, const QString& value, int lens)
{
    const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(camera);
    auto* option =
        config ? dynamic_cast<tq::StringOptionsProperty*>(config->properties().property(id, lens)) : nullptr;
    if (!option || !option->value().options().contains(value))
        return false;
    option->value().setSelectedValue(value);
    return true;
}

void settle()
{
    // Several passes, because work handled in one may queue more for the next. processEvents()
    // does not wait for timers that are not yet due, so this relies on the zero delays from
    // resetSimulation().
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

} // namespace orvanetest
