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
    destination->setValue(QLatin1String(kKeyUser), m_user);
    QString sealed;
    if (m_loginUnreadable) {
        // Still unreadable: keep the mark until a new login is given.
        destination->setValue(QLatin1String(kKeyPasswordLost), true);
    } else if (m_password.isEmpty()) {
        destination->setValue(QLatin1String(kKeyPassword), QString());
    } else if (SecretStore::protect(m_password, &sealed)) {
        destination->setValue(QLatin1String(kKeyPassword), sealed);
    } else {
        // Never fall back to the clear text: the login is lost instead and
        // the next start asks for it.
        destination->setValue(QLatin1String(kKeyPasswordLost), true);
        TQ_LOG(2) << L"IPDeviceNode::save - the login of " << id() << L" cannot be sealed and is not stored";
    }
    destination->setValue(QLatin1String(kKeyLoginValid), m_loginValid);
    destination->setValue(QLatin1String(kKeyBandwidth), m_bandwidth);
}

bool IPDeviceNode::load(IPersistDestination* destination)
{
    if (!Node::load(destination))
        return false;
    m_user = destination->value(QLatin1String(kKeyUser)).toString();
    m_password.clear();
    m_loginUnreadable = false;
    const QString stored = destination->value(QLatin1String(kKeyPassword)).toString();
    QString clear;
    if (destination->value(QLatin1String(kKeyPasswordLost), false).toBool()) {
        m_loginUnreadable = true;
    } else if (!SecretStore::unprotect(stored, &clear)) {
        m_loginUnreadable = true;
    } else {
        m_password = clear;
    }
    if (m_loginUnreadable) {
        m_user.clear();
        TQ_LOG(2) << L"IPDeviceNode::load - the stored login of " << id()
                  << L" cannot be read; the camera needs its access data again";
    }
    m_loginValid = !m_loginUnreadable && destination->value(QLatin1String(kKeyLoginValid), false).toBool();
    setBandwidth(destination->value(QLatin1String(kKeyBandwidth), -1).toInt());
    return true;
}

} // namespace tq
