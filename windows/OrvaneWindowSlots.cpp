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

// What is left of the window handing calls on to its own families
// (windows/LiveView*): the role methods and session-window callbacks that a
// family answers, one group per family. The families' slots are their own;
// the camera-control families' part is in OrvaneWindowControlSlots.cpp.

// ---- LiveViewEvents: the listener, event store, explorer and alarm planner --------------

void OrvaneWindow::observeNodes(const QStringList& nodes, bool observe)
{
    TqLayoutWindow::observeNodes(nodes, observe);
    if (observe)
        m_events->openListener();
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
    m_nodes->switchNodes(false);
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
