/*
 * Gives the tqm status interface a class in the global namespace, outside tq.
 */
#pragma once

#include "interfaces/tqmEventStorageStatusInterface.h"

// Status of an event storage.
class IEventStorageStatusInterface : public virtual tqmEventStorageStatusInterface
{
public:
    IEventStorageStatusInterface() {}
    // tqmInterface is a virtual base: left out here, it would be default constructed instead of
    // copied.
    IEventStorageStatusInterface(const IEventStorageStatusInterface& other)
        : tqmInterface(other), tqmEventStorageStatusInterface(other)
    {
    }
    IEventStorageStatusInterface& operator=(const IEventStorageStatusInterface&) { return *this; }
    ~IEventStorageStatusInterface() override {}
};
