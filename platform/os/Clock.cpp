#include "os/Clock.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace tq {

Clock::Clock()
    : m_sequence(0)
    , m_lastId(0)
{
    m_started.start();
}

Clock::~Clock() = default;

qint64 Clock::monotonicMs() const
{
    return m_started.elapsed();
}

qint64 Clock::wallMs() const
{
    return QDateTime::currentMSecsSinceEpoch();
}

QDateTime Clock::wallTime() const
{
    return QDateTime::fromMSecsSinceEpoch(wallMs(), Qt::UTC);
}

int Clock::callAt(qint64 due, QObject* context, const Call& call)
{
    if (!call)
        return 0;
    m_lastId = m_lastId == INT_MAX ? 1 : m_lastId + 1;
    m_schedule.emplace(std::make_pair(due, m_sequence++), Waiting{ m_lastId, context, context != nullptr, call });
    scheduleChanged();
    return m_lastId;
}

int Clock::callAfter(qint64 delayMs, QObject* context, const Call& call)
{
    return callAt(monotonicMs() + std::max<qint64>(0, delayMs), context, call);
}

bool Clock::cancel(int id)
{
    for (auto it = m_schedule.begin(); it != m_schedule.end(); ++it) {
        if (it->second.id == id) {
            m_schedule.erase(it);
            scheduleChanged();
            return true;
        }
    }
    return false;
}

int Clock::pendingCount() const
{
    return int(m_schedule.size());
}

bool Clock::nextDue(qint64* due) const
{
    if (m_schedule.empty())
        return false;
    *due = m_schedule.begin()->first.first;
    return true;
}

bool Clock::runNextDue(qint64 now)
{
    if (m_schedule.empty() || m_schedule.begin()->first.first > now)
        return false;
    // Taken out before it runs: the call may ask for or cancel others.
    const Waiting waiting = m_schedule.begin()->second;
    m_schedule.erase(m_schedule.begin());
    if (!waiting.hasContext || waiting.context)
        waiting.call();
    return true;
}

void Clock::runDue()
{
    // Only what was waiting when the timer fired: a call that asks for
    // another one at once gets it on the next turn, so the event loop keeps
    // turning.
    const qint64 now = monotonicMs();
    const quint64 askedBefore = m_sequence;
    while (!m_schedule.empty() && m_schedule.begin()->first.second < askedBefore && runNextDue(now)) {
    }
    scheduleChanged();
}

void Clock::scheduleChanged()
{
    if (!QCoreApplication::instance())
        return;
    if (!m_timer) {
        // Owned by the application, so that it goes before the event loop.
        m_timer = new QTimer(QCoreApplication::instance());
        m_timer->setSingleShot(true);
        m_timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(m_timer, &QTimer::timeout, m_timer, [this] { runDue(); });
    }
    qint64 due = 0;
    if (!nextDue(&due)) {
        m_timer->stop();
        return;
    }
    const qint64 wait = std::max<qint64>(0, due - monotonicMs());
    m_timer->start(int(std::min<qint64>(wait, INT_MAX)));
}

} // namespace tq
