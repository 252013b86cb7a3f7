#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// A loadable component of the libraries.
class IComponent : public virtual IInterface
{
public:
    IComponent() {}
    IComponent(const IComponent& other) : IInterface(other) {}
    IComponent& operator=(const IComponent&) { return *this; }
    ~IComponent() override {}

    static const char* ID() { return "tq::IComponent"; }
};

} // namespace tq
