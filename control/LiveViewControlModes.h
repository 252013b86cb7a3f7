#pragma once

#include "TqTypes.h"
#include "control/LiveViewPropertyRoad.h"

#include <QList>
#include <QObject>
#include <QVector>

class QObject;
class LiveViewActions;
class LiveViewOnScreen;
class LiveViewCameraFacts;
class LiveViewSessions;
class LiveViewShared;
class LiveViewShell;
class LiveViewViews;

// Control modes and sensor arming of the main camera: one control mode
// (EControlMode) applied to the tool bars only, or to the camera as well;
// the seven sensor switches of the Event bar (recording, video motion,
// passive infrared, noise, signal input, temperature, illumination); the
// camera's other current modes that every change carries along; the Event
// bar's menus and check marks; the recording, audio-recording and
// microphone actions. Changes travel the property road (LiveViewPropertyRoad)
// with the camera semantics of tq::SessionConfigurator.
//
// The check marks follow the camera: a switch checks at once, and the
// refreshes (setupEventMenus after every commit report) show the camera's
// state again, so a mark stays when the camera took the mode.
class LiveViewControlModes : public QObject
{
    Q_OBJECT

public:
    enum ESensor { eRecording, eVideoMotion, ePIR, eNoise, eSignalInput, eTemperature, eIllumination };

    LiveViewControlModes(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views, LiveViewCameraFacts& facts,
                         LiveViewSessions& sessions, LiveViewActions& actions, LiveViewOnScreen& onScreen);

    // The camera's current modes of the other event families; a start event
    // being switched on (selected absent or true) comes first.
    QList<EControlMode> currentControlModes(EControlMode mode, const bool* selected) const;
    // The per-lens mode lists of the illumination (169) and mounting (191)
    // menus: two for a dual-lens main camera, else one.
    QVector<QList<EControlMode>> eyeControlModeMenus(EApplAction action) const;

    // A sensor switch of the Event bar (Default View only): the on-screen
    // text, then the family's mode applied.
    void switchSensor(ESensor sensor, bool on);
    // A control-mode menu entry: the sender's data is the mode.
    void setControlMode(QObject* sender);
    void enableDevice(const tq::NodeID& id);

public slots:
    // Checks the mode in the tool-bar menus; with apply also sets it on the
    // main camera and commits.
    void applyControlMode(int mode, bool apply);
    // The seven sensor switches of the Event bar.
    void setRecordingMode(bool on);
    void setVideoMotionMode(bool on);
    void setPIRMode(bool on);
    void setMicrophoneMode(bool on);
    void setSignalInputMode(bool on);
    void setTemperatureMode(bool on);
    void setIlluminationMode(bool on);
    // A control-mode menu entry (the entry that signalled).
    void setControlMode();
    // Refreshes after the camera's properties were read or committed.
    void setupEventMenus(const tq::NodeID& id);
    void enableRecordingActions(const tq::NodeID& id);
    void enableMicroActions(const tq::NodeID& id);
    void enableMicro(const tq::NodeID& id, bool enable);

signals:
    // A mode of the manual alarm (98) or of the operation mode (97): shown
    // by the operation-mode family.
    void manualAlarmWanted(int mode);
    void operationModeWanted(int mode, bool applyToAll);
    // The entries that choose a call target or an e-mail address switch the
    // notification on; a recording mode asks whether an event triggers it.
    void callActionModeWanted(bool on);
    void emailActionModeWanted(bool on);
    void eventTriggerCheckWanted(int mode);
    // A new video-motion mode shows the lens's windows (mode 0: its current
    // one) without fading.
    void videoMotionWindowsWanted(int mode, bool fade);
    // The recording target shown again with the recording actions.
    void recordingTargetWanted();
    // The quality (50 to 52) and frame-rate (53 to 58) modes applied as
    // chosen, and the mounting of the main image.
    void imageQualityModeWanted(EControlMode mode);
    void frameRateModeWanted(EControlMode mode);
    void mountingModeWanted(EControlMode mode);
    // The status tip of an action for one or two modes (one per lens).
    void controlModesStatusTipWanted(const QVector<EControlMode>& modes);
    // The audio, microphone, intercom, door and light actions follow the
    // camera; the audio actions reach their slots again.
    void audioActionsWanted(const tq::NodeID& id);
    void audioActionsConnectWanted();
    // The alarm sound of the main camera chosen in the menu of its action.
    void alarmSoundWanted(const QString& sound);

private slots:
    // An entry of the alarm-sound menu (the sender, its data the sound).
    void alarmSoundChosen();

private:
    bool isMain(const tq::NodeID& id) const;
    bool dualLens() const;
    bool microUsable(const tq::NodeID& id) const;
    void applySensorMode(EApplAction action, EControlMode mode, EControlMode normal);
    void applyIntercomMode(EControlMode mode, bool apply);
    void setupDoorStationMenus(const tq::NodeID& id);
    void setupNotificationChecks(const tq::NodeID& id);

    LiveViewShared& m_shared;
    LiveViewShell& m_shell;
    LiveViewViews& m_views;
    LiveViewActions& m_actions;
    LiveViewPropertyRoad m_road;
};
