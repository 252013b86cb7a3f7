#include "coreapplication/DataFolderLock.h"

#include "byteio/FileUtils.h"
#include "byteio/LockFiles.h"
#include "os/HardLinks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <ctime>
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

const int kNameAttempts = 100;

// A name beside the place, of the files that the start that takes the lock
// removes when no process holds them.
QByteArray besideName(const QString& place)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = QFile::encodeName(place) + FileUtils::kUnfinishedSave;
    for (int i = 0; i < 6; ++i)
        name += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
    return name;
}

// A new file beside the place, under a name of its own; -1 (errno set)
// when none can be made.
int makeBeside(const QString& place, QByteArray* made)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        *made = besideName(place);
        const int fd = ::open(made->constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// True unless the file system of the file made beside the place refuses
// hard links: tried on a second name beside it, removed at once (a kill
// between leaves a file that the start taking the lock removes).
bool makesLinks(const QString& place, const QByteArray& made)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QByteArray other = besideName(place);
        const int error = HardLinks::instance()->link(made, other);
        if (error == 0) {
            ::unlink(other.constData());
            return true;
        }
        if (error != EEXIST)
            return !HardLinks::isUnsupported(error);
    }
    return true;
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

// True when the file open as fd was last written less than kMakingMs ago
// (or is dated less than that ahead).
bool madeAMomentAgo(int fd)
{
    struct stat held;
    struct timespec now;
    if (::fstat(fd, &held) != 0 || ::clock_gettime(CLOCK_REALTIME, &now) != 0)
        return false;
    const qint64 ageMs = (qint64(now.tv_sec) - qint64(held.st_mtim.tv_sec)) * 1000
        + (qint64(now.tv_nsec) - qint64(held.st_mtim.tv_nsec)) / 1000000;
    return qAbs(ageMs) < DataFolderLock::kMakingMs;
}

// What the file open as fd holds now (its first kMaxLockBytes).
QByteArray readFromStart(int fd)
{
    QByteArray bytes(LockFiles::kMaxLockBytes, Qt::Uninitialized);
    ssize_t count;
    do
        count = ::pread(fd, bytes.data(), size_t(bytes.size()), 0);
    while (count < 0 && errno == EINTR);
    return count > 0 ? bytes.left(int(count)) : QByteArray();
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
    m_linksRefused = false;
    EResult result = eHeld;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        EAttempt done = m_linksRefused ? makeInPlace(place, &result) : linkIntoPlace(place, &result);
        if (done == eAttemptNoLinks) {
            m_linksRefused = true;
            done = makeInPlace(place, &result);
        }
        switch (done) {
        case eAttemptTaken:
            removeUnfinished();
            return eTaken;
        case eAttemptDone:
            return result;
        case eAttemptAgain:
            continue;
        case eAttemptOccupied:
        case eAttemptNoLinks:
            break;
        }
        if (judge(&result) == eJudgedDone)
            return result;
    }
    return result;
}

DataFolderLock::EResult DataFolderLock::takeOver(qint64 holderPid, const QString& holderHost)
{
    m_takeOverPid = holderPid;
    m_takeOverHost = holderHost;
    const EResult result = take();
    m_takeOverPid = 0;
    m_takeOverHost.clear();
    return result;
}

DataFolderLock::EAttempt DataFolderLock::linkIntoPlace(const QByteArray& place, EResult* result)
{
    QByteArray made;
    const int fd = makeBeside(m_path, &made);
    if (fd < 0) {
        m_error = systemError(errno);
        *result = eCannotMake;
        return eAttemptDone;
    }
    step(eStepMade);
    // Locked before it can be seen at its place.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        m_error = systemError(errno);
        ::unlink(made.constData());
        ::close(fd);
        *result = eNoFileLocks;
        return eAttemptDone;
    }
    if (!writeAll(fd, LockFiles::content())) {
        m_error = systemError(errno);
        ::unlink(made.constData());
        ::close(fd);
        *result = eCannotMake;
        return eAttemptDone;
    }
    step(eStepLocked);
    const int error = HardLinks::instance()->link(made, place);
    // A file system that refuses links finds an occupied place first, and
    // says so (EEXIST): the lock there may be one that a start made in its
    // place a moment ago.
    if (error == EEXIST && !makesLinks(m_path, made))
        m_linksRefused = true;
    ::unlink(made.constData());
    if (error == 0) {
        m_fd = fd;
        return eAttemptTaken;
    }
    ::close(fd);
    if (HardLinks::isUnsupported(error))
        return eAttemptNoLinks;
    if (error == ENOENT && QFileInfo(QFileInfo(m_path).absolutePath()).isDir()) {
        // A start that took the lock meanwhile removed the file made as a
        // leftover: it holds the place now.
        return eAttemptAgain;
    }
    if (error != EEXIST) {
        m_error = systemError(error);
        *result = eCannotMake;
        return eAttemptDone;
    }
    return eAttemptOccupied;
}

DataFolderLock::EAttempt DataFolderLock::makeInPlace(const QByteArray& place, EResult* result)
{
    const int fd = ::open(place.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int error = errno;
        if (error == EEXIST)
            return eAttemptOccupied;
        m_error = systemError(error);
        *result = eCannotMake;
        return eAttemptDone;
    }
    step(eStepMadeInPlace);
    // A start looking at it meanwhile holds it for a moment (and removes
    // it, when it takes it for a leftover): this one waits for that.
    int locked;
    do
        locked = ::flock(fd, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        m_error = systemError(errno);
        // No start can hold it on such a file system, nor remove it.
        if (stillNames(place, fd))
            ::unlink(place.constData());
        ::close(fd);
        *result = eNoFileLocks;
        return eAttemptDone;
    }
    step(eStepLockedInPlace);
    if (!writeAll(fd, LockFiles::content())) {
        m_error = systemError(errno);
        if (stillNames(place, fd))
            ::unlink(place.constData());
        ::close(fd);
        *result = eCannotMake;
        return eAttemptDone;
    }
    // Held now, it stays at its place; a start that took it for a leftover
    // before removed it, and holds the place or is taking it.
    if (!stillNames(place, fd)) {
        ::close(fd);
        return eAttemptAgain;
    }
    m_fd = fd;
    return eAttemptTaken;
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
    QByteArray bytes = readFromStart(fd);
    bool namesProcess = LockFiles::parse(bytes, &m_holderPid, &m_holderHost);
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
    // As it stands while held (its holder may have written it and ended
    // since the first read).
    bytes = readFromStart(fd);
    namesProcess = LockFiles::parse(bytes, &m_holderPid, &m_holderHost);
    if (m_linksRefused && bytes.isEmpty() && madeAMomentAgo(fd)) {
        // Made at its place by a start that is about to lock it.
        ::close(fd);
        *result = eHeld;
        return eJudgedDone;
    }
    const bool takenOver =
        namesProcess && m_takeOverPid != 0 && m_holderPid == m_takeOverPid && m_holderHost == m_takeOverHost;
    if (namesProcess && !LockFiles::isThisComputer(m_holderHost) && !takenOver) {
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
            if (takenOver && !LockFiles::isThisComputer(m_holderHost))
                note(2, QStringLiteral("removed the lock of process %1 on the computer %2, taken over as the user "
                                       "said that the program does not run there: %3")
                            .arg(m_holderPid)
                            .arg(m_holderHost, m_path));
            else if (namesProcess)
                note(2, QStringLiteral("removed the lock of process %1, which an earlier run left: %2")
                            .arg(m_holderPid)
                            .arg(m_path));
            else
                note(2, QStringLiteral("removed an empty lock, which an earlier run left: %1").arg(m_path));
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
