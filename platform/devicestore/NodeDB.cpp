/*
 * Keeps the live list of cameras and clips and the network environments, saves and loads both, and
 * merges in what scanners and probes report. Scan results, refreshes and typed addresses that
 * answer meet in applyCamera, which creates or updates the entry and sends the signals. Callers
 * change an entry between beginUpdateNode and endUpdateNode, which compare it with a clone taken
 * at the start. Environment and proxy signals are gathered by schedule and delivered from the
 * event loop. Ids are unique in the list, and the active key names an existing environment.
 */
#include "devicestore/NodeDB.h"

#include "LogQt.h"
#include "appsettings/ApplDefaults.h"
#include "basis/VocabularyMetaTypes.h"
#include "basis/SecretStore.h"
#include "commontools/BoundedCount.h"
#include "commontools/StoredArray.h"
#include "LogStream.h"
#include "interfaces/IPersistDestination.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeProbe.h"
#include "devicestore/NodeScanner.h"
#include "devicestore/StringProperty.h"
#include "devicelink/DeviceDirectory.h"
#include "devicelink/KeptCameraState.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QHostAddress>
#include <QTimer>

namespace tq {

namespace {

const char kGroupNodeDB[] = "NodeDB";
const char kKeyVersion[] = "Version";
const char kKeyActiveEnvironment[] = "ActiveEnvironment";
const char kArrayEnvironments[] = "Environments";
const char kArrayNodes[] = "Nodes";
const char kKeyKey[] = "Key";
const char kKeyName[] = "Name";
const char kKeyBandwidth[] = "Bandwidth";
const char kKeyProxyUse[] = "ProxyUse";
const char kKeyProxyAddress[] = "ProxyAddress";
const char kKeyProxyPort[] = "ProxyPort";
const char kKeyProxyUser[] = "ProxyUser";
const char kKeyProxyPassword[] = "ProxyPassword";
const char kKeyProxyPasswordLost[] = "ProxyPasswordLost";
const char kKeyProxyExceptions[] = "ProxyExceptions";
const char kKeyID[] = "ID";
const char kKeyType[] = "Type";
const char kKeyPersistent[] = "Persistent";
const char kFactoryIP[] = "FactoryIP";
const int kVersion = 1;
const char kDefaultEnvironmentKey[] = "default";

int s_scanSpreadMs = 150;

// An id has 1 to 256 characters and no control character, such as a line break. insertNode,
// awaitCameras and the loading code apply this before an id enters a list.
bool isUsableId(const QString& id)
{
    if (id.isEmpty() || id.size() > 256)
        return false;
    for (const QChar c : id) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// A flag as the store writes it ("true" or "false"; "1" and "0" and any
// case are taken too). A missing flag is its default; any other value,
// an empty one included, is unreadable and gives the default as well.
bool storedFlag(const QVariant& value, bool defaultValue, bool* readable)
{
    *readable = true;
    if (!value.isValid())
        return defaultValue;
    if (value.type() == QVariant::Bool)
        return value.toBool();
    // The text is trimmed and compared without case: " TRUE " gives true and "0" gives false,
    // while "yes" or an empty text falls through to the default with readable set to false.
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1"))
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || text == QLatin1String("0"))
        return false;
    *readable = false;
    return defaultValue;
}

// Derives the id from type and location alone, so the same clip gets the same id in each run and
// lookupHint finds what newNodeHint entered. The type is part of the hash, so a folder and a file
// with the same location text differ.
QString clipNodeId(const NodeHint& hint)
{
    const QString location = hint.properties().value(NodeHint::locationKey(hint.nodeType()));
    const QByteArray digest = QCryptographicHash::hash(
        (QString::number(int(hint.nodeType())) + QLatin1Char('\n') + location).toUtf8(), QCryptographicHash::Sha1);
    return QStringLiteral("clip-") + QString::fromLatin1(digest.toHex().left(20));
}

// The state of a camera entry: the state the camera reports, unless it is
// reachable; then whether the camera takes the entry's login.
int accessState(const IPDeviceNode& device, int reportedState)
{
    if (reportedState != eNodeStateReachable)
        return reportedState;
    // Without a user name there is no login to try, so the camera is not asked.
    if (device.userName().isEmpty())
        return eNodeStateFound;
    return NodeProbe::acceptsLogin(device.id(), device.userName(), device.password())
        ? eNodeStateReachable
        : eNodeStateAuthenticationRequired;
}

} // namespace

NodeDB* NodeDB::getDB()
{
    // The static is initialised once, even when two threads call at the same time, and the object
    // is not deleted here.
    static NodeDB* db = [] {
        registerVocabularyMetaTypes();
        NodeDB* created = new NodeDB;
        if (QCoreApplication::instance()) {
            // The first call may come from a worker thread; after the move, timers and queued
            // slots of the object run in the application's thread. This happens once, so the
            // application object has to exist before the first call.
            created->moveToThread(QCoreApplication::instance()->thread());
            // The routine runs from the destructor of QCoreApplication and ends the scanners, as
            // the NodeDB itself is not destroyed then.
            qAddPostRoutine(&NodeDB::stopAllScanners);
        }
        return created;
    }();
    return db;
}

NodeDB::NodeDB()
    : m_pendingEnvironments(false)
    , m_pendingActive(false)
    , m_pendingProxy(false)
    , m_deliveryScheduled(false)
{
    resetEnvironments();
}

NodeDB::~NodeDB()
{
    stopScanners(QSet<QString>());
}

void NodeDB::stopAllScanners()
{
    getDB()->stopScanners(QSet<QString>());
}

// ---------------------------------------------------------------- entries

int NodeDB::indexOf(const NodeID& id) const
{
    for (int i = 0; i < m_nodes.size(); ++i) {
        if (m_nodes.at(i)->id() == id)
            return i;
    }
    return -1;
}

NodePtr NodeDB::node(const NodeID& id) const
{
    const int index = indexOf(id);
    return index >= 0 ? m_nodes.at(index) : NodePtr();
}

NodeIDList NodeDB::nodeIdList() const
{
    NodeIDList ids;
    for (const NodePtr& entry : m_nodes)
        ids.append(entry->id());
    return ids;
}

int NodeDB::nodeCount() const
{
    return m_nodes.size();
}

bool NodeDB::insertNode(const NodePtr& entry)
{
    if (!entry || !isUsableId(entry->id()) || indexOf(entry->id()) >= 0)
        return false;
    m_nodes.append(entry);
    TQ_LOG(1) << L"NodeDB::insertNode " << entry->id();
    emit nodeInserted(entry->id());
    return true;
}

NodeID NodeDB::addDevice(const QString& address, quint16 port, bool ssl, const QString& name, const QString& user,
                         const QString& password)
{
    QHostAddress host;
    // QHostAddress takes numeric addresses only, so a host name is refused, as is port 0; both
    // give an empty id.
    if (port == 0 || !host.setAddress(address.trimmed()))
        return NodeID();
    const QString canonical = host.toString();
    const NodeID found = NodeProbe::cameraAt(canonical, port);
    NodeScanRecord answering;
    const bool answers = !found.isEmpty() && NodeProbe::probe(found, &answering);
    // A camera that answers is filed under its own id, as a scanner would file it; the address
    // serves as id only when nothing answers.
    const NodeID id = answers ? answering.id : QStringLiteral("ip-%1-%2").arg(canonical).arg(port);
    if (indexOf(id) >= 0) {
        takeTypedLogin(id, user, password);
        return id;
    }
    boost::shared_ptr<IPDeviceNode> device(new IPDeviceNode(id));
    device->setLogin(user, password);
    if (answers) {
        device->setName(name.trimmed().isEmpty() ? answering.name : name.trimmed());
        device->setControlMode(answering.controlMode);
        device->setBandwidth(answering.bandwidth);
        // Appended before applyCamera, which then finds this entry by id instead of making a new
        // one without the login and the name typed.
        m_nodes.append(device);
        // Fills in address, port, SSL and state from the answer. announce is false because
        // nodeInserted is sent below for both branches.
        applyCamera(answering, false);
    } else {
        device->setName(name.trimmed().isEmpty() ? canonical : name.trimmed());
        device->setHostAddress(canonical);
        device->setPort(port);
        device->setUseSSL(ssl);
        m_nodes.append(device);
    }
    TQ_LOG(1) << L"NodeDB::addDevice " << id;
    emit nodeInserted(id);
    return id;
}

void NodeDB::takeTypedLogin(const NodeID& id, const QString& user, const QString& password)
{
    if (user.isEmpty() && password.isEmpty())
        return;
    // The update bracket makes endUpdateNode check the new login with a camera that is present and
    // send the signals. It is closed even when the id belongs to no camera and the cast gives
    // null.
    const boost::shared_ptr<IPDeviceNode> device =
        boost::dynamic_pointer_cast<IPDeviceNode>(beginUpdateNode(id));
    if (device && (device->userName() != user || device->password() != password || device->loginUnreadable())) {
        device->setLogin(user, password);
        TQ_LOG(1) << L"NodeDB::addDevice " << id << L" known already, takes the login typed";
    }
    endUpdateNode(id);
}

bool NodeDB::removeNode(const NodeID& id)
{
    const int index = indexOf(id);
    if (index < 0)
        return false;
    m_nodes.removeAt(index);
    // An open update ends with the entry; a later endUpdateNode for the id finds nothing and
    // returns.
    m_updates.remove(id);
    TQ_LOG(1) << L"NodeDB::removeNode " << id;
    emit nodeRemoved(id);
    // A removed camera can no longer be checked, so it leaves the batch; otherwise
    // awaitedLoginsChecked would go on waiting for it.
    if (m_awaited.contains(id))
        settleAwaited(id, true, false);
    return true;
}

// Returns the live entry to change in place, or null for an unknown id, in which case nothing was
// opened. Calls may be nested: the first one stores the clone, later ones only raise the count, so
// each begin needs its own end.
NodePtr NodeDB::beginUpdateNode(const NodeID& id, int timeoutMs)
{
    Q_UNUSED(timeoutMs);
    const NodePtr entry = node(id);
    if (!entry)
        return entry;
    auto open = m_updates.find(id);
    if (open == m_updates.end())
        m_updates.insert(id, qMakePair(1, entry->clone()));
    else
        ++open->first;
    return entry;
}

void NodeDB::endUpdateNode(const NodePtr& entry)
{
    if (entry)
        endUpdateNode(entry->id());
}

void NodeDB::endUpdateNode(const NodeID& id)
{
    auto open = m_updates.find(id);
    if (open == m_updates.end())
        return;
    // Only the outermost end goes on: begin, begin, end, end counts 1, 2, 1, 0, and signals are
    // sent once, at 0, against the first clone.
    if (--open->first > 0)
        return;
    // Copied and erased before the signals, so a receiver may open a new update of the same entry.
    const NodePtr before = open->second;
    m_updates.erase(open);
    const NodePtr entry = node(id);
    if (!entry)
        return;
    // A changed login or address changes what the camera lets us do.
    const boost::shared_ptr<IPDeviceNode> device = boost::dynamic_pointer_cast<IPDeviceNode>(entry);
    NodeScanRecord camera;
    // Only a present camera whose connection data changed is probed; for others the state stays as
    // it is.
    if (device && device->isPresent() && entry->connectionDiffers(*before) && NodeProbe::probe(id, &camera))
        device->setState(accessState(*device, camera.nodeState));
    notifyUpdate(before, entry);
}

void NodeDB::notifyUpdate(const NodePtr& before, const NodePtr& after)
{
    // connectionDataChanged goes first and only when the connection differs; nodeUpdated follows
    // in either case.
    if (after->connectionDiffers(*before))
        emit connectionDataChanged(after->id());
    emit nodeUpdated(after->id());
}

int NodeDB::nodeBandwidth(const NodeID& id) const
{
    const boost::shared_ptr<IPDeviceNode> device = boost::dynamic_pointer_cast<IPDeviceNode>(node(id));
    // A class of -1 means the camera has none of its own and follows the active environment; clips
    // and unknown ids do the same.
    if (device && device->bandwidth() >= 0)
        return device->bandwidth();
    return bandwidth();
}

// ------------------------------------------------------------ clip entries

NodeHintPtr NodeDB::createNodeHint(int type) const
{
    if (type != eNodeTypeClipFolder && type != eNodeTypeClipFile)
        return NodeHintPtr();
    return NodeHintPtr(new NodeHint(ENodeType(type)));
}

bool NodeDB::newNodeHint(const NodeHintPtr& hint)
{
    if (!hint)
        return false;
    const QString key = NodeHint::locationKey(hint->nodeType());
    if (key.isEmpty() || hint->properties().value(key).isEmpty())
        return false;
    const NodeID id = clipNodeId(*hint);
    // Opening the same clip again is a success with no second entry and no signal.
    if (indexOf(id) >= 0)
        return true;
    NodePtr entry(new Node(id, hint->nodeType()));
    entry->setName(hint->name());
    entry->setProperties(hint->properties());
    entry->setPersistent(false);
    return insertNode(entry);
}

NodeID NodeDB::lookupHint(const NodeHintPtr& hint) const
{
    if (!hint || NodeHint::locationKey(hint->nodeType()).isEmpty())
        return NodeID();
    const NodeID id = clipNodeId(*hint);
    return indexOf(id) >= 0 ? id : NodeID();
}

// ------------------------------------------------------------ environments

void NodeDB::resetEnvironments()
{
    // Sets up the rule that there is at least one environment and that the active key is in the
    // list; removeEnvironment and loadEnvironments hold to it too.
    m_environments.clear();
    Environments::Entry entry;
    entry.key = QLatin1String(kDefaultEnvironmentKey);
    entry.name = QCoreApplication::translate("tq::NodeDB", "Default");
    entry.bandwidth = eBandwidthSlowLocal;
    m_environments.insert(entry);
    m_activeEnvironment = entry.key;
}

Environments NodeDB::environments() const
{
    return m_environments;
}

QString NodeDB::activeEnvironment() const
{
    return m_activeEnvironment;
}

bool NodeDB::setActiveEnvironment(const QString& key)
{
    const Environments::Entry* next = m_environments.entry(key);
    if (!next)
        return false;
    if (key == m_activeEnvironment)
        return true;
    // Taken before the key changes, since globalProxy answers for the active environment.
    const GlobalNetworkProxy previousProxy = globalProxy();
    m_activeEnvironment = key;
    TQ_LOG(1) << L"NodeDB::setActiveEnvironment " << key;
    schedule(&m_pendingActive);
    if (next->proxy != previousProxy)
        schedule(&m_pendingProxy);
    return true;
}

QString NodeDB::addEnvironment(const QString& name)
{
    if (name.trimmed().isEmpty())
        return QString();
    const QString key = m_environments.add(name.trimmed(), bandwidth());
    schedule(&m_pendingEnvironments);
    return key;
}

bool NodeDB::renameEnvironment(const QString& key, const QString& name)
{
    if (name.trimmed().isEmpty() || !m_environments.exists(key))
        return false;
    if (m_environments.name(key) != name.trimmed()) {
        m_environments.rename(key, name.trimmed());
        schedule(&m_pendingEnvironments);
    }
    return true;
}

bool NodeDB::removeEnvironment(const QString& key)
{
    // With a count of 1 the removal is refused, so an environment is left to be active.
    if (!m_environments.exists(key) || m_environments.count() < 2)
        return false;
    // The active key moves to the first other environment before the removal; the other way round,
    // setActiveEnvironment would compare with a default proxy instead of the old one. With default
    // and env-2, removing default makes env-2 active.
    if (key == m_activeEnvironment) {
        for (const auto& other : m_environments.getList()) {
            if (other.first != key) {
                setActiveEnvironment(other.first);
                break;
            }
        }
    }
    m_environments.remove(key);
    schedule(&m_pendingEnvironments);
    return true;
}

int NodeDB::bandwidth() const
{
    const Environments::Entry* active = m_environments.entry(m_activeEnvironment);
    return active ? active->bandwidth : int(eBandwidthSlowLocal);
}

void NodeDB::setBandwidth(int bandwidth)
{
    if (bandwidth < eBandwidthSlowRemote || bandwidth > eBandwidthFastLocal) {
        TQ_LOG(2) << L"NodeDB::setBandwidth - no bandwidth class: " << bandwidth;
        return;
    }
    Environments::Entry* active = m_environments.entry(m_activeEnvironment);
    if (active)
        active->bandwidth = bandwidth;
}

GlobalNetworkProxy NodeDB::globalProxy() const
{
    const Environments::Entry* active = m_environments.entry(m_activeEnvironment);
    return active ? active->proxy : GlobalNetworkProxy();
}

void NodeDB::setGlobalProxy(const GlobalNetworkProxy& proxy)
{
    Environments::Entry* active = m_environments.entry(m_activeEnvironment);
    // An equal proxy is not assigned, which also keeps the stored sealed login of the present one.
    if (!active || active->proxy == proxy)
        return;
    active->proxy = proxy;
    schedule(&m_pendingProxy);
}

// Raises one of the pending flags and queues one delivery for all of them: adding three
// environments in a row gives one environmentsChanged.
void NodeDB::schedule(bool* flag)
{
    *flag = true;
    if (m_deliveryScheduled)
        return;
    m_deliveryScheduled = true;
    QTimer::singleShot(0, this, &NodeDB::deliverPendingSignals);
}

void NodeDB::deliverPendingSignals()
{
    m_deliveryScheduled = false;
    // The flags are copied and lowered before the signals, so a change made by a receiver is
    // scheduled anew and not lost.
    const bool environments = m_pendingEnvironments;
    const bool active = m_pendingActive;
    const bool proxy = m_pendingProxy;
    m_pendingEnvironments = m_pendingActive = m_pendingProxy = false;
    if (environments)
        emit environmentsChanged();
    if (active)
        emit activeEnvironmentChanged();
    if (proxy)
        emit globalProxyDataChanged();
}

// ------------------------------------------------------------ persistence

void NodeDB::clear()
{
    // Drops entries, open updates and awaited cameras without a signal; running scanners are left
    // alone.
    m_nodes.clear();
    m_updates.clear();
    m_awaited.clear();
    m_awaitedBatch.clear();
    m_refusedOfBatch.clear();
    m_lastSaveOnDisk = true;
    resetEnvironments();
}

bool NodeDB::holdsStore(IPersistDestination* destination)
{
    if (!destination)
        return false;
    destination->beginGroup(QLatin1String(kGroupNodeDB));
    // A store counts as whole only with a version and with both arrays passing the check within
    // their limits. The result is kept in a variable so that the group is closed in either case.
    const bool whole = destination->contains(QLatin1String(kKeyVersion))
        && storedArrayIsWhole(destination, QLatin1String(kArrayEnvironments), QLatin1String(kKeyKey), kMaxEnvironments)
        && storedArrayIsWhole(destination, QLatin1String(kArrayNodes), QLatin1String(kKeyID), kMaxNodes);
    destination->endGroup();
    return whole;
}

bool NodeDB::namesEnvironment(IPersistDestination* destination, const QString& key)
{
    if (!destination)
        return false;
    destination->beginGroup(QLatin1String(kGroupNodeDB));
    // Uses the same limit as the load, and stops through the loop condition so that endArray and
    // endGroup still run.
    const int count = qMin(destination->beginReadArray(QLatin1String(kArrayEnvironments)), kMaxEnvironments);
    bool named = false;
    for (int i = 0; !named && i < count; ++i) {
        destination->setArrayIndex(i);
        named = destination->value(QLatin1String(kKeyKey)).toString() == key;
    }
    destination->endArray();
    destination->endGroup();
    return named;
}

void NodeDB::noteSaveOnDisk(bool onDisk)
{
    m_lastSaveOnDisk = onDisk;
}

bool NodeDB::lastSaveOnDisk() const
{
    return m_lastSaveOnDisk;
}

NodeIDList NodeDB::awaitCameras(const NodeIDList& ids, const QString& user, const QString& password)
{
    // Kept so that applyCamera can tell whether an entry still has the login it was entered with.
    m_awaitedUser = user;
    m_awaitedPassword = password;
    QSet<NodeID> answering;
    // Only cameras that answer now form the batch; waiting for the others could hold back
    // awaitedLoginsChecked without end. Of three new ids with two answering, all three are entered
    // and awaited, and the batch holds two.
    for (const NodeScanRecord& camera : NodeProbe::answeringCameras())
        answering.insert(camera.id);
    NodeIDList entered;
    for (const NodeID& id : ids) {
        if (!isUsableId(id) || indexOf(id) >= 0)
            continue;
        boost::shared_ptr<IPDeviceNode> device(new IPDeviceNode(id));
        device->setLogin(user, password);
        m_nodes.append(device);
        entered.append(id);
        m_awaited.insert(id);
        if (answering.contains(id))
            m_awaitedBatch.insert(id);
    }
    if (!entered.isEmpty())
        TQ_LOG(1) << L"NodeDB::awaitCameras - " << entered.size() << L" cameras entered again, "
                  << m_awaitedBatch.size() << L" of them answering";
    return entered;
}

bool NodeDB::load(IPersistDestination* destination)
{
    if (!destination)
        return false;
    clear();
    destination->beginGroup(QLatin1String(kGroupNodeDB));
    const int version = destination->value(QLatin1String(kKeyVersion), kVersion).toInt();
    if (version > kVersion)
        TQ_LOG(2) << L"NodeDB::load - store written by a newer version (" << version << L"), reading what is known";
    loadEnvironments(destination);
    loadNodes(destination);
    destination->endGroup();
    TQ_LOG(1) << L"NodeDB::load - " << m_nodes.size() << L" entries, " << m_environments.count()
              << L" environments";
    return true;
}

void NodeDB::loadEnvironments(IPersistDestination* destination)
{
    // Filled apart from m_environments, so that a store with no usable environment leaves the
    // default set by clear in place.
    Environments environments;
    const int count = boundedCount(destination->beginReadArray(QLatin1String(kArrayEnvironments)), kMaxEnvironments,
                                   L"NodeDB::load", QLatin1String(kArrayEnvironments));
    for (int i = 0; i < count; ++i) {
        destination->setArrayIndex(i);
        Environments::Entry entry;
        entry.key = destination->value(QLatin1String(kKeyKey)).toString();
        entry.name = destination->value(QLatin1String(kKeyName)).toString();
        const int bandwidth = destination->value(QLatin1String(kKeyBandwidth), int(eBandwidthSlowLocal)).toInt();
        entry.bandwidth = bandwidth >= eBandwidthSlowRemote && bandwidth <= eBandwidthFastLocal ? bandwidth
                                                                                                : int(eBandwidthSlowLocal);
        loadProxy(destination, entry.key, &entry.proxy);
        // insert runs only when key and name are usable, and refuses a key already read, so the
        // first of two equal keys stays.
        if (!isUsableId(entry.key) || entry.name.isEmpty() || !environments.insert(entry))
            TQ_LOG(2) << L"NodeDB::load - environment " << i << L" skipped: no usable key or name";
    }
    destination->endArray();
    if (environments.count() > 0) {
        m_environments = environments;
        // Read after endArray, as this key lies beside the array and not in it. A key that names
        // no loaded environment gives way to the first in the list.
        const QString active = destination->value(QLatin1String(kKeyActiveEnvironment)).toString();
        m_activeEnvironment = m_environments.exists(active) ? active : m_environments.getList().first().first;
    }
}

void NodeDB::loadProxy(IPersistDestination* destination, const QString& environment, GlobalNetworkProxy* proxy)
{
    proxy->setUseProxy(destination->value(QLatin1String(kKeyProxyUse), false).toBool());
    proxy->setAddress(destination->value(QLatin1String(kKeyProxyAddress)).toString());
    const int port = destination->value(QLatin1String(kKeyProxyPort), 8080).toInt();
    // A port outside 1 to 65535 becomes 8080: both 0 and 70000 do.
    proxy->setPort(port > 0 && port <= 65535 ? quint16(port) : quint16(8080));
    proxy->setUser(destination->value(QLatin1String(kKeyProxyUser)).toString());
    QStringList exceptions;
    for (const QString& exception : destination->value(QLatin1String(kKeyProxyExceptions)).toStringList()) {
        if (!exception.trimmed().isEmpty())
            exceptions.append(exception.trimmed());
    }
    proxy->setExceptions(exceptions);
    QString password;
    const bool lost = destination->value(QLatin1String(kKeyProxyPasswordLost), false).toBool();
    const QString stored = destination->value(QLatin1String(kKeyProxyPassword)).toString();
    if (lost || !SecretStore::unprotect(stored, &password)) {
        // Kept as it stands: the key that sealed it may come back.
        if (!lost)
            proxy->keepStoredLogin(proxy->user(), stored);
        // The user name is emptied only now, as keepStoredLogin above reads it.
        proxy->setUser(QString());
        proxy->setPasswordUnreadable(true);
        TQ_LOG(2) << L"NodeDB::load - the stored proxy login of environment " << environment
                  << L" cannot be read; it must be entered again";
    } else {
        // Has to come before keepStoredLogin, since setPassword clears the stored login.
        proxy->setPassword(password);
        // A value of the older form is sealed at the next save.
        if (SecretStore::isProtected(stored))
            proxy->keepStoredLogin(proxy->user(), stored);
    }
}

void NodeDB::loadNodes(IPersistDestination* destination)
{
    const int count = boundedCount(destination->beginReadArray(QLatin1String(kArrayNodes)), kMaxNodes,
                                   L"NodeDB::load", QLatin1String(kArrayNodes));
    QSet<NodeID> loaded;
    int absent = 0;
    for (int i = 0; i < count; ++i) {
        destination->setArrayIndex(i);
        if (!destination->contains(QLatin1String(kKeyID))) {
            ++absent; // a count larger than the entries: one line for all of them
            continue;
        }
        const QString id = destination->value(QLatin1String(kKeyID)).toString();
        const int type = destination->value(QLatin1String(kKeyType), int(eNodeTypeIPDevice)).toInt();
        if (!isUsableId(id) || loaded.contains(id)) {
            TQ_LOG(2) << L"NodeDB::load - entry " << i << L" skipped: no usable or a repeated id";
            continue;
        }
        NodePtr entry;
        if (type == eNodeTypeIPDevice)
            entry.reset(new IPDeviceNode(id));
        else if (type == eNodeTypeClipFolder || type == eNodeTypeClipFile)
            entry.reset(new Node(id, ENodeType(type)));
        if (!entry || !entry->load(destination)) {
            TQ_LOG(2) << L"NodeDB::load - entry " << id << L" skipped: unknown type " << type;
            continue;
        }
        // Only the user removes a camera: a flag that cannot be read keeps
        // the entry persistent, so the next save does not drop it.
        bool readable = true;
        // Set after entry->load, because Node::load makes the entry persistent itself.
        entry->setPersistent(storedFlag(destination->value(QLatin1String(kKeyPersistent)), true, &readable));
        if (!readable)
            TQ_LOG(2) << L"NodeDB::load - entry " << id << L": unreadable persistence flag, kept as persistent";
        m_nodes.append(entry);
        loaded.insert(id);
    }
    destination->endArray();
    if (absent > 0)
        TQ_LOG(2) << L"NodeDB::load - " << absent << L" entries skipped: no id";
}

void NodeDB::save(IPersistDestination* destination, bool temporaryToo) const
{
    if (!destination)
        return;
    // The old group goes first, or left-over keys, such as a password mark or entries beyond the
    // new array size, would stay beside the new ones.
    destination->remove(QLatin1String(kGroupNodeDB));
    destination->beginGroup(QLatin1String(kGroupNodeDB));
    destination->setValue(QLatin1String(kKeyVersion), kVersion);
    destination->setValue(QLatin1String(kKeyActiveEnvironment), m_activeEnvironment);

    const QList<Environments::Entry> entries = m_environments.entries();
    destination->beginWriteArray(QLatin1String(kArrayEnvironments), entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        const Environments::Entry& entry = entries.at(i);
        destination->setArrayIndex(i);
        destination->setValue(QLatin1String(kKeyKey), entry.key);
        destination->setValue(QLatin1String(kKeyName), entry.name);
        destination->setValue(QLatin1String(kKeyBandwidth), entry.bandwidth);
        destination->setValue(QLatin1String(kKeyProxyUse), entry.proxy.useProxy());
        destination->setValue(QLatin1String(kKeyProxyAddress), entry.proxy.address());
        destination->setValue(QLatin1String(kKeyProxyPort), int(entry.proxy.port()));
        destination->setValue(QLatin1String(kKeyProxyExceptions), entry.proxy.exceptions());
        // The login is written in one of these ways: unreadable, as it was stored; unchanged, in
        // its stored sealed form; empty, as an empty value; new, sealed now; or, when sealing
        // fails, as a mark that loadProxy reads as unreadable. The password does not go out in the
        // clear.
        QString sealed;
        if (entry.proxy.passwordUnreadable()) {
            // Still unreadable: kept as it stands (or its mark) until a new
            // login is given.
            destination->setValue(QLatin1String(kKeyProxyUser), entry.proxy.storedUser());
            if (entry.proxy.storedPassword().isEmpty())
                destination->setValue(QLatin1String(kKeyProxyPasswordLost), true);
            else
                destination->setValue(QLatin1String(kKeyProxyPassword), entry.proxy.storedPassword());
            continue;
        }
        destination->setValue(QLatin1String(kKeyProxyUser), entry.proxy.user());
        // A stored form that is still there means no password was set since the load, so it is
        // written without needing the key.
        if (!entry.proxy.storedPassword().isEmpty()) {
            destination->setValue(QLatin1String(kKeyProxyPassword), entry.proxy.storedPassword());
        } else if (entry.proxy.password().isEmpty()) {
            destination->setValue(QLatin1String(kKeyProxyPassword), QString());
        } else if (SecretStore::protect(entry.proxy.password(), &sealed)) {
            destination->setValue(QLatin1String(kKeyProxyPassword), sealed);
        } else {
            destination->setValue(QLatin1String(kKeyProxyPasswordLost), true);
            TQ_LOG(2) << L"NodeDB::save - the proxy login of environment " << entry.key
                      << L" cannot be sealed and is not stored";
        }
    }
    destination->endArray();

    QList<NodePtr> stored;
    for (const NodePtr& entry : m_nodes) {
        if (temporaryToo || entry->isPersistent())
            stored.append(entry);
    }
    destination->beginWriteArray(QLatin1String(kArrayNodes), stored.size());
    for (int i = 0; i < stored.size(); ++i) {
        destination->setArrayIndex(i);
        destination->setValue(QLatin1String(kKeyID), stored.at(i)->id());
        destination->setValue(QLatin1String(kKeyType), int(stored.at(i)->type()));
        destination->setValue(QLatin1String(kKeyPersistent), stored.at(i)->isPersistent());
        // Writes under the same array index as the id, type and flag above, so a subclass must not
        // reuse those key names.
        stored.at(i)->save(destination);
    }
    destination->endArray();
    destination->endGroup();
    destination->sync();
}

// --------------------------------------------------------------- scanners

bool NodeDB::startScanners(const char* names, quint32 flags, int options)
{
    Q_UNUSED(flags);
    Q_UNUSED(options);
    bool any = false;
    const QStringList requested = QString::fromLatin1(names ? names : "").split(QLatin1Char(','));
    for (const QString& item : requested) {
        const QString name = item.trimmed();
        if (name.compare(QLatin1String("mDNS"), Qt::CaseInsensitive) != 0) {
            if (!name.isEmpty())
                TQ_LOG(2) << L"NodeDB::startScanners - unknown scanner " << name;
            continue;
        }
        // Set also when the scanner runs already: the result says whether a known scanner was
        // named, not whether one was started. "mDNS, abc" gives true and logs abc as unknown.
        any = true;
        const QString key = QStringLiteral("mDNS");
        if (m_scanners.contains(key))
            continue;
        NodeScanner* scanner = new NodeScanner(key, s_scanSpreadMs, this);
        connect(scanner, &NodeScanner::started, this, &NodeDB::scannerStarted);
        connect(scanner, &NodeScanner::found, this, &NodeDB::scannerFound);
        connect(scanner, &NodeScanner::lost, this, &NodeDB::scannerLost);
        m_scanners.insert(key, scanner);
        // Started after the connections, so no early signal is missed.
        scanner->start();
        TQ_LOG(1) << L"NodeDB::startScanners - " << key << L" started";
    }
    return any;
}

void NodeDB::stopScanners(const QSet<QString>& names)
{
    // A copy of the names, since the loop takes entries out of m_scanners.
    const QStringList running = m_scanners.keys();
    for (const QString& name : running) {
        // An empty set selects each running scanner; otherwise names match without case, so "mdns"
        // stops mDNS.
        bool wanted = names.isEmpty();
        for (const QString& requested : names)
            wanted = wanted || requested.compare(name, Qt::CaseInsensitive) == 0;
        if (!wanted)
            continue;
        delete m_scanners.take(name);
        TQ_LOG(1) << L"NodeDB::stopScanners - " << name << L" stopped";
    }
}

QStringList NodeDB::runningScanners() const
{
    return m_scanners.keys();
}

QString NodeDB::networkProblem() const
{
    return DeviceDirectory::instance()->startProblem();
}

QString NodeDB::keepCameraState()
{
    // Emptied first, so that an earlier problem does not outlive a start that reports none.
    m_cameraStateProblem.clear();
    KeptCameraState::start(&m_cameraStateProblem);
    return m_cameraStateProblem;
}

QString NodeDB::cameraStateProblem() const
{
    return m_cameraStateProblem;
}

void NodeDB::stopKeepingCameraState()
{
    KeptCameraState::finish();
}

QStringList NodeDB::cameraStateFiles()
{
    return KeptCameraState::keptFiles();
}

void NodeDB::judgeCameraStateKeyBy(const QStringList& files)
{
    KeptCameraState::judgeKeyBy(files);
}

void NodeDB::setScanSpread(int milliseconds)
{
    // A negative spread counts as 0. startScanners reads the value when it creates a scanner, so
    // set it before.
    s_scanSpreadMs = qMax(0, milliseconds);
}

void NodeDB::scannerFound(const NodeScanRecord& camera)
{
    applyCamera(camera, true);
}

bool NodeDB::refreshNode(const NodeID& id)
{
    NodeScanRecord camera;
    const NodePtr entry = node(id);
    if (!entry || !entry->isPresent() || !NodeProbe::probe(id, &camera))
        return false;
    applyCamera(camera, false);
    return true;
}

bool NodeDB::enterNode(const NodeID& id)
{
    NodeScanRecord camera;
    // The answer must carry the id asked for, because applyCamera files it under camera.id and
    // would otherwise enter another camera.
    if (node(id) || !NodeProbe::probe(id, &camera) || camera.id != id)
        return false;
    applyCamera(camera, true);
    return true;
}

void NodeDB::applyCamera(const NodeScanRecord& camera, bool announce)
{
    NodePtr entry = node(camera.id);
    // Decides the signals at the end: an entry made here gets no nodeUpdated, only nodeInserted
    // when announce is set.
    const bool known = bool(entry);
    if (!entry) {
        boost::shared_ptr<IPDeviceNode> device(new IPDeviceNode(camera.id));
        device->setName(camera.name);
        device->setControlMode(camera.controlMode);
        device->setBandwidth(camera.bandwidth);
        entry = device;
        m_nodes.append(entry);
    }
    const boost::shared_ptr<IPDeviceNode> device = boost::dynamic_pointer_cast<IPDeviceNode>(entry);
    if (!device) {
        TQ_LOG(2) << L"NodeDB::applyCamera - " << camera.id << L" names an entry that is no camera";
        return;
    }
    // Discovery refreshes what the camera says about itself; the name, the
    // login, the control mode and the bandwidth class stay the user's.
    const NodePtr before = device->clone();
    const bool wasPresent = device->isPresent();
    const bool awaited = m_awaited.contains(camera.id);
    if (awaited) {
        // Entered again from the cameras in use, knowing nothing but the
        // login: what a camera found anew takes.
        if (device->name().isEmpty())
            device->setName(camera.name);
        device->setControlMode(camera.controlMode);
        device->setBandwidth(camera.bandwidth);
    }
    device->setModel(camera.model);
    device->setFirmwareVersion(camera.firmware);
    device->setHostAddress(camera.address);
    device->setPort(camera.port);
    device->setUseSSL(camera.ssl);
    device->setSecondAddress(camera.secondAddress, camera.secondPort);
    if (camera.factoryAddress.isEmpty())
        device->properties().remove(QLatin1String(kFactoryIP));
    else
        device->properties().add(tqgen::StringProperty(QLatin1String(kFactoryIP), camera.factoryAddress));
    device->setState(accessState(*device, camera.nodeState));
    device->setPresent(true);
    // Only a camera that lets logins in can say whether it takes one (not
    // one in privacy mode, say): the others are checked when found again.
    const bool check = awaited && camera.nodeState == eNodeStateReachable;
    bool refused = false;
    // A login changed since awaitCameras is left alone; the camera then counts as checked and not
    // refused.
    if (check && device->userName() == m_awaitedUser && device->password() == m_awaitedPassword) {
        if (device->state() != eNodeStateReachable) {
            // The login the search gives a camera, when it takes it.
            const QString user = ApplDefaults::factoryUserName();
            const QString password = ApplDefaults::factoryPassword();
            const bool factory = NodeProbe::acceptsLogin(camera.id, user, password);
            // When neither login is taken, the entry is left with none, and the next line gives it
            // eNodeStateFound.
            device->setLogin(factory ? user : QString(), factory ? password : QString());
            device->setState(accessState(*device, camera.nodeState));
            refused = !factory;
            if (refused)
                TQ_LOG(2) << L"NodeDB::applyCamera - " << camera.id
                          << L" refuses the login it was entered with and the factory login";
        }
        if (!refused)
            device->setLoginValid(true);
    }
    if (known)
        notifyUpdate(before, device);
    // Also true for a camera from the store that is found for the first time in this run, so
    // nodeInserted can come for an entry already in the list.
    if (!wasPresent && announce) {
        TQ_LOG(1) << L"NodeDB::applyCamera - found " << camera.id;
        emit nodeInserted(camera.id);
    }
    // Last, so that awaitedLoginsChecked comes after the entry is complete and its other signals
    // are sent.
    if (awaited)
        settleAwaited(camera.id, check, refused);
}

void NodeDB::settleAwaited(const NodeID& id, bool checked, bool refused)
{
    // An unchecked camera stays awaited and is tried when found again, but it still leaves the
    // batch below, so it does not hold up the others.
    if (checked)
        m_awaited.remove(id);
    // Not in the batch: it was not answering at awaitCameras or has left the batch unchecked, so a
    // refusal is reported alone.
    if (!m_awaitedBatch.remove(id)) {
        if (refused)
            emit awaitedLoginsChecked(NodeIDList{ id });
        return;
    }
    if (refused)
        m_refusedOfBatch.append(id);
    if (!m_awaitedBatch.isEmpty())
        return;
    // A batch of A, B and C with B refused sends one signal with B when the last of them leaves;
    // with none refused the list is empty. The list is copied and cleared first, so a receiver can
    // call awaitCameras again.
    const NodeIDList batch = m_refusedOfBatch;
    m_refusedOfBatch.clear();
    emit awaitedLoginsChecked(batch);
}

void NodeDB::scannerLost(const NodeID& id)
{
    const NodePtr entry = node(id);
    if (!entry || !entry->isPresent())
        return;
    // The entry stays in the list with its login; only presence and state go back, and applyCamera
    // sets both when the camera returns.
    entry->setPresent(false);
    entry->setState(eNodeStateUnknown);
    TQ_LOG(1) << L"NodeDB::scannerLost - lost " << id;
    emit nodeLost(id);
}

} // namespace tq
