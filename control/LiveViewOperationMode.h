#pragma once

#include "TqTypes.h"

#include <QObject>
#include <QPointer>

class LiveViewShared;
class LiveViewShell;
class LiveViewViews;
class LiveViewCameraFacts;
class LiveViewSessions;
class LiveViewActions;
class LiveViewOnScreen;

namespace tq {
class INodeConfigSession;
class OnScreenCounter;
} // namespace tq

// The operation mode of the cameras (switched off, normal, alarm planner)
// and the manual alarm (continuous recording for 60 s, 300 s or without
// end), both held on the cameras themselves: the arming and
// configuration-service switches, the activation of the planner's time
// tables, and the alarm and fallback configuration sets, so that a camera
// leaves a manual alarm at its expiry by itself. The window mirrors them in
// its buttons, menu checks, on-screen texts and the countdown.
class LiveViewOperationMode : public QObject
{
    Q_OBJECT

public:
    enum EOperationMode { eModeOff = 2, eModeNormal = 3, eModeTimeTable = 4 };
    enum EManualAlarm { eAlarmOff = 5, eAlarm60 = 6, eAlarm300 = 7, eAlarmContinuous = 8 };

    LiveViewOperationMode(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views,
                          LiveViewCameraFacts& facts, LiveViewSessions& sessions, LiveViewActions& actions,
                          LiveViewOnScreen& onScreen);
    ~LiveViewOperationMode();

    // eModeOff when the camera is not armed or lacks one of the properties;
    // eModeNormal when its configuration-set service is disabled or no
    // planner set applies; eModeTimeTable when a configuration set of the
    // alarm planner is bound to an active time table of its name.
    int operationMode(const tq::NodeID& id);
    // The operation-mode tool buttons (actions 97 and 92) for a mode.
    void setControlModeButtons(int mode);

    // The manual alarm running on the camera and its seconds left.
    int suspicionMode(const tq::NodeID& id, int* remaining);

    int currentOperationMode() const;
    int currentManualAlarm() const;

public slots:
    // Action 97: the operation-mode dialog, applied when accepted.
    void setOperationMode();
    // Applies the mode to the main camera (or every camera of the list),
    // shows it and keeps it as the window's mode.
    void showOperationMode(int mode, bool applyToAll);
    void applyOperationMode(const tq::NodeID& id, int mode);

    // Action 98: the next manual-alarm step (60 s, 300 s, continuous, off).
    void setSuspicionMode();
    void showManualAlarm(int mode);
    void applyManualAlarm(const tq::NodeID& id, int mode);
    // The countdown ran out (or is to go): the alarm ends on every camera.
    void clearOnScreenCounter(tq::OnScreenCounter* counter);

    // Actions 92, 97 and 98 and the countdown after the camera's sets were
    // read.
    void enableConfigActions(const tq::NodeID& id);
    // The alarm planner changed these cameras' sessions: commit them.
    void commitAlarmPlan(const tq::NodeIDList& nodes);
    // Action 92 in the alarm-planner mode opens the planner.
    void editTimeTable(bool checked);

signals:
    // The call and e-mail menus rebuilt as the camera has them.
    void notificationMenusWanted();
    // Every video element of the current view told that the user acted.
    void allWidgetsClickWanted();
    // The alarm planner opened, or the Event context switched instead.
    void alarmPlannerWanted();
    void eventContextWanted(bool on);

private:
    // Modes 6 and 7 show the countdown from `seconds`; 8 takes it away.
    void showCounter(int mode, int seconds);
    void eraseCounter();
    bool supportsSets(const tq::NodeID& id, bool withTimeTables);
    void rebuildNotificationMenus();

    LiveViewShared& m_shared;
    LiveViewShell& m_shell;
    LiveViewViews& m_views;
    LiveViewCameraFacts& m_facts;
    LiveViewSessions& m_sessions;
    LiveViewActions& m_actions;
    LiveViewOnScreen& m_onScreen;
    int m_operationMode;
    int m_manualAlarm;
    QPointer<tq::OnScreenCounter> m_counter;
};
