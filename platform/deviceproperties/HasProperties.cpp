/*
 * Forwards reads and edits of camera properties to one shared store, m_properties. The typed
 * getters and supports all go through findProperty, so they agree on when a context falls back to
 * the default one. createProperty and the two-argument unset work on the id's container instead,
 * because they must touch exactly one context.
 */
#include "deviceproperties/HasProperties.h"

#include "LogQt.h"
#include "deviceproperties/ConfigSet.h"
#include "deviceproperties/Profiles.h"
#include "deviceproperties/TimeTable.h"

namespace tq {

HasProperties::HasProperties() = default;

HasProperties::HasProperties(const HasProperties& other) = default;

HasProperties& HasProperties::operator=(const HasProperties& other) = default;

HasProperties::~HasProperties() = default;

// Generates the non-const and const getter for one id enum. Both can share findProperty because it
// is a const method that returns a mutable pointer; the const getter adds const again on return.
// The cast in typed() needs the complete property classes, so a new line below may need its header
// included above.
#define TQ_TYPED_GETTERS(Enum, Class)                                                     \
    Class* HasProperties::property(Enum id, int contextIndex)                              \
    {                                                                                      \
        return typed<Class>(findProperty(id, contextIndex));                               \
    }                                                                                      \
    const Class* HasProperties::property(Enum id, int contextIndex) const                  \
    {                                                                                      \
        return typed<Class>(findProperty(id, contextIndex));                               \
    }

TQ_TYPED_GETTERS(EBoolProperty, BoolProperty)
TQ_TYPED_GETTERS(EDoubleProperty, DoubleProperty)
TQ_TYPED_GETTERS(ELongProperty, LongProperty)
TQ_TYPED_GETTERS(EStringProperty, StringProperty)
TQ_TYPED_GETTERS(ELongOptionsProperty, LongOptionsProperty)
TQ_TYPED_GETTERS(EStringOptionsProperty, StringOptionsProperty)
TQ_TYPED_GETTERS(EStringMultiOptionsProperty, StringMultiOptionsProperty)
TQ_TYPED_GETTERS(ETimeTableProperty, TimeTableProperty)
TQ_TYPED_GETTERS(EConfigSetsProperty, ConfigSetsProperty)
TQ_TYPED_GETTERS(EProfilesProperty, ProfilesProperty)

#undef TQ_TYPED_GETTERS

Property* HasProperties::findProperty(PropertyID id, int contextIndex) const
{
    return m_properties.property(id, contextIndex);
}

bool HasProperties::supports(PropertyID id, int contextIndex) const
{
    return findProperty(id, contextIndex) != nullptr;
}

bool HasProperties::unset(PropertyID id)
{
    return m_properties.remove(id);
}

bool HasProperties::unset(PropertyID id, int contextIndex)
{
    PropertyContainer* container = m_properties.container(id);
    // There is no fallback here: a context that merely answers with the default value has nothing
    // of its own to remove, so the result is false.
    if (!container || !container->remove(contextIndex))
        return false;
    // Dropping the emptied container keeps the id from lingering in the store without a value. The
    // container pointer must not be used after this.
    if (container->isEmpty())
        m_properties.remove(id);
    return true;
}

Property* HasProperties::createProperty(PropertyID id, int contextIndex)
{
    if (contextIndex < 0) {
        TQ_LOG(2) << L"HasProperties::createProperty - invalid context " << contextIndex << L" for " << id;
        return nullptr;
    }
    // Asks the container rather than findProperty, which could hand back the default context's
    // property; a caller setting a value for one lens would then change it for the others too.
    const PropertyContainer* container = m_properties.container(id);
    if (container && container->contains(contextIndex))
        return container->property(contextIndex);
    std::unique_ptr<Property> created = Property::create(id);
    if (!created) {
        TQ_LOG(2) << L"HasProperties::createProperty - no property class for " << id;
        return nullptr;
    }
    return m_properties.set(std::move(created), contextIndex);
}

std::unique_ptr<PropertyContainer> HasProperties::clonePropertyContainer(PropertyID id) const
{
    const PropertyContainer* container = m_properties.container(id);
    return container ? container->clone() : nullptr;
}

PropertyMap& HasProperties::propertyMap()
{
    return m_properties;
}

const PropertyMap& HasProperties::propertyMap() const
{
    return m_properties;
}

// Called by typed() only when a property was found but the cast failed, so asking for an absent
// property logs nothing.
void HasProperties::logTypeMismatch(PropertyID id)
{
    TQ_LOG(2) << L"HasProperties::property - property " << id << L" is not of the type asked for";
}

} // namespace tq
