/*
 * Packs and unpacks whole buffers with zlib, passing the output through a fixed chunk on the
 * stack. Unpacking checks the limit after each chunk and before storing it, so a small input that
 * expands enormously costs at most one chunk beyond the limit. Once zlib has been started, each
 * way out has to release its state with inflateEnd() or deflateEnd().
 */
#include "audiofiles/AlawGzip.h"

#include <zlib.h>

namespace tq {

namespace {

// zlib's window bits for a gzip header and trailer (and no other format).
const int kGzipWindowBits = 16 + MAX_WBITS;
const int kChunk = 16384;

// Empties the output because earlier chunks may already be in it, and returns false so that
// callers can return its result directly.
bool refuse(QString* problem, const QString& reason, QByteArray* samples)
{
    samples->clear();
    if (problem)
        *problem = reason;
    return false;
}

} // namespace

bool AlawGzip::unpack(const QByteArray& packed, qint64 maxSamples, QByteArray* samples, QString* problem)
{
    samples->clear();
    if (packed.size() > kMaxPackedBytes)
        return refuse(problem, QStringLiteral("packed file of %1 bytes is too long").arg(packed.size()), samples);
    z_stream stream = {};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK)
        return refuse(problem, QStringLiteral("zlib could not start"), samples);
    // zlib's input pointer is not const, but inflate() only reads through it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    stream.avail_in = uInt(packed.size());
    char chunk[kChunk];
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = kChunk;
        result = inflate(&stream, Z_NO_FLUSH);
        const int produced = kChunk - int(stream.avail_out);
        // With a limit of 100000, six full chunks make 98304 bytes; a seventh would make 114688
        // and is refused before it is appended.
        if (samples->size() + qint64(produced) > maxSamples) {
            inflateEnd(&stream);
            return refuse(problem, QStringLiteral("more than %1 samples").arg(maxSamples), samples);
        }
        samples->append(chunk, produced);
        if (result == Z_BUF_ERROR && stream.avail_in == 0)
            break; // no more input before the end of the stream
    }
    // After the end of the stream this counts the bytes behind the gzip trailer, so a second gzip
    // stream appended to the first is refused as well.
    const uInt left = stream.avail_in;
    inflateEnd(&stream);
    if (result == Z_STREAM_END && left == 0)
        return true;
    if (result == Z_STREAM_END)
        return refuse(problem, QStringLiteral("%1 bytes after the end of the stream").arg(left), samples);
    // Output room is fresh in each round, so a lack of progress means that the input ran out.
    // Empty input ends here too.
    if (result == Z_BUF_ERROR)
        return refuse(problem, QStringLiteral("the stream is truncated"), samples);
    return refuse(problem, QStringLiteral("the stream is corrupt (zlib %1)").arg(result), samples);
}

bool AlawGzip::pack(const QByteArray& samples, QByteArray* packed)
{
    packed->clear();
    z_stream stream = {};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(samples.constData()));
    stream.avail_in = uInt(samples.size());
    char chunk[kChunk];
    int result = Z_OK;
    // All input is handed over at once with Z_FINISH. deflate() returns Z_OK while output is still
    // waiting for room and Z_STREAM_END after the trailer, so empty samples also give a complete
    // stream.
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = kChunk;
        result = deflate(&stream, Z_FINISH);
        packed->append(chunk, kChunk - int(stream.avail_out));
    }
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        packed->clear();
    return result == Z_STREAM_END;
}

} // namespace tq
