#include "devicedriverkit/ConciergeSession.h"

#include "sim/SimCameraConfig.h"
#include "sim/SimDispatcher.h"
#include "sim/SimJournal.h"

#include <QPointer>

namespace tq {

namespace {

ErrorData sessionError()
{
    return ErrorData(ErrorData::eSession, 2, QStringLiteral("the concierge does not answer"));
}

} // namespace

ConciergeSession::ConciergeSession(const NodeID& camera, QObject* parent)
    : QObject(parent)
    , m_camera(camera)
    , m_status(eSsNotActivated)
    , m_activating(false)
{
}

ConciergeSession::~ConciergeSession() = default;

bool ConciergeSession::cameraServes() const
{
    const sim::SimCameraConfigPtr camera = sim::SimCameraConfig::of(m_camera);
    return camera && camera->isOnline() && camera->camera()->has(sim::SimCamera::eCapConcierge);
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
    if (m_activating)
        return;
    m_activating = true;
    if (m_status != eSsReady)
        m_status = eSsActivating;
    QPointer<ConciergeSession> self(this);
    sim::SimDispatcher::instance()->post(m_camera, sim::SimDispatcher::eActivation, [self](bool ok) {
        if (!self)
            return;
        self->m_activating = false;
        const bool ready = ok && self->cameraServes();
        self->m_status = ready ? eSsReady : eSsError;
        emit self->statusChanged(ready, SessionStatusInfo(self->m_status, ready ? ErrorData() : sessionError(),
                                                          self->m_camera));
    });
}

void ConciergeSession::read()
{
    sim::SimJournal::instance().record(QStringLiteral("conciergeRead"), m_camera);
    QPointer<ConciergeSession> self(this);
    sim::SimDispatcher::instance()->post(m_camera, sim::SimDispatcher::eSessionRead, [self](bool ok) {
        if (!self)
            return;
        if (!ok || !self->cameraServes()) {
            emit self->readFinished(false, SessionStatusInfo(eSsError, sessionError(), self->m_camera));
            return;
        }
        // Not yet activated: the caller is to start the activation.
        const ESessionStatus status = self->m_status == eSsReady ? eSsReady : eSsNotActivated;
        emit self->readFinished(true, SessionStatusInfo(status, ErrorData(), self->m_camera));
    });
}

QtSignal ConciergeSession::readSignal() const
{
    return QtSignal(const_cast<ConciergeSession*>(this), SIGNAL(readFinished(bool, tq::SessionStatusInfo)));
}

void ConciergeSession::commit(bool flag)
{
    sim::SimJournal::instance().record(QStringLiteral("conciergeCommit"), m_camera,
                                       QStringLiteral("flag=%1").arg(flag ? 1 : 0));
    QPointer<ConciergeSession> self(this);
    sim::SimDispatcher::instance()->post(m_camera, sim::SimDispatcher::eSessionCommit, [self](bool ok) {
        if (!self)
            return;
        const bool done = ok && self->cameraServes() && self->m_status == eSsReady;
        emit self->committed(done, SessionStatusInfo(done ? eSsReady : eSsError, done ? ErrorData() : sessionError(),
                                                     self->m_camera));
    });
}

QtSignal ConciergeSession::commitSignal() const
{
    return QtSignal(const_cast<ConciergeSession*>(this), SIGNAL(committed(bool, tq::SessionStatusInfo)));
}

} // namespace tq
