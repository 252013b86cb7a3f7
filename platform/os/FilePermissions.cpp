#include "os/FilePermissions.h"

#include <QMutex>
#include <QtEndian>

#include <cerrno>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace tq {

namespace {

void fill(const struct stat& seen, FilePermissions::Status* status)
{
    status->owner = unsigned(seen.st_uid);
    status->group = unsigned(seen.st_gid);
    status->mode = unsigned(seen.st_mode);
}

// The attribute in which the kernel keeps a file's access control list.
const char kAccessListAttribute[] = "system.posix_acl_access";

// The errors by which a file says that it has no list beyond its mode, or
// its file system none at all.
bool noAccessList(int error)
{
    return error == ENODATA || FilePermissions::saysNoPermissions(error);
}

// The list as the attribute holds it: its version (2), then an entry of
// eight bytes each (tag, rights, id), little-endian.
int parsedAccessList(const QByteArray& bytes, QList<FilePermissions::AccessEntry>* entries)
{
    const char* data = bytes.constData();
    if (bytes.size() < 4 || (bytes.size() - 4) % 8 != 0 || qFromLittleEndian<quint32>(data) != 2)
        return EINVAL;
    for (int at = 4; at < bytes.size(); at += 8) {
        FilePermissions::AccessEntry entry;
        switch (qFromLittleEndian<quint16>(data + at)) {
        case 0x01:
            entry.tag = FilePermissions::eOwnerEntry;
            break;
        case 0x02:
            entry.tag = FilePermissions::eUserEntry;
            break;
        case 0x04:
            entry.tag = FilePermissions::eGroupEntry;
            break;
        case 0x08:
            entry.tag = FilePermissions::eNamedGroupEntry;
            break;
        case 0x10:
            entry.tag = FilePermissions::eMaskEntry;
            break;
        case 0x20:
            entry.tag = FilePermissions::eOthersEntry;
            break;
        default:
            entries->clear();
            return EINVAL;
        }
        entry.rights = qFromLittleEndian<quint16>(data + at + 2) & 07u;
        entry.id = qFromLittleEndian<quint32>(data + at + 4);
        entries->append(entry);
    }
    return 0;
}

// Reads the attribute through get(buffer, size), which answers as
// getxattr does.
template<typename Get>
int readAccessList(Get get, QList<FilePermissions::AccessEntry>* entries)
{
    entries->clear();
    // The list may grow between asking its size and reading it.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = get(nullptr, 0);
        if (size < 0)
            return noAccessList(errno) ? 0 : errno;
        QByteArray bytes(int(size), '\0');
        const ssize_t read = get(bytes.data(), size_t(bytes.size()));
        if (read < 0 && errno == ERANGE)
            continue;
        if (read < 0)
            return noAccessList(errno) ? 0 : errno;
        bytes.truncate(int(read));
        return parsedAccessList(bytes, entries);
    }
    return ERANGE;
}

// The database's user id of a login name.
bool userIdOf(const char* name, uid_t* id)
{
    struct passwd entry;
    struct passwd* found = nullptr;
    std::vector<char> buffer(4096);
    int error;
    while ((error = ::getpwnam_r(name, &entry, buffer.data(), buffer.size(), &found)) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (error != 0 || !found)
        return false;
    *id = found->pw_uid;
    return true;
}

} // namespace

FilePermissions::FilePermissions() = default;

FilePermissions::~FilePermissions() = default;

int FilePermissions::setMode(const QByteArray& path, unsigned mode)
{
    return ::chmod(path.constData(), mode_t(mode)) == 0 ? 0 : errno;
}

int FilePermissions::setModeOf(int descriptor, unsigned mode)
{
    return ::fchmod(descriptor, mode_t(mode)) == 0 ? 0 : errno;
}

int FilePermissions::statusOf(const QByteArray& path, Status* status)
{
    struct stat seen;
    if (::stat(path.constData(), &seen) != 0)
        return errno;
    fill(seen, status);
    return 0;
}

int FilePermissions::statusOfOpen(int descriptor, Status* status)
{
    struct stat seen;
    if (::fstat(descriptor, &seen) != 0)
        return errno;
    fill(seen, status);
    return 0;
}

int FilePermissions::accessListOf(const QByteArray& path, QList<AccessEntry>* entries)
{
    return readAccessList(
        [&path](void* buffer, size_t size) {
            return ::getxattr(path.constData(), kAccessListAttribute, buffer, size);
        },
        entries);
}

int FilePermissions::accessListOfOpen(int descriptor, QList<AccessEntry>* entries)
{
    return readAccessList(
        [descriptor](void* buffer, size_t size) { return ::fgetxattr(descriptor, kAccessListAttribute, buffer, size); },
        entries);
}

QStringList FilePermissions::otherUsersIn(unsigned group)
{
    const uid_t self = ::geteuid();
    QStringList others;
    struct group entry;
    struct group* found = nullptr;
    std::vector<char> buffer(4096);
    while (::getgrgid_r(gid_t(group), &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    for (char** member = found ? found->gr_mem : nullptr; member && *member; ++member) {
        // Another name of this user is no other user; a name the user
        // database does not know may be anyone's.
        uid_t id;
        if (!userIdOf(*member, &id) || id != self)
            others.append(QString::fromLocal8Bit(*member));
    }
    // The whole user database is gone through, as nothing else names the
    // users whose own group it is; the one pass of the process at a time.
    static QMutex passing;
    const QMutexLocker locker(&passing);
    ::setpwent();
    struct passwd user;
    struct passwd* next = nullptr;
    std::vector<char> line(4096);
    for (;;) {
        const int error = ::getpwent_r(&user, line.data(), line.size(), &next);
        if (error == ERANGE) {
            line.resize(line.size() * 2);
            continue;
        }
        if (error != 0 || !next)
            break;
        const QString name = QString::fromLocal8Bit(next->pw_name);
        if (next->pw_gid == gid_t(group) && next->pw_uid != self && !others.contains(name))
            others.append(name);
    }
    ::endpwent();
    return others;
}

bool FilePermissions::isCardFileSystem(const QByteArray& path)
{
    // The kinds' numbers as statfs gives them (linux/magic.h).
    const unsigned long kFat = 0x4d44;
    const unsigned long kExFat = 0x2011BAB0;
    struct statfs seen;
    if (::statfs(path.constData(), &seen) != 0)
        return false;
    const unsigned long kind = static_cast<unsigned long>(seen.f_type);
    return kind == kFat || kind == kExFat;
}

unsigned FilePermissions::user()
{
    return unsigned(::geteuid());
}

unsigned FilePermissions::usersGroup()
{
    return unsigned(::getegid());
}

bool FilePermissions::isUnsupported(int error)
{
    // FAT answers EPERM to a mode other than its mount's; some file systems
    // in user space have no call for it at all.
    return error == EPERM || saysNoPermissions(error);
}

bool FilePermissions::saysNoPermissions(int error)
{
    return error == EOPNOTSUPP || error == ENOTSUP || error == ENOSYS;
}

} // namespace tq
