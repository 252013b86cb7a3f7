#pragma once

#include "EPropertySet.h"
#include "deviceproperties/PropertyMap.h"
#include "sim/SimCamera.h"

namespace tq {
namespace sim {

// The property sets a simulated camera is born with, by kind and
// capabilities: every set and id the program reads, with option lists,
// ranges and defaults as a camera of that kind has them (see
// docs/sessions-and-notifications.md for the table). Lens-dependent properties have one
// value per lens (context = lens number).
class SimPropertySets
{
public:
    // The factory configuration of the camera.
    static PropertyMap defaults(const SimCamera& camera);

    // The event configuration sets (25 to 31) the camera has.
    static PropertySetList eventSets(const PropertyMap& properties);

    // Step and range used when a long property is stepped up or down.
    static long stepOf(long minimum, long maximum);

private:
    SimPropertySets() = delete;
};

} // namespace sim
} // namespace tq
