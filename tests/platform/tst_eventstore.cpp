/*
 * Runs the alarm store, the dispatcher that fills it and the windows that list it against one
 * another in a single process. The store is a process-wide object reached through
 * EventDB::instance(), whose mode argument looks it up, opens it or closes it. Alarms enter either
 * directly through addAlarm() or as notifications through EventDispatcher, and leave through
 * queries, a change signal and the two browsers. Since the store, dispatcher, controller, pools
 * and export counter are all shared objects, each test has to leave them as the next one expects,
 * and cleanup() does so for the store and its folder.
 */
#include "support/TestEnvironment.h"

#include "appscreens/AlarmController.h"
#include "appscreens/AlarmListBrowser.h"
#include "appscreens/EventDBBrowser.h"
#include "appscreens/ExportContainer.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "eventstore/EventDB.h"
#include "deviceproperties/NotificationMessage.h"
#include "eventstore/EventDispatcher.h"
#include "support/LogCapture.h"
#include "support/Screenshots.h"
#include "support/WireGuard.h"
#include "tqm/tqmQtSignalThreadPool.h"
#include "tqm/tqmQtThreadPool.h"

#include <QAtomicInt>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QThread>
#include <QRunnable>
#include <QSignalSpy>
#include <QTreeWidget>

// Counts the calls made through EventDB::instanceCall(), which finds the slot by its signature in
// a string. Renaming the slot therefore still compiles, and shows only when the tests run.
class EventSlot : public QObject
{
    Q_OBJECT
public:
    int calls = 0;
public slots:
    void connectEventDb() { ++calls; }
};

namespace {

// Fills in only the fields the tests compare. The bell number is not among them, so the tests of
// additional bells go through the dispatcher instead.
tq::EventDB::Alarm alarm(const QString& node, const QDateTime& time, int type, const QString& trigger,
                         int mailbox = 0, bool seen = false)
{
    tq::EventDB::Alarm a;
    a.nodeID = node;
    a.time = time;
    a.type = type;
    a.trigger = trigger;
    a.mailboxID = mailbox;
    a.messageSeen = seen;
    return a;
}

// A fixed moment in local time, from which the tests count in seconds, so that expected orders and
// distances do not depend on when they run.
const QDateTime kNoon(QDate(2024, 5, 1), QTime(12, 0));

} // namespace

// Qt Test finds the tests through the private slots, runs them in the order declared and repeats
// one for each row of its _data() partner. A test declared outside that section would compile but
// not run.
class TestEventStore : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void instanceModes();
    void dataLockedLeavesTheFolderAlone();
    void badArguments_data();
    void badArguments();
    void instanceCallRunsOnceTheStoreExists();
    void queries();
    void mailboxMessages();
    void storeIsBounded();
    void dispatcherStoresAlarmsAndRings_data();
    void dispatcherStoresAlarmsAndRings();
    void dispatcherAndController();
    void threadPools();
    void exportContainer();
    void browsers();
    void eventBrowserNamesCamerasAndShowsWholeTimes();

private:
    // Lies under the test environment's own root. The path has to be absolute, because the store
    // refuses a relative one.
    QString cache() const { return orvanetest::TestEnvironment::current()->root() + "/data/EventCache"; }
};

// Qt Test calls this after each test and after each data row, also when one has failed. The store
// is closed first, so that its folder is not removed while it is still open.
void TestEventStore::cleanup()
{
    tq::EventDB::instance(tq::EventDB::eRelease, QString());
    // Each test starts with an empty store.
    QDir(cache()).removeRecursively();
}

// Mode 0 only looks the store up and gives null while none is open. Mode 2 opens it and makes the
// folder, and mode 4 closes it and returns null.
void TestEventStore::instanceModes()
{
    QVERIFY(!tq::EventDB::instance(0, QString()));
    tq::EventDB* store = tq::EventDB::instance(2, cache());
    QVERIFY(store);
    QVERIFY(QDir(cache()).exists());
    QCOMPARE(store->path(), cache());
    QVERIFY(!store->dataLocked());
    QCOMPARE(tq::EventDB::instance(0, QString()), store);
    // Opening again answers the open store, whatever the path.
    QCOMPARE(tq::EventDB::instance(1, cache()), store);
    // The path is ignored once a store is open: the answer is the same pointer, not a second store
    // in the other folder.
    QCOMPARE(tq::EventDB::instance(2, cache() + "/other"), store);
    QVERIFY(!tq::EventDB::instance(4, QString()));
    QVERIFY(!tq::EventDB::instance(0, QString()));
    // Releasing twice is harmless.
    QVERIFY(!tq::EventDB::instance(4, QString()));
}

// Mode 1 opens the store with its data locked: the folder is not made, yet alarms are still
// accepted and counted.
void TestEventStore::dataLockedLeavesTheFolderAlone()
{
    const QString path = cache() + "/locked";
    tq::EventDB* store = tq::EventDB::instance(1, path);
    QVERIFY(store);
    QVERIFY(store->dataLocked());
    QVERIFY(!QDir(path).exists());
    store->addAlarm(alarm("cam-1", kNoon, 1, "bell"));
    QCOMPARE(store->countAlarms(), 1);
}

void TestEventStore::badArguments_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("path");
    // The first two rows and the last have a valid mode and an unusable path, the two between a
    // usable path and an unknown mode. /dev/null is no directory, so no folder can be made under
    // it.
    QTest::newRow("empty path") << 2 << "";
    QTest::newRow("relative path") << 2 << "EventCache";
    QTest::newRow("unknown mode") << 3 << "/tmp/x";
    QTest::newRow("negative mode") << -1 << "/tmp/x";
    QTest::newRow("folder under a file") << 2 << "/dev/null/EventCache";
}

void TestEventStore::badArguments()
{
    QFETCH(int, mode);
    QFETCH(QString, path);
    // Captured from before the call, so that the refusal's own message is counted.
    orvanetest::LogCapture log(3);
    QVERIFY(!tq::EventDB::instance(mode, path));
    // A refused opening must not leave a half-made store behind for later lookups. This lookup
    // logs nothing itself, which is why exactly one message is expected below.
    QVERIFY(!tq::EventDB::instance(0, QString()));
    QCOMPARE(log.messages(3).size(), 1);
}

// A call asked for before the store exists is kept until it opens; one asked for afterwards is
// queued at once. Either way it runs a single time for each request.
void TestEventStore::instanceCallRunsOnceTheStoreExists()
{
    EventSlot receiver;
    QVERIFY(tq::EventDB::instanceCall(&receiver, "connectEventDb()", Qt::QueuedConnection));
    // Lets the event loop run, so that a call made too early would be delivered and counted here.
    QTest::qWait(20);
    QCOMPARE(receiver.calls, 0);
    QVERIFY(tq::EventDB::instance(2, cache()));
    // Queued: not inside the opening call.
    QCOMPARE(receiver.calls, 0);
    QTRY_COMPARE(receiver.calls, 1);

    // With the store open, the SLOT form is accepted and runs once more.
    QVERIFY(tq::EventDB::instanceCall(&receiver, "1connectEventDb ()", Qt::QueuedConnection));
    QTRY_COMPARE(receiver.calls, 2);
    // Time for a surplus call to arrive: the check above would pass as soon as the count reached
    // 2, even with a third call still queued.
    QTest::qWait(20);
    QCOMPARE(receiver.calls, 2);

    orvanetest::LogCapture log(2);
    const orvanetest::WireGuard::Expected refused(QStringLiteral("has no slot noSuchSlot()"));
    // An unknown slot and a null receiver are both refused at the time of asking, with one message
    // each, rather than when the call falls due.
    QVERIFY(!tq::EventDB::instanceCall(&receiver, "noSuchSlot()", Qt::QueuedConnection));
    QVERIFY(!tq::EventDB::instanceCall(nullptr, "connectEventDb()", Qt::QueuedConnection));
    QCOMPARE(log.messages(2).size(), 2);

    // A receiver deleted before the store opens is not called.
    tq::EventDB::instance(4, QString());
    // The store was closed just above, so this request has to wait, and the receiver dies while it
    // is waiting. There is no count left to compare: the test passes if opening the store and
    // running the event loop get by without touching the deleted object.
    auto* gone = new EventSlot;
    QVERIFY(tq::EventDB::instanceCall(gone, "connectEventDb()", Qt::QueuedConnection));
    delete gone;
    QVERIFY(tq::EventDB::instance(2, cache()));
    QTest::qWait(20);
}

// Adds alarms out of time order, at +600, -600, 0 and +1200 seconds from noon, then searches from
// noon in both directions.
void TestEventStore::queries()
{
    tq::EventDB* store = tq::EventDB::instance(2, cache());
    QSignalSpy changed(store, &tq::EventDB::dbChangesOnAlarm);
    store->addAlarm(alarm("cam-1", kNoon.addSecs(600), 0, "vm"));
    store->addAlarm(alarm("cam-1", kNoon.addSecs(-600), 1, "bell"));
    store->addAlarm(alarm("cam-2", kNoon, 0, "pir"));
    store->addAlarm(alarm("cam-1", kNoon.addSecs(1200), 0, "pir"));
    QCOMPARE(changed.count(), 4);

    // Kept in time order.
    const QList<tq::EventDB::Alarm> all = store->alarms();
    QCOMPARE(all.size(), 4);
    for (int i = 1; i < all.size(); ++i)
        QVERIFY(all.at(i - 1).time <= all.at(i).time);
    QCOMPARE(store->countAlarms([](const tq::EventDB::Alarm& a) { return a.nodeID == "cam-1"; }), 3);
    QCOMPARE(store->countAlarms([](const tq::EventDB::Alarm& a) { return a.type == 1; }), 1);

    tq::EventDB::Alarm found;
    // The third argument turns the search backwards. From noon, cam-1 has "vm" at +600 ahead and
    // "bell" at -600 behind; cam-2's alarm at noon itself is nearer but belongs to another camera.
    QVERIFY(store->findNextAlarm("cam-1", kNoon, false, {}, &found));
    QCOMPARE(found.trigger, QStringLiteral("vm"));
    QVERIFY(store->findNextAlarm("cam-1", kNoon, true, {}, &found));
    QCOMPARE(found.trigger, QStringLiteral("bell"));
    // A list of triggers narrows the search: "vm" at +600 is passed over for "pir" at +1200. The
    // empty list used above accepts any trigger.
    QVERIFY(store->findNextAlarm("cam-1", kNoon, false, { "pir" }, &found));
    QCOMPARE(found.time, kNoon.addSecs(1200));
    // Exactly at the time counts.
    QVERIFY(store->findNextAlarm("cam-2", kNoon, true, {}, &found));
    // One second past cam-2's only alarm nothing lies ahead, and the search does not wrap round to
    // the start.
    QVERIFY(!store->findNextAlarm("cam-2", kNoon.addSecs(1), false, {}, &found));
    QVERIFY(!store->findNextAlarm("cam-3", kNoon, false, {}, &found));

    store->clear();
    QCOMPARE(store->countAlarms(), 0);
    // Four additions and one clearing: emptying the store signals once, not once for each alarm
    // removed.
    QCOMPARE(changed.count(), 5);
}

// Marking messages as seen goes by camera and mailbox together. Of the four messages, two match
// cam-1 and mailbox 3; the one in mailbox 4 and the one of cam-2 must stay unseen.
void TestEventStore::mailboxMessages()
{
    tq::EventDB* store = tq::EventDB::instance(2, cache());
    store->addAlarm(alarm("cam-1", kNoon, 1, "bell", 3));
    store->addAlarm(alarm("cam-1", kNoon.addSecs(5), 1, "bell", 3));
    store->addAlarm(alarm("cam-1", kNoon.addSecs(9), 1, "bell", 4));
    store->addAlarm(alarm("cam-2", kNoon, 1, "bell", 3));
    const auto unseen = [](const tq::EventDB::Alarm& a) {
        return a.nodeID == "cam-1" && a.mailboxID != 0 && !a.messageSeen;
    };
    QCOMPARE(store->countAlarms(unseen), 3);
    // Attached after the additions, so it counts the marking alone. Two messages marked in one
    // call give one signal, and the repeated call, which changes nothing, gives none.
    QSignalSpy changed(store, &tq::EventDB::dbChangesOnAlarm);
    QCOMPARE(store->setMessagesSeen("cam-1", 3), 2);
    QCOMPARE(store->countAlarms(unseen), 1);
    QCOMPARE(store->setMessagesSeen("cam-1", 3), 0);
    QCOMPARE(changed.count(), 1);
}

// Adds ten alarms more than the store holds, one second apart. Those at 0 to 9 seconds are
// dropped, so the first one left is at noon plus 10 seconds.
void TestEventStore::storeIsBounded()
{
    tq::EventDB* store = tq::EventDB::instance(2, cache());
    orvanetest::LogCapture log(2);
    const int extra = 10;
    for (int i = 0; i < tq::EventDB::kMaxAlarms + extra; ++i)
        store->addAlarm(alarm("cam-1", kNoon.addSecs(i), 0, "motion"));
    QCOMPARE(store->countAlarms(), tq::EventDB::kMaxAlarms);
    // The oldest made room; said once, not for every event.
    QCOMPARE(store->alarms().first().time, kNoon.addSecs(extra));
    QCOMPARE(log.messages(2).size(), 1);
}

void TestEventStore::dispatcherStoresAlarmsAndRings_data()
{
    using tq::NotificationMessage;
    // The first six columns set up the case; the last two are what the stored alarm must show. A
    // ring is stored as type 1 and an alarm as type 0.
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("trigger");
    QTest::addColumn<int>("mailbox");
    QTest::addColumn<int>("bell");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("type"); // -1: nothing stored
    QTest::addColumn<QString>("name");
    QTest::newRow("motion alarm") << int(NotificationMessage::eAlarm) << int(NotificationMessage::eTriggerMotion) << 0
                                  << 0 << true << true << 0 << "motion";
    QTest::newRow("alarm of an older camera") << int(NotificationMessage::eAlarm) << int(NotificationMessage::eTriggerNone)
                                              << 0 << 0 << true << true << 0 << "";
    QTest::newRow("ring with a message") << int(NotificationMessage::eRing) << int(NotificationMessage::eTriggerBell) << 4
                                         << 0 << true << true << 1 << "bell";
    QTest::newRow("ring of an additional bell") << int(NotificationMessage::eRing)
                                                << int(NotificationMessage::eTriggerBell) << 4 << 2 << true << true << 1
                                                << "bell";
    QTest::newRow("withdrawn ring") << int(NotificationMessage::eRingCancel) << int(NotificationMessage::eTriggerBell)
                                    << 0 << 0 << true << true << -1 << "";
    QTest::newRow("dispatcher stopped") << int(NotificationMessage::eAlarm) << int(NotificationMessage::eTriggerPIR) << 0
                                        << 0 << false << true << -1 << "";
    QTest::newRow("no store") << int(NotificationMessage::eAlarm) << int(NotificationMessage::eTriggerPIR) << 0 << 0 << true
                              << false << -1 << "";
}

void TestEventStore::dispatcherStoresAlarmsAndRings()
{
    QFETCH(int, event);
    QFETCH(int, trigger);
    QFETCH(int, mailbox);
    QFETCH(int, bell);
    QFETCH(bool, running);
    QFETCH(bool, open);
    QFETCH(int, type);
    QFETCH(QString, name);
    // Left closed for the "no store" row, where the dispatcher has to cope with finding none.
    // cleanup() has closed the store of the row before.
    if (open)
        tq::EventDB::instance(2, cache())->clear();
    tq::EventDispatcher* dispatcher = tq::EventDispatcher::instance();
    if (running)
        dispatcher->start(nullptr, nullptr);
    // The dispatcher takes the time in milliseconds since the epoch; comparing with kNoon below
    // shows that it comes back as the same moment.
    const quint64 time = quint64(kNoon.toMSecsSinceEpoch());
    // The return value tells whether an alarm was stored, so it is false for a withdrawn ring, a
    // stopped dispatcher and a missing store alike.
    QCOMPARE(dispatcher->dispatchNotification("cam-1", event, time, trigger, mailbox, bell), type >= 0);
    tq::EventDispatcher::releaseInstance();
    if (type < 0) {
        // The test for an open store has to come first, because without one the lookup returns
        // null and must not be dereferenced.
        QVERIFY(!open || tq::EventDB::instance(0, QString())->countAlarms() == 0);
        return;
    }
    const QList<tq::EventDB::Alarm> stored = tq::EventDB::instance(0, QString())->alarms();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().nodeID, QStringLiteral("cam-1"));
    QCOMPARE(stored.first().time, kNoon);
    QCOMPARE(stored.first().type, type);
    QCOMPARE(stored.first().trigger, name);
    QCOMPARE(stored.first().mailboxID, mailbox);
    QCOMPARE(stored.first().bell, bell);
    QCOMPARE(stored.first().messageSeen, false);
}

// The two shared objects differ in how they come about. EventDispatcher::instance() makes one on
// demand, so hasInstance() is needed to see that it is gone; AlarmController::instance() only
// looks, and createInstance() makes it.
void TestEventStore::dispatcherAndController()
{
    tq::EventDispatcher* dispatcher = tq::EventDispatcher::instance();
    QCOMPARE(tq::EventDispatcher::instance(), dispatcher);
    QSignalSpy started(dispatcher, &tq::EventDispatcher::started);
    QVERIFY(dispatcher->start(nullptr, nullptr));
    // Starting a running dispatcher succeeds again but does not repeat the started() signal.
    QVERIFY(dispatcher->start(nullptr, nullptr));
    QVERIFY(dispatcher->isRunning());
    QCOMPARE(started.count(), 1);
    dispatcher->stop();
    QVERIFY(!dispatcher->isRunning());
    tq::EventDispatcher::releaseInstance();
    QVERIFY(!tq::EventDispatcher::hasInstance());
    tq::EventDispatcher::releaseInstance();

    QVERIFY(!tq::AlarmController::instance());
    tq::AlarmController* controller = tq::AlarmController::createInstance();
    QVERIFY(controller);
    QCOMPARE(tq::AlarmController::createInstance(), controller);
    QCOMPARE(tq::AlarmController::instance(), controller);
    tq::AlarmController::releaseInstance();
    QVERIFY(!tq::AlarmController::instance());
}

void TestEventStore::threadPools()
{
    QAtomicInt done(0);
    tq::tqmQtThreadPool* pool = tq::tqmQtThreadPool::globalInstance();
    QCOMPARE(tq::tqmQtThreadPool::globalInstance(), pool);
    // The jobs refer to a counter on this function's stack, so none may still be running when the
    // function returns.
    for (int i = 0; i < 4; ++i)
        pool->start([&done]() { QThread::msleep(20); done.fetchAndAddOrdered(1); });
    // Deleting waits for the running jobs.
    tq::tqmQtThreadPool::deleteGlobalInstance();
    QVERIFY(!tq::tqmQtThreadPool::hasGlobalInstance());
    // At least one, not four: the check does not demand that jobs still queued at the deletion are
    // run.
    QVERIFY(done.loadAcquire() >= 1);

    tq::tqmQtSignalThreadPool::globalInstance();
    QVERIFY(tq::tqmQtSignalThreadPool::hasGlobalInstance());
    tq::tqmQtSignalThreadPool::deleteGlobalInstance();
    tq::tqmQtSignalThreadPool::deleteGlobalInstance();
    QVERIFY(!tq::tqmQtSignalThreadPool::hasGlobalInstance());
}

void TestEventStore::exportContainer()
{
    tq::ExportContainer* exports = tq::ExportContainer::get();
    QCOMPARE(tq::ExportContainer::get(), exports);
    QVERIFY(exports->isEmpty());
    QSignalSpy changed(exports, &tq::ExportContainer::countChanged);
    exports->setCount(2);
    QCOMPARE(exports->count(), 2);
    // A negative count is taken as zero. The changes are then 2, 0, 1 and 0 again, which makes the
    // four signals expected at the end.
    exports->setCount(-3);
    QCOMPARE(exports->count(), 0);
    exports->setCount(1);
    exports->clear();
    QVERIFY(exports->isEmpty());
    QCOMPARE(changed.count(), 4);
}

void TestEventStore::browsers()
{
    tqgui::EventDBBrowser browser;
    // No store is open yet, so this passes null: the browser then lists nothing and says so in its
    // status line, while the alarm list refuses to execute.
    browser.openDatabase(tq::EventDB::instance(0, QString()));
    QCOMPARE(browser.eventCount(), 0);
    QVERIFY(browser.findChild<QLabel*>("statusLabel")->text().contains("No event store"));

    tqgui::AlarmListBrowser without(nullptr);
    QVERIFY(!without.execute());

    tq::EventDB* store = tq::EventDB::instance(2, cache());
    store->addAlarm(alarm("cam-1", kNoon, 1, "bell"));
    browser.openDatabase(store);
    QCOMPARE(browser.eventCount(), 1);
    tqgui::AlarmListBrowser list(store);
    QVERIFY(list.execute());
    QCOMPARE(list.alarmCount(), 1);

    // Both follow the store; the newest comes first.
    store->addAlarm(alarm("cam-2", kNoon.addSecs(60), 0, "vm"));
    QCOMPARE(browser.eventCount(), 2);
    QCOMPARE(list.alarmCount(), 2);
    // Found by object name, so renaming the widget breaks the test. Column 1 holds the camera and
    // column 3 the trigger.
    QTreeWidget* tree = browser.findChild<QTreeWidget*>("eventTree");
    QCOMPARE(tree->topLevelItem(0)->text(1), QStringLiteral("cam-2"));
    // Known triggers in the user's words, others as the camera sent them.
    QCOMPARE(tree->topLevelItem(1)->text(3), QStringLiteral("Door bell"));
    QCOMPARE(tree->topLevelItem(0)->text(3), QStringLiteral("vm"));
    store->addAlarm(alarm("cam-3", kNoon.addSecs(120), 0, "motion"));
    QCOMPARE(tree->topLevelItem(0)->text(3), QStringLiteral("Video motion"));

    // The store going away leaves the windows usable.
    tq::EventDB::instance(4, QString());
    browser.refresh();
    QCOMPARE(browser.eventCount(), 0);
    QVERIFY(!list.execute());
}

// The user knows the cameras by their names, and reads each time whole.
void TestEventStore::eventBrowserNamesCamerasAndShowsWholeTimes()
{
    // Only this camera is known to NodeDB. "cam-gone" stands for one that has been removed but
    // still has alarms, and is listed by its ID for want of a name.
    auto node = boost::make_shared<tq::IPDeviceNode>(QStringLiteral("cam-named"));
    node->setName(QStringLiteral("Front Door"));
    QVERIFY(tq::NodeDB::getDB()->insertNode(node));
    tq::EventDB* store = tq::EventDB::instance(2, cache());
    store->addAlarm(alarm("cam-named", kNoon, 1, "bell"));
    store->addAlarm(alarm("cam-gone", kNoon.addSecs(60), 0, "motion"));
    tqgui::EventDBBrowser browser;
    browser.openDatabase(store);
    QTreeWidget* tree = browser.findChild<QTreeWidget*>("eventTree");
    QStringList cameras;
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
        cameras << tree->topLevelItem(row)->text(1);
    QVERIFY2(cameras.contains("Front Door") && cameras.contains("cam-gone") && !cameras.contains("cam-named"),
             qPrintable(cameras.join(", ")));
    // The widths are measured only once the window is on screen, when the layout has settled. A
    // column narrower than its text would cut short a time or a camera's name.
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    for (int column = 0; column < 2; ++column) {
        for (int row = 0; row < tree->topLevelItemCount(); ++row) {
            const QString text = tree->topLevelItem(row)->text(column);
            QVERIFY2(tree->columnWidth(column) >= tree->fontMetrics().horizontalAdvance(text), qPrintable(text));
        }
    }
    orvanetest::saveShot(&browser, QStringLiteral("event-store-%1.png").arg(QLocale().name()));

    // The Alarm List's lower list names them alike.
    tqgui::AlarmListBrowser alarms(store);
    QVERIFY(alarms.execute());
    QListWidget* list = alarms.findChild<QListWidget*>("alarmList");
    QStringList lines;
    for (int row = 0; row < list->count(); ++row)
        lines << list->item(row)->text();
    // The separators on both sides make sure the name fills its whole part of the line. Each
    // camera has one alarm, so each must match exactly one line.
    QVERIFY2(lines.filter(" - Front Door - ").size() == 1 && lines.filter(" - cam-gone - ").size() == 1
                 && lines.filter("cam-named").isEmpty(),
             qPrintable(lines.join(", ")));
    // NodeDB is shared by the whole process and cleanup() does not reset it, so the camera is
    // taken out here.
    tq::NodeDB::getDB()->removeNode(QStringLiteral("cam-named"));
}

// The moc file included below holds the meta-objects of EventSlot and TestEventStore. It is needed
// because both classes are defined in a source file, not in a header.
ORVANE_TEST_MAIN(TestEventStore)
#include "tst_eventstore.moc"
