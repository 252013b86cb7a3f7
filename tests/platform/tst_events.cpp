/*
 * Runs simulated cameras on a fake clock and checks what reaches the event store, the simulation's
 * journal and the video widgets. An event starts in a camera's script or with a direct raise()
 * call. The journal has it at once, while the store gets it later by way of the notifications a
 * Listener takes in, so the tests poll the store with QTRY_COMPARE. Clock, simulation, store and
 * dispatcher are set up in that order before each test. Script times follow the fake clock;
 * waiting for windows, notifications and login retries takes real time.
 */
#include "support/CameraLogins.h"
#include "support/TestEnvironment.h"

#include "nodewidgets/NodeWidget.h"
#include "sessionwindow/SessionWindow.h"
#include "deviceproperties/ConciergeRecords.h"
#include "devicedriverkit/LiveChannel.h"
#include "deviceproperties/Properties.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "eventstore/EventDB.h"
#include "eventstore/EventDispatcher.h"
#include "os/Clock.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimDoorStation.h"
#include "sim/SimEvents.h"
#include "sim/SimJournal.h"
#include "sim/SimNetwork.h"
#include "sim/SimNetworkFile.h"
#include "support/FakeClock.h"
#include "support/SimFixture.h"

#include <QDir>
#include <QJsonObject>
#include <QSignalSpy>

#include <boost/make_shared.hpp>

#include <memory>

using tq::EventDB;
using tq::NodeWidget;
using tq::sim::SimEvent;
using tq::sim::SimEvents;
using tq::sim::SimJournal;
using namespace orvanetest::demo;
using orvanetest::resetSimulation;
using orvanetest::selectOption;
using orvanetest::settle;

namespace {

// Numbers of the options that selectOption sets. kArming is for the camera as a whole, the next
// three for one sensor each; a sensor's event needs both switched on.
const quint32 kArming = 0x7002000;
const quint32 kVideoMotion = 0x7019000;
const quint32 kSignalInput = 0x701A000;
const quint32 kPIR = 0x701C000;
const quint32 kDisplayMode = 0x7000004;
// A change of kDisplayMode is reported under this other number.
const quint32 kDisplayModeState = 0x300F00C;

// A session window that observes cameras and listens for their
// notifications, as the live view does.
struct Listener
{
    // Has to exist before the first event is due and to live until the store has been checked,
    // since the window goes with it.
    explicit Listener(const QStringList& cameras)
    {
        window.observeNodes(cameras, true);
        // Left for the test to check: a QVERIFY here would only return from the constructor and
        // not end the test.
        listening = window.openHTTPServer(0);
    }
    tq::SessionWindow window;
    bool listening = false;
};

QByteArray simulationFile(const QString& yardEvents, const QString& porchEvents)
{
    // Both texts go in with a single arg call, so a percent sign in the first is not taken for a
    // place marker.
    return QStringLiteral("[yard]\nname = Yard\nkind = single\nfirmware = 4.1.4.20\naddress = 192.168.0.30\n"
                          "password = \"yard pw\"\ndelay = 0\nevents = %1\n"
                          "[porch]\nname = Porch\nkind = doorstation\nfirmware = 4.1.4.20\naddress = 192.168.0.31\n"
                          "password = \"porch pw\"\ndelay = 0\nevents = %2\n")
        .arg(yardEvents, porchEvents)
        .toUtf8();
}

} // namespace

// Events of the simulated cameras on their road to the event store and to
// the video elements: scripts, the test call, arming, mailboxes.
class TestEvents : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each data row too, so no event carries over from
    // one row to the next.
    void init();
    void cleanup();

    void scriptedEventReachesTheStore_data();
    void scriptedEventReachesTheStore();
    void cameraAddedLaterRunsItsScript();
    void repeatingEntryKeepsComing();
    void malformedScriptIsRefused_data();
    void malformedScriptIsRefused();
    void sensorRaisesOnlyWhileArmed_data();
    void sensorRaisesOnlyWhileArmed();
    void ringLeavesAMailboxMessage_data();
    void ringLeavesAMailboxMessage();
    void eventCountReachesTheElement();
    void committedDisplayModeIsReported();
    void refusedLoginIsReportedOnce();

private:
    // Asked for anew on each call, so that no pointer is kept beyond the release in cleanup().
    EventDB* store() const { return EventDB::instance(EventDB::eQuery, QString()); }
    // Moves the clock on a frame at a time until the widget has painted
    // `count` more frames (live frames come with the clock); false when
    // they did not come within 20 seconds.
    bool showFrames(const NodeWidget& widget, int count);

    // Owned here; tq::Clock is given the bare pointer.
    std::unique_ptr<tq::FakeClock> m_clock;
};

bool TestEvents::showFrames(const NodeWidget& widget, int count)
{
    // Fixed before the loop: with 5 frames painted and a count of 3, the goal stays at 8.
    const int wanted = widget.displayedFrames() + count;
    for (int i = 0; i < 500 && widget.displayedFrames() < wanted; ++i) {
        m_clock->advance(40);
        // Moving the clock is not enough, for the widget paints in the event loop, which runs
        // during this wait.
        QTest::qWait(40);
    }
    return widget.displayedFrames() >= wanted;
}

void TestEvents::init()
{
    // The clock first: the network's scripts and motion detection wait on it.
    m_clock = std::make_unique<tq::FakeClock>();
    tq::Clock::setInstance(m_clock.get());
    resetSimulation();
    // The store keeps its events in the folder: each test starts with none.
    QDir(orvanetest::TestEnvironment::current()->root() + "/EventCache").removeRecursively();
    QVERIFY(EventDB::instance(EventDB::eOpen, orvanetest::TestEnvironment::current()->root() + "/EventCache"));
    // Started last, when the store that receives the events is open.
    tq::EventDispatcher::instance()->start(nullptr, nullptr);
}

// Undoes init() from the end: the dispatcher stops while the store is still open, and the clock is
// detached before it is destroyed.
void TestEvents::cleanup()
{
    tq::EventDispatcher::releaseInstance();
    EventDB::instance(EventDB::eRelease, QString());
    tq::Clock::setInstance(nullptr);
    m_clock.reset();
}

void TestEvents::scriptedEventReachesTheStore_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QString>("events");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<int>("mailbox");
    QTest::newRow("manual alarm") << "yard" << "3 alarm" << 3 << 0 << "manual" << 0;
    // A ring without a number is bell 0. The mailbox is the bell plus one, so 1 here and 3 for
    // bell 2 below, where the kind in capitals is accepted as well.
    QTest::newRow("door-bell ring") << "porch" << "2 ring" << 2 << 1 << "bell" << 1;
    QTest::newRow("ring of an additional module") << "porch" << "7 RING 2" << 7 << 1 << "bell" << 3;
}

void TestEvents::scriptedEventReachesTheStore()
{
    QFETCH(QString, camera);
    QFETCH(QString, events);
    QFETCH(int, second);
    QFETCH(int, type);
    QFETCH(QString, trigger);
    QFETCH(int, mailbox);
    const bool yard = camera == QLatin1String("yard");
    // The script goes to the row's camera and the other one gets none, so exactly one event is
    // due.
    const QString path = orvanetest::TestEnvironment::current()->writeFile(
        "events.ini", simulationFile(yard ? events : QString(), yard ? QString() : events));
    QString error;
    QVERIFY2(tq::sim::SimNetwork::instance()->loadFile(path, &error), qPrintable(error));
    orvanetest::storeNetworkLogins();
    Listener listener({ "yard", "porch" });
    QVERIFY(listener.listening);

    // Raised at its second, not before.
    m_clock->advance(second * 1000 - 1);
    QVERIFY(SimJournal::instance().entries("event").isEmpty());
    m_clock->advance(1);
    QCOMPARE(SimJournal::instance().entries("event").size(), 1);

    QTRY_COMPARE(store()->countAlarms(), 1);
    const EventDB::Alarm alarm = store()->alarms().first();
    QCOMPARE(alarm.nodeID, camera);
    QCOMPARE(alarm.type, type);
    QCOMPARE(alarm.trigger, trigger);
    QCOMPARE(alarm.mailboxID, mailbox);
    QCOMPARE(alarm.messageSeen, false);
    // The fake clock starts at this midnight, so the stored time is the script's second on that
    // clock, 00:00:07 for second 7, and not the real time of the test run.
    QCOMPARE(alarm.time, QDateTime(QDate(2026, 1, 1), QTime(0, 0, second), Qt::UTC));
}

void TestEvents::cameraAddedLaterRunsItsScript()
{
    // With ten seconds gone before the camera joins, its event is due at 12 seconds on the clock.
    m_clock->advance(10000);
    // A copy of a demo camera supplies the fields that are not set below.
    tq::sim::SimCamera yard = tq::sim::SimNetwork::demoCameras().first();
    yard.id = QStringLiteral("yard");
    yard.answerDelay = 0;
    yard.events = { SimEvent(SimEvent::eManualAlarm, 2) };
    QVERIFY(tq::sim::SimNetwork::instance()->addCamera(yard));
    Listener listener({ "yard" });

    // Its seconds count from its joining, not from the network's loading.
    m_clock->advance(1999);
    QVERIFY(SimJournal::instance().entries("event").isEmpty());
    m_clock->advance(1);
    QCOMPARE(SimJournal::instance().details("event", "yard"), QStringList{ "alarm" });
    QTRY_COMPARE(store()->countAlarms(), 1);
}

void TestEvents::repeatingEntryKeepsComing()
{
    const QString path = orvanetest::TestEnvironment::current()->writeFile(
        "repeat.ini", simulationFile("3 alarm every 10", "5 RING 1 EVERY 20, 7 pir"));
    QString error;
    QVERIFY2(tq::sim::SimNetwork::instance()->loadFile(path, &error), qPrintable(error));
    orvanetest::storeNetworkLogins();
    // The parsed script, read back: kind, second, bell and repeat interval. The keywords may be in
    // capitals, and the entries keep the order of the file.
    QCOMPARE(tq::sim::SimNetwork::instance()->camera("porch")->events,
             (QVector<SimEvent>{ SimEvent(SimEvent::eRing, 5, 1, 20), SimEvent(SimEvent::ePIR, 7) }));
    Listener listener({ "yard", "porch" });

    m_clock->advance(2999);
    QVERIFY(SimJournal::instance().entries("event").isEmpty());
    // Yard at 3, 13, 23 and 33 seconds, the porch's bell at 5 and 25; the
    // porch's PIR is not armed and not repeated.
    m_clock->advance(30001);
    // 2999 and 30001 ms make 33 seconds, so yard's fourth alarm falls on the last millisecond and
    // counts. The porch's third ring would come at 45.
    QCOMPARE(SimJournal::instance().details("event", "yard"), QStringList({ "alarm", "alarm", "alarm", "alarm" }));
    QCOMPARE(SimJournal::instance().details("event", "porch"), QStringList({ "ring 1", "ring 1" }));
    QTRY_COMPARE(store()->countAlarms(), 6);

    // A network loaded anew ends the repeats.
    tq::sim::SimNetwork::instance()->loadDemo();
    // Emptied so that the checks below see only what comes after the reload.
    SimJournal::instance().clear();
    // Long enough for a surviving repeat to show: between 33 and 93 seconds yard would add six
    // alarms and porch three rings.
    m_clock->advance(60000);
    QVERIFY(SimJournal::instance().entries("event", "yard").isEmpty());
    QVERIFY(SimJournal::instance().entries("event", "porch").isEmpty());
}

void TestEvents::malformedScriptIsRefused_data()
{
    QTest::addColumn<QString>("yardEvents");
    QTest::addColumn<QString>("porchEvents");
    QTest::addColumn<QString>("error");
    // %1 is the line and %2 the entry at fault, filled in by two arg calls in turn.
    const QString usage = "net.ini:%1: event \"%2\": use \"<second> <kind>\" (kinds: motion, pir, input, alarm, "
                          "ring <bell>, noise <dB>, temperature <degrees>, illumination <percent>), optionally "
                          "followed by \"every <seconds>\"";
    const QString repeat = "net.ini:8: event \"%1\": repeat every 1 to 86400 seconds";
    // Only the faulty entry is quoted, not the good one before it.
    QTest::newRow("unknown kind") << "5 alarm, 9 explode" << "" << usage.arg(8).arg("9 explode");
    QTest::newRow("no kind") << "5" << "" << usage.arg(8).arg("5");
    // A ring takes a number after its kind, an alarm does not.
    QTest::newRow("bell of an alarm") << "5 alarm 2" << "" << usage.arg(8).arg("5 alarm 2");
    // A second out of range has an error of its own; the usage text is for entries of the wrong
    // form.
    QTest::newRow("negative second") << "-1 alarm" << ""
                                     << "net.ini:8: event \"-1 alarm\": the second must be 0 to 86400";
    QTest::newRow("second past a day") << "86401 alarm" << ""
                                       << "net.ini:8: event \"86401 alarm\": the second must be 0 to 86400";
    QTest::newRow("no such bell") << "" << "5 ring 5" << "net.ini:16: event \"5 ring 5\": the bell must be 0 to 4";
    // The entry is well formed and would do for porch; the camera's kind rules it out, so the
    // message quotes no entry.
    QTest::newRow("camera that cannot ring") << "5 ring" << "" << "net.ini:8: events: only a door station rings";
    QTest::newRow("repeat without seconds") << "5 alarm every" << "" << usage.arg(8).arg("5 alarm every");
    QTest::newRow("repeat every 0 seconds") << "5 alarm every 0" << "" << repeat.arg("5 alarm every 0");
    QTest::newRow("repeat past a day") << "5 alarm every 86401" << "" << repeat.arg("5 alarm every 86401");
    // A word in place of the seconds counts as out of range, while a missing number, as in "5
    // alarm every", is a usage error.
    QTest::newRow("repeat not a number") << "5 alarm every often" << "" << repeat.arg("5 alarm every often");
    QTest::newRow("repeat before the kind") << "5 every 9 alarm" << "" << usage.arg(8).arg("5 every 9 alarm");
    QStringList many;
    // The <= makes one entry more than the limit: seconds 0 to 100 are 101 entries, each of them
    // valid by itself.
    for (int i = 0; i <= SimEvent::kMaxPerCamera; ++i)
        many.append(QStringLiteral("%1 motion").arg(i));
    QTest::newRow("too many") << many.join(", ") << "" << "net.ini:8: more than 100 events";
}

void TestEvents::malformedScriptIsRefused()
{
    QFETCH(QString, yardEvents);
    QFETCH(QString, porchEvents);
    QFETCH(QString, error);
    QList<tq::sim::SimCamera> cameras;
    QString problem;
    // Parses the text directly, without a file on disk; "net.ini" is the name that heads the
    // error.
    QVERIFY(!tq::sim::SimNetworkFile::parse(simulationFile(yardEvents, porchEvents), "net.ini", &cameras, &problem));
    QCOMPARE(problem, error);
    // One bad entry refuses the whole file: the other section is correct, yet no camera comes out
    // of it.
    QVERIFY(cameras.isEmpty());
}

void TestEvents::sensorRaisesOnlyWhileArmed_data()
{
    QTest::addColumn<QString>("camera");
    // The kind travels as an int, which needs no metatype declaration, and is cast back in the
    // test.
    QTest::addColumn<int>("kind");
    // Has to be the very type of the constants, quint32, since Qt Test checks each value against
    // the type of its column.
    QTest::addColumn<uint>("sensor");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("arming");
    QTest::addColumn<bool>("raised");
    QTest::newRow("motion, armed") << kGarden << int(SimEvent::eMotion) << kVideoMotion << "preset0" << "enable" << true;
    QTest::newRow("motion, detection off") << kGarden << int(SimEvent::eMotion) << kVideoMotion << "off" << "enable"
                                           << false;
    // The sensor itself is set, but with the camera disarmed its event is held back all the same.
    QTest::newRow("motion, camera disarmed") << kGarden << int(SimEvent::eMotion) << kVideoMotion << "preset0"
                                             << "disable" << false;
    QTest::newRow("signal input, armed") << kGarden << int(SimEvent::eInput) << kSignalInput << "closed" << "enable"
                                         << true;
    QTest::newRow("PIR of a door station, armed") << kSideDoor << int(SimEvent::ePIR) << kPIR << "low" << "enable"
                                                  << true;
    QTest::newRow("PIR of a door station, off") << kSideDoor << int(SimEvent::ePIR) << kPIR << "off" << "enable"
                                                << false;
}

void TestEvents::sensorRaisesOnlyWhileArmed()
{
    QFETCH(QString, camera);
    QFETCH(int, kind);
    QFETCH(uint, sensor);
    QFETCH(QString, value);
    QFETCH(QString, arming);
    QFETCH(bool, raised);
    QVERIFY(selectOption(camera, sensor, value));
    QVERIFY(selectOption(camera, kArming, arming));
    Listener listener({ camera });

    QString why;
    // raise() works at once, without a script, and returns whether the event came about; a refusal
    // leaves its reason in why.
    QCOMPARE(SimEvents::instance()->raise(camera, SimEvent(SimEvent::EKind(kind)), &why), raised);
    QCOMPARE(why, raised ? QString() : QStringLiteral("the sensor is not armed"));

    // The camera's own motion detection looks once per loop of its scene.
    m_clock->advance(SimEvents::kMotionIntervalMs);
    // Armed motion is journaled twice, once for raise() and once for the camera's own detection
    // after the interval. Input and PIR come once.
    const bool motion = raised && kind == SimEvent::eMotion;
    QCOMPARE(SimJournal::instance().details("event", camera).size(), int(raised) + int(motion));
    // Without an event the list is empty, and first() must not be called on an empty list.
    if (raised) {
        QTRY_COMPARE(store()->countAlarms(), int(raised) + int(motion));
        QCOMPARE(store()->alarms().first().type, 0);
    }
    // The manual alarm is no sensor: it is raised whatever the arming.
    QVERIFY(SimEvents::instance()->raise(camera, SimEvent(SimEvent::eManualAlarm)));
    // In total 3 for armed motion, 2 for an armed input or PIR, and 1 where the sensor was
    // refused.
    QTRY_COMPARE(store()->countAlarms(), int(raised) + int(motion) + 1);
}

void TestEvents::ringLeavesAMailboxMessage_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<int>("bell");
    QTest::addColumn<int>("mailbox");
    QTest::addColumn<QString>("users");
    // These two rows have no addressees, so the mailbox is the bell plus one: 0 gives 1, 4 gives
    // 5.
    QTest::newRow("door station, own bell") << kSideDoor << 0 << 1 << QString();
    QTest::newRow("door station, fourth module") << kSideDoor << 4 << 5 << QString();
    // User 99 is not among the station's users and drops out; the others keep the order of the
    // addressee's list, 12 before 11.
    QTest::newRow("concierge, addressee of the own module") << kEntrance << 0 << 1 << QStringLiteral("12,11");
    // The addressee's mailbox wins over bell plus one, which would be 2. It has no users, so the
    // message names none.
    QTest::newRow("concierge, addressee of module 1") << kEntrance << 1 << 7 << QString();
    // With no addressee on module 2, the mailbox is again the bell plus one.
    QTest::newRow("concierge, module without addressee") << kEntrance << 2 << 3 << QString();
}

void TestEvents::ringLeavesAMailboxMessage()
{
    QFETCH(QString, camera);
    QFETCH(int, bell);
    QFETCH(int, mailbox);
    QFETCH(QString, users);
    // Main Entrance: Reception (mailbox 1) on its own module with two known
    // users and one the station no longer has, mailbox 7 on module 1.
    tq::ConciergeRecords records;
    // The key is the mailbox, and module is the bell that leads to it.
    records.addressees[1].name = QStringLiteral("Reception");
    records.addressees[1].module = 0;
    records.addressees[1].users = { 12, 99, 11 };
    records.addressees[7].name = QStringLiteral("Apartment 7");
    records.addressees[7].module = 1;
    records.users = { { 11L, tq::SBellUser(QStringLiteral("Anna"), QStringLiteral("101"), QString(), false) },
                      { 12L, tq::SBellUser(QStringLiteral("Ben"), QStringLiteral("102"), QString(), false) } };
    // The records go to kEntrance in each row, even when kSideDoor rings; the messages of
    // kSideDoor must still name no users.
    for (const char* part : { "addressees", "users" })
        tq::sim::SimDoorStation::of(kEntrance)->setConciergePart(part, records.toJson().value(QLatin1String(part)));
    Listener listener({ camera, kGarden });

    // The 0 fills the place of the script's second; the ring is raised right away.
    QVERIFY(SimEvents::instance()->raise(camera, SimEvent(SimEvent::eRing, 0, bell)));
    QTRY_COMPARE(store()->countAlarms(), 1);
    const EventDB::Alarm ring = store()->alarms().first();
    QCOMPARE(ring.nodeID, camera);
    QCOMPARE(ring.type, 1);
    QCOMPARE(ring.trigger, QStringLiteral("bell"));
    QCOMPARE(ring.mailboxID, mailbox);
    // The ring tells the bell that was pressed.
    QCOMPARE(ring.bell, bell);
    QCOMPARE(ring.messageSeen, false);
    // The message is for the users assigned to that mailbox's addressee.
    QCOMPARE(SimJournal::instance().details(QStringLiteral("message"), camera),
             QStringList{ QStringLiteral("%1:%2").arg(mailbox).arg(users) });
    // Returns how many messages it changed. The store is asked again below, because ring is a copy
    // made before the change.
    QCOMPARE(store()->setMessagesSeen(camera, mailbox), 1);
    QVERIFY(store()->alarms().first().messageSeen);

    // A camera without a bell does not ring.
    QString why;
    QVERIFY(!SimEvents::instance()->raise(kGarden, SimEvent(SimEvent::eRing), &why));
    QCOMPARE(why, QStringLiteral("the camera is no door station"));
}

void TestEvents::eventCountReachesTheElement()
{
    NodeWidget garden;
    garden.setVideoService(kGarden, NodeWidget::eViewLive);
    // The SIGNAL form is matched by its text, so the argument types are spelled with their
    // namespace.
    QSignalSpy counts(&garden, SIGNAL(eventCount(tq::NodeID,int)));
    Listener listener({ kGarden, kLobby });

    QVERIFY(SimEvents::instance()->raise(kGarden, SimEvent(SimEvent::eManualAlarm)));
    QTRY_COMPARE(counts.size(), 1);
    QCOMPARE(counts.first().at(0).toString(), QString(kGarden));
    QCOMPARE(counts.first().at(1).toInt(), 1);

    // Another camera's event is not this element's.
    QVERIFY(SimEvents::instance()->raise(kLobby, SimEvent(SimEvent::eManualAlarm)));
    // Waits until the second event has arrived; checked sooner, an unchanged count would prove
    // nothing.
    QTRY_COMPARE(store()->countAlarms(), 2);
    QCOMPARE(counts.size(), 1);
}

void TestEvents::committedDisplayModeIsReported()
{
    NodeWidget lobby;
    lobby.resize(320, 240);
    lobby.setService(kLobby, NodeWidget::eViewLive);
    lobby.show();
    // A window that is not exposed is not painted, and showFrames would wait for its frames in
    // vain.
    QVERIFY(QTest::qWaitForWindowExposed(&lobby));
    lobby.startViewing(true, false);
    QSignalSpy changes(&lobby, SIGNAL(propertyChanged(tq::NodeID,tq::PropertyID)));
    // A few frames first, to show that viewing alone reports no change.
    QVERIFY(showFrames(lobby, 3));
    QCOMPARE(changes.size(), 0);

    QVERIFY(selectOption(kLobby, kDisplayMode, "pip", 1));
    // The report is expected by the time one more frame is painted.
    QVERIFY(showFrames(lobby, 1));
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().at(0).toString(), QString(kLobby));
    QCOMPARE(changes.first().at(1).value<tq::PropertyID>(), tq::PropertyID(kDisplayModeState));
    // Reported once, not with every later frame.
    QVERIFY(showFrames(lobby, 3));
    QCOMPARE(changes.size(), 1);
}

void TestEvents::refusedLoginIsReportedOnce()
{
    tq::NodeDB* db = tq::NodeDB::getDB();
    auto node = boost::make_shared<tq::IPDeviceNode>(kWarehouse);
    node->setName(QStringLiteral("Warehouse"));
    node->setLogin(QStringLiteral("admin"), QStringLiteral("not the camera's"));
    // Inserted before the widget turns to the camera, so that its login already uses the wrong
    // password.
    QVERIFY(db->insertNode(node));
    NodeWidget warehouse;
    // Attached before viewing starts, so that the first error cannot be missed.
    QSignalSpy errors(&warehouse, SIGNAL(nodeWidgetError(QString,bool)));
    warehouse.resize(320, 240);
    warehouse.setService(kWarehouse, NodeWidget::eViewLive);
    warehouse.show();
    warehouse.startViewing(true, false);

    QTRY_COMPARE(errors.size(), 1);
    QVERIFY(errors.first().at(0).toString().startsWith(QStringLiteral("Warehouse refuses")));
    QCOMPARE(errors.first().at(1).toBool(), true);
    // The channel tries again every second; the user is told once.
    QTest::qWait(tq::LiveChannel::kRetryMs + 300);
    QCOMPARE(errors.size(), 1);
    // Shown here again after another camera, it has nothing new to tell.
    warehouse.setService(kGarden, NodeWidget::eViewLive);
    warehouse.setService(kWarehouse, NodeWidget::eViewLive);
    // Right after the switch the old defect is gone. It returns with the next refused login, and
    // only then does the unchanged signal count show that the user was not told again.
    QVERIFY(warehouse.errorState().empty());
    QTRY_COMPARE(warehouse.errorState(), std::set<tq::ECauseOfDefect>{ tq::eDefectAuthentication });
    QCOMPARE(errors.size(), 1);
}

ORVANE_TEST_MAIN(TestEvents)

#include "tst_events.moc"
