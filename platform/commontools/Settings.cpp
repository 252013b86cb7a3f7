#include "commontools/Settings.h"

#include "LogQt.h"
#include "LogStream.h"
#include "byteio/FileUtils.h"
#include "byteio/LockFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tq {

Settings::Settings(const QString& path, QSettings::Format format)
    : m_settings(path, format)
{
    keepPrivate(path);
}

Settings::~Settings() = default;

void Settings::beginGroup(const QString& prefix)
{
    m_settings.beginGroup(prefix);
}

void Settings::endGroup()
{
    m_settings.endGroup();
}

void Settings::beginWriteArray(const QString& prefix, int size)
{
    m_settings.beginWriteArray(prefix, size);
}

int Settings::beginReadArray(const QString& prefix)
{
    return m_settings.beginReadArray(prefix);
}

void Settings::endArray()
{
    m_settings.endArray();
}

void Settings::setArrayIndex(int index)
{
    m_settings.setArrayIndex(index);
}

void Settings::setValue(const QString& key, const QVariant& value)
{
    m_settings.setValue(key, value);
}

QVariant Settings::value(const QString& key, const QVariant& defaultValue)
{
    return m_settings.value(key, defaultValue);
}

void Settings::remove(const QString& key)
{
    m_settings.remove(key);
}

bool Settings::contains(const QString& key) const
{
    return m_settings.contains(key);
}

void Settings::sync()
{
    m_settings.sync();
}

QString Settings::fileName() const
{
    return m_settings.fileName();
}

QSettings::Status Settings::status() const
{
    return m_settings.status();
}

bool Settings::removeStaleEmptyLock(const QString& settingsFile)
{
    if (settingsFile.isEmpty())
        return false;
    const QString lock = settingsFile + QStringLiteral(".lock");
    const QFileInfo info(lock);
    if (!info.exists() || info.isSymLink() || !info.isFile() || info.size() != 0)
        return false;
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(lock);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    bool stale = false;
    // Whoever holds the lock holds its file lock; a killed process holds
    // nothing.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        const qint64 age = info.lastModified().msecsTo(QDateTime::currentDateTime());
        if (age >= 0 && age < kEmptyLockSettleMs)
            QThread::msleep(quint64(kEmptyLockSettleMs - age));
        // Still the same empty file: no one wrote a name into it meanwhile.
        struct stat held;
        struct stat named;
        stale = ::fstat(fd, &held) == 0 && held.st_size == 0 && ::stat(name.constData(), &named) == 0
            && named.st_dev == held.st_dev && named.st_ino == held.st_ino && ::unlink(name.constData()) == 0;
    }
    ::close(fd);
    if (!stale)
        return false;
#else
    // Without file locks: old enough that no instance is just taking it.
    if (qAbs(info.lastModified().msecsTo(QDateTime::currentDateTime())) < 3000 || !QFile::remove(lock))
        return false;
#endif
    TQ_LOG(2) << L"tq::Settings - removed an empty lock file left by an earlier run: " << lock;
    return true;
}

bool Settings::setAsideUnusableLock(const QString& settingsFile)
{
    if (settingsFile.isEmpty())
        return false;
    const QString lock = settingsFile + QStringLiteral(".lock");
    const LockFiles::Look look = LockFiles::look(lock);
    QString found;
    qint64 pid = 0;
    QString host;
    switch (look.what) {
    case LockFiles::Look::eNotAFile:
        found = QStringLiteral("is not a file but %1").arg(look.kind);
        break;
    case LockFiles::Look::eFree:
        if (look.bytes.isEmpty())
            return false;
        if (!LockFiles::parse(look.bytes, &pid, &host))
            found = QStringLiteral("names no process (its %1 bytes are no lock's)").arg(look.bytes.size());
        else if (!LockFiles::isThisComputer(host))
            found = QStringLiteral("names process %1 on another computer, %2, and no process holds it").arg(pid).arg(host);
        else
            return false;
        break;
    case LockFiles::Look::eNothing:
    case LockFiles::Look::eUnreadable:
    case LockFiles::Look::eHeld:
        return false;
    }
    QStringList removed;
    const QString aside = FileUtils::setAside(lock, &removed);
    if (aside.isEmpty()) {
        TQ_LOG(3) << L"tq::Settings - the lock file " << lock << L" " << found << L", and it cannot be set aside";
        return false;
    }
    TQ_LOG(3) << L"tq::Settings - the lock file " << lock << L" " << found << L"; set aside as " << aside
              << (removed.isEmpty() ? QString()
                                    : QStringLiteral(" (older copies removed: %1)").arg(removed.join(QStringLiteral(", "))));
    return true;
}

int Settings::removeInterruptedSaves(const QString& settingsFile)
{
    const QFileInfo file(settingsFile);
    if (settingsFile.isEmpty() || !file.dir().exists())
        return 0;
    // A lock that can be taken was left by a save that did not end: the
    // time it was taken. An empty one (a power loss may leave the lock
    // empty and the temporary file written) is taken only after Qt's stale
    // time, so it is cleared first; so is one that Qt would wait for as
    // long, or read waiting for a writer (setAsideUnusableLock).
    const QString lockPath = settingsFile + QStringLiteral(".lock");
    const QFileInfo leftLock(lockPath);
    const bool lockWasLeft = leftLock.isFile() && !leftLock.isSymLink();
    const QDateTime interruptedAt = lockWasLeft ? leftLock.lastModified() : QDateTime();
    if (!setAsideUnusableLock(settingsFile) && lockWasLeft && leftLock.size() == 0)
        removeStaleEmptyLock(settingsFile);
    // While the lock is held no save of this file is under way.
    QLockFile lock(settingsFile + QStringLiteral(".lock"));
    if (!lock.tryLock(0))
        return 0;
    // The program's own saves name their temporary file so that no copy of
    // the user's is taken for one.
    const QString own = file.fileName() + QLatin1String(FileUtils::kUnfinishedSave);
    // The name Qt gives the temporary file of a settings save (the file's
    // name, a dot and six letters or digits) is one a user may give a copy
    // too ("Orvane.ini.backup"): such a file is taken for an unfinished save
    // only beside the lock that save left, and when it was made while that
    // save ran (a copy of the user's is older, or made later).
    const QString qtPrefix = file.fileName() + QLatin1Char('.');
    const auto sixLettersOrDigits = [](const QString& name, int from) {
        return name.size() == from + 6 && std::all_of(name.cbegin() + from, name.cend(), [](QChar c) {
                   return c.unicode() < 128 && c.isLetterOrNumber();
               });
    };
    const auto duringInterruptedSave = [&interruptedAt](const QFileInfo& entry) {
        if (!interruptedAt.isValid())
            return false;
        // Made then, where the file system keeps that (a copy keeps the
        // original's time of the last write when asked to); else written.
        const QDateTime made = entry.birthTime().isValid() ? entry.birthTime() : entry.lastModified();
        const qint64 after = interruptedAt.msecsTo(made);
        return after >= 0 && after <= kInterruptedSaveMs;
    };
    QStringList removed;
    const QFileInfoList entries = file.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (entry.isSymLink() || !name.startsWith(qtPrefix))
            continue;
        const bool temporary = name.startsWith(own) ? sixLettersOrDigits(name, own.size())
                                                    : sixLettersOrDigits(name, qtPrefix.size()) && duringInterruptedSave(entry);
        if (temporary && QFile::remove(entry.filePath()))
            removed << entry.filePath();
    }
    lock.unlock();
    for (const QString& path : removed)
        TQ_LOG(3) << L"tq::Settings - removed one of the temporary files of saves an earlier run left unfinished: "
                  << path;
    return removed.size();
}

bool Settings::keepPrivate(const QString& settingsFile)
{
    if (settingsFile.isEmpty())
        return false;
    const QFileDevice::Permissions own = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QFileInfo info(settingsFile);
    if (info.exists())
        return (info.permissions() & others) == 0 || QFile::setPermissions(settingsFile, own);
    if (!FileUtils::makeFolder(info.absolutePath()))
        return false;
#ifdef Q_OS_UNIX
    // Created with these permissions, never readable by others for a moment.
    const int fd = ::open(QFile::encodeName(settingsFile).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return QFileInfo::exists(settingsFile) && keepPrivate(settingsFile); // made meanwhile
    ::close(fd);
    return true;
#else
    QFile created(settingsFile);
    return created.open(QIODevice::WriteOnly | QIODevice::NewOnly) && created.setPermissions(own);
#endif
}

} // namespace tq
