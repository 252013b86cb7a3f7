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
    if (d->refused.contains(number))
        return d->enabledWhenAdmitted.value(number, true);
    if (d->silent.contains(number))
        return d->enabledWhenAnswered.value(number, true);
    return action->isEnabled();
}

bool MenuHandler::admit(EApplAction number, QAction* action)
{
    const bool allowed = actionAllowed(number);
    if (allowed != d->refused.contains(number))
        return allowed;
    // A sub-menu's entry runs nothing itself: disabling it is enough.
    const bool subMenu = action->menu() != nullptr;
    if (!allowed) {
        d->enabledWhenAdmitted.insert(number, ownerWantsEnabled(number, action));
        d->refused.insert(number);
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
    QAction* entry = qobject_cast<QAction*>(sender);
    if (!entry)
        return;
    QList<QPointer<QAction>>& entries = d->roadEntries[action];
    entries.removeAll(QPointer<QAction>());
    if (!entries.contains(entry))
        entries.append(entry);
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

bool MenuHandler::switchOffRefused(EApplAction number, QAction* action, bool checked)
{
    // The program may still end what a refused action started (an editor
    // left open when a user with fewer rights logged on): unchecking it
    // runs its slot. Nothing switches it on.
    if (checked || !action->isChecked() || !d->refused.contains(number) || action->menu())
        return false;
    action->blockSignals(false);
    action->setChecked(false);
    action->blockSignals(true);
    return true;
}

} // namespace tq
