#include "appblocks/VideoFrameDecoder.h"

#include "appblocks/VideoDecoderPool.h"
#include "tqcodec/TqPEGDecoder.h"

#include <mutex>

namespace tq {

// What a running decode shares with its decoder: the library's decoder
// (used by one decode at a time) and the way back, cut when the decoder
// goes.
struct VideoFrameDecoder::Shared
{
    std::mutex mutex;
    VideoFrameDecoder* owner = nullptr;
    QImage spare;
    TqPEGDecoder decoder;
};

VideoFrameDecoder::VideoFrameDecoder(QObject* parent)
    : QObject(parent)
    , m_shared(std::make_shared<Shared>())
    , m_busy(false)
{
    m_shared->owner = this;
}

VideoFrameDecoder::~VideoFrameDecoder()
{
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    m_shared->owner = nullptr;
}

bool VideoFrameDecoder::isBusy() const
{
    return m_busy;
}

void VideoFrameDecoder::recycle(QImage&& picture)
{
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    m_shared->spare = std::move(picture);
}

bool VideoFrameDecoder::decode(const TqPEGFrame& frame, const QSize& atLeast)
{
    if (m_busy)
        return false;
    m_busy = true;
    const std::shared_ptr<Shared> shared = m_shared;
    VideoDecoderPool::globalInstance()->start([shared, frame, atLeast] {
        QImage spare;
        {
            std::lock_guard<std::mutex> lock(shared->mutex);
            // A widget that went while its frame waited for a worker (its
            // window closed, the program ending) wants no picture.
            if (!shared->owner)
                return;
            spare = std::move(shared->spare);
        }
        QString reason;
        QSize frameSize;
        const QImage image = shared->decoder.decode(frame.data(), atLeast, &reason, &frameSize, std::move(spare));
        // Posted while the owner cannot go; a posted call to an owner that
        // goes before it runs is dropped with the owner's events.
        std::lock_guard<std::mutex> lock(shared->mutex);
        VideoFrameDecoder* owner = shared->owner;
        if (owner) {
            QMetaObject::invokeMethod(
                owner, [owner, image, frameSize, reason, frame] { owner->finish(image, frameSize, reason, frame); },
                Qt::QueuedConnection);
        }
    });
    return true;
}

void VideoFrameDecoder::finish(const QImage& image, const QSize& frameSize, const QString& reason,
                               const TqPEGFrame& frame)
{
    m_busy = false;
    if (image.isNull())
        emit failed(reason, frame);
    else
        emit decoded(image, frameSize, frame);
}

} // namespace tq
