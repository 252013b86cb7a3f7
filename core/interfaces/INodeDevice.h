/*
 * Gives a device connection an interface type of its own, adding just an ID string to the error
 * interface it extends.
 */
#pragma once

#include "core/interfaces/INodeDeviceError.h"

namespace tq {

// The connection to one camera device.
class INodeDevice : public virtual INodeDeviceError
{
public:
    INodeDevice() {}
    INodeDevice(const INodeDevice& other) : IInterface(other), INodeDeviceError(other) {}
    INodeDevice& operator=(const INodeDevice&) { return *this; }
    ~INodeDevice() override {}

    static const char* ID() { return "INodeDevice"; }
};

} // namespace tq
