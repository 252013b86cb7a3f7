#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace tqgen {

class StringProperty;

// Named text properties of a device-store entry (the factory address of a
// camera as "FactoryIP", the path of a clip as "Path" or "Filename").
// A value type: copies are independent.
class PropertySet
{
public:
    PropertySet();

    // Adds the property, replacing one of the same key.
    void add(const StringProperty& property);
    PropertySet& operator<<(const StringProperty& property);
    bool contains(const QString& key) const;
    void remove(const QString& key);
    QStringList keys() const;
    bool isEmpty() const;
    // The value of a key, or defaultValue when there is none.
    QString value(const QString& key, const QString& defaultValue = QString()) const;

    bool operator==(const PropertySet& other) const;
    bool operator!=(const PropertySet& other) const;

private:
    QMap<QString, QString> m_values;
};

} // namespace tqgen
