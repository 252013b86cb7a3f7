#pragma once

#include "os/Clock.h"

namespace tq {

// A clock that stands still until the test moves it. advance() runs the
// calls that fall due on the way, in time order (calls due together in the
// order they were asked for), each seeing the clock at its own due time;
// calls asked for while advancing run too when they fall due within it.
// Wall time moves with the monotonic time.
class FakeClock : public Clock
{
public:
    // Starts at monotonic time 0 and wall time 2026-01-01 00:00 UTC.
    FakeClock();
    ~FakeClock() override;

    qint64 monotonicMs() const override;
    qint64 wallMs() const override;

    // Moves time forward by ms (ms < 0 is taken as 0); answers how many
    // calls fell due (one whose context is gone falls due without running).
    int advance(qint64 ms);
    // Sets the wall time (as a user setting the system clock would); the
    // monotonic time does not move.
    void setWallMs(qint64 wallMs);

protected:
    void scheduleChanged() override;

private:
    qint64 m_now;
    qint64 m_wallOffset;
};

} // namespace tq
