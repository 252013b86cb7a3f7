/*
 * Answers camera questions from maps keyed by node id, which the set-up methods fill, and turns
 * camera commands into journal entries. The two halves don't feed each other: a recorded commit
 * changes no map, so a later query still gives what the test set. Queries and set-up leave no
 * entry, which keeps the journal down to the commands. Commands that return a bool go through
 * recordHelper and share one result; the void ones call record directly. The journal is held by
 * reference and must outlive this object.
 */
#include "support/FakeLiveViewSessions.h"

#include "cameramanagers/CoreManager.h"
#include "devicedriverkit/INodeConfigSession.h"

namespace orvanetest {

namespace {

// Writes the sets as their enum numbers in the order given, so sets 0 and 2 become "0 2". The
// space keeps the list one journal argument; an empty list gives an empty argument, not a missing
// one.
QString setList(const QVector<tq::EPropertySet>& sets)
{
    QStringList numbers;
    for (tq::EPropertySet set : sets)
        numbers.append(QString::number(int(set)));
    return numbers.join(QLatin1Char(' '));
}

} // namespace

FakeLiveViewSessions::FakeLiveViewSessions(CallJournal& journal)
    : m_journal(journal)
{
}

FakeLiveViewSessions::~FakeLiveViewSessions() = default;

void FakeLiveViewSessions::record(const char* name, const QStringList& arguments)
{
    m_journal.record(name, arguments);
}

// Records before answering, so a call that is made to fail still shows up in the journal. The
// result is the same for every helper and camera until setHelperResult changes it.
bool FakeLiveViewSessions::recordHelper(const char* name, const QStringList& arguments)
{
    record(name, arguments);
    return m_helperResult;
}

// A null session is stored too, and differs from no session: the support queries then answer false
// instead of true.
void FakeLiveViewSessions::setConfigSession(const tq::NodeID& id,
                                            const boost::shared_ptr<tq::INodeConfigSession>& session)
{
    m_sessions.insert(id, session);
}

// An empty list counts as given, so the camera then supports no set at all.
void FakeLiveViewSessions::setSupportedSets(const tq::NodeID& id, const QList<int>& sets)
{
    m_supportedSets.insert(id, sets);
}

void FakeLiveViewSessions::setDisplayMode(const tq::NodeID& id, const QString& mode)
{
    m_displayModes.insert(id, mode);
}

void FakeLiveViewSessions::setMultiView(const tq::NodeID& id, bool shown)
{
    if (shown)
        m_multiViews.insert(id);
    else
        m_multiViews.remove(id);
}

// Replaces all three flags at once; a test that changes one must repeat the other two. The
// positions in the list are what the three view queries read by index.
void FakeLiveViewSessions::setViewShown(const tq::NodeID& id, bool panorama, bool surround, bool onScreenControl)
{
    m_viewsShown.insert(id, { panorama, surround, onScreenControl });
}

// Keyed by camera and lens together, so each lens needs its own call; a mounting set for lens 0
// says nothing about lens 1.
void FakeLiveViewSessions::setMounting(const tq::NodeID& id, int lens, EControlMode mounting)
{
    m_mountings.insert(qMakePair(id, lens), mounting);
}

void FakeLiveViewSessions::setNodeHostAndPort(const tq::NodeID& id, const QString& hostAndPort)
{
    m_hostAndPorts.insert(id, hostAndPort);
}

void FakeLiveViewSessions::setHelperResult(bool result)
{
    m_helperResult = result;
}

void FakeLiveViewSessions::enableSessions(bool enable)
{
    record("enableSessions", { CallJournal::flag(enable) });
}

// The node ids are joined with spaces into one argument, so the flag stays the second argument
// whatever the number of nodes.
void FakeLiveViewSessions::retrieveNodes(const tq::NodeIDList& nodes, bool enable)
{
    record("retrieveNodes", { nodes.join(QLatin1Char(' ')), CallJournal::flag(enable) });
}

void FakeLiveViewSessions::cancelNodes(const QStringList& nodes)
{
    record("cancelNodes", { nodes.join(QLatin1Char(' ')) });
}

// Stays empty even after setDisplayMode, which feeds displayMode only.
QString FakeLiveViewSessions::displayModeOf(const tq::NodeID&, int) const
{
    return QString();
}

QSize FakeLiveViewSessions::nodePreviewSize(const tq::NodeID&, bool) const
{
    return QSize();
}

// Gives a null pointer for a camera without a session, so callers meet the same case as with a
// null one set on purpose.
boost::shared_ptr<tq::INodeConfigSession> FakeLiveViewSessions::getConfigSession(const tq::NodeID& id)
{
    return m_sessions.value(id);
}

// The flag is written as 1 or 0 through QString::number. Both overloads record under the same name
// and differ in the journal only by argument count: three here, two without the sets.
bool FakeLiveViewSessions::commitNode(const tq::NodeID& id, const QVector<tq::EPropertySet>& sets, bool flag)
{
    return recordHelper("commitNode", { id, setList(sets), QString::number(flag) });
}

bool FakeLiveViewSessions::commitNode(const tq::NodeID& id, bool flag)
{
    return recordHelper("commitNode", { id, QString::number(flag) });
}

void FakeLiveViewSessions::observeNodes(const QStringList& nodes, bool observe)
{
    record("observeNodes", { nodes.join(QLatin1Char(' ')), CallJournal::flag(observe) });
}

int FakeLiveViewSessions::nodeState(const tq::NodeID& id) const
{
    return m_nodeStates.value(id, 3);
}

// Any non-empty list will do; the ids themselves are not looked at.
bool FakeLiveViewSessions::supportsPrivacyMode(const tq::NodeIDList& nodes) const
{
    return !nodes.isEmpty();
}

// Decided by CoreManager from the id alone, so no set-up call here can change it.
bool FakeLiveViewSessions::supportsIntercom(const tq::NodeID& id) const
{
    return tq::CoreManager::doorstationNode(id);
}

QString FakeLiveViewSessions::displayMode(const tq::NodeID& id, int) const
{
    return m_displayModes.value(id);
}

bool FakeLiveViewSessions::multiViewShown(const tq::NodeID& id, int) const
{
    return m_multiViews.contains(id);
}

void FakeLiveViewSessions::acknowledgeNode(const tq::NodeID& id, tq::AlarmEvent::AckStatus status)
{
    record("acknowledgeNode", { id, QString::number(int(status)) });
}

bool FakeLiveViewSessions::supportsPropertySet(const tq::NodeID& id, tq::EPropertySet set) const
{
    // The sets given for the camera, else its session's; a camera given
    // neither has every set.
    if (m_supportedSets.contains(id))
        return m_supportedSets.value(id).contains(int(set));
    // Reached only without an explicit list. The lookup gives null both for an unknown camera and
    // for a stored null session, hence the separate contains check below.
    const boost::shared_ptr<tq::INodeConfigSession> session = m_sessions.value(id);
    // An unknown camera supports everything, a stored null session nothing, and a real session
    // answers for itself.
    return !m_sessions.contains(id) || (session && session->hasPropertySet(set));
}

// The property is written in hexadecimal without a prefix, unlike setCameraProperty, which puts 0x
// in front. Expected journal texts must follow the form of the method called.
bool FakeLiveViewSessions::setPTZProperty(const tq::NodeID& id, tq::PropertyID property, bool value)
{
    return recordHelper("setPTZProperty", { id, QString::number(quint32(property), 16), CallJournal::flag(value) });
}

bool FakeLiveViewSessions::setPTZLock(const tq::NodeID& id, bool value)
{
    return recordHelper("setPTZLock", { id, CallJournal::flag(value) });
}

bool FakeLiveViewSessions::setPanoramaPTZLock(const tq::NodeID& id, bool value)
{
    return recordHelper("setPanoramaPTZLock", { id, CallJournal::flag(value) });
}

bool FakeLiveViewSessions::setPanoramaPTZFlag(const tq::NodeID& id)
{
    return recordHelper("setPanoramaPTZFlag", { id });
}

// Only records: displayMode keeps answering what setDisplayMode gave, even when this returns true.
bool FakeLiveViewSessions::commitDisplayMode(const tq::NodeID& id, const QString& mode, bool commit, int lens)
{
    return recordHelper("commitDisplayMode", { id, mode, CallJournal::flag(commit), QString::number(lens) });
}

bool FakeLiveViewSessions::commitCameraEye(const tq::NodeID& id, const QString& lens)
{
    return recordHelper("commitCameraEye", { id, lens });
}

bool FakeLiveViewSessions::commitShowExposureWindow(const tq::NodeID& id, const QString& value)
{
    return recordHelper("commitShowExposureWindow", { id, value });
}

bool FakeLiveViewSessions::commitShowVideoMotionWindow(const tq::NodeID& id, const QString& value)
{
    return recordHelper("commitShowVideoMotionWindow", { id, value });
}

bool FakeLiveViewSessions::commitExposureControl(const tq::NodeID& id, const QString& value, bool commit, int lens)
{
    return recordHelper("commitExposureControl", { id, value, CallJournal::flag(commit), QString::number(lens) });
}

bool FakeLiveViewSessions::commitExposureWindow(const tq::NodeID& id, const QString& value, bool commit, int lens)
{
    return recordHelper("commitExposureWindow", { id, value, CallJournal::flag(commit), QString::number(lens) });
}

bool FakeLiveViewSessions::setAudioRecording(const tq::NodeID& id, bool on)
{
    return recordHelper("setAudioRecording", { id, CallJournal::flag(on) });
}

bool FakeLiveViewSessions::setRecordedImage(const tq::NodeID& id, bool fullImage)
{
    return recordHelper("setRecordedImage", { id, CallJournal::flag(fullImage) });
}

bool FakeLiveViewSessions::setHandsFreeIntercom(const tq::NodeID& id)
{
    return recordHelper("setHandsFreeIntercom", { id });
}

QMap<tq::NodeID, boost::shared_ptr<tq::IFormattingControlSession>> FakeLiveViewSessions::formattingSessions()
{
    return {};
}

// Overrides the default for one camera and leaves no journal entry. It is part of the
// LiveViewSessions role, so code under test can change what nodeState answers afterwards.
void FakeLiveViewSessions::setNodeState(const tq::NodeID& id, int state)
{
    m_nodeStates.insert(id, state);
}

boost::shared_ptr<tq::IRecordingDiskSession> FakeLiveViewSessions::getRecordingDiskSession(const tq::NodeID&)
{
    return {};
}

QString FakeLiveViewSessions::nodeHostAndPort(const tq::NodeID& id) const
{
    return m_hostAndPorts.value(id);
}

bool FakeLiveViewSessions::surroundViewShown(const tq::NodeID& id, int) const
{
    // The three-element default keeps at() within range for a camera that was never set up, and
    // makes every view hidden.
    return m_viewsShown.value(id, { false, false, false }).at(1);
}

bool FakeLiveViewSessions::cameraOSCShown(const tq::NodeID& id, int) const
{
    return m_viewsShown.value(id, { false, false, false }).at(2);
}

void FakeLiveViewSessions::retrieveNode(const tq::NodeID& id, bool enable)
{
    record("retrieveNode", { id, CallJournal::flag(enable) });
}

// The same two sets for every camera, whatever setSupportedSets or its session says.
QVector<tq::EPropertySet> FakeLiveViewSessions::defaultRetrieveProperties(const tq::NodeID&)
{
    return { tq::ePsImage, tq::ePsEvents };
}

// The property is written in decimal here: 0x2000003 appears as 33554435.
void FakeLiveViewSessions::showProperty(const tq::NodeID& id, tq::EPropertySet set, tq::ELongProperty property,
                                        int lens)
{
    record("showProperty",
           { id, QString::number(int(set)), QString::number(quint32(property)), QString::number(lens) });
}

void FakeLiveViewSessions::incrementProperty(const tq::NodeID& id, tq::EPropertySet set, tq::ELongProperty property,
                                             bool up, int lens)
{
    record("incrementProperty", { id, QString::number(int(set)), QString::number(quint32(property)),
                                  CallJournal::flag(up), QString::number(lens) });
}

void FakeLiveViewSessions::flashNodes(const QStringList& nodes, bool store)
{
    record("flashNodes", { nodes.join(QLatin1Char(' ')), CallJournal::flag(store) });
}

void FakeLiveViewSessions::rebootNodes(const QStringList& nodes)
{
    record("rebootNodes", { nodes.join(QLatin1Char(' ')) });
}

bool FakeLiveViewSessions::panoramaViewShown(const tq::NodeID& id, int) const
{
    return m_viewsShown.value(id, { false, false, false }).at(0);
}

bool FakeLiveViewSessions::mountedAs(const tq::NodeID& id, int lens, EControlMode mounting) const
{
    // A camera and lens without a mounting count as 0, so asking for mounting 0 is true there and
    // any other value is false.
    return m_mountings.value(qMakePair(id, lens), 0) == mounting;
}

// Writes the property in hexadecimal with 0x, then the value as passed, then the commit flag. A
// property value of 26 would appear as 0x1a.
bool FakeLiveViewSessions::setCameraProperty(const tq::NodeID& id, tq::EPropertySet set, tq::PropertyID property,
                                             const QString& value, bool commit)
{
    return recordHelper("setCameraProperty", { id, QString::number(int(set)),
                                               QStringLiteral("0x") + QString::number(property.value(), 16), value,
                                               CallJournal::flag(commit) });
}

// Empty even when setConfigSession has been called; the sessions given are reached one at a time
// through getConfigSession.
QMap<tq::NodeID, boost::shared_ptr<tq::INodeConfigSession>> FakeLiveViewSessions::nodeConfigSessions() const
{
    return {};
}

boost::shared_ptr<tq::IConciergeSession> FakeLiveViewSessions::nodeConciergeSession(const tq::NodeID&) const
{
    return {};
}

// The settings are left out of the entry, so a test can check that the call was made and its flag,
// but not what was in them. The flag is spelled out as true or false here.
void FakeLiveViewSessions::setNodePreviewSettings(const tq::NodeID& id, bool flag, const tq::SPreviewSettings&)
{
    record("setNodePreviewSettings", { id, flag ? QStringLiteral("true") : QStringLiteral("false") });
}

// Follows the session alone and ignores setSupportedSets, so a camera with an empty set list and
// no session still supports every property.
bool FakeLiveViewSessions::supportsProperty(const tq::NodeID& id, tq::PropertyID property) const
{
    const boost::shared_ptr<tq::INodeConfigSession> session = m_sessions.value(id);
    return !m_sessions.contains(id) || (session && session->supports(property));
}

// Records the property in decimal, and the lens before the commit flag, the reverse of
// commitDisplayMode's order.
bool FakeLiveViewSessions::defaultProperty(const tq::NodeID& id, tq::EPropertySet set, tq::PropertyID property,
                                           int lens, bool commit)
{
    return recordHelper("defaultProperty", { id, QString::number(int(set)), QString::number(property.value()),
                                             QString::number(lens), CallJournal::flag(commit) });
}

bool FakeLiveViewSessions::hasMultiDisplays(const tq::NodeID&, int) const
{
    return false;
}

bool FakeLiveViewSessions::lenseCorrection(const tq::NodeID&, int) const
{
    return false;
}

bool FakeLiveViewSessions::supportsHorizontCorrection(const tq::NodeID&, int) const
{
    return false;
}

QRect FakeLiveViewSessions::getCoordSystem(const tq::NodeID&, bool) const
{
    return QRect();
}

} // namespace orvanetest
