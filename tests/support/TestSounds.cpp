/*
 * Builds small sound files in memory: gzip-packed A-law silence padded to a requested size, and a
 * PCM WAV that writeSilentWav also saves to disk. A size that cannot be met ends the test program
 * through qFatal.
 */
#include "support/TestSounds.h"

#include "audiofiles/AlawGzip.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orvanetest {

QByteArray soundFile(int bytes)
{
    // A-law silence is 0xD5.
    QByteArray packed;
    if (!tq::AlawGzip::pack(QByteArray(8, char(0xD5)), &packed))
        qFatal("zlib cannot pack a sound file");
    // The name field follows the fixed header of 10 bytes and ends with a
    // zero byte.
    const int name = bytes - packed.size() - 1;
    // If packing gave 23 bytes, a request for 32 leaves a name of 8: 23 + 8 + 1 = 32. Flag 0x08 of
    // byte 3 marks a name field, so it must still be clear.
    if (bytes < kLeastSoundFileBytes || name < 1 || (uchar(packed.at(3)) & 0x08) != 0)
        qFatal("a sound file of %d bytes cannot be made", bytes);
    packed[3] = char(uchar(packed.at(3)) | 0x08);
    packed.insert(10, QByteArray(name, 'n') + '\0');
    return packed;
}

QByteArray silentWav()
{
    // At 8000 Hz this lasts 0.1 s: 1600 data bytes, a RIFF size of 1636 and 1644 bytes in all.
    const quint32 samples = 800;
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    for (quint32 i = 0; i < samples; ++i)
        out << qint16(0);
    return data;
}

bool writeSilentWav(const QString& path)
{
    const QByteArray data = silentWav();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(data) == data.size();
}

} // namespace orvanetest
