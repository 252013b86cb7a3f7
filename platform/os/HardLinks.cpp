#include "os/HardLinks.h"

#include <cerrno>
#include <unistd.h>

namespace tq {

HardLinks::HardLinks() = default;

HardLinks::~HardLinks() = default;

int HardLinks::link(const QByteArray& existing, const QByteArray& newName)
{
    return ::link(existing.constData(), newName.constData()) == 0 ? 0 : errno;
}

bool HardLinks::isUnsupported(int error)
{
    // FAT and exFAT answer EPERM; some file systems in user space answer
    // that the call is not there.
    return error == EPERM || error == EOPNOTSUPP || error == ENOTSUP || error == ENOSYS;
}

} // namespace tq
