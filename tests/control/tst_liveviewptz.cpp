/*
 * Exercises LiveViewPTZ without a live-view window, over fake roles that record what they are
 * asked. init() builds new roles, a new LiveViewPTZ and three image elements for each row: the
 * main image and the Mini Viewer on one camera, the Camera Overview on another, so a call to the
 * wrong image shows up. Calls land in two places, the element's own journal (read by moves()) and
 * the journal of the roles (read by asked()). A test sets up the shared state or the sessions,
 * calls the PTZ object and compares the filtered journals, the signals, the menu marks and the
 * shared state.
 */
#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "menuhandler/MenuHandler.h"
#include "layoutengine/VideoElement.h"
#include "control/LiveViewPTZ.h"
#include "guidialogs/AskOnceDialog.h"
#include "support/CallJournal.h"
#include "support/FakeLiveViewRoles.h"
#include "support/FakeLiveViewActions.h"
#include "support/FakeLiveViewOnScreen.h"
#include "support/FakeLiveViewSessions.h"
#include "support/FakeLiveViewShared.h"
#include "support/FakeLiveViewShell.h"
#include "support/FakeLiveViewViews.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/SimFixture.h"

#include <QAction>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace orvanetest::demo;

namespace {

// The journal's entries that show what the user sees and what the camera is
// asked.
const QStringList kAsked = { "showCommitText", "enablePTZ", "setPTZLock", "setPanoramaPTZLock", "setPanoramaPTZFlag",
                             "setActionOverlay" };
// The element's entries of the PTZ modes.
const QStringList kMoves = { "zoomIn",    "zoomOut",     "toggleZoom",   "syncroniseViews", "autoMove",
                             "turnRight", "turnLeft",    "loadPreset",   "deletePresets",   "softZoomOff",
                             "showPTZCursor" };

using Roles = orvanetest::FakeLiveViewRoles;

} // namespace

// The PTZ family driven alone over fakes of the window's roles: the PTZ
// modes 13 to 37 against the element's journal, the auto-move question and
// the pending mode, zoom on click and soft PTZ, camera PTZ, the PTZ context,
// the auto-move menu states, the preset overlays and the camera I/O actions.
class TestLiveViewPTZ : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this pair around every test and every data row, so no row sees the journal,
    // state or settings of the one before.
    void init();
    void cleanup();

    void modes_data();
    void modes();
    void deletingViewsForgetsTheStoredOnes();
    void viewTourWithoutViews();
    void question_data();
    void question();
    void zoomOnClickAndSoftPTZ_data();
    void zoomOnClickAndSoftPTZ();
    void cameraPTZ_data();
    void cameraPTZ();
    void ptzLockModes();
    void ptzContext();
    void autoMoveStates();
    void presetOverlays();
    void ioActions_data();
    void ioActions();

private:
    // The two helpers look at different journals: moves() at the main element's, asked() at that
    // of the fake roles. An empty result therefore says nothing about the other one.
    QStringList moves() const;
    QStringList asked() const;

    // Declared before m_ptz, which is built on its members, so that the automatic destruction in
    // reverse order also takes m_ptz first.
    std::unique_ptr<Roles> m_roles;
    std::unique_ptr<LiveViewPTZ> m_ptz;
    // The three elements are children of the fake shell's window widget. These are plain pointers
    // that init() sets anew, and nothing here deletes them.
    tq::VideoElement* m_main = nullptr;
    tq::VideoElement* m_mini = nullptr;
    tq::VideoElement* m_overview = nullptr;
    // The menu entries need an object with a slot. A timer that was never started can be stopped
    // without any effect.
    QTimer m_receiver;
};

void TestLiveViewPTZ::init()
{
    orvanetest::resetSimulation();
    // Several tests ask whether a key exists at all, so values stored by earlier rows have to be
    // gone.
    tq::ApplSettings().clear();
    m_roles.reset(new Roles);
    Roles& r = *m_roles;
    // The sessions fake is passed twice because it fills two of the constructor's parameters.
    m_ptz.reset(new LiveViewPTZ(r.shared, r.shell, r.views, r.sessions, r.sessions, r.actions, r.onScreen));
    // Only the camera-PTZ action is added with true; it is also the one whose check mark
    // cameraPTZ() sets and reads.
    for (const EApplAction action : { tq::kActionManualAlarm, tq::kActionDoorOpener, tq::kActionLight,
                                      tq::kActionAlarmSound, tq::kActionCameraPTZ, tq::kActionLightMini,
                                      tq::kActionDoorOpenerMini })
        m_roles->actions.addAction(action, action == tq::kActionCameraPTZ);
    for (EApplAction action = tq::kActionMemoryFirst; action <= tq::kActionMemoryLast; ++action)
        m_roles->actions.addAction(action, false);

    QWidget* window = m_roles->shell.windowWidget();
    // Main image and Mini Viewer show the same camera on purpose. A mode that went by camera
    // instead of by view would leave an entry in the Mini Viewer's journal, which modes() expects
    // to be empty.
    m_main = new tq::VideoElement(window);
    m_main->setService(kGarden, 0);
    m_mini = new tq::VideoElement(window);
    m_mini->setService(kGarden, 0);
    m_overview = new tq::VideoElement(window);
    m_overview->setService(kLobby, 0);
    LiveViewShared::State& state = m_roles->shared.state();
    state.views[LiveViewShared::eDefaultView].elements = { m_main };
    state.views[LiveViewShared::eMiniViewer].elements = { m_mini };
    state.views[LiveViewShared::eCameraOverview].elements = { m_overview };
    state.mainNode = kGarden;
    // The focus lies away from the main image, so a mode that followed the focus would be
    // journaled by the overview element and be noticed.
    m_roles->views.setFocusedVideoElement(m_overview);
    // In this display mode the auto-move modes run at once. question() changes it to "panorama" to
    // get the user asked.
    m_roles->sessions.setDisplayMode(kGarden, "simple");
    // Set 16 is the one the lock modes 21 and 22 need; ptzLockModes() takes it away to see them do
    // nothing.
    m_roles->sessions.setSupportedSets(kGarden, { 0, 12, 16 });
    // The PTZ menu's entries, as the camera control fills them.
    QList<EControlMode> modes;
    // Runs over both ends, 13 and 37, so that each mode the tests look up by number has its entry.
    for (EControlMode mode = 13; mode <= 37; ++mode)
        modes << mode;
    m_roles->actions.menuHandler().setToolButtonMenu(tq::kActionCameraPTZ, modes, &m_receiver, SLOT(stop()), true, false, false);
    // Assigning the services may already have been journaled. The tests start from empty journals.
    for (tq::VideoElement* element : { m_main, m_mini, m_overview })
        element->clearJournal();
}

void TestLiveViewPTZ::cleanup()
{
    // LiveViewPTZ goes first, while the roles it was given still exist.
    m_ptz.reset();
    m_roles.reset();
}

QStringList TestLiveViewPTZ::moves() const
{
    // The filter drops the element's other entries, such as setup calls, and keeps the order of
    // the remaining ones.
    return orvanetest::callsNamed(m_main->journal(), kMoves);
}

QStringList TestLiveViewPTZ::asked() const
{
    return orvanetest::callsNamed(m_roles->journal.calls(), kAsked);
}

void TestLiveViewPTZ::modes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QStringList>("calls");

    const QStringList none;
    // 12 lies just below the range of PTZ modes, as 38 in the last row lies just above it. Both
    // must leave the image alone.
    QTest::newRow("12: none") << 12 << true << none;
    QTest::newRow("13 zoom in") << 13 << true << QStringList{ "zoomIn()" };
    QTest::newRow("14 zoom out") << 14 << true << QStringList{ "zoomOut()" };
    QTest::newRow("15 toggle zoom") << 15 << true << QStringList{ "toggleZoom(false,-1)" };
    QTest::newRow("16 sync") << 16 << true << QStringList{ "syncroniseViews()" };
    // Run with "off", yet the views are synchronised all the same: here the flag makes no
    // difference.
    QTest::newRow("17 sync") << 17 << false << QStringList{ "syncroniseViews()" };
    QTest::newRow("20 none") << 20 << true << none;
    QTest::newRow("23 stop") << 23 << true << QStringList{ "autoMove(0,0)" };
    QTest::newRow("24 tour") << 24 << true << QStringList{ "autoMove([139,140,142,141])" };
    QTest::newRow("25 tour") << 25 << true << QStringList{ "autoMove([139,140,142,141])" };
    // Switching a tour off is the same call as the stop mode 23, autoMove(0,0).
    QTest::newRow("24 off") << 24 << false << QStringList{ "autoMove(0,0)" };
    QTest::newRow("26 right") << 26 << true << QStringList{ "turnRight(true,10)" };
    QTest::newRow("26 off") << 26 << false << QStringList{ "autoMove(0,0)" };
    // Turning left uses the same amount as turning right with the sign reversed, -10 against 10.
    QTest::newRow("27 left") << 27 << true << QStringList{ "turnLeft(true,-10)" };
    // Of the stored views 2, 5 and 11 the tour takes 2 and 5. The home view 11 is no stop of it.
    QTest::newRow("28 view tour") << 28 << true << QStringList{ "autoMove([2,5])" };
    QTest::newRow("28 off") << 28 << false << QStringList{ "autoMove(0,0)" };
    // Indexed by mode - 29. The second four are not a repeat of the first: 31 and 32 give 142 and
    // 141, whereas 35 and 36 give 141 and 142.
    const int positions[] = { 139, 140, 142, 141, 139, 140, 141, 142 };
    for (int mode = 29; mode <= 36; ++mode) {
        QTest::addRow("%d position", mode) << mode << true
                                           << QStringList{ QStringLiteral("loadPreset(%1)").arg(positions[mode - 29]) };
    }
    QTest::newRow("37 delete") << 37 << true << QStringList{ "deletePresets()" };
    QTest::newRow("38: none") << 38 << true << none;
}

// Each mode on the Default View's main image; the stored views 2 and 5 and
// the home view (11) are there.
void TestLiveViewPTZ::modes()
{
    QFETCH(int, mode);
    QFETCH(bool, on);
    QFETCH(QStringList, calls);

    // Stored for every row, although only some modes look at the views, so that the tour has its
    // stops and the deletion something to delete.
    for (const int preset : { 2, 5, 11 })
        m_main->storePreset(preset);
    // Storing presets is journaled as well and must not mix with the calls of the mode.
    m_main->clearJournal();
    m_ptz->applyPTZMode(mode, on);
    QCOMPARE(moves(), calls);
    QVERIFY(m_mini->journal().isEmpty());
    QVERIFY(m_overview->journal().isEmpty());
    // With the display mode "simple" nothing has to wait for the camera, so no mode may be left
    // pending.
    QCOMPARE(m_roles->shared.state().pendingAction, 0);
    const QStringList overlays = orvanetest::callsNamed(m_roles->journal.calls(), { "setActionOverlay" });
    // Deleting the views is the one mode that touches the overlays of the buttons, with eleven
    // calls. The other modes must not redraw them.
    QCOMPARE(overlays.size(), mode == 37 ? 11 : 0);
    if (mode == 28 && on)
        QVERIFY(m_roles->onScreen.onScreenDisplay()->progress());
}

// The memory buttons recall a camera's views from the settings: deleting
// the views (37) on the main image removes the main camera's there, and
// only its.
void TestLiveViewPTZ::deletingViewsForgetsTheStoredOnes()
{
    tq::ApplSettings settings;
    // Two cameras with two views each make four keys. Afterwards none may be left for the main
    // camera and both for the other one.
    for (const char* camera : { kGarden, kLobby }) {
        for (const int view : { 2, 11 })
            settings.setValue(QStringLiteral("VideoSources/%1/PresetViews/%2/SoftPTZ_Zoom").arg(camera).arg(view), 2.0);
    }
    // A preset on the element itself, beside the stored settings, so that there is a view to
    // delete in both places.
    m_main->storePreset(2);
    m_ptz->applyPTZMode(37, true);
    QCOMPARE(settings.allKeys().filter(QStringLiteral("cam-garden/PresetViews")), QStringList());
    QCOMPARE(settings.allKeys().filter(QStringLiteral("cam-lobby/PresetViews")).size(), 2);
}

void TestLiveViewPTZ::viewTourWithoutViews()
{
    // The home view alone does not count as a stop, so the tour has nowhere to go although a
    // preset is stored.
    m_main->storePreset(11);
    m_main->clearJournal();
    QAction* entry = m_roles->actions.menuHandler().menuAction(28);
    QVERIFY(entry);
    // A click checks the entry before the mode runs. As no tour starts, the mode itself has to
    // take the mark back.
    entry->setChecked(true);
    m_ptz->applyPTZMode(28, true);
    QVERIFY(moves().isEmpty());
    // The user gets a text instead of a tour, and nothing else is asked of the camera or the
    // overlays.
    QCOMPARE(asked(), QStringList{ "showCommitText(No views stored!)" });
    QVERIFY(!entry->isChecked());
}

void TestLiveViewPTZ::question_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("yes");

    // The rows cover a checkable entry with both answers and a plain position entry, for which the
    // same question comes.
    QTest::newRow("tour, yes") << 24 << true;
    QTest::newRow("tour, no") << 24 << false;
    QTest::newRow("position, yes") << 31 << true;
}

// In a display mode with lens distortion the user is asked first; Yes
// switches the display mode and the mode waits for the camera's report.
void TestLiveViewPTZ::question()
{
    QFETCH(int, mode);
    QFETCH(bool, yes);

    // This is the display mode that makes the question appear; it replaces the "simple" set by
    // init().
    m_roles->sessions.setDisplayMode(kGarden, "panorama");
    QAction* entry = m_roles->actions.menuHandler().menuAction(mode);
    QVERIFY(entry);
    entry->setChecked(true);
    orvanetest::ModalAnswerer answerer;
    // The answer is prepared before the call, because a modal question holds applyPTZMode until a
    // button is pressed.
    answerer.pressButton(yes ? QMessageBox::Yes : QMessageBox::No, "Automove");
    QSignalSpy switched(m_ptz.get(), &LiveViewPTZ::displayModeChangeWanted);
    m_ptz->applyPTZMode(mode, true);
    QVERIFY(answerer.waitDone());
    QCOMPARE(answerer.answered().size(), 1);
    QVERIFY(answerer.answered().first().contains("Do you really want to start the selected \"Auto Move\" action?"));
    // Even after Yes nothing moves yet. The mode may run only once the camera shows the other
    // display mode.
    QVERIFY(moves().isEmpty());
    QVERIFY(asked().isEmpty());
    QCOMPARE(switched.size(), yes ? 1 : 0);
    if (yes)
        QCOMPARE(switched.first(), (QVariantList{ QStringLiteral("lenscorr_b27"), true }));
    // The waiting mode is kept as its own number, so 24 stays pending as 24, and after No the
    // value stays 0.
    QCOMPARE(m_roles->shared.state().pendingAction, yes ? mode : 0);
    // (The position entries are plain ones, never checked.)
    QCOMPARE(entry->isChecked(), yes && entry->isCheckable());

    // The camera reports the new display mode: the mode runs once.
    m_roles->sessions.setDisplayMode(kGarden, "lenscorr_b27");
    // Called twice on purpose: the first call runs the mode and clears the pending number, the
    // second must find nothing to do.
    m_ptz->runPendingAction();
    m_ptz->runPendingAction();
    // Mode 31 leads to 142, the third entry of the position table in modes_data().
    const QStringList expected = mode == 24 ? QStringList{ "autoMove([139,140,142,141])" }
                                            : QStringList{ "loadPreset(142)" };
    QCOMPARE(moves(), yes ? expected : QStringList());
    QCOMPARE(m_roles->shared.state().pendingAction, 0);
}

void TestLiveViewPTZ::zoomOnClickAndSoftPTZ_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("mode");

    // One row starts from the Default View and one from the Camera Overview, since the switch has
    // to reach all three elements from either.
    QTest::newRow("zoom on click, Default View") << int(LiveViewShared::eDefaultView) << 18;
    QTest::newRow("soft PTZ, Camera Overview") << int(LiveViewShared::eCameraOverview) << 19;
    QTest::newRow("zoom on click, Mini Viewer") << int(LiveViewShared::eMiniViewer) << 18;
    QTest::newRow("soft PTZ, Mini Viewer") << int(LiveViewShared::eMiniViewer) << 19;
}

// The switch goes to every image of the three views and into the settings;
// in the Mini Viewer nothing changes.
void TestLiveViewPTZ::zoomOnClickAndSoftPTZ()
{
    QFETCH(int, view);
    QFETCH(int, mode);

    m_roles->shared.state().currentView = view;
    const bool mini = view == LiveViewShared::eMiniViewer;
    // Both flags start as true, so switching off is visible and an untouched flag stands out.
    for (tq::VideoElement* element : { m_main, m_mini, m_overview }) {
        element->zoomOnClick = true;
        element->softPTZAllowed = true;
    }
    m_ptz->applyPTZMode(mode, false);

    // Modes 18 and 19 are stored under different keys, and the row checks just the one that
    // belongs to its mode.
    const char* key = mode == 18 ? tq::kZoomOnClick : tq::kSoftPTZ;
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    // init() emptied the settings, so the key exists only if the mode wrote it; from the Mini
    // Viewer it must not.
    QCOMPARE(settings.contains(key), !mini);
    if (!mini)
        QCOMPARE(settings.value(key).toBool(), false);
    for (tq::VideoElement* element : { m_main, m_mini, m_overview }) {
        // Each mode changes its own flag and leaves the other: after mode 18 from the Default View
        // zoomOnClick is false and softPTZAllowed still true. From the Mini Viewer both stay true.
        QCOMPARE(element->zoomOnClick, mode != 18 || mini);
        QCOMPARE(element->softPTZAllowed, mode != 19 || mini);
        // Switching soft PTZ off also resets a soft zoom in progress, once on each element. Mode
        // 18 does not do this.
        QCOMPARE(element->journal().filter("softZoomOff").size(), mode == 19 && !mini ? 1 : 0);
    }
}

void TestLiveViewPTZ::cameraPTZ_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("player");
    QTest::addColumn<bool>("panoramaFails"); // surround view with on-screen control keeps its PTZ flag
    QTest::addColumn<QStringList>("calls");

    // The lock calls carry the opposite of the switch: PTZ on means lock false, PTZ off means lock
    // true.
    QTest::newRow("on") << true << false << false
                        << QStringList{ "enablePTZ(true,false)", "showCommitText(Camera PTZ activated!)",
                                        "setPanoramaPTZLock(cam-garden,false)", "setPTZLock(cam-garden,false)" };
    QTest::newRow("off") << false << false << false
                         << QStringList{ "enablePTZ(false,false)", "showCommitText(Camera PTZ deactivated!)",
                                         "setPanoramaPTZLock(cam-garden,true)", "setPTZLock(cam-garden,true)" };
    QTest::newRow("player: only the menu") << true << true << false << QStringList();
    QTest::newRow("panorama views") << true << false << true
                                    << QStringList{ "enablePTZ(true,false)", "setPanoramaPTZFlag(cam-garden)",
                                                    "showCommitText(Camera PTZ activated!)",
                                                    "setPanoramaPTZLock(cam-garden,false)",
                                                    "setPTZLock(cam-garden,false)" };
}

void TestLiveViewPTZ::cameraPTZ()
{
    QFETCH(bool, on);
    QFETCH(bool, player);
    QFETCH(bool, panoramaFails);
    QFETCH(QStringList, calls);

    m_roles->shared.state().playerShown = player;
    QAction* action = m_roles->actions.getAction(tq::kActionCameraPTZ);
    // Stands for the user's click, which has already changed the check mark when setPTZActive is
    // called.
    action->setChecked(on);
    orvanetest::ModalAnswerer answerer;
    // Only this row prepares an answer, so a message box in one of the others is reported as
    // unexpected further down.
    if (panoramaFails) {
        m_roles->sessions.setViewShown(kGarden, false, true, true);
        m_roles->sessions.setHelperResult(false);
        answerer.pressButton(QMessageBox::Ok, "PTZ Failure");
    }
    m_ptz->setPTZActive(on);
    QVERIFY(answerer.waitDone());
    QVERIFY(answerer.unexpected().isEmpty());
    QCOMPARE(asked(), calls);
    // The mark survives only if PTZ was switched on, no player is shown and the panorama flag
    // could be set. In the other cases it is off, even where the click had set it.
    QCOMPARE(action->isChecked(), on && !player && !panoramaFails);
    if (panoramaFails)
        QVERIFY(answerer.answered().first().contains("Sorry! You cannot use PTZ features for Panorama views."));
}

// Modes 21 and 22 follow the check mark of their menu entry.
void TestLiveViewPTZ::ptzLockModes()
{
    QAction* lock = m_roles->actions.menuHandler().menuAction(21);
    QAction* panorama = m_roles->actions.menuHandler().menuAction(22);
    QVERIFY(lock && panorama);
    lock->setChecked(true);
    m_ptz->applyPTZMode(21, true);
    panorama->setChecked(false);
    m_ptz->applyPTZMode(22, false);
    // A checked entry locks, so PTZ is first disabled and then the lock set to true; an unchecked
    // one does the reverse. Mode 21 works on the normal lock, mode 22 on the panorama lock.
    QCOMPARE(asked(), (QStringList{ "enablePTZ(false,false)", "setPTZLock(cam-garden,true)", "enablePTZ(true,false)",
                                    "setPanoramaPTZLock(cam-garden,false)" }));
    // Without camera PTZ (property set 16) nothing.
    m_roles->journal.clear();
    // Without set 16 the same call that locked before has to leave the roles' journal empty.
    m_roles->sessions.setSupportedSets(kGarden, { 0 });
    m_ptz->applyPTZMode(21, true);
    QVERIFY(asked().isEmpty());
}

void TestLiveViewPTZ::ptzContext()
{
    QSignalSpy opened(m_ptz.get(), &LiveViewPTZ::secondViewWanted);
    QSignalSpy closed(m_ptz.get(), &LiveViewPTZ::secondViewCloseWanted);
    // Set to true so that the change made by entering the context can be seen.
    m_mini->softPTZAllowed = true;
    // With no second view open there is nothing to close, so leaving the context sends no signal.
    m_ptz->setPTZContext(false);
    QVERIFY(opened.isEmpty() && closed.isEmpty());
    m_ptz->setPTZContext(true);
    QVERIFY(!m_mini->softPTZAllowed);
    QCOMPARE(opened.size(), 1);
    // The argument 9 is the kind of second view asked for, the same number that the shared state
    // carries once it is open.
    QCOMPARE(opened.first(), QVariantList{ 9 });
    QVERIFY(closed.isEmpty());
    // The second view is open now (the second-view family keeps its kind).
    m_roles->shared.state().views[LiveViewShared::eMiniViewer].context = 9;
    // Entering again while a view of kind 9 is open asks for no second one; leaving then asks for
    // the close exactly once.
    m_ptz->setPTZContext(true);
    m_ptz->setPTZContext(false);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(closed.size(), 1);
    QVERIFY(asked().isEmpty());

    opened.clear();
    closed.clear();
    m_roles->shared.state().currentView = LiveViewShared::eCameraOverview;
    // The call that sent one close signal above sends none while the Camera Overview is the
    // current view.
    m_ptz->setPTZContext(false);
    QVERIFY(opened.isEmpty() && closed.isEmpty());
}

void TestLiveViewPTZ::autoMoveStates()
{
    tq::MenuHandler& menus = m_roles->actions.menuHandler();
    const struct
    {
        uint state;
        EControlMode checked;
    } rows[] = { { 1, 27 }, { 2, 26 }, { 3, 24 }, { 4, 28 }, { 0, 0 } };
    // The rows run one after the other on the same menu, so each also shows that the mark of the
    // row before has been taken away, and the last that state 0 clears it.
    for (const auto& row : rows) {
        m_ptz->autoMoveChanged(kGarden, row.state);
        // The stop entry 23 makes sense only while something moves, so it is disabled for state 0
        // alone.
        QCOMPARE(menus.menuActionEnabled(23), row.state != 0);
        // (Turning left and right are plain entries, never checked.)
        for (EControlMode mode = 24; mode <= 28; ++mode)
            QCOMPARE(menus.menuActionChecked(mode), mode == row.checked && menus.menuAction(mode)->isCheckable());
    }
    // Another camera's state leaves the menu.
    m_ptz->autoMoveChanged(kLobby, 2);
    QVERIFY(!menus.menuActionChecked(26));
}

void TestLiveViewPTZ::presetOverlays()
{
    // 3 and 10 belong to memory buttons; 11 is the home view and gets no overlay.
    for (const int preset : { 3, 10, 11 })
        m_main->storePreset(preset);
    orvanetest::LogCapture log(1);
    // This camera is not the main one, so the call must not add any overlay to the list compared
    // below.
    m_ptz->enablePTZActions(kLobby, true);
    m_ptz->enablePTZActions(kGarden, true);
    // The action number is the preset plus 198: 3 gives 201 and 10 gives 208.
    QCOMPARE(asked(), (QStringList{ "setActionOverlay(201,:/orvane/ico_preset.png,44)",
                                    "setActionOverlay(208,:/orvane/ico_preset.png,44)" }));
    QVERIFY(log.contains("OrvaneWindow::definedPreview: 3"));
    QVERIFY(log.contains("OrvaneWindow::definedPreview: 10"));
}

void TestLiveViewPTZ::ioActions_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("mainCamera");
    QTest::addColumn<QString>("camera");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("nodeState");
    // The digits stand in the order of the action list in ioActions(), with the two Mini Viewer
    // actions at the end.
    QTest::addColumn<QString>("expected"); // enabled actions of 98 110 111 112 128 129 as 0/1

    // The door opener and the light are offered where the camera has them:
    // the side door has both, the garden camera neither.
    QTest::newRow("main door station enabled") << 0 << kSideDoor << kSideDoor << true << 3 << "1 1 1 0 1 1";
    QTest::newRow("main camera without door opener and light")
        << 0 << kGarden << kGarden << true << 3 << "1 0 0 0 0 0";
    QTest::newRow("main camera disabled, privacy") << 0 << kGarden << kGarden << false << 7 << "0 0 0 0 0 0";
    // Outside the overview only the main camera's state counts; another camera, though enabled,
    // switches nothing on.
    QTest::newRow("other camera") << 0 << kGarden << kLobby << true << 3 << "0 0 0 0 0 0";
    // In the overview a camera counts if it is among the used nodes, even when it is not the main
    // one. Here the alarm sound is offered and the Mini Viewer's actions are not.
    QTest::newRow("overview, camera in use") << 2 << kGarden << kLobby << true << 3 << "1 0 1 1 0 0";
    QTest::newRow("overview, privacy") << 2 << kGarden << kLobby << false << 7 << "0 0 0 0 0 0";
}

void TestLiveViewPTZ::ioActions()
{
    QFETCH(int, view);
    QFETCH(QString, mainCamera);
    QFETCH(QString, camera);
    QFETCH(bool, enabled);
    QFETCH(int, nodeState);
    QFETCH(QString, expected);

    // Only the lobby camera is in use. The second node view is left null, as these rows do not
    // need it.
    tq::NodeViewPtr used(new tq::NodeView("UsedNodes"));
    used->addNode(kLobby);
    m_roles->views.setNodeViews(used, tq::NodeViewPtr());
    m_roles->shared.state().currentView = view;
    m_roles->shared.state().mainNode = mainCamera;
    m_roles->sessions.setNodeState(camera, nodeState);
    const QList<EApplAction> actions = { tq::kActionManualAlarm, tq::kActionDoorOpener, tq::kActionLight,
                                         tq::kActionAlarmSound, tq::kActionLightMini, tq::kActionDoorOpenerMini };
    // All six start disabled, so a 1 in the result can come only from the call under test.
    for (const EApplAction action : actions)
        m_roles->actions.setActionEnabled(action, false);
    m_ptz->enableIOActions(camera, enabled);
    QStringList states;
    for (const EApplAction action : actions)
        states << (m_roles->actions.actionEnabled(action) ? "1" : "0");
    // Joined into one text, so a failure shows the state of all six actions at once instead of
    // stopping at the first wrong one.
    QCOMPARE(states.join(' '), expected);
}

ORVANE_TEST_MAIN(TestLiveViewPTZ)
#include "tst_liveviewptz.moc"
