/*
 * Drives a live-view window through its node view, its camera-switching helpers and simulated
 * keys, then compares camera lists, image elements, captions and stored settings. The usual path
 * starts with the camera lists written to the settings, after which the window is created and a
 * helper object found as its child, or the node view itself, is told to change. The results are
 * read back from the window's view records, where a list of camera ids stands beside a list of
 * image elements. One fixture is shared by the test functions, reset before and its window deleted
 * after them, so window and element pointers are good for one run only.
 */
#include "support/TestEnvironment.h"

#include "appsettings/ApplSettings.h"
#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettingsKeys.h"
#include "layoutengine/LayoutViewer.h"
#include "layoutengine/TextElement.h"
#include "layoutengine/VideoElement.h"
#include "devicestore/Node.h"
#include "devicestore/NodeDB.h"
#include "devicestore/NodeView.h"
#include "support/LiveWindowFixture.h"
#include "support/ModalAnswerer.h"
#include "support/SimFixture.h"
#include "windows/LiveViewLayouts.h"
#include "windows/LiveViewNodes.h"
#include "windows/LiveViewSecondView.h"
#include "windows/LiveViewMemoryButtons.h"
#include "windows/OrvaneWindow.h"
#include "windows/LiveViewStreams.h"

#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>
#include <QSignalSpy>
#include <QtTest>

using orvanetest::LiveWindowFixture;

namespace {

// Reads the main cameras back from the settings rather than from the window, so a comparison with
// it shows what was really saved. The ids come in array order, and a count of 0 gives an empty
// list.
QStringList storedMainCameras()
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    QStringList ids;
    const int count = settings.beginReadArray(tq::kArrayMainNodes);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        ids.append(settings.value(tq::kNodeID).toString());
    }
    settings.endArray();
    return ids;
}

} // namespace

// The live-view window and the node view of its network environment, and
// the Mini Viewer's cameras while the main camera talks, through the real
// window and its layouts.
class TestOrvaneWindowNodes : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row, so no row inherits the
    // cameras of the one before.
    void init();
    void cleanup();

    void followsItsNodeView();
    void anotherNodeView_data();
    void anotherNodeView();
    void miniViewerWhileTalking();
    void screenshots();

private:
    OrvaneWindow* windowWith(int used, int main);
    int shownMiniImages(OrvaneWindow* window) const;

    // Holds the window between init() and cleanup(). The tests get a plain pointer from it and
    // must not delete the window themselves.
    LiveWindowFixture m_fixture;
};

void TestOrvaneWindowNodes::init()
{
    m_fixture.reset();
}

void TestOrvaneWindowNodes::cleanup()
{
    m_fixture.deleteWindow();
}

// Both lists start at cam-01 and the arguments are counts: windowWith(4, 2) puts cam-01 to cam-04
// in use and makes cam-01 and cam-02 the main cameras. The settings are written first, so that the
// new window starts from them.
OrvaneWindow* TestOrvaneWindowNodes::windowWith(int used, int main)
{
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, LiveWindowFixture::cameraIds(1, used));
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, LiveWindowFixture::cameraIds(1, main));
    return m_fixture.createWindow();
}

// The record keeps elements that are not on screen too, so its length says nothing about what is
// visible; the layout viewer is asked for each one. Here 1 means the main image alone and 2 that
// the second view is open as well.
int TestOrvaneWindowNodes::shownMiniImages(OrvaneWindow* window) const
{
    int shown = 0;
    for (tq::VideoElement* element : window->viewRecord(OrvaneWindow::eMiniViewer).elements)
        shown += window->layoutViewer()->elementShown(element) ? 1 : 0;
    return shown;
}

// A camera added to the environment's view comes to the front of the
// Default View and is shown in the main image; one removed goes.
void TestOrvaneWindowNodes::followsItsNodeView()
{
    OrvaneWindow* window = windowWith(4, 2);
    const tq::NodeViewPtr view = window->views().environmentNodesView();
    QVERIFY(view);
    QCOMPARE(view->nodeIdList(), LiveWindowFixture::cameraIds(1, 2));
    // Set up before the first change, so the counts of 1 and then 2 below mean one save for the
    // addition and one for the removal.
    QSignalSpy saved(window, SIGNAL(saveNodes()));

    view->addNode(LiveWindowFixture::cameraId(3));
    const QStringList three = { "cam-03", "cam-01", "cam-02" };
    QCOMPARE(window->viewRecord(OrvaneWindow::eDefaultView).nodes, three);
    QCOMPARE(window->viewRecord(OrvaneWindow::eMiniViewer).nodes, three);
    QCOMPARE(window->mainNode(), QString("cam-03"));
    QCOMPARE(window->viewRecord(OrvaneWindow::eDefaultView).elements.first()->getNodeID(), QString("cam-03"));
    QCOMPARE(storedMainCameras(), three);
    QCOMPARE(saved.count(), 1);

    // With cam-03 gone, cam-01 moves up again and becomes the main camera, in the window as well
    // as in the settings.
    view->removeNode(LiveWindowFixture::cameraId(3), false);
    QCOMPARE(window->viewRecord(OrvaneWindow::eDefaultView).nodes, LiveWindowFixture::cameraIds(1, 2));
    QCOMPARE(window->mainNode(), QString("cam-01"));
    QCOMPARE(storedMainCameras(), LiveWindowFixture::cameraIds(1, 2));
    QCOMPARE(saved.count(), 2);
}

void TestOrvaneWindowNodes::anotherNodeView_data()
{
    QTest::addColumn<QStringList>("cameras");
    QTest::addColumn<bool>("rebuilt");

    // The same three cameras the window is created with, in the same order. The second row brings
    // in cam-07, which is not among the five in use, and a different first camera.
    QTest::newRow("the same cameras: not rebuilt") << LiveWindowFixture::cameraIds(1, 3) << false;
    QTest::newRow("other cameras") << QStringList{ "cam-07", "cam-02" } << true;
}

// The window takes another environment's view; the view before no longer
// reaches it.
void TestOrvaneWindowNodes::anotherNodeView()
{
    QFETCH(QStringList, cameras);
    QFETCH(bool, rebuilt);

    OrvaneWindow* window = windowWith(5, 3);
    // Kept so that the replaced view can still be changed at the end, when the window should no
    // longer listen to it.
    const tq::NodeViewPtr before = window->views().environmentNodesView();
    tq::VideoElement* main = window->viewRecord(OrvaneWindow::eDefaultView).elements.first();
    // Creating the window may already have left entries; from here on the journal tells only what
    // the change of view does to the main image.
    main->clearJournal();

    const tq::NodeViewPtr view(new tq::NodeView(QStringLiteral("Holiday home")));
    view->setNodeIdList(cameras);
    window->findChild<LiveViewNodes*>()->setNodeView(view);
    QCOMPARE(window->views().environmentNodesView(), view);
    QCOMPARE(window->viewRecord(OrvaneWindow::eDefaultView).nodes, cameras);
    QCOMPARE(window->viewRecord(OrvaneWindow::eMiniViewer).nodes, cameras);
    // The overview keeps the five cameras in use: it does not follow the node view.
    QCOMPARE(window->viewRecord(OrvaneWindow::eCameraOverview).nodes, LiveWindowFixture::cameraIds(1, 5));
    QCOMPARE(main->getNodeID(), cameras.first());
    // An empty journal means the element was left alone, which is expected exactly when the list
    // of cameras did not change.
    QCOMPARE(main->journal().isEmpty(), !rebuilt);

    // cam-09 is in neither row's list, so it would show up at once if the old view still reached
    // the window.
    before->addNode(LiveWindowFixture::cameraId(9));
    QCOMPARE(window->viewRecord(OrvaneWindow::eDefaultView).nodes, cameras);
}

// While the main camera talks and listens the Mini Viewer keeps it and
// steps the second view's cameras: opened, stepped keeping the first
// camera, closed when there is nothing to step.
void TestOrvaneWindowNodes::miniViewerWhileTalking()
{
    OrvaneWindow* window = windowWith(4, 3);
    // The second view's caption names the second camera as the device
    // store knows it.
    for (const QString& id : LiveWindowFixture::cameraIds(1, 3)) {
        // The name is changed between begin and end of the update. The last digit of the id goes
        // into it, so cam-02 becomes "Gate 2", the text the caption is compared with.
        const tq::NodePtr node = tq::NodeDB::getDB()->beginUpdateNode(id);
        QVERIFY(node);
        node->setName(QStringLiteral("Gate ") + id.right(1));
        tq::NodeDB::getDB()->endUpdateNode(id);
    }
    const tq::TextElement* caption = window->state().displays.secondCaption;
    window->findChild<LiveViewLayouts*>()->miniViewer(true);
    QCOMPARE(window->currentView(), int(OrvaneWindow::eMiniViewer));
    QCOMPARE(shownMiniImages(window), 1);
    window->setActionChecked(tq::kActionMicrophone, true, true);
    window->setActionChecked(tq::kActionListen, true, true);

    // The first call opens the second view with the second camera and leaves the order as it is;
    // only the next call steps.
    window->findChild<LiveViewNodes*>()->switchMiniNodes(false);
    QCOMPARE(shownMiniImages(window), 2);
    QCOMPARE(window->viewRecord(OrvaneWindow::eMiniViewer).nodes, LiveWindowFixture::cameraIds(1, 3));
    tq::VideoElement* second = window->viewRecord(OrvaneWindow::eMiniViewer).elements.at(1);
    QCOMPARE(second->getNodeID(), QString("cam-02"));
    QCOMPARE(caption->text(), QStringLiteral("Gate 2"));

    // The first camera stays and those behind it rotate: 01, 02, 03 becomes 01, 03, 02. The second
    // element is the same object as before and now carries cam-03.
    window->findChild<LiveViewNodes*>()->switchMiniNodes(false);
    const QStringList stepped = { "cam-01", "cam-03", "cam-02" };
    QCOMPARE(window->viewRecord(OrvaneWindow::eMiniViewer).nodes, stepped);
    QCOMPARE(window->mainNode(), QString("cam-01"));
    QCOMPARE(second->getNodeID(), QString("cam-03"));
    QCOMPARE(caption->text(), QStringLiteral("Gate 3"));
    window->findChild<LiveViewNodes*>()->switchMiniNodes(true);
    QCOMPARE(window->viewRecord(OrvaneWindow::eMiniViewer).nodes, LiveWindowFixture::cameraIds(1, 3));
    QCOMPARE(caption->text(), QStringLiteral("Gate 2"));

    // Two cameras: the second view closes.
    window->state().views[OrvaneWindow::eMiniViewer].nodes = LiveWindowFixture::cameraIds(1, 2);
    // Only cam-02 is left behind the kept camera, so there is no other one to step to.
    window->findChild<LiveViewNodes*>()->switchMiniNodes(false);
    QCOMPARE(shownMiniImages(window), 1);
}

// Pictures for a look, with ORVANE_SHOTS naming a folder (skipped
// otherwise): the Default View right after storing view 3, the hint of an
// empty memory button, the panorama-configuration warning and the Mini
// Viewer with a second camera.
void TestOrvaneWindowNodes::screenshots()
{
    const QString folder = qEnvironmentVariable("ORVANE_SHOTS");
    if (folder.isEmpty())
        QSKIP("ORVANE_SHOTS names no folder for the screenshots");
    // Otherwise closing the last visible window could make the application quit in the middle of
    // the run.
    QApplication::setQuitOnLastWindowClosed(false);
    orvanetest::resetSimulation();
    m_fixture.reset();
    orvanetest::addSmallCamera("cam-01");
    orvanetest::addSmallCamera("cam-02");
    OrvaneWindow* window = windowWith(4, 4);
    for (const char* id : { "cam-01", "cam-02" })
        tq::NodeDB::getDB()->node(id)->setName(QStringLiteral("Small Yard %1").arg(QLatin1String(id).right(1)));
    window->findChild<LiveViewNodes*>()->setMainNode(window->mainNode(), false, false);
    window->resize(900, 680);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    tq::VideoElement* main = window->viewRecord(OrvaneWindow::eDefaultView).elements.first();
    // Waits for a first frame, so that the picture has video in it.
    QTRY_VERIFY_WITH_TIMEOUT(main->displayedFrames() >= 1, 10000);
    window->setActionEnabled(tq::kActionPresets, true);

    // Held for two seconds: view 3 stored.
    QTest::keyPress(window, Qt::Key_3);
    // Runs the programming timer's slot instead of waiting for two seconds. It has to come between
    // press and release: a release before it would count as a short press and recall.
    QVERIFY(QMetaObject::invokeMethod(window->findChild<LiveViewMemoryButtons*>(), "memoryButtonProgrammed"));
    QTest::keyRelease(window, Qt::Key_3);
    QVERIFY(window->grab().save(folder + "/stored-view-3.png"));
    // The presets' bar: button 3 carries the stored view's mark.
    window->resize(1800, 680);
    window->setActionChecked(tq::kActionPresets, true, false);
    QVERIFY(window->grab().save(folder + "/stored-view-3-presets.png"));
    // The mark is small: the button's icon enlarged.
    QCOMPARE(window->actionOverlay(tq::kActionMemoryFirst + 2), QString(":/orvane/ico_preset.png"));
    // Memory actions count from 0, so + 2 is button 3. The 32 pixel icon is enlarged eightfold to
    // 256.
    QVERIFY(window->getAction(tq::kActionMemoryFirst + 2)->icon().pixmap(32, 32).scaled(256, 256).save(folder + "/view-3-icon.png"));
    window->setActionChecked(tq::kActionPresets, false, false);
    window->resize(900, 680);

    // A short press of an empty button: the hint.
    const auto grabbed = [&folder](const QString& name) {
        // The inner function keeps its own copies of folder and name, because it runs later, when
        // the modal appears and the outer call has long returned. Returning true reports the modal
        // as dealt with.
        return [folder, name](QWidget* modal) {
            modal->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                box->button(QMessageBox::Ok)->click();
            else
                modal->close();
            return true;
        };
    };
    {
        orvanetest::ModalAnswerer answerer;
        // Registered before the keys are sent, since the hint is modal and has to be answered
        // while it is open.
        answerer.answer(grabbed("ptz-views-hint"));
        // Only view 3 was stored, so button 5 is still empty and a short press brings the hint.
        QTest::keyPress(window, Qt::Key_5);
        QTest::keyRelease(window, Qt::Key_5);
        QVERIFY(answerer.waitDone());
    }
    {
        orvanetest::ModalAnswerer answerer;
        answerer.answer(grabbed("panorama-warning"));
        window->findChild<LiveViewNodes*>()->warnPanoConfigMode();
        QVERIFY(answerer.waitDone());
    }

    window->findChild<LiveViewLayouts*>()->miniViewer(true);
    // The Mini Viewer is opened first, then its second view, and viewing is started last, when
    // both images have their place.
    window->findChild<LiveViewSecondView*>()->openSecondView(LiveViewSecondView::eSecondCamera);
    window->findChild<LiveViewStreams*>()->startViewing(true, true);
    tq::VideoElement* second = window->viewRecord(OrvaneWindow::eMiniViewer).elements.at(1);
    QTRY_VERIFY_WITH_TIMEOUT(second->displayedFrames() >= 1, 10000);
    // Lets the event loop run a little longer, so that the frame just counted can also be painted
    // before the grab.
    QTest::qWait(200);
    QVERIFY(window->grab().save(folder + "/mini-viewer-second-camera.png"));
}

// The include after it is needed because a class with Q_OBJECT is defined in this source file and
// not in a header.
ORVANE_TEST_MAIN(TestOrvaneWindowNodes)
#include "tst_orvanewindownodes.moc"
