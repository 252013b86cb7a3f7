#pragma once

#include "deviceproperties/HasProperties.h"
#include "deviceproperties/PropertyTypes.h"

#include <QString>
#include <QtGlobal>

#include <ostream>

namespace tq {

// A named configuration set of a camera: property values that apply while
// the time table it names is in force, read and changed with the same
// getters as a session. A set may expire (seconds since 1970-01-01 UTC).
// Copies are deep: a copied set shares no property with the original.
class ConfigSet : public HasProperties
{
public:
    ConfigSet();
    explicit ConfigSet(const QString& name);
    ConfigSet(const QString& name, qint64 expiry);
    ConfigSet(const ConfigSet& other);
    ConfigSet& operator=(const ConfigSet& other);
    ~ConfigSet() override;

    QString name() const;
    void setName(const QString& name);
    // The name shown to users; the name itself unless one was given.
    QString displayName() const;
    void setDisplayName(const QString& displayName);

    // Name of the time table that activates the set.
    QString timeTable() const;
    void setTimeTable(const QString& timeTable);

    bool hasExpiry() const;
    qint64 expiry() const;
    void setExpiry(qint64 expiry);
    void clearExpiry();

    // Log form: name, display name, time table, expiry and the ids held
    // (never the values).
    std::wostream& writeAt(std::wostream& stream) const;

private:
    QString m_name;
    QString m_displayName;
    QString m_timeTable;
    bool m_hasExpiry;
    qint64 m_expiry;
};

std::wostream& operator<<(std::wostream& stream, const ConfigSet& set);

} // namespace tq
