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
class LiveViewWork;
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
                   LiveViewActions& actions, LiveViewWork& work);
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
    // nodeAcknowledged(id, type, askAgain)
    void nodeAcknowledged(const tq::NodeID& id, tq::EAlarmType type, bool askAgain);
    // The "Accept Call" question (a nested event loop). The window may be
    // closed or the camera taken out of use meanwhile: the answer is then
    // dropped.
    void askAcceptCall(const tq::NodeID& id, bool switchToMain);

    // setAlarmBehaviour(): the automatic acknowledgement and the elements'
    // flashes.
    void setAlarmBehaviour();
    // eventCount(id, count)
    void eventCount(const tq::NodeID& id);

    // playAlarmSound(), setAlarmSound() (the sender, which must be an
    // action), setNodeAlarmSound(sound).
    void playAlarmSound();
    void setAlarmSound(QObject* sender);
    void setNodeAlarmSound(const QString& sound);
    // The camera's alarm sound (kGroupVideoSources/<camera>/kAlarmSound).
    static QString nodeAlarmSound(const tq::NodeID& id);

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
    LiveViewWork& m_work;
};
