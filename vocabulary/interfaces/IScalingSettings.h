#pragma once

#include "interfaces/ISettings.h"

namespace tq {

// Settings of the scaling of an image.
class IScalingSettings : public ISettings
{
public:
    IScalingSettings() {}
    IScalingSettings(const IScalingSettings& other) : ISettings(other) {}
    IScalingSettings& operator=(const IScalingSettings&) { return *this; }
    ~IScalingSettings() override {}

    static const char* ID() { return "tq::IScalingSettings"; }
};

} // namespace tq
