#include "sim/SimFrameLoop.h"

#include "tqcodec/TqPEGEncoder.h"

namespace tq {
namespace sim {

SimFrameLoop::SimFrameLoop(const SimScene& scene, const SimStreamFormat& format)
    : m_scene(scene)
    , m_format(format)
    , m_frames(kFrames)
    , m_ready(0)
    , m_bytes(0)
    , m_cancelled(false)
    , m_finished(false)
{
}

SimStreamFormat SimFrameLoop::format() const
{
    return m_format;
}

int SimFrameLoop::readyCount() const
{
    return m_ready.load(std::memory_order_acquire);
}

bool SimFrameLoop::isFinished() const
{
    return m_finished.load();
}

QByteArray SimFrameLoop::frame(int index) const
{
    // A frame below the ready count is written once, before the count was
    // raised, and never again.
    if (index < 0 || index >= readyCount())
        return QByteArray();
    return m_frames[size_t(index)];
}

qint64 SimFrameLoop::byteSize() const
{
    return m_bytes.load();
}

bool SimFrameLoop::encodeFrame(TqPEGEncoder& encoder, const QImage& background, int index)
{
    const QSize lensSize = m_format.lensSize();
    QImage picture = background.copy();
    m_scene.animate(picture, lensSize, m_format.lenses(), double(index) / kFrames, m_format.lit());
    m_format.corrections().paint(picture, lensSize, m_format.lenses());
    m_format.masks().paint(picture, lensSize, m_format.lenses());
    m_format.look().apply(picture, lensSize, m_format.lenses());
    const QByteArray coded = encoder.encode(picture, m_format.codingQuality());
    if (coded.isEmpty())
        return false; // out of memory or a library failure: the loop stays short
    m_frames[size_t(index)] = coded;
    m_bytes += coded.size();
    m_ready.store(index + 1, std::memory_order_release);
    return true;
}

bool SimFrameLoop::encodeFirst()
{
    if (readyCount() == 0 && !isCancelled()) {
        // The scene's background is drawn again for the rest rather than
        // held meanwhile: all cameras' loops wait for their rest at once.
        TqPEGEncoder encoder;
        if (encodeFrame(encoder, m_scene.background(m_format.lensSize(), m_format.lenses()), 0))
            return true;
    }
    m_finished = true;
    return false;
}

void SimFrameLoop::encodeAll()
{
    TqPEGEncoder encoder;
    const QImage background = m_scene.background(m_format.lensSize(), m_format.lenses());
    for (int index = readyCount(); index < kFrames && !isCancelled() && m_bytes < kMaxBytes; ++index) {
        if (!encodeFrame(encoder, background, index))
            break;
    }
    m_finished = true;
}

void SimFrameLoop::cancel()
{
    m_cancelled = true;
}

bool SimFrameLoop::isCancelled() const
{
    return m_cancelled.load();
}

} // namespace sim
} // namespace tq
