#include "videodecoding/VideoFrameDecoder.h"

#include "videodecoding/VideoDecoderPool.h"
#include "tqcodec/TqPEGDecoder.h"

#include <QThread>
#include <QtMath>

#include <mutex>

namespace tq {

// What a decode shares with its decoder: the frame and pane, which a newer
// frame replaces until a worker starts on it, the picture handed back for
// reuse and the way back, cut when the decoder goes.
struct VideoFrameDecoder::Shared
{
    std::mutex mutex;
    VideoFrameDecoder* owner = nullptr;
    QImage spare;
    TqPEGFrame frame;
    Pane pane;
    bool started = false;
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

bool VideoFrameDecoder::closeEnough(const QSizeF& picture, const QSizeF& shown)
{
    return shown.width() > 0 && shown.height() > 0
        && qAbs(picture.width() / shown.width() - 1) <= kUnscaledTolerance
        && qAbs(picture.height() / shown.height() - 1) <= kUnscaledTolerance;
}

QRect VideoFrameDecoder::Pane::rectFor(const QSize& frame) const
{
    if (!frame.isValid() || area.isEmpty())
        return QRect(QPoint(0, 0), area);
    QSize shown = frame.scaled(area, Qt::KeepAspectRatio);
    if (limitUpScale && frame.width() <= area.width() && frame.height() <= area.height())
        shown = frame;
    return QRect(QPoint((area.width() - shown.width()) / 2, (area.height() - shown.height()) / 2), shown);
}

QSize VideoFrameDecoder::Pane::pictureSizeFor(const QSize& frame) const
{
    if (fixed.isValid())
        return fixed;
    const QSize shown = rectFor(frame).size();
    return QSize(qCeil(shown.width() * scale), qCeil(shown.height() * scale));
}

bool VideoFrameDecoder::decode(const TqPEGFrame& frame, const QSize& shown)
{
    Pane pane;
    // An invalid fixed size would fall back to the area: a size of 0 x 0
    // keeps "the frame's own size" apart from every pane.
    pane.fixed = shown.isValid() ? shown : QSize(0, 0);
    return decode(frame, pane);
}

bool VideoFrameDecoder::decode(const TqPEGFrame& frame, const Pane& pane)
{
    const std::shared_ptr<Shared> shared = m_shared;
    if (m_busy) {
        // One worker per widget: a frame that still waits for a worker
        // gives its place to the newer one, a frame being decoded keeps it.
        std::lock_guard<std::mutex> lock(shared->mutex);
        if (shared->started)
            return false;
        shared->frame = frame;
        shared->pane = pane;
        return true;
    }
    m_busy = true;
    {
        std::lock_guard<std::mutex> lock(shared->mutex);
        shared->frame = frame;
        shared->pane = pane;
        shared->started = false;
    }
    // Queued without waking a thread for every frame: the pool's workers
    // hand the frames on among themselves.
    VideoDecoderPool::globalInstance()->post([shared]() -> VideoDecoderPool::Delivery {
        QImage spare;
        TqPEGFrame frame;
        Pane pane;
        {
            std::lock_guard<std::mutex> lock(shared->mutex);
            // A widget that went while its frame waited for a worker (its
            // window closed, the program ending) wants no picture.
            if (!shared->owner)
                return VideoDecoderPool::Delivery();
            spare = std::move(shared->spare);
            // The newest frame given meanwhile; frames given from now on
            // are refused until the picture is delivered.
            shared->started = true;
            frame = std::move(shared->frame);
            shared->frame = TqPEGFrame();
            pane = shared->pane;
        }
        // A decoder of each worker, not of each widget: a worker that
        // decodes the frames of many widgets finds its decoder's tables
        // and buffers in its caches.
        thread_local TqPEGDecoder threadDecoder;
        QString reason;
        QSize frameSize;
        QImage picture;
        QSize decodedSize;
        QSize shown;
        // The header first: the picture's size follows from the frame's.
        TqPEGDecoder::Header header;
        if (threadDecoder.readHeader(frame.data(), &header, &reason)) {
            frameSize = header.size;
            shown = pane.pictureSizeFor(frameSize);
            if (shown.isEmpty())
                shown = QSize();
        }
        if (frameSize.isValid()) {
            // Only ever scaled down: a picture shown larger than the frame
            // (a pane beyond the frame's size, a soft zoom) is scaled on
            // painting, which draws only the part shown, instead of
            // filling a picture of the zoomed size. A picture the library
            // decodes a few pixels larger than the pane is scaled too:
            // painting it into the pane is a scaled draw on the GUI thread
            // that costs more than scaling its planes here, and drops
            // whole rows and columns.
            const QSize library = TqPEGDecoder::scaledSize(frameSize, shown);
            const bool shrinks = shown.isValid() && shown != library && library.width() >= shown.width()
                && library.height() >= shown.height();
            if (shrinks) {
                picture = threadDecoder.decodeScaled(frame.data(), header, shown, &reason, std::move(spare),
                                                     &decodedSize);
            } else {
                picture = threadDecoder.decodeRead(frame.data(), frameSize, shown, &reason, std::move(spare));
                decodedSize = picture.size();
            }
            if (picture.isNull())
                decodedSize = QSize();
        }
        // Delivered on the GUI thread, where the owner goes: an owner gone
        // by then hears nothing.
        const bool tooLarge = header.overPixelLimit;
        return [shared, picture, decodedSize, frameSize, reason, tooLarge, frame] {
            std::unique_lock<std::mutex> lock(shared->mutex);
            VideoFrameDecoder* owner = shared->owner;
            if (!owner)
                return;
            if (owner->thread() != QThread::currentThread()) {
                // An owner on a thread of its own: posted to it while it
                // cannot go, and dropped with its events should it go first.
                QMetaObject::invokeMethod(
                    owner,
                    [owner, picture, decodedSize, frameSize, reason, tooLarge, frame] {
                        owner->finish(picture, decodedSize, frameSize, reason, tooLarge, frame);
                    },
                    Qt::QueuedConnection);
                return;
            }
            lock.unlock();
            owner->finish(picture, decodedSize, frameSize, reason, tooLarge, frame);
        };
    });
    return true;
}

void VideoFrameDecoder::finish(const QImage& picture, const QSize& decodedSize, const QSize& frameSize,
                               const QString& reason, bool overPixelLimit, const TqPEGFrame& frame)
{
    m_busy = false;
    if (overPixelLimit)
        emit tooLarge(reason, frame);
    else if (picture.isNull())
        emit failed(reason, frame);
    else
        emit decoded(picture, decodedSize, frameSize, frame);
}

} // namespace tq
