#pragma once

#include "TqTypes.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class LiveViewShared;
class LiveViewShell;
class LiveViewViews;
class LiveViewSessions;
class LiveViewActions;
class LiveViewWork;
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
// window's slots of the same names, which forward here.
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

    LiveViewMaintenance(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views, LiveViewSessions& sessions,
                        LiveViewActions& actions, LiveViewWork& work);
    ~LiveViewMaintenance();

    // The start of the window: the firmware hint is scheduled.
    void scheduleUpToDateCheck();

    // checkNodesUpToDate(), nodesForUpdate()
    void checkNodesUpToDate();
    void nodesForUpdate();
    // reloadNode(id, restart), reloadNode(all)
    void reloadNode(const tq::NodeID& id, bool restart);
    void reloadNode(bool all);
    // rebootNode(); restoreConfig() (store false), flashConfig() (true)
    void rebootNode();
    void flashConfig(bool store);
    // renameNode()
    void renameNode();

    // Backups at start (5 on the first run, else 6) and their restore.
    void connectBackupManager(bool firstRun);
    void queryBackup();
    void restoreStarted();
    void restoreDone(bool ok);
    // sender: the manager that reported.
    void backupDone(const QObject* sender, bool ok);
    // Restores the cameras of the removal list, then nodesRestored.
    void startRestore();
    void nodesRestored(bool ok);

    // Results of the configuration manager (sender: who reported; a report
    // of another manager than the window's current one is only logged).
    // configurationCommitted answers true when the camera took new access
    // data (its login in the device store follows).
    bool configurationCommitted(const QObject* sender, const tq::NodeID& id, bool ok, bool reboot);
    void configurationsCommitted(const QObject* sender, bool ok, bool reboot);
    void nodeRebooted(const tq::NodeID& id, bool ok);
    void nodesRebooted(const QObject* sender, bool ok);

    // The access data: one patch per camera, same order. Refused like any
    // camera operation while another runs; nothing is committed either for
    // cameras the manager cannot configure now.
    void commitAccess(const tq::NodeIDList& cameras, const QStringList& patches);
    // False, after telling the user, while a rename, reboot or access
    // commit is unreported.
    bool configurationAllowed();
    // The cameras of the access commit under way (empty otherwise).
    tq::NodeIDList accessNodes() const;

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

    bool inMainViews() const;
    tq::NodeIDList checkedOverviewNodes() const;
    void restartShown(int view, const tq::NodeID& id, bool restart);
    // The name asked for: false when the user cancelled.
    bool askName(QString* name);
    void storeName(const tq::NodeID& id, const QString& name);

    LiveViewShared& m_shared;
    LiveViewShell& m_shell;
    LiveViewViews& m_views;
    LiveViewSessions& m_sessions;
    LiveViewActions& m_actions;
    LiveViewWork& m_work;
    QPointer<tq::ConfigurationManager> m_configuration;
    EOperation m_operation = eNoOperation;
    QPointer<tq::BackupManager> m_backup;
    QPointer<tq::BackupManager> m_restore;
    tq::NodeIDList m_accessNodes;
};
