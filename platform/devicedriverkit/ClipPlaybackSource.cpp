/*
 * Serves the frames of an opened clip by index, with a frame count fixed at construction. The clip
 * does not change while it is open, so start(), stop() and refresh() have nothing to do. open()
 * passes on only a clip that could be opened; the constructor reads from the clip at once and
 * needs a non-null one.
 */
#include "devicedriverkit/ClipPlaybackSource.h"

namespace tq {

std::unique_ptr<PlaybackSource> ClipPlaybackSource::open(ENodeType type, const QString& path, ClipError* error)
{
    std::unique_ptr<ClipRecording> clip = ClipRecording::open(type, path, error);
    if (!clip)
        return nullptr;
    return std::unique_ptr<PlaybackSource>(new ClipPlaybackSource(std::move(clip)));
}

// m_count is computed from m_clip, as the parameter is already moved from, so m_clip must stay
// declared before m_count.
ClipPlaybackSource::ClipPlaybackSource(std::unique_ptr<ClipRecording> clip)
    : m_clip(std::move(clip))
    // The reader caps a clip at a million frames.
    , m_count(int(qBound<qint64>(0, m_clip->frameCount(), INT_MAX)))
{
}

void ClipPlaybackSource::start()
{
}

void ClipPlaybackSource::stop()
{
}

void ClipPlaybackSource::refresh()
{
}

bool ClipPlaybackSource::grows() const
{
    return false;
}

int ClipPlaybackSource::frameCount() const
{
    return m_count;
}

qint64 ClipPlaybackSource::timeOf(int index) const
{
    return m_clip->frameTime(index).raw();
}

// The result is -1 when no frame lies at or before the time, which includes an empty clip.
int ClipPlaybackSource::indexAtOrBefore(qint64 time) const
{
    if (m_count == 0 || time < m_clip->firstTime().raw())
        return -1;
    return int(m_clip->frameIndexAt(TqPEGTime(time, 0)));
}

// With frames at 100 and 200, time 150 gives 1, time 200 gives 1 and time 50 gives -1 + 1 = 0.
// Time 250 gives 2, which equals frameCount(), so a caller must check the result before using it
// as an index.
int ClipPlaybackSource::indexAtOrAfter(qint64 time) const
{
    const int before = indexAtOrBefore(time);
    if (before >= 0 && timeOf(before) == time)
        return before;
    return before + 1;
}

qint64 ClipPlaybackSource::firstTime() const
{
    return m_clip->firstTime().raw();
}

qint64 ClipPlaybackSource::lastTime() const
{
    return m_clip->lastTime().raw();
}

PlaybackSource::EFrame ClipPlaybackSource::frameData(int index, QByteArray* data)
{
    data->clear();
    ClipFrame frame;
    if (!m_clip->readFrame(index, &frame))
        return eFrameLost;
    *data = frame.data;
    return eFrameReady;
}

qint64 ClipPlaybackSource::delayBetween(int from, int to) const
{
    // The absolute distance serves both playing directions. Frames 40 ms apart wait 40 ms, frames
    // of equal time 1 ms, and frames a minute apart 2000 ms.
    const qint64 distance = qAbs(timeOf(to) - timeOf(from));
    return qBound<qint64>(1, distance, kMaxDelayMs);
}

qint64 ClipPlaybackSource::intervalMs() const
{
    return kIdleMs;
}

} // namespace tq
