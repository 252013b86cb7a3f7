/*
 * Refuses writes that append to a file and passes the others to the base class.
 */
#include "support/FakeEventCacheWrites.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace tq {

FakeEventCacheWrites::FakeEventCacheWrites() = default;

FakeEventCacheWrites::~FakeEventCacheWrites() = default;

int FakeEventCacheWrites::writeAt(int descriptor, const QByteArray& bytes, qint64 offset)
{
    struct stat held;
    const int flags = ::fcntl(descriptor, F_GETFL);
    // With 100 bytes held, offset 100 is refused and 99 passes; an empty file takes its first
    // write at 0, unless opened with O_APPEND.
    if ((flags >= 0 && (flags & O_APPEND))
        || (::fstat(descriptor, &held) == 0 && held.st_size > 0 && offset >= held.st_size)) {
        ++m_refused;
        return EPERM;
    }
    return EventCacheWrites::writeAt(descriptor, bytes, offset);
}

int FakeEventCacheWrites::refused() const
{
    return m_refused;
}

} // namespace tq
