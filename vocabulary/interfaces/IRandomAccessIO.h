#pragma once

#include "interfaces/IIOInterface.h"

namespace tq {

// Byte input and output with random access.
class IRandomAccessIO : public virtual IIOInterface
{
public:
    IRandomAccessIO() {}
    IRandomAccessIO(const IRandomAccessIO& other)
        : IInterface(other), ISupportsNonBlockingIOInterface(other), IIOInterface(other)
    {
    }
    IRandomAccessIO& operator=(const IRandomAccessIO&) { return *this; }
    ~IRandomAccessIO() override {}
};

} // namespace tq
