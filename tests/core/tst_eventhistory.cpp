/*
 * Runs the whole program inside a test and looks at it from within. Each test gives an OrvaneRun a
 * whileRunning callback that finds the live window, raises alarms on a simulated camera, copies
 * what it sees into the test's local variables and calls app.exit(). The checks on those variables
 * wait until runOrvane has returned. init() erases the user's files and writes the camera setup
 * anew before each test, while the two runs within eventsOutliveARestart share their files, which
 * is what that test is about.
 */
#include "app/TqApplication.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "byteio/FileUtils.h"
#include "commontools/Settings.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "eventstore/EventDB.h"
#include "sim/SimEvent.h"
#include "sim/SimEvents.h"
#include "support/LiveWindowFixture.h"
#include "support/OrvaneRun.h"
#include "support/Screenshots.h"
#include "support/SimFixture.h"
#include "support/TestEnvironment.h"
#include "support/WindowStacking.h"
#include "windows/OrvaneWindow.h"
#include "windows/TqMainWindow.h"
#include "clipplayer/PlayerAggregate.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTreeWidget>
#include <QWindow>
#include <QtTest>

#include <boost/make_shared.hpp>

// The event history across the program's restarts, and the Alarm List as a
// window of the live-view window at an alarm.

namespace {

QString garden()
{
    return QString::fromLatin1(orvanetest::demo::kGarden);
}

// The garden camera in use in the live view, the program past its first
// run.
void useGardenCamera()
{
    // The database in memory serves only to write the device store file. It is cleared again
    // afterwards, so the camera has to come from the file when the program starts.
    tq::NodeDB* const db = tq::NodeDB::getDB();
    db->clear();
    db->insertNode(boost::make_shared<tq::IPDeviceNode>(garden()));
    {
        tq::Settings file(TqApplication::deviceStoreFilePath(), QSettings::IniFormat);
        db->save(&file, false);
        // Writes the file now, before a run of the program reads it.
        file.sync();
    }
    db->clear();
    orvanetest::LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, { garden() });
    orvanetest::LiveWindowFixture::writeCameras(tq::kArrayMainNodes, { garden() });
    tq::ApplSettings settings;
    orvanetest::writePastFirstRun(settings);
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kUserLevel), 0);
}

int storedEvents()
{
    // A missing store gives -1, which cannot be mistaken for the 0 of an empty one.
    const tq::EventDB* store = tq::EventDB::instance(tq::EventDB::eQuery, QString());
    return store ? store->countAlarms() : -1;
}

// The garden camera raises its manual alarm; true when the store holds
// more events after it. A camera raises unheard until the live view
// observes it, so it raises again while nothing arrives.
bool raiseAlarm()
{
    // Taken once, before the first attempt, so an event that arrives late from an earlier attempt
    // still counts as success.
    const int before = storedEvents();
    for (int attempt = 0; attempt < 5; ++attempt) {
        tq::sim::SimEvents::instance()->raise(garden(), tq::sim::SimEvent(tq::sim::SimEvent::eManualAlarm));
        // The wait keeps the event loop running, so the program goes on working meanwhile. Five
        // attempts of 2000 ms each make it about ten seconds before the function gives up.
        if (QTest::qWaitFor([before] { return storedEvents() > before; }, 2000))
            return true;
    }
    return false;
}

OrvaneWindow* liveWindow()
{
    for (TqMainWindow* window : TqMainWindow::sMainWindows) {
        if (auto* live = qobject_cast<OrvaneWindow*>(window))
            return live;
    }
    return nullptr;
}

// The entry of the window's menus with the text (without its accelerator).
QAction* menuEntry(QWidget* window, const QString& text)
{
    // findChildren searches the whole tree below the window, so entries of submenus are found too.
    // With several matches the first one wins.
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        for (QAction* action : menu->actions()) {
            // text() returns a copy, so removing the ampersand leaves the action itself unchanged.
            // "Event &Database..." would compare as "Event Database...".
            if (action->text().remove(QLatin1Char('&')) == text)
                return action;
        }
    }
    return nullptr;
}

QWidget* openTopLevel(const char* className)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Compares by the class name in the meta-object, namespace included, and accepts derived
        // classes. Hidden windows are passed over, so a caller can poll this until the window is
        // really shown.
        if (widget->inherits(className) && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// The whole screen as the desktop shows it (with a window manager: the
// frames and the stacking it keeps), when ORVANE_SHOTS names a folder.
void saveScreen(QScreen* screen, const QString& name)
{
    const QString folder = qEnvironmentVariable("ORVANE_SHOTS");
    if (!folder.isEmpty() && screen)
        screen->grabWindow(0).save(QDir(folder).filePath(name));
}

} // namespace

class TestEventHistory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void eventsOutliveARestart();
    void alarmListIsADialogOfTheLiveView();
};

// The order matters: the camera setup is written last, since erasing the folders after it would
// remove it again.
void TestEventHistory::init()
{
    tq::FileUtils::erase(tq::FileUtils::userDataDir() + QStringLiteral("/Velmora"));
    tq::FileUtils::erase(tq::FileUtils::userConfigDir() + QStringLiteral("/Velmora"));
    tq::NodeDB::setScanSpread(30);
    orvanetest::restartSimulation();
    useGardenCamera();
}

void TestEventHistory::eventsOutliveARestart()
{
    orvanetest::OrvaneRun first;
    int stored = 0;
    first.whileRunning = [&](TqApplication& app) {
        // Each successful call adds at least one event, so two of them give at least 2. If either
        // fails, stored stays 0 and the check after the run fails.
        if (raiseAlarm() && raiseAlarm())
            stored = storedEvents();
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(first), 0);
    QVERIFY(stored >= 2);

    orvanetest::OrvaneRun second;
    // The starting values are ones the checks reject, so a step the callback never reaches fails
    // the test instead of passing unnoticed.
    int atStart = -1;
    bool alarmListOffered = false;
    int listed = -1;
    second.whileRunning = [&](TqApplication& app) {
        // Read before the callback does anything else, so that it shows what the first run left
        // behind.
        atStart = storedEvents();
        OrvaneWindow* window = liveWindow();
        QAction* database = window ? menuEntry(window, QStringLiteral("Event Database...")) : nullptr;
        if (database) {
            alarmListOffered = window->playerAggregate().alarmListEnabled;
            database->trigger();
            QWidget* browser = nullptr;
            // The condition also stores the window it finds in browser, which is used below only
            // if the wait succeeded.
            const bool shown =
                QTest::qWaitFor([&] { return (browser = openTopLevel("tqgui::EventDBBrowser")) != nullptr; }, 30000);
            if (auto* tree = shown ? browser->findChild<QTreeWidget*>() : nullptr) {
                // Compared with stored later: one top-level row is expected for each event in the
                // store.
                listed = tree->topLevelItemCount();
                orvanetest::saveShot(browser, QStringLiteral("events-database-after-restart.png"));
            }
        }
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(second), 0);
    QCOMPARE(atStart, stored);
    QVERIFY(alarmListOffered);
    QCOMPARE(listed, stored);
}

void TestEventHistory::alarmListIsADialogOfTheLiveView()
{
    orvanetest::OrvaneRun run;
    QWidget* parentWindow = nullptr;
    OrvaneWindow* live = nullptr;
    Qt::WindowType type = Qt::Widget;
    QWindow* transientParent = nullptr;
    QWindow* liveHandle = nullptr;
    QRect listFrame;
    QRect liveFrame;
    QRect screen;
    bool alarmCame = false;
    bool aboveAfterAlarm = false;
    run.whileRunning = [&](TqApplication& app) {
        live = liveWindow();
        // Leaving here keeps alarmCame false, and the test then fails at its first check after the
        // exit code.
        if (!live || !raiseAlarm()) {
            app.exit();
            return;
        }
        // What the Alarm List's button calls.
        app.showAlarmListBrowser();
        QWidget* list = nullptr;
        if (QTest::qWaitFor([&] { return (list = openTopLevel("tqgui::AlarmListBrowser")) != nullptr; }, 30000)) {
            orvanetest::WindowStacking stacking;
            // A second alarm, raised with the list already open. The stacking is asked for only
            // after it, so the order checked is the one the alarm leaves.
            alarmCame = raiseAlarm();
            aboveAfterAlarm = stacking.above(list, live);
            // Everything about the windows is read while the program still runs. After runOrvane
            // the saved pointers are only compared, never followed.
            parentWindow = list->parentWidget() ? list->parentWidget()->window() : nullptr;
            type = list->windowType();
            transientParent = list->windowHandle() ? list->windowHandle()->transientParent() : nullptr;
            liveHandle = live->windowHandle();
            listFrame = list->frameGeometry();
            liveFrame = live->frameGeometry();
            screen = live->screen()->availableGeometry();
            saveScreen(live->screen(), QStringLiteral("events-alarm-list-at-an-alarm.png"));
        }
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QVERIFY(alarmCame);
    QCOMPARE(parentWindow, static_cast<QWidget*>(live));
    QCOMPARE(type, Qt::Dialog);
    // Checked on its own first, because two null handles would pass the comparison that follows.
    QVERIFY(transientParent);
    QCOMPARE(transientParent, liveHandle);
    QVERIFY(aboveAfterAlarm);
    // Beside the window, not at the screen's corner over it.
    QVERIFY2(listFrame.topLeft() != screen.topLeft() || liveFrame.topLeft() == screen.topLeft(),
             qPrintable(QStringLiteral("list at %1,%2").arg(listFrame.x()).arg(listFrame.y())));
    // An overlap is accepted only where the list ends at the screen's right edge. On a screen 1920
    // wide, with a window covering 0 to 1599 and a list 400 wide, the list cannot start at 1600;
    // placed at 1520 it ends at 1919, the screen's right(), and passes.
    QVERIFY2(!listFrame.intersects(liveFrame) || listFrame.right() == screen.right(),
             qPrintable(QStringLiteral("list %1,%2 %3x%4, window %5,%6 %7x%8")
                            .arg(listFrame.x()).arg(listFrame.y()).arg(listFrame.width()).arg(listFrame.height())
                            .arg(liveFrame.x()).arg(liveFrame.y()).arg(liveFrame.width()).arg(liveFrame.height())));
    QCOMPARE(listFrame.top(), liveFrame.top());
}

// The program makes its own application object for each run.
static int runTestProgram(int argc, char** argv)
{
    // No application object is made here, yet init() already opens settings before the first run,
    // so the organization and application names are set up front.
    orvanetest::TestEnvironment environment;
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    TestEventHistory test;
    return QTest::qExec(&test, argc, argv);
}
ORVANE_TEST_PROGRAM(runTestProgram)
#include "tst_eventhistory.moc"
