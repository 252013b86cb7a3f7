#pragma once

#include "sim/SimScene.h"
#include "sim/SimStreamFormat.h"

#include <QByteArray>
#include <vector>

#include <atomic>
#include <memory>

namespace tq {

class TqPEGEncoder;

namespace sim {

// A few seconds of a camera's picture at one format, coded once and then
// sent over and over: kFrames frames at the full rate, rendered from the
// camera's scene and coded in order by encodeAll() on a worker thread.
// Readers on other threads may use the frames already coded while the rest
// is still being coded (readyCount grows, frames never change once coded).
// A loop of huge frames stops at kMaxBytes (a simulation file may give a
// camera frames of up to 16384 x 16384): it is then shorter.
class SimFrameLoop
{
public:
    static const int kFrames = 4 * SimStreamFormat::kFullFrameRate;
    static const qint64 kMaxBytes = 128 * 1024 * 1024;

    SimFrameLoop(const SimScene& scene, const SimStreamFormat& format);

    SimStreamFormat format() const;
    int readyCount() const;
    // Coding has ended: all frames, or fewer (cancelled, too many bytes,
    // a picture too large for the memory).
    bool isFinished() const;
    // Frame index of the loop; empty for one not yet coded.
    QByteArray frame(int index) const;
    // Bytes of the frames coded so far.
    qint64 byteSize() const;

    // Renders and codes the first frame alone: a camera sends it while the
    // rest is coded (see SimStreamSource); false when the loop ended with
    // it (cancelled, or the frame could not be coded).
    bool encodeFirst();
    // Renders and codes the frames not yet coded; stops early when cancelled.
    void encodeAll();
    void cancel();
    bool isCancelled() const;

private:
    bool encodeFrame(TqPEGEncoder& encoder, const QImage& background, int index);

    const SimScene m_scene;
    const SimStreamFormat m_format;
    std::vector<QByteArray> m_frames;
    std::atomic<int> m_ready;
    std::atomic<qint64> m_bytes;
    std::atomic<bool> m_cancelled;
    std::atomic<bool> m_finished;
};

typedef std::shared_ptr<SimFrameLoop> SimFrameLoopPtr;

} // namespace sim
} // namespace tq
