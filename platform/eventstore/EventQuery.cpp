/*
 * Builds filters for the store's events as a tree and evaluates them one event at a time.
 * Comparisons are the leaves, made by compare(), which converts the value once; allOf() and
 * anyOf() put existing queries under a new node. matches() and toString() both walk that tree from
 * the top. Nodes are not changed once a query holds them, so copies of a query and larger queries
 * built from it share them.
 */
#include "eventstore/EventQuery.h"

#include "LogQt.h"

#include <QStringList>

namespace tq {

namespace {

const char* fieldName(EventField field)
{
    switch (field.id) {
    case EventField::eNodeID: return "camera";
    case EventField::eType: return "type";
    case EventField::eTrigger: return "trigger";
    case EventField::eMailboxID: return "mailbox";
    case EventField::eMessageSeen: return "seen";
    case EventField::eAckStatus: return "acknowledgement";
    }
    return "?";
}

// The event's value of the field.
QVariant valueOf(const EventDB::Alarm& alarm, EventField field)
{
    switch (field.id) {
    case EventField::eNodeID: return alarm.nodeID;
    case EventField::eType: return alarm.type;
    case EventField::eTrigger: return alarm.trigger;
    case EventField::eMailboxID: return alarm.mailboxID;
    case EventField::eMessageSeen: return alarm.messageSeen;
    case EventField::eAckStatus: return alarm.ackStatus;
    }
    return QVariant();
}

// The value as the field's type; invalid when it is none.
QVariant asFieldType(EventField field, const QVariant& value)
{
    switch (field.id) {
    case EventField::eNodeID:
    case EventField::eTrigger:
        return value.type() == QVariant::String ? value : QVariant();
    case EventField::eMessageSeen:
        if (value.type() == QVariant::Bool)
            return value;
        // The numbers 0 and 1 stand for false and true, and become a real bool so that both sides
        // compare as the same type; 2 is refused.
        if (value.type() == QVariant::Int && (value.toInt() == 0 || value.toInt() == 1))
            return QVariant(value.toInt() == 1);
        return QVariant();
    case EventField::eType:
    case EventField::eMailboxID:
    case EventField::eAckStatus: {
        // Refused before toInt(), which would convert them: the text "12" would pass as 12 and
        // true as 1.
        if (value.type() == QVariant::Bool || value.type() == QVariant::String)
            return QVariant();
        bool ok = false;
        const int number = value.toInt(&ok);
        return ok ? QVariant(number) : QVariant();
    }
    }
    return QVariant();
}

// Expects a value that went through asFieldType(): text, bool, int or invalid. What is left at the
// end is therefore printed as an int.
QString valueText(const QVariant& value)
{
    if (!value.isValid())
        return QStringLiteral("(none)");
    if (value.type() == QVariant::String) {
        QString text = value.toString();
        // Backslashes are doubled first; the other way round, those added before the quotes would
        // be doubled as well. The text a"b comes out as "a\"b".
        text.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
        return QLatin1Char('"') + text + QLatin1Char('"');
    }
    if (value.type() == QVariant::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return QString::number(value.toInt());
}

} // namespace

// A fresh node is an eAll without parts, which matches() answers with true.
EventQuery::EventQuery()
    : m_node(QSharedPointer<const Node>::create())
{
}

EventQuery::EventQuery(const QSharedPointer<const Node>& node)
    : m_node(node)
{
}

EventQuery EventQuery::compare(EventField field, EOperator op, const QVariant& value)
{
    auto node = QSharedPointer<Node>::create();
    node->kind = eCompare;
    node->field = field;
    node->op = op;
    node->value = asFieldType(field, value);
    // Logged while the query is built, so once per comparison and not once per event tested.
    if (!node->value.isValid())
        TQ_LOG(2) << L"tq::EventQuery - a value of type " << QString::fromLatin1(value.typeName())
                  << L" is no " << QString::fromLatin1(fieldName(field)) << L"; the comparison is false";
    return EventQuery(node);
}

EventQuery EventQuery::joined(EKind kind, const QVector<EventQuery>& queries)
{
    auto node = QSharedPointer<Node>::create();
    node->kind = kind;
    node->parts = queries;
    return EventQuery(node);
}

EventQuery EventQuery::allOf(const QVector<EventQuery>& queries)
{
    return joined(eAll, queries);
}

EventQuery EventQuery::anyOf(const QVector<EventQuery>& queries)
{
    return joined(eAny, queries);
}

bool EventQuery::compares(const EventDB::Alarm& alarm) const
{
    // Checked before the operator is applied: mailbox != "abc" would otherwise hold for every
    // event, as no number equals an invalid value.
    if (!m_node->value.isValid())
        return false;
    const bool equal = valueOf(alarm, m_node->field) == m_node->value;
    return m_node->op == eEqual ? equal : !equal;
}

// Recurses into the parts and stops at the first one that settles the answer. With no parts the
// loops fall through, giving true for eAll and false for eAny.
bool EventQuery::matches(const EventDB::Alarm& alarm) const
{
    switch (m_node->kind) {
    case eCompare:
        return compares(alarm);
    case eAll:
        for (const EventQuery& part : m_node->parts) {
            if (!part.matches(alarm))
                return false;
        }
        return true;
    case eAny:
        for (const EventQuery& part : m_node->parts) {
            if (part.matches(alarm))
                return true;
        }
        return false;
    }
    return false;
}

QString EventQuery::toString() const
{
    if (m_node->kind == eCompare) {
        const QString op = m_node->op == eEqual ? QStringLiteral("==") : QStringLiteral("!=");
        // The three texts are put in by one arg() call, so a "%1" inside a value is left as it is.
        return QStringLiteral("%1 %2 %3").arg(QLatin1String(fieldName(m_node->field)), op, valueText(m_node->value));
    }
    if (m_node->parts.isEmpty())
        return m_node->kind == eAll ? QStringLiteral("all") : QStringLiteral("none");
    QStringList parts;
    for (const EventQuery& part : m_node->parts)
        parts << part.toString();
    // Every joined node gets its own parentheses, so a && b && c reads ((a and b) and c), just as
    // the tree is nested.
    return QLatin1Char('(') + parts.join(m_node->kind == eAll ? QStringLiteral(" and ") : QStringLiteral(" or "))
        + QLatin1Char(')');
}

EventQuery operator==(EventField field, const QVariant& value)
{
    return EventQuery::compare(field, EventQuery::eEqual, value);
}

EventQuery operator!=(EventField field, const QVariant& value)
{
    return EventQuery::compare(field, EventQuery::eNotEqual, value);
}

// Being overloaded, this operator always builds both sides; the short cut happens later, in
// matches(). The usual precedence still holds: a || b && c joins b and c first.
EventQuery operator&&(const EventQuery& left, const EventQuery& right)
{
    return EventQuery::allOf({ left, right });
}

EventQuery operator||(const EventQuery& left, const EventQuery& right)
{
    return EventQuery::anyOf({ left, right });
}

} // namespace tq
