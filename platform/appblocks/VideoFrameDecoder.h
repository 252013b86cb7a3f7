#pragma once

#include "tqcodec/TqPEGFrame.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <memory>

namespace tq {

// Decodes one video widget's frames on the decoder pool's threads
// (tq::VideoDecoderPool), one frame at a time: while a frame is being
// decoded, the next one is refused, so a frame that comes too late is
// dropped by its caller instead of queueing up behind the others. The
// result comes back on the GUI thread through decoded() or failed(); once
// the decoder is gone, a decode still running ends unheard.
class VideoFrameDecoder : public QObject
{
    Q_OBJECT
public:
    explicit VideoFrameDecoder(QObject* parent = nullptr);
    ~VideoFrameDecoder() override;

    // Starts decoding the frame at the smallest scale that is at least
    // atLeast (tq::TqPEGDecoder); false, and nothing started, while the
    // previous frame is still being decoded.
    bool decode(const TqPEGFrame& frame, const QSize& atLeast);
    bool isBusy() const;
    // A picture its user is done with: the next frame of its size is
    // decoded into it.
    void recycle(QImage&& picture);

signals:
    // The picture at its decoded size and the frame's full size.
    void decoded(const QImage& image, const QSize& frameSize, const tq::TqPEGFrame& frame);
    void failed(const QString& reason, const tq::TqPEGFrame& frame);

private:
    struct Shared;

    void finish(const QImage& image, const QSize& frameSize, const QString& reason, const TqPEGFrame& frame);

    std::shared_ptr<Shared> m_shared;
    bool m_busy;
};

} // namespace tq
