/*
 * Keeps a group path and its keys with their defaults, and falls back to a default when the
 * settings hold no value. value() expects settings already standing in the group, while read()
 * opens its own and enters the group first.
 */
#include "core/TqPrefsTable.h"

#include "appsettings/ApplSettings.h"

#include <cstring>

TqPrefsTable::TqPrefsTable(const QStringList& group, std::initializer_list<Entry> entries)
    : m_group(group.join(QLatin1Char('/')))
    , m_entries(entries)
{
}

QString TqPrefsTable::group() const
{
    return m_group;
}

const QList<TqPrefsTable::Entry>& TqPrefsTable::entries() const
{
    return m_entries;
}

QVariant TqPrefsTable::fallback(const char* key) const
{
    for (const Entry& entry : m_entries) {
        if (std::strcmp(entry.key, key) == 0)
            return entry.fallback;
    }
    Q_ASSERT_X(false, "TqPrefsTable::fallback", key);
    return QVariant();
}

QVariant TqPrefsTable::value(const QSettings& settings, const char* key) const
{
    // The default is looked up even when a value is stored, so a key missing from the table
    // asserts in either case.
    return settings.value(QLatin1String(key), fallback(key));
}

QVariant TqPrefsTable::read(const char* key) const
{
    tq::ApplSettings settings;
    settings.beginGroup(m_group);
    return value(settings, key);
}

QString TqPrefsTable::escapedGroup(const QString& name)
{
    QString escaped;
    escaped.reserve(name.size());
    for (const QChar c : name) {
        // "%" is encoded too, so that different names stay different: "a/b" becomes "a%2Fb", while
        // a name "a%2Fb" becomes "a%252Fb".
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('%'))
            escaped += QLatin1Char('%') + QString::number(c.unicode(), 16).toUpper();
        else
            escaped += c;
    }
    return escaped;
}
