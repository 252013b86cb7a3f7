#pragma once

#include "devicestore/Node.h"

namespace tq {

// A camera or door station in the device store: where it answers, with
// which login, and the bandwidth class it is used with. Reached from a
// tq::Node with boost::dynamic_pointer_cast.
class IPDeviceNode : public Node
{
public:
    explicit IPDeviceNode(const NodeID& id);
    ~IPDeviceNode() override;

    void setHostAddress(const QString& address);
    void setPort(quint16 port);
    void setUseSSL(bool on);
    void setSecondAddress(const QString& address, quint16 port);

    // The login the program uses for the camera. Kept in the store file in
    // sealed form only (tq::SecretStore), never in the clear.
    QString userName() const;
    QString password() const;
    // Sets the login; clears loginUnreadable, unless the login given is
    // empty (nothing was entered).
    void setLogin(const QString& user, const QString& password);
    // Whether the login is meant to be used (set after the program gave the
    // camera its access data).
    bool loginValid() const;
    void setLoginValid(bool valid);
    // True when the stored login could not be opened at load (a damaged
    // value, or the key that sealed it is gone): the login is then empty
    // and the camera needs its access data again. Not an empty password.
    // What was stored is saved again as it stands until a new login is
    // set, so that the key put back opens it again.
    bool loginUnreadable() const;

    // The camera's own bandwidth class (tq::ENodeBandwidth), or -1 when it
    // follows the class of the active network environment.
    int bandwidth() const;
    void setBandwidth(int bandwidth);

    // A text naming the device for the software update check (its model).
    QString description() const;
    // The factory address with dots ("10.17.3.21"), from "FactoryIP".
    QString factoryAddress() const;

    // "address:port", the value the session window compares to tell whether
    // an update of the entry needs the camera's view rebuilt.
    virtual QString hostAndPort() const;

    NodePtr clone() const override;
    bool connectionDiffers(const Node& other) const override;
    void save(IPersistDestination* destination) const override;
    bool load(IPersistDestination* destination) override;

protected:
    IPDeviceNode(const IPDeviceNode& other) = default;

private:
    // The login as the store holds it (as read, then as last written): kept
    // as it stands while it cannot be opened, and written again while the
    // login set cannot be sealed.
    struct StoredLogin
    {
        bool held = false;
        QString user;
        QString password; // the sealed form, or empty with lost
        bool lost = false;
        bool valid = false;
        // The login set is still the one stored.
        bool current = false;
    };
    void writeStored(IPersistDestination* destination) const;

    QString m_user;
    QString m_password;
    bool m_loginValid;
    bool m_loginUnreadable;
    int m_bandwidth;
    mutable StoredLogin m_stored;
};

} // namespace tq
