#pragma once

#include <QMap>
#include <QString>

#include <functional>

namespace tq {

// The program's files (device store, settings, layouts, event history, the
// simulated cameras' state) whose last save failed: a full disk, a folder
// made read-only, a file system that refuses a write. Every writer reports
// each save's outcome here, keeps what it could not write and writes it
// again at its next change and at the program's end. The user is told of a
// file once, at its first failure, and again only after a save of it has
// reached the disk: never one box per attempt. Any thread.
class FailedSaves
{
public:
    // Told of a file's first failure since it was last saved; called on
    // the thread whose save failed, outside the lock.
    using Teller = std::function<void(const QString& path, const QString& cause)>;
    static void setTeller(Teller teller);

    // A save of path failed; cause says why, in the words of what failed.
    // The file stays due until saved() is reported for it.
    static void failed(const QString& path, const QString& cause);
    // A save of path reached the disk.
    static void saved(const QString& path);
    // What could not be saved of path was given up (the user closed what
    // held it without saving): nothing of it is due any more.
    static void dropped(const QString& path);

    static bool isDue(const QString& path);
    // The files whose last save failed, each with its latest cause.
    static QMap<QString, QString> due();

    // Why a write into path that gave no reason of its own failed, as far
    // as the folder and its disk tell: full, or not writable.
    static QString likelyCause(const QString& path);

    // Forgets every file and the teller (a test's fresh start).
    static void reset();

private:
    FailedSaves() = delete;
};

} // namespace tq
