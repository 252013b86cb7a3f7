/*
 * Opens the real live view window over simulated cameras and checks what the header icons,
 * on-screen gauges, actions and dialogs show. init() resets the simulation, the fixture and the
 * gauge journal before each test row, so a row builds on nothing an earlier one left there. Most
 * tests then call openWindow(), which returns after the main camera's properties were read or the
 * wait ran out. They change values through session() or in the simulator, call a slot of the
 * window or one of its helpers, and compare the display. Where a dialog is expected, the
 * ModalAnswerer gets its answer before the step that opens it.
 */
#include "support/TestEnvironment.h"
#include "actiontable/ApplActionIds.h"
#include "control/LiveViewPlayerContext.h"
#include "control/LiveViewOperationMode.h"

#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "layoutengine/LayoutViewer.h"
#include "layoutengine/PictureElement.h"
#include "layoutengine/TextElement.h"
#include "layoutengine/VideoElement.h"
#include "CameraPropertyIds.h"
#include "QtSignal.h"
#include "deviceproperties/ConfigSet.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyValues.h"
#include "deviceproperties/TimeTable.h"
#include "devicestore/Node.h"
#include "devicestore/NodeDB.h"
#include "eventstore/EventDB.h"
#include "devicedriverkit/ConfigSession.h"
#include "devicedriverkit/INodeConfigSession.h"
#include "options/TqNodeInfoDialog.h"
#include "options/TqOptionsDialog.h"
#include "actiontable/ApplActions.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimNetwork.h"
#include "sim/SimRecorder.h"
#include "sim/SimStreamSource.h"
#include "support/LiveWindowFixture.h"
#include "support/ModalAnswerer.h"
#include "support/SimFixture.h"
#include "viewwidgets/OnScreenGauge.h"
#include "viewwidgets/OnScreenHelper.h"
#include "control/LiveViewGauges.h"
#include "windows/LiveViewLayouts.h"
#include "windows/LiveViewStatus.h"
#include "windows/OrvaneWindow.h"
#include "control/LiveViewSessionActions.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMovie>
#include <QPointer>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>

using orvanetest::LiveWindowFixture;
using orvanetest::ModalAnswerer;

namespace {

// init() puts a camera with this id into the simulation and openWindow() reads it as the main
// camera. Tests that need another kind of camera replace it under the same id, so session() and
// selectOption() still reach it.
const char kMain[] = "cam-01";
using CameraPropertyIds::kRecordingTarget;
using CameraPropertyIds::kArming;
using CameraPropertyIds::kRecordingMode;
using CameraPropertyIds::kConfigService;
using CameraPropertyIds::kConfigSets;
using CameraPropertyIds::kTimeTables;
using CameraPropertyIds::kRecordingResolution;

// The recording resolution the main camera itself holds.
QString recordingResolutionOnCamera()
{
    // Asks the simulator, not the window's session, so a match proves that the value was sent. No
    // configuration, no such property or a property of another type all give an empty string,
    // which lets a polling comparison go on instead of crashing.
    const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(QString::fromLatin1(kMain));
    const auto* option = config ? dynamic_cast<const tq::StringOptionsProperty*>(
                                      config->properties().property(kRecordingResolution, 0))
                                : nullptr;
    return option ? option->value().getSelectedValue() : QString();
}

// The information dialog shows the device store's model of the camera:
// a changed model tells whether the dialog was refilled.
void remodel(const tq::NodeID& id, const QString& model)
{
    // The change is made between beginUpdateNode() and endUpdateNode(). The node is used without a
    // null check, so the id has to be one for which the store hands out a node. An open dialog is
    // expected to keep its old text until the window refills it.
    tq::NodeDB* db = tq::NodeDB::getDB();
    const tq::NodePtr node = db->beginUpdateNode(id);
    node->setModel(model);
    db->endUpdateNode(node);
}

QString shownModel(const TqNodeInfoDialog* dialog)
{
    // The dialogs are held in QPointers, so one that has been deleted arrives here as null. The
    // text returned then differs from an empty model, which keeps the two cases apart in a failure
    // message. The label is found by its object name, so renaming it gives the same text.
    const QLabel* label = dialog ? dialog->findChild<QLabel*>(QStringLiteral("cameraModelText")) : nullptr;
    return label ? label->text() : QStringLiteral("<no dialog>");
}

// A session of the camera that has read nothing: the dialog fills what the
// device store holds.
boost::shared_ptr<tq::INodeConfigSession> unreadSession(const tq::NodeID& id)
{
    return boost::shared_ptr<tq::INodeConfigSession>(new tq::ConfigSession(id));
}

QString plannerName(int row)
{
    // Row 1 gives the planner's prefix followed by "1". operationMode_data() uses rows 1 and 2 as
    // two different planner names.
    return QString::fromLatin1(tq::kOrvaneTimeTable) + QString::number(row);
}

} // namespace

// The live view's status displays, image gauges, session callbacks and the
// camera options through the real window, over simulated cameras.
class TestStatusDisplays : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before all tests, init() before each test row and cleanupTestCase()
    // once at the end.
    void initTestCase();
    void init();
    void cleanupTestCase();

    // Qt Test calls the slot with the _data suffix first and then runs the test of the same name
    // once for each row it added.
    void gauges_data();
    void gauges();
    void gaugeOverTheActiveLens();
    void hoveringShowsSaturation_data();
    void hoveringShowsSaturation();
    void failedCardIsReported();
    void operationModeButtons_data();
    void operationModeButtons();
    void privacyButtonLook();
    void recordingTarget_data();
    void recordingTarget();
    void recordingStateFollowsTheCamera_data();
    void recordingStateFollowsTheCamera();
    void operationMode_data();
    void operationMode();
    void busyIcons();
    void snapshotStaysInItsFolder();
    void retrieveOnlyTheDefaultViewsCameras();
    void propertySetsEnableTheActions();
    void fullImageFollowsQuietly();
    void errorOfAHiddenCamera();
    void syncTimeOpensTheTimePage();
    void optionsPresetFlags_data();
    void optionsPresetFlags();
    void cameraClockAhead();
    void infoDialogsFollowTheCamera();
    void removeCameraEnabledByTheView_data();
    void removeCameraEnabledByTheView();
    void seekInThePlayerShowsBusy();

private:
    // The fixture creates and deletes the window; callers just use the pointer.
    OrvaneWindow* openWindow();
    // Goes through the window, so openWindow() has to come first. Its callers use the result
    // without a null check.
    boost::shared_ptr<tq::INodeConfigSession> session();
    void selectOption(quint32 id, const QString& value);

    // One fixture serves all tests, so what one test leaves in it lasts until the next init()
    // resets it.
    LiveWindowFixture m_fixture;
};

void TestStatusDisplays::initTestCase()
{
    // Tests close dialogs while event loops are running. With Qt's default, closing the last
    // visible window would ask the application to quit.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestStatusDisplays::init()
{
    tq::EventDB::instance(tq::EventDB::eRelease, QString());
    // The resets come before the cameras are added, so that each row starts from the same two
    // small cameras.
    orvanetest::resetSimulation();
    m_fixture.reset();
    orvanetest::addSmallCamera(kMain);
    orvanetest::addSmallCamera("cam-02");
    // Both lists name cameras 1 to 4, though just cam-01 and cam-02 are simulated here. cam-03 is
    // therefore a camera the window knows without it answering, and cam-09 is one outside the
    // lists; the tests use both cases.
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, LiveWindowFixture::cameraIds(1, 4));
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, LiveWindowFixture::cameraIds(1, 4));
    // The journal is static and outlives a window, so calls from an earlier row would otherwise be
    // counted in this one.
    tq::OnScreenHelper::clearJournal();
}

void TestStatusDisplays::cleanupTestCase()
{
    // Deletes the window while the application object still exists, instead of leaving it to the
    // fixture's own end.
    m_fixture.deleteWindow();
}

// The window with its main camera's properties read.
OrvaneWindow* TestStatusDisplays::openWindow()
{
    OrvaneWindow* window = m_fixture.createWindow();
    window->show();
    window->retrieveNode(QString::fromLatin1(kMain), true);
    // The map gives a null pointer until the window has a session for the camera, hence the check
    // of the pointer before its status. The status asked for is that of the whole read, not of a
    // single property set.
    const bool read = QTest::qWaitFor([&] {
        const boost::shared_ptr<tq::INodeConfigSession> session = window->configSessions().value(kMain);
        return session && session->propertySetStatus(tq::ePsRetrieveComplete) == tq::eArcReady;
    });
    // QVERIFY returns without a value and so cannot be used in a function that returns a pointer.
    // The warning in the log explains the comparisons that fail afterwards.
    if (!read)
        qWarning("the main camera's properties were not read");
    orvanetest::settle();
    return window;
}

boost::shared_ptr<tq::INodeConfigSession> TestStatusDisplays::session()
{
    // Looked up again at each call, so callers do not hold on to a session while the event loop
    // runs.
    return m_fixture.window()->getConfigSession(QString::fromLatin1(kMain));
}

void TestStatusDisplays::selectOption(quint32 id, const QString& value)
{
    // Changes the value in the window's session. The camera gets it with a commit, as in
    // recordingStateFollowsTheCamera(); tests that call a display slot directly need no commit.
    session()->property(tq::EStringOptionsProperty(id))->value().setSelectedValue(value);
}

// The thirteen slots: which property goes which way, and the gauge's label.
void TestStatusDisplays::gauges_data()
{
    // The direction is the sign of the expected change: 1 for up, -1 for down, and 0 for a slot
    // that shows the gauge and must leave the value alone.
    QTest::addColumn<QString>("slot");
    QTest::addColumn<quint32>("property");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("icon");
    const QString sharp(":/orvane/ico_gSharpness.png"), bright(":/orvane/ico_gBrightness.png"),
        contrast(":/orvane/ico_gContrast.png"), saturation(":/orvane/ico_gSaturation.png");
    QTest::newRow("showSaturation") << "showSaturation" << 0x2000003u << 0 << "SATURATION" << saturation;
    QTest::newRow("showBrightness") << "showBrightness" << 0x2000001u << 0 << "BRIGHTNESS" << bright;
    // This slot goes with 0x200000F, while contrastPlus and contrastMinus below change 0x2000002
    // and are labelled BACKLIGHT. A gauge is still expected here, but with neither label nor icon.
    QTest::newRow("showContrast") << "showContrast" << 0x200000Fu << 0 << "" << "";
    QTest::newRow("showSharpness") << "showSharpness" << 0x2000000u << 0 << "SHARPNESS" << sharp;
    QTest::newRow("saturationPlus") << "saturationPlus" << 0x2000003u << 1 << "SATURATION" << saturation;
    QTest::newRow("saturationMinus") << "saturationMinus" << 0x2000003u << -1 << "SATURATION" << saturation;
    QTest::newRow("brightnessPlus") << "brightnessPlus" << 0x2000001u << 1 << "BRIGHTNESS" << bright;
    QTest::newRow("brightnessMinus") << "brightnessMinus" << 0x2000001u << -1 << "BRIGHTNESS" << bright;
    QTest::newRow("contrastPlus") << "contrastPlus" << 0x2000002u << 1 << "BACKLIGHT" << contrast;
    QTest::newRow("contrastMinus") << "contrastMinus" << 0x2000002u << -1 << "BACKLIGHT" << contrast;
    QTest::newRow("sharpnessPlus") << "sharpnessPlus" << 0x2000000u << 1 << "SHARPNESS" << sharp;
    QTest::newRow("sharpnessMinus") << "sharpnessMinus" << 0x2000000u << -1 << "SHARPNESS" << sharp;
    // This one takes arguments, so gauges() calls it directly with the property and "up"
    // (direction 1 is greater than 0). The result must look the same as that of brightnessPlus.
    QTest::newRow("editImageSettings") << "editImageSettings" << 0x2000001u << 1 << "BRIGHTNESS" << bright;
}

void TestStatusDisplays::gauges()
{
    QFETCH(QString, slot);
    QFETCH(quint32, property);
    QFETCH(int, direction);
    QFETCH(QString, label);
    QFETCH(QString, icon);
    OrvaneWindow* window = openWindow();
    // Null if the camera has no such property, which would make the rest of the row meaningless.
    tq::LongProperty* value = session()->property(tq::ELongProperty(property));
    QVERIFY(value);
    // From the middle of the range, so that both directions can move.
    value->setValue((value->minimum() + value->maximum()) / 2);
    const long before = value->value();
    // Opening the window may have shown something already; from here on the calls belong to the
    // slot under test.
    tq::OnScreenHelper::clearJournal();
    // The slots without arguments are invoked by the name in the row. invokeMethod() returns false
    // for an unknown name, so a renamed slot fails here at run time, not when compiling.
    if (slot == QLatin1String("editImageSettings"))
        window->findChild<LiveViewGauges*>()->editImageSettings(tq::ELongProperty(property), direction > 0);
    else
        QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewGauges*>(), slot.toLatin1().constData()));
    const auto gaugeShown = [] {
        for (const tq::OnScreenHelper::Call& call : tq::OnScreenHelper::journal()) {
            if (call.function == QLatin1String("showOnScreenGauge"))
                return true;
        }
        return false;
    };
    // The gauge may come after the slot has returned, so the test waits for the first call.
    // Settling afterwards gives a second, unwanted call the chance to arrive before the calls are
    // counted.
    QVERIFY(QTest::qWaitFor(gaugeShown));
    orvanetest::settle();
    const long after = session()->property(tq::ELongProperty(property))->value();
    // Reduces the change to its sign, so the size of a step does not matter: from 50 to 55 gives
    // 1, from 50 to 45 gives -1, and an unchanged 50 gives 0.
    QCOMPARE(after > before ? 1 : after < before ? -1 : 0, direction);

    QList<tq::OnScreenHelper::Call> gauges;
    for (const tq::OnScreenHelper::Call& call : tq::OnScreenHelper::journal()) {
        if (call.function == QLatin1String("showOnScreenGauge"))
            gauges.append(call);
    }
    // Exactly one call is allowed: a slot that shows its gauge twice for one step fails here.
    QCOMPARE(gauges.size(), 1);
    QCOMPARE(gauges.first().text, label);
    tq::OnScreenGauge* gauge = nullptr;
    // The display holds controls of different kinds, so the cast picks out the gauge. With several
    // gauges the last one in the list would be taken.
    for (tq::OnScreenControl* control : window->onScreenDisplay()->controls()) {
        if (auto* found = dynamic_cast<tq::OnScreenGauge*>(control))
            gauge = found;
    }
    QVERIFY(gauge);
    QCOMPARE(gauge->iconPath(), icon);
    // The gauge runs from 0 to 100 whatever the property's range is: a value of 120 has to show as
    // 100, one of -5 as 0, and 55 stays 55.
    QCOMPARE(gauge->value(), qBound(0, int(after), 100));
}

// On a dual-lens camera the gauge covers the active lens's half and the
// other half is covered.
void TestStatusDisplays::gaugeOverTheActiveLens()
{
    // The small camera added by init() has to go first, because the dual-lens one takes over its
    // id. Both steps come before the window is opened, so it reads the new camera from the start.
    tq::sim::SimNetwork::instance()->removeCamera(QString::fromLatin1(kMain));
    orvanetest::addCameraLike(kMain, orvanetest::demo::kLobby);
    OrvaneWindow* window = openWindow();
    tq::VideoElement* main = window->views().mainVideoElement();
    QVERIFY(main);
    // The test needs both halves on screen at once; with one lens shown there would be no other
    // half to cover.
    QCOMPARE(main->getCamera(), int(tq::NodeWidget::eCameraBoth));
    // The lenses' limits follow the picture's proportions, known with the
    // first frame.
    QTRY_VERIFY_WITH_TIMEOUT(!main->getCurrentImage().isNull(), 20000);
    for (const int active : { 0, 1 }) {
        if (active == 1) {
            // Going to the left picture alone and back to both leaves lens 1 active while both
            // halves are visible again.
            main->switchToLeftWindow();
            main->switchToBothWindows();
        }
        QCOMPARE(main->getActiveEye(), active);
        // Cleared in each round, or the wait below would be satisfied by the calls of the round
        // before.
        tq::OnScreenHelper::clearJournal();
        window->findChild<LiveViewGauges*>()->brightnessPlus();
        QVERIFY(QTest::qWaitFor([] { return !tq::OnScreenHelper::journal().isEmpty(); }));
        orvanetest::settle();
        // A call that does not come leaves its rectangle null, which then fails against the real
        // limits below.
        QRect gauge, cover;
        for (const tq::OnScreenHelper::Call& call : tq::OnScreenHelper::journal()) {
            if (call.function == QLatin1String("showOnScreenGauge"))
                gauge = call.rect;
            if (call.function == QLatin1String("showOnScreenCoverRect"))
                cover = call.rect;
        }
        // With lens 0 active the gauge takes the limits of lens 0 and the cover those of 1 - 0 =
        // 1; in the second round it is the other way round.
        QCOMPARE(gauge, main->getEyeLimitRect(active));
        QCOMPARE(cover, main->getEyeLimitRect(1 - active));
        QVERIFY(!gauge.intersects(cover));
    }
}

void TestStatusDisplays::hoveringShowsSaturation_data()
{
    QTest::addColumn<int>("action");
    // The rows are named after the actions' numbers. Both expect the same label, since more and
    // less saturation share one gauge.
    QTest::newRow("176") << int(tq::kActionMoreSaturation);
    QTest::newRow("177") << int(tq::kActionLessSaturation);
}

void TestStatusDisplays::hoveringShowsSaturation()
{
    QFETCH(int, action);
    OrvaneWindow* window = openWindow();
    tq::OnScreenHelper::clearJournal();
    QAction* hovered = window->getAction(action);
    QVERIFY(hovered);
    // Emits hovered() as if the mouse were on the menu entry. The action is not triggered.
    hovered->hover();
    // Compares the text of the last call, so an earlier call with another text does no harm. The
    // check for an empty list has to come first, because last() needs an element.
    QVERIFY(QTest::qWaitFor([] {
        const QList<tq::OnScreenHelper::Call> calls = tq::OnScreenHelper::journal();
        return !calls.isEmpty() && calls.last().text == QLatin1String("SATURATION");
    }));
}

// The simulated camera's card failing reaches the header: the red target
// icon and the question; working again brings the target back (the
// camera records to its SD card: a flash device).
void TestStatusDisplays::failedCardIsReported()
{
    // Named before the window opens, because the message box has to quote this name and not the
    // camera's id.
    tq::NodePtr node = tq::NodeDB::getDB()->beginUpdateNode(QString::fromLatin1(kMain));
    node->setName(QStringLiteral("Front Yard"));
    tq::NodeDB::getDB()->endUpdateNode(node);
    OrvaneWindow* window = openWindow();
    tq::PictureElement* target = window->state().displays.recordingTarget;
    ModalAnswerer answerer;
    // Prepared before the card fails, since the message box is modal and needs its answer while it
    // is open.
    answerer.pressButton(QMessageBox::Ok, QStringLiteral("Recording Error"));
    QVERIFY(tq::sim::SimRecorder::instance()->setCardFailed(QString::fromLatin1(kMain), true));
    QVERIFY(answerer.waitDone());
    QCOMPARE(target->pixmapPath(), QStringLiteral(":/view/icns/ico_eventRed.png"));
    // While the card fails, the recording state is expected blue as well, not just the target icon
    // red.
    QCOMPARE(window->state().displays.recordingState->pixmapPath(), QStringLiteral(":/view/icns/ico_liveBlue.png"));
    QCOMPARE(answerer.answered().first(),
             QStringLiteral("Recording Error | The camera Front Yard signals a problem when recording images!"));
    QVERIFY(tq::sim::SimRecorder::instance()->setCardFailed(QString::fromLatin1(kMain), false));
    // Just the target icon is waited for. The recording state must have gone back to red by the
    // time the target is yellow, so it is compared without waiting.
    QTRY_COMPARE(target->pixmapPath(), QStringLiteral(":/view/icns/ico_eventYellow.png"));
    QCOMPARE(window->state().displays.recordingState->pixmapPath(), QStringLiteral(":/view/icns/ico_liveRed.png"));
}

void TestStatusDisplays::operationModeButtons_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("look97");
    QTest::addColumn<int>("look92");
    // The modes are the numbers operationMode() returns: 3 normal, 4 alarm planner, 2 switched
    // off. A look equal to the action's own code means the button's ordinary look, so in mode 2
    // the operation mode button changes and the event settings button does not.
    QTest::newRow("normal") << 3 << int(tq::kActionOperationMode) << int(tq::kActionEventSettings);
    QTest::newRow("alarm planner") << 4 << int(tq::kLookAlarmPlannerMode) << int(tq::kLookAlarmPlanner);
    QTest::newRow("switched off") << 2 << int(tq::kLookSwitchedOff) << int(tq::kActionEventSettings);
}

void TestStatusDisplays::operationModeButtons()
{
    QFETCH(int, mode);
    QFETCH(int, look97);
    QFETCH(int, look92);
    OrvaneWindow* window = m_fixture.createWindow();
    // The mode is passed in directly, so no camera has to be read and a created window is enough.
    window->findChild<LiveViewOperationMode*>()->setControlModeButtons(mode);
    QCOMPARE(window->toolBarActionButton(tq::kActionOperationMode), look97);
    QCOMPARE(window->toolBarActionButton(tq::kActionEventSettings), look92);
    // The menu entry must change with the button: its title is the text that belongs to the look,
    // not to the action.
    QCOMPARE(window->menuActionTitle(tq::kActionEventSettings), tq::applActionText(look92));
}

// The privacy button takes the code of action 232 while privacy is on, so
// that the style sheet's selector on it applies.
void TestStatusDisplays::privacyButtonLook()
{
    OrvaneWindow* window = m_fixture.createWindow();
    // Null if the action has no widget, and the object name could not be compared then.
    QWidget* button = window->widgetForAction(tq::kActionPrivacy);
    QVERIFY(button);
    window->findChild<LiveViewSessionActions*>()->showPrivacyState(true);
    QCOMPARE(button->objectName(), tq::applActionKey(tq::kLookPrivacyOn).toString());
    // Switching off has to put the action's own name back, or the style for the switched-on state
    // would stay on the button.
    window->findChild<LiveViewSessionActions*>()->showPrivacyState(false);
    QCOMPARE(button->objectName(), tq::applActionKey(tq::kActionPrivacy).toString());
}

void TestStatusDisplays::recordingTarget_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("tip");
    QTest::newRow("OFF") << "OFF" << ":/view/icns/ico_eventBlue.png" << "Internal memory only";
    QTest::newRow("PLEX") << "PLEX" << ":/view/icns/ico_eventYellow.png" << "Flash device (SD/CF card, USB device)";
    // The three server types share one icon and one text, so the display does not tell them apart.
    QTest::newRow("WIN") << "WIN" << ":/view/icns/ico_eventGreen.png" << "File server";
    QTest::newRow("NFS") << "NFS" << ":/view/icns/ico_eventGreen.png" << "File server";
    QTest::newRow("CIFS") << "CIFS" << ":/view/icns/ico_eventGreen.png" << "File server";
    // "kept" is the text recordingTarget() writes into icon and tip beforehand. The row expects
    // that a value the display does not know leaves both as they were.
    QTest::newRow("unknown") << "FTP" << "kept" << "kept";
}

void TestStatusDisplays::recordingTarget()
{
    QFETCH(QString, value);
    QFETCH(QString, icon);
    QFETCH(QString, tip);
    OrvaneWindow* window = openWindow();
    tq::PictureElement* target = window->state().displays.recordingTarget;
    QVERIFY(window->layoutViewer()->elementShown(target));
    // Marks both, so that the comparison shows whether showRecordingTarget() really wrote them and
    // not that they were right from opening the window.
    target->setPixmap(QStringLiteral("kept"));
    target->setStatusTip(QStringLiteral("kept"));
    selectOption(kRecordingTarget, value);
    window->findChild<LiveViewStatus*>()->showRecordingTarget();
    QCOMPARE(target->pixmapPath(), icon);
    QCOMPARE(target->statusTip(), tip);

    // While a recording-target error is shown the icon stays red.
    ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Ok, QStringLiteral("Recording Error"));
    // The 2 raises the error and opens the message box; the 0 further down takes it back.
    window->findChild<LiveViewPlayerContext*>()->recordingErrorChanged(QString::fromLatin1(kMain), 2);
    QVERIFY(answerer.waitDone());
    selectOption(kRecordingTarget, QStringLiteral("OFF"));
    window->findChild<LiveViewStatus*>()->showRecordingTarget();
    QCOMPARE(target->pixmapPath(), QStringLiteral(":/view/icns/ico_eventRed.png"));
    window->findChild<LiveViewPlayerContext*>()->recordingErrorChanged(QString::fromLatin1(kMain), 0);
    // The target was set to OFF while the error was shown. Once the error is gone the icon follows
    // that current value, blue, and not the value of the row.
    QCOMPARE(target->pixmapPath(), QStringLiteral(":/view/icns/ico_eventBlue.png"));
}

// What the simulated camera records follows its arming, recording mode and
// time tables, and the header shows it.
void TestStatusDisplays::recordingStateFollowsTheCamera_data()
{
    QTest::addColumn<QString>("arming");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("service");
    QTest::addColumn<bool>("activeTable");
    QTest::addColumn<QString>("icon");
    const QString enable = QLatin1String(tq::kPropertyEnable), disable = QLatin1String(tq::kPropertyDisable);
    // Arming goes first: the mode is continuous here, but nothing is recorded without arming.
    QTest::newRow("not armed") << disable << "continuous" << disable << false << ":/view/icns/ico_liveBlue.png";
    QTest::newRow("continuous") << enable << "continuous" << disable << false << ":/view/icns/ico_liveRed.png";
    QTest::newRow("snapshots") << enable << "snapshot" << disable << false << ":/view/icns/ico_liveRed.png";
    QTest::newRow("on events") << enable << "event" << disable << false << ":/view/icns/ico_liveYellow.png";
    // Differs from the "continuous" row in the enabled service alone. With it the time table
    // counts, and as the table is inactive, the icon is green instead of red.
    QTest::newRow("off by time table") << enable << "continuous" << enable << false
                                       << ":/view/icns/ico_liveGreen.png";
    // With an active table the recording mode decides again, so "event" gives yellow as it does
    // without the service.
    QTest::newRow("time table active") << enable << "event" << enable << true << ":/view/icns/ico_liveYellow.png";
}

void TestStatusDisplays::recordingStateFollowsTheCamera()
{
    QFETCH(QString, arming);
    QFETCH(QString, mode);
    QFETCH(QString, service);
    QFETCH(bool, activeTable);
    QFETCH(QString, icon);
    OrvaneWindow* window = openWindow();
    selectOption(kArming, arming);
    selectOption(kRecordingMode, mode);
    selectOption(kConfigService, service);
    // This table replaces the whole list, so no table the camera had before can influence the
    // result.
    tq::TimeTable table(plannerName(1));
    if (!activeTable)
        table.deactivate();
    session()->property(tq::ETimeTableProperty(kTimeTables))->setValue(tq::TimeTables{ table });
    // The header has to show what the camera does with the values, not what was edited in the
    // session. They are therefore committed, and the icon is waited for because the answer comes
    // back later.
    QVERIFY(window->commitNode(QString::fromLatin1(kMain), { tq::ePsEvents, tq::ePsTimeTables, tq::ePsConfigSets },
                               true));
    QTRY_COMPARE(window->state().displays.recordingState->pixmapPath(), icon);
}

void TestStatusDisplays::operationMode_data()
{
    // Mode 4 needs everything at once: the camera armed, the service enabled, a set and its table
    // with the same planner name, and the table active. Without arming the mode is 2; if one of
    // the other conditions fails it is 3.
    QTest::addColumn<QString>("arming");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("setName");
    QTest::addColumn<QString>("tableName");
    QTest::addColumn<bool>("active");
    QTest::addColumn<int>("mode");
    const QString enable = QLatin1String(tq::kPropertyEnable), disable = QLatin1String(tq::kPropertyDisable);
    // Differs from the "planner active" row in the arming alone: mode 2 wins over a planner that
    // would otherwise give 4.
    QTest::newRow("not armed, planner active") << disable << enable << plannerName(1) << plannerName(1) << true << 2;
    QTest::newRow("service disabled") << enable << disable << plannerName(1) << plannerName(1) << true << 3;
    QTest::newRow("planner active") << enable << enable << plannerName(1) << plannerName(1) << true << 4;
    QTest::newRow("planner inactive") << enable << enable << plannerName(1) << plannerName(1) << false << 3;
    // The set is named for row 1 but bound to the active table of row 2. Both are planner names,
    // yet they do not belong together, so the mode stays 3.
    QTest::newRow("set bound to another table") << enable << enable << plannerName(1) << plannerName(2) << true << 3;
    // Set and table match and the table is active, but the name lacks the planner's prefix. The
    // next row tests the same with the manual alarm's own table name.
    QTest::newRow("not the planner's") << enable << enable << "Weekend" << "Weekend" << true << 3;
    QTest::newRow("manual alarm") << enable << enable << tq::kTqAlarmTimeTable << tq::kTqAlarmTimeTable << true << 3;
}

void TestStatusDisplays::operationMode()
{
    QFETCH(QString, arming);
    QFETCH(QString, service);
    QFETCH(QString, setName);
    QFETCH(QString, tableName);
    QFETCH(bool, active);
    QFETCH(int, mode);
    OrvaneWindow* window = openWindow();
    selectOption(kArming, arming);
    selectOption(kConfigService, service);
    tq::ConfigSet set(setName);
    set.setTimeTable(tableName);
    // Set and table are put into the session without a commit: operationMode() is expected to work
    // from what the window holds for the camera.
    session()->property(tq::EConfigSetsProperty(kConfigSets))->setValue(tq::ConfigSets{ set });
    tq::TimeTable table(tableName);
    if (!active)
        table.deactivate();
    session()->property(tq::ETimeTableProperty(kTimeTables))->setValue(tq::TimeTables{ table });
    QCOMPARE(window->findChild<LiveViewOperationMode*>()->operationMode(QString::fromLatin1(kMain)), mode);
    // A camera the window has not read is switched off.
    QCOMPARE(window->findChild<LiveViewOperationMode*>()->operationMode(QStringLiteral("cam-05")), 2);
}

// The busy icon stands in for the logo while the main camera is busy; the
// busy-background icon animates beside it, not in the player.
void TestStatusDisplays::busyIcons()
{
    OrvaneWindow* window = openWindow();
    // A reference into the window's state, so the checks below see the elements the window itself
    // uses.
    const LiveViewShared::Displays& d = window->state().displays;
    tq::LayoutViewer* viewer = window->layoutViewer();
    tq::PictureElement* logo = d.logos[LiveViewShared::eDefaultView];
    // Not the main camera, so its busy state must not show in the header.
    window->showBusyState(QStringLiteral("cam-02"));
    QVERIFY(!viewer->elementShown(d.busy));
    window->showBusyState(QString::fromLatin1(kMain));
    QVERIFY(viewer->elementShown(d.busy));
    QVERIFY(!viewer->elementShown(logo));
    // The animation has to run just while the icon is shown; a movie left running behind a hidden
    // icon fails the check after hideBusyState().
    QCOMPARE(d.busy->animation()->state(), QMovie::Running);
    window->hideBusyState(QString::fromLatin1(kMain));
    QVERIFY(!viewer->elementShown(d.busy));
    QVERIFY(viewer->elementShown(logo));
    QCOMPARE(d.busy->animation()->state(), QMovie::NotRunning);

    window->showBusyBackgroundState(QString::fromLatin1(kMain));
    QVERIFY(viewer->elementShown(d.busyBackground));
    QCOMPARE(d.busyBackground->animation()->state(), QMovie::Running);
    QCOMPARE(d.busyBackground->toolTip(),
             QStringLiteral("When animated, Orvane is caching event information of your camera."));
    window->hideBusyBackgroundState(QString::fromLatin1(kMain));
    QVERIFY(!viewer->elementShown(d.busyBackground));
    QCOMPARE(d.busyBackground->animation()->state(), QMovie::NotRunning);
    // Sets the flag directly instead of opening the player, so that nothing the player does can
    // cause or hide the effect.
    window->state().playerShown = true;
    window->showBusyBackgroundState(QString::fromLatin1(kMain));
    QVERIFY(!viewer->elementShown(d.busyBackground));
}

// A camera named like a path still stores its snapshot in the snapshot
// folder.
void TestStatusDisplays::snapshotStaysInItsFolder()
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("shots"));
    QVERIFY(QDir().mkpath(folder));
    {
        // The block ends the settings object before the window is opened, so the folder is stored
        // by the time the window needs it.
        tq::ApplSettings settings;
        settings.setValue(QStringLiteral("%1/%2/%3").arg(tq::kGroupPreferences, tq::kGroupGeneral, tq::kSnapShots),
                          folder);
    }
    tq::NodePtr node = tq::NodeDB::getDB()->beginUpdateNode(QString::fromLatin1(kMain));
    QVERIFY(node);
    // If the name were used as it is, "../x/y" below root/shots would lead to root/x/y, outside
    // the snapshot folder.
    node->setName(QStringLiteral("../x/y"));
    tq::NodeDB::getDB()->endUpdateNode(node);
    OrvaneWindow* window = openWindow();
    tq::VideoElement* main = window->views().mainVideoElement();
    // There is nothing to store before the first picture has arrived.
    QTRY_VERIFY_WITH_TIMEOUT(!main->getCurrentImage().isNull(), 10000);
    // No answer is prepared, so a message box opened while saving counts as unexpected and fails
    // the last check.
    ModalAnswerer answerer;
    window->findChild<LiveViewStatus*>()->saveSnapshot();
    const QStringList files = QDir(folder).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    QVERIFY2(files.first().endsWith(QLatin1String(".jpg")), qPrintable(files.first()));
    // Lists files and folders next to the snapshot folder. An "x" here would mean that the
    // camera's name had been followed as a path.
    QCOMPARE(QDir(root.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList{ QStringLiteral("shots") });
    QVERIFY(answerer.unexpected().isEmpty());
}

void TestStatusDisplays::retrieveOnlyTheDefaultViewsCameras()
{
    OrvaneWindow* window = openWindow();
    QVERIFY(!window->retrieveProperties(QString::fromLatin1(kMain)).isEmpty());
    // cam-09 is not in the camera lists init() wrote, so there is nothing to retrieve for it.
    QVERIFY(window->retrieveProperties(QStringLiteral("cam-09")).isEmpty());
}

// What the retrieved sets enable: the recording-resolution action with its
// menu (set 24), the PTZ actions by the camera's PTZ lock (set 16; a
// dual-lens camera has both PTZ flags).
void TestStatusDisplays::propertySetsEnableTheActions()
{
    // The camera of init() is swapped for a dual-lens one under the same id before the window
    // reads it.
    tq::sim::SimNetwork::instance()->removeCamera(QString::fromLatin1(kMain));
    orvanetest::addCameraLike(kMain, orvanetest::demo::kLobby);
    OrvaneWindow* window = openWindow();
    QVERIFY(window->actionEnabled(tq::kActionFullRecordingResolution));
    QVERIFY(window->actionChecked(tq::kActionFullRecordingResolution));
    QCOMPARE(window->menuEntries(tq::kActionFullRecordingResolution),
             (QStringList{ QStringLiteral("2048 x 1536"), QStringLiteral("1280 x 960"), QStringLiteral("640 x 480") }));
    // The tip names the resolution in force, which at this point is the first menu entry.
    QVERIFY2(window->getAction(tq::kActionFullRecordingResolution)->statusTip().endsWith(QLatin1String(": 2048 x 1536")),
             qPrintable(window->getAction(tq::kActionFullRecordingResolution)->statusTip()));
    // An entry chosen reaches the camera.
    QMenu* resolutions = window->actions().menuHandler().toolButtonMenu(tq::kActionFullRecordingResolution);
    QVERIFY(resolutions);
    QAction* smaller = nullptr;
    for (QAction* entry : resolutions->actions()) {
        // Menu texts can contain an ampersand marking the shortcut key. It is removed from a copy,
        // as text() returns by value, so the entry stays unchanged.
        if (entry->text().remove(QLatin1Char('&')) == QLatin1String("1280 x 960"))
            smaller = entry;
    }
    QVERIFY(smaller);
    smaller->trigger();
    // The menu shows "1280 x 960" with spaces, while the camera's option is "1280x960". The value
    // is read from the simulated camera, and it is waited for because it has to be sent first.
    QTRY_COMPARE(recordingResolutionOnCamera(), QStringLiteral("1280x960"));

    const tq::NodeID main = QString::fromLatin1(kMain);
    window->setActionEnabled(tq::kActionCameraPTZ, true, 0);
    for (const bool locked : { false, true }) {
        // The lock is set in the session, and enableProperties() is then called as if the set had
        // just been read. Unlocked has to check the PTZ action and locked to uncheck it; the
        // presets and memory actions stay enabled either way.
        session()->property(tq::EBoolProperty(0x10003))->setValue(locked);
        window->enableProperties(main, tq::ePsPTZ);
        QCOMPARE(window->actionChecked(tq::kActionCameraPTZ), !locked);
        QVERIFY(window->actionEnabled(tq::kActionPresets));
        for (EApplAction memory = tq::kActionMemoryFirst; memory <= tq::kActionMemoryLast; ++memory)
            QVERIFY(window->actionEnabled(memory));
    }
    // Another camera's sets change nothing of the main camera's actions.
    window->setActionEnabled(tq::kActionFullRecordingResolution, false, 0);
    // The action was switched off just before, so it would show if the set of cam-02 switched it
    // on again.
    window->enableProperties(QStringLiteral("cam-02"), tq::ePsRecordingResolution);
    QVERIFY(!window->actionEnabled(tq::kActionFullRecordingResolution));
}

// The full-image recording action follows the main camera's value without
// running its slot (which would write the value back and show its text).
void TestStatusDisplays::fullImageFollowsQuietly()
{
    tq::sim::SimNetwork::instance()->removeCamera(QString::fromLatin1(kMain));
    orvanetest::addCameraLike(kMain, orvanetest::demo::kLobby);
    // Does not use openWindow(), because the spy has to be connected before the first read, when
    // the action takes over the camera's value.
    OrvaneWindow* window = m_fixture.createWindow();
    QSignalSpy toggled(window->getAction(tq::kActionFullRecordingResolution), SIGNAL(toggled(bool)));
    window->show();
    window->retrieveNode(QString::fromLatin1(kMain), true);
    QTRY_VERIFY(window->actionChecked(tq::kActionFullRecordingResolution));
    orvanetest::settle();
    // A checkable QAction emits toggled() when its check state changes, unless its signals are
    // blocked. The action is checked by now, and settling has given a late signal time to arrive,
    // so a count of 0 means that it followed without a signal.
    QCOMPARE(toggled.count(), 0);
}

// A camera error of a Default View camera that is not shown animates the
// alarm button with the error look.
void TestStatusDisplays::errorOfAHiddenCamera()
{
    OrvaneWindow* window = openWindow();
    const EApplAction before = window->toolBarActionButton(tq::kActionOverview);
    // Neither call may change the button: cam-09 does not belong to the Default View, and the main
    // camera is on screen, where its error can be seen.
    window->nodeError(QStringLiteral("cam-09"));
    window->nodeError(QString::fromLatin1(kMain));
    QCOMPARE(window->toolBarActionButton(tq::kActionOverview), before);
    // The Mini Viewer takes cam-03 off the screen, although it still belongs to the Default View.
    window->findChild<LiveViewLayouts*>()->miniViewer(true);
    window->nodeError(QStringLiteral("cam-03"));
    QCOMPARE(window->toolBarActionButton(tq::kActionOverview), tq::kLookCameraError);
}

// Double-clicking the camera time opens the time page of the camera
// options, not in the player.
void TestStatusDisplays::syncTimeOpensTheTimePage()
{
    OrvaneWindow* window = openWindow();
    ModalAnswerer answerer;
    int page = -1;
    QString title;
    // Returning false tells the answerer that this is not the dialog it waits for. Title and page
    // are copied here because the dialog is closed before the comparisons are made.
    answerer.answer([&](QWidget* modal) {
        auto* dialog = qobject_cast<TqOptionsDialog*>(modal);
        if (!dialog)
            return false;
        title = dialog->windowTitle();
        page = dialog->tabs()->currentIndex();
        dialog->reject();
        return true;
    });
    QTest::mouseDClick(window->state().displays.cameraTime, Qt::LeftButton);
    QVERIFY(answerer.waitDone());
    QCOMPARE(page, int(TqOptionsDialog::TimePage));
    QVERIFY2(title.startsWith(QStringLiteral("Camera Options: ")), qPrintable(title));

    // Puts the Default View into the player's context, where the same request must open nothing.
    window->state().views[LiveViewShared::eDefaultView].context = 1;
    window->findChild<LiveViewStatus*>()->syncTime();
    QTest::qWait(50);
    // Still the one dialog from the double click; the short wait before gave a second one time to
    // appear.
    QCOMPARE(answerer.answered().size(), 1);
    QVERIFY(answerer.unexpected().isEmpty());
}

// Preset change flags are written on OK even when nothing changed, as the
// blocks of a configuration patch (SIP telephony as the camera has it:
// off); Cancel writes nothing. The dialog opens at the page asked for,
// whose tab is named after it.
void TestStatusDisplays::optionsPresetFlags_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("lines");
    // These are pieces of text searched for in the patch. The mail piece stops at the equals sign,
    // so any value the camera has for it will do.
    const QString voip = QStringLiteral("audionotify/VOIPVOIP=off");
    const QString mail = QStringLiteral("mail/smtp=");
    QTest::newRow("VoIP, OK") << 4 << 0x20 << true << QStringList{ voip };
    QTest::newRow("e-mail, OK") << 5 << 0x40 << true << QStringList{ mail };
    // 0x60 is 0x20 and 0x40 together, so both pieces are expected, and within a single patch.
    QTest::newRow("both, OK") << 3 << 0x60 << true << QStringList{ voip, mail };
    QTest::newRow("VoIP, Cancel") << 4 << 0x20 << false << QStringList{};
    QTest::newRow("nothing preset, OK") << 3 << 0 << true << QStringList{};
}

void TestStatusDisplays::optionsPresetFlags()
{
    QFETCH(int, page);
    QFETCH(int, flags);
    QFETCH(bool, ok);
    QFETCH(QStringList, lines);
    OrvaneWindow* window = openWindow();
    const tq::sim::SimCameraConfigPtr camera = tq::sim::SimCameraConfig::of(QString::fromLatin1(kMain));
    // Patches sent while the window was opened are not the dialog's. With two received before,
    // mid(2) leaves those that came afterwards.
    const int before = camera->receivedPatches().size();
    ModalAnswerer answerer;
    QString tab;
    int shownPage = -1;
    int shownTab = -1;
    int tabCount = 0;
    answerer.answer([&](QWidget* modal) {
        auto* dialog = qobject_cast<TqOptionsDialog*>(modal);
        if (!dialog)
            return false;
        shownTab = dialog->tabs()->currentIndex();
        // A page number is not a tab position; tabIndex() translates it, and the result has to
        // match the tab that is open.
        shownPage = dialog->tabIndex(page);
        tab = dialog->tabs()->tabText(shownTab);
        tabCount = dialog->tabs()->count();
        if (ok)
            dialog->accept();
        else
            dialog->reject();
        return true;
    });
    window->showOptionsDialog(false, QString::fromLatin1(kMain), LiveWindowFixture::cameraIds(1, 4), page, flags);
    QVERIFY(answerer.waitDone());
    QCOMPARE(tabCount, 8);
    QCOMPARE(shownTab, shownPage);
    QCOMPARE(tab, TqOptionsDialog::pageName(page));
    // Leaves time for a late patch, which matters most for the rows that expect none.
    QTest::qWait(50);
    const QStringList received = camera->receivedPatches().mid(before);
    // However many pieces are expected, they come in one patch; without any, no patch may be sent
    // at all.
    QCOMPARE(received.size(), lines.isEmpty() ? 0 : 1);
    for (const QString& line : lines)
        QVERIFY2(received.first().contains(line), qPrintable(line));
}

// A camera whose clock runs 40 s ahead: its time blinks with the warning
// (the header and footer are looked at in a screenshot).
void TestStatusDisplays::cameraClockAhead()
{
    // Set before the window opens, so the first frame already carries the shifted time.
    tq::sim::SimNetwork::instance()->camera(QString::fromLatin1(kMain))->clockOffset = 40;
    OrvaneWindow* window = openWindow();
    window->resize(1024, 768);
    tq::VideoElement* main = window->views().mainVideoElement();
    QTRY_VERIFY_WITH_TIMEOUT(main->frameTime().isSet(), 10000);
    const qint64 ahead = main->frameTime().raw() - QDateTime::currentMSecsSinceEpoch();
    // 40 s are 40000 ms. The 5 s on either side allow for a frame that is already a little old
    // when it is compared.
    QVERIFY2(ahead > 35000 && ahead < 45000, qPrintable(QString::number(ahead)));
    tq::TextElement* time = window->state().displays.cameraTime;
    QStringList shown;
    for (int i = 0; i < 4; ++i) {
        // The calls follow each other without a return to the event loop, so the window's own
        // ticks cannot fall between them and upset the alternation.
        window->findChild<LiveViewStatus*>()->updateTime();
        shown.append(time->text());
    }
    QVERIFY(time->toolTip().startsWith(QLatin1String("The system time of your camera differs")));
    // Shown and cleared in turn, from whichever phase the window's own
    // ticks left it in.
    QVERIFY2(shown.at(0).isEmpty() != shown.at(1).isEmpty() && shown.at(0) == shown.at(2) && shown.at(1) == shown.at(3),
             qPrintable(shown.join(QLatin1Char('|'))));
    QVERIFY(window->state().displays.frameRate->text().endsWith(QLatin1String(" F/s")));
}

// The cameras' open information dialogs follow what the window reads: any
// camera's finished read, its recording-disk session, and a commit, after
// which the window reads the camera again.
void TestStatusDisplays::infoDialogsFollowTheCamera()
{
    OrvaneWindow* window = openWindow();
    const tq::NodeID main = QString::fromLatin1(kMain);
    const tq::NodeID other = QStringLiteral("cam-02");
    // A read still running from openWindow() could end later and refill the main dialog at the
    // wrong moment.
    QTRY_VERIFY_WITH_TIMEOUT(!window->isRetrieving(main), 10000);
    // A QPointer, because a dialog may be deleted when it is closed and the pointer must then
    // become null.
    QPointer<TqNodeInfoDialog> mainDialog = TqNodeInfoDialog::showDialog(main, unreadSession(main), {}, nullptr);
    QPointer<TqNodeInfoDialog> otherDialog = TqNodeInfoDialog::showDialog(other, unreadSession(other), {}, nullptr);
    // Taken before the model is changed, so that a dialog which was not refilled can be
    // recognised. Each step below uses a new model name, so a match cannot come from an earlier
    // refill.
    const QString mainBefore = shownModel(mainDialog);
    remodel(main, QStringLiteral("Porch"));
    remodel(other, QStringLiteral("Shed"));

    // Another camera read to the end (not the main camera): its dialog only.
    window->retrieveNode(other, false);
    // Once the other dialog shows its new model the read is over, so the main dialog's old text
    // proves that it was left alone.
    QTRY_COMPARE_WITH_TIMEOUT(shownModel(otherDialog), QStringLiteral("Shed"), 10000);
    QCOMPARE(shownModel(mainDialog), mainBefore);
    // A single set is not the end of a read.
    window->enableProperties(main, tq::ePsImage);
    QCOMPARE(shownModel(mainDialog), mainBefore);
    // Called by hand as if the whole read had just ended. The dialog has to be refilled within the
    // call, so the text is compared without waiting.
    window->enableProperties(main, tq::ePsRetrieveComplete);
    QCOMPARE(shownModel(mainDialog), QStringLiteral("Porch"));

    remodel(other, QStringLiteral("Barn"));
    window->enableRecording(other);
    QCOMPARE(shownModel(otherDialog), QStringLiteral("Barn"));

    // A commit of a camera with an open dialog: read again, dialog refilled.
    remodel(main, QStringLiteral("Gate"));
    QVERIFY(window->commitNode(main, QVector<tq::EPropertySet>{ tq::ePsImage }, false));
    QTRY_COMPARE_WITH_TIMEOUT(shownModel(mainDialog), QStringLiteral("Gate"), 10000);
    // The read started by the commit must be over, or the check after nodeCommitted() would still
    // see it running.
    QTRY_VERIFY_WITH_TIMEOUT(!window->isRetrieving(main), 10000);

    // Without an open dialog a commit reads nothing again.
    mainDialog->close();
    QTRY_VERIFY(!TqNodeInfoDialog::isOpen(main));
    // Reports the commit directly, without sending anything, so a read found afterwards could come
    // just from this call.
    window->nodeCommitted(main);
    QVERIFY(!window->isRetrieving(main));
    otherDialog->close();
}

void TestStatusDisplays::removeCameraEnabledByTheView_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("Default View") << int(LiveViewShared::eDefaultView) << true;
    QTest::newRow("Mini Viewer") << int(LiveViewShared::eMiniViewer) << true;
    QTest::newRow("Camera Overview") << int(LiveViewShared::eCameraOverview) << false;
}

// Remove Camera (122) is off in the baseline; a property set of the main
// camera read in the Default View or the Mini Viewer turns it on.
void TestStatusDisplays::removeCameraEnabledByTheView()
{
    QFETCH(int, view);
    QFETCH(bool, enabled);
    OrvaneWindow* window = openWindow();
    const tq::NodeID main = QString::fromLatin1(kMain);
    if (view == LiveViewShared::eMiniViewer)
        window->findChild<LiveViewLayouts*>()->miniViewer(true);
    else if (view == LiveViewShared::eCameraOverview)
        window->findChild<LiveViewLayouts*>()->switchLayout(true);
    QCOMPARE(window->currentView(), view);
    // Puts the actions back to their baseline. openWindow() has already read the camera's sets,
    // and the action could still be on from that.
    window->enableActions();
    QVERIFY(!window->actionEnabled(tq::kActionRemoveCamera));
    window->enableProperties(main, tq::ePsImage);
    QCOMPARE(window->actionEnabled(tq::kActionRemoveCamera), enabled);
    // The part below reads the camera and uses the action the way a user would, which is done for
    // the Default View alone.
    if (view != LiveViewShared::eDefaultView)
        return;

    // Read by the window itself, and what the user reaches with it.
    window->enableActions();
    window->retrieveNode(main, true);
    QTRY_VERIFY_WITH_TIMEOUT(window->actionEnabled(tq::kActionRemoveCamera), 10000);
    ModalAnswerer answerer;
    // Cancel is chosen so that the camera must still be first in the view's record at the end.
    answerer.pressButton(QMessageBox::Cancel, QStringLiteral("Remove Camera"));
    window->getAction(tq::kActionRemoveCamera)->trigger();
    QVERIFY(answerer.waitDone());
    QCOMPARE(answerer.unexpected(), QStringList());
    QCOMPARE(window->viewRecord(LiveViewShared::eDefaultView).nodes.first(), main);
}

// The player aggregate's busy signals reach the window: the player's
// first seek waits for a frame that is not coded yet, and the busy icon
// shows until it is there.
void TestStatusDisplays::seekInThePlayerShowsBusy()
{
    // A camera with recordings to play.
    tq::sim::SimNetwork::instance()->removeCamera(QString::fromLatin1(kMain));
    // Takes the place of the camera from init() under the same id, before the window is opened.
    orvanetest::addCameraLike(kMain, orvanetest::demo::kGarden);
    OrvaneWindow* window = openWindow();
    const LiveViewShared::Displays& d = window->state().displays;
    tq::LayoutViewer* viewer = window->layoutViewer();
    QVERIFY(!viewer->elementShown(d.busy));
    // The spy stores the signal's argument in a QVariant and can do so just for a registered type.
    qRegisterMetaType<QMovie::MovieState>();
    // Connected before the player opens. The spy records the start even if the icon is shown only
    // briefly, which polling its state could miss.
    QSignalSpy animation(d.busy->animation(), &QMovie::stateChanged);
    // The pictures are coded anew: the frame sought is not there at once.
    tq::sim::SimStreamSource::instance().clear();
    window->getAction(tq::kActionPlayer)->trigger();
    QVERIFY(window->state().playerShown);
    QTRY_VERIFY_WITH_TIMEOUT(!animation.isEmpty(), 10000);
    // The first change recorded has to be the start of the animation, not the end of an earlier
    // one.
    QCOMPARE(animation.first().at(0).value<QMovie::MovieState>(), QMovie::Running);
    QVERIFY(viewer->elementShown(d.busy));
    QVERIFY(!viewer->elementShown(d.logos[LiveViewShared::eDefaultView]));
    // The icon has to go once the frame is there; the checks after it make sure that the animation
    // stopped and the logo came back.
    QTRY_VERIFY_WITH_TIMEOUT(!viewer->elementShown(d.busy), 20000);
    QCOMPARE(d.busy->animation()->state(), QMovie::NotRunning);
    QVERIFY(viewer->elementShown(d.logos[LiveViewShared::eDefaultView]));
}

// The test class is declared in this source file, so its moc output is included below. Without it
// the class would lack its meta-object, and Qt Test finds the slots through that.
ORVANE_TEST_MAIN(TestStatusDisplays)
#include "tst_statusdisplays.moc"
