#pragma once

#include "deviceproperties/Property.h"

#include <QList>

#include <map>
#include <memory>

namespace tq {

// All values of one property id, one per context. The context is the lens
// number for lens-dependent properties; a property that does not depend on
// the lens has its value in the default context only. A container owns its
// properties, and a copy owns copies of them.
class PropertyContainer
{
public:
    // Context of every property that does not depend on the lens; it is also
    // the context of lens 0.
    static constexpr int k_contextIndexDefault = 0;

    explicit PropertyContainer(PropertyID id);
    PropertyContainer(const PropertyContainer& other);
    PropertyContainer& operator=(const PropertyContainer& other);
    ~PropertyContainer();

    PropertyID id() const;

    // The property of the context, or, when the container has no value for
    // that context, the one of the default context; null when neither exists.
    Property* property(int contextIndex = k_contextIndexDefault) const;
    template <typename P>
    P* property(int contextIndex = k_contextIndexDefault) const
    {
        return dynamic_cast<P*>(property(contextIndex));
    }

    // The property of the lowest context; null for an empty container.
    Property* first() const;

    bool contains(int contextIndex) const;
    QList<int> contexts() const;
    bool isEmpty() const;

    // Stores the property for the context, replacing the one there, and
    // returns it. Refused (null, log line) for a null property, one of
    // another id, or a negative context.
    Property* set(std::unique_ptr<Property> property, int contextIndex = k_contextIndexDefault);
    // Removes the value of exactly that context.
    bool remove(int contextIndex);

    std::unique_ptr<PropertyContainer> clone() const;

private:
    PropertyID m_id;
    std::map<int, std::unique_ptr<Property>> m_properties;
};

} // namespace tq
