/*
 * Writes a clip front to back: a header, one record per frame, then an index and a trailer that
 * holds the index's offset. append() writes each record at once but gathers its index entry in
 * memory, and commit() writes those entries after the last frame. All bytes go through write(),
 * which keeps m_offset equal to the bytes written so far. An open m_file means a clip is in
 * progress; fail() drops it, so the calls after a failure stop at once.
 */
#include "tqcodec/ClipWriter.h"

#include "LogQt.h"
#include "tqcodec/ClipFormat.h"

#include <QSaveFile>

namespace tq {

ClipWriter::ClipWriter()
    : m_frameCount(0)
    , m_lastTime(0)
    , m_offset(0)
{
}

ClipWriter::~ClipWriter()
{
    cancel();
}

bool ClipWriter::open(const QString& path, const QString& cameraName, const QSize& frameSize)
{
    // A clip still in progress is dropped, and the state is reset before the checks, so that
    // error() speaks of this clip only.
    cancel();
    m_path = path;
    m_error = ClipError();
    m_index.clear();
    m_frameCount = 0;
    const QByteArray name = cameraName.toUtf8();
    if (name.size() > ClipFormat::kMaxNameBytes)
        return fail(ClipError::NameTooLong);
    if (frameSize.width() < 1 || frameSize.height() < 1 || quint32(frameSize.width()) > ClipFormat::kMaxFrameDimension
        || quint32(frameSize.height()) > ClipFormat::kMaxFrameDimension)
        return fail(ClipError::FrameSizeOutOfRange);

    m_file.reset(new QSaveFile(path));
    if (!m_file->open(QIODevice::WriteOnly))
        return fail(ClipError::WriteFailed, m_file->errorString());
    QByteArray header(ClipFormat::kMagic, ClipFormat::kMagicSize);
    ClipFormat::append<quint16>(header, ClipFormat::kVersion);
    ClipFormat::append<quint16>(header, 0);
    ClipFormat::append<quint32>(header, quint32(frameSize.width()));
    ClipFormat::append<quint32>(header, quint32(frameSize.height()));
    ClipFormat::append<quint16>(header, quint16(name.size()));
    header.append(name);
    m_offset = 0;
    return write(header);
}

bool ClipWriter::append(const ClipFrame& frame)
{
    // Returns without fail(), so the reason of an earlier failure stays in error().
    if (!m_file)
        return false;
    if (!ClipFormat::isJpeg(frame.data))
        return fail(ClipError::NotJpeg);
    if (quint32(frame.data.size()) > ClipFormat::kMaxFrameBytes)
        return fail(ClipError::FrameTooLarge);
    if (m_frameCount >= ClipFormat::kMaxFrameCount)
        return fail(ClipError::TooManyFrames);
    // Equal times are accepted; only a smaller raw time is refused.
    if (m_frameCount > 0 && frame.time.raw() < m_lastTime)
        return fail(ClipError::FramesOutOfOrder);

    // Must come before the record is written, while m_offset is still the record's start: after a
    // header of 40 bytes the first entry holds 40.
    ClipFormat::append<quint64>(m_index, m_offset);
    ClipFormat::append<qint64>(m_index, frame.time.raw());
    ClipFormat::append<qint32>(m_index, qint32(frame.time.timeBase()));
    ClipFormat::append<quint32>(m_index, quint32(frame.data.size()));
    QByteArray record(ClipFormat::kFrameMarker, 4);
    ClipFormat::append<qint64>(record, frame.time.raw());
    ClipFormat::append<qint32>(record, qint32(frame.time.timeBase()));
    ClipFormat::append<quint32>(record, quint32(frame.data.size()));
    ++m_frameCount;
    m_lastTime = frame.time.raw();
    return write(record) && write(frame.data);
}

bool ClipWriter::commit()
{
    if (!m_file)
        return false;
    if (m_frameCount == 0)
        return fail(ClipError::NoFrames);
    // Taken before the writes below, which move m_offset on.
    const quint64 indexOffset = m_offset;
    QByteArray index(ClipFormat::kIndexMarker, 4);
    ClipFormat::append<quint32>(index, quint32(m_frameCount));
    QByteArray trailer;
    ClipFormat::append<quint64>(trailer, indexOffset);
    ClipFormat::append<quint32>(trailer, quint32(m_frameCount));
    ClipFormat::append<quint32>(trailer, 0);
    trailer.append(ClipFormat::kEndMarker);
    if (!write(index) || !write(m_index) || !write(trailer))
        return false;
    m_index.clear();
    const bool committed = m_file->commit();
    // Read before the reset, which destroys the file object holding it.
    const QString reason = m_file->errorString();
    m_file.reset();
    return committed || fail(ClipError::WriteFailed, reason);
}

void ClipWriter::cancel()
{
    if (!m_file)
        return;
    m_file->cancelWriting();
    m_file.reset();
}

qint64 ClipWriter::frameCount() const
{
    return m_frameCount;
}

ClipError ClipWriter::error() const
{
    return m_error;
}

bool ClipWriter::write(const QByteArray& bytes)
{
    // A short write counts as a failure too, as m_offset would no longer match the file.
    if (m_file->write(bytes) != bytes.size())
        return fail(ClipError::WriteFailed, m_file->errorString());
    m_offset += quint64(bytes.size());
    return true;
}

bool ClipWriter::fail(ClipError::Reason reason, const QString& detail)
{
    m_error = ClipError(ClipError::Write, reason, m_path, detail);
    TQ_LOG(2) << m_error.logText();
    // Comes last, since it destroys the file; m_frameCount keeps its value.
    cancel();
    return false;
}

} // namespace tq
