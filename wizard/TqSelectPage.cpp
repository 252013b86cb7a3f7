/*
 * Carries the camera choice through several steps that end later than the click on Next.
 * validatePage() returns true once nothing is left to do; otherwise it starts a step and holds the
 * wizard. After a network configuration networksConfigured() goes on to confirmSelection(), which
 * may start a capture, and nodesBackuped() ends that and calls next() again. m_capturing marks a
 * capture under way and m_backupDone one whose outcome was accepted, while backedUpNodes in the
 * shared record remembers the cameras captured so far.
 */
#include "wizard/TqSelectPage.h"

#include "LogStream.h"
#include "cameramanagers/BackupManager.h"
#include "cameramanagers/CoreManager.h"
#include "cameramanagers/NetworkManager.h"
#include "LogQt.h"
#include "core/TqMessageBox.h"
#include "devicestore/NodeDB.h"
#include "wizard/TqSelectWidget.h"
#include "wizard/TqWizardData.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWizard>

namespace {

// The most cameras the program uses at all.
const int kMaxCameras = 16;

} // namespace

TqSelectPage::TqSelectPage(TqWizardData* data, const tq::NodeViewPtr& nodes, int maxNodes,
                           const QStringList& currentNodes, const QStringList& newNodes, QWidget* parent)
    : TqWizardPage(data, parent)
    , m_nodes(nodes)
    , m_maxNodes(maxNodes)
    , m_backupDone(false)
    , m_list(nullptr)
    , m_hint(new QLabel(this))
{
    setObjectName(QStringLiteral("TqSelectPage"));
    setTitle(tr("Camera Selection"));
    // A limit other than kMaxCameras, 12 for example, is worded as up to 12 additional cameras.
    const QString subTitle = m_maxNodes == kMaxCameras
                                 ? tr("Please select up to %1 cameras to monitor and configure with %2.")
                                 : tr("Please select up to %1 additional cameras to monitor and configure with %2.");
    setSubTitle(subTitle.arg(m_maxNodes).arg(coloredName()));
    m_hint->setObjectName(QStringLiteral("hintLabel"));
    m_hint->setText(tr("You can double-click on a camera to change its name.<br>Use the context menu (right-click) "
                       "to add a camera manually."));
    m_list = new TqSelectWidget(nodes, currentNodes, newNodes, this);

    // The hint and the list's content start at the same left edge; without a layout in the list
    // the margin is 0.
    const int margin = m_list->layout() ? m_list->layout()->contentsMargins().left() : 0;
    auto* hintRow = new QHBoxLayout;
    hintRow->addSpacing(margin);
    hintRow->addWidget(m_hint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, margin, 0, 0);
    layout->addLayout(hintRow);
    layout->addWidget(m_list);

    connect(m_list, &TqSelectWidget::configureNetworks, this,
            qOverload<const tq::NodeIDList&>(&TqSelectPage::configureNetworks));
    // The list made its first selection inside its constructor, before this page listened to it,
    // so the record takes that selection over here.
    selectionChanged();
}

TqSelectPage::~TqSelectPage() = default;

void TqSelectPage::connectList(bool on)
{
    const auto changed = qOverload<>(&TqSelectWidget::selectionChanged);
    if (on) {
        // cleanupPage() leaves these connections in place, so a later initializePage() may find
        // them still there; being unique, they do not run the slots twice for one change. The
        // record is connected first, so the page order is worked out from the new selection.
        connect(m_list, changed, this, &TqSelectPage::selectionChanged, Qt::UniqueConnection);
        connect(m_list, changed, this, &TqWizardPage::showPagesOrder, Qt::UniqueConnection);
    } else {
        disconnect(m_list, changed, this, &TqSelectPage::selectionChanged);
        disconnect(m_list, changed, this, &TqWizardPage::showPagesOrder);
    }
}

// While the capture runs the choice stays as the user confirmed it.
void TqSelectPage::setListFrozen(bool frozen)
{
    m_list->setEnabled(!frozen);
}

void TqSelectPage::selectionChanged()
{
    wizardData()->selectedNodes = m_list->selectedNodes();
    if (wizardData()->selectedNodes.size() > m_maxNodes) {
        TqMessageBox box(QMessageBox::Information,
                         tr("Sorry!<br>You can only use up to %1 cameras in Orvane.").arg(kMaxCameras),
                         QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("cameraLimitBox"));
        box.setWindowModal();
        box.ask();
    }
    // The record holds the selection even when it is too large. QWizard asks isComplete() again on
    // this signal and turns Next off: with a limit of 4, 1 to 4 cameras pass, 0 or 5 do not.
    emit completeChanged();
}

bool TqSelectPage::isComplete() const
{
    const int selected = wizardData()->selectedNodes.size();
    return selected >= 1 && selected <= m_maxNodes;
}

void TqSelectPage::initializePage()
{
    connectList(true);
    // A new entry goes through the network check and the confirmation again; cameras already in
    // backedUpNodes are still not captured a second time.
    m_backupDone = false;
    m_list->setActive(true);
    m_list->startPreview();
}

void TqSelectPage::cleanupPage()
{
    m_backupDone = false;
    m_list->stopPreview();
    m_list->setActive(false);
}

bool TqSelectPage::validatePage()
{
    const QStringList& selected = wizardData()->selectedNodes;
    // The same test as isComplete(), needed here because next() can also be called from code, as
    // nodesBackuped() does, without regard to the state of the button.
    if (selected.size() < 1 || selected.size() > m_maxNodes)
        return false;
    // The capture under way decides; its answer moves the wizard on.
    if (!m_capturing.isEmpty())
        return false;
    bool result = true;
    // nodesBackuped() sets m_backupDone just before it calls next(), so that second pass goes
    // straight through instead of asking again.
    if (!altHeld() && !m_backupDone) {
        tq::NodeIDList network;
        for (const tq::NodeID& camera : selected) {
            const tq::NodePtr node = tq::NodeDB::getDB()->node(camera);
            if (node && node->state() == tq::eNodeStateInvalidNetwork)
                network.append(camera);
        }
        if (network.isEmpty()) {
            result = confirmSelection();
        } else {
            // The wizard is held until the network manager reports; networksConfigured() then
            // takes up the confirmation.
            configureNetworks(network, true);
            result = false;
        }
    }
    if (!result)
        return false;
    // Once the page is left, changes in the list no longer write the selection that the following
    // pages work from.
    connectList(false);
    m_list->stopPreview();
    m_list->setActive(false);
    return true;
}

void TqSelectPage::configureNetworks(const tq::NodeIDList& cameras, bool inform)
{
    // One manager serves requests from Next and from the list's menu while it exists, so its
    // signals are connected once.
    if (!m_networkManager) {
        m_networkManager = new tq::NetworkManager(this);
        connect(m_networkManager.data(), &tq::NetworkManager::networkConfigured, this,
                &TqSelectPage::networkConfigured);
        connect(m_networkManager.data(), &tq::NetworkManager::networksConfigured, this,
                &TqSelectPage::networksConfigured);
    }
    m_networkManager->configureNetworks(cameras, inform);
}

void TqSelectPage::configureNetworks(const tq::NodeIDList& cameras)
{
    configureNetworks(cameras, false);
}

void TqSelectPage::networkConfigured(const tq::NodeID& camera, bool ok)
{
    TQ_LOG(1) << L"TqSelectPage::networkConfigured (" << (ok ? 1 : 0) << L") " << camera;
    // The list leaves cameras with an unfit network out when it connects them all, so a camera
    // just brought into the network is started here.
    if (ok)
        m_list->activateNode(camera);
}

void TqSelectPage::networksConfigured(bool ok)
{
    TQ_LOG(1) << L"TqSelectPage::networksConfigured (" << (ok ? 1 : 0) << L")";
    // It is still sending this signal: it goes once control has returned.
    if (m_networkManager)
        m_networkManager->deleteLater();
    // Cleared at once, since the pointer would become null by itself only when the deferred
    // deletion runs; a request before that has to get a new manager.
    m_networkManager = nullptr;
    if (ok && isCurrent())
        confirmSelection();
}

bool TqSelectPage::isCurrent() const
{
    return wizard() && wizard()->currentPage() == this;
}

bool TqSelectPage::confirmSelection()
{
    // With A, B and C selected and A and B captured earlier, only C is captured now, though the
    // question below names all three. If none is missing, no question is asked.
    QStringList missing = wizardData()->selectedNodes;
    for (const QString& camera : qAsConst(wizardData()->backedUpNodes))
        missing.removeAll(camera);
    if (missing.isEmpty())
        return true;

    TqMessageBox box(QMessageBox::Question, QString(), QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("confirmSelectionBox"));
    box.setCameraText(tr("Do you really want to manage the following Velmora IP camera(s)?<br>"),
                      wizardData()->selectedNodes);
    box.setInformativeText(
        tr("Please note that the current configuration of the cameras will not be changed until you choose the "
           "\"Complete Integration\" option in the following step.<br>Since Orvane stores the current "
           "configuration (i.e., before integrating the cameras), you can restore this configuration automatically "
           "when removing the cameras from Orvane!"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setWindowModal();
    if (box.ask() != QMessageBox::Ok)
        return false;

    backupSelectedCameras(missing);
    // m_capturing is filled when createBackup() accepted the cameras, so it tells whether a
    // capture has started.
    if (!m_capturing.isEmpty()) {
        // Connecting and polling rest while the cameras are captured.
        m_list->setActive(false);
        setListFrozen(true);
    } else {
        // No capture started: the page stays and the list goes on.
        m_list->setActive(true);
    }
    // Also false with a capture running: nodesBackuped() moves the wizard on, not this call.
    return false;
}

bool TqSelectPage::backupSelectedCameras(const QStringList& cameras)
{
    if (cameras.isEmpty())
        return true;
    if (!m_backupManager)
        m_backupManager = new tq::BackupManager(this);
    if (m_backupManager->configurableNodes(cameras, tq::CoreManager::sMinVersion, tq::CoreManager::sMaxVersion,
                                           true)) {
        // A manager left from an attempt that did not start still has its connection; without
        // this, one capture would end in two calls of nodesBackuped().
        disconnect(m_backupManager.data(), &tq::BackupManager::backupDone, this, nullptr);
        connect(m_backupManager.data(), &tq::BackupManager::backupDone, this, &TqSelectPage::nodesBackuped);
        if (m_backupManager->createBackup(tq::BackupManager::eBackupCapture, cameras, QStringLiteral("Capture")))
            m_capturing = cameras;
    }
    return false;
}

void TqSelectPage::nodesBackuped(bool ok)
{
    TQ_LOG(1) << L"TqSelectPage::nodesBackuped (" << (ok ? 1 : 0) << L")";
    // Starts with all cameras of the capture and loses the good ones: of A, B and C with A and C
    // captured, B remains as failed.
    QStringList failed = m_capturing;
    // Emptied before next() is called below, as validatePage() refuses while it holds cameras.
    m_capturing.clear();
    if (m_backupManager) {
        // The cameras captured count whether or not all of them were.
        for (const tq::NodeID& camera : m_backupManager->goodNodes()) {
            failed.removeAll(camera);
            if (!wizardData()->backedUpNodes.contains(camera))
                wizardData()->backedUpNodes.append(camera);
        }
        m_backupManager->deleteLater();
        m_backupManager = nullptr;
    }
    setListFrozen(false);

    bool missing = false;
    for (const QString& camera : qAsConst(wizardData()->selectedNodes))
        missing = missing || !wizardData()->backedUpNodes.contains(camera);
    // The question is asked only about cameras this capture failed on. If a selected camera lacks
    // a backup for another reason, or the user declines, the page stays and the list connects
    // again.
    if (missing && (failed.isEmpty() || !continueWithoutBackup(failed))) {
        m_list->setActive(true);
        return;
    }
    m_backupDone = true;
    if (isCurrent())
        wizard()->next();
}

// Cameras whose configuration could not be captured cannot be restored
// later: the user decides whether to go on without.
bool TqSelectPage::continueWithoutBackup(const QStringList& failed)
{
    TqMessageBox box(QMessageBox::Warning, QString(), QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("captureFailedBox"));
    box.setTextFormat(Qt::RichText);
    box.setText(tr("The current configuration of the following Velmora IP camera(s) could not be captured!<br>")
                + tq::CoreManager::nodeNames(failed) + QStringLiteral("<br><br>") + tr("Continue anyway?"));
    box.setInformativeText(tr("Orvane will not be able to restore their configuration when they are removed."));
    // Unlike in the confirmation, Cancel is the default, so a quick Enter does not give up the
    // means to restore a camera.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setWindowModal();
    return box.ask() == QMessageBox::Ok;
}
