#pragma once

#include <QString>
#include <QStringList>

namespace tq {

// The HTTP proxy of a network environment. The device store keeps one per
// environment; tq::NodeDB::globalProxy answers the active environment's.
// The password is kept in sealed form in the store file and never logged.
class GlobalNetworkProxy
{
public:
    GlobalNetworkProxy();

    bool useProxy() const;
    void setUseProxy(bool use);
    QString address() const;
    void setAddress(const QString& address);
    quint16 port() const;
    void setPort(quint16 port);
    QString user() const;
    void setUser(const QString& user);
    QString password() const;
    // Sets the password; clears passwordUnreadable.
    void setPassword(const QString& password);
    // True when the stored proxy login could not be opened at load: user
    // and password are then empty and must be entered again.
    bool passwordUnreadable() const;
    void setPasswordUnreadable(bool unreadable);
    // The login as the store holds it (user and sealed password), kept from
    // the load until a new password is set: saved again as it stands, so
    // that a save needs no key at hand and a password that cannot be opened
    // now is opened again by the key that sealed it once that is back.
    // Empty when there is none to keep.
    void keepStoredLogin(const QString& user, const QString& sealedPassword);
    QString storedUser() const;
    QString storedPassword() const;
    // Hosts reached directly: names ("camera.local"), domains
    // ("*.example.com") or networks ("192.168.0.0/16").
    QStringList exceptions() const;
    void setExceptions(const QStringList& exceptions);

    bool operator==(const GlobalNetworkProxy& other) const;
    bool operator!=(const GlobalNetworkProxy& other) const;

private:
    bool m_useProxy;
    QString m_address;
    quint16 m_port;
    QString m_user;
    QString m_password;
    QStringList m_exceptions;
    bool m_passwordUnreadable;
    QString m_storedUser;
    QString m_storedPassword;
};

} // namespace tq
