#pragma once

#include "tqcodec/ClipError.h"
#include "tqcodec/FrameSource.h"

#include <atomic>
#include <memory>

namespace tq {

// Writes the frames of a source from one time to another (both included)
// into a clip file. run() blocks until the clip is written or has failed;
// tq::ExportContainer runs it on a thread of its own and can abort it.
class ClipExport
{
public:
    ClipExport(std::shared_ptr<FrameSource> source, const TqPEGTime& from, const TqPEGTime& to,
               const QString& path);

    // Checks abort before every frame; an aborted or failed export leaves
    // no file behind. False with error() set otherwise.
    bool run(const std::atomic_bool& abort);
    ClipError error() const;

private:
    bool fail(ClipError::Reason reason, const QString& detail, int level);

    std::shared_ptr<FrameSource> m_source;
    TqPEGTime m_from;
    TqPEGTime m_to;
    QString m_path;
    ClipError m_error;
};

} // namespace tq
