/*
 * An answer enters at post(), where a drop rule may swallow it or holding may park it. It then
 * goes through deliver(), which settles whether it fails, to schedule(), which queues it on the
 * event loop or on the clock. A released answer joins the same path at deliver(), so drop rules
 * are not asked again. Work already queued is not withdrawn by reset(); it carries the generation
 * it was queued in and does nothing once that number has moved on.
 */
#include "sim/SimDispatcher.h"

#include "LogQt.h"
#include "os/Clock.h"
#include "sim/SimNetwork.h"
#include "LogStream.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace tq {
namespace sim {

SimDispatcher* SimDispatcher::instance()
{
    static SimDispatcher* dispatcher = new SimDispatcher;
    return dispatcher;
}

SimDispatcher::SimDispatcher()
    : m_holding(false)
    , m_delivered(0)
    , m_generation(0)
{
}

bool SimDispatcher::matches(const NodeID& camera, int kind, const NodeID& wantedCamera, int wantedKind)
{
    return (wantedCamera.isEmpty() || wantedCamera == camera) && (wantedKind == eAnyAnswer || wantedKind == kind);
}

// Takes one use from the first rule that matches, in the order the rules were added. A rule with a
// count of 2 serves two answers and is removed with the second.
bool SimDispatcher::consume(QList<Rule>& rules, const NodeID& camera, int kind)
{
    for (int i = 0; i < rules.size(); ++i) {
        Rule& rule = rules[i];
        if (matches(camera, kind, rule.camera, rule.kind)) {
            if (--rule.count <= 0)
                rules.removeAt(i);
            return true;
        }
    }
    return false;
}

void SimDispatcher::post(const NodeID& camera, EAnswer kind, const Answer& answer)
{
    if (!answer)
        return;
    // Drops are settled on arrival, before holding, so a dropNext given later does not touch an
    // answer already held.
    if (consume(m_drops, camera, kind)) {
        TQ_LOG(1) << L"SimDispatcher::post - answer dropped for " << camera << L", kind " << int(kind);
        return;
    }
    const Pending pending{ camera, kind, answer };
    if (m_holding) {
        m_held.append(pending);
        return;
    }
    deliver(pending);
}

void SimDispatcher::deliver(const Pending& pending)
{
    // Failure is decided when the answer is delivered (handed in, or
    // released), so that a failNext given while an answer is held applies
    // to it.
    const bool ok = !consume(m_failures, pending.camera, pending.kind);
    const Answer answer = pending.answer;
    schedule(pending.camera, [this, answer, ok] {
        ++m_delivered;
        answer(ok);
    });
}

void SimDispatcher::sendLater(const NodeID& camera, const std::function<void()>& work)
{
    if (work)
        schedule(camera, work);
}

qint64 SimDispatcher::answerDelay(const NodeID& camera)
{
    const SimCameraPtr record = camera.isEmpty() ? SimCameraPtr() : SimNetwork::instance()->camera(camera);
    // An unknown camera or a negative delay gives 0, so the work still runs.
    return record ? qMax(0, record->answerDelay) : 0;
}

void SimDispatcher::schedule(const NodeID& camera, const std::function<void()>& work)
{
    const quint64 generation = m_generation;
    const qint64 delay = answerDelay(camera);
    // The direct way is open only while nothing of this camera waits on the clock. Otherwise an
    // answer posted after the delay was lowered to 0 would overtake those still due.
    if (delay == 0 && m_waiting.value(camera) == 0) {
        QMetaObject::invokeMethod(
            this,
            [this, work, generation] {
                if (generation == m_generation) // else reset since
                    work();
            },
            Qt::QueuedConnection);
        return;
    }
    Clock* const clock = Clock::instance();
    // An answer posted at 1000 with a delay of 500 is due at 1500. One posted at 1100 with a delay
    // of 100 would be due at 1200 and is moved to 1500.
    const qint64 due = qMax(clock->monotonicMs() + delay, m_lastDue.value(camera));
    m_lastDue.insert(camera, due);
    ++m_waiting[camera];
    clock->callAt(due, this, [this, camera, work, generation] {
        // Leaves before touching the counters, which since reset() count the new generation's
        // work.
        if (generation != m_generation)
            return;
        if (--m_waiting[camera] <= 0) {
            m_waiting.remove(camera);
            m_lastDue.remove(camera);
        }
        work();
    });
}

void SimDispatcher::setHolding(bool hold)
{
    m_holding = hold;
}

bool SimDispatcher::isHolding() const
{
    return m_holding;
}

int SimDispatcher::heldCount(const NodeID& camera, int kind) const
{
    int count = 0;
    for (const Pending& pending : m_held) {
        if (matches(pending.camera, pending.kind, camera, kind))
            ++count;
    }
    return count;
}

bool SimDispatcher::releaseOne(const NodeID& camera, int kind)
{
    for (int i = 0; i < m_held.size(); ++i) {
        if (matches(m_held.at(i).camera, m_held.at(i).kind, camera, kind)) {
            const Pending pending = m_held.takeAt(i);
            deliver(pending);
            return true;
        }
    }
    return false;
}

int SimDispatcher::releaseAll()
{
    const QList<Pending> held = m_held;
    m_held.clear();
    for (const Pending& pending : held)
        deliver(pending);
    return held.size();
}

void SimDispatcher::failNext(const NodeID& camera, int kind, int count)
{
    // A count of 0 must not become a rule: consume() lowers the count before testing it and would
    // still use the rule once.
    if (count > 0)
        m_failures.append(Rule{ camera, kind, count });
}

void SimDispatcher::dropNext(const NodeID& camera, int kind, int count)
{
    if (count > 0)
        m_drops.append(Rule{ camera, kind, count });
}

int SimDispatcher::deliveredCount() const
{
    return m_delivered;
}

void SimDispatcher::reset()
{
    m_holding = false;
    m_held.clear();
    m_failures.clear();
    m_drops.clear();
    m_delivered = 0;
    m_waiting.clear();
    m_lastDue.clear();
    ++m_generation;
}

} // namespace sim
} // namespace tq
