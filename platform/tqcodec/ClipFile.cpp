/*
 * Opens a clip in steps: the header gives the start of the frame data, the trailer gives the place
 * of the index, and the index gives the place, time and size of each frame. The order matters,
 * since each step relies on bounds the one before has checked. Time lookups then work on the
 * entries in memory, while readFrame() fetches a record from the device. Device reads go through
 * readAt(), which keeps them within the file size taken at open. fail() records and logs a reason
 * and returns false, so a check can return it directly.
 */
#include "tqcodec/ClipFile.h"

#include "LogQt.h"
#include "tqcodec/ClipFormat.h"
#include "tqcodec/JpegMarkers.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCodec>

#include <algorithm>
#include <limits>

namespace tq {

// The index is read whole into one byte array.
static_assert(ClipFormat::kMaxIndexBytes < std::numeric_limits<int>::max(), "the largest index must fit a QByteArray");

namespace {

// Frame numbers in messages count from 1, as a user counts.
QString frameNumber(qint64 index)
{
    return QString::number(index + 1);
}

// Decodes strictly by asking the converter for its error counts; MIB 106 is the registered number
// of UTF-8. The text is written even when the result is false.
bool decodeUtf8(const QByteArray& bytes, QString* text)
{
    QTextCodec::ConverterState state;
    *text = QTextCodec::codecForMib(106)->toUnicode(bytes.constData(), bytes.size(), &state);
    // A multi-byte character cut off at the end counts as remaining, not as invalid, so both
    // counts must be zero.
    return state.invalidChars == 0 && state.remainingChars == 0;
}

} // namespace

ClipFile::ClipFile()
    : m_fileSize(0)
    , m_dataStart(0)
{
}

ClipFile::~ClipFile() = default;

bool ClipFile::open(const QString& path)
{
    close();
    m_name = path;
    m_error = ClipError();
    // Only a regular file: a folder, a device or a pipe is no clip, and
    // opening a pipe would block.
    const QFileInfo info(path);
    // A missing path passes this test on purpose of order: the open below then fails and supplies
    // the system's reason.
    if (info.exists() && !info.isFile())
        return fail(ClipError::NotAClip);
    std::unique_ptr<QFile> file(new QFile(path));
    if (!file->open(QIODevice::ReadOnly))
        return fail(ClipError::CannotOpen, file->errorString());
    return open(std::move(file), path);
}

bool ClipFile::open(std::unique_ptr<QIODevice> device, const QString& name)
{
    close();
    m_name = name;
    m_error = ClipError();
    if (!device || !device->isReadable())
        return fail(ClipError::CannotOpen, device ? device->errorString() : QString());
    if (device->isSequential())
        return fail(ClipError::NotAClip);
    m_device = std::move(device);
    m_fileSize = m_device->size();
    // readIndex() needs the m_dataStart that readHeader() sets. When either fails, close() drops
    // whatever was filled in so far but leaves m_name and m_error, so error() still explains the
    // refusal.
    if (readHeader() && readIndex())
        return true;
    close();
    return false;
}

void ClipFile::close()
{
    m_device.reset();
    m_fileSize = 0;
    m_dataStart = 0;
    m_cameraName.clear();
    m_frameSize = QSize();
    m_entries.clear();
}

bool ClipFile::isOpen() const
{
    return m_device != nullptr;
}

bool ClipFile::readHeader()
{
    QByteArray head;
    // The length is capped at the file size because readAt() refuses a range past the end; a short
    // file must get through to the checks below. An empty file gives an empty head, agrees with
    // zero bytes of the magic and ends as HeaderCutOff.
    if (!readAt(0, qMin(m_fileSize, qint64(ClipFormat::kHeaderFixedSize)), &head))
        return fail(ClipError::CannotOpen, m_device->errorString());
    // A file that stops within the magic but agrees with it so far was cut
    // off; one that disagrees is something else.
    const int magicBytes = qMin(head.size(), ClipFormat::kMagicSize);
    if (head.left(magicBytes) != QByteArray(ClipFormat::kMagic, magicBytes))
        return fail(ClipError::NotAClip);
    if (head.size() < ClipFormat::kHeaderFixedSize)
        return fail(ClipError::HeaderCutOff);

    const quint16 version = ClipFormat::read<quint16>(head, 8);
    // A higher version is sorted out before the flags are looked at, so it gets its own reason
    // instead of counting as damage.
    if (version > ClipFormat::kVersion)
        return fail(ClipError::NewerVersion);
    if (version != ClipFormat::kVersion || ClipFormat::read<quint16>(head, 10) != 0)
        return fail(ClipError::HeaderDamaged);
    const quint32 width = ClipFormat::read<quint32>(head, 12);
    const quint32 height = ClipFormat::read<quint32>(head, 16);
    // The upper limit also keeps both values well inside int for the casts to QSize.
    if (width == 0 || height == 0 || width > ClipFormat::kMaxFrameDimension || height > ClipFormat::kMaxFrameDimension)
        return fail(ClipError::FrameSizeOutOfRange);
    const quint16 nameBytes = ClipFormat::read<quint16>(head, 20);
    if (nameBytes > ClipFormat::kMaxNameBytes)
        return fail(ClipError::NameTooLong);

    QByteArray name;
    if (!readAt(ClipFormat::kHeaderFixedSize, nameBytes, &name))
        return fail(ClipError::HeaderCutOff);
    if (!decodeUtf8(name, &m_cameraName))
        return fail(ClipError::HeaderDamaged);
    m_frameSize = QSize(int(width), int(height));
    // The first frame record starts right after the name: with a name of 5 bytes, at 22 + 5 = 27.
    m_dataStart = ClipFormat::kHeaderFixedSize + nameBytes;
    return true;
}

bool ClipFile::readIndex()
{
    // Measured from the end of the header, so that the trailer cannot overlap the header or the
    // name.
    if (m_fileSize - m_dataStart < ClipFormat::kTrailerSize)
        return fail(ClipError::IndexMissing);
    QByteArray trailer;
    if (!readAt(m_fileSize - ClipFormat::kTrailerSize, ClipFormat::kTrailerSize, &trailer))
        return fail(ClipError::CannotOpen, m_device->errorString());
    if (trailer.mid(16) != QByteArray(ClipFormat::kEndMarker))
        return fail(ClipError::IndexMissing);

    const quint64 indexOffset = ClipFormat::read<quint64>(trailer, 0);
    const quint32 count = ClipFormat::read<quint32>(trailer, 8);
    if (ClipFormat::read<quint32>(trailer, 12) != 0)
        return fail(ClipError::IndexDamaged);
    if (count == 0)
        return fail(ClipError::NoFrames);
    if (count > ClipFormat::kMaxFrameCount)
        return fail(ClipError::TooManyFrames);

    // Compared without sums that could overflow: the index must lie between
    // the header and the trailer and end where the trailer starts.
    const quint64 indexSize = ClipFormat::kIndexHeaderSize + quint64(count) * ClipFormat::kIndexEntrySize;
    const quint64 indexEnd = quint64(m_fileSize - ClipFormat::kTrailerSize);
    // Once indexOffset is known not to exceed indexEnd, the subtraction cannot wrap. In a file of
    // 1000 bytes the trailer starts at 976; two frames need an index of 8 + 2 * 24 = 56 bytes, so
    // the only accepted offset is 920. A higher one fails here, a lower one at the next check.
    if (indexOffset < quint64(m_dataStart) || indexOffset > indexEnd || indexSize > indexEnd - indexOffset)
        return fail(ClipError::IndexOutsideFile);
    if (indexEnd - indexOffset != indexSize)
        return fail(ClipError::IndexDamaged);

    QByteArray index;
    if (!readAt(qint64(indexOffset), qint64(indexSize), &index))
        return fail(ClipError::CannotOpen, m_device->errorString());
    // The count is stored in the index as well as in the trailer, and the two must agree.
    if (index.left(4) != QByteArray(ClipFormat::kIndexMarker) || ClipFormat::read<quint32>(index, 4) != count)
        return fail(ClipError::IndexDamaged);
    return readEntries(index, indexOffset);
}

// Turns the index bytes into entries and refuses the clip at the first bad one. The caller has
// matched the size of index to the frame count, so the division below leaves no remainder.
bool ClipFile::readEntries(const QByteArray& index, quint64 indexOffset)
{
    const int count = (index.size() - ClipFormat::kIndexHeaderSize) / ClipFormat::kIndexEntrySize;
    m_entries.reserve(count);
    // The records follow one another without a gap from the end of the
    // header to the index, so every entry is checked against its neighbours.
    quint64 expected = quint64(m_dataStart);
    for (int i = 0; i < count; ++i) {
        const int at = ClipFormat::kIndexHeaderSize + i * ClipFormat::kIndexEntrySize;
        const Entry entry = {ClipFormat::read<quint64>(index, at), ClipFormat::read<qint64>(index, at + 8),
                             ClipFormat::read<qint32>(index, at + 16), ClipFormat::read<quint32>(index, at + 20)};
        if (entry.size > ClipFormat::kMaxFrameBytes)
            return fail(ClipError::FrameTooLarge);
        // The lower limit of 2 is the length of the start marker that isJpeg() looks for.
        if (entry.offset != expected || entry.size < 2)
            return fail(ClipError::IndexDamaged);
        // The subtraction cannot wrap: entry.offset equals expected, which starts at or before
        // indexOffset and moves on only past records that fit. A record at 27 with 100 bytes of
        // data ends at 27 + 20 + 100 = 147, where the next must start.
        if (ClipFormat::kFrameHeaderSize + quint64(entry.size) > indexOffset - entry.offset)
            return fail(ClipError::FrameCutOff, frameNumber(i));
        // Equal times are allowed, falling ones are not, because frameIndexAt() does a binary
        // search over them.
        if (i > 0 && entry.time < m_entries.last().time)
            return fail(ClipError::FramesOutOfOrder);
        m_entries.append(entry);
        expected = entry.offset + ClipFormat::kFrameHeaderSize + entry.size;
    }
    // Bytes left between the last record and the index mean that the two do not belong together.
    if (expected != indexOffset)
        return fail(ClipError::IndexDamaged);
    return true;
}

QString ClipFile::cameraName() const
{
    return m_cameraName;
}

QSize ClipFile::frameSize() const
{
    return m_frameSize;
}

qint64 ClipFile::frameCount() const
{
    return m_entries.size();
}

TqPEGTime ClipFile::firstTime() const
{
    return m_entries.isEmpty() ? TqPEGTime() : TqPEGTime(m_entries.first().time, m_entries.first().timeBase);
}

TqPEGTime ClipFile::lastTime() const
{
    return m_entries.isEmpty() ? TqPEGTime() : TqPEGTime(m_entries.last().time, m_entries.last().timeBase);
}

TqPEGTime ClipFile::frameTime(qint64 index)
{
    if (index < 0 || index >= m_entries.size())
        return TqPEGTime();
    const Entry& entry = m_entries.at(int(index));
    return TqPEGTime(entry.time, entry.timeBase);
}

// Fills frame only after all checks have passed, so a failed call leaves it untouched. An index
// out of range or a closed clip returns false without setting a new error.
bool ClipFile::readFrame(qint64 index, ClipFrame* frame)
{
    if (!m_device || index < 0 || index >= m_entries.size())
        return false;
    const Entry& entry = m_entries.at(int(index));
    QByteArray head;
    QByteArray data;
    // The record must repeat what the index says; the file may also have
    // changed since it was opened, which readAt notices.
    if (!readAt(qint64(entry.offset), ClipFormat::kFrameHeaderSize, &head)
        || !readAt(qint64(entry.offset) + ClipFormat::kFrameHeaderSize, entry.size, &data)
        || head.left(4) != QByteArray(ClipFormat::kFrameMarker) || ClipFormat::read<qint64>(head, 4) != entry.time
        || ClipFormat::read<qint32>(head, 12) != entry.timeBase || ClipFormat::read<quint32>(head, 16) != entry.size
        || !ClipFormat::isJpeg(data))
        return fail(ClipError::FrameDamaged, frameNumber(index));
    // A picture larger than the clip declares is not one of its camera's;
    // it could cost many times what the clip's frames cost to decode.
    JpegMarkers markers;
    // Width and height are compared separately: in a clip of 1280 x 720 a picture of 640 x 1024 is
    // refused for its height, while one of 640 x 480 passes.
    if (markers.read(data) && markers.pictureSize().isValid()
        && (markers.pictureSize().width() > m_frameSize.width()
            || markers.pictureSize().height() > m_frameSize.height())) {
        TQ_LOG(2) << L"tq::ClipFile - frame " << index + 1 << L" of " << m_name << L" is a picture of "
                  << markers.pictureSize().width() << L" x " << markers.pictureSize().height()
                  << L", larger than the clip's " << m_frameSize.width() << L" x " << m_frameSize.height();
        return fail(ClipError::FrameDamaged, frameNumber(index));
    }
    frame->time = TqPEGTime(entry.time, entry.timeBase);
    frame->data = data;
    return true;
}

// Finds the first entry later than the time and steps back one. With times 10, 20, 20, 30 a search
// for 20 gives index 2, the last of the equal ones; 5 is before the first frame and is raised to
// 0. A clip without entries also gives 0, so the result alone does not prove that a frame exists.
qint64 ClipFile::frameIndexAt(const TqPEGTime& time)
{
    const auto after = std::upper_bound(m_entries.cbegin(), m_entries.cend(), time.raw(),
                                        [](qint64 value, const Entry& entry) { return value < entry.time; });
    return qMax<qint64>(0, (after - m_entries.cbegin()) - 1);
}

ClipError ClipFile::error() const
{
    return m_error;
}

bool ClipFile::readAt(qint64 offset, qint64 length, QByteArray* data)
{
    data->clear();
    // Written as a subtraction because offset + length could overflow; offset is already known not
    // to exceed the file size.
    if (offset < 0 || length < 0 || offset > m_fileSize || length > m_fileSize - offset)
        return false;
    if (length == 0)
        return true;
    if (!m_device->seek(offset))
        return false;
    *data = m_device->read(length);
    // A short read counts as a failure, which is how a file that has shrunk since open() shows up.
    return data->size() == length;
}

bool ClipFile::fail(ClipError::Reason reason, const QString& detail)
{
    m_error = ClipError(ClipError::Read, reason, m_name, detail);
    TQ_LOG(2) << m_error.logText();
    return false;
}

} // namespace tq
