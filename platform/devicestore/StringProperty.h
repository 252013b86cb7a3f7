#pragma once

#include <QString>

namespace tqgen {

class PropertySet;

// One named text property of a device-store entry.
class StringProperty
{
public:
    StringProperty(const QString& key, const QString& value);

    QString key() const;
    QString value() const;

    // The text of key in set, or defaultValue when the set has none:
    // tqgen::StringProperty::getValue(node->properties(), "FactoryIP", QString()).
    static QString getValue(const PropertySet& set, const QString& key, const QString& defaultValue = QString());

private:
    QString m_key;
    QString m_value;
};

} // namespace tqgen
