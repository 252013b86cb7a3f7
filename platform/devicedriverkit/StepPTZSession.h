#pragma once

#include "QtSignal.h"
#include "TqTypes.h"
#include "TStatusInfo.h"
#include "interfaces/IClickWindowControl.h"
#include "interfaces/IStepPTZControlSession.h"

#include <QObject>

namespace tq {

// The step-PTZ session of a camera: its moves change where the camera
// points (tq::CameraLink::view: pan, tilt and zoom), which the frames of
// every viewer of the camera show. The camera refuses moves while
// its PTZ lock (property 0x10003 of set 16) is committed true, and while it
// does not answer. GUI thread only.
//
// Its click-window control (tq::IClickWindowControl) makes a window of a
// multi-window picture the active one, as a click on the camera's own page
// does: every viewer follows with its next frame.
//
// The lenses of a two-lens camera are its sub-windows 0 and 1, each
// pointed on its own (tq::CameraLink::lensView).
class StepPTZSession : public QObject, public IStepPTZControlSession, public IClickWindowControl
{
    Q_OBJECT
public:
    explicit StepPTZSession(const NodeID& camera, QObject* parent = nullptr);
    ~StepPTZSession() override;

    NodeID nodeID() const override;
    ESessionStatus status() const override;
    QtSignal statusSignal() const override;
    void startActivation() override;

    double pan() const override;
    double tilt() const override;
    double zoom() const override;
    bool stepPTZ(double pan, double tilt, double zoomFactor) override;
    bool gotoPTZ(double pan, double tilt, double zoom) override;
    bool gotoSubWindowPTZ(int subWindow, double pan, double tilt, double zoom) override;
    bool fullView(int subWindow) override;
    bool setSubViews(int flags) override;

    void* getInterface(const char* id) override;
    bool clickWindow(int window) override;

    // The camera's PTZ lock as committed.
    bool locked() const;

signals:
    void statusChanged(bool ok, tq::SessionStatusInfo status);

private:
    bool cameraAnswers() const;
    // The camera takes a move now: it answers and its PTZ is not locked.
    bool movable() const;

    NodeID m_camera;
};

} // namespace tq
