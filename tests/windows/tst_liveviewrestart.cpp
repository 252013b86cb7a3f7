#include "actiontable/ApplActionIds.h"
#include "app/TqApplication.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "byteio/FileUtils.h"
#include "commontools/Settings.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "devicestore/NodeView.h"
#include "layoutengine/VideoElement.h"
#include "menuhandler/MenuHandler.h"
#include "support/DiskMoments.h"
#include "support/DragImage.h"
#include "support/LiveWindowFixture.h"
#include "support/ModalAnswerer.h"
#include "support/OrvaneRun.h"
#include "support/Screenshots.h"
#include "support/SimFixture.h"
#include "support/TestEnvironment.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "windows/OrvaneWindow.h"

#include <QCheckBox>
#include <QDrag>
#include <QMimeData>
#include <QTemporaryFile>
#include <QtTest>

#include <boost/make_shared.hpp>

#include <memory>

using namespace orvanetest::demo;

namespace {

const QString kGardenId = QString::fromLatin1(kGarden);
const QString kLobbyId = QString::fromLatin1(kLobby);
const QString kParkingId = QString::fromLatin1(kParking);
const QString kWarehouseId = QString::fromLatin1(kWarehouse);
const QString kSideDoorId = QString::fromLatin1(kSideDoor);
// A run waits for two cameras' properties in turn: more than the runs'
// usual time on a busy machine.
constexpr int kRunMs = 60000;

// The program past its first run at the Easy level, the cameras in use in
// the live view (the device store's file with its used-cameras view, and
// the window's lists), all of them main cameras.
void useCameras(const QStringList& cameras, const QStringList& main)
{
    tq::NodeDB* const db = tq::NodeDB::getDB();
    db->clear();
    for (const QString& id : cameras)
        db->insertNode(boost::make_shared<tq::IPDeviceNode>(id));
    {
        tq::Settings file(TqApplication::deviceStoreFilePath(), QSettings::IniFormat);
        db->save(&file, false);
        tq::NodeView used(QStringLiteral("UsedNodes"));
        used.setNodeIdList(cameras);
        used.save(&file);
        file.sync();
    }
    db->clear();
    orvanetest::LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, cameras);
    orvanetest::LiveWindowFixture::writeCameras(tq::kArrayMainNodes, main);
    tq::ApplSettings settings;
    orvanetest::writePastFirstRun(settings);
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kUserLevel), 0);
}

void useCameras(const QStringList& cameras)
{
    useCameras(cameras, cameras);
}

OrvaneWindow* liveWindow()
{
    auto* window = qobject_cast<OrvaneWindow*>(TqMainWindow::sMainWindows.value(0));
    return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

QStringList storedCameras(const char* array)
{
    QStringList cameras;
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    const int count = settings.beginReadArray(array);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        cameras.append(settings.value(tq::kNodeID).toString());
    }
    settings.endArray();
    settings.endGroup();
    return cameras;
}

QStringList imagesOf(OrvaneWindow* window, int view, int count)
{
    QStringList cameras;
    for (int i = 0; i < count; ++i)
        cameras.append(window->viewRecord(view).elements.value(i)->getNodeID());
    return cameras;
}

QStringList shownTexts(OrvaneWindow* window)
{
    return window->onScreenDisplay()->texts();
}

// The memory buttons work once the main camera's properties have arrived.
bool presetsReady(OrvaneWindow* window)
{
    return QTest::qWaitFor([window] { return window->actions().menuHandler().actionEnabled(tq::kActionPresets); },
                           10000);
}

// The bytes of a file of a moment, as a file of their own that a settings
// object reads afresh.
std::unique_ptr<QTemporaryFile> asFile(const QByteArray& bytes)
{
    auto file = std::make_unique<QTemporaryFile>();
    if (!file->open() || file->write(bytes) != bytes.size() || !file->flush())
        return nullptr;
    return file;
}

// A camera list of the window's settings as a moment's Orvane.ini holds it.
QStringList storedList(const QByteArray& ini, const char* array)
{
    const std::unique_ptr<QTemporaryFile> file = asFile(ini);
    if (!file)
        return { QStringLiteral("(unreadable)") };
    QSettings settings(file->fileName(), QSettings::IniFormat);
    settings.beginGroup(tq::kGroupOrvane);
    QStringList cameras;
    const int count = settings.beginReadArray(array);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        cameras.append(settings.value(tq::kNodeID).toString());
    }
    settings.endArray();
    return cameras;
}

QString storedValue(const QByteArray& ini, const char* key)
{
    const std::unique_ptr<QTemporaryFile> file = asFile(ini);
    if (!file)
        return QStringLiteral("(unreadable)");
    QSettings settings(file->fileName(), QSettings::IniFormat);
    return settings.value(QStringLiteral("%1/%2").arg(tq::kGroupOrvane, key)).toString();
}

// An environment's cameras as a moment's device store holds them.
QStringList environmentList(const QByteArray& deviceStore, const QString& environment)
{
    const std::unique_ptr<QTemporaryFile> file = asFile(deviceStore);
    if (!file)
        return { QStringLiteral("(unreadable)") };
    tq::Settings settings(file->fileName(), QSettings::IniFormat);
    tq::NodeView view(environment);
    view.load(&settings);
    return view.nodeIdList();
}

struct StoredPaths
{
    QString ini;
    QString deviceStore;
};

StoredPaths storedPaths(const orvanetest::DiskMoments& moments)
{
    return { moments.relative(tq::ApplSettings().fileName()), moments.relative(TqApplication::deviceStoreFilePath()) };
}

// The moments of which a test also starts the program: at most four,
// the first and the last among them.
QList<int> momentsToStartFrom(int count)
{
    QList<int> chosen;
    for (int i = 0; i < count; ++i) {
        if (count <= 4 || i == 0 || i == count - 1 || i == count / 3 || i == 2 * count / 3)
            chosen.append(i);
    }
    return chosen;
}

// The lists a start shows, and what it stored of them when it ended.
struct StartedLists
{
    QStringList used;
    QStringList main;
    QString environment;
    QStringList storedUsed;
    QStringList storedMain;
    QStringList storedEnvironment;
};

StartedLists startFrom(const orvanetest::DiskMoment& moment)
{
    orvanetest::restartSimulation();
    orvanetest::DiskMoments::restore(moment);
    StartedLists lists;
    orvanetest::OrvaneRun run;
    run.timeoutMs = kRunMs;
    run.whileRunning = [&lists](TqApplication& app) {
        if (OrvaneWindow* window = liveWindow()) {
            lists.used = window->viewRecord(2).nodes;
            lists.main = window->viewRecord(0).nodes;
            lists.environment = tq::NodeDB::getDB()->activeEnvironment();
        }
        app.exit();
    };
    if (orvanetest::runOrvane(run) != 0)
        lists.environment = QStringLiteral("(the start failed)");
    lists.storedUsed = storedCameras(tq::kArrayUsedNodes);
    lists.storedMain = storedCameras(tq::kArrayMainNodes);
    QFile deviceStore(TqApplication::deviceStoreFilePath());
    if (deviceStore.open(QIODevice::ReadOnly))
        lists.storedEnvironment = environmentList(deviceStore.readAll(), lists.environment);
    return lists;
}

} // namespace

// What the live view keeps across a restart of the whole program: the
// cameras in use as the overview arranged them, and each camera's memory
// views.
class TestLiveViewRestart : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void draggedCamerasStayInUseAfterRestart();
    void memoryViewsAreTheCamerasAfterRestart();
    void overviewChoiceIsStoredWhole_data();
    void overviewChoiceIsStoredWhole();
    void environmentSwitchIsStoredWhole_data();
    void environmentSwitchIsStoredWhole();
};

void TestLiveViewRestart::init()
{
    tq::FileUtils::erase(tq::FileUtils::userDataDir() + QStringLiteral("/Velmora"));
    tq::FileUtils::erase(tq::FileUtils::userConfigDir() + QStringLiteral("/Velmora"));
    orvanetest::resetSimulation();
    tq::NodeDB::setScanSpread(30);
}

// Organisation Mode, the Parking image dragged onto the Lobby image: the
// two change places; after the mode and after a restart every camera is
// in use once, in the new order.
void TestLiveViewRestart::draggedCamerasStayInUseAfterRestart()
{
    useCameras({ kGardenId, kLobbyId, kParkingId });
    const QStringList swapped{ kGardenId, kParkingId, kLobbyId };

    QStringList overview;
    QStringList defaultView;
    bool dragged = false;
    orvanetest::OrvaneRun first;
    first.timeoutMs = kRunMs;
    first.whileRunning = [&](TqApplication& app) {
        OrvaneWindow* window = liveWindow();
        if (window) {
            window->getAction(tq::kActionOrgaMode)->trigger();
                const QList<tq::VideoElement*> images = window->viewRecord(2).elements;
            dragged = orvanetest::dragImage(images.at(2), images.at(1));
            // What the overview shows once the drop has gone through (or
            // what it shows after the wait, to compare).
            if (!QTest::qWaitFor([window, &swapped] { return window->viewRecord(2).nodes == swapped; }, 5000))
                qWarning("the overview's cameras are %s", qPrintable(window->viewRecord(2).nodes.join(',')));
            overview = imagesOf(window, 2, 3);
            orvanetest::saveShot(window, QStringLiteral("organisation-mode-after-drag.png"));
            window->getAction(tq::kActionOrgaMode)->trigger();
            defaultView = imagesOf(window, 0, 3);
        }
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(first), 0);
    QVERIFY(dragged);
    QCOMPARE(overview, swapped);
    QCOMPARE(defaultView, swapped);
    QCOMPARE(storedCameras(tq::kArrayUsedNodes), swapped);

    orvanetest::restartSimulation();
    QStringList used;
    QStringList main;
    orvanetest::OrvaneRun second;
    second.timeoutMs = kRunMs;
    second.whileRunning = [&](TqApplication& app) {
        if (OrvaneWindow* window = liveWindow()) {
            used = window->viewRecord(2).nodes;
            main = window->viewRecord(0).nodes;
            defaultView = imagesOf(window, 0, 3);
        }
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(second), 0);
    QCOMPARE(used, swapped);
    QCOMPARE(main, swapped);
    QCOMPARE(defaultView, swapped);
}

// View 2 stored on Garden (key 2 held for two seconds) is Garden's: after
// a restart a short press brings it back, and Warehouse, which has no
// view 2, says so.
void TestLiveViewRestart::memoryViewsAreTheCamerasAfterRestart()
{
    useCameras({ kGardenId, kWarehouseId });

    float storedZoom = 0.0f;
    bool stored = false;
    orvanetest::OrvaneRun first;
    first.timeoutMs = kRunMs;
    first.whileRunning = [&](TqApplication& app) {
        OrvaneWindow* window = liveWindow();
        if (window && window->mainNode() == kGardenId && presetsReady(window)) {
            tq::VideoElement* main = window->views().mainVideoElement();
            // Zoomed in and moved: a view of its own.
            QTest::keyClick(window, Qt::Key_Plus);
            QTest::keyClick(window, Qt::Key_Right);
            float pan = 0.0f;
            float tilt = 0.0f;
            main->applicationPTZValues(pan, tilt, storedZoom);
            QTest::keyPress(window, Qt::Key_2);
            stored = QTest::qWaitFor(
                [window] { return shownTexts(window).contains(QStringLiteral("View 2 stored!")); }, 5000);
            QTest::keyRelease(window, Qt::Key_2);
        }
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(first), 0);
    QVERIFY(stored);

    orvanetest::restartSimulation();
    QStringList recalled;
    float zoom = 0.0f;
    QStringList onWarehouse;
    orvanetest::OrvaneRun second;
    second.timeoutMs = kRunMs;
    second.whileRunning = [&](TqApplication& app) {
        OrvaneWindow* window = liveWindow();
        if (window && window->mainNode() == kGardenId && presetsReady(window)) {
            tq::VideoElement* main = window->views().mainVideoElement();
            QTest::keyClick(window, Qt::Key_Home);
            orvanetest::ModalAnswerer answerer;
            answerer.pressButton(QMessageBox::Ok, QStringLiteral("PTZ Views"));
            window->onScreenDisplay()->clear();
            QTest::keyClick(window, Qt::Key_2);
            recalled = shownTexts(window) + answerer.answered();
            float pan = 0.0f;
            float tilt = 0.0f;
            main->applicationPTZValues(pan, tilt, zoom);
            orvanetest::saveShot(window, QStringLiteral("memory-view-recalled-after-restart.png"));

            // Warehouse has no view 2.
            QTest::mouseDClick(window->viewRecord(0).elements.value(1), Qt::LeftButton);
            if (QTest::qWaitFor([window] { return window->mainNode() == kWarehouseId; }, 5000)
                && presetsReady(window)) {
                window->onScreenDisplay()->clear();
                QTest::keyClick(window, Qt::Key_2);
                answerer.waitDone();
                onWarehouse = answerer.answered() + shownTexts(window).filter(QStringLiteral("Load"));
            }
        }
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(second), 0);
    QCOMPARE(recalled, QStringList{ QStringLiteral("Load view 2!") });
    QVERIFY(storedZoom > 1.0f);
    QCOMPARE(zoom, storedZoom);
    QCOMPARE(onWarehouse, QStringList{ QStringLiteral("PTZ Views | There is yet no PTZ view stored for this button.") });
}

// The Camera Overview's choices in Organisation Mode (a box unticked or
// ticked, an image dragged onto another) are stored whole as soon as they
// are made: every moment at which the program could have been killed holds
// the camera lists before the choice or after it, in the settings and in
// the environment's list of the device store, and a start from such a
// moment shows one of the two and keeps it.
void TestLiveViewRestart::overviewChoiceIsStoredWhole_data()
{
    QTest::addColumn<QStringList>("used");
    QTest::addColumn<QStringList>("main");
    // The box clicked, or the image dragged onto the image "to".
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("usedAfter");
    QTest::addColumn<QStringList>("mainAfter");
    const QStringList all{ kGardenId, kLobbyId, kParkingId, kWarehouseId };
    const QStringList withoutParking{ kGardenId, kLobbyId, kWarehouseId };
    const QStringList swapped{ kGardenId, kParkingId, kLobbyId, kWarehouseId };
    QTest::newRow("Parking unticked") << all << all << 2 << -1 << all << withoutParking;
    QTest::newRow("Parking ticked") << all << withoutParking << 2 << -1 << all << all;
    QTest::newRow("Parking dragged onto Lobby") << all << all << 2 << 1 << swapped << swapped;
}

void TestLiveViewRestart::overviewChoiceIsStoredWhole()
{
    QFETCH(QStringList, used);
    QFETCH(QStringList, main);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, usedAfter);
    QFETCH(QStringList, mainAfter);
    useCameras(used, main);

    std::unique_ptr<orvanetest::DiskMoments> moments;
    StoredPaths paths;
    QString environment;
    bool chosen = false;
    QStringList shownMain;
    QStringList storedUsedAtOnce;
    QStringList storedMainAtOnce;
    orvanetest::OrvaneRun run;
    run.timeoutMs = kRunMs;
    run.whileRunning = [&](TqApplication& app) {
        OrvaneWindow* window = liveWindow();
        if (window) {
            window->getAction(tq::kActionOrgaMode)->trigger();
            environment = tq::NodeDB::getDB()->activeEnvironment();
            moments = std::make_unique<orvanetest::DiskMoments>();
            paths = storedPaths(*moments);
            if (to < 0) {
                auto* box = qobject_cast<QCheckBox*>(window->viewRecord(2).secondList.value(from));
                if (box) {
                    QTest::keyClick(box, Qt::Key_Space);
                    chosen = true;
                }
            } else {
                const QList<tq::VideoElement*> images = window->viewRecord(2).elements;
                chosen = orvanetest::dragImage(images.at(from), images.at(to));
            }
            (void)QTest::qWaitFor([&] { return window->viewRecord(0).nodes == mainAfter; }, 5000);
            shownMain = window->viewRecord(0).nodes;
            // On disk once the choice is made, not only at the end.
            const QByteArray ini = moments->now().file(paths.ini);
            storedUsedAtOnce = storedList(ini, tq::kArrayUsedNodes);
            storedMainAtOnce = storedList(ini, tq::kArrayMainNodes);
            moments->stop();
        }
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QVERIFY(chosen);
    QCOMPARE(shownMain, mainAfter);
    QCOMPARE(storedUsedAtOnce, usedAfter);
    QCOMPARE(storedMainAtOnce, mainAfter);

    const QStringList environmentBefore = environmentList(moments->before().file(paths.deviceStore), environment);
    QVERIFY(moments->count() > 0);
    for (int i = 0; i < moments->count(); ++i) {
        const orvanetest::DiskMoment& moment = moments->at(i);
        const QStringList storedUsed = storedList(moment.file(paths.ini), tq::kArrayUsedNodes);
        const QStringList storedMain = storedList(moment.file(paths.ini), tq::kArrayMainNodes);
        const QStringList storedEnvironment = environmentList(moment.file(paths.deviceStore), environment);
        const QString seen = QStringLiteral("moment %1 (%2 written): used %3, main %4, environment %5")
                                 .arg(i)
                                 .arg(moment.written, storedUsed.join(','), storedMain.join(','),
                                      storedEnvironment.join(','));
        QVERIFY2((storedUsed == used && storedMain == main) || (storedUsed == usedAfter && storedMain == mainAfter),
                 qPrintable(seen));
        // The environment's list holds the main cameras (or nothing yet); a
        // camera ticked is appended to it, the start takes the order of
        // the settings.
        const auto sorted = [](QStringList list) {
            list.sort();
            return list;
        };
        QVERIFY2(storedEnvironment == environmentBefore || sorted(storedEnvironment) == sorted(main)
                     || sorted(storedEnvironment) == sorted(mainAfter),
                 qPrintable(seen));
    }

    for (const int i : momentsToStartFrom(moments->count())) {
        const StartedLists lists = startFrom(moments->at(i));
        const QString seen = QStringLiteral("start from moment %1: used %2, main %3")
                                 .arg(i)
                                 .arg(lists.used.join(','), lists.main.join(','));
        QVERIFY2((lists.used == used && lists.main == main) || (lists.used == usedAfter && lists.main == mainAfter),
                 qPrintable(seen));
        // The start kept what it showed.
        QCOMPARE(lists.storedUsed, lists.used);
        QCOMPARE(lists.storedMain, lists.main);
        QCOMPARE(lists.storedEnvironment, lists.main);
    }
}

// Switching to another network environment (its entry in the menu), or
// removing the active one (Edit Environments...), shows the next
// environment's cameras, and the settings no longer hold the last
// environment's: every moment at which the program could have been killed
// starts with the environment before and its cameras or the one after and
// its cameras, and no environment's list is overwritten by another's.
void TestLiveViewRestart::environmentSwitchIsStoredWhole_data()
{
    QTest::addColumn<bool>("remove");
    QTest::newRow("switched in the menu") << false;
    QTest::newRow("active one removed") << true;
}

void TestLiveViewRestart::environmentSwitchIsStoredWhole()
{
    QFETCH(bool, remove);
    const QStringList home{ kGardenId, kLobbyId };
    const QStringList holiday{ kParkingId, kWarehouseId };
    useCameras({ kGardenId, kLobbyId, kParkingId, kWarehouseId }, home);

    // A second environment with cameras of its own, kept by the program.
    QString homeKey;
    QString holidayKey;
    orvanetest::OrvaneRun setup;
    setup.timeoutMs = kRunMs;
    setup.whileRunning = [&](TqApplication& app) {
        tq::NodeDB* const db = tq::NodeDB::getDB();
        homeKey = db->activeEnvironment();
        holidayKey = db->addEnvironment(QStringLiteral("Holiday home"));
        if (QTest::qWaitFor([&] { return app.environmentViews().contains(holidayKey); }, 10000))
            app.environmentViews().value(holidayKey)->setNodeIdList(holiday);
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(setup), 0);
    QVERIFY(!holidayKey.isEmpty());
    orvanetest::restartSimulation();

    std::unique_ptr<orvanetest::DiskMoments> moments;
    StoredPaths paths;
    bool switched = false;
    QStringList shownMain;
    QStringList storedMainAtOnce;
    orvanetest::OrvaneRun run;
    run.timeoutMs = kRunMs;
    run.whileRunning = [&](TqApplication& app) {
        OrvaneWindow* window = liveWindow();
        QAction* entry = nullptr;
        for (QAction* action : window ? window->findChildren<QAction*>() : QList<QAction*>()) {
            if (action->isCheckable() && action->data().toString() == holidayKey)
                entry = action;
        }
        if (entry && window->viewRecord(0).nodes == home) {
            moments = std::make_unique<orvanetest::DiskMoments>();
            paths = storedPaths(*moments);
            if (remove) {
                // The active environment is the one chosen in the list.
                orvanetest::ModalAnswerer answerer;
                answerer.pressButton(QStringLiteral("removeButton"), QStringLiteral("Network Environments"));
                answerer.pressButton(QMessageBox::Ok, QStringLiteral("Network Environments"));
                window->getAction(tq::kActionEditEnvironments)->trigger();
                answerer.waitDone();
            } else {
                entry->trigger();
            }
            switched = QTest::qWaitFor([&] { return window->viewRecord(0).nodes == holiday; }, 10000);
            shownMain = window->viewRecord(0).nodes;
            storedMainAtOnce = storedList(moments->now().file(paths.ini), tq::kArrayMainNodes);
            moments->stop();
        }
        app.exit();
    };
    QCOMPARE(orvanetest::runOrvane(run), 0);
    QVERIFY(switched);
    QCOMPARE(storedMainAtOnce, holiday);

    QVERIFY(moments->count() > 0);
    for (int i = 0; i < moments->count(); ++i) {
        const orvanetest::DiskMoment& moment = moments->at(i);
        const QString seen = QStringLiteral("moment %1 (%2 written)").arg(i).arg(moment.written);
        // Each environment's list stays its own in every moment (the one
        // removed is gone or as it was).
        const QStringList homeList = environmentList(moment.file(paths.deviceStore), homeKey);
        QVERIFY2(homeList == home || (remove && homeList.isEmpty()), qPrintable(seen));
        QCOMPARE(environmentList(moment.file(paths.deviceStore), holidayKey), holiday);
        const QStringList storedMain = storedList(moment.file(paths.ini), tq::kArrayMainNodes);
        const QString storedEnvironment = storedValue(moment.file(paths.ini), tq::kMainNodesEnvironment);
        QVERIFY2((storedMain == home && storedEnvironment != holidayKey)
                     || (storedMain == holiday && storedEnvironment == holidayKey),
                 qPrintable(seen + QStringLiteral(": main ") + storedMain.join(',')));
    }

    for (int i = 0; i < moments->count(); ++i) {
        const StartedLists lists = startFrom(moments->at(i));
        const QString seen = QStringLiteral("start from moment %1: %2 with %3")
                                 .arg(i)
                                 .arg(lists.environment, lists.main.join(','));
        QVERIFY2((lists.environment == homeKey && lists.main == home)
                     || (lists.environment == holidayKey && lists.main == holiday),
                 qPrintable(seen));
        QCOMPARE(lists.storedMain, lists.main);
        QFile deviceStore(TqApplication::deviceStoreFilePath());
        QVERIFY(deviceStore.open(QIODevice::ReadOnly));
        const QByteArray stored = deviceStore.readAll();
        const QStringList homeList = environmentList(stored, homeKey);
        QVERIFY2(homeList == home || (remove && homeList.isEmpty() && lists.environment == holidayKey),
                 qPrintable(seen));
        QCOMPARE(environmentList(stored, holidayKey), holiday);
    }
}

// The program makes its own application object: the test has none.
static int runTestProgram(int argc, char** argv)
{
    orvanetest::TestEnvironment environment;
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    TestLiveViewRestart test;
    return QTest::qExec(&test, argc, argv);
}
ORVANE_TEST_PROGRAM(runTestProgram)

#include "tst_liveviewrestart.moc"
