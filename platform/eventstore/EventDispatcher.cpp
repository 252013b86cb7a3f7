/*
 * Turns camera notifications into events of the store and holds the process's one dispatcher.
 * Between start() and stop() an alarm or ring goes to the open store within the caller's own call,
 * with no queue in between; outside that span notifications are turned away. The list of event
 * sessions is kept for callers to read and plays no part in storing.
 */
#include "eventstore/EventDispatcher.h"

#include "basis/ExceptionQt.h"
#include "LogQt.h"
#include "LogStream.h"
#include "deviceproperties/NotificationMessage.h"
#include "eventstore/EventDB.h"

#include <QDateTime>

#include <limits>

namespace tq {

EventDispatcher::EventDispatcher()
    : QObject(nullptr)
    , m_running(false)
{
    setObjectName(QStringLiteral("eventDispatcher"));
}

EventDispatcher::~EventDispatcher() = default;

// Returned by reference, so that instance() and releaseInstance() change the same pointer.
EventDispatcher*& EventDispatcher::current()
{
    static EventDispatcher* dispatcher = nullptr;
    return dispatcher;
}

EventDispatcher* EventDispatcher::instance()
{
    EventDispatcher*& dispatcher = current();
    if (!dispatcher)
        dispatcher = new EventDispatcher;
    return dispatcher;
}

bool EventDispatcher::hasInstance()
{
    return current() != nullptr;
}

void EventDispatcher::releaseInstance()
{
    EventDispatcher*& dispatcher = current();
    if (!dispatcher)
        return;
    // Stopped first, so that stopped() is emitted while the object is whole. When stop() throws,
    // the delete is skipped and the dispatcher stays the current one.
    dispatcher->stop();
    delete dispatcher;
    dispatcher = nullptr;
}

bool EventDispatcher::start(QObject* sink, QObject* owner)
{
    Q_UNUSED(sink)
    Q_UNUSED(owner)
    if (m_running)
        return true;
    m_running = true;
    TQ_LOG(1) << L"tq::EventDispatcher::start";
    emit started();
    return true;
}

namespace {
bool s_failNextStop = false;
}

void EventDispatcher::failNextStop(bool fail)
{
    s_failNextStop = fail;
}

void EventDispatcher::stop()
{
    // Looked at before m_running, so an idle dispatcher throws too. The flag is cleared before the
    // throw, so only one stop fails.
    if (s_failNextStop) {
        s_failNextStop = false;
        throw ExceptionQt(QStringLiteral("the event dispatcher did not stop"));
    }
    if (!m_running)
        return;
    m_running = false;
    TQ_LOG(1) << L"tq::EventDispatcher::stop";
    emit stopped();
}

bool EventDispatcher::isRunning() const
{
    return m_running;
}

bool EventDispatcher::dispatchNotification(const NodeID& camera, int event, quint64 time, int trigger, int mailbox,
                                           int bell)
{
    if (!m_running || (event != NotificationMessage::eAlarm && event != NotificationMessage::eRing))
        return false;
    EventDB* const store = EventDB::instance(EventDB::eQuery, QString());
    if (!store) {
        TQ_LOG(1) << L"tq::EventDispatcher - no event store, an event of " << camera << L" is not kept";
        return false;
    }
    EventDB::Alarm alarm;
    alarm.nodeID = camera;
    // The unsigned time is capped before the cast: 2^63 would otherwise turn negative and land
    // before 1970.
    alarm.time = QDateTime::fromMSecsSinceEpoch(qint64(qMin<quint64>(time, quint64(std::numeric_limits<qint64>::max()))), Qt::UTC);
    alarm.type = event == NotificationMessage::eRing ? 1 : 0;
    alarm.trigger = QString::fromLatin1(NotificationMessage::triggerName(NotificationMessage::ETrigger(trigger)));
    alarm.mailboxID = mailbox;
    // An alarm handed over with bell 2 is stored with 0.
    alarm.bell = alarm.type == 1 ? bell : 0;
    alarm.messageSeen = false;
    store->addAlarm(alarm);
    return true;
}

bool EventDispatcher::registerEventSession(const boost::shared_ptr<IEventProducer>& session)
{
    // Sessions are compared by pointer; the list's shared pointer keeps a session alive until it
    // is unregistered.
    if (!session || m_eventSessions.contains(session))
        return false;
    m_eventSessions.append(session);
    return true;
}

bool EventDispatcher::unregisterEventSession(const boost::shared_ptr<IEventProducer>& session)
{
    return m_eventSessions.removeOne(session);
}

QList<boost::shared_ptr<IEventProducer>> EventDispatcher::eventSessions() const
{
    return m_eventSessions;
}

} // namespace tq
