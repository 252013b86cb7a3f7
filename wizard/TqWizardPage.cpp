/*
 * Runs the camera requests of a wizard page: activating, retrieving and committing. Each request
 * connects a device or session signal to a slot here and then starts the work; the slot later
 * passes a successful activation or retrieval on to a hook that is empty in this class. Retrievals
 * and commits are counted as pending, and the counts drive the busy state. A camera has to be
 * ready before it can be retrieved, and commits need a configuration session that already exists.
 */
#include "wizard/TqWizardPage.h"

#include "LogStream.h"
#include "cameramanagers/CoreManager.h"
#include "basis/Connect.h"
#include "LogQt.h"
#include "os/KeyboardState.h"
#include "wizard/TqWizardWidget.h"

namespace {

// SLOT turns each signature into text, so these must be kept in step with the slot declarations by
// hand.
const char kActivateStatus[] = SLOT(activateStatus(bool, tq::DeviceStatusInfo));
const char kRetrieveStatus[] = SLOT(retrieveStatus(bool, tq::EPropertySet, tq::ArcStatusInfo));
const char kConciergeStatus[] = SLOT(conciergeStatus(bool, tq::SessionStatusInfo));
const char kCommitStatus[] = SLOT(commitStatus(bool, tq::EPropertySet, tq::ArcStatusInfo));

// Connects a report to the page once, however often a request repeats.
void reconnect(const tq::QtSignal& signal, const QObject* page, const char* slot)
{
    tq::disconnect(signal, page, slot);
    tq::connect(signal, page, slot);
}

} // namespace

TqWizardPage::TqWizardPage(TqWizardData* data, QWidget* parent)
    : QWizardPage(parent)
    , m_data(data)
    , m_pendingRetrieves(0)
    , m_pendingCommits(0)
{
}

TqWizardPage::~TqWizardPage() = default;

QString TqWizardPage::coloredName()
{
    return QStringLiteral("<b><font color=\"#1F3F93\">Orvane</font></b>");
}

bool TqWizardPage::altHeld() const
{
    // The cast gives null when the page is in no wizard or in one of another type; the keyboard
    // state is asked instead.
    if (const auto* owner = qobject_cast<const TqWizardWidget*>(wizard()))
        return owner->altHeld();
    return tq::KeyboardState::instance()->altHeld();
}

bool TqWizardPage::leavePage()
{
    return true;
}

void TqWizardPage::showBusyState() {}

void TqWizardPage::hideBusyState() {}

void TqWizardPage::nodeActivated(const tq::NodeID&) {}

void TqWizardPage::nodeRetrieved(const tq::NodeID&) {}

void TqWizardPage::conciergeRetrieved(const tq::NodeID&) {}

void TqWizardPage::startRequest(int* pending)
{
    // With two requests the count goes 1, 2, and the busy state is shown twice but hidden once,
    // when the second one ends.
    ++*pending;
    showBusyState();
}

void TqWizardPage::finishRequest(int* pending)
{
    // A report that comes with nothing pending is ignored, which keeps the count from going below
    // zero.
    if (*pending == 0)
        return;
    if (--*pending == 0)
        hideBusyState();
}

void TqWizardPage::activateNode(const tq::NodeID& camera)
{
    const boost::shared_ptr<tq::INodeDevice> device = getNodeDevice(camera);
    if (!device)
        return;
    TQ_LOG(1) << L"TqWizardPage::activateNode " << camera;
    // Connected before the activation starts, so that a report sent during the call is not missed.
    // If the device is already activating, the page just waits for that report.
    reconnect(device->statusSignal(), this, kActivateStatus);
    if (device->status().status != tq::eDsActivating)
        device->activate(true);
}

void TqWizardPage::activateStatus(bool ok, tq::DeviceStatusInfo status)
{
    TQ_LOG(1) << L"TqWizardPage::activateStatus " << status.nodeID << L" -> status: " << int(status.status);
    if (ok)
        nodeActivated(status.nodeID);
}

void TqWizardPage::retrieveNode(const tq::NodeID& camera)
{
    const boost::shared_ptr<tq::INodeDevice> device = getNodeDevice(camera);
    if (!device)
        return;
    // Only the activation is started here and nothing is counted as pending. The retrieval is not
    // resumed by itself: it takes another call once the camera is ready.
    if (device->status().status != tq::eDsReady) {
        TQ_LOG(3) << L"TqWizardPage::retrieveNode, device not ready!";
        activateNode(camera);
        return;
    }
    if (const boost::shared_ptr<tq::INodeConfigSession> session = getConfigSession(camera)) {
        TQ_LOG(1) << L"TqWizardPage::retrieveNode: " << camera;
        startRequest(&m_pendingRetrieves);
        reconnect(session->retrieveSignal(), this, kRetrieveStatus);
        session->retrieve(true);
    }
    // Such a camera can add a second pending request, so the busy state lasts until both the
    // configuration and this read have ended.
    if (!tq::CoreManager::conciergeNode(camera))
        return;
    if (const boost::shared_ptr<tq::IConciergeSession> concierge = getConciergeSession(camera)) {
        // Both signals share one slot, which goes by the reported status and not by the signal
        // that brought it.
        reconnect(concierge->statusSignal(), this, kConciergeStatus);
        reconnect(concierge->readSignal(), this, kConciergeStatus);
        startRequest(&m_pendingRetrieves);
        concierge->read();
    }
}

void TqWizardPage::retrieveStatus(bool ok, tq::EPropertySet set, tq::ArcStatusInfo status)
{
    TQ_LOG(1) << L"TqWizardPage::retrieveStatus " << status.nodeID << L" -> status: " << int(status.status) << L"/"
              << int(set);
    // Reports on single property sets pass by; only the closing one ends the request.
    if (set != tq::ePsRetrieveComplete)
        return;
    // Done for a failed retrieval too, or the busy state would stay. It precedes the hook, so a
    // request started there is counted afresh.
    finishRequest(&m_pendingRetrieves);
    if (ok)
        nodeRetrieved(status.nodeID);
}

void TqWizardPage::conciergeStatus(bool ok, tq::SessionStatusInfo status)
{
    const tq::NodeID camera = status.nodeID;
    TQ_LOG(1) << L"TqWizardPage::conciergeStatus " << camera << L" -> status: " << int(status.status);
    if (status.status == tq::eSsNotActivated) {
        // The read goes on once the session is active; its ready report
        // ends the request.
        if (const boost::shared_ptr<tq::IConciergeSession> concierge = conciergeSessions().value(camera))
            concierge->startActivation();
        return;
    }
    if (status.status != tq::eSsReady)
        return;
    finishRequest(&m_pendingRetrieves);
    if (ok)
        conciergeRetrieved(camera);
}

void TqWizardPage::commitNode(const tq::NodeID& camera, const QVector<tq::EPropertySet>& sets, bool flag)
{
    if (!holdsNode(camera))
        return;
    // A camera without a session gives null here, and the commit is dropped before anything is
    // counted.
    const boost::shared_ptr<tq::INodeConfigSession> session = configSessions().value(camera);
    if (!session)
        return;
    TQ_LOG(1) << L"TqWizardPage::commitNode: " << camera;
    reconnect(session->commitSignal(), this, kCommitStatus);
    startRequest(&m_pendingCommits);
    session->commitPropertySets(sets, flag, true);
}

void TqWizardPage::commitStatus(bool ok, tq::EPropertySet set, tq::ArcStatusInfo status)
{
    // A failed commit ends its request like a successful one; the result is not passed on.
    Q_UNUSED(ok);
    if (!holdsNode(status.nodeID))
        return;
    TQ_LOG(1) << L"TqWizardPage::commitStatus " << status.nodeID << L" -> status: " << int(status.status) << L"/"
              << int(set);
    // The closing report of a commit carries the same set value as that of a retrieval.
    if (set == tq::ePsRetrieveComplete)
        finishRequest(&m_pendingCommits);
}
