// TqOptionsDialog: the option template, the values last applied, kept in
// the program's settings for every camera. Loading fills the editors from
// it; an apply saves the dirty pages into it before the patches are built.

#include "options/TqOptionsDialog.h"

#include "ui_TqOptionsDialog.h"
#include "ui_SIPWidget.h"

#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "LogQt.h"
#include "options/MailIdentification.h"
#include "options/OptionTemplate.h"
#include "options/OptionsDirtyFlag.h"
#include "options/ReportProfileIds.h"
#include "options/TqExportProfileWidget.h"
#include "options/TqHeatmapProfileWidget.h"
#include "options/TqProfiles.h"
#include "options/TqSIPWidget.h"

namespace {

using namespace tq;

// The SIP account entries a camera has.
constexpr int kSipAccountEntries = 25;

} // namespace

// ---- Loading ---------------------------------------------------------------------------

void TqOptionsDialog::loadSettings()
{
    Ui_TqOptionsDialog& ui = *m_ui;
    // One settings object serves the whole load. Each block opens its group and closes it before
    // the next begins, since a group left open would put the following keys under the wrong path.
    tq::ApplSettings settings;
    {
        const TqPrefsTable& table = OptionTemplate::dialogDefaults(OptionTemplate::eAudio);
        settings.beginGroup(table.group());
        // The stored microphone value is an input number, not a flag: saveAudio writes 0 for off
        // and otherwise the number of the chosen input. A stored 2 therefore ticks the box just as
        // a 1 does.
        const bool micOn = table.value(settings, tq::kMicro).toInt() != 0;
        ui.micCheckBox->setChecked(micOn);
        ui.micComboBox->setEnabled(micOn);
        // An empty list gets index -1, which saveAudio takes as no choice made, so it keeps the
        // stored input number.
        ui.micComboBox->setCurrentIndex(ui.micComboBox->count() > 0 ? 0 : -1);
        ui.micComboBox->show();
        // The combo's index is itself the stored value, here and for the LED pattern. Reordering
        // the entries would change what settings already saved mean.
        ui.sensitivityComboBox->setCurrentIndex(table.value(settings, tq::kSensitivity).toInt());
        ui.speakerCheckBox->setChecked(table.value(settings, tq::kSpeaker).toBool());
        ui.volumeSlider->setValue(table.value(settings, tq::kVolume).toInt());
        ui.echoCancellerCheckBox->setChecked(table.value(settings, tq::kEchoCanceller).toBool());
        settings.endGroup();
    }
    {
        const TqPrefsTable& table = OptionTemplate::dialogDefaults(OptionTemplate::eLEDs);
        settings.beginGroup(table.group());
        ui.ledCheckBox->setChecked(table.value(settings, tq::kLEDSwitch).toBool());
        ui.ledComboBox->setCurrentIndex(table.value(settings, tq::kLEDPattern).toInt());
        settings.endGroup();
    }
    {
        const TqPrefsTable& table = OptionTemplate::dialogDefaults(OptionTemplate::eConnections);
        settings.beginGroup(table.group());
        ui.routerLineEdit->setText(table.value(settings, tq::kRoute).toString());
        // The DNS server is free text, so it goes in through the edit line and need not be among
        // the combo's entries.
        ui.dnsComboBox->setEditText(table.value(settings, tq::kDNS).toString());
        ui.sslCheckBox->setChecked(table.value(settings, tq::kSSL).toBool());
        settings.endGroup();
    }
    {
        const TqPrefsTable& table = OptionTemplate::dialogDefaults(OptionTemplate::eMail);
        settings.beginGroup(table.group());
        ui.smtpComboBox->setEditText(table.value(settings, tq::kSMTPServer).toString());
        ui.smtpSpinBox->setValue(table.value(settings, tq::kSMPTPort).toInt());
        // The member, not the combo, is what saveMail writes back. A stored code that matches none
        // of the known ones stays in the member while the combo keeps its selection.
        m_mailIdentification = table.value(settings, tq::kSMPTIdent).toString();
        // The position in kCodes is used as the combo's index, so both need the same order, and
        // the bound of 3 has to follow any change in their number.
        for (int index = 0; index < 3; ++index) {
            if (m_mailIdentification == QLatin1String(MailIdentification::kCodes[index]))
                ui.identificationComboBox->setCurrentIndex(index);
        }
        ui.pop3LineEdit->setText(table.value(settings, tq::kPOP3Server).toString());
        ui.pop3SpinBox->setValue(table.value(settings, tq::kPOP3Port).toInt());
        ui.userNameLineEdit->setText(table.value(settings, tq::kUserName).toString());
        QString password;
        // A password that cannot be read leaves the field as it was and is logged without its
        // text; the rest of the load goes on.
        if (OptionTemplate::readPassword(settings, tq::kPassWord, &password))
            ui.passWordLineEdit->setText(password);
        else
            TQ_LOG(2) << L"TqOptionsDialog::loadSettings - the stored mail password cannot be opened";
        settings.endGroup();
    }
    // These two open their own groups, so they have to be called after the mail group is closed.
    loadTime(settings);
    loadSipAccounts(settings);
    ui.recordingTargetComboBox->setEnabled(ui.recordingCheckBox->isChecked());
}

// The template's accounts in their places, then the "New Account" tab.
// An entry stored as neither registered nor local (an empty account that
// keeps the places of those after it) comes back as such.
void TqOptionsDialog::loadSipAccounts(tq::ApplSettings& settings)
{
    // The old tabs go first: the loop below fills the places from 0, and the last tab's place is
    // taken from the tab count.
    clearAllSipWidgets();
    const TqPrefsTable& table = OptionTemplate::dialogDefaults(OptionTemplate::eSipAccount);
    // This is the group saveSettings has open when it calls saveVoip. The account array inside it
    // carries the VoIP group's name once more, so the name occurs twice in an account's path.
    settings.beginGroup(QStringLiteral("%1/%2").arg(QLatin1String(tq::kGroupOptions), QLatin1String(tq::kGroupVOIP)));
    const int count = settings.beginReadArray(QLatin1String(tq::kGroupVOIP), kSipAccountEntries);
    // The loop runs to the count that was read, not to the constant. With no stored account it is
    // skipped, and the trailing tab is the only one added.
    for (int index = 0; index < count; ++index) {
        settings.setArrayIndex(index);
        tq::TqSIPWidget* widget = createSipWidget();
        Ui_SIPWidget* form = widget->ui();
        const bool registered = table.value(settings, tq::kSIPRegister).toBool();
        // An entry without the local key is local exactly when it is not registered. With the key
        // present its value counts: registered false and local false is the empty place holder
        // saveVoip writes, while registered false without the key gives a local account.
        const bool local = settings.contains(QLatin1String(tq::kSIPLocal))
                               ? settings.value(QLatin1String(tq::kSIPLocal)).toBool()
                               : !registered;
        form->localAccountCheckBox->setChecked(local);
        form->sipUserName->setText(table.value(settings, tq::kUserName).toString());
        form->sipID->setText(table.value(settings, tq::kID).toString());
        QString password;
        if (OptionTemplate::readPassword(settings, tq::kPassWord, &password))
            form->sipPassword->setText(password);
        else
            TQ_LOG(2) << L"TqOptionsDialog::loadSettings - the stored password of SIP account " << index
                      << L" cannot be opened";
        form->sipRegistrar->setEditText(table.value(settings, tq::kSIPRegistrar).toString());
        form->sipOutboundProxy->setChecked(table.value(settings, tq::kSIPProxy).toBool());
        addSipWidget(index, widget, false);
        // Every tab is named by its address, not only the current one.
        sipAddressChanged(widget);
    }
    settings.endArray();
    settings.endGroup();
    // With three accounts loaded at places 0 to 2, the blank tab goes to place 3. It has to be the
    // last one, because saveVoip looks at the last tab alone when it drops an unused one.
    addSipWidget(m_ui->sipTabWidget->count(), createSipWidget(), true);
}

// Turns the stored pair of master-camera flag and master name into two check boxes. The template
// is shared by the cameras, so the same values look different for each: with master A stored, the
// dialog of A shows it as the master, and the dialog of B shows it as using one.
void TqOptionsDialog::loadTime(QSettings& settings)
{
    Ui_TqOptionsDialog& ui = *m_ui;
    const TqPrefsTable& table = OptionTemplate::dialogDefaults(OptionTemplate::eTime);
    settings.beginGroup(table.group());
    ui.timeZoneWidget->setTimeZone(table.value(settings, tq::kTimeZone).toString());
    ui.timeServerComboBox->setEditText(table.value(settings, tq::kTimeServer).toString());
    const bool ntp = table.value(settings, tq::kNTPServer).toBool();
    const bool cam = table.value(settings, tq::kCamServer).toBool();
    const QString master = table.value(settings, tq::kTimeMaster).toString();
    settings.endGroup();
    // saveTime stores m_node as the master when this camera takes that role, so equality here
    // recognises the camera's own earlier choice.
    const bool isMaster = m_node == master;
    ui.useTimeServerCheckBox->setChecked(ntp);
    // At most one of the two master boxes gets ticked, as the conditions differ in isMaster. With
    // the stored flag off, both stay clear whatever master name is stored.
    ui.useMasterCameraCheckBox->setChecked(cam && !isMaster);
    ui.beMasterCameraCheckBox->setChecked(cam && isMaster);
    ui.timeServerLabel->setEnabled(ntp);
    ui.timeServerComboBox->setEnabled(ntp);
    // The stored master keeps "Operate as time server master": unchecked,
    // the next save of the time page would switch master-camera time off
    // for every camera.
    ui.masterCameraLabel->setEnabled(cam && !isMaster);
    ui.masterCameraComboBox->setEnabled(cam && !isMaster);
    // The list has to be filled before the search below. A master that is not in it gives index
    // -1, which leaves the combo without a selection.
    showMasterCameras();
    ui.masterCameraComboBox->setCurrentIndex(ui.masterCameraComboBox->findData(master));
    // Comes last, when the check boxes and the combo already hold the loaded values.
    enableDateTimeSync();
}

// ---- Saving ----------------------------------------------------------------------------

void TqOptionsDialog::saveSettings()
{
    // One row per settings group: the dirty bit that asks for it, its name below the options
    // group, and the method that writes it. A new group needs a row here, otherwise its page is
    // never saved by this loop.
    const struct
    {
        unsigned bit;
        const char* group;
        // The writers are const and get the settings with their group already open. They use bare
        // keys and must close whatever they open themselves, because the endGroup() in the loop
        // closes just one level.
        void (TqOptionsDialog::*save)(QSettings&) const;
    } groups[] = {
        { AudioDirty, tq::kGroupAudio, &TqOptionsDialog::saveAudio },
        { LEDsDirty, tq::kGroupLEDs, &TqOptionsDialog::saveLEDs },
        { ConnectionDirty, tq::kGroupConnections, &TqOptionsDialog::saveConnection },
        { TimeDirty, tq::kGroupTime, &TqOptionsDialog::saveTime },
        { MailDirty, tq::kGroupMail, &TqOptionsDialog::saveMail },
        { VOIPDirty, tq::kGroupVOIP, &TqOptionsDialog::saveVoip },
        { ObjectTrackingDirty, tq::kGroupVideoMotionAnalysis, &TqOptionsDialog::saveAnalytics },
    };
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOptions);
    for (const auto& group : groups) {
        // A page that was not touched keeps its stored values, so applying the dialog of one
        // camera does not overwrite the template with that camera's other pages.
        if (!(m_dirty & group.bit))
            continue;
        settings.beginGroup(group.group);
        (this->*group.save)(settings);
        settings.endGroup();
    }
    settings.endGroup();
    // Writes the changes out now instead of leaving it to a later pass of the event loop.
    settings.sync();
}

void TqOptionsDialog::saveAudio(QSettings& settings) const
{
    const Ui_TqOptionsDialog& ui = *m_ui;
    int micro = 0;
    if (ui.micCheckBox->isChecked()) {
        // Without the camera's inputs listed, the input chosen before stays.
        const int stored = settings.value(tq::kMicro, 1).toInt();
        // The test is isHidden(), not isVisible(): a combo on a tab that is not in front is
        // invisible too, yet its choice counts. Without a usable choice the stored number is kept,
        // and a stored 0 becomes 1, because 0 would be loaded as microphone off although the box
        // is ticked.
        micro = !ui.micComboBox->isHidden() && ui.micComboBox->currentIndex() >= 0
                    ? ui.micComboBox->currentData(Qt::UserRole).toInt()
                    : (stored != 0 ? stored : 1);
    }
    settings.setValue(tq::kMicro, micro);
    settings.setValue(tq::kSensitivity, ui.sensitivityComboBox->currentIndex());
    settings.setValue(tq::kSpeaker, ui.speakerCheckBox->isChecked());
    settings.setValue(tq::kVolume, ui.volumeSlider->value());
    settings.setValue(tq::kEchoCanceller, ui.echoCancellerCheckBox->isChecked());
}

void TqOptionsDialog::saveLEDs(QSettings& settings) const
{
    const Ui_TqOptionsDialog& ui = *m_ui;
    settings.setValue(tq::kLEDSwitch, ui.ledCheckBox->isChecked());
    settings.setValue(tq::kLEDPattern, ui.ledComboBox->currentIndex());
    // One number carries three states: 0 is off, -1 is automatic, and otherwise it is the slider's
    // value. Off is tested first, so with the slider at 60 and automatic ticked the result is 0
    // while the light is off and -1 once it is on.
    int illumination = ui.illuSlider->value();
    if (!ui.illuOnCheckBox->isChecked())
        illumination = 0;
    else if (ui.illuAutoCheckBox->isChecked())
        illumination = -1;
    settings.setValue(tq::kCasingLEDsIllu, illumination);
    settings.setValue(tq::kCasingBTIllu, ui.buttonOnCheckBox->isChecked() ? 1 : 0);
}

void TqOptionsDialog::saveConnection(QSettings& settings) const
{
    const Ui_TqOptionsDialog& ui = *m_ui;
    // Route and DNS each have a dirty bit of their own besides the page's. If just the SSL box was
    // changed, the gateway and DNS server in the shared template stay as they are.
    if (m_dirty & RouterDirty)
        settings.setValue(tq::kRoute, ui.routerLineEdit->text());
    if (m_dirty & DNSDirty)
        settings.setValue(tq::kDNS, ui.dnsComboBox->currentText());
    settings.setValue(tq::kSSL, ui.sslCheckBox->isChecked());
}

void TqOptionsDialog::saveTime(QSettings& settings) const
{
    const Ui_TqOptionsDialog& ui = *m_ui;
    // No zone chosen leaves the camera's zone as it is (no "time/TZ=" line).
    if (ui.timeZoneWidget->timeZone().isEmpty())
        settings.remove(tq::kTimeZone);
    else
        settings.setValue(tq::kTimeZone, ui.timeZoneWidget->timeZone());
    settings.setValue(tq::kNTPServer, ui.useTimeServerCheckBox->isChecked());
    // The flag is set for both roles, using a master camera and being it. The master name stored
    // below tells them apart when loadTime reads them back.
    settings.setValue(tq::kCamServer,
                      ui.useMasterCameraCheckBox->isChecked() || ui.beMasterCameraCheckBox->isChecked());
    settings.setValue(tq::kTimeServer, ui.timeServerComboBox->currentText());
    // As master, this camera stores its own node, which loadTime compares with m_node. Otherwise
    // the node comes from the entry's data, not from its visible text, and is empty if no entry is
    // selected.
    settings.setValue(tq::kTimeMaster, ui.beMasterCameraCheckBox->isChecked()
                                           ? m_node
                                           : ui.masterCameraComboBox->currentData(Qt::UserRole).toString());
}

void TqOptionsDialog::saveMail(QSettings& settings) const
{
    const Ui_TqOptionsDialog& ui = *m_ui;
    settings.setValue(tq::kSMTPServer, ui.smtpComboBox->currentText());
    settings.setValue(tq::kSMPTPort, ui.smtpSpinBox->value());
    // Stores the code kept in the member. The combo's text is for display and would not match
    // kCodes on the next load.
    settings.setValue(tq::kSMPTIdent, m_mailIdentification);
    settings.setValue(tq::kPOP3Server, ui.pop3LineEdit->text());
    settings.setValue(tq::kPOP3Port, ui.pop3SpinBox->value());
    settings.setValue(tq::kUserName, ui.userNameLineEdit->text());
    // validate() refused a password the store cannot take.
    OptionTemplate::storePassword(settings, tq::kPassWord, ui.passWordLineEdit->text());
}

namespace {

// Tells whether a tab holds nothing worth an account. A ticked local box makes it an account even
// with blank fields, whereas the outbound proxy box is not considered. The texts are not trimmed,
// so a single space counts as content.
bool isEmptyAccount(const Ui_SIPWidget& form)
{
    return form.sipUserName->text().isEmpty() && form.sipID->text().isEmpty() && form.sipPassword->text().isEmpty()
        && form.sipRegistrar->currentText().isEmpty() && !form.localAccountCheckBox->isChecked();
}

} // namespace

// Every account in its tab's place, so that the cameras' account numbers
// stay. The trailing "New Account" tab, untouched, is no account: saved, it
// would reach every camera as an empty registered account. Any other empty
// tab is stored as neither registered nor local (no line for it).
void TqOptionsDialog::saveVoip(QSettings& settings) const
{
    // Removing the empty key clears the whole open group. Without it, going from five accounts to
    // three would leave the entries of the last two in the settings.
    settings.remove(QString());
    settings.setValue(tq::kSIPActive, m_ui->voipOffCheckBox->isChecked());
    // A copy of the list, so that dropping the trailing tab below does not take it out of the
    // dialog.
    QList<tq::TqSIPWidget*> accounts = m_sipWidgets;
    // Just the last tab can be dropped. From the tabs A, empty, B and an untouched new one, three
    // entries are written, and B remains the third account.
    if (!accounts.isEmpty() && (accounts.last()->isNewAccount() || isEmptyAccount(*accounts.last()->ui())))
        accounts.removeLast();
    // The size is passed along, so an empty list is recorded as an array of size 0.
    settings.beginWriteArray(QLatin1String(tq::kGroupVOIP), accounts.size());
    for (int n = 0; n < accounts.size(); ++n) {
        settings.setArrayIndex(n);
        const Ui_SIPWidget& form = *accounts.at(n)->ui();
        const bool local = form.localAccountCheckBox->isChecked();
        // An empty tab in the middle gets false for both flags. The local key is written even when
        // false, because loadSipAccounts would take a missing one as local for an account that is
        // not registered.
        settings.setValue(tq::kSIPRegister, !local && !isEmptyAccount(form));
        settings.setValue(tq::kSIPLocal, local);
        settings.setValue(tq::kUserName, form.sipUserName->text());
        settings.setValue(tq::kID, form.sipID->text());
        // validate() refused a password the store cannot take.
        OptionTemplate::storePassword(settings, tq::kPassWord, form.sipPassword->text());
        settings.setValue(tq::kSIPRegistrar, getAccountForEntry(form.sipRegistrar->currentText()));
        settings.setValue(tq::kSIPProxy, form.sipOutboundProxy->isChecked());
        // The log line reads the values back from the settings, so it shows what was stored rather
        // than what the form holds. The password is not part of it.
        const auto stored = [&settings](const char* key) { return settings.value(QLatin1String(key)).toString(); };
        const auto flag = [&settings](const char* key) { return settings.value(QLatin1String(key)).toBool() ? 1 : 0; };
        TQ_LOG(1) << L"TqOptionsDialog::saveSettings() -> kSIPRegister " << flag(tq::kSIPRegister) << L" kSIPLocal "
                  << flag(tq::kSIPLocal) << L" kUserName " << stored(tq::kUserName) << L" kID " << stored(tq::kID)
                  << L" kSIPRegistrar " << stored(tq::kSIPRegistrar) << L" kSIPProxy " << stored(tq::kSIPProxy);
    }
    settings.endArray();
}

// The analytics options and the report profiles, written anew: removed
// profiles leave removal entries, which become the delete lines of the
// next patch.
void TqOptionsDialog::saveAnalytics(QSettings& settings) const
{
    // If the analytics were read from the camera, the whole group is cleared and written again
    // from the editors. If not, the editors do not show the camera's values, so the keys directly
    // in the group are spared and just its subgroups, the profiles, are removed.
    if (m_analyticsFromCamera) {
        settings.remove(QString());
        saveAnalyticsEditors(settings);
    } else {
        // Not read from the camera: the stored options stay, the profiles
        // are written anew.
        for (const QString& group : settings.childGroups())
            settings.remove(group);
    }
    // Has to follow the removal in either branch, which would otherwise take the freshly written
    // profiles away again.
    saveReportProfiles(settings);
}

void TqOptionsDialog::saveAnalyticsEditors(QSettings& settings) const
{
    const Ui_TqOptionsDialog& ui = *m_ui;
    // These combos are stored by the data of the current entry, so their entries can be reordered
    // or translated without changing the meaning of stored settings.
    const auto data = [](const QComboBox* combo) { return combo->currentData(Qt::UserRole); };
    settings.setValue(tq::kVMAActive, ui.analysisCheckBox->isChecked());
    settings.setValue(tq::kVMALowLight, data(ui.luxComboBox));
    settings.setValue(tq::kVMACameraHeight, ui.cameraHeightSpinBox->value());
    settings.setValue(tq::kVMASensitivity, ui.sensitivitySpinBox->value());
    settings.setValue(tq::kVMAMode, data(ui.modeComboBox));
    settings.setValue(tq::kVMAMethod, data(ui.methodComboBox));
    // Both methods can be on at once, so the value is a list: with both boxes ticked it holds
    // "edge" and "histo", with neither it is stored empty.
    QStringList shadow;
    if (ui.shadowLbpCheckBox->isChecked())
        shadow << QStringLiteral("edge");
    if (ui.shadowHstCheckBox->isChecked())
        shadow << QStringLiteral("histo");
    settings.setValue(tq::kVMAShadow, shadow);
    settings.setValue(tq::kVMAShadowLevel, data(ui.shadowHstLevelComboBox));
    settings.setValue(tq::kVMALineVis, data(ui.styleComboBox));
    settings.setValue(tq::kVMALineColor, data(ui.lineColorComboBox));
    settings.setValue(tq::kVMATextColor, data(ui.textColorComboBox));
    // The check box is reached through widget() here and for the values, statistics and legend, as
    // the named member is not the check box itself.
    settings.setValue(tq::kVMAShowLineIds, ui.idCheckBox->widget()->isChecked());
    settings.setValue(tq::kVMAShowLineValues, ui.valuesCheckBox->widget()->isChecked());
    settings.setValue(tq::kVMAHaloColor, data(ui.haloColorComboBox));
    settings.setValue(tq::kVMAHaloTransparency, ui.transparencySpinBox->value());
    settings.setValue(tq::kVMABoundColor, data(ui.boundingColorComboBox));
    settings.setValue(tq::kVMATrackColor, data(ui.trackColorComboBox));
    settings.setValue(tq::kVMAShowStatistics, ui.statisticCheckBox->widget()->isChecked());
    settings.setValue(tq::kVMAStatMin, ui.minimumSpinBox->value());
    settings.setValue(tq::kVMAStatMax, ui.maximumSpinBox->value());
    settings.setValue(tq::kVMAShowLegend, ui.legendCheckBox->widget()->isChecked());
}

namespace {

// Together with exportRange this splits one selection into two stored words: 0 is week and
// current, 1 week and last, 2 month and current, 3 month and last. Any other number gives an empty
// string in both.
QString exportType(int period)
{
    return period == 0 || period == 1 ? QStringLiteral("week")
                                      : period == 2 || period == 3 ? QStringLiteral("month") : QString();
}

// The other half of the split: even selections mean the current period, odd ones the last, within
// 0 to 3.
QString exportRange(int period)
{
    return period == 0 || period == 2 ? QStringLiteral("current")
                                      : period == 1 || period == 3 ? QStringLiteral("last") : QString();
}

QString exportFormat(int format)
{
    return format == 0 ? QStringLiteral("csv") : format == 1 ? QStringLiteral("html") : QString();
}

// Anything but 0 or 1 is stored as an empty range. The profile's start and end are written in each
// case, whatever the range is.
QString heatmapRange(int range)
{
    return range == 0 ? QStringLiteral("current") : range == 1 ? QStringLiteral("last") : QString();
}

} // namespace

// Profile ids become settings groups and patch lines: one that is not ours
// (a camera's own name for its profile) is left out rather than escaped
// into another group.
void TqOptionsDialog::saveReportProfiles(QSettings& settings) const
{
    // On true the profile's group is left open and the caller has to close it. On false nothing
    // was opened, so the caller must go on without endGroup(). The prefix depends on the kind,
    // which is why callers pass it with the id.
    const auto open = [&settings](ReportProfileIds::EKind kind, const QString& id) {
        if (!ReportProfileIds::isSafeId(id)) {
            TQ_LOG(2) << L"TqOptionsDialog::saveSettings - a report profile with an unusable id is left out";
            return false;
        }
        settings.beginGroup(ReportProfileIds::groupPrefix(kind) + id);
        return true;
    };
    // Removed profiles come before the present ones. Should an id occur in both lists, the later
    // write to the same group replaces the empty name, and the profile stays.
    for (const tq::TqProfileWidget* page : m_exportProfiles->removedProfiles()) {
        if (!open(ReportProfileIds::eCountingLine, page->id()))
            continue;
        settings.setValue(tq::kVMAProfileId, page->id());
        // An id with an empty name is the removal entry; the other profile keys are not written
        // for it.
        settings.setValue(tq::kVMAProfileName, QString());
        settings.endGroup();
    }
    for (const tq::TqProfileWidget* widget : m_exportProfiles->profiles()) {
        const auto* page = qobject_cast<const tq::TqExportProfileWidget*>(widget);
        // The cast is checked before open() is called. The other way round, a widget of another
        // type would be skipped with its group still open, and later profiles would be nested in
        // it.
        if (!page || !open(ReportProfileIds::eCountingLine, page->id()))
            continue;
        settings.setValue(tq::kVMAProfileId, page->id());
        settings.setValue(tq::kVMAProfileName, page->name());
        settings.setValue(tq::kVMAProfileDayList, page->dayList());
        settings.setValue(tq::kVMAProfileDailyStart, page->startHour());
        settings.setValue(tq::kVMAProfileDailyEnd, page->endHour());
        settings.setValue(tq::kVMAProfileExportType, exportType(page->exportSelection()));
        settings.setValue(tq::kVMAProfileExportRange, exportRange(page->exportSelection()));
        settings.setValue(tq::kVMAProfileExportFormat, exportFormat(page->exportFormat()));
        settings.setValue(tq::kVMAProfileLines, page->lines());
        settings.endGroup();
    }
    // The heatmap profiles follow the same scheme under their own prefix and keys, again with the
    // removed ones first.
    for (const tq::TqProfileWidget* page : m_heatmapProfiles->removedProfiles()) {
        if (!open(ReportProfileIds::eHeatmap, page->id()))
            continue;
        settings.setValue(tq::kVMAHeatmapId, page->id());
        settings.setValue(tq::kVMAHeatmapName, QString());
        settings.endGroup();
    }
    for (const tq::TqProfileWidget* widget : m_heatmapProfiles->profiles()) {
        const auto* page = qobject_cast<const tq::TqHeatmapProfileWidget*>(widget);
        if (!page || !open(ReportProfileIds::eHeatmap, page->id()))
            continue;
        settings.setValue(tq::kVMAHeatmapId, page->id());
        settings.setValue(tq::kVMAHeatmapName, page->name());
        settings.setValue(tq::kVMAHeatmapRange, heatmapRange(page->exportSelection()));
        settings.setValue(tq::kVMAHeatmapStart, page->start());
        settings.setValue(tq::kVMAHeatmapEnd, page->end());
        settings.setValue(tq::kVMAHeatmapMin, page->min());
        settings.setValue(tq::kVMAHeatmapMax, page->max());
        settings.setValue(tq::kVMAHeatmapTransparency, page->transparency());
        settings.setValue(tq::kVMAHeatmapLegend, page->legend());
        settings.endGroup();
    }
}
