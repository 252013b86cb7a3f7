/*
 * Puts events straight into an open event store, or raises them at a simulated door station, and
 * compares what the explorer and mailbox windows list. init empties the store's folder, opens the
 * store and adds six events; cleanup releases it. Windows and tests share this one store through
 * EventDB::instance, so a window follows what a test adds, and a test can count what a window has
 * marked as seen. Row texts are read from the list widget itself, so the order of the rows is
 * checked as well.
 */
#include "support/TestEnvironment.h"

#include "sessionwindow/SessionWindow.h"
#include "appscreens/EventExplorer.h"
#include "appscreens/NodeInquiryWindow.h"
#include "eventstore/AlarmEvent.h"
#include "eventstore/Event.h"
#include "eventstore/EventDB.h"
#include "eventstore/EventDispatcher.h"
#include "sim/SimEvents.h"
#include "support/FindChild.h"
#include "support/SimFixture.h"

#include <QDir>
#include <QLabel>
#include <QTreeWidget>

#include <memory>

using tq::EventDB;
using tq::NodeInquiryWindow;
using namespace orvanetest::demo;

namespace {

// A fixed base in UTC keeps the order of the events dependent on their minutes alone, whatever the
// day or time zone of the run.
const QDateTime kNoon(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

// Type 1 is listed as a door bell or, in a mailbox, as a message; type 0 is listed as an alarm.
// Only the door bell events here are given a mailbox and a seen state.
EventDB::Alarm storedEvent(const char* camera, int minute, int type, int mailbox = 0, bool seen = false)
{
    EventDB::Alarm alarm;
    alarm.nodeID = QString::fromLatin1(camera);
    alarm.time = kNoon.addSecs(60 * minute);
    alarm.type = type;
    alarm.trigger = type == 1 ? QStringLiteral("bell") : QStringLiteral("motion");
    alarm.mailboxID = mailbox;
    alarm.messageSeen = seen;
    return alarm;
}

// The rows of the window's list: camera column and kind column.
QStringList rows(const NodeInquiryWindow& window)
{
    // The widget is found by its object name, so renaming it in the window breaks these tests.
    // Column 0 is not compared.
    auto* tree = orvanetest::child<QTreeWidget>(&window, "eventTree");
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        out << tree->topLevelItem(i)->text(1) + QStringLiteral(" / ") + tree->topLevelItem(i)->text(2);
    return out;
}

// Asks the store and not the window, so it tells what was really written back. The result of the
// query is used without a check: a store must be open when this is called.
int unseen(const QString& camera, int mailbox)
{
    return EventDB::instance(EventDB::eQuery, QString())
        ->countAlarms((tq::Event::NODEID == camera) && (tq::AlarmEvent::MAILBOX_ID == mailbox)
                      && (tq::AlarmEvent::MESSAGE_SEEN == false));
}

// The window is for the main entrance alone. The map names only mailbox 1, which is where the
// title gets Reception from. The live view may be null and stays owned by the caller.
std::unique_ptr<NodeInquiryWindow> mailboxWindow(QWidget* liveView, long mailbox)
{
    tq::SBellAddressee reception;
    reception.name = QStringLiteral("Reception");
    return std::make_unique<NodeInquiryWindow>(boost::shared_ptr<tq::NodeView>(), tq::NodeIDList{ kEntrance },
                                               QList<long>{ mailbox }, nullptr, liveView,
                                               NodeInquiryWindow::eViewMailbox,
                                               QMap<long, tq::SBellAddressee>{ { 1L, reception } });
}

} // namespace

// The explorer and mailbox windows of the event store: which events they
// list, messages marked seen when shown, the explorer's journaled calls.
class TestInquiryWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void explorerListsItsCamerasEvents_data();
    void explorerListsItsCamerasEvents();
    void mailboxMarksMessagesSeenWhenShown();
    void ringOfADoorStationReachesItsMailbox();
    void withoutStoreTheWindowSaysSo();
    void explorerCallsAreJournaled();
    void liveViewMayGoFirst();

private:
    // The store opened last. It belongs to EventDB, which gives it up on eRelease; after that the
    // pointer must be set anew before use.
    EventDB* m_store = nullptr;
};

void TestInquiryWindow::initTestCase()
{
    orvanetest::resetSimulation();
}

void TestInquiryWindow::init()
{
    // The store keeps its events in the folder: each test starts with none.
    QDir(orvanetest::TestEnvironment::current()->root() + "/EventCache").removeRecursively();
    // The folder has to be emptied before this call, or events of the test before would be counted
    // again.
    m_store = EventDB::instance(EventDB::eOpen, orvanetest::TestEnvironment::current()->root() + "/EventCache");
    QVERIFY(m_store);
    // Two events for the garden, one for the lobby and three for the entrance. Of those three,
    // mailbox 1 has an unseen one at minute 1 and a seen one at minute 4, and mailbox 2 an unseen
    // one at minute 3. The expected rows and counts below rest on this set.
    m_store->addAlarm(storedEvent(kGarden, 0, 0));
    m_store->addAlarm(storedEvent(kEntrance, 1, 1, 1));
    m_store->addAlarm(storedEvent(kLobby, 2, 0));
    m_store->addAlarm(storedEvent(kEntrance, 3, 1, 2));
    m_store->addAlarm(storedEvent(kEntrance, 4, 1, 1, true));
    m_store->addAlarm(storedEvent(kGarden, 5, 0));
}

void TestInquiryWindow::cleanup()
{
    EventDB::instance(EventDB::eRelease, QString());
}

void TestInquiryWindow::explorerListsItsCamerasEvents_data()
{
    QTest::addColumn<QStringList>("cameras");
    QTest::addColumn<QStringList>("listed");
    // Garden at minute 5, lobby at 2, garden at 0; the entrance's events are left out.
    QTest::newRow("two cameras, newest first")
        << QStringList{ kGarden, kLobby } << QStringList{ "Garden / Alarm", "Lobby / Alarm", "Garden / Alarm" };
    QTest::newRow("door station") << QStringList{ kEntrance }
                                  << QStringList{ "Main Entrance / Door bell", "Main Entrance / Door bell",
                                                  "Main Entrance / Door bell" };
    // An empty camera list means no events, not the events of all cameras.
    QTest::newRow("no camera in use") << QStringList() << QStringList();
}

void TestInquiryWindow::explorerListsItsCamerasEvents()
{
    QFETCH(QStringList, cameras);
    QFETCH(QStringList, listed);
    NodeInquiryWindow window(boost::shared_ptr<tq::NodeView>(), cameras, {}, nullptr, nullptr,
                             NodeInquiryWindow::eViewExplorer, {});
    QCOMPARE(window.windowTitle(), QStringLiteral("Event Explorer"));
    // It is a window of its own because it was given no parent.
    QVERIFY(window.isWindow());
    QCOMPARE(rows(window), listed);
    // It follows the store.
    m_store->addAlarm(storedEvent(kLobby, 9, 0));
    // Only the first row of the table includes the lobby, so there the list grows from 3 to 4; the
    // others stay at 3 and 0. The list is read straight after the store has changed, without
    // waiting.
    QCOMPARE(rows(window).size(), listed.size() + (cameras.contains(kLobby) ? 1 : 0));
    // Explorer windows mark nothing seen.
    window.show();
    // The door station row matters most here: it lists this very message and must still leave it
    // unseen.
    QCOMPARE(unseen(kEntrance, 1), 1);
}

void TestInquiryWindow::mailboxMarksMessagesSeenWhenShown()
{
    auto window = mailboxWindow(nullptr, 1);
    QCOMPARE(window->windowTitle(), QStringLiteral("Mailbox of Reception - Main Entrance"));
    // The newest comes first: the seen message of minute 4, then the new one of minute 1. The
    // message of minute 3 is in mailbox 2 and does not show.
    QCOMPARE(rows(*window), QStringList({ "Main Entrance / Message", "Main Entrance / New message" }));
    // Not shown yet: nothing is seen.
    QCOMPARE(unseen(kEntrance, 1), 1);

    window->show();
    // Messages are marked when the window is shown, so the count is read only once the window is
    // on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(unseen(kEntrance, 1), 0);
    // The list still tells which one was new; the other mailbox is untouched.
    QCOMPARE(window->eventExplorer()->newMessageCount(), 1);
    QCOMPARE(unseen(kEntrance, 2), 1);

    // A message arriving while it is shown is seen at once.
    m_store->addAlarm(storedEvent(kEntrance, 10, 1, 1));
    // At minute 10 it is the newest message and so takes the first row.
    QCOMPARE(rows(*window).first(), QStringLiteral("Main Entrance / New message"));
    QCOMPARE(unseen(kEntrance, 1), 0);
    // Two messages from init and the one just added make three. The count of new ones stays at 1:
    // the arrival is new, while the message of minute 1, seen since the window was shown, no
    // longer counts.
    QCOMPARE(orvanetest::child<QLabel>(window.get(), "statusLabel")->text(), QStringLiteral("3 message(s), 1 new"));
}

void TestInquiryWindow::ringOfADoorStationReachesItsMailbox()
{
    // The six events of init would spoil the counts below, which are for the two rings alone.
    m_store->clear();
    // Dispatcher, observing window and its server are all set up before the first ring is raised.
    tq::EventDispatcher::instance()->start(nullptr, nullptr);
    tq::SessionWindow listener;
    listener.observeNodes({ kEntrance }, true);
    QVERIFY(listener.openHTTPServer(0));
    // Bell 0 of the main entrance is Reception's button: mailbox 1.
    auto window = mailboxWindow(nullptr, 1);
    QVERIFY(tq::sim::SimEvents::instance()->raise(kEntrance, tq::sim::SimEvent(tq::sim::SimEvent::eRing, 0, 0)));
    QTRY_COMPARE(rows(*window), QStringList({ "Main Entrance / New message" }));
    QVERIFY(tq::sim::SimEvents::instance()->raise(kEntrance, tq::sim::SimEvent(tq::sim::SimEvent::eRing, 0, 1)));
    // Waiting for the store comes first: the size of the list does not change with the second
    // ring, so the next check would also pass if that ring had not arrived yet.
    QTRY_COMPARE(m_store->countAlarms(), 2);
    QCOMPARE(rows(*window).size(), 1);
    tq::EventDispatcher::releaseInstance();
}

void TestInquiryWindow::withoutStoreTheWindowSaysSo()
{
    // From here on the pointer that init set is no longer valid; it is set again below, and
    // cleanup then releases the store opened there.
    EventDB::instance(EventDB::eRelease, QString());
    auto window = mailboxWindow(nullptr, 1);
    window->show();
    QCOMPARE(rows(*window), QStringList());
    QCOMPARE(orvanetest::child<QLabel>(window.get(), "statusLabel")->text(), QStringLiteral("No event store is open."));
    // A store opened later is read at the next refresh.
    // The store keeps its events in the folder: each test starts with none.
    QDir(orvanetest::TestEnvironment::current()->root() + "/EventCache").removeRecursively();
    m_store = EventDB::instance(EventDB::eOpen, orvanetest::TestEnvironment::current()->root() + "/EventCache");
    m_store->addAlarm(storedEvent(kEntrance, 1, 1, 1));
    window->eventExplorer()->refresh();
    QCOMPARE(rows(*window).size(), 1);
}

void TestInquiryWindow::explorerCallsAreJournaled()
{
    NodeInquiryWindow window(boost::shared_ptr<tq::NodeView>(), { kLobby, kGarden }, {}, nullptr, nullptr,
                             NodeInquiryWindow::eViewExplorer, {});
    tq::EventExplorer* explorer = window.eventExplorer();
    explorer->setDisplayMode(kLobby, 3);
    // Null is journaled as the word null. Settings are journaled by their keys only, so the 2 of
    // the sharpness does not show and is checked through imageProcSettings.
    explorer->setImageProcSettings(kGarden, nullptr);
    const QVariantMap sharpen{ { "sharpness", 2 } };
    explorer->setImageProcSettings(kGarden, &sharpen);
    QCOMPARE(explorer->journal(), QStringList({ "setDisplayMode(cam-lobby,3)", "setImageProcSettings(cam-garden,null)",
                                                "setImageProcSettings(cam-garden,{sharpness})" }));
    QCOMPARE(explorer->displayMode(kLobby), 3);
    QCOMPARE(explorer->imageProcSettings(kGarden), sharpen);
    // Null gives the camera its own processing and display mode back.
    explorer->setImageProcSettings(kLobby, nullptr);
    // The lobby was set to mode 3 above; -1 stands for no mode set here.
    QCOMPARE(explorer->displayMode(kLobby), -1);
}

void TestInquiryWindow::liveViewMayGoFirst()
{
    auto liveView = std::make_unique<QWidget>();
    // The live view is handed over as a plain reference, not as the parent. A parent would delete
    // the window along with itself, and the unique_ptr would then delete it again.
    auto window = mailboxWindow(liveView.get(), 1);
    QCOMPARE(window->liveView(), liveView.get());
    liveView.reset();
    // The window notices that the view is gone and answers null instead of a dangling pointer, so
    // it can still be shown and list its messages.
    QCOMPARE(window->liveView(), nullptr);
    window->show();
    QCOMPARE(rows(*window).size(), 2);
}

ORVANE_TEST_MAIN(TestInquiryWindow)

#include "tst_inquirywindow.moc"
