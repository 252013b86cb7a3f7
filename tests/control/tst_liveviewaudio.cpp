/*
 * Drives the audio, microphone, call and door actions of a live-view window against simulated
 * cameras. The results are read from the checked state of the actions, the window's named timers,
 * and what the audio fake and the simulation recorded. Before a test, init() sets up the cameras
 * and installs the audio fake; the test then prepares settings or camera state, calls
 * shownWindow(), triggers actions or invokes slots by name, and compares. Time-outs are not waited
 * for: fire() makes a running timer expire at once. Whatever travels to or from a camera needs a
 * settle() before it is checked.
 */
#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "cameramanagers/CoreManager.h"
#include "nodewidgets/NodeAlarms.h"
#include "layoutengine/VideoElement.h"
#include "control/LiveViewAudio.h"
#include "os/CameraAudio.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimJournal.h"
#include "sim/SimNetwork.h"
#include "support/FakeCameraAudio.h"
#include "support/LiveWindowFixture.h"
#include "support/ModalAnswerer.h"
#include "support/SimFixture.h"
#include "viewwidgets/OnScreenHelper.h"
#include "windows/LiveViewLayouts.h"
#include "windows/LiveViewWindowStates.h"
#include "windows/OrvaneWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <memory>

using orvanetest::LiveWindowFixture;
using tq::CameraAudio;
using tq::sim::SimCameraConfig;
using tq::sim::SimJournal;

namespace {

// cam-01 and cam-02: door stations with a door opener; cam-03: a camera
// without one; cam-04: not simulated.
const QString kDoor = QStringLiteral("cam-01");
const QString kSecondDoor = QStringLiteral("cam-02");
const QString kCamera = QStringLiteral("cam-03");

// A single-shot timer runs out.
void fire(QTimer* timer)
{
    // A timer that is not running was never started by the window, so firing it would prove
    // nothing. A failing check returns from this helper only; the calling test carries on to its
    // own next check.
    QVERIFY(timer && timer->isActive());
    // A single-shot timer is already inactive when its timeout is delivered. Stopping it first
    // gives the connected slots the same picture and rules out a second, real expiry later in the
    // test.
    timer->stop();
    // QTimer::timeout is a private signal that outside code cannot emit directly, so it is raised
    // by name through the meta-object.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
}

// Reads the entry as it is stored. An invalid result means that it was never written, which
// LiveViewAudio::timeOutSeconds() could not tell, since it writes the default for a missing entry.
QVariant storedTimeOut(const char* key)
{
    tq::ApplSettings settings;
    return settings.value(QStringLiteral("%1/%2").arg(tq::kGroupOrvane, key));
}

// The button toggles the window's call (pickupPhone(bool)), as a door
// station's call button on a page of the user's does.
void wireCallButton(QPushButton* button, QObject* window)
{
    // Only a checkable button emits toggled(bool), and both ends of a call hang on that signal:
    // true starts the call, false ends it.
    button->setCheckable(true);
    // The receiver is looked up as a child of the window, so the window must exist before a button
    // is wired.
    QObject::connect(button, SIGNAL(toggled(bool)), window->findChild<LiveViewAudio*>(), SLOT(pickupPhone(bool)));
}

// Settles first, because an acknowledgement is a request to the camera and may still be on its way
// when the action returns. The expected codes in the tests are 10 for an answered ring and 20 for
// a declined one.
QList<int> acknowledgements(const QString& camera)
{
    orvanetest::settle();
    return SimCameraConfig::of(camera)->acknowledgements();
}

} // namespace

// The live-view window's audio, microphone, intercom and door actions, as
// the user drives them, against simulated door stations.
class TestLiveViewAudio : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init() and cleanup() around each data row, not just around each test function,
    // so rows share neither window nor simulated camera state.
    void init();
    void cleanup();
    void cleanupTestCase();

    // Qt Test calls the _data() function first and then runs the test of the same name once for
    // each row it added. The two are matched by name, so rename them together.
    void pushToTalk_data();
    void pushToTalk();
    void timeOutsReadAtEveryUse_data();
    void timeOutsReadAtEveryUse();
    void timedMicrophone();
    void timedMicrophoneRefused();
    void intercomFromAButtonEndsByToggling();
    void intercomFromTheMenuHasNoTimeOut();
    void secondCallOwnsTheTimeOut();
    void intercomFromAToolButton_data();
    void intercomFromAToolButton();
    void steppingCamerasEndsTheTimeOuts();
    void switchingTheViewEndsTheTimeOuts_data();
    void switchingTheViewEndsTheTimeOuts();
    void answeringARing_data();
    void answeringARing();
    void hangUp_data();
    void hangUp();
    void openDoor_data();
    void openDoor();
    void overviewOpensCheckedDoorStations_data();
    void overviewOpensCheckedDoorStations();
    void audioAvailability_data();
    void audioAvailability();
    void nothingCapturesAfterTheCall_data();
    void nothingCapturesAfterTheCall();
    void light();
    void lightAndDoorFollowTheMainCamera();
    void refusedWithoutTheCamerasLogin_data();
    void refusedWithoutTheCamerasLogin();
    void doorbellRecording_data();
    void doorbellRecording();

private:
    // Returns null if the window could not be created, which callers check before going on. The
    // fixture deletes the window, so tests must not delete it themselves.
    OrvaneWindow* shownWindow(const QStringList& mainNodes = LiveWindowFixture::cameraIds(1, 4));
    // Dereferences the fixture's window unchecked. This and action() are for use only after
    // shownWindow() has returned a window and before deleteWindow().
    tq::MenuHandler& handler() { return *m_fixture.window(); }
    QAction* action(EApplAction number) { return handler().getAction(number); }
    // The input direction is the user's microphone, opened for talking; the output direction below
    // is the camera's sound, opened for listening. A call opens both.
    bool inputOpen(const QString& camera) const { return m_audio->isOpen(camera, CameraAudio::eInput); }
    bool outputOpen(const QString& camera) const { return m_audio->isOpen(camera, CameraAudio::eOutput); }

    LiveWindowFixture m_fixture;
    // CameraAudio is given only the raw pointer, so this object must outlive the window that uses
    // it and must be uninstalled before it is destroyed.
    std::unique_ptr<tq::FakeCameraAudio> m_audio;
};

void TestLiveViewAudio::initTestCase()
{
    // Windows come and go between the tests; without this, closing the last one would ask the
    // application to quit in the middle of the run.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestLiveViewAudio::init()
{
    // The reset comes before the cameras are added, so that the three belong to the fresh
    // simulation.
    orvanetest::resetSimulation();
    m_fixture.reset();
    orvanetest::addCameraLike("cam-01", orvanetest::demo::kSideDoor);
    orvanetest::addCameraLike("cam-02", orvanetest::demo::kSideDoor);
    // cam-04 is not added, although shownWindow() lists it among the used cameras:
    // doorbellRecording() needs a camera without a session.
    orvanetest::addCameraLike("cam-03", orvanetest::demo::kGarden);
    // Alarms are reached through static functions and not through the window, so a ring left over
    // from one test would still be pending in the next. They are cleared here and again in
    // cleanup().
    tq::NodeAlarms::reset();
    m_audio = std::make_unique<tq::FakeCameraAudio>();
    // Installed before a test creates its window, so that sound the window opens from the start
    // goes to the fake.
    CameraAudio::setInstance(m_audio.get());
}

void TestLiveViewAudio::cleanup()
{
    // The order matters: deleting the window closes the audio it still has open, for which the
    // fake must be in place. Then the fake is uninstalled, and only then destroyed, so that
    // CameraAudio never holds a dangling pointer.
    m_fixture.deleteWindow();
    CameraAudio::setInstance(nullptr);
    m_audio.reset();
    tq::NodeAlarms::reset();
}

void TestLiveViewAudio::cleanupTestCase()
{
    m_fixture.deleteWindow();
}

// Stores the camera lists, then creates and shows the window. cam-01 to cam-04 are always in use;
// mainNodes picks the ones the test works with. The first of them becomes the main camera of the
// Default View, and in the Camera Overview they are the activated ones.
OrvaneWindow* TestLiveViewAudio::shownWindow(const QStringList& mainNodes)
{
    // Both lists are written before the window is created, so that it starts with them.
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, LiveWindowFixture::cameraIds(1, 4));
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, mainNodes);
    OrvaneWindow* window = m_fixture.createShownWindow();
    if (!window)
        return nullptr;
    // Lets the work started by showing the window finish, so that a test does not mix late replies
    // with the effects of its own actions.
    orvanetest::settle();
    return window;
}

void TestLiveViewAudio::pushToTalk_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QStringList>("talking");
    // Both cameras are in the main list in all rows, but the two views with a single main camera
    // talk to that one alone.
    QTest::newRow("default view") << int(LiveViewShared::eDefaultView) << QStringList{ kDoor };
    QTest::newRow("mini viewer") << int(LiveViewShared::eMiniViewer) << QStringList{ kDoor };
    // Every activated camera of the overview that takes sound.
    QTest::newRow("camera overview") << int(LiveViewShared::eCameraOverview) << QStringList{ kDoor, kCamera };
}

void TestLiveViewAudio::pushToTalk()
{
    QFETCH(int, view);
    QFETCH(QStringList, talking);
    // Push-to-talk is on the bars of a door station only while its
    // intercom is limited; elsewhere the intercom pair takes its place.
    tq::ApplSettings().setValue(
        QStringLiteral("%1/%2/%3").arg(tq::kGroupPreferences, tq::kGroupHandsFree, tq::kHandsFreeMode), 2);
    // cam-02 stays out of the main list, so it is not activated in the overview and must not turn
    // up among the talking cameras, though it could take sound too.
    OrvaneWindow* window = shownWindow({ kDoor, kCamera });
    QVERIFY(window);
    if (view == LiveViewShared::eMiniViewer)
        window->findChild<LiveViewLayouts*>()->miniViewer(true);
    else if (view == LiveViewShared::eCameraOverview)
        window->findChild<LiveViewLayouts*>()->switchLayout(true);
    // Makes sure that the switch took place. For the default view neither branch above runs, as
    // the window opens in it.
    QCOMPARE(window->currentView(), view);
    QAbstractButton* talk =
        handler().abstractButtonForAction(view == LiveViewShared::eMiniViewer ? tq::kActionTalkMini : tq::kActionTalk);
    QVERIFY(talk && talk->isVisible());
    // The buttons are enabled by the microphone report of the camera (enableMicro).
    action(tq::kActionTalk)->setEnabled(true);
    action(tq::kActionTalkMini)->setEnabled(true);

    // Press and release are sent separately, because the microphone is open just as long as the
    // button is held.
    QTest::mousePress(talk, Qt::LeftButton);
    orvanetest::settle();
    QStringList open = m_audio->openCameras(CameraAudio::eInput);
    // The order in which the fake lists its cameras carries no meaning; sorted, the list can be
    // compared with the expected one.
    open.sort();
    QCOMPARE(open, talking);
    QVERIFY(action(tq::kActionMicrophone)->isChecked());
    QTest::mouseRelease(talk, Qt::LeftButton);
    // There is no settle() before this check: the microphone has to be closed by the time the
    // release has been handled.
    QVERIFY(m_audio->openCameras(CameraAudio::eInput).isEmpty());
    QVERIFY(!action(tq::kActionMicrophone)->isChecked());
}

void TestLiveViewAudio::timeOutsReadAtEveryUse_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QVariant>("storedAfter");
    // An invalid QVariant stands for no entry at all. This is the one case in which reading also
    // writes.
    QTest::newRow("missing: default written") << QVariant() << 120 << QVariant(120);
    QTest::newRow("set") << QVariant(30) << 30 << QVariant(30);
    // An edited file: what is no positive number counts as the default, a
    // time beyond a day as a day (the timers count milliseconds in an int).
    QTest::newRow("text") << QVariant("soon") << 120 << QVariant("soon");
    // An unusable value is replaced in the result only: the entry keeps what was put there, here
    // 0, while the caller gets 120.
    QTest::newRow("zero") << QVariant(0) << 120 << QVariant(0);
    QTest::newRow("negative") << QVariant(-5) << 120 << QVariant(-5);
    // 3000000 seconds would be 3000000000 milliseconds, more than the 2147483647 an int holds. The
    // cap of 86400 seconds gives 86400000, which fits.
    QTest::newRow("beyond a day") << QVariant(3000000) << 86400 << QVariant(3000000);
}

void TestLiveViewAudio::timeOutsReadAtEveryUse()
{
    QFETCH(QVariant, stored);
    QFETCH(int, seconds);
    QFETCH(QVariant, storedAfter);
    const QString key = QStringLiteral("%1/%2").arg(tq::kGroupOrvane, tq::kIntercomTimeOut);
    // For the row without an entry nothing is stored, not even an empty value, as the key itself
    // must be absent.
    if (stored.isValid())
        tq::ApplSettings().setValue(key, stored);
    // Has to run before the entry is read back, since this call is what writes a missing default.
    QCOMPARE(LiveViewAudio::timeOutSeconds(tq::kIntercomTimeOut), seconds);
    // Compared as text, so that it makes no difference whether the settings give back 30 as a
    // number or as a string. A missing entry would read as an empty string and fail.
    QCOMPARE(tq::ApplSettings().value(key).toString(), storedAfter.toString());
}

void TestLiveViewAudio::timedMicrophone()
{
    OrvaneWindow* window = shownWindow();
    QVERIFY(window);
    QCOMPARE(window->mainNode(), kDoor);
    // Opening the window alone must not write the default; the entry appears with the first use of
    // the microphone.
    QVERIFY(!storedTimeOut(tq::kMicroOnTimeOut).isValid());

    action(tq::kActionMicrophone)->trigger();
    QVERIFY(action(tq::kActionMicrophone)->isChecked());
    QVERIFY(handler().actionClicked(tq::kActionTalk) && handler().actionClicked(tq::kActionTalkMini));
    // The window keeps one timer for this and starts it anew, so the pointer stays good for the
    // second use below.
    QTimer* timer = window->windowTimer("microOnTimer");
    QVERIFY(timer && timer->isActive());
    QVERIFY(timer->isSingleShot());
    // The default of 60 seconds, counted in milliseconds; the check after it shows that the
    // default has been stored as well.
    QCOMPARE(timer->interval(), 60000);
    QCOMPARE(storedTimeOut(tq::kMicroOnTimeOut).toInt(), 60);
    QVERIFY(inputOpen(kDoor));

    // The time is read at every use.
    fire(timer);
    QVERIFY(!action(tq::kActionMicrophone)->isChecked());
    QVERIFY(!handler().actionClicked(tq::kActionTalk) && !handler().actionClicked(tq::kActionTalkMini));
    QVERIFY(!inputOpen(kDoor));
    // Changed while the window is open and without telling it. The next use must pick the value
    // up: 5 seconds become an interval of 5000.
    tq::ApplSettings().setValue(QStringLiteral("%1/%2").arg(tq::kGroupOrvane, tq::kMicroOnTimeOut), 5);
    action(tq::kActionMicrophone)->trigger();
    QCOMPARE(timer->interval(), 5000);

    // Switched off by hand before the time.
    action(tq::kActionMicrophone)->trigger();
    // A timer left running would switch off the microphone of a later use too early.
    QVERIFY(!timer->isActive());
    QVERIFY(!inputOpen(kDoor));
}

// A timed microphone must not start where it has no place. The slot is invoked directly, so that
// the refusal is shown to come from the slot itself and not from a disabled button.
void TestLiveViewAudio::timedMicrophoneRefused()
{
    OrvaneWindow* window = shownWindow();
    QVERIFY(window);
    QTimer* timer = window->windowTimer("microOnTimer");
    QVERIFY(timer);

    // During a call.
    action(tq::kActionPickUp)->trigger();
    // The call already holds the microphone. A timer started on top of it would cut the user off
    // in the middle of the conversation.
    QVERIFY(inputOpen(kDoor));
    QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewAudio*>(), "microOnOff", Q_ARG(bool, true)));
    QVERIFY(!timer->isActive());

    // In the Camera Overview, which has no element for it.
    action(tq::kActionHangUp)->trigger();
    window->findChild<LiveViewLayouts*>()->switchLayout(true);
    QCOMPARE(window->currentView(), int(LiveViewShared::eCameraOverview));
    QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewAudio*>(), "microOnOff", Q_ARG(bool, true)));
    QVERIFY(!timer->isActive());
    QVERIFY(m_audio->openCameras(CameraAudio::eInput).isEmpty());
}

// The time-out does not just close the audio: it unchecks the button that started the call, whose
// toggled(false) then ends the call. Button and call therefore cannot disagree afterwards.
void TestLiveViewAudio::intercomFromAButtonEndsByToggling()
{
    OrvaneWindow* window = shownWindow();
    QVERIFY(window);
    // Lives on the stack without a parent and is gone at the end of the test, before cleanup()
    // deletes the window it is connected to.
    QPushButton button;
    wireCallButton(&button, window);

    button.click();
    QTimer* timer = window->windowTimer("intercomTimer");
    QVERIFY(timer && timer->isActive());
    // 120 seconds by default, written to the settings when the call starts.
    QCOMPARE(timer->interval(), 120000);
    QCOMPARE(storedTimeOut(tq::kIntercomTimeOut).toInt(), 120);
    QVERIFY(inputOpen(kDoor) && outputOpen(kDoor));
    // A call checks both listen actions and the microphone, so that the bars of the Default View
    // and the Mini Viewer agree.
    for (EApplAction checked : { tq::kActionListen, tq::kActionListenMini, tq::kActionMicrophone })
        QVERIFY2(action(checked)->isChecked(), qPrintable(QString::number(checked)));

    fire(timer);
    QVERIFY(!button.isChecked());
    QVERIFY(!inputOpen(kDoor) && !outputOpen(kDoor));
    for (EApplAction unchecked : { tq::kActionListen, tq::kActionListenMini, tq::kActionMicrophone })
        QVERIFY2(!action(unchecked)->isChecked(), qPrintable(QString::number(unchecked)));
}

void TestLiveViewAudio::intercomFromTheMenuHasNoTimeOut()
{
    OrvaneWindow* window = shownWindow();
    QVERIFY(window);
    action(tq::kActionPickUp)->trigger();
    QVERIFY(inputOpen(kDoor) && outputOpen(kDoor));
    QTimer* timer = window->windowTimer("intercomTimer");
    QVERIFY(timer && !timer->isActive());
    // Looking the time up would have written the default. The missing entry shows that this call
    // never asked for it.
    QVERIFY(!storedTimeOut(tq::kIntercomTimeOut).isValid());
}

// There is one timer and one call for the window, but the timer belongs to the button that called
// last. When it runs out, that button is unchecked and the audio closes, while the first button is
// left as it is.
void TestLiveViewAudio::secondCallOwnsTheTimeOut()
{
    OrvaneWindow* window = shownWindow();
    QVERIFY(window);
    QPushButton first;
    QPushButton second;
    wireCallButton(&first, window);
    wireCallButton(&second, window);
    first.click();
    second.click();
    fire(window->windowTimer("intercomTimer"));
    QVERIFY(first.isChecked());
    QVERIFY(!second.isChecked());
    QVERIFY(!inputOpen(kDoor));
}

// The call actions reach the window through their QAction: the tool button
// the user pressed (put on the tool bar by customising it) still gives the
// conversation its time-out, which ends it through the action, so that the
// button, the action and the call end together. The menu entry of the same
// action has none.
void TestLiveViewAudio::intercomFromAToolButton_data()
{
    QTest::addColumn<bool>("miniViewer");
    QTest::newRow("Default View, 103") << false;
    QTest::newRow("Mini Viewer, 125") << true;
}

void TestLiveViewAudio::intercomFromAToolButton()
{
    QFETCH(bool, miniViewer);
    OrvaneWindow* window = shownWindow();
    QVERIFY(window);
    // The Mini Viewer's bar has to be showing as well, or the button on it could not be clicked.
    if (miniViewer) {
        window->findChild<LiveViewLayouts*>()->miniViewer(true);
        window->findChild<LiveViewWindowStates*>()->showMiniBar(true);
    }
    const EApplAction call = miniViewer ? tq::kActionPickUpMini : tq::kActionPickUp;
    // The tool button exists only once the action is on a bar, so this comes before the button is
    // looked up.
    handler().addToolBarAction(QLatin1String(miniViewer ? tq::kToolbarMini : tq::kToolbarWest), call, 0);
    QAbstractButton* button = handler().abstractButtonForAction(call);
    // The door station's element reports its audio.
    QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewAudio*>(), "enableAudio", Q_ARG(tq::NodeID, kDoor),
                                      Q_ARG(bool, true)));
    QVERIFY(button);
    // A click on a hidden or disabled button would be lost without an error, so the test waits
    // until the button can take it.
    QTRY_VERIFY(button->isVisible() && button->isEnabled());
    QTimer* timer = window->windowTimer("intercomTimer");
    QVERIFY(timer);

    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(action(call)->isChecked() && button->isChecked());
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 120000);
    QVERIFY(inputOpen(kDoor) && outputOpen(kDoor));

    fire(timer);
    QVERIFY(!action(call)->isChecked());
    QVERIFY(!button->isChecked());
    QVERIFY(!inputOpen(kDoor) && !outputOpen(kDoor));
    QVERIFY(!action(tq::kActionMicrophone)->isChecked());

    // The same action from its menu entry (no button pressed): no time-out.
    action(call)->trigger();
    QVERIFY(action(call)->isChecked());
    QVERIFY(!timer->isActive());
    // Nor does a press that ends elsewhere (released off the button) count.
    QTest::mousePress(button, Qt::LeftButton);
    // The point (-5, -5) lies outside the button, so Qt reports a release but no click, and the
    // action is not triggered.
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(-5, -5));
    // Lets anything the abandoned press has left in the event queue run before the state is
    // checked.
    QCoreApplication::processEvents();
    QVERIFY(action(call)->isChecked());
    // The call was still on, so this trigger ends it. The earlier press must not be taken for its
    // cause and start the timer.
    action(call)->trigger();
    QVERIFY(!timer->isActive());
}

// Stepping to the next camera ends the door and the timed microphone of the
// one before: their time-outs must not act on the next camera.
void TestLiveViewAudio::steppingCamerasEndsTheTimeOuts()
{
    OrvaneWindow* window = shownWindow();
    QVERIFY(window);
    orvanetest::ModalAnswerer answerer;
    // The answer is prepared before the action is triggered, as the action itself brings up the
    // question.
    answerer.pressButton(QMessageBox::Yes, QStringLiteral("Open Door"));
    action(tq::kActionDoorOpener)->trigger();
    QVERIFY(answerer.waitDone());
    action(tq::kActionMicrophone)->trigger();
    QTimer* door = window->windowTimer("doorOpenTimer");
    QTimer* micro = window->windowTimer("microOnTimer");
    // Both timers must be seen running first; otherwise the checks after the step would pass
    // without anything having been stopped.
    QVERIFY(door && door->isActive());
    QVERIFY(micro && micro->isActive());

    QVERIFY(QMetaObject::invokeMethod(window, "switchNodes"));
    // The default main list runs from cam-01 to cam-04, so the step from cam-01 leads to cam-02.
    QCOMPARE(window->mainNode(), kSecondDoor);
    QVERIFY(!door->isActive());
    QVERIFY(!micro->isActive());
    QVERIFY(!action(tq::kActionDoorOpener)->isChecked());
}

void TestLiveViewAudio::switchingTheViewEndsTheTimeOuts_data()
{
    QTest::addColumn<int>("viewAction");
    QTest::newRow("to the Mini Viewer") << int(tq::kActionMiniViewer);
    QTest::newRow("to the Camera Overview") << int(tq::kActionOverview);
}

// Switching the view ends the door and the timed microphone as well: their
// buttons and their time-outs (switchLayout, step 3), so that a time-out of
// the view before cannot act in the next one.
void TestLiveViewAudio::switchingTheViewEndsTheTimeOuts()
{
    QFETCH(int, viewAction);
    OrvaneWindow* window = shownWindow();
    QVERIFY(window);
    orvanetest::ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Yes, QStringLiteral("Open Door"));
    action(tq::kActionDoorOpener)->trigger();
    QVERIFY(answerer.waitDone());
    action(tq::kActionMicrophone)->trigger();
    QTimer* door = window->windowTimer("doorOpenTimer");
    QTimer* micro = window->windowTimer("microOnTimer");
    QVERIFY(door && door->isActive());
    QVERIFY(micro && micro->isActive());

    // Goes through the action, as the user does, instead of calling LiveViewLayouts directly as
    // other tests do.
    action(viewAction)->trigger();
    QVERIFY(window->currentView() != LiveViewShared::eDefaultView);
    QVERIFY(!action(tq::kActionDoorOpener)->isChecked());
    QVERIFY(!door->isActive());
    QVERIFY(!micro->isActive());
}

void TestLiveViewAudio::answeringARing_data()
{
    // Picks the branch of the switch in the test: 0 listens, 1 invokes the push-to-talk slot, and
    // 2 falls to the default branch and picks up.
    QTest::addColumn<int>("how");
    QTest::addColumn<bool>("ringOnMain");
    QTest::addColumn<QList<int>>("sent");
    QTest::newRow("audio on") << 0 << true << QList<int>{ 10 };
    QTest::newRow("push-to-talk") << 1 << true << QList<int>{ 10 };
    QTest::newRow("pick up") << 2 << true << QList<int>{ 10 };
    // Turning on the sound is an answer only while the camera rings; without a ring the camera
    // must not be told anything.
    QTest::newRow("audio on, no ring") << 0 << false << QList<int>{};
}

void TestLiveViewAudio::answeringARing()
{
    QFETCH(int, how);
    QFETCH(bool, ringOnMain);
    QFETCH(QList<int>, sent);
    OrvaneWindow* window = shownWindow();
    QVERIFY(window);
    // The ring is raised after the window is up, so that it is pending when the action is
    // triggered.
    if (ringOnMain)
        tq::NodeAlarms::showNodeAlarm(kDoor, 1);
    switch (how) {
    case 0:
        action(tq::kActionListen)->trigger();
        QVERIFY(outputOpen(kDoor));
        break;
    case 1:
        QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewAudio*>(), "microOn"));
        QVERIFY(action(tq::kActionMicrophone)->isChecked());
        break;
    default:
        action(tq::kActionPickUp)->trigger();
        break;
    }
    // The whole list is compared, so a second acknowledgement for the same ring would fail too.
    QCOMPARE(acknowledgements(kDoor), sent);
    QVERIFY(!tq::NodeAlarms::isAlarming(kDoor, 1));
}

void TestLiveViewAudio::hangUp_data()
{
    QTest::addColumn<bool>("ringing");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QList<int>>("sent");
    QTest::newRow("ring pending: declined") << true << false << QList<int>{ 20 };
    QTest::newRow("no ring: nothing sent") << false << false << QList<int>{};
    // Picking up answers the ring with 10 and clears it. Hanging up then finds no ring to decline,
    // so no 20 follows.
    QTest::newRow("accepted call ends") << true << true << QList<int>{ 10 };
}

void TestLiveViewAudio::hangUp()
{
    QFETCH(bool, ringing);
    QFETCH(bool, accepted);
    QFETCH(QList<int>, sent);
    OrvaneWindow* window = shownWindow();
    QVERIFY(window);
    if (ringing)
        tq::NodeAlarms::showNodeAlarm(kDoor, 1);
    if (accepted)
        action(tq::kActionPickUp)->trigger();
    action(tq::kActionHangUp)->trigger();
    QCOMPARE(acknowledgements(kDoor), sent);
    QVERIFY(!tq::NodeAlarms::isAlarming(kDoor, 1));
    // Hanging up must leave these unchecked whether or not there was a call, so the check covers
    // the rows without one too.
    for (EApplAction unchecked : { tq::kActionPickUp, tq::kActionListen, tq::kActionMicrophone })
        QVERIFY2(!action(unchecked)->isChecked(), qPrintable(QString::number(unchecked)));
    QVERIFY(!inputOpen(kDoor) && !outputOpen(kDoor));
}

void TestLiveViewAudio::openDoor_data()
{
    QTest::addColumn<bool>("miniViewer");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("doors");
    QTest::newRow("yes") << false << int(QMessageBox::Yes) << QStringList{ "2" };
    // A No must leave the journal of the door empty; the expected list has one entry for the
    // single opening in the other rows.
    QTest::newRow("no") << false << int(QMessageBox::No) << QStringList{};
    QTest::newRow("mini viewer, yes") << true << int(QMessageBox::Yes) << QStringList{ "2" };
}

void TestLiveViewAudio::openDoor()
{
    QFETCH(bool, miniViewer);
    QFETCH(int, answer);
    QFETCH(QStringList, doors);
    OrvaneWindow* window = shownWindow();
    QVERIFY(window);
    if (miniViewer)
        window->findChild<LiveViewLayouts*>()->miniViewer(true);
    const EApplAction door = miniViewer ? tq::kActionDoorOpenerMini : tq::kActionDoorOpener;
    // Entries from opening the window are dropped, so that what follows stems from the door
    // action.
    SimJournal::instance().clear();
    orvanetest::ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::StandardButton(answer), QStringLiteral("Open Door"));
    action(door)->trigger();
    QVERIFY(answerer.waitDone());
    QVERIFY(answerer.answered().first().contains(QStringLiteral("Do you really want to open the door?")));
    orvanetest::settle();
    QCOMPARE(SimJournal::instance().details(QStringLiteral("door"), kDoor), doors);
    QTimer* timer = window->windowTimer("doorOpenTimer");
    QVERIFY(timer);
    if (doors.isEmpty()) {
        // Triggering the action has already checked it, so a No has to take that back.
        QVERIFY(!action(door)->isChecked());
        QVERIFY(!timer->isActive());
        return;
    }
    // The default of 2 seconds as milliseconds. As with the other times, the first use stores it.
    QCOMPARE(timer->interval(), 2000);
    QCOMPARE(storedTimeOut(tq::kDoorOpenTime).toInt(), 2);
    // The buzzer reports itself released; the time-out unchecks the action.
    QVERIFY(action(door)->isChecked());
    fire(timer);
    // Both actions stand for the same door, so the time-out unchecks the pair, whichever of them
    // opened it.
    QVERIFY(!action(tq::kActionDoorOpener)->isChecked() && !action(tq::kActionDoorOpenerMini)->isChecked());
}

void TestLiveViewAudio::overviewOpensCheckedDoorStations_data()
{
    QTest::addColumn<QStringList>("mainNodes");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QString>("informative");
    // kCamera is activated too but has no door opener, so it counts neither in the question nor
    // among the opened doors: two cameras, one door.
    QTest::newRow("one checked door station") << QStringList{ kDoor, kCamera } << QStringList{ kDoor }
                                              << "1 door(s) will be opened.";
    QTest::newRow("two") << QStringList{ kDoor, kSecondDoor, kCamera } << QStringList{ kDoor, kSecondDoor }
                         << "2 door(s) will be opened.";
    QTest::newRow("none: no question") << QStringList{ kCamera } << QStringList{} << "";
}

void TestLiveViewAudio::overviewOpensCheckedDoorStations()
{
    QFETCH(QStringList, mainNodes);
    QFETCH(QStringList, opened);
    QFETCH(QString, informative);
    OrvaneWindow* window = shownWindow(mainNodes);
    QVERIFY(window);
    window->findChild<LiveViewLayouts*>()->switchLayout(true);
    QCOMPARE(window->currentView(), int(LiveViewShared::eCameraOverview));
    SimJournal::instance().clear();

    orvanetest::ModalAnswerer answerer;
    QString shownInformative;
    // The row without a question prepares no answer. shownInformative then stays empty, and a
    // question that came up all the same would count as unexpected.
    if (!informative.isEmpty()) {
        answerer.answer(
            [&shownInformative](QWidget* modal) {
                QMessageBox* box = qobject_cast<QMessageBox*>(modal);
                if (!box)
                    return false;
                // The text is copied before the click, because the click ends the dialog.
                shownInformative = box->informativeText();
                box->button(QMessageBox::Yes)->click();
                return true;
            },
            QStringLiteral("Open Door"));
    }
    action(tq::kActionDoorOpener)->trigger();
    QVERIFY(answerer.waitDone());
    QVERIFY(answerer.unexpected().isEmpty());
    QCOMPARE(shownInformative, informative);
    orvanetest::settle();
    QStringList doors;
    for (const SimJournal::Entry& entry : SimJournal::instance().entries(QStringLiteral("door")))
        doors.append(entry.camera);
    // The requests to several cameras may be recorded in any order, so the result is sorted like
    // the expected list.
    doors.sort();
    QCOMPARE(doors, opened);
    if (opened.isEmpty())
        QVERIFY(!action(tq::kActionDoorOpener)->isChecked());
}

void TestLiveViewAudio::audioAvailability_data()
{
    QTest::addColumn<bool>("privacyLocked");
    QTest::addColumn<bool>("player");
    QTest::addColumn<bool>("listenUsable");
    QTest::addColumn<bool>("callUsable");
    QTest::newRow("live audio") << false << false << true << true;
    QTest::newRow("privacy locked") << true << false << false << false;
    // Recorded sound and its volume can still be heard; nobody to call.
    QTest::newRow("privacy locked, player") << true << true << true << false;
}

void TestLiveViewAudio::audioAvailability()
{
    QFETCH(bool, privacyLocked);
    QFETCH(bool, player);
    QFETCH(bool, listenUsable);
    QFETCH(bool, callUsable);
    // Locked before the window is created, so that the window meets the camera in this state from
    // the start.
    if (privacyLocked)
        QVERIFY(SimCameraConfig::of(kDoor)->lockPrivacy(QStringLiteral("owner"), QStringLiteral("secret1")));
    OrvaneWindow* window = shownWindow();
    QVERIFY(window);
    QCOMPARE(window->mainNode(), kDoor);
    if (player)
        action(tq::kActionPlayer)->trigger();
    // Even when an element reports audio, a locked camera keeps it off.
    QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewAudio*>(), "enableAudio", Q_ARG(tq::NodeID, kDoor),
                                      Q_ARG(bool, true)));
    QCOMPARE(action(tq::kActionListen)->isEnabled(), listenUsable);
    QCOMPARE(action(tq::kActionListenMini)->isEnabled(), listenUsable);
    QCOMPARE(action(tq::kActionVolumeUp)->isEnabled(), listenUsable);
    QCOMPARE(action(tq::kActionPickUp)->isEnabled(), callUsable);
    QCOMPARE(action(tq::kActionHangUp)->isEnabled(), callUsable);
    if (!privacyLocked)
        return;
    // A disabled action ignores trigger(). It is enabled by force to show that listening is
    // refused even when the trigger gets through.
    action(tq::kActionListen)->setEnabled(true);
    action(tq::kActionListen)->trigger();
    QVERIFY(!outputOpen(kDoor));
}

void TestLiveViewAudio::nothingCapturesAfterTheCall_data()
{
    QTest::addColumn<bool>("closeWindow");
    QTest::newRow("hang up") << false;
    QTest::newRow("window closed") << true;
}

void TestLiveViewAudio::nothingCapturesAfterTheCall()
{
    QFETCH(bool, closeWindow);
    OrvaneWindow* window = shownWindow();
    QVERIFY(window);
    // In the row that closes the window this button outlives it while still checked. Qt drops the
    // connection together with the receiver, so its destruction calls nothing.
    QPushButton button;
    wireCallButton(&button, window);
    button.click();
    QVERIFY(inputOpen(kDoor));
    if (closeWindow)
        m_fixture.deleteWindow();
    else
        action(tq::kActionHangUp)->trigger();
    // The fake belongs to the test and not to the window, so it can still be asked after the
    // window is gone.
    QVERIFY(m_audio->openCameras(CameraAudio::eInput).isEmpty());
    QVERIFY(m_audio->openCameras(CameraAudio::eOutput).isEmpty());
}

void TestLiveViewAudio::light()
{
    OrvaneWindow* window = shownWindow();
    QVERIFY(window);
    action(tq::kActionLight)->trigger();
    // The command has to reach the camera and its report has to come back before both sides can be
    // compared.
    orvanetest::settle();
    QVERIFY(SimCameraConfig::of(kDoor)->lightOn);
    // The camera reports it: the action follows.
    QVERIFY(action(tq::kActionLight)->isChecked());
    action(tq::kActionLight)->trigger();
    orvanetest::settle();
    QVERIFY(!SimCameraConfig::of(kDoor)->lightOn);
    QVERIFY(!action(tq::kActionLight)->isChecked());
}

// The door station's light and door opener are on; a double click on the
// small image of a camera without them makes it the main camera: its
// buttons show none of the door station's state, which stays as it was.
void TestLiveViewAudio::lightAndDoorFollowTheMainCamera()
{
    OrvaneWindow* window = shownWindow({ kDoor, kCamera });
    QVERIFY(window);
    action(tq::kActionLight)->trigger();
    orvanetest::ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Yes, QStringLiteral("Open Door"));
    action(tq::kActionDoorOpener)->trigger();
    QVERIFY(answerer.waitDone());
    orvanetest::settle();
    // Both must be on before the camera is changed, or the unchecked actions at the end would say
    // nothing.
    QVERIFY(action(tq::kActionLight)->isChecked());
    QVERIFY(action(tq::kActionDoorOpener)->isChecked());

    tq::VideoElement* small = nullptr;
    // The first element shows the main camera, so the search starts with the second. Places
    // without an element are null and are skipped.
    for (tq::VideoElement* element : window->viewRecord(LiveViewShared::eDefaultView).elements.mid(1)) {
        if (element && element->getNodeID() == kCamera)
            small = element;
    }
    QVERIFY(small);
    QTest::mouseDClick(small, Qt::LeftButton, Qt::NoModifier, small->rect().center());
    // The main camera may change only after the double click has returned, so the test polls for
    // it.
    QTRY_COMPARE(window->mainNode(), kCamera);
    orvanetest::settle();
    for (const EApplAction follows :
         { tq::kActionLight, tq::kActionLightMini, tq::kActionDoorOpener, tq::kActionDoorOpenerMini })
        QVERIFY2(!action(follows)->isChecked(), qPrintable(QString::number(follows)));
    QVERIFY(!window->windowTimer("doorOpenTimer")->isActive());
    // Unchecking the light action for the new camera must not send a command to the old one: its
    // lamp is still on.
    QVERIFY(SimCameraConfig::of(kDoor)->lightOn);
}

void TestLiveViewAudio::refusedWithoutTheCamerasLogin_data()
{
    QTest::addColumn<bool>("miniViewer");
    QTest::addColumn<int>("action");
    QTest::newRow("door opener") << false << int(tq::kActionDoorOpener);
    QTest::newRow("light") << false << int(tq::kActionLight);
    QTest::newRow("mini viewer, door opener") << true << int(tq::kActionDoorOpenerMini);
    QTest::newRow("mini viewer, light") << true << int(tq::kActionLightMini);
}

// The door station's password was changed behind the program's back: it
// turns the door and light requests away and changes nothing. The user
// hears which camera refused; the door stays shut and the light off, and
// neither button stays checked as if the camera had done it.
void TestLiveViewAudio::refusedWithoutTheCamerasLogin()
{
    QFETCH(bool, miniViewer);
    // This local variable hides the member function action(), hence the this->action() in the loop
    // at the end.
    QFETCH(int, action);
    OrvaneWindow* window = shownWindow({ kDoor, kSecondDoor });
    QVERIFY(window);
    if (miniViewer)
        window->findChild<LiveViewLayouts*>()->miniViewer(true);
    QAbstractButton* button = handler().abstractButtonForAction(EApplAction(action));
    QVERIFY(button);
    // The button is usable only when the camera has been reached with the right password, so this
    // wait also has to come before the password is changed.
    QTRY_VERIFY(button->isVisible() && button->isEnabled());
    tq::sim::SimNetwork::instance()->camera(kDoor)->password = QStringLiteral("changed behind");
    SimJournal::instance().clear();

    const bool door = action == tq::kActionDoorOpener || action == tq::kActionDoorOpenerMini;
    const QString title = door ? QStringLiteral("Open Door") : QStringLiteral("Light");
    orvanetest::ModalAnswerer answerer;
    // Only the door asks for confirmation, so the light has one dialog less to answer.
    if (door)
        answerer.pressButton(QMessageBox::Yes, title);
    QString refusal;
    // The refusal has the same title as the question and is told apart by its Ok button. This step
    // just notes the text; the Return key prepared below closes the box.
    answerer.answer(
        [&refusal](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box || !box->button(QMessageBox::Ok))
                return false;
            refusal = box->text();
            return true;
        },
        title);
    answerer.pressKey(Qt::Key_Return, title);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(answerer.waitDone());
    QVERIFY2(answerer.unexpected().isEmpty(), qPrintable(answerer.unexpected().join("; ")));
    QVERIFY2(refusal.contains(tq::CoreManager::nodeNames({ kDoor })), qPrintable(refusal));
    QVERIFY2(refusal.contains(QStringLiteral("refuses the user name and password")), qPrintable(refusal));
    orvanetest::settle();

    // Exactly one refused request: the program must not try the changed password again and again.
    QCOMPARE(SimJournal::instance().entries(QStringLiteral("loginRefused"), kDoor).size(), 1);
    QVERIFY(SimJournal::instance().entries(door ? "door" : "light").isEmpty());
    QVERIFY(!SimCameraConfig::of(kDoor)->doorOpen);
    QVERIFY(!SimCameraConfig::of(kDoor)->lightOn);
    // Whichever action was clicked, its counterpart on the other bar is checked as well, since the
    // two show the same state.
    for (const EApplAction shown :
         { tq::kActionLight, tq::kActionLightMini, tq::kActionDoorOpener, tq::kActionDoorOpenerMini })
        QVERIFY2(!this->action(shown)->isChecked(), qPrintable(QString::number(shown)));
    QVERIFY(!window->windowTimer("doorOpenTimer")->isActive());
}

void TestLiveViewAudio::doorbellRecording_data()
{
    QTest::addColumn<QStringList>("mainNodes");
    QTest::addColumn<bool>("miniViewer");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("text");
    // An empty text in this column means that no message may appear; the last two rows expect
    // that.
    QTest::newRow("on") << QStringList{ kDoor } << false << true << "Doorbell recording activated!";
    QTest::newRow("off") << QStringList{ kDoor } << false << false << "Doorbell recording deactivated!";
    QTest::newRow("mini viewer") << QStringList{ kDoor } << true << true << "";
    QTest::newRow("camera without a session") << QStringList{ "cam-04" } << false << true << "";
}

void TestLiveViewAudio::doorbellRecording()
{
    QFETCH(QStringList, mainNodes);
    QFETCH(bool, miniViewer);
    QFETCH(bool, on);
    QFETCH(QString, text);
    OrvaneWindow* window = shownWindow(mainNodes);
    QVERIFY(window);
    if (miniViewer) {
        window->findChild<LiveViewLayouts*>()->miniViewer(true);
        QCOMPARE(window->currentView(), int(LiveViewShared::eMiniViewer));
    }
    // Messages from opening the window or changing the view are dropped, so that only those of the
    // call below are counted.
    tq::OnScreenHelper::clearJournal();
    QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewAudio*>(), "setIntercomMode", Q_ARG(bool, on)));
    QStringList shown;
    for (const tq::OnScreenHelper::Call& call : tq::OnScreenHelper::journal()) {
        // A message, if there is one, stays for 2 seconds in the centre of the picture.
        QCOMPARE(call.duration, 2000);
        QCOMPARE(call.alignment, Qt::Alignment(Qt::AlignCenter));
        shown.append(call.text);
    }
    // An empty text becomes an empty list and not a list with one empty string, so even a blank
    // message would fail.
    QCOMPARE(shown, text.isEmpty() ? QStringList() : QStringList{ text });
}

ORVANE_TEST_MAIN(TestLiveViewAudio)

#include "tst_liveviewaudio.moc"
