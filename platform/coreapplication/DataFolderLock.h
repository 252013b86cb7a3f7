#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

namespace tq {

// The lock of the data folder ("instance.lock"), which one instance of the
// program holds at a time. It is a lock file as tq::LockFiles describes
// (the process's number and computer, a file lock held on it).
//
// Where the file system makes hard links, there is no moment at which it
// stands at its place without its file lock: it is made under a name of its
// own beside the place ("instance.lock" + FileUtils::kUnfinishedSave + six
// letters or digits), locked and written there, and only then given its
// place by a hard link, which fails when something stands there. So a lock
// that no process holds is a leftover (of a crash, a kill), whatever it
// names, and is removed while held by the start that removes it; a start
// taking the lock beside it finds it held.
//
// Where the file system refuses hard links (FAT, exFAT: a data folder on a
// memory card or a stick), the lock is made at its place (which fails when
// something stands there), then locked, then written. Between the making
// and the locking it stands there empty and not held: an empty lock that no
// process holds and that was made a moment ago (kMakingMs) is being made by
// another start, which finds it held as any other start does; one older is
// a leftover. A start that takes such a lock for a leftover removes it
// while holding it, and the start that made it sees, once it holds it, that
// it no longer stands at the place and looks again.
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
        // A process of this computer holds it: a running instance, or a
        // start that is just making it (holderPid() 0).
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

    // An empty lock not held that is younger than this (or dated that
    // much ahead, by a clock set wrong) is being made. FAT keeps the time
    // of a file to 2 s.
    static constexpr int kMakingMs = 5000;

    EResult take();
    // Takes over the lock for which take() answered eOtherComputer, once
    // the user has said that the program does not run on that computer (it
    // may be this one under an earlier name): the lock that names that
    // process on that computer is removed while held, and the lock taken.
    // Whatever else stands there is judged as take() judges it.
    EResult takeOver(qint64 holderPid, const QString& holderHost);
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
        eStepLeftoverHeld,
        // Where links are refused: made at its place, not yet locked.
        eStepMadeInPlace,
        // Where links are refused: locked at its place, not yet written.
        eStepLockedInPlace
    };
    using StepHook = std::function<void(EStep)>;
    // Called at each step from then on; an empty hook ends it.
    static void setStepHook(StepHook hook);

private:
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // How one attempt at taking the lock ended.
    enum EAttempt {
        eAttemptTaken,
        // The result is set.
        eAttemptDone,
        eAttemptAgain,
        // Something stands at the place: to be judged.
        eAttemptOccupied,
        // The file system refuses hard links.
        eAttemptNoLinks
    };
    // Made beside the place, locked, written and linked into it.
    EAttempt linkIntoPlace(const QByteArray& place, EResult* result);
    // Made at the place, locked and written (where links are refused).
    EAttempt makeInPlace(const QByteArray& place, EResult* result);

    enum EJudged { eJudgedAgain, eJudgedDone };
    // Looks at what stands at the place; removes (or sets aside) a leftover
    // and says to try again, or sets the result.
    EJudged judge(EResult* result);
    // Removes the files that starts killed while they took the lock left.
    void removeUnfinished();
    void note(int level, const QString& text);

    QString m_path;
    int m_fd = -1;
    // The file system refused the link of this taking.
    bool m_linksRefused = false;
    // The other computer's lock that the user lets this start take over.
    qint64 m_takeOverPid = 0;
    QString m_takeOverHost;
    QString m_found;
    qint64 m_holderPid = 0;
    QString m_holderHost;
    QString m_error;
    QList<QPair<int, QString>> m_notes;
};

} // namespace tq
