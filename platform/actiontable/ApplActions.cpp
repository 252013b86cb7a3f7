/*
 * Holds the table of the program's actions and answers questions about single actions from it:
 * text, tips, key, icon and where an action may stand. Queries by number go through applAction(),
 * which checks the number and reads a row pointer from an index filled on first use; the way back
 * from key to number uses a hash filled in the same pass. Texts are stored untranslated and
 * translated on each call. Icons are made on demand from the row's code, its family and a theme
 * name found by that code, and then kept. An unknown number gives an empty, null or false result.
 */
#include "actiontable/ApplActions.h"

#include "actiontable/ApplActionIcon.h"

#include <QCoreApplication>
#include <QHash>
#include <QVector>

namespace tq {

namespace {

// Icon families (the colour of the generated icons).
enum {
    // These short names fill the icon column of sApplActions. Each takes its value from
    // ApplActionIcon::EFamily, so applActionIcon() can hand the column to the icon engine as it
    // stands. A family decides the colour and nothing else, neither menu nor permission: this one
    // covers entries as different as the separator, the clipboard entries, the network
    // environments and the preferences.
    iGen = ApplActionIcon::eGeneral,
    // Carried by the rows 11 to 20 and 26 to 30. Recordings, 24, lies between them but has iPly,
    // so a row's number does not tell its family; read the column.
    iFile = ApplActionIcon::eFile,
    // Rows for windows, layouts and display modes. Second View, 131, has it, while Second Player,
    // 132, which stands next to it, has iPly.
    iView = ApplActionIcon::eView,
    // The look Camera Error, 226, is in this family and the look Alarm Outside View, 225, in iEvt.
    // An icon takes the family of the number it is asked for, so a button that borrows one of
    // these looks changes its tile colour with it.
    iCam = ApplActionIcon::eCamera,
    // Door-station rows share this family with the sound rows: mailbox, door opener, light, bell
    // profiles and intercom have the same colour as the volume buttons. Between 103 and 114 the
    // alarm list, 113, is the one exception, with iEvt.
    iAud = ApplActionIcon::eAudio,
    // Privacy Mode, 99, and its look Privacy Mode On, 232, both have this family, so the colour
    // stays the same when the look is exchanged. The operation mode, 97, and its looks 230 and 231
    // agree in the same way. A new look needs the family of its button if the colour is to stay.
    iEvt = ApplActionIcon::eEvent,
    // The two reference image rows of the heat map, 101 and 102, belong here, although the
    // analytics button before them, 100, has iEvt.
    iImg = ApplActionIcon::eImage,
    // Camera PTZ, the presets and the memory buttons 199 to 209. The codes Vw01 to Vw10 have no
    // entry in sThemeIcons, so these ten buttons show as tiles in this colour with the code on
    // them; the home view, 209, asks the theme for go-home first.
    iPtz = ApplActionIcon::ePTZ,
    // Besides the player's own controls, 137 to 159, it is on Recordings, 24, Player, 90, and
    // Second Player, 132.
    iPly = ApplActionIcon::ePlayer,
    // The last of the ten families. Each name is tied to its EFamily value explicitly, so the
    // order in this list has no effect. A further family needs a value in EFamily and then a name
    // here before a row can use it.
    iUsr = ApplActionIcon::eUser
};

// Icons of the desktop's icon theme (freedesktop names) for the actions that
// have a fitting one; the others keep their drawn tile.
struct SThemeIcon
{
    // The same four characters as in the code column of sApplActions, upper and lower case
    // included, because applActionThemeIcon() compares the two texts exactly. An entry whose code
    // has no row is never found there, yet applThemeIconNames() would still list its icon name.
    const char* code;
    // The name is looked up in the desktop's icon theme and must be plain Latin-1, since both
    // readers convert it with fromLatin1(). Several codes may share a name: Talk, TlkM and ICom
    // all use audio-headset.
    const char* name;
};

// Searched from the top, so if a code were entered twice the first entry would count. Main window
// and mini viewer buttons need an entry each, since PkUp and PkUM are different codes even with
// the same icon. A code that is left out, such as Lght, Stat or Srch, gets an empty theme name and
// keeps its drawn tile.
const SThemeIcon sThemeIcons[] = {
    { "Help", "help-contents" },
    { "Abou", "help-about" },
    { "AbQt", "help-about" },
    { "NewW", "window-new" },
    { "OLay", "document-open" },
    { "Clos", "window-close" },
    { "Save", "document-save" },
    { "OClp", "video-x-generic" },
    { "OFld", "folder-videos" },
    { "EEnv", "preferences-system-network" },
    { "Rcds", "media-tape" },
    { "Exit", "application-exit" },
    { "PgSt", "document-page-setup" },
    { "Prnt", "document-print" },
    { "PPrv", "document-print-preview" },
    { "PPdf", "x-office-document" },
    { "EUnd", "edit-undo" },
    { "ECut", "edit-cut" },
    { "ECpy", "edit-copy" },
    { "EPst", "edit-paste" },
    { "ESel", "edit-select-all" },
    { "VwMd", "x-office-presentation" },
    { "EdMd", "accessories-text-editor" },
    { "FitW", "zoom-original" },
    { "Cams", "camera-video" },
    { "COpt", "document-properties" },
    { "CTbr", "preferences-desktop-theme" },
    { "CfgC", "network-workgroup" },
    { "Pref", "preferences-system" },
    { "MaxS", "zoom-fit-best" },
    { "MnVw", "user-desktop" },
    { "ToMV", "go-down" },
    { "FrMV", "go-up" },
    { "TTip", "dialog-information" },
    { "SwCW", "object-rotate-right" },
    { "CIns", "dialog-information" },
    { "CInf", "dialog-information" },
    { "Rebt", "view-refresh" },
    { "SwUp", "system-software-update" },
    { "WebL", "web-browser" },
    { "WebA", "web-browser" },
    { "WebC", "web-browser" },
    { "WebF", "web-browser" },
    { "SwCm", "object-flip-horizontal" },
    { "Sequ", "media-playlist-repeat" },
    { "AddC", "list-add" },
    { "Ovrv", "x-office-spreadsheet" },
    { "FulS", "view-fullscreen" },
    { "UsrB", "system-users" },
    { "Plyr", "multimedia-player" },
    { "MlBx", "mail-unread" },
    { "Evnt", "preferences-system-notifications" },
    { "APln", "x-office-calendar" },
    { "DSOp", "preferences-desktop-peripherals" },
    { "DSUs", "x-office-address-book" },
    { "OpMd", "system-shutdown" },
    { "MnAl", "dialog-warning" },
    { "Prvc", "security-high" },
    { "Anly", "edit-find" },
    { "RfGn", "insert-image" },
    { "RfDl", "edit-delete" },
    { "PkUp", "call-start" },
    { "HgUp", "call-stop" },
    { "Talk", "audio-headset" },
    { "Micr", "microphone-sensitivity-high" },
    { "Lstn", "audio-headphones" },
    { "VlUp", "audio-volume-high" },
    { "VlDn", "audio-volume-low" },
    { "Door", "changes-allow" },
    { "AlSn", "audio-speakers" },
    { "AlLs", "task-due" },
    { "BlPf", "input-dialpad" },
    { "Imag", "image-x-generic" },
    { "Frmt", "preferences-desktop-display" },
    { "CPTZ", "input-gaming" },
    { "Prst", "user-bookmarks" },
    { "TSyn", "appointment-new" },
    { "Snap", "camera-photo" },
    { "AccC", "dialog-password" },
    { "RmCm", "list-remove" },
    { "TlkM", "audio-headset" },
    { "LsnM", "audio-headphones" },
    { "PkUM", "call-start" },
    { "HgUM", "call-stop" },
    { "Volm", "multimedia-volume-control" },
    { "DorM", "changes-allow" },
    { "SwMC", "object-flip-horizontal" },
    { "ScVw", "preferences-desktop-display" },
    { "ScPl", "multimedia-player" },
    { "MlBM", "mail-unread" },
    { "EvDB", "drive-harddisk" },
    { "ImMd", "image-x-generic" },
    { "EvFl", "edit-find" },
    { "Play", "media-playback-start" },
    { "TmRg", "x-office-calendar" },
    { "PrEv", "media-skip-backward" },
    { "PlBk", "media-seek-backward" },
    { "PrFr", "go-previous" },
    { "FrEv", "go-first" },
    { "LsEv", "go-last" },
    { "Stop", "media-playback-stop" },
    { "PlFw", "media-seek-forward" },
    { "NxEv", "media-skip-forward" },
    { "NxFr", "go-next" },
    { "Rcrd", "media-record" },
    { "VMtn", "camera-video" },
    { "PIRs", "user-available" },
    { "Nois", "audio-volume-high" },
    { "SInp", "network-wired" },
    { "ICom", "audio-headset" },
    { "PlSn", "audio-x-generic" },
    { "Call", "call-start" },
    { "Mail", "mail-send" },
    { "ARec", "audio-card" },
    { "HmVw", "go-home" },
    { "CmEr", "dialog-error" },
    { "UsrU", "user-info" },
    { "UsrO", "user-info" },
    { "UsrA", "system-users" },
    { "OpPl", "x-office-calendar" },
    { "OpOf", "system-shutdown" },
    { "PrOn", "security-high" },
};

} // namespace

// Action number, code, kind, icon family, checkable, least user, text, status
// tip, owner slot.
const SApplAction sApplActions[] = {
    { 1, "Sepr", eKindSeparator, iGen, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "Separator"),
      nullptr, nullptr },
    { 3, "Spce", eKindSpace, iGen, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "Space"),
      nullptr, nullptr },
    { 7, "Help", eKindMenuItem, iGen, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "Orvane &Help"),
      QT_TRANSLATE_NOOP("MenuHandler", "Opens the manual of the program."), "openManual()" },
    { 8, "Abou", eKindMenuItem, iGen, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "&About Orvane..."),
      QT_TRANSLATE_NOOP("MenuHandler", "Shows the version of the program."), "about()" },
    { 9, "AbQt", eKindMenuItem, iGen, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "About &Qt..."),
      QT_TRANSLATE_NOOP("MenuHandler", "Shows the version of the Qt libraries."), "aboutQt()" },
    { 11, "NewW", eKindMenuItem, iFile, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "&New Window"),
      QT_TRANSLATE_NOOP("MenuHandler", "Opens a new, empty layout window."), "newMainWindow()" },
    { 12, "OLay", eKindMenuItem, iFile, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "Open &Layout..."),
      QT_TRANSLATE_NOOP("MenuHandler", "Opens the layouts of a layouts file in a new window."), "openMainWindow()" },
    { 13, "Clos", eKindMenuItem, iFile, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "&Close"),
      QT_TRANSLATE_NOOP("MenuHandler", "Closes this window."), "close()" },
    { 14, "Save", eKindButton, iFile, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "&Save"),
      QT_TRANSLATE_NOOP("MenuHandler", "Saves the layouts of this window."), "save()" },
    { 17, "Open", eKindSubMenu, iFile, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "&Open"),
      nullptr, nullptr },
    { 18, "OClp", eKindMenuItem, iFile, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Open &Clip File..."),
      QT_TRANSLATE_NOOP("MenuHandler", "Opens a recorded clip file."), "openTqPEGClip()" },
    { 19, "OFld", eKindMenuItem, iFile, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Open Clip &Folder..."),
      QT_TRANSLATE_NOOP("MenuHandler", "Opens a folder of recorded clips."), "openFileServerStructure()" },
    { 20, "Rcnt", eKindSubMenu, iFile, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "&Recent Clips"),
      nullptr, nullptr },
    { 21, "Envs", eKindSubMenu, iGen, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "Network &Environment"),
      nullptr, nullptr },
    { 23, "EEnv", eKindMenuItem, iGen, false, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "&Edit Environments..."),
      QT_TRANSLATE_NOOP("MenuHandler", "Edits the network environments."), "editEnvironments()" },
    { 24, "Rcds", eKindButton, iPly, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "&Recordings..."),
      QT_TRANSLATE_NOOP("MenuHandler", "Opens the explorer of the recorded events."), "openExplorer()" },
    { 26, "Exit", eKindMenuItem, iFile, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "E&xit"),
      QT_TRANSLATE_NOOP("MenuHandler", "Ends the program."), "exit()" },
    { 27, "PgSt", eKindMenuItem, iFile, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Page Set&up..."),
      QT_TRANSLATE_NOOP("MenuHandler", "Sets up the printer page."), "pageSetup()" },
    { 28, "Prnt", eKindButton, iFile, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "&Print..."),
      QT_TRANSLATE_NOOP("MenuHandler", "Prints the current image."), "print()" },
    { 29, "PPrv", eKindMenuItem, iFile, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Print Pre&view..."),
      QT_TRANSLATE_NOOP("MenuHandler", "Shows how the print will look."), "printPreview()" },
    { 30, "PPdf", eKindMenuItem, iFile, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Print to P&DF..."),
      QT_TRANSLATE_NOOP("MenuHandler", "Prints the current image into a PDF file."), "printToPdf()" },
    { 31, "EUnd", eKindMenuItem, iGen, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "&Undo"),
      QT_TRANSLATE_NOOP("MenuHandler", "Undoes the last change of the text."), nullptr },
    { 32, "ECut", eKindMenuItem, iGen, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "Cu&t"),
      QT_TRANSLATE_NOOP("MenuHandler", "Moves the selected text to the clipboard."), nullptr },
    { 33, "ECpy", eKindMenuItem, iGen, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "&Copy"),
      QT_TRANSLATE_NOOP("MenuHandler", "Copies the selected text to the clipboard."), nullptr },
    { 34, "EPst", eKindMenuItem, iGen, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "&Paste"),
      QT_TRANSLATE_NOOP("MenuHandler", "Inserts the text of the clipboard."), nullptr },
    { 35, "ESel", eKindMenuItem, iGen, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "Select &All"),
      QT_TRANSLATE_NOOP("MenuHandler", "Selects the whole text."), nullptr },
    { 36, "VwMd", eKindButton, iView, true, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "&View Mode"),
      QT_TRANSLATE_NOOP("MenuHandler", "Shows the layouts without changing them."), nullptr },
    { 37, "EdMd", eKindButton, iView, true, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "&Edit Mode"),
      QT_TRANSLATE_NOOP("MenuHandler", "Lets you arrange the layouts."), nullptr },
    { 38, "FitW", eKindButton, iView, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "&Adjust Window"),
      QT_TRANSLATE_NOOP("MenuHandler", "Fits the window to its layout."), "autoAdjustLayout()" },
    { 39, "Cams", eKindButton, iCam, false, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "&Cameras..."),
      QT_TRANSLATE_NOOP("MenuHandler", "Shows the list of cameras."), "showNodesWidget()" },
    { 40, "COpt", eKindButton, iCam, false, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "Camera &Options..."),
      QT_TRANSLATE_NOOP("MenuHandler", "Edits the options of the camera."), "showNodeOptions()" },
    { 45, "CTbr", eKindMenuItem, iGen, false, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "Customize &Toolbar..."),
      QT_TRANSLATE_NOOP("MenuHandler", "Arranges the buttons of the tool bars."), "customizeToolBar()" },
    { 46, "CfgC", eKindMenuItem, iCam, false, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "Configuration &Center..."),
      QT_TRANSLATE_NOOP("MenuHandler", "Configures several cameras at once."), "showConfigDialog()" },
    { 47, "Pref", eKindButton, iGen, false, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "&Preferences..."),
      QT_TRANSLATE_NOOP("MenuHandler", "Sets the preferences of the program."), "showPreferences()" },
    { 52, "LySz", eKindSubMenu, iView, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "Layout &Size"),
      nullptr, nullptr },
    { 53, "LyS0", eKindMenuItem, iView, true, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "&640 Pixels"),
      QT_TRANSLATE_NOOP("MenuHandler", "Sets the layout to a width of 640 pixels."), "setLayoutSize()" },
    { 54, "LyS1", eKindMenuItem, iView, true, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "&800 Pixels"),
      QT_TRANSLATE_NOOP("MenuHandler", "Sets the layout to a width of 800 pixels."), "setLayoutSize()" },
    { 55, "LyS2", eKindMenuItem, iView, true, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "&1024 Pixels"),
      QT_TRANSLATE_NOOP("MenuHandler", "Sets the layout to a width of 1024 pixels."), "setLayoutSize()" },
    { 56, "LyS3", eKindMenuItem, iView, true, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "1&280 Pixels"),
      QT_TRANSLATE_NOOP("MenuHandler", "Sets the layout to a width of 1280 pixels."), "setLayoutSize()" },
    { 57, "LyFr", eKindMenuItem, iView, true, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "&Free Size"),
      QT_TRANSLATE_NOOP("MenuHandler", "The window keeps the size you gave it."), nullptr },
    { 58, "LyPn", eKindMenuItem, iView, true, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "&Panorama Row"),
      QT_TRANSLATE_NOOP("MenuHandler", "Places the small images below the main image."), "setLayoutSize()" },
    { 59, "One1", eKindMenuItem, iView, true, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "&One to One"),
      QT_TRANSLATE_NOOP("MenuHandler", "Shows the images at most in their own size."), "setScaleLimit(bool)" },
    { 60, "LyNt", eKindMenuItem, iView, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "&Native Size"),
      QT_TRANSLATE_NOOP("MenuHandler", "Sizes the window to the camera image."), "setLayoutSize()" },
    { 61, "LyMn", eKindMenuItem, iView, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "&Mini Viewer Size"),
      QT_TRANSLATE_NOOP("MenuHandler", "Gives the mini viewer its default size."), "setLayoutSize()" },
    { 62, "PBar", eKindMenuItem, iView, true, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "Picture &Bar"),
      QT_TRANSLATE_NOOP("MenuHandler", "Shows the bar of small camera images."), "showPictureBar(bool)" },
    { 63, "TBar", eKindMenuItem, iView, true, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "&Toolbars"),
      QT_TRANSLATE_NOOP("MenuHandler", "Shows the tool bars."), "showToolBars(bool)" },
    { 64, "MaxS", eKindButton, iView, true, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "&Maximize"),
      QT_TRANSLATE_NOOP("MenuHandler", "Maximizes the window."), "maxScreen()" },
    { 65, "MnVw", eKindButton, iView, true, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "M&ini Viewer"),
      QT_TRANSLATE_NOOP("MenuHandler", "Switches to the small viewer."), "miniViewer(bool)" },
    { 66, "ToMV", eKindMenuItem, iView, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "To Mini Viewer"),
      QT_TRANSLATE_NOOP("MenuHandler", "Takes the main camera into the mini viewer."), "toMiniViewer()" },
    { 67, "FrMV", eKindMenuItem, iView, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "From Mini Viewer"),
      QT_TRANSLATE_NOOP("MenuHandler", "Returns from the mini viewer."), "fromMiniViewer()" },
    { 68, "ULvl", eKindSubMenu, iUsr, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "&User Level"),
      nullptr, nullptr },
    { 69, "LvEs", eKindMenuItem, iUsr, true, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "&Easy"),
      QT_TRANSLATE_NOOP("MenuHandler", "Switches to the user level Easy."), "easyLevel()" },
    { 70, "LvBg", eKindMenuItem, iUsr, true, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "&Beginner"),
      QT_TRANSLATE_NOOP("MenuHandler", "Switches to the user level Beginner."), "beginnerLevel()" },
    { 71, "LvAd", eKindMenuItem, iUsr, true, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "&Advanced"),
      QT_TRANSLATE_NOOP("MenuHandler", "Switches to the user level Advanced."), "advancedLevel()" },
    { 72, "LvEx", eKindMenuItem, iUsr, true, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "E&xpert"),
      QT_TRANSLATE_NOOP("MenuHandler", "Switches to the user level Expert."), "expertLevel()" },
    { 73, "StSh", eKindSubMenu, iView, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "&Style Sheets"),
      nullptr, nullptr },
    { 74, "TTip", eKindMenuItem, iGen, true, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "Tool &Tips"),
      QT_TRANSLATE_NOOP("MenuHandler", "Switches the tool tips on or off."), "setActionToolTips(bool)" },
    { 75, "OrgM", eKindButton, iView, true, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "&Organisation Mode"),
      QT_TRANSLATE_NOOP("MenuHandler", "Lets you choose the cameras in the overview."), "orgaLayout(bool)" },
    { 76, "SwCW", eKindButton, iCam, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "Switch &Clockwise"),
      QT_TRANSLATE_NOOP("MenuHandler", "Moves every camera one place on."), "switchNodesClockWise()" },
    { 77, "CIns", eKindMenuItem, iCam, false, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "Camera &Inspector..."),
      QT_TRANSLATE_NOOP("MenuHandler", "Shows what the program knows about the camera."), "showNodeInspector()" },
    { 78, "Rebt", eKindMenuItem, iCam, false, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "&Reboot Camera"),
      QT_TRANSLATE_NOOP("MenuHandler", "Restarts the camera."), "rebootNode()" },
    { 79, "SwUp", eKindMenuItem, iGen, false, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "Software &Update..."),
      QT_TRANSLATE_NOOP("MenuHandler", "Looks for a newer version of the program."), "softwareUpdate()" },
    { 80, "WebL", eKindMenuItem, iCam, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "Camera &Web Page..."),
      QT_TRANSLATE_NOOP("MenuHandler", "Opens the camera's web page in the browser."), "openBrowserLink()" },
    { 81, "WebA", eKindMenuItem, iCam, false, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "Camera Adminis&tration..."),
      QT_TRANSLATE_NOOP("MenuHandler", "Opens the camera's administration page."), "openBrowserAdmin()" },
    { 82, "WebC", eKindMenuItem, iCam, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "Camera Control &Page..."),
      QT_TRANSLATE_NOOP("MenuHandler", "Opens the camera's control page."), "openBrowserControl()" },
    { 83, "WebF", eKindMenuItem, iCam, false, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "Camera Confi&guration Page..."),
      QT_TRANSLATE_NOOP("MenuHandler", "Opens the camera's configuration page."), "openBrowserConfig()" },
    { 84, "SwCm", eKindButton, iCam, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "S&witch Cameras"),
      QT_TRANSLATE_NOOP("MenuHandler", "Shows the next camera in the main image."), "switchNodes()" },
    { 85, "Sequ", eKindButton, iCam, true, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "Se&quencer"),
      QT_TRANSLATE_NOOP("MenuHandler", "Shows the cameras one after the other."), "sequenceNodes(bool)" },
    { 86, "AddC", eKindButton, iCam, false, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "&Add Cameras..."),
      QT_TRANSLATE_NOOP("MenuHandler", "Takes further cameras into use."), "getNewNodes()" },
    { 87, "Ovrv", eKindMenuButton, iView, true, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "Camera O&verview"),
      QT_TRANSLATE_NOOP("MenuHandler", "Shows all cameras at once."), "switchLayout(bool)" },
    { 88, "FulS", eKindButton, iView, true, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "&Full Screen"),
      QT_TRANSLATE_NOOP("MenuHandler", "Shows the window on the whole screen."), "fullScreen()" },
    { 89, "UsrB", eKindButton, iUsr, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "&Log On..."),
      QT_TRANSLATE_NOOP("MenuHandler", "Changes the user who works with the program."), "authenticateUser()" },
    { 90, "Plyr", eKindButton, iPly, true, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Pla&yer"),
      QT_TRANSLATE_NOOP("MenuHandler", "Plays the recorded events of the camera."), "setPlayerContext(bool)" },
    { 91, "MlBx", eKindMenuButton, iAud, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Mailbo&x"),
      QT_TRANSLATE_NOOP("MenuHandler", "Shows the messages left at the door station."), "openMailbox()" },
    { 92, "Evnt", eKindMenuButton, iEvt, true, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "&Event Settings"),
      QT_TRANSLATE_NOOP("MenuHandler", "Sets which events the camera watches."), "editTimeTable(bool)" },
    { 93, "APln", eKindLook, iEvt, false, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "Alarm &Planner"),
      QT_TRANSLATE_NOOP("MenuHandler", "The weekly plan decides which events the camera watches."), nullptr },
    { 95, "DSOp", eKindButton, iAud, false, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "Door &Station Options..."),
      QT_TRANSLATE_NOOP("MenuHandler", "Edits the door-station options of the camera."), "showIntercomOptions()" },
    { 96, "DSUs", eKindButton, iAud, false, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "Door Station &Users..."),
      QT_TRANSLATE_NOOP("MenuHandler", "Assigns users to the contact numbers."), "openAccessControl()" },
    { 97, "OpMd", eKindMenuButton, iEvt, false, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "Operation &Mode"),
      QT_TRANSLATE_NOOP("MenuHandler", "Switches the camera off, to normal or to the alarm planner."), "setOperationMode()" },
    { 98, "MnAl", eKindMenuButton, iEvt, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Ma&nual Alarm"),
      QT_TRANSLATE_NOOP("MenuHandler", "Starts a manual alarm of 60 seconds; each further click extends it "
                                       "to 5 minutes, makes it continuous, then ends it."),
      "setSuspicionMode()" },
    { 99, "Prvc", eKindButton, iEvt, true, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "Privacy &Mode"),
      QT_TRANSLATE_NOOP("MenuHandler", "Hides the images of the cameras."), "setPrivacyMode(bool)" },
    { 100, "Anly", eKindMenuButton, iEvt, true, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "T&qAnalytics"),
      QT_TRANSLATE_NOOP("MenuHandler", "Edits the analytics of the camera."), "setTqAnalyticsContext(bool)" },
    { 101, "RfGn", eKindMenuItem, iImg, false, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "Ta&ke Reference Image..."),
      QT_TRANSLATE_NOOP("MenuHandler", "Takes a new reference image for the heat map."), "openRefImageGenDialog()" },
    { 102, "RfDl", eKindMenuItem, iImg, false, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "&Delete Reference Image..."),
      QT_TRANSLATE_NOOP("MenuHandler", "Deletes the reference image of the heat map."), "openRefImageDelDialog()" },
    { 103, "PkUp", eKindButton, iAud, true, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "&Pick Up"),
      QT_TRANSLATE_NOOP("MenuHandler", "Answers the call of the door station."), "pickupPhone(bool)" },
    { 104, "HgUp", eKindButton, iAud, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "&Hang Up"),
      QT_TRANSLATE_NOOP("MenuHandler", "Ends the call."), "hangupPhone()" },
    { 105, "Talk", eKindHoldButton, iAud, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "&Talk"),
      QT_TRANSLATE_NOOP("MenuHandler", "Speaks to the camera while the button is held."), nullptr },
    { 106, "Micr", eKindButton, iAud, true, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "&Microphone"),
      QT_TRANSLATE_NOOP("MenuHandler", "Switches the microphone on."), "microOnOff(bool)" },
    { 107, "Lstn", eKindButton, iAud, true, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "&Listen"),
      QT_TRANSLATE_NOOP("MenuHandler", "Plays the sound of the camera."), nullptr },
    { 108, "VlUp", eKindButton, iAud, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "Volume &Up"),
      QT_TRANSLATE_NOOP("MenuHandler", "Makes the sound louder."), nullptr },
    { 109, "VlDn", eKindButton, iAud, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "Volume &Down"),
      QT_TRANSLATE_NOOP("MenuHandler", "Makes the sound quieter."), nullptr },
    { 110, "Door", eKindButton, iAud, true, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Door &Opener"),
      QT_TRANSLATE_NOOP("MenuHandler", "Opens the door."), "openDoor(bool)" },
    { 111, "Lght", eKindButton, iAud, true, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "L&ight"),
      QT_TRANSLATE_NOOP("MenuHandler", "Switches the light on."), nullptr },
    { 112, "AlSn", eKindMenuButton, iAud, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "Alarm &Sound"),
      QT_TRANSLATE_NOOP("MenuHandler", "Chooses the sound played on alarms of the camera."), "playAlarmSound()" },
    { 113, "AlLs", eKindButton, iEvt, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "Alarm &List..."),
      QT_TRANSLATE_NOOP("MenuHandler", "Shows the list of alarms."), "showAlarmListBrowser()" },
    { 114, "BlPf", eKindMenuButton, iAud, false, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "&Bell Profiles"),
      QT_TRANSLATE_NOOP("MenuHandler", "Chooses the active bell profile of the door station."), nullptr },
    { 115, "Imag", eKindMenuButton, iImg, true, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "&Image"),
      QT_TRANSLATE_NOOP("MenuHandler", "Adjusts the camera image."), "setImageContext(bool)" },
    { 116, "Frmt", eKindMenuButton, iImg, true, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "&Format"),
      QT_TRANSLATE_NOOP("MenuHandler", "Sets display mode, image size and corrections."), "setFormatContext(bool)" },
    { 117, "CPTZ", eKindMenuButton, iPtz, true, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Camera &PTZ"),
      QT_TRANSLATE_NOOP("MenuHandler", "Pans, tilts and zooms the camera."), "setPTZActive(bool)" },
    { 118, "Prst", eKindMenuButton, iPtz, true, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "P&resets"),
      QT_TRANSLATE_NOOP("MenuHandler", "Recalls and stores views."), "setPresetsContext(bool)" },
    { 119, "TSyn", eKindMenuItem, iCam, false, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "Synchronise &Time"),
      QT_TRANSLATE_NOOP("MenuHandler", "Sets the camera clock from this computer."), "syncTime()" },
    { 120, "Snap", eKindButton, iImg, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Save &Snapshot"),
      QT_TRANSLATE_NOOP("MenuHandler", "Saves the current image as a file."), "saveSnapshot()" },
    { 121, "AccC", eKindMenuItem, iUsr, false, eAdministrator,
      QT_TRANSLATE_NOOP("MenuHandler", "&Access Control..."),
      QT_TRANSLATE_NOOP("MenuHandler", "Sets the access data of the cameras."), "changeCameraAccess()" },
    { 122, "RmCm", eKindMenuItem, iCam, false, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "Remo&ve Camera"),
      QT_TRANSLATE_NOOP("MenuHandler", "Takes the camera out of use."), "removeNode()" },
    { 123, "TlkM", eKindHoldButton, iAud, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Talk"),
      QT_TRANSLATE_NOOP("MenuHandler", "Speaks to the camera while the button is held."), nullptr },
    { 124, "LsnM", eKindButton, iAud, true, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Listen"),
      QT_TRANSLATE_NOOP("MenuHandler", "Plays the sound of the camera."), nullptr },
    { 125, "PkUM", eKindButton, iAud, true, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Pick Up"),
      QT_TRANSLATE_NOOP("MenuHandler", "Answers the call of the door station."), "pickupPhone(bool)" },
    { 126, "HgUM", eKindButton, iAud, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Hang Up"),
      QT_TRANSLATE_NOOP("MenuHandler", "Ends the call."), "hangupPhone()" },
    { 127, "Volm", eKindSlider, iAud, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "Volume"),
      QT_TRANSLATE_NOOP("MenuHandler", "Sets the volume."), nullptr },
    { 128, "LgtM", eKindButton, iAud, true, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Light"),
      QT_TRANSLATE_NOOP("MenuHandler", "Switches the light on."), nullptr },
    { 129, "DorM", eKindButton, iAud, true, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Door Opener"),
      QT_TRANSLATE_NOOP("MenuHandler", "Opens the door."), "openDoor(bool)" },
    { 130, "SwMC", eKindButton, iCam, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "Switch Mini Viewer Cameras"),
      QT_TRANSLATE_NOOP("MenuHandler", "Shows the next camera in the mini viewer."), "switchMiniNodes()" },
    { 131, "ScVw", eKindButton, iView, true, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "Second &View"),
      QT_TRANSLATE_NOOP("MenuHandler", "Shows a second camera next to the mini viewer."), nullptr },
    { 132, "ScPl", eKindButton, iPly, true, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Second &Player"),
      QT_TRANSLATE_NOOP("MenuHandler", "Plays recordings next to the mini viewer."), nullptr },
    { 133, "MlBM", eKindMenuButton, iAud, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Mailbox"),
      QT_TRANSLATE_NOOP("MenuHandler", "Shows the messages left at the door station."), "openMailbox()" },
    { 134, "EvDB", eKindMenuItem, iEvt, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Event Data&base..."),
      QT_TRANSLATE_NOOP("MenuHandler", "Shows the stored events."), "showEventDBBrowser()" },
    { 135, "ImMd", eKindMenuButton, iImg, true, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Image &Mode"),
      QT_TRANSLATE_NOOP("MenuHandler", "Chooses how the image is shown."), nullptr },
    { 137, "EvFl", eKindMenuButton, iPly, true, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Event &Filter"),
      QT_TRANSLATE_NOOP("MenuHandler", "Chooses the events that the player shows."), nullptr },
    { 138, "Play", eKindMenuButton, iPly, true, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "&Play"),
      QT_TRANSLATE_NOOP("MenuHandler", "Plays the recording."), nullptr },
    { 139, "TmRg", eKindMenuButton, iPly, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "&Time Range"),
      QT_TRANSLATE_NOOP("MenuHandler", "Chooses the time range of the events."), nullptr },
    { 140, "PrEv", eKindButton, iPly, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Previous Event"),
      QT_TRANSLATE_NOOP("MenuHandler", "Goes to the previous event."), nullptr },
    { 141, "PlBk", eKindButton, iPly, true, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Play Backward"),
      QT_TRANSLATE_NOOP("MenuHandler", "Plays the recording backward."), nullptr },
    { 142, "Stat", eKindButton, iPly, true, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Statistics"),
      QT_TRANSLATE_NOOP("MenuHandler", "Counts the recorded events of the shown range by sensor."), nullptr },
    { 143, "Srch", eKindButton, iPly, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Search Events..."),
      QT_TRANSLATE_NOOP("MenuHandler", "Searches the recorded events by time and sensor."), nullptr },
    { 144, "StMd", eKindMenuButton, iPly, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Story Mode"),
      QT_TRANSLATE_NOOP("MenuHandler", "Chooses how the events follow each other."), nullptr },
    { 145, "PrFr", eKindButton, iPly, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Previous Frame"),
      QT_TRANSLATE_NOOP("MenuHandler", "Goes one image back."), nullptr },
    { 146, "FrEv", eKindButton, iPly, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "First Event"),
      QT_TRANSLATE_NOOP("MenuHandler", "Goes to the first event."), nullptr },
    { 147, "PrRs", eKindButton, iPly, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Previous Result"),
      QT_TRANSLATE_NOOP("MenuHandler", "Goes to the previous event found by the search."), nullptr },
    { 148, "LsEv", eKindButton, iPly, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Last Event"),
      QT_TRANSLATE_NOOP("MenuHandler", "Goes to the last event."), nullptr },
    { 149, "NxRs", eKindButton, iPly, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Next Result"),
      QT_TRANSLATE_NOOP("MenuHandler", "Goes to the next event found by the search."), nullptr },
    { 150, "ClSr", eKindButton, iPly, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Clear Search"),
      QT_TRANSLATE_NOOP("MenuHandler", "Forgets the events found by the search."), nullptr },
    { 151, "Stop", eKindButton, iPly, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Stop"),
      QT_TRANSLATE_NOOP("MenuHandler", "Stops playing."), nullptr },
    { 152, "PEMo", eKindButton, iPly, true, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Post-Event Motion"),
      QT_TRANSLATE_NOOP("MenuHandler",
                        "Searches the recorded images for motion inside the window drawn on the picture."),
      nullptr },
    { 153, "PlFw", eKindButton, iPly, true, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Play Forward"),
      QT_TRANSLATE_NOOP("MenuHandler", "Plays the recording forward."), nullptr },
    { 157, "NxEv", eKindButton, iPly, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Next Event"),
      QT_TRANSLATE_NOOP("MenuHandler", "Goes to the next event."), nullptr },
    { 158, "Seqc", eKindButton, iPly, true, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Events in Sequence"),
      QT_TRANSLATE_NOOP("MenuHandler", "Plays the events one after the other."), nullptr },
    { 159, "NxFr", eKindButton, iPly, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Next Frame"),
      QT_TRANSLATE_NOOP("MenuHandler", "Goes one image on."), nullptr },
    { 162, "Rcrd", eKindMenuButton, iEvt, true, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "&Recording"),
      QT_TRANSLATE_NOOP("MenuHandler", "Recording of the camera"), "setRecordingMode(bool)" },
    { 163, "VMtn", eKindMenuButton, iEvt, true, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "&Video Motion"),
      QT_TRANSLATE_NOOP("MenuHandler", "Video motion detection"), "setVideoMotionMode(bool)" },
    { 164, "VMPf", eKindButton, iEvt, false, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "Video Motion &Profile"),
      QT_TRANSLATE_NOOP("MenuHandler", "The video motion profile of the camera."), nullptr },
    { 165, "PIRs", eKindMenuButton, iEvt, true, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "&Passive Infrared"),
      QT_TRANSLATE_NOOP("MenuHandler", "Passive infrared sensor"), "setPIRMode(bool)" },
    { 166, "Nois", eKindMenuButton, iEvt, true, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "&Noise"),
      QT_TRANSLATE_NOOP("MenuHandler", "Noise detection"), "setMicrophoneMode(bool)" },
    { 167, "SInp", eKindMenuButton, iEvt, true, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "&Signal Input"),
      QT_TRANSLATE_NOOP("MenuHandler", "Signal input"), "setSignalInputMode(bool)" },
    { 168, "Temp", eKindMenuButton, iEvt, true, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "&Temperature"),
      QT_TRANSLATE_NOOP("MenuHandler", "Temperature sensor"), "setTemperatureMode(bool)" },
    { 169, "Illu", eKindMenuButton, iEvt, true, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "&Illumination"),
      QT_TRANSLATE_NOOP("MenuHandler", "Illumination sensor"), "setIlluminationMode(bool)" },
    { 170, "Ill1", eKindMenuButton, iEvt, true, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "Illumination Lens 1"),
      QT_TRANSLATE_NOOP("MenuHandler", "Illumination sensor of the first lens"), nullptr },
    { 171, "Ill2", eKindMenuButton, iEvt, true, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "Illumination Lens 2"),
      QT_TRANSLATE_NOOP("MenuHandler", "Illumination sensor of the second lens"), nullptr },
    { 172, "ICom", eKindMenuButton, iAud, true, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "I&ntercom"),
      QT_TRANSLATE_NOOP("MenuHandler", "Door-station events"), "setIntercomMode(bool)" },
    { 173, "PlSn", eKindMenuButton, iEvt, true, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "Play &Sound"),
      QT_TRANSLATE_NOOP("MenuHandler", "Plays a sound on the camera when an event fires."), "setPlaySoundMode(bool)" },
    { 174, "Call", eKindMenuButton, iEvt, true, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "Phone &Call"),
      QT_TRANSLATE_NOOP("MenuHandler", "Calls a number when an event fires."), "setCallActionMode(bool)" },
    { 175, "Mail", eKindMenuButton, iEvt, true, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "&E-Mail"),
      QT_TRANSLATE_NOOP("MenuHandler", "Sends an e-mail when an event fires."), "setEmailActionMode(bool)" },
    { 176, "Sat+", eKindButton, iImg, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "More Saturation"),
      QT_TRANSLATE_NOOP("MenuHandler", "Makes the colours stronger."), "saturationPlus()" },
    { 177, "Sat-", eKindButton, iImg, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Less Saturation"),
      QT_TRANSLATE_NOOP("MenuHandler", "Makes the colours paler."), "saturationMinus()" },
    { 178, "Bri+", eKindButton, iImg, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "More Brightness"),
      QT_TRANSLATE_NOOP("MenuHandler", "Makes the image brighter."), "brightnessPlus()" },
    { 179, "Bri-", eKindButton, iImg, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Less Brightness"),
      QT_TRANSLATE_NOOP("MenuHandler", "Makes the image darker."), "brightnessMinus()" },
    { 180, "Con+", eKindButton, iImg, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "More Contrast"),
      QT_TRANSLATE_NOOP("MenuHandler", "Raises the contrast."), "contrastPlus()" },
    { 181, "Con-", eKindButton, iImg, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Less Contrast"),
      QT_TRANSLATE_NOOP("MenuHandler", "Lowers the contrast."), "contrastMinus()" },
    { 182, "Shp+", eKindButton, iImg, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "More Sharpness"),
      QT_TRANSLATE_NOOP("MenuHandler", "Makes the image sharper."), "sharpnessPlus()" },
    { 183, "Shp-", eKindButton, iImg, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Less Sharpness"),
      QT_TRANSLATE_NOOP("MenuHandler", "Makes the image softer."), "sharpnessMinus()" },
    { 184, "ExpW", eKindMenuButton, iImg, true, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "E&xposure Windows"),
      QT_TRANSLATE_NOOP("MenuHandler", "Shows the exposure windows of the camera."), "setShowExposureWindow(bool)" },
    { 185, "ImSt", eKindMenuButton, iImg, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Image &Settings"),
      QT_TRANSLATE_NOOP("MenuHandler", "Resets the image settings."), "resetImage()" },
    { 186, "ImSz", eKindMenuButton, iImg, true, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Image Si&ze"),
      QT_TRANSLATE_NOOP("MenuHandler", "Chooses the image size."), "imageResolution(bool)" },
    { 187, "CuSz", eKindButton, iImg, true, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "&Custom Size"),
      QT_TRANSLATE_NOOP("MenuHandler", "Draws an image size of your own."), "customSize(bool)" },
    { 188, "ImQl", eKindMenuButton, iImg, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Image &Quality"),
      QT_TRANSLATE_NOOP("MenuHandler", "Chooses the image quality."), "imageQuality()" },
    { 189, "ObsA", eKindButton, iImg, true, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "&Obscured Areas"),
      QT_TRANSLATE_NOOP("MenuHandler", "Hides areas of the image."), "obscureArea(bool)" },
    { 190, "FrRt", eKindMenuButton, iImg, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Frame &Rate"),
      QT_TRANSLATE_NOOP("MenuHandler", "Limits the frame rate."), "frameRateLimit()" },
    { 191, "NrIn", eKindMenuButton, iImg, true, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "&North Installation"),
      QT_TRANSLATE_NOOP("MenuHandler", "Sets how the camera is mounted."), "northInstallation(bool)" },
    { 192, "Mnt1", eKindMenuButton, iImg, false, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "Mounting Lens 1"),
      QT_TRANSLATE_NOOP("MenuHandler", "Sets how the first lens is mounted."), nullptr },
    { 193, "Mnt2", eKindMenuButton, iImg, false, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "Mounting Lens 2"),
      QT_TRANSLATE_NOOP("MenuHandler", "Sets how the second lens is mounted."), nullptr },
    { 194, "PnIn", eKindMenuButton, iImg, true, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "&Panorama Installation"),
      QT_TRANSLATE_NOOP("MenuHandler", "Sets up the panorama of the two lenses."), "northInstallation(bool)" },
    { 195, "Hrzn", eKindButton, iImg, true, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "&Horizon Correction"),
      QT_TRANSLATE_NOOP("MenuHandler", "Straightens the horizon."), "horizontAdjustment(bool)" },
    { 196, "Trpz", eKindButton, iImg, true, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "&Trapezoid Correction"),
      QT_TRANSLATE_NOOP("MenuHandler", "Straightens converging lines."), "trapezoidAdjustment(bool)" },
    { 197, "FRRs", eKindMenuButton, iImg, true, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "Full Recording &Resolution"),
      QT_TRANSLATE_NOOP("MenuHandler", "Records the full image."), "recordedImage(bool)" },
    { 198, "ARec", eKindButton, iEvt, true, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "&Audio Recording"),
      QT_TRANSLATE_NOOP("MenuHandler", "Records the sound with the images."), "recordAudio(bool)" },
    { 199, "Vw01", eKindHoldButton, iPtz, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "View 1"),
      QT_TRANSLATE_NOOP("MenuHandler", "Recalls view 1; hold the button to store the current view."), nullptr },
    { 200, "Vw02", eKindHoldButton, iPtz, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "View 2"),
      QT_TRANSLATE_NOOP("MenuHandler", "Recalls view 2; hold the button to store the current view."), nullptr },
    { 201, "Vw03", eKindHoldButton, iPtz, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "View 3"),
      QT_TRANSLATE_NOOP("MenuHandler", "Recalls view 3; hold the button to store the current view."), nullptr },
    { 202, "Vw04", eKindHoldButton, iPtz, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "View 4"),
      QT_TRANSLATE_NOOP("MenuHandler", "Recalls view 4; hold the button to store the current view."), nullptr },
    { 203, "Vw05", eKindHoldButton, iPtz, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "View 5"),
      QT_TRANSLATE_NOOP("MenuHandler", "Recalls view 5; hold the button to store the current view."), nullptr },
    { 204, "Vw06", eKindHoldButton, iPtz, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "View 6"),
      QT_TRANSLATE_NOOP("MenuHandler", "Recalls view 6; hold the button to store the current view."), nullptr },
    { 205, "Vw07", eKindHoldButton, iPtz, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "View 7"),
      QT_TRANSLATE_NOOP("MenuHandler", "Recalls view 7; hold the button to store the current view."), nullptr },
    { 206, "Vw08", eKindHoldButton, iPtz, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "View 8"),
      QT_TRANSLATE_NOOP("MenuHandler", "Recalls view 8; hold the button to store the current view."), nullptr },
    { 207, "Vw09", eKindHoldButton, iPtz, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "View 9"),
      QT_TRANSLATE_NOOP("MenuHandler", "Recalls view 9; hold the button to store the current view."), nullptr },
    { 208, "Vw10", eKindHoldButton, iPtz, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "View 10"),
      QT_TRANSLATE_NOOP("MenuHandler", "Recalls view 10; hold the button to store the current view."), nullptr },
    { 209, "HmVw", eKindHoldButton, iPtz, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "&Home View"),
      QT_TRANSLATE_NOOP("MenuHandler", "Recalls the home view; hold the button to store the current view."), "setHomeView()" },
    { 210, "VAAr", eKindButton, iEvt, true, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "Detection &Areas"),
      QT_TRANSLATE_NOOP("MenuHandler", "Draws the detection areas of the analytics."), "setVmaAreaMode(bool)" },
    { 211, "VALn", eKindButton, iEvt, true, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "Counting &Lines"),
      QT_TRANSLATE_NOOP("MenuHandler", "Draws the counting lines of the analytics."), "setVmaLineMode(bool)" },
    { 212, "VASz", eKindButton, iEvt, true, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "Minimum Object &Size"),
      QT_TRANSLATE_NOOP("MenuHandler", "Draws the smallest object size of the analytics."), "setVmaSizeMode(bool)" },
    { 213, "CInf", eKindMenuItem, iCam, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "Camera In&formation..."),
      QT_TRANSLATE_NOOP("MenuHandler", "Shows the model, firmware, connection and recording of the camera."),
      "showNodeInfo()" },
    { 225, "AlOV", eKindLook, iEvt, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "Alarm Outside View"),
      QT_TRANSLATE_NOOP("MenuHandler", "A camera that is not shown has an alarm."), nullptr },
    { 226, "CmEr", eKindLook, iCam, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "Camera Error"),
      QT_TRANSLATE_NOOP("MenuHandler", "A camera that is not shown reports an error."), nullptr },
    { 227, "UsrU", eKindLook, iUsr, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "User"),
      QT_TRANSLATE_NOOP("MenuHandler", "The user User is logged on."), nullptr },
    { 228, "UsrO", eKindLook, iUsr, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "Owner"),
      QT_TRANSLATE_NOOP("MenuHandler", "The user Owner is logged on."), nullptr },
    { 229, "UsrA", eKindLook, iUsr, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "Administrator"),
      QT_TRANSLATE_NOOP("MenuHandler", "The user Administrator is logged on."), nullptr },
    { 230, "OpPl", eKindLook, iEvt, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "Alarm Planner Mode"),
      QT_TRANSLATE_NOOP("MenuHandler", "The camera follows its alarm plan."), nullptr },
    { 231, "OpOf", eKindLook, iEvt, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "Switched Off"),
      QT_TRANSLATE_NOOP("MenuHandler", "The camera watches no events."), nullptr },
    { 232, "PrOn", eKindLook, iEvt, false, eGuest,
      QT_TRANSLATE_NOOP("MenuHandler", "Privacy Mode On"),
      QT_TRANSLATE_NOOP("MenuHandler", "The images of the cameras are hidden."), nullptr },
    { 233, "RPTZ", eKindRight, iUsr, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "PTZ Control"),
      QT_TRANSLATE_NOOP("MenuHandler", "The right to move the cameras."), nullptr },
    { 234, "RStV", eKindRight, iUsr, false, eOwner,
      QT_TRANSLATE_NOOP("MenuHandler", "Storing Views"),
      QT_TRANSLATE_NOOP("MenuHandler", "The right to store views on the memory buttons."), nullptr },
    { 235, "RCIO", eKindRight, iUsr, false, eUser,
      QT_TRANSLATE_NOOP("MenuHandler", "Camera Inputs and Outputs"),
      QT_TRANSLATE_NOOP("MenuHandler", "The right to use the inputs and outputs of the cameras."), nullptr },
};

// Taken from the array itself, so adding a row needs no second edit; int matches the loop counters
// that run up to it. A new row needs a number and a code that no other row has, because both serve
// as keys in Index. Rows may leave gaps in the numbers. A slot that takes a bool stands only on
// checkable rows, but a checkable row may have a slot without one, as fullScreen() does, or none
// at all.
const int sApplActionRows = int(sizeof(sApplActions) / sizeof(sApplActions[0]));

namespace {

// The position is the menu's number, so the order is fixed: 0 is File, 4 is Cameras, 9 is Layout.
// The entry after Layout has no title, which translated() turns into an empty string. The size
// comes from kApplMenuCount: more titles than that do not compile, and fewer would leave null
// entries at the end, read as menus without a title. The mnemonics differ from each other, which
// is why Control uses its o beside the C of Cameras.
const char* const sApplMenuTitles[kApplMenuCount] = {
    QT_TRANSLATE_NOOP("MenuHandler", "&File"),
    QT_TRANSLATE_NOOP("MenuHandler", "&Edit"),
    QT_TRANSLATE_NOOP("MenuHandler", "&Window"),
    QT_TRANSLATE_NOOP("MenuHandler", "&View"),
    QT_TRANSLATE_NOOP("MenuHandler", "&Cameras"),
    QT_TRANSLATE_NOOP("MenuHandler", "&Audio"),
    QT_TRANSLATE_NOOP("MenuHandler", "C&ontrol"),
    QT_TRANSLATE_NOOP("MenuHandler", "&Settings"),
    QT_TRANSLATE_NOOP("MenuHandler", "&Help"),
    QT_TRANSLATE_NOOP("MenuHandler", "&Layout"),
    nullptr
};

// Rows by number, built once.
struct Index
{
    // One slot for each possible number, all null at first. A number without a row, such as 2 or
    // 10, simply keeps its null, and applAction() passes that on as "no such action". The table is
    // thus free to have gaps, at the cost of one unused pointer for each.
    Index() : rows(kApplActionCount, nullptr)
    {
        // One pass fills both lookups, so they cannot disagree about which rows exist.
        for (int i = 0; i < sApplActionRows; ++i) {
            // A reference and not a copy, because the address of the row is stored below and must
            // still be valid after the loop.
            const SApplAction& row = sApplActions[i];
            // Only a number with a slot may be written: from 0 up to, but not including,
            // kApplActionCount. The highest row, 235, therefore needs a count of at least 236. A
            // row outside the range is skipped without a message: applAction() and
            // applActionForKey() would not know it, while applActionNumbers(), which reads the
            // table directly, would still list it. Raise the count together with the numbers.
            if (row.action >= 0 && row.action < kApplActionCount) {
                // If two rows had the same number, the later one would take the slot. The code of
                // the earlier one would remain in byCode and lead to the shared number, whose
                // text, icon and permission are then those of the other row.
                rows[row.action] = &row;
                // The way back from the four characters to the number: Save leads to 14. insert()
                // replaces the value of a key that is already present, so of two rows with the
                // same code only the later could be found by it. The two Pick Up buttons therefore
                // have different codes, PkUp for 103 and PkUM for 125.
                byCode.insert(FourCharEnum(row.code), row.action);
            }
        }
    }
    // Points into sApplActions and owns nothing. The array lives as long as the program, so a row
    // pointer handed out by applAction() may be kept by its caller and must not be deleted.
    QVector<const SApplAction*> rows;
    // Filled only together with a slot in rows. A number found here thus passes the range check of
    // applAction() and gives a row, never null.
    QHash<FourCharEnum, EApplAction> byCode;
};

// The one way to the lookups for the functions below. The reference stays valid for the whole run,
// and being const it keeps callers from changing the index once it is filled.
const Index& index()
{
    // Filled at the first call and not before, so it does not depend on the order in which the
    // static objects of different source files are initialised. C++ runs the initialisation of a
    // local static once, with other threads waiting for it; afterwards the index is only read.
    static const Index instance;
    return instance;
}

// Turns a text of the tables into the current language. The lookup happens at each call and
// nothing is kept, so after a change of the translator the next call already gives the new
// language; texts that were fetched earlier have to be fetched again.
QString translated(const char* text)
{
    // The context must be the one in the QT_TRANSLATE_NOOP marks of the tables. With another name
    // translate() would find no entry and return the English source text. Null stands for "no
    // text" in the tables, as in the status tip of a separator or sub-menu, and becomes an empty
    // string.
    return text ? QCoreApplication::translate("MenuHandler", text) : QString();
}

} // namespace

// The central lookup: the other functions that take an action number use it directly or through
// one another, and rely on null as the single sign of an unknown action. It takes one access to
// the index and no search, so it can be called for every entry of a menu without care for the
// cost.
const SApplAction* applAction(EApplAction action)
{
    // Both ends are checked because QVector::at() requires an index inside the vector. The test
    // also takes the -1 that applActionForKey() returns for an unknown key, so its result can be
    // passed on without a check in between.
    if (action < 0 || action >= kApplActionCount)
        return nullptr;
    // Still null for a number inside the range that has no row, so callers have to test the result
    // even when they know that the number is in range.
    return index().rows.at(action);
}

// Lists the number of each row in the order of the table, which is ascending at present: it starts
// with 1, 3, 7. Numbers without a row do not appear. The list holds more than commands: separator
// and space, the looks from 225 on and the permissions 233 to 235 are in it as well, so a caller
// that wants buttons filters it, for instance with applActionOnToolBar().
QList<EApplAction> applActionNumbers()
{
    QList<EApplAction> numbers;
    // Runs over the table and not over the index, which would have to be stepped through slot by
    // slot and cleared of its nulls.
    for (int i = 0; i < sApplActionRows; ++i)
        numbers.append(sApplActions[i].action);
    return numbers;
}

// Finds the number that belongs to a four-character key, the reverse of applActionKey(). For the
// key Play it gives 138.
EApplAction applActionForKey(const FourCharEnum& code)
{
    // An invalid code is refused before the hash is asked. A valid code that no row has gets the
    // same answer through the second argument of value(); without it the hash would return 0,
    // which lies inside the index's range and could not be told from a real number. Callers need
    // to test for -1 alone.
    return code.isValid() ? index().byCode.value(code, -1) : -1;
}

// Gives the key under which an action can be named independently of its number. With
// applActionForKey() it makes a round trip: 14 gives Save, and Save gives 14. That holds for each
// row as long as no code occurs twice in the table.
FourCharEnum applActionKey(EApplAction action)
{
    const SApplAction* row = applAction(action);
    // The key is made anew from the row's text at each call, in the same way as the keys of the
    // index, so the two compare equal. An unknown action gives a default-made key.
    return row ? FourCharEnum(row->code) : FourCharEnum();
}

// The text as a menu shows it, with the '&' before the mnemonic letter and the dots still in
// place: 28 gives "&Print..." when no translation is loaded. Where plain words are needed,
// applActionToolTip() takes these marks off.
QString applActionText(EApplAction action)
{
    const SApplAction* row = applAction(action);
    // Each row has a text, even the separator and the permissions, which no menu shows as
    // commands. An empty result therefore means an unknown number, unless a translation itself is
    // empty.
    return row ? translated(row->text) : QString();
}

// Starts from the translated text, so it finds the mnemonic wherever the translation has put it.
// For 30 the text "Print to P&DF..." becomes "Print to PDF..." and then "Print to PDF". An unknown
// action gives an empty text, which passes through all steps unchanged.
QString applActionToolTip(EApplAction action)
{
    // The text without its mnemonic and without the dots that announce a
    // dialog.
    QString tip = applActionText(action);
    // In menu texts "&&" stands for a visible ampersand. It is put aside as a control character
    // that no menu text contains, because the next line removes each '&' it meets. A text "Save &&
    // Exit" would otherwise lose its ampersand and keep two blanks.
    tip.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    // What is left now are single ampersands, the marks of mnemonics. With three in a row, as in
    // "&&&File", the first two have been put aside and the third goes here, so the result is
    // "&File".
    tip.remove(QLatin1Char('&'));
    // Has to follow the removal: an ampersand put back earlier would be taken for a mnemonic and
    // lost.
    tip.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    // Looks for three full stops at the very end, and chop(3) takes off just these. Dots elsewhere
    // in the text stay, and so does the single ellipsis character, should a translation use it.
    if (tip.endsWith(QStringLiteral("...")))
        tip.chop(3);
    return tip;
}

// The longer sentence about an action, in the current language. Unlike the text it may be missing
// for an action that exists.
QString applActionStatusTip(EApplAction action)
{
    const SApplAction* row = applAction(action);
    // Empty for two reasons that the caller cannot tell apart here: there is no such action, or
    // its row has a null tip, as Separator, 1, Open, 17, and Layout Size, 52, do. Ask applAction()
    // when the difference matters.
    return row ? translated(row->statusTip) : QString();
}

// Gives the title of a top-level menu, mnemonic included. The argument is a position in
// sApplMenuTitles and not an action number; sub-menus such as Layout Size have a row in the action
// table and get their title from applActionText().
QString applMenuTitle(int menu)
{
    // The array is a plain one without a check of its own, so a menu number outside it must be
    // turned away before the access.
    if (menu < 0 || menu >= kApplMenuCount)
        return QString();
    // For menu 10 the entry is null and the result empty, the same as for a number out of range.
    // Menu 0 gives "&File" in the current language.
    return translated(sApplMenuTitles[menu]);
}

// Tells by the kind of the row whether an action may stand on a tool bar at all. The user's
// permission is a separate column, leastwise not looked at here, so a true result does not mean
// that the current user may use the action.
bool applActionOnToolBar(EApplAction action)
{
    const SApplAction* row = applAction(action);
    // An unknown number, perhaps from a stored list, counts as not fit for a tool bar, so a caller
    // can use this one test to drop it.
    if (!row)
        return false;
    switch (row->kind) {
    // Separator and space trigger nothing, but they are entries of tool-bar lists like the buttons
    // and have to pass. applActionIcon() gives no icon for these two, so an accepted action does
    // not always have one.
    case eKindSeparator:
    case eKindSpace:
    case eKindButton:
    case eKindMenuButton:
    case eKindHoldButton:
    // The volume, 127, is the only row of this kind. It is a control and not a button, which is
    // why applActionDraggable() gives a different answer for it.
    case eKindSlider:
        return true;
    // Menu items, sub-menus, looks and permissions end here. A kind added later does too until it
    // gets a case above, so it stays off the tool bars by default.
    default:
        return false;
    }
}

// A narrower question than applActionOnToolBar(): each kind accepted here is accepted there, but
// space and slider are not accepted here. With the present rows the two functions differ for
// exactly two numbers, 3 and 127.
bool applActionDraggable(EApplAction action)
{
    const SApplAction* row = applAction(action);
    if (!row)
        return false;
    // The kinds are listed one by one, so a new kind is not draggable until it is added. The
    // separator is in the list although it is no command; Space, 3, is refused although both are
    // gaps between buttons. For Save, 14, a button, the result is true; for Close, 13, a menu
    // item, it is false.
    return row->kind == eKindSeparator || row->kind == eKindButton || row->kind == eKindMenuButton
        || row->kind == eKindHoldButton;
}

// Gives the icon of an action in one of three variants, numbered as in the constructor of
// ApplActionIcon. The first request for a pair of action and variant makes the icon, later ones
// get it from the cache. The cache is a plain static hash without a lock, so calls belong on the
// GUI thread, where icons are used anyway.
QIcon applActionIcon(EApplAction action, int variant)
{
    const SApplAction* row = applAction(action);
    // Separator, space and sub-menu get a null icon, like an unknown number, and never reach the
    // cache. Looks do get one, as buttons borrow it: 231 gives the icon of the switched-off
    // operation mode. Menu items, the slider and the permissions are not excluded either.
    if (!row || row->kind == eKindSeparator || row->kind == eKindSpace || row->kind == eKindSubMenu)
        return QIcon();
    // Called before an icon is made, so the desktop's theme can be reached when the engine looks
    // for the theme icon. It stands before the cache test and runs at each request, but does its
    // work only once.
    ApplActionIcon::ensureIconTheme();
    // One icon per action and variant; the engine paints on demand, so the
    // cache holds no pixmaps until they are drawn.
    static QHash<int, QIcon> cache;
    // Packs both parts into one number. Four places are reserved for each action and the variant
    // uses 0 to 2, so no two pairs meet: 138 with variant 1 gives 553, with variant 2 it gives
    // 554, and 139 starts at 556. A fifth variant would run into the next action's places; the
    // factor has to grow before that. The clamp makes 7 count as 2 and -1 as 0.
    const int key = action * 4 + qBound(0, variant, 2);
    // constFind() searches without detaching the hash, and a single search serves for both the
    // test and the value.
    auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return found.value();
    // QIcon takes over the engine and deletes it, so it must not be deleted here. The variant is
    // clamped again in the same way as in the key; the two must agree, or an icon would be kept
    // under the wrong number. An empty theme name is allowed and leaves the engine with the tile
    // made of code and family.
    const QIcon icon(new ApplActionIcon(QString::fromLatin1(row->code), row->icon, qBound(0, variant, 2),
                                        applActionThemeIcon(action)));
    // Entries are never removed. The cache still has an upper limit, three icons for each row that
    // can have one. A language change does not touch it, since no translated text goes into an
    // icon.
    cache.insert(key, icon);
    // QIcon is implicitly shared, so the copy in the cache and the one returned use the same
    // engine.
    return icon;
}

// Goes from the action's number to its code and from there to the theme's name: 24 has the code
// Rcds and gives media-tape. It only reads the tables; whether the desktop's theme really has such
// an icon is not tested here, so a name is no promise of a theme icon.
QString applActionThemeIcon(EApplAction action)
{
    const SApplAction* row = applAction(action);
    // The row is needed for its code, so an unknown action has to stop here. Its empty result is
    // the same as that of an action without a theme icon.
    if (!row)
        return QString();
    // A plain search from the top. applActionIcon() comes here only when its cache has no entry,
    // so it costs little there; a caller that asks often should keep the name itself.
    for (const SThemeIcon& entry : sThemeIcons) {
        // Compares the characters and not the pointers, as the codes in the two tables are
        // separate texts. Upper and lower case count, so PrEv and Prev would be different codes.
        if (qstrcmp(entry.code, row->code) == 0)
            return QString::fromLatin1(entry.name);
    }
    // Reached by actions that have a row but no fitting theme icon, such as Light, 111. Empty is a
    // normal answer here and not an error.
    return QString();
}

// Collects the icon names that the action table may ask a theme for, for example to see how many
// of them a theme covers. The names come from sThemeIcons alone and need neither an action number
// nor the index.
QStringList applThemeIconNames()
{
    QStringList names;
    for (const SThemeIcon& entry : sThemeIcons)
        names.append(QString::fromLatin1(entry.name));
    // Names are shared by several codes: web-browser stands there four times, for WebL, WebA, WebC
    // and WebF, and comes out once. The first occurrence of each name is the one that stays, so
    // the result keeps the order of the table, beginning with help-contents and help-about.
    names.removeDuplicates();
    return names;
}

} // namespace tq
