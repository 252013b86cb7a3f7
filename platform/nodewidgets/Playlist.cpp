/*
 * Holds the chosen stretches in a list, in the order append() was called; nothing is sorted,
 * merged or checked, so duplicates stay.
 */
#include "nodewidgets/Playlist.h"

namespace tq {

Playlist::Playlist() = default;

QList<Playlist::Entry> Playlist::entries() const
{
    return m_entries;
}

void Playlist::append(const NodeID& node, const TqPEGTime& first, const TqPEGTime& last)
{
    m_entries.append(Entry{ node, first, last });
}

int Playlist::count() const
{
    return m_entries.size();
}

bool Playlist::isEmpty() const
{
    return m_entries.isEmpty();
}

void Playlist::clear()
{
    m_entries.clear();
}

} // namespace tq
