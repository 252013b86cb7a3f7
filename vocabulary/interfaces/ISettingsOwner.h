#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// An object whose behaviour a settings object configures.
class ISettingsOwner : public virtual IInterface
{
public:
    ISettingsOwner() {}
    ISettingsOwner(const ISettingsOwner& other) : IInterface(other) {}
    ISettingsOwner& operator=(const ISettingsOwner&) { return *this; }
    ~ISettingsOwner() override {}
};

} // namespace tq
