#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// The display modes an image offers, in Qt types.
class IImageModeProviderExtQt : public virtual IInterface
{
public:
    IImageModeProviderExtQt() {}
    IImageModeProviderExtQt(const IImageModeProviderExtQt& other) : IInterface(other) {}
    IImageModeProviderExtQt& operator=(const IImageModeProviderExtQt&) { return *this; }
    ~IImageModeProviderExtQt() override {}

    static const char* ID() { return "tq::IImageModeProviderExtQt"; }
};

} // namespace tq
