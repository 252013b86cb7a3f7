/*
 * Drives NodeWidget, and in one test VideoElement, against cameras of a simulated network that
 * initTestCase loads once for the whole run. Most tests make a widget of their own, assign a
 * camera, call the widget and compare its getters with what signal spies recorded. Effects that
 * come through the event loop, such as frames or light and door reports, are awaited with the QTRY
 * macros, while state changes made inside a call are compared at once. Pane sizes, zoom factors
 * and signal counts are exact, so the expected numbers depend on the camera picture sizes and on
 * the window sizes chosen here. Settings that are not bound to one widget, such as the volume and
 * the panorama configuration mode, are put back by the test that changes them.
 */
#include "support/LogCapture.h"
#include "support/ShownNodeWidget.h"
#include "support/SimFixture.h"
#include "support/TestEnvironment.h"

#include "nodewidgets/NodeWidget.h"
#include "layoutengine/VideoElement.h"
#include "basis/Connect.h"
#include "sim/SimNetwork.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "viewwidgets/OnScreenHelper.h"
#include "viewwidgets/OnScreenPushControl.h"
#include "viewwidgets/OnScreenRectControl.h"

#include <QElapsedTimer>
#include <QMimeData>
#include <QSignalSpy>

using tq::NodeWidget;

namespace {

const QString kGarden = QStringLiteral("cam-garden");       // single lens, 2048 x 1536
const QString kLobby = QStringLiteral("cam-lobby");         // two lenses
const QString kParking = QStringLiteral("cam-parking");     // dual-lens panorama
// The 4:3 picture makes the arithmetic below simple: in a 320 x 240 window it appears at exactly
// half size and without bars.
const QString kSmall = QStringLiteral("cam-small");         // single lens, 640 x 480

} // namespace

// Qt Test runs the private slots in the order of their declaration, with initTestCase before the
// others. A slot whose name ends in _data is not a test itself: it fills the table for its
// namesake, which then runs once per row.
class TestNodeWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void journalRecordsCalls_data();
    void journalRecordsCalls();
    void framesArriveAndArePainted();
    void idlePictureOnlyWithoutACamera();
    void frameRateIsNotExceeded();
    void hiddenWidgetTakesNoFrames();
    void lensesFollowTheCamera_data();
    void lensesFollowTheCamera();
    void lensSwitches();
    void softZoomAndPresets();
    void ptzSwitchesReportChanges();
    void audioMicroDoorAndLight();
    void dropsAndDoubleClicks();
    void onScreenDisplayOverThePicture();
    void currentImageAndFeatures();
    void signalsConnectBySignature();
};

void TestNodeWidget::initTestCase()
{
    // QSignalSpy stores signal arguments as QVariants and needs their types registered. Without
    // this the spy on mousePressed(QMouseEvent*) could not record its argument.
    qRegisterMetaType<QMouseEvent*>("QMouseEvent*");
    tq::sim::SimNetwork::instance()->loadDemo();
    // The temporary behind qPrintable lives until the end of this statement, so the pointer is
    // valid for the duration of the call only.
    orvanetest::addSmallCamera(qPrintable(kSmall));
}

void TestNodeWidget::journalRecordsCalls_data()
{
    // The number selects the case in the switch of journalRecordsCalls, so a new row needs a case
    // with the same number. The entry is the exact journal text, with enum values written as
    // integers: eViewExtraImage appears as 5.
    QTest::addColumn<int>("call");
    QTest::addColumn<QString>("entry");
    QTest::newRow("service") << 0 << QStringLiteral("setService(cam-garden,1)");
    QTest::newRow("video service") << 1 << QStringLiteral("setVideoService(cam-lobby,0)");
    QTest::newRow("start with mode") << 2 << QStringLiteral("startViewing(5,true,false)");
    QTest::newRow("restart") << 3 << QStringLiteral("restartViewing(true,false)");
    QTest::newRow("stop") << 4 << QStringLiteral("stopViewing(true)");
    QTest::newRow("prepare") << 5 << QStringLiteral("startPrepareViewing(cam-lobby,0,2500)");
    // The float 16.0f is expected without decimals.
    QTest::newRow("frame rate") << 6 << QStringLiteral("setFrameRate(16)");
    QTest::newRow("step ptz") << 7 << QStringLiteral("setEnableStepPTZ(true,false)");
    QTest::newRow("toggle zoom") << 8 << QStringLiteral("toggleZoom(false,127)");
    QTest::newRow("auto move") << 9 << QStringLiteral("autoMove(0,0)");
    QTest::newRow("preset") << 10 << QStringLiteral("loadPreset(126)");
    // The call passes five arguments but the entry has four values: the display modes are left
    // out.
    QTest::newRow("player control") << 11 << QStringLiteral("showPlayerControl(true,1,29,0)");
    QTest::newRow("time position") << 12 << QStringLiteral("setTimePos(1234)");
    QTest::newRow("mounting") << 13 << QStringLiteral("setMountingMode(1,0)");
    QTest::newRow("wait armed") << 14 << QStringLiteral("setWaitArmed(false)");
    QTest::newRow("pano config") << 15 << QStringLiteral("setPanoViewConfigMode(cam-parking,true)");
    QTest::newRow("playing") << 16 << QStringLiteral("startPlaying(5000,4,0,true)");
    QTest::newRow("crop") << 17 << QStringLiteral("cropSubview(1)");
}

void TestNodeWidget::journalRecordsCalls()
{
    QFETCH(int, call);
    QFETCH(QString, entry);
    NodeWidget widget;
    // This call is only a setup, so that the call under test finds a camera. It is journaled as
    // well, and without clearJournal it would be the first entry instead of the one expected.
    widget.setService(kGarden, NodeWidget::eViewLive);
    widget.clearJournal();
    switch (call) {
    // The reduced mode is written as 1 where the setup used live mode, 0, so the entry cannot be
    // mistaken for that of the setup call.
    case 0: widget.setService(kGarden, NodeWidget::eViewLiveReduced); break;
    case 1: widget.setVideoService(kLobby, NodeWidget::eViewLive); break;
    case 2: widget.startViewing(NodeWidget::eViewExtraImage, true, false); break;
    case 3: widget.restartViewing(true, false); break;
    case 4: widget.stopViewing(true); break;
    case 5: widget.startPrepareViewing(kLobby, 0, 2500); break;
    case 6: widget.setFrameRate(16.0f); break;
    case 7: widget.setEnableStepPTZ(true, false); break;
    case 8: widget.toggleZoom(false, 127); break;
    case 9: widget.autoMove(0, 0); break;
    case 10: widget.loadPreset(126); break;
    case 11:
        widget.showPlayerControl(true, 1, tq::OnScreenSlider::sDefaultDisplayModes, 29, 0);
        break;
    case 12: widget.setTimePos(tq::TqPEGTime(1234, 0)); break;
    case 13: widget.setMountingMode(1, 0); break;
    case 14: widget.setWaitArmed(false); break;
    // The mode is kept per camera and not per widget, so it is switched off again to keep it from
    // reaching other tests. Only the first journal entry is compared, which is the one for
    // switching on.
    case 15: widget.setPanoViewConfigMode(kParking, true); widget.setPanoViewConfigMode(kParking, false); break;
    case 16:
        // State and frame time must follow from the call itself: both are compared without running
        // the event loop, so no frame needs to arrive first.
        widget.startPlaying(tq::PlaybackChannelParams(tq::TqPEGTime(5000, 0), tq::SourcePos(), tq::ePlayerRecent,
                                                      tq::eStoryAll, false),
                            true);
        QCOMPARE(widget.state(), NodeWidget::eStatePlaying);
        QCOMPARE(widget.frameTime(), tq::TqPEGTime(5000, 0));
        break;
    case 17: widget.cropSubview(1); break;
    // QFAIL returns from the function, so a row without a case fails here and not with a
    // misleading journal comparison.
    default: QFAIL("no such call");
    }
    // Taking the first entry also demands that a call journals itself before anything it may
    // trigger.
    QCOMPARE(widget.journal().first(), entry);
    QVERIFY(widget.journalContains(entry));
    widget.clearJournal();
    QVERIFY(widget.journal().isEmpty());
}

void TestNodeWidget::idlePictureOnlyWithoutACamera()
{
    // The last argument is the background colour. It matches the grey compared below, so a pixel
    // of another colour proves that something was painted over the background.
    NodeWidget widget(nullptr, Qt::WindowFlags(), NodeWidget::eViewLive, QColor(120, 120, 120));
    widget.resize(240, 180);
    widget.setPixmap(QStringLiteral(":/view/icns/velmora_logo.png"));
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    const QPoint top(120, 20); // inside the picture, above any note
    // qRgb sets alpha to 255, so the comparison covers the full pixel value of the grabbed image
    // and not just its colour.
    const QRgb grey = qRgb(120, 120, 120);
    // No camera: the idle picture instead of a note.
    QCOMPARE(widget.signalText(), QString());
    QVERIFY(widget.grab().toImage().pixel(top) != grey);

    // A viewed camera shows its frames, never the picture over them.
    widget.setVideoService(kSmall, NodeWidget::eViewLive);
    widget.startViewing(true, false);
    QTRY_VERIFY(widget.displayedFrames() >= 2);
    QCOMPARE(widget.state(), NodeWidget::eStateLive);
    QCOMPARE(widget.frameSize(), QSize(640, 480));

    // Cleared: no camera, no frames, the picture again.
    widget.clearSourceView();
    // The idle pixmap is still set at this point, which is why signalText stays empty although the
    // camera is gone. The note and the plain background appear only after the pixmap has been
    // removed as well.
    QVERIFY(widget.getNodeID().isEmpty());
    QVERIFY(!widget.isViewing());
    QCOMPARE(widget.state(), NodeWidget::eStateIdle);
    QCOMPARE(widget.signalText(), QString());
    widget.setPixmap(QString());
    QCOMPARE(widget.signalText(), QStringLiteral("No camera"));
    QCOMPARE(widget.grab().toImage().pixel(top), grey);
}

void TestNodeWidget::framesArriveAndArePainted()
{
    NodeWidget widget;
    widget.resize(320, 240);
    widget.setService(kSmall, NodeWidget::eViewLive);
    // The spies are set up before the widget is shown and viewing starts, so no early signal is
    // missed and the exact counts below hold.
    QSignalSpy sizes(&widget, SIGNAL(frameSizeChanged(const tq::NodeID, const QSize)));
    QSignalSpy rects(&widget, SIGNAL(frameRectChanged(const tq::NodeID, const QRect)));
    QSignalSpy times(&widget, SIGNAL(streamTime(const tq::NodeID, tq::TqPEGTime)));
    QSignalSpy infos(&widget, SIGNAL(cameraAndPtzInfosReceived()));
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // No frame yet: no frame size (never a negative one).
    QVERIFY(!widget.frameSize().isValid());
    QCOMPARE(widget.state(), NodeWidget::eStateIdle);

    widget.startViewing(true, false);
    // The state changes inside startViewing. No event has been processed since, so no frame can
    // have turned it to live yet.
    QCOMPARE(widget.state(), NodeWidget::eStatePreparing);
    QTRY_VERIFY(widget.displayedFrames() >= 3);
    QCOMPARE(widget.state(), NodeWidget::eStateLive);
    QCOMPARE(widget.frameSize(), QSize(640, 480));
    // At least three frames were displayed, yet the size is reported once: the signal tells of a
    // change and not of each frame.
    QCOMPARE(sizes.size(), 1);
    QCOMPARE(sizes.first().at(0).toString(), kSmall);
    QCOMPARE(sizes.first().at(1).toSize(), QSize(640, 480));
    QCOMPARE(infos.size(), 1);
    // 640 x 480 scaled by one half is 320 x 240, so the picture fills the window and starts at its
    // corner.
    QCOMPARE(rects.first().at(1).toRect(), QRect(0, 0, 320, 240));
    QVERIFY(times.size() >= 3);
    const tq::TqPEGTime first = times.first().at(1).value<tq::TqPEGTime>();
    const tq::TqPEGTime last = times.last().at(1).value<tq::TqPEGTime>();
    QVERIFY(first.isSet());
    QVERIFY(!(last < first));
    // No events run between reading the last signal and this comparison, so the frame time cannot
    // have moved on.
    QCOMPARE(widget.frameTime(), last);
    // A received frame may be replaced by the next before it is painted, so the displayed count
    // may lag behind the received one but never exceed it.
    QVERIFY(widget.displayedFrames() <= widget.frameNumber());

    // Wider than 4:3: the picture is centred between bars; a new pane is
    // reported.
    widget.resize(480, 240);
    // The height of 240 limits the scale to one half, which gives a width of 320. The remaining
    // 480 - 320 = 160 pixels are split into two bars of 80.
    QTRY_COMPARE(rects.last().at(1).toRect(), QRect(80, 0, 320, 240));
    QCOMPARE(widget.framePane(), QRect(80, 0, 320, 240));
    // Without the limit the picture would grow to the full height of 700. With it the picture
    // stays at 640 x 480, centred at (1000 - 640) / 2 = 180 and (700 - 480) / 2 = 110.
    widget.setLimitUpScale(true);
    widget.resize(1000, 700);
    QCOMPARE(widget.framePane(), QRect(180, 110, 640, 480));
}

void TestNodeWidget::frameRateIsNotExceeded()
{
    QElapsedTimer clock;
    // The clock starts before the widget exists, so the measured time covers every frame counted
    // and the upper bound cannot be too tight.
    clock.start();
    orvanetest::ShownNodeWidget slow(kSmall, QSize(320, 240), 5.0f);
    QTRY_VERIFY_WITH_TIMEOUT(slow.widget.frameNumber() >= 4, 10000);
    // A frame every 200 ms at most (the first comes at once).
    const qint64 elapsed = clock.elapsed();
    // With frames at 0, 200, 400 and 600 ms the bound is 600 / 200 + 2 = 5, so 4 frames pass. At
    // 100 ms apart the fourth would come at 300 ms, where the bound is 300 / 200 + 2 = 3 in
    // integer division, and the check fails.
    QVERIFY2(slow.widget.frameNumber() <= elapsed / 200 + 2,
             qPrintable(QStringLiteral("%1 frames in %2 ms").arg(slow.widget.frameNumber()).arg(elapsed)));
}

void TestNodeWidget::hiddenWidgetTakesNoFrames()
{
    orvanetest::ShownNodeWidget viewer(kSmall);
    QTRY_VERIFY(viewer.widget.frameNumber() >= 2);
    viewer.widget.hide();
    // The count is read before any further event is processed, so a frame that still gets through
    // after hide() would show up in the comparison after the wait.
    const int frames = viewer.widget.frameNumber();
    QTest::qWait(300);
    QCOMPARE(viewer.widget.frameNumber(), frames);
    viewer.widget.show();
    QTRY_VERIFY(viewer.widget.frameNumber() > frames);
    // With false the picture is kept and its size stays valid; with true it is dropped, and the
    // size becomes invalid again as it was before the first frame.
    viewer.widget.stopViewing(false);
    const int stopped = viewer.widget.frameNumber();
    QTest::qWait(300);
    QCOMPARE(viewer.widget.frameNumber(), stopped);
    QVERIFY(viewer.widget.frameSize().isValid());
    viewer.widget.stopViewing(true);
    QVERIFY(!viewer.widget.frameSize().isValid());
}

void TestNodeWidget::lensesFollowTheCamera_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<int>("selection");
    QTest::addColumn<int>("chip");
    QTest::addColumn<bool>("panorama");
    QTest::addColumn<int>("sync");
    // The column is declared as int and Qt Test checks the type of each value streamed into it, so
    // the enum values need the cast.
    QTest::newRow("single lens") << kGarden << int(NodeWidget::eCameraLens0) << 0 << false << 0;
    QTest::newRow("hemispheric") << kLobby << int(NodeWidget::eCameraBoth) << 1 << false << 1;
    // Two lenses do not imply synchronised views: the panorama also starts with both lenses
    // selected, but expects 0 where the hemispheric camera expects 1.
    QTest::newRow("panorama") << kParking << int(NodeWidget::eCameraBoth) << 1 << true << 0;
    QTest::newRow("door station") << QStringLiteral("door-side") << int(NodeWidget::eCameraBoth) << 1 << false << 1;
    QTest::newRow("no camera") << QString() << int(NodeWidget::eCameraNone) << 0 << false << 0;
}

void TestNodeWidget::lensesFollowTheCamera()
{
    QFETCH(QString, camera);
    QFETCH(int, selection);
    QFETCH(int, chip);
    QFETCH(bool, panorama);
    QFETCH(int, sync);
    NodeWidget widget;
    widget.resize(400, 300);
    widget.setService(camera, NodeWidget::eViewLive);
    QCOMPARE(widget.getCamera(), selection);
    QCOMPARE(widget.getChiptype(), chip);
    // An empty session pointer is enough here: the expected answer has to follow from the camera
    // ID.
    QCOMPARE(NodeWidget::isTarnPano(camera, boost::shared_ptr<tq::INodeConfigSession>()), panorama);
    QCOMPARE(widget.getSyncViewSupport(), sync);
    QCOMPARE(widget.getActiveEye(), 0);
    if (selection == NodeWidget::eCameraBoth) {
        // Both lenses side by side: lens 1 (the left one) on the left half.
        const QRect pane = widget.framePane();
        // The lens numbers run against the reading order. In a pane 400 wide that starts at 0,
        // lens 1 covers x from 0 to 199 and lens 0 starts at 200.
        QCOMPARE(widget.getEyeLimitRect(1), QRect(pane.left(), pane.top(), pane.width() / 2, pane.height()));
        QCOMPARE(widget.getEyeLimitRect(0).left(), pane.left() + pane.width() / 2);
        QCOMPARE(widget.getDisplaySubViewRects().size(), 2);
    } else {
        // With one lens or none there is nothing to split, so both lens numbers yield the whole
        // pane.
        QCOMPARE(widget.getEyeLimitRect(0), widget.framePane());
        QCOMPARE(widget.getEyeLimitRect(1), widget.framePane());
    }
}

void TestNodeWidget::lensSwitches()
{
    NodeWidget widget;
    widget.setService(kLobby, NodeWidget::eViewLive);
    QSignalSpy eye(&widget, SIGNAL(cameraEyeChanged(const tq::NodeID, int)));
    QSignalSpy window(&widget, SIGNAL(activeWindowChanged(const tq::NodeID)));
    // The left window belongs to lens 1, so this selects that lens alone and its rectangle grows
    // from half of the pane to all of it.
    widget.switchToLeftWindow();
    QCOMPARE(widget.getCamera(), int(NodeWidget::eCameraLens1));
    QCOMPARE(widget.getActiveEye(), 1);
    QCOMPARE(eye.size(), 1);
    QCOMPARE(eye.first().at(1).toInt(), 1);
    QCOMPARE(window.size(), 1);
    QCOMPARE(widget.getEyeLimitRect(1), widget.framePane());
    widget.switchToBothWindows();
    QCOMPARE(widget.getCamera(), int(NodeWidget::eCameraBoth));
    // Showing both lenses again does not reset the active one: it remains lens 1 until the right
    // window is chosen.
    QCOMPARE(widget.getActiveEye(), 1);
    QCOMPARE(widget.getActiveWindow(), 1);
    widget.switchToRightWindow();
    QCOMPARE(widget.getActiveEye(), 0);

    // The panorama-view configuration mode is per camera and only for
    // dual-lens panoramas; the camera reports its controls afterwards.
    NodeWidget parking;
    parking.setService(kParking, NodeWidget::eViewLive);
    QSignalSpy controls(&parking, SIGNAL(showPanoViewConfigControls(int)));
    parking.setPanoViewConfigMode(kParking, true);
    QVERIFY(NodeWidget::isPanoViewConfigActive(kParking, boost::shared_ptr<tq::INodeConfigSession>()));
    // The mode itself is already active when the call returns, but the signal about the controls
    // arrives later, so it has to be awaited.
    QTRY_COMPARE(controls.size(), 1);
    parking.setPanoViewConfigMode(kParking, false);
    QVERIFY(!NodeWidget::isPanoViewConfigActive(kParking, boost::shared_ptr<tq::INodeConfigSession>()));
    // The lobby camera has two lenses but is no panorama, so the request must leave the mode off.
    widget.setPanoViewConfigMode(kLobby, true);
    QVERIFY(!NodeWidget::isPanoViewConfigActive(kLobby, boost::shared_ptr<tq::INodeConfigSession>()));
}

void TestNodeWidget::softZoomAndPresets()
{
    orvanetest::ShownNodeWidget viewer(kSmall);
    NodeWidget& widget = viewer.widget;
    QSignalSpy zoom(&widget, SIGNAL(zoomChanged(const tq::NodeID, int, int, int)));
    QVERIFY(!widget.pannedTiltedOrZoomed());

    widget.zoomIn();
    QVERIFY(widget.pannedTiltedOrZoomed());
    QCOMPARE(zoom.size(), 1);
    // The first number of zoomChanged is the visible share of the picture in thousandths, 1000
    // divided by the zoom factor. One step in leads to factor 1.5 and thus 667; the factor 4 below
    // gives 250.
    QCOMPARE(zoom.last().at(1).toInt(), 667);
    widget.setApplicationPTZ(0.5f, -0.25f, 4.0f);
    float pan = 0;
    float tilt = 0;
    float factor = 0;
    widget.applicationPTZValues(pan, tilt, factor);
    QCOMPARE(pan, 0.5f);
    QCOMPARE(tilt, -0.25f);
    QCOMPARE(factor, 4.0f);
    QCOMPARE(zoom.last().at(1).toInt(), 250);
    // The pan is reported in thousandths too: 0.5 becomes 500.
    QCOMPARE(zoom.last().at(2).toInt(), 500);

    // Out to the full picture and back to the view it kept.
    widget.toggleZoom(false, 127);
    // mid(1) drops the camera ID. What remains is the full picture: a share of 1000 and no pan or
    // tilt.
    QCOMPARE(zoom.last().mid(1), (QList<QVariant>{ 1000, 0, 0 }));
    QVERIFY(!widget.pannedTiltedOrZoomed());
    // Only the state after both calls counts: factor 4 and pan 0.5 must be back, so neither call
    // may lose the view that was kept when zooming out.
    widget.toggleZoom(false, 127);
    widget.toggleZoom(true, 127);
    widget.applicationPTZValues(pan, tilt, factor);
    QCOMPARE(factor, 4.0f);
    QCOMPARE(pan, 0.5f);

    widget.storePreset(3);
    // The zoom is switched off between storing and loading, so the factor 4 read afterwards can
    // only come from the preset.
    widget.softZoomOff(true);
    QVERIFY(!widget.pannedTiltedOrZoomed());
    widget.loadPreset(3);
    widget.applicationPTZValues(pan, tilt, factor);
    QCOMPARE(factor, 4.0f);
    QCOMPARE(widget.presets(), QList<int>{ 3 });
    widget.deletePresets();
    QVERIFY(widget.presets().isEmpty());

    // Nonsense stays out.
    widget.setApplicationPTZ(std::numeric_limits<float>::quiet_NaN(), 0, 2);
    widget.applicationPTZValues(pan, tilt, factor);
    QCOMPARE(factor, 4.0f);
    // Finite values out of range are limited instead of rejected: pan and tilt to -1 to 1, and the
    // factor to at most 8.
    widget.setApplicationPTZ(9, -9, 100);
    widget.applicationPTZValues(pan, tilt, factor);
    QCOMPARE(pan, 1.0f);
    QCOMPARE(tilt, -1.0f);
    QCOMPARE(factor, 8.0f);

    // One to one: 640 camera pixels on a 320 pixel wide pane.
    widget.softZoomMin();
    widget.softZoomMax();
    widget.applicationPTZValues(pan, tilt, factor);
    QCOMPARE(factor, 2.0f);

    // The mouse wheel zooms only where soft PTZ is allowed.
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    widget.softPTZAllowed = false;
    QVERIFY(!widget.mouseWheeled(&wheel));
    widget.softPTZAllowed = true;
    QVERIFY(widget.mouseWheeled(&wheel));
    // Soft PTZ is still allowed here, so this shows that editing overrides the permission.
    widget.editing = true;
    QVERIFY(!widget.mouseWheeled(&wheel));
}

void TestNodeWidget::ptzSwitchesReportChanges()
{
    NodeWidget widget;
    widget.setService(kGarden, NodeWidget::eViewLive);
    QSignalSpy step(&widget, SIGNAL(stepPTZActivated(const tq::NodeID, bool)));
    QSignalSpy io(&widget, SIGNAL(nodeIOEnabled(const tq::NodeID, bool)));
    QSignalSpy moves(&widget, SIGNAL(autoMoveChanged(const tq::NodeID, unsigned int)));
    QVERIFY(!widget.canStepPTZ());
    widget.setEnableStepPTZ(true, false);
    // Repeating the same value must not emit again, which is why the count below is 1 and not 2.
    widget.setEnableStepPTZ(true, false);
    QCOMPARE(step.size(), 1);
    QVERIFY(widget.canStepPTZ());
    widget.setEnableStepPTZ(false, false);
    QCOMPARE(step.size(), 2);
    QCOMPARE(step.last().at(1).toBool(), false);
    widget.setEnableNodeIO(true, true);
    QCOMPARE(io.size(), 1);
    // Another camera has inputs and outputs of its own: the element tells
    // them for it, though its switch stays on.
    widget.setService(kLobby, NodeWidget::eViewLive);
    QCOMPARE(io.size(), 2);
    QCOMPARE(io.last().at(0).toString(), kLobby);
    QCOMPARE(io.last().at(1).toBool(), true);

    widget.turnLeft(true, -10);
    widget.turnRight();
    widget.stopMove();
    widget.autoMove(QList<int>{ 1, 2 });
    // One signal per call, carrying a movement code: 1 for left, 2 for right, 0 for stop and 4 for
    // the movement through a list of presets.
    QCOMPARE(moves.size(), 4);
    QCOMPARE(moves.at(0).at(1).toUInt(), 1u);
    QCOMPARE(moves.at(1).at(1).toUInt(), 2u);
    QCOMPARE(moves.at(2).at(1).toUInt(), 0u);
    QCOMPARE(moves.at(3).at(1).toUInt(), 4u);

    // Without a camera nothing can be switched on.
    NodeWidget empty;
    empty.setEnableStepPTZ(true, false);
    QVERIFY(!empty.canStepPTZ());
}

void TestNodeWidget::audioMicroDoorAndLight()
{
    NodeWidget widget;
    widget.setService(QStringLiteral("door-side"), NodeWidget::eViewLive);
    QSignalSpy muted(&widget, SIGNAL(audioMuted(const tq::NodeID, bool)));
    QSignalSpy micro(&widget, SIGNAL(microEnabled(const tq::NodeID, bool)));
    QSignalSpy buzzer(&widget, SIGNAL(buzzerReleased(const tq::NodeID, bool)));
    QSignalSpy light(&widget, SIGNAL(lightOn(const tq::NodeID, bool)));

    QVERIFY(widget.audioAvailable());
    widget.audioOnOff(true);
    QVERIFY(widget.audioFlag);
    // The signal carries the opposite of the argument: audio on is reported as muted = false.
    QCOMPARE(muted.last().at(1).toBool(), false);
    widget.audioOnOff(false);
    QCOMPARE(muted.last().at(1).toBool(), true);
    widget.microOn();
    QVERIFY(widget.microEnabled());
    QCOMPARE(micro.last().at(1).toBool(), true);
    widget.microOff();
    QCOMPARE(micro.size(), 2);
    // Light and door are reported by the camera, later.
    widget.lightOnOff(true);
    QTRY_COMPARE(light.size(), 1);
    QCOMPARE(light.first().at(1).toBool(), true);

    widget.setVolume(500);
    // The request for 500 is cut to the maximum of 200, and one step down takes 20 off. The getter
    // is static, so the value is shared between widgets, and the test sets it to 100 before it
    // ends.
    QCOMPARE(NodeWidget::volume(), 200);
    widget.volumeDown();
    QCOMPARE(NodeWidget::volume(), 180);
    widget.setVolume(100);

    widget.openDoor(1);
    // The door release is reported twice, first when the buzzer starts and then when it ends by
    // itself, both through the event loop.
    QTRY_COMPARE(buzzer.size(), 1);
    QCOMPARE(buzzer.first().at(1).toBool(), true);
    QTRY_COMPARE(buzzer.size(), 2);
    QCOMPARE(buzzer.last().at(1).toBool(), false);
}

void TestNodeWidget::dropsAndDoubleClicks()
{
    tq::VideoElement element;
    element.setService(kGarden, NodeWidget::eViewLive);
    element.setAcceptDrops(true);
    element.resize(320, 240);
    element.show();
    QVERIFY(QTest::qWaitForWindowExposed(&element));
    QSignalSpy dropped(&element, SIGNAL(nodeDropped(const tq::NodeID)));
    QSignalSpy doubled(&element, SIGNAL(nodeDoubleClicked(const tq::NodeID)));

    // The caller owns the returned data. Drag and drop events only refer to it, so it has to
    // outlive both events below.
    QScopedPointer<QMimeData> good(NodeWidget::nodeMimeData(kLobby));
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, good.data(), Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers the event before it returns, so its accepted flag can be read right away.
    QApplication::sendEvent(&element, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, good.data(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&element, &drop);
    QCOMPARE(dropped.size(), 1);
    QCOMPARE(dropped.first().at(0).toString(), kLobby);

    orvanetest::LogCapture log(2);
    QMimeData bad;
    // Both sets of data carry the right MIME type, so they can only be refused for their content:
    // one is a path instead of a camera ID, the other is 100000 bytes long.
    bad.setData(QString::fromLatin1(NodeWidget::kNodeMimeType), QByteArray("../../etc/passwd"));
    QMimeData huge;
    huge.setData(QString::fromLatin1(NodeWidget::kNodeMimeType), QByteArray(100000, 'a'));
    for (QMimeData* data : { &bad, &huge }) {
        QDragEnterEvent badEnter(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&element, &badEnter);
        QVERIFY(!badEnter.isAccepted());
        // Qt would not normally deliver a drop after a refused drag enter. Sending it directly
        // shows that the drop handler checks the data for itself.
        QDropEvent badDrop(QPointF(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&element, &badDrop);
    }
    QCOMPARE(dropped.size(), 1);
    // Four events were sent but two messages are expected, so a refusal is not logged for both the
    // enter and the drop.
    QCOMPARE(log.messages(2).size(), 2);

    QTest::mouseDClick(&element, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QCOMPARE(doubled.size(), 1);
    // The double click still reports the garden camera: the accepted drop was only announced by
    // its signal and did not change the camera of the element.
    QCOMPARE(doubled.first().at(0).toString(), kGarden);
    QCOMPARE(element.embeddedElement(), &element);
    QCOMPARE(element.typeCode(), tq::LayoutElement::kVideoSource);
}

void TestNodeWidget::onScreenDisplayOverThePicture()
{
    orvanetest::ShownNodeWidget viewer(kSmall);
    NodeWidget& widget = viewer.widget;
    // The display is a local declared after the viewer, so it is destroyed first. The widget keeps
    // a pointer to it until the display is detached at the end of the test.
    tq::OnScreenDisplay display;
    QObject owner;
    widget.setOnScreenDisplay(&display);
    QCOMPARE(display.widget(), &widget);
    QCOMPARE(widget.onScreenDisplay(), &display);

    // A press that no control takes is the display's.
    QSignalSpy pressed(&display, SIGNAL(mousePressed(QMouseEvent*)));
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QCOMPARE(pressed.size(), 1);

    // A button over the picture takes its clicks.
    auto* button = new tq::OnScreenPushControl(&owner, &widget, QString(), QString(), Qt::AlignCenter, QPoint(), nullptr,
                                               0x30b);
    display.push_back(button);
    QSignalSpy clicked(button, SIGNAL(clicked()));
    // The button is aligned to the centre without an offset, and (160, 120) is the centre of the
    // 320 x 240 picture. The display's count stays at 1 because the button takes the press.
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(160, 120));
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(pressed.size(), 1);

    // The owner's areas as polygons, in the order of rect_controls.
    tq::OnScreenHelper::showOnScreenRect(&owner, &display, QRect(10, 10, 50, 40), widget.framePane(), 3, nullptr,
                                         true);
    tq::OnScreenHelper::showOnScreenPolygon(&owner, &display, QPolygonF(QVector<QPointF>{ { 100, 100 }, { 150, 100 },
                                                                                           { 120, 150 } }),
                                            widget.framePane(), 4, nullptr);
    const QList<QPolygonF> polygons = widget.getDisplayPolygonList(&owner, &display);
    // The push button was created for the same owner but is not counted: the list holds the
    // rectangle and the polygon only.
    QCOMPARE(polygons.size(), 2);
    QCOMPARE(tq::OnScreenControl::boundsOf(polygons.at(0)), QRect(10, 10, 50, 40));
    // The triangle keeps its three points; no closing point is added.
    QCOMPARE(polygons.at(1).size(), 3);

    widget.clearOnScreenControl(button);
    QVERIFY(!display.contains(button));
    // Detached: the widget draws its own display again.
    widget.setOnScreenDisplay(nullptr);
    QCOMPARE(display.widget(), static_cast<QWidget*>(nullptr));
    QVERIFY(widget.onScreenDisplay() != &display);
}

void TestNodeWidget::currentImageAndFeatures()
{
    orvanetest::ShownNodeWidget viewer(kSmall);
    NodeWidget& widget = viewer.widget;
    // The frame size is known with the first decoded picture.
    QTRY_VERIFY(widget.frameNumber() > 0 && widget.frameSize().isValid());
    const QImage image = widget.getCurrentImage();
    // The image has the size of the camera picture and not that of the smaller window.
    QCOMPARE(image.size(), QSize(640, 480));
    NodeWidget idle;
    QVERIFY(idle.getCurrentImage().isNull());

    // These spies start after the first frames, so signals from the start of viewing are not
    // counted. What they record comes from emitFeatures, which repeats the current state although
    // nothing has changed.
    QSignalSpy step(&widget, SIGNAL(stepPTZActivated(const tq::NodeID, bool)));
    QSignalSpy audio(&widget, SIGNAL(audioEnabled(const tq::NodeID, bool)));
    QSignalSpy sizes(&widget, SIGNAL(frameSizeChanged(const tq::NodeID, const QSize)));
    QSignalSpy zoom(&widget, SIGNAL(zoomChanged(const tq::NodeID, int, int, int)));
    widget.emitFeatures(kSmall);
    QCOMPARE(step.size(), 1);
    QCOMPARE(audio.size(), 1);
    QCOMPARE(audio.first().at(1).toBool(), true);
    QCOMPARE(sizes.size(), 1);
    QCOMPARE(zoom.size(), 1);
    QCOMPARE(zoom.first().mid(1), (QList<QVariant>{ 1000, 0, 0 }));
}

// The window's string connects (queued where they cross the event loop).
class Receiver : public QObject
{
    Q_OBJECT
public slots:
    // The slots only store their arguments, so the test can compare them after the event loop has
    // delivered the queued calls.
    void streamTime(tq::NodeID id, tq::TqPEGTime time) { times.append(qMakePair(id, time)); }
    void propertyChanged(tq::NodeID id, tq::PropertyID property) { properties.append(property); Q_UNUSED(id); }
    void eventRange(tq::NodeID, tq::TqPEGTime first, tq::TqPEGTime last) { ranges.append(qMakePair(first, last)); }
    void subViewCropChanged(tq::SubViewFlags flags) { crops.append(int(flags)); }

public:
    QList<QPair<tq::NodeID, tq::TqPEGTime>> times;
    QList<tq::PropertyID> properties;
    QList<QPair<tq::TqPEGTime, tq::TqPEGTime>> ranges;
    // Kept as plain integers so that the list can be compared with literal flag values.
    QList<int> crops;
};

void TestNodeWidget::signalsConnectBySignature()
{
    // Capturing starts before the connects, because Qt reports a mismatched signature or an
    // unregistered argument type as a logged warning. The check at the end of the test relies on
    // this.
    orvanetest::LogCapture log(2);
    orvanetest::ShownNodeWidget viewer(kSmall);
    Receiver receiver;
    // Qt drops the const of by-value arguments when it normalises signatures, so the signal with
    // const tq::NodeID matches the slot without it. A queued call copies its arguments, which
    // requires their types to be registered with the meta-object system.
    QVERIFY(tq::connect(&viewer.widget, SIGNAL(streamTime(const tq::NodeID, tq::TqPEGTime)), &receiver,
                        SLOT(streamTime(tq::NodeID, tq::TqPEGTime)), Qt::QueuedConnection));
    QVERIFY(tq::connect(&viewer.widget, SIGNAL(propertyChanged(const tq::NodeID, tq::PropertyID)), &receiver,
                        SLOT(propertyChanged(tq::NodeID, tq::PropertyID)), Qt::QueuedConnection));
    QVERIFY(tq::connect(&viewer.widget, SIGNAL(eventRange(const tq::NodeID, tq::TqPEGTime, tq::TqPEGTime)),
                        &receiver, SLOT(eventRange(tq::NodeID, tq::TqPEGTime, tq::TqPEGTime)), Qt::QueuedConnection));
    QVERIFY(tq::connect(&viewer.widget, SIGNAL(subViewCropChangedSignal(tq::SubViewFlags)), &receiver,
                        SLOT(subViewCropChanged(tq::SubViewFlags)), Qt::QueuedConnection));
    // Queued calls run only when the receiver's event loop does. The waiting macro keeps it
    // running until the first frame time has come through.
    QTRY_VERIFY(!receiver.times.isEmpty());
    QCOMPARE(receiver.times.first().first, kSmall);
    QVERIFY(receiver.times.first().second.isSet());

    // Tests (and later the session layer) emit what the camera reports.
    emit viewer.widget.propertyChanged(kSmall, tq::PropertyID(0x7000004));
    // The largest time serves as the end of the range and must still be recognised as the maximum
    // after the copy through the event queue.
    emit viewer.widget.eventRange(kSmall, tq::TqPEGTime(1000, 0), tq::TqPEGTime::maximum());
    QTRY_COMPARE(receiver.properties.size(), 1);
    QCOMPARE(receiver.properties.first(), tq::PropertyID(0x7000004));
    QTRY_COMPARE(receiver.ranges.size(), 1);
    QVERIFY(receiver.ranges.first().second.isMaximum());
    // Cropping to a sub-view and back to the whole picture.
    viewer.widget.cropSubview(1);
    QVERIFY(viewer.widget.isSubViewCropActive());
    viewer.widget.cropSubview(-1);
    QVERIFY(!viewer.widget.isSubViewCropActive());
    // The index given to cropSubview becomes a bit: 1 gives 1 << 1 = 2, and -1 clears the crop and
    // gives 0. Queued calls keep their order, so the list is 2, then 0.
    QTRY_COMPARE(receiver.crops, (QList<int>{ 2, 0 }));
    // Two flags combine to 2 + 4 = 6, bits 1 and 2 of the integer.
    QCOMPARE(NodeWidget::convertSubViewFlagsToInt(tq::eSubView2 | tq::eSubView3), 6);
    QVERIFY(log.messages(2).isEmpty());
}

// Two classes with Q_OBJECT are defined in this source file itself, so the code that moc generates
// for them has to be included after their definitions.
ORVANE_TEST_MAIN(TestNodeWidget)
#include "tst_nodewidget.moc"
