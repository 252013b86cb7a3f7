#pragma once

#include <QByteArray>
#include <QImage>

namespace tq {

// Codes pictures as frames (JPEG standing in for the maker's frame format)
// with the TurboJPEG library: 4:2:0 chroma, the quality given. Used by the
// simulated cameras. One encoder is used by one thread at a time.
class TqPEGEncoder
{
public:
    TqPEGEncoder();
    ~TqPEGEncoder();
    TqPEGEncoder(const TqPEGEncoder&) = delete;
    TqPEGEncoder& operator=(const TqPEGEncoder&) = delete;

    // The coded picture at quality 1 to 100 (clamped); empty when the
    // picture is null or the library fails.
    QByteArray encode(const QImage& image, int quality);

private:
    void* m_handle;
};

} // namespace tq
