#pragma once

#include "basis/TqTypes.h"

// Names of the action and sub-menu numbers of the action table
// (ApplActions.cpp) that code refers to one by one. Menu records and tool-bar
// tables stay lists of numbers: they are tables, read beside the action table.
namespace tq {

// File menu
constexpr EApplAction kActionHelp = 7;
constexpr EApplAction kActionNewWindow = 11;
constexpr EApplAction kActionOpenLayout = 12;
constexpr EApplAction kActionClose = 13;
constexpr EApplAction kActionSave = 14;
constexpr EApplAction kSubMenuOpen = 17;
constexpr EApplAction kSubMenuRecentClips = 20;
constexpr EApplAction kActionExit = 26;

// Edit menu
constexpr EApplAction kActionUndo = 31;
constexpr EApplAction kActionCut = 32;
constexpr EApplAction kActionCopy = 33;
constexpr EApplAction kActionPaste = 34;
constexpr EApplAction kActionSelectAll = 35;

// View and layout
constexpr EApplAction kActionViewMode = 36;
constexpr EApplAction kActionEditMode = 37;
constexpr EApplAction kActionFitWindow = 38;
constexpr EApplAction kActionOne2One = 59;
constexpr EApplAction kSubMenuStyleSheets = 73;
constexpr EApplAction kActionFullScreen = 88;

// Settings
constexpr EApplAction kActionCustomizeToolBar = 45;
constexpr EApplAction kActionPreferences = 47;
constexpr EApplAction kActionToolTips = 74;
constexpr EApplAction kActionSoftwareUpdate = 79;

// The user-level entries Easy, Beginner, Advanced and Expert follow each
// other from this number on.
constexpr EApplAction kActionUserLevelEasy = 69;
constexpr int kUserLevelCount = 4;
constexpr EApplAction userLevelAction(int level)
{
    return kActionUserLevelEasy + level;
}

// Cameras
constexpr EApplAction kActionSwitchNodes = 84;
constexpr EApplAction kActionSequencer = 85;
constexpr EApplAction kActionAddNodes = 86;

// The user button and the looks it takes for the users 1 to 3 (user 0, the
// Guest, keeps the button's own).
constexpr EApplAction kActionUser = 89;
constexpr EApplAction kLookUserUser = 227;
constexpr EApplAction kLookUserOwner = 228;
constexpr EApplAction kLookUserAdministrator = 229;

// Permissions only, never shown.
constexpr EApplAction kRightPTZ = 233;
constexpr EApplAction kRightNodeIO = 235;

} // namespace tq
