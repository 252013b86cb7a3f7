#pragma once

#include "cameramanagers/CoreManager.h"
#include "TqTypes.h"

#include <QPointer>
#include <QString>

class QMessageBox;

namespace tq {

// Takes and restores backups of camera configurations. The cameras keep
// their backups; restoring puts back a camera's oldest backup, the state it
// had before the program reconfigured it. Results come later as signals:
// backupDone(ok) after createBackup; restoreStarted(), nodesGone(cameras
// restored) and restoreDone(ok) after restoreCaptured or an accepted
// queryBackup; a restored camera's entry in the device store then holds the
// login of the restored configuration, the one the camera answers to again.
// goodNodes() and badNodes() name the cameras of the last run.
class BackupManager : public CoreManager
{
    Q_OBJECT
public:
    // Backup points: 2 captured by the setup wizard's selection, 5 at the
    // first start, 6 at every other start.
    enum EBackupPoint { eBackupCapture = 2, eBackupFirstRun = 5, eBackupStart = 6 };

    explicit BackupManager(QObject* parent = nullptr);
    ~BackupManager() override;

    // False for an empty list or while a run is under way.
    bool createBackup(int point, const NodeIDList& cameras, const QString& name);
    // Asks the user (a message box that does not block) whether the
    // cameras that have a backup are to be restored; Yes restores them as
    // restoreCaptured does, No ends without a signal. False when no camera
    // has a backup or a run is under way.
    bool queryBackup(const NodeIDList& cameras);
    bool restoreCaptured(const NodeIDList& cameras);
    bool isRunning() const;

    NodeIDList goodNodes() const;

signals:
    void backupDone(bool ok);
    void restoreStarted();
    void restoreDone(bool ok);
    void nodesGone(const tq::NodeIDList& cameras);

private slots:
    void queryAnswered(int result);

private:
    void answered(const NodeID& camera, bool ok);

    bool m_running;
    bool m_restoring;
    int m_outstanding;
    NodeIDList m_good;
    NodeIDList m_bad;
    NodeIDList m_queried;
    QPointer<QMessageBox> m_question;
};

} // namespace tq
