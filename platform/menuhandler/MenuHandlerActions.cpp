/*
 * Looks up, enables, checks and connects the menu handler's actions by number. connectActions
 * walks the action table, finds a receiver for each row's slot and joins the two in connectEntry,
 * or silences the action when nobody has the slot. Whether an action is enabled depends on the
 * owner's wish, on whether the user is admitted and on whether something answers it; a wish that
 * cannot be met yet waits in enabledWhenAdmitted or enabledWhenAnswered. disableSilentActions
 * belongs after the owner's own connects, because it silences what is still unanswered by then.
 */
#include "menuhandler/MenuHandler.h"
#include "menuhandler/MenuHandlerData.h"

#include "actiontable/ApplActionSlider.h"
#include "actiontable/ApplActions.h"
#include "menuhandler/MenuHandlerAgent.h"
#include "LogQt.h"
#include "guitools/UserManager.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMetaMethod>
#include <QPointer>
#include <QSet>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace tq {

using namespace menudetail;

namespace {

// Set on an action once something answers it.
const char kAnsweredProperty[] = "applActionAnswered";

// "1slot (int)" and "slot( int )" both become "slot(int)".
QByteArray normalizedSlot(const char* slot)
{
    // Null and empty text both give an empty signature, which disconnectAction takes to mean every
    // slot of the receiver.
    if (!slot || !*slot)
        return QByteArray();
    QByteArray text(slot);
    // The SLOT and SIGNAL macros put the digit 1 or 2 in front of the text; it is no part of the
    // signature a meta-object knows.
    if (text.at(0) == '1' || text.at(0) == '2')
        text.remove(0, 1);
    return QMetaObject::normalizedSignature(text.constData());
}

// The signature must already be in normalized form, because indexOfSignal compares text. An
// unknown one gives index -1 and so an invalid method that cannot be connected.
QMetaMethod qactionSignal(const char* signature)
{
    return QAction::staticMetaObject.method(QAction::staticMetaObject.indexOfSignal(signature));
}

} // namespace

// ---- Actions ----------------------------------------------------------------

QAction* MenuHandler::getAction(EApplAction action) const
{
    // Null for a number without an action and also for an action that has been deleted, so callers
    // test the result.
    return d->actions.value(action).data();
}

QMap<int, QAction*> MenuHandler::actionMap() const
{
    QMap<int, QAction*> map;
    for (auto it = d->actions.constBegin(); it != d->actions.constEnd(); ++it) {
        // A deleted action leaves an empty guarded pointer behind, which must not reach the caller
        // as a null entry.
        if (it.value())
            map.insert(it.key(), it.value());
    }
    return map;
}

void MenuHandler::setActionEnabled(EApplAction action, bool enabled, int)
{
    QAction* qaction = getAction(action);
    if (!qaction)
        return;
    // The wish is kept for answered() to restore. A silent action without a tool-button menu that
    // gets true here stays disabled below, and is enabled once a slot is connected to it, provided
    // the user is admitted.
    if (d->silent.contains(action))
        d->enabledWhenAnswered.insert(action, enabled);
    // A family enabling an action for the camera does not admit it for the
    // user: a refused one keeps the wish until it is admitted.
    if (!admit(action, qaction)) {
        d->enabledWhenAdmitted.insert(action, enabled);
        return;
    }
    qaction->setEnabled(enabled && !offersNothing(action));
}

void MenuHandler::silence(EApplAction number, QAction* action)
{
    // Only the first call reads the owner's wish. A later one could mistake the disabling done
    // below for what the owner wants.
    if (!d->silent.contains(number))
        d->enabledWhenAnswered.insert(number, ownerWantsEnabled(number, action));
    d->silent.insert(number);
    if (offersNothing(number))
        action->setEnabled(false);
}

// The mark is set even on an action that was never silent, since disableSilentActions goes by it.
// Only a silent action has a wish to restore, so the others leave early.
void MenuHandler::answered(EApplAction number, QAction* action)
{
    action->setProperty(kAnsweredProperty, true);
    if (!d->silent.remove(number))
        return;
    // Answered again (a view connects it anew): enabled as the owner wants.
    QAction* own = getAction(number);
    // The wish belongs to the table's own action, which need not be the entry that was just
    // connected.
    if (!own || !d->enabledWhenAnswered.contains(number))
        return;
    // Taking the wish removes it, so it is used once. For a refused user it moves on to
    // enabledWhenAdmitted and the action stays as it is.
    const bool enabled = d->enabledWhenAnswered.take(number);
    if (d->refused.contains(number))
        d->enabledWhenAdmitted.insert(number, enabled);
    else
        own->setEnabled(enabled);
}

bool MenuHandler::offersNothing(EApplAction action) const
{
    // A button whose own slot is missing still offers its tool-button menu.
    return d->silent.contains(action) && !d->toolMenus.value(action);
}

bool MenuHandler::actionEnabled(EApplAction action) const
{
    QAction* qaction = getAction(action);
    return qaction && qaction->isEnabled();
}

void MenuHandler::setActionChecked(EApplAction action, bool checked, bool silent)
{
    QAction* qaction = getAction(action);
    if (!qaction || !qaction->isCheckable())
        return;
    if (silent) {
        // The earlier blocking state is put back afterwards instead of plain false: connectEntry
        // blocks the signals of refused entries, and those must stay blocked.
        const bool blocked = qaction->blockSignals(true);
        qaction->setChecked(checked);
        qaction->blockSignals(blocked);
    } else if (!switchOffRefused(action, qaction, checked)) {
        // Reached only when switchOffRefused has not claimed the change. A silent call skips that
        // test.
        qaction->setChecked(checked);
    }
}

bool MenuHandler::actionChecked(EApplAction action) const
{
    QAction* qaction = getAction(action);
    return qaction && qaction->isChecked();
}

void MenuHandler::setActionText(EApplAction action, const QString& text)
{
    if (QAction* qaction = getAction(action))
        qaction->setText(text);
}

void MenuHandler::setActionToolTip(EApplAction action, const QString& text)
{
    // The text is stored even when it is not applied: an action whose entry in looks names another
    // number keeps its present tool tip.
    d->toolTips.insert(action, text);
    QAction* qaction = getAction(action);
    if (qaction && d->looks.value(action, action) == action)
        qaction->setToolTip(text);
}

void MenuHandler::setActionStatusTip(EApplAction action, const QString& text)
{
    if (QAction* qaction = getAction(action))
        qaction->setStatusTip(text);
}

void MenuHandler::setMenuActionData(EApplAction action, const QVariant& data)
{
    if (QAction* qaction = getAction(action))
        qaction->setData(data);
}

EUserID MenuHandler::authenticatedUser() const
{
    UserManager* manager = userManager();
    // Without a user manager the user counts as a guest, so only rows whose leastUser is no higher
    // than eGuest are admitted.
    return manager ? manager->authenticatedUserID() : eGuest;
}

// Gives -1 for a number not in the table, 0 when the user is admitted and 1 when refused. Levels
// compare as numbers: with a leastUser of 2, users 2 and 3 give 0 and user 1 gives 1.
int MenuHandler::actionAdmission(EApplAction action) const
{
    const SApplAction* row = applAction(action);
    if (!row)
        return -1;
    return int(authenticatedUser()) >= int(row->leastUser) ? 0 : 1;
}

bool MenuHandler::actionAllowed(EApplAction action) const
{
    // An action missing from the table gives -1 and is therefore not allowed either.
    return actionAdmission(action) == 0;
}

// Chooses the signal by the slot's parameters: valueChanged for an int slot on a slider, triggered
// for a slot without parameters, toggled or a true call for a bool slot. Any other slot, such as
// one taking a QString, is logged and gives false.
bool MenuHandler::connectEntry(QAction* entry, const QObject* receiver, const char* slot)
{
    const QByteArray signature = normalizedSlot(slot);
    const int index = methodIndex(receiver, signature);
    if (!entry || index < 0) {
        TQ_LOG(2) << L"MenuHandler::connectAction - no method " << QString::fromLatin1(signature);
        return false;
    }
    QObject* target = const_cast<QObject*>(receiver);
    const QMetaMethod method = receiver->metaObject()->method(index);
    // An entry added to the menu of a refused action runs nothing either.
    if (entryRefused(entry))
        entry->blockSignals(true);
    // Each branch that connects ends here, so that the entry is marked and a silenced action gets
    // its kept wish back. The number comes from the entry's own property.
    const auto answered = [this, entry] {
        this->answered(entry->property(kApplActionProperty).toInt(), entry);
        return true;
    };
    if (ApplActionSlider* slider = qobject_cast<ApplActionSlider*>(entry)) {
        // Other slots on a slider fall through to the general cases below, so one without
        // parameters is still joined to triggered().
        if (method.parameterCount() == 1 && method.parameterType(0) == QMetaType::Int) {
            const int signal = ApplActionSlider::staticMetaObject.indexOfSignal("valueChanged(int)");
            // Owners may connect the same slot again. Without UniqueConnection each repeat would
            // add one more call of the slot per signal.
            QObject::connect(slider, ApplActionSlider::staticMetaObject.method(signal), target, method,
                             Qt::UniqueConnection);
            return answered();
        }
    }
    if (method.parameterCount() == 0) {
        QObject::connect(entry, qactionSignal("triggered()"), target, method, Qt::UniqueConnection);
        return answered();
    }
    if (method.parameterCount() == 1 && method.parameterType(0) == QMetaType::Bool) {
        if (entry->isCheckable()) {
            QObject::connect(entry, qactionSignal("toggled(bool)"), target, method, Qt::UniqueConnection);
        } else {
            // A plain action emits triggered with false, so a bool slot connected directly would
            // be told to switch off. The agent remembers the slot and calls it with true instead.
            d->agent->addTrueCall(entry, target, index);
            QObject::connect(entry, &QAction::triggered, d->agent, &MenuHandlerAgent::runTrueCalls,
                             Qt::UniqueConnection);
        }
        return answered();
    }
    TQ_LOG(2) << L"MenuHandler::connectAction - an action cannot pass the arguments of "
              << QString::fromLatin1(signature);
    return false;
}

void MenuHandler::connectActions()
{
    // Collected once for the whole run. It decides only which missing slots are logged, not which
    // actions are connected or silenced.
    const QList<EApplAction> shown = shownActions();
    for (int i = 0; i < sApplActionRows; ++i) {
        const SApplAction& row = sApplActions[i];
        if (!row.slot)
            continue;
        QAction* action = getAction(row.action);
        if (!action)
            continue;
        const QByteArray signature = normalizedSlot(row.slot);
        if (const QObject* receiver = slotReceiver(signature)) {
            connectEntry(action, receiver, row.slot);
            continue;
        }
        // A button that would do nothing is not offered.
        silence(row.action, action);
        // A slot found in the class given to setAnsweredBy is expected to be connected from there,
        // so its absence here is not logged. The action is silenced all the same until that
        // connect happens.
        const bool answeredElsewhere = d->answeredBy && d->answeredBy->indexOfSlot(signature.constData()) >= 0;
        if (shown.contains(row.action) && !answeredElsewhere)
            logMissingSlot(row.action, signature);
    }
}

void MenuHandler::setAnsweredBy(const QMetaObject* windows)
{
    // Only the pointer is kept, so the meta-object must stay valid for as long as connectActions
    // may run.
    d->answeredBy = windows;
}

void MenuHandler::disableSilentActions()
{
    disableSilentActions(shownActions());
}

void MenuHandler::disableSilentActions(const QList<EApplAction>& actions)
{
    for (const EApplAction number : actions) {
        QAction* action = getAction(number);
        // An action with a menu of its own is useful without a slot. The mark covers entries
        // joined by connectEntry and by connectButtonAction, but not a slot added by hoverAction.
        if (!action || action->menu() || action->property(kAnsweredProperty).toBool())
            continue;
        silence(number, action);
    }
}

// The order of adding is the order of search in slotReceiver: of two families with the same slot,
// the one added first answers. Null and repeated families are ignored.
void MenuHandler::addSlotFamily(QObject* family)
{
    if (family && !d->families.contains(family))
        d->families.append(family);
}

// The first object that has the slot wins, beginning with the owner. For example, print() reaches
// the agent only when neither the owner nor a family has a slot of that signature.
const QObject* MenuHandler::slotReceiver(const QByteArray& signature) const
{
    if (d->owner && d->owner->metaObject()->indexOfSlot(signature.constData()) >= 0)
        return d->owner;
    for (const QPointer<QObject>& family : d->families) {
        if (family && family->metaObject()->indexOfSlot(signature.constData()) >= 0)
            return family;
    }
    if (d->agent->metaObject()->indexOfSlot(signature.constData()) >= 0)
        return d->agent;
    // When the application object is itself the owner, it has already been searched above.
    if (qApp && qApp != d->owner && qApp->metaObject()->indexOfSlot(signature.constData()) >= 0)
        return qApp;
    return nullptr;
}

void MenuHandler::logMissingSlot(EApplAction action, const QByteArray& signature)
{
    // Once per handler and slot: connectActions runs again whenever the
    // menus are rebuilt, and several actions may name the same slot.
    if (d->missingSlots.contains(signature))
        return;
    d->missingSlots.insert(signature);
    TQ_LOG(2) << L"MenuHandler::connectActions - no slot " << QString::fromLatin1(signature) << L" for action "
              << action;
}

QList<EApplAction> MenuHandler::shownActions() const
{
    // The menus of the menu bar (a menu left over from another level is
    // not on it); without a menu bar every menu the records filled.
    QList<QAction*> entries;
    if (d->menuBar) {
        for (const QAction* entry : d->menuBar->actions())
            collectEntries(entry->menu(), &entries);
    } else {
        for (const QPointer<QMenu>& menu : d->menus)
            collectEntries(menu, &entries);
    }
    for (const QPointer<QToolBar>& bar : d->toolBars) {
        if (bar)
            entries.append(bar->actions());
    }
    // An action can be in a menu and on a tool bar at once; the set folds both into one number.
    QSet<EApplAction> numbers;
    for (QAction* entry : entries) {
        // Window and environment entries, separators and spaces carry no
        // action of the table.
        const QVariant number = entry->property(kApplActionProperty);
        // Carrying a number is not enough: the entry must also be the very action the table holds
        // for it, so another entry with the same number is left out.
        if (number.isValid() && d->actions.value(number.toInt()) == entry)
            numbers.insert(number.toInt());
    }
    QList<EApplAction> sorted = numbers.values();
    // A QSet has no dependable order, so sorting gives callers the numbers in ascending order on
    // each call.
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

bool MenuHandler::connectAction(EApplAction action, const QObject* receiver, const char* slot)
{
    QAction* qaction = getAction(action);
    if (!qaction || !receiver || !slot) {
        TQ_LOG(2) << L"MenuHandler::connectAction - action " << action << L" cannot be connected";
        return false;
    }
    return connectEntry(qaction, receiver, slot);
}

bool MenuHandler::connectPressedAction(EApplAction action, const QObject* receiver, const char* slot)
{
    return connectButtonAction(action, receiver, slot, true);
}

bool MenuHandler::connectReleasedAction(EApplAction action, const QObject* receiver, const char* slot)
{
    return connectButtonAction(action, receiver, slot, false);
}

// Keeps the request as a record and leaves the buttons themselves to refreshButtons. The slot is
// checked first, so an unknown one leaves no record behind.
bool MenuHandler::connectButtonAction(EApplAction action, const QObject* receiver, const char* slot, bool pressed)
{
    const QByteArray signature = normalizedSlot(slot);
    if (!getAction(action) || methodIndex(receiver, signature) < 0) {
        TQ_LOG(2) << (pressed ? L"MenuHandler::connectPressedAction - action "
                              : L"MenuHandler::connectReleasedAction - action ")
                  << action << L" cannot be connected";
        return false;
    }
    // Owners connect again whenever what the action works on changes: the
    // entry is kept once, and entries of receivers gone are dropped.
    QList<Data::ButtonConnection>& connections = d->buttonConnections[action];
    bool kept = false;
    // Running backwards keeps a removal from shifting entries still to be visited. Press and
    // release are told apart: one slot connected for both gives two entries, connected twice for
    // press only one.
    for (int i = connections.size() - 1; i >= 0; --i) {
        const Data::ButtonConnection& connection = connections.at(i);
        if (!connection.receiver)
            connections.removeAt(i);
        else if (connection.receiver == receiver && connection.slot == signature && connection.pressed == pressed)
            kept = true;
    }
    if (!kept)
        connections.append({ const_cast<QObject*>(receiver), signature, pressed });
    // A button connection counts as an answer too, so a silenced action gets its wish back here.
    answered(action, getAction(action));
    refreshButtons(action);
    return true;
}

// Counts records, not live connections: one whose receiver is gone stays in the sum until a later
// connect or disconnect for its action drops it.
int MenuHandler::buttonConnectionCount() const
{
    int count = 0;
    for (const QList<Data::ButtonConnection>& connections : qAsConst(d->buttonConnections))
        count += connections.size();
    return count;
}

// Undoes what the different connect calls set up: direct connections, true calls held by the
// agent, button records and connections of the tool-bar widgets. An empty slot means every slot of
// the receiver.
bool MenuHandler::disconnectAction(EApplAction action, const QObject* receiver, const char* slot)
{
    QAction* qaction = getAction(action);
    if (!qaction || !receiver)
        return false;
    const QByteArray signature = normalizedSlot(slot);
    // The text form of disconnect wants the digit that SLOT adds, while the records are compared
    // by the bare signature. A null method text matches every slot of the receiver.
    const QByteArray method = signature.isEmpty() ? QByteArray() : QByteArray("1") + signature;
    const char* methodText = method.isEmpty() ? nullptr : method.constData();
    bool any = QObject::disconnect(qaction, nullptr, receiver, methodText);
    // The call stands before the || so that it runs even when the direct disconnect has already
    // succeeded. The widget loop below relies on the same order.
    any = d->agent->removeTrueCalls(qaction, receiver, signature) || any;
    auto kept = d->buttonConnections.find(action);
    if (kept != d->buttonConnections.end()) {
        QList<Data::ButtonConnection>& connections = kept.value();
        for (int i = connections.size() - 1; i >= 0; --i) {
            const Data::ButtonConnection& connection = connections.at(i);
            if (!connection.receiver
                || (connection.receiver == receiver && (signature.isEmpty() || connection.slot == signature)))
                connections.removeAt(i);
        }
        if (connections.isEmpty())
            d->buttonConnections.erase(kept);
    }
    for (const QPointer<QToolBar>& bar : d->toolBars) {
        if (!bar)
            continue;
        if (QWidget* widget = bar->widgetForAction(qaction))
            any = QObject::disconnect(widget, nullptr, receiver, methodText) || any;
    }
    // Whoever disconnects an action connects what is to answer it again.
    if (any)
        qaction->setProperty(kAnsweredProperty, false);
    return any;
}

bool MenuHandler::hoverAction(EApplAction action, const char* slot)
{
    return hoverAction(action, d->owner, slot);
}

bool MenuHandler::hoverAction(EApplAction action, const QObject* receiver, const char* slot)
{
    QAction* qaction = getAction(action);
    const QByteArray signature = normalizedSlot(slot);
    const int index = methodIndex(receiver, signature);
    // hovered() passes no arguments, so only a slot without parameters is accepted. Hovering is no
    // answer either: a silenced action stays silent.
    if (!qaction || index < 0 || receiver->metaObject()->method(index).parameterCount() != 0) {
        TQ_LOG(2) << L"MenuHandler::hoverAction - action " << action << L" cannot be connected";
        return false;
    }
    QObject::connect(qaction, qactionSignal("hovered()"), const_cast<QObject*>(receiver),
                     receiver->metaObject()->method(index), Qt::UniqueConnection);
    return true;
}

QWidget* MenuHandler::widgetForAction(EApplAction action) const
{
    QAction* qaction = getAction(action);
    if (!qaction)
        return nullptr;
    // When the action is on several tool bars, the first live bar with a widget for it decides.
    for (const QPointer<QToolBar>& bar : d->toolBars) {
        if (!bar)
            continue;
        if (QWidget* widget = bar->widgetForAction(qaction))
            return widget;
    }
    return nullptr;
}

QToolButton* MenuHandler::toolButtonForAction(EApplAction action) const
{
    return qobject_cast<QToolButton*>(widgetForAction(action));
}

// Serves slots reached from a button as well as from its action. A button is returned as it is.
// For an action, the button held down counts only if that action is its default one, so with no
// button held, choosing the action from a menu gives null.
QAbstractButton* MenuHandler::pressedButton(const QObject* sender) const
{
    if (QAbstractButton* button = qobject_cast<QAbstractButton*>(const_cast<QObject*>(sender)))
        return button;
    const QAction* action = qobject_cast<const QAction*>(sender);
    QToolButton* pressed = qobject_cast<QToolButton*>(d->pressedButton.data());
    if (!action || !pressed || pressed->defaultAction() != action)
        return nullptr;
    return pressed;
}

void MenuHandler::setPressedButton(QAbstractButton* button)
{
    d->pressedButton = button;
}

QAbstractButton* MenuHandler::abstractButtonForAction(EApplAction action) const
{
    return qobject_cast<QAbstractButton*>(widgetForAction(action));
}

void MenuHandler::setToolBarActionValue(EApplAction action, int value, bool silent)
{
    // The cast gives null for a missing action as well as for one that is no slider, and both are
    // ignored.
    if (ApplActionSlider* slider = qobject_cast<ApplActionSlider*>(getAction(action)))
        slider->setValue(value, silent);
}

int MenuHandler::toolBarActionValue(EApplAction action) const
{
    ApplActionSlider* slider = qobject_cast<ApplActionSlider*>(getAction(action));
    // 0 stands for no slider as well as for a slider at 0, so callers cannot tell the two apart.
    return slider ? slider->value() : 0;
}

} // namespace tq
