/*
 * Carries a change of the cameras' login from the user's entry through the settings to the cameras
 * and the device store, and handles a logon from the window, which can lead into such a change. A
 * change runs from changeCameraAccess through changeAccess and storeAccess to patchConfiguration;
 * the answers come back through accessTaken for one camera and accessCommitted for the whole
 * commit. The mark kCameraAccessDue in the settings outlives the program, so that
 * finishAccessChange can take up an interrupted change. m_accessBefore and m_accessTaken tell the
 * answers whether the earlier settings are to be put back. setMaintenance must have been called
 * before a change or its finish starts.
 */
#include "windows/LiveViewAccess.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplDefaults.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "cameramanagers/ConfigurationManager.h"
#include "menuhandler/MenuHandler.h"
#include "LogQt.h"
#include "basis/SecretStore.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewStore.h"
#include "control/LiveViewActions.h"
#include "core/TqGeneralPage.h"
#include "core/TqMessageBox.h"
#include "devicedriverkit/NodeDevice.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "devicestore/NodeProbe.h"
#include "guidialogs/LogonWidget.h"
#include "guitools/UserManager.h"
#include "guitools/WindowFlags.h"
#include "core/TqAuthenticationDialog.h"
#include "windows/LiveViewMaintenance.h"
#include "windows/LiveViewMenus.h"

#include <QCoreApplication>
#include <QVariant>
#include <QWidget>

#include <iterator>

namespace {

// The group of the cameras' access user on the cameras.
const char kAccessGroup[] = "admins";

// A tool-bar context and the action its user must be allowed.
struct ContextRight
{
    // Compared with the Default View's context in takeBackRights.
    int context;
    EApplAction action;
};

// A context without a row is not taken back through this table. The player has none, because
// takeBackRights decides about it by playerShown before it comes here.
const ContextRight kContextRights[] = { { 2, tq::kActionEventSettings }, { 3, tq::kActionImage }, { 4, tq::kActionFormat },
                                        { 5, tq::kActionPresets }, { 6, tq::kActionAnalytics } };

// The access data as the settings hold it, key by key (an absent key is an
// invalid value).
const char* const kStoredAccessKeys[] = { tq::kCameraAccessUserName, tq::kCameraAccesPassword,
                                          tq::kOldCameraAccessUserName, tq::kOldCameraAccesPassword,
                                          tq::kCameraAccessDue };

// Position i of the result belongs to key i, which writeStoredAccess relies on. Each key gets an
// entry even when nothing is stored, so the list is never empty; accessCommitted uses that to tell
// a change begun here from a finish at the start.
QVariantList readStoredAccess()
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    QVariantList stored;
    for (const char* key : kStoredAccessKeys)
        stored.append(settings.value(key));
    return stored;
}

// Brings back absence as well as values. If no change was due before, that entry is invalid and
// the key is removed, which also takes away the mark that storeAccess had set.
void writeStoredAccess(const QVariantList& stored)
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    // Bounded by both lengths: a shorter list leaves the remaining keys as they are.
    for (std::size_t i = 0; i < std::size(kStoredAccessKeys) && int(i) < stored.size(); ++i) {
        if (stored.at(int(i)).isValid())
            settings.setValue(kStoredAccessKeys[i], stored.at(int(i)));
        else
            settings.remove(kStoredAccessKeys[i]);
    }
}

} // namespace

LiveViewAccess::LiveViewAccess(LiveViewShared& shared, LiveViewShell& shell, LiveViewStore& store,
                               LiveViewCameraFacts& facts, LiveViewActions& actions)
    : m_shared(shared), m_shell(shell), m_store(store), m_facts(facts), m_actions(actions)
{
}

LiveViewAccess::~LiveViewAccess() = default;

EApplAction LiveViewAccess::userLook(int user)
{
    switch (user) {
    case tq::eGuest:
        return tq::kActionUser;
    case tq::eUser:
        return tq::kLookUserUser;
    case tq::eOwner:
        return tq::kLookUserOwner;
    // Any number other than the three above gets the Administrator's look, so a new kind of user
    // needs a case of its own.
    default:
        return tq::kLookUserAdministrator;
    }
}

void LiveViewAccess::setUserActionButton(int user)
{
    m_actions.menuHandler().setToolBarActionButton(tq::kActionUser, userLook(user));
}

// Only the address is kept: the object must stay alive as long as access changes can run.
void LiveViewAccess::setMaintenance(LiveViewMaintenance& maintenance)
{
    m_maintenance = &maintenance;
}

// The access change follows a logon of the Administrator.
void LiveViewAccess::authenticateUser()
{
    // By now the logon dialog is gone and the new rights are in force, so the checks in
    // changeCameraAccess judge the user who has just logged on.
    if (logOn())
        changeCameraAccess();
}

void LiveViewAccess::changeCameraAccess()
{
    if (!m_actions.menuHandler().admitsRoad(tq::kActionAccessControl))
        return;
    if (!LiveViewMenus::accessControlOffered(m_shared, m_facts)) {
        TQ_LOG(2) << L"OrvaneWindow::changeCameraAccess - not offered now (privacy mode, the Mini Viewer, no camera "
                     L"or a firmware outside the supported range); nothing changed";
        return;
    }
    // Asked before the user types anything, and before the two members below are reset, since they
    // would belong to a change that is still running.
    if (!m_maintenance->configurationAllowed())
        return;
    // Must be read before changeAccess, which overwrites all of these keys once the user has
    // confirmed.
    const QVariantList before = readStoredAccess();
    if (!changeAccess())
        return;
    // Both members are set before the commit starts, so that accessTaken and accessCommitted find
    // them right whenever the answers come.
    m_accessBefore = before;
    m_accessTaken = false;
    if (!patchConfiguration()) {
        // Nothing reached a camera and the user was told why: the change is
        // over, and the settings keep the access data the cameras hold.
        TQ_LOG(1) << L"OrvaneWindow::changeCameraAccess - no camera was sent the access data; nothing changed";
        // This also restores the due mark of before: if an earlier change was still unfinished, it
        // stays due for the next start.
        writeStoredAccess(before);
        m_accessBefore.clear();
    }
}

bool LiveViewAccess::patchConfiguration()
{
    // One copy of the list serves both calls, so the patches and the cameras they are meant for
    // keep the same order and length.
    const tq::NodeIDList cameras = m_shared.state().views[LiveViewShared::eDefaultView].nodes;
    QStringList patches;
    return accessPatches(cameras, &patches) && m_maintenance->commitAccess(cameras, patches);
}

void LiveViewAccess::accessTaken(const tq::NodeID& id)
{
    // Set even when the device store cannot be updated below: the camera already answers to the
    // new data, so the earlier settings must not come back.
    m_accessTaken = true;
    if (updateNodeCredentials(id))
        m_store.emitSaveNodes();
}

void LiveViewAccess::accessCommitted(bool ok)
{
    // Every camera has answered and the user hears of those that did not
    // take it: nothing is left for a start to finish. A camera that refused
    // keeps the login the device store holds for it.
    TQ_LOG(1) << L"OrvaneWindow::accessCommitted - taken by every camera: " << (ok ? 1 : 0);
    // With three cameras of which one accepts, m_accessTaken is true and the new data stays. If
    // all three refuse, the old data returns. After a finish at the start the list is empty, so
    // nothing is put back even then.
    if (!m_accessBefore.isEmpty() && !m_accessTaken) {
        // Refused by every camera: they all hold the access data of before,
        // which a later change must name as the one it replaces.
        TQ_LOG(1) << L"OrvaneWindow::accessCommitted - no camera took the access data; the stored ones stay";
        writeStoredAccess(m_accessBefore);
    }
    m_accessBefore.clear();
    endAccessChange();
}

void LiveViewAccess::endAccessChange()
{
    // The cameras that took the new access data answer to it alone: while
    // the store on disk still holds their earlier login, the next start is
    // to finish the change, as after an interrupted one.
    if (m_accessTaken && !tq::NodeDB::getDB()->lastSaveOnDisk()) {
        TQ_LOG(2) << L"OrvaneWindow::endAccessChange - the device store on disk does not hold the new logins; "
                     L"a start finishes the change";
        return;
    }
    setAccessDue(false);
}

void LiveViewAccess::setAccessDue(bool due)
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    // The key is removed rather than set to false, so that a later readStoredAccess finds it
    // absent.
    if (due)
        settings.setValue(tq::kCameraAccessDue, true);
    else
        settings.remove(tq::kCameraAccessDue);
    settings.endGroup();
}

void LiveViewAccess::finishAccessChange()
{
    QString user;
    QString password;
    {
        // The block closes this settings object before the calls further down open their own on
        // the same group.
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupOrvane);
        if (!settings.value(tq::kCameraAccessDue, false).toBool())
            return;
        user = settings.value(tq::kCameraAccessUserName).toString();
        // Leaves the due mark in place, so the next start tries again.
        if (!tq::SecretStore::unprotect(settings.value(tq::kCameraAccesPassword).toString(), &password)) {
            TQ_LOG(2) << L"OrvaneWindow::finishAccessChange - the camera password cannot be opened; not finished";
            return;
        }
    }
    // One empty half is enough to replace both. The rule must match the one in
    // updateNodeCredentials, otherwise the comparison below would not recognise a login that was
    // stored there.
    if (user.isEmpty() || password.isEmpty()) {
        user = tq::ApplDefaults::factoryUserName();
        password = tq::ApplDefaults::factoryPassword();
    }
    tq::NodeDB* db = tq::NodeDB::getDB();
    tq::NodeIDList pending;
    bool stored = false;
    m_accessTaken = false;
    for (const tq::NodeID& id : m_shared.state().views[LiveViewShared::eDefaultView].nodes) {
        const auto device = boost::dynamic_pointer_cast<tq::IPDeviceNode>(db->node(id));
        // Skips ids that are not an IP device as well as cameras whose new login is already
        // recorded; neither counts as pending.
        if (!device || (device->userName() == user && device->password() == password))
            continue;
        // A camera that accepts the new login took it earlier without the device store learning of
        // it, so only the store is corrected. The update stands to the left of the || so that it
        // runs for each such camera; the other way round, it would be skipped after the first
        // success.
        if (tq::NodeProbe::acceptsLogin(id, user, password))
            stored = updateNodeCredentials(id) || stored;
        else
            pending.append(id);
    }
    if (stored) {
        // Makes endAccessChange check that these logins reached the disk before it drops the mark.
        m_accessTaken = true;
        m_store.emitSaveNodes();
    }
    TQ_LOG(1) << L"OrvaneWindow::finishAccessChange - " << pending.size() << L" cameras still to take the access data";
    if (pending.isEmpty()) {
        endAccessChange();
        return;
    }
    QStringList patches;
    // Once the commit is under way, accessTaken and accessCommitted bring the change to its end,
    // so nothing more is done here.
    if (accessPatches(pending, &patches) && m_maintenance->commitAccess(pending, patches))
        return;
    // Refused before anything was sent, and the user told why: the change
    // ends here. The cameras that did not take it keep the login the device
    // store holds for them.
    endAccessChange();
}

// ---- Logon -----------------------------------------------------------------------------

bool LiveViewAccess::logOn()
{
    QWidget* window = m_shell.windowWidget();
    tq::UserManager* users = m_shell.userManager();
    // The dialog returns this same number when the user picks Camera Access, which tells that
    // choice from a plain logon (QDialog::Accepted, 1).
    const int extra = LiveViewMenus::accessControlOffered(m_shared, m_facts) ? kChangeAccessResult : -1;
    int result = 0;
    bool passwordChanged = false;
    {
        // The block destroys the dialog before any further message box opens, so its answers are
        // copied out first.
        tq::LogonWidget logon(true, QCoreApplication::translate("OrvaneWindow", "Cancel"), users, window, tq::sheetDialogFlags(window), extra);
        logon.setWindowModality(Qt::WindowModal);
        result = logon.exec();
        passwordChanged = logon.passwordChanged();
    }
    // kChangeAccessResult counts as a logon too; the wish to change the access data is looked at
    // only after the new user is fully set up.
    if ((result != QDialog::Accepted && result != kChangeAccessResult) || !users)
        return false;

    // The rights are renewed before takeBackRights and the actionAllowed calls below ask for them;
    // later, those could still judge by the previous user.
    TQ_LOG(1) << L"OrvaneWindow::authenticate current user: " << users->authenticatedApplUsername();
    // The new user's rights, in every window.
    tq::MenuHandler::admitActionsOfEveryHandler();
    if (passwordChanged)
        askAutomaticLogin();
    setUserActionButton(users->authenticatedUserID());
    takeBackRights();
    // A reference, so the lines below see what takeBackRights has just changed.
    const LiveViewShared::State& state = m_shared.state();
    const QString layout = QString::fromLatin1(LiveViewShared::sViewNames[state.currentView]);
    const bool orga = state.orgaMode && m_actions.actionAllowed(tq::kActionOrgaMode);
    emit layoutSwitchWanted(layout, orga);
    emit viewReloadWanted(true);

    // False here does not mean that the logon failed, only that no access change is to follow.
    if (result != kChangeAccessResult)
        return false;
    if (!m_actions.actionAllowed(tq::kActionAccessControl)) {
        TqMessageBox box(QMessageBox::Information,
                         QCoreApplication::translate("OrvaneWindow", "Only the Administrator can change the access data of the cameras."), QMessageBox::Ok,
                         window, QCoreApplication::translate("OrvaneWindow", "Camera Access"));
        box.setWindowModal();
        box.ask();
        return false;
    }
    return true;
}

void LiveViewAccess::askAutomaticLogin()
{
    // Whether the program logs on by itself is the Administrator's setting:
    // another user's password change leaves it alone.
    if (!TqGeneralPage::automaticLoginEditable(m_shell.userManager()))
        return;
    const TqPrefsTable general = TqGeneralPage::defaults();
    tq::ApplSettings settings;
    settings.beginGroup(general.group());
    if (!general.value(settings, tq::kAutomaticLogin).toBool())
        return;
    TqMessageBox box(QMessageBox::Question,
                     QCoreApplication::translate("OrvaneWindow", "You have changed a password!<br>Do you want to disable automatic login?"),
                     QMessageBox::Ok | QMessageBox::Cancel, m_shell.windowWidget(), QCoreApplication::translate("OrvaneWindow", "Automatic Login"));
    box.setWindowModal();
    // Any answer but Ok leaves the automatic login on.
    if (box.ask() == QMessageBox::Ok)
        settings.setValue(tq::kAutomaticLogin, false);
}

void LiveViewAccess::takeBackRights()
{
    LiveViewShared::State& state = m_shared.state();
    if (state.currentView == LiveViewShared::eDefaultView) {
        // Leaving the player is all that is needed in this case, so the table of contexts is not
        // consulted.
        if (state.playerShown && !m_actions.actionAllowed(tq::kActionPlayer)) {
            emit playerContextWanted(false);
            return;
        }
        const int context = state.views[LiveViewShared::eDefaultView].context;
        // With context 4 and kActionFormat not allowed, for example, the tool bar falls back to
        // context 0.
        for (const ContextRight& right : kContextRights) {
            if (right.context == context && !m_actions.actionAllowed(right.action))
                m_actions.setToolBarContext(0);
        }
    } else if (!m_actions.actionAllowed(tq::kActionOrgaMode)) {
        m_actions.setActionChecked(tq::kActionOrgaMode, false, true);
    }
}

// ---- The access data ---------------------------------------------------------------------

bool LiveViewAccess::changeAccess()
{
    QWidget* window = m_shell.windowWidget();
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    TqAuthenticationDialog dialog(true, true, true, window, tq::sheetDialogFlags(window));
    dialog.setWindowTitle(QCoreApplication::translate("OrvaneWindow", "Change Camera Access"));
    dialog.setLabelText(QCoreApplication::translate("OrvaneWindow", "Please enter a user name and password for access control of your cameras.<br>Access "
                             "to the cameras will be limited to this user name and password!"));
    // The stored name is offered again, while the password field starts empty.
    dialog.setUserAndPassword(settings.value(tq::kCameraAccessUserName).toString(), QString());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    QString user;
    QString password;
    dialog.getUserAndPassword(user, password);

    TqMessageBox question(QMessageBox::Question,
                          QCoreApplication::translate("OrvaneWindow", "Do you really want to change the access information for all your cameras?"),
                          QMessageBox::Ok | QMessageBox::Cancel, window, QCoreApplication::translate("OrvaneWindow", "Camera Access"));
    question.setInformativeText(QCoreApplication::translate("OrvaneWindow", "Please make sure that you do not forget the new access information!"));
    question.setWindowModal();
    // Up to here nothing has been written, so cancelling either dialog leaves the settings
    // untouched.
    if (question.ask() != QMessageBox::Ok)
        return false;
    return storeAccess(user, password);
}

// The previous pair is kept for the commit (the cameras still expect it);
// both passwords are kept sealed, an older Base64 value is sealed on the
// way. Nothing changes when a password cannot be sealed.
bool LiveViewAccess::storeAccess(const QString& user, const QString& password)
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    const QString oldStored = settings.value(tq::kCameraAccesPassword).toString();
    QString oldPassword;
    QString oldSealed;
    // If this fails, oldSealed stays empty and the previous name is kept without its password; the
    // change itself goes on.
    const bool oldReadable = tq::SecretStore::unprotect(oldStored, &oldPassword);
    if (!oldReadable)
        TQ_LOG(2) << L"OrvaneWindow::authenticateUser - the previous camera password cannot be opened; not kept";
    QString sealed;
    // Both passwords are sealed before the first setValue, so a failure cannot leave a
    // half-written pair. Empty passwords are not sealed but stored empty.
    if ((!password.isEmpty() && !tq::SecretStore::protect(password, &sealed))
        || (oldReadable && !oldPassword.isEmpty() && !tq::SecretStore::protect(oldPassword, &oldSealed))) {
        TQ_LOG(3) << L"OrvaneWindow::authenticateUser - the camera password cannot be sealed; nothing changed";
        TqMessageBox::critical(m_shell.windowWidget(),
                               QCoreApplication::translate("OrvaneWindow", "The camera password could not be stored safely. The access data of the "
                                    "cameras was not changed."));
        return false;
    }
    // The current name must be copied before it is overwritten two lines down. With "anna" stored
    // and "ben" entered, the old key gets "anna" and the current one "ben"; in the reverse order
    // both would hold "ben".
    settings.setValue(tq::kOldCameraAccessUserName, settings.value(tq::kCameraAccessUserName).toString());
    settings.setValue(tq::kOldCameraAccesPassword, oldSealed);
    settings.setValue(tq::kCameraAccessUserName, user);
    settings.setValue(tq::kCameraAccesPassword, sealed);
    // In the same write: until the cameras took the new data, a start
    // finishes the change (finishAccessChange).
    settings.setValue(tq::kCameraAccessDue, true);
    return true;
}

bool LiveViewAccess::accessPatches(const tq::NodeIDList& cameras, QStringList* patches) const
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    const QString user = settings.value(tq::kCameraAccessUserName).toString();
    QString password;
    if (!tq::SecretStore::unprotect(settings.value(tq::kCameraAccesPassword).toString(), &password)) {
        TQ_LOG(2) << L"OrvaneWindow::patchConfiguration - the camera password cannot be opened; nothing committed";
        return false;
    }
    QString oldUser = settings.value(tq::kOldCameraAccessUserName).toString();
    // Without a recorded previous name, the patch names "admin" as the user to be replaced.
    if (oldUser.isEmpty())
        oldUser = QStringLiteral("admin");
    // Name and password go in as stored, even when empty; unlike in updateNodeCredentials, the
    // factory login is not put in their place here.
    const QString patch = tq::ConfigurationManager::getAccessConfiguration(
        user, password, QString::fromLatin1(kAccessGroup), oldUser, true);
    // Each camera gets the same text, so three cameras give three equal entries. The caller's list
    // is cleared only now and stays as it was when the password could not be opened.
    patches->clear();
    for (int i = 0; i < cameras.size(); ++i)
        patches->append(patch);
    return true;
}

bool LiveViewAccess::updateNodeCredentials(const tq::NodeID& id)
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    QString user = settings.value(tq::kCameraAccessUserName).toString();
    QString password;
    if (!tq::SecretStore::unprotect(settings.value(tq::kCameraAccesPassword).toString(), &password)) {
        TQ_LOG(2) << L"OrvaneWindow::updateNodeCredentials - the camera password cannot be opened; camera " << id
                  << L" keeps its login";
        return false;
    }
    if (user.isEmpty() || password.isEmpty()) {
        user = tq::ApplDefaults::factoryUserName();
        password = tq::ApplDefaults::factoryPassword();
    }
    bool stored = false;
    tq::NodeDB* db = tq::NodeDB::getDB();
    // A node that was obtained here must be handed back through endUpdateNode, also when it turns
    // out not to be an IP device; only the result then stays false.
    if (const tq::NodePtr node = db->beginUpdateNode(id, -1)) {
        if (tq::IPDeviceNode* device = dynamic_cast<tq::IPDeviceNode*>(node.get())) {
            device->setLogin(user, password);
            // The camera has just accepted this login, so it is marked valid together with the new
            // values.
            device->setLoginValid(true);
            stored = true;
        }
        db->endUpdateNode(node);
    }
    // Told only after the update has ended, so that the device finds the new login in the store. A
    // camera without a device object is passed over.
    if (const boost::shared_ptr<tq::INodeDevice> device = tq::NodeDevice::nodeDevice(id))
        device->loginDataChanged();
    return stored;
}
