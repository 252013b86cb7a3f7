/*
 * Switches sound, microphone, door opener and light through NodeWidget and checks both ends: the
 * local audio devices, replaced by a fake that writes down its calls, and the simulated camera
 * with its configuration and journal. Devices open and close inside the widget's call. The camera
 * gets its requests, and reports back by signal, only when events are processed, so tests settle
 * or wait before they look at it. init resets the simulation and then installs the fake; cleanup
 * takes it out again before it is destroyed.
 */
#include "support/FakeCameraAudio.h"
#include "support/FakeClock.h"
#include "support/LogCapture.h"
#include "support/ShownNodeWidget.h"
#include "support/SimFixture.h"
#include "support/TestEnvironment.h"

#include "nodewidgets/NodeWidget.h"
#include "EPropertySet.h"
#include "os/CameraAudio.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimCameraSound.h"
#include "sim/SimDispatcher.h"
#include "sim/SimJournal.h"
#include "sim/SimNetwork.h"

#include <QSignalSpy>
#include <QtEndian>

#include <cmath>
#include <memory>

using tq::CameraAudio;
using tq::NodeWidget;
using tq::sim::SimCameraConfig;
using tq::sim::SimJournal;

namespace {

const QString kSmall = QStringLiteral("cam-small");    // single lens, 640 x 480
const QString kGarden = QStringLiteral("cam-garden");  // single lens, no light, no door opener
const QString kSideDoor = QStringLiteral("door-side"); // door station with a door opener

// Mean brightness (0 to 255) of a picture, from a grid of its pixels.
double meanBrightness(const QImage& image)
{
    // Every eighth pixel in both directions is enough for a mean: a picture of 640 x 480 gives 80
    // x 60 = 4800 samples.
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); y += 8) {
        for (int x = 0; x < image.width(); x += 8) {
            sum += qGray(image.pixel(x, y));
            ++count;
        }
    }
    // A null picture has no pixels and counts as black, which also avoids a division by zero
    // before the first frame.
    return count ? sum / count : 0;
}

// The signals watched here carry the camera as argument 0 and the state as argument 1. The states
// are returned in the order reported, so a repeated or missing report shows up in a comparison.
QList<bool> reportedStates(const QSignalSpy& spy)
{
    QList<bool> states;
    for (const QList<QVariant>& report : spy)
        states.append(report.at(1).toBool());
    return states;
}

} // namespace

class TestIntercom : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cameraSoundIsAQuietToneOfItsOwn();
    void audioAvailability_data();
    void audioAvailability();
    void privacyLockTakesAudioAway();
    void soundAndMicrophoneReachCameraAndDevices();
    void nothingStaysOpenAfterTheWidget_data();
    void nothingStaysOpenAfterTheWidget();
    void doorOpensForItsSeconds_data();
    void doorOpensForItsSeconds();
    void camerasWithoutLightOrOpenerRefuse_data();
    void camerasWithoutLightOrOpenerRefuse();
    void doorStationLightBrightensThePicture();

private:
    // Owned here; CameraAudio is only given the bare pointer.
    std::unique_ptr<tq::FakeCameraAudio> m_audio;
};

void TestIntercom::init()
{
    orvanetest::resetSimulation();
    // The small camera has to be added after the reset, which prepares the simulation afresh for
    // each test.
    orvanetest::addSmallCamera(qPrintable(kSmall));
    m_audio = std::make_unique<tq::FakeCameraAudio>();
    CameraAudio::setInstance(m_audio.get());
}

void TestIntercom::cleanup()
{
    // A test that changes the volume would otherwise pass it on to the widgets of the next one.
    // This runs while the fake is still installed.
    NodeWidget().setVolume(100); // the volume all widgets share
    // The order matters: with the fake destroyed first, CameraAudio would be left with a dangling
    // pointer.
    CameraAudio::setInstance(nullptr);
    m_audio.reset();
}

void TestIntercom::cameraSoundIsAQuietToneOfItsOwn()
{
    tq::sim::SimCameraSound sound(kSideDoor);
    QVERIFY(sound.isOpen() && sound.isSequential());
    QVERIFY(sound.frequency() >= 220 && sound.frequency() < 440);
    // One second: quiet (at most the amplitude, about -30 dB), never silent,
    // and as many sign changes as the pitch makes.
    const QByteArray second = sound.read(2 * tq::sim::SimCameraSound::kSampleRate);
    // A sample has two bytes, so twice the sample rate is one second of sound.
    QCOMPARE(second.size(), 2 * tq::sim::SimCameraSound::kSampleRate);
    int peak = 0;
    int crossings = 0;
    qint16 previous = 0;
    for (int i = 0; i < second.size(); i += 2) {
        // The bytes are little-endian whatever the machine, so they are converted and not simply
        // cast.
        const qint16 sample = qFromLittleEndian<qint16>(second.constData() + i);
        peak = qMax(peak, qAbs(int(sample)));
        // Zero counts as positive, so a wave passing through an exact zero is one crossing and not
        // two. The first sample has nothing before it to compare with.
        if (i > 0 && (sample >= 0) != (previous >= 0))
            ++crossings;
        previous = sample;
    }
    QVERIFY(peak <= tq::sim::SimCameraSound::kAmplitude);
    // The lower bound keeps silence, or a tone far too faint, from passing the check above.
    QVERIFY(peak > tq::sim::SimCameraSound::kAmplitude * 9 / 10);
    // A tone changes its sign twice in each period: 300 Hz would give 600 changes in the second.
    // Two more or fewer are allowed because the second need not begin and end on a whole period.
    QVERIFY2(qAbs(crossings - 2 * sound.frequency()) <= 2, qPrintable(QString::number(crossings)));
}

void TestIntercom::audioAvailability_data()
{
    QTest::addColumn<bool>("withoutAudioSet");
    QTest::addColumn<bool>("privacyLocked");
    QTest::addColumn<bool>("available");
    QTest::newRow("camera with audio") << false << false << true;
    QTest::newRow("no audio settings") << true << false << false;
    QTest::newRow("privacy locked") << false << true << false;
}

void TestIntercom::audioAvailability()
{
    QFETCH(bool, withoutAudioSet);
    QFETCH(bool, privacyLocked);
    QFETCH(bool, available);
    const tq::sim::SimCameraConfigPtr config = SimCameraConfig::of(kSmall);
    // Both conditions are set before the widget exists, since availability is told at the start of
    // the stream and the test expects a single report.
    if (withoutAudioSet)
        config->properties().assignPropertySet(tq::EPropertySet(12), tq::PropertyMap());
    if (privacyLocked)
        QVERIFY(config->lockPrivacy("owner", "secret1"));

    orvanetest::ShownNodeWidget viewer(kSmall);
    QSignalSpy enabled(&viewer.widget, SIGNAL(audioEnabled(const tq::NodeID, bool)));
    QVERIFY(viewer.exposed);
    // Told once, with the first frame (a locked camera sends none: when it
    // refuses the stream), and not again while it holds.
    if (privacyLocked) {
        // The wait after the report gives a second report, or a frame, time to turn up before both
        // are ruled out.
        QTRY_COMPARE(enabled.size(), 1);
        QTest::qWait(200);
        QCOMPARE(viewer.widget.displayedFrames(), 0);
    } else {
        // Three frames instead of one, so that a report repeated with each frame would make the
        // count below exceed 1.
        QTRY_VERIFY(viewer.widget.displayedFrames() >= 3);
    }
    QCOMPARE(enabled.size(), 1);
    QCOMPARE(enabled.first().at(0).toString(), kSmall);
    QCOMPARE(enabled.first().at(1).toBool(), available);
    QCOMPARE(viewer.widget.audioAvailable(), available);

    // Unavailable audio cannot be switched on.
    viewer.widget.audioOn(true);
    viewer.widget.microOn();
    QCOMPARE(m_audio->isOpen(kSmall, CameraAudio::eOutput), available);
    QCOMPARE(m_audio->isOpen(kSmall, CameraAudio::eInput), available);
    QCOMPARE(viewer.widget.audioFlag, available);
}

void TestIntercom::privacyLockTakesAudioAway()
{
    orvanetest::ShownNodeWidget viewer(kSmall);
    QSignalSpy enabled(&viewer.widget, SIGNAL(audioEnabled(const tq::NodeID, bool)));
    QTRY_COMPARE(enabled.size(), 1);
    viewer.widget.audioOn(true);
    viewer.widget.microOn();

    const tq::sim::SimCameraConfigPtr config = SimCameraConfig::of(kSmall);
    // Locked while sound and microphone are both on: the widget itself has to close them and drop
    // its flags, with no call to audioOff or microOff.
    QVERIFY(config->lockPrivacy("owner", "secret1"));
    QTRY_COMPARE(enabled.size(), 2);
    QCOMPARE(enabled.last().at(1).toBool(), false);
    QVERIFY(m_audio->openCameras(CameraAudio::eOutput).isEmpty());
    QVERIFY(m_audio->openCameras(CameraAudio::eInput).isEmpty());
    QVERIFY(!viewer.widget.audioFlag && !viewer.widget.microEnabled());

    // Unlocking makes audio available again, which the third report tells. Whether sound and
    // microphone come back on is not checked.
    QVERIFY(config->unlockPrivacy("owner", "secret1"));
    QTRY_COMPARE(enabled.size(), 3);
    QCOMPARE(enabled.last().at(1).toBool(), true);
}

void TestIntercom::soundAndMicrophoneReachCameraAndDevices()
{
    // The widget is never shown here: sound and microphone do not depend on a visible picture.
    NodeWidget widget;
    widget.setService(kSideDoor, NodeWidget::eViewLive);
    // Set before the output is open, the volume is still kept and handed to the opening, as the
    // call list below shows with 120 in both entries.
    widget.setVolume(120);
    widget.audioOn(false);
    widget.audioOn(true); // already on: nothing opens twice
    QCOMPARE(m_audio->volume(kSideDoor), 120);
    // The output plays the camera's own sound.
    const QByteArray played = m_audio->readSource(kSideDoor, 64);
    // A second sound made for the same camera begins with the same bytes, so the comparison needs
    // no recording.
    tq::sim::SimCameraSound sound(kSideDoor);
    QCOMPARE(played, sound.read(64));
    // One step is 20, and it reaches the output that is already open.
    widget.volumeUp();
    QCOMPARE(m_audio->volume(kSideDoor), 140);
    widget.microOn();
    // The devices have changed by now, but the camera learns of it only when its requests are
    // processed.
    orvanetest::settle();
    const tq::sim::SimCameraConfigPtr config = SimCameraConfig::of(kSideDoor);
    QVERIFY(config->audioOn && config->microOn);

    widget.microOff(true);
    widget.audioOff(true);
    // The second call has nothing left to close and leaves no entry, neither in the call list nor
    // in the camera's journal.
    widget.audioOff(true);
    orvanetest::settle();
    QVERIFY(!config->audioOn && !config->microOn);
    QCOMPARE(m_audio->calls(),
             QStringList({ "volume 120", "output door-side open 120", "volume 140", "input door-side open",
                           "input door-side closed", "output door-side closed" }));
    // One on and one off, although audioOn and audioOff were each called twice: the camera hears
    // of changes only.
    QCOMPARE(SimJournal::instance().details("audio", kSideDoor), QStringList({ "on", "off" }));
    QCOMPARE(SimJournal::instance().details("micro", kSideDoor), QStringList({ "on", "off" }));
}

void TestIntercom::nothingStaysOpenAfterTheWidget_data()
{
    QTest::addColumn<bool>("destroyed");
    QTest::newRow("widget destroyed") << true;
    QTest::newRow("other camera set") << false;
}

void TestIntercom::nothingStaysOpenAfterTheWidget()
{
    QFETCH(bool, destroyed);
    // Held by pointer so that the widget can be destroyed in the middle of the test.
    auto widget = std::make_unique<NodeWidget>();
    widget->setService(kSideDoor, NodeWidget::eViewLive);
    widget->audioOn(true);
    widget->microOn();
    if (destroyed)
        widget.reset();
    else
        widget->setService(kGarden, NodeWidget::eViewLive);
    // Checked before settling: the devices must be closed by the time the destructor or setService
    // returns.
    QVERIFY(m_audio->openCameras(CameraAudio::eOutput).isEmpty());
    QVERIFY(m_audio->openCameras(CameraAudio::eInput).isEmpty());
    // The camera is switched off only now, in one case after the widget is gone, so the request
    // must not depend on the widget still being there.
    orvanetest::settle();
    const tq::sim::SimCameraConfigPtr config = SimCameraConfig::of(kSideDoor);
    QVERIFY(!config->audioOn && !config->microOn);
}

void TestIntercom::doorOpensForItsSeconds_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("heldMs");
    QTest::newRow("two seconds") << 2 << 2000;
    // The time is kept between 1 and 60 seconds: 0 becomes 1000 ms and 600 becomes 60000 ms.
    QTest::newRow("below one") << 0 << 1000;
    QTest::newRow("beyond a minute") << 600 << 60000;
}

void TestIntercom::doorOpensForItsSeconds()
{
    QFETCH(int, seconds);
    QFETCH(int, heldMs);
    // Declared before the widget and so destroyed after it. With this clock the row of a whole
    // minute passes without waiting.
    tq::FakeClock clock;
    tq::Clock::setInstance(&clock);
    NodeWidget widget;
    widget.setService(kSideDoor, NodeWidget::eViewLive);
    QSignalSpy buzzer(&widget, SIGNAL(buzzerReleased(const tq::NodeID, bool)));
    widget.openDoor(seconds);
    // Reported by the camera, never inside the call.
    QVERIFY(buzzer.isEmpty());
    orvanetest::settle();
    QCOMPARE(reportedStates(buzzer), QList<bool>({ true }));
    QCOMPARE(buzzer.first().at(0).toString(), kSideDoor);
    // One millisecond short of the time, the opener is still released and there is no second
    // report. The next millisecond ends it.
    clock.advance(heldMs - 1);
    orvanetest::settle();
    QCOMPARE(buzzer.size(), 1);
    clock.advance(1);
    orvanetest::settle();
    QCOMPARE(reportedStates(buzzer), QList<bool>({ true, false }));
    // The journal has the seconds after bounding: 600 asked for is written as 60.
    QCOMPARE(SimJournal::instance().details("door", kSideDoor), QStringList({ QString::number(heldMs / 1000) }));
    tq::Clock::setInstance(nullptr);
}

void TestIntercom::camerasWithoutLightOrOpenerRefuse_data()
{
    // The text picks the call to make and is also the name under which the journal files it.
    QTest::addColumn<QString>("operation");
    QTest::newRow("door") << QStringLiteral("door");
    QTest::newRow("light") << QStringLiteral("light");
}

void TestIntercom::camerasWithoutLightOrOpenerRefuse()
{
    QFETCH(QString, operation);
    orvanetest::LogCapture log(2);
    NodeWidget widget;
    widget.setService(kGarden, NodeWidget::eViewLive);
    QSignalSpy buzzer(&widget, SIGNAL(buzzerReleased(const tq::NodeID, bool)));
    QSignalSpy light(&widget, SIGNAL(lightOn(const tq::NodeID, bool)));
    if (operation == QLatin1String("door"))
        widget.openDoor(2);
    else
        widget.lightOnOff(true);
    orvanetest::settle();
    // A signal that came late would be missed if the spies were read right after settling.
    QTest::qWait(50);
    QVERIFY(buzzer.isEmpty());
    QVERIFY(light.isEmpty());
    // The request does reach the camera and is journaled once; it is the camera that refuses. The
    // user's side gets one log message naming the camera, and no signal.
    QCOMPARE(SimJournal::instance().entries(operation, kGarden).size(), 1);
    QCOMPARE(log.messages(2).size(), 1);
    QVERIFY(log.messages(2).first().contains(kGarden));
    QVERIFY(!SimCameraConfig::of(kGarden)->lightOn);
}

void TestIntercom::doorStationLightBrightensThePicture()
{
    orvanetest::ShownNodeWidget viewer(kSideDoor);
    QSignalSpy light(&viewer.widget, SIGNAL(lightOn(const tq::NodeID, bool)));
    QVERIFY(viewer.exposed);
    // The generous limit is for slow machines; the check goes on as soon as a frame is there.
    QTRY_VERIFY_WITH_TIMEOUT(viewer.widget.displayedFrames() >= 1, 10000);
    // The scene itself dims and brightens: the brightest of a stretch of
    // unlit frames is the mark to beat.
    double unlit = 0;
    // Runs until ten more frames have been displayed and keeps the highest mean of the pictures it
    // looked at, about every 40 ms.
    for (int frames = viewer.widget.displayedFrames() + 10; viewer.widget.displayedFrames() < frames;) {
        QTest::qWait(40);
        unlit = qMax(unlit, meanBrightness(viewer.widget.getCurrentImage()));
    }

    viewer.widget.lightOnOff(true);
    // The widget does not report the light on its own account: the signal follows the camera's
    // answer.
    QVERIFY(light.isEmpty());
    QTRY_COMPARE(reportedStates(light), QList<bool>({ true }));
    QCOMPARE(light.first().at(0).toString(), kSideDoor);
    QVERIFY(SimCameraConfig::of(kSideDoor)->lightOn);
    // The margin of 20 lies above the brightest unlit picture, so the scene's own changes are not
    // taken for the light.
    QTRY_VERIFY_WITH_TIMEOUT(meanBrightness(viewer.widget.getCurrentImage()) > unlit + 20, 10000);

    viewer.widget.lightOnOff(false);
    QTRY_COMPARE(reportedStates(light), QList<bool>({ true, false }));
    // A little above the mark is allowed, since an unlit frame may be slightly brighter than those
    // sampled.
    QTRY_VERIFY_WITH_TIMEOUT(meanBrightness(viewer.widget.getCurrentImage()) < unlit + 5, 10000);
    QCOMPARE(SimJournal::instance().details("light", kSideDoor), QStringList({ "on", "off" }));
}

ORVANE_TEST_MAIN(TestIntercom)
#include "tst_intercom.moc"
