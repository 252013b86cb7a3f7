/*
 * Draws the main camera's video motion windows as shapes over its picture and turns edited shapes
 * back into the custom mode. setEventContext() opens the editor, show() draws the windows of a
 * mode, newWindow() starts a shape from a mouse press, and commit() gathers the shapes on display
 * and stores them through the configurator. Pictures with a lens transform are handled lens by
 * lens; the others go through showDeskewed() and commitDeskewed(). Between drawing and committing,
 * the on-screen controls hold the edited state, each with its window's flag as user data.
 */
#include "control/LiveViewVideoMotionWindows.h"

#include "actiontable/ApplActionIds.h"
#include "menuhandler/MenuHandler.h"
#include "sessionwindow/SessionConfigurator.h"
#include "layoutengine/VideoElement.h"
#include "CameraPropertyIds.h"
#include "control/LiveViewActions.h"
#include "control/LiveViewCameraFacts.h"
#include "control/LiveViewControlModes.h"
#include "control/LiveViewSessions.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewViews.h"
#include "core/AreaGeometry.h"
#include "devicedriverkit/ConfigSession.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyValues.h"
#include "os/KeyboardState.h"
#include "viewwidgets/OnScreenControl.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "viewwidgets/OnScreenHelper.h"
#include "viewwidgets/OnScreenPolygonControl.h"
#include "viewwidgets/OnScreenRectControl.h"

#include <QCoreApplication>
#include <QMouseEvent>

using namespace CameraPropertyIds;

namespace {

typedef tq::SessionConfigurator Configurator;

// The tool-bar context in which show() draws; it is compared with the context of the current
// view's record.
constexpr int kEventContext = 2;
// Action numbers that serve as modes: 84 is off, 85 the custom windows, 86 to 95 the ten presets.
// A 0 passed to show() is none of these and means the mode a lens has now.
constexpr int kModeOff = 84;
constexpr int kModeCustom = 85;
constexpr int kModeFirstPreset = 86;
constexpr int kModeLastPreset = 95;

// Qt matches these texts with the slots at run time, so renaming a slot or changing its argument
// needs the same change here; the compiler does not notice a mismatch.
const char* const kNewWindowSlot = SLOT(newVideoMotionWindow(QMouseEvent*));
const char* const kCommitSlot = SLOT(customVideoMotionWindow());

int colourOf(bool flag)
{
    return flag ? AreaGeometry::kVideoMotionAltColour : AreaGeometry::kVideoMotionColour;
}

} // namespace

LiveViewVideoMotionWindows::LiveViewVideoMotionWindows(LiveViewShared& shared, LiveViewShell& shell,
                                                       LiveViewViews& views, LiveViewCameraFacts& facts,
                                                       LiveViewSessions& sessions, LiveViewActions& actions,
                                                       LiveViewOnScreen& onScreen)
    : m_shared(shared)
    , m_views(views)
    , m_facts(facts)
    , m_actions(actions)
    , m_road(shared, views, facts, sessions, onScreen)
    , m_frame(shared, shell, views, facts, actions, onScreen)
{
    // The frame is handed slots only as texts, so it has to know the object they belong to before
    // the first connect.
    m_frame.setSlotReceiver(this);
}

// The pointer is kept, not the object, so the object must live as long as it is used here. While
// it is null, currentControlModes() gives an empty list and committing still works.
void LiveViewVideoMotionWindows::setControlModes(const LiveViewControlModes* modes)
{
    m_controlModes = modes;
}

QList<EControlMode> LiveViewVideoMotionWindows::currentControlModes(EControlMode mode) const
{
    return m_controlModes ? m_controlModes->currentControlModes(mode, nullptr) : QList<EControlMode>();
}

LiveViewVideoMotionWindows::~LiveViewVideoMotionWindows() = default;

// Looks the texts up on each call, so they follow the translation installed at that moment. The %1
// in perLens stays open until show() fills in the lens name.
LiveViewEditorFrame::Texts LiveViewVideoMotionWindows::texts()
{
    LiveViewEditorFrame::Texts texts;
    texts.multiView = QCoreApplication::translate(
        "OrvaneWindow",
        "Video motion windows cannot be edited!\nPlease switch the camera display mode in 'Image Formats and Views' "
        "to 'Full Image', 'Normal', or 'Panorama'.");
    texts.subView = QCoreApplication::translate(
        "OrvaneWindow",
        "Video motion windows cannot be edited!\nPlease switch 'Image Formats and Views > Application Subviews' to "
        "'All'.");
    texts.fullImage = QCoreApplication::translate(
        "OrvaneWindow",
        "Video motion windows cannot be edited!\nPlease switch the camera display mode in 'Image Formats and Views' "
        "to 'Full Image'.");
    texts.perLens = QCoreApplication::translate(
        "OrvaneWindow",
        "Video motion windows of %1 lens cannot be edited!\nPlease switch the camera display mode of the %1 lens in "
        "'Image Formats and Views' to 'Full Image', 'Normal', or 'Panorama'.");
    texts.sensor = QCoreApplication::translate(
        "OrvaneWindow",
        "Video motion windows cannot be edited!\nPlease switch either to the left or to the right sensor.");
    texts.hint = QCoreApplication::translate("QObject", "Draw rectangles to define custom video motion windows!");
    return texts;
}

bool LiveViewVideoMotionWindows::supported() const
{
    return m_road.supports(m_frame.mainNode(), tq::ePsEvents);
}

// The null list asks for the mode alone; windowsOf() calls the same function with a list to get
// the windows.
int LiveViewVideoMotionWindows::currentMode(int lens) const
{
    return Configurator::getVideoMotionMode(m_road.session(m_frame.mainNode()), lens, nullptr,
                                            Configurator::k_vmProfileName);
}

bool LiveViewVideoMotionWindows::editable() const
{
    const tq::NodeID id = m_frame.mainNode();
    const tq::VideoElement* main = m_frame.mainWidget();
    const int lens = m_frame.activeLens();
    // With two sensors, editing is ruled out only when both lenses show a multi view; one lens
    // without it is enough to go on.
    const bool multiView = m_frame.dualSensor() ? m_frame.multiViewShown(0) && m_frame.multiViewShown(1)
                                                : m_frame.multiViewShown(lens);
    if (multiView || !main || main->isSubViewCropActive())
        return false;
    // The panorama display mode rules out editing only on a dual panorama camera; on others the
    // display mode is not looked at here.
    return !m_views.mainNodeIsDualPano()
        || m_facts.displayMode(id, lens) != QLatin1String(tq::kDisplayMode_Panorama);
}

void LiveViewVideoMotionWindows::setEventContext(bool on)
{
    m_frame.clearHint();
    // Leaving the context ends the editor (leave(), run by the switch).
    m_actions.setToolBarContext(on ? kEventContext : 0);
    // Switching off needs nothing more, as everything below prepares the editor.
    if (!on)
        return;
    tq::MenuHandler& menus = m_actions.menuHandler();
    const tq::NodeID id = m_frame.mainNode();
    if (!m_shared.state().playerShown)
        emit activeEyeFrameWanted();
    tq::VideoElement* main = m_frame.mainWidget();
    if (main && m_views.mainNodePanoConfigActive())
        main->setPanoViewConfigMode(id, false);
    const LiveViewPropertyRoad::Session session = m_road.session(id);
    if (Configurator::supportsIllumination(session))
        emit eventMenusWanted(id);
    if (Configurator::supportsVideoMotion(session)) {
        // show() returns early outside the event context, so this call has to come after the
        // context switch above.
        show(0, false);
        // The presets menu gives way to the video motion menu, which is offered only while
        // editable() agrees; leave() brings the presets menu back.
        menus.showToolButtonMenu(tq::kActionPresets, false);
        menus.showToolButtonMenu(tq::kActionVideoMotion, editable());
    }
}

void LiveViewVideoMotionWindows::leave()
{
    m_frame.leave(kNewWindowSlot, false);
    // Undoes the hiding done by setEventContext(); without it the presets button would stay
    // without its menu after the editor ends.
    m_actions.menuHandler().showToolButtonMenu(tq::kActionPresets, true);
}

void LiveViewVideoMotionWindows::show(int mode, bool fade)
{
    // The windows are edited in the Event context only: a mode chosen
    // elsewhere draws nothing over the picture.
    const LiveViewShared::State& state = m_shared.state();
    if (!supported() || !m_frame.mainWidget() || state.views[state.currentView].context != kEventContext)
        return;
    const int active = m_frame.activeLens();
    // Clearing comes before the mode tests, so that Off leaves an empty picture instead of the
    // windows drawn earlier.
    m_frame.clearControls();
    if (mode == kModeOff)
        return;
    // A lens switched off shows nothing (the second lens only where there
    // is one).
    if (mode == 0 && (currentMode(0) == kModeOff || (m_frame.dualSensor() && currentMode(1) == kModeOff)))
        return;
    m_frame.disablePTZ();
    const LiveViewEditorFrame::Texts text = texts();
    if (!m_frame.admit(text))
        return;
    // showDeskewed() draws only modes 85 to 95 and does not know the 0, so the active lens's mode
    // is put in its place before the call.
    if (!m_frame.geometry().lensTransformRoad()) {
        showDeskewed(mode ? mode : currentMode(active), fade, text);
        return;
    }
    if (!m_frame.activate(mode ? mode : currentMode(active))
        || m_frame.dualPanoramaWaits(mode ? mode : currentMode(active)))
        return;
    // Holds the last lens passed over because of a multi view; the refusal after the loop is given
    // only if that is the active lens.
    int skipped = -1;
    for (const int lens : m_frame.lenses(true)) {
        if (m_frame.multiViewShown(lens)) {
            skipped = lens;
            continue;
        }
        m_frame.connectPress(kNewWindowSlot);
        // A 0 is resolved per lens: with lens 0 on 85 and lens 1 on 86, show(0) takes the custom
        // windows for lens 0 and the first preset for lens 1, while show(86) takes the first
        // preset for both.
        const int lensMode = mode ? mode : currentMode(lens);
        const tq::VideoMotionWindowList windows = windowsOf(lensMode, lens);
        QList<QPolygonF> camera;
        for (const tq::VideoMotionWindow& window : windows)
            camera.append(AreaGeometry::polygonOf(window));
        const QList<QPolygonF> converted = m_frame.toDisplay(lens, camera);
        // The converted polygons must match the windows by index, since the flag is read from
        // windows.at(i). An empty polygon is skipped without shifting the others.
        for (int i = 0; i < converted.size(); ++i) {
            const QPolygonF& shown = converted.at(i);
            if (shown.isEmpty())
                continue;
            const bool flag = windows.at(i).flag();
            tq::OnScreenPolygonControl* control = nullptr;
            // Only shapes on the active lens are connected to the commit slot. The call used for
            // the other lens takes no limit rectangle, so it is set on the control afterwards.
            if (lens == active) {
                control = tq::OnScreenHelper::showOnScreenPolygon(m_frame.owner(), m_frame.display(), shown,
                                                                  m_frame.limitRect(lens), colourOf(flag), nullptr);
                m_frame.connectControl(control, kCommitSlot, false);
            } else {
                control = tq::OnScreenHelper::showOnScreenPolygon(m_frame.owner(), m_frame.display(), shown,
                                                                  colourOf(flag));
                if (control)
                    control->limitRect = m_frame.limitRect(lens);
            }
            // commit() rebuilds the windows from the controls alone; a flag not stored here would
            // be lost at the next commit.
            if (control)
                control->setUserData(tq::OnScreenControl::eSettingAltFlag, flag);
        }
        if (fade && m_frame.display())
            m_frame.display()->fadeRects(m_frame.owner(), 2000, 0);
        // The hint belongs to the active lens, because newWindow() starts shapes on that lens
        // only.
        if (windows.isEmpty() && lens == active)
            m_frame.showHint(text.hint, m_frame.dualSensor() ? m_frame.lensTextRect(lens) : m_frame.textRect());
        if (m_frame.dualSensor() && lens != active)
            emit inactiveEyeCoverWanted();
    }
    // The other lens may have connected the press during the loop. It is disconnected again, as no
    // shape may be started while the active lens is refused.
    if (skipped >= 0 && skipped == active) {
        m_frame.showRefusal(text.perLens.arg(AreaGeometry::lensName(skipped)), m_frame.lensTextRect(skipped));
        m_frame.disconnectPress(kNewWindowSlot);
    }
}

// Starts a new shape at the press. Nothing is stored yet: the control gets the event and an empty
// shape to grow from, and its later signal runs commit().
void LiveViewVideoMotionWindows::newWindow(QMouseEvent* event)
{
    if (!event || !supported())
        return;
    // A press on the other lens of a two-lens picture only chooses it.
    if (m_frame.pressSwitchesLens(event->pos()))
        return;
    int lens = 0;
    QRect limit;
    // The order of the tests matters: lens and limit are meaningful only once pressAllowed() has
    // returned true.
    if (!m_frame.pressAllowed(event->pos(), &lens, &limit) || lens != m_frame.activeLens())
        return;
    // Alt counts at the moment of the press; the flag then stays with the shape, whatever keys are
    // held when it is finished.
    const bool flag = tq::KeyboardState::instance()->modifiers() & Qt::AltModifier;
    const int colour = colourOf(flag);
    tq::OnScreenControl* control = nullptr;
    // Where the picture allows no polygons for this lens, a rectangle is drawn instead. On the
    // per-lens road commit() reads both kinds through shape().
    if (m_frame.mainWidget()->polygonAllowed(m_frame.mainNode(), lens))
        control = tq::OnScreenHelper::showOnScreenPolygon(m_frame.owner(), m_frame.display(), QPolygonF(), limit,
                                                          colour, event);
    else
        control = tq::OnScreenHelper::showOnScreenRect(m_frame.owner(), m_frame.display(), QRect(), limit, colour,
                                                       event, true);
    if (!control)
        return;
    control->setUserData(tq::OnScreenControl::eSettingAltFlag, flag);
    // The true marks a control that is being drawn now; show() and showDeskewed() pass false for
    // controls made from stored windows.
    m_frame.connectControl(control, kCommitSlot, true);
}

// Collects all shapes again rather than the one that changed, and stores them as mode 85. Moving a
// window while preset 86 is shown therefore selects the custom mode.
void LiveViewVideoMotionWindows::commit()
{
    if (!supported() || !m_frame.display())
        return;
    if (!m_frame.geometry().lensTransformRoad()) {
        commitDeskewed();
        return;
    }
    const tq::NodeID id = m_frame.mainNode();
    const LiveViewPropertyRoad::Session session = m_road.session(id);
    const int active = m_frame.activeLens();
    // These pointers are used only up to the show() call at the end, which clears the controls.
    const QList<tq::OnScreenControl*> controls = m_frame.display()->rect_controls(m_frame.owner());
    bool noWindow = true;
    for (const int lens : m_frame.lenses(false)) {
        if (!m_road.supports(id, tq::PropertyID(kVideoMotionWindows)))
            continue;
        tq::VideoMotionWindowList windows;
        for (tq::OnScreenControl* control : controls) {
            // Only the windows on this lens belong to its list.
            if (m_frame.lensOfControl(control) != lens)
                continue;
            // A shape that has no part left in the camera's image gives an empty polygon and is
            // dropped from the list.
            const QPolygon camera = m_frame.toCameraClipped(lens, control->shape());
            if (camera.isEmpty())
                continue;
            tq::VideoMotionWindow window;
            window.setPolygon(camera);
            window.setFlag(control->userData(tq::OnScreenControl::eSettingAltFlag).toBool());
            windows.append(window);
        }
        if (!windows.isEmpty())
            noWindow = false;
        // Shapes on a lens that is not active only count for the hint, through noWindow; the list
        // is stored for the active lens alone. It may be empty, which is how deleting the last
        // shape reaches the session.
        if (lens != active)
            continue;
        Configurator::setVideoMotionMode(session, kModeCustom, currentControlModes(kModeCustom), lens,
                                         &windows, Configurator::k_vmProfileName);
        emit controlModeWanted(kModeCustom, true);
    }
    if (noWindow)
        m_frame.showHint(texts().hint, m_frame.textRect());
    // Draws again from the session, so the modes and windows must have been stored before this
    // point.
    show(0, false);
}

// Gives an empty list for modes without windows, such as 0 and 84, so callers must resolve a 0
// first.
tq::VideoMotionWindowList LiveViewVideoMotionWindows::windowsOf(int mode, int lens) const
{
    tq::VideoMotionWindowList windows;
    const LiveViewPropertyRoad::Session session = m_road.session(m_frame.mainNode());
    if (mode == kModeCustom) {
        // The mode returned is ignored, as only the window list is wanted here.
        Configurator::getVideoMotionMode(session, lens, &windows, Configurator::k_vmProfileName);
    } else if (mode >= kModeFirstPreset && mode <= kModeLastPreset) {
        // Presets count from 0: mode 86 reads list 0, mode 88 list 2, mode 95 list 9. A null
        // session, or one of another type, makes the cast give null and the list stays empty.
        if (const auto* config = dynamic_cast<const tq::ConfigSession*>(session.get()))
            windows = config->getPresetVideoMotionWindowList(mode - kModeFirstPreset, lens);
    }
    return windows;
}

// Counterpart of the loop in show() for a picture without lens transform: one active lens, one
// list, and a mode that the caller has already resolved.
void LiveViewVideoMotionWindows::showDeskewed(int mode, bool fade, const LiveViewEditorFrame::Texts& text)
{
    // Older firmware edits one sensor at a time.
    if (m_frame.dualSensor()) {
        m_frame.showRefusal(text.sensor, m_frame.textRect());
        return;
    }
    if (!m_frame.activate(mode))
        return;
    // Connected before the mode test, so a first window can be drawn even when the mode is neither
    // custom nor a preset.
    m_frame.connectPress(kNewWindowSlot);
    if (mode != kModeCustom && (mode < kModeFirstPreset || mode > kModeLastPreset))
        return;
    const tq::VideoMotionWindowList windows = windowsOf(mode, m_frame.activeLens());
    if (windows.isEmpty())
        m_frame.showHint(text.hint, m_frame.textRect());
    const bool polygons = m_frame.mainWidget()->polygonAllowed(m_frame.mainNode(), m_frame.activeLens());
    for (const tq::VideoMotionWindow& window : windows) {
        tq::OnScreenControl* control = m_frame.showDeskewed(window, polygons, colourOf(window.flag()));
        m_frame.connectControl(control, kCommitSlot, false);
        // Kept for commitDeskewed(), which reads the flag back from the control.
        if (control)
            control->setUserData(tq::OnScreenControl::eSettingAltFlag, window.flag());
    }
    if (fade && m_frame.display())
        m_frame.display()->fadeRects(m_frame.owner(), 2000, 0);
}

// Relies on commit() having found a display, since it uses the pointer without a test of its own.
void LiveViewVideoMotionWindows::commitDeskewed()
{
    const tq::NodeID id = m_frame.mainNode();
    // Either of the two window properties is enough to go on; only a camera with neither is turned
    // away.
    if (!m_road.supports(id, tq::PropertyID(kVideoMotionWindows))
        && !m_road.supports(id, tq::PropertyID(kVideoMotionWindowsSecond)))
        return;
    tq::VideoMotionWindowList windows;
    for (const tq::OnScreenControl* control : m_frame.display()->rect_controls(m_frame.owner())) {
        tq::VideoMotionWindow window;
        // A control that cannot be converted back to a camera window is left out; the others are
        // still stored.
        if (!m_frame.deskewedWindow(control, &window))
            continue;
        window.setFlag(control->userData(tq::OnScreenControl::eSettingAltFlag).toBool());
        windows.append(window);
    }
    // The hint does not end the commit: the empty list is stored too, which removes the custom
    // windows.
    if (windows.isEmpty())
        m_frame.showHint(texts().hint, m_frame.textRect());
    // The older firmware takes no point on the left edge of its image.
    for (tq::VideoMotionWindow& window : windows) {
        if (!window.isPolygon())
            AreaGeometry::keepOffLeftEdge(window);
    }
    const int lens = m_frame.activeLens();
    Configurator::setVideoMotionMode(m_road.session(id), kModeCustom, currentControlModes(kModeCustom),
                                     lens, &windows, Configurator::k_vmProfileName);
    // No show() follows here, unlike on the per-lens road, so this method itself leaves the drawn
    // controls in place.
    emit controlModeWanted(kModeCustom, true);
}

// ---- The slots under the names of the action table and the on-screen controls ------------

void LiveViewVideoMotionWindows::leaveEventContext()
{
    leave();
}

void LiveViewVideoMotionWindows::showVideoMotionWindows(int mode, bool fade)
{
    show(mode, fade);
}

void LiveViewVideoMotionWindows::newVideoMotionWindow(QMouseEvent* event)
{
    newWindow(event);
}

void LiveViewVideoMotionWindows::customVideoMotionWindow()
{
    // The slot needs no argument telling which shape changed, because commit() reads them all from
    // the display.
    commit();
}
