/*
 * Exercises the display-mode part of the live-view window against a simulated camera. Test methods
 * start with windowWith, which drops the previous window, resets the simulation and the fixture,
 * and returns a shown window whose image properties have been read. A test then changes the
 * session's property values or the simulator's own, and sets things off through an action, a slot
 * called by name or an emitted signal. Results are read back from the session, the on-screen
 * controls and texts, the window state, or the journal of the main image element. The beep counter
 * outlives the single tests, so it is compared by difference.
 */
#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "actiontable/ApplActions.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "controlmodes/ControlModes.h"
#include "layoutengine/VideoElement.h"
#include "CameraPropertyIds.h"
#include "core/TqPrefsTable.h"
#include "deviceproperties/Properties.h"
#include "devicedriverkit/INodeConfigSession.h"
#include "menuhandler/MenuHandler.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimNetwork.h"
#include "support/CallJournal.h"
#include "support/FakeSystemBeep.h"
#include "support/LiveWindowFixture.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/Screenshots.h"
#include "support/SimFixture.h"
#include "viewwidgets/OnScreenControl.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "viewwidgets/OnScreenHelper.h"
#include "viewwidgets/OnScreenPushControl.h"
#include "control/LiveViewDisplayMode.h"
#include "windows/LiveViewStatus.h"
#include "windows/OrvaneWindow.h"

#include <QAction>
#include <QDir>

using orvanetest::LiveWindowFixture;

namespace {

// Sessions, settings groups and the simulator are all asked by this one id, so it has to match the
// ids the fixture writes into the node arrays.
const char kCamera[] = "cam-01";
using CameraPropertyIds::kImageSize;
using CameraPropertyIds::kImageQuality;
using CameraPropertyIds::kFrameRateLimit;
using CameraPropertyIds::kDisplayMode;
using CameraPropertyIds::kDisplayModeState;

// Null as long as the window has no session for the camera or the session has no image-size
// property; windowWith polls on exactly that. The result is a plain pointer and does not keep the
// session alive.
tq::StringOptionsProperty* resolutions(OrvaneWindow* window)
{
    const boost::shared_ptr<tq::INodeConfigSession> session = window->getConfigSession(kCamera);
    return session ? session->property(tq::EStringOptionsProperty(kImageSize)) : nullptr;
}

// What the simulated camera shows on a lens, as if it had applied it.
void showOnCamera(const QString& mode, int lens)
{
    // The mode goes straight into the simulator's configuration, not through the window's session,
    // so no commit of the window takes part. A failing QVERIFY leaves only this helper: the test
    // is marked as failed, but the caller runs on.
    const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(kCamera);
    QVERIFY(config);
    // The cast gives null both for a missing property and for one of another type, so the check
    // after it covers the two cases.
    tq::StringOptionsProperty* property =
        dynamic_cast<tq::StringOptionsProperty*>(config->properties().property(kDisplayMode, lens));
    QVERIFY(property);
    // A mode has to be offered before it can be selected. That is why subViewCrop first adds its
    // unusual mode to the options and only then calls this helper.
    QVERIFY(property->value().contains(mode));
    property->value().setSelectedValue(mode);
}

// The list is a snapshot in the display's order. Controls that appear or vanish later do not
// change it, so callers ask again after each step.
QList<tq::OnScreenControl*> controlsOfType(OrvaneWindow* window, int type)
{
    QList<tq::OnScreenControl*> found;
    for (tq::OnScreenControl* control : window->onScreenDisplay()->controls()) {
        if (control->type() == type)
            found << control;
    }
    return found;
}

// Both loupe buttons have the same control type, so the object name tells them apart. Null means
// that no push control has that name.
tq::OnScreenPushControl* loupeButton(OrvaneWindow* window, const char* name)
{
    for (tq::OnScreenControl* control : controlsOfType(window, tq::OnScreenControl::ePushControl)) {
        if (control->objectName() == QLatin1String(name))
            return qobject_cast<tq::OnScreenPushControl*>(control);
    }
    return nullptr;
}

} // namespace

// The display-mode family through the live-view window, on a simulated main
// camera: the loupe stepping the camera's resolutions, the frame size the
// window then expects, the quality and frame-rate buttons, the stored
// sub-view crop, and what waits for the camera's new display mode.
class TestLiveViewDisplayMode : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these two once around the whole class. The other slots are the tests, and a
    // slot ending in _data supplies the rows for the test of the same name.
    void initTestCase();
    void cleanupTestCase();

    void loupeStepsResolutions();
    void expectedFrameSize_data();
    void expectedFrameSize();
    void buttonCycles_data();
    void buttonCycles();
    void subViewCrop_data();
    void subViewCrop();
    void pendingMemoryView();
    void activeLensFrame();
    void menuChoices_data();
    void menuChoices();
    void mirroring_data();
    void mirroring();
    void mountingMarks_data();
    void mountingMarks();

private:
    // A shown window whose main camera (cam-01) is like the demonstration
    // camera, with its image properties read.
    OrvaneWindow* windowWith(const char* demoId);

    // Holds the window from one test to the next. windowWith replaces it, so a window pointer or
    // property pointer kept from an earlier row must not be used again.
    LiveWindowFixture m_fixture;
    // Installed as the global beep for the whole run and never set back to zero here, hence the
    // count taken before the loupe steps.
    tq::FakeSystemBeep m_beep;
};

void TestLiveViewDisplayMode::initTestCase()
{
    // windowWith deletes the shown window between rows. With Qt's default, the closing of the last
    // window would ask the application to quit in the middle of the run.
    QApplication::setQuitOnLastWindowClosed(false);
    tq::SystemBeep::setInstance(&m_beep);
}

void TestLiveViewDisplayMode::cleanupTestCase()
{
    // The window goes while the fake beep is still installed. After that the global pointer is
    // cleared, because the fake is a member and dies with this object.
    m_fixture.deleteWindow();
    tq::SystemBeep::setInstance(nullptr);
}

// Null tells the caller that the window could not be made or that the image-size property did not
// arrive within qWaitFor's default time, so callers check it with QVERIFY before going on.
OrvaneWindow* TestLiveViewDisplayMode::windowWith(const char* demoId)
{
    // The order matters: the old window is gone before the simulation under it is reset, and the
    // camera and the node arrays naming it are in place before the new window is created.
    m_fixture.deleteWindow();
    orvanetest::resetSimulation();
    m_fixture.reset();
    orvanetest::addCameraLike(kCamera, demoId);
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, LiveWindowFixture::cameraIds(1, 4));
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, LiveWindowFixture::cameraIds(1, 4));
    OrvaneWindow* window = m_fixture.createShownWindow();
    if (!window)
        return nullptr;
    // The camera's properties are read as the session window reads them.
    window->retrieveNode(kCamera, false);
    if (!QTest::qWaitFor([&] { return resolutions(window) != nullptr; }))
        return nullptr;
    // The journal is static, so calls from building the window would otherwise be found by a test
    // that searches it, such as the search for the long progress display.
    tq::OnScreenHelper::clearJournal();
    return window;
}

// The user opens the loupe and presses its buttons: each step commits the
// next resolution, the ends and "customize" only beep.
void TestLiveViewDisplayMode::loupeStepsResolutions()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    tq::StringOptionsProperty* sizes = resolutions(window);
    QVERIFY(sizes);
    // The smallest two, then a size between, "customize" the last.
    sizes->value().setOptions({ "320x240", "640x480", "customize" });
    // Starting on the middle one of three options puts both ends one step away: a smaller size
    // below, "customize" above.
    sizes->value().setSelectedValue("640x480");

    QAction* loupe = window->getAction(tq::kActionImageSize);
    QVERIFY(loupe);
    loupe->trigger();
    QVERIFY(loupe->isChecked());
    QCOMPARE(controlsOfType(window, tq::OnScreenControl::eLoupeControl).size(), 1);
    QVERIFY(window->onScreenDisplay()->texts().contains("Current resolution is: 640 x 480"));
    // The loupe takes the memory actions out of use while it is open. The last one is looked at
    // here and again after the loupe has closed.
    QVERIFY(!window->actionEnabled(tq::kActionMemoryLast));
    // A second activation makes no second loupe.
    QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewDisplayMode*>(), "imageResolution", Q_ARG(bool, true)));
    // The slot was called by name because a second trigger() would uncheck the action and close
    // the loupe instead of asking for another one.
    QCOMPARE(controlsOfType(window, tq::OnScreenControl::eLoupeControl).size(), 1);
    QCOMPARE(controlsOfType(window, tq::OnScreenControl::ePushControl).size(), 2);

    orvanetest::saveShot(window, "loupe.png");
    tq::OnScreenPushControl* plus = loupeButton(window, "loupePlus");
    tq::OnScreenPushControl* minus = loupeButton(window, "loupeMinus");
    QVERIFY(plus && minus);

    // The beeps field is the running total since the first click, not the number for that one
    // step.
    struct Step
    {
        tq::OnScreenPushControl* button;
        const char* selected;
        int beeps;
    };
    // Traced from 640x480: plus would reach "customize", so it beeps and stays (1). Minus goes to
    // 320x240 without a beep (1). Minus again is at the lower end and beeps (2). Plus returns to
    // 640x480 silently (2).
    const Step steps[] = { { plus, "640x480", 1 }, { minus, "320x240", 1 }, { minus, "320x240", 2 },
                           { plus, "640x480", 2 } };
    const int before = m_beep.beeps();
    for (const Step& step : steps) {
        step.button->click();
        QCOMPARE(sizes->value().getSelectedValue(), QString::fromLatin1(step.selected));
        QCOMPARE(m_beep.beeps() - before, step.beeps);
    }
    // The last step left 640x480 committed, and this camera shows one lens, so the expected frame
    // equals the resolution.
    QCOMPARE(window->findChild<LiveViewDisplayMode*>()->expectedFrameSize(), QSize(640, 480));
    QVERIFY(window->onScreenDisplay()->texts().contains("Set resolution to: 640 x 480"));
    QVERIFY(window->onScreenDisplay()->progress());
    // One matching call anywhere is enough, since several progress displays may have been
    // journaled. As windowWith emptied the journal, the match comes from the steps above.
    bool longProgress = false;
    for (const tq::OnScreenHelper::Call& call : tq::OnScreenHelper::journal())
        longProgress |= call.function == "showOnScreenProgress" && call.duration == 15000;
    QVERIFY(longProgress);

    // The same action closes the loupe: the second trigger unchecks it, the control disappears and
    // the memory actions work again.
    loupe->trigger();
    QVERIFY(controlsOfType(window, tq::OnScreenControl::eLoupeControl).isEmpty());
    QVERIFY(window->actionEnabled(tq::kActionMemoryLast));
}

void TestLiveViewDisplayMode::expectedFrameSize_data()
{
    QTest::addColumn<QString>("demo");
    QTest::addColumn<int>("imageMode"); // lenses shown: 1 right, 3 both
    QTest::addColumn<QString>("shown"); // display mode the camera shows; empty: as it is
    QTest::addColumn<QString>("option");
    // QSize(-1, -1) is an invalid QSize and marks the rows whose option is no size. The test then
    // expects the previous size to stay.
    QTest::addColumn<QSize>("expected");
    // The name the on-screen text gives the option.
    QTest::addColumn<QString>("name");

    // The plain case: one lens and no panorama, so the frame is the resolution itself.
    QTest::newRow("one lens") << orvanetest::demo::kGarden << 1 << "" << "1280x960" << QSize(1280, 960)
                              << "1280 x 960";
    // Two lenses stand side by side, so the width doubles and the height stays: 2 * 1280 = 2560 by
    // 960.
    QTest::newRow("both lenses") << orvanetest::demo::kLobby << 3 << "" << "1280x960" << QSize(2560, 960)
                                 << "1280 x 960";
    // One lens in panorama view keeps the width and halves the height: 960 / 2 = 480.
    QTest::newRow("panorama view on one lens") << orvanetest::demo::kLobby << 1 << "panorama" << "1280x960"
                                               << QSize(1280, 480) << "1280 x 960";
    // With both lenses in panorama the height is not halved. Only the width doubles: 2 * 1536 =
    // 3072 by 1024.
    QTest::newRow("dual-lens panorama") << orvanetest::demo::kParking << 3 << "panorama" << "1536x1024"
                                        << QSize(3072, 1024) << "1536 x 1024";
    // Options the camera offers that are no size: committed, the size stays;
    // only the form width, x, height is named as a size.
    QTest::newRow("no separator") << orvanetest::demo::kGarden << 1 << "" << "1280" << QSize(-1, -1) << "1280";
    // The text rule is wider than the size rule: "0x480" has the form of a size and is written
    // with spaces, yet a side of zero is not taken as a frame size.
    QTest::newRow("zero width") << orvanetest::demo::kGarden << 1 << "" << "0x480" << QSize(-1, -1) << "0 x 480";
    // One above the largest side that is accepted; the row "largest side" holds the 16384 that
    // still passes.
    QTest::newRow("beyond the bound") << orvanetest::demo::kGarden << 1 << "" << "16385x480" << QSize(-1, -1)
                                      << "16385 x 480";
    QTest::newRow("two separators") << orvanetest::demo::kGarden << 1 << "" << "640xx480" << QSize(-1, -1)
                                    << "640xx480";
    QTest::newRow("customize") << orvanetest::demo::kGarden << 1 << "" << "customize" << QSize(-1, -1)
                               << "customize";
    // Many number parsers accept a leading plus sign, so this row pins down that the sides consist
    // of digits alone.
    QTest::newRow("sign") << orvanetest::demo::kGarden << 1 << "" << "+640x480" << QSize(-1, -1) << "+640x480";
    // In many pattern dialects the end marker also matches before a final line break. This row
    // keeps such an option from passing as 640x480.
    QTest::newRow("trailing line break") << orvanetest::demo::kGarden << 1 << "" << "640x480\n" << QSize(-1, -1)
                                         << "640x480\n";
    QTest::newRow("largest side") << orvanetest::demo::kGarden << 1 << "" << "16384x1" << QSize(16384, 1)
                                  << "16384 x 1";
}

void TestLiveViewDisplayMode::expectedFrameSize()
{
    QFETCH(QString, demo);
    QFETCH(int, imageMode);
    QFETCH(QString, shown);
    QFETCH(QString, option);
    QFETCH(QSize, expected);
    QFETCH(QString, name);

    // The temporary byte array lives until the end of the full expression, so the pointer is valid
    // for the whole windowWith call.
    OrvaneWindow* window = windowWith(demo.toLatin1().constData());
    QVERIFY(window);
    tq::VideoElement* main = window->viewRecord(0).elements.value(0);
    QVERIFY(main);
    // Has to come before the commit, because the expected frame depends on the number of lenses
    // shown.
    main->setImageMode(imageMode);
    if (!shown.isEmpty())
        showOnCamera(shown, 0);
    tq::StringOptionsProperty* sizes = resolutions(window);
    QVERIFY(sizes);
    if (!sizes->value().contains(option)) {
        // Options that are not offered are refused, so the row's option is added to a copy of the
        // list, which then replaces the old one. Without this the malformed options would never
        // reach the size check.
        QVector<QString> offered = sizes->value().options();
        offered.insert(0, option);
        sizes->value().setOptions(offered);
    }

    // An option that is no size keeps the size of the one committed before.
    const QSize before(1280, 960);
    // These rows need a known size to fall back on. 1280x960 on a single lens gives that frame
    // unchanged, so it can be told apart from a size wrongly taken from the option.
    if (!expected.isValid()) {
        // If the camera did not offer this size, the commit below would be refused and the
        // comparison with the earlier size would mean nothing.
        QVERIFY(sizes->value().contains("1280x960"));
        window->findChild<LiveViewDisplayMode*>()->commitImageResolution("1280x960");
        QCOMPARE(window->findChild<LiveViewDisplayMode*>()->expectedFrameSize(), before);
    }

    // Started after the preparing commit, so messages from that one cannot be mistaken for the one
    // under test.
    orvanetest::LogCapture log(2);
    window->findChild<LiveViewDisplayMode*>()->commitImageResolution(option);
    QCOMPARE(sizes->value().getSelectedValue(), option);
    // The selection follows the option in every row, while the frame follows it only if it is a
    // size: "640xx480" is selected, but the frame stays 1280x960.
    QCOMPARE(window->findChild<LiveViewDisplayMode*>()->expectedFrameSize(), expected.isValid() ? expected : before);
    QVERIFY(window->onScreenDisplay()->texts().contains("Set resolution to: " + name));
    const bool named = log.contains(QStringLiteral("\"%1\"").arg(option));
    // Checked in both directions: an option that is no size has to appear in quotes in the log,
    // and a proper size must not.
    QCOMPARE(named, !expected.isValid());

    // An option the camera does not offer is not committed.
    window->findChild<LiveViewDisplayMode*>()->commitImageResolution("123x45");
    // "123x45" has the form of a size, so it is the missing offer alone that keeps it from being
    // selected.
    QCOMPARE(sizes->value().getSelectedValue(), option);
}

void TestLiveViewDisplayMode::buttonCycles_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<quint32>("property");
    QTest::addColumn<int>("start"); // the camera's own value ("full", 0)
    // Each list is longer than its cycle, so the step from the last mode back to the first is
    // covered too.
    QTest::addColumn<QList<int>>("modes"); // after each press, from the start

    // Three modes, 50 to 52: the third press wraps from 52 to 50.
    QTest::newRow("quality") << int(tq::kActionImageQuality) << kImageQuality << 50 << QList<int>{ 51, 52, 50, 51, 52 };
    // Six modes, 53 to 58: the sixth press wraps from 58 to 53, and the seventh shows that the
    // cycle goes on.
    QTest::newRow("frame-rate limit") << int(tq::kActionFrameRate) << kFrameRateLimit << 53
                                      << QList<int>{ 54, 55, 56, 57, 58, 53, 54 };
}

void TestLiveViewDisplayMode::buttonCycles()
{
    QFETCH(int, button);
    QFETCH(quint32, property);
    QFETCH(int, start);
    QFETCH(QList<int>, modes);

    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    QAction* action = window->getAction(button);
    QVERIFY(action);
    const LiveViewDisplayMode* displayMode = window->findChild<LiveViewDisplayMode*>();
    // The buttons start from what the camera is set to.
    QTRY_COMPARE(button == tq::kActionImageQuality ? displayMode->imageQualityMode() : displayMode->frameRateMode(),
                 start);
    const boost::shared_ptr<tq::INodeConfigSession> session = window->getConfigSession(kCamera);
    QVERIFY(session);
    for (const int mode : modes) {
        // Mode, texts and session value are compared right after the trigger without waiting, so
        // the whole step has to be done when trigger() returns.
        action->trigger();
        const int current =
            button == tq::kActionImageQuality ? displayMode->imageQualityMode() : displayMode->frameRateMode();
        QCOMPARE(current, mode);
        // The same sentence is expected in two places, the action's status tip and the on-screen
        // text: the button's own tip, a colon, then the name of the mode.
        const QString tip = tq::applActionStatusTip(button) + ": " + tq::controlModeText(mode);
        QCOMPARE(action->statusTip(), tip);
        QVERIFY2(window->onScreenDisplay()->texts().contains(tip),
                 qPrintable(window->onScreenDisplay()->texts().join('|')));
        // Quality is a property of strings, the frame-rate limit one of numbers. The number is
        // turned into text so that both compare with the one value table of the control modes.
        const QString value = property == kImageQuality
            ? session->property(tq::EStringOptionsProperty(property))->value().getSelectedValue()
            : QString::number(session->property(tq::ELongOptionsProperty(property))->value().getSelectedValue());
        QCOMPARE(value, tq::controlModeValue(mode));
    }
}

void TestLiveViewDisplayMode::subViewCrop_data()
{
    QTest::addColumn<QString>("rightMode");
    // The path names the mode of lens 0, then that of lens 1. Slash and percent sign inside a mode
    // are escaped, so "half/2%" becomes "half%2F2%25"; a bare slash would open one more group
    // level.
    QTest::addColumn<QString>("group");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("crop");

    QTest::newRow("nothing stored: all sub-views") << "simple" << "quad/simple" << QVariant() << "cropSubview(2)";
    // The stored 1 differs from the 2 used when nothing is stored, so the result shows that the
    // setting was really read.
    QTest::newRow("stored") << "simple" << "quad/simple" << QVariant(1) << "cropSubview(1)";
    // A display mode is one settings group, whatever characters it holds.
    QTest::newRow("mode with separators") << "half/2%" << "quad/half%2F2%25" << QVariant(1) << "cropSubview(1)";
}

void TestLiveViewDisplayMode::subViewCrop()
{
    QFETCH(QString, rightMode);
    QFETCH(QString, group);
    QFETCH(QVariant, stored);
    QFETCH(QString, crop);

    OrvaneWindow* window = windowWith(orvanetest::demo::kLobby);
    QVERIFY(window);
    tq::VideoElement* main = window->viewRecord(0).elements.value(0);
    QVERIFY(main);
    main->setImageMode(tq::NodeWidget::eCameraBoth);
    showOnCamera("quad", 0);
    // The camera does not offer the unusual mode for lens 1, and showOnCamera insists on an
    // offered one, so the mode is appended to the existing options first.
    if (rightMode != QLatin1String("simple")) {
        const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(kCamera);
        QVERIFY(config);
        auto* property = dynamic_cast<tq::StringOptionsProperty*>(config->properties().property(kDisplayMode, 1));
        QVERIFY(property);
        QVector<QString> options = property->value().options();
        options << rightMode;
        property->value().setOptions(options);
    }
    showOnCamera(rightMode, 1);
    if (stored.isValid()) {
        // The block closes the settings object, with its open groups, before the slot looks the
        // value up.
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupVideoSources);
        // The camera id is escaped like any other group name, so writer and reader meet under the
        // same key.
        settings.beginGroup(TqPrefsTable::escapedGroup(kCamera));
        settings.beginGroup(main->getCameraString() + "/" + group);
        settings.setValue(tq::kSubViewCrop, stored);
    }
    // Setting the image mode and the display modes may already have left calls in the journal.
    // Only those of the slot should count.
    main->clearJournal();
    QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewDisplayMode*>(), "setSubViewFromSettings"));
    // Comparing the whole list also fails when the crop is made twice, not just when its number is
    // wrong.
    QCOMPARE(orvanetest::callsNamed(main->journal(), { "cropSubview" }), QStringList{ crop });
}

// The frame around the active lens of a camera showing both lenses is the
// main image's frame: clearing that frame removes it again.
void TestLiveViewDisplayMode::activeLensFrame()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kLobby);
    QVERIFY(window);
    tq::VideoElement* main = window->viewRecord(0).elements.value(0);
    QVERIFY(main);
    main->setImageMode(3);

    QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewDisplayMode*>(), "showActiveEyeFrame"));
    QCOMPARE(controlsOfType(window, tq::OnScreenControl::eFrameControl).size(), 1);
    // Another object takes the frame away than the one that drew it. The test ties the two
    // together: if the lens frame were not registered as the main image's frame, it would stay on
    // screen.
    QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewStatus*>(), "clearOnScreenFrame"));
    QVERIFY(controlsOfType(window, tq::OnScreenControl::eFrameControl).isEmpty());
}

// A memory view recalled in another display mode waits for the camera: its
// preset and stored soft-PTZ values follow the camera's report.
void TestLiveViewDisplayMode::pendingMemoryView()
{
    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    tq::VideoElement* main = window->viewRecord(0).elements.value(0);
    QVERIFY(main);
    {
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupVideoSources);
        settings.beginGroup(TqPrefsTable::escapedGroup(kCamera));
        settings.beginWriteArray(tq::kPresetViews, 10);
        // The array index counts from 0 while the keys and presets count from 1: index 2 is the
        // third button and belongs to loadPreset(3) below.
        settings.setArrayIndex(2);
        settings.setValue(tq::kSoftPTZ_Pan, 0.25);
        settings.setValue(tq::kSoftPTZ_Tilt, -0.5);
        settings.setValue(tq::kSoftPTZ_Zoom, 2.0);
        settings.endArray();
    }
    // The offset 2 picks the same view as the array index above. If they differed, the stored
    // soft-PTZ values would not be found.
    window->state().memoryButtonAction = tq::kActionMemoryFirst + 2;
    // Any number other than 0 means that something waits for the camera, and the report has to
    // bring it back to 0.
    window->state().pendingAction = 20;
    main->clearJournal();

    // Another camera's report, or another property, leaves it waiting.
    emit main->propertyChanged("cam-02", tq::PropertyID(kDisplayModeState));
    emit main->propertyChanged(kCamera, tq::PropertyID(kImageSize));
    // Gives queued reactions the chance to run. Without it the next check could pass merely
    // because nothing had been delivered yet.
    QCoreApplication::processEvents();
    QCOMPARE(window->state().pendingAction, 20);

    emit main->propertyChanged(kCamera, tq::PropertyID(kDisplayModeState));
    QTRY_COMPARE(window->state().pendingAction, 0);
    // The order counts: the preset is loaded first and the stored pan, tilt and zoom are applied
    // afterwards, so they are what remains.
    QCOMPARE(orvanetest::callsNamed(main->journal(), { "loadPreset", "setApplicationPTZ" }),
             (QStringList{ "loadPreset(3)", "setApplicationPTZ(0.25,-0.5,2)" }));
}

void TestLiveViewDisplayMode::menuChoices_data()
{
    // Written with its parentheses, because the text serves as a signature for finding the
    // receiver and connecting; for the call by name they are cut off.
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("data");
    QTest::addColumn<quint32>("property");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("remembered"); // the display mode the window committed last

    QTest::newRow("display mode") << "setDisplayMode()" << "quad" << kDisplayMode << "quad" << "quad";
    // A refused mode changes nothing: the camera stays on "simple" and the window remembers no
    // mode.
    QTest::newRow("display mode not offered") << "setDisplayMode()" << "nowhere" << kDisplayMode << "simple" << "";
    // Choosing a lens goes the same way through the session, but leaves the remembered display
    // mode empty.
    QTest::newRow("lens") << "setCameraEye()" << "left" << quint32(0x7000000) << "left" << "";
}

// The menus' entries carry the value; the main camera's session selects it
// and commits.
void TestLiveViewDisplayMode::menuChoices()
{
    QFETCH(QString, slot);
    QFETCH(QString, data);
    QFETCH(quint32, property);
    QFETCH(QString, selected);
    QFETCH(QString, remembered);

    OrvaneWindow* window = windowWith(orvanetest::demo::kLobby);
    QVERIFY(window);
    // The entry is a child of the window but lives on the stack. It is destroyed at the end of the
    // test, before the window, so the window does not delete it again.
    QAction entry(data, window);
    entry.setData(data);
    // The slot's owner: the window or its display-mode family.
    QObject* receiver = const_cast<QObject*>(window->slotReceiver(QMetaObject::normalizedSignature(slot.toLatin1())));
    QVERIFY(receiver);
    // The "1" is the prefix that Qt's SLOT() macro puts before a signature. The slot name comes
    // from the row at run time, so the macro cannot be used.
    QVERIFY(QObject::connect(&entry, SIGNAL(triggered()), receiver, ("1" + slot).toLatin1().constData()));
    // Without an entry as sender nothing happens.
    QVERIFY(QMetaObject::invokeMethod(receiver, slot.left(slot.indexOf('(')).toLatin1().constData()));
    entry.trigger();
    const boost::shared_ptr<tq::INodeConfigSession> session = window->getConfigSession(kCamera);
    QCOMPARE(session->property(tq::EStringOptionsProperty(property), 0)->value().getSelectedValue(), selected);
    QCOMPARE(window->state().displayMode, remembered);
}

void TestLiveViewDisplayMode::mirroring_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("mirroring");

    // The number is a sum of bits: vertical is 1, horizontal is 2, and both together make 3.
    QTest::newRow("both") << "BOTH" << 3;
    QTest::newRow("horizontal") << "HORIZONTAL" << 2;
    QTest::newRow("vertical") << "VERTICAL" << 1;
    QTest::newRow("none") << "" << 0;
    // The comparison minds upper and lower case, and text it does not know counts as no mirroring.
    QTest::newRow("lower case") << "both" << 0;
}

void TestLiveViewDisplayMode::mirroring()
{
    QFETCH(QString, value);
    QFETCH(int, mirroring);

    OrvaneWindow* window = windowWith(orvanetest::demo::kGarden);
    QVERIFY(window);
    const boost::shared_ptr<tq::INodeConfigSession> session = window->getConfigSession(kCamera);
    // windowWith waits for the image size alone, so this property may still be on its way.
    QTRY_VERIFY(session->property(tq::EStringProperty(0x300f00a)));
    // value() hands out a reference, so the assignment changes what the session holds, without a
    // commit to the camera.
    session->property(tq::EStringProperty(0x300f00a))->value() = value;
    QCOMPARE(window->findChild<LiveViewDisplayMode*>()->imageMirroring(), mirroring);
}

void TestLiveViewDisplayMode::mountingMarks_data()
{
    QTest::addColumn<int>("imageMode");
    QTest::addColumn<QList<int>>("checked");

    // Lens 0 on the ceiling, lens 1 on the floor.
    QTest::newRow("both lenses: per lens") << 3 << QList<int>{ 43, 49 };
    // The entries come in groups of three: 39 to 41 for a single lens, 43 to 45 for lens 0 and 47
    // to 49 for lens 1. Ceiling is the first of a group, floor the third, which gives 43 and 49
    // for both lenses and 39 for one.
    QTest::newRow("one lens: the active one") << 1 << QList<int>{ 39 };
}

void TestLiveViewDisplayMode::mountingMarks()
{
    QFETCH(int, imageMode);
    QFETCH(QList<int>, checked);

    OrvaneWindow* window = windowWith(orvanetest::demo::kLobby);
    QVERIFY(window);
    // The position in the list is the lens number: lens 0 hangs from the ceiling, lens 1 stands on
    // the floor.
    tq::sim::SimNetwork::instance()->camera(kCamera)->mounting = { tq::sim::SimCamera::eMountingCeiling,
                                                                  tq::sim::SimCamera::eMountingFloor };
    window->viewRecord(0).elements.value(0)->setImageMode(imageMode);
    const QList<EControlMode> modes = { 39, 40, 41, 43, 44, 45, 47, 48, 49 };
    // The menu needs some receiver and slot for its entries. Nothing is triggered here, so the
    // slot does not run through them.
    window->setToolButtonMenu(tq::kActionNorthInstallation, modes, window->findChild<LiveViewDisplayMode*>(), SLOT(setSubViewFromSettings()),
                              true, false, false);
    window->findChild<LiveViewDisplayMode*>()->checkMountingActions(kCamera);
    QList<int> marked;
    for (const EControlMode mode : modes) {
        if (window->menuActionChecked(mode))
            marked << mode;
    }
    // The whole list is compared, so a mark left on a further entry fails the test as well as a
    // missing one.
    QCOMPARE(marked, checked);
}

// The class with Q_OBJECT is defined in a .cpp file, so the generated .moc has to be included
// after it; without that the meta-object code would be missing when linking.
ORVANE_TEST_MAIN(TestLiveViewDisplayMode)
#include "tst_liveviewdisplaymode.moc"
