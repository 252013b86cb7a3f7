#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Transfers certificates to and from a camera.
class ICertificateTransfer : public virtual IInterface
{
public:
    ICertificateTransfer() {}
    ICertificateTransfer(const ICertificateTransfer& other) : IInterface(other) {}
    ICertificateTransfer& operator=(const ICertificateTransfer&) { return *this; }
    ~ICertificateTransfer() override {}
};

} // namespace tq
