#pragma once

#include "eventstore/EventDB.h"
#include "eventstore/EventField.h"

#include <QSharedPointer>
#include <QString>
#include <QVariant>
#include <QVector>

namespace tq {

// A question to the event store, held as data: comparisons of an event's
// fields with values, joined by "and" and "or". The values stay values:
// nothing is ever built into a query text, so a camera id or a trigger
// name cannot change what is asked. A query is a filter of
// tq::EventDB::alarms and countAlarms:
//
//     const EventQuery unseen = (AlarmEvent::MAILBOX_ID != 0) && (AlarmEvent::MESSAGE_SEEN == false)
//                               && (Event::NODEID == camera);
//     store->countAlarms(unseen);
//
// A value is taken as the field's type when the comparison is built (a
// number for mailbox, type and acknowledgement, true or false for "seen",
// text for camera and trigger); a value that is none (a mailbox "abc") makes
// the comparison false either way, with a level-2 log line. A query built
// by default matches every event; anyOf of no query matches none.
class EventQuery
{
public:
    enum EOperator { eEqual = 0, eNotEqual = 1 };

    // Matches every event.
    EventQuery();

    static EventQuery compare(EventField field, EOperator op, const QVariant& value);
    // Every query of the list holds (no query: every event).
    static EventQuery allOf(const QVector<EventQuery>& queries);
    // At least one query of the list holds (no query: no event).
    static EventQuery anyOf(const QVector<EventQuery>& queries);

    bool matches(const EventDB::Alarm& alarm) const;
    // A query is the store's filter.
    bool operator()(const EventDB::Alarm& alarm) const { return matches(alarm); }

    // Readable form for log lines and tests: (camera == "cam-1" and
    // mailbox != 0); texts quoted and escaped.
    QString toString() const;

private:
    enum EKind { eCompare, eAll, eAny };
    struct Node
    {
        EKind kind = eAll;
        EventField field{ EventField::eNodeID };
        EOperator op = eEqual;
        QVariant value; // of the field's type; invalid when the value given was none
        QVector<EventQuery> parts;
    };

    explicit EventQuery(const QSharedPointer<const Node>& node);
    static EventQuery joined(EKind kind, const QVector<EventQuery>& queries);
    bool compares(const EventDB::Alarm& alarm) const;

    QSharedPointer<const Node> m_node;
};

EventQuery operator==(EventField field, const QVariant& value);
EventQuery operator!=(EventField field, const QVariant& value);
EventQuery operator&&(const EventQuery& left, const EventQuery& right);
EventQuery operator||(const EventQuery& left, const EventQuery& right);

} // namespace tq
