/*
 * Holds a counting line's lens, id, names and camera numbers beside the segment kept by
 * BaseDefLine. Values are stored as given, with no checks. The setters change this object only: a
 * property holding the line is not marked changed by them.
 */
#include "deviceproperties/VideoMotionAnalysisLine.h"

namespace tq {

// A default line has all coordinates 0, lens 0, no id, direction -2 and both visibilities -1, the
// values that stand for "not set" and the camera's default.
VideoMotionAnalysisLine::VideoMotionAnalysisLine()
    : VideoMotionAnalysisLine(0, 0, 0, 0, 0, NO_ID, -2, -1, -1, QString(), QString(), QString())
{
}

// EDir and EVis are plain ints, so the first nine arguments share one type and the compiler won't
// notice two that are swapped.
VideoMotionAnalysisLine::VideoMotionAnalysisLine(int lens, int x1, int y1, int x2, int y2, int id, EDir direction,
                                                 EVis leftVisibility, EVis rightVisibility, const QString& name,
                                                 const QString& leftName, const QString& rightName)
    : BaseDefLine(x1, y1, x2, y2)
    , m_lens(lens)
    , m_id(id)
    , m_direction(direction)
    , m_leftVisibility(leftVisibility)
    , m_rightVisibility(rightVisibility)
    , m_name(name)
    , m_leftName(leftName)
    , m_rightName(rightName)
{
}

int VideoMotionAnalysisLine::lens() const { return m_lens; }
void VideoMotionAnalysisLine::setLens(int lens) { m_lens = lens; }
int VideoMotionAnalysisLine::id() const { return m_id; }
void VideoMotionAnalysisLine::setId(int id) { m_id = id; }
// Direction and visibilities have no setters; changing one means constructing a new line.
VideoMotionAnalysisLine::EDir VideoMotionAnalysisLine::direction() const { return m_direction; }
VideoMotionAnalysisLine::EVis VideoMotionAnalysisLine::leftVisibility() const { return m_leftVisibility; }
VideoMotionAnalysisLine::EVis VideoMotionAnalysisLine::rightVisibility() const { return m_rightVisibility; }
QString VideoMotionAnalysisLine::name() const { return m_name; }
void VideoMotionAnalysisLine::setName(const QString& name) { m_name = name; }
QString VideoMotionAnalysisLine::leftName() const { return m_leftName; }
void VideoMotionAnalysisLine::setLeftName(const QString& name) { m_leftName = name; }
QString VideoMotionAnalysisLine::rightName() const { return m_rightName; }
void VideoMotionAnalysisLine::setRightName(const QString& name) { m_rightName = name; }

} // namespace tq
