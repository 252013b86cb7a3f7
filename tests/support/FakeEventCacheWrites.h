#pragma once

#include "eventstore/EventCacheWrites.h"

namespace tq {

// A file system that refuses a write at a file's end as FAT in user space
// does: EPERM for every write through a handle opened for appending, and
// for a write that starts at the end of a file that holds something (it
// grows only the files it has just made). Any other write is the
// system's. Counts the refusals.
class FakeEventCacheWrites : public EventCacheWrites
{
public:
    FakeEventCacheWrites();
    ~FakeEventCacheWrites() override;

    int writeAt(int descriptor, const QByteArray& bytes, qint64 offset) override;

    int refused() const;

private:
    int m_refused = 0;
};

} // namespace tq
