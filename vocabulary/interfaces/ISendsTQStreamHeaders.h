/*
 * Names the sending side of stream headers with a type and an id string; ITqPEGScanDecoder
 * inherits it beside its video and audio roles.
 */
#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Hands stream headers on.
class ISendsTQStreamHeaders : public virtual IInterface
{
public:
    ISendsTQStreamHeaders() {}
    ISendsTQStreamHeaders(const ISendsTQStreamHeaders& other) : IInterface(other) {}
    ISendsTQStreamHeaders& operator=(const ISendsTQStreamHeaders&) { return *this; }
    ~ISendsTQStreamHeaders() override {}

    static const char* ID() { return "tq::ISendsTQStreamHeaders"; }
};

} // namespace tq
