#include "tqcodec/JpegMarkers.h"

#include <cstring>

namespace tq {

namespace {

bool isFrameHeader(uchar marker)
{
    // SOF0 to SOF15 without DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool isProgressiveFrame(uchar marker)
{
    return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
}

bool standsAlone(uchar marker)
{
    // Markers without a length: SOI, EOI, RST0 to RST7, TEM.
    return marker == 0xD8 || marker == 0xD9 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01;
}

// The offset of the next marker after entropy-coded data that starts at
// from: an FF not followed by a stuffed 00 or a restart marker.
int afterEntropyData(const uchar* bytes, int size, int from)
{
    int at = from;
    while (at < size) {
        const void* found = std::memchr(bytes + at, 0xFF, size_t(size - at));
        if (!found)
            return size;
        at = int(static_cast<const uchar*>(found) - bytes);
        if (at + 1 >= size)
            return size;
        const uchar next = bytes[at + 1];
        if (next != 0x00 && next != 0xFF && !(next >= 0xD0 && next <= 0xD7))
            return at;
        at += next == 0xFF ? 1 : 2;
    }
    return size;
}

} // namespace

bool JpegMarkers::read(const QByteArray& data)
{
    *this = JpegMarkers();
    const uchar* bytes = reinterpret_cast<const uchar*>(data.constData());
    const int size = data.size();
    if (size < 2 || bytes[0] != 0xFF || bytes[1] != 0xD8)
        return false;
    int at = 2;
    while (at < size) {
        if (bytes[at] != 0xFF) {
            // Not at a marker: skip to the next one as a decoder resyncs.
            at = afterEntropyData(bytes, size, at);
            continue;
        }
        while (at < size && bytes[at] == 0xFF)
            ++at; // fill bytes
        if (at >= size)
            break;
        const uchar marker = bytes[at++];
        if (marker == 0xD9)
            break;
        if (standsAlone(marker))
            continue;
        if (at + 2 > size)
            return false;
        const int length = (bytes[at] << 8) | bytes[at + 1];
        if (length < 2 || at + length > size)
            return false;
        if (isFrameHeader(marker) && length >= 7 && !m_size.isValid()) {
            // Length, precision, height, width.
            m_size = QSize((bytes[at + 5] << 8) | bytes[at + 6], (bytes[at + 3] << 8) | bytes[at + 4]);
            m_progressive = isProgressiveFrame(marker);
        }
        at += length;
        if (marker == 0xDA) {
            ++m_scans;
            at = afterEntropyData(bytes, size, at);
        }
    }
    return true;
}

} // namespace tq
