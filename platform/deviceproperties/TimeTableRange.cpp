/*
 * Builds a time range whose weekday list is cleaned once, in the constructor, and then only read
 * through getters that return copies. Equality compares the days in their given order, so Monday,
 * Tuesday differs from Tuesday, Monday. The times are stored unchecked.
 */
#include "deviceproperties/TimeTableRange.h"

#include "LogQt.h"

namespace tq {

TimeTableRange::TimeTableRange()
    : m_flag(false)
{
}

TimeTableRange::TimeTableRange(const QString& name, bool flag, const QList<Qt::DayOfWeek>& days,
                               const QPair<QTime, QTime>& times)
    : m_name(name)
    , m_flag(flag)
    , m_times(times)
{
    // For example, the days 1, 7, 0, 9 leave 1, 0: 7 is stored as 0, the following 0 is then a
    // repeat, and 9 is out of range.
    for (Qt::DayOfWeek day : days) {
        const int number = int(day);
        if (number < 0 || number > 7) {
            TQ_LOG(2) << L"TimeTableRange::TimeTableRange - dropped weekday " << number << L" of range " << name;
            continue;
        }
        // Must come before the repeat test, or 7 and 0 would both be kept as Sunday.
        const Qt::DayOfWeek cameraDay = number == 7 ? kSunday : day;
        if (m_days.contains(cameraDay)) {
            TQ_LOG(2) << L"TimeTableRange::TimeTableRange - dropped repeated weekday " << number << L" of range "
                      << name;
            continue;
        }
        m_days.append(cameraDay);
    }
}

QString TimeTableRange::name() const
{
    return m_name;
}

bool TimeTableRange::flag() const
{
    return m_flag;
}

QList<Qt::DayOfWeek> TimeTableRange::days() const
{
    return m_days;
}

QPair<QTime, QTime> TimeTableRange::times() const
{
    return m_times;
}

QTime TimeTableRange::startTime() const
{
    return m_times.first;
}

QTime TimeTableRange::endTime() const
{
    return m_times.second;
}

bool TimeTableRange::operator==(const TimeTableRange& other) const
{
    return m_name == other.m_name && m_flag == other.m_flag && m_days == other.m_days && m_times == other.m_times;
}

bool TimeTableRange::operator!=(const TimeTableRange& other) const
{
    return !(*this == other);
}

} // namespace tq
