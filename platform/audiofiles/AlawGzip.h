#pragma once

#include <QByteArray>
#include <QString>

namespace tq {

// The sound files of the cameras are A-law samples (8 kHz, mono) packed
// with gzip (".al.gz"). A file may come from a camera or from anywhere on
// disk, so it is unpacked bounded: a corrupt or truncated stream, bytes
// after the end of the stream and more samples than the caller allows are
// each refused with the reason, never read on without end.
class AlawGzip
{
public:
    // The largest packed file read at all.
    static constexpr qint64 kMaxPackedBytes = 16 * 1024 * 1024;

    // Unpacks one gzip stream into at most maxSamples A-law bytes. False
    // with the reason in *problem (and *samples empty) when refused.
    static bool unpack(const QByteArray& packed, qint64 maxSamples, QByteArray* samples, QString* problem);
    // Packs A-law bytes as one gzip stream; false only when zlib fails.
    static bool pack(const QByteArray& samples, QByteArray* packed);
};

} // namespace tq
