/*
 * Gives the concierge session a type and id of its own on top of INodeSession, adding no
 * operation; sessions can thus be told apart by ID().
 */
#pragma once

#include "core/interfaces/INodeSession.h"

namespace tq {

// The concierge session of a door station camera.
class IConciergeSession : public virtual INodeSession
{
public:
    IConciergeSession() {}
    IConciergeSession(const IConciergeSession& other)
        : IInterface(other), IRequiresAsyncActivation(other), INodeDeviceError(other),
          INodeSession(other)
    {
    }
    // Copies nothing: the target keeps its own state.
    IConciergeSession& operator=(const IConciergeSession&) { return *this; }
    ~IConciergeSession() override {}

    static const char* ID() { return "tq::IConciergeSession"; }
};

} // namespace tq
