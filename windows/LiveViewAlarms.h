#pragma once

#include "TqTypes.h"
#include "devicedriverkit/EAlarmType.h"

#include <QObject>
#include <QString>

class LiveViewShared;
class LiveViewShell;
class LiveViewViews;
class LiveViewSessions;
class LiveViewActions;
class QObject;

// The alarm road of the live-view window: what happens when a camera in use
// raises an alarm or a door station rings, the "Accept Call" question, and
// what an acknowledgement restores (the looping sound, the look of the
// Camera Overview button, the paused sequencer). The pending alarms
// themselves live in tq::NodeAlarms; the family keeps no table of its own.
//
// Every behaviour preference (TqBehaviourPage) is read afresh at each
// notification, so a change in the preferences applies to the next one.
class LiveViewAlarms : public QObject
{
    Q_OBJECT

public:
    LiveViewAlarms(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views, LiveViewSessions& sessions,
                   LiveViewActions& actions);
    ~LiveViewAlarms();

    // nodeAlarm(id, type, time): the eight steps of the alarm road, only
    // for a camera in use.
    void nodeAlarm(const tq::NodeID& id, tq::EAlarmType type);
    // nodeAckRequest(id, time): a pending camera alarm of the door station
    // gives way to its ring.
    void nodeAckRequest(const tq::NodeID& id);
    // nodeAckRequestCancelled(id, time): the door station withdrew the ring.
    void nodeAckRequestCancelled(const tq::NodeID& id);
    // After the acknowledgement was sent to the camera: an accepted call
    // ends the sequencer.
    void acknowledged(int status);
    // The "Accept Call" question (a nested event loop). The window may be
    // closed or the camera taken out of use meanwhile: the answer is then
    // dropped.
    void askAcceptCall(const tq::NodeID& id, bool switchToMain);

    // The camera's own alarm sound stored and checked in the menu of
    // action 112.
    void setNodeAlarmSound(const QString& sound);
    // The camera's alarm sound (kGroupVideoSources/<camera>/kAlarmSound).
    static QString nodeAlarmSound(const tq::NodeID& id);

public slots:
    // setAlarmBehaviour(): the automatic acknowledgement and the elements'
    // flashes (the preferences' change signal reaches it too).
    void setAlarmBehaviour();
    // Alarms and rings: an acknowledgement (from the alarm list, queued;
    // askAgain asks "Accept Call" once more), new recorded events of a
    // camera (the count is not used), the cameras' own alarm sounds (action
    // 112, and its menu entries: the sender, which must be an action).
    void nodeAcknowledged(const tq::NodeID& id, tq::EAlarmType type, bool askAgain = false);
    void eventCount(const tq::NodeID& id, int count);
    void playAlarmSound();
    void setAlarmSound();

signals:
    // The camera of an alarm or an accepted call is to become the main
    // camera (the list of cameras turns to it).
    void mainNodeSwitchWanted(const tq::NodeID& id, bool rotate);

private:
    bool inUse(const tq::NodeID& id) const;
    bool inMainViews() const;
    bool inPlayerContext() const;
    // Step 4 of the alarm road: a checked sequencer pauses and the camera
    // becomes the main camera.
    void switchTo(const tq::NodeID& id, bool wanted);
    void pauseSequencer();
    void restoreOverviewButton();
    void loopSound(tq::EAlarmType type);

    LiveViewShared& m_shared;
    LiveViewShell& m_shell;
    LiveViewViews& m_views;
    LiveViewSessions& m_sessions;
    LiveViewActions& m_actions;
};
