/*
 * Holds the proxy settings of one environment as plain values, with two forms of the login: the
 * one in use and the one read from the store. NodeDB fills it at load and reads it at save. The
 * stored form lives until setPassword drops it, so where a load calls both, keepStoredLogin has to
 * come after setPassword.
 */
#include "devicestore/GlobalNetworkProxy.h"

namespace tq {

GlobalNetworkProxy::GlobalNetworkProxy()
    : m_useProxy(false)
    , m_port(8080)
    , m_passwordUnreadable(false)
{
}

bool GlobalNetworkProxy::useProxy() const
{
    return m_useProxy;
}

void GlobalNetworkProxy::setUseProxy(bool use)
{
    m_useProxy = use;
}

QString GlobalNetworkProxy::address() const
{
    return m_address;
}

void GlobalNetworkProxy::setAddress(const QString& address)
{
    m_address = address;
}

quint16 GlobalNetworkProxy::port() const
{
    return m_port;
}

void GlobalNetworkProxy::setPort(quint16 port)
{
    m_port = port;
}

QString GlobalNetworkProxy::user() const
{
    return m_user;
}

void GlobalNetworkProxy::setUser(const QString& user)
{
    m_user = user;
}

QString GlobalNetworkProxy::password() const
{
    return m_password;
}

void GlobalNetworkProxy::setPassword(const QString& password)
{
    m_password = password;
    // A new password makes the stored login obsolete; left in place, NodeDB::save would write the
    // old sealed password instead of this one.
    m_passwordUnreadable = false;
    m_storedUser.clear();
    m_storedPassword.clear();
}

bool GlobalNetworkProxy::passwordUnreadable() const
{
    return m_passwordUnreadable;
}

void GlobalNetworkProxy::setPasswordUnreadable(bool unreadable)
{
    m_passwordUnreadable = unreadable;
    // Only the password in use goes; the stored login stays for the next save.
    if (unreadable)
        m_password.clear();
}

void GlobalNetworkProxy::keepStoredLogin(const QString& user, const QString& sealedPassword)
{
    m_storedUser = user;
    m_storedPassword = sealedPassword;
}

QString GlobalNetworkProxy::storedUser() const
{
    return m_storedUser;
}

QString GlobalNetworkProxy::storedPassword() const
{
    return m_storedPassword;
}

QStringList GlobalNetworkProxy::exceptions() const
{
    return m_exceptions;
}

void GlobalNetworkProxy::setExceptions(const QStringList& exceptions)
{
    m_exceptions = exceptions;
}

bool GlobalNetworkProxy::operator==(const GlobalNetworkProxy& other) const
{
    // The stored login is left out: two proxies that differ only in it are equal.
    return m_useProxy == other.m_useProxy && m_address == other.m_address && m_port == other.m_port
        && m_user == other.m_user && m_password == other.m_password && m_exceptions == other.m_exceptions
        && m_passwordUnreadable == other.m_passwordUnreadable;
}

bool GlobalNetworkProxy::operator!=(const GlobalNetworkProxy& other) const
{
    return !(*this == other);
}

} // namespace tq
