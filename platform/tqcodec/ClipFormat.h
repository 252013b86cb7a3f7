#pragma once

#include <QByteArray>
#include <QtEndian>
#include <QtGlobal>

namespace tq {

// The byte layout of a clip file (".tvc"), which docs/clips.md
// describes byte by byte. Writer and reader share these numbers,
// so the writer never writes what the reader refuses. All integers are
// little-endian.
class ClipFormat
{
public:
    // Header: magic, version, flags, width, height, name length, name.
    static constexpr const char* kMagic = "\x89TVC\r\n\x1a\n";
    static constexpr int kMagicSize = 8;
    static constexpr quint16 kVersion = 1;
    static constexpr int kHeaderFixedSize = 22;

    // Frame record: marker, time, time base, data size, data.
    static constexpr const char* kFrameMarker = "TVCF";
    static constexpr int kFrameHeaderSize = 20;

    // Index: marker, frame count, one entry per frame (offset of the frame
    // record, time, time base, data size).
    static constexpr const char* kIndexMarker = "TVCI";
    static constexpr int kIndexHeaderSize = 8;
    static constexpr int kIndexEntrySize = 24;

    // Trailer, the last bytes of the file: index offset, frame count,
    // reserved, end marker.
    static constexpr const char* kEndMarker = "TVC-END\n";
    static constexpr int kTrailerSize = 24;

    // Caps. A clip that declares more is refused before anything of that
    // size is read or allocated.
    static constexpr int kMaxNameBytes = 1024;
    static constexpr quint32 kMaxFrameDimension = 16384;
    static constexpr quint32 kMaxFrameBytes = 16 * 1024 * 1024;
    static constexpr quint32 kMaxFrameCount = 1000000;
    static constexpr qint64 kMaxIndexBytes = kIndexHeaderSize + qint64(kMaxFrameCount) * kIndexEntrySize;

    // A JPEG stream starts with its start-of-image marker.
    static bool isJpeg(const QByteArray& data)
    {
        return data.size() >= 2 && uchar(data.at(0)) == 0xFF && uchar(data.at(1)) == 0xD8;
    }

    template <typename T>
    static void append(QByteArray& out, T value)
    {
        uchar bytes[sizeof(T)];
        qToLittleEndian(value, bytes);
        out.append(reinterpret_cast<const char*>(bytes), int(sizeof(T)));
    }

    // The value at offset of data; the caller has checked the size.
    template <typename T>
    static T read(const QByteArray& data, int offset)
    {
        return qFromLittleEndian<T>(reinterpret_cast<const uchar*>(data.constData()) + offset);
    }
};

} // namespace tq
