#pragma once

#include "TqTypes.h"

// Names of the action and sub-menu numbers of the action table
// (ApplActions.cpp) that code refers to one by one. Menu records and tool-bar
// tables stay lists of numbers: they are tables, read beside the action table.
// Each number has one name here; the few second names are range bounds and
// say so.
namespace tq {

// Numbers with a special meaning in menu and tool-bar lists.
constexpr EApplAction kApplActionSeparator = 1;
constexpr EApplAction kApplActionSpace = 3;

// File menu
constexpr EApplAction kActionHelp = 7;
constexpr EApplAction kActionAbout = 8;
constexpr EApplAction kActionNewWindow = 11;
constexpr EApplAction kActionOpenLayout = 12;
constexpr EApplAction kActionClose = 13;
constexpr EApplAction kActionSave = 14;
constexpr EApplAction kSubMenuOpen = 17;
constexpr EApplAction kActionOpenClip = 18;
constexpr EApplAction kActionOpenClipFolder = 19;
constexpr EApplAction kSubMenuRecentClips = 20;
constexpr EApplAction kSubMenuEnvironments = 21;
constexpr EApplAction kActionEditEnvironments = 23;
constexpr EApplAction kActionRecordings = 24;
constexpr EApplAction kActionExit = 26;
constexpr EApplAction kActionPageSetup = 27;
constexpr EApplAction kActionPrint = 28;
constexpr EApplAction kActionPrintPreview = 29;
constexpr EApplAction kActionPrintToPdf = 30;

// Edit menu: its entries follow each other from Undo to Select All.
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
constexpr EApplAction kActionLayoutWidth800 = 54;
constexpr EApplAction kActionLayoutWidth1024 = 55;
constexpr EApplAction kActionLayoutWidth1280 = 56;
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
constexpr EApplAction kActionSwitchMiniNodes = 130;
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
constexpr EApplAction kActionHangUp = 104;
constexpr EApplAction kActionTalk = 105;
constexpr EApplAction kActionMicrophone = 106;
constexpr EApplAction kActionListen = 107;
constexpr EApplAction kActionVolumeUp = 108;
constexpr EApplAction kActionVolumeDown = 109;
constexpr EApplAction kActionDoorOpener = 110;
constexpr EApplAction kActionLight = 111;
constexpr EApplAction kActionTalkMini = 123;
constexpr EApplAction kActionListenMini = 124;
constexpr EApplAction kActionPickUpMini = 125;
constexpr EApplAction kActionHangUpMini = 126;
constexpr EApplAction kActionVolume = 127;
constexpr EApplAction kActionLightMini = 128;
constexpr EApplAction kActionDoorOpenerMini = 129;

// Door station and alarms
constexpr EApplAction kActionMailbox = 91;
constexpr EApplAction kActionDoorStationOptions = 95;
constexpr EApplAction kActionDoorStationUsers = 96;
constexpr EApplAction kActionOperationMode = 97;
constexpr EApplAction kActionManualAlarm = 98;
constexpr EApplAction kActionPrivacy = 99;
constexpr EApplAction kActionAlarmSound = 112;
constexpr EApplAction kActionAlarmList = 113;
constexpr EApplAction kActionBellProfiles = 114;
constexpr EApplAction kActionMailboxMini = 133;
constexpr EApplAction kActionEventDatabase = 134;

// The analytics' reference image of the heat map, and its editors.
constexpr EApplAction kActionGenerateReferenceImage = 101;
constexpr EApplAction kActionDeleteReferenceImage = 102;
constexpr EApplAction kActionDetectionAreas = 210;
constexpr EApplAction kActionCountingLines = 211;
constexpr EApplAction kActionMinimumObjectSize = 212;

// Camera PTZ and the camera's tools
constexpr EApplAction kActionCameraPTZ = 117;
constexpr EApplAction kActionSynchroniseTime = 119;
constexpr EApplAction kActionSnapshot = 120;
constexpr EApplAction kActionAccessControl = 121;
constexpr EApplAction kActionRemoveCamera = 122;

// The player
constexpr EApplAction kActionImageMode = 135;
constexpr EApplAction kActionEventFilter = 137;
constexpr EApplAction kActionPlay = 138;
constexpr EApplAction kActionTimeRange = 139;
constexpr EApplAction kActionPreviousEvent = 140;
constexpr EApplAction kActionPlayBackward = 141;
constexpr EApplAction kActionStatistics = 142;
constexpr EApplAction kActionSearch = 143;
constexpr EApplAction kActionStoryMode = 144;
constexpr EApplAction kActionPreviousFrame = 145;
constexpr EApplAction kActionFirstEvent = 146;
constexpr EApplAction kActionPreviousResult = 147;
constexpr EApplAction kActionLastEvent = 148;
constexpr EApplAction kActionNextResult = 149;
constexpr EApplAction kActionClearSearch = 150;
constexpr EApplAction kActionStop = 151;
constexpr EApplAction kActionPostEventMotion = 152;
constexpr EApplAction kActionPlayForward = 153;
constexpr EApplAction kActionNextEvent = 157;
constexpr EApplAction kActionEventsInSequence = 158;
constexpr EApplAction kActionNextFrame = 159;

// Event settings: the sensors and the notifications.
constexpr EApplAction kActionRecording = 162;
constexpr EApplAction kActionVideoMotion = 163;
constexpr EApplAction kActionPIR = 165;
constexpr EApplAction kActionNoise = 166;
constexpr EApplAction kActionSignalInput = 167;
constexpr EApplAction kActionTemperature = 168;
constexpr EApplAction kActionIllumination = 169;
constexpr EApplAction kActionIlluminationLens1 = 170;
constexpr EApplAction kActionIlluminationLens2 = 171;
constexpr EApplAction kActionIntercom = 172;
constexpr EApplAction kActionPlaySound = 173;
constexpr EApplAction kActionCall = 174;
constexpr EApplAction kActionEmail = 175;
constexpr EApplAction kActionAudioRecording = 198;

// Image: the saturation buttons and the exposure windows.
constexpr EApplAction kActionMoreSaturation = 176;
constexpr EApplAction kActionLessSaturation = 177;
constexpr EApplAction kActionExposureWindows = 184;
constexpr EApplAction kActionImageSettings = 185;

// Format: image size, quality and the corrections. The mounting family runs
// from the north installation to the second lens's mounting.
constexpr EApplAction kActionImageSize = 186;
constexpr EApplAction kActionCustomSize = 187;
constexpr EApplAction kActionImageQuality = 188;
constexpr EApplAction kActionObscuredAreas = 189;
constexpr EApplAction kActionFrameRate = 190;
constexpr EApplAction kActionNorthInstallation = 191;
constexpr EApplAction kActionMountingLens2 = 193;
constexpr EApplAction kActionPanoramaInstallation = 194;
constexpr EApplAction kActionHorizon = 195;
constexpr EApplAction kActionTrapezoid = 196;
constexpr EApplAction kActionFullRecordingResolution = 197;

// The memory buttons: views 1 to 10 and the home view; kActionMemoryLast is
// the range's bound, the home view itself.
constexpr EApplAction kActionMemoryFirst = 199;
constexpr EApplAction kActionHomeView = 209;
constexpr EApplAction kActionMemoryLast = kActionHomeView;

// Settings
constexpr EApplAction kActionCustomizeToolBar = 45;
constexpr EApplAction kActionPreferences = 47;
constexpr EApplAction kActionToolTips = 74;
constexpr EApplAction kActionSoftwareUpdate = 79;

// The user-level entries Easy, Beginner, Advanced and Expert follow each
// other from this number on.
constexpr EApplAction kSubMenuUserLevel = 68;
constexpr EApplAction kActionUserLevelEasy = 69;
constexpr int kUserLevelCount = 4;
constexpr EApplAction userLevelAction(int level)
{
    return kActionUserLevelEasy + level;
}

// Cameras
constexpr EApplAction kActionCameras = 39;
constexpr EApplAction kActionCameraOptions = 40;
constexpr EApplAction kActionConfigurationCenter = 46;
constexpr EApplAction kActionCameraInspector = 77;
constexpr EApplAction kActionSwitchNodes = 84;
constexpr EApplAction kActionSequencer = 85;
constexpr EApplAction kActionAddNodes = 86;

// The camera's web pages.
constexpr EApplAction kActionCameraWebPage = 80;
constexpr EApplAction kActionCameraAdministration = 81;
constexpr EApplAction kActionCameraControlPage = 82;
constexpr EApplAction kActionCameraConfigurationPage = 83;

// The user button and the looks it takes for the users 1 to 3 (user 0, the
// Guest, keeps the button's own).
constexpr EApplAction kActionUser = 89;
constexpr EApplAction kLookUserUser = 227;
constexpr EApplAction kLookUserOwner = 228;
constexpr EApplAction kLookUserAdministrator = 229;

// Looks other buttons take: the event settings' and the operation mode's in
// the alarm planner's mode, the operation mode's when switched off, the
// overview's when a camera out of view has an alarm or an error, the privacy
// button's while privacy is on.
constexpr EApplAction kLookAlarmPlanner = 93;
constexpr EApplAction kLookAlarmOutsideView = 225;
constexpr EApplAction kLookCameraError = 226;
constexpr EApplAction kLookAlarmPlannerMode = 230;
constexpr EApplAction kLookSwitchedOff = 231;
constexpr EApplAction kLookPrivacyOn = 232;

// Permissions only, never shown.
constexpr EApplAction kRightPTZ = 233;
constexpr EApplAction kRightStoreViews = 234;
constexpr EApplAction kRightNodeIO = 235;

} // namespace tq
