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

void OrvaneWindow::connectAudioActions()
{
    m_audio->connectAudioActions();
}

// ---- LiveViewDoorStation: door station --------------------------------------------------

void OrvaneWindow::updateAudioActions(const tq::NodeID& id)
{
    m_doorStation->updateAudioActions(id);
}

void OrvaneWindow::enableConciergeActions(const tq::NodeID& id)
{
    m_doorStation->enableConcierge(id);
}

// ---- LiveViewControlModes: control modes and sensor arming ------------------------------

QList<EControlMode> OrvaneWindow::currentControlModes(EControlMode mode, const bool* selected) const
{
    return m_controlModes->currentControlModes(mode, selected);
}
QVector<QList<EControlMode>> OrvaneWindow::eyeControlModeMenus(EApplAction action) const
{
    return m_controlModes->eyeControlModeMenus(action);
}

// ---- LiveViewGauges: image-setting gauges -----------------------------------------------

// ---- LiveViewImageActions: image actions ------------------------------------------------

void OrvaneWindow::enableImageActions(const tq::NodeID& id)
{
    // The obscured-area action follows its properties first; the image
    // actions may then disable it for a lens-corrected picture.
    m_obscuredAreas->enableAction(id);
    m_imageActions->enable(id);
}

// ---- LiveViewDisplayMode: display mode, resolution and quality --------------------------

void OrvaneWindow::followCameraImageModes(const tq::NodeID& id) { m_displayMode->followCameraImageModes(id); }

void OrvaneWindow::setDisplayMode()
{
    m_displayMode->setDisplayMode(qobject_cast<QAction*>(sender()));
}

void OrvaneWindow::changeDisplayMode(const QString& mode, bool commit)
{
    m_displayMode->changeDisplayMode(mode, commit);
}

void OrvaneWindow::showActiveEyeFrame()
{
    m_displayMode->showActiveEyeFrame();
}

void OrvaneWindow::setControlModesStatusTip(const QVector<EControlMode>& modes)
{
    m_displayMode->setControlModesStatusTip(modes);
}

void OrvaneWindow::setImageQualityMode(EControlMode mode) { m_displayMode->setImageQualityMode(mode); }
void OrvaneWindow::setFrameRateMode(EControlMode mode) { m_displayMode->setFrameRateMode(mode); }

void OrvaneWindow::checkMountingActions(const tq::NodeID& id)
{
    m_displayMode->checkMountingActions(id);
}


// ---- LiveViewSessionActions: session callbacks ------------------------------------------

void OrvaneWindow::updatePTZActions()
{
    m_sessionActions->updatePTZActions(m_state.mainNode);
}

QVector<tq::EPropertySet> OrvaneWindow::retrieveProperties(const tq::NodeID& id)
{
    return m_sessionActions->retrieveProperties(id);
}

void OrvaneWindow::showPrivacyState(bool on)
{
    m_sessionActions->showPrivacyState(on);
}
