/*
 * Carries the user's edits from the options dialog's editors into one camera's sessions, page by
 * page, and only for pages whose bit is set in the dialog's dirty mask. Page writers look up
 * properties by id in the configuration session and skip what the camera does not have, so the
 * same code serves door stations, concierge stations and plain cameras. Values are only placed in
 * that session; apart from two property sets of a concierge station, no commit of it is started
 * here. The recording disk and the concierge have sessions of their own, which are committed last,
 * with the dialog counting the pending commits and receiving the results through its slots.
 */
#include "options/CameraPropertyWriter.h"

#include "ui_SIPWidget.h"
#include "ui_TqOptionsDialog.h"

#include "LogStream.h"
#include "cameramanagers/ConfigurationManager.h"
#include "cameramanagers/CoreManager.h"
#include "sessionwindow/SessionConfigurator.h"
#include "LogQt.h"
#include "QtSignal.h"
#include "deviceproperties/Properties.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "devicedriverkit/IConciergeSession.h"
#include "devicedriverkit/INodeConfigSession.h"
#include "interfaces/IRecordingDiskSession.h"
#include "CameraPropertyIds.h"
#include "options/OptionsDirtyFlag.h"
#include "options/TqExportProfileWidget.h"
#include "options/TqHeatmapProfileWidget.h"
#include "options/TqOptionsDialog.h"
#include "options/TqProfiles.h"
#include "options/TqSIPWidget.h"

using namespace CameraPropertyIds;

namespace {

typedef boost::shared_ptr<tq::INodeConfigSession> Session;

// Option lists take any value: one the camera does not offer is appended
// and selected.
void selectLong(tq::LongOptionsProperty* property, int value)
{
    // Unlike selectText, this does not compare with the current selection, so change() is called
    // even when the value stays the same.
    property->value().setSelectedValue(value);
    property->change();
}

// A choice the camera already holds is not written again.
void selectText(tq::StringOptionsProperty* property, const QString& value)
{
    // Without a valid selection there is nothing to compare with, so the value is written in that
    // case too.
    if (property->value().hasValidSelection() && property->value().getSelectedValue() == value)
        return;
    property->value().setSelectedValue(value);
    property->change();
}

// This setter and the two after it do nothing when the camera lacks the property or has it under
// another value type, so callers need no check of their own unless several properties must be
// written together.
void setText(const Session& session, quint32 id, const QString& value)
{
    if (auto* property = session->property(tq::EStringProperty(id)))
        property->setValue(value);
}

void setLong(const Session& session, quint32 id, long value)
{
    if (auto* property = session->property(tq::ELongProperty(id)))
        property->setValue(value);
}

void setBool(const Session& session, quint32 id, bool value)
{
    if (auto* property = session->property(tq::EBoolProperty(id)))
        property->setValue(value);
}

// Writes the item data, which is the option as the camera named it, and not the label shown in the
// combo box.
void selectItemData(const Session& session, quint32 id, const QComboBox* combo)
{
    if (auto* property = session->property(tq::EStringOptionsProperty(id)))
        selectText(property, combo->currentData(Qt::UserRole).toString());
}

// A property of the profile: a profile without it takes a copy of the
// session's description of it, or, where the session describes it only
// inside its profiles, a new one of the id's value type.
tq::Property* profileProperty(const Session& session, tq::Profile* profile, quint32 id)
{
    // An existing property is returned as it is, so the profile's own options and value survive
    // until the caller sets a new one.
    if (tq::Property* existing = profile->findProperty(id))
        return existing;
    std::unique_ptr<tq::PropertyContainer> container = session->clonePropertyContainer(id);
    // The container is moved into the profile's map, which owns it from then on; that is why the
    // property is looked up again in the profile rather than taken from the container. An empty
    // container counts as no description and falls through to createProperty.
    if (container && container->first()) {
        profile->propertyMap().insert(id, std::move(container));
        return profile->findProperty(id);
    }
    return profile->createProperty(id);
}

// The cast in this and the following profile setters guards the value type: profileProperty
// returns the base type, and a property of another type, or none, leaves the profile's value
// alone. The lookup may still have added the property to the profile.
void setProfileText(const Session& session, tq::Profile* profile, quint32 id, const QString& value)
{
    if (auto* property = dynamic_cast<tq::StringProperty*>(profileProperty(session, profile, id)))
        property->setValue(value);
}

void setProfileLong(const Session& session, tq::Profile* profile, quint32 id, long value)
{
    if (auto* property = dynamic_cast<tq::LongProperty*>(profileProperty(session, profile, id)))
        property->setValue(value);
}

void setProfileBool(const Session& session, tq::Profile* profile, quint32 id, bool value)
{
    if (auto* property = dynamic_cast<tq::BoolProperty*>(profileProperty(session, profile, id)))
        property->setValue(value);
}

// Goes through selectText, so a choice that the profile already holds is not marked as changed.
void selectProfileText(const Session& session, tq::Profile* profile, quint32 id, const QString& value)
{
    if (auto* property = dynamic_cast<tq::StringOptionsProperty*>(profileProperty(session, profile, id)))
        selectText(property, value);
}

// Joins host and port with a colon: host "mail" and port 25 give "mail:25". The host is taken as
// typed, so an empty one still yields ":25".
QString server(const QString& host, int port)
{
    return host + QLatin1Char(':') + QString::number(port);
}

} // namespace

// The dialog's ui is dereferenced here, so it must exist before a writer is made, and the dialog
// must outlive the writer because both are held by reference.
CameraPropertyWriter::CameraPropertyWriter(TqOptionsDialog& dialog, const tq::NodeID& camera)
    : m_dialog(dialog)
    , m_ui(*dialog.m_ui)
    , m_camera(camera)
{
}

// The mask belongs to the dialog and is only read here, never cleared, so writers for several
// cameras can work from the same set of edits.
bool CameraPropertyWriter::dirty(unsigned bit) const
{
    return (m_dialog.m_dirty & bit) != 0;
}

// Fills the configuration session first and starts the separate commits afterwards. The concierge
// commit sends sets of that same session, so it has to come after the page writers.
void CameraPropertyWriter::write()
{
    // Held for the whole write: the window may drop the camera meanwhile.
    const Session session = m_dialog.m_configSessions.value(m_camera);
    // Without a configuration session the pages are skipped, but the recording target can still be
    // committed, since its disk session is looked up separately.
    if (session) {
        writeAudio(session);
        writeLEDs(session);
        writeBellConfig(session);
        writeBellRules(session);
        writeConnection(session);
        writeTime(session);
        writeMail(session);
        writeVoip(session);
        writeRecording(session);
        writeAnalytics(session);
    }
    commitRecordingTarget();
    commitConcierge();
}

void CameraPropertyWriter::writeAudio(const Session& session)
{
    if (!dirty(AudioDirty))
        return;
    auto* mic = session->property(tq::ELongOptionsProperty(kMicrophone));
    auto* sensitivity = session->property(tq::ELongOptionsProperty(kSensitivity));
    // Microphone and sensitivity are written as a pair or not at all; speaker and volume below
    // follow the same rule.
    if (mic && sensitivity) {
        int input = 0;
        // An unticked box writes input 0. A camera with no choice of inputs has its combo box
        // hidden, and then a ticked box means input 1; otherwise the item data holds the input's
        // number.
        if (m_ui.micCheckBox->isChecked())
            input = m_ui.micComboBox->isHidden() ? 1 : m_ui.micComboBox->currentData(Qt::UserRole).toInt();
        selectLong(mic, input);
        selectLong(sensitivity, m_ui.sensitivityComboBox->currentIndex());
    }
    auto* speaker = session->property(tq::ELongOptionsProperty(kSpeaker));
    auto* volume = session->property(tq::ELongOptionsProperty(kVolume));
    if (speaker && volume) {
        selectLong(speaker, m_ui.speakerCheckBox->isChecked() ? 1 : 0);
        // The slider works in steps of three: position 5 is written as 15. Anything that loads the
        // slider has to divide by the same factor.
        selectLong(volume, m_ui.volumeSlider->value() * 3);
    }
    setBool(session, kEchoCanceller, m_ui.echoCancellerCheckBox->isChecked());
}

void CameraPropertyWriter::writeLEDs(const Session& session)
{
    // The illumination set must exist and have been read. Otherwise the editors do not show the
    // camera's values, and writing them would overwrite settings the user never saw.
    if (!dirty(LEDsDirty) || !session->hasPropertySet(tq::ePsIllumination)
        || session->propertySetStatus(tq::ePsIllumination) != tq::eArcReady)
        return;
    // Door stations have an illumination level and a button light in place of the LED option, so
    // this branch always returns before the LED code.
    if (tq::CoreManager::doorstationNode(m_camera)) {
        auto* illumination = session->property(tq::ELongProperty(kIllumination));
        auto* button = session->property(tq::ELongProperty(kButtonLight));
        if (!illumination || !button)
            return;
        // Off is 0, automatic is -1, and otherwise the slider gives the level. The automatic box
        // counts only while the light itself is ticked on.
        long value = 0;
        if (m_ui.illuOnCheckBox->isChecked())
            value = m_ui.illuAutoCheckBox->isChecked() ? -1 : m_ui.illuSlider->value();
        illumination->setValue(value);
        button->setValue(m_ui.buttonOnCheckBox->isChecked() ? 1 : 0);
        return;
    }
    // An unticked box writes 0; a ticked one writes 3 for the second entry of the combo box and 2
    // for any other.
    if (auto* led = session->property(tq::ELongOptionsProperty(kLED)))
        selectLong(led, !m_ui.ledCheckBox->isChecked() ? 0 : m_ui.ledComboBox->currentIndex() == 1 ? 3 : 2);
}

void CameraPropertyWriter::writeBellConfig(const Session& session)
{
    if (!dirty(BellConfigDirty))
        return;
    // Only a concierge station lets the user choose the door and bolt contacts; for other cameras
    // the combo boxes are ignored and fixed contact names are passed.
    const bool concierge = tq::CoreManager::conciergeNode(m_camera);
    const tq::SBellConfig config(
        m_ui.autoConfigCheckBox->isChecked(), m_ui.numBellsComboBox->currentIndex(),
        m_ui.doorContactCheckBox->isChecked(), m_ui.boltContactCheckBox->isChecked(),
        concierge ? m_ui.doorContactComboBox->currentData(Qt::UserRole).toString() : QStringLiteral("mo,18"),
        concierge ? m_ui.boltContactComboBox->currentData(Qt::UserRole).toString() : QStringLiteral("mo,17"));
    tq::SessionConfigurator::setBellConfig(session, config);
}

void CameraPropertyWriter::writeBellRules(const Session& session)
{
    // A concierge station keeps its bell data in another session, so commitConcierge handles the
    // same dirty bit for it.
    if (!dirty(BellRulesDirty) || tq::CoreManager::conciergeNode(m_camera))
        return;
    const int bells = m_ui.doorBellWidget->numBells();
    // The module switches are written only when the camera supports every one of them, so that a
    // partly equipped camera is not left with half a set.
    bool all = true;
    for (quint32 id : kBellModules)
        all = all && session->supports(id);
    if (all) {
        // Modules are switched on from the first up to the number of bells: two bells turn modules
        // 0 and 1 on and modules 2 and 3 off. The loop relies on kBellModules having at least four
        // entries.
        for (int module = 0; module < 4; ++module)
            setBool(session, kBellModules[module], bells > module);
    }
    tq::SessionConfigurator::setBellsRules(session, bells, m_ui.doorBellWidget->getBellsRules(),
                                           QLatin1String(tq::kOrvaneProfile));
}

void CameraPropertyWriter::writeConnection(const Session& session)
{
    // DNS and router have separate dirty bits, so either can be written without the other. DNS is
    // a plain property of the session, while the router lives in a network profile.
    if (dirty(DNSDirty))
        setText(session, kDNS, m_ui.dnsComboBox->currentText());
    if (!dirty(RouterDirty))
        return;
    auto* networks = session->property(tq::EProfilesProperty(kNetworkProfiles));
    if (!networks)
        return;
    tq::Profile* profile = networks->value().createProfile(QLatin1String(kDefaultNetworkProfile));
    if (!profile)
        return;
    setProfileText(session, profile, kRouter, m_ui.routerLineEdit->text());
    // The profile was edited in place through value(), so the property that holds the list is told
    // of the change separately.
    networks->change();
}

void CameraPropertyWriter::writeTime(const Session& session)
{
    if (!dirty(TimeDirty))
        return;
    // Hidden for a camera without time zones; a page not shown is not hidden.
    if (!m_ui.timeZoneWidget->isHidden())
        setText(session, kTimeZone, m_ui.timeZoneWidget->timeZone());
    auto* sync = session->property(tq::EBoolProperty(kTimeSync));
    auto* servers = session->property(tq::EStringProperty(kTimeServers));
    // The switch and the server list depend on each other and are written only if the camera has
    // both.
    if (sync && servers) {
        // A time server or a master camera turns synchronisation on. A camera that is only to be
        // the master gets its own clock in the list below while the switch is written as false.
        sync->setValue(m_ui.useTimeServerCheckBox->isChecked() || m_ui.useMasterCameraCheckBox->isChecked());
        QString list;
        if (m_ui.useTimeServerCheckBox->isChecked())
            list = m_ui.timeServerComboBox->currentText();
        // Entries are separated by single spaces, and the separator goes in only when something
        // precedes it. The lambda works on the list by reference.
        const auto addOwnClock = [&list]() {
            if (!list.isEmpty())
                list += QLatin1Char(' ');
            list += QLatin1String(kLocalClock);
        };
        // The time server, if ticked, comes first and the master second, so with both ticked the
        // list reads server, space, master. Following a master takes precedence over being one.
        if (m_ui.useMasterCameraCheckBox->isChecked()) {
            const tq::NodeID master = m_ui.masterCameraComboBox->currentData().toString();
            // When the chosen master is the camera being written, it gets the local clock entry
            // instead of its own host address, so that it does not take the time from itself.
            if (master == m_camera) {
                addOwnClock();
            } else if (const auto device =
                           boost::dynamic_pointer_cast<tq::IPDeviceNode>(tq::NodeDB::getDB()->node(master))) {
                // A master that is no longer in the node database, or is not an IP device, adds
                // nothing, and the list keeps only what the time server gave it.
                if (!list.isEmpty())
                    list += QLatin1Char(' ');
                list += device->hostAddress();
            }
        } else if (m_ui.beMasterCameraCheckBox->isChecked()) {
            addOwnClock();
        }
        // With none of the boxes ticked the list is empty and replaces whatever servers the camera
        // had.
        servers->setValue(list);
    }
    m_dialog.enableDateTimeSync();
}

void CameraPropertyWriter::writeMail(const Session& session)
{
    if (!dirty(MailDirty))
        return;
    // All five mail properties must be there before the first is written, so a camera never
    // receives part of a mail account.
    for (quint32 id : { kSmtpServer, kMailIdentification, kPop3Server, kMailUser, kMailPassword }) {
        if (!session->property(tq::EStringProperty(id)))
            return;
    }
    setText(session, kSmtpServer, server(m_ui.smtpComboBox->currentText(), m_ui.smtpSpinBox->value()));
    // The dialog's own names are mapped to the camera's: "NoID" to "none", "SMTP" to "login",
    // "POP3" to "pop3". Any other text leaves the camera's setting as it is.
    const QString& identification = m_dialog.m_mailIdentification;
    if (identification == QLatin1String("NoID"))
        setText(session, kMailIdentification, QStringLiteral("none"));
    else if (identification == QLatin1String("SMTP"))
        setText(session, kMailIdentification, QStringLiteral("login"));
    else if (identification == QLatin1String("POP3"))
        setText(session, kMailIdentification, QStringLiteral("pop3"));
    setText(session, kPop3Server, server(m_ui.pop3LineEdit->text(), m_ui.pop3SpinBox->value()));
    setText(session, kMailUser, m_ui.userNameLineEdit->text());
    setText(session, kMailPassword, m_ui.passWordLineEdit->text());
}

void CameraPropertyWriter::writeVoip(const Session& session)
{
    if (!dirty(VOIPDirty))
        return;
    // The presence of the SIP profile list decides between several accounts and a single one; the
    // two forms are never both written.
    if (session->property(tq::EProfilesProperty(kSipProfiles)))
        writeVoipProfiles(session);
    else
        writeVoipAccount(session);
}

// The switch, where the camera has it, is what the user left ticked. The
// accounts shown are the dialog's camera's: another camera of "Apply To All
// Cameras" keeps its own. The dialog's camera gets them as shown, or loses
// them when the user switched SIP telephony off. A tab is written only when
// it names an account: an untouched new tab, and any tab whose user name is
// empty, would reach the camera as an empty SIP account.
void CameraPropertyWriter::writeVoipProfiles(const Session& session)
{
    setBool(session, kVoipOn, m_ui.voipOffCheckBox->isChecked());
    if (m_camera != m_dialog.m_node)
        return;
    auto* profiles = session->property(tq::EProfilesProperty(kSipProfiles));
    // A reference into the property, so erasing and creating below work directly on the session's
    // list.
    tq::Profiles& list = profiles->value();
    // All old accounts go first and the list is rebuilt from the tabs, which is how accounts whose
    // tabs were closed disappear. erase() returns the next position, so the loop must not advance
    // the iterator itself.
    for (auto it = list.begin(); it != list.end();) {
        TQ_LOG(1) << L"TqOptionsDialog::setProperties() -> " << (*it)->name();
        it = list.erase(it);
    }
    profiles->change();
    // The list is already empty here, so returning now is what takes the accounts away when
    // telephony was switched off.
    if (m_dialog.sipTelephonySwitchedOff())
        return;
    const bool networkCamera =
        bool(boost::dynamic_pointer_cast<tq::IPDeviceNode>(tq::NodeDB::getDB()->node(m_camera)));
    for (tq::TqSIPWidget* widget : m_dialog.m_sipWidgets) {
        const Ui_SIPWidget* form = widget->ui();
        if (widget->isNewAccount() || form->sipUserName->text().isEmpty())
            continue;
        // The profile name comes from the tab's position in the tab widget, not from a count of
        // written accounts. If the second of three tabs is skipped, the third still gets the name
        // for index 2.
        const int position = m_ui.sipTabWidget->indexOf(widget);
        tq::Profile* profile = list.createProfile(TqOptionsDialog::getProfileNameFromSipWidgetIndex(position));
        if (!profile)
            continue;
        // A local account does not register anywhere, so its registrar, id and password are
        // written as empty strings. They are written rather than skipped because a new property
        // may be a copy of the session's description with a value of its own.
        const bool registered = !form->localAccountCheckBox->isChecked();
        const QString domain = TqOptionsDialog::getAccountForEntry(form->sipRegistrar->currentText());
        // User name and domain are set only for nodes that are IP devices; the registrar fields
        // below are set for every camera.
        if (networkCamera) {
            setProfileText(session, profile, kSipUser, form->sipUserName->text());
            setProfileText(session, profile, kSipDomain, domain);
        }
        setProfileText(session, profile, kSipRegistrar, registered ? domain : QString());
        setProfileText(session, profile, kSipId, registered ? form->sipID->text() : QString());
        setProfileText(session, profile, kSipPassword, registered ? form->sipPassword->text() : QString());
    }
}

// A camera with one account: the switch, and for the dialog's camera the
// account of the first tab.
void CameraPropertyWriter::writeVoipAccount(const Session& session)
{
    for (quint32 id : { kVoipAddress, kVoipRegistrar, kVoipId, kVoipPassword }) {
        if (!session->property(tq::EStringProperty(id)))
            return;
    }
    // The switch must exist and there must be at least one tab, since first() further down needs a
    // non-empty list.
    if (!session->property(tq::EBoolProperty(kVoipOn)) || m_dialog.m_sipWidgets.isEmpty())
        return;
    setBool(session, kVoipOn, m_ui.voipOffCheckBox->isChecked());
    if (m_camera != m_dialog.m_node)
        return;
    const Ui_SIPWidget* form = m_dialog.m_sipWidgets.first()->ui();
    setText(session, kVoipAddress, form->sipAddress->text());
    // For a local account only the registrar is blanked; id and password are written as shown,
    // unlike in the profile form.
    setText(session, kVoipRegistrar,
            form->localAccountCheckBox->isChecked() ? QString() : form->sipRegistrar->currentText());
    setText(session, kVoipId, form->sipID->text());
    setText(session, kVoipPassword, form->sipPassword->text());
}

void CameraPropertyWriter::writeRecording(const Session& session)
{
    if (!dirty(RecordingDirty))
        return;
    auto* target = session->property(tq::EStringOptionsProperty(kRecordingTarget));
    if (!target)
        return;
    // Switching recording off writes only the target. Server data and limits stay on the camera
    // for the next time recording is turned on.
    if (!m_ui.recordingCheckBox->isChecked()) {
        selectText(target, QStringLiteral("OFF"));
        return;
    }
    // A storage of the camera's own (its SD card) is the recording disk's
    // to choose (commitRecordingTarget); a file server is a target type.
    const QString type = m_ui.recordingTargetComboBox->currentData(Qt::UserRole).toString();
    if (type == QLatin1String("NFS") || type == QLatin1String("CIFS"))
        selectText(target, type);
    // The file server's address, share, user and password are written only together. This does not
    // depend on the chosen target type.
    if (session->supports(kServerAddress) && session->supports(kServerShare) && session->supports(kServerUser)
        && session->supports(kServerPassword)) {
        setText(session, kServerAddress, m_ui.serverAddress->text());
        setText(session, kServerShare, m_ui.serverShare->text());
        setText(session, kServerUser, m_ui.serverUserName->text());
        setText(session, kServerPassword, m_ui.serverPassWord->text());
    }
    auto* age = session->property(tq::EDoubleProperty(kMaxAge));
    // The four limits also belong together: if one of them is missing, none is written.
    if (!session->property(tq::ELongProperty(kMaxSize)) || !session->property(tq::ELongProperty(kMaxSizeWithReserve))
        || !age || !session->property(tq::ELongProperty(kMaxSequences)))
        return;
    // An unticked limit is written as -1. The second size includes the reserve: a maximum of 20
    // with a reserve of 5 writes 20 and 25, so both must come from the same tick box.
    const bool size = m_ui.checkMaxSize->isChecked();
    setLong(session, kMaxSize, size ? m_ui.spinMaxSize->value() : -1);
    setLong(session, kMaxSizeWithReserve, size ? m_ui.spinReservedSize->value() + m_ui.spinMaxSize->value() : -1);
    age->setValue(m_ui.checkMaxAge->isChecked() ? m_dialog.maxAgeInDays() : -1.0);
    setLong(session, kMaxSequences, m_ui.checkMaxSequences->isChecked() ? m_ui.spinMaxSequences->value() : -1);
}

void CameraPropertyWriter::writeAnalytics(const Session& session)
{
    if (!dirty(ObjectTrackingDirty))
        return;
    if (auto* active = session->property(tq::EStringOptionsProperty(kAnalysisActive)))
        selectText(active, m_ui.analysisCheckBox->isChecked() ? QStringLiteral("enable") : QStringLiteral("disable"));
    // From here on each value stands alone, and one that the camera lacks is skipped without
    // affecting the others.
    setLong(session, kCameraHeight, m_ui.cameraHeightSpinBox->value());
    setLong(session, kAnalysisSensitivity, m_ui.sensitivitySpinBox->value());
    selectItemData(session, kLux, m_ui.luxComboBox);
    selectItemData(session, kMode, m_ui.modeComboBox);
    selectItemData(session, kMethod, m_ui.methodComboBox);
    if (auto* shadows = session->property(tq::EStringMultiOptionsProperty(kShadows))) {
        // This property can hold several options at once, so the selection is cleared and rebuilt
        // from the two boxes; with neither ticked it ends up empty. The shadow level is written
        // only when "histo" is selected and otherwise keeps its value.
        shadows->value().clearSelection();
        if (m_ui.shadowLbpCheckBox->isChecked())
            shadows->value().select(QStringLiteral("edge"));
        if (m_ui.shadowHstCheckBox->isChecked()) {
            shadows->value().select(QStringLiteral("histo"));
            selectItemData(session, kShadowLevel, m_ui.shadowHstLevelComboBox);
        }
        shadows->change();
    }
    setLong(session, kDeadTime, m_ui.deadTimeSpinBox->value());
    selectItemData(session, kStyle, m_ui.styleComboBox);
    selectItemData(session, kLineColour, m_ui.lineColorComboBox);
    selectItemData(session, kTextColour, m_ui.textColorComboBox);
    selectItemData(session, kHaloColour, m_ui.haloColorComboBox);
    setLong(session, kTransparency, m_ui.transparencySpinBox->value());
    selectItemData(session, kBoundingColour, m_ui.boundingColorComboBox);
    selectItemData(session, kTrackColour, m_ui.trackColorComboBox);
    setBool(session, kShowId, m_ui.idCheckBox->widget()->isChecked());
    setBool(session, kShowValues, m_ui.valuesCheckBox->widget()->isChecked());
    setBool(session, kShowArea, m_ui.areaCheckBox->widget()->isChecked());
    setBool(session, kShowStatistic, m_ui.statisticCheckBox->widget()->isChecked());
    setLong(session, kStatisticMinimum, m_ui.minimumSpinBox->value());
    setLong(session, kStatisticMaximum, m_ui.maximumSpinBox->value());
    setBool(session, kStatisticLegend, m_ui.legendCheckBox->widget()->isChecked());
    // Both profile lists share the object tracking dirty bit, so any edit on the analytics page
    // writes them as well.
    writeCountingLineProfiles(session);
    writeHeatmapProfiles(session);
}

void CameraPropertyWriter::writeCountingLineProfiles(const Session& session)
{
    auto* profiles = session->property(tq::EProfilesProperty(kCountingLineProfiles));
    if (!profiles)
        return;
    tq::Profiles& list = profiles->value();
    // Removed tabs are taken out before the remaining ones are written, so an id that was removed
    // and then used again starts with a new profile.
    for (const tq::TqProfileWidget* removed : m_dialog.m_exportProfiles->removedProfiles())
        list.removeProfile(removed->id());
    for (tq::TqProfileWidget* base : m_dialog.m_exportProfiles->profiles()) {
        auto* tab = qobject_cast<tq::TqExportProfileWidget*>(base);
        if (!tab)
            continue;
        tq::Profile* profile = list.getProfile(tab->id());
        // Remembered because a profile just created may not have a report name yet, and without
        // this flag the check below would skip it as one of the camera's own.
        const bool created = !profile;
        if (created)
            profile = list.createProfile(tab->id());
        // A profile of the camera's own that the program does not name is
        // not the program's to change.
        if (!profile || (!created && !profile->supports(kReportName)))
            continue;
        setProfileText(session, profile, kReportName, tab->name());
        // Another period is no choice of the program's: type and range stay.
        const int period = tab->exportSelection();
        // The four choices pair up: 0 is the current week, 1 the last week, 2 the current month
        // and 3 the last month. Halves give the type, even and odd give the range; period 3 writes
        // "month" and "last".
        if (period >= 0 && period <= 3) {
            selectProfileText(session, profile, kReportType,
                              period < 2 ? QStringLiteral("week") : QStringLiteral("month"));
            selectProfileText(session, profile, kReportRange,
                              period % 2 == 0 ? QStringLiteral("current") : QStringLiteral("last"));
        }
        // Format 0 is csv and 1 is html; any other index leaves the camera's format alone.
        if (tab->exportFormat() == 0 || tab->exportFormat() == 1)
            selectProfileText(session, profile, kReportFormat,
                              tab->exportFormat() == 1 ? QStringLiteral("html") : QStringLiteral("csv"));
        setProfileText(session, profile, kReportDays, tab->dayList().join(QLatin1Char(',')));
        setProfileText(session, profile, kReportLines, tab->lines().join(QLatin1Char(',')));
        setProfileLong(session, profile, kReportStart, tab->startHour());
        setProfileLong(session, profile, kReportEnd, tab->endHour());
    }
    profiles->change();
}

void CameraPropertyWriter::writeHeatmapProfiles(const Session& session)
{
    auto* profiles = session->property(tq::EProfilesProperty(kHeatmapProfiles));
    if (!profiles)
        return;
    tq::Profiles& list = profiles->value();
    for (const tq::TqProfileWidget* removed : m_dialog.m_heatmapProfiles->removedProfiles())
        list.removeProfile(removed->id());
    for (tq::TqProfileWidget* base : m_dialog.m_heatmapProfiles->profiles()) {
        auto* tab = qobject_cast<tq::TqHeatmapProfileWidget*>(base);
        if (!tab)
            continue;
        tq::Profile* profile = list.createProfile(tab->id());
        if (!profile)
            continue;
        setProfileText(session, profile, kHeatmapName, tab->name());
        // Selection 0 writes "current" and 1 writes "last"; any other leaves the profile's range
        // untouched, as with the counting line reports.
        if (tab->exportSelection() == 0 || tab->exportSelection() == 1)
            selectProfileText(session, profile, kHeatmapRange,
                              tab->exportSelection() == 0 ? QStringLiteral("current") : QStringLiteral("last"));
        setProfileLong(session, profile, kHeatmapStart, tab->start());
        setProfileLong(session, profile, kHeatmapEnd, tab->end());
        setProfileLong(session, profile, kHeatmapMinimum, tab->min());
        setProfileLong(session, profile, kHeatmapMaximum, tab->max());
        setProfileLong(session, profile, kHeatmapTransparency, tab->transparency());
        setProfileBool(session, profile, kHeatmapLegend, tab->legend());
    }
    profiles->change();
}

void CameraPropertyWriter::commitRecordingTarget()
{
    if (!dirty(RecordingDirty))
        return;
    const auto disk = m_dialog.m_recordingSessions.value(m_camera);
    if (!disk)
        return;
    // The signal's sender and signature come from the session, so the connection is made with Qt's
    // string form. The slot text must match the dialog's declaration exactly, as a mismatch shows
    // up only at run time.
    const tq::QtSignal signal = disk->commitSignal();
    const char* slot = SLOT(recordingCommited(bool,tq::SessionStatusInfo));
    // Disconnecting first keeps a single connection when the same session is written more than
    // once; otherwise the slot would run several times for one commit and upset the count of
    // pending commits.
    QObject::disconnect(signal.sender(), signal.signal(), &m_dialog, slot);
    QObject::connect(signal.sender(), signal.signal(), &m_dialog, slot);
    // The disk is committed only when its target changes.
    const QString active = disk->activeStorage();
    if (m_ui.recordingCheckBox->isChecked()) {
        const QString target = m_ui.recordingTargetComboBox->currentData(Qt::UserRole).toString();
        // A target that the disk does not list, such as a file server type handled by
        // writeRecording, is no storage to activate here.
        if (!disk->storages().contains(target) || target == active)
            return;
        // Counted before commit() is called, so that a result reported at once finds its commit
        // already in the count. The early returns above start no commit and must not count one.
        ++m_dialog.m_pendingCommits;
        disk->setActiveStorage(target);
    } else {
        // A disk that is already off, or has no storage, needs no commit to be switched off.
        if (active == disk->offStorage() || active == disk->noStorage())
            return;
        ++m_dialog.m_pendingCommits;
        disk->setActiveStorage(disk->offStorage());
    }
    disk->commit(true, false);
}

// The bell data of a concierge door station goes in two commits: sets 10
// and 17 of the configuration session, then the concierge session, which
// starts once the first has reported (the dialog's conciergeSetsCommitted).
void CameraPropertyWriter::commitConcierge()
{
    if (!dirty(BellRulesDirty) || !tq::CoreManager::conciergeNode(m_camera))
        return;
    // Both sessions are needed, because the bell data is spread over them; if either is missing
    // nothing is changed or committed.
    const auto session = m_dialog.m_configSessions.value(m_camera);
    const auto concierge = m_dialog.m_conciergeSessions.value(m_camera);
    if (!session || !concierge)
        return;
    tq::SessionConfigurator::setBellAddressees(concierge, session, m_ui.doorBellWidget->getBellAddressees());
    // Ring devices are merged into the widget only when setBellsProfiles returns true. This comes
    // before remoteStations() is read from the same widget below.
    if (tq::SessionConfigurator::setBellsProfiles(session, concierge, m_ui.doorBellWidget->getBellsProfiles(),
                                                  QLatin1String(tq::kOrvaneProfile)))
        m_ui.doorBellWidget->mergeRingDevs(concierge->ringDevices());
    tq::SessionConfigurator::deleteRemoteStations(session, concierge, QLatin1String(tq::kOrvaneProfile),
                                                  m_ui.doorBellWidget->remoteStations(), m_dialog.m_remoteStations);
    // Connected already now, although the concierge's own commit starts only after the property
    // sets have reported.
    const tq::QtSignal signal = concierge->commitSignal();
    const char* slot = SLOT(conciergeCommited(bool,tq::SessionStatusInfo));
    QObject::disconnect(signal.sender(), signal.signal(), &m_dialog, slot);
    QObject::connect(signal.sender(), signal.signal(), &m_dialog, slot);
    // The node name goes into a text that may be shown as rich text, so characters such as "<" are
    // escaped. It replaces the placeholder after translation, which keeps the translatable string
    // constant.
    const QString name = tq::CoreManager::nodeName(m_camera).toHtmlEscaped();
    m_dialog.m_manager->showProgressDialog(
        TqOptionsDialog::tr("Please wait while reconfiguring camera \"^0\" ...").replace(QLatin1String("^0"), name),
        &m_dialog, SLOT(conciergeCommitCancelled()), 0, 0, 0);
    const tq::QtSignal sets = session->commitSignal();
    const char* setsSlot = SLOT(conciergeSetsCommitted(bool,tq::EPropertySet,tq::ArcStatusInfo));
    QObject::disconnect(sets.sender(), sets.signal(), &m_dialog, setsSlot);
    QObject::connect(sets.sender(), sets.signal(), &m_dialog, setsSlot);
    // The camera is marked as waiting and the commit is counted before it starts, so that the slot
    // finds both in place however soon the sets report. Only one pending commit is added here for
    // the two stages.
    m_dialog.m_conciergeWaiting.insert(m_camera);
    ++m_dialog.m_pendingCommits;
    session->commitPropertySets({ tq::ePsVoip, tq::ePsConcierge }, true, true);
}
