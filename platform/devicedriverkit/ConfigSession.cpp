/*
 * Reads and writes a camera's property sets through a local property map and keeps a status for
 * each set. A retrieve or commit marks its sets as under way, sends one request through StoreLogin
 * and lets answerRetrieve() or answerCommit() work through the reply set by set, with a signal for
 * each and a closing one under ePsRetrieveComplete for the whole. Sets read successfully are
 * remembered in m_readSets, which a later commit passes on to the camera. Slots may delete the
 * session, so the answers check a QPointer after the signal of each set.
 */
#include "devicedriverkit/ConfigSession.h"

#include "LogQt.h"
#include "LogStream.h"
#include "devicedriverkit/NodeDevice.h"
#include "devicelink/CameraLink.h"
#include "devicedriverkit/StoreLogin.h"
#include "devicelink/DeviceRequests.h"
#include "devicelink/SessionEffects.h"

#include <QPointer>
#include <QStringList>

#include <algorithm>

namespace tq {

namespace {

ErrorData setError(const QString& message)
{
    return ErrorData(ErrorData::eSession, 1, message);
}

} // namespace

ConfigSession::ConfigSession(const NodeID& camera, QObject* parent)
    : QObject(parent)
    , m_camera(camera)
    , m_status(eSsNotActivated)
    , m_activating(false)
    , m_currentLens(0)
    , m_lensesJoined(false)
{
}

ConfigSession::~ConfigSession() = default;

// Gives the numbers in the order of the list, such as "3,7", for the request notes.
QString ConfigSession::setsText(const PropertySetList& sets)
{
    QStringList numbers;
    for (EPropertySet set : sets)
        numbers.append(QString::number(int(set)));
    return numbers.join(QLatin1Char(','));
}

// ------------------------------------------------------------------ session

NodeID ConfigSession::nodeID() const
{
    return m_camera;
}

ESessionStatus ConfigSession::status() const
{
    return m_status;
}

QtSignal ConfigSession::statusSignal() const
{
    return QtSignal(const_cast<ConfigSession*>(this), SIGNAL(statusChanged(bool, tq::SessionStatusInfo)));
}

void ConfigSession::startActivation()
{
    // Only one activation runs at a time; a further call is dropped and shares the answer of the
    // first.
    if (m_activating)
        return;
    m_activating = true;
    // A session that is ready does not fall back to eSsActivating when it is activated again.
    if (m_status != eSsReady)
        m_status = eSsActivating;
    QPointer<ConfigSession> self(this);
    StoreLogin::send(m_camera, DeviceRequests::eActivation, [self](bool ok) {
        if (self)
            self->answerActivation(ok);
    });
}

// A failure here takes even a ready session to eSsDeviceError, whereas a failed retrieve or commit
// leaves m_status alone. The signal comes last, since a slot may delete the session.
void ConfigSession::answerActivation(bool ok)
{
    m_activating = false;
    const CameraLinkPtr camera = CameraLink::to(m_camera);
    const bool ready = ok && camera && camera->isOnline();
    m_status = ready ? eSsReady : eSsDeviceError;
    emit statusChanged(ready, SessionStatusInfo(m_status, ready ? ErrorData() : setError(QStringLiteral("the camera "
                                                                                                        "does not "
                                                                                                        "answer")),
                                                m_camera));
}

// Lets a successful retrieve make the session ready without an activation. Returns false when a
// slot of statusChanged has deleted the session; the caller must then return without touching a
// member.
bool ConfigSession::becomeReady()
{
    if (m_status == eSsReady)
        return true;
    m_status = eSsReady;
    QPointer<ConfigSession> self(this);
    emit statusChanged(true, SessionStatusInfo(eSsReady, ErrorData(), m_camera));
    return bool(self);
}

boost::shared_ptr<INodeDevice> ConfigSession::device() const
{
    return NodeDevice::nodeDevice(m_camera);
}

// Gives "name (id)" when the camera has a name, and the bare id when the name is empty or there is
// no link to the camera.
QString ConfigSession::identification() const
{
    const CameraLinkPtr camera = CameraLink::to(m_camera);
    const QString name = camera ? camera->facts().name : QString();
    return name.isEmpty() ? m_camera : QStringLiteral("%1 (%2)").arg(name, m_camera);
}

// The windows depend on the camera's frame size, so without a link to the camera the list is
// empty.
ExposureWindowList ConfigSession::getPresetExposureWindowList(const QString& preset) const
{
    const CameraLinkPtr camera = CameraLink::to(m_camera);
    return camera ? PresetWindows::exposure(preset, camera->facts().frameSize) : ExposureWindowList();
}

VideoMotionWindowList ConfigSession::getPresetVideoMotionWindowList(int preset, int) const
{
    const CameraLinkPtr camera = CameraLink::to(m_camera);
    return camera ? PresetWindows::videoMotion(preset, camera->facts().frameSize) : VideoMotionWindowList();
}

// ------------------------------------------------------------ property sets

bool ConfigSession::hasPropertySet(EPropertySet set) const
{
    const CameraLinkPtr camera = CameraLink::to(m_camera);
    return camera && camera->hasPropertySet(set);
}

PropertySetList ConfigSession::propertySets() const
{
    const CameraLinkPtr camera = CameraLink::to(m_camera);
    return camera ? camera->propertySets() : PropertySetList();
}

// A set that no retrieve or commit has touched yet reports eArcNotRetrieved.
EArcStatus ConfigSession::propertySetStatus(EPropertySet set) const
{
    return m_setStatus.value(int(set), eArcNotRetrieved);
}

PropertySetList ConfigSession::changedPropertySets() const
{
    PropertySetList sets;
    const PropertyMap& map = propertyMap();
    for (PropertyID id : map.ids()) {
        const PropertyContainer* container = map.container(id);
        for (int context : container->contexts()) {
            // One changed property in one context is enough to list its set, and the contains()
            // test keeps a set from being listed again for the next one.
            if (container->property(context)->isChanged() && !sets.contains(id.propertySet()))
                sets.append(id.propertySet());
        }
    }
    // Sorted by the sets' numeric values, so the result does not depend on the order of the ids in
    // the map.
    std::sort(sets.begin(), sets.end());
    return sets;
}

// ----------------------------------------------------------------- retrieve

void ConfigSession::retrieve(bool flag)
{
    retrievePropertySets(propertySets(), flag);
}

void ConfigSession::retrievePropertySets(const PropertySetList& sets, bool flag)
{
    DeviceRequests::note(QStringLiteral("retrieve"), m_camera,
                         QStringLiteral("sets=%1;flag=%2").arg(setsText(sets)).arg(flag ? 1 : 0));
    PropertySetList wanted;
    for (EPropertySet set : sets) {
        // ePsRetrieveComplete stands for the request as a whole and is no set to read. Duplicates
        // are dropped, so each set is answered by one signal: a list of 3, 7, 3 is handled as 3,
        // 7.
        if (set == ePsRetrieveComplete || wanted.contains(set))
            continue;
        wanted.append(set);
        m_setStatus.insert(int(set), eArcRetrieving);
    }
    // Set even for an empty list, as the closing signal comes in that case too.
    m_setStatus.insert(int(ePsRetrieveComplete), eArcRetrieving);
    QPointer<ConfigSession> self(this);
    StoreLogin::send(m_camera, DeviceRequests::eRetrieve, [self, wanted](bool ok) {
        if (self)
            self->answerRetrieve(wanted, ok);
    });
}

void ConfigSession::answerRetrieve(const PropertySetList& sets, bool ok)
{
    QPointer<ConfigSession> self(this);
    const CameraLinkPtr camera = CameraLink::to(m_camera);
    const bool answering = ok && camera && camera->isOnline();
    // The session becomes ready before the sets are reported, so slots of retrieved() already see
    // eSsReady.
    if (answering && !becomeReady())
        return;
    // Starts from the camera's answer, so an empty list succeeds only if the camera answered. If
    // the second of three sets fails, the signals say true, false, true, and the closing one says
    // false.
    bool all = answering;
    for (EPropertySet set : sets) {
        // The test of answering comes first because camera may be null when it is false.
        const bool setOk = answering && camera->hasPropertySet(set) && !camera->failsSet(int(set));
        if (setOk) {
            // Only a set that was read is taken over. A failed one keeps the values it had, and
            // its entry in m_readSets if it was read before.
            propertyMap().assignPropertySet(set, camera->properties());
            m_readSets.insert(int(set));
        }
        const EArcStatus status = setOk ? eArcReady : eArcError;
        // Stored before the signal, so that a slot which asks propertySetStatus() gets the new
        // state.
        m_setStatus.insert(int(set), status);
        all = all && setOk;
        emit retrieved(setOk, set,
                       ArcStatusInfo(status, setOk ? ErrorData() : setError(QStringLiteral("property set not read")),
                                     m_camera));
        // A slot may have deleted the session; the next round would use its members.
        if (!self)
            return;
    }
    const EArcStatus status = all ? eArcReady : eArcError;
    m_setStatus.insert(int(ePsRetrieveComplete), status);
    TQ_LOG(1) << L"ConfigSession::answerRetrieve - " << m_camera << L": " << statusText(status);
    emit retrieved(all, ePsRetrieveComplete,
                   ArcStatusInfo(status, all ? ErrorData() : setError(QStringLiteral("retrieve incomplete")), m_camera));
}

QtSignal ConfigSession::retrieveSignal() const
{
    return QtSignal(const_cast<ConfigSession*>(this),
                    SIGNAL(retrieved(bool, tq::EPropertySet, tq::ArcStatusInfo)));
}

// ------------------------------------------------------------------- commit

void ConfigSession::commitPropertySets(const PropertySetList& sets, bool flag, bool notify)
{
    DeviceRequests::note(
        QStringLiteral("commit"), m_camera,
        QStringLiteral("sets=%1;flag=%2;notify=%3").arg(setsText(sets)).arg(flag ? 1 : 0).arg(notify ? 1 : 0));
    PropertySetList wanted;
    // The values are collected at the call, so later edits in the property map do not alter what
    // this commit sends.
    PropertyMap values;
    QSet<int> read;
    for (EPropertySet set : sets) {
        if (set == ePsRetrieveComplete || wanted.contains(set))
            continue;
        wanted.append(set);
        values.assignPropertySet(set, propertyMap());
        // Records which sets had been read when the commit was made. A retrieve answered while the
        // request runs does not change this, so it stays in step with the collected values.
        if (m_readSets.contains(int(set)))
            read.insert(int(set));
        // Only the single sets are marked; the status of ePsRetrieveComplete belongs to retrieves
        // and is left alone by a commit.
        m_setStatus.insert(int(set), eArcCommiting);
    }
    QPointer<ConfigSession> self(this);
    StoreLogin::send(m_camera, DeviceRequests::eCommit, [self, wanted, read, values](bool ok) {
        if (self)
            self->answerCommit(wanted, read, values, ok);
    });
}

void ConfigSession::answerCommit(const PropertySetList& sets, const QSet<int>& read, const PropertyMap& values,
                                 bool ok)
{
    QPointer<ConfigSession> self(this);
    const CameraLinkPtr camera = CameraLink::to(m_camera);
    // m_status is not consulted, so a commit can succeed in a session that was never activated,
    // and unlike a retrieve it does not make the session ready.
    const bool answering = ok && camera && camera->isOnline();
    bool all = answering;
    for (EPropertySet set : sets) {
        // Each set is taken or refused on its own, so a commit can end with some sets written and
        // others not.
        const bool setOk = answering && camera->takePropertySet(set, values, read.contains(int(set)));
        if (setOk) {
            // The marks are cleared in all contexts of the set's properties. A refused set keeps
            // its marks, so changedPropertySets() goes on listing it.
            for (PropertyID id : propertyMap().propertySet(set).ids()) {
                PropertyContainer* container = propertyMap().container(id);
                for (int context : container->contexts())
                    container->property(context)->clearChanged();
            }
        }
        const EArcStatus status = setOk ? eArcReady : eArcError;
        m_setStatus.insert(int(set), status);
        all = all && setOk;
        emit committed(setOk, set,
                       ArcStatusInfo(status, setOk ? ErrorData() : setError(QStringLiteral("property set not written")),
                                     m_camera));
        if (!self)
            return;
    }
    TQ_LOG(1) << L"ConfigSession::answerCommit - " << m_camera << L": " << (all ? L"written" : L"failed");
    // Copied because a slot of the closing signal may delete the session, after which m_camera
    // cannot be read. The effects are applied whenever the camera answered, even if a set failed,
    // since others may have been written.
    const NodeID cameraId = m_camera;
    emit committed(all, ePsRetrieveComplete,
                   ArcStatusInfo(all ? eArcReady : eArcError,
                                 all ? ErrorData() : setError(QStringLiteral("commit incomplete")), m_camera));
    // What the camera records follows its arming, recording mode and time
    // tables (the session may be gone by now).
    if (answering)
        SessionEffects::configurationCommitted(cameraId);
}

QtSignal ConfigSession::commitSignal() const
{
    return QtSignal(const_cast<ConfigSession*>(this),
                    SIGNAL(committed(bool, tq::EPropertySet, tq::ArcStatusInfo)));
}

// ----------------------------------------------------------- context switch

int ConfigSession::contextCount(int contextType) const
{
    // Only type 0, the lenses, can have more than one context; other types report one.
    if (contextType != 0)
        return 1;
    const CameraLinkPtr camera = CameraLink::to(m_camera);
    // A lens count of 0 is raised to 1, so context 0 exists even for a camera without a known
    // count or link.
    return camera ? qMax(1, camera->facts().lensCount) : 1;
}

int ConfigSession::currentContext(int contextType) const
{
    return contextType == 0 ? m_currentLens : 0;
}

bool ConfigSession::setCurrentContext(int contextType, int context)
{
    // With two lenses, 0 and 1 are accepted and 2 is refused. A refused call leaves the current
    // lens as it was.
    if (contextType != 0 || context < 0 || context >= contextCount(0))
        return false;
    m_currentLens = context;
    return true;
}

void ConfigSession::setContextsJoined(int contextType, bool joined)
{
    // Joining has a meaning for the lenses only; for other types the call is ignored and
    // contextsJoined() answers false.
    if (contextType == 0)
        m_lensesJoined = joined;
}

bool ConfigSession::contextsJoined(int contextType) const
{
    return contextType == 0 && m_lensesJoined;
}

} // namespace tq
