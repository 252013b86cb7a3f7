/*
 * Hands out one shared connection object per camera or clip entry and finds out whether the camera
 * behind it can be used. An attempt begins in startActivation, which sends the login through
 * StoreLogin; the result comes back to answerActivation, which sets the status, records login and
 * entry state in the store by way of loginTaken, and emits statusChanged. While polling is on, a
 * failed attempt arms a single-shot timer that leads back to startActivation. m_activating keeps
 * two attempts from overlapping.
 */
#include "devicedriverkit/NodeDevice.h"

#include "LogQt.h"
#include "LogStream.h"
#include "appsettings/ApplDefaults.h"
#include "devicedriverkit/ClipNodeDevice.h"
#include "devicedriverkit/HttpNodeDevice.h"
#include "devicestore/IPDeviceNode.h"
#include "devicelink/CameraLink.h"
#include "devicelink/DeviceDirectory.h"
#include "devicedriverkit/StoreLogin.h"
#include "devicelink/DeviceRequests.h"
#include "devicestore/NodeDB.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>

#include <boost/pointer_cast.hpp>

namespace tq {

namespace {

typedef QHash<NodeID, boost::shared_ptr<HttpNodeDevice>> Devices;
typedef QHash<NodeID, boost::shared_ptr<ClipNodeDevice>> ClipDevices;

Devices& devices()
{
    static Devices all;
    return all;
}

ClipDevices& clipDevices()
{
    static ClipDevices all;
    return all;
}

// Drops the maps' own references. A device that someone still holds lives on, but the next
// nodeDevice call for its id makes a new one.
void forgetDevices()
{
    devices().clear();
    clipDevices().clear();
}

bool isClipEntry(const NodeID& id)
{
    const NodePtr node = NodeDB::getDB()->node(id);
    return node && (node->type() == eNodeTypeClipFile || node->type() == eNodeTypeClipFolder);
}

// QObjects handed out by shared pointer are deleted later, so that a holder
// may drop its pointer inside one of the object's own signals.
void deleteLaterDeleter(QObject* object)
{
    if (QCoreApplication::instance() && !QCoreApplication::closingDown())
        object->deleteLater();
    else
        delete object;
}

boost::shared_ptr<INodeDevice> clipDevice(const NodeID& clip)
{
    boost::shared_ptr<ClipNodeDevice>& device = clipDevices()[clip];
    if (!device)
        device.reset(new ClipNodeDevice(clip), deleteLaterDeleter);
    return device;
}

} // namespace

boost::shared_ptr<INodeDevice> NodeDevice::nodeDevice(const NodeID& camera)
{
    // The lambda runs once, at the first call, and registers the maps to be emptied when the
    // application object is destroyed, not at the later destruction of statics.
    static const bool cleanup = [] {
        qAddPostRoutine(forgetDevices);
        return true;
    }();
    Q_UNUSED(cleanup);
    if (isClipEntry(camera))
        return clipDevice(camera);
    // Checked before the map is touched, so an id the network does not have leaves no empty entry
    // in it.
    if (!CameraLink::to(camera))
        return boost::shared_ptr<INodeDevice>();
    boost::shared_ptr<HttpNodeDevice>& device = devices()[camera];
    if (!device)
        device.reset(new HttpNodeDevice(camera), deleteLaterDeleter);
    return device;
}

void NodeDevice::resetAll()
{
    forgetDevices();
}

NodeDevice::NodeDevice(const NodeID& camera)
    : m_camera(camera)
    , m_status(eDsNotActivated, ErrorData(), camera)
    , m_activating(false)
    , m_polling(false)
    , m_intervalMs(10000)
    , m_retryMs(5000)
    , m_loginChanges(0)
{
    // Single shot, so that after a failure the wait for the next try starts at the answer and not
    // at the request.
    m_pollTimer.setSingleShot(true);
    connect(&m_pollTimer, &QTimer::timeout, this, &NodeDevice::poll);
}

NodeDevice::~NodeDevice() = default;

NodeID NodeDevice::nodeID() const
{
    return m_camera;
}

DeviceStatusInfo NodeDevice::status() const
{
    return m_status;
}

QtSignal NodeDevice::statusSignal() const
{
    return QtSignal(const_cast<NodeDevice*>(this), SIGNAL(statusChanged(bool, tq::DeviceStatusInfo)));
}

void NodeDevice::activate(bool flag)
{
    DeviceRequests::note(QStringLiteral("activate"), m_camera, QStringLiteral("flag=%1").arg(flag ? 1 : 0));
    startActivation(false);
}

void NodeDevice::startActivation(bool polled)
{
    if (m_activating)
        return;
    m_activating = true;
    // A ready device keeps its status while it is asked again, so softwareVersion goes on giving
    // the firmware.
    if (m_status.status != eDsReady)
        m_status = DeviceStatusInfo(eDsActivating, ErrorData(), m_camera);
    // The device may be destroyed before the answer comes; the guarded pointer is then null and
    // the answer is dropped.
    QPointer<NodeDevice> self(this);
    StoreLogin::send(m_camera, DeviceRequests::eActivation, [self, polled](bool ok) {
        if (self)
            self->answerActivation(ok, polled);
    });
}

void NodeDevice::answerActivation(bool ok, bool polled)
{
    m_activating = false;
    const EDeviceStatus before = m_status.status;
    const CameraLinkPtr camera = CameraLink::to(m_camera);
    ErrorData error;
    // A camera that refused the login has answered: loginTaken tells so.
    const bool answered = ok || (camera && !DeviceRequests::admits(m_camera, StoreLogin::of(m_camera)));
    // Reachability is decided first, because loginTaken writes to the store: a silent camera's
    // entry keeps its state.
    if (!answered || !camera || !camera->isOnline()) {
        error = ErrorData(ErrorData::eDevice, eErrorNotAnswering, QStringLiteral("the camera does not answer"));
    } else if (!loginTaken()) {
        error = ErrorData(ErrorData::eDevice, eErrorLoginRefused, QStringLiteral("the login was refused"));
    }
    m_status = DeviceStatusInfo(error.isError() ? eDsError : eDsReady, error, m_camera);
    // Uses the retry time; the interval given to setPolling covers the first wait. Success arms
    // nothing, so polling rests once the device is ready.
    if (m_status.status != eDsReady && m_polling)
        m_pollTimer.start(m_retryMs);
    if (polled && m_status.status == before)
        return; // polling reports changes only
    TQ_LOG(1) << L"NodeDevice::answerActivation - " << m_camera << L": " << statusText(m_status.status);
    emit statusChanged(m_status.status == eDsReady, m_status);
}

bool NodeDevice::loginTaken()
{
    NodeDB* db = NodeDB::getDB();
    if (!db->node(m_camera))
        db->enterNode(m_camera);
    const boost::shared_ptr<IPDeviceNode> known = boost::dynamic_pointer_cast<IPDeviceNode>(db->node(m_camera));
    const CameraLinkPtr camera = CameraLink::to(m_camera);
    if (!known || !camera)
        return false;
    QString user = known->userName();
    QString password = known->password();
    const bool factory = user.isEmpty();
    if (factory) {
        user = ApplDefaults::factoryUserName();
        password = ApplDefaults::factoryPassword();
    }
    // With no factory user name either, the camera is not asked and the login counts as refused.
    const bool taken = !user.isEmpty() && DeviceDirectory::instance()->acceptsLogin(m_camera, user, password);
    // Taken, a camera is reachable; a network still to configure, an error
    // or the privacy mode are the camera's own and stay.
    const int before = known->state();
    const bool accessOnly = before == eNodeStateUnknown || before == eNodeStateFound
        || before == eNodeStateAuthenticationRequired;
    // Refused, a camera asks for its login, unless its privacy mode is what
    // keeps the login out.
    const bool locked = before == eNodeStatePrivacy && camera->isPrivacyLocked();
    // A found entry becomes reachable when the login is taken and authentication required when it
    // is refused. A privacy entry keeps its state when the login is taken, and when it is refused
    // as long as the camera is still locked.
    const int state = taken ? (accessOnly ? int(eNodeStateReachable) : before)
                            : (locked ? before : int(eNodeStateAuthenticationRequired));
    // The entry is opened for update just when its login or state is to change, so repeated
    // attempts with the same result write nothing.
    if ((taken && factory) || state != before) {
        const boost::shared_ptr<IPDeviceNode> entry =
            boost::dynamic_pointer_cast<IPDeviceNode>(db->beginUpdateNode(m_camera, -1));
        if (taken && factory) {
            TQ_LOG(1) << L"NodeDevice::loginTaken - " << m_camera << L" keeps the factory login";
            entry->setLogin(user, password);
        }
        entry->setState(state);
        db->endUpdateNode(m_camera);
    }
    return taken;
}

void NodeDevice::setPolling(bool on, int intervalMs, int retryMs, bool flag)
{
    Q_UNUSED(flag);
    m_polling = on;
    // Times below 100 ms are raised to 100, which bounds how often a failing camera is asked.
    m_intervalMs = qMax(100, intervalMs);
    m_retryMs = qMax(100, retryMs);
    if (!on) {
        m_pollTimer.stop();
        return;
    }
    if (m_status.status != eDsReady && !m_pollTimer.isActive())
        m_pollTimer.start(m_intervalMs);
}

bool NodeDevice::isPolling() const
{
    return m_polling;
}

void NodeDevice::poll()
{
    // The device may have become ready through activate or reconnect after the timer was started.
    if (!m_polling || m_status.status == eDsReady)
        return;
    startActivation(true);
}

void NodeDevice::reconnect()
{
    DeviceRequests::note(QStringLiteral("reconnect"), m_camera);
    // Cleared first because startActivation would let a ready status stand until the answer.
    m_status = DeviceStatusInfo(eDsNotActivated, ErrorData(), m_camera);
    startActivation(false);
}

// Sends nothing itself: a ready device stays ready, and a failed one waits for the next activation
// or poll.
void NodeDevice::loginDataChanged()
{
    ++m_loginChanges;
    DeviceRequests::note(QStringLiteral("loginChanged"), m_camera);
    // The next activation uses the new login.
    if (m_status.status == eDsError)
        m_status = DeviceStatusInfo(eDsNotActivated, ErrorData(), m_camera);
}

int NodeDevice::loginChanges() const
{
    return m_loginChanges;
}

int NodeDevice::pollingInterval() const
{
    return m_intervalMs;
}

int NodeDevice::pollingRetry() const
{
    return m_retryMs;
}

VersionNumber NodeDevice::softwareVersion() const
{
    const CameraLinkPtr camera = CameraLink::to(m_camera);
    return camera && m_status.status == eDsReady ? camera->facts().firmware : VersionNumber();
}

} // namespace tq
