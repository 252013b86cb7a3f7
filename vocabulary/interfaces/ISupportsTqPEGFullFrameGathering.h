#pragma once

#include "interfaces/IInterface.h"

namespace tq {

// Can gather the tiles of a TqPEG frame into a full frame.
class ISupportsTqPEGFullFrameGathering : public virtual IInterface
{
public:
    ISupportsTqPEGFullFrameGathering() {}
    ISupportsTqPEGFullFrameGathering(const ISupportsTqPEGFullFrameGathering& other)
        : IInterface(other)
    {
    }
    ISupportsTqPEGFullFrameGathering& operator=(const ISupportsTqPEGFullFrameGathering&)
    {
        return *this;
    }
    ~ISupportsTqPEGFullFrameGathering() override {}

    static const char* ID() { return "tq::ISupportsTqPEGFullFrameGathering"; }
};

} // namespace tq
