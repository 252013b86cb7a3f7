#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "layoutengine/VideoElement.h"
#include "control/LiveViewAnalytics.h"
#include "control/LiveViewAnalyticsLines.h"
#include "control/LiveViewAnalyticsSize.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyValues.h"
#include "sim/SimAnalytics.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimJournal.h"
#include "sim/SimScene.h"
#include "support/FakeKeyboardState.h"
#include "support/LiveWindowFixture.h"
#include "support/Screenshots.h"
#include "support/SimFixture.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "viewwidgets/OnScreenHelper.h"
#include "viewwidgets/OnScreenObjectTrackingLine.h"
#include "viewwidgets/OnScreenRectControl.h"
#include "windows/OrvaneWindow.h"
#include "control/LiveViewDisplayMode.h"

#include <QAction>
#include <QScopeGuard>

using orvanetest::LiveWindowFixture;
using tq::sim::SimAnalytics;
using tq::sim::SimJournal;

namespace {

const char kCamera[] = "cam-01";

tq::sim::SimCameraConfigPtr config()
{
    return tq::sim::SimCameraConfig::of(kCamera);
}

tq::VideoMotionAnalysisLineList linesOnCamera()
{
    const auto* list = config() ? dynamic_cast<const tq::VideoMotionAnalysisLineListProperty*>(
                                      config()->properties().property(0xf014000, 0))
                                : nullptr;
    return list ? list->value() : tq::VideoMotionAnalysisLineList();
}

tq::VideoMotionAnalysisWindowList areasOnCamera()
{
    const auto* list = config() ? dynamic_cast<const tq::VideoMotionAnalysisWindowListProperty*>(
                                      config()->properties().property(0x10014000, 0))
                                : nullptr;
    return list ? list->value() : tq::VideoMotionAnalysisWindowList();
}

long sizeOnCamera()
{
    const auto* size =
        config() ? dynamic_cast<const tq::LongProperty*>(config()->properties().property(0x2014003, 0)) : nullptr;
    return size ? size->value() : -1;
}

QList<int> ids(const tq::VideoMotionAnalysisLineList& lines)
{
    QList<int> result;
    for (const tq::VideoMotionAnalysisLine& line : lines)
        result.append(line.id());
    return result;
}

// A count the camera reports for a line (in: left side to right side).
long reported(quint32 id, int line)
{
    const tq::PropertyContainer* counts = config() ? config()->properties().container(id) : nullptr;
    if (!counts || !counts->contains(line))
        return -1;
    const auto* count = dynamic_cast<const tq::LongProperty*>(counts->property(line));
    return count ? count->value() : -1;
}

int commits()
{
    return SimJournal::instance().details("commitNode", kCamera).size();
}

// The area controls on the picture, without the cover of the other lens.
QList<tq::OnScreenControl*> areaControls(OrvaneWindow* window)
{
    QList<tq::OnScreenControl*> areas;
    for (tq::OnScreenControl* control : window->onScreenDisplay()->rect_controls(window)) {
        if (!control->userData(tq::OnScreenControl::eSettingCover).toBool())
            areas.append(control);
    }
    return areas;
}

QRect boundsOf(const tq::OnScreenControl* control)
{
    return tq::OnScreenControl::boundsOf(control->shape());
}

tq::VideoMotionAnalysisLine line(int id)
{
    return tq::VideoMotionAnalysisLine(0, 0, 0, 10, 10, id, -2, -1, -1, QString(), QString(), QString());
}

} // namespace

// The analytics editors on a simulated analytics camera: detection areas,
// counting lines and the minimum object size drawn with the mouse,
// committed with set 20, and the camera counting the cars of its scene
// that cross a committed line.
class TestAnalyticsEditors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void refusalTexts_data();
    void refusalTexts();
    void unsupportedCameraDisablesTheEditors();
    void nextLineId_data();
    void nextLineId();
    void countingLinesKeepTheirIdsAndNames();
    void oneEditorAtATime();
    void zoomedPictureWaitsForTheZoomOut();
    void dualPanoramaWaitsForTheCamerasReport();
    void detectionAreasStayOnTheirLensWithOneCommit();
    void sizeShownFromTheRememberedRectangle_data();
    void sizeShownFromTheRememberedRectangle();
    void sizeRememberedAcrossARestart();
    void cameraCountsCarsCrossingACommittedLine();

private:
    OrvaneWindow* windowWith(const char* demoId);
    // The analytics context with the editor of the action switched on.
    void openEditor(OrvaneWindow* window, EApplAction action);
    // A press on the main image and the object drawn to the points; waits
    // for the commit.
    tq::OnScreenControl* drawLine(OrvaneWindow* window, const QPoint& from, const QPoint& to);
    tq::OnScreenControl* drawRect(OrvaneWindow* window, const QRect& rect);
    bool waitForSets(OrvaneWindow* window);

    LiveWindowFixture m_fixture;
};

void TestAnalyticsEditors::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestAnalyticsEditors::cleanupTestCase()
{
    m_fixture.deleteWindow();
}

bool TestAnalyticsEditors::waitForSets(OrvaneWindow* window)
{
    const auto ready = [window] {
        return LiveWindowFixture::setsRead(window, kCamera, tq::ePsAnalytics) && window->views().mainVideoElement()
            && window->views().mainVideoElement()->frameSize().isValid();
    };
    return QTest::qWaitFor(ready, 10000);
}

OrvaneWindow* TestAnalyticsEditors::windowWith(const char* demoId)
{
    OrvaneWindow* window = m_fixture.createWindowWithCameraLike(kCamera, demoId);
    if (!window || !waitForSets(window))
        return nullptr;
    SimJournal::instance().clear();
    return window;
}

void TestAnalyticsEditors::openEditor(OrvaneWindow* window, EApplAction action)
{
    window->findChild<LiveViewAnalytics*>()->setTqAnalyticsContext(true);
    window->getAction(action)->setChecked(true);
}

tq::OnScreenControl* TestAnalyticsEditors::drawLine(OrvaneWindow* window, const QPoint& from, const QPoint& to)
{
    tq::VideoElement* main = window->views().mainVideoElement();
    const int before = commits();
    const int lines = window->onScreenDisplay()->line_controls(window).size();
    QTest::mousePress(main, Qt::LeftButton, Qt::NoModifier, from);
    const QList<tq::OnScreenControl*> shown = window->onScreenDisplay()->line_controls(window);
    if (shown.size() != lines + 1)
        return nullptr;
    tq::OnScreenControl* control = shown.last();
    control->userDraw(QPolygon(QVector<QPoint>{ from, to }));
    QTest::mouseRelease(main, Qt::LeftButton, Qt::NoModifier, to);
    if (!QTest::qWaitFor([&] { return commits() > before; }))
        return nullptr;
    return control;
}

tq::OnScreenControl* TestAnalyticsEditors::drawRect(OrvaneWindow* window, const QRect& rect)
{
    tq::VideoElement* main = window->views().mainVideoElement();
    const int before = commits();
    const int controls = window->onScreenDisplay()->rect_controls(window).size();
    QTest::mousePress(main, Qt::LeftButton, Qt::NoModifier, rect.topLeft());
    const QList<tq::OnScreenControl*> shown = window->onScreenDisplay()->rect_controls(window);
    if (shown.size() != controls + 1)
        return nullptr;
    tq::OnScreenControl* control = shown.last();
    control->userDraw(rect);
    QTest::mouseRelease(main, Qt::LeftButton, Qt::NoModifier, rect.bottomRight());
    if (!QTest::qWaitFor([&] { return commits() > before; }))
        return nullptr;
    return control;
}

// A picture the editors cannot work on refuses with the editor's text and
// draws nothing; the text tells the user what to switch.
void TestAnalyticsEditors::refusalTexts_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("text");
    QTest::newRow("areas, display mode")
        << int(tq::kActionDetectionAreas) << "pip"
        << "TqAnalytics detection area cannot be edited!\nPlease switch the camera display mode in 'Image Formats "
           "and Views' to 'Full Image'.";
    QTest::newRow("areas, sub-view")
        << int(tq::kActionDetectionAreas) << "crop"
        << "TqAnalytics detection area cannot be edited!\nPlease switch 'Image Formats and Views > Application "
           "Subviews' to 'All'.";
    QTest::newRow("lines, display mode")
        << int(tq::kActionCountingLines) << "pip"
        << "TqAnalytics counting lines cannot be edited!\nPlease switch the camera display mode in 'Image Formats "
           "and Views' to 'Full Image'.";
    QTest::newRow("lines, sub-view")
        << int(tq::kActionCountingLines) << "crop"
        << "TqAnalytics counting lines cannot be edited!\nPlease switch 'Image Formats and Views > Application "
           "Subviews' to 'All'.";
    QTest::newRow("size, display mode")
        << int(tq::kActionMinimumObjectSize) << "pip"
        << "TqAnalytics minimum object size cannot be edited!\nPlease switch the camera display mode in 'Image "
           "Formats and Views' to 'Full Image'.";
    QTest::newRow("size, sub-view")
        << int(tq::kActionMinimumObjectSize) << "crop"
        << "TqAnalytics minimum object size cannot be edited!\nPlease switch 'Image Formats and Views > "
           "Application Subviews' to 'All'.";
}

void TestAnalyticsEditors::refusalTexts()
{
    QFETCH(int, action);
    QFETCH(QString, state);
    QFETCH(QString, text);
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    if (state == QLatin1String("pip")) {
        auto* mode = dynamic_cast<tq::StringOptionsProperty*>(config()->properties().property(0x7000004, 0));
        QVERIFY(mode);
        mode->value().setSelectedValue(QStringLiteral("pip"));
    } else {
        window->views().mainVideoElement()->cropSubview(0);
    }
    openEditor(window, action);
    QCOMPARE(window->onScreenDisplay()->texts().filter(QStringLiteral("cannot be edited")), QStringList{ text });
    QVERIFY(window->onScreenDisplay()->rect_controls(window).isEmpty());
    QVERIFY(window->onScreenDisplay()->line_controls(window).isEmpty());
    // No press starts an object on a refused picture.
    const QPoint inside = window->views().mainVideoElement()->framePane().center();
    QTest::mousePress(window->views().mainVideoElement(), Qt::LeftButton, Qt::NoModifier, inside);
    QTest::mouseRelease(window->views().mainVideoElement(), Qt::LeftButton, Qt::NoModifier, inside);
    QVERIFY(window->onScreenDisplay()->rect_controls(window).isEmpty());
    QVERIFY(window->onScreenDisplay()->line_controls(window).isEmpty());
}

// A camera without analytics (the older image chip) offers none of the
// three editors.
void TestAnalyticsEditors::unsupportedCameraDisablesTheEditors()
{
    OrvaneWindow* window = m_fixture.createWindowWithCameraLike(kCamera, orvanetest::demo::kWarehouse);
    QVERIFY(window);
    QTRY_VERIFY(LiveWindowFixture::setsRead(window, kCamera, tq::ePsImage));
    window->findChild<LiveViewAnalytics*>()->setTqAnalyticsContext(true);
    for (const EApplAction action :
         { tq::kActionDetectionAreas, tq::kActionCountingLines, tq::kActionMinimumObjectSize })
        QVERIFY2(!window->actionEnabled(action), qPrintable(QString::number(action)));
}

void TestAnalyticsEditors::nextLineId_data()
{
    QTest::addColumn<QList<int>>("used");
    QTest::addColumn<int>("next");
    QTest::newRow("none") << QList<int>{} << 1;
    QTest::newRow("gap") << QList<int>{ 1, 2, 4 } << 3;
    QTest::newRow("unordered") << QList<int>{ 3, 1, 2 } << 4;
    QTest::newRow("one freed") << QList<int>{ 2 } << 1;
}

void TestAnalyticsEditors::nextLineId()
{
    QFETCH(QList<int>, used);
    QFETCH(int, next);
    tq::VideoMotionAnalysisLineList lines;
    for (const int id : used)
        lines.append(line(id));
    QCOMPARE(LiveViewAnalyticsLines::nextId(lines), next);
}

// Lines drawn get the ids 1 and 2 with their names and the default side
// names; a deleted line goes from the camera, and the next line takes its
// id again. Deleting a control no line has commits nothing.
void TestAnalyticsEditors::countingLinesKeepTheirIdsAndNames()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    openEditor(window, 211);
    const QRect pane = window->views().mainVideoElement()->framePane();
    QVERIFY(drawLine(window, pane.topLeft() + QPoint(60, 40), pane.topLeft() + QPoint(60, 200)));
    QVERIFY(drawLine(window, pane.topLeft() + QPoint(200, 40), pane.topLeft() + QPoint(260, 220)));
    QTRY_COMPARE(ids(linesOnCamera()), (QList<int>{ 1, 2 }));
    const tq::VideoMotionAnalysisLine first = linesOnCamera().first();
    QCOMPARE(first.name(), QStringLiteral("Line1"));
    QCOMPARE(linesOnCamera().at(1).name(), QStringLiteral("Line2"));
    QCOMPARE(first.leftName(), QStringLiteral("West"));
    QCOMPARE(first.rightName(), QStringLiteral("East"));
    QCOMPARE(first.direction(), -2);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    first.getCoords(&x1, &y1, &x2, &y2);
    QVERIFY(x1 == x2 && y2 > y1);

    // Shown again from the camera, with their ids, names and labels.
    window->findChild<LiveViewAnalytics*>()->showVmaLines(false);
    QList<tq::OnScreenControl*> shown = window->onScreenDisplay()->line_controls(window);
    QCOMPARE(shown.size(), 2);
    tq::OnScreenControl* lineOne = nullptr;
    for (tq::OnScreenControl* control : shown) {
        if (control->userData(tq::OnScreenControl::eSettingLineId).toInt() == 1)
            lineOne = control;
    }
    QVERIFY(lineOne);
    QCOMPARE(lineOne->userData(tq::OnScreenControl::eSettingLineName).toString(), QStringLiteral("Line1"));
    QCOMPARE(qobject_cast<tq::OnScreenObjectTrackingLine*>(lineOne)->getText(),
             (QStringList{ QStringLiteral("West"), QStringLiteral("East") }));

    // Relabelled and moved: the labels become the side names.
    qobject_cast<tq::OnScreenObjectTrackingLine*>(lineOne)->setText(QStringLiteral("In"), QStringLiteral("Out"));
    lineOne->userMove(QPoint(30, 0));
    QTRY_COMPARE(linesOnCamera().first().leftName(), QStringLiteral("In"));
    QCOMPARE(linesOnCamera().first().rightName(), QStringLiteral("Out"));
    int moved = 0;
    linesOnCamera().first().getCoords(&moved, &y1, &x2, &y2);
    QVERIFY(moved > x1);

    lineOne->userDelete();
    QTRY_COMPARE(ids(linesOnCamera()), QList<int>{ 2 });
    QVERIFY(drawLine(window, pane.topLeft() + QPoint(100, 40), pane.topLeft() + QPoint(100, 220)));
    QTRY_COMPARE(ids(linesOnCamera()), (QList<int>{ 2, 1 }));
    QCOMPARE(linesOnCamera().last().name(), QStringLiteral("Line1"));

    // A control without a line of the camera: nothing to commit.
    const int before = commits();
    tq::OnScreenObjectTrackingLine orphan(window, window->views().mainVideoElement(), QPoint(1, 1), QPoint(5, 5), 5,
                                          QString(), QString());
    QObject::connect(&orphan, SIGNAL(deleted()), window->findChild<LiveViewAnalytics*>(), SLOT(customVmaLine()));
    orphan.userDelete();
    QTest::qWait(200);
    QCOMPARE(commits(), before);
}

// Switching an editor on leaves the one that was on.
void TestAnalyticsEditors::oneEditorAtATime()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    openEditor(window, 210);
    QVERIFY(window->actionEnabled(tq::kActionCountingLines));
    window->getAction(tq::kActionCountingLines)->setChecked(true);
    QVERIFY(!window->actionChecked(tq::kActionDetectionAreas));
    QVERIFY(window->onScreenDisplay()->texts().contains(QStringLiteral("Configure TqAnalytics counting lines!")));
    window->getAction(tq::kActionMinimumObjectSize)->setChecked(true);
    QVERIFY(!window->actionChecked(tq::kActionCountingLines));
    QCOMPARE(window->onScreenDisplay()->rect_controls(window).size(), 1);
    window->getAction(tq::kActionMinimumObjectSize)->setChecked(false);
    QVERIFY(window->onScreenDisplay()->texts().contains(QStringLiteral("TqAnalytics object size configured!")));
    QVERIFY(window->onScreenDisplay()->rect_controls(window).isEmpty());
    // Off: a press starts nothing.
    const QPoint inside = window->views().mainVideoElement()->framePane().center();
    QTest::mousePress(window->views().mainVideoElement(), Qt::LeftButton, Qt::NoModifier, inside);
    QTest::mouseRelease(window->views().mainVideoElement(), Qt::LeftButton, Qt::NoModifier, inside);
    QVERIFY(window->onScreenDisplay()->rect_controls(window).isEmpty());
}

// A zoomed picture is zoomed out first: the editor shows only the wait,
// and the areas appear once the zoom is back at the full picture.
void TestAnalyticsEditors::zoomedPictureWaitsForTheZoomOut()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    tq::VideoMotionAnalysisWindowList areas{ tq::VideoMotionAnalysisWindow(
        tq::VideoMotionAnalysisWindow::eRightEye, 100, 100, 400, 300, false) };
    window->getConfigSession(kCamera)->property<tq::VideoMotionAnalysisWindowListProperty>(0x10014000, 0)->setValue(
        areas);
    tq::VideoElement* main = window->views().mainVideoElement();
    main->zoomIn();
    QVERIFY(main->pannedTiltedOrZoomed());
    openEditor(window, 210);
    QVERIFY(window->onScreenDisplay()->progress());
    QVERIFY(window->onScreenDisplay()->rect_controls(window).isEmpty());
    QTRY_VERIFY(!main->pannedTiltedOrZoomed());
    QTRY_COMPARE(window->onScreenDisplay()->rect_controls(window).size(), 1);
    QVERIFY(window->onScreenDisplay()->rect_controls(window).first()->isEditable());
}

// A dual-lens panorama switched from its double panorama to the plain
// picture still streams both lenses as sub-windows until the camera
// reports its new display: the editor draws nothing (and shows no zoom-out
// wait) until that report.
void TestAnalyticsEditors::dualPanoramaWaitsForTheCamerasReport()
{
    m_fixture.deleteWindow();
    orvanetest::resetSimulation();
    m_fixture.reset();
    // The demonstration network's panorama as it comes: it has analytics.
    orvanetest::addCameraLike(kCamera, orvanetest::demo::kParking);
    tq::sim::SimCameraConfig::resetAll();
    auto* mode = dynamic_cast<tq::StringOptionsProperty*>(config()->properties().property(0x7000004, 0));
    QVERIFY(mode);
    mode->value().setSelectedValue(QString::fromLatin1(tq::kDisplayMode_PanoramaDouble));
    auto* stored =
        dynamic_cast<tq::VideoMotionAnalysisWindowListProperty*>(config()->properties().property(0x10014000, 0));
    QVERIFY(stored);
    stored->value().append(tq::VideoMotionAnalysisWindow(tq::VideoMotionAnalysisWindow::eRightEye, 100, 100, 400,
                                                         300, false));
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, LiveWindowFixture::cameraIds(1, 4));
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, LiveWindowFixture::cameraIds(1, 4));
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    window->retrieveNode(kCamera, false);
    QVERIFY(waitForSets(window));
    tq::VideoElement* main = window->views().mainVideoElement();
    QTRY_COMPARE(main->tqfSubWindowCount(), 2);

    // The stream held back, so that the camera has taken the new display
    // mode before a frame of it arrives.
    main->stopViewing(false);
    window->findChild<LiveViewDisplayMode*>()->changeDisplayMode(QString::fromLatin1(tq::kDisplayMode_Simple), true);
    QTRY_COMPARE(window->cameraFacts().displayMode(kCamera, main->getActiveEye()), QString::fromLatin1(tq::kDisplayMode_Simple));
    tq::OnScreenHelper::clearJournal();
    openEditor(window, 210);
    QVERIFY(window->actionEnabled(tq::kActionDetectionAreas));
    QCOMPARE(main->tqfSubWindowCount(), 2);
    QVERIFY(areaControls(window).isEmpty());
    for (const tq::OnScreenHelper::Call& call : tq::OnScreenHelper::journal())
        QVERIFY2(call.function != QLatin1String("showOnScreenProgress"), "no zoom-out wait");
    QVERIFY(window->onScreenDisplay()->texts().filter(QStringLiteral("cannot be edited")).isEmpty());

    main->startViewing(false, false);
    QTRY_COMPARE_WITH_TIMEOUT(main->tqfSubWindowCount(), 1, 10000);
    QTRY_COMPARE(areaControls(window).size(), 1);
    QVERIFY(areaControls(window).first()->isEditable());
}

// On a two-lens picture an area drawn on the active lens is stored with
// that lens in its coordinates, the other lens's areas stay as they were
// (shown, not editable), and each change is committed once.
void TestAnalyticsEditors::detectionAreasStayOnTheirLensWithOneCommit()
{
    tq::FakeKeyboardState keyboard;
    tq::KeyboardState* const system = tq::KeyboardState::setInstance(&keyboard);
    const auto restore = qScopeGuard([system] { tq::KeyboardState::setInstance(system); });
    OrvaneWindow* window = windowWith(orvanetest::demo::kLobby);
    QVERIFY(window);
    tq::VideoElement* main = window->views().mainVideoElement();
    const int active = main->getActiveEye();
    const int other = 1 - active;
    // The camera holds an area of the other lens.
    auto* stored = dynamic_cast<tq::VideoMotionAnalysisWindowListProperty*>(
        config()->properties().property(0x10014000, 0));
    QVERIFY(stored);
    const tq::VideoMotionAnalysisWindow kept(tq::VideoMotionAnalysisWindow::EEye(other), 100, 100, 300, 260, true);
    stored->value().append(kept);
    window->getConfigSession(kCamera)->property<tq::VideoMotionAnalysisWindowListProperty>(0x10014000, 0)->value() =
        stored->value();

    openEditor(window, 210);
    QList<tq::OnScreenControl*> shown = areaControls(window);
    QCOMPARE(shown.size(), 1);
    // The other lens is covered: its areas show, but are not edited.
    QCOMPARE(window->onScreenDisplay()->rect_controls(window).size(), 2);
    QVERIFY(main->getEyeLimitRect(other).contains(boundsOf(shown.first()).center()));
    QVERIFY(!shown.first()->isEditable());
    QCOMPARE(shown.first()->colorIndex(), 18);

    const QRect lens = main->getEyeLimitRect(active);
    const QRect drawn(lens.topLeft() + QPoint(40, 30), QSize(80, 60));
    keyboard.setModifiers(Qt::AltModifier);
    const int before = commits();
    tq::OnScreenControl* control = drawRect(window, drawn);
    keyboard.setModifiers(Qt::NoModifier);
    QVERIFY(control);
    QTest::qWait(200);
    QCOMPARE(commits(), before + 1);
    QTRY_COMPARE(areasOnCamera().size(), 2);
    // One area on each lens, the other lens's as it was.
    QCOMPARE(int(areasOnCamera().at(0).lens()) + int(areasOnCamera().at(1).lens()), 1);
    tq::VideoMotionAnalysisWindow added;
    for (const tq::VideoMotionAnalysisWindow& area : areasOnCamera()) {
        if (int(area.lens()) == active)
            added = area;
        else
            QCOMPARE(area.corners().boundingRect(), kept.corners().boundingRect());
    }
    QCOMPARE(int(added.lens()), active);
    QVERIFY(added.flag());
    // In the active lens's own coordinates: near its image's top left.
    const double scale = double(main->getTOEParameters(active).image().width()) / lens.width();
    const QRect onCamera = added.corners().boundingRect();
    QVERIFY2(qAbs(onCamera.left() - 40 * scale) <= scale + 1, qPrintable(QString::number(onCamera.left())));
    QVERIFY2(qAbs(onCamera.top() - 30 * scale) <= scale + 1, qPrintable(QString::number(onCamera.top())));

    // Shown again: the new area on its lens, editable, with its flag.
    shown = areaControls(window);
    QCOMPARE(shown.size(), 2);
    tq::OnScreenControl* again = nullptr;
    for (tq::OnScreenControl* each : shown) {
        if (each->isEditable())
            again = each;
    }
    QVERIFY(again);
    QVERIFY(qAbs(boundsOf(again).left() - drawn.left()) <= 2);
    QCOMPARE(again->colorIndex(), 18);
    orvanetest::saveShot(window, QStringLiteral("analytics-detection-areas.png"));

    // Deleted: the other lens's area stays.
    again->userDelete();
    QTRY_COMPARE(areasOnCamera().size(), 1);
    QCOMPARE(int(areasOnCamera().first().lens()), other);
}

// The size shown: the remembered rectangle while its area is within 10 of
// the camera's value, else a square of that area on (640, 480).
void TestAnalyticsEditors::sizeShownFromTheRememberedRectangle_data()
{
    QTest::addColumn<long>("size");
    QTest::addColumn<QRect>("remembered");
    QTest::addColumn<QRectF>("shown");
    QTest::newRow("nothing remembered") << 10000L << QRect() << QRectF(QPointF(590, 430), QPointF(690, 530));
    QTest::newRow("remembered, 5 above") << 10005L << QRect(10, 20, 200, 50)
                                         << QRectF(QPointF(10, 20), QPointF(209, 69));
    QTest::newRow("remembered, 10 below") << 9990L << QRect(10, 20, 200, 50)
                                          << QRectF(QPointF(10, 20), QPointF(209, 69));
    QTest::newRow("remembered, 11 above") << 10011L << QRect(10, 20, 200, 50)
                                          << QRectF(QPointF(640 - std::sqrt(10011.0) / 2, 480 - std::sqrt(10011.0) / 2),
                                                    QPointF(640 + std::sqrt(10011.0) / 2, 480 + std::sqrt(10011.0) / 2));
}

void TestAnalyticsEditors::sizeShownFromTheRememberedRectangle()
{
    QFETCH(long, size);
    QFETCH(QRect, remembered);
    QFETCH(QRectF, shown);
    const QPolygonF corners = LiveViewAnalyticsSize::shownCorners(size, remembered);
    QCOMPARE(corners.size(), 2);
    QCOMPARE(corners.at(0), shown.topLeft());
    QCOMPARE(corners.at(1), shown.bottomRight());
}

// A rectangle drawn stores its area and is remembered: after a restart the
// same rectangle is shown, not the centred square. An area outside the
// camera's range is refused and the camera's size shown again.
void TestAnalyticsEditors::sizeRememberedAcrossARestart()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    openEditor(window, 212);
    QCOMPARE(window->onScreenDisplay()->rect_controls(window).size(), 1);
    // Drawn anew: a wide, flat rectangle.
    const QRect pane = window->views().mainVideoElement()->framePane();
    const QRect drawn(pane.topLeft() + QPoint(50, 60), QSize(180, 40));
    QVERIFY(drawRect(window, drawn));
    const QRect remembered = LiveViewAnalyticsSize::rememberedRect();
    QVERIFY(!remembered.isNull());
    QVERIFY(remembered.width() > 2 * remembered.height());
    QTRY_COMPARE(sizeOnCamera(), long(remembered.width()) * remembered.height());
    QList<tq::OnScreenControl*> shown = window->onScreenDisplay()->rect_controls(window);
    QCOMPARE(shown.size(), 1);
    QVERIFY2(qAbs(boundsOf(shown.first()).width() - drawn.width()) <= 2,
             qPrintable(QString::number(boundsOf(shown.first()).width())));
    QVERIFY(qAbs(boundsOf(shown.first()).height() - drawn.height()) <= 2);
    orvanetest::saveShot(window, QStringLiteral("analytics-minimum-size.png"));

    // A restart of the program: the remembered rectangle is shown again.
    m_fixture.deleteWindow();
    window = m_fixture.createShownWindow();
    QVERIFY(window);
    QVERIFY(waitForSets(window));
    openEditor(window, 212);
    shown = window->onScreenDisplay()->rect_controls(window);
    QCOMPARE(shown.size(), 1);
    QVERIFY(qAbs(boundsOf(shown.first()).width() - drawn.width()) <= 2);
    QVERIFY(qAbs(boundsOf(shown.first()).left() - drawn.left()) <= 2);

    // Too small for the camera: refused, the size unchanged.
    const long before = sizeOnCamera();
    window->getConfigSession(kCamera)->property<tq::LongProperty>(0x2014003, 0)->setRange(100000, 200000);
    shown.first()->userMove(QPoint(4, 0));
    QTest::qWait(200);
    QCOMPARE(sizeOnCamera(), before);
    QCOMPARE(LiveViewAnalyticsSize::rememberedRect(), remembered);
}

// A vertical line across the street counts each car once per loop, in the
// direction it drives; a line in the sky counts nothing. The totals are
// the camera's: a later commit of the lines does not turn them back, and a
// deleted line's totals go.
void TestAnalyticsEditors::cameraCountsCarsCrossingACommittedLine()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    openEditor(window, 211);
    const QRect pane = window->views().mainVideoElement()->framePane();
    // From the sky to the bottom of the picture, and along the sky.
    QVERIFY(drawLine(window, QPoint(pane.center().x(), pane.top() + 5), QPoint(pane.center().x(), pane.bottom() - 5)));
    QVERIFY(drawLine(window, pane.topLeft() + QPoint(20, 10), pane.topLeft() + QPoint(pane.width() / 2, 10)));
    QTRY_COMPARE(linesOnCamera().size(), 2);

    const tq::sim::SimCameraPtr camera = config()->camera();
    const QVector<tq::sim::SimScene::Lane> lanes = tq::sim::SimScene(camera->id, camera->kind).lanes();
    QCOMPARE(lanes.size(), 2);
    // Drawn downwards, the line's left side ("West") is to the west of it:
    // a car driving to the right crosses from its left side to its right.
    long in = 0;
    long out = 0;
    for (const tq::sim::SimScene::Lane& lane : lanes)
        (lane.leftToRight ? in : out) += 1;
    SimAnalytics::countLoop(*config());
    SimAnalytics::countLoop(*config());
    QCOMPARE(reported(SimAnalytics::kCountIn, 1), 2 * in);
    QCOMPARE(reported(SimAnalytics::kCountOut, 1), 2 * out);
    QCOMPARE(reported(SimAnalytics::kCountIn, 2) + reported(SimAnalytics::kCountOut, 2), 0L);

    // The client commits its lines again: the counts stay the camera's.
    window->findChild<LiveViewAnalytics*>()->showVmaLines(false);
    tq::OnScreenControl* sky = nullptr;
    for (tq::OnScreenControl* control : window->onScreenDisplay()->line_controls(window)) {
        if (control->userData(tq::OnScreenControl::eSettingLineId).toInt() == 2)
            sky = control;
    }
    QVERIFY(sky);
    const int before = commits();
    sky->userMove(QPoint(0, 4));
    QTRY_VERIFY(commits() > before);
    QTRY_COMPARE(reported(SimAnalytics::kCountIn, 1), 2 * in);
    // Once the client has read the totals, it sends them back with its next
    // commit: the camera keeps counting on from its own.
    const auto readBack = [window] {
        const tq::LongProperty* count =
            window->getConfigSession(kCamera)->property<tq::LongProperty>(SimAnalytics::kCountIn, 1);
        return count && count->value() > 0;
    };
    window->getConfigSession(kCamera)->retrievePropertySets(tq::PropertySetList{ tq::ePsAnalytics }, true);
    QTRY_VERIFY(readBack());
    SimAnalytics::countLoop(*config());
    QCOMPARE(reported(SimAnalytics::kCountIn, 1) + reported(SimAnalytics::kCountOut, 1), 3 * (in + out));
    const int later = commits();
    sky->userMove(QPoint(0, 4));
    QTRY_VERIFY(commits() > later);
    QTest::qWait(100);
    QCOMPARE(reported(SimAnalytics::kCountIn, 1) + reported(SimAnalytics::kCountOut, 1), 3 * (in + out));
    orvanetest::saveShot(window, QStringLiteral("analytics-counting-lines.png"));
    // Started again, the camera counts on from what it reported.
    SimAnalytics::resetAll();
    SimAnalytics::countLoop(*config());
    QCOMPARE(reported(SimAnalytics::kCountIn, 1) + reported(SimAnalytics::kCountOut, 1), 4 * (in + out));

    sky->userDelete();
    QTRY_COMPARE(linesOnCamera().size(), 1);
    QCOMPARE(reported(SimAnalytics::kCountIn, 2), -1L);
}

ORVANE_TEST_MAIN(TestAnalyticsEditors)
#include "tst_analyticseditors.moc"
