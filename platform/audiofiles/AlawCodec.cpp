/*
 * Converts between 16-bit samples and raw A-law by letting libsndfile work on a byte array through
 * file callbacks. openRaw() states rate, channels and format itself, since a raw file has no
 * header to take them from. Both directions open the memory file, move the samples in one call,
 * close it and compare the count moved with the count expected. A sample is one byte in A-law, so
 * 8000 samples give 8000 bytes.
 */
#include "audiofiles/AlawCodec.h"

#include "os/AudioDevices.h"
#include "LogQt.h"

#include <sndfile.h>

#include <cstring>

namespace tq {

namespace {

// libsndfile reads and writes raw A-law through these calls on a buffer in
// memory, so that no temporary file is needed.
struct MemoryFile
{
    QByteArray bytes;
    sf_count_t position = 0;
};

sf_count_t memoryLength(void* data)
{
    return static_cast<MemoryFile*>(data)->bytes.size();
}

// A target outside the data is refused and leaves the position alone, so the position stays
// between 0 and the size. With 100 bytes, an offset of -10 from the end gives 90.
sf_count_t memorySeek(sf_count_t offset, int whence, void* data)
{
    MemoryFile* file = static_cast<MemoryFile*>(data);
    const sf_count_t base = whence == SEEK_CUR ? file->position : whence == SEEK_END ? file->bytes.size() : 0;
    const sf_count_t target = base + offset;
    if (target < 0 || target > file->bytes.size())
        return -1;
    file->position = target;
    return target;
}

// Gives fewer bytes at the end of the data: with 100 bytes and the position at 90, a request for
// 20 yields 10 and the next one 0.
sf_count_t memoryRead(void* ptr, sf_count_t count, void* data)
{
    MemoryFile* file = static_cast<MemoryFile*>(data);
    const sf_count_t n = qBound(sf_count_t(0), count, file->bytes.size() - file->position);
    std::memcpy(ptr, file->bytes.constData() + file->position, size_t(n));
    file->position += n;
    return n;
}

// Grows the array only when the write passes its end; writing over earlier bytes keeps the length.
sf_count_t memoryWrite(const void* ptr, sf_count_t count, void* data)
{
    MemoryFile* file = static_cast<MemoryFile*>(data);
    const sf_count_t end = file->position + count;
    if (end > file->bytes.size())
        file->bytes.resize(int(end));
    std::memcpy(file->bytes.data() + file->position, ptr, size_t(count));
    file->position = end;
    return count;
}

sf_count_t memoryTell(void* data)
{
    return static_cast<MemoryFile*>(data)->position;
}

SNDFILE* openRaw(MemoryFile* file, int mode)
{
    // The order of the callbacks is fixed by libsndfile. The MemoryFile passed along must live
    // until sf_close().
    static SF_VIRTUAL_IO io = { memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell };
    SF_INFO info = {};
    info.samplerate = AudioDevices::kSampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_RAW | SF_FORMAT_ALAW;
    SNDFILE* sound = sf_open_virtual(&io, mode, &info, file);
    if (!sound)
        TQ_LOG(3) << L"tq::AlawCodec - libsndfile: " << QString::fromUtf8(sf_strerror(nullptr));
    return sound;
}

} // namespace

bool AlawCodec::encode(const QVector<qint16>& samples, QByteArray* alaw)
{
    alaw->clear();
    MemoryFile file;
    SNDFILE* sound = openRaw(&file, SFM_WRITE);
    if (!sound)
        return false;
    const sf_count_t written = sf_write_short(sound, samples.constData(), samples.size());
    // Closing comes before the bytes are taken, as libsndfile may still write while it closes.
    sf_close(sound);
    if (written != samples.size())
        return false;
    *alaw = file.bytes;
    return true;
}

bool AlawCodec::decode(const QByteArray& alaw, QVector<qint16>* samples)
{
    samples->clear();
    if (alaw.isEmpty())
        return true; // libsndfile refuses an empty raw file; it holds no samples
    MemoryFile file;
    file.bytes = alaw;
    SNDFILE* sound = openRaw(&file, SFM_READ);
    if (!sound)
        return false;
    samples->resize(alaw.size());
    const sf_count_t read = sf_read_short(sound, samples->data(), samples->size());
    sf_close(sound);
    // A failed read may report a negative count, which must not reach resize().
    samples->resize(int(qMax(sf_count_t(0), read)));
    return read == alaw.size();
}

} // namespace tq
