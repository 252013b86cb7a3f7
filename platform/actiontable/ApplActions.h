#pragma once

#include "actiontable/ApplActionIds.h"
#include "basis/FourCharEnum.h"
#include "TqTypes.h"

#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>

namespace tq {

// What an action of the table is and where it may appear.
enum EApplActionKind {
    eKindUnused = 0,
    eKindSeparator = 1, // the entry between groups (menus and tool bars)
    eKindSubMenu = 2,   // a sub-menu; its entries come from the menu records
    eKindSpace = 3,     // a stretching space on a tool bar
    eKindMenuItem = 4,  // a menu entry only
    eKindButton = 5,    // a menu entry that may also sit on a tool bar
    eKindMenuButton = 6, // a tool-bar button that carries a menu of its own
    eKindHoldButton = 7, // a tool-bar button that acts on press and release
    eKindSlider = 8,    // a value on a tool bar (volume)
    eKindLook = 9,      // only lends its icon and tip to another action's button
    eKindRight = 10     // only a permission; never shown
};

// One row of the action table. The text fields are the untranslated source
// texts of the context "MenuHandler"; slot is the signature of the owner's
// slot that the action runs (nullptr: the owner wires it itself or nothing).
struct SApplAction
{
    EApplAction action;
    const char* code;
    EApplActionKind kind;
    int icon;
    bool checkable;
    EUserID leastUser;
    const char* text;
    const char* statusTip;
    const char* slot;
};

// Action numbers run from 0 to kApplActionCount - 1; not every number has a
// row. The rows, in ascending number.
constexpr int kApplActionCount = 281;
extern const SApplAction sApplActions[];
extern const int sApplActionRows;

// Menus of the menu bar by menu number (a numbering of its own, 0 .. 10);
// menu 10 holds no entries of its own: records with menu 10 fill the
// sub-menu named by their sub-entry.
constexpr int kApplMenuCount = 11;
constexpr int kApplSubMenus = 10;

// The row of an action; nullptr for a number without one.
const SApplAction* applAction(EApplAction action);
// Every action number that has a row, ascending.
QList<EApplAction> applActionNumbers();
// The action whose code is the given one; -1 when no row has it.
EApplAction applActionForKey(const FourCharEnum& code);
// The code of an action; invalid for a number without a row.
FourCharEnum applActionKey(EApplAction action);

// Translated texts; empty for a number without a row.
QString applActionText(EApplAction action);
QString applActionToolTip(EApplAction action);
QString applActionStatusTip(EApplAction action);
// The desktop icon-theme name (freedesktop naming) that an action's icon
// shows when the theme has it; empty when the action keeps its drawn tile.
QString applActionThemeIcon(EApplAction action);
// Every theme name the table uses, once.
QStringList applThemeIconNames();

// Title of a menu of the menu bar; empty for menu 10 and unknown numbers.
QString applMenuTitle(int menu);

// True for the kinds that may sit on a tool bar (separators, spaces,
// buttons, value actions).
bool applActionOnToolBar(EApplAction action);
// True for the kinds that the tool-bar customising offers for dragging
// (separators and buttons).
bool applActionDraggable(EApplAction action);

// The icon of an action: its icon of the desktop theme, else drawn from
// its code (generated once, painted at the size asked for). Variant 0 is the normal look, 1 the highlighted look
// used by animations, 2 the look for dark backgrounds.
QIcon applActionIcon(EApplAction action, int variant = 0);

} // namespace tq
