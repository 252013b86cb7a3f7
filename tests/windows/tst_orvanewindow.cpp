/*
 * Runs a real OrvaneWindow through its whole life: construction, initWindow(), use and deletion.
 * Most tests put values into the settings first, build the window, check what it took over, delete
 * it and then read back what it stored. The order matters, because the constructor gives a bare
 * shell and initWindow() is what takes in settings, camera lists and menus. Settings, camera
 * database, style sheet state and export count are shared by the whole process, so init() and
 * cleanup() set them back around each test row. A test that fails halfway may leave its window
 * behind, and cleanup() deletes it.
 */
#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "layoutengine/LayoutViewer.h"
#include "appscreens/ExportContainer.h"
#include "core/OrvaneUsers.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "devicestore/NodeView.h"
#include "guiwidgets/StatusBar.h"
#include "sim/SimJournal.h"
#include "guidialogs/AskOnceDialog.h"
#include "sim/SimNetwork.h"
#include "support/FakePrimaryScreen.h"
#include "support/LiveWindowFixture.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/StartWizardCanceller.h"
#include "support/WindowSettings.h"
#include "windows/OrvaneWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QStatusBar>
#include <QTemporaryDir>

#include <boost/make_shared.hpp>

namespace {

using orvanetest::setWindowValue;
using orvanetest::windowValue;

// Pads the number to at least two digits: 5 gives "cam-05" and 12 gives "cam-12".
QString cameraId(int number)
{
    return QStringLiteral("cam-%1").arg(number, 2, 10, QLatin1Char('0'));
}

// The second argument is a count, not the last number: cameraIds(2, 18) runs from cam-02 to
// cam-19.
QStringList cameraIds(int first, int count)
{
    QStringList ids;
    for (int i = 0; i < count; ++i)
        ids.append(cameraId(first + i));
    return ids;
}

// Stores the ids in the array form that readArray() reads back, one kNodeID per index. Call it
// before initWindow(), which is where the window takes its lists from the settings.
void writeArray(const char* key, const QStringList& ids)
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    settings.beginWriteArray(key, ids.size());
    for (int i = 0; i < ids.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(tq::kNodeID, ids.at(i));
    }
    settings.endArray();
}

// Returns the ids in stored order. An array that was never written and one written with no entries
// both come back as an empty list.
QStringList readArray(const char* key)
{
    QStringList ids;
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    const int count = settings.beginReadArray(key);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        ids.append(settings.value(tq::kNodeID).toString());
    }
    settings.endArray();
    return ids;
}

// The full path from the root of the settings; it is used without beginGroup().
const char kVolumeKey[] = "SEAudio/Processor/Output/Volume";

// True when the file opened and took every byte. WriteOnly truncates, so writing Dark.css a second
// time replaces its old text. The file is closed on return, so the window can read it at once.
bool writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// A file that cannot be opened reads as empty, so a caller has to make sure of the path first, as
// shippedStyleSheets() does.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The two sheets must differ in text: the tests tell which one was loaded by comparing the text
// that reached the widgets.
const QByteArray kOrvaneSheet = "QStatusBar { color: #102030; }\n";
const QByteArray kDarkSheet = "QStatusBar { color: #e0e0e0; background: #101010; }\n";

// Kept outside the test class because a Qt message handler is a plain function without an object
// to write to. Clear it before each use.
QStringList styleWarnings;

// Collects warnings that mention style in any case. It takes the place of the previous handler
// without passing messages on, so other output is lost while it is installed.
void styleMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("style"), Qt::CaseInsensitive))
        styleWarnings.append(message);
}

} // namespace

// Qt Test runs init() and cleanup() around each row of each test, and a slot named like a test
// with "_data" supplies the rows. The members hold what a window is built from; they must outlive
// the windows, since some are passed by address.
class TestOrvaneWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void constructionAndTeardown();
    void nodeLists_data();
    void nodeLists();
    void geometryRoundTrip();
    void visibility_data();
    void visibility();
    void layoutSizeAndFlags();
    void audioVolume_data();
    void audioVolume();
    void styleSheetAtStart_data();
    void styleSheetAtStart();
    void styleSheetChosen();
    void styleSheetEntryByData();
    void noStyleSheetFolder();
    void shippedStyleSheets_data();
    void shippedStyleSheets();
    void closeQuestion_data();
    void closeQuestion();
    void toolBarChangeIsLogged();
    void printPreview();
    void screenshot();

private:
    OrvaneWindow* createWindow();
    void setUpStyleSheets();

    OrvaneUsers m_users;
    // A screen on which every fixed layout size fits.
    tq::FakePrimaryScreen m_screen;
    // Made anew by init() for each row, so ids set by one row do not reach the next.
    tq::NodeViewPtr m_nodes;
    tq::NodeViewPtr m_used;
    tq::NodeViewPtr m_environment;
    // Its "default" entry is the same view as m_environment, which lets nodeLists() read the
    // window's result there.
    QMap<QString, tq::NodeViewPtr> m_environments;
    // Replacing the pointer in init() removes the folder of the row before, with the style sheets
    // written to it.
    QScopedPointer<QTemporaryDir> m_applicationDir;
    // Windows without cameras in use offer the camera wizard at the start.
    orvanetest::StartWizardCanceller m_startWizard;
};

// Tests close and delete the last window again and again. With Qt's default, that would ask the
// application to quit while later tests still need its event loop.
void TestOrvaneWindow::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    m_users.setUserID(tq::EUserID(3));
    m_startWizard.setArmed(true);
}

// Brings all state that outlives a window to a known start. It leaves no cameras in the settings
// or the views and no StyleSheets folder; a test adds what it needs before it calls initWindow().
void TestOrvaneWindow::init()
{
    tq::PrimaryScreen::setInstance(&m_screen);
    m_screen.setSize(QSize(1920, 1200));
    tq::ApplSettings().clear();
    // The stored cameras are not simulated: the backup at the start fails
    // and their firmware is unknown; those boxes are answered as silenced.
    tq::AskOnceDialog::set(QString::fromLatin1(tq::kBackupFailure), QMessageBox::Ok);
    tq::AskOnceDialog::set(QString::fromLatin1(tq::kNodesUpToDate), 1);
    orvanetest::LiveWindowFixture::useAnyNotificationPort();
    // The database is shared by the process, so cameras added by an earlier test, such as the demo
    // ones, have to go first.
    tq::NodeDB::getDB()->clear();
    // Twenty known cameras are more than the 16 a list takes, so the rows that cut a list drop ids
    // for their number and not for being unknown. The id "gone" is left out of the database on
    // purpose.
    for (const QString& id : cameraIds(1, 20))
        QVERIFY(tq::NodeDB::getDB()->insertNode(boost::make_shared<tq::IPDeviceNode>(id)));
    m_nodes.reset(new tq::NodeView(QStringLiteral("Nodes")));
    m_used.reset(new tq::NodeView(QStringLiteral("UsedNodes")));
    m_environment.reset(new tq::NodeView(QStringLiteral("Environment")));
    m_environments.clear();
    m_environments.insert(QStringLiteral("default"), m_environment);

    m_applicationDir.reset(new QTemporaryDir);
    QVERIFY(m_applicationDir->isValid());
    // The tests create StyleSheets below this folder. Setting the variable for each row points the
    // window at the new folder and away from the one just removed.
    qputenv("ORVANE_APPLICATION_DIR", m_applicationDir->path().toLocal8Bit());

    // These are static members and survive the window that set them. Without the reset, a sheet
    // chosen in one test would still be the current one in the next.
    tq::MenuHandler::sUserLevel = 0;
    tq::MenuHandler::sStyleSheetName.clear();
    tq::MenuHandler::sStyleSheetString.clear();
    tq::MenuHandler::sStyleSheets.clear();
}

// Qt Test calls this after a failed row too. A failed QVERIFY returns from the test before its own
// delete, so windows are searched for here and not expected to be gone.
void TestOrvaneWindow::cleanup()
{
    tq::PrimaryScreen::setInstance(nullptr);
    // Takes back the count set by closeQuestion(); otherwise a close() in a later test would bring
    // up the question about running exports.
    tq::ExportContainer::get()->setCount(0);
    // Guarded pointers, because deleting one window may take another in the list with it. The
    // entry is then null, and deleting null does nothing.
    QList<QPointer<OrvaneWindow>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (OrvaneWindow* window = qobject_cast<OrvaneWindow*>(widget))
            windows.append(window);
    }
    for (const QPointer<OrvaneWindow>& window : windows)
        delete window.data();
    // Carries out pending deleteLater() calls now, so that no object of this row dies in the
    // middle of the next one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Gives the first stage only; the caller still has to run initWindow(). The test owns the window
// and deletes it, except where close() does so. The users and the environment map go in by address
// and have to stay alive as long as the window.
OrvaneWindow* TestOrvaneWindow::createWindow()
{
    return new OrvaneWindow(&m_users, m_nodes, m_used, m_environment, &m_environments, nullptr);
}

// Call it before initWindow(), because the menu of style sheets is filled there and not refreshed
// later. Dark sorts before Orvane, so a fallback to the first sheet can be told from the default
// name. A failed check in here leaves this helper only; the test is marked as failed but runs on.
void TestOrvaneWindow::setUpStyleSheets()
{
    const QString folder = m_applicationDir->path() + QStringLiteral("/StyleSheets");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeFile(folder + QStringLiteral("/Orvane.css"), kOrvaneSheet));
    QVERIFY(writeFile(folder + QStringLiteral("/Dark.css"), kDarkSheet));
    // Not a style sheet.
    QVERIFY(writeFile(folder + QStringLiteral("/notes.txt"), "nothing"));
}

// ---- Construction and teardown ----------------------------------------------------

void TestOrvaneWindow::constructionAndTeardown()
{
    // Two simulated cameras that can be observed, among the stored ones.
    tq::sim::SimNetwork::instance()->loadDemo();
    // These become the main cameras and, being simulated, can be observed; the stored cam-01 to
    // cam-20 are there as ids only.
    const QStringList demo{ "cam-garden", "cam-lobby" };
    for (const QString& id : demo)
        QVERIFY(tq::NodeDB::getDB()->insertNode(boost::make_shared<tq::IPDeviceNode>(id)));
    // Six cameras in use, cam-01 to cam-04 and the two demo ones, against two main cameras. The
    // lists differ, so the checks below show which view took which.
    const QStringList used = cameraIds(1, 4) + demo;
    writeArray(tq::kArrayUsedNodes, used);
    writeArray(tq::kArrayMainNodes, demo);

    // A guarded pointer, since the test later asks whether close() has deleted the window.
    QPointer<OrvaneWindow> window = createWindow();
    // First stage: the shell without settings.
    QCOMPARE(window->objectName(), QString("Orvane"));
    QCOMPARE(window->windowTitle(), QString("Orvane"));
    QVERIFY(qobject_cast<tq::StatusBar*>(window->statusBar()));
    QCOMPARE(window->contextMenuPolicy(), Qt::NoContextMenu);
    QCOMPARE(window->currentView(), int(OrvaneWindow::eDefaultView));
    QVERIFY(window->viewRecord(OrvaneWindow::eCameraOverview).nodes.isEmpty());
    QVERIFY(window->observedNodes().isEmpty());
    QVERIFY(TqMainWindow::sMainWindows.contains(window.data()));
    QCOMPARE(QString(OrvaneWindow::sViewNames[0]), QString("Default View"));
    QCOMPARE(QString(OrvaneWindow::sViewNames[1]), QString("Mini Viewer"));
    QCOMPARE(QString(OrvaneWindow::sViewNames[2]), QString("Camera Overview"));

    // Second stage: settings, lists, menus.
    QVERIFY(window->initWindow(false));
    QCOMPARE(window->viewRecord(OrvaneWindow::eCameraOverview).nodes, used);
    QCOMPARE(window->viewRecord(OrvaneWindow::eDefaultView).nodes, demo);
    QCOMPARE(window->viewRecord(OrvaneWindow::eMiniViewer).nodes, demo);
    QCOMPARE(window->mainNode(), QString("cam-garden"));
    // Two and not six: the main cameras are observed, not every camera in use.
    QCOMPARE(window->observedNodes().size(), 2);
    QVERIFY(window->isObserved("cam-garden") && window->isObserved("cam-lobby"));
    QVERIFY(window->getSubMenu(tq::kSubMenuStyleSheets));
    QVERIFY(!window->menuBar()->actions().isEmpty());
    QCOMPARE(window->windowTitle(), QString("Orvane"));

    // Closing without running exports asks nothing and deletes the window,
    // which stops observing and writes its settings.
    tq::sim::SimJournal::instance().clear();
    // No answer is prepared, so a box of either kind, answered or unexpected, would show up in the
    // lists checked after the close.
    orvanetest::ModalAnswerer answerer;
    window->show();
    QVERIFY(window->close());
    // close() leaves the deletion to a deferred event. No event loop runs here to deliver it, so
    // it is sent by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
    QVERIFY(answerer.answered().isEmpty());
    QVERIFY(answerer.unexpected().isEmpty());
    QVERIFY(!TqMainWindow::sMainWindows.contains(window.data()));
    // The journal was cleared just before the close, so a single "off" for each camera comes from
    // the teardown.
    for (const QString& id : demo)
        QCOMPARE(tq::sim::SimJournal::instance().details("observe", id), QStringList{ "off" });
    QCOMPARE(windowValue(tq::kLayoutView).toInt(), 0);
    // The default name is stored although this test has no StyleSheets folder to load it from.
    QCOMPARE(windowValue(tq::kStyleSheet).toString(), QString("Orvane"));
    QCOMPARE(windowValue(tq::kPlayer).toBool(), false);
    QCOMPARE(readArray(tq::kArrayUsedNodes), used);
    QCOMPARE(readArray(tq::kArrayMainNodes), demo);
}

// ---- Settings -------------------------------------------------------------------------

void TestOrvaneWindow::nodeLists_data()
{
    // The first four columns are the input, stored lists and node views; the last two are the
    // lists expected in the window and, after its end, in the settings.
    QTest::addColumn<QStringList>("storedUsed");
    QTest::addColumn<QStringList>("storedMain");
    QTest::addColumn<QStringList>("viewUsed");
    QTest::addColumn<QStringList>("viewEnvironment");
    QTest::addColumn<QStringList>("used");
    QTest::addColumn<QStringList>("main");

    const QStringList none;
    // Each list is cut by itself. The used cameras end at cam-16, while the main ones, starting at
    // cam-02, end at cam-17. That camera stays a main camera though the full used list has no room
    // for it.
    QTest::newRow("settings cut to 16") << cameraIds(1, 20) << cameraIds(2, 18) << none << none << cameraIds(1, 16)
                                        << cameraIds(2, 16);
    // A main camera is one of the used cameras: the overview takes it
    // behind the stored ones.
    QTest::newRow("empty and unknown ids dropped")
        << QStringList{ cameraId(1), QString(), "gone", cameraId(2) } << QStringList{ "gone", cameraId(5) } << none
        << none << QStringList{ cameraId(1), cameraId(2), cameraId(5) } << QStringList{ cameraId(5) };
    // The stored order first; the cameras in use that the settings lack
    // (the used-cameras view's) follow.
    QTest::newRow("settings before views") << cameraIds(1, 2) << cameraIds(2, 1) << cameraIds(5, 3)
                                           << cameraIds(6, 2) << (cameraIds(1, 2) + cameraIds(5, 3))
                                           << cameraIds(2, 1);
    // With nothing stored, the views supply both lists, under the same limit of 16: cam-03 to
    // cam-20 becomes cam-03 to cam-18.
    QTest::newRow("views cut to 16") << none << none << cameraIds(1, 20) << cameraIds(3, 18) << cameraIds(1, 16)
                                     << cameraIds(3, 16);
    // A stored list whose ids are all unknown counts as no list: the used cameras come from the
    // view, cam-07 and cam-08.
    QTest::newRow("only unknown ids stored") << QStringList{ "gone" } << none << cameraIds(7, 2) << cameraIds(8, 1)
                                             << cameraIds(7, 2) << cameraIds(8, 1);
    QTest::newRow("no cameras anywhere") << none << none << none << none << none << none;
}

// Checks each pair of lists twice: in the window after initWindow(), and in the settings after its
// deletion. What is stored is the result and not the input, so the row with the unknown ids ends
// with cam-01, cam-02 and cam-05 in the settings.
void TestOrvaneWindow::nodeLists()
{
    QFETCH(QStringList, storedUsed);
    QFETCH(QStringList, storedMain);
    QFETCH(QStringList, viewUsed);
    QFETCH(QStringList, viewEnvironment);
    QFETCH(QStringList, used);
    QFETCH(QStringList, main);

    // An empty column leaves the array out of the settings altogether instead of writing one
    // without entries.
    if (!storedUsed.isEmpty())
        writeArray(tq::kArrayUsedNodes, storedUsed);
    if (!storedMain.isEmpty())
        writeArray(tq::kArrayMainNodes, storedMain);
    m_used->setNodeIdList(viewUsed);
    m_environment->setNodeIdList(viewEnvironment);

    OrvaneWindow* window = createWindow();
    QVERIFY(window->initWindow(false));
    QCOMPARE(window->viewRecord(OrvaneWindow::eCameraOverview).nodes, used);
    QCOMPARE(window->viewRecord(OrvaneWindow::eDefaultView).nodes, used.isEmpty() ? QStringList() : main);
    // The main node is the first of the main cameras, or an empty id when there are none.
    QCOMPARE(window->mainNode(), used.isEmpty() || main.isEmpty() ? QString() : main.first());
    // The window's node view holds the main cameras.
    QCOMPARE(m_environment->nodeIdList(), main);
    delete window;

    // Deleting the window is what wrote these lists, so they can be read only after it.
    QCOMPARE(readArray(tq::kArrayUsedNodes), used);
    QCOMPARE(readArray(tq::kArrayMainNodes), used.isEmpty() ? QStringList() : main);
}

void TestOrvaneWindow::geometryRoundTrip()
{
    // The free size: the window keeps the size it is given.
    setWindowValue(tq::kLayoutSize, 10);
    OrvaneWindow* window = createWindow();
    QVERIFY(window->initWindow(false));
    window->setGeometry(QRect(120, 90, 700, 520));
    window->show();
    // The window system may still move or resize a window until it is shown, so the geometry to be
    // stored is not final before this.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    delete window;
    QVERIFY(!windowValue(tq::kGeometry).toByteArray().isEmpty());

    window = createWindow();
    QVERIFY(window->initWindow(false));
    // The geometry is back after initWindow() already, before the window is shown.
    QCOMPARE(window->geometry().size(), QSize(700, 520));
    QCOMPARE(window->geometry().topLeft(), QPoint(120, 90));

    // A maximised window keeps the normal geometry stored and its state.
    const QByteArray stored = windowValue(tq::kGeometry).toByteArray();
    window->showMaximized();
    // The window system changes the state in its own time, so the check is repeated until it holds
    // or times out.
    QTRY_VERIFY(window->isMaximized());
    delete window;
    QCOMPARE(windowValue(tq::kGeometry).toByteArray(), stored);
    QCOMPARE(windowValue(tq::kVisibility).toString(), QString(tq::kMaximized));
}

void TestOrvaneWindow::visibility_data()
{
    QTest::addColumn<QString>("visibility");
    QTest::addColumn<bool>("force");
    QTest::addColumn<int>("state");

    // An empty text means that the key is not written. A missing or unknown value gives a normal
    // window, and the forcing key wins over a stored normal state.
    QTest::newRow("normal") << QString(tq::kNormal) << false << int(Qt::WindowNoState);
    QTest::newRow("absent") << QString() << false << int(Qt::WindowNoState);
    QTest::newRow("maximized") << QString(tq::kMaximized) << false << int(Qt::WindowMaximized);
    QTest::newRow("full screen") << QString(tq::kFullScreen) << false << int(Qt::WindowFullScreen);
    QTest::newRow("forced full screen") << QString(tq::kNormal) << true << int(Qt::WindowFullScreen);
    QTest::newRow("unknown value") << QString("Sideways") << false << int(Qt::WindowNoState);
}

void TestOrvaneWindow::visibility()
{
    QFETCH(QString, visibility);
    QFETCH(bool, force);
    QFETCH(int, state);

    if (!visibility.isEmpty())
        setWindowValue(tq::kVisibility, visibility);
    if (force)
        setWindowValue(tq::kForceFullScreen, true);

    OrvaneWindow* window = createWindow();
    QVERIFY(window->initWindow(false));
    // The mask keeps other state bits, such as the one for the active window, out of the
    // comparison.
    QCOMPARE(int(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)), state);
    delete window;
    // The forcing key is never written by the window.
    QCOMPARE(windowValue(tq::kForceFullScreen).isValid(), force);
}

// Takes the flags through two windows in a row. The first starts from the values set here; the
// second starts from what the first wrote and changes the sequencer alone. Values checked at the
// end have therefore been read and written twice.
void TestOrvaneWindow::layoutSizeAndFlags()
{
    setWindowValue(tq::kLayoutSize, 12);
    setWindowValue(tq::kShowToolBars, false);
    setWindowValue(tq::kShowPictureBar, false);
    setWindowValue(tq::kPanoramaLayout, true);
    setWindowValue(tq::kOne2One, true);
    setWindowValue(tq::kToolTips, false);
    setWindowValue(tq::kSequencer, true);

    OrvaneWindow* window = createWindow();
    QVERIFY(window->initWindow(false));
    QCOMPARE(window->actionChecked(tq::kActionOne2One), true);
    QCOMPARE(window->actionChecked(tq::kActionToolTips), false);
    QCOMPARE(window->actionChecked(tq::kActionSequencer), true);
    delete window;
    QCOMPARE(windowValue(tq::kSequencer).toBool(), true);
    QCOMPARE(windowValue(tq::kShowToolBars).toBool(), false);
    QCOMPARE(windowValue(tq::kShowPictureBar).toBool(), false);

    window = createWindow();
    QVERIFY(window->initWindow(false));
    // Switched off in the window and not in the settings, so the false found below must have been
    // written at the window's end.
    window->setActionChecked(tq::kActionSequencer, false, true);
    delete window;

    // The native size is stored as the free size.
    QCOMPARE(windowValue(tq::kLayoutSize).toInt(), 10);
    QCOMPARE(windowValue(tq::kOne2One).toBool(), true);
    QCOMPARE(windowValue(tq::kPanoramaLayout).toBool(), true);
    QCOMPARE(windowValue(tq::kSequencer).toBool(), false);
}

void TestOrvaneWindow::audioVolume_data()
{
    // An invalid QVariant stands for a missing key. Zero is a row of its own because a silent
    // volume is a choice to keep; taking 0 for "not set" would turn it into 100.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("volume");

    QTest::newRow("absent") << QVariant() << 100;
    QTest::newRow("kept") << QVariant(40) << 40;
    QTest::newRow("silent kept") << QVariant(0) << 0;
}

void TestOrvaneWindow::audioVolume()
{
    QFETCH(QVariant, stored);
    QFETCH(int, volume);

    if (stored.isValid())
        tq::ApplSettings().setValue(kVolumeKey, stored);

    OrvaneWindow* window = createWindow();
    QVERIFY(window->initWindow(false));
    // The default of 100 is in the settings as soon as initWindow() returns; the second check
    // shows that the window's end leaves the value alone.
    QCOMPARE(tq::ApplSettings().value(kVolumeKey).toInt(), volume);
    delete window;
    QCOMPARE(tq::ApplSettings().value(kVolumeKey).toInt(), volume);
}

// ---- Style sheets -----------------------------------------------------------------

void TestOrvaneWindow::styleSheetAtStart_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("loaded");

    QTest::newRow("default") << QVariant() << "Orvane";
    QTest::newRow("stored") << QVariant("Dark") << "Dark";
    // Names are compared case-sensitively: the first of the folder is taken.
    QTest::newRow("other case") << QVariant("orvane") << "Dark";
    // A name without a file falls back in the same way: of Dark and Orvane, Dark comes first.
    QTest::newRow("missing file") << QVariant("Gone") << "Dark";
}

void TestOrvaneWindow::styleSheetAtStart()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, loaded);

    setUpStyleSheets();
    if (stored.isValid())
        setWindowValue(tq::kStyleSheet, stored);

    OrvaneWindow* window = createWindow();
    QVERIFY(window->initWindow(false));
    const QByteArray text = loaded == "Dark" ? kDarkSheet : kOrvaneSheet;
    QCOMPARE(tq::MenuHandler::sStyleSheetName, loaded);
    // The sheet is set on the status bar and on the layout viewer, so both are compared with the
    // text of the file.
    QCOMPARE(window->statusBar()->styleSheet(), QString(text));
    QCOMPARE(window->layoutViewer()->styleSheet(), QString(text));

    QMenu* menu = window->getSubMenu(tq::kSubMenuStyleSheets);
    QVERIFY(menu);
    // The entries are the file names without their ending, in sorted order; notes.txt must not
    // appear.
    QCOMPARE(tq::MenuHandler::menuTexts(menu), QStringList({ "Dark", "Orvane" }));
    // Collects every checked entry, so that two marks fail the test as well as none.
    QStringList checked;
    for (QAction* entry : menu->actions()) {
        QVERIFY(entry->isCheckable());
        if (entry->isChecked())
            checked.append(entry->text());
    }
    QCOMPARE(checked, QStringList{ loaded });
    delete window;
    // The sheet really loaded replaces the stored name: a start with "Gone" leaves "Dark" in the
    // settings.
    QCOMPARE(windowValue(tq::kStyleSheet).toString(), loaded);
}

void TestOrvaneWindow::styleSheetChosen()
{
    setUpStyleSheets();
    OrvaneWindow* window = createWindow();
    QVERIFY(window->initWindow(false));
    QMenu* menu = window->getSubMenu(tq::kSubMenuStyleSheets);
    // The entries are taken by position below, which relies on the sorted order: Dark at 0, Orvane
    // at 1.
    QVERIFY(menu && menu->actions().size() == 2);
    QAction* dark = menu->actions().at(0);
    QAction* orvane = menu->actions().at(1);
    QVERIFY(orvane->isChecked() && !dark->isChecked());

    dark->trigger();
    QCOMPARE(tq::MenuHandler::sStyleSheetName, QString("Dark"));
    QCOMPARE(window->statusBar()->styleSheet(), QString(kDarkSheet));
    QVERIFY(dark->isChecked());
    QVERIFY(!orvane->isChecked());

    // Choosing the checked entry again loads it again and keeps it checked.
    const QString folder = m_applicationDir->path() + QStringLiteral("/StyleSheets");
    // A new text under the same name shows whether the file is read again or an earlier copy is
    // used.
    const QByteArray changed = "QStatusBar { color: #445566; }\n";
    QVERIFY(writeFile(folder + QStringLiteral("/Dark.css"), changed));
    // Triggering a checkable action can toggle it, so an entry that is already checked might lose
    // its mark here.
    dark->trigger();
    QVERIFY(dark->isChecked());
    QVERIFY(!orvane->isChecked());
    QCOMPARE(window->statusBar()->styleSheet(), QString(changed));

    // A file added while the window lives shows up at the next start only.
    QVERIFY(writeFile(folder + QStringLiteral("/Bright.css"), kOrvaneSheet));
    QCOMPARE(menu->actions().size(), 2);
    delete window;
    QCOMPARE(windowValue(tq::kStyleSheet).toString(), QString("Dark"));

    window = createWindow();
    QVERIFY(window->initWindow(false));
    // Bright is now first in the folder, but the stored name Dark still has a file and is loaded;
    // the first sheet is just the fallback.
    QCOMPARE(tq::MenuHandler::menuTexts(window->getSubMenu(tq::kSubMenuStyleSheets)), QStringList({ "Bright", "Dark", "Orvane" }));
    QCOMPARE(window->statusBar()->styleSheet(), QString(changed));
    delete window;
}

void TestOrvaneWindow::styleSheetEntryByData()
{
    setUpStyleSheets();
    OrvaneWindow* window = createWindow();
    QVERIFY(window->initWindow(false));
    QMenu* menu = window->getSubMenu(tq::kSubMenuStyleSheets);
    QAction* dark = menu->actions().at(0);
    QAction* orvane = menu->actions().at(1);

    // The shown text may change (mnemonics, translations); the name is the
    // entry's data.
    dark->setText(QStringLiteral("&Dunkel"));
    // The text now reads "&Dunkel", for which there is no file. Dark can be loaded only if the
    // name comes from the data.
    dark->trigger();
    QCOMPARE(tq::MenuHandler::sStyleSheetName, QString("Dark"));
    QVERIFY(dark->isChecked());

    // An entry naming no style sheet of the folder loads nothing.
    orvanetest::LogCapture log(2);
    // Added after the menu was built, yet the window handles it too. Its data holds a path to show
    // that a name is looked up among the sheets of the folder.
    QAction* stray = new QAction(QStringLiteral("Stray"), window);
    stray->setData(QStringLiteral("../Orvane"));
    stray->setCheckable(true);
    menu->addAction(stray);
    stray->trigger();
    QCOMPARE(tq::MenuHandler::sStyleSheetName, QString("Dark"));
    QCOMPARE(window->statusBar()->styleSheet(), QString(kDarkSheet));
    // The trigger checks this entry by itself, so the window has to take the mark off again and
    // leave it on the sheet still in use.
    QVERIFY(!stray->isChecked());
    QVERIFY(dark->isChecked() && !orvane->isChecked());
    QVERIFY(log.contains("OrvaneWindow::setStyleSheet - no style sheet ../Orvane"));
    delete window;
}

// init() leaves the application folder without StyleSheets, so the first window finds no folder
// and the second an empty one. Neither is an error: initWindow() succeeds, the menu is empty and
// no sheet is set.
void TestOrvaneWindow::noStyleSheetFolder()
{
    setWindowValue(tq::kStyleSheet, "Dark");
    OrvaneWindow* window = createWindow();
    QVERIFY(window->initWindow(false));
    QMenu* menu = window->getSubMenu(tq::kSubMenuStyleSheets);
    QVERIFY(menu);
    QVERIFY(menu->actions().isEmpty());
    QVERIFY(window->statusBar()->styleSheet().isEmpty());
    QVERIFY(window->layoutViewer()->styleSheet().isEmpty());
    delete window;
    // The stored name stays for a later start with the folder.
    QCOMPARE(windowValue(tq::kStyleSheet).toString(), QString("Dark"));

    // An empty folder is the same.
    QVERIFY(QDir().mkpath(m_applicationDir->path() + QStringLiteral("/StyleSheets")));
    window = createWindow();
    QVERIFY(window->initWindow(false));
    QVERIFY(window->getSubMenu(tq::kSubMenuStyleSheets)->actions().isEmpty());
    QVERIFY(window->statusBar()->styleSheet().isEmpty());
    delete window;
}

void TestOrvaneWindow::shippedStyleSheets_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("default") << "Orvane";
    QTest::newRow("dark") << "Dark";
}

// Loads a sheet that comes with the program, shows and paints the window with it, and fails on any
// warning about styles given meanwhile.
void TestOrvaneWindow::shippedStyleSheets()
{
    QFETCH(QString, name);
    const QString shipped = orvanetest::TestEnvironment::shippedFile("StyleSheets/" + name + ".css");
    QVERIFY2(!shipped.isEmpty(), qPrintable(name));
    const QString folder = m_applicationDir->path() + QStringLiteral("/StyleSheets");
    QVERIFY(QDir().mkpath(folder));
    // QFile::copy() does not overwrite, which is no obstacle here because init() gives each row a
    // new folder.
    QVERIFY(QFile::copy(shipped, folder + "/" + name + ".css"));
    setWindowValue(tq::kStyleSheet, name);

    styleWarnings.clear();
    // No check may stand between here and the restoring call: a failed QVERIFY would return at
    // once and leave the handler installed for the tests that follow. The results are kept in ok
    // and exposed and checked afterwards.
    const QtMessageHandler previous = qInstallMessageHandler(styleMessageHandler);
    OrvaneWindow* window = createWindow();
    const bool ok = window->initWindow(false);
    window->show();
    const bool exposed = QTest::qWaitForWindowExposed(window);
    window->statusBar()->showMessage(QStringLiteral("Ready"));
    // The picture is thrown away; the point is to have the widgets painted with the sheet while
    // warnings are collected.
    window->grab();
    qInstallMessageHandler(previous);

    QVERIFY(ok);
    QVERIFY(exposed);
    QCOMPARE(tq::MenuHandler::sStyleSheetName, name);
    QCOMPARE(window->statusBar()->styleSheet().toUtf8(), readFile(shipped));
    QVERIFY2(styleWarnings.isEmpty(), qPrintable(styleWarnings.join('\n')));
    delete window;
}

// ---- Closing ----------------------------------------------------------------------

void TestOrvaneWindow::closeQuestion_data()
{
    // The text is singular for one export and plural from two on. An empty answer means that the
    // box is closed without a button, which has to count as going on with the program. The button
    // texts must match those of the box exactly.
    QTest::addColumn<int>("exports");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("closed");

    QTest::newRow("one, continue") << 1 << "Continue programm" << "Do you really want to abort the export?" << false;
    QTest::newRow("one, abort") << 1 << "Abort export" << "Do you really want to abort the export?" << true;
    QTest::newRow("two, continue") << 2 << "Continue programm" << "Do you really want to abort the exports?"
                                   << false;
    QTest::newRow("two, abort") << 2 << "Abort export" << "Do you really want to abort the exports?" << true;
    QTest::newRow("box closed") << 3 << QString() << "Do you really want to abort the exports?" << false;
}

void TestOrvaneWindow::closeQuestion()
{
    QFETCH(int, exports);
    QFETCH(QString, answer);
    QFETCH(QString, text);
    QFETCH(bool, closed);

    QPointer<OrvaneWindow> window = createWindow();
    QVERIFY(window->initWindow(false));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Only the count is set; no export has to run for the question to come up.
    tq::ExportContainer::get()->setCount(exports);

    // The answer has to be prepared before close(), which does not return until the question is
    // answered.
    orvanetest::ModalAnswerer answerer;
    if (answer.isEmpty())
        answerer.reject("Confirm Abort");
    else
        answerer.pressButton(answer, "Confirm Abort");
    QCOMPARE(window->close(), closed);
    QVERIFY(answerer.waitDone());
    QCOMPARE(answerer.answered().size(), 1);
    QCOMPARE(answerer.answered().first(), QString("Confirm Abort | ") + text);
    QVERIFY(answerer.unexpected().isEmpty());

    // Delivers the deletion after an accepted close. After a refused one the window must live on,
    // still visible and still registered; cleanup() deletes it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(window.isNull(), closed);
    if (!closed) {
        QVERIFY(window->isVisible());
        QVERIFY(TqMainWindow::sMainWindows.contains(window.data()));
    }
}

void TestOrvaneWindow::toolBarChangeIsLogged()
{
    OrvaneWindow* window = createWindow();
    QVERIFY(window->initWindow(false));
    // Created after initWindow(), so that the log line found below comes from the event sent here.
    orvanetest::LogCapture log(1);
    QEvent change(QEvent::ToolBarChange);
    // The result false means that the window logs the event without claiming it as handled.
    QCOMPARE(QApplication::sendEvent(window, &change), false);
    QVERIFY(log.contains("OrvaneWindow::event -> ToolBarChange"));
    delete window;
}

// File > Print Preview... shows the pages in a print preview, not the file
// dialog of a print into a PDF file.
void TestOrvaneWindow::printPreview()
{
    // The Default View takes the main cameras, so without these there would be no images to print.
    writeArray(tq::kArrayUsedNodes, cameraIds(1, 4));
    writeArray(tq::kArrayMainNodes, cameraIds(1, 4));
    OrvaneWindow* window = createWindow();
    QVERIFY(window->initWindow(false));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QAction* entry = nullptr;
    for (QAction* menu : window->menuBar()->actions()) {
        // The mark for the mnemonic is removed from a copy of the text, so the search does not
        // depend on which letter is marked.
        if (!menu->menu() || menu->text().remove('&') != QLatin1String("File"))
            continue;
        for (QAction* action : menu->menu()->actions()) {
            if (action->text().remove('&') == QLatin1String("Print Preview..."))
                entry = action;
        }
    }
    QVERIFY(entry);
    // Triggering a disabled action does nothing, and the test would then wait for a dialog that
    // never comes.
    QVERIFY(entry->isEnabled());

    // Starts at -1 to tell "never looked" from "no pages". This and the list below are declared
    // before the answerer because its callback refers to them.
    int pages = -1;
    QStringList fileDialogs;
    orvanetest::ModalAnswerer answerer;
    // Reports false until a visible preview has at least one page, and true once it has dealt with
    // it. The page count is read before the preview is rejected.
    answerer.answer([&](QWidget*) {
        QPrintPreviewDialog* preview = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible())
                continue;
            if (auto* dialog = qobject_cast<QPrintPreviewDialog*>(widget))
                preview = dialog;
            // Notes the title of each visible file dialog; one of these would mean that the entry
            // prints into a file instead of showing the preview.
            if (qobject_cast<QFileDialog*>(widget))
                fileDialogs.append(widget->windowTitle());
        }
        auto* shown = preview ? preview->findChild<QPrintPreviewWidget*>() : nullptr;
        if (!shown || shown->pageCount() == 0)
            return false;
        pages = shown->pageCount();
        preview->reject();
        return true;
    });
    entry->trigger();
    QVERIFY(answerer.waitDone());
    QCOMPARE(answerer.unexpected(), QStringList());
    QCOMPARE(fileDialogs, QStringList());
    // One page for each image the Default View shows.
    QVERIFY2(pages >= 1, qPrintable(QString::number(pages)));
    delete window;
}

// Takes a picture of the window with the default style sheet. With
// ORVANE_SCREENSHOT_DIR set it is stored there for a look.
void TestOrvaneWindow::screenshot()
{
    const QString shipped = orvanetest::TestEnvironment::shippedFile(QStringLiteral("StyleSheets/Orvane.css"));
    const QString folder = m_applicationDir->path() + QStringLiteral("/StyleSheets");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::copy(shipped, folder + "/Orvane.css"));
    writeArray(tq::kArrayUsedNodes, cameraIds(1, 4));
    writeArray(tq::kArrayMainNodes, cameraIds(1, 4));
    // The free size, as a fixed layout size would not keep the 900 by 640 set below.
    setWindowValue(tq::kLayoutSize, 10);

    OrvaneWindow* window = createWindow();
    QVERIFY(window->initWindow(false));
    window->resize(900, 640);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->statusBar()->showMessage(QStringLiteral("Ready"));
    const QPixmap picture = window->grab();
    QVERIFY(!picture.isNull());
    // grab() measures in device pixels, so this comparison expects a device pixel ratio of 1.
    QCOMPARE(picture.size(), QSize(900, 640));
    // Without the variable the picture is checked and dropped, so a normal run leaves no file
    // behind. The folder has to exist, since save() does not create it.
    const QByteArray target = qgetenv("ORVANE_SCREENSHOT_DIR");
    if (!target.isEmpty())
        QVERIFY(picture.save(QString::fromLocal8Bit(target) + "/orvanewindow.png"));
    delete window;
}

// The test class is declared in a source file and not in a header, so the moc output has to be
// included at the end for its slots to be known.
ORVANE_TEST_MAIN(TestOrvaneWindow)
#include "tst_orvanewindow.moc"
