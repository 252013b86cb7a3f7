#pragma once

#include "TqTypes.h"
#include "NodeTypes.h"
#include "devicestore/PropertySet.h"

#include <QString>

#include <boost/shared_ptr.hpp>

namespace tq {

class IPersistDestination;
class Node;
class NodeDB;

typedef boost::shared_ptr<Node> NodePtr;

// An entry of the device store: a camera (the derived tq::IPDeviceNode) or
// a clip folder or file opened in the player. Entries are handed out as
// shared pointers by tq::NodeDB::node; change one only between
// tq::NodeDB::beginUpdateNode and endUpdateNode, so that views hear of it.
// Names and other texts come from the cameras: show them, never use them
// as file names or settings groups.
class Node
{
public:
    Node(const NodeID& id, ENodeType type);
    virtual ~Node();

    NodeID id() const;
    ENodeType type() const;

    QString name() const;
    void setName(const QString& name);
    QString model() const;
    void setModel(const QString& model);
    // Firmware version as the camera reports it ("4.1.4.20").
    QString firmwareVersion() const;
    void setFirmwareVersion(const QString& version);
    // tq::ENodeState
    int state() const;
    void setState(int state);
    // tq::ENodeControl
    int controlMode() const;
    void setControlMode(int mode);

    QString hostAddress() const;
    quint16 port() const;
    bool useSSL() const;
    // Address and port through a router; empty and 0 when there is none.
    QString secondAddress() const;
    quint16 secondPort() const;

    // Named text properties ("FactoryIP" of a camera, "Path" or "Filename"
    // of a clip). An entry has a handful; the store file's list of them is
    // read up to kMaxProperties.
    static constexpr int kMaxProperties = 64;
    const tqgen::PropertySet& properties() const;
    tqgen::PropertySet& properties();
    void setProperties(const tqgen::PropertySet& properties);

    // Entries that are not persistent (clips opened in the player) are
    // left out when the store is saved. Clip entries start non-persistent;
    // cameras persistent.
    bool isPersistent() const;
    virtual void setPersistent(bool persistent);

    // Found by a scanner in this run and not lost since.
    bool isPresent() const;

    // A copy of the entry with its dynamic type.
    virtual NodePtr clone() const;
    // True when address, port, SSL, second address or the login differ.
    virtual bool connectionDiffers(const Node& other) const;

    // One entry of the store's node array (the current array index of
    // destination). load answers false for an entry that is not usable.
    virtual void save(IPersistDestination* destination) const;
    virtual bool load(IPersistDestination* destination);

protected:
    Node(const Node& other) = default;
    Node& operator=(const Node& other) = default;

    void setHost(const QString& address, quint16 port);
    void setSSL(bool on);
    void setSecondHost(const QString& address, quint16 port);

private:
    friend class NodeDB;
    void setPresent(bool present);

    NodeID m_id;
    ENodeType m_type;
    QString m_name;
    QString m_model;
    QString m_firmwareVersion;
    int m_state;
    int m_controlMode;
    QString m_hostAddress;
    quint16 m_port;
    bool m_useSSL;
    QString m_secondAddress;
    quint16 m_secondPort;
    tqgen::PropertySet m_properties;
    bool m_persistent;
    bool m_present;
};

} // namespace tq
