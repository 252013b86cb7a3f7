#include "byteio/FileUtils.h"

#include "byteio/DiskWrites.h"
#include "os/FilePermissions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tq {

namespace {

QString xdgFolder(const char* variable, const QString& fallbackBelowHome)
{
    const QString value = qEnvironmentVariable(variable);
    // Relative paths in these variables are ignored, as the XDG rules say.
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::cleanPath(QDir::homePath() + QLatin1Char('/') + fallbackBelowHome);
}

#ifdef Q_OS_UNIX
QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A mode refused is no harm where the file system keeps none (FAT, exFAT):
// everything on it is as private as its mount makes it. The refusal may say
// so itself; EPERM says as well that the folder is someone else's, which
// it is unless the file system shows a file the user makes there as its
// mount's too.
bool folderKeepsNoModes(int error, const FilePermissions::Status& seen, const QString& folder)
{
    if (FilePermissions::saysNoPermissions(error))
        return true;
    return error == EPERM
        && (seen.owner == FilePermissions::user() || !FileUtils::keepsPermissions(folder));
}

// Writes the bytes to a new temporary file beside the path, made with the
// owner's permissions alone, flushes it to the disk and renames it over the
// path; the temporary file is removed when any of that fails.
bool replaceWhole(const QString& path, const QByteArray& bytes, QString* problem)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = QFile::encodeName(path) + FileUtils::kUnfinishedSave;
        for (int i = 0; i < 6; ++i)
            temporary += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0 && errno != EEXIST) {
            *problem = systemError(errno);
            return false;
        }
    }
    if (fd < 0) {
        *problem = QStringLiteral("no temporary file can be made beside %1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    // Created with these permissions, whatever the umask left. The file
    // is the user's, just made: a refusal of its mode is its file system's,
    // which keeps none (whoever it shows as the owner).
    const int refused = FilePermissions::instance()->setModeOf(fd, 0600);
    bool written = refused == 0 || FilePermissions::isUnsupported(refused);
    if (!written)
        errno = refused;
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (written && left > 0) {
        const ssize_t count = ::write(fd, data, size_t(left));
        if (count < 0 && errno == EINTR)
            continue;
        written = count > 0;
        if (written) {
            data += count;
            left -= count;
        } else if (count == 0) {
            errno = ENOSPC;
        }
    }
    written = written && ::fsync(fd) == 0;
    int error = written ? 0 : errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        ::unlink(temporary.constData());
        *problem = systemError(error);
    }
    return written;
}
#endif

// Makes the folder its owner's alone (0700); true as well where its file
// system keeps no permissions and the folder can be written.
bool makeFolderPrivate(const QString& folder)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(folder);
    FilePermissions* permissions = FilePermissions::instance();
    const int error = permissions->setMode(name, 0700);
    FilePermissions::Status seen;
    return error == 0
        || (permissions->statusOf(name, &seen) == 0 && S_ISDIR(seen.mode)
            && ::access(name.constData(), W_OK | X_OK) == 0 && folderKeepsNoModes(error, seen, folder));
#else
    return QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
#endif
}

#ifdef Q_OS_UNIX
QString userName(unsigned id)
{
    struct passwd entry;
    struct passwd* found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(uid_t(id), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(id);
}

QString groupName(unsigned id)
{
    struct group entry;
    struct group* found = nullptr;
    std::vector<char> buffer(4096);
    while (::getgrgid_r(gid_t(id), &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (found && found->gr_name)
        return QString::fromLocal8Bit(found->gr_name);
    return QString::number(id);
}

using AccessList = std::function<int(QList<FilePermissions::AccessEntry>*)>;

// Who besides the user may write (a secret: or read) what is the user's:
// the others through the mode; a group, the user's own or another, where
// another user is in it (a secret's group never may): a group of the user
// alone lets nobody else in; and where the file has an access control
// list, each user and group named there.
// The list is read only where the mode's group bits grant what is judged:
// with a list they are its mask, which bounds its group's entry and every
// named one.
void judgeOthers(const FilePermissions::Status& seen, const AccessList& accessList, bool secret,
                 FileUtils::Ownership* found)
{
    const unsigned self = FilePermissions::user();
    const unsigned barred = secret ? 06u : 02u;
    const unsigned othersRights = seen.mode & 07u;
    const unsigned groupBits = (seen.mode >> 3) & 07u;
    bool mayWrite = (othersRights & 02u) != 0;
    bool mayRead = secret && (othersRights & 04u) != 0;
    const bool byMode = mayWrite || mayRead;
    unsigned groupRights = groupBits;
    QList<FilePermissions::AccessEntry> list;
    if ((groupBits & barred) && accessList(&list) != 0) {
        // A list that cannot be read may name anyone within the mask.
        list.clear();
        mayWrite = mayWrite || (groupBits & 02u);
        mayRead = mayRead || (groupBits & 04u);
    }
    unsigned mask = 07u;
    for (const FilePermissions::AccessEntry& entry : list) {
        if (entry.tag == FilePermissions::eMaskEntry)
            mask = entry.rights;
        else if (entry.tag == FilePermissions::eGroupEntry)
            groupRights = entry.rights;
    }
    if (!list.isEmpty())
        groupRights &= mask;
    // Asked once a group: the user database is gone through for each.
    QMap<unsigned, bool> shared;
    const auto groupIsOthers = [&](unsigned group) {
        if (secret)
            return true;
        if (!shared.contains(group))
            shared.insert(group, !FilePermissions::instance()->otherUsersIn(group).isEmpty());
        return shared.value(group);
    };
    const auto grants = [&](unsigned rights) {
        mayWrite = mayWrite || (rights & 02u);
        mayRead = mayRead || (rights & 04u);
    };
    if ((groupRights & barred) && groupIsOthers(seen.group)) {
        grants(groupRights & barred);
        // Named where it is the way in: a group that others share.
        if (!secret && !byMode)
            found->sharedGroup = groupName(seen.group);
    }
    for (const FilePermissions::AccessEntry& entry : list) {
        const unsigned rights = entry.rights & mask & barred;
        if (rights == 0)
            continue;
        if (entry.tag == FilePermissions::eUserEntry && entry.id != self) {
            grants(rights);
            if (!byMode)
                found->accessEntries.append(QStringLiteral("user:") + userName(entry.id));
        } else if (entry.tag == FilePermissions::eNamedGroupEntry && groupIsOthers(entry.id)) {
            grants(rights);
            if (!byMode)
                found->accessEntries.append(QStringLiteral("group:") + groupName(entry.id));
        }
    }
    if (mayWrite)
        found->others = FileUtils::eOthersMayWrite;
    else if (mayRead)
        found->others = FileUtils::eOthersMayRead;
}

// Judged by what stat and the access control list show, and by the file
// system of the folder where that says the user is not alone.
FileUtils::Ownership judged(const FilePermissions::Status& seen, const AccessList& accessList, const QString& folder,
                            FileUtils::EHolds holds)
{
    FileUtils::Ownership found;
    found.owner = seen.owner;
    found.mode = seen.mode & 07777;
    if (seen.owner != FilePermissions::user())
        found.others = FileUtils::eAnotherUsers;
    else
        judgeOthers(seen, accessList, holds == FileUtils::eHoldsSecret, &found);
    // What a file system without permissions shows tells nothing.
    if (found.others != FileUtils::eUsersAlone && !FileUtils::keepsPermissions(folder)) {
        found.others = FileUtils::eUsersAlone;
        found.sharedGroup.clear();
        found.accessEntries.clear();
    }
    // Named for the user where it is someone else's (the key is judged at
    // every use: the user's own is not looked up).
    if (found.others != FileUtils::eUsersAlone)
        found.ownerName = userName(seen.owner);
    return found;
}
#endif

} // namespace

const char FileUtils::kUnfinishedSave[] = ".unfinished-save-";

FileUtils::Ownership FileUtils::ownershipOf(const QString& path, EHolds holds)
{
#ifdef Q_OS_UNIX
    FilePermissions::Status seen;
    if (path.isEmpty() || FilePermissions::instance()->statusOf(QFile::encodeName(path), &seen) != 0)
        return Ownership();
    const QByteArray name = QFile::encodeName(path);
    const AccessList accessList = [&name](QList<FilePermissions::AccessEntry>* entries) {
        return FilePermissions::instance()->accessListOf(name, entries);
    };
    return judged(seen, accessList, S_ISDIR(seen.mode) ? path : QFileInfo(path).absolutePath(), holds);
#else
    Q_UNUSED(path);
    Q_UNUSED(holds);
    return Ownership();
#endif
}

FileUtils::Ownership FileUtils::ownershipOfOpen(int descriptor, const QString& path, EHolds holds)
{
#ifdef Q_OS_UNIX
    FilePermissions::Status seen;
    if (FilePermissions::instance()->statusOfOpen(descriptor, &seen) != 0)
        return Ownership();
    const AccessList accessList = [descriptor](QList<FilePermissions::AccessEntry>* entries) {
        return FilePermissions::instance()->accessListOfOpen(descriptor, entries);
    };
    return judged(seen, accessList, QFileInfo(path).absolutePath(), holds);
#else
    Q_UNUSED(descriptor);
    Q_UNUSED(path);
    Q_UNUSED(holds);
    return Ownership();
#endif
}

QString FileUtils::permissionsText(unsigned mode)
{
    static const char letters[] = "rwxrwxrwx";
    QString text;
    for (int bit = 0; bit < 9; ++bit)
        text += (mode & (0400u >> bit)) ? QLatin1Char(letters[bit]) : QLatin1Char('-');
    return text;
}

QString FileUtils::ownershipText(const Ownership& ownership)
{
    switch (ownership.others) {
    case eAnotherUsers:
        return QStringLiteral("it is the user %1's (%2)").arg(ownership.ownerName).arg(ownership.owner);
    case eOthersMayWrite:
    case eOthersMayRead: {
        const QString may = ownership.others == eOthersMayWrite ? QStringLiteral("write into it")
                                                                : QStringLiteral("read it");
        const QString mode = permissionsText(ownership.mode);
        if (!ownership.accessEntries.isEmpty())
            return QStringLiteral("entries of its access control list let others %1 (%2; %3)")
                .arg(may, ownership.accessEntries.join(QStringLiteral(", ")), mode);
        if (!ownership.sharedGroup.isEmpty())
            return QStringLiteral("the group %1, which other users are in, may %2 (%3)")
                .arg(ownership.sharedGroup, may, mode);
        return QStringLiteral("others may %1 (%2)").arg(may, mode);
    }
    case eUsersAlone:
        break;
    }
    return QString();
}

bool FileUtils::keepsPermissions(const QString& folder)
{
#ifdef Q_OS_UNIX
    // Named as the data folder's probe, which its start removes where a
    // kill left one.
    FilePermissions* permissions = FilePermissions::instance();
    if (permissions->isCardFileSystem(QFile::encodeName(folder)))
        return false;
    QByteArray name = QFile::encodeName(folder) + "/probe-XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return true;
    const int refused = permissions->setModeOf(fd, 0600);
    FilePermissions::Status seen;
    const bool shown = permissions->statusOfOpen(fd, &seen) == 0;
    ::close(fd);
    ::unlink(name.constData());
    if (FilePermissions::saysNoPermissions(refused))
        return false;
    return !(shown && (seen.owner != FilePermissions::user() || (refused == 0 && (seen.mode & 0777) != 0600)));
#else
    Q_UNUSED(folder);
    return true;
#endif
}

QString FileUtils::userLogDir()
{
    // Qt names no state folder; the XDG rule is applied here.
    return xdgFolder("XDG_STATE_HOME", QStringLiteral(".local/state"));
}

QString FileUtils::userDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString FileUtils::userDesktop()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString FileUtils::userPictures()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

QString FileUtils::userConfigDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString FileUtils::userCacheDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
}

QString FileUtils::applicationDir()
{
    const QString overridden = qEnvironmentVariable("ORVANE_APPLICATION_DIR");
    if (!overridden.isEmpty())
        return QDir::cleanPath(overridden);
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString FileUtils::programFolder(const QString& base)
{
    QString organisation = QCoreApplication::organizationName();
    QString application = QCoreApplication::applicationName();
    if (organisation.isEmpty())
        organisation = QStringLiteral("Velmora");
    if (application.isEmpty())
        application = QStringLiteral("Orvane");
    return base + QLatin1Char('/') + organisation + QLatin1Char('/') + application;
}

bool FileUtils::erase(const QString& path)
{
    if (path.isEmpty())
        return false;
    QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

QString FileUtils::kindOfMode(unsigned mode)
{
#ifdef Q_OS_UNIX
    if (S_ISREG(mode))
        return QString();
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISLNK(mode))
        return QStringLiteral("a symbolic link");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("a device");
#else
    Q_UNUSED(mode);
    return QString();
#endif
}

QString FileUtils::otherThanAFile(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat seen;
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &seen) != 0)
        return QString();
    return kindOfMode(seen.st_mode);
#else
    const QFileInfo info(path);
    if (info.isSymLink())
        return QStringLiteral("a symbolic link");
    if (info.isDir())
        return QStringLiteral("a folder");
    return QString();
#endif
}

QMap<int, QString> FileUtils::copiesAside(const QString& path)
{
    const QFileInfo file(path);
    const QString base = file.fileName() + QStringLiteral(".damaged");
    const QRegularExpression copyName(QStringLiteral("^%1(?:-([0-9]{1,9}))?$").arg(QRegularExpression::escape(base)));
    QMap<int, QString> copies;
    const QStringList names = file.dir().entryList(QStringList{ base + QLatin1Char('*') },
                                                   QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = copyName.match(name);
        if (match.hasMatch())
            copies.insert(match.captured(1).isEmpty() ? 1 : match.captured(1).toInt(), name);
    }
    return copies;
}

QString FileUtils::nextCopyAside(const QString& path)
{
    // A new copy follows the newest.
    const QMap<int, QString> copies = copiesAside(path);
    const int number = copies.isEmpty() ? 1 : copies.lastKey() + 1;
    return path + QStringLiteral(".damaged") + (number == 1 ? QString() : QStringLiteral("-%1").arg(number));
}

QStringList FileUtils::removeOldestCopiesAside(const QString& path)
{
    QMap<int, QString> copies = copiesAside(path);
    const QString folder = QFileInfo(path).absolutePath() + QLatin1Char('/');
    QStringList removed;
    while (copies.size() > kMaxSetAside) {
        const QString oldest = copies.take(copies.firstKey());
        const QFileInfo info(folder + oldest);
        if (info.isDir() && !info.isSymLink() ? QDir().rmdir(info.filePath()) : QFile::remove(info.filePath()))
            removed.append(oldest);
    }
    return removed;
}

QString FileUtils::setAside(const QString& path, QStringList* removed)
{
    const QString aside = nextCopyAside(path);
#ifdef Q_OS_UNIX
    // As it is: also a broken link, which QFile takes for nothing.
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0)
        return QString();
#else
    if (!QFile::rename(path, aside))
        return QString();
#endif
    const QStringList made = removeOldestCopiesAside(path);
    if (removed)
        *removed = made;
    return QFileInfo(aside).fileName();
}

bool FileUtils::makeFolder(const QString& folder)
{
    const QString whole = QDir::cleanPath(QDir(folder).absolutePath());
    // The folders missing, the uppermost first.
    QStringList missing;
    for (QString at = whole; !QFileInfo::exists(at);) {
        missing.prepend(at);
        const QString above = QFileInfo(at).absolutePath();
        if (above == at)
            break;
        at = above;
    }
#ifdef Q_OS_UNIX
    for (const QString& made : missing) {
        const QByteArray name = QFile::encodeName(made);
        // Made so, no other user has a moment in which to use it.
        if (::mkdir(name.constData(), 0700) != 0) {
            if (errno == EEXIST && QFileInfo(made).isDir())
                continue; // made meanwhile: judged as any folder that is there
            return false;
        }
        // A umask that takes the owner's own rights away, or a file system
        // that makes its mount's mode, leaves another.
        FilePermissions::Status seen;
        if (FilePermissions::instance()->statusOf(name, &seen) != 0)
            return false;
        if ((seen.mode & 07777) != 0700 && !makeFolderPrivate(made))
            return false;
    }
#else
    for (const QString& made : missing) {
        if (!QDir().mkdir(made) && !QFileInfo(made).isDir())
            return false;
        if (!makeFolderPrivate(made))
            return false;
    }
#endif
    return QFileInfo(whole).isDir();
}

bool FileUtils::writePrivately(const QString& path, const QByteArray& bytes, QString* error, bool privateFolder)
{
    const QString folder = QFileInfo(path).absolutePath();
    const bool made = !QFileInfo::exists(folder);
    if (!makeFolder(folder) || ((made || privateFolder) && !makeFolderPrivate(folder))) {
        if (error)
            *error = QStringLiteral("cannot make the folder %1 its owner's").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    // A save another instance makes just now ends first (it may hold the
    // lock a moment); a lock that stays is left to the next start, which
    // also sets aside what is no file at its place (Qt would read a named
    // pipe there, waiting for a writer).
    QLockFile lock(path + QStringLiteral(".lock"));
    if (otherThanAFile(path + QStringLiteral(".lock")).isEmpty())
        lock.tryLock(2000);
    // The rename below replaces a symbolic link in the file's place by the
    // file, so that nothing outside is overwritten or made this owner's.
#ifdef Q_OS_UNIX
    QString problem;
    if (!replaceWhole(path, bytes, &problem)) {
        if (error)
            *error = problem;
        return false;
    }
    DiskWrites::written(path);
    return true;
#else
    if (QFileInfo(path).isSymLink() && !QFile::remove(path)) {
        if (error)
            *error = QStringLiteral("cannot remove the link in the place of %1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    QSaveFile file(path);
    const QFileDevice::Permissions own = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // The temporary file is its owner's before anything is written into it;
    // the rename keeps that.
    const bool written = file.open(QIODevice::WriteOnly) && file.setPermissions(own)
        && file.write(bytes) == bytes.size() && file.commit();
    if (!written && error)
        *error = file.errorString();
    if (written)
        DiskWrites::written(path);
    return written;
#endif
}

} // namespace tq
