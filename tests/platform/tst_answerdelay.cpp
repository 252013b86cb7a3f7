/*
 * Exercises the answer delay of the simulated cameras on a clock that moves only when a test says
 * so. A test sets a camera's delay, hands in answers with post() and reads from m_log what was
 * delivered and in which order; advance() moves the clock and lets the event loop run. Dispatcher,
 * network and clock are shared by the whole process, so init sets them up afresh and cleanup takes
 * them down in a fixed order. The last test goes back to the system clock and measures real time.
 */
#include "support/TestEnvironment.h"

#include "devicedriverkit/ConfigSession.h"
#include "os/Clock.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimDispatcher.h"
#include "sim/SimNetwork.h"
#include "support/FakeClock.h"
#include "support/SimFixture.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

using tq::sim::SimCameraConfig;
using tq::sim::SimCameraConfigPtr;
using tq::sim::SimDispatcher;
using tq::sim::SimNetwork;
using namespace orvanetest::demo;
using orvanetest::resetSimulation;
using orvanetest::settle;

namespace {

// Counts for answers posted afterwards; one already waiting keeps the delay it was posted with, as
// answersOfOneCameraKeepTheirOrder shows.
void setDelay(const char* camera, int ms)
{
    SimNetwork::instance()->camera(camera)->answerDelay = ms;
}

} // namespace

// The simulated cameras answer after their answer delay, waited for on the
// clock; here a FakeClock that the tests move.
class TestAnswerDelay : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void eachCameraAnswersAfterItsOwnDelay();
    void answersOfOneCameraKeepTheirOrder();
    void sessionIsSeenWaiting();
    void knobsWorkWithDelays_data();
    void knobsWorkWithDelays();
    void holdingAndResetWithDelays();
    void notificationArrivesAfterTheDelay();
    void demoCamerasAnswerOnTheSystemClock();

private:
    // Hands in an answer that notes "<name>" (or "<name>:failed") in m_log.
    void post(const char* camera, const QString& name, SimDispatcher::EAnswer kind = SimDispatcher::eRequest);
    void advance(qint64 ms);

    // Owned here, while tq::Clock gets the bare pointer, so it must be unset there before the
    // clock is deleted.
    std::unique_ptr<tq::FakeClock> m_clock;
    QStringList m_log;
};

void TestAnswerDelay::init()
{
    resetSimulation();
    m_clock = std::make_unique<tq::FakeClock>();
    tq::Clock::setInstance(m_clock.get());
    m_log.clear();
}

void TestAnswerDelay::cleanup()
{
    // The order matters: first the waiting answers go, whose callbacks point to m_log, then the
    // clock is unset, and only then deleted.
    SimDispatcher::instance()->reset();
    tq::Clock::setInstance(nullptr);
    m_clock.reset();
}

void TestAnswerDelay::post(const char* camera, const QString& name, SimDispatcher::EAnswer kind)
{
    // The callback runs after post() has returned, so it holds the name by value; a reference to
    // the parameter would dangle by then.
    QStringList* const log = &m_log;
    SimDispatcher::instance()->post(camera, kind, [log, name](bool ok) {
        log->append(ok ? name : name + QStringLiteral(":failed"));
    });
}

void TestAnswerDelay::advance(qint64 ms)
{
    m_clock->advance(ms);
    settle();
}

void TestAnswerDelay::eachCameraAnswersAfterItsOwnDelay()
{
    setDelay(kGarden, 50);
    setDelay(kLobby, 10);
    post(kGarden, "garden");
    post(kLobby, "lobby");
    post(kParking, "parking"); // delay 0: the next turn of the event loop
    // Even without a delay nothing is delivered from within post() itself.
    QVERIFY(m_log.isEmpty());
    settle();
    QCOMPARE(m_log, QStringList({ "parking" }));

    // The clock stands at 9, 10, 49 and 50 after the four steps: each camera is checked one
    // millisecond before its answer is due and again when it is.
    advance(9);
    QCOMPARE(m_log, QStringList({ "parking" }));
    advance(1);
    QCOMPARE(m_log, QStringList({ "parking", "lobby" }));
    advance(39);
    QCOMPARE(m_log.size(), 2);
    advance(1);
    QCOMPARE(m_log, QStringList({ "parking", "lobby", "garden" }));
    QCOMPARE(SimDispatcher::instance()->deliveredCount(), 3);
}

void TestAnswerDelay::answersOfOneCameraKeepTheirOrder()
{
    setDelay(kGarden, 50);
    post(kGarden, "g1");
    // A shorter delay does not let a later answer overtake an earlier one,
    // nor does a slow camera hold back another.
    setDelay(kGarden, 0);
    // By its own delay g2 would be due at once and g3 after 20 ms, but both wait for g1, which is
    // due at 50.
    post(kGarden, "g2");
    setDelay(kGarden, 20);
    post(kGarden, "g3");
    post(kLobby, "lobby");
    settle();
    QCOMPARE(m_log, QStringList({ "lobby" }));
    advance(50);
    QCOMPARE(m_log, QStringList({ "lobby", "g1", "g2", "g3" }));

    // Once nothing waits, the camera's own delay counts again.
    post(kGarden, "g4");
    // The clock already stands at 50, so g4 is due at 70 with the delay of 20 set last.
    advance(19);
    QCOMPARE(m_log.size(), 4);
    advance(1);
    QCOMPARE(m_log.last(), QStringLiteral("g4"));
}

void TestAnswerDelay::sessionIsSeenWaiting()
{
    setDelay(kGarden, 30);
    tq::ConfigSession session(kGarden);
    QSignalSpy spy(&session, SIGNAL(retrieved(bool, tq::EPropertySet, tq::ArcStatusInfo)));
    session.retrievePropertySets({ tq::ePsImage }, true);
    advance(29);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(session.propertySetStatus(tq::ePsImage), tq::eArcRetrieving);
    advance(1);
    // One requested set brings two signals; the success flag is checked on the last.
    QCOMPARE(spy.count(), 2);
    QVERIFY(spy.last().at(0).toBool());
    QCOMPARE(session.propertySetStatus(tq::ePsImage), tq::eArcReady);
}

void TestAnswerDelay::knobsWorkWithDelays_data()
{
    QTest::addColumn<QString>("knob");
    QTest::addColumn<QStringList>("after20");
    // A failed answer is still delivered, with ok false, whereas a dropped one does not arrive. In
    // both cases b follows unharmed, as the knob applies to the next answer only.
    QTest::newRow("none") << "none" << QStringList({ "a", "b" });
    QTest::newRow("fail") << "fail" << QStringList({ "a:failed", "b" });
    QTest::newRow("drop") << "drop" << QStringList({ "b" });
}

void TestAnswerDelay::knobsWorkWithDelays()
{
    QFETCH(QString, knob);
    QFETCH(QStringList, after20);
    SimDispatcher* const dispatcher = SimDispatcher::instance();
    setDelay(kGarden, 20);
    if (knob == QLatin1String("fail"))
        dispatcher->failNext(kGarden, SimDispatcher::eRequest);
    if (knob == QLatin1String("drop"))
        dispatcher->dropNext(kGarden, SimDispatcher::eRequest);
    post(kGarden, "a");
    post(kGarden, "b");
    advance(19);
    QVERIFY(m_log.isEmpty());
    advance(1);
    QCOMPARE(m_log, after20);
    // Another second shows that the dropped answer is not merely late and that nothing is
    // delivered twice.
    advance(1000);
    QCOMPARE(m_log, after20);
}

void TestAnswerDelay::holdingAndResetWithDelays()
{
    SimDispatcher* const dispatcher = SimDispatcher::instance();
    setDelay(kGarden, 20);

    // A held answer waits for nothing but its release, then for the delay.
    dispatcher->setHolding(true);
    post(kGarden, "held");
    advance(100);
    QVERIFY(m_log.isEmpty());
    // A failure asked for while it is held applies to it.
    dispatcher->failNext(kGarden, SimDispatcher::eRequest);
    // Released at 100, the answer is due at 120: the time it was held does not count towards its
    // delay.
    QVERIFY(dispatcher->releaseOne(kGarden));
    advance(19);
    QVERIFY(m_log.isEmpty());
    advance(1);
    QCOMPARE(m_log, QStringList({ "held:failed" }));

    dispatcher->setHolding(false);
    post(kGarden, "waiting");
    // Throws away the waiting answer and sets the delivered count back to 0.
    dispatcher->reset();
    advance(100);
    QCOMPARE(m_log, QStringList({ "held:failed" }));
    QCOMPARE(dispatcher->deliveredCount(), 0);
    // The camera's order starts afresh: nothing of before holds it back.
    setDelay(kGarden, 0);
    post(kGarden, "after reset");
    settle();
    QCOMPARE(m_log.last(), QStringLiteral("after reset"));
}

void TestAnswerDelay::notificationArrivesAfterTheDelay()
{
    QTcpServer listener;
    // Without a port given the system picks a free one, which is then passed to the camera as the
    // target.
    QVERIFY(listener.listen(QHostAddress::LocalHost));
    const SimCameraConfigPtr config = SimCameraConfig::of(kGarden);
    const QByteArray token(32, 'a');
    config->setNotificationTarget(listener.serverPort(), token);
    setDelay(kGarden, 40);

    post(kGarden, "answer before");
    QVERIFY(config->sendNotification(SimCameraConfig::eAlarmNotification, 77));
    QTest::qWait(50); // real time passes, the clock does not
    QVERIFY(!listener.hasPendingConnections());
    QVERIFY(m_log.isEmpty());

    // Moved without settle(): the answer must be noted by the time this returns. The notification
    // travels over a real socket and needs the event loop, hence the waiting checks below.
    m_clock->advance(40);
    QCOMPARE(m_log, QStringList({ "answer before" }));
    QTRY_VERIFY(listener.hasPendingConnections());
    QTcpSocket* const socket = listener.nextPendingConnection();
    // The connection may be there before its data, so a complete line is waited for.
    QTRY_VERIFY(socket->canReadLine());
    QCOMPARE(socket->readLine(), QByteArray("NOTIFY 1 alarm cam-garden " + token + " 77\n"));
}

void TestAnswerDelay::demoCamerasAnswerOnTheSystemClock()
{
    tq::Clock::setInstance(nullptr);
    SimNetwork::instance()->loadDemo(); // the delay the user's demonstration network has
    QCOMPARE(SimNetwork::instance()->camera(kGarden)->answerDelay, tq::sim::SimCamera::kDefaultAnswerDelay);
    QVERIFY(tq::sim::SimCamera::kDefaultAnswerDelay > 0);
    // Started before the answer is posted, so the measured time covers the whole delay. Only the
    // lower limit is exact, as a busy machine may take longer.
    QElapsedTimer elapsed;
    elapsed.start();
    post(kGarden, "garden");
    QTRY_COMPARE(m_log, QStringList({ "garden" }));
    QVERIFY(elapsed.elapsed() >= tq::sim::SimCamera::kDefaultAnswerDelay);
}

ORVANE_TEST_MAIN(TestAnswerDelay)
#include "tst_answerdelay.moc"
