/*
 * Checks LiveViewEvents in two settings. listenerAtStart() and frameRate() build it over fake
 * roles and read its results and the call journal; the other tests create a real OrvaneWindow
 * through the fixture and, where they need the object, find it among the window's children. init()
 * installs a fake clock, resets the simulation, stores three demo cameras and opens an empty event
 * store. Tests write settings, addressees and messages and then create the window, and cleanup()
 * removes the window ahead of the store and the clock.
 */
#include "support/TestEnvironment.h"
#include "actiontable/ApplActionIds.h"
#include "control/LiveViewPlayerContext.h"

#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "layoutengine/PictureElement.h"
#include "layoutengine/TextElement.h"
#include "tqcodec/TqPEGTimeConversion.h"
#include "basis/DateTimeFormat.h"
#include "appscreens/EventExplorer.h"
#include "appscreens/NodeInquiryWindow.h"
#include "deviceproperties/ConciergeRecords.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "eventstore/EventDB.h"
#include "guidialogs/AskOnceDialog.h"
#include "os/Clock.h"
#include "planner/TqAlarmPlanner.h"
#include "planner/TqCalendarDialog.h"
#include "sim/SimDoorStation.h"
#include "devicedriverkit/ConciergeSession.h"
#include "devicedriverkit/ConfigSession.h"
#include "support/DoorStationSessions.h"
#include "support/FakeClock.h"
#include "support/CallJournal.h"
#include "support/FakeLiveViewRoles.h"
#include "support/FakeLiveViewActions.h"
#include "support/FakeLiveViewSessions.h"
#include "support/FakeLiveViewShared.h"
#include "support/FakeLiveViewShell.h"
#include "support/FakeLiveViewViews.h"
#include "clipplayer/PlayerAggregate.h"
#include "support/LiveWindowFixture.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/SimFixture.h"
#include "windows/LiveViewEvents.h"
#include "windows/OrvaneWindow.h"
#include "windows/LiveViewNodes.h"

#include <QDir>
#include <QDialog>
#include <QJsonObject>
#include <QLabel>
#include <QTcpServer>
#include <QTimer>
#include <QToolBar>
#include <QAbstractButton>

#include <boost/make_shared.hpp>

#include <memory>

using namespace orvanetest::demo;
using orvanetest::LiveWindowFixture;
using orvanetest::ModalAnswerer;
using tq::EventDB;

namespace {

using Roles = orvanetest::FakeLiveViewRoles;

// The key is built from two groups and the name, joined by slashes. Call this before creating the
// object or window that is to read the value.
void setNotifications(const char* key, const QVariant& value)
{
    tq::ApplSettings settings;
    settings.setValue(QStringLiteral("%1/%2/%3").arg(tq::kGroupPreferences, tq::kGroupNotifications, key), value);
}

// The first argument decides what instance() does: init() opens the store with eOpen, cleanup()
// gives it up with eRelease, and eQuery asks for the one already open. Use this helper between
// those two.
EventDB* store()
{
    return EventDB::instance(EventDB::eQuery, QString());
}

// A message the ring of the entrance left in mailbox `mailbox`.
void addMessage(int mailbox, bool seen)
{
    EventDB::Alarm alarm;
    alarm.nodeID = QString::fromLatin1(kEntrance);
    // This is the system's time, not that of m_clock, so moving the fake clock does not move these
    // messages.
    alarm.time = QDateTime::currentDateTimeUtc();
    alarm.type = 1;
    alarm.trigger = QStringLiteral("bell");
    alarm.mailboxID = mailbox;
    alarm.messageSeen = seen;
    store()->addAlarm(alarm);
}

// The entrance's addressees: Reception (mailbox 1) on its own module.
void setAddressees(bool any)
{
    // With any false the records stay as constructed and still overwrite the station's addressees,
    // so a test gets a known state both ways. Just this one part of the records is written. Call
    // it before giveSessions(), which reads the station.
    tq::ConciergeRecords records;
    if (any) {
        records.addressees[1].name = QStringLiteral("Reception");
        records.addressees[1].module = 0;
    }
    tq::sim::SimDoorStation::of(kEntrance)->setConciergePart("addressees", records.toJson().value("addressees"));
}

QString screenshotFolder()
{
    // An unset variable gives an empty folder name, and saveShot() then does nothing, so ordinary
    // runs write no pictures.
    return QString::fromLocal8Bit(qgetenv("ORVANE_SCREENSHOT_DIR"));
}

void saveShot(QWidget* widget, const QString& name)
{
    const QString folder = screenshotFolder();
    if (!folder.isEmpty() && widget)
        QVERIFY(widget->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

} // namespace

// The live view's notification listener and event store: the listener's
// opening and its delayed warning, unseen-message badges, the explorer and
// mailbox windows, the alarm planner, stream and event times.
class TestLiveViewEvents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listenerAtStart_data();
    void listenerAtStart();
    void portTakenWarnsLater();
    void badges_data();
    void badges();
    void alarmListFollowsTheStore();
    void mailboxWindows();
    void mailboxChoiceCancelled();
    void explorerWithoutCameras();
    void alarmPlanner();
    void frameRate_data();
    void frameRate();
    void busyBackgroundError();
    void eventTimes();

private:
    OrvaneWindow* createWindow(const QStringList& cameras);
    // The window holds the entrance's sessions as after a retrieve.
    void giveSessions(OrvaneWindow* window);

    // Tests move this clock by hand. It is installed as the global instance for the length of one
    // test, and as it is declared before m_fixture it also outlives the fixture.
    std::unique_ptr<tq::FakeClock> m_clock;
    LiveWindowFixture m_fixture;
};

void TestLiveViewEvents::initTestCase()
{
    // Tests close mailbox and planner windows. With Qt's default, closing the last visible window
    // would ask the application to quit in the middle of a run.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestLiveViewEvents::init()
{
    m_clock = std::make_unique<tq::FakeClock>();
    // Installed first, so that whatever the following steps and the window create already takes
    // its time from the fake.
    tq::Clock::setInstance(m_clock.get());
    orvanetest::resetSimulation();
    m_fixture.reset();
    // The device store knows all three cameras in every test; which of them a window uses is
    // decided by the list passed to createWindow().
    for (const char* id : { kEntrance, kGarden, kSideDoor }) {
        auto node = boost::make_shared<tq::IPDeviceNode>(QString::fromLatin1(id));
        node->setName(QStringLiteral("Name of %1").arg(QLatin1String(id)));
        tq::NodeDB::getDB()->insertNode(node);
    }
    // The store keeps its events in the folder: each test starts with none.
    QDir(orvanetest::TestEnvironment::current()->root() + "/EventCache").removeRecursively();
    // The folder is removed before this call, as a store opened on the old folder would bring back
    // events of an earlier test.
    QVERIFY(EventDB::instance(EventDB::eOpen, orvanetest::TestEnvironment::current()->root() + "/EventCache"));
    store()->clear();
}

void TestLiveViewEvents::cleanup()
{
    // The window goes first because it works with the event store and the clock, which are taken
    // away in the following lines.
    m_fixture.deleteWindow();
    EventDB::instance(EventDB::eRelease, QString());
    // Explorer and mailbox windows can be top-level widgets of their own and remain after the main
    // window. topLevelWidgets() returns a copy of the list, so deleting while looping does not
    // upset the iteration.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<tq::NodeInquiryWindow*>(widget))
            delete widget;
    }
    // The global pointer is withdrawn before the clock is freed; in the reverse order it would
    // point to a deleted object for a moment.
    tq::Clock::setInstance(nullptr);
    m_clock.reset();
}

OrvaneWindow* TestLiveViewEvents::createWindow(const QStringList& cameras)
{
    // Both lists are written before the window exists, since it takes its cameras from them when
    // created. The first id becomes the main camera: { kGarden, kSideDoor } starts with the
    // garden.
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, cameras);
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, cameras);
    OrvaneWindow* window = m_fixture.createWindow();
    window->show();
    // Lets the work queued by creating and showing the window finish, so a test does not look at a
    // half-built one.
    orvanetest::settle();
    return window;
}

void TestLiveViewEvents::giveSessions(OrvaneWindow* window)
{
    const tq::NodeID entrance = QString::fromLatin1(kEntrance);
    // The sessions go into the window's own maps under the entrance's id, so call this after
    // createWindow(). The concierge session carries the addressees, which therefore have to be set
    // on the simulated station beforehand.
    window->configSessions()[entrance] = orvanetest::readConfigSession(entrance);
    window->conciergeSessions()[entrance] = orvanetest::readConciergeSession(entrance);
}

// ---- The listener ---------------------------------------------------------------------------

void TestLiveViewEvents::listenerAtStart_data()
{
    // The column calls is what restoreNotifications() may ask of the shell, warning whether the
    // error timer runs afterwards. In the last row the port is still tried once, and the failure
    // starts the timer instead of showing a box at once.
    QTest::addColumn<bool>("listen");
    QTest::addColumn<bool>("portFree");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("warning");

    QTest::newRow("off: nothing opened") << false << true << QStringList() << false;
    QTest::newRow("on: opened on the port") << true << true << QStringList{ "openHTTPServer(8123)" } << false;
    QTest::newRow("on, port taken: the warning waits")
        << true << false << QStringList{ "openHTTPServer(8123)" } << true;
}

void TestLiveViewEvents::listenerAtStart()
{
    QFETCH(bool, listen);
    QFETCH(bool, portFree);
    QFETCH(QStringList, calls);
    QFETCH(bool, warning);

    setNotifications(tq::kListenForNotifications, listen);
    setNotifications(tq::kNotificationPort, 8123);
    Roles roles;
    // Sets the outcome the fake shell reports for opening the port, so a taken port needs no real
    // socket here.
    roles.shell.setListenerResult(portFree);
    LiveViewEvents events(roles.shared, roles.shell, roles.views, roles.sessions, roles.sessions, roles.actions);
    events.restoreNotifications();
    QCOMPARE(orvanetest::callsNamed(roles.journal.calls(), { "openHTTPServer" }), calls);
    QTimer* timer = roles.shell.windowTimer("tcpServerErrorTimer");
    // The timer has to exist in every row; just its being active depends on whether opening
    // failed.
    QVERIFY(timer);
    QCOMPARE(timer->isActive(), warning);

    // Observing opens it whatever the preference says.
    roles.journal.clear();
    // The journal was cleared, so the entry compared below comes from this call alone. In the row
    // with the preference off it is the first attempt, and it still uses the stored port 8123.
    events.openListener();
    QCOMPARE(orvanetest::callsNamed(roles.journal.calls(), { "openHTTPServer" }),
             QStringList{ "openHTTPServer(8123)" });
}

void TestLiveViewEvents::portTakenWarnsLater()
{
    QTcpServer taken;
    // Port 0 lets the system choose a free port, which this socket then occupies until the test
    // ends. A fixed number could be taken already or be free when it must not be.
    QVERIFY(taken.listen(QHostAddress::LocalHost, 0));
    setNotifications(tq::kNotificationPort, int(taken.serverPort()));
    OrvaneWindow* window = createWindow({ kGarden });
    QVERIFY(!window->isHTTPServerOpen());
    QTimer* timer = window->windowTimer("tcpServerErrorTimer");
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    // Five seconds pass before the warning, and as the timer is single-shot it comes once for each
    // start.
    QCOMPARE(timer->interval(), 5000);

    ModalAnswerer answerer;
    QString text;
    // The handler is set before the timer fires. It reads both texts before pressing OK, because
    // the box may be gone once it is closed, and returns false for a modal widget that is not a
    // message box.
    answerer.answer(
        [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return false;
            // Joined with a bar, so that one comparison covers the main and the informative text.
            text = box->text() + QLatin1Char('|') + box->informativeText();
            saveShot(box, QStringLiteral("tcp-server-error"));
            box->button(QMessageBox::Ok)->click();
            return true;
        },
        QStringLiteral("TCP Server Error"));
    // Restarts the timer with no delay, so the test need not wait the five seconds.
    timer->start(0);
    QVERIFY(answerer.waitDone());
    // The cause is the one the system reports, not the firewall.
    QCOMPARE(text, QStringLiteral("Orvane could not open port %1 on this computer to accept calls from your "
                                  "cameras!|Another program on this computer uses this port already (the system "
                                  "reports: address already in use). Quit that program, for example a second "
                                  "Orvane, and start Orvane again.")
                       .arg(taken.serverPort()));

    // Silenced: no box any more.
    tq::AskOnceDialog::set(QString::fromLatin1(tq::kTCPServerError), 1);
    timer->start(0);
    // Gives the timer time to fire. The absence of a box can be shown only by waiting and then
    // finding no unexpected dialog.
    QTest::qWait(100);
    QCOMPARE(answerer.unexpected(), QStringList());
}

// ---- Unseen messages ---------------------------------------------------------------------------

void TestLiveViewEvents::badges_data()
{
    // The first row meets all three conditions; each further row takes exactly one away, so an
    // empty badge can be put down to that condition.
    QTest::addColumn<bool>("addressees");
    QTest::addColumn<bool>("sessions");
    QTest::addColumn<bool>("store");
    QTest::addColumn<QString>("badge");

    QTest::newRow("ten unseen messages") << true << true << true << "10";
    QTest::newRow("no addressees") << false << true << true << "";
    QTest::newRow("no concierge session") << true << false << true << "";
    QTest::newRow("no event store") << true << true << false << "";
}

// The rings and alarms the event store holds are offered in the Alarm
// List, as soon as the store holds them.
void TestLiveViewEvents::alarmListFollowsTheStore()
{
    // The store is empty here after init(), so the Alarm List must start out disabled even though
    // there is a main camera.
    OrvaneWindow* window = createWindow({ kGarden });
    QVERIFY(!window->state().mainNode.isEmpty());
    QVERIFY(!window->playerAggregate().alarmListEnabled);
    QVERIFY(!window->actionEnabled(tq::kActionAlarmList));
    // The event belongs to the entrance while the window shows the garden camera alone, so an
    // event of a camera not in view is enough to enable the list.
    addMessage(0, false);
    // The window learns of the change through the event loop, hence a check that is repeated until
    // it holds or times out.
    QTRY_VERIFY(window->playerAggregate().alarmListEnabled);
    // The list itself is the application's (showAlarmListBrowser): without
    // it, as here, the button would do nothing and stays disabled.
    QCOMPARE(window->actionEnabled(tq::kActionAlarmList), !window->offersNothing(tq::kActionAlarmList));
    // Emptying the store has to disable the list again, so the state follows the store in both
    // directions.
    store()->clear();
    QTRY_VERIFY(!window->playerAggregate().alarmListEnabled);
    QVERIFY(!window->actionEnabled(tq::kActionAlarmList));
}

void TestLiveViewEvents::badges()
{
    QFETCH(bool, addressees);
    QFETCH(bool, sessions);
    // Hides the helper function store() within this test, so the code below goes through
    // addMessage() and EventDB::instance().
    QFETCH(bool, store);
    QFETCH(QString, badge);

    setAddressees(addressees);
    // Twelve messages are stored in all, with the two added below. The ten unseen ones for mailbox
    // 1 count; the seen one and the one for mailbox 3, which has no addressee, do not.
    for (int i = 0; i < 10; ++i)
        addMessage(1, false);
    // Seen ones and those of an addressee of no button do not count.
    addMessage(1, true);
    addMessage(3, false);
    // Without the concierge door station in view there is no concierge
    // session (the window opens one for a door station it shows).
    OrvaneWindow* window =
        createWindow(sessions ? QStringList{ kEntrance, kGarden } : QStringList{ kGarden });
    if (sessions)
        giveSessions(window);
    // Something else first, so that an empty result is a change.
    window->setActionBadge(tq::kActionMailbox, QStringLiteral("x"), QSize(20, 20));
    window->setActionBadge(tq::kActionMailboxMini, QStringLiteral("x"), QSize(20, 20));
    // Released after the window was created, so the count has to cope with a store that vanished
    // while the window was running.
    if (!store)
        EventDB::instance(EventDB::eRelease, QString());

    // Calling by name works whatever the slot's access is. invokeMethod() returns false if no such
    // slot exists, so a renamed slot fails here instead of being skipped silently.
    QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewEvents*>(), "showUnseenMessages"));
    QCOMPARE(window->actionBadge(tq::kActionMailbox), badge);
    QCOMPARE(window->actionBadge(tq::kActionMailboxMini), badge);
    if (!badge.isEmpty()) {
        // The store's change signal recounts.
        QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewEvents*>(), "connectEventDb"));
        // The badge is compared right after this without waiting, so the recount has to happen
        // while the message is being added: 10 becomes 11.
        addMessage(1, false);
        QCOMPARE(window->actionBadge(tq::kActionMailbox), QStringLiteral("11"));
        if (!screenshotFolder().isEmpty()) {
            // The screen is made larger than the window first, so that there is room for its width
            // of 1900.
            m_fixture.screen().setSize(QSize(2560, 1440));
            window->resize(1900, 700);
            QTest::qWait(50);
            saveShot(window, QStringLiteral("badge"));
            const QPixmap icon = window->getAction(tq::kActionMailbox)->icon().pixmap(QSize(64, 64));
            QVERIFY(icon.save(screenshotFolder() + QStringLiteral("/badge-icon.png")));
        }
    }
}

// ---- Explorer and mailbox windows ------------------------------------------------------------

void TestLiveViewEvents::mailboxWindows()
{
    setAddressees(true);
    // This one message is what the mailbox window is expected to list further down.
    addMessage(1, false);
    OrvaneWindow* window = createWindow({ kEntrance, kGarden });
    giveSessions(window);

    // Nothing remembered: the addressee is asked.
    ModalAnswerer answerer;
    // Reception is the one addressee set up, so pressing OK without choosing anything opens
    // mailbox 1.
    answerer.pressButton(QMessageBox::Ok, QStringLiteral("Select Addressee"));
    QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewEvents*>(), "openMailbox"));
    QVERIFY(answerer.waitDone());
    // A QPointer turns null when its object is deleted, which is how the test notices below that
    // closing destroyed the window.
    QPointer<tq::NodeInquiryWindow> mailbox = window->findChild<LiveViewEvents*>()->mailbox(kEntrance);
    QVERIFY(mailbox);
    QCOMPARE(mailbox->viewMode(), int(tq::NodeInquiryWindow::eViewMailbox));
    QCOMPARE(mailbox->mailboxID(), 1L);
    QVERIFY(mailbox->isVisible());
    // The events may arrive after the window has opened, so the count is polled instead of being
    // read once.
    QTRY_COMPARE(mailbox->eventExplorer()->eventCount(), 1);
    saveShot(mailbox, QStringLiteral("mailbox"));

    // Again: the same window, nothing asked.
    QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewEvents*>(), "openMailbox"));
    // An open mailbox window is reused: the pointer is the same, and no second question appeared.
    QCOMPARE(window->findChild<LiveViewEvents*>()->mailbox(kEntrance), mailbox.data());
    QCOMPARE(answerer.unexpected(), QStringList());

    // Closed: forgotten; opened again, a new window with the remembered
    // addressee; selectMailbox asks.
    mailbox->close();
    QTRY_VERIFY(!mailbox);
    QVERIFY(!window->findChild<LiveViewEvents*>()->mailbox(kEntrance));
    // No answer is prepared this time, since the addressee chosen before is to be used again.
    QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewEvents*>(), "openMailbox"));
    QVERIFY(window->findChild<LiveViewEvents*>()->mailbox(kEntrance));
    window->findChild<LiveViewEvents*>()->mailbox(kEntrance)->close();
    // The closed window has to be forgotten before the next step; otherwise the check after
    // selectMailbox() could be met by the old one.
    QTRY_VERIFY(!window->findChild<LiveViewEvents*>()->mailbox(kEntrance));
    // selectMailbox asks although an addressee is remembered, which is what sets it apart from
    // openMailbox.
    answerer.pressButton(QMessageBox::Ok, QStringLiteral("Select Addressee"));
    QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewEvents*>(), "selectMailbox"));
    QVERIFY(answerer.waitDone());
    QVERIFY(window->findChild<LiveViewEvents*>()->mailbox(kEntrance));

    // The explorer: every camera in use.
    QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewEvents*>(), "openExplorer"));
    tq::NodeInquiryWindow* explorer = window->findChild<LiveViewEvents*>()->explorer();
    QVERIFY(explorer);
    QCOMPARE(explorer->cameras(), (tq::NodeIDList{ kEntrance, kGarden }));
    // giveSessions() supplied a configuration session for the entrance alone, and the garden
    // camera is expected to be passed on with null instead of settings.
    QVERIFY(explorer->eventExplorer()->journal().contains(QStringLiteral("setImageProcSettings(cam-garden,null)")));
    saveShot(explorer, QStringLiteral("explorer"));
    QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewEvents*>(), "openExplorer"));
    // Like the mailbox, an open explorer is used again and not created a second time.
    QCOMPARE(window->findChild<LiveViewEvents*>()->explorer(), explorer);
}

void TestLiveViewEvents::mailboxChoiceCancelled()
{
    setAddressees(true);
    OrvaneWindow* window = createWindow({ kEntrance });
    giveSessions(window);
    ModalAnswerer answerer;
    // Rejecting the dialog has to end the request without opening any window.
    answerer.reject(QStringLiteral("Select Addressee"));
    QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewEvents*>(), "selectMailbox"));
    QVERIFY(answerer.waitDone());
    QVERIFY(!window->findChild<LiveViewEvents*>()->mailbox(kEntrance));

    // A camera without a concierge session has no mailbox window.
    window->conciergeSessions().clear();
    // No answer is prepared: without a concierge session the call must stop before the question,
    // and the check of unexpected dialogs at the end would reveal one.
    QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewEvents*>(), "openMailbox"));
    QVERIFY(!window->findChild<LiveViewEvents*>()->mailbox(kEntrance));
    QCOMPARE(answerer.unexpected(), QStringList());
}

void TestLiveViewEvents::explorerWithoutCameras()
{
    // With no camera in use the explorer must still open, showing an empty camera list rather than
    // refusing.
    OrvaneWindow* window = createWindow({});
    QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewEvents*>(), "openExplorer"));
    QVERIFY(window->findChild<LiveViewEvents*>()->explorer());
    QCOMPARE(window->findChild<LiveViewEvents*>()->explorer()->cameras(), tq::NodeIDList());
    QVERIFY(window->findChild<LiveViewEvents*>()->explorer()->isVisible());
}

// ---- The alarm planner -----------------------------------------------------------------------

void TestLiveViewEvents::alarmPlanner()
{
    OrvaneWindow* window = createWindow({ kGarden, kSideDoor });
    QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewEvents*>(), "openAlarmPlanner"));
    // Held in a QPointer, because the last check has to see the object being deleted after its
    // dialog was closed.
    QPointer<TqAlarmPlanner> planner = window->findChild<LiveViewEvents*>()->planner();
    QVERIFY(planner);
    // The planner opens for the main camera, which is the first one passed to createWindow().
    QCOMPARE(planner->node(), QString::fromLatin1(kGarden));
    QVERIFY(planner->dialog() && planner->dialog()->isVisible());
    saveShot(planner->dialog(), QStringLiteral("planner"));

    // Once more for another main camera: the same planner, switched.
    window->findChild<LiveViewNodes*>()->switchMainNode(kSideDoor, false);
    QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewEvents*>(), "openAlarmPlanner"));
    // Same object, other camera: the planner is kept and given the new main camera, so no second
    // dialog appears.
    QCOMPARE(window->findChild<LiveViewEvents*>()->planner(), planner.data());
    QCOMPARE(planner->node(), QString::fromLatin1(kSideDoor));

    // Closed by the user: released once its signal has returned.
    planner->dialog()->close();
    // planner() has to be empty as soon as close() returns, while the object itself may live a
    // little longer, hence the retrying check below. Deleting it during its own signal would pull
    // it away from under the running code.
    QVERIFY(!window->findChild<LiveViewEvents*>()->planner());
    QTRY_VERIFY(!planner);
}

// ---- Stream and event times ------------------------------------------------------------------

void TestLiveViewEvents::frameRate_data()
{
    // The column last names the kind of time sent after a steady run. Frames 40 ms apart give 1000
    // / 40 = 25 a second, and the two times that cannot be measured against a previous frame must
    // bring the rate to 0.
    QTest::addColumn<QString>("last");
    QTest::addColumn<double>("rate");

    QTest::newRow("frames 40 ms apart") << "set" << 25.0;
    QTest::newRow("a time without the set flag") << "unset" << 0.0;
    QTest::newRow("the maximum time") << "maximum" << 0.0;
}

void TestLiveViewEvents::frameRate()
{
    QFETCH(QString, last);
    QFETCH(double, rate);

    Roles roles;
    // Just times of this camera count, so it has to be set before the first streamTime() call.
    roles.shared.state().mainNode = QStringLiteral("cam-1");
    LiveViewEvents events(roles.shared, roles.shell, roles.views, roles.sessions, roles.sessions, roles.actions);
    qint64 ms = 1700000000000;
    // Stream time and clock move by the same 40 ms for each of the 100 frames, so the rate is 25
    // whether it is taken from one or the other.
    for (int i = 0; i < 100; ++i, ms += 40) {
        m_clock->advance(40);
        events.streamTime(QStringLiteral("cam-1"), tq::TqPEGTime(ms, 0));
    }
    QCOMPARE(events.frameRate(), 25.0);
    // Another camera's frames do not count.
    events.streamTime(QStringLiteral("cam-2"), tq::TqPEGTime());
    // The time sent for cam-2 is an unset one, which for the main camera gives 0. A rate still at
    // 25 shows that it was dropped.
    QCOMPARE(events.frameRate(), 25.0);
    m_clock->advance(40);
    // After the loop ms is already one step past the last frame sent, so the "set" case simply
    // continues the 40 ms spacing and keeps 25.
    const tq::TqPEGTime time = last == QLatin1String("set") ? tq::TqPEGTime(ms, 0)
        : last == QLatin1String("unset")                    ? tq::TqPEGTime()
                                                            : tq::TqPEGTime::getMaxTime();
    events.streamTime(QStringLiteral("cam-1"), time);
    QCOMPARE(events.frameRate(), rate);
    // The last time is stored as it came, even when it is unset or the maximum and cannot be used
    // for a rate.
    QCOMPARE(events.lastStreamTime(), time);
}

void TestLiveViewEvents::busyBackgroundError()
{
    // The garden is the main camera, so an error reported for the side door must leave the tooltip
    // alone.
    OrvaneWindow* window = createWindow({ kGarden, kSideDoor });
    tq::PictureElement* busy = window->state().displays.busyBackground;
    QVERIFY(busy);
    // Another camera: nothing.
    window->showBusyBackgroundError(kSideDoor);
    QVERIFY(!busy->toolTip().startsWith(QStringLiteral("Orvane detected a problem")));
    window->showBusyBackgroundError(kGarden);
    QVERIFY(busy->toolTip().startsWith(QStringLiteral("Orvane detected a problem with caching event information.")));
    QVERIFY(busy->isVisible());
    // The picture is checked as well as the text, as a visible element without a pixmap would show
    // nothing.
    QVERIFY(!busy->pixmap(Qt::ReturnByValue).isNull());
}

// The main camera's event times in the footer: the current frame's time
// live, the recordings' range in the player; the next alarm of the store.
void TestLiveViewEvents::eventTimes()
{
    OrvaneWindow* window = createWindow({ kGarden, kSideDoor });
    // A reference to the window's own displays, so each later read sees the current label texts.
    const LiveViewShared::Displays& d = window->state().displays;
    // Builds the expected text with the same short format and locale, so the test does not depend
    // on the language of the computer it runs on.
    const auto shown = [](const tq::TqPEGTime& time) {
        return tq::formatDateTime(tq::dateTime(time), QLocale::ShortFormat, QLocale::ShortFormat);
    };
    const qint64 ms = QDateTime(QDate(2026, 5, 4), QTime(10, 20, 30), Qt::UTC).toMSecsSinceEpoch();
    const tq::TqPEGTime frame(ms, 0);

    // The side door is not the main camera, so its time must not reach the footer; the same time
    // for the garden then does.
    window->findChild<LiveViewEvents*>()->eventTime(kSideDoor, frame);
    QVERIFY(d.footerCentre->text() != shown(frame));
    window->findChild<LiveViewEvents*>()->eventTime(kGarden, frame);
    QCOMPARE(d.footerCentre->text(), shown(frame));
    // The time is kept in the views too, not just written as text.
    QCOMPARE(window->views().currentEventTime(), frame);

    // The player: the range, a zero first time clearing its label.
    window->findChild<LiveViewPlayerContext*>()->setPlayerContext(true);
    // Some old text is needed here, since a label that was empty from the start could not show
    // that it was cleared.
    d.footerLeft->setText(QStringLiteral("old"));
    const tq::TqPEGTime last(ms + 3600000, 0);
    // The first time is default-constructed and clears the left label; the last one lies an hour
    // after the frame, 3600000 ms, and fills the right label.
    window->findChild<LiveViewEvents*>()->eventRange(kGarden, tq::TqPEGTime(), last);
    QCOMPARE(d.footerLeft->text(), QString());
    QCOMPARE(d.footerRight->text(), shown(last));
    QVERIFY(window->state().playerActionsEnabled);
    // Leaves the player again, because the next part is about the centre label in the live view.
    window->findChild<LiveViewPlayerContext*>()->setPlayerContext(false);

    // The alarm next to the present.
    EventDB::Alarm alarm;
    alarm.nodeID = QString::fromLatin1(kGarden);
    alarm.time = QDateTime::fromMSecsSinceEpoch(ms + 60000, Qt::UTC);
    store()->addAlarm(alarm);
    // The fake clock is set to the frame's time, which puts the stored alarm 60000 ms, one minute,
    // ahead of the present.
    m_clock->setWallMs(ms);
    window->findChild<LiveViewEvents*>()->showNextAlarmEvent(kGarden);
    QCOMPARE(window->views().currentEventTime().raw(), ms + 60000);
    QCOMPARE(d.footerCentre->text(), shown(tq::TqPEGTime(ms + 60000, 0)));

    // Without a store: nothing.
    EventDB::instance(EventDB::eRelease, QString());
    window->findChild<LiveViewEvents*>()->showNextAlarmEvent(kSideDoor);
    // The value of the previous step is still there, so the call without a store neither cleared
    // nor replaced it.
    QCOMPARE(window->views().currentEventTime().raw(), ms + 60000);
}

// The generated meta-object code included below belongs to the test class of this source file and
// has to come after its definition.
ORVANE_TEST_MAIN(TestLiveViewEvents)
#include "tst_liveviewevents.moc"
