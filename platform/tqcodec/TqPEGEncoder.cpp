/*
 * Turns a QImage into JPEG bytes through one TurboJPEG handle that lives as long as the object:
 * encode() brings the picture to a 32-bit layout, reserves a worst-case buffer, compresses into it
 * and trims the rest.
 */
#include "tqcodec/TqPEGEncoder.h"

#include <turbojpeg.h>

namespace tq {

namespace {

// TurboJPEG names the byte order in memory, whereas Format_RGB32 is a native-endian 0xffRRGGBB
// word, so blue comes first on a little-endian machine.
const int kPixelFormat = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TJPF_BGRX : TJPF_XRGB;

} // namespace

TqPEGEncoder::TqPEGEncoder()
    : m_handle(tjInitCompress())
{
}

TqPEGEncoder::~TqPEGEncoder()
{
    if (m_handle)
        tjDestroy(m_handle);
}

QByteArray TqPEGEncoder::encode(const QImage& image, int quality)
{
    if (!m_handle || image.isNull())
        return QByteArray();
    const QImage source = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    const unsigned long bound = tjBufSize(source.width(), source.height(), TJSAMP_420);
    // tjBufSize() reports failure as -1; the second limit keeps the conversion to int below from
    // overflowing.
    if (bound == static_cast<unsigned long>(-1) || bound > 0x7fffffffUL)
        return QByteArray();
    // Coded straight into the array's own buffer, which the library may not
    // reallocate.
    QByteArray coded(int(bound), Qt::Uninitialized);
    unsigned char* buffer = reinterpret_cast<unsigned char*>(coded.data());
    // Holds the capacity going in and the number of bytes written coming out.
    unsigned long size = bound;
    if (tjCompress2(m_handle, source.constBits(), source.width(), source.bytesPerLine(), source.height(),
                    kPixelFormat, &buffer, &size, TJSAMP_420, qBound(1, quality, 100), TJFLAG_NOREALLOC)
        != 0)
        return QByteArray();
    coded.truncate(int(size));
    coded.squeeze();
    return coded;
}

} // namespace tq
