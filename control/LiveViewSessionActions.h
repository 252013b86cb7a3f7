#pragma once

#include "TqTypes.h"
#include "EPropertySet.h"

#include <QObject>
#include <QVector>

class LiveViewShared;
class LiveViewShell;
class LiveViewViews;
class LiveViewCameraFacts;
class LiveViewSessions;
class LiveViewActions;

// What the live-view window does when the session window reports on a
// camera: the main camera's actions enabled by the property set just read,
// the sets read at all (only the Default View's cameras), a failed read,
// a camera error, a finished commit; and what follows from the properties:
// the PTZ actions, the recording-resolution action, the door station's bell
// notifications and the look of the privacy button. The camera's open
// information dialogs follow its reads and commits.
//
// What the other families set up for the camera (image, exposure, event,
// recording, notification, configuration, microphone and door-station
// actions, the privacy action, the recording target) is asked for through
// the signals below, which the window connects to them.
class LiveViewSessionActions : public QObject
{
    Q_OBJECT

public:
    LiveViewSessionActions(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views,
                           LiveViewCameraFacts& facts, LiveViewSessions& sessions, LiveViewActions& actions);
    ~LiveViewSessionActions();

    // ---- Session-window callbacks
    QVector<tq::EPropertySet> retrieveProperties(const tq::NodeID& id);
    void enableProperties(const tq::NodeID& id, tq::EPropertySet set);
    void retrieveError(const tq::NodeID& id);
    void nodeError(const tq::NodeID& id);
    void nodeCommitted(const tq::NodeID& id);
    // The camera's recording-disk session is ready.
    void enableRecording(const tq::NodeID& id);

    // ---- What follows from the properties
    void updatePTZActions(const tq::NodeID& id);
    void updateRecordingResolutionAction(const tq::NodeID& id);
    void updateBellNotifications(const tq::NodeID& id);
    void showPrivacyState(bool on);

signals:
    // Action 99 is to follow the camera's privacy mode.
    void privacyActionWanted(const tq::NodeID& id);
    // The main camera's image set was read: its image actions follow.
    void imageActionsWanted(const tq::NodeID& id);
    // The main camera's exposure set was read.
    void exposureActionsWanted(const tq::NodeID& id);
    // The main camera's event sets were read (or a commit reported): its
    // event menus, recording and notification actions follow.
    void eventMenusWanted(const tq::NodeID& id);
    void recordingActionsWanted(const tq::NodeID& id);
    void notificationActionsWanted(const tq::NodeID& id);
    // The main camera's configuration sets were read.
    void configActionsWanted(const tq::NodeID& id);
    // The recording-target icon is to show the camera's recording target.
    void recordingTargetWanted();
    // The main camera's VoIP or concierge set was read: the door-station
    // menus follow.
    void conciergeActionsWanted(const tq::NodeID& id);
    // The main camera's audio set was read.
    void microActionsWanted(const tq::NodeID& id);

private:
    void enableMainActions(const tq::NodeID& id);

    LiveViewShared& m_shared;
    LiveViewShell& m_shell;
    LiveViewViews& m_views;
    LiveViewCameraFacts& m_facts;
    LiveViewSessions& m_sessions;
    LiveViewActions& m_actions;
};
