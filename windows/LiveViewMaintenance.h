#pragma once

#include "TqTypes.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class LiveViewShared;
class LiveViewShell;
class LiveViewStore;
class LiveViewViews;
class LiveViewCameraFacts;
class LiveViewSessions;
class LiveViewActions;
class QObject;

namespace tq {
class BackupManager;
class ConfigurationManager;
} // namespace tq

// Camera maintenance of the live-view window: the firmware hint and the
// cameras' versions for the update client, reloading a camera or a view,
// storing, restoring and rebooting the cameras' configuration, renaming the
// main camera, the backups at start and their restore, and the results of
// the configuration manager (renaming, reboots and the access data of the
// access family).
//
// One camera operation at a time: the window's configuration manager runs
// one rename, reboot or access commit until its results are reported (the
// manager is then released), and the restore manager one restore. While one
// runs, a new one is refused with a box and nothing is sent, so that every
// result reaches the operation that started it, and a manager is never
// released under a running commit.
//
// Managers are made with the window as parent; their signals go to the
// family's slots of the same names.
class LiveViewMaintenance : public QObject
{
    Q_OBJECT

public:
    // The firmware hint's timer ("nodesUpToDateTimer", single-shot), and
    // its delay after the start.
    static const char* const kUpToDateTimerName;
    static constexpr int kUpToDateDelayMs = 10000;
    // Configuration flags: the rename's patch, the reboots.
    static constexpr int kRenameFlags = 17;
    static constexpr int kRebootFlags = 64;

    LiveViewMaintenance(LiveViewShared& shared, LiveViewShell& shell, LiveViewStore& store, LiveViewViews& views,
                        LiveViewCameraFacts& facts, LiveViewSessions& sessions, LiveViewActions& actions);
    ~LiveViewMaintenance();

    // The start of the window: the firmware hint is scheduled.
    void scheduleUpToDateCheck();
    // The start of the window: a rename or a "Restore and Remove" that an
    // earlier run did not see through (the program was killed between the
    // camera and its files) is finished, quietly.
    void finishDueSteps();

    // The Default View cameras' versions for the update client.
    void nodesForUpdate();
    // Backups at start (5 on the first run, else 6).
    void connectBackupManager(bool firstRun);

public slots:
    // The firmware hint (10 s after the start), then the versions for the
    // update client.
    void checkNodesUpToDate();
    // A camera of the current view, or the view (all) or the main camera,
    // restarted and retrieved again.
    void reloadNode(const tq::NodeID& id, bool restart = true);
    void reloadNode(bool all = true);
    // Rebooting, restoring and storing the configuration; renaming the
    // main camera.
    void rebootNode();
    void restoreConfig();
    void flashConfig();
    void renameNode();
    // The restore of the backups, and its results (the sender: the manager
    // that reported).
    void queryBackup();
    void restoreStarted();
    void restoreDone(bool ok);
    void backupDone(bool ok);
    // Restores the cameras of the removal list, then nodesRestored.
    void startRestore();
    void nodesRestored(bool ok);

    // Results of the configuration manager (a report of another manager
    // than the current one is only logged). A camera that took new access
    // data is reported with accessTaken (its login in the device store
    // follows).
    void configurationCommitted(const tq::NodeID& id, bool ok, bool reboot);
    void configurationsCommitted(bool ok, bool reboot);
    void nodeRebooted(const tq::NodeID& id, bool ok);
    void nodesRebooted(bool ok);

public:
    // The access data: one patch per camera, same order. Refused like any
    // camera operation while another runs; nothing is committed either for
    // cameras the manager cannot configure now (the user is told which).
    // True when the patches were sent.
    bool commitAccess(const tq::NodeIDList& cameras, const QStringList& patches);
    // False, after telling the user, while a rename, reboot or access
    // commit is unreported.
    bool configurationAllowed();
    // The cameras of the access commit under way (empty otherwise).
    tq::NodeIDList accessNodes() const;

signals:
    // The cameras of the removal list, restored (or not): they leave use.
    void nodesRemovalWanted(const tq::NodeIDList& ids);
    // The restore reports cameras gone from use.
    void nodesGone(const tq::NodeIDList& ids);
    // A camera took the new access data.
    void accessTaken(const tq::NodeID& id);
    // The access commit is over: ok when every camera took it.
    void accessCommitted(bool ok);
    // A restore starts: the window stops following the device store
    // (restoreDone connects it again).
    void nodeStoreReleaseWanted();
    // The restore is over: the window follows the device store again.
    void nodeStoreWanted();
    // The camera's sessions and properties are to be read again (enable:
    // its actions follow the read).
    void nodeActionsWanted(const tq::NodeID& id, bool enable);

private:
    enum EOperation { eNoOperation, eRename, eReboot, eAccess };

    tq::ConfigurationManager* configurationManager();
    // Releases the configuration manager (deferred) once its operation is
    // reported: later signals no longer reach the window.
    void releaseConfigurationManager();
    void connectConfigurationManager(bool results, Qt::ConnectionType rebootType);
    tq::BackupManager* restoreManager();
    void releaseRestoreManager();
    bool restoreAllowed();
    // The report comes from the current configuration manager, or is a
    // direct call.
    bool fromCurrentManager(const QObject* sender) const;
    void refuse();
    void storeConfig(bool store);
    // The "Reboot Failure" box: the text, then the cameras named.
    void tellRebootFailure(const QString& text, const tq::NodeIDList& cameras);

    bool inMainViews() const;
    tq::NodeIDList checkedOverviewNodes() const;
    void restartShown(int view, const tq::NodeID& id, bool restart);
    // The name asked for: false when the user cancelled.
    bool askName(QString* name);
    void storeName(const tq::NodeID& id, const QString& name);
    static QString hostNamePatch(const QString& host);
    // A step between a camera and the files, kept in the settings until it
    // is done (an empty list removes it).
    static void setDue(const char* key, const QStringList& values);
    static QStringList due(const char* key);
    // The cameras of a "Restore and Remove" and those of them that leave
    // the device store (empty cameras: the step is done).
    static void setRestoreDue(const tq::NodeIDList& cameras, const tq::NodeIDList& forget);
    // A step that changed the device store ends (its due note goes) only
    // once the store on disk holds the change: the last save of the store
    // reached the disk (tq::NodeDB::lastSaveOnDisk). Until then it stays
    // due, as after a kill on the way, and the next start finishes it.
    static bool storeOnDisk(const char* step);
    static void endRename();
    static void endRestore();
    void finishDueRename();
    void finishDueRestore();

    LiveViewShared& m_shared;
    LiveViewShell& m_shell;
    LiveViewStore& m_store;
    LiveViewViews& m_views;
    LiveViewCameraFacts& m_facts;
    LiveViewSessions& m_sessions;
    LiveViewActions& m_actions;
    QPointer<tq::ConfigurationManager> m_configuration;
    EOperation m_operation = eNoOperation;
    QPointer<tq::BackupManager> m_backup;
    QPointer<tq::BackupManager> m_restore;
    tq::NodeIDList m_accessNodes;
};
