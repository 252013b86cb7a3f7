#include "support/DragImage.h"
#include "support/TestEnvironment.h"
#include "control/LiveViewPlayerContext.h"

#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "actiontable/ApplActionIds.h"
#include "layoutengine/CheckBoxElement.h"
#include "layoutengine/LayoutView.h"
#include "layoutengine/LayoutViewer.h"
#include "layoutengine/PictureElement.h"
#include "layoutengine/TextElement.h"
#include "layoutengine/VideoElement.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "devicedriverkit/INodeConfigSession.h"
#include "sim/SimJournal.h"
#include "support/FakeKeyboardState.h"
#include "support/LiveWindowFixture.h"
#include "support/Screenshots.h"
#include "support/SimFixture.h"
#include "support/WindowsUser.h"
#include "windows/LiveViewLayouts.h"
#include "windows/LiveViewSecondView.h"
#include "windows/LiveViewWindowStates.h"
#include "windows/OrvaneWindow.h"
#include "windows/TqFrameTimeEdit.h"
#include "windows/LiveViewStreams.h"

#include <QAction>
#include <QDrag>
#include <QMimeData>
#include <QScopedPointer>
#include <QMovie>
#include <QTest>
#include <QToolButton>

#include <boost/make_shared.hpp>

#include <algorithm>

using orvanetest::LiveWindowFixture;

namespace {

const QString kDefaultView = QStringLiteral("Default View");
const QString kMiniViewer = QStringLiteral("Mini Viewer");
const QString kOverview = QStringLiteral("Camera Overview");

// The bandwidth classes of the cameras cam-01 to cam-04 (slow local for
// every other camera and for no camera): each gives other view modes and
// frame rates for large and small images.
const int kBandwidths[] = { tq::eBandwidthFastRemote, tq::eBandwidthFastLocal, tq::eBandwidthSlowRemote,
                            tq::eBandwidthSlowLocal };

void setBandwidths()
{
    tq::NodeDB::getDB()->setBandwidth(tq::eBandwidthSlowLocal);
    for (int i = 0; i < 4; ++i) {
        auto device = boost::dynamic_pointer_cast<tq::IPDeviceNode>(
            tq::NodeDB::getDB()->node(LiveWindowFixture::cameraId(i + 1)));
        QVERIFY(device);
        device->setBandwidth(kBandwidths[i]);
    }
}

// What an element shows: camera, view mode, frame rate and further-image
// index.
QString shown(const tq::VideoElement* element)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(element->getNodeID().isEmpty() ? QStringLiteral("-") : element->getNodeID())
        .arg(element->viewMode())
        .arg(double(element->frameRate()))
        .arg(element->extraImageIndex);
}

QStringList shown(const QList<tq::VideoElement*>& elements, int count)
{
    QStringList result;
    for (int i = 0; i < count && i < elements.size(); ++i)
        result.append(shown(elements.at(i)));
    return result;
}

tq::LayoutView* layout(OrvaneWindow* window, const QString& name)
{
    return window->layoutViewer()->getLayout(name);
}

void dropCamera(QWidget* target, const QString& id)
{
    QScopedPointer<QMimeData> mime(tq::NodeWidget::nodeMimeData(id));
    orvanetest::dropFromOutside(target, mime.data());
}

tq::CheckBoxElement* box(OrvaneWindow* window, int i)
{
    return qobject_cast<tq::CheckBoxElement*>(window->viewRecord(2).secondList.at(i));
}

QStringList overviewImages(OrvaneWindow* window, int count)
{
    QStringList cameras;
    for (int i = 0; i < count; ++i)
        cameras.append(window->viewRecord(2).elements.at(i)->getNodeID());
    return cameras;
}

QStringList storedCameras(const char* arrayKey)
{
    QStringList cameras;
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    const int count = settings.beginReadArray(arrayKey);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        cameras.append(settings.value(tq::kNodeID).toString());
    }
    settings.endArray();
    settings.endGroup();
    return cameras;
}

} // namespace

// The live view's elements in its three views, the choosing of cameras in
// the Camera Overview, starting the streams per view and the Mini Viewer's
// second view, through the real window.
class TestLiveLayout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();

    void viewsHoldTheirElements();
    void pictureBarLeavesTheDefaultView_data();
    void pictureBarLeavesTheDefaultView();
    void overviewShowsItsCameras_data();
    void overviewShowsItsCameras();
    void toggledBoxesChooseTheMainCameras_data();
    void toggledBoxesChooseTheMainCameras();
    void overviewDropTakesNoUnusedCamera_data();
    void overviewDropTakesNoUnusedCamera();
    void overviewDragSwapsTwoCameras_data();
    void overviewDragSwapsTwoCameras();
    void overviewChoosingFollowsOrganisationMode_data();
    void overviewChoosingFollowsOrganisationMode();
    void storedListsTakeEveryCameraOnce_data();
    void storedListsTakeEveryCameraOnce();

    void defaultViewStreams_data();
    void defaultViewStreams();
    void playerActionSwitchesTheMainImage();
    void overviewQuality_data();
    void overviewQuality();
    void miniViewerSecondViews();

    void secondViewOpensAndCloses_data();
    void secondViewOpensAndCloses();
    void secondViewArrangement();
    void livePtzSwitchesTheDisplayMode_data();
    void livePtzSwitchesTheDisplayMode();

    void demonstrationCamerasShowLive();

private:
    OrvaneWindow* windowWith(int mainCameras, int usedCameras);
    // Waits until every video element of the view that the viewer shows has
    // painted a picture; with ORVANE_LIVE_SHOTS set, the window is written
    // there as name.png.
    void showsLive(OrvaneWindow* window, int view, const QString& name);

    LiveWindowFixture m_fixture;
    tq::FakeKeyboardState m_keyboard;
};

void TestLiveLayout::init()
{
    m_fixture.reset();
    tq::KeyboardState::setInstance(&m_keyboard);
    m_keyboard.setModifiers(Qt::NoModifier);
    setBandwidths();
}

void TestLiveLayout::cleanupTestCase()
{
    m_fixture.deleteWindow();
    tq::KeyboardState::setInstance(nullptr);
}

OrvaneWindow* TestLiveLayout::windowWith(int mainCameras, int usedCameras)
{
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, LiveWindowFixture::cameraIds(1, usedCameras));
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, LiveWindowFixture::cameraIds(1, mainCameras));
    OrvaneWindow* window = m_fixture.createWindow();
    window->show();
    QCoreApplication::processEvents();
    return window;
}

// ---- Elements -------------------------------------------------------------------------

void TestLiveLayout::viewsHoldTheirElements()
{
    tq::NodeDB::getDB()->node(LiveWindowFixture::cameraId(1))->setName(QStringLiteral("Garden gate"));
    OrvaneWindow* window = windowWith(2, 4);
    tq::LayoutViewer* viewer = window->layoutViewer();
    QCOMPARE(viewer->objectName(), QStringLiteral("layout"));
    const LiveViewShared::Displays& d = window->state().displays;

    // Default View: header and footer rows, the context label with its
    // live and player texts, then the five images; the editor, the busy
    // icons and the player's text wait hidden.
    const QList<tq::LayoutElement*> rows{ d.cameraTime,   d.captions[0],       d.recordingState, d.frameRate,
                                          d.bandwidth,    d.controlMode,       d.footerLeft,     d.footerCentre,
                                          d.footerRight,  d.frameTimeEditor,   d.recordingTarget, d.busyBackground,
                                          d.logos[0],     d.busy,              d.contextLabel,   d.liveElement,
                                          d.playerElement };
    QList<tq::LayoutElement*> expected = rows;
    for (tq::VideoElement* element : window->viewRecord(0).elements)
        expected.append(element);
    QCOMPARE(window->viewRecord(0).elements.size(), 5);
    QCOMPARE(layout(window, kDefaultView)->elements(), expected);
    for (tq::LayoutElement* hidden : std::initializer_list<tq::LayoutElement*>{ d.frameTimeEditor, d.busy,
                                                                              d.busyBackground, d.playerElement })
        QVERIFY(!viewer->elementShown(hidden));
    QVERIFY(viewer->elementShown(d.liveElement));
    QVERIFY(d.busy->animation() && d.busy->animation()->isValid());
    QVERIFY(d.busyBackground->animation() && d.busyBackground->animation()->isValid());
    QVERIFY(d.busy->toolTip().contains(QStringLiteral("busy communicating")));
    // The captions name the main camera ("No source" for one the device
    // store does not know: tst_liveviewnodes).
    for (const tq::TextElement* caption : d.captions)
        QCOMPARE(caption->text(), QStringLiteral("Garden gate"));
    QCOMPARE(d.captions[0]->indent(), 36);
    for (QWidget* header : std::initializer_list<QWidget*>{ d.cameraTime, d.frameRate, d.captions[0] })
        QCOMPARE(header->objectName(), QStringLiteral("header"));
    for (QWidget* footer : std::initializer_list<QWidget*>{ d.footerLeft, d.footerCentre, d.footerRight,
                                                            d.frameTimeEditor })
        QCOMPARE(footer->objectName(), QStringLiteral("footer"));
    QCOMPARE(d.footerLeft->indent(), 36);
    QCOMPARE(d.footerRight->indent(), 12);
    QCOMPARE(d.frameTimeEditor->height(), 24);
    // The rows span the layout's width; the footer lies under the main image.
    const QRect main = window->viewRecord(0).elements.first()->sizeRect();
    QCOMPARE(d.footerLeft->sizeRect().top(), main.bottom() + 1);
    QCOMPARE(d.cameraTime->sizeRect().top(), 0);

    // Mini Viewer: its caption and one image; the second view waits.
    QCOMPARE(window->viewRecord(1).elements.size(), 2);
    QCOMPARE(layout(window, kMiniViewer)->elements(),
             (QList<tq::LayoutElement*>{ d.captions[1], window->viewRecord(1).elements.first() }));
    QCOMPARE(layout(window, kMiniViewer)->minimumSize(), QSize(320, 180));
    QCOMPARE(d.captions[1]->text(), QStringLiteral("Garden gate"));

    // Camera Overview to choose cameras: the title, each used camera's box
    // and image.
    window->findChild<LiveViewLayouts*>()->orgaLayout(true);
    QCOMPARE(window->viewRecord(2).elements.size(), 16);
    QCOMPARE(window->viewRecord(2).secondList.size(), 16);
    const QList<tq::LayoutElement*> overview = layout(window, kOverview)->elements();
    QCOMPARE(overview.size(), 1 + 2 * 4);
    QCOMPARE(overview.first(), static_cast<tq::LayoutElement*>(d.overviewTitle));
    QCOMPARE(d.overviewTitle->text(), QStringLiteral("Activate the cameras to monitor in the main window:"));
}

void TestLiveLayout::pictureBarLeavesTheDefaultView_data()
{
    QTest::addColumn<bool>("fromOverview");
    QTest::newRow("Default View") << false;
    QTest::newRow("Camera Overview") << true;
}

void TestLiveLayout::pictureBarLeavesTheDefaultView()
{
    QFETCH(bool, fromOverview);
    OrvaneWindow* window = windowWith(5, 5);
    if (fromOverview)
        window->findChild<LiveViewLayouts*>()->switchLayout(true);
    const QList<tq::VideoElement*> elements = window->viewRecord(0).elements;
    window->findChild<LiveViewWindowStates*>()->showPictureBar(false);
    tq::LayoutView* defaultView = layout(window, kDefaultView);
    QVERIFY(defaultView->contains(elements.first()));
    for (int i = 1; i <= 4; ++i)
        QVERIFY(!defaultView->contains(elements.at(i)));
    window->findChild<LiveViewWindowStates*>()->showPictureBar(true);
    for (int i = 1; i <= 4; ++i)
        QVERIFY(defaultView->contains(elements.at(i)));
}

void TestLiveLayout::overviewShowsItsCameras_data()
{
    QTest::addColumn<bool>("orga");
    QTest::addColumn<QList<int>>("images");
    QTest::newRow("Organisation Mode: every used camera") << true << QList<int>{ 0, 1, 2, 3, 4, 5 };
    QTest::newRow("Camera Overview: the main cameras") << false << QList<int>{ 0, 1, 2 };
}

// View > Organisation Mode opens the overview to choose cameras, with the
// title and a box at each used camera; Camera Overview shows the main
// cameras without. The check marks say which shows.
void TestLiveLayout::overviewShowsItsCameras()
{
    QFETCH(bool, orga);
    QFETCH(QList<int>, images);
    OrvaneWindow* window = windowWith(3, 6);
    window->getAction(orga ? tq::kActionOrgaMode : tq::kActionOverview)->trigger();
    QCOMPARE(window->currentView(), int(LiveViewShared::eCameraOverview));
    QVERIFY(window->actionChecked(tq::kActionOverview));
    QCOMPARE(window->actionChecked(tq::kActionOrgaMode), orga);
    const LiveViewShared::ViewRecord& overview = window->viewRecord(2);
    tq::LayoutViewer* viewer = window->layoutViewer();
    QList<int> shownImages;
    for (int i = 0; i < overview.elements.size(); ++i) {
        if (viewer->elementShown(overview.elements.at(i)))
            shownImages.append(i);
        tq::CheckBoxElement* check = box(window, i);
        QCOMPARE(viewer->elementShown(check), orga && i < 6);
        if (!viewer->elementShown(check))
            continue;
        // Each box sits in the square left of its image.
        const QRect image = overview.elements.at(i)->sizeRect();
        QCOMPARE(check->sizeRect(), QRect(image.left() - 24, image.top(), 24, 24));
        QCOMPARE(check->isChecked(), i < 3);
    }
    QCOMPARE(shownImages, images);
    QCOMPARE(viewer->elementShown(window->state().displays.overviewTitle), orga);
}

void TestLiveLayout::toggledBoxesChooseTheMainCameras_data()
{
    QTest::addColumn<bool>("alt");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QStringList>("mainCameras");
    QTest::newRow("one box off") << false << 1 << QStringList{ "cam-01", "cam-03" };
    QTest::newRow("one box on") << false << 4 << QStringList{ "cam-01", "cam-02", "cam-03", "cam-05" };
    QTest::newRow("Alt: every box on") << true << 4
                                       << QStringList{ "cam-01", "cam-02", "cam-03", "cam-04", "cam-05", "cam-06" };
    QTest::newRow("Alt: every box off") << true << 1 << QStringList{};
}

void TestLiveLayout::toggledBoxesChooseTheMainCameras()
{
    QFETCH(bool, alt);
    QFETCH(int, clicked);
    QFETCH(QStringList, mainCameras);
    OrvaneWindow* window = windowWith(3, 6);
    window->views().environmentNodesView()->setNodeIdList(LiveWindowFixture::cameraIds(1, 3));
    window->findChild<LiveViewLayouts*>()->orgaLayout(true);
    m_keyboard.setModifiers(alt ? Qt::AltModifier : Qt::NoModifier);
    QTest::mouseClick(box(window, clicked), Qt::LeftButton, Qt::NoModifier, QPoint(6, 12));
    QCOMPARE(window->viewRecord(0).nodes, mainCameras);
    QCOMPARE(window->viewRecord(1).nodes, mainCameras);
    QStringList environment = window->views().environmentNodesView()->nodeIdList();
    environment.sort();
    QCOMPARE(environment, mainCameras);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(box(window, i)->isChecked(), mainCameras.contains(LiveWindowFixture::cameraId(i + 1)));
}

void TestLiveLayout::overviewDropTakesNoUnusedCamera_data()
{
    QTest::addColumn<int>("user");
    QTest::addColumn<bool>("alt");
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<QStringList>("used");
    QTest::addColumn<QStringList>("main");
    const QStringList before{ "cam-01", "cam-02", "cam-03", "cam-04" };
    QTest::newRow("User: a camera not in use") << int(tq::eUser) << false << "cam-09" << before
                                               << QStringList{ "cam-01", "cam-02" };
    QTest::newRow("User: a camera not in use, Alt") << int(tq::eUser) << true << "cam-09" << before
                                                    << QStringList{ "cam-01", "cam-02" };
    QTest::newRow("User: a camera in use changes places")
        << int(tq::eUser) << false << "cam-03" << QStringList{ "cam-01", "cam-03", "cam-02", "cam-04" }
        << QStringList{ "cam-01", "cam-02" };
    QTest::newRow("Owner: an id the device store does not know, Alt") << int(tq::eOwner) << true << "cam-99" << before
                                                                      << QStringList{ "cam-01", "cam-02" };
    QTest::newRow("Owner: a camera not in use, Alt, as Add Cameras takes it")
        << int(tq::eOwner) << true << "cam-09" << QStringList{ "cam-09", "cam-01", "cam-02", "cam-03", "cam-04" }
        << QStringList{ "cam-09", "cam-01", "cam-02" };
}

// A camera id dropped onto the second image of the organised overview, as
// another program drops it: a camera in use changes places with the image's
// camera; one not in use takes no camera's place and comes in only as Add
// Cameras (the Owner's) takes cameras in, and only a camera of the device
// store: the window's lists, the stored lists and the device store's view of
// the cameras in use agree.
void TestLiveLayout::overviewDropTakesNoUnusedCamera()
{
    QFETCH(int, user);
    QFETCH(bool, alt);
    QFETCH(QString, dropped);
    QFETCH(QStringList, used);
    QFETCH(QStringList, main);
    m_fixture.usedView()->setNodeIdList(LiveWindowFixture::cameraIds(1, 4));
    OrvaneWindow* window = windowWith(2, 4);
    QVERIFY(orvanetest::logOnThroughTheWindow(*window, tq::EUserID(user)));
    window->getAction(tq::kActionOrgaMode)->trigger();
    QVERIFY(window->state().orgaMode);
    m_keyboard.setModifiers(alt ? Qt::AltModifier : Qt::NoModifier);
    dropCamera(window->viewRecord(2).elements.at(1), dropped);
    orvanetest::settle();
    m_keyboard.setModifiers(Qt::NoModifier);

    QCOMPARE(window->viewRecord(2).nodes, used);
    QCOMPARE(overviewImages(window, used.size()), used);
    QCOMPARE(window->viewRecord(0).nodes, main);
    QCOMPARE(storedCameras(tq::kArrayUsedNodes), used);
    QCOMPARE(storedCameras(tq::kArrayMainNodes), main);
    QStringList inUse = m_fixture.usedView()->nodeIdList();
    QStringList sorted = used;
    inUse.sort();
    sorted.sort();
    QCOMPARE(inUse, sorted);
}

void TestLiveLayout::overviewDragSwapsTwoCameras_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("used");
    QTest::addColumn<QStringList>("main");

    // cam-01 to cam-03 are checked (main cameras), cam-04 is not.
    QTest::newRow("unchecked onto checked") << 3 << 1 << QStringList{ "cam-01", "cam-04", "cam-03", "cam-02" }
                                            << QStringList{ "cam-01", "cam-03", "cam-02" };
    QTest::newRow("checked onto checked, backwards") << 2 << 0 << QStringList{ "cam-03", "cam-02", "cam-01", "cam-04" }
                                                     << QStringList{ "cam-03", "cam-02", "cam-01" };
    QTest::newRow("onto itself") << 1 << 1 << QStringList{ "cam-01", "cam-02", "cam-03", "cam-04" }
                                 << QStringList{ "cam-01", "cam-02", "cam-03" };
}

// In organisation mode one image dragged onto another: the two cameras
// change places, each with its check box's state, and every camera stays
// in use once: in the overview, in the Default View after the mode, and
// in the stored list.
void TestLiveLayout::overviewDragSwapsTwoCameras()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, used);
    QFETCH(QStringList, main);
    OrvaneWindow* window = windowWith(3, 4);
    window->getAction(tq::kActionOrgaMode)->trigger();
    QVERIFY(window->state().orgaMode);
    const QList<tq::VideoElement*> images = window->viewRecord(2).elements;

    QVERIFY(orvanetest::dragImage(images.at(from), images.at(to)));
    QTRY_COMPARE(window->viewRecord(2).nodes, used);
    QCOMPARE(overviewImages(window, 4), used);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(box(window, i)->isChecked(), main.contains(used.at(i)));
    QCOMPARE(window->viewRecord(0).nodes, main);
    QCOMPARE(window->viewRecord(1).nodes, main);
    orvanetest::saveShot(window, QStringLiteral("organisation-drag-%1.png").arg(QTest::currentDataTag()).replace(' ', '-'));

    // Out of the mode: the Default View shows each main camera once.
    window->getAction(tq::kActionOrgaMode)->trigger();
    QCOMPARE(window->currentView(), 0);
    QVERIFY(!window->actionChecked(tq::kActionOrgaMode));
    QVERIFY(!window->actionChecked(tq::kActionOverview));
    QCOMPARE(window->viewRecord(0).nodes, main);
    QStringList shownImages;
    for (int i = 0; i < main.size(); ++i)
        shownImages.append(window->viewRecord(0).elements.at(i)->getNodeID());
    QCOMPARE(shownImages, main);
    m_fixture.deleteWindow();
    QCOMPARE(storedCameras(tq::kArrayUsedNodes), used);
    QCOMPARE(storedCameras(tq::kArrayMainNodes), main);
}

void TestLiveLayout::overviewChoosingFollowsOrganisationMode_data()
{
    QTest::addColumn<int>("user");
    // The user logs on while the Administrator's organised overview is
    // shown; otherwise before opening the overview.
    QTest::addColumn<bool>("inOverview");
    QTest::newRow("Guest") << int(tq::eGuest) << false;
    QTest::newRow("Guest after the Administrator's organisation") << int(tq::eGuest) << true;
    QTest::newRow("User") << int(tq::eUser) << false;
    QTest::newRow("Owner") << int(tq::eOwner) << false;
}

// Camera Overview is the Guest's, choosing and ordering its cameras is
// Organisation Mode's (the User's): View > Organisation Mode shows the
// overview with its title and boxes, a click on a box chooses the camera
// and its images are dragged. Below that row the entry is greyed and
// unchecked, the overview shows no boxes and no title, its images are not
// dragged, a camera dropped on one changes nothing, and the main cameras
// stay as they are, also at the next start.
void TestLiveLayout::overviewChoosingFollowsOrganisationMode()
{
    QFETCH(int, user);
    QFETCH(bool, inOverview);
    const bool admitted = user >= int(tq::eUser);
    OrvaneWindow* window = windowWith(3, 4);
    QAction* organisation = window->getAction(tq::kActionOrgaMode);
    if (inOverview) {
        organisation->trigger();
        QVERIFY(window->state().orgaMode);
    }
    QVERIFY(orvanetest::logOnThroughTheWindow(*window, tq::EUserID(user)));
    QCOMPARE(organisation->isEnabled(), admitted);
    if (admitted) {
        organisation->trigger();
    } else if (!inOverview) {
        QToolButton* overviewButton = window->toolButtonForAction(tq::kActionOverview);
        QVERIFY(overviewButton);
        QTest::mouseClick(overviewButton, Qt::LeftButton);
    }
    QCOMPARE(window->currentView(), int(LiveViewShared::eCameraOverview));
    QCOMPARE(organisation->isChecked(), admitted);
    QVERIFY(window->actionChecked(tq::kActionOverview));

    tq::LayoutViewer* viewer = window->layoutViewer();
    QCOMPARE(viewer->elementShown(window->state().displays.overviewTitle), admitted);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(viewer->elementShown(box(window, i)), admitted);

    const QList<tq::VideoElement*> images = window->viewRecord(2).elements;
    const QStringList used = admitted ? QStringList{ "cam-03", "cam-02", "cam-01", "cam-04" }
                                      : LiveWindowFixture::cameraIds(1, 4);
    QStringList main = used.mid(0, 3);
    QCOMPARE(orvanetest::dragImage(images.at(2), images.at(0)), admitted);
    QTRY_COMPARE(window->viewRecord(2).nodes, used);
    if (admitted) {
        // The box of cam-04, clicked as the user does.
        QTest::mouseClick(box(window, 3), Qt::LeftButton, Qt::NoModifier, QPoint(6, 12));
        QVERIFY(box(window, 3)->isChecked());
        main = used;
    } else {
        dropCamera(images.at(1), QStringLiteral("cam-03"));
        QCOMPARE(window->viewRecord(2).nodes, used);
    }
    QCOMPARE(overviewImages(window, main.size()), main);
    QCOMPARE(window->viewRecord(0).nodes, main);
    QCOMPARE(window->viewRecord(1).nodes, main);
    m_fixture.deleteWindow();
    QCOMPARE(storedCameras(tq::kArrayMainNodes), main);
}

void TestLiveLayout::storedListsTakeEveryCameraOnce_data()
{
    QTest::addColumn<QStringList>("storedUsed");
    QTest::addColumn<QStringList>("storedMain");
    QTest::addColumn<QStringList>("inUse"); // the used-cameras view
    QTest::addColumn<QStringList>("used");
    QTest::addColumn<QStringList>("main");

    QTest::newRow("a camera twice")
        << QStringList{ "cam-01", "cam-03", "cam-03" } << QStringList{ "cam-01", "cam-03", "cam-03" }
        << QStringList{ "cam-01", "cam-02", "cam-03" } << QStringList{ "cam-01", "cam-03", "cam-02" }
        << QStringList{ "cam-01", "cam-03" };
    QTest::newRow("a main camera missing from the list")
        << QStringList{ "cam-01", "cam-01" } << QStringList{ "cam-02", "cam-01" } << QStringList()
        << QStringList{ "cam-01", "cam-02" } << QStringList{ "cam-02", "cam-01" };
    QTest::newRow("listed once each: as stored")
        << QStringList{ "cam-02", "cam-01" } << QStringList{ "cam-01" } << QStringList{ "cam-01", "cam-02" }
        << QStringList{ "cam-02", "cam-01" } << QStringList{ "cam-01" };
}

// A settings file whose camera lists hold a camera twice (as an earlier
// version wrote after a drag in organisation mode): the window takes each
// camera once, and keeps every camera in use, also one the lists lack.
void TestLiveLayout::storedListsTakeEveryCameraOnce()
{
    QFETCH(QStringList, storedUsed);
    QFETCH(QStringList, storedMain);
    QFETCH(QStringList, inUse);
    QFETCH(QStringList, used);
    QFETCH(QStringList, main);
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, storedUsed);
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, storedMain);
    m_fixture.usedView()->setNodeIdList(inUse);
    OrvaneWindow* window = m_fixture.createShownWindow();
    QVERIFY(window);
    QCOMPARE(window->viewRecord(2).nodes, used);
    QCOMPARE(window->viewRecord(0).nodes, main);
    QCOMPARE(window->viewRecord(1).nodes, main);

    window->getAction(tq::kActionOrgaMode)->trigger();
    QCOMPARE(overviewImages(window, used.size()), used);
    QCOMPARE(window->layoutViewer()->getLayout(kOverview)->elements().size(), 1 + 2 * used.size());
    m_fixture.deleteWindow();
    QCOMPARE(storedCameras(tq::kArrayUsedNodes), used);
}

// ---- Streams ----------------------------------------------------------------------------

void TestLiveLayout::defaultViewStreams_data()
{
    QTest::addColumn<int>("cameras");
    QTest::addColumn<bool>("player");
    QTest::addColumn<bool>("minimised");
    // Per element: camera, view mode, frame rate, further-image index.
    QTest::addColumn<QStringList>("elements");
    // cam-01 fast remote: large 0 at 4, small 1 at 4; cam-02 fast local:
    // small 0 at 16; cam-03 slow remote: small 1 at 0.5; cam-04 slow local:
    // small 0 at 4; no camera: slow local, large 0 at 16. Minimised: local
    // large 0 at 1, small 1 at 1; remote large 1 at 1.
    QTest::newRow("no camera") << 0 << false << false
                               << QStringList{ "- 0 16 0", "- 5 0 -3", "- 5 0 -2", "- 5 0 -1", "- 5 16 0" };
    QTest::newRow("one camera") << 1 << false << false
                                << QStringList{ "cam-01 0 4 0", "cam-01 5 0 -3", "cam-01 5 0 -2", "cam-01 5 0 -1",
                                                "cam-01 5 4 0" };
    QTest::newRow("two cameras") << 2 << false << false
                                 << QStringList{ "cam-01 0 4 0", "cam-02 0 16 0", "cam-01 5 0 -2", "cam-01 5 0 -1",
                                                 "cam-01 5 4 0" };
    QTest::newRow("five cameras") << 5 << false << false
                                  << QStringList{ "cam-01 0 4 0", "cam-02 0 16 0", "cam-03 1 0.5 0",
                                                  "cam-04 0 4 0", "cam-01 5 4 0" };
    QTest::newRow("two cameras, player") << 2 << true << false
                                         << QStringList{ "cam-01 4 4 0", "cam-02 0 16 0", "cam-01 5 0 -2",
                                                         "cam-01 5 0 -1", "cam-01 1 4 0" };
    QTest::newRow("one camera, player") << 1 << true << false
                                        << QStringList{ "cam-01 4 4 0", "cam-01 5 0 -3", "cam-01 5 0 -2",
                                                        "cam-01 5 0 -1", "cam-01 1 4 0" };
    QTest::newRow("two cameras, minimised") << 2 << false << true
                                            << QStringList{ "cam-01 1 1 0", "cam-02 1 1 0", "cam-01 5 0 -2",
                                                            "cam-01 5 0 -1", "cam-01 5 1 0" };
    QTest::newRow("five cameras, player, minimised")
        << 5 << true << true
        << QStringList{ "cam-01 4 1 0", "cam-02 1 1 0", "cam-03 1 0.5 0", "cam-04 1 1 0", "cam-01 1 1 0" };
}

void TestLiveLayout::defaultViewStreams()
{
    QFETCH(int, cameras);
    QFETCH(bool, player);
    QFETCH(bool, minimised);
    QFETCH(QStringList, elements);
    OrvaneWindow* window = windowWith(cameras, cameras);
    if (player)
        window->findChild<LiveViewPlayerContext*>()->setPlayerContext(true);
    if (minimised)
        window->setWindowState(Qt::WindowMinimized);
    QCOMPARE(bool(window->windowState() & Qt::WindowMinimized), minimised);
    window->findChild<LiveViewStreams*>()->startViewing(true, true);
    QCOMPARE(shown(window->viewRecord(0).elements, 5), elements);
    QCOMPARE(window->state().playerShown, player);
    QCOMPARE(window->actionChecked(tq::kActionPlayer), player);
}

// Action 90 as the user clicks it: the main image plays recorded images in
// the player's tool-bar context with the footers cleared, and returns to
// the live image of its large-view mode.
void TestLiveLayout::playerActionSwitchesTheMainImage()
{
    OrvaneWindow* window = windowWith(2, 2);
    const LiveViewShared::Displays& d = window->state().displays;
    const QList<tq::VideoElement*> elements = window->viewRecord(0).elements;
    QAction* player = window->getAction(tq::kActionPlayer);
    QVERIFY(player && player->isCheckable());
    d.footerLeft->setText(QStringLiteral("12:00"));

    player->trigger();
    QVERIFY(window->state().playerShown);
    QCOMPARE(window->viewRecord(0).context, 1);
    QVERIFY(d.footerLeft->text().isEmpty());
    QCOMPARE(elements.first()->viewMode(), int(tq::NodeWidget::eViewPlayer));
    // The last call that changes the stream (the alarm indications follow
    // the context change, and the recorded pictures' display mode follows
    // the start of playing).
    QStringList streamCalls = elements.first()->journal();
    streamCalls.erase(std::remove_if(streamCalls.begin(), streamCalls.end(),
                                     [](const QString& call) {
                                         return call.startsWith(QLatin1String("showNodeAlarm("))
                                             || call.startsWith(QLatin1String("setRecordedDisplayMode("));
                                     }),
                      streamCalls.end());
    QVERIFY2(streamCalls.last().startsWith(QStringLiteral("startPlaying(")), qPrintable(streamCalls.join(" | ")));
    // cam-01's small-view mode in the last small image.
    QCOMPARE(elements.at(4)->viewMode(), 1);

    player->trigger();
    QVERIFY(!window->state().playerShown);
    QCOMPARE(window->viewRecord(0).context, 0);
    QCOMPARE(shown(elements.first()), QStringLiteral("cam-01 0 4 0"));
    QCOMPARE(elements.at(4)->viewMode(), int(tq::NodeWidget::eViewExtraImage));
}

void TestLiveLayout::overviewQuality_data()
{
    QTest::addColumn<int>("activated");
    QTest::addColumn<QStringList>("elements");
    // Large images while fewer than five cameras are activated, small ones
    // from five on; the images without a camera stay empty.
    QTest::newRow("four activated") << 4
                                    << QStringList{ "cam-01 0 4 0",  "cam-02 0 0 0",  "cam-03 1 1 0",
                                                    "cam-04 0 16 0", "cam-05 0 16 0", "cam-06 0 16 0",
                                                    "- 0 0 0" };
    QTest::newRow("five activated") << 5
                                    << QStringList{ "cam-01 1 4 0", "cam-02 0 16 0", "cam-03 1 0.5 0",
                                                    "cam-04 0 4 0", "cam-05 0 4 0",  "cam-06 0 4 0",
                                                    "- 0 0 0" };
}

void TestLiveLayout::overviewQuality()
{
    QFETCH(int, activated);
    QFETCH(QStringList, elements);
    OrvaneWindow* window = windowWith(activated, 6);
    window->findChild<LiveViewLayouts*>()->switchLayout(true);
    QCOMPARE(shown(window->viewRecord(2).elements, 7), elements);
}

void TestLiveLayout::miniViewerSecondViews()
{
    OrvaneWindow* window = windowWith(2, 2);
    window->findChild<LiveViewLayouts*>()->miniViewer(true);
    tq::VideoElement* image = window->viewRecord(1).elements.at(0);
    tq::VideoElement* second = window->viewRecord(1).elements.at(1);
    QCOMPARE(shown(image), QStringLiteral("cam-01 0 4 0"));

    window->findChild<LiveViewSecondView*>()->openSecondView(LiveViewSecondView::eLiveSearch);
    second->clearJournal();
    window->findChild<LiveViewStreams*>()->startViewing(true, true);
    QCOMPARE(second->getNodeID(), QStringLiteral("cam-01"));
    QCOMPARE(second->viewMode(), 4);
    QVERIFY2(second->journal().filter(QStringLiteral("startPlaying(")).value(0).endsWith(QStringLiteral(",4,0,true)")),
             qPrintable(second->journal().join(QLatin1Char(' '))));
    QVERIFY(second->journalContains(QStringLiteral("recentClipImage(true)")));
    window->findChild<LiveViewSecondView*>()->closeSecondView();

    window->findChild<LiveViewSecondView*>()->openSecondView(LiveViewSecondView::eSecondCamera);
    second->clearJournal();
    window->findChild<LiveViewStreams*>()->startViewing(true, true);
    // cam-02 is fast local: large images at full rate.
    QCOMPARE(shown(second), QStringLiteral("cam-02 0 0 0"));
    QVERIFY(second->journalContains(QStringLiteral("startViewing(true,false)")));
    QVERIFY(!second->journalContains(QStringLiteral("recentClipImage(true)")));
}

// ---- The second view --------------------------------------------------------------------

void TestLiveLayout::secondViewOpensAndCloses_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("secondImage");
    QTest::newRow("Live Search") << int(LiveViewSecondView::eLiveSearch) << "Live Search" << true;
    // The second camera by its name in the device store.
    QTest::newRow("second camera") << int(LiveViewSecondView::eSecondCamera) << "Side Gate" << true;
}

void TestLiveLayout::secondViewOpensAndCloses()
{
    QFETCH(int, kind);
    QFETCH(QString, caption);
    QFETCH(bool, secondImage);
    OrvaneWindow* window = windowWith(2, 2);
    window->findChild<LiveViewLayouts*>()->miniViewer(true);
    QCoreApplication::processEvents();
    const QRect before = window->geometry();
    tq::VideoElement* image = window->viewRecord(1).elements.at(0);
    tq::VideoElement* second = window->viewRecord(1).elements.at(1);
    tq::TextElement* secondCaption = window->state().displays.secondCaption;
    const int grows = image->height() + 24;
    tq::NodeDB::getDB()->removeNode(QStringLiteral("cam-02"));
    const auto named = boost::make_shared<tq::IPDeviceNode>(QStringLiteral("cam-02"));
    named->setName(QStringLiteral("Side Gate"));
    QVERIFY(tq::NodeDB::getDB()->insertNode(named));

    window->findChild<LiveViewSecondView*>()->openSecondView(kind);
    QCOMPARE(window->viewRecord(1).context, kind);
    QCOMPARE(secondCaption->text(), caption);
    QCOMPARE(window->geometry().height(), before.height() + grows);
    QCOMPARE(window->geometry().top(), before.top());
    QCOMPARE(window->layoutViewer()->elementShown(second), secondImage);
    QCOMPARE(window->layoutViewer()->elementShown(secondCaption), secondImage);

    window->findChild<LiveViewSecondView*>()->closeSecondView();
    QCOMPARE(window->viewRecord(1).context, 0);
    QVERIFY(second->journalContains(QStringLiteral("stopViewing(true)")));
    QVERIFY(!layout(window, kMiniViewer)->contains(second));
    QVERIFY(!layout(window, kMiniViewer)->contains(secondCaption));
    // Closing gives back what opening took.
    QCOMPARE(window->geometry().height(), before.height());
}

void TestLiveLayout::secondViewArrangement()
{
    OrvaneWindow* window = windowWith(2, 2);
    window->findChild<LiveViewLayouts*>()->miniViewer(true);
    window->findChild<LiveViewSecondView*>()->openSecondView(LiveViewSecondView::eLiveSearch);
    QCoreApplication::processEvents();
    tq::LayoutViewer* viewer = window->layoutViewer();
    const int w = viewer->width();
    const int h = viewer->height();
    window->findChild<LiveViewSecondView*>()->arrangeSecondView();
    const LiveViewShared::Displays& d = window->state().displays;
    const QList<tq::VideoElement*>& elements = window->viewRecord(1).elements;
    QCOMPARE(d.secondCaption->sizeRect(), QRect(QPoint(0, 0), QPoint(w - 1, 23)));
    QCOMPARE(elements.at(1)->sizeRect(), QRect(QPoint(0, 25), QPoint(w - 1, h / 2)));
    QCOMPARE(d.captions[1]->sizeRect(), QRect(QPoint(0, h / 2), QPoint(w - 1, h / 2 + 23)));
    QCOMPARE(elements.at(0)->sizeRect(), QRect(QPoint(0, h / 2 + 24), QPoint(w - 1, h - 1)));

    window->findChild<LiveViewSecondView*>()->closeSecondView();
    QCoreApplication::processEvents();
    window->findChild<LiveViewSecondView*>()->arrangeSecondView();
    QCOMPARE(d.captions[1]->sizeRect(), QRect(QPoint(0, 0), QPoint(viewer->width() - 1, 23)));
    QCOMPARE(elements.at(0)->sizeRect(), QRect(QPoint(0, 24), QPoint(viewer->width() - 1, viewer->height() - 1)));
}

void TestLiveLayout::livePtzSwitchesTheDisplayMode_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("closed");
    // The panorama camera shows its panorama: the double panorama. The
    // dual-lens camera offers no "normal_double", which leaves its mode;
    // closing returns it to the lens-corrected mode.
    QTest::newRow("panorama") << orvanetest::demo::kParking << QStringLiteral("panorama_double")
                              << QString();
    QTest::newRow("dual lens") << orvanetest::demo::kLobby << QStringLiteral("simple")
                               << QStringLiteral("lenscorr_b27");
}

void TestLiveLayout::livePtzSwitchesTheDisplayMode()
{
    QFETCH(QString, camera);
    QFETCH(QString, opened);
    QFETCH(QString, closed);
    orvanetest::resetSimulation();
    tq::NodeDB::getDB()->insertNode(boost::make_shared<tq::IPDeviceNode>(camera));
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, { camera });
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, { camera });
    OrvaneWindow* window = m_fixture.createWindow();
    window->show();
    window->findChild<LiveViewLayouts*>()->miniViewer(true);
    window->retrieveNode(camera, false);
    QVERIFY(QTest::qWaitFor([&] {
        const boost::shared_ptr<tq::INodeConfigSession> session = window->configSessions().value(camera);
        return session && session->propertySetStatus(tq::EPropertySet(36)) == tq::eArcReady;
    }));
    auto* mode = window->getConfigSession(camera)->property(tq::EStringOptionsProperty(0x7000004), 0);
    QVERIFY(mode);
    tq::sim::SimJournal::instance().clear();
    const int before = window->geometry().height();
    const int image = window->viewRecord(1).elements.first()->height();

    window->findChild<LiveViewSecondView*>()->openSecondView(LiveViewSecondView::eLivePTZ);
    tq::TextElement* secondCaption = window->state().displays.secondCaption;
    QCOMPARE(secondCaption->text(), QStringLiteral("Live PTZ"));
    // The window grows by the image's height (the double display mode
    // shows both pictures in it).
    QCOMPARE(window->geometry().height(), before + image);
    QVERIFY(!window->layoutViewer()->elementShown(window->viewRecord(1).elements.at(1)));
    // The caption is in the layout, on top of the Mini Viewer's caption;
    // the image (both pictures of the double mode) below them.
    QVERIFY(layout(window, kMiniViewer)->contains(secondCaption));
    QVERIFY(window->layoutViewer()->elementShown(secondCaption));
    QCoreApplication::processEvents();
    window->findChild<LiveViewSecondView*>()->arrangeSecondView();
    const int w = window->layoutViewer()->width();
    const int h = window->layoutViewer()->height();
    QCOMPARE(secondCaption->sizeRect(), QRect(QPoint(0, 0), QPoint(w - 1, 23)));
    QCOMPARE(window->state().displays.captions[1]->sizeRect(), QRect(QPoint(0, 24), QPoint(w - 1, 47)));
    QCOMPARE(window->viewRecord(1).elements.first()->sizeRect(), QRect(QPoint(0, 48), QPoint(w - 1, h - 1)));
    QCOMPARE(mode->value().getSelectedValue(), opened);
    const bool committed = opened != QLatin1String("simple");
    QCOMPARE(tq::sim::SimJournal::instance().details("commitNode", camera).size(), committed ? 1 : 0);
    QCOMPARE(window->state().displayMode, committed ? opened : QString());
    if (closed.isEmpty())
        return;

    window->findChild<LiveViewSecondView*>()->closeSecondView();
    QCOMPARE(window->viewRecord(1).context, 0);
    QVERIFY(!layout(window, kMiniViewer)->contains(secondCaption));
    QCOMPARE(window->geometry().height(), before);
    QCOMPARE(mode->value().getSelectedValue(), closed);
    QCOMPARE(window->state().displayMode, closed);
    QCOMPARE(tq::sim::SimJournal::instance().details("commitNode", camera).size(), 1);
}

// ---- Live images -------------------------------------------------------------------------

void TestLiveLayout::showsLive(OrvaneWindow* window, int view, const QString& name)
{
    QCoreApplication::processEvents();
    int shownElements = 0;
    for (tq::VideoElement* element : window->viewRecord(view).elements) {
        if (!window->layoutViewer()->elementShown(element))
            continue;
        ++shownElements;
        QTRY_VERIFY_WITH_TIMEOUT(element->displayedFrames() >= 1, 30000);
        QVERIFY2(element->signalText().isEmpty(), qPrintable(name + QLatin1Char(' ') + element->getNodeID()));
    }
    QVERIFY(shownElements > 0);
    const QString folder = qEnvironmentVariable("ORVANE_LIVE_SHOTS");
    if (!folder.isEmpty())
        QVERIFY(window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// The demonstration network and ten small cameras: every image of the
// three views shows its camera live, at the Default View's sizes 0, 5 and
// 8, in the Camera Overview's sixteen images and with "Live Search".
void TestLiveLayout::demonstrationCamerasShowLive()
{
    orvanetest::resetSimulation();
    QStringList used{ orvanetest::demo::kGarden,   orvanetest::demo::kLobby,    orvanetest::demo::kParking,
                      orvanetest::demo::kSideDoor, orvanetest::demo::kEntrance, orvanetest::demo::kWarehouse };
    for (int i = 1; used.size() < 16; ++i) {
        const QByteArray id = QStringLiteral("yard-%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
        orvanetest::addSmallCamera(id.constData());
        used.append(QString::fromLatin1(id));
    }
    for (const QString& id : used)
        tq::NodeDB::getDB()->insertNode(boost::make_shared<tq::IPDeviceNode>(id));
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, used);
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, used.mid(0, 5));
    OrvaneWindow* window = m_fixture.createWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    showsLive(window, 0, QStringLiteral("default-view-size-0"));
    window->findChild<LiveViewLayouts*>()->applyLayoutSize(5);
    showsLive(window, 0, QStringLiteral("default-view-size-5"));
    window->findChild<LiveViewWindowStates*>()->maxScreen();
    QVERIFY(window->windowState() & Qt::WindowMaximized);
    showsLive(window, 0, QStringLiteral("default-view-size-8"));
    window->findChild<LiveViewWindowStates*>()->maxScreen();

    // Back to the normal aspect ratio for the overview's images.
    window->findChild<LiveViewLayouts*>()->applyLayoutSize(0);
    window->findChild<LiveViewLayouts*>()->orgaLayout(true);
    QCOMPARE(window->layoutViewer()->layoutName(), kOverview);
    showsLive(window, 2, QStringLiteral("camera-overview-organisation"));

    window->findChild<LiveViewLayouts*>()->miniViewer(true);
    window->findChild<LiveViewSecondView*>()->openSecondView(LiveViewSecondView::eLiveSearch);
    window->findChild<LiveViewStreams*>()->startViewing(true, true);
    QCOMPARE(window->viewRecord(1).elements.at(1)->viewMode(), int(tq::NodeWidget::eViewPlayer));
    showsLive(window, 1, QStringLiteral("mini-viewer-live-search"));
}

ORVANE_TEST_MAIN(TestLiveLayout)
#include "tst_livelayout.moc"
