/*
 * Builds a window's menus, tool bars and actions from static tables and keeps them in step with
 * the user level, the focused text field, the open windows and customising. The constructor makes
 * the QActions; addMenuBar and addToolBars then place these shared actions as the level's records
 * tell. Tool bars pass through definitions: setupToolBars fills them, rebuildToolBars turns them
 * into widgets, and changes to a bar are copied back before they are saved. Lists shared by the
 * handlers carry changes of windows and environments to each of them. The last part loads style
 * sheets, saves snapshots and prints.
 */
#include "appblocks/MenuHandler.h"
#include "appblocks/MenuHandlerData.h"

#include "appblocks/ApplActionIds.h"
#include "appblocks/ApplActionSlider.h"
#include "appblocks/ApplActions.h"
#include "appblocks/ApplSettings.h"
#include "appblocks/MenuHandlerAgent.h"
#include "appblocks/ToolBarDefaults.h"
#include "basis/ExceptionQt.h"
#include "basis/FourCharEnum.h"
#include "basis/LogQt.h"
#include "byteio/FileUtils.h"
#include "devicestore/NodeDB.h"
#include "guitools/UserManager.h"
#include "guiwidgets/CustomToolBar.h"
#include "printkit/SimplePrintContext.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace tq {

// Static, so one value holds for the whole program, while the setters below change the menus and
// bars of their own handler only.
int MenuHandler::sUserLevel = 1;
int MenuHandler::sIconSize = 0;
int MenuHandler::sToolButtonStyle = 3;
QString MenuHandler::sStyleSheetName;
QStringList MenuHandler::sStyleSheets;
QDir MenuHandler::sStyleSheetsDir;
QString MenuHandler::sStyleSheetString;

using namespace menudetail;

namespace {

// The menu that closes the menu bar.
constexpr int kHelpMenu = 8;

// The platform's usual keys of the standard entries.
QList<QKeySequence> standardKeys(EApplAction action)
{
    // A platform may bind several keys to one entry, so whole lists are returned. The empty list
    // leaves an action without a shortcut.
    switch (action) {
    case kActionHelp:
        return QKeySequence::keyBindings(QKeySequence::HelpContents);
    case kActionNewWindow:
        return QKeySequence::keyBindings(QKeySequence::New);
    case kActionOpenLayout:
        return QKeySequence::keyBindings(QKeySequence::Open);
    case kActionClose:
        return QKeySequence::keyBindings(QKeySequence::Close);
    case kActionSave:
        return QKeySequence::keyBindings(QKeySequence::Save);
    case kActionExit:
        return QKeySequence::keyBindings(QKeySequence::Quit);
    default:
        return QList<QKeySequence>();
    }
}

// The handlers alive now, kept by constructor and destructor. A static inside a function exists
// from the first call on, whatever order the program's statics are built in.
QList<MenuHandler*>& handlers()
{
    static QList<MenuHandler*> list;
    return list;
}

// The windows listed in the window menus. A QPointer turns null when its window dies, so readers
// must skip null entries.
QList<QPointer<QWidget>>& menuWindows()
{
    static QList<QPointer<QWidget>> list;
    return list;
}

QPointer<UserManager>& sharedUserManager()
{
    static QPointer<UserManager> manager;
    return manager;
}

MenuHandler::EnvironmentList& environmentList()
{
    static MenuHandler::EnvironmentList list;
    return list;
}

MenuHandler::ActiveEnvironment& activeEnvironment()
{
    static MenuHandler::ActiveEnvironment active;
    return active;
}

// Size 0 gives 16 pixels, 2 gives 32, and anything else, 1 included, gives 24, so an odd number
// from the settings still yields a usable size.
QSize iconPixels(int size)
{
    switch (size) {
    case 0:
        return QSize(16, 16);
    case 2:
        return QSize(32, 32);
    default:
        return QSize(24, 24);
    }
}

// The range is checked before the cast, so a number such as 9 from an edited settings file becomes
// the follow style and not an invalid enum value.
Qt::ToolButtonStyle buttonStyle(int style)
{
    return style >= Qt::ToolButtonIconOnly && style <= Qt::ToolButtonFollowStyle ? Qt::ToolButtonStyle(style)
                                                                                   : Qt::ToolButtonFollowStyle;
}

// Accepts exactly one area. A combination such as 3 (left and right), or 0, falls back to the top,
// because a bar is placed in a single area.
Qt::ToolBarArea toolBarArea(int area)
{
    switch (area) {
    case Qt::LeftToolBarArea:
    case Qt::RightToolBarArea:
    case Qt::TopToolBarArea:
    case Qt::BottomToolBarArea:
        return Qt::ToolBarArea(area);
    default:
        return Qt::TopToolBarArea;
    }
}

} // namespace

// The agent must exist before createActions, which makes it the parent of the actions and the
// receiver of signals. The closing refreshWindowMenu lists windows that were registered before
// this handler existed.
MenuHandler::MenuHandler(QObject* owner, QWidget* widget, QMenuBar* menuBar, UserManager* userManager)
    : d(new Data)
{
    d->owner = owner;
    d->widget = widget;
    d->menuBar = menuBar;
    d->userManager = userManager;
    // The first user manager given to a handler becomes the shared one; another takes its place
    // only after that one has been destroyed.
    if (userManager && !sharedUserManager())
        sharedUserManager() = userManager;
    d->agent = new MenuHandlerAgent(this);
    createActions();
    handlers().append(this);
    refreshWindowMenu();
}

// Leaves the shared list first, so that a window closing meanwhile does not call a handler that is
// being taken apart. Bars and menus are children of windows that may have gone already; their
// QPointers are null then, and deleting null does nothing. The agent goes last and takes the
// actions it is parent of with it.
MenuHandler::~MenuHandler()
{
    handlers().removeAll(this);
    for (const QPointer<QToolBar>& bar : d->toolBars)
        delete bar.data();
    for (const QPointer<QMenu>& menu : d->toolMenus)
        delete menu.data();
    for (const QPointer<QMenu>& menu : d->subMenus)
        delete menu.data();
    for (const QPointer<QMenu>& menu : d->menus)
        delete menu.data();
    delete d->agent;
}

// ---- Construction -----------------------------------------------------------

void MenuHandler::createActions()
{
    // Menus 0 to 9 become QMenu objects; 10 is skipped, since it only marks records that fill
    // sub-menus. Menus 1 and 2 must exist before the two connects that follow the loop.
    for (int m = 0; m < kApplMenuCount; ++m) {
        if (m == kApplSubMenus)
            continue;
        QMenu* menu = new QMenu(applMenuTitle(m), d->widget);
        menu->setObjectName(QStringLiteral("menu%1").arg(m));
        d->menus.insert(m, menu);
    }
    QObject::connect(d->menus.value(1), &QMenu::aboutToShow, d->agent, &MenuHandlerAgent::updateEditMenu);
    QObject::connect(d->menus.value(2), &QMenu::aboutToShow, d->agent, &MenuHandlerAgent::refreshWindowMenu);

    for (int i = 0; i < sApplActionRows; ++i) {
        const SApplAction& row = sApplActions[i];
        const QString code = QString::fromLatin1(row.code);
        QAction* action = nullptr;
        switch (row.kind) {
        case eKindSubMenu: {
            // A sub-menu brings its own action, which the menu owns. The menu goes into subMenus
            // and its action into actions, so text, tip and icon are set below as for a plain
            // action.
            QMenu* menu = new QMenu(applActionText(row.action), d->widget);
            menu->setObjectName(code);
            d->subMenus.insert(row.action, menu);
            action = menu->menuAction();
            break;
        }
        case eKindSlider:
            action = new ApplActionSlider(d->agent);
            break;
        case eKindMenuItem:
        case eKindButton:
        case eKindMenuButton:
        case eKindHoldButton:
            action = new QAction(d->agent);
            break;
        default:
            // Separators and spaces are made where they are placed; looks
            // and rights have no action of their own.
            break;
        }
        if (!action)
            continue;
        action->setObjectName(code);
        // toolBarActions, prepareButton and refreshButtons read this property to learn which table
        // action a QAction stands for.
        action->setProperty(kApplActionProperty, row.action);
        action->setText(applActionText(row.action));
        action->setToolTip(applActionToolTip(row.action));
        action->setStatusTip(applActionStatusTip(row.action));
        action->setCheckable(row.checkable);
        action->setData(row.action);
        action->setIcon(applActionIcon(row.action));
        action->setIconVisibleInMenu(row.kind != eKindMenuItem && row.kind != eKindSubMenu);
        action->setShortcuts(standardKeys(row.action));
        d->actions.insert(row.action, action);
    }
    // The edit entries are wired to the agent and not to the owner, since they work on whichever
    // widget has the focus.
    for (EApplAction edit = 31; edit <= 35; ++edit) {
        if (QAction* action = d->actions.value(edit))
            QObject::connect(action, &QAction::triggered, d->agent, &MenuHandlerAgent::editTriggered,
                             Qt::UniqueConnection);
    }
    updateEditMenu();
}

QObject* MenuHandler::owner() const
{
    return d->owner;
}

QWidget* MenuHandler::handlerWidget() const
{
    return d->widget;
}

QMenuBar* MenuHandler::handlerMenuBar() const
{
    return d->menuBar;
}

UserManager* MenuHandler::userManager() const
{
    // The handler's own manager goes before the shared one. The result is null when neither is
    // set, so callers must check it.
    return d->userManager ? d->userManager.data() : sharedUserManager().data();
}

// ---- Menus ------------------------------------------------------------------

QList<SApplMenu>& MenuHandler::applMenus()
{
    return d->applMenus;
}

void MenuHandler::appendMenu(const SApplMenu& menu)
{
    d->applMenus.append(menu);
}

void MenuHandler::setupMenus(EUserLevel level)
{
    // The menus every window has: File (layout entries above the Easy
    // level), Edit and Help. Owners add theirs after these; an owner that
    // builds these menus itself does not call the base.
    if (level == eEasy)
        appendMenu(SApplMenu(0, 0, 9, 17, 1, 27, 28, 29, 30, 1, 13, 26));
    else
        appendMenu(SApplMenu(0, 0, 13, 11, 12, 17, 1, 14, 1, 27, 28, 29, 30, 1, 13, 26));
    // Menu number 10 with sub-entry 17 fills the sub-menu of action 17. The third number is the
    // count and must equal the number of entries that follow, here 3.
    appendMenu(SApplMenu(kApplSubMenus, 17, 3, 18, 19, 20));
    appendMenu(SApplMenu(1, 0, 6, 31, 32, 33, 34, 1, 35));
    appendMenu(SApplMenu(8, 0, 5, 7, 79, 1, 8, 9));
}

// A non-zero sub-entry or menu 10 selects a sub-menu, keyed by the sub-entry: (10, 17) gives the
// sub-menu of action 17, while (0, 0) gives menu 0. The result is null for a number without a
// menu. isSubMenu is written in either case and must not be null.
QMenu* MenuHandler::menuOfRecord(const SApplMenu& record, bool* isSubMenu)
{
    const bool sub = record.subEntry != 0 || record.menu == kApplSubMenus;
    *isSubMenu = sub;
    return sub ? d->subMenus.value(record.subEntry).data() : d->menus.value(record.menu).data();
}

// Can run again, as it does from setUserLevel: the records are collected anew and the menus they
// fill are emptied first. The shared actions survive this, because the agent or their sub-menu
// owns them.
void MenuHandler::addMenuBar(EUserLevel level)
{
    d->applMenus.clear();
    setupMenus(level);

    QSet<QMenu*> filled;
    QList<int> barMenus;
    for (const SApplMenu& record : d->applMenus) {
        bool sub = false;
        QMenu* target = menuOfRecord(record, &sub);
        if (!target) {
            TQ_LOG(2) << L"MenuHandler::addMenuBar - no menu " << record.menu << L" / " << record.subEntry;
            continue;
        }
        // The bar shows its menus in the order in which they first appear in the records, apart
        // from Help.
        if (!sub && !barMenus.contains(record.menu))
            barMenus.append(record.menu);
        // A menu is emptied at its first record with entries, and later records for it append.
        // Without the set, a second record would wipe out the entries of the first. clear also
        // deletes actions the menu itself owns, such as separators and window entries.
        if (!record.items.isEmpty() && !filled.contains(target)) {
            target->clear();
            filled.insert(target);
        }
        for (const EApplAction item : record.items) {
            const SApplAction* row = applAction(item);
            if (item == kApplActionSeparator) {
                target->addSeparator();
            } else if (item == kApplActionSpace) {
                continue;
            } else if (row && row->kind == eKindSubMenu) {
                QMenu* subMenu = d->subMenus.value(item);
                // A sub-menu listed in its own record would contain itself, so that entry is left
                // out.
                if (subMenu && subMenu != target)
                    target->addMenu(subMenu);
            } else if (QAction* action = d->actions.value(item)) {
                target->addAction(action);
            } else {
                TQ_LOG(2) << L"MenuHandler::addMenuBar - action " << item << L" has no menu entry";
            }
        }
    }
    if (d->menuBar) {
        // Help stays the last menu of the bar, whoever added it first.
        if (barMenus.removeAll(kHelpMenu))
            barMenus.append(kHelpMenu);
        // Emptying the bar takes the menus off it but leaves the QMenu objects alive, so the same
        // ones can be added again.
        d->menuBar->clear();
        for (const int menu : barMenus)
            d->menuBar->addMenu(d->menus.value(menu));
    }
    d->menusBuilt = true;
    // These two must come after the records: they append below what the records placed, and their
    // earlier entries may have been deleted by clear.
    refreshWindowMenu();
    updateEnvironmentMenu();
}

QMenu* MenuHandler::getMenu(int menu) const
{
    return d->menus.value(menu).data();
}

QMenu* MenuHandler::getSubMenu(EApplAction action) const
{
    return d->subMenus.value(action).data();
}

void MenuHandler::setMenuTitles()
{
    for (auto it = d->menus.constBegin(); it != d->menus.constEnd(); ++it) {
        if (it.value())
            it.value()->setTitle(applMenuTitle(it.key()));
    }
    for (auto it = d->subMenus.constBegin(); it != d->subMenus.constEnd(); ++it) {
        if (it.value())
            it.value()->setTitle(applActionText(it.key()));
    }
}

// A separator gives an empty string, so positions in the list match those in the menu. A null menu
// gives an empty list.
QStringList MenuHandler::menuTexts(const QMenu* menu)
{
    QStringList texts;
    if (!menu)
        return texts;
    for (const QAction* action : menu->actions())
        texts.append(action->isSeparator() ? QString() : plainText(action->text()));
    return texts;
}

// Null and already listed windows are ignored, so the connections below are made once per window.
// They use qApp as context and not a handler, since they must go on working after the handler that
// registered the window is gone.
void MenuHandler::addWindowToMenu(QWidget* window)
{
    if (!window)
        return;
    QList<QPointer<QWidget>>& windows = menuWindows();
    for (const QPointer<QWidget>& known : windows) {
        if (known == window)
            return;
    }
    windows.append(window);
    QObject::connect(window, &QObject::destroyed, qApp, [](QObject* gone) {
        QList<QPointer<QWidget>>& list = menuWindows();
        // Runs backwards, because removeAt shifts the entries behind it. The QPointer of the dying
        // window is already null when destroyed arrives, so null entries are removed too.
        for (int i = list.size() - 1; i >= 0; --i) {
            if (!list.at(i) || list.at(i).data() == gone)
                list.removeAt(i);
        }
        for (MenuHandler* handler : handlers())
            handler->refreshWindowMenu();
    });
    QObject::connect(window, &QWidget::windowTitleChanged, qApp, [] {
        for (MenuHandler* handler : handlers())
            handler->refreshWindowMenu();
    });
    for (MenuHandler* handler : handlers())
        handler->refreshWindowMenu();
}

// Rebuilds the window part of menu 2: the former entries are deleted, then one for each living
// window is appended. Pointers in windowEntries are null where clear in addMenuBar has already
// deleted the action, hence the test before each delete.
void MenuHandler::refreshWindowMenu()
{
    QMenu* menu = d->menus.value(2);
    if (!menu)
        return;
    for (const QPointer<QAction>& entry : d->windowEntries) {
        if (entry) {
            d->windowOfEntry.remove(entry.data());
            delete entry.data();
        }
    }
    d->windowEntries.clear();
    d->windowOfEntry.clear();
    QList<QPointer<QWidget>> windows;
    for (const QPointer<QWidget>& window : menuWindows()) {
        if (window)
            windows.append(window);
    }
    if (windows.isEmpty())
        return;
    // The separator is needed only below other entries. It is kept in windowEntries, so that the
    // next refresh removes it as well.
    if (!menu->isEmpty()) {
        QAction* separator = menu->addSeparator();
        d->windowEntries.append(separator);
    }
    for (const QPointer<QWidget>& window : windows) {
        QString title = window->windowTitle();
        // [*] is Qt's placeholder for the modified mark; a window's title bar replaces it, but a
        // menu would show it as it stands.
        title.remove(QStringLiteral("[*]"));
        if (title.isEmpty())
            title = QCoreApplication::applicationName();
        QAction* entry = new QAction(title, menu);
        entry->setObjectName(QStringLiteral("windowEntry"));
        QObject::connect(entry, &QAction::triggered, d->agent, &MenuHandlerAgent::windowEntryTriggered);
        menu->addAction(entry);
        d->windowEntries.append(entry);
        d->windowOfEntry.insert(entry, window);
    }
}

// Does nothing if the window has died since the entry was made. A minimised window needs
// showNormal, because show would leave it minimised; raise and activateWindow then bring it
// forward and ask for the focus.
void MenuHandler::activateWindowEntry(QAction* entry)
{
    QWidget* window = d->windowOfEntry.value(entry).data();
    if (!window)
        return;
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
}

// Replaces the device store as the source of environments for the whole program. Menus already
// filled keep their entries until updateEnvironmentMenus or addMenuBar runs.
void MenuHandler::setEnvironmentSource(const EnvironmentList& environments, const ActiveEnvironment& active)
{
    environmentList() = environments;
    activeEnvironment() = active;
}

void MenuHandler::updateEnvironmentMenu()
{
    QMenu* menu = d->subMenus.value(21);
    if (!menu)
        return;
    // The former entries and their group go first, so repeated calls do not double them. With no
    // environments the menu keeps just what its records placed there.
    for (const QPointer<QAction>& entry : d->environmentEntries)
        delete entry.data();
    d->environmentEntries.clear();
    delete d->environmentGroup.data();
    // The device store's environments unless the program set a source.
    const QList<QPair<QString, QString>> environments =
        environmentList() ? environmentList()() : NodeDB::getDB()->environments().getList();
    if (environments.isEmpty())
        return;
    const QString active = environmentList() ? (activeEnvironment() ? activeEnvironment()() : QString())
                                             : NodeDB::getDB()->activeEnvironment();
    if (!menu->isEmpty())
        d->environmentEntries.append(menu->addSeparator());
    // The owner's slot, or the application's.
    const QByteArray slot("setEnvironment()");
    // The slot is looked up by its signature at run time, since the owner is a plain QObject here.
    // The owner goes before the application; if neither has the slot, the entries are shown but
    // not connected.
    const QObject* receiver = methodIndex(d->owner, slot) >= 0 ? d->owner.data() : nullptr;
    if (!receiver && methodIndex(qApp, slot) >= 0)
        receiver = qApp;
    QActionGroup* group = new QActionGroup(menu);
    d->environmentGroup = group;
    for (const auto& environment : environments) {
        QAction* entry = new QAction(environment.second, menu);
        // setEnvironment takes no argument, so the environment's key travels as the entry's data,
        // while the menu shows the second value of the pair.
        entry->setData(environment.first);
        entry->setCheckable(true);
        entry->setChecked(environment.first == active);
        group->addAction(entry);
        menu->addAction(entry);
        if (receiver)
            QObject::connect(entry, SIGNAL(triggered()), receiver, SLOT(setEnvironment()));
        d->environmentEntries.append(entry);
    }
}

void MenuHandler::updateEnvironmentMenus()
{
    for (MenuHandler* handler : handlers())
        handler->updateEnvironmentMenu();
}

// ---- Tool bars --------------------------------------------------------------

QMap<QString, SApplToolBar>& MenuHandler::toolBarDefinitions()
{
    return d->toolBarDefs;
}

// Replaces the definitions as a whole: levels 0 to 3 take the built-in table, level 5 the bars
// kept in the settings, and another number, such as 4, leaves none.
void MenuHandler::setupToolBars(EUserLevel level)
{
    d->toolBarDefs.clear();
    const int number = int(level);
    if (number >= 0 && number < kToolBarLevels) {
        for (const SApplToolBar& bar : sApplToolBars[number])
            d->toolBarDefs.insert(bar.id, bar);
    } else if (number == 5) {
        readToolBarsFromSettings();
    }
}

void MenuHandler::addToolBars(QMainWindow* window, EUserLevel level)
{
    // setUserLevel later takes a remembered window as the sign that this handler has tool bars to
    // rebuild.
    d->mainWindow = window;
    setupToolBars(level);
    rebuildToolBars();
}

// Throws the bars away and builds new ones from toolBarDefs. That map is sorted by id, so bars are
// added in the order of their ids and not in that of the tables. Without a main window the former
// bars go and nothing is built.
void MenuHandler::rebuildToolBars()
{
    for (const QPointer<QToolBar>& bar : d->toolBars) {
        if (bar && d->mainWindow)
            d->mainWindow->removeToolBar(bar);
        delete bar.data();
    }
    d->toolBars.clear();
    QMainWindow* window = d->mainWindow;
    if (!window)
        return;
    for (const SApplToolBar& def : d->toolBarDefs) {
        CustomToolBar* bar = new CustomToolBar(window, false, def.id);
        // The definition holds the untranslated text, so the title takes the language in use when
        // the bar is built.
        bar->setWindowTitle(QCoreApplication::translate("MenuHandler", def.title.toUtf8().constData()));
        bar->setMovable(def.movable);
        bar->setFloatable(def.floatable);
        bar->setIconSize(iconPixels(def.iconSize));
        bar->setToolButtonStyle(buttonStyle(def.toolButtonStyle));
        bar->setOrientation(def.orientation == Qt::Vertical ? Qt::Vertical : Qt::Horizontal);
        const Qt::ToolBarArea area = toolBarArea(def.area);
        // Bits outside Qt's four areas are masked off and the bar's own area is then added, so a
        // bar may stay where it is placed: allowed 8 with area 4 gives 12.
        Qt::ToolBarAreas allowed = Qt::ToolBarAreas(def.allowedAreas) & Qt::AllToolBarAreas;
        bar->setAllowedAreas(allowed | area);
        window->addToolBar(area, bar);
        for (const EApplAction action : def.actions) {
            const SApplAction* row = applAction(action);
            if (!row || !applActionOnToolBar(action)) {
                TQ_LOG(2) << L"MenuHandler::addToolBars - action " << action << L" cannot go on " << def.id;
                continue;
            }
            // Separators and spaces are made afresh for each place, as one QAction can stand on a
            // bar just once. The number is set on the new action by hand, so that toolBarActions
            // can read it back.
            if (action == kApplActionSeparator) {
                bar->addSeparator()->setProperty(kApplActionProperty, action);
            } else if (action == kApplActionSpace) {
                QWidget* space = new QWidget(bar);
                space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
                bar->addWidget(space)->setProperty(kApplActionProperty, action);
            } else if (QAction* qaction = getAction(action)) {
                bar->addAction(qaction);
                // The bar makes the button in addAction, so prepareButton must come after it.
                prepareButton(bar, qaction);
            }
        }
        bar->setHidden(!def.visible);
        d->toolBars.append(bar);

        // Customising drops go to the owner's slots when it has them,
        // otherwise straight to this handler.
        const bool ownerDrops = methodIndex(d->owner, "actionDropped(QToolBar*,QString,QAction*)") >= 0;
        // With a slot of its own the owner alone receives the drop and the agent gets nothing, so
        // the owner's slot has to see to the change. The two signals below are shared out in the
        // same way.
        if (ownerDrops) {
            QObject::connect(bar, SIGNAL(actionDropped(QToolBar*,QString,QAction*)), d->owner,
                             SLOT(actionDropped(QToolBar*,QString,QAction*)));
        } else {
            QObject::connect(bar, &CustomToolBar::actionDropped, d->agent, &MenuHandlerAgent::actionDropped);
        }
        if (methodIndex(d->owner, "actionRemoved(QToolBar*,QAction*)") >= 0)
            QObject::connect(bar, SIGNAL(actionRemoved(QToolBar*,QAction*)), d->owner,
                             SLOT(actionRemoved(QToolBar*,QAction*)));
        else
            QObject::connect(bar, &CustomToolBar::actionRemoved, d->agent, &MenuHandlerAgent::actionRemoved);
        if (methodIndex(d->owner, "toolBarDropped(QString)") >= 0)
            QObject::connect(bar, SIGNAL(toolBarDropped(QString)), d->owner, SLOT(toolBarDropped(QString)));
        else
            QObject::connect(bar, &CustomToolBar::toolBarDropped, d->agent, &MenuHandlerAgent::toolBarDropped);
    }
}

// Sets up the button that a bar has made for an action; without a bar or a button nothing happens.
// It may run repeatedly for one button, as from refreshButtons: the connections are unique, and
// installing the same event filter again does not double it.
void MenuHandler::prepareButton(QToolBar* bar, QAction* action)
{
    QWidget* widget = bar ? bar->widgetForAction(action) : nullptr;
    if (!widget)
        return;
    const int number = action->property(kApplActionProperty).toInt();
    widget->setObjectName(action->objectName());
    if (QToolButton* button = qobject_cast<QToolButton*>(widget)) {
        QMenu* menu = d->toolMenus.value(number);
        // The menu hangs on the button only while toolMenuShown says so. Otherwise it is taken off
        // again and the popup mode goes back to Qt's default.
        const bool shown = menu && d->toolMenuShown.value(number, false);
        button->setMenu(shown ? menu : nullptr);
        button->setPopupMode(shown ? QToolButton::MenuButtonPopup : QToolButton::DelayedPopup);
        if (d->clicked.contains(number))
            button->setDown(true);
    }
    if (QAbstractButton* button = qobject_cast<QAbstractButton*>(widget)) {
        QObject::connect(button, &QAbstractButton::pressed, d->agent, &MenuHandlerAgent::buttonPressed,
                         Qt::UniqueConnection);
        QObject::connect(button, &QAbstractButton::released, d->agent, &MenuHandlerAgent::buttonReleased,
                         Qt::UniqueConnection);
        button->installEventFilter(d->agent);
        // Buttons die with their bar, so the press and release connections are kept by action
        // number and made again here on the new button. Those whose receiver has been destroyed
        // are passed over.
        for (const Data::ButtonConnection& connection : d->buttonConnections) {
            if (connection.action != number || !connection.receiver)
                continue;
            const int index = methodIndex(connection.receiver, connection.slot);
            const QMetaObject* meta = &QAbstractButton::staticMetaObject;
            // The slot is known only by its signature, so both ends are connected as QMetaMethod
            // objects; the flag picks pressed() or released().
            const QMetaMethod signal = meta->method(meta->indexOfSignal(connection.pressed ? "pressed()" : "released()"));
            QObject::connect(button, signal, connection.receiver, connection.receiver->metaObject()->method(index),
                             Qt::UniqueConnection);
        }
    }
}

void MenuHandler::refreshButtons()
{
    for (const QPointer<QToolBar>& bar : d->toolBars) {
        if (!bar)
            continue;
        for (QAction* action : bar->actions()) {
            // The number must lead back to this same QAction. Separators and spaces carry a number
            // too but have no entry in d->actions, so they are passed over.
            if (d->actions.value(action->property(kApplActionProperty).toInt()) == action)
                prepareButton(bar, action);
        }
    }
}

// Bars are found by object name, the key that storeToolBar also uses for the definitions. An
// unknown id gives null.
QToolBar* MenuHandler::toolBar(const QString& id) const
{
    for (const QPointer<QToolBar>& bar : d->toolBars) {
        if (bar && bar->objectName() == id)
            return bar;
    }
    return nullptr;
}

QList<QToolBar*> MenuHandler::toolBars() const
{
    QList<QToolBar*> bars;
    for (const QPointer<QToolBar>& bar : d->toolBars) {
        if (bar)
            bars.append(bar);
    }
    return bars;
}

// Gives the numbers in the order on the bar, separators and spaces included, which is the form the
// definitions keep. Actions without the property are left out.
QList<EApplAction> MenuHandler::toolBarActions(const QString& id) const
{
    QList<EApplAction> numbers;
    QToolBar* bar = toolBar(id);
    if (!bar)
        return numbers;
    for (QAction* action : bar->actions()) {
        const QVariant number = action->property(kApplActionProperty);
        if (number.isValid())
            numbers.append(number.toInt());
    }
    return numbers;
}

// Positions count separators too: on a bar of 7 entries, 0 inserts in front, 6 before the last
// entry, and 7 or -1 appends.
void MenuHandler::addToolBarAction(const QString& toolBar, EApplAction action, int position)
{
    QToolBar* bar = this->toolBar(toolBar);
    if (!bar)
        return;
    const QList<QAction*> actions = bar->actions();
    addToolBarAction(toolBar, action, position >= 0 && position < actions.size() ? actions.at(position) : nullptr);
}

void MenuHandler::addToolBarAction(const QString& toolBar, EApplAction action, const QAction* before)
{
    QToolBar* bar = this->toolBar(toolBar);
    QAction* qaction = getAction(action);
    // An action already on the bar is refused here, while toolBarActionDropped moves it. This
    // method changes the bar and its definition but does not write the settings.
    if (!bar || !qaction || !applActionOnToolBar(action) || bar->actions().contains(qaction)) {
        TQ_LOG(1) << L"MenuHandler::addToolBarAction - action " << action << L" not added to " << toolBar;
        return;
    }
    QAction* next = nullptr;
    // Searching the bar's own actions also yields the non-const pointer that insertAction needs.
    // If before is null or not on this bar, next stays null and the action is appended.
    for (QAction* candidate : bar->actions()) {
        if (candidate == before)
            next = candidate;
    }
    bar->insertAction(next, qaction);
    prepareButton(bar, qaction);
    storeToolBar(bar);
}

void MenuHandler::removeToolBarAction(const QString& toolBar, EApplAction action)
{
    QToolBar* bar = this->toolBar(toolBar);
    QAction* qaction = getAction(action);
    if (!bar || !qaction || !bar->actions().contains(qaction))
        return;
    // This takes the action off the bar without deleting it, since menus and other bars may still
    // show it.
    bar->removeAction(qaction);
    storeToolBar(bar);
}

// Copies the bar's present entries into its definition. saveToolBarsToSettings writes the
// definitions and not the widgets, so a change without this call would not be saved.
void MenuHandler::storeToolBar(QToolBar* bar)
{
    auto def = d->toolBarDefs.find(bar->objectName());
    if (def != d->toolBarDefs.end())
        def->actions = toolBarActions(bar->objectName());
}

void MenuHandler::enableToolBars(bool enabled)
{
    for (const QPointer<QToolBar>& bar : d->toolBars) {
        if (bar)
            bar->setEnabled(enabled);
    }
}

// Applies a drop made while customising. Bars of another handler and kinds that cannot sit on a
// bar are refused. An entry whose before is not on this bar goes to the end. storeToolBar must run
// before customised, which saves the definitions.
void MenuHandler::toolBarActionDropped(QToolBar* toolBar, int action, QAction* before)
{
    if (!toolBar || !d->toolBars.contains(toolBar) || !applActionOnToolBar(action)) {
        TQ_LOG(2) << L"MenuHandler::toolBarActionDropped - action " << action << L" refused";
        return;
    }
    QAction* next = before && toolBar->actions().contains(before) ? before : nullptr;
    if (action == kApplActionSeparator) {
        toolBar->insertSeparator(next)->setProperty(kApplActionProperty, action);
    } else if (action == kApplActionSpace) {
        QWidget* space = new QWidget(toolBar);
        space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        toolBar->insertWidget(next, space)->setProperty(kApplActionProperty, action);
    } else {
        QAction* qaction = getAction(action);
        // An action dropped on itself would be removed and then inserted before an entry that is
        // no longer there, so the bar is left as it is.
        if (!qaction || qaction == next)
            return;
        if (toolBar->actions().contains(qaction))
            toolBar->removeAction(qaction);
        toolBar->insertAction(next, qaction);
        prepareButton(toolBar, qaction);
    }
    storeToolBar(toolBar);
    customised();
}

// The definition is updated after the action has left the bar, so it no longer holds the entry.
// Shared actions have another parent than the bar and live on for their other places.
void MenuHandler::toolBarActionRemoved(QToolBar* toolBar, QAction* action)
{
    if (!toolBar || !action || !d->toolBars.contains(toolBar) || !toolBar->actions().contains(action))
        return;
    toolBar->removeAction(action);
    // Separators and spaces belong to the bar.
    if (action->parent() == toolBar)
        delete action;
    storeToolBar(toolBar);
    customised();
}

// Puts the built-in bars of a level in place of the present ones and saves them at once. Only the
// bars change: sUserLevel and the menus stay as they are.
void MenuHandler::toolBarToolBarDropped(int level)
{
    if (level < 0 || level >= kToolBarLevels) {
        TQ_LOG(2) << L"MenuHandler::toolBarToolBarDropped - no tool bars of level " << level;
        return;
    }
    d->toolBarDefs.clear();
    for (const SApplToolBar& bar : sApplToolBars[level])
        d->toolBarDefs.insert(bar.id, bar);
    rebuildToolBars();
    customised();
}

void MenuHandler::customised()
{
    saveToolBarsToSettings();
}

// Adds the stored bars to toolBarDefs, which setupToolBars has emptied. A bar without an id is
// skipped, since the id is the key; of two with the same id the later one wins.
void MenuHandler::readToolBarsFromSettings()
{
    ApplSettings settings;
    settings.beginGroup(kGroupApplication);
    const int count = settings.beginReadArray(kArrayToolBars, kMaxToolBars);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        const QString id = settings.value(kID).toString();
        if (id.isEmpty())
            continue;
        SApplToolBar bar(id, settings.value(kTitle).toString(), true, settings.value(kMovable, false).toBool(), false,
                         settings.value(kIconSize, 0).toInt(), settings.value(kBarStyle, 3).toInt(),
                         settings.value(kArea, 4).toInt(), settings.value(kAllowedArea, 15).toInt(),
                         settings.value(kOrientation, 1).toInt(), QList<EApplAction>());
        // This array is nested in the current bar's index, so its endArray must run before the
        // outer loop moves on to the next bar.
        const int entries = settings.beginReadArray(kArrayToolBarEntries, kMaxToolBarEntries);
        for (int j = 0; j < entries; ++j) {
            settings.setArrayIndex(j);
            const QString code = settings.value(kAction).toString();
            // Entries are stored by code, so a saved bar does not depend on the numbering of the
            // table. An unknown code gives -1 and is dropped, while the rest of the bar is kept.
            const EApplAction action = applActionForKey(FourCharEnum(code));
            if (action >= 0 && action < kApplActionCount && applActionOnToolBar(action))
                bar.actions.append(action);
            else
                TQ_LOG(2) << L"MenuHandler::readToolBarsFromSettings - unknown action code '" << code << L"' dropped";
        }
        settings.endArray();
        d->toolBarDefs.insert(id, bar);
    }
    settings.endArray();
    settings.endGroup();
}

void MenuHandler::saveToolBarsToSettings() const
{
    ApplSettings settings;
    settings.beginGroup(kGroupApplication);
    // Writing a shorter array would leave the keys of the former extra bars behind: going from 4
    // bars to 2, those of the third and fourth would remain. So the whole array is removed first.
    settings.remove(kArrayToolBars);
    settings.beginWriteArray(kArrayToolBars, d->toolBarDefs.size());
    int i = 0;
    for (const SApplToolBar& bar : d->toolBarDefs) {
        settings.setArrayIndex(i++);
        settings.setValue(kID, bar.id);
        settings.setValue(kTitle, bar.title);
        settings.setValue(kMovable, bar.movable);
        settings.setValue(kIconSize, bar.iconSize);
        settings.setValue(kBarStyle, bar.toolButtonStyle);
        settings.setValue(kArea, bar.area);
        settings.setValue(kAllowedArea, bar.allowedAreas);
        settings.setValue(kOrientation, bar.orientation);
        settings.beginWriteArray(kArrayToolBarEntries, bar.actions.size());
        for (int j = 0; j < bar.actions.size(); ++j) {
            settings.setArrayIndex(j);
            settings.setValue(kAction, applActionKey(bar.actions.at(j)).toString());
        }
        settings.endArray();
    }
    settings.endArray();
    settings.endGroup();
}

// Accepts 0 to 3 and 5, the level whose bars come from the settings; 4 and other numbers are
// refused before anything changes. At level 5 none of the four level entries matches, as i runs
// from 0 to 3.
void MenuHandler::setUserLevel(int level)
{
    if (level < 0 || (level > 3 && level != 5)) {
        TQ_LOG(2) << L"MenuHandler::setUserLevel - no user level " << level;
        return;
    }
    sUserLevel = level;
    {
        // The block destroys the settings object, and so writes the level back, before the rebuild
        // below opens another one to read stored bars.
        ApplSettings settings;
        settings.beginGroup(kGroupApplication);
        settings.setValue(kUserLevel, level);
        settings.endGroup();
    }
    for (int i = 0; i < kUserLevelCount; ++i)
        setActionChecked(userLevelAction(i), i == level, true);
    // A handler that has built neither menus nor bars just stores the level and marks its entry.
    // Otherwise what exists is built anew, and enabling and connecting must follow for the new
    // entries and buttons.
    const bool rebuild = d->menusBuilt || d->mainWindow;
    if (d->menusBuilt)
        addMenuBar(EUserLevel(level));
    if (d->mainWindow)
        addToolBars(d->mainWindow, EUserLevel(level));
    if (rebuild) {
        enableActions();
        connectActions();
    }
}

void MenuHandler::setIconSizes(int size)
{
    sIconSize = size;
    {
        ApplSettings settings;
        settings.beginGroup(kGroupApplication);
        settings.setValue(kIconSize, size);
        settings.endGroup();
    }
    // The definitions take the size along with the bars, since saveToolBarsToSettings writes them
    // and would otherwise store the former size.
    for (auto it = d->toolBarDefs.begin(); it != d->toolBarDefs.end(); ++it)
        it->iconSize = size;
    for (const QPointer<QToolBar>& bar : d->toolBars) {
        if (bar)
            bar->setIconSize(iconPixels(size));
    }
}

void MenuHandler::setToolButtonStyles(int style)
{
    // The number is kept and stored as given; buttonStyle replaces an unknown one when the bars
    // are set.
    sToolButtonStyle = style;
    {
        ApplSettings settings;
        settings.beginGroup(kGroupApplication);
        settings.setValue(kButtonStyle, style);
        settings.endGroup();
    }
    for (auto it = d->toolBarDefs.begin(); it != d->toolBarDefs.end(); ++it)
        it->toolButtonStyle = style;
    for (const QPointer<QToolBar>& bar : d->toolBars) {
        if (bar)
            bar->setToolButtonStyle(buttonStyle(style));
    }
}

// ---- Enabling, editing, focus ----------------------------------------------

void MenuHandler::enableActions()
{
    updateEditMenu();
    for (int i = 0; i < kUserLevelCount; ++i)
        setActionChecked(userLevelAction(i), i == sUserLevel, true);
}

void MenuHandler::updateEditMenu()
{
    // The five flags stay false when no editing widget has the focus, so the entries are disabled.
    // focus may be null; qobject_cast then gives null in each branch.
    bool undo = false, cut = false, copy = false, paste = false, selectAll = false;
    QWidget* focus = QApplication::focusWidget();
    if (QLineEdit* edit = qobject_cast<QLineEdit*>(focus)) {
        // Never offer to copy what a password field hides.
        const bool readable = edit->echoMode() == QLineEdit::Normal;
        undo = edit->isUndoAvailable() && !edit->isReadOnly();
        cut = edit->hasSelectedText() && !edit->isReadOnly() && readable;
        copy = edit->hasSelectedText() && readable;
        paste = !edit->isReadOnly();
        selectAll = !edit->text().isEmpty();
    } else if (QTextEdit* edit = qobject_cast<QTextEdit*>(focus)) {
        undo = edit->document()->isUndoAvailable() && !edit->isReadOnly();
        cut = edit->textCursor().hasSelection() && !edit->isReadOnly();
        copy = edit->textCursor().hasSelection();
        // canPaste looks at the clipboard, so a text edit is offered just what it can take; for a
        // line edit, being writable is enough.
        paste = !edit->isReadOnly() && edit->canPaste();
        selectAll = !edit->document()->isEmpty();
    } else if (QPlainTextEdit* edit = qobject_cast<QPlainTextEdit*>(focus)) {
        undo = edit->document()->isUndoAvailable() && !edit->isReadOnly();
        cut = edit->textCursor().hasSelection() && !edit->isReadOnly();
        copy = edit->textCursor().hasSelection();
        paste = !edit->isReadOnly() && edit->canPaste();
        selectAll = !edit->document()->isEmpty();
    } else if (qobject_cast<QAbstractSpinBox*>(focus)) {
        // Of the five methods that editAction calls, QAbstractSpinBox has only selectAll as a slot
        // of its own.
        selectAll = true;
    }
    setActionEnabled(kActionUndo, undo);
    setActionEnabled(kActionCut, cut);
    setActionEnabled(kActionCopy, copy);
    setActionEnabled(kActionPaste, paste);
    setActionEnabled(kActionSelectAll, selectAll);
}

void MenuHandler::editAction(EApplAction action)
{
    static const char* const methods[] = { "undo()", "cut()", "copy()", "paste()", "selectAll()" };
    // The numbers index the table above: 31 gives undo() at 0, 33 gives copy() at 2, 35 gives
    // selectAll() at 4. A number outside the range would read beyond it.
    if (action < 31 || action > 35)
        return;
    QWidget* focus = QApplication::focusWidget();
    const char* method = methods[action - 31];
    // Finding the method by name lets one path serve line edits, text edits and spin boxes, and
    // leaves a widget without it alone. indexOfMethod wants the signature but invokeMethod the
    // bare name, so two characters are cut off: copy() becomes copy.
    if (focus && focus->metaObject()->indexOfMethod(method) >= 0) {
        QByteArray name(method);
        name.chop(2);
        QMetaObject::invokeMethod(focus, name.constData());
    }
    updateEditMenu();
}

// Records type and object of each event in two parallel lists and refreshes the edit entries when
// the focus changes. The type is kept and not the event, which does not outlive its delivery.
void MenuHandler::checkActiveEdit(QObject* object, QEvent* event)
{
    if (!event)
        return;
    d->editEvents.append(int(event->type()));
    d->editObjects.append(object);
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        updateEditMenu();
}

QList<int> MenuHandler::activeEditEvents() const
{
    return d->editEvents;
}

// An object destroyed since then appears as null and is not left out, so that one index means the
// same event here and in activeEditEvents.
QList<QObject*> MenuHandler::activeEditObjects() const
{
    QList<QObject*> objects;
    for (const QPointer<QObject>& object : d->editObjects)
        objects.append(object.data());
    return objects;
}

void MenuHandler::setNodeControl(int mode)
{
    d->nodeControl = mode;
}

int MenuHandler::nodeControl() const
{
    return d->nodeControl;
}

// ---- Style sheets -----------------------------------------------------------

QStringList MenuHandler::getStyleSheets(const QString& folder)
{
    // A relative folder starts from the program's directory and not from the working directory,
    // which depends on how the program was started. The sorted names lose just the last suffix:
    // dark.blue.css gives dark.blue. A missing folder gives an empty list.
    QDir dir(folder);
    if (dir.isRelative())
        dir = QDir(FileUtils::applicationDir() + QLatin1Char('/') + folder);
    sStyleSheetsDir = dir;
    sStyleSheets.clear();
    const QFileInfoList files = dir.entryInfoList(QStringList{ QStringLiteral("*.css") },
                                                  QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& file : files)
        sStyleSheets.append(file.completeBaseName());
    return sStyleSheets;
}

// A file that cannot be read leaves the present style untouched. Otherwise the statics are set
// before setStyleSheetString is called, so code that runs there already sees the new name and
// text.
void MenuHandler::setStyleSheetFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        TQ_LOG(2) << L"MenuHandler::setStyleSheetFile - cannot read " << path;
        return;
    }
    const QString text = QString::fromUtf8(file.readAll());
    sStyleSheetName = QFileInfo(path).completeBaseName();
    sStyleSheetString = text;
    setStyleSheetString(text);
}

void MenuHandler::setStyleSheetString(const QString&)
{
}

// ---- Snapshots and printing -------------------------------------------------

QString MenuHandler::saveSnapshot(const QImage& image, const QString& name)
{
    // Failures are thrown with a translated text, so a returned path names a file for which saving
    // succeeded.
    if (image.isNull())
        throw ExceptionQt(QCoreApplication::translate("MenuHandler", "There is no image to save."));
    QString folder;
    {
        ApplSettings settings;
        settings.beginGroup(kGroupPreferences);
        settings.beginGroup(kGroupGeneral);
        folder = settings.value(kSnapShots).toString();
    }
    // A folder that is not set or no longer exists, such as one on a removed drive, is replaced by
    // the user's pictures folder.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = FileUtils::userPictures();
    // The camera's name goes into the file name only with harmless
    // characters: no folder separators, no dots in front.
    QString base = name;
    // Whatever is not a letter, digit, underscore, hyphen or space becomes an underscore: ../Door
    // 1.2 gives ___Door 1_2. Trimming follows, so a name of blanks ends up empty and takes the
    // default.
    base.replace(QRegularExpression(QStringLiteral("[^\\w\\- ]")), QStringLiteral("_"));
    base = base.trimmed();
    if (base.isEmpty())
        base = QStringLiteral("Snapshot");
    base = base.left(64);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss"));
    QString path = QDir(folder).filePath(base + QLatin1Char('_') + stamp + QStringLiteral(".jpg"));
    // The stamp counts whole seconds, so a second picture of the same name within one second gets
    // _2 and the next _3, instead of overwriting the first.
    for (int n = 2; QFile::exists(path); ++n)
        path = QDir(folder).filePath(base + QLatin1Char('_') + stamp + QStringLiteral("_%1.jpg").arg(n));
    // mkpath comes first, since save does not create folders; it also succeeds when the folder is
    // already there.
    if (!QDir().mkpath(folder) || !image.save(path, "JPG", 90))
        throw ExceptionQt(QCoreApplication::translate("MenuHandler", "The snapshot could not be saved as %1.").arg(path));
    TQ_LOG(1) << L"MenuHandler::saveSnapshot - saved " << path;
    return path;
}

bool MenuHandler::print(AbstractPrintContext& context, PrintDialog kind)
{
    return context.exec(kind);
}

bool MenuHandler::printToPdf(const QString& path)
{
    if (path.isEmpty() || !d->widget)
        return false;
    SimplePrintContext context(d->widget->windowTitle(), d->widget, d->widget);
    // An empty or missing file counts as failure, even if the context reports success.
    return context.printToPdf(path) && QFileInfo(path).size() > 0;
}

// Prints the handler's widget under its window title. Without a widget nothing happens, and the
// result of the dialog is not passed on.
void MenuHandler::print(PrintDialog kind)
{
    if (!d->widget)
        return;
    SimplePrintContext context(d->widget->windowTitle(), d->widget, d->widget);
    print(context, kind);
}

void MenuHandler::print()
{
    print(ePrintDialog);
}

void MenuHandler::printPreview()
{
    print(ePrintPreview);
}

void MenuHandler::printToPdf()
{
    print(ePrintToPdf);
}

} // namespace tq
