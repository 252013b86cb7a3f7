#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "menuhandler/MenuHandler.h"
#include "layoutengine/PictureElement.h"
#include "clipplayer/PlayerAggregate.h"
#include "sessionwindow/SessionConfigurator.h"
#include "layoutengine/TextElement.h"
#include "layoutengine/VideoElement.h"
#include "CameraPropertyIds.h"
#include "control/LiveViewPlayerContext.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyValues.h"
#include "eventstore/EventDB.h"
#include "eventstore/EventDispatcher.h"
#include "devicedriverkit/INodeConfigSession.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimNetwork.h"
#include "sim/SimRecorder.h"
#include "support/CallJournal.h"
#include "support/CameraLogins.h"
#include "support/FakeLiveViewActions.h"
#include "support/FakeLiveViewOnScreen.h"
#include "support/FakeLiveViewSessions.h"
#include "support/FakeLiveViewShared.h"
#include "support/FakeLiveViewShell.h"
#include "support/FakeLiveViewViews.h"
#include "support/LiveWindowFixture.h"
#include "support/ModalAnswerer.h"
#include "support/Screenshots.h"
#include "support/SimFixture.h"
#include "windows/OrvaneWindow.h"
#include "windows/LiveViewLayouts.h"
#include "windows/TqFrameTimeEdit.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QMenu>
#include <QSignalSpy>
#include <QToolBar>
#include <QToolButton>

using orvanetest::LiveWindowFixture;
using orvanetest::ModalAnswerer;
using tq::EventDB;

namespace {

const char kCamera[] = "cam-01";
// A camera beside it whose stored login it refuses (windowWith).
const char kRefusing[] = "cam-02";
const char kLiveIcon[] = ":/view/icns/ico_liveBlue.png";
const char kPlayerIcon[] = ":/view/icns/ico_eventBlue.png";
const char kErrorIcon[] = ":/view/icns/ico_eventRed.png";
using CameraPropertyIds::kDisplayMode;
using CameraPropertyIds::kDisplayModeState;

QList<QAction*> eastBar(OrvaneWindow* window)
{
    const QToolBar* bar = window->toolBar(QString::fromLatin1(tq::kToolbarEast));
    return bar ? bar->actions() : QList<QAction*>();
}

// What the simulated camera shows on its lens 0, as if it had applied it.
void showOnCamera(const QString& mode)
{
    const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(kCamera);
    QVERIFY(config);
    auto* property = dynamic_cast<tq::StringOptionsProperty*>(config->properties().property(kDisplayMode, 0));
    QVERIFY(property);
    QVERIFY(property->value().contains(mode));
    property->value().setSelectedValue(mode);
}

void addEvent(const char* trigger, qint64 ms, int bell = 0)
{
    EventDB::Alarm alarm;
    alarm.nodeID = QString::fromLatin1(kCamera);
    alarm.time = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    alarm.trigger = QString::fromLatin1(trigger);
    alarm.type = alarm.trigger == QLatin1String("bell") ? 1 : 0;
    alarm.bell = bell;
    EventDB::instance(EventDB::eQuery, QString())->addAlarm(alarm);
}

// The context label shows the icon and the element of one context.
void verifyContextLabel(OrvaneWindow* window, bool player)
{
    const LiveViewShared::Displays& d = window->state().displays;
    QVERIFY(d.contextLabel && d.liveElement && d.playerElement);
    QCOMPARE(d.contextLabel->pixmapPath(), QString::fromLatin1(player ? kPlayerIcon : kLiveIcon));
    QVERIFY(d.contextLabel->isVisible());
    QCOMPARE(d.playerElement->isVisible(), player);
    QCOMPARE(d.liveElement->isVisible(), !player);
}

// Clicks the action's tool button; one the bar has no room for is reached
// through the bar's extension button, as a user reaches it.
void click(OrvaneWindow* window, EApplAction action)
{
    QToolButton* button = window->toolButtonForAction(action);
    auto* bar = button ? qobject_cast<QToolBar*>(button->parentWidget()) : nullptr;
    if (bar && !button->isVisible()) {
        auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY(more && more->isVisible());
        QTest::mouseClick(more, Qt::LeftButton);
        QTRY_VERIFY(button->isVisible());
    }
    QVERIFY2(button && button->isVisible() && button->isEnabled(), qPrintable(QString::number(action)));
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

// The player context of the main image and the window's reactions to what
// the main camera and its video element report: the family alone over the
// fake window for its rules, and through the live-view window on a
// simulated camera as the user meets them.
class TestPlayerContext : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void recordingErrorFollowsTheStatus_data();
    void recordingErrorFollowsTheStatus();
    void layoutSizeForDisplayMode_data();
    void layoutSizeForDisplayMode();

    void playerAndBack();
    void goingLiveEndsThePlayersFunctions();
    void recordingPlays();
    void playShowsWhatPlays_data();
    void playShowsWhatPlays();
    void refusedLoginToldOnce_data();
    void refusedLoginToldOnce();
    void recordingShownInTheLiveDisplayMode();
    void subViewCropToldToTheCamera();
    void sensorFilterMenu();
    void recordingErrorAppearsAndClears();
    void switchLayoutAskedOnce();
    void lensReportedByTheImage_data();
    void lensReportedByTheImage();
    void screenshots();

private:
    // alone: the camera is the only one of the window's list, whose
    // firmware is then known (the manual alarm is offered). With
    // secondRefuses the list's second camera is one like it whose login in
    // the store it refuses.
    OrvaneWindow* windowWith(const char* demoId, bool alone = false, bool secondRefuses = false);
    bool reportDisplayMode(OrvaneWindow* window, const QString& mode);

    LiveWindowFixture m_fixture;
};

void TestPlayerContext::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestPlayerContext::cleanupTestCase()
{
    m_fixture.deleteWindow();
}

OrvaneWindow* TestPlayerContext::windowWith(const char* demoId, bool alone, bool secondRefuses)
{
    m_fixture.deleteWindow();
    orvanetest::resetSimulation();
    m_fixture.reset();
    orvanetest::addCameraLike(kCamera, demoId);
    if (secondRefuses) {
        orvanetest::addCameraLike(kRefusing, demoId);
        orvanetest::storeLogin(QString::fromLatin1(kRefusing), QStringLiteral("admin"), QStringLiteral("not its own"));
    }
    const QStringList cameras = alone ? QStringList{ kCamera } : LiveWindowFixture::cameraIds(1, 4);
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, cameras);
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, cameras);
    OrvaneWindow* window = m_fixture.createShownWindow();
    if (!window)
        return nullptr;
    window->retrieveNode(kCamera, false);
    if (!QTest::qWaitFor([&] { return LiveWindowFixture::setsRead(window, kCamera, tq::EPropertySet(0)); }))
        return nullptr;
    return window;
}

// The camera shows the mode and reports it, as after a display-mode commit.
bool TestPlayerContext::reportDisplayMode(OrvaneWindow* window, const QString& mode)
{
    showOnCamera(mode);
    window->retrieveNode(kCamera, false);
    if (!QTest::qWaitFor([&] { return window->cameraFacts().displayMode(kCamera, 0) == mode; }))
        return false;
    emit window->views().mainVideoElement()->propertyChanged(kCamera, tq::PropertyID(kDisplayModeState));
    return true;
}

// Status 2 of the main camera's recording target is an error: the target
// icon turns red and the status displays ask about it; any other status
// ends a shown error and the target icon follows the camera again.
void TestPlayerContext::recordingErrorFollowsTheStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("after");
    QTest::addColumn<int>("errorsAsked");
    QTest::addColumn<int>("targetsAsked");
    QTest::newRow("2 sets") << 2 << false << true << 1 << 0;
    QTest::newRow("0 clears") << 0 << true << false << 0 << 1;
    QTest::newRow("1 clears") << 1 << true << false << 0 << 1;
    QTest::newRow("5 clears") << 5 << true << false << 0 << 1;
    QTest::newRow("0 without an error") << 0 << false << false << 0 << 0;
}

void TestPlayerContext::recordingErrorFollowsTheStatus()
{
    QFETCH(int, status);
    QFETCH(bool, before);
    QFETCH(bool, after);
    QFETCH(int, errorsAsked);
    QFETCH(int, targetsAsked);
    orvanetest::CallJournal journal;
    orvanetest::FakeLiveViewShared shared;
    orvanetest::FakeLiveViewShell shell(journal);
    orvanetest::FakeLiveViewViews views(journal, shared);
    orvanetest::FakeLiveViewSessions sessions(journal);
    orvanetest::FakeLiveViewActions actions(journal, *shell.windowWidget());
    orvanetest::FakeLiveViewOnScreen onScreen(journal);
    shell.setPlayerActions(actions);
    tq::PictureElement target;
    shared.state().displays.recordingTarget = &target;
    shared.state().mainNode = QString::fromLatin1(kCamera);
    shared.state().recordingError = before;
    LiveViewPlayerContext family(shared, shell, views, sessions, sessions, actions, onScreen);
    QSignalSpy errors(&family, &LiveViewPlayerContext::recordingErrorWanted);
    QSignalSpy targets(&family, &LiveViewPlayerContext::recordingTargetWanted);

    // Another camera's report changes nothing.
    family.recordingErrorChanged(QStringLiteral("cam-02"), status == 2 ? 0 : 2);
    QCOMPARE(shared.state().recordingError, before);
    QVERIFY(errors.isEmpty());
    QVERIFY(targets.isEmpty());

    family.recordingErrorChanged(QString::fromLatin1(kCamera), status);
    QCOMPARE(shared.state().recordingError, after);
    QCOMPARE(errors.count(), errorsAsked);
    QCOMPARE(targets.count(), targetsAsked);
    if (after) {
        QCOMPARE(target.pixmapPath(), QString::fromLatin1(kErrorIcon));
        QCOMPARE(target.statusTip(), QStringLiteral("Error using recording target"));
    }
}

// Panorama wants the second row family (4 to 7), every other mode the
// first (0 to 3); the partner is the size at the same place of the other.
void TestPlayerContext::layoutSizeForDisplayMode_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("partner");
    QTest::newRow("panorama from 2") << "panorama" << 2 << 6;
    QTest::newRow("panorama from 0") << "panorama" << 0 << 4;
    QTest::newRow("panorama at 7") << "panorama" << 7 << -1;
    QTest::newRow("simple from 6") << "simple" << 6 << 2;
    QTest::newRow("simple from 4") << "simple" << 4 << 0;
    QTest::newRow("simple at 3") << "simple" << 3 << -1;
    QTest::newRow("no row layout") << "panorama" << 12 << -1;
}

void TestPlayerContext::layoutSizeForDisplayMode()
{
    QFETCH(QString, mode);
    QFETCH(int, size);
    QFETCH(int, partner);
    QCOMPARE(LiveViewPlayerContext::layoutSizeFor(mode, size), partner);
}

// The user presses the player button: the main image plays the recorded
// images with the player's bar, the east bar offers the image mode instead
// of the format context; pressed again, all is live as before.
void TestPlayerContext::playerAndBack()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    tq::VideoElement* main = window->views().mainVideoElement();
    QAction* player = window->getAction(tq::kActionPlayer);
    QVERIFY(player && main);
    QVERIFY(eastBar(window).contains(window->getAction(tq::kActionFormat)));
    const tq::PictureElement* target = window->state().displays.recordingTarget;
    QTRY_VERIFY(!target->pixmapPath().isEmpty());
    const QString targetIcon = target->pixmapPath();

    verifyContextLabel(window, false);

    player->trigger();
    QVERIFY(window->state().playerShown);
    QVERIFY(player->isChecked());
    QCOMPARE(window->viewRecord(0).context, 1);
    verifyContextLabel(window, true);
    QTRY_COMPARE(main->viewMode(), int(tq::NodeWidget::eViewPlayer));
    const QToolBar* playerBar = window->toolBar(QString::fromLatin1(tq::kToolbarPlayer));
    QVERIFY(playerBar && playerBar->isVisible());
    QVERIFY(eastBar(window).contains(window->getAction(tq::kActionImageMode)));
    QVERIFY(!eastBar(window).contains(window->getAction(tq::kActionFormat)));
    // The player's buttons work once the recording's range is known.
    QTRY_VERIFY(window->actionEnabled(tq::kActionPlay));

    player->trigger();
    QVERIFY(!window->state().playerShown);
    QVERIFY(!player->isChecked());
    QCOMPARE(window->viewRecord(0).context, 0);
    QTRY_COMPARE(main->viewMode(), int(tq::NodeWidget::eViewLive));
    QVERIFY(!playerBar->isVisible());
    QVERIFY(eastBar(window).contains(window->getAction(tq::kActionFormat)));
    QVERIFY(!eastBar(window).contains(window->getAction(tq::kActionImageMode)));
    verifyContextLabel(window, false);
    // The header shows the recording target again, as before.
    QTRY_COMPARE(target->pixmapPath(), targetIcon);
}

// In the player of a door station with three bells the user switches the
// statistics and post-event motion on, searches for rings and filters them
// by bell; live and back again, the statistics and the motion are off and
// the search is empty, and the statistics stay off in the settings.
void TestPlayerContext::goingLiveEndsThePlayersFunctions()
{
    QVERIFY(EventDB::instance(EventDB::eOpen, orvanetest::TestEnvironment::current()->root() + "/EventCache"));
    EventDB::instance(EventDB::eQuery, QString())->clear();
    OrvaneWindow* window = windowWith(orvanetest::demo::kSideDoor);
    QVERIFY(window);
    // Two additional bell modules.
    const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(kCamera);
    for (const quint32 module : { 0x2007u, 0x2008u }) {
        auto* present = dynamic_cast<tq::BoolProperty*>(config->properties().property(module, 0));
        QVERIFY(present);
        present->setValue(true);
    }
    window->retrieveNode(kCamera, false);
    QTRY_COMPARE(tq::SessionConfigurator::numBells(window->getConfigSession(kCamera)), 3);
    const qint64 ms = QDateTime::currentMSecsSinceEpoch() - 60000;
    addEvent("bell", ms, 0);
    addEvent("bell", ms + 10000, 2);
    addEvent("motion", ms + 20000);
    addEvent("bell", ms + 30000, 0);

    window->getAction(tq::kActionPlayer)->trigger();
    QVERIFY(window->state().playerShown);
    tq::PlayerAggregate& aggregate = window->playerAggregate();
    QTRY_VERIFY(window->actionEnabled(tq::kActionStatistics));
    click(window, tq::kActionStatistics);
    QVERIFY(aggregate.statisticsShown());

    // The search for door-bell rings of the last day.
    ModalAnswerer answerer;
    answerer.answer(
        [](QWidget* modal) {
            auto* events = modal->findChild<QComboBox*>(QStringLiteral("sensorComboBox"));
            auto* from = modal->findChild<QDateTimeEdit*>(QStringLiteral("fromEdit"));
            if (!events || !from)
                return false;
            from->setDateTime(QDateTime::currentDateTime().addDays(-1));
            events->setFocus();
            const int last = events->count() - 1;
            while (events->currentData().toString() != QLatin1String("bell") && events->currentIndex() < last)
                QTest::keyClick(events, Qt::Key_Down);
            QTest::keyClick(modal, Qt::Key_Return);
            return true;
        },
        QStringLiteral("Search Events"));
    click(window, tq::kActionSearch);
    QVERIFY(answerer.waitDone());
    QCOMPARE(aggregate.searchResults().size(), 3);

    // The third bell's rings only: the next ring goes to it.
    QCOMPARE(window->menuAction(186)->isVisible(), true);
    QCOMPARE(window->menuAction(187)->isVisible(), false);
    window->menuAction(186)->trigger();
    tq::VideoElement* main = window->views().mainVideoElement();
    main->clearJournal();
    click(window, tq::kActionNextEvent);
    QCOMPARE(orvanetest::callsNamed(main->journal(), { "gotoEvent" }), QStringList{ "gotoEvent(2,1,,2)" });
    // Post-event motion: a window on the picture, the recording searched.
    click(window, tq::kActionPostEventMotion);
    QVERIFY(aggregate.postEventMotion());
    QVERIFY(window->actionChecked(tq::kActionPostEventMotion));

    window->getAction(tq::kActionPlayer)->trigger();
    QVERIFY(!window->state().playerShown);
    QVERIFY(!aggregate.statisticsShown());
    QVERIFY(!aggregate.postEventMotion());
    QVERIFY(aggregate.searchResults().isEmpty());
    QVERIFY(!aggregate.actionsConnected());
    {
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupPlayer);
        QCOMPARE(settings.value(tq::kPlayerStatistics, true).toBool(), false);
    }

    window->getAction(tq::kActionPlayer)->trigger();
    QVERIFY(window->state().playerShown);
    QVERIFY(!aggregate.statisticsShown());
    QVERIFY(!window->actionChecked(tq::kActionStatistics));
    QVERIFY(!aggregate.postEventMotion());
    QVERIFY(!window->actionChecked(tq::kActionPostEventMotion));
    QVERIFY(aggregate.searchResults().isEmpty());
    QVERIFY(aggregate.actionsConnected());
    // The bell filter chosen before comes back with the player.
    QCOMPARE(aggregate.filterEvents(), 186);
    QVERIFY(answerer.unexpected().isEmpty());
    EventDB::instance(EventDB::eRelease, QString());
}

// The user raises a manual alarm and opens the player: the alarm is an
// event the player goes to; after the recording stopped growing Play stays
// offered when the window reads the camera again, and plays on from there.
void TestPlayerContext::recordingPlays()
{
    // The store keeps its events in the folder: each test starts with none.
    QDir(orvanetest::TestEnvironment::current()->root() + "/EventCache").removeRecursively();
    EventDB* store = EventDB::instance(EventDB::eOpen, orvanetest::TestEnvironment::current()->root() + "/EventCache");
    QVERIFY(store);
    store->clear();
    QVERIFY(tq::EventDispatcher::instance()->start(nullptr, nullptr));
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden, true);
    QVERIFY(window);
    QTRY_VERIFY_WITH_TIMEOUT(window->actionEnabled(tq::kActionManualAlarm), 10000);
    window->getAction(tq::kActionManualAlarm)->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(store->countAlarms() == 1, 10000);
    const EventDB::Alarm alarm = store->alarms().first();
    QCOMPARE(alarm.trigger, QStringLiteral("manual"));
    QTest::qWait(1500);
    QVERIFY(tq::sim::SimRecorder::instance()->setSwitchedOn(kCamera, false));

    window->getAction(tq::kActionPlayer)->trigger();
    QTRY_VERIFY(window->actionEnabled(tq::kActionPlay));
    // Live and back, and the camera read afresh: the recording is the same.
    window->getAction(tq::kActionPlayer)->trigger();
    window->getAction(tq::kActionPlayer)->trigger();
    window->retrieveNode(kCamera, false);
    QTest::qWait(1500);
    QVERIFY(window->actionEnabled(tq::kActionPlay));

    tq::VideoElement* main = window->views().mainVideoElement();
    click(window, tq::kActionPreviousEvent);
    const qint64 at = alarm.time.toMSecsSinceEpoch();
    QTRY_VERIFY(qAbs(main->frameTime().raw() - at) <= 40);
    click(window, tq::kActionPlay);
    QVERIFY(window->actionChecked(tq::kActionPlay));
    QTRY_VERIFY(main->frameTime().raw() >= at + 400);
    tq::EventDispatcher::releaseInstance();
    EventDB::instance(EventDB::eRelease, QString());
}

void TestPlayerContext::playShowsWhatPlays_data()
{
    // How Play is pressed: its tool button (the one road the window offers
    // to it), or its action as a menu entry or a key would trigger it.
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("camera"); // what the camera does with its login
    for (const char* road : { "tool button", "action" }) {
        for (const char* camera : { "takes it", "refuses it", "refuses it while playing" })
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(road, camera))) << road << camera;
    }
}

// The user opens the player, stops it and presses Play. A camera that
// takes its login plays and Play stays pressed. One whose owner changed its
// password behind the program's back plays nothing: Play comes up again,
// also when the camera starts refusing while it plays, and it does not
// start playing by itself when the camera takes a login again.
void TestPlayerContext::playShowsWhatPlays()
{
    QFETCH(QString, road);
    QFETCH(QString, camera);
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    tq::VideoElement* main = window->views().mainVideoElement();
    QToolButton* play = window->toolButtonForAction(tq::kActionPlay);
    QVERIFY(main && play);
    ModalAnswerer answerer;
    for (int box = 0; box < 4; ++box)
        answerer.pressButton(QMessageBox::Ok, QStringLiteral("Error"));
    const QString refusal = QStringLiteral("cam-01 refuses the user name and password stored for it");
    const tq::sim::SimCameraPtr simulated = tq::sim::SimNetwork::instance()->camera(kCamera);
    QVERIFY(simulated);
    const QString password = simulated->password;
    if (camera == QLatin1String("refuses it"))
        simulated->password = QStringLiteral("changed behind");

    window->getAction(tq::kActionPlayer)->trigger();
    QTRY_VERIFY(window->actionEnabled(tq::kActionPlay));
    // The player starts playing by itself, where the camera lets it.
    if (camera == QLatin1String("refuses it")) {
        QTRY_COMPARE(main->signalText(), refusal);
        QVERIFY(!play->isChecked());
    } else {
        QTRY_VERIFY(main->isPlayingRecording());
        QVERIFY(play->isChecked());
    }
    click(window, tq::kActionStop);
    QVERIFY(!play->isChecked());
    QVERIFY(!main->isPlayingRecording());
    if (road == QLatin1String("tool button"))
        click(window, tq::kActionPlay);
    else
        window->getAction(tq::kActionPlay)->trigger();

    if (camera == QLatin1String("takes it")) {
        QVERIFY(play->isChecked());
        const qint64 from = main->frameTime().raw();
        QTRY_VERIFY(main->frameTime().raw() > from);
        QVERIFY(play->isChecked());
        QVERIFY(main->isPlayingRecording());
        QVERIFY(answerer.answered().isEmpty());
        return;
    }
    if (camera == QLatin1String("refuses it while playing")) {
        QVERIFY(play->isChecked());
        const qint64 from = main->frameTime().raw();
        QTRY_VERIFY(main->frameTime().raw() > from);
        simulated->password = QStringLiteral("changed behind");
        QTRY_COMPARE(main->signalText(), refusal);
    }
    QTRY_VERIFY(!play->isChecked());
    QVERIFY(!window->actionChecked(tq::kActionPlay));
    QVERIFY(!main->isPlayingRecording());
    // The box comes after the button is up (the window hears of the
    // refusal through a queued connection).
    QTRY_COMPARE(answerer.answered().filter(refusal).size(), 1);
    // Each playing button again: the camera still refuses, and the button
    // comes up at once, with nothing new to tell.
    for (const EApplAction again : { tq::kActionPlay, tq::kActionPlayBackward, tq::kActionPlayForward }) {
        click(window, again);
        QVERIFY2(!window->toolButtonForAction(again)->isChecked(), qPrintable(QString::number(again)));
        QVERIFY(!main->isPlayingRecording());
    }
    QCOMPARE(answerer.answered().filter(refusal).size(), 1);
    // The camera takes its login again: its recording shows, paused, and
    // plays when the user presses Play.
    simulated->password = password;
    QTRY_VERIFY_WITH_TIMEOUT(main->signalText().isEmpty(), 5000);
    QVERIFY(!main->isPlayingRecording());
    QVERIFY(!play->isChecked());
    click(window, tq::kActionPlay);
    QVERIFY(play->isChecked());
    QTRY_VERIFY(main->isPlayingRecording());
    QVERIFY(answerer.unexpected().isEmpty());
}

void TestPlayerContext::refusedLoginToldOnce_data()
{
    QTest::addColumn<QString>("then"); // what follows the switches and the playing buttons
    QTest::addColumn<int>("boxes");    // the refusal boxes in all
    QTest::newRow("nothing") << "" << 1;
    QTest::newRow("the camera takes its login, then refuses it") << "taken" << 2;
    QTest::newRow("the store's login changes, refused too") << "store" << 2;
}

// In the player, a camera that refuses the login the store holds for it is
// told once, as in the live image: however often a double click on a small
// image switches the player between it and a camera that takes its login,
// and whichever of the player's roads the user takes meanwhile (the playing
// buttons, Stop, live and back, the first and last event, a typed frame
// time). Play comes up without a box. It is told again
// when it refuses anew: after it took its login, or when the store's login
// for it changed.
void TestPlayerContext::refusedLoginToldOnce()
{
    QFETCH(QString, then);
    QFETCH(int, boxes);
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden, false, true);
    QVERIFY(window);
    const tq::sim::SimCameraPtr refusing = tq::sim::SimNetwork::instance()->camera(QString::fromLatin1(kRefusing));
    QVERIFY(refusing);
    QCOMPARE(refusing->user, QStringLiteral("admin"));
    ModalAnswerer answerer;
    for (int box = 0; box < 16; ++box)
        answerer.pressButton(QMessageBox::Ok, QStringLiteral("Error"));
    const QString refusal = QStringLiteral("cam-02 refuses the user name and password stored for it");
    const auto told = [&] {
        orvanetest::settle();
        return answerer.answered().filter(refusal).size();
    };
    tq::VideoElement* main = window->views().mainVideoElement();
    tq::VideoElement* small = window->viewRecord(0).elements.value(1);
    QVERIFY(main && small);
    QTRY_COMPARE(small->signalText(), refusal);
    window->getAction(tq::kActionPlayer)->trigger();
    QTRY_VERIFY(main->isPlayingRecording());
    QVERIFY(window->actionChecked(tq::kActionPlay));

    // A double click on the small image: the player shows its camera, the
    // one before goes to the small image.
    const auto switchTo = [&](const char* to) {
        QTest::mouseDClick(small, Qt::LeftButton);
        return QTest::qWaitFor([&] {
            return window->mainNode() == QLatin1String(to) && main->viewMode() == int(tq::NodeWidget::eViewPlayer)
                && (qstrcmp(to, kRefusing) != 0 || main->signalText() == refusal);
        });
    };
    for (int round = 0; round < 3; ++round) {
        QVERIFY(switchTo(kRefusing));
        QTRY_VERIFY(!window->actionChecked(tq::kActionPlay));
        QVERIFY(!main->isPlayingRecording());
        // The buttons work once the recording's range is known.
        QTRY_VERIFY(window->actionEnabled(tq::kActionPlay));
        for (const EApplAction road : { tq::kActionPlay, tq::kActionPlayBackward, tq::kActionPlayForward,
                                        tq::kActionStop }) {
            click(window, road);
            QVERIFY(!window->actionChecked(road));
        }
        QVERIFY(switchTo(kCamera));
    }
    QVERIFY(switchTo(kRefusing));
    window->getAction(tq::kActionPlayer)->trigger();
    QTRY_COMPARE(main->viewMode(), int(tq::NodeWidget::eViewLive));
    QTRY_COMPARE(main->signalText(), refusal);
    window->getAction(tq::kActionPlayer)->trigger();
    QTRY_COMPARE(main->viewMode(), int(tq::NodeWidget::eViewPlayer));
    QTRY_COMPARE(main->signalText(), refusal);
    QCOMPARE(told(), 1);

    if (then == QLatin1String("taken")) {
        // The player shows it taking its login; its owner changes the
        // password then.
        const QString password = refusing->password;
        refusing->password = QStringLiteral("not its own");
        QTRY_VERIFY_WITH_TIMEOUT(main->signalText().isEmpty() && main->frameSize().isValid(), 5000);
        refusing->password = password;
        QTRY_COMPARE_WITH_TIMEOUT(main->signalText(), refusal, 5000);
        QCOMPARE(told(), 2);
        // The roads that seek: the first and the last event, a frame time
        // typed and confirmed.
        main->clearJournal();
        for (const EApplAction road : { tq::kActionFirstEvent, tq::kActionLastEvent, tq::kActionPlay,
                                        tq::kActionStop })
            click(window, road);
        tq::TqFrameTimeEdit* frameTime = window->state().displays.frameTimeEditor;
        QVERIFY(frameTime && frameTime->isVisible());
        frameTime->setFocus();
        frameTime->setSelectedSection(QDateTimeEdit::SecondSection);
        QTest::keyClick(frameTime, Qt::Key_Down);
        QTest::keyClick(frameTime, Qt::Key_Return);
        QCOMPARE(orvanetest::callsNamed(main->journal(), { "gotoEvent" }).size(), 2);
        QCOMPARE(orvanetest::callsNamed(main->journal(), { "setTimePos" }).size(), 1);
    } else if (then == QLatin1String("store")) {
        orvanetest::storeLogin(QString::fromLatin1(kRefusing), refusing->user, QStringLiteral("another one"));
        QVERIFY(switchTo(kCamera));
        QVERIFY(switchTo(kRefusing));
    }
    QVERIFY(switchTo(kCamera));
    QVERIFY(switchTo(kRefusing));
    QCOMPARE(told(), boxes);
    QVERIFY(!window->actionChecked(tq::kActionPlay));
    QVERIFY(answerer.unexpected().isEmpty());
}

// A camera that records its full image lets the player show the
// recording as the active lens shows it live; one that records what it
// shows plays what it recorded.
void TestPlayerContext::recordingShownInTheLiveDisplayMode()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kLobby);
    QVERIFY(window);
    QVERIFY(QTest::qWaitFor([&] { return LiveWindowFixture::setsRead(window, kCamera, tq::EPropertySet(2)); }));
    tq::VideoElement* main = window->views().mainVideoElement();
    const QString live =
        window->cameraFacts().displayMode(kCamera, main->getActiveEye(window->getConfigSession(kCamera)));
    QVERIFY(!live.isEmpty());
    window->getAction(tq::kActionPlayer)->trigger();
    QCOMPARE(main->recordedDisplayMode(), live);
    window->getAction(tq::kActionPlayer)->trigger();

    auto* full = dynamic_cast<tq::BoolProperty*>(
        tq::sim::SimCameraConfig::of(kCamera)->properties().property(0x2001, 0));
    QVERIFY(full);
    full->setValue(false);
    window->retrieveNode(kCamera, false);
    QTRY_VERIFY(!window->getConfigSession(kCamera)->property(tq::EBoolProperty(0x2001))->value());
    window->getAction(tq::kActionPlayer)->trigger();
    QCOMPARE(main->recordedDisplayMode(), QString());
}

// The main image cropped to a lens tells the camera's step PTZ which
// sub-view it shows (also the second lens, whose bits equal the number of
// sub-views); all of the picture again, none.
void TestPlayerContext::subViewCropToldToTheCamera()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kLobby);
    QVERIFY(window);
    tq::VideoElement* main = window->views().mainVideoElement();
    const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(kCamera);
    main->cropSubview(1);
    QTRY_COMPARE(config->stepSubViews, 2);
    main->cropSubview(0);
    QTRY_COMPARE(config->stepSubViews, 1);
    main->cropSubview(-1);
    QTRY_COMPARE(config->stepSubViews, 0);
}

// The filter menu offers only the sensors the camera has; a sensor chosen
// filters the events the player steps to by it.
void TestPlayerContext::sensorFilterMenu()
{
    QVERIFY(EventDB::instance(EventDB::eOpen, orvanetest::TestEnvironment::current()->root() + "/EventCache"));
    EventDB::instance(EventDB::eQuery, QString())->clear();
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    window->getAction(tq::kActionPlayer)->trigger();
    QVERIFY(window->state().playerShown);

    // The sensors, then the rings of each bell, of which the garden camera
    // has none.
    QCOMPARE(window->menuEntries(tq::kActionEventFilter).size(), 11);
    for (EControlMode bell = 184; bell <= 188; ++bell)
        QVERIFY(!window->menuAction(bell)->isVisible());
    const boost::shared_ptr<tq::INodeConfigSession> session = window->getConfigSession(kCamera);
    using Configurator = tq::SessionConfigurator;
    const QList<QPair<EControlMode, bool>> sensors = {
        { 169, Configurator::supportsVideoMotion(session) }, { 170, Configurator::supportsPIR(session) },
        { 171, Configurator::supportsMicrophone(session) },  { 172, Configurator::supportsInput(session) },
        { 173, Configurator::supportsTemperature(session) }, { 174, Configurator::supportsIllumination(session) },
    };
    int offered = 0;
    for (const auto& sensor : sensors) {
        QAction* entry = window->menuAction(sensor.first);
        QVERIFY2(entry, qPrintable(QString::number(sensor.first)));
        QCOMPARE(entry->isEnabled(), sensor.second);
        offered += sensor.second ? 1 : 0;
    }
    // The garden camera has some of the sensors, not all.
    QVERIFY(offered > 0 && offered < 6);

    // Video motion chosen: the filter is on and the last event is the
    // last motion, not the later one of another sensor.
    const qint64 ms = QDateTime::currentMSecsSinceEpoch() - 60000;
    addEvent("motion", ms);
    addEvent("pir", ms + 10000);
    window->menuAction(169)->trigger();
    QVERIFY(window->actionChecked(tq::kActionEventFilter));
    QCOMPARE(window->playerAggregate().filterEvents(), 169);
    tq::VideoElement* main = window->views().mainVideoElement();
    main->clearJournal();
    window->getAction(tq::kActionLastEvent)->trigger();
    QCOMPARE(orvanetest::callsNamed(main->journal(), { "gotoEvent" }), QStringList{ "gotoEvent(3,0,motion)" });

    // The filter switched off steps to every event again.
    window->getAction(tq::kActionEventFilter)->trigger();
    QVERIFY(!window->actionChecked(tq::kActionEventFilter));
    main->clearJournal();
    window->getAction(tq::kActionLastEvent)->trigger();
    QCOMPARE(orvanetest::callsNamed(main->journal(), { "gotoEvent" }), QStringList{ "gotoEvent(3,0)" });
    EventDB::instance(EventDB::eRelease, QString());
}

// The camera's memory card fails: the target icon turns red and the user is
// asked about it; the card back, the error ends.
void TestPlayerContext::recordingErrorAppearsAndClears()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    tq::PictureElement* target = window->state().displays.recordingTarget;
    QVERIFY(target);
    ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Ok, QStringLiteral("Recording Error"));
    QVERIFY(tq::sim::SimRecorder::instance()->setCardFailed(kCamera, true));
    QVERIFY(answerer.waitDone());
    QTRY_VERIFY(window->state().recordingError);
    QCOMPARE(target->pixmapPath(), QString::fromLatin1(kErrorIcon));
    QCOMPARE(target->statusTip(), QStringLiteral("Error using recording target"));

    QVERIFY(tq::sim::SimRecorder::instance()->setCardFailed(kCamera, false));
    QTRY_VERIFY(!window->state().recordingError);
    QVERIFY(target->pixmapPath() != QLatin1String(kErrorIcon));
    QVERIFY(answerer.unexpected().isEmpty());
}

// A display mode that suits the other row layout asks once whether the
// layout is to follow: Yes moves 2 to 6 for panorama and back to 2 for
// another mode; after "Don't ask me again" with No nothing is asked and
// nothing moves; a maximised window is never asked.
void TestPlayerContext::switchLayoutAskedOnce()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kLobby);
    QVERIFY(window);
    window->findChild<LiveViewLayouts*>()->applyLayoutSize(2);
    QCOMPARE(window->layoutSize(), 2);
    const QString title = QStringLiteral("Switch Layout");
    {
        ModalAnswerer answerer;
        answerer.pressButton(QMessageBox::Yes, title);
        QVERIFY(reportDisplayMode(window, QString::fromLatin1(tq::kDisplayMode_Panorama)));
        QVERIFY(answerer.waitDone());
        QVERIFY(answerer.answered().first().contains(QStringLiteral("according to the selected")));
        QCOMPARE(window->layoutSize(), 6);
        answerer.pressButton(QMessageBox::Yes, title);
        QVERIFY(reportDisplayMode(window, QString::fromLatin1(tq::kDisplayMode_Simple)));
        QVERIFY(answerer.waitDone());
        QCOMPARE(window->layoutSize(), 2);
        // The mode that suits the layout asks nothing.
        QVERIFY(reportDisplayMode(window, QString::fromLatin1(tq::kDisplayMode_Simple)));
        QTest::qWait(100);
        QCOMPARE(answerer.answered().size(), 2);
        QVERIFY(answerer.unexpected().isEmpty());
    }
    {
        ModalAnswerer answerer;
        answerer.check(QStringLiteral("Don't ask me again"), true, title);
        answerer.pressButton(QMessageBox::No, title);
        QVERIFY(reportDisplayMode(window, QString::fromLatin1(tq::kDisplayMode_Panorama)));
        QVERIFY(answerer.waitDone());
        QCOMPARE(window->layoutSize(), 2);
        QVERIFY(reportDisplayMode(window, QString::fromLatin1(tq::kDisplayMode_Simple)));
        QVERIFY(reportDisplayMode(window, QString::fromLatin1(tq::kDisplayMode_Panorama)));
        QTest::qWait(100);
        QCOMPARE(answerer.answered().size(), 2);
        QCOMPARE(window->layoutSize(), 2);
        QVERIFY(answerer.unexpected().isEmpty());
    }
    {
        tq::ApplSettings settings;
        settings.remove(QString::fromLatin1(tq::kSwitchLayout));
    }
    {
        ModalAnswerer answerer;
        window->showMaximized();
        QTRY_VERIFY(window->isMaximized());
        QVERIFY(reportDisplayMode(window, QString::fromLatin1(tq::kDisplayMode_Simple)));
        QTest::qWait(100);
        QVERIFY(answerer.answered().isEmpty());
        QVERIFY(answerer.unexpected().isEmpty());
    }
}

// The main image reports the lens it shows: the session addresses that
// lens from now on; both lenses at once (2) keep the session's lens, and a
// lens the camera does not have changes nothing.
void TestPlayerContext::lensReportedByTheImage_data()
{
    QTest::addColumn<int>("eye");
    QTest::addColumn<int>("lens");
    QTest::newRow("left lens") << 1 << 1;
    QTest::newRow("right lens") << 0 << 0;
    QTest::newRow("both lenses") << 2 << 1;
    QTest::newRow("no such lens") << 3 << 1;
}

void TestPlayerContext::lensReportedByTheImage()
{
    QFETCH(int, eye);
    QFETCH(int, lens);
    OrvaneWindow* window = windowWith(orvanetest::demo::kLobby);
    QVERIFY(window);
    const boost::shared_ptr<tq::INodeConfigSession> session = window->getConfigSession(kCamera);
    QVERIFY(session && session->contextCount(0) == 2);
    QVERIFY(session->setCurrentContext(0, 1));
    // Another camera's report is not the main camera's.
    window->findChild<LiveViewPlayerContext*>()->cameraEyeChanged(QStringLiteral("cam-02"), 0);
    QCOMPARE(session->currentContext(0), 1);
    window->findChild<LiveViewPlayerContext*>()->cameraEyeChanged(kCamera, eye);
    QCOMPARE(session->currentContext(0), lens);
}

// The player context with its bar, and the sensor filter menu (pictures
// only when ORVANE_SHOTS names a folder).
void TestPlayerContext::screenshots()
{
    QVERIFY(EventDB::instance(EventDB::eOpen, orvanetest::TestEnvironment::current()->root() + "/EventCache"));
    EventDB::instance(EventDB::eQuery, QString())->clear();
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    QTest::qWait(1500);
    orvanetest::saveShot(window, QStringLiteral("context-live.png"));
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    addEvent("motion", ms - 3000);
    addEvent("motion", ms - 2000);
    addEvent("pir", ms - 1000);
    window->getAction(tq::kActionPlayer)->trigger();
    QTest::qWait(1500);
    orvanetest::saveShot(window, QStringLiteral("player-context.png"));
    tq::PlayerAggregate& aggregate = window->playerAggregate();
    aggregate.setStatistics(true);
    aggregate.search(QDateTime::currentDateTimeUtc().addSecs(-60), QDateTime::currentDateTimeUtc(),
                     QStringLiteral("motion"));
    aggregate.setPostEventMotion(true);
    QTest::qWait(500);
    orvanetest::saveShot(window, QStringLiteral("player-statistics-search.png"));
    aggregate.setPostEventMotion(false);
    aggregate.setStatistics(false);
    aggregate.clearSearch();
    EventDB::instance(EventDB::eRelease, QString());
    QToolButton* filter = window->toolButtonForAction(tq::kActionEventFilter);
    QVERIFY(filter && filter->menu());
    filter->menu()->popup(filter->mapToGlobal(QPoint(0, filter->height())));
    QTest::qWait(200);
    orvanetest::saveShot(filter->menu(), QStringLiteral("player-filter-menu.png"));
    filter->menu()->hide();
}

ORVANE_TEST_MAIN(TestPlayerContext)
#include "tst_playercontext.moc"
