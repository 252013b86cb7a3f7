/*
 * Pairs a key with its text, both set at construction, and offers a static lookup that goes
 * through PropertySet::value, with its fallback to the default.
 */
#include "devicestore/StringProperty.h"

#include "devicestore/PropertySet.h"

namespace tqgen {

StringProperty::StringProperty(const QString& key, const QString& value)
    : m_key(key)
    , m_value(value)
{
}

QString StringProperty::key() const
{
    return m_key;
}

QString StringProperty::value() const
{
    return m_value;
}

QString StringProperty::getValue(const PropertySet& set, const QString& key, const QString& defaultValue)
{
    return set.value(key, defaultValue);
}

} // namespace tqgen
