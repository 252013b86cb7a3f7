/*
 * Applies the rights of the logged-on user to the actions, to the menu entries that lead to them
 * and to what they opened. admit moves an action between admitted and refused, setting aside the
 * enabled state its owner wants and giving it back later; the road entries follow it. Ties hold
 * what must run once an action's row no longer admits the user. Rights are looked up at the time
 * of each call, so after a change of user both admitActions and endRefusedTies have to run.
 */
#include "menuhandler/MenuHandler.h"
#include "menuhandler/MenuHandlerData.h"
#include "LogQt.h"

namespace tq {

// ---- Rights: what the logged-on user may use -----------------------------------

void MenuHandler::admitActions()
{
    // A copy: admitting does not change the map, but the loop must not
    // depend on that.
    const QMap<int, QPointer<QAction>> actions = d->actions;
    for (auto it = actions.constBegin(); it != actions.constEnd(); ++it) {
        if (it.value())
            admit(it.key(), it.value());
    }
}

bool MenuHandler::actionRefused(EApplAction action) const
{
    return d->refused.contains(action);
}

bool MenuHandler::ownerWantsEnabled(EApplAction number, const QAction* action) const
{
    // A refused or silent action is disabled whatever its owner wants, so isEnabled() would
    // mislead here. Refused is asked first because an action that is both has its wish kept in
    // enabledWhenAdmitted. With no wish noted, it counts as enabled.
    if (d->refused.contains(number))
        return d->enabledWhenAdmitted.value(number, true);
    if (d->silent.contains(number))
        return d->enabledWhenAnswered.value(number, true);
    return action->isEnabled();
}

bool MenuHandler::admit(EApplAction number, QAction* action)
{
    const bool allowed = actionAllowed(number);
    // Equal to "nothing changed": allowed and not refused, or not allowed and already refused.
    // Leaving here keeps a repeated call from overwriting the saved wish with the disabled state.
    if (allowed != d->refused.contains(number))
        return allowed;
    // A sub-menu's entry runs nothing itself: disabling it is enough.
    const bool subMenu = action->menu() != nullptr;
    if (!allowed) {
        // Must come before the insert into refused: afterwards ownerWantsEnabled would look for a
        // saved wish, find none and answer true even for an action its owner had disabled.
        d->enabledWhenAdmitted.insert(number, ownerWantsEnabled(number, action));
        d->refused.insert(number);
        // Disabled while its signals still pass, so that listeners hear of the change; blocking
        // them comes after. Admitting goes the other way round and unblocks before it enables.
        action->setEnabled(false);
        if (!subMenu)
            action->blockSignals(true);
        holdMenuEntries(number, true);
        enableRoadEntries(number, false);
        return false;
    }
    const bool enabled = d->enabledWhenAdmitted.take(number);
    d->refused.remove(number);
    if (!subMenu)
        action->blockSignals(false);
    holdMenuEntries(number, false);
    enableRoadEntries(number, true);
    // The owner's wish is restored only if offersNothing does not object; otherwise the action is
    // admitted but stays disabled.
    action->setEnabled(enabled && !offersNothing(number));
    return true;
}

// ---- Roads ---------------------------------------------------------------------

bool MenuHandler::admitsRoad(EApplAction action) const
{
    if (actionAllowed(action))
        return true;
    TQ_LOG(1) << L"MenuHandler - the road to action " << action << L" is refused to user " << int(authenticatedUser());
    return false;
}

void MenuHandler::noteRoad(EApplAction action, QObject* sender)
{
    // A road may start from something other than a menu entry, such as a button; there is then no
    // entry to enable or disable.
    QAction* entry = qobject_cast<QAction*>(sender);
    if (!entry)
        return;
    QList<QPointer<QAction>>& entries = d->roadEntries[action];
    // Entries destroyed since the last call are now null pointers and are swept out before the
    // list is searched.
    entries.removeAll(QPointer<QAction>());
    if (!entries.contains(entry))
        entries.append(entry);
    // Set at once, as admit touches the road entries only when the action's state changes.
    entry->setEnabled(actionAllowed(action));
}

void MenuHandler::enableRoadEntries(EApplAction action, bool enabled)
{
    auto found = d->roadEntries.find(action);
    if (found == d->roadEntries.end())
        return;
    found->removeAll(QPointer<QAction>());
    for (const QPointer<QAction>& entry : qAsConst(*found))
        entry->setEnabled(enabled);
}

// Returns true only if it unchecked the action itself. Sub-menu entries are left out because admit
// never blocks their signals, and the blocking at the end would silence them.
bool MenuHandler::switchOffRefused(EApplAction number, QAction* action, bool checked)
{
    // The program may still end what a refused action started (an editor
    // left open when a user with fewer rights logged on): unchecking it
    // runs its slot. Nothing switches it on.
    if (checked || !action->isChecked() || !d->refused.contains(number) || action->menu())
        return false;
    // With signals blocked the check mark would go but no slot would run. They are let through for
    // this one change only.
    action->blockSignals(false);
    action->setChecked(false);
    action->blockSignals(true);
    return true;
}

// ---- What the actions opened ---------------------------------------------------

void MenuHandler::tieToRow(EApplAction action, QObject* opened, const std::function<void()>& end)
{
    if (!opened || !end)
        return;
    // An action and an object share one tie: tying them again replaces the end instead of running
    // both.
    for (Data::Tie& tie : d->ties) {
        if (tie.action == action && tie.opened == opened) {
            tie.end = end;
            return;
        }
    }
    d->ties.append(Data::Tie{ action, opened, end, false });
}

void MenuHandler::untieFromRow(QObject* opened)
{
    // Walked backwards so that a removal does not shift the entries still to be seen. Every tie of
    // the object goes, whichever action it belongs to, along with those of destroyed objects.
    for (int i = d->ties.size() - 1; i >= 0; --i) {
        if (!d->ties.at(i).opened || d->ties.at(i).opened == opened)
            d->ties.removeAt(i);
    }
}

void MenuHandler::tieModeToRow(EApplAction action, const std::function<void()>& drop)
{
    QAction* qaction = getAction(action);
    if (!qaction || !qaction->isCheckable())
        return;
    // The action itself stands as the opened object, so an earlier mode tie is found by it and
    // replaced.
    untieFromRow(qaction);
    // Does nothing if the mode is already off. The drop runs first, while the action is still
    // checked.
    const std::function<void()> end = [this, action, drop] {
        if (!actionChecked(action))
            return;
        if (drop)
            drop();
        // Its slot leaves the mode, as the user's click would.
        setActionChecked(action, false, false);
    };
    d->ties.append(Data::Tie{ action, qaction, end, true });
}

void MenuHandler::followLogons(QObject* opened, const std::function<void()>& follow)
{
    if (!opened || !follow)
        return;
    for (Data::Tie& tie : d->ties) {
        // The -1 keeps this apart from ties of the same object to an action, which stay as they
        // are.
        if (tie.action == -1 && tie.opened == opened) {
            tie.end = follow;
            return;
        }
    }
    d->ties.append(Data::Tie{ -1, opened, follow, true });
}

void MenuHandler::endRefusedTies()
{
    // An end may close windows and so tie or untie others: the list is
    // walked as it was, and each tie is looked up again before it runs.
    const QList<Data::Tie> ties = d->ties;
    for (const Data::Tie& tie : ties) {
        // Logon followers wait for the second loop, and ties whose action is still allowed remain
        // untouched.
        if (!tie.opened || tie.action == -1 || actionAllowed(tie.action))
            continue;
        bool present = false;
        for (int i = 0; i < d->ties.size(); ++i) {
            const Data::Tie& now = d->ties.at(i);
            if (now.action == tie.action && now.opened == tie.opened) {
                present = true;
                // Taken out before its end runs, so an end that leads back here does not run
                // twice. The reference to the entry is dead after this, hence the immediate break.
                if (!now.lasting)
                    d->ties.removeAt(i);
                break;
            }
        }
        if (!present)
            continue;
        TQ_LOG(1) << L"MenuHandler - what action " << tie.action << L" opened ends: user "
                  << int(authenticatedUser()) << L" may not use it";
        tie.end();
    }
    // Runs after the refused ties have ended, whatever the user's rights; an object destroyed by
    // one of those ends is skipped. A follower added meanwhile is not in the copy and waits for
    // the next call.
    for (const Data::Tie& tie : ties) {
        if (tie.action == -1 && tie.opened)
            tie.end();
    }
    for (int i = d->ties.size() - 1; i >= 0; --i) {
        if (!d->ties.at(i).opened)
            d->ties.removeAt(i);
    }
}

} // namespace tq
