/*
 * Keeps the camera lists of the live view's views and the main camera in step with the node view,
 * the user's switching and the timed sequencer. The lists live in the shared state, and in the
 * Default View and the Mini Viewer the front entry is the camera to show. A switch therefore
 * reorders the lists first and then emits the signals that make the front entry the main camera
 * and start its viewing. Added and removed cameras also go to the sessions for observing and to
 * the store for saving. The sequencer alternates between preparing the second camera's stream and
 * stepping to it.
 */
#include "windows/LiveViewNodes.h"

#include "actiontable/ApplActionIds.h"
#include "nodewidgets/ControlDataWidget.h"
#include "cameramanagers/CoreManager.h"
#include "menuhandler/MenuHandler.h"
#include "layoutengine/PictureElement.h"
#include "layoutengine/TextElement.h"
#include "layoutengine/LayoutViewer.h"
#include "nodewidgets/StAlarmRecycler.h"
#include "nodewidgets/StChannelRecycler.h"
#include "layoutengine/VideoElement.h"
#include "LogQt.h"
#include "basis/StBlockSignals.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewStore.h"
#include "control/LiveViewViews.h"
#include "control/LiveViewCameraFacts.h"
#include "control/LiveViewSessions.h"
#include "control/LiveViewActions.h"
#include "core/TqBehaviourPage.h"
#include "core/TqConnectionsPage.h"
#include "core/TqMessageBox.h"
#include "devicestore/Node.h"
#include "devicestore/NodeDB.h"
#include "os/KeyboardState.h"
#include "tqcodec/TqPEGTimeConversion.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPixmap>
#include <QWidget>

namespace {

constexpr int kNodeStatePrivacy = 7;

// The Mini Viewer's second view: a second camera; the double display mode.
constexpr int kSecondViewCamera = 8;
constexpr int kSecondViewPTZ = 9;

// Reads the keyboard at the moment of the call. Callers combine it with their own direction by
// "or", so Alt turns a forward step into a backward one but leaves a backward step as it is.
bool altHeld()
{
    return tq::KeyboardState::instance()->modifiers() & Qt::AltModifier;
}

} // namespace

LiveViewNodes::LiveViewNodes(LiveViewShared& shared, LiveViewShell& shell, LiveViewStore& store, LiveViewViews& views,
                             LiveViewCameraFacts& facts, LiveViewSessions& sessions, LiveViewActions& actions)
    : m_shared(shared)
    , m_shell(shell)
    , m_store(store)
    , m_views(views)
    , m_facts(facts)
    , m_sessions(sessions)
    , m_actions(actions)
{
    QWidget* window = m_shell.windowWidget();
    m_sequencer.setParent(window);
    m_sequencer.setObjectName(QStringLiteral("sequencerTimer"));
    // The timer fires once per start: sequencerStep sets the interval of the next phase and starts
    // it again. A time-out that returns early therefore ends the sequence.
    m_sequencer.setSingleShot(true);
    QObject::connect(&m_sequencer, &QTimer::timeout, this, &LiveViewNodes::sequencerStep);
}

LiveViewNodes::~LiveViewNodes() = default;

// ---- Main camera -------------------------------------------------------------------

void LiveViewNodes::setMainNode(const tq::NodeID& id, bool retrieve, bool reload)
{
    LiveViewShared::State& state = m_shared.state();
    // The signals for the previous camera need its ID, so they go out before state.mainNode is
    // overwritten below.
    if (!state.mainNode.isEmpty()) {
        emit busyStateDone(state.mainNode);
        emit busyBackgroundDone(state.mainNode);
    }
    // Setting the same camera again leaves the door, the light and the format menu alone; only a
    // real change resets them. The comparison too must come before the assignment.
    if (id != state.mainNode) {
        endDoorAndLight();
        // The display modes and sub-views of the camera before are not the
        // new one's: its first frame fills the menu again.
        m_actions.menuHandler().showToolButtonMenu(tq::kActionFormat, false);
    }
    state.mainNode = id;
    emit onScreenClearWanted(true, true);
    updateNodeLabels(id);
    emit audioActionsWanted(id);
    updatePrivacyAction(id);
    if (const tq::NodePtr node = tq::NodeDB::getDB()->node(id))
        m_actions.menuHandler().setNodeControl(node->controlMode());
    // Without retrieve the camera is only entered and labelled; its actions and sessions stay
    // untouched. The value of reload is passed on as the enable flag of the sessions, and the
    // empty previous ID means that no other camera is cancelled.
    if (retrieve) {
        m_actions.menuHandler().enableActions();
        retrieveActions(id, reload, tq::NodeID());
    }
    // Arms the panorama warning anew each time a camera is made the main one; panoConfigModeActive
    // uses it up.
    m_warningDue.insert(id, true);
    emit audioConnectWanted();
}

// A camera that the database does not know gets the caption "No source", and the method ends
// there: the bandwidth and control-mode icons keep their last picture. Display elements that do
// not exist in the current layout are null and are skipped.
void LiveViewNodes::updateNodeLabels(const tq::NodeID& id)
{
    LiveViewShared::Displays& displays = m_shared.state().displays;
    const tq::NodePtr node = tq::NodeDB::getDB()->node(id);
    const QString name = node ? node->name() : QCoreApplication::translate("OrvaneWindow", "No source");
    for (tq::TextElement* caption : displays.captions) {
        if (caption)
            caption->setText(name);
    }
    if (!node)
        return;
    if (displays.bandwidth)
        displays.bandwidth->setPixmap(
            tq::ControlDataWidget::bandwidthIcon(tq::NodeDB::getDB()->nodeBandwidth(id), true));
    if (displays.controlMode)
        displays.controlMode->setPixmap(tq::ControlDataWidget::controlModeIcon(node->controlMode(), true));
}

// Brings the privacy action in line with the camera's node state. When the check mark already
// agrees, nothing is emitted, so privacyStateWanted goes out only on a change.
void LiveViewNodes::updatePrivacyAction(const tq::NodeID& id)
{
    const bool privacy = m_facts.nodeState(id) == kNodeStatePrivacy;
    if (privacy == m_actions.actionChecked(tq::kActionPrivacy))
        return;
    emit privacyStateWanted(privacy);
    m_actions.setActionChecked(tq::kActionPrivacy, privacy, true);
}

// For one camera, and only in the Default View and the Mini Viewer; in other views the call does
// nothing. The previous camera is cancelled first, provided that it is named and still in the
// database. The elements' PTZ and IO settings are made before the new camera is retrieved.
void LiveViewNodes::retrieveActions(const tq::NodeID& id, bool enable, const tq::NodeID& previous)
{
    if (!inMainViews())
        return;
    if (!previous.isEmpty() && tq::NodeDB::getDB()->node(previous))
        m_sessions.cancelNodes(QStringList{ previous });
    m_sessions.enableSessions(enable);
    m_sessions.retrieveNodes(tq::NodeIDList{ id }, enable);
}

// The list form has no check of the current view, so the caller decides when it fits. With cancel,
// the same cameras are cancelled before they are retrieved again.
void LiveViewNodes::retrieveActions(const tq::NodeIDList& ids, bool enable, bool cancel)
{
    if (cancel)
        m_sessions.cancelNodes(ids);
    m_sessions.enableSessions(enable);
    m_sessions.retrieveNodes(ids, enable);
}

// Sets PTZ and node IO on the elements of the current view. With three images in the Default View
// and enable true, the first gets PTZ (true, true) and IO (true, true), the other two PTZ (false,
// false) and IO (true, false). In the remaining views, apart from the Mini Viewer, every existing
// element is treated like that first one.
void LiveViewNodes::enableSessions(bool enable)
{
    const LiveViewShared::State& state = m_shared.state();
    const QList<tq::VideoElement*>& elements = state.views[state.currentView].elements;
    switch (state.currentView) {
    case LiveViewShared::eDefaultView:
        for (int i = 0; i < elements.size(); ++i) {
            tq::VideoElement* element = elements.at(i);
            if (!element)
                continue;
            // The main image as asked; the small images without PTZ.
            m_views.enablePTZ(element, i == 0, i == 0 && enable);
            m_views.enableNodeIO(element, true, i == 0 && enable);
        }
        break;
    case LiveViewShared::eMiniViewer:
        // The Mini Viewer's own image (first); its second view behind it.
        if (tq::VideoElement* element = elements.value(0)) {
            m_views.enablePTZ(element, true, enable);
            m_views.enableNodeIO(element, true, enable);
        }
        break;
    default:
        for (tq::VideoElement* element : elements) {
            if (!element)
                continue;
            m_views.enablePTZ(element, true, enable);
            m_views.enableNodeIO(element, true, enable);
        }
        break;
    }
}

// ---- Node view ----------------------------------------------------------------------

void LiveViewNodes::setNodeView(const tq::NodeViewPtr& view)
{
    // By signature: a restore stops and resumes these connections by it.
    if (m_nodeView) {
        // Disconnecting first also covers a call with the view already held: it is connected again
        // below and does not report each camera twice.
        QObject::disconnect(m_nodeView.get(), SIGNAL(nodeAdded(tq::NodeID,int)), this,
                            SLOT(nodeActivated(tq::NodeID,int)));
        QObject::disconnect(m_nodeView.get(), SIGNAL(nodeRemoved(tq::NodeID,int)), this,
                            SLOT(nodeDeactivated(tq::NodeID,int)));
    }
    // A null view only drops the connections; the camera lists keep their last content.
    m_nodeView = view;
    if (!view)
        return;
    QObject::connect(view.get(), SIGNAL(nodeAdded(tq::NodeID,int)), this, SLOT(nodeActivated(tq::NodeID,int)));
    QObject::connect(view.get(), SIGNAL(nodeRemoved(tq::NodeID,int)), this, SLOT(nodeDeactivated(tq::NodeID,int)));
    LiveViewShared::State& state = m_shared.state();
    // The view holds any number of cameras; the window takes 16.
    const tq::NodeIDList cameras = view->nodeIdList().mid(0, LiveViewShared::sMaxNodes);
    tq::NodeIDList& mainNodes = state.views[LiveViewShared::eDefaultView].nodes;
    // The comparison includes the order: the same cameras in another order count as a change and
    // rebuild the view. Equal lists leave sessions and layout as they are.
    if (cameras == mainNodes)
        return;
    // mainNodes refers to the list inside the shared state, so observing the old cameras has to
    // end before the next line replaces them.
    m_sessions.observeNodes(mainNodes, false);
    mainNodes = cameras;
    state.views[LiveViewShared::eMiniViewer].nodes = cameras;
    // Worked out before versionsChanged goes out, so that receivers find the value for the new
    // cameras.
    state.nodesUpToDate =
        tq::CoreManager::nodesUpToDate(cameras, tq::CoreManager::sMinVersion, tq::CoreManager::sMaxVersion);
    emit versionsChanged();
    m_sessions.observeNodes(cameras, true);
    rebuildCurrentView();
}

tq::NodeViewPtr LiveViewNodes::nodeView() const
{
    return m_nodeView;
}

// Asks for a switch to the layout that is already active, which builds the view again from the
// changed lists. Before the viewer has a layout there is nothing to rebuild, and the call is
// dropped.
void LiveViewNodes::rebuildCurrentView()
{
    const tq::LayoutViewer* viewer = m_shell.layoutViewer();
    if (!viewer || viewer->layouts().isEmpty())
        return;
    emit layoutSwitchWanted(viewer->layoutName(), m_shared.state().orgaMode);
}

// The mode flag counts only while the Camera Overview is the current view, since the flag can stay
// set in the state when another view is open.
bool LiveViewNodes::inOrganisationMode() const
{
    const LiveViewShared::State& state = m_shared.state();
    return state.currentView == LiveViewShared::eCameraOverview && state.orgaMode;
}

// The box of the overview's element that shows the camera, quietly: the
// lists stay as they are.
void LiveViewNodes::setOverviewBox(const tq::NodeID& id, bool checked)
{
    const LiveViewShared::ViewRecord& overview = m_shared.state().views[LiveViewShared::eCameraOverview];
    // Boxes and elements belong together by index; the shorter of the two lists sets the limit.
    for (int i = 0; i < overview.elements.size() && i < overview.secondList.size(); ++i) {
        const tq::VideoElement* element = overview.elements.at(i);
        QObject* box = overview.secondList.at(i);
        if (!element || !box || element->getNodeID() != id)
            continue;
        // Blocks the box's signals while its mark is set, so that the change is not taken for a
        // click by the user.
        tq::StBlockSignals blocker(box);
        box->setProperty("checked", checked);
    }
}

// Outside the organisation mode a new camera goes to the front of both main lists: [1, 2] with
// camera 3 becomes [3, 1, 2]. A camera already listed keeps its place, so no duplicate arises. In
// the organisation mode only the check box follows. Observing and saving happen either way.
void LiveViewNodes::nodeActivated(const tq::NodeID& id)
{
    if (inOrganisationMode()) {
        setOverviewBox(id, true);
    } else {
        changeMainLists([&id](const tq::NodeIDList& nodes) {
            if (nodes.contains(id))
                return nodes;
            return tq::NodeIDList{ id } + nodes;
        });
        rebuildCurrentView();
    }
    m_sessions.observeNodes(QStringList{ id }, true);
    m_store.writeSettings();
    m_store.emitSaveNodes();
}

// Slot for the node view's signal, whose second argument is not used: the camera goes to the front
// whatever its value.
void LiveViewNodes::nodeActivated(const tq::NodeID& id, int)
{
    nodeActivated(id);
}

void LiveViewNodes::nodeDeactivated(const tq::NodeID& id, int)
{
    nodeDeactivated(id);
}

// The counterpart of nodeActivated: observing ends first, then the camera leaves both main lists,
// or only its box is unchecked in the organisation mode. If it is in neither list, the lists stay
// the same, but the view is still rebuilt and the settings are saved.
void LiveViewNodes::nodeDeactivated(const tq::NodeID& id)
{
    m_sessions.observeNodes(QStringList{ id }, false);
    if (inOrganisationMode()) {
        setOverviewBox(id, false);
    } else {
        changeMainLists([&id](tq::NodeIDList nodes) {
            nodes.removeAll(id);
            return nodes;
        });
        rebuildCurrentView();
    }
    m_store.writeSettings();
    m_store.emitSaveNodes();
}

// Does not touch the lists or the layout; only the sessions and the stored settings follow.
// Removed cameras come first, so a camera named in both lists ends up observed.
void LiveViewNodes::overviewListsChanged(const tq::NodeIDList& added, const tq::NodeIDList& removed)
{
    if (!removed.isEmpty())
        m_sessions.observeNodes(removed, false);
    if (!added.isEmpty())
        m_sessions.observeNodes(added, true);
    m_store.writeSettings();
    m_store.emitSaveNodes();
}

// ---- Panorama configuration warning ----------------------------------------------------

void LiveViewNodes::panoConfigModeActive(const tq::NodeID& id)
{
    // A camera that was never the main one has no entry and gives no warning.
    if (!m_warningDue.value(id, false))
        return;
    // While the user is in Panorama Installation the warning is held back, not used up: the flag
    // stays set, and a later report can still show it.
    if (m_actions.actionEnabled(tq::kActionPanoramaInstallation)
        && m_actions.actionChecked(tq::kActionPanoramaInstallation))
        return;
    // Cleared before the box opens, so that further reports for this camera stay silent until
    // setMainNode arms the warning again.
    m_warningDue.insert(id, false);
    warnPanoConfigMode();
}

void LiveViewNodes::warnPanoConfigMode()
{
    const tq::NodePtr node = tq::NodeDB::getDB()->node(m_shared.state().mainNode);
    const QString text =
        QCoreApplication::translate("OrvaneWindow",
                                    "The Panorama View Configuration mode of camera %1 is active.\nOrvane will "
                                    "operate with limited features.\nYou can configure this Panorama mode as "
                                    "follows: Activate 'Image Formats and Views' and click on 'Panorama "
                                    "Installation'.")
            .arg(node ? node->name() : QString());
    TqMessageBox box(QMessageBox::Information, text, QMessageBox::Ok, m_shell.windowWidget());
    box.setWindowModal();
    box.ask();
}

// ---- Camera lists -------------------------------------------------------------------

tq::NodeIDList LiveViewNodes::swappedToFront(const tq::NodeIDList& nodes, const tq::NodeID& id)
{
    // Exchanges two places and leaves the others: [1, 2, 3, 4] with camera 3 becomes [3, 2, 1, 4].
    // A camera that is in front already or missing (index 0 or -1) leaves the list unchanged.
    tq::NodeIDList swapped = nodes;
    const int index = swapped.indexOf(id);
    if (index > 0)
        swapped.swapItemsAt(0, index);
    return swapped;
}

// Keeps the cyclic order: [1, 2, 3, 4] with camera 3 becomes [3, 4, 1, 2]. A missing camera leaves
// the list as it is.
tq::NodeIDList LiveViewNodes::rotatedToFront(const tq::NodeIDList& nodes, const tq::NodeID& id)
{
    const int index = nodes.indexOf(id);
    if (index <= 0)
        return nodes;
    return nodes.mid(index) + nodes.mid(0, index);
}

// Pulls one camera out and keeps the order of the rest: [1, 2, 3, 4] with camera 3 becomes [3, 1,
// 2, 4].
tq::NodeIDList LiveViewNodes::movedToFront(const tq::NodeIDList& nodes, const tq::NodeID& id)
{
    tq::NodeIDList moved = nodes;
    const int index = moved.indexOf(id);
    if (index > 0)
        moved.move(index, 0);
    return moved;
}

// One step forward makes [1, 2, 3] into [2, 3, 1], one step back into [3, 1, 2]. The size check
// also keeps takeFirst and takeLast away from an empty list.
tq::NodeIDList LiveViewNodes::stepped(const tq::NodeIDList& nodes, bool back)
{
    tq::NodeIDList next = nodes;
    if (next.size() < 2)
        return next;
    if (back)
        next.prepend(next.takeLast());
    else
        next.append(next.takeFirst());
    return next;
}

// Applies the change to the lists of the Default View and the Mini Viewer, each from its own
// content. The function runs twice, so it must not carry state from one call to the next. Changing
// cameras through here keeps the two views from drifting apart.
template <typename Change>
void LiveViewNodes::changeMainLists(Change change)
{
    LiveViewShared::State& state = m_shared.state();
    for (const int view : { LiveViewShared::eDefaultView, LiveViewShared::eMiniViewer })
        state.views[view].nodes = change(state.views[view].nodes);
}

// sender() gives the clicked element only while a signal is calling this slot. On a direct call,
// or with a sender of another type, the caller is null, and handOverToPlayer then does nothing.
void LiveViewNodes::switchMainNode(const tq::NodeID& id, bool rotate)
{
    switchMainNode(id, rotate, qobject_cast<tq::VideoElement*>(sender()));
}

void LiveViewNodes::switchMainNode(const tq::NodeID& id, bool rotate, tq::VideoElement* caller)
{
    LiveViewShared::State& state = m_shared.state();
    if (state.currentView == LiveViewShared::eCameraOverview) {
        // From the overview to the front of the Default View.
        changeMainLists([&id](const tq::NodeIDList& nodes) { return movedToFront(nodes, id); });
        emit layoutSwitchWanted(QString(), state.orgaMode);
        return;
    }
    // A click on the camera that is already the main one switches nothing. In the Default View it
    // hands the image over to the player, if that action is allowed.
    if (id == state.mainNode) {
        if (state.currentView == LiveViewShared::eDefaultView && m_actions.actionAllowed(tq::kActionPlayer))
            handOverToPlayer(caller);
        return;
    }
    // The lists must be reordered before the signals below, so that the new main camera already
    // stands in front when they are handled.
    changeMainLists([&id, rotate](const tq::NodeIDList& nodes) {
        return rotate ? rotatedToFront(nodes, id) : swappedToFront(nodes, id);
    });
    // Both objects live to the end of the method and so span the two signals.
    tq::StChannelRecycler channels;
    tq::StAlarmRecycler alarms;
    emit mainNodeWanted(id, true, false);
    emit viewingWanted(true, true);
}

void LiveViewNodes::handOverToPlayer(tq::VideoElement* caller)
{
    tq::VideoElement* embedded = caller ? caller->embeddedElement() : nullptr;
    if (!embedded)
        return;
    // An embedded image that is not playing has no time to hand over, so the player is switched
    // off instead.
    if (embedded->state() != tq::NodeWidget::eStatePlaying) {
        m_actions.setActionChecked(tq::kActionPlayer, false, false);
        return;
    }
    LiveViewShared::State& state = m_shared.state();
    // The time is stored before the player action is checked, so that it is in place when the
    // action takes effect. With the player already on, its main image is moved to that time
    // directly.
    state.secondTime = embedded->frameTime();
    TQ_LOG(1) << L"OrvaneWindow::switchMainNode - set player to: "
              << tq::formatDateTime(state.secondTime, false, QLocale::ShortFormat, QLocale::ShortFormat);
    if (!m_actions.actionChecked(tq::kActionPlayer)) {
        m_actions.setActionChecked(tq::kActionPlayer, true, false);
    } else if (tq::VideoElement* main = m_views.mainVideoElement()) {
        main->setTimePos(state.secondTime);
    }
}

int LiveViewNodes::currentCount() const
{
    const LiveViewShared::State& state = m_shared.state();
    return state.views[state.currentView].nodes.size();
}

// A name for which the window has no timer is ignored.
void LiveViewNodes::stopWindowTimer(const char* name)
{
    if (QTimer* timer = m_shell.windowTimer(name))
        timer->stop();
}

// The audio family's time-outs must not act on the next camera: the door
// closes, the call and the timed microphone end with the switch.
void LiveViewNodes::endDoor()
{
    stopWindowTimer("doorOpenTimer");
    m_actions.setActionChecked(tq::kActionDoorOpener, false, true);
    m_actions.setActionChecked(tq::kActionDoorOpenerMini, false, true);
}

// The light and door buttons show the main camera's: another camera's
// light or buzzer is none of the new one's. Only the marks go; the door
// station keeps its light as it is.
void LiveViewNodes::endDoorAndLight()
{
    endDoor();
    m_actions.setActionChecked(tq::kActionLight, false, true);
    m_actions.setActionChecked(tq::kActionLightMini, false, true);
}

void LiveViewNodes::endDoorAndCalls()
{
    endDoor();
    stopWindowTimer("microOnTimer");
    stopWindowTimer("intercomTimer");
    m_actions.setActionChecked(tq::kActionPickUp, false, true);
    m_actions.setActionChecked(tq::kActionPickUpMini, false, true);
}

// Steps the current view's cameras by one place and shows the one now in front. With fewer than
// two cameras nothing happens at all, and a running call or an open door stays. The overview steps
// its own list alone; elsewhere the two main lists step together.
void LiveViewNodes::switchNodes(bool back)
{
    if (currentCount() < 2)
        return;
    endDoorAndCalls();
    const bool backwards = back || altHeld();
    LiveViewShared::State& state = m_shared.state();
    if (state.currentView == LiveViewShared::eCameraOverview) {
        tq::NodeIDList& nodes = state.views[LiveViewShared::eCameraOverview].nodes;
        nodes = stepped(nodes, backwards);
        // After the step each box stands for another camera, so the marks are worked out again
        // from the Default View's list.
        checkOverviewBoxes();
    } else {
        changeMainLists([backwards](const tq::NodeIDList& nodes) { return stepped(nodes, backwards); });
    }
    showFirstCamera();
}

// A box is checked exactly when the Default View shows its camera.
void LiveViewNodes::checkOverviewBoxes()
{
    LiveViewShared::State& state = m_shared.state();
    const LiveViewShared::ViewRecord& overview = state.views[LiveViewShared::eCameraOverview];
    const tq::NodeIDList& shown = state.views[LiveViewShared::eDefaultView].nodes;
    for (int i = 0; i < overview.nodes.size() && i < overview.secondList.size(); ++i) {
        QAbstractButton* box = qobject_cast<QAbstractButton*>(overview.secondList.at(i));
        if (!box)
            continue;
        tq::StBlockSignals blocker(box);
        box->setChecked(shown.contains(overview.nodes.at(i)));
    }
}

// An empty list gives an empty ID, which is passed on as the new main camera. The two scope
// objects outlive both signals, as in switchMainNode.
void LiveViewNodes::showFirstCamera()
{
    const LiveViewShared::State& state = m_shared.state();
    const tq::NodeID first = state.views[state.currentView].nodes.value(0);
    tq::StChannelRecycler channels;
    tq::StAlarmRecycler alarms;
    emit mainNodeWanted(first, true, false);
    emit viewingWanted(true, true);
}

// This direction is the backward step: from [1, 2, 3] camera 3 comes to the front. The Mini Viewer
// has its own method because of its second view.
void LiveViewNodes::switchNodesClockWise()
{
    if (m_shared.state().currentView == LiveViewShared::eMiniViewer)
        switchMiniNodes(true);
    else
        switchNodes(true);
}

void LiveViewNodes::switchMiniNodes(bool back)
{
    if (currentCount() < 2)
        return;
    endDoor();
    LiveViewShared::State& state = m_shared.state();
    if (state.currentView != LiveViewShared::eMiniViewer)
        return;
    // The second player or the PTZ second view is switched off before the images are counted, as
    // doing so can change what the layout shows.
    if (state.playerShown)
        m_actions.setActionChecked(tq::kActionSecondPlayer, false, false);
    else if (state.views[LiveViewShared::eMiniViewer].context == kSecondViewPTZ)
        m_actions.setActionChecked(tq::kActionSecondView, false, false);
    const int shown = shownCount(LiveViewShared::eMiniViewer);
    if (m_actions.actionChecked(tq::kActionMicrophone) && m_actions.actionChecked(tq::kActionListen)) {
        // While the camera talks and listens the main image stays: the
        // second view shows the other cameras.
        tq::NodeIDList& cameras = state.views[LiveViewShared::eMiniViewer].nodes;
        // With the second view not yet open, this step only opens it as a camera view; the order
        // of the list stays.
        if (shown != 2) {
            emit secondViewWanted(kSecondViewCamera);
            emit secondViewArrangeWanted();
            tq::StChannelRecycler channels;
            tq::StAlarmRecycler alarms;
            emit viewingWanted(true, true);
        } else if (cameras.size() == 2) {
            emit secondViewCloseWanted();
            emit secondViewArrangeWanted();
        } else {
            // Only the places behind the main camera rotate, and only in the Mini Viewer's list.
            // [1, 2, 3, 4] becomes [1, 3, 4, 2] forward and [1, 4, 2, 3] back. At least three
            // cameras are present here, so index 1 exists.
            if (back || altHeld())
                cameras.insert(1, cameras.takeLast());
            else
                cameras.append(cameras.takeAt(1));
            tq::StChannelRecycler channels;
            tq::StAlarmRecycler alarms;
            emit secondViewNameWanted(cameras.at(1));
            emit viewingWanted(true, true);
        }
        return;
    }
    // A step closes an open second view first.
    if (shown == 2) {
        emit secondViewCloseWanted();
        emit secondViewArrangeWanted();
        return;
    }
    switchNodes(back);
}

// Counts the view's elements that the layout really shows; an element can exist without being
// shown. Without a layout viewer the count is 0.
int LiveViewNodes::shownCount(int view) const
{
    const tq::LayoutViewer* viewer = m_shell.layoutViewer();
    int shown = 0;
    for (tq::VideoElement* element : m_shared.state().views[view].elements) {
        if (element && viewer && viewer->elementShown(element))
            ++shown;
    }
    return shown;
}

// ---- Sequencer ----------------------------------------------------------------------

int LiveViewNodes::viewingMs(int seconds)
{
    // Two seconds come off the set time because every cycle also waits for the prepare phase. A
    // setting of 10 seconds within the limits gives (10 - 2) * 1000 = 8000 ms.
    return (qBound(kMinSequenceSeconds, seconds, kMaxSequenceSeconds) - 2) * 1000;
}

bool LiveViewNodes::inMainViews() const
{
    const int view = m_shared.state().currentView;
    return view == LiveViewShared::eDefaultView || view == LiveViewShared::eMiniViewer;
}

void LiveViewNodes::sequenceNodes(bool on)
{
    if (!inMainViews())
        return;
    // One camera alone cannot be sequenced, so switching on then acts like switching off.
    if (!on || currentCount() < 2) {
        m_sequencer.stop();
        return;
    }
    m_actions.setActionChecked(tq::kActionPlayer, false, false);
    // The first time-out prepares the next camera; only the one after it switches.
    m_preparePhase = true;
    m_sequencer.setSingleShot(true);
    m_sequencer.start(viewingMs(TqBehaviourPage::sequenceAfter()));
}

void LiveViewNodes::sequenceNodes()
{
    sequencerStep();
}

void LiveViewNodes::sequencerStep()
{
    // The sequencer steps the cameras of the Default View and the Mini
    // Viewer only; a time-out that reaches another view is dropped.
    if (!inMainViews() || currentCount() < 2)
        return;
    // Two time-outs make one cycle. The first starts the next camera's stream and waits
    // kPrepareMs; the second switches to that camera and waits the viewing time. The phase and the
    // interval are set before switchNodes emits its signals.
    if (m_preparePhase) {
        prepareNext();
        m_preparePhase = false;
        m_sequencer.setInterval(kPrepareMs);
    } else {
        m_preparePhase = true;
        m_sequencer.setInterval(viewingMs(TqBehaviourPage::sequenceAfter()));
        switchNodes(false);
    }
    m_sequencer.start();
}

// The next camera's stream starts on the image it is to take over, so that
// the step shows a running image at once.
void LiveViewNodes::prepareNext()
{
    const LiveViewShared::State& state = m_shared.state();
    // The second entry is the camera that a forward step brings to the front: [1, 2, 3] becomes
    // [2, 3, 1]. If the view shows it already, there is nothing to prepare.
    const tq::NodeID next = state.views[state.currentView].nodes.value(1);
    if (nodeShown(next))
        return;
    // The view's main image: in the Mini Viewer its own image, not the
    // second view behind it.
    tq::VideoElement* element = state.views[state.currentView].elements.value(0);
    if (!element)
        return;
    int viewMode = 0;
    float frameRate = 0.0f;
    // Fills viewMode and frameRate by reference. The frame rate is set on the element before the
    // prepared stream starts.
    TqConnectionsPage::largeViewSettingsForNode(next, false, viewMode, frameRate);
    element->setFrameRate(frameRate);
    element->startPrepareViewing(next, viewMode, kPrepareStreamMs);
}

// Starts the current wait afresh with the changed setting, but only while the sequencer is on. The
// phase is kept, so a prepared camera still comes next.
void LiveViewNodes::setSequencerTime()
{
    if (inMainViews() && m_actions.actionChecked(tq::kActionSequencer))
        m_sequencer.start(viewingMs(TqBehaviourPage::sequenceAfter()));
}

// ---- Shown cameras ------------------------------------------------------------------

bool LiveViewNodes::nodeShown(const tq::NodeID& id) const
{
    const LiveViewShared::State& state = m_shared.state();
    const tq::LayoutViewer* viewer = m_shell.layoutViewer();
    for (tq::VideoElement* element : state.views[state.currentView].elements) {
        if (element && element->getNodeID() == id && viewer && viewer->elementShown(element))
            return true;
    }
    return false;
}

// An empty list counts as shown.
bool LiveViewNodes::allNodesShown(const tq::NodeIDList& ids) const
{
    for (const tq::NodeID& id : ids) {
        if (!nodeShown(id))
            return false;
    }
    return true;
}

void LiveViewNodes::clickAllWidgets()
{
    const LiveViewShared::State& state = m_shared.state();
    const QList<tq::VideoElement*>& elements = state.views[state.currentView].elements;
    QList<tq::VideoElement*> clicked;
    if (state.currentView == LiveViewShared::eDefaultView) {
        // The player's main image is the last small image.
        tq::VideoElement* first = state.playerShown ? elements.value(elements.size() - 1) : elements.value(0);
        // The large image is clicked first. With elements [A, B, C] the order is A, B, C, and with
        // the player shown C, A, B. An empty list gives a null entry, which the last loop skips.
        clicked.append(first);
        for (tq::VideoElement* element : elements) {
            if (element != first)
                clicked.append(element);
        }
    } else if (state.currentView == LiveViewShared::eMiniViewer) {
        clicked.append(elements.value(0));
    } else {
        clicked = elements;
    }
    // Runs over a separate list, so a click that changes the view's elements does not disturb the
    // loop.
    for (tq::VideoElement* element : clicked) {
        if (element)
            element->userClick(true);
    }
}
