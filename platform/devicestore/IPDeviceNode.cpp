#include "devicestore/IPDeviceNode.h"

#include "LogQt.h"
#include "basis/SecretStore.h"
#include "LogStream.h"
#include "interfaces/IPersistDestination.h"
#include "devicestore/StringProperty.h"

namespace tq {

namespace {

const char kKeyUser[] = "User";
const char kKeyPassword[] = "Password";
const char kKeyPasswordLost[] = "PasswordLost";
const char kKeyLoginValid[] = "LoginValid";
const char kKeyBandwidth[] = "Bandwidth";

} // namespace

IPDeviceNode::IPDeviceNode(const NodeID& id)
    : Node(id, eNodeTypeIPDevice)
    , m_loginValid(false)
    , m_loginUnreadable(false)
    , m_bandwidth(-1)
{
}

IPDeviceNode::~IPDeviceNode() = default;

void IPDeviceNode::setHostAddress(const QString& address)
{
    setHost(address, port());
}

void IPDeviceNode::setPort(quint16 port)
{
    setHost(hostAddress(), port);
}

void IPDeviceNode::setUseSSL(bool on)
{
    setSSL(on);
}

void IPDeviceNode::setSecondAddress(const QString& address, quint16 port)
{
    setSecondHost(address, port);
}

QString IPDeviceNode::userName() const
{
    return m_user;
}

QString IPDeviceNode::password() const
{
    return m_password;
}

void IPDeviceNode::setLogin(const QString& user, const QString& password)
{
    // An unreadable login given back as it reads (empty, as a step undone
    // gives it) is no new login: it stays as the store holds it.
    if (m_loginUnreadable && user.isEmpty() && password.isEmpty())
        return;
    // The stored form stays the fallback of a save that cannot seal.
    if (m_loginUnreadable || user != m_user || password != m_password)
        m_stored.current = false;
    m_user = user;
    m_password = password;
    m_loginUnreadable = false;
}

bool IPDeviceNode::loginValid() const
{
    return m_loginValid;
}

void IPDeviceNode::setLoginValid(bool valid)
{
    m_loginValid = valid;
}

bool IPDeviceNode::loginUnreadable() const
{
    return m_loginUnreadable;
}

int IPDeviceNode::bandwidth() const
{
    return m_bandwidth;
}

void IPDeviceNode::setBandwidth(int bandwidth)
{
    m_bandwidth = bandwidth >= eBandwidthSlowRemote && bandwidth <= eBandwidthFastLocal ? bandwidth : -1;
}

QString IPDeviceNode::description() const
{
    return model();
}

QString IPDeviceNode::factoryAddress() const
{
    QString address = tqgen::StringProperty::getValue(properties(), QStringLiteral("FactoryIP"), QString());
    return address.replace(QLatin1Char('_'), QLatin1Char('.'));
}

QString IPDeviceNode::hostAndPort() const
{
    return hostAddress() + QLatin1Char(':') + QString::number(port());
}

NodePtr IPDeviceNode::clone() const
{
    return NodePtr(new IPDeviceNode(*this));
}

bool IPDeviceNode::connectionDiffers(const Node& other) const
{
    if (Node::connectionDiffers(other))
        return true;
    const IPDeviceNode* device = dynamic_cast<const IPDeviceNode*>(&other);
    return !device || device->m_user != m_user || device->m_password != m_password
        || device->m_loginValid != m_loginValid;
}

void IPDeviceNode::save(IPersistDestination* destination) const
{
    Node::save(destination);
    QString sealed;
    if (m_loginUnreadable) {
        // Still unreadable: kept as it stands until a new login is given,
        // so that the key that sealed it opens it again once it is back.
    } else if (m_stored.held && m_stored.current) {
        // Unchanged since it was read or written: written as it stands,
        // which needs no key at hand.
        m_stored.valid = m_loginValid;
    } else if (m_password.isEmpty() || SecretStore::protect(m_password, &sealed)) {
        m_stored = StoredLogin{ true, m_user, sealed, false, m_loginValid, true };
    } else if (m_stored.held) {
        // Never the clear text nor an empty password: the login the store
        // held before stays.
        TQ_LOG(3) << L"IPDeviceNode::save - the new login of " << id() << L" cannot be sealed (key file "
                  << SecretStore::keyFilePath() << L"); the login stored before is kept";
    } else {
        m_stored = StoredLogin{ true, m_user, QString(), true, m_loginValid, false };
        TQ_LOG(3) << L"IPDeviceNode::save - the login of " << id() << L" cannot be sealed (key file "
                  << SecretStore::keyFilePath() << L") and is not stored";
    }
    writeStored(destination);
    destination->setValue(QLatin1String(kKeyBandwidth), m_bandwidth);
}

void IPDeviceNode::writeStored(IPersistDestination* destination) const
{
    destination->setValue(QLatin1String(kKeyUser), m_stored.user);
    if (m_stored.lost)
        destination->setValue(QLatin1String(kKeyPasswordLost), true);
    else
        destination->setValue(QLatin1String(kKeyPassword), m_stored.password);
    destination->setValue(QLatin1String(kKeyLoginValid), m_stored.valid);
}

bool IPDeviceNode::load(IPersistDestination* destination)
{
    if (!Node::load(destination))
        return false;
    m_user = destination->value(QLatin1String(kKeyUser)).toString();
    m_password.clear();
    m_loginUnreadable = false;
    const QString stored = destination->value(QLatin1String(kKeyPassword)).toString();
    m_stored = StoredLogin();
    m_stored.user = m_user;
    m_stored.password = stored;
    m_stored.lost = destination->value(QLatin1String(kKeyPasswordLost), false).toBool();
    m_stored.valid = destination->value(QLatin1String(kKeyLoginValid), false).toBool();
    QString clear;
    if (m_stored.lost || !SecretStore::unprotect(stored, &clear)) {
        m_loginUnreadable = true;
        m_stored.held = true;
    } else {
        m_password = clear;
        // A value of the older form is sealed at the next save.
        m_stored.held = SecretStore::isProtected(stored);
        m_stored.current = m_stored.held;
    }
    if (m_loginUnreadable) {
        m_user.clear();
        TQ_LOG(2) << L"IPDeviceNode::load - the stored login of " << id()
                  << L" cannot be read; the camera needs its access data again";
    }
    m_loginValid = !m_loginUnreadable && m_stored.valid;
    setBandwidth(destination->value(QLatin1String(kKeyBandwidth), -1).toInt());
    return true;
}

} // namespace tq
