/*
 * Edits a local copy of a door station's concierge data and exchanges it with the camera.
 * startActivation(), read() and commit() each send a request through StoreLogin and report the
 * outcome by a signal; a successful activation, or a read of a ready session, also refreshes the
 * copy through load(). The setters change only the copy and mark the part as changed, and both
 * load() and answerCommit() heed these marks so that unsent edits survive. The callbacks hold a
 * QPointer, so an answer that arrives after the session's deletion is dropped.
 */
#include "devicedriverkit/ConciergeSession.h"

#include "LogQt.h"
#include "devicelink/CameraLink.h"
#include "devicedriverkit/StoreLogin.h"
#include "devicelink/DeviceRequests.h"
#include "devicelink/DoorStationLink.h"

#include <QPointer>

namespace tq {

namespace {

ErrorData conciergeError()
{
    return ErrorData(ErrorData::eSession, 2, QStringLiteral("the concierge does not answer"));
}

} // namespace

ConciergeSession::ConciergeSession(const NodeID& camera, QObject* parent)
    : QObject(parent)
    , m_camera(camera)
    , m_status(eSsNotActivated)
    , m_activating(false)
    , m_loaded(false)
    , m_addresseesChanged(false)
    , m_profilesChanged(false)
{
}

ConciergeSession::~ConciergeSession() = default;

// Asks whether the camera can serve a request now, so it must be online. hasConcierge() asks only
// for the capability, which lets the setters work on the copy while the camera is offline.
bool ConciergeSession::cameraServes() const
{
    const CameraLinkPtr camera = CameraLink::to(m_camera);
    return camera && camera->isOnline() && camera->facts().has(DeviceFacts::eCapConcierge);
}

bool ConciergeSession::hasConcierge() const
{
    const CameraLinkPtr camera = CameraLink::to(m_camera);
    return camera && camera->facts().has(DeviceFacts::eCapConcierge);
}

NodeID ConciergeSession::nodeID() const
{
    return m_camera;
}

ESessionStatus ConciergeSession::status() const
{
    return m_status;
}

QtSignal ConciergeSession::statusSignal() const
{
    return QtSignal(const_cast<ConciergeSession*>(this), SIGNAL(statusChanged(bool, tq::SessionStatusInfo)));
}

void ConciergeSession::startActivation()
{
    // A call during a running activation is dropped; the statusChanged of the first request
    // answers both.
    if (m_activating)
        return;
    m_activating = true;
    // A ready session stays eSsReady while it is activated again, so a commit answered in the
    // meantime still passes its status check.
    if (m_status != eSsReady)
        m_status = eSsActivating;
    QPointer<ConciergeSession> self(this);
    StoreLogin::send(m_camera, DeviceRequests::eActivation, [self](bool ok) {
        if (!self)
            return;
        // Reset before the signal, so that a slot can start the next activation.
        self->m_activating = false;
        const bool ready = ok && self->cameraServes();
        self->m_status = ready ? eSsReady : eSsError;
        // Loaded before statusChanged is emitted, so that its slots already find the new records.
        // The emit comes last because a slot may delete the session.
        if (ready)
            self->load();
        emit self->statusChanged(ready, SessionStatusInfo(self->m_status, ready ? ErrorData() : conciergeError(),
                                                          self->m_camera));
    });
}

void ConciergeSession::read()
{
    DeviceRequests::note(QStringLiteral("conciergeRead"), m_camera);
    QPointer<ConciergeSession> self(this);
    StoreLogin::send(m_camera, DeviceRequests::eSessionRead, [self](bool ok) {
        if (!self)
            return;
        // A failed read is told in the signal only. m_status keeps its value, so a ready session
        // stays ready.
        if (!ok || !self->cameraServes()) {
            emit self->readFinished(false, SessionStatusInfo(eSsError, conciergeError(), self->m_camera));
            return;
        }
        // Not yet activated: the caller is to start the activation.
        const ESessionStatus status = self->m_status == eSsReady ? eSsReady : eSsNotActivated;
        if (status == eSsReady)
            self->load();
        emit self->readFinished(true, SessionStatusInfo(status, ErrorData(), self->m_camera));
    });
}

QtSignal ConciergeSession::readSignal() const
{
    return QtSignal(const_cast<ConciergeSession*>(this), SIGNAL(readFinished(bool, tq::SessionStatusInfo)));
}

void ConciergeSession::commit(bool flag)
{
    DeviceRequests::note(QStringLiteral("conciergeCommit"), m_camera, QStringLiteral("flag=%1").arg(flag ? 1 : 0));
    QPointer<ConciergeSession> self(this);
    // The records and marks are taken at the call, and records() loads the copy first if that has
    // not happened yet. Edits made while the request runs are not part of this commit.
    const ConciergeRecords sent = records();
    const bool addressees = m_addresseesChanged;
    const bool profiles = m_profilesChanged;
    StoreLogin::send(m_camera, DeviceRequests::eSessionCommit, [self, sent, addressees, profiles](bool ok) {
        if (self)
            self->answerCommit(ok, sent, addressees, profiles);
    });
}

void ConciergeSession::answerCommit(bool ok, const ConciergeRecords& sent, bool addressees, bool profiles)
{
    const CameraLinkPtr camera = CameraLink::to(m_camera);
    const DoorStationLinkPtr station = DoorStationLink::of(m_camera);
    // The order of the tests matters: cameraServes() is false without a link to the camera, which
    // keeps refusesCommits() from being called on a null link.
    const bool done = ok && cameraServes() && m_status == eSsReady && station && !camera->refusesCommits();
    if (done) {
        const QJsonObject parts = sent.toJson();
        // Only parts marked at the call are written, so the station's other part is not
        // overwritten with the session's copy. With no part marked, nothing is written and the
        // commit still reports success.
        if (addressees)
            station->setConciergePart(QStringLiteral("addressees"), parts.value(QStringLiteral("addressees")));
        if (profiles)
            station->setConciergePart(QStringLiteral("profiles"), parts.value(QStringLiteral("profiles")));
        // Changes made after the call are still to be sent.
        m_addresseesChanged = m_addresseesChanged && m_records.addressees != sent.addressees;
        // If profiles A were sent and the copy has become B meanwhile, the two differ, the mark
        // stays and the next commit sends B. If the copy is still A, the mark is cleared.
        m_profilesChanged = m_profilesChanged && m_records.profiles != sent.profiles;
    }
    emit committed(done, SessionStatusInfo(done ? eSsReady : eSsError, done ? ErrorData() : conciergeError(), m_camera));
}

QtSignal ConciergeSession::commitSignal() const
{
    return QtSignal(const_cast<ConciergeSession*>(this), SIGNAL(committed(bool, tq::SessionStatusInfo)));
}

// Const because records() calls it on first use, which is why the copy and m_loaded are mutable.
// Without a link to the station the records are built from an empty object.
void ConciergeSession::load() const
{
    const DoorStationLinkPtr station = DoorStationLink::of(m_camera);
    QStringList problems;
    ConciergeRecords loaded = ConciergeRecords::fromJson(station ? station->conciergeData() : QJsonObject(), &problems);
    for (const QString& problem : problems)
        TQ_LOG(2) << L"ConciergeSession::read - skipped a malformed record of " << m_camera << L": " << problem;
    // Parts changed in the session and not yet committed stay as they are.
    if (m_loaded && m_addresseesChanged)
        loaded.addressees = m_records.addressees;
    if (m_loaded && m_profilesChanged)
        loaded.profiles = m_records.profiles;
    // The ring devices have no setter here, so they are replaced by the camera's on each load.
    m_records = loaded;
    m_loaded = true;
}

// The reference is to the live copy, which a later load or setter changes; a caller that needs a
// fixed state must copy it, as commit() does.
const ConciergeRecords& ConciergeSession::records() const
{
    if (!m_loaded)
        load();
    return m_records;
}

QMap<long, SRingDev> ConciergeSession::ringDevices() const
{
    return records().ringDevices;
}

bool ConciergeSession::setAddressees(const QMap<long, SBellAddressee>& addressees)
{
    if (!hasConcierge())
        return false;
    // Loads the copy before the edit. Otherwise the first records() call afterwards would find
    // m_loaded false, load the camera's data and overwrite the new addressees in spite of their
    // mark.
    records();
    m_records.addressees = addressees;
    m_addresseesChanged = true;
    return true;
}

bool ConciergeSession::setProfiles(const QMap<long, SBellProfiles>& profiles)
{
    if (!hasConcierge())
        return false;
    // Needed before the edit for the same reason as in setAddressees().
    records();
    m_records.profiles = profiles;
    m_profilesChanged = true;
    return true;
}

} // namespace tq
