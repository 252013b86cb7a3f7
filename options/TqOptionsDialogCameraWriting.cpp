// TqOptionsDialog: writing the edited pages back to the cameras. The
// camera's property sets go through CameraPropertyWriter; the
// configuration patch of each target camera is built from the option
// template (TemplatePatch), the door bells and the recording target.
// Patches carry passwords: they are never logged.

#include "options/TqOptionsDialog.h"

#include "ui_TqOptionsDialog.h"

#include "cameramanagers/CoreManager.h"
#include "LogQt.h"
#include "doorstation/TqSoundlist.h"
#include "interfaces/IRecordingDiskSession.h"
#include "options/CameraPropertyWriter.h"
#include "options/OptionsDirtyFlag.h"
#include "options/TemplatePatch.h"

using namespace tq;

// ---- Property sets ---------------------------------------------------------------------

// Every target camera's session takes the dirty pages. The sound list
// covers every camera it was handed in one run, so it synchronises once
// per apply, whether for one camera or all. Its run counts as pending, so
// that OK does not close the dialog (and its sound list) while files are
// still sent.
void TqOptionsDialog::setAllProperties()
{
    // Edits to the door bells or the object tracking untick this box in setDirty, so they reach
    // only the dialog's own camera.
    if (m_ui->toAllCheckBox->isChecked() && m_nodes) {
        for (int index = 0; index < m_nodes->size(); ++index)
            setProperties(m_nodes->at(index));
    } else {
        setProperties(m_node);
    }
    if (!(m_dirty & AudioFilesDirty))
        return;
    // Apply can run many times in one dialog. Without these disconnects the second run would call
    // each slot twice per signal.
    disconnect(m_soundlist, &tq::TqSoundlist::synchronizingfinished, this, &TqOptionsDialog::audioFilesCommited);
    disconnect(m_soundlist, &tq::TqSoundlist::nodeDirty, this, &TqOptionsDialog::reloadNode);
    connect(m_soundlist, &tq::TqSoundlist::synchronizingfinished, this, &TqOptionsDialog::audioFilesCommited);
    connect(m_soundlist, &tq::TqSoundlist::nodeDirty, this, &TqOptionsDialog::reloadNode);
    // Counted before synchronize is called, so that a run finishing within the call is already
    // included. While the count is above zero, setDirty also collects new edits in
    // m_editedWhilePending.
    ++m_pendingCommits;
    m_soundlist->synchronize();
}

void TqOptionsDialog::setProperties(const tq::NodeID& node)
{
    CameraPropertyWriter(*this, node).write();
}

// ---- Configuration patches -------------------------------------------------------------

QStringList TqOptionsDialog::getPatchConfiguration(const QStringList& nodes, unsigned flags,
                                                   QStringList* refusedFields)
{
    // Both lists get one entry per node, in the order of nodes, so callers can match them by
    // index. If the second of three cameras is refused, patches holds a text, an empty string and
    // a text, while refusedFields holds an empty string, the field and an empty string.
    QStringList patches;
    for (const tq::NodeID& node : nodes) {
        TQ_LOG(1) << L"TqOptionsDialog::getPatchConfiguration for " << node;
        QString refused;
        // The accounts shown are the dialog's camera's.
        TemplatePatch::ESipAccounts accounts = TemplatePatch::eSipAccountsAsShown;
        // The node is compared first, so switching telephony off on the dialog's camera does not
        // remove the accounts of the other target cameras.
        if (node != m_node)
            accounts = TemplatePatch::eSipAccountsKept;
        else if (sipTelephonySwitchedOff())
            accounts = TemplatePatch::eSipAccountsRemoved;
        // Built in a statement of its own, because refused has to be filled in before it is tested
        // below.
        const QString templatePart = TemplatePatch(node, flags, accounts).build(&refused);
        if (refusedFields)
            refusedFields->append(refused);
        // For a refused camera the other two parts are not even built. That matters for
        // getFileServerPatch, which changes the active storage of the recording session as it
        // goes.
        patches.append(refused.isEmpty() ? templatePart + getBellPatch(node, flags) + getFileServerPatch(node, flags)
                                         : QString());
    }
    return patches;
}

QString TqOptionsDialog::getTemplatePatch(const tq::NodeID& node, unsigned flags, QString* refusedField)
{
    // Passes no account choice, so TemplatePatch's default applies instead of the per-camera
    // choice made in getPatchConfiguration.
    return TemplatePatch(node, flags).build(refusedField);
}

QString TqOptionsDialog::getBellPatch(const tq::NodeID& node, unsigned flags)
{
    // The stations are checked only when a door bell bit is set. A failed check gives an empty
    // part, and the rest of the camera's patch is still sent.
    if (!(flags & (BellRulesDirty | BellConfigDirty)) || !m_ui->doorBellWidget->checkStations())
        return QString();
    const Ui_TqOptionsDialog& ui = *m_ui;
    if (tq::CoreManager::conciergeNode(node)) {
        // For a concierge node only the bell configuration goes into the patch; edited rules alone
        // add nothing.
        if (!(flags & BellConfigDirty))
            return QString();
        // The index of the bell count list is passed on, not its text, so the order of its entries
        // matters. The contacts' wiring comes from the user data of the two combo boxes, while
        // door stations below get fixed values.
        const tq::SBellConfig config(ui.autoConfigCheckBox->isChecked(), ui.numBellsComboBox->currentIndex(),
                                     ui.doorContactCheckBox->isChecked(), ui.boltContactCheckBox->isChecked(),
                                     ui.doorContactComboBox->currentData(Qt::UserRole).toString(),
                                     ui.boltContactComboBox->currentData(Qt::UserRole).toString());
        return tq::ConfigurationManager::getBellConfiguration(node, config);
    }
    if (tq::CoreManager::doorstationNode(node)) {
        const tq::SBellConfig config(ui.autoConfigCheckBox->isChecked(), ui.numBellsComboBox->currentIndex(),
                                     ui.doorContactCheckBox->isChecked(), ui.boltContactCheckBox->isChecked(),
                                     QStringLiteral("mo,18"), QStringLiteral("mo,17"));
        // Configuration and rules go out together, even if only one of the two bits is set.
        return tq::ConfigurationManager::getBellConfiguration(node, config)
            + tq::ConfigurationManager::getBellConfiguration(node, ui.doorBellWidget->getBellsRules());
    }
    return QString();
}

QString TqOptionsDialog::getFileServerPatch(const tq::NodeID& node, unsigned flags)
{
    if (!(flags & RecordingDirty))
        return QString();
    const Ui_TqOptionsDialog& ui = *m_ui;
    QString patch;
    // Appends one line to the patch, for example "fileserver/REC_COUNT=-1" and a line break.
    const auto line = [&patch](const QString& key, const QString& value) {
        patch += key + QLatin1Char('=') + value + QLatin1Char('\n');
    };
    const QString target = ui.recordingTargetComboBox->currentData(Qt::UserRole).toString();
    // A recording storage as target writes no type here; its type follows further down, once the
    // session has confirmed that it knows the storage.
    if (!ui.recordingCheckBox->isChecked())
        line(QStringLiteral("fileserver/FS_TYPE"), QStringLiteral("OFF"));
    else if (target == QLatin1String("NFS") || target == QLatin1String("CIFS"))
        line(QStringLiteral("fileserver/FS_TYPE"), target);
    // The server fields are written whatever the target is, and also when recording is off.
    line(QStringLiteral("fileserver/REC_SERVER"), ui.serverAddress->text());
    line(QStringLiteral("fileserver/REC_PATH"), ui.serverShare->text());
    line(QStringLiteral("fileserver/WIN_USERNAME"), ui.serverUserName->text());
    line(QStringLiteral("fileserver/WIN_PASSWORD"), ui.serverPassWord->text());
    // A limit that is not ticked is written as -1. With 500 as the maximum and 100 reserved,
    // REC_SIZE becomes 500 and REC_SIZE_BURST 600.
    const bool size = ui.checkMaxSize->isChecked();
    line(QStringLiteral("fileserver/REC_SIZE"), QString::number(size ? ui.spinMaxSize->value() : -1));
    line(QStringLiteral("fileserver/REC_SIZE_BURST"),
         QString::number(size ? ui.spinMaxSize->value() + ui.spinReservedSize->value() : -1));
    line(QStringLiteral("fileserver/REC_AGE"),
         ui.checkMaxAge->isChecked() ? QString::number(maxAgeInDays(), 'g', 6) : QStringLiteral("-1"));
    line(QStringLiteral("fileserver/REC_COUNT"),
         QString::number(ui.checkMaxSequences->isChecked() ? ui.spinMaxSequences->value() : -1));
    const auto disk = m_recordingSessions.value(node);
    if (disk) {
        if (ui.recordingCheckBox->isChecked()) {
            // "NFS" and "CIFS" are normally not among the storages, so choosing a file server
            // leaves the session's active storage alone.
            if (disk->storages().contains(target)) {
                // Set before activeStorage is read for the patch, so that the line carries the new
                // storage and not the previous one.
                disk->setActiveStorage(target);
                line(QStringLiteral("fileserver/FS_TYPE"), QStringLiteral("PLEX"));
                line(QStringLiteral("fileserver/PLEX_FS"), disk->activeStorage());
            }
        } else {
            disk->setActiveStorage(disk->offStorage());
            line(QStringLiteral("fileserver/FS_TYPE"), QStringLiteral("OFF"));
        }
    }
    return patch;
}

double TqOptionsDialog::maxAgeInDays() const
{
    // The divisors are floating point, or hours and minutes would be cut to whole days. 2 days, 12
    // hours and 36 minutes give 2 + 0.5 + 0.025 = 2.525.
    return m_ui->spinMaxAgeDays->value() + m_ui->spinMaxAgeHours->value() / 24.0
        + m_ui->spinMaxAgeMins->value() / 1440.0;
}
