#pragma once

#include "eventstore/EventDB.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

namespace tq {

// The event store's file in its cache folder: a header (the letters "OEVC"
// and the format's version, 32 bits little-endian) and then one record per
// change, appended as it happens so that storing an event writes only that
// event. A record is its payload's length and the payload's CRC-32 (both 32
// bits little-endian) and the payload: an event (kind 1) or the messages of
// one mailbox marked seen (kind 2). Reading replays the records with the
// store's own rules (time order, at most EventDB::kMaxAlarms events), so
// the file may hold more records than the store keeps; the store rewrites
// it whole from time to time.
//
// A record cut short at the end of the file is what a program killed while
// appending leaves behind, and also what a damaged length reaching past the
// end looks like: the reader drops it, and whatever follows, and keeps
// everything before it (cutShort; the store keeps the file aside). So it
// does where the file's end turned to NUL bytes: a record whose length or
// checksum fails, whose bytes end in NUL and after which nothing but NUL
// follows (nulTail too). Anything else that does not read (another file,
// another version, a wrong checksum or an unreadable record before the
// last) makes the whole file unreadable.
class EventCacheFile
{
public:
    using Alarm = EventDB::Alarm;

    static constexpr quint32 kVersion = 1;
    static constexpr int kHeaderBytes = 8;
    // The largest payload a record may have; an event whose texts do not
    // fit is not written.
    static constexpr quint32 kMaxPayloadBytes = 16384;
    // A file larger than this is none the store wrote: refused unread.
    static constexpr qint64 kMaxFileBytes = qint64(1) << 30;

    // The file's name in the cache folder.
    static QString fileName();

    struct Contents
    {
        bool readable = false;
        // Why the file is unreadable (empty when it is readable).
        QString problem;
        // The events the records leave, oldest first.
        QList<Alarm> alarms;
        // Records read, and the bytes they end at.
        int records = 0;
        qint64 validBytes = 0;
        // A record cut short at the end was dropped.
        bool cutShort = false;
        // The end dropped is NUL bytes from within its first record on.
        bool nulTail = false;
    };
    // Reads a whole file from the device (at its start).
    static Contents read(QIODevice& device);
    static Contents read(const QByteArray& bytes);

    static QByteArray header();
    // One record; empty when the event's texts do not fit into a record.
    static QByteArray eventRecord(const Alarm& alarm);
    static QByteArray seenRecord(const NodeID& nodeID, int mailboxID);
    // A whole file holding these events.
    static QByteArray wholeFile(const QList<Alarm>& alarms);

    // The store's rules, shared by the store and the reader. Inserts the
    // event after those of the same or an earlier time; true when the
    // oldest was dropped for it.
    static bool insert(QList<Alarm>& alarms, const Alarm& alarm);
    // Marks the messages of a camera's mailbox as seen; the number changed.
    static int markSeen(QList<Alarm>& alarms, const NodeID& nodeID, int mailboxID);

private:
    EventCacheFile() = delete;
};

} // namespace tq
