/*
 * Fits the live view's tool bars to the camera on show and carries a concierge door station's bell
 * profiles and addressees between its sessions and the user. updateAudioActions() reads the
 * camera's abilities and hands them to the update of the default view or of the mini viewer, which
 * swaps buttons and enables them. enableConcierge() waits for both sessions, then fills the menu
 * whose entries lead to setActiveProfile(). The outcome of a commit comes back through the
 * concierge session's commit signal to a slot here, which passes it on as a signal of this class.
 */
#include "control/LiveViewDoorStation.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettingsKeys.h"
#include "cameramanagers/CoreManager.h"
#include "menuhandler/MenuHandler.h"
#include "sessionwindow/NodeHelper.h"
#include "sessionwindow/SessionConfigurator.h"
#include "layoutengine/VideoElement.h"
#include "basis/Connect.h"
#include "CameraPropertyIds.h"
#include "LogQt.h"
#include "control/LiveViewActions.h"
#include "control/LiveViewCameraFacts.h"
#include "control/LiveViewSessions.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "core/TqIntercomPage.h"
#include "deviceproperties/PropertyTypes.h"
#include "deviceproperties/SActiveProfile.h"
#include "doorstation/TqAddresseesDialog.h"
#include "guitools/WindowFlags.h"
#include "devicedriverkit/IConciergeSession.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QToolButton>
#include <QVariant>

namespace {

// A camera in this node state has its audio, mailbox and bell-profile buttons disabled, whatever
// its sessions report.
constexpr int kPrivacyState = 7;

// The bar's own arrangement may hold the action elsewhere: it is moved to
// where the camera wants it. An action in its place keeps its button (one
// held down, push-to-talk, stays held).
void place(tq::MenuHandler& bars, const QString& bar, EApplAction action, int position)
{
    // An action missing from the bar has index -1, which matches neither position the callers pass
    // (6 and 8), so it goes on to be added.
    if (bars.toolBarActions(bar).indexOf(action) == position)
        return;
    bars.removeToolBarAction(bar, action);
    bars.addToolBarAction(bar, action, position);
}

// Two actions side by side at 1 and 2, moved only when they are not there.
void placePair(tq::MenuHandler& bars, const QString& bar, EApplAction first, EApplAction second)
{
    // value() gives a default for an index past the end, so a bar with fewer than three actions is
    // simply taken as not arranged yet.
    const QList<EApplAction> actions = bars.toolBarActions(bar);
    if (actions.value(1) == first && actions.value(2) == second)
        return;
    // Both leave before either returns, so that the indices 1 and 2 count only the other actions:
    // from X, B, A the bar becomes X, then X, A, then X, A, B.
    bars.removeToolBarAction(bar, first);
    bars.removeToolBarAction(bar, second);
    bars.addToolBarAction(bar, first, 1);
    bars.addToolBarAction(bar, second, 2);
}

// Anchors the action to a neighbour instead of a fixed index, so that it follows that neighbour
// wherever the bar's arrangement has put it.
void placeBefore(tq::MenuHandler& bars, const QString& bar, EApplAction action, EApplAction before)
{
    const QList<EApplAction> actions = bars.toolBarActions(bar);
    const int index = actions.indexOf(action);
    // The test for index >= 0 matters: for a missing action index + 1 is 0, and a bar that starts
    // with the neighbour would wrongly pass as arranged.
    if (index >= 0 && actions.value(index + 1) == before)
        return;
    bars.removeToolBarAction(bar, action);
    bars.addToolBarAction(bar, action, bars.getAction(before));
}

} // namespace

// The views and the on-screen part serve only m_road, through which the camera's property sets and
// options are read.
LiveViewDoorStation::LiveViewDoorStation(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views,
                                         LiveViewCameraFacts& facts, LiveViewSessions& sessions,
                                         LiveViewActions& actions, LiveViewOnScreen& onScreen)
    : m_shared(shared)
    , m_shell(shell)
    , m_facts(facts)
    , m_sessions(sessions)
    , m_actions(actions)
    , m_road(shared, views, facts, sessions, onScreen)
{
}

// The first element of the default view or the mini viewer; null in the other views and in a view
// without elements. Callers take null as having no buttons to update.
tq::VideoElement* LiveViewDoorStation::element() const
{
    const LiveViewShared::State& state = m_shared.state();
    if (state.currentView != LiveViewShared::eDefaultView && state.currentView != LiveViewShared::eMiniViewer)
        return nullptr;
    return state.views[state.currentView].elements.value(0);
}

// The speaker option must offer a real choice and stand on a value other than 0. With the values 0
// and 1, a selected 1 gives true and a selected 0 gives false; an option with a single value gives
// false whatever it is.
bool LiveViewDoorStation::microphoneUsable(const tq::NodeID& id) const
{
    if (!m_road.supports(id, tq::ePsAudio))
        return false;
    const tq::LongOptionsProperty* option = m_road.read<tq::LongOptionsProperty>(id, CameraPropertyIds::kSpeaker);
    return option && option->value().count() >= 2 && option->value().getSelectedValue() != 0;
}

// ---- Tool bars ---------------------------------------------------------------------

void LiveViewDoorStation::updateAudioActions(const tq::NodeID& id)
{
    tq::VideoElement* widget = element();
    if (!widget)
        return;
    const bool doorStation = tq::CoreManager::doorstationNode(id);
    // Each update releases the talk buttons, so that talking does not carry over to the next
    // camera. The microphone keeps its check mark on a door station.
    m_actions.setActionChecked(tq::kActionTalk, false, true);
    m_actions.setActionChecked(tq::kActionTalkMini, false, true);
    if (!doorStation)
        m_actions.setActionChecked(tq::kActionMicrophone, false, true);

    const bool unlocked = m_facts.nodeState(id) != kPrivacyState;
    const bool audio = unlocked && widget->audioAvailable();
    const bool micro = unlocked && widget->microEnabled() && microphoneUsable(id);
    const int mode = TqIntercomPage::handsFreeMode();
    const bool intercom = m_facts.supportsIntercom(id);

    // Limited hands-free mode counts as no intercom for the bars: a camera that supports intercom
    // then gets listen and talk, and learns of the limit through intercomLimited below.
    if (m_shared.state().currentView == LiveViewShared::eDefaultView)
        updateDefaultView(id, intercom && mode != kLimitedIntercom, audio, micro);
    else
        updateMiniViewer(id, intercom && mode != kLimitedIntercom, audio, micro);

    m_actions.setActionEnabled(tq::kActionDoorStationOptions, doorStation);
    // The users are assigned to the contacts that only a concierge door
    // station keeps (openAccessControl): another door station has none to
    // offer.
    m_actions.setActionEnabled(tq::kActionDoorStationUsers, tq::CoreManager::conciergeNode(id));

    // The flags are set before update(), so that the repaint it asks for finds them all in place.
    widget->intercomLimited = intercom && mode == kLimitedIntercom;
    widget->doorStation = doorStation;
    widget->showSignalState = true;
    widget->update();
}

void LiveViewDoorStation::updateDefaultView(const tq::NodeID& id, bool intercom, bool audio, bool micro)
{
    tq::MenuHandler& bars = m_actions.menuHandler();
    const QString north = QLatin1String(tq::kToolbarNorth);
    const QString west = QLatin1String(tq::kToolbarWest);
    const bool player = m_shared.state().playerShown;

    // Mailbox and player share the place before the privacy action; the one that does not apply is
    // removed first.
    if (tq::CoreManager::conciergeNode(id)) {
        bars.removeToolBarAction(north, tq::kActionPlayer);
        placeBefore(bars, north, tq::kActionMailbox, tq::kActionPrivacy);
        emit unseenMessagesWanted();
    } else {
        bars.removeToolBarAction(north, tq::kActionMailbox);
        placeBefore(bars, north, tq::kActionPlayer, tq::kActionPrivacy);
    }

    // The player has no conversation: it listens and talks like any camera.
    if (player || !intercom) {
        // The conversation pair and the listen and talk pair share positions 1 and 2, so the
        // outgoing pair is removed before the other is placed.
        bars.removeToolBarAction(west, tq::kActionPickUp);
        bars.removeToolBarAction(west, tq::kActionHangUp);
        placePair(bars, west, tq::kActionTalk, tq::kActionListen);
        m_actions.setActionEnabled(tq::kActionListen, audio);
        m_actions.setActionEnabled(tq::kActionTalk, micro);
    } else {
        bars.removeToolBarAction(west, tq::kActionListen);
        bars.removeToolBarAction(west, tq::kActionTalk);
        placePair(bars, west, tq::kActionPickUp, tq::kActionHangUp);
        // Both buttons depend on audio alone. With audio but no usable microphone they are
        // enabled, where talk would be disabled.
        m_actions.setActionEnabled(tq::kActionPickUp, audio);
        m_actions.setActionEnabled(tq::kActionHangUp, audio);
    }

    // Alarm list and bell profiles take turns at position 8. The player gets the alarm list even
    // when the camera is a door station.
    if (player || !tq::CoreManager::doorstationNode(id)) {
        bars.removeToolBarAction(west, tq::kActionBellProfiles);
        place(bars, west, tq::kActionAlarmList, 8);
    } else {
        bars.removeToolBarAction(west, tq::kActionAlarmList);
        place(bars, west, tq::kActionBellProfiles, 8);
        // Only a concierge keeps bell profiles: another door station must
        // not offer those of the camera shown before it.
        if (!tq::CoreManager::conciergeNode(id))
            bars.showToolButtonMenu(tq::kActionBellProfiles, false);
    }
}

// Unlike the default view, this ignores the player. The intercom branch runs last and decides
// about the mailbox: a concierge in limited hands-free mode gets it at position 6 and loses it
// again below.
void LiveViewDoorStation::updateMiniViewer(const tq::NodeID& id, bool intercom, bool audio, bool micro)
{
    tq::MenuHandler& bars = m_actions.menuHandler();
    const QString mini = QLatin1String(tq::kToolbarMini);

    if (tq::CoreManager::conciergeNode(id)) {
        place(bars, mini, tq::kActionMailboxMini, 6);
        emit unseenMessagesWanted();
    } else {
        bars.removeToolBarAction(mini, tq::kActionMailboxMini);
    }

    if (intercom) {
        bars.removeToolBarAction(mini, tq::kActionListenMini);
        bars.removeToolBarAction(mini, tq::kActionTalkMini);
        placePair(bars, mini, tq::kActionPickUpMini, tq::kActionHangUpMini);
        m_actions.setActionEnabled(tq::kActionPickUpMini, audio);
        m_actions.setActionEnabled(tq::kActionHangUpMini, audio);
    } else {
        // The mini bar has no room for the mailbox beside listen and talk.
        bars.removeToolBarAction(mini, tq::kActionPickUpMini);
        bars.removeToolBarAction(mini, tq::kActionHangUpMini);
        bars.removeToolBarAction(mini, tq::kActionMailboxMini);
        placePair(bars, mini, tq::kActionTalkMini, tq::kActionListenMini);
        m_actions.setActionEnabled(tq::kActionListenMini, audio);
        m_actions.setActionEnabled(tq::kActionTalkMini, micro);
    }
}

void LiveViewDoorStation::setIntercomMode()
{
    updateAudioActions(m_shared.state().mainNode);
    emit audioActionsWanted();
    // Only mode 0 is passed on to the door stations; in the other modes just the buttons change.
    if (TqIntercomPage::handsFreeMode() != 0)
        return;
    // The default view's cameras are meant here even while the mini viewer is the current view.
    const tq::NodeIDList cameras = m_shared.state().views[LiveViewShared::eDefaultView].nodes;
    for (const tq::NodeID& camera : tq::CoreManager::doorstationNodes(cameras))
        m_sessions.setHandsFreeIntercom(camera);
}

void LiveViewDoorStation::audioMuted(const tq::NodeID& id, bool muted)
{
    const LiveViewShared::State& state = m_shared.state();
    if (!element() || id != state.mainNode)
        return;
    // The full update enables listen by the element's audio, so it must run before the two lines
    // below, which give the muted flag the last word.
    updateAudioActions(id);
    m_actions.setActionEnabled(tq::kActionListen, !muted);
    m_actions.setActionEnabled(tq::kActionListenMini, !muted);
}

// ---- Concierge -----------------------------------------------------------------------

void LiveViewDoorStation::enableConcierge(const tq::NodeID& id)
{
    if (id.isEmpty() || id != m_shared.state().mainNode)
        return;
    const tq::SessionConfigurator::ConfigSession session = m_facts.getConfigSession(id);
    const tq::SessionConfigurator::Concierge concierge = m_facts.nodeConciergeSession(id);
    if (!session || !concierge)
        return;
    // Nothing is touched until both sessions and both property sets are ready, so an early call
    // does no harm and a later one can do the work.
    if (!tq::NodeHelper::sessionReady(session) || !tq::NodeHelper::sessionReady(concierge)
        || !tq::NodeHelper::propertySetReady(session, tq::ePsVoip)
        || !tq::NodeHelper::propertySetReady(session, tq::ePsConcierge))
        return;
    const tq::SBellConfig config = tq::SessionConfigurator::getBellConfig(session);
    const QMap<long, tq::SBellAddressee> addressees =
        tq::SessionConfigurator::getBellAddressees(concierge, config.numberOfBells);
    const QMap<long, tq::SBellProfiles> profiles = tq::SessionConfigurator::getBellsProfiles(session, concierge);
    // Without addressees there is nothing to choose: the menu is hidden, no action is enabled and
    // no signal goes out.
    if (addressees.isEmpty()) {
        m_actions.menuHandler().showToolButtonMenu(tq::kActionBellProfiles, false);
        return;
    }
    // The menu first: an action that offers nothing stays disabled.
    fillBellProfileMenu(addressees, profiles);
    const bool unlocked = m_facts.nodeState(id) != kPrivacyState;
    for (EApplAction action : { tq::kActionMailbox, tq::kActionMailboxMini, tq::kActionBellProfiles })
        m_actions.setActionEnabled(action, unlocked);
    emit bellProfileMenuWanted(tq::kActionMailbox, addressees, profiles);
    emit bellProfileMenuWanted(tq::kActionMailboxMini, addressees, profiles);
    emit unseenMessagesWanted();
}

void LiveViewDoorStation::fillBellProfileMenu(const QMap<long, tq::SBellAddressee>& addressees,
                                              const QMap<long, tq::SBellProfiles>& profiles)
{
    tq::MenuHandler& menus = m_actions.menuHandler();
    QMenu* menu = menus.createToolButtonMenu(m_shell.windowWidget(), tq::kActionBellProfiles);
    if (!menu)
        return;
    menu->clear();
    // clear() drops the entries but not the sub-menus, which are children of the menu and would
    // pile up with each refill. Only direct children are listed, because deleting a sub-menu
    // already deletes whatever is nested in it.
    qDeleteAll(menu->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly));
    // One sub-menu per addressee that has profiles to choose from, the
    // active one checked.
    for (auto it = addressees.constBegin(); it != addressees.constEnd(); ++it) {
        const auto found = profiles.constFind(it.key());
        if (found == profiles.constEnd() || found->profiles.isEmpty())
            continue;
        auto* subMenu = new QMenu(QString(it.value()), menu);
        // One group per sub-menu, so that checking a profile for one addressee leaves the others'
        // check marks alone.
        auto* group = new QActionGroup(subMenu);
        group->setExclusive(true);
        for (int index = 0; index < found->profiles.size(); ++index) {
            QAction* entry = subMenu->addAction(found->profileName(index));
            entry->setCheckable(true);
            entry->setChecked(index == found->activeProfile);
            // The entry carries the addressee's key and the profile's index, which
            // setActiveProfile() reads back: the third profile of addressee 2 is stored as (2, 2).
            entry->setData(QVariant::fromValue(tq::SActiveProfile(it.key(), index)));
            group->addAction(entry);
            menus.connectRoad(tq::kActionBellProfiles, entry, &QAction::triggered, this,
                              [this, entry] { setActiveProfile(entry); });
        }
        menu->addMenu(subMenu);
    }
    menus.setToolButtonMenu(menus.toolButtonForAction(tq::kActionBellProfiles), menu);
    // Addressees whose profiles are all missing or empty leave the menu without entries, and it is
    // then hidden.
    menus.showToolButtonMenu(tq::kActionBellProfiles, !menu->isEmpty());
    // The button has no work of its own: pressing it opens the menu.
    if (QAction* bellProfiles = m_actions.getAction(tq::kActionBellProfiles))
        connect(bellProfiles, &QAction::triggered, this, &LiveViewDoorStation::showBellProfileMenu,
                Qt::UniqueConnection);
}

// Does nothing while the menu is hidden. The unique connection made on each refill keeps one press
// from opening the menu several times.
void LiveViewDoorStation::showBellProfileMenu()
{
    tq::MenuHandler& menus = m_actions.menuHandler();
    if (menus.toolButtonMenuShown(tq::kActionBellProfiles))
        menus.showActionMenu(tq::kActionBellProfiles);
}

void LiveViewDoorStation::setActiveProfile(QObject* sender)
{
    const QAction* entry = qobject_cast<const QAction*>(sender);
    if (!entry || !entry->data().canConvert<tq::SActiveProfile>())
        return;
    const tq::SActiveProfile chosen = entry->data().value<tq::SActiveProfile>();
    const tq::NodeID main = m_shared.state().mainNode;
    const tq::SessionConfigurator::ConfigSession session = m_facts.getConfigSession(main);
    const tq::SessionConfigurator::Concierge concierge = m_facts.nodeConciergeSession(main);
    if (main.isEmpty() || !session || !concierge)
        return;
    // The profiles are read anew because the menu may be older than the sessions. A choice whose
    // addressee is gone or whose index no longer fits is dropped: with three profiles, 0 to 2
    // pass.
    QMap<long, tq::SBellProfiles> profiles = tq::SessionConfigurator::getBellsProfiles(session, concierge);
    auto addressee = profiles.find(chosen.addressee);
    if (addressee == profiles.end() || chosen.profile < 0 || chosen.profile >= addressee->profiles.size())
        return;
    // Emitted only after all checks, so that a rejected choice does not leave the camera marked
    // busy with no commit to follow.
    emit busyStateWanted(main);
    addressee->activeProfile = chosen.profile;
    // The whole map is written back, with only the chosen addressee's active profile changed.
    tq::SessionConfigurator::setBellsProfiles(session, concierge, profiles, QLatin1String(tq::kOrvaneProfile));
    // Once per commit, however often a profile is chosen.
    const char* const answer = SLOT(conciergeProfileCommitted(bool,tq::SessionStatusInfo));
    tq::disconnect(concierge->commitSignal(), this, answer);
    tq::connect(concierge->commitSignal(), this, answer);
    // Committed after connecting, so that even an immediate answer reaches the slot.
    concierge->commit(true);
}

void LiveViewDoorStation::openAccessControl()
{
    // The id is copied and the session fetched before the dialog opens: exec() runs its own event
    // loop, in which the main camera can change, and the commit must still go to the camera the
    // dialog was opened for.
    const tq::NodeID main = m_shared.state().mainNode;
    const tq::SessionConfigurator::Concierge concierge = m_facts.nodeConciergeSession(main);
    if (!concierge) {
        TQ_LOG(3) << L"OrvaneWindow::openAccessPlanner() -> node concierge session for nodeId " << main;
        return;
    }
    tq::TqAddresseesDialog dialog(concierge, m_facts.getConfigSession(main), m_shell.windowWidget(),
                                  tq::dialogFlags(true));
    // A cancelled dialog ends here without a commit.
    if (dialog.exec() != QDialog::Accepted)
        return;
    TQ_LOG(1) << L"OrvaneWindow::openAccessPlanner() -> commit concierge config for " << main;
    const char* const answer = SLOT(conciergeAddresseesCommitted(bool,tq::SessionStatusInfo));
    tq::disconnect(concierge->commitSignal(), this, answer);
    tq::connect(concierge->commitSignal(), this, answer);
    concierge->commit(true);
}

// Connected by its signature as text in setActiveProfile(): a changed name or parameter list must
// be changed there too, since the compiler does not notice a mismatch.
void LiveViewDoorStation::conciergeProfileCommitted(bool ok, const tq::SessionStatusInfo& status)
{
    emit activeProfileCommitted(ok, status);
}

// Bound by text in the same way, in openAccessControl().
void LiveViewDoorStation::conciergeAddresseesCommitted(bool ok, const tq::SessionStatusInfo& status)
{
    emit addresseesCommitted(ok, status);
}

