// TqOptionsDialog: the dirty flags. Every editor of a page sets its
// OptionsDirtyFlag bits when the user changes it; apply saves and sends only
// the pages whose bits are set. blockEditorSignals silences the editors it
// lists while the dialog itself fills them.

#include "options/TqOptionsDialog.h"

#include "ui_TqOptionsDialog.h"

#include "doorstation/TqSoundlist.h"
#include "options/OptionsDirtyFlag.h"

namespace {

using namespace tq;

// Settings bits the door-bell and analytics pages set: they are never
// applied to all cameras.
constexpr unsigned kPerCameraBits = BellRulesDirty | BellConfigDirty | ObjectTrackingDirty;

} // namespace

// Bits are only added here, so edits on several pages add up until the flags are cleared
// elsewhere.
void TqOptionsDialog::setDirty(int flags)
{
    m_dirty |= unsigned(flags);
    // What is edited during a running commit is also noted apart, since m_dirty alone cannot tell
    // it from the bits already being sent.
    if (m_pendingCommits > 0)
        m_editedWhilePending |= unsigned(flags);
    // Tests all the bits gathered so far and not just the new ones: after a door bell edit, a
    // later mail edit still finds the box switched off. This method does not switch it on again.
    if (m_dirty & kPerCameraBits) {
        m_ui->toAllCheckBox->setChecked(false);
        m_ui->toAllCheckBox->setEnabled(false);
    }
    // The test button stays disabled as long as the form holds unsaved changes; enabling it again
    // is left to other code.
    if (m_dirty)
        m_ui->testPushButton->setEnabled(false);
    emitDirty();
}

void TqOptionsDialog::emitDirty()
{
    // Sent on each call, even if the state is the same as before, so receivers must cope with
    // repeats.
    emit nodesDirty(m_dirty != 0);
}

// The editor slots also note that something was edited since the last
// apply ("Next Camera..." asks before that is dropped).
#define TQ_DIRTY_SLOT(name, bit)                                                                                  \
    void TqOptionsDialog::name()                                                                                  \
    {                                                                                                             \
        m_editedSinceApply = true;                                                                                \
        setDirty(bit);                                                                                            \
    }
// Each line defines one slot: setMailDirty, for example, sets m_editedSinceApply and then calls
// setDirty(MailDirty). Code that is not reacting to the user can call setDirty directly, which
// leaves m_editedSinceApply untouched.
TQ_DIRTY_SLOT(setAudioDirty, AudioDirty)
TQ_DIRTY_SLOT(setAudioFilesDirty, AudioFilesDirty)
TQ_DIRTY_SLOT(setEchoCancellerDirty, EchoCancellerDirty)
TQ_DIRTY_SLOT(setLEDsDirty, LEDsDirty)
TQ_DIRTY_SLOT(setBellConfigDirty, BellConfigDirty)
TQ_DIRTY_SLOT(setBellRulesDirty, BellRulesDirty)
TQ_DIRTY_SLOT(setConnectionDirty, ConnectionDirty)
TQ_DIRTY_SLOT(setTimeDirty, TimeDirty)
TQ_DIRTY_SLOT(setVOIPDirty, VOIPDirty)
TQ_DIRTY_SLOT(setMailDirty, MailDirty)
TQ_DIRTY_SLOT(setRecordingDirty, RecordingDirty)
TQ_DIRTY_SLOT(setObjectTrackingDirty, ObjectTrackingDirty)
TQ_DIRTY_SLOT(setRouterDirty, RouterDirty)
TQ_DIRTY_SLOT(setDNSDirty, DNSDirty)
TQ_DIRTY_SLOT(setSSLDirty, SSLDirty)
#undef TQ_DIRTY_SLOT

void TqOptionsDialog::connectDirtySignals()
{
    // Meant to run once per dialog: nothing is disconnected first, so a second run would double
    // each connection. An editor connected here also has to be listed in blockEditorSignals, or
    // filling it would mark its page as changed. The sound list is the one sender here that is not
    // in that list.
    Ui_TqOptionsDialog& ui = *m_ui;
    const auto toggled = &QAbstractButton::toggled;
    const auto stateChanged = &QCheckBox::stateChanged;
    // These two signals have several overloads in Qt 5, so the int version must be picked
    // explicitly for connect to compile.
    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    const auto spinChanged = QOverload<int>::of(&QSpinBox::valueChanged);
    const auto textChanged = &QLineEdit::textChanged;
    const auto editText = &QComboBox::editTextChanged;

    for (QCheckBox* box : { ui.micCheckBox, ui.speakerCheckBox })
        connect(box, toggled, this, &TqOptionsDialog::setAudioDirty);
    for (QComboBox* combo : { ui.micComboBox, ui.sensitivityComboBox })
        connect(combo, indexChanged, this, &TqOptionsDialog::setAudioDirty);
    connect(ui.volumeSlider, &QSlider::valueChanged, this, &TqOptionsDialog::setAudioDirty);
    // The echo canceller sets two bits: toggling it leaves both AudioDirty and EchoCancellerDirty
    // in m_dirty.
    connect(ui.echoCancellerCheckBox, toggled, this, &TqOptionsDialog::setAudioDirty);
    connect(ui.echoCancellerCheckBox, toggled, this, &TqOptionsDialog::setEchoCancellerDirty);
    // Changed sound files have a bit of their own, because setAllProperties starts the
    // synchronising run only for AudioFilesDirty.
    connect(m_soundlist, &tq::TqSoundlist::dataChanged, this, &TqOptionsDialog::setAudioFilesDirty);

    for (QCheckBox* box : { ui.ledCheckBox, ui.illuOnCheckBox, ui.illuAutoCheckBox, ui.buttonOnCheckBox })
        connect(box, toggled, this, &TqOptionsDialog::setLEDsDirty);
    connect(ui.ledComboBox, indexChanged, this, &TqOptionsDialog::setLEDsDirty);
    connect(ui.illuSlider, &QSlider::valueChanged, this, &TqOptionsDialog::setLEDsDirty);

    connect(ui.numBellsComboBox, indexChanged, this, &TqOptionsDialog::setBellConfigDirty);
    for (QCheckBox* box : { ui.doorContactCheckBox, ui.boltContactCheckBox })
        connect(box, toggled, this, &TqOptionsDialog::setBellConfigDirty);
    for (QComboBox* combo : { ui.doorContactComboBox, ui.boltContactComboBox })
        connect(combo, indexChanged, this, &TqOptionsDialog::setBellConfigDirty);
    connect(ui.autoConfigCheckBox, toggled, this, &TqOptionsDialog::setBellConfigDirty);
    // The widget reports configuration and rules separately, and the difference counts:
    // getBellPatch writes nothing for a concierge node when only the rules bit is set.
    connect(ui.doorBellWidget, &TqDoorBellWidget::configChanged, this, &TqOptionsDialog::setBellConfigDirty);
    connect(ui.doorBellWidget, &TqDoorBellWidget::rulesChanged, this, &TqOptionsDialog::setBellRulesDirty);

    // Router, DNS and SSL each set the shared connection bit plus one of their own, so that later
    // code can tell which of the three was edited. Typing a router address sets ConnectionDirty
    // and RouterDirty but leaves DNSDirty and SSLDirty alone.
    connect(ui.routerLineEdit, textChanged, this, &TqOptionsDialog::setConnectionDirty);
    connect(ui.routerLineEdit, textChanged, this, &TqOptionsDialog::setRouterDirty);
    // In an editable combo box the edit text changes both when the user types and when an entry is
    // picked, so this one signal covers both. The time server and SMTP boxes are connected the
    // same way.
    connect(ui.dnsComboBox, editText, this, &TqOptionsDialog::setConnectionDirty);
    connect(ui.dnsComboBox, editText, this, &TqOptionsDialog::setDNSDirty);
    connect(ui.sslCheckBox, toggled, this, &TqOptionsDialog::setConnectionDirty);
    connect(ui.sslCheckBox, toggled, this, &TqOptionsDialog::setSSLDirty);

    connect(ui.timeZoneWidget, &tq::TimeZonesWidget::dirty, this, &TqOptionsDialog::setTimeDirty);
    for (QCheckBox* box : { ui.useTimeServerCheckBox, ui.useMasterCameraCheckBox, ui.beMasterCameraCheckBox })
        connect(box, toggled, this, &TqOptionsDialog::setTimeDirty);
    connect(ui.timeServerComboBox, editText, this, &TqOptionsDialog::setTimeDirty);
    connect(ui.masterCameraComboBox, indexChanged, this, &TqOptionsDialog::setTimeDirty);

    // Qt runs slots in the order they were connected, so identificationChanged comes before
    // setMailDirty further down. Blocking the combo box silences both of them.
    connect(ui.identificationComboBox, indexChanged, this, &TqOptionsDialog::identificationChanged);
    connect(ui.smtpComboBox, editText, this, &TqOptionsDialog::setMailDirty);
    for (QSpinBox* spin : { ui.smtpSpinBox, ui.pop3SpinBox })
        connect(spin, spinChanged, this, &TqOptionsDialog::setMailDirty);
    connect(ui.identificationComboBox, indexChanged, this, &TqOptionsDialog::setMailDirty);
    for (QLineEdit* edit : { ui.pop3LineEdit, ui.userNameLineEdit, ui.passWordLineEdit })
        connect(edit, textChanged, this, &TqOptionsDialog::setMailDirty);

    connect(ui.voipOffCheckBox, toggled, this, &TqOptionsDialog::setVOIPDirty);

    // All the recording editors share one bit, and getFileServerPatch works from that bit alone:
    // changing just the maximum age sends the server address, the password and the other limits
    // again as well.
    connect(ui.recordingCheckBox, stateChanged, this, &TqOptionsDialog::setRecordingDirty);
    connect(ui.recordingTargetComboBox, indexChanged, this, &TqOptionsDialog::setRecordingDirty);
    for (QCheckBox* box : { ui.checkMaxSize, ui.checkMaxAge, ui.checkMaxSequences })
        connect(box, toggled, this, &TqOptionsDialog::setRecordingDirty);
    for (QSpinBox* spin : { ui.spinMaxSize, ui.spinReservedSize, ui.spinMaxAgeDays, ui.spinMaxAgeHours,
                            ui.spinMaxAgeMins, ui.spinMaxSequences })
        connect(spin, spinChanged, this, &TqOptionsDialog::setRecordingDirty);
    for (QLineEdit* edit : { ui.serverAddress, ui.serverShare, ui.serverUserName, ui.serverPassWord })
        connect(edit, textChanged, this, &TqOptionsDialog::setRecordingDirty);

    // ObjectTrackingDirty is one of the per-camera bits, so an edit to any of the editors below
    // also unticks and disables the "to all" box.
    for (QCheckBox* box : { ui.analysisCheckBox, ui.shadowLbpCheckBox, ui.shadowHstCheckBox })
        connect(box, stateChanged, this, &TqOptionsDialog::setObjectTrackingDirty);
    for (QSpinBox* spin : { ui.cameraHeightSpinBox, ui.sensitivitySpinBox, ui.deadTimeSpinBox, ui.transparencySpinBox,
                            ui.minimumSpinBox, ui.maximumSpinBox })
        connect(spin, spinChanged, this, &TqOptionsDialog::setObjectTrackingDirty);
    for (QComboBox* combo : { ui.luxComboBox, ui.modeComboBox, ui.methodComboBox, ui.shadowHstLevelComboBox,
                              ui.styleComboBox, ui.lineColorComboBox, ui.textColorComboBox, ui.haloColorComboBox,
                              ui.boundingColorComboBox, ui.trackColorComboBox })
        connect(combo, indexChanged, this, &TqOptionsDialog::setObjectTrackingDirty);
    // These five are wrappers around a check box. The inner widget is the one that emits
    // stateChanged, so it is connected here and also blocked in blockEditorSignals.
    for (auto* aligned : { ui.idCheckBox, ui.valuesCheckBox, ui.areaCheckBox, ui.statisticCheckBox, ui.legendCheckBox })
        connect(aligned->widget(), stateChanged, this, &TqOptionsDialog::setObjectTrackingDirty);
}

// The block does not nest: blockSignals sets a plain flag, so an inner call with false also ends
// the block of an outer caller. Callers therefore pair the two calls around the fill and must not
// return in between, or the editors would stay silent and later edits would go unnoticed.
void TqOptionsDialog::blockEditorSignals(bool block)
{
    const Ui_TqOptionsDialog& ui = *m_ui;
    const QList<QObject*> editors = {
        ui.micCheckBox, ui.micComboBox, ui.sensitivityComboBox, ui.speakerCheckBox, ui.volumeSlider,
        ui.echoCancellerCheckBox, ui.ledCheckBox, ui.ledComboBox, ui.illuOnCheckBox, ui.illuAutoCheckBox,
        ui.illuSlider, ui.buttonOnCheckBox, ui.numBellsComboBox, ui.doorContactCheckBox, ui.boltContactCheckBox,
        ui.autoConfigCheckBox, ui.doorContactComboBox, ui.boltContactComboBox, ui.doorBellWidget, ui.routerLineEdit,
        ui.dnsComboBox, ui.sslCheckBox, ui.timeZoneWidget, ui.useTimeServerCheckBox, ui.useMasterCameraCheckBox,
        ui.beMasterCameraCheckBox, ui.timeServerComboBox, ui.masterCameraComboBox, ui.identificationComboBox,
        ui.smtpComboBox, ui.smtpSpinBox, ui.pop3LineEdit, ui.pop3SpinBox, ui.userNameLineEdit, ui.passWordLineEdit,
        ui.voipOffCheckBox, ui.recordingTargetComboBox, ui.recordingCheckBox, ui.checkMaxSize, ui.checkMaxAge,
        ui.checkMaxSequences, ui.spinMaxSize, ui.spinReservedSize, ui.spinMaxAgeDays, ui.spinMaxAgeHours,
        ui.spinMaxAgeMins, ui.spinMaxSequences, ui.serverAddress, ui.serverShare, ui.serverUserName,
        ui.serverPassWord, ui.analysisCheckBox, ui.cameraHeightSpinBox, ui.sensitivitySpinBox, ui.luxComboBox,
        ui.modeComboBox, ui.methodComboBox, ui.shadowLbpCheckBox, ui.shadowHstCheckBox, ui.shadowHstLevelComboBox,
        ui.deadTimeSpinBox, ui.styleComboBox, ui.lineColorComboBox, ui.textColorComboBox, ui.haloColorComboBox,
        ui.transparencySpinBox, ui.boundingColorComboBox, ui.trackColorComboBox, ui.idCheckBox->widget(),
        ui.valuesCheckBox->widget(), ui.areaCheckBox->widget(), ui.statisticCheckBox->widget(), ui.minimumSpinBox,
        ui.maximumSpinBox, ui.legendCheckBox->widget(),
    };
    // Signals emitted while blocked are dropped, not delivered later, and that goes for all
    // receivers, not just the dirty slots. The flag covers only the object itself and not its
    // children, which is why inner widgets have to be named separately.
    for (QObject* editor : editors)
        editor->blockSignals(block);
    // The time-zone chooser reports through its inner list.
    ui.timeZoneWidget->comboBox()->blockSignals(block);
    // A switch filled with its signals blocked toggled nothing: its
    // dependants follow it now.
    if (!block)
        followSwitches();
}
