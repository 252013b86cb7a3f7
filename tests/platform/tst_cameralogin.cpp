#include "support/TestEnvironment.h"

#include "cameramanagers/BackupManager.h"
#include "cameramanagers/ConfigurationManager.h"
#include "devicedriverkit/ConfigSession.h"
#include "devicedriverkit/HttpNodeDevice.h"
#include "devicedriverkit/SoundListSession.h"
#include "devicedriverkit/StoreLogin.h"
#include "devicelink/CameraLink.h"
#include "devicelink/CorrectionLink.h"
#include "devicelink/IntercomLink.h"
#include "deviceproperties/Properties.h"
#include "sessionwindow/SessionWindow.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimJournal.h"
#include "sim/SimNetwork.h"
#include "support/CameraLogins.h"
#include "support/SimFixture.h"

#include <QSignalSpy>

#include <boost/pointer_cast.hpp>

#include <functional>
#include <memory>

using tq::sim::SimCameraConfig;
using tq::sim::SimJournal;
using tq::sim::SimNetwork;
using namespace orvanetest::demo;

namespace {

const quint32 kSharpness = 0x2000000; // long, set 0
const char kChanged[] = "changed behind the program";

// What a camera holds that a request of the roads below changes.
QString cameraState()
{
    const tq::sim::SimCameraConfigPtr config = SimCameraConfig::of(kGarden);
    const tq::sim::SimCameraPtr camera = SimNetwork::instance()->camera(kGarden);
    tq::HasProperties properties;
    properties.propertyMap() = config->properties();
    QByteArray sound;
    return QStringLiteral("patches %1, sharpness %2, backups %3, reboots %4, requests [%5], sound %6, locked %7, "
                          "clock %8, login %9")
        .arg(config->receivedPatches().size())
        .arg(properties.property(tq::ELongProperty(kSharpness))->value())
        .arg(config->backupCount())
        .arg(config->rebootCount())
        .arg(config->requests().join(','))
        .arg(config->mediaFile("hello.al.gz", &sound))
        .arg(config->isPrivacyLocked())
        .arg(camera->clockOffset)
        .arg(camera->password);
}

// One road to a camera: what it needs first (taken while the store's
// login is still the camera's), and the request; take() tells whether
// the road reported success.
struct Road
{
    std::function<bool()> prepare = [] { return true; };
    std::function<bool()> take;
};

// Waits for the first report of the spy; its first argument, or the
// argument at `at`, is the outcome.
bool outcome(QSignalSpy& spy, int at = 0)
{
    return (spy.count() > 0 || spy.wait(5000)) && spy.first().at(at).toBool();
}

Road roadNamed(const QString& name, QObject* owner)
{
    Road road;
    if (name == "patch") {
        road.take = [owner] {
            auto* manager = new tq::ConfigurationManager(owner);
            QSignalSpy done(manager, &tq::ConfigurationManager::configurationsCommitted);
            return manager->commitConfigurationString(kGarden, "audio/MICRO=3\n", 1) && outcome(done)
                && manager->badNodes().isEmpty();
        };
    } else if (name == "property read") {
        road.take = [owner] {
            auto* session = new tq::ConfigSession(kGarden, owner);
            QSignalSpy read(session, SIGNAL(retrieved(bool, tq::EPropertySet, tq::ArcStatusInfo)));
            session->retrievePropertySets({ tq::ePsImage }, true);
            return QTest::qWaitFor([&read] { return read.count() == 2; }, 5000) && read.last().at(0).toBool()
                && session->property(tq::ELongProperty(kSharpness));
        };
    } else if (name == "property commit") {
        auto session = std::make_shared<std::unique_ptr<tq::ConfigSession>>();
        road.prepare = [session] {
            session->reset(new tq::ConfigSession(kGarden));
            QSignalSpy read(session->get(), SIGNAL(retrieved(bool, tq::EPropertySet, tq::ArcStatusInfo)));
            (*session)->retrievePropertySets({ tq::ePsImage }, true);
            return QTest::qWaitFor([&read] { return read.count() == 2; }, 5000) && read.last().at(0).toBool();
        };
        road.take = [session] {
            (*session)->property(tq::ELongProperty(kSharpness))->setValue(9);
            QSignalSpy written(session->get(), SIGNAL(committed(bool, tq::EPropertySet, tq::ArcStatusInfo)));
            (*session)->commitPropertySets({ tq::ePsImage }, true, true);
            return QTest::qWaitFor([&written] { return written.count() == 2; }, 5000) && written.last().at(0).toBool();
        };
    } else if (name == "backup") {
        road.take = [owner] {
            auto* manager = new tq::BackupManager(owner);
            QSignalSpy done(manager, &tq::BackupManager::backupDone);
            return manager->createBackup(tq::BackupManager::eBackupStart, { kGarden }, QString()) && outcome(done);
        };
    } else if (name == "restore") {
        road.prepare = [] {
            SimCameraConfig::of(kGarden)->captureBackup(tq::BackupManager::eBackupCapture, QStringLiteral("factory"));
            return true;
        };
        road.take = [owner] {
            auto* manager = new tq::BackupManager(owner);
            QSignalSpy done(manager, &tq::BackupManager::restoreDone);
            return manager->restoreCaptured({ kGarden }) && outcome(done);
        };
    } else if (name == "reboot") {
        road.take = [owner] {
            auto* manager = new tq::ConfigurationManager(owner);
            QSignalSpy started(manager, &tq::ConfigurationManager::rebootInitiated);
            return manager->rebootNode(kGarden, 64) && outcome(started, 1);
        };
    } else if (name == "privacy lock") {
        road.take = [owner] {
            auto* manager = new tq::ConfigurationManager(owner);
            QSignalSpy locked(manager, &tq::ConfigurationManager::privacyModeSet);
            return manager->setPrivacyMode({ kGarden }, true, "lock", "lock pw") && outcome(locked, 1);
        };
    } else if (name == "clock") {
        road.take = [owner] {
            tq::ConfigurationManager manager(owner);
            return manager.syncCurrentDateTime(kGarden, { kGarden }, QDateTime::currentDateTimeUtc().addSecs(600));
        };
    } else if (name == "custom request") {
        road.take = [] {
            const auto device = boost::dynamic_pointer_cast<tq::HttpNodeDevice>(tq::NodeDevice::nodeDevice(kGarden));
            QSignalSpy finished(device.get(), SIGNAL(requestFinished(tq::NodeID, tq::RequestID, tq::HttpResponse)));
            device->sendCustomRequest(tq::NodeUrl("/admin/rcontrol?action=generate_reference_image"));
            if (!finished.wait(5000))
                return false;
            return !finished.first().at(2).value<tq::HttpResponse>().isError();
        };
    } else if (name == "sound upload") {
        road.take = [owner] {
            auto* session = new tq::SoundListSession(kGarden, owner);
            QSignalSpy uploaded(session, SIGNAL(fileUploaded(tq::RequestID, tq::NodeID, tq::HttpResponse)));
            session->uploadMediaFile("hello.al.gz", QByteArray(64, 'a'));
            return uploaded.wait(5000) && !uploaded.first().at(2).value<tq::HttpResponse>().isError();
        };
    }
    return road;
}

} // namespace

// A simulated camera refuses every request that does not carry its login,
// as a real one does: whatever road the program sends a request by, a
// camera whose password was changed behind the program's back changes
// nothing and the road reports the failure; once the device store holds
// the camera's new login, the same road reaches it.
class TestCameraLogin : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void everyRoadNeedsTheLogin_data();
    void everyRoadNeedsTheLogin();
    void customRequestRefusedWithoutTheLogin();
    void videoElementRequestsNeedTheLogin();
    void notificationTargetFollowsTheStoredLogin();
    void requestSentBeforeALoginChangeIsTaken();
};

void TestCameraLogin::init()
{
    orvanetest::resetSimulation();
}

void TestCameraLogin::everyRoadNeedsTheLogin_data()
{
    QTest::addColumn<QString>("road");
    for (const char* road : { "patch", "property read", "property commit", "backup", "restore", "reboot",
                              "privacy lock", "clock", "custom request", "sound upload" })
        QTest::newRow(road) << QString::fromLatin1(road);
}

void TestCameraLogin::everyRoadNeedsTheLogin()
{
    QFETCH(QString, road);
    QObject owner;
    const Road request = roadNamed(road, &owner);
    QVERIFY(request.take);
    QVERIFY(request.prepare());
    orvanetest::settle();

    // The camera's password changes behind the program's back: the store
    // still holds none, so the program carries the factory login.
    SimNetwork::instance()->camera(kGarden)->password = kChanged;
    const QString before = cameraState();
    SimJournal::instance().clear();
    QVERIFY(!request.take());
    orvanetest::settle();
    QCOMPARE(cameraState(), before);
    if (road != "clock")
        QCOMPARE(SimJournal::instance().entries("loginRefused", kGarden).size(), 1);

    // With the camera's login in the store, the same road reaches it.
    orvanetest::storeLogin(kGarden, SimNetwork::factoryUser(), kChanged);
    SimJournal::instance().clear();
    QVERIFY(request.take());
    orvanetest::settle();
    if (road != "property read")
        QVERIFY(cameraState() != before);
    QCOMPARE(SimJournal::instance().entries("loginRefused", kGarden).size(), 0);
}

// A custom request refused for its login answers 401 and the camera never
// carries it out.
void TestCameraLogin::customRequestRefusedWithoutTheLogin()
{
    orvanetest::storeLogin(kGarden, "keeper", "not the camera's");
    const auto device = boost::dynamic_pointer_cast<tq::HttpNodeDevice>(tq::NodeDevice::nodeDevice(kGarden));
    QVERIFY(device);
    QSignalSpy finished(device.get(), SIGNAL(requestFinished(tq::NodeID, tq::RequestID, tq::HttpResponse)));
    device->sendCustomRequest(tq::NodeUrl("/admin/rcontrol?action=generate_reference_image"));
    QVERIFY(finished.wait(5000));
    const tq::HttpResponse response = finished.first().at(2).value<tq::HttpResponse>();
    QVERIFY(response.isError());
    QCOMPARE(response.statusCode(), 401);
    QCOMPARE(SimCameraConfig::of(kGarden)->requests(), QStringList());
}

// What the video element sends straight to a camera (a door station's
// light, a lens's trapezoid correction) needs the login too: refused, the
// camera changes nothing and reports no state, only, after its answer
// delay, the refusal.
void TestCameraLogin::videoElementRequestsNeedTheLogin()
{
    const auto trapezoid = [] {
        const auto* value = dynamic_cast<const tq::LongProperty*>(
            tq::CameraLink::to(kLobby)->properties().property(tq::PropertyID(tq::CorrectionLink::kTrapezoidId), 0));
        return value ? value->value() : -100L;
    };
    const long before = trapezoid();
    QVERIFY(before != -100L);
    int reports = 0;
    for (const char* camera : { kSideDoor, kLobby })
        SimNetwork::instance()->camera(camera)->password = kChanged;
    int refusals = 0;
    tq::IntercomLink::switchLight(
        kSideDoor, true, tq::StoreLogin::of(kSideDoor), [&reports](bool) { ++reports; },
        [&refusals] { ++refusals; });
    QCOMPARE(refusals, 0);
    QVERIFY(!tq::CorrectionLink::step(kLobby, tq::CorrectionLink::kTrapezoidId, 0, 1, tq::StoreLogin::of(kLobby)));
    QTRY_COMPARE(refusals, 1);
    orvanetest::settle();
    QCOMPARE(reports, 0);
    QVERIFY(!tq::CameraLink::to(kSideDoor)->lightOn());
    QCOMPARE(trapezoid(), before);
    QCOMPARE(SimJournal::instance().entries("loginRefused").size(), 2);

    for (const char* camera : { kSideDoor, kLobby })
        orvanetest::storeLogin(camera, SimNetwork::factoryUser(), kChanged);
    tq::IntercomLink::switchLight(
        kSideDoor, true, tq::StoreLogin::of(kSideDoor), [&reports](bool) { ++reports; },
        [&refusals] { ++refusals; });
    QVERIFY(tq::CorrectionLink::step(kLobby, tq::CorrectionLink::kTrapezoidId, 0, 1, tq::StoreLogin::of(kLobby)));
    QTRY_COMPARE(reports, 1);
    QCOMPARE(refusals, 1);
    QVERIFY(tq::CameraLink::to(kSideDoor)->lightOn());
    QCOMPARE(trapezoid(), before + 1);
}

// The camera is told where to send its alarms only with its login; once
// the store holds the login, it is told.
void TestCameraLogin::notificationTargetFollowsTheStoredLogin()
{
    SimNetwork::instance()->camera(kGarden)->password = kChanged;
    tq::SessionWindow window;
    QVERIFY(window.openHTTPServer(0));
    window.observeNodes({ kGarden }, true);
    orvanetest::settle();
    QVERIFY(!tq::CameraLink::to(kGarden)->hasNotificationTarget());

    orvanetest::storeLogin(kGarden, SimNetwork::factoryUser(), kChanged);
    QTRY_VERIFY(tq::CameraLink::to(kGarden)->hasNotificationTarget());
    QCOMPARE(tq::CameraLink::to(kGarden)->notificationPort(), quint16(window.httpServerPort()));
}

// The camera looks at a request's login as it arrives: a request sent
// after a patch that changes the login, but before the camera has taken
// that patch, still carries the login the camera held then and is taken.
void TestCameraLogin::requestSentBeforeALoginChangeIsTaken()
{
    tq::ConfigurationManager manager;
    QSignalSpy patched(&manager, &tq::ConfigurationManager::configurationsCommitted);
    QVERIFY(manager.commitConfigurationString(
        kGarden, tq::ConfigurationManager::getAccessConfiguration("keeper", "new pw 1", "admins", "", true), 1));
    tq::BackupManager backups;
    QSignalSpy backedUp(&backups, &tq::BackupManager::backupDone);
    QVERIFY(backups.createBackup(tq::BackupManager::eBackupStart, { kGarden }, QString()));
    QVERIFY(outcome(patched));
    QVERIFY(outcome(backedUp));
    QVERIFY(SimNetwork::instance()->camera(kGarden)->checkLogin("keeper", "new pw 1"));

    // Sent now with the store's old login, it is refused.
    QSignalSpy again(&backups, &tq::BackupManager::backupDone);
    QVERIFY(backups.createBackup(tq::BackupManager::eBackupStart, { kGarden }, QString()));
    QVERIFY(!outcome(again));
}

ORVANE_TEST_MAIN(TestCameraLogin)
#include "tst_cameralogin.moc"
