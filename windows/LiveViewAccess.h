#pragma once

#include "TqTypes.h"

#include <QObject>
#include <QVariant>
#include <QString>
#include <QStringList>

class LiveViewShared;
class LiveViewShell;
class LiveViewStore;
class LiveViewActions;
class LiveViewCameraFacts;
class LiveViewMaintenance;

// Who works with the live-view window and the access data of the cameras:
// logging on as another user from the window (the user button), and the
// Administrator's change of the user name and password that protect every
// camera in use.
//
// The access data lives in kGroupOrvane: the user name in the clear, the
// password sealed (tq::SecretStore; the older Base64 form is still read),
// and the previous pair, which the cameras still expect while the new one
// is committed. No password is ever written to the log or shown.
class LiveViewAccess : public QObject
{
    Q_OBJECT

public:
    // The logon dialog's result for the access change.
    static constexpr int kChangeAccessResult = 42;

    LiveViewAccess(LiveViewShared& shared, LiveViewShell& shell, LiveViewStore& store, LiveViewCameraFacts& facts,
                   LiveViewActions& actions);
    ~LiveViewAccess();

    // The camera operations the access commit goes through (one at a time).
    void setMaintenance(LiveViewMaintenance& maintenance);

    // authenticateUser(), first part: the logon dialog and what follows a
    // logon (user button, rights taken back, the view rebuilt and
    // reloaded). The dialog offers Camera Access... on Access Control's
    // terms (LiveViewMenus::accessControlOffered). True when the user asked
    // to change the cameras' access data and Access Control's row admits the
    // new user; anyone else is told that only the Administrator may.
    bool logOn();
    // authenticateUser(), second part: the new access data asked for,
    // confirmed and stored. True when stored: the Default View cameras are
    // to be patched.
    bool changeAccess();
    // The access patch of each camera from the stored access data; false
    // (nothing to commit) when the stored password cannot be opened.
    bool accessPatches(const tq::NodeIDList& cameras, QStringList* patches) const;
    // updateNodeCredentials(id): the device store's login of a camera that
    // took the access data (the factory login for empty access data), and
    // its device told that its login changed. True when the device store
    // changed (it is to be saved).
    bool updateNodeCredentials(const tq::NodeID& id);
    // setUserActionButton(user): the user button's look.
    void setUserActionButton(int user);
    static EApplAction userLook(int user);
    // The stored access data committed to the Default View cameras; false
    // when nothing was sent (the user is told why when a camera cannot be
    // configured now).
    bool patchConfiguration();
    // A camera took the access data: its login in the device store, which
    // is saved when it changed.
    void accessTaken(const tq::NodeID& id);
    // The commit of the access data is over (ok: every camera took it); the
    // user is told of the cameras that did not, and the change is done once
    // the device store on disk holds the new logins of those that took it
    // (tq::NodeDB::lastSaveOnDisk); until then it stays due, and the next
    // start finishes it.
    void accessCommitted(bool ok);
    // The start of the window: a change of the access data that an earlier
    // run did not see taken by every camera in use is finished. A camera
    // that took the new data already gets it in the device store; the others
    // are committed the new data again (they still answer to the previous
    // one, which the device store holds). When they cannot be sent it now
    // (the user is told why), the change ends there.
    void finishAccessChange();

public slots:
    // Camera access: logging on as another user, and the Administrator's
    // change of the cameras' access data when the logon dialog asked for it
    // (changeCameraAccess).
    void authenticateUser();
    // Settings > Access Control... and the logon dialog's Camera Access:
    // the new access data asked for, stored and committed to the Default
    // View's cameras, while no other camera operation runs and while Access
    // Control is offered. Both roads are admitted by Access Control's row.
    // A change that no camera was sent, or that every camera refused,
    // leaves the stored access data as they were, and nothing due.
    void changeCameraAccess();

signals:
    // What follows a logon: the view rebuilt and reloaded, the player
    // context left when the new user may not use it.
    void layoutSwitchWanted(const QString& name, bool orga);
    void viewReloadWanted(bool all);
    void playerContextWanted(bool on);

private:
    void takeBackRights();
    void askAutomaticLogin();
    bool storeAccess(const QString& user, const QString& password);
    static void setAccessDue(bool due);
    // The note that a start is to finish the change goes, unless a camera
    // took the new access data and the device store's save of its login did
    // not reach the disk.
    void endAccessChange();

    LiveViewShared& m_shared;
    LiveViewShell& m_shell;
    LiveViewStore& m_store;
    LiveViewCameraFacts& m_facts;
    LiveViewActions& m_actions;
    LiveViewMaintenance* m_maintenance = nullptr;
    // The stored access data before the change that runs now (empty while
    // none runs, or while a start finishes one), and whether a camera took
    // the new data (of the change, or of the start's finish of one).
    QVariantList m_accessBefore;
    bool m_accessTaken = false;
};
