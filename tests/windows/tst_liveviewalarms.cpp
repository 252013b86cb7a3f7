/*
 * Exercises the alarm handling of the live view window end to end: simulated cameras send alarms
 * and rings, and the tests read the effects off the window. Sound, display wake-up and time are
 * replaced by fakes, so calls can be counted and hours can pass at once. A typical test writes
 * preferences, creates the window, notes the wake-up count, sends an event and waits for that
 * count to rise. Where a modal question is due, its answer is registered before the event is sent,
 * because the handler runs while the question is open. Acknowledgements are then read back from
 * the simulated camera.
 */
#include "support/TestEnvironment.h"
#include "control/LiveViewPlayerContext.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "nodewidgets/NodeAlarmFlash.h"
#include "nodewidgets/NodeAlarms.h"
#include "layoutengine/VideoElement.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "guidialogs/ShowOnceMessage.h"
#include "os/Clock.h"
#include "os/DisplayKeepAwake.h"
#include "os/SoundPlayer.h"
#include "sim/SimCameraConfig.h"
#include "support/AlarmPictures.h"
#include "support/FakeClock.h"
#include "support/FakeDisplayKeepAwake.h"
#include "support/FakeSoundPlayer.h"
#include "support/LiveWindowFixture.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/Screenshots.h"
#include "support/SimFixture.h"
#include "support/TestSounds.h"
#include "support/WindowStacking.h"
#include "windows/LiveViewAlarms.h"
#include "windows/LiveViewLayouts.h"
#include "windows/OrvaneWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPainter>
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <boost/make_shared.hpp>

#include <functional>
#include <memory>

using namespace orvanetest::demo;
using orvanetest::LiveWindowFixture;
using orvanetest::ModalAnswerer;
using tq::NodeAlarms;
using tq::sim::SimCameraConfig;

namespace {

// The cameras in use, the main camera first: the Default View shows the
// first four (the side door, garden, lobby and entrance); the warehouse is
// in use but not shown. The parking camera is not in use.
const QStringList kInUse = { kSideDoor, kGarden, kLobby, kEntrance, kWarehouse };

// Writes one behaviour preference under its three-part settings path. A later write to the same
// key replaces the earlier one, which lets a test change the defaults that init() wrote.
void setBehaviour(const QString& key, const QVariant& value)
{
    // The settings object lives only for this call; a test that reads a value back constructs one
    // of its own.
    tq::ApplSettings settings;
    settings.setValue(QStringLiteral("%1/%2/%3").arg(tq::kGroupPreferences, tq::kGroupBehaviour, key), value);
}

// "key=value;key=value" into the behaviour preferences.
void setBehaviours(const QString& list)
{
    // Empty parts are skipped, so a data row with no preferences writes nothing. In
    // "AlarmSoundFile=alarm;SequenceAfter=60" the value is all that follows the first "=", and it
    // is stored as text: "60", not a number.
    for (const QString& pair : list.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        setBehaviour(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
}

// The pending alarms as "camera:type", in the order NodeAlarms lists them. Type 0 is an alarm and
// 1 a ring, so a lobby alarm reads "cam-lobby:0" and a ring at the entrance "door-entrance:1".
QStringList pending()
{
    QStringList entries;
    for (const NodeAlarms::Pending& entry : NodeAlarms::pendingAlarms())
        entries.append(QStringLiteral("%1:%2").arg(entry.node).arg(int(entry.type)));
    return entries;
}

// Lets a simulated camera send an event. The result is false when the simulation has no such
// camera or the sending fails, which is why callers wrap it in QVERIFY: otherwise a test that
// expects no reaction could pass without an event.
bool send(const char* camera, SimCameraConfig::ENotification event)
{
    const tq::sim::SimCameraConfigPtr config = SimCameraConfig::of(QString::fromLatin1(camera));
    return config && config->sendNotification(event);
}

// The answers the simulated camera received, oldest test state excluded by the reset in init().
// The tests expect 10 for an accepted call and 20 for a declined one; an empty list means that the
// camera was told nothing.
QList<int> acknowledgements(const char* camera)
{
    return SimCameraConfig::of(QString::fromLatin1(camera))->acknowledgements();
}

} // namespace

// The alarm road of the live view: alarms and rings of simulated cameras
// reach the window over its notification listener; the "Accept Call"
// question, acknowledgement and the cameras' own alarm sounds.
class TestLiveViewAlarms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test runs init() and cleanup() around each data row as well, so two rows of one test
    // share neither window nor fake clock.
    void init();
    void cleanup();

    // Qt Test calls the function ending in _data first and then runs the test of the same name
    // once for each row; QFETCH finds the values by column name, so the names must match on both
    // sides.
    void notification_data();
    void notification();
    void acceptCall_data();
    void acceptCall();
    void ringDuringThePlayer();
    void renewedQuestionDoesNotSwitch();
    void newerRingClosesOlderQuestion();
    void withdrawnRingClosesQuestion();
    void answerForCameraOutOfUseIsDropped();
    void windowClosedDuringQuestion();
    void acknowledgementSound_data();
    void acknowledgementSound();
    void acknowledgementRestoresOverviewAndSequencer();
    void automaticAcknowledgement_data();
    void automaticAcknowledgement();
    void flashesPerView();
    void ringShowsTheBell_data();
    void ringShowsTheBell();
    void newEventsReloadAndSwitch();
    void cameraAlarmSounds();
    void alarmSoundMenu();
    void pendingAlarmAndQuestionShown();
    void doorActionsFollowMainCamera_data();
    void doorActionsFollowMainCamera();
    void doorOpensForAnsweredRing();
    void alarmKeepsOpenDialogInFront();

private:
    OrvaneWindow* createWindow();
    // Runs the event loop until the window took the notification (it has
    // kept the display awake once more), or for a moment when nothing is
    // to come.
    bool waitForNotification(int awakeBefore);

    // Stands in for the program's folder and is removed with its contents when the test object is
    // destroyed.
    QTemporaryDir m_applicationDir;
    // Replaced for each test or row, so time moved forward in one does not carry over to the next.
    std::unique_ptr<tq::FakeClock> m_clock;
    LiveWindowFixture m_fixture;
    // The two fakes below live as long as the test object, and nothing here resets their call
    // records between tests. Tests therefore compare with a count taken beforehand, never with an
    // absolute number.
    tq::FakeSoundPlayer m_sound;
    tq::FakeDisplayKeepAwake m_awake;
    OrvaneWindow* m_window = nullptr;
};

void TestLiveViewAlarms::initTestCase()
{
    // Tests delete their window one after another; without this, Qt would ask the application to
    // quit when the last visible window closes, and later event loops could end early.
    QApplication::setQuitOnLastWindowClosed(false);
    // The preferences' sounds are files of the folder "Sounds" beside the
    // program.
    QVERIFY(m_applicationDir.isValid());
    // Set before the first window exists, as the environment holds for the whole process.
    qputenv("ORVANE_APPLICATION_DIR", m_applicationDir.path().toLocal8Bit());
    // The file names without suffix are what init() writes as AlarmSoundFile and BellSoundFile;
    // the tests later look for "alarm.wav" and "bell.wav" in the player's calls.
    QVERIFY(orvanetest::writeSilentWav(m_applicationDir.path() + "/Sounds/alarm.wav"));
    QVERIFY(orvanetest::writeSilentWav(m_applicationDir.path() + "/Sounds/bell.wav"));
    // The instances are members of this object, handed over as plain pointers; cleanupTestCase()
    // has to take them out again before the object goes.
    tq::SoundPlayer::setInstance(&m_sound);
    tq::DisplayKeepAwake::setInstance(&m_awake);
}

void TestLiveViewAlarms::cleanupTestCase()
{
    tq::SoundPlayer::setInstance(nullptr);
    tq::DisplayKeepAwake::setInstance(nullptr);
}

void TestLiveViewAlarms::init()
{
    // The fake clock goes in first, so that whatever the resets and the new window set up
    // afterwards finds it already in place.
    m_clock = std::make_unique<tq::FakeClock>();
    tq::Clock::setInstance(m_clock.get());
    orvanetest::resetSimulation();
    m_fixture.reset();
    NodeAlarms::reset();
    // All six cameras are known to the database, but only the five of kInUse are written as in use
    // below. That makes the parking camera known yet unused. The names matter too: the "Accept
    // Call" text is compared with "Name of door-entrance".
    for (const char* id : { kSideDoor, kGarden, kLobby, kEntrance, kWarehouse, kParking }) {
        auto node = boost::make_shared<tq::IPDeviceNode>(QString::fromLatin1(id));
        node->setName(QStringLiteral("Name of %1").arg(QLatin1String(id)));
        tq::NodeDB::getDB()->insertNode(node);
    }
    // Both lists start with the side door, so it is the main camera of a window created without
    // further changes.
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, kInUse);
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, kInUse);
    // Defaults for each test. They are written before a test's own preferences, so a row only has
    // to name the keys it changes.
    setBehaviours(QStringLiteral("AlarmSoundFile=alarm;BellSoundFile=bell;SequenceAfter=60"));
    m_window = nullptr;
}

void TestLiveViewAlarms::cleanup()
{
    // The window goes while the clock is still installed, and the clock is uninstalled before it
    // is destroyed; the other order would leave the window or Clock with a dangling pointer.
    m_fixture.deleteWindow();
    NodeAlarms::reset();
    tq::Clock::setInstance(nullptr);
    m_clock.reset();
}

// Shows the window and lets pending events run, so callers find it settled. Preferences and camera
// lists meant to apply from the start must be written before this call. The fixture keeps the
// window, and cleanup() deletes it through the fixture.
OrvaneWindow* TestLiveViewAlarms::createWindow()
{
    m_window = m_fixture.createWindow();
    m_window->show();
    orvanetest::settle();
    return m_window;
}

bool TestLiveViewAlarms::waitForNotification(int awakeBefore)
{
    // The caller must take the count before it sends, or a quick notification would already be
    // included and the wait would run out. One rise is enough to end the wait; for two events in a
    // row the tests compare with the count plus two instead. After 3 seconds the result is false.
    return QTest::qWaitFor([&] { return m_awake.calls() > awakeBefore; }, 3000);
}

// ---- Notifications over the listener ----------------------------------------------------

void TestLiveViewAlarms::notification_data()
{
    // The "behaviour" column is written over the defaults of init(), and "setUp" selects an extra
    // step after the window is created. "awake" is the exact number of wake-up calls the event may
    // cause, and a non-empty "question" means that "Accept Call" must appear with that text.
    QTest::addColumn<QString>("camera");
    QTest::addColumn<int>("event");
    QTest::addColumn<QString>("behaviour");
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QStringList>("pending");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("mainAfter");
    QTest::addColumn<bool>("overviewHint");
    QTest::addColumn<bool>("callActions");
    QTest::addColumn<int>("awake");
    QTest::addColumn<QString>("question");

    // Event types travel through the table as int and are cast back when sent, so the enum needs
    // no registration as a Qt meta type.
    const int alarm = SimCameraConfig::eAlarmNotification;
    const int ring = SimCameraConfig::eRingNotification;
    const QString none;
    QTest::newRow("alarm of a shown camera: switched, no sound by default")
        << kLobby << alarm << "" << "" << QStringList{ "cam-lobby:0" } << none << kLobby << false << false << 1
        << none;
    // The warehouse has no image in the Default View. With switching off, the main camera stays
    // the side door, and the changed Camera Overview button is the pointer to the alarm.
    QTest::newRow("alarm of a hidden camera, switch off: overview hint, sound")
        << kWarehouse << alarm << "SwitchNodeOnAlarm=false;PlaySoundOnAlarm=true" << ""
        << QStringList{ "cam-warehouse:0" } << "alarm.wav" << kSideDoor << true << false << 1 << none;
    QTest::newRow("alarm of a hidden camera: switched to it, no hint")
        << kWarehouse << alarm << "" << "" << QStringList{ "cam-warehouse:0" } << none << kWarehouse << false << false
        << 1 << none;
    QTest::newRow("alarm in the player context: no switch")
        << kLobby << alarm << "" << "player" << QStringList{ "cam-lobby:0" } << none << kSideDoor << false << false
        << 1 << none;
    // The alarm is still recorded as pending; only the visible and audible effects are off.
    // Compare the first row, where the same event under the defaults wakes the display once.
    QTest::newRow("alarm, nothing shown, sounded or popped up: display left alone")
        << kLobby << alarm << "ShowAlarm=false;PopupAppOnAlarm=false;SwitchNodeOnAlarm=false" << ""
        << QStringList{ "cam-lobby:0" } << none << kSideDoor << false << false << 0 << none;
    // Even with observeNode() called for this camera, its alarm must not become pending.
    QTest::newRow("alarm of a camera not in use: ignored")
        << kParking << alarm << "" << "observe" << QStringList() << none << kSideDoor << false << false << 0 << none;
    QTest::newRow("ring of another door station: bell sound, question")
        << kEntrance << ring << "" << "" << QStringList{ "door-entrance:1" } << "bell.wav" << kEntrance << false
        << true << 1 << "Do you want to accept the incoming call from Name of door-entrance?";
    // The bell sounds and the pick-up actions animate as in the row above, but no box opens, so
    // the ring is still pending when the test checks.
    QTest::newRow("ring of the main camera: call actions, no question")
        << kSideDoor << ring << "" << "" << QStringList{ "door-side:1" } << "bell.wav" << kSideDoor << false << true
        << 1 << none;
}

void TestLiveViewAlarms::notification()
{
    QFETCH(QString, camera);
    QFETCH(int, event);
    QFETCH(QString, behaviour);
    QFETCH(QString, setUp);
    QFETCH(QStringList, pending);
    QFETCH(QString, sound);
    QFETCH(QString, mainAfter);
    QFETCH(bool, overviewHint);
    QFETCH(bool, callActions);
    QFETCH(int, awake);
    QFETCH(QString, question);

    setBehaviours(behaviour);
    OrvaneWindow* window = createWindow();
    // Minimised on purpose: the last check tells from isMinimized() whether the event brought the
    // window up.
    window->showMinimized();
    QCOMPARE(window->mainNode(), QString::fromLatin1(kSideDoor));
    // Sets the context directly on the player object; ringDuringThePlayer() goes through the
    // player action instead.
    if (setUp == QLatin1String("player"))
        window->findChild<LiveViewPlayerContext*>()->setPlayerContext(true);
    if (setUp == QLatin1String("observe"))
        window->observeNode(camera, true);

    // What the window shows while the question is open (it runs a nested
    // event loop); the question is then declined.
    QStringList pendingSeen;
    bool callActionsSeen = false;
    // Also created for rows without a question: any box that opens without being expected shows up
    // in unexpected() and fails the row.
    ModalAnswerer answerer;
    if (!question.isEmpty()) {
        answerer.answer(
            [&](QWidget* modal) {
                // A handler that returns false leaves the dialog alone, so a box with the wrong
                // text is not answered and waitDone() fails.
                auto* box = qobject_cast<QMessageBox*>(modal);
                if (!box || box->text() != question)
                    return false;
                // Read before the button is pressed, because answering removes the ring from the
                // pending alarms. The "::" is needed since the local variable of the same name
                // hides the function.
                pendingSeen = ::pending();
                callActionsSeen = window->actionAnimating(tq::kActionPickUp);
                box->button(QMessageBox::No)->click();
                return true;
            },
            QStringLiteral("Accept Call"));
    }
    // Both counts are taken after the window is up, so that only the effects of the event below
    // are counted.
    const int awakeBefore = m_awake.calls();
    const int soundCalls = m_sound.calls().size();
    QVERIFY(send(qPrintable(camera), SimCameraConfig::ENotification(event)));
    // Where no wake-up is due there is nothing to wait for, so those rows give a wrong reaction
    // 300 ms to appear.
    if (awake > 0)
        QVERIFY(waitForNotification(awakeBefore));
    else
        QTest::qWait(300);

    if (!question.isEmpty()) {
        // The state recorded inside the handler is compared here, outside it, so that a mismatch
        // fails the test function itself. By now the ring is declined, and the camera must have
        // received 20.
        QVERIFY(answerer.waitDone());
        QCOMPARE(pendingSeen, pending);
        QCOMPARE(callActionsSeen, callActions);
        QTRY_COMPARE(acknowledgements(qPrintable(camera)), QList<int>{ 20 });
    } else {
        QCOMPARE(::pending(), pending);
        QCOMPARE(window->actionAnimating(tq::kActionPickUp), callActions);
        QCOMPARE(window->actionAnimating(tq::kActionPickUpMini), callActions);
    }
    QCOMPARE(answerer.unexpected(), QStringList());
    // Only calls made since the event count. An alarm sound is recognised by "loop" in its entry,
    // and the first such entry must end with the expected file; a row without sound allows no
    // looping call at all.
    const QStringList played = m_sound.calls().mid(soundCalls);
    if (sound.isEmpty())
        QVERIFY2(played.filter(QStringLiteral("loop")).isEmpty(), qPrintable(played.join(", ")));
    else
        QVERIFY2(!played.filter(QStringLiteral("loop")).isEmpty() && played.filter("loop").first().endsWith(sound),
                 qPrintable(played.join(", ")));
    QCOMPARE(window->mainNode(), mainAfter);
    QCOMPARE(window->toolBarActionButton(tq::kActionOverview),
             overviewHint ? tq::kLookAlarmOutsideView : tq::kActionOverview);
    QCOMPARE(window->actionAnimating(tq::kActionOverview), overviewHint);
    // Exact, not a minimum: one event must not wake the display twice. A camera alarm that is
    // shown gives a difference of 1, the ignored parking camera 0.
    QCOMPARE(m_awake.calls() - awakeBefore, awake);
    // The pop-up preference is on (but in the last row): the window is
    // no longer minimised.
    QCOMPARE(window->isMinimized(), awake == 0);
}

// ---- "Accept Call" -----------------------------------------------------------------------

void TestLiveViewAlarms::acceptCall_data()
{
    // The button is the input; the other columns are what follows from it. With Yes the camera
    // gets 10 and the entrance becomes the main camera; with No it gets 20 and the side door
    // stays.
    QTest::addColumn<int>("button");
    QTest::addColumn<QList<int>>("acknowledgements");
    QTest::addColumn<QString>("mainAfter");
    QTest::addColumn<bool>("callChecked");

    QTest::newRow("yes: accepted, switched, loudspeaker and pick-up on")
        << int(QMessageBox::Yes) << QList<int>{ 10 } << kEntrance << true;
    QTest::newRow("no: declined") << int(QMessageBox::No) << QList<int>{ 20 } << kSideDoor << false;
}

void TestLiveViewAlarms::acceptCall()
{
    QFETCH(int, button);
    QFETCH(QList<int>, acknowledgements);
    QFETCH(QString, mainAfter);
    QFETCH(bool, callChecked);

    // Without the switch of the alarm road, only accepting switches.
    setBehaviours(QStringLiteral("SwitchNodeOnBell=false"));
    OrvaneWindow* window = createWindow();
    // The sequencer is on before the ring, so the end of the test can tell an accepted call, which
    // switches it off, from a declined one, which leaves it on.
    window->setActionChecked(tq::kActionSequencer, true, false);
    ModalAnswerer answerer;
    // Registered before the ring is sent, as the question opens while events are processed in the
    // waits below.
    answerer.pressButton(QMessageBox::StandardButton(button), QStringLiteral("Accept Call"));
    QVERIFY(send(kEntrance, SimCameraConfig::eRingNotification));
    QVERIFY(answerer.waitDone());
    QTRY_COMPARE(::acknowledgements(kEntrance), acknowledgements);

    // Either answer settles the ring: nothing stays pending after Yes or after No.
    QCOMPARE(::pending(), QStringList());
    QCOMPARE(window->mainNode(), mainAfter);
    for (const EApplAction action :
         { tq::kActionListen, tq::kActionListenMini, tq::kActionPickUp, tq::kActionPickUpMini }) {
        // Actions this window does not have are skipped; the others must all be checked after Yes
        // and all unchecked after No.
        if (window->getAction(action))
            QVERIFY2(window->actionChecked(action) == callChecked, qPrintable(QString::number(action)));
    }
    QVERIFY(!window->actionAnimating(tq::kActionPickUp));
    // An accepted call ends the sequencer.
    QCOMPARE(window->actionChecked(tq::kActionSequencer), !callChecked);
    // No question may be left registered under this key, or the next ring could meet an old one.
    QVERIFY(!tq::ShowOnceMessage::hasMessage(QString::fromLatin1(tq::kAskAcknowledge)));
}

// A ring while the player shows recordings does not take the main image
// away: the question comes first, and Yes switches to the door station.
void TestLiveViewAlarms::ringDuringThePlayer()
{
    // SwitchNodeOnBell is left at its default here, unlike in acceptCall(): it is the player that
    // holds back the switch.
    OrvaneWindow* window = createWindow();
    QAction* player = window->getAction(tq::kActionPlayer);
    QVERIFY(player);
    QVERIFY(player->isEnabled());
    player->trigger();
    QVERIFY(window->actionChecked(tq::kActionPlayer));
    QCOMPARE(window->mainNode(), QString::fromLatin1(kSideDoor));

    // Filled while the question is open. The main camera must still be the side door at that
    // moment and the entrance only after Yes, which a check at the end alone could not tell apart.
    QString mainWhileAsked;
    ModalAnswerer answerer;
    answerer.answer(
        [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return false;
            mainWhileAsked = window->mainNode();
            box->button(QMessageBox::Yes)->click();
            return true;
        },
        QStringLiteral("Accept Call"));
    QVERIFY(send(kEntrance, SimCameraConfig::eRingNotification));
    QVERIFY(answerer.waitDone());
    QTRY_COMPARE(::acknowledgements(kEntrance), QList<int>{ 10 });
    QCOMPARE(mainWhileAsked, QString::fromLatin1(kSideDoor));
    QCOMPARE(window->mainNode(), QString::fromLatin1(kEntrance));
    // The call is picked up; the player stays on, now the door station's.
    QVERIFY(window->actionChecked(tq::kActionPickUp));
    QVERIFY(window->actionChecked(tq::kActionPlayer));
    QCOMPARE(answerer.unexpected(), QStringList());
}

// The call and door actions ask again (askAgain): accepting then does not
// make the camera the main camera.
void TestLiveViewAlarms::renewedQuestionDoesNotSwitch()
{
    // No ring is sent: the slot is called directly with its third argument true, the case of
    // asking again. The camera still receives 10, yet the side door stays the main camera, where
    // the same answer in ringDuringThePlayer() switches.
    OrvaneWindow* window = createWindow();
    ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Yes, QStringLiteral("Accept Call"));
    // invokeMethod() finds the slot by name and argument type names at run time and returns false
    // if none matches, so a changed signature fails here and not at compile time.
    QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewAlarms*>(), "nodeAcknowledged", Q_ARG(tq::NodeID, QString::fromLatin1(kEntrance)),
                                      Q_ARG(tq::EAlarmType, tq::eAlarmTypeRing), Q_ARG(bool, true)));
    QVERIFY(answerer.waitDone());
    QTRY_COMPARE(acknowledgements(kEntrance), QList<int>{ 10 });
    QCOMPARE(window->mainNode(), QString::fromLatin1(kSideDoor));
}

void TestLiveViewAlarms::newerRingClosesOlderQuestion()
{
    // Two answers are registered in order. The first handler presses nothing: it sends the second
    // ring and reports itself done, so the older box can only disappear because the newer question
    // replaces it.
    OrvaneWindow* window = createWindow();
    const QString older = QStringLiteral("Do you want to accept the incoming call from Name of door-entrance?");
    const QString newer = QStringLiteral("Do you want to accept the incoming call from Name of door-side?");
    ModalAnswerer answerer;
    // While the entrance's question is open, the side door (the main
    // camera) rings: its question replaces the open one.
    answerer.answer(
        [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            return box && box->text() == older && send(kSideDoor, SimCameraConfig::eRingNotification);
        },
        QStringLiteral("Accept Call"));
    answerer.answer(
        [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box || box->text() != newer)
                return false;
            // Only the side door's question is accepted, so 10 must reach the side door and
            // nothing the entrance.
            box->button(QMessageBox::Yes)->click();
            return true;
        },
        QStringLiteral("Accept Call"));
    QVERIFY(send(kEntrance, SimCameraConfig::eRingNotification));
    QVERIFY(answerer.waitDone());
    QTRY_COMPARE(acknowledgements(kSideDoor), QList<int>{ 10 });

    // The older ring was neither accepted nor declined: it is still pending.
    QTest::qWait(100);
    QCOMPARE(acknowledgements(kEntrance), QList<int>());
    QCOMPARE(::pending(), QStringList{ "door-entrance:1" });
    QCOMPARE(window->mainNode(), QString::fromLatin1(kSideDoor));
    QVERIFY(!tq::ShowOnceMessage::hasMessage(QString::fromLatin1(tq::kAskAcknowledge)));
}

void TestLiveViewAlarms::withdrawnRingClosesQuestion()
{
    OrvaneWindow* window = createWindow();
    ModalAnswerer answerer;
    // Instead of pressing a button, the handler lets the camera withdraw its ring, so the box has
    // to close by itself.
    answerer.answer([&](QWidget*) { return send(kEntrance, SimCameraConfig::eRingCancelNotification); },
                    QStringLiteral("Accept Call"));
    QVERIFY(send(kEntrance, SimCameraConfig::eRingNotification));
    QVERIFY(answerer.waitDone());
    QTRY_VERIFY(!tq::ShowOnceMessage::hasMessage(QString::fromLatin1(tq::kAskAcknowledge)));
    QTRY_COMPARE(::pending(), QStringList());
    // A withdrawn call is no answer: neither 10 nor 20 may go to the camera, although the ring is
    // no longer pending.
    QCOMPARE(acknowledgements(kEntrance), QList<int>());
    QVERIFY(!window->actionAnimating(tq::kActionPickUp));
    QVERIFY(!window->actionAnimating(tq::kActionPickUpMini));
}

void TestLiveViewAlarms::answerForCameraOutOfUseIsDropped()
{
    OrvaneWindow* window = createWindow();
    // Created before the ring so that the message about the dropped answer is captured.
    orvanetest::LogCapture log;
    ModalAnswerer answerer;
    answerer.answer(
        [&](QWidget* modal) {
            // The camera leaves the cameras in use while the user thinks.
            window->state().views[LiveViewShared::eDefaultView].nodes.removeAll(QString::fromLatin1(kEntrance));
            qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click();
            return true;
        },
        QStringLiteral("Accept Call"));
    QVERIFY(send(kEntrance, SimCameraConfig::eRingNotification));
    QVERIFY(answerer.waitDone());
    // The logged message shows that the answer was looked at and dropped. Without it, the empty
    // list of acknowledgements below could also mean that the answer was still on its way.
    QTRY_VERIFY(log.messages(2).contains(QStringLiteral("OrvaneWindow::askAcceptCall - door-entrance is no longer "
                                                        "in use, answer dropped")));
    QTest::qWait(100);
    QCOMPARE(acknowledgements(kEntrance), QList<int>());
}

void TestLiveViewAlarms::windowClosedDuringQuestion()
{
    createWindow();
    ModalAnswerer answerer;
    answerer.answer(
        [&](QWidget*) {
            // Deletes the window while its own question is running a nested event loop. The code
            // that asked must not touch the window after the loop returns, and no answer may reach
            // the camera.
            m_fixture.deleteWindow();
            return true;
        },
        QStringLiteral("Accept Call"));
    QVERIFY(send(kEntrance, SimCameraConfig::eRingNotification));
    QVERIFY(answerer.waitDone());
    QTRY_VERIFY(!m_fixture.window());
    // Gives a late acknowledgement time to arrive before the check that there is none.
    QTest::qWait(100);
    QCOMPARE(acknowledgements(kEntrance), QList<int>());
}

// ---- Acknowledgement -----------------------------------------------------------------------

void TestLiveViewAlarms::acknowledgementSound_data()
{
    // "acknowledged" is the type settled first: 0 for the garden's alarm, 1 for the side door's
    // ring. "soundAfter" is the loop that must play with the other still pending, and an empty
    // name means silence.
    QTest::addColumn<QString>("behaviour");
    QTest::addColumn<int>("acknowledged");
    QTest::addColumn<QString>("soundAfter");
    QTest::addColumn<QString>("soundAtEnd");

    // A camera alarm of the garden and a ring of the side door pend; one
    // is acknowledged, then the other.
    QTest::newRow("ring first: the alarm sound goes on, then silence")
        << "PlaySoundOnAlarm=true;PlaySoundOnBell=true" << 1 << "alarm.wav" << "";
    QTest::newRow("alarm first: the bell sound takes over, then silence")
        << "PlaySoundOnAlarm=true;PlaySoundOnBell=true" << 0 << "bell.wav" << "";
    QTest::newRow("alarm first, bell sound off: silence")
        << "PlaySoundOnAlarm=true;PlaySoundOnBell=false" << 0 << "" << "";
    QTest::newRow("ring first, only bell sound: silence") << "PlaySoundOnAlarm=false;PlaySoundOnBell=true" << 1
                                                          << "" << "";
}

void TestLiveViewAlarms::acknowledgementSound()
{
    QFETCH(QString, behaviour);
    QFETCH(int, acknowledged);
    QFETCH(QString, soundAfter);
    QFETCH(QString, soundAtEnd);

    // Switching is off so that the garden's alarm does not change the main camera: the side door
    // stays main, and its ring opens no question to interrupt the test.
    setBehaviours(behaviour + QStringLiteral(";SwitchNodeOnAlarm=false"));
    createWindow();
    const int awake = m_awake.calls();
    QVERIFY(send(kGarden, SimCameraConfig::eAlarmNotification));
    QVERIFY(send(kSideDoor, SimCameraConfig::eRingNotification));
    // Each event wakes the display once, so two more calls mean that both were taken in. Waiting
    // for a single rise could let the acknowledgement overtake the second event.
    QTRY_COMPARE(m_awake.calls(), awake + 2);
    QCOMPARE(::pending().size(), 2);

    // The file name of the looping sound, or nothing when the player is silent or plays without
    // looping.
    const auto playing = [this] {
        return m_sound.isPlaying() && m_sound.isLooping() ? QFileInfo(m_sound.currentFile()).fileName() : QString();
    };
    // The type selects the camera as well. With 1 the side door's ring is settled first and then
    // the garden's alarm, type 1 - 1 = 0; with 0 the order is reversed.
    const tq::NodeID first = acknowledged == 1 ? QString::fromLatin1(kSideDoor) : QString::fromLatin1(kGarden);
    const tq::NodeID second = acknowledged == 1 ? QString::fromLatin1(kGarden) : QString::fromLatin1(kSideDoor);
    QVERIFY(NodeAlarms::acknowledge(first, acknowledged));
    QTRY_COMPARE(playing(), soundAfter);
    QVERIFY(NodeAlarms::acknowledge(second, 1 - acknowledged));
    QTRY_COMPARE(playing(), soundAtEnd);
    // Looks once more after a moment, since a sound that stops and then starts again would pass
    // the first comparison.
    QTest::qWait(50);
    QCOMPARE(playing(), soundAtEnd);
}

void TestLiveViewAlarms::acknowledgementRestoresOverviewAndSequencer()
{
    setBehaviours(QStringLiteral("SwitchNodeOnAlarm=false"));
    OrvaneWindow* window = createWindow();
    window->setActionChecked(tq::kActionSequencer, true, false);
    // The timer is reached by its name to see whether the sequencer really runs; the checked
    // action alone would not show a pause.
    QTimer* sequencer = window->windowTimer("sequencerTimer");
    QVERIFY(sequencer && sequencer->isActive());

    // A hidden camera alarms: overview hint. The switch is off, so the
    // sequencer keeps running.
    int awake = m_awake.calls();
    QVERIFY(send(kWarehouse, SimCameraConfig::eAlarmNotification));
    QVERIFY(waitForNotification(awake));
    QCOMPARE(window->toolBarActionButton(tq::kActionOverview), tq::kLookAlarmOutsideView);
    QVERIFY(sequencer->isActive());

    // With the switch on, an alarm of the main camera pauses the sequencer
    // (and switches nothing).
    setBehaviours(QStringLiteral("SwitchNodeOnAlarm=true"));
    awake = m_awake.calls();
    QVERIFY(send(kSideDoor, SimCameraConfig::eAlarmNotification));
    QVERIFY(waitForNotification(awake));
    // A paused sequencer shows as an animated action with a stopped timer.
    QVERIFY(window->actionAnimating(tq::kActionSequencer));
    QVERIFY(!sequencer->isActive());

    // One alarm acknowledged, the hidden one still pending: the hint stays;
    // the sequencer goes on.
    QVERIFY(NodeAlarms::acknowledge(QString::fromLatin1(kSideDoor), 0));
    QTRY_VERIFY(sequencer->isActive());
    QVERIFY(!window->actionAnimating(tq::kActionSequencer));
    QCOMPARE(window->toolBarActionButton(tq::kActionOverview), tq::kLookAlarmOutsideView);
    QVERIFY(window->actionAnimating(tq::kActionOverview));

    // The last one: the button gets its own look back.
    NodeAlarms::acknowledgeAll();
    QTRY_COMPARE(window->toolBarActionButton(tq::kActionOverview), tq::kActionOverview);
    QVERIFY(!window->actionAnimating(tq::kActionOverview));
}

void TestLiveViewAlarms::automaticAcknowledgement_data()
{
    // Acknowledgement needs both the switch and a delay above zero; the last two rows each lack
    // one of them.
    QTest::addColumn<QString>("behaviour");
    QTest::addColumn<bool>("acknowledged");

    QTest::newRow("after 10 s") << "AutoAcknowledge=true;AcknowledgeAfter=10" << true;
    QTest::newRow("off: never") << "AutoAcknowledge=false;AcknowledgeAfter=10" << false;
    QTest::newRow("on, after 0 s: never") << "AutoAcknowledge=true;AcknowledgeAfter=0" << false;
}

void TestLiveViewAlarms::automaticAcknowledgement()
{
    QFETCH(QString, behaviour);
    QFETCH(bool, acknowledged);

    setBehaviours(behaviour + QStringLiteral(";PlaySoundOnAlarm=true"));
    OrvaneWindow* window = createWindow();
    // The preferences' change signal calls this slot.
    QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewAlarms*>(), "setAlarmBehaviour"));
    // A delay of 0 stands for "never", which is why both negative rows expect the same value.
    QCOMPARE(NodeAlarms::ackDelay(), acknowledged ? 10 : 0);
    const int awake = m_awake.calls();
    QVERIFY(send(kLobby, SimCameraConfig::eAlarmNotification));
    QVERIFY(waitForNotification(awake));
    QVERIFY(m_sound.isPlaying());

    // With a delay of 10 s, 9000 ms must leave the alarm pending and the next 1000 ms must clear
    // it. The short wait lets the event loop deliver anything that came due too early.
    m_clock->advance(9000);
    QTest::qWait(20);
    QCOMPARE(NodeAlarms::numAlarms(), 1);
    m_clock->advance(1000);
    if (acknowledged) {
        QTRY_COMPARE(NodeAlarms::numAlarms(), 0);
        QTRY_VERIFY(!m_sound.isPlaying());
    } else {
        // Another hour of fake time, so that "never" is tested well beyond the configured delay;
        // the alarm and its sound must both outlast it.
        m_clock->advance(3600 * 1000);
        QTest::qWait(50);
        QCOMPARE(NodeAlarms::numAlarms(), 1);
        QVERIFY(m_sound.isPlaying());
    }
}

// ---- Flashes, new events, the cameras' own sounds -----------------------------------------

void TestLiveViewAlarms::flashesPerView()
{
    setBehaviours(QStringLiteral("ShowAlarm=true;ShowBell=false"));
    OrvaneWindow* window = createWindow();
    const QList<tq::VideoElement*> elements = window->viewRecord(LiveViewShared::eDefaultView).elements;
    // Guards the index access below: elements 0 to 3 are the four cameras, element 4 is the main
    // camera's second image.
    QVERIFY(elements.size() >= 5);
    // The Default View's four cameras flash alarms (not rings); the main
    // camera's second image does not, outside the player.
    for (int i = 0; i < 5; ++i) {
        // The second argument in the journal is the alarm type, 0 or 1 as in pending(). For
        // element 2 the journal must hold "showNodeAlarm(true,0)" and "showNodeAlarm(false,1)",
        // for element 4 false for both.
        QVERIFY(elements.at(i)->journalContains(QStringLiteral("showNodeAlarm(%1,0)").arg(i < 4 ? "true" : "false")));
        QVERIFY(elements.at(i)->journalContains(QStringLiteral("showNodeAlarm(false,1)")));
    }
    // The Camera Overview: every element.
    window->findChild<LiveViewLayouts*>()->switchLayout(true);
    QCOMPARE(window->currentView(), int(LiveViewShared::eCameraOverview));
    for (tq::VideoElement* element : window->viewRecord(LiveViewShared::eCameraOverview).elements)
        QVERIFY(element->journalContains(QStringLiteral("showNodeAlarm(true,0)")));
}

// "Show red chime on doorbell": a ringing camera shows the red bell picture
// of the preferences on its video, flashing; switched off, its video shows
// nothing of the ring.
void TestLiveViewAlarms::ringShowsTheBell_data()
{
    QTest::addColumn<bool>("showBell");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TestLiveViewAlarms::ringShowsTheBell()
{
    QFETCH(bool, showBell);
    // Written before the window is created, so the video elements start with it.
    setBehaviour(QLatin1String(tq::kShowBell), showBell);
    OrvaneWindow* window = createWindow();
    tq::VideoElement* main = window->viewRecord(LiveViewShared::eDefaultView).elements.value(0);
    QVERIFY(main);
    QCOMPARE(main->getNodeID(), QString::fromLatin1(kSideDoor));
    const int awake = m_awake.calls();
    QVERIFY(send(kSideDoor, SimCameraConfig::eRingNotification));
    QVERIFY(waitForNotification(awake));
    // The ring is pending in both rows; the preference governs only what the video shows.
    QCOMPARE(::pending(), QStringList{ "door-side:1" });

    QCOMPARE(main->alarmFlash()->flashing(), showBell);
    // The flash alternates between phases, and the picture shows in only one of them. Looking at
    // two successive phases finds the bell wherever the flash starts, and proves its absence in
    // the "off" row.
    bool bellSeen = false;
    for (int phase = 0; phase < 2; ++phase) {
        bellSeen = bellSeen || orvanetest::bellPictureShown(main);
        m_clock->advance(tq::NodeAlarmFlash::kPhaseMs);
    }
    QCOMPARE(bellSeen, showBell);
    if (showBell) {
        // Moves on to a lit phase, so that the saved picture contains the bell.
        for (int phase = 0; phase < 2 && !main->alarmFlash()->lit(); ++phase)
            m_clock->advance(tq::NodeAlarmFlash::kPhaseMs);
        orvanetest::saveShot(window, QStringLiteral("mends-ring-bell.png"));
    }
}

void TestLiveViewAlarms::newEventsReloadAndSwitch()
{
    // Two cameras in use: two spare small images before the second image.
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, { kSideDoor, kGarden });
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, { kSideDoor, kGarden });
    OrvaneWindow* window = createWindow();
    const QList<tq::VideoElement*> elements = window->viewRecord(LiveViewShared::eDefaultView).elements;
    QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewAlarms*>(), "eventCount", Q_ARG(tq::NodeID, QString::fromLatin1(kSideDoor)),
                                      Q_ARG(int, 1)));
    // The offsets count back from the second image: element 4 takes 0, element 3 takes -1 and
    // element 2 takes -2. Element 1 would be -3, but it shows the garden and must keep its live
    // image.
    QVERIFY(elements.at(4)->journalContains(QStringLiteral("reloadImage(0)")));
    QVERIFY(elements.at(3)->journalContains(QStringLiteral("reloadImage(-1)")));
    QVERIFY(elements.at(2)->journalContains(QStringLiteral("reloadImage(-2)")));
    QVERIFY(!elements.at(1)->journalContains(QStringLiteral("reloadImage(-3)")));
    QCOMPARE(window->mainNode(), QString::fromLatin1(kSideDoor));

    // Another camera's new events switch to it but reload nothing.
    const int reloads = elements.at(4)->journal().filter(QStringLiteral("reloadImage")).size();
    // The count of reloads taken above must not change, so the switch of the main camera is the
    // only effect.
    QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewAlarms*>(), "eventCount", Q_ARG(tq::NodeID, QString::fromLatin1(kGarden)),
                                      Q_ARG(int, 1)));
    QCOMPARE(window->mainNode(), QString::fromLatin1(kGarden));
    QCOMPARE(elements.at(4)->journal().filter(QStringLiteral("reloadImage")).size(), reloads);
}

void TestLiveViewAlarms::cameraAlarmSounds()
{
    OrvaneWindow* window = createWindow();
    LiveViewAlarms* alarms = window->findChild<LiveViewAlarms*>();
    // The chosen entry of the sound menu is stored for the main camera; a
    // camera id that names another settings group stays in its own.
    QAction entry(QStringLiteral("Siren"), nullptr);
    // The file name travels as the action's data; the text is only what a menu would show.
    entry.setData(QStringLiteral("siren.al.gz"));
    // The name-based connection reaches the slot at run time and makes the action its sender, just
    // as an entry of the real menu would be.
    QObject::connect(&entry, SIGNAL(triggered()), alarms, SLOT(setAlarmSound()));
    entry.trigger();
    tq::ApplSettings settings;
    // Stored under the main camera's own group of the video sources, so each camera can have its
    // own sound.
    QCOMPARE(settings.value(QStringLiteral("%1/%2/%3").arg(tq::kGroupVideoSources, kSideDoor, tq::kAlarmSound))
                 .toString(),
             QStringLiteral("siren.al.gz"));
    // Not an action: nothing.
    QVERIFY(QMetaObject::invokeMethod(alarms, "setAlarmSound"));

    // Besides playing the stored file on the main element, this shows that the call without an
    // action just above did not overwrite the choice.
    QVERIFY(QMetaObject::invokeMethod(alarms, "playAlarmSound"));
    tq::VideoElement* main = window->viewRecord(LiveViewShared::eDefaultView).elements.first();
    QVERIFY(main->journalContains(QStringLiteral("playAlert(siren.al.gz)")));
}

// The sound menu of action 112, filled for the main camera, reaches the
// alarm family: the entry the user chooses is the main camera's sound.
void TestLiveViewAlarms::alarmSoundMenu()
{
    OrvaneWindow* window = createWindow();
    QActionGroup* sounds = window->getActionGroup(tq::kActionAlarmSound);
    QVERIFY(sounds);
    // Polls because the entries may arrive only after the window is up.
    QTRY_VERIFY(!sounds->actions().isEmpty());
    QAction* entry = sounds->actions().last();
    // A missing setting also reads as empty text, so with an empty entry the comparison below
    // would pass even if nothing had been stored.
    QVERIFY(!entry->data().toString().isEmpty());
    entry->trigger();
    tq::ApplSettings settings;
    QCOMPARE(settings.value(QStringLiteral("%1/%2/%3").arg(tq::kGroupVideoSources, kSideDoor, tq::kAlarmSound))
                 .toString(),
             entry->data().toString());
}

// A pending alarm as the user sees it: the alarming element flashes, the
// Camera Overview button has the alarm look for a camera not shown; then
// "Accept Call" over the window. Pictures go to ORVANE_SCREENSHOT_DIR when
// it is set.
void TestLiveViewAlarms::pendingAlarmAndQuestionShown()
{
    // With both switches off the main camera stays the side door, the garden keeps its place as
    // the second element and the warehouse stays hidden.
    setBehaviours(QStringLiteral("SwitchNodeOnAlarm=false;SwitchNodeOnBell=false"));
    OrvaneWindow* window = createWindow();
    window->resize(1400, 760);
    const QString folder = QString::fromLocal8Bit(qgetenv("ORVANE_SCREENSHOT_DIR"));
    int awake = m_awake.calls();
    QVERIFY(send(kGarden, SimCameraConfig::eAlarmNotification));
    QVERIFY(send(kWarehouse, SimCameraConfig::eAlarmNotification));
    QTRY_COMPARE(m_awake.calls(), awake + 2);

    tq::VideoElement* garden = window->viewRecord(LiveViewShared::eDefaultView).elements.at(1);
    QCOMPARE(garden->getNodeID(), QString::fromLatin1(kGarden));
    QVERIFY(garden->alarmFlash() && garden->alarmFlash()->flashing());
    // The flash may be in its dark phase at this moment. At most two steps of 500 ms are taken to
    // reach the lit one, for the check and for the picture.
    for (int i = 0; i < 2 && !garden->alarmFlash()->lit(); ++i) {
        m_clock->advance(500);
        QTest::qWait(10);
    }
    QVERIFY(garden->alarmFlash()->lit());
    QCOMPARE(window->toolBarActionButton(tq::kActionOverview), tq::kLookAlarmOutsideView);
    if (!folder.isEmpty())
        QVERIFY(window->grab().save(folder + QStringLiteral("/pending-alarm.png")));

    ModalAnswerer answerer;
    answerer.answer(
        [&](QWidget* modal) {
            if (!folder.isEmpty()) {
                // grab() renders a widget with its children but not a separate window, so the box
                // is grabbed by itself and painted over the picture, centred, 60 pixels from the
                // top.
                QPixmap picture = window->grab();
                QPainter painter(&picture);
                const QPixmap box = modal->grab();
                painter.drawPixmap((picture.width() - box.width()) / 2, 60, box);
                painter.end();
                picture.save(folder + QStringLiteral("/accept-call.png"));
            }
            qobject_cast<QMessageBox*>(modal)->button(QMessageBox::No)->click();
            return true;
        },
        QStringLiteral("Accept Call"));
    QVERIFY(send(kEntrance, SimCameraConfig::eRingNotification));
    QVERIFY(answerer.waitDone());
}

// ---- The door of a ringing station ------------------------------------------------------

// Door Opener and Light belong to the main camera: offered where it has
// them, whichever camera the window started with and however the main
// camera changed (a double click on a small image).
void TestLiveViewAlarms::doorActionsFollowMainCamera_data()
{
    // An empty "switchTo" leaves the main camera as started. The last two rows reach the same end
    // states as the first two by a switch, so a state worked out only at start-up would fail them.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("switchTo");
    QTest::addColumn<bool>("door");
    QTest::addColumn<bool>("light");

    QTest::newRow("start on a plain camera") << kGarden << QString() << false << false;
    QTest::newRow("start on a door station") << kSideDoor << QString() << true << true;
    QTest::newRow("plain camera, then the door station") << kGarden << kSideDoor << true << true;
    QTest::newRow("door station, then a plain camera") << kSideDoor << kGarden << false << false;
}

void TestLiveViewAlarms::doorActionsFollowMainCamera()
{
    QFETCH(QString, first);
    QFETCH(QString, switchTo);
    QFETCH(bool, door);
    QFETCH(bool, light);

    QStringList cameras = kInUse;
    // Moves the chosen camera to the front and keeps the order of the rest: with the garden first,
    // the list is garden, side door, lobby, entrance, warehouse.
    cameras.move(cameras.indexOf(first), 0);
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, cameras);
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, cameras);
    OrvaneWindow* window = createWindow();
    QCOMPARE(window->mainNode(), first);
    if (!switchTo.isEmpty()) {
        const QList<tq::VideoElement*> elements = window->viewRecord(LiveViewShared::eDefaultView).elements;
        tq::VideoElement* small = nullptr;
        // Starts after the main element, as the double click has to land on a small image.
        for (tq::VideoElement* element : elements.mid(1)) {
            if (element && element->getNodeID() == switchTo)
                small = element;
        }
        QVERIFY(small);
        QTest::mouseDClick(small, Qt::LeftButton, Qt::NoModifier, small->rect().center());
        QTRY_COMPARE(window->mainNode(), switchTo);
    }
    // Polled, since the actions may be updated only after the main camera has changed.
    QTRY_COMPARE(window->getAction(tq::kActionDoorOpener)->isEnabled(), door);
    QTRY_COMPARE(window->getAction(tq::kActionLight)->isEnabled(), light);
}

// A door station rings while a plain camera is the main camera: "Accept
// Call" makes it the main camera, and Door Opener opens its door.
void TestLiveViewAlarms::doorOpensForAnsweredRing()
{
    // With the garden in front the window starts on a plain camera, so Door Opener can only become
    // available through the accepted call.
    QStringList cameras = kInUse;
    cameras.move(cameras.indexOf(kGarden), 0);
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, cameras);
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, cameras);
    OrvaneWindow* window = createWindow();
    window->resize(1400, 760);
    QCOMPARE(window->mainNode(), QString::fromLatin1(kGarden));

    ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Yes, QStringLiteral("Accept Call"));
    QVERIFY(send(kEntrance, SimCameraConfig::eRingNotification));
    QVERIFY(answerer.waitDone());
    QTRY_COMPARE(acknowledgements(kEntrance), QList<int>{ 10 });
    QCOMPARE(window->mainNode(), QString::fromLatin1(kEntrance));

    QAbstractButton* door = window->abstractButtonForAction(tq::kActionDoorOpener);
    QVERIFY(door);
    QTRY_VERIFY(door->isEnabled());
    const QString folder = QString::fromLocal8Bit(qgetenv("ORVANE_SCREENSHOT_DIR"));
    if (!folder.isEmpty())
        QVERIFY(window->grab().save(folder + QStringLiteral("/door-opener-after-ring.png")));
    // Registered before the click, because a modal question opened by the click can keep
    // mouseClick() from returning.
    answerer.pressButton(QMessageBox::Yes, QStringLiteral("Open Door"));
    QTest::mouseClick(door, Qt::LeftButton);
    QVERIFY(answerer.waitDone());
    // The door state is read from the simulated entrance, so the command must have reached the
    // right camera, not merely left the window.
    QTRY_VERIFY(SimCameraConfig::of(QString::fromLatin1(kEntrance))->doorOpen);
    QCOMPARE(answerer.unexpected(), QStringList());
}

// An alarm brings the window to the front while the user has its modal
// Operation Mode dialog open: the dialog stays in front of it and keeps the
// keyboard, or the window would be blocked by a dialog nobody sees.
void TestLiveViewAlarms::alarmKeepsOpenDialogInFront()
{
    OrvaneWindow* window = createWindow();
    window->resize(1400, 760);
    QAction* operationMode = window->getAction(tq::kActionOperationMode);
    QTRY_VERIFY(operationMode->isEnabled());
    orvanetest::WindowStacking stacking;
    const int awakeBefore = m_awake.calls();
    bool sent = false;
    bool inFront = false;
    bool active = false;
    ModalAnswerer answerer;
    answerer.answer(
        [&](QWidget* dialog) {
            // The handler is called again for as long as it returns false. The first call sends
            // the garden's alarm with the dialog already open; later calls wait for the wake-up,
            // the sign that the window has handled the alarm.
            if (!sent) {
                sent = true;
                return !send(kGarden, SimCameraConfig::eAlarmNotification);
            }
            if (m_awake.calls() == awakeBefore)
                return false;
            // Stacking and active window are recorded before the dialog is closed, as neither
            // could be seen afterwards.
            inFront = stacking.above(dialog, window);
            active = QApplication::activeWindow() == dialog;
            const QString folder = QString::fromLocal8Bit(qgetenv("ORVANE_SCREENSHOT_DIR"));
            if (!folder.isEmpty()) {
                // The windows as the desktop stacks them.
                QPixmap picture(window->size());
                picture.fill(Qt::black);
                QPainter painter(&picture);
                // Windows are painted in stacking order, so the later one covers the earlier;
                // positions are taken relative to the main window's corner.
                for (QWidget* shown : stacking.order()) {
                    if (shown == window || shown == dialog)
                        painter.drawPixmap(shown->geometry().topLeft() - window->geometry().topLeft(), shown->grab());
                }
                painter.end();
                picture.save(folder + QStringLiteral("/alarm-with-operation-mode-open.png"));
            }
            qobject_cast<QDialog*>(dialog)->reject();
            return true;
        },
        QStringLiteral("Operation Mode"));
    // The handler must be registered by now: the modal dialog can keep trigger() from returning
    // until reject() closes it.
    operationMode->trigger();
    QVERIFY(answerer.waitDone());
    // Tells a dialog that never opened apart from one that ended up behind the window.
    QVERIFY(sent);
    QVERIFY2(inFront, "the alarm raised the window over its open dialog");
    QVERIFY(active);
    QCOMPARE(answerer.unexpected(), QStringList());
}

ORVANE_TEST_MAIN(TestLiveViewAlarms)
#include "tst_liveviewalarms.moc"
