#pragma once

#include "TqTypes.h"
#include "EPropertySet.h"

#include <QObject>
#include <QVector>

class LiveViewShared;
class LiveViewShell;
class LiveViewViews;
class LiveViewSessions;
class LiveViewActions;
class LiveViewWork;

// What the live-view window does when the session window reports on a
// camera: the main camera's actions enabled by the property set just read,
// the sets read at all (only the Default View's cameras), a failed read,
// a camera error, a finished commit; and what follows from the properties:
// the PTZ actions, the recording-resolution action, the door station's bell
// notifications and the look of the privacy button. The camera's open
// information dialogs follow its reads and commits.
//
// Work of camera-control families that are not built yet is reached through
// the window's slots of their names (invokeWhenPresent) and skipped while
// the window lacks them.
class LiveViewSessionActions : public QObject
{
    Q_OBJECT

public:
    LiveViewSessionActions(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views,
                           LiveViewSessions& sessions, LiveViewActions& actions, LiveViewWork& work);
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

private:
    void enableMainActions(const tq::NodeID& id);
    void invoke(const char* signature, const tq::NodeID& id);

    LiveViewShared& m_shared;
    LiveViewShell& m_shell;
    LiveViewViews& m_views;
    LiveViewSessions& m_sessions;
    LiveViewActions& m_actions;
    LiveViewWork& m_work;
};
