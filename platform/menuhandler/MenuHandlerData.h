#pragma once

// The menu handler's private data and the helpers its parts share. The
// handler's work lies in MenuHandler*.cpp, one file per job (menus, actions,
// looks, tool-button menus, tool bars, the edit menu, printing); only those
// files include this header.

#include "menuhandler/MenuHandler.h"
#include "guitools/UserManager.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QString>
#include <QToolBar>

namespace tq {

namespace menudetail {

// Property of the actions that a tool bar made itself (separators, spaces):
// the action number they stand for.
const char kApplActionProperty[] = "applAction";

inline int methodIndex(const QObject* receiver, const QByteArray& signature)
{
    if (!receiver || signature.isEmpty())
        return -1;
    return receiver->metaObject()->indexOfMethod(signature.constData());
}

// Every entry of a menu and of its sub-menus, separators and sub-menu
// entries left out.
inline void collectEntries(const QMenu* menu, QList<QAction*>* entries)
{
    if (!menu)
        return;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        if (action->menu())
            collectEntries(action->menu(), entries);
        else
            entries->append(action);
    }
}

inline QString plainText(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

} // namespace menudetail

struct MenuHandler::Data
{
    struct Overlay
    {
        QString picture;
        Qt::Alignment alignment;
        QPoint offset;
    };

    struct ButtonConnection
    {
        QPointer<QObject> receiver;
        QByteArray slot;
        bool pressed;
    };

    QPointer<QObject> owner;
    QPointer<QWidget> widget;
    QPointer<QMenuBar> menuBar;
    QPointer<UserManager> userManager;
    MenuHandlerAgent* agent = nullptr;

    QMap<int, QPointer<QAction>> actions;
    QMap<int, QPointer<QMenu>> menus;
    QMap<int, QPointer<QMenu>> subMenus;
    QList<SApplMenu> applMenus;
    bool menusBuilt = false;

    QMap<QString, SApplToolBar> toolBarDefs;
    QList<QPointer<QToolBar>> toolBars;
    QPointer<QMainWindow> mainWindow;
    // The tool button held down by the user (between pressed and released).
    QPointer<QAbstractButton> pressedButton;

    QMap<int, int> looks;
    QMap<int, QString> toolTips;
    QMap<int, QString> badges;
    QMap<int, QSize> badgeSizes;
    QMap<int, Overlay> overlays;
    QSet<int> animating;
    QMap<int, int> blinkOnce;
    bool blinkPhase = false;
    QSet<int> clicked;

    QMap<int, QPointer<QMenu>> toolMenus;
    QMap<int, bool> toolMenuShown;
    QMap<int, QList<QPointer<QActionGroup>>> groups;
    QMap<int, QPointer<QAction>> modeActions;

    // What the tool buttons of each action run when pressed or released,
    // by action number: a button looks at its own action's entries only.
    // An entry is kept once however often it is connected.
    QHash<int, QList<ButtonConnection>> buttonConnections;
    int nodeControl = 0;
    QList<int> editEvents;
    QList<QPointer<QObject>> editObjects;
    QList<QPointer<QAction>> windowEntries;
    QMap<QAction*, QPointer<QWidget>> windowOfEntry;
    QList<QPointer<QAction>> environmentEntries;
    QPointer<QActionGroup> environmentGroup;
    // Slots of shown actions that were logged as missing.
    QSet<QByteArray> missingSlots;
    // The kind of window that answers the slots this handler lacks (none:
    // a lacking slot is missing).
    const QMetaObject* answeredBy = nullptr;
    // The owner's slot families (addSlotFamily).
    QList<QPointer<QObject>> families;
    // Actions that nothing would answer: their row names a slot nobody has,
    // or the owner found nothing for them (disableSilentActions). They stay
    // disabled until something is connected to them.
    QSet<int> silent;
    // The enabled state the owner last asked for an action while it was
    // silent (or had when it fell silent): what it gets once answered again.
    QMap<int, bool> enabledWhenAnswered;
    // Actions the logged-on user may not use (below the least user of
    // their row): disabled, and neither they nor the entries of their
    // tool-button menus emit anything, until a user who may logs on.
    QSet<int> refused;
    // The enabled state the owner last asked for a refused action: what it
    // gets once admitted.
    QMap<int, bool> enabledWhenAdmitted;
    // Menu entries that are roads to an action (connectRoad), by action:
    // enabled only while the action's row admits the logged-on user.
    QMap<int, QList<QPointer<QAction>>> roadEntries;
    // What the actions opened or switched on (tieToRow, tieModeToRow), and
    // what follows every logon (followLogons), in the order tied.
    struct Tie
    {
        // The action whose row it follows; -1 for what follows every logon.
        int action;
        QPointer<QObject> opened;
        std::function<void()> end;
        // A mode's tie and what follows every logon stay; any other goes
        // once it has ended its object.
        bool lasting;
    };
    QList<Tie> ties;
};

} // namespace tq
