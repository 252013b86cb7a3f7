/*
 * Keeps a bounded list of camera operations in the order they were recorded and hands out copies,
 * filtered on request. Nothing here locks the list, so calls must stay on one thread.
 */
#include "sim/SimJournal.h"

namespace tq {
namespace sim {

SimJournal& SimJournal::instance()
{
    static SimJournal journal;
    return journal;
}

SimJournal::SimJournal() = default;

void SimJournal::record(const QString& operation, const NodeID& camera, const QString& detail)
{
    // Room is made before appending, so the list never exceeds kMaxEntries: entry 20001 pushes out
    // the first.
    if (m_entries.size() >= kMaxEntries)
        m_entries.removeFirst();
    m_entries.append(Entry{ operation, camera, detail });
}

QList<SimJournal::Entry> SimJournal::entries() const
{
    return m_entries;
}

QList<SimJournal::Entry> SimJournal::entries(const QString& operation, const NodeID& camera) const
{
    QList<Entry> result;
    for (const Entry& entry : m_entries) {
        // An empty camera matches every camera, while the operation must match exactly.
        if (entry.operation == operation && (camera.isEmpty() || entry.camera == camera))
            result.append(entry);
    }
    return result;
}

QStringList SimJournal::details(const QString& operation, const NodeID& camera) const
{
    QStringList result;
    for (const Entry& entry : entries(operation, camera))
        result.append(entry.detail);
    return result;
}

int SimJournal::count() const
{
    // Counts the entries still held, so it stops rising at kMaxEntries.
    return m_entries.size();
}

void SimJournal::clear()
{
    m_entries.clear();
}

} // namespace sim
} // namespace tq
