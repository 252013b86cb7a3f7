/*
 * Keeps real QAction and QMenu objects in two maps keyed by EApplAction, so what a test does to an
 * action and what the queries answer are one state. Set-up comes first: until addAction() or
 * addSubMenu() has run for a key, the lookups return null, the checked and enabled queries answer
 * false and their setters do nothing. Rights sit apart in m_denied, so they work for keys that
 * were never added.
 */
#include "support/FakeLiveViewActions.h"

#include "menuhandler/MenuHandler.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPoint>
#include <QWidget>

namespace orvanetest {

FakeLiveViewActions::FakeLiveViewActions(CallJournal& journal, QWidget& window)
    : m_journal(journal)
    , m_window(window)
{
}

FakeLiveViewActions::~FakeLiveViewActions() = default;

// ---- Set-up

QAction* FakeLiveViewActions::addAction(EApplAction action, bool checkable)
{
    QAction* entry = new QAction(QString::number(action), &m_window);
    entry->setCheckable(checkable);
    // Adding the same key again replaces the entry here, while the earlier action stays a child of
    // the window and lives on until the window goes.
    m_actions.insert(action, entry);
    return entry;
}

QMenu* FakeLiveViewActions::addSubMenu(EApplAction action)
{
    QMenu* menu = new QMenu(&m_window);
    m_menus.insert(action, menu);
    return menu;
}

void FakeLiveViewActions::setActionAllowed(EApplAction action, bool allowed)
{
    if (allowed)
        m_denied.remove(action);
    else
        m_denied.insert(action);
}

// ---- Check marks, enabling and rights

QAction* FakeLiveViewActions::getAction(EApplAction action) const
{
    return m_actions.value(action);
}

bool FakeLiveViewActions::actionChecked(EApplAction action) const
{
    const QAction* entry = getAction(action);
    return entry && entry->isChecked();
}

void FakeLiveViewActions::setActionChecked(EApplAction action, bool checked, bool silent)
{
    QAction* entry = getAction(action);
    if (!entry || !entry->isCheckable())
        return;
    // An action whose signals were already blocked stays blocked even with silent false: the
    // argument is then false || true, and the saved true is put back afterwards. Without the
    // second operand a plain call would unblock it for the change.
    const bool blocked = entry->blockSignals(silent || entry->signalsBlocked());
    entry->setChecked(checked);
    entry->blockSignals(blocked);
}

bool FakeLiveViewActions::actionEnabled(EApplAction action) const
{
    const QAction* entry = getAction(action);
    return entry && entry->isEnabled();
}

void FakeLiveViewActions::setActionEnabled(EApplAction action, bool enabled, int)
{
    if (QAction* entry = getAction(action))
        entry->setEnabled(enabled);
}

bool FakeLiveViewActions::actionAllowed(EApplAction action) const
{
    return !m_denied.contains(action);
}

// ---- Animations and overlays

void FakeLiveViewActions::startAnimatingAction(EApplAction action)
{
    m_journal.record("startAnimatingAction", { QString::number(action) });
}

void FakeLiveViewActions::stopAnimatingAction(EApplAction action)
{
    m_journal.record("stopAnimatingAction", { QString::number(action) });
}

void FakeLiveViewActions::animateActionOnce(EApplAction action)
{
    m_journal.record("animateActionOnce", { QString::number(action) });
}

void FakeLiveViewActions::animateActionClicked(EApplAction action, int ms)
{
    m_journal.record("animateActionClicked", { QString::number(action), QString::number(ms) });
}

void FakeLiveViewActions::setActionOverlay(EApplAction action, const QString& picture, Qt::Alignment alignment,
                                           const QPoint&)
{
    // The alignment is written in hexadecimal, so Qt::AlignRight | Qt::AlignBottom (0x2 | 0x40) is
    // recorded as 42; the offset is left out of the record.
    m_journal.record("setActionOverlay", { QString::number(action), picture, QString::number(int(alignment), 16) });
}

// ---- Menus, style sheet and tool-bar context

QMenu* FakeLiveViewActions::getSubMenu(EApplAction action) const
{
    return m_menus.value(action);
}

void FakeLiveViewActions::setStyleSheetFile(const QString& path)
{
    // Recorded before the file is opened, so an unreadable path shows in the journal too.
    m_journal.record("setStyleSheetFile", { path });
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    // These are static members, so the values outlast this fake and carry into later tests of the
    // same process.
    tq::MenuHandler::sStyleSheetName = QFileInfo(path).completeBaseName();
    tq::MenuHandler::sStyleSheetString = QString::fromUtf8(file.readAll());
}

tq::MenuHandler& FakeLiveViewActions::menuHandler()
{
    if (!m_menuHandler)
        m_menuHandler.reset(new tq::MenuHandler(&m_window, &m_window, nullptr, nullptr));
    return *m_menuHandler;
}

void FakeLiveViewActions::setToolBarContext(int context)
{
    m_journal.record("setToolBarContext", { QString::number(context) });
}

} // namespace orvanetest
