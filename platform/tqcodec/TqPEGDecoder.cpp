#include "tqcodec/TqPEGDecoder.h"

#include "tqcodec/JpegMarkers.h"

#include <QPainter>

#include <libyuv/convert_argb.h>
#include <turbojpeg.h>

#include <algorithm>
#include <new>

namespace tq {

namespace {

// QImage::Format_RGB32 is 0xffRRGGBB in the machine's word order.
const int kPixelFormat = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TJPF_BGRX : TJPF_XRGB;

// A picture decoded at least this much larger than it is shown is filtered
// down on painting, which hides the coarser colour of the library's fast
// upsampling; that saves about a fifth of a full decode.
const qreal kFastUpsampleScale = 1.25;

int decodeFlags(const QSize& decoded, const QSize& atLeast)
{
    const bool shrunk = atLeast.isValid() && decoded.width() >= atLeast.width() * kFastUpsampleScale
        && decoded.height() >= atLeast.height() * kFastUpsampleScale;
    // The library's own bound of the scans stands behind ours.
    return TJFLAG_FASTDCT | TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS | (shrunk ? TJFLAG_FASTUPSAMPLE : 0);
}

bool fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

// The planes converted to colour with the conversion library's vector code
// (full-range luminance and colour as the frames carry them), which costs a
// third of the decoder's own conversion. False for the layouts it has no
// conversion of (and on a machine whose byte order differs from the
// pictures' words): the decoder converts those.
bool convertPlanes(unsigned char* const planes[3], const int strides[3], int subsampling, QImage& image)
{
    if (Q_BYTE_ORDER != Q_LITTLE_ENDIAN)
        return false;
    const int width = image.width();
    const int height = image.height();
    uint8_t* const target = image.bits();
    const int stride = int(image.bytesPerLine());
    switch (subsampling) {
    case TJSAMP_420:
        return libyuv::J420ToARGB(planes[0], strides[0], planes[1], strides[1], planes[2], strides[2], target,
                                  stride, width, height)
            == 0;
    case TJSAMP_422:
        return libyuv::J422ToARGB(planes[0], strides[0], planes[1], strides[1], planes[2], strides[2], target,
                                  stride, width, height)
            == 0;
    case TJSAMP_444:
        return libyuv::J444ToARGB(planes[0], strides[0], planes[1], strides[1], planes[2], strides[2], target,
                                  stride, width, height)
            == 0;
    case TJSAMP_GRAY:
        return libyuv::J400ToARGB(planes[0], strides[0], target, stride, width, height) == 0;
    default:
        return false;
    }
}

} // namespace

TqPEGDecoder::TqPEGDecoder()
    : m_handle(tjInitDecompress())
{
}

TqPEGDecoder::~TqPEGDecoder()
{
    if (m_handle)
        tjDestroy(m_handle);
}

void TqPEGDecoder::restart()
{
    // The library may leave its state half way through a failed frame,
    // which would spoil the frames after it: start from a new one.
    if (m_handle)
        tjDestroy(m_handle);
    m_handle = tjInitDecompress();
}

bool TqPEGDecoder::readSize(const QByteArray& data, QSize* size, QString* error)
{
    Header header;
    if (!readHeader(data, &header, error))
        return false;
    if (size)
        *size = header.size;
    return true;
}

bool TqPEGDecoder::readHeader(const QByteArray& data, Header* header, QString* error)
{
    if (!m_handle)
        return fail(error, QStringLiteral("the decoder could not be started"));
    if (data.isEmpty())
        return fail(error, QStringLiteral("empty frame"));
    if (data.size() > kMaxFrameBytes)
        return fail(error, QStringLiteral("frame of %1 bytes is over the limit of %2").arg(data.size()).arg(kMaxFrameBytes));
    int width = 0;
    int height = 0;
    int subsampling = -1;
    int colourSpace = -1;
    if (tjDecompressHeader3(m_handle, reinterpret_cast<const unsigned char*>(data.constData()),
                            static_cast<unsigned long>(data.size()), &width, &height, &subsampling, &colourSpace)
        != 0) {
        const QString reason = QString::fromLatin1(tjGetErrorStr2(m_handle));
        restart();
        return fail(error, QStringLiteral("unreadable header: %1").arg(reason));
    }
    if (width <= 0 || height <= 0)
        return fail(error, QStringLiteral("unreadable header: no picture size"));
    if (width > kMaxDimension || height > kMaxDimension)
        return fail(error, QStringLiteral("picture of %1 x %2 is over the limit of %3 x %3")
                               .arg(width)
                               .arg(height)
                               .arg(kMaxDimension));
    // The scans are counted to the end of the markers. A frame whose markers
    // cannot be read to their end (a segment running past the data) would
    // otherwise reach the decoder uncounted, which decodes every scan before
    // it finds the cut: it is refused, whatever was counted up to the cut.
    JpegMarkers markers;
    if (!markers.read(data))
        return fail(error, QStringLiteral("frame markers cut short after %1 scans").arg(markers.scanCount()));
    if (markers.scanCount() > kMaxScans)
        return fail(error, QStringLiteral("frame of %1 scans is over the limit of %2")
                               .arg(markers.scanCount())
                               .arg(kMaxScans));
    // The picture's cost is judged once its frame is known to be whole and
    // of few scans, so that a frame refused for those is told as such.
    if (qint64(width) * height > kMaxPixels) {
        if (header) {
            *header = Header();
            header->size = QSize(width, height);
            header->overPixelLimit = true;
        }
        return fail(error, QStringLiteral("picture of %1 x %2 is over the limit of %3 pixels")
                               .arg(width)
                               .arg(height)
                               .arg(kMaxPixels));
    }
    if (header) {
        header->size = QSize(width, height);
        header->subsampling = subsampling;
        header->colourSpace = colourSpace;
    }
    return true;
}

QSize TqPEGDecoder::scaledSize(const QSize& full, const QSize& atLeast)
{
    if (!atLeast.isValid() || full.isEmpty())
        return full;
    int count = 0;
    const tjscalingfactor* factors = tjGetScalingFactors(&count);
    QSize best = full;
    for (int i = 0; factors && i < count; ++i) {
        const tjscalingfactor factor = factors[i];
        // Never larger than the frame; and only the halvings, which the
        // library decodes fast: its other factors (7/8 ... 3/8) cost more
        // than the full size.
        if (factor.num != 1 || (factor.denom & (factor.denom - 1)) != 0)
            continue;
        const QSize scaled(TJSCALED(full.width(), factor), TJSCALED(full.height(), factor));
        if (scaled.width() >= atLeast.width() && scaled.height() >= atLeast.height()
            && scaled.width() < best.width())
            best = scaled;
    }
    return best;
}

QImage TqPEGDecoder::decode(const QByteArray& data, const QSize& atLeast, QString* error, QSize* fullSize,
                            QImage spare)
{
    QSize full;
    if (!readSize(data, &full, error))
        return QImage();
    if (fullSize)
        *fullSize = full;
    return decodeRead(data, full, atLeast, error, std::move(spare));
}

QImage TqPEGDecoder::pictureOf(const QSize& size, QImage&& spare, QString* error)
{
    if (spare.size() == size && spare.format() == QImage::Format_RGB32 && spare.isDetached())
        return std::move(spare);
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        fail(error, QStringLiteral("no memory for a picture of %1 x %2").arg(size.width()).arg(size.height()));
    return image;
}

QImage TqPEGDecoder::decodeRead(const QByteArray& data, const QSize& full, const QSize& atLeast, QString* error,
                                QImage spare)
{
    const QSize size = scaledSize(full, atLeast);
    QImage image = pictureOf(size, std::move(spare), error);
    if (image.isNull())
        return QImage();
    if (tjDecompress2(m_handle, reinterpret_cast<const unsigned char*>(data.constData()),
                      static_cast<unsigned long>(data.size()), image.bits(), size.width(), image.bytesPerLine(),
                      size.height(), kPixelFormat, decodeFlags(size, atLeast))
        != 0) {
        fail(error, QStringLiteral("does not decode: %1").arg(QString::fromLatin1(tjGetErrorStr2(m_handle))));
        restart();
        return QImage();
    }
    return image;
}

QImage TqPEGDecoder::decodeScaled(const QByteArray& data, const Header& header, const QSize& size, QString* error,
                                  QImage spare, QSize* decoded)
{
    const QSize full = header.size;
    const QSize library = scaledSize(full, size);
    if (decoded)
        *decoded = library;
    const int subsampling = header.subsampling;
    const int colourSpace = header.colourSpace;
    if (!m_handle) {
        fail(error, QStringLiteral("the decoder could not be started"));
        return QImage();
    }
    if (size.isEmpty() || size.width() > library.width() || size.height() > library.height()
        || (colourSpace != TJCS_YCbCr && colourSpace != TJCS_GRAY) || subsampling < 0) {
        // Colours stored otherwise (RGB, CMYK): decoded in colour and
        // scaled with the filter painting uses.
        const QImage colour = decodeRead(data, full, size, error);
        if (colour.isNull() || colour.size() == size)
            return colour;
        QImage image = pictureOf(size, std::move(spare), error);
        if (image.isNull())
            return QImage();
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), size), colour);
        return image;
    }

    const int planes = subsampling == TJSAMP_GRAY ? 1 : 3;
    unsigned char* decodedPlanes[3] = {};
    unsigned char* scaledPlanes[3] = {};
    int decodedStrides[3] = {};
    int scaledStrides[3] = {};
    QSize decodedSizes[3];
    QSize scaledSizes[3];
    size_t decodedBytes = 0;
    size_t scaledBytes = 0;
    for (int i = 0; i < planes; ++i) {
        decodedSizes[i] = QSize(tjPlaneWidth(i, library.width(), subsampling),
                                tjPlaneHeight(i, library.height(), subsampling));
        scaledSizes[i] =
            QSize(tjPlaneWidth(i, size.width(), subsampling), tjPlaneHeight(i, size.height(), subsampling));
        if (decodedSizes[i].isEmpty() || scaledSizes[i].isEmpty()) {
            fail(error, QStringLiteral("no colour planes for subsampling %1").arg(subsampling));
            return QImage();
        }
        decodedStrides[i] = decodedSizes[i].width();
        scaledStrides[i] = scaledSizes[i].width();
        decodedBytes += size_t(decodedSizes[i].width()) * size_t(decodedSizes[i].height());
        scaledBytes += size_t(scaledSizes[i].width()) * size_t(scaledSizes[i].height());
    }
    QImage image = pictureOf(size, std::move(spare), error);
    if (image.isNull())
        return QImage();
    try {
        m_decodedPlanes.resize(decodedBytes);
        m_scaledPlanes.resize(scaledBytes);
    } catch (const std::bad_alloc&) {
        fail(error, QStringLiteral("no memory for the planes of %1 x %2").arg(library.width()).arg(library.height()));
        return QImage();
    }
    size_t decodedAt = 0;
    size_t scaledAt = 0;
    for (int i = 0; i < planes; ++i) {
        decodedPlanes[i] = m_decodedPlanes.data() + decodedAt;
        scaledPlanes[i] = m_scaledPlanes.data() + scaledAt;
        decodedAt += size_t(decodedStrides[i]) * size_t(decodedSizes[i].height());
        scaledAt += size_t(scaledStrides[i]) * size_t(scaledSizes[i].height());
    }
    // The library's fast transform gives wrong colour planes when it
    // decodes planes at a reduced scale: only the full size takes it.
    const int flags = TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS | (library == full ? TJFLAG_FASTDCT : 0);
    if (tjDecompressToYUVPlanes(m_handle, reinterpret_cast<const unsigned char*>(data.constData()),
                                static_cast<unsigned long>(data.size()), decodedPlanes, library.width(), decodedStrides,
                                library.height(), flags)
        != 0) {
        fail(error, QStringLiteral("does not decode: %1").arg(QString::fromLatin1(tjGetErrorStr2(m_handle))));
        restart();
        return QImage();
    }
    if (library == size) {
        std::copy_n(decodedPlanes, 3, scaledPlanes);
        std::copy_n(decodedStrides, 3, scaledStrides);
    } else {
        for (int i = 0; i < planes; ++i)
            (i == 0 ? m_luminanceScaler : m_colourScaler)
                .scale(decodedPlanes[i], decodedSizes[i], decodedStrides[i], scaledPlanes[i], scaledSizes[i],
                       scaledStrides[i]);
    }
    if (convertPlanes(scaledPlanes, scaledStrides, subsampling, image))
        return image;
    if (tjDecodeYUVPlanes(m_handle, const_cast<const unsigned char**>(scaledPlanes), scaledStrides, subsampling,
                          image.bits(), size.width(), image.bytesPerLine(), size.height(), kPixelFormat, 0)
        != 0) {
        fail(error, QStringLiteral("does not convert: %1").arg(QString::fromLatin1(tjGetErrorStr2(m_handle))));
        restart();
        return QImage();
    }
    return image;
}

} // namespace tq
