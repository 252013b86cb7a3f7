/*
 * Copies the settings of the dialog's current camera out of its configuration session and into the
 * widgets of the options dialog. read() finds the session, goes on only when it is ready, and then
 * runs one method for each area in a fixed order. Before relying on a property set a method asks
 * setReady(), and a property the camera lacks comes back as a null pointer that is tested before
 * use. What is read is kept in the dialog and its widgets, so an area that is skipped can still
 * show earlier values unless its method resets them.
 */
#include "options/CameraPropertyReader.h"

#include "ui_SIPWidget.h"
#include "ui_TqOptionsDialog.h"

#include "LogStream.h"
#include "cameramanagers/CoreManager.h"
#include "sessionwindow/NodeHelper.h"
#include "sessionwindow/SessionConfigurator.h"
#include "basis/AnalyticsNames.h"
#include "LogQt.h"
#include "basis/SignalInput.h"
#include "deviceproperties/Properties.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "interfaces/IFormattingControlSession.h"
#include "devicedriverkit/INodeConfigSession.h"
#include "CameraPropertyIds.h"
#include "options/CameraValueText.h"
#include "options/TqExportProfileWidget.h"
#include "options/TqHeatmapProfileWidget.h"
#include "options/TqOptionsDialog.h"
#include "options/TqProfiles.h"
#include "options/TqSIPWidget.h"

#include <QListWidgetItem>

#include <cmath>

using namespace CameraPropertyIds;

namespace {

// Turns an option as the camera spells it into the text shown to the user. The camera's spelling
// is kept beside it as item data.
typedef QString (*DisplayText)(const QString&);

// A combo box holding exactly the camera's options, the selected one
// current.
void fillOptions(QComboBox* combo, const tq::StringOptionsProperty* property, DisplayText text)
{
    combo->clear();
    const tq::TOptions<QString>& options = property->value();
    for (const QString& option : options.options())
        combo->addItem(text(option), option);
    // Looked up by the camera's own value, not by the displayed text, which may be translated or
    // shared by two options. Without a valid selection the first entry stays current, as Qt
    // selects it when the first item is added.
    if (options.hasValidSelection())
        combo->setCurrentIndex(combo->findData(options.getSelectedValue()));
}

void setRange(QSpinBox* spin, const tq::LongProperty* property)
{
    // A long can be wider than an int, so the limits are clamped before the cast: a maximum of
    // 5000000000 becomes 2147483647 instead of wrapping round.
    spin->setRange(int(qBound<long>(INT_MIN, property->minimum(), INT_MAX)),
                   int(qBound<long>(INT_MIN, property->maximum(), INT_MAX)));
    // Set after the range, because a spin box forces its value into the range it has at that
    // moment. With the default range of 0 to 99, a value of 150 would end up as 99.
    spin->setValue(int(property->value()));
}

QString selected(const tq::StringOptionsProperty* property)
{
    // A missing property and one without a valid selection both give an empty string, so callers
    // need not test for either.
    return property && property->value().hasValidSelection() ? property->value().getSelectedValue() : QString();
}

int selected(const tq::LongOptionsProperty* property)
{
    // Here both cases give 0, which the callers for microphone, speaker and LED take as switched
    // off.
    return property && property->value().hasValidSelection() ? property->value().getSelectedValue() : 0;
}

} // namespace

// Keeps references only: the dialog has to outlive the reader, and its m_ui has to be set before
// the reader is made.
CameraPropertyReader::CameraPropertyReader(TqOptionsDialog& dialog)
    : m_dialog(dialog)
    , m_ui(*dialog.m_ui)
{
}

void CameraPropertyReader::read()
{
    // The state for an ordinary camera is set before the early returns below; readLEDs() swaps the
    // two widgets for a door station.
    m_ui.ledWidget->show();
    m_ui.illuWidget->hide();
    const auto found = m_dialog.m_configSessions.find(m_dialog.m_node);
    // An entry that holds an empty pointer is treated like a missing one, since the session is
    // dereferenced right after this.
    if (found == m_dialog.m_configSessions.end() || !found.value()) {
        TQ_LOG(3) << L"TqOptionsDialog::getProperties: ConfigSession for " << m_dialog.m_node << L" not found!";
        return;
    }
    // Held for the whole read: the window may drop the camera meanwhile.
    const Session session = found.value();
    // A session in any other state is not read, and the editors keep what they showed.
    if (session->status() != tq::eSsReady)
        return;
    readAudio(session);
    readLEDs(session);
    // Has to run before readVoip(): it disables the VoIP page for a door station, and
    // readVoipProfiles() enables it again when the camera has SIP profiles. The other way round
    // the page would stay disabled.
    readDoorStation(session);
    readConnection(session);
    readTime(session);
    readMail(session);
    readVoip(session);
    readRecording(session);
    readAnalytics(session);
}

namespace {

bool setReady(const boost::shared_ptr<tq::INodeConfigSession>& session, tq::EPropertySet set)
{
    // Having the set is not enough, as its values may still be on their way; both conditions have
    // to hold before its properties are read.
    return session->hasPropertySet(set) && session->propertySetStatus(set) == tq::eArcReady;
}

} // namespace

void CameraPropertyReader::readAudio(const Session& session)
{
    QWidget* const micEditors[] = { m_ui.micCheckBox, m_ui.micComboBox, m_ui.sensitivityLabel,
                                    m_ui.sensitivityComboBox };
    QWidget* const speakerEditors[] = { m_ui.speakerCheckBox, m_ui.volumeLabel, m_ui.volumeSlider };
    if (!setReady(session, tq::ePsAudio)) {
        // The editors are disabled while the set is not ready, so that nothing can be changed
        // before the camera's values are in, and the dialog is told to wait for the session.
        for (QWidget* editor : micEditors)
            editor->setEnabled(false);
        for (QWidget* editor : speakerEditors)
            editor->setEnabled(false);
        m_ui.echoCancellerCheckBox->setEnabled(false);
        m_dialog.waitSessionRetrieved();
        return;
    }
    const auto* mic = session->property(tq::ELongOptionsProperty(kMicrophone));
    const auto* sensitivity = session->property(tq::ELongOptionsProperty(kSensitivity));
    // The options include 0 for off, so a single option leaves nothing to choose and the
    // microphone counts as not offered.
    if (mic && sensitivity && mic->value().count() > 1) {
        for (QWidget* editor : micEditors)
            editor->setEnabled(true);
        m_ui.micComboBox->clear();
        for (int option : mic->value().options()) {
            // Off is expressed by the check box, so 0 gets no entry in the list of inputs.
            if (option != 0)
                m_ui.micComboBox->addItem(tq::AnalyticsNames::nameFromInOut(option), option);
        }
        const int input = selected(mic);
        // The options 0 and 1 make a count of 2: the one input needs no list, and the check box is
        // enough. With 0, 1 and 2 the count is 3 and the list appears.
        m_ui.micComboBox->setVisible(mic->value().count() > 2);
        // The lookup needs the list filled above. For 0 it would find nothing and clear the combo
        // box, so the current entry is left alone.
        if (input != 0)
            m_ui.micComboBox->setCurrentIndex(m_ui.micComboBox->findData(input));
        m_ui.micCheckBox->setChecked(input != 0);
        // Enabled with the other editors above, the list is disabled again while the microphone is
        // off.
        m_ui.micComboBox->setEnabled(input != 0);
        m_ui.sensitivityComboBox->setCurrentIndex(selected(sensitivity));
    } else {
        for (QWidget* editor : micEditors)
            editor->setEnabled(false);
        m_ui.micComboBox->hide();
    }
    const auto* speaker = session->property(tq::ELongOptionsProperty(kSpeaker));
    const auto* volume = session->property(tq::ELongOptionsProperty(kVolume));
    const bool speakerOffered = speaker && volume && speaker->value().count() > 1;
    for (QWidget* editor : speakerEditors)
        editor->setEnabled(speakerOffered);
    if (speakerOffered) {
        m_ui.speakerCheckBox->setChecked(selected(speaker) != 0);
        // One step of the slider covers three of the camera's. The division drops the remainder,
        // so volumes 9, 10 and 11 all put the slider at 3.
        m_ui.volumeSlider->setValue(selected(volume) / 3);
    }
    const auto* echo = session->property(tq::EBoolProperty(kEchoCanceller));
    // The pointer itself is the condition: without the property the box is disabled and, by the
    // next line, unchecked.
    m_ui.echoCancellerCheckBox->setEnabled(echo);
    m_ui.echoCancellerCheckBox->setChecked(echo && echo->value());
}

void CameraPropertyReader::readLEDs(const Session& session)
{
    if (!setReady(session, tq::ePsIllumination))
        return;
    if (tq::CoreManager::doorstationNode(m_dialog.m_node)) {
        m_ui.ledWidget->hide();
        m_ui.illuWidget->show();
        const auto* illumination = session->property(tq::ELongProperty(kIllumination));
        const auto* button = session->property(tq::ELongProperty(kButtonLight));
        if (!illumination || !button)
            return;
        // The sign carries the mode: above 0 is a fixed brightness, 0 is off and below 0 is
        // automatic. A value of 5 gives on, not automatic, slider at 5; -1 gives on, automatic,
        // slider disabled at 4. For 0 the light is off, yet the automatic box is checked and the
        // slider rests at 4 as well.
        const long value = illumination->value();
        m_ui.illuOnCheckBox->setChecked(value != 0);
        for (QWidget* widget : { static_cast<QWidget*>(m_ui.illuMinLabel), static_cast<QWidget*>(m_ui.illuSlider),
                                 static_cast<QWidget*>(m_ui.illuMaxLabel) })
            widget->setEnabled(value > 0);
        m_ui.illuAutoCheckBox->setChecked(value <= 0);
        m_ui.illuSlider->setValue(value > 0 ? int(value) : 4);
        // The button's light has its own value, where -1 means that it follows the illumination.
        // With -1 the box is checked for an illumination of 5 and unchecked for 0, while a button
        // value of 1 checks it in both cases.
        m_ui.buttonOnCheckBox->setChecked(button->value() == 1 || (button->value() == -1 && value != 0));
        return;
    }
    m_ui.illuWidget->hide();
    m_ui.ledWidget->show();
    if (const auto* led = session->property(tq::ELongOptionsProperty(kLED))) {
        const int pattern = selected(led);
        m_ui.ledCheckBox->setChecked(pattern != 0);
        // Pattern 3 is the second entry of the list, and other lit patterns show the first. When
        // the LED is off the list keeps its entry.
        if (pattern != 0)
            m_ui.ledComboBox->setCurrentIndex(pattern == 3 ? 1 : 0);
    }
}

void CameraPropertyReader::readDoorStation(const Session& session)
{
    const tq::NodeID& node = m_dialog.m_node;
    const int voipTab = m_dialog.tabIndex(TqOptionsDialog::VoipPage);
    if (!tq::CoreManager::doorstationNode(node)) {
        // The page may still be disabled from a door station read earlier in the same dialog. A
        // negative index means that the page is not among the tabs.
        if (voipTab >= 0)
            m_ui.optionsTabWidget->setTabEnabled(voipTab, true);
        return;
    }
    if (voipTab >= 0)
        m_ui.optionsTabWidget->setTabEnabled(voipTab, false);
    const tq::SBellConfig config = tq::SessionConfigurator::getBellConfig(session);
    const bool vantry = tq::CoreManager::hasVantry(node);
    m_ui.numBellsComboBox->setVisible(vantry);
    m_ui.numBellsLabel->setVisible(vantry);
    // The configured number of bells doubles as the row of the combo box, so the order of its
    // entries must match those values.
    m_ui.numBellsComboBox->setCurrentIndex(int(config.numberOfBells));
    m_ui.doorContactCheckBox->setEnabled(true);
    m_ui.boltContactCheckBox->setEnabled(true);
    // The widgets may still show the state of another camera. They are therefore put into the
    // plain door station's state first, and the branch below changes only what differs.
    m_ui.doorContactComboBox->hide();
    m_ui.boltContactComboBox->hide();
    m_ui.doorContactCheckBox->setChecked(config.doorSensor);
    m_ui.boltContactCheckBox->setChecked(config.lockSensor);
    m_ui.autoConfigLabel->hide();
    m_ui.autoConfigCheckBox->setChecked(true);
    m_ui.autoConfigCheckBox->hide();
    m_ui.r36Tab->setEnabled(true);

    if (tq::CoreManager::conciergeNode(node)) {
        const auto* door = session->property(tq::EStringOptionsProperty(kDoorInput));
        const auto* lock = session->property(tq::EStringOptionsProperty(kLockInput));
        if (door && lock) {
            // The inputs are offered only when both lists have entries. If either is empty there
            // is no input to assign, and both contacts are disabled. When the camera lacks one of
            // the properties, the check boxes stay usable without lists.
            if (door->value().count() > 0 && lock->value().count() > 0) {
                m_ui.doorContactComboBox->show();
                m_ui.boltContactComboBox->show();
                fillOptions(m_ui.doorContactComboBox, door, &tq::SignalInput::signalInputName);
                fillOptions(m_ui.boltContactComboBox, lock, &tq::SignalInput::signalInputName);
            } else {
                m_ui.doorContactCheckBox->setEnabled(false);
                m_ui.boltContactCheckBox->setEnabled(false);
            }
        }
        m_ui.autoConfigLabel->show();
        m_ui.autoConfigCheckBox->show();
        m_ui.autoConfigCheckBox->setChecked(config.autoConfiguration);
        // This kind of station is finished here, so neither the bell widget nor the dialog's
        // remote stations are touched for it.
        return;
    }
    // Only the bell rules wait for this set. The contacts and the number of bells above are filled
    // in by now, even if the method leaves here.
    if (!setReady(session, tq::ePsNotificationActions)) {
        m_dialog.waitSessionRetrieved();
        return;
    }
    m_ui.doorBellWidget->setupNode(
        node, tq::SessionConfigurator::getBellsRules(session, config.numberOfBells, QLatin1String(tq::kOrvaneProfile)),
        config, tq::SessionConfigurator::getSipAccounts(session),
        tq::SessionConfigurator::getVoipProfiles(session, true), false);
    // Fetched after setupNode(), so that the dialog holds the stations of this camera and not
    // those of the one shown before.
    m_dialog.m_remoteStations = m_ui.doorBellWidget->remoteStations();
    m_ui.doorBellTab->setEnabled(true);
}

void CameraPropertyReader::readConnection(const Session& session)
{
    // Whether SSL is used is taken from the device's entry in the node database, not from the
    // session. If the node is missing or is not an IP device, the cast gives null and the box is
    // left as it is.
    if (const auto device =
            boost::dynamic_pointer_cast<tq::IPDeviceNode>(tq::NodeDB::getDB()->node(m_dialog.m_node)))
        m_ui.sslCheckBox->setChecked(device->useSSL());
    if (setReady(session, tq::ePsNetwork)) {
        if (const auto* dns = session->property(tq::EStringProperty(kDNS))) {
            // Quotation marks are taken off each end separately, so text with only one of them is
            // handled too. A text of a single quotation mark becomes empty in the first step, and
            // the second then finds nothing to remove.
            QString text = dns->value();
            if (text.startsWith(QLatin1Char('"')))
                text.remove(0, 1);
            if (text.endsWith(QLatin1Char('"')))
                text.chop(1);
            m_ui.dnsComboBox->setEditText(text);
        }
    }
    if (!setReady(session, tq::ePsNetworkProfiles))
        return;
    const auto* networks = session->property(tq::EProfilesProperty(kNetworkProfiles));
    if (!networks)
        return;
    // Cleared first, so that the router of a camera shown before does not remain when no matching
    // profile names one.
    m_ui.routerLineEdit->clear();
    for (const tq::Profile* profile : networks->value()) {
        if (profile->name() != QLatin1String(kDefaultNetworkProfile))
            continue;
        // A matching profile without a router does not end the search; the loop stops at the first
        // one that has it.
        if (const auto* router = profile->property(tq::EStringProperty(kRouter))) {
            m_ui.routerLineEdit->setText(router->value());
            break;
        }
    }
}

void CameraPropertyReader::readTime(const Session& session)
{
    if (!setReady(session, tq::ePsTime))
        return;
    const auto* zone = session->property(tq::EStringProperty(kTimeZone));
    // The zone editor is hidden altogether when the camera has no such property; the servers below
    // are read independently of it.
    m_ui.timeZoneWidget->setVisible(zone);
    if (zone)
        m_ui.timeZoneWidget->setTimeZone(zone->value());
    const auto* sync = session->property(tq::EBoolProperty(kTimeSync));
    const auto* servers = session->property(tq::EStringProperty(kTimeServers));
    if (!sync || !servers)
        return;
    // The loop below only sets the boxes for the kinds of entry it meets, so all three have to
    // start unchecked or marks from an earlier read would remain.
    m_ui.useTimeServerCheckBox->setChecked(false);
    m_ui.useMasterCameraCheckBox->setChecked(false);
    m_ui.beMasterCameraCheckBox->setChecked(false);
    // Each entry is one of three kinds: a camera the dialog knows as a possible master, the
    // camera's own clock, or the name of a time server. Of two entries of one kind the later wins,
    // so the servers "a" and "b" leave "b" in the field. With synchronisation off, the server or
    // master is still filled in, but its box stays unchecked.
    for (const QString& entry : tq::SessionConfigurator::getParcerForcedStringList(servers->value())) {
        const int master = m_dialog.masterCameraIndex(entry);
        if (master != -1) {
            m_ui.useMasterCameraCheckBox->setChecked(sync->value());
            m_ui.masterCameraComboBox->setCurrentIndex(master);
        } else if (entry == QLatin1String(kLocalClock)) {
            m_ui.beMasterCameraCheckBox->setChecked(true);
        } else {
            m_ui.useTimeServerCheckBox->setChecked(sync->value());
            m_ui.timeServerComboBox->setEditText(entry);
        }
    }
    m_ui.timeServerLabel->setEnabled(m_ui.useTimeServerCheckBox->isChecked());
    m_ui.timeServerComboBox->setEnabled(m_ui.useTimeServerCheckBox->isChecked());
    // Following a master needs a second camera, so with a single node, or no node list at all, the
    // master's list stays disabled.
    const bool master = m_dialog.m_nodes && m_dialog.m_nodes->size() > 1 && m_ui.useMasterCameraCheckBox->isChecked();
    if (master)
        m_ui.beMasterCameraCheckBox->setChecked(false);
    m_ui.masterCameraLabel->setEnabled(master);
    m_ui.masterCameraComboBox->setEnabled(master);
    // Called last, once the check boxes and editors above have their final state.
    m_dialog.enableDateTimeSync();
}

void CameraPropertyReader::readMail(const Session& session)
{
    if (!setReady(session, tq::ePsEmail)) {
        m_dialog.waitSessionRetrieved();
        return;
    }
    const auto* smtp = session->property(tq::EStringProperty(kSmtpServer));
    const auto* identification = session->property(tq::EStringProperty(kMailIdentification));
    const auto* pop3 = session->property(tq::EStringProperty(kPop3Server));
    const auto* user = session->property(tq::EStringProperty(kMailUser));
    const auto* password = session->property(tq::EStringProperty(kMailPassword));
    // The five values are shown together or not at all, so a partial answer never mixes one
    // camera's server with another one's login.
    if (!smtp || !identification || !pop3 || !user || !password)
        return;
    QString host;
    // Starts at the standard SMTP port, so that the spin box gets a usable value even when the
    // server's text carries no port.
    int port = 25;
    CameraValueText::splitServer(smtp->value(), &host, &port);
    m_ui.smtpComboBox->setEditText(host);
    m_ui.smtpSpinBox->setValue(port);
    const QString ident = identification->value();
    // "login" selects row 1 and "pop3" row 2; other text falls back to row 0. The comparison is
    // exact, so "Login" gives 0 as well.
    const int index = ident == QLatin1String("login") ? 1 : ident == QLatin1String("pop3") ? 2 : 0;
    m_ui.identificationComboBox->setCurrentIndex(index);
    // Called directly because a combo box signals nothing when it is set to the index it already
    // has.
    m_dialog.identificationChanged(index);
    // Both variables are used again for POP3. Without the reset, the SMTP host or port could carry
    // over into the fields below.
    host.clear();
    port = 110;
    CameraValueText::splitServer(pop3->value(), &host, &port);
    m_ui.pop3LineEdit->setText(host);
    m_ui.pop3SpinBox->setValue(port);
    m_ui.userNameLineEdit->setText(user->value());
    m_ui.passWordLineEdit->setText(password->value());
}

void CameraPropertyReader::readVoip(const Session& session)
{
    if (!setReady(session, tq::ePsVoip)) {
        m_dialog.waitSessionRetrieved();
        return;
    }
    // The old account tabs go only now that the set is ready; while the dialog waits, they stay in
    // place.
    m_dialog.clearAllSipWidgets();
    // Despite its name, the box is checked when VoIP is on.
    if (const auto* on = session->property(tq::EBoolProperty(kVoipOn)))
        m_ui.voipOffCheckBox->setChecked(on->value());
    // The presence of SIP profiles decides between the two layouts: a tab for each account, or the
    // one fixed account of a camera without such profiles.
    if (session->property(tq::EProfilesProperty(kSipProfiles)))
        readVoipProfiles(session);
    else
        readVoipAccount(session);
    // What the camera holds now, also after an apply still outstanding.
    m_dialog.m_sipTelephonyRead = m_ui.voipOffCheckBox->isChecked();
    m_dialog.m_sipTelephonySent.reset();
}

void CameraPropertyReader::readVoipProfiles(const Session& session)
{
    const int voipTab = m_dialog.tabIndex(TqOptionsDialog::VoipPage);
    if (voipTab >= 0)
        m_ui.optionsTabWidget->setTabEnabled(voipTab, true);
    // Accounts can be added and closed here; readVoipAccount() takes both away again for a camera
    // with a single account.
    m_dialog.m_addSipButton->show();
    m_ui.sipTabWidget->setTabsClosable(true);
    const auto* profiles = session->property(tq::EProfilesProperty(kSipProfiles));
    for (const tq::Profile* profile : profiles->value()) {
        // A profile that knows no registrar does not describe an account, and so it gets no tab.
        if (!profile->supports(kSipRegistrar))
            continue;
        const auto* user = profile->property(tq::EStringProperty(kSipUser));
        const auto* domain = profile->property(tq::EStringProperty(kSipDomain));
        const auto* registrar = profile->property(tq::EStringProperty(kSipRegistrar));
        const auto* id = profile->property(tq::EStringProperty(kSipId));
        const auto* password = profile->property(tq::EStringProperty(kSipPassword));
        // Tested before the widget is created, so that an incomplete profile leaves no half-filled
        // tab behind.
        if (!user || !domain || !registrar || !id || !password)
            continue;
        tq::TqSIPWidget* widget = m_dialog.createSipWidget();
        Ui_SIPWidget* form = widget->ui();
        form->localAccountCheckBox->setChecked(m_dialog.isLocalAccount(registrar->value()));
        form->sipRegistrar->setEditText(registrar->value());
        form->sipUserName->setText(user->value());
        form->sipID->setText(id->value());
        form->sipPassword->setText(password->value());
        // The profile's name is its number: "3" gives 3, and a name that is no number gives 0. The
        // form is filled before this call for the reason given in readVoipAccount().
        m_dialog.addSipWidget(profile->name().toInt(), widget, false);
        m_dialog.sipAddressChanged(widget);
    }
    // Without a usable account one empty tab is added, so that there is a form to fill in. The tab
    // count is 0 here and serves as its number.
    if (m_ui.sipTabWidget->count() == 0) {
        tq::TqSIPWidget* widget = m_dialog.createSipWidget();
        m_dialog.addSipWidget(m_ui.sipTabWidget->count(), widget, true);
        m_ui.sipTabWidget->setCurrentWidget(widget);
    }
}

void CameraPropertyReader::readVoipAccount(const Session& session)
{
    m_dialog.m_addSipButton->hide();
    m_ui.sipTabWidget->setTabsClosable(false);
    const auto* on = session->property(tq::EBoolProperty(kVoipOn));
    const auto* address = session->property(tq::EStringProperty(kVoipAddress));
    const auto* registrar = session->property(tq::EStringProperty(kVoipRegistrar));
    const auto* id = session->property(tq::EStringProperty(kVoipId));
    const auto* password = session->property(tq::EStringProperty(kVoipPassword));
    // Checked before the widget is made. If a value is missing, the page stays without a tab, as
    // the old ones were cleared by readVoip().
    if (!on || !address || !registrar || !id || !password)
        return;
    // Filled before it is added: adding connects its edits to the dirty
    // flags, and reading the camera is no edit.
    tq::TqSIPWidget* widget = m_dialog.createSipWidget();
    Ui_SIPWidget* form = widget->ui();
    const QString user = CameraValueText::sipUser(address->value());
    // An address without a user leaves the field as the new form came with it.
    if (!user.isEmpty())
        form->sipUserName->setText(user);
    QString server = registrar->value();
    // "sip%3a" is "sip:" with its colon percent-encoded. Removing it turns "sip%3apbx" into "pbx";
    // the test for an empty server below relies on this having been done.
    server.remove(QLatin1String("sip%3a"));
    form->sipRegistrar->setEditText(server);
    // VoIP switched on without a registrar is what marks the account as local; switched off, the
    // box stays unchecked even if the server is empty.
    form->localAccountCheckBox->setChecked(on->value() && server.isEmpty());
    form->sipID->setText(id->value());
    form->sipPassword->setText(password->value());
    m_dialog.addSipWidget(0, widget, true);
    m_ui.voipOffCheckBox->setChecked(on->value());
}

bool CameraPropertyReader::formattingReady() const
{
    // value() gives an empty pointer for a camera without a formatting session, which then counts
    // as not ready.
    const auto session = m_dialog.m_formattingSessions.value(m_dialog.m_node);
    return session && session->status() == tq::eSsReady;
}

void CameraPropertyReader::readRecording(const Session& session)
{
    // Disabled before the check, so that the early return cannot leave the button enabled from
    // another camera. Formatting runs over a session of its own, which has to be ready as well.
    m_ui.formatPushButton2->setEnabled(false);
    if (!setReady(session, tq::ePsRecordingTarget))
        return;
    m_ui.formatPushButton2->setEnabled(formattingReady());
    const auto* address = session->property(tq::EStringProperty(kServerAddress));
    const auto* share = session->property(tq::EStringProperty(kServerShare));
    const auto* user = session->property(tq::EStringProperty(kServerUser));
    const auto* password = session->property(tq::EStringProperty(kServerPassword));
    // Address, share, user and password belong together and are replaced only as a group. The
    // limits below do not depend on them.
    if (address && share && user && password) {
        m_ui.serverAddress->setText(address->value());
        m_ui.serverShare->setText(share->value());
        m_ui.serverUserName->setText(user->value());
        m_ui.serverPassWord->setText(password->value());
    }
    const auto* size = session->property(tq::ELongProperty(kMaxSize));
    const auto* burst = session->property(tq::ELongProperty(kMaxSizeWithReserve));
    const auto* age = session->property(tq::EDoubleProperty(kMaxAge));
    const auto* sequences = session->property(tq::ELongProperty(kMaxSequences));
    if (!size || !burst || !age || !sequences)
        return;
    // A size or age of 0 means that there is no limit, so its box stays unchecked.
    m_ui.checkMaxSize->setChecked(size->value() > 0);
    m_ui.checkMaxAge->setChecked(age->value() > 0);
    // The spin box starts at 20: a smaller count is no limit it can show.
    m_ui.checkMaxSequences->setChecked(sequences->value() >= m_ui.spinMaxSequences->minimum());
    if (m_ui.checkMaxSize->isChecked()) {
        m_ui.spinMaxSize->setEnabled(true);
        m_ui.spinReservedSize->setEnabled(true);
    }
    if (m_ui.checkMaxAge->isChecked()) {
        for (QWidget* spin : { m_ui.spinMaxAgeDays, m_ui.spinMaxAgeHours, m_ui.spinMaxAgeMins })
            spin->setEnabled(true);
    }
    if (m_ui.checkMaxSequences->isChecked())
        m_ui.spinMaxSequences->setEnabled(true);
    m_ui.spinMaxSize->setValue(int(size->value()));
    // The camera's second figure includes the reserve, while the dialog shows the reserve alone:
    // 1000 and 1200 give a size of 1000 and a reserve of 200.
    m_ui.spinReservedSize->setValue(int(burst->value() - size->value()));
    // The age is in days with a fraction. 2.5 gives 2 days and 0.5 * 1440 = 720 minutes, shown as
    // 12 hours and 0 minutes.
    const double days = std::max(std::floor(age->value()), 0.0);
    // Adding 0.5 before rounding down rounds to the nearest minute. A fraction meant as 80 minutes
    // may come out as 79.9999 and would otherwise show 1 hour 19 instead of 1 hour 20.
    const int minutes = int(std::floor((age->value() - days) * 1440 + 0.5));
    m_ui.spinMaxAgeDays->setValue(int(days));
    m_ui.spinMaxAgeHours->setValue(minutes / 60);
    m_ui.spinMaxAgeMins->setValue(minutes % 60);
    m_ui.spinMaxSequences->setValue(int(sequences->value()));
}

void CameraPropertyReader::readAnalytics(const Session& session)
{
    m_ui.formatPushButton->setEnabled(false);
    const bool ready = setReady(session, tq::ePsAnalytics);
    // Runs before the return, because a camera without analytics has to lose the page too.
    placeAnalyticsTab(ready);
    if (!ready)
        return;
    m_ui.formatPushButton->setEnabled(formattingReady());
    // Set only once the set is known to be ready, so it never claims values that were not read.
    m_dialog.m_analyticsFromCamera = true;
    const auto* active = session->property(tq::EStringOptionsProperty(kAnalysisActive));
    m_ui.analysisCheckBox->setEnabled(active);
    // Only "disable" counts as off; the other selected values count as on.
    if (active)
        m_ui.analysisCheckBox->setChecked(selected(active) != QLatin1String("disable"));
    // Taken from the box and not from the property: a camera that lacks the property leaves the
    // box as it was, and the groups follow what it shows.
    const bool on = m_ui.analysisCheckBox->isChecked();
    for (QWidget* box : { m_ui.detectionGroupBox, m_ui.environmentGroupBox, m_ui.visualizationGroupBox,
                          m_ui.colorsGroupBox, m_ui.heatmapGroupBox })
        box->setEnabled(on);
    if (const auto* volume = session->property(tq::ELongProperty(kAnalyticsVolume))) {
        // A volume value of 1 gets the short text. With other values the text says that enabling
        // also creates the volume.
        m_ui.analysisCheckBox->setText(volume->value() == 1
                                           ? TqOptionsDialog::tr("Enable TqAnalytics")
                                           : TqOptionsDialog::tr("Enable TqAnalytics (create TqAnalytics volume)"));
    }
    // Each row ties a property to its spin box. A property the camera lacks is skipped, and its
    // spin box keeps its range and value.
    const struct
    {
        quint32 id;
        QSpinBox* spin;
    } ranges[] = { { kCameraHeight, m_ui.cameraHeightSpinBox }, { kAnalysisSensitivity, m_ui.sensitivitySpinBox } };
    for (const auto& row : ranges) {
        if (const auto* property = session->property(tq::ELongProperty(row.id)))
            setRange(row.spin, property);
    }
    // The same scheme for lists, with the function that words the options in the third column. A
    // new list needs only a new row.
    const struct
    {
        quint32 id;
        QComboBox* combo;
        DisplayText text;
    } lists[] = { { kLux, m_ui.luxComboBox, &tq::AnalyticsNames::vmaLuxName },
                  { kMode, m_ui.modeComboBox, &tq::AnalyticsNames::vmaModeName },
                  { kMethod, m_ui.methodComboBox, &tq::AnalyticsNames::vmaMethodName } };
    for (const auto& row : lists) {
        if (const auto* property = session->property(tq::EStringOptionsProperty(row.id)))
            fillOptions(row.combo, property, row.text);
    }
    // Called once the lists are filled, so that the dialog acts on the final mode even if the
    // combo box did not change and gave no signal.
    m_dialog.modeChanged(m_ui.modeComboBox->currentIndex());
    if (const auto* shadows = session->property(tq::EStringMultiOptionsProperty(kShadows))) {
        // Several values can be selected at once, so the two boxes are independent: "edge" and
        // "histo" together check both, and an empty selection clears both.
        const QVector<QString> values = shadows->value().getSelectedValues();
        m_ui.shadowLbpCheckBox->setChecked(values.contains(QStringLiteral("edge")));
        m_ui.shadowHstCheckBox->setChecked(values.contains(QStringLiteral("histo")));
    }
    // The level belongs to the "histo" method, so its list is usable only while that box is
    // checked.
    m_ui.shadowHstLevelComboBox->setEnabled(m_ui.shadowHstCheckBox->isChecked());
    if (const auto* level = session->property(tq::EStringOptionsProperty(kShadowLevel)))
        fillOptions(m_ui.shadowHstLevelComboBox, level, &tq::AnalyticsNames::vmaLevelName);
    if (const auto* deadTime = session->property(tq::ELongProperty(kDeadTime)))
        setRange(m_ui.deadTimeSpinBox, deadTime);
    const struct
    {
        quint32 id;
        QComboBox* combo;
        DisplayText text;
    } colours[] = { { kStyle, m_ui.styleComboBox, &tq::AnalyticsNames::vmaStyleName },
                    { kLineColour, m_ui.lineColorComboBox, &tq::AnalyticsNames::vmaColorName },
                    { kTextColour, m_ui.textColorComboBox, &tq::AnalyticsNames::vmaColorName },
                    { kHaloColour, m_ui.haloColorComboBox, &tq::AnalyticsNames::vmaColorName } };
    for (const auto& row : colours) {
        if (const auto* property = session->property(tq::EStringOptionsProperty(row.id)))
            fillOptions(row.combo, property, row.text);
    }
    // Reads the halo list and so has to follow the loop that fills it. The first entry is the one
    // for which transparency has no use.
    m_ui.transparencySpinBox->setEnabled(m_ui.haloColorComboBox->currentIndex() != 0);
    if (const auto* transparency = session->property(tq::ELongProperty(kTransparency)))
        setRange(m_ui.transparencySpinBox, transparency);
    if (const auto* bounding = session->property(tq::EStringOptionsProperty(kBoundingColour)))
        fillOptions(m_ui.boundingColorComboBox, bounding, &tq::AnalyticsNames::vmaColorName);
    if (const auto* track = session->property(tq::EStringOptionsProperty(kTrackColour)))
        fillOptions(m_ui.trackColorComboBox, track, &tq::AnalyticsNames::vmaColorName);
    const struct
    {
        quint32 id;
        QCheckBox* box;
    } shows[] = { { kShowId, m_ui.idCheckBox->widget() },
                  { kShowValues, m_ui.valuesCheckBox->widget() },
                  { kShowArea, m_ui.areaCheckBox->widget() },
                  { kShowStatistic, m_ui.statisticCheckBox->widget() } };
    for (const auto& row : shows) {
        if (const auto* property = session->property(tq::EBoolProperty(row.id)))
            row.box->setChecked(property->value());
    }
    // Follows the loop above, which may have changed the statistic box; the dialog is told its
    // final state directly.
    m_dialog.statisticChanged(m_ui.statisticCheckBox->widget()->checkState());
    if (const auto* minimum = session->property(tq::ELongProperty(kStatisticMinimum)))
        setRange(m_ui.minimumSpinBox, minimum);
    if (const auto* maximum = session->property(tq::ELongProperty(kStatisticMaximum)))
        setRange(m_ui.maximumSpinBox, maximum);
    if (const auto* legend = session->property(tq::EBoolProperty(kStatisticLegend)))
        m_ui.legendCheckBox->widget()->setChecked(legend->value());
    // The lines come first, because the profiles read next are built with the list stored here.
    readCountingLines(session);
    readCountingLineProfiles(session);
    readHeatmapProfiles(session);
}

// The camera's counting lines, which every counting-line profile offers:
// by name, or by number where the camera names none.
void CameraPropertyReader::readCountingLines(const Session& session)
{
    const auto* lines = session->property<tq::VideoMotionAnalysisLineListProperty>(kCountingLines);
    if (!lines)
        return;
    auto* list = new QList<QListWidgetItem*>;
    const tq::VMALineSelection all(tq::VMALineSelection::k_open, tq::VMALineSelection::k_open);
    for (const tq::VideoMotionAnalysisLine& line : lines->getAnalysisLines(-1, all)) {
        auto* item = new QListWidgetItem(line.name().isEmpty() ? TqOptionsDialog::tr("Line %1").arg(line.id())
                                                               : line.name());
        item->setData(Qt::UserRole, line.id());
        list->append(item);
    }
    // The dialog drops the list it held before.
    m_dialog.m_exportProfiles->setLines(list);
    m_dialog.m_countingLines = list;
}

void CameraPropertyReader::readCountingLineProfiles(const Session& session)
{
    const auto* profiles = session->property(tq::EProfilesProperty(kCountingLineProfiles));
    if (!profiles)
        return;
    tq::TqProfiles* dialog = m_dialog.m_exportProfiles;
    // Holds back the signals of the profiles' widget until the method returns, setProfiles()
    // included, so listeners do not hear the reading as changes.
    const QSignalBlocker blocker(dialog);
    QList<tq::TqProfileWidget*> tabs;
    for (const tq::Profile* profile : profiles->value()) {
        const auto* name = profile->property(tq::EStringProperty(kReportName));
        // The number of tabs made so far is the new tab's index: 0 for the first, 1 for the
        // second. A profile without a report name is titled with its profile name.
        auto* tab = new tq::TqExportProfileWidget(tabs.size(), name ? name->value() : profile->name(),
                                                  m_dialog.m_countingLines, dialog);
        // The profile's own name is kept as the id, because the title may be a different text and
        // cannot be used to find the profile again.
        tab->setId(profile->name());
        const auto* type = profile->property(tq::EStringOptionsProperty(kReportType));
        const auto* range = profile->property(tq::EStringOptionsProperty(kReportRange));
        // The period is worked out from type and range together, so with only one of them the tab
        // keeps its own choice.
        if (type && range)
            tab->setExportSelection(CameraValueText::exportPeriod(selected(type), selected(range)));
        if (const auto* format = profile->property(tq::EStringOptionsProperty(kReportFormat))) {
            const QString value = selected(format);
            // "html" in either case gives 1 and "csv" gives 0. Another value, or no selection at
            // all, gives -1.
            tab->setExportFormat(value.compare(QLatin1String("html"), Qt::CaseInsensitive) == 0  ? 1
                                 : value.compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0 ? 0
                                                                                                 : -1);
        }
        // Days are written with digits, commas and hyphens; the lines below may also contain an
        // asterisk.
        if (const auto* days = profile->property(tq::EStringProperty(kReportDays)))
            tab->setDayList(CameraValueText::list(days->value(), QStringLiteral("0-9,\\-")));
        if (const auto* lines = profile->property(tq::EStringProperty(kReportLines)))
            tab->setSelectedLines(CameraValueText::list(lines->value(), QStringLiteral("0-9,\\-*")));
        if (const auto* start = profile->property(tq::ELongProperty(kReportStart)))
            tab->setStartHour(int(start->value()));
        if (const auto* end = profile->property(tq::ELongProperty(kReportEnd)))
            tab->setEndHour(int(end->value()));
        tabs.append(tab);
    }
    // The tabs are handed over in one go, also when the camera has no profile and the list is
    // empty.
    dialog->setProfiles(tabs);
}

void CameraPropertyReader::readHeatmapProfiles(const Session& session)
{
    const auto* profiles = session->property(tq::EProfilesProperty(kHeatmapProfiles));
    if (!profiles)
        return;
    tq::TqProfiles* dialog = m_dialog.m_heatmapProfiles;
    // Blocks signals as in readCountingLineProfiles(), up to and including the final
    // setProfiles().
    const QSignalBlocker blocker(dialog);
    QList<tq::TqProfileWidget*> tabs;
    for (const tq::Profile* profile : profiles->value()) {
        const auto* name = profile->property(tq::EStringProperty(kHeatmapName));
        auto* tab = new tq::TqHeatmapProfileWidget(tabs.size(), name ? name->value() : profile->name(), dialog);
        // As with the counting lines, the id is the profile's own name, whatever title the tab
        // shows.
        tab->setId(profile->name());
        if (const auto* range = profile->property(tq::EStringOptionsProperty(kHeatmapRange))) {
            const QString value = selected(range);
            // Compared without regard to case: "Current" gives 0 and "last" gives 1, and other
            // values give -1.
            tab->setExportSelection(value.compare(QLatin1String("current"), Qt::CaseInsensitive) == 0 ? 0
                                    : value.compare(QLatin1String("last"), Qt::CaseInsensitive) == 0  ? 1
                                                                                                       : -1);
        }
        // From here on each value is set only if the profile has it; otherwise the tab keeps the
        // value it was created with.
        if (const auto* start = profile->property(tq::ELongProperty(kHeatmapStart)))
            tab->setStart(int(start->value()));
        if (const auto* end = profile->property(tq::ELongProperty(kHeatmapEnd)))
            tab->setEnd(int(end->value()));
        if (const auto* minimum = profile->property(tq::ELongProperty(kHeatmapMinimum)))
            tab->setMin(int(minimum->value()));
        if (const auto* maximum = profile->property(tq::ELongProperty(kHeatmapMaximum)))
            tab->setMax(int(maximum->value()));
        if (const auto* transparency = profile->property(tq::ELongProperty(kHeatmapTransparency)))
            tab->setTransparency(int(transparency->value()));
        if (const auto* legend = profile->property(tq::EBoolProperty(kHeatmapLegend)))
            tab->setLegend(legend->value());
        tabs.append(tab);
    }
    dialog->setProfiles(tabs);
}

// A camera without analytics loses the page; one with it gets it back at
// its place among the pages.
void CameraPropertyReader::placeAnalyticsTab(bool ready)
{
    QTabWidget* tabs = m_ui.optionsTabWidget;
    // -1 when the page is not among the tabs. Inserting only an absent page and removing only a
    // present one lets the method run on every read without doubling the page.
    const int present = tabs->indexOf(m_ui.analysisTab);
    // Negative when the page has no place in this dialog; it is then not inserted, whatever the
    // camera offers.
    const int place = m_dialog.m_tabOfPage[TqOptionsDialog::AnalyticsPage];
    if (ready && present < 0 && place >= 0)
        tabs->insertTab(place, m_ui.analysisTab, QIcon(QStringLiteral(":/orvane/ico_analyse.png")),
                        TqOptionsDialog::tr("TqAnalytics"));
    else if (!ready && present >= 0)
        tabs->removeTab(present);
}
