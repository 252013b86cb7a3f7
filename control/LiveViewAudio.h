#pragma once

#include "TqTypes.h"
#include "devicedriverkit/EAlarmType.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <initializer_list>

class LiveViewShared;
class LiveViewShell;
class LiveViewCameraFacts;
class LiveViewSessions;
class LiveViewActions;
class LiveViewOnScreen;
class QAbstractButton;
class QObject;

namespace tq {
class VideoElement;
}

// Audio, microphone, intercom and door of the live-view window: the user
// listens to the main camera, talks through its loudspeaker (push-to-talk
// 105/123 held, or the timed microphone 106), holds a conversation with a
// door station (103/125 pick up, 104/126 hang up), opens its door (110/129)
// and switches its light (111/128). The sound and the microphone themselves
// are the video element's; this family wires the actions to the element of
// the current view, checks and enables them, and runs the three time-outs.
//
// The element worked on ("current element"): the main image in the Default
// View, the Mini Viewer's image there; in the Camera Overview push-to-talk,
// light and door act on the overview's activated elements, and the timed
// microphone does nothing (the overview has no current element).
//
// Timers (single shot, the window as parent, found by object name):
// "microOnTimer" keeps the timed microphone on for kMicroOnTimeOut seconds;
// "intercomTimer" ends a conversation started from a button after
// kIntercomTimeOut seconds by toggling that button (a tool button of the
// tool bars through its action, tq::MenuHandler::pressedButton); "doorOpenTimer"
// unchecks the door action after kDoorOpenTime seconds. The three keys
// (group kGroupOrvane) are read at every use and written with their
// default when missing.
//
// Using audio, microphone, call or door while the main door station rings
// accepts the call (acknowledgement 10); hanging up while it still rings
// declines it (20).
class LiveViewAudio : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMicroOnTimeOutDefault = 60;
    static constexpr int kIntercomTimeOutDefault = 120;
    static constexpr int kDoorOpenTimeDefault = 2;

    LiveViewAudio(LiveViewShared& shared, LiveViewShell& shell, LiveViewCameraFacts& facts, LiveViewSessions& sessions,
                  LiveViewActions& actions, LiveViewOnScreen& onScreen);
    ~LiveViewAudio();

    // connectAudioActions(): the actions to the elements of the current view.
    void connectAudioActions();

    // sender: the button or action that toggled the call.
    void pickupPhone(bool on, QObject* sender);

    // The time-out of a key, read now (the default written when missing).
    static int timeOutSeconds(const char* key);

public slots:
    // Listening (107/124), the push-to-talk buttons pressed and released
    // (105/123), the timed microphone (106), the conversation with a door
    // station (103/125 and 104/126), the door opener (110/129) and its
    // time-out, what the video elements report of light, buzzer and audio,
    // the door-bell recording and the two recording switches.
    void audioOnOff(bool on);
    void microOn();
    void microOff();
    void microOnOff(bool on);
    void pickupPhone(bool on);
    void hangupPhone();
    void openDoor(bool on);
    void closeDoor();
    void lightOn(const tq::NodeID& id, bool on);
    void buzzerReleased(const tq::NodeID& id, bool on);
    // A camera refused the login for its door or light (the light as it
    // stayed): the user is told which camera, and the main camera's
    // action shows what the camera did.
    void doorRefused(const tq::NodeID& id);
    void lightRefused(const tq::NodeID& id, bool on);
    void enableAudio(const tq::NodeID& id, bool enabled);
    void setIntercomMode(bool on);
    void recordedImage(bool on);
    void recordAudio(bool on);

signals:
    // The ring of the main camera was answered: its alarm is acknowledged.
    void nodeAcknowledgeWanted(const tq::NodeID& id, tq::EAlarmType type);

private:
    bool liveView() const;
    tq::VideoElement* mainElement() const;
    tq::VideoElement* miniElement() const;
    // The element the audio actions work on in the current view; null in
    // the Camera Overview.
    tq::VideoElement* currentElement() const;
    // The overview's elements whose activation box is checked.
    QList<tq::VideoElement*> activatedOverviewElements() const;
    bool mainRings() const;
    // Accepts or declines the main camera's ring: the acknowledgement, its
    // alarm hidden, the window told.
    void answerRing(int status);
    void acceptRingingDoorStation();
    void setChecked(std::initializer_list<EApplAction> actions, bool checked);
    void stopClickAnimation();
    void startTimer(QTimer& timer, int seconds);
    // The element's refusals of door and light come to this family.
    void hearRefusals(tq::VideoElement* element);
    // The box naming the camera (%1 of the text).
    void tellRefused(const tq::NodeID& id, const QString& title, const QString& text);
    void makeTimer(QTimer& timer, const char* name);

    LiveViewShared& m_shared;
    LiveViewShell& m_shell;
    LiveViewCameraFacts& m_facts;
    LiveViewSessions& m_sessions;
    LiveViewActions& m_actions;
    LiveViewOnScreen& m_onScreen;
    QTimer m_microTimer;
    QTimer m_intercomTimer;
    QTimer m_doorTimer;
};
