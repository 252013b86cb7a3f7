/*
 * Carries out the camera maintenance of the live-view window: firmware hints, reloads, reboots,
 * configuration writes, renames, backups and restores. The longer operations go through managers
 * that are created on demand, wired to this object's slots and released when their last result or
 * a failure arrives. m_operation admits one configuration operation at a time, and restoreAllowed
 * one restore. A rename and a restore with removal first note in the settings what they are about
 * to do; the note goes once the step is over and the device store is on disk, and finishDueSteps
 * completes a note left behind. Signals tell the rest of the window about the results.
 */
#include "windows/LiveViewMaintenance.h"

#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "cameramanagers/BackupManager.h"
#include "cameramanagers/ConfigurationManager.h"
#include "cameramanagers/HostName.h"
#include "layoutengine/LayoutViewer.h"
#include "menuhandler/MenuHandler.h"
#include "layoutengine/TextElement.h"
#include "layoutengine/VideoElement.h"
#include "LogQt.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewStore.h"
#include "control/LiveViewViews.h"
#include "control/LiveViewCameraFacts.h"
#include "control/LiveViewSessions.h"
#include "control/LiveViewActions.h"
#include "control/WindowSlotOwner.h"
#include "core/TqMessageBox.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "guidialogs/AskOnceDialog.h"
#include "guitools/WindowFlags.h"
#include "updateagent/UpdateAgent.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

namespace {

// The node state of a camera that answers and can be configured.
constexpr int kNodeStateReady = 3;

// Looks the slot up by text at run time, so callers can offer a receiver that may or may not have
// it. Inherited slots count too.
bool hasSlot(const QObject* receiver, const char* signature)
{
    // indexOfSlot compares exact text, so the signature is normalised first:
    // "nodeActivated(tq::NodeID, int)" with a space is found as "nodeActivated(tq::NodeID,int)".
    // The result is -1 when there is no such slot.
    return receiver->metaObject()->indexOfSlot(QMetaObject::normalizedSignature(signature).constData()) >= 0;
}

// Connects a signal to the receiver's slot of that signature when it has
// it (the window or the slot family that holds the slot).
void connectToSlot(const QObject* sender, const char* signal, const QObject* receiver, const char* slot,
                   Qt::ConnectionType type = Qt::AutoConnection)
{
    // A receiver without the slot is passed over quietly; connecting anyway would make Qt print a
    // warning at run time.
    if (!sender || !receiver || !hasSlot(receiver, slot))
        return;
    // The leading digits are the codes that Qt's SIGNAL and SLOT macros put before a signature,
    // "2" for a signal and "1" for a slot. The string form of connect fails without them.
    const QByteArray signalText = QByteArray("2") + QMetaObject::normalizedSignature(signal);
    const QByteArray slotText = QByteArray("1") + QMetaObject::normalizedSignature(slot);
    // Without UniqueConnection a second call for the same pair would make the slot run twice per
    // signal. restoreDone connects without knowing whether restoreStarted had disconnected before.
    QObject::connect(sender, signalText.constData(), receiver, slotText.constData(),
                     Qt::ConnectionType(type | Qt::UniqueConnection));
}

// The counterpart of connectToSlot. Sender, receiver and both signatures must be the same as at
// the connection, or nothing is disconnected.
void disconnectFromSlot(const QObject* sender, const char* signal, const QObject* receiver, const char* slot)
{
    if (!sender || !receiver || !hasSlot(receiver, slot))
        return;
    const QByteArray signalText = QByteArray("2") + QMetaObject::normalizedSignature(signal);
    const QByteArray slotText = QByteArray("1") + QMetaObject::normalizedSignature(slot);
    QObject::disconnect(sender, signalText.constData(), receiver, slotText.constData());
}

} // namespace

// windowTimer finds the timer by this object name, so the name given to the new timer and the name
// looked up must stay the same constant.
const char* const LiveViewMaintenance::kUpToDateTimerName = "nodesUpToDateTimer";

// Stores what the methods work with and starts nothing: managers, the timer and the connections
// come into being when a method first needs them.
LiveViewMaintenance::LiveViewMaintenance(LiveViewShared& shared, LiveViewShell& shell, LiveViewStore& store,
                                         LiveViewViews& views, LiveViewCameraFacts& facts,
                                         LiveViewSessions& sessions, LiveViewActions& actions)
    : m_shared(shared)
    , m_shell(shell)
    , m_store(store)
    , m_views(views)
    , m_facts(facts)
    , m_sessions(sessions)
    , m_actions(actions)
{
}

LiveViewMaintenance::~LiveViewMaintenance() = default;

// Starts the one check of the cameras' firmware after a delay. Calls in quick succession end in a
// single check, counted from the last call.
void LiveViewMaintenance::scheduleUpToDateCheck()
{
    QWidget* window = m_shell.windowWidget();
    // The timer is looked up on the window and created and connected only once, so repeated calls
    // do not add a second timer or a second connection to checkNodesUpToDate.
    QTimer* timer = m_shell.windowTimer(kUpToDateTimerName);
    if (!timer) {
        timer = new QTimer(window);
        timer->setObjectName(QLatin1String(kUpToDateTimerName));
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, this, &LiveViewMaintenance::checkNodesUpToDate);
    }
    // start on a running timer begins the delay again; a single-shot timer then fires once.
    timer->start(kUpToDateDelayMs);
}

// ---- Firmware ------------------------------------------------------------------------

void LiveViewMaintenance::checkNodesUpToDate()
{
    const tq::NodeIDList& nodes = m_shared.state().views[LiveViewShared::eDefaultView].nodes;
    // Only the cameras of the Default View are checked, whichever view is shown at the moment. An
    // empty result means that no hint is due.
    const tq::NodeIDList old =
        tq::CoreManager::nodesNotUpToDate(nodes, tq::CoreManager::sMinVersion, tq::CoreManager::sMaxVersion);
    if (!old.isEmpty()) {
        const QString hint =
            QCoreApplication::translate("OrvaneWindow",
                                        "The following camera(s) do not have the required firmware version %1:<br>")
                .arg(tq::CoreManager::sMinVersion.toString())
            + tq::CoreManager::nodeNames(old);
        // The settings and the key go to the dialog so that it can keep the user's wish not to be
        // asked again.
        tq::ApplSettings settings;
        tq::AskOnceDialog::askAgain(m_shell.windowWidget(), QCoreApplication::translate("OrvaneWindow", "Version Hint"),
                                    hint,
                                    QCoreApplication::translate("OrvaneWindow",
                                                                "Orvane will operate with limited features!"),
                                    settings, QString::fromLatin1(tq::kNodesUpToDate), QMessageBox::Ok,
                                    QMessageBox::Question);
    }
    // The update agent gets the versions whether or not there was a hint, and only after the hint
    // has been closed.
    nodesForUpdate();
}

// Hands the update agent the description and firmware version of each Default View camera. Does
// nothing when the window has no agent.
void LiveViewMaintenance::nodesForUpdate()
{
    tq::UpdateAgent* agent = m_shell.updateAgent();
    if (!agent)
        return;
    // Nodes that are unknown to the device store or are not IP devices are left out, so the list
    // can be shorter than the view's node list.
    QList<QPair<QString, tq::VersionNumber>> versions;
    for (const tq::NodeID& id : m_shared.state().views[LiveViewShared::eDefaultView].nodes) {
        const tq::NodePtr node = tq::NodeDB::getDB()->node(id);
        const tq::IPDeviceNode* device = dynamic_cast<const tq::IPDeviceNode*>(node.get());
        if (device)
            versions.append(qMakePair(device->description(), tq::VersionNumber::fromString(device->firmwareVersion())));
    }
    // The list is handed over even when it is empty, so the agent is not left with the versions of
    // cameras that have since gone.
    agent->setCurrentCameraVersions(versions);
}

// ---- Reload --------------------------------------------------------------------------

bool LiveViewMaintenance::inMainViews() const
{
    // Single-camera steps such as the rename ask this first: in the Default View and the Mini
    // Viewer they have one main camera to act on, while the Camera Overview works with checked
    // cameras.
    const int view = m_shared.state().currentView;
    return view == LiveViewShared::eDefaultView || view == LiveViewShared::eMiniViewer;
}

// Every shown video element of the view (of the camera, when one is given)
// restarts.
void LiveViewMaintenance::restartShown(int view, const tq::NodeID& id, bool restart)
{
    const tq::LayoutViewer* viewer = m_shell.layoutViewer();
    for (tq::VideoElement* element : m_shared.state().views[view].elements) {
        // Gaps in the element list are allowed, and elements the current layout does not show are
        // left alone. Without a layout viewer nothing restarts.
        if (!element || !viewer || !viewer->elementShown(element))
            continue;
        // An empty id stands for every camera. With an id, more than one element can match, and
        // each of them restarts.
        if (id.isEmpty() || element->getNodeID() == id)
            element->restartViewing(restart, true);
    }
}

// Reloads one camera in the current view. An empty id or a camera that is not in this view is
// ignored, so nodeRebooted can pass on whatever camera has come back.
void LiveViewMaintenance::reloadNode(const tq::NodeID& id, bool restart)
{
    const LiveViewShared::State& state = m_shared.state();
    if (id.isEmpty() || !state.views[state.currentView].nodes.contains(id))
        return;
    restartShown(state.currentView, id, restart);
    // The actions follow the main camera, so they need a refresh only when that one was reloaded.
    if (id == state.mainNode)
        m_actions.menuHandler().enableActions();
    emit nodeActionsWanted(id, true);
}

// Reloads either the whole current view or just the main camera. The Camera Overview is always
// reloaded as a whole; in the other views, all decides.
void LiveViewMaintenance::reloadNode(bool all)
{
    const LiveViewShared::State& state = m_shared.state();
    const int view = state.currentView;
    if (view == LiveViewShared::eCameraOverview || all) {
        restartShown(view, tq::NodeID(), true);
        m_actions.menuHandler().enableActions();
        // A copy, because the session calls below get the list after the elements have restarted
        // and must work on the same cameras throughout.
        const tq::NodeIDList nodes = state.views[view].nodes;
        // Requests still under way are cancelled before new ones are made, so that an old answer
        // does not mix with the fresh retrieval.
        m_sessions.cancelNodes(nodes);
        m_sessions.enableSessions(true);
        m_sessions.retrieveNodes(nodes, true);
        return;
    }
    // Without a main camera there is no session to cancel, but the view's first element below is
    // still restarted.
    const tq::NodeID main = state.mainNode;
    if (!main.isEmpty()) {
        m_sessions.cancelNodes(tq::NodeIDList{ main });
        emit nodeActionsWanted(main, true);
    }
    // value(0) yields a null pointer for an empty list, where at(0) would not be allowed.
    tq::VideoElement* first = state.views[view].elements.value(0);
    const tq::LayoutViewer* viewer = m_shell.layoutViewer();
    if (first && viewer && viewer->elementShown(first))
        first->restartViewing(true, true);
}

// ---- Permanent memory and reboot --------------------------------------------------------

tq::NodeIDList LiveViewMaintenance::checkedOverviewNodes() const
{
    // A camera and its check box belong together by their index in the two lists. The loop ends
    // with the shorter one: with 6 nodes and 4 boxes only the first 4 cameras can be chosen.
    const LiveViewShared::ViewRecord& overview = m_shared.state().views[LiveViewShared::eCameraOverview];
    tq::NodeIDList checked;
    for (int i = 0; i < overview.nodes.size() && i < overview.secondList.size(); ++i) {
        // The box is read through its "checked" property, so any object with that property will
        // do. A null box or an empty node id is skipped, which keeps unused places out of the
        // result.
        const QObject* box = overview.secondList.at(i);
        if (box && box->property("checked").toBool() && !overview.nodes.at(i).isEmpty())
            checked.append(overview.nodes.at(i));
    }
    return checked;
}

// Reboots the main camera in the Default View or the checked cameras in the Camera Overview. In
// the Mini Viewer the list stays empty and nothing happens.
void LiveViewMaintenance::rebootNode()
{
    const LiveViewShared::State& state = m_shared.state();
    tq::NodeIDList nodes;
    if (state.currentView == LiveViewShared::eDefaultView && !state.mainNode.isEmpty())
        nodes.append(state.mainNode);
    else if (state.currentView == LiveViewShared::eCameraOverview)
        nodes = checkedOverviewNodes();
    // The empty list is tested first, so the message that another operation is running appears
    // only when there was something to reboot.
    if (nodes.isEmpty() || !configurationAllowed())
        return;
    tq::ConfigurationManager* manager = configurationManager();
    // Set before the manager starts, so that a second request is refused from here on.
    // releaseConfigurationManager sets it back, either on the failure below or from nodesRebooted.
    m_operation = eReboot;
    connectConfigurationManager(false, Qt::AutoConnection);
    // The same call with which flashConfig writes the permanent memory. It comes before the
    // reboot, as settings not written there would be lost by it.
    m_sessions.flashNodes(nodes, true);
    // When the manager does not start, no nodesRebooted will follow, so the manager has to be
    // released here or later operations would be refused.
    if (!manager->rebootNodes(nodes, kRebootFlags))
        releaseConfigurationManager();
}

void LiveViewMaintenance::restoreConfig()
{
    storeConfig(false);
}

void LiveViewMaintenance::flashConfig()
{
    storeConfig(true);
}

// Writes the configuration to permanent memory (true) or restores the latest one (false), after a
// confirmation. One path serves both, so the choice of cameras is the same for each.
void LiveViewMaintenance::storeConfig(bool store)
{
    const LiveViewShared::State& state = m_shared.state();
    // Tested before the question, so the user is not asked about something that the Mini Viewer
    // does not offer.
    if (state.currentView == LiveViewShared::eMiniViewer)
        return;
    QWidget* window = m_shell.windowWidget();
    TqMessageBox box(QMessageBox::Question,
                     store ? QCoreApplication::translate("OrvaneWindow", "Do you really want to write the current configuration(s) to the camera's permanent "
                                  "memory?")
                           : QCoreApplication::translate("OrvaneWindow", "Do you really want to restore the latest camera configuration(s)?"),
                     QMessageBox::Ok | QMessageBox::Cancel, window);
    box.setWindowModal();
    if (box.ask() != QMessageBox::Ok)
        return;
    if (state.currentView == LiveViewShared::eDefaultView) {
        if (!state.mainNode.isEmpty())
            m_sessions.flashNodes(tq::NodeIDList{ state.mainNode }, store);
        return;
    }
    // The boxes are read after the confirmation. With none checked the step ends without a
    // message.
    const tq::NodeIDList checked = checkedOverviewNodes();
    if (!checked.isEmpty())
        m_sessions.flashNodes(checked, store);
}

// ---- Rename ------------------------------------------------------------------------------

bool LiveViewMaintenance::askName(QString* name)
{
    // Asks for a name, starting from the caption of the Default View. False when the user cancels
    // or leaves the field empty; the caller must not use the name then.
    QWidget* window = m_shell.windowWidget();
    const tq::TextElement* caption = m_shared.state().displays.captions[LiveViewShared::eDefaultView];
    bool ok = false;
    *name = QInputDialog::getText(window, QCoreApplication::translate("OrvaneWindow", "Camera name"), QCoreApplication::translate("OrvaneWindow", "Please enter the camera name:"),
                                  QLineEdit::Normal, caption ? caption->text() : QString(), &ok,
                                  tq::sheetDialogFlags(window));
    return ok && !name->isEmpty();
}

// Changes the name in the device store and, where it applies, in the caption. It does not save the
// store: both callers follow it with emitSaveNodes.
void LiveViewMaintenance::storeName(const tq::NodeID& id, const QString& name)
{
    tq::NodeDB* db = tq::NodeDB::getDB();
    // endUpdateNode is called only for an update that was begun; for a camera that has left the
    // store there is nothing to change.
    if (const tq::NodePtr node = db->beginUpdateNode(id, -1)) {
        node->setName(name);
        db->endUpdateNode(node);
    }
    // The caption shows the main camera, which may have changed while the
    // user typed (the sequencer).
    tq::TextElement* caption = m_shared.state().displays.captions[LiveViewShared::eDefaultView];
    if (caption && m_shared.state().mainNode == id)
        caption->setText(name);
}

// Renames the main camera locally and on the camera itself. The order is: ask, note the rename as
// due, store the name, then commit the network name. configurationsCommitted ends it.
void LiveViewMaintenance::renameNode()
{
    // A copy, since the main camera can change while the dialogs are open. The rename stays with
    // the camera it was started for.
    const tq::NodeID main = m_shared.state().mainNode;
    if (!inMainViews() || main.isEmpty() || m_facts.nodeState(main) != kNodeStateReady)
        return;
    if (!configurationAllowed())
        return;
    QWidget* window = m_shell.windowWidget();
    const QString rule = QCoreApplication::translate("OrvaneWindow", "A valid camera network name (host name) must not be longer than 22 characters and "
                              "you can only use the characters 'a..z', 'A..Z', '0..9' and '-'.");
    QString name;
    QString host;
    // Asked again until the user takes a name or cancels.
    for (;;) {
        if (!askName(&name))
            return;
        // The name serves as the network name unchanged when makeValidHostName returns it as it
        // is. Otherwise the user sees both forms and decides, and an empty result leaves nothing
        // to offer.
        host = tq::makeValidHostName(name);
        if (host == name)
            break;
        if (host.isEmpty()) {
            TqMessageBox box(QMessageBox::Critical, QCoreApplication::translate("OrvaneWindow", "You have entered an invalid camera network name."),
                             QMessageBox::Ok, window, QCoreApplication::translate("OrvaneWindow", "Camera Name"));
            box.setInformativeText(rule);
            box.setWindowModal();
            box.ask();
            continue;
        }
        TqMessageBox box(QMessageBox::Critical,
                         QCoreApplication::translate("OrvaneWindow", "You have entered an invalid camera network name.<br>Continue anyway and use<br>\"%1\" "
                              "as local and<br>\"%2\" as network name?")
                             .arg(name.toHtmlEscaped(), host.toHtmlEscaped()),
                         QMessageBox::Ok | QMessageBox::Cancel, window, QCoreApplication::translate("OrvaneWindow", "Camera Name"));
        box.setTextFormat(Qt::RichText);
        box.setInformativeText(rule);
        box.setWindowModal();
        // OK keeps the two different names, the typed one for the local store and host for the
        // camera. Cancel goes round the loop and asks for a name again.
        if (box.ask() == QMessageBox::Ok)
            break;
    }

    // The rename is due until the camera has answered: a start after a
    // kill on the way gives the camera its network name again
    // (finishDueSteps), so that the name saved and the camera's network
    // name never part.
    setDue(tq::kCameraRenameDue, QStringList{ main, name, host });
    storeName(main, name);
    m_store.emitSaveNodes();
    tq::ConfigurationManager* manager = configurationManager();
    m_operation = eRename;
    // Tested after the name was stored, because a camera that cannot be configured still gets its
    // new local name.
    if (!manager->configurableNodes(tq::NodeIDList{ main }, tq::CoreManager::sMinVersion,
                                    tq::CoreManager::sMaxVersion, true)) {
        // Only the local name changes.
        releaseConfigurationManager();
        endRename();
        return;
    }
    // This call first drops all connections from the manager to this object, so the connection to
    // configurationsCommitted has to come after it.
    connectConfigurationManager(false, Qt::AutoConnection);
    QObject::connect(manager, &tq::ConfigurationManager::configurationsCommitted, this,
                     &LiveViewMaintenance::configurationsCommitted, Qt::UniqueConnection);
    // When the commit does not start, no result signal will arrive, so the due note and the
    // manager are dealt with here.
    if (!manager->commitConfigurationString(main, hostNamePatch(host), kRenameFlags)) {
        releaseConfigurationManager();
        endRename();
    }
}

// Gives both network names the same value. Qt's arg replaces each "%1", so the host "cam-1" yields
// "ethernet/HOSTNAME=cam-1" and "ethernet/ZEROCONF_NAME=cam-1", each ended by a newline.
QString LiveViewMaintenance::hostNamePatch(const QString& host)
{
    return QStringLiteral("ethernet/HOSTNAME=%1\nethernet/ZEROCONF_NAME=%1\n").arg(host);
}

// ---- Steps an earlier run left unfinished -------------------------------------------------

void LiveViewMaintenance::setDue(const char* key, const QStringList& values)
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    // An empty list removes the key. due returns an empty list for an absent key, so "nothing due"
    // has a single meaning for the readers.
    if (values.isEmpty())
        settings.remove(QLatin1String(key));
    else
        settings.setValue(QLatin1String(key), values);
    settings.endGroup();
}

void LiveViewMaintenance::setRestoreDue(const tq::NodeIDList& cameras, const tq::NodeIDList& forget)
{
    // Both in one write: the store-removal list never outlives its restore.
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    // Without cameras both keys go, whatever forget holds, since a removal from the store makes
    // sense only together with its restore.
    if (cameras.isEmpty()) {
        settings.remove(QLatin1String(tq::kCameraRestoreDue));
        settings.remove(QLatin1String(tq::kCameraForgetDue));
    } else {
        settings.setValue(QLatin1String(tq::kCameraRestoreDue), cameras);
        // The key is removed rather than left alone, or a list from an earlier restore would be
        // applied to this one.
        if (forget.isEmpty())
            settings.remove(QLatin1String(tq::kCameraForgetDue));
        else
            settings.setValue(QLatin1String(tq::kCameraForgetDue), forget);
    }
    settings.endGroup();
}

// Tells whether the last save of the device store reached the disk. endRename and endRestore keep
// their due note when it did not, so a later finishDueSteps repeats the step instead of losing it.
bool LiveViewMaintenance::storeOnDisk(const char* step)
{
    if (tq::NodeDB::getDB()->lastSaveOnDisk())
        return true;
    TQ_LOG(2) << L"OrvaneWindow - the device store on disk does not hold the " << step
              << L"; a start finishes it";
    return false;
}

void LiveViewMaintenance::endRename()
{
    if (storeOnDisk("rename"))
        setDue(tq::kCameraRenameDue, QStringList());
}

void LiveViewMaintenance::endRestore()
{
    if (storeOnDisk("restore and removal"))
        setRestoreDue(tq::NodeIDList(), tq::NodeIDList());
}

QStringList LiveViewMaintenance::due(const char* key)
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    const QStringList values = settings.value(QLatin1String(key)).toStringList();
    settings.endGroup();
    return values;
}

// Takes up the notes that renameNode and startRestore left when the program ended before they were
// done. Without notes it does nothing.
void LiveViewMaintenance::finishDueSteps()
{
    finishDueRename();
    finishDueRestore();
}

// The name is the device store's again and the camera is given its network
// name anew, quietly: the user answered the rename already. The camera
// reboots with the user's next reboot, as after a rename whose reboot the
// user declined.
void LiveViewMaintenance::finishDueRename()
{
    const QStringList rename = due(tq::kCameraRenameDue);
    if (rename.isEmpty())
        return;
    const tq::NodeID id = rename.value(0);
    // The note must have the three values renameNode wrote: camera, local name and network name. A
    // note of another length, or for a camera no longer in the store, is dropped, as it could not
    // be finished at any later start either.
    if (rename.size() != 3 || !tq::NodeDB::getDB()->node(id)) {
        setDue(tq::kCameraRenameDue, QStringList());
        return;
    }
    TQ_LOG(1) << L"OrvaneWindow - the rename of " << id << L" is finished";
    storeName(id, rename.at(1));
    m_store.emitSaveNodes();
    // A manager of its own, apart from m_configuration: this rename does not set m_operation, so
    // it does not block what the user starts meanwhile. It has no parent and must be deleted on
    // each way out.
    auto* manager = new tq::ConfigurationManager(nullptr);
    manager->setQuiet();
    if (!manager->configurableNodes(tq::NodeIDList{ id }, tq::CoreManager::sMinVersion, tq::CoreManager::sMaxVersion,
                                    false)) {
        delete manager;
        endRename();
        return;
    }
    // The manager is also the context object, and the lambda captures nothing else, so the
    // connection lasts exactly as long as the manager.
    QObject::connect(manager, &tq::ConfigurationManager::configurationsCommitted, manager, [manager](bool, bool) {
        manager->clearRebootNodes();
        endRename();
        // The manager is still emitting its signal at this point, so it may only be deleted later.
        // On the failure paths no signal is running, and a plain delete is enough.
        manager->deleteLater();
    });
    if (!manager->commitConfigurationString(id, hostNamePatch(rename.at(2)), kRenameFlags)) {
        delete manager;
        endRename();
    }
}

// The cameras leave use (and the device store, where the user asked so)
// and are restored, quietly: the user answered "Restore and Remove" already.
void LiveViewMaintenance::finishDueRestore()
{
    const QStringList cameras = due(tq::kCameraRestoreDue);
    if (cameras.isEmpty()) {
        // A removal list without cameras to restore has nothing to go with and is cleared away.
        if (!due(tq::kCameraForgetDue).isEmpty())
            setRestoreDue(tq::NodeIDList(), tq::NodeIDList());
        return;
    }
    TQ_LOG(1) << L"OrvaneWindow - the restore and removal of " << cameras.size() << L" cameras is finished";
    LiveViewShared::State& state = m_shared.state();
    // The list sits in the shared state while the signal is handled, as in nodesRestored, and is
    // cleared right after it so that a later removal does not pick it up.
    state.storeRemovalNodes = due(tq::kCameraForgetDue);
    emit nodesRemovalWanted(cameras);
    state.storeRemovalNodes.clear();
    // Separate from m_restore, so restoreAllowed does not count this restore as one the user
    // started.
    auto* manager = new tq::BackupManager(m_shell.windowWidget());
    manager->setQuiet();
    QObject::connect(manager, &tq::BackupManager::restoreDone, this, [this, manager](bool) {
        // The restored cameras' logins in the device store.
        m_store.emitSaveNodes();
        endRestore();
        manager->deleteLater();
    });
    // restoreDone will not come when the restore does not start, so the note is ended here as
    // well.
    if (!manager->restoreCaptured(cameras)) {
        delete manager;
        endRestore();
    }
}

// ---- Backups and restores ------------------------------------------------------------

void LiveViewMaintenance::connectBackupManager(bool firstRun)
{
    // Backs up the cameras of the Default View; firstRun only chooses the kind of backup point.
    // Without cameras no manager is made.
    const tq::NodeIDList& nodes = m_shared.state().views[LiveViewShared::eDefaultView].nodes;
    if (nodes.isEmpty())
        return;
    QWidget* window = m_shell.windowWidget();
    if (!m_backup)
        m_backup = new tq::BackupManager(window);
    // The manager may be left from an earlier call. Dropping its connections first keeps
    // backupDone from running twice for one backup.
    QObject::disconnect(m_backup, nullptr, this, nullptr);
    QObject::connect(m_backup, &tq::BackupManager::backupDone, this, &LiveViewMaintenance::backupDone);
    const int point = firstRun ? tq::BackupManager::eBackupFirstRun : tq::BackupManager::eBackupStart;
    if (!m_backup->createBackup(point, nodes, QString())) {
        m_backup->deleteLater();
        m_backup = nullptr;
    }
}

// Guards the one restore manager: both queryBackup and startRestore would rewire it under a
// running restore. Tells the user when it refuses.
bool LiveViewMaintenance::restoreAllowed()
{
    if (!m_restore || !m_restore->isRunning())
        return true;
    refuse();
    return false;
}

// Returns the manager without any connection to this object. queryBackup and startRestore handle
// restoreDone with different slots, so each connects its own set afterwards.
tq::BackupManager* LiveViewMaintenance::restoreManager()
{
    QWidget* window = m_shell.windowWidget();
    if (!m_restore)
        m_restore = new tq::BackupManager(window);
    QObject::disconnect(m_restore, nullptr, this, nullptr);
    return m_restore;
}

// Disconnected first, so that nothing emitted before the deletion reaches this object.
// deleteLater, because this also runs inside slots that the manager itself called.
void LiveViewMaintenance::releaseRestoreManager()
{
    if (!m_restore)
        return;
    QObject::disconnect(m_restore, nullptr, this, nullptr);
    m_restore->deleteLater();
    m_restore = nullptr;
}

// Lets the user choose a backup to restore. The manager reports back through the four slots below;
// restoreDone and backupDone release it, and so does a query that does not start.
void LiveViewMaintenance::queryBackup()
{
    if (!restoreAllowed())
        return;
    tq::BackupManager* manager = restoreManager();
    QObject::connect(manager, &tq::BackupManager::nodesGone, this, &LiveViewMaintenance::nodesGone);
    QObject::connect(manager, &tq::BackupManager::restoreStarted, this, &LiveViewMaintenance::restoreStarted);
    QObject::connect(manager, &tq::BackupManager::backupDone, this, &LiveViewMaintenance::backupDone);
    QObject::connect(manager, &tq::BackupManager::restoreDone, this, &LiveViewMaintenance::restoreDone);
    if (!manager->queryBackup(m_shared.state().views[LiveViewShared::eDefaultView].nodes))
        releaseRestoreManager();
}

// Takes the window off the cameras while their configurations are being replaced: observation,
// device store signals, view changes and tool bars. What is stopped here must be started again in
// restoreDone.
void LiveViewMaintenance::restoreStarted()
{
    QWidget* window = m_shell.windowWidget();
    m_sessions.observeNodes(m_shared.state().views[LiveViewShared::eDefaultView].nodes, false);
    QObject::disconnect(tq::NodeDB::getDB(), nullptr, window, nullptr);
    emit nodeStoreReleaseWanted();
    if (const tq::NodeViewPtr view = m_views.environmentNodesView()) {
        const tq::MenuHandler& handler = m_actions.menuHandler();
        // The slot may sit in the window or in another object; windowSlotOwner is asked in the
        // same way in restoreDone, so that the same pair is connected again.
        disconnectFromSlot(view.get(), "nodeAdded(tq::NodeID,int)",
                           windowSlotOwner(window, handler, "nodeActivated(tq::NodeID,int)"),
                           "nodeActivated(tq::NodeID,int)");
        disconnectFromSlot(view.get(), "nodeRemoved(tq::NodeID,int)",
                           windowSlotOwner(window, handler, "nodeDeactivated(tq::NodeID,int)"),
                           "nodeDeactivated(tq::NodeID,int)");
    }
    m_actions.menuHandler().enableToolBars(false);
}

// The window follows the cameras again (restoreStarted stopped it), ok or
// not: cameras added to the store after a restore still come into view.
void LiveViewMaintenance::restoreDone(bool)
{
    m_actions.menuHandler().enableActions();
    m_sessions.enableSessions(true);
    m_sessions.retrieveNodes(m_shared.state().views[LiveViewShared::eDefaultView].nodes, true);
    m_actions.menuHandler().enableToolBars(true);
    emit nodeStoreWanted();
    if (const tq::NodeViewPtr view = m_views.environmentNodesView()) {
        QObject* window = m_shell.windowWidget();
        const tq::MenuHandler& handler = m_actions.menuHandler();
        connectToSlot(view.get(), "nodeAdded(tq::NodeID,int)",
                      windowSlotOwner(window, handler, "nodeActivated(tq::NodeID,int)"),
                      "nodeActivated(tq::NodeID,int)");
        connectToSlot(view.get(), "nodeRemoved(tq::NodeID,int)",
                      windowSlotOwner(window, handler, "nodeDeactivated(tq::NodeID,int)"),
                      "nodeDeactivated(tq::NodeID,int)");
    }
    releaseRestoreManager();
}

// Serves both the backup manager and the restore manager; the sender decides which one is
// finished. A sender that is neither of the two is only logged.
void LiveViewMaintenance::backupDone(bool ok)
{
    const QObject* sender = this->sender();
    TQ_LOG(1) << L"OrvaneWindow::backupDone: " << (ok ? 1 : 0);
    if (sender && sender == m_backup.data()) {
        if (!ok) {
            tq::ApplSettings settings;
            tq::AskOnceDialog::askMore(
                m_shell.windowWidget(), QCoreApplication::translate("OrvaneWindow", "Backup Failure"),
                QCoreApplication::translate("OrvaneWindow", "Unable to create a backup for the following Velmora IP cameras!<br>")
                    + tq::CoreManager::nodeNames(m_backup->badNodes()),
                QCoreApplication::translate("OrvaneWindow", "Unable to restore all backups of the camera configurations!<br>Please check if all cameras are "
                     "accessible."),
                settings, QString::fromLatin1(tq::kBackupFailure), QMessageBox::Ok, QMessageBox::Critical);
        }
        // Tested again because the dialog above runs its own event loop, in which the manager can
        // have been released.
        if (m_backup) {
            QObject::disconnect(m_backup, nullptr, this, nullptr);
            m_backup->deleteLater();
            m_backup = nullptr;
        }
    } else if (sender && sender == m_restore.data()) {
        releaseRestoreManager();
    }
}

// Restores the cameras that are about to be removed, as listed in the shared state's removalNodes.
// nodesRestored then carries out the removal.
void LiveViewMaintenance::startRestore()
{
    if (!restoreAllowed())
        return;
    const LiveViewShared::State& state = m_shared.state();
    // Due until the cameras are restored and out of use: a start after a
    // kill on the way finishes both (finishDueSteps).
    setRestoreDue(state.removalNodes, state.storeRemovalNodes);
    tq::BackupManager* manager = restoreManager();
    // Queued, so nodesRestored runs from the event loop and not inside the manager's signal; it
    // releases the manager and then opens dialogs that can stay open for long.
    QObject::connect(manager, &tq::BackupManager::restoreDone, this, &LiveViewMaintenance::nodesRestored,
                     Qt::QueuedConnection);
    // Nothing was changed when the restore does not start, so the note is taken back and a later
    // start does not remove the cameras.
    if (!manager->restoreCaptured(state.removalNodes)) {
        releaseRestoreManager();
        setRestoreDue(tq::NodeIDList(), tq::NodeIDList());
    }
}

void LiveViewMaintenance::nodesRestored(bool ok)
{
    TQ_LOG(1) << L"OrvaneWindow::nodesRestored (" << (ok ? 1 : 0) << L")";
    // Released before the dialogs, so that an open question does not make restoreAllowed refuse
    // another restore.
    releaseRestoreManager();
    LiveViewShared::State& state = m_shared.state();
    // A copy, since the shared list is cleared below while the reboot still needs the cameras.
    // They are removed whether the restore succeeded or not; only the message differs.
    const tq::NodeIDList removal = state.removalNodes;
    // Named while the device store still knows them.
    const QString names = tq::CoreManager::nodeNames(removal);
    // The cameras leave use before anything is asked: the restored cameras
    // answer to their earlier login only, and the files are to say so
    // while the user reads the question.
    emit nodesRemovalWanted(removal);
    state.removalNodes.clear();
    state.storeRemovalNodes.clear();
    // Follows the removal, because the note may go only when the store on disk already reflects
    // it.
    endRestore();
    QWidget* window = m_shell.windowWidget();
    if (ok) {
        TqMessageBox question(QMessageBox::Question,
                              QCoreApplication::translate("OrvaneWindow", "The following Velmora IP cameras have been reset to the state the cameras had "
                                   "before Orvane reconfigured them.<br>")
                                  + names + QStringLiteral("<br>")
                                  + QCoreApplication::translate("OrvaneWindow", "Do you want to reboot the cameras to apply the reset?"),
                              QMessageBox::Ok | QMessageBox::No, window, QCoreApplication::translate("OrvaneWindow", "Camera Reset"));
        question.setWindowModal();
        if (question.ask() == QMessageBox::Ok) {
            m_sessions.rebootNodes(removal);
            TqMessageBox notice(QMessageBox::Information,
                                QCoreApplication::translate("OrvaneWindow", "The cameras will reboot now and will be removed from Orvane!"), QMessageBox::Ok,
                                window, QCoreApplication::translate("OrvaneWindow", "Camera Reset"));
            notice.setWindowModal();
            notice.ask();
        }
    } else {
        TqMessageBox failure(QMessageBox::Critical,
                             QCoreApplication::translate("OrvaneWindow", "The following Velmora IP cameras could not be reset to the state the cameras had "
                                  "before Orvane reconfigured them.<br>")
                                 + names,
                             QMessageBox::Ok, window, QCoreApplication::translate("OrvaneWindow", "Reset Failure"));
        failure.setWindowModal();
        failure.ask();
    }
}

// ---- The configuration manager -----------------------------------------------------------

tq::ConfigurationManager* LiveViewMaintenance::configurationManager()
{
    // One manager at a time, kept until releaseConfigurationManager. Callers must pass
    // configurationAllowed first, or they would get the manager of an operation still running.
    if (!m_configuration)
        m_configuration = new tq::ConfigurationManager(m_shell.windowWidget());
    return m_configuration;
}

// Ends the current operation and lets the next one in. It can be called without a manager and then
// only resets m_operation.
void LiveViewMaintenance::releaseConfigurationManager()
{
    // Reset even without a manager, so that the operation and the manager cannot get out of step.
    m_operation = eNoOperation;
    if (!m_configuration)
        return;
    QObject::disconnect(m_configuration, nullptr, this, nullptr);
    m_configuration->deleteLater();
    m_configuration = nullptr;
}

// Only the current operation's signals reach the family. The reboots'
// results are connected for every operation: a commit whose cameras reboot
// ends with them, which releases the manager.
void LiveViewMaintenance::connectConfigurationManager(bool results, Qt::ConnectionType rebootType)
{
    // configurationManager must have been called before, as the manager is used here without a
    // test. Results are wanted for the access change; a rename adds its one signal itself and a
    // plain reboot needs none.
    tq::ConfigurationManager* manager = m_configuration;
    QObject::disconnect(manager, nullptr, this, nullptr);
    if (results) {
        QObject::connect(manager, &tq::ConfigurationManager::configurationCommitted, this,
                         &LiveViewMaintenance::configurationCommitted);
        QObject::connect(manager, &tq::ConfigurationManager::configurationsCommitted, this,
                         &LiveViewMaintenance::configurationsCommitted);
    }
    QObject::connect(manager, &tq::ConfigurationManager::nodeRebooted, this, &LiveViewMaintenance::nodeRebooted,
                     rebootType);
    QObject::connect(manager, &tq::ConfigurationManager::nodesRebooted, this, &LiveViewMaintenance::nodesRebooted,
                     rebootType);
}

void LiveViewMaintenance::refuse()
{
    TqMessageBox box(QMessageBox::Information,
                     QCoreApplication::translate("OrvaneWindow", "Another camera operation is still running. Please try again when it has finished."),
                     QMessageBox::Ok, m_shell.windowWidget());
    box.setWindowModal();
    box.ask();
}

bool LiveViewMaintenance::configurationAllowed()
{
    // An operation whose manager is gone counts as over, so a leftover m_operation does not refuse
    // the user for good.
    if (m_operation == eNoOperation || !m_configuration)
        return true;
    refuse();
    return false;
}

tq::NodeIDList LiveViewMaintenance::accessNodes() const
{
    return m_accessNodes;
}

// Sends each camera its own patch: patches.at(i) belongs to cameras.at(i), hence the equal sizes.
// False means that nothing was started and no signal will follow; after true, accessTaken and
// accessCommitted report.
bool LiveViewMaintenance::commitAccess(const tq::NodeIDList& cameras, const QStringList& patches)
{
    if (cameras.isEmpty() || cameras.size() != patches.size() || !configurationAllowed())
        return false;
    tq::ConfigurationManager* manager = configurationManager();
    if (!manager->configurableNodes(cameras, tq::CoreManager::sMinVersion, tq::CoreManager::sMaxVersion, true)) {
        releaseConfigurationManager();
        return false;
    }
    m_operation = eAccess;
    // Set before the commit starts, so that accessNodes already answers when the first result
    // arrives. The list is emptied again on each way the operation can end.
    m_accessNodes = cameras;
    connectConfigurationManager(true, Qt::QueuedConnection);
    for (const tq::NodeID& id : cameras)
        TQ_LOG(1) << L"OrvaneWindow::patchConfiguration for " << id;
    if (!manager->commitConfigurationStrings(cameras, patches, 1)) {
        m_accessNodes.clear();
        releaseConfigurationManager();
        return false;
    }
    return true;
}

// A queued signal that was posted before its manager was released can still arrive and must not
// touch the next operation. A null sender means a direct call and is accepted.
bool LiveViewMaintenance::fromCurrentManager(const QObject* sender) const
{
    return !sender || sender == m_configuration.data();
}

void LiveViewMaintenance::configurationCommitted(const tq::NodeID& id, bool ok, bool reboot)
{
    TQ_LOG(1) << L"OrvaneWindow::configurationCommitted (" << (ok ? 1 : 0) << L"/" << (reboot ? 1 : 0) << L") " << id;
    // Passed on camera by camera, so that the receiver learns of each one that took the new login
    // even if a later one fails.
    if (ok && m_operation == eAccess && fromCurrentManager(sender()))
        emit accessTaken(id);
}

// Ends the commit of a rename or an access change. It reports the result first, then shows
// failures or offers the reboot, and releases the manager unless reboots are still to come.
void LiveViewMaintenance::configurationsCommitted(bool ok, bool reboot)
{
    const QObject* sender = this->sender();
    TQ_LOG(1) << L"OrvaneWindow::configurationsCommitted (" << (ok ? 1 : 0) << L"/" << (reboot ? 1 : 0) << L")";
    tq::ConfigurationManager* manager = m_configuration;
    if (!manager || !fromCurrentManager(sender))
        return;
    // The camera holds its new network name (or refused it): the rename
    // is done.
    if (m_operation == eRename)
        endRename();
    else if (m_operation == eAccess)
        emit accessCommitted(ok);
    QWidget* window = m_shell.windowWidget();
    if (!ok) {
        manager->setQuiet();
        TqMessageBox box(QMessageBox::Question, QString(), QMessageBox::Ok | QMessageBox::Cancel, window,
                         QCoreApplication::translate("OrvaneWindow", "Configuration Failure"));
        box.setCameraText(QCoreApplication::translate("OrvaneWindow", "The following Velmora IP camera(s) could not be configured!<br>"),
                          manager->badNodes());
        box.setWindowModal();
        box.ask();
        // The manager is released whichever button was pressed, since the failed commit leaves
        // nothing to go on with.
        m_accessNodes.clear();
        releaseConfigurationManager();
        return;
    }
    if (reboot) {
        manager->setQuiet();
        TqMessageBox box(QMessageBox::Question, QString(), QMessageBox::Ok | QMessageBox::Cancel, window,
                         QCoreApplication::translate("OrvaneWindow", "Camera Reboot"));
        box.setCameraText(QCoreApplication::translate("OrvaneWindow", "The following Velmora IP camera(s) need to be rebooted to apply the changes:<br>"),
                          manager->rebootNodes());
        box.setWindowModal();
        // The dialog runs its own event loop, so m_configuration is compared before the manager is
        // touched: it can have been released meanwhile. The order of the conditions matters for
        // that reason.
        if (box.ask() == QMessageBox::Ok && m_configuration == manager && !manager->rebootNodes().isEmpty())
            return; // the manager reboots them and reports it
        // Reached when the user declines. Clearing the list makes the next test true, so the
        // manager is released and the cameras are not rebooted.
        if (m_configuration == manager)
            manager->clearRebootNodes();
    }
    // With cameras still waiting for a reboot the manager stays, and nodesRebooted releases it.
    // Without any, no further signal is expected and the operation ends here.
    if (m_configuration == manager && manager->rebootNodes().isEmpty()) {
        m_accessNodes.clear();
        releaseConfigurationManager();
    }
}

// A camera that is back gets its streams restarted; failures are left for nodesRebooted to report
// together.
void LiveViewMaintenance::nodeRebooted(const tq::NodeID& id, bool ok)
{
    if (ok)
        reloadNode(id, true);
}

// The last result of an operation with reboots. It reports the cameras that failed, then frees the
// manager for the next operation.
void LiveViewMaintenance::nodesRebooted(bool ok)
{
    if (!fromCurrentManager(sender()))
        return;
    if (!ok && m_configuration) {
        m_configuration->setQuiet();
        // A camera that refused the login never went down: no waiting
        // brings it back, the login in its settings does.
        const tq::NodeIDList refused = m_configuration->loginRefusedNodes();
        // Both lists are copied before the first dialog opens, so the second message does not
        // depend on the manager. With bad cameras A, B and C and B refused, lost becomes A and C,
        // and B appears in the second message only.
        tq::NodeIDList lost = m_configuration->badNodes();
        for (const tq::NodeID& id : refused)
            lost.removeAll(id);
        if (!lost.isEmpty())
            tellRebootFailure(QCoreApplication::translate("OrvaneWindow", "The following Velmora IP camera(s) could not be accessed after rebooting and waiting "
                                   "for a sufficient amount of time!<br>"),
                              lost);
        if (!refused.isEmpty())
            tellRebootFailure(QCoreApplication::translate("OrvaneWindow", "The following Velmora IP camera(s) refuse the user name and password stored for "
                                   "them and were not rebooted. Please enter them again in the cameras' settings.<br>"),
                              refused);
    }
    m_accessNodes.clear();
    releaseConfigurationManager();
}

// Shows one message with the cameras listed below the text. It waits for the user, so two calls in
// a row appear one after the other.
void LiveViewMaintenance::tellRebootFailure(const QString& text, const tq::NodeIDList& cameras)
{
    TqMessageBox box(QMessageBox::Question, QString(), QMessageBox::Ok, m_shell.windowWidget(),
                     QCoreApplication::translate("OrvaneWindow", "Reboot Failure"));
    box.setCameraText(text, cameras);
    box.setWindowModal();
    box.ask();
}
