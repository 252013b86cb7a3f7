/*
 * Chooses the clip class for a node type and opens it, and plays a range of frames by time. The
 * range walk uses only the virtual calls, so file and folder clips share it.
 */
#include "tqcodec/ClipRecording.h"

#include "LogQt.h"
#include "tqcodec/ClipFile.h"
#include "tqcodec/ClipFolder.h"

namespace tq {

namespace {

template <typename Clip>
std::unique_ptr<ClipRecording> openAs(const QString& path, ClipError* error)
{
    std::unique_ptr<Clip> clip(new Clip);
    if (clip->open(path))
        return std::unique_ptr<ClipRecording>(std::move(clip));
    // The reason is copied out here because the failed clip is destroyed on return.
    if (error)
        *error = clip->error();
    return nullptr;
}

} // namespace

std::unique_ptr<ClipRecording> ClipRecording::open(ENodeType type, const QString& path, ClipError* error)
{
    if (type == eNodeTypeClipFile)
        return openAs<ClipFile>(path, error);
    if (type == eNodeTypeClipFolder)
        return openAs<ClipFolder>(path, error);
    const ClipError refused(ClipError::Read, ClipError::NotAClip, path);
    TQ_LOG(2) << refused.logText();
    if (error)
        *error = refused;
    return nullptr;
}

bool ClipRecording::readFrames(const TqPEGTime& from, const TqPEGTime& to, const FrameSink& sink)
{
    const qint64 count = frameCount();
    ClipFrame frame;
    // frameIndexAt() gives the frame at or before from: with frames at 10 and 20 and from 15 it
    // starts at 10, which the check below skips.
    for (qint64 index = frameIndexAt(from); index < count; ++index) {
        if (!readFrame(index, &frame))
            return false;
        if (frame.time < from)
            continue;
        // Passing the end and a sink that stops both count as success.
        if (to < frame.time || !sink(frame))
            break;
    }
    return true;
}

QString ClipRecording::errorString() const
{
    return error().message();
}

} // namespace tq
