#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Hands the index information of a stream on.
class ISendsIndexInfo : public virtual IInterface
{
public:
    ISendsIndexInfo() {}
    ISendsIndexInfo(const ISendsIndexInfo& other) : IInterface(other) {}
    ISendsIndexInfo& operator=(const ISendsIndexInfo&) { return *this; }
    ~ISendsIndexInfo() override {}

    static const char* ID() { return "tq::ISendsIndexInfo"; }
};

} // namespace tq
