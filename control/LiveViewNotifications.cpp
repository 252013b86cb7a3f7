/*
 * Switches the main camera's sound, call and e-mail notifications on and off from their tool
 * buttons and menus, and offers to configure what they depend on. A button request first settles a
 * target, from the checked menu entry, a chooser or a dialog; a menu entry carries its target in
 * its data. The paths meet in applyActionMode, which sets the marks, writes the mode to the
 * camera's configuration session and commits it, while a call target with a SIP account is written
 * and committed separately. The VoIP and mail-server checks follow that step. The refresh methods
 * work the other way, from the session to buttons and menus.
 */
#include "control/LiveViewNotifications.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplDefaults.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "controlmodes/ControlModes.h"
#include "cameramanagers/CoreManager.h"
#include "menuhandler/MenuHandler.h"
#include "sessionwindow/SessionConfigurator.h"
#include "CameraPropertyIds.h"
#include "control/LiveViewActions.h"
#include "control/LiveViewControlModes.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewViews.h"
#include "core/TqMessageBox.h"
#include "deviceproperties/Properties.h"
#include "devicestore/NodeView.h"
#include "doorstation/TqVoipProfileDialog.h"
#include "guidialogs/AskOnceDialog.h"
#include "guidialogs/StringListChooser.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>

using namespace CameraPropertyIds;

namespace {

typedef tq::SessionConfigurator Configurator;

// Enabled together by enableNotificationActions once the camera supports analytics; that step
// needs neither a session nor the notification property set.
const EApplAction kAnalyticsEditing[] = { tq::kActionDetectionAreas, tq::kActionCountingLines,
                                          tq::kActionMinimumObjectSize };

// The two family values are not applied as modes: they title the choosers and go along with the
// list when a tool button's menu is filled.
constexpr EControlMode kCallFamily = 156;
constexpr EControlMode kEmailFamily = 161;
// One value of an off/on pair is enough for applyActionMode: it derives the tool action with
// controlModeAction and the button's mark with isOffControlMode.
constexpr EControlMode kSoundOff = 154;
constexpr EControlMode kSoundOn = 155;
constexpr EControlMode kCallOff = 158;
constexpr EControlMode kCallOn = 159;
constexpr EControlMode kEmailOff = 163;
constexpr EControlMode kEmailOn = 164;
// Both bounds belong to the range: checkEventTrigger goes on for 75 and 79 and returns for 74 and
// 80.
constexpr EControlMode kEventRecordingFirst = 75;
constexpr EControlMode kEventRecordingLast = 79;

// The options dialog's pages and change flags the checks open it with.
constexpr int kVoipPage = 4;
constexpr int kMailPage = 5;
// The two flags are separate bits; each check passes the one that goes with the page it opens.
constexpr int kVoipDirty = 0x20;
constexpr int kMailDirty = 0x40;

// QT_TRANSLATE_NOOP only marks a literal for the translation files and yields it unchanged, so
// each text still has to go through this function at run time.
const auto windowText = &LiveViewPropertyRoad::windowText;

} // namespace

// The facts, sessions and on-screen families are not used directly here: they go to m_road, which
// then serves the session lookups, property reads, commits and on-screen texts of the methods
// below.
LiveViewNotifications::LiveViewNotifications(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views,
                                             LiveViewCameraFacts& facts, LiveViewSessions& sessions,
                                             LiveViewActions& actions, LiveViewOnScreen& onScreen)
    : m_shared(shared)
    , m_shell(shell)
    , m_views(views)
    , m_actions(actions)
    , m_road(shared, views, facts, sessions, onScreen)
{
}

// Null is allowed and leaves currentControlModes with an empty list. The pointer alone is kept, so
// the object has to live as long as it is set here.
void LiveViewNotifications::setControlModes(const LiveViewControlModes* modes)
{
    m_controlModes = modes;
}

QList<EControlMode> LiveViewNotifications::currentControlModes(EControlMode mode) const
{
    return m_controlModes ? m_controlModes->currentControlModes(mode, nullptr) : QList<EControlMode>();
}

// The marks come first and the camera second: with apply false the method ends once button and
// menu entry are marked, and nothing is written. An off mode is passed with an empty target and
// clears the button's mark.
void LiveViewNotifications::applyActionMode(EControlMode mode, const QString& target, bool apply)
{
    if (!m_road.inDefaultView())
        return;
    const EApplAction action = tq::controlModeAction(mode);
    m_actions.setActionChecked(action, !tq::isOffControlMode(mode), true);
    m_actions.menuHandler().setMenuActionChecked(action, target, true, false);
    if (!apply)
        return;
    const tq::NodeID main = m_road.mainNode();
    const LiveViewPropertyRoad::Session session = m_road.session(main);
    if (!session)
        return;
    // Taken before the setters run, because they get the modes in force so far next to the new
    // one.
    const QList<EControlMode> current = currentControlModes(mode);
    switch (action) {
    case tq::kActionPlaySound:
        Configurator::setPlaySoundMode(session, mode, current, target, tq::kOrvaneProfile);
        break;
    case tq::kActionCall:
        // The account stays empty: a call switched on through here belongs to a camera without SIP
        // accounts of its own, and switching off needs none. Targets with an account are written
        // by chooseCallProfile and the menu slot.
        Configurator::setCallActionMode(session, mode, current, target, QString(), tq::kOrvaneProfile);
        break;
    case tq::kActionEmail:
        Configurator::setEmailActionMode(session, mode, current, target, tq::kOrvaneProfile);
        break;
    default:
        break;
    }
    m_road.commit(main, LiveViewPropertyRoad::eNotificationModes);
}

// The button's path. Switching off needs no target; switching on takes the sound from the menu, so
// an empty menu ends the method before any text, mark or commit.
void LiveViewNotifications::setPlaySoundMode(bool on)
{
    if (!m_road.inDefaultView())
        return;
    if (!on) {
        m_road.showText(windowText(QT_TRANSLATE_NOOP("OrvaneWindow", "Sound notification deactivated!")));
        applyActionMode(kSoundOff, QString(), true);
        return;
    }
    const QActionGroup* group = m_actions.menuHandler().getActionGroup(tq::kActionPlaySound);
    if (!group || group->actions().isEmpty())
        return;
    // No sound chosen yet: the first of the menu.
    const QAction* chosen = group->checkedAction() ? group->checkedAction() : group->actions().first();
    const QString sound = chosen->data().toString();
    m_road.showText(windowText(QT_TRANSLATE_NOOP("OrvaneWindow", "Sound notification activated: ")) + sound);
    applyActionMode(kSoundOn, sound, true);
}

void LiveViewNotifications::setPlaySoundMode(QObject* sender)
{
    // The cast gives null when the sender is not an action, and also when there is no sender
    // because the slot was called directly; both end here without a change.
    const QAction* entry = qobject_cast<QAction*>(sender);
    if (!entry || !m_road.inDefaultView())
        return;
    applyActionMode(kSoundOn, entry->data().toString(), true);
}

// ---- Call and e-mail ------------------------------------------------------------------------

void LiveViewNotifications::setCallActionMode(bool on)
{
    // Past this guard, switching on has three outcomes: a camera with SIP accounts goes to
    // chooseCallProfile, a chosen number is applied, and an empty choice switches the call off.
    if (!m_road.inDefaultView())
        return;
    // Enabled again by the next refresh of the notification actions.
    m_actions.setActionEnabled(tq::kActionCall, false);
    if (!on) {
        m_road.showText(windowText(QT_TRANSLATE_NOOP("OrvaneWindow", "Phone notification deactivated!")));
        applyActionMode(kCallOff, QString(), true);
        return;
    }
    const tq::NodeID main = m_road.mainNode();
    const LiveViewPropertyRoad::Session session = m_road.session(main);
    if (!session)
        return;
    // chooseCallProfile writes, commits and refills the menu itself, so neither the number chooser
    // nor the VoIP check below runs for such a camera.
    if (Configurator::isMultiSipAccountCapable(session)) {
        chooseCallProfile(session);
        return;
    }
    QString prompt;
    // Modes 0 and 2 ask for a phone number, mode 1 for a name and address joined by '@'. Another
    // value leaves the prompt empty, and the chooser still opens.
    switch (Configurator::getSIPMode(session)) {
    case 0:
    case 2:
        prompt = windowText(
            QT_TRANSLATE_NOOP("OrvaneWindow", "Please select a phone number to be called when detecting an event:"));
        break;
    case 1:
        prompt = windowText(QT_TRANSLATE_NOOP("OrvaneWindow", "Please enter a name and IP address separated by '@' "
                                                              "to be called when detecting an event:"))
            + QStringLiteral("<br>")
            + windowText(QT_TRANSLATE_NOOP("OrvaneWindow", "(e.g. hall@192.168.0.20 or porch@doorphone.local)"));
        break;
    default:
        break;
    }
    tq::ApplSettings settings;
    bool ok = false;
    tq::MenuHandler& handler = m_actions.menuHandler();
    const QString text = tq::StringListChooser::getString(
        m_shell.windowWidget(), tq::controlModeText(kCallFamily), prompt, settings, tq::kPhoneNumbers,
        handler.checkedMenuAction(tq::kActionCall), &ok, true);
    // The flag and the text are judged separately. Confirming takes the stored list over into menu
    // and session even when no number was picked; the empty text then switches the call off below.
    if (ok) {
        const QStringList stored = tq::StringListChooser::getStringList(settings, tq::kPhoneNumbers, true);
        handler.setToolButtonMenu(tq::kActionCall, kCallFamily, stored, this, "setCallActionMode()", text);
        // Goes into the session before applyActionMode, so the profiles are in place when the
        // number becomes the target and the commit follows.
        Configurator::updateVoipProfiles(session, tq::kOrvaneProfile, stored);
    }
    if (text.isEmpty()) {
        applyActionMode(kCallOff, QString(), true);
        return;
    }
    m_road.showText(windowText(QT_TRANSLATE_NOOP("OrvaneWindow", "Phone notification activated!")));
    applyActionMode(kCallOn, text, true);
    checkVoipSettings();
}

// A camera with SIP accounts of its own: the target is chosen among its
// VoIP profiles, each an address with an account.
void LiveViewNotifications::chooseCallProfile(const LiveViewPropertyRoad::Session& session)
{
    const tq::NodeID main = m_road.mainNode();
    // Emitted before the dialog is built, so a directly connected slot can let the user add
    // accounts first.
    if (Configurator::getSipAccounts(session).isEmpty())
        emit voipProfilesWanted();
    QWidget* window = m_shell.windowWidget();
    auto* dialog = new tq::TqVoipProfileDialog(session, window);
    // Shared while the dialog exists and set back to null once it is deleted, so that the state
    // does not keep a dangling pointer.
    m_shared.state().voipProfileDialog = dialog;
    QObject::connect(dialog, &tq::TqVoipProfileDialog::editAccounts, this,
                     &LiveViewNotifications::voipProfilesWanted);
    // Blocks until the dialog is closed. Its result code is not used: whether a target was chosen
    // shows in the address of the resulting station.
    dialog->exec();
    const tq::SRemoteStation chosen = dialog->resultStation();
    // Read after the dialog has closed, because the profiles may have changed while it was open.
    const QStringList entries = Configurator::getVoipMenuEntries(session);
    // A profile list that stays empty, or a dialog left without a target,
    // switches the call off: a call to nobody is no call.
    if (!entries.isEmpty() && !chosen.address.isEmpty()) {
        // Written directly instead of through applyActionMode, which would pass an empty account
        // and lose the chosen one.
        Configurator::setCallActionMode(session, kCallOn, currentControlModes(kCallOn),
                                        chosen.address, chosen.sipAccount, tq::kOrvaneProfile);
        m_road.commit(main, LiveViewPropertyRoad::eCallTarget);
    } else {
        applyActionMode(kCallOff, QString(), true);
    }
    delete dialog;
    m_shared.state().voipProfileDialog = nullptr;

    QString target;
    QString account;
    // Read back from the session instead of reusing the chosen station, so that the menu is given
    // what the session holds, also after the call was switched off.
    Configurator::getCallActionMode(session, entries, target, account, tq::kOrvaneProfile);
    m_actions.menuHandler().setToolButtonMenu(tq::kActionCall, kCallFamily, entries, this, "setCallActionMode()",
                                              Configurator::createVoipMenuEntry(session, target, account));
}

void LiveViewNotifications::setCallActionMode(QObject* sender)
{
    const QAction* entry = qobject_cast<QAction*>(sender);
    if (!entry || !m_road.inDefaultView())
        return;
    const tq::NodeID main = m_road.mainNode();
    const LiveViewPropertyRoad::Session session = m_road.session(main);
    if (!session)
        return;
    const QString text = entry->data().toString();
    if (Configurator::isMultiSipAccountCapable(session)) {
        QString target;
        QString account;
        // An entry of such a camera stands for a target and an account together, so its text is
        // taken apart again. If that fails, nothing is marked, written or committed.
        if (Configurator::obtainVoipMenuComponents(session, text, target, account)) {
            // Marked here because this branch does not pass through applyActionMode, which would
            // otherwise set the button.
            m_actions.setActionChecked(tq::kActionCall, true, true);
            Configurator::setCallActionMode(session, kCallOn, currentControlModes(kCallOn), target,
                                            account, tq::kOrvaneProfile);
            m_road.commit(main, LiveViewPropertyRoad::eCallTarget);
        }
    } else {
        tq::ApplSettings settings;
        // Brings the camera's profiles in line with the phone list in the application settings
        // before one of its numbers becomes the target.
        Configurator::updateVoipProfiles(session, tq::kOrvaneProfile,
                                         tq::StringListChooser::getStringList(settings, tq::kPhoneNumbers, true));
        applyActionMode(kCallOn, text, true);
    }
    checkVoipSettings();
}

// The address list and the mode reach differently far: a confirmed list goes to the cameras of the
// environment view, while the mode is set on the main camera alone.
void LiveViewNotifications::setEmailActionMode(bool on)
{
    if (!m_road.inDefaultView())
        return;
    if (!on) {
        m_road.showText(windowText(QT_TRANSLATE_NOOP("OrvaneWindow", "E-mail notification deactivated!")));
        applyActionMode(kEmailOff, QString(), true);
        return;
    }
    tq::ApplSettings settings;
    bool ok = false;
    tq::MenuHandler& handler = m_actions.menuHandler();
    const QString text = tq::StringListChooser::getString(
        m_shell.windowWidget(), tq::controlModeText(kEmailFamily),
        windowText(QT_TRANSLATE_NOOP("OrvaneWindow", "Please enter an address to send an e-mail to:")), settings,
        tq::kEmailAddresses, handler.checkedMenuAction(tq::kActionEmail), &ok, true);
    // As with the phone numbers, confirming stores the list even if the text is empty, and the
    // empty text then switches the action off.
    if (ok) {
        const QStringList stored = tq::StringListChooser::getStringList(settings, tq::kEmailAddresses, true);
        handler.setToolButtonMenu(tq::kActionEmail, kEmailFamily, stored, this, "setEmailActionMode()", text);
        // Every camera of the list mails to the same addresses.
        const tq::NodeViewPtr cameras = m_views.environmentNodesView();
        // Without an environment view the loop runs over an empty list, and the main camera's mode
        // is still applied below.
        for (const tq::NodeID& id : cameras ? cameras->nodeIdList() : tq::NodeIDList()) {
            // A camera without a session is skipped, so it does not keep the others from getting
            // the list.
            const LiveViewPropertyRoad::Session each = m_road.session(id);
            if (!each)
                continue;
            Configurator::updateEmailProfiles(each, tq::kOrvaneProfile, stored);
            // Committed per camera, since the later commit in applyActionMode covers the main
            // camera only.
            m_road.commit(id, LiveViewPropertyRoad::eEmailAddresses);
        }
    }
    if (text.isEmpty()) {
        applyActionMode(kEmailOff, QString(), true);
        return;
    }
    m_road.showText(windowText(QT_TRANSLATE_NOOP("OrvaneWindow", "E-mail notification activated!")));
    // Applied before the server check, which may take it back: keepEmailOnlyWithServer has the
    // last word on whether the action stays on.
    applyActionMode(kEmailOn, text, true);
    keepEmailOnlyWithServer();
}

void LiveViewNotifications::setEmailActionMode(QObject* sender)
{
    const QAction* entry = qobject_cast<QAction*>(sender);
    if (!entry || !m_road.inDefaultView())
        return;
    // The address comes from the entry, so no chooser opens and the cameras' address lists stay as
    // they are.
    applyActionMode(kEmailOn, entry->data().toString(), true);
    keepEmailOnlyWithServer();
}

// A camera without a mail server sends no mail: an e-mail action left on
// would look armed while nothing ever goes out. The user may configure the
// server now; declined or left without one, the action goes off again.
void LiveViewNotifications::keepEmailOnlyWithServer()
{
    // checkMailServer returns no answer, so the condition is evaluated afresh afterwards: a server
    // that is present by then keeps the action on.
    checkMailServer();
    if (!mailServerMissing())
        return;
    m_road.showText(windowText(
        QT_TRANSLATE_NOOP("OrvaneWindow", "No e-mail server configured: e-mail notification deactivated!")));
    applyActionMode(kEmailOff, QString(), true);
}

// ---- Checks ------------------------------------------------------------------------------------

bool LiveViewNotifications::mailServerMissing() const
{
    // The camera's own server setting decides when the camera supports one; otherwise the server
    // in the application's mail options does.
    const tq::NodeID main = m_road.mainNode();
    if (m_road.supports(main, tq::ePsEmail) && m_road.supports(main, tq::PropertyID(kSmtpServer))) {
        const tq::StringProperty* server = m_road.read<tq::StringProperty>(main, kSmtpServer);
        // A supported property without a value at hand counts as not missing, so an unknown state
        // neither raises the question nor switches the e-mail action off.
        if (!server)
            return false;
        const QString value = server->value();
        const QString placeholder = tq::ApplDefaults::mailServerPlaceholder();
        // Three forms count as missing: an empty value, one that begins with the placeholder, and
        // one without a host, such as ":25"; "mailhost:25" passes unless it begins with the
        // placeholder. An empty placeholder has to be excluded, because every string starts with
        // the empty string and each server would then count as missing.
        return value.isEmpty() || (!placeholder.isEmpty() && value.startsWith(placeholder, Qt::CaseSensitive))
            || value.startsWith(QLatin1Char(':'));
    }
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOptions);
    settings.beginGroup(tq::kGroupMail);
    return settings.value(tq::kSMTPServer).toString().isEmpty();
}

void LiveViewNotifications::checkMailServer()
{
    if (!mailServerMissing())
        return;
    TqMessageBox box(QMessageBox::Question,
                     windowText(QT_TRANSLATE_NOOP("OrvaneWindow",
                                                  "You have not yet configured an e-mail server for your cameras.<br>"
                                                  "Do you want to apply your changes and configure a server now?")),
                     QMessageBox::Ok | QMessageBox::Cancel, m_shell.windowWidget());
    box.setWindowModal();
    if (box.ask() == QMessageBox::Ok)
        m_shell.showOptionsDialog(false, m_road.mainNode(),
                                  m_shared.state().views[LiveViewShared::eDefaultView].nodes, kMailPage, kMailDirty);
}

bool LiveViewNotifications::voipConfigured() const
{
    const tq::NodeID main = m_road.mainNode();
    if (!m_road.supports(main, tq::ePsVoip))
        return false;
    // Readable profiles decide alone. The single VoIP switch and account further down count only
    // when this read gives null.
    if (const tq::ProfilesProperty* profiles = m_road.read<tq::ProfilesProperty>(main, kSipProfiles)) {
        // Selects the profile to look at by name: "1" when the main camera is a door station, "0"
        // for other cameras.
        const QString name = tq::CoreManager::doorstationNode(main) ? QStringLiteral("1") : QStringLiteral("0");
        const tq::Profile* profile = profiles->value().getProfile(name);
        const tq::StringProperty* sip = profile ? profile->property<tq::StringProperty>(kSipDomain) : nullptr;
        // A missing profile, a missing domain property and an empty domain all mean not
        // configured.
        return sip && !sip->value().isEmpty();
    }
    if (!m_road.supports(main, tq::PropertyID(kVoipOn)) || !m_road.supports(main, tq::PropertyID(kVoipId)))
        return false;
    const tq::BoolProperty* on = m_road.read<tq::BoolProperty>(main, kVoipOn);
    const tq::StringProperty* account = m_road.read<tq::StringProperty>(main, kVoipAccount);
    // Here an unread property counts as not configured, so the user is asked; mailServerMissing
    // treats an unread server the opposite way.
    return on && on->value() && account && !account->value().isEmpty();
}

// Unlike keepEmailOnlyWithServer, this takes nothing back: when the user declines, the call mode
// set by the caller stays on.
void LiveViewNotifications::checkVoipSettings()
{
    if (voipConfigured())
        return;
    TqMessageBox box(QMessageBox::Question,
                     windowText(QT_TRANSLATE_NOOP("OrvaneWindow", "Do you want to apply your changes and configure "
                                                                  "the VoIP settings now?")),
                     QMessageBox::Ok | QMessageBox::Cancel, m_shell.windowWidget(),
                     windowText(QT_TRANSLATE_NOOP("OrvaneWindow", "VoIP Settings")));
    box.setInformativeText(windowText(
        QT_TRANSLATE_NOOP("OrvaneWindow", "You have not yet configured any VoIP settings for your cameras.")));
    box.setWindowModal();
    if (box.ask() == QMessageBox::Ok)
        m_shell.showOptionsDialog(false, m_road.mainNode(),
                                  m_shared.state().views[LiveViewShared::eDefaultView].nodes, kVoipPage, kVoipDirty);
}

// A notice only: neither the mode nor the camera's configuration is changed.
void LiveViewNotifications::checkEventTrigger(EControlMode mode)
{
    if (mode < kEventRecordingFirst || mode > kEventRecordingLast)
        return;
    const LiveViewPropertyRoad::Session session = m_road.session(m_road.mainNode());
    // Without a session it is unknown whether a trigger exists, so the notice is left out.
    if (!session || Configurator::isEventTriggerDefined(session))
        return;
    tq::ApplSettings settings;
    tq::AskOnceDialog::askAgain(
        m_shell.windowWidget(), windowText(QT_TRANSLATE_NOOP("OrvaneWindow", "Event Recording")),
        windowText(QT_TRANSLATE_NOOP("OrvaneWindow", "You have not yet enabled any event to trigger event recording.")),
        windowText(QT_TRANSLATE_NOOP("OrvaneWindow", "You could e.g. enable video motion detection and define some "
                                                     "video motion windows to trigger an event recording.")),
        settings, tq::kNoEventsConfigured, QMessageBox::Ok, QMessageBox::Information);
}

// ---- Menus and refresh ---------------------------------------------------------------------------

void LiveViewNotifications::updateCallActionMenu()
{
    const LiveViewPropertyRoad::Session session = m_road.session(m_road.mainNode());
    if (!session)
        return;
    const QStringList entries = Configurator::getVoipMenuEntries(session);
    QString target;
    QString account;
    // Target and account are filled in by the call. The mode it returns is not needed, because
    // this method refills the menu, while enableNotificationActions also sets the button's mark.
    Configurator::getCallActionMode(session, entries, target, account, tq::kOrvaneProfile);
    m_actions.menuHandler().setToolButtonMenu(tq::kActionCall, kCallFamily, entries, this, "setCallActionMode()",
                                              target);
}

void LiveViewNotifications::updateEmailActionMenu()
{
    const LiveViewPropertyRoad::Session session = m_road.session(m_road.mainNode());
    if (!session)
        return;
    // The list comes from the camera's session, not from the application settings that the chooser
    // works on, so the menu follows what this camera holds.
    const QStringList addresses = Configurator::getEmailAddresses(session);
    QString address;
    Configurator::getEmailActionMode(session, addresses, address, tq::kOrvaneProfile);
    m_actions.menuHandler().setToolButtonMenu(tq::kActionEmail, kEmailFamily, addresses, this, "setEmailActionMode()",
                                              address);
}

// Also the refresh that makes the call button usable again after setCallActionMode(bool) has
// disabled it.
void LiveViewNotifications::enableNotificationActions(const tq::NodeID& id)
{
    // Calls for other cameras are ignored. The empty id is tested on its own because it would
    // equal an empty main node.
    if (id.isEmpty() || id != m_road.mainNode())
        return;
    const LiveViewPropertyRoad::Session session = m_road.session(id);
    // Limits the check marks to the Default View; enabling the actions and filling the menus
    // happen in the other views as well.
    const bool defaultView = m_shared.state().currentView == LiveViewShared::eDefaultView;
    tq::MenuHandler& handler = m_actions.menuHandler();
    if (session && m_road.supports(id, tq::ePsNotificationActions)) {
        m_actions.setActionEnabled(tq::kActionPlaySound, true);
        // A door station needs SIP profiles for its call action; for other cameras the first half
        // of the condition is already true.
        m_actions.setActionEnabled(tq::kActionCall, !tq::CoreManager::doorstationNode(id)
                                                    || m_road.supports(id, tq::PropertyID(kSipProfiles)));
        m_actions.setActionEnabled(tq::kActionEmail, true);

        const QStringList entries = Configurator::getVoipMenuEntries(session);
        QString target;
        QString account;
        const EControlMode call = Configurator::getCallActionMode(session, entries, target, account,
                                                                  tq::kOrvaneProfile);
        if (defaultView && !tq::isOffControlMode(call)) {
            m_actions.setActionChecked(tq::controlModeAction(call), true, true);
            handler.setMenuActionChecked(tq::kActionCall, target, true, true);
        }
        handler.setToolButtonMenu(tq::kActionCall, kCallFamily, entries, this, "setCallActionMode()",
                                  Configurator::createVoipMenuEntry(session, target, account));

        tq::ApplSettings settings;
        QString address;
        // The return value tells whether mail is on, and the address to check in the menu comes
        // back through the parameter.
        const EControlMode mail = Configurator::getEmailActionMode(
            session, tq::StringListChooser::getStringList(settings, tq::kEmailAddresses, true), address,
            tq::kOrvaneProfile);
        if (defaultView && !tq::isOffControlMode(mail)) {
            m_actions.setActionChecked(tq::controlModeAction(mail), true, true);
            handler.setMenuActionChecked(tq::kActionEmail, address, true, true);
        }
    }
    if (m_road.supports(id, tq::ePsAnalytics)) {
        for (const EApplAction action : kAnalyticsEditing)
            m_actions.setActionEnabled(action, true);
    }
}

// ---- Slots of the menus' entries --------------------------------------------------------

void LiveViewNotifications::setPlaySoundMode() { setPlaySoundMode(sender()); }
// The menus are given this slot by name and without arguments, so the triggered entry is recovered
// with sender(), which is valid only while a signal is being handled and is therefore passed on at
// once.
void LiveViewNotifications::setCallActionMode() { setCallActionMode(sender()); }
void LiveViewNotifications::setEmailActionMode() { setEmailActionMode(sender()); }
