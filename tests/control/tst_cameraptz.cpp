#include "support/TestEnvironment.h"
#include "actiontable/ApplActionIds.h"
#include "control/LiveViewPTZ.h"

#include "appsettings/ApplSettingsKeys.h"
#include "layoutengine/TextElement.h"
#include "layoutengine/VideoElement.h"
#include "deviceproperties/Properties.h"
#include "devicedriverkit/INodeConfigSession.h"
#include "interfaces/IStepPTZControlSession.h"
#include "sim/SimCameraConfig.h"
#include "support/LiveWindowFixture.h"
#include "support/Screenshots.h"
#include "support/SimFixture.h"
#include "windows/LiveViewLayouts.h"
#include "windows/OrvaneWindow.h"

#include <QAction>
#include <QMenu>
#include <QtTest>

using orvanetest::LiveWindowFixture;

namespace {

const char kCamera[] = "cam-01";

bool lockCommitted()
{
    const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(kCamera);
    const tq::Property* property = config ? config->properties().property(tq::PropertyID(0x10003)) : nullptr;
    const auto* lock = dynamic_cast<const tq::BoolProperty*>(property);
    return lock && lock->value();
}

// How much neighbouring pixels differ on average: an enlarged part of the
// picture has fewer edges.
double edgesOf(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return 0;
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 1; x < image.width(); ++x)
            sum += qAbs(qGreen(line[x]) - qGreen(line[x - 1]));
    }
    return sum / (double(image.width()) * image.height());
}

} // namespace

// Camera PTZ through the live-view window on a simulated camera: switching
// it off commits the camera's PTZ lock, which refuses the step-PTZ
// session's moves; switched on, a move shows in every element of the
// camera. The PTZ context opens the "Live PTZ" second view.
class TestCameraPTZ : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void lockRefusesMovesSeenElsewhere();
    void menuZoomsThePicture();
    void ptzContextOpensSecondView();
    void livePTZGivesTheHeightBack();
    void livePTZOverTheMiniViewer();

private:
    OrvaneWindow* window(const char* demoId);

    LiveWindowFixture m_fixture;
};

void TestCameraPTZ::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestCameraPTZ::cleanupTestCase()
{
    m_fixture.deleteWindow();
}

void TestCameraPTZ::init()
{
    m_fixture.deleteWindow();
    orvanetest::resetSimulation();
    m_fixture.reset();
}

OrvaneWindow* TestCameraPTZ::window(const char* demoId)
{
    orvanetest::addCameraLike(kCamera, demoId);
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, LiveWindowFixture::cameraIds(1, 4));
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, LiveWindowFixture::cameraIds(1, 4));
    OrvaneWindow* window = m_fixture.createShownWindow();
    if (!window)
        return nullptr;
    window->retrieveNode(kCamera, false);
    // Every set read (the last one, 36, comes last).
    if (!QTest::qWaitFor(
            [&] {
                const boost::shared_ptr<tq::INodeConfigSession> session = window->configSessions().value(kCamera);
                return session && session->propertySetStatus(tq::EPropertySet(36)) == tq::eArcReady;
            },
            30000))
        return nullptr;
    return window;
}

void TestCameraPTZ::lockRefusesMovesSeenElsewhere()
{
    OrvaneWindow* live = window(orvanetest::demo::kLobby);
    QVERIFY(live);
    tq::VideoElement* main = live->viewRecord(0).elements.value(0);
    QVERIFY(main);
    // A second element of the same camera, outside the window.
    tq::VideoElement second;
    second.resize(320, 240);
    second.setService(kCamera, tq::NodeWidget::eViewLive);
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    second.startViewing(false, false);
    QTRY_VERIFY_WITH_TIMEOUT(!second.getCurrentImage().isNull(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!main->getCurrentImage().isNull(), 10000);
    const double mainBefore = edgesOf(main->getCurrentImage());
    const double secondBefore = edgesOf(second.getCurrentImage());

    const boost::shared_ptr<tq::IStepPTZControlSession> session = live->getStepPTZSession(kCamera);
    QVERIFY(session);
    QAction* cameraPTZ = live->getAction(tq::kActionCameraPTZ);
    QVERIFY(cameraPTZ);
    // Off: the camera's PTZ is locked; it refuses moves.
    cameraPTZ->setChecked(true);
    cameraPTZ->trigger();
    QVERIFY(!cameraPTZ->isChecked());
    QVERIFY(live->onScreenDisplay()->texts().contains("Camera PTZ deactivated!"));
    QTRY_VERIFY_WITH_TIMEOUT(lockCommitted(), 5000);
    QVERIFY(!session->gotoPTZ(0.5, 0.5, 3));
    QCOMPARE(session->zoom(), 1.0);

    // On: unlocked; the move shows in both elements.
    cameraPTZ->trigger();
    QVERIFY(live->onScreenDisplay()->texts().contains("Camera PTZ activated!"));
    QTRY_VERIFY_WITH_TIMEOUT(!lockCommitted(), 5000);
    QVERIFY(session->gotoPTZ(0.5, 0.5, 3));
    QTRY_VERIFY_WITH_TIMEOUT(edgesOf(second.getCurrentImage()) < secondBefore * 0.7, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(edgesOf(main->getCurrentImage()) < mainBefore * 0.7, 10000);
    orvanetest::saveShot(live, "camera-ptz.png");
}

// The entries of Camera PTZ's menu (Zoom In, Zoom Out, Toggle Zoom) reach
// the family that moves the picture: the main image shows the change.
void TestCameraPTZ::menuZoomsThePicture()
{
    OrvaneWindow* live = window(orvanetest::demo::kLobby);
    QVERIFY(live);
    tq::VideoElement* main = live->viewRecord(0).elements.value(0);
    QVERIFY(main);
    QTRY_VERIFY_WITH_TIMEOUT(!main->getCurrentImage().isNull(), 10000);
    const auto zoom = [main] {
        float pan = 0, tilt = 0, factor = 0;
        main->applicationPTZValues(pan, tilt, factor);
        return factor;
    };
    QMenu* menu = live->toolButtonMenu(tq::kActionCameraPTZ);
    QVERIFY(menu);
    const auto entry = [live, menu](EControlMode mode) {
        QAction* action = live->menuAction(mode);
        return action && menu->actions().contains(action) ? action : nullptr;
    };
    QAction* zoomIn = entry(13);
    QAction* zoomOut = entry(14);
    QAction* toggle = entry(15);
    QVERIFY(zoomIn && zoomOut && toggle);

    // The edges of what the pane paints, as a share of those of the same
    // picture drawn into the pane whole (one frame: the scene moves, and
    // the edges of its frames differ by half). Zoomed in, the pane shows
    // part of the picture made larger, with fewer edges; the decoded
    // picture itself stays the whole frame.
    const auto zoomedShare = [main] {
        const QImage picture = main->getCurrentImage();
        const QRect pane = main->framePane();
        const QImage painted = main->grab().toImage().copy(pane);
        const double whole = edgesOf(picture.scaled(pane.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        return whole > 0 ? edgesOf(painted) / whole : 1.0;
    };
    const double shareBefore = zoomedShare();
    const float start = zoom();
    zoomIn->trigger();
    zoomIn->trigger();
    QVERIFY(zoom() > start);
    QTRY_VERIFY_WITH_TIMEOUT(zoomedShare() < shareBefore * 0.9, 10000);
    orvanetest::saveShot(live, "camera-ptz-menu-zoom.png");
    const float zoomedIn = zoom();
    zoomOut->trigger();
    QVERIFY(zoom() < zoomedIn);
    const float before = zoom();
    toggle->trigger();
    QVERIFY(zoom() != before);
}

void TestCameraPTZ::ptzContextOpensSecondView()
{
    // The panorama camera shows its panorama: the second view asks for the
    // double panorama.
    OrvaneWindow* live = window(orvanetest::demo::kParking);
    QVERIFY(live);
    const int height = live->height();
    QVERIFY(QMetaObject::invokeMethod(live->findChild<LiveViewPTZ*>(), "setPTZContext", Q_ARG(bool, true)));
    QCOMPARE(live->viewRecord(1).context, 9);
    QCOMPARE(live->state().displays.secondCaption->text(), QStringLiteral("Live PTZ"));
    QVERIFY(live->height() > height);
    // The camera is asked for the double display mode.
    const boost::shared_ptr<tq::INodeConfigSession> session = live->getConfigSession(kCamera);
    QVERIFY(session);
    const tq::StringOptionsProperty* mode = session->property(tq::EStringOptionsProperty(0x7000004), 0);
    QVERIFY(mode);
    QCOMPARE(mode->value().getSelectedValue(), QStringLiteral("panorama_double"));
    QVERIFY(QMetaObject::invokeMethod(live->findChild<LiveViewLayouts*>(), "miniViewer", Q_ARG(bool, true)));
    QTest::qWait(1500);
    orvanetest::saveShot(live, "live-ptz.png");
    QVERIFY(QMetaObject::invokeMethod(live->findChild<LiveViewLayouts*>(), "miniViewer", Q_ARG(bool, false)));
    QVERIFY(QMetaObject::invokeMethod(live->findChild<LiveViewPTZ*>(), "setPTZContext", Q_ARG(bool, false)));
    QCOMPARE(live->viewRecord(1).context, 0);
}

// "Live PTZ" in the Default View grows the window by the image's height
// and closing gives back exactly what opening took:
// three cycles leave the window as it was.
void TestCameraPTZ::livePTZGivesTheHeightBack()
{
    OrvaneWindow* live = window(orvanetest::demo::kLobby);
    QVERIFY(live);
    QTest::qWait(500);
    const QRect before = live->geometry();
    const int image = live->viewRecord(1).elements.value(0)->height();
    orvanetest::saveShot(live, "live-ptz-cycles-before.png");
    for (int cycle = 0; cycle < 3; ++cycle) {
        QVERIFY(QMetaObject::invokeMethod(live->findChild<LiveViewPTZ*>(), "setPTZContext", Q_ARG(bool, true)));
        QCOMPARE(live->viewRecord(1).context, 9);
        QTRY_COMPARE(live->height(), before.height() + image);
        QVERIFY(QMetaObject::invokeMethod(live->findChild<LiveViewPTZ*>(), "setPTZContext", Q_ARG(bool, false)));
        QCOMPARE(live->viewRecord(1).context, 0);
        QTRY_COMPARE(live->geometry(), before);
    }
    QTest::qWait(500);
    orvanetest::saveShot(live, "live-ptz-cycles-after.png");
    // The toolbars and the images still fit the window.
    QVERIFY(live->centralWidget()->height() > image);
}

// "Live PTZ" opened in the Default View is shown by the Mini Viewer; back
// from it the second view closes and both sizes of the window are as they
// were: the Default View's and the Mini Viewer's.
void TestCameraPTZ::livePTZOverTheMiniViewer()
{
    OrvaneWindow* live = window(orvanetest::demo::kLobby);
    QVERIFY(live);
    const QSize large = live->size();
    QVERIFY(QMetaObject::invokeMethod(live->findChild<LiveViewLayouts*>(), "miniViewer", Q_ARG(bool, true)));
    const QSize mini = live->size();
    QVERIFY(QMetaObject::invokeMethod(live->findChild<LiveViewLayouts*>(), "miniViewer", Q_ARG(bool, false)));
    QTRY_COMPARE(live->size(), large);

    for (int cycle = 0; cycle < 2; ++cycle) {
        QVERIFY(QMetaObject::invokeMethod(live->findChild<LiveViewPTZ*>(), "setPTZContext", Q_ARG(bool, true)));
        QVERIFY(live->height() > large.height());
        QVERIFY(QMetaObject::invokeMethod(live->findChild<LiveViewLayouts*>(), "miniViewer", Q_ARG(bool, true)));
        QCOMPARE(live->viewRecord(1).context, 9);
        QVERIFY(QMetaObject::invokeMethod(live->findChild<LiveViewLayouts*>(), "miniViewer", Q_ARG(bool, false)));
        QCOMPARE(live->viewRecord(1).context, 0);
        QTRY_COMPARE(live->size(), large);
        QVERIFY(QMetaObject::invokeMethod(live->findChild<LiveViewLayouts*>(), "miniViewer", Q_ARG(bool, true)));
        QTRY_COMPARE(live->size(), mini);
        QVERIFY(QMetaObject::invokeMethod(live->findChild<LiveViewLayouts*>(), "miniViewer", Q_ARG(bool, false)));
        QTRY_COMPARE(live->size(), large);
    }
}

ORVANE_TEST_MAIN(TestCameraPTZ)
#include "tst_cameraptz.moc"
