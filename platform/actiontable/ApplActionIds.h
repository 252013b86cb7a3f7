#pragma once

#include "TqTypes.h"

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
// The layout sizes: the four widths follow each other from 53 on; 57 (free
// size) is only unchecked with them.
constexpr EApplAction kSubMenuLayoutSize = 52;
constexpr EApplAction kActionLayoutWidth640 = 53;
constexpr int kLayoutWidthCount = 4;
constexpr EApplAction kActionLayoutFree = 57;
constexpr EApplAction kActionLayoutPanorama = 58;
constexpr EApplAction kActionOne2One = 59;
constexpr EApplAction kActionLayoutNative = 60;
constexpr EApplAction kActionLayoutMini = 61;
constexpr EApplAction kActionPictureBar = 62;
constexpr EApplAction kActionToolBars = 63;
constexpr EApplAction kActionMaxScreen = 64;
constexpr EApplAction kActionMiniViewer = 65;
constexpr EApplAction kSubMenuStyleSheets = 73;
constexpr EApplAction kActionOrgaMode = 75;
constexpr EApplAction kActionOverview = 87;
constexpr EApplAction kActionFullScreen = 88;
constexpr EApplAction kActionSecondView = 131;
constexpr EApplAction kActionSecondPlayer = 132;

// The live view's tool-bar contexts 1 to 6 are opened by these.
constexpr EApplAction kActionPlayer = 90;
constexpr EApplAction kActionEventSettings = 92;
constexpr EApplAction kActionAnalytics = 100;
constexpr EApplAction kActionImage = 115;
constexpr EApplAction kActionFormat = 116;
constexpr EApplAction kActionPresets = 118;

// Audio and door: the main window's and the mini viewer's (M) buttons.
constexpr EApplAction kActionPickUp = 103;
constexpr EApplAction kActionDoorOpener = 110;
constexpr EApplAction kActionLight = 111;
constexpr EApplAction kActionPickUpMini = 125;
constexpr EApplAction kActionLightMini = 128;
constexpr EApplAction kActionDoorOpenerMini = 129;

// The memory buttons: views 1 to 10 and the home view.
constexpr EApplAction kActionMemoryFirst = 199;
constexpr EApplAction kActionMemoryLast = 209;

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
