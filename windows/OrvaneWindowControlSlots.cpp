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

// The switchboard, second part: the slots of OrvaneWindow that hand their
// call to one of the camera-control families (control/LiveView*). Each group
// holds the forwarders of one family; the groups follow the action table
// (platform/appblocks/ApplActions.cpp) by the first action whose slot they
// hold, then come the families that no action row names. The window's own
// families are in OrvaneWindowSlots.cpp.

// ---- LiveViewPlayerContext: the player context and the main camera's changes ------------

void OrvaneWindow::setPlayerContext(bool on)
{
    m_playerContext->setPlayerContext(on);
}

void OrvaneWindow::cameraEyeChanged(const tq::NodeID& id, int eye)
{
    m_playerContext->cameraEyeChanged(id, eye);
}

void OrvaneWindow::activeWindowChanged(const tq::NodeID& id)
{
    m_playerContext->activeWindowChanged(id);
}

void OrvaneWindow::subViewCropChanged(tq::SubViewFlags flags)
{
    m_playerContext->subViewCropChanged(flags);
}

void OrvaneWindow::recordingErrorChanged(const tq::NodeID& id, int error)
{
    m_playerContext->recordingErrorChanged(id, error);
}

// ---- LiveViewOperationMode: operation mode and manual alarm -----------------------------

int OrvaneWindow::operationMode(const tq::NodeID& id)
{
    return m_operationMode->operationMode(id);
}

void OrvaneWindow::setControlModeButtons(int mode)
{
    m_operationMode->setControlModeButtons(mode);
}

void OrvaneWindow::setOperationMode() { m_operationMode->setOperationMode(); }
void OrvaneWindow::setSuspicionMode() { m_operationMode->setSuspicionMode(); }
void OrvaneWindow::clearOnScreenCounter(tq::OnScreenCounter* counter)
{
    m_operationMode->clearOnScreenCounter(counter);
}
void OrvaneWindow::commitAlarmPlan(tq::NodeIDList nodes) { m_operationMode->commitAlarmPlan(nodes); }
void OrvaneWindow::editTimeTable(bool checked) { m_operationMode->editTimeTable(checked); }
void OrvaneWindow::showOperationMode(int mode, bool applyToAll)
{
    m_operationMode->showOperationMode(mode, applyToAll);
}
void OrvaneWindow::applyOperationMode(const tq::NodeID& id, int mode) { m_operationMode->applyOperationMode(id, mode); }
void OrvaneWindow::showManualAlarm(int mode) { m_operationMode->showManualAlarm(mode); }
void OrvaneWindow::applyManualAlarm(const tq::NodeID& id, int mode) { m_operationMode->applyManualAlarm(id, mode); }
void OrvaneWindow::enableConfigActions(const tq::NodeID& id) { m_operationMode->enableConfigActions(id); }
int OrvaneWindow::suspicionMode(const tq::NodeID& id, int* remaining)
{
    return m_operationMode->suspicionMode(id, remaining);
}

// ---- LiveViewAudio: audio, microphone, intercom and door --------------------------------

void OrvaneWindow::connectAudioActions()
{
    m_audio->connectAudioActions();
}

void OrvaneWindow::audioOnOff(bool on)
{
    m_audio->audioOnOff(on);
}

void OrvaneWindow::microOn()
{
    m_audio->microOn();
}

void OrvaneWindow::microOff()
{
    m_audio->microOff();
}

void OrvaneWindow::microOnOff(bool on)
{
    m_audio->microOnOff(on);
}

void OrvaneWindow::pickupPhone(bool on)
{
    m_audio->pickupPhone(on, sender());
}

void OrvaneWindow::hangupPhone()
{
    m_audio->hangupPhone();
}

void OrvaneWindow::openDoor(bool on)
{
    m_audio->openDoor(on);
}

void OrvaneWindow::closeDoor()
{
    m_audio->closeDoor();
}

void OrvaneWindow::lightOn(tq::NodeID id, bool on)
{
    m_audio->lightOn(id, on);
}

void OrvaneWindow::buzzerReleased(tq::NodeID id, bool on)
{
    m_audio->buzzerReleased(id, on);
}

void OrvaneWindow::enableAudio(tq::NodeID id, bool enabled)
{
    m_audio->enableAudio(id, enabled);
}

void OrvaneWindow::setIntercomMode(bool on)
{
    m_audio->setIntercomMode(on);
}

void OrvaneWindow::recordedImage(bool on)
{
    m_audio->recordedImage(on);
}

void OrvaneWindow::recordAudio(bool on)
{
    m_audio->recordAudio(on);
}

// ---- LiveViewExposureWindows: the exposure windows of the Image context -----------------

void OrvaneWindow::setImageContext(bool on) { m_exposureWindows->setImageContext(on); }
void OrvaneWindow::leaveImageContext() { m_exposureWindows->leave(); }
void OrvaneWindow::exposureWindow(bool fade) { m_exposureWindows->show(fade); }
void OrvaneWindow::exposureWindow() { m_exposureWindows->show(false); }
void OrvaneWindow::newExposureWindow(QMouseEvent* event) { m_exposureWindows->newWindow(event); }
void OrvaneWindow::customExposureWindow() { m_exposureWindows->commit(); }
void OrvaneWindow::setupExposureActions(const tq::NodeID& id) { m_exposureWindows->setupActions(id); }
void OrvaneWindow::setExposureMode(bool on) { m_exposureWindows->setExposureMode(on); }

void OrvaneWindow::setExposureWindow() { m_exposureWindows->setExposureWindow(qobject_cast<QAction*>(sender())); }

// ---- LiveViewPTZ: PTZ -------------------------------------------------------------------

void OrvaneWindow::setPTZMode() { m_ptz->setPTZMode(qobject_cast<QAction*>(sender()), true); }
void OrvaneWindow::setPTZMode(bool on) { m_ptz->setPTZMode(qobject_cast<QAction*>(sender()), on); }

void OrvaneWindow::applyPTZMode(EControlMode mode, bool on)
{
    m_ptz->applyPTZMode(mode, on);
}

void OrvaneWindow::setPTZActive(bool on)
{
    m_ptz->setPTZActive(on);
}

void OrvaneWindow::setPTZContext(bool on)
{
    m_ptz->setPTZContext(on);
}

void OrvaneWindow::autoMoveChanged(const tq::NodeID& id, uint state)
{
    m_ptz->autoMoveChanged(id, state);
}

void OrvaneWindow::enablePTZActions(const tq::NodeID& id, bool active)
{
    m_ptz->enablePTZActions(id, active);
}

void OrvaneWindow::enableIOActions(const tq::NodeID& id, bool enabled)
{
    m_ptz->enableIOActions(id, enabled);
}

void OrvaneWindow::propertyChanged(const tq::NodeID&, tq::Property*)
{
    // The live view shows nothing of a property reported this way; the
    // display mode arrives by its id (propertyChanged(tq::NodeID, tq::PropertyID)).
}

// A property of the main camera changed. After a new display mode the PTZ
// mode or memory view that waited for it runs, then the layout question.
void OrvaneWindow::propertyChanged(const tq::NodeID& id, tq::PropertyID property)
{
    const QString displayMode = m_playerContext->propertyChanged(id, property);
    if (displayMode.isEmpty())
        return;
    m_ptz->runPendingAction();
    m_playerContext->askLayoutSwitch(displayMode);
}

// ---- LiveViewDoorStation: door station --------------------------------------------------

void OrvaneWindow::updateAudioActions(const tq::NodeID& id)
{
    m_doorStation->updateAudioActions(id);
}

void OrvaneWindow::setIntercomMode() { m_doorStation->setIntercomMode(); }
void OrvaneWindow::audioMuted(tq::NodeID id, bool muted) { m_doorStation->audioMuted(id, muted); }
void OrvaneWindow::enableConcierge(const tq::NodeID& id) { m_doorStation->enableConcierge(id); }
void OrvaneWindow::setActiveProfile() { m_doorStation->setActiveProfile(sender()); }
void OrvaneWindow::openAccessControl() { m_doorStation->openAccessControl(); }

void OrvaneWindow::enableConciergeActions(const tq::NodeID& id)
{
    enableConcierge(id);
}

// ---- LiveViewControlModes: control modes and sensor arming ------------------------------

void OrvaneWindow::enableDevice(const tq::NodeID& id)
{
    TqLayoutWindow::enableDevice(id);
    m_controlModes->enableDevice(id);
}
QList<EControlMode> OrvaneWindow::currentControlModes(EControlMode mode, const bool* selected) const
{
    return m_controlModes->currentControlModes(mode, selected);
}
QVector<QList<EControlMode>> OrvaneWindow::eyeControlModeMenus(EApplAction action) const
{
    return m_controlModes->eyeControlModeMenus(action);
}

// ---- LiveViewGauges: image-setting gauges -----------------------------------------------

void OrvaneWindow::showPropertyValue(const tq::NodeID& id, tq::EPropertySet set, int property, int, int value,
                                     int lens)
{
    m_gauges->showPropertyValue(id, set, property, value, lens);
}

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

// ---- LiveViewObscuredAreas: obscured image areas ----------------------------------------

void OrvaneWindow::obscureArea(bool on) { m_obscuredAreas->toggle(on); }
void OrvaneWindow::showObscureAreaControls() { m_obscuredAreas->show(); }
void OrvaneWindow::newObscureArea(QMouseEvent* event) { m_obscuredAreas->newArea(event); }
void OrvaneWindow::customObscureArea() { m_obscuredAreas->commit(); }

// ---- LiveViewGeometryCorrections: the Format context's geometry corrections -------------

void OrvaneWindow::northInstallation(bool start, bool loadPreset) { m_corrections->northInstallation(start, loadPreset); }
void OrvaneWindow::northInstallation(bool start) { m_corrections->northInstallation(start, true); }
void OrvaneWindow::horizontAdjustment(bool start) { m_corrections->horizontAdjustment(start); }
void OrvaneWindow::trapezoidAdjustment(bool start) { m_corrections->trapezoidAdjustment(start); }
void OrvaneWindow::cameraOscActiveChanged(const tq::NodeID& id, bool active)
{
    m_corrections->cameraOscActiveChanged(id, active);
}
bool OrvaneWindow::checkCameraOscActive() const { return m_corrections->checkCameraOscActive(); }

// ---- LiveViewSessionActions: session callbacks ------------------------------------------

void OrvaneWindow::updatePTZActions()
{
    m_sessionActions->updatePTZActions(m_state.mainNode);
}

QVector<tq::EPropertySet> OrvaneWindow::retrieveProperties(const tq::NodeID& id)
{
    return m_sessionActions->retrieveProperties(id);
}

void OrvaneWindow::enableProperties(const tq::NodeID& id, tq::EPropertySet set)
{
    m_sessionActions->enableProperties(id, set);
}

void OrvaneWindow::retrieveError(const tq::NodeID& id)
{
    m_sessionActions->retrieveError(id);
}

void OrvaneWindow::nodeError(const tq::NodeID& id)
{
    m_sessionActions->nodeError(id);
}

void OrvaneWindow::nodeCommitted(const tq::NodeID& id)
{
    m_sessionActions->nodeCommitted(id);
}

void OrvaneWindow::enableRecording(const tq::NodeID& id)
{
    m_sessionActions->enableRecording(id);
}

void OrvaneWindow::showPrivacyState(bool on)
{
    m_sessionActions->showPrivacyState(on);
}

void OrvaneWindow::updateRecordingResolutionAction(const tq::NodeID& id)
{
    m_sessionActions->updateRecordingResolutionAction(id);
}

void OrvaneWindow::updateBellNotifications(const tq::NodeID& id)
{
    m_sessionActions->updateBellNotifications(id);
}

// ---- LiveViewEditContext: the on-screen area editors drawn again ------------------------

void OrvaneWindow::setEditContext(const TApplActions& actions) { m_editContext->refresh(actions); }
void OrvaneWindow::setEditContext() { m_editContext->refresh(TApplActions()); }
void OrvaneWindow::zoomChanged(const tq::NodeID& id, int zoom, int x, int y)
{
    m_editContext->zoomChanged(id, zoom, x, y);
}
void OrvaneWindow::frameRectChanged(const tq::NodeID& id, const QRect& rect)
{
    m_editContext->frameRectChanged(id, rect);
}
void OrvaneWindow::numberOfSubWindowsTarnPanoChanged(int count) { m_editContext->subWindowsChanged(count); }

// ---- LiveViewVideoMotionWindows: the Event context's video-motion windows ---------------

void OrvaneWindow::setEventContext(bool on) { m_videoMotionWindows->setEventContext(on); }
void OrvaneWindow::leaveEventContext() { m_videoMotionWindows->leave(); }
void OrvaneWindow::showVideoMotionWindows(int mode, bool fade) { m_videoMotionWindows->show(mode, fade); }

void OrvaneWindow::newVideoMotionWindow(QMouseEvent* event) { m_videoMotionWindows->newWindow(event); }
void OrvaneWindow::customVideoMotionWindow() { m_videoMotionWindows->commit(); }
