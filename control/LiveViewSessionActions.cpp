/*
 * Keeps the window's actions, menus and information dialogs in step with what the camera sessions
 * report. Callbacks arrive with a camera id; for the main camera, enableProperties first refreshes
 * the general actions and then, by property set, either runs an update method here or emits a
 * signal for another control family. The update methods test the camera and its support again, so
 * they can also run on their own. View, main camera and toolbar state come from the shared state
 * at each call and are not kept here.
 */
#include "control/LiveViewSessionActions.h"

#include "actiontable/ApplActionIds.h"
#include "actiontable/ApplActions.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "menuhandler/MenuHandler.h"
#include "clipplayer/PlayerAggregate.h"
#include "doorstationdialogs/RemoteStations.h"
#include "sessionwindow/SessionConfigurator.h"
#include "layoutengine/VideoElement.h"
#include "basis/DisplayNames.h"
#include "CameraPropertyIds.h"
#include "control/LiveViewActions.h"
#include "control/WindowSlotOwner.h"
#include "control/LiveViewPropertyRoad.h"
#include "control/LiveViewCameraFacts.h"
#include "control/LiveViewSessions.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewViews.h"
#include "deviceproperties/Properties.h"
#include "core/TqWindowPlacement.h"
#include "devicedriverkit/INodeConfigSession.h"
#include "options/TqNodeInfoDialog.h"

#include <QWidget>

using namespace CameraPropertyIds;

namespace {

// Compared with the node state of the main camera: in this state the presets action stays disabled
// even with the toolbars shown.
constexpr int kNodeStatePrivacy = 7;
constexpr int kCameraBoth = 3;

// A missing property and one without a valid selection both give an empty string, so callers need
// no null test.
QString selected(const tq::StringOptionsProperty* property)
{
    return property && property->value().hasValidSelection() ? property->value().getSelectedValue() : QString();
}

} // namespace

LiveViewSessionActions::LiveViewSessionActions(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views,
                                               LiveViewCameraFacts& facts, LiveViewSessions& sessions,
                                               LiveViewActions& actions)
    : m_shared(shared), m_shell(shell), m_views(views), m_facts(facts), m_sessions(sessions), m_actions(actions)
{
}

LiveViewSessionActions::~LiveViewSessionActions() = default;

// ---- Session-window callbacks -----------------------------------------------------------

QVector<tq::EPropertySet> LiveViewSessionActions::retrieveProperties(const tq::NodeID& id)
{
    // Membership of the Default View decides, whichever view is current: any other camera gets an
    // empty list.
    if (!m_shared.state().views[LiveViewShared::eDefaultView].nodes.contains(id))
        return QVector<tq::EPropertySet>();
    return m_sessions.defaultRetrieveProperties(id);
}

void LiveViewSessionActions::enableMainActions(const tq::NodeID& id)
{
    const LiveViewShared::State& state = m_shared.state();
    // Example: in the mini viewer with one camera, a is false and b is true, so the inspector and
    // snapshot actions are enabled but the player is not. A current view without cameras disables
    // them all.
    const bool a = state.currentView == LiveViewShared::eDefaultView
        && !state.views[LiveViewShared::eDefaultView].nodes.isEmpty();
    const bool b = state.currentView == LiveViewShared::eMiniViewer
        && !state.views[LiveViewShared::eMiniViewer].nodes.isEmpty();
    const bool any = a || b;
    m_actions.setActionEnabled(tq::kActionCameraInspector, any, 0);
    emit privacyActionWanted(id);
    m_actions.setActionEnabled(tq::kActionPlayer, a, 0);
    // Follows the player's own flag, not the view or its cameras.
    m_actions.setActionEnabled(tq::kActionAlarmList, m_shell.playerAggregate().alarmListEnabled, 0);
    for (const EApplAction action : { tq::kActionSynchroniseTime, tq::kActionSnapshot, tq::kActionRemoveCamera })
        m_actions.setActionEnabled(action, any, 0);
}

void LiveViewSessionActions::enableProperties(const tq::NodeID& id, tq::EPropertySet set)
{
    if (id.isEmpty())
        return;
    if (id != m_shared.state().mainNode) {
        // A read of any camera refreshes its open information dialogs.
        if (set == tq::ePsRetrieveComplete)
            TqNodeInfoDialog::updateAll(id);
        return;
    }
    // Runs before the switch, so a set without a case below still refreshes the general actions.
    enableMainActions(id);
    switch (int(set)) {
    // updatePTZActions also depends on which kind of picture is shown, so an image set refreshes
    // it as the PTZ set does.
    case tq::ePsImage:
        emit imageActionsWanted(id);
        updatePTZActions(id);
        break;
    case tq::ePsExposure:
        emit exposureActionsWanted(id);
        break;
    // All these sets lead to the same three signals. When several of them arrive for one camera,
    // the signals repeat, so their receivers have to cope with being called again for an unchanged
    // camera.
    case tq::ePsEvents:
    case tq::ePsNotificationActions:
    case tq::ePsEventConfig0:
    case tq::ePsEventConfig1:
    case tq::ePsEventConfig2:
    case tq::ePsEventConfig3:
    case tq::ePsEventConfig4:
    case tq::ePsEventConfig5:
    case tq::ePsEventConfig6:
        emit eventMenusWanted(id);
        emit recordingActionsWanted(id);
        emit notificationActionsWanted(id);
        break;
    case tq::ePsConfigSets:
        emit configActionsWanted(id);
        break;
    case tq::ePsRecordingTarget:
        if (m_facts.supportsPropertySet(id, tq::ePsRecordingTarget))
            emit recordingTargetWanted();
        break;
    case tq::ePsVoip:
        updateBellNotifications(id);
        emit conciergeActionsWanted(id);
        break;
    case tq::ePsAudio:
        emit microActionsWanted(id);
        break;
    case tq::ePsPTZ:
        updatePTZActions(id);
        break;
    case tq::ePsConcierge:
        emit conciergeActionsWanted(id);
        break;
    case tq::ePsRecordingResolution:
        updateRecordingResolutionAction(id);
        break;
    case tq::ePsRetrieveComplete:
        TqNodeInfoDialog::updateAll(id);
        break;
    default:
        break;
    }
}

void LiveViewSessionActions::retrieveError(const tq::NodeID& id)
{
    if (id.isEmpty() || id != m_shared.state().mainNode)
        return;
    // The general enabling comes first, so that whoever answers the privacy signal sets that
    // action last.
    m_actions.menuHandler().enableActions();
    emit privacyActionWanted(id);
}

void LiveViewSessionActions::nodeError(const tq::NodeID& id)
{
    if (id.isEmpty() || !m_shared.state().views[LiveViewShared::eDefaultView].nodes.contains(id))
        return;
    QWidget* window = m_shell.windowWidget();
    if (window->windowState() & Qt::WindowMinimized) {
        // Clears only the minimised bit and keeps the others: a window minimised from maximised
        // has state 3 (1 + 2) and returns with 2, maximised again.
        m_shell.setFullScreen(window->windowState() & ~Qt::WindowMinimized, window->windowState());
        TqWindowPlacement::bringToFront(window);
    }
    // A camera that is already visible needs no hint; for a hidden one the overview button takes
    // the error look and is animated.
    if (!m_views.nodeShown(id)) {
        m_actions.menuHandler().setToolBarActionButton(tq::kActionOverview, tq::kLookCameraError);
        m_actions.startAnimatingAction(tq::kActionOverview);
    }
}

void LiveViewSessionActions::nodeCommitted(const tq::NodeID& id)
{
    // An open information dialog shows what the camera took: read it again.
    if (TqNodeInfoDialog::isOpen(id))
        m_sessions.retrieveNode(id, true);
    // No main-camera test precedes this signal, so its receiver can get the id of another camera
    // too.
    emit eventMenusWanted(id);
}

// Only open dialogs are refreshed here; the recording actions follow from the event sets in
// enableProperties.
void LiveViewSessionActions::enableRecording(const tq::NodeID& id)
{
    TqNodeInfoDialog::updateAll(id);
}

// ---- What follows from the properties ------------------------------------------------------

void LiveViewSessionActions::updatePTZActions(const tq::NodeID& id)
{
    const LiveViewShared::State& state = m_shared.state();
    const int view = state.currentView;
    // The view is checked before it is used as an index into the views, so this order of tests has
    // to stay.
    if ((view != LiveViewShared::eDefaultView && view != LiveViewShared::eMiniViewer) || id.isEmpty()
        || id != state.mainNode || state.views[view].context == 1 || !m_facts.supportsPropertySet(id, tq::ePsPTZ))
        return;
    const boost::shared_ptr<tq::INodeConfigSession> session = m_facts.getConfigSession(id);
    const tq::BoolProperty* lock = session ? session->property(tq::EBoolProperty(kPTZLock)) : nullptr;
    const tq::BoolProperty* flag = session ? session->property(tq::EBoolProperty(kPanoramaPTZLock)) : nullptr;
    // Both locks are needed. If the camera lacks either, everything below keeps its earlier state,
    // including the presets and memory actions.
    if (!lock || !flag)
        return;
    const bool p3 = lock->value();
    const bool p4 = flag->value();
    tq::MenuHandler& handler = m_actions.menuHandler();
    tq::VideoElement* main = m_views.mainVideoElement();
    if (main) {
        const int lens = main->getActiveEye(session, nullptr);
        // Soft PTZ is switched off for a double picture or multi view, and on only if menu action
        // 19 is checked, the PTZ action is enabled and the context is not 4. In the remaining
        // cases it stays as it was.
        if (main->getCamera() == kCameraBoth || m_facts.multiViewShown(id, lens))
            m_views.enableSoftPTZ(main, false);
        else if (state.views[view].context != 4 && handler.menuActionChecked(19) 
                 && m_actions.actionEnabled(tq::kActionCameraPTZ))
            m_views.enableSoftPTZ(main, true);
    }
    if (m_actions.actionEnabled(tq::kActionCameraPTZ)) {
        bool checked;
        // The panorama lock p4 counts only in surround view. With p3 false and p4 true the action
        // is unchecked there, but elsewhere it is checked unless a panorama view configuration is
        // active. A shown camera OSC unchecks it in surround view whatever the locks say.
        if (m_facts.surroundViewShown(id, -1)) {
            checked = m_facts.cameraOSCShown(id, -1) ? false : (!p4 && !p3);
        } else {
            const bool panoConfig = tq::NodeWidget::isTarnPano(id, session)
                && tq::NodeWidget::isPanoViewConfigActive(id, session);
            checked = !p3 && !panoConfig;
        }
        m_actions.setActionChecked(tq::kActionCameraPTZ, checked, true);
    }
    // Not the quiet form used for the PTZ action above: hiding the toolbars lets the presets
    // action signal that it was unchecked.
    if (!state.toolBarsShown)
        m_actions.setActionChecked(tq::kActionPresets, false, false);
    m_actions.setActionEnabled(tq::kActionPresets, state.toolBarsShown && m_facts.nodeState(id) != kNodeStatePrivacy,
                               0);
    // Relies on the memory actions having consecutive ids: whatever lies between first and last is
    // switched as well.
    for (EApplAction action = tq::kActionMemoryFirst; action <= tq::kActionMemoryLast; ++action)
        m_actions.setActionEnabled(action, state.toolBarsShown, 0);
    // With p3 true, entry 21 is checked and entries 22 and 24 to 36 are disabled; 23 is left
    // alone. Entry 22 still shows p4 as its check mark while disabled.
    handler.setMenuActionChecked(21, p3, true);
    handler.setMenuActionEnabled(22, !p3);
    for (EControlMode mode = 24; mode <= 36; ++mode)
        handler.setMenuActionEnabled(mode, !p3);
    handler.setMenuActionChecked(22, p4, true);
}

void LiveViewSessionActions::updateRecordingResolutionAction(const tq::NodeID& id)
{
    if (id.isEmpty() || id != m_shared.state().mainNode || !m_facts.supportsPropertySet(id, tq::ePsEvents))
        return;
    const boost::shared_ptr<tq::INodeConfigSession> session = m_facts.getConfigSession(id);
    if (!session)
        return;
    // A camera without this property leaves the action as it was, and the menu below is still
    // handled.
    if (const tq::BoolProperty* fullImage = session->property(tq::EBoolProperty(kRecordFullImage))) {
        m_actions.setActionEnabled(tq::kActionFullRecordingResolution, true, 0);
        // The check mark follows the camera quietly: with the action's
        // signal its slot would write the same value back to the camera and
        // show "Recording full image!" at every change of main camera.
        m_actions.setActionChecked(tq::kActionFullRecordingResolution, fullImage->value(), true);
    }
    tq::MenuHandler& handler = m_actions.menuHandler();
    // Without a choice of resolutions the button loses its menu, and the status tip is not
    // touched.
    if (!m_facts.supportsPropertySet(id, tq::ePsRecordingResolution)) {
        handler.showToolButtonMenu(tq::kActionFullRecordingResolution, false);
        return;
    }
    const tq::StringOptionsProperty* resolutions =
        session->property(tq::EStringOptionsProperty(kRecordingResolution));
    // The display-mode family carries out the choice.
    const QObject* receiver =
        windowSlotOwner(m_shell.windowWidget(), m_actions.menuHandler(), "setFullRecResolution()");
    // The leading 1 is what Qt's SLOT macro puts before a slot signature. The name after it has to
    // match the one used to find the receiver, or the connection fails at run time.
    handler.setToolButtonMenu(tq::kActionFullRecordingResolution, resolutions, receiver, "1setFullRecResolution()",
                              tq::resolutionName, true, true, 0, QStringList(), -1, nullptr);
    // Built from the action's base tip each time, so the names of earlier selections do not pile
    // up.
    handler.setActionStatusTip(tq::kActionFullRecordingResolution,
                               tq::applActionStatusTip(tq::kActionFullRecordingResolution) + QStringLiteral(": ")
                                   + tq::resolutionName(selected(resolutions)));
}

void LiveViewSessionActions::updateBellNotifications(const tq::NodeID& id)
{
    if (id.isEmpty() || id != m_shared.state().mainNode || !m_facts.supportsPropertySet(id, tq::ePsVoip))
        return;
    const boost::shared_ptr<tq::INodeConfigSession> session = m_facts.getConfigSession(id);
    tq::ApplSettings settings;
    // The group has to stay open until after the save, because reading and writing both use keys
    // relative to it.
    settings.beginGroup(QString::fromLatin1(tq::kGroupOptions));
    tq::SRemoteStations stations =
        tq::RemoteStations::getRemoteStations(settings, QString::fromLatin1(tq::kBellNotifies), true);
    // The stored stations are merged with those of the camera's session and written back only when
    // the merge returns true, so other reads leave the settings alone.
    if (tq::SessionConfigurator::mergeRemoteStations(session, QString::fromLatin1(tq::kOrvaneProfile), stations))
        tq::RemoteStations::saveRemoteStations(settings, QString::fromLatin1(tq::kBellNotifies), stations);
    settings.endGroup();
}

void LiveViewSessionActions::showPrivacyState(bool on)
{
    QWidget* button = m_actions.menuHandler().widgetForAction(tq::kActionPrivacy);
    if (!button)
        return;
    // The object name selects the style rule for the button. Qt does not reapply a style sheet
    // when only the name changes, so setting the same sheet again is what makes the new look
    // appear.
    button->setObjectName(tq::applActionKey(on ? tq::kLookPrivacyOn : tq::kActionPrivacy).toString());
    button->setStyleSheet(button->styleSheet());
}
