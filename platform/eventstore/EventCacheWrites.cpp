/*
 * Writes bytes at a given offset with pwrite, which does not move the descriptor's own position,
 * until all are taken or an error ends it.
 */
#include "eventstore/EventCacheWrites.h"

#include <cerrno>
#include <unistd.h>

namespace tq {

EventCacheWrites::EventCacheWrites() = default;

EventCacheWrites::~EventCacheWrites() = default;

int EventCacheWrites::writeAt(int descriptor, const QByteArray& bytes, qint64 offset)
{
    const char* at = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::pwrite(descriptor, at, size_t(left), off_t(offset));
        if (written < 0) {
            // A signal interrupted the call before it wrote anything; the same write is repeated.
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A write that takes nothing and says nothing: the disk is full.
        if (written == 0)
            return ENOSPC;
        // pwrite may take fewer bytes than asked.
        at += written;
        left -= written;
        offset += written;
    }
    return 0;
}

} // namespace tq
