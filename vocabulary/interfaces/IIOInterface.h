#pragma once

#include "interfaces/ISupportsNonBlockingIOInterface.h"

namespace tq {

// Byte input and output.
class IIOInterface : public virtual ISupportsNonBlockingIOInterface
{
public:
    // Open mode bits.
    static constexpr unsigned int ReadableMode = 1;
    static constexpr unsigned int WritableMode = 2;
    static constexpr unsigned int SynchronousMode = 4;

    IIOInterface() {}
    IIOInterface(const IIOInterface& other)
        : IInterface(other), ISupportsNonBlockingIOInterface(other)
    {
    }
    IIOInterface& operator=(const IIOInterface&) { return *this; }
    ~IIOInterface() override {}

    // Count of failed verifications of written data; none unless overridden.
    virtual unsigned int getVerificationFailures() const { return 0; }
};

} // namespace tq
