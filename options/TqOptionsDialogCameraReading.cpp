// TqOptionsDialog: reading the current camera into the pages. The camera's
// property sets go through CameraPropertyReader; the recording targets and
// the door bells come from their own sessions. A session not ready yet is
// waited for, and the page fills itself when it reports.

#include "options/TqOptionsDialog.h"

#include "ui_TqOptionsDialog.h"

#include "cameramanagers/CoreManager.h"
#include "core/TqMessageBox.h"
#include "devicedriverkit/StoreLogin.h"
#include "devicelink/CameraLink.h"
#include "sessionwindow/SessionConfigurator.h"
#include "LogQt.h"
#include "QtSignal.h"
#include "deviceproperties/Properties.h"
#include "devicedriverkit/IConciergeSession.h"
#include "devicedriverkit/INodeConfigSession.h"
#include "interfaces/IRecordingDiskSession.h"
#include "CameraPropertyIds.h"
#include "options/CameraPropertyReader.h"

namespace {

// Follows a session's status reports with a slot of the dialog, or stops
// following them; following again never connects the slot twice.
void followStatus(QObject* receiver, const tq::QtSignal& signal, const char* slot, bool follow)
{
    // Plain QObject::connect adds one more connection each time it is called, so the old one is
    // dropped first and exactly one remains. Disconnecting a slot that was not connected does no
    // harm, and with follow false this line is the whole job.
    QObject::disconnect(signal.sender(), signal.signal(), receiver, slot);
    if (follow)
        QObject::connect(signal.sender(), signal.signal(), receiver, slot);
}

} // namespace

using namespace tq;

// ---- Property sets ---------------------------------------------------------------------

bool TqOptionsDialog::loginRefusalTold(const tq::NodeID& node, QWidget* parent)
{
    // A camera that does not answer is shown as it was last read.
    const tq::CameraLinkPtr camera = tq::CameraLink::to(node);
    // The null test has to stay first, since isOnline is called through the link. False means that
    // no message was shown; only a camera that is online and not admitted goes on to the message
    // below.
    if (!camera || !camera->isOnline() || tq::StoreLogin::admitted(node))
        return false;
    // The name is placed inside rich text, so it is escaped: a camera called "A<B" would otherwise
    // have part of its name taken as markup.
    TqMessageBox::critical(parent, tr("The options of <b>%1</b> could not be read: it refuses the user name and "
                                      "password stored for it.<br>Please enter them again in the camera's settings.")
                                       .arg(tq::CoreManager::nodeName(node).toHtmlEscaped()));
    return true;
}

// Fills editors that are connected to the dirty slots, so the caller blocks their signals around
// it, as sessionRetrieved does.
void TqOptionsDialog::getProperties()
{
    CameraPropertyReader(*this).read();
}

// Waits for the camera's properties when they are not read yet; they come
// into the form once the whole read is reported.
void TqOptionsDialog::waitSessionRetrieved()
{
    // A camera without an entry yields a null session, and then nothing is waited for.
    const auto session = m_configSessions.value(m_node);
    if (!session)
        return;
    // The slot is connected before a retrieve can be started, so that a report sent during the
    // call to retrieve is not missed. The disconnect keeps repeated waits from stacking up
    // connections.
    const tq::QtSignal signal = session->retrieveSignal();
    const char* slot = SLOT(sessionRetrieved(bool,tq::EPropertySet,tq::ArcStatusInfo));
    disconnect(signal.sender(), signal.signal(), this, slot);
    connect(signal.sender(), signal.signal(), this, slot);
    // Only a read that has not happened or has failed is started here. In any other state no
    // second one is requested, and just the connection is left in place.
    const tq::EArcStatus status = session->propertySetStatus(tq::ePsRetrieveComplete);
    if (status == tq::eArcNotRetrieved || status == tq::eArcError)
        session->retrieve(false);
}

void TqOptionsDialog::sessionRetrieved(bool ok, tq::EPropertySet set, tq::ArcStatusInfo status)
{
    // Failed reads, reports about another camera and reports of a single set are passed over with
    // the connection left standing, so a later complete report can still fill the form.
    if (!ok || status.nodeID != m_node || set != tq::ePsRetrieveComplete)
        return;
    // The form is filled once per wait. If the connection stayed, a later retrieve of the same
    // session would run this slot again and write over what the user has typed since.
    if (const auto session = m_configSessions.value(m_node)) {
        const tq::QtSignal signal = session->retrieveSignal();
        disconnect(signal.sender(), signal.signal(), this,
                   SLOT(sessionRetrieved(bool,tq::EPropertySet,tq::ArcStatusInfo)));
    }
    // Without the block, each value filled in would run a dirty slot, and the freshly read pages
    // would count as edited by the user.
    blockEditorSignals(true);
    getProperties();
    // A concierge session ready before sets 10 and 17 were read reports
    // nothing more: the door bells are read with the sets.
    if (tq::CoreManager::conciergeNode(m_node))
        getConcierge();
    notProperties();
    // Unblocking also calls followSwitches, so it has to come after the last editor has been
    // filled.
    blockEditorSignals(false);
}

// ---- Recording targets -----------------------------------------------------------------

// The recording page, the recording check box and target list change
// together: a camera that stores nowhere offers none of them.
void TqOptionsDialog::setRecordingControlsEnabled(bool on)
{
    m_ui->recordingCheckBox->setEnabled(on);
    m_ui->recordingTargetComboBox->setEnabled(on);
    // The index is negative when the recording page has no tab in this dialog; the check box and
    // the target list are switched all the same.
    const int tab = m_tabOfPage[RecordingPage];
    if (tab >= 0) {
        m_ui->optionsTabWidget->setTabEnabled(tab, on);
        m_ui->recTab->setEnabled(on);
    }
}

// Rebuilds the target list from two sources: the file server property of the configuration session
// and the storages of the recording disk session. Clearing, adding and selecting entries all emit
// signals, so callers block the editors first. It may run again for the same camera, which is why
// it starts from an empty list and hidden group boxes.
void TqOptionsDialog::getRecordings()
{
    using namespace CameraPropertyIds;
    Ui_TqOptionsDialog& ui = *m_ui;
    ui.recordingTargetComboBox->clear();
    ui.fileServerGroupBox->hide();
    ui.quotaGroupBox->hide();
    int items = 0;
    const auto config = m_configSessions.value(m_node);
    // The property is looked up only in a session that exists and is ready; otherwise the pointer
    // is null and no file server entries are offered.
    const tq::StringOptionsProperty* fileServer =
        config && config->status() == tq::eSsReady ? config->property(tq::EStringOptionsProperty(kRecordingTarget))
                                                   : nullptr;
    if (fileServer) {
        ui.recordingTargetComboBox->addItem(tr("NFS File Server"), QStringLiteral("NFS"));
        ui.recordingTargetComboBox->addItem(tr("SMB/CIFS File Server"), QStringLiteral("CIFS"));
        // The selected value is asked for only when the selection is valid. An empty or other type
        // leaves the server fields hidden.
        const QString type =
            fileServer->value().hasValidSelection() ? fileServer->value().getSelectedValue() : QString();
        if (type == QLatin1String("NFS") || type == QLatin1String("CIFS")) {
            // The indexes 0 and 1 rely on NFS and CIFS having been added first, in that order.
            ui.recordingTargetComboBox->setCurrentIndex(type == QLatin1String("NFS") ? 0 : 1);
            ui.fileServerGroupBox->show();
        }
        ui.quotaGroupBox->show();
        items = 2;
    }
    const auto disk = m_recordingSessions.value(m_node);
    // Three cases are kept apart: no entry at all is only logged, a ready session fills the list,
    // and an entry that is null or not ready disables the controls and waits.
    if (!m_recordingSessions.contains(m_node)) {
        TQ_LOG(3) << L"TqOptionsDialog::getRecordings: RecordingDiskSession for " << m_node << L" not found!";
    } else if (disk && disk->status() == tq::eSsReady) {
        if (disk->storages().isEmpty()) {
            setRecordingControlsEnabled(false);
        } else {
            if (ui.recordingTargetComboBox->count() > 0) {
                // A separator takes up an index of its own. With both file server entries present
                // it goes to index 2, and the first storage follows at index 3.
                ui.recordingTargetComboBox->insertSeparator(items);
                ++items;
            }
            const QString active = disk->activeStorage();
            for (const auto& storage : disk->storageList()) {
                // The storage's key is kept as the entry's user data, next to the "NFS" and "CIFS"
                // of the entries above. getFileServerPatch reads it back to tell which kind of
                // target was chosen.
                ui.recordingTargetComboBox->addItem(storage.second, storage.first);
                // The entry just added is the last one, hence count() - 1. An active storage found
                // here replaces the selection made from the file server type.
                if (storage.first == active)
                    ui.recordingTargetComboBox->setCurrentIndex(ui.recordingTargetComboBox->count() - 1);
            }
            setRecordingControlsEnabled(true);
            ui.recordingCheckBox->setChecked(active != disk->offStorage() && active != disk->noStorage());
        }
    } else {
        setRecordingControlsEnabled(false);
        waitRecordingRetrieved();
    }
    // This has the last word on the target list, whatever setRecordingControlsEnabled did to it:
    // two file server entries keep it enabled while the disk session is still awaited, and an
    // empty list disables it.
    ui.recordingTargetComboBox->setEnabled(ui.recordingTargetComboBox->count() > 0);
}

void TqOptionsDialog::waitRecordingRetrieved()
{
    const auto disk = m_recordingSessions.value(m_node);
    if (!disk)
        return;
    // Only listens: unlike waitSessionRetrieved, it starts no read of its own.
    followStatus(this, disk->statusSignal(), SLOT(recordingRetrieved(bool,tq::SessionStatusInfo)), true);
}

void TqOptionsDialog::recordingRetrieved(bool ok, tq::SessionStatusInfo status)
{
    if (status.nodeID != m_node)
        return;
    // The slot is released before getRecordings runs, because getRecordings follows the session
    // again if it is still not ready. Released afterwards, that new connection would be lost. A
    // failed report ends the wait too.
    if (const auto disk = m_recordingSessions.value(m_node))
        followStatus(this, disk->statusSignal(), SLOT(recordingRetrieved(bool,tq::SessionStatusInfo)), false);
    if (!ok)
        return;
    blockEditorSignals(true);
    getRecordings();
    blockEditorSignals(false);
}

// ---- Door bells of a concierge door station --------------------------------------------

void TqOptionsDialog::getConcierge()
{
    const auto config = m_configSessions.value(m_node);
    const auto concierge = m_conciergeSessions.value(m_node);
    if (!config || !concierge) {
        TQ_LOG(3) << L"TqOptionsDialog::getConcierge: ConciergeSession for " << m_node << L" not found!";
        return;
    }
    // Both sessions and both property sets are needed, since the call below mixes values from
    // each. The wait covers the concierge session only; sets that arrive later come back here
    // through sessionRetrieved.
    if (!tq::NodeHelper::sessionReady(config) || !tq::NodeHelper::sessionReady(concierge)
        || !tq::NodeHelper::propertySetReady(config, tq::ePsVoip)
        || !tq::NodeHelper::propertySetReady(config, tq::ePsConcierge)) {
        waitConciergeRetrieved();
        return;
    }
    // Read first, because its number of bells decides how many addressees are fetched below.
    const tq::SBellConfig bellConfig = tq::SessionConfigurator::getBellConfig(config);
    m_ui->doorBellWidget->setupNode(
        m_node, tq::SessionConfigurator::getMessageTexts(config),
        tq::SessionConfigurator::getBellAddressees(concierge, bellConfig.numberOfBells),
        tq::SessionConfigurator::getBellsProfiles(config, concierge), tq::SessionConfigurator::getRingDevs(concierge),
        bellConfig, tq::SessionConfigurator::getBellWirings(config), tq::SessionConfigurator::getSipAccounts(config),
        tq::SessionConfigurator::getVoipProfiles(config, true), false);
    // Taken from the widget after setupNode, so that the list belongs to the camera just set up.
    m_remoteStations = m_ui->doorBellWidget->remoteStations();
    m_ui->doorBellTab->setEnabled(true);
}

void TqOptionsDialog::waitConciergeRetrieved()
{
    const auto concierge = m_conciergeSessions.value(m_node);
    if (!concierge)
        return;
    followStatus(this, concierge->statusSignal(), SLOT(conciergeRetrieved(bool,tq::SessionStatusInfo)), true);
}

void TqOptionsDialog::conciergeRetrieved(bool ok, tq::SessionStatusInfo status)
{
    if (status.nodeID != m_node)
        return;
    // Released before the refill for the same reason as in recordingRetrieved: getConcierge may
    // need to follow the session again.
    if (const auto concierge = m_conciergeSessions.value(m_node))
        followStatus(this, concierge->statusSignal(), SLOT(conciergeRetrieved(bool,tq::SessionStatusInfo)), false);
    if (!ok)
        return;
    blockEditorSignals(true);
    getConcierge();
    blockEditorSignals(false);
}
