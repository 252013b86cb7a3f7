/*
 * Keeps one mutex-guarded map from file path to latest cause, and uses membership in it to decide
 * whether a failure is news. A failure adds an entry and calls the teller only if there was none;
 * a save or a drop takes the entry out, which makes the next failure news again. Paths are
 * normalised first, so that different spellings of one path share an entry.
 */
#include "byteio/FailedSaves.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStorageInfo>

namespace tq {

namespace {

struct State
{
    QMutex mutex;
    FailedSaves::Teller teller;
    // Path -> the latest cause, for every file whose last save failed.
    QMap<QString, QString> due;
};

State& state()
{
    static State s;
    return s;
}

// Dots are resolved in the text alone, so "/a/b/../c" becomes "/a/c"; symbolic links are not
// followed.
QString key(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Less room than this is taken for a full disk: a save needs its file's
// size and a little more.
constexpr qint64 kFullBelowBytes = 64 * 1024;

} // namespace

void FailedSaves::setTeller(Teller teller)
{
    QMutexLocker lock(&state().mutex);
    state().teller = std::move(teller);
}

void FailedSaves::failed(const QString& path, const QString& cause)
{
    // Copied under the lock but called after its release, so that the teller may call back into
    // this class: the mutex is not recursive.
    Teller tell;
    {
        QMutexLocker lock(&state().mutex);
        const QString file = key(path);
        if (!state().due.contains(file))
            tell = state().teller;
        state().due.insert(file, cause);
    }
    if (tell)
        tell(key(path), cause);
}

void FailedSaves::saved(const QString& path)
{
    QMutexLocker lock(&state().mutex);
    state().due.remove(key(path));
}

void FailedSaves::dropped(const QString& path)
{
    saved(path);
}

bool FailedSaves::isDue(const QString& path)
{
    QMutexLocker lock(&state().mutex);
    return state().due.contains(key(path));
}

QMap<QString, QString> FailedSaves::due()
{
    QMutexLocker lock(&state().mutex);
    return state().due;
}

// The first check that matches wins: a read-only folder on a full disk is reported as not
// writable.
QString FailedSaves::likelyCause(const QString& path)
{
    const QFileInfo file(path);
    const QString folder = file.absolutePath();
    const QFileInfo folderInfo(folder);
    if (!folderInfo.exists())
        return QStringLiteral("the folder %1 does not exist").arg(QDir::toNativeSeparators(folder));
    if (!folderInfo.isWritable() || (file.exists() && !file.isWritable()))
        return QStringLiteral("the folder %1 or the file cannot be written").arg(QDir::toNativeSeparators(folder));
    const QStorageInfo disk(folder);
    if (disk.isValid() && disk.isReadOnly())
        return QStringLiteral("the disk of %1 is read-only").arg(QDir::toNativeSeparators(folder));
    if (disk.isValid() && disk.bytesAvailable() < kFullBelowBytes)
        return QStringLiteral("the disk of %1 is full").arg(QDir::toNativeSeparators(folder));
    return QStringLiteral("the file cannot be written");
}

void FailedSaves::reset()
{
    QMutexLocker lock(&state().mutex);
    state().teller = Teller();
    state().due.clear();
}

} // namespace tq
