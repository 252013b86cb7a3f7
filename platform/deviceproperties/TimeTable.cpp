/*
 * Keeps a table's name, active flag and ranges; ranges are appended as given, with no test for
 * overlaps or repeats, and equality depends on their order.
 */
#include "deviceproperties/TimeTable.h"

namespace tq {

TimeTable::TimeTable()
    : m_active(true)
{
}

TimeTable::TimeTable(const QString& name)
    : m_name(name)
    , m_active(true)
{
}

QString TimeTable::name() const
{
    return m_name;
}

void TimeTable::setName(const QString& name)
{
    m_name = name;
}

const QList<TimeTableRange>& TimeTable::entries() const
{
    return m_entries;
}

// Hands out the list itself, so callers can change or remove ranges in place; the reference is
// valid only while the table lives.
QList<TimeTableRange>& TimeTable::entries()
{
    return m_entries;
}

void TimeTable::addEntry(const TimeTableRange& range)
{
    m_entries.append(range);
}

void TimeTable::activate()
{
    m_active = true;
}

void TimeTable::deactivate()
{
    m_active = false;
}

bool TimeTable::active() const
{
    return m_active;
}

bool TimeTable::operator==(const TimeTable& other) const
{
    return m_name == other.m_name && m_active == other.m_active && m_entries == other.m_entries;
}

bool TimeTable::operator!=(const TimeTable& other) const
{
    return !(*this == other);
}

} // namespace tq
