#pragma once

#include "os/SeamInstance.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QPointer>
#include <QtGlobal>

#include <functional>
#include <map>
#include <utility>

class QObject;
class QTimer;

namespace tq {

// The time of the program: a monotonic time for what waits (answer delays,
// scripted events, recording and playback) and the wall time for what is
// shown or stored. Work that waits on time asks the clock to call it at a
// time instead of starting a timer of its own, so that a test can install a
// FakeClock (tests/support) with setInstance() and move time forward itself
// instead of waiting for it.
//
// Used on the GUI thread only.
class Clock : public SeamInstance<Clock>
{
    friend class SeamInstance<Clock>;

public:
    typedef std::function<void()> Call;

    virtual ~Clock();

    // Milliseconds since an arbitrary start; never goes back.
    virtual qint64 monotonicMs() const;
    // Milliseconds since 1970 UTC; may jump when the system clock is set.
    virtual qint64 wallMs() const;
    QDateTime wallTime() const;

    // Calls `call` once when the monotonic time reaches `due` (at once, on a
    // later turn of the event loop, when it has passed), unless `context` is
    // gone by then or cancel() was called. Calls that fall due together come
    // in the order they were asked for. Answers an id for cancel (never 0).
    int callAt(qint64 due, QObject* context, const Call& call);
    int callAfter(qint64 delayMs, QObject* context, const Call& call);
    // False when the call has run or was cancelled already.
    bool cancel(int id);
    // Calls that have not run yet.
    int pendingCount() const;

protected:
    Clock();

    // The time of the earliest waiting call; false when none waits.
    bool nextDue(qint64* due) const;
    // Runs the earliest waiting call when it is due at `now` or before;
    // false when none is.
    bool runNextDue(qint64 now);
    // The waiting calls changed: the system's clock sets its timer.
    virtual void scheduleChanged();

private:
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    struct Waiting
    {
        int id;
        QPointer<QObject> context;
        bool hasContext;
        Call call;
    };
    // Keyed by (due, sequence) so that calls due together keep their order.
    typedef std::map<std::pair<qint64, quint64>, Waiting> Schedule;

    void runDue();

    QElapsedTimer m_started;
    Schedule m_schedule;
    quint64 m_sequence;
    int m_lastId;
    QPointer<QTimer> m_timer;
};

} // namespace tq
