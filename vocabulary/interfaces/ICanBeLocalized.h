#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Can switch the language of its texts.
class ICanBeLocalized : public virtual IInterface
{
public:
    ICanBeLocalized() {}
    ICanBeLocalized(const ICanBeLocalized& other) : IInterface(other) {}
    ICanBeLocalized& operator=(const ICanBeLocalized&) { return *this; }
    ~ICanBeLocalized() override {}

    static const char* ID() { return "tq::ICanBeLocalized"; }
};

} // namespace tq
