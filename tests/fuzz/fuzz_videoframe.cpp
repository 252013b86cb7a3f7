// Fuzz target: a video frame as it comes from a camera, read and decoded the
// way a video element does on its decoder thread: the header through
// tq::TqPEGDecoder::readHeader, then the picture at the frame's own size, at a
// pane just over half of it (colour planes scaled before the conversion), at
// one of another shape and at a single pixel. One decoder serves every
// input, as one serves every frame of a pane.
// What must hold for any input: no crash, no sanitizer finding; a refusal
// names its reason; a picture is of the size asked for, and the size the
// library decoded at is the one its scale factors give; a frame the header
// accepts has its markers read to their end and no more scans than the
// bound.

#include "FuzzSupport.h"

#include "tqcodec/JpegMarkers.h"
#include "tqcodec/TqPEGDecoder.h"

#include <QImage>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static tq::TqPEGDecoder decoder;
    const QByteArray frame = orvanefuzz::bytes(data, size);
    tq::TqPEGDecoder::Header header;
    QString error;
    if (!decoder.readHeader(frame, &header, &error)) {
        if (error.isEmpty())
            orvanefuzz::fail("videoframe", QStringLiteral("a refused header gave no reason"));
        return 0;
    }
    // What the header accepted was counted: every scan, within the bound.
    tq::JpegMarkers markers;
    if (!markers.read(frame) || markers.scanCount() > tq::TqPEGDecoder::kMaxScans)
        orvanefuzz::fail("videoframe", QStringLiteral("a frame of uncounted or too many scans accepted"));
    const QSize full = header.size;
    error.clear();
    const QImage whole = decoder.decodeRead(frame, full, QSize(), &error);
    if (whole.isNull() ? error.isEmpty() : whole.size() != full)
        orvanefuzz::fail("videoframe", QStringLiteral("the whole frame: no reason or another size"));
    const QSize panes[] = { QSize(full.width() * 5 / 8 + 1, full.height() * 5 / 8 + 1),
                            QSize(qMax(1, full.width() * 3 / 7), qMax(1, full.height() / 5)), QSize(1, 1) };
    for (const QSize& pane : panes) {
        if (pane.width() > full.width() || pane.height() > full.height())
            continue;
        error.clear();
        QSize decodedAt;
        const QImage picture = decoder.decodeScaled(frame, header, pane, &error, QImage(), &decodedAt);
        if (picture.isNull()) {
            if (error.isEmpty())
                orvanefuzz::fail("videoframe", QStringLiteral("a refused frame gave no reason"));
            continue;
        }
        if (picture.size() != pane || decodedAt != tq::TqPEGDecoder::scaledSize(full, pane))
            orvanefuzz::fail("videoframe", QStringLiteral("a picture of %1 x %2 for a pane of %3 x %4")
                                               .arg(picture.width())
                                               .arg(picture.height())
                                               .arg(pane.width())
                                               .arg(pane.height()));
    }
    return 0;
}
