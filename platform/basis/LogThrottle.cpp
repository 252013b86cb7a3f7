/*
 * Remembers for each key when its last line was let through; refused calls leave that time alone,
 * so a steady stream still passes once per interval.
 */
#include "basis/LogThrottle.h"

namespace tq {

LogThrottle::LogThrottle(qint64 intervalMs)
    : m_intervalMs(intervalMs)
{
}

bool LogThrottle::allow(const QString& key, qint64 now, int* heldBack)
{
    auto found = m_entries.find(key);
    if (found != m_entries.end() && now - found->written < m_intervalMs) {
        ++found->heldBack;
        return false;
    }
    // Read before the insert below, which overwrites the entry and its count.
    if (heldBack)
        *heldBack = found == m_entries.end() ? 0 : found->heldBack;
    m_entries.insert(key, Entry{ now, 0 });
    return true;
}

} // namespace tq
