/*
 * Finds the window's style sheets, loads one and keeps the sub-menu's check marks in step. Names
 * live in the menu handler's static list: apply fills it, and fillMenu and choose only read it, so
 * apply has to run before them. A menu click enters through setStyleSheet, and the chosen path
 * goes to the actions object for loading.
 */
#include "windows/LiveViewStyleSheets.h"

#include "actiontable/ApplActionIds.h"
#include "menuhandler/MenuHandler.h"
#include "LogQt.h"
#include "byteio/FileUtils.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewActions.h"

#include <QAction>
#include <QDir>
#include <QMenu>

LiveViewStyleSheets::LiveViewStyleSheets(LiveViewShell& shell, LiveViewActions& actions)
    : m_shell(shell), m_actions(actions)
{
}

QString LiveViewStyleSheets::folder()
{
    // QDir drops a trailing slash, so choose can append its own separator.
    return QDir(tq::FileUtils::applicationDir() + QStringLiteral("/StyleSheets")).absolutePath();
}

void LiveViewStyleSheets::apply(const QString& name)
{
    tq::MenuHandler::getStyleSheets(folder());
    const QStringList& names = tq::MenuHandler::sStyleSheets;
    if (names.isEmpty())
        return;
    // The match is exact: with "Dark" and "Light" found, asking for "dark" loads the first name in
    // the list.
    const QString chosen = names.contains(name, Qt::CaseSensitive) ? name : names.first();
    m_actions.setStyleSheetFile(tq::MenuHandler::sStyleSheetsDir.absolutePath() + QLatin1Char('/') + chosen +
                                QStringLiteral(".css"));
}

void LiveViewStyleSheets::fillMenu()
{
    QMenu* menu = m_actions.getSubMenu(tq::kSubMenuStyleSheets);
    if (!menu)
        return;
    for (const QString& name : qAsConst(tq::MenuHandler::sStyleSheets)) {
        // The window owns the entry, because QMenu::addAction takes no ownership. Nothing is
        // cleared first, so a second call would list each name twice.
        QAction* entry = new QAction(name, m_shell.windowWidget());
        entry->setData(name);
        entry->setCheckable(true);
        entry->setChecked(name == tq::MenuHandler::sStyleSheetName);
        menu->addAction(entry);
    }
}

void LiveViewStyleSheets::choose(QAction* entry)
{
    if (!entry)
        return;
    // The entry carries the name; only names found in the folder are loaded,
    // so an entry never makes the window read a file of its choosing.
    const QString name = entry->data().toString();
    if (!tq::MenuHandler::sStyleSheets.contains(name, Qt::CaseSensitive)) {
        TQ_LOG(2) << L"OrvaneWindow::setStyleSheet - no style sheet " << name;
        // Qt has already toggled the clicked checkable entry, so the marks are set again even
        // though nothing was loaded.
        checkEntries();
        return;
    }
    m_actions.setStyleSheetFile(folder() + QLatin1Char('/') + name + QStringLiteral(".css"));
    checkEntries();
    emit windowSizeWanted();
}

void LiveViewStyleSheets::setStyleSheet(QAction* action)
{
    choose(action);
}

void LiveViewStyleSheets::checkEntries()
{
    QMenu* menu = m_actions.getSubMenu(tq::kSubMenuStyleSheets);
    if (!menu)
        return;
    for (QAction* entry : menu->actions())
        entry->setChecked(entry->data().toString() == tq::MenuHandler::sStyleSheetName);
}
