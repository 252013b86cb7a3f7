#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Transfers a camera's configuration to and from a file.
class IConfigTransfer : public virtual IInterface
{
public:
    IConfigTransfer() {}
    IConfigTransfer(const IConfigTransfer& other) : IInterface(other) {}
    IConfigTransfer& operator=(const IConfigTransfer&) { return *this; }
    ~IConfigTransfer() override {}

    static const char* ID() { return "tq::IConfigTransfer"; }
};

} // namespace tq
