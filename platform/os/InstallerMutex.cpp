/*
 * Marks the running program by a shared flock on a file per name, and lets another process probe
 * for that mark. create keeps the open descriptor in m_descriptors, as the lock lasts only while
 * it is open; inUse opens the file anew and tries for the exclusive lock.
 */
#include "os/InstallerMutex.h"

#include "LogQt.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tq {

InstallerMutex::InstallerMutex() = default;

InstallerMutex::~InstallerMutex() = default;

bool InstallerMutex::isValidName(const QString& name)
{
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9._-]{1,64}$"));
    return valid.match(name).hasMatch() && name != QLatin1String(".") && name != QLatin1String("..");
}

QString InstallerMutex::lockFilePath(const QString& name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(name + QStringLiteral(".lock"));
}

bool InstallerMutex::create(const QString& name)
{
    if (!isValidName(name)) {
        TQ_LOG(2) << L"tq::InstallerMutex::create - invalid name: " << name;
        return false;
    }
    if (m_descriptors.contains(name))
        return true;
    const QString path = lockFilePath(name);
    // Without O_CLOEXEC a program started from here would inherit the descriptor and could keep
    // the lock after this process has ended.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        TQ_LOG(2) << L"tq::InstallerMutex::create - cannot open " << path;
        return false;
    }
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        // An installer holds it exclusively: the program starts anyway.
        TQ_LOG(2) << L"tq::InstallerMutex::create - " << name << L" is held by an installer";
        ::close(fd);
        return false;
    }
    m_descriptors.insert(name, fd);
    TQ_LOG(1) << L"tq::InstallerMutex::create - " << path;
    return true;
}

bool InstallerMutex::inUse(const QString& name) const
{
    if (!isValidName(name))
        return false;
    const QString path = lockFilePath(name);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The lock is tried without waiting and dropped again by the close; a marker this process
    // holds itself also counts, since each open has a lock of its own.
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return !free;
}

} // namespace tq
