/*
 * Passes camera calls on to the layout window, nearly all with arguments and results unchanged. A
 * few do more: enabling the sessions goes to the cameras family, the disk and concierge sessions
 * are looked up in the window's maps, the mounting check picks one of three window calls, and two
 * calls name the session window's base version. Only enableSessions depends on setNodes; the rest
 * needs just the window reference from the constructor.
 */
#include "windows/WindowSessions.h"

#include "nodewidgets/NodeWidget.h"
#include "windows/LiveViewNodes.h"
#include "windows/TqLayoutWindow.h"

WindowSessions::WindowSessions(TqLayoutWindow& window)
    : m_window(window)
{
}

WindowSessions::~WindowSessions() = default;

void WindowSessions::setNodes(LiveViewNodes* nodes)
{
    // Not owned. Passing null takes the family away again, after which enableSessions does
    // nothing.
    m_nodes = nodes;
}

void WindowSessions::enableSessions(bool enable)
{
    // Before the cameras family is set there is nobody to pass the request to, and it is lost: a
    // later setNodes does not repeat it.
    if (m_nodes)
        m_nodes->enableSessions(enable);
}

void WindowSessions::retrieveNodes(const tq::NodeIDList& nodes, bool enable)
{
    m_window.retrieveNodes(nodes, enable);
}

void WindowSessions::cancelNodes(const QStringList& nodes)
{
    m_window.cancelNodes(nodes);
}

QString WindowSessions::displayModeOf(const tq::NodeID& id, int lens) const
{
    // The same window call as in displayMode below, so both agree for one camera and lens; a
    // change to one belongs in the other too.
    return m_window.getDisplayMode(id, lens);
}

QSize WindowSessions::nodePreviewSize(const tq::NodeID& id, bool minimised) const
{
    return m_window.nodePreviewSize(id, minimised);
}

boost::shared_ptr<tq::INodeConfigSession> WindowSessions::getConfigSession(const tq::NodeID& id)
{
    return m_window.getConfigSession(id);
}

// The result is the window's own. A false is neither handled nor logged here, so that is left to
// the caller, as with the other commits and setters that return a bool.
bool WindowSessions::commitNode(const tq::NodeID& id, const QVector<tq::EPropertySet>& sets, bool flag)
{
    return m_window.commitNode(id, sets, flag);
}

// commitNode(id, true) lands here; with a vector of sets in the middle the overload above is
// taken. Neither calls the other.
bool WindowSessions::commitNode(const tq::NodeID& id, bool flag)
{
    return m_window.commitNode(id, flag);
}

void WindowSessions::observeNodes(const QStringList& nodes, bool observe)
{
    m_window.observeNodes(nodes, observe);
}

int WindowSessions::nodeState(const tq::NodeID& id) const
{
    return m_window.getNodeState(id);
}

bool WindowSessions::supportsPrivacyMode(const tq::NodeIDList& nodes) const
{
    return m_window.supportsPivacyMode(nodes);
}

bool WindowSessions::supportsIntercom(const tq::NodeID& id) const
{
    return m_window.supportsIntercom(id);
}

QString WindowSessions::displayMode(const tq::NodeID& id, int lens) const
{
    return m_window.getDisplayMode(id, lens);
}

bool WindowSessions::multiViewShown(const tq::NodeID& id, int lens) const
{
    return m_window.multiViewShown(id, lens);
}

void WindowSessions::acknowledgeNode(const tq::NodeID& id, tq::AlarmEvent::AckStatus status)
{
    m_window.acknowledgeNode(id, status);
}

// Asks about a whole property set; supportsProperty further down takes a single property.
bool WindowSessions::supportsPropertySet(const tq::NodeID& id, tq::EPropertySet set) const
{
    return m_window.supportsPropertySet(id, set);
}

bool WindowSessions::setPTZProperty(const tq::NodeID& id, tq::PropertyID property, bool value)
{
    return m_window.setPTZProperty(id, property, value);
}

bool WindowSessions::setPTZLock(const tq::NodeID& id, bool value)
{
    return m_window.setPTZLock(id, value);
}

bool WindowSessions::setPanoramaPTZLock(const tq::NodeID& id, bool value)
{
    return m_window.setPanoramaPTZLock(id, value);
}

bool WindowSessions::setPanoramaPTZFlag(const tq::NodeID& id)
{
    return m_window.setPanoramaPTZFlag(id);
}

bool WindowSessions::commitDisplayMode(const tq::NodeID& id, const QString& mode, bool commit, int lens)
{
    return m_window.commitDisplayMode(id, mode, commit, lens);
}

// The lens is a string here, unlike the int lens of the display mode and exposure calls.
bool WindowSessions::commitCameraEye(const tq::NodeID& id, const QString& lens)
{
    return m_window.commitCameraEye(id, lens);
}

bool WindowSessions::commitShowExposureWindow(const tq::NodeID& id, const QString& value)
{
    return m_window.commitShowExposureWindow(id, value);
}

bool WindowSessions::commitShowVideoMotionWindow(const tq::NodeID& id, const QString& value)
{
    return m_window.commitShowVideoMotionWindow(id, value);
}

bool WindowSessions::commitExposureControl(const tq::NodeID& id, const QString& value, bool commit, int lens)
{
    return m_window.commitExposureControl(id, value, commit, lens);
}

bool WindowSessions::commitExposureWindow(const tq::NodeID& id, const QString& value, bool commit, int lens)
{
    return m_window.commitExposureWindow(id, value, commit, lens);
}

bool WindowSessions::setAudioRecording(const tq::NodeID& id, bool on)
{
    return m_window.setAudioRecording(id, on);
}

bool WindowSessions::setRecordedImage(const tq::NodeID& id, bool fullImage)
{
    return m_window.setRecordedImage(id, fullImage);
}

bool WindowSessions::setHandsFreeIntercom(const tq::NodeID& id)
{
    return m_window.setHandsFreeIntercom(id);
}

// Returned by value: adding or removing entries in the result leaves the window's map alone, but
// the pointers in it still refer to the same session objects.
QMap<tq::NodeID, boost::shared_ptr<tq::IFormattingControlSession>> WindowSessions::formattingSessions()
{
    return m_window.formattingSessions();
}

void WindowSessions::setNodeState(const tq::NodeID& id, int state)
{
    // The number goes to the window as given; no range is checked here.
    m_window.setNodeState(id, state);
}

boost::shared_ptr<tq::IRecordingDiskSession> WindowSessions::getRecordingDiskSession(const tq::NodeID& id)
{
    // value() gives a null pointer for a camera that has no entry and, unlike operator[], adds
    // none, so the caller has to test the result.
    return m_window.recordingDiskSessions().value(id);
}

QString WindowSessions::nodeHostAndPort(const tq::NodeID& id) const
{
    return m_window.nodeHostAndPort(id);
}

bool WindowSessions::surroundViewShown(const tq::NodeID& id, int lens) const
{
    return m_window.surroundViewShown(id, lens);
}

bool WindowSessions::cameraOSCShown(const tq::NodeID& id, int lens) const
{
    return m_window.cameraOSCShown(id, lens);
}

void WindowSessions::retrieveNode(const tq::NodeID& id, bool enable)
{
    m_window.retrieveNode(id, enable);
}

// The class name in the call switches off virtual dispatch. A plain retrieveProperties(id) would
// end in the window's narrowed version.
QVector<tq::EPropertySet> WindowSessions::defaultRetrieveProperties(const tq::NodeID& id)
{
    // The session window's own answer: every set the camera has, whatever
    // the window narrows it to for its retrieves.
    return m_window.tq::SessionWindow::retrieveProperties(id);
}

void WindowSessions::showProperty(const tq::NodeID& id, tq::EPropertySet set, tq::ELongProperty property, int lens)
{
    m_window.showProperty(id, set, property, lens);
}

void WindowSessions::incrementProperty(const tq::NodeID& id, tq::EPropertySet set, tq::ELongProperty property,
                                       bool up, int lens)
{
    m_window.incrementProperty(id, set, property, up, lens);
}

void WindowSessions::flashNodes(const QStringList& nodes, bool store)
{
    m_window.flashNodes(nodes, store);
}

void WindowSessions::rebootNodes(const QStringList& nodes)
{
    m_window.rebootNodes(nodes);
}

bool WindowSessions::panoramaViewShown(const tq::NodeID& id, int lens) const
{
    return m_window.panoramaViewShown(id, lens);
}

bool WindowSessions::mountedAs(const tq::NodeID& id, int lens, EControlMode mounting) const
{
    // The mountings arrive as control mode values, and only the matching question is asked: 40
    // calls wallMounted and neither of the other two.
    switch (mounting) {
    case 39:
        return m_window.ceilMounted(id, lens);
    case 40:
        return m_window.wallMounted(id, lens);
    case 41:
        return m_window.floorMounted(id, lens);
    // A mode other than these three is no mounting, so the answer is false without asking the
    // window.
    default:
        return false;
    }
}

bool WindowSessions::setCameraProperty(const tq::NodeID& id, tq::EPropertySet set, tq::PropertyID property,
                                       const QString& value, bool commit)
{
    // Names the session window's setProperty by class, so an override in the layout window would
    // not run for writes made through here.
    return m_window.tq::SessionWindow::setProperty(id, set, property, value, commit);
}

QMap<tq::NodeID, boost::shared_ptr<tq::INodeConfigSession>> WindowSessions::nodeConfigSessions() const
{
    // A snapshot: sessions the window adds later are not in it, so ask again instead of keeping
    // the map.
    return m_window.configSessions();
}

boost::shared_ptr<tq::IConciergeSession> WindowSessions::nodeConciergeSession(const tq::NodeID& id) const
{
    // Null for a camera without a concierge session, by the same lookup as for the disk session.
    return m_window.conciergeSessions().value(id);
}

void WindowSessions::setNodePreviewSettings(const tq::NodeID& id, bool flag, const tq::SPreviewSettings& settings)
{
    m_window.setPreviewSettings(id, flag, settings);
}

bool WindowSessions::supportsProperty(const tq::NodeID& id, tq::PropertyID property) const
{
    return m_window.supportsProperty(id, property);
}

bool WindowSessions::defaultProperty(const tq::NodeID& id, tq::EPropertySet set, tq::PropertyID property, int lens,
                                     bool commit)
{
    return m_window.defaultProperty(id, set, property, lens, commit);
}

bool WindowSessions::hasMultiDisplays(const tq::NodeID& id, int lens) const
{
    return m_window.hasMultiDisplays(id, lens);
}

bool WindowSessions::lenseCorrection(const tq::NodeID& id, int lens) const
{
    return m_window.lenseCorrection(id, lens);
}

bool WindowSessions::supportsHorizontCorrection(const tq::NodeID& id, int lens) const
{
    return m_window.supportsHorizontCorrection(id, lens);
}

QRect WindowSessions::getCoordSystem(const tq::NodeID& id, bool lensOnly) const
{
    return m_window.getCoordSystem(id, lensOnly);
}
