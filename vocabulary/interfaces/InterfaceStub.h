#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// A concrete object that offers nothing but the root: it answers only the
// root id. Stands in where an interface object is needed but no service.
class InterfaceStub : public IInterface
{
public:
    InterfaceStub() {}
    InterfaceStub(const InterfaceStub& other) : IInterface(other) {}
    InterfaceStub& operator=(const InterfaceStub&) { return *this; }
    ~InterfaceStub() override {}
};

} // namespace tq
