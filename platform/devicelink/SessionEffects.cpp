#include "devicelink/SessionEffects.h"

#include "sim/SimImageLook.h"
#include "sim/SimRecorder.h"

namespace tq {

void SessionEffects::configurationCommitted(const NodeID& camera)
{
    sim::SimRecorder::instance()->configurationChanged(camera);
}

CameraLink::LensView SessionEffects::pointedView(double pan, double tilt, double zoom)
{
    sim::SimImageLook look;
    look.setView(pan, tilt, zoom);
    CameraLink::LensView view;
    view.pan = look.pan;
    view.tilt = look.tilt;
    view.zoom = look.zoom;
    return view;
}

} // namespace tq
