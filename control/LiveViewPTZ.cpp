/*
 * Turns PTZ menu choices into calls on a video element, and mirrors the resulting state back into
 * menu marks, button overlays and settings. applyPTZMode is the hub: it picks the element for the
 * current view, handles the simple modes itself and passes movements to startMovement. That runs
 * them or stores the mode number in the shared pendingAction, from where runPendingAction sends it
 * through applyPTZMode again. The class keeps no state of its own beyond references, so each call
 * reads the current view, main camera and pending action afresh from LiveViewShared.
 */
#include "control/LiveViewPTZ.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "cameramanagers/CoreManager.h"
#include "menuhandler/MenuHandler.h"
#include "layoutengine/VideoElement.h"
#include "basis/DisplayNames.h"
#include "CameraPropertyIds.h"
#include "LogQt.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewViews.h"
#include "control/LiveViewCameraFacts.h"
#include "control/LiveViewSessions.h"
#include "control/LiveViewActions.h"
#include "control/LiveViewOnScreen.h"
#include "core/TqMessageBox.h"
#include "core/TqPrefsTable.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyValues.h"
#include "guidialogs/AskOnceDialog.h"
#include "guitools/WindowFlags.h"
#include "devicedriverkit/INodeConfigSession.h"
#include "viewwidgets/OnScreenHelper.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

using namespace CameraPropertyIds;

namespace {

// The PTZ modes this family answers.
constexpr EControlMode kFirstMode = 13;
constexpr EControlMode kLastMode = 37;
constexpr EControlMode kModeStop = 23;
// Modes 24 to 28 are the movements that can be switched off again; the comparisons with these two
// bounds rely on the numbers being contiguous.
constexpr EControlMode kModeTour = 24;
constexpr EControlMode kModeViewTour = 28;
constexpr EControlMode kModeDeleteViews = 37;
// Shares the pendingAction field with the waiting PTZ modes. It cannot be mistaken for one, since
// 20 lies outside 24 to 36. LiveViewPlayerContext.cpp tests for the same value, so the two must
// stay equal.
constexpr int kPendingMemoryView = 20;
constexpr int kFirstPendingMode = 24;
constexpr int kLastPendingMode = 36;

// The stored memory-button views are presets 1 to 10; 11 is the home view.
constexpr int kFirstView = 1;
constexpr int kLastView = 10;
constexpr int kTurnSpeed = 10;
constexpr int kLivePTZView = 9;
constexpr int kPlayerContext = 1;
constexpr int kPrivacyState = 7;

// The context must equal the one in the QT_TRANSLATE_NOOP marks at the callers; with another
// context the lookup finds nothing and the English source is shown.
QString text(const char* source)
{
    return QCoreApplication::translate("OrvaneWindow", source);
}

// The memory buttons recall a camera's views from the settings: deleting
// the views deletes them there too.
void forgetStoredViews(const tq::NodeID& camera)
{
    // An empty ID names no camera, so there is no group to clear.
    if (camera.isEmpty())
        return;
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupVideoSources);
    settings.beginGroup(TqPrefsTable::escapedGroup(camera));
    settings.remove(tq::kPresetViews);
    settings.endGroup();
    settings.endGroup();
}

} // namespace

// The order is the path of the tour, hence 142 before 141. runMovement loads the same four numbers
// singly for modes 29 to 36.
const QList<int> LiveViewPTZ::kTourPositions{ 139, 140, 142, 141 };
const char LiveViewPTZ::kAutoMoveDisplayMode[] = "lenscorr_b27";

// The collaborators are held by reference and must outlive this object.
LiveViewPTZ::LiveViewPTZ(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views, LiveViewCameraFacts& facts,
                         LiveViewSessions& sessions, LiveViewActions& actions, LiveViewOnScreen& onScreen)
    : m_shared(shared)
    , m_shell(shell)
    , m_views(views)
    , m_facts(facts)
    , m_sessions(sessions)
    , m_actions(actions)
    , m_onScreen(onScreen)
{
}

// Takes the first element of the Default View whichever view is current, and gives null while that
// view has none, so callers test the result.
tq::NodeWidget* LiveViewPTZ::mainWidget() const
{
    return m_shared.state().views[LiveViewShared::eDefaultView].elements.value(0);
}

// In the overview a PTZ mode goes to the focused camera, which need not be the main one. A null
// result makes applyPTZMode do nothing.
tq::NodeWidget* LiveViewPTZ::element() const
{
    switch (m_shared.state().currentView) {
    case LiveViewShared::eDefaultView:
        return mainWidget();
    case LiveViewShared::eCameraOverview:
        return m_views.focusedVideoElement();
    default:
        return nullptr;
    }
}

// Covers the elements of every view, not just the current one, so that a changed setting also
// holds after a view switch. Null entries are left out because the callers use the pointers
// untested.
QList<tq::NodeWidget*> LiveViewPTZ::allWidgets() const
{
    QList<tq::NodeWidget*> widgets;
    for (const LiveViewShared::ViewRecord& view : m_shared.state().views) {
        for (tq::VideoElement* element : view.elements) {
            if (element)
                widgets << element;
        }
    }
    return widgets;
}

int LiveViewPTZ::activeLens() const
{
    const tq::NodeWidget* widget = mainWidget();
    return widget ? widget->getActiveEye(m_facts.getConfigSession(m_shared.state().mainNode)) : 0;
}

// ---- PTZ modes ------------------------------------------------------------------------

void LiveViewPTZ::setPTZMode(QAction* action, bool on)
{
    // The action is null when a slot ran without a QAction as sender. An action without data
    // converts to 0, which applyPTZMode rejects as below 13.
    if (action)
        applyPTZMode(EControlMode(action->data().toInt()), on);
}

void LiveViewPTZ::applyPTZMode(EControlMode mode, bool on)
{
    if (mode < kFirstMode || mode > kLastMode)
        return;
    tq::NodeWidget* widget = element();
    if (!widget)
        return;
    switch (mode) {
    case 13:
        widget->zoomIn();
        return;
    case 14:
        widget->zoomOut();
        return;
    case 15:
        widget->toggleZoom(false, -1);
        return;
    case 16:
    case 17:
        widget->syncroniseViews();
        return;
    case 18:
        setZoomOnClick(on);
        return;
    case 19:
        setSoftPTZ(on);
        return;
    case 21:
    case 22:
        setPTZLock(mode);
        return;
    case kModeStop:
        widget->autoMove(0, 0);
        return;
    case kModeDeleteViews:
        widget->deletePresets();
        // The ID comes from the element and not from the shared main node, because in the overview
        // the views deleted are those of the focused camera.
        forgetStoredViews(widget->getNodeID());
        for (EApplAction action = tq::kActionMemoryFirst; action <= tq::kActionHomeView; ++action)
            m_actions.setActionOverlay(action, QString(), Qt::AlignCenter, QPoint());
        return;
    default:
        break;
    }
    if (mode < kModeTour)
        return; // 20: nothing

    // Filled for mode 28 alone; the other movements ignore it. The range test drops the home view
    // and other numbers: presets 3, 11 and 7 give the tour 3, 7.
    QList<int> views;
    if (mode == kModeViewTour) {
        const tq::NodeWidget* main = mainWidget();
        for (const int preset : main ? main->presets() : QList<int>()) {
            if (preset >= kFirstView && preset <= kLastView)
                views << preset;
        }
        // Nothing will move, so the menu mark is taken back after the user is told.
        if (views.isEmpty()) {
            m_onScreen.showCommitText(text(QT_TRANSLATE_NOOP("OrvaneWindow", "No views stored!")));
            m_actions.menuHandler().setMenuActionChecked(mode, false, true);
            return;
        }
    }
    // Switching off stops modes 24 to 28. Modes 29 to 36 go to one position and have no off state,
    // so they run whatever `on` says.
    if (mode <= kModeViewTour && !on) {
        widget->autoMove(0, 0);
        return;
    }
    startMovement(widget, mode, views);
}

void LiveViewPTZ::setZoomOnClick(bool on)
{
    tq::ApplSettings settings;
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupOrvane, tq::kZoomOnClick), on);
    for (tq::NodeWidget* widget : allWidgets()) {
        widget->zoomOnClick = on;
        // The cursor has two reasons to show. Switching zoom on click off therefore leaves it on
        // an element that can step its PTZ.
        widget->showPTZCursor(widget->canStepPTZ() || on);
    }
}

void LiveViewPTZ::setSoftPTZ(bool on)
{
    tq::ApplSettings settings;
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupOrvane, tq::kSoftPTZ), on);
    for (tq::NodeWidget* widget : allWidgets()) {
        // Called in both directions of the switch, and before the permission changes.
        widget->softZoomOff(true);
        widget->softPTZAllowed = on;
    }
}

void LiveViewPTZ::setPTZLock(EControlMode mode)
{
    const tq::NodeID id = m_shared.state().mainNode;
    // The wanted lock is read from the menu entry's own check mark, not from the `on` given to
    // applyPTZMode. With entry 22 checked, enablePTZ gets false and the panorama lock gets true;
    // mode 21 sets the other lock in the same way.
    const QAction* entry = m_actions.menuHandler().menuAction(mode);
    if (!entry || !m_facts.supportsPropertySet(id, tq::EPropertySet(16)))
        return;
    const bool locked = entry->isChecked();
    m_views.enablePTZ(mainWidget(), !locked, false);
    if (mode == 21)
        m_sessions.setPTZLock(id, locked);
    else
        m_sessions.setPanoramaPTZLock(id, locked);
}

void LiveViewPTZ::startMovement(tq::NodeWidget* widget, EControlMode mode, const QList<int>& views)
{
    LiveViewShared::State& state = m_shared.state();
    // The mode of the main camera's active lens decides, since display modes are held per lens.
    const QString displayMode = m_facts.displayMode(state.mainNode, activeLens());
    // Movements run at once without corrections and in the corrected mode.
    if (displayMode == QLatin1String(tq::kDisplayMode_Simple)
        || displayMode == QLatin1String(kAutoMoveDisplayMode)) {
        // Running a movement also drops whatever was still waiting, so an older request cannot
        // start after it.
        runMovement(widget, mode, views);
        state.pendingAction = 0;
        return;
    }
    QWidget* window = m_shell.windowWidget();
    tq::ApplSettings settings;
    const QString question =
        text(QT_TRANSLATE_NOOP("OrvaneWindow", "Do you really want to start the selected \"Auto Move\" action?"));
    const QString note = text(QT_TRANSLATE_NOOP(
        "OrvaneWindow", "Note that the display mode will be changed to \"%1\" to execute this action."));
    const int answer = tq::AskOnceDialog::askAgain(
        window, text(QT_TRANSLATE_NOOP("OrvaneWindow", "Automove")), question,
        note.arg(tq::displayModeName(QString::fromLatin1(kAutoMoveDisplayMode))),
        settings, QString::fromLatin1(tq::kSwitchDisplayMode), QMessageBox::Yes | QMessageBox::No,
        QMessageBox::Question, tq::sheetDialogFlags(window));
    // The dialog reports consent as 1, which is not the value of QMessageBox::Yes.
    if (answer == 1) {
        // Directly connected slots run inside this emit, before the mode is stored, so a report
        // that arrives later is the one that finds it pending. There is a single pending slot, and
        // a new mode replaces the old one. The views are not stored: applyPTZMode collects them
        // again when the mode is resumed.
        emit displayModeChangeWanted(QString::fromLatin1(kAutoMoveDisplayMode), true);
        state.pendingAction = mode;
    } else {
        m_actions.menuHandler().setMenuActionChecked(mode, false, true);
    }
}

// Expects a mode from 24 to 36 and a display mode already found suitable by startMovement. The
// position modes form two groups with different orders: 29 to 32 follow the tour (139, 140, 142,
// 141), while 33 to 36 count upwards (139, 140, 141, 142).
void LiveViewPTZ::runMovement(tq::NodeWidget* widget, EControlMode mode, const QList<int>& views)
{
    switch (mode) {
    case 24:
    case 25:
        widget->autoMove(kTourPositions);
        break;
    case 26:
        widget->turnRight(true, kTurnSpeed);
        break;
    case 27:
        // The direction is also in the sign: right turns pass +10, left turns -10.
        widget->turnLeft(true, -kTurnSpeed);
        break;
    case kModeViewTour:
        tq::OnScreenHelper::showOnScreenProgress(m_onScreen.onScreenDisplay(), 2000,
                                                 Qt::AlignBottom | Qt::AlignHCenter, 0, -32);
        widget->autoMove(views);
        break;
    case 29:
    case 33:
        widget->loadPreset(139);
        break;
    case 30:
    case 34:
        widget->loadPreset(140);
        break;
    case 31:
    case 36:
        widget->loadPreset(142);
        break;
    case 32:
    case 35:
        widget->loadPreset(141);
        break;
    default:
        break;
    }
}

// Acts on 24 to 36 and on 20; other codes belong to the area editors and stay pending. For
// example, a waiting 26 is cleared, passes applyPTZMode and startMovement, and ends in turnRight
// if the new display mode suits. If the current view has no element by then, the mode is dropped.
void LiveViewPTZ::runPendingAction()
{
    LiveViewShared::State& state = m_shared.state();
    const int pending = state.pendingAction;
    if (pending >= kFirstPendingMode && pending <= kLastPendingMode) {
        // Cleared first: the mode may find the display mode unsuited again
        // and wait anew.
        state.pendingAction = 0;
        applyPTZMode(pending, true);
    } else if (pending == kPendingMemoryView) {
        loadMemoryView();
        state.pendingAction = 0;
    }
}

// The memory view recalled in another display mode: its preset, and the
// soft-PTZ values the memory buttons stored for it.
void LiveViewPTZ::loadMemoryView()
{
    const LiveViewShared::State& state = m_shared.state();
    tq::NodeWidget* widget = mainWidget();
    // Turns the button's action ID into a preset number starting at 1: the third memory button
    // gives 3. An ID below the first button gives less than 1 and is refused.
    const int preset = state.memoryButtonAction - (tq::kActionMemoryFirst - 1);
    if (!widget || preset < 1)
        return;
    widget->loadPreset(preset);
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupVideoSources);
    settings.beginGroup(TqPrefsTable::escapedGroup(state.mainNode));
    settings.beginReadArray(tq::kPresetViews);
    // Array entries count from 0, presets from 1, so preset 3 reads entry 2. Values that were not
    // stored read as 0.
    settings.setArrayIndex(preset - 1);
    const float pan = settings.value(tq::kSoftPTZ_Pan, 0.0).toFloat();
    const float tilt = settings.value(tq::kSoftPTZ_Tilt, 0.0).toFloat();
    const float zoom = settings.value(tq::kSoftPTZ_Zoom, 0.0).toFloat();
    // The array and the two groups are closed in reverse order of opening, as the settings object
    // nests them.
    settings.endArray();
    settings.endGroup();
    settings.endGroup();
    // Follows loadPreset, so that the stored soft-PTZ values are set on top of the recalled
    // preset.
    widget->setApplicationPTZ(pan, tilt, zoom);
}

// ---- Camera PTZ and the PTZ context -----------------------------------------------------

void LiveViewPTZ::setPTZActive(bool on)
{
    const LiveViewShared::State& state = m_shared.state();
    if (state.currentView != LiveViewShared::eDefaultView && state.currentView != LiveViewShared::eMiniViewer)
        return;
    // The camera's PTZ does not move recorded images: the button springs back, and switching it on
    // opens its menu instead.
    if (state.playerShown) {
        m_actions.setActionChecked(tq::kActionCameraPTZ, false, true);
        if (on)
            m_actions.menuHandler().showActionMenu(tq::kActionCameraPTZ);
        return;
    }
    if (m_views.mainNodeIsDualPano() && m_views.mainNodePanoConfigActive()) {
        m_actions.setActionChecked(tq::kActionCameraPTZ, false, true);
        return;
    }
    // Done before the property-set test, so a camera without set 16 still has its element
    // switched, but gets no on-screen text and no lock change.
    m_views.enablePTZ(mainWidget(), on, false);
    const tq::NodeID id = state.mainNode;
    if (!m_facts.supportsPropertySet(id, tq::EPropertySet(16)))
        return;
    if (on) {
        // The order of the conditions matters: setPanoramaPTZFlag is called just when both the
        // surround view and the camera's on-screen controls are shown.
        if (m_facts.surroundViewShown(id, -1) && m_facts.cameraOSCShown(id, -1)
            && !m_sessions.setPanoramaPTZFlag(id)) {
            m_actions.setActionChecked(tq::kActionCameraPTZ, false, true);
            TqMessageBox box(
                QMessageBox::Information,
                text(QT_TRANSLATE_NOOP("OrvaneWindow", "Sorry! You cannot use PTZ features for Panorama views.")),
                QMessageBox::Ok, m_shell.windowWidget(), text(QT_TRANSLATE_NOOP("OrvaneWindow", "PTZ Failure")));
            box.setInformativeText(
                text(QT_TRANSLATE_NOOP("OrvaneWindow", "Please update your camera software.")));
            box.setWindowModal();
            box.ask();
        }
        m_onScreen.showCommitText(text(QT_TRANSLATE_NOOP("OrvaneWindow", "Camera PTZ activated!")));
    } else {
        m_onScreen.showCommitText(text(QT_TRANSLATE_NOOP("OrvaneWindow", "Camera PTZ deactivated!")));
    }
    // A lock is the opposite of active PTZ, and both locks move together here, whereas menu modes
    // 21 and 22 set one each.
    m_sessions.setPanoramaPTZLock(id, !on);
    m_sessions.setPTZLock(id, !on);
}

void LiveViewPTZ::setPTZContext(bool on)
{
    LiveViewShared::State& state = m_shared.state();
    if (state.currentView != LiveViewShared::eDefaultView)
        return;
    LiveViewShared::ViewRecord& mini = state.views[LiveViewShared::eMiniViewer];
    // The Mini Viewer's context tells which second view is open. Switching on twice does not open
    // it again, and switching off leaves a second view of another kind alone.
    if (on && mini.context != kLivePTZView) {
        if (tq::NodeWidget* second = mini.elements.value(0))
            second->softPTZAllowed = false;
        emit secondViewWanted(kLivePTZView);
    } else if (!on && mini.context == kLivePTZView) {
        emit secondViewCloseWanted();
    }
}

// ---- What the video elements report ------------------------------------------------------

void LiveViewPTZ::autoMoveChanged(const tq::NodeID& id, uint state)
{
    // The menu describes the main camera, so reports from other cameras are ignored.
    if (id.isEmpty() || id != m_shared.state().mainNode)
        return;
    tq::MenuHandler& menus = m_actions.menuHandler();
    menus.setMenuActionEnabled(kModeStop, state != 0);
    // All five marks are cleared first, so that at most one remains after the report.
    for (EControlMode mode = kModeTour; mode <= kModeViewTour; ++mode)
        menus.setMenuActionChecked(mode, false, true);
    // Indexed by the reported state: 1 marks 27, 2 marks 26, 3 marks 24 and 4 marks 28. Mode 25
    // has no state of its own; it runs the same tour as 24. State 0 marks nothing, and a state
    // above 4 is kept from indexing past the end while Stop stays enabled.
    const EControlMode checked[] = { 0, 27, 26, kModeTour, kModeViewTour };
    if (state >= 1 && state <= 4)
        menus.setMenuActionChecked(checked[state], true, true);
}

// The flag is ignored: the overlays depend on the stored presets alone. Overlays are added here
// and not removed; deleting the views takes them away.
void LiveViewPTZ::enablePTZActions(const tq::NodeID& id, bool)
{
    const LiveViewShared::State& state = m_shared.state();
    const tq::NodeWidget* widget = mainWidget();
    if (state.currentView != LiveViewShared::eDefaultView || id.isEmpty() || id != state.mainNode || !widget)
        return;
    for (const int preset : widget->presets()) {
        if (preset < kFirstView || preset > kLastView)
            continue;
        TQ_LOG(1) << L"OrvaneWindow::definedPreview: " << preset;
        // The inverse of the calculation in loadMemoryView: preset 1 belongs to the first memory
        // button, preset 3 to the third.
        m_actions.setActionOverlay(EApplAction(preset + tq::kActionMemoryFirst - 1),
                                   QStringLiteral(":/orvane/ico_preset.png"), Qt::AlignBottom | Qt::AlignHCenter,
                                   QPoint());
    }
}

void LiveViewPTZ::enableIOActions(const tq::NodeID& id, bool enabled)
{
    const LiveViewShared::State& state = m_shared.state();
    if (id.isEmpty())
        return;
    // Decides on the manual alarm by itself; `enabled` has no influence on that action.
    const bool privacy = m_facts.nodeState(id) == kPrivacyState;
    if (state.currentView == LiveViewShared::eCameraOverview) {
        // In the overview a report counts if its camera is among those shown, main or not. The
        // light and sound buttons then follow `enabled` without a check of what the camera has.
        const tq::NodeViewPtr used = m_views.usedNodesView();
        if (!used || !used->containsNode(id))
            return;
        m_actions.setActionEnabled(tq::kActionDoorOpener, false);
        m_actions.setActionEnabled(tq::kActionLight, enabled);
        m_actions.setActionEnabled(tq::kActionAlarmSound, enabled);
        m_actions.setActionEnabled(tq::kActionManualAlarm, !privacy);
        return;
    }
    if (id != state.mainNode)
        return;
    // Only a camera with a door opener opens a door, and only a door
    // station has a light: a button for either on any other camera would
    // ask and then do nothing.
    const bool door = enabled && tq::CoreManager::hasDoorOpener(id);
    const bool light = enabled && tq::CoreManager::doorstationNode(id);
    for (const EApplAction action : { tq::kActionDoorOpener, tq::kActionDoorOpenerMini })
        m_actions.setActionEnabled(action, door);
    for (const EApplAction action : { tq::kActionLight, tq::kActionLightMini })
        m_actions.setActionEnabled(action, light);
    const bool player = state.currentView == LiveViewShared::eDefaultView
        && state.views[LiveViewShared::eDefaultView].context == kPlayerContext;
    // In the player context the alarm-sound action is left as it is.
    if (!player) {
        bool sounds = false;
        if (enabled && m_facts.supportsPropertySet(id, tq::EPropertySet(12))) {
            const boost::shared_ptr<tq::INodeConfigSession> session = m_facts.getConfigSession(id);
            const tq::LongOptionsProperty* list =
                session ? session->property(tq::ELongOptionsProperty(kSpeaker)) : nullptr;
            // Sound needs a real choice and a selection other than the first entry: three entries
            // with index 2 selected enable the button, index 0 or a list of one entry does not. A
            // missing session or property counts as no sound.
            sounds = list && list->value().count() > 1 && list->value().getSelectedValue() != 0;
        }
        m_actions.setActionEnabled(tq::kActionAlarmSound, sounds);
    }
    m_actions.setActionEnabled(tq::kActionManualAlarm, !privacy);
}

void LiveViewPTZ::setPTZMode()
{
    // sender() is valid only inside a slot called by a signal; called directly, this does nothing.
    setPTZMode(qobject_cast<QAction*>(sender()), true);
}

void LiveViewPTZ::setPTZMode(bool on)
{
    setPTZMode(qobject_cast<QAction*>(sender()), on);
}
