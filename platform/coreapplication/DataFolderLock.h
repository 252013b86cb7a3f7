#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

namespace tq {

// The lock of the data folder ("instance.lock"), which one instance of the
// program holds at a time. It is a lock file as tq::LockFiles describes
// (the process's number and computer, a file lock held on it), and there is
// no moment at which it stands at its place without its file lock: it is
// made under a name of its own beside the place ("instance.lock" +
// FileUtils::kUnfinishedSave + six letters or digits), locked and written
// there, and only then given its place by a hard link, which fails when
// something stands there. So a lock that no process holds is a leftover
// (of a crash, a kill), whatever it names, and is removed while held by the
// start that removes it; a start taking the lock beside it finds it held.
//
// What stands at the place is looked at without waiting (a named pipe is
// never opened for reading). The start that takes the lock removes the
// files of earlier starts killed while they took it.
class DataFolderLock
{
public:
    enum EResult {
        // This process holds the lock now.
        eTaken,
        // A process of this computer holds it: a running instance.
        eHeld,
        // No regular file stands at the place: found() names it.
        eNotALock,
        // A file at the place that this user cannot open (one that a start
        // as another user left).
        eOtherUser,
        // A lock that no process of this computer holds naming another
        // computer (holderHost()), which may run the program on this data
        // folder: file locks do not reach from one computer to another.
        eOtherComputer,
        // The folder's file system takes no file locks.
        eNoFileLocks,
        // No file can be made beside the place.
        eCannotMake
    };

    explicit DataFolderLock(const QString& path);
    // Gives the lock back: removed from its place while still held.
    ~DataFolderLock();

    EResult take();
    bool isTaken() const;

    // eNotALock: what stands at the place ("a named pipe", "a folder",
    // "a symbolic link", "a socket", "a device").
    QString found() const;
    // eHeld, eOtherComputer: what the lock names (0 and empty when it
    // names nothing).
    qint64 holderPid() const;
    QString holderHost() const;
    // eCannotMake, eNoFileLocks: the system's reason.
    QString error() const;
    // What the taking removed or set aside on its way, each with its log
    // level: the log may not be set up while the lock is taken.
    QList<QPair<int, QString>> notes() const;

    // The moments of taking the lock at which a test holds a start, as a
    // process descheduled on a loaded machine is held.
    enum EStep {
        // Made under its own name, not yet locked.
        eStepMade,
        // Locked and written, not yet at its place.
        eStepLocked,
        // A lock at the place that no process held is held for its
        // removal, not yet removed.
        eStepLeftoverHeld
    };
    using StepHook = std::function<void(EStep)>;
    // Called at each step from then on; an empty hook ends it.
    static void setStepHook(StepHook hook);

private:
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    enum EJudged { eJudgedAgain, eJudgedDone };
    // Looks at what stands at the place; removes (or sets aside) a leftover
    // and says to try again, or sets the result.
    EJudged judge(EResult* result);
    // Removes the files that starts killed while they took the lock left.
    void removeUnfinished();
    void note(int level, const QString& text);

    QString m_path;
    int m_fd = -1;
    QString m_found;
    qint64 m_holderPid = 0;
    QString m_holderHost;
    QString m_error;
    QList<QPair<int, QString>> m_notes;
};

} // namespace tq
