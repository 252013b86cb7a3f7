/*
 * Keeps the pending alarms in one list and gives each entry its own clock call for the automatic
 * acknowledgement. Showing an alarm makes or refreshes its entry and orders the call anew. Falling
 * due, acknowledging and hiding all end in remove, which takes the entry out before it emits, so
 * receivers see the list without it and may change it themselves. alarmsChanged goes out before
 * nodeAcknowledged.
 */
#include "nodewidgets/NodeAlarms.h"

#include "LogQt.h"
#include "os/Clock.h"

namespace tq {

NodeAlarms::NodeAlarms()
    : QObject(nullptr)
    , m_delaySeconds(0)
{
    setObjectName(QStringLiteral("nodeAlarms"));
}

NodeAlarms::~NodeAlarms() = default;

NodeAlarms* NodeAlarms::getNodeAlarms()
{
    // Never destroyed: windows and video elements may still ask it at exit.
    static NodeAlarms* const alarms = new NodeAlarms;
    return alarms;
}

EAlarmType NodeAlarms::normalType(int type)
{
    return type == eAlarmTypeRing ? eAlarmTypeRing : eAlarmTypeAlarm;
}

int NodeAlarms::indexOf(const NodeID& node, EAlarmType type) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).pending.node == node && m_entries.at(i).pending.type == type)
            return i;
    }
    return -1;
}

void NodeAlarms::cancel(Entry& entry)
{
    // Only the clock that gave the call number can cancel it; with another clock in place the
    // number is dropped.
    if (entry.call && entry.clock == Clock::instance())
        Clock::instance()->cancel(entry.call);
    entry.call = 0;
    entry.clock = nullptr;
}

void NodeAlarms::schedule(Entry& entry)
{
    // The old call goes first, so an entry never has two waiting on the clock, and switching the
    // delay off leaves none.
    cancel(entry);
    entry.pending.dueMs = 0;
    if (m_delaySeconds <= 0)
        return;
    // Counted from the last showing, not from now: shown at 10000 with a delay of 30 gives 40000,
    // however late the delay is set. The product is made in 64 bits so that a large delay does not
    // overflow int.
    entry.pending.dueMs = entry.shownMonotonicMs + qint64(m_delaySeconds) * 1000;
    const NodeID node = entry.pending.node;
    const EAlarmType type = entry.pending.type;
    Clock* const clock = Clock::instance();
    entry.clock = clock;
    // The call carries the camera and type, not an index or reference, which may no longer fit
    // once other entries have come or gone.
    entry.call = clock->callAt(entry.pending.dueMs, this, [this, node, type] { fallDue(node, type); });
}

void NodeAlarms::fallDue(const NodeID& node, EAlarmType type)
{
    const int index = indexOf(node, type);
    // A call left on a clock that was since replaced may find its entry gone.
    if (index < 0)
        return;
    // Without this, remove would try to cancel the call that is running.
    m_entries[index].call = 0; // it has run
    TQ_LOG(1) << L"tq::NodeAlarms - acknowledged by itself: " << node << L", type " << int(type);
    remove(index, true);
}

void NodeAlarms::remove(int index, bool report)
{
    // A copy, so the camera and type are still there for the report whatever receivers of the
    // first signal do to the list.
    Entry entry = m_entries.takeAt(index);
    cancel(entry);
    emit alarmsChanged();
    if (report)
        emit nodeAcknowledged(entry.pending.node, entry.pending.type);
}

void NodeAlarms::showNodeAlarm(const NodeID& node, int type)
{
    NodeAlarms* const self = getNodeAlarms();
    const EAlarmType kind = normalType(type);
    Clock* const clock = Clock::instance();
    int index = self->indexOf(node, kind);
    if (index < 0) {
        Entry entry;
        entry.pending.node = node;
        entry.pending.type = kind;
        entry.pending.firstShownMs = clock->wallMs();
        // New entries go to the end and a refresh does not move them, so the list stays in the
        // order of first showing.
        self->m_entries.append(entry);
        index = self->m_entries.size() - 1;
    }
    // The reference holds only while the list is unchanged, so the signal must come after its last
    // use.
    Entry& entry = self->m_entries[index];
    entry.pending.lastShownMs = clock->wallMs();
    ++entry.pending.count;
    entry.shownMonotonicMs = clock->monotonicMs();
    self->schedule(entry);
    emit self->alarmsChanged();
}

void NodeAlarms::hideNodeAlarm(const NodeID& node, bool acknowledged)
{
    NodeAlarms* const self = getNodeAlarms();
    // The camera's entries as they are now, oldest first: a receiver of a
    // report may show a new one meanwhile, which stays.
    QList<EAlarmType> types;
    for (const Entry& entry : self->m_entries) {
        if (entry.pending.node == node)
            types.append(entry.pending.type);
    }
    for (EAlarmType type : types) {
        // Looked up again for each type, because a receiver may have removed the entry or shifted
        // the others.
        const int index = self->indexOf(node, type);
        if (index >= 0)
            self->remove(index, acknowledged);
    }
}

bool NodeAlarms::acknowledge(const NodeID& node, int type)
{
    NodeAlarms* const self = getNodeAlarms();
    const int index = self->indexOf(node, normalType(type));
    if (index < 0)
        return false;
    self->remove(index, true);
    return true;
}

void NodeAlarms::acknowledgeAll()
{
    NodeAlarms* const self = getNodeAlarms();
    // A receiver of the report may show a new alarm meanwhile; that one
    // waits for its own acknowledgement.
    const QList<Entry> entries = self->m_entries;
    for (const Entry& entry : entries)
        acknowledge(entry.pending.node, entry.pending.type);
}

bool NodeAlarms::isAlarming(const NodeID& node, int type)
{
    return getNodeAlarms()->indexOf(node, normalType(type)) >= 0;
}

int NodeAlarms::numAlarms()
{
    return getNodeAlarms()->m_entries.size();
}

int NodeAlarms::numAlarms(int type)
{
    const EAlarmType kind = normalType(type);
    int count = 0;
    for (const Entry& entry : getNodeAlarms()->m_entries) {
        if (entry.pending.type == kind)
            ++count;
    }
    return count;
}

NodeIDList NodeAlarms::alarmNodes()
{
    NodeIDList nodes;
    for (const Entry& entry : getNodeAlarms()->m_entries) {
        // A camera with both an alarm and a ring is listed once.
        if (!nodes.contains(entry.pending.node))
            nodes.append(entry.pending.node);
    }
    return nodes;
}

QList<NodeAlarms::Pending> NodeAlarms::pendingAlarms()
{
    QList<Pending> pending;
    for (const Entry& entry : getNodeAlarms()->m_entries)
        pending.append(entry.pending);
    return pending;
}

void NodeAlarms::ackNodeAlarm(int seconds)
{
    NodeAlarms* const self = getNodeAlarms();
    self->m_delaySeconds = qMax(0, seconds);
    // The due times depend on the delay, so each entry is scheduled again. One shown 60 seconds
    // ago is already 30 seconds overdue under a new delay of 30.
    for (Entry& entry : self->m_entries)
        self->schedule(entry);
    if (!self->m_entries.isEmpty())
        emit self->alarmsChanged();
}

int NodeAlarms::ackDelay()
{
    return getNodeAlarms()->m_delaySeconds;
}

void NodeAlarms::reset()
{
    NodeAlarms* const self = getNodeAlarms();
    // Calls left waiting would find a later entry of the same camera and type and acknowledge it
    // too early.
    for (Entry& entry : self->m_entries)
        cancel(entry);
    self->m_entries.clear();
    self->m_delaySeconds = 0;
    emit self->alarmsChanged();
}

} // namespace tq
