#include "windows/LiveViewNodes.h"

#include "appblocks/ApplActionIds.h"
#include "appblocks/ControlDataWidget.h"
#include "appblocks/MenuHandler.h"
#include "appblocks/PictureElement.h"
#include "appblocks/TextElement.h"
#include "appblocks/LayoutViewer.h"
#include "appblocks/StAlarmRecycler.h"
#include "appblocks/StChannelRecycler.h"
#include "appblocks/VideoElement.h"
#include "basis/StBlockSignals.h"
#include "control/LiveViewContext.h"
#include "core/TqBehaviourPage.h"
#include "core/TqConnectionsPage.h"
#include "devicestore/Node.h"
#include "devicestore/NodeDB.h"
#include "os/KeyboardState.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPixmap>
#include <QWidget>

namespace {

// The actions of the door opener and the calls, ended by a step.
constexpr EApplAction kDoorAndCallActions[] = { tq::kActionDoorOpener, tq::kActionDoorOpenerMini,
                                                tq::kActionPickUp, tq::kActionPickUpMini };

constexpr EApplAction kActionPrivacy = 99;
constexpr int kNodeStatePrivacy = 7;

// The Mini Viewer's second view in the double display mode.
constexpr int kSecondViewPTZ = 9;

bool altHeld()
{
    return tq::KeyboardState::instance()->modifiers() & Qt::AltModifier;
}

} // namespace

LiveViewNodes::LiveViewNodes(LiveViewContext& context)
    : m_context(context)
{
    QWidget* window = m_context.windowWidget();
    m_sequencer.setParent(window);
    m_sequencer.setObjectName(QStringLiteral("sequencerTimer"));
    m_sequencer.setSingleShot(true);
    if (window->metaObject()->indexOfSlot("sequenceNodes()") >= 0)
        QObject::connect(&m_sequencer, SIGNAL(timeout()), window, SLOT(sequenceNodes()));
}

LiveViewNodes::~LiveViewNodes() = default;

// ---- Main camera -------------------------------------------------------------------

void LiveViewNodes::setMainNode(const tq::NodeID& id, bool retrieve, bool reload)
{
    m_context.state().mainNode = id;
    m_context.onScreenDisplay()->clear();
    updateNodeLabels(id);
    updatePrivacyAction(id);
    if (const tq::NodePtr node = tq::NodeDB::getDB()->node(id))
        m_context.menuHandler().setNodeControl(node->controlMode());
    if (retrieve) {
        m_context.menuHandler().enableActions();
        retrieveActions(id, reload);
    }
    m_warningDue.insert(id, true);
    m_context.connectAudioActions();
}

void LiveViewNodes::updateNodeLabels(const tq::NodeID& id)
{
    LiveViewContext::Displays& displays = m_context.state().displays;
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

void LiveViewNodes::updatePrivacyAction(const tq::NodeID& id)
{
    const bool privacy = m_context.nodeState(id) == kNodeStatePrivacy;
    if (privacy != m_context.actionChecked(kActionPrivacy))
        m_context.setActionChecked(kActionPrivacy, privacy, true);
}

void LiveViewNodes::retrieveActions(const tq::NodeID& id, bool enable)
{
    if (!inMainViews())
        return;
    m_context.enableSessions(enable);
    m_context.retrieveNodes(tq::NodeIDList{ id }, enable);
}

// ---- Camera lists -------------------------------------------------------------------

tq::NodeIDList LiveViewNodes::swappedToFront(const tq::NodeIDList& nodes, const tq::NodeID& id)
{
    tq::NodeIDList swapped = nodes;
    const int index = swapped.indexOf(id);
    if (index > 0)
        swapped.swapItemsAt(0, index);
    return swapped;
}

tq::NodeIDList LiveViewNodes::rotatedToFront(const tq::NodeIDList& nodes, const tq::NodeID& id)
{
    const int index = nodes.indexOf(id);
    if (index <= 0)
        return nodes;
    return nodes.mid(index) + nodes.mid(0, index);
}

tq::NodeIDList LiveViewNodes::movedToFront(const tq::NodeIDList& nodes, const tq::NodeID& id)
{
    tq::NodeIDList moved = nodes;
    const int index = moved.indexOf(id);
    if (index > 0)
        moved.move(index, 0);
    return moved;
}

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

template <typename Change>
void LiveViewNodes::changeMainLists(Change change)
{
    LiveViewContext::State& state = m_context.state();
    for (const int view : { LiveViewContext::eDefaultView, LiveViewContext::eMiniViewer })
        state.views[view].nodes = change(state.views[view].nodes);
}

void LiveViewNodes::switchMainNode(const tq::NodeID& id, bool rotate)
{
    LiveViewContext::State& state = m_context.state();
    if (state.currentView == LiveViewContext::eCameraOverview) {
        // From the overview to the front of the Default View.
        changeMainLists([&id](const tq::NodeIDList& nodes) { return movedToFront(nodes, id); });
        m_context.invokeWhenPresent("switchLayout(QString,bool)", Q_ARG(QString, QString()),
                                    Q_ARG(bool, state.orgaMode));
        return;
    }
    // The main camera again: the hand-over to the player is later work.
    if (id == state.mainNode)
        return;
    changeMainLists([&id, rotate](const tq::NodeIDList& nodes) {
        return rotate ? rotatedToFront(nodes, id) : swappedToFront(nodes, id);
    });
    tq::StChannelRecycler channels;
    tq::StAlarmRecycler alarms;
    m_context.setMainNode(id, true, false);
    m_context.startViewing(true, true);
}

int LiveViewNodes::currentCount() const
{
    const LiveViewContext::State& state = m_context.state();
    return state.views[state.currentView].nodes.size();
}

void LiveViewNodes::endDoorAndCalls()
{
    for (const EApplAction action : kDoorAndCallActions)
        m_context.setActionChecked(action, false, true);
}

void LiveViewNodes::switchNodes(bool back)
{
    if (currentCount() < 2)
        return;
    endDoorAndCalls();
    const bool backwards = back || altHeld();
    LiveViewContext::State& state = m_context.state();
    if (state.currentView == LiveViewContext::eCameraOverview) {
        tq::NodeIDList& nodes = state.views[LiveViewContext::eCameraOverview].nodes;
        nodes = stepped(nodes, backwards);
        checkOverviewBoxes();
    } else {
        changeMainLists([backwards](const tq::NodeIDList& nodes) { return stepped(nodes, backwards); });
    }
    showFirstCamera();
}

// A box is checked exactly when the Default View shows its camera.
void LiveViewNodes::checkOverviewBoxes()
{
    LiveViewContext::State& state = m_context.state();
    const LiveViewContext::ViewRecord& overview = state.views[LiveViewContext::eCameraOverview];
    const tq::NodeIDList& shown = state.views[LiveViewContext::eDefaultView].nodes;
    for (int i = 0; i < overview.nodes.size() && i < overview.secondList.size(); ++i) {
        QAbstractButton* box = qobject_cast<QAbstractButton*>(overview.secondList.at(i));
        if (!box)
            continue;
        tq::StBlockSignals blocker(box);
        box->setChecked(shown.contains(overview.nodes.at(i)));
    }
}

void LiveViewNodes::showFirstCamera()
{
    const LiveViewContext::State& state = m_context.state();
    const tq::NodeID first = state.views[state.currentView].nodes.value(0);
    tq::StChannelRecycler channels;
    tq::StAlarmRecycler alarms;
    m_context.setMainNode(first, true, false);
    m_context.startViewing(true, true);
}

void LiveViewNodes::switchNodesClockWise()
{
    if (m_context.state().currentView == LiveViewContext::eMiniViewer)
        switchMiniNodes(true);
    else
        switchNodes(true);
}

void LiveViewNodes::switchMiniNodes(bool back)
{
    if (currentCount() < 2)
        return;
    m_context.setActionChecked(tq::kActionDoorOpener, false, true);
    m_context.setActionChecked(tq::kActionDoorOpenerMini, false, true);
    LiveViewContext::State& state = m_context.state();
    if (state.currentView != LiveViewContext::eMiniViewer)
        return;
    if (state.playerShown)
        m_context.setActionChecked(tq::kActionSecondPlayer, false, false);
    else if (state.views[LiveViewContext::eMiniViewer].context == kSecondViewPTZ)
        m_context.setActionChecked(tq::kActionSecondView, false, false);
    // A step closes an open second view first.
    if (shownCount(LiveViewContext::eMiniViewer) == 2) {
        m_context.closeSecondView();
        m_context.arrangeSecondView();
        return;
    }
    switchNodes(back);
}

int LiveViewNodes::shownCount(int view) const
{
    const tq::LayoutViewer* viewer = m_context.layoutViewer();
    int shown = 0;
    for (tq::VideoElement* element : m_context.state().views[view].elements) {
        if (element && viewer && viewer->elementShown(element))
            ++shown;
    }
    return shown;
}

// ---- Sequencer ----------------------------------------------------------------------

int LiveViewNodes::viewingMs(int seconds)
{
    return (qBound(kMinSequenceSeconds, seconds, kMaxSequenceSeconds) - 2) * 1000;
}

bool LiveViewNodes::inMainViews() const
{
    const int view = m_context.state().currentView;
    return view == LiveViewContext::eDefaultView || view == LiveViewContext::eMiniViewer;
}

void LiveViewNodes::sequenceNodes(bool on)
{
    if (!inMainViews())
        return;
    if (!on || currentCount() < 2) {
        m_sequencer.stop();
        return;
    }
    m_context.setActionChecked(tq::kActionPlayer, false, false);
    m_preparePhase = true;
    m_sequencer.setSingleShot(true);
    m_sequencer.start(viewingMs(TqBehaviourPage::sequenceAfter()));
}

void LiveViewNodes::sequencerStep()
{
    if (currentCount() < 2)
        return;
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
    const LiveViewContext::State& state = m_context.state();
    const tq::NodeID next = state.views[state.currentView].nodes.value(1);
    if (nodeShown(next))
        return;
    const int index = state.currentView == LiveViewContext::eMiniViewer ? 1 : 0;
    tq::VideoElement* element = state.views[state.currentView].elements.value(index);
    if (!element)
        return;
    int viewMode = 0;
    float frameRate = 0.0f;
    TqConnectionsPage::largeViewSettingsForNode(next, false, viewMode, frameRate);
    element->setFrameRate(frameRate);
    element->startPrepareViewing(next, viewMode, kPrepareStreamMs);
}

void LiveViewNodes::setSequencerTime()
{
    if (inMainViews() && m_context.actionChecked(tq::kActionSequencer))
        m_sequencer.start(viewingMs(TqBehaviourPage::sequenceAfter()));
}

// ---- Shown cameras ------------------------------------------------------------------

bool LiveViewNodes::nodeShown(const tq::NodeID& id) const
{
    const LiveViewContext::State& state = m_context.state();
    const tq::LayoutViewer* viewer = m_context.layoutViewer();
    for (tq::VideoElement* element : state.views[state.currentView].elements) {
        if (element && element->getNodeID() == id && viewer && viewer->elementShown(element))
            return true;
    }
    return false;
}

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
    const LiveViewContext::State& state = m_context.state();
    const QList<tq::VideoElement*>& elements = state.views[state.currentView].elements;
    QList<tq::VideoElement*> clicked;
    if (state.currentView == LiveViewContext::eDefaultView) {
        // The player's main image is the last small image.
        tq::VideoElement* first = state.playerShown ? elements.value(elements.size() - 1) : elements.value(0);
        clicked.append(first);
        for (tq::VideoElement* element : elements) {
            if (element != first)
                clicked.append(element);
        }
    } else if (state.currentView == LiveViewContext::eMiniViewer) {
        clicked.append(elements.value(1));
    } else {
        clicked = elements;
    }
    for (tq::VideoElement* element : clicked) {
        if (element)
            element->userClick(true);
    }
}
