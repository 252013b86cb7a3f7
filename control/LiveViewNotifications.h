#pragma once

#include "TqTypes.h"
#include "control/LiveViewPropertyRoad.h"

#include <QList>
#include <QObject>
#include <QString>

class QObject;
class LiveViewActions;
class LiveViewOnScreen;
class LiveViewCameraFacts;
class LiveViewSessions;
class LiveViewShared;
class LiveViewShell;
class LiveViewViews;
class LiveViewControlModes;

// The notification actions of the main camera: when an event fires, the
// camera plays one of its sounds, calls a target or sends an e-mail. Each
// is a family of control modes with a target text (the sound, the call
// address, the e-mail address), switched from the Event bar (173 to 175)
// and its menus, and committed with the sets that hold the targets (13,
// 10, 9) before the event sets. The checks offer the camera options when
// the camera lacks what an action needs: a mail server, VoIP settings, an
// event that triggers event recording.
class LiveViewNotifications : public QObject
{
    Q_OBJECT

public:
    LiveViewNotifications(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views,
                          LiveViewCameraFacts& facts, LiveViewSessions& sessions, LiveViewActions& actions,
                          LiveViewOnScreen& onScreen);

    // The control-mode family whose current modes every notification mode
    // carries (none: no other modes).
    void setControlModes(const LiveViewControlModes* modes);

    // Checks the mode and its target in the menus; with apply sets them on
    // the main camera and commits.
    void applyActionMode(EControlMode mode, const QString& target, bool apply);

    // An entry of the play-sound (data: the sound), call and e-mail menus.
    void setPlaySoundMode(QObject* sender);
    void setCallActionMode(QObject* sender);
    void setEmailActionMode(QObject* sender);

    // Questions after a target was chosen.
    void checkMailServer();
    void checkVoipSettings();

public slots:
    // The play-sound switch, and an entry of its menu (the entry that
    // signalled).
    void setPlaySoundMode(bool on);
    void setPlaySoundMode();
    // The call switch (choosing the target: the camera's VoIP profiles, or
    // the stored call addresses) and an entry of its menu.
    void setCallActionMode(bool on);
    void setCallActionMode();
    // The e-mail switch (choosing the address, which every camera of the
    // list is given) and an entry of its menu.
    void setEmailActionMode(bool on);
    void setEmailActionMode();
    // The hint after a recording mode was applied.
    void checkEventTrigger(int mode);
    // The call and e-mail menus as the camera has them.
    void updateCallActionMenu();
    void updateEmailActionMenu();
    // The notification (173 to 175) and analytics-editing actions (210 to
    // 212) of the main camera.
    void enableNotificationActions(const tq::NodeID& id);

signals:
    // The VoIP profiles of the main camera are to be edited: a camera
    // without SIP accounts of its own before one is chosen, and whenever
    // the profile dialog asks for its accounts.
    void voipProfilesWanted();

private:
    // The camera's current modes of the other event families.
    QList<EControlMode> currentControlModes(EControlMode mode) const;
    void chooseCallProfile(const LiveViewPropertyRoad::Session& session);
    bool mailServerMissing() const;
    void keepEmailOnlyWithServer();
    bool voipConfigured() const;

    LiveViewShared& m_shared;
    LiveViewShell& m_shell;
    LiveViewViews& m_views;
    LiveViewActions& m_actions;
    const LiveViewControlModes* m_controlModes = nullptr;
    LiveViewPropertyRoad m_road;
};
