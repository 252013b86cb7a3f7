/*
 * Edits one time range of the weekly plan at a time: it builds the range's right-click menu,
 * writes the chosen modes to the calendar model, and shows the range's video motion windows as
 * controls on the live picture. The model holds the plan; menu and controls are rebuilt from it
 * and read back into it by role. A right click builds, ticks and runs the menu, whose entries
 * return through slots to contextMenuAction or setVideoMotion. A control that is drawn, moved or
 * deleted ends in customVideoMotionWindow. Where lensTransformRoad is false, drawing and storing
 * take the deskewed road. m_vmWindowLists keeps the lists last read, which setVideoMotion writes
 * back, so they must belong to the range shown.
 */
#include "planner/TqAlarmPlannerView.h"

#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "controlmodes/ControlModes.h"
#include "cameramanagers/CoreManager.h"
#include "sessionwindow/NodeHelper.h"
#include "CameraPropertyIds.h"
#include "interfaces/IClickWindowControl.h"
#include "interfaces/IStepPTZControlSession.h"
#include "nodewidgets/NodeWidget.h"
#include "sessionwindow/SessionConfigurator.h"
#include "LogQt.h"
#include "VersionNumber.h"
#include "core/AreaGeometry.h"
#include "deviceproperties/PropertyValues.h"
#include "deviceproperties/VideoMotionWindow.h"
#include "os/KeyboardState.h"
#include "viewwidgets/OnScreenControl.h"
#include "viewwidgets/OnScreenHelper.h"
#include "viewwidgets/OnScreenPolygonControl.h"
#include "viewwidgets/OnScreenRectControl.h"
#include "viewwidgets/OnScreenTextControl.h"
#include "viewwidgets/TOEParameters.h"
#include "guidialogs/AskOnceDialog.h"
#include "guidialogs/StringListChooser.h"
#include "planner/TqCalendarModel.h"
#include "planner/TqCalendarScene.h"
#include "planner/TqCalendarTypes.h"
#include "planner/TqCalendarWeeklyGrid.h"
#include "doorstation/TqVoipProfileDialog.h"

#include <QAction>
#include <QGraphicsItem>
#include <QMenu>
#include <QMouseEvent>

namespace tq {

namespace {
typedef TqCalendarModel M;

// Modes with a meaning of their own in the menu.
constexpr EControlMode kVideoMotion = 82;
// This mode and the next lie just past the video motion row, which ends at 95, so
// retrieveParentMode does not find them. contextMenuAction tests for them first and stores them as
// a text option, not as a mode of the range.
constexpr EControlMode kVMHighlight = 96;
constexpr EControlMode kVMPassive = 97;
constexpr EControlMode kIllumination = 124;
constexpr EControlMode kIlluminationLens0 = 129;
constexpr EControlMode kIlluminationLens1 = 134;
constexpr EControlMode kIntercom = 139;
constexpr EControlMode kPlaySound = 152;
// Carried by every sound entry of the menu, so the mode alone does not tell which sound is meant;
// the text of the action does. kCallOn and kEmailOn work the same way.
constexpr EControlMode kSoundOn = 155;
constexpr EControlMode kCall = 156;
constexpr EControlMode kCallOn = 159;
constexpr EControlMode kCallChoose = 160;
constexpr EControlMode kEmail = 161;
constexpr EControlMode kEmailOn = 164;
constexpr EControlMode kEmailChoose = 165;
constexpr EControlMode kRefresh = 190;
// Index of the illumination row in controlModeMenuTable, counted from 0 with the separators:
// recording is 0, the first separator 1, video motion 2, and so on to 7. fillContextMenu takes the
// row by this number, so a row inserted above it must move the number too.
constexpr int kIlluminationRow = 7;

// Per-lens lists hold one element per lens; any other length is one value
// for the camera, at position 0.
int lensPosition(const QVariantList& list, int lens)
{
    // With two elements lens 1 reads position 1; with one element both lenses read position 0. An
    // empty list gives 0 as well, so callers compare the position with the size or read with
    // value().
    return list.size() == 2 ? lens : 0;
}

// The range's video motion once windows were drawn: every lens in the
// custom mode (a range's start of video motion is one for all lenses, so a
// lens left inheriting or off would read as off), each lens keeping its
// own list. Role 38 takes every lens's mode, then every lens's list.
QVariantList customWindowModes(QVariantList modes, const QVariantList& windows, int lenses)
{
    // qMax keeps one pass if no lens is reported. With a one-element list the second pass meets
    // position 0 again and finds nothing left to change. Modes other than 83 and 84 stay: { 83, 87
    // } with two lenses becomes { 85, 87 }.
    for (int lens = 0; lens < qMax(1, lenses); ++lens) {
        const int position = lensPosition(modes, lens);
        if (position < modes.size() && (modes.at(position).toInt() == 83 || modes.at(position).toInt() == 84))
            modes[position] = 85;
    }
    return modes + windows;
}

// The same with the windows drawn on one lens: that lens's pair replaced.
QVariantList withCustomWindows(QVariantList modes, QVariantList windows, int lenses, int lens,
                               const VideoMotionWindowList& list)
{
    // The position is worked out for each list by itself, since one list may hold an element for
    // each lens while the other holds one value for the camera.
    const int windowPosition = lensPosition(windows, lens);
    if (windowPosition < windows.size())
        windows[windowPosition] = QVariant::fromValue(list);
    const int modePosition = lensPosition(modes, lens);
    if (modePosition < modes.size())
        modes[modePosition] = 85;
    // Example: modes { 83, 84 }, windows { a, b }, two lenses and a new list c for lens 1. The
    // steps above give { 83, 85 } and { a, c }; this call also lifts the 83, and the result is {
    // 85, 85, a, c }.
    return customWindowModes(modes, windows, lenses);
}

// Builds at run time what the SLOT() macro makes of a literal: the digit 1 and then the signature,
// such as "1setMail()". The text passed in must therefore have its parentheses. The array owns the
// characters and must live until connect has returned, as a temporary in that call does.
QByteArray slotSignature(const char* slot)
{
    return QByteArray("1") + slot;
}
} // namespace

// A row gives the mode of the sub-menu itself, the first and last mode inside it, and a flag. The
// first mode is the inheriting entry. fillContextMenu's loop builds the rows with flag 0 in this
// order; it skips those with flag 1 and builds them by hand, as their entries depend on lists read
// from the model.
const QList<TqAlarmPlannerView::MenuRow>& TqAlarmPlannerView::controlModeMenuTable()
{
    static const QList<MenuRow> table = {
        { 67, 68, 79, 0 },     // recording
        { 1, 1, 1, 0 },        // separator
        { 82, 83, 95, 0 },     // video motion
        { 98, 99, 103, 0 },    // passive infrared
        { 104, 105, 109, 0 },  // microphone
        { 110, 111, 117, 0 },  // signal input
        { 118, 119, 123, 0 },  // temperature
        { 124, 125, 128, 0 },  // illumination
        { 139, 140, 151, 1 },  // intercom
        { 1, 1, 1, 0 },        // separator
        { 152, 153, 155, 1 },  // play sound
        { 156, 157, 160, 1 },  // phone call
        { 161, 162, 165, 1 },  // e-mail
    };
    return table;
}

// The first mode of each table row that is not a separator, that is, the inheriting entries, which
// the menu of a complement range leaves out. A new family with flag 0 needs its first mode here
// too; the hand-built families look at the complement argument instead.
const QList<EControlMode>& TqAlarmPlannerView::complementExclusions()
{
    static const QList<EControlMode> modes = { 68, 83, 99, 105, 111, 119, 125, 140, 153, 157, 162 };
    return modes;
}

// Finds the row whose entries include the mode: 85 lies within 83 to 95 and gives 82. The mode of
// a sub-menu is outside its own range, so 82 gives 0 and a log entry, and so do 96, 97 and 190.
EControlMode TqAlarmPlannerView::retrieveParentMode(EControlMode mode)
{
    EControlMode parent = 0;
    bool found = false;
    for (const MenuRow& row : controlModeMenuTable()) {
        if (mode >= row.first && mode <= row.last) {
            parent = row.parent;
            found = true;
        }
    }
    if (!found)
        TQ_LOG(3) << L"TqAlarmPlannerView::retrieveParentMode () -> could not retrieve parent mode";
    return parent;
}

TqAlarmPlannerView::TqAlarmPlannerView(TqCalendarModel* model, NodeWidget* liveWidget, QWidget* parent)
    : TqCalendarView(model, parent), m_liveWidget(liveWidget)
{
    setObjectName(QStringLiteral("alarmPlannerView"));
    // The frame signals are not connected yet. That happens in setupVMWindowsSlot, once the widget
    // has reported its camera and PTZ data.
    connectPtzInfoSignal();
}

TqAlarmPlannerView::~TqAlarmPlannerView() = default;

QMenu* TqAlarmPlannerView::contextMenu() const
{
    // Made by initializeContextMenu at the first right click and reused, with new entries, at the
    // later ones.
    return m_contextMenu;
}

QMenu* TqAlarmPlannerView::subMenu(EControlMode mode) const
{
    // Holds only until the next right click, which deletes the sub-menus and fills the map anew,
    // so the pointer must not be kept. Null for a family that the menu last built does not have.
    return m_subMenus.value(mode, nullptr);
}

// ---- The live picture ---------------------------------------------------------------------

void TqAlarmPlannerView::connectPtzInfoSignal()
{
    if (!m_liveWidget)
        return;
    // Removed first so that a repeated call does not leave two connections, which would run the
    // slot twice for one report.
    disconnect(m_liveWidget, &NodeWidget::cameraAndPtzInfosReceived, this, &TqAlarmPlannerView::setupVMWindowsSlot);
    connect(m_liveWidget, &NodeWidget::cameraAndPtzInfosReceived, this, &TqAlarmPlannerView::setupVMWindowsSlot);
}

// Takes off the four connections that setupVMWindowsSlot makes. A signal added there belongs here
// as well, or its connections would pile up each time that slot runs.
void TqAlarmPlannerView::disconnectFrameSignals()
{
    if (!m_liveWidget)
        return;
    disconnect(m_liveWidget, &NodeWidget::frameRectChanged, this, &TqAlarmPlannerView::setupVMWindows);
    disconnect(m_liveWidget, &NodeWidget::frameSizeChanged, this, &TqAlarmPlannerView::setupVMWindows);
    disconnect(m_liveWidget, &NodeWidget::zoomChanged, this, &TqAlarmPlannerView::setupVMWindows);
    disconnect(m_liveWidget, &NodeWidget::cameraEyeChanged, this, &TqAlarmPlannerView::setupVMWindows);
}

void TqAlarmPlannerView::setupVMWindowsSlot()
{
    if (!m_liveWidget)
        return;
    // The slot removes its own connection, so it runs once for each call of connectPtzInfoSignal.
    // From then on the frame signals redraw the windows, whose place on the screen depends on
    // frame, zoom and lens.
    disconnect(m_liveWidget, &NodeWidget::cameraAndPtzInfosReceived, this, &TqAlarmPlannerView::setupVMWindowsSlot);
    disconnectFrameSignals();
    connect(m_liveWidget, &NodeWidget::frameRectChanged, this, &TqAlarmPlannerView::setupVMWindows);
    connect(m_liveWidget, &NodeWidget::frameSizeChanged, this, &TqAlarmPlannerView::setupVMWindows);
    connect(m_liveWidget, &NodeWidget::zoomChanged, this, &TqAlarmPlannerView::setupVMWindows);
    // The other lens clicked on the picture becomes the one edited.
    connect(m_liveWidget, &NodeWidget::cameraEyeChanged, this, &TqAlarmPlannerView::setupVMWindows);
    setupVMWindows();
}

void TqAlarmPlannerView::setupVMWindows()
{
    const QModelIndex index = getIndexOfCurrentItem();
    const QVariantList lists = m_model->data(index, M::eRoleVideoMotionWindows).toList();
    // With no lists nothing is redrawn: the controls on the picture and m_vmWindowLists both stay
    // as they are.
    if (lists.isEmpty())
        return;
    m_vmWindowLists = lists;
    showVMWindows(index);
}

void TqAlarmPlannerView::itemActivated(const QModelIndex& index)
{
    TqCalendarView::itemActivated(index);
    // Unlike setupVMWindows this also accepts an empty answer, so that the windows of the range
    // just left do not stay on the picture.
    m_vmWindowLists = m_model->data(index, M::eRoleVideoMotionWindows).toList();
    showVMWindows(index);
}

// ---- Video-motion windows on the live picture ---------------------------------------------

void TqAlarmPlannerView::showEditorHint()
{
    OnScreenDisplay* display = m_liveWidget ? m_liveWidget->onScreenDisplay() : nullptr;
    if (!display)
        return;
    clearEditorHint();
    // On a two-lens picture the hint is placed over the active lens, the only one on which windows
    // can be drawn.
    const bool dual = m_liveWidget->getCamera() == NodeWidget::eCameraBoth;
    const QRect rect = dual ? m_liveWidget->getEyeLimitRect(m_liveWidget->getActiveEye(m_model->configSession()))
                            : m_liveWidget->framePane();
    m_editorHint = OnScreenHelper::showOnScreenText(this, display,
                                                    QObject::tr("Draw rectangles to define custom video motion windows!"),
                                                    rect, true, 2000, Qt::AlignCenter, QPoint(0, 0), true);
}

void TqAlarmPlannerView::clearEditorHint()
{
    if (m_editorHint && m_liveWidget)
        m_liveWidget->clearOnScreenControl(m_editorHint);
    // Reset even if the widget is gone. showEditorHint and showRefusal share this one pointer, and
    // both clear it before they put up their own text.
    m_editorHint = nullptr;
}

void TqAlarmPlannerView::connectWindowControl(OnScreenControl* control, bool created)
{
    if (!control)
        return;
    // Unique, so a control passed in twice still reports once. Each report makes
    // customVideoMotionWindow read all the controls and write the model.
    const Qt::ConnectionType type = Qt::ConnectionType(Qt::AutoConnection | Qt::UniqueConnection);
    // Only a control the user is still drawing has its creation ahead of it; windows shown from
    // the model are passed with false.
    if (created)
        connect(control, SIGNAL(created(QRect)), this, SLOT(customVideoMotionWindow()), type);
    connect(control, SIGNAL(changed()), this, SLOT(customVideoMotionWindow()), type);
    connect(control, SIGNAL(deleted()), this, SLOT(customVideoMotionWindow()), type);
}

void TqAlarmPlannerView::showVMWindows(const QModelIndex& index)
{
    OnScreenDisplay* display = m_liveWidget ? m_liveWidget->onScreenDisplay() : nullptr;
    if (!display)
        return;
    display->clear(this);
    clearEditorHint();
    // Drawing is switched off first and on again only behind the checks below. A return before
    // that point, for want of a session or after a refusal, leaves a press on the picture without
    // effect.
    disconnect(display, &OnScreenDisplay::mousePressed, this, &TqAlarmPlannerView::newVideoMotionWindow);
    m_vmWindowLists = m_model->data(index, M::eRoleVideoMotionWindows).toList();
    const auto session = m_model->configSession();
    if (!session || !index.isValid())
        return;
    if (!AreaGeometry(m_liveWidget, m_nodeId).lensTransformRoad()) {
        showDeskewedWindows(index);
        return;
    }
    const int active = m_liveWidget->getActiveEye(session);
    const bool dual = m_liveWidget->getCamera() == NodeWidget::eCameraBoth;
    const bool panorama = NodeWidget::isTarnPano(m_nodeId, boost::shared_ptr<INodeConfigSession>());
    // The display modes are the camera's: a helper of its own reads them.
    const NodeHelper displays;
    const QString refusal = editingRefusal(displays, active, dual, panorama);
    if (!refusal.isEmpty()) {
        showRefusal(refusal, m_liveWidget->framePane());
        return;
    }
    // The active lens comes last, so its controls are made after the other lens's windows and
    // cover. The order also matters for the test of skipped after the loop.
    const QList<int> lenses = dual ? QList<int>{ 1 - active, active } : QList<int>{ active };
    int skipped = -1;
    for (const int lens : lenses) {
        // A lens showing several views has no place for windows; on a
        // two-lens picture the other lens may still be edited.
        if (displays.multiViewShown(m_nodeId, lens)) {
            skipped = lens;
            if (dual && lens != active)
                OnScreenHelper::showOnScreenCoverRect(this, display, m_liveWidget->getEyeLimitRect(lens));
            continue;
        }
        const TOEParameters parameters = m_liveWidget->getTOEParameters(lens);
        // No picture of the lens yet: its first frame brings the windows.
        if (!parameters.isValid())
            return;
        // The loop can get here once for each lens. Without this line a two-lens picture would
        // have two connections, and one press would start two windows.
        disconnect(display, &OnScreenDisplay::mousePressed, this, &TqAlarmPlannerView::newVideoMotionWindow);
        connect(display, &OnScreenDisplay::mousePressed, this, &TqAlarmPlannerView::newVideoMotionWindow);
        // The press handler is connected by now, so the user can still draw in a range whose mode
        // shows no windows. Storing the drawing then sets the mode of the active lens to 85.
        if (!m_model->data(index, M::eRoleWindowsAllowed).toBool()) {
            TQ_LOG(1) << L"TqAlarmPlannerView::showVMWindows() -> VM windows will not be displayed in this mode";
            return;
        }
        const VideoMotionWindowList windows =
            m_vmWindowLists.value(m_vmWindowLists.size() == 2 ? lens : 0).value<VideoMotionWindowList>();
        QList<QPolygonF> camera;
        for (const VideoMotionWindow& window : windows)
            camera << AreaGeometry::polygonOf(window);
        QList<QPolygonF> shown;
        // The model keeps windows in coordinates of the camera image; this places them on the
        // widget for the lens's present view. drawnWindows converts the other way and must pass
        // the same two flags.
        camera2displayPolygons(camera, shown, parameters, true, panorama);
        const QRect limit = dual ? m_liveWidget->getEyeLimitRect(lens) : m_liveWidget->framePane();
        for (const QPolygonF& polygon : shown) {
            if (polygon.isEmpty())
                continue;
            OnScreenControl* control = nullptr;
            // Only the active lens gets controls that are connected to the commit. The other
            // lens's windows are drawn with a different overload, kept within that lens's part of
            // the picture, and left unconnected.
            if (lens == active) {
                control = OnScreenHelper::showOnScreenPolygon(this, display, polygon, limit,
                                                              AreaGeometry::kVideoMotionColour, nullptr);
                connectWindowControl(control, false);
            } else if (auto* shownOnly = OnScreenHelper::showOnScreenPolygon(this, display, polygon,
                                                                              AreaGeometry::kVideoMotionColour)) {
                shownOnly->limitRect = limit;
                control = shownOnly;
            }
            if (control)
                control->setUserData(OnScreenControl::eSettingAltFlag, false);
        }
        if (windows.isEmpty() && lens == active)
            showEditorHint();
        if (dual && lens != active)
            OnScreenHelper::showOnScreenCoverRect(this, display, m_liveWidget->getEyeLimitRect(lens));
    }
    // The active lens is visited last, so skipped equals active exactly when the active lens was
    // passed over. Example: with lens 1 active the order is 0, 1; lens 0 may have connected the
    // press handler before lens 1 was skipped, hence the disconnect.
    if (skipped >= 0 && skipped == active) {
        // A window drawn on the lens's several views could not be placed
        // on its image: nothing is drawn there.
        disconnect(display, &OnScreenDisplay::mousePressed, this, &TqAlarmPlannerView::newVideoMotionWindow);
        const QString name = AreaGeometry::lensName(skipped);
        showRefusal(QObject::tr("Video motion windows of %1 lens cannot be edited!\nPlease switch the display mode "
                                "of the %1 lens to a single view display mode.")
                        .arg(name, 0, QLatin1Char(' ')),
                    m_liveWidget->getEyeLimitRect(skipped).adjusted(5, 0, -10, 0));
    }
}

// Gives the first reason against editing, or an empty string if there is none. A two-lens picture
// is refused as a whole only if both lenses show several views; if one does, showVMWindows goes on
// and leaves that lens out.
QString TqAlarmPlannerView::editingRefusal(const NodeHelper& displays, int active, bool dual, bool panorama) const
{
    const bool multiView = dual ? displays.multiViewShown(m_nodeId, 0) && displays.multiViewShown(m_nodeId, 1)
                                : displays.multiViewShown(m_nodeId, active);
    if (multiView)
        return QObject::tr("Video motion windows cannot be edited!\nPlease switch to a single view display mode.");
    if (m_liveWidget->isSubViewCropActive())
        return QObject::tr("Video motion windows cannot be edited!\nPlease switch 'Image Formats and Views > "
                           "Application Subviews' to 'All'.");
    if (panorama
        && displays.getDisplayMode(m_nodeId, m_liveWidget->getActiveEye(boost::shared_ptr<INodeConfigSession>()))
               != QLatin1String(kDisplayMode_Simple))
        return QObject::tr("Video motion windows cannot be edited!\nPlease switch the camera display mode to 'Full "
                           "Image'.");
    return QString();
}

// Relies on showVMWindows, which has just checked the display, dropped the press handler and read
// m_vmWindowLists. The single connect below therefore does not double. Windows are placed through
// AreaGeometry here, not through camera2displayPolygons.
void TqAlarmPlannerView::showDeskewedWindows(const QModelIndex& index)
{
    OnScreenDisplay* display = m_liveWidget->onScreenDisplay();
    // No picture yet: its first frame brings the windows.
    if (!m_liveWidget->getTOEParameters(-1).isValid())
        return;
    const QString refusal = deskewRefusal();
    if (!refusal.isEmpty()) {
        showRefusal(refusal, m_liveWidget->framePane());
        return;
    }
    connect(display, &OnScreenDisplay::mousePressed, this, &TqAlarmPlannerView::newVideoMotionWindow);
    if (!m_model->data(index, M::eRoleWindowsAllowed).toBool()) {
        TQ_LOG(1) << L"TqAlarmPlannerView::showVMWindows() -> VM windows will not be displayed in this mode";
        return;
    }
    const AreaGeometry geometry(m_liveWidget, m_nodeId);
    const bool turned = geometry.turnedDoorStation(AreaGeometry::mirroringOf(m_model->configSession()));
    if (m_vmWindowLists.isEmpty())
        return;
    // The picture shows one lens: its own list (the commit writes there).
    const int lens = m_liveWidget->getActiveEye(m_model->configSession());
    // Two lists give the one of the active lens, a single list serves either lens. A missing
    // element reads as an empty list, and the hint to draw appears.
    const VideoMotionWindowList windows =
        m_vmWindowLists.value(lensPosition(m_vmWindowLists, lens)).value<VideoMotionWindowList>();
    if (windows.isEmpty()) {
        showEditorHint();
        return;
    }
    const bool polygons = m_liveWidget->polygonAllowed(m_nodeId, -1);
    for (const VideoMotionWindow& window : windows) {
        // The flag picks the colour here and goes into the control's user data below.
        // commitDeskewedWindows builds its whole list from the controls, so without that copy
        // moving one window would lose the flags of all of them.
        const int colour = window.flag() ? AreaGeometry::kVideoMotionAltColour : AreaGeometry::kVideoMotionColour;
        OnScreenControl* control = geometry.showDeskewed(this, display, window, polygons, colour, turned);
        if (!control)
            continue;
        connectWindowControl(control, false);
        control->setUserData(OnScreenControl::eSettingAltFlag, window.flag());
    }
}

// Gives the reason why windows cannot be placed on a deskewed picture, or an empty string. A
// picture without lens transform must not be panned, tilted or zoomed. A transformed one is
// refused for a mirrored image if the camera's version is below sTOEVersion.
QString TqAlarmPlannerView::deskewRefusal() const
{
    const TOEParameters picture = m_liveWidget->getTOEParameters(-1);
    if (picture.subWindows().size() > 1)
        return QObject::tr("Video motion windows cannot be edited!\nPlease switch to a single view display mode.");
    const QString zoomToFit = QObject::tr("Video motion windows cannot be edited!\nPlease Zoom to Fit (Ctrl-#) before "
                                          "entering Alarm Planner\nor update your firmware to a version greater than "
                                          "4.0.7.9.");
    if (!picture.lensTransformed() && m_liveWidget->pannedTiltedOrZoomed())
        return zoomToFit;
    if (picture.lensTransformed() && CoreManager::nodeVersion(m_nodeId) < sTOEVersion
        && AreaGeometry::mirroringOf(m_model->configSession()) != 0)
        return zoomToFit;
    return QString();
}

// The deskew road keeps the controls as drawn: the range takes the windows
// in the custom mode without showing them again.
void TqAlarmPlannerView::commitDeskewedWindows(const QModelIndex& index)
{
    OnScreenDisplay* display = m_liveWidget->onScreenDisplay();
    if (!display)
        return;
    const AreaGeometry geometry(m_liveWidget, m_nodeId);
    const bool turned = geometry.turnedDoorStation(AreaGeometry::mirroringOf(m_model->configSession()));
    VideoMotionWindowList list;
    // The list is built anew from the controls on the picture, so a deleted window drops out by no
    // longer being there. Covers, and shapes that deskewedWindow cannot convert, are left out.
    for (const OnScreenControl* control : display->rect_controls(this)) {
        VideoMotionWindow window;
        if (control->userData(OnScreenControl::eSettingCover).toBool()
            || !geometry.deskewedWindow(control, &window, turned))
            continue;
        window.setFlag(control->userData(OnScreenControl::eSettingAltFlag).toBool());
        AreaGeometry::keepOffLeftEdge(window);
        list << window;
    }
    if (list.isEmpty())
        showEditorHint();
    else
        clearEditorHint();
    const auto session = m_model->configSession();
    const int lens = m_liveWidget->getActiveEye(session);
    // Modes and windows go in as one write, because eRoleVideoMotion takes both. The other lens's
    // list is read from the model and handed back unchanged; without a session one lens is
    // assumed.
    m_model->setData(index,
                     withCustomWindows(m_model->data(index, M::eRoleVideoMotion).toList(),
                                       m_model->data(index, M::eRoleVideoMotionWindows).toList(),
                                       session ? session->contextCount(0) : 1, lens, list),
                     M::eRoleVideoMotion);
    emit changedDirtiness(true);
}

void TqAlarmPlannerView::showRefusal(const QString& text, const QRect& rect)
{
    // Hint and refusal share m_editorHint, so each takes the place of the other. The live widget
    // is not tested here: the callers must have done so.
    clearEditorHint();
    m_editorHint = OnScreenHelper::showOnScreenText(this, m_liveWidget->onScreenDisplay(), text, rect, false, 2000,
                                                    Qt::AlignCenter, QPoint(0, 0), true);
}

// Starts a window at the pressed point. The control is made with an empty shape and given the
// mouse event, so that the drag sizes it. Nothing is stored until one of its signals reaches
// customVideoMotionWindow.
void TqAlarmPlannerView::newVideoMotionWindow(QMouseEvent* event)
{
    OnScreenDisplay* display = m_liveWidget ? m_liveWidget->onScreenDisplay() : nullptr;
    const auto session = m_model->configSession();
    if (!event || !display || !session || !m_liveWidget->framePane().contains(event->pos()))
        return;
    const int active = m_liveWidget->getActiveEye(session);
    QRect limit = m_liveWidget->framePane();
    if (m_liveWidget->getCamera() == NodeWidget::eCameraBoth) {
        // The sub-view windows of a two-lens picture are its lenses: a
        // press on the other one makes the camera switch to it, and draws
        // nothing.
        const QList<QRect> windows = m_liveWidget->getDisplaySubViewRects();
        // The index of a rect is taken as the lens number. With lens 0 active, a press in rect 1
        // passes over rect 0, finds 1 unequal to 0, sends clickWindow(1) and returns. A press in
        // rect 0 leaves the loop with limit set to that rect, which then bounds the new window.
        for (int window = 0; window < windows.size(); ++window) {
            limit = windows.at(window);
            if (!limit.contains(event->pos()))
                continue;
            if (window == active)
                break;
            const boost::shared_ptr<IStepPTZControlSession> ptz = NodeHelper().getStepPTZSession(m_nodeId);
            if (auto* click = ptz ? static_cast<IClickWindowControl*>(ptz->getInterface(IClickWindowControl::ID()))
                                  : nullptr)
                click->clickWindow(window);
            return;
        }
    }
    // The Alt key counts at the moment of the press, not at the end of the drag.
    // commitDeskewedWindows reads the flag back from the control; the other road takes only the
    // shape.
    const bool alt = KeyboardState::instance()->modifiers() & Qt::AltModifier;
    const int colour = alt ? AreaGeometry::kVideoMotionAltColour : AreaGeometry::kVideoMotionColour;
    OnScreenControl* control = nullptr;
    if (m_liveWidget->polygonAllowed(m_nodeId, active))
        control = OnScreenHelper::showOnScreenPolygon(this, display, QPolygonF(), limit, colour, event);
    else
        control = OnScreenHelper::showOnScreenRect(this, display, QRect(), limit, colour, event, true);
    if (!control)
        return;
    control->setUserData(OnScreenControl::eSettingAltFlag, alt);
    connectWindowControl(control, true);
}

// Reads the controls back as polygons of the camera image for one lens, the reverse of what
// showVMWindows does. The result is clipped to the image, and a shape that converts to nothing is
// left out.
QList<QPolygon> TqAlarmPlannerView::drawnWindows(int lens) const
{
    OnScreenDisplay* display = m_liveWidget ? m_liveWidget->onScreenDisplay() : nullptr;
    QList<QPolygon> result;
    if (!display)
        return result;
    const TOEParameters parameters = m_liveWidget->getTOEParameters(lens);
    const bool dual = m_liveWidget->getCamera() == NodeWidget::eCameraBoth;
    const bool panorama = NodeWidget::isTarnPano(m_nodeId, boost::shared_ptr<INodeConfigSession>());
    // The const_cast only satisfies the parameter type: this view is the key under which its
    // controls were made.
    for (OnScreenControl* control : display->rect_controls(const_cast<TqAlarmPlannerView*>(this))) {
        if (control->userData(OnScreenControl::eSettingCover).toBool())
            continue;
        const QPolygonF shape = control->shape();
        // On a two-lens picture a window belongs to the lens its centre
        // lies on.
        if (dual && !m_liveWidget->getEyeLimitRect(lens).contains(shape.boundingRect().center().toPoint()))
            continue;
        QList<QPolygonF> camera;
        display2cameraPolygons({ shape }, camera, parameters, true, panorama);
        // One shape went in, so one result is read; value() gives an empty polygon if the
        // conversion returned none.
        const QPolygonF converted = camera.value(0);
        if (!converted.isEmpty())
            result << clipCameraPolygon(converted.toPolygon(), parameters.image());
    }
    return result;
}

// ---- Building the menu --------------------------------------------------------------------

void TqAlarmPlannerView::initializeContextMenu(const QModelIndex& index)
{
    if (!m_contextMenu) {
        m_contextMenu = new QMenu(tr("Time Range Settings"), this);
        m_contextMenu->setObjectName(QStringLiteral("timeRangeSettingsMenu"));
    } else {
        // The sub-menus are children of the menu, not of its actions: they
        // go with the entries, or every right click would leave them behind.
        const QList<QMenu*> old = m_contextMenu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
        m_contextMenu->clear();
        // Qt deletes children with their parent, so the two lens menus inside the illumination
        // sub-menu go with it. The list had to be taken as direct children only, or those two
        // would be deleted twice.
        qDeleteAll(old);
    }
    // The map still points to the menus just deleted. fillContextMenu looks its sub-menus up here,
    // so it has to start empty.
    m_subMenus.clear();
    fillContextMenu(index, m_model->data(index, M::eRoleItemType).toInt() == eCalendarItemComplement);
}

// Adds one entry according to the mode's record: a separator, a sub-menu that is also entered in
// m_subMenus, or an action connected to the record's slot. A mode without record or slot is logged
// and left out, so callers look a sub-menu up afterwards instead of taking it for granted.
void TqAlarmPlannerView::addMenuItem(QMenu* menu, EControlMode mode)
{
    if (mode == kControlModeSeparator) {
        menu->addSeparator();
        return;
    }
    const SControlMode* record = controlMode(mode);
    if (record && record->kind == kControlModeSubMenu) {
        QMenu* sub = menu->addMenu(controlModeText(mode));
        if (record->icon && *record->icon)
            sub->setIcon(QIcon(QString::fromLatin1(record->icon)));
        sub->menuAction()->setData(QVariant::fromValue<EControlMode>(mode));
        m_subMenus.insert(mode, sub);
        return;
    }
    QAction* action = record && record->slot ? menu->addAction(controlModeText(mode)) : nullptr;
    if (!action) {
        TQ_LOG(3) << L"TqAlarmPlannerView::addMenuItem () -> could not create action for control mode";
        return;
    }
    // Connected by name, because the slot comes from a table. A name that matches no slot shows
    // only at run time, as a Qt warning, and the entry then does nothing.
    connect(action, SIGNAL(triggered()), this, slotSignature(record->slot).constData());
    action->setCheckable(record->kind != kControlModePlain);
    // The mode travels with the action: the ticking before the menu opens and the slots after a
    // choice both read it from here.
    action->setData(QVariant::fromValue<EControlMode>(mode));
}

// Example: the signal input row gives 111, a separator, then 112 to 117, each only if supported.
// For a complement range 111 is excluded and the separator comes first, where QMenu hides it by
// default.
void TqAlarmPlannerView::addMenuRange(const MenuRow& row, const QList<EControlMode>& exclusions, QMenu* menu)
{
    for (EControlMode mode = row.first; mode <= row.last; ++mode) {
        if (!exclusions.contains(mode) && m_model->controlModeSupported(mode))
            addMenuItem(menu, mode);
        // The inheriting entry stands apart from the family's own values,
        // also where the camera lacks it.
        if (mode == row.first)
            menu->addSeparator();
    }
}

// Makes one checkable entry for each text, all with the same mode. Ticking and storing tell them
// apart by the action's text, so the text must stay exactly as the model gave it.
void TqAlarmPlannerView::addTextEntries(QMenu* menu, const QStringList& texts, EControlMode mode)
{
    const SControlMode* record = controlMode(mode);
    for (const QString& text : texts) {
        QAction* action = menu->addAction(text);
        if (record && record->slot)
            connect(action, SIGNAL(triggered()), this, slotSignature(record->slot).constData());
        action->setCheckable(true);
        action->setData(QVariant::fromValue<EControlMode>(mode));
    }
}

// Expects an empty menu and an empty m_subMenus. The table rows with flag 0 come first, then
// intercom, sound, e-mail and phone by hand, and last the two display entries, which go into the
// video motion sub-menu made at the start.
void TqAlarmPlannerView::fillContextMenu(const QModelIndex& index, bool complement)
{
    const QList<EControlMode> exclusions = complement ? complementExclusions() : QList<EControlMode>();
    QMenu* main = m_contextMenu;
    const QList<MenuRow>& table = controlModeMenuTable();
    for (const MenuRow& row : table) {
        if (row.flag != 0 || !m_model->controlModeSupported(row.parent))
            continue;
        addMenuItem(main, row.parent);
        if (row.parent == kControlModeSeparator)
            continue;
        QMenu* sub = m_subMenus.value(row.parent);
        if (!sub)
            continue;
        // With both lenses on the picture each has a menu of its own, filled with the same modes
        // 125 to 128. The mode does not tell the lens, so contextMenuAction finds it from the menu
        // that holds the action.
        if (row.parent == kIllumination && m_liveWidget && m_liveWidget->getCamera() == NodeWidget::eCameraBoth) {
            for (const EControlMode lens : { kIlluminationLens0, kIlluminationLens1 }) {
                addMenuItem(sub, lens);
                if (QMenu* lensMenu = m_subMenus.value(lens))
                    addMenuRange(table.at(kIlluminationRow), exclusions, lensMenu);
            }
        } else {
            addMenuRange(row, exclusions, sub);
        }
    }
    if (m_model->controlModeSupported(kIntercom)) {
        // The entries come from the model's list for this range, not from the table's span of 141
        // to 151. If the list is empty the sub-menu is left out, but the separator below is added
        // all the same.
        QList<EControlMode> supported;
        for (const QVariant& mode : m_model->data(index, M::eRoleSupportedIntercom).toList())
            supported << mode.toInt();
        if (!supported.isEmpty()) {
            addMenuItem(main, kIntercom);
            QMenu* sub = m_subMenus.value(kIntercom);
            if (sub && !complement) {
                addMenuItem(sub, 140);
                sub->addSeparator();
            }
            if (sub) {
                for (const EControlMode mode : supported)
                    addMenuItem(sub, mode);
            }
        }
        main->addSeparator();
    }
    if (m_model->controlModeSupported(kPlaySound)) {
        addMenuItem(main, kPlaySound);
        if (QMenu* sub = m_subMenus.value(kPlaySound)) {
            if (!complement) {
                addMenuItem(sub, 153);
                sub->addSeparator();
            }
            // Mode 154 is an entry with a fixed text. Mode 155 has no entry of its own: the sounds
            // listed next carry it.
            addMenuItem(sub, 154);
            addTextEntries(sub, m_model->data(index, M::eRoleSoundList).toStringList(), kSoundOn);
        }
    }
    if (m_model->controlModeSupported(kEmail)) {
        addMenuItem(main, kEmail);
        if (QMenu* sub = m_subMenus.value(kEmail)) {
            if (!complement) {
                addMenuItem(sub, 162);
                sub->addSeparator();
            }
            addMenuItem(sub, 163);
            addTextEntries(sub, m_model->data(index, M::eRoleEmailAddresses).toStringList(), kEmailOn);
            sub->addSeparator();
            // Picking this one opens the address chooser, while the addresses listed above it
            // carry kEmailOn and are stored directly.
            addMenuItem(sub, kEmailChoose);
        }
    }
    if (m_model->controlModeSupported(kCall)) {
        addMenuItem(main, kCall);
        if (QMenu* sub = m_subMenus.value(kCall)) {
            if (!complement) {
                addMenuItem(sub, 157);
                sub->addSeparator();
            }
            addMenuItem(sub, 158);
            addTextEntries(sub, m_model->data(index, M::eRoleCallEntries).toStringList(), kCallOn);
            sub->addSeparator();
            addMenuItem(sub, kCallChoose);
        }
    }
    if (!complement) {
        main->addSeparator();
        addMenuItem(main, kRefresh);
    }
    // These two stand in the video motion sub-menu but are not modes of the range. They are
    // connected to their slot directly, without a record's slot name, and showContextMenu ticks
    // them by itself.
    if (m_model->controlModeSupported(kVideoMotion)) {
        if (QMenu* sub = m_subMenus.value(kVideoMotion)) {
            sub->addSeparator();
            for (const EControlMode mode : { kVMHighlight, kVMPassive }) {
                QAction* action = sub->addAction(controlModeText(mode));
                connect(action, &QAction::triggered, this, &TqAlarmPlannerView::setVMDisplayMode);
                action->setCheckable(true);
                action->setData(QVariant::fromValue<EControlMode>(mode));
            }
        }
    }
}

// ---- Ticking what is in force ----------------------------------------------------------------

void TqAlarmPlannerView::applyConfigurationToMenu(const QModelIndex& index)
{
    const bool bothLenses = m_liveWidget && m_liveWidget->getCamera() == NodeWidget::eCameraBoth;
    // The menu has just been rebuilt and its entries start unticked, so ticks are only set here
    // and none has to be removed.
    for (const auto& entry : TqCalendarModel::controlModeRoleTable()) {
        const EControlMode parent = entry.first;
        const int role = entry.second;
        // A family the camera lacks has no entries to tick (fillContextMenu
        // leaves it out), though the range reads it as inherited.
        if (!m_model->controlModeSupported(parent))
            continue;
        QVariantList values = m_model->data(index, role).toList();
        const auto session = m_model->configSession();
        if (!session)
            return;
        const int lens = m_liveWidget ? m_liveWidget->getActiveEye(session) : 0;
        // Both lenses share one sub-menu in these cases, so the list is cut down to the active
        // lens; otherwise the modes of both would be ticked side by side. With both lenses shown,
        // illumination keeps its list, and element 0 goes to the menu of lens 0, the next to that
        // of lens 1.
        if ((role == M::eRoleVideoMotion || (role == M::eRoleIllumination && !bothLenses)) && values.size() > 1) {
            const int position = lensPosition(values, lens);
            values = position < values.size() ? QVariantList{ values.at(position) } : QVariantList();
        }
        for (int i = 0; i < values.size(); ++i) {
            const EControlMode mode = values.at(i).toInt();
            EControlMode menuMode = parent;
            if (parent == kIllumination && bothLenses)
                menuMode = i == 0 ? kIlluminationLens0 : kIlluminationLens1;
            QMenu* sub = m_subMenus.value(menuMode);
            if (!sub) {
                TQ_LOG(3) << L"TqAlarmPlannerView::applyConfigurationToMenu() -> mode " << parent
                          << L" not contained in menu";
                continue;
            }
            QString text;
            EControlMode textMode = 0;
            if (parent == kPlaySound) {
                text = m_model->data(index, M::eRoleSoundName).toList().value(0).toString();
                textMode = kSoundOn;
            } else if (parent == kCall) {
                text = m_model->data(index, M::eRoleCallEntry).toList().value(0).toString();
                textMode = kCallOn;
            } else if (parent == kEmail) {
                text = m_model->data(index, M::eRoleEmailAddress).toList().value(0).toString();
                textMode = kEmailOn;
            }
            for (QAction* action : sub->actions()) {
                if (!action->isCheckable())
                    continue;
                const EControlMode data = action->data().toInt();
                // All sounds carry 155, so comparing modes would tick every one of them. The
                // second half therefore leaves textMode out, and the first ticks the entry whose
                // text is the one stored. In families without texts textMode is 0 and the mode
                // decides alone: 85 ticks the entry 85.
                if ((textMode != 0 && data == textMode && action->text() == text) || (data == mode && data != textMode))
                    action->setChecked(true);
            }
        }
    }
}

void TqAlarmPlannerView::showContextMenu(QGraphicsItem* item, const QPoint& screenPos)
{
    const QModelIndex index = indexForItem(item);
    if (!index.isValid()) {
        TQ_LOG(3) << L"TqAlarmPlannerView::showContextMenu() -> could not retrieve model index";
        return;
    }
    // The order is fixed: the entries are built for this range, then ticked, then shown. Ticks set
    // on the old entries would be lost in the rebuild.
    initializeContextMenu(index);
    if (!m_contextMenu) {
        TQ_LOG(3) << L"TqAlarmPlannerView::showContextMenu() -> context menu not created!";
        return;
    }
    applyConfigurationToMenu(index);
    if (QMenu* sub = m_subMenus.value(kVideoMotion)) {
        const QString shown = m_model->data(index, M::eRoleTextOption).toList().value(0).toString();
        for (QAction* action : sub->actions()) {
            const EControlMode mode = action->data().toInt();
            // The model keeps the option as text, so it is compared with controlModeValue, the
            // same value that contextMenuAction stores.
            if ((mode == kVMHighlight || mode == kVMPassive) && action->isCheckable())
                action->setChecked(shown == controlModeValue(mode));
        }
    }
    // Returns only when the menu has closed. The slot of the chosen entry runs in the meantime, so
    // the repaint that follows already shows the new state.
    m_contextMenu->exec(screenPos);
    viewport()->update();
    update();
}

// ---- Applying a chosen entry -----------------------------------------------------------------

QModelIndex TqAlarmPlannerView::targetIndex() const
{
    // One selected item is the target. With none selected it is the grid, which stands for the
    // complement range. Several give an invalid index, and the callers then change nothing.
    const QList<QGraphicsItem*> selected = m_scene->selectedItems();
    if (selected.size() > 1)
        return QModelIndex();
    return selected.isEmpty() ? indexForItem(m_scene->grid()) : indexForItem(selected.first());
}

// sender() is set only while a slot runs from a signal. The slots below call this directly within
// that run, so it still gives the menu action; without a sending action nothing happens.
void TqAlarmPlannerView::applyModeOfSender()
{
    if (auto* action = qobject_cast<QAction*>(sender()))
        contextMenuAction(action);
}

void TqAlarmPlannerView::setVMDisplayMode() { applyModeOfSender(); }
// The one-line slots do the same thing but must keep their names, because addMenuItem connects to
// the name in a mode's record. contextMenuAction decides by the mode of the action what is
// written.
void TqAlarmPlannerView::setRecording() { applyModeOfSender(); }
void TqAlarmPlannerView::setPassiveInfrared() { applyModeOfSender(); }
void TqAlarmPlannerView::setMicrophone() { applyModeOfSender(); }
void TqAlarmPlannerView::setSignalInput() { applyModeOfSender(); }
void TqAlarmPlannerView::setTemperature() { applyModeOfSender(); }
void TqAlarmPlannerView::setIlumination() { applyModeOfSender(); }
void TqAlarmPlannerView::updateControlGroup() { applyModeOfSender(); }
void TqAlarmPlannerView::setPlaySound() { applyModeOfSender(); }
void TqAlarmPlannerView::setPhoneCall() { applyModeOfSender(); }
void TqAlarmPlannerView::setMail() { applyModeOfSender(); }
void TqAlarmPlannerView::setDoorbellAction() { applyModeOfSender(); }

// A video-motion entry of the menu: the mode of the active lens, the
// range's windows kept.
void TqAlarmPlannerView::setVideoMotion()
{
    if (m_scene->selectedItems().size() > 1) {
        TQ_LOG(1) << L"TqAlarmPlannerView::customVideoMotionWindow() -> more than one selected!";
        return;
    }
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    if (OnScreenDisplay* display = m_liveWidget ? m_liveWidget->onScreenDisplay() : nullptr) {
        OnScreenHelper::clearOnScreenDisplay(display, this, true, true);
        display->clear(this);
    }
    if (m_scene->selectedItems().isEmpty())
        TQ_LOG(1) << L"TqAlarmPlannerView::customVideoMotionWindow() -> complement range selected!";
    const QModelIndex index = targetIndex();
    if (!index.isValid()) {
        TQ_LOG(3) << L"TqAlarmPlannerView::customVideoMotionWindow () -> retrieved invalid modelIndex";
        return;
    }
    const auto session = m_model->configSession();
    if (!session)
        return;
    const int active = m_liveWidget ? m_liveWidget->getActiveEye(session) : 0;
    // Only the active lens changes: with { 84, 85 }, lens 0 active and entry 83 chosen, the list
    // becomes { 83, 85 }. The other lens is not lifted to 85, as it can be after drawing.
    QVariantList modes = m_model->data(index, M::eRoleVideoMotion).toList();
    const int position = lensPosition(modes, active);
    if (position < modes.size())
        modes[position] = action->data().toInt();
    // The role takes modes and windows together, so the lists go back as they were last read. They
    // were cached when the range was shown and must be those of this index.
    m_model->setData(index, modes + m_vmWindowLists, M::eRoleVideoMotion);
    // Reads the range again, so that the picture follows the new mode and m_vmWindowLists matches
    // what is stored.
    showVMWindows(index);
    emit changedDirtiness(true);
}

// The windows on the live picture become the range's windows of the active
// lens, which then watches them (the custom mode).
void TqAlarmPlannerView::customVideoMotionWindow()
{
    if (m_scene->selectedItems().size() > 1)
        return;
    const QModelIndex index = targetIndex();
    if (!index.isValid()) {
        TQ_LOG(3) << L"TqAlarmPlannerView::customVideoMotionWindow () -> retrieved invalid modelIndex";
        return;
    }
    const auto session = m_model->configSession();
    if (!session || !m_liveWidget)
        return;
    if (!AreaGeometry(m_liveWidget, m_nodeId).lensTransformRoad()) {
        commitDeskewedWindows(index);
        return;
    }
    const int active = m_liveWidget->getActiveEye(session);
    const bool dual = m_liveWidget->getCamera() == NodeWidget::eCameraBoth;
    const QVariantList windows = m_model->data(index, M::eRoleVideoMotionWindows).toList();
    const QVariantList modes = m_model->data(index, M::eRoleVideoMotion).toList();
    bool empty = true;
    bool activeRead = false;
    VideoMotionWindowList activeList;
    // On a two-lens picture both lenses are read, but only the active lens's list is stored. The
    // other one counts just for the question whether the hint is needed.
    for (const int lens : dual ? QList<int>{ 0, 1 } : QList<int>{ active }) {
        if (!session->supports(CameraPropertyIds::kVideoMotionWindows, lens) && !session->supports(CameraPropertyIds::kVideoMotionWindows))
            continue;
        VideoMotionWindowList list;
        for (const QPolygon& polygon : drawnWindows(lens)) {
            VideoMotionWindow window;
            window.setPolygon(polygon);
            list << window;
        }
        if (!list.isEmpty())
            empty = false;
        // Tells an active lens with no windows left from one that was not read. In the first case
        // the empty list is stored; in the second the stored lists stay and only the modes are
        // adjusted.
        if (lens == active) {
            activeRead = true;
            activeList = list;
        }
    }
    if (empty)
        showEditorHint();
    else
        clearEditorHint();
    const int lenses = session->contextCount(0);
    m_model->setData(index,
                     activeRead ? withCustomWindows(modes, windows, lenses, active, activeList)
                                : customWindowModes(modes, windows, lenses),
                     M::eRoleVideoMotion);
    emit changedDirtiness(true);
    // Draws the controls anew from the model, so the picture shows the windows as stored, clipped
    // to the image, and not as they were dragged.
    showVMWindows(index);
}

// Gives the entry to store, or an empty string for no choice, on which the caller leaves the
// range's call as it was. A camera with several SIP accounts gets the profile dialog, the others
// the number list in the settings. listChanged makes the caller emit updatePhoneActions.
QString TqAlarmPlannerView::chooseCallEntry(bool* listChanged)
{
    const auto session = m_model->configSession();
    if (SessionConfigurator::isMultiSipAccountCapable(session)) {
        // With no account set up the node options are asked for first; the dialog is opened in
        // either case.
        if (SessionConfigurator::getSipAccounts(session).isEmpty())
            emit openNodeOptions();
        delete m_voipDialog;
        m_voipDialog = new TqVoipProfileDialog(session, this, Qt::WindowFlags());
        connect(m_voipDialog, &TqVoipProfileDialog::editAccounts, this, &TqAlarmPlannerView::openNodeOptions);
        m_voipDialog->exec();
        *listChanged = true;
        // exec ran an event loop, in which the dialog may have been deleted, so the pointer is
        // tested again before the result is read.
        if (!m_voipDialog)
            return QString();
        const SRemoteStation station = m_voipDialog->resultStation();
        if (station.address.isEmpty())
            return QString();
        return SessionConfigurator::createVoipMenuEntry(session, station.address, station.sipAccount);
    }
    ApplSettings settings;
    // Read before and after the chooser, so that an edit of the list itself is noticed even if no
    // number is picked.
    const QStringList before = StringListChooser::getStringList(settings, QLatin1String(kPhoneNumbers), true);
    bool ok = false;
    const QString entry = StringListChooser::getString(
        this, controlModeText(kCall), tr("Please select a phone number to be called when detecting an event:"),
        settings, QLatin1String(kPhoneNumbers), QString(), &ok, true);
    *listChanged = StringListChooser::getStringList(settings, QLatin1String(kPhoneNumbers), true) != before;
    return entry;
}

// Works like the number list in chooseCallEntry: the address is empty for no choice, and
// listChanged is found by comparing the stored list before and after.
QString TqAlarmPlannerView::chooseEmailAddress(bool* listChanged)
{
    ApplSettings settings;
    const QStringList before = StringListChooser::getStringList(settings, QLatin1String(kEmailAddresses), true);
    bool ok = false;
    const QString address =
        StringListChooser::getString(this, controlModeText(kEmail), tr("Please enter an address to send an e-mail to:"),
                                     settings, QLatin1String(kEmailAddresses), QString(), &ok, true);
    *listChanged = StringListChooser::getStringList(settings, QLatin1String(kEmailAddresses), true) != before;
    return address;
}

// Writes the chosen entry to the target range in the form its role takes: a mode alone, a mode
// with text, a mode with its tick, or a list with the modes of the lenses. The special modes are
// tested first, because the last branch would store them without their text or find no family for
// 96 and 97.
void TqAlarmPlannerView::contextMenuAction(QAction* action)
{
    if (!action || m_scene->selectedItems().size() > 1)
        return;
    const QModelIndex index = targetIndex();
    if (!index.isValid()) {
        TQ_LOG(3) << L"TqAlarmPlannerView::contextMenuAction () -> retrieved invalid modelIndex";
        return;
    }
    const EControlMode mode = action->data().toInt();
    if (mode == kVMHighlight || mode == kVMPassive) {
        m_model->setData(index, QVariantList{ controlModeValue(mode) }, M::eRoleTextOption);
    } else if (mode == kSoundOn) {
        m_model->setData(index, QVariantList{ mode, action->text() }, M::eRolePlaySound);
    } else if (mode == kCallOn) {
        m_model->setData(index, QVariantList{ mode, action->text() }, M::eRoleCall);
    } else if (mode == kEmailOn) {
        m_model->setData(index, QVariantList{ mode, action->text() }, M::eRoleEmail);
    } else if (mode == kCallChoose) {
        bool changed = false;
        const QString entry = chooseCallEntry(&changed);
        // Emitted whether or not an entry was picked, since the list can have changed in both
        // cases.
        if (changed)
            emit updatePhoneActions();
        if (!entry.isEmpty())
            m_model->setData(index, QVariantList{ mode, entry }, M::eRoleCall);
    } else if (mode == kEmailChoose) {
        bool changed = false;
        const QString address = chooseEmailAddress(&changed);
        if (changed)
            emit updateEmailActions();
        if (!address.isEmpty())
            m_model->setData(index, QVariantList{ mode, address }, M::eRoleEmail);
    } else if (isIntercomControlMode(mode)) {
        // Qt toggles a checkable action before it emits triggered, so isChecked() is already the
        // new state. It goes along with the mode because a click can switch an intercom mode on or
        // off.
        m_model->setData(index, QVariantList{ mode, action->isChecked() }, M::eRoleIntercom);
    } else if (retrieveParentMode(mode) == kIllumination) {
        const auto session = m_model->configSession();
        int lens = m_liveWidget ? m_liveWidget->getActiveEye(session) : 0;
        if (m_liveWidget && m_liveWidget->getCamera() == NodeWidget::eCameraBoth) {
            // addAction made the menu the parent of the action, and this is the only sign of the
            // lens, as both lens menus hold the same modes. Any parent other than the menu of lens
            // 0 counts as lens 1.
            auto* menu = qobject_cast<QMenu*>(action->parent());
            lens = menu && menu == m_subMenus.value(kIlluminationLens0) ? 0 : 1;
        }
        QVariantList modes = m_model->data(index, M::eRoleIllumination).toList();
        const int position = lensPosition(modes, lens);
        if (position < modes.size())
            modes[position] = mode;
        m_model->setData(index, modes, M::eRoleIllumination);
    } else {
        // Example: 70 lies within 68 to 79, so its family is 67, and the mode is written under the
        // role the model gives for 67.
        m_model->setData(index, QVariantList{ mode }, m_model->roleForControlMode(retrieveParentMode(mode)));
    }
    emit changedDirtiness(true);
    // Comes after the write, because the hint asks the model about the range as it now stands.
    hintEventRecording(index, mode);
}

void TqAlarmPlannerView::hintEventRecording(const QModelIndex& index, EControlMode mode)
{
    // Modes 75 to 79 are the upper end of the recording row, which runs from 68. Choosing 76 in a
    // range without an event trigger brings the hint; choosing 74, or having a trigger, ends here.
    if (mode < 75 || mode > 79 || m_model->data(index, M::eRoleEventTrigger).toBool())
        return;
    ApplSettings settings;
    AskOnceDialog::askAgain(this, tr("Event Recording"),
                            tr("You have not yet enabled any event to trigger event recording."),
                            tr("You could e.g. enable video motion detection and define some video motion windows "
                               "to trigger an event recording."),
                            settings, QLatin1String(kNoEventsConfigured), QMessageBox::Ok, QMessageBox::Information);
}

} // namespace tq
