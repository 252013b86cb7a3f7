#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "actiontable/ApplActions.h"
#include "appsettings/ApplSettingsKeys.h"
#include "actiontable/ToolBarDefaults.h"
#include "eventstore/EventDB.h"
#include "support/LiveWindowFixture.h"
#include "support/LogCapture.h"
#include "support/SimFixture.h"
#include "support/WindowSettings.h"
#include "windows/LiveViewLayouts.h"
#include "windows/LiveViewMenus.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "windows/LiveViewWindowStates.h"
#include "windows/OrvaneWindow.h"
#include "clipplayer/PlayerAggregate.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

using orvanetest::LiveWindowFixture;
using orvanetest::setWindowValue;
using orvanetest::windowValue;

namespace {

// The actions of the baseline table that the cases look at, by name.
const QList<int> kLooked{ 79, 76, 84, 130, 86, 98, 99, 121, 134, 60, 61, 62, 40, 75 };
// A sample of the actions that are never enabled by the baseline.
// (110, the door opener, is left out: the camera I/O actions enable it for
// the main camera once its element reports.)
const QList<int> kNever{ 24, 77, 91, 92, 97, 100, 103, 106, 115, 116, 118, 133, 163, 172, 190, 191, 195, 212 };

QList<int> enabledOf(const OrvaneWindow& window, const QList<int>& actions)
{
    QList<int> enabled;
    for (const int action : actions) {
        if (window.actionEnabled(action))
            enabled.append(action);
    }
    return enabled;
}

} // namespace

// The live-view window's menus, tool bars, actions and texts, through the
// real window.
class TestLiveViewMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void ownMenus();
    void toolButtonMenus();
    void everyWiredSignalHasItsSlot();
    void playerMenuEntriesAreWired();
    void baseline_data();
    void baseline();
    void timeDisplayRunsInTheDefaultView();
    void northInstallationText();
    void toolTipSwitch_data();
    void toolTipSwitch();
    void mainToolTips_data();
    void mainToolTips();
    void toolBarContexts();
    void leavingTheFormatContext();
    void leavingTheEventContext();
    void screenshots();

private:
    LiveWindowFixture m_fixture;
};

void TestLiveViewMenus::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestLiveViewMenus::init()
{
    tq::EventDB::instance(tq::EventDB::eRelease, QString());
    orvanetest::resetSimulation();
    m_fixture.reset();
    // The first two cameras are simulated: they have a node state and can
    // be put into privacy mode.
    orvanetest::addSmallCamera("cam-01");
    orvanetest::addSmallCamera("cam-02");
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, LiveWindowFixture::cameraIds(1, 4));
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, LiveWindowFixture::cameraIds(1, 4));
}

void TestLiveViewMenus::cleanupTestCase()
{
    m_fixture.deleteWindow();
}

// The window builds its own menus, not the layout window's.
void TestLiveViewMenus::ownMenus()
{
    OrvaneWindow* window = m_fixture.createWindow();
    QStringList titles;
    for (QAction* entry : window->menuBar()->actions())
        titles.append(entry->text());
    QCOMPARE(titles.size(), 9);
    QCOMPARE(titles.first(), tq::applMenuTitle(0));
    QCOMPARE(titles.last(), tq::applMenuTitle(8));
    const QList<EApplAction> shown = window->shownActions();
    // Layout-window entries are not there: new window, open layout, view
    // and edit mode, fit window.
    for (const EApplAction action :
         { tq::kActionNewWindow, tq::kActionOpenLayout, tq::kActionViewMode, tq::kActionEditMode, tq::kActionFitWindow })
        QVERIFY2(!shown.contains(action), qPrintable(QString::number(action)));
    for (const EApplAction action :
         { tq::kActionSwitchNodes, tq::kActionOverview, tq::kActionFullScreen, tq::kActionMaxScreen, tq::kActionMiniViewer,
           tq::kActionToolBars, tq::kActionHomeView, tq::kActionAccessControl, tq::kActionSoftwareUpdate,
           tq::kActionToolTips })
        QVERIFY2(shown.contains(action), qPrintable(QString::number(action)));
    QCOMPARE(tq::MenuHandler::menuTexts(window->getSubMenu(tq::kSubMenuLayoutSize)).size(), 12);
    QVERIFY(window->getSubMenu(tq::kSubMenuStyleSheets));
    QMenu* environments = window->getSubMenu(tq::kSubMenuEnvironments);
    QVERIFY(environments);
    QVERIFY(environments->actions().contains(window->getAction(tq::kActionEditEnvironments)));
    // The seven context bars are built, the main one shown.
    for (int i = 0; i < tq::kToolBarContexts; ++i) {
        QToolBar* bar = window->toolBar(tq::sEasyToolBars[i].id);
        QVERIFY2(bar, qPrintable(tq::sEasyToolBars[i].id));
        QCOMPARE(bar->isHidden(), i != 0);
    }
}

void TestLiveViewMenus::toolButtonMenus()
{
    OrvaneWindow* window = m_fixture.createWindow();
    QToolButton* overview = window->toolButtonForAction(tq::kActionOverview);
    QVERIFY(overview);
    QCOMPARE(overview->popupMode(), QToolButton::MenuButtonPopup);
    QCOMPARE(overview->menu(), window->getSubMenu(tq::kSubMenuLayoutSize));
    // Image quality (188): the three quality modes, one at a time.
    QVERIFY(window->toolButtonForAction(tq::kActionImageQuality));
    QCOMPARE(window->menuEntries(tq::kActionImageQuality).size(), 3);
    QVERIFY(window->getActionGroup(tq::kActionImageQuality)->isExclusive());
    QCOMPARE(window->toolButtonForAction(tq::kActionImageQuality)->popupMode(), QToolButton::MenuButtonPopup);
    // Entries checked at start: One to One's mode (59) and 183.
    QVERIFY(window->menuActionChecked(59));
}

// Every signal the window wires reaches a slot of the window: connecting
// names no missing slot.
void TestLiveViewMenus::everyWiredSignalHasItsSlot()
{
    orvanetest::LogCapture log(2);
    OrvaneWindow* window = m_fixture.createWindow();
    window->rebuildMenus();
    QCOMPARE(log.lines().filter(QStringLiteral("OrvaneWindow::connectActions - no slot")), QStringList());
}

// The control-mode entries of the player's menus reach the window's slot.
void TestLiveViewMenus::playerMenuEntriesAreWired()
{
    OrvaneWindow* window = m_fixture.createWindow();
    QAction* entry = window->menuAction(64); // events only
    QVERIFY(entry);
    entry->trigger();
    QCOMPARE(window->playerAggregate().playbackParams().storyMode(), tq::eStoryEvents);
}

void TestLiveViewMenus::baseline_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("mainCameras");
    QTest::addColumn<int>("usedCameras");
    QTest::addColumn<int>("mainState");
    QTest::addColumn<bool>("eventStore");
    // The demonstration camera the first camera is a copy of (none: a small
    // camera).
    QTest::addColumn<QString>("firstLike");
    QTest::addColumn<QList<int>>("enabled");

    // Access Control (121) changes the access data of the Default View's
    // cameras: offered while it has cameras, but not for a main camera in
    // privacy mode nor in the Mini Viewer, whatever the main camera is.
    QTest::newRow("Default View, 1 camera") << 0 << 1 << 4 << 3 << false << QString()
                                            << QList<int>{ 79, 86, 98, 99, 121, 60, 62, 40, 75 };
    QTest::newRow("Default View, 2 cameras") << 0 << 2 << 4 << 3 << false << QString()
                                             << QList<int>{ 79, 76, 84, 130, 86, 98, 99, 121, 60, 62, 40, 75 };
    QTest::newRow("concierge door station") << 0 << 2 << 4 << 3 << false << QStringLiteral("door-entrance")
                                            << QList<int>{ 79, 76, 84, 130, 86, 98, 99, 121, 60, 62, 40, 75 };
    QTest::newRow("plain door station") << 0 << 2 << 4 << 3 << false << QStringLiteral("door-side")
                                        << QList<int>{ 79, 76, 84, 130, 86, 98, 99, 121, 60, 62, 40, 75 };
    QTest::newRow("event store") << 0 << 2 << 4 << 3 << true << QString()
                                 << QList<int>{ 79, 76, 84, 130, 86, 98, 99, 121, 134, 60, 62, 40, 75 };
    QTest::newRow("privacy mode") << 0 << 2 << 4 << 7 << false << QString()
                                  << QList<int>{ 79, 76, 84, 130, 99, 62, 40, 75 };
    QTest::newRow("Mini Viewer") << 1 << 2 << 4 << 3 << false << QString()
                                 << QList<int>{ 76, 84, 130, 86, 98, 61, 40 };
    QTest::newRow("Camera Overview, 16 used") << 2 << 2 << 16 << 3 << false << QString()
                                              << QList<int>{ 79, 76, 84, 130, 98, 99, 121, 75 };
}

void TestLiveViewMenus::baseline()
{
    QFETCH(int, view);
    QFETCH(int, mainCameras);
    QFETCH(int, usedCameras);
    QFETCH(int, mainState);
    QFETCH(bool, eventStore);
    QFETCH(QString, firstLike);
    QFETCH(QList<int>, enabled);

    if (!firstLike.isEmpty()) {
        orvanetest::resetSimulation();
        m_fixture.reset();
        orvanetest::addCameraLike("cam-01", qPrintable(firstLike));
        orvanetest::addSmallCamera("cam-02");
    }
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, LiveWindowFixture::cameraIds(1, usedCameras));
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, LiveWindowFixture::cameraIds(1, mainCameras));
    setWindowValue(tq::kLayoutView, view);
    QTemporaryDir events;
    if (eventStore)
        QVERIFY(tq::EventDB::instance(tq::EventDB::eOpen, events.path()));
    OrvaneWindow* window = m_fixture.createWindow();
    QCOMPARE(window->currentView(), view);
    if (view == 1)
        window->state().mainNode = LiveWindowFixture::cameraId(1);
    window->setNodeState(LiveWindowFixture::cameraId(1), mainState);
    window->enableActions();

    // An action whose slot no family has stays disabled: it would do
    // nothing.
    QList<int> offered;
    for (const int action : enabled) {
        if (!window->offersNothing(action))
            offered << action;
    }
    QCOMPARE(enabledOf(*window, kLooked), offered);
    QCOMPARE(enabledOf(*window, kNever), QList<int>());
}

// The baseline starts the Default View's time display afresh, and with it
// the player's hand-over time; the other views stop the display.
void TestLiveViewMenus::timeDisplayRunsInTheDefaultView()
{
    OrvaneWindow* window = m_fixture.createWindow();
    QVERIFY(window->findChild<LiveViewMenus*>()->timeDisplayRunning());
    const tq::TqPEGTime handedOver(5000);
    window->state().secondTime = handedOver;
    window->findChild<LiveViewLayouts*>()->switchLayout(QStringLiteral("Camera Overview"));
    QVERIFY(!window->findChild<LiveViewMenus*>()->timeDisplayRunning());
    QCOMPARE(window->state().secondTime, handedOver);
    window->findChild<LiveViewLayouts*>()->switchLayout(QStringLiteral("Default View"));
    window->enableActions();
    QVERIFY(window->findChild<LiveViewMenus*>()->timeDisplayRunning());
    QCOMPARE(window->state().secondTime, tq::TqPEGTime());
}

void TestLiveViewMenus::northInstallationText()
{
    OrvaneWindow* window = m_fixture.createWindow();
    window->findChild<LiveViewMenus*>()->setActionTexts();
    QCOMPARE(window->getAction(tq::kActionNorthInstallation)->text(), tq::applActionText(tq::kActionPanoramaInstallation));
    QCOMPARE(window->getAction(tq::kActionFrameRate)->text(), tq::applActionText(tq::kActionFrameRate));
}

void TestLiveViewMenus::toolTipSwitch_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("checkedAtStart");
    QTest::newRow("first start") << QVariant() << true;
    QTest::newRow("on") << QVariant(true) << true;
    QTest::newRow("off") << QVariant(false) << false;
}

// Tool Tips (74) shows the stored setting; choosing it writes the inverted
// setting, and again the first one.
void TestLiveViewMenus::toolTipSwitch()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, checkedAtStart);
    if (stored.isValid())
        setWindowValue(tq::kToolTips, stored);
    OrvaneWindow* window = m_fixture.createWindow();
    QAction* toolTips = window->getAction(tq::kActionToolTips);
    QVERIFY(toolTips->isCheckable());
    QCOMPARE(toolTips->isChecked(), checkedAtStart);

    toolTips->trigger();
    QCOMPARE(windowValue(tq::kToolTips).toBool(), !checkedAtStart);
    QCOMPARE(toolTips->isChecked(), !checkedAtStart);
    toolTips->trigger();
    QCOMPARE(windowValue(tq::kToolTips).toBool(), checkedAtStart);

    // The slot's own switch inverts the stored setting.
    window->findChild<LiveViewMenus*>()->setActionToolTips(true);
    QCOMPARE(windowValue(tq::kToolTips).toBool(), !checkedAtStart);
    QCOMPARE(toolTips->isChecked(), !checkedAtStart);
    QCOMPARE(window->getAction(tq::kActionAddNodes)->toolTip(), tq::applActionToolTip(tq::kActionAddNodes));
}

void TestLiveViewMenus::mainToolTips_data()
{
    QTest::addColumn<bool>("player");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("centre");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("cameraTime");

    QTest::newRow("live") << false << "Time passed since last event." << "Date and time of the last event."
                          << QString() << "System time of your camera.";
    QTest::newRow("player") << true << "Date and time of the first recorded image."
                            << "Date and time of the current frame." << "Date and time of the last recorded image."
                            << "Local computer's date and time.";
}

void TestLiveViewMenus::mainToolTips()
{
    QFETCH(bool, player);
    QFETCH(QString, left);
    QFETCH(QString, centre);
    QFETCH(QString, right);
    QFETCH(QString, cameraTime);

    const LiveViewMenus::MainToolTips tips = LiveViewMenus::mainToolTips(player);
    QCOMPARE(tips.footerLeft, left);
    QCOMPARE(tips.footerCentre, centre);
    QCOMPARE(tips.footerRight, right);
    QCOMPARE(tips.cameraTime, cameraTime);
    QCOMPARE(tips.recordingState.contains(QLatin1String(":/view/icns/ico_liveRed.png")), !player);
    QVERIFY(tips.recordingTarget.contains(QLatin1String(":/view/icns/ico_eventYellow.png")));
    QVERIFY(tips.bandwidth.contains(QLatin1String(":/view/icns/ico_bandwidth3.png")));
    QVERIFY(tips.controlMode.contains(QLatin1String(":/view/icns/ico_control2.png")));
    // The pictures the tips name are there.
    for (const QString& path : { QStringLiteral(":/view/icns/ico_liveBlue.png"),
                                 QStringLiteral(":/view/icns/ico_eventRed.png"),
                                 QStringLiteral(":/view/icns/ico_bandwidth0.png"),
                                 QStringLiteral(":/view/icns/ico_control1.png") })
        QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
}

void TestLiveViewMenus::toolBarContexts()
{
    OrvaneWindow* window = m_fixture.createWindow();
    window->setActionChecked(tq::kActionSequencer, true, true);
    QCOMPARE(window->windowTitle(), QString("Orvane"));

    window->setActionChecked(tq::kActionImage, true, true);
    window->actions().setToolBarContext(3);
    QCOMPARE(window->windowTitle(), QString("Orvane - Image"));
    QCOMPARE(window->viewRecord(0).context, 3);
    QVERIFY(!window->actionChecked(tq::kActionSequencer));
    for (int i = 0; i < tq::kToolBarContexts; ++i)
        QCOMPARE(window->toolBar(tq::sEasyToolBars[i].id)->isHidden(), i != 3);

    // Back to the main bar: the context's action is unchecked.
    window->actions().setToolBarContext(0);
    QCOMPARE(window->windowTitle(), QString("Orvane"));
    QVERIFY(!window->actionChecked(tq::kActionImage));
    QVERIFY(!window->toolBar(tq::sEasyToolBars[0].id)->isHidden());
    QVERIFY(window->toolBar(tq::sEasyToolBars[3].id)->isHidden());

    // With the tool bars hidden a context shows no bar.
    window->findChild<LiveViewWindowStates*>()->showToolBars(false);
    window->actions().setToolBarContext(1);
    QCOMPARE(window->windowTitle(), QString("Orvane - Player"));
    for (QToolBar* bar : window->toolBars())
        QVERIFY(bar->isHidden());
}

void TestLiveViewMenus::leavingTheFormatContext()
{
    OrvaneWindow* window = m_fixture.createWindow();
    window->actions().setToolBarContext(4);
    QCOMPARE(window->windowTitle(), QString("Orvane - Format"));
    const QList<int> format{ 116, 187, 189, 186, 191, 195, 196 };
    for (const int action : format)
        window->setActionChecked(action, true, true);
    QVERIFY(window->createToolButtonMenu(window, tq::kActionFormat));
    window->showToolButtonMenu(tq::kActionFormat, false);
    window->actions().setToolBarContext(0);
    for (const int action : format)
        QVERIFY2(!window->actionChecked(action), qPrintable(QString::number(action)));
    // The format button's menu is offered again.
    QVERIFY(window->toolButtonMenuShown(tq::kActionFormat));
}

// Leaving a context clears the on-screen display and ends area editing;
// the event context also ends the presets.
void TestLiveViewMenus::leavingTheEventContext()
{
    OrvaneWindow* window = m_fixture.createWindow();
    window->actions().setToolBarContext(2);
    QCOMPARE(window->windowTitle(), QString("Orvane - Event Settings"));
    window->setActionChecked(tq::kActionEventSettings, true, true);
    window->setActionChecked(tq::kActionPresets, true, true);
    window->state().areaEditMode = 3;
    window->showCommitText(QStringLiteral("Saved"));
    QCOMPARE(window->onScreenDisplay()->texts(), QStringList{ "Saved" });

    window->actions().setToolBarContext(0);
    QVERIFY(!window->actionChecked(tq::kActionEventSettings));
    QVERIFY(!window->actionChecked(tq::kActionPresets));
    QCOMPARE(window->state().areaEditMode, 0);
    QVERIFY(window->onScreenDisplay()->texts().isEmpty());
}

namespace {

// The window's picture under a band with its title (a grab has no frame).
QImage withTitle(QWidget* window)
{
    const QPixmap picture = window->grab();
    QImage image(picture.width(), picture.height() + 24, QImage::Format_RGB32);
    image.fill(QColor(60, 60, 60));
    QPainter painter(&image);
    painter.setPen(Qt::white);
    painter.drawText(QRect(8, 0, picture.width() - 16, 24), Qt::AlignVCenter, window->windowTitle());
    painter.drawPixmap(0, 24, picture);
    return image;
}

} // namespace

// Renders the live view's looks into ORVANE_LIVE_SHOTS (a folder) for a
// look; skipped unless that variable is set (scripts/live-shots).
void TestLiveViewMenus::screenshots()
{
    const QString folder = qEnvironmentVariable("ORVANE_LIVE_SHOTS");
    if (folder.isEmpty())
        QSKIP("ORVANE_LIVE_SHOTS not set");
    QVERIFY(QDir().mkpath(folder));
    const QString shipped = orvanetest::TestEnvironment::shippedFile(QStringLiteral("StyleSheets/Orvane.css"));
    QTemporaryDir application;
    QVERIFY(QDir().mkpath(application.path() + "/StyleSheets"));
    QVERIFY(QFile::copy(shipped, application.path() + "/StyleSheets/Orvane.css"));
    qputenv("ORVANE_APPLICATION_DIR", application.path().toLocal8Bit());
    setWindowValue(tq::kLayoutSize, 1);

    OrvaneWindow* window = m_fixture.createWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
    QVERIFY(withTitle(window).save(folder + "/1-default-view-size1.png"));

    window->actions().setToolBarContext(3);
    QCoreApplication::processEvents();
    QVERIFY(withTitle(window).save(folder + "/2-image-context.png"));

    window->showActionMenu(tq::kActionImageQuality);
    QMenu* menu = window->toolButtonMenu(tq::kActionImageQuality);
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(menu->grab().save(folder + "/3-menu-188.png"));
    menu->hide();
    window->actions().setToolBarContext(0);

    window->findChild<LiveViewLayouts*>()->miniViewer(true);
    QCoreApplication::processEvents();
    QVERIFY(withTitle(window).save(folder + "/4-mini-viewer.png"));
    window->findChild<LiveViewLayouts*>()->miniViewer(false);

    window->fullScreen();
    QCoreApplication::processEvents();
    QVERIFY(withTitle(window).save(folder + "/5-full-screen.png"));
    qunsetenv("ORVANE_APPLICATION_DIR");
}

ORVANE_TEST_MAIN(TestLiveViewMenus)
#include "tst_liveviewmenus.moc"
