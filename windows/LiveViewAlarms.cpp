#include "windows/LiveViewAlarms.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "menuhandler/MenuHandler.h"
#include "nodewidgets/NodeAlarms.h"
#include "layoutengine/VideoElement.h"
#include "LogQt.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewViews.h"
#include "control/LiveViewSessions.h"
#include "control/LiveViewActions.h"
#include "core/TqBehaviourPage.h"
#include "core/TqPrefsTable.h"
#include "core/TqWindowPlacement.h"
#include "eventstore/AlarmEvent.h"
#include "devicestore/Node.h"
#include "devicestore/NodeDB.h"
#include "guidialogs/ShowOnceMessage.h"
#include "guitools/WindowFlags.h"
#include "os/DisplayKeepAwake.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// The player's tool-bar context.
constexpr int kPlayerContext = 1;
// The Default View's last small image: the main camera's second image.
constexpr int kLastSmallImage = 4;

const char kSequencerTimer[] = "sequencerTimer";

} // namespace

LiveViewAlarms::LiveViewAlarms(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views,
                               LiveViewSessions& sessions, LiveViewActions& actions)
    : m_shared(shared), m_shell(shell), m_views(views), m_sessions(sessions), m_actions(actions)
{
}

LiveViewAlarms::~LiveViewAlarms() = default;

bool LiveViewAlarms::inUse(const tq::NodeID& id) const
{
    return !id.isEmpty() && m_shared.state().views[LiveViewShared::eDefaultView].nodes.contains(id);
}

bool LiveViewAlarms::inMainViews() const
{
    const int view = m_shared.state().currentView;
    return view == LiveViewShared::eDefaultView || view == LiveViewShared::eMiniViewer;
}

bool LiveViewAlarms::inPlayerContext() const
{
    return m_shared.state().views[LiveViewShared::eDefaultView].context == kPlayerContext;
}

// ---- The alarm road ----------------------------------------------------------------

void LiveViewAlarms::nodeAlarm(const tq::NodeID& id, tq::EAlarmType type)
{
    if (!inUse(id))
        return;
    const tq::EAlarmType kind = type == tq::eAlarmTypeRing ? tq::eAlarmTypeRing : tq::eAlarmTypeAlarm;
    // The question of step 8 is about the main camera as the ring found it:
    // the switch of step 4 makes the ringing camera the main camera, and
    // would otherwise leave every ring unasked.
    const bool wasMain = id == m_shared.state().mainNode;

    // 1. The pending entry.
    tq::NodeAlarms::showNodeAlarm(id, kind);

    // 2. The looping sound.
    const bool sound = TqBehaviourPage::playSoundOnEvent(kind);
    if (sound)
        m_shell.startAlarmSound(TqBehaviourPage::soundFile(kind));

    // 3. The window comes to the front, its open dialogs above it.
    const bool popup = TqBehaviourPage::popupAppOnEvent(kind);
    if (popup)
        TqWindowPlacement::bringToFront(m_shell.windowWidget());

    // 4. The camera into the main image.
    switchTo(id, TqBehaviourPage::switchNodeOnEvent(kind));

    // 5. The Camera Overview button hints at a camera not shown.
    const bool show = TqBehaviourPage::showOnEvent(kind);
    const bool shown = m_views.nodeShown(id);
    if (show && !shown) {
        m_actions.menuHandler().setToolBarActionButton(tq::kActionOverview, tq::kLookAlarmOutsideView);
        m_actions.startAnimatingAction(tq::kActionOverview);
    }

    // 6. The call actions of a shown door station.
    if (shown && kind == tq::eAlarmTypeRing) {
        m_actions.startAnimatingAction(tq::kActionPickUp);
        m_actions.startAnimatingAction(tq::kActionPickUpMini);
    }

    // 7. The display stays awake, once per notification.
    if (show || sound || popup)
        tq::DisplayKeepAwake::instance()->keepDisplayAwake();

    // 8. The question: for another camera than the main camera, and for
    // the main camera only while a question is open (its call actions
    // serve otherwise). Answering is a road of Pick Up: a user who may not
    // pick up is not asked.
    if (kind != tq::eAlarmTypeRing || !m_actions.menuHandler().admitsRoad(tq::kActionPickUp))
        return;
    const bool open = tq::ShowOnceMessage::hasMessage(QString::fromLatin1(tq::kAskAcknowledge));
    if (!wasMain || open) {
        if (open)
            tq::ShowOnceMessage::clearMessage(QString::fromLatin1(tq::kAskAcknowledge));
        askAcceptCall(id, true);
    }
}

void LiveViewAlarms::switchTo(const tq::NodeID& id, bool wanted)
{
    if (!wanted || !inMainViews() || inPlayerContext())
        return;
    pauseSequencer();
    if (id != m_shared.state().mainNode)
        emit mainNodeSwitchWanted(id, true);
}

void LiveViewAlarms::pauseSequencer()
{
    if (!m_actions.actionChecked(tq::kActionSequencer))
        return;
    m_actions.startAnimatingAction(tq::kActionSequencer);
    if (QTimer* timer = m_shell.windowTimer(kSequencerTimer))
        timer->stop();
}

void LiveViewAlarms::nodeAckRequest(const tq::NodeID& id)
{
    if (tq::NodeAlarms::isAlarming(id, tq::eAlarmTypeAlarm))
        tq::NodeAlarms::hideNodeAlarm(id, false);
}

void LiveViewAlarms::nodeAckRequestCancelled(const tq::NodeID& id)
{
    if (!inUse(id))
        return;
    const QString key = QString::fromLatin1(tq::kAskAcknowledge);
    if (tq::ShowOnceMessage::hasMessage(key, QVariant(id)))
        tq::ShowOnceMessage::clearMessage(key);
    if (tq::NodeAlarms::isAlarming(id, tq::eAlarmTypeRing)) {
        m_actions.stopAnimatingAction(tq::kActionPickUp);
        m_actions.stopAnimatingAction(tq::kActionPickUpMini);
    }
    tq::NodeAlarms::hideNodeAlarm(id, false);
    nodeAcknowledged(m_shared.state().mainNode, tq::eAlarmTypeRing, false);
}

void LiveViewAlarms::acknowledged(int status)
{
    if (status != tq::AlarmEvent::eAckCallAccepted)
        return;
    m_actions.stopAnimatingAction(tq::kActionSequencer);
    m_actions.setActionChecked(tq::kActionSequencer, false, false);
}

// ---- The question ------------------------------------------------------------------

void LiveViewAlarms::askAcceptCall(const tq::NodeID& id, bool switchToMain)
{
    const tq::NodePtr node = tq::NodeDB::getDB()->node(id);
    const QString name = node ? node->name() : id;
    // The question runs a nested event loop: the window (and this family
    // with it) may be gone when it returns.
    const QPointer<QWidget> window(m_shell.windowWidget());
    QPointer<tq::ShowOnceMessage> box(new tq::ShowOnceMessage(
        QString::fromLatin1(tq::kAskAcknowledge), QMessageBox::Question,
        QCoreApplication::translate("OrvaneWindow", "Accept Call"),
        QCoreApplication::translate("OrvaneWindow", "Do you want to accept the incoming call from %1?").arg(name),
        QMessageBox::Yes | QMessageBox::No, window, tq::sheetDialogFlags(window), QVariant(id)));
    // The camera's name is outside input: shown as it is, never as markup.
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::WindowModal);
    box->setDefaultButton(QMessageBox::Yes);
    const int answer = box->exec();
    delete box.data();

    if (answer != QMessageBox::Yes && answer != QMessageBox::No)
        return;
    if (!window) {
        TQ_LOG(2) << L"OrvaneWindow::askAcceptCall - the window was closed, answer for " << id << L" dropped";
        return;
    }
    if (!inUse(id)) {
        TQ_LOG(2) << L"OrvaneWindow::askAcceptCall - " << id << L" is no longer in use, answer dropped";
        return;
    }
    if (answer == QMessageBox::Yes) {
        if (switchToMain)
            emit mainNodeSwitchWanted(id, true);
        m_sessions.acknowledgeNode(id, tq::AlarmEvent::eAckCallAccepted);
        tq::NodeAlarms::hideNodeAlarm(id, false);
        nodeAcknowledged(id, tq::eAlarmTypeRing, false);
        for (const EApplAction action :
             { tq::kActionListen, tq::kActionListenMini, tq::kActionPickUp, tq::kActionPickUpMini })
            m_actions.setActionChecked(action, true, false);
    } else {
        m_sessions.acknowledgeNode(id, tq::AlarmEvent::eAckCallDeclined);
        tq::NodeAlarms::hideNodeAlarm(id, false);
        nodeAcknowledged(id, tq::eAlarmTypeRing, false);
    }
}

// ---- Acknowledgement ---------------------------------------------------------------

void LiveViewAlarms::nodeAcknowledged(const tq::NodeID& id, tq::EAlarmType type, bool askAgain)
{
    if (type == tq::eAlarmTypeRing) {
        m_actions.stopAnimatingAction(tq::kActionPickUp);
        m_actions.stopAnimatingAction(tq::kActionPickUpMini);
        if (askAgain && m_actions.menuHandler().admitsRoad(tq::kActionPickUp)) {
            // After the question's nested loop the window may be gone; an
            // answer has run the acknowledgement itself.
            askAcceptCall(id, false);
            return;
        }
    }

    if (tq::NodeAlarms::numAlarms() == 0) {
        restoreOverviewButton();
        m_shell.stopAlarmSound();
    } else {
        if (m_views.allNodesShown(tq::NodeAlarms::alarmNodes()))
            restoreOverviewButton();
        if (tq::NodeAlarms::numAlarms(tq::eAlarmTypeAlarm) == 0)
            loopSound(tq::eAlarmTypeRing);
        else if (tq::NodeAlarms::numAlarms(tq::eAlarmTypeRing) == 0)
            loopSound(tq::eAlarmTypeAlarm);
    }

    if (m_actions.actionChecked(tq::kActionSequencer) && inMainViews()) {
        m_actions.stopAnimatingAction(tq::kActionSequencer);
        QTimer* timer = m_shell.windowTimer(kSequencerTimer);
        if (timer && !timer->isActive())
            timer->start();
    }
}

void LiveViewAlarms::restoreOverviewButton()
{
    m_actions.menuHandler().setToolBarActionButton(tq::kActionOverview, tq::kActionOverview);
    m_actions.stopAnimatingAction(tq::kActionOverview);
}

void LiveViewAlarms::loopSound(tq::EAlarmType type)
{
    m_shell.stopAlarmSound();
    if (TqBehaviourPage::playSoundOnEvent(type))
        m_shell.startAlarmSound(TqBehaviourPage::soundFile(type));
}

// ---- Automatic acknowledgement and flashes -------------------------------------------

void LiveViewAlarms::setAlarmBehaviour()
{
    tq::NodeAlarms::ackNodeAlarm(TqBehaviourPage::acknowledgeAfter());
    const bool showAlarm = TqBehaviourPage::showOnEvent(tq::eAlarmTypeAlarm);
    const bool showBell = TqBehaviourPage::showOnEvent(tq::eAlarmTypeRing);
    const auto flash = [&](tq::VideoElement* element, bool on) {
        if (!element)
            return;
        element->showNodeAlarm(on && showAlarm, tq::eAlarmTypeAlarm);
        element->showNodeAlarm(on && showBell, tq::eAlarmTypeRing);
    };

    const LiveViewShared::State& state = m_shared.state();
    const LiveViewShared::ViewRecord& view = state.views[state.currentView];
    switch (state.currentView) {
    case LiveViewShared::eDefaultView: {
        // The main image shows the main camera live or, in the player
        // context, recorded; the last small image shows it besides, and
        // flashes only while the main image plays recordings.
        const int cameras = qMin(view.elementCount, view.nodes.size());
        for (int i = 0; i < view.elements.size() && i < kLastSmallImage; ++i)
            flash(view.elements.at(i), i < cameras);
        flash(view.elements.value(kLastSmallImage), state.playerShown);
        break;
    }
    case LiveViewShared::eCameraOverview:
        for (tq::VideoElement* element : view.elements)
            flash(element, true);
        break;
    case LiveViewShared::eMiniViewer:
        flash(view.elements.value(0), true);
        break;
    default:
        break;
    }
}

// ---- New recorded events -------------------------------------------------------------

void LiveViewAlarms::eventCount(const tq::NodeID& id, int)
{
    const LiveViewShared::State& state = m_shared.state();
    const LiveViewShared::ViewRecord& view = state.views[LiveViewShared::eDefaultView];
    if (state.currentView == LiveViewShared::eDefaultView && id == state.mainNode && !inPlayerContext()) {
        // The main camera's second image shows its newest recorded image;
        // the spare small images before it the ones before that.
        if (tq::VideoElement* second = view.elements.value(kLastSmallImage))
            second->reloadImage(0);
        const int cameras = qMax(qMin(view.elementCount, view.nodes.size()), 1);
        int image = -1;
        for (int i = qMin(kLastSmallImage, view.elements.size()) - 1; i >= cameras; --i, --image)
            view.elements.at(i)->reloadImage(image);
    }
    switchTo(id, TqBehaviourPage::switchNodeOnEvent(tq::eAlarmTypeAlarm));
}

// ---- The cameras' own alarm sounds ---------------------------------------------------

QString LiveViewAlarms::nodeAlarmSound(const tq::NodeID& id)
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupVideoSources);
    settings.beginGroup(TqPrefsTable::escapedGroup(id));
    return settings.value(tq::kAlarmSound).toString();
}

void LiveViewAlarms::playAlarmSound()
{
    const LiveViewShared::State& state = m_shared.state();
    const LiveViewShared::ViewRecord& view = state.views[state.currentView];
    if (state.currentView == LiveViewShared::eDefaultView) {
        if (tq::VideoElement* main = view.elements.value(0))
            main->playAlert(nodeAlarmSound(state.mainNode));
    } else if (state.currentView == LiveViewShared::eCameraOverview) {
        // Bounded by the overview's camera list: a box without a camera
        // plays nothing.
        const int count = qMin(qMin(view.elements.size(), view.secondList.size()), view.nodes.size());
        for (int i = 0; i < count; ++i) {
            const QObject* box = view.secondList.at(i);
            if (box && box->property("checked").toBool() && view.elements.at(i))
                view.elements.at(i)->playAlert(nodeAlarmSound(view.nodes.at(i)));
        }
    }
}

void LiveViewAlarms::setAlarmSound()
{
    if (const QAction* action = qobject_cast<QAction*>(sender()))
        setNodeAlarmSound(action->data().toString());
}

void LiveViewAlarms::setNodeAlarmSound(const QString& sound)
{
    const LiveViewShared::State& state = m_shared.state();
    if (state.currentView == LiveViewShared::eDefaultView && !state.mainNode.isEmpty()) {
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupVideoSources);
        settings.beginGroup(TqPrefsTable::escapedGroup(state.mainNode));
        settings.setValue(tq::kAlarmSound, sound);
    }
    m_actions.menuHandler().setMenuActionChecked(tq::kActionAlarmSound, sound, true, false);
}
