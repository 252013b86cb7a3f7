#pragma once

#include "interfaces/tqmInterface.h"

// Status of an event storage of the low-level object library.
class tqmEventStorageStatusInterface : public virtual tqmInterface
{
public:
    tqmEventStorageStatusInterface() {}
    tqmEventStorageStatusInterface(const tqmEventStorageStatusInterface& other)
        : tqmInterface(other)
    {
    }
    tqmEventStorageStatusInterface& operator=(const tqmEventStorageStatusInterface&)
    {
        return *this;
    }
    ~tqmEventStorageStatusInterface() override {}
};
