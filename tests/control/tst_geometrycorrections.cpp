#include "support/TestEnvironment.h"
#include "actiontable/ApplActionIds.h"
#include "control/LiveViewGeometryCorrections.h"

#include "layoutengine/VideoElement.h"
#include "deviceproperties/Properties.h"
#include "devicedriverkit/INodeConfigSession.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimGeometryCorrections.h"
#include "sim/SimJournal.h"
#include "sim/SimNetwork.h"
#include "support/LiveWindowFixture.h"
#include "support/ModalAnswerer.h"
#include "support/Screenshots.h"
#include "support/SimFixture.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "viewwidgets/OnScreenPushControl.h"
#include "windows/OrvaneWindow.h"
#include "control/LiveViewDisplayMode.h"

#include <QAction>

using orvanetest::LiveWindowFixture;
using tq::sim::SimCamera;
using tq::sim::SimGeometryCorrections;
using tq::sim::SimJournal;

namespace {

const char kCamera[] = "cam-01";

tq::PropertyMap& cameraProperties()
{
    return tq::sim::SimCameraConfig::of(kCamera)->properties();
}

long correctionOnCamera(quint32 id, int lens)
{
    const auto* value = dynamic_cast<const tq::LongProperty*>(cameraProperties().property(tq::PropertyID(id), lens));
    return value ? value->value() : -999;
}

QString displayModeOnCamera(int lens)
{
    const auto* mode =
        dynamic_cast<const tq::StringOptionsProperty*>(cameraProperties().property(tq::PropertyID(0x7000004), lens));
    return mode && mode->value().hasValidSelection() ? mode->value().getSelectedValue() : QString();
}

void mountCamera(int mounting, bool multiDisplay)
{
    const tq::sim::SimCameraPtr record = tq::sim::SimNetwork::instance()->camera(kCamera);
    record->setCapability(SimCamera::eCapMultiDisplay, multiDisplay);
    record->mounting = QVector<int>(record->lensCount, mounting);
}

QList<tq::OnScreenPushControl*> pushButtons(OrvaneWindow* window)
{
    QList<tq::OnScreenPushControl*> buttons;
    for (tq::OnScreenControl* control : window->onScreenDisplay()->controls(window))
        if (auto* button = qobject_cast<tq::OnScreenPushControl*>(control))
            buttons.append(button);
    return buttons;
}

// A press on an on-screen button of the main image, as the user makes it.
void clickButton(OrvaneWindow* window, tq::OnScreenPushControl* button)
{
    tq::VideoElement* main = window->views().mainVideoElement();
    const QPoint centre = button->geometry(main->rect()).center();
    QTest::mouseClick(main, Qt::LeftButton, Qt::NoModifier, centre);
}

// How far two frames differ: the share of sampled pixels whose grey
// differs by more than a little; half 1: the right half only, -1 the left
// half only (a frame of both lenses holds lens 0 on the right).
double difference(const QImage& a, const QImage& b, int half = 0)
{
    if (a.isNull() || b.isNull() || a.size() != b.size())
        return 1.0;
    int changed = 0;
    int samples = 0;
    const int left = half > 0 ? a.width() / 2 : 0;
    const int right = half < 0 ? a.width() / 2 : a.width();
    for (int y = 4; y < a.height(); y += 8) {
        for (int x = left + 4; x < right; x += 8) {
            ++samples;
            if (qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 24)
                ++changed;
        }
    }
    return samples ? double(changed) / samples : 0.0;
}

// The right lens's image changed by more than the left one's: the light of
// the scene changes with the time of day in both, a correction of lens 0
// only in the right one.
bool rightLensCorrected(OrvaneWindow* window, const QImage& before)
{
    const QImage now = window->views().mainVideoElement()->getCurrentImage();
    return difference(now, before, 1) - difference(now, before, -1) > 0.1;
}

} // namespace

// The geometry corrections of the live view on a simulated hemispheric
// camera: the panels appear on the main image (after the display mode the
// correction needs), their buttons reach the camera, which corrects its own
// picture; a camera of the wrong mounting or kind gets the action unchecked
// at once.
class TestGeometryCorrections : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void panelsCorrectThePicture_data();
    void panelsCorrectThePicture();
    void northInstallationTurnsThePicture();
    void wrongCameraUnchecksAtOnce_data();
    void wrongCameraUnchecksAtOnce();
    void panelWaitsForTheCameraOwnControls();
    void panoramaInstallationStoresToFlash();

private:
    // A window over a copy of the demonstration camera, its lenses mounted
    // so (with several displays per lens or not) and read again, as the
    // camera reports itself; cameraOsc: it shows its own on-screen
    // configuration controls.
    OrvaneWindow* windowWith(const char* demoId, int mounting, bool multiDisplay, bool cameraOsc = false);
    QImage steadyFrame(OrvaneWindow* window);
    // The picture once the camera's frames show the display mode the widget
    // reported (frames of the new mode take over once they are coded).
    QImage frameOfNewMode(OrvaneWindow* window, const QSignalSpy& shown, const QImage& old);

    LiveWindowFixture m_fixture;
};

void TestGeometryCorrections::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestGeometryCorrections::cleanupTestCase()
{
    m_fixture.deleteWindow();
}

OrvaneWindow* TestGeometryCorrections::windowWith(const char* demoId, int mounting, bool multiDisplay, bool cameraOsc)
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
    mountCamera(mounting, multiDisplay);
    if (cameraOsc)
        cameraProperties().set(std::make_unique<tq::BoolProperty>(tq::PropertyID(0x10006), true));
    window->retrieveNode(QString::fromLatin1(kCamera), false);
    const auto readAgain = [window, cameraOsc] {
        const boost::shared_ptr<tq::INodeConfigSession> session = window->getConfigSession(kCamera);
        return LiveWindowFixture::setsRead(window, kCamera, tq::ePsImage)
            && (!cameraOsc || (session && session->property(tq::EBoolProperty(0x10006))));
    };
    QTest::qWait(50);
    if (!QTest::qWaitFor(readAgain, 10000))
        return nullptr;
    SimJournal::instance().clear();
    return window;
}

// The picture once the camera's frames have settled (two frames 300 ms
// apart alike).
QImage TestGeometryCorrections::steadyFrame(OrvaneWindow* window)
{
    QImage last = window->views().mainVideoElement()->getCurrentImage();
    for (int i = 0; i < 20; ++i) {
        QTest::qWait(300);
        const QImage frame = window->views().mainVideoElement()->getCurrentImage();
        if (!frame.isNull() && difference(frame, last) < 0.03)
            return frame;
        last = frame;
    }
    qWarning("the picture did not settle");
    return last;
}

QImage TestGeometryCorrections::frameOfNewMode(OrvaneWindow* window, const QSignalSpy& shown, const QImage& old)
{
    if (!QTest::qWaitFor([&shown] { return !shown.isEmpty(); }, 10000))
        return QImage();
    const auto changed = [window, &old] { return difference(window->views().mainVideoElement()->getCurrentImage(), old) > 0.2; };
    if (!QTest::qWaitFor(changed, 5000))
        return QImage();
    return steadyFrame(window);
}

void TestGeometryCorrections::panelsCorrectThePicture_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<quint32>("property");
    QTest::addColumn<QString>("shot");

    QTest::newRow("trapezoid") << int(tq::kActionTrapezoid) << quint32(SimGeometryCorrections::kTrapezoidId)
                               << QStringLiteral("trapezoid");
    QTest::newRow("horizon") << int(tq::kActionHorizon) << quint32(SimGeometryCorrections::kHorizonId)
                             << QStringLiteral("horizon");
}

// A wall-mounted lens with several displays, switched to the panorama view
// (which the trapezoid correction needs before it is offered): each click on
// a panel button reaches the camera, whose picture changes.
void TestGeometryCorrections::panelsCorrectThePicture()
{
    QFETCH(int, action);
    QFETCH(quint32, property);
    QFETCH(QString, shot);

    OrvaneWindow* window = windowWith(orvanetest::demo::kLobby, SimCamera::eMountingWall, true);
    QVERIFY(window);
    window->getAction(tq::kActionFormat)->setChecked(true);
    // The widget reports the first frame of the new display mode.
    QSignalSpy shown(window->views().mainVideoElement(), SIGNAL(propertyChanged(tq::NodeID, tq::PropertyID)));
    const QImage simple = steadyFrame(window);
    // The panorama view suits the other row layout: the user keeps his.
    orvanetest::ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::No, QStringLiteral("Switch Layout"));
    window->findChild<LiveViewDisplayMode*>()->changeDisplayMode(QStringLiteral("panorama"), true);
    QTRY_COMPARE_WITH_TIMEOUT(displayModeOnCamera(0), QStringLiteral("panorama"), 5000);
    QTRY_VERIFY(window->actionEnabled(action));
    window->getAction(action)->setChecked(true);
    QCOMPARE(pushButtons(window).size(), 2);
    QVERIFY(window->getAction(action)->isChecked());
    const QImage before = frameOfNewMode(window, shown, simple);
    QVERIFY(!before.isNull());
    QVERIFY(answerer.waitDone());
    QVERIFY(answerer.unexpected().isEmpty());
    orvanetest::saveShot(window->views().mainVideoElement(), QStringLiteral("correction-%1-before.png").arg(shot));

    for (int i = 0; i < 4; ++i)
        clickButton(window, pushButtons(window).at(1));
    QCOMPARE(correctionOnCamera(property, 0), 4L);
    clickButton(window, pushButtons(window).at(0));
    QCOMPARE(correctionOnCamera(property, 0), 3L);
    // The active lens (0, on the right) shows the correction.
    QTRY_VERIFY_WITH_TIMEOUT(rightLensCorrected(window, before), 10000);
    steadyFrame(window);
    orvanetest::saveShot(window->views().mainVideoElement(), QStringLiteral("correction-%1-after.png").arg(shot));

    // Unchecked, the panel goes; the camera keeps its correction.
    window->getAction(action)->setChecked(false);
    QVERIFY(pushButtons(window).isEmpty());
    QCOMPARE(correctionOnCamera(property, 0), 3L);
}

// On a ceiling-mounted lens the north installation shows the lens-corrected
// view first, then the compass; the user turns the picture with an arrow
// and finishing takes that direction as north: the automatic turning
// stops, "North orientation set!" shows and the camera turns its picture.
void TestGeometryCorrections::northInstallationTurnsThePicture()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kLobby, SimCamera::eMountingCeiling, true);
    QVERIFY(window);
    QVERIFY(window->actionEnabled(tq::kActionNorthInstallation));
    window->getAction(tq::kActionFormat)->setChecked(true);
    QSignalSpy shown(window->views().mainVideoElement(), SIGNAL(propertyChanged(tq::NodeID, tq::PropertyID)));
    const QImage simple = steadyFrame(window);
    window->getAction(tq::kActionNorthInstallation)->setChecked(true);
    QVERIFY(pushButtons(window).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(displayModeOnCamera(0), QStringLiteral("lenscorr_b27"), 5000);
    // The picture's new image window draws the compass again.
    QTRY_COMPARE_WITH_TIMEOUT(pushButtons(window).size(), 2, 10000);
    const QImage before = frameOfNewMode(window, shown, simple);
    QVERIFY(!before.isNull());
    orvanetest::saveShot(window->views().mainVideoElement(), QStringLiteral("correction-north-before.png"));

    tq::VideoElement* main = window->views().mainVideoElement();
    const QPoint arrow = pushButtons(window).at(1)->geometry(main->rect()).center();
    QTest::mousePress(main, Qt::LeftButton, Qt::NoModifier, arrow);
    QTRY_VERIFY(main->autoMoveState() != 0);
    QTest::qWait(600);
    QTest::mouseRelease(main, Qt::LeftButton, Qt::NoModifier, arrow);
    QCOMPARE(main->autoMoveState(), 0u);
    QTest::mousePress(main, Qt::LeftButton, Qt::NoModifier, arrow);
    QTest::qWait(300);
    // Finished while the picture still turns.
    window->getAction(tq::kActionNorthInstallation)->setChecked(false);
    QCOMPARE(main->autoMoveState(), 0u);
    QVERIFY(window->onScreenDisplay()->texts().contains(QStringLiteral("North orientation set!")));
    QVERIFY(pushButtons(window).isEmpty());
    const long north = correctionOnCamera(SimGeometryCorrections::kNorthId, 0);
    QVERIFY2(north != 0, qPrintable(QString::number(north)));
    QTRY_VERIFY_WITH_TIMEOUT(rightLensCorrected(window, before), 10000);
    steadyFrame(window);
    orvanetest::saveShot(window->views().mainVideoElement(), QStringLiteral("correction-north-after.png"));
}

void TestGeometryCorrections::wrongCameraUnchecksAtOnce_data()
{
    QTest::addColumn<QString>("demo");
    QTest::addColumn<int>("mounting");
    QTest::addColumn<bool>("multiDisplay");
    QTest::addColumn<int>("action");

    const int ceiling = SimCamera::eMountingCeiling;
    const int wall = SimCamera::eMountingWall;
    const int floor = SimCamera::eMountingFloor;
    const QString lobby = orvanetest::demo::kLobby;
    QTest::newRow("north on a wall") << lobby << wall << true << int(tq::kActionNorthInstallation);
    QTest::newRow("north on a floor") << lobby << floor << true << int(tq::kActionNorthInstallation);
    QTest::newRow("trapezoid on a ceiling") << lobby << ceiling << true << int(tq::kActionTrapezoid);
    QTest::newRow("horizon on a floor") << lobby << floor << true << int(tq::kActionHorizon);
    QTest::newRow("horizon, one display") << lobby << wall << false << int(tq::kActionHorizon);
    QTest::newRow("north, one display") << QString(orvanetest::demo::kGarden) << ceiling << false
                                        << int(tq::kActionNorthInstallation);
}

void TestGeometryCorrections::wrongCameraUnchecksAtOnce()
{
    QFETCH(QString, demo);
    QFETCH(int, mounting);
    QFETCH(bool, multiDisplay);
    QFETCH(int, action);

    OrvaneWindow* window = windowWith(qPrintable(demo), mounting, multiDisplay);
    QVERIFY(window);
    window->getAction(tq::kActionFormat)->setChecked(true);
    const QString modeBefore = displayModeOnCamera(0);
    window->getAction(action)->setChecked(true);
    QVERIFY(!window->getAction(action)->isChecked());
    QVERIFY(pushButtons(window).isEmpty());
    QVERIFY(!window->onScreenDisplay()->progress());
    QTest::qWait(200);
    QCOMPARE(displayModeOnCamera(0), modeBefore);
    QVERIFY(SimJournal::instance().details("commitNode", kCamera).isEmpty());
}

// While the camera shows its own on-screen configuration, the horizon
// correction ends it (the panorama-PTZ flag committed off) and waits with a
// progress bar; the camera's report brings the panel.
void TestGeometryCorrections::panelWaitsForTheCameraOwnControls()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kLobby, SimCamera::eMountingWall, true, true);
    QVERIFY(window);
    QVERIFY(window->findChild<LiveViewGeometryCorrections*>()->checkCameraOscActive());
    window->getAction(tq::kActionFormat)->setChecked(true);
    window->getAction(tq::kActionHorizon)->setChecked(true);
    QVERIFY(pushButtons(window).isEmpty());
    QVERIFY(window->onScreenDisplay()->progress());
    QTRY_VERIFY_WITH_TIMEOUT(!window->findChild<LiveViewGeometryCorrections*>()->checkCameraOscActive(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(pushButtons(window).size(), 2, 5000);
    QVERIFY(!window->onScreenDisplay()->progress());
}

// A dual-lens panorama camera's panorama installation asks for its
// configuration mode; ending it stores the configuration to flash, also
// when the mode had ended already, and also when the Format context is
// left with the installation on.
void TestGeometryCorrections::panoramaInstallationStoresToFlash()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kParking, SimCamera::eMountingWall, false);
    QVERIFY(window);
    window->getAction(tq::kActionFormat)->setChecked(true);
    window->findChild<LiveViewGeometryCorrections*>()->northInstallation(true);
    QTRY_VERIFY(window->views().mainNodePanoConfigActive());
    window->findChild<LiveViewGeometryCorrections*>()->northInstallation(false);
    QVERIFY(!window->views().mainNodePanoConfigActive());
    QCOMPARE(SimJournal::instance().details("flash", kCamera).size(), 1);
    window->findChild<LiveViewGeometryCorrections*>()->northInstallation(false);
    QCOMPARE(SimJournal::instance().details("flash", kCamera).size(), 2);

    // The camera's own button for it.
    QVERIFY(window->actionEnabled(tq::kActionPanoramaInstallation));
    window->getAction(tq::kActionPanoramaInstallation)->trigger();
    QTRY_VERIFY(window->views().mainNodePanoConfigActive());
    window->getAction(tq::kActionEventSettings)->trigger();
    QVERIFY(!window->actionChecked(tq::kActionPanoramaInstallation));
    QVERIFY(!window->views().mainNodePanoConfigActive());
    QCOMPARE(SimJournal::instance().details("flash", kCamera).size(), 3);
}

ORVANE_TEST_MAIN(TestGeometryCorrections)
#include "tst_geometrycorrections.moc"
