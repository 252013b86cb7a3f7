#include "eventstore/EventDispatcher.h"

#include "basis/ExceptionQt.h"
#include "basis/LogQt.h"

namespace tq {

EventDispatcher::EventDispatcher()
    : QObject(nullptr)
    , m_running(false)
{
    setObjectName(QStringLiteral("eventDispatcher"));
}

EventDispatcher::~EventDispatcher() = default;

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

} // namespace tq
