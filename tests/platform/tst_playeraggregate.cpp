#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettings.h"
#include "core/OrvaneUsers.h"
#include "menuhandler/MenuHandler.h"
#include "nodewidgets/NodeWidget.h"
#include "clipplayer/PlayerAggregate.h"
#include "nodewidgets/Playlist.h"
#include "eventstore/EventDB.h"
#include "sim/SimStreamSource.h"
#include "support/SimFixture.h"
#include "support/WindowsUser.h"

#include <QAction>
#include <QDir>
#include <QMainWindow>
#include <QSignalSpy>

#include <limits>
#include <memory>

using tq::NodeWidget;
using tq::PlayerAggregate;

namespace {

const qint64 kStart = 1767225600000; // 2026-01-01 00:00 UTC

tq::TqPEGTime at(int seconds)
{
    return tq::TqPEGTime(kStart + seconds * 1000LL, 0);
}

// A window with the action table, as the windows that hold a player.
class Window : public QMainWindow, public tq::MenuHandler
{
    Q_OBJECT
public:
    Window()
        : QMainWindow()
        , tq::MenuHandler(this, this, menuBar(), nullptr)
    {
    }
};

} // namespace

// The player aggregate: its actions run the element's player, its choices
// are kept in the settings.
class TestPlayerAggregate : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void actionsRunTheElement_data();
    void actionsRunTheElement();
    void oneOfThePlayingActionsIsChecked();
    void eventStepsKeepToTheFilter();
    void settingsRoundTrip();
    void playbackParamsFollowTheCurrentTime();
    void receivedPlaylistsAreKept();
    void busyWhileTheElementWaitsForItsFrame();
    void statisticsCountTheShownRange();
    void searchStepsThroughWhatItFound();
    void ringsFilteredByBell();
    void disconnectedActionsLeaveThePlayerAlone();
    void motionWindowOfNoNumberIsRefused_data();
    void motionWindowOfNoNumberIsRefused();

private:
    void trigger(EApplAction action);
    // Opens the event store with the events of the garden camera at these
    // seconds after kStart, raised by the triggers.
    tq::EventDB* storeEvents(const QList<QPair<int, const char*>>& events);

    // The window's user: the Administrator, who may use the player.
    OrvaneUsers m_users;
    std::unique_ptr<Window> m_window;
    NodeWidget* m_element = nullptr;
    PlayerAggregate* m_player = nullptr;
};

void TestPlayerAggregate::init()
{
    orvanetest::resetSimulation();
    tq::ApplSettings().clear();
    orvanetest::logOnForWindows(m_users);
    m_window = std::make_unique<Window>();
    m_element = new NodeWidget(m_window.get());
    m_element->setService(orvanetest::demo::kGarden, NodeWidget::eViewPlayer);
    m_player = new PlayerAggregate(m_window.get(), m_window.get());
    m_player->initialize(2);
    m_player->setNodeWidget(m_element, nullptr);
    m_player->connectActions();
    m_player->loadSettings();
    m_player->enableActions();
    m_element->clearJournal();
}

void TestPlayerAggregate::cleanup()
{
    m_window.reset();
}

void TestPlayerAggregate::trigger(EApplAction action)
{
    QAction* found = m_window->getAction(action);
    QVERIFY(found);
    QVERIFY2(found->isEnabled(), qPrintable(QString::number(action)));
    found->trigger();
}

void TestPlayerAggregate::actionsRunTheElement_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("call");
    QTest::newRow("play") << int(tq::kActionPlay) << "playForward()";
    QTest::newRow("play forward") << int(tq::kActionPlayForward) << "playForward()";
    QTest::newRow("play backward") << int(tq::kActionPlayBackward) << "playBackward()";
    QTest::newRow("stop") << int(tq::kActionStop) << "pausePlaying()";
    QTest::newRow("previous frame") << int(tq::kActionPreviousFrame) << "stepFrame(false)";
    QTest::newRow("next frame") << int(tq::kActionNextFrame) << "stepFrame(true)";
    QTest::newRow("first event") << int(tq::kActionFirstEvent) << "gotoEvent(0,0)";
    QTest::newRow("previous event") << int(tq::kActionPreviousEvent) << "gotoEvent(1,0)";
    QTest::newRow("next event") << int(tq::kActionNextEvent) << "gotoEvent(2,0)";
    QTest::newRow("last event") << int(tq::kActionLastEvent) << "gotoEvent(3,0)";
}

void TestPlayerAggregate::actionsRunTheElement()
{
    QFETCH(int, action);
    QFETCH(QString, call);
    trigger(action);
    QVERIFY2(m_element->journalContains(call), qPrintable(m_element->journal().join(QLatin1Char(' '))));
    // Without an element the actions do nothing.
    m_player->setNodeWidget(nullptr, nullptr);
    m_element->clearJournal();
    trigger(action);
    QVERIFY(m_element->journal().isEmpty());
}

void TestPlayerAggregate::oneOfThePlayingActionsIsChecked()
{
    trigger(141);
    trigger(153);
    QVERIFY(m_window->actionChecked(tq::kActionPlayForward));
    QVERIFY(!m_window->actionChecked(tq::kActionPlayBackward));
    QVERIFY(!m_window->actionChecked(tq::kActionPlay));
    QVERIFY(!m_element->journalContains("pausePlaying()"));
    trigger(153); // unchecked by the user: pauses
    QVERIFY(m_element->journalContains("pausePlaying()"));
    trigger(138);
    trigger(151);
    QVERIFY(!m_window->actionChecked(tq::kActionPlay));
}

void TestPlayerAggregate::eventStepsKeepToTheFilter()
{
    m_player->setFilterEvents(3);
    QVERIFY(m_window->actionChecked(tq::kActionEventFilter));
    trigger(157);
    QVERIFY(m_element->journalContains("gotoEvent(2,3)"));
    trigger(137); // off: every event
    QCOMPARE(m_player->filterEvents(), 0);
    trigger(137); // on again: the type chosen last
    QCOMPARE(m_player->filterEvents(), 3);
    m_player->setFilterEvents(0);
    QVERIFY(!m_window->actionChecked(tq::kActionEventFilter));
}

void TestPlayerAggregate::settingsRoundTrip()
{
    // Shipped defaults: every event; the filter action picks door-bell rings.
    QCOMPARE(m_player->filterEvents(), 0);
    QCOMPARE(m_player->playbackParams().storyMode(), tq::eStoryAll);
    trigger(137);
    QCOMPARE(m_player->filterEvents(), 1);
    trigger(158);
    m_player->setFilterEvents(4);
    m_player->writeSettings();

    Window other;
    PlayerAggregate restored(&other, &other);
    restored.connectActions();
    restored.loadSettings();
    QCOMPARE(restored.filterEvents(), 4);
    QVERIFY(other.actionChecked(tq::kActionEventFilter));
    QVERIFY(other.actionChecked(tq::kActionEventsInSequence));
    QCOMPARE(restored.playbackParams().storyMode(), tq::eStoryEvents);
}

void TestPlayerAggregate::playbackParamsFollowTheCurrentTime()
{
    QCOMPARE(m_player->playbackParams().playerMode(), tq::ePlayerRecent);
    QVERIFY(!m_player->playbackParams().paused());
    m_player->setCurrentTime(tq::TqPEGTime(1767225600000, 0));
    QCOMPARE(m_player->currentTime(), tq::TqPEGTime(1767225600000, 0));
    QCOMPARE(m_player->playbackParams().playerMode(), tq::ePlayerPlay);
    QCOMPARE(m_player->playbackParams().time(), tq::TqPEGTime(1767225600000, 0));
}

void TestPlayerAggregate::receivedPlaylistsAreKept()
{
    tq::Playlist first;
    first.append(orvanetest::demo::kGarden, tq::TqPEGTime(1000), tq::TqPEGTime(2000));
    tq::Playlist second;
    second.append(orvanetest::demo::kLobby, tq::TqPEGTime(3000), tq::TqPEGTime(4000));
    QObject::connect(m_element, &NodeWidget::exportPlaylist, m_player, &PlayerAggregate::receivePlaylist);
    emit m_element->exportPlaylist(first);
    m_player->receivePlaylist(second);
    const QList<tq::Playlist::Entry> kept = m_player->playlist().entries();
    QCOMPARE(kept.size(), 2);
    QCOMPARE(kept.at(0).node, QString(orvanetest::demo::kGarden));
    QCOMPARE(kept.at(1).last, tq::TqPEGTime(4000));
}

void TestPlayerAggregate::busyWhileTheElementWaitsForItsFrame()
{
    using orvanetest::demo::kGarden;
    using orvanetest::demo::kLobby;
    // The cameras' pictures are coded anew: the first frame keeps the player waiting.
    tq::sim::SimStreamSource::instance().clear();
    QSignalSpy shown(m_player, &PlayerAggregate::showBusyState);
    QSignalSpy hidden(m_player, &PlayerAggregate::hideBusyState);
    m_window->setCentralWidget(m_element);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_element->startPlaying(m_player->playbackParams(), true);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.first().at(0).toString(), QString(kGarden));
    QCOMPARE(hidden.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(hidden.count(), 1, 20000);
    QCOMPARE(hidden.first().at(0).toString(), QString(kGarden));
    QCOMPARE(shown.count(), 1);

    // A frame that is there at once: nothing to wait for.
    trigger(145);
    // Under a loaded machine the next coded frame may take longer than
    // QTRY's default; what counts is that no busy state comes with it.
    QTRY_VERIFY_WITH_TIMEOUT(m_element->displayedFrames() >= 2, 20000);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(hidden.count(), 1);

    // Waiting for another camera's frame when the element is taken away:
    // the busy state ends with it.
    m_element->setService(kLobby, NodeWidget::eViewPlayer);
    m_element->startPlaying(m_player->playbackParams(), true);
    QCOMPARE(shown.count(), 2);
    QCOMPARE(shown.last().at(0).toString(), QString(kLobby));
    m_player->setNodeWidget(nullptr, nullptr);
    QCOMPARE(hidden.count(), 2);
    QCOMPARE(hidden.last().at(0).toString(), QString(kLobby));
}

tq::EventDB* TestPlayerAggregate::storeEvents(const QList<QPair<int, const char*>>& events)
{
    // The store keeps its events in the folder: each test starts with none.
    QDir(orvanetest::TestEnvironment::current()->root() + "/events").removeRecursively();
    tq::EventDB* store =
        tq::EventDB::instance(tq::EventDB::eOpen, orvanetest::TestEnvironment::current()->root() + "/events");
    if (!store)
        return nullptr;
    store->clear();
    for (const auto& event : events) {
        tq::EventDB::Alarm alarm;
        alarm.nodeID = orvanetest::demo::kGarden;
        alarm.time = QDateTime::fromMSecsSinceEpoch(at(event.first).raw(), Qt::UTC);
        alarm.trigger = QString::fromLatin1(event.second);
        alarm.type = alarm.trigger == QLatin1String("bell") ? 1 : 0;
        store->addAlarm(alarm);
    }
    tq::EventDB::Alarm other; // another camera's, inside the range
    other.nodeID = orvanetest::demo::kLobby;
    other.time = QDateTime::fromMSecsSinceEpoch(at(15).raw(), Qt::UTC);
    other.trigger = QStringLiteral("motion");
    store->addAlarm(other);
    return store;
}

// The statistics count the camera's events of the range the element shows,
// by what raised them, and follow the range when it moves.
void TestPlayerAggregate::statisticsCountTheShownRange()
{
    QVERIFY(storeEvents({ { 5, "motion" }, { 10, "motion" }, { 20, "pir" }, { 25, "manual" }, { 90, "motion" } }));
    emit m_element->eventRange(orvanetest::demo::kGarden, at(0), at(60));
    QVERIFY(!m_player->statisticsShown());
    trigger(142);
    QVERIFY(m_player->statisticsShown());
    const QMap<QString, int> expected{ { "motion", 2 }, { "pir", 1 }, { "manual", 1 } };
    QCOMPARE(m_player->statistics(), expected);
    emit m_element->eventRange(orvanetest::demo::kGarden, at(15), at(100));
    const QMap<QString, int> moved{ { "motion", 1 }, { "pir", 1 }, { "manual", 1 } };
    QCOMPARE(m_player->statistics(), moved);
    trigger(142);
    QVERIFY(!m_player->statisticsShown());
    tq::EventDB::instance(tq::EventDB::eRelease, QString());
}

// A search keeps the camera's events of the span raised by the sensor; the
// element goes to the first, the result actions step through them (not
// beyond either end), and clearing forgets them.
void TestPlayerAggregate::searchStepsThroughWhatItFound()
{
    QVERIFY(storeEvents({ { 5, "motion" }, { 10, "pir" }, { 20, "motion" }, { 40, "motion" }, { 90, "motion" } }));
    const auto utc = [](int seconds) { return QDateTime::fromMSecsSinceEpoch(at(seconds).raw(), Qt::UTC); };
    QCOMPARE(m_player->search(utc(0), utc(60), QStringLiteral("motion")), 3);
    QCOMPARE(m_player->searchResults(), (QList<tq::TqPEGTime>{ at(5), at(20), at(40) }));
    QCOMPARE(m_player->searchIndex(), 0);
    QVERIFY(m_element->journalContains(QStringLiteral("setTimePos(%1)").arg(at(5).raw())));
    trigger(149);
    trigger(149);
    QCOMPARE(m_player->searchIndex(), 2);
    QVERIFY(m_element->journalContains(QStringLiteral("setTimePos(%1)").arg(at(40).raw())));
    m_element->clearJournal();
    trigger(149); // at the end
    QCOMPARE(m_player->searchIndex(), 2);
    QVERIFY(!m_element->journal().join(QLatin1Char(' ')).contains(QLatin1String("setTimePos")));
    trigger(147);
    QVERIFY(m_element->journalContains(QStringLiteral("setTimePos(%1)").arg(at(20).raw())));
    // Any sensor, a span that holds one event.
    QCOMPARE(m_player->search(utc(8), utc(12), QString()), 1);
    trigger(150);
    QVERIFY(m_player->searchResults().isEmpty());
    QCOMPARE(m_player->searchIndex(), -1);
    tq::EventDB::instance(tq::EventDB::eRelease, QString());
}

// A bell chosen in the filter menu, the event steps go through that bell's
// rings only; a bell the camera lacks filters nothing, and ends a filter
// when the next camera lacks it.
void TestPlayerAggregate::ringsFilteredByBell()
{
    // A bell the camera lacks is no filter.
    m_player->setControlMode(186);
    QCOMPARE(m_player->filterEvents(), 0);
    m_player->setNumBells(3);
    m_player->setControlMode(186);
    QCOMPARE(m_player->filterEvents(), 186);
    QVERIFY(m_window->actionChecked(tq::kActionEventFilter));
    trigger(157);
    QVERIFY2(m_element->journalContains("gotoEvent(2,1,,2)"), qPrintable(m_element->journal().join(' ')));
    m_player->setNumBells(1);
    QCOMPARE(m_player->filterEvents(), 0);
    QVERIFY(!m_window->actionChecked(tq::kActionEventFilter));
}

// Taken off the actions, the player does nothing when they are used.
void TestPlayerAggregate::disconnectedActionsLeaveThePlayerAlone()
{
    m_player->disconnectActions();
    QVERIFY(!m_player->actionsConnected());
    trigger(157);
    trigger(142);
    QVERIFY(m_element->journal().isEmpty());
    QVERIFY(!m_player->statisticsShown());
    m_player->connectActions();
    trigger(157);
    QVERIFY(m_element->journalContains("gotoEvent(2,0)"));
}

void TestPlayerAggregate::motionWindowOfNoNumberIsRefused_data()
{
    QTest::addColumn<QRectF>("window");
    const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
    const qreal inf = std::numeric_limits<qreal>::infinity();
    QTest::newRow("left NaN") << QRectF(nan, 0.2, 0.3, 0.3);
    QTest::newRow("top NaN") << QRectF(0.2, nan, 0.3, 0.3);
    QTest::newRow("width NaN") << QRectF(0.2, 0.2, nan, 0.3);
    QTest::newRow("height NaN") << QRectF(0.2, 0.2, 0.3, nan);
    QTest::newRow("left -inf, width inf") << QRectF(-inf, 0.2, inf, 0.3);
    QTest::newRow("left inf") << QRectF(inf, 0.2, 0.3, 0.3);
    QTest::newRow("width inf") << QRectF(0.2, 0.2, inf, 0.3);
    QTest::newRow("height -inf") << QRectF(0.2, 0.2, 0.3, -inf);
}

// A window whose coordinates are no finite numbers is refused as the player
// takes it: the window and the motion found in it stay as they were.
void TestPlayerAggregate::motionWindowOfNoNumberIsRefused()
{
    QFETCH(QRectF, window);
    m_player->setPostEventMotion(true);
    const QRectF drawn(0.25, 0.25, 0.5, 0.5);
    m_player->setMotionWindow(drawn);
    QCOMPARE(m_player->motionWindow(), drawn);
    m_player->setMotionWindow(window);
    QCOMPARE(m_player->motionWindow(), drawn);
    // A window of numbers is still taken after it.
    m_player->setMotionWindow(QRectF(0.5, 0.5, 0.25, 0.25));
    QCOMPARE(m_player->motionWindow(), QRectF(0.5, 0.5, 0.25, 0.25));
}

ORVANE_TEST_MAIN(TestPlayerAggregate)
#include "tst_playeraggregate.moc"
