#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "actiontable/ApplActions.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "controlmodes/ControlModes.h"
#include "menuhandler/MenuHandler.h"
#include "layoutengine/VideoElement.h"
#include "basis/DisplayNames.h"
#include "CameraPropertyIds.h"
#include "control/LiveViewCustomSize.h"
#include "control/LiveViewDisplayMode.h"
#include "control/LiveViewImageActions.h"
#include "control/LiveViewObscuredAreas.h"
#include "deviceproperties/BaseDefWindow.h"
#include "deviceproperties/Properties.h"
#include "devicedriverkit/StepPTZSession.h"
#include "devicedriverkit/INodeConfigSession.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimJournal.h"
#include "sim/SimNetwork.h"
#include "support/LiveWindowFixture.h"
#include "support/Screenshots.h"
#include "support/SimFixture.h"
#include "viewwidgets/OnScreenControl.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "viewwidgets/OnScreenHelper.h"
#include "windows/LiveViewLaunchers.h"
#include "windows/OrvaneWindow.h"

#include <QAction>
#include <QMenu>
#include <QTranslator>

#include <cmath>

using orvanetest::LiveWindowFixture;

namespace {

const char kCamera[] = "cam-01";
using CameraPropertyIds::kImageSize;
using CameraPropertyIds::kCustomSize;
using CameraPropertyIds::kCustomSizeWindow;
const char kDrawHint[] = "Draw a rectangle to define a custom size!";

// The image actions follow the camera as after a retrieve: the obscured
// area's action first, then the image actions (which may disable it for a
// lens-corrected picture).
void enableImageActions(OrvaneWindow* window, const tq::NodeID& id)
{
    window->findChild<LiveViewObscuredAreas*>()->enableAction(id);
    window->findChild<LiveViewImageActions*>()->enable(id);
}

tq::PropertyMap& cameraProperties()
{
    static tq::PropertyMap none;
    const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(kCamera);
    return config ? config->properties() : none;
}

// What the camera holds (its own configuration, not the window's session).
QString optionOnCamera(quint32 id)
{
    const auto* option = dynamic_cast<const tq::StringOptionsProperty*>(cameraProperties().property(id, 0));
    return option ? option->value().getSelectedValue() : QString();
}

QString textOnCamera(quint32 id)
{
    const auto* text = dynamic_cast<const tq::StringProperty*>(cameraProperties().property(id, 0));
    return text ? text->value() : QString();
}

QRect windowOnCamera()
{
    const auto* window = dynamic_cast<const tq::WindowProperty*>(cameraProperties().property(kCustomSizeWindow, 0));
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
    if (window)
        window->value().getCoords(&x1, &y1, &x2, &y2);
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

long numberOnCamera(quint32 id)
{
    const auto* number = dynamic_cast<const tq::LongProperty*>(cameraProperties().property(id, 0));
    return number ? number->value() : -1000;
}

// Sets a value of the camera before the window reads it: an option by its
// text, a long option by its number.
void setOnCamera(quint32 id, const QString& value, int lens = 0)
{
    tq::Property* property = cameraProperties().property(id, lens);
    if (auto* text = dynamic_cast<tq::StringOptionsProperty*>(property))
        text->value().setSelectedValue(value);
    else if (auto* number = dynamic_cast<tq::LongOptionsProperty*>(property))
        number->value().setSelectedValue(value.toInt());
    else
        QFAIL(qPrintable(QStringLiteral("no option %1").arg(id, 0, 16)));
}

bool progressOf(int milliseconds)
{
    for (const tq::OnScreenHelper::Call& call : tq::OnScreenHelper::journal()) {
        if (call.function == QLatin1String("showOnScreenProgress") && call.duration == milliseconds)
            return true;
    }
    return false;
}

QStringList modeTexts(const QList<EControlMode>& modes)
{
    QStringList texts;
    for (const EControlMode mode : modes)
        texts << tq::controlModeText(mode);
    return texts;
}

} // namespace

// The image actions of the live-view window on a simulated main camera:
// the tool-button menus filled and checked from the camera's options, an
// image size chosen, the custom size drawn and committed (the camera then
// streams at that size), and the image reset.
class TestImageActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void sizeLabel_data();
    void sizeLabel();
    void customSizeOf_data();
    void customSizeOf();
    void menusFilledAndChecked_data();
    void menusFilledAndChecked();
    void displayModesNamedInTheLanguage_data();
    void displayModesNamedInTheLanguage();
    void frameRateOfNoModeKeepsTheMode();
    void multiDisplayMenus_data();
    void multiDisplayMenus();
    void obscuredAreasOfALensCorrectedPicture_data();
    void obscuredAreasOfALensCorrectedPicture();
    void customSizeHidesLensAndDisplayMenus();
    void imageSizeChosenFromTheMenu();
    void cropEntriesOfTheDisplayModeMenu();
    void customSizeDrawnAndStreamed_data();
    void customSizeDrawnAndStreamed();
    void tinyCustomSizeRestoresTheSize();
    void refusals_data();
    void refusals();
    void twoLensRectanglesMirrored();
    void otherLensBackThroughItsOwnPTZ_data();
    void otherLensBackThroughItsOwnPTZ();
    void resetImageRestoresThePicture();

private:
    // A shown window whose main camera (cam-01) is like the demonstration
    // camera, the camera's option set to the value first (id 0: none),
    // with its image set read and its first frame shown.
    OrvaneWindow* windowWith(const char* demoId, quint32 option = 0, const QString& value = QString(),
                             const QVector<int>& multiDisplayMounting = {});
    // The custom size switched on, waiting for the default size's editor.
    tq::OnScreenControl* openCustomSize(OrvaneWindow* window);

    LiveWindowFixture m_fixture;
};

void TestImageActions::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestImageActions::cleanupTestCase()
{
    m_fixture.deleteWindow();
}

OrvaneWindow* TestImageActions::windowWith(const char* demoId, quint32 option, const QString& value,
                                           const QVector<int>& multiDisplayMounting)
{
    m_fixture.deleteWindow();
    orvanetest::resetSimulation();
    m_fixture.reset();
    orvanetest::addCameraLike(kCamera, demoId);
    if (option)
        setOnCamera(option, value);
    if (!multiDisplayMounting.isEmpty()) {
        const tq::sim::SimCameraPtr camera = tq::sim::SimNetwork::instance()->camera(kCamera);
        camera->setCapability(tq::sim::SimCamera::eCapMultiDisplay, true);
        camera->mounting = multiDisplayMounting;
    }
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, LiveWindowFixture::cameraIds(1, 4));
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, LiveWindowFixture::cameraIds(1, 4));
    OrvaneWindow* window = m_fixture.createShownWindow();
    if (!window)
        return nullptr;
    window->retrieveNode(kCamera, false);
    const auto ready = [window] {
        return LiveWindowFixture::setsRead(window, kCamera, tq::ePsImage) && window->views().mainVideoElement()
            && window->views().mainVideoElement()->frameSize().isValid();
    };
    if (!QTest::qWaitFor(ready, 10000))
        return nullptr;
    enableImageActions(window, kCamera);
    tq::OnScreenHelper::clearJournal();
    return window;
}

// The entry of the image size: the camera's own name of a 16:9 size of
// the frame's width, else the size the frame has.
void TestImageActions::sizeLabel_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<bool>("twoLenses");
    QTest::addColumn<bool>("panoramaView");
    QTest::addColumn<QString>("label");

    QTest::newRow("16:9 at its width") << "1280x720" << QSize(1280, 720) << false << false << "1280x720";
    QTest::newRow("16:9, another width") << "1280x720" << QSize(640, 360) << false << false << "640x360";
    QTest::newRow("4:3 follows the frame") << "640x480" << QSize(320, 240) << false << false << "320x240";
    QTest::newRow("panorama view") << "1280x960" << QSize(1280, 960) << false << true << "1280x1920";
    QTest::newRow("two lenses") << "640x480" << QSize(1280, 480) << true << false << "640x480";
    QTest::newRow("custom size") << "customize" << QSize(304, 208) << false << false << "304x208";
    QTest::newRow("zero height") << "16x0" << QSize(16, 9) << false << false << "16x9";
}

void TestImageActions::sizeLabel()
{
    QFETCH(QString, selected);
    QFETCH(QSize, frame);
    QFETCH(bool, twoLenses);
    QFETCH(bool, panoramaView);
    QFETCH(QString, label);
    QCOMPARE(LiveViewImageActions::sizeLabel(selected, frame, twoLenses, panoramaView), label);
}

// Each side of the camera rectangle scaled, plus 8, down to a multiple of 16.
void TestImageActions::customSizeOf_data()
{
    QTest::addColumn<QRect>("camera");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QSize>("size");

    QTest::newRow("301 x 201 at 1.0") << QRect(10, 20, 301, 201) << 1.0f << QSize(304, 208);
    QTest::newRow("7 x 7 at 1.0") << QRect(0, 0, 7, 7) << 1.0f << QSize(0, 0);
    QTest::newRow("8 x 8 at 1.0") << QRect(0, 0, 8, 8) << 1.0f << QSize(16, 16);
    QTest::newRow("a third of the frame") << QRect(0, 0, 2048, 1536) << 0.3125f << QSize(640, 480);
    QTest::newRow("truncated before the rounding") << QRect(0, 0, 25, 23) << 0.5f << QSize(16, 16);
}

void TestImageActions::customSizeOf()
{
    QFETCH(QRect, camera);
    QFETCH(float, scale);
    QFETCH(QSize, size);
    QCOMPARE(LiveViewCustomSize::sizeOf(camera, scale), size);
}

// The tool-button menus as the camera's options fill them, and the entry
// checked for the camera's value.
void TestImageActions::menusFilledAndChecked_data()
{
    QTest::addColumn<QString>("demo");
    QTest::addColumn<quint32>("option");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("action");
    QTest::addColumn<QStringList>("entries");
    // The value of the checked entry (of a control-mode entry: its text;
    // zoom on click is on until the user switches it off).
    QTest::addColumn<QString>("checked");

    const QStringList sizes{ "320 x 240",   "640 x 480",   "800 x 600",   "1024 x 768",
                             "1280 x 960", "1600 x 1200", "2048 x 1536", "customize" };
    const char* garden = orvanetest::demo::kGarden;
    QTest::newRow("image size") << garden << 0u << QString() << int(tq::kActionImageSize) << sizes << "640x480";
    QTest::newRow("image size of the camera") << garden << kImageSize << "1280x960" << int(tq::kActionImageSize)
                                              << sizes << "1280x960";
    QTest::newRow("display mode")
        << garden << 0u << QString() << int(tq::kActionFormat)
        << QStringList{ "Normal", "Picture in Picture", "Picture in Picture with Zoom", "Event Picture in Picture" }
        << "simple";
    QTest::newRow("lens") << orvanetest::demo::kLobby << 0x7000000u << "right" << int(tq::kActionImage)
                          << QStringList{ "Right Lens", "Left Lens", "Both Lenses", "Automatic" } << "right";
    QTest::newRow("reduced mode") << garden << 0x7000003u << "low" << int(tq::kActionImageQuality)
                                  << modeTexts({ 50, 51, 52 })
                                  << tq::controlModeText(52);
    QTest::newRow("frame rate") << garden << 0x6000003u << "500" << int(tq::kActionFrameRate)
                                << modeTexts({ 53, 54, 55, 56, 57, 58 })
                                << tq::controlModeText(56);
    QTest::newRow("PTZ modes") << garden << 0u << QString() << int(tq::kActionCameraPTZ)
                               << modeTexts({ 15, 13, 14, 18, 19 })
                               << tq::controlModeText(18);
    QTest::newRow("PTZ modes, synchronised view") << orvanetest::demo::kLobby << 0u << QString()
                                                  << int(tq::kActionCameraPTZ)
                                                  << modeTexts({ 15, 13, 14, 17, 18, 19 })
                                                  << tq::controlModeText(18);
    QTest::newRow("view movements") << garden << 0u << QString() << int(tq::kActionPresets) << modeTexts({ 37 })
                                    << QString();
}

void TestImageActions::menusFilledAndChecked()
{
    QFETCH(QString, demo);
    QFETCH(quint32, option);
    QFETCH(QString, value);
    QFETCH(int, action);
    QFETCH(QStringList, entries);
    QFETCH(QString, checked);

    OrvaneWindow* window = windowWith(qPrintable(demo), option, value);
    QVERIFY(window);
    tq::MenuHandler& menus = window->actions().menuHandler();
    QVERIFY(menus.toolButtonMenuShown(action));
    QCOMPARE(menus.menuEntries(action), entries);
    QCOMPARE(menus.checkedMenuAction(action), checked);

    QMenu* menu = menus.toolButtonMenu(action);
    QVERIFY(menu);
    menu->popup(window->mapToGlobal(QPoint(40, 40)));
    orvanetest::saveShot(menu, QStringLiteral("menu-%1-%2.png").arg(action).arg(QTest::currentDataTag()).replace(' ', '-'));
    menu->hide();
}

// The Format menu names every display mode in the user's language, never
// by the camera's code for it.
void TestImageActions::displayModesNamedInTheLanguage_data()
{
    QTest::addColumn<QString>("catalog");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("English") << QString()
                             << QStringList{ "Normal", "Picture in Picture", "Picture in Picture with Zoom",
                                             "Event Picture in Picture" };
    QTest::newRow("German") << ":/Translations/orvane_de.qm"
                            << QStringList{ "Normal", "Bild im Bild", "Bild im Bild mit Zoom",
                                            "Ereignis-Bild im Bild" };
}

void TestImageActions::displayModesNamedInTheLanguage()
{
    QFETCH(QString, catalog);
    QFETCH(QStringList, entries);
    QTranslator translator;
    if (!catalog.isEmpty()) {
        QVERIFY(translator.load(catalog));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(window);
    tq::MenuHandler& menus = window->actions().menuHandler();
    QVERIFY(menus.toolButtonMenuShown(tq::kActionFormat));
    QCOMPARE(menus.menuEntries(tq::kActionFormat), entries);
}

// A frame rate that no mode names leaves the mode checked before.
void TestImageActions::frameRateOfNoModeKeepsTheMode()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden, 0x6000003, QStringLiteral("500"));
    QVERIFY(window);
    QCOMPARE(window->findChild<LiveViewDisplayMode*>()->frameRateMode(), EControlMode(56));
    tq::LongOptionsProperty* rate = window->getConfigSession(kCamera)->property(tq::ELongOptionsProperty(0x6000003));
    QVERIFY(rate);
    rate->value().setOptions({ 0, 300 });
    rate->value().setSelectedValue(300);
    enableImageActions(window, kCamera);
    QCOMPARE(window->findChild<LiveViewDisplayMode*>()->frameRateMode(), EControlMode(56));
    QCOMPARE(window->actions().menuHandler().checkedMenuAction(tq::kActionFrameRate), tq::controlModeText(56));
    rate->value().setSelectedValue(0);
    enableImageActions(window, kCamera);
    QCOMPARE(window->actions().menuHandler().checkedMenuAction(tq::kActionFrameRate), tq::controlModeText(53));
}

// A camera of several displays gets the mounting menu per lens, the view
// movements of its mounting and the corrections its mounting allows.
void TestImageActions::multiDisplayMenus_data()
{
    using tq::sim::SimCamera;
    QTest::addColumn<QVector<int>>("mounting"); // per lens
    QTest::addColumn<QList<EControlMode>>("movements");
    QTest::addColumn<bool>("horizon");
    QTest::addColumn<QList<EControlMode>>("tip");

    QTest::newRow("ceiling") << QVector<int>{ SimCamera::eMountingCeiling, SimCamera::eMountingCeiling }
                             << QList<EControlMode>{ 24, 26, 27, 28, 23, 29, 30, 31, 32, 37 } << false
                             << QList<EControlMode>{ 43, 47 };
    QTest::newRow("wall") << QVector<int>{ SimCamera::eMountingWall, SimCamera::eMountingFloor }
                          << QList<EControlMode>{ 25, 26, 27, 28, 23, 33, 34, 35, 36, 37 } << true
                          << QList<EControlMode>{ 44, 49 };
}

void TestImageActions::multiDisplayMenus()
{
    QFETCH(QVector<int>, mounting);
    QFETCH(QList<EControlMode>, movements);
    QFETCH(bool, horizon);
    QFETCH(QList<EControlMode>, tip);

    OrvaneWindow* window = windowWith(orvanetest::demo::kLobby, 0, QString(), mounting);
    QVERIFY(window);
    tq::MenuHandler& menus = window->actions().menuHandler();
    QVERIFY(menus.toolButtonMenuShown(tq::kActionNorthInstallation));
    QVERIFY(window->actionEnabled(tq::kActionNorthInstallation));
    QVERIFY(!menus.menuEntries(tq::kActionNorthInstallation).isEmpty());
    QCOMPARE(menus.menuEntries(tq::kActionPresets), modeTexts(movements));
    QVERIFY(!menus.menuActionEnabled(23));
    // An action whose slot is not there yet stays disabled whatever asks.
    const bool answered = window->slotReceiver("horizontAdjustment(bool)") != nullptr;
    QCOMPARE(window->actionEnabled(tq::kActionHorizon), horizon && answered);
    QVERIFY(!window->actionEnabled(tq::kActionTrapezoid));
    const QString status = window->getAction(tq::kActionNorthInstallation)->statusTip();
    for (const EControlMode mode : tip)
        QVERIFY2(status.contains(tq::controlModeText(mode)), qPrintable(status));
    QMenu* menu = menus.toolButtonMenu(tq::kActionPresets);
    menu->popup(window->mapToGlobal(QPoint(40, 40)));
    orvanetest::saveShot(menu, QStringLiteral("menu-118-%1.png").arg(QTest::currentDataTag()));
    menu->hide();
}

// Older firmware cannot obscure areas of a lens-corrected picture: the
// obscured-area action is disabled there, and only there.
void TestImageActions::obscuredAreasOfALensCorrectedPicture_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("older, lens corrected") << "3.5.2.10" << "lenscorr_b27" << false;
    QTest::newRow("older, full image") << "3.5.2.10" << "simple" << true;
    QTest::newRow("newer, lens corrected") << "4.1.4.20" << "lenscorr_b27" << true;
}

void TestImageActions::obscuredAreasOfALensCorrectedPicture()
{
    QFETCH(QString, firmware);
    QFETCH(QString, mode);
    QFETCH(bool, enabled);
    using tq::sim::SimCamera;
    OrvaneWindow* window = windowWith(orvanetest::demo::kLobby, 0x7000004, mode,
                                      { SimCamera::eMountingCeiling, SimCamera::eMountingCeiling });
    QVERIFY(window);
    tq::sim::SimNetwork::instance()->camera(kCamera)->firmware = tq::VersionNumber::fromString(firmware);
    enableImageActions(window, kCamera);
    QCOMPARE(window->actionEnabled(tq::kActionObscuredAreas), enabled);
}

// While the custom size is drawn the lens and display-mode menus are
// hidden; they come back with the next refresh after it ends.
void TestImageActions::customSizeHidesLensAndDisplayMenus()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kLobby);
    QVERIFY(window);
    tq::MenuHandler& menus = window->actions().menuHandler();
    QVERIFY(menus.toolButtonMenuShown(tq::kActionImage));
    QVERIFY(menus.toolButtonMenuShown(tq::kActionFormat));
    window->setActionChecked(tq::kActionCustomSize, true, true);
    enableImageActions(window, kCamera);
    QVERIFY(!menus.toolButtonMenuShown(tq::kActionImage));
    QVERIFY(!menus.toolButtonMenuShown(tq::kActionFormat));
    window->setActionChecked(tq::kActionCustomSize, false, true);
    enableImageActions(window, kCamera);
    QVERIFY(menus.toolButtonMenuShown(tq::kActionImage));
    QVERIFY(menus.toolButtonMenuShown(tq::kActionFormat));
}

// An entry of the image-size menu: the camera streams at that size, and
// the entry and the button's tip follow the frames.
void TestImageActions::imageSizeChosenFromTheMenu()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    QMenu* menu = window->actions().menuHandler().toolButtonMenu(tq::kActionImageSize);
    QVERIFY(menu);
    QAction* entry = nullptr;
    for (QAction* each : menu->actions()) {
        if (each->text() == QLatin1String("1280 x 960"))
            entry = each;
    }
    QVERIFY(entry);
    entry->trigger();
    QTRY_COMPARE(optionOnCamera(kImageSize), QStringLiteral("1280x960"));
    QTRY_COMPARE(window->views().mainVideoElement()->frameSize(), QSize(1280, 960));
    QTRY_COMPARE(window->actions().menuHandler().checkedMenuAction(tq::kActionImageSize), QStringLiteral("1280x960"));
    QCOMPARE(window->getAction(tq::kActionImageSize)->statusTip(),
             tq::applActionStatusTip(tq::kActionImageSize) + QStringLiteral(": 1280 x 960"));
    // The wait for that frame is over.
    QCOMPARE(window->findChild<LiveViewDisplayMode*>()->expectedFrameSize(), QSize(-1, -1));
}

// A picture of two lenses offers its sub-views after the display modes:
// the one chosen is cropped to and stored for the camera and its display
// modes; "All" shows the whole picture again and is stored as no crop.
void TestImageActions::cropEntriesOfTheDisplayModeMenu()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kLobby);
    QVERIFY(window);
    tq::VideoElement* main = window->views().mainVideoElement();
    QCOMPARE(main->getCamera(), int(tq::NodeWidget::eCameraBoth));
    QMenu* menu = window->actions().menuHandler().toolButtonMenu(tq::kActionFormat);
    QVERIFY(menu);
    QStringList crops;
    QMap<QString, QAction*> entries;
    for (QAction* entry : menu->actions()) {
        entries.insert(entry->text(), entry);
        if (entry->text().startsWith("Subview") || entry->text() == "All")
            crops << entry->text() + (entry->isChecked() ? "*" : "");
    }
    QCOMPARE(crops, (QStringList{ "Subview 1", "Subview 2", "All*" }));
    menu->popup(window->mapToGlobal(QPoint(40, 40)));
    orvanetest::saveShot(menu, "menu-116-two-lenses.png");
    menu->hide();

    const QString group = QStringLiteral("%1/%2/%3/%4/%5/%6")
                              .arg(tq::kGroupVideoSources, kCamera, main->getCameraString(),
                                   window->cameraFacts().displayMode(kCamera, 0),
                                   window->cameraFacts().displayMode(kCamera, 1), tq::kSubViewCrop);
    entries.value("Subview 2")->trigger();
    QCOMPARE(main->cropIndex(), 1);
    QCOMPARE(tq::ApplSettings().value(group).toInt(), 1);
    entries.value("All")->trigger();
    QCOMPARE(main->cropIndex(), -1);
    QCOMPARE(tq::ApplSettings().value(group).toInt(), -1);
}

tq::OnScreenControl* TestImageActions::openCustomSize(OrvaneWindow* window)
{
    window->findChild<LiveViewLaunchers*>()->setFormatContext(true);
    window->getAction(tq::kActionCustomSize)->setChecked(true);
    const auto editorShown = [window] { return window->onScreenDisplay()->rect_controls(window).size() == 1; };
    if (!QTest::qWaitFor(editorShown, 10000)) {
        qWarning() << "no editor" << window->onScreenDisplay()->texts();
        return nullptr;
    }
    return window->onScreenDisplay()->rect_controls(window).first();
}

// The camera first goes to its default size (with the 15 s progress); on
// that picture the user draws the rectangle with the mouse, and unchecking
// the action commits it: "customize", the custom size from the drawn
// window, and the camera streams at that size.
void TestImageActions::customSizeDrawnAndStreamed_data()
{
    QTest::addColumn<QString>("firmware");
    // Through the lens transformation, and through the picture's
    // coordinate system of older firmware.
    QTest::newRow("lens transform") << "4.1.4.20";
    QTest::newRow("older firmware") << "3.9.8.5";
}

void TestImageActions::customSizeDrawnAndStreamed()
{
    QFETCH(QString, firmware);
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden, kImageSize, QStringLiteral("1280x960"));
    QVERIFY(window);
    tq::sim::SimNetwork::instance()->camera(kCamera)->firmware = tq::VersionNumber::fromString(firmware);
    QCOMPARE(window->views().mainVideoElement()->frameSize(), QSize(1280, 960));
    // The frame's pixels per camera pixel when editing starts.
    const float scale = 1280.0f / 2048.0f;

    tq::OnScreenControl* control = openCustomSize(window);
    QVERIFY(control);
    QVERIFY(progressOf(LiveViewCustomSize::kProgressMs));
    QCOMPARE(optionOnCamera(kImageSize), QStringLiteral("640x480"));
    QCOMPARE(window->views().mainVideoElement()->frameSize(), QSize(640, 480));
    QVERIFY(control->shape().isEmpty());
    QVERIFY(window->onScreenDisplay()->texts().contains(kDrawHint));

    // The user presses on the picture and drags the rectangle out.
    const QRect pane = window->views().mainVideoElement()->framePane();
    const QRect drawn(pane.left() + pane.width() / 4, pane.top() + pane.height() / 4, pane.width() / 2,
                      pane.height() / 3);
    QTest::mousePress(window->views().mainVideoElement(), Qt::LeftButton, Qt::NoModifier, drawn.topLeft());
    QVERIFY(control->isDrawing());
    control->userDraw(drawn);
    QTest::mouseRelease(window->views().mainVideoElement(), Qt::LeftButton, Qt::NoModifier, drawn.bottomRight());
    orvanetest::saveShot(window, "custom-size-drawing.png");

    tq::OnScreenHelper::clearJournal();
    window->getAction(tq::kActionCustomSize)->setChecked(false);
    QTRY_COMPARE(optionOnCamera(kImageSize), QStringLiteral("customize"));
    const QRect custom = windowOnCamera();
    // The drawn half of the pane's width is half of the camera's image.
    QVERIFY2(qAbs(custom.width() - 1024) <= 8 && qAbs(custom.left() - 512) <= 8,
             qPrintable(QStringLiteral("%1 %2").arg(custom.left()).arg(custom.width())));
    const QSize size = LiveViewCustomSize::sizeOf(custom, scale);
    QCOMPARE(textOnCamera(kCustomSize), QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
    QVERIFY(progressOf(LiveViewCustomSize::kProgressMs));
    QVERIFY(window->onScreenDisplay()->rect_controls(window).isEmpty());
    QVERIFY(window->actions().menuHandler().checkedMenuAction(tq::kActionImageSize).isEmpty());
    QTRY_COMPARE(window->views().mainVideoElement()->frameSize(), size);
    QTRY_VERIFY(!window->onScreenDisplay()->progress());
    if (firmware == QLatin1String("4.1.4.20"))
        orvanetest::saveShot(window, "custom-size-picture.png");

    // Opened again on "customize": the camera's window is shown where it
    // was drawn.
    control = openCustomSize(window);
    QVERIFY(control);
    const QRect shown = control->shape().boundingRect().toAlignedRect();
    const int pixel = int(std::ceil(2048.0 / pane.width())) + 1;
    QVERIFY2(qAbs(shown.left() - drawn.left()) <= pixel && qAbs(shown.right() - drawn.right()) <= pixel
                 && qAbs(shown.top() - drawn.top()) <= pixel && qAbs(shown.bottom() - drawn.bottom()) <= pixel,
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(shown.x())
                            .arg(shown.y())
                            .arg(shown.width())
                            .arg(shown.height())));
}

// A drawing whose size rounds to nothing is no custom size: the camera
// goes back to the size it was set to (not the smaller one its stream had
// on this connection), and keeps its custom size.
void TestImageActions::tinyCustomSizeRestoresTheSize()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden, kImageSize, QStringLiteral("2048x1536"));
    QVERIFY(window);
    const QSize frame = window->views().mainVideoElement()->frameSize();
    tq::OnScreenControl* control = openCustomSize(window);
    QVERIFY(control);
    const QRect before = windowOnCamera();
    const QRect pane = window->views().mainVideoElement()->framePane();
    const QRect tiny(pane.center(), QSize(2, 2));
    QTest::mousePress(window->views().mainVideoElement(), Qt::LeftButton, Qt::NoModifier, tiny.topLeft());
    control->userDraw(tiny);
    QTest::mouseRelease(window->views().mainVideoElement(), Qt::LeftButton, Qt::NoModifier, tiny.bottomRight());
    QVERIFY(!control->shape().isEmpty());

    window->getAction(tq::kActionCustomSize)->setChecked(false);
    QTRY_COMPARE(optionOnCamera(kImageSize), QStringLiteral("2048x1536"));
    QCOMPARE(textOnCamera(kCustomSize), QString());
    QCOMPARE(windowOnCamera(), before);
    QTRY_COMPARE(window->views().mainVideoElement()->frameSize(), frame);
}

// A lens that does not show its full image refuses the editor, naming the
// lens; nothing is committed and the action is unchecked again.
void TestImageActions::refusals_data()
{
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("text");

    QTest::newRow("left lens") << "simple" << "lenscorr_b27" << ""
                               << "Custom size cannot be edited!\nPlease switch left lens to Full Image.";
    QTest::newRow("right lens") << "panorama" << "pip" << ""
                                << "Custom size cannot be edited!\nPlease switch right lens to Full Image.";
    QTest::newRow("both lenses") << "quad" << "surround" << ""
                                 << "Custom size cannot be edited!\nPlease switch both lenses to Full Image.";
    // Older firmware draws on one lens at a time, whatever the lenses show.
    QTest::newRow("older firmware") << "simple" << "simple" << "3.9.8.5"
                                    << "Custom size cannot be edited!\nPlease switch to either the left or the right "
                                       "lens.";
    QTest::newRow("older firmware, left lens") << "simple" << "pip" << "3.9.8.5"
                                               << "Custom size cannot be edited!\nPlease switch to either the left or "
                                                  "the right lens.";
}

void TestImageActions::refusals()
{
    QFETCH(QString, right);
    QFETCH(QString, left);
    QFETCH(QString, firmware);
    QFETCH(QString, text);

    OrvaneWindow* window = windowWith(orvanetest::demo::kLobby);
    QVERIFY(window);
    if (!firmware.isEmpty())
        tq::sim::SimNetwork::instance()->camera(kCamera)->firmware = tq::VersionNumber::fromString(firmware);
    setOnCamera(0x7000004, right, 0);
    setOnCamera(0x7000004, left, 1);
    window->retrieveNode(kCamera, false);
    QTRY_COMPARE(window->cameraFacts().displayMode(kCamera, 1), left);
    QTRY_VERIFY(LiveWindowFixture::setsRead(window, kCamera, tq::ePsImage));
    const int commits = tq::sim::SimJournal::instance().details("commitNode", kCamera).size();

    window->findChild<LiveViewLaunchers*>()->setFormatContext(true);
    window->getAction(tq::kActionCustomSize)->setChecked(true);
    QVERIFY2(window->onScreenDisplay()->texts().contains(text),
             qPrintable(window->onScreenDisplay()->texts().join('|')));
    QVERIFY(!window->actionChecked(tq::kActionCustomSize));
    QVERIFY(window->onScreenDisplay()->rect_controls(window).isEmpty());
    QCOMPARE(tq::sim::SimJournal::instance().details("commitNode", kCamera).size(), commits);
}

// Both lenses of a two-lens picture show a rectangle; drawing on one puts
// the other at the same place of its lens, and the commit asks for a
// frame of both lenses at the custom size.
void TestImageActions::twoLensRectanglesMirrored()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kLobby);
    QVERIFY(window);
    tq::VideoElement* main = window->views().mainVideoElement();
    QCOMPARE(main->frameSize(), QSize(1280, 480));
    window->findChild<LiveViewLaunchers*>()->setFormatContext(true);
    window->getAction(tq::kActionCustomSize)->setChecked(true);
    QList<tq::OnScreenControl*> shown = window->onScreenDisplay()->rect_controls(window);
    QCOMPARE(shown.size(), 2);
    QVERIFY(window->onScreenDisplay()->texts().contains(
        "Draw a rectangle within the left or the right window to define a custom size!"));

    // Lens 0 is the right half of the picture.
    const QRect right = main->getEyeLimitRect(0);
    const QRect left = main->getEyeLimitRect(1);
    QVERIFY(right.left() > left.left());
    const QRect drawn(right.left() + right.width() / 4, right.top() + right.height() / 4, right.width() / 2,
                      right.height() / 2);
    tq::OnScreenControl* onRight = shown.at(0)->limitRect == right ? shown.at(0) : shown.at(1);
    QTest::mousePress(main, Qt::LeftButton, Qt::NoModifier, drawn.topLeft());
    onRight->userDraw(drawn);
    QTest::mouseRelease(main, Qt::LeftButton, Qt::NoModifier, drawn.bottomRight());

    shown = window->onScreenDisplay()->rect_controls(window);
    QCOMPARE(shown.size(), 2);
    QVERIFY(shown.contains(onRight));
    tq::OnScreenControl* mirrored = shown.at(0) == onRight ? shown.at(1) : shown.at(0);
    QCOMPARE(mirrored->limitRect, left);
    const QRect expected = drawn.translated(left.left() - right.left(), 0);
    const QRect got = tq::OnScreenControl::boundsOf(mirrored->shape());
    QVERIFY2(qAbs(got.left() - expected.left()) <= 1 && qAbs(got.width() - expected.width()) <= 1
                 && qAbs(got.top() - expected.top()) <= 1 && qAbs(got.height() - expected.height()) <= 1,
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(got.x()).arg(got.y()).arg(got.width()).arg(got.height())));
    orvanetest::saveShot(window, "custom-size-two-lenses.png");

    window->getAction(tq::kActionCustomSize)->setChecked(false);
    QTRY_COMPARE(optionOnCamera(kImageSize), QStringLiteral("customize"));
    const QSize size = QSize(textOnCamera(kCustomSize).section('x', 0, 0).toInt(),
                             textOnCamera(kCustomSize).section('x', 1, 1).toInt());
    QVERIFY(size.width() >= 16 && size.height() >= 16);
    QTRY_COMPARE(main->frameSize(), QSize(2 * size.width(), size.height()));
}

// On a picture of both lenses the custom size is drawn on full views: a
// lens other than the active one is brought back to its full view by the
// camera (through its own sub-window), for good; the active lens is zoomed
// out while the editor is open and given its view back afterwards.
void TestImageActions::otherLensBackThroughItsOwnPTZ_data()
{
    QTest::addColumn<int>("active");
    QTest::addColumn<double>("rightZoom");
    QTest::addColumn<double>("leftZoom");
    QTest::addColumn<bool>("waits");
    QTest::addColumn<double>("rightAfter");

    QTest::newRow("right lens zoomed, left active") << 1 << 2.0 << 1.0 << false << 1.0;
    QTest::newRow("both zoomed, left active") << 1 << 2.0 << 3.0 << true << 1.0;
    QTest::newRow("both zoomed, right active") << 0 << 2.0 << 3.0 << true << 2.0;
}

void TestImageActions::otherLensBackThroughItsOwnPTZ()
{
    QFETCH(int, active);
    QFETCH(double, rightZoom);
    QFETCH(double, leftZoom);
    QFETCH(bool, waits);
    QFETCH(double, rightAfter);

    OrvaneWindow* window = windowWith(orvanetest::demo::kLobby);
    QVERIFY(window);
    tq::VideoElement* main = window->views().mainVideoElement();
    QCOMPARE(main->getCamera(), int(tq::NodeWidget::eCameraBoth));
    // Set up on the camera's own page: each lens pointed its own way, and
    // the active window chosen.
    tq::StepPTZSession camera(kCamera);
    QVERIFY(camera.gotoSubWindowPTZ(0, 0.5, 0.2, rightZoom));
    QVERIFY(camera.gotoSubWindowPTZ(1, -0.4, 0, leftZoom));
    QVERIFY(camera.clickWindow(active));
    QTRY_COMPARE(main->getActiveEye(), active);
    const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(kCamera);
    const tq::sim::SimImageLook::LensView left = config->lensPTZ[1];
    // Camera PTZ on, as the zoom-out needs it.
    QAction* cameraPTZ = window->getAction(tq::kActionCameraPTZ);
    if (!cameraPTZ->isChecked())
        cameraPTZ->trigger();
    QVERIFY(main->canStepPTZ());

    window->findChild<LiveViewLaunchers*>()->setFormatContext(true);
    window->getAction(tq::kActionCustomSize)->setChecked(true);
    if (active == 1)
        QVERIFY2(config->lensPTZ[0].full(), "the right lens is back at once");
    QCOMPARE(bool(window->onScreenDisplay()->progress()), waits);
    QTRY_COMPARE(window->onScreenDisplay()->rect_controls(window).size(), 2);
    QVERIFY(config->lensPTZ[0].full() && config->lensPTZ[1].full());

    window->getAction(tq::kActionCustomSize)->setChecked(false);
    QTRY_VERIFY(config->lensPTZ[1] == left);
    QCOMPARE(config->lensPTZ[0].zoom, rightAfter);
}

// The image reset brings the camera's picture values back to its own
// defaults, with the exposure "recording" / "quarter".
void TestImageActions::resetImageRestoresThePicture()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    const QList<quint32> values{ 0x2000003, 0x2000001, 0x2000002, 0x2000000 };
    QMap<quint32, long> factory;
    const boost::shared_ptr<tq::INodeConfigSession> session = window->getConfigSession(kCamera);
    QVERIFY(session);
    for (const quint32 id : values) {
        factory.insert(id, numberOnCamera(id));
        tq::LongProperty* value = session->property(tq::ELongProperty(id));
        QVERIFY(value);
        value->setValue(factory.value(id) + 3);
    }
    window->commitNode(kCamera, { tq::EPropertySet(0) }, true);
    QTRY_COMPARE(numberOnCamera(0x2000001), factory.value(0x2000001) + 3);
    QTRY_VERIFY(LiveWindowFixture::setsRead(window, kCamera, tq::ePsImage));

    QAction* reset = window->getAction(tq::kActionImageSettings);
    QVERIFY(reset);
    QVERIFY(window->actionEnabled(tq::kActionImageSettings));
    reset->trigger();
    QVERIFY(window->onScreenDisplay()->texts().contains(QStringLiteral("Image settings reset to default values!")));
    for (const quint32 id : values)
        QTRY_COMPARE(numberOnCamera(id), factory.value(id));
    QCOMPARE(optionOnCamera(0x7001003), QStringLiteral("recording"));
    QCOMPARE(optionOnCamera(0x7001000), QStringLiteral("quarter"));
}

ORVANE_TEST_MAIN(TestImageActions)
#include "tst_imageactions.moc"
