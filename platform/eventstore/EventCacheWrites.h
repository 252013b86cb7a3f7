#pragma once

#include "os/SeamInstance.h"

#include <QByteArray>

namespace tq {

// Writes the event store's records into its open file at the place the
// store names, never through O_APPEND: some file systems refuse a write at
// a file's end (FAT in user space answers EPERM to every write of a
// handle opened for appending, and to one at the end of a file it did not
// just make), and the store then writes the file whole.
//
// Tests install a FakeEventCacheWrites (tests/support) with setInstance().
class EventCacheWrites : public SeamInstance<EventCacheWrites>
{
    friend class SeamInstance<EventCacheWrites>;

public:
    virtual ~EventCacheWrites();

    // Writes all the bytes at the offset of the open file; 0, or the
    // system's error number (errno) of the refusal, after which a part of
    // the bytes may stand in the file.
    virtual int writeAt(int descriptor, const QByteArray& bytes, qint64 offset);

protected:
    EventCacheWrites();

private:
    EventCacheWrites(const EventCacheWrites&) = delete;
    EventCacheWrites& operator=(const EventCacheWrites&) = delete;
};

} // namespace tq
