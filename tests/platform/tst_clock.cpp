/*
 * Checks the two clocks behind tq::Clock: FakeClock, whose time moves only when a test advances
 * it, and the system clock, which runs its calls from the event loop. The fake's tests mostly use
 * a local object and compare exact times, while the system clock's tests wait with QTRY macros and
 * check only lower bounds and order. The first test swaps the fake in and must put the system
 * clock back, because later tests fetch it through Clock::instance().
 */
#include "support/TestEnvironment.h"

#include "os/Clock.h"
#include "support/FakeClock.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QStringList>

#include <memory>

class TestClock : public QObject
{
    Q_OBJECT

private slots:
    void fakeIsSwappedIn();
    void fakeRunsCallsInTimeOrder();
    void fakeCancelAndGoneContext();
    void fakeWallTime();
    void systemClockCallsThroughTheEventLoop();
    void systemClockKeepsOrderAndCancels();
};

void TestClock::fakeIsSwappedIn()
{
    tq::FakeClock fake;
    tq::Clock* const system = tq::Clock::instance();
    // setInstance() returns the clock set before, or null when the system clock was in use.
    QVERIFY(!tq::Clock::setInstance(&fake));
    QCOMPARE(tq::Clock::instance(), &fake);
    fake.advance(1234);
    QCOMPARE(tq::Clock::instance()->monotonicMs(), qint64(1234));
    // Must happen before fake goes out of scope, or instance() would keep pointing to a destroyed
    // object.
    QCOMPARE(tq::Clock::setInstance(nullptr), &fake);
    QCOMPARE(tq::Clock::instance(), system);
}

void TestClock::fakeRunsCallsInTimeOrder()
{
    tq::FakeClock clock;
    QStringList log;
    // Builds a call that logs its name with the time at which it runs, not the time at which it
    // was asked for.
    const auto note = [&](const QString& name) {
        return [&log, &clock, name] { log.append(QStringLiteral("%1@%2").arg(name).arg(clock.monotonicMs())); };
    };
    clock.callAt(30, nullptr, note("c"));
    clock.callAt(10, nullptr, note("a"));
    clock.callAt(10, nullptr, note("b")); // due with "a", asked after it
    clock.callAt(20, nullptr, [&] {
        note("d")();
        // Asked for while advancing: runs within the same advance.
        clock.callAfter(5, nullptr, note("e"));
        clock.callAfter(0, nullptr, note("f"));
    });
    QCOMPARE(clock.pendingCount(), 4);

    QCOMPARE(clock.advance(9), 0);
    QVERIFY(log.isEmpty());
    QCOMPARE(clock.monotonicMs(), qint64(9));

    // Moves from 9 to 109 and runs six calls: the four pending ones plus "e" and "f", which "d"
    // asks for at 20. While a call runs, the clock shows that call's due time, so "f" logs 20 and
    // "e" 25, before "c" at 30.
    QCOMPARE(clock.advance(100), 6);
    QCOMPARE(log, QStringList({ "a@10", "b@10", "d@20", "f@20", "e@25", "c@30" }));
    QCOMPARE(clock.monotonicMs(), qint64(109));
    QCOMPARE(clock.pendingCount(), 0);

    // A time already passed falls due at the next advance, even by 0.
    clock.callAt(50, nullptr, note("late"));
    QCOMPARE(clock.advance(0), 1);
    QCOMPARE(log.last(), QStringLiteral("late@109"));
    QCOMPARE(clock.advance(-5), 0);
    QCOMPARE(clock.monotonicMs(), qint64(109));
}

void TestClock::fakeCancelAndGoneContext()
{
    tq::FakeClock clock;
    QStringList log;
    const int cancelled = clock.callAfter(10, nullptr, [&] { log.append("cancelled"); });
    QVERIFY(cancelled != 0);
    auto context = std::make_unique<QObject>();
    clock.callAfter(10, context.get(), [&] { log.append("context gone"); });
    clock.callAfter(10, this, [&] { log.append("kept"); });
    QVERIFY(clock.cancel(cancelled));
    QVERIFY(!clock.cancel(cancelled));
    // Destroying the context before the time is due drops its call, without any cancel().
    context.reset();

    clock.advance(10);
    QCOMPARE(log, QStringList({ "kept" }));
    // An empty call gets 0, which is why a real id must differ from 0.
    QCOMPARE(clock.callAt(1, nullptr, tq::Clock::Call()), 0); // nothing to call
    QCOMPARE(clock.pendingCount(), 0);
}

void TestClock::fakeWallTime()
{
    tq::FakeClock clock;
    QCOMPARE(clock.wallTime(), QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC));
    clock.advance(90000);
    QCOMPARE(clock.wallTime(), QDateTime(QDate(2026, 1, 1), QTime(0, 1, 30), Qt::UTC));

    // The system clock set back: the wall time jumps, the monotonic one
    // and what waits on it do not.
    bool ran = false;
    // Due at monotonic 91000, whatever happens to the wall time in between.
    clock.callAfter(1000, nullptr, [&] { ran = true; });
    clock.setWallMs(QDateTime(QDate(2025, 6, 1), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch());
    QCOMPARE(clock.monotonicMs(), qint64(90000));
    clock.advance(1000);
    QVERIFY(ran);
    QCOMPARE(clock.wallTime(), QDateTime(QDate(2025, 6, 1), QTime(12, 0, 1), Qt::UTC));
}

void TestClock::systemClockCallsThroughTheEventLoop()
{
    tq::Clock* const clock = tq::Clock::instance();
    QVERIFY(qAbs(clock->wallMs() - QDateTime::currentMSecsSinceEpoch()) < 1000);

    // Never inside the call that asked, even when already due.
    bool now = false;
    clock->callAt(clock->monotonicMs() - 100, this, [&] { now = true; });
    QVERIFY(!now);
    QTRY_VERIFY(now);

    QElapsedTimer elapsed;
    // A second, independent timer, so the delay is not judged by the tested clock alone.
    elapsed.start();
    const qint64 asked = clock->monotonicMs();
    qint64 ranAt = -1;
    clock->callAfter(40, this, [&] { ranAt = clock->monotonicMs(); });
    QTRY_VERIFY(ranAt >= 0);
    QVERIFY(ranAt - asked >= 40);
    QVERIFY(elapsed.elapsed() >= 40);
}

void TestClock::systemClockKeepsOrderAndCancels()
{
    tq::Clock* const clock = tq::Clock::instance();
    QStringList log;
    // One fixed due time for three calls, so their order can come only from the order of asking;
    // "c" is asked for first but is due 10 ms later.
    const qint64 due = clock->monotonicMs() + 20;
    clock->callAt(due + 10, this, [&] { log.append("c"); });
    clock->callAt(due, this, [&] { log.append("a"); });
    const int cancelled = clock->callAt(due, this, [&] { log.append("cancelled"); });
    clock->callAt(due, this, [&] { log.append("b"); });
    QVERIFY(clock->cancel(cancelled));
    // Had the cancelled call run, it would have come before "b" and the comparison below would
    // fail.
    QTRY_COMPARE(log.size(), 3);
    QCOMPARE(log, QStringList({ "a", "b", "c" }));
    QCOMPARE(clock->pendingCount(), 0);
}

ORVANE_TEST_MAIN(TestClock)
#include "tst_clock.moc"
