/*
 * Builds two sets of on-screen controls over a camera image: a pad for setting up the panorama
 * windows, and a small panel with two buttons for correcting orientation, panorama or mounting.
 * Both work out a rectangle from the camera widget, create controls anchored to it, connect the
 * buttons to slots of the widget and append the controls to its on-screen display. Without a
 * widget or a display they do nothing. The three show functions fill the same panel with their own
 * texts and pictures, and the kind they pass selects the area and the slots.
 */
#include "wizard/CorrectionControls.h"

#include "nodewidgets/NodeWidget.h"
#include "basis/Connect.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "viewwidgets/OnScreenLineControl.h"
#include "viewwidgets/OnScreenPictureControl.h"
#include "viewwidgets/OnScreenPushControl.h"
#include "viewwidgets/OnScreenRectControl.h"
#include "viewwidgets/OnScreenText.h"
#include "viewwidgets/OnScreenTextControl.h"

#include <QCoreApplication>
#include <QFont>
#include <QStyle>

namespace {

// Flag values of the on-screen library: click buttons and texts, buttons
// that act while held down, and passive parts (panels, rows, pictures,
// lines).
constexpr int kClickFlags = 0x30b;
// Differs from kClickFlags in the one bit 0x80; a change to the other bits belongs in both.
constexpr int kHoldFlags = 0x38b;
constexpr int kPassiveFlags = 0;
constexpr int kRectFlags = 3;
constexpr int kTitleTextFlags = 0;
constexpr int kHintTextFlags = 3;

QString translated(const char* text)
{
    // The context has to match the one in the QT_TRANSLATE_NOOP marks below. With another context
    // the lookup finds no entry and the English source text is shown.
    return QCoreApplication::translate("TqInstallationPage", text);
}

QString image(const char* name)
{
    // Turns a bare name into a Qt resource path: "OSC_center_01" becomes
    // ":/orvane/OSC_center_01.png". The correction panel gets full paths and does not use this.
    return QStringLiteral(":/orvane/") + QLatin1String(name) + QStringLiteral(".png");
}

QWidget* drawingWidget(tq::NodeWidget* widget)
{
    // The controls are drawn on the display's own widget where it has one, otherwise on the camera
    // widget. The camera widget itself is not tested for null, so callers do that first.
    tq::OnScreenDisplay* display = widget->onScreenDisplay();
    return display && display->widget() ? display->widget() : widget;
}

// One button of the panorama pad.
struct PadButton
{
    // Picture names without path and suffix, as image() expects them.
    const char* normal;
    const char* pressed;
    // Place within the row that the button is anchored to; the offset then shifts it by some
    // pixels, to the right and down when positive.
    Qt::Alignment alignment;
    QPoint offset;
    // Goes together with the slot: a hold button is connected through mousePressed(QMouseEvent*)
    // and its slot takes that event, while the other slots take no argument. Changing one without
    // the other breaks the connection.
    bool hold;
    // Tool tips for both windows, the left and the right one; a selection
    // button has one text for every window.
    const char* tips[3];
    // pressed() (selection), mousePressed(QMouseEvent*) (hold) or clicked()
    // of the button goes to this slot of the camera widget.
    const char* slot;
};

QString padToolTip(const PadButton& button, int window, bool selection)
{
    // Selection entries fill only the first text and leave the other two null, so the window must
    // not be used as an index for them.
    if (selection)
        return translated(button.tips[0]);
    // Guards the array access below: window 2, for example, gives an empty tool tip instead of
    // reading past the three texts.
    if (window < -1 || window > 1)
        return QString();
    // Shifts the window number to an index: -1 (both) reads text 0, 0 (left) text 1 and 1 (right)
    // text 2.
    return translated(button.tips[window + 1]);
}

} // namespace

// Builds the pad for one selection: window is -1 for both windows, 0 for the left and 1 for the
// right one. The selection decides the pictures and tool tips; the slots are the same for each
// selection, so the camera widget has to know by itself which window to move.
void createPanoramaControls(QObject* owner, tq::NodeWidget* widget, int window)
{
    if (!widget || !widget->onScreenDisplay())
        return;
    QWidget* target = drawingWidget(widget);
    // Only the left and top edges move in by 10. For an image pane starting at (0, 0) the panel
    // therefore covers x 10 to 150 and y 10 to 233.
    const QRect area = widget->framePane().adjusted(10, 10, 0, 0);
    const QRect panel = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignLeft | Qt::AlignTop, QSize(141, 224), area);
    const int top = panel.top();
    const int left = panel.left();
    // The last pixel column of the 141 wide panel: QRect counts both edges, so the width is right
    // - left + 1.
    const int right = left + 140;

    auto* panelControl = new tq::OnScreenRectControl(owner, target, panel, QColor(0, 0, 0, 100),
                                                     QColor(200, 200, 200, 220), kRectFlags, kPassiveFlags, 1);
    // Makes an anchor across the full panel width. Both corners belong to the rectangle, so
    // neighbouring rows share the pixel line at their border.
    auto row = [&](int rowTop, int rowBottom) {
        return new tq::OnScreenRectControl(owner, target, QRect(QPoint(left, rowTop), QPoint(right, rowBottom)),
                                           QColor(255, 255, 20, 100), QColor(255, 255, 20, 100), kRectFlags,
                                           kPassiveFlags, 1);
    };
    // Anchors only: the rows are never shown.
    tq::OnScreenControl* selectionRow = row(top, top + 33);
    // The row bounds 33, 157, 190 and 223 add up to the panel height of 224 and are used again for
    // the dividing lines below. A change to one needs the same change there and in the panel size.
    tq::OnScreenControl* directionRow = row(top + 33, top + 157);
    tq::OnScreenControl* zoomRow = row(top + 157, top + 190);
    tq::OnScreenControl* rotationRow = row(top + 190, top + 223);

    const Qt::Alignment leftCentre = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment rightCentre = Qt::AlignRight | Qt::AlignVCenter;
    const bool both = window == -1;
    // The button of the current selection gets its pressed picture as the normal one too, so it
    // looks pushed in. That is settled when the pad is built: with window 0 the left button shows
    // OSC_screen_left_03 in both states.
    const PadButton selection[] = {
        { window == 0 ? "OSC_screen_left_03" : "OSC_screen_left_01", "OSC_screen_left_03", leftCentre,
          QPoint(8, 0), false, { QT_TRANSLATE_NOOP("TqInstallationPage", "Select left window.") },
          SLOT(switchToLeftWindow()) },
        { both ? "OSC_screen_dual_03" : "OSC_screen_dual_01", "OSC_screen_dual_03", Qt::AlignCenter,
          QPoint(0, 0), false, { QT_TRANSLATE_NOOP("TqInstallationPage", "Select both windows.") },
          SLOT(switchToBothWindows()) },
        { window == 1 ? "OSC_screen_right_03" : "OSC_screen_right_01", "OSC_screen_right_03", rightCentre,
          QPoint(-8, 0), false, { QT_TRANSLATE_NOOP("TqInstallationPage", "Select right window.") },
          SLOT(switchToRightWindow()) },
    };
    // Texts are in the order both, left, right, as padToolTip reads them. With both windows
    // selected, the horizontal buttons move them apart or together instead of sideways, and so get
    // the dual pictures.
    const PadButton direction[] = {
        { "OSC_direction_up_01", "OSC_direction_up_02", Qt::AlignTop | Qt::AlignHCenter, QPoint(-1, 1), true,
          { QT_TRANSLATE_NOOP("TqInstallationPage", "Move both windows up."),
            QT_TRANSLATE_NOOP("TqInstallationPage", "Move left window up."),
            QT_TRANSLATE_NOOP("TqInstallationPage", "Move right window up.") },
          SLOT(panoConfigStepUp(QMouseEvent*)) },
        { "OSC_direction_down_01", "OSC_direction_down_02", Qt::AlignBottom | Qt::AlignHCenter, QPoint(1, -1), true,
          { QT_TRANSLATE_NOOP("TqInstallationPage", "Move both windows down."),
            QT_TRANSLATE_NOOP("TqInstallationPage", "Move left window down."),
            QT_TRANSLATE_NOOP("TqInstallationPage", "Move right window down.") },
          SLOT(panoConfigStepDown(QMouseEvent*)) },
        { "OSC_center_01", "OSC_center_02", Qt::AlignCenter, QPoint(0, 0), false,
          { QT_TRANSLATE_NOOP("TqInstallationPage", "Center both windows."),
            QT_TRANSLATE_NOOP("TqInstallationPage", "Center left window."),
            QT_TRANSLATE_NOOP("TqInstallationPage", "Center right window.") },
          SLOT(panoConfigResetDirections()) },
        { both ? "OSC_direction_left_01_dual" : "OSC_direction_left_01",
          both ? "OSC_direction_left_02_dual" : "OSC_direction_left_02", leftCentre, QPoint(9, 0), true,
          { QT_TRANSLATE_NOOP("TqInstallationPage", "Move both windows horizontally apart."),
            QT_TRANSLATE_NOOP("TqInstallationPage", "Move left window to the left."),
            QT_TRANSLATE_NOOP("TqInstallationPage", "Move right window to the left.") },
          SLOT(panoConfigStepLeft(QMouseEvent*)) },
        { both ? "OSC_direction_right_01_dual" : "OSC_direction_right_01",
          both ? "OSC_direction_right_02_dual" : "OSC_direction_right_02", rightCentre, QPoint(-9, 0), true,
          { QT_TRANSLATE_NOOP("TqInstallationPage", "Move both windows horizontally together."),
            QT_TRANSLATE_NOOP("TqInstallationPage", "Move left window to the right."),
            QT_TRANSLATE_NOOP("TqInstallationPage", "Move right window to the right.") },
          SLOT(panoConfigStepRight(QMouseEvent*)) },
    };
    // The two zoom buttons act from the mouse press, the middle one resets on a click; the
    // rotation row is built in the same way.
    const PadButton zoom[] = {
        { "OSC_zoom_in_01", "OSC_zoom_in_02", leftCentre, QPoint(1, 0), true,
          { QT_TRANSLATE_NOOP("TqInstallationPage", "Zoom in both windows."),
            QT_TRANSLATE_NOOP("TqInstallationPage", "Zoom in left window."),
            QT_TRANSLATE_NOOP("TqInstallationPage", "Zoom in right window.") },
          SLOT(panoConfigZoomIn(QMouseEvent*)) },
        { "OSC_center_01", "OSC_center_02", Qt::AlignCenter, QPoint(0, 0), false,
          { QT_TRANSLATE_NOOP("TqInstallationPage", "Set both windows to 1x Zoom."),
            QT_TRANSLATE_NOOP("TqInstallationPage", "Set left window to 1x Zoom."),
            QT_TRANSLATE_NOOP("TqInstallationPage", "Set right window to 1x Zoom.") },
          SLOT(panoConfigResetZoom()) },
        { "OSC_zoom_out_01", "OSC_zoom_out_02", rightCentre, QPoint(-1, 0), true,
          { QT_TRANSLATE_NOOP("TqInstallationPage", "Zoom out both windows."),
            QT_TRANSLATE_NOOP("TqInstallationPage", "Zoom out left window."),
            QT_TRANSLATE_NOOP("TqInstallationPage", "Zoom out right window.") },
          SLOT(panoConfigZoomOut(QMouseEvent*)) },
    };
    const PadButton rotation[] = {
        { "OSC_turn_left_01", "OSC_turn_left_02", leftCentre, QPoint(1, 0), true,
          { QT_TRANSLATE_NOOP("TqInstallationPage", "Rotate both windows to the left."),
            QT_TRANSLATE_NOOP("TqInstallationPage", "Rotate left window to the left."),
            QT_TRANSLATE_NOOP("TqInstallationPage", "Rotate right window to the left.") },
          SLOT(panoConfigRotateLeft(QMouseEvent*)) },
        { "OSC_center_01", "OSC_center_02", Qt::AlignCenter, QPoint(0, 0), false,
          { QT_TRANSLATE_NOOP("TqInstallationPage", "Reset rotation of both windows."),
            QT_TRANSLATE_NOOP("TqInstallationPage", "Reset rotation of left window."),
            QT_TRANSLATE_NOOP("TqInstallationPage", "Reset rotation of right window.") },
          SLOT(panoConfigResetRotate()) },
        { "OSC_turn_right_01", "OSC_turn_right_02", rightCentre, QPoint(-1, 0), true,
          { QT_TRANSLATE_NOOP("TqInstallationPage", "Rotate both windows to the right."),
            QT_TRANSLATE_NOOP("TqInstallationPage", "Rotate left window to the right."),
            QT_TRANSLATE_NOOP("TqInstallationPage", "Rotate right window to the right.") },
          SLOT(panoConfigRotateRight(QMouseEvent*)) },
    };

    // Collected first, so that the buttons can go into the display after the panel and the lines.
    QList<tq::OnScreenControl*> buttons;
    // Creates one button from its table entry, anchored to the given row, and connects it. The
    // tables can live on the stack, because each entry is used up before this function returns.
    auto build = [&](const PadButton& entry, tq::OnScreenControl* anchor, bool isSelection) {
        auto* button = new tq::OnScreenPushControl(owner, target, image(entry.normal), image(entry.pressed),
                                                   entry.alignment, entry.offset, anchor,
                                                   entry.hold ? kHoldFlags : kClickFlags);
        button->toolTip = padToolTip(entry, window, isSelection);
        // Signal and slot names are strings matched at run time, so the compiler does not notice a
        // misspelt slot in the tables. Selection is tested first: those buttons react to the press
        // itself, although their hold is false.
        if (isSelection)
            tq::connect(button, SIGNAL(pressed()), widget, entry.slot);
        else if (entry.hold)
            tq::connect(button, SIGNAL(mousePressed(QMouseEvent*)), widget, entry.slot);
        else
            tq::connect(button, SIGNAL(clicked()), widget, entry.slot);
        buttons.append(button);
    };
    for (const PadButton& entry : selection)
        build(entry, selectionRow, true);
    for (const PadButton& entry : direction)
        build(entry, directionRow, false);
    for (const PadButton& entry : zoom)
        build(entry, zoomRow, false);
    for (const PadButton& entry : rotation)
        build(entry, rotationRow, false);

    tq::OnScreenDisplay* display = widget->onScreenDisplay();
    // The panel goes in ahead of the lines and the buttons that lie on it. The row anchors are
    // left out of the display.
    display->push_back(panelControl);
    // The lines sit on the borders between the four rows; for a panel top of 10 that is at y 43,
    // 167 and 200.
    for (int y : { top + 33, top + 157, top + 190 })
        display->push_back(new tq::OnScreenLineControl(owner, target, QPoint(left, y), QPoint(right, y),
                                                       QColor(255, 255, 255, 100), kPassiveFlags,
                                                       tq::eLineEndNone, tq::eLineEndNone));
    for (tq::OnScreenControl* button : buttons)
        display->push_back(button);
}

// Builds the common correction panel. Title and hint come in already translated and the pictures
// as full resource paths. centreImage may be null, but the four button pictures may not, as they
// are used without a test.
void createCorrectionControls(QObject* owner, tq::NodeWidget* widget, int kind, const QString& title,
                              const QString& hint, const char* centreImage, const char* leftImage,
                              const char* leftPressedImage, const char* rightImage, const char* rightPressedImage)
{
    if (!widget || !widget->onScreenDisplay())
        return;
    QWidget* target = drawingWidget(widget);
    // The default area is that of the active eye, so on a camera with several lenses the panel is
    // centred on the image it applies to.
    QRect area = widget->getEyeLimitRect(widget->getActiveEye());
    // The panorama correction belongs to one sub-view, so the panel moves there. An index outside
    // the list, such as -1 or 2 with two sub-views, keeps the eye's area.
    if (kind == 1) {
        const QList<QRect> subViews = widget->getDisplaySubViewRects();
        const int index = widget->getActiveWindow();
        if (index >= 0 && index < subViews.size())
            area = subViews.at(index);
    }
    // Centres a fixed size: in an area of 800 x 600 at (0, 0) the panel starts at (220, 240). A
    // smaller area does not shrink it, and it then reaches beyond the edges.
    const QRect panelRect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(360, 120), area);
    auto* panel = new tq::OnScreenRectControl(owner, target, panelRect, QColor(0, 0, 0, 100),
                                              QColor(255, 255, 255, 220), kRectFlags, kPassiveFlags, 1);
    // Stays null without a centre picture, so the later uses have to test it.
    tq::OnScreenPictureControl* picture = nullptr;
    if (centreImage)
        picture = new tq::OnScreenPictureControl(owner, target, QString::fromLatin1(centreImage),
                                                 Qt::AlignTop | Qt::AlignHCenter, QPoint(0, 8), panel,
                                                 kPassiveFlags, QRect());
    auto* leftButton = new tq::OnScreenPushControl(owner, target, QString::fromLatin1(leftImage),
                                                   QString::fromLatin1(leftPressedImage),
                                                   Qt::AlignLeft | Qt::AlignVCenter, QPoint(8, 0), panel, kClickFlags);
    auto* rightButton = new tq::OnScreenPushControl(owner, target, QString::fromLatin1(rightImage),
                                                    QString::fromLatin1(rightPressedImage),
                                                    Qt::AlignRight | Qt::AlignVCenter, QPoint(-8, 0), panel,
                                                    kClickFlags);
    // White is used when the text class has no default colour 0.
    const QColor textColour = tq::OnScreenText::sDefaultColors.value(0, Qt::white);
    // With a centre picture the title moves to the bottom edge to make room for it; without one it
    // takes the centre. The offset of -8 lifts it in both cases.
    auto* titleText = new tq::OnScreenTextControl(
        owner, target, title, QFont(), textColour, QColor(),
        centreImage ? Qt::Alignment(Qt::AlignBottom | Qt::AlignHCenter) : Qt::Alignment(Qt::AlignCenter),
        QPoint(0, -8), panel, kClickFlags, kTitleTextFlags);
    // The picture and both buttons get the same alpha, so they should be changed together.
    if (picture)
        picture->setAlpha(230);
    leftButton->setAlpha(230);
    rightButton->setAlpha(230);
    // Takes a null anchor where the title takes the panel, so the hint is not placed relative to
    // the panel.
    auto* hintText = new tq::OnScreenTextControl(owner, target, hint, Qt::AlignTop | Qt::AlignHCenter,
                                                 QPoint(0, 32), QFont(), textColour, nullptr, kClickFlags,
                                                 kHintTextFlags);

    tq::OnScreenDisplay* display = widget->onScreenDisplay();
    // The panel is appended first and the parts that lie on it follow.
    display->push_back(panel);
    if (picture)
        display->push_back(picture);
    display->push_back(leftButton);
    display->push_back(rightButton);
    display->push_back(titleText);
    display->push_back(hintText);

    // Everything is created and appended by now; the kind only decides which slots the two buttons
    // reach.
    switch (kind) {
    case 0:
        // The left arrow turns the picture right, the right arrow left.
        tq::connect(leftButton, SIGNAL(pressed()), widget, SLOT(turnRight()));
        // The turn begins on the press, so the release has to stop it. Both buttons need this pair
        // of connections; the other kinds act once per click and need no stop.
        tq::connect(leftButton, SIGNAL(released()), widget, SLOT(stopMove()));
        tq::connect(rightButton, SIGNAL(pressed()), widget, SLOT(turnLeft()));
        tq::connect(rightButton, SIGNAL(released()), widget, SLOT(stopMove()));
        break;
    case 1:
        // The top trapezoid button adjusts the bottom edge, and the other
        // way round.
        tq::connect(leftButton, SIGNAL(clicked()), widget, SLOT(adjustBottomTrapezoid()));
        tq::connect(rightButton, SIGNAL(clicked()), widget, SLOT(adjustTopTrapezoid()));
        break;
    // Here each button adjusts its own side, without the swap of the other two kinds.
    case 2:
        tq::connect(leftButton, SIGNAL(clicked()), widget, SLOT(adjustLeftHorizont()));
        tq::connect(rightButton, SIGNAL(clicked()), widget, SLOT(adjustRightHorizont()));
        break;
    // For an unknown kind the panel still appears, but its buttons are connected to nothing.
    default:
        break;
    }
}

// The only one of the three with a centre picture, so its title stands at the bottom of the panel.
// QT_TRANSLATE_NOOP marks the texts for the translation tools, which can't see them through the
// variable in translated().
void showNorthOrientationControls(QObject* owner, tq::NodeWidget* widget)
{
    createCorrectionControls(
        owner, widget, 0, translated(QT_TRANSLATE_NOOP("TqInstallationPage", "North Orientation")),
        translated(QT_TRANSLATE_NOOP("TqInstallationPage", "Click icons to rotate image left or right!")),
        ":/orvane/ico_compass.png", ":/orvane/ico_compass_left.png", ":/orvane/ico_compass_left_pr.png",
        ":/orvane/ico_compass_right.png", ":/orvane/ico_compass_right_pr.png");
}

// Passes no centre picture, so the title is centred. Kind 1 also places the panel on the active
// sub-view. The left button shows the top trapezoid, the right one the bottom.
void showPanoramaCorrectionControls(QObject* owner, tq::NodeWidget* widget)
{
    createCorrectionControls(
        owner, widget, 1, translated(QT_TRANSLATE_NOOP("TqInstallationPage", "Panorama Correction")),
        translated(QT_TRANSLATE_NOOP("TqInstallationPage", "Click icons to adjust the Panorama view!")), nullptr,
        ":/orvane/ico_trapez_top.png", ":/orvane/ico_trapez_top_pr.png", ":/orvane/ico_trapez_bottom.png",
        ":/orvane/ico_trapez_bottom_pr.png");
}

// Also without a centre picture. Kind 2 stays on the area of the active eye and connects the
// buttons to the horizon slots.
void showMountingCorrectionControls(QObject* owner, tq::NodeWidget* widget)
{
    createCorrectionControls(
        owner, widget, 2, translated(QT_TRANSLATE_NOOP("TqInstallationPage", "Mounting Correction")),
        translated(QT_TRANSLATE_NOOP("TqInstallationPage", "Click icons to correct the mounting error!")), nullptr,
        ":/orvane/ico_horizont_left.png", ":/orvane/ico_horizont_left_pr.png", ":/orvane/ico_horizont_right.png",
        ":/orvane/ico_horizont_right_pr.png");
}
