/*
 * Runs real TqLayoutWindow objects through numbering, stored settings, saving, edit and view mode,
 * user levels, tool bars and key handling. The windows share two node views made once in
 * initTestCase(). They also depend on static values of tq::MenuHandler, on the layouts file and on
 * the stored settings, so init() puts these back before each test, and a test changes them before
 * it builds the window that is to read them. Tests that use actions call rebuildMenus() first and
 * then trigger the actions as a user would. The windows must be gone at the end of a test, because
 * they are listed in the static TqMainWindow::sMainWindows.
 */
#include "core/OrvaneUsers.h"
#include "actiontable/ApplActionIds.h"
#include "support/TestEnvironment.h"

#include "actiontable/ApplActions.h"
#include "appsettings/ApplSettings.h"
#include "layoutengine/LayoutEditor.h"
#include "byteio/FileUtils.h"
#include "devicestore/NodeView.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/WindowsUser.h"
#include "windows/TqLayoutWindow.h"
#include "windows/TqLayoutsFile.h"
#include "windows/TqScrollArea.h"

#include <QAction>
#include <QDomDocument>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QToolBar>

namespace {

// Owns the windows of one test and deletes them when the test returns, also when a failed check
// returns early. A window that has already deleted itself after closing leaves a null QPointer, so
// it is not deleted twice.
class Windows
{
public:
    ~Windows()
    {
        for (const QPointer<TqLayoutWindow>& window : m_windows)
            delete window.data();
    }
    // Takes over the window and hands it back, so it can be created and added in one expression.
    TqLayoutWindow* add(TqLayoutWindow* window)
    {
        m_windows.append(window);
        return window;
    }

private:
    QList<QPointer<TqLayoutWindow>> m_windows;
};

// The number at the end of a new window's name.
int windowNumber(const TqMainWindow* window)
{
    // Takes the part after the last space: "Orvane 3" gives 3. A name that does not end in a
    // number gives 0.
    return window->windowName().section(QLatin1Char(' '), -1).toInt();
}

// A file that cannot be opened gives an empty array. QDomDocument rejects that, so the caller's
// QVERIFY on setContent() fails.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Removing a group by its name drops the keys below it, so windows built afterwards find none of
// the values an earlier test stored.
void clearSettingsGroup(const char* group)
{
    tq::ApplSettings settings;
    settings.remove(group);
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newWindowsAreNumbered();
    void userLevelZeroHasNoScrollArea();
    void storedGridSettingsAreApplied();
    void gridChangesAreStoredOnlyInEditMode();

    void saveQuestion_data();
    void saveQuestion();
    void unchangedWindowClosesWithoutAsking();
    void destroyedWindowLeavesTheList();

    void editAndViewModeActions();
    void dirtyStateFollowsTheLayout();
    void fullScreenAndEscape();
    void userLevelActions();
    void easyLevelWaitsForTheNextStart();
    void toolBarStyle_data();
    void toolBarStyle();
    void storedToolBarsAreTakenBackToValidValues();
    void notYetImplementedSaysSo();
    void scrollAreaPassesKeysOnWithoutScrollBars();

private:
    OrvaneUsers m_users;
    // Both views are shared by the windows of the tests and live as long as the test object.
    tq::NodeViewPtr m_nodes;
    tq::NodeViewPtr m_used;
};

void TestMainWindow::initTestCase()
{
    orvanetest::logOnForWindows(m_users);
    // Some tests close their only visible window. Qt would then ask the application to quit, which
    // would disturb the tests that still need the event loop.
    QApplication::setQuitOnLastWindowClosed(false);
    m_nodes.reset(new tq::NodeView("Nodes"));
    m_used.reset(new tq::NodeView("UsedNodes"));
}

void TestMainWindow::init()
{
    tq::MenuHandler::sUserLevel = 2;
    tq::MenuHandler::sIconSize = 0;
    tq::MenuHandler::sToolButtonStyle = 3;
    // saveQuestion() and others take the existence of this file as proof of a save, so one left by
    // an earlier test must go.
    tq::FileUtils::erase(TqLayoutsFile::path());
    clearSettingsGroup(tq::kGroupLayout);
    clearSettingsGroup(tq::kGroupApplication);
}

void TestMainWindow::cleanup()
{
    // Tests leave the level at 0, 3 or 5, some of them by a failed check halfway. Their windows
    // are local and already deleted at this point.
    tq::MenuHandler::sUserLevel = 2;
}

void TestMainWindow::newWindowsAreNumbered()
{
    Windows windows;
    TqLayoutWindow* first = windows.add(new TqLayoutWindow(m_nodes, m_used));
    QVERIFY(first->windowName().startsWith("Orvane "));
    QCOMPARE(first->windowTitle(), first->windowName());
    // Writes the layouts file that the two windows below are built from.
    QVERIFY(first->save());

    QDomDocument document;
    QVERIFY(document.setContent(readAll(TqLayoutsFile::path())));
    windows.add(new TqLayoutWindow(document.documentElement().firstChildElement("layouts"), m_nodes, m_used));
    windows.add(new TqLayoutWindow(TqLayoutsFile::path(), m_nodes, m_used));

    TqLayoutWindow* second = windows.add(new TqLayoutWindow(m_nodes, m_used));
    // The two windows in between were read from stored layouts and took no number, so this one
    // directly follows the first.
    QCOMPARE(windowNumber(second), windowNumber(first) + 1);
    // Counts from an empty list: the first window, the two read ones and the second. A window left
    // over from another test would break this.
    QCOMPARE(TqMainWindow::sMainWindows.size(), 4);
    QCOMPARE(TqMainWindow::sMainWindows.first(), first);
    QCOMPARE(TqMainWindow::sMainWindows.last(), second);
}

void TestMainWindow::userLevelZeroHasNoScrollArea()
{
    Windows windows;
    // Set before the window is built, because the level decides in the constructor whether there
    // is a scroll area around the viewer.
    tq::MenuHandler::sUserLevel = 0;
    TqLayoutWindow* easy = windows.add(new TqLayoutWindow(m_nodes, m_used));
    QVERIFY(!easy->scrollArea());
    // QCOMPARE needs both sides to have the same type, hence the cast to QWidget.
    QCOMPARE(easy->centralWidget(), static_cast<QWidget*>(easy->layoutViewer()));
    QVERIFY(!easy->layoutEditor()->showDragHint());

    tq::MenuHandler::sUserLevel = 2;
    TqLayoutWindow* expert = windows.add(new TqLayoutWindow(m_nodes, m_used));
    QVERIFY(expert->scrollArea());
    QCOMPARE(expert->centralWidget(), static_cast<QWidget*>(expert->scrollArea()));
    QCOMPARE(expert->scrollArea()->widget(), static_cast<QWidget*>(expert->layoutViewer()));
    QVERIFY(expert->layoutEditor()->showDragHint());

    // The scroll area fits the empty layout to its own size.
    expert->show();
    expert->resize(900, 600);
    // The viewer gets its new width through the event loop, so the comparison is retried. The
    // target is the width of the area less its frame on the left and right.
    QTRY_COMPARE(expert->layoutViewer()->width(),
                 expert->scrollArea()->width() - 2 * expert->scrollArea()->frameWidth());
}

void TestMainWindow::storedGridSettingsAreApplied()
{
    {
        // The inner block destroys the settings object, so the values are written before the
        // window below reads them.
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupLayout);
        settings.setValue(tq::kShowGrid, false);
        settings.setValue(tq::kAdjustToGrid, true);
        settings.setValue(tq::kGridSize, QSize(10, 20));
        settings.setValue(tq::kGridColor, "#ff0000");
        settings.endGroup();
    }
    Windows windows;
    TqLayoutWindow* window = windows.add(new TqLayoutWindow(m_nodes, m_used));
    QVERIFY(!window->layoutEditor()->showGrid());
    QVERIFY(window->layoutEditor()->adjustToGrid());
    QCOMPARE(window->layoutEditor()->gridSize(), QSize(10, 20));
    QCOMPARE(window->layoutEditor()->gridColor(), QColor(Qt::red));

    // Not at user level 0.
    tq::MenuHandler::sUserLevel = 0;
    TqLayoutWindow* easy = windows.add(new TqLayoutWindow(m_nodes, m_used));
    // An editor without a window has the built-in defaults. The easy window must match it although
    // a grid of 10 x 20 and a hidden grid are still stored.
    tq::LayoutEditor plain(m_used);
    QCOMPARE(easy->layoutEditor()->showGrid(), plain.showGrid());
    QCOMPARE(easy->layoutEditor()->gridSize(), plain.gridSize());

    // Values that are no colour or size fall back to the defaults.
    tq::MenuHandler::sUserLevel = 2;
    {
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupLayout);
        // Neither value is usable: the size has no positive side and the colour text cannot be
        // parsed. Each is expected to be replaced by its own default, 64 x 48 and a light grey.
        settings.setValue(tq::kGridSize, QSize(-4, 0));
        settings.setValue(tq::kGridColor, "no colour at all");
        settings.endGroup();
    }
    TqLayoutWindow* fallback = windows.add(new TqLayoutWindow(m_nodes, m_used));
    QCOMPARE(fallback->layoutEditor()->gridSize(), QSize(64, 48));
    QCOMPARE(fallback->layoutEditor()->gridColor(), QColor(223, 223, 223));
}

void TestMainWindow::gridChangesAreStoredOnlyInEditMode()
{
    Windows windows;
    TqLayoutWindow* window = windows.add(new TqLayoutWindow(m_nodes, m_used));
    window->rebuildMenus();
    // Taken from the viewer, because layoutEditor() of the window returns null in view mode and
    // the editor is needed in both modes.
    auto* editor = qobject_cast<tq::LayoutEditor*>(window->layoutViewer());
    QVERIFY(editor);

    window->getAction(tq::kActionViewMode)->trigger(); // view mode
    QVERIFY(!window->isEditMode());
    editor->setGridSize(QSize(30, 30));
    // init() cleared the group, so the key could only be there if the change made in view mode had
    // been stored.
    QVERIFY(!tq::ApplSettings().contains(QString("%1/%2").arg(tq::kGroupLayout, tq::kGridSize)));

    window->getAction(tq::kActionEditMode)->trigger(); // edit mode
    QVERIFY(window->isEditMode());
    editor->setGridSize(QSize(32, 24));
    editor->setGridColor(QColor(1, 2, 3));
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupLayout);
    QCOMPARE(settings.value(tq::kGridSize).toSize(), QSize(32, 24));
    QCOMPARE(QColor(settings.value(tq::kGridColor).toString()), QColor(1, 2, 3));
    QCOMPARE(settings.value(tq::kShowGrid).toBool(), editor->showGrid());
}

void TestMainWindow::saveQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("written");

    // Save and Discard both let the window close and differ only in the file. Cancel keeps the
    // window open and writes nothing.
    QTest::newRow("save") << int(QMessageBox::Save) << true << true;
    QTest::newRow("discard") << int(QMessageBox::Discard) << true << false;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false << false;
}

void TestMainWindow::saveQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(bool, written);

    Windows windows;
    // An accepted close deletes the window, and the QPointer shows when that has happened.
    QPointer<TqLayoutWindow> window = windows.add(new TqLayoutWindow(m_nodes, m_used));
    window->rebuildMenus();
    window->show();
    // A new layout makes the window dirty; without it close() would not ask.
    window->layoutEditor()->newLayout("Hall");
    QVERIFY(window->isDirty());

    orvanetest::ModalAnswerer answerer;
    // Armed before close(), which does not return until the question has been answered.
    answerer.pressButton(QMessageBox::StandardButton(answer));
    QCOMPARE(window->close(), closed);
    QVERIFY(answerer.waitDone());
    QVERIFY(answerer.unexpected().isEmpty());
    QCOMPARE(answerer.answered().size(), 1);
    QVERIFY(answerer.answered().first().contains("The layout has been modified."));
    QCOMPARE(QFile::exists(TqLayoutsFile::path()), written);
    if (closed) {
        // Leaving the list is checked at once. The deletion may come later through the event loop,
        // so it is waited for.
        QVERIFY(!TqMainWindow::sMainWindows.contains(window.data()));
        QTRY_VERIFY(window.isNull());
    } else {
        // After Cancel the window must be as before: visible, still dirty and still listed. The
        // helper deletes it at the end of the test.
        QVERIFY(window->isVisible());
        QVERIFY(window->isDirty());
        QVERIFY(TqMainWindow::sMainWindows.contains(window.data()));
    }
}

void TestMainWindow::unchangedWindowClosesWithoutAsking()
{
    // Not handed to the Windows helper, because closing is expected to delete it.
    QPointer<TqLayoutWindow> window = new TqLayoutWindow(m_nodes, m_used);
    window->rebuildMenus();
    window->show();
    // No button is armed, so a question that came up after all would be reported as unexpected.
    orvanetest::ModalAnswerer answerer;
    QVERIFY(window->close());
    QVERIFY(answerer.answered().isEmpty());
    QVERIFY(answerer.unexpected().isEmpty());
    QTRY_VERIFY(window.isNull());
    QVERIFY(!QFile::exists(TqLayoutsFile::path()));
}

void TestMainWindow::destroyedWindowLeavesTheList()
{
    // Measured and not assumed to be 0, so the test looks only at the change made by its own
    // window.
    const int before = TqMainWindow::sMainWindows.size();
    TqLayoutWindow* window = new TqLayoutWindow(m_nodes, m_used);
    QCOMPARE(TqMainWindow::sMainWindows.size(), before + 1);
    delete window;
    QCOMPARE(TqMainWindow::sMainWindows.size(), before);
    // Only the address is compared. The deleted window itself is not touched.
    QVERIFY(!TqMainWindow::sMainWindows.contains(window));
}

void TestMainWindow::editAndViewModeActions()
{
    Windows windows;
    TqLayoutWindow* window = windows.add(new TqLayoutWindow(m_nodes, m_used));
    window->rebuildMenus();
    tq::LayoutViewer* viewer = window->layoutViewer();
    auto* editor = qobject_cast<tq::LayoutEditor*>(viewer);
    // Kept as a pointer of its own, since the window stops handing out the editor while in view
    // mode.
    QVERIFY(editor);

    // A new window starts in edit mode with the editor's menu.
    QVERIFY(window->isEditMode());
    QVERIFY(editor->isEditable());
    QVERIFY(window->actionChecked(tq::kActionEditMode));
    QVERIFY(!window->actionChecked(tq::kActionViewMode));
    QVERIFY(window->actionEnabled(tq::kActionCustomizeToolBar));
    QVERIFY(window->menuBar()->actions().contains(editor->editorMenu()->menuAction()));

    window->getAction(tq::kActionViewMode)->trigger();
    QVERIFY(!window->isEditMode());
    // The editor object still exists and is still the viewer, but the window returns null for it
    // as long as it is not in edit mode.
    QVERIFY(!window->layoutEditor());
    QVERIFY(!editor->isEditable());
    QVERIFY(window->actionChecked(tq::kActionViewMode));
    QVERIFY(!window->actionChecked(tq::kActionEditMode));
    QVERIFY(!window->actionEnabled(tq::kActionCustomizeToolBar));
    // The two modes swap a menu: view mode has the viewer's layouts menu, edit mode the editor's
    // menu, never both at once.
    QVERIFY(window->menuBar()->actions().contains(viewer->layoutsMenu()->menuAction()));
    QVERIFY(!window->menuBar()->actions().contains(editor->editorMenu()->menuAction()));

    window->getAction(tq::kActionEditMode)->trigger();
    QVERIFY(window->isEditMode());
    // The same editor object comes back, so pointers to it stay good across a change of mode.
    QCOMPARE(window->layoutEditor(), editor);
    QVERIFY(editor->isEditable());
    QVERIFY(window->actionChecked(tq::kActionEditMode));
    QVERIFY(!window->actionChecked(tq::kActionViewMode));
    QVERIFY(window->actionEnabled(tq::kActionCustomizeToolBar));
    QVERIFY(window->menuBar()->actions().contains(editor->editorMenu()->menuAction()));
    QVERIFY(!window->menuBar()->actions().contains(viewer->layoutsMenu()->menuAction()));

    // A window read from the file starts in view mode.
    QVERIFY(window->save());
    QDomDocument document;
    QVERIFY(document.setContent(readAll(TqLayoutsFile::path())));
    TqLayoutWindow* read =
        windows.add(new TqLayoutWindow(document.documentElement().firstChildElement("layouts"), m_nodes, m_used));
    read->rebuildMenus();
    QVERIFY(read->actionChecked(tq::kActionViewMode));
    QVERIFY(!read->actionChecked(tq::kActionEditMode));
    QVERIFY(!read->actionEnabled(tq::kActionCustomizeToolBar));
    QVERIFY(read->menuBar()->actions().contains(read->layoutViewer()->layoutsMenu()->menuAction()));
}

void TestMainWindow::dirtyStateFollowsTheLayout()
{
    Windows windows;
    TqLayoutWindow* window = windows.add(new TqLayoutWindow(m_nodes, m_used));
    window->rebuildMenus();
    QVERIFY(!window->isDirty());
    QVERIFY(!window->actionEnabled(tq::kActionSave));

    // Adding a layout is enough to enable saving, and a save by the action disables it again.
    window->layoutEditor()->newLayout("Hall");
    QVERIFY(window->isDirty());
    QVERIFY(window->actionEnabled(tq::kActionSave));
    window->getAction(tq::kActionSave)->trigger(); // save
    QVERIFY(!window->isDirty());
    QVERIFY(!window->actionEnabled(tq::kActionSave));
    QVERIFY(QFile::exists(TqLayoutsFile::path()));

    // The title follows the layout shown.
    window->layoutEditor()->newLayout("Yard");
    // The title is the window's name with the layout's, for example "Orvane 3 - Yard".
    window->layoutViewer()->switchLayout("Yard");
    QCOMPARE(window->windowTitle(), window->windowName() + " - Yard");
}

void TestMainWindow::fullScreenAndEscape()
{
    Windows windows;
    TqLayoutWindow* window = windows.add(new TqLayoutWindow(m_nodes, m_used));
    window->rebuildMenus();
    window->show();

    // sendEvent() delivers the key at once, so the accepted flag can be read right after it.
    // Outside full screen, Escape must be left unaccepted for others to use.
    QKeyEvent notFull(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(window, &notFull);
    QVERIFY(!notFull.isAccepted());

    window->getAction(tq::kActionFullScreen)->trigger();
    QVERIFY(window->windowState() & Qt::WindowFullScreen);
    QVERIFY(window->actionChecked(tq::kActionFullScreen));

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(window, &escape);
    QVERIFY(escape.isAccepted());
    QVERIFY(!(window->windowState() & Qt::WindowFullScreen));
    QVERIFY(!window->actionChecked(tq::kActionFullScreen));
    // Leaving full screen must not leave the editor unable to take drops.
    QVERIFY(window->layoutEditor()->acceptDrops());

    // fullScreen() toggles: the first call enters, the second leaves and also takes the check mark
    // off the action. maximize() works the same way below.
    window->fullScreen();
    QVERIFY(window->windowState() & Qt::WindowFullScreen);
    window->fullScreen();
    QVERIFY(!(window->windowState() & Qt::WindowFullScreen));
    QVERIFY(!window->actionChecked(tq::kActionFullScreen));

    window->maximize();
    QVERIFY(window->windowState() & Qt::WindowMaximized);
    window->maximize();
    QVERIFY(!(window->windowState() & Qt::WindowMaximized));
}

void TestMainWindow::userLevelActions()
{
    Windows windows;
    TqLayoutWindow* window = windows.add(new TqLayoutWindow(m_nodes, m_used));
    window->rebuildMenus();
    QVERIFY(window->actionChecked(tq::userLevelAction(2)));
    QVERIFY(!window->actionChecked(tq::userLevelAction(1)));
    // The level entries sit in the user-level menu.
    QMenu* levels = window->getSubMenu(tq::kSubMenuUserLevel);
    QVERIFY(levels);
    // One entry for each of the levels 0 to 3.
    QCOMPARE(levels->actions().size(), 4);

    // Level 3 applies at once: the static level, the check marks and the stored setting change
    // together. Level 0 behaves differently, see easyLevelWaitsForTheNextStart().
    window->getAction(tq::userLevelAction(3))->trigger();
    QCOMPARE(tq::MenuHandler::sUserLevel, 3);
    QVERIFY(window->actionChecked(tq::userLevelAction(3)));
    QVERIFY(!window->actionChecked(tq::userLevelAction(2)));
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupApplication);
    QCOMPARE(settings.value(tq::kUserLevel).toInt(), 3);
}

namespace {

QStringList menuTitles(const TqMainWindow* window)
{
    QStringList titles;
    for (const QAction* menu : window->menuBar()->actions())
        titles.append(menu->text());
    return titles;
}

// Describes a button by its bar's object name, its text and 1 or 0 for enabled, as in
// "bar:text:1". Comparing two such lists shows a button that was added, removed, moved, renamed,
// enabled or disabled.
QStringList toolBarButtons(const TqMainWindow* window)
{
    QStringList buttons;
    for (const QToolBar* bar : window->findChildren<QToolBar*>()) {
        for (const QAction* action : bar->actions())
            buttons.append(QStringLiteral("%1:%2:%3").arg(bar->objectName(), action->text()).arg(action->isEnabled()));
    }
    return buttons;
}

} // namespace

// Easy is the live-view window's level: a layout window cannot become it, so
// the choice waits for the next start and the window says so.
void TestMainWindow::easyLevelWaitsForTheNextStart()
{
    Windows windows;
    TqLayoutWindow* window = windows.add(new TqLayoutWindow(m_nodes, m_used));
    window->rebuildMenus();
    window->show();
    // Taken before the choice, to be compared with the state after it.
    const QStringList menus = menuTitles(window);
    const QStringList buttons = toolBarButtons(window);
    // Makes sure that the menus have been built, so the later comparison is not one of two empty
    // lists. On failure the titles found are printed.
    QVERIFY2(menus.contains(QStringLiteral("&Layout")), qPrintable(menus.join(", ")));

    orvanetest::LogCapture log(2);
    orvanetest::ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Ok);
    // Entry 0 is Easy.
    window->getSubMenu(tq::kSubMenuUserLevel)->actions().at(0)->trigger();
    QVERIFY(answerer.waitDone());
    QCOMPARE(answerer.answered(),
             QStringList{ "Orvane | The user level Easy applies at the next start of Orvane. "
                          "Until then this window stays as it is." });

    // The running level must stay at 2. Triggering the entry may have checked it, so the mark has
    // to be back on level 2 and off Easy.
    QCOMPARE(tq::MenuHandler::sUserLevel, 2);
    QVERIFY(window->actionChecked(tq::userLevelAction(2)));
    QVERIFY(!window->actionChecked(tq::kActionUserLevelEasy));
    QCOMPARE(menuTitles(window), menus);
    QCOMPARE(toolBarButtons(window), buttons);
    QCOMPARE(window->centralWidget(), static_cast<QWidget*>(window->scrollArea()));
    QCOMPARE(log.messages(2), QStringList());
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupApplication);
    QCOMPARE(settings.value(tq::kUserLevel).toInt(), 0);
}

void TestMainWindow::toolBarStyle_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("style");
    QTest::newRow("icons only") << 0 << int(Qt::ToolButtonIconOnly);
    QTest::newRow("icons and text") << 1 << int(Qt::ToolButtonTextUnderIcon);
    QTest::newRow("text only") << 2 << int(Qt::ToolButtonTextOnly);
    // An index without a style must change nothing: the expected value is the one the test sets
    // beforehand.
    QTest::newRow("no such index") << 3 << int(Qt::ToolButtonFollowStyle);
}

void TestMainWindow::toolBarStyle()
{
    QFETCH(int, index);
    QFETCH(int, style);
    Windows windows;
    TqLayoutWindow* window = windows.add(new TqLayoutWindow(m_nodes, m_used));
    window->rebuildMenus();
    // None of the three valid indexes leads to this value, so for them a changed style shows that
    // the call worked, and for index 3 an unchanged one shows that it was ignored.
    tq::MenuHandler::sToolButtonStyle = Qt::ToolButtonFollowStyle;
    window->toolBarStyle(index);
    QCOMPARE(tq::MenuHandler::sToolButtonStyle, style);
    QVERIFY(!window->toolBars().isEmpty());
    // For index 3 only the static value is compared; the bars keep the style they were built with.
    if (index < 3)
        QCOMPARE(int(window->toolBars().first()->toolButtonStyle()), style);

    // Large icons come first, because init() already sets the size to 0. Calling with true first
    // would not show a change.
    window->smallIcons(false);
    QCOMPARE(tq::MenuHandler::sIconSize, 1);
    window->smallIcons(true);
    QCOMPARE(tq::MenuHandler::sIconSize, 0);
    QCOMPARE(window->toolBars().first()->iconSize(), QSize(16, 16));
}

void TestMainWindow::storedToolBarsAreTakenBackToValidValues()
{
    {
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupApplication);
        settings.beginWriteArray(tq::kArrayToolBars, 1);
        settings.setArrayIndex(0);
        settings.setValue(tq::kID, "mine");
        settings.setValue(tq::kTitle, "Mine");
        // None of the next five numbers is a value the window may use. The comparisons of the
        // definition below show what each is replaced by: 99 becomes the top area, 0 becomes all
        // areas, 7 becomes horizontal.
        settings.setValue(tq::kArea, 99);
        settings.setValue(tq::kAllowedArea, 0);
        settings.setValue(tq::kOrientation, 7);
        settings.setValue(tq::kBarStyle, 42);
        settings.setValue(tq::kIconSize, 9);
        settings.beginWriteArray(tq::kArrayToolBarEntries, 3);
        settings.setArrayIndex(0);
        settings.setValue(tq::kAction, tq::applActionKey(tq::kActionSave).toString());
        settings.setArrayIndex(1);
        // No action has this key. The entry must be dropped without losing the one after it, so
        // the definition ends up with two actions in their stored order.
        settings.setValue(tq::kAction, "Zzzz");
        settings.setArrayIndex(2);
        settings.setValue(tq::kAction, tq::applActionKey(tq::kActionFullScreen).toString());
        // Closes the inner array with the entries; the next call closes the array of tool bars
        // around it.
        settings.endArray();
        settings.endArray();
        settings.endGroup();
    }
    tq::MenuHandler::sUserLevel = 5;
    // Both values differ from those of init(). The bar must end up with 1 and icons only, which
    // shows that the stored 9 and 42 give way to the current static values and not to fixed
    // defaults.
    tq::MenuHandler::sIconSize = 1;
    tq::MenuHandler::sToolButtonStyle = Qt::ToolButtonIconOnly;
    Windows windows;
    TqLayoutWindow* window = windows.add(new TqLayoutWindow(m_nodes, m_used));
    window->rebuildMenus();
    QVERIFY(window->toolBarDefinitions().contains("mine"));
    const SApplToolBar bar = window->toolBarDefinitions().value("mine");
    QCOMPARE(bar.area, int(Qt::TopToolBarArea));
    QCOMPARE(bar.allowedAreas, int(Qt::AllToolBarAreas));
    QCOMPARE(bar.orientation, int(Qt::Horizontal));
    QCOMPARE(bar.iconSize, 1);
    QCOMPARE(bar.toolButtonStyle, int(Qt::ToolButtonIconOnly));
    QCOMPARE(bar.actions, (QList<EApplAction>{ tq::kActionSave, tq::kActionFullScreen }));
    // The definition is only data. The bar built from it must also sit in the corrected area with
    // the corrected orientation.
    QToolBar* built = window->toolBar("mine");
    QVERIFY(built);
    QCOMPARE(window->toolBarArea(built), Qt::TopToolBarArea);
    QCOMPARE(built->orientation(), Qt::Horizontal);
}

void TestMainWindow::notYetImplementedSaysSo()
{
    Windows windows;
    TqLayoutWindow* window = windows.add(new TqLayoutWindow(m_nodes, m_used));
    orvanetest::ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Ok);
    window->notYetImplemented();
    QVERIFY(answerer.waitDone());
    // Compares the whole list, so exactly one box with this title and text may have appeared.
    QCOMPARE(answerer.answered(), QStringList{ "Orvane | Sorry! Not yet implemented!" });
}

void TestMainWindow::scrollAreaPassesKeysOnWithoutScrollBars()
{
    Windows windows;
    TqLayoutWindow* window = windows.add(new TqLayoutWindow(m_nodes, m_used));
    // Not null here, because init() sets user level 2.
    TqScrollArea* area = window->scrollArea();
    window->show();

    // With the default scroll bar policies the area keeps the Down key for its own scrolling.
    QKeyEvent scrolled(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(area, &scrolled);
    QVERIFY(scrolled.isAccepted());

    // Both directions are switched off, so the area has nothing to scroll and must leave the key
    // to others.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Started after the first key, so the message found below can only belong to the second one.
    // It shows that the key reached the area's handler and was passed on there.
    orvanetest::LogCapture log(1);
    QKeyEvent passed(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(area, &passed);
    QVERIFY(!passed.isAccepted());
    QVERIFY(log.contains("TqScrollArea::keyPressEvent"));
}

ORVANE_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
