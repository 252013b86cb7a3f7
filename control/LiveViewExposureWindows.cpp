/*
 * Draws a camera's exposure windows as controls on the live picture, lets the user add, change and
 * delete them, and writes the result back to the camera's properties. Two roads lead there and
 * back: show() and commit() work per lens through the lens transformation, while showDeskewed()
 * and commitDeskewed() take over where the picture's geometry has no such road. Between showing
 * and committing, the controls on the display are the working copy: a commit collects them, drops
 * what cannot be converted and replaces the stored list as a whole. The exposure source and the
 * preset decide beforehand whether anything is drawn and whether it counts as the user's own. The
 * shared frame does the gatekeeping, the zoom-out wait and the press connection, and the property
 * road does the reading and committing.
 */
#include "control/LiveViewExposureWindows.h"

#include "actiontable/ApplActionIds.h"
#include "menuhandler/MenuHandler.h"
#include "layoutengine/VideoElement.h"
#include "basis/DisplayNames.h"
#include "CameraPropertyIds.h"
#include "LogQt.h"
#include "control/LiveViewActions.h"
#include "control/LiveViewCameraFacts.h"
#include "control/LiveViewSessions.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "core/AreaGeometry.h"
#include "devicedriverkit/ConfigSession.h"
#include "deviceproperties/HasProperties.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyValues.h"
#include "os/KeyboardState.h"
#include "viewwidgets/OnScreenControl.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "viewwidgets/OnScreenHelper.h"
#include "viewwidgets/OnScreenPolygonControl.h"
#include "viewwidgets/OnScreenRectControl.h"

#include <QAction>
#include <QCoreApplication>
#include <QMouseEvent>

using namespace CameraPropertyIds;

namespace {

// The codes of the two checkable entries in the exposure menu. setupActions() adds each entry
// under its code and later sets the check mark through the same code.
constexpr EControlMode kModeViewExposure = 10;
constexpr EControlMode kModeShowWindows = 11;
// Both the value handed to the tool bar when the context is switched on and the value a view's
// stored context is compared with, so the two uses must stay equal.
constexpr int kImageContext = 3;

// The order matters: list() returns the first form the camera has, and the first entry is also the
// form created when there is none.
constexpr quint32 kLists[] = { kExposureWindows, kExposureWindowsSecond, kExposureWindowsThird };

const char kExtra[] = "extra";
// The two values written to the exposure control property. With this one nothing is drawn on the
// lens and a press starts no window.
const char kViewSource[] = "vptz";
const char kRecordingSource[] = "recording";

// Slots are connected by these strings at run time, so the signatures must match the slot
// declarations exactly; a mismatch is not noticed by the compiler. Connecting and disconnecting
// the press share one constant so that both name the same slot.
const char* const kNewWindowSlot = SLOT(newExposureWindow(QMouseEvent*));
const char* const kCommitSlot = SLOT(customExposureWindow());

int colourOf(bool flag)
{
    return flag ? LiveViewExposureWindows::kFlaggedColour : LiveViewExposureWindows::kColour;
}

} // namespace

LiveViewExposureWindows::LiveViewExposureWindows(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views,
                                                 LiveViewCameraFacts& facts, LiveViewSessions& sessions,
                                                 LiveViewActions& actions, LiveViewOnScreen& onScreen)
    : m_shared(shared)
    , m_actions(actions)
    , m_sessions(sessions)
    , m_road(shared, views, facts, sessions, onScreen)
    , m_frame(shared, shell, views, facts, actions, onScreen)
{
    // Without this the frame would connect controls and presses to the window instead of this
    // object, and the two slots named above would not be reached here.
    m_frame.setSlotReceiver(this);
}

LiveViewExposureWindows::~LiveViewExposureWindows() = default;

// The texts are put together on each call, so they follow the translation installed at that
// moment.
LiveViewEditorFrame::Texts LiveViewExposureWindows::texts()
{
    LiveViewEditorFrame::Texts texts;
    texts.multiView = QCoreApplication::translate(
        "OrvaneWindow",
        "Exposure windows cannot be edited!\nPlease switch the camera display mode in 'Image Formats and Views' to "
        "'Full Image', 'Normal', or 'Panorama'.");
    texts.subView = QCoreApplication::translate(
        "OrvaneWindow",
        "Exposure windows cannot be edited!\nPlease switch 'Image Formats and Views > Application Subviews' to "
        "'All'.");
    texts.fullImage = QCoreApplication::translate(
        "OrvaneWindow",
        "Exposure windows cannot be edited!\nPlease switch the camera display mode in 'Image Formats and Views' to "
        "'Full Image'.");
    // The lens name stands twice in this text; a single arg() call replaces both places.
    texts.perLens = QCoreApplication::translate(
        "OrvaneWindow",
        "Exposure windows of %1 lens cannot be edited!\nPlease switch the camera display mode of the %1 lens in "
        "'Image Formats and Views' to 'Full Image', 'Normal', or 'Panorama'.");
    texts.sensor = QCoreApplication::translate(
        "OrvaneWindow",
        "Exposure windows cannot be edited!\nPlease switch either to the left or to the right sensor.");
    return texts;
}

bool LiveViewExposureWindows::supported() const
{
    return m_road.supports(m_frame.mainNode(), tq::ePsExposure);
}

// The list property of a lens in whichever form the camera has it. With create set, a missing list
// is created in the first form, which needs a session. Callers must expect null in either case.
tq::ExposureWindowListProperty* LiveViewExposureWindows::list(int lens, bool create) const
{
    const tq::NodeID id = m_frame.mainNode();
    for (const quint32 form : kLists) {
        if (tq::ExposureWindowListProperty* found = m_road.read<tq::ExposureWindowListProperty>(id, form, lens))
            return found;
    }
    const LiveViewPropertyRoad::Session session = m_road.session(id);
    if (!create || !session)
        return nullptr;
    // The new property is read back through the road rather than assumed, so a creation that
    // brought nothing ends as null as well.
    session->createProperty(kLists[0], lens);
    return m_road.read<tq::ExposureWindowListProperty>(id, kLists[0], lens);
}

// Empty when the camera has no such property. An empty source differs from the view source, so the
// windows of such a camera are still drawn and can be edited.
QString LiveViewExposureWindows::source(int lens) const
{
    const tq::StringOptionsProperty* option =
        m_road.read<tq::StringOptionsProperty>(m_frame.mainNode(), kExposureControl, lens);
    return option ? option->value().getSelectedValue() : QString();
}

// Empty when the camera has no preset property, which isOwn() counts as the user's own windows.
QString LiveViewExposureWindows::preset(int lens) const
{
    const tq::StringOptionsProperty* option =
        m_road.read<tq::StringOptionsProperty>(m_frame.mainNode(), kExposureWindow, lens);
    return option ? option->value().getSelectedValue() : QString();
}

void LiveViewExposureWindows::setImageContext(bool on)
{
    m_frame.clearHint();
    // Leaving the context ends the editor (leave(), run by the switch).
    m_actions.setToolBarContext(on ? kImageContext : 0);
    if (!on)
        return;
    if (!m_shared.state().playerShown)
        emit activeEyeFrameWanted();
    tq::VideoElement* main = m_frame.mainWidget();
    // The panorama configuration mode is ended before the windows are shown on the same widget.
    if (main && main->isPanoViewConfigActive(m_frame.mainNode(), m_road.session(m_frame.mainNode())))
        main->setPanoViewConfigMode(m_frame.mainNode(), false);
    if (supported())
        show(false);
}

// The press slot is disconnected and PTZ given back by the frame; false leaves the cursor as it
// is.
void LiveViewExposureWindows::leave()
{
    m_frame.leave(kNewWindowSlot, false);
}

// Fills the exposure menu from the active lens's properties and redraws the windows if their
// context is open. Calls for a camera other than the main one are ignored, because the menu
// reflects the main camera alone.
void LiveViewExposureWindows::setupActions(const tq::NodeID& id)
{
    if (id != m_frame.mainNode() || !supported())
        return;
    tq::MenuHandler& menus = m_actions.menuHandler();
    QObject* window = m_frame.owner();
    const int lens = m_frame.activeLens();
    const tq::StringOptionsProperty* sourceOption = m_road.read<tq::StringOptionsProperty>(id, kExposureControl, lens);
    const tq::StringOptionsProperty* presetOption = m_road.read<tq::StringOptionsProperty>(id, kExposureWindow, lens);
    // A camera with a window list but no preset property gets the menu too, so presetOption may be
    // null inside this branch.
    if (presetOption || list(lens, false)) {
        menus.setToolButtonMenu(tq::kActionExposureWindows, QList<EControlMode>{}, window, nullptr, true, false, false);
        if (sourceOption)
            menus.setToolButtonMenu(tq::kActionExposureWindows, QList<EControlMode>{ kModeViewExposure }, this,
                                    SLOT(setExposureMode(bool)), false, false, true);
        menus.setToolButtonMenu(tq::kActionExposureWindows, presetOption, this, SLOT(setExposureWindow()),
                                tq::exposurePresetName, false, true, 0, QStringList(), -1, nullptr);
        menus.setToolButtonMenu(tq::kActionExposureWindows, QList<EControlMode>{ kModeShowWindows }, this,
                                SLOT(showWindowsChosen(bool)), false, false, true);
        // The check mark needs the same condition as the entry: without a source property the
        // entry was not added.
        if (sourceOption) {
            const bool viewExposure = sourceOption->value().getSelectedValue() == QLatin1String(kViewSource);
            menus.setMenuActionChecked(kModeViewExposure, viewExposure, true);
        }
    }
    m_actions.setActionEnabled(tq::kActionExposureWindows, true);
    // Read without a lens, unlike the source and the preset. Without a valid selection the check
    // mark is left untouched.
    const tq::StringOptionsProperty* shown = m_road.read<tq::StringOptionsProperty>(id, kShowExposureWindows);
    if (shown && shown->value().hasValidSelection())
        menus.setMenuActionChecked(kModeShowWindows,
                                   shown->value().getSelectedValue() == QLatin1String(tq::kPropertyOn), true);
    // The windows are redrawn only while the current view is in the image context and the default
    // view is shown; otherwise a mere menu refresh would put controls on the picture.
    const int context = m_shared.state().views[m_shared.state().currentView].context;
    if (m_frame.inDefaultView() && context == kImageContext)
        show(false);
}

void LiveViewExposureWindows::showWindowsChosen(bool on)
{
    emit showExposureWindowsWanted(on);
}

// Commits the source for the active lens, then rebuilds the menu for the new check mark and
// redraws. Switching on leads show() to leave the editor on a single-lens picture; switching off
// brings the windows back.
void LiveViewExposureWindows::setExposureMode(bool on)
{
    const tq::NodeID id = m_frame.mainNode();
    m_sessions.commitExposureControl(id, on ? QLatin1String(kViewSource) : QLatin1String(kRecordingSource), true,
                                     m_frame.activeLens());
    setupActions(id);
    show(false);
}

void LiveViewExposureWindows::setExposureWindow(QAction* sender)
{
    if (!sender)
        return;
    // The preset is committed first, then the source is set back to recording. With the view
    // source still selected, the redraw would skip the lens and the chosen preset would not
    // appear.
    m_sessions.commitExposureWindow(m_frame.mainNode(), sender->data().toString(), true, m_frame.activeLens());
    setExposureMode(false);
    show(false);
}

// Draws the windows anew from the properties, and is the common end of menu choices, commits and
// redraws. It may return without drawing anything: refused, waiting for a zoom-out, or with the
// camera measuring in its view.
void LiveViewExposureWindows::show(bool fade)
{
    m_frame.clearHint();
    if (!m_frame.inDefaultView() || !supported())
        return;
    const LiveViewEditorFrame::Texts text = texts();
    const bool admitted = m_frame.admit(text);
    // Done before the refusal is looked at, so PTZ is off in the refused case too.
    m_frame.disablePTZ();
    if (!admitted)
        return;
    // Without the lens transformation the areas take the deskew road, which has its own activation
    // and its own rules for presets.
    if (!m_frame.geometry().lensTransformRoad()) {
        showDeskewed(fade, text);
        return;
    }
    // Either call may keep the code and ask for a later redraw; nothing may be drawn before that.
    // The panorama wait is tested only once the activation has succeeded.
    if (!m_frame.activate(LiveViewEditorFrame::kCodeExposure)
        || m_frame.dualPanoramaWaits(LiveViewEditorFrame::kCodeExposure))
        return;
    const int active = m_frame.activeLens();
    // Remembers the last lens skipped for its multi-view. As the active lens comes last, it ends
    // up here whenever it was skipped: if both lenses are skipped, the value is the active one; if
    // only the inactive one is, the test after the loop fails and no refusal appears.
    int skipped = -1;
    for (const int lens : m_frame.lenses(true)) {
        if (m_frame.multiViewShown(lens)) {
            skipped = lens;
            continue;
        }
        // Without valid lens parameters the areas cannot be placed, so the whole step ends here,
        // not just this lens.
        if (!m_frame.mainWidget()->getTOEParameters(lens).isValid())
            return;
        const QString presetValue = preset(lens);
        tq::ExposureWindowListProperty* windows = list(lens, false);
        if (source(lens) == QLatin1String(kViewSource)) {
            // The camera measures in its view: nothing to draw on the lens.
            if (!m_frame.dualSensor()) {
                m_frame.leave(kNewWindowSlot, false);
                return;
            }
            continue;
        }
        if (!presetValue.isEmpty())
            TQ_LOG(1) << L"OrvaneWindow::exposureWindow: " << presetValue;
        // Neither a preset nor a list: there is nothing to draw, and this lens does not connect
        // the press either.
        if (presetValue.isEmpty() && !windows)
            continue;
        m_frame.connectPress(kNewWindowSlot);
        // A named preset's windows are drawn like the user's own: changing
        // them makes them the user's own ("extra").
        const bool own = isOwn(presetValue);
        const tq::ExposureWindowList drawn = own ? (windows ? windows->value() : tq::ExposureWindowList())
                                                 : presetWindows(presetValue);
        QList<QPolygonF> camera;
        for (const tq::ExposureWindow& window : drawn)
            camera.append(AreaGeometry::polygonOf(window));
        // The result keeps one entry per camera window, empty where the conversion failed. The
        // loop below relies on this to take the flag of window i from the list drawn; dropping
        // empty entries earlier would shift the flags.
        const QList<QPolygonF> shown = m_frame.toDisplay(lens, camera);
        // The windows the camera holds are shown within the lens's part of
        // the picture; a new one within its sub-view (newWindow).
        const QRect limit = m_frame.lensPicture(lens);
        for (int i = shown.size() - 1; i >= 0; --i) {
            if (shown.at(i).isEmpty())
                continue;
            const bool flag = drawn.at(i).flag();
            // A preset's windows have one colour whatever their flag. The flag itself is still
            // stored in the control, so it survives when a change turns them into the user's own.
            const int colour = own ? colourOf(flag) : kPresetColour;
            tq::OnScreenPolygonControl* control = nullptr;
            // Only controls on the active lens are given the commit slot; those on the other lens
            // are there to be seen. That call takes no limit, so it is set afterwards.
            if (lens == active) {
                control = tq::OnScreenHelper::showOnScreenPolygon(m_frame.owner(), m_frame.display(), shown.at(i),
                                                                  limit, colour, nullptr);
                m_frame.connectControl(control, kCommitSlot, false);
            } else {
                control = tq::OnScreenHelper::showOnScreenPolygon(m_frame.owner(), m_frame.display(), shown.at(i),
                                                                  colour);
                if (control)
                    control->limitRect = limit;
            }
            if (control)
                control->setUserData(tq::OnScreenControl::eSettingFlag, flag);
        }
        if (fade && m_frame.display())
            m_frame.display()->fadeRects(m_frame.owner(), 2000, 0);
        if (m_frame.dualSensor() && lens != active)
            emit inactiveEyeCoverWanted();
    }
    // The active lens cannot be edited while the other may have been drawn. The press is
    // disconnected because drawing the other lens may have connected it.
    if (skipped >= 0 && skipped == active) {
        m_frame.showRefusal(text.perLens.arg(AreaGeometry::lensName(skipped)), m_frame.lensTextRect(skipped));
        m_frame.disconnectPress(kNewWindowSlot);
    }
}

// Starts a new window at the press. The checks go from the picture to the lens: a press that
// switches lenses is used up, then the place must be allowed, then the lens must be the active one
// and not measure in the view.
void LiveViewExposureWindows::newWindow(QMouseEvent* event)
{
    if (!event || !supported())
        return;
    // A press on the other lens of a two-lens picture only chooses it.
    if (m_frame.pressSwitchesLens(event->pos()))
        return;
    int lens = 0;
    QRect limit;
    if (!m_frame.pressAllowed(event->pos(), &lens, &limit))
        return;
    if (lens != m_frame.activeLens() || source(lens) == QLatin1String(kViewSource))
        return;
    // Holding Alt during the press makes a flagged window; the flag sets the colour here and is
    // read back from the control on commit.
    const bool flag = tq::KeyboardState::instance()->modifiers() & Qt::AltModifier;
    tq::OnScreenControl* control = nullptr;
    // The shape starts empty and the press event is handed over, so drawing continues from that
    // press. Cameras that do not allow polygons on this lens get a rectangle.
    if (m_frame.mainWidget()->polygonAllowed(m_frame.mainNode(), lens))
        control = tq::OnScreenHelper::showOnScreenPolygon(m_frame.owner(), m_frame.display(), QPolygonF(), limit,
                                                          colourOf(flag), event);
    else
        control = tq::OnScreenHelper::showOnScreenRect(m_frame.owner(), m_frame.display(), QRect(), limit,
                                                       colourOf(flag), event, true);
    if (!control)
        return;
    control->setUserData(tq::OnScreenControl::eSettingFlag, flag);
    // Unlike for the windows drawn by show(), the created signal is connected too: this control
    // has no shape yet, and its first one must reach the commit.
    m_frame.connectControl(control, kCommitSlot, true);
}

// Rebuilds the stored lists from the controls on the display. There is no separate handling of a
// deletion: a deleted window has no control any more and is therefore missing from the new list.
void LiveViewExposureWindows::commit()
{
    if (!supported() || !m_frame.display())
        return;
    if (!m_frame.geometry().lensTransformRoad()) {
        commitDeskewed();
        return;
    }
    const tq::NodeID id = m_frame.mainNode();
    const int active = m_frame.activeLens();
    QList<tq::OnScreenControl*> controls = m_frame.display()->rect_controls(m_frame.owner());
    // Cover rectangles are no exposure windows.
    for (int i = controls.size() - 1; i >= 0; --i) {
        // The loop runs from the end so that a removal does not move entries still to be visited.
        // With covers at 1 and 2 of three controls, removing 2 and then 1 leaves 0; counting
        // upwards, removing 1 would move the second cover to 1 and skip it.
        if (controls.at(i)->userData(tq::OnScreenControl::eSettingCover).toBool())
            controls.removeAt(i);
    }
    for (const int lens : m_frame.lenses(false)) {
        if (lens == active) {
            // The preset becomes the user's own before the windows are stored. With a named preset
            // still selected, the redraw would show that preset's windows instead of the edited
            // ones.
            m_sessions.commitExposureWindow(id, QLatin1String(kExtra), true, lens);
            m_actions.menuHandler().setMenuActionChecked(tq::kActionExposureWindows, QLatin1String(kExtra), true, true);
        }
        // The list is created if needed: a camera showing a named preset may not have one of its
        // own yet.
        tq::ExposureWindowListProperty* windows = list(lens, true);
        if (!windows)
            continue;
        tq::ExposureWindowList result;
        for (tq::OnScreenControl* control : controls) {
            // Only the windows on this lens belong to its list.
            if (m_frame.lensOfControl(control) != lens)
                continue;
            // Rounding and clipping to the lens image can leave nothing of a shape; such a window
            // is dropped from the list.
            const QPolygon camera = m_frame.toCameraClipped(lens, control->shape());
            if (camera.isEmpty())
                continue;
            tq::ExposureWindow window(0, 0, 0, 0, false);
            window.setPolygon(camera);
            if (!window.isValid()) {
                TQ_LOG(3) << L"OrvaneWindow::customExposureWindow: INVALID exposureWindow!!";
                continue;
            }
            window.setFlag(control->userData(tq::OnScreenControl::eSettingFlag).toBool());
            result.append(window);
        }
        // An empty result is written as well; that is how removing the last window reaches the
        // camera.
        windows->setValue(result);
        m_road.commit(id, LiveViewPropertyRoad::eExposureWindows);
    }
    // Redrawing from the properties replaces the shapes as drawn by the user with the rounded and
    // clipped ones.
    show(false);
}

bool LiveViewExposureWindows::isOwn(const QString& presetValue)
{
    // A camera without a preset property has only its own windows.
    return presetValue.isEmpty() || presetValue == QLatin1String(kExtra);
}

// Preset windows come from a configuration session. With another kind of session, or none, the
// cast gives null and the list is empty, so nothing is drawn.
tq::ExposureWindowList LiveViewExposureWindows::presetWindows(const QString& presetValue) const
{
    const LiveViewPropertyRoad::Session session = m_road.session(m_frame.mainNode());
    const auto* config = dynamic_cast<const tq::ConfigSession*>(session.get());
    return config ? config->getPresetExposureWindowList(presetValue) : tq::ExposureWindowList();
}

// Counterpart of show() for pictures without the lens transformation. Source, preset and list are
// read in the default context instead of per lens, and commitDeskewed() must use the same context.
void LiveViewExposureWindows::showDeskewed(bool fade, const LiveViewEditorFrame::Texts& text)
{
    // Older firmware edits one sensor at a time.
    if (m_frame.dualSensor()) {
        emit inactiveEyeCoverWanted();
        m_frame.showRefusal(text.sensor, m_frame.textRect());
        return;
    }
    const int context = tq::HasProperties::k_contextIndexDefault;
    if (source(context) == QLatin1String(kViewSource)) {
        m_frame.leave(kNewWindowSlot, false);
        return;
    }
    const QString presetValue = preset(context);
    const tq::ExposureWindowListProperty* windows = list(context, false);
    if (!presetValue.isEmpty())
        TQ_LOG(1) << L"OrvaneWindow::exposureWindow: " << presetValue;
    if (presetValue.isEmpty() && !windows)
        return;
    m_frame.disablePTZ();
    if (!m_frame.activate(LiveViewEditorFrame::kCodeExposure))
        return;
    // Decides for all windows of this pass whether they appear as polygons or as rectangles.
    const bool polygons = m_frame.mainWidget()->polygonAllowed(m_frame.mainNode(), m_frame.activeLens());
    const QRect pane = m_frame.mainWidget()->framePane();
    if (isOwn(presetValue)) {
        m_frame.connectPress(kNewWindowSlot);
        for (const tq::ExposureWindow& window : windows ? windows->value() : tq::ExposureWindowList()) {
            tq::OnScreenControl* control = m_frame.showDeskewed(window, polygons, colourOf(window.flag()));
            m_frame.connectControl(control, kCommitSlot, false);
            if (control)
                control->setUserData(tq::OnScreenControl::eSettingFlag, window.flag());
        }
    } else {
        // A named preset's windows are the camera's: shown, not edited.
        m_frame.disconnectPress(kNewWindowSlot);
        for (const tq::ExposureWindow& window : presetWindows(presetValue)) {
            tq::OnScreenControl* control = m_frame.showDeskewed(window, polygons, kPresetColour);
            if (control) {
                // These controls get no commit slot, and the press is disconnected above, so a
                // named preset cannot be altered on this road.
                control->limitRect = pane;
                control->setEditable(false);
            }
        }
    }
    if (fade && m_frame.display())
        m_frame.display()->fadeRects(m_frame.owner(), 2000, 0);
}

// Stores the controls as the new list without touching the preset: on this road only the user's
// own windows are connected to the commit, so the preset is already empty or the user's own. The
// controls stay as they are, with no redraw.
void LiveViewExposureWindows::commitDeskewed()
{
    const tq::NodeID id = m_frame.mainNode();
    tq::ExposureWindowListProperty* windows = list(tq::HasProperties::k_contextIndexDefault, true);
    if (!windows)
        return;
    tq::ExposureWindowList result;
    for (const tq::OnScreenControl* control : m_frame.display()->rect_controls(m_frame.owner())) {
        if (control->userData(tq::OnScreenControl::eSettingCover).toBool())
            continue;
        logCoordinates(control);
        tq::ExposureWindow window(0, 0, 0, 0, false);
        // False means that nothing of the control is left in camera coordinates; the window is
        // then omitted.
        if (!m_frame.deskewedWindow(control, &window))
            continue;
        if (!window.isValid()) {
            TQ_LOG(3) << L"OrvaneWindow::customExposureWindow: INVALID exposureWindow!!";
            continue;
        }
        window.setFlag(control->userData(tq::OnScreenControl::eSettingFlag).toBool());
        result.append(window);
    }
    windows->setValue(result);
    m_road.commit(id, LiveViewPropertyRoad::eExposureWindows);
}

// Logs a control's display coordinates before conversion. A rectangle gives left, top, right and
// bottom, where QRect counts the last pixel as inside: one at 10, 20 with size 100 by 50 is logged
// as 10/20/109/69. Other shapes give one entry per point.
void LiveViewExposureWindows::logCoordinates(const tq::OnScreenControl* control)
{
    const wchar_t* const prefix = L"OrvaneWindow::customExposureWindow: ";
    if (control->type() == tq::OnScreenControl::eRectControl) {
        const QRect rect = static_cast<const tq::OnScreenRectControl*>(control)->rect();
        TQ_LOG(1) << prefix << rect.left() << L"/" << rect.top() << L"/" << rect.right() << L"/" << rect.bottom();
        return;
    }
    TQ_LOG(1) << prefix;
    for (const QPointF& point : control->shape())
        TQ_LOG(1) << point.x() << L"/" << point.y();
}

// ---- The slots under the names of the action table and the on-screen controls ------------

void LiveViewExposureWindows::leaveImageContext()
{
    leave();
}

void LiveViewExposureWindows::exposureWindow(bool fade)
{
    show(fade);
}

// Redraws without fading, for connections that carry no argument.
void LiveViewExposureWindows::exposureWindow()
{
    show(false);
}

// Reached by name through the press connection, so renaming it also means changing the constant at
// the top.
void LiveViewExposureWindows::newExposureWindow(QMouseEvent* event)
{
    newWindow(event);
}

// Reached by name from the created, changed and deleted signals of the controls; each of them
// stores the whole list again.
void LiveViewExposureWindows::customExposureWindow()
{
    commit();
}

void LiveViewExposureWindows::setupExposureActions(const tq::NodeID& id)
{
    setupActions(id);
}

void LiveViewExposureWindows::setExposureWindow()
{
    // sender() is set only while a signal runs this slot. Called directly, or by something other
    // than an action, it yields null here, and the overload then does nothing.
    setExposureWindow(qobject_cast<QAction*>(sender()));
}
