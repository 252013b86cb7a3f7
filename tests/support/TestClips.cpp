/*
 * Makes JPEG pictures in three ways and builds clip files and device-store entries for tests.
 * jpegPicture() uses Qt's encoder and supplies the frames of writeClip(), noiseJpeg() uses
 * TurboJPEG, and progressiveJpeg() writes the markers and coded bits itself. For the last,
 * BitWriter packs the bits, appendSegment() frames the headers, and endOfBandRuns() gives the data
 * that its AC scans share. The Huffman tables declared there must agree with the codes that
 * endOfBandRuns() writes.
 */
#include "support/TestClips.h"

#include "devicestore/NodeDB.h"
#include "devicestore/NodeHint.h"
#include "devicestore/StringProperty.h"
#include "tqcodec/ClipWriter.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>

#include <turbojpeg.h>

#include <vector>

namespace orvanetest {

namespace {

// Entropy-coded bits, most significant first, with a 00 stuffed after
// every FF byte.
class BitWriter
{
public:
    void put(quint32 bits, int count)
    {
        for (int i = count - 1; i >= 0; --i) {
            m_byte = (m_byte << 1) | ((bits >> i) & 1);
            if (++m_bits == 8) {
                m_out.append(char(m_byte));
                if (m_byte == 0xFF)
                    m_out.append('\0');
                m_byte = 0;
                m_bits = 0;
            }
        }
    }
    QByteArray finish()
    {
        // Fills the last byte with 1 bits, as JPEG asks, until put() flushes it and sets m_bits to
        // 0: a lone 0 bit becomes 7F. With no bits pending nothing is added.
        while (m_bits != 0)
            put(1, 1);
        return m_out;
    }

private:
    QByteArray m_out;
    quint32 m_byte = 0;
    int m_bits = 0;
};

void appendSegment(QByteArray& out, quint8 marker, const QByteArray& body)
{
    out.append(char(0xFF));
    out.append(char(marker));
    // The length counts its own two bytes but not the marker: a body of 65 bytes gives 67, written
    // high byte first.
    const int length = body.size() + 2;
    out.append(char(length >> 8));
    out.append(char(length & 0xFF));
    out.append(body);
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int value : values)
        out.append(char(value));
    return out;
}

// Every block of a scan ends its band at once: end-of-band runs. The AC
// table codes EOB14 (runs of 16384 to 32767) as "0" and EOB0 to EOB13 as
// the five-bit codes 10000 to 11101.
QByteArray endOfBandRuns(int blocks)
{
    BitWriter bits;
    int left = blocks;
    while (left > 0) {
        // One code covers at most 32767 blocks, so a larger picture takes several runs.
        const int run = qMin(left, 32767);
        int r = 0;
        // Finds the r for which the run lies from 2^r to 2^(r+1) - 1. For 300 blocks r is 8: the
        // code is 16 + 8, or 11000, and the remaining 44 follows in 8 bits. A run of 1 has r 0 and
        // no further bits.
        while ((2 << r) <= run)
            ++r;
        if (r == 14)
            bits.put(0, 1);
        else
            bits.put(16 + quint32(r), 5);
        bits.put(quint32(run - (1 << r)), r);
        left -= run;
    }
    return bits.finish();
}

} // namespace

QByteArray progressiveJpeg(const QSize& size, int bands, int refinements, int planes)
{
    QByteArray out = bytes({ 0xFF, 0xD8 });
    appendSegment(out, 0xDB, QByteArray(1, '\0') + QByteArray(64, '\1'));
    // The height comes before the width, each in two bytes, so neither side may exceed 65535.
    QByteArray frame = bytes({ 8, size.height() >> 8, size.height() & 0xFF, size.width() >> 8, size.width() & 0xFF,
                               planes });
    for (int plane = 1; plane <= planes; ++plane)
        frame.append(bytes({ plane, 0x11, 0 }));
    appendSegment(out, 0xC2, frame);
    // Sides are rounded up to whole blocks: 17 x 9 pixels make 3 x 2 = 6. The planes are not
    // subsampled, so the count holds for each of them.
    const int blocks = ((size.width() + 7) / 8) * ((size.height() + 7) / 8);
    // DC: every block the same value, category 0 coded as "0".
    QByteArray dcTable = bytes({ 0x00, 1 }) + QByteArray(15, '\0') + bytes({ 0 });
    appendSegment(out, 0xC4, dcTable);
    QByteArray dcScan = bytes({ planes });
    for (int plane = 1; plane <= planes; ++plane)
        dcScan.append(bytes({ plane, 0x00 }));
    appendSegment(out, 0xDA, dcScan + bytes({ 0, 0, 0x00 }));
    BitWriter dc;
    for (int i = 0; i < blocks * planes; ++i)
        dc.put(0, 1);
    out.append(dc.finish());
    // One code of one bit and fourteen of five bits. Codes are handed out in the order of the
    // symbols, so EOB14 must come first to get "0"; the next free five-bit code is then 10000, the
    // 16 that endOfBandRuns() adds r to.
    QByteArray acTable = bytes({ 0x10, 1, 0, 0, 0, 14 }) + QByteArray(11, '\0') + bytes({ 0xE0 });
    for (int r = 0; r < 14; ++r)
        acTable.append(char(r << 4));
    appendSegment(out, 0xC4, acTable);
    // The same bytes serve first and refinement scans: a refinement adds correction bits only for
    // coefficients that are already nonzero, and here none ever is.
    const QByteArray runs = endOfBandRuns(blocks);
    for (int plane = 1; plane <= planes; ++plane) {
        for (int band = 1; band <= bands; ++band) {
            // Each scan takes the previous low bit as its high one. With 2 refinements the pairs
            // (high, low) are (0, 2), (2, 1) and (1, 0); with none, just (0, 0).
            for (int high = 0, low = refinements; low >= 0; high = low, --low) {
                appendSegment(out, 0xDA, bytes({ 1, plane, 0x00, band, band, (high << 4) | low }));
                out.append(runs);
            }
        }
    }
    out.append(bytes({ 0xFF, 0xD9 }));
    return out;
}

QByteArray jpegPicture(const QSize& size, const QColor& color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 80);
    return data;
}

QByteArray noiseJpeg(const QSize& size, int quality)
{
    std::vector<unsigned char> pixels(size_t(size.width()) * size_t(size.height()) * 3);
    // The fixed seed makes the pixels the same on every call.
    QRandomGenerator random(70);
    for (unsigned char& value : pixels)
        value = static_cast<unsigned char>(random.bounded(256));
    tjhandle handle = tjInitCompress();
    unsigned char* coded = nullptr;
    unsigned long length = 0;
    QByteArray data;
    // Rows are packed at three bytes a pixel, without padding. The library allocates the output
    // because coded is null, so it has to be released with tjFree(); when coding fails the result
    // stays empty.
    if (tjCompress2(handle, pixels.data(), size.width(), size.width() * 3, size.height(), TJPF_RGB, &coded, &length,
                    TJSAMP_420, quality, TJFLAG_PROGRESSIVE)
        == 0)
        data = QByteArray(reinterpret_cast<const char*>(coded), int(length));
    tjFree(coded);
    tjDestroy(handle);
    return data;
}

bool writeClip(const QString& path, const QString& cameraName, const QSize& size, const QList<qint64>& times)
{
    tq::ClipWriter writer;
    if (!writer.open(path, cameraName, size))
        return false;
    for (int i = 0; i < times.size(); ++i) {
        // Steps of 40 keep neighbouring frames well apart: frame 6 is 240 and frame 7 wraps to 24.
        // The greys repeat from frame 32.
        const int grey = (i * 40) % 256;
        if (!writer.append(tq::ClipFrame{ tq::TqPEGTime(times.at(i), 0), jpegPicture(size, QColor(grey, grey, grey)) }))
            return false;
    }
    return writer.commit();
}

tq::NodeID clipNode(tq::ENodeType type, const QString& path)
{
    tq::NodeDB* store = tq::NodeDB::getDB();
    const tq::NodeHintPtr hint = store->createNodeHint(type);
    *hint << tqgen::StringProperty(tq::NodeHint::locationKey(type), path);
    // The hint is handed to the store before the lookup, which asks for the node belonging to that
    // same hint.
    store->newNodeHint(hint);
    return store->lookupHint(hint);
}

} // namespace orvanetest
