/*
 * Shows what is known about one camera node, drawn from three sources: the device store, the
 * node's configuration session and its recording disk session. showDialog() is the way in and
 * keeps to one dialog per node by searching s_dialogs, which the constructor and destructor
 * maintain. updateNode() then drives the fill methods, each group running only when its source is
 * ready, so labels can fill in over several calls. updateAll() passes a node's change to the open
 * dialogs, and the reload button only emits a request.
 */
#include "options/TqNodeInfoDialog.h"

#include "ui_TqNodeInfoDialog.h"

#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "controlmodes/ControlModes.h"
#include "cameramanagers/CoreManager.h"
#include "sessionwindow/NodeHelper.h"
#include "sessionwindow/SessionConfigurator.h"
#include "basis/Connect.h"
#include "CameraPropertyIds.h"
#include "deviceproperties/PropertyValues.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "devicestore/StringProperty.h"
#include "devicestoreui/NodesTreeView.h"
#include "guidialogs/SslCertificateDialog.h"
#include "guidialogs/StringListChooser.h"
#include "devicedriverkit/INodeConfigSession.h"
#include "interfaces/IRecordingDiskSession.h"
#include "nettls/CertificateStore.h"
#include "nettls/SslCertificateChain.h"

#include <QPixmap>

using namespace CameraPropertyIds;

namespace {

using Configurator = tq::SessionConfigurator;

// The off modes of the families the events tab lists, and of the
// notification actions.
constexpr EControlMode kVideoMotionOff = 84;
// The fill methods take any mode other than the off value as armed, so each number must equal what
// its own getter returns for off.
constexpr EControlMode kPIROff = 100;
constexpr EControlMode kMicrophoneOff = 106;
constexpr EControlMode kInputOff = 112;
constexpr EControlMode kTemperatureOff = 120;
constexpr EControlMode kIlluminationOff = 126;
constexpr EControlMode kPlaySoundOff = 154;
constexpr EControlMode kCallActionOff = 158;
constexpr EControlMode kEmailActionOff = 163;

// The text that recordingTargetText must still hold for fillRecordingTarget() to replace it with
// "Unknown".
const char kUnfilled[] = "-";

// The selected value of a string option property of the session; empty
// when the session lacks it or it has no selection.
QString selected(const tq::INodeConfigSession& session, quint32 id)
{
    const tq::StringOptionsProperty* options = session.property(tq::EStringOptionsProperty(id));
    return options && options->value().hasValidSelection() ? options->value().getSelectedValue() : QString();
}

// Tells a property the session lacks from one with nothing selected; selected() returns an empty
// string for both.
bool hasOptions(const tq::INodeConfigSession& session, quint32 id)
{
    return session.property(tq::EStringOptionsProperty(id)) != nullptr;
}

void setImage(QLabel* label, const QString& path)
{
    // A picture the resources lack leaves the label empty.
    const QPixmap picture(path);
    label->setPixmap(picture);
    // Set both ways, so that an icon hidden by one update comes back when a later one finds its
    // picture.
    label->setVisible(!picture.isNull());
}

} // namespace

// The open dialogs, not owned by the list. An entry stays valid because the destructor removes it.
QList<TqNodeInfoDialog*> TqNodeInfoDialog::s_dialogs;

TqNodeInfoDialog* TqNodeInfoDialog::showDialog(const tq::NodeID& id,
                                               boost::shared_ptr<tq::INodeConfigSession> session,
                                               boost::shared_ptr<tq::IRecordingDiskSession> disk, QWidget* parent,
                                               Qt::WindowFlags flags)
{
    for (TqNodeInfoDialog* dialog : qAsConst(s_dialogs)) {
        // An open dialog is brought to the front with the sessions it was created with; the
        // session, disk, parent and flags of this call are then not used.
        if (dialog->m_id == id) {
            dialog->activateWindow();
            dialog->raise();
            return dialog;
        }
    }
    // Not leaked: WA_DeleteOnClose, set in the constructor, deletes the dialog when it closes.
    // Callers should not keep the returned pointer beyond that.
    auto* dialog = new TqNodeInfoDialog(id, session, disk, parent, flags);
    dialog->show();
    return dialog;
}

bool TqNodeInfoDialog::isOpen(const tq::NodeID& id)
{
    for (const TqNodeInfoDialog* dialog : qAsConst(s_dialogs)) {
        if (dialog->m_id == id)
            return true;
    }
    return false;
}

void TqNodeInfoDialog::updateAll(const tq::NodeID& id)
{
    // A copy: a dialog may close while another refills.
    const QList<TqNodeInfoDialog*> dialogs = s_dialogs;
    // Dialogs for other nodes return at once, as updateNode() compares the id first.
    for (TqNodeInfoDialog* dialog : dialogs)
        dialog->updateNode(id);
}

QString TqNodeInfoDialog::formatAddress(const QString& host, int port, bool ssl, const QString& secondHost,
                                        int secondPort)
{
    // The port is left out when it is the usual one for the protocol. Host "cam" with SSL gives
    // "cam (SSL)" on port 443 but "cam:80 (SSL)" on port 80; without SSL, port 80 gives just
    // "cam".
    const int defaultPort = ssl ? 443 : 80;
    QString text = port == defaultPort ? host : QStringLiteral("%1:%2").arg(host).arg(port);
    if (ssl)
        text += QStringLiteral(" (SSL)");
    // The second address goes on a line of its own and shows its port even when that is the usual
    // one, as in "(cam2:80)".
    if (!secondHost.isEmpty())
        text += QStringLiteral("\n(%1:%2)").arg(secondHost).arg(secondPort);
    return text;
}

TqNodeInfoDialog::TqNodeInfoDialog(const tq::NodeID& id, boost::shared_ptr<tq::INodeConfigSession> session,
                                   boost::shared_ptr<tq::IRecordingDiskSession> disk, QWidget* parent,
                                   Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_ui(new Ui::TqNodeInfoDialog)
    , m_id(id)
    , m_session(std::move(session))
    , m_disk(std::move(disk))
{
    s_dialogs.append(this);
    m_ui->setupUi(this);
    // Model, firmware, host and sound names come from the camera: shown as
    // they are, never as markup. The events list is the one rich text, built
    // from the program's own names.
    for (QLabel* label : findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    // Has to come after the loop, which sets this label to plain text along with the others.
    m_ui->recordingEvents->setTextFormat(Qt::RichText);
    // A picture the resources lack takes no room beside its text.
    for (QLabel* icon : { m_ui->cameraStatusIcon, m_ui->recordingModeIcon, m_ui->label_3, m_ui->label_2 })
        icon->setVisible(!icon->pixmap(Qt::ReturnByValue).isNull());
    setAttribute(Qt::WA_DeleteOnClose);
    tq::connect(m_ui->reloadButton, SIGNAL(clicked()), this, SLOT(retrieveNode()));
    // The store may not know the node; the title then stays as the form has it.
    if (const tq::NodePtr node = tq::NodeDB::getDB()->node(m_id))
        setWindowTitle(windowTitle() + QStringLiteral(": ") + node->name());
    // Comes last, because the fill methods need the finished form and the stored sessions.
    updateNode(m_id);
}

TqNodeInfoDialog::~TqNodeInfoDialog()
{
    // Without this, showDialog(), isOpen() and updateAll() would go on using a deleted dialog.
    s_dialogs.removeAll(this);
    delete m_ui;
}

tq::NodeID TqNodeInfoDialog::node() const
{
    return m_id;
}

void TqNodeInfoDialog::updateNode(const tq::NodeID& id)
{
    if (id != m_id)
        return;
    // The fill methods below use the node and the session without checking them, so both are
    // tested here. Don't call those methods from elsewhere without the same test.
    if (tq::NodeDB::getDB()->node(m_id) && m_session) {
        fillEntry();
        // Recording, events and notifications wait until the session's event properties are ready.
        // Until then their labels keep the text they have, and a later updateNode() fills them.
        if (m_session->propertySetStatus(tq::ePsEvents) == tq::eArcReady) {
            fillRecording();
            fillEvents();
            fillNotifications();
        }
    }
    // Outside the test above because it depends on the disk session alone and checks that itself.
    fillRecordingTarget();
}

void TqNodeInfoDialog::retrieveNode()
{
    // This is the signal overload, not a call back into the slot. No label changes here; new
    // values show at the next updateNode().
    emit retrieveNode(m_id, true);
}

void TqNodeInfoDialog::showCertDialog()
{
    // show() returns at once, so the dialog has to outlive this method: it deletes itself on
    // closing, or goes with this dialog, its parent.
    auto* dialog = new tq::SslCertificateDialog(tq::CertificateStore::signCertStore(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->selectCert(tq::SslCertificateChain().endCertificate());
    dialog->show();
}

// The device store's entry and the session's image size and host name.
void TqNodeInfoDialog::fillEntry()
{
    const tq::NodePtr node = tq::NodeDB::getDB()->node(m_id);
    m_ui->cameraModelText->setText(node->model());
    m_ui->cameraSoftware->setText(node->firmwareVersion());
    QString factory = tqgen::StringProperty::getValue(node->properties(), QStringLiteral("FactoryIP"), QString());
    // The stored value separates its parts with underscores, so "a_b_c_d" is shown as "a.b.c.d".
    m_ui->factoryIP->setText(factory.replace(QLatin1Char('_'), QLatin1Char('.')));

    const tq::StringOptionsProperty* size = m_session->property(tq::EStringOptionsProperty(kImageSize));
    // With no property or an empty option list, the label keeps its earlier text.
    if (size && size->value().count() > 0)
        m_ui->resolution->setText(size->value().getSelectedValue());

    const QIcon state = tq::NodesTreeView::stateIcon(node->state());
    m_ui->cameraStatusIcon->setPixmap(state.pixmap(16, 16));
    m_ui->cameraStatusIcon->setVisible(!state.isNull());
    m_ui->cameraStatusText->setText(tq::NodesTreeView::stateText(node->state()));
    m_ui->cameraAddress->setText(formatAddress(node->hostAddress(), node->port(), node->useSSL(),
                                               node->secondAddress(), node->secondPort()));
    const tq::StringProperty* host = m_session->property(tq::EStringProperty(kHostName));
    // A session without the host name property falls back to the node's name in the store.
    m_ui->hostName->setText(host ? host->value() : node->name());
    m_ui->controlMode->setText(tq::NodesTreeView::nodeControl(node->controlMode()));
    m_ui->bandwidth->setText(tq::NodesTreeView::nodeBandwidth(tq::NodeHelper().nodeBandwidth(m_id)));
}

void TqNodeInfoDialog::fillRecording()
{
    // Both properties must exist, though only the mode's value is read. If either is missing, the
    // icon and text stay as they are.
    if (hasOptions(*m_session, kRecording) && hasOptions(*m_session, kRecordingMode)) {
        const QString mode = selected(*m_session, kRecordingMode);
        if (mode == QLatin1String(tq::kContinuousRecording)) {
            setImage(m_ui->recordingModeIcon, QStringLiteral(":/orvane/ico_Record16_Red.png"));
            m_ui->recordingModeText->setText(tr("Continuous Recording"));
        } else if (mode == QLatin1String(tq::kEventRecording)) {
            setImage(m_ui->recordingModeIcon, QStringLiteral(":/orvane/ico_Record16_Yellow.png"));
            m_ui->recordingModeText->setText(tr("Event Recording"));
        } else {
            // Any mode other than the two above lands here, including the empty string that
            // selected() gives when nothing is chosen.
            setImage(m_ui->recordingModeIcon, QStringLiteral(":/orvane/ico_Record16_Grey.png"));
            m_ui->recordingModeText->setText(tr("Recording Off"));
        }
    }
    // Three outcomes: with the property, only the value "audio" means yes; without it, a concierge
    // node still shows yes; any other node leaves the label alone.
    if (hasOptions(*m_session, kAudioRecording))
        m_ui->recordAudio->setText(selected(*m_session, kAudioRecording) == QLatin1String("audio") ? tr("Yes")
                                                                                                   : tr("No"));
    else if (tq::CoreManager::conciergeNode(m_id))
        m_ui->recordAudio->setText(tr("Yes"));
}

// One line per armed event source.
void TqNodeInfoDialog::fillEvents()
{
    QStringList codes;
    // Index 0 and index 1 are read separately but share one code, so video motion takes one line
    // even when both are armed.
    if (Configurator::getVideoMotionMode(m_session, 0, nullptr, Configurator::k_vmProfileName) != kVideoMotionOff
        || Configurator::getVideoMotionMode(m_session, 1, nullptr, Configurator::k_vmProfileName) != kVideoMotionOff)
        codes << QStringLiteral("VM");
    if (Configurator::getPIRMode(m_session) != kPIROff)
        codes << QStringLiteral("PI");
    if (Configurator::getMicrophoneMode(m_session) != kMicrophoneOff)
        codes << QStringLiteral("MI");
    if (Configurator::getInputMode(m_session) != kInputOff)
        codes << QStringLiteral("SI");
    if (tq::CoreManager::doorstationNode(m_id)) {
        const QList<EControlMode> intercom = Configurator::getIntercomModes(
            m_session, tq::CoreManager::conciergeNode(m_id), tq::CoreManager::hasKeypad(m_id));
        // No off mode is compared here: each mode in the returned list adds its own code, so one
        // door station can give several lines.
        for (const EControlMode mode : intercom)
            codes << tq::controlModeValue(mode);
    }
    if (Configurator::getTemperatureMode(m_session) != kTemperatureOff)
        codes << QStringLiteral("TP");
    if (Configurator::getIlluminationMode(m_session, 0) != kIlluminationOff
        || Configurator::getIlluminationMode(m_session, 1) != kIlluminationOff)
        codes << QStringLiteral("IL");

    QString text;
    // The label shows rich text, so each name is escaped before the line break is added; a name
    // holding "<" or "&" would otherwise be read as markup. Armed video motion and input give the
    // codes VM and SI, and so two lines.
    for (const QString& code : qAsConst(codes))
        text += tq::triggerEventName(code).toHtmlEscaped() + QStringLiteral("<br>");
    m_ui->recordingEvents->setText(text.isEmpty() ? tr("Off") : text);
}

void TqNodeInfoDialog::fillNotifications()
{
    tq::ApplSettings settings;
    const QString profile = QString::fromLatin1(tq::kOrvaneProfile);

    QString sound;
    // The getter returns the mode and hands back the sound's name through its second argument, so
    // it must run before the label reads that name. The call and e-mail steps below work the same
    // way.
    const bool playing = Configurator::getPlaySoundMode(m_session, sound, profile) != kPlaySoundOff;
    m_ui->soundNotification->setText(playing ? sound : tr("Off"));

    const QStringList numbers =
        tq::StringListChooser::getStringList(settings, QString::fromLatin1(tq::kPhoneNumbers), true);
    QString target;
    QString account;
    const bool calling =
        Configurator::getCallActionMode(m_session, numbers, target, account, profile) != kCallActionOff;
    // Only the target is shown; the account is there because the getter requires the argument.
    m_ui->callNotification->setText(calling ? target : tr("Off"));

    const QStringList addresses =
        tq::StringListChooser::getStringList(settings, QString::fromLatin1(tq::kEmailAddresses), true);
    QString address;
    const bool mailing = Configurator::getEmailActionMode(m_session, addresses, address, profile) != kEmailActionOff;
    m_ui->emailNotification->setText(mailing ? address : tr("Off"));
}

void TqNodeInfoDialog::fillRecordingTarget()
{
    if (m_disk && m_disk->status() == tq::eSsReady) {
        const QString active = m_disk->activeStorage();
        // Tested before the list is searched, so this storage is shown as "Other" even if the list
        // has an entry for it.
        if (active == m_disk->otherStorage()) {
            m_ui->recordingTargetText->setText(tr("Other"));
            return;
        }
        for (const QPair<QString, QString>& storage : m_disk->storageList()) {
            // Each pair holds the storage's identifier first and the text to show second. If no
            // entry matches, the label keeps its text.
            if (storage.first == active) {
                m_ui->recordingTargetText->setText(storage.second);
                return;
            }
        }
        return;
    }
    // Reached when the disk session is absent or not ready. Only the initial text is replaced, so
    // a target found earlier stays visible if the disk session later stops being ready.
    if (m_ui->recordingTargetText->text() == QLatin1String(kUnfilled))
        m_ui->recordingTargetText->setText(tr("Unknown"));
}
