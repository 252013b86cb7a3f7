// Writes the fuzz target's seed corpus into the folder given: a few small
// valid clips written by the program's own writer and damaged copies of
// them, so that fuzzing starts from inputs that reach deep into the reader.

#include "LogQt.h"
#include "tqcodec/ClipWriter.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cstdio>

namespace {

QByteArray picture(int seed, int size)
{
    QByteArray data("\xFF\xD8", 2);
    // Stops two bytes short to leave room for the end marker: picture(0, 12) gets eight filler
    // bytes, with the values 2 to 9.
    while (data.size() < size - 2)
        data.append(char((seed * 37 + data.size()) & 0xFF));
    data.append("\xFF\xD9", 2);
    return data;
}

bool writeClip(const QString& path, const QString& camera, int frames, int timeBase)
{
    tq::ClipWriter writer;
    if (!writer.open(path, camera, QSize(640, 480)))
        return false;
    for (int i = 0; i < frames; ++i) {
        // Frames are 40 apart in time and grow by five bytes, so three frames are 12, 17 and 22
        // bytes long and no two share an index entry.
        if (!writer.append(tq::ClipFrame{tq::TqPEGTime(1700000000000 + 40 * i, timeBase), picture(i, 12 + 5 * i)}))
            return false;
    }
    return writer.commit();
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Takes the bytes by value, so the valid clip stays as it is for the next damaged copy. T is given
// at the call because it sets how many bytes are overwritten.
template <typename T>
QByteArray patched(QByteArray bytes, int offset, T value)
{
    // A value that would not fit wholly inside the bytes is not written; the copy then comes back
    // unchanged.
    if (offset >= 0 && offset + int(sizeof(T)) <= bytes.size())
        qToLittleEndian(value, reinterpret_cast<uchar*>(bytes.data()) + offset);
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
        return 2;
    }
    tq::LogQt::instance().setLevel(tq::LogQt::Error);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path()))
        return 1;
    const QString one = folder.filePath(QStringLiteral("valid-one-frame.tvc"));
    const QString three = folder.filePath(QStringLiteral("valid-three-frames.tvc"));
    // The literal is split before the "d" because a hex escape takes every hex digit that follows
    // it.
    if (!writeClip(one, QStringLiteral("Garden"), 1, 0) || !writeClip(three, QString::fromUtf8("Eingang S\xC3\xBC" "d"), 3, 60)
        || !writeClip(folder.filePath(QStringLiteral("valid-no-name.tvc")), QString(), 2, 0)) {
        std::fprintf(stderr, "make_clip_seeds: cannot write the valid clips\n");
        return 1;
    }

    const QByteArray valid = readAll(three);
    const int trailer = valid.size() - 24;
    // The first eight bytes of the 24-byte trailer hold the index's offset, little-endian. The
    // damaged copies below are placed from these two positions.
    const int indexOffset = int(qFromLittleEndian<quint64>(reinterpret_cast<const uchar*>(valid.constData()) + trailer));
    const struct
    {
        const char* name;
        QByteArray bytes;
    } damaged[] = {
        {"bad-magic.tvc", patched<quint8>(valid, 0, 'X')},
        {"truncated-header.tvc", valid.left(15)},
        {"truncated-frame.tvc", valid.left(indexOffset - 3)},
        {"index-past-end.tvc", patched<quint64>(valid, trailer, quint64(valid.size()) * 2)},
        {"huge-frame-count.tvc", patched<quint32>(valid, trailer + 8, 0xFFFFFFFF)},
        {"huge-frame-size.tvc", patched<quint32>(valid, indexOffset + 8 + 20, 0x7FFFFFFF)},
        {"huge-name.tvc", patched<quint16>(valid, 20, 0xFFFF)},
        {"time-runs-back.tvc", patched<qint64>(valid, indexOffset + 8 + 48 + 8, 0)},
    };
    for (const auto& seed : damaged) {
        if (!writeAll(folder.filePath(QString::fromLatin1(seed.name)), seed.bytes))
            return 1;
    }
    return 0;
}
