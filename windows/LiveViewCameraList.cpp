/*
 * Keeps the lists of cameras in use in step with the node views, the device store, the settings
 * and the proxy configuration of the cameras. The shared state's view records are the working
 * copy: adding and removing change them first, then the screen is refreshed and the lists are
 * saved. Additions go through the wizard into addNewNodes(); removals collect their candidates in
 * the shared removal lists, and askRemoval() passes those on to nodesRemoved() once confirmed.
 * What must be redrawn, reloaded or restored is requested by signals. The order in which the
 * device store and the settings are saved matters, as does marking the proxy configuration as due
 * before saving.
 */
#include "windows/LiveViewCameraList.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "cameramanagers/ConfigurationManager.h"
#include "cameramanagers/CoreManager.h"
#include "nodewidgets/StAlarmRecycler.h"
#include "nodewidgets/StChannelRecycler.h"
#include "LogQt.h"
#include "basis/StBlockSignals.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewStore.h"
#include "control/LiveViewViews.h"
#include "control/LiveViewCameraFacts.h"
#include "control/LiveViewSessions.h"
#include "control/LiveViewActions.h"
#include "core/TqMessageBox.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "menuhandler/MenuHandler.h"
#include "options/TqNodeInfoDialog.h"
#include "windows/LiveViewGeometry.h"
#include "wizard/TqWizardWidget.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QWidget>

namespace {

// Puts the text in place of the first marker only and does not look at the result again. With the
// marker "%1", the text "Remove %1?" and a camera named "Gate %1", the result is "Remove Gate
// %1?". Without a marker the text comes back unchanged.
QString replaceFirst(QString text, const QString& marker, const QString& with)
{
    const int at = text.indexOf(marker);
    return at < 0 ? text : text.replace(at, marker.size(), with);
}

} // namespace

LiveViewCameraList::LiveViewCameraList(LiveViewShared& shared, LiveViewShell& shell, LiveViewStore& store,
                                       LiveViewViews& views, LiveViewCameraFacts& facts, LiveViewSessions& sessions,
                                       LiveViewActions& actions)
    : m_shared(shared)
    , m_shell(shell)
    , m_store(store)
    , m_views(views)
    , m_facts(facts)
    , m_sessions(sessions)
    , m_actions(actions)
{
}

// The record of the Camera Overview stands for all cameras in use, whichever view is shown; the
// record of the default view holds the main cameras. The list is returned by value, so a caller's
// copy does not follow later changes.
tq::NodeIDList LiveViewCameraList::usedNodes() const
{
    return m_shared.state().views[LiveViewShared::eCameraOverview].nodes;
}

bool LiveViewCameraList::inUse(const tq::NodeID& id) const
{
    return usedNodes().contains(id);
}

// ---- The device store and the used-cameras view ---------------------------------------

void LiveViewCameraList::scannerStarted()
{
    m_sessions.observeNodes(m_shared.state().views[LiveViewShared::eDefaultView].nodes, true);
}

// The id does not matter here, only the totals: with five cameras known and four in use the Add
// Cameras action starts to animate, with four and four it does not.
void LiveViewCameraList::nodeInserted(const tq::NodeID&)
{
    if (m_shared.state().currentView != LiveViewShared::eDefaultView)
        return;
    const tq::NodeViewPtr all = m_views.allNodesView();
    if (all && all->nodeCount() > usedNodes().size())
        m_actions.startAnimatingAction(tq::kActionAddNodes);
}

void LiveViewCameraList::nodeUpdated(const tq::NodeID& id)
{
    // After the last camera is removed the main camera is an empty id, so an empty id has to be
    // turned away before the comparison could match it.
    if (id.isEmpty() || id != m_shared.state().mainNode)
        return;
    // The cast gives null both for an id the store does not know and for a node of another kind;
    // neither has an address to compare.
    const auto device = boost::dynamic_pointer_cast<tq::IPDeviceNode>(tq::NodeDB::getDB()->node(id));
    if (!device)
        return;
    // The address decides: a camera that answers elsewhere needs its view
    // (streams and session) built anew; otherwise only its name may have
    // changed.
    if (device->hostAndPort() == m_facts.nodeHostAndPort(id))
        emit nodeLabelsWanted(id);
    else
        rebuildView();
}

void LiveViewCameraList::connectionDataChanged(const tq::NodeID& id)
{
    if (!m_views.nodeShown(id))
        return;
    const LiveViewShared::State& state = m_shared.state();
    const tq::NodeIDList& mainNodes = state.views[LiveViewShared::eDefaultView].nodes;
    // Both objects live until the method returns, so they span the reloads requested below.
    tq::StChannelRecycler channels;
    tq::StAlarmRecycler alarms;
    emit streamSettingsWanted();
    bool reload = false;
    switch (state.currentView) {
    case LiveViewShared::eDefaultView:
        // The main camera gets the whole view reloaded, and reload stays false so that the same
        // camera is not requested a second time below.
        if (id == state.mainNode)
            emit viewReloadWanted(true);
        else
            reload = mainNodes.contains(id);
        break;
    case LiveViewShared::eCameraOverview:
        // In orga mode any camera in use qualifies, otherwise just the main cameras; a change to
        // another camera causes no reload.
        reload = (state.orgaMode ? usedNodes() : mainNodes).contains(id);
        break;
    default:
        break;
    }
    if (reload)
        emit nodeReloadWanted(id, true);
    // Done whether or not something was reloaded, since the session has to follow the new
    // connection data too.
    m_sessions.observeNodes(tq::NodeIDList{ id }, true);
    TqNodeInfoDialog::updateAll(id);
}

// ---- Adding ---------------------------------------------------------------------------

void LiveViewCameraList::getNewNodes(const tq::NodeIDList& preselected, const QString& layoutName)
{
    // The wizard is Add Cameras' work, also where the window offers it by
    // itself (at the start without cameras, after a drop).
    if (!m_actions.menuHandler().admitsRoad(tq::kActionAddNodes))
        return;
    emit onScreenClearWanted(true, true);
    QWidget* window = m_shell.windowWidget();
    const tq::NodeIDList used = usedNodes();
    // Past this check at least one place is free, so the number of places handed to the wizard
    // below is never zero or negative.
    if (used.size() >= kMaxUsedNodes) {
        TqMessageBox box(QMessageBox::Information,
                         QCoreApplication::translate("OrvaneWindow",
                                                     "Sorry!<br>You can only use up to %1 cameras in Orvane.")
                             .arg(kMaxUsedNodes, 0, 10, QLatin1Char(' ')),
                         QMessageBox::Ok, window);
        box.setWindowModal();
        box.ask();
        return;
    }
    bool accepted = false;
    tq::NodeIDList chosen;
    {
        // The wizard lives only in this block. Its selection is copied out first, so the dialog is
        // already destroyed when addNewNodes() starts to change the lists and views.
        TqWizardWidget wizard(false, m_views.allNodesView(), m_views.usedNodesView(), kMaxUsedNodes - used.size(),
                              used, preselected, layoutName, window);
        wizard.exec();
        accepted = wizard.result() == QDialog::Accepted;
        if (accepted)
            chosen = wizard.selectedNodes();
    }
    if (accepted)
        addNewNodes(chosen);
}

void LiveViewCameraList::addNewNodes(const tq::NodeIDList& nodes)
{
    LiveViewShared::State& state = m_shared.state();
    const tq::NodeViewPtr used = m_views.usedNodesView();
    const tq::NodeViewPtr environment = m_views.environmentNodesView();
    // Backwards, each to the front: the given order stays at the front.
    for (int i = nodes.size() - 1; i >= 0; --i) {
        const tq::NodeID& id = nodes.at(i);
        // Both conditions are evaluated afresh in each pass, and the prepend below extends the
        // list they read. An id given twice is therefore added once, and the limit counts the
        // cameras added by earlier passes.
        if (id.isEmpty() || inUse(id) || usedNodes().size() >= kMaxUsedNodes)
            continue;
        TQ_LOG(1) << L"OrvaneWindow::addNewNodes - node: " << id;
        // The camera enters every view's list, so a new camera is a main camera from the start.
        // With X in use and A, B given, B makes the list B, X and then A makes it A, B, X.
        for (LiveViewShared::ViewRecord& view : state.views)
            view.nodes.prepend(id);
        if (used)
            used->addNode(id);
        if (environment) {
            // The camera is shown by the rebuild below, not activated one
            // by one.
            tq::StBlockSignals blocker(environment.get());
            environment->addNode(id);
        }
    }
    // Needs the finished main list, as the flag is worked out from all main cameras together.
    updateFirmwareFlag();
    // Due before the lists are written: a start after a kill between the
    // lists and the cameras' answers commits the proxy configuration again.
    setProxyConfigurationDue(true);
    // Settings first and device store second, the opposite of the order in nodesRemoved().
    m_store.writeSettings();
    m_store.emitSaveNodes();
    showAddedNodes();
    m_sessions.observeNodes(nodes, true);
    // Comes last because the patches are built from the complete main list: the cameras already in
    // use receive a configuration that includes the new ones.
    commitProxyConfiguration();
}

// The mark is the presence of the key: clearing removes it, and a reader falls back to false. No
// member is used, so the completion handler in commitProxyConfiguration() can call this without
// holding on to the camera list object.
void LiveViewCameraList::setProxyConfigurationDue(bool due)
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    if (due)
        settings.setValue(tq::kProxyConfigurationDue, true);
    else
        settings.remove(tq::kProxyConfigurationDue);
    settings.endGroup();
}

void LiveViewCameraList::commitDueProxyConfiguration()
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    const bool due = settings.value(tq::kProxyConfigurationDue, false).toBool();
    settings.endGroup();
    if (!due)
        return;
    // The configuration names the other cameras' addresses: committed once
    // the network has announced every main camera.
    const auto allPresent = [this] {
        // The list is read at each call, so cameras added or removed while waiting are taken into
        // account. An empty list counts as complete.
        for (const tq::NodeID& id : m_shared.state().views[LiveViewShared::eDefaultView].nodes) {
            const tq::NodePtr node = tq::NodeDB::getDB()->node(id);
            if (!node || !node->isPresent())
                return false;
        }
        return true;
    };
    const auto commit = [this] {
        TQ_LOG(1) << L"OrvaneWindow - the proxy configuration of the cameras in use is committed again";
        commitProxyConfiguration();
    };
    if (allPresent()) {
        commit();
        return;
    }
    // This object carries the connection. Deleting it ends the waiting, and as a child of the
    // camera list it goes when the list goes, so the captured this is not used afterwards.
    auto* waiting = new QObject(this);
    QObject::connect(tq::NodeDB::getDB(), &tq::NodeDB::nodeInserted, waiting, [waiting, allPresent, commit] {
        if (!allPresent())
            return;
        // Deferred, because the lambda now running belongs to a connection of this very object.
        waiting->deleteLater();
        commit();
    });
}

void LiveViewCameraList::updateFirmwareFlag()
{
    LiveViewShared::State& state = m_shared.state();
    state.nodesUpToDate = tq::CoreManager::nodesUpToDate(state.views[LiveViewShared::eDefaultView].nodes,
                                                         tq::CoreManager::sMinVersion, tq::CoreManager::sMaxVersion);
    emit versionsChanged();
}

void LiveViewCameraList::showAddedNodes()
{
    LiveViewShared::State& state = m_shared.state();
    const tq::NodeIDList& mainNodes = state.views[LiveViewShared::eDefaultView].nodes;
    if (state.currentView == LiveViewShared::eDefaultView) {
        tq::StChannelRecycler channels;
        tq::StAlarmRecycler alarms;
        // New cameras were put at the front, so the first main camera is the first of those just
        // added.
        emit mainNodeWanted(mainNodes.value(0), true, true);
        emit viewingWanted(true, true);
    } else if (state.currentView == LiveViewShared::eCameraOverview) {
        const LiveViewShared::ViewRecord& overview = state.views[LiveViewShared::eCameraOverview];
        // Box i belongs to camera i. The camera list has just grown while the boxes may still be
        // the earlier ones, so the loop stops at the shorter of the two.
        for (int i = 0; i < overview.nodes.size() && i < overview.secondList.size(); ++i) {
            if (QObject* box = overview.secondList.at(i)) {
                // Setting the check mark here only mirrors the list; with its signals on, the box
                // would report it like a click by the user.
                tq::StBlockSignals blocker(box);
                box->setProperty("checked", mainNodes.contains(overview.nodes.at(i)));
            }
        }
        // Either state is enough: a maximized or full-screen window is arranged with the fixed
        // maximized size, any other with the stored layout size.
        const bool large = m_shell.windowWidget()->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
        tq::StChannelRecycler channels;
        tq::StAlarmRecycler alarms;
        emit overviewFillWanted();
        emit overviewArrangeWanted(large ? LiveViewGeometry::sMaximizedSize : state.layoutSize);
        emit viewingWanted(true, true);
    }
}

// The manager has no parent, so each way out must free it: at once when no camera is configurable
// or the commit does not start, otherwise after its result signal.
void LiveViewCameraList::commitProxyConfiguration()
{
    const tq::NodeIDList cameras = m_shared.state().views[LiveViewShared::eDefaultView].nodes;
    // Its own manager, not the window's: the commit reports nothing to the
    // user and must not meet another operation's results.
    auto* manager = new tq::ConfigurationManager(nullptr);
    if (!manager->configurableNodes(cameras, tq::CoreManager::sMinVersion, tq::CoreManager::sMaxVersion, false)) {
        delete manager;
        // Nothing the cameras can take: nothing left to finish.
        setProxyConfigurationDue(false);
        return;
    }
    QStringList patches;
    // Patch i is meant for camera i, so both lists must keep the same order and length. Three
    // cameras give three patches, each made from the whole list and the one camera it is for.
    for (const tq::NodeID& camera : cameras)
        patches.append(tq::ConfigurationManager::getProxyConfiguration(cameras, camera));
    // Done once every camera took it (the cameras keep it before they
    // answer); a camera that did not is tried again at the next start.
    QObject::connect(manager, &tq::ConfigurationManager::configurationsCommitted, manager, [](bool ok, bool) {
        if (ok)
            setProxyConfigurationDue(false);
    });
    // Deferred deletion, since the manager is still emitting this signal when the slot is called.
    // Both connections are made before the commit so that an early result is not missed.
    QObject::connect(manager, SIGNAL(configurationsCommitted(bool,bool)), manager, SLOT(deleteLater()));
    // If the commit does not start, the due mark stays set and commitDueProxyConfiguration() can
    // take it up again.
    if (!manager->commitConfigurationStrings(cameras, patches, kProxyCommitFlags))
        delete manager;
}

// ---- Removing -------------------------------------------------------------------------

void LiveViewCameraList::nodeRemoved(const tq::NodeID& id)
{
    nodesRemoved(tq::NodeIDList{ id });
}

// Every camera leaves its lists and views first; the files are written
// once, with all of them gone, so that no file holds a removal half done.
void LiveViewCameraList::nodesRemoved(const tq::NodeIDList& ids)
{
    bool removed = false;
    // takeOutOfUse() has to stand on the left of the "or": on the right it would be skipped for
    // every camera after the first one removed.
    for (const tq::NodeID& id : ids)
        removed = takeOutOfUse(id) || removed;
    if (!removed)
        return;
    LiveViewShared::State& state = m_shared.state();
    // The first remaining main camera takes over, or an empty id when none is left. This must be
    // settled before the view is rebuilt.
    state.mainNode = state.views[LiveViewShared::eDefaultView].nodes.value(0);
    updateFirmwareFlag();
    rebuildView();
    // The device store first: a start reads the settings' camera lists
    // first and adds the cameras that the used-cameras view still holds,
    // so settings saved before it would bring a removed camera back.
    m_store.emitSaveNodes();
    m_store.writeSettings();
}

// Returns false and changes nothing for an empty id or a camera not in use, which lets
// nodesRemoved() skip the rebuild and the saving. Saving is left to the caller.
bool LiveViewCameraList::takeOutOfUse(const tq::NodeID& id)
{
    if (id.isEmpty() || !inUse(id))
        return false;
    LiveViewShared::State& state = m_shared.state();
    m_sessions.observeNodes(tq::NodeIDList{ id }, false);
    for (LiveViewShared::ViewRecord& view : state.views) {
        const int removed = view.nodes.removeAll(id);
        TQ_LOG(1) << L"OrvaneWindow::nodeRemoved " << removed;
    }
    if (const tq::NodeViewPtr used = m_views.usedNodesView())
        used->removeNode(id, false);
    for (const tq::NodeViewPtr& view : m_views.environmentNodeViews()) {
        if (view) {
            // The window's lists are changed already; the view's signal
            // would write them again on the way.
            tq::StBlockSignals blocker(view.get());
            view->removeNode(id, false);
        }
    }
    // Only cameras marked by askRemoveNodes() leave the view of all cameras as well. One removed
    // through removeNode() stays known there, and that view is what the wizard is given, so it can
    // be added again.
    if (state.storeRemovalNodes.contains(id)) {
        if (const tq::NodeViewPtr all = m_views.allNodesView())
            all->removeNode(id, true);
    }
    return true;
}

// Asks for a switch to the view and mode already active, which is how the current view gets built
// anew. The current view is used as an index into the names and must be a valid one.
void LiveViewCameraList::rebuildView()
{
    const LiveViewShared::State& state = m_shared.state();
    const QString name = QString::fromLatin1(LiveViewShared::sViewNames[state.currentView]);
    emit layoutSwitchWanted(name, state.orgaMode);
}

void LiveViewCameraList::getNewNodes()
{
    emit newNodesWanted(tq::NodeIDList());
}

// What is removed depends on the view: the main camera in the default view, the cameras with a
// cleared check mark in the overview. In other views nothing happens.
void LiveViewCameraList::removeNode()
{
    LiveViewShared::State& state = m_shared.state();
    if (state.currentView == LiveViewShared::eDefaultView) {
        const tq::NodeID main = state.mainNode;
        if (main.isEmpty() || !tq::NodeDB::getDB()->node(main))
            return;
        clearRemovalLists();
        state.removalNodes.append(main);
        askRemoval(eFromDefaultView);
    } else if (state.currentView == LiveViewShared::eCameraOverview) {
        clearRemovalLists();
        const LiveViewShared::ViewRecord& overview = state.views[LiveViewShared::eCameraOverview];
        for (int i = 0; i < overview.nodes.size(); ++i) {
            const tq::NodeID& id = overview.nodes.at(i);
            // value() gives null beyond the end, so a camera without a box is never taken for a
            // deactivated one. With A and C checked and B unchecked, only B is collected.
            const QObject* box = overview.secondList.value(i);
            if (!id.isEmpty() && tq::NodeDB::getDB()->node(id) && box && !box->property("checked").toBool())
                state.removalNodes.append(id);
        }
        if (state.removalNodes.isEmpty()) {
            TqMessageBox box(QMessageBox::Question,
                             QCoreApplication::translate(
                                 "OrvaneWindow", "Please deactivate the cameras you want to remove from Orvane!"),
                             QMessageBox::Ok, m_shell.windowWidget());
            box.setWindowModal();
            box.ask();
            return;
        }
        askRemoval(eFromOverview);
    }
}

// Cameras in use are put on both lists and wait for the answer; the others are removed from the
// view of all cameras at once, without a question. If A is in use and B is not, B is gone even
// when the question about A is cancelled.
void LiveViewCameraList::askRemoveNodes(const tq::NodeIDList& ids)
{
    LiveViewShared::State& state = m_shared.state();
    clearRemovalLists();
    bool forgotten = false;
    for (const tq::NodeID& id : ids) {
        if (inUse(id)) {
            state.removalNodes.append(id);
            state.storeRemovalNodes.append(id);
        } else if (const tq::NodeViewPtr all = m_views.allNodesView()) {
            // The removal stands first so that it runs for every camera, also after an earlier one
            // has succeeded.
            forgotten = all->removeNode(id, true) || forgotten;
        }
    }
    // The cameras not in use are gone from the device store now.
    if (forgotten)
        m_store.emitSaveNodes();
    if (!state.removalNodes.isEmpty())
        askRemoval(eFromApplication);
}

// Expects the removal lists to be filled already. The origin of the question selects the wording,
// the label of the restore button and the way the removal is carried out.
void LiveViewCameraList::askRemoval(EQuestion question)
{
    LiveViewShared::State& state = m_shared.state();
    TqMessageBox box(QMessageBox::Question, QString(), QMessageBox::Ok | QMessageBox::Reset | QMessageBox::Cancel,
                     m_shell.windowWidget(), QCoreApplication::translate("OrvaneWindow", "Remove Camera"));
    box.setWindowModal();
    if (question == eFromDefaultView) {
        // The name is shown as it was typed: the question is plain text.
        box.setTextFormat(Qt::PlainText);
        box.setText(replaceFirst(
            QCoreApplication::translate("OrvaneWindow", "Do you really want to remove the camera \"%1\" from Orvane?"),
            QStringLiteral("%1"), tq::CoreManager::nodeName(state.removalNodes.value(0))));
        box.setInformativeText(
            QCoreApplication::translate("OrvaneWindow",
                                        "You can also restore the configuration to the state the camera had before "
                                        "Orvane reconfigured it."));
    } else {
        box.setCameraText(QCoreApplication::translate(
                              "OrvaneWindow", "Do you really want to remove the following camera(s) from Orvane?<br>"),
                          state.removalNodes);
        box.setInformativeText(
            QCoreApplication::translate("OrvaneWindow",
                                        "You can also restore the configuration to the state the cameras had before "
                                        "Orvane reconfigured them."));
    }
    // The standard buttons only get new labels; the result still arrives as Ok for removing and
    // Reset for restoring.
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("OrvaneWindow", "Remove"));
    box.button(QMessageBox::Reset)->setText(question == eFromOverview
                                                ? QCoreApplication::translate("OrvaneWindow", "Restore")
                                                : QCoreApplication::translate("OrvaneWindow", "Restore and Remove"));
    // Cancel is both the default and the escape button, so neither Return nor Escape removes a
    // camera by accident.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.ask()) {
    case QMessageBox::Ok:
        if (question == eFromDefaultView) {
            nodeRemoved(state.removalNodes.value(0));
        } else {
            // The shared list itself is passed on, and takeOutOfUse() consults the second list on
            // the way, so both may be cleared only after the call.
            nodesRemoved(state.removalNodes);
            clearRemovalLists();
        }
        break;
    case QMessageBox::Reset:
        // Nothing is removed here and the lists are left filled, so the cameras concerned are
        // still on record when the signal goes out.
        emit restoreWanted();
        break;
    default:
        break;
    }
}

// The lists survive a cancelled question, a restore and the removal from the default view. Each
// method that fills them therefore clears them first; otherwise cameras from an earlier question
// would be removed along with the new ones.
void LiveViewCameraList::clearRemovalLists()
{
    m_shared.state().removalNodes.clear();
    m_shared.state().storeRemovalNodes.clear();
}

// Works on the stored arrays alone: the shared state, the views and the screen stay as they are.
// Both arrays are handled, since a camera in use may be stored in either, and ids that are not
// found do no harm.
void LiveViewCameraList::nodesGone(const tq::NodeIDList& ids)
{
    for (const char* key : { tq::kArrayUsedNodes, tq::kArrayMainNodes }) {
        tq::NodeIDList stored = m_store.readNodeArray(key, kMaxUsedNodes);
        for (const tq::NodeID& id : ids)
            stored.removeAll(id);
        m_store.writeNodeArray(key, stored);
    }
}
