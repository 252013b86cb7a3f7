#pragma once

#include "interfaces/ITqPEGIndexListener.h"

namespace tq {

// A TqPEG source that keeps an index of its stream.
class ITqPEGSourceWithIndex
{
public:
    ITqPEGSourceWithIndex() {}
    ITqPEGSourceWithIndex(const ITqPEGSourceWithIndex&) {}
    ITqPEGSourceWithIndex& operator=(const ITqPEGSourceWithIndex&) { return *this; }
    virtual ~ITqPEGSourceWithIndex() {}

    virtual void setIndexListener(ITqPEGIndexListener* listener) = 0;
    virtual bool hasIndex() const = 0;

    static const char* ID() { return "tq::ITqPEGSourceWithIndex"; }
};

} // namespace tq
