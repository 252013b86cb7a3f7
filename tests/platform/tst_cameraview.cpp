/*
 * Exercises the simulated cameras at three levels: rendered pictures, resolved stream formats and
 * the PTZ of sessions and widgets. Picture tests render a camera twice and compare either image
 * statistics or the images themselves, so no reference images are kept. The property and lock
 * tests write straight into a camera's committed configuration and expect later calls to pick the
 * change up. Movement tests share one fake clock, which they push forward by hand before reading
 * the widget's view.
 */
#include "support/TestEnvironment.h"

#include "sessionwindow/NodeHelper.h"
#include "nodewidgets/NodeWidget.h"
#include "deviceproperties/Properties.h"
#include "interfaces/IStepPTZControlSession.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimImageLook.h"
#include "sim/SimNetwork.h"
#include "sim/SimScene.h"
#include "sim/SimStreamFormat.h"
#include "support/FakeClock.h"
#include "support/SimFixture.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QtTest>

using tq::NodeWidget;
using tq::sim::SimImageLook;
using namespace orvanetest::demo;

namespace {

const QSize kLens(320, 240);

// The camera must exist in the simulation, since the record is used unchecked. The lens and the
// last render argument are fixed, so two frames of one camera differ only through the look. The
// display mode has to be set before rendering because it shapes the scene, while the remaining
// settings work on the finished image in place.
QImage frameOf(const char* camera, const SimImageLook& look)
{
    const tq::sim::SimCameraPtr record = tq::sim::SimNetwork::instance()->camera(camera);
    tq::sim::SimScene scene(record->id, record->kind);
    scene.setDisplayMode(look.displayMode);
    QImage frame = scene.render(kLens, tq::sim::SimStreamFormat::eLens0, 0.25);
    look.apply(frame);
    return frame;
}

struct Figures
{
    double luminance = 0;  // mean, 0 .. 255
    // Measured from the weighted grey level, not the plain average: pure red (255, 0, 0) has level
    // 87 and gives (168 + 87 + 87) / 3 = 114. A grey pixel gives 0.
    double chroma = 0;     // mean distance of the channels from their mean
    // Taken from the green channel between horizontal neighbours only, so vertical detail shows up
    // just where it also changes along a row.
    double edges = 0;      // mean difference of neighbouring pixels
    double darkest = 255;  // the darkest tenth's mean luminance
};

// Expects a 32-bit image, as each scan line is read as QRgb, with at least ten pixels so that the
// darkest tenth is not empty.
Figures figuresOf(const QImage& frame)
{
    Figures figures;
    QVector<int> levels;
    const int pixels = frame.width() * frame.height();
    for (int y = 0; y < frame.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        for (int x = 0; x < frame.width(); ++x) {
            const int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            // The weights add up to 32, so a pixel with equal channels keeps its exact value as
            // level and adds nothing to the chroma.
            const int level = (r * 11 + g * 16 + b * 5) / 32;
            levels << level;
            figures.luminance += level;
            figures.chroma += (qAbs(r - level) + qAbs(g - level) + qAbs(b - level)) / 3.0;
            if (x > 0)
                figures.edges += qAbs(qGreen(line[x]) - qGreen(line[x - 1]));
        }
    }
    figures.luminance /= pixels;
    figures.chroma /= pixels;
    // Divides by all pixels although the first column has no left neighbour. That lowers the
    // figure slightly, but equally for frames of one size, so ratios between them hold.
    figures.edges /= pixels;
    // Sorting puts the darkest pixels first. For a 320 x 240 frame the loop below then averages
    // the first 7680 of 76800 levels.
    std::sort(levels.begin(), levels.end());
    double dark = 0;
    for (int i = 0; i < pixels / 10; ++i)
        dark += levels.at(i);
    figures.darkest = dark / (pixels / 10);
    return figures;
}

} // namespace

// What a simulated camera shows follows its committed image settings,
// display mode and own PTZ (a step-PTZ session moves it, a PTZ lock refuses
// that); the video element's automatic movements turn and tour visibly and
// end with a move of the user's own.
class TestCameraView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    // Qt Test pairs each test with its table by the _data suffix, so the two must be renamed
    // together.
    void imageSettingsChangeThePicture_data();
    void imageSettingsChangeThePicture();
    void displayModeLaysTheLensOut_data();
    void displayModeLaysTheLensOut();
    void lookFollowsTheCommittedProperties();
    void stepSessionMovesUnlessLocked();
    void turningPansBySpeed();
    void toursVisitTheirViews_data();
    void toursVisitTheirViews();
    void userMoveEndsAnAutoMove();

private:
    // Shared by all tests and only ever advanced by them, so a test should rely on elapsed time
    // and not on an absolute reading.
    tq::FakeClock m_clock;
};

void TestCameraView::initTestCase()
{
    tq::Clock::setInstance(&m_clock);
}

// The installed pointer refers to a member of this object, so it is withdrawn before the object
// goes away.
void TestCameraView::cleanupTestCase()
{
    tq::Clock::setInstance(nullptr);
}

// Qt Test runs this before each test function and each data row, so edited properties or a lost
// camera do not carry over, even when a failed check left a test early.
void TestCameraView::init()
{
    orvanetest::resetSimulation();
}

// The value also picks the expected direction: its sign for brightness and saturation, its side of
// 5 for sharpness. Backlight is only checked for lifting the dark parts.
void TestCameraView::imageSettingsChangeThePicture_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("value");

    QTest::newRow("brighter") << "brightness" << 6;
    QTest::newRow("darker") << "brightness" << -6;
    QTest::newRow("backlight") << "backlight" << 8;
    QTest::newRow("grey") << "saturation" << -10;
    QTest::newRow("colourful") << "saturation" << 8;
    QTest::newRow("soft") << "sharpness" << 0;
    QTest::newRow("sharp") << "sharpness" << 10;
}

void TestCameraView::imageSettingsChangeThePicture()
{
    QFETCH(QString, setting);
    QFETCH(int, value);

    SimImageLook look;
    // Rendered before the look is altered, so exactly one setting separates the two frames.
    const Figures plain = figuresOf(frameOf(kGarden, look));
    if (setting == "brightness")
        look.brightness = value;
    else if (setting == "backlight")
        look.backlight = value;
    else if (setting == "saturation")
        look.saturation = value;
    else
        look.sharpness = value;
    QVERIFY(look.key() != SimImageLook().key());
    const Figures changed = figuresOf(frameOf(kGarden, look));

    // The margins demand a visible change, not just a different pixel. Removed colour is held to
    // an absolute bound near zero, while stronger colour and sharpness are judged relative to the
    // plain frame.
    if (setting == "brightness")
        QVERIFY(value > 0 ? changed.luminance > plain.luminance + 20 : changed.luminance < plain.luminance - 20);
    else if (setting == "backlight")
        QVERIFY2(changed.darkest > plain.darkest + 20, qPrintable(QString::number(changed.darkest - plain.darkest)));
    else if (setting == "saturation")
        QVERIFY(value < 0 ? changed.chroma < 1.0 : changed.chroma > plain.chroma * 1.3);
    else
        QVERIFY2(value < 5 ? changed.edges < plain.edges * 0.8 : changed.edges > plain.edges * 1.2,
                 qPrintable(QStringLiteral("%1 -> %2").arg(plain.edges).arg(changed.edges)));
}

void TestCameraView::displayModeLaysTheLensOut_data()
{
    QTest::addColumn<QString>("mode");
    for (const char* mode : { "lenscorr_b27", "panorama", "panorama_double", "normal_double", "quad", "pip",
                              "surround" })
        QTest::newRow(mode) << mode;
}

// Every mode paints the hemispheric lens's image otherwise than "simple".
void TestCameraView::displayModeLaysTheLensOut()
{
    QFETCH(QString, mode);
    SimImageLook look;
    look.displayMode = "simple";
    const QImage simple = frameOf(kLobby, look);
    look.displayMode = mode;
    const QImage laidOut = frameOf(kLobby, look);
    // Equal sizes are checked first, so the inequality that follows must come from the pixels.
    QCOMPARE(laidOut.size(), simple.size());
    QVERIFY(laidOut != simple);
    // The fisheye border (black corners) belongs to "simple" alone.
    QCOMPARE(qGray(simple.pixel(1, 1)), 0);
    QVERIFY(qGray(laidOut.pixel(1, 1)) > 0);
}

// The stream's format takes the committed values: a change gives other
// frames; the PTZ view is the camera's own.
void TestCameraView::lookFollowsTheCommittedProperties()
{
    const tq::sim::SimCameraPtr camera = tq::sim::SimNetwork::instance()->camera(kLobby);
    const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(kLobby);
    QVERIFY(camera && config);
    const tq::sim::SimStreamFormat::Request request;
    // Resolved before the edits below, to serve as the unchanged side of the comparison.
    const tq::sim::SimStreamFormat before = tq::sim::SimStreamFormat::resolve(*camera, config->properties(), request);

    // The cast gives null for a missing property as well as for one of another type, so the check
    // after it covers both.
    auto* brightness = dynamic_cast<tq::LongProperty*>(config->properties().property(tq::PropertyID(0x2000001)));
    QVERIFY(brightness);
    // Assigning through value() changes the configuration itself; no separate commit step follows
    // before the format is resolved again.
    brightness->value() = 4;
    auto* mode = dynamic_cast<tq::StringOptionsProperty*>(config->properties().property(tq::PropertyID(0x7000004), 0));
    QVERIFY(mode);
    mode->value().setSelectedValue("quad");
    tq::sim::SimStreamFormat after = tq::sim::SimStreamFormat::resolve(*camera, config->properties(), request);
    QCOMPARE(after.look().brightness, 4);
    QCOMPARE(after.look().displayMode, QStringLiteral("quad"));
    QVERIFY(!after.sameFrames(before));
    QVERIFY(after.framesKey() != before.framesKey());

    // The view is set on a copy, which leaves the properties alone: the view by itself must make
    // the frames differ.
    tq::sim::SimStreamFormat moved = after;
    moved.setView(0.5, 0, 3);
    QVERIFY(!moved.sameFrames(after));
    QCOMPARE(moved.look().zoom, 3.0);
}

void TestCameraView::stepSessionMovesUnlessLocked()
{
    tq::NodeHelper helper;
    QVERIFY(!helper.getStepPTZSession("cam-nowhere"));
    const boost::shared_ptr<tq::IStepPTZControlSession> session = helper.getStepPTZSession(kGarden);
    QVERIFY(session);
    QVERIFY(session->gotoPTZ(0.5, -0.25, 2));
    // Pan and tilt steps are added, the zoom step is a factor: 0.5 + 0.25 = 0.75 and 2 * 1.5 = 3.
    QVERIFY(session->stepPTZ(0.25, 0, 1.5));
    QCOMPARE(session->pan(), 0.75);
    QCOMPARE(session->tilt(), -0.25);
    QCOMPARE(session->zoom(), 3.0);
    // Out of range: held to it; the whole picture has no pan.
    QVERIFY(session->gotoPTZ(4, 0, 99));
    QCOMPARE(session->pan(), 1.0);
    QCOMPARE(session->zoom(), SimImageLook::kMaxZoom);
    QVERIFY(session->gotoPTZ(0.5, 0.5, 1));
    QCOMPARE(session->pan(), 0.0);

    // The camera's committed PTZ lock refuses moves.
    const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(kGarden);
    auto* lock = dynamic_cast<tq::BoolProperty*>(config->properties().property(tq::PropertyID(0x10003)));
    QVERIFY(lock);
    lock->value() = true;
    QVERIFY(!session->gotoPTZ(0.5, 0, 2));
    QVERIFY(!session->stepPTZ(0.1, 0, 1));
    // Still 1 from the last accepted move, which shows that the refused move to zoom 2 left no
    // trace.
    QCOMPARE(session->zoom(), 1.0);
    lock->value() = false;
    // The same session moves again, so the lock has to be looked up at each move and not once when
    // the session is opened.
    QVERIFY(session->stepPTZ(0, 0, 2));

    tq::sim::SimNetwork::instance()->loseCamera(kGarden);
    // The lock is off by now, so the refusal can only come from the lost camera.
    QVERIFY(!session->stepPTZ(0, 0, 2));
    tq::sim::SimNetwork::instance()->restoreCamera(kGarden);
}

void TestCameraView::turningPansBySpeed()
{
    NodeWidget widget;
    widget.setService(kGarden, NodeWidget::eViewLive);
    QSignalSpy moves(&widget, SIGNAL(autoMoveChanged(const tq::NodeID, unsigned int)));
    widget.turnRight(true, 10);
    QCOMPARE(widget.autoMoveState(), 2u);
    m_clock.advance(1000);
    float pan = 0, tilt = 0, zoom = 0;
    widget.applicationPTZValues(pan, tilt, zoom);
    QCOMPARE(zoom, 2.0f);
    // Speed 10 pans 0.2 in a second, starting from 0.
    QVERIFY2(qAbs(pan - 0.2f) < 0.001f, qPrintable(QString::number(pan)));
    // Twice the speed, the other way.
    widget.turnLeft(true, -20);
    m_clock.advance(1000);
    widget.applicationPTZValues(pan, tilt, zoom);
    // Speed 20 pans 0.4 in a second, so the view goes from 0.2 to -0.2. The new turn carries on
    // from the pan already reached.
    QVERIFY2(qAbs(pan + 0.2f) < 0.001f, qPrintable(QString::number(pan)));
    // From one end round to the other.
    m_clock.advance(3000);
    widget.applicationPTZValues(pan, tilt, zoom);
    // Three more seconds take -0.2 to -1.4. The range from -1 to 1 is 2 wide, so passing the left
    // end comes out at about 0.6.
    QVERIFY(pan > 0.5f);

    widget.autoMove(0, 0);
    QCOMPARE(widget.autoMoveState(), 0u);
    m_clock.advance(1000);
    float still = 0;
    widget.applicationPTZValues(still, tilt, zoom);
    QCOMPARE(still, pan);
    // One signal each for the right turn, the left turn and the stop; replacing a running turn is
    // announced too.
    QCOMPARE(moves.size(), 3);
    QCOMPARE(moves.last().at(1).toUInt(), 0u);
}

void TestCameraView::toursVisitTheirViews_data()
{
    QTest::addColumn<QList<int>>("tour");
    QTest::addColumn<uint>("state");
    QTest::addColumn<QList<float>>("pans"); // the view's pan at 0, 3, 6, 9 and 12 s

    // Views follow the order of the list, not of the numbers: 142 stands at 1/3 and comes before
    // 141 at 1. After four views of 3 s each, the fifth reading is back at the first.
    QTest::newRow("positions") << QList<int>{ 139, 140, 142, 141 } << 3u
                               << QList<float>{ -1.0f, -1.0f / 3, 1.0f / 3, 1.0f, -1.0f };
    QTest::newRow("stored views") << QList<int>{ 2, 5 } << 4u << QList<float>{ -0.5f, 0.5f, -0.5f, 0.5f, -0.5f };
}

void TestCameraView::toursVisitTheirViews()
{
    QFETCH(QList<int>, tour);
    QFETCH(uint, state);
    QFETCH(QList<float>, pans);

    NodeWidget widget;
    widget.setService(kGarden, NodeWidget::eViewLive);
    widget.setApplicationPTZ(-0.5f, 0, 2);
    widget.storePreset(2);
    // Leaves the view at 0.5, so the first expected pan of -0.5 proves that the tour jumps to its
    // first view as soon as it starts.
    widget.setApplicationPTZ(0.5f, 0, 2);
    widget.storePreset(5);
    widget.autoMove(tour);
    QCOMPARE(widget.autoMoveState(), state);
    for (int i = 0; i < pans.size(); ++i) {
        float pan = 0, tilt = 0, zoom = 0;
        widget.applicationPTZValues(pan, tilt, zoom);
        QVERIFY2(qAbs(pan - pans.at(i)) < 0.001f, qPrintable(QStringLiteral("view %1: %2").arg(i).arg(pan)));
        QCOMPARE(zoom, 2.0f);
        m_clock.advance(3000);
    }
    widget.autoMove(0, 0);
}

void TestCameraView::userMoveEndsAnAutoMove()
{
    NodeWidget widget;
    widget.setService(kGarden, NodeWidget::eViewLive);
    widget.softPTZAllowed = true;
    QSignalSpy moves(&widget, SIGNAL(autoMoveChanged(const tq::NodeID, unsigned int)));
    widget.autoMove(3, 0);
    QCOMPARE(widget.autoMoveState(), 3u);
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    // The handler is called directly and must report the key as used. The two signals counted
    // below are the start and the end of the movement.
    QVERIFY(widget.keyPressed(&left));
    QCOMPARE(widget.autoMoveState(), 0u);
    QCOMPARE(moves.size(), 2);
    QCOMPARE(moves.last().at(1).toUInt(), 0u);

    widget.turnRight(true, 10);
    // Zooming ends a turn just as panning by key ends a movement.
    widget.zoomIn();
    QCOMPARE(widget.autoMoveState(), 0u);
}

// The Q_OBJECT class is defined in a source file, so its moc output has to be included below it.
ORVANE_TEST_MAIN(TestCameraView)
#include "tst_cameraview.moc"
