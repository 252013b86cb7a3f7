/*
 * Lets the user draw the areas of the main camera's picture that are to be obscured, and keeps the
 * camera's switch and its window list in step with the shapes on screen. Switching the action on
 * connects mouse presses to a slot that starts a new shape; the commit slot of the shapes reads
 * back all of them and rebuilds the list. Showing and committing both split on the same geometry
 * test: one road converts lens by lens, the other handles one picture under the default context
 * index. The two directions must convert alike, or stored areas would shift when edited.
 */
#include "control/LiveViewObscuredAreas.h"

#include "actiontable/ApplActionIds.h"
#include "layoutengine/VideoElement.h"
#include "CameraPropertyIds.h"
#include "control/LiveViewActions.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewViews.h"
#include "core/AreaGeometry.h"
#include "deviceproperties/HasProperties.h"
#include "deviceproperties/Properties.h"
#include "viewwidgets/OnScreenControl.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "menuhandler/MenuHandler.h"
#include "viewwidgets/OnScreenHelper.h"
#include "viewwidgets/OnScreenPolygonControl.h"
#include "viewwidgets/OnScreenRectControl.h"

#include <QCoreApplication>
#include <QMouseEvent>

using namespace CameraPropertyIds;

namespace {

// Qt resolves these strings at run time, so renaming a slot or changing its parameters still
// compiles but breaks the connection. Both must match the slots at the end of the class.
const char* const kNewAreaSlot = SLOT(newObscureArea(QMouseEvent*));
const char* const kCommitSlot = SLOT(customObscureArea());

} // namespace

LiveViewObscuredAreas::LiveViewObscuredAreas(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views,
                                             LiveViewCameraFacts& facts, LiveViewSessions& sessions,
                                             LiveViewActions& actions, LiveViewOnScreen& onScreen)
    : m_views(views)
    , m_actions(actions)
    , m_road(shared, views, facts, sessions, onScreen)
    , m_frame(shared, shell, views, facts, actions, onScreen)
{
    // The slots are named by string, so the frame has to know which object owns them before the
    // first connectPress() or connectControl().
    m_frame.setSlotReceiver(this);
}

LiveViewObscuredAreas::~LiveViewObscuredAreas() = default;

// Built anew on each call, so the texts are looked up with the translators installed at that
// moment.
LiveViewEditorFrame::Texts LiveViewObscuredAreas::texts()
{
    LiveViewEditorFrame::Texts texts;
    texts.multiView = QCoreApplication::translate(
        "OrvaneWindow",
        "Obscured image areas cannot be edited!\nPlease switch the camera display mode in "
        "'Image Formats and Views' to 'Full Image', 'Normal', or 'Panorama'.");
    texts.subView = QCoreApplication::translate(
        "OrvaneWindow",
        "Obscured image areas cannot be edited!\nPlease switch 'Image Formats and Views > "
        "Application Subviews' to 'All'.");
    texts.fullImage = QCoreApplication::translate(
        "OrvaneWindow",
        "Obscured image areas cannot be edited!\nPlease switch the camera display mode in "
        "'Image Formats and Views' to 'Full Image'.");
    // The %1 stays open here; showTransformed() fills in the name of the lens it had to skip.
    texts.perLens = QCoreApplication::translate(
        "OrvaneWindow",
        "Obscured image areas cannot be edited!\nPlease switch the camera display mode of the "
        "%1 lens in 'Image Formats and Views' to 'Full Image', 'Normal', or 'Panorama'.");
    texts.sensor = QCoreApplication::translate(
        "OrvaneWindow",
        "Obscured image areas cannot be edited!\nPlease switch either to the left or to the "
        "right sensor.");
    texts.hint = QCoreApplication::translate(
        "OrvaneWindow",
        "Draw rectangles to define obscured image areas!");
    return texts;
}

bool LiveViewObscuredAreas::supported() const
{
    return m_road.supports(m_frame.mainNode(), tq::ePsImage);
}

// Finds the switch and the area list for one lens. The first pair of properties is taken only if
// the camera supports both of them; with just one of the two, both pointers come from the second
// pair, so switch and list never mix. On false either pointer may be null, so callers must test
// the result before using them.
bool LiveViewObscuredAreas::pair(int lens, tq::BoolProperty** on, tq::WindowListProperty** list) const
{
    const tq::NodeID id = m_frame.mainNode();
    const bool first =
        m_road.supports(id, tq::PropertyID(kObscuring)) && m_road.supports(id, tq::PropertyID(kObscuredAreas));
    *on = m_road.read<tq::BoolProperty>(id, first ? kObscuring : kObscuringSecond, lens);
    *list = m_road.read<tq::WindowListProperty>(id, first ? kObscuredAreas : kObscuredAreasSecond, lens);
    return *on && *list;
}

void LiveViewObscuredAreas::enableAction(const tq::NodeID& id)
{
    // Other cameras may report changes too, but the action reflects the main camera alone.
    if (id != m_frame.mainNode())
        return;
    tq::BoolProperty* on = nullptr;
    tq::WindowListProperty* list = nullptr;
    const bool editable = supported() && pair(m_frame.activeLens(), &on, &list);
    m_actions.setActionEnabled(tq::kActionObscuredAreas, editable);
    // An action that can no longer be used must not stay checked, as the editor would still look
    // switched on.
    if (!editable)
        m_actions.setActionChecked(tq::kActionObscuredAreas, false, true);
}

// Enters or leaves the editor. Calling it again with the same value is allowed for: the press
// connection is dropped first and made again only when switching on.
void LiveViewObscuredAreas::toggle(bool on)
{
    if (!m_frame.inDefaultView())
        return;
    tq::VideoElement* main = m_frame.mainWidget();
    if (main && m_views.mainNodePanoConfigActive())
        main->setPanoViewConfigMode(m_frame.mainNode(), false);
    // The picture takes the mouse for drawing while the editor is on.
    if (main)
        main->editing = on;
    if (on) {
        // These actions are unchecked so that they do not stay on beside this editor.
        for (const EApplAction other : { tq::kActionCustomSize, tq::kActionImageSize, tq::kActionNorthInstallation,
                                         tq::kActionHorizon, tq::kActionTrapezoid })
            m_actions.setActionChecked(other, false, false);
        // Left (its areas not committed) when a user logs on whom its row
        // does not admit.
        m_actions.menuHandler().tieModeToRow(tq::kActionObscuredAreas);
    }
    if (!supported()) {
        m_actions.setActionChecked(tq::kActionObscuredAreas, false, true);
        return;
    }
    // Without this, switching on twice could leave two connections, and one press would then start
    // two areas.
    m_frame.disconnectPress(kNewAreaSlot);
    if (on) {
        m_frame.connectPress(kNewAreaSlot);
        show();
        return;
    }
    m_frame.leave(kNewAreaSlot, true);
    m_frame.showSwitchedOff(QCoreApplication::translate("QObject", "Obscure Image Area off"));
}

// Draws the stored areas as editable shapes. It also runs on its own through
// showObscureAreaControls(), which is why it repeats the view and support checks of toggle().
void LiveViewObscuredAreas::show()
{
    if (!m_frame.inDefaultView())
        return;
    if (!supported()) {
        m_actions.setActionChecked(tq::kActionObscuredAreas, false, true);
        return;
    }
    const LiveViewEditorFrame::Texts text = texts();
    if (!m_frame.admit(text))
        return;
    // commit() asks the same question. Both must choose alike, since shapes drawn by one road have
    // to be read back by the matching conversion.
    if (m_frame.geometry().lensTransformRoad())
        showTransformed(text);
    else
        showDeskewed(text);
}

void LiveViewObscuredAreas::showTransformed(const LiveViewEditorFrame::Texts& text)
{
    // The areas are converted at the full picture.
    if (!m_frame.activate(LiveViewEditorFrame::kCodeRefresh)
        || m_frame.dualPanoramaWaits(LiveViewEditorFrame::kCodeObscured))
        return;
    bool noArea = true;
    // Lens numbers start at 0, so -1 stands for no lens skipped.
    int skipped = -1;
    for (const int lens : m_frame.lenses(false)) {
        if (m_frame.multiViewShown(lens)) {
            skipped = lens;
            continue;
        }
        tq::BoolProperty* on = nullptr;
        tq::WindowListProperty* list = nullptr;
        if (!pair(lens, &on, &list))
            continue;
        // The mouse is set up before the switch is looked at, so that a first area can be drawn
        // while obscuring is still off.
        m_frame.disablePTZ();
        m_frame.connectPress(kNewAreaSlot);
        m_frame.setCrossCursor();
        // Areas stored under a switched-off lens are not drawn. As commit() rebuilds the list from
        // the shapes on screen, they are not carried over by the next commit.
        if (!on->value())
            continue;
        QList<QPolygonF> camera;
        for (const tq::BaseDefWindow& window : list->value())
            camera.append(AreaGeometry::polygonOf(window));
        for (const QPolygonF& shown : m_frame.toDisplay(lens, camera)) {
            // An area with no shape after the conversion has nothing to draw, and it does not
            // count against the hint either.
            if (shown.isEmpty())
                continue;
            tq::OnScreenPolygonControl* control = tq::OnScreenHelper::showOnScreenPolygon(
                m_frame.owner(), m_frame.display(), shown, m_frame.limitRect(lens), kColour, nullptr);
            m_frame.connectControl(control, kCommitSlot, false);
            noArea = false;
        }
    }
    if (skipped >= 0) {
        m_frame.showRefusal(text.perLens.arg(AreaGeometry::lensName(skipped)), m_frame.lensTextRect(skipped));
    }
    // With one of two sensors skipped, its text area already holds the refusal, so the hint goes
    // to the other one: skipped 0 gives lens 1, skipped 1 gives lens 0.
    if (noArea) {
        if (skipped >= 0 && m_frame.dualSensor())
            m_frame.showHint(text.hint, m_frame.lensTextRect(1 - skipped), false);
        else
            m_frame.showHint(text.hint, m_frame.textRect());
    }
}

// Draws the areas of a single picture. Two sensors side by side are refused, because only the list
// under the default context index is read here.
void LiveViewObscuredAreas::showDeskewed(const LiveViewEditorFrame::Texts& text)
{
    if (m_frame.dualSensor()) {
        m_frame.refuse(text.sensor, m_frame.textRect());
        return;
    }
    tq::BoolProperty* on = nullptr;
    tq::WindowListProperty* list = nullptr;
    if (!pair(tq::HasProperties::k_contextIndexDefault, &on, &list))
        return;
    m_frame.connectPress(kNewAreaSlot);
    m_frame.disablePTZ();
    if (!m_frame.activate(LiveViewEditorFrame::kCodeRefresh))
        return;
    m_frame.setCrossCursor();
    bool noArea = true;
    if (on->value()) {
        const QRect pane = m_frame.mainWidget()->framePane();
        // A camera that rectifies its lens takes its areas through the lens
        // transformation (see commit()), so they are drawn back the same way.
        const bool transformed = m_frame.geometry().streamLensTransformed();
        QList<QPolygonF> camera;
        for (const tq::BaseDefWindow& window : list->value())
            camera.append(AreaGeometry::polygonOf(window));
        // Either way the result is indexed like the stored list, which the loop below relies on.
        const QList<QPolygonF> converted = transformed ? m_frame.transformedToDisplay(camera, false) : camera;
        for (int i = 0; i < list->value().size(); ++i) {
            const tq::BaseDefWindow& window = list->value().at(i);
            tq::OnScreenControl* control = nullptr;
            // A plain rectangle control is used only if the window is no polygon, the firmware
            // knows no polygons and no lens transformation applies. A transformed rectangle need
            // not stay a rectangle, so it is drawn as a polygon.
            if (!transformed && !window.isPolygon() && !m_frame.geometry().polygonFirmware()) {
                int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                // The corners are inclusive, as QRect expects when built from two points: 10 to 19
                // is 10 pixels wide.
                window.getCoords(&x1, &y1, &x2, &y2);
                control = tq::OnScreenHelper::showOnScreenRect(m_frame.owner(), m_frame.display(),
                                                               m_frame.geometry().deskewRectToDisplay(QRect(QPoint(x1, y1),
                                                                                                 QPoint(x2, y2))),
                                                               pane, kColour, nullptr, true);
            } else {
                // value() yields an empty polygon when the converted list is shorter than the
                // stored one, and the test below then skips that area.
                const QPolygonF shown = transformed ? converted.value(i) : m_frame.geometry().deskewToDisplay(camera.at(i));
                if (shown.isEmpty())
                    continue;
                control = tq::OnScreenHelper::showOnScreenPolygon(m_frame.owner(), m_frame.display(), shown, pane,
                                                                  kColour, nullptr);
            }
            m_frame.connectControl(control, kCommitSlot, false);
            if (control)
                noArea = false;
        }
    }
    if (noArea)
        m_frame.showHint(text.hint, m_frame.textRect());
}

// Starts a new area at the mouse press. The control begins with an empty shape and receives the
// event, while the limit from pressAllowed() bounds where it may extend.
void LiveViewObscuredAreas::newArea(QMouseEvent* event)
{
    if (!event || !supported())
        return;
    // Needed for the call only; commitTransformed() later works out the lens from the position of
    // the control.
    int lens = 0;
    QRect limit;
    if (!m_frame.pressAllowed(event->pos(), &lens, &limit))
        return;
    tq::OnScreenControl* control = nullptr;
    // Older firmware knows rectangle areas only.
    if (m_frame.geometry().polygonFirmware())
        control = tq::OnScreenHelper::showOnScreenPolygon(m_frame.owner(), m_frame.display(), QPolygonF(), limit,
                                                          kColour, event);
    else
        control = tq::OnScreenHelper::showOnScreenRect(m_frame.owner(), m_frame.display(), QRect(), limit, kColour,
                                                       event, true);
    // Without a control there is nothing to connect, and the stored list stays as it was.
    if (!control)
        return;
    control->setUserData(tq::OnScreenControl::eSettingRectangle, 2);
    m_frame.connectControl(control, kCommitSlot, true);
}

// Writes the complete set of shapes, not just the changed one. Removing an area therefore needs no
// code of its own: it is simply absent from the rebuilt list.
void LiveViewObscuredAreas::commit()
{
    if (!supported() || !m_frame.display())
        return;
    if (m_frame.geometry().lensTransformRoad())
        commitTransformed();
    else
        commitDeskewed();
}

// Sorts the shapes by lens and rebuilds each lens's list. With two shapes on lens 0 and one on
// lens 1, the lists get two windows and one.
void LiveViewObscuredAreas::commitTransformed()
{
    const tq::NodeID id = m_frame.mainNode();
    const QList<tq::OnScreenControl*> controls = m_frame.display()->rect_controls(m_frame.owner());
    bool noArea = true;
    int skipped = -1;
    for (const int lens : m_frame.lenses(false)) {
        if (m_frame.multiViewShown(lens)) {
            // No areas were drawn for a lens in multi view, so rebuilding its list from the shapes
            // would empty it. Its values are left untouched.
            skipped = lens;
            m_road.commit(id, LiveViewPropertyRoad::eImageAreas);
            continue;
        }
        tq::BoolProperty* on = nullptr;
        tq::WindowListProperty* list = nullptr;
        if (pair(lens, &on, &list)) {
            tq::WindowList areas;
            for (tq::OnScreenControl* control : controls) {
                // Only the areas on this lens belong to its list.
                if (m_frame.lensOfControl(control) != lens)
                    continue;
                // A shape that lies wholly outside the lens picture comes back empty and is
                // dropped.
                const QPolygon camera = m_frame.toCameraClipped(lens, control->shape());
                if (camera.isEmpty())
                    continue;
                tq::BaseDefWindow window;
                window.setPolygon(camera);
                if (control->type() == tq::OnScreenControl::eRectControl)
                    window.attributes.append(2);
                areas.append(window);
            }
            list->setValue(areas);
            // The switch follows the list: the first area turns obscuring on, and removing the
            // last one turns it off.
            on->setValue(!areas.isEmpty());
            if (!areas.isEmpty())
                noArea = false;
        }
        m_road.commit(id, LiveViewPropertyRoad::eImageAreas);
    }
    if (noArea) {
        const LiveViewEditorFrame::Texts text = texts();
        if (skipped >= 0 && m_frame.dualSensor())
            m_frame.showHint(text.hint, m_frame.lensTextRect(1 - skipped), false);
        else
            m_frame.showHint(text.hint, m_frame.textRect());
    }
}

// Rebuilds the one list of the default context index. If the camera lacks the pair, nothing is
// written and only the hint appears.
void LiveViewObscuredAreas::commitDeskewed()
{
    const tq::NodeID id = m_frame.mainNode();
    const QString hint = texts().hint;
    tq::BoolProperty* on = nullptr;
    tq::WindowListProperty* list = nullptr;
    if (!pair(tq::HasProperties::k_contextIndexDefault, &on, &list)) {
        m_frame.showHint(hint, m_frame.textRect());
        return;
    }
    const QList<tq::OnScreenControl*> controls = m_frame.display()->rect_controls(m_frame.owner());
    tq::WindowList areas;
    if (m_frame.geometry().streamLensTransformed()) {
        // The polygons come from the widget and the types from the controls, matched by index, so
        // both lists must keep the same order. The loop stops at the shorter one.
        const QList<QPolygon> camera =
            m_frame.transformedToCamera(m_frame.mainWidget()->getDisplayPolygonList(m_frame.owner(),
                                                                                    m_frame.display()),
                                        false);
        for (int i = 0; i < camera.size() && i < controls.size(); ++i) {
            // Skipping by index keeps the remaining polygons beside their own controls.
            if (camera.at(i).isEmpty())
                continue;
            tq::BaseDefWindow window;
            window.setPolygon(camera.at(i));
            if (controls.at(i)->type() == tq::OnScreenControl::eRectControl)
                window.attributes.append(2);
            areas.append(window);
        }
    } else {
        for (tq::OnScreenControl* control : controls) {
            tq::BaseDefWindow window;
            if (control->type() == tq::OnScreenControl::eRectControl) {
                // The cast relies on the type test just above.
                const QRect rect = m_frame.geometry().deskewRectToCamera(static_cast<tq::OnScreenRectControl*>(control)->rect());
                if (rect.isEmpty())
                    continue;
                // right() and bottom() are inclusive in QRect, matching how showDeskewed() reads
                // the corners. A rectangle at 10 with width 10 is stored as 10 to 19 and comes
                // back unchanged in size.
                window.setCoords(rect.left(), rect.top(), rect.right(), rect.bottom());
                window.attributes.append(2);
            } else {
                const QPolygon camera = m_frame.geometry().deskewToCamera(control->shape());
                if (camera.isEmpty())
                    continue;
                window.setPolygon(camera);
            }
            areas.append(window);
        }
    }
    // Both values have to be set before the commit, which sends them as part of the image area
    // set.
    list->setValue(areas);
    on->setValue(!areas.isEmpty());
    m_road.commit(id, LiveViewPropertyRoad::eImageAreas);
    if (areas.isEmpty())
        m_frame.showHint(hint, m_frame.textRect());
}

// ---- The slots under the names of the action table and the on-screen controls ------------

void LiveViewObscuredAreas::obscureArea(bool on)
{
    toggle(on);
}

void LiveViewObscuredAreas::showObscureAreaControls()
{
    show();
}

void LiveViewObscuredAreas::newObscureArea(QMouseEvent* event)
{
    newArea(event);
}

void LiveViewObscuredAreas::customObscureArea()
{
    commit();
}
