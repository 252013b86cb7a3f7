#pragma once

#include "TqTypes.h"
#include "interfaces/IEventProducer.h"

#include <QList>

#include <QObject>

#include <boost/shared_ptr.hpp>

namespace tq {

// Hands the cameras' events to the event store. One dispatcher exists per
// process: instance() creates it on first use, releaseInstance() deletes it
// (stopping it first). The session windows hand it every notification
// their listeners take (tq::SessionWindow); while it runs it stores the
// alarms and rings among them in the open event store.
class EventDispatcher : public QObject
{
    Q_OBJECT
public:
    static EventDispatcher* instance();
    static bool hasInstance();
    static void releaseInstance();

    // Starts dispatching; the two arguments (an event sink and a worker
    // thread's owner) may be null. Starting twice changes nothing.
    bool start(QObject* sink, QObject* owner);
    void stop();
    bool isRunning() const;

    // A camera's notification as the listener took it: event, trigger and
    // mailbox and bell as tq::NotificationMessage has them, time in milliseconds
    // since 1970 UTC. An alarm or a ring becomes an event of the store
    // (a ring with a mailbox a message not yet seen); a withdrawn ring is
    // none. False when nothing was stored (not running, no store open, a
    // withdrawn ring).
    bool dispatchNotification(const NodeID& camera, int event, quint64 time, int trigger, int mailbox, int bell = 0);

    // The event sessions of the recordings open in players (a clip's:
    // tq::ClipNodeDevice::eventSession). Registering one twice or
    // unregistering one not registered changes nothing (false); an empty
    // session is refused.
    bool registerEventSession(const boost::shared_ptr<IEventProducer>& session);
    bool unregisterEventSession(const boost::shared_ptr<IEventProducer>& session);
    QList<boost::shared_ptr<IEventProducer>> eventSessions() const;

    // Tests: the next stop() throws a tq::ExceptionQt, as a dispatcher whose
    // worker hangs would.
    static void failNextStop(bool fail);

signals:
    void started();
    void stopped();

private:
    EventDispatcher();
    ~EventDispatcher() override;
    static EventDispatcher*& current();

    bool m_running;
    QList<boost::shared_ptr<IEventProducer>> m_eventSessions;
};

} // namespace tq
