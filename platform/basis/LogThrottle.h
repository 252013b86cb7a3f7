#pragma once

#include <QHash>
#include <QString>

namespace tq {

// Lets a repeated log line through once per key and interval and counts
// the lines held back in between, so that outside input failing again and
// again (a camera sending broken frames) gives one line a minute, not one
// per frame. Not thread-safe: one user thread.
class LogThrottle
{
public:
    explicit LogThrottle(qint64 intervalMs);

    // True when the line of the key may be written at the time (milliseconds
    // of any monotonic clock); *heldBack receives the number of its lines
    // held back since the last one written.
    bool allow(const QString& key, qint64 now, int* heldBack = nullptr);

private:
    struct Entry
    {
        qint64 written = 0;
        int heldBack = 0;
    };

    qint64 m_intervalMs;
    QHash<QString, Entry> m_entries;
};

} // namespace tq
