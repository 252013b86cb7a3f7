/*
 * Keeps the two ends of a calendar range and fills them from a camera's time table range.
 */
#include "planner/TqCalendarRange.h"

#include "deviceproperties/TimeTableRange.h"

namespace tq {

// Both ends begin as weekly times with weekday 0, so no day is set yet.
TqCalendarRange::TqCalendarRange(int tagValue)
    : m_start(eCalendarTimeWeekly), m_end(eCalendarTimeWeekly), timeType(0), tag(tagValue), itemType(0)
{
}

TqCalendarRange::TqCalendarRange(const TqCalendarTime& start, const TqCalendarTime& end, int tagValue)
    : m_start(start), m_end(end), timeType(0), tag(tagValue), itemType(0)
{
}

TqCalendarRange::~TqCalendarRange() = default;

TqCalendarTime TqCalendarRange::start() const
{
    return m_start;
}

TqCalendarTime TqCalendarRange::end() const
{
    return m_end;
}

void TqCalendarRange::setStart(const TqCalendarTime& start)
{
    m_start = start;
}

void TqCalendarRange::setEnd(const TqCalendarTime& end)
{
    m_end = end;
}

QString TqCalendarRange::toString() const
{
    return m_start.toString() + QStringLiteral(" - ") + m_end.toString();
}

void TqCalendarRange::setFromTimeTableRange(const TimeTableRange& range)
{
    m_start.setTime(range.startTime());
    m_end.setTime(range.endTime());
    const QList<Qt::DayOfWeek> days = range.days();
    // The clock times are already taken at this point, so a range without days still changes them.
    if (days.isEmpty())
        return;
    // First and last follow the order of the list: days 5, 6, 0 give start 5 and end 7.
    m_start.weekday = quint16(days.first() == 0 ? 7 : days.first());
    m_end.weekday = quint16(days.last() == 0 ? 7 : days.last());
}

} // namespace tq
