/*
 * Looks at a lock file without taking it, parses the process and computer it names, and builds the
 * text this process writes into its own lock. On Unix, look() opens the file, probes it with flock
 * and reads its bytes, which can then go to parse(); the host that parse() yields can go to
 * isThisComputer(). content() writes the same three-line form that parse() accepts. No state is
 * kept between calls.
 */
#include "byteio/LockFiles.h"

#include "byteio/FileUtils.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tq {

LockFiles::Look LockFiles::look(const QString& path)
{
    Look found;
    const QString other = FileUtils::otherThanAFile(path);
    if (!other.isEmpty()) {
        found.what = Look::eNotAFile;
        found.kind = other;
        return found;
    }
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        found.what = errno == ENOENT ? Look::eNothing : Look::eUnreadable;
        return found;
    }
    struct stat held = {};
    if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
        // Something else took the place just now.
        found.what = Look::eNotAFile;
        found.kind = FileUtils::kindOfMode(held.st_mode);
        ::close(fd);
        return found;
    }
    // A shared lock is refused with EWOULDBLOCK while another open file holds an exclusive one;
    // LOCK_NB gives that answer at once instead of waiting.
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0) {
        found.what = Look::eFree;
        ::flock(fd, LOCK_UN);
    } else {
        found.what = errno == EWOULDBLOCK ? Look::eHeld : Look::eUnreadable;
    }
    QByteArray bytes(kMaxLockBytes, Qt::Uninitialized);
    const ssize_t count = ::read(fd, bytes.data(), size_t(bytes.size()));
    found.bytes = count > 0 ? bytes.left(int(count)) : QByteArray();
    ::close(fd);
    return found;
#else
    QFile file(path);
    if (!file.exists())
        return found;
    if (!file.open(QIODevice::ReadOnly)) {
        found.what = Look::eUnreadable;
        return found;
    }
    found.what = Look::eFree;
    found.bytes = file.read(kMaxLockBytes);
    return found;
#endif
}

bool LockFiles::parse(const QByteArray& bytes, qint64* pid, QString* host)
{
    // Content ending in its third line end splits into four parts, the last empty; three parts
    // mean that the computer's line was not finished.
    const QList<QByteArray> lines = bytes.split('\n');
    // The process number, the application and the computer, each ended by
    // a line end (Qt adds two more lines).
    if (lines.size() < 4)
        return false;
    const QByteArray& number = lines.at(0);
    // The largest qint64 has 19 digits; a larger number of 19 digits passes here and fails in
    // toLongLong().
    if (number.isEmpty() || number.size() > 19)
        return false;
    for (const char digit : number) {
        if (digit < '0' || digit > '9')
            return false;
    }
    bool ok = false;
    const qint64 value = number.toLongLong(&ok);
    if (!ok || value <= 0)
        return false;
    // Bytes that are not valid UTF-8 decode to replacement characters, so encoding them again
    // gives other bytes.
    const QString computer = QString::fromUtf8(lines.at(2));
    if (computer.toUtf8() != lines.at(2))
        return false;
    if (pid)
        *pid = value;
    if (host)
        *host = computer;
    return true;
}

bool LockFiles::isThisComputer(const QString& host)
{
    return host.isEmpty() || host == QSysInfo::machineHostName();
}

QByteArray LockFiles::content()
{
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n'
        + QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
}

} // namespace tq
