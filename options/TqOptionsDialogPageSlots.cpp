// TqOptionsDialog: what the pages do with their own editors, page by page
// (choices that show or hide other editors, presets that fill fields, the
// camera clock, the audio test, reference images, SD card formatting).
// Which edits make a page dirty is in TqOptionsDialogDirtyFlags.cpp.

#include "options/TqOptionsDialog.h"

#include "ui_TqOptionsDialog.h"

#include "cameramanagers/CoreManager.h"
#include "basis/DateTimeFormat.h"
#include "LogQt.h"
#include "core/TqIntercomPage.h"
#include "core/TqMessageBox.h"
#include "devicedriverkit/HttpNodeDevice.h"
#include "devicedriverkit/NodeUrl.h"
#include "deviceproperties/Properties.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "guitools/WindowFlags.h"
#include "devicedriverkit/INodeConfigSession.h"
#include "CameraPropertyIds.h"
#include "options/MailIdentification.h"
#include "options/OptionPresets.h"
#include "options/TqProfiles.h"
#include "setupdialogs/FormatDialogConfig.h"

#include <QDateTime>
#include <QPushButton>
#include <QRegularExpression>

namespace {

using namespace tq;

// A switch of a page and the editors it enables: those that only make sense
// while it is ticked (or, for enabledWhenTicked false, while it is not).
struct Switch
{
    QAbstractButton* box;
    QList<QWidget*> dependants;
    bool enabledWhenTicked;
};

QList<Switch> switches(const Ui_TqOptionsDialog& ui)
{
    return {
        { ui.micCheckBox, { ui.sensitivityLabel, ui.sensitivityComboBox }, true },
        { ui.speakerCheckBox, { ui.volumeLabel, ui.volumeSlider }, true },
        { ui.ledCheckBox, { ui.ledLabel, ui.ledComboBox }, true },
        { ui.illuAutoCheckBox, { ui.illuMinLabel, ui.illuSlider, ui.illuMaxLabel }, false },
        { ui.useTimeServerCheckBox, { ui.timeServerLabel, ui.timeServerComboBox }, true },
        { ui.useMasterCameraCheckBox, { ui.masterCameraLabel, ui.masterCameraComboBox }, true },
        { ui.voipOffCheckBox, { ui.sipTabWidget }, true },
        { ui.checkMaxSize, { ui.spinMaxSize, ui.spinReservedSize }, true },
        { ui.checkMaxAge, { ui.spinMaxAgeDays, ui.spinMaxAgeHours, ui.spinMaxAgeMins }, true },
        { ui.checkMaxSequences, { ui.spinMaxSequences }, true },
        { ui.shadowHstCheckBox, { ui.shadowHstLevelComboBox }, true },
    };
}

} // namespace

// Each switch enables its dependants as the user toggles it.
void TqOptionsDialog::connectSwitches()
{
    for (const Switch& entry : switches(*m_ui)) {
        const QList<QWidget*> dependants = entry.dependants;
        const bool whenTicked = entry.enabledWhenTicked;
        connect(entry.box, &QAbstractButton::toggled, this, [dependants, whenTicked](bool ticked) {
            for (QWidget* dependant : dependants)
                dependant->setEnabled(ticked == whenTicked);
        });
    }
}

// After the editors were filled with their signals blocked (a camera read,
// the template loaded): each switch's dependants as its state says. A
// switch the camera does not offer (disabled itself) leaves its dependants
// disabled too; the audio rule of a hands-free door station comes last.
void TqOptionsDialog::followSwitches()
{
    for (const Switch& entry : switches(*m_ui)) {
        const bool offered = !entry.box->testAttribute(Qt::WA_ForceDisabled);
        for (QWidget* dependant : entry.dependants)
            dependant->setEnabled(offered && entry.box->isChecked() == entry.enabledWhenTicked);
    }
    notProperties();
}

// What the pages themselves do with their editors (time-server and master
// choices, the bell count, the camera clock).
void TqOptionsDialog::connectPageSlots()
{
    Ui_TqOptionsDialog& ui = *m_ui;
    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    // First, so that the hands-free rule of notProperties has the last word.
    connectSwitches();
    connect(ui.micCheckBox, &QCheckBox::toggled, this, &TqOptionsDialog::notProperties);
    connect(ui.speakerCheckBox, &QCheckBox::toggled, this, &TqOptionsDialog::notProperties);
    connect(ui.testPushButton, &QPushButton::clicked, this, &TqOptionsDialog::testAudioLevel);
    connect(ui.dnsComboBox, indexChanged, this, &TqOptionsDialog::dnsChanged);
    connect(ui.useMasterCameraCheckBox, &QCheckBox::toggled, this, &TqOptionsDialog::useMasterCamera);
    connect(ui.beMasterCameraCheckBox, &QCheckBox::toggled, this, &TqOptionsDialog::beMasterCamera);
    connect(ui.useTimeServerCheckBox, &QCheckBox::toggled, this, &TqOptionsDialog::enableDateTimeSync);
    connect(ui.useMasterCameraCheckBox, &QCheckBox::toggled, this, &TqOptionsDialog::enableDateTimeSync);
    connect(ui.masterCameraComboBox, indexChanged, this, &TqOptionsDialog::enableDateTimeSync);
    connect(ui.syncButton, &QPushButton::clicked, this, &TqOptionsDialog::syncCurrentDateTime);
    connect(ui.smtpComboBox, indexChanged, this, &TqOptionsDialog::smtpChanged);
    connect(ui.recordingCheckBox, &QCheckBox::stateChanged, this, &TqOptionsDialog::recordingChanged);
    connect(ui.recordingTargetComboBox, indexChanged, this, &TqOptionsDialog::recordingTarget);
    connect(ui.analysisCheckBox, &QCheckBox::stateChanged, this, &TqOptionsDialog::analysisChanged);
    connect(ui.modeComboBox, indexChanged, this, &TqOptionsDialog::modeChanged);
    connect(ui.methodComboBox, indexChanged, this, &TqOptionsDialog::methodChanged);
    connect(ui.haloColorComboBox, indexChanged, this, &TqOptionsDialog::haloColorChanged);
    connect(ui.statisticCheckBox->widget(), &QCheckBox::stateChanged, this, &TqOptionsDialog::statisticChanged);
    connect(ui.referenceImagePushButton, &QPushButton::clicked, this, &TqOptionsDialog::openRefImageGenDialog);
    connect(ui.numBellsComboBox, indexChanged, ui.doorBellWidget, &TqDoorBellWidget::numBellsChanged);
    connect(ui.formatPushButton, &QPushButton::pressed, this, &TqOptionsDialog::showFormatDialog);
    connect(ui.formatPushButton2, &QPushButton::pressed, this, &TqOptionsDialog::showFormatDialog);

    ui.dateTimeEdit->setDisplayFormat(tq::getFormatString(QLocale::ShortFormat, QLocale::ShortFormat));
    ui.dateTimeEdit->setDateTime(QDateTime::currentDateTime());
    connect(ui.dateTimeEdit, &QDateTimeEdit::dateTimeChanged, this, &TqOptionsDialog::dateTimeChanged);
    connect(&m_clock, &QTimer::timeout, this, &TqOptionsDialog::showCurrentDateTime);
    m_clock.start(500);
}

// ---- Audio -----------------------------------------------------------------------------

// A door station in hands-free intercom mode sets its own audio levels.
void TqOptionsDialog::notProperties()
{
    Ui_TqOptionsDialog& ui = *m_ui;
    ui.intercomWidget->setToolTip(QString());
    if (!tq::CoreManager::doorstationNode(m_node) || TqIntercomPage::handsFreeMode() != 0)
        return;
    for (QWidget* widget : { static_cast<QWidget*>(ui.sensitivityLabel), static_cast<QWidget*>(ui.sensitivityComboBox),
                             static_cast<QWidget*>(ui.volumeLabel), static_cast<QWidget*>(ui.volumeSlider) })
        widget->setEnabled(false);
    ui.intercomWidget->setToolTip(
        tr("Please change the <b>Intercom Mode</b> (go to <b>Preferences > Intercom</b>) to <b>Headset</b> "
           "or <b>Limited</b> in order to adjust the audio settings."));
}

void TqOptionsDialog::enableAudioTest(bool on)
{
    m_ui->testPushButton->setEnabled(on);
}

void TqOptionsDialog::testAudioLevel()
{
    for (const tq::NodeID& camera : targets())
        audioTest(camera);
}

void TqOptionsDialog::audioTest(const tq::NodeID& node)
{
    const auto device = boost::dynamic_pointer_cast<tq::HttpNodeDevice>(tq::NodeDevice::nodeDevice(node));
    if (!device) {
        TQ_LOG(3) << L"TqOptionsDialog::audioTest() -> could not obtain node device for " << node;
        return;
    }
    const QString path;
    TQ_LOG(1) << L"TqOptionsDialog::audioTest() -> url " << path;
    device->sendCustomRequest(tq::NodeUrl(path, tq::NodeUrl::eGet));
}

// ---- Connection ------------------------------------------------------------------------

// A preset puts its address into the field; the separator and typed
// entries carry none.
void TqOptionsDialog::dnsChanged(int index)
{
    const QString address = m_ui->dnsComboBox->itemData(index).toString();
    if (!address.isEmpty())
        m_ui->dnsComboBox->setEditText(address);
}

// ---- Time ------------------------------------------------------------------------------

// Using a master camera and being one exclude each other.
void TqOptionsDialog::useMasterCamera(bool on)
{
    if (on)
        m_ui->beMasterCameraCheckBox->setChecked(false);
}

void TqOptionsDialog::beMasterCamera(bool on)
{
    if (on)
        m_ui->useMasterCameraCheckBox->setChecked(false);
}

void TqOptionsDialog::showMasterCameras()
{
    // Refilling the list is no edit of the time page.
    const QSignalBlocker blocker(m_ui->masterCameraComboBox);
    const bool toAll = m_ui->toAllCheckBox->isChecked();
    const QString current = m_ui->masterCameraComboBox->currentData().toString();
    m_ui->masterCameraComboBox->clear();
    if (m_nodes) {
        for (const auto& entry : tq::CoreManager::sortedNodeNames(*m_nodes, toAll ? tq::NodeID() : m_node))
            m_ui->masterCameraComboBox->addItem(entry.first, entry.second);
    }
    m_ui->masterCameraComboBox->setCurrentIndex(m_ui->masterCameraComboBox->findData(current));
    // All cameras cannot each be the master.
    if (toAll)
        m_ui->beMasterCameraCheckBox->setChecked(false);
    m_ui->beMasterCameraCheckBox->setEnabled(!toAll);
}

// Counted in the list as shown (the dialog's camera first), by each
// entry's camera: a position in any other order picks another camera.
int TqOptionsDialog::masterCameraIndex(const QString& address) const
{
    const QComboBox* masters = m_ui->masterCameraComboBox;
    for (int index = 0; index < masters->count(); ++index) {
        const auto device = boost::dynamic_pointer_cast<tq::IPDeviceNode>(
            tq::NodeDB::getDB()->node(masters->itemData(index).toString()));
        if (device && device->hostAddress() == address)
            return index;
    }
    return -1;
}

// The camera clock can be set by hand only while nothing else sets it: no
// time server, no other master, and the camera itself takes its time from
// no server but its own clock.
void TqOptionsDialog::enableDateTimeSync()
{
    Ui_TqOptionsDialog& ui = *m_ui;
    bool allowed = true;
    if (ui.useTimeServerCheckBox->isChecked())
        allowed = false;
    else if (ui.useMasterCameraCheckBox->isChecked() && ui.masterCameraComboBox->currentData().toString() != m_node)
        allowed = false;
    const auto session = m_configSessions.value(m_node);
    const tq::StringProperty* servers =
        session && session->propertySetStatus(tq::ePsTime) == tq::eArcReady
            ? session->property(tq::EStringProperty(CameraPropertyIds::kTimeServers))
            : nullptr;
    if (servers) {
        allowed = true;
        const QString own = cameraAddress();
        const QStringList entries =
            servers->value().split(QRegularExpression(QStringLiteral("[,; ]")), Qt::SkipEmptyParts);
        for (const QString& entry : entries) {
            if (entry != QLatin1String(CameraPropertyIds::kLocalClock) && entry != own)
                allowed = false;
        }
    }
    if (!tq::CoreManager::nodeUpToDate(m_node, tq::VersionNumber(4, 0, 5, 70), tq::CoreManager::sMaxVersion)
        && (ui.useTimeServerCheckBox->isChecked() || ui.useMasterCameraCheckBox->isChecked()
            || ui.beMasterCameraCheckBox->isChecked()))
        allowed = false;
    ui.syncButton->setEnabled(allowed);
    ui.dateTimeEdit->setVisible(allowed);
}

void TqOptionsDialog::syncCurrentDateTime()
{
    TqMessageBox box(QMessageBox::Question,
                     tr("Do you really want to synchronize the camera time with your current computer time?"),
                     QMessageBox::Ok | QMessageBox::Cancel, this, tr("Synchronize Time"));
    box.setInformativeText(tr("Please note that the timestamps of old recordings are not changed."));
    box.button(QMessageBox::Ok)->setText(tr("Synchronize"));
    box.setWindowModal();
    if (box.ask() != QMessageBox::Ok)
        return;
    const QDateTime utc = m_ui->dateTimeEdit->dateTime().toUTC();
    const QStringList cameras = m_nodes ? *m_nodes : QStringList{ m_node };
    QStringList failed;
    for (const tq::NodeID& camera : targets()) {
        if (!m_manager->syncCurrentDateTime(camera, cameras, utc)) {
            TQ_LOG(2) << L"TqOptionsDialog::syncCurrentDateTime - not set on " << camera;
            failed.append(tq::CoreManager::nodeName(camera));
        }
    }
    if (!failed.isEmpty())
        TqMessageBox::critical(this,
                               tr("The time could not be set on these cameras:\n%1").arg(failed.join(QLatin1Char('\n'))),
                               tr("Synchronize Time"));
}

// The camera clock runs on; once the user edits it, the chosen date and
// hour stay and minutes and seconds keep running.
void TqOptionsDialog::showCurrentDateTime()
{
    const QSignalBlocker blocker(m_ui->dateTimeEdit);
    const QDateTime now = QDateTime::currentDateTime();
    if (!m_dateTimeEdited) {
        m_ui->dateTimeEdit->setDateTime(now);
        return;
    }
    const QDateTime edited = m_ui->dateTimeEdit->dateTime();
    m_ui->dateTimeEdit->setDateTime(
        QDateTime(edited.date(), QTime(edited.time().hour(), now.time().minute(), now.time().second())));
}

void TqOptionsDialog::dateTimeChanged()
{
    m_dateTimeEdited = true;
}

// ---- E-mail ----------------------------------------------------------------------------

// The POP3 row shows for "POP before SMTP", the login rows for either
// identification.
void TqOptionsDialog::identificationChanged(int index)
{
    // Any index but the two logins is no identification.
    m_mailIdentification = QString::fromLatin1(MailIdentification::kCodes[index == 1 || index == 2 ? index : 0]);
    showIdentificationFields(index);
}

// The login and POP3 fields the identification of that index needs.
void TqOptionsDialog::showIdentificationFields(int index)
{
    const bool pop3 = index == 2;
    const bool login = index == 1 || index == 2;
    for (QWidget* widget : { static_cast<QWidget*>(m_ui->pop3Label), static_cast<QWidget*>(m_ui->pop3LineEdit),
                             static_cast<QWidget*>(m_ui->portLabel), static_cast<QWidget*>(m_ui->pop3SpinBox) })
        widget->setVisible(pop3);
    for (QWidget* widget :
         { static_cast<QWidget*>(m_ui->userNameLabel), static_cast<QWidget*>(m_ui->userNameLineEdit),
           static_cast<QWidget*>(m_ui->passWordLabel), static_cast<QWidget*>(m_ui->passWordLineEdit) })
        widget->setVisible(login);
}

void TqOptionsDialog::smtpChanged(int index)
{
    const QVariant row = m_ui->smtpComboBox->itemData(index);
    const QVector<OptionPresets::Smtp>& presets = OptionPresets::smtpPresets();
    if (!row.isValid() || row.toInt() < 0 || row.toInt() >= presets.size())
        return;
    const OptionPresets::Smtp& preset = presets.at(row.toInt());
    m_ui->smtpComboBox->setEditText(preset.host);
    m_ui->smtpSpinBox->setValue(preset.port);
    m_ui->identificationComboBox->setCurrentIndex(preset.identification);
}

// ---- Recording -------------------------------------------------------------------------

void TqOptionsDialog::recordingChanged(int state)
{
    const bool on = state == Qt::Checked;
    m_ui->recordingTargetComboBox->setEnabled(on);
    m_ui->fileServerGroupBox->setEnabled(on);
    m_ui->quotaGroupBox->setEnabled(on);
    recordingTarget(m_ui->recordingTargetComboBox->currentIndex());
}

void TqOptionsDialog::recordingTarget(int index)
{
    const QString target = m_ui->recordingTargetComboBox->itemData(index).toString();
    m_ui->fileServerGroupBox->setVisible(target == QLatin1String("NFS") || target == QLatin1String("CIFS"));
    m_ui->quotaGroupBox->show();
}

// The formatting itself runs in the live view's formatting window, which
// the dialog's nodeFormatting asks for.
void TqOptionsDialog::showFormatDialog()
{
    QString target;
    if (const auto config = m_configSessions.value(m_node)) {
        if (const auto* value = config->property(tq::EStringProperty(CameraPropertyIds::kFormatTarget)))
            target = value->value();
    }
    tqgui::FormatDialogConfig dialog({ m_node }, m_formattingSessions, 0, target, this, tq::dialogFlags(false));
    dialog.setWindowTitle(tr("SD Card Formatting"));
    if (dialog.exec() == QDialog::Accepted && !dialog.startedCameras().isEmpty())
        emit nodeFormatting(m_node);
}

// ---- Analytics -------------------------------------------------------------------------

void TqOptionsDialog::analysisChanged(int state)
{
    const Ui_TqOptionsDialog& ui = *m_ui;
    for (QWidget* box : { ui.detectionGroupBox, ui.environmentGroupBox, ui.visualizationGroupBox, ui.colorsGroupBox,
                          ui.heatmapGroupBox })
        box->setEnabled(state == Qt::Checked);
}

void TqOptionsDialog::setShadowControlsVisible(bool visible)
{
    const Ui_TqOptionsDialog& ui = *m_ui;
    for (QWidget* widget : { static_cast<QWidget*>(ui.shadowLabel), static_cast<QWidget*>(ui.shadowLbpCheckBox),
                             static_cast<QWidget*>(ui.shadowHstCheckBox), static_cast<QWidget*>(ui.levelLabel),
                             static_cast<QWidget*>(ui.shadowHstLevelComboBox) })
        widget->setVisible(visible);
}

// The last mode is the custom one, which shows the method and shadow
// choices; the one before it sets its own sensitivity.
void TqOptionsDialog::modeChanged(int index)
{
    Ui_TqOptionsDialog& ui = *m_ui;
    const int count = ui.modeComboBox->count();
    const bool custom = count > 0 && index == count - 1;
    ui.methodLabel->setVisible(custom);
    ui.methodComboBox->setVisible(custom);
    setShadowControlsVisible(custom);
    ui.sensitivitySpinBox->setEnabled(!(count > 1 && index == count - 2));
    if (custom)
        methodChanged(ui.methodComboBox->currentIndex());
}

void TqOptionsDialog::methodChanged(int index)
{
    const int count = m_ui->methodComboBox->count();
    const bool shadows = !(count > 0 && index == count - 1);
    setShadowControlsVisible(shadows);
    m_ui->sensitivitySpinBox->setEnabled(shadows);
}

void TqOptionsDialog::haloColorChanged(int index)
{
    m_ui->transparencySpinBox->setEnabled(index != 0);
}

void TqOptionsDialog::statisticChanged(int state)
{
    const Ui_TqOptionsDialog& ui = *m_ui;
    const bool on = state == Qt::Checked;
    for (QWidget* widget : { static_cast<QWidget*>(ui.minimumLabel), static_cast<QWidget*>(ui.minimumSpinBox),
                             static_cast<QWidget*>(ui.maximumLabel), static_cast<QWidget*>(ui.maximumSpinBox),
                             static_cast<QWidget*>(ui.legendLabel), static_cast<QWidget*>(ui.legendCheckBox) })
        widget->setVisible(on);
}

void TqOptionsDialog::showExportProfiles()
{
    m_exportProfiles->show();
}

void TqOptionsDialog::showHeatmapProfiles()
{
    m_heatmapProfiles->show();
}

void TqOptionsDialog::openRefImageGenDialog()
{
    TqMessageBox box(QMessageBox::Question,
                     tr("Click OK to save the current image as reference image for heatmap reports. An existing "
                        "reference image will be replaced."),
                     QMessageBox::Ok | QMessageBox::Cancel, this);
    if (box.ask() != QMessageBox::Ok)
        return;
    for (const tq::NodeID& camera : targets()) {
        if (!tq::CoreManager::nodeUpToDate(camera, tq::VersionNumber(4, 1, 2, 30), tq::CoreManager::sMaxVersion)) {
            // With "Apply To All Cameras" each old camera is named.
            TqMessageBox old(QMessageBox::Information, tr("Reference image not supported by camera!"),
                             QMessageBox::Ok, this, tq::CoreManager::nodeName(camera));
            old.ask();
            continue;
        }
        sendReferenceImageRequest(camera, QStringLiteral("/admin/rcontrol?action=generate_reference_image"));
    }
}

void TqOptionsDialog::openRefImageDelDialog()
{
    TqMessageBox box(QMessageBox::Question, tr("Click OK to delete the current reference image."),
                     QMessageBox::Ok | QMessageBox::Cancel, this);
    if (box.ask() != QMessageBox::Ok)
        return;
    for (const tq::NodeID& camera : targets())
        sendReferenceImageRequest(camera, QStringLiteral("/admin/rcontrol?action=delete_reference_image"));
}

void TqOptionsDialog::sendReferenceImageRequest(const tq::NodeID& camera, const QString& path)
{
    const auto device = boost::dynamic_pointer_cast<tq::HttpNodeDevice>(tq::NodeDevice::nodeDevice(camera));
    if (!device)
        return;
    disconnect(device.get(), nullptr, this, nullptr);
    connect(device.get(), &tq::HttpNodeDevice::requestFinished, this, &TqOptionsDialog::refImageResult,
            Qt::QueuedConnection);
    m_refImageRequests.append(device->sendCustomRequest(tq::NodeUrl(path, tq::NodeUrl::eGet)));
}

void TqOptionsDialog::refImageResult(const tq::NodeID& node, tq::RequestID request, const tq::HttpResponse& response)
{
    if (!m_refImageRequests.removeOne(request) || !response.isError())
        return;
    TQ_LOG(2) << L"TqOptionsDialog::refImageResult() -> " << response.request() << L" failed on " << node << L": "
              << response.errorText();
    QString text;
    if (response.request().contains(QLatin1String("generate")))
        text = tr("Error occurred while saving the reference image!");
    else if (response.request().contains(QLatin1String("delete")))
        text = tr("Error occurred while deleting the reference image!");
    // The camera that failed is named: with "Apply To All Cameras" it need
    // not be the dialog's.
    TqMessageBox box(QMessageBox::Critical, text, QMessageBox::Ok, this, tq::CoreManager::nodeName(node));
    box.ask();
}
