/*
 * Stores an integer property's allowed range beside its value. The constructor and setRange share
 * one check, so the minimum never exceeds the maximum.
 */
#include "deviceproperties/LongProperty.h"

#include "LogQt.h"

namespace tq {

// The limits start at the full range of long because setRange leaves them alone when it refuses; a
// reversed pair given here yields an unlimited property.
LongProperty::LongProperty(PropertyID id, long value, long minimum, long maximum)
    : TProperty<long>(id, value)
    , m_minimum(std::numeric_limits<long>::min())
    , m_maximum(std::numeric_limits<long>::max())
{
    setRange(minimum, maximum);
}

long LongProperty::minimum() const
{
    return m_minimum;
}

long LongProperty::maximum() const
{
    return m_maximum;
}

bool LongProperty::setRange(long minimum, long maximum)
{
    if (minimum > maximum) {
        TQ_LOG(2) << L"LongProperty::setRange - refused range " << minimum << L".." << maximum << L" for " << id();
        return false;
    }
    m_minimum = minimum;
    m_maximum = maximum;
    return true;
}

bool LongProperty::isInRange(long value) const
{
    // Both limits belong to the range.
    return value >= m_minimum && value <= m_maximum;
}

std::unique_ptr<Property> LongProperty::clone() const
{
    return std::unique_ptr<Property>(new LongProperty(*this));
}

} // namespace tq
