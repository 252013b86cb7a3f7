#pragma once

#include "TqTypes.h"
#include "tqcodec/TqPEGTime.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace tq {

class FrameSource;

// Runs the clip exports and keeps count of them, so that a window can ask
// before closing while one runs. clear() aborts them all.
class ExportContainer : public QObject
{
    Q_OBJECT
public:
    static ExportContainer* get();

    int count() const;
    bool isEmpty() const;
    // Exports report here when they start and end; a negative count is 0.
    void setCount(int count);
    // Aborts the running exports and waits for them; each reports
    // exportFinished before clear() returns (not ok, unless it had just
    // finished).
    void clear();

    // Writes the frames of source from `from` to `to` (both included) into
    // a clip file at path, on a thread of its own that calls the source
    // (see tq::FrameSource). Called on this object's thread. Returns the
    // export's number (from 1), or 0 when there is no source. The count
    // includes the export until it ends; exportFinished follows on this
    // object's thread. An export that fails or is aborted leaves no file.
    int exportClip(std::shared_ptr<FrameSource> source, const TqPEGTime& from, const TqPEGTime& to,
                   const QString& path);
    // The same for a camera's recording (tq::RecordingFrameSource): the
    // frames its memory card holds now from `from` to `to`. 0 for a camera
    // the network does not have.
    int exportRecording(const NodeID& camera, const TqPEGTime& from, const TqPEGTime& to, const QString& path);

signals:
    void countChanged(int count);
    // message names the file and the reason when ok is false.
    void exportFinished(int number, bool ok, const QString& message);

private:
    struct Job;

    ExportContainer();
    ~ExportContainer() override;

    void finish(int number);
    void abortAll();

    int m_count;
    int m_lastNumber;
    std::vector<std::shared_ptr<Job>> m_jobs;
};

} // namespace tq
