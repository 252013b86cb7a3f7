/*
 * Keeps text values under text keys in a single QMap, so a key occurs once and keys() lists them
 * in ascending order, not in the order added. Both ways of adding end in the same insert. Sets
 * filled in a different order compare equal.
 */
#include "devicestore/PropertySet.h"

#include "devicestore/StringProperty.h"

namespace tqgen {

PropertySet::PropertySet() = default;

void PropertySet::add(const StringProperty& property)
{
    m_values.insert(property.key(), property.value());
}

PropertySet& PropertySet::operator<<(const StringProperty& property)
{
    add(property);
    // Returning the set itself lets several << be chained.
    return *this;
}

bool PropertySet::contains(const QString& key) const
{
    return m_values.contains(key);
}

void PropertySet::remove(const QString& key)
{
    m_values.remove(key);
}

QStringList PropertySet::keys() const
{
    return m_values.keys();
}

bool PropertySet::isEmpty() const
{
    return m_values.isEmpty();
}

QString PropertySet::value(const QString& key, const QString& defaultValue) const
{
    return m_values.value(key, defaultValue);
}

bool PropertySet::operator==(const PropertySet& other) const
{
    return m_values == other.m_values;
}

bool PropertySet::operator!=(const PropertySet& other) const
{
    return !(*this == other);
}

} // namespace tqgen
