#pragma once

#include "tqcodec/TqPEGFrame.h"

#include <QImage>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

namespace tq {

// Decodes one video widget's frames on the decoder pool's threads
// (tq::VideoDecoderPool), one frame at a time, so that a widget keeps at
// most one worker however long its frames take: a frame given while the
// previous one still waits for a worker takes its place (a live view shows
// the newest picture), and one given while the previous one is being
// decoded is refused, so a frame that comes too late is dropped by its
// caller instead of queueing up behind the others. The result comes back
// on the GUI thread through decoded() or failed(); once the decoder is
// gone, a decode still running ends unheard.
//
// The picture comes at the size it is shown at, so that painting it is a
// copy: the library decodes at the smallest of its fast scales that still
// covers that size, and the worker scales the rest of the way down with
// the filter painting would use, however close the two sizes are (a
// scaled draw on painting costs the GUI thread more than the scaling costs
// the worker). A picture shown larger than the frame
// comes at the frame's size (painting scales it up, drawing only the part
// shown), so that a soft zoom never asks for a picture of the zoomed size.
//
// Nothing of a frame is read on the calling thread: the worker reads the
// frame's header (its size, the decoder's limits) and works out the
// picture's size from it and the Pane it was given. The frames of one
// decoder are decoded in the order given (one at a time).
class VideoFrameDecoder : public QObject
{
    Q_OBJECT
public:
    // Sizes this close (as a share of either side) are painted without the
    // smooth filter (a picture decoded for the pane's earlier size): the
    // difference does not show.
    static constexpr qreal kUnscaledTolerance = 0.03;

    // Where a picture is shown, for working out its size from the frame's:
    // the frame scaled into the area keeping its aspect ratio (at its own
    // size when limitUpScale and it fits), times scale (device pixels, soft
    // zoom), rounded up; the area itself for a frame of no size. A valid
    // fixed size stands for all of that.
    struct Pane
    {
        QSize area;
        bool limitUpScale = false;
        qreal scale = 1;
        QSize fixed;

        // The pane's rectangle in the area for a frame of that size.
        QRect rectFor(const QSize& frame) const;
        QSize pictureSizeFor(const QSize& frame) const;
    };

    explicit VideoFrameDecoder(QObject* parent = nullptr);
    ~VideoFrameDecoder() override;

    // Starts decoding the frame into a picture of the size shown (at most
    // the frame's own size; that size when shown is not valid, or for the
    // pane's size for the frame), in place of a frame given before that
    // still waits for a worker (which is then dropped: isBusy() before the
    // call tells); false, and nothing started, while the previous frame is
    // being decoded.
    bool decode(const TqPEGFrame& frame, const QSize& shown);
    bool decode(const TqPEGFrame& frame, const Pane& pane);
    // A frame waits for a worker or is being decoded.
    bool isBusy() const;
    // A picture its user is done with: the next picture of its size is
    // drawn into it.
    void recycle(QImage&& picture);

    // Whether a picture of that size is shown at the other without scaling.
    static bool closeEnough(const QSizeF& picture, const QSizeF& shown);

signals:
    // The picture at the size asked for, the size the library decoded at
    // and the frame's full size.
    void decoded(const QImage& picture, const QSize& decodedSize, const QSize& frameSize,
                 const tq::TqPEGFrame& frame);
    void failed(const QString& reason, const tq::TqPEGFrame& frame);
    // Instead of failed() for a frame refused for its number of pixels
    // (TqPEGDecoder::kMaxPixels), told apart from a damaged one.
    void tooLarge(const QString& reason, const tq::TqPEGFrame& frame);

private:
    struct Shared;

    void finish(const QImage& picture, const QSize& decodedSize, const QSize& frameSize, const QString& reason,
                bool overPixelLimit, const TqPEGFrame& frame);

    std::shared_ptr<Shared> m_shared;
    bool m_busy;
};

} // namespace tq
