#pragma once

#include "eventstore/EventQuery.h"
#include "eventstore/TriggerFilter.h"

#include <QList>

namespace tq {

// Queries of the event store by what triggered an event.
class TriggerEvent
{
public:
    // The start of a caller's message in the mailbox: the ring that left it
    // there (trigger "bell" with that mailbox).
    static TriggerFilter messageBeginFilter(int mailboxID);
    // Events of the trigger (any mailbox).
    static TriggerFilter triggerFilter(const QString& trigger);

    // Events that one of the filters describes (no filter: none).
    static EventQuery matchAny(const TriggerFilter& filter);
    static EventQuery matchAny(const QList<TriggerFilter>& filters);
};

} // namespace tq
