#pragma once

#include "tqcodec/PlaneScaler.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

namespace tq {

// Decodes coded frames (JPEG standing in for the maker's frame format) with
// the TurboJPEG library, at the smallest of the library's fast scale
// factors (1/1, 1/2, 1/4, 1/8) that still gives the size asked for, so that
// a frame shown in a small pane costs a fraction of a full decode. (The
// library's other factors, 7/8 to 3/8, decode slower than the full size.)
// For a pane between two of those sizes, decodeScaled() scales the frame's
// luminance and colour planes to the pane before converting them to colour
// (libyuv's conversion, a third of the library's own). Measured on the
// simulated cameras' 640 x 480 frames, a decode at 5/8 for a pane of
// 396 x 297 cost 1.0 to 1.25 ms against 0.65 to 0.75 ms for the full size
// and 0.05 ms for scaling its planes: the other factors stay unused here too.
//
// Frames come from outside: data beyond kMaxFrameBytes, a picture wider or
// higher than kMaxDimension, a header that cannot be read, a frame of more
// than kMaxScans scans, markers that cannot be read to their end (their
// scans could not all be counted) and data that does not decode cleanly
// (the library's warnings count as failures) are refused with a reason,
// never half-decoded. Every scan of a progressive frame is a pass over the whole
// picture: a frame of a few hundred kilobytes and thousands of scans would
// take half a minute, so the scans are counted before anything is decoded.
// A frame of more than kMaxPixels is refused too: within the other limits a
// picture of 8192 x 8192 of many scans still takes a second and more, time
// a worker owes the other cameras' frames.
//
// One decoder is used by one thread at a time; decoders on different
// threads are independent.
class TqPEGDecoder
{
public:
    static const int kMaxFrameBytes = 16 * 1024 * 1024;
    static const int kMaxDimension = 8192;
    // Encoders write about ten scans for a progressive picture, one per
    // component for a sequential one.
    static const int kMaxScans = 32;
    // 4096 x 4096: well above the largest picture a camera streams (two
    // lenses of 2048 x 1536 side by side, 6.3 million pixels).
    static const qint64 kMaxPixels = 4096 * 4096;

    TqPEGDecoder();
    ~TqPEGDecoder();
    TqPEGDecoder(const TqPEGDecoder&) = delete;
    TqPEGDecoder& operator=(const TqPEGDecoder&) = delete;

    // What a frame's header tells: its full size and how its colours are
    // stored (the library's subsampling and colour space, -1 unknown).
    struct Header
    {
        QSize size;
        int subsampling = -1;
        int colourSpace = -1;
        // Refused for its number of pixels alone (size holds its size).
        bool overPixelLimit = false;
    };

    // The frame's header; false and the reason in *error when the data is
    // not a frame within the limits.
    bool readHeader(const QByteArray& data, Header* header, QString* error);
    // The same, the full size only.
    bool readSize(const QByteArray& data, QSize* size, QString* error);

    // Decodes the frame at the smallest scale that is at least atLeast in
    // both directions (full size when atLeast is not valid or larger than
    // the frame). Returns a null image and the reason in *error when the
    // frame is refused. *fullSize receives the frame's size from its header.
    // A picture handed in as spare is decoded into when it is of the size
    // and nobody else holds it, which spares allocating a new one per frame.
    QImage decode(const QByteArray& data, const QSize& atLeast, QString* error, QSize* fullSize = nullptr,
                  QImage spare = QImage());
    // The same for a frame whose header readSize() has just accepted
    // (full: the size it read), so that the header is not read twice.
    QImage decodeRead(const QByteArray& data, const QSize& full, const QSize& atLeast, QString* error,
                      QImage spare = QImage());

    // A frame whose header readHeader() has just accepted, decoded to a
    // picture of exactly `size` (smaller than the frame): the library decodes
    // its colour planes at scaledSize(header.size, size), they are scaled to the
    // size and only then converted to colour, so that the full-size colour
    // picture is never made. A frame whose colours are not stored as
    // luminance and colour planes is decoded in colour and scaled as a
    // picture. *decoded receives the size the library decoded at.
    QImage decodeScaled(const QByteArray& data, const Header& header, const QSize& size, QString* error,
                        QImage spare = QImage(), QSize* decoded = nullptr);

    // The size decode() gives for a frame of that size.
    static QSize scaledSize(const QSize& full, const QSize& atLeast);

private:
    void restart();
    QImage pictureOf(const QSize& size, QImage&& spare, QString* error);

    void* m_handle;
    // The planes as decoded and as scaled, kept for the next frame.
    std::vector<uint8_t> m_decodedPlanes;
    std::vector<uint8_t> m_scaledPlanes;
    // The luminance plane and the two colour planes, of their own sizes.
    PlaneScaler m_luminanceScaler;
    PlaneScaler m_colourScaler;
};

} // namespace tq
