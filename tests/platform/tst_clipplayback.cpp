#include "support/TestEnvironment.h"

#include "nodewidgets/NodeWidget.h"
#include "devicedriverkit/NodeDevice.h"
#include "devicestore/NodeDB.h"
#include "eventstore/EventDispatcher.h"
#include "support/FakeClock.h"
#include "support/SimFixture.h"
#include "support/TestClips.h"
#include "tqcodec/ClipError.h"
#include "viewwidgets/OnScreenSlider.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using tq::NodeWidget;

namespace {

const qint64 kStart = 1767225600000; // 2026-01-01 00:00 UTC
const QSize kClipSize(320, 240);

qint64 timeOf(const QVariant& time)
{
    return time.value<tq::TqPEGTime>().raw();
}

QList<qint64> times(const QList<qint64>& offsets)
{
    QList<qint64> list;
    for (qint64 offset : offsets)
        list.append(kStart + offset);
    return list;
}

} // namespace

// The video element playing a clip entry of the device store: a clip file
// or folder through the clip reader, frames at their recorded distances (a
// fake clock moves them), the player's range and times, a clip that cannot
// be played, and the clip's device with its event session.
class TestClipPlayback : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void framesComeAtTheirTimes();
    void timePositionShowsTheFrameAtOrBefore_data();
    void timePositionShowsTheFrameAtOrBefore();
    void stepsAndBackwardPlayStopAtTheEnds();
    void folderPlaysItsFilesInOrder();
    void unreadableFrameIsPlayedPast();
    void refusedClipIsReportedOnce_data();
    void refusedClipIsReportedOnce();
    void clipDeviceGivesItsEventSession();

private:
    tq::NodeID writeFileClip(const QList<qint64>& offsets);
    // Shows the element (made when there is none) playing the clip from
    // its start, without a time; spies on its frame times.
    void play(const tq::NodeID& clip);
    // Moves the clock and waits until the element painted the frame of
    // that offset.
    void expectFrameAfter(qint64 ms, qint64 offset);

    std::unique_ptr<tq::FakeClock> m_clock;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<NodeWidget> m_element;
    std::unique_ptr<QSignalSpy> m_times;
};

void TestClipPlayback::init()
{
    m_clock = std::make_unique<tq::FakeClock>();
    tq::Clock::setInstance(m_clock.get());
    orvanetest::resetSimulation();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestClipPlayback::cleanup()
{
    m_times.reset();
    m_element.reset();
    tq::Clock::setInstance(nullptr);
    m_clock.reset();
    m_dir.reset();
}

tq::NodeID TestClipPlayback::writeFileClip(const QList<qint64>& offsets)
{
    const QString path = m_dir->filePath(QStringLiteral("clip.tvc"));
    if (!orvanetest::writeClip(path, QStringLiteral("Garden"), kClipSize, times(offsets)))
        return tq::NodeID();
    return orvanetest::clipNode(tq::eNodeTypeClipFile, path);
}

void TestClipPlayback::play(const tq::NodeID& clip)
{
    if (!m_element)
        m_element = std::make_unique<NodeWidget>();
    m_element->resize(320, 240);
    m_times = std::make_unique<QSignalSpy>(m_element.get(), SIGNAL(eventTime(tq::NodeID, tq::TqPEGTime)));
    m_element->setVideoService(clip, NodeWidget::eViewPlayer);
    m_element->showPlayerControl(true, tq::OnScreenSlider::eDisplayTime, tq::OnScreenSlider::sDefaultDisplayModes,
                                 31, 1);
    m_element->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_element.get()));
    // As the clip player starts it: no time, the most recent images.
    m_element->startPlaying(tq::PlaybackChannelParams(tq::TqPEGTime(), tq::SourcePos(), tq::ePlayerRecent,
                                                      tq::eStoryAll, false),
                            true);
}

void TestClipPlayback::expectFrameAfter(qint64 ms, qint64 offset)
{
    const int before = m_times->count();
    m_clock->advance(ms);
    QTRY_COMPARE(m_times->count(), before + 1);
    QCOMPARE(timeOf(m_times->last().at(1)), kStart + offset);
}

void TestClipPlayback::framesComeAtTheirTimes()
{
    const tq::NodeID clip = writeFileClip({ 0, 100, 300, 1000 });
    QVERIFY(!clip.isEmpty());
    m_element = std::make_unique<NodeWidget>();
    QSignalSpy sizes(m_element.get(), SIGNAL(frameSizeChanged(tq::NodeID, QSize)));
    QSignalSpy ranges(m_element.get(), SIGNAL(eventRange(tq::NodeID, tq::TqPEGTime, tq::TqPEGTime)));
    play(clip);

    // Unplaced, a clip starts at its first frame (not its last, as a card).
    QTRY_COMPARE(m_times->count(), 1);
    QCOMPARE(timeOf(m_times->last().at(1)), kStart);
    QCOMPARE(sizes.count(), 1);
    QCOMPARE(sizes.first().at(1).toSize(), kClipSize);
    QCOMPARE(ranges.count(), 1);
    QCOMPARE(timeOf(ranges.first().at(1)), kStart);
    QCOMPARE(timeOf(ranges.first().at(2)), kStart + 1000);

    m_clock->advance(99);
    QTest::qWait(50);
    QCOMPARE(m_times->count(), 1);
    expectFrameAfter(1, 100);
    expectFrameAfter(200, 300);
    // The player control's bar shows where the frame lies in the clip.
    const auto* slider = m_element->findChild<tq::OnScreenSlider*>();
    QVERIFY(slider);
    QCOMPARE(slider->position(), 300);
    expectFrameAfter(700, 1000);
    QCOMPARE(slider->position(), 1000);
    // At the end the clip stays at its last frame.
    m_clock->advance(5000);
    QTest::qWait(50);
    QCOMPARE(m_times->count(), 4);
    QCOMPARE(ranges.count(), 1);
    QCOMPARE(sizes.count(), 1);
}

void TestClipPlayback::timePositionShowsTheFrameAtOrBefore_data()
{
    QTest::addColumn<qint64>("asked");
    QTest::addColumn<qint64>("shown");
    QTest::newRow("exact") << qint64(300) << qint64(300);
    QTest::newRow("between") << qint64(999) << qint64(300);
    QTest::newRow("after the last") << qint64(60000) << qint64(1000);
    QTest::newRow("before the first") << qint64(-5000) << qint64(0);
}

void TestClipPlayback::timePositionShowsTheFrameAtOrBefore()
{
    QFETCH(qint64, asked);
    QFETCH(qint64, shown);
    play(writeFileClip({ 0, 100, 300, 1000 }));
    QTRY_COMPARE(m_times->count(), 1);
    m_element->pausePlaying();
    m_element->setTimePos(tq::TqPEGTime(kStart + asked, 0));
    QTRY_COMPARE(m_times->count(), 2);
    QCOMPARE(timeOf(m_times->last().at(1)), kStart + shown);
}

void TestClipPlayback::stepsAndBackwardPlayStopAtTheEnds()
{
    play(writeFileClip({ 0, 100, 300 }));
    QTRY_COMPARE(m_times->count(), 1);
    m_element->stepFrame(true);
    QTRY_COMPARE(m_times->count(), 2);
    QCOMPARE(timeOf(m_times->last().at(1)), kStart + 100);
    QVERIFY(!m_element->isPlayingRecording());
    m_element->stepFrame(true);
    QTRY_COMPARE(m_times->count(), 3);
    QCOMPARE(timeOf(m_times->last().at(1)), kStart + 300);

    // Playing backward shows the frame before at once, the next one after
    // the distance of their times.
    m_element->playBackward();
    expectFrameAfter(0, 100);
    m_clock->advance(99);
    QTest::qWait(50);
    QCOMPARE(m_times->count(), 4);
    expectFrameAfter(1, 0);
    m_clock->advance(1000);
    QTRY_VERIFY(!m_element->isPlayingRecording());
    QCOMPARE(m_times->count(), 5);
}

void TestClipPlayback::folderPlaysItsFilesInOrder()
{
    // The later file lies in the folder, the earlier one in a subfolder:
    // the order is the frames' time, not the place.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("folder/day1")));
    const QString folder = m_dir->filePath(QStringLiteral("folder"));
    QVERIFY(orvanetest::writeClip(folder + QStringLiteral("/b.tvc"), QStringLiteral("Garden"), kClipSize,
                                  times({ 5000, 5040 })));
    QVERIFY(orvanetest::writeClip(folder + QStringLiteral("/day1/a.tvc"), QStringLiteral("Garden"), kClipSize,
                                  times({ 0, 40 })));
    play(orvanetest::clipNode(tq::eNodeTypeClipFolder, folder));
    QTRY_COMPARE(m_times->count(), 1);
    QCOMPARE(timeOf(m_times->last().at(1)), kStart);
    expectFrameAfter(40, 40);
    // The pause between the files is shortened.
    m_clock->advance(1999);
    QTest::qWait(50);
    QCOMPARE(m_times->count(), 2);
    expectFrameAfter(1, 5000);
    expectFrameAfter(40, 5040);
}

void TestClipPlayback::unreadableFrameIsPlayedPast()
{
    const tq::NodeID clip = writeFileClip({ 0, 100, 200 });
    // Spoil the second frame record's marker: the reader refuses that
    // frame, not the clip.
    QFile file(m_dir->filePath(QStringLiteral("clip.tvc")));
    QVERIFY(file.open(QIODevice::ReadWrite));
    const QByteArray bytes = file.readAll();
    const int second = bytes.indexOf("TVCF", bytes.indexOf("TVCF") + 4);
    QVERIFY(second > 0);
    QVERIFY(file.seek(second));
    file.write("XXXX");
    file.close();

    play(clip);
    QTRY_COMPARE(m_times->count(), 1);
    m_clock->advance(100);
    expectFrameAfter(100, 200);
}

void TestClipPlayback::refusedClipIsReportedOnce_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // written to name; empty: a folder
    QTest::addColumn<QString>("reason");
    QTest::newRow("foreign file") << int(tq::eNodeTypeClipFile) << "clip.tvc" << QByteArray("plain text, no clip")
                                  << tq::ClipError(tq::ClipError::Read, tq::ClipError::NotAClip, QString()).reasonMessage();
    QTest::newRow("missing file") << int(tq::eNodeTypeClipFile) << "gone.tvc" << QByteArray() << QString();
    QTest::newRow("empty folder") << int(tq::eNodeTypeClipFolder) << "empty" << QByteArray()
                                  << tq::ClipError(tq::ClipError::ReadFolder, tq::ClipError::NoReadableClip, QString())
                                         .reasonMessage();
}

void TestClipPlayback::refusedClipIsReportedOnce()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    const QString path = m_dir->filePath(name);
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    } else if (type == tq::eNodeTypeClipFolder)
        QVERIFY(QDir(m_dir->path()).mkdir(name));

    m_element = std::make_unique<NodeWidget>();
    QSignalSpy errors(m_element.get(), SIGNAL(nodeWidgetError(QString, bool)));
    play(orvanetest::clipNode(tq::ENodeType(type), path));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(1).toBool(), true);
    if (!reason.isEmpty())
        QCOMPARE(errors.first().at(0).toString(), reason);
    else
        QVERIFY(!errors.first().at(0).toString().isEmpty());
    // The player's own actions do not try again.
    m_element->playForward();
    m_element->stepFrame(true);
    m_clock->advance(1000);
    QTest::qWait(50);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(m_times->count(), 0);
    QVERIFY(!m_element->frameSize().isValid());
}

void TestClipPlayback::clipDeviceGivesItsEventSession()
{
    const tq::NodeID clip = writeFileClip({ 0 });
    const boost::shared_ptr<tq::INodeDevice> device = tq::NodeDevice::nodeDevice(clip);
    QVERIFY(device);
    QCOMPARE(device->nodeID(), clip);
    const boost::shared_ptr<tq::IEventProducer> session = device->eventSession();
    QVERIFY(session);
    QCOMPARE(tq::NodeDevice::nodeDevice(clip)->eventSession(), session);
    // A camera's device has none.
    orvanetest::addSmallCamera("cam-small");
    QVERIFY(!tq::NodeDevice::nodeDevice(QStringLiteral("cam-small"))->eventSession());

    tq::EventDispatcher* dispatcher = tq::EventDispatcher::instance();
    QVERIFY(dispatcher->registerEventSession(session));
    QVERIFY(!dispatcher->registerEventSession(session));
    QVERIFY(!dispatcher->registerEventSession(boost::shared_ptr<tq::IEventProducer>()));
    QCOMPARE(dispatcher->eventSessions().count(), 1);
    QVERIFY(dispatcher->unregisterEventSession(session));
    QVERIFY(!dispatcher->unregisterEventSession(session));
    QVERIFY(dispatcher->eventSessions().isEmpty());
    tq::EventDispatcher::releaseInstance();
}

ORVANE_TEST_MAIN(TestClipPlayback)
#include "tst_clipplayback.moc"
