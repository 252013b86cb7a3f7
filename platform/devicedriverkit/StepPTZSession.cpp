/*
 * Steers a camera's view, for the whole picture or for one lens, and switches its active window
 * and sub-views. Relative steps and full views are turned into absolute targets, which end in
 * gotoPTZ or in the lens branch of gotoSubWindowPTZ. Both ask movable first, which wants an
 * answering camera, an accepted login and no PTZ lock. The session keeps nothing but the camera's
 * id, so each call sees the camera as it is now.
 */
#include "devicedriverkit/StepPTZSession.h"

#include "LogQt.h"
#include "deviceproperties/Properties.h"
#include "LogStream.h"
#include "devicedriverkit/StoreLogin.h"
#include "devicelink/CameraLink.h"
#include "devicelink/DeviceDirectory.h"

#include <QMetaObject>

namespace tq {

namespace {

const quint32 kPTZLock = 0x10003;

} // namespace

StepPTZSession::StepPTZSession(const NodeID& camera, QObject* parent)
    : QObject(parent)
    , m_camera(camera)
{
}

StepPTZSession::~StepPTZSession() = default;

NodeID StepPTZSession::nodeID() const
{
    return m_camera;
}

ESessionStatus StepPTZSession::status() const
{
    return cameraAnswers() ? eSsReady : eSsDeviceError;
}

QtSignal StepPTZSession::statusSignal() const
{
    return QtSignal(const_cast<StepPTZSession*>(this), SIGNAL(statusChanged(bool, tq::SessionStatusInfo)));
}

void StepPTZSession::startActivation()
{
    // Queued, so statusChanged comes from the event loop after this call has returned, and a
    // caller may still connect in between. The state is read at delivery; Qt drops the call if the
    // session is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const bool ok = cameraAnswers();
            emit statusChanged(ok, SessionStatusInfo(status(), ErrorData(), m_camera));
        },
        Qt::QueuedConnection);
}

bool StepPTZSession::cameraAnswers() const
{
    const DeviceFactsPtr camera = DeviceDirectory::instance()->camera(m_camera);
    return camera && camera->online;
}

bool StepPTZSession::locked() const
{
    const CameraLinkPtr camera = CameraLink::to(m_camera);
    // A missing property, or one that is not a BoolProperty, counts as not locked.
    const auto* lock = camera ? dynamic_cast<const BoolProperty*>(camera->properties().property(PropertyID(kPTZLock)))
                              : nullptr;
    return lock && lock->value();
}

double StepPTZSession::pan() const
{
    const CameraLinkPtr camera = CameraLink::to(m_camera);
    return camera ? camera->view().pan : 0.0;
}

double StepPTZSession::tilt() const
{
    const CameraLinkPtr camera = CameraLink::to(m_camera);
    return camera ? camera->view().tilt : 0.0;
}

double StepPTZSession::zoom() const
{
    const CameraLinkPtr camera = CameraLink::to(m_camera);
    // Zoom is a factor, so its neutral value without a link is 1, not 0.
    return camera ? camera->view().zoom : 1.0;
}

bool StepPTZSession::stepPTZ(double panStep, double tiltStep, double zoomFactor)
{
    // Angles add and zoom multiplies: from pan 10, tilt 0, zoom 2, the step (5, 0, 1.5) goes to
    // 15, 0, 3.
    return gotoPTZ(pan() + panStep, tilt() + tiltStep, zoom() * zoomFactor);
}

void* StepPTZSession::getInterface(const char* id)
{
    // The cast has to come before the conversion to void*: with several base classes the
    // IClickWindowControl part may lie at another address than this.
    if (qstrcmp(id, IClickWindowControl::ID()) == 0)
        return static_cast<IClickWindowControl*>(this);
    return IStepPTZControlSession::getInterface(id);
}

bool StepPTZSession::clickWindow(int window)
{
    const CameraLinkPtr camera = CameraLink::to(m_camera);
    // The login is checked last because admitted logs a refusal; an offline camera or a negative
    // window fails without that line. The PTZ lock is not asked, as nothing moves.
    if (!camera || !cameraAnswers() || window < 0 || !StoreLogin::admitted(m_camera))
        return false;
    camera->clickWindow(window);
    return true;
}

bool StepPTZSession::setSubViews(int flags)
{
    const CameraLinkPtr camera = CameraLink::to(m_camera);
    if (!camera || !cameraAnswers() || !StoreLogin::admitted(m_camera))
        return false;
    camera->setStepSubViews(flags);
    return true;
}

bool StepPTZSession::movable() const
{
    if (!cameraAnswers() || !StoreLogin::admitted(m_camera))
        return false;
    if (locked()) {
        TQ_LOG(1) << L"StepPTZSession - " << m_camera << L": PTZ locked, the move is refused";
        return false;
    }
    return true;
}

bool StepPTZSession::gotoPTZ(double newPan, double newTilt, double newZoom)
{
    const CameraLinkPtr camera = CameraLink::to(m_camera);
    if (!camera || !movable())
        return false;
    camera->setView({ newPan, newTilt, newZoom });
    return true;
}

bool StepPTZSession::gotoSubWindowPTZ(int subWindow, double newPan, double newTilt, double newZoom)
{
    const CameraLinkPtr camera = CameraLink::to(m_camera);
    // Without separate lens control, or for a sub-window other than 0 and 1, the move applies to
    // the whole picture.
    if (!camera || !camera->lensPTZOwn() || (subWindow != 0 && subWindow != 1))
        return gotoPTZ(newPan, newTilt, newZoom);
    if (!movable())
        return false;
    camera->setLensView(subWindow, { newPan, newTilt, newZoom });
    return true;
}

bool StepPTZSession::fullView(int subWindow)
{
    return gotoSubWindowPTZ(subWindow, 0, 0, 1);
}

} // namespace tq
