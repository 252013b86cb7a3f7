/*
 * Runs each clip export on a thread of its own and brings its result back to the container's
 * thread. exportClip() stores a job, raises the count and starts the thread; the thread's end
 * queues finish(), which removes the job, lowers the count and reports the result. Clearing and
 * destruction both raise the abort flags and wait, but only clearing reports the results.
 */
#include "appscreens/ExportContainer.h"

#include "LogQt.h"
#include "devicedriverkit/RecordingFrameSource.h"
#include "tqcodec/ClipExport.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <exception>

namespace tq {

// Shared by the container and the thread's function, so it lives as long as either needs it.
struct ExportContainer::Job
{
    int number = 0;
    QThread* thread = nullptr;
    // Atomic because the container's thread sets it while the export's thread reads it.
    std::atomic_bool abort{false};
    // Written by the export's thread before it ends, read after.
    bool ok = false;
    QString message;
};

ExportContainer::ExportContainer()
    : QObject(nullptr)
    , m_count(0)
    , m_lastNumber(0)
{
    // The log must outlive the container, whose destructor waits for
    // exports that may still write a line.
    LogQt::instance();
}

ExportContainer::~ExportContainer()
{
    // At exit: no thread may outlive the container; nobody is told.
    abortAll();
    // The threads have ended by now. Calls to finish() still queued are dropped with the
    // container.
    for (const std::shared_ptr<Job>& job : m_jobs)
        delete job->thread;
}

ExportContainer* ExportContainer::get()
{
    static ExportContainer container;
    return &container;
}

int ExportContainer::count() const
{
    return m_count;
}

bool ExportContainer::isEmpty() const
{
    return m_count == 0;
}

void ExportContainer::setCount(int count)
{
    const int value = qMax(0, count);
    if (value == m_count)
        return;
    m_count = value;
    emit countChanged(m_count);
}

void ExportContainer::clear()
{
    if (m_count > 0)
        TQ_LOG(1) << L"tq::ExportContainer::clear - aborting " << m_count << L" export(s)";
    abortAll();
    // A copy, because finish() erases from m_jobs while this loop runs.
    const std::vector<std::shared_ptr<Job>> jobs = m_jobs;
    for (const std::shared_ptr<Job>& job : jobs)
        finish(job->number);
    setCount(0);
}

int ExportContainer::exportClip(std::shared_ptr<FrameSource> source, const TqPEGTime& from, const TqPEGTime& to,
                                const QString& path)
{
    if (!source) {
        TQ_LOG(2) << L"tq::ExportContainer::exportClip - no frame source for " << path;
        return 0;
    }
    std::shared_ptr<Job> job = std::make_shared<Job>();
    job->number = ++m_lastNumber;
    job->thread = QThread::create([job, source, from, to, path] {
        ClipExport exporter(source, from, to, path);
        try {
            job->ok = exporter.run(job->abort);
            job->message = exporter.error().message();
        } catch (const std::exception& caught) {
            // A source that throws ends its export, never the program.
            job->ok = false;
            job->message = ClipError(ClipError::Write, ClipError::SourceFailed, path,
                                     QString::fromLocal8Bit(caught.what())).message();
        }
    });
    const int number = job->number;
    // Connected before the start, so that even a very short export is noticed. The queued call
    // runs finish() on the container's thread.
    connect(job->thread, &QThread::finished, this, [this, number] { finish(number); }, Qt::QueuedConnection);
    m_jobs.push_back(job);
    setCount(m_count + 1);
    job->thread->start();
    return number;
}

int ExportContainer::exportRecording(const NodeID& camera, const TqPEGTime& from, const TqPEGTime& to,
                                     const QString& path)
{
    return exportClip(RecordingFrameSource::create(camera), from, to, path);
}

void ExportContainer::finish(int number)
{
    // clear() may have finished the export already.
    const auto found = std::find_if(m_jobs.begin(), m_jobs.end(),
                                    [number](const std::shared_ptr<Job>& job) { return job->number == number; });
    if (found == m_jobs.end())
        return;
    // Keeps the job alive after it is erased; its result is still read below.
    const std::shared_ptr<Job> job = *found;
    m_jobs.erase(found);
    // finished() is sent shortly before the thread has really ended, and a QThread must not be
    // deleted while it runs.
    job->thread->wait();
    delete job->thread;
    job->thread = nullptr;
    // Lowered before the report, so that a slot of exportFinished() no longer finds this export in
    // the count.
    setCount(m_count - 1);
    emit exportFinished(job->number, job->ok, job->message);
}

void ExportContainer::abortAll()
{
    // All flags are raised before the first wait, so the exports wind down side by side and not
    // one after another.
    for (const std::shared_ptr<Job>& job : m_jobs)
        job->abort = true;
    for (const std::shared_ptr<Job>& job : m_jobs)
        job->thread->wait();
}

} // namespace tq
