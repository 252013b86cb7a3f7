/*
 * Adds a type but no id of its own, so ID() called on it still gives IInterface's text.
 */
#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Told about events.
class IEventListener : public virtual IInterface
{
public:
    IEventListener() {}
    IEventListener(const IEventListener& other) : IInterface(other) {}
    IEventListener& operator=(const IEventListener&) { return *this; }
    ~IEventListener() override {}
};

} // namespace tq
