/*
 * Drives the memory buttons through press, timer time-out and release over fake roles, and checks
 * what gets stored, recalled, shown or refused. A fresh set of roles, the family under test and
 * two video elements are built before each data row, with the settings cleared, so a view is there
 * to recall only if the running row stored it. A string of steps becomes calls on the family; the
 * results are then read from the roles' journal, the element's own journal, the shared state and
 * the settings. The two journals are separate, so call order is checked only within one of them.
 */
#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "layoutengine/VideoElement.h"
#include "os/SystemBeep.h"
#include "support/CallJournal.h"
#include "support/FakeLiveViewRoles.h"
#include "support/FakeLiveViewActions.h"
#include "support/FakeLiveViewOnScreen.h"
#include "support/FakeLiveViewSessions.h"
#include "support/FakeLiveViewShared.h"
#include "support/FakeLiveViewShell.h"
#include "support/FakeLiveViewViews.h"
#include "support/FakeSystemBeep.h"
#include "support/ModalAnswerer.h"
#include "support/SimFixture.h"
#include "windows/LiveViewMemoryButtons.h"

#include <QAction>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace orvanetest::demo;

namespace {

using Roles = orvanetest::FakeLiveViewRoles;

// The fakes' journal entries that show what the user sees and what the
// camera is asked.
const QStringList kShown = { "showCommitText", "setActionOverlay", "animateActionOnce", "animateActionClicked",
                             "changeDisplayMode" };
// The element's journal entries of its views.
const QStringList kViews = { "storePreset", "loadPreset", "centerFullImage", "setApplicationPTZ", "softZoomOff" };


// The memory-button action of a view (1 to 10; 11 the home view).
EApplAction actionOf(int view)
{
    // View 3 gives 201, view 10 gives 208 and the home view, 11, gives 209. These are the numbers
    // in the expected journal entries, so one sum serves the home view too.
    return 198 + view;
}

// A tool button of the tool bar: its object name is the action's code.
QString codeOf(int view)
{
    // The number is padded with zeros to two digits: view 3 gives Vw03, view 10 gives Vw10.
    return view == 11 ? QStringLiteral("HmVw") : QStringLiteral("Vw%1").arg(view, 2, 10, QLatin1Char('0'));
}

} // namespace

// The memory-button family driven alone over fakes of the window's roles:
// press, hold (the programming timer's time-out, run instead of waited for)
// and release, store and recall on the Default View's main image or the
// Camera Overview's focused element.
class TestLiveViewMemoryButtons : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this pair once for the whole class, but init and cleanup around each test
    // function and each of its data rows. State that must not leak from row to row therefore
    // belongs in init.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void sequences_data();
    void sequences();
    void storedEntry_data();
    void storedEntry();
    void refusedForDisplayMode_data();
    void refusedForDisplayMode();
    void rights_data();
    void rights();
    void emptyButton_data();
    void emptyButton();
    void recallSwitchesDisplayMode_data();
    void recallSwitchesDisplayMode();
    void homeView();
    void viewsAreTheCameras();
    void presetsContext_data();
    void presetsContext();

private:
    // Runs the steps ("press", "hold": the timer's time-out, "release") of
    // one button.
    void run(const QString& steps, int view);
    QTimer* timer() const;

    // Declared before m_buttons, which is built from its parts: members are destroyed in reverse
    // order, so the family goes first here as well as in cleanup.
    std::unique_ptr<Roles> m_roles;
    std::unique_ptr<LiveViewMemoryButtons> m_buttons;
    // Set anew by init for each row and not to be used after cleanup. This class never deletes
    // them; they are created with the fake shell's window widget as parent.
    tq::VideoElement* m_main = nullptr;
    tq::VideoElement* m_overview = nullptr;
    // Lives as long as the test object, so its count runs on from row to row. Tests compare
    // against a count taken beforehand.
    tq::FakeSystemBeep m_beep;
    // One plain object stands for whichever button is pressed; run renames it before each press,
    // because the object name tells the family which view is meant.
    QObject m_toolButton;
};

void TestLiveViewMemoryButtons::initTestCase()
{
    // Installed for the whole run, so that a beep is counted instead of sounded.
    tq::SystemBeep::setInstance(&m_beep);
}

void TestLiveViewMemoryButtons::cleanupTestCase()
{
    // m_beep dies with the test object, so the global pointer to it is taken back first.
    tq::SystemBeep::setInstance(nullptr);
}

void TestLiveViewMemoryButtons::init()
{
    orvanetest::resetSimulation();
    // Stored views live in the settings and would outlast the roles. Without this, the rows that
    // expect an empty button or exactly one stored entry would depend on what ran before them.
    tq::ApplSettings().clear();
    m_roles.reset(new Roles);
    m_buttons.reset(new LiveViewMemoryButtons(m_roles->shared, m_roles->shell, m_roles->views, m_roles->sessions,
                                              m_roles->actions, m_roles->onScreen));
    // What the family asks of the display-mode family (the window connects
    // them), in the journal's order with the roles' calls.
    orvanetest::CallJournal& journal = m_roles->journal;
    // The lambda holds a reference to the journal inside m_roles. The connection ends when
    // m_buttons is destroyed, which must therefore happen before m_roles goes.
    connect(m_buttons.get(), &LiveViewMemoryButtons::displayModeWanted, this,
            [&journal](const QString& mode, bool commit) {
                journal.record("changeDisplayMode", { mode, orvanetest::CallJournal::flag(commit) });
            });
    connect(m_buttons.get(), &LiveViewMemoryButtons::activeEyeFrameWanted, this,
            [&journal] { journal.record("showActiveEyeFrame", {}); });
    for (EApplAction action = tq::kActionMemoryFirst; action <= tq::kActionMemoryLast; ++action)
        m_roles->actions.addAction(action, false);
    m_roles->actions.addAction(tq::kActionCameraPTZ, true);

    m_main = new tq::VideoElement(m_roles->shell.windowWidget());
    m_main->setService(kGarden, 0);
    m_overview = new tq::VideoElement(m_roles->shell.windowWidget());
    m_overview->setService(kLobby, 0);
    // One element for each of the two views the family works on: m_main shows kGarden on the
    // Default View, m_overview shows kLobby in the Camera Overview.
    LiveViewShared::State& state = m_roles->shared.state();
    state.views[LiveViewShared::eDefaultView].elements = { m_main };
    state.views[LiveViewShared::eCameraOverview].elements = { m_overview };
    // Has to name the camera m_main shows. A stored view of the main image is filed under this id,
    // so tests that change the camera set both.
    state.mainNode = kGarden;
    // In the Camera Overview the family acts on the focused element, so one has to be set even
    // though most rows stay on the Default View.
    m_roles->views.setFocusedVideoElement(m_overview);
    // Both cameras start in the same known mode. A view stored and recalled without a change of
    // mode is then loaded at once, with no switch in between.
    m_roles->sessions.setDisplayMode(kGarden, "normal");
    m_roles->sessions.setDisplayMode(kLobby, "normal");
}

void TestLiveViewMemoryButtons::cleanup()
{
    // The family goes before the roles it was built from; the journal captured in init is part of
    // them.
    m_buttons.reset();
    m_roles.reset();
}

QTimer* TestLiveViewMemoryButtons::timer() const
{
    // Found by its object name below the window widget, which ties the family to that name and
    // that parent. The result is null when there is no such timer; sequences checks this before
    // the steps run.
    return m_roles->shell.windowWidget()->findChild<QTimer*>("memoryButtonTimer");
}

void TestLiveViewMemoryButtons::run(const QString& steps, int view)
{
    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step == "press") {
            // Must come before the call, since the press reads the view from the name: for view 3
            // the button is called Vw03.
            m_toolButton.setObjectName(codeOf(view));
            m_buttons->pressed(&m_toolButton);
        } else if (step == "hold") {
            // Two seconds pass: the timer runs out, when it runs.
            if (timer()->isActive())
                m_buttons->programmed();
        } else if (step == "release") {
            // Called whether or not a press came before, so that a stray release can be tested
            // too.
            m_buttons->released();
        } else {
            // QFAIL returns from run only. The row is marked as failed, but the calling test goes
            // on with its own checks.
            QFAIL(qPrintable("unknown step " + step));
        }
    }
}

void TestLiveViewMemoryButtons::sequences_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("views");
    QTest::addColumn<int>("beeps");

    // Part of the expected journal text below, so it has to match the family's resource path
    // letter for letter.
    const QString overlay = ":/orvane/ico_preset.png";
    // The hold alone does the storing: one storePreset and one beep. The release after it must not
    // count as a short press, or loadPreset(3) would show up in the list.
    QTest::newRow("held: stored, release ignored")
        << 3 << "press hold release"
        << QStringList{ "animateActionOnce(201)", "showCommitText(View 3 stored!)",
                        "setActionOverlay(201," + overlay + ",44)" }
        << QStringList{ "storePreset(3)" } << 1;
    // The same button does both. The second press is released before the time-out and so recalls;
    // its PTZ of 0,0,1 is what the untouched element had when the view was stored. The single beep
    // belongs to the store.
    QTest::newRow("stored, then a short press recalls")
        << 3 << "press hold release press release"
        << QStringList{ "animateActionOnce(201)", "showCommitText(View 3 stored!)",
                        "setActionOverlay(201," + overlay + ",44)", "showCommitText(Load view 3!)" }
        << QStringList{ "storePreset(3)", "loadPreset(3)", "setApplicationPTZ(0,0,1)" } << 1;
    QTest::newRow("view 10")
        << 10 << "press hold release"
        << QStringList{ "animateActionOnce(208)", "showCommitText(View 10 stored!)",
                        "setActionOverlay(208," + overlay + ",44)" }
        << QStringList{ "storePreset(10)" } << 1;
    QTest::newRow("home view: no overlay")
        << 11 << "press hold release press release"
        << QStringList{ "animateActionOnce(209)", "showCommitText(Home View stored!)",
                        "showCommitText(Load Home View!)" }
        << QStringList{ "storePreset(11)", "loadPreset(11)", "setApplicationPTZ(0,0,1)" } << 1;
    // Nothing may happen before the time-out or the release, because until then the press could
    // still become either a store or a recall. The test also looks at the running timer here.
    QTest::newRow("still held") << 3 << "press" << QStringList() << QStringList() << 0;
    QTest::newRow("release without press") << 3 << "release" << QStringList() << QStringList() << 0;
}

void TestLiveViewMemoryButtons::sequences()
{
    QFETCH(int, view);
    QFETCH(QString, steps);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, views);
    QFETCH(int, beeps);

    // Checked before run, whose hold step uses the pointer directly.
    QVERIFY(timer());
    const int beepsBefore = m_beep.beeps();
    run(steps, view);
    // callsNamed keeps just the entries with the listed names, so other calls on the fakes do not
    // disturb the comparison. The order of the remaining ones counts.
    QCOMPARE(orvanetest::callsNamed(m_roles->journal.calls(), kShown), shown);
    QCOMPARE(orvanetest::callsNamed(m_main->journal(), kViews), views);
    QCOMPARE(m_beep.beeps() - beepsBefore, beeps);
    // The timer may run on only while the button is still down. After a hold or a release it must
    // have stopped, or a later time-out would store a view nobody asked for.
    QCOMPARE(timer()->isActive(), steps.endsWith("press"));
    if (steps.endsWith("press"))
        QCOMPARE(timer()->interval(), 2000);
}

void TestLiveViewMemoryButtons::storedEntry_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("key");

    QTest::newRow("view 3") << QString(kGarden) << 3 << "VideoSources/cam-garden/PresetViews/3/DisplayMode";
    QTest::newRow("home view last") << QString(kGarden) << 11 << "VideoSources/cam-garden/PresetViews/11/DisplayMode";
    // A camera id cannot reach another group.
    QTest::newRow("id with separators")
        << "../a/b\\c%" << 1 << "VideoSources/..%2Fa%2Fb%5Cc%25/PresetViews/1/DisplayMode";
}

void TestLiveViewMemoryButtons::storedEntry()
{
    QFETCH(QString, camera);
    QFETCH(int, view);
    QFETCH(QString, key);

    // Quarters and halves are exact in binary, so the values survive the way through the settings
    // without rounding.
    m_main->setApplicationPTZ(0.25f, -0.5f, 2.0f);
    // m_main keeps showing kGarden; only the id in the shared state changes. The row with
    // separators thus shows that the key is taken from mainNode.
    m_roles->shared.state().mainNode = camera;
    m_roles->sessions.setDisplayMode(camera, "quad");
    // No release is needed: the entry must already be written when the time-out has been handled.
    run("press hold", view);

    tq::ApplSettings settings;
    QCOMPARE(settings.value(key).toString(), QStringLiteral("quad"));
    // One store writes one display mode and touches no other view or camera.
    QCOMPARE(settings.allKeys().filter("DisplayMode").size(), 1);
    // storedView counts from 0 while the key counts from 1: view 3 is index 2 here and
    // PresetViews/3 in the settings.
    const LiveViewMemoryButtons::StoredView stored = LiveViewMemoryButtons::storedView(camera, view - 1);
    QCOMPARE(stored.displayMode, QStringLiteral("quad"));
    QCOMPARE(stored.pan, 0.25f);
    QCOMPARE(stored.tilt, -0.5f);
    QCOMPARE(stored.zoom, 2.0f);
    // Another entry was never stored: empty values.
    const LiveViewMemoryButtons::StoredView other = LiveViewMemoryButtons::storedView(camera, view % 10);
    QVERIFY(other.displayMode.isEmpty());
    QCOMPARE(other.zoom, 0.0f);
}

void TestLiveViewMemoryButtons::refusedForDisplayMode_data()
{
    QTest::addColumn<bool>("bothLenses");
    QTest::addColumn<bool>("multiView");

    QTest::newRow("both lenses") << true << false;
    QTest::newRow("multi view") << false << true;
}

void TestLiveViewMemoryButtons::refusedForDisplayMode()
{
    QFETCH(bool, bothLenses);
    QFETCH(bool, multiView);

    // Image and shared state move to kLobby together, so that both describe the camera whose mode
    // is set below.
    m_main->setService(kLobby, 0);
    m_roles->shared.state().mainNode = kLobby;
    if (bothLenses)
        m_main->setImageMode(tq::NodeWidget::eCameraBoth);
    m_roles->sessions.setMultiView(kLobby, multiView);

    orvanetest::ModalAnswerer answerer;
    // The answer is prepared before the steps, since the message box opens while they run and has
    // to be closed for them to go on.
    answerer.pressButton(QMessageBox::Ok, "PTZ Views");
    const int beeps = m_beep.beeps();
    run("press hold release", 3);
    QVERIFY(answerer.waitDone());
    QCOMPARE(answerer.answered(),
             QStringList{ "PTZ Views | Sorry, PTZ views cannot be stored for current display mode!" });
    // The refused hold still gives a click animation, but no commit text and no overlay, which
    // would tell the user that something was stored.
    QCOMPARE(orvanetest::callsNamed(m_roles->journal.calls(), kShown), QStringList{ "animateActionClicked(201,0)" });
    QCOMPARE(orvanetest::callsNamed(m_main->journal(), kViews), QStringList());
    QCOMPARE(m_beep.beeps(), beeps);
    // A refusal must leave no partial entry behind, as a later recall would take it for a stored
    // view.
    QVERIFY(tq::ApplSettings().allKeys().filter("PresetViews").isEmpty());
}

void TestLiveViewMemoryButtons::rights_data()
{
    QTest::addColumn<int>("denied");
    QTest::addColumn<int>("currentView");
    QTest::addColumn<int>("toolBarContext");
    QTest::addColumn<QStringList>("views");

    // Without 118 the button stays idle: neither recall nor store.
    QTest::newRow("118 denied") << 118 << 0 << 0 << QStringList();
    // Without 234 the hold stores nothing; the release after it neither.
    QTest::newRow("234 denied") << 234 << 0 << 0 << QStringList();
    QTest::newRow("allowed") << 0 << 0 << 0 << QStringList{ "storePreset(3)" };
    QTest::newRow("mini viewer ignored") << 0 << 1 << 0 << QStringList();
    QTest::newRow("player context ignored") << 0 << 0 << 1 << QStringList();
}

void TestLiveViewMemoryButtons::rights()
{
    QFETCH(int, denied);
    QFETCH(int, currentView);
    QFETCH(int, toolBarContext);
    QFETCH(QStringList, views);

    // 0 in the data stands for no denied action.
    if (denied)
        m_roles->actions.setActionAllowed(denied, false);
    m_roles->shared.state().currentView = currentView;
    m_roles->shared.state().views[LiveViewShared::eDefaultView].context = toolBarContext;
    // Puts m_main into the mini viewer as well. If the family wrongly acted there, the store would
    // land in the journal checked below instead of going unnoticed.
    m_roles->shared.state().views[LiveViewShared::eMiniViewer].elements = { m_main };
    run("press hold release", 3);
    QCOMPARE(orvanetest::callsNamed(m_main->journal(), kViews), views);
    // An ignored button must stay silent as well: whenever no view call is expected, no text,
    // overlay, animation or mode change may appear either.
    QCOMPARE(orvanetest::callsNamed(m_roles->journal.calls(), kShown).isEmpty(), views.isEmpty());
}

void TestLiveViewMemoryButtons::emptyButton_data()
{
    QTest::addColumn<int>("currentView");
    QTest::addColumn<int>("view");
    QTest::addColumn<bool>("hint");
    QTest::addColumn<QStringList>("views");

    QTest::newRow("view: the hint") << 0 << 4 << true << QStringList();
    // The home view has a meaning even when nothing was stored, so it shows the full image instead
    // of the hint.
    QTest::newRow("home view: the full image") << 0 << 11 << false << QStringList{ "centerFullImage()" };
    QTest::newRow("overview element") << 2 << 4 << true << QStringList();
}

void TestLiveViewMemoryButtons::emptyButton()
{
    QFETCH(int, currentView);
    QFETCH(int, view);
    QFETCH(bool, hint);
    QFETCH(QStringList, views);

    m_roles->shared.state().currentView = currentView;
    orvanetest::ModalAnswerer answerer;
    // Prepared only where a box is expected. For the home view the answerer has nothing to wait
    // for, and its list must stay empty.
    if (hint)
        answerer.pressButton(QMessageBox::Ok, "PTZ Views");
    run("press release", view);
    QVERIFY(answerer.waitDone());
    QCOMPARE(answerer.answered().size(), hint ? 1 : 0);
    if (hint)
        QCOMPARE(answerer.answered().first(),
                 QStringLiteral("PTZ Views | There is yet no PTZ view stored for this button."));
    // The element the family should have acted on: 2 is the Camera Overview, where the focused
    // element takes the place of the main image.
    tq::VideoElement* element = currentView == 2 ? m_overview : m_main;
    QCOMPARE(orvanetest::callsNamed(element->journal(), kViews), views);
    QCOMPARE(orvanetest::callsNamed(m_roles->journal.calls(), kShown), QStringList());
}

void TestLiveViewMemoryButtons::recallSwitchesDisplayMode_data()
{
    QTest::addColumn<int>("currentView");
    QTest::addColumn<QString>("modeNow");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("views");
    QTest::addColumn<int>("pending");

    QTest::newRow("same mode: loaded")
        << 0 << "quad" << QStringList{ "showCommitText(Load view 2!)" }
        << QStringList{ "loadPreset(2)", "setApplicationPTZ(0.5,0,1.5)" } << 0;
    // Loaded when the camera reports the new mode.
    QTest::newRow("other mode: switched first")
        << 0 << "normal" << QStringList{ "showCommitText(Load view 2!)", "changeDisplayMode(quad,true)" }
        << QStringList{ "softZoomOff(true)" } << 20;
    // The mode differs here too, yet the view is loaded directly and no commit text appears.
    QTest::newRow("overview never switches")
        << 2 << "normal" << QStringList() << QStringList{ "loadPreset(2)", "setApplicationPTZ(0.5,0,1.5)" } << 0;
}

void TestLiveViewMemoryButtons::recallSwitchesDisplayMode()
{
    QFETCH(int, currentView);
    QFETCH(QString, modeNow);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, views);
    QFETCH(int, pending);

    // View 2 was stored in quad mode.
    tq::VideoElement* element = currentView == 2 ? m_overview : m_main;
    const tq::NodeID camera = element->getNodeID();
    m_roles->shared.state().currentView = currentView;
    // Set before the hold, because the store saves the mode the camera has at that moment.
    m_roles->sessions.setDisplayMode(camera, "quad");
    element->setApplicationPTZ(0.5f, 0.0f, 1.5f);
    run("press hold release", 2);
    m_roles->journal.clear();
    // Moves the image away from the stored position, so that 0.5,0,1.5 in the journal can only
    // come from the recall.
    element->setApplicationPTZ(0.0f, 0.0f, 1.0f);
    // Marks the end of the preparation. The element's journal already holds the store and both PTZ
    // calls, and the comparison below starts after them.
    const int journal = element->journal().size();

    m_roles->sessions.setDisplayMode(camera, modeNow);
    run("press release", 2);
    QCOMPARE(orvanetest::callsNamed(m_roles->journal.calls(), kShown), shown);
    QCOMPARE(orvanetest::callsNamed(element->journal().mid(journal), kViews), views);
    QCOMPARE(m_roles->shared.state().pendingAction, pending);
    // Remembers which view the button stands for, 200 for view 2, whether it was loaded at once or
    // is still waiting for the new mode.
    QCOMPARE(m_roles->shared.state().memoryButtonAction, actionOf(2));
}

void TestLiveViewMemoryButtons::homeView()
{
    QAction* home = m_roles->actions.getAction(tq::kActionHomeView);
    // Another sender is not the home-view action.
    m_buttons->setHomeView(&m_toolButton);
    // The whole journal is checked, not just the shown calls: a foreign sender must have no
    // recorded effect at all.
    QVERIFY(m_roles->journal.calls().isEmpty());

    // From the start, before any button was pressed: the full image.
    m_buttons->setHomeView(home);
    QCOMPARE(orvanetest::callsNamed(m_roles->journal.calls(), kShown), QStringList{ "animateActionClicked(209,100)" });
    QCOMPARE(orvanetest::callsNamed(m_main->journal(), kViews), QStringList{ "centerFullImage()" });

    // After view 3 was recalled, the home view is what a display-mode
    // switch on the way loads.
    run("press hold release", 11);
    run("press hold release press release", 3);
    QCOMPARE(m_roles->shared.state().memoryButtonAction, actionOf(3));
    // Changes the stored mode behind the family's back. The camera is still in normal mode, so the
    // next home view finds a difference and has to ask for the switch first.
    tq::ApplSettings().setValue("VideoSources/cam-garden/PresetViews/11/DisplayMode", "quad");
    m_roles->journal.clear();
    m_buttons->setHomeView(home);
    // Without this change from 201 to 209, the load that follows the mode switch would bring up
    // view 3 instead of the home view.
    QCOMPARE(m_roles->shared.state().memoryButtonAction, tq::kActionHomeView);
    QCOMPARE(m_roles->shared.state().pendingAction, 20);
    QCOMPARE(orvanetest::callsNamed(m_roles->journal.calls(), kShown),
             QStringList({ "animateActionClicked(209,100)", "showCommitText(Load Home View!)",
                           "changeDisplayMode(quad,true)" }));
}

// A view belongs to the camera it was stored for, not to the image: the
// main image showing another camera has no view 3, and a new image of the
// camera (the program started again) recalls the stored one.
void TestLiveViewMemoryButtons::viewsAreTheCameras()
{
    m_main->setApplicationPTZ(0.25f, -0.5f, 2.0f);
    run("press hold release", 3);
    QCOMPARE(orvanetest::callsNamed(m_main->journal(), kViews),
             (QStringList{ "setApplicationPTZ(0.25,-0.5,2)", "storePreset(3)" }));

    // The same element now shows another camera, although view 3 was stored through it. If views
    // were kept with the image, the press below would find one.
    m_main->setService(kLobby, 0);
    m_roles->shared.state().mainNode = kLobby;
    m_main->clearJournal();
    {
        orvanetest::ModalAnswerer answerer;
        answerer.pressButton(QMessageBox::Ok, "PTZ Views");
        run("press release", 3);
        QVERIFY(answerer.waitDone());
        QCOMPARE(answerer.answered(),
                 QStringList{ "PTZ Views | There is yet no PTZ view stored for this button." });
    }
    QCOMPARE(orvanetest::callsNamed(m_main->journal(), kViews), QStringList());

    // This element never saw a storePreset, so whatever it recalls must come from the settings.
    auto* fresh = new tq::VideoElement(m_roles->shell.windowWidget());
    fresh->setService(kGarden, 0);
    // Replaces m_main as the main image; the family has to look the element up at each press to
    // reach the new one.
    m_roles->shared.state().views[LiveViewShared::eDefaultView].elements = { fresh };
    m_roles->shared.state().mainNode = kGarden;
    m_roles->journal.clear();
    run("press release", 3);
    QCOMPARE(orvanetest::callsNamed(m_roles->journal.calls(), kShown), QStringList{ "showCommitText(Load view 3!)" });
    QCOMPARE(orvanetest::callsNamed(fresh->journal(), kViews),
             (QStringList{ "loadPreset(3)", "setApplicationPTZ(0.25,-0.5,2)" }));
    float pan = 0.0f;
    float tilt = 0.0f;
    float zoom = 0.0f;
    // Reads the position back through the three references, to show that the recall changed the
    // image itself and not just its journal.
    fresh->applicationPTZValues(pan, tilt, zoom);
    QCOMPARE(zoom, 2.0f);
}

void TestLiveViewMemoryButtons::presetsContext_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("player");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("entered") << true << false << QStringList{ "setToolBarContext(5)", "showActiveEyeFrame()" };
    // With the player shown, the tool bar still changes its context but the active eye frame is
    // not asked for.
    QTest::newRow("entered in player mode") << true << true << QStringList{ "setToolBarContext(5)" };
    QTest::newRow("left") << false << false << QStringList{ "setToolBarContext(0)" };
}

void TestLiveViewMemoryButtons::presetsContext()
{
    QFETCH(bool, on);
    QFETCH(bool, player);
    QFETCH(QStringList, calls);

    // Both actions start disabled. The row for leaving thus shows that they are really switched on
    // again, and the rows for entering that they stay off.
    m_roles->actions.setActionEnabled(tq::kActionHomeView, false);
    m_roles->actions.setActionEnabled(tq::kActionCameraPTZ, false);
    m_roles->shared.state().playerShown = player;
    m_buttons->setPresetsContext(on);
    // Compares the complete journal, so an extra call or a changed order fails as well.
    QCOMPARE(m_roles->journal.calls(), calls);
    // Leaving gives the home view and the camera PTZ back.
    QCOMPARE(m_roles->actions.actionEnabled(tq::kActionHomeView), !on);
    QCOMPARE(m_roles->actions.actionEnabled(tq::kActionCameraPTZ), !on);
}

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
ORVANE_TEST_MAIN(TestLiveViewMemoryButtons)
#include "tst_liveviewmemorybuttons.moc"
