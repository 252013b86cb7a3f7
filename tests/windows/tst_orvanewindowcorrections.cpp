#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "layoutengine/PictureElement.h"
#include "layoutengine/VideoElement.h"
#include "devicestoreui/EditNodeDialog.h"
#include "support/LiveWindowFixture.h"
#include "support/ModalAnswerer.h"
#include "support/Screenshots.h"
#include "windows/OrvaneWindow.h"
#include "windows/LiveViewLaunchers.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolButton>
#include <QtTest>

using orvanetest::LiveWindowFixture;

namespace {

// One sequencer step with the default interval of 5 s, and some room.
constexpr int kStepMs = 5000;
constexpr int kBeyondStepMs = kStepMs + 1500;

QStringList menuTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* entry : menu ? menu->actions() : QList<QAction*>())
        texts.append(entry->text());
    return texts;
}

} // namespace

// What a user met in the live view (issue 49), through the real window as
// the user works it: the sequencer stays in the view it runs in, leaving
// the format context pops nothing up, the header's indicators open the
// camera inspector on a double click, a window an image opens is listed in
// the window menu, the Mini Viewer comes back where it was closed.
class TestOrvaneWindowCorrections : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sequencerStaysOutOfTheOverview();
    void sequencerFollowsTheView();
    void leavingTheFormatContextPopsNothingUp();
    void mountingModeKeepsTheLens_data();
    void mountingModeKeepsTheLens();
    void headerIndicatorsOpenTheInspector_data();
    void headerIndicatorsOpenTheInspector();
    void imageWindowsAreListed();
    void miniViewerSecondViewGivesTheHeightBack();
    void miniViewerComesBackWhereItWas();

private:
    OrvaneWindow* shownWindow(int cameras);

    LiveWindowFixture m_fixture;
};

void TestOrvaneWindowCorrections::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestOrvaneWindowCorrections::init()
{
    m_fixture.reset();
}

void TestOrvaneWindowCorrections::cleanup()
{
    m_fixture.deleteWindow();
}

OrvaneWindow* TestOrvaneWindowCorrections::shownWindow(int cameras)
{
    LiveWindowFixture::writeCameras(tq::kArrayUsedNodes, LiveWindowFixture::cameraIds(1, cameras));
    LiveWindowFixture::writeCameras(tq::kArrayMainNodes, LiveWindowFixture::cameraIds(1, cameras));
    return m_fixture.createShownWindow();
}

// With the sequencer running on four cameras the user opens the Camera
// Overview: the sequencer ends there, and neither rotates the overview's
// cameras nor sets a main camera later on.
void TestOrvaneWindowCorrections::sequencerStaysOutOfTheOverview()
{
    OrvaneWindow* window = shownWindow(4);
    QVERIFY(window);
    window->getAction(tq::kActionSequencer)->trigger();
    QVERIFY(window->actionChecked(tq::kActionSequencer));

    window->getAction(tq::kActionOverview)->trigger();
    QCOMPARE(window->currentView(), int(OrvaneWindow::eCameraOverview));
    QVERIFY(!window->actionChecked(tq::kActionSequencer));
    const QStringList overview = window->viewRecord(OrvaneWindow::eCameraOverview).nodes;
    QCOMPARE(overview, LiveWindowFixture::cameraIds(1, 4));
    QTest::qWait(kBeyondStepMs);
    QCOMPARE(window->currentView(), int(OrvaneWindow::eCameraOverview));
    QCOMPARE(window->viewRecord(OrvaneWindow::eCameraOverview).nodes, overview);
    QCOMPARE(window->viewRecord(OrvaneWindow::eDefaultView).nodes, LiveWindowFixture::cameraIds(1, 4));
    QCOMPARE(window->mainNode(), QString());
}

// The sequencer runs in the Default View and the Mini Viewer: paused in
// the Default View (Ctrl+Space), it starts again when the user goes to the
// Mini Viewer with action 85 checked, and steps the Mini Viewer's cameras.
void TestOrvaneWindowCorrections::sequencerFollowsTheView()
{
    OrvaneWindow* window = shownWindow(3);
    QVERIFY(window);
    window->getAction(tq::kActionSequencer)->trigger();
    QTest::keyClick(window, Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(window->actionChecked(tq::kActionSequencer));
    QTest::qWait(kBeyondStepMs);
    QCOMPARE(window->mainNode(), QStringLiteral("cam-01"));

    window->getAction(tq::kActionMiniViewer)->trigger();
    QCOMPARE(window->currentView(), int(OrvaneWindow::eMiniViewer));
    QVERIFY(window->actionChecked(tq::kActionSequencer));
    QTRY_COMPARE_WITH_TIMEOUT(window->mainNode(), QStringLiteral("cam-02"), kBeyondStepMs);
    QCOMPARE(window->viewRecord(OrvaneWindow::eMiniViewer).nodes,
             (QStringList{ "cam-02", "cam-03", "cam-01" }));
}

// Leaving the format context (116) offers the tool button's menu again; it
// pops no menu up.
void TestOrvaneWindowCorrections::leavingTheFormatContextPopsNothingUp()
{
    OrvaneWindow* window = shownWindow(2);
    QVERIFY(window);
    QAction* format = window->getAction(tq::kActionFormat);
    QVERIFY(format);
    format->setEnabled(true);
    // The tool button's menu, as the camera's display modes fill it.
    QMenu* menu = window->createToolButtonMenu(window, tq::kActionFormat);
    QVERIFY(menu);
    menu->addAction(QStringLiteral("Normal"));
    window->showToolButtonMenu(tq::kActionFormat, true);
    format->trigger();
    QVERIFY(format->isChecked());
    QCOMPARE(window->viewRecord(OrvaneWindow::eDefaultView).context, 4);

    format->trigger();
    QCOMPARE(window->viewRecord(OrvaneWindow::eDefaultView).context, 0);
    QCoreApplication::processEvents();
    QWidget* popup = QApplication::activePopupWidget();
    QVERIFY2(!popup, qPrintable(popup ? popup->objectName() + " " + popup->windowTitle() : QString()));
    QVERIFY(window->toolButtonMenuShown(tq::kActionFormat));
}

void TestOrvaneWindowCorrections::mountingModeKeepsTheLens_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("set");
    // 39 to 41 name no lens: the lens worked on (0 here).
    QTest::newRow("ceiling") << 39 << "setMountingMode(1,0)";
    QTest::newRow("lens 1 ceiling") << 43 << "setMountingMode(1,0)";
    QTest::newRow("lens 2 ceiling") << 47 << "setMountingMode(1,1)";
    QTest::newRow("lens 1 floor") << 45 << "setMountingMode(2,0)";
    QTest::newRow("lens 2 floor") << 49 << "setMountingMode(2,1)";
    QTest::newRow("lens 2 wall") << 48 << "setMountingMode(3,1)";
}

// Choosing a lens's mounting sets that lens's mounting on the main
// image: lens 2's entries set lens 2's, not lens 1's.
void TestOrvaneWindowCorrections::mountingModeKeepsTheLens()
{
    QFETCH(int, mode);
    QFETCH(QString, set);
    OrvaneWindow* window = shownWindow(2);
    QVERIFY(window);
    tq::VideoElement* main = window->viewRecord(OrvaneWindow::eDefaultView).elements.value(0);
    QVERIFY(main);
    main->clearJournal();
    window->findChild<LiveViewLaunchers*>()->applyMountingMode(mode);
    QVERIFY2(main->journalContains(set), qPrintable(main->journal().join(' ')));
}

void TestOrvaneWindowCorrections::headerIndicatorsOpenTheInspector_data()
{
    QTest::addColumn<bool>("bandwidth");
    QTest::newRow("bandwidth") << true;
    QTest::newRow("control mode") << false;
}

// A double click on the bandwidth or the control-mode indicator of the
// Default View's header opens the camera inspector for the main camera.
void TestOrvaneWindowCorrections::headerIndicatorsOpenTheInspector()
{
    QFETCH(bool, bandwidth);
    OrvaneWindow* window = shownWindow(2);
    QVERIFY(window);
    const OrvaneWindow::Displays& displays = window->state().displays;
    tq::PictureElement* indicator = bandwidth ? displays.bandwidth : displays.controlMode;
    QVERIFY(indicator && indicator->isVisible());

    orvanetest::ModalAnswerer answerer;
    tq::NodeID inspected;
    answerer.answer([&](QWidget* modal) {
        auto* dialog = qobject_cast<tq::EditNodeDialog*>(modal);
        if (!dialog)
            return false;
        inspected = dialog->nodeID();
        dialog->reject();
        return true;
    });
    // The user double-clicks where the indicator is seen: the widget there
    // is the indicator (not the header's time row under it).
    const QPoint seen = window->mapFromGlobal(indicator->mapToGlobal(indicator->rect().center()));
    QWidget* under = window->childAt(seen);
    QCOMPARE(under, static_cast<QWidget*>(indicator));
    QTest::mouseDClick(under, Qt::LeftButton, Qt::NoModifier, under->mapFrom(window, seen));
    QVERIFY(answerer.waitDone(3000));
    QVERIFY2(answerer.unexpected().isEmpty(), qPrintable(answerer.unexpected().join(", ")));
    QCOMPARE(inspected, QStringLiteral("cam-01"));
}

// A window that an image of the Default View opens is listed in the window
// menu (the image's nodeWindowCreated reaches addToMenu).
void TestOrvaneWindowCorrections::imageWindowsAreListed()
{
    OrvaneWindow* window = shownWindow(2);
    QVERIFY(window);
    QWidget opened;
    opened.setWindowTitle(QStringLiteral("Camera Window of cam-02"));
    tq::VideoElement* small = window->viewRecord(OrvaneWindow::eDefaultView).elements.value(1);
    QVERIFY(small);
    emit small->nodeWindowCreated(&opened);
    QMenu* windows = window->getMenu(2);
    QVERIFY(windows);
    emit windows->aboutToShow();
    QVERIFY2(menuTexts(windows).contains(QStringLiteral("Camera Window of cam-02")),
             qPrintable(menuTexts(windows).join(", ")));
}

// In the Mini Viewer the second camera's view opens while the main camera
// talks and listens, and closes with the next step after the talk: the
// window grows by an image and its caption row and gets exactly that back,
// every time.
void TestOrvaneWindowCorrections::miniViewerSecondViewGivesTheHeightBack()
{
    OrvaneWindow* window = shownWindow(3);
    QVERIFY(window);
    window->getAction(tq::kActionMiniViewer)->trigger();
    QCOMPARE(window->currentView(), int(OrvaneWindow::eMiniViewer));
    QTest::qWait(50);
    const QRect before = window->geometry();
    const int image = window->viewRecord(OrvaneWindow::eMiniViewer).elements.value(0)->height();
    QAction* step = window->getAction(tq::kActionSwitchMiniNodes);
    QVERIFY(step);
    step->setEnabled(true);
    for (int cycle = 0; cycle < 3; ++cycle) {
        window->setActionChecked(tq::kActionMicrophone, true, true);
        window->setActionChecked(tq::kActionListen, true, true);
        step->trigger();
        QCOMPARE(window->viewRecord(OrvaneWindow::eMiniViewer).context, 8);
        QTRY_COMPARE(window->height(), before.height() + image + 24);
        window->setActionChecked(tq::kActionMicrophone, false, true);
        step->trigger();
        QCOMPARE(window->viewRecord(OrvaneWindow::eMiniViewer).context, 0);
        QTRY_COMPARE(window->geometry(), before);
    }
}

// Closed in the Mini Viewer and started again, the window comes back in
// the Mini Viewer at the place and size the user gave it there.
void TestOrvaneWindowCorrections::miniViewerComesBackWhereItWas()
{
    OrvaneWindow* window = shownWindow(2);
    QVERIFY(window);
    const QRect large = window->geometry();
    window->getAction(tq::kActionMiniViewer)->trigger();
    QCOMPARE(window->currentView(), int(OrvaneWindow::eMiniViewer));
    window->setGeometry(QRect(QPoint(300, 200), QSize(420, 360)));
    QTRY_COMPARE(window->geometry().size(), QSize(420, 360));
    const QRect mini = window->geometry();
    QVERIFY(mini.size() != large.size());
    m_fixture.deleteWindow();

    window = m_fixture.createShownWindow();
    QVERIFY(window);
    QCOMPARE(window->currentView(), int(OrvaneWindow::eMiniViewer));
    QCOMPARE(window->geometry(), mini);
    // Back to the Default View, the window takes its own place again.
    window->getAction(tq::kActionMiniViewer)->trigger();
    QCOMPARE(window->currentView(), int(OrvaneWindow::eDefaultView));
    QTRY_COMPARE(window->geometry().size(), large.size());
}

ORVANE_TEST_MAIN(TestOrvaneWindowCorrections)
#include "tst_orvanewindowcorrections.moc"
