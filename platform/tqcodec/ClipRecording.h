#pragma once

#include "NodeTypes.h"
#include "tqcodec/ClipError.h"
#include "tqcodec/FrameSource.h"

#include <QtGlobal>

#include <memory>

namespace tq {

// A recorded clip opened for playing: a clip file (tq::ClipFile) or a clip
// folder played as one recording (tq::ClipFolder). Frames are numbered from
// 0 in playing order. Not thread-safe: one user at a time.
class ClipRecording : public FrameSource
{
public:
    // Opens the clip of a device-store clip entry: its type (folder or
    // file) and its location (property "Path" or "Filename"). Null, with
    // error set and a level-2 log line, when it cannot be played.
    static std::unique_ptr<ClipRecording> open(ENodeType type, const QString& path, ClipError* error);

    virtual qint64 frameCount() const = 0;
    virtual TqPEGTime firstTime() const = 0;
    virtual TqPEGTime lastTime() const = 0;
    // An unset time when the frame cannot be read (error() says why).
    virtual TqPEGTime frameTime(qint64 index) = 0;
    // False when index is out of range or the frame cannot be read; a
    // frame that cannot be read sets error() and writes a level-2 line.
    virtual bool readFrame(qint64 index, ClipFrame* frame) = 0;
    // The last frame whose time is at or before time; 0 for a time before
    // the first frame.
    virtual qint64 frameIndexAt(const TqPEGTime& time) = 0;
    virtual ClipError error() const = 0;

    // Frames in playing order from the first at or after `from`, up to the
    // first one after `to`.
    bool readFrames(const TqPEGTime& from, const TqPEGTime& to, const FrameSink& sink) override;
    QString errorString() const override;
};

} // namespace tq
