#pragma once

#include "deviceproperties/PropertyID.h"

#include <QMetaType>

#include <memory>

namespace tq {

// One camera property in one context: its id and, in the typed subclasses
// (tq::TProperty), its value. A property also carries two marks that the
// session uses: "changed" (touched since the last commit) and "switched on"
// (the camera applies it; on unless the camera or a caller switches it off).
class Property
{
public:
    explicit Property(PropertyID id);
    virtual ~Property();

    PropertyID id() const;

    // A copy of this property with its value and marks.
    virtual std::unique_ptr<Property> clone() const = 0;

    // Marks the property as changed in the session without committing it.
    virtual void change();
    bool isChanged() const;
    void clearChanged();

    // Switches the property on or off.
    virtual void switchOn(bool on);
    bool isSwitchedOn() const;

    // A new property of the value type the id names, holding that type's
    // empty value (false, 0, "", no options, no entries). Null for a value
    // type that has no property class yet (single windows, lines, number
    // lists).
    static std::unique_ptr<Property> create(PropertyID id);

protected:
    Property(const Property& other) = default;
    Property& operator=(const Property& other) = default;

private:
    PropertyID m_id;
    bool m_changed;
    bool m_switchedOn;
};

} // namespace tq

Q_DECLARE_METATYPE(tq::Property*)
