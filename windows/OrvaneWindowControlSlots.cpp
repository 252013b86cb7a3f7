#include "windows/OrvaneWindow.h"

#include "CameraPropertyIds.h"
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

// ---- LiveViewPrivacy: privacy mode ------------------------------------------------------

void OrvaneWindow::setPrivacyMode(bool on) { m_privacy->setPrivacyMode(on); }

// ---- LiveViewAnalytics: the analytics context and its editors ---------------------------

void OrvaneWindow::setTqAnalyticsContext(bool analytics) { m_analytics->setContext(analytics); }
void OrvaneWindow::leaveTqAnalyticsContext() { m_analytics->leave(); }
void OrvaneWindow::setVmaAreaMode(bool on) { m_analytics->setMode(LiveViewAnalytics::eAreas, on); }
void OrvaneWindow::setVmaLineMode(bool on) { m_analytics->setMode(LiveViewAnalytics::eLines, on); }
void OrvaneWindow::setVmaSizeMode(bool on) { m_analytics->setMode(LiveViewAnalytics::eSize, on); }
void OrvaneWindow::vmaWindow() { m_analytics->redraw(LiveViewAnalytics::eAreas); }
void OrvaneWindow::vmaSize() { m_analytics->redraw(LiveViewAnalytics::eSize); }
void OrvaneWindow::showVmaWindows(bool) { m_analytics->show(LiveViewAnalytics::eAreas); }
void OrvaneWindow::showVmaLines(bool) { m_analytics->show(LiveViewAnalytics::eLines); }
void OrvaneWindow::showVmaSize(bool) { m_analytics->show(LiveViewAnalytics::eSize); }
void OrvaneWindow::newVmaWindow(QMouseEvent* event) { m_analytics->newObject(LiveViewAnalytics::eAreas, event); }
void OrvaneWindow::customVmaWindow() { m_analytics->commitAreas(); }
void OrvaneWindow::newVmaLine(QMouseEvent* event) { m_analytics->newObject(LiveViewAnalytics::eLines, event); }
void OrvaneWindow::customVmaLine(bool geometryChanged) { m_analytics->commitLine(geometryChanged, sender()); }
void OrvaneWindow::customVmaLine() { m_analytics->commitLine(true, sender()); }
void OrvaneWindow::newVmaSize(QMouseEvent* event) { m_analytics->newObject(LiveViewAnalytics::eSize, event); }
void OrvaneWindow::customVmaSize() { m_analytics->commitSize(sender()); }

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

void OrvaneWindow::enableConcierge(const tq::NodeID& id) { m_doorStation->enableConcierge(id); }

void OrvaneWindow::enableConciergeActions(const tq::NodeID& id)
{
    enableConcierge(id);
}

// ---- LiveViewControlModes: control modes and sensor arming ------------------------------

void OrvaneWindow::applyControlMode(int mode, bool apply) { m_controlModes->applyControlMode(mode, apply); }
void OrvaneWindow::setRecordingMode(bool on) { m_controlModes->switchSensor(LiveViewControlModes::eRecording, on); }
void OrvaneWindow::setVideoMotionMode(bool on)
{
    m_controlModes->switchSensor(LiveViewControlModes::eVideoMotion, on);
}
void OrvaneWindow::setPIRMode(bool on) { m_controlModes->switchSensor(LiveViewControlModes::ePIR, on); }
void OrvaneWindow::setMicrophoneMode(bool on) { m_controlModes->switchSensor(LiveViewControlModes::eNoise, on); }
void OrvaneWindow::setSignalInputMode(bool on)
{
    m_controlModes->switchSensor(LiveViewControlModes::eSignalInput, on);
}
void OrvaneWindow::setTemperatureMode(bool on)
{
    m_controlModes->switchSensor(LiveViewControlModes::eTemperature, on);
}
void OrvaneWindow::setIlluminationMode(bool on)
{
    m_controlModes->switchSensor(LiveViewControlModes::eIllumination, on);
}
void OrvaneWindow::setControlMode() { m_controlModes->setControlMode(sender()); }
void OrvaneWindow::setupEventMenus(const tq::NodeID& id) { m_controlModes->setupEventMenus(id); }
void OrvaneWindow::enableRecordingActions(const tq::NodeID& id) { m_controlModes->enableRecordingActions(id); }
void OrvaneWindow::enableMicroActions(const tq::NodeID& id) { m_controlModes->enableMicroActions(id); }
void OrvaneWindow::enableMicro(const tq::NodeID& id, bool enable) { m_controlModes->enableMicro(id, enable); }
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

// ---- LiveViewNotifications: notification actions ----------------------------------------

void OrvaneWindow::applyActionMode(EControlMode mode, const QString& target, bool apply)
{
    m_notifications->applyActionMode(mode, target, apply);
}
void OrvaneWindow::setPlaySoundMode(bool on) { m_notifications->setPlaySoundMode(on); }
void OrvaneWindow::setPlaySoundMode() { m_notifications->setPlaySoundMode(sender()); }
void OrvaneWindow::setCallActionMode(bool on) { m_notifications->setCallActionMode(on); }
void OrvaneWindow::setCallActionMode() { m_notifications->setCallActionMode(sender()); }
void OrvaneWindow::setEmailActionMode(bool on) { m_notifications->setEmailActionMode(on); }
void OrvaneWindow::setEmailActionMode() { m_notifications->setEmailActionMode(sender()); }
void OrvaneWindow::checkMailServer() { m_notifications->checkMailServer(); }
void OrvaneWindow::checkVoipSettings() { m_notifications->checkVoipSettings(); }
void OrvaneWindow::checkEventTrigger(int mode) { m_notifications->checkEventTrigger(mode); }
void OrvaneWindow::updateCallActionMenu() { m_notifications->updateCallActionMenu(); }
void OrvaneWindow::updateEmailActionMenu() { m_notifications->updateEmailActionMenu(); }
void OrvaneWindow::enableNotificationActions(const tq::NodeID& id) { m_notifications->enableNotificationActions(id); }

// ---- LiveViewGauges: image-setting gauges -----------------------------------------------

void OrvaneWindow::showPropertyValue(const tq::NodeID& id, tq::EPropertySet set, int property, int, int value,
                                     int lens)
{
    m_gauges->showPropertyValue(id, set, property, value, lens);
}

void OrvaneWindow::coverInactiveEye()
{
    m_gauges->coverInactiveEye();
}

void OrvaneWindow::showSaturation()
{
    m_gauges->showSetting(tq::ELongProperty(CameraPropertyIds::kSaturation));
}

void OrvaneWindow::showBrightness()
{
    m_gauges->showSetting(tq::ELongProperty(CameraPropertyIds::kBrightness));
}

void OrvaneWindow::showContrast()
{
    m_gauges->showSetting(tq::ELongProperty(CameraPropertyIds::kContrast));
}

void OrvaneWindow::showSharpness()
{
    m_gauges->showSetting(tq::ELongProperty(CameraPropertyIds::kSharpness));
}

void OrvaneWindow::saturationPlus()
{
    m_gauges->stepSetting(tq::ELongProperty(CameraPropertyIds::kSaturation), true);
}

void OrvaneWindow::saturationMinus()
{
    m_gauges->stepSetting(tq::ELongProperty(CameraPropertyIds::kSaturation), false);
}

void OrvaneWindow::brightnessPlus()
{
    m_gauges->stepSetting(tq::ELongProperty(CameraPropertyIds::kBrightness), true);
}

void OrvaneWindow::brightnessMinus()
{
    m_gauges->stepSetting(tq::ELongProperty(CameraPropertyIds::kBrightness), false);
}

void OrvaneWindow::contrastPlus()
{
    m_gauges->stepSetting(tq::ELongProperty(CameraPropertyIds::kBacklight), true);
}

void OrvaneWindow::contrastMinus()
{
    m_gauges->stepSetting(tq::ELongProperty(CameraPropertyIds::kBacklight), false);
}

void OrvaneWindow::sharpnessPlus()
{
    m_gauges->stepSetting(tq::ELongProperty(CameraPropertyIds::kSharpness), true);
}

void OrvaneWindow::sharpnessMinus()
{
    m_gauges->stepSetting(tq::ELongProperty(CameraPropertyIds::kSharpness), false);
}

void OrvaneWindow::editImageSettings(tq::ELongProperty property, bool up)
{
    m_gauges->stepSetting(property, up);
}

// ---- LiveViewImageActions: image actions ------------------------------------------------

void OrvaneWindow::enableImageActions(const tq::NodeID& id)
{
    // The obscured-area action follows its properties first; the image
    // actions may then disable it for a lens-corrected picture.
    m_obscuredAreas->enableAction(id);
    m_imageActions->enable(id);
}

void OrvaneWindow::resetImage() { m_imageActions->resetImage(); }
void OrvaneWindow::frameSizeChanged(const tq::NodeID& id, const QSize& size)
{
    m_imageActions->frameSizeChanged(id, size);
}
void OrvaneWindow::activeWinIdIsPanoChanged(const tq::NodeID& id, bool pano)
{
    m_imageActions->activeWindowIsPanoChanged(id, pano);
}

// ---- LiveViewDisplayMode: display mode, resolution and quality --------------------------

void OrvaneWindow::setImageResolution() { m_displayMode->setImageResolution(qobject_cast<QAction*>(sender())); }
void OrvaneWindow::setFullRecResolution() { m_displayMode->setFullRecResolution(qobject_cast<QAction*>(sender())); }

void OrvaneWindow::cropSubviews() { m_displayMode->cropSubviews(qobject_cast<QAction*>(sender())); }

void OrvaneWindow::followCameraImageModes(const tq::NodeID& id) { m_displayMode->followCameraImageModes(id); }

void OrvaneWindow::setDisplayMode()
{
    m_displayMode->setDisplayMode(qobject_cast<QAction*>(sender()));
}

void OrvaneWindow::changeDisplayMode(const QString& mode, bool commit)
{
    m_displayMode->changeDisplayMode(mode, commit);
}

void OrvaneWindow::setImageMode()
{
    m_displayMode->setImageMode(qobject_cast<QAction*>(sender()));
}

void OrvaneWindow::setCameraEye()
{
    m_displayMode->setCameraEye(qobject_cast<QAction*>(sender()));
}

void OrvaneWindow::showActiveEyeFrame()
{
    m_displayMode->showActiveEyeFrame();
}

void OrvaneWindow::setSubViewFromSettings()
{
    m_displayMode->setSubViewFromSettings();
}

void OrvaneWindow::imageResolution(bool on)
{
    m_displayMode->imageResolution(on);
}

void OrvaneWindow::incrImageResolution()
{
    m_displayMode->stepImageResolution(true);
}

void OrvaneWindow::decrImageResolution()
{
    m_displayMode->stepImageResolution(false);
}

void OrvaneWindow::stepImageResolution(bool up)
{
    m_displayMode->stepImageResolution(up);
}

void OrvaneWindow::commitImageResolution(const QString& resolution)
{
    m_displayMode->commitImageResolution(resolution);
}

void OrvaneWindow::commitRecordingResolution(const QString& resolution)
{
    m_displayMode->commitRecordingResolution(resolution);
}

QSize OrvaneWindow::expectedFrameSize() const
{
    return m_displayMode->expectedFrameSize();
}

void OrvaneWindow::imageQuality()
{
    m_displayMode->imageQuality();
}

void OrvaneWindow::frameRateLimit()
{
    m_displayMode->frameRateLimit();
}

void OrvaneWindow::applyImageQuality()
{
    m_displayMode->applyImageQuality();
}

void OrvaneWindow::applyFrameRateLimit()
{
    m_displayMode->applyFrameRateLimit();
}

EControlMode OrvaneWindow::imageQualityMode() const
{
    return m_displayMode->imageQualityMode();
}

EControlMode OrvaneWindow::frameRateMode() const
{
    return m_displayMode->frameRateMode();
}

void OrvaneWindow::setControlModeStatusTip(EControlMode mode)
{
    m_displayMode->setControlModeStatusTip(mode);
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

int OrvaneWindow::imageMirroring()
{
    return m_displayMode->imageMirroring();
}

// ---- LiveViewCustomSize: the custom image size ------------------------------------------

void OrvaneWindow::customSize(bool on) { m_customSize->toggle(on); }
void OrvaneWindow::customCustomSizeWindow() { m_customSize->mirror(sender()); }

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
