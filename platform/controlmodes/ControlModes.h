#pragma once

#include "TqTypes.h"

#include <QList>
#include <QString>

namespace tq {

// One row of the control-mode table: the action whose tool button (or menu)
// carries the mode, the lens of a per-lens mode (-1 for any lens), the menu
// kind (kControlModeSubMenu, kControlModePlain, any other value a checkable
// entry; mode 1 is the separator), the value text (the option value the mode
// stands for, kOffControlMode for the off modes, the event abbreviation for
// the intercom events), an icon path (may be empty), the signature of the
// alarm planner's slot for its menu entry, and the display text (source text
// of the context "MenuHandler").
struct SControlMode
{
    EControlMode mode;
    EApplAction action;
    int lens;
    int kind;
    const char* value;
    const char* icon;
    const char* slot;
    const char* text;
};

constexpr int kControlModeSubMenu = 14;
constexpr int kControlModePlain = 5;
constexpr int kControlModeCheckable = 6;
constexpr int kControlModeSeparatorKind = 1;

constexpr EControlMode kControlModeSeparator = 1;
// Modes run from 0 to kControlModeCount - 1; not every number has a row.
constexpr int kControlModeCount = 191;

// Value texts with a fixed meaning.
constexpr char kOffControlMode[] = "off";
constexpr char kInheritedControlMode[] = "inherit";
constexpr char kVMWindowHighLight[] = "highlight";
constexpr char kVMWindowPassive[] = "passive";

// The rows, ascending by mode.
extern const SControlMode sControlModes[];
extern const int sControlModeRows;

// The row of a mode; nullptr for a number without one.
const SControlMode* controlMode(EControlMode mode);
// Every mode that has a row, ascending.
QList<EControlMode> controlModeNumbers();
// Translated display text; empty for a number without a row.
QString controlModeText(EControlMode mode);
// The value text of a mode; empty for a number without a row.
QString controlModeValue(EControlMode mode);
// The action of a mode; 0 for none.
EApplAction controlModeAction(EControlMode mode);
// The display name of an event code ("VM", "PI", "BL1", "KP" ...): the
// text of the family or door-station event the code stands for; the code
// itself when no row has it.
QString triggerEventName(const QString& code);
// The first of the given modes whose value text equals value; 0 when none.
EControlMode controlModeForValue(const QList<EControlMode>& modes, const QString& value);

// An off mode of a family (its value text is kOffControlMode).
bool isOffControlMode(EControlMode mode);
// The entry that keeps a family as in the rest of the week.
bool isInheritedControlMode(EControlMode mode);
// The intercom (door-station event) modes, 140 to 151.
bool isIntercomControlMode(EControlMode mode);
// A mode that arms an event source (video motion, passive infrared, noise,
// signal input, temperature, illumination, intercom), inherited ones
// included; the family entries and the off modes are none.
bool isStartEvent(EControlMode mode);
// The family (sub-menu mode) a mode belongs to; a family gives itself; 0 for
// modes outside the families.
EControlMode parentControlMode(EControlMode mode);
// The mode that switching a family on selects; 0 for a number that is no
// family.
EControlMode defaultControlMode(EControlMode parent);
// The lens-independent mode of a per-lens mode (mounting 43-45 and 47-49 give
// 39-41, illumination 131-133 and 136-138 give 126-128); any other mode is
// returned unchanged.
EControlMode normalControlMode(EControlMode mode);
// The per-lens mode of a lens-independent one for lens 0 or 1; a mode
// without per-lens variants, or another lens, gives the mode unchanged.
EControlMode eyeControlMode(EControlMode mode, int lens);
// The sub-menu mode that titles the entries of a lens in the menu of an
// action (for example 129 for lens 0 of action 169); 0 when there is none.
EControlMode lensHeaderControlMode(EApplAction action, int lens);

} // namespace tq
