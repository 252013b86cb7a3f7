/*
 * Runs a card's formatting as a chain of one-shot clock calls: startFormatting schedules step,
 * each step schedules the next, and finish records the outcome. The card is erased only in the
 * last step, so a run that is cancelled or fails earlier leaves it as it was. Progress and outcome
 * are not signalled; callers poll them.
 */
#include "devicedriverkit/FormattingSession.h"

#include "LogQt.h"
#include "LogStream.h"
#include "devicelink/CardLink.h"
#include "devicedriverkit/StoreLogin.h"
#include "devicelink/DeviceDirectory.h"
#include "os/Clock.h"

#include <QMetaObject>

namespace tq {

namespace {

const char kCardTarget[] = "sdcard";

} // namespace

FormattingSession::FormattingSession(const NodeID& camera, QObject* parent)
    : QObject(parent)
    , m_camera(camera)
    , m_target(QLatin1String(kCardTarget))
    , m_formatting(false)
    , m_finished(false)
    , m_succeeded(false)
    , m_progress(0)
    , m_call(0)
{
}

FormattingSession::~FormattingSession()
{
    // The pending call would run step on this object, so it must not outlive it; 0 means that none
    // is pending.
    if (m_call)
        Clock::instance()->cancel(m_call);
}

NodeID FormattingSession::nodeID() const
{
    return m_camera;
}

ESessionStatus FormattingSession::status() const
{
    return cameraAnswers() ? eSsReady : eSsDeviceError;
}

QtSignal FormattingSession::statusSignal() const
{
    return QtSignal(const_cast<FormattingSession*>(this), SIGNAL(statusChanged(bool, tq::SessionStatusInfo)));
}

void FormattingSession::startActivation()
{
    // Queued, so the answer comes after the caller has returned, and it is dropped if the session
    // is destroyed first. The camera is checked on delivery, not at the call.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const bool ok = cameraAnswers();
            emit statusChanged(ok, SessionStatusInfo(status(), ErrorData(), m_camera));
        },
        Qt::QueuedConnection);
}

bool FormattingSession::supportsFormatting() const
{
    // Being known to the directory is enough here; startFormatting also needs the camera online.
    return DeviceDirectory::instance()->camera(m_camera) != nullptr;
}

QStringList FormattingSession::formattableTargets() const
{
    return supportsFormatting() ? QStringList{ QLatin1String(kCardTarget) } : QStringList();
}

void FormattingSession::setFormattingTarget(const QString& target)
{
    if (formattableTargets().contains(target))
        m_target = target;
}

QString FormattingSession::formattingTarget() const
{
    return m_target;
}

qint64 FormattingSession::targetCapacity() const
{
    return supportsFormatting() ? kCapacity : 0;
}

qint64 FormattingSession::targetFreeSpace() const
{
    if (!supportsFormatting())
        return 0;
    const CardLink::Recording card = CardLink::instance()->recording(m_camera);
    // Recorded frames are scaled to bytes of the nominal card: with room for 1024 frames each
    // counts 32 MiB, so 256 frames use 8 GiB. A capacity of 0 counts as an unused card and avoids
    // the division.
    const qint64 used = card.capacity() > 0 ? kCapacity / card.capacity() * card.frameCount() : 0;
    return qMax<qint64>(0, kCapacity - used);
}

bool FormattingSession::startFormatting()
{
    if (m_formatting || !cameraAnswers())
        return false;
    TQ_LOG(1) << L"FormattingSession - formatting the card of " << m_camera;
    m_formatting = true;
    m_finished = false;
    m_succeeded = false;
    m_progress = 0;
    m_error.clear();
    m_call = Clock::instance()->callAfter(kStepMs, this, [this] { step(); });
    return true;
}

bool FormattingSession::cancelFormatting()
{
    if (!m_formatting)
        return false;
    finish(false, tr("The formatting was cancelled."));
    return true;
}

bool FormattingSession::isFormatting() const
{
    return m_formatting;
}

int FormattingSession::formattingProgress() const
{
    return m_progress;
}

bool FormattingSession::formattingFinished() const
{
    return m_finished;
}

bool FormattingSession::formattingSucceeded() const
{
    return m_succeeded;
}

QString FormattingSession::formattingError() const
{
    return m_error;
}

void FormattingSession::resetFormattingState()
{
    if (m_formatting)
        return;
    m_finished = false;
    m_succeeded = false;
    m_progress = 0;
    m_error.clear();
}

void FormattingSession::step()
{
    // This call has already fired, so its id is cleared before finish could cancel it.
    m_call = 0;
    if (!cameraAnswers()) {
        finish(false, tr("The camera does not answer."));
        return;
    }
    // Ten steps add 10 each, so the tenth call reaches 100. A step count that does not divide 100
    // takes extra calls: 30 steps would add 3 each and reach the cap on the 34th.
    m_progress = qMin(100, m_progress + 100 / kSteps);
    if (m_progress < 100) {
        m_call = Clock::instance()->callAfter(kStepMs, this, [this] { step(); });
        return;
    }
    // The camera takes the order to format only with its login.
    if (!StoreLogin::admitted(m_camera)) {
        finish(false, tr("The camera refuses the user name and password."));
        return;
    }
    CardLink::instance()->eraseCard(m_camera);
    finish(true, QString());
}

void FormattingSession::finish(bool ok, const QString& error)
{
    // On a cancel the next step is still scheduled; without this it would carry on and could erase
    // the card.
    if (m_call)
        Clock::instance()->cancel(m_call);
    m_call = 0;
    m_formatting = false;
    m_finished = true;
    m_succeeded = ok;
    m_error = error;
    TQ_LOG(ok ? 1 : 2) << L"FormattingSession - the card of " << m_camera
                       << (ok ? L" is formatted" : L" was not formatted");
}

bool FormattingSession::cameraAnswers() const
{
    const DeviceFactsPtr camera = DeviceDirectory::instance()->camera(m_camera);
    return camera && camera->online;
}

} // namespace tq
