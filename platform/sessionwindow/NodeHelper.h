#pragma once

#include "appsettings/SPreviewSettings.h"
#include "TqTypes.h"
#include "devicedriverkit/IConciergeSession.h"
#include "interfaces/IFormattingControlSession.h"
#include "devicedriverkit/INodeConfigSession.h"
#include "interfaces/INodeDevice.h"
#include "interfaces/IRecordingDiskSession.h"
#include "EPropertySet.h"
#include "deviceproperties/PropertyID.h"
#include "NodeTypes.h"

#include <QHash>
#include <QMap>
#include <QPair>
#include <QRect>
#include <QSize>
#include <QString>

#include <boost/shared_ptr.hpp>

namespace tq {

class ISoundListSession;       // the sound-list session interface (its own header)
class IStepPTZControlSession;

// Mix-in of the windows and pages that work on cameras: it opens and keeps,
// per camera, the device and the sessions (configuration, recording disk,
// concierge for concierge door stations), and answers the camera facts the
// program asks (node state, control mode, bandwidth, display modes,
// mounting ...) from the device directory and the device store.
//
// The get...Session and getNodeDevice operations open the camera on first
// use (for a camera the network has; empty otherwise); the
// queries (supportsPropertySet, supportsProperty, ...) never open one: a
// camera without a session "has no set yet". Each helper has sessions of
// its own; the device of a camera is one per process.
class NodeHelper
{
public:
    typedef QMap<NodeID, boost::shared_ptr<INodeConfigSession>> ConfigSessionMap;
    typedef QMap<NodeID, boost::shared_ptr<IRecordingDiskSession>> RecordingDiskSessionMap;
    typedef QMap<NodeID, boost::shared_ptr<IConciergeSession>> ConciergeSessionMap;
    typedef QMap<NodeID, boost::shared_ptr<ISoundListSession>> SoundListSessionMap;
    typedef QMap<NodeID, boost::shared_ptr<IFormattingControlSession>> FormattingSessionMap;
    typedef QMap<NodeID, boost::shared_ptr<INodeDevice>> DeviceMap;

    NodeHelper();
    virtual ~NodeHelper();

    // Start and end of the helper's work with cameras; closing drops every
    // session and device it holds.
    virtual void openNodeObserver();
    virtual void closeNodeObserver();

    // --- Devices and sessions
    // Opens device and sessions of the camera; false for a camera the
    // network does not have.
    bool openNode(const NodeID& camera);
    // Drops what the helper holds of the camera.
    void closeNode(const NodeID& camera);
    // Whether the helper has opened the camera.
    bool holdsNode(const NodeID& camera) const;
    NodeIDList heldNodes() const;

    boost::shared_ptr<INodeDevice> getNodeDevice(const NodeID& camera);
    boost::shared_ptr<INodeConfigSession> getConfigSession(const NodeID& camera);
    boost::shared_ptr<IConciergeSession> getConciergeSession(const NodeID& camera);
    boost::shared_ptr<IRecordingDiskSession> getRecordingDiskSession(const NodeID& camera);
    boost::shared_ptr<ISoundListSession> getSoundListSession(const NodeID& camera);
    // The camera's step-PTZ session (tq::StepPTZSession); empty for a
    // camera the network does not have.
    boost::shared_ptr<IStepPTZControlSession> getStepPTZSession(const NodeID& camera) const;

    // The maps themselves (looking up an unknown id with [] inserts an
    // empty entry, which every reader treats as "no session").
    ConfigSessionMap& configSessions();
    const ConfigSessionMap& configSessions() const;
    RecordingDiskSessionMap& recordingDiskSessions();
    ConciergeSessionMap& conciergeSessions();
    SoundListSessionMap& soundListSessions();
    FormattingSessionMap& formattingSessions();
    DeviceMap& nodeDevices();

    // --- Property support
    // False without a session or when the camera lacks the set.
    bool supportsPropertySet(const NodeID& camera, EPropertySet set) const;
    // Whether the session holds the property (after its set was read).
    bool supportsProperty(const NodeID& camera, PropertyID id) const;
    static bool propertySetReady(const boost::shared_ptr<INodeConfigSession>& session, EPropertySet set);
    static bool sessionReady(const boost::shared_ptr<INodeSession>& session);

    // --- Camera facts
    // tq::ENodeState of the camera (7 = privacy mode). setNodeState sets
    // the helper's view of it; a later change of the camera's own state
    // wins over it.
    int getNodeState(const NodeID& camera) const;
    void setNodeState(const NodeID& camera, int state);
    ENodeControl nodeControlMode(const NodeID& camera) const;
    ENodeBandwidth nodeBandwidth(const NodeID& camera) const;
    // The camera has an intercom: a door station, or a camera with the
    // intercom module that can be set up as one.
    bool supportsIntercom(const NodeID& camera) const;
    // Some camera of the list has an intercom.
    bool hasIntercomNodes(const NodeIDList& cameras) const;
    // True when every camera of the list is known and can lock its access.
    bool supportsPivacyMode(const NodeIDList& cameras) const;
    // The first camera of the list that serves the automatic door-station
    // configuration; empty when none does.
    NodeID getAutoConfigServer(const NodeIDList& cameras) const;

    // --- Image: what the camera shows now (its applied display mode per
    // lens; lens -1 = the session's current lens, else lens 0)
    QString getDisplayMode(const NodeID& camera, int lens) const;
    // The number of a display mode in the table of known modes, -1 for an
    // unknown one (tq::kDisplayMode_Simple is 0).
    static int mapDisplayMode(const QString& mode);
    bool multiViewShown(const NodeID& camera, int lens) const;
    bool surroundViewShown(const NodeID& camera, int lens = -1) const;
    bool cameraOSCShown(const NodeID& camera, int lens = -1) const;
    bool panoramaViewShown(const NodeID& camera, int lens = -1) const;
    bool panoramaSubViewShown(const NodeID& camera, int lens) const;
    bool hasMultiDisplays(const NodeID& camera, int lens) const;
    bool lenseCorrection(const NodeID& camera, int lens) const;
    bool supportsHorizontCorrection(const NodeID& camera, int lens) const;
    bool ceilMounted(const NodeID& camera, int lens) const;
    bool wallMounted(const NodeID& camera, int lens) const;
    bool floorMounted(const NodeID& camera, int lens) const;
    // The camera's image coordinates (0, 0, width, height).
    QRect getCoordSystem(const NodeID& camera, bool lensOnly) const;
    QSize nodePreviewSize(const NodeID& camera, bool minimised) const;
    void setPreviewSettings(const NodeID& camera, bool flag, const SPreviewSettings& settings);
    // False when none were set for the camera.
    bool previewSettings(const NodeID& camera, SPreviewSettings* settings, bool* flag = nullptr) const;

private:
    NodeHelper(const NodeHelper&) = delete;
    NodeHelper& operator=(const NodeHelper&) = delete;

    int mountingOf(const NodeID& camera, int lens) const;
    int lensOf(const NodeID& camera, int lens) const;

    ConfigSessionMap m_configSessions;
    RecordingDiskSessionMap m_recordingSessions;
    ConciergeSessionMap m_conciergeSessions;
    SoundListSessionMap m_soundListSessions;
    FormattingSessionMap m_formattingSessions;
    DeviceMap m_devices;
    QHash<NodeID, QPair<int, int>> m_nodeStates; // state set, camera's state at that time
    QHash<NodeID, QPair<bool, SPreviewSettings>> m_previewSettings;
};

} // namespace tq
