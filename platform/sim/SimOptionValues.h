#pragma once

#include "deviceproperties/PropertyMap.h"

namespace tq {
namespace sim {

class SimCamera;

// The option values a simulated camera leaves the factory with, by kind,
// so that the options dialog shows each camera's own: audio inputs, LEDs
// and illumination, name server, time zone, mail server, recording quotas,
// and for cameras with analytics their settings with a counting-line and a
// heatmap report profile.
class SimOptionValues
{
public:
    static void apply(const SimCamera& camera, PropertyMap& properties);

private:
    SimOptionValues() = delete;
};

} // namespace sim
} // namespace tq
