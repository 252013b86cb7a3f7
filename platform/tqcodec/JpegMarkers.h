#pragma once

#include <QByteArray>
#include <QSize>

namespace tq {

// What a JPEG stream's markers tell without decoding it: the picture size
// of its frame header and the number of its scans. One pass over the bytes
// (the entropy-coded data is skipped marker to marker), no allocation, so
// it can judge outside data before the decoder spends time and memory on it.
class JpegMarkers
{
public:
    // Reads the markers up to the end of the stream or its end-of-image
    // marker. False when the stream does not start with a start-of-image
    // marker or a marker segment runs past the data; what was read before
    // (the scans up to there) is kept.
    bool read(const QByteArray& data);

    // The size of the frame header (an invalid size when there was none).
    QSize pictureSize() const { return m_size; }
    // True when the frame header is that of a progressive frame.
    bool isProgressive() const { return m_progressive; }
    // The start-of-scan markers read.
    int scanCount() const { return m_scans; }

private:
    QSize m_size;
    bool m_progressive = false;
    int m_scans = 0;
};

} // namespace tq
