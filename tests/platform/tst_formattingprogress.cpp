/*
 * Formats the cards of two simulated cameras and compares three views of it: the session's state,
 * the progress window and the frames left on the card. Nothing moves unless a test advances the
 * fake clock, which drives the recording, the formatting steps and the window's polling. A session
 * has to be started before the window is asked for, since there is no window without a formatting
 * under way.
 */
#include "support/FakeClock.h"
#include "support/SimFixture.h"
#include "support/TestEnvironment.h"

#include "devicedriverkit/FormattingSession.h"
#include "setupdialogs/FormattingProgress.h"
#include "sim/SimNetwork.h"
#include "sim/SimRecorder.h"

#include <QPointer>

#include <boost/make_shared.hpp>
#include <QProgressBar>

#include <memory>

using tq::FormattingSession;
using tqgui::FormattingProgress;

namespace {

const char* const kGarden = orvanetest::demo::kGarden;
const char* const kLobby = orvanetest::demo::kLobby;

} // namespace

// Formatting a simulated camera's card and the window of progress bars that
// follows it, on a fake clock.
class TestFormattingProgress : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void noWindowWhileNothingIsFormatted();
    void barFollowsTheFormattingAndTheCardIsEmptied();
    void failureStaysShown_data();
    void failureStaysShown();

private:
    // Owned here, while tq::Clock is handed only the bare pointer, so it must be withdrawn there
    // before it is destroyed.
    std::unique_ptr<tq::FakeClock> m_clock;
    // One session for each camera, keyed by its ID and shared with the window.
    FormattingProgress::Sessions m_sessions;
};

// The fake clock goes in first, so that the simulation and the sessions do not start out on real
// time.
void TestFormattingProgress::init()
{
    m_clock = std::make_unique<tq::FakeClock>();
    tq::Clock::setInstance(m_clock.get());
    orvanetest::resetSimulation();
    for (const char* camera : { kGarden, kLobby })
        m_sessions.insert(QLatin1String(camera), boost::make_shared<FormattingSession>(QLatin1String(camera)));
}

// Takes things down in reverse: the window before the sessions it follows, and the clock last,
// once it is no longer installed. Deleting a null window is allowed when a test made none.
void TestFormattingProgress::cleanup()
{
    delete FormattingProgress::currentInstance();
    m_sessions.clear();
    tq::sim::SimRecorder::instance()->resetAll();
    tq::Clock::setInstance(nullptr);
    m_clock.reset();
}

// Idle sessions and an empty map both give null, and asking must not leave a window behind.
void TestFormattingProgress::noWindowWhileNothingIsFormatted()
{
    QVERIFY(!FormattingProgress::getInstance(m_sessions, Qt::Window));
    QVERIFY(!FormattingProgress::getInstance(FormattingProgress::Sessions(), Qt::Window));
    QVERIFY(!FormattingProgress::currentInstance());
}

void TestFormattingProgress::barFollowsTheFormattingAndTheCardIsEmptied()
{
    // A card records from the moment it is first asked for.
    tq::sim::SimRecorder::instance()->recording(kGarden);
    tq::sim::SimRecorder::instance()->recording(kLobby);
    m_clock->advance(60000);
    QVERIFY(tq::sim::SimRecorder::instance()->recording(kGarden).frameCount() > 1000);
    QVERIFY(m_sessions.value(kGarden)->startFormatting());
    // A second start is refused while the first is still running.
    QVERIFY(!m_sessions.value(kGarden)->startFormatting());

    QPointer<FormattingProgress> window = FormattingProgress::getInstance(m_sessions, Qt::Window);
    QVERIFY(window);
    QCOMPARE(FormattingProgress::getInstance(m_sessions, Qt::Window), window.data());
    QVERIFY(window->progressBar(kGarden));
    // The other camera's session is in the map but idle, so it gets no bar.
    QVERIFY(!window->progressBar(kLobby));
    QCOMPARE(window->progressBar(kGarden)->value(), 0);

    m_clock->advance(FormattingSession::kStepMs * 3);
    // Each step adds ten to the bar, so three steps read 30. The next advance covers the remaining
    // kSteps - 3.
    QCOMPARE(window->progressBar(kGarden)->value(), 30);
    m_clock->advance(FormattingSession::kStepMs * (FormattingSession::kSteps - 3));
    QVERIFY(m_sessions.value(kGarden)->formattingSucceeded());
    // The card starts afresh; the other camera's card is untouched.
    QVERIFY(tq::sim::SimRecorder::instance()->recording(kGarden).frameCount() < 10);
    QVERIFY(tq::sim::SimRecorder::instance()->recording(kLobby).frameCount() > 1000);
    // The window learns of the end at its next poll and then deletes itself later, through a
    // posted event. That event is delivered by hand here, after which the QPointer is null.
    m_clock->advance(FormattingProgress::kPollMs);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
}

void TestFormattingProgress::failureStaysShown_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("camera lost") << false;
    QTest::newRow("cancelled") << true;
}

// Breaks off a formatting after two steps, by cancelling it or by losing the camera, then lets
// more than enough time pass for it to have finished.
void TestFormattingProgress::failureStaysShown()
{
    QFETCH(bool, cancel);
    tq::sim::SimRecorder::instance()->recording(kLobby);
    m_clock->advance(10000);
    const int frames = tq::sim::SimRecorder::instance()->recording(kLobby).frameCount();
    QVERIFY(m_sessions.value(kLobby)->startFormatting());
    QPointer<FormattingProgress> window = FormattingProgress::getInstance(m_sessions, Qt::Window);
    QVERIFY(window);
    m_clock->advance(FormattingSession::kStepMs * 2);
    if (cancel)
        QVERIFY(m_sessions.value(kLobby)->cancelFormatting());
    else
        tq::sim::SimNetwork::instance()->loseCamera(kLobby);
    m_clock->advance(FormattingSession::kStepMs * FormattingSession::kSteps);
    QVERIFY(m_sessions.value(kLobby)->formattingFinished());
    QVERIFY(!m_sessions.value(kLobby)->formattingSucceeded());
    // The bar shows the session's error text in place of a percentage.
    QCOMPARE(window->progressBar(kLobby)->format(), m_sessions.value(kLobby)->formattingError());
    // Delivers any pending deletion, so that a window about to close would be gone before the
    // check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window);
    // Cancelling must leave the recordings in place. The card may have recorded more in the
    // meantime, hence at least as many frames rather than the same number.
    if (cancel)
        QVERIFY(tq::sim::SimRecorder::instance()->recording(kLobby).frameCount() >= frames);
}

ORVANE_TEST_MAIN(TestFormattingProgress)
#include "tst_formattingprogress.moc"
