#include "coreapplication/DataFolderLock.h"

#include "byteio/FileUtils.h"
#include "byteio/LockFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tq {

namespace {

// A place taken over and over by other starts meanwhile is theirs.
const int kAttempts = 5;

DataFolderLock::StepHook& stepHook()
{
    static DataFolderLock::StepHook hook;
    return hook;
}

void step(DataFolderLock::EStep at)
{
    const DataFolderLock::StepHook& hook = stepHook();
    if (hook)
        hook(at);
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A new file beside the place, under a name of its own; -1 (errno set)
// when none can be made.
int makeBeside(const QString& place, QByteArray* made)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        *made = QFile::encodeName(place) + FileUtils::kUnfinishedSave;
        for (int i = 0; i < 6; ++i)
            *made += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
        const int fd = ::open(made->constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t count = ::write(fd, data, size_t(left));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        data += count;
        left -= count;
    }
    return true;
}

// True when the path names the file that is open as fd.
bool stillNames(const QByteArray& path, int fd)
{
    struct stat held;
    struct stat named;
    return ::fstat(fd, &held) == 0 && ::lstat(path.constData(), &named) == 0 && named.st_dev == held.st_dev
        && named.st_ino == held.st_ino;
}

} // namespace

DataFolderLock::DataFolderLock(const QString& path)
    : m_path(path)
{
}

DataFolderLock::~DataFolderLock()
{
    if (m_fd < 0)
        return;
    // Removed while still held: no start takes it for a leftover meanwhile,
    // and none but this process removes it while it is held.
    const QByteArray place = QFile::encodeName(m_path);
    if (stillNames(place, m_fd))
        ::unlink(place.constData());
    ::close(m_fd);
}

void DataFolderLock::setStepHook(StepHook hook)
{
    stepHook() = std::move(hook);
}

bool DataFolderLock::isTaken() const
{
    return m_fd >= 0;
}

QString DataFolderLock::found() const
{
    return m_found;
}

qint64 DataFolderLock::holderPid() const
{
    return m_holderPid;
}

QString DataFolderLock::holderHost() const
{
    return m_holderHost;
}

QString DataFolderLock::error() const
{
    return m_error;
}

QList<QPair<int, QString>> DataFolderLock::notes() const
{
    return m_notes;
}

void DataFolderLock::note(int level, const QString& text)
{
    m_notes.append(qMakePair(level, text));
}

DataFolderLock::EResult DataFolderLock::take()
{
    if (m_fd >= 0)
        return eTaken;
    const QByteArray place = QFile::encodeName(m_path);
    const QByteArray content = LockFiles::content();
    EResult result = eHeld;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        QByteArray made;
        const int fd = makeBeside(m_path, &made);
        if (fd < 0) {
            m_error = systemError(errno);
            return eCannotMake;
        }
        step(eStepMade);
        // Locked before it can be seen at its place.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            m_error = systemError(errno);
            ::unlink(made.constData());
            ::close(fd);
            return eNoFileLocks;
        }
        if (!writeAll(fd, content)) {
            m_error = systemError(errno);
            ::unlink(made.constData());
            ::close(fd);
            return eCannotMake;
        }
        step(eStepLocked);
        if (::link(made.constData(), place.constData()) == 0) {
            ::unlink(made.constData());
            m_fd = fd;
            removeUnfinished();
            return eTaken;
        }
        const int error = errno;
        ::unlink(made.constData());
        ::close(fd);
        if (error == ENOENT && QFileInfo(QFileInfo(m_path).absolutePath()).isDir()) {
            // A start that took the lock meanwhile removed the file made as
            // a leftover: it holds the place now.
            continue;
        }
        if (error != EEXIST) {
            m_error = systemError(error);
            return eCannotMake;
        }
        if (judge(&result) == eJudgedDone)
            return result;
    }
    return result;
}

DataFolderLock::EJudged DataFolderLock::judge(EResult* result)
{
    m_holderPid = 0;
    m_holderHost.clear();
    const QString other = FileUtils::otherThanAFile(m_path);
    if (!other.isEmpty()) {
        m_found = other;
        *result = eNotALock;
        return eJudgedDone;
    }
    const QByteArray place = QFile::encodeName(m_path);
    const int fd = ::open(place.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // Gone, or something else in its place, just now.
        if (error == ENOENT || error == ELOOP)
            return eJudgedAgain;
        m_error = systemError(error);
        *result = eOtherUser;
        return eJudgedDone;
    }
    struct stat held;
    if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
        ::close(fd);
        return eJudgedAgain;
    }
    QByteArray bytes(LockFiles::kMaxLockBytes, Qt::Uninitialized);
    const ssize_t count = ::read(fd, bytes.data(), size_t(bytes.size()));
    bytes = count > 0 ? bytes.left(int(count)) : QByteArray();
    const bool namesProcess = LockFiles::parse(bytes, &m_holderPid, &m_holderHost);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            *result = eHeld;
            return eJudgedDone;
        }
        m_error = systemError(error);
        *result = eNoFileLocks;
        return eJudgedDone;
    }
    // No process of this computer holds it; while this one does, no other
    // start removes it or puts anything in its place.
    if (!stillNames(place, fd)) {
        ::close(fd);
        return eJudgedAgain;
    }
    if (namesProcess && !LockFiles::isThisComputer(m_holderHost)) {
        ::close(fd);
        *result = eOtherComputer;
        return eJudgedDone;
    }
    step(eStepLeftoverHeld);
    bool cleared = false;
    int error = 0;
    if (namesProcess || bytes.isEmpty()) {
        cleared = ::unlink(place.constData()) == 0;
        error = errno;
        if (cleared) {
            note(2, namesProcess ? QStringLiteral("removed the lock of process %1, which an earlier run left: %2")
                                       .arg(m_holderPid)
                                       .arg(m_path)
                                 : QStringLiteral("removed an empty lock, which an earlier run left: %1").arg(m_path));
        }
    } else {
        QStringList removed;
        const QString aside = FileUtils::setAside(m_path, &removed);
        cleared = !aside.isEmpty();
        error = errno;
        if (cleared) {
            const QString older = removed.isEmpty() ? QString()
                                                    : QStringLiteral(" (older copies removed: %1)")
                                                          .arg(removed.join(QStringLiteral(", ")));
            note(3, QStringLiteral("the lock %1 names no process (its %2 bytes are no lock's) and no process holds it; "
                                   "set aside as %3%4")
                        .arg(m_path, QString::number(bytes.size()), aside, older));
        }
    }
    ::close(fd);
    m_holderPid = 0;
    m_holderHost.clear();
    if (!cleared) {
        m_error = systemError(error);
        *result = eCannotMake;
        return eJudgedDone;
    }
    return eJudgedAgain;
}

void DataFolderLock::removeUnfinished()
{
    const QFileInfo place(m_path);
    const QString prefix = place.fileName() + QLatin1String(FileUtils::kUnfinishedSave);
    const QStringList names =
        place.dir().entryList(QStringList{ prefix + QLatin1Char('*') }, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (name.size() != prefix.size() + 6)
            continue;
        const QString path = place.dir().filePath(name);
        const QByteArray encoded = QFile::encodeName(path);
        const int fd = ::open(encoded.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat held;
        // One that a start taking the lock just now holds stays: it finds
        // this process holding the place.
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
            && stillNames(encoded, fd) && ::unlink(encoded.constData()) == 0)
            note(3, QStringLiteral("removed the lock file that a start killed while it took the lock left: %1").arg(path));
        ::close(fd);
    }
}

} // namespace tq
