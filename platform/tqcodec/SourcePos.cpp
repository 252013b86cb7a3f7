/*
 * A plain value of segment and byte offset, compared by both.
 */
#include "tqcodec/SourcePos.h"

namespace tq {

SourcePos::SourcePos()
    : m_segment(0)
    , m_offset(0)
{
}

SourcePos::SourcePos(int segment, qint64 offset)
    : m_segment(segment)
    , m_offset(offset)
{
}

int SourcePos::segment() const
{
    return m_segment;
}

qint64 SourcePos::offset() const
{
    return m_offset;
}

bool SourcePos::isNull() const
{
    // Segment 0 with offset 0 is null even when given explicitly; segment 0 with offset 5 is not.
    return m_segment == 0 && m_offset == 0;
}

bool SourcePos::operator==(const SourcePos& other) const
{
    return m_segment == other.m_segment && m_offset == other.m_offset;
}

} // namespace tq
