#pragma once

#include "TqTypes.h"
#include "control/LiveViewPropertyRoad.h"
#include "deviceproperties/SBellAddressee.h"
#include "deviceproperties/SBellProfiles.h"
#include "vocabulary/TStatusInfo.h"

#include <QMap>
#include <QObject>

class LiveViewActions;
class LiveViewCameraFacts;
class LiveViewOnScreen;
class LiveViewSessions;
class LiveViewShared;
class LiveViewShell;
class LiveViewViews;
class QObject;

namespace tq {
class VideoElement;
}

// The door-station side of the main camera's audio: which listen, talk and
// intercom buttons the tool bars carry for it (the intercom pair where the
// intercom is usable, listen and talk elsewhere), the player or the mailbox
// and bell profiles on the north bar, the alarm list or the bell profiles on
// the west bar, the door-station actions 95 and 96; the intercom mode of
// the preferences, muted audio, the concierge's menus, the choice of the
// active bell profile and the dialog that assigns users to contact numbers.
//
// Nothing is kept: every refresh recomputes the bars from the camera and
// the preferences. A camera locked in privacy mode (node state 7) keeps
// listen, talk, intercom and mailbox disabled.
class LiveViewDoorStation : public QObject
{
    Q_OBJECT

public:
    LiveViewDoorStation(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views, LiveViewCameraFacts& facts,
                        LiveViewSessions& sessions, LiveViewActions& actions, LiveViewOnScreen& onScreen);

    // The tool bars and enabled states for the camera in the Default View
    // or the Mini Viewer; nothing in the Camera Overview.
    void updateAudioActions(const tq::NodeID& id);
    // The concierge's menus once both of its sessions and the sets 10 and
    // 17 are ready (main camera only).
    void enableConcierge(const tq::NodeID& id);
    // sender: the bell-profile menu entry chosen (its data a
    // tq::SActiveProfile). The entries of the Bell Profiles menu and of the
    // mailbox menus are roads of Bell Profiles (114): they reach it only
    // for a user that the row admits.
    void setActiveProfile(QObject* sender);

    // The intercom mode of the preferences: 0 hands-free, 1 headset, 2
    // limited (the intercom pair gives way to listen and talk).
    static constexpr int kLimitedIntercom = 2;

public slots:
    // The preferences' intercom mode changed: the bars again, the actions
    // to the elements, and hands-free set on every door station (mode 0).
    void setIntercomMode();
    void audioMuted(const tq::NodeID& id, bool muted);
    // The addressees dialog of the main camera, committed on OK.
    void openAccessControl();

signals:
    // The mailbox shows: its count of unseen messages is to follow.
    void unseenMessagesWanted();
    // The intercom mode changed: the audio actions are to reach the
    // elements again.
    void audioActionsWanted();
    // The mailbox menu of an action: a sub-menu per addressee with its bell
    // profiles, the active one checked.
    void bellProfileMenuWanted(EApplAction action, const QMap<long, tq::SBellAddressee>& addressees,
                               const QMap<long, tq::SBellProfiles>& profiles);
    // The camera's busy picture while a bell profile is committed.
    void busyStateWanted(const tq::NodeID& id);
    // The concierge's answers to a commit of this family: a bell profile
    // chosen, the addressees dialog's changes.
    void activeProfileCommitted(bool ok, const tq::SessionStatusInfo& status);
    void addresseesCommitted(bool ok, const tq::SessionStatusInfo& status);

private slots:
    // The concierge session's commit signal, which it offers only by its
    // signature: each connected (once) before the commit it answers.
    void conciergeProfileCommitted(bool ok, const tq::SessionStatusInfo& status);
    void conciergeAddresseesCommitted(bool ok, const tq::SessionStatusInfo& status);

private:
    tq::VideoElement* element() const;
    bool microphoneUsable(const tq::NodeID& id) const;
    void updateDefaultView(const tq::NodeID& id, bool intercom, bool audio, bool micro);
    void updateMiniViewer(const tq::NodeID& id, bool intercom, bool audio, bool micro);
    // The menu of the Bell Profiles button: the addressees' profiles, each
    // entry choosing its profile through setActiveProfile(entry).
    void fillBellProfileMenu(const QMap<long, tq::SBellAddressee>& addressees,
                             const QMap<long, tq::SBellProfiles>& profiles);
    void showBellProfileMenu();

    LiveViewShared& m_shared;
    LiveViewShell& m_shell;
    LiveViewCameraFacts& m_facts;
    LiveViewSessions& m_sessions;
    LiveViewActions& m_actions;
    LiveViewPropertyRoad m_road;
};
