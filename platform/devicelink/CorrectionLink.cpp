/*
 * Passes correction requests on to a camera's properties, once the camera is found, online and
 * accepts the login. Both methods run the same chain of checks and return false at the first that
 * fails.
 */
#include "devicelink/CorrectionLink.h"

#include "devicelink/CameraLink.h"
#include "sim/SimGeometryCorrections.h"

namespace tq {

// The ids are the cameras' own, number for number.
static_assert(CorrectionLink::kNorthId == sim::SimGeometryCorrections::kNorthId, "correction ids");
static_assert(CorrectionLink::kTrapezoidId == sim::SimGeometryCorrections::kTrapezoidId, "correction ids");
static_assert(CorrectionLink::kHorizonId == sim::SimGeometryCorrections::kHorizonId, "correction ids");
static_assert(sim::SimGeometryCorrections::kMaxStep == 10, "correction range");

bool CorrectionLink::turnNorth(const NodeID& camera, int lens, int degrees, const DeviceLogin& login)
{
    const CameraLinkPtr link = CameraLink::to(camera);
    // The order matters: refuses() returns false for an offline camera too, so isOnline() has to
    // be asked separately, and properties() counts as a change when called, so it comes last,
    // after the login has passed.
    if (!link || !link->isOnline() || DeviceRequests::refuses(camera, DeviceRequests::eRequest, login) || !sim::SimGeometryCorrections::turnNorth(link->properties(), lens, degrees))
        return false;
    CameraLink::keepChanges();
    return true;
}

bool CorrectionLink::step(const NodeID& camera, quint32 id, int lens, int delta, const DeviceLogin& login)
{
    const CameraLinkPtr link = CameraLink::to(camera);
    if (!link || !link->isOnline() || DeviceRequests::refuses(camera, DeviceRequests::eRequest, login) || !sim::SimGeometryCorrections::step(link->properties(), id, lens, delta))
        return false;
    CameraLink::keepChanges();
    return true;
}

} // namespace tq
