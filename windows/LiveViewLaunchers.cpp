/*
 * Carries out live-view actions that open dialogs, camera web pages or the Format context, and
 * deals with the answers cameras give to such requests. The slots at the end mostly turn an action
 * into a call of a shared method with fixed arguments. The camera comes from the shared state:
 * usually the main camera, in some cases the focused one of the Camera Overview or the cameras of
 * the Default View. Changes go out through the sessions object, and results return to slots here,
 * which update actions, show errors or emit signals. Reference-image answers are matched by the
 * request IDs kept in m_refImageRequests.
 */
#include "windows/LiveViewLaunchers.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "cameramanagers/CoreManager.h"
#include "menuhandler/MenuHandler.h"
#include "sessionwindow/SessionConfigurator.h"
#include "layoutengine/VideoElement.h"
#include "appscreens/ConnectionsDialog.h"
#include "basis/Connect.h"
#include "LogQt.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewStore.h"
#include "control/LiveViewViews.h"
#include "control/LiveViewCameraFacts.h"
#include "control/LiveViewSessions.h"
#include "control/LiveViewActions.h"
#include "control/LiveViewOnScreen.h"
#include "control/WindowSlotOwner.h"
#include "core/TqMessageBox.h"
#include "devicedriverkit/HttpNodeDevice.h"
#include "devicedriverkit/HttpResponse.h"
#include "devicedriverkit/NodeUrl.h"
#include "deviceproperties/PropertyValues.h"
#include "deviceproperties/SActiveProfile.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "devicestoreui/EditNodeDialog.h"
#include "doorstation/TqVoipProfileDialog.h"
#include "guidialogs/StringListChooser.h"
#include "guitools/WindowFlags.h"
#include "options/TqNodeInfoDialog.h"
#include "os/DesktopLauncher.h"
#include "setupdialogs/FormattingProgress.h"
#include "viewwidgets/OnScreenHelper.h"
#include "wizard/CorrectionControls.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QHostAddress>
#include <QMenu>
#include <QRegularExpression>
#include <QToolButton>

namespace {


// The options dialog's page and change flag of the VoIP settings, and
// its last page shown.
constexpr int kVoipPage = 4;
constexpr int kVoipDirty = 0x20;
constexpr int kLastPage = -1;
// The information dialog remembers that the window follows its refresh.
constexpr char kRetrieveConnected[] = "orvaneRetrieveConnected";

// Control modes named by number.
constexpr EControlMode kModeSoftPTZ = 19;
// The Format context's editors: image size, custom size, obscured areas and
// the corrections of north (or the panorama installation that stands for it
// on a dual-lens panorama camera), horizon and trapezoid.
constexpr EApplAction kFormatEditors[] = { tq::kActionImageSize, tq::kActionCustomSize,
                                           tq::kActionObscuredAreas, tq::kActionNorthInstallation,
                                           tq::kActionPanoramaInstallation, tq::kActionHorizon,
                                           tq::kActionTrapezoid };
// These two modes are alternatives: setShowVideoMotionWindow() unchecks one when the other is
// switched on, and switching off either commits the off value.
constexpr EControlMode kModeHighLightWindow = 96;
constexpr EControlMode kModePassiveWindow = 97;
// The camera inspector's options: read the camera, show its login and its
// state, no layout.
constexpr int kInspectorOptions = 147;

// Checks the form of a DNS name without looking it up: at most 253 characters in total and labels
// of 1 to 63 letters, digits or hyphens. "cam-1.local" gives two labels and passes. "cam..local"
// and "cam." fail, because the split leaves an empty label that the pattern's + refuses. Numeric
// addresses are tried before this in webPageAddress(), so an IPv6 address with its colons need not
// pass here.
bool validHostName(const QString& host)
{
    // \z matches at the very end of the text, whereas $ would also match before a final line break
    // and let such a name through. Being static, the pattern is built once, on the first call.
    static const QRegularExpression label(QStringLiteral("\\A[A-Za-z0-9-]+\\z"));
    if (host.isEmpty() || host.size() > 253)
        return false;
    const QStringList labels = host.split(QLatin1Char('.'));
    for (const QString& part : labels)
        if (part.size() > 63 || !label.match(part).hasMatch())
            return false;
    return true;
}

} // namespace

LiveViewLaunchers::LiveViewLaunchers(LiveViewShared& shared, LiveViewShell& shell, LiveViewStore& store,
                                     LiveViewViews& views, LiveViewCameraFacts& facts, LiveViewSessions& sessions,
                                     LiveViewActions& actions, LiveViewOnScreen& onScreen)
    : m_shared(shared)
    , m_shell(shell)
    , m_store(store)
    , m_views(views)
    , m_facts(facts)
    , m_sessions(sessions)
    , m_actions(actions)
    , m_onScreen(onScreen)
{
}

bool LiveViewLaunchers::inOverview() const
{
    return m_shared.state().currentView == LiveViewShared::eCameraOverview;
}

// The camera an action works on. In the Camera Overview that is the focused element's camera, and
// without a focus the result is an empty ID, so callers test isEmpty() before they go on. In the
// other views it is the main camera, which the callers test in the same way.
tq::NodeID LiveViewLaunchers::targetNode() const
{
    if (!inOverview())
        return m_shared.state().mainNode;
    tq::VideoElement* focused = m_views.focusedVideoElement();
    return focused ? focused->getNodeID() : tq::NodeID();
}

QStringList LiveViewLaunchers::defaultViewCameras() const
{
    return m_shared.state().views[LiveViewShared::eDefaultView].nodes;
}

// With doorStation set, the camera list is narrowed to the Default View's door stations, while the
// main camera is handed over unchanged. No change flag is passed (0), and kLastPage leaves the
// choice of page to the dialog.
void LiveViewLaunchers::showNodeOptions(bool doorStation)
{
    const QStringList cameras =
        doorStation ? tq::CoreManager::doorstationNodes(defaultViewCameras()) : defaultViewCameras();
    m_shell.showOptionsDialog(doorStation, m_shared.state().mainNode, cameras, kLastPage, 0);
}

// Opens the options on the VoIP page with the VoIP change flag already set. The profile dialog may
// be open at the same time; its rows are then reloaded so that they show what was edited here.
void LiveViewLaunchers::editVoipProfiles()
{
    m_shell.showOptionsDialog(false, m_shared.state().mainNode, defaultViewCameras(), kVoipPage, kVoipDirty);
    if (m_shared.state().voipProfileDialog)
        m_shared.state().voipProfileDialog->refreshRows();
}

// Needs a configuration session for the camera; without one nothing is retrieved and no dialog
// appears. Retrieval is switched on before the dialog is made, and later the dialog's own signal
// passes further switches, with their enable flag, on to the sessions object.
void LiveViewLaunchers::showNodeInfo()
{
    const tq::NodeID camera = targetNode();
    if (camera.isEmpty())
        return;
    const boost::shared_ptr<tq::INodeConfigSession> session = m_facts.getConfigSession(camera);
    if (!session)
        return;
    m_sessions.retrieveNode(camera, true);
    TqNodeInfoDialog* dialog = TqNodeInfoDialog::showDialog(camera, session, m_facts.getRecordingDiskSession(camera),
                                                            m_shell.windowWidget(), tq::dialogFlags(false));
    if (!dialog || dialog->property(kRetrieveConnected).toBool())
        return;
    // Once per dialog: it is raised again, not made anew, for its camera.
    dialog->setProperty(kRetrieveConnected, true);
    LiveViewSessions* sessions = &m_sessions;
    // The window widget is the context object, so the connection ends when either the dialog or
    // the window is destroyed. The lambda holds the sessions object by pointer and not this
    // object. The property set above keeps a second call for the same dialog from connecting
    // again, which would run retrieveNode() twice per signal.
    QObject::connect(dialog, qOverload<const tq::NodeID&, bool>(&TqNodeInfoDialog::retrieveNode),
                     m_shell.windowWidget(),
                     [sessions](const tq::NodeID& id, bool enable) { sessions->retrieveNode(id, enable); });
}

void LiveViewLaunchers::showFormattingTool()
{
    tqgui::FormattingProgress* progress = tqgui::FormattingProgress::getInstance(
        m_facts.formattingSessions(), tq::windowFlags(false) | Qt::WindowStaysOnTopHint);
    if (!progress)
        return;
    progress->show();
    progress->raise();
    m_actions.menuHandler().addWindowToMenu(progress);
}

// Works on the main camera and does nothing in the Camera Overview, where targetNode() would mean
// the focused camera instead. The node list is saved only after the dialog was accepted, so a
// cancelled one, including one rejected through the tied row, leaves it unsaved.
void LiveViewLaunchers::showNodeInspector()
{
    if (inOverview() || m_shared.state().mainNode.isEmpty())
        return;
    tq::EditNodeDialog dialog(m_shared.state().mainNode, m_shell.windowWidget(), false, kInspectorOptions,
                              nullptr);
    // Run modally, it holds the logon off while it is open; tied all the
    // same, so that a logon reached beside it cancels it.
    m_actions.menuHandler().tieToRow(tq::kActionCameraInspector, &dialog, [&dialog] { dialog.reject(); });
    if (dialog.exec() == QDialog::Accepted)
        m_store.emitSaveNodes();
}

QUrl LiveViewLaunchers::webPageAddress(const QString& host, quint16 port, bool ssl, const QString& path)
{
    QHostAddress address;
    const bool isAddress = address.setAddress(host);
    if (!isAddress && !validHostName(host))
        return QUrl();
    QUrl url;
    url.setScheme(ssl ? QStringLiteral("https") : QStringLiteral("http"));
    url.setHost(isAddress ? address.toString() : host);
    // The port is left out when it is the scheme's default. The test depends on ssl: port 80 is
    // dropped for http but written out for https.
    if (port != (ssl ? 443 : 80))
        url.setPort(port);
    // Path and query are set apart, because setPath() would take a question mark as part of the
    // path and encode it as %3F. The split is at the first question mark; later ones stay in the
    // query.
    const int query = path.indexOf(QLatin1Char('?'));
    url.setPath(query < 0 ? path : path.left(query));
    if (query >= 0)
        url.setQuery(path.mid(query + 1));
    return url;
}

// Opens a page of the target camera in the desktop's browser. An unusable host address is only
// logged, while a browser that could not be started is also reported to the user, with the address
// to open by hand.
void LiveViewLaunchers::openBrowserLink(const QString& path)
{
    const tq::NodeID camera = targetNode();
    if (camera.isEmpty())
        return;
    tq::NodeDB* store = tq::NodeDB::getDB();
    // One test below covers three cases: no node database, a camera it does not know, and a node
    // that is not an IP device. The cast gives a null pointer in all three.
    boost::shared_ptr<tq::IPDeviceNode> node =
        boost::dynamic_pointer_cast<tq::IPDeviceNode>(store ? store->node(camera) : tq::NodePtr());
    if (!node)
        return;
    const QUrl url = webPageAddress(node->hostAddress(), node->port(), node->useSSL(), path);
    if (!url.isValid() || url.isEmpty()) {
        TQ_LOG(2) << "OrvaneWindow::openBrowserLink - camera" << camera << "has no usable host address";
        return;
    }
    if (tq::DesktopLauncher::instance()->openUrl(url))
        return;
    // Without a browser the desktop only writes a warning to the log.
    TQ_LOG(2) << "OrvaneWindow::openBrowserLink - no web browser opened the page of camera " << camera;
    // The address is shown without user name and password. Plain text is set so that nothing in
    // the address is taken as markup and the line breaks of the message are kept.
    TqMessageBox box(QMessageBox::Warning,
                     QCoreApplication::translate("OrvaneWindow",
                                                 "No web browser was found to show the camera's web page:\n%1\n\n"
                                                 "Please install a web browser.")
                         .arg(url.toString(QUrl::RemoveUserInfo)),
                     QMessageBox::Ok, m_shell.windowWidget());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModal();
    box.ask();
}

void LiveViewLaunchers::openHTTPDebug()
{
    tq::ConnectionsDialog* dialog = tq::ConnectionsDialog::getDefault(m_shell.windowWidget());
    dialog->show();
    dialog->raise();
}

// Asks the user first, then sends the request for the main camera and notes its ID. The outcome
// arrives later in refImageResult(). The camera is read after the question was answered, so it is
// the one that is main at that moment.
void LiveViewLaunchers::requestReferenceImage(bool generate)
{
    const QString question = generate
        ? QCoreApplication::translate(
              "OrvaneWindow",
              "Click OK to save the current image as reference image for heatmap reports. An existing "
              "reference image will be replaced.")
        : QCoreApplication::translate("OrvaneWindow", "Click OK to delete the current reference image.");
    if (TqMessageBox::question(nullptr, question, QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    boost::shared_ptr<tq::HttpNodeDevice> device =
        boost::dynamic_pointer_cast<tq::HttpNodeDevice>(tq::NodeDevice::nodeDevice(m_shared.state().mainNode));
    if (!device)
        return;
    // Removes what earlier calls connected from this device's signal to this object, whatever the
    // slot, so that repeated requests do not pile up connections.
    QObject::disconnect(device.get(), SIGNAL(requestFinished(tq::NodeID, tq::RequestID, tq::HttpResponse)), this,
                        nullptr);
    // The queued connection matters for the order: the answer is delivered from the event loop,
    // after this method has returned. So the ID is in m_refImageRequests by the time
    // refImageResult() looks for it, even if the device signals while it is still sending.
    tq::connect(device->requestSignal(), this, SLOT(refImageResult(tq::NodeID, tq::RequestID, tq::HttpResponse)),
                Qt::QueuedConnection);
    const QString path = generate ? QStringLiteral("/admin/rcontrol?action=generate_reference_image")
                                  : QStringLiteral("/admin/rcontrol?action=delete_reference_image");
    m_refImageRequests.append(device->sendCustomRequest(tq::NodeUrl(path, 0, QByteArray())));
}

// Handles answers to requests sent by requestReferenceImage() and ignores those with other IDs.
// removeOne() comes first in the test, so the ID is taken off the list on success as well as on
// error. Success shows nothing.
void LiveViewLaunchers::refImageResult(tq::RequestID request, const tq::HttpResponse& response)
{
    if (!m_refImageRequests.removeOne(request) || !response.isError())
        return;
    // The action is read back from the request's own text: "generate_reference_image" and
    // "delete_reference_image" each contain just one of the two words. If the paths in
    // requestReferenceImage() change, these words must change with them.
    if (response.request().contains(QLatin1String("generate")))
        TqMessageBox::critical(
            nullptr, QCoreApplication::translate("OrvaneWindow", "Error occurred while saving the reference image!"));
    else if (response.request().contains(QLatin1String("delete")))
        TqMessageBox::critical(
            nullptr, QCoreApplication::translate("OrvaneWindow", "Error occurred while deleting the reference image!"));
}

// The result for a single camera. Its state and a reload follow for whichever camera answered, but
// the privacy look and the end of the busy state concern the main camera alone. A failure changes
// nothing here.
void LiveViewLaunchers::privacyModeResult(const tq::NodeID& camera, bool ok, bool locked)
{
    if (!ok)
        return;
    m_sessions.setNodeState(camera, locked ? 7 : 1);
    emit reloadWanted(camera, false);
    if (camera == m_shared.state().mainNode) {
        emit privacyStateWanted(locked);
        emit busyStateDone(camera);
    }
}

// The result of a switch over several cameras; locked is the state that was asked for, not
// necessarily the one reached. The progress display is taken down first, on success and failure
// alike, before a message box can appear.
void LiveViewLaunchers::privacyModesResult(QObject* manager, bool ok, bool locked)
{
    tq::OnScreenHelper::hideOnScreenProgress(m_onScreen.onScreenDisplay());
    if (ok) {
        emit privacyStateWanted(locked);
        // The stored user name and password are removed only once unlocking has succeeded. After a
        // failed unlocking they stay, and so they do after a successful locking.
        if (!locked) {
            tq::ApplSettings settings;
            settings.beginGroup(QLatin1String(tq::kGroupOrvane));
            settings.remove(QLatin1String(tq::kPrivacyUserName));
            settings.remove(QLatin1String(tq::kPrivacyPassWord));
            settings.endGroup();
        }
    } else {
        // The check mark goes back to what the cameras still are.
        m_actions.setActionChecked(tq::kActionPrivacy, !locked, true);
        auto* coreManager = qobject_cast<tq::CoreManager*>(manager);
        TqMessageBox box(QMessageBox::Critical, QString(), QMessageBox::Ok, m_shell.windowWidget(),
                         QCoreApplication::translate("OrvaneWindow", "Privacy Mode"));
        box.setWindowModal();
        // If the sender is not a CoreManager, or is null, the cast gives null and the box appears
        // with an empty camera list.
        box.setCameraText(
            locked ? QCoreApplication::translate(
                         "OrvaneWindow", "The following Velmora IP cameras could not be set to Privacy Mode.<br>")
                   : QCoreApplication::translate("OrvaneWindow",
                                                 "The Privacy Mode could not be unlocked for the following Velmora IP "
                                                 "cameras.<br>"),
            coreManager ? coreManager->badNodes() : tq::NodeIDList());
        // The name list ends without a line break of its own.
        box.setText(box.text() + QStringLiteral("<br>")
                    + QCoreApplication::translate("OrvaneWindow", "Please try again."));
        box.ask();
    }
    // 99 comes back last: the user may toggle it again at once, and the new
    // run's progress and look must not be undone by this one's end. The
    // manager stays with the switch for the window's life; that new run
    // waits for its answers on it.
    m_actions.setActionEnabled(tq::kActionPrivacy, true);
}

void LiveViewLaunchers::conciergeCommitted(const tq::NodeID& camera, bool ok)
{
    if (ok && camera == m_shared.state().mainNode)
        emit conciergeRefreshWanted(camera);
}

// The busy state of the main camera ends on failure too, and before the box is shown. The message
// itself appears for a failure of whichever camera, not just the main one.
void LiveViewLaunchers::activeProfileSet(bool ok, const tq::SessionStatusInfo& status)
{
    if (status.nodeID == m_shared.state().mainNode)
        emit busyStateDone(status.nodeID);
    if (ok)
        return;
    TqMessageBox box(QMessageBox::Question,
                     QCoreApplication::translate("OrvaneWindow",
                                                 "The doorbell settings could not be configured!<br>Please try again."),
                     QMessageBox::Ok, m_shell.windowWidget());
    box.setWindowModal();
    box.ask();
}

// Builds one sub-menu per addressee, with the addressee's profiles as a group of exclusive
// entries. An addressee without profiles still gets a sub-menu, which stays empty. The sub-menus
// belong to the menu, and the groups and entries to their sub-menu, so deleting a parent deletes
// what hangs below it.
void LiveViewLaunchers::fillBellProfileMenu(EApplAction action, const QMap<long, tq::SBellAddressee>& addressees,
                                            const QMap<long, tq::SBellProfiles>& profiles)
{
    tq::MenuHandler& menus = m_actions.menuHandler();
    QMenu* menu = menus.createToolButtonMenu(m_shell.windowWidget(), action);
    if (!menu)
        return;
    // The menu is filled anew whenever the main camera's concierge is
    // read: the handler's replacing removes what the last fill made (the
    // addressees' sub-menus and the entries' groups, which a plain clear()
    // would leave behind).
    menus.setToolButtonMenu(action, QList<EControlMode>(), nullptr, nullptr, true, false, false);
    QObject* window = m_shell.windowWidget();
    for (auto it = addressees.constBegin(); it != addressees.constEnd(); ++it) {
        auto* subMenu = new QMenu(QString(it.value()), menu);
        if (profiles.contains(it.key())) {
            const tq::SBellProfiles& entries = profiles.value(it.key());
            auto* group = new QActionGroup(subMenu);
            group->setExclusive(true);
            for (int index = 0; index < entries.profiles.size(); ++index) {
                QAction* entry = subMenu->addAction(entries.profileName(index));
                entry->setCheckable(true);
                entry->setChecked(index == entries.activeProfile);
                // The entry carries the addressee's key and the profile's index, which is how a
                // receiver of activeProfileWanted() can tell what was chosen. With key 5 and
                // activeProfile 2, the third entry is checked and holds the pair 5 and 2. An
                // activeProfile outside the list leaves no entry checked.
                entry->setData(QVariant::fromValue(tq::SActiveProfile(it.key(), index)));
                group->addAction(entry);
                // The choice is the door-station family's work, and a road
                // of Bell Profiles.
                menus.connectRoad(tq::kActionBellProfiles, entry, &QAction::triggered, this,
                                  [this, entry] { emit activeProfileWanted(entry); });
            }
        }
        menu->addMenu(subMenu);
    }
    menus.setToolButtonMenu(menus.toolButtonForAction(action), menu);
    menus.setToolButtonMenu(action, QList<EControlMode>{ 1, 9 }, windowSlotOwner(window, SLOT(selectMailbox())),
                            SLOT(selectMailbox()), false, false, true);
}

// Writes the stored phone numbers or e-mail addresses into the profiles of the Default View's
// cameras and commits them. The list is read once, so the cameras get the same one; cameras
// without a configuration session are skipped.
void LiveViewLaunchers::updateProfiles(bool phone)
{
    tq::ApplSettings settings;
    const QStringList list =
        tq::StringListChooser::getStringList(settings, QLatin1String(phone ? tq::kPhoneNumbers : tq::kEmailAddresses),
                                             true);
    // The property set committed below has to match the profiles changed in the loop: 10 goes with
    // the VoIP profiles, 9 with the e-mail profiles.
    const tq::EPropertySet set = phone ? tq::EPropertySet(10) : tq::EPropertySet(9);
    // A copy of the list, so the loop is not disturbed if the view's cameras change while the
    // commits run.
    const tq::NodeIDList cameras = m_shared.state().views[LiveViewShared::eDefaultView].nodes;
    for (const tq::NodeID& camera : cameras) {
        boost::shared_ptr<tq::INodeConfigSession> session = m_facts.getConfigSession(camera);
        if (!session)
            continue;
        if (phone)
            tq::SessionConfigurator::updateVoipProfiles(session, QLatin1String(tq::kOrvaneProfile), list);
        else
            tq::SessionConfigurator::updateEmailProfiles(session, QLatin1String(tq::kOrvaneProfile), list);
        m_sessions.commitNode(camera, QVector<tq::EPropertySet>{ set }, true);
    }
}

// Off is committed as "auto", not as the off value that the video motion window uses.
void LiveViewLaunchers::setShowExposureWindow(bool on)
{
    m_sessions.commitShowExposureWindow(m_shared.state().mainNode,
                                       on ? QLatin1String(tq::kPropertyOn) : QStringLiteral("auto"));
}

// The action's data holds the mode that tells the two kinds of window apart. Checking mode 96
// commits the highlight value and unchecks 97, and the other way round; unchecking either commits
// the off value.
void LiveViewLaunchers::setShowVideoMotionWindow(QAction* action, bool on)
{
    if (!action)
        return;
    const int mode = action->data().toInt();
    QString value;
    tq::MenuHandler& menus = m_actions.menuHandler();
    if (mode == kModeHighLightWindow) {
        value = on ? QLatin1String(tq::kVMWindowHighLight) : QLatin1String(tq::kPropertyOff);
        if (on)
            menus.setMenuActionChecked(kModePassiveWindow, false, true);
    } else if (mode == kModePassiveWindow) {
        value = on ? QLatin1String(tq::kVMWindowPassive) : QLatin1String(tq::kPropertyOff);
        if (on)
            menus.setMenuActionChecked(kModeHighLightWindow, false, true);
    }
    m_sessions.commitShowVideoMotionWindow(m_shared.state().mainNode, value);
}

void LiveViewLaunchers::showPanoViewConfigControls(int window)
{
    m_onScreen.clearOnScreenDisplay(true, true);
    tq::VideoElement* element = m_views.mainVideoElement();
    if (element)
        createPanoramaControls(m_shell.windowWidget(), element, window);
}

// Translates a control mode into a mounting number and a lens, in the Default View only. The modes
// come in groups of three: 39, 43 and 47 give mounting 1, 41, 45 and 49 give 2, and 40, 44 and 48
// give 3. Other modes return before the on-screen display is touched. Mounting 1 ends the
// trapezoid and horizon corrections, 2 and 3 end the north installation.
void LiveViewLaunchers::applyMountingMode(EControlMode mode)
{
    if (m_shared.state().currentView != LiveViewShared::eDefaultView)
        return;
    int mounting = 0;
    switch (mode) {
    case 39: case 43: case 47:
        m_actions.setActionChecked(tq::kActionTrapezoid, false, true);
        m_actions.setActionChecked(tq::kActionHorizon, false, true);
        mounting = 1;
        break;
    case 41: case 45: case 49:
        m_actions.setActionChecked(tq::kActionNorthInstallation, false, true);
        mounting = 2;
        break;
    case 40: case 44: case 48:
        m_actions.setActionChecked(tq::kActionNorthInstallation, false, true);
        mounting = 3;
        break;
    default:
        return;
    }
    m_onScreen.clearOnScreenDisplay(true, true);
    const tq::SControlMode* record = tq::controlMode(mode);
    tq::VideoElement* element = m_views.mainVideoElement();
    if (!element || !record)
        return;
    // The mode's record names its lens (39 to 41 none: the lens worked on).
    const int lens = record->lens >= 0
                         ? record->lens
                         : element->getActiveEye(m_facts.getConfigSession(m_shared.state().mainNode));
    element->setMountingMode(mounting, lens);
}

// While the player is shown the context cannot be entered: the Image Mode action is unchecked and
// its menu offered instead, and the toolbar stays as it is. Leaving, with on false, goes through
// in either case and sets context 0.
void LiveViewLaunchers::setFormatContext(bool on)
{
    LiveViewShared::State& state = m_shared.state();
    tq::MenuHandler& menus = m_actions.menuHandler();
    if (on && state.playerShown) {
        m_actions.setActionChecked(tq::kActionImageMode, false, true);
        menus.showActionMenu(tq::kActionImageMode);
        return;
    }
    // Leaving the context ends its editors (leaveFormatContext(), run by
    // the switch).
    m_actions.setToolBarContext(on ? 4 : 0);
    if (on && !state.playerShown)
        emit activeEyeFrameWanted();
}

void LiveViewLaunchers::leaveFormatContext()
{
    // Each editor that is on runs its slot with false: it stops taking the
    // press, and the custom size commits what was drawn or gives the camera
    // its size back.
    for (const EApplAction editor : kFormatEditors) {
        // Editors that are off are skipped, so their slots do not run for nothing. The last
        // argument is false here, unlike in applyMountingMode(), because the slots have to run to
        // finish the editing.
        if (m_actions.actionChecked(editor))
            m_actions.setActionChecked(editor, false, false);
    }
    tq::MenuHandler& menus = m_actions.menuHandler();
    tq::VideoElement* element = m_views.mainVideoElement();
    const bool softPTZ = menus.menuActionChecked(kModeSoftPTZ);
    // Whether the Soft PTZ menu entry is checked decides what comes back: the element is allowed
    // it again before the on-screen control is reset with the states of both PTZ modes. An
    // unchecked entry leaves the flag as it was.
    if (element && softPTZ)
        element->softPTZAllowed = true;
    m_views.deactivateOnScreenControl(element, m_actions.actionChecked(tq::kActionCameraPTZ), softPTZ);
    // This comes before the test at the end, which offers the Format menu again only if the
    // panorama configuration is no longer active.
    if (element && m_views.mainNodePanoConfigActive())
        element->setPanoViewConfigMode(m_shared.state().mainNode, false);
    m_actions.setActionEnabled(tq::kActionHomeView, true);
    m_actions.setActionEnabled(tq::kActionCameraPTZ, true);
    // The tool button offers its menu again; nothing pops up.
    if (!m_views.mainNodePanoConfigActive())
        menus.showToolButtonMenu(tq::kActionFormat, true);
}

// ---- The slots of the actions and results ------------------------------------------

void LiveViewLaunchers::showNodeOptions()
{
    showNodeOptions(false);
}

void LiveViewLaunchers::showIntercomOptions()
{
    showNodeOptions(true);
}

// The camera handed over is not used: the tool works on the formatting sessions that
// showFormattingTool() collects itself.
void LiveViewLaunchers::showFormattingTool(const tq::NodeID&)
{
    showFormattingTool();
}

void LiveViewLaunchers::openBrowserAdmin()
{
    openBrowserLink(QStringLiteral("/admin/"));
}

void LiveViewLaunchers::openBrowserControl()
{
    openBrowserLink(QStringLiteral("/control/"));
}

void LiveViewLaunchers::openBrowserConfig()
{
    openBrowserLink(QStringLiteral("/admin/v7cam.conf"));
}

void LiveViewLaunchers::openBrowserReport()
{
    openBrowserLink(QStringLiteral("/srvc/report.html?--index"));
}

void LiveViewLaunchers::openRefImageGenDialog()
{
    requestReferenceImage(true);
}

void LiveViewLaunchers::openRefImageDelDialog()
{
    requestReferenceImage(false);
}

void LiveViewLaunchers::refImageResult(const tq::NodeID&, tq::RequestID request, const tq::HttpResponse& response)
{
    refImageResult(request, response);
}

void LiveViewLaunchers::updatePhoneActions()
{
    updateProfiles(true);
}

void LiveViewLaunchers::updateEmailActions()
{
    updateProfiles(false);
}

// sender() is set only while a signal is calling this slot. Called directly, or by something other
// than a QAction, it passes a null action on, and the other overload then returns without
// committing.
void LiveViewLaunchers::setShowVideoMotionWindow(bool on)
{
    setShowVideoMotionWindow(qobject_cast<QAction*>(sender()), on);
}
