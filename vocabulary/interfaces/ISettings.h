#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// A settings object handed to its owner. Only implementations copy it.
class ISettings : public IInterface
{
public:
    ISettings() {}
    ~ISettings() override {}

    static const char* ID() { return "tq::ISettings"; }

protected:
    ISettings(const ISettings& other) : IInterface(other) {}
    ISettings& operator=(const ISettings&) { return *this; }
};

} // namespace tq
