#include "windows/OrvaneWindow.h"

#include "appblocks/ApplActionIds.h"
#include "appblocks/VideoElement.h"
#include "windows/LiveViewAccess.h"
#include "windows/LiveViewAlarms.h"
#include "windows/LiveViewCameraList.h"
#include "windows/LiveViewCentralLayout.h"
#include "windows/LiveViewEvents.h"
#include "windows/LiveViewInput.h"
#include "windows/LiveViewLaunchers.h"
#include "windows/LiveViewLayouts.h"
#include "windows/LiveViewMaintenance.h"
#include "windows/LiveViewMemoryButtons.h"
#include "windows/LiveViewMenus.h"
#include "windows/LiveViewNodes.h"
#include "windows/LiveViewSecondView.h"
#include "windows/LiveViewSettings.h"
#include "windows/LiveViewStatus.h"
#include "windows/LiveViewStreams.h"
#include "windows/LiveViewStyleSheets.h"
#include "windows/LiveViewWindowStates.h"

#include <QAction>

// The switchboard, first part: the slots of OrvaneWindow that hand their call
// to one of the window's own families (windows/LiveView*). Each group holds
// the forwarders of one family; the groups follow the action table
// (platform/appblocks/ApplActions.cpp) by the first action whose slot they
// hold, then come the families that no action row names. The camera-control
// families (control/LiveView*) are in OrvaneWindowControlSlots.cpp; the
// window's composition and lifecycle in OrvaneWindow.cpp.

// ---- LiveViewEvents: the listener, event store, explorer and alarm planner --------------

void OrvaneWindow::showBusyBackgroundError(const tq::NodeID& id)
{
    m_events->showBusyBackgroundError(id);
}

double OrvaneWindow::streamFrameRate() const
{
    return m_events->frameRate();
}

tq::TqPEGTime OrvaneWindow::lastStreamTime() const
{
    return m_events->lastStreamTime();
}

tq::TqPEGTime OrvaneWindow::currentEventTime() const
{
    return m_events->currentEventTime();
}

void OrvaneWindow::observeNodes(const QStringList& nodes, bool observe)
{
    TqLayoutWindow::observeNodes(nodes, observe);
    if (observe)
        m_events->openListener();
}

double OrvaneWindow::frameRate() const
{
    const tq::VideoElement* main = m_state.views[eDefaultView].elements.value(0);
    if (!main)
        return 0.0;
    // The rate the events family measured from the main image's frames;
    // before it has two of them, the rate asked of the stream (0 stands for
    // the full rate).
    const double measured = m_events->frameRate();
    if (measured > 0)
        return measured;
    const float rate = main->frameRate();
    return rate > 0 ? double(rate) : double(tq::NodeWidget::kFullFrameRate);
}

tq::TqPEGTime OrvaneWindow::eventTime() const
{
    return m_events->currentEventTime();
}

// ---- LiveViewLayouts: layouts and sizes -------------------------------------------------

void OrvaneWindow::autoAdjustLayout()
{
    m_layouts->autoAdjustLayout();
}

void OrvaneWindow::applyLayoutSize(int size)
{
    m_layouts->applyLayoutSize(size);
}

void OrvaneWindow::layoutGeometry(int size)
{
    m_layouts->layoutGeometry(size);
}

void OrvaneWindow::arrangeCameraOverview(int size)
{
    m_layouts->arrangeCameraOverview(size);
}

// ---- LiveViewLaunchers: the dialogs, web pages and tools the window opens ---------------

void OrvaneWindow::fillBellProfileMenu(EApplAction action, const QMap<long, tq::SBellAddressee>& addressees,
                                       const QMap<long, tq::SBellProfiles>& profiles)
{
    m_launchers->fillBellProfileMenu(action, addressees, profiles);
}

void OrvaneWindow::applyMountingMode(EControlMode mode) { m_launchers->applyMountingMode(mode); }

// ---- LiveViewWindowStates: window states and bars ---------------------------------------

void OrvaneWindow::fullScreen()
{
    m_windowStates->fullScreen();
}

// ---- LiveViewMenus: menus, tool bars, texts and tool tips -------------------------------

void OrvaneWindow::setToolBarContext(int context)
{
    m_menus->setToolBarContext(context);
}

void OrvaneWindow::updateWindowTitle(int context)
{
    m_menus->updateWindowTitle(context);
}

void OrvaneWindow::setActionTexts()
{
    m_menus->setActionTexts();
}

void OrvaneWindow::setControlTexts()
{
    m_menus->setControlTexts();
}

void OrvaneWindow::setMainToolTips()
{
    m_menus->setMainToolTips();
}

void OrvaneWindow::setActionToolTips(bool toggle)
{
    m_menus->setActionToolTips(toggle, sender() && sender() == getAction(tq::kActionToolTips));
}

void OrvaneWindow::connectNodeStore()
{
    m_menus->connectNodeStore();
}

bool OrvaneWindow::timeDisplayRunning() const
{
    return m_menus->timeDisplayRunning();
}

// ---- LiveViewNodes: the views' cameras, the main camera and the sequencer ---------------

void OrvaneWindow::updateNodeLabels(const tq::NodeID& id)
{
    m_nodes->updateNodeLabels(id);
}

void OrvaneWindow::setMainNode(const tq::NodeID& id, bool retrieve, bool reload)
{
    m_nodes->setMainNode(id, retrieve, reload);
    emit nodeSwitched(id);
}

void OrvaneWindow::switchMainNode(const tq::NodeID& id, bool rotate)
{
    m_nodes->switchMainNode(id, rotate, qobject_cast<tq::VideoElement*>(sender()));
}

void OrvaneWindow::switchNodes()
{
    m_nodes->switchNodes(false);
}

bool OrvaneWindow::nodeShown(const tq::NodeID& id) const
{
    return m_nodes->nodeShown(id);
}

bool OrvaneWindow::allNodesShown(const tq::NodeIDList& ids) const
{
    return m_nodes->allNodesShown(ids);
}

void OrvaneWindow::enableSessions(bool enable)
{
    m_nodes->enableSessions(enable);
}

void OrvaneWindow::panoConfigModeActive(const tq::NodeID& id)
{
    m_nodes->panoConfigModeActive(id);
}

void OrvaneWindow::retrieveNodeActions(const tq::NodeID& id, bool enable)
{
    m_nodes->retrieveActions(id, enable, tq::NodeID());
}

tq::NodeViewPtr OrvaneWindow::environmentNodesView() const
{
    return m_nodes->nodeView();
}

void OrvaneWindow::updatePrivacyAction(const tq::NodeID& id)
{
    m_nodes->updatePrivacyAction(id);
}

// ---- LiveViewMaintenance: camera maintenance --------------------------------------------

void OrvaneWindow::checkNodesUpToDate()
{
    m_maintenance->checkNodesUpToDate();
}

void OrvaneWindow::nodesForUpdate()
{
    m_maintenance->nodesForUpdate();
}

void OrvaneWindow::reloadNode(const tq::NodeID& id, bool restart)
{
    m_maintenance->reloadNode(id, restart);
}

void OrvaneWindow::reloadNode(bool all)
{
    m_maintenance->reloadNode(all);
}

void OrvaneWindow::rebootNode()
{
    m_maintenance->rebootNode();
}

void OrvaneWindow::restoreConfig()
{
    m_maintenance->flashConfig(false);
}

void OrvaneWindow::flashConfig()
{
    m_maintenance->flashConfig(true);
}

void OrvaneWindow::renameNode()
{
    m_maintenance->renameNode();
}

void OrvaneWindow::connectBackupManager(bool firstRun)
{
    m_maintenance->connectBackupManager(firstRun);
}

void OrvaneWindow::queryBackup()
{
    m_maintenance->queryBackup();
}

void OrvaneWindow::restoreStarted()
{
    m_maintenance->restoreStarted();
}

void OrvaneWindow::restoreDone(bool ok)
{
    m_maintenance->restoreDone(ok);
}

void OrvaneWindow::backupDone(bool ok)
{
    m_maintenance->backupDone(sender(), ok);
}

void OrvaneWindow::startRestore()
{
    m_maintenance->startRestore();
}

void OrvaneWindow::nodesRestored(bool ok)
{
    m_maintenance->nodesRestored(ok);
}

void OrvaneWindow::configurationCommitted(const tq::NodeID& id, bool ok, bool reboot)
{
    if (m_maintenance->configurationCommitted(sender(), id, ok, reboot))
        updateNodeCredentials(id);
}

void OrvaneWindow::configurationsCommitted(bool ok, bool reboot)
{
    m_maintenance->configurationsCommitted(sender(), ok, reboot);
}

void OrvaneWindow::nodeRebooted(const tq::NodeID& id, bool ok)
{
    m_maintenance->nodeRebooted(id, ok);
}

void OrvaneWindow::nodesRebooted(bool ok)
{
    m_maintenance->nodesRebooted(sender(), ok);
}

// ---- LiveViewCameraList: camera arrival, addition and removal ---------------------------

void OrvaneWindow::scannerStarted()
{
    m_cameraList->scannerStarted();
}

void OrvaneWindow::nodeInserted(const tq::NodeID& id)
{
    m_cameraList->nodeInserted(id);
}

void OrvaneWindow::nodeRemoved(const tq::NodeID& id)
{
    m_cameraList->nodeRemoved(id);
}

void OrvaneWindow::nodeUpdated(const tq::NodeID& id)
{
    m_cameraList->nodeUpdated(id);
}

void OrvaneWindow::connectionDataChanged(const tq::NodeID& id)
{
    m_cameraList->connectionDataChanged(id);
}

void OrvaneWindow::getNewNodes(const tq::NodeIDList& nodes)
{
    m_cameraList->getNewNodes(nodes, windowName());
}

void OrvaneWindow::getNewNodes()
{
    getNewNodes(tq::NodeIDList());
}

void OrvaneWindow::removeNode()
{
    m_cameraList->removeNode();
}

void OrvaneWindow::nodesRemoved(const tq::NodeIDList& ids)
{
    m_cameraList->nodesRemoved(ids);
}

void OrvaneWindow::askRemoveNodes(const tq::NodeIDList& ids)
{
    m_cameraList->askRemoveNodes(ids);
}

void OrvaneWindow::nodesGone(const tq::NodeIDList& ids)
{
    m_cameraList->nodesGone(ids);
}

void OrvaneWindow::addNewNodes(const tq::NodeIDList& nodes)
{
    m_cameraList->addNewNodes(nodes);
}

// ---- LiveViewAccess: camera access ------------------------------------------------------

// The access change follows a logon of the Administrator, and only while no
// other camera operation runs.
void OrvaneWindow::authenticateUser()
{
    if (m_access->logOn() && m_maintenance->configurationAllowed() && m_access->changeAccess())
        patchConfiguration();
}

void OrvaneWindow::patchConfiguration()
{
    const tq::NodeIDList cameras = m_state.views[eDefaultView].nodes;
    QStringList patches;
    if (m_access->accessPatches(cameras, &patches))
        m_maintenance->commitAccess(cameras, patches);
}

void OrvaneWindow::updateNodeCredentials(const tq::NodeID& id)
{
    if (m_access->updateNodeCredentials(id))
        emit saveNodes();
}

void OrvaneWindow::setUserActionButton(tq::EUserID user)
{
    m_access->setUserActionButton(user);
}

// ---- LiveViewAlarms: alarms, rings and alarm sounds -------------------------------------

void OrvaneWindow::nodeAlarm(const tq::NodeID& id, const quint64& time)
{
    nodeAlarm(id, tq::eAlarmTypeAlarm, time);
}

void OrvaneWindow::nodeAlarm(const tq::NodeID& id, tq::EAlarmType type, const quint64&)
{
    m_alarms->nodeAlarm(id, type);
}

void OrvaneWindow::nodeAckRequest(const tq::NodeID& id, const quint64& time)
{
    m_alarms->nodeAckRequest(id);
    nodeAlarm(id, tq::eAlarmTypeRing, time);
}

void OrvaneWindow::nodeAckRequestCancelled(const tq::NodeID& id, const quint64&)
{
    m_alarms->nodeAckRequestCancelled(id);
}

void OrvaneWindow::acknowledgeNode(const tq::NodeID& id, tq::AlarmEvent::AckStatus status)
{
    TqLayoutWindow::acknowledgeNode(id, status);
    m_alarms->acknowledged(status);
}

void OrvaneWindow::askAcceptCall(const tq::NodeID& id, bool switchToMain)
{
    m_alarms->askAcceptCall(id, switchToMain);
}

void OrvaneWindow::nodeAcknowledged(const tq::NodeID& id, tq::EAlarmType type, bool askAgain)
{
    m_alarms->nodeAcknowledged(id, type, askAgain);
}

void OrvaneWindow::setAlarmBehaviour()
{
    m_alarms->setAlarmBehaviour();
}

void OrvaneWindow::eventCount(const tq::NodeID& id, int)
{
    m_alarms->eventCount(id);
}

void OrvaneWindow::playAlarmSound()
{
    m_alarms->playAlarmSound();
}

void OrvaneWindow::setAlarmSound()
{
    m_alarms->setAlarmSound(sender());
}

void OrvaneWindow::setNodeAlarmSound(const QString& sound)
{
    m_alarms->setNodeAlarmSound(sound);
}

// ---- LiveViewMemoryButtons: memory buttons, home view and presets context ---------------

void OrvaneWindow::memoryButtonPressed()
{
    m_memoryButtons->pressed(sender());
}

void OrvaneWindow::memoryButtonReleased()
{
    m_memoryButtons->released();
}

void OrvaneWindow::memoryButtonProgrammed()
{
    m_memoryButtons->programmed();
}

void OrvaneWindow::memoryButtonAction(tq::VideoElement* element, EApplAction action)
{
    m_memoryButtons->recall(element, action);
}

void OrvaneWindow::setHomeView()
{
    m_memoryButtons->setHomeView(sender());
}

void OrvaneWindow::setPresetsContext(bool on)
{
    m_memoryButtons->setPresetsContext(on);
}

// ---- LiveViewStatus: status displays ----------------------------------------------------

void OrvaneWindow::showBusyState(const tq::NodeID& id)
{
    m_status->showBusyState(id);
}

void OrvaneWindow::hideBusyState(const tq::NodeID& id)
{
    m_status->hideBusyState(id);
}

void OrvaneWindow::updateTime()
{
    m_status->updateTime();
}

void OrvaneWindow::syncTime()
{
    m_status->syncTime();
}

void OrvaneWindow::recordingStateChanged(const tq::NodeID& id, int state)
{
    m_status->recordingStateChanged(id, state);
}

void OrvaneWindow::showRecordingTarget()
{
    m_status->showRecordingTarget();
}

void OrvaneWindow::showRecordingError()
{
    m_status->showRecordingError();
}

void OrvaneWindow::nodeWidgetError(QString message, bool keepChecked)
{
    m_status->nodeWidgetError(message, keepChecked);
}

void OrvaneWindow::clearOnScreenText()
{
    m_status->clearOnScreenText();
}

void OrvaneWindow::clearOnScreenFrame()
{
    m_status->clearOnScreenFrame();
}

void OrvaneWindow::eraseControl(tq::Fader* fader)
{
    m_status->eraseControl(fader);
}

void OrvaneWindow::clearOnScreenDisplay(bool clearTexts, bool clearProgress)
{
    m_status->forgetOnScreenControls();
    TqLayoutWindow::clearOnScreenDisplay(clearTexts, clearProgress);
}

void OrvaneWindow::saveSnapshot()
{
    m_status->saveSnapshot();
}

void OrvaneWindow::showSecondViewName(const tq::NodeID& id)
{
    m_status->showSecondViewName(id);
}

void OrvaneWindow::showBusyBackgroundState(const tq::NodeID& id)
{
    m_status->showBusyBackgroundState(id);
}

void OrvaneWindow::hideBusyBackgroundState(const tq::NodeID& id)
{
    m_status->hideBusyBackgroundState(id);
}

// ---- LiveViewSettings: the stored settings and camera lists -----------------------------

tq::NodeIDList OrvaneWindow::readNodeArray(const char* arrayKey, int maximum) const
{
    return m_settings->readNodeArray(arrayKey, maximum);
}

void OrvaneWindow::writeNodeArray(const char* arrayKey, const tq::NodeIDList& nodes)
{
    m_settings->writeNodeArray(arrayKey, nodes);
}

void OrvaneWindow::writeSettings()
{
    m_settings->writeSettings();
}

// ---- LiveViewCentralLayout: the live layout and the Camera Overview ---------------------

void OrvaneWindow::createCentralLayout()
{
    m_central->createCentralLayout();
    m_status->connectDisplays();
}

void OrvaneWindow::fillCameraOverview()
{
    m_central->fillCameraOverview();
}

// ---- LiveViewStreams: streams -----------------------------------------------------------

void OrvaneWindow::startViewing(bool extraImages, bool start)
{
    m_streams->startViewing(extraImages, start);
}

// ---- LiveViewSecondView: the Mini Viewer's second view ----------------------------------

void OrvaneWindow::openSecondView(int kind)
{
    m_secondView->openSecondView(kind);
}

void OrvaneWindow::closeSecondView()
{
    m_secondView->closeSecondView();
}

void OrvaneWindow::arrangeSecondView()
{
    m_secondView->arrangeSecondView();
}

// ---- LiveViewInput: the stream engine's audio diagnostics -------------------------------

void OrvaneWindow::toggleAudioProcessing()
{
    m_input->toggleAudioProcessing();
}

void OrvaneWindow::reloadAudioConfig()
{
    m_input->reloadAudioConfig();
}

void OrvaneWindow::logAudioInfos()
{
    m_input->logAudioInfos();
}
