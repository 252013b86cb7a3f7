#include "support/TestEnvironment.h"
#include "actiontable/ApplActionIds.h"
#include "control/LiveViewVideoMotionWindows.h"
#include "control/LiveViewObscuredAreas.h"
#include "control/LiveViewExposureWindows.h"
#include "control/LiveViewEditContext.h"

#include "appsettings/ApplSettingsKeys.h"
#include "sessionwindow/SessionConfigurator.h"
#include "layoutengine/VideoElement.h"
#include "deviceproperties/HasProperties.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyValues.h"
#include "deviceproperties/SubViewSet.h"
#include "devicedriverkit/INodeConfigSession.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimJournal.h"
#include "sim/SimMotionWindows.h"
#include "sim/SimNetwork.h"
#include "support/FakeKeyboardState.h"
#include "support/LiveWindowFixture.h"
#include "support/Screenshots.h"
#include "support/SimFixture.h"
#include "viewwidgets/OnScreenControl.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "viewwidgets/CoordinateSystem.h"
#include "viewwidgets/OnScreenHelper.h"
#include "viewwidgets/OnScreenRectControl.h"
#include "viewwidgets/TOEParameters.h"
#include "control/LiveViewAnalytics.h"
#include "windows/LiveViewLaunchers.h"
#include "windows/LiveViewLayouts.h"
#include "windows/OrvaneWindow.h"

#include <QAction>
#include <QMenu>
#include <QScopeGuard>
#include <QToolButton>

#include <cmath>

using orvanetest::LiveWindowFixture;
using tq::sim::SimJournal;

namespace {

const char kCamera[] = "cam-01";
const char kObscuredHint[] = "Draw rectangles to define obscured image areas!";

// The obscured-area pair the camera holds: the first (0x4 / 0xc000000), or
// the second (0x5 / 0xc000001) that door stations have instead.
bool firstPairOnCamera()
{
    const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(kCamera);
    return config && config->properties().contains(0x4) && config->properties().contains(0xc000000);
}

// The camera's own areas and switch of a lens (what it took).
tq::WindowList areasOnCamera(int lens)
{
    const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(kCamera);
    const quint32 id = firstPairOnCamera() ? 0xc000000 : 0xc000001;
    const auto* list =
        config ? dynamic_cast<const tq::WindowListProperty*>(config->properties().property(id, lens)) : nullptr;
    return list ? list->value() : tq::WindowList();
}

tq::ExposureWindowList exposureOnCamera(int lens)
{
    const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(kCamera);
    const auto* list = config ? dynamic_cast<const tq::ExposureWindowListProperty*>(
                                    config->properties().property(0xd001002, lens))
                              : nullptr;
    return list ? list->value() : tq::ExposureWindowList();
}

QString optionOnCamera(quint32 id, int lens)
{
    const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(kCamera);
    const auto* option =
        config ? dynamic_cast<const tq::StringOptionsProperty*>(config->properties().property(id, lens)) : nullptr;
    return option ? option->value().getSelectedValue() : QString();
}

bool obscuringOn(int lens)
{
    const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(kCamera);
    const quint32 id = firstPairOnCamera() ? 0x4 : 0x5;
    const auto* on = config ? dynamic_cast<const tq::BoolProperty*>(config->properties().property(id, lens)) : nullptr;
    return on && on->value();
}

int commits()
{
    return SimJournal::instance().details("commitNode", kCamera).size();
}

QRect boundsOf(const tq::OnScreenControl* control)
{
    return control->shape().boundingRect().toAlignedRect();
}

bool near(const QRect& a, const QRect& b, int pixels)
{
    return qAbs(a.left() - b.left()) <= pixels && qAbs(a.top() - b.top()) <= pixels
        && qAbs(a.right() - b.right()) <= pixels && qAbs(a.bottom() - b.bottom()) <= pixels;
}

// Triggers the entry of the menu (or of one of its sub-menus) that the
// user reads as the text.
bool chooseEntry(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->menu() && chooseEntry(action->menu(), text))
            return true;
        if (!action->menu() && action->text().remove(QLatin1Char('&')) == text) {
            action->trigger();
            return true;
        }
    }
    return false;
}

// The main camera runs the firmware (the editors choose their road by it).
void setFirmware(const QString& firmware)
{
    tq::sim::SimNetwork::instance()->camera(kCamera)->firmware = tq::VersionNumber::fromString(firmware);
}

// The camera's picture mirrored as given, in the camera and in the
// window's session.
void setMirroring(OrvaneWindow* window, const QString& mirroring)
{
    auto* onCamera = dynamic_cast<tq::StringProperty*>(
        tq::sim::SimCameraConfig::of(kCamera)->properties().property(0x300F00A, 0));
    tq::StringProperty* inSession = window->getConfigSession(kCamera)->property(tq::EStringProperty(0x300F00A));
    if (onCamera)
        onCamera->setValue(mirroring);
    if (inSession)
        inSession->setValue(mirroring);
}

// The main image is black at the centre of the display rectangle.
bool blackAt(OrvaneWindow* window, const QRect& area)
{
    const QRect pane = window->views().mainVideoElement()->framePane();
    const QImage frame = window->views().mainVideoElement()->getCurrentImage();
    if (frame.isNull())
        return false;
    const QPoint centre((area.center().x() - pane.left()) * frame.width() / pane.width(),
                        (area.center().y() - pane.top()) * frame.height() / pane.height());
    return qGray(frame.pixel(centre)) < 24;
}

// The camera's sub-view set, on the camera and in the window's session.
void setSubViews(OrvaneWindow* window, const tq::SubViewSet& subViews)
{
    auto* onCamera = dynamic_cast<tq::SubViewSetProperty*>(
        tq::sim::SimCameraConfig::of(kCamera)->properties().property(0x1400f000));
    auto* inSession = window->getConfigSession(kCamera)->property<tq::SubViewSetProperty>(0x1400f000);
    if (onCamera)
        onCamera->setValue(subViews);
    if (inSession)
        inSession->setValue(subViews);
}

// Where a rectangle of the camera's full picture (inclusive corners) lies
// on the display of a picture of the image size.
QRect onDisplay(const QRect& image, const QSize& size, const QRect& pane)
{
    const auto x = [&](int at) {
        return pane.left() + int(std::lround((at + 0.5) * pane.width() / size.width() - 0.5));
    };
    const auto y = [&](int at) {
        return pane.top() + int(std::lround((at + 0.5) * pane.height() / size.height() - 0.5));
    };
    return QRect(QPoint(x(image.left()), y(image.top())), QPoint(x(image.right()), y(image.bottom())));
}

} // namespace

// The on-screen area editors on a simulated main camera: the user draws,
// moves and deletes obscured areas with the mouse; the camera holds them
// per lens in its list and switch after the commit, blacks them out in its
// picture, and the editor draws them again where they were drawn.
class TestAreaEditors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void conversionsRoundTripPerLens_data();
    void conversionsRoundTripPerLens();
    void deskewConversionsRoundTrip_data();
    void deskewConversionsRoundTrip();
    void obscuredAreasRoundTripPerRoad_data();
    void obscuredAreasRoundTripPerRoad();
    void obscuredAreaOnOlderFirmware();
    void windowsOnOlderFirmware_data();
    void windowsOnOlderFirmware();
    void videoMotionPresetWatchesItsWindow();
    void dualPanoramaWaitsForOneSubWindow_data();
    void pressOnTheOtherLensChoosesIt_data();
    void pressOnTheOtherLensChoosesIt();
    void dualPanoramaWaitsForOneSubWindow();
    void obscuredAreaDrawnMovedAndDeleted();
    void obscuredAreasStayOnTheirLens();
    void subViewSetLimitsTheAreas_data();
    void subViewSetLimitsTheAreas();
    void refusals_data();
    void refusals();
    void maskShowsInTheStream();
    void exposureWindowsDrawnWithAndWithoutAlt();
    void exposureWindowDrawnWithTheMouse_data();
    void exposureWindowDrawnWithTheMouse();
    void videoMotionWindowsCommittedAsCustomMode();
    void zoomedPictureWaitsForTheZoomOut();
    void leavingAContextEndsItsEditors_data();
    void leavingAContextEndsItsEditors();
    void refreshRestrictedToOtherEditorsUnchecksVideoMotion();

private:
    OrvaneWindow* windowWith(const char* demoId);
    // The Format context with the obscured-area editor switched on.
    void openObscuredAreas(OrvaneWindow* window);
    // A press on the main image at the point and the area dragged out to
    // the rectangle; waits for the commit.
    tq::OnScreenControl* drawArea(OrvaneWindow* window, const QRect& rect);
    // The rectangle drawn with the mouse alone: pressed at its top left and
    // dragged to its bottom right, or, where the press starts a polygon,
    // its corners clicked and the first clicked again. True once the camera
    // was sent the change.
    bool mouseDraw(OrvaneWindow* window, const QRect& rect);

    LiveWindowFixture m_fixture;
};

void TestAreaEditors::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestAreaEditors::cleanupTestCase()
{
    m_fixture.deleteWindow();
}

OrvaneWindow* TestAreaEditors::windowWith(const char* demoId)
{
    OrvaneWindow* window = m_fixture.createWindowWithCameraLike(kCamera, demoId);
    if (!window)
        return nullptr;
    const auto ready = [window] {
        return LiveWindowFixture::setsRead(window, kCamera, tq::ePsImage) && window->views().mainVideoElement()
            && window->views().mainVideoElement()->frameSize().isValid();
    };
    if (!QTest::qWaitFor(ready, 10000))
        return nullptr;
    SimJournal::instance().clear();
    return window;
}

void TestAreaEditors::openObscuredAreas(OrvaneWindow* window)
{
    window->findChild<LiveViewLaunchers*>()->setFormatContext(true);
    window->getAction(tq::kActionObscuredAreas)->setChecked(true);
}

tq::OnScreenControl* TestAreaEditors::drawArea(OrvaneWindow* window, const QRect& rect)
{
    tq::VideoElement* main = window->views().mainVideoElement();
    const int before = commits();
    const int controls = window->onScreenDisplay()->rect_controls(window).size();
    QTest::mousePress(main, Qt::LeftButton, Qt::NoModifier, rect.topLeft());
    const QList<tq::OnScreenControl*> shown = window->onScreenDisplay()->rect_controls(window);
    if (shown.size() != controls + 1) {
        qWarning() << "controls" << controls << shown.size() << window->onScreenDisplay()->texts();
        return nullptr;
    }
    tq::OnScreenControl* control = shown.last();
    control->userDraw(rect);
    QTest::mouseRelease(main, Qt::LeftButton, Qt::NoModifier, rect.bottomRight());
    if (!QTest::qWaitFor([&] { return commits() > before; })) {
        qWarning() << "no commit";
        return nullptr;
    }
    return control;
}

bool TestAreaEditors::mouseDraw(OrvaneWindow* window, const QRect& rect)
{
    tq::VideoElement* main = window->views().mainVideoElement();
    const int before = commits();
    const int controls = window->onScreenDisplay()->rect_controls(window).size();
    const auto moveTo = [main](const QPoint& at) {
        QMouseEvent move(QEvent::MouseMove, at, main->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(main, &move);
    };
    QTest::mousePress(main, Qt::LeftButton, Qt::NoModifier, rect.topLeft());
    const QList<tq::OnScreenControl*> shown = window->onScreenDisplay()->rect_controls(window);
    const bool polygon = shown.size() == controls + 1 && shown.last()->type() == tq::OnScreenControl::ePolygonControl;
    moveTo(rect.center());
    moveTo(rect.bottomRight());
    QTest::mouseRelease(main, Qt::LeftButton, Qt::NoModifier, rect.bottomRight());
    if (polygon) {
        for (const QPoint& corner : { rect.topRight(), rect.bottomRight(), rect.bottomLeft(), rect.topLeft() }) {
            moveTo(corner);
            QTest::mouseClick(main, Qt::LeftButton, Qt::NoModifier, corner);
        }
    }
    return QTest::qWaitFor([&] { return commits() > before; }, 3000);
}

// Camera to display and back lands on the pixel it started from, on each
// lens of a two-lens picture and on a one-lens picture.
void TestAreaEditors::conversionsRoundTripPerLens_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QRect>("display");
    QTest::newRow("one lens") << QSize(2048, 1536) << QRect(10, 30, 701, 526);
    QTest::newRow("right lens") << QSize(2048, 1536) << QRect(400, 40, 400, 300);
    QTest::newRow("left lens") << QSize(2048, 1536) << QRect(0, 40, 400, 300);
    QTest::newRow("enlarged") << QSize(320, 240) << QRect(3, 5, 1280, 960);
}

void TestAreaEditors::conversionsRoundTripPerLens()
{
    QFETCH(QSize, image);
    QFETCH(QRect, display);
    const tq::TOEParameters lens(image, display);
    const QPolygonF drawn({ display.topLeft() + QPointF(20, 10), display.center(), display.bottomRight() });
    QList<QPolygonF> camera;
    tq::display2cameraPolygons({ drawn }, camera, lens, true, false);
    QCOMPARE(camera.size(), 1);
    const QPolygon stored = tq::clipCameraPolygon(camera.first().toPolygon(), image);
    QList<QPolygonF> shown;
    tq::camera2displayPolygons({ QPolygonF(stored) }, shown, lens, true, false);
    const double pixel = qMax(1.0, double(display.width()) / image.width());
    for (int i = 0; i < drawn.size(); ++i) {
        QVERIFY2(qAbs(shown.first().at(i).x() - drawn.at(i).x()) <= pixel, qPrintable(QString::number(i)));
        QVERIFY2(qAbs(shown.first().at(i).y() - drawn.at(i).y()) <= pixel, qPrintable(QString::number(i)));
    }
    // Outside the lens image nothing is stored beyond its edge.
    QCOMPARE(tq::clipCameraPolygon(QPolygon({ QPoint(-5, 9000) }), image), QPolygon({ QPoint(0, image.height() - 1) }));
}

// The deskew road of older firmware: screen to camera and back lands
// within a screen pixel, for polygons and for rectangles kept as their
// inclusive corners, with and without a skew.
void TestAreaEditors::deskewConversionsRoundTrip_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QRect>("pane");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("bottom");
    QTest::newRow("reduced") << QSize(2048, 1536) << QRect(10, 30, 701, 526) << 1.0 << 1.0;
    QTest::newRow("enlarged") << QSize(320, 240) << QRect(3, 5, 1280, 960) << 1.0 << 1.0;
    QTest::newRow("skewed") << QSize(2048, 1536) << QRect(0, 0, 800, 600) << 0.8 << 1.1;
}

void TestAreaEditors::deskewConversionsRoundTrip()
{
    QFETCH(QSize, image);
    QFETCH(QRect, pane);
    QFETCH(double, top);
    QFETCH(double, bottom);
    const tq::CoordinateSystem system(pane, QRect(QPoint(0, 0), image), QRectF(0, 0, 0, 0));
    tq::SDeskewParams deskew;
    deskew.topScale = top;
    deskew.bottomScale = bottom;
    const double pixel = qMax(1.0, double(pane.width()) / image.width()) + 0.5;
    const QPolygonF drawn({ pane.topLeft() + QPointF(20, 10), pane.center(), pane.bottomRight() - QPointF(5, 5) });
    const QPolygon stored = system.mapToApplication(drawn, deskew).toPolygon();
    const QPolygonF shown = system.mapToScreen(QPolygonF(stored), deskew);
    for (int i = 0; i < drawn.size(); ++i) {
        QVERIFY2(qAbs(shown.at(i).x() - drawn.at(i).x()) <= pixel, qPrintable(QString::number(i)));
        QVERIFY2(qAbs(shown.at(i).y() - drawn.at(i).y()) <= pixel, qPrintable(QString::number(i)));
    }
    // A rectangle is kept as its inclusive corners and drawn from them.
    const QRect rect(pane.left() + 30, pane.top() + 40, 200, 150);
    const QRect corners = system.mapToApplication(QRectF(rect), tq::CoordinateSystem::IGNORE_ASPECT_RATIO,
                                                  Qt::AlignLeft | Qt::AlignTop).toRect();
    const QRect back = system.mapToScreen(QRectF(corners.left(), corners.top(), corners.right() - corners.left() + 1,
                                                 corners.bottom() - corners.top() + 1)).toRect();
    QVERIFY(near(back, rect, int(pixel)));
}

// An obscured area drawn on each road, committed, read back and drawn
// again lies where it was drawn, and the camera blacks it out there: the
// lens-transform road of newer firmware (one lens, the left lens of two),
// the deskew road of older firmware (polygons; rectangles before polygon
// areas), and a door station of older firmware whose sensor is turned half
// round unless its picture is mirrored both ways (one of its two sensors
// shown), and which holds its areas in the second switch and list only
// (0x5 / 0xc000001). On the deskew road an area on the picture's left edge
// reaches the camera at x 1.
void TestAreaEditors::obscuredAreasRoundTripPerRoad_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("mirroring");
    QTest::addColumn<int>("lens");
    QTest::addColumn<bool>("turned");
    QTest::addColumn<int>("leftmost");
    const QString garden = orvanetest::demo::kGarden;
    const QString door = orvanetest::demo::kSideDoor;
    QTest::newRow("lens transform") << garden << "4.1.4.20" << "" << 0 << false << -1;
    QTest::newRow("lens transform, left lens") << QString(orvanetest::demo::kLobby) << "4.1.4.20" << "" << 1
                                               << false << -1;
    QTest::newRow("deskew, polygons") << garden << "3.9.8.5" << "" << 0 << false << 1;
    QTest::newRow("deskew, rectangles") << garden << "3.5.2.10" << "" << 0 << false << 0;
    QTest::newRow("door station turned") << door << "3.9.8.5" << "" << 0 << true << -1;
    QTest::newRow("door station mirrored both ways") << door << "3.9.8.5" << "BOTH" << 0 << false << -1;
}

void TestAreaEditors::obscuredAreasRoundTripPerRoad()
{
    QFETCH(QString, camera);
    QFETCH(QString, firmware);
    QFETCH(QString, mirroring);
    QFETCH(int, lens);
    QFETCH(bool, turned);
    QFETCH(int, leftmost);
    OrvaneWindow* window = windowWith(qPrintable(camera));
    QVERIFY(window);
    setFirmware(firmware);
    if (!mirroring.isEmpty())
        setMirroring(window, mirroring);
    tq::VideoElement* main = window->views().mainVideoElement();
    // Older firmware edits one sensor at a time.
    if (camera == QLatin1String(orvanetest::demo::kSideDoor)) {
        main->switchToRightWindow();
        QTRY_COMPARE(main->framePane().width() * 3, main->framePane().height() * 4);
    }
    openObscuredAreas(window);
    const QRect picture = main->getEyeLimitRect(lens);
    // On the picture's left edge, in its upper left quarter.
    const QRect drawn(picture.left(), picture.top() + picture.height() / 6, picture.width() / 5,
                      picture.height() / 5);
    QVERIFY(drawArea(window, drawn));
    QTRY_COMPARE(areasOnCamera(lens).size(), 1);
    QVERIFY(obscuringOn(lens));
    const QRect stored = areasOnCamera(lens).first().corners().boundingRect();
    const QSize image = tq::sim::SimNetwork::instance()->camera(kCamera)->frameSize;
    // Turned half round: the area lies in the right half of the sensor.
    QCOMPARE(stored.center().x() > image.width() / 2, turned);
    if (leftmost >= 0)
        QCOMPARE(stored.left(), leftmost);

    window->findChild<LiveViewObscuredAreas*>()->showObscureAreaControls();
    const QList<tq::OnScreenControl*> shown = window->onScreenDisplay()->rect_controls(window);
    QVERIFY2(shown.size() == 1, qPrintable(window->onScreenDisplay()->texts().join(QLatin1Char('|'))));
    const int pixel = qMax(1, int(std::ceil(double(picture.width()) / image.width()))) + 1;
    QVERIFY2(near(boundsOf(shown.first()), drawn, pixel),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(boundsOf(shown.first()).x()).arg(boundsOf(shown.first()).y())
                            .arg(boundsOf(shown.first()).width()).arg(boundsOf(shown.first()).height())));
    QTRY_VERIFY_WITH_TIMEOUT(blackAt(window, drawn.adjusted(2, 2, -2, -2)), 10000);
}

// Firmware before polygon areas on the deskew road: the area is drawn as a
// rectangle, kept by the camera as a rectangle marked 2 with obscuring on,
// drawn again as a rectangle; deleted, the camera's list is empty,
// obscuring off and the hint is back.
void TestAreaEditors::obscuredAreaOnOlderFirmware()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    setFirmware(QStringLiteral("3.5.2.10"));
    openObscuredAreas(window);
    QVERIFY(window->onScreenDisplay()->texts().contains(kObscuredHint));
    const QRect pane = window->views().mainVideoElement()->framePane();
    tq::OnScreenControl* control = drawArea(window, QRect(pane.left() + 60, pane.top() + 50, 100, 70));
    QVERIFY(control);
    QCOMPARE(control->type(), tq::OnScreenControl::eRectControl);
    const QRect drawn = boundsOf(control);
    QCOMPARE(SimJournal::instance().details("commitNode", kCamera).last(), QStringLiteral("sets=0;flag=1"));
    QTRY_COMPARE(areasOnCamera(0).size(), 1);
    QVERIFY(!areasOnCamera(0).first().isPolygon());
    QCOMPARE(areasOnCamera(0).first().attributes, QList<int>{ 2 });
    QVERIFY(obscuringOn(0));
    QVERIFY(!window->onScreenDisplay()->texts().contains(kObscuredHint));

    window->findChild<LiveViewObscuredAreas*>()->showObscureAreaControls();
    QList<tq::OnScreenControl*> shown = window->onScreenDisplay()->rect_controls(window);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first()->type(), tq::OnScreenControl::eRectControl);
    QTRY_VERIFY_WITH_TIMEOUT(blackAt(window, drawn), 10000);
    orvanetest::saveShot(window, QStringLiteral("area-editors-obscured-area-older-firmware.png"));
    shown.first()->userDelete();
    QTRY_VERIFY(areasOnCamera(0).isEmpty());
    QVERIFY(!obscuringOn(0));
    QVERIFY(window->onScreenDisplay()->texts().contains(kObscuredHint));
}

// Exposure and video-motion windows of older firmware: a window drawn on
// the picture's left edge reaches the camera at x 1 and is drawn again
// where it was drawn; both lenses of a two-lens picture are refused with
// the sensor text.
void TestAreaEditors::windowsOnOlderFirmware_data()
{
    QTest::addColumn<QString>("editor");
    QTest::newRow("exposure") << "exposure";
    QTest::newRow("video motion") << "video motion";
}

void TestAreaEditors::windowsOnOlderFirmware()
{
    QFETCH(QString, editor);
    const bool exposure = editor == QLatin1String("exposure");
    OrvaneWindow* window = windowWith(orvanetest::demo::kLobby);
    QVERIFY(window);
    setFirmware(QStringLiteral("3.9.8.5"));
    const QString sensorText = exposure ? QStringLiteral("Exposure windows cannot be edited!\nPlease switch either "
                                                         "to the left or to the right sensor.")
                                        : QStringLiteral("Video motion windows cannot be edited!\nPlease switch "
                                                         "either to the left or to the right sensor.");
    const auto open = [window, exposure] {
        if (exposure) {
            window->findChild<LiveViewExposureWindows*>()->setImageContext(true);
        } else {
            window->findChild<LiveViewVideoMotionWindows*>()->setEventContext(true);
            window->findChild<LiveViewVideoMotionWindows*>()->showVideoMotionWindows(85, false);
        }
    };
    if (!exposure) {
        window->findChild<LiveViewVideoMotionWindows*>()->setEventContext(true);
        window->getAction(tq::kActionVideoMotion)->trigger();
        QTRY_COMPARE(optionOnCamera(0x7019000, 0), QStringLiteral("preset0"));
    } else {
        window->findChild<LiveViewExposureWindows*>()->setImageContext(true);
        window->findChild<LiveViewExposureWindows*>()->setExposureMode(false);
        QTRY_COMPARE(optionOnCamera(0x7001003, 0), QStringLiteral("recording"));
        QVERIFY(chooseEntry(window->actions().menuHandler().toolButtonMenu(tq::kActionExposureWindows), QStringLiteral("Own Windows")));
        QTRY_COMPARE(optionOnCamera(0x7001000, 0), QStringLiteral("extra"));
    }
    open();
    QVERIFY2(window->onScreenDisplay()->texts().contains(sensorText),
             qPrintable(window->onScreenDisplay()->texts().join(QLatin1Char('|'))));
    QVERIFY(window->onScreenDisplay()->rect_controls(window).isEmpty());

    // One sensor: editing goes on.
    tq::VideoElement* main = window->views().mainVideoElement();
    main->switchToRightWindow();
    QTRY_COMPARE(main->framePane().width() * 3, main->framePane().height() * 4);
    open();
    const QRect pane = main->framePane();
    const QRect drawn(pane.left(), pane.top() + pane.height() / 4, pane.width() / 4, pane.height() / 5);
    QVERIFY(drawArea(window, drawn));
    tq::WindowList stored;
    const auto storedOnCamera = [exposure, &stored] {
        stored.clear();
        const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(kCamera);
        if (exposure) {
            for (const tq::ExposureWindow& window : exposureOnCamera(0))
                stored.append(window);
        } else if (const auto* list = dynamic_cast<const tq::VideoMotionWindowListProperty*>(
                       config->properties().property(0xe002001, 0))) {
            for (const tq::VideoMotionWindow& window : list->value())
                stored.append(window);
        }
        return stored.size();
    };
    QTRY_COMPARE(storedOnCamera(), 1);
    QCOMPARE(stored.first().corners().boundingRect().left(), 1);
    if (!exposure)
        QTRY_COMPARE(optionOnCamera(0x7019000, 0), QStringLiteral("custom"));
    open();
    const QList<tq::OnScreenControl*> shown = window->onScreenDisplay()->rect_controls(window);
    QCOMPARE(shown.size(), 1);
    QVERIFY(near(boundsOf(shown.first()), drawn, 2));
}

// A lens on a video-motion preset watches the preset's window: the upper
// half sees no car on the street, the lower half does.
void TestAreaEditors::videoMotionPresetWatchesItsWindow()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(kCamera);
    auto* mode = dynamic_cast<tq::StringOptionsProperty*>(config->properties().property(0x7019000, 0));
    QVERIFY(mode);
    mode->value().setSelectedValue(QStringLiteral("preset4"));
    QVERIFY(!tq::sim::SimMotionWindows::motionSeen(*config));
    mode->value().setSelectedValue(QStringLiteral("preset5"));
    QVERIFY(tq::sim::SimMotionWindows::motionSeen(*config));
    // The editor draws the preset's window: the upper half.
    window->findChild<LiveViewVideoMotionWindows*>()->setEventContext(true);
    window->findChild<LiveViewVideoMotionWindows*>()->showVideoMotionWindows(90, false);
    const QList<tq::OnScreenControl*> shown = window->onScreenDisplay()->rect_controls(window);
    QCOMPARE(shown.size(), 1);
    const QRect pane = window->views().mainVideoElement()->framePane();
    QVERIFY(near(boundsOf(shown.first()), QRect(pane.left(), pane.top(), pane.width(), pane.height() / 2), 2));
}

// A dual-lens panorama switched from the double panorama to the full
// image still streams both lenses as sub-windows for a moment: the editor
// draws nothing until the stream lists one sub-window, then shows itself.
void TestAreaEditors::dualPanoramaWaitsForOneSubWindow_data()
{
    QTest::addColumn<QString>("editor");
    QTest::newRow("obscured areas") << "obscured";
    QTest::newRow("exposure windows") << "exposure";
}

void TestAreaEditors::dualPanoramaWaitsForOneSubWindow()
{
    QFETCH(QString, editor);
    OrvaneWindow* window = windowWith(orvanetest::demo::kParking);
    QVERIFY(window);
    tq::VideoElement* main = window->views().mainVideoElement();
    auto* mode = dynamic_cast<tq::StringOptionsProperty*>(
        tq::sim::SimCameraConfig::of(kCamera)->properties().property(0x7000004, 0));
    QVERIFY(mode);
    if (editor == QLatin1String("exposure")) {
        window->findChild<LiveViewExposureWindows*>()->setImageContext(true);
        window->findChild<LiveViewExposureWindows*>()->setExposureMode(false);
        QTRY_COMPARE(optionOnCamera(0x7001003, 0), QStringLiteral("recording"));
    }
    mode->value().setSelectedValue(QStringLiteral("panorama_double"));
    QTRY_COMPARE(main->tqfSubWindowCount(), 2);
    // Switched to the full image; the stream follows with its next frame.
    mode->value().setSelectedValue(QStringLiteral("simple"));
    if (editor == QLatin1String("exposure"))
        window->findChild<LiveViewExposureWindows*>()->exposureWindow(false);
    else
        openObscuredAreas(window);
    QCOMPARE(main->tqfSubWindowCount(), 2);
    QVERIFY(window->onScreenDisplay()->rect_controls(window).isEmpty());
    QVERIFY(!window->onScreenDisplay()->texts().contains(kObscuredHint));
    QTRY_COMPARE(main->tqfSubWindowCount(), 1);
    if (editor == QLatin1String("exposure"))
        QTRY_COMPARE(window->onScreenDisplay()->rect_controls(window).size(), 1);
    else
        QTRY_VERIFY(window->onScreenDisplay()->texts().contains(kObscuredHint));
}

// On a picture of both lenses a press on the other lens makes it the
// active one (the camera's click-window control) and starts no window; the
// next press there draws one.
void TestAreaEditors::pressOnTheOtherLensChoosesIt_data()
{
    QTest::addColumn<QString>("editor");
    QTest::newRow("exposure windows") << "exposure";
    QTest::newRow("video-motion windows") << "video motion";
    QTest::newRow("analytics detection areas") << "analytics";
}

void TestAreaEditors::pressOnTheOtherLensChoosesIt()
{
    QFETCH(QString, editor);
    OrvaneWindow* window = windowWith(orvanetest::demo::kLobby);
    QVERIFY(window);
    tq::VideoElement* main = window->views().mainVideoElement();
    QCOMPARE(main->getCamera(), 3);
    if (editor == QLatin1String("exposure")) {
        window->findChild<LiveViewExposureWindows*>()->setImageContext(true);
        window->findChild<LiveViewExposureWindows*>()->setExposureMode(false);
        QTRY_COMPARE(optionOnCamera(0x7001003, 0), QStringLiteral("recording"));
        QVERIFY(chooseEntry(window->actions().menuHandler().toolButtonMenu(tq::kActionExposureWindows), QStringLiteral("Own Windows")));
        QTRY_COMPARE(optionOnCamera(0x7001000, 0), QStringLiteral("extra"));
    } else if (editor == QLatin1String("analytics")) {
        window->findChild<LiveViewAnalytics*>()->setTqAnalyticsContext(true);
        window->getAction(tq::kActionDetectionAreas)->setChecked(true);
    } else {
        window->findChild<LiveViewVideoMotionWindows*>()->setEventContext(true);
        window->getAction(tq::kActionVideoMotion)->trigger();
        window->findChild<LiveViewVideoMotionWindows*>()->showVideoMotionWindows(85, false);
    }
    const int active = main->getActiveEye();
    const QRect other = main->getEyeLimitRect(1 - active);
    const int controls = window->onScreenDisplay()->rect_controls(window).size();
    QTest::mousePress(main, Qt::LeftButton, Qt::NoModifier, other.center());
    QTest::mouseRelease(main, Qt::LeftButton, Qt::NoModifier, other.center());
    QCOMPARE(window->onScreenDisplay()->rect_controls(window).size(), controls);
    QTRY_COMPARE(main->getActiveEye(), 1 - active);
    // Drawn again for the lens now active, where a press starts a window.
    if (editor == QLatin1String("exposure")) {
        QVERIFY(chooseEntry(window->actions().menuHandler().toolButtonMenu(tq::kActionExposureWindows), QStringLiteral("Own Windows")));
        QTRY_COMPARE(optionOnCamera(0x7001000, 1 - active), QStringLiteral("extra"));
        QTRY_COMPARE(optionOnCamera(0x7001003, 1 - active), QStringLiteral("recording"));
    } else if (editor == QLatin1String("analytics")) {
        window->findChild<LiveViewAnalytics*>()->showVmaWindows(false);
    } else {
        window->findChild<LiveViewVideoMotionWindows*>()->showVideoMotionWindows(85, false);
    }
    QVERIFY(drawArea(window, QRect(other.topLeft() + QPoint(30, 30), QSize(60, 40))));
}

// A one-lens camera: the first area turns obscuring on and is drawn again
// where it was drawn; moved, it is committed at its new place; deleted,
// the camera's list is empty, obscuring off and the hint is back.
void TestAreaEditors::obscuredAreaDrawnMovedAndDeleted()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    openObscuredAreas(window);
    QVERIFY(window->onScreenDisplay()->texts().contains(kObscuredHint));
    const QRect pane = window->views().mainVideoElement()->framePane();
    const QRect drawn(pane.left() + 40, pane.top() + 30, 120, 80);
    tq::OnScreenControl* control = drawArea(window, drawn);
    QVERIFY(control);
    QCOMPARE(SimJournal::instance().details("commitNode", kCamera).last(), QStringLiteral("sets=0;flag=1"));
    QTRY_COMPARE(areasOnCamera(0).size(), 1);
    QVERIFY(obscuringOn(0));
    // A rectangle control is marked as such.
    QCOMPARE(areasOnCamera(0).first().attributes,
             control->type() == tq::OnScreenControl::eRectControl ? QList<int>{ 2 } : QList<int>());

    // Shown again from the camera's list: at the same place.
    window->findChild<LiveViewObscuredAreas*>()->showObscureAreaControls();
    QList<tq::OnScreenControl*> shown = window->onScreenDisplay()->rect_controls(window);
    QCOMPARE(shown.size(), 1);
    QVERIFY2(near(boundsOf(shown.first()), drawn, 1),
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(boundsOf(shown.first()).x()).arg(boundsOf(shown.first()).y())
                            .arg(boundsOf(shown.first()).width()).arg(boundsOf(shown.first()).height())));
    QVERIFY(!window->onScreenDisplay()->texts().contains(kObscuredHint));

    const tq::WindowList before = areasOnCamera(0);
    shown.first()->userMove(QPoint(50, 20));
    QTRY_VERIFY(areasOnCamera(0) != before);
    QCOMPARE(areasOnCamera(0).size(), 1);

    window->findChild<LiveViewObscuredAreas*>()->showObscureAreaControls();
    shown = window->onScreenDisplay()->rect_controls(window);
    QCOMPARE(shown.size(), 1);
    shown.first()->userDelete();
    QTRY_VERIFY(areasOnCamera(0).isEmpty());
    QVERIFY(!obscuringOn(0));
    QVERIFY(window->onScreenDisplay()->texts().contains(kObscuredHint));

    // Switched off: the editor says so and no press starts an area.
    QVERIFY(window->actionEnabled(tq::kActionObscuredAreas));
    QVERIFY(window->actionChecked(tq::kActionObscuredAreas));
    window->getAction(tq::kActionObscuredAreas)->setChecked(false);
    QVERIFY(window->onScreenDisplay()->texts().contains(QStringLiteral("Obscure Image Area off")));
    QTest::mousePress(window->views().mainVideoElement(), Qt::LeftButton, Qt::NoModifier, drawn.center());
    QVERIFY(window->onScreenDisplay()->rect_controls(window).isEmpty());
}

// On a two-lens picture each lens's list holds only the areas drawn on
// that lens, in that lens's coordinates.
void TestAreaEditors::obscuredAreasStayOnTheirLens()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kLobby);
    QVERIFY(window);
    tq::VideoElement* main = window->views().mainVideoElement();
    QCOMPARE(main->getCamera(), 3);
    openObscuredAreas(window);
    const QRect left = main->getEyeLimitRect(1);
    const QRect right = main->getEyeLimitRect(0);
    QVERIFY(drawArea(window, QRect(left.topLeft() + QPoint(20, 20), QSize(60, 40))));
    QVERIFY(drawArea(window, QRect(right.topLeft() + QPoint(100, 60), QSize(50, 50))));
    QTRY_COMPARE(areasOnCamera(0).size(), 1);
    QTRY_COMPARE(areasOnCamera(1).size(), 1);
    // Each in its own lens's image: near its lens's top left corner.
    const QRect onLeft = areasOnCamera(1).first().getPolygon(false).boundingRect();
    const QRect onRight = areasOnCamera(0).first().getPolygon(false).boundingRect();
    const double scale = double(main->getTOEParameters(0).image().width()) / right.width();
    QVERIFY(qAbs(onLeft.left() - 20 * scale) <= scale + 1);
    QVERIFY(qAbs(onRight.left() - 100 * scale) <= scale + 1);
    QVERIFY(obscuringOn(0) && obscuringOn(1));
    // Both lenses' areas are shown again, each on its lens.
    window->findChild<LiveViewObscuredAreas*>()->showObscureAreaControls();
    const QList<tq::OnScreenControl*> shown = window->onScreenDisplay()->rect_controls(window);
    QCOMPARE(shown.size(), 2);
    QVERIFY(right.contains(boundsOf(shown.at(0)).center()));
    QVERIFY(left.contains(boundsOf(shown.at(1)).center()));
}

// The camera's sub-view of a lens, not the lens's half of the picture, is
// the rectangle its areas may not leave: an area dragged beyond it stops at
// its edge, is stored inside it and drawn again where it stopped. The
// two-lens camera's sub-views are set smaller than its lens images; the
// dual-lens panorama's is its stitched band.
void TestAreaEditors::subViewSetLimitsTheAreas_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QRect>("subView");
    QTest::addColumn<int>("lens");
    // Lens 0's image is the right one of the 4096 x 1536 picture.
    QTest::newRow("two lenses") << QString(orvanetest::demo::kLobby)
                                << QRect(QPoint(2048 + 320, 200), QPoint(4095 - 320, 1535 - 200)) << 0;
    QTest::newRow("panorama") << QString(orvanetest::demo::kParking) << QRect(QPoint(0, 64), QPoint(3071, 959)) << 0;
}

void TestAreaEditors::subViewSetLimitsTheAreas()
{
    QFETCH(QString, camera);
    QFETCH(QRect, subView);
    QFETCH(int, lens);
    OrvaneWindow* window = windowWith(qPrintable(camera));
    QVERIFY(window);
    tq::VideoElement* main = window->views().mainVideoElement();
    QCOMPARE(main->getCamera(), 3);
    const QSize lensImage = tq::sim::SimNetwork::instance()->camera(kCamera)->frameSize;
    const bool panorama = camera == QLatin1String(orvanetest::demo::kParking);
    const QSize picture = panorama ? lensImage : QSize(2 * lensImage.width(), lensImage.height());
    if (panorama) {
        // The panorama is edited in its full image.
        for (const int each : { 0, 1 }) {
            auto* onCamera = dynamic_cast<tq::StringOptionsProperty*>(
                tq::sim::SimCameraConfig::of(kCamera)->properties().property(0x7000004, each));
            auto* inSession = window->getConfigSession(kCamera)->property<tq::StringOptionsProperty>(0x7000004, each);
            QVERIFY(onCamera && inSession);
            onCamera->value().setSelectedValue(QStringLiteral("simple"));
            inSession->value().setSelectedValue(QStringLiteral("simple"));
        }
        QTRY_COMPARE(main->tqfSubWindowCount(), 1);
    } else {
        const tq::SubViewWindow right(subView.left(), subView.top(), subView.right(), subView.bottom(), 0);
        setSubViews(window, tq::SubViewSet({ right, tq::SubViewWindow(320, 200, 2047 - 320, 1535 - 200, 1) }));
    }
    openObscuredAreas(window);
    const QRect limit = onDisplay(subView, picture, main->framePane());
    QVERIFY(!near(limit, main->getEyeLimitRect(lens), 3));

    // Pressed inside the sub-view near its bottom right corner, dragged
    // beyond it.
    const QRect dragged(limit.bottomRight() - QPoint(60, 40), limit.bottomRight() + QPoint(20, 20));
    tq::OnScreenControl* control = drawArea(window, dragged);
    QVERIFY(control);
    QVERIFY(near(control->limitRect, limit, 1));
    const QRect drawn = boundsOf(control);
    QVERIFY(near(drawn, QRect(dragged.topLeft(), limit.bottomRight()), 1));
    QTRY_COMPARE(areasOnCamera(lens).size(), 1);
    // Stored inside the sub-view (lens coordinates), up to its edge.
    const QRect stored = areasOnCamera(lens).first().corners().boundingRect();
    const QRect inLens = panorama ? subView : subView.translated(-lensImage.width(), 0);
    const int scale = int(std::ceil(double(picture.width()) / main->framePane().width()));
    QVERIFY(inLens.adjusted(-scale, -scale, scale, scale).contains(stored));
    QVERIFY(qAbs(stored.right() - inLens.right()) <= scale && qAbs(stored.bottom() - inLens.bottom()) <= scale);

    // Read back and drawn again where it was drawn, limited the same way.
    window->findChild<LiveViewObscuredAreas*>()->showObscureAreaControls();
    const QList<tq::OnScreenControl*> shown = window->onScreenDisplay()->rect_controls(window);
    QCOMPARE(shown.size(), 1);
    QVERIFY(near(boundsOf(shown.first()), drawn, 1));
    QVERIFY(near(shown.first()->limitRect, limit, 1));
    if (panorama)
        orvanetest::saveShot(window, QStringLiteral("areaeditors-subview-panorama.png"));
}

// A picture that cannot be edited refuses with its text and shows no
// areas; outside the Default View nothing is shown at all.
void TestAreaEditors::refusals_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("text");
    const QString garden = orvanetest::demo::kGarden;
    QTest::newRow("multi-view") << garden << "pip"
                                << "Obscured image areas cannot be edited!\nPlease switch the camera display mode in "
                                   "'Image Formats and Views' to 'Full Image', 'Normal', or 'Panorama'.";
    QTest::newRow("sub-view") << QString(orvanetest::demo::kLobby) << "crop"
                              << "Obscured image areas cannot be edited!\nPlease switch 'Image Formats and Views > "
                                 "Application Subviews' to 'All'.";
    QTest::newRow("one lens multi-view") << QString(orvanetest::demo::kLobby) << "pip lens 0"
                                         << "Obscured image areas cannot be edited!\nPlease switch the camera display "
                                            "mode of the right lens in 'Image Formats and Views' to 'Full Image', "
                                            "'Normal', or 'Panorama'.";
    QTest::newRow("mini viewer") << garden << "mini viewer" << QString();
    QTest::newRow("older firmware, both lenses")
        << QString(orvanetest::demo::kLobby) << "older firmware"
        << "Obscured image areas cannot be edited!\nPlease switch either to the left or to the right sensor.";
    QTest::newRow("exposure multi-view")
        << garden << "pip exposure"
        << "Exposure windows cannot be edited!\nPlease switch the camera display mode in 'Image Formats and Views' "
           "to 'Full Image', 'Normal', or 'Panorama'.";
    QTest::newRow("video motion sub-view")
        << QString(orvanetest::demo::kLobby) << "crop video motion"
        << "Video motion windows cannot be edited!\nPlease switch 'Image Formats and Views > Application "
           "Subviews' to 'All'.";
}

void TestAreaEditors::refusals()
{
    QFETCH(QString, camera);
    QFETCH(QString, state);
    QFETCH(QString, text);
    OrvaneWindow* window = windowWith(qPrintable(camera));
    QVERIFY(window);
    if (state.startsWith(QLatin1String("pip"))) {
        // The camera shows the lens as a picture in the picture.
        auto* mode = dynamic_cast<tq::StringOptionsProperty*>(
            tq::sim::SimCameraConfig::of(kCamera)->properties().property(0x7000004, 0));
        QVERIFY(mode);
        mode->value().setSelectedValue(QStringLiteral("pip"));
    } else if (state.startsWith(QLatin1String("crop"))) {
        window->views().mainVideoElement()->cropSubview(0);
    } else if (state == QLatin1String("older firmware")) {
        setFirmware(QStringLiteral("3.9.8.5"));
    }
    if (state.endsWith(QLatin1String("exposure"))) {
        window->findChild<LiveViewExposureWindows*>()->setImageContext(true);
    } else if (state.endsWith(QLatin1String("video motion"))) {
        window->findChild<LiveViewVideoMotionWindows*>()->setEventContext(true);
        window->getAction(tq::kActionVideoMotion)->trigger();
        tq::SessionConfigurator::setVideoMotionMode(window->getConfigSession(kCamera), 86, {}, 1, nullptr,
                                                    tq::SessionConfigurator::k_vmProfileName);
        window->findChild<LiveViewVideoMotionWindows*>()->showVideoMotionWindows(0, false);
    } else {
        openObscuredAreas(window);
    }
    if (state == QLatin1String("mini viewer")) {
        window->getAction(tq::kActionObscuredAreas)->setChecked(false);
        window->findChild<LiveViewLayouts*>()->miniViewer(true);
        tq::OnScreenHelper::clearJournal();
        window->findChild<LiveViewObscuredAreas*>()->showObscureAreaControls();
        QVERIFY(tq::OnScreenHelper::journal().isEmpty());
        return;
    }
    QVERIFY2(window->onScreenDisplay()->texts().contains(text),
             qPrintable(window->onScreenDisplay()->texts().join(QLatin1Char('|'))));
    if (state != QLatin1String("pip lens 0"))
        QVERIFY(!window->onScreenDisplay()->texts().contains(kObscuredHint));
}

// The committed area is black in the camera's picture, in the main image
// and in a second view of the same camera.
void TestAreaEditors::maskShowsInTheStream()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    openObscuredAreas(window);
    const QRect pane = window->views().mainVideoElement()->framePane();
    const QRect first(pane.left() + pane.width() / 8, pane.top() + pane.height() / 3, pane.width() / 4,
                      pane.height() / 4);
    const QRect second(pane.left() + pane.width() / 2, pane.top() + pane.height() / 8, pane.width() / 5,
                       pane.height() / 5);
    QVERIFY(drawArea(window, first));
    QVERIFY(drawArea(window, second));
    QTRY_COMPARE(areasOnCamera(0).size(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(blackAt(window, first) && blackAt(window, second), 10000);
    window->findChild<LiveViewObscuredAreas*>()->showObscureAreaControls();
    orvanetest::saveShot(window, QStringLiteral("area-editors-obscured-areas.png"));
}

// In the Image context the user's own exposure windows are drawn: with Alt
// held the window is flagged and drawn in its own colour; the commit makes
// the preset "extra" and the camera holds both windows with their flags,
// which come back when the editor draws them again.
void TestAreaEditors::exposureWindowsDrawnWithAndWithoutAlt()
{
    tq::FakeKeyboardState keyboard;
    tq::KeyboardState* const system = tq::KeyboardState::setInstance(&keyboard);
    const auto restore = qScopeGuard([system] { tq::KeyboardState::setInstance(system); });
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    QTRY_VERIFY(window->actionEnabled(tq::kActionExposureWindows));
    // The presets by their names.
    QStringList entries = window->menuEntries(tq::kActionExposureWindows);
    for (const char* name : { "Whole Image", "Lower Quarter", "Centre", "Own Windows" })
        QVERIFY2(entries.contains(QLatin1String(name)), qPrintable(entries.join(QLatin1Char('|'))));
    window->findChild<LiveViewExposureWindows*>()->setImageContext(true);
    // Measured in the view, the camera has no windows to draw on the picture.
    QVERIFY(window->onScreenDisplay()->rect_controls(window).isEmpty());

    // A named preset from the menu: measured in the recorded image, in the
    // preset's window, drawn in the preset colour.
    QMenu* menu = window->actions().menuHandler().toolButtonMenu(tq::kActionExposureWindows);
    QVERIFY(menu);
    QVERIFY(chooseEntry(menu, QStringLiteral("Centre")));
    QTRY_COMPARE(optionOnCamera(0x7001000, 0), QStringLiteral("center"));
    QTRY_COMPARE(optionOnCamera(0x7001003, 0), QStringLiteral("recording"));
    QList<tq::OnScreenControl*> shown = window->onScreenDisplay()->rect_controls(window);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first()->colorIndex(), 5);
    const QRect pane = window->views().mainVideoElement()->framePane();
    QVERIFY(near(boundsOf(shown.first()),
                 QRect(pane.left() + pane.width() / 4, pane.top() + pane.height() / 4, pane.width() / 2,
                       pane.height() / 2),
                 2));
    orvanetest::saveShotWithMenu(window, window->actions().menuHandler().toolButtonForAction(tq::kActionExposureWindows), menu,
                                 QStringLiteral("area-editors-exposure-preset-menu.png"));
    // The user's own windows: none yet.
    QVERIFY(chooseEntry(menu, QStringLiteral("Own Windows")));
    QTRY_COMPARE(optionOnCamera(0x7001000, 0), QStringLiteral("extra"));
    QVERIFY(window->onScreenDisplay()->rect_controls(window).isEmpty());

    keyboard.setModifiers(Qt::AltModifier);
    tq::OnScreenControl* flagged = drawArea(window, QRect(pane.topLeft() + QPoint(30, 30), QSize(90, 70)));
    QVERIFY(flagged);
    QCOMPARE(flagged->colorIndex(), 7);
    keyboard.setModifiers(Qt::NoModifier);
    QTRY_COMPARE(exposureOnCamera(0).size(), 1);
    QCOMPARE(optionOnCamera(0x7001000, 0), QStringLiteral("extra"));
    QVERIFY(exposureOnCamera(0).first().flag());

    QVERIFY(drawArea(window, QRect(pane.center(), QSize(80, 60))));
    QTRY_COMPARE(exposureOnCamera(0).size(), 2);
    QCOMPARE(exposureOnCamera(0).at(0).flag(), true);
    QCOMPARE(exposureOnCamera(0).at(1).flag(), false);

    // Drawn again from the camera: colour by flag, last window first.
    window->findChild<LiveViewExposureWindows*>()->exposureWindow(false);
    shown = window->onScreenDisplay()->rect_controls(window);
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(0)->colorIndex(), 6);
    QCOMPARE(shown.at(1)->colorIndex(), 7);
    QCOMPARE(shown.at(1)->userData(tq::OnScreenControl::eSettingFlag).toBool(), true);
    orvanetest::saveShot(window, QStringLiteral("area-editors-exposure-windows.png"));

    // The menu's entry shows the windows in the camera's picture, and
    // leaves them to the camera again ("auto").
    for (const QString& shownOnCamera : { QString(tq::kPropertyOn), QStringLiteral("auto") }) {
        QVERIFY(chooseEntry(window->actions().menuHandler().toolButtonMenu(tq::kActionExposureWindows),
                            QStringLiteral("Show Exposure Windows")));
        QTRY_COMPARE(optionOnCamera(0x7001002, tq::HasProperties::k_contextIndexDefault), shownOnCamera);
    }
}

// Image > Exposure Windows, the own windows chosen in the button's menu,
// then a window drawn with the mouse on the active lens as a user draws it
// (a press dragged out to a rectangle, or the corners clicked one by one
// where the camera takes polygons): on every kind of camera the camera
// holds it where it was drawn, and the editor draws it again from there.
void TestAreaEditors::exposureWindowDrawnWithTheMouse_data()
{
    QTest::addColumn<QString>("camera");
    QTest::newRow("one lens") << QString(orvanetest::demo::kGarden);
    QTest::newRow("two lenses") << QString(orvanetest::demo::kLobby);
    QTest::newRow("dual-lens panorama") << QString(orvanetest::demo::kParking);
    QTest::newRow("door station") << QString(orvanetest::demo::kSideDoor);
    QTest::newRow("concierge door station") << QString(orvanetest::demo::kEntrance);
    QTest::newRow("remote camera, older firmware") << QString(orvanetest::demo::kWarehouse);
}

void TestAreaEditors::exposureWindowDrawnWithTheMouse()
{
    QFETCH(QString, camera);
    OrvaneWindow* window = windowWith(qPrintable(camera));
    QVERIFY(window);
    tq::VideoElement* main = window->views().mainVideoElement();
    if (camera == QLatin1String(orvanetest::demo::kParking)) {
        // Its panorama view refuses every editor: the full image first.
        auto* mode = dynamic_cast<tq::StringOptionsProperty*>(
            tq::sim::SimCameraConfig::of(kCamera)->properties().property(0x7000004, 0));
        QVERIFY(mode);
        mode->value().setSelectedValue(QStringLiteral("simple"));
        QTRY_COMPARE(main->tqfSubWindowCount(), 1);
    }
    QTRY_VERIFY(window->actionEnabled(tq::kActionExposureWindows));
    window->getAction(tq::kActionImage)->trigger();
    QVERIFY(window->actionChecked(tq::kActionImage));
    // Latched off and on: the camera shows its windows ("auto" is off).
    window->getAction(tq::kActionExposureWindows)->trigger();
    QTRY_COMPARE(optionOnCamera(0x7001002, tq::HasProperties::k_contextIndexDefault), QString(tq::kPropertyOn));
    window->getAction(tq::kActionExposureWindows)->trigger();
    QTRY_COMPARE(optionOnCamera(0x7001002, tq::HasProperties::k_contextIndexDefault), QStringLiteral("auto"));
    window->getAction(tq::kActionExposureWindows)->trigger();
    QTRY_COMPARE(optionOnCamera(0x7001002, tq::HasProperties::k_contextIndexDefault), QString(tq::kPropertyOn));
    const int active = main->getActiveEye();
    QVERIFY(chooseEntry(window->actions().menuHandler().toolButtonMenu(tq::kActionExposureWindows), QStringLiteral("Own Windows")));
    QTRY_COMPARE(optionOnCamera(0x7001000, active), QStringLiteral("extra"));
    QTRY_COMPARE(optionOnCamera(0x7001003, active), QStringLiteral("recording"));

    const QRect lens = main->getEyeLimitRect(active);
    const QRect drawn(lens.left() + lens.width() / 4, lens.top() + lens.height() / 4, lens.width() / 3,
                      lens.height() / 3);
    QVERIFY2(mouseDraw(window, drawn), qPrintable(window->onScreenDisplay()->texts().join(QLatin1Char('|'))));
    QTRY_COMPARE(exposureOnCamera(active).size(), 1);

    // Drawn again from what the camera holds, where it was drawn.
    window->findChild<LiveViewExposureWindows*>()->exposureWindow(false);
    const QList<tq::OnScreenControl*> shown = window->onScreenDisplay()->rect_controls(window);
    QCOMPARE(shown.size(), 1);
    const QRect again = boundsOf(shown.first());
    QVERIFY2(near(again, drawn, 3),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(again.x()).arg(again.y()).arg(again.width()).arg(again.height())));
}

// In the Event context a drawn video-motion window switches the lens to the
// custom mode with the windows on screen; the camera then sees motion only
// where a window crosses the street.
void TestAreaEditors::videoMotionWindowsCommittedAsCustomMode()
{
    tq::FakeKeyboardState keyboard;
    tq::KeyboardState* const system = tq::KeyboardState::setInstance(&keyboard);
    const auto restore = qScopeGuard([system] { tq::KeyboardState::setInstance(system); });
    OrvaneWindow* window = windowWith(orvanetest::demo::kLobby);
    QVERIFY(window);
    window->findChild<LiveViewVideoMotionWindows*>()->setEventContext(true);
    // Armed with a preset: no windows of the user's yet.
    QVERIFY(window->actionEnabled(tq::kActionVideoMotion));
    window->getAction(tq::kActionVideoMotion)->trigger();
    tq::VideoElement* main = window->views().mainVideoElement();
    const int active = main->getActiveEye();
    QTRY_COMPARE(optionOnCamera(0x7019000, active), QStringLiteral("preset0"));
    // The other lens armed as well (a lens switched off shows no windows).
    tq::SessionConfigurator::setVideoMotionMode(window->getConfigSession(kCamera), 86, {}, 1 - active, nullptr,
                                                tq::SessionConfigurator::k_vmProfileName);
    const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(kCamera);
    QVERIFY(tq::sim::SimMotionWindows::motionSeen(*config));
    window->findChild<LiveViewVideoMotionWindows*>()->showVideoMotionWindows(0, false);
    // The preset's window, the whole lens, is drawn; deleted, the lens
    // watches its own (no) windows.
    QList<tq::OnScreenControl*> shown = window->onScreenDisplay()->rect_controls(window);
    QCOMPARE(shown.size(), 2);
    QVERIFY(near(boundsOf(shown.last()), main->getEyeLimitRect(active), 2));
    shown.last()->userDelete();
    QTRY_COMPARE(optionOnCamera(0x7019000, active), QStringLiteral("custom"));
    QVERIFY(window->onScreenDisplay()->texts().contains(
        QStringLiteral("Draw rectangles to define custom video motion windows!")));

    // A window in the sky of the active lens: the custom mode, no motion.
    const QRect lens = main->getEyeLimitRect(main->getActiveEye());
    keyboard.setModifiers(Qt::AltModifier);
    tq::OnScreenControl* sky = drawArea(window, QRect(lens.topLeft() + QPoint(lens.width() / 3, 4), QSize(40, 20)));
    keyboard.setModifiers(Qt::NoModifier);
    QVERIFY(sky);
    QCOMPARE(sky->colorIndex(), 9);
    QCOMPARE(sky->userData(tq::OnScreenControl::eSettingAltFlag).toBool(), true);
    QTRY_COMPARE(optionOnCamera(0x7019000, main->getActiveEye()), QStringLiteral("custom"));
    const auto windowsOnCamera = [](int lens) {
        const auto* list = dynamic_cast<const tq::VideoMotionWindowListProperty*>(
            tq::sim::SimCameraConfig::of(kCamera)->properties().property(0xe002001, lens));
        return list ? list->value().size() : -1;
    };
    QTRY_COMPARE(windowsOnCamera(main->getActiveEye()), 1);
    // The other lens of the camera watching no window either.
    auto* otherMode = dynamic_cast<tq::StringOptionsProperty*>(config->properties().property(0x7019000, 1 - active));
    QVERIFY(otherMode);
    otherMode->value().setSelectedValue(QStringLiteral("custom"));
    QVERIFY(!tq::sim::SimMotionWindows::motionSeen(*config));

    // Shown again from the camera, flagged in its own colour, beside the
    // preset window the window's session still holds for the other lens; a
    // second window across the street brings the motion back.
    window->findChild<LiveViewVideoMotionWindows*>()->showVideoMotionWindows(0, false);
    shown = window->onScreenDisplay()->rect_controls(window);
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.last()->colorIndex(), 9);
    QCOMPARE(shown.last()->userData(tq::OnScreenControl::eSettingAltFlag).toBool(), true);
    QVERIFY(drawArea(window, QRect(lens.left() + 10, lens.top() + lens.height() * 2 / 3, lens.width() - 20, 30)));
    QTRY_COMPARE(windowsOnCamera(main->getActiveEye()), 2);
    QVERIFY(tq::sim::SimMotionWindows::motionSeen(*config));
    window->findChild<LiveViewVideoMotionWindows*>()->showVideoMotionWindows(0, false);
    orvanetest::saveShot(window, QStringLiteral("area-editors-video-motion-windows.png"));
}

// A zoomed picture is zoomed out before areas are drawn on it: the editor
// shows only the wait, and the zoom-out signal shows it without the user.
void TestAreaEditors::zoomedPictureWaitsForTheZoomOut()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    tq::VideoElement* main = window->views().mainVideoElement();
    main->zoomIn();
    QVERIFY(main->pannedTiltedOrZoomed());
    tq::OnScreenHelper::clearJournal();
    openObscuredAreas(window);
    QVERIFY(window->onScreenDisplay()->progress());
    bool waited = false;
    for (const tq::OnScreenHelper::Call& call : tq::OnScreenHelper::journal()) {
        if (call.function == QLatin1String("showOnScreenProgress") && call.duration == 15000
            && call.offset == QPoint(0, -32) && call.alignment == (Qt::AlignHCenter | Qt::AlignBottom))
            waited = true;
    }
    QVERIFY(waited);
    QVERIFY(!window->onScreenDisplay()->texts().contains(kObscuredHint));
    // Another camera's zoom changes nothing.
    window->findChild<LiveViewEditContext*>()->zoomChanged(QStringLiteral("cam-02"), 1000, 0, 0);
    QVERIFY(!window->onScreenDisplay()->texts().contains(kObscuredHint));
    QTRY_VERIFY(!main->pannedTiltedOrZoomed());
    QTRY_VERIFY(window->onScreenDisplay()->texts().contains(kObscuredHint));
    QVERIFY(!window->onScreenDisplay()->progress());
}

// Leaving a tool-bar context, whichever way, ends every editor of it that
// is on: a press and drag on the picture afterwards creates nothing and
// sends the camera nothing; the custom size gives the camera back the size
// it had. Each row opens its editor as a user does (the context's button,
// then the editor's), then leaves by the context's button again, by
// another context's button, or by hiding the tool bars (after which the
// home view stays disabled with the other actions of the tool bars).
void TestAreaEditors::leavingAContextEndsItsEditors_data()
{
    QTest::addColumn<int>("context");
    QTest::addColumn<int>("editor");
    QTest::addColumn<QString>("way");
    // Format 116, Image 115, Event 92, analytics 100; 63 hides the tool bars.
    QTest::newRow("obscured areas, Format again") << 116 << 189 << "button";
    QTest::newRow("obscured areas, Event") << 116 << 189 << "92";
    QTest::newRow("obscured areas, Image") << 116 << 189 << "115";
    QTest::newRow("obscured areas, tool bars hidden") << 116 << 189 << "63";
    QTest::newRow("custom size, Format again") << 116 << 187 << "button";
    QTest::newRow("custom size, Event") << 116 << 187 << "92";
    QTest::newRow("exposure windows, Image again") << 115 << 184 << "button";
    QTest::newRow("exposure windows, Format") << 115 << 184 << "116";
    QTest::newRow("exposure windows, tool bars hidden") << 115 << 184 << "63";
    QTest::newRow("video-motion windows, Event again") << 92 << 163 << "button";
    QTest::newRow("video-motion windows, Format") << 92 << 163 << "116";
    QTest::newRow("detection areas, analytics again") << 100 << 210 << "button";
    QTest::newRow("detection areas, Image") << 100 << 210 << "115";
    QTest::newRow("counting lines, Event") << 100 << 211 << "92";
    QTest::newRow("minimum size, tool bars hidden") << 100 << 212 << "63";
}

void TestAreaEditors::leavingAContextEndsItsEditors()
{
    QFETCH(int, context);
    QFETCH(int, editor);
    QFETCH(QString, way);
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    tq::VideoElement* main = window->views().mainVideoElement();
    const QString sizeBefore = optionOnCamera(0x7000001, tq::HasProperties::k_contextIndexDefault);
    if (editor == 187) {
        // A size other than the one the custom size is drawn on.
        QVERIFY(chooseEntry(window->actions().menuHandler().toolButtonMenu(tq::kActionImageSize), QStringLiteral("1280 x 960")));
        QTRY_COMPARE(main->frameSize(), QSize(1280, 960));
    }
    const QString size = optionOnCamera(0x7000001, tq::HasProperties::k_contextIndexDefault);
    QVERIFY(editor != 187 || size != sizeBefore);

    window->getAction(context)->trigger();
    QVERIFY(window->actionChecked(context));
    if (editor == 184) {
        QTRY_VERIFY(window->actionEnabled(tq::kActionExposureWindows));
        QVERIFY(chooseEntry(window->actions().menuHandler().toolButtonMenu(tq::kActionExposureWindows), QStringLiteral("Own Windows")));
        QTRY_COMPARE(optionOnCamera(0x7001003, 0), QStringLiteral("recording"));
    } else {
        QTRY_VERIFY(window->actionEnabled(editor));
        window->getAction(editor)->trigger();
        QVERIFY(window->actionChecked(editor));
    }
    if (editor == 187)
        QTRY_COMPARE(main->frameSize(), QSize(640, 480));
    if (editor == 163)
        QTRY_COMPARE(optionOnCamera(0x7019000, 0), QStringLiteral("preset0"));
    QTRY_VERIFY(LiveWindowFixture::setsRead(window, kCamera, tq::ePsImage));

    if (way == QLatin1String("button"))
        window->getAction(context)->trigger();
    else
        window->getAction(way.toInt())->trigger();
    QVERIFY(!window->actionChecked(context));
    if (way == QLatin1String("63"))
        QVERIFY(!window->actionEnabled(tq::kActionHomeView));
    if (editor == 187)
        QTRY_COMPARE(optionOnCamera(0x7000001, tq::HasProperties::k_contextIndexDefault), size);
    // Whatever leaving sent has arrived.
    QTRY_VERIFY(LiveWindowFixture::setsRead(window, kCamera, tq::ePsImage));
    QTest::qWait(50);

    const int before = commits();
    const QRect pane = main->framePane();
    const QRect dragged(pane.left() + pane.width() / 4, pane.top() + pane.height() / 4, pane.width() / 3,
                        pane.height() / 3);
    QVERIFY(!mouseDraw(window, dragged));
    QVERIFY(window->onScreenDisplay()->rect_controls(window).isEmpty());
    QCOMPARE(commits(), before);
    QVERIFY(areasOnCamera(0).isEmpty());
    QVERIFY(exposureOnCamera(0).isEmpty());
    if (editor == 189 && way == QLatin1String("button"))
        orvanetest::saveShot(window, QStringLiteral("area-editors-format-left-with-obscured-areas.png"));
}

// A refresh for other editors while the video-motion editor is open in the
// Event context unchecks its action.
void TestAreaEditors::refreshRestrictedToOtherEditorsUnchecksVideoMotion()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    window->findChild<LiveViewVideoMotionWindows*>()->setEventContext(true);
    window->getAction(tq::kActionVideoMotion)->trigger();
    QTRY_COMPARE(optionOnCamera(0x7019000, 0), QStringLiteral("preset0"));
    QVERIFY(window->actionChecked(tq::kActionVideoMotion));
    window->findChild<LiveViewEditContext*>()->setEditContext(TApplActions{ tq::kActionVideoMotion });
    QVERIFY(window->actionChecked(tq::kActionVideoMotion));
    window->findChild<LiveViewEditContext*>()->setEditContext(TApplActions{ tq::kActionImageSize, tq::kActionObscuredAreas });
    QVERIFY(!window->actionChecked(tq::kActionVideoMotion));
}

ORVANE_TEST_MAIN(TestAreaEditors)
#include "tst_areaeditors.moc"
