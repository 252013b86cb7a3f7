#include "support/TestEnvironment.h"

#include "nodewidgets/NodeWidget.h"
#include "nodewidgets/Playlist.h"
#include "appscreens/ExportContainer.h"
#include "devicedriverkit/LiveChannel.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "eventstore/EventDB.h"
#include "sim/SimCamera.h"
#include "sim/SimNetwork.h"
#include "sim/SimRecorder.h"
#include "sim/SimScene.h"
#include "support/FakeClock.h"
#include "support/SimFixture.h"
#include "tqcodec/ClipFile.h"

#include <QDir>
#include <QSignalSpy>

#include <memory>

#include <boost/make_shared.hpp>

using tq::NodeWidget;
using tq::sim::SimRecorder;
using tq::sim::SimRecording;

namespace {

const char kSmall[] = "cam-small"; // single lens, 640 x 480: cheap pictures
const qint64 kFrameMs = 40;        // the camera records 25 frames a second

qint64 timeOf(const QVariant& time)
{
    return time.value<tq::TqPEGTime>().raw();
}

} // namespace

// The simulated cameras' memory cards, the video element's recording
// signals, its player and the export of a recording. A fake clock drives
// recording and playback; only decoding and the coding of the camera's
// pictures run in real time (QTRY).
class TestRecording : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cardHoldsItsMinutes_data();
    void cardHoldsItsMinutes();
    void pausesLeaveGapsAndTimesRise();
    void recordingStateAndErrorReachTheElement_data();
    void recordingStateAndErrorReachTheElement();
    void failingCardRecordsNothing();
    void playbackFromATimeDeliversRisingTimes();
    void liveElementTellsTheRangeOfTheRecordings();
    void singleSteps_data();
    void singleSteps();
    void cameraAwayShowsInThePlayerAndComesBack_data();
    void cameraAwayShowsInThePlayerAndComesBack();
    void playerAtTheEndWaitsForTheCard();
    void eventSteps_data();
    void eventSteps();
    void eventStepsBetweenFrames();
    void exportedRecordingReadsBackTheSame();
    void motionInsideAWindowOfTheRecording();

private:
    SimRecording card() const { return SimRecorder::instance()->recording(kSmall); }
    // Waits until the camera's picture loop is coded.
    void waitForPictures();
    // An element of the small camera in player mode, shown.
    void showPlayer();
    // Moves the clock one frame on and waits for the element to paint the
    // frame that brings.
    void nextPaintedFrame(QSignalSpy& streamTimes);
    // Plays (or stands paused) from a time after the start.
    void startPlayingAt(qint64 from, bool paused);
    // Gives the device store the camera's own login for it, or a wrong one.
    void storeLogin(bool right);

    std::unique_ptr<tq::FakeClock> m_clock;
    std::unique_ptr<NodeWidget> m_element;
    qint64 m_start = 0;
};

void TestRecording::init()
{
    m_clock = std::make_unique<tq::FakeClock>();
    tq::Clock::setInstance(m_clock.get());
    orvanetest::resetSimulation();
    orvanetest::addSmallCamera(kSmall);
    m_start = m_clock->wallMs();
}

void TestRecording::cleanup()
{
    m_element.reset();
    SimRecorder::instance()->resetAll();
    tq::Clock::setInstance(nullptr);
    m_clock.reset();
}

void TestRecording::waitForPictures()
{
    const tq::sim::SimFrameLoopPtr loop = SimRecorder::instance()->frameLoop(kSmall);
    QVERIFY(loop);
    QTRY_VERIFY_WITH_TIMEOUT(loop->isFinished(), 20000);
    QCOMPARE(loop->readyCount(), int(tq::sim::SimFrameLoop::kFrames));
}

void TestRecording::showPlayer()
{
    m_element = std::make_unique<NodeWidget>();
    m_element->resize(320, 240);
    m_element->setService(kSmall, NodeWidget::eViewPlayer);
    m_element->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_element.get()));
}

void TestRecording::nextPaintedFrame(QSignalSpy& streamTimes)
{
    const int before = streamTimes.count();
    m_clock->advance(kFrameMs);
    QTRY_COMPARE(streamTimes.count(), before + 1);
}

void TestRecording::startPlayingAt(qint64 from, bool paused)
{
    m_element->startPlaying(tq::PlaybackChannelParams(tq::TqPEGTime(m_start + from, 0), tq::SourcePos(),
                                                      tq::ePlayerPlay, tq::eStoryAll, paused),
                            true);
}

void TestRecording::storeLogin(bool right)
{
    tq::NodeDB* db = tq::NodeDB::getDB();
    const tq::sim::SimCameraPtr camera = tq::sim::SimNetwork::instance()->camera(kSmall);
    const QString password = right ? camera->password : QStringLiteral("not the camera's");
    if (!db->node(kSmall)) {
        auto node = boost::make_shared<tq::IPDeviceNode>(kSmall);
        node->setName(camera->name);
        node->setLogin(camera->user, password);
        QVERIFY(db->insertNode(node));
        return;
    }
    const auto device = boost::dynamic_pointer_cast<tq::IPDeviceNode>(db->beginUpdateNode(kSmall));
    QVERIFY(device);
    device->setLogin(camera->user, password);
    db->endUpdateNode(kSmall);
}

void TestRecording::cardHoldsItsMinutes_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("frames");
    QTest::addColumn<qint64>("first"); // after the start
    QTest::newRow("filling") << 1 << 30 << 30 * 25 + 1 << qint64(0);
    QTest::newRow("just full") << 1 << 60 << 1500 << qint64(kFrameMs);
    QTest::newRow("oldest overwritten") << 1 << 90 << 1500 << qint64(90000 - 1499 * kFrameMs);
    QTest::newRow("longer card") << 3 << 90 << 90 * 25 + 1 << qint64(0);
}

void TestRecording::cardHoldsItsMinutes()
{
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(int, frames);
    QFETCH(qint64, first);
    tq::sim::SimNetwork::instance()->camera(kSmall)->recordMinutes = minutes;
    QCOMPARE(card().frameCount(), 1);
    m_clock->advance(seconds * 1000);
    const SimRecording recording = card();
    QCOMPARE(recording.frameCount(), frames);
    QCOMPARE(recording.firstTime(), m_start + first);
    QCOMPARE(recording.lastTime(), m_start + seconds * 1000);
    QCOMPARE(recording.indexAtOrBefore(recording.lastTime() + kFrameMs - 1), frames - 1);
    QCOMPARE(recording.indexAtOrBefore(recording.firstTime() - 1), -1);
}

void TestRecording::pausesLeaveGapsAndTimesRise()
{
    card();
    m_clock->advance(1000);
    QVERIFY(SimRecorder::instance()->setSwitchedOn(kSmall, false));
    m_clock->advance(5000);
    QCOMPARE(card().frameCount(), 26);
    QVERIFY(SimRecorder::instance()->setSwitchedOn(kSmall, true));
    // A clock set back does not make earlier times.
    m_clock->setWallMs(m_start);
    m_clock->advance(1000);
    const SimRecording recording = card();
    QVERIFY(recording.frameCount() > 26);
    for (int i = 1; i < recording.frameCount(); ++i)
        QVERIFY2(recording.timeOf(i) > recording.timeOf(i - 1), qPrintable(QString::number(i)));
    QCOMPARE(recording.timeOf(26), m_start + 6000);
    // Nothing recorded while it was off.
    QCOMPARE(recording.indexAtOrBefore(m_start + 3000), 25);
    QCOMPARE(recording.indexAtOrAfter(m_start + 3000), 26);
}

void TestRecording::recordingStateAndErrorReachTheElement_data()
{
    QTest::addColumn<bool>("switchedOn");
    QTest::addColumn<bool>("cardFails");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("error");
    QTest::newRow("recording") << true << false << int(SimRecording::eStateOn) << 0;
    QTest::newRow("switched off") << false << false << int(SimRecording::eStateOff) << 0;
    QTest::newRow("card fails") << true << true << int(SimRecording::eStateOff) << int(SimRecording::eErrorCard);
    QTest::newRow("off, card fails") << false << true << int(SimRecording::eStateOff) << int(SimRecording::eErrorCard);
}

void TestRecording::recordingStateAndErrorReachTheElement()
{
    QFETCH(bool, switchedOn);
    QFETCH(bool, cardFails);
    QFETCH(int, state);
    QFETCH(int, error);
    // As the simulation file gives it: reported when the element gets the camera.
    tq::sim::SimCameraPtr camera = tq::sim::SimNetwork::instance()->camera(kSmall);
    camera->recording = switchedOn;
    camera->cardFails = cardFails;
    NodeWidget element;
    QSignalSpy states(&element, &NodeWidget::recordingStateChanged);
    QSignalSpy errors(&element, &NodeWidget::recordingErrorChanged);
    element.setService(kSmall, NodeWidget::eViewLive);
    QCOMPARE(states.count(), 1);
    QCOMPARE(states.last().at(0).toString(), QString(kSmall));
    QCOMPARE(states.last().at(1).toInt(), state);
    QCOMPARE(errors.last().at(1).toInt(), error);

    // As the camera changes it: reported when it happens.
    QVERIFY(SimRecorder::instance()->setCardFailed(kSmall, !cardFails));
    QVERIFY(SimRecorder::instance()->setSwitchedOn(kSmall, !switchedOn));
    QCOMPARE(errors.last().at(1).toInt(), cardFails ? 0 : int(SimRecording::eErrorCard));
    QCOMPARE(states.last().at(1).toInt(), cardFails && !switchedOn ? int(SimRecording::eStateOn) : 0);
    QCOMPARE(element.recordingState(), states.last().at(1).toInt());
    QCOMPARE(element.recordingError(), errors.last().at(1).toInt());
    // Another camera's card is not this element's business.
    const int told = states.count();
    QVERIFY(SimRecorder::instance()->setSwitchedOn(orvanetest::demo::kGarden, false));
    QCOMPARE(states.count(), told);
}

void TestRecording::failingCardRecordsNothing()
{
    card();
    m_clock->advance(1000);
    QVERIFY(SimRecorder::instance()->setCardFailed(kSmall, true));
    m_clock->advance(5000);
    QCOMPARE(card().frameCount(), 26);
    QCOMPARE(card().lastTime(), m_start + 1000);
    QVERIFY(SimRecorder::instance()->setCardFailed(kSmall, false));
    m_clock->advance(1000);
    QCOMPARE(card().frameCount(), 26 + 26);
    QCOMPARE(card().firstTime(), m_start);
}

// The window offers the recordings once a range arrives: a camera with
// recordings tells it with its live images, before the player ever ran.
void TestRecording::liveElementTellsTheRangeOfTheRecordings()
{
    card();
    m_clock->advance(4000);
    NodeWidget element;
    QSignalSpy ranges(&element, &NodeWidget::eventRange);
    element.setService(kSmall, NodeWidget::eViewLive);
    QCOMPARE(ranges.count(), 1);
    QCOMPARE(ranges.last().at(0).toString(), QString(kSmall));
    QCOMPARE(timeOf(ranges.last().at(1)), m_start);
    QCOMPARE(timeOf(ranges.last().at(2)), m_start + 4000);
}

void TestRecording::playbackFromATimeDeliversRisingTimes()
{
    card();
    m_clock->advance(4000);
    showPlayer();
    QSignalSpy ranges(m_element.get(), &NodeWidget::eventRange);
    QSignalSpy streamTimes(m_element.get(), &NodeWidget::streamTime);
    QSignalSpy eventTimes(m_element.get(), &NodeWidget::eventTime);
    const qint64 from = m_start + 1010; // between two frames: the one before
    m_element->startPlaying(tq::PlaybackChannelParams(tq::TqPEGTime(from, 0), tq::SourcePos(), tq::ePlayerPlay,
                                                      tq::eStoryAll, false),
                            true);
    QCOMPARE(ranges.count(), 1);
    QCOMPARE(timeOf(ranges.last().at(1)), m_start);
    QCOMPARE(timeOf(ranges.last().at(2)), m_start + 4000);
    waitForPictures();
    for (int i = 0; i < 10; ++i)
        nextPaintedFrame(streamTimes);
    QCOMPARE(timeOf(streamTimes.first().at(1)), m_start + 1000);
    for (int i = 1; i < streamTimes.count(); ++i)
        QCOMPARE(timeOf(streamTimes.at(i).at(1)), timeOf(streamTimes.at(i - 1).at(1)) + kFrameMs);
    QCOMPARE(eventTimes.count(), streamTimes.count());
    QCOMPARE(timeOf(eventTimes.last().at(1)), timeOf(streamTimes.last().at(1)));
    QCOMPARE(m_element->frameTime(), eventTimes.last().at(1).value<tq::TqPEGTime>());
    QVERIFY(m_element->frameSize() == QSize(640, 480));
    // The recording went on meanwhile: the range follows it.
    m_clock->advance(2000);
    QTRY_VERIFY(timeOf(ranges.last().at(2)) >= m_start + 6000);
}

void TestRecording::singleSteps_data()
{
    QTest::addColumn<bool>("forward");
    QTest::addColumn<qint64>("from");
    QTest::addColumn<QList<qint64>>("shown"); // after the start
    QTest::newRow("forward") << true << qint64(1000) << QList<qint64>{ 1000, 1040, 1080, 1120 };
    QTest::newRow("backward") << false << qint64(1000) << QList<qint64>{ 1000, 960, 920, 880 };
    QTest::newRow("backward stops at the first") << false << qint64(40) << QList<qint64>{ 40, 0, 0, 0 };
    QTest::newRow("forward stops at the last") << true << qint64(1960)
                                               << QList<qint64>{ 1960, 2000, 2000, 2000 };
}

void TestRecording::singleSteps()
{
    QFETCH(bool, forward);
    QFETCH(qint64, from);
    QFETCH(QList<qint64>, shown);
    card();
    m_clock->advance(2000);
    QVERIFY(SimRecorder::instance()->setSwitchedOn(kSmall, false)); // the end stays put
    waitForPictures();
    showPlayer();
    QSignalSpy streamTimes(m_element.get(), &NodeWidget::streamTime);
    m_element->startPlaying(tq::PlaybackChannelParams(tq::TqPEGTime(m_start + from, 0), tq::SourcePos(),
                                                      tq::ePlayerPlay, tq::eStoryAll, true),
                            true);
    QTRY_COMPARE(streamTimes.count(), 1);
    for (int step = 1; step < shown.size(); ++step) {
        m_element->stepFrame(forward);
        QTRY_COMPARE(m_element->frameTime().raw(), m_start + shown.at(step));
        m_clock->advance(1000); // paused: nothing follows
    }
    QCOMPARE(timeOf(streamTimes.first().at(1)), m_start + shown.first());
    QVERIFY(!m_element->isPlayingRecording());
}

void TestRecording::cameraAwayShowsInThePlayerAndComesBack_data()
{
    QTest::addColumn<bool>("loginRefused"); // else the camera stops answering
    QTest::addColumn<bool>("playing");
    QTest::newRow("lost while paused") << false << false;
    QTest::newRow("lost while playing") << false << true;
    QTest::newRow("login refused while playing") << true << true;
}

void TestRecording::cameraAwayShowsInThePlayerAndComesBack()
{
    QFETCH(bool, loginRefused);
    QFETCH(bool, playing);
    tq::sim::SimNetwork* network = tq::sim::SimNetwork::instance();
    if (loginRefused)
        storeLogin(true);
    card();
    m_clock->advance(4000);
    waitForPictures();
    showPlayer();
    QSignalSpy streamTimes(m_element.get(), &NodeWidget::streamTime);
    QSignalSpy errors(m_element.get(), &NodeWidget::nodeWidgetError);
    startPlayingAt(1000, !playing);
    QTRY_COMPARE(streamTimes.count(), 1);
    if (playing)
        nextPaintedFrame(streamTimes);
    const qint64 shown = timeOf(streamTimes.last().at(1));
    QVERIFY(m_element->signalText().isEmpty());

    if (loginRefused)
        storeLogin(false);
    else
        QVERIFY(network->loseCamera(kSmall));
    m_clock->advance(kFrameMs); // a refused login is found when the next frame is fetched
    const QString away = loginRefused ? QStringLiteral("Small Yard refuses the user name and password stored for it")
                                      : QStringLiteral("Connecting to Small Yard...");
    QTRY_COMPARE(m_element->signalText(), away);
    QCOMPARE(m_element->errorState(), std::set<tq::ECauseOfDefect>{ loginRefused ? tq::eDefectAuthentication
                                                                                 : tq::eDefectConnectionLost });
    QCOMPARE(errors.count(), loginRefused ? 1 : 0);
    const int delivered = m_element->frameNumber();
    m_clock->advance(3000);
    QCoreApplication::processEvents();
    QCOMPARE(m_element->frameNumber(), delivered);
    QCOMPARE(m_element->signalText(), away);

    // A camera that answers again is announced; a login is tried again
    // every second.
    const int before = streamTimes.count();
    if (loginRefused) {
        storeLogin(true);
        m_clock->advance(tq::LiveChannel::kRetryMs);
    } else {
        QVERIFY(network->restoreCamera(kSmall));
    }
    QTRY_VERIFY(m_element->signalText().isEmpty());
    QVERIFY(m_element->errorState().empty());
    QTRY_VERIFY(streamTimes.count() > before);
    // Paused: the same picture again; playing: on from where it stopped.
    QCOMPARE(timeOf(streamTimes.at(before).at(1)), shown + (playing ? kFrameMs : 0));
    QCOMPARE(errors.count(), loginRefused ? 1 : 0);
}

void TestRecording::playerAtTheEndWaitsForTheCard()
{
    card();
    m_clock->advance(2000);
    waitForPictures();
    QVERIFY(SimRecorder::instance()->setSwitchedOn(kSmall, false));
    const int othersWaiting = m_clock->pendingCount(); // the simulation's own waits
    showPlayer();
    QSignalSpy streamTimes(m_element.get(), &NodeWidget::streamTime);
    startPlayingAt(1800, false);
    m_clock->advance(1000); // played to the end at 2 s
    QTRY_COMPARE(m_element->frameTime().raw(), m_start + 2000);
    QVERIFY(m_element->isPlayingRecording());
    // The card does not record: nothing to look for until it changes.
    QCOMPARE(m_clock->pendingCount(), othersWaiting);
    const int delivered = m_element->frameNumber();
    m_clock->advance(5000);
    QCOMPARE(m_element->frameNumber(), delivered);

    // Recording again: each new frame is fetched once it is recorded, also
    // when playing sixteen times faster than recorded.
    m_element->setPlaybackRate(16);
    QVERIFY(SimRecorder::instance()->setSwitchedOn(kSmall, true));
    QTRY_COMPARE(m_element->frameNumber(), delivered + 1);
    QTRY_COMPARE(m_element->frameTime().raw(), m_start + 8000);
    const int looks = m_clock->advance(1000);
    QCOMPARE(m_element->frameNumber(), delivered + 1 + 25);
    // One look a frame, and the simulation's motion check at most once.
    QVERIFY2(looks <= 25 + 1, qPrintable(QString::number(looks)));
    QTRY_COMPARE(m_element->frameTime().raw(), m_start + 9000);
}

void TestRecording::eventSteps_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("type");
    QTest::addColumn<qint64>("expected"); // after the start, -1 none
    // Events at 1 s (type 1), 2 s (type 3), 3 s (type 1); the player stands at 2 s.
    QTest::newRow("first") << int(NodeWidget::eEventFirst) << 0 << qint64(1000);
    QTest::newRow("previous") << int(NodeWidget::eEventPrevious) << 0 << qint64(1000);
    QTest::newRow("next") << int(NodeWidget::eEventNext) << 0 << qint64(3000);
    QTest::newRow("last") << int(NodeWidget::eEventLast) << 0 << qint64(3000);
    QTest::newRow("next of type 3") << int(NodeWidget::eEventNext) << 3 << qint64(-1);
    QTest::newRow("last of type 3") << int(NodeWidget::eEventLast) << 3 << qint64(2000);
}

void TestRecording::eventSteps()
{
    QFETCH(int, step);
    QFETCH(int, type);
    QFETCH(qint64, expected);
    // The store keeps its events in the folder: each test starts with none.
    QDir(orvanetest::TestEnvironment::current()->root() + "/events").removeRecursively();
    tq::EventDB* store =
        tq::EventDB::instance(tq::EventDB::eOpen, orvanetest::TestEnvironment::current()->root() + "/events");
    QVERIFY(store);
    store->clear();
    const int types[] = { 1, 3, 1 };
    for (int i = 0; i < 3; ++i) {
        tq::EventDB::Alarm alarm;
        alarm.nodeID = kSmall;
        alarm.time = QDateTime::fromMSecsSinceEpoch(m_start + (i + 1) * 1000, Qt::UTC);
        alarm.type = types[i];
        store->addAlarm(alarm);
    }
    tq::EventDB::Alarm other; // another camera's event between them
    other.nodeID = orvanetest::demo::kGarden;
    other.time = QDateTime::fromMSecsSinceEpoch(m_start + 2500, Qt::UTC);
    store->addAlarm(other);
    card();
    m_clock->advance(4000);
    waitForPictures();
    showPlayer();
    QSignalSpy streamTimes(m_element.get(), &NodeWidget::streamTime);
    m_element->startPlaying(tq::PlaybackChannelParams(tq::TqPEGTime(m_start + 2000, 0), tq::SourcePos(),
                                                      tq::ePlayerPlay, tq::eStoryAll, true),
                            true);
    // Asked for while the image at 2 s may still be decoding: shown after it.
    QCOMPARE(m_element->gotoEvent(NodeWidget::EEventStep(step), type), expected >= 0);
    QTRY_COMPARE(streamTimes.count(), expected >= 0 ? 2 : 1);
    QCOMPARE(timeOf(streamTimes.first().at(1)), m_start + 2000);
    if (expected >= 0)
        QTRY_COMPARE(m_element->frameTime().raw(), m_start + expected);
    tq::EventDB::instance(tq::EventDB::eRelease, QString());
}

// Events happen between two frames and are shown at the frame before them:
// the steps go from event to event in both directions all the same.
void TestRecording::eventStepsBetweenFrames()
{
    // The store keeps its events in the folder: each test starts with none.
    QDir(orvanetest::TestEnvironment::current()->root() + "/events").removeRecursively();
    tq::EventDB* store =
        tq::EventDB::instance(tq::EventDB::eOpen, orvanetest::TestEnvironment::current()->root() + "/events");
    QVERIFY(store);
    store->clear();
    for (const qint64 at : { 1010, 2020, 3030 }) {
        tq::EventDB::Alarm alarm;
        alarm.nodeID = kSmall;
        alarm.time = QDateTime::fromMSecsSinceEpoch(m_start + at, Qt::UTC);
        alarm.type = 1;
        store->addAlarm(alarm);
    }
    card();
    m_clock->advance(4000);
    waitForPictures();
    showPlayer();
    startPlayingAt(500, true);
    QTRY_COMPARE(m_element->frameTime().raw(), m_start + 480);
    // The step, whether it finds an event, and the frame shown after it.
    struct Step
    {
        NodeWidget::EEventStep step;
        bool found;
        qint64 shown;
    };
    const Step steps[] = {
        { NodeWidget::eEventLast, true, 3000 },     { NodeWidget::eEventPrevious, true, 2000 },
        { NodeWidget::eEventNext, true, 3000 },     { NodeWidget::eEventNext, false, 3000 },
        { NodeWidget::eEventPrevious, true, 2000 }, { NodeWidget::eEventPrevious, true, 1000 },
        { NodeWidget::eEventPrevious, false, 1000 }, { NodeWidget::eEventNext, true, 2000 },
        { NodeWidget::eEventFirst, true, 1000 },    { NodeWidget::eEventNext, true, 2000 },
    };
    for (const Step& step : steps) {
        const QString where = QStringLiteral("step %1 at %2").arg(int(step.step)).arg(m_element->frameTime().raw() - m_start);
        QVERIFY2(m_element->gotoEvent(step.step, 0) == step.found, qPrintable(where));
        QTRY_COMPARE(m_element->frameTime().raw() - m_start, step.shown);
    }
    tq::EventDB::instance(tq::EventDB::eRelease, QString());
}

void TestRecording::exportedRecordingReadsBackTheSame()
{
    card();
    m_clock->advance(3000);
    waitForPictures();
    NodeWidget element;
    element.setService(kSmall, NodeWidget::eViewPlayer);
    QSignalSpy offered(&element, &NodeWidget::exportPlaylist);
    // The range asked for reaches past the recording: held to it.
    QVERIFY(element.exportRange(tq::TqPEGTime(m_start + 1010, 0), tq::TqPEGTime(m_start + 60000, 0)));
    QCOMPARE(offered.count(), 1);
    const tq::Playlist::Entry entry = offered.first().at(0).value<tq::Playlist>().entries().value(0);
    QCOMPARE(entry.node, QString(kSmall));
    QCOMPARE(entry.first.raw(), m_start + 1040);
    QCOMPARE(entry.last.raw(), m_start + 3000);
    QVERIFY(!element.exportRange(tq::TqPEGTime(m_start + 5000, 0), tq::TqPEGTime(m_start + 6000, 0)));

    tq::ExportContainer* exports = tq::ExportContainer::get();
    QSignalSpy finished(exports, &tq::ExportContainer::exportFinished);
    const QString path = orvanetest::TestEnvironment::current()->root() + "/recording.tvc";
    const int number = exports->exportRecording(entry.node, entry.first, entry.last, path);
    QVERIFY(number > 0);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    QVERIFY2(finished.first().at(1).toBool(), qPrintable(finished.first().at(2).toString()));

    tq::ClipFile clip;
    QVERIFY(clip.open(path));
    QCOMPARE(clip.cameraName(), QStringLiteral("Small Yard"));
    QCOMPARE(clip.frameSize(), QSize(640, 480));
    const SimRecording recording = card();
    const tq::sim::SimFrameLoopPtr loop = SimRecorder::instance()->frameLoop(kSmall);
    const int first = recording.indexAtOrAfter(entry.first.raw());
    QCOMPARE(clip.frameCount(), qint64(recording.indexAtOrBefore(entry.last.raw()) - first + 1));
    for (qint64 i = 0; i < clip.frameCount(); ++i) {
        tq::ClipFrame frame;
        QVERIFY(clip.readFrame(i, &frame));
        const qint64 time = recording.timeOf(first + int(i));
        QCOMPARE(frame.time.raw(), time);
        QVERIFY(frame.data == recording.frameData(*loop, time));
    }
    QCOMPARE(exports->exportRecording("no-such-camera", entry.first, entry.last, path + "2"), 0);
}

// The recorded pictures searched for motion inside a window: a window on
// the road sees each car come in, at a frame where the car is inside and
// the frame before it was not; a window in the sky sees nothing; the span
// asked for bounds the search.
void TestRecording::motionInsideAWindowOfTheRecording()
{
    card();
    m_clock->advance(8000); // two loops of the scene
    const SimRecording recorded = card();
    QVERIFY(recorded.frameCount() > 100);
    const tq::sim::SimCameraPtr camera = tq::sim::SimNetwork::instance()->camera(kSmall);
    QVERIFY(camera);
    const tq::sim::SimScene scene(camera->id, camera->kind);
    const QRectF band = scene.motionBand();
    const QRectF road(0.4, band.top(), 0.2, band.height());
    const QRectF sky(0.0, 0.0, 1.0, band.top() * 0.5);

    const QList<qint64> starts =
        SimRecorder::instance()->motionStarts(kSmall, road, recorded.firstTime(), recorded.lastTime(), 1000);
    // Two cars a loop, each entering once.
    QVERIFY2(starts.size() >= 3 && starts.size() <= 5, qPrintable(QString::number(starts.size())));
    const tq::sim::SimStreamFormat format = recorded.format();
    const auto moving = [&](qint64 time) {
        const int tick = int((time / 40) % tq::sim::SimFrameLoop::kFrames);
        return scene.movesInside(road, format.lensSize(), format.lenses(),
                                 double(tick) / tq::sim::SimFrameLoop::kFrames);
    };
    for (int i = 0; i < starts.size(); ++i) {
        QVERIFY(moving(starts.at(i)));
        if (starts.at(i) > recorded.firstTime())
            QVERIFY2(!moving(starts.at(i) - kFrameMs), qPrintable(QString::number(i)));
    }
    QVERIFY(SimRecorder::instance()->motionStarts(kSmall, sky, recorded.firstTime(), recorded.lastTime(), 1000)
                .isEmpty());
    // From the second start on only; and no more than asked for.
    QCOMPARE(SimRecorder::instance()->motionStarts(kSmall, road, starts.at(1), recorded.lastTime(), 1000),
             starts.mid(1));
    QCOMPARE(SimRecorder::instance()->motionStarts(kSmall, road, recorded.firstTime(), recorded.lastTime(), 1),
             starts.mid(0, 1));
}

ORVANE_TEST_MAIN(TestRecording)
#include "tst_recording.moc"
