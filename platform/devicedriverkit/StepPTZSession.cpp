#include "devicedriverkit/StepPTZSession.h"

#include "LogQt.h"
#include "deviceproperties/Properties.h"
#include "LogStream.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimImageLook.h"
#include "sim/SimNetwork.h"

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
    const sim::SimCameraPtr camera = sim::SimNetwork::instance()->camera(m_camera);
    return camera && camera->online;
}

bool StepPTZSession::locked() const
{
    const sim::SimCameraConfigPtr config = sim::SimCameraConfig::of(m_camera);
    const auto* lock = config ? dynamic_cast<const BoolProperty*>(config->properties().property(PropertyID(kPTZLock)))
                              : nullptr;
    return lock && lock->value();
}

double StepPTZSession::pan() const
{
    const sim::SimCameraConfigPtr config = sim::SimCameraConfig::of(m_camera);
    return config ? config->ptzPan : 0.0;
}

double StepPTZSession::tilt() const
{
    const sim::SimCameraConfigPtr config = sim::SimCameraConfig::of(m_camera);
    return config ? config->ptzTilt : 0.0;
}

double StepPTZSession::zoom() const
{
    const sim::SimCameraConfigPtr config = sim::SimCameraConfig::of(m_camera);
    return config ? config->ptzZoom : 1.0;
}

bool StepPTZSession::stepPTZ(double panStep, double tiltStep, double zoomFactor)
{
    return gotoPTZ(pan() + panStep, tilt() + tiltStep, zoom() * zoomFactor);
}

void* StepPTZSession::getInterface(const char* id)
{
    if (qstrcmp(id, IClickWindowControl::ID()) == 0)
        return static_cast<IClickWindowControl*>(this);
    return IStepPTZControlSession::getInterface(id);
}

bool StepPTZSession::clickWindow(int window)
{
    const sim::SimCameraConfigPtr config = sim::SimCameraConfig::of(m_camera);
    if (!config || !cameraAnswers() || window < 0)
        return false;
    config->clickedWindow = window;
    ++config->windowClicks;
    return true;
}

bool StepPTZSession::setSubViews(int flags)
{
    const sim::SimCameraConfigPtr config = sim::SimCameraConfig::of(m_camera);
    if (!config || !cameraAnswers())
        return false;
    config->stepSubViews = flags;
    return true;
}

bool StepPTZSession::movable() const
{
    if (!cameraAnswers())
        return false;
    if (locked()) {
        TQ_LOG(1) << L"StepPTZSession - " << m_camera << L": PTZ locked, the move is refused";
        return false;
    }
    return true;
}

bool StepPTZSession::gotoPTZ(double newPan, double newTilt, double newZoom)
{
    const sim::SimCameraConfigPtr config = sim::SimCameraConfig::of(m_camera);
    if (!config || !movable())
        return false;
    sim::SimImageLook view;
    view.setView(newPan, newTilt, newZoom);
    config->ptzPan = view.pan;
    config->ptzTilt = view.tilt;
    config->ptzZoom = view.zoom;
    return true;
}

bool StepPTZSession::gotoSubWindowPTZ(int subWindow, double newPan, double newTilt, double newZoom)
{
    const sim::SimCameraConfigPtr config = sim::SimCameraConfig::of(m_camera);
    if (!config || !config->lensPTZOwn() || (subWindow != 0 && subWindow != 1))
        return gotoPTZ(newPan, newTilt, newZoom);
    if (!movable())
        return false;
    config->lensPTZ[subWindow].set(newPan, newTilt, newZoom);
    return true;
}

bool StepPTZSession::fullView(int subWindow)
{
    return gotoSubWindowPTZ(subWindow, 0, 0, 1);
}

} // namespace tq
