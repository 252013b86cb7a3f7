/*
 * Joins event storage status and event retrieval in one object type, without an ID() of its own.
 */
#pragma once

#include "interfaces/IEventRetrievalInterface.h"
#include "interfaces/IEventStorageStatusInterface.h"

namespace tq {

// An event storage: its status and the retrieval of its events.
class IStorageObject
    : public virtual ::IEventStorageStatusInterface,
      public virtual IEventRetrievalInterface
{
public:
    IStorageObject() {}
    // The status base is the global one, not a tq type, so both the global tqm bases and
    // tq::IInterface are copied here.
    IStorageObject(const IStorageObject& other)
        : ::tqmInterface(other), ::tqmEventStorageStatusInterface(other),
          ::IEventStorageStatusInterface(other), IInterface(other),
          ::tqmEventRetrievalInterface(other), IEventRetrievalInterface(other)
    {
    }
    IStorageObject& operator=(const IStorageObject&) { return *this; }
    ~IStorageObject() override {}
};

} // namespace tq
