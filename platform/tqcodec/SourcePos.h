#pragma once

#include <QMetaType>
#include <QtGlobal>

namespace tq {

// A position in a recorded stream: the index of a segment and the byte
// offset in it; a default position is the start (or "wherever the player
// is" for the players that take one).
class SourcePos
{
public:
    SourcePos();
    SourcePos(int segment, qint64 offset);

    int segment() const;
    qint64 offset() const;
    bool isNull() const;

    bool operator==(const SourcePos& other) const;

private:
    int m_segment;
    qint64 m_offset;
};

} // namespace tq

Q_DECLARE_METATYPE(tq::SourcePos)
