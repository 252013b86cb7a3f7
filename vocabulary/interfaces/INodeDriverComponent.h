/*
 * Builds on ICanBeLocalized rather than INodeSession, so a driver component has no activation or
 * status signal from the session model.
 */
#pragma once

#include "interfaces/ICanBeLocalized.h"

namespace tq {

// The driver component of one camera family.
class INodeDriverComponent : public virtual ICanBeLocalized
{
public:
    INodeDriverComponent() {}
    INodeDriverComponent(const INodeDriverComponent& other)
        : IInterface(other), ICanBeLocalized(other)
    {
    }
    INodeDriverComponent& operator=(const INodeDriverComponent&) { return *this; }
    ~INodeDriverComponent() override {}

    // Hides the inherited ID().
    static const char* ID() { return "tq::INodeDriverComponent"; }
};

} // namespace tq
