/*
 * Reads a camera's recording targets, keeps the chosen one in the session and writes it back on
 * commit. Activation and commit both send a request through StoreLogin and finish in its callback,
 * which reports by signal. Between them setActiveStorage changes only m_active. A commit succeeds
 * only while the status is eSsReady, so an activation has to succeed first.
 */
#include "devicedriverkit/RecordingDiskSession.h"

#include "devicelink/CameraLink.h"
#include "devicedriverkit/StoreLogin.h"
#include "devicelink/DeviceRequests.h"

#include <QPointer>

namespace tq {

namespace {

const char kNoStorage[] = "NONE";
const char kOffStorage[] = "OFF";
const char kOtherStorage[] = "OTHER";

ErrorData recordingTargetsError()
{
    return ErrorData(ErrorData::eSession, 3, QStringLiteral("the recording targets do not answer"));
}

} // namespace

RecordingDiskSession::RecordingDiskSession(const NodeID& camera, QObject* parent)
    : QObject(parent)
    , m_camera(camera)
    , m_status(eSsNotActivated)
    , m_activating(false)
    , m_active(QLatin1String(kNoStorage))
{
}

RecordingDiskSession::~RecordingDiskSession() = default;

NodeID RecordingDiskSession::nodeID() const
{
    return m_camera;
}

ESessionStatus RecordingDiskSession::status() const
{
    return m_status;
}

QtSignal RecordingDiskSession::statusSignal() const
{
    return QtSignal(const_cast<RecordingDiskSession*>(this), SIGNAL(statusChanged(bool, tq::SessionStatusInfo)));
}

void RecordingDiskSession::startActivation()
{
    // A call during a running activation is dropped; the statusChanged of the running one answers
    // both.
    if (m_activating)
        return;
    m_activating = true;
    // A ready session stays ready while it is activated again, so a commit answered meanwhile is
    // not refused.
    if (m_status != eSsReady)
        m_status = eSsActivating;
    QPointer<RecordingDiskSession> self(this);
    StoreLogin::send(m_camera, DeviceRequests::eActivation, [self](bool ok) {
        // The pointer turns null when the session is deleted before the answer, so no member is
        // touched then.
        if (!self)
            return;
        self->m_activating = false;
        const CameraLinkPtr camera = CameraLink::to(self->m_camera);
        const bool ready = ok && camera && camera->isOnline();
        // On failure the storages and target read earlier stay. On success a choice not yet
        // committed is replaced by the camera's target.
        if (ready) {
            self->m_storages = camera->storages();
            const QString active = camera->activeStorage();
            self->m_active = active.isEmpty() ? QString::fromLatin1(kNoStorage) : active;
        }
        self->m_status = ready ? eSsReady : eSsDeviceError;
        emit self->statusChanged(ready, SessionStatusInfo(self->m_status, ready ? ErrorData() : recordingTargetsError(),
                                                          self->m_camera));
    });
}

QMap<QString, QString> RecordingDiskSession::storages() const
{
    QMap<QString, QString> map;
    // The map is sorted by id and a repeated id keeps its last value; storageList keeps the order
    // and the repeats.
    for (const auto& storage : m_storages)
        map.insert(storage.first, storage.second);
    return map;
}

QList<QPair<QString, QString>> RecordingDiskSession::storageList() const
{
    return m_storages;
}

QString RecordingDiskSession::activeStorage() const
{
    return m_active;
}

bool RecordingDiskSession::setActiveStorage(const QString& id)
{
    // The three fixed ids pass without being listed, so they are the only ones accepted before the
    // storages are read. A refused id leaves the choice as it was.
    if (id != QLatin1String(kNoStorage) && id != QLatin1String(kOffStorage) && id != QLatin1String(kOtherStorage)
        && !storages().contains(id))
        return false;
    m_active = id;
    return true;
}

QString RecordingDiskSession::noStorage() const
{
    return QString::fromLatin1(kNoStorage);
}

QString RecordingDiskSession::offStorage() const
{
    return QString::fromLatin1(kOffStorage);
}

QString RecordingDiskSession::otherStorage() const
{
    return QString::fromLatin1(kOtherStorage);
}

void RecordingDiskSession::commit(bool flag, bool notify)
{
    DeviceRequests::note(QStringLiteral("recordingCommit"), m_camera,
                         QStringLiteral("target=%1;flag=%2;notify=%3")
                             .arg(m_active)
                             .arg(flag ? 1 : 0)
                             .arg(notify ? 1 : 0));
    // Copied now, so a later setActiveStorage does not change what this commit writes: after a
    // commit of NONE, choosing OFF before the answer still writes NONE.
    const QString target = m_active;
    QPointer<RecordingDiskSession> self(this);
    StoreLogin::send(m_camera, DeviceRequests::eSessionCommit, [self, target](bool ok) {
        if (!self)
            return;
        const CameraLinkPtr camera = CameraLink::to(self->m_camera);
        // The status counts when the answer arrives, not when commit was called.
        const bool done = ok && camera && camera->isOnline() && self->m_status == eSsReady;
        if (done) {
            camera->setActiveStorage(target);
            CameraLink::keepChanges();
        }
        // A failure is told only in the signal; m_status stays, so a ready session can commit
        // again.
        emit self->committed(done, SessionStatusInfo(done ? eSsReady : eSsError, done ? ErrorData() : recordingTargetsError(),
                                                     self->m_camera));
    });
}

QtSignal RecordingDiskSession::commitSignal() const
{
    return QtSignal(const_cast<RecordingDiskSession*>(this), SIGNAL(committed(bool, tq::SessionStatusInfo)));
}

} // namespace tq
