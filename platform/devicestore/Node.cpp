/*
 * Holds the data common to the entries of the device store and writes it to, or reads it from, the
 * array element the caller has selected. The setters only assign; NodeDB compares a clone taken
 * before a change with the entry after it, through connectionDiffers, to decide which signals to
 * send. State and presence belong to the current run: save leaves them out and load resets them.
 */
#include "devicestore/Node.h"

#include "commontools/BoundedCount.h"
#include "interfaces/IPersistDestination.h"
#include "devicestore/StringProperty.h"

namespace tq {

namespace {

const char kKeyName[] = "Name";
const char kKeyModel[] = "Model";
const char kKeyFirmware[] = "Firmware";
const char kKeyControl[] = "Control";
const char kKeyAddress[] = "Address";
const char kKeyPort[] = "Port";
const char kKeySSL[] = "SSL";
const char kKeySecondAddress[] = "SecondAddress";
const char kKeySecondPort[] = "SecondPort";
const char kArrayProperties[] = "Properties";
const char kKeyPropertyKey[] = "Key";
const char kKeyPropertyValue[] = "Value";

} // namespace

// Only a camera starts persistent. Control starts at full and both ports at 0 until a scan, a load
// or a setter supplies them.
Node::Node(const NodeID& id, ENodeType type)
    : m_id(id)
    , m_type(type)
    , m_state(eNodeStateUnknown)
    , m_controlMode(eNodeControlFull)
    , m_port(0)
    , m_useSSL(false)
    , m_secondPort(0)
    , m_persistent(type == eNodeTypeIPDevice)
    , m_present(false)
{
}

Node::~Node() = default;

NodeID Node::id() const
{
    return m_id;
}

ENodeType Node::type() const
{
    return m_type;
}

QString Node::name() const
{
    return m_name;
}

void Node::setName(const QString& name)
{
    m_name = name;
}

QString Node::model() const
{
    return m_model;
}

void Node::setModel(const QString& model)
{
    m_model = model;
}

QString Node::firmwareVersion() const
{
    return m_firmwareVersion;
}

void Node::setFirmwareVersion(const QString& version)
{
    m_firmwareVersion = version;
}

int Node::state() const
{
    return m_state;
}

void Node::setState(int state)
{
    m_state = state;
}

int Node::controlMode() const
{
    return m_controlMode;
}

void Node::setControlMode(int mode)
{
    m_controlMode = mode;
}

QString Node::hostAddress() const
{
    return m_hostAddress;
}

quint16 Node::port() const
{
    return m_port;
}

bool Node::useSSL() const
{
    return m_useSSL;
}

QString Node::secondAddress() const
{
    return m_secondAddress;
}

quint16 Node::secondPort() const
{
    return m_secondPort;
}

const tqgen::PropertySet& Node::properties() const
{
    return m_properties;
}

// Gives the live set, so a change through it takes effect at once and sends no signal by itself.
tqgen::PropertySet& Node::properties()
{
    return m_properties;
}

void Node::setProperties(const tqgen::PropertySet& properties)
{
    m_properties = properties;
}

bool Node::isPersistent() const
{
    return m_persistent;
}

void Node::setPersistent(bool persistent)
{
    m_persistent = persistent;
}

bool Node::isPresent() const
{
    return m_present;
}

void Node::setPresent(bool present)
{
    m_present = present;
}

void Node::setHost(const QString& address, quint16 port)
{
    m_hostAddress = address;
    m_port = port;
}

void Node::setSSL(bool on)
{
    m_useSSL = on;
}

void Node::setSecondHost(const QString& address, quint16 port)
{
    m_secondAddress = address;
    m_secondPort = port;
}

// A derived class has to override this, or its copy loses the derived fields and type.
NodePtr Node::clone() const
{
    return NodePtr(new Node(*this));
}

bool Node::connectionDiffers(const Node& other) const
{
    // Name, model, firmware, state and properties are not compared, so a change there does not
    // count as one of the connection.
    return m_hostAddress != other.m_hostAddress || m_port != other.m_port || m_useSSL != other.m_useSSL
        || m_secondAddress != other.m_secondAddress || m_secondPort != other.m_secondPort;
}

void Node::save(IPersistDestination* destination) const
{
    destination->setValue(QLatin1String(kKeyName), m_name);
    destination->setValue(QLatin1String(kKeyModel), m_model);
    destination->setValue(QLatin1String(kKeyFirmware), m_firmwareVersion);
    destination->setValue(QLatin1String(kKeyControl), m_controlMode);
    destination->setValue(QLatin1String(kKeyAddress), m_hostAddress);
    destination->setValue(QLatin1String(kKeyPort), int(m_port));
    destination->setValue(QLatin1String(kKeySSL), m_useSSL);
    destination->setValue(QLatin1String(kKeySecondAddress), m_secondAddress);
    destination->setValue(QLatin1String(kKeySecondPort), int(m_secondPort));
    // One snapshot of the keys gives both the array size and the index of each pair, so the two
    // agree.
    const QStringList keys = m_properties.keys();
    destination->beginWriteArray(QLatin1String(kArrayProperties), keys.size());
    for (int i = 0; i < keys.size(); ++i) {
        destination->setArrayIndex(i);
        destination->setValue(QLatin1String(kKeyPropertyKey), keys.at(i));
        destination->setValue(QLatin1String(kKeyPropertyValue), m_properties.value(keys.at(i)));
    }
    // Goes back to the level of the entry, where a derived class such as IPDeviceNode writes its
    // own keys after this call.
    destination->endArray();
}

bool Node::load(IPersistDestination* destination)
{
    m_name = destination->value(QLatin1String(kKeyName)).toString();
    m_model = destination->value(QLatin1String(kKeyModel)).toString();
    m_firmwareVersion = destination->value(QLatin1String(kKeyFirmware)).toString();
    const int control = destination->value(QLatin1String(kKeyControl), int(eNodeControlFull)).toInt();
    // A control mode outside the known range reads as full control.
    m_controlMode = control >= eNodeControlFull && control <= eNodeControlViewer ? control : eNodeControlFull;
    m_hostAddress = destination->value(QLatin1String(kKeyAddress)).toString();
    const int port = destination->value(QLatin1String(kKeyPort), 0).toInt();
    // The range is checked on the int, before the cast: 65616 gives 0 here, where a bare cast to
    // quint16 would give port 80.
    m_port = port > 0 && port <= 65535 ? quint16(port) : 0;
    m_useSSL = destination->value(QLatin1String(kKeySSL), false).toBool();
    m_secondAddress = destination->value(QLatin1String(kKeySecondAddress)).toString();
    const int secondPort = destination->value(QLatin1String(kKeySecondPort), 0).toInt();
    // Checked like the first port; 0 means there is no second one.
    m_secondPort = secondPort > 0 && secondPort <= 65535 ? quint16(secondPort) : 0;
    // Emptied first so that loading into a used entry does not mix old and new properties.
    m_properties = tqgen::PropertySet();
    const int count = boundedCount(destination->beginReadArray(QLatin1String(kArrayProperties)), kMaxProperties,
                                   L"Node::load", QLatin1String(kArrayProperties));
    for (int i = 0; i < count; ++i) {
        destination->setArrayIndex(i);
        const QString key = destination->value(QLatin1String(kKeyPropertyKey)).toString();
        // A pair without a key is passed over, and the rest are still read.
        if (!key.isEmpty())
            m_properties.add(tqgen::StringProperty(key, destination->value(QLatin1String(kKeyPropertyValue)).toString()));
    }
    destination->endArray();
    // The state is the scanners' business: nothing is known before one
    // finds the camera again.
    m_state = eNodeStateUnknown;
    m_present = false;
    // Only a default: NodeDB::loadNodes sets the stored flag after this call.
    m_persistent = true;
    return true;
}

} // namespace tq
