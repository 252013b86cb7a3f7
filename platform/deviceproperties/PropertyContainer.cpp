/*
 * Keeps the values of one property id in an ordered map from context to owned property. Reads fall
 * back to the default context, while set, remove and contains work on the exact context. The raw
 * pointers handed out stay owned here and are valid until their entry is replaced, removed or
 * destroyed with the container.
 */
#include "deviceproperties/PropertyContainer.h"

#include "LogQt.h"

namespace tq {

PropertyContainer::PropertyContainer(PropertyID id)
    : m_id(id)
{
}

PropertyContainer::PropertyContainer(const PropertyContainer& other)
    : m_id(other.m_id)
{
    for (const auto& entry : other.m_properties)
        m_properties[entry.first] = entry.second->clone();
}

PropertyContainer& PropertyContainer::operator=(const PropertyContainer& other)
{
    // The clones are complete before anything here changes, so an exception while copying leaves
    // this container as it was. The old properties die with the local copy, and pointers to them
    // with it.
    if (this != &other) {
        PropertyContainer copy(other);
        m_id = copy.m_id;
        m_properties.swap(copy.m_properties);
    }
    return *this;
}

PropertyContainer::~PropertyContainer() = default;

PropertyID PropertyContainer::id() const
{
    return m_id;
}

Property* PropertyContainer::property(int contextIndex) const
{
    auto found = m_properties.find(contextIndex);
    if (found == m_properties.end())
        found = m_properties.find(k_contextIndexDefault);
    return found == m_properties.end() ? nullptr : found->second.get();
}

Property* PropertyContainer::first() const
{
    return m_properties.empty() ? nullptr : m_properties.begin()->second.get();
}

bool PropertyContainer::contains(int contextIndex) const
{
    // No fallback here: with a value in context 0 only, contains(3) is false although property(3)
    // returns the value of context 0.
    return m_properties.count(contextIndex) != 0;
}

QList<int> PropertyContainer::contexts() const
{
    QList<int> result;
    for (const auto& entry : m_properties)
        result.append(entry.first);
    return result;
}

bool PropertyContainer::isEmpty() const
{
    return m_properties.empty();
}

Property* PropertyContainer::set(std::unique_ptr<Property> property, int contextIndex)
{
    if (!property) {
        TQ_LOG(2) << L"PropertyContainer::set - no property given for " << m_id;
        return nullptr;
    }
    if (property->id() != m_id) {
        TQ_LOG(2) << L"PropertyContainer::set - property " << property->id() << L" refused by the container of "
                  << m_id;
        return nullptr;
    }
    if (contextIndex < 0) {
        TQ_LOG(2) << L"PropertyContainer::set - invalid context " << contextIndex << L" for " << m_id;
        return nullptr;
    }
    // The pointer is taken before the move, which leaves the parameter null. The assignment then
    // destroys the property previously held for this context.
    Property* stored = property.get();
    m_properties[contextIndex] = std::move(property);
    return stored;
}

bool PropertyContainer::remove(int contextIndex)
{
    return m_properties.erase(contextIndex) != 0;
}

std::unique_ptr<PropertyContainer> PropertyContainer::clone() const
{
    return std::unique_ptr<PropertyContainer>(new PropertyContainer(*this));
}

} // namespace tq
