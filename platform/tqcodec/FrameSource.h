#pragma once

#include "tqcodec/ClipFrame.h"

#include <QSize>
#include <QString>

#include <functional>

namespace tq {

// A recording that hands out its frames by time: a clip being played, or a
// camera's recording being exported. tq::ExportContainer calls a source on
// a thread of its own, one call at a time, and keeps it alive until the
// export ends; a source must not be used elsewhere meanwhile. An abort is
// seen between two frames, so a source must not wait long for a frame.
class FrameSource
{
public:
    // Takes one frame; false stops the delivery.
    using FrameSink = std::function<bool(const ClipFrame& frame)>;

    virtual ~FrameSource();

    virtual QString cameraName() const = 0;
    virtual QSize frameSize() const = 0;

    // Hands the frames whose times lie from `from` to `to` (both included)
    // to sink in time order. True when every frame of the range was
    // delivered or sink stopped it (a range without frames is no error);
    // false when a frame could not be read, errorString() says why.
    virtual bool readFrames(const TqPEGTime& from, const TqPEGTime& to, const FrameSink& sink) = 0;
    virtual QString errorString() const = 0;
};

} // namespace tq
