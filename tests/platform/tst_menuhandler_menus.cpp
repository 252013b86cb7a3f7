/*
 * Tests how a menu handler turns menu records and tool bar definitions into the menus and bars of
 * a main window. A stub window feeds the records in through the handler's virtual setup calls and
 * notes what the handler calls back, and helpers work out the expected texts from the same
 * records. The cases build menus or bars, then read them back as text or action codes, often
 * together with the captured log. Level, icon size, style sheet and environment source are static
 * in the handler and tool bars can be stored in the settings, so init() resets part of this shared
 * state before a case runs. Cases that need stored data write it first and then build a new window
 * that reads it.
 */
#include "support/TestEnvironment.h"

#include "actiontable/ApplActionIds.h"
#include "actiontable/ApplActions.h"
#include "appsettings/ApplSettings.h"
#include "core/OrvaneUsers.h"
#include "menuhandler/MenuHandler.h"
#include "actiontable/ToolBarDefaults.h"
#include "basis/ExceptionQt.h"
#include "devicestore/NodeDB.h"
#include "guiwidgets/CustomToolBar.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/WindowsUser.h"
#include "support/WireGuard.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

// The alias and the metatype let a whole list of records be a column of test data, for addColumn()
// and QFETCH. The declaration has to stand at global scope, outside the unnamed namespace, and
// before its first use.
typedef QList<SApplMenu> MenuRecords;
Q_DECLARE_METATYPE(MenuRecords)

namespace {

// A window whose menu records and extra tool bars the test sets.
class Window : public QMainWindow, public tq::MenuHandler
{
    Q_OBJECT
public:
    // QMainWindow has to remain the first base: moc expects the QObject base first, and menuBar()
    // is called on the window while the handler base is being built, so the window part must exist
    // by then.
    Window()
        : QMainWindow()
        , tq::MenuHandler(this, this, menuBar(), nullptr)
    {
    }

    // Notes the level of each call, so a test can count how often the menus were set up, and
    // appends the records anew each time. The handler therefore has to drop the old records before
    // it calls this again, or they would double.
    void setupMenus(EUserLevel level) override
    {
        // The base runs first, so its records stand before those of the test.
        if (withBase)
            tq::MenuHandler::setupMenus(level);
        levels << int(level);
        for (const SApplMenu& record : records)
            appendMenu(record);
    }

    // Adds the context bars to the definitions after the base has set up those of the level. They
    // are keyed by bar id, the same id that toolBar() is later asked for.
    void setupToolBars(EUserLevel level) override
    {
        tq::MenuHandler::setupToolBars(level);
        if (withContexts) {
            for (const SApplToolBar& bar : tq::sEasyToolBars)
                toolBarDefinitions().insert(bar.id, bar);
        }
    }

    // Only records the text and applies nothing, so the sheets in the tests need not hold real
    // colours.
    void setStyleSheetString(const QString& text) override
    {
        styleSheets << text;
    }

    // Has to be set before addMenuBar(), which reads it through setupMenus().
    MenuRecords records;
    QList<int> levels;
    // Whether the base's menus come first (the records alone otherwise).
    bool withBase = false;
    // Has to be set before addToolBars(), which reads it through setupToolBars().
    bool withContexts = false;
    QStringList styleSheets;
    QStringList environments;

public slots:
    // Has to stay a slot of exactly this name and without parameters, because a tool button menu
    // is connected to it by a string.
    void setEnvironment()
    {
        // sender() is the menu entry that was triggered, and its data holds the id of the
        // environment, not the title shown. Called directly, there is no sender and nothing is
        // noted.
        if (QAction* action = qobject_cast<QAction*>(sender()))
            environments << action->data().toString();
    }
};

// The expected texts of a menu: the items of every record that fills it.
QStringList expectedTexts(const MenuRecords& records, int menu, int subEntry)
{
    QStringList texts;
    for (const SApplMenu& record : records) {
        // A record fills a sub-menu if it names a sub-entry or belongs to the sub-menu group; the
        // others fill a menu of the bar. With subEntry 17, only the record (10, 17, ...) matches
        // and menu is ignored; with menu 7 and subEntry 0, sub-menu records are passed over even
        // if they belong to an item of menu 7.
        const bool sub = record.subEntry != 0 || record.menu == tq::kApplSubMenus;
        if (subEntry ? (!sub || record.subEntry != subEntry) : (sub || record.menu != menu))
            continue;
        // A space item leaves no trace in a menu, while a separator counts as an empty text. Items
        // 18, 1, 19 thus give three texts with an empty one in the middle, which also checks where
        // the separators stand.
        for (const EApplAction item : record.items) {
            if (item == tq::kApplActionSpace)
                continue;
            QString text = item == tq::kApplActionSeparator ? QString() : tq::applActionText(item);
            text.remove(QLatin1Char('&'));
            texts << text;
        }
    }
    return texts;
}

// The numbers of a record are menu, sub-entry, count of items and then the items, where 1 is a
// separator. The count has to match the items after it: (10, 17, 3, 18, 19, 20) fills the sub-menu
// of item 17 with three entries, and item 17 itself stands in menu 0. Records without items, as
// for 2 and 73, still have to give a menu.
MenuRecords liveViewRecords()
{
    return MenuRecords{
        SApplMenu(0, 0, 15, 17, 1, 89, 99, 21, 1, 27, 28, 29, 30, 1, 134, 24, 1, 26),
        SApplMenu(1, 0, 6, 31, 32, 33, 34, 1, 35),
        SApplMenu(3, 0, 13, 84, 76, 85, 87, 75, 1, 52, 1, 88, 64, 65, 1, 63),
        SApplMenu(4, 0, 24, 39, 40, 113, 114, 122, 1, 86, 78, 77, 1, 80, 81, 1, 90, 91, 92, 100, 1, 101, 102, 1, 97,
                  98, 1),
        SApplMenu(5, 0, 10, 106, 107, 1, 108, 109, 1, 110, 111, 1, 112),
        SApplMenu(6, 0, 8, 209, 117, 118, 1, 115, 116, 1, 120),
        SApplMenu(7, 0, 6, 1, 47, 73, 1, 121, 79),
        SApplMenu(2, 0, 0),
        SApplMenu(8, 0, 5, 7, 8, 1, 74, 9),
        SApplMenu(10, 21, 1, 23),
        SApplMenu(10, 52, 12, 53, 54, 55, 56, 1, 58, 1, 60, 61, 59, 1, 62),
        SApplMenu(10, 17, 3, 18, 19, 20),
        SApplMenu(10, 73, 0),
    };
}

// Three records for the bar and one for the sub-menu of item 68, which menu 7 holds. Other tests
// rely on this split when they expect three entries on the bar but four records.
MenuRecords mainWindowRecords()
{
    return MenuRecords{
        SApplMenu(3, 0, 6, 36, 37, 1, 88, 1, 38),
        SApplMenu(2, 0, 1, 39),
        SApplMenu(7, 0, 5, 45, 46, 1, 47, 68),
        SApplMenu(10, 68, 4, 69, 70, 71, 72),
    };
}

// Menu 7 begins with a separator here, so a leading separator has to be kept as an empty text.
MenuRecords applicationRecords()
{
    return MenuRecords{ SApplMenu(4, 0, 1, 39), SApplMenu(7, 0, 5, 1, 45, 46, 1, 47), SApplMenu(2, 0, 0) };
}

// Sub-menu 52 has other items in another order than in the live view, so its content has to come
// from the record and not from the item that opens it.
MenuRecords clipWindowRecords()
{
    return MenuRecords{
        SApplMenu(0, 0, 11, 17, 1, 27, 28, 29, 30, 1, 120, 24, 1, 13),
        SApplMenu(10, 17, 3, 18, 19, 20),
        SApplMenu(1, 0, 6, 31, 32, 33, 34, 1, 35),
        SApplMenu(3, 0, 4, 52, 1, 88, 64),
        SApplMenu(4, 0, 1, 39),
        SApplMenu(10, 52, 9, 53, 54, 55, 56, 1, 60, 58, 1, 63),
        SApplMenu(2, 0, 0),
        SApplMenu(8, 0, 3, 9, 7, 8),
    };
}

// Mnemonic marks are taken out here and in barTitles(), so both sides compare as plain words.
QStringList titles(const QList<int>& menus)
{
    QStringList texts;
    for (const int menu : menus)
        texts << tq::applMenuTitle(menu).remove(QLatin1Char('&'));
    return texts;
}

QStringList barTitles(const QMenuBar* bar)
{
    QStringList texts;
    for (const QAction* action : bar->actions())
        texts << QString(action->text()).remove(QLatin1Char('&'));
    return texts;
}

// Sends the enter event before the drop, as a real drag does, straight to the bar and without the
// mouse. The position is in the bar's own coordinates. The events don't take over the mime data,
// so the caller still has to delete it.
void dropOn(QToolBar* bar, QMimeData* mime, const QPoint& position)
{
    QDragEnterEvent enter(position, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &enter);
    QDropEvent drop(position, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &drop);
}

// The line for a shown action whose slot neither the window, nor its
// handler, nor the application has.
QString missingSlotLine(int action)
{
    return QStringLiteral("MenuHandler::connectActions - no slot %1 for action %2")
        .arg(QString::fromLatin1(tq::applAction(action)->slot))
        .arg(action);
}

} // namespace

// Runs each case on a fresh stub window. The expected log lines and the logged-on user are
// members, so they last as long as the test object and hold for all its cases.
class TestMenuHandlerMenus : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void menusFromTheRecords_data();
    void menusFromTheRecords();
    void rebuildingReplacesTheEntries();
    void unknownItemsAreSkippedAndLogged();
    void standardMenusOfTheBase_data();
    void standardMenusOfTheBase();
    void handlerAnswersAboutAndPrint();

    void defaultToolBarsHoldToolBarActions();
    void toolBarsForEachLevel_data();
    void toolBarsForEachLevel();
    void sevenContextToolBars();
    void toolBarLookAndSettings();
    void toolButtonMenuOnTheButtons();

    void droppedActionIsStoredAndReadBackAtLevelFive();
    void unknownStoredCodesAreDropped();
    void storedCountsAreBounded_data();
    void storedCountsAreBounded();
    void levelSetReplacesTheBars();
    void userLevelSwitch();
    void missingSlotsOfShownActionsAreLoggedOnce();

    void environmentMenu();
    void styleSheets();
    void snapshots();
    void printToPdf();

private:
    // The stub window answers only the slots these tests use: the
    // handler's lines for the others are what the test of missing slots
    // reads, not broken wires.
    const orvanetest::WireGuard::Expected m_stubSlots{ QStringLiteral("MenuHandler::connectActions - no slot") };
    // The stub windows' user: the Administrator, who may use every action.
    OrvaneUsers m_users;
};

// QtTest calls this before each case and before each data row, so a row can't see the level or the
// stored settings of the one before. Other statics of the handler, such as the icon size and the
// style sheet, are not set back here; a case that depends on them has to set them itself.
void TestMenuHandlerMenus::init()
{
    orvanetest::logOnForWindows(m_users);
    tq::MenuHandler::sUserLevel = 0;
    // No network environments unless a case sets some.
    tq::MenuHandler::setEnvironmentSource([] { return QList<QPair<QString, QString>>(); },
                                          [] { return QString(); });
    // Level 5 builds its bars from the settings, so bars left by an earlier case would show up in
    // the next one.
    tq::ApplSettings settings;
    settings.clear();
}

// barMenus gives the menus in the order of their records, with the sub-menu records left out. The
// live view has 13 records, of which four fill sub-menus, which leaves nine menus on the bar.
void TestMenuHandlerMenus::menusFromTheRecords_data()
{
    QTest::addColumn<MenuRecords>("records");
    QTest::addColumn<QList<int>>("barMenus");
    QTest::addColumn<int>("level");
    QTest::newRow("live view") << liveViewRecords() << QList<int>{ 0, 1, 3, 4, 5, 6, 7, 2, 8 } << 0;
    QTest::newRow("layout window") << mainWindowRecords() << QList<int>{ 3, 2, 7 } << 2;
    QTest::newRow("application") << applicationRecords() << QList<int>{ 4, 7, 2 } << 3;
    QTest::newRow("clip player") << clipWindowRecords() << QList<int>{ 0, 1, 3, 4, 2, 8 } << 0;
}

void TestMenuHandlerMenus::menusFromTheRecords()
{
    QFETCH(MenuRecords, records);
    QFETCH(QList<int>, barMenus);
    QFETCH(int, level);
    orvanetest::LogCapture log(2);
    Window window;
    window.records = records;
    window.addMenuBar(EUserLevel(level));
    // One call of addMenuBar() has to set up the menus exactly once, with the level it was given.
    QCOMPARE(window.levels, QList<int>{ level });
    // Records without items count too, so none may be dropped on the way.
    QCOMPARE(window.applMenus().size(), records.size());
    QCOMPARE(barTitles(window.menuBar()), titles(barMenus));
    for (const int menu : barMenus)
        QCOMPARE(tq::MenuHandler::menuTexts(window.getMenu(menu)), expectedTexts(records, menu, 0));
    // Sub-menus are looked up by the item that opens them. For live view item 73, whose record is
    // empty, both sides are an empty list.
    for (const SApplMenu& record : records) {
        if (record.subEntry)
            QCOMPARE(tq::MenuHandler::menuTexts(window.getSubMenu(record.subEntry)),
                     expectedTexts(records, 0, record.subEntry));
    }
    // All codes in these records are known, so the handler has nothing to complain about; the
    // captured lines become the failure message.
    QVERIFY2(log.messages(2).isEmpty(), qPrintable(log.lines().join(QLatin1Char('\n'))));
    // The recent-clip sub-menu is there for the clip manager.
    QVERIFY(window.getSubMenu(tq::kSubMenuRecentClips));
}

void TestMenuHandlerMenus::rebuildingReplacesTheEntries()
{
    Window window;
    window.records = mainWindowRecords();
    window.addMenuBar(eBeginner);
    const QStringList view = tq::MenuHandler::menuTexts(window.getMenu(3));
    // setupMenus() of the stub appends its records again here. The sizes below hold only if the
    // handler clears both its record list and the bar first.
    window.addMenuBar(eBeginner);
    QCOMPARE(tq::MenuHandler::menuTexts(window.getMenu(3)), view);
    QCOMPARE(window.applMenus().size(), mainWindowRecords().size());
    // Menus 3, 2 and 7; the fourth record fills a sub-menu and adds nothing to the bar.
    QCOMPARE(window.menuBar()->actions().size(), 3);
}

void TestMenuHandlerMenus::unknownItemsAreSkippedAndLogged()
{
    orvanetest::LogCapture log(2);
    Window window;
    // Items 250 and 233 stand between two known ones, so skipping must not end the menu: 39 and 40
    // both have to appear, next to each other. The second record names 99 as the sub-menu to fill,
    // and the three log lines cover both records.
    window.records = MenuRecords{ SApplMenu(4, 0, 4, 39, 250, 233, 40), SApplMenu(10, 99, 1, 39) };
    window.addMenuBar(eExpert);
    QCOMPARE(tq::MenuHandler::menuTexts(window.getMenu(4)),
             (QStringList{ tq::applActionText(tq::kActionCameras).remove(QLatin1Char('&')),
                           tq::applActionText(tq::kActionCameraOptions).remove(QLatin1Char('&')) }));
    QCOMPARE(log.messages(2).size(), 3);
}

// The easy level has the File menu without 11, 12 and 14, and without the separator that would
// follow 14. The two higher levels share one list.
void TestMenuHandlerMenus::standardMenusOfTheBase_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("file");
    QTest::newRow("easy") << 0 << QList<int>{ 17, 1, 27, 28, 29, 30, 1, 13, 26 };
    QTest::newRow("beginner") << 1 << QList<int>{ 11, 12, 17, 1, 14, 1, 27, 28, 29, 30, 1, 13, 26 };
    QTest::newRow("expert") << 3 << QList<int>{ 11, 12, 17, 1, 14, 1, 27, 28, 29, 30, 1, 13, 26 };
}

void TestMenuHandlerMenus::standardMenusOfTheBase()
{
    QFETCH(int, level);
    QFETCH(QList<int>, file);
    orvanetest::LogCapture log(2);
    Window window;
    window.withBase = true;
    window.records = mainWindowRecords();
    // The base adds its records before the window adds its own, yet menu 8 has to end up behind
    // menus 3, 2 and 7.
    window.addMenuBar(EUserLevel(level));
    // The owner's menus follow File and Edit; Help closes the bar.
    QCOMPARE(barTitles(window.menuBar()), titles({ 0, 1, 3, 2, 7, 8 }));
    // The expected texts come from a record made on the spot, so they pass through the same
    // treatment of separators and mnemonics as those of the tests above.
    QCOMPARE(tq::MenuHandler::menuTexts(window.getMenu(0)), expectedTexts({ SApplMenu(0, 0, file) }, 0, 0));
    QCOMPARE(tq::MenuHandler::menuTexts(window.getSubMenu(tq::kSubMenuOpen)),
             expectedTexts({ SApplMenu(10, 17, 3, 18, 19, 20) }, 0, 17));
    QCOMPARE(tq::MenuHandler::menuTexts(window.getMenu(8)), expectedTexts({ SApplMenu(8, 0, 5, 7, 79, 1, 8, 9) }, 8, 0));
    QVERIFY2(log.messages(2).isEmpty(), qPrintable(log.lines().join(QLatin1Char('\n'))));
    // The standard entries carry the platform's keys.
    QCOMPARE(window.getAction(tq::kActionExit)->shortcut(), QKeySequence(QKeySequence::Quit));
    QCOMPARE(window.getAction(tq::kActionSave)->shortcut(), QKeySequence(QKeySequence::Save));
}

void TestMenuHandlerMenus::handlerAnswersAboutAndPrint()
{
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
    Window window;
    window.withBase = true;
    window.setWindowTitle(QStringLiteral("Printed"));
    window.addMenuBar(eBeginner);
    // Without this the entries exist but trigger nothing. The stub has no slots for About and
    // Print, so the handler's own have to be found.
    window.connectActions();

    orvanetest::ModalAnswerer answerer;
    QString aboutText;
    // The answer is set up before the action is triggered, because a modal dialog may hold
    // trigger() until it is closed. The text is read before closing; if another kind of dialog
    // appears, aboutText stays empty and the checks below fail.
    answerer.answer([&aboutText](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            aboutText = box->text();
        return modal->close();
    });
    window.getAction(tq::kActionAbout)->trigger();
    QVERIFY(answerer.waitDone());
    QVERIFY2(aboutText.contains(QStringLiteral("1.2.3")), qPrintable(aboutText));
    QVERIFY(aboutText.contains(QCoreApplication::applicationName()));

    // Print to PDF prints the window itself into the chosen file.
    QTemporaryDir folder;
    const QString pdf = folder.path() + QStringLiteral("/window.pdf");
    // The file dialog gets its answer in advance as well, for the same reason.
    answerer.chooseFile(pdf);
    window.getAction(tq::kActionPrintToPdf)->trigger();
    QVERIFY(answerer.waitDone());
    QVERIFY(answerer.unexpected().isEmpty());
    // Polls for the file instead of looking once, so the printing may finish after trigger() has
    // returned.
    QTRY_VERIFY(QFileInfo(pdf).size() > 0);
}

// Checks the static tables themselves, without a window: a bar needs an id and at least one
// action, and an action listed for a bar must be allowed on one.
void TestMenuHandlerMenus::defaultToolBarsHoldToolBarActions()
{
    QList<SApplToolBar> bars;
    for (const QList<SApplToolBar>& level : tq::sApplToolBars)
        bars << level;
    for (const SApplToolBar& bar : tq::sEasyToolBars)
        bars << bar;
    for (const SApplToolBar& bar : bars) {
        QVERIFY(!bar.id.isEmpty());
        QVERIFY(!bar.actions.isEmpty());
        for (const EApplAction action : bar.actions)
            QVERIFY2(tq::applActionOnToolBar(action), qPrintable(bar.id + QStringLiteral(" %1").arg(action)));
    }
    for (const QList<EApplAction>& group : tq::sToolBarActions) {
        for (const EApplAction action : group)
            QVERIFY2(tq::applActionDraggable(action), qPrintable(QString::number(action)));
    }
    // Level 0 holds the named bars of the live view; the west and mini bars
    // have the places that the live view swaps actions at.
    QStringList ids;
    for (const SApplToolBar& bar : tq::sApplToolBars[0])
        ids << bar.id;
    QCOMPARE(ids, (QStringList{ tq::kToolbarNorth, tq::kToolbarWest, tq::kToolbarEast, tq::kToolbarMini }));
    // The places are counted from 0: 1 and 2 of the west bar are Talk and Listen, and 8 is the
    // alarm list. Adding an action before them in the table shifts them and breaks code that swaps
    // by place.
    QCOMPARE(tq::sApplToolBars[0].at(1).actions.mid(1, 2), (QList<int>{ tq::kActionTalk, tq::kActionListen }));
    QCOMPARE(tq::sApplToolBars[0].at(1).actions.at(8), tq::kActionAlarmList);
    QVERIFY(tq::sApplToolBars[0].at(2).actions.contains(tq::kActionFormat));
    QVERIFY(tq::sApplToolBars[0].at(0).actions.contains(tq::kActionPlayer));
    QVERIFY(tq::sApplToolBars[0].at(0).actions.contains(tq::kActionMailbox));
}

void TestMenuHandlerMenus::toolBarsForEachLevel_data()
{
    QTest::addColumn<int>("level");
    for (int level = 0; level < tq::kToolBarLevels; ++level)
        QTest::addRow("level %d", level) << level;
}

// Builds the bars of one level and compares each with its definition: area, orientation, whether
// it can be moved, and the actions in their order.
void TestMenuHandlerMenus::toolBarsForEachLevel()
{
    QFETCH(int, level);
    Window window;
    window.addToolBars(&window, EUserLevel(level));
    QCOMPARE(window.toolBars().size(), tq::sApplToolBars[level].size());
    for (const SApplToolBar& def : tq::sApplToolBars[level]) {
        QToolBar* bar = window.toolBar(def.id);
        QVERIFY(bar);
        QCOMPARE(window.toolBarArea(bar), Qt::ToolBarArea(def.area));
        QCOMPARE(bar->orientation(), Qt::Orientation(def.orientation));
        QCOMPARE(bar->isMovable(), def.movable);
        QCOMPARE(window.toolBarActions(def.id), def.actions);
        QVERIFY(qobject_cast<tq::CustomToolBar*>(bar));
    }
    // Building again replaces the bars.
    window.addToolBars(&window, EUserLevel(level));
    // Counts the children of the window and not only its bars: an old bar that merely waits for
    // deferred deletion would still be found here.
    QCOMPARE(window.findChildren<QToolBar*>().size(), tq::sApplToolBars[level].size());
}

void TestMenuHandlerMenus::sevenContextToolBars()
{
    Window window;
    window.withContexts = true;
    window.addToolBars(&window, eEasy);
    // The easy level has four bars of its own, and the context bars come on top of them.
    QCOMPARE(window.toolBars().size(), 4 + tq::kToolBarContexts);
    for (int context = 0; context < tq::kToolBarContexts; ++context) {
        const SApplToolBar& def = tq::sEasyToolBars[context];
        QToolBar* bar = window.toolBar(def.id);
        QVERIFY(bar);
        // isHidden() tells whether the bar itself was hidden. isVisible() would be false for all
        // bars here, as the window is never shown.
        QCOMPARE(bar->isHidden(), !def.visible);
        QCOMPARE(window.toolBarActions(def.id), def.actions);
    }
    QCOMPARE(QList<int>(std::begin(tq::sToolBarContextActions), std::end(tq::sToolBarContextActions)),
             (QList<int>{ 0, 90, 92, 115, 116, 118, 100 }));
    QVERIFY(window.toolBar(tq::kToolbarEvent));
    // The bar has to hold the handler's own QAction for recording, so that a change to the action
    // shows on the bar too.
    QVERIFY(window.toolBar(tq::kToolbarEvent)->actions().contains(window.getAction(tq::kActionRecording)));
    // Moving actions on a named bar: 167 goes, 172 comes before 168.
    window.addToolBarAction(tq::kToolbarEvent, tq::kActionSignalInput, window.getAction(tq::kActionTemperature));
    window.removeToolBarAction(tq::kToolbarEvent, tq::kActionSignalInput);
    window.addToolBarAction(tq::kToolbarEvent, tq::kActionIntercom, window.getAction(tq::kActionTemperature));
    const QList<int> event = window.toolBarActions(tq::kToolbarEvent);
    QVERIFY(!event.contains(167));
    // Direct neighbours are asked for: if 168 is at place 5, 172 has to be at 4.
    QCOMPARE(event.indexOf(172) + 1, event.indexOf(168));
    window.enableToolBars(false);
    QVERIFY(!window.toolBar(tq::kToolbarEvent)->isEnabled());
    window.enableToolBars(true);
    QVERIFY(window.toolBar(tq::kToolbarEvent)->isEnabled());
}

void TestMenuHandlerMenus::toolBarLookAndSettings()
{
    Window window;
    window.addToolBars(&window, eBeginner);
    QToolBar* north = window.toolBar(tq::kToolbarNorth);
    QCOMPARE(north->iconSize(), QSize(16, 16));
    // Reaches bars that are already built, so north is not looked up again. The value is an index
    // and not pixels: 2 gives 32 by 32.
    window.setIconSizes(2);
    QCOMPARE(north->iconSize(), QSize(32, 32));
    window.setToolButtonStyles(Qt::ToolButtonTextOnly);
    QCOMPARE(north->toolButtonStyle(), Qt::ToolButtonTextOnly);
    QCOMPARE(tq::MenuHandler::sIconSize, 2);
    // The new look also has to be in the settings at once, without a separate call to save it.
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupApplication);
    QCOMPARE(settings.value(tq::kIconSize).toInt(), 2);
    QCOMPARE(settings.value(tq::kButtonStyle).toInt(), int(Qt::ToolButtonTextOnly));
}

void TestMenuHandlerMenus::toolButtonMenuOnTheButtons()
{
    Window window;
    window.addToolBars(&window, eEasy);
    QToolButton* button = window.toolButtonForAction(tq::kActionOperationMode);
    QVERIFY(button);
    QCOMPARE(button->popupMode(), QToolButton::DelayedPopup);
    // The leading 1 is what Qt's SLOT() macro puts before a slot's name; without it the string
    // can't be connected. Setting the menu also turns the button from a delayed popup into one
    // with a menu arrow of its own.
    window.setToolButtonMenu(tq::kActionOperationMode, QList<EControlMode>{ 2, 3, 4 }, &window, "1setEnvironment()", true, true, false);
    QCOMPARE(button->popupMode(), QToolButton::MenuButtonPopup);
    QCOMPARE(button->menu(), window.toolButtonMenu(tq::kActionOperationMode));
    // Hiding only takes the menu off the button. The handler keeps it, so showing it again has to
    // bring back the same one.
    window.showToolButtonMenu(tq::kActionOperationMode, false);
    QVERIFY(!button->menu());
    window.showToolButtonMenu(tq::kActionOperationMode, true);
    QCOMPARE(button->menu(), window.toolButtonMenu(tq::kActionOperationMode));
    // Rebuilt bars keep the menu.
    window.addToolBars(&window, eEasy);
    QCOMPARE(window.toolButtonForAction(tq::kActionOperationMode)->menu(), window.toolButtonMenu(tq::kActionOperationMode));
    window.showActionMenu(tq::kActionOperationMode);
    // The popup is waited for, as it may open after the call returns, and is then hidden so that
    // it doesn't stay open over the following steps.
    QTRY_VERIFY(window.toolButtonMenu(tq::kActionOperationMode)->isVisible());
    window.toolButtonMenu(tq::kActionOperationMode)->hide();
    // A menu made and attached by the window itself.
    QMenu* mailbox = window.createToolButtonMenu(&window, tq::kActionMailbox);
    // There is one menu per action: a second call returns the first menu instead of making
    // another. kRightPTZ gets none, and the caller has to expect null.
    QCOMPARE(window.createToolButtonMenu(&window, tq::kActionMailbox), mailbox);
    QVERIFY(!window.createToolButtonMenu(&window, tq::kRightPTZ));
    window.setToolButtonMenu(window.toolButtonForAction(tq::kActionMailbox), mailbox);
    QVERIFY(window.toolButtonMenuShown(tq::kActionMailbox));
}

// Changes a bar by drops and removals, then checks that a second window at level 5 shows the
// result. The inner block destroys the first window before the second is built, so the order can
// only come from what was stored.
void TestMenuHandlerMenus::droppedActionIsStoredAndReadBackAtLevelFive()
{
    {
        Window window;
        window.addToolBars(&window, eBeginner);
        window.show();
        // The buttons have usable places only after the shown window is laid out, and the drop
        // position is taken from one of them.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QToolBar* north = window.toolBar(tq::kToolbarNorth);
        QVERIFY(north);
        // The geometry of a button is relative to the bar it lies in, which is what dropOn()
        // expects.
        const QPoint onFirstButton = window.widgetForAction(tq::kActionCameras)->geometry().center();
        // Dropped by a user onto the first button: goes before it.
        QMimeData* mime = tq::CustomToolBar::actionMimeData(tq::kActionSequencer);
        dropOn(north, mime, onFirstButton);
        delete mime;
        QCOMPARE(window.toolBarActions(tq::kToolbarNorth).first(), tq::kActionSequencer);
        window.toolBarActionRemoved(north, window.getAction(tq::kActionViewMode));
        // Without an action to go before, a dropped one is put at the end; here that is a
        // separator.
        window.toolBarActionDropped(north, 1, nullptr);
        // Goes before 39, the first button of the level's bar, and so lands behind 85, which is
        // still in front: 85, 3, 39 and so on.
        window.toolBarActionDropped(north, 3, window.getAction(tq::kActionCameras));
        // A second drop of the same action moves it.
        window.toolBarActionDropped(north, tq::kActionSequencer, nullptr);
        // Worked out from the default bar: 36 was removed, 3 stands before 39, the separator came
        // last, and 85 moved from the front to behind it. The bar thus reads 3, 39, the rest, 1,
        // 85.
        QList<int> expected = tq::sApplToolBars[1].first().actions;
        expected.removeOne(36);
        expected.insert(0, 3);
        expected << 1 << 85;
        QCOMPARE(window.toolBarActions(tq::kToolbarNorth), expected);
    }
    Window custom;
    custom.addToolBars(&custom, EUserLevel(5));
    QList<int> expected = tq::sApplToolBars[1].first().actions;
    expected.removeOne(36);
    expected.insert(0, 3);
    expected << 1 << 85;
    QCOMPARE(custom.toolBarActions(tq::kToolbarNorth), expected);
    // Level 5 shows the stored bars alone, with none of the default bars of other levels added.
    QCOMPARE(custom.toolBars().size(), 1);
}

// Writes a bar by hand as the handler stores it, an array of entries within an array of bars, with
// unknown codes among the known ones.
void TestMenuHandlerMenus::unknownStoredCodesAreDropped()
{
    {
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupApplication);
        settings.beginWriteArray(tq::kArrayToolBars, 1);
        settings.setArrayIndex(0);
        settings.setValue(tq::kID, QStringLiteral("Mine"));
        settings.setValue(tq::kTitle, QStringLiteral("Mine"));
        const QStringList codes{ QStringLiteral("Sequ"), QStringLiteral("Xyz?"), QStringLiteral("LyS0"),
                                 QStringLiteral("Sepr"), QStringLiteral(""), QStringLiteral("FulS") };
        settings.beginWriteArray(tq::kArrayToolBarEntries, codes.size());
        for (int i = 0; i < codes.size(); ++i) {
            settings.setArrayIndex(i);
            settings.setValue(tq::kAction, codes.at(i));
        }
        settings.endArray();
        settings.endArray();
    }
    orvanetest::LogCapture log(2);
    Window window;
    window.addToolBars(&window, EUserLevel(5));
    // Of six stored codes three remain, in their stored order, and each of the three others has
    // its own log line. An unknown code in the middle must not end the reading.
    QCOMPARE(window.toolBarActions(QStringLiteral("Mine")), (QList<int>{ 85, 1, 88 }));
    QCOMPARE(log.messages(2).size(), 3);
    // No area was stored, so the bar has to go to the top.
    QCOMPARE(window.toolBarArea(window.toolBar(QStringLiteral("Mine"))), Qt::TopToolBarArea);
}

// Tells the count written in the settings apart from the entries really there, and gives the
// numbers that should come out. The two rows of a hundred million need a reader that limits the
// count before it loops; one that trusted it would run practically without end.
void TestMenuHandlerMenus::storedCountsAreBounded_data()
{
    QTest::addColumn<int>("barsDeclared");
    QTest::addColumn<int>("barsPresent");
    QTest::addColumn<int>("entriesDeclared");
    QTest::addColumn<int>("entriesPresent");
    QTest::addColumn<int>("bars");
    QTest::addColumn<int>("entries");
    const int maxBars = tq::kMaxToolBars;
    const int maxEntries = tq::kMaxToolBarEntries;
    QTest::newRow("at the bounds") << maxBars << maxBars << maxEntries << maxEntries << maxBars << maxEntries;
    QTest::newRow("bars past the bound") << maxBars + 2 << maxBars + 2 << 1 << 1 << maxBars << 1;
    QTest::newRow("entries past the bound") << 1 << 1 << maxEntries + 3 << maxEntries + 3 << 1 << maxEntries;
    QTest::newRow("a hundred million bars declared") << 100000000 << 1 << 1 << 1 << 1 << 1;
    QTest::newRow("a hundred million entries declared") << 1 << 1 << 100000000 << 2 << 1 << 2;
}

void TestMenuHandlerMenus::storedCountsAreBounded()
{
    QFETCH(int, barsDeclared);
    QFETCH(int, barsPresent);
    QFETCH(int, entriesDeclared);
    QFETCH(int, entriesPresent);
    QFETCH(int, bars);
    QFETCH(int, entries);
    {
        // Separators, which a bar may hold any number of.
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupApplication);
        // The size handed over is stored as it is, whatever is written afterwards. This is how a
        // count far above the real content gets into the settings.
        settings.beginWriteArray(tq::kArrayToolBars, barsDeclared);
        for (int i = 0; i < barsPresent; ++i) {
            settings.setArrayIndex(i);
            settings.setValue(tq::kID, QStringLiteral("Bar%1").arg(i));
            settings.beginWriteArray(tq::kArrayToolBarEntries, entriesDeclared);
            for (int j = 0; j < entriesPresent; ++j) {
                settings.setArrayIndex(j);
                settings.setValue(tq::kAction, QStringLiteral("Sepr"));
            }
            settings.endArray();
        }
        settings.endArray();
    }
    orvanetest::LogCapture log(2);
    Window window;
    window.addToolBars(&window, EUserLevel(5));
    QCOMPARE(window.toolBars().size(), bars);
    QCOMPARE(window.toolBarActions(QStringLiteral("Bar0")).size(), entries);
    // One line per array whose count was above its bound (entries declared
    // but absent are dropped as unknown codes, each with its own line).
    int expectedLines = barsDeclared > bars ? 1 : 0;
    expectedLines += entriesDeclared > entries ? bars : 0;
    int boundLines = 0;
    // Only the lines about a bound are counted, as absent entries add lines of their own.
    for (const QString& line : log.messages(2))
        boundLines += line.contains(QStringLiteral("only the first")) ? 1 : 0;
    QCOMPARE(boundLines, expectedLines);
}

void TestMenuHandlerMenus::levelSetReplacesTheBars()
{
    Window window;
    window.addToolBars(&window, eBeginner);
    // Stores the bars of level 3 as the user's own, which is why the new window at level 5 below
    // gets the same number of bars.
    window.toolBarToolBarDropped(3);
    QCOMPARE(window.toolBars().size(), tq::sApplToolBars[3].size());
    // There is no set 9, so the call has to leave the bars as they are.
    window.toolBarToolBarDropped(9);
    QCOMPARE(window.toolBars().size(), tq::sApplToolBars[3].size());
    Window custom;
    custom.addToolBars(&custom, EUserLevel(5));
    QCOMPARE(custom.toolBars().size(), tq::sApplToolBars[3].size());
}

void TestMenuHandlerMenus::userLevelSwitch()
{
    Window window;
    window.records = mainWindowRecords();
    window.addMenuBar(eBeginner);
    window.addToolBars(&window, eBeginner);
    // One call has to do it all: change the static level, move the check mark, rebuild menus and
    // bars, and store the level.
    window.setUserLevel(2);
    QCOMPARE(tq::MenuHandler::sUserLevel, 2);
    QVERIFY(window.actionChecked(tq::userLevelAction(2)));
    QVERIFY(!window.actionChecked(tq::userLevelAction(1)));
    QCOMPARE(window.toolBars().size(), tq::sApplToolBars[2].size());
    // Exactly one more setup, at level 2, so the switch may not rebuild the menus twice.
    QCOMPARE(window.levels, (QList<int>{ 1, 2 }));
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupApplication);
    QCOMPARE(settings.value(tq::kUserLevel).toInt(), 2);
    // 4 is no level to switch to; the call is ignored and 2 stays.
    window.setUserLevel(4);
    QCOMPARE(tq::MenuHandler::sUserLevel, 2);
}

// Follows the log over three steps: a first connect, a repeated connect with a change of level,
// and a second handler. The handler remembers which slots it has reported, and this memory belongs
// to one handler alone.
void TestMenuHandlerMenus::missingSlotsOfShownActionsAreLoggedOnce()
{
    orvanetest::LogCapture log(2);
    Window window;
    // 53 and 54 share one slot; the sub-menu 52 itself runs nothing.
    window.records = MenuRecords{ SApplMenu(3, 0, 2, 52, 63), SApplMenu(10, 52, 2, 53, 54) };
    window.addMenuBar(eBeginner);
    window.addToolBars(&window, eBeginner);
    // Sorted by code and without 52, which only opens a sub-menu. The records give 53, 54 and 63;
    // the rest come from the beginner bars.
    QCOMPARE(window.shownActions(), (QList<int>{ 14, 36, 37, 39, 53, 54, 63, 88 }));
    window.connectActions();
    // 36 and 37 name no slot; the actions the window does not show (47 and
    // the rest of the table) are not its buttons.
    const QStringList beginner{ missingSlotLine(14), missingSlotLine(39), missingSlotLine(53), missingSlotLine(63),
                                missingSlotLine(88) };
    QCOMPARE(log.messages(2), beginner);

    // Rebuilding logs only the slots that were not logged before: Expert
    // adds the bars with 84, 47, 28 and 113 (print() is the handler's own).
    log.clear();
    // Has to add no line, since these slots were all reported above. Any repeat would show up in
    // the comparison two lines down.
    window.connectActions();
    window.setUserLevel(eExpert);
    QCOMPARE(log.messages(2), (QStringList{ missingSlotLine(47), missingSlotLine(84), missingSlotLine(113) }));

    // Another handler logs its own; the actions of hidden bars count.
    log.clear();
    Window other;
    other.records = window.records;
    other.withContexts = true;
    other.addMenuBar(eBeginner);
    other.addToolBars(&other, eEasy);
    QVERIFY(other.toolBar(tq::kToolbarEvent)->isHidden());
    QVERIFY(other.shownActions().contains(162));
    other.connectActions();
    // 162 is on a hidden context bar and is reported all the same. 53 shows up again although the
    // first window logged it.
    QVERIFY(log.messages(2).contains(missingSlotLine(162)));
    QVERIFY(log.messages(2).contains(missingSlotLine(53)));
}

void TestMenuHandlerMenus::environmentMenu()
{
    QString active = QStringLiteral("office");
    // The second function refers to the local variable, so changing active is enough to change the
    // answer. The source is static and would outlive the case, but it is replaced below, and
    // init() replaces it as well before another case runs.
    tq::MenuHandler::setEnvironmentSource(
        [] {
            return QList<QPair<QString, QString>>{ qMakePair(QStringLiteral("home"), QStringLiteral("Home")),
                                                   qMakePair(QStringLiteral("office"), QStringLiteral("Office")) };
        },
        [&active] { return active; });
    Window window;
    window.records = liveViewRecords();
    window.addMenuBar(eEasy);
    QMenu* environments = window.getSubMenu(tq::kSubMenuEnvironments);
    // The first entry opens the editor and the second is a separator, so the environments start at
    // index 2: Home at 2 and Office at 3.
    QCOMPARE(tq::MenuHandler::menuTexts(environments),
             (QStringList{ tq::applActionText(tq::kActionEditEnvironments).remove(QLatin1Char('&')), QString(), QStringLiteral("Home"),
                           QStringLiteral("Office") }));
    QVERIFY(environments->actions().at(3)->isChecked());
    active = QStringLiteral("home");
    // Assigning active alone changes nothing in the menu; the check mark moves with this update.
    // The size of 4 after it shows that the entries were replaced and not added again.
    tq::MenuHandler::updateEnvironmentMenus();
    QVERIFY(environments->actions().at(2)->isChecked());
    QCOMPARE(environments->actions().size(), 4);
    environments->actions().at(3)->trigger();
    QCOMPARE(window.environments, QStringList{ QStringLiteral("office") });
    // Without a source of its own the menu shows the device store's.
    tq::MenuHandler::setEnvironmentSource(tq::MenuHandler::EnvironmentList(), tq::MenuHandler::ActiveEnvironment());
    tq::MenuHandler::updateEnvironmentMenus();
    const QList<QPair<QString, QString>> stored = tq::NodeDB::getDB()->environments().getList();
    // With no environments the separator is left out too, which leaves the edit entry alone.
    // Otherwise it is edit entry, separator and one entry each: three environments give 5.
    QCOMPARE(environments->actions().size(), stored.isEmpty() ? 1 : 2 + stored.size());
}

void TestMenuHandlerMenus::styleSheets()
{
    QTemporaryDir program;
    qputenv("ORVANE_APPLICATION_DIR", QFile::encodeName(program.path()));
    QDir(program.path()).mkpath(QStringLiteral("StyleSheets"));
    const QString folder = program.path() + QStringLiteral("/StyleSheets/");
    // Orvane is written first but expected second, so the list has to be sorted by name. It holds
    // names without the suffix, and notes.txt must not be in it.
    for (const QString& name : { QStringLiteral("Orvane"), QStringLiteral("Dark") }) {
        QFile file(folder + name + QStringLiteral(".css"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("QWidget { color: %1; }").arg(name).toUtf8());
    }
    QFile other(folder + QStringLiteral("notes.txt"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    QCOMPARE(tq::MenuHandler::getStyleSheets(QStringLiteral("StyleSheets")),
             (QStringList{ QStringLiteral("Dark"), QStringLiteral("Orvane") }));
    QCOMPARE(tq::MenuHandler::sStyleSheetsDir.absolutePath(), QDir(folder).absolutePath());

    Window window;
    window.setStyleSheetFile(tq::MenuHandler::sStyleSheetsDir.absoluteFilePath(QStringLiteral("Dark.css")));
    QCOMPARE(tq::MenuHandler::sStyleSheetName, QStringLiteral("Dark"));
    QCOMPARE(tq::MenuHandler::sStyleSheetString, QStringLiteral("QWidget { color: Dark; }"));
    QCOMPARE(window.styleSheets, QStringList{ QStringLiteral("QWidget { color: Dark; }") });
    orvanetest::LogCapture log(2);
    // A file that can't be read must change nothing: the name stays Dark, no sheet is passed to
    // the window, and one line is logged.
    window.setStyleSheetFile(folder + QStringLiteral("Missing.css"));
    QCOMPARE(tq::MenuHandler::sStyleSheetName, QStringLiteral("Dark"));
    QCOMPARE(window.styleSheets.size(), 1);
    QCOMPARE(log.messages(2).size(), 1);

    QVERIFY(tq::MenuHandler::getStyleSheets(QStringLiteral("NoSuchFolder")).isEmpty());
    qunsetenv("ORVANE_APPLICATION_DIR");
}

// Covers where a snapshot is stored and how its name is made, including a name that would lead out
// of the folder.
void TestMenuHandlerMenus::snapshots()
{
    QTemporaryDir folder;
    {
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupPreferences);
        settings.beginGroup(tq::kGroupGeneral);
        settings.setValue(tq::kSnapShots, folder.path());
    }
    Window window;
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    // Dots and slashes become underscores: the six characters of "../../" give six of them and the
    // slash before Door one more, which makes "______Front_Door_" and keeps the file in the chosen
    // folder.
    const QString path = window.saveSnapshot(image, QStringLiteral("../../Front/Door"));
    QCOMPARE(QFileInfo(path).absolutePath(), QDir(folder.path()).absolutePath());
    QVERIFY(QFileInfo(path).fileName().startsWith(QStringLiteral("______Front_Door_")));
    QCOMPARE(QImage(path).size(), image.size());
    // The same name within the same second gets a file of its own.
    const QString second = window.saveSnapshot(image, QStringLiteral("../../Front/Door"));
    // The first file has to survive as well, so the second call may neither overwrite nor rename
    // it.
    QVERIFY(second != path);
    QVERIFY(QFile::exists(path));

    bool thrown = false;
    try {
        // An empty image is answered with an exception and not with an empty path, so callers have
        // to be ready to catch it.
        window.saveSnapshot(QImage(), QStringLiteral("Door"));
    } catch (const tq::ExceptionQt&) {
        thrown = true;
    }
    QVERIFY(thrown);
}

// Calls the printing directly, without a dialog, and needs no shown window, only one with a size.
void TestMenuHandlerMenus::printToPdf()
{
    QTemporaryDir folder;
    Window window;
    window.resize(320, 240);
    const QString path = folder.filePath(QStringLiteral("window.pdf"));
    QVERIFY(window.printToPdf(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A PDF file begins with these four characters, so this tells a real document from a file that
    // was merely created.
    QVERIFY(file.read(4) == "%PDF");
    orvanetest::LogCapture log(2);
    // Folders are not created on the way: a path in a missing folder fails, as does an empty path.
    // Both are reported by the return value and not by an exception.
    QVERIFY(!window.printToPdf(folder.filePath(QStringLiteral("missing/folder/window.pdf"))));
    QVERIFY(!window.printToPdf(QString()));
}

ORVANE_TEST_MAIN(TestMenuHandlerMenus)
#include "tst_menuhandler_menus.moc"
