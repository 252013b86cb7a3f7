#include "windows/OrvaneWindow.h"

#include "control/LiveViewAnalytics.h"
#include "control/LiveViewAudio.h"
#include "control/LiveViewControlModes.h"
#include "control/LiveViewCustomSize.h"
#include "control/LiveViewDisplayMode.h"
#include "control/LiveViewDoorStation.h"
#include "control/LiveViewEditContext.h"
#include "control/LiveViewExposureWindows.h"
#include "control/LiveViewGauges.h"
#include "control/LiveViewGeometryCorrections.h"
#include "control/LiveViewImageActions.h"
#include "control/LiveViewNotifications.h"
#include "control/LiveViewObscuredAreas.h"
#include "control/LiveViewOperationMode.h"
#include "control/LiveViewPTZ.h"
#include "control/LiveViewPlayerContext.h"
#include "control/LiveViewPrivacy.h"
#include "control/LiveViewSessionActions.h"
#include "control/LiveViewVideoMotionWindows.h"

#include <QAction>

// What is left of the window handing calls on to the camera-control
// families (control/LiveView*): the role methods and session-window
// callbacks that a family answers, one group per family. The families'
// slots are their own; the window's own families' part is in
// OrvaneWindowSlots.cpp.

// ---- LiveViewAudio: audio, microphone, intercom and door --------------------------------

// ---- LiveViewDoorStation: door station --------------------------------------------------

// ---- LiveViewControlModes: control modes and sensor arming ------------------------------
// ---- LiveViewGauges: image-setting gauges -----------------------------------------------

// ---- LiveViewImageActions: image actions ------------------------------------------------

// ---- LiveViewDisplayMode: display mode, resolution and quality --------------------------

// ---- LiveViewSessionActions: session callbacks ------------------------------------------

QVector<tq::EPropertySet> OrvaneWindow::retrieveProperties(const tq::NodeID& id)
{
    return m_sessionActions->retrieveProperties(id);
}
