/*
 * Keeps a device object and a set of sessions for each opened camera, and answers questions about
 * a camera's state, abilities, picture mode and mounting. openNode() fills the maps, closeNode()
 * and closeNodeObserver() empty them, and the entry in the config session map decides whether a
 * camera counts as held. The getters for kept objects open the camera on demand, while the support
 * queries look only at what is held already. Other answers come from the device directory, the
 * node database or the camera link, with a null, empty or default result for an unknown camera.
 */
#include "sessionwindow/NodeHelper.h"

#include "devicedriverkit/StepPTZSession.h"

#include "TOptions.h"
#include "devicedriverkit/ConciergeSession.h"
#include "devicedriverkit/ConfigSession.h"
#include "devicedriverkit/FormattingSession.h"
#include "devicedriverkit/NodeDevice.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyValues.h"
#include "devicedriverkit/RecordingDiskSession.h"
#include "devicedriverkit/SoundListSession.h"
#include "devicedriverkit/StepPTZSession.h"
#include "devicestore/Node.h"
#include "devicestore/NodeDB.h"
#include "devicelink/CameraLink.h"
#include "devicelink/DeviceDirectory.h"

#include <QCoreApplication>

namespace tq {

namespace {

const quint32 kDisplayModeId = 0x7000004;

// deleteLater() lets the last pointer to a session go while one of its own signals is still being
// delivered. It needs an event loop to do the deleting, so without a live application the object
// is deleted at once.
void deleteLaterDeleter(QObject* object)
{
    if (QCoreApplication::instance() && !QCoreApplication::closingDown())
        object->deleteLater();
    else
        delete object;
}

// mapDisplayMode() answers the position in this table, so the order is part of its result: "pip"
// is 1 and "eip" is 3. A new mode belongs at the end, or the numbers of those after it shift.
const char* const kDisplayModes[] = { kDisplayMode_Simple,         "pip",
                                      "piz",                       "eip",
                                      "lenscorr_b27",              kDisplayMode_Surround,
                                      kDisplayMode_Panorama,       kDisplayMode_PanoramaFocus,
                                      kDisplayMode_PanoramaDouble, kDisplayMode_Quad };

// Null for a camera that the directory does not know, so callers test the result before using it.
DeviceFactsPtr factsOf(const NodeID& camera)
{
    return DeviceDirectory::instance()->camera(camera);
}

} // namespace

NodeHelper::NodeHelper() = default;

NodeHelper::~NodeHelper() = default;

void NodeHelper::openNodeObserver()
{
}

// Gives up the helper's own references; a session that a caller still holds lives on until that
// pointer goes too. States set by setNodeState() and the preview settings are kept.
void NodeHelper::closeNodeObserver()
{
    m_configSessions.clear();
    m_recordingSessions.clear();
    m_conciergeSessions.clear();
    m_soundListSessions.clear();
    m_formattingSessions.clear();
    m_devices.clear();
}

// ---------------------------------------------------------------- opening

bool NodeHelper::openNode(const NodeID& camera)
{
    if (holdsNode(camera))
        return true;
    // Without a link nothing has been inserted yet, so a failed opening leaves no partial entry
    // and the next call tries again.
    const CameraLinkPtr link = CameraLink::to(camera);
    if (!link)
        return false;
    m_devices.insert(camera, NodeDevice::nodeDevice(camera));
    // From this entry on holdsNode() is true, and further calls of openNode() return early instead
    // of replacing the sessions.
    m_configSessions.insert(camera,
                            boost::shared_ptr<INodeConfigSession>(new ConfigSession(camera), deleteLaterDeleter));
    m_recordingSessions.insert(
        camera, boost::shared_ptr<IRecordingDiskSession>(new RecordingDiskSession(camera), deleteLaterDeleter));
    m_soundListSessions.insert(
        camera, boost::shared_ptr<ISoundListSession>(new SoundListSession(camera), deleteLaterDeleter));
    // The memory card's formatting is usable while the camera answers.
    m_formattingSessions.insert(camera, boost::shared_ptr<IFormattingControlSession>(new FormattingSession(camera),
                                                                                      deleteLaterDeleter));
    // Other cameras get no entry, so getConciergeSession() answers null for them even while they
    // are open. The ability is checked only on opening; a later change shows after closeNode() and
    // a new opening.
    if (link->facts().has(DeviceFacts::eCapConcierge))
        m_conciergeSessions.insert(
            camera, boost::shared_ptr<IConciergeSession>(new ConciergeSession(camera), deleteLaterDeleter));
    return true;
}

// Closing a camera that is not held changes nothing. As in closeNodeObserver(), the set state and
// preview settings outlive the sessions.
void NodeHelper::closeNode(const NodeID& camera)
{
    m_configSessions.remove(camera);
    m_recordingSessions.remove(camera);
    m_conciergeSessions.remove(camera);
    m_soundListSessions.remove(camera);
    m_formattingSessions.remove(camera);
    m_devices.remove(camera);
}

bool NodeHelper::holdsNode(const NodeID& camera) const
{
    // value() gives a null pointer for a missing key without adding an entry, so a missing and a
    // null session both count as not held.
    return bool(m_configSessions.value(camera));
}

NodeIDList NodeHelper::heldNodes() const
{
    NodeIDList cameras;
    for (auto it = m_configSessions.cbegin(); it != m_configSessions.cend(); ++it) {
        // The map is handed out for writing by configSessions() and may contain null entries;
        // skipping them keeps this list in step with holdsNode().
        if (it.value())
            cameras.append(it.key());
    }
    return cameras;
}

// The result of openNode() can be ignored: after a failure the map has no entry and value() gives
// a null pointer. The other getters that open the camera work the same way.
boost::shared_ptr<INodeDevice> NodeHelper::getNodeDevice(const NodeID& camera)
{
    openNode(camera);
    return m_devices.value(camera);
}

boost::shared_ptr<INodeConfigSession> NodeHelper::getConfigSession(const NodeID& camera)
{
    openNode(camera);
    return m_configSessions.value(camera);
}

boost::shared_ptr<IConciergeSession> NodeHelper::getConciergeSession(const NodeID& camera)
{
    openNode(camera);
    return m_conciergeSessions.value(camera);
}

boost::shared_ptr<ISoundListSession> NodeHelper::getSoundListSession(const NodeID& camera)
{
    openNode(camera);
    return m_soundListSessions.value(camera);
}

boost::shared_ptr<IRecordingDiskSession> NodeHelper::getRecordingDiskSession(const NodeID& camera)
{
    openNode(camera);
    return m_recordingSessions.value(camera);
}

// Unlike the other sessions this one is not kept: each call makes a new one that belongs to the
// caller and is deleted directly with its last pointer. The camera has to be in the directory but
// is not opened.
boost::shared_ptr<IStepPTZControlSession> NodeHelper::getStepPTZSession(const NodeID& camera) const
{
    if (!DeviceDirectory::instance()->camera(camera))
        return boost::shared_ptr<IStepPTZControlSession>();
    return boost::shared_ptr<IStepPTZControlSession>(new StepPTZSession(camera));
}

// This is the live map, not a copy. Taking an entry out makes holdsNode() false, and the next
// openNode() then creates the camera's sessions anew.
NodeHelper::ConfigSessionMap& NodeHelper::configSessions()
{
    return m_configSessions;
}

const NodeHelper::ConfigSessionMap& NodeHelper::configSessions() const
{
    return m_configSessions;
}

NodeHelper::RecordingDiskSessionMap& NodeHelper::recordingDiskSessions()
{
    return m_recordingSessions;
}

NodeHelper::ConciergeSessionMap& NodeHelper::conciergeSessions()
{
    return m_conciergeSessions;
}

NodeHelper::SoundListSessionMap& NodeHelper::soundListSessions()
{
    return m_soundListSessions;
}

NodeHelper::FormattingSessionMap& NodeHelper::formattingSessions()
{
    return m_formattingSessions;
}

NodeHelper::DeviceMap& NodeHelper::nodeDevices()
{
    return m_devices;
}

// -------------------------------------------------------------- support

bool NodeHelper::supportsPropertySet(const NodeID& camera, EPropertySet set) const
{
    // Looks without opening, so a camera that is not held supports nothing here, whatever it can
    // do.
    const boost::shared_ptr<INodeConfigSession> session = m_configSessions.value(camera);
    return session && session->hasPropertySet(set);
}

bool NodeHelper::supportsProperty(const NodeID& camera, PropertyID id) const
{
    const boost::shared_ptr<INodeConfigSession> session = m_configSessions.value(camera);
    return session && session->supports(id);
}

bool NodeHelper::propertySetReady(const boost::shared_ptr<INodeConfigSession>& session, EPropertySet set)
{
    // A null session counts as not ready, so callers can pass a getter's result straight in.
    return session && session->propertySetStatus(set) == eArcReady;
}

bool NodeHelper::sessionReady(const boost::shared_ptr<INodeSession>& session)
{
    return session && session->status() == eSsReady;
}

// ----------------------------------------------------------- camera facts

int NodeHelper::getNodeState(const NodeID& camera) const
{
    const DeviceFactsPtr record = factsOf(camera);
    if (!record)
        return eNodeStateUnknown;
    // An offline camera counts as unknown, whatever state its record still carries.
    const int own = record->online ? record->nodeState : int(eNodeStateUnknown);
    const auto set = m_nodeStates.constFind(camera);
    // A state that was set holds as long as the camera's own state is the one seen when it was
    // set. With own state 2 and 5 set, the answer is 5 until the record reports 3, and then 3. The
    // entry stays stored and applies again if the own state returns to 2.
    if (set != m_nodeStates.constEnd() && set->second == own)
        return set->first;
    return own;
}

void NodeHelper::setNodeState(const NodeID& camera, int state)
{
    const DeviceFactsPtr record = factsOf(camera);
    // This has to follow the same rule as getNodeState(), or the comparison there would fail and
    // the set state would be ignored.
    const int own = !record ? int(eNodeStateUnknown) : record->online ? record->nodeState : int(eNodeStateUnknown);
    m_nodeStates.insert(camera, qMakePair(state, own));
}

ENodeControl NodeHelper::nodeControlMode(const NodeID& camera) const
{
    // The node database goes before the directory's record; a camera found in neither gets full
    // control.
    if (const NodePtr node = NodeDB::getDB()->node(camera))
        return ENodeControl(node->controlMode());
    const DeviceFactsPtr record = factsOf(camera);
    return record ? ENodeControl(record->controlMode) : eNodeControlFull;
}

ENodeBandwidth NodeHelper::nodeBandwidth(const NodeID& camera) const
{
    if (NodeDB::getDB()->node(camera))
        return ENodeBandwidth(NodeDB::getDB()->nodeBandwidth(camera));
    // A negative bandwidth in the record means that none is given, while 0 counts as a value.
    // Without one the database's general bandwidth applies.
    const DeviceFactsPtr record = factsOf(camera);
    if (record && record->bandwidth >= 0)
        return ENodeBandwidth(record->bandwidth);
    return ENodeBandwidth(NodeDB::getDB()->bandwidth());
}

bool NodeHelper::supportsIntercom(const NodeID& camera) const
{
    const DeviceFactsPtr record = factsOf(camera);
    return record
           && (record->has(DeviceFacts::eCapDoorStation) || record->has(DeviceFacts::eCapCanBeDoorStation));
}

bool NodeHelper::hasIntercomNodes(const NodeIDList& cameras) const
{
    for (const NodeID& camera : cameras) {
        if (supportsIntercom(camera))
            return true;
    }
    return false;
}

bool NodeHelper::supportsPivacyMode(const NodeIDList& cameras) const
{
    // The loop below would let an empty list through as true, so it is refused first. After that a
    // single camera unknown to the directory is enough for false.
    if (cameras.isEmpty())
        return false;
    for (const NodeID& camera : cameras) {
        if (!factsOf(camera))
            return false;
    }
    return true;
}

NodeID NodeHelper::getAutoConfigServer(const NodeIDList& cameras) const
{
    // The first match wins, so the order of the list decides between several servers; without a
    // match the answer is a default NodeID.
    for (const NodeID& camera : cameras) {
        const DeviceFactsPtr record = factsOf(camera);
        if (record && record->has(DeviceFacts::eCapAutoConfigServer))
            return camera;
    }
    return NodeID();
}

// ------------------------------------------------------------------ image

int NodeHelper::lensOf(const NodeID& camera, int lens) const
{
    // A negative lens asks for the current one, which the config session knows. For a camera that
    // is not held that is lens 0; a lens of 0 or more is passed through unchecked.
    if (lens >= 0)
        return lens;
    const boost::shared_ptr<INodeConfigSession> session = m_configSessions.value(camera);
    return session ? session->currentContext(0) : 0;
}

QString NodeHelper::getDisplayMode(const NodeID& camera, int lens) const
{
    const CameraLinkPtr link = CameraLink::to(camera);
    if (!link)
        return QString();
    // The cast gives null for a missing property as well as for one of another type, so one test
    // below covers both.
    const StringOptionsProperty* mode =
        dynamic_cast<const StringOptionsProperty*>(link->properties().property(kDisplayModeId, lensOf(camera, lens)));
    // The empty text matches no mode name, so the ...Shown() queries built on this method answer
    // false when the mode is not known.
    return mode && mode->value().hasValidSelection() ? mode->value().getSelectedValue() : QString();
}

int NodeHelper::mapDisplayMode(const QString& mode)
{
    // Gives -1 for a name outside the table, the empty text from getDisplayMode() included.
    for (int i = 0; i < int(sizeof(kDisplayModes) / sizeof(kDisplayModes[0])); ++i) {
        if (mode == QLatin1String(kDisplayModes[i]))
            return i;
    }
    return -1;
}

bool NodeHelper::multiViewShown(const NodeID& camera, int lens) const
{
    // Read once, so that the comparisons see the same mode. The double panorama counts here and in
    // both panorama queries as well.
    const QString mode = getDisplayMode(camera, lens);
    return mode == QLatin1String(kDisplayMode_Quad) || mode == QLatin1String("pip") || mode == QLatin1String("piz")
        || mode == QLatin1String(kDisplayMode_PanoramaDouble);
}

bool NodeHelper::surroundViewShown(const NodeID& camera, int lens) const
{
    return getDisplayMode(camera, lens) == QLatin1String(kDisplayMode_Surround);
}

bool NodeHelper::cameraOSCShown(const NodeID& camera, int lens) const
{
    // The camera draws its own on-screen controls in the "eip" mode.
    return getDisplayMode(camera, lens) == QLatin1String("eip");
}

bool NodeHelper::panoramaViewShown(const NodeID& camera, int lens) const
{
    const QString mode = getDisplayMode(camera, lens);
    return mode == QLatin1String(kDisplayMode_Panorama) || mode == QLatin1String(kDisplayMode_PanoramaFocus)
        || mode == QLatin1String(kDisplayMode_PanoramaDouble);
}

bool NodeHelper::panoramaSubViewShown(const NodeID& camera, int lens) const
{
    // These two modes are also in panoramaViewShown(), so a sub view implies a panorama; the plain
    // panorama has none.
    const QString mode = getDisplayMode(camera, lens);
    return mode == QLatin1String(kDisplayMode_PanoramaFocus) || mode == QLatin1String(kDisplayMode_PanoramaDouble);
}

bool NodeHelper::hasMultiDisplays(const NodeID& camera, int) const
{
    // The lens plays no part, as the ability is recorded for the camera as a whole.
    const DeviceFactsPtr record = factsOf(camera);
    return record && record->has(DeviceFacts::eCapMultiDisplay);
}

bool NodeHelper::lenseCorrection(const NodeID& camera, int lens) const
{
    return getDisplayMode(camera, lens) == QLatin1String("lenscorr_b27");
}

bool NodeHelper::supportsHorizontCorrection(const NodeID& camera, int lens) const
{
    // Needs both a hemispheric camera and a wall mounting of the lens asked about.
    const DeviceFactsPtr record = factsOf(camera);
    return record && record->has(DeviceFacts::eCapHemispheric)
        && mountingOf(camera, lens) == DeviceFacts::eMountingWall;
}

int NodeHelper::mountingOf(const NodeID& camera, int lens) const
{
    const DeviceFactsPtr record = factsOf(camera);
    if (!record || record->mounting.isEmpty())
        return DeviceFacts::eMountingNone;
    // A negative lens means the first one here, not the current one as in lensOf(). With two
    // mountings recorded, lens -1 and 0 read the first, 1 the second, and 2 gives none.
    const int index = lens < 0 ? 0 : lens;
    return index < record->mounting.size() ? record->mounting.at(index) : int(DeviceFacts::eMountingNone);
}

bool NodeHelper::ceilMounted(const NodeID& camera, int lens) const
{
    return mountingOf(camera, lens) == DeviceFacts::eMountingCeiling;
}

bool NodeHelper::wallMounted(const NodeID& camera, int lens) const
{
    return mountingOf(camera, lens) == DeviceFacts::eMountingWall;
}

bool NodeHelper::floorMounted(const NodeID& camera, int lens) const
{
    return mountingOf(camera, lens) == DeviceFacts::eMountingFloor;
}

QRect NodeHelper::getCoordSystem(const NodeID& camera, bool) const
{
    // The rectangle starts at the origin and has the size of the camera's frame; an unknown camera
    // gives a null one. The flag has no effect.
    const DeviceFactsPtr record = factsOf(camera);
    return record ? QRect(QPoint(0, 0), record->frameSize) : QRect();
}

QSize NodeHelper::nodePreviewSize(const NodeID& camera, bool minimised) const
{
    const DeviceFactsPtr record = factsOf(camera);
    // An unknown camera or an invalid frame size counts as 640 x 480, which gives 160 x 120, or 80
    // x 60 when minimised. The division drops fractions: a width of 1290 becomes 161 at a divisor
    // of 8.
    const QSize frame = record && record->frameSize.isValid() ? record->frameSize : QSize(640, 480);
    const int divisor = minimised ? 8 : 4;
    return QSize(frame.width() / divisor, frame.height() / divisor);
}

void NodeHelper::setPreviewSettings(const NodeID& camera, bool flag, const SPreviewSettings& settings)
{
    // Replaces what was stored for the camera before. The camera need be neither held nor known.
    m_previewSettings.insert(camera, qMakePair(flag, settings));
}

bool NodeHelper::previewSettings(const NodeID& camera, SPreviewSettings* settings, bool* flag) const
{
    // When nothing is stored, the caller's variables stay as they are. Either pointer may be null
    // if that part is not wanted.
    const auto found = m_previewSettings.constFind(camera);
    if (found == m_previewSettings.constEnd())
        return false;
    if (settings)
        *settings = found->second;
    if (flag)
        *flag = found->first;
    return true;
}

} // namespace tq
