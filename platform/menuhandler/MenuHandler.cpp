/*
 * Builds a window's menus and actions from the action table and keeps its window and environment
 * entries up to date. The constructor makes one action per usable table row; addMenuBar() then
 * asks setupMenus() for records and places those actions by their codes. The open windows, the
 * handlers, the environment source and a fallback user manager are shared by all handlers, so a
 * change to a window's title or existence refreshes each handler's window menu. The style sheet
 * functions at the end keep their results in static members.
 */
#include "menuhandler/MenuHandler.h"
#include "menuhandler/MenuHandlerData.h"

#include "actiontable/ApplActionIds.h"
#include "actiontable/ApplActionSlider.h"
#include "actiontable/ApplActions.h"
#include "menuhandler/MenuHandlerAgent.h"
#include "LogQt.h"
#include "byteio/FileUtils.h"
#include "devicestore/NodeDB.h"
#include "guitools/UserManager.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QToolBar>

namespace tq {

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
    // An empty list leaves the action without a shortcut.
    default:
        return QList<QKeySequence>();
    }
}

// The living handlers: the constructor adds itself, the destructor takes itself out. As a static
// inside the function, the list exists from its first use, whatever the order in which other
// statics are made.
QList<MenuHandler*>& handlers()
{
    static QList<MenuHandler*> list;
    return list;
}

// The windows listed in each handler's window menu. Guarded pointers, because the windows belong
// to others.
QList<QPointer<QWidget>>& menuWindows()
{
    static QList<QPointer<QWidget>> list;
    return list;
}

// Set by the first handler that brings a manager, and again by a later one if that manager has
// been deleted meanwhile.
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

} // namespace

MenuHandler::MenuHandler(QObject* owner, QWidget* widget, QMenuBar* menuBar, UserManager* userManager)
    : d(new Data)
{
    d->owner = owner;
    d->widget = widget;
    d->menuBar = menuBar;
    d->userManager = userManager;
    if (userManager && !sharedUserManager())
        sharedUserManager() = userManager;
    // The agent comes before the actions, as it is the parent of most of them and receives their
    // signals.
    d->agent = new MenuHandlerAgent(this);
    createActions();
    handlers().append(this);
    // Windows may have been added before this handler existed; later ones reach it through the
    // handlers' list.
    refreshWindowMenu();
    admitActions();
}

MenuHandler::~MenuHandler()
{
    // First of all, so that a refresh of all handlers set off by the deletions below does not
    // reach this one.
    handlers().removeAll(this);
    // The window that is the menus' parent may have deleted them already; the guarded pointers are
    // then null and deleting them does nothing.
    for (const QPointer<QToolBar>& bar : d->toolBars)
        delete bar.data();
    for (const QPointer<QMenu>& menu : d->toolMenus)
        delete menu.data();
    for (const QPointer<QMenu>& menu : d->subMenus)
        delete menu.data();
    for (const QPointer<QMenu>& menu : d->menus)
        delete menu.data();
    // Last, because the actions are its children and the bars and menus above show them.
    delete d->agent;
}

// ---- Construction -----------------------------------------------------------

void MenuHandler::createActions()
{
    for (int m = 0; m < kApplMenuCount; ++m) {
        // This number marks records for submenus, which are kept by action code in subMenus, so it
        // has no menu of its own.
        if (m == kApplSubMenus)
            continue;
        QMenu* menu = new QMenu(applMenuTitle(m), d->widget);
        menu->setObjectName(QStringLiteral("menu%1").arg(m));
        d->menus.insert(m, menu);
    }
    // Both menus depend on what goes on outside them, so they are brought up to date each time
    // they open.
    QObject::connect(d->menus.value(1), &QMenu::aboutToShow, d->agent, &MenuHandlerAgent::updateEditMenu);
    QObject::connect(d->menus.value(2), &QMenu::aboutToShow, d->agent, &MenuHandlerAgent::refreshWindowMenu);

    for (int i = 0; i < sApplActionRows; ++i) {
        const SApplAction& row = sApplActions[i];
        const QString code = QString::fromLatin1(row.code);
        QAction* action = nullptr;
        switch (row.kind) {
        case eKindSubMenu: {
            QMenu* menu = new QMenu(applActionText(row.action), d->widget);
            menu->setObjectName(code);
            d->subMenus.insert(row.action, menu);
            // The submenu's own action takes the place of a new one, so the settings below also
            // reach its entry in the parent menu. It belongs to the menu, not to the agent.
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
        action->setProperty(kApplActionProperty, row.action);
        action->setText(applActionText(row.action));
        action->setToolTip(applActionToolTip(row.action));
        action->setStatusTip(applActionStatusTip(row.action));
        action->setCheckable(row.checkable);
        action->setData(row.action);
        action->setIcon(applActionIcon(row.action));
        // Plain menu entries and submenus show no icon in a menu; buttons and sliders keep theirs
        // when they appear there.
        action->setIconVisibleInMenu(row.kind != eKindMenuItem && row.kind != eKindSubMenu);
        action->setShortcuts(standardKeys(row.action));
        d->actions.insert(row.action, action);
    }
    // Runs over the codes from undo to select all, both included; codes the table gave no action
    // are passed over.
    for (EApplAction edit = kActionUndo; edit <= kActionSelectAll; ++edit) {
        if (QAction* action = d->actions.value(edit))
            QObject::connect(action, &QAction::triggered, d->agent, &MenuHandlerAgent::editTriggered,
                             Qt::UniqueConnection);
    }
    // The signal above comes only when the menu opens, so the first update is made here.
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
    // The handler's own manager goes first, then the shared one; null when neither is alive.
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
    // Fills the submenu of entry 17, which both File records above name. In each record the third
    // number is the count of codes that follow, here 3 for 18, 19 and 20, and must be kept in step
    // with them.
    appendMenu(SApplMenu(kApplSubMenus, 17, 3, 18, 19, 20));
    appendMenu(SApplMenu(1, 0, 6, 31, 32, 33, 34, 1, 35));
    appendMenu(SApplMenu(8, 0, 5, 7, 79, 1, 8, 9));
}

QMenu* MenuHandler::menuOfRecord(const SApplMenu& record, bool* isSubMenu)
{
    const bool sub = record.subEntry != 0 || record.menu == kApplSubMenus;
    *isSubMenu = sub;
    // Null when the record names a menu or submenu that was not made; addMenuBar() logs and skips
    // it.
    return sub ? d->subMenus.value(record.subEntry).data() : d->menus.value(record.menu).data();
}

void MenuHandler::addMenuBar(EUserLevel level)
{
    // Records of an earlier call go first, so calling again rebuilds the menus instead of doubling
    // their entries.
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
        if (!sub && !barMenus.contains(record.menu))
            barMenus.append(record.menu);
        // A menu is emptied once, at its first record with items; later records for it append. Two
        // records of 6 and 2 items thus give 8 entries. A record without items only puts the menu
        // on the bar and leaves its contents alone.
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
                // A submenu is not added to itself.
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
        // Takes the menus off the bar without deleting them, since the handler's window is their
        // parent.
        d->menuBar->clear();
        for (const int menu : barMenus)
            d->menuBar->addMenu(d->menus.value(menu));
    }
    d->menusBuilt = true;
    // Emptying a menu above also removed its window or environment entries, so both kinds are put
    // back at the end.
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
        // The key each menu is stored under finds its text again, so no title needs to be
        // remembered.
        if (it.value())
            it.value()->setTitle(applMenuTitle(it.key()));
    }
    for (auto it = d->subMenus.constBegin(); it != d->subMenus.constEnd(); ++it) {
        if (it.value())
            it.value()->setTitle(applActionText(it.key()));
    }
}

QStringList MenuHandler::menuTexts(const QMenu* menu)
{
    QStringList texts;
    if (!menu)
        return texts;
    // A separator gives an empty text, so the positions in the list match those of the menu's
    // actions.
    for (const QAction* action : menu->actions())
        texts.append(action->isSeparator() ? QString() : plainText(action->text()));
    return texts;
}

void MenuHandler::addWindowToMenu(QWidget* window)
{
    if (!window)
        return;
    QList<QPointer<QWidget>>& windows = menuWindows();
    for (const QPointer<QWidget>& known : windows) {
        // Adding a window twice would list it twice and connect its signals twice.
        if (known == window)
            return;
    }
    windows.append(window);
    // The application is the context, not this handler, so the connection outlasts the handler
    // that made it.
    QObject::connect(window, &QObject::destroyed, qApp, [](QObject* gone) {
        QList<QPointer<QWidget>>& list = menuWindows();
        // Runs backwards so that removing an entry does not shift those still to be looked at. A
        // dying window's guarded pointer may already be null, hence the test for null beside the
        // comparison.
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

void MenuHandler::refreshWindowMenu()
{
    QMenu* menu = d->menus.value(2);
    if (!menu)
        return;
    // The separator is in this list too, so the whole block goes and only the menu's fixed entries
    // remain.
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
    // Tested after the old block is gone: a separator is needed only when fixed entries stand
    // above the windows.
    if (!menu->isEmpty()) {
        QAction* separator = menu->addSeparator();
        d->windowEntries.append(separator);
    }
    for (const QPointer<QWidget>& window : windows) {
        QString title = window->windowTitle();
        // Qt's placeholder for the "modified" mark would otherwise show in the menu as it stands.
        title.remove(QStringLiteral("[*]"));
        if (title.isEmpty())
            title = QCoreApplication::applicationName();
        QAction* entry = new QAction(title, menu);
        entry->setObjectName(QStringLiteral("windowEntry"));
        QObject::connect(entry, &QAction::triggered, d->agent, &MenuHandlerAgent::windowEntryTriggered);
        menu->addAction(entry);
        d->windowEntries.append(entry);
        // activateWindowEntry() finds the window here. The guarded pointer gives null if the
        // window goes before the entry is chosen.
        d->windowOfEntry.insert(entry, window);
    }
}

void MenuHandler::activateWindowEntry(QAction* entry)
{
    QWidget* window = d->windowOfEntry.value(entry).data();
    if (!window)
        return;
    // Only a minimized window is set to normal; show() brings back a hidden one and leaves a
    // maximized one maximized.
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
}

void MenuHandler::setEnvironmentSource(const EnvironmentList& environments, const ActiveEnvironment& active)
{
    // Holds for all handlers. Menus already built change at their next updateEnvironmentMenu(); an
    // empty list function returns to the device store.
    environmentList() = environments;
    activeEnvironment() = active;
}

void MenuHandler::updateEnvironmentMenu()
{
    QMenu* menu = d->subMenus.value(kSubMenuEnvironments);
    if (!menu)
        return;
    for (const QPointer<QAction>& entry : d->environmentEntries)
        delete entry.data();
    d->environmentEntries.clear();
    // The group is a child of the menu and would otherwise stay with it after each rebuild.
    delete d->environmentGroup.data();
    // The device store's environments unless the program set a source.
    const QList<QPair<QString, QString>> environments =
        environmentList() ? environmentList()() : NodeDB::getDB()->environments().getList();
    if (environments.isEmpty())
        return;
    // Taken from the same source as the list. A source without a function for the active
    // environment gives an empty id.
    const QString active = environmentList() ? (activeEnvironment() ? activeEnvironment()() : QString())
                                             : NodeDB::getDB()->activeEnvironment();
    if (!menu->isEmpty())
        d->environmentEntries.append(menu->addSeparator());
    // The owner's slot, or the application's.
    const QByteArray slot("setEnvironment()");
    // The receiver's class is not known here, so the slot is looked up by its signature and
    // connected by name below. The owner goes before the application; with neither, the entries
    // are left unconnected.
    const QObject* receiver = methodIndex(d->owner, slot) >= 0 ? d->owner.data() : nullptr;
    if (!receiver && methodIndex(qApp, slot) >= 0)
        receiver = qApp;
    QActionGroup* group = new QActionGroup(menu);
    d->environmentGroup = group;
    for (const auto& environment : environments) {
        QAction* entry = new QAction(environment.second, menu);
        // The first of the pair is the id, kept as data and compared with the active one; the
        // second is the text shown. The slot gets no argument, so the id travels with the entry.
        entry->setData(environment.first);
        entry->setCheckable(true);
        entry->setChecked(environment.first == active);
        // An action group is exclusive by default, so checking one environment unchecks the one
        // before.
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

void MenuHandler::admitActionsOfEveryHandler()
{
    for (MenuHandler* handler : handlers())
        handler->admitActions();
    // Then what the actions opened: every window knows the new user's
    // rights before anything ends, so that what an end sets off in another
    // window is admitted as that user's.
    const QList<MenuHandler*> all = handlers();
    // Goes over a copy, because ending something may delete handlers or add new ones. The test
    // against the living list skips those that have gone.
    for (MenuHandler* handler : all) {
        if (handlers().contains(handler))
            handler->endRefusedTies();
    }
}

// ---- Style sheets -----------------------------------------------------------

QStringList MenuHandler::getStyleSheets(const QString& folder)
{
    QDir dir(folder);
    // A relative folder counts from the program's folder, not from the current directory.
    if (dir.isRelative())
        dir = QDir(FileUtils::applicationDir() + QLatin1Char('/') + folder);
    sStyleSheetsDir = dir;
    sStyleSheets.clear();
    const QFileInfoList files = dir.entryInfoList(QStringList{ QStringLiteral("*.css") },
                                                  QDir::Files | QDir::Readable, QDir::Name);
    // Only the last suffix is dropped: "dark.blue.css" is listed as "dark.blue". A folder that
    // does not exist gives an empty list.
    for (const QFileInfo& file : files)
        sStyleSheets.append(file.completeBaseName());
    return sStyleSheets;
}

void MenuHandler::setStyleSheetFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        TQ_LOG(2) << L"MenuHandler::setStyleSheetFile - cannot read " << path;
        // The name and text of the sheet read before stay as they are.
        return;
    }
    const QString text = QString::fromUtf8(file.readAll());
    // Name and text change together, and only once the file is open, so they describe the same
    // sheet.
    sStyleSheetName = QFileInfo(path).completeBaseName();
    sStyleSheetString = text;
    setStyleSheetString(text);
}

void MenuHandler::setStyleSheetString(const QString&)
{
}

} // namespace tq
