#pragma once

#include "deviceproperties/Property.h"

namespace tq {

// A camera property holding a value of type T. value() hands out the value
// itself, so lists, option lists, time tables, configuration sets and
// profiles are edited in place and stay in the session until it commits;
// setValue replaces the value and marks the property changed.
template <typename T>
class TProperty : public Property
{
public:
    explicit TProperty(PropertyID id, const T& value = T())
        : Property(id)
        , m_value(value)
    {
    }

    T& value() { return m_value; }
    const T& value() const { return m_value; }

    void setValue(const T& value)
    {
        m_value = value;
        change();
    }

    std::unique_ptr<Property> clone() const override { return std::unique_ptr<Property>(new TProperty(*this)); }

protected:
    TProperty(const TProperty& other) = default;
    TProperty& operator=(const TProperty& other) = default;

private:
    T m_value;
};

} // namespace tq
