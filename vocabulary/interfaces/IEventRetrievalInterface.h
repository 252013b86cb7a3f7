/*
 * Joins the tq interface root with the tqm event retrieval interfaces, so one object can be passed
 * to code written for either.
 */
#pragma once

#include "interfaces/IInterface.h"
#include "interfaces/tqmEventRetrievalInterface.h"

namespace tq {

// Retrieves the events of an event storage.
class IEventRetrievalInterface
    : public virtual IInterface,
      public virtual ::tqmEventRetrievalInterface
{
public:
    IEventRetrievalInterface() {}
    // Lists the indirect tqm bases too, because the most derived class initialises virtual bases
    // itself.
    IEventRetrievalInterface(const IEventRetrievalInterface& other)
        : IInterface(other), ::tqmInterface(other), ::tqmEventStorageStatusInterface(other),
          ::tqmEventRetrievalInterface(other)
    {
    }
    IEventRetrievalInterface& operator=(const IEventRetrievalInterface&) { return *this; }
    ~IEventRetrievalInterface() override {}
};

} // namespace tq
