/*
 * Compares calendar rows and converts one for the camera, splitting its span into a list of
 * weekdays and a single pair of clock times.
 */
#include "planner/TqCalendarConfig.h"

#include "LogQt.h"
#include "deviceproperties/TimeTableRange.h"

namespace tq {

TqCalendarConfig::TqCalendarConfig(int tagValue) : TqCalendarRange(tagValue)
{
}

TqCalendarConfig::TqCalendarConfig(const TqCalendarTime& start, const TqCalendarTime& end, int tagValue)
    : TqCalendarRange(start, end, tagValue)
{
}

TqCalendarConfig::TqCalendarConfig(const TqCalendarConfig& other) = default;
TqCalendarConfig& TqCalendarConfig::operator=(const TqCalendarConfig& other) = default;
TqCalendarConfig::~TqCalendarConfig() = default;

bool TqCalendarConfig::operator==(const TqCalendarConfig& other) const
{
    return m_start == other.m_start && m_end == other.m_end && timeType == other.timeType && tag == other.tag;
}

bool TqCalendarConfig::operator!=(const TqCalendarConfig& other) const
{
    return !(*this == other);
}

TimeTableRange TqCalendarConfig::toTimeTableRange(const QString& camera) const
{
    if (m_end.weekday < m_start.weekday)
        TQ_LOG(2) << L"TqCalendarConfig::toTimeTableRange() -> " << camera << L": range " << toString()
                  << L" ends on a weekday before its start and is written without weekdays";
    QList<Qt::DayOfWeek> days;
    // Both end days are included. The modulo folds a day numbered 7 back to 0, so a range from 5
    // to 7 gives 5, 6, 0.
    for (int day = m_start.weekday; day <= int(m_end.weekday); ++day)
        days << Qt::DayOfWeek(day % 7);
    // The two times carry no weekday of their own; which days they apply to is told by the list
    // alone.
    return TimeTableRange(QStringLiteral("unnamed"), false, days, qMakePair(m_start.time(), m_end.time()));
}

} // namespace tq
