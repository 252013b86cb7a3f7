#pragma once

#include "deviceproperties/PropertyContainer.h"

#include <QList>

#include <map>
#include <memory>

namespace tq {

// The property store: property containers by id, each holding the values of
// its contexts. The map owns its containers; a copy owns copies of them, so
// a copied store never shares a value with the original. Sessions,
// configuration sets, profiles and the simulated cameras keep their
// properties in one.
class PropertyMap
{
public:
    PropertyMap();
    PropertyMap(const PropertyMap& other);
    PropertyMap& operator=(const PropertyMap& other);
    PropertyMap(PropertyMap&& other) noexcept;
    PropertyMap& operator=(PropertyMap&& other) noexcept;
    ~PropertyMap();

    // Stores the container under the id, replacing (and destroying) the one
    // there. Refused (false, log line) for a null container or one whose id
    // differs from the given id; the refused container is destroyed.
    bool insert(PropertyID id, std::unique_ptr<PropertyContainer> container);

    PropertyContainer* container(PropertyID id) const;
    bool contains(PropertyID id) const;
    bool remove(PropertyID id);
    void clear();
    int count() const;
    bool isEmpty() const;
    // The ids held, in ascending order.
    QList<PropertyID> ids() const;

    // The property of the id and context (default-context fallback as in
    // tq::PropertyContainer::property); null when absent.
    Property* property(PropertyID id, int contextIndex = PropertyContainer::k_contextIndexDefault) const;

    // Stores the property under its own id and the context, creating the
    // container when needed; returns it, or null when refused (see
    // tq::PropertyContainer::set).
    Property* set(std::unique_ptr<Property> property, int contextIndex = PropertyContainer::k_contextIndexDefault);
    template <typename P>
    P* set(std::unique_ptr<P> property, int contextIndex = PropertyContainer::k_contextIndexDefault)
    {
        return static_cast<P*>(set(std::unique_ptr<Property>(std::move(property)), contextIndex));
    }

    // The property sets that ids of this map belong to, ascending.
    QList<EPropertySet> propertySets() const;
    // A copy of the containers of one property set.
    PropertyMap propertySet(EPropertySet set) const;
    // Makes the set's containers copies of those of the same set in source:
    // the set's containers here are dropped first, other sets stay as they are.
    void assignPropertySet(EPropertySet set, const PropertyMap& source);

private:
    std::map<quint32, std::unique_ptr<PropertyContainer>> m_containers;
};

} // namespace tq
