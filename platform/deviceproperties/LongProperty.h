#pragma once

#include "deviceproperties/TProperty.h"

#include <limits>

namespace tq {

// An integer camera property with the range the camera allows. The range is
// information for editors (spin boxes, the refusal of areas that are too
// small or too large); setValue itself stores what it is given.
class LongProperty : public TProperty<long>
{
public:
    explicit LongProperty(PropertyID id, long value = 0, long minimum = std::numeric_limits<long>::min(),
                          long maximum = std::numeric_limits<long>::max());

    long minimum() const;
    long maximum() const;
    // False (and the range unchanged, with a log line) when minimum > maximum.
    bool setRange(long minimum, long maximum);
    bool isInRange(long value) const;

    std::unique_ptr<Property> clone() const override;

protected:
    LongProperty(const LongProperty& other) = default;
    LongProperty& operator=(const LongProperty& other) = default;

private:
    long m_minimum;
    long m_maximum;
};

} // namespace tq
