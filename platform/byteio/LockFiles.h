#pragma once

#include <QByteArray>
#include <QString>

namespace tq {

// The lock files of the program: Qt's "<file>.lock" beside a settings file
// or a file written privately (QLockFile), and the data folder's lock
// (tq::DataFolderLock). A lock is a regular file naming the process that
// took it ("<process number>\n<application>\n<computer>\n", Qt's form), on
// which that process holds a file lock (flock) for as long as it holds the
// lock: a lock file that no process holds is a leftover of a process that
// ended (or of one that another computer runs, where file locks do not
// reach from one computer to another).
//
// What stands at a lock's place is looked at without waiting: opened only
// as a regular file, never through a link, without blocking, and read no
// further than kMaxLockBytes. Qt reads a lock it cannot create by opening
// it, so a named pipe at the place would hold the start until something
// wrote into it.
class LockFiles
{
public:
    static constexpr int kMaxLockBytes = 4096;

    struct Look
    {
        enum EWhat {
            eNothing,    // nothing at the place
            eNotAFile,   // kind names it (FileUtils::otherThanAFile)
            eUnreadable, // a file that cannot be opened (another user's)
            eHeld,       // a process holds it
            eFree        // a file that no process holds
        };
        EWhat what = eNothing;
        QString kind;
        // eHeld, eFree: what the file holds (its first kMaxLockBytes).
        QByteArray bytes;
    };
    // Looks at the lock at the path (asking for its file lock shared, so
    // that two looks do not see each other as holders).
    static Look look(const QString& path);

    // The process and the computer a lock names; false for an empty lock
    // and for bytes that are no lock's.
    static bool parse(const QByteArray& bytes, qint64* pid, QString* host);
    // True when the computer a lock names is this one (a lock that names
    // none is taken for this computer's, as Qt takes it).
    static bool isThisComputer(const QString& host);
    // What this process writes into a lock it takes.
    static QByteArray content();

private:
    LockFiles() = delete;
};

} // namespace tq
