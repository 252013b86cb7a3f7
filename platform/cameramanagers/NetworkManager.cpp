/*
 * Works through a list of cameras, one per timer step, and brings those with an invalid network
 * within reach. configureNetworks() only fills the queue and starts the timer; configureNext()
 * takes one camera, reports it and either arms the timer again or closes the run. Failures collect
 * in m_failed until the end, when they become the bad nodes.
 */
#include "cameramanagers/NetworkManager.h"

#include "LogQt.h"
#include "LogStream.h"
#include "devicestore/NodeDB.h"
#include "devicedriverkit/StoreLogin.h"
#include "devicelink/DeviceDirectory.h"

#include <QTimer>

namespace tq {

namespace {

// The simulated camera takes this long to take its new network settings.
const int kStepMs = 20;

} // namespace

NetworkManager::NetworkManager(QObject* parent)
    : CoreManager(parent)
    , m_inform(false)
    , m_running(false)
{
}

NetworkManager::~NetworkManager() = default;

bool NetworkManager::configureNetworks(const NodeIDList& cameras, bool inform)
{
    if (cameras.isEmpty() || m_running)
        return false;
    TQ_LOG(1) << L"NetworkManager::configureNetworks - " << cameras.size() << L" cameras";
    m_pending = cameras;
    m_failed.clear();
    m_inform = inform;
    m_running = true;
    // The delay also means that no signal goes out before configureNetworks() has returned to its
    // caller.
    QTimer::singleShot(kStepMs, this, &NetworkManager::configureNext);
    return true;
}

bool NetworkManager::isRunning() const
{
    return m_running;
}

void NetworkManager::configureNext()
{
    if (m_pending.isEmpty())
        return;
    const NodeID camera = m_pending.takeFirst();
    const DeviceFactsPtr found = DeviceDirectory::instance()->camera(camera);
    bool ok = false;
    // Unknown and offline cameras fail. Of the others, only those in the invalid network state
    // need work, and StoreLogin has to admit them first.
    if (found && found->online) {
        if (found->nodeState != eNodeStateInvalidNetwork) {
            ok = true;
        } else if (!found->networkConfigurationFails && StoreLogin::admitted(camera)) {
            DeviceDirectory::instance()->setReachable(camera);
            NodeDB::getDB()->refreshNode(camera);
            ok = true;
        }
    }
    if (!ok)
        m_failed.append(camera);
    TQ_LOG(1) << L"NetworkManager::configureNext - " << camera << (ok ? L" configured" : L" failed");
    // The running flag drops before the signals go out, so isRunning() is already false in slots
    // called directly for the last camera.
    const bool last = m_pending.isEmpty();
    if (!last)
        QTimer::singleShot(kStepMs, this, &NetworkManager::configureNext);
    else
        m_running = false;
    emit networkConfigured(camera, ok);
    if (!last)
        return;
    setBadNodes(m_failed);
    const bool allOk = m_failed.isEmpty();
    if (!allOk && m_inform)
        informUser(tr("The network settings of the following cameras could not be configured:<br>"), m_failed);
    emit networksConfigured(allOk);
}

} // namespace tq
