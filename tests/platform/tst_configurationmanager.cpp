/*
 * Drives ConfigurationManager and BackupManager against simulated cameras and checks both what
 * they signal and what the cameras hold afterwards. A test sets up the faults it wants on the
 * simulation, starts a run, lets the event loop turn until the closing signal arrives, and then
 * compares the recorded signals, the manager's node lists and the camera state. Recorder keeps the
 * signals as text, so one list comparison covers their order, their flags and the absence of extra
 * ones. The simulation is shared by the tests, so faults have to be set after init() has reset it
 * and before the run starts.
 */
#include "support/CameraLogins.h"
#include "support/TestEnvironment.h"

#include "cameramanagers/BackupManager.h"
#include "cameramanagers/ConfigurationManager.h"
#include "sessionwindow/NodeHelper.h"
#include "basis/Connect.h"
#include "TOptions.h"
#include "deviceproperties/ConciergeRecords.h"
#include "deviceproperties/Properties.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimDoorStation.h"
#include "sim/SimJournal.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/SimFixture.h"

#include <QSignalSpy>

#include <boost/make_shared.hpp>

using tq::ConfigurationManager;
using tq::sim::SimCameraConfig;
using tq::sim::SimJournal;
using namespace orvanetest::demo;
using orvanetest::resetSimulation;
using orvanetest::settle;

namespace {

// Writes down every signal of a manager, in order: "name:camera:flag:flag".
class Recorder : public QObject
{
    Q_OBJECT
public:
    // The signals that close a run carry no camera, so their lines are shorter: "nodesRebooted:1"
    // against "nodeRebooted:cam-lobby:1".
    QStringList events;
    std::function<void(bool, bool)> onBulk; // runs inside configurationsCommitted

    explicit Recorder(QObject* manager)
    {
        // The string-based connect is resolved at run time, so a signature that no longer fits
        // shows up here and not in the compiler; the failure message then prints the signal.
        // userCancelled is not among the pairs, so a test that cares about it needs its own spy.
        const char* const signals_[][2] = {
            { SIGNAL(configurationCommitted(tq::NodeID, bool, bool)), SLOT(configurationCommitted(tq::NodeID, bool, bool)) },
            { SIGNAL(configurationsCommitted(bool, bool)), SLOT(configurationsCommitted(bool, bool)) },
            { SIGNAL(rebootInitiated(tq::NodeID, bool)), SLOT(rebootInitiated(tq::NodeID, bool)) },
            { SIGNAL(rebootsInitiated(bool)), SLOT(rebootsInitiated(bool)) },
            { SIGNAL(nodeRebooted(tq::NodeID, bool)), SLOT(nodeRebooted(tq::NodeID, bool)) },
            { SIGNAL(nodesRebooted(bool)), SLOT(nodesRebooted(bool)) },
            { SIGNAL(privacyModeSet(tq::NodeID, bool)), SLOT(privacyModeSet(tq::NodeID, bool)) },
            { SIGNAL(privacyModesSet(bool)), SLOT(privacyModesSet(bool)) },
            { SIGNAL(privacyModeUnset(tq::NodeID, bool)), SLOT(privacyModeUnset(tq::NodeID, bool)) },
            { SIGNAL(privacyModesUnset(bool)), SLOT(privacyModesUnset(bool)) },
            { SIGNAL(autoConfigurationDone(tq::NodeID, bool)), SLOT(autoConfigurationDone(tq::NodeID, bool)) },
        };
        for (const auto& pair : signals_)
            QVERIFY2(tq::connect(manager, pair[0], this, pair[1]), pair[0]);
    }

    static QString flag(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }
    void add(const QString& name, const QString& camera, bool a) { events.append(name + ':' + camera + ':' + flag(a)); }

    // Matching by prefix lets a bare name count over all cameras. The single and the closing
    // signals do not mix: "rebootInitiated" is no prefix of "rebootsInitiated", because the "s"
    // comes in the middle.
    int count(const QString& prefix) const
    {
        int n = 0;
        for (const QString& event : events)
            n += event.startsWith(prefix) ? 1 : 0;
        return n;
    }

public slots:
    // The first flag tells whether the camera took the patch, the second whether it needs a
    // reboot: "1:1" is taken with a reboot pending, "0:0" is failed.
    void configurationCommitted(const tq::NodeID& camera, bool ok, bool reboot)
    {
        events.append("configurationCommitted:" + camera + ':' + flag(ok) + ':' + flag(reboot));
    }
    void configurationsCommitted(bool ok, bool reboot)
    {
        events.append("configurationsCommitted:" + flag(ok) + ':' + flag(reboot));
        // The line is appended first, so whatever the callback sets off is recorded after it.
        if (onBulk)
            onBulk(ok, reboot);
    }
    void rebootInitiated(const tq::NodeID& camera, bool ok) { add("rebootInitiated", camera, ok); }
    void rebootsInitiated(bool ok) { events.append("rebootsInitiated:" + flag(ok)); }
    void nodeRebooted(const tq::NodeID& camera, bool ok) { add("nodeRebooted", camera, ok); }
    void nodesRebooted(bool ok) { events.append("nodesRebooted:" + flag(ok)); }
    void privacyModeSet(const tq::NodeID& camera, bool ok) { add("privacyModeSet", camera, ok); }
    void privacyModesSet(bool ok) { events.append("privacyModesSet:" + flag(ok)); }
    void privacyModeUnset(const tq::NodeID& camera, bool ok) { add("privacyModeUnset", camera, ok); }
    void privacyModesUnset(bool ok) { events.append("privacyModesUnset:" + flag(ok)); }
    void autoConfigurationDone(const tq::NodeID& camera, bool ok) { add("autoConfigurationDone", camera, ok); }
};

} // namespace

// Qt Test runs the private slots as tests in the order they are declared here, apart from init(),
// which it calls before each test and each data row. A slot ending in _data supplies the rows for
// the test of the same name.
class TestConfigurationManager : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void patchReachesTheCameraAndIsNeverLogged();
    void onePatchFailsOneNeedsAReboot();
    void rebootProtocol_data();
    void rebootProtocol();
    void rebootFailures();
    void refusedCommits_data();
    void refusedCommits();
    void malformedPatchChangesNothing();
    void accessExceptionAndLogin();

    void privacyLockAndUnlock();
    void automaticConfiguration();
    void textBuilders_data();
    void textBuilders();

    void backupAndRestore();
    void queryBackupAsksTheUser();
};

void TestConfigurationManager::init()
{
    // Tests change logins, owners, locks and reboot counts on the shared cameras. In
    // rebootProtocol, for example, a row that expects no reboot follows one that caused a reboot
    // on the same camera.
    resetSimulation();
}

void TestConfigurationManager::patchReachesTheCameraAndIsNeverLogged()
{
    // Created before the manager, so that lines logged from its construction onwards are captured
    // too.
    orvanetest::LogCapture log(1);
    ConfigurationManager manager;
    Recorder recorder(&manager);
    const QString patch = ConfigurationManager::getAccessConfiguration("keeper", "s3cr3t-pw", "admins", "", true)
        + "ethernet/DNS=10.0.0.53\n" + "audio/MICRO=3\n";
    // The camera that took the login is reached with it from then on, as
    // the program's stores follow.
    QObject::connect(&manager, &ConfigurationManager::configurationCommitted, [](const tq::NodeID& id, bool ok) {
        // A failed patch leaves the camera with its old login, so the store may only change on
        // success.
        if (ok)
            orvanetest::storeLogin(id, "keeper", "s3cr3t-pw");
    });
    QVERIFY(manager.commitConfigurationString(kGarden, patch, 1));
    QVERIFY(manager.isCommitting());
    QVERIFY(!manager.commitConfigurationString(kLobby, "audio/MICRO=1\n", 1)); // one run at a time
    // Starting a run emits nothing from within the call; signals come once the event loop turns.
    // The refused second commit is told by its return value alone.
    QVERIFY(recorder.events.isEmpty());
    QTRY_VERIFY(!manager.isCommitting());
    // A DNS change takes effect after a reboot, which follows by itself.
    QCOMPARE(recorder.events.mid(0, 2),
             (QStringList{ "configurationCommitted:cam-garden:1:1", "configurationsCommitted:1:1" }));
    // The reboot adds its lines in its own time, and some may be there already, which is why the
    // comparison above takes only the first two.
    QTRY_COMPARE(recorder.events.last(), QString("nodesRebooted:1"));

    const tq::sim::SimCameraConfigPtr camera = SimCameraConfig::of(kGarden);
    // The text must arrive exactly as it was built, access lines included; keeping the password
    // out of the log must not alter what is sent.
    QCOMPARE(camera->receivedPatches(), QStringList{ patch });
    QCOMPARE(camera->configurationValue("ethernet/DNS"), QString("10.0.0.53"));
    // QString() compares equal to an empty string as well, so this passes for a setting that is
    // absent or blank. The login check that follows is what proves the new password took effect.
    QCOMPARE(camera->configurationValue("access/PASSWORD"), QString()); // the camera keeps no copy
    QVERIFY(camera->camera()->checkLogin("keeper", "s3cr3t-pw"));
    // The camera's property map is put into a HasProperties only to get typed lookups. The patch
    // was plain text, yet MICRO=3 has to read back as the selected number 3 and the DNS address as
    // a string property.
    tq::HasProperties properties;
    properties.propertyMap() = camera->properties();
    QCOMPARE(properties.property(tq::ELongOptionsProperty(0x600C001))->value().getSelectedValue(), 3);
    QCOMPARE(properties.property(tq::EStringProperty(0x3020001))->value(), QString("10.0.0.53"));
    // The journal entry holds the flags handed to the commit, here 1, and none of the patch text.
    QCOMPARE(SimJournal::instance().details("patch", kGarden), QStringList{ "flags=1" });

    // The second check is wider than the first: it also catches a logged user or group setting
    // that does not contain the password.
    for (const QString& line : log.lines()) {
        QVERIFY2(!line.contains("s3cr3t-pw"), qPrintable(line));
        QVERIFY2(!line.contains("access/"), qPrintable(line));
    }
}

void TestConfigurationManager::onePatchFailsOneNeedsAReboot()
{
    SimCameraConfig::of(kGarden)->patchFails = true;
    SimCameraConfig::of(kLobby)->patchNeedsReboot = true;
    ConfigurationManager manager;
    Recorder recorder(&manager);
    // Patches belong to cameras by position: the first text goes to kGarden, the second to kLobby.
    QVERIFY(manager.commitConfigurationStrings({ kGarden, kLobby }, { "audio/MICRO=2\n", "audio/MICRO=2\n" }, 17));
    QTRY_VERIFY(recorder.count("configurationsCommitted") == 1);
    // Gives an unwanted reboot time to show up; without the wait, the comparisons below could pass
    // before its signals arrive.
    settle();
    // The closing flags sum up the cameras: ok needs every camera to succeed, reboot needs just
    // one that asks for it. Here ok is 0 and 1, giving 0, and reboot is 0 or 1, giving 1.
    QCOMPARE(recorder.events, (QStringList{ "configurationCommitted:cam-garden:0:0",
                                            "configurationCommitted:cam-lobby:1:1",
                                            "configurationsCommitted:0:1" }));
    QCOMPARE(manager.badNodes(), tq::NodeIDList{ kGarden });
    QCOMPARE(manager.rebootNodes(), tq::NodeIDList{ kLobby });
    // After a failure nothing is rebooted unless asked.
    QCOMPARE(SimCameraConfig::of(kLobby)->rebootCount(), 0);
    // The failed camera has no value for the setting, so a failure on one camera neither writes
    // there nor holds back the other.
    QCOMPARE(SimCameraConfig::of(kGarden)->configurationValue("audio/MICRO"), QString());
    QCOMPARE(SimCameraConfig::of(kLobby)->configurationValue("audio/MICRO"), QString("2"));
}

// The rows are the ways a receiver of configurationsCommitted can respond to a pending reboot,
// each with the number of reboots kLobby must then see.
void TestConfigurationManager::rebootProtocol_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("reboots");
    QTest::newRow("receiver agrees") << "ok" << 1;
    QTest::newRow("receiver clears the list") << "clear" << 0;
    QTest::newRow("receiver reboots itself") << "explicit" << 1;
}

void TestConfigurationManager::rebootProtocol()
{
    QFETCH(QString, answer);
    QFETCH(int, reboots);
    SimCameraConfig::of(kLobby)->patchNeedsReboot = true;
    ConfigurationManager manager;
    Recorder recorder(&manager);
    // The callback runs while the manager is still emitting. The reboot list is already filled at
    // that point, and what the receiver does to it decides what follows: left alone, the manager
    // reboots the cameras itself; cleared, it reboots none. A reboot started from here must be
    // accepted, although the commit's signal has not returned yet, and must not be followed by a
    // second one.
    recorder.onBulk = [&](bool ok, bool reboot) {
        QVERIFY(ok && reboot);
        QCOMPARE(manager.rebootNodes(), tq::NodeIDList{ kLobby });
        if (answer == "clear")
            manager.clearRebootNodes();
        else if (answer == "explicit")
            QVERIFY(manager.rebootNodes({ kLobby }, 8));
    };
    QVERIFY(manager.commitConfigurationStrings({ kGarden, kLobby }, { "audio/MICRO=2\n", "audio/MICRO=2\n" }, 267));
    QTRY_COMPARE(recorder.count("configurationsCommitted"), 1);
    if (reboots) {
        QTRY_COMPARE(recorder.count("nodesRebooted"), 1);
        // The first three lines are the two configurationCommitted and the closing
        // configurationsCommitted, so the reboot part starts at index 3.
        QCOMPARE(recorder.events.mid(3), (QStringList{ "rebootInitiated:cam-lobby:1", "rebootsInitiated:1",
                                                       "nodeRebooted:cam-lobby:1", "nodesRebooted:1" }));
        // A finished reboot empties the list, so the same cameras are not still pending
        // afterwards.
        QVERIFY(manager.rebootNodes().isEmpty());
    }
    // The "clear" row has had nothing to wait for, and the "explicit" row could still see a second
    // reboot; both need this time before the counts mean anything.
    settle();
    QCOMPARE(recorder.count("rebootInitiated"), reboots);
    QCOMPARE(SimCameraConfig::of(kLobby)->rebootCount(), reboots);
    QCOMPARE(SimCameraConfig::of(kGarden)->rebootCount(), 0);
    // The reboots are counted in three places: the manager's signals, the camera's own counter and
    // the journal of what reached it.
    QCOMPARE(SimJournal::instance().details("reboot", kLobby).size(), reboots);
}

void TestConfigurationManager::rebootFailures()
{
    // Two kinds of failure: kLobby accepts the request but does not complete the reboot, while
    // kParking cannot be reached at all.
    SimCameraConfig::of(kLobby)->rebootFails = true;
    tq::sim::SimNetwork::instance()->loseCamera(kParking);
    ConfigurationManager manager;
    Recorder recorder(&manager);
    QVERIFY(manager.rebootNodes({ kGarden, kLobby, kParking }, 64));
    QVERIFY(!manager.rebootNodes({ kSideDoor }, 64)); // one run at a time
    QTRY_COMPARE(recorder.count("nodesRebooted"), 1);
    // A reboot has two phases. The request is reported for each camera and closed by
    // rebootsInitiated; then the result follows for those that accepted it. kParking failed in the
    // first phase and so has no nodeRebooted line. Each closing flag is 0 because its phase had a
    // failure.
    QCOMPARE(recorder.events, (QStringList{ "rebootInitiated:cam-garden:1", "rebootInitiated:cam-lobby:1",
                                            "rebootInitiated:cam-parking:0", "rebootsInitiated:0",
                                            "nodeRebooted:cam-garden:1", "nodeRebooted:cam-lobby:0",
                                            "nodesRebooted:0" }));
    // The list is in order of failure, not of request: kParking dropped out in the first phase,
    // kLobby in the second.
    QCOMPARE(manager.badNodes(), (tq::NodeIDList{ kParking, kLobby }));
}

void TestConfigurationManager::refusedCommits_data()
{
    QTest::addColumn<QStringList>("cameras");
    QTest::addColumn<QStringList>("patches");
    QTest::newRow("no camera") << QStringList() << QStringList();
    QTest::newRow("fewer patches than cameras") << QStringList{ kGarden, kLobby } << QStringList{ "a/b=1\n" };
}

void TestConfigurationManager::refusedCommits()
{
    QFETCH(QStringList, cameras);
    QFETCH(QStringList, patches);
    ConfigurationManager manager;
    Recorder recorder(&manager);
    // A refused commit is reported by the return value only: no signal follows, not even a closing
    // one, and no camera receives anything. A caller that waits for configurationsCommitted
    // therefore has to check the result first.
    QVERIFY(!manager.commitConfigurationStrings(cameras, patches, 17));
    settle();
    QVERIFY(recorder.events.isEmpty());
    QVERIFY(SimJournal::instance().entries("patch").isEmpty());
}

void TestConfigurationManager::malformedPatchChangesNothing()
{
    const tq::sim::SimCameraConfigPtr camera = SimCameraConfig::of(kGarden);
    const QMap<QString, QString> before = camera->configuration();
    ConfigurationManager manager;
    Recorder recorder(&manager);
    // The first line is a valid setting, the second is not. The commit still starts, the failure
    // comes through the signals, and MICRO must not have been set: a patch is applied as a whole
    // or not at all.
    QVERIFY(manager.commitConfigurationString(kGarden, "audio/MICRO=2\nthis is no setting\n", 17));
    QTRY_COMPARE(recorder.count("configurationsCommitted"), 1);
    QCOMPARE(recorder.events, (QStringList{ "configurationCommitted:cam-garden:0:0", "configurationsCommitted:0:0" }));
    QCOMPARE(camera->configuration(), before);
}

void TestConfigurationManager::accessExceptionAndLogin()
{
    ConfigurationManager manager;
    Recorder recorder(&manager);
    // Settings of an excepted section are left out of what is sent, while the rest of the patch
    // goes through. The exception has to be in place before the commit.
    manager.addException("access");
    const QString patch = ConfigurationManager::getPatchConfiguration(kSideDoor, "Orvane_1.0", "de")
        + ConfigurationManager::getAccessConfiguration("keeper", "other-pw", "admins", "admin", true);
    QVERIFY(manager.commitConfigurationString(kSideDoor, patch, 1));
    QTRY_COMPARE(recorder.count("configurationsCommitted"), 1);
    const tq::sim::SimCameraConfigPtr camera = SimCameraConfig::of(kSideDoor);
    QVERIFY(!camera->receivedPatches().constFirst().contains("access/"));
    // Without the access lines the camera never learns the new login, although the commit has
    // finished and the base patch below has arrived.
    QVERIFY(!camera->camera()->checkLogin("keeper", "other-pw"));
    QCOMPARE(camera->configurationValue("userdata/PATCH"), QString("Orvane_1.0"));
    // The base patch makes the camera the program's.
    QCOMPARE(tq::CoreManager::ownedNodes({ kSideDoor, kGarden }, "Orvane"), tq::NodeIDList{ kSideDoor });
}

void TestConfigurationManager::privacyLockAndUnlock()
{
    tq::NodeHelper helper;
    auto node = boost::make_shared<tq::IPDeviceNode>(kGarden);
    // Only kGarden gets a node in the database, so its state is checked there and through the
    // helper; the lock on kLobby is read from the simulated camera.
    QVERIFY(tq::NodeDB::getDB()->insertNode(node));
    ConfigurationManager manager;
    Recorder recorder(&manager);
    QVERIFY(!manager.setPrivacyMode({ kGarden }, true, "", "pw")); // no credentials, no lock

    QVERIFY(manager.setPrivacyMode({ kGarden, kLobby }, true, "lock-user", "lock-pw"));
    QVERIFY(recorder.events.isEmpty());
    QTRY_COMPARE(recorder.count("privacyModesSet"), 1);
    QCOMPARE(recorder.events, (QStringList{ "privacyModeSet:cam-garden:1", "privacyModeSet:cam-lobby:1",
                                            "privacyModesSet:1" }));
    QCOMPARE(helper.getNodeState(kGarden), int(tq::eNodeStatePrivacy));
    QCOMPARE(tq::NodeDB::getDB()->node(kGarden)->state(), int(tq::eNodeStatePrivacy));
    QVERIFY(SimCameraConfig::of(kLobby)->isPrivacyLocked());

    // A locked camera takes no patch.
    ConfigurationManager patcher;
    // A second manager with its own recorder keeps this failed commit out of the events compared
    // for the first.
    Recorder patched(&patcher);
    QVERIFY(patcher.commitConfigurationString(kGarden, "audio/MICRO=2\n", 17));
    // value(0) gives an empty string while the list is still empty, so polling can begin before
    // the first signal; first() would not allow that.
    QTRY_COMPARE(patched.events.value(0), QString("configurationCommitted:cam-garden:0:0"));

    // Wrong credentials: nothing unlocks.
    recorder.events.clear();
    // The run starts even with a wrong password; the refusal arrives per camera through the
    // signals, and the locked state stays.
    QVERIFY(manager.setPrivacyMode({ kGarden, kLobby }, false, "lock-user", "wrong"));
    QTRY_COMPARE(recorder.count("privacyModesUnset"), 1);
    QCOMPARE(recorder.events, (QStringList{ "privacyModeUnset:cam-garden:0", "privacyModeUnset:cam-lobby:0",
                                            "privacyModesUnset:0" }));
    QCOMPARE(manager.badNodes(), (tq::NodeIDList{ kGarden, kLobby }));
    QCOMPARE(helper.getNodeState(kGarden), int(tq::eNodeStatePrivacy));

    // The right ones unlock; the camera is reachable again.
    recorder.events.clear();
    // The events had to be cleared before this call: with the earlier privacyModesUnset still in
    // the list, the wait below would end at once on the old result.
    QVERIFY(manager.setPrivacyMode({ kGarden }, false, "lock-user", "lock-pw"));
    QTRY_COMPARE(recorder.count("privacyModesUnset"), 1);
    QCOMPARE(recorder.events, (QStringList{ "privacyModeUnset:cam-garden:1", "privacyModesUnset:1" }));
    QCOMPARE(helper.getNodeState(kGarden), int(tq::eNodeStateReachable));
    QCOMPARE(tq::NodeDB::getDB()->node(kGarden)->state(), int(tq::eNodeStateReachable));
    QVERIFY(SimCameraConfig::of(kLobby)->isPrivacyLocked());
    // The journal keeps attempts, not successes: the first "unlock" is the one with the wrong
    // password.
    QCOMPARE(SimJournal::instance().details("privacy", kGarden), (QStringList{ "lock", "unlock", "unlock" }));
}

void TestConfigurationManager::automaticConfiguration()
{
    ConfigurationManager manager;
    Recorder recorder(&manager);
    // An unknown camera is refused at once, without a signal: the comparison below finds only the
    // result for kEntrance.
    QVERIFY(!manager.startAutoConfiguration("no-such-camera", {}, 4, 0x40));
    QVERIFY(manager.startAutoConfiguration(kEntrance, {}, 4, 0x40));
    QVERIFY(!manager.startAutoConfiguration(kEntrance, {}, 4, 0x40));
    QTRY_COMPARE(recorder.events, QStringList{ "autoConfigurationDone:door-entrance:1" });
    // The result is read back from the station itself: the run must have left one ring device
    // there, with the address of the side door.
    const tq::ConciergeRecords learned =
        tq::ConciergeRecords::fromJson(tq::sim::SimDoorStation::of(kEntrance)->conciergeData(), nullptr);
    QCOMPARE(learned.ringDevices.size(), 1);
    QCOMPARE(learned.ringDevices.first().address, tq::sim::SimNetwork::instance()->camera(kSideDoor)->address);

    // A cancelled run reports userCancelled and nothing else.
    QSignalSpy cancelled(&manager, SIGNAL(userCancelled()));
    QVERIFY(manager.startAutoConfiguration(kEntrance, { kSideDoor }, 4, 0x40));
    manager.cancelAutoConfiguration();
    // Checked without waiting, so userCancelled has to be emitted from within the cancel call.
    QCOMPARE(cancelled.count(), 1);
    settle();
    // Still the one line of the first run: the cancelled one adds no autoConfigurationDone, even
    // after the wait.
    QCOMPARE(recorder.events.size(), 1);

    // A camera that is no door station cannot serve it.
    QVERIFY(manager.startAutoConfiguration(kGarden, {}, 4, 0x40));
    QTRY_COMPARE(recorder.events.size(), 2);
    QCOMPARE(recorder.events.last(), QString("autoConfigurationDone:cam-garden:0"));
}

// The builders are called while the rows are made, and Qt Test does that before init() runs for
// the first row. What they read from the simulation is therefore in the state the previous test
// left.
void TestConfigurationManager::textBuilders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("access") << ConfigurationManager::getAccessConfiguration("keeper", "pw12", "admins", "admin", true)
                            << "access/GROUP=admins\naccess/REPLACE=admin\naccess/USER=keeper\n"
                               "access/PASSWORD=pw12\naccess/EXCLUSIVE=1\n";
    // Empty user and password select the factory form. REPLACE comes out as admin although that
    // argument is empty, and no EXCLUSIVE line is written although the last argument is true.
    QTest::newRow("access back to the factory")
        << ConfigurationManager::getAccessConfiguration("", "", "admins", "", true)
        << "access/GROUP=admins\naccess/REPLACE=admin\naccess/FACTORY=1\n";
    // A patch holds one setting per line, so a break inside a value would start another setting,
    // here a DNS change. The builder returns no text at all instead of a shortened one.
    QTest::newRow("line break in a password")
        << ConfigurationManager::getAccessConfiguration("keeper", "pw\nethernet/DNS=6.6.6.6", "admins", "admin", true)
        << QString();
    // The camera serving as proxy is left out of its own list: three cameras go in, two addresses
    // come out. Each carries its port, 80 or 443.
    QTest::newRow("proxy") << ConfigurationManager::getProxyConfiguration({ kGarden, kLobby, kParking }, kLobby)
                           << "proxy/CAMERAS=192.168.0.21:80,192.168.0.23:443\nproxy/HTTP_PROXY=\n";
    QTest::newRow("base patch") << ConfigurationManager::getPatchConfiguration(kGarden, "Orvane_2.1", "fr")
                                << "userdata/OWNER=Orvane\nuserdata/PATCH=Orvane_2.1\nuserdata/LANGUAGE=fr\n";
    // The arguments true, 2, true, false become 1, 2, 1, 0 in that order. Both input lines are
    // written even though the call names no inputs.
    QTest::newRow("bell configuration")
        << ConfigurationManager::getBellConfiguration(kSideDoor, tq::SBellConfig(true, 2, true, false))
        << "doorbell/AUTOCONFIG=1\ndoorbell/BELLS=2\ndoorbell/DOOR_SENSOR=1\ndoorbell/LOCK_SENSOR=0\n"
           "doorbell/DOOR_INPUT=mo,18\ndoorbell/LOCK_INPUT=mo,17\n";
    // A lone carriage return counts as a line break too.
    QTest::newRow("line break in a bell input")
        << ConfigurationManager::getBellConfiguration(kSideDoor,
                                                      tq::SBellConfig(true, 2, true, false, "mo,18\rdoorbell/BELLS=4"))
        << QString();
    tq::SBellRule rule;
    rule.enabled = true;
    rule.chaining = tq::eChainingAfter;
    rule.delay = 20;
    rule.station = tq::SRemoteStation(-1, "Hall phone", "sipaudio", "192.168.1.60",
                                      "sip:frontdesk:pw@sip.example.com", QString());
    // The text begins by deleting the sections of bells 0 to 4, so rules from an earlier
    // configuration cannot survive next to the new ones. An empty map yields just this part, which
    // removes all rules.
    const QString clearing = "delete params\nbellrules/0\nbellrules/1\nbellrules/2\nbellrules/3\nbellrules/4\n"
                             "write params\n";
    // A colon separates the fields of a rule, so values are percent-encoded: the space becomes
    // %20, ":" becomes %3A and "@" becomes %40. The account loses its ":pw" on the way. The key 1
    // and the first list position give "bellrules/1/0".
    QTest::newRow("bell rules") // no password
        << ConfigurationManager::getBellConfiguration(kSideDoor, QMap<long, QList<tq::SBellRule>>{ { 1, { rule } } })
        << clearing + "bellrules/1/0/RULE=enabled=1:chaining=3:delay=20:id=-1:type=sipaudio:address=192.168.1.60:"
                      "name=Hall%20phone:account=sip%3Afrontdesk%40sip.example.com:flag=0:last=\n";
    QTest::newRow("no bell rules")
        << ConfigurationManager::getBellConfiguration(kSideDoor, QMap<long, QList<tq::SBellRule>>()) << clearing;
    // One bad rule voids the whole text, including the good rule of bell 0 and the clearing part,
    // which on its own would delete the camera's rules.
    tq::SBellRule broken = rule;
    broken.station.name = "Hall\nphone";
    QTest::newRow("line break in a bell rule")
        << ConfigurationManager::getBellConfiguration(kSideDoor,
                                                      QMap<long, QList<tq::SBellRule>>{ { 0, { rule } }, { 1, { broken } } })
        << QString();
}

void TestConfigurationManager::textBuilders()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void TestConfigurationManager::backupAndRestore()
{
    // With one of two cameras lost, the backup reports failure as a whole, yet the copy of kGarden
    // is kept and is good enough for the restore further down.
    tq::sim::SimNetwork::instance()->loseCamera(kParking);
    tq::BackupManager backups;
    QSignalSpy done(&backups, SIGNAL(backupDone(bool)));
    QVERIFY(backups.createBackup(tq::BackupManager::eBackupCapture, { kGarden, kParking }, "Capture"));
    QVERIFY(!backups.createBackup(tq::BackupManager::eBackupCapture, { kGarden }, "Capture"));
    QTRY_COMPARE(done.count(), 1);
    QVERIFY(!done.at(0).at(0).toBool());
    QCOMPARE(backups.goodNodes(), tq::NodeIDList{ kGarden });
    QCOMPARE(backups.badNodes(), tq::NodeIDList{ kParking });

    // The program reconfigures the camera, then restores it.
    ConfigurationManager manager;
    Recorder recorder(&manager);
    // The backup was taken before this patch, so the owner and the patch name exist only in the
    // newer state and must be gone after the restore.
    QVERIFY(manager.commitConfigurationString(kGarden, ConfigurationManager::getPatchConfiguration(kGarden, "x", ""), 1));
    QTRY_COMPARE(recorder.count("configurationsCommitted"), 1);
    QCOMPARE(tq::sim::SimNetwork::instance()->camera(kGarden)->owner, QString("Orvane"));

    QStringList order;
    connect(&backups, &tq::BackupManager::restoreStarted, [&] { order << "restoreStarted"; });
    connect(&backups, &tq::BackupManager::nodesGone, [&](const tq::NodeIDList& gone) {
        order << "nodesGone:" + gone.join(',');
    });
    connect(&backups, &tq::BackupManager::restoreDone, [&](bool ok) { order << "restoreDone:" + Recorder::flag(ok); });
    QVERIFY(backups.restoreCaptured({ kGarden }));
    QVERIFY(order.isEmpty());
    // nodesGone arrives between the start and the end of the restore, so a listener hears which
    // cameras are affected before restoreDone.
    QTRY_COMPARE(order, (QStringList{ "restoreStarted", "nodesGone:cam-garden", "restoreDone:1" }));
    QCOMPARE(tq::sim::SimNetwork::instance()->camera(kGarden)->owner, QString());
    QCOMPARE(SimCameraConfig::of(kGarden)->configurationValue("userdata/PATCH"), QString());
}

void TestConfigurationManager::queryBackupAsksTheUser()
{
    tq::BackupManager backups;
    QSignalSpy done(&backups, SIGNAL(backupDone(bool)));
    QVERIFY(!backups.queryBackup({ kGarden })); // no backup yet
    QVERIFY(backups.createBackup(tq::BackupManager::eBackupFirstRun, { kGarden }, QString()));
    QTRY_COMPARE(done.count(), 1);

    QSignalSpy restored(&backups, SIGNAL(restoreDone(bool)));
    orvanetest::ModalAnswerer answerer;
    // The answer is set up before the call, so that it is ready whenever the question opens.
    answerer.pressButton(QMessageBox::No);
    // kLobby has no backup, but one camera with a backup is enough for the question. The return
    // value only says that the user is asked: it is true here although the answer is No and
    // nothing is restored.
    QVERIFY(backups.queryBackup({ kGarden, kLobby }));
    QVERIFY(answerer.waitDone());
    settle();
    QCOMPARE(restored.count(), 0);

    answerer.pressButton(QMessageBox::Yes);
    QVERIFY(backups.queryBackup({ kGarden }));
    QVERIFY(answerer.waitDone());
    QTRY_COMPARE(restored.count(), 1);
    QVERIFY(restored.at(0).at(0).toBool());
    // No message box other than the two answered ones may have appeared.
    QVERIFY(answerer.unexpected().isEmpty());
}

// The .moc file has to be included after this because the Q_OBJECT classes, Recorder among them,
// are defined in a source file and not in a header.
ORVANE_TEST_MAIN(TestConfigurationManager)
#include "tst_configurationmanager.moc"
