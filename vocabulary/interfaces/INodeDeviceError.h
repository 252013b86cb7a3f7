/*
 * Serves as the shared error base of INodeDevice and INodeSession; virtual inheritance keeps it
 * single where several paths meet.
 */
#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// The errors of a camera device.
class INodeDeviceError : public virtual IInterface
{
public:
    INodeDeviceError() {}
    INodeDeviceError(const INodeDeviceError& other) : IInterface(other) {}
    INodeDeviceError& operator=(const INodeDeviceError&) { return *this; }
    ~INodeDeviceError() override {}

    static const char* ID() { return "tq::INodeDeviceError"; }
};

} // namespace tq
