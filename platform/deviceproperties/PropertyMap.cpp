/*
 * Stores property containers in a map ordered by the number of their id. Both ways in, insert and
 * set, keep the rule that a container lies under its own id. Lookups go through container() and
 * leave the choice of context to the container found. Whole property sets are picked out by the
 * set field of the key and copied by cloning, so the maps stay independent of each other.
 */
#include "deviceproperties/PropertyMap.h"

#include "LogQt.h"

#include <algorithm>

namespace tq {

PropertyMap::PropertyMap() = default;

PropertyMap::PropertyMap(const PropertyMap& other)
{
    for (const auto& entry : other.m_containers)
        m_containers[entry.first] = entry.second->clone();
}

PropertyMap& PropertyMap::operator=(const PropertyMap& other)
{
    if (this != &other) {
        PropertyMap copy(other);
        m_containers.swap(copy.m_containers);
    }
    return *this;
}

PropertyMap::PropertyMap(PropertyMap&& other) noexcept = default;
PropertyMap& PropertyMap::operator=(PropertyMap&& other) noexcept = default;
PropertyMap::~PropertyMap() = default;

bool PropertyMap::insert(PropertyID id, std::unique_ptr<PropertyContainer> container)
{
    if (!container) {
        TQ_LOG(2) << L"PropertyMap::insert - no container given for " << id;
        return false;
    }
    if (container->id() != id) {
        TQ_LOG(2) << L"PropertyMap::insert - container of " << container->id() << L" refused under " << id;
        return false;
    }
    // Pointers to the replaced container or its properties dangle after this.
    m_containers[id] = std::move(container);
    return true;
}

PropertyContainer* PropertyMap::container(PropertyID id) const
{
    const auto found = m_containers.find(id);
    return found == m_containers.end() ? nullptr : found->second.get();
}

bool PropertyMap::contains(PropertyID id) const
{
    // True for a container without properties too, so property() may still return null for an id
    // that is contained.
    return m_containers.count(id) != 0;
}

bool PropertyMap::remove(PropertyID id)
{
    return m_containers.erase(id) != 0;
}

void PropertyMap::clear()
{
    m_containers.clear();
}

int PropertyMap::count() const
{
    return int(m_containers.size());
}

bool PropertyMap::isEmpty() const
{
    return m_containers.empty();
}

QList<PropertyID> PropertyMap::ids() const
{
    QList<PropertyID> result;
    for (const auto& entry : m_containers)
        result.append(PropertyID(entry.first));
    return result;
}

Property* PropertyMap::property(PropertyID id, int contextIndex) const
{
    const PropertyContainer* found = container(id);
    return found ? found->property(contextIndex) : nullptr;
}

Property* PropertyMap::set(std::unique_ptr<Property> property, int contextIndex)
{
    if (!property) {
        TQ_LOG(2) << L"PropertyMap::set - no property given";
        return nullptr;
    }
    // The id is read first because the property is moved away below.
    const PropertyID id = property->id();
    PropertyContainer* target = container(id);
    if (target)
        return target->set(std::move(property), contextIndex);
    // The new container enters the map only once it has accepted the property. A refusal, such as
    // a negative context, therefore leaves no empty container behind.
    std::unique_ptr<PropertyContainer> created(new PropertyContainer(id));
    Property* stored = created->set(std::move(property), contextIndex);
    if (stored)
        m_containers[id] = std::move(created);
    return stored;
}

QList<EPropertySet> PropertyMap::propertySets() const
{
    QList<EPropertySet> result;
    for (const auto& entry : m_containers) {
        const EPropertySet set = PropertyID(entry.first).propertySet();
        if (!result.contains(set))
            result.append(set);
    }
    // The map's order does not give ascending sets, since the value type is the top field of an
    // id: 0x1002000 comes before 0x2001000, which yields set 2 before set 1.
    std::sort(result.begin(), result.end());
    return result;
}

PropertyMap PropertyMap::propertySet(EPropertySet set) const
{
    PropertyMap result;
    for (const auto& entry : m_containers) {
        if (PropertyID(entry.first).propertySet() == set)
            result.m_containers[entry.first] = entry.second->clone();
    }
    return result;
}

void PropertyMap::assignPropertySet(EPropertySet set, const PropertyMap& source)
{
    // Without this return, the first loop would erase the very containers that the second is to
    // copy.
    if (&source == this)
        return;
    // Erasing invalidates the iterator of the erased entry, so the loop goes on from the one that
    // erase returns. If the source holds nothing of this set, the set ends up empty here.
    for (auto it = m_containers.begin(); it != m_containers.end();) {
        if (PropertyID(it->first).propertySet() == set)
            it = m_containers.erase(it);
        else
            ++it;
    }
    for (const auto& entry : source.m_containers) {
        if (PropertyID(entry.first).propertySet() == set)
            m_containers[entry.first] = entry.second->clone();
    }
}

} // namespace tq
