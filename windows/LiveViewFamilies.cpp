#include "windows/LiveViewFamilies.h"

#include "actiontable/ApplActionIds.h"
#include "windows/LiveViewAccess.h"
#include "windows/LiveViewAlarms.h"
#include "control/LiveViewAnalytics.h"
#include "control/LiveViewAudio.h"
#include "windows/LiveViewCameraList.h"
#include "windows/LiveViewCentralLayout.h"
#include "control/LiveViewControlModes.h"
#include "control/LiveViewCustomSize.h"
#include "control/LiveViewDisplayMode.h"
#include "control/LiveViewDoorStation.h"
#include "control/LiveViewEditContext.h"
#include "windows/LiveViewEvents.h"
#include "control/LiveViewExposureWindows.h"
#include "control/LiveViewGauges.h"
#include "control/LiveViewGeometryCorrections.h"
#include "control/LiveViewImageActions.h"
#include "windows/LiveViewInput.h"
#include "windows/LiveViewLaunchers.h"
#include "windows/LiveViewLayouts.h"
#include "windows/LiveViewMaintenance.h"
#include "windows/LiveViewMemoryButtons.h"
#include "windows/LiveViewMenus.h"
#include "windows/LiveViewNodes.h"
#include "control/LiveViewNotifications.h"
#include "control/LiveViewObscuredAreas.h"
#include "control/LiveViewOperationMode.h"
#include "control/LiveViewPTZ.h"
#include "control/LiveViewPlayerContext.h"
#include "control/LiveViewPrivacy.h"
#include "windows/LiveViewSecondView.h"
#include "control/LiveViewSessionActions.h"
#include "windows/LiveViewSettings.h"
#include "windows/LiveViewStatus.h"
#include "windows/LiveViewStreams.h"
#include "windows/LiveViewStyleSheets.h"
#include "control/LiveViewVideoMotionWindows.h"
#include "windows/LiveViewWindowStates.h"
#include "control/LiveViewOnScreen.h"
#include "windows/TqLayoutWindow.h"

#include <QObject>

LiveViewFamilies::LiveViewFamilies(TqLayoutWindow& window, LiveViewShared& shared, LiveViewShell& shell,
                                   LiveViewStore& store, LiveViewOnScreen& onScreen, LiveViewCameraFacts& facts,
                                   LiveViewSessions& sessions, LiveViewViews& views, LiveViewActions& actions)
    : m_styleSheets(new LiveViewStyleSheets(shell, actions))
    , m_settings(new LiveViewSettings(shared, shell, views, sessions, actions))
    , m_layouts(new LiveViewLayouts(shared, shell, store, sessions, actions, onScreen))
    , m_windowStates(new LiveViewWindowStates(shared, shell, actions, onScreen))
    , m_menus(new LiveViewMenus(shared, shell, views, facts, actions, onScreen))
    , m_central(new LiveViewCentralLayout(shared, shell, views, actions, onScreen))
    , m_streams(new LiveViewStreams(shared, shell, facts))
    , m_secondView(new LiveViewSecondView(shared, shell, facts, sessions, actions))
    , m_memoryButtons(new LiveViewMemoryButtons(shared, shell, views, facts, actions, onScreen))
    , m_input(new LiveViewInput(shared, shell, views, actions, onScreen))
    , m_nodes(new LiveViewNodes(shared, shell, store, views, facts, sessions, actions))
    , m_launchers(new LiveViewLaunchers(shared, shell, views, facts, sessions, actions, onScreen))
    , m_audio(new LiveViewAudio(shared, shell, facts, sessions, actions, onScreen))
    , m_doorStation(new LiveViewDoorStation(shared, shell, views, facts, sessions, actions, onScreen))
    , m_privacy(new LiveViewPrivacy(shared, shell, views, facts, actions, onScreen))
    , m_cameraList(new LiveViewCameraList(shared, shell, store, views, facts, sessions, actions))
    , m_status(new LiveViewStatus(shared, shell, views, facts, actions))
    , m_gauges(new LiveViewGauges(shared, shell, views, facts, sessions, onScreen))
    , m_sessionActions(new LiveViewSessionActions(shared, shell, views, facts, sessions, actions))
    , m_operationMode(new LiveViewOperationMode(shared, shell, views, facts, sessions, actions, onScreen))
    , m_maintenance(new LiveViewMaintenance(shared, shell, views, facts, sessions, actions))
    , m_access(new LiveViewAccess(shared, shell, store, actions))
    , m_displayMode(new LiveViewDisplayMode(shared, shell, views, facts, sessions, actions, onScreen))
    , m_ptz(new LiveViewPTZ(shared, shell, views, facts, sessions, actions, onScreen))
    , m_alarms(new LiveViewAlarms(shared, shell, views, sessions, actions))
    , m_events(new LiveViewEvents(shared, shell, views, facts, sessions, actions))
    , m_controlModes(new LiveViewControlModes(shared, shell, views, facts, sessions, actions, onScreen))
    , m_notifications(new LiveViewNotifications(shared, shell, views, facts, sessions, actions, onScreen))
    , m_editContext(new LiveViewEditContext(shared, views, actions, onScreen))
    , m_obscuredAreas(new LiveViewObscuredAreas(shared, shell, views, facts, sessions, actions, onScreen))
    , m_corrections(new LiveViewGeometryCorrections(shared, shell, views, facts, sessions, actions, onScreen))
    , m_exposureWindows(new LiveViewExposureWindows(shared, shell, views, facts, sessions, actions, onScreen))
    , m_videoMotionWindows(new LiveViewVideoMotionWindows(shared, shell, views, facts, sessions, actions, onScreen))
    , m_imageActions(new LiveViewImageActions(shared, shell, views, facts, sessions, actions, onScreen))
    , m_customSize(new LiveViewCustomSize(shared, shell, views, facts, sessions, actions, onScreen))
    , m_analytics(new LiveViewAnalytics(shared, shell, views, facts, sessions, actions, onScreen))
    , m_playerContext(new LiveViewPlayerContext(shared, shell, views, facts, sessions, actions, onScreen))
{
    // The families answer the action table's rows in the window's place;
    // they are the window's children, so that what holds the window finds
    // a family by its class (findChild).
    const std::initializer_list<QObject*> families{
        m_styleSheets.get(), m_settings.get(), m_layouts.get(), m_windowStates.get(), m_menus.get(), m_central.get(),
        m_streams.get(), m_secondView.get(), m_memoryButtons.get(), m_input.get(), m_nodes.get(), m_launchers.get(),
        m_audio.get(), m_doorStation.get(), m_privacy.get(), m_cameraList.get(), m_status.get(), m_gauges.get(),
        m_sessionActions.get(), m_operationMode.get(), m_maintenance.get(), m_access.get(), m_displayMode.get(),
        m_ptz.get(), m_alarms.get(), m_events.get(), m_controlModes.get(), m_notifications.get(),
        m_editContext.get(), m_obscuredAreas.get(), m_corrections.get(), m_exposureWindows.get(),
        m_videoMotionWindows.get(), m_imageActions.get(), m_customSize.get(), m_analytics.get(),
        m_playerContext.get() };
    for (QObject* family : families) {
        family->setParent(&window);
        window.addSlotFamily(family);
    }
    connectFamilies(window, onScreen);
}

LiveViewFamilies::~LiveViewFamilies() = default;

void LiveViewFamilies::connectFamilies(TqLayoutWindow& window, LiveViewOnScreen& onScreen)
{

    // The session window's callbacks: the base emits one signal each, and
    // the family that follows it connects here (in the order the window
    // handled them before).
    QObject::connect(&window, &tq::SessionWindow::busyStateShown, m_status.get(), &LiveViewStatus::showBusyState);
    QObject::connect(&window, &tq::SessionWindow::busyStateHidden, m_status.get(), &LiveViewStatus::hideBusyState);
    QObject::connect(&window, &tq::SessionWindow::busyBackgroundStateShown, m_status.get(),
            &LiveViewStatus::showBusyBackgroundState);
    QObject::connect(&window, &tq::SessionWindow::busyBackgroundStateHidden, m_status.get(),
            &LiveViewStatus::hideBusyBackgroundState);
    QObject::connect(&window, &tq::SessionWindow::busyBackgroundErrorShown, m_events.get(),
            &LiveViewEvents::showBusyBackgroundError);
    LiveViewGauges* gauges = m_gauges.get();
    QObject::connect(&window, &tq::SessionWindow::propertyValueShown, gauges,
            [gauges](const tq::NodeID& id, tq::EPropertySet set, int property, int, int value, int lens) {
                gauges->showPropertyValue(id, set, property, value, lens);
            });
    LiveViewSessionActions* sessionActions = m_sessionActions.get();
    QObject::connect(&window, &tq::SessionWindow::nodeCommitReported,
            sessionActions, &LiveViewSessionActions::nodeCommitted);
    QObject::connect(&window, &tq::SessionWindow::propertiesEnabled,
            sessionActions, &LiveViewSessionActions::enableProperties);
    QObject::connect(&window, &tq::SessionWindow::nodeErrorReported,
            sessionActions, &LiveViewSessionActions::nodeError);
    QObject::connect(&window, &tq::SessionWindow::retrieveErrorReported,
            sessionActions, &LiveViewSessionActions::retrieveError);
    QObject::connect(&window, &tq::SessionWindow::recordingEnabled,
            sessionActions, &LiveViewSessionActions::enableRecording);
    QObject::connect(&window, &tq::SessionWindow::deviceEnabled,
            m_controlModes.get(), &LiveViewControlModes::enableDevice);
    QObject::connect(&window, &tq::SessionWindow::conciergeEnabled,
            m_doorStation.get(), &LiveViewDoorStation::enableConcierge);
    // A door-bell ring is a pending alarm first, then an alarm of type ring.
    QObject::connect(&window, &tq::SessionWindow::nodeAlarmReported, m_alarms.get(), &LiveViewAlarms::nodeAlarm);
    QObject::connect(&window, &tq::SessionWindow::nodeAckRequestReported,
            m_alarms.get(), &LiveViewAlarms::nodeAckRequest);
    QObject::connect(&window, &tq::SessionWindow::nodeAckRequestReported, &window,
            [&window](const tq::NodeID& id, const quint64& time) { window.nodeAlarm(id, tq::eAlarmTypeRing, time); });
    QObject::connect(&window, &tq::SessionWindow::nodeAckRequestCancelReported, m_alarms.get(),
            &LiveViewAlarms::nodeAckRequestCancelled);

    // The window's own families (windows/LiveView*), first group.
    LiveViewLayouts* layouts = m_layouts.get();
    LiveViewWindowStates* windowStates = m_windowStates.get();
    QObject::connect(m_styleSheets.get(), &LiveViewStyleSheets::windowSizeWanted,
            layouts, &LiveViewLayouts::setWindowSize);
    QObject::connect(windowStates, &LiveViewWindowStates::windowSizeWanted, layouts, &LiveViewLayouts::setWindowSize);
    QObject::connect(windowStates, &LiveViewWindowStates::layoutAdjustWanted,
            layouts, &LiveViewLayouts::autoAdjustLayout);
    QObject::connect(layouts, &LiveViewLayouts::sequencerWanted, m_nodes.get(),
            qOverload<bool>(&LiveViewNodes::sequenceNodes));
    QObject::connect(layouts, &LiveViewLayouts::miniBarWanted, windowStates, &LiveViewWindowStates::showMiniBar);
    QObject::connect(layouts, &LiveViewLayouts::maximiseWanted, windowStates, &LiveViewWindowStates::maxScreen);
    QObject::connect(m_nodes.get(), &LiveViewNodes::layoutSwitchWanted, layouts,
            qOverload<const QString&, bool>(&LiveViewLayouts::switchLayout));
    QObject::connect(m_events.get(), &LiveViewEvents::emailTargetsChanged, m_launchers.get(),
            &LiveViewLaunchers::updateEmailActions);
    QObject::connect(m_events.get(), &LiveViewEvents::phoneTargetsChanged, m_launchers.get(),
            &LiveViewLaunchers::updatePhoneActions);
    QObject::connect(m_events.get(), &LiveViewEvents::voipProfilesWanted, m_launchers.get(),
            &LiveViewLaunchers::editVoipProfiles);
    QObject::connect(m_launchers.get(), &LiveViewLaunchers::reloadWanted, m_maintenance.get(),
            qOverload<const tq::NodeID&, bool>(&LiveViewMaintenance::reloadNode));
    QObject::connect(m_launchers.get(), &LiveViewLaunchers::conciergeRefreshWanted, m_doorStation.get(),
            &LiveViewDoorStation::enableConcierge);

    // The window's own families, second group.
    m_access->setMaintenance(*m_maintenance);
    QObject::connect(m_maintenance.get(), &LiveViewMaintenance::accessTaken,
            m_access.get(), &LiveViewAccess::accessTaken);
    QObject::connect(m_maintenance.get(), &LiveViewMaintenance::nodesRemovalWanted, m_cameraList.get(),
            &LiveViewCameraList::nodesRemoved);
    QObject::connect(m_maintenance.get(), &LiveViewMaintenance::nodesGone,
            m_cameraList.get(), &LiveViewCameraList::nodesGone);
    QObject::connect(m_maintenance.get(), &LiveViewMaintenance::nodeStoreReleaseWanted, m_menus.get(),
            &LiveViewMenus::disconnectNodeStore);
    QObject::connect(m_cameraList.get(), &LiveViewCameraList::streamSettingsWanted, m_streams.get(),
            &LiveViewStreams::setStreamSettings);
    QObject::connect(m_cameraList.get(), &LiveViewCameraList::viewReloadWanted, m_maintenance.get(),
            qOverload<bool>(&LiveViewMaintenance::reloadNode));
    QObject::connect(m_cameraList.get(), &LiveViewCameraList::nodeReloadWanted, m_maintenance.get(),
            qOverload<const tq::NodeID&, bool>(&LiveViewMaintenance::reloadNode));
    QObject::connect(m_cameraList.get(), &LiveViewCameraList::versionsChanged, m_maintenance.get(),
            &LiveViewMaintenance::nodesForUpdate);
    QObject::connect(m_cameraList.get(), &LiveViewCameraList::layoutSwitchWanted, m_layouts.get(),
            qOverload<const QString&, bool>(&LiveViewLayouts::switchLayout));
    QObject::connect(m_cameraList.get(), &LiveViewCameraList::restoreWanted, m_maintenance.get(),
            &LiveViewMaintenance::startRestore);
    QObject::connect(m_access.get(), &LiveViewAccess::layoutSwitchWanted, m_layouts.get(),
            qOverload<const QString&, bool>(&LiveViewLayouts::switchLayout));
    QObject::connect(m_access.get(), &LiveViewAccess::viewReloadWanted, m_maintenance.get(),
            qOverload<bool>(&LiveViewMaintenance::reloadNode));
    QObject::connect(m_access.get(), &LiveViewAccess::playerContextWanted, m_playerContext.get(),
            &LiveViewPlayerContext::setPlayerContext);
    QObject::connect(m_settings.get(), &LiveViewSettings::toolBarsWanted, m_windowStates.get(),
            &LiveViewWindowStates::showToolBars);
    QObject::connect(m_settings.get(), &LiveViewSettings::pictureBarWanted, m_windowStates.get(),
            &LiveViewWindowStates::showPictureBar);
    QObject::connect(m_settings.get(), &LiveViewSettings::miniViewerWanted,
            m_layouts.get(), &LiveViewLayouts::miniViewer);
    QObject::connect(m_settings.get(), &LiveViewSettings::layoutSwitchWanted, m_layouts.get(),
            qOverload<const QString&, bool>(&LiveViewLayouts::switchLayout));
    QObject::connect(m_status.get(), &LiveViewStatus::unseenMessagesWanted, m_events.get(),
            &LiveViewEvents::showUnseenMessages);
    QObject::connect(m_input.get(), &LiveViewInput::memoryButtonReleased, m_memoryButtons.get(),
            &LiveViewMemoryButtons::memoryButtonReleased);
    QObject::connect(m_menus.get(), &LiveViewMenus::eventContextLeft, m_videoMotionWindows.get(),
            &LiveViewVideoMotionWindows::leave);
    QObject::connect(m_menus.get(), &LiveViewMenus::imageContextLeft,
            m_exposureWindows.get(), &LiveViewExposureWindows::leave);
    QObject::connect(m_menus.get(), &LiveViewMenus::formatContextLeft,
            m_launchers.get(), &LiveViewLaunchers::leaveFormatContext);
    QObject::connect(m_menus.get(), &LiveViewMenus::analyticsContextLeft, m_analytics.get(), &LiveViewAnalytics::leave);

    // The camera-control families (control/LiveView*), first group.
    QObject::connect(m_controlModes.get(), &LiveViewControlModes::manualAlarmWanted, m_operationMode.get(),
            &LiveViewOperationMode::showManualAlarm);
    QObject::connect(m_controlModes.get(), &LiveViewControlModes::operationModeWanted, m_operationMode.get(),
            &LiveViewOperationMode::showOperationMode);
    QObject::connect(m_controlModes.get(), &LiveViewControlModes::callActionModeWanted, m_notifications.get(),
            qOverload<bool>(&LiveViewNotifications::setCallActionMode));
    QObject::connect(m_controlModes.get(), &LiveViewControlModes::emailActionModeWanted, m_notifications.get(),
            qOverload<bool>(&LiveViewNotifications::setEmailActionMode));
    QObject::connect(m_controlModes.get(), &LiveViewControlModes::eventTriggerCheckWanted, m_notifications.get(),
            &LiveViewNotifications::checkEventTrigger);
    QObject::connect(m_controlModes.get(), &LiveViewControlModes::videoMotionWindowsWanted, m_videoMotionWindows.get(),
            &LiveViewVideoMotionWindows::show);
    QObject::connect(m_controlModes.get(), &LiveViewControlModes::recordingTargetWanted, m_status.get(),
            &LiveViewStatus::showRecordingTarget);
    QObject::connect(m_notifications.get(), &LiveViewNotifications::voipProfilesWanted, m_launchers.get(),
            &LiveViewLaunchers::editVoipProfiles);
    QObject::connect(m_imageActions.get(), &LiveViewImageActions::autoMoveStateChanged, m_ptz.get(),
            &LiveViewPTZ::autoMoveChanged);
    QObject::connect(m_imageActions.get(), &LiveViewImageActions::exposureWindowsWanted, m_exposureWindows.get(),
            &LiveViewExposureWindows::show);
    QObject::connect(m_imageActions.get(), &LiveViewImageActions::editContextWanted, m_editContext.get(),
            &LiveViewEditContext::refresh);
    QObject::connect(m_privacy.get(), &LiveViewPrivacy::busyStateWanted,
            m_status.get(), &LiveViewStatus::showBusyState);
    QObject::connect(m_privacy.get(), &LiveViewPrivacy::busyStateDone, m_status.get(), &LiveViewStatus::hideBusyState);
    QObject::connect(m_privacy.get(), &LiveViewPrivacy::privacyModeResult, m_launchers.get(),
            &LiveViewLaunchers::privacyModeResult);
    QObject::connect(m_privacy.get(), &LiveViewPrivacy::privacyModesResult, m_launchers.get(),
            &LiveViewLaunchers::privacyModesResult);
    QObject::connect(m_doorStation.get(), &LiveViewDoorStation::activeProfileCommitted, m_launchers.get(),
            &LiveViewLaunchers::activeProfileSet);
    LiveViewEvents* events = m_events.get();
    QObject::connect(m_doorStation.get(), &LiveViewDoorStation::addresseesCommitted, events,
            [events](bool ok, const tq::SessionStatusInfo&) { events->addresseesCommitted(ok); });
    QObject::connect(m_exposureWindows.get(), &LiveViewExposureWindows::showExposureWindowsWanted, m_launchers.get(),
            &LiveViewLaunchers::setShowExposureWindow);
    QObject::connect(m_controlModes.get(), &LiveViewControlModes::alarmSoundWanted, m_alarms.get(),
            &LiveViewAlarms::setNodeAlarmSound);
    QObject::connect(events, &LiveViewEvents::alarmPlanCommitWanted, m_operationMode.get(),
            &LiveViewOperationMode::commitAlarmPlan);

    // The camera-control families, second group.
    QObject::connect(m_playerContext.get(), &LiveViewPlayerContext::pendingActionDue, m_ptz.get(),
            &LiveViewPTZ::runPendingAction);

    // Camera control
    const LiveViewControlModes* controlModes = m_controlModes.get();
    m_imageActions->setControlModes(controlModes);
    m_videoMotionWindows->setControlModes(controlModes);
    m_notifications->setControlModes(controlModes);
    LiveViewDisplayMode* displayMode = m_displayMode.get();
    QObject::connect(m_imageActions.get(), &LiveViewImageActions::cameraImageModesWanted, displayMode,
            &LiveViewDisplayMode::followCameraImageModes);
    QObject::connect(m_imageActions.get(), &LiveViewImageActions::panoConfigWarningWanted, m_nodes.get(),
            &LiveViewNodes::panoConfigModeActive);
    QObject::connect(m_imageActions.get(), &LiveViewImageActions::mountingChecksWanted, displayMode,
            &LiveViewDisplayMode::checkMountingActions);
    QObject::connect(m_imageActions.get(), &LiveViewImageActions::controlModesStatusTipWanted, displayMode,
            &LiveViewDisplayMode::setControlModesStatusTip);
    QObject::connect(m_controlModes.get(), &LiveViewControlModes::imageQualityModeWanted, displayMode,
            &LiveViewDisplayMode::setImageQualityMode);
    QObject::connect(m_controlModes.get(), &LiveViewControlModes::frameRateModeWanted, displayMode,
            &LiveViewDisplayMode::setFrameRateMode);
    QObject::connect(m_controlModes.get(), &LiveViewControlModes::mountingModeWanted, m_launchers.get(),
            &LiveViewLaunchers::applyMountingMode);
    QObject::connect(m_controlModes.get(), &LiveViewControlModes::controlModesStatusTipWanted, displayMode,
            &LiveViewDisplayMode::setControlModesStatusTip);
    QObject::connect(m_controlModes.get(), &LiveViewControlModes::audioActionsWanted, m_doorStation.get(),
            &LiveViewDoorStation::updateAudioActions);
    QObject::connect(m_controlModes.get(), &LiveViewControlModes::audioActionsConnectWanted, m_audio.get(),
            &LiveViewAudio::connectAudioActions);
    QObject::connect(m_analytics.get(), &LiveViewAnalytics::activeEyeFrameWanted, displayMode,
            &LiveViewDisplayMode::showActiveEyeFrame);
    QObject::connect(m_corrections.get(), &LiveViewGeometryCorrections::displayModeChangeWanted, displayMode,
            &LiveViewDisplayMode::changeDisplayMode);
    QObject::connect(m_videoMotionWindows.get(), &LiveViewVideoMotionWindows::activeEyeFrameWanted, displayMode,
            &LiveViewDisplayMode::showActiveEyeFrame);
    QObject::connect(m_videoMotionWindows.get(), &LiveViewVideoMotionWindows::eventMenusWanted, m_controlModes.get(),
            &LiveViewControlModes::setupEventMenus);
    QObject::connect(m_videoMotionWindows.get(), &LiveViewVideoMotionWindows::controlModeWanted, m_controlModes.get(),
            &LiveViewControlModes::applyControlMode);
    QObject::connect(m_ptz.get(), &LiveViewPTZ::displayModeChangeWanted,
            displayMode, &LiveViewDisplayMode::changeDisplayMode);
    QObject::connect(m_ptz.get(), &LiveViewPTZ::secondViewWanted,
            m_secondView.get(), &LiveViewSecondView::openSecondView);
    QObject::connect(m_ptz.get(), &LiveViewPTZ::secondViewCloseWanted, m_secondView.get(),
            &LiveViewSecondView::closeSecondView);
    // The obscured-area action follows its properties first; the image
    // actions may then disable it for a lens-corrected picture.
    QObject::connect(m_customSize.get(), &LiveViewCustomSize::imageActionsWanted, m_obscuredAreas.get(),
            &LiveViewObscuredAreas::enableAction);
    QObject::connect(m_customSize.get(), &LiveViewCustomSize::imageActionsWanted, m_imageActions.get(),
            &LiveViewImageActions::enable);
    QObject::connect(m_exposureWindows.get(), &LiveViewExposureWindows::activeEyeFrameWanted, displayMode,
            &LiveViewDisplayMode::showActiveEyeFrame);
    QObject::connect(m_operationMode.get(), &LiveViewOperationMode::notificationMenusWanted, m_notifications.get(),
            &LiveViewNotifications::updateCallActionMenu);
    QObject::connect(m_operationMode.get(), &LiveViewOperationMode::notificationMenusWanted, m_notifications.get(),
            &LiveViewNotifications::updateEmailActionMenu);
    QObject::connect(m_operationMode.get(), &LiveViewOperationMode::allWidgetsClickWanted, m_nodes.get(),
            &LiveViewNodes::clickAllWidgets);
    QObject::connect(m_operationMode.get(), &LiveViewOperationMode::alarmPlannerWanted, m_events.get(),
            &LiveViewEvents::openAlarmPlanner);
    QObject::connect(m_operationMode.get(), &LiveViewOperationMode::eventContextWanted, m_videoMotionWindows.get(),
            &LiveViewVideoMotionWindows::setEventContext);
    LiveViewAlarms* alarms = m_alarms.get();
    QObject::connect(m_audio.get(), &LiveViewAudio::nodeAcknowledgeWanted, alarms,
            [alarms](const tq::NodeID& id, tq::EAlarmType type) { alarms->nodeAcknowledged(id, type); });

    // The player and the edit context
    LiveViewPlayerContext* player = m_playerContext.get();
    QObject::connect(player, &LiveViewPlayerContext::secondViewWanted,
            m_secondView.get(), &LiveViewSecondView::openSecondView);
    QObject::connect(player, &LiveViewPlayerContext::secondViewArrangeWanted, m_secondView.get(),
            &LiveViewSecondView::arrangeSecondView);
    QObject::connect(player, &LiveViewPlayerContext::secondViewCloseWanted, m_secondView.get(),
            &LiveViewSecondView::closeSecondView);
    QObject::connect(player, &LiveViewPlayerContext::viewingWanted, m_streams.get(), &LiveViewStreams::startViewing);
    QObject::connect(player, &LiveViewPlayerContext::nodeActionsWanted, &window,
            [this](const tq::NodeID& id, bool enable) { m_nodes->retrieveActions(id, enable, tq::NodeID()); });
    QObject::connect(player, &LiveViewPlayerContext::alarmBehaviourWanted,
            m_alarms.get(), &LiveViewAlarms::setAlarmBehaviour);
    QObject::connect(player, &LiveViewPlayerContext::mainToolTipsWanted,
            m_menus.get(), &LiveViewMenus::setMainToolTips);
    QObject::connect(player, &LiveViewPlayerContext::nextAlarmEventWanted,
            m_events.get(), &LiveViewEvents::showNextAlarmEvent);
    // The obscured-area action follows its properties first; the image
    // actions may then disable it for a lens-corrected picture.
    QObject::connect(player, &LiveViewPlayerContext::imageActionsWanted, m_obscuredAreas.get(),
            &LiveViewObscuredAreas::enableAction);
    QObject::connect(player, &LiveViewPlayerContext::imageActionsWanted,
            m_imageActions.get(), &LiveViewImageActions::enable);
    QObject::connect(player, &LiveViewPlayerContext::busyStateDone, m_status.get(), &LiveViewStatus::hideBusyState);
    QObject::connect(player, &LiveViewPlayerContext::busyBackgroundStateDone, m_status.get(),
            &LiveViewStatus::hideBusyBackgroundState);
    QObject::connect(player, &LiveViewPlayerContext::recordingTargetWanted, m_status.get(),
            &LiveViewStatus::showRecordingTarget);
    QObject::connect(player, &LiveViewPlayerContext::recordingErrorWanted,
            m_status.get(), &LiveViewStatus::showRecordingError);
    QObject::connect(player, &LiveViewPlayerContext::mountingActionsWanted, m_displayMode.get(),
            &LiveViewDisplayMode::checkMountingActions);
    QObject::connect(player, &LiveViewPlayerContext::ptzActionsWanted, m_sessionActions.get(),
            &LiveViewSessionActions::updatePTZActions);
    QObject::connect(player, &LiveViewPlayerContext::displayModeChangeWanted, m_displayMode.get(),
            &LiveViewDisplayMode::changeDisplayMode);
    QObject::connect(player, &LiveViewPlayerContext::layoutSizeWanted,
            m_layouts.get(), &LiveViewLayouts::applyLayoutSize);
    QObject::connect(player, &LiveViewPlayerContext::exposureWindowsWanted, m_exposureWindows.get(),
            &LiveViewExposureWindows::show);
    QObject::connect(player, &LiveViewPlayerContext::videoMotionWindowsWanted, m_videoMotionWindows.get(),
            &LiveViewVideoMotionWindows::show);
    QObject::connect(player, &LiveViewPlayerContext::obscuredAreasWanted, m_obscuredAreas.get(),
            &LiveViewObscuredAreas::obscureArea);
    QObject::connect(player, &LiveViewPlayerContext::northInstallationWanted, m_corrections.get(),
            qOverload<bool, bool>(&LiveViewGeometryCorrections::northInstallation));
    QObject::connect(player, &LiveViewPlayerContext::editContextWanted,
            m_editContext.get(), &LiveViewEditContext::refresh);
    QObject::connect(player, &LiveViewPlayerContext::exposureActionsWanted, m_exposureWindows.get(),
            &LiveViewExposureWindows::setupExposureActions);
    QObject::connect(player, &LiveViewPlayerContext::eventMenusWanted, m_controlModes.get(),
            &LiveViewControlModes::setupEventMenus);
    QObject::connect(player, &LiveViewPlayerContext::subViewFromSettingsWanted, m_displayMode.get(),
            &LiveViewDisplayMode::setSubViewFromSettings);
    QObject::connect(player, &LiveViewPlayerContext::memoryViewWanted, m_memoryButtons.get(),
            &LiveViewMemoryButtons::memoryButtonReleased);
    LiveViewEditContext* editors = m_editContext.get();
    QObject::connect(editors, &LiveViewEditContext::videoMotionWindowsWanted, m_videoMotionWindows.get(),
            &LiveViewVideoMotionWindows::show);
    QObject::connect(editors, &LiveViewEditContext::exposureWindowsWanted, m_exposureWindows.get(),
            &LiveViewExposureWindows::show);
    QObject::connect(editors, &LiveViewEditContext::northInstallationWanted, m_corrections.get(),
            qOverload<bool, bool>(&LiveViewGeometryCorrections::northInstallation));
    QObject::connect(editors, &LiveViewEditContext::obscureAreaControlsWanted, m_obscuredAreas.get(),
            &LiveViewObscuredAreas::showObscureAreaControls);
    QObject::connect(editors, &LiveViewEditContext::imageResolutionWanted, m_displayMode.get(),
            &LiveViewDisplayMode::imageResolution);
    QObject::connect(editors, &LiveViewEditContext::customSizeWanted,
            m_customSize.get(), &LiveViewCustomSize::customSize);
    QObject::connect(editors, &LiveViewEditContext::obscuredAreasWanted, m_obscuredAreas.get(),
            &LiveViewObscuredAreas::obscureArea);
    QObject::connect(editors, &LiveViewEditContext::horizonAdjustmentWanted, m_corrections.get(),
            &LiveViewGeometryCorrections::horizontAdjustment);
    QObject::connect(editors, &LiveViewEditContext::trapezoidAdjustmentWanted, m_corrections.get(),
            &LiveViewGeometryCorrections::trapezoidAdjustment);
    QObject::connect(editors, &LiveViewEditContext::analyticsWindowsWanted, m_analytics.get(),
            &LiveViewAnalytics::showVmaWindows);
    QObject::connect(editors, &LiveViewEditContext::analyticsLinesWanted,
            m_analytics.get(), &LiveViewAnalytics::showVmaLines);
    QObject::connect(editors, &LiveViewEditContext::analyticsSizeWanted,
            m_analytics.get(), &LiveViewAnalytics::showVmaSize);

    // Sessions, door station, window states, maintenance, streams
    LiveViewNodes* nodes = m_nodes.get();
    LiveViewCameraList* cameraList = m_cameraList.get();
    // A camera made the main camera by a drop or an alarm: no element of
    // the view asked for it.
    const auto switchMainNode = [nodes](const tq::NodeID& id, bool rotate) {
        nodes->switchMainNode(id, rotate, nullptr);
    };
    QObject::connect(sessionActions, &LiveViewSessionActions::privacyActionWanted,
            nodes, &LiveViewNodes::updatePrivacyAction);
    // The obscured-area action follows its properties first; the image
    // actions may then disable it for a lens-corrected picture.
    QObject::connect(sessionActions, &LiveViewSessionActions::imageActionsWanted, m_obscuredAreas.get(),
            &LiveViewObscuredAreas::enableAction);
    QObject::connect(sessionActions, &LiveViewSessionActions::imageActionsWanted, m_imageActions.get(),
            &LiveViewImageActions::enable);
    QObject::connect(sessionActions, &LiveViewSessionActions::exposureActionsWanted, m_exposureWindows.get(),
            &LiveViewExposureWindows::setupExposureActions);
    QObject::connect(sessionActions, &LiveViewSessionActions::eventMenusWanted, m_controlModes.get(),
            &LiveViewControlModes::setupEventMenus);
    QObject::connect(sessionActions, &LiveViewSessionActions::recordingActionsWanted, m_controlModes.get(),
            &LiveViewControlModes::enableRecordingActions);
    QObject::connect(sessionActions, &LiveViewSessionActions::notificationActionsWanted, m_notifications.get(),
            &LiveViewNotifications::enableNotificationActions);
    QObject::connect(sessionActions, &LiveViewSessionActions::configActionsWanted, m_operationMode.get(),
            &LiveViewOperationMode::enableConfigActions);
    QObject::connect(sessionActions, &LiveViewSessionActions::recordingTargetWanted, m_status.get(),
            &LiveViewStatus::showRecordingTarget);
    QObject::connect(sessionActions, &LiveViewSessionActions::conciergeActionsWanted, m_doorStation.get(),
            &LiveViewDoorStation::enableConcierge);
    QObject::connect(sessionActions, &LiveViewSessionActions::microActionsWanted, m_controlModes.get(),
            &LiveViewControlModes::enableMicroActions);
    QObject::connect(m_doorStation.get(), &LiveViewDoorStation::unseenMessagesWanted, m_events.get(),
            &LiveViewEvents::showUnseenMessages);
    QObject::connect(m_doorStation.get(), &LiveViewDoorStation::audioActionsWanted, m_audio.get(),
            &LiveViewAudio::connectAudioActions);
    QObject::connect(m_doorStation.get(), &LiveViewDoorStation::bellProfileMenuWanted, m_launchers.get(),
            &LiveViewLaunchers::fillBellProfileMenu);
    QObject::connect(m_doorStation.get(), &LiveViewDoorStation::busyStateWanted,
            m_status.get(), &LiveViewStatus::showBusyState);
    QObject::connect(windowStates, &LiveViewWindowStates::viewingWanted,
            m_streams.get(), &LiveViewStreams::startViewing);
    QObject::connect(windowStates, &LiveViewWindowStates::layoutSizeWanted, layouts, &LiveViewLayouts::applyLayoutSize);
    QObject::connect(windowStates, &LiveViewWindowStates::layoutGeometryWanted,
            layouts, &LiveViewLayouts::layoutGeometry);
    QObject::connect(windowStates, &LiveViewWindowStates::overviewArrangementWanted, layouts,
            &LiveViewLayouts::arrangeCameraOverview);
    QObject::connect(windowStates, &LiveViewWindowStates::imageActionsWanted, m_obscuredAreas.get(),
            &LiveViewObscuredAreas::enableAction);
    QObject::connect(windowStates, &LiveViewWindowStates::imageActionsWanted, m_imageActions.get(),
            &LiveViewImageActions::enable);
    QObject::connect(windowStates, &LiveViewWindowStates::ptzActionsWanted, sessionActions,
            &LiveViewSessionActions::updatePTZActions);
    QObject::connect(m_maintenance.get(), &LiveViewMaintenance::nodeStoreWanted, m_menus.get(),
            &LiveViewMenus::connectNodeStore);
    QObject::connect(m_maintenance.get(), &LiveViewMaintenance::nodeActionsWanted, &window,
            [nodes](const tq::NodeID& id, bool enable) { nodes->retrieveActions(id, enable, tq::NodeID()); });
    QObject::connect(m_memoryButtons.get(), &LiveViewMemoryButtons::displayModeWanted, m_displayMode.get(),
            &LiveViewDisplayMode::changeDisplayMode);
    QObject::connect(m_memoryButtons.get(), &LiveViewMemoryButtons::activeEyeFrameWanted, m_displayMode.get(),
            &LiveViewDisplayMode::showActiveEyeFrame);
    QObject::connect(m_secondView.get(), &LiveViewSecondView::secondViewNameWanted, m_status.get(),
            &LiveViewStatus::showSecondViewName);
    // The display-mode menu's slot applies the menu entry that signalled
    // (none for a family's request).
    QObject::connect(m_secondView.get(), &LiveViewSecondView::menuDisplayModeWanted, m_displayMode.get(),
            qOverload<>(&LiveViewDisplayMode::setDisplayMode));
    QObject::connect(m_streams.get(), &LiveViewStreams::alarmBehaviourWanted, m_alarms.get(),
            &LiveViewAlarms::setAlarmBehaviour);
    QObject::connect(m_central.get(), &LiveViewCentralLayout::layoutGeometryWanted,
            layouts, &LiveViewLayouts::layoutGeometry);
    QObject::connect(m_central.get(), &LiveViewCentralLayout::mainNodeSwitchWanted, &window, switchMainNode);
    QObject::connect(m_central.get(), &LiveViewCentralLayout::nodesAddWanted,
            cameraList, &LiveViewCameraList::addNewNodes);
    // The setup wizard's layout is the window's.
    QObject::connect(m_central.get(), &LiveViewCentralLayout::nodesOfferWanted, &window,
            [&window, cameraList](const tq::NodeIDList& offered) { cameraList->getNewNodes(offered, window.windowName()); });
    QObject::connect(m_alarms.get(), &LiveViewAlarms::mainNodeSwitchWanted, &window, switchMainNode);

    // Cameras, launchers, the camera list, layouts
    {
        LiveViewNodes* nodes = m_nodes.get();
        LiveViewCameraList* cameraList = m_cameraList.get();
        LiveViewStreams* streams = m_streams.get();
        LiveViewSecondView* secondView = m_secondView.get();
        LiveViewStatus* status = m_status.get();
        QObject::connect(nodes, &LiveViewNodes::mainNodeWanted, nodes, &LiveViewNodes::setMainNode);
        QObject::connect(nodes, &LiveViewNodes::viewingWanted, streams, &LiveViewStreams::startViewing);
        QObject::connect(nodes, &LiveViewNodes::busyStateDone, status, &LiveViewStatus::hideBusyState);
        QObject::connect(nodes, &LiveViewNodes::busyBackgroundDone, status, &LiveViewStatus::hideBusyBackgroundState);
        QObject::connect(nodes, &LiveViewNodes::audioActionsWanted, m_doorStation.get(),
                &LiveViewDoorStation::updateAudioActions);
        QObject::connect(nodes, &LiveViewNodes::audioConnectWanted, m_audio.get(), &LiveViewAudio::connectAudioActions);
        QObject::connect(nodes, &LiveViewNodes::privacyStateWanted, m_sessionActions.get(),
                &LiveViewSessionActions::showPrivacyState);
        QObject::connect(nodes, &LiveViewNodes::versionsChanged,
                m_maintenance.get(), &LiveViewMaintenance::nodesForUpdate);
        QObject::connect(nodes, &LiveViewNodes::secondViewWanted, secondView, &LiveViewSecondView::openSecondView);
        QObject::connect(nodes, &LiveViewNodes::secondViewArrangeWanted,
                secondView, &LiveViewSecondView::arrangeSecondView);
        QObject::connect(nodes, &LiveViewNodes::secondViewCloseWanted,
                secondView, &LiveViewSecondView::closeSecondView);
        QObject::connect(nodes, &LiveViewNodes::secondViewNameWanted, status, &LiveViewStatus::showSecondViewName);

        QObject::connect(m_launchers.get(), &LiveViewLaunchers::privacyStateWanted, m_sessionActions.get(),
                &LiveViewSessionActions::showPrivacyState);
        QObject::connect(m_launchers.get(), &LiveViewLaunchers::busyStateDone, status, &LiveViewStatus::hideBusyState);
        QObject::connect(m_launchers.get(), &LiveViewLaunchers::activeEyeFrameWanted, m_displayMode.get(),
                &LiveViewDisplayMode::showActiveEyeFrame);

        QObject::connect(cameraList, &LiveViewCameraList::nodeLabelsWanted, nodes, &LiveViewNodes::updateNodeLabels);
        QObject::connect(cameraList, &LiveViewCameraList::mainNodeWanted, nodes, &LiveViewNodes::setMainNode);
        QObject::connect(cameraList, &LiveViewCameraList::viewingWanted, streams, &LiveViewStreams::startViewing);
        QObject::connect(cameraList, &LiveViewCameraList::overviewFillWanted, m_central.get(),
                &LiveViewCentralLayout::fillCameraOverview);
        QObject::connect(cameraList, &LiveViewCameraList::overviewArrangeWanted, layouts,
                &LiveViewLayouts::arrangeCameraOverview);
        // The setup wizard names the window's layout.
        QObject::connect(cameraList, &LiveViewCameraList::newNodesWanted, &window,
                [this, &window](const tq::NodeIDList& preselected) { m_cameraList->getNewNodes(preselected, window.windowName()); });

        QObject::connect(layouts, &LiveViewLayouts::mainNodeWanted, nodes, &LiveViewNodes::setMainNode);
        QObject::connect(layouts, &LiveViewLayouts::viewingWanted, streams, &LiveViewStreams::startViewing);
        QObject::connect(layouts, &LiveViewLayouts::overviewFillWanted, m_central.get(),
                &LiveViewCentralLayout::fillCameraOverview);
        QObject::connect(layouts, &LiveViewLayouts::audioConnectWanted,
                m_audio.get(), &LiveViewAudio::connectAudioActions);
        QObject::connect(layouts, &LiveViewLayouts::secondViewCloseWanted,
                secondView, &LiveViewSecondView::closeSecondView);
        QObject::connect(layouts, &LiveViewLayouts::secondViewArrangeWanted, secondView,
                &LiveViewSecondView::arrangeSecondView);
    }

    // The cameras and camera-list families clear the on-screen display
    // through the window, which plays that role.
    const auto clearOnScreen = [&onScreen](bool clearTexts, bool clearProgress) {
        onScreen.clearOnScreenDisplay(clearTexts, clearProgress);
    };
    QObject::connect(m_nodes.get(), &LiveViewNodes::onScreenClearWanted, &window, clearOnScreen);
    QObject::connect(m_cameraList.get(), &LiveViewCameraList::onScreenClearWanted, &window, clearOnScreen);
}
