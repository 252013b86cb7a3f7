#include "windows/OrvaneWindow.h"

#include "appblocks/ApplActionIds.h"
#include "appblocks/VideoElement.h"
#include "devicedriverkit/HttpResponse.h"
#include "os/KeyboardState.h"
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

void OrvaneWindow::tcpServerError()
{
    m_events->tcpServerError();
}

void OrvaneWindow::connectEventDb()
{
    m_events->connectEventDb();
}

void OrvaneWindow::showUnseenMessages()
{
    m_events->showUnseenMessages();
}

void OrvaneWindow::showBusyBackgroundError(const tq::NodeID& id)
{
    m_events->showBusyBackgroundError(id);
}

void OrvaneWindow::openExplorer(bool mailbox, bool select)
{
    m_events->openExplorer(mailbox, select);
}

void OrvaneWindow::openMailbox()
{
    openExplorer(true, false);
}

void OrvaneWindow::selectMailbox()
{
    openExplorer(true, true);
}

void OrvaneWindow::explorerDone(QObject* object)
{
    m_events->explorerDone(object);
}

tq::NodeInquiryWindow* OrvaneWindow::explorerWindow() const
{
    return m_events->explorer();
}

tq::NodeInquiryWindow* OrvaneWindow::mailboxWindow(const tq::NodeID& id) const
{
    return m_events->mailbox(id);
}

void OrvaneWindow::openAlarmPlanner()
{
    m_events->openAlarmPlanner();
}

void OrvaneWindow::closeAlarmPlanner()
{
    m_events->closeAlarmPlanner();
}

TqAlarmPlanner* OrvaneWindow::alarmPlanner() const
{
    return m_events->planner();
}

void OrvaneWindow::addresseesCommitted(bool ok, tq::SessionStatusInfo)
{
    m_events->addresseesCommitted(ok);
}

void OrvaneWindow::streamTime(const tq::NodeID& id, tq::TqPEGTime time)
{
    m_events->streamTime(id, time);
}

void OrvaneWindow::eventTime(const tq::NodeID& id, tq::TqPEGTime time)
{
    m_events->eventTime(id, time, sender());
}

void OrvaneWindow::eventRange(const tq::NodeID& id, tq::TqPEGTime first, tq::TqPEGTime last)
{
    m_events->eventRange(id, first, last);
}

void OrvaneWindow::showNextAlarmEvent(const tq::NodeID& id)
{
    m_events->showNextAlarmEvent(id);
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

void OrvaneWindow::switchLayout(bool overview)
{
    m_layouts->switchLayout(overview);
}

bool OrvaneWindow::switchLayout(const QString& name, bool orga)
{
    return m_layouts->switchLayout(name, orga);
}

void OrvaneWindow::orgaLayout(bool on)
{
    m_layouts->orgaLayout(on);
}

void OrvaneWindow::setLayoutSize()
{
    m_layouts->setLayoutSize(qobject_cast<QAction*>(sender()));
    m_settings->writeSettings();
}

void OrvaneWindow::toMiniViewer()
{
    m_layouts->miniViewer(true);
}

void OrvaneWindow::fromMiniViewer()
{
    m_layouts->miniViewer(false);
}

void OrvaneWindow::miniViewer(bool on)
{
    m_layouts->miniViewer(on);
}

void OrvaneWindow::autoAdjustLayout()
{
    m_layouts->autoAdjustLayout();
}

void OrvaneWindow::setWindowSize()
{
    m_layouts->setWindowSize();
}

QSize OrvaneWindow::getWindowSize(const QSize& layout)
{
    return m_layouts->getWindowSize(layout);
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

void OrvaneWindow::showNodeOptions() { m_launchers->showNodeOptions(false); }
void OrvaneWindow::showIntercomOptions() { m_launchers->showNodeOptions(true); }
void OrvaneWindow::editVoipProfiles() { m_launchers->editVoipProfiles(); }
void OrvaneWindow::showNodeInfo() { m_launchers->showNodeInfo(); }
void OrvaneWindow::showFormattingTool(tq::NodeID) { m_launchers->showFormattingTool(); }
void OrvaneWindow::showNodeInspector() { m_launchers->showNodeInspector(); }
void OrvaneWindow::openBrowserLink(QString path) { m_launchers->openBrowserLink(path); }
void OrvaneWindow::openBrowserLink() { m_launchers->openBrowserLink(QString()); }
void OrvaneWindow::openBrowserAdmin() { m_launchers->openBrowserLink(QStringLiteral("/admin/")); }
void OrvaneWindow::openBrowserControl() { m_launchers->openBrowserLink(QStringLiteral("/control/")); }
void OrvaneWindow::openBrowserConfig() { m_launchers->openBrowserLink(QStringLiteral("/admin/v7cam.conf")); }
void OrvaneWindow::openBrowserReport() { m_launchers->openBrowserLink(QStringLiteral("/srvc/report.html?--index")); }
void OrvaneWindow::openHTTPDebug() { m_launchers->openHTTPDebug(); }
void OrvaneWindow::openRefImageGenDialog() { m_launchers->requestReferenceImage(true); }
void OrvaneWindow::openRefImageDelDialog() { m_launchers->requestReferenceImage(false); }
void OrvaneWindow::refImageResult(tq::NodeID, tq::RequestID request, tq::HttpResponse response)
{
    m_launchers->refImageResult(request, response);
}
void OrvaneWindow::privacyModeSet(tq::NodeID id, bool ok) { m_launchers->privacyModeResult(id, ok, true); }
void OrvaneWindow::privacyModeUnset(tq::NodeID id, bool ok) { m_launchers->privacyModeResult(id, ok, false); }
void OrvaneWindow::privacyModesSet(bool ok) { m_launchers->privacyModesResult(sender(), ok, true); }
void OrvaneWindow::privacyModesUnset(bool ok) { m_launchers->privacyModesResult(sender(), ok, false); }
void OrvaneWindow::conciergeCommitted(tq::NodeID id, bool ok) { m_launchers->conciergeCommitted(id, ok); }
void OrvaneWindow::activeProfileSet(bool ok, tq::SessionStatusInfo status)
{
    m_launchers->activeProfileSet(ok, status);
}
void OrvaneWindow::updatePhoneActions() { m_launchers->updateProfiles(true); }
void OrvaneWindow::updateEmailActions() { m_launchers->updateProfiles(false); }
void OrvaneWindow::setShowExposureWindow(bool on) { m_launchers->setShowExposureWindow(on); }
void OrvaneWindow::setShowVideoMotionWindow(bool on)
{
    m_launchers->setShowVideoMotionWindow(qobject_cast<QAction*>(sender()), on);
}
void OrvaneWindow::showPanoViewConfigControls(int window) { m_launchers->showPanoViewConfigControls(window); }
void OrvaneWindow::setFormatContext(bool on) { m_launchers->setFormatContext(on); }
void OrvaneWindow::leaveFormatContext() { m_launchers->leaveFormatContext(); }

void OrvaneWindow::fillBellProfileMenu(EApplAction action, const QMap<long, tq::SBellAddressee>& addressees,
                                       const QMap<long, tq::SBellProfiles>& profiles)
{
    m_launchers->fillBellProfileMenu(action, addressees, profiles);
}

void OrvaneWindow::applyMountingMode(EControlMode mode) { m_launchers->applyMountingMode(mode); }

// ---- LiveViewWindowStates: window states and bars ---------------------------------------

void OrvaneWindow::showToolBars(bool show)
{
    m_windowStates->showToolBars(show);
}

void OrvaneWindow::showMiniBar(bool show)
{
    m_windowStates->showMiniBar(show);
}

void OrvaneWindow::showPictureBar(bool show)
{
    m_windowStates->showPictureBar(show);
}

void OrvaneWindow::setScaleLimit(bool limit)
{
    m_windowStates->setScaleLimit(limit);
}

void OrvaneWindow::maxScreen()
{
    m_windowStates->maxScreen();
}

void OrvaneWindow::fullScreen()
{
    m_windowStates->fullScreen();
}

// ---- LiveViewStyleSheets: style sheets (sub-menu 73) ------------------------------------

QString OrvaneWindow::styleSheetsFolder()
{
    return LiveViewStyleSheets::folder();
}

void OrvaneWindow::applyStyleSheet(const QString& name)
{
    m_styleSheets->apply(name);
}

void OrvaneWindow::setStyleSheet(QAction* action)
{
    m_styleSheets->choose(action);
}

// ---- LiveViewMenus: menus, tool bars, texts and tool tips -------------------------------

void OrvaneWindow::setToolBarContext(int context)
{
    m_menus->setToolBarContext(context);
}

void OrvaneWindow::connectNodeStore()
{
    m_menus->connectNodeStore();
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
    switchNodes(false);
}

void OrvaneWindow::switchNodes(bool back)
{
    m_nodes->switchNodes(back);
}

void OrvaneWindow::switchNodesClockWise()
{
    m_nodes->switchNodesClockWise();
}

void OrvaneWindow::switchMiniNodes(bool back)
{
    m_nodes->switchMiniNodes(back);
}

void OrvaneWindow::sequenceNodes(bool on)
{
    m_nodes->sequenceNodes(on);
}

void OrvaneWindow::sequenceNodes()
{
    m_nodes->sequencerStep();
}

void OrvaneWindow::setSequencerTime()
{
    m_nodes->setSequencerTime();
}

bool OrvaneWindow::nodeShown(const tq::NodeID& id) const
{
    return m_nodes->nodeShown(id);
}

bool OrvaneWindow::allNodesShown(const tq::NodeIDList& ids) const
{
    return m_nodes->allNodesShown(ids);
}

void OrvaneWindow::clickAllWidgets()
{
    m_nodes->clickAllWidgets();
}

void OrvaneWindow::nodeActivated(const tq::NodeID& id, int)
{
    m_nodes->nodeActivated(id);
}

void OrvaneWindow::nodeDeactivated(const tq::NodeID& id, int)
{
    m_nodes->nodeDeactivated(id);
}

void OrvaneWindow::enableSessions(bool enable)
{
    m_nodes->enableSessions(enable);
}

void OrvaneWindow::retrieveActions(const tq::NodeID& id, bool enable, const tq::NodeID& previous)
{
    m_nodes->retrieveActions(id, enable, previous);
}

void OrvaneWindow::retrieveActions(const tq::NodeIDList& ids, bool enable, bool cancel)
{
    m_nodes->retrieveActions(ids, enable, cancel);
}

void OrvaneWindow::setNodeView(const tq::NodeViewPtr& view)
{
    m_nodes->setNodeView(view);
}

void OrvaneWindow::panoConfigModeActive(const tq::NodeID& id)
{
    m_nodes->panoConfigModeActive(id);
}

void OrvaneWindow::warnPanoConfigMode()
{
    m_nodes->warnPanoConfigMode();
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

void OrvaneWindow::nodesForUpdate()
{
    m_maintenance->nodesForUpdate();
}

// ---- LiveViewCameraList: camera arrival, addition and removal ---------------------------

void OrvaneWindow::getNewNodes(const tq::NodeIDList& nodes)
{
    m_cameraList->getNewNodes(nodes, windowName());
}

void OrvaneWindow::addNewNodes(const tq::NodeIDList& nodes)
{
    m_cameraList->addNewNodes(nodes);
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

void OrvaneWindow::setAlarmBehaviour()
{
    m_alarms->setAlarmBehaviour();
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

void OrvaneWindow::clearOnScreenDisplay(bool clearTexts, bool clearProgress)
{
    m_status->forgetOnScreenControls();
    TqLayoutWindow::clearOnScreenDisplay(clearTexts, clearProgress);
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

void OrvaneWindow::nodeToggled(bool checked)
{
    const bool alt = tq::KeyboardState::instance()->modifiers() & Qt::AltModifier;
    m_central->nodeToggled(checked, alt);
}

void OrvaneWindow::nodeDropped(tq::NodeID id)
{
    const bool alt = tq::KeyboardState::instance()->modifiers() & Qt::AltModifier;
    m_central->nodeDropped(id, sender(), alt);
}

// ---- LiveViewStreams: streams -----------------------------------------------------------

void OrvaneWindow::startViewing(bool extraImages, bool start)
{
    m_streams->startViewing(extraImages, start);
}

void OrvaneWindow::setStreamSettings()
{
    m_streams->setStreamSettings();
}

void OrvaneWindow::setChannelDisplays()
{
    m_streams->setChannelDisplays();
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
