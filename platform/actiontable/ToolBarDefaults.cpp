#include "actiontable/ToolBarDefaults.h"

#include "appsettings/ApplSettingsKeys.h"

#include <QtGlobal>

namespace tq {

namespace {

// Qt's numbers, as the records keep them.
constexpr int kLeft = 1;     // Qt::LeftToolBarArea
constexpr int kRight = 2;    // Qt::RightToolBarArea
constexpr int kTop = 4;      // Qt::TopToolBarArea
constexpr int kBottom = 8;   // Qt::BottomToolBarArea
constexpr int kAllAreas = 15;
constexpr int kHorizontal = 1;
constexpr int kVertical = 2;
constexpr int kFollowStyle = 3; // Qt::ToolButtonFollowStyle

} // namespace

const QList<SApplToolBar> sApplToolBars[kToolBarLevels] = {
    // Easy: the live view.
    {
        SApplToolBar(kToolbarNorth, QT_TRANSLATE_NOOP("MenuHandler", "Main"), true, false, false, 0, kFollowStyle,
                     kTop, kTop, kHorizontal, 14, 89, 1, 84, 85, 87, 1, 90, 91, 1, 97, 98, 99, 3, 88),
        SApplToolBar(kToolbarWest, QT_TRANSLATE_NOOP("MenuHandler", "Audio"), true, false, false, 0, kFollowStyle,
                     kLeft, kLeft, kVertical, 13, 106, 105, 107, 1, 108, 127, 109, 1, 113, 1, 110, 111, 112),
        SApplToolBar(kToolbarEast, QT_TRANSLATE_NOOP("MenuHandler", "Camera"), true, false, false, 0, kFollowStyle,
                     kRight, kRight, kVertical, 8, 92, 115, 116, 117, 118, 100, 1, 120),
        SApplToolBar(kToolbarMini, QT_TRANSLATE_NOOP("MenuHandler", "Mini Viewer"), true, false, false, 0,
                     kFollowStyle, kBottom, kBottom, kHorizontal, 8, 123, 124, 1, 129, 128, 1, 131, 132),
    },
    // Beginner. A layout window's bars hold what the layout windows
    // answer; the live view's own functions (taking cameras into use, the
    // sequencer, snapshots, the camera options) are on the Easy bars.
    {
        SApplToolBar(kToolbarNorth, QT_TRANSLATE_NOOP("MenuHandler", "Main"), true, true, false, 0, kFollowStyle,
                     kTop, kAllAreas, kHorizontal, 7, 39, 1, 36, 37, 14, 1, 88),
    },
    // Advanced
    {
        SApplToolBar(kToolbarNorth, QT_TRANSLATE_NOOP("MenuHandler", "Main"), true, true, false, 0, kFollowStyle,
                     kTop, kAllAreas, kHorizontal, 7, 39, 1, 36, 37, 14, 1, 88),
        SApplToolBar(kToolbarWest, QT_TRANSLATE_NOOP("MenuHandler", "Cameras"), true, true, false, 0, kFollowStyle,
                     kLeft, kAllAreas, kVertical, 1, 84),
    },
    // Expert
    {
        SApplToolBar(kToolbarNorth, QT_TRANSLATE_NOOP("MenuHandler", "Main"), true, true, false, 0, kFollowStyle,
                     kTop, kAllAreas, kHorizontal, 7, 39, 1, 36, 37, 14, 1, 88),
        SApplToolBar(kToolbarWest, QT_TRANSLATE_NOOP("MenuHandler", "Cameras"), true, true, false, 0, kFollowStyle,
                     kLeft, kAllAreas, kVertical, 1, 84),
        SApplToolBar(kToolbarEast, QT_TRANSLATE_NOOP("MenuHandler", "Settings"), true, true, false, 0, kFollowStyle,
                     kRight, kAllAreas, kVertical, 4, 47, 1, 28, 113),
    },
};

const SApplToolBar sEasyToolBars[kToolBarContexts] = {
    SApplToolBar(kToolbarMain, QT_TRANSLATE_NOOP("MenuHandler", "Camera"), true, false, false, 0, kFollowStyle, kTop,
                 kTop, kHorizontal, 6, 120, 1, 40, 39, 1, 24),
    SApplToolBar(kToolbarPlayer, QT_TRANSLATE_NOOP("MenuHandler", "Player"), false, false, false, 0, kFollowStyle,
                 kTop, kTop, kHorizontal, 24, 137, 138, 1, 146, 148, 140, 157, 158, 1, 151, 141, 153, 1, 139, 144, 1,
                 135, 1, 142, 143, 147, 149, 150, 152),
    SApplToolBar(kToolbarEvent, QT_TRANSLATE_NOOP("MenuHandler", "Events"), false, false, false, 0, kFollowStyle,
                 kTop, kTop, kHorizontal, 14, 162, 198, 1, 163, 164, 165, 166, 167, 168, 169, 1, 173, 174, 175),
    SApplToolBar(kToolbarImage, QT_TRANSLATE_NOOP("MenuHandler", "Image"), false, false, false, 0, kFollowStyle,
                 kTop, kTop, kHorizontal, 17, 185, 1, 176, 177, 1, 178, 179, 1, 180, 181, 1, 182, 183, 1, 184, 188,
                 190),
    SApplToolBar(kToolbarFormat, QT_TRANSLATE_NOOP("MenuHandler", "Format"), false, false, false, 0, kFollowStyle,
                 kTop, kTop, kHorizontal, 11, 186, 187, 1, 189, 1, 191, 194, 195, 196, 1, 197),
    SApplToolBar(kToolbarPresets, QT_TRANSLATE_NOOP("MenuHandler", "Presets"), false, false, false, 0, kFollowStyle,
                 kTop, kTop, kHorizontal, 12, 209, 1, 199, 200, 201, 202, 203, 204, 205, 206, 207, 208),
    SApplToolBar(kToolbarAnalytics, QT_TRANSLATE_NOOP("MenuHandler", "TqAnalytics"), false, false, false, 0,
                 kFollowStyle, kTop, kTop, kHorizontal, 3, 210, 211, 212),
};

const EApplAction sToolBarContextActions[kToolBarContexts] = { 0, 90, 92, 115, 116, 118, 100 };

// Log On (89) is not among them: the user changes in the live view, whose
// bars are not customised, and a layout window has no logon to run. Nor are
// Door Station Options (95) and Door Station Users (96): only the live view
// opens their dialogs, and a layout window has nothing behind them.
const QList<QList<EApplAction>> sToolBarActions = {
    { 1 },
    { 14, 36, 37, 38, 88, 64, 65 },
    { 39, 40, 47, 86, 84, 76, 85, 87, 75 },
    { 24, 113, 120, 28 },
    { 90, 92, 115, 116, 117, 118, 100 },
    { 97, 98, 99, 162, 163, 165, 166, 167, 168, 169, 172, 173, 174, 175, 198 },
    { 91, 114, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112 },
    { 176, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 195, 196, 197 },
    { 209, 199, 200, 201, 202, 203, 204, 205, 206, 207, 208 },
};

} // namespace tq
