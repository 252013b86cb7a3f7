/*
 * Builds the filters and queries that find events by trigger name and, if given, by mailbox.
 */
#include "eventstore/TriggerEvent.h"

#include "eventstore/AlarmEvent.h"
#include "deviceproperties/NotificationMessage.h"
#include "eventstore/Event.h"

namespace tq {

TriggerFilter TriggerEvent::messageBeginFilter(int mailboxID)
{
    TriggerFilter filter;
    filter.trigger = QString::fromLatin1(NotificationMessage::triggerName(NotificationMessage::eTriggerBell));
    filter.mailboxID = mailboxID;
    return filter;
}

TriggerFilter TriggerEvent::triggerFilter(const QString& trigger)
{
    TriggerFilter filter;
    filter.trigger = trigger;
    return filter;
}

EventQuery TriggerEvent::matchAny(const TriggerFilter& filter)
{
    EventQuery query = Event::TRIGGER == filter.trigger;
    // Mailbox 0 adds no condition: {"bell", 3} asks for both values, {"bell", 0} for a bell with
    // whatever mailbox.
    if (filter.mailboxID != 0)
        query = query && (AlarmEvent::MAILBOX_ID == filter.mailboxID);
    return query;
}

EventQuery TriggerEvent::matchAny(const QList<TriggerFilter>& filters)
{
    QVector<EventQuery> queries;
    for (const TriggerFilter& filter : filters)
        queries.append(matchAny(filter));
    // The alternatives are joined by or, so an event needs to fit just one filter.
    return EventQuery::anyOf(queries);
}

} // namespace tq
