/*
 * Keeps the names, time table and optional expiry of a property set, and writes them to a log
 * stream together with the ids of its properties. The expiry is a flag and a number that change
 * together, so the time 0 can be told from no expiry. The stream operator forwards to writeAt.
 */
#include "deviceproperties/ConfigSet.h"

#include "LogStream.h"

#include <QDateTime>

namespace tq {

ConfigSet::ConfigSet()
    : m_hasExpiry(false)
    , m_expiry(0)
{
}

ConfigSet::ConfigSet(const QString& name)
    : m_name(name)
    , m_hasExpiry(false)
    , m_expiry(0)
{
}

ConfigSet::ConfigSet(const QString& name, qint64 expiry)
    : m_name(name)
    , m_hasExpiry(true)
    , m_expiry(expiry)
{
}

ConfigSet::ConfigSet(const ConfigSet& other) = default;

ConfigSet& ConfigSet::operator=(const ConfigSet& other) = default;

ConfigSet::~ConfigSet() = default;

QString ConfigSet::name() const
{
    return m_name;
}

void ConfigSet::setName(const QString& name)
{
    m_name = name;
}

QString ConfigSet::displayName() const
{
    // Worked out at each call, so without a display name of its own the set follows a later
    // setName; setting an empty one brings this back.
    return m_displayName.isEmpty() ? m_name : m_displayName;
}

void ConfigSet::setDisplayName(const QString& displayName)
{
    m_displayName = displayName;
}

QString ConfigSet::timeTable() const
{
    return m_timeTable;
}

void ConfigSet::setTimeTable(const QString& timeTable)
{
    m_timeTable = timeTable;
}

bool ConfigSet::hasExpiry() const
{
    return m_hasExpiry;
}

qint64 ConfigSet::expiry() const
{
    return m_expiry;
}

void ConfigSet::setExpiry(qint64 expiry)
{
    m_hasExpiry = true;
    m_expiry = expiry;
}

void ConfigSet::clearExpiry()
{
    m_hasExpiry = false;
    // expiry() reads 0 from here on, which is also a valid time, so hasExpiry() has to be asked
    // first.
    m_expiry = 0;
}

std::wostream& ConfigSet::writeAt(std::wostream& stream) const
{
    stream << L"ConfigSet \"" << m_name << L"\" (display \"" << displayName() << L"\", time table \"" << m_timeTable
           << L"\", expiry ";
    // An expiry of 86400 is written as 1970-01-02T00:00:00Z, in UTC whatever the local time zone.
    if (m_hasExpiry)
        stream << QDateTime::fromSecsSinceEpoch(m_expiry, Qt::UTC).toString(Qt::ISODate);
    else
        stream << L"none";
    stream << L", properties:";
    const QList<PropertyID> ids = propertyMap().ids();
    if (ids.isEmpty())
        stream << L" none";
    for (int i = 0; i < ids.size(); ++i)
        stream << (i == 0 ? L" " : L", ") << ids.at(i);
    stream << L")";
    return stream;
}

std::wostream& operator<<(std::wostream& stream, const ConfigSet& set)
{
    return set.writeAt(stream);
}

} // namespace tq
