/*
 * Builds the window's tool bars from definitions, lets the user rearrange them and stores the
 * result. The definitions come from the fixed table of a level or, for level 5, from the settings;
 * rebuildToolBars turns them into widgets and prepareButton sets up the button a bar made for an
 * action. d->toolBarDefs is the model and d->toolBars its widgets, so a change made to a bar is
 * copied back by storeToolBar. The handlers of the user's own changes first ask
 * customisingAdmitted and end by saving all definitions to the settings.
 */
#include "menuhandler/MenuHandler.h"
#include "menuhandler/MenuHandlerData.h"

#include "actiontable/ApplActionIds.h"
#include "actiontable/ApplActions.h"
#include "appsettings/ApplSettings.h"
#include "menuhandler/MenuHandlerAgent.h"
#include "actiontable/ToolBarDefaults.h"
#include "basis/FourCharEnum.h"
#include "LogQt.h"
#include "guiwidgets/CustomToolBar.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMetaMethod>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>

namespace tq {

using namespace menudetail;

namespace {

// Only 0 and 2 are special; 1 and any number out of range, as settings may hold, give 24 pixels.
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

// The number may come from the settings, so it is checked before the cast; one outside the
// enumeration follows the style of the desktop.
Qt::ToolButtonStyle buttonStyle(int style)
{
    return style >= Qt::ToolButtonIconOnly && style <= Qt::ToolButtonFollowStyle ? Qt::ToolButtonStyle(style)
                                                                                   : Qt::ToolButtonFollowStyle;
}

// Accepts exactly one area. A combination such as left and right (1 | 2 = 3) matches no case and
// goes to the top, as does zero.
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

// ---- Tool bars --------------------------------------------------------------

QMap<QString, SApplToolBar>& MenuHandler::toolBarDefinitions()
{
    return d->toolBarDefs;
}

void MenuHandler::setupToolBars(EUserLevel level)
{
    // Cleared first, so a level that has neither a table nor the settings behind it ends up
    // without tool bars.
    d->toolBarDefs.clear();
    const int number = int(level);
    if (number >= 0 && number < kToolBarLevels) {
        for (const SApplToolBar& bar : sApplToolBars[number])
            d->toolBarDefs.insert(bar.id, bar);
    } else if (number == 5) {
        readToolBarsFromSettings();
    }
}

// The window must be set before the rebuild, which reads it from d and makes no bars without one.
void MenuHandler::addToolBars(QMainWindow* window, EUserLevel level)
{
    d->mainWindow = window;
    setupToolBars(level);
    rebuildToolBars();
}

void MenuHandler::rebuildToolBars()
{
    // A bar that was destroyed elsewhere is null by now: it is skipped for the window, and
    // deleting null does nothing.
    for (const QPointer<QToolBar>& bar : d->toolBars) {
        if (bar && d->mainWindow)
            d->mainWindow->removeToolBar(bar);
        delete bar.data();
    }
    d->toolBars.clear();
    QMainWindow* window = d->mainWindow;
    // The old bars are gone even when there is no window to put new ones in.
    if (!window)
        return;
    for (const SApplToolBar& def : d->toolBarDefs) {
        CustomToolBar* bar = new CustomToolBar(window, false, def.id);
        // Alt held on a button moves it only for a user who may customise.
        bar->setMoveCheck([this] { return actionAllowed(kActionCustomizeToolBar); });
        bar->setWindowTitle(QCoreApplication::translate("MenuHandler", def.title.toUtf8().constData()));
        bar->setMovable(def.movable);
        bar->setFloatable(def.floatable);
        bar->setIconSize(iconPixels(def.iconSize));
        bar->setToolButtonStyle(buttonStyle(def.toolButtonStyle));
        // Any number but Qt::Vertical counts as horizontal.
        bar->setOrientation(def.orientation == Qt::Vertical ? Qt::Vertical : Qt::Horizontal);
        const Qt::ToolBarArea area = toolBarArea(def.area);
        Qt::ToolBarAreas allowed = Qt::ToolBarAreas(def.allowedAreas) & Qt::AllToolBarAreas;
        // The mask above drops bits that are no tool bar area. The bar's own area is then added,
        // so that it may stay where it is put: left only (1) placed at the top (4) gives 5.
        bar->setAllowedAreas(allowed | area);
        window->addToolBar(area, bar);
        for (const EApplAction action : def.actions) {
            const SApplAction* row = applAction(action);
            // One unusable action is left out with a log entry; the rest of the bar is still
            // built.
            if (!row || !applActionOnToolBar(action)) {
                TQ_LOG(2) << L"MenuHandler::addToolBars - action " << action << L" cannot go on " << def.id;
                continue;
            }
            // A separator or space may occur several times on a bar, so each gets a new action of
            // its own, marked with its number. toolBarActions reads the layout back from that
            // mark.
            if (action == kApplActionSeparator) {
                bar->addSeparator()->setProperty(kApplActionProperty, action);
            } else if (action == kApplActionSpace) {
                QWidget* space = new QWidget(bar);
                // The empty widget takes up the free room and pushes what follows to the far end
                // of the bar.
                space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
                bar->addWidget(space)->setProperty(kApplActionProperty, action);
            } else if (QAction* qaction = getAction(action)) {
                // The bar creates its button while adding the action, so prepareButton finds one
                // only afterwards.
                bar->addAction(qaction);
                prepareButton(bar, qaction);
            }
        }
        bar->setHidden(!def.visible);
        d->toolBars.append(bar);

        // Customising drops go to the owner's slots when it has them,
        // otherwise straight to this handler.
        const bool ownerDrops = methodIndex(d->owner, "actionDropped(QToolBar*,QString,QAction*)") >= 0;
        // The owner's class is not known here, so its slots are looked up and connected by
        // signature. A null owner yields -1 and the drops go to the agent.
        if (ownerDrops) {
            QObject::connect(bar, SIGNAL(actionDropped(QToolBar*,QString,QAction*)), d->owner,
                             SLOT(actionDropped(QToolBar*,QString,QAction*)));
        } else {
            QObject::connect(bar, &CustomToolBar::actionDropped, d->agent, &MenuHandlerAgent::actionDropped);
        }
        // Each of the three signals is decided on its own: an owner may handle removals and leave
        // the drops to this handler.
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

// Can be called again for the same button: the menu is set anew, the connections are unique and a
// repeated event filter is not doubled. refreshButtons relies on this.
void MenuHandler::prepareButton(QToolBar* bar, QAction* action)
{
    QWidget* widget = bar ? bar->widgetForAction(action) : nullptr;
    if (!widget)
        return;
    const int number = action->property(kApplActionProperty).toInt();
    widget->setObjectName(action->objectName());
    if (QToolButton* button = qobject_cast<QToolButton*>(widget)) {
        // A menu appears only if it exists and is marked as shown. Otherwise null is set, which
        // also takes away a menu the button had before.
        QMenu* menu = d->toolMenus.value(number);
        const bool shown = menu && d->toolMenuShown.value(number, false);
        button->setMenu(shown ? menu : nullptr);
        button->setPopupMode(shown ? QToolButton::MenuButtonPopup : QToolButton::DelayedPopup);
        // A button made by a rebuild starts raised; this gives it back the pressed look of an
        // action whose click time is still running.
        if (d->clicked.contains(number))
            button->setDown(true);
    }
    if (QAbstractButton* button = qobject_cast<QAbstractButton*>(widget)) {
        QObject::connect(button, &QAbstractButton::pressed, d->agent, &MenuHandlerAgent::buttonPressed,
                         Qt::UniqueConnection);
        QObject::connect(button, &QAbstractButton::released, d->agent, &MenuHandlerAgent::buttonReleased,
                         Qt::UniqueConnection);
        button->installEventFilter(d->agent);
        // Only the connections of this action's number are made, and those whose receiver has been
        // destroyed are passed over.
        for (const Data::ButtonConnection& connection : d->buttonConnections.value(number)) {
            if (!connection.receiver)
                continue;
            const int index = methodIndex(connection.receiver, connection.slot);
            const QMetaObject* meta = &QAbstractButton::staticMetaObject;
            // The slot is known only by its signature at run time, so signal and slot are
            // connected as meta-methods instead of function pointers.
            const QMetaMethod signal = meta->method(meta->indexOfSignal(connection.pressed ? "pressed()" : "released()"));
            QObject::connect(button, signal, connection.receiver, connection.receiver->metaObject()->method(index),
                             Qt::UniqueConnection);
        }
    }
}

void MenuHandler::refreshButtons(EApplAction action)
{
    QAction* qaction = getAction(action);
    if (!qaction)
        return;
    // The same action may sit on several bars, each with a button of its own.
    for (const QPointer<QToolBar>& bar : d->toolBars) {
        if (bar && bar->actions().contains(qaction))
            prepareButton(bar, qaction);
    }
}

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

// Gives the numbers in the order shown, separators and spaces included. An action without the
// number property is left out, so the list can be shorter than the bar's own.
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

void MenuHandler::addToolBarAction(const QString& toolBar, EApplAction action, int position)
{
    QToolBar* bar = this->toolBar(toolBar);
    if (!bar)
        return;
    const QList<QAction*> actions = bar->actions();
    // The position counts separators and spaces too. A negative one, or one past the last entry,
    // becomes null and so means the end: on a bar of three, position 3 appends.
    addToolBarAction(toolBar, action, position >= 0 && position < actions.size() ? actions.at(position) : nullptr);
}

void MenuHandler::addToolBarAction(const QString& toolBar, EApplAction action, const QAction* before)
{
    QToolBar* bar = this->toolBar(toolBar);
    QAction* qaction = getAction(action);
    // A bar holds a shared action once at most; moving one that is already there is left to
    // toolBarActionDropped.
    if (!bar || !qaction || !applActionOnToolBar(action) || bar->actions().contains(qaction)) {
        TQ_LOG(1) << L"MenuHandler::addToolBarAction - action " << action << L" not added to " << toolBar;
        return;
    }
    QAction* next = nullptr;
    // The search finds the same action without const, as insertAction needs it, and checks that it
    // is on this bar. If it is not, next stays null and the action goes to the end.
    for (QAction* candidate : bar->actions()) {
        if (candidate == before)
            next = candidate;
    }
    bar->insertAction(next, qaction);
    prepareButton(bar, qaction);
    // Updates the definition, so that a rebuild keeps the action, but writes no settings; only the
    // user's own changes are saved.
    storeToolBar(bar);
}

void MenuHandler::removeToolBarAction(const QString& toolBar, EApplAction action)
{
    QToolBar* bar = this->toolBar(toolBar);
    QAction* qaction = getAction(action);
    if (!bar || !qaction || !bar->actions().contains(qaction))
        return;
    bar->removeAction(qaction);
    storeToolBar(bar);
}

void MenuHandler::storeToolBar(QToolBar* bar)
{
    // Copies the layout from the widget into the definition, so the bar must have been changed
    // before this is called. A bar without a definition is ignored.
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

bool MenuHandler::customisingAdmitted() const
{
    // Every change of the bars by the user (a button moved with Alt held,
    // a drop from the customising dialog) is Customize Toolbar's work.
    return admitsRoad(kActionCustomizeToolBar);
}

void MenuHandler::toolBarActionDropped(QToolBar* toolBar, int action, QAction* before)
{
    // Asked on each drop, so a bar built for one user does not go on accepting changes from a
    // later user without the right.
    if (!customisingAdmitted())
        return;
    // Only bars built by this handler are changed.
    if (!toolBar || !d->toolBars.contains(toolBar) || !applActionOnToolBar(action)) {
        TQ_LOG(2) << L"MenuHandler::toolBarActionDropped - action " << action << L" refused";
        return;
    }
    // A neighbour that is not on this bar is dropped and the action goes to the end.
    QAction* next = before && toolBar->actions().contains(before) ? before : nullptr;
    if (action == kApplActionSeparator) {
        toolBar->insertSeparator(next)->setProperty(kApplActionProperty, action);
    } else if (action == kApplActionSpace) {
        QWidget* space = new QWidget(toolBar);
        space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        toolBar->insertWidget(next, space)->setProperty(kApplActionProperty, action);
    } else {
        QAction* qaction = getAction(action);
        // An action dropped on itself stays put. Going on would remove the very action that marks
        // the place to insert at.
        if (!qaction || qaction == next)
            return;
        // A move within the bar is a removal and an insertion: with A, B, C, dropping C on A gives
        // C, A, B. The bar makes a new button for it, so that has to be prepared again.
        if (toolBar->actions().contains(qaction))
            toolBar->removeAction(qaction);
        toolBar->insertAction(next, qaction);
        prepareButton(toolBar, qaction);
    }
    storeToolBar(toolBar);
    customised();
}

void MenuHandler::toolBarActionRemoved(QToolBar* toolBar, QAction* action)
{
    if (!customisingAdmitted())
        return;
    if (!toolBar || !action || !d->toolBars.contains(toolBar) || !toolBar->actions().contains(action))
        return;
    // This takes a shared action off the bar only; it lives on for the menus and other bars.
    toolBar->removeAction(action);
    // Separators and spaces belong to the bar.
    if (action->parent() == toolBar)
        delete action;
    storeToolBar(toolBar);
    customised();
}

void MenuHandler::toolBarToolBarDropped(int level)
{
    if (!customisingAdmitted())
        return;
    // Only the fixed tables can be dropped; the user's own set is not one of them.
    if (level < 0 || level >= kToolBarLevels) {
        TQ_LOG(2) << L"MenuHandler::toolBarToolBarDropped - no tool bars of level " << level;
        return;
    }
    d->toolBarDefs.clear();
    // The copies replace all current definitions, so customised bars are lost and the chosen table
    // is saved in their place. The user level itself does not change.
    for (const SApplToolBar& bar : sApplToolBars[level])
        d->toolBarDefs.insert(bar.id, bar);
    rebuildToolBars();
    customised();
}

void MenuHandler::customised()
{
    saveToolBarsToSettings();
}

void MenuHandler::readToolBarsFromSettings()
{
    ApplSettings settings;
    settings.beginGroup(kGroupApplication);
    const int count = settings.beginReadArray(kArrayToolBars, kMaxToolBars);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        const QString id = settings.value(kID).toString();
        // The id is the key of the definition map, so an entry without one cannot be kept. If two
        // entries share an id, the later one wins.
        if (id.isEmpty())
            continue;
        // Read before the inner array is opened, while the values still belong to bar i. Missing
        // ones default to a small icon, text under the icon, the top area, all four areas allowed
        // and horizontal.
        SApplToolBar bar(id, settings.value(kTitle).toString(), true, settings.value(kMovable, false).toBool(), false,
                         settings.value(kIconSize, 0).toInt(), settings.value(kBarStyle, 3).toInt(),
                         settings.value(kArea, 4).toInt(), settings.value(kAllowedArea, 15).toInt(),
                         settings.value(kOrientation, 1).toInt(), QList<EApplAction>());
        const int entries = settings.beginReadArray(kArrayToolBarEntries, kMaxToolBarEntries);
        for (int j = 0; j < entries; ++j) {
            settings.setArrayIndex(j);
            const QString code = settings.value(kAction).toString();
            // Actions are saved by code and not by number, so a stored bar does not depend on the
            // numbering. An unknown code is dropped and the other actions of the bar remain.
            const EApplAction action = applActionForKey(FourCharEnum(code));
            if (action >= 0 && action < kApplActionCount && applActionOnToolBar(action))
                bar.actions.append(action);
            else
                TQ_LOG(2) << L"MenuHandler::readToolBarsFromSettings - unknown action code '" << code << L"' dropped";
        }
        // Closes the inner array first; otherwise the next setArrayIndex would select an action
        // entry instead of a bar.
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
    // Without this, going from three bars to two would leave the keys of the third behind.
    settings.remove(kArrayToolBars);
    settings.beginWriteArray(kArrayToolBars, d->toolBarDefs.size());
    int i = 0;
    // Whether a bar is visible or floatable is not written, so those two choices do not survive a
    // restart through the settings.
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

void MenuHandler::setUserLevel(int level)
{
    // The levels are 0 to 3 and 5; 4 is refused, and a refused level changes nothing.
    if (level < 0 || (level > 3 && level != 5)) {
        TQ_LOG(2) << L"MenuHandler::setUserLevel - no user level " << level;
        return;
    }
    sUserLevel = level;
    storeUserLevel(level);
    for (int i = 0; i < kUserLevelCount; ++i)
        setActionChecked(userLevelAction(i), i == level, true);
    // Only what already exists is rebuilt. Before there are menus or a window, the level is just
    // stored and its action checked.
    const bool rebuild = d->menusBuilt || d->mainWindow;
    if (d->menusBuilt)
        addMenuBar(EUserLevel(level));
    if (d->mainWindow)
        addToolBars(d->mainWindow, EUserLevel(level));
    if (rebuild) {
        // Run once after both rebuilds, so that states and connections are set up for the new
        // menus and buttons together.
        enableActions();
        connectActions();
    }
}

void MenuHandler::storeUserLevel(int level)
{
    ApplSettings settings;
    settings.beginGroup(kGroupApplication);
    settings.setValue(kUserLevel, level);
    settings.endGroup();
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
    // The definitions are changed along with the widgets below; otherwise the next rebuild would
    // bring the old size back.
    for (auto it = d->toolBarDefs.begin(); it != d->toolBarDefs.end(); ++it)
        it->iconSize = size;
    for (const QPointer<QToolBar>& bar : d->toolBars) {
        if (bar)
            bar->setIconSize(iconPixels(size));
    }
}

void MenuHandler::setToolButtonStyles(int style)
{
    sToolButtonStyle = style;
    {
        ApplSettings settings;
        settings.beginGroup(kGroupApplication);
        settings.setValue(kButtonStyle, style);
        settings.endGroup();
    }
    // The number is kept as given, and buttonStyle checks it when it is applied here or in a
    // rebuild: a style of 9 is stored as 9 but shown as the desktop's style.
    for (auto it = d->toolBarDefs.begin(); it != d->toolBarDefs.end(); ++it)
        it->toolButtonStyle = style;
    for (const QPointer<QToolBar>& bar : d->toolBars) {
        if (bar)
            bar->setToolButtonStyle(buttonStyle(style));
    }
}

} // namespace tq
