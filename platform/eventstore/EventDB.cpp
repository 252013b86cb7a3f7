#include "eventstore/EventDB.h"

#include "LogQt.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaMethod>

#include <algorithm>

namespace tq {

EventDB::EventDB(const QString& path, bool dataLocked)
    : QObject(nullptr)
    , m_path(path)
    , m_dataLocked(dataLocked)
    , m_boundLogged(false)
{
    setObjectName(QStringLiteral("eventDB"));
}

EventDB::~EventDB() = default;

EventDB*& EventDB::current()
{
    static EventDB* store = nullptr;
    return store;
}

QList<EventDB::PendingCall>& EventDB::pendingCalls()
{
    static QList<PendingCall> calls;
    return calls;
}

EventDB* EventDB::instance(int mode, const QString& path)
{
    EventDB*& store = current();
    switch (mode) {
    case eQuery:
        return store;
    case eOpenDataLocked:
    case eOpen: {
        if (store) {
            if (QDir::cleanPath(path) != store->m_path)
                TQ_LOG(2) << L"tq::EventDB::instance - already open at " << store->m_path << L", not at " << path;
            return store;
        }
        if (path.isEmpty() || QFileInfo(path).isRelative()) {
            TQ_LOG(3) << L"tq::EventDB::instance - no valid folder given: \"" << path << L"\"";
            return nullptr;
        }
        const QString folder = QDir::cleanPath(path);
        const bool locked = mode == eOpenDataLocked;
        if (!locked && !QDir().mkpath(folder)) {
            TQ_LOG(3) << L"tq::EventDB::instance - cannot create the folder " << folder;
            return nullptr;
        }
        store = new EventDB(folder, locked);
        TQ_LOG(1) << L"tq::EventDB::instance - opened " << folder << (locked ? L" (data locked)" : L"");
        runPendingCalls();
        return store;
    }
    case eRelease:
        if (store) {
            TQ_LOG(1) << L"tq::EventDB::instance - released " << store->m_path;
            delete store;
            store = nullptr;
        }
        return nullptr;
    default:
        TQ_LOG(3) << L"tq::EventDB::instance - unknown mode " << mode;
        return nullptr;
    }
}

bool EventDB::instanceCall(QObject* receiver, const char* slot, Qt::ConnectionType type)
{
    if (!receiver || !slot) {
        TQ_LOG(2) << L"tq::EventDB::instanceCall - no receiver or slot";
        return false;
    }
    QByteArray signature(slot);
    if (!signature.isEmpty() && signature.at(0) >= '0' && signature.at(0) <= '9')
        signature.remove(0, 1);
    signature = QMetaObject::normalizedSignature(signature.constData());
    if (!signature.endsWith("()"))
        signature += "()";
    const int index = receiver->metaObject()->indexOfMethod(signature.constData());
    if (index < 0) {
        TQ_LOG(2) << L"tq::EventDB::instanceCall - " << receiver->metaObject()->className() << L" has no slot "
                  << QString::fromLatin1(signature);
        return false;
    }
    PendingCall call{ receiver, receiver->metaObject()->method(index).name(), type };
    pendingCalls().append(call);
    if (current())
        runPendingCalls();
    return true;
}

void EventDB::runPendingCalls()
{
    const QList<PendingCall> calls = pendingCalls();
    pendingCalls().clear();
    for (const PendingCall& call : calls) {
        if (call.receiver)
            QMetaObject::invokeMethod(call.receiver, call.method.constData(), call.type);
    }
}

QString EventDB::path() const
{
    return m_path;
}

bool EventDB::dataLocked() const
{
    return m_dataLocked;
}

void EventDB::addAlarm(const Alarm& alarm)
{
    const auto later = std::upper_bound(m_alarms.begin(), m_alarms.end(), alarm,
                                        [](const Alarm& a, const Alarm& b) { return a.time < b.time; });
    m_alarms.insert(later, alarm);
    if (m_alarms.size() > kMaxAlarms) {
        m_alarms.removeFirst();
        if (!m_boundLogged)
            TQ_LOG(2) << L"tq::EventDB::addAlarm - " << kMaxAlarms << L" events stored, the oldest make room for new ones";
        m_boundLogged = true;
    }
    emit alarmsAdded(alarm.nodeID, 1);
    emit dbChangesOnAlarm();
}

int EventDB::setMessagesSeen(const NodeID& nodeID, int mailboxID)
{
    int changed = 0;
    for (Alarm& alarm : m_alarms) {
        if (alarm.nodeID == nodeID && alarm.mailboxID == mailboxID && alarm.mailboxID != 0 && !alarm.messageSeen) {
            alarm.messageSeen = true;
            ++changed;
        }
    }
    if (changed > 0)
        emit dbChangesOnAlarm();
    return changed;
}

void EventDB::clear()
{
    if (m_alarms.isEmpty())
        return;
    m_alarms.clear();
    emit dbChangesOnAlarm();
}

QList<EventDB::Alarm> EventDB::alarms(const AlarmFilter& filter) const
{
    if (!filter)
        return m_alarms;
    QList<Alarm> result;
    for (const Alarm& alarm : m_alarms) {
        if (filter(alarm))
            result.append(alarm);
    }
    return result;
}

int EventDB::countAlarms(const AlarmFilter& filter) const
{
    if (!filter)
        return m_alarms.size();
    return int(std::count_if(m_alarms.begin(), m_alarms.end(), filter));
}

bool EventDB::findNextAlarm(const NodeID& nodeID, const QDateTime& from, bool backwards,
                            const QStringList& triggerFilter, Alarm* found) const
{
    const auto matches = [&](const Alarm& alarm) {
        return alarm.nodeID == nodeID && (triggerFilter.isEmpty() || triggerFilter.contains(alarm.trigger));
    };
    if (backwards) {
        for (auto it = m_alarms.crbegin(); it != m_alarms.crend(); ++it) {
            if (it->time <= from && matches(*it)) {
                if (found)
                    *found = *it;
                return true;
            }
        }
        return false;
    }
    for (const Alarm& alarm : m_alarms) {
        if (alarm.time >= from && matches(alarm)) {
            if (found)
                *found = alarm;
            return true;
        }
    }
    return false;
}

} // namespace tq
