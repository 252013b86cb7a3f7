/*
 * Copies a time range from a frame source into a clip file. run() opens a writer, and the source
 * hands over one frame at a time through a callback whose result says whether to go on. The
 * outcome is then sorted out in a fixed order, and commit() is reached only when no earlier case
 * applied.
 */
#include "tqcodec/ClipExport.h"

#include "LogQt.h"
#include "tqcodec/ClipWriter.h"

namespace tq {

ClipExport::ClipExport(std::shared_ptr<FrameSource> source, const TqPEGTime& from, const TqPEGTime& to,
                       const QString& path)
    : m_source(std::move(source))
    , m_from(from)
    , m_to(to)
    , m_path(path)
{
}

bool ClipExport::run(const std::atomic_bool& abort)
{
    m_error = ClipError();
    if (!m_source)
        return fail(ClipError::SourceFailed, QString(), 2);
    ClipWriter writer;
    if (!writer.open(m_path, m_source->cameraName(), m_source->frameSize())) {
        m_error = writer.error();
        return false;
    }
    bool aborted = false;
    bool written = true;
    const bool read = m_source->readFrames(m_from, m_to, [&](const ClipFrame& frame) {
        aborted = abort.load();
        written = !aborted && writer.append(frame);
        return written;
    });
    // The flag is loaded again because it may be set after the last callback, or when the source
    // delivered no frame at all.
    if (aborted || abort.load()) {
        writer.cancel();
        return fail(ClipError::Aborted, QString(), 1);
    }
    // Tested before read, so that a failed append is reported with the writer's own reason.
    if (!written) {
        m_error = writer.error();
        return false;
    }
    if (!read) {
        writer.cancel();
        return fail(ClipError::SourceFailed, m_source->errorString(), 2);
    }
    if (writer.frameCount() == 0) {
        writer.cancel();
        return fail(ClipError::EmptyRange, QString(), 2);
    }
    if (!writer.commit()) {
        m_error = writer.error();
        return false;
    }
    return true;
}

ClipError ClipExport::error() const
{
    return m_error;
}

bool ClipExport::fail(ClipError::Reason reason, const QString& detail, int level)
{
    m_error = ClipError(ClipError::Write, reason, m_path, detail);
    TQ_LOG(level) << m_error.logText();
    return false;
}

} // namespace tq
