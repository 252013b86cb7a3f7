#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// The HTTP error of the last request of an object.
class IHttpError : public virtual IInterface
{
public:
    IHttpError() {}
    IHttpError(const IHttpError& other) : IInterface(other) {}
    IHttpError& operator=(const IHttpError&) { return *this; }
    ~IHttpError() override {}

    static const char* ID() { return "tq::IHttpError"; }
};

} // namespace tq
