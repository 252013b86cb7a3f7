/*
 * Holds time as a number that advance() moves, with wall time as a fixed offset from it.
 */
#include "support/FakeClock.h"

namespace tq {

namespace {
const qint64 kStartWallMs = 1767225600000; // 2026-01-01 00:00 UTC
}

FakeClock::FakeClock()
    : m_now(0)
    , m_wallOffset(kStartWallMs)
{
}

FakeClock::~FakeClock() = default;

qint64 FakeClock::monotonicMs() const
{
    return m_now;
}

qint64 FakeClock::wallMs() const
{
    return m_now + m_wallOffset;
}

int FakeClock::advance(qint64 ms)
{
    const qint64 target = m_now + qMax<qint64>(0, ms);
    int ran = 0;
    qint64 due = 0;
    // Asked afresh each round, so calls added by a running call are found. From 100, advance(50)
    // runs a call due at 120 with the clock at 120, then ends at 150.
    while (nextDue(&due) && due <= target) {
        // An overdue call must not turn the clock back.
        m_now = qMax(m_now, due);
        if (runNextDue(m_now))
            ++ran;
    }
    m_now = target;
    return ran;
}

void FakeClock::setWallMs(qint64 wallMs)
{
    m_wallOffset = wallMs - m_now;
}

void FakeClock::scheduleChanged()
{
    // No timer: time moves only in advance().
}

} // namespace tq
