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

// ---- LiveViewLaunchers: the dialogs, web pages and tools the window opens ---------------

// ---- LiveViewWindowStates: window states and bars ---------------------------------------

void OrvaneWindow::fullScreen()
{
    m_windowStates->fullScreen();
}

// ---- LiveViewMenus: menus, tool bars, texts and tool tips -------------------------------

// ---- LiveViewNodes: the views' cameras, the main camera and the sequencer ---------------

void OrvaneWindow::switchNodes()
{
    m_nodes->switchNodes(false);
}

// ---- LiveViewMaintenance: camera maintenance --------------------------------------------

// ---- LiveViewCameraList: camera arrival, addition and removal ---------------------------

// ---- LiveViewAlarms: alarms, rings and alarm sounds -------------------------------------

void OrvaneWindow::acknowledgeNode(const tq::NodeID& id, tq::AlarmEvent::AckStatus status)
{
    TqLayoutWindow::acknowledgeNode(id, status);
    m_alarms->acknowledged(status);
}

// ---- LiveViewStatus: status displays ----------------------------------------------------

void OrvaneWindow::clearOnScreenDisplay(bool clearTexts, bool clearProgress)
{
    m_status->forgetOnScreenControls();
    TqLayoutWindow::clearOnScreenDisplay(clearTexts, clearProgress);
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

// ---- LiveViewStreams: streams -----------------------------------------------------------

// ---- LiveViewSecondView: the Mini Viewer's second view ----------------------------------
