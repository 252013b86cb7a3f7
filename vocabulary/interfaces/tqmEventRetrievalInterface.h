#pragma once

#include "interfaces/tqmEventStorageStatusInterface.h"

// Retrieval of events from a storage of the low-level object library.
class tqmEventRetrievalInterface : public virtual tqmEventStorageStatusInterface
{
public:
    tqmEventRetrievalInterface() {}
    tqmEventRetrievalInterface(const tqmEventRetrievalInterface& other)
        : tqmInterface(other), tqmEventStorageStatusInterface(other)
    {
    }
    tqmEventRetrievalInterface& operator=(const tqmEventRetrievalInterface&) { return *this; }
    ~tqmEventRetrievalInterface() override {}
};
