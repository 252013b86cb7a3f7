#include "os/FilePermissions.h"

#include <cerrno>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace tq {

namespace {

void fill(const struct stat& seen, FilePermissions::Status* status)
{
    status->owner = unsigned(seen.st_uid);
    status->group = unsigned(seen.st_gid);
    status->mode = unsigned(seen.st_mode);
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
