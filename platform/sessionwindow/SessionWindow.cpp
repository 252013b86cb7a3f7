/*
 * Main window that carries retrieves, commits and notifications between the user interface and
 * cameras. Each camera has a record in m_records whose flags and counters link a request to the
 * reports that later arrive in the session slots; reports that match no record or no pending
 * request are dropped. A retrieve runs from startRetrieve through optional device activation and
 * continueRetrieve to finishRetrieve, while commits meet in sendCommit and end in
 * sessionCommitReport. Results leave through callbacks that emit signals, and since a handler may
 * destroy the window, a QPointer is tested after many of them. openNodeObserver must have created
 * the listener before a server is opened or a camera is observed.
 */
#include "sessionwindow/SessionWindow.h"

#include "sessionwindow/MetaTypes.h"
#include "sessionwindow/SessionWindowListener.h"
#include "basis/Connect.h"
#include "LogQt.h"
#include "LogStream.h"
#include "TOptions.h"
#include "devicedriverkit/ConfigSession.h"
#include "deviceproperties/NotificationMessage.h"
#include "devicelink/CameraLink.h"
#include "devicelink/DeviceDirectory.h"
#include "devicedriverkit/StoreLogin.h"
#include "devicelink/DeviceRequests.h"
#include "deviceproperties/Properties.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "eventstore/EventDispatcher.h"

#include <QMetaObject>
#include <QPointer>

#include <boost/pointer_cast.hpp>

namespace tq {

namespace {

QString setsText(const QVector<EPropertySet>& sets)
{
    return ConfigSession::setsText(sets);
}

// Trims and ignores case, so " On " gives true and "0" gives false. Other text, such as "yes" or
// an empty string, returns false and leaves *value untouched; callers must test the result before
// using the value.
bool parseBool(const QString& text, bool* value)
{
    const QString v = text.trimmed().toLower();
    if (v == QLatin1String("1") || v == QLatin1String("true") || v == QLatin1String("on")) {
        *value = true;
        return true;
    }
    if (v == QLatin1String("0") || v == QLatin1String("false") || v == QLatin1String("off")) {
        *value = false;
        return true;
    }
    return false;
}

} // namespace

SessionWindow::SessionWindow(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , m_listener(nullptr)
    , m_httpServerError(QAbstractSocket::UnknownSocketError)
{
    // The window's elements, alarms and sessions report through queued
    // connections that spell these types.
    registerMetaTypes();
    // Creates the listener, which openHTTPServer and observeNode depend on.
    openNodeObserver();
    // A camera that refused the login it was told its notification target
    // with is told again once the store holds a new login for it.
    connect(NodeDB::getDB(), &NodeDB::connectionDataChanged, this, [this](const tq::NodeID& id) { tellCamera(id); });
}

SessionWindow::~SessionWindow()
{
    // Done here while m_records and m_listener still exist, because closing walks the records to
    // withdraw the notification targets from the cameras.
    closeNodeObserver();
}

// Runs the call from the event loop after the current code has returned, even when the caller is
// already in the window's thread. Callers use this to keep callbacks out of their own call stack.
void SessionWindow::later(const std::function<void()>& call)
{
    QMetaObject::invokeMethod(this, call, Qt::QueuedConnection);
}

// ------------------------------------------------------------------ observer

void SessionWindow::openNodeObserver()
{
    NodeHelper::openNodeObserver();
    // closeNodeObserver leaves the listener in place, so reopening reuses it. A second listener
    // would mean a second connection to sessionNotification.
    if (!m_listener) {
        m_listener = new SessionWindowListener(this);
        // Queued: a callback may run a nested event loop (a question to the
        // user), in which the connection that carried the line may close
        // and go; the listener's own handling must have ended by then.
        connect(m_listener, &SessionWindowListener::notificationReceived, this, &SessionWindow::sessionNotification,
                Qt::QueuedConnection);
    }
}

// Ends all observing: the server closes, the cameras lose their notification targets and the
// records go. Clearing the records also drops the state of retrieves and commits under way, so
// their late reports find no entry and are ignored.
void SessionWindow::closeNodeObserver()
{
    closeHTTPServer();
    for (auto it = m_records.begin(); it != m_records.end(); ++it) {
        if (it->observed) {
            const CameraLinkPtr camera = CameraLink::to(it.key());
            if (camera && camera->hasNotificationTarget())
                camera->clearNotificationTarget();
        }
    }
    m_records.clear();
    NodeHelper::closeNodeObserver();
}

// Returns true once the listener is listening. On false, httpServerError tells the cases apart: a
// port outside 0 to 65535 leaves UnknownSocketError, while a failed listen leaves the listener's
// own error.
bool SessionWindow::openHTTPServer(int port)
{
    // Reset first, so that an error from an earlier attempt does not outlive this one.
    m_httpServerError = QAbstractSocket::UnknownSocketError;
    if (port < 0 || port > 65535 || !m_listener) {
        TQ_LOG(2) << L"SessionWindow::openHTTPServer - no such port: " << port;
        return false;
    }
    if (!m_listener->listen(quint16(port))) {
        m_httpServerError = m_listener->listenError();
        return false;
    }
    // Cameras observed before the server was open could not be given a target, because tellCamera
    // does nothing without an open server. They are told now that the port is known.
    for (auto it = m_records.cbegin(); it != m_records.cend(); ++it) {
        if (it->observed)
            tellCamera(it.key());
    }
    return true;
}

QAbstractSocket::SocketError SessionWindow::httpServerError() const
{
    return m_httpServerError;
}

void SessionWindow::closeHTTPServer()
{
    if (m_listener)
        m_listener->close();
}

bool SessionWindow::isHTTPServerOpen() const
{
    return m_listener && m_listener->isListening();
}

quint16 SessionWindow::httpServerPort() const
{
    return m_listener ? m_listener->port() : 0;
}

SessionWindowListener* SessionWindow::notificationListener() const
{
    return m_listener;
}

// Does nothing unless the camera link exists, the node is observed, the server is open and the
// login is admitted. These conditions can come true in different orders, so it is called after
// observing, after opening the server and after a change of the stored connection data.
void SessionWindow::tellCamera(const NodeID& node)
{
    const CameraLinkPtr camera = CameraLink::to(node);
    // value() yields a default record for an unknown node without inserting one, so asking about a
    // camera does not create an entry.
    const NodeRecord record = m_records.value(node);
    // The camera is told where to report only with its login.
    if (camera && record.observed && isHTTPServerOpen() && StoreLogin::admitted(node))
        camera->setNotificationTarget(httpServerPort(), record.token);
}

void SessionWindow::observeNodes(const QStringList& nodes, bool observe)
{
    for (const QString& node : nodes)
        observeNode(node, observe);
}

// Switching on again for an observed camera keeps its token but refreshes the session connections,
// the remembered address and the camera's target. Switching off a camera that is not observed does
// nothing. An empty node name is ignored in both directions.
void SessionWindow::observeNode(const QString& node, bool observe)
{
    if (node.isEmpty())
        return;
    if (observe) {
        if (!openNode(node)) {
            TQ_LOG(2) << L"SessionWindow::observeNode - unknown camera " << node;
            return;
        }
        NodeRecord& record = m_records[node];
        // A token is made only on the change from unobserved to observed. The listener and the
        // camera must hold the same one, so it is registered here before tellCamera hands it out.
        if (!record.observed) {
            record.observed = true;
            record.token = NotificationMessage::newToken();
            // Connections from the address the camera sends from get
            // through whatever other local programs do.
            m_listener->setToken(node, record.token, DeviceDirectory::instance()->loopbackAddress(node));
            DeviceRequests::note(QStringLiteral("observe"), node, QStringLiteral("on"));
        }
        connectSession(node);
        rememberHostAndPort(node);
        tellCamera(node);
        return;
    }
    const auto found = m_records.find(node);
    if (found == m_records.end() || !found->observed)
        return;
    // The record itself stays, since it may also carry a retrieve or commit in progress and the
    // remembered address; only the observing part is reset.
    found->observed = false;
    found->token.clear();
    m_listener->removeToken(node);
    DeviceRequests::note(QStringLiteral("observe"), node, QStringLiteral("off"));
    const CameraLinkPtr camera = CameraLink::to(node);
    // The target is withdrawn only if its port is this window's current one, so a target naming
    // another port is left alone.
    if (camera && camera->notificationPort() == httpServerPort())
        camera->clearNotificationTarget();
}

bool SessionWindow::isObserved(const NodeID& node) const
{
    // An unknown node reads as a default record.
    return m_records.value(node).observed;
}

NodeIDList SessionWindow::observedNodes() const
{
    NodeIDList nodes;
    for (auto it = m_records.cbegin(); it != m_records.cend(); ++it) {
        if (it->observed)
            nodes.append(it.key());
    }
    // Sorted, so the result does not depend on the order in which the record container is walked.
    nodes.sort();
    return nodes;
}

QString SessionWindow::nodeHostAndPort(const NodeID& node) const
{
    return m_records.value(node).hostAndPort;
}

// Prefers the address of the device in the store and falls back to the device directory. If
// neither knows the node, no record is created and an address remembered earlier stays.
void SessionWindow::rememberHostAndPort(const NodeID& node)
{
    const boost::shared_ptr<IPDeviceNode> device =
        boost::dynamic_pointer_cast<IPDeviceNode>(NodeDB::getDB()->node(node));
    if (device) {
        m_records[node].hostAndPort = device->hostAndPort();
        return;
    }
    const DeviceFactsPtr camera = DeviceDirectory::instance()->camera(node);
    if (camera)
        m_records[node].hostAndPort = QStringLiteral("%1:%2").arg(camera->address).arg(camera->port);
}

// Hooks up whichever sessions exist for the node at this moment. It is called again on observing,
// retrieving and committing, so sessions that appear later are picked up then. Unique connections
// matter because a report delivered twice would count commitsOut or retrievesOut down twice and
// end the work too early.
void SessionWindow::connectSession(const NodeID& node)
{
    if (const boost::shared_ptr<INodeConfigSession> session = configSessions().value(node)) {
        tq::connect(session->retrieveSignal(), this,
                    SLOT(sessionRetrieveReport(bool, tq::EPropertySet, tq::ArcStatusInfo)), Qt::UniqueConnection);
        tq::connect(session->commitSignal(), this,
                    SLOT(sessionCommitReport(bool, tq::EPropertySet, tq::ArcStatusInfo)), Qt::UniqueConnection);
    }
    if (const boost::shared_ptr<INodeDevice> device = nodeDevices().value(node))
        tq::connect(device->statusSignal(), this, SLOT(sessionDeviceReport(bool, tq::DeviceStatusInfo)),
                    Qt::UniqueConnection);
    // Both the read and the status signal lead to the same slot, which steps through the
    // concierge's states by the reported status alone.
    if (const boost::shared_ptr<IConciergeSession> concierge = conciergeSessions().value(node)) {
        tq::connect(concierge->readSignal(), this, SLOT(sessionConciergeReport(bool, tq::SessionStatusInfo)),
                    Qt::UniqueConnection);
        tq::connect(concierge->statusSignal(), this, SLOT(sessionConciergeReport(bool, tq::SessionStatusInfo)),
                    Qt::UniqueConnection);
    }
    if (const boost::shared_ptr<IRecordingDiskSession> recording = recordingDiskSessions().value(node))
        tq::connect(recording->statusSignal(), this, SLOT(sessionRecordingReport(bool, tq::SessionStatusInfo)),
                    Qt::UniqueConnection);
}

// ------------------------------------------------------------------ retrieve

void SessionWindow::retrieveNode(const QString& node, bool enable)
{
    // Only queues the start, so the caller returns before any callback of the retrieve runs.
    QPointer<SessionWindow> self(this);
    later([self, node, enable] {
        if (self)
            self->startRetrieve(node, enable);
    });
}

void SessionWindow::retrieveNodes(const QStringList& nodes, bool enable)
{
    for (const QString& node : nodes)
        retrieveNode(node, enable);
}

// Checks the camera, asks retrieveProperties which sets are wanted and fills the record. A device
// that is not ready is activated first, and sessionDeviceReport then resumes the work; a ready one
// goes straight on to continueRetrieve. An unknown camera ends in retrieveError.
void SessionWindow::startRetrieve(const NodeID& node, bool enable)
{
    const boost::shared_ptr<INodeDevice> device = getNodeDevice(node);
    if (!device) {
        TQ_LOG(2) << L"SessionWindow::retrieveNode - unknown camera " << node;
        retrieveError(node);
        return;
    }
    QPointer<SessionWindow> self(this);
    const QVector<EPropertySet> sets = retrieveProperties(node);
    // An empty list of sets ends the retrieve quietly: no busy state has been shown and no error
    // is reported.
    if (!self || sets.isEmpty())
        return;
    connectSession(node);
    rememberHostAndPort(node);
    NodeRecord& record = m_records[node];
    record.enable = enable;
    record.retrieving = true;
    record.sets = sets;
    if (device->status().status != eDsReady) {
        // Set before activate is called, because sessionDeviceReport ignores a report that finds
        // this flag clear, including one that arrives during the call.
        record.activating = true;
        device->activate(true);
        return;
    }
    continueRetrieve(node);
}

void SessionWindow::continueRetrieve(const NodeID& node)
{
    QPointer<SessionWindow> self(this);
    enableDevice(node);
    // Handlers of enableDevice may have destroyed the window or cancelled this retrieve, so both
    // are checked before a session is asked for anything.
    if (!self || !m_records.value(node).retrieving)
        return;
    const boost::shared_ptr<INodeConfigSession> session = configSessions().value(node);
    NodeRecord& record = m_records[node];
    if (!session) {
        record.retrieving = false;
        return;
    }
    // Marks that a busy state is owed a matching hide. Whichever of cancelNode and finishRetrieve
    // finds the flag set clears it, so the state is hidden once.
    record.retrieveBusy = true;
    record.retrieveFailed = false;
    ++record.retrievesOut;
    showBusyState(node);
    if (!self || !m_records.value(node).retrieving)
        return;
    // The record is looked up afresh because handlers of showBusyState may have changed m_records
    // since the reference above was taken.
    session->retrievePropertySets(m_records.value(node).sets, m_records.value(node).enable);
}

// Cancels only on the window's side: the session is not told and keeps reporting. retrievesOut is
// therefore left alone, so that the closing report of the cancelled request is still counted off
// and not taken for the end of a newer one.
void SessionWindow::cancelNode(const QString& node)
{
    const auto found = m_records.find(node);
    if (found == m_records.end())
        return;
    found->retrieving = false;
    found->activating = false;
    if (found->retrieveBusy) {
        found->retrieveBusy = false;
        QPointer<SessionWindow> self(this);
        // Queued, so the hide callback does not run inside the caller of cancelNode.
        later([self, node] {
            if (self)
                self->hideBusyState(node);
        });
    }
}

void SessionWindow::cancelNodes(const QStringList& nodes)
{
    for (const QString& node : nodes)
        cancelNode(node);
}

bool SessionWindow::isRetrieving(const NodeID& node) const
{
    return m_records.value(node).retrieving;
}

void SessionWindow::sessionDeviceReport(bool ok, tq::DeviceStatusInfo status)
{
    const NodeID node = status.nodeID;
    const auto found = m_records.find(node);
    // Device status also changes for reasons other than a retrieve; only a report awaited after
    // activate is acted on.
    if (found == m_records.end() || !found->activating)
        return;
    found->activating = false;
    if (!found->retrieving)
        return;
    // The first awaited report decides. Anything but a successful eDsReady ends the retrieve with
    // nodeError, and no busy state needs hiding because it is shown only in continueRetrieve.
    if (!ok || status.status != eDsReady) {
        found->retrieving = false;
        nodeError(node);
        return;
    }
    continueRetrieve(node);
}

// A retrieve yields reports for single sets and then one with ePsRetrieveComplete that closes it.
// A good single set is passed on at once through enableProperties; a bad one is only remembered,
// and the verdict waits for the closing report.
void SessionWindow::sessionRetrieveReport(bool ok, tq::EPropertySet set, tq::ArcStatusInfo status)
{
    const NodeID node = status.nodeID;
    const auto found = m_records.find(node);
    if (found == m_records.end())
        return;
    if (set != ePsRetrieveComplete) {
        if (!found->retrieving || found->retrievesOut == 0)
            return;
        if (ok)
            enableProperties(node, set);
        else
            found->retrieveFailed = true;
        return;
    }
    if (found->retrievesOut == 0)
        return; // a retrieve someone else asked for
    // Only the last closing report finishes. If a camera is retrieved, cancelled and retrieved
    // again, retrievesOut is 2: the first closing report brings it to 1 and returns, the second
    // brings it to 0 and finishes. After a plain cancel the count still drops, but nothing is
    // finished.
    if (--found->retrievesOut > 0 || !found->retrieving)
        return;
    finishRetrieve(node, ok && !found->retrieveFailed);
}

void SessionWindow::finishRetrieve(const NodeID& node, bool ok)
{
    QPointer<SessionWindow> self(this);
    NodeRecord& record = m_records[node];
    record.retrieving = false;
    // Copied before any callback runs, since a handler may start another retrieve for this node
    // and overwrite the record.
    const bool enable = record.enable;
    if (record.retrieveBusy) {
        record.retrieveBusy = false;
        hideBusyState(node);
        if (!self)
            return;
    }
    if (!ok) {
        retrieveError(node);
        return;
    }
    // Handlers have had single sets before; ePsRetrieveComplete tells them that all have arrived
    // without a failure.
    enableProperties(node, ePsRetrieveComplete);
    if (self && enable)
        startSideSessions(node);
}

// Runs after a successful retrieve that asked for enabling. Recording, concierge and event cache
// proceed independently of each other, and a missing recording or concierge session is simply
// skipped.
void SessionWindow::startSideSessions(const NodeID& node)
{
    NodeRecord& record = m_records[node];
    if (const boost::shared_ptr<IRecordingDiskSession> recording = recordingDiskSessions().value(node)) {
        // The pending flag goes up before the request, because the report slot drops reports that
        // find it clear. The concierge below follows the same order.
        record.recordingPending = true;
        recording->startActivation();
    }
    if (const boost::shared_ptr<IConciergeSession> concierge = conciergeSessions().value(node)) {
        record.conciergePending = true;
        concierge->read();
    }
    QPointer<SessionWindow> self(this);
    showBusyBackgroundState(node);
    if (!self)
        return;
    StoreLogin::send(node, DeviceRequests::eEventCache, [self, node](bool ok) {
        if (!self)
            return;
        // The link is looked up again when the answer comes, as it may have gone in the meantime.
        // The background state ends as hidden only if the camera is online and its event caching
        // works; otherwise the error is shown.
        const CameraLinkPtr config = CameraLink::to(node);
        if (ok && config && config->isOnline() && !config->eventCachingFails())
            self->hideBusyBackgroundState(node);
        else
            self->showBusyBackgroundError(node);
    });
}

void SessionWindow::sessionRecordingReport(bool ok, tq::SessionStatusInfo status)
{
    const auto found = m_records.find(status.nodeID);
    if (found == m_records.end() || !found->recordingPending)
        return;
    // The first awaited report settles the matter: recording is enabled if it says ready, and
    // later reports are ignored until the next retrieve.
    found->recordingPending = false;
    if (ok && status.status == eSsReady)
        enableRecording(status.nodeID);
}

// Steps the concierge towards ready. A successful report of eSsNotActivated starts the activation
// and stays pending, eSsActivating just waits, and any other outcome clears the flag, enabling the
// concierge only on a successful eSsReady.
void SessionWindow::sessionConciergeReport(bool ok, tq::SessionStatusInfo status)
{
    const NodeID node = status.nodeID;
    const auto found = m_records.find(node);
    if (found == m_records.end() || !found->conciergePending)
        return;
    if (ok && status.status == eSsNotActivated) {
        if (const boost::shared_ptr<IConciergeSession> concierge = conciergeSessions().value(node))
            concierge->startActivation();
        else
            found->conciergePending = false;
        return;
    }
    if (status.status == eSsActivating)
        return;
    found->conciergePending = false;
    if (ok && status.status == eSsReady)
        enableConcierge(node);
}

// -------------------------------------------------------------------- commit

bool SessionWindow::commitNode(const NodeID& node, const QVector<EPropertySet>& sets, bool flag)
{
    const boost::shared_ptr<INodeConfigSession> session = configSessions().value(node);
    // False means nothing was sent and no callback will follow. True means only that the commit
    // was handed to the session; its outcome comes later through nodeCommitted or nodeError.
    if (!session || sets.isEmpty()) {
        TQ_LOG(2) << L"SessionWindow::commitNode - nothing to commit for " << node;
        return false;
    }
    DeviceRequests::note(QStringLiteral("commitNode"), node,
                         QStringLiteral("sets=%1;flag=%2").arg(setsText(sets)).arg(flag ? 1 : 0));
    sendCommit(node, session, sets, flag);
    return true;
}

// Commits what the session holds instead of a given list. Only sets in state eArcReady or
// eArcCommiting are taken; if none qualifies, the attempt is still noted but false is returned.
bool SessionWindow::commitNode(const NodeID& node, bool flag)
{
    const boost::shared_ptr<INodeConfigSession> session = configSessions().value(node);
    if (!session)
        return false;
    QVector<EPropertySet> sets;
    for (EPropertySet set : session->propertySets()) {
        const EArcStatus status = session->propertySetStatus(set);
        if (status == eArcReady || status == eArcCommiting)
            sets.append(set);
    }
    DeviceRequests::note(QStringLiteral("commitNode"), node,
                         QStringLiteral("all;sets=%1;flag=%2").arg(setsText(sets)).arg(flag ? 1 : 0));
    if (sets.isEmpty())
        return false;
    sendCommit(node, session, sets, flag);
    return true;
}

void SessionWindow::sendCommit(const NodeID& node, const boost::shared_ptr<INodeConfigSession>& session,
                               const QVector<EPropertySet>& sets, bool flag)
{
    connectSession(node);
    NodeRecord& record = m_records[node];
    // Counted before the session is called, because sessionCommitReport ignores reports while the
    // count is zero.
    ++record.commitsOut;
    // Commits under way share one busy state and one nodeCommitted.
    if (!record.commitBusy) {
        record.commitBusy = true;
        // Cleared only when a new group of commits begins, so a commit that joins later does not
        // erase an earlier failure.
        record.commitFailed = false;
        QPointer<SessionWindow> self(this);
        // Queued before the session's answer, so it is called first.
        later([self, node] {
            if (self)
                self->showBusyState(node);
        });
    }
    session->commitPropertySets(sets, flag, true);
}

// Collects failures from single sets and from closing reports until the last commit is done. With
// two commits out and one failing, the first closing report lowers commitsOut from 2 to 1 and
// returns; the second reaches 0, hides the busy state and gives one nodeError for both.
void SessionWindow::sessionCommitReport(bool ok, tq::EPropertySet set, tq::ArcStatusInfo status)
{
    const NodeID node = status.nodeID;
    const auto found = m_records.find(node);
    if (found == m_records.end() || found->commitsOut == 0)
        return;
    // Commits are closed by the same ePsRetrieveComplete marker as retrieves.
    if (set != ePsRetrieveComplete) {
        if (!ok)
            found->commitFailed = true;
        return;
    }
    if (!ok)
        found->commitFailed = true;
    if (--found->commitsOut > 0)
        return;
    // The verdict is copied and the record reset before the callbacks, so a handler that commits
    // again starts a fresh group.
    const bool failed = found->commitFailed;
    found->commitFailed = false;
    QPointer<SessionWindow> self(this);
    if (found->commitBusy) {
        found->commitBusy = false;
        hideBusyState(node);
        if (!self)
            return;
    }
    if (failed)
        nodeError(node);
    else
        nodeCommitted(node);
}

// Converts the text according to the property's actual type and changes the session's copy. The
// result tells whether the value was taken, not whether the camera accepted it; a commit reports
// separately.
bool SessionWindow::setProperty(const NodeID& node, EPropertySet set, PropertyID id, const QString& value,
                                bool commit)
{
    const boost::shared_ptr<INodeConfigSession> session = configSessions().value(node);
    if (!session || id.propertySet() != set) {
        TQ_LOG(2) << L"SessionWindow::setProperty - no such property " << id.toString() << L" for " << node;
        return false;
    }
    // May be null. Every cast below then fails, changed stays false and the value is refused like
    // an unsuitable one.
    Property* property = session->findProperty(id);
    bool changed = false;
    if (StringOptionsProperty* options = dynamic_cast<StringOptionsProperty*>(property)) {
        // Option properties accept only values already in their list, so an unlisted text leaves
        // the present selection as it is.
        if (options->value().contains(value)) {
            options->value().setSelectedValue(value);
            changed = true;
        }
    } else if (LongOptionsProperty* numbers = dynamic_cast<LongOptionsProperty*>(property)) {
        bool ok = false;
        const int number = value.trimmed().toInt(&ok);
        if (ok && numbers->value().contains(number)) {
            numbers->value().setSelectedValue(number);
            changed = true;
        }
    } else if (BoolProperty* flag = dynamic_cast<BoolProperty*>(property)) {
        bool on = false;
        if (parseBool(value, &on)) {
            flag->value() = on;
            changed = true;
        }
    } else if (LongProperty* number = dynamic_cast<LongProperty*>(property)) {
        bool ok = false;
        const long parsed = value.trimmed().toLong(&ok);
        // A number must parse completely and lie in the property's range. It is refused rather
        // than clamped, unlike in incrementProperty.
        if (ok && number->isInRange(parsed)) {
            number->value() = parsed;
            changed = true;
        }
    } else if (StringProperty* text = dynamic_cast<StringProperty*>(property)) {
        text->value() = value;
        changed = true;
    }
    if (!changed) {
        TQ_LOG(2) << L"SessionWindow::setProperty - value refused for " << id.toString() << L" of " << node;
        return false;
    }
    property->change();
    if (commit)
        commitNode(node, QVector<EPropertySet>{ set }, true);
    return true;
}

void SessionWindow::showProperty(const NodeID& node, EPropertySet set, ELongProperty id, int lens)
{
    const boost::shared_ptr<INodeConfigSession> session = configSessions().value(node);
    // A negative lens means the default context. The callback below still receives the lens as the
    // caller gave it.
    const int context = lens < 0 ? HasProperties::k_contextIndexDefault : lens;
    LongProperty* property = session ? session->property(id, context) : nullptr;
    if (!property) {
        TQ_LOG(2) << L"SessionWindow::showProperty - no such property " << PropertyID(id).toString() << L" for "
                  << node;
        return;
    }
    const long minimum = property->minimum();
    const long maximum = property->maximum();
    const long value = property->value();
    // Position within the range, rounded by integer division: 20 in a range of 10 to 50 gives 10 *
    // 100 / 40 = 25. A range without width gives 0, which also avoids dividing by zero.
    const int percent = maximum > minimum ? int((value - minimum) * 100 / (maximum - minimum)) : 0;
    QPointer<SessionWindow> self(this);
    // The numbers are captured now, so the callback shows the value as it was at the time of the
    // call, even if the property changes before the queue is reached.
    later([self, node, set, id, percent, value, lens] {
        if (self)
            self->showPropertyValue(node, set, int(quint32(id)), percent, int(value), lens);
    });
}

void SessionWindow::incrementProperty(const NodeID& node, EPropertySet set, ELongProperty id, bool up, int lens)
{
    const boost::shared_ptr<INodeConfigSession> session = configSessions().value(node);
    const int context = lens < 0 ? HasProperties::k_contextIndexDefault : lens;
    LongProperty* property = session ? session->property(id, context) : nullptr;
    if (!property) {
        TQ_LOG(2) << L"SessionWindow::incrementProperty - no such property " << PropertyID(id).toString()
                  << L" for " << node;
        return;
    }
    const long step = CameraLink::stepOf(property->minimum(), property->maximum());
    const long current = property->value();
    long next = up ? current + step : current - step;
    // Held to the range: from 98 with a step of 5 and a maximum of 100, 103 becomes 100. At the
    // limit the next press changes nothing, so no commit is sent, but the value is still shown.
    next = qBound(property->minimum(), next, property->maximum());
    if (next != current) {
        property->setValue(next);
        commitNode(node, QVector<EPropertySet>{ set }, true);
    }
    showProperty(node, set, id, lens);
}

// Puts the factory value back for one property in one context. It returns false if the session,
// the link or the property is missing on either side, or if the set does not match the id.
bool SessionWindow::defaultProperty(const NodeID& node, EPropertySet set, PropertyID id, int contextIndex, bool commit)
{
    const boost::shared_ptr<INodeConfigSession> session = configSessions().value(node);
    const CameraLinkPtr camera = CameraLink::to(node);
    if (!session || !camera || id.propertySet() != set)
        return false;
    const int context = contextIndex < 0 ? HasProperties::k_contextIndexDefault : contextIndex;
    const Property* factory = camera->factoryDefaults().property(id, context);
    if (!factory || !session->findProperty(id, context))
        return false;
    // The session gets its own clone, so later edits there do not alter the camera's factory
    // defaults.
    std::unique_ptr<Property> copy = factory->clone();
    copy->change();
    if (!session->propertyMap().set(std::move(copy), context))
        return false;
    if (commit)
        commitNode(node, QVector<EPropertySet>{ set }, true);
    return true;
}

// -------------------------------------------------- permanent memory, reboot

void SessionWindow::flashNode(const NodeID& node, bool store)
{
    DeviceRequests::note(QStringLiteral("flash"), node, store ? QStringLiteral("store") : QStringLiteral("restore"));
    // The answer may come after the window has gone, so the lambda captures only the node and the
    // direction and finds the camera link anew.
    StoreLogin::send(node, DeviceRequests::eFlash, [node, store](bool ok) {
        const CameraLinkPtr camera = CameraLink::to(node);
        if (!ok || !camera || !camera->isOnline()) {
            TQ_LOG(2) << L"SessionWindow::flashNode - camera " << node << L" did not answer";
            return;
        }
        if (store)
            camera->storePermanently();
        else
            camera->restorePermanent();
    });
}

void SessionWindow::flashNodes(const QStringList& nodes, bool store)
{
    for (const QString& node : nodes)
        flashNode(node, store);
}

void SessionWindow::flashConfigs()
{
    for (const NodeID& node : heldNodes())
        flashNode(node, true);
}

void SessionWindow::rebootNodes(const QStringList& nodes)
{
    for (const QString& node : nodes) {
        DeviceRequests::note(QStringLiteral("reboot"), node, QStringLiteral("window"));
        StoreLogin::send(node, DeviceRequests::eReboot, [node](bool ok) {
            const CameraLinkPtr camera = CameraLink::to(node);
            // The reboot is passed on only if the login went through and the camera is online;
            // otherwise nothing happens and no callback tells of it.
            if (ok && camera && camera->isOnline())
                camera->noteReboot();
        });
    }
}

// ------------------------------------------------------------- notifications

void SessionWindow::sessionNotification(const tq::NodeID& node, int event, quint64 time, int trigger, int mailbox,
                                        int bell)
{
    // Delivery is queued, so observing may have been switched off between the listener's signal
    // and this call.
    if (!isObserved(node))
        return;
    // Stored first, so that a callback that counts the store's events
    // (unseen mailbox messages) sees this one.
    if (EventDispatcher::hasInstance())
        EventDispatcher::instance()->dispatchNotification(node, event, time, trigger, mailbox, bell);
    switch (event) {
    case NotificationMessage::eAlarm:
        nodeAlarm(node, time);
        break;
    case NotificationMessage::eRing:
        nodeAckRequest(node, time);
        break;
    case NotificationMessage::eRingCancel:
        nodeAckRequestCancelled(node, time);
        break;
    // Other events have been dispatched to the event store above and need no callback.
    default:
        break;
    }
}

// Accepts only the two answers to a call, accepted and declined; other values are logged and not
// sent. A camera that cannot take the answer is only logged, as no callback reports it.
void SessionWindow::acknowledgeNode(const NodeID& node, AlarmEvent::AckStatus status)
{
    const int value = int(status);
    if (value != AlarmEvent::eAckCallAccepted && value != AlarmEvent::eAckCallDeclined) {
        TQ_LOG(2) << L"SessionWindow::acknowledgeNode - no such acknowledgement: " << value;
        return;
    }
    DeviceRequests::note(QStringLiteral("acknowledge"), node, QString::number(value));
    StoreLogin::send(node, DeviceRequests::eAcknowledge, [node, value](bool ok) {
        const CameraLinkPtr camera = CameraLink::to(node);
        if (ok && camera && camera->isOnline())
            camera->receiveAcknowledgement(value);
        else
            TQ_LOG(2) << L"SessionWindow::acknowledgeNode - camera " << node << L" did not take it";
    });
}

// ----------------------------------------------------------------- callbacks

QVector<EPropertySet> SessionWindow::retrieveProperties(const NodeID& node)
{
    const boost::shared_ptr<INodeConfigSession> session = configSessions().value(node);
    // Without a selection of its own, a retrieve covers all sets of the session. The empty list
    // for a missing session makes startRetrieve stop.
    return session ? session->propertySets() : QVector<EPropertySet>();
}

void SessionWindow::showBusyState(const NodeID& node)
{
    emit busyStateShown(node);
}

void SessionWindow::hideBusyState(const NodeID& node)
{
    emit busyStateHidden(node);
}

void SessionWindow::showBusyBackgroundState(const NodeID& node)
{
    emit busyBackgroundStateShown(node);
}

void SessionWindow::hideBusyBackgroundState(const NodeID& node)
{
    emit busyBackgroundStateHidden(node);
}

void SessionWindow::showBusyBackgroundError(const NodeID& node)
{
    emit busyBackgroundErrorShown(node);
}

void SessionWindow::showPropertyValue(const NodeID& node, EPropertySet set, int property, int percent, int value,
                                      int lens)
{
    emit propertyValueShown(node, set, property, percent, value, lens);
}

void SessionWindow::nodeCommitted(const NodeID& node)
{
    emit nodeCommitReported(node);
}

void SessionWindow::enableProperties(const NodeID& node, EPropertySet set)
{
    emit propertiesEnabled(node, set);
}

void SessionWindow::nodeAlarm(const NodeID& node, const quint64& time)
{
    // The camera's alarm notification carries no type, so it is passed to the other overload as
    // eAlarmTypeAlarm, which emits the signal.
    nodeAlarm(node, eAlarmTypeAlarm, time);
}

void SessionWindow::nodeAlarm(const NodeID& node, EAlarmType type, const quint64& time)
{
    emit nodeAlarmReported(node, type, time);
}

void SessionWindow::nodeAckRequest(const NodeID& node, const quint64& time)
{
    emit nodeAckRequestReported(node, time);
}

void SessionWindow::nodeAckRequestCancelled(const NodeID& node, const quint64& time)
{
    emit nodeAckRequestCancelReported(node, time);
}

void SessionWindow::enableDevice(const NodeID& node)
{
    emit deviceEnabled(node);
}

void SessionWindow::enableConcierge(const NodeID& node)
{
    emit conciergeEnabled(node);
}

void SessionWindow::enableRecording(const NodeID& node)
{
    emit recordingEnabled(node);
}

void SessionWindow::nodeError(const NodeID& node)
{
    emit nodeErrorReported(node);
}

void SessionWindow::retrieveError(const NodeID& node)
{
    emit retrieveErrorReported(node);
}

bool SessionWindow::event(QEvent* event)
{
    // Joystick events are tried first; one that was handled stops here and does not reach
    // QMainWindow.
    if (dispatchJoyStickEvent(event))
        return true;
    return QMainWindow::event(event);
}

} // namespace tq
