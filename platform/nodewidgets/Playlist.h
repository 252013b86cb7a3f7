#pragma once

#include "TqTypes.h"
#include "tqcodec/TqPEGTime.h"

#include <QList>
#include <QMetaType>

namespace tq {

// Recorded stretches chosen for export or playing: per entry the camera and
// the first and last frame time, in the order they were chosen.
class Playlist
{
public:
    struct Entry
    {
        NodeID node;
        TqPEGTime first;
        TqPEGTime last;
    };

    Playlist();

    QList<Entry> entries() const;
    void append(const NodeID& node, const TqPEGTime& first, const TqPEGTime& last);
    int count() const;
    bool isEmpty() const;
    void clear();

private:
    QList<Entry> m_entries;
};

} // namespace tq

Q_DECLARE_METATYPE(tq::Playlist)
