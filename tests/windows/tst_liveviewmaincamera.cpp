#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "layoutengine/LayoutViewer.h"
#include "menuhandler/MenuHandler.h"
#include "layoutengine/TextElement.h"
#include "layoutengine/VideoElement.h"
#include "basis/DisplayNames.h"
#include "CameraPropertyIds.h"
#include "deviceproperties/Properties.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimNetwork.h"
#include "support/CameraLogins.h"
#include "support/LiveWindowFixture.h"
#include "support/ModalAnswerer.h"
#include "support/Screenshots.h"
#include "support/SimFixture.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "windows/LiveViewLayouts.h"
#include "windows/OrvaneWindow.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

using orvanetest::LiveWindowFixture;
using namespace orvanetest::demo;

namespace {

const char kFirst[] = "cam-01";
const char kSecond[] = "cam-02";
using CameraPropertyIds::kCameraEye;
const char kResolutionText[] = "Set resolution to: ";
const QString kRefused = QStringLiteral("not the camera's");

// What the camera holds of an option (its own configuration, read afresh).
QString optionOnCamera(const char* camera, quint32 id)
{
    const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(QString::fromLatin1(camera));
    const auto* option =
        config ? dynamic_cast<const tq::StringOptionsProperty*>(config->properties().property(id, 0)) : nullptr;
    return option ? option->value().getSelectedValue() : QString();
}

// The camera set to a lens before the program sees it (as it was left).
void setLensOnCamera(const char* camera, const QString& lens)
{
    const tq::sim::SimCameraConfigPtr config = tq::sim::SimCameraConfig::of(QString::fromLatin1(camera));
    auto* option =
        config ? dynamic_cast<tq::StringOptionsProperty*>(config->properties().property(kCameraEye, 0)) : nullptr;
    QVERIFY(option);
    option->value().setSelectedValue(lens);
}

// Chooses the entry of a tool button's menu whose value is the given one,
// as a click on it does.
bool choose(OrvaneWindow* window, EApplAction action, const QString& value)
{
    QMenu* menu = window->actions().menuHandler().toolButtonMenu(action);
    if (!menu)
        return false;
    for (QAction* entry : menu->actions()) {
        if (entry->data().toString() == value && entry->isEnabled()) {
            entry->trigger();
            return true;
        }
    }
    return false;
}

QStringList modeNames(const QStringList& modes)
{
    QStringList names;
    for (const QString& mode : modes)
        names << tq::displayModeName(mode);
    return names;
}

int resolutionTexts(OrvaneWindow* window)
{
    int count = 0;
    for (const QString& text : window->onScreenDisplay()->texts())
        count += text.startsWith(QLatin1String(kResolutionText)) ? 1 : 0;
    return count;
}

tq::VideoElement* elementOf(OrvaneWindow* window, const char* camera)
{
    for (tq::VideoElement* element : window->viewRecord(0).elements) {
        if (element && element->getNodeID() == QLatin1String(camera))
            return element;
    }
    return nullptr;
}

} // namespace

// The live view follows its main camera as a user meets it on the
// simulated cameras: the display-mode menu is the main camera's from its
// first frame on, the picture shows the lens the camera is set to, memory
// views are stored and recalled on the demonstration cameras, the text of a
// chosen image size goes with its frame, and the Mini Viewer's player opens
// and closes.
class TestLiveViewMainCamera : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void displayModeMenuFollowsTheMainCamera();
    void lensChoiceChangesThePicture();
    void memoryViewStoredAndRecalled_data();
    void memoryViewStoredAndRecalled();
    void resolutionTextGoesWithItsFrame();
    void miniViewerPlayerOpensAndCloses();
    void refusedLoginToldOnce_data();
    void refusedLoginToldOnce();

private:
    // A shown window over cam-01 (and cam-02) like the demonstration
    // cameras, cam-01 the main camera, once its image set is read and its
    // first frame shown; the window reads the cameras by itself. With
    // secondRefuses the store holds a login for cam-02 that it refuses.
    OrvaneWindow* windowWith(const char* first, const char* second = nullptr, const QString& firstLens = QString(),
                             bool secondRefuses = false);

    LiveWindowFixture m_fixture;
};

void TestLiveViewMainCamera::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestLiveViewMainCamera::cleanupTestCase()
{
    m_fixture.deleteWindow();
}

OrvaneWindow* TestLiveViewMainCamera::windowWith(const char* first, const char* second, const QString& firstLens,
                                                 bool secondRefuses)
{
    m_fixture.deleteWindow();
    orvanetest::resetSimulation();
    m_fixture.reset();
    orvanetest::addCameraLike(kFirst, first);
    if (second)
        orvanetest::addCameraLike(kSecond, second);
    if (secondRefuses)
        orvanetest::storeLogin(QString::fromLatin1(kSecond), QStringLiteral("admin"), kRefused);
    if (!firstLens.isEmpty())
        setLensOnCamera(kFirst, firstLens);
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, LiveWindowFixture::cameraIds(1, 4));
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, LiveWindowFixture::cameraIds(1, 4));
    OrvaneWindow* window = m_fixture.createShownWindow();
    if (!window)
        return nullptr;
    const auto ready = [window] {
        return LiveWindowFixture::setsRead(window, kFirst, tq::ePsImage) && window->views().mainVideoElement()
            && window->views().mainVideoElement()->frameSize().isValid();
    };
    return QTest::qWaitFor(ready, 10000) ? window : nullptr;
}

// Nothing but the frames fills the menu: Garden's four modes once its
// picture shows, none of them while Lobby's first frame is on its way, and
// Lobby's own (with "panorama") after it.
void TestLiveViewMainCamera::displayModeMenuFollowsTheMainCamera()
{
    OrvaneWindow* window = windowWith(kGarden, kLobby);
    QVERIFY(window);
    tq::MenuHandler& menus = window->actions().menuHandler();
    const QStringList garden = modeNames({ "simple", "pip", "piz", "eip" });
    QTRY_VERIFY_WITH_TIMEOUT(menus.toolButtonMenuShown(tq::kActionFormat), 5000);
    QCOMPARE(menus.menuEntries(tq::kActionFormat).mid(0, 4), garden);
    QCOMPARE(menus.checkedMenuAction(tq::kActionFormat), QStringLiteral("simple"));
    orvanetest::saveShotWithMenu(window, window, menus.toolButtonMenu(tq::kActionFormat),
                                 QStringLiteral("format-menu-garden.png"));

    tq::VideoElement* lobby = elementOf(window, kSecond);
    QVERIFY(lobby);
    // What a double click on Lobby's small image asks for.
    QMetaObject::invokeMethod(lobby, "nodeDoubleClicked", Q_ARG(tq::NodeID, QString(kSecond)));
    QTRY_COMPARE(window->state().mainNode, QString(kSecond));
    QVERIFY(!window->views().mainVideoElement()->frameSize().isValid() || menus.toolButtonMenuShown(tq::kActionFormat));
    if (!window->views().mainVideoElement()->frameSize().isValid())
        QVERIFY(!menus.toolButtonMenuShown(tq::kActionFormat));

    const QString panorama = tq::displayModeName("panorama");
    QTRY_VERIFY_WITH_TIMEOUT(menus.toolButtonMenuShown(tq::kActionFormat)
                                 && menus.menuEntries(tq::kActionFormat).contains(panorama),
                             10000);
    const QStringList entries = menus.menuEntries(tq::kActionFormat);
    QCOMPARE(entries.mid(0, 8), modeNames({ "simple", "pip", "piz", "eip", "lenscorr_b27", "surround", "panorama",
                                            "quad" }));
    orvanetest::saveShotWithMenu(window, window, menus.toolButtonMenu(tq::kActionFormat),
                                 QStringLiteral("format-menu-lobby.png"));
}

// "Right" from the lens menu: the camera holds it, streams that lens alone
// and the main picture shows one lens; "both" brings the pair back.
void TestLiveViewMainCamera::lensChoiceChangesThePicture()
{
    OrvaneWindow* window = windowWith(kLobby);
    QVERIFY(window);
    tq::VideoElement* main = window->views().mainVideoElement();
    QCOMPARE(main->getCamera(), int(tq::NodeWidget::eCameraBoth));
    QVERIFY(!main->softPTZAllowed);
    const QSize both = main->frameSize();

    QVERIFY(choose(window, tq::kActionImage, QStringLiteral("right")));
    QTRY_COMPARE_WITH_TIMEOUT(optionOnCamera(kFirst, kCameraEye), QStringLiteral("right"), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(main->getCamera(), int(tq::NodeWidget::eCameraLens0), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(main->frameSize(), QSize(both.width() / 2, both.height()), 5000);
    QCOMPARE(main->getActiveEye(window->getConfigSession(kFirst)), 0);
    // One lens: the wheel may zoom into it (soft PTZ).
    QTRY_VERIFY(main->softPTZAllowed);
    QTRY_COMPARE(window->actions().menuHandler().checkedMenuAction(tq::kActionImage), QStringLiteral("right"));
    orvanetest::saveShot(window, QStringLiteral("lobby-right-lens.png"));

    QVERIFY(choose(window, tq::kActionImage, QStringLiteral("both")));
    QTRY_COMPARE_WITH_TIMEOUT(main->getCamera(), int(tq::NodeWidget::eCameraBoth), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(main->frameSize(), both, 5000);
}

void TestLiveViewMainCamera::memoryViewStoredAndRecalled_data()
{
    QTest::addColumn<QString>("demo");
    QTest::addColumn<QString>("lens");
    QTest::newRow("one lens") << QString(kGarden) << QString();
    QTest::newRow("two lenses set to one") << QString(kLobby) << QStringLiteral("right");
    QTest::newRow("door station set to one") << QString(kSideDoor) << QStringLiteral("left");
}

// Key 1 held for two seconds stores view 1, a short press recalls it; the
// stored entry is read from the settings afresh.
void TestLiveViewMainCamera::memoryViewStoredAndRecalled()
{
    QFETCH(QString, demo);
    QFETCH(QString, lens);
    OrvaneWindow* window = windowWith(qPrintable(demo), nullptr, lens);
    QVERIFY(window);
    tq::VideoElement* main = window->views().mainVideoElement();
    if (!lens.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(main->getCamera() != tq::NodeWidget::eCameraBoth, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(window->actions().menuHandler().actionEnabled(tq::kActionPresets), 5000);
    QVERIFY(window->actions().menuHandler().actionEnabled(tq::kActionMemoryFirst));

    // A refusal ("PTZ Views") would be a box: closed and listed.
    orvanetest::ModalAnswerer answerer;
    QTest::keyPress(window, Qt::Key_1);
    QTRY_VERIFY_WITH_TIMEOUT(window->onScreenDisplay()->texts().contains(QStringLiteral("View 1 stored!"))
                                 || !answerer.unexpected().isEmpty(),
                             4000);
    QTest::keyRelease(window, Qt::Key_1);
    QCOMPARE(answerer.unexpected(), QStringList());
    QVERIFY(main->presets().contains(1));
    {
        tq::ApplSettings settings;
        settings.beginGroup(QString::fromLatin1(tq::kGroupVideoSources));
        settings.beginGroup(QString::fromLatin1(kFirst));
        const int size = settings.beginReadArray(QString::fromLatin1(tq::kPresetViews));
        QCOMPARE(size, 10);
        settings.setArrayIndex(0);
        QCOMPARE(settings.value(QString::fromLatin1(tq::kDisplayMode)).toString(), QStringLiteral("simple"));
        settings.endArray();
    }
    orvanetest::saveShot(window, QStringLiteral("memory-view-stored-%1.png").arg(QTest::currentDataTag()).replace(' ', '-'));

    main->clearJournal();
    QTest::keyPress(window, Qt::Key_1);
    QTest::keyRelease(window, Qt::Key_1);
    QVERIFY(main->journalContains(QStringLiteral("loadPreset(1)")));
    QVERIFY(window->onScreenDisplay()->texts().contains(QStringLiteral("Load view 1!")));
    orvanetest::saveShot(window, QStringLiteral("memory-view-recalled-%1.png").arg(QTest::currentDataTag()).replace(' ', '-'));
}

// Two sizes chosen one after the other leave one text, the last; the
// camera's first frame of that size takes it away.
void TestLiveViewMainCamera::resolutionTextGoesWithItsFrame()
{
    OrvaneWindow* window = windowWith(kGarden);
    QVERIFY(window);
    QVERIFY(choose(window, tq::kActionImageSize, QStringLiteral("1280x960")));
    QVERIFY(choose(window, tq::kActionImageSize, QStringLiteral("800x600")));
    QCOMPARE(resolutionTexts(window), 1);
    QVERIFY(window->onScreenDisplay()->texts().contains(kResolutionText + tq::resolutionName("800x600")));

    QTRY_COMPARE_WITH_TIMEOUT(window->views().mainVideoElement()->frameSize(), QSize(800, 600), 10000);
    QTRY_COMPARE(resolutionTexts(window), 0);
    QCOMPARE(optionOnCamera(kFirst, 0x7000001), QStringLiteral("800x600"));
}

// The player of the Mini Viewer opens "Live Search" and closes it again;
// the window's height comes back each time.
void TestLiveViewMainCamera::miniViewerPlayerOpensAndCloses()
{
    OrvaneWindow* window = windowWith(kLobby);
    QVERIFY(window);
    window->findChild<LiveViewLayouts*>()->miniViewer(true);
    QCoreApplication::processEvents();
    const int height = window->height();
    tq::TextElement* caption = window->state().displays.secondCaption;
    QVERIFY(caption);
    QAction* player = window->actions().menuHandler().getAction(tq::kActionPlayer);
    QVERIFY(player);

    for (int round = 0; round < 2; ++round) {
        player->trigger();
        QCoreApplication::processEvents();
        QVERIFY(window->layoutViewer()->elementShown(caption));
        QCOMPARE(caption->text(), QStringLiteral("Live Search"));
        QVERIFY(window->height() > height);
        if (round == 0)
            orvanetest::saveShot(window, QStringLiteral("mini-viewer-player-on.png"));

        player->trigger();
        QCoreApplication::processEvents();
        QVERIFY(!window->layoutViewer()->elementShown(caption));
        QCOMPARE(window->height(), height);
        if (round == 0)
            orvanetest::saveShot(window, QStringLiteral("mini-viewer-player-off.png"));
    }
}

void TestLiveViewMainCamera::refusedLoginToldOnce_data()
{
    QTest::addColumn<QString>("then"); // what follows five switches of the main camera
    QTest::addColumn<int>("boxes");    // the refusal boxes in all
    QTest::newRow("nothing") << "" << 1;
    QTest::newRow("the camera takes its login, then refuses it") << "taken" << 2;
    QTest::newRow("the store's login changes, refused too") << "store" << 2;
}

// A camera that refuses the login the store holds for it is told once,
// however often a double click on its small image makes it the main
// camera, and its small image says why it shows no picture. It is told
// again when it refuses anew: after it took its login, or when the store's
// login for it changed.
void TestLiveViewMainCamera::refusedLoginToldOnce()
{
    QFETCH(QString, then);
    QFETCH(int, boxes);
    OrvaneWindow* window = windowWith(kGarden, kGarden, QString(), true);
    QVERIFY(window);
    const tq::sim::SimCameraPtr second = tq::sim::SimNetwork::instance()->camera(QString::fromLatin1(kSecond));
    QCOMPARE(second->user, QStringLiteral("admin"));
    orvanetest::ModalAnswerer answerer;
    for (int box = 0; box < 6; ++box)
        answerer.pressButton(QMessageBox::Ok);
    const auto told = [&answerer] {
        orvanetest::settle();
        return answerer.answered().filter(QStringLiteral("cam-02 refuses the user name and password")).size();
    };
    tq::VideoElement* small = window->viewRecord(0).elements.value(1);
    QVERIFY(small);
    QTRY_COMPARE(small->signalText(), QStringLiteral("cam-02 refuses the user name and password stored for it"));
    tq::VideoElement* main = window->views().mainVideoElement();
    const auto refusing = [main] { return main->errorState().count(tq::eDefectAuthentication) == 1; };
    const auto switchMain = [&](const char* to) {
        QTest::mouseDClick(small, Qt::LeftButton);
        QTRY_COMPARE(window->mainNode(), QString::fromLatin1(to));
        if (to == kSecond)
            QTRY_VERIFY(refusing());
        told();
    };
    for (int round = 0; round < 5; ++round)
        switchMain(round % 2 == 0 ? kSecond : kFirst);
    QCOMPARE(told(), 1);

    if (then == QLatin1String("taken")) {
        // Its small image sees it take the login; then it refuses anew.
        switchMain(kFirst);
        second->password = kRefused;
        QTRY_VERIFY_WITH_TIMEOUT(small->signalText().isEmpty(), 5000);
        second->password = QStringLiteral("changed by its owner");
        switchMain(kSecond);
    } else if (then == QLatin1String("store")) {
        orvanetest::storeLogin(QString::fromLatin1(kSecond), second->user, QStringLiteral("another one"));
        QTRY_COMPARE_WITH_TIMEOUT(told(), 2, 5000);
    }
    switchMain(kFirst);
    switchMain(kSecond);
    QCOMPARE(told(), boxes);
    QVERIFY(answerer.unexpected().isEmpty());
}

ORVANE_TEST_MAIN(TestLiveViewMainCamera)
#include "tst_liveviewmaincamera.moc"
