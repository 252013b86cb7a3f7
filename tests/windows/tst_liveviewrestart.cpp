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
#include "support/DragImage.h"
#include "support/LiveWindowFixture.h"
#include "support/ModalAnswerer.h"
#include "support/OrvaneRun.h"
#include "support/Screenshots.h"
#include "support/SimFixture.h"
#include "support/TestEnvironment.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "windows/OrvaneWindow.h"

#include <QDrag>
#include <QMimeData>
#include <QtTest>

#include <boost/make_shared.hpp>

using namespace orvanetest::demo;

namespace {

const QString kGardenId = QString::fromLatin1(kGarden);
const QString kLobbyId = QString::fromLatin1(kLobby);
const QString kParkingId = QString::fromLatin1(kParking);
const QString kWarehouseId = QString::fromLatin1(kWarehouse);
// A run waits for two cameras' properties in turn: more than the runs'
// usual time on a busy machine.
constexpr int kRunMs = 60000;

// The program past its first run at the Easy level, the cameras in use in
// the live view (the device store's file with its used-cameras view, and
// the window's lists), all of them main cameras.
void useCameras(const QStringList& cameras)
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
    orvanetest::LiveWindowFixture::writeCameras(tq::kArrayMainNodes, cameras);
    tq::ApplSettings settings;
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kFirstTime), false);
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kUserLevel), 0);
}

OrvaneWindow* liveWindow()
{
    auto* window = qobject_cast<OrvaneWindow*>(TqMainWindow::sMainWindows.value(0));
    return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

QStringList storedUsedCameras()
{
    QStringList cameras;
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    const int count = settings.beginReadArray(tq::kArrayUsedNodes);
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
    QCOMPARE(storedUsedCameras(), swapped);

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
