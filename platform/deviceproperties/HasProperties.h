#pragma once

#include "TOptions.h"
#include "deviceproperties/LongProperty.h"
#include "deviceproperties/PropertyMap.h"
#include "deviceproperties/PropertyTypes.h"
#include "deviceproperties/TMultiOptions.h"
#include "deviceproperties/TProperty.h"

#include <memory>

namespace tq {

// An object that holds camera properties: a camera's configuration session,
// a configuration set, a profile. The properties live in the object's own
// property store (tq::PropertyMap); a copy of the object has its own copies
// of them.
//
// Typed reading: property(tq::ELongProperty(0x2000000), lens) and the other
// overloads, or property<tq::LongProperty>(0x2000000, lens). The result is
// null when the object lacks the property (or when the stored property is of
// another type than asked, which also writes a log line). The context is
// the lens number for lens-dependent properties, k_contextIndexDefault for
// all others; a context without a value of its own answers with the value of
// the default context. The property returned is the stored one: changing
// its value() changes the object's property.
//
// The window lists (value types 12 to 14) and the sub-view set (20) are
// read with the template form (property<tq::WindowListProperty>(0xc000000,
// lens), property<tq::SubViewSetProperty>(0x1400f000)). Custom days and
// number lists have no property class yet.
class HasProperties
{
public:
    static constexpr int k_contextIndexDefault = PropertyContainer::k_contextIndexDefault;

    HasProperties();
    HasProperties(const HasProperties& other);
    HasProperties& operator=(const HasProperties& other);
    virtual ~HasProperties();

    BoolProperty* property(EBoolProperty id, int contextIndex = k_contextIndexDefault);
    const BoolProperty* property(EBoolProperty id, int contextIndex = k_contextIndexDefault) const;
    DoubleProperty* property(EDoubleProperty id, int contextIndex = k_contextIndexDefault);
    const DoubleProperty* property(EDoubleProperty id, int contextIndex = k_contextIndexDefault) const;
    LongProperty* property(ELongProperty id, int contextIndex = k_contextIndexDefault);
    const LongProperty* property(ELongProperty id, int contextIndex = k_contextIndexDefault) const;
    StringProperty* property(EStringProperty id, int contextIndex = k_contextIndexDefault);
    const StringProperty* property(EStringProperty id, int contextIndex = k_contextIndexDefault) const;
    LongOptionsProperty* property(ELongOptionsProperty id, int contextIndex = k_contextIndexDefault);
    const LongOptionsProperty* property(ELongOptionsProperty id, int contextIndex = k_contextIndexDefault) const;
    StringOptionsProperty* property(EStringOptionsProperty id, int contextIndex = k_contextIndexDefault);
    const StringOptionsProperty* property(EStringOptionsProperty id, int contextIndex = k_contextIndexDefault) const;
    StringMultiOptionsProperty* property(EStringMultiOptionsProperty id, int contextIndex = k_contextIndexDefault);
    const StringMultiOptionsProperty* property(EStringMultiOptionsProperty id,
                                               int contextIndex = k_contextIndexDefault) const;
    TimeTableProperty* property(ETimeTableProperty id, int contextIndex = k_contextIndexDefault);
    const TimeTableProperty* property(ETimeTableProperty id, int contextIndex = k_contextIndexDefault) const;
    ConfigSetsProperty* property(EConfigSetsProperty id, int contextIndex = k_contextIndexDefault);
    const ConfigSetsProperty* property(EConfigSetsProperty id, int contextIndex = k_contextIndexDefault) const;
    ProfilesProperty* property(EProfilesProperty id, int contextIndex = k_contextIndexDefault);
    const ProfilesProperty* property(EProfilesProperty id, int contextIndex = k_contextIndexDefault) const;

    // The property as the typed class P (e.g. tq::StringOptionsProperty).
    template <typename P>
    P* property(PropertyID id, int contextIndex = k_contextIndexDefault)
    {
        return typed<P>(findProperty(id, contextIndex));
    }
    template <typename P>
    const P* property(PropertyID id, int contextIndex = k_contextIndexDefault) const
    {
        return typed<P>(findProperty(id, contextIndex));
    }

    // The stored property of any type; null when absent.
    Property* findProperty(PropertyID id, int contextIndex = k_contextIndexDefault) const;

    // Whether the object has the property for the context (or in the
    // default context).
    bool supports(PropertyID id, int contextIndex = k_contextIndexDefault) const;

    // Removes the property in all its contexts; false when it was absent.
    bool unset(PropertyID id);
    // Removes the value of exactly that context.
    bool unset(PropertyID id, int contextIndex);

    // The property of the id in exactly that context: the existing one, or a
    // new one with the empty value of the id's value type. Null (log line)
    // for a negative context or a value type without a property class.
    Property* createProperty(PropertyID id, int contextIndex = k_contextIndexDefault);

    // A new container holding copies of all contexts of the property, to be
    // changed and stored elsewhere (tq::PropertyMap::insert); null when the
    // object lacks the property. The copy shares nothing with this object.
    std::unique_ptr<PropertyContainer> clonePropertyContainer(PropertyID id) const;

    // The property store itself.
    PropertyMap& propertyMap();
    const PropertyMap& propertyMap() const;

private:
    template <typename P>
    static P* typed(Property* found)
    {
        P* result = dynamic_cast<P*>(found);
        if (found && !result)
            logTypeMismatch(found->id());
        return result;
    }
    static void logTypeMismatch(PropertyID id);

    PropertyMap m_properties;
};

} // namespace tq
