#include "os/FilePermissions.h"

#include <cerrno>
#include <sys/stat.h>

namespace tq {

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

bool FilePermissions::isUnsupported(int error)
{
    // FAT answers EPERM to a mode other than its mount's; some file systems
    // in user space have no call for it at all.
    return error == EPERM || error == EOPNOTSUPP || error == ENOTSUP || error == ENOSYS;
}

} // namespace tq
