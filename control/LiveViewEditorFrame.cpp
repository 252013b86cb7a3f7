/*
 * Provides the steps that area editors share on the main camera's picture: admission, activation,
 * texts, mouse presses, lens choice and the conversion between camera and display coordinates. An
 * editor is first checked by admit() and then started by activate(), which may postpone it by
 * leaving a code in the shared state for LiveViewEditContext to serve; leave() ends it. The main
 * element, the display and the node are looked up on every call, so the helpers follow a change of
 * camera, and most of them accept that there is no element. The text on show and the waiting code
 * live in the shared state, one of each at a time.
 */
#include "control/LiveViewEditorFrame.h"

#include "actiontable/ApplActionIds.h"
#include "menuhandler/MenuHandler.h"
#include "sessionwindow/NodeHelper.h"
#include "layoutengine/VideoElement.h"
#include "CameraPropertyIds.h"
#include "control/LiveViewActions.h"
#include "control/LiveViewCameraFacts.h"
#include "control/LiveViewDisplayMode.h"
#include "control/LiveViewOnScreen.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewViews.h"
#include "core/AreaGeometry.h"
#include "deviceproperties/BaseDefWindow.h"
#include "deviceproperties/PropertyValues.h"
#include "deviceproperties/SubViewSet.h"
#include "deviceproperties/TProperty.h"
#include "interfaces/IClickWindowControl.h"
#include "interfaces/IStepPTZControlSession.h"
#include "viewwidgets/OnScreenControl.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "viewwidgets/OnScreenHelper.h"
#include "viewwidgets/OnScreenPolygonControl.h"
#include "viewwidgets/OnScreenTextControl.h"
#include "viewwidgets/TOEParameters.h"

#include <QMouseEvent>
#include <QWidget>

using namespace CameraPropertyIds;

namespace {

constexpr EControlMode kModeSoftPTZ = 19;

} // namespace

LiveViewEditorFrame::LiveViewEditorFrame(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views,
                                         LiveViewCameraFacts& facts, LiveViewActions& actions,
                                         LiveViewOnScreen& onScreen)
    : m_shared(shared)
    , m_shell(shell)
    , m_views(views)
    , m_facts(facts)
    , m_actions(actions)
    , m_onScreen(onScreen)
{
}

// Unlike the check of the same name in LiveViewEditContext, this one also demands a main camera.
bool LiveViewEditorFrame::inDefaultView() const
{
    return m_shared.state().currentView == LiveViewShared::eDefaultView && !m_shared.state().mainNode.isEmpty();
}

tq::NodeID LiveViewEditorFrame::mainNode() const
{
    return m_shared.state().mainNode;
}

tq::VideoElement* LiveViewEditorFrame::mainWidget() const
{
    return m_views.mainVideoElement();
}

tq::OnScreenDisplay* LiveViewEditorFrame::display() const
{
    return m_onScreen.onScreenDisplay();
}

QObject* LiveViewEditorFrame::owner() const
{
    return m_shell.windowWidget();
}

QObject* LiveViewEditorFrame::slotReceiver() const
{
    return m_slotReceiver ? m_slotReceiver : owner();
}

// Set this before connectPress(): disconnectPress() looks only at the current receiver, so a
// connection made to an earlier one would stay in place. Null returns to the window widget.
void LiveViewEditorFrame::setSlotReceiver(QObject* receiver)
{
    m_slotReceiver = receiver;
}

// A dual panorama is excluded on purpose of the lens helpers: lenses() then names just the active
// lens, and lensPicture() gives the whole pane.
bool LiveViewEditorFrame::dualSensor() const
{
    const tq::VideoElement* main = mainWidget();
    return main && main->getCamera() == 3 && main->getChiptype() == 1 && !m_views.mainNodeIsDualPano();
}

int LiveViewEditorFrame::activeLens() const
{
    const tq::VideoElement* main = mainWidget();
    return main ? main->getActiveEye() : 0;
}

// With two sensors the order matters to the caller: inactiveFirst gives 1, 0 while lens 0 is
// active and 0, 1 while lens 1 is. The subtraction relies on the active lens being 0 or 1.
QList<int> LiveViewEditorFrame::lenses(bool inactiveFirst) const
{
    const int active = activeLens();
    if (!dualSensor())
        return { active };
    if (inactiveFirst)
        return { 1 - active, active };
    return { 0, 1 };
}

bool LiveViewEditorFrame::multiViewShown(int lens) const
{
    return m_facts.multiViewShown(mainNode(), lens);
}

QRect LiveViewEditorFrame::textRect() const
{
    const tq::VideoElement* main = mainWidget();
    // Moves the left edge in by 5 and the right edge by 10, so a pane 640 wide at x 0 leaves a
    // text area 625 wide starting at x 5.
    return main ? main->framePane().adjusted(5, 0, -10, 0) : QRect();
}

QRect LiveViewEditorFrame::lensTextRect(int lens) const
{
    const tq::VideoElement* main = mainWidget();
    return main ? main->getEyeLimitRect(lens).adjusted(5, 0, -10, 0) : QRect();
}

// The area a control of this lens may cover: the camera's sub-view where one is found, otherwise
// the lens's picture. subViewRect() signals the lack of one by an invalid rectangle.
QRect LiveViewEditorFrame::limitRect(int lens) const
{
    const QRect subView = subViewRect(lens);
    return subView.isValid() ? subView : lensPicture(lens);
}

QRect LiveViewEditorFrame::lensPicture(int lens) const
{
    const tq::VideoElement* main = mainWidget();
    if (!main)
        return QRect();
    return dualSensor() ? main->getEyeLimitRect(lens) : main->framePane();
}

// Needs a main element, which it does not check; both callers do so first. The corners are rounded
// to whole pixels and both belong to the result, so x from 100 to 200 is 101 wide.
QRect LiveViewEditorFrame::shownSubView(const tq::SubViewWindow& window) const
{
    const tq::TOEParameters picture = mainWidget()->getDisplayParameters();
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    window.getCoords(&x1, &y1, &x2, &y2);
    const QPoint topLeft = tq::mapImageCoordsToDisplayCoords(QPointF(x1, y1), picture).toPoint();
    const QPoint bottomRight = tq::mapImageCoordsToDisplayCoords(QPointF(x2, y2), picture).toPoint();
    return QRect(topLeft, bottomRight);
}

namespace {

// Null when the id is empty, there is no session or the property is absent. The session reference
// taken here ends on return, so callers use the pointer at once and do not store it.
const tq::SubViewSetProperty* subViewSetOf(LiveViewCameraFacts& facts, const tq::NodeID& id)
{
    const boost::shared_ptr<tq::INodeConfigSession> session = id.isEmpty() ? nullptr : facts.getConfigSession(id);
    return session ? session->property<tq::SubViewSetProperty>(kSubViews) : nullptr;
}

} // namespace

QRect LiveViewEditorFrame::subViewRect(int lens) const
{
    const tq::VideoElement* main = mainWidget();
    // The camera's sub-views part the picture of both lenses (a stitched
    // panorama included); a picture of one lens is that lens's own.
    if (!main || main->getCamera() != tq::VideoElement::eCameraBoth)
        return QRect();
    const tq::SubViewSetProperty* set = subViewSetOf(m_facts, mainNode());
    if (!set)
        return QRect();
    const int index = tq::getSubWindowId(main->getTOEParameters(lens), lens);
    // An index outside the set means that the lens's current picture matches no stored sub-view,
    // and limitRect() then falls back to the lens's picture.
    if (index < 0 || index >= set->value().windows.size())
        return QRect();
    return shownSubView(set->value().windows.at(index));
}

// Pairs each rectangle with the lens it shows. Keep the set's order and leave no entry out,
// because pressSwitchesLens() hands the position in this list to the camera as the window number.
QList<QPair<QRect, int>> LiveViewEditorFrame::subViewsShown() const
{
    QList<QPair<QRect, int>> shown;
    const tq::VideoElement* main = mainWidget();
    if (!main || main->getCamera() != tq::VideoElement::eCameraBoth)
        return shown;
    if (const tq::SubViewSetProperty* set = subViewSetOf(m_facts, mainNode())) {
        for (const tq::SubViewWindow& window : set->value().windows)
            shown.append(qMakePair(shownSubView(window), window.cam));
    }
    return shown;
}

void LiveViewEditorFrame::clearControls()
{
    m_onScreen.clearOnScreenDisplay(true, true);
}

// Old controls go first, even if the editor is then refused. The caller must stop on false, as the
// refusal text, if there is one, is already on show.
bool LiveViewEditorFrame::admit(const Texts& texts)
{
    clearControls();
    tq::VideoElement* main = mainWidget();
    if (!main)
        return false;
    const tq::NodeID id = mainNode();
    const int lens = activeLens();
    // With two sensors, one lens without multi-view is enough to admit the editor; pressAllowed()
    // later turns down presses on the other lens.
    const bool multiView = dualSensor() ? multiViewShown(0) && multiViewShown(1) : multiViewShown(lens);
    if (multiView) {
        refuse(texts.multiView, textRect());
        return false;
    }
    if (main->isSubViewCropActive()) {
        refuse(texts.subView, textRect());
        return false;
    }
    if (m_views.mainNodeIsDualPano()) {
        if (m_views.mainNodePanoConfigActive()) {
            // The empty text makes this refusal silent: controls are deactivated and no message
            // appears.
            refuse(QString(), textRect());
            return false;
        }
        if (m_facts.displayMode(id, lens) != QLatin1String(tq::kDisplayMode_Simple)) {
            refuse(texts.fullImage, textRect());
            return false;
        }
    }
    return true;
}

void LiveViewEditorFrame::refuse(const QString& text, const QRect& rect)
{
    m_views.activateOnScreenControl(mainWidget(), false, -1);
    if (!text.isEmpty())
        showRefusal(text, rect);
}

void LiveViewEditorFrame::showRefusal(const QString& text, const QRect& rect)
{
    // Kept so that clearHint() can remove the text later. Only the latest text is remembered, and
    // a hint shown afterwards replaces this pointer.
    m_shared.state().onScreenText = tq::OnScreenHelper::showOnScreenText(owner(), display(), text, rect, false, kHintMs,
                                                                         Qt::AlignCenter, QPoint(0, 0), true);
}

void LiveViewEditorFrame::showHint(const QString& text, const QRect& rect, bool background)
{
    m_shared.state().onScreenText = tq::OnScreenHelper::showOnScreenText(owner(), display(), text, rect, true, kHintMs,
                                                                         Qt::AlignCenter, QPoint(0, 0), background);
}

// The text is not stored in the shared state, so clearHint() does not reach it.
void LiveViewEditorFrame::showSwitchedOff(const QString& text)
{
    tq::OnScreenHelper::showOnScreenText(owner(), display(), text, QRect(0, 0, -1, -1), true, kHintMs,
                                         Qt::AlignCenter, QPoint(0, 0), true);
}

void LiveViewEditorFrame::clearHint()
{
    LiveViewShared::State& state = m_shared.state();
    tq::VideoElement* main = mainWidget();
    if (state.onScreenText && main)
        main->clearOnScreenControl(state.onScreenText);
    // Dropped even without a main element, so that a later call cannot pass on an old pointer.
    state.onScreenText = nullptr;
}

// False means that the editor has to wait, and the caller must not draw its controls yet. The code
// is kept until LiveViewEditContext::zoomChanged() sees the full zoom-out, hides the progress
// display and asks for the editor again. That works only for codes it tests for; a waitCode of 85,
// for example, comes back as motion mode 85.
bool LiveViewEditorFrame::activate(int waitCode, int subWindow)
{
    if (m_views.activateOnScreenControl(mainWidget(), true, subWindow))
        return true;
    setPendingRedraw(waitCode);
    tq::OnScreenHelper::showOnScreenProgress(display(), kWaitMs, Qt::AlignHCenter | Qt::AlignBottom, QPoint(0, -32));
    return false;
}

// True tells the caller to hold back while the panorama has two sub-windows.
// LiveViewEditContext::subWindowsChanged() picks the code up when the count reaches 1.
bool LiveViewEditorFrame::dualPanoramaWaits(int waitCode)
{
    const tq::VideoElement* main = mainWidget();
    if (!main || !m_views.mainNodeIsDualPano() || main->tqfSubWindowCount() != 2)
        return false;
    setPendingRedraw(waitCode);
    return true;
}

// Counterpart of leave(), which enables both actions again without regard to their state before.
void LiveViewEditorFrame::disablePTZ()
{
    m_actions.setActionEnabled(tq::kActionHomeView, false);
    m_actions.setActionEnabled(tq::kActionCameraPTZ, false);
}

void LiveViewEditorFrame::connectPress(const char* slot)
{
    // An editor may be drawn again while it is open. Without this step each redraw would add a
    // connection, and one press would run the slot several times.
    disconnectPress(slot);
    if (display())
        QObject::connect(display(), SIGNAL(mousePressed(QMouseEvent*)), slotReceiver(), slot);
}

void LiveViewEditorFrame::disconnectPress(const char* slot)
{
    if (display())
        QObject::disconnect(display(), SIGNAL(mousePressed(QMouseEvent*)), slotReceiver(), slot);
}

// The slot must be the one given to connectPress(), or the connection stays. The PTZ states are
// read at this moment and passed on, so the deactivation works with the modes chosen now, not
// those from when the editor opened.
void LiveViewEditorFrame::leave(const char* slot, bool unsetCursor)
{
    disconnectPress(slot);
    m_views.deactivateOnScreenControl(mainWidget(), m_actions.actionChecked(tq::kActionCameraPTZ),
                                      m_actions.menuHandler().menuActionChecked(kModeSoftPTZ));
    if (unsetCursor && display() && display()->widget())
        display()->widget()->unsetCursor();
    m_actions.setActionEnabled(tq::kActionHomeView, true);
    m_actions.setActionEnabled(tq::kActionCameraPTZ, true);
}

void LiveViewEditorFrame::setCrossCursor()
{
    if (display() && display()->widget())
        display()->widget()->setCursor(Qt::CrossCursor);
}

// Finds the lens and the area that a press at this point would edit. Both results stay untouched
// when the point is outside the frame pane, but are already written when the multi-view check at
// the end refuses, so use them only on true.
bool LiveViewEditorFrame::pressAllowed(const QPoint& at, int* lens, QRect* limit) const
{
    const tq::VideoElement* main = mainWidget();
    if (!main || !main->framePane().contains(at))
        return false;
    *lens = activeLens();
    *limit = main->framePane();
    // A point in neither lens's rectangle counts as lens 0.
    if (dualSensor())
        *lens = main->getEyeLimitRect(1).contains(at) ? 1 : 0;
    const QList<QPair<QRect, int>> subViews = subViewsShown();
    if (subViews.isEmpty()) {
        *limit = limitRect(*lens);
    } else {
        // The first sub-view containing the point wins. If none does, the limit remains the whole
        // frame pane and the lens the one found above.
        for (const QPair<QRect, int>& subView : subViews) {
            if (!subView.first.contains(at))
                continue;
            // A stitched panorama's sub-view shows both lenses: the active
            // one is edited.
            if (dualSensor())
                *lens = subView.second;
            *limit = subView.first;
            break;
        }
    }
    // Only two-sensor cameras are checked per lens; for the others admit() has already refused
    // multi-view.
    return !(dualSensor() && multiViewShown(*lens));
}

// True means that the press fell on the other lens's sub-view and should not also start an edit,
// whether or not a session was there to take the click. With lens 0 active and sub-views for
// lenses 0 and 1, a press in the second sends clickWindow(1).
bool LiveViewEditorFrame::pressSwitchesLens(const QPoint& at) const
{
    const tq::VideoElement* main = mainWidget();
    if (!main || !dualSensor())
        return false;
    // The camera's sub-views in its set's order, else the widget's
    // (sub-view i of a picture of both lenses shows lens i).
    QList<QPair<QRect, int>> subViews = subViewsShown();
    if (subViews.isEmpty()) {
        const QList<QRect> views = main->getDisplaySubViewRects();
        for (int view = 0; view < views.size(); ++view)
            subViews.append(qMakePair(views.at(view), view));
    }
    for (int index = 0; index < subViews.size(); ++index) {
        if (!subViews.at(index).first.contains(at))
            continue;
        // A press on the lens being edited is left to the editor.
        if (subViews.at(index).second == activeLens())
            return false;
        // Held in a local so that the session lives through the call made on the bare interface
        // pointer below.
        const boost::shared_ptr<tq::IStepPTZControlSession> session = tq::NodeHelper().getStepPTZSession(mainNode());
        auto* click = session ? static_cast<tq::IClickWindowControl*>(session->getInterface(tq::IClickWindowControl::ID()))
                              : nullptr;
        if (click)
            click->clickWindow(index);
        return true;
    }
    return false;
}

// The centre decides for a control that spans both lenses: if lens 1 begins at x 320, one reaching
// from 200 to 400 has its centre at 300 and belongs to lens 0. The control must not be null when
// there are two sensors.
int LiveViewEditorFrame::lensOfControl(const tq::OnScreenControl* control) const
{
    const tq::VideoElement* main = mainWidget();
    if (!main || !dualSensor())
        return activeLens();
    const QPointF centre = control->shape().boundingRect().center();
    return main->getEyeLimitRect(1).contains(centre.toPoint()) ? 1 : 0;
}

QList<QPolygonF> LiveViewEditorFrame::toDisplay(int lens, const QList<QPolygonF>& camera) const
{
    return geometry().toDisplay(lens, camera, m_views.mainNodeIsDualPano());
}

QList<QPolygonF> LiveViewEditorFrame::toCamera(int lens, const QList<QPolygonF>& display) const
{
    return geometry().toCamera(lens, display, m_views.mainNodeIsDualPano());
}

QPolygon LiveViewEditorFrame::toCameraClipped(int lens, const QPolygonF& display) const
{
    return geometry().toCameraClipped(lens, display, m_views.mainNodeIsDualPano());
}

// Creating, changing and deleting all end in the same commit slot, which must take no arguments
// because changed() and deleted() carry none. A null control is passed over.
void LiveViewEditorFrame::connectControl(tq::OnScreenControl* control, const char* commitSlot, bool created) const
{
    if (!control)
        return;
    // The unique flag lets an editor call this again for the same control without committing each
    // change twice.
    const Qt::ConnectionType type = Qt::ConnectionType(Qt::AutoConnection | Qt::UniqueConnection);
    if (created)
        QObject::connect(control, SIGNAL(created(QRect)), slotReceiver(), commitSlot, type);
    QObject::connect(control, SIGNAL(changed()), slotReceiver(), commitSlot, type);
    QObject::connect(control, SIGNAL(deleted()), slotReceiver(), commitSlot, type);
}

int LiveViewEditorFrame::pendingRedraw() const
{
    return m_shared.state().pendingAction;
}

// There is room for one code, so a new one replaces an editor still waiting; 0 stands for none.
void LiveViewEditorFrame::setPendingRedraw(int code)
{
    m_shared.state().pendingAction = code;
}

// Built anew for each conversion from the current element and node, so no mapping outlives a
// change of camera.
AreaGeometry LiveViewEditorFrame::geometry() const
{
    return AreaGeometry(mainWidget(), mainNode());
}

int LiveViewEditorFrame::imageMirroring() const
{
    return LiveViewDisplayMode::mirroringOf(m_facts.getConfigSession(mainNode()));
}

// Evaluated on each call from the present mirroring. The conversions below, in both directions,
// take it from here, so that an area is shown and read back under the same rule.
bool LiveViewEditorFrame::turnedDoorStation() const
{
    return geometry().turnedDoorStation(imageMirroring());
}

QList<QPolygonF> LiveViewEditorFrame::transformedToDisplay(const QList<QPolygonF>& camera, bool rectified) const
{
    return geometry().transformedToDisplay(camera, rectified, turnedDoorStation());
}

QList<QPolygon> LiveViewEditorFrame::transformedToCamera(const QList<QPolygonF>& display, bool rectified) const
{
    return geometry().transformedToCamera(display, rectified, turnedDoorStation());
}

// Nothing is connected or kept here. The caller passes the returned control to connectControl() if
// its edits are to be committed.
tq::OnScreenControl* LiveViewEditorFrame::showDeskewed(const tq::BaseDefWindow& window, bool asPolygon,
                                                       int colour) const
{
    return geometry().showDeskewed(owner(), display(), window, asPolygon, colour, turnedDoorStation());
}

bool LiveViewEditorFrame::deskewedWindow(const tq::OnScreenControl* control, tq::BaseDefWindow* window) const
{
    return geometry().deskewedWindow(control, window, turnedDoorStation());
}
