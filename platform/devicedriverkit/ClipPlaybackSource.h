#pragma once

#include "devicedriverkit/PlaybackSource.h"
#include "NodeTypes.h"
#include "tqcodec/ClipRecording.h"


namespace tq {

// A clip file or clip folder (tq::ClipRecording) as a playback source. It
// never grows; the frames are played at the distances of their recorded
// times, a pause longer than kMaxDelayMs (between the files of a folder,
// say) is shortened to it. A frame that cannot be read is lost: playing
// goes on past it (the reader has logged why).
class ClipPlaybackSource : public PlaybackSource
{
public:
    static constexpr qint64 kMaxDelayMs = 2000;
    // Waiting at the end for a clip that does not grow.
    static constexpr qint64 kIdleMs = 200;

    // Null, with the reason in *error, for a clip that cannot be played.
    static std::unique_ptr<PlaybackSource> open(ENodeType type, const QString& path, ClipError* error);

    explicit ClipPlaybackSource(std::unique_ptr<ClipRecording> clip);

    void start() override;
    void stop() override;
    void refresh() override;
    bool grows() const override;
    int frameCount() const override;
    qint64 timeOf(int index) const override;
    int indexAtOrBefore(qint64 time) const override;
    int indexAtOrAfter(qint64 time) const override;
    qint64 firstTime() const override;
    qint64 lastTime() const override;
    EFrame frameData(int index, QByteArray* data) override;
    qint64 delayBetween(int from, int to) const override;
    qint64 intervalMs() const override;

private:
    std::unique_ptr<ClipRecording> m_clip;
    int m_count;
};

} // namespace tq
