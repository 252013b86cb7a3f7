/*
 * Holds one counting line as plain values that are set at construction and have no setters; lines
 * compare by content.
 */
#include "devicedriverkit/VideoMotionAnalysisLine.h"

namespace tq {

VideoMotionAnalysisLine::VideoMotionAnalysisLine(int id, const QString& name, int lens)
    : m_id(id)
    , m_name(name)
    , m_lens(lens)
{
}

int VideoMotionAnalysisLine::id() const
{
    return m_id;
}

QString VideoMotionAnalysisLine::nameLine() const
{
    return m_name;
}

int VideoMotionAnalysisLine::lens() const
{
    return m_lens;
}

bool VideoMotionAnalysisLine::operator==(const VideoMotionAnalysisLine& other) const
{
    // The name counts too, so a line that was merely renamed is unequal to its earlier self.
    return m_id == other.m_id && m_name == other.m_name && m_lens == other.m_lens;
}

bool VideoMotionAnalysisLine::operator!=(const VideoMotionAnalysisLine& other) const
{
    return !(*this == other);
}

} // namespace tq
