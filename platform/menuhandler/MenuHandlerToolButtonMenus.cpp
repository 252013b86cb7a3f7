/*
 * Builds and maintains the drop-down menus that hang on tool buttons, keyed by the number of the
 * action the button shows. The setToolButtonMenu overloads that build entries go through
 * prepareMenu, which finds or makes the menu, optionally empties it and opens a fresh action
 * group; addModeEntries or addValueEntries then fill it. The menus, groups, mode entries and shown
 * flags live in d, and the query and check functions read them back from there. Check marks change
 * through setEntryChecked, which keeps exclusive groups consistent even when signals are blocked.
 * Menus of actions listed in d->refused are disabled and their entries silenced by
 * holdMenuEntries.
 */
#include "menuhandler/MenuHandler.h"
#include "menuhandler/MenuHandlerData.h"

#include "actiontable/ApplActions.h"
#include "controlmodes/ControlModes.h"
#include "basis/FourCharEnum.h"
#include "LogQt.h"
#include "deviceproperties/TMultiOptions.h"
#include "deviceproperties/TProperty.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>

namespace tq {

using namespace menudetail;

namespace {

// Makes an exclusive group point at its checked action again after its
// actions were changed with their signals blocked (the group learns of
// changes only through signals).
void resyncGroup(QActionGroup* group)
{
    if (!group || group->exclusionPolicy() == QActionGroup::ExclusionPolicy::None)
        return;
    const QList<QAction*> actions = group->actions();
    // The earlier block state of each action is kept, so that an entry which was already silenced
    // stays silenced afterwards.
    QList<bool> blocked;
    for (QAction* action : actions)
        blocked.append(action->blockSignals(true));
    // Removing the group's current action makes it forget that action, and adding a checked action
    // makes that one current. All are removed before the first is added back, which also keeps
    // their order.
    for (QAction* action : actions)
        group->removeAction(action);
    for (QAction* action : actions)
        group->addAction(action);
    for (int i = 0; i < actions.size(); ++i)
        actions.at(i)->blockSignals(blocked.at(i));
}

} // namespace

// ---- Tool-button menus -----------------------------------------------------

QMenu* MenuHandler::createToolButtonMenu(QWidget* parent, EApplAction action)
{
    // Without a known action there is no menu, and callers take the null as the sign to stop.
    if (!getAction(action))
        return nullptr;
    QMenu* menu = d->toolMenus.value(action);
    if (!menu) {
        menu = new QMenu(parent ? parent : d->widget.data());
        menu->setObjectName(applActionKey(action).toString() + QStringLiteral("Menu"));
        menu->setTitle(plainText(applActionText(action)));
        d->toolMenus.insert(action, menu);
        // A menu made while its action is refused must start out disabled. It has no entries yet,
        // so there is nothing to silence at this point.
        if (d->refused.contains(action))
            holdMenuEntries(action, true);
    }
    return menu;
}

QMenu* MenuHandler::toolButtonMenu(EApplAction action) const
{
    return d->toolMenus.value(action).data();
}

// Attaches a menu made elsewhere, or detaches with null. The handler adopts the menu only if the
// button's default action is its own: the action's object name is turned back into a number, and
// getAction must return the same object for it.
void MenuHandler::setToolButtonMenu(QToolButton* button, QMenu* menu)
{
    if (!button)
        return;
    button->setMenu(menu);
    button->setPopupMode(menu ? QToolButton::MenuButtonPopup : QToolButton::DelayedPopup);
    QAction* action = button->defaultAction();
    const int number = action ? applActionForKey(FourCharEnum(action->objectName())) : -1;
    if (number >= 0 && getAction(number) == action) {
        // On null the earlier menu stays registered and only the shown flag is cleared, so
        // showToolButtonMenu can attach it again later.
        if (menu)
            d->toolMenus.insert(number, menu);
        d->toolMenuShown.insert(number, menu != nullptr);
        if (menu && d->refused.contains(number))
            holdMenuEntries(number, true);
    }
}

// Gives the caller an empty group in a menu that is ready to be filled, or null if the action is
// unknown. With replace the old content goes first; otherwise the new entries are appended, after
// a separator if one is asked for and the menu already has content.
QActionGroup* MenuHandler::prepareMenu(EApplAction action, bool replace, bool exclusive, bool separator)
{
    QMenu* menu = createToolButtonMenu(d->widget, action);
    if (!menu) {
        TQ_LOG(2) << L"MenuHandler::setToolButtonMenu - no action " << action;
        return nullptr;
    }
    if (replace) {
        QList<QAction*> old;
        collectEntries(menu, &old);
        // The mode entries must be dropped from the map while the old actions still exist, since
        // clear() below deletes those the menu owns. Entries whose action is already gone are
        // swept out too, whichever menu they belonged to.
        for (auto it = d->modeActions.begin(); it != d->modeActions.end();) {
            if (!it.value() || old.contains(it.value().data()))
                it = d->modeActions.erase(it);
            else
                ++it;
        }
        for (const QPointer<QActionGroup>& group : d->groups.value(action))
            delete group.data();
        d->groups.remove(action);
        menu->clear();
        // clear() takes submenus out of the menu but does not delete them, because the action that
        // stands for a submenu belongs to the submenu itself. The lens menus therefore have to be
        // deleted here, and their entries go with them as children.
        qDeleteAll(menu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly));
    } else if (separator && !menu->isEmpty()) {
        menu->addSeparator();
    }
    // The menu owns the group, so the group cannot outlive it.
    QActionGroup* group = new QActionGroup(menu);
    group->setExclusionPolicy(exclusive ? QActionGroup::ExclusionPolicy::Exclusive
                                        : QActionGroup::ExclusionPolicy::None);
    d->groups[action].append(group);
    // The buttons receive the menu while it is still without its new entries; they hold the menu
    // itself, so what is added afterwards appears in them.
    showToolButtonMenu(action, true);
    return group;
}

// Appends one entry for each mode to the menu, which may be a submenu of the action's menu. Modes
// without a row and modes of the submenu kind are logged and skipped, and the rest of the list is
// still handled.
void MenuHandler::addModeEntries(EApplAction action, QMenu* menu, QActionGroup* group,
                                 const QList<EControlMode>& modes, const QObject* receiver, const char* slot)
{
    for (const EControlMode mode : modes) {
        if (mode == kControlModeSeparator) {
            menu->addSeparator();
            continue;
        }
        const SControlMode* row = controlMode(mode);
        if (!row || row->kind == kControlModeSubMenu) {
            TQ_LOG(2) << L"MenuHandler::setToolButtonMenu - action " << action << L": no entry for mode " << mode;
            continue;
        }
        QAction* entry = new QAction(controlModeText(mode), menu);
        entry->setObjectName(QStringLiteral("mode%1").arg(mode));
        entry->setData(mode);
        entry->setCheckable(row->kind != kControlModePlain);
        if (row->icon && *row->icon)
            entry->setIcon(QIcon(QString::fromLatin1(row->icon)));
        // Plain entries stay out of the group, as they have no check mark for it to manage.
        if (entry->isCheckable())
            group->addAction(entry);
        menu->addAction(entry);
        if (receiver && slot)
            connectEntry(entry, receiver, slot);
        // One entry is remembered per mode. If the same mode is put in two menus, menuAction()
        // finds the one made last.
        d->modeActions.insert(mode, entry);
    }
}

void MenuHandler::setToolButtonMenu(EApplAction action, const QList<EControlMode>& modes, const QObject* receiver,
                                    const char* slot, bool replace, bool exclusive, bool separator)
{
    QActionGroup* group = prepareMenu(action, replace, exclusive, separator);
    if (!group)
        return;
    addModeEntries(action, d->toolMenus.value(action), group, modes, receiver, slot);
}

// Gives each lens a submenu of its own when there are at least two lists. With one list the
// entries go straight into the menu; with none, value(0) yields an empty list, so replace still
// empties the menu.
void MenuHandler::setToolButtonMenu(EApplAction action, const QVector<QList<EControlMode>>& modesPerLens,
                                    const QObject* receiver, const char* slot, bool replace, bool exclusive,
                                    bool separator)
{
    if (modesPerLens.size() <= 1) {
        setToolButtonMenu(action, modesPerLens.value(0), receiver, slot, replace, exclusive, separator);
        return;
    }
    QActionGroup* group = prepareMenu(action, replace, exclusive, separator);
    if (!group)
        return;
    QMenu* menu = d->toolMenus.value(action);
    for (int lens = 0; lens < modesPerLens.size(); ++lens) {
        // A header mode of 0 means there is none, and the title falls back to a count from one:
        // lens 0 becomes "Lens 1".
        const EControlMode header = lensHeaderControlMode(action, lens);
        const QString title = header ? controlModeText(header)
                                     : QCoreApplication::translate("MenuHandler", "Lens %1").arg(lens + 1);
        QMenu* lensMenu = new QMenu(title, menu);
        lensMenu->setObjectName(QStringLiteral("lens%1").arg(lens));
        menu->addMenu(lensMenu);
        QActionGroup* lensGroup = group;
        // The first lens uses the group from prepareMenu and each further one gets its own, so
        // that with exclusive set a choice for one lens leaves the others' check marks alone.
        // Registering the group lets a later replace delete it.
        if (lens > 0) {
            lensGroup = new QActionGroup(menu);
            lensGroup->setExclusionPolicy(group->exclusionPolicy());
            d->groups[action].append(lensGroup);
        }
        addModeEntries(action, lensMenu, lensGroup, modesPerLens.at(lens), receiver, slot);
    }
}

// Fills the menu with checkable entries that show naming(value), or the value itself without a
// naming function. The raw value is kept as the entry's data, which is what setMenuActionChecked
// and checkedMenuAction look at first.
void MenuHandler::addValueEntries(EApplAction action, const QStringList& values, const QString& checked,
                                  const QObject* receiver, const char* slot, NameFunction naming, bool replace,
                                  bool exclusive)
{
    QActionGroup* group = prepareMenu(action, replace, exclusive, false);
    if (!group)
        return;
    QMenu* menu = d->toolMenus.value(action);
    for (const QString& value : values) {
        QAction* entry = new QAction(naming ? naming(value) : value, menu);
        entry->setData(value);
        entry->setCheckable(true);
        // A null string means that nothing is checked. It needs its own test because Qt treats a
        // null and an empty string as equal, so an empty value would otherwise get the mark. The
        // mark is set before the receiver is connected, so it does not reach the slot.
        entry->setChecked(!checked.isNull() && value == checked);
        group->addAction(entry);
        menu->addAction(entry);
        if (receiver && slot)
            connectEntry(entry, receiver, slot);
    }
}

void MenuHandler::setToolButtonMenu(EApplAction action, const TOptions<QString>& options, const QObject* receiver,
                                    const char* slot, NameFunction naming, bool replace, bool exclusive,
                                    int subViews, const QStringList& subViewNames, int subViewFlags,
                                    const char* subViewSlot)
{
    const int selected = options.selectedIndex();
    // An index outside the list gives a null string and so no check mark: with three options, both
    // -1 and 3 leave all of them unchecked.
    const QString checked = selected >= 0 && selected < options.count() ? options.options().at(selected) : QString();
    addValueEntries(action, options.options().toList(), checked, receiver, slot, naming, replace, exclusive);
    QMenu* menu = d->toolMenus.value(action);
    if (!menu || subViews <= 0 || subViewNames.isEmpty())
        return;
    menu->addSeparator();
    // The sub-view entries get a separate exclusive group, so choosing one does not uncheck the
    // chosen option above the separator.
    QActionGroup* group = new QActionGroup(menu);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    d->groups[action].append(group);
    for (int i = 0; i < subViewNames.size(); ++i) {
        QAction* entry = new QAction(subViewNames.at(i), menu);
        entry->setData(subViewNames.at(i));
        entry->setCheckable(true);
        // subViewFlags is compared as a position in subViewNames: 1 checks the second name, and a
        // number outside the list checks none.
        entry->setChecked(i == subViewFlags);
        group->addAction(entry);
        menu->addAction(entry);
        if (receiver && subViewSlot)
            connectEntry(entry, receiver, subViewSlot);
    }
}

// Always replaces the whole menu, so the entries collected afterwards are just the ones made here,
// and each can be tagged with the family.
void MenuHandler::setToolButtonMenu(EApplAction action, EControlMode family, const QStringList& entries,
                                    const QObject* receiver, const char* slot, const QString& checkedEntry)
{
    addValueEntries(action, entries, checkedEntry, receiver, slot, nullptr, true, true);
    QList<QAction*> made;
    collectEntries(d->toolMenus.value(action), &made);
    for (QAction* entry : made)
        entry->setProperty("controlMode", family);
}

void MenuHandler::setToolButtonMenu(EApplAction action, const QStringList& values, const QObject* receiver,
                                    const char* slot, NameFunction naming, bool replace, bool exclusive,
                                    const QString& checkedEntry)
{
    addValueEntries(action, values, checkedEntry, receiver, slot, naming, replace, exclusive);
}

void MenuHandler::setToolButtonMenu(EApplAction action, const StringOptionsProperty* property,
                                    const QObject* receiver, const char* slot, NameFunction naming, bool replace,
                                    bool exclusive, int subViews, const QStringList& subViewNames, int subViewFlags,
                                    const char* subViewSlot)
{
    // Without a property the existing menu is left as it was, even if replace is set.
    if (!property) {
        TQ_LOG(2) << L"MenuHandler::setToolButtonMenu - action " << action << L": no property";
        return;
    }
    setToolButtonMenu(action, property->value(), receiver, slot, naming, replace, exclusive, subViews, subViewNames,
                      subViewFlags, subViewSlot);
}

// The property supplies only the list of values; which one is checked is up to the caller through
// checkedEntry.
void MenuHandler::setToolButtonMenu(EApplAction action, const StringMultiOptionsProperty* property,
                                    const QObject* receiver, const char* slot, NameFunction naming, bool replace,
                                    bool exclusive, const QString& checkedEntry)
{
    if (!property) {
        TQ_LOG(2) << L"MenuHandler::setToolButtonMenu - action " << action << L": no property";
        return;
    }
    addValueEntries(action, property->value().options().toList(), checkedEntry, receiver, slot, naming, replace,
                    exclusive);
}

// Attaches the menu to the action's button in each tool bar, or detaches it. Hiding does not
// delete the menu or its check marks, and the flag is stored even if no tool bar holds the action.
void MenuHandler::showToolButtonMenu(EApplAction action, bool show)
{
    QAction* qaction = getAction(action);
    if (!qaction)
        return;
    d->toolMenuShown.insert(action, show);
    QMenu* menu = d->toolMenus.value(action);
    for (const QPointer<QToolBar>& bar : d->toolBars) {
        if (!bar)
            continue;
        // The cast gives null both when the bar does not contain the action and when another kind
        // of widget stands for it there.
        if (QToolButton* button = qobject_cast<QToolButton*>(bar->widgetForAction(qaction))) {
            button->setMenu(show ? menu : nullptr);
            button->setPopupMode(show && menu ? QToolButton::MenuButtonPopup : QToolButton::DelayedPopup);
        }
    }
}

bool MenuHandler::toolButtonMenuShown(EApplAction action) const
{
    // Both are needed, since the flag can be set for an action that has no menu.
    return d->toolMenuShown.value(action, false) && d->toolMenus.value(action);
}

void MenuHandler::showActionMenu(EApplAction action)
{
    QMenu* menu = d->toolMenus.value(action);
    if (!menu || d->refused.contains(action))
        return;
    QWidget* button = widgetForAction(action);
    // The menu opens at the lower left corner of the button: for one 24 pixels high, at the global
    // position of its point (0, 24). Without a button it opens at the mouse pointer.
    const QPoint position = button ? button->mapToGlobal(QPoint(0, button->height())) : QCursor::pos();
    menu->popup(position);
}

// Makes the menu if there is none yet, so a title can be set before the entries; filling or
// replacing them later keeps it.
void MenuHandler::setMenuActionTitle(EApplAction action, const QString& title)
{
    if (QMenu* menu = createToolButtonMenu(d->widget, action))
        menu->setTitle(title);
}

QString MenuHandler::menuActionTitle(EApplAction action) const
{
    QMenu* menu = d->toolMenus.value(action);
    return menu ? menu->title() : QString();
}

// Returns only the first group of the menu. In a menu with lenses that is the group of lens 0, and
// the sub-view group is not the one returned while the options' group stands before it.
QActionGroup* MenuHandler::getActionGroup(EApplAction action) const
{
    const QList<QPointer<QActionGroup>> groups = d->groups.value(action);
    return groups.isEmpty() ? nullptr : groups.first().data();
}

QAction* MenuHandler::menuAction(EControlMode mode) const
{
    return d->modeActions.value(mode).data();
}

// Does nothing if the entry is missing, not checkable or already in the wanted state. If not
// silent, the signals run and the group unchecks the other entry by itself; if silent, that work
// is done by hand below.
void MenuHandler::setEntryChecked(QAction* entry, bool checked, bool silent)
{
    if (!entry || !entry->isCheckable() || entry->isChecked() == checked)
        return;
    if (!silent) {
        entry->setChecked(checked);
        return;
    }
    QActionGroup* group = entry->actionGroup();
    const bool exclusive = group && group->exclusionPolicy() != QActionGroup::ExclusionPolicy::None;
    if (exclusive && checked) {
        // The group does not hear of a silent change, so the entry checked before has to be
        // unchecked here, silently as well.
        for (QAction* other : group->actions()) {
            if (other != entry && other->isChecked()) {
                const bool blocked = other->blockSignals(true);
                other->setChecked(false);
                other->blockSignals(blocked);
            }
        }
    }
    const bool blocked = entry->blockSignals(true);
    entry->setChecked(checked);
    entry->blockSignals(blocked);
    // Without this the group would still take the old entry for the checked one. Say A is checked
    // and B is set silently: a later click on A would look like no change to the group, and B
    // would stay checked beside it.
    if (exclusive)
        resyncGroup(group);
}

bool MenuHandler::menuActionChecked(EControlMode mode) const
{
    QAction* entry = menuAction(mode);
    return entry && entry->isChecked();
}

void MenuHandler::setMenuActionChecked(EControlMode mode, bool checked, bool silent)
{
    setEntryChecked(menuAction(mode), checked, silent);
}

// Changes the first entry that matches. The stored values of all entries are compared before any
// visible text, so a value wins over another entry that merely shows the same words.
void MenuHandler::setMenuActionChecked(EApplAction action, const QString& entry, bool checked, bool silent)
{
    QList<QAction*> entries;
    collectEntries(d->toolMenus.value(action), &entries);
    for (QAction* candidate : entries) {
        // The type test keeps entries made from modes out of this pass; otherwise mode 12 would
        // match the text "12" through its conversion to a string.
        if (candidate->data().type() == QVariant::String && candidate->data().toString() == entry) {
            setEntryChecked(candidate, checked, silent);
            return;
        }
    }
    for (QAction* candidate : entries) {
        if (plainText(candidate->text()) == entry) {
            setEntryChecked(candidate, checked, silent);
            return;
        }
    }
}

void MenuHandler::setMenuActionEnabled(EControlMode mode, bool enabled)
{
    if (QAction* entry = menuAction(mode))
        entry->setEnabled(enabled);
}

bool MenuHandler::menuActionEnabled(EControlMode mode) const
{
    QAction* entry = menuAction(mode);
    return entry && entry->isEnabled();
}

void MenuHandler::setMenuActionsUnchecked(EApplAction action, bool silent)
{
    QList<QAction*> entries;
    collectEntries(d->toolMenus.value(action), &entries);
    for (QAction* entry : entries)
        setEntryChecked(entry, false, silent);
}

// Returns the first checked entry in menu order, as its raw value if it has one and else as its
// visible text, or a null string if none is checked. Where several can be checked,
// checkedMenuEntries gives them all, but as texts.
QString MenuHandler::checkedMenuAction(EApplAction action) const
{
    QList<QAction*> entries;
    collectEntries(d->toolMenus.value(action), &entries);
    for (QAction* entry : entries) {
        if (entry->isChecked())
            return entry->data().type() == QVariant::String ? entry->data().toString() : plainText(entry->text());
    }
    return QString();
}

QStringList MenuHandler::menuEntries(EApplAction action) const
{
    QList<QAction*> entries;
    collectEntries(d->toolMenus.value(action), &entries);
    QStringList texts;
    for (QAction* entry : entries)
        texts.append(plainText(entry->text()));
    return texts;
}

QStringList MenuHandler::checkedMenuEntries(EApplAction action) const
{
    QList<QAction*> entries;
    collectEntries(d->toolMenus.value(action), &entries);
    QStringList texts;
    for (QAction* entry : entries) {
        if (entry->isChecked())
            texts.append(plainText(entry->text()));
    }
    return texts;
}

EControlMode MenuHandler::getNormalControlMode(EControlMode mode)
{
    return normalControlMode(mode);
}

EControlMode MenuHandler::getEyeControlMode(EControlMode mode, int lens)
{
    return eyeControlMode(mode, lens);
}

// ---- Menus of refused actions ---------------------------------------------------

void MenuHandler::holdMenuEntries(EApplAction number, bool hold)
{
    QMenu* menu = d->toolMenus.value(number);
    if (!menu)
        return;
    // Disabling the menu stops the user, and blocking the entries also stops signals from changes
    // made by the program.
    menu->setEnabled(!hold);
    QList<QAction*> entries;
    collectEntries(menu, &entries);
    for (QAction* entry : entries)
        entry->blockSignals(hold);
    // The groups missed what changed while their entries were held.
    if (!hold) {
        for (const QPointer<QActionGroup>& group : d->groups.value(number))
            resyncGroup(group);
    }
}

// Tells whether an object lies inside the menu of a refused action by climbing its chain of
// parents. Entries of a lens submenu are found too: the entry's parent is the submenu, whose
// parent is the menu.
bool MenuHandler::entryRefused(const QObject* entry) const
{
    if (d->refused.isEmpty() || !entry)
        return false;
    for (const int number : d->refused) {
        const QMenu* menu = d->toolMenus.value(number);
        for (const QObject* parent = entry->parent(); menu && parent; parent = parent->parent()) {
            if (parent == menu)
                return true;
        }
    }
    return false;
}

} // namespace tq
