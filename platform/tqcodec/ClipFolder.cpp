/*
 * Joins several clip files into one run of frame numbers. open() lists the files, takes a summary
 * of each, sorts the summaries by start time and then gives each part the number of its first
 * frame. Later calls turn a frame number or a time into a part by binary search, let selectPart()
 * make that file the open one, and pass on a number local to it. Sorting must come before
 * numbering, as both searches rely on ascending parts.
 */
#include "tqcodec/ClipFolder.h"

#include "LogQt.h"

#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace tq {

namespace {

// Adds the clip files of one folder; false when the cap was reached with
// files still left.
bool takeClipFiles(const QString& folder, int cap, QStringList* files)
{
    QDirIterator found(folder, QStringList() << QStringLiteral("*.tvc"), QDir::Files);
    while (found.hasNext()) {
        const QString path = found.next();
        // Tested only once another file has been found, so a listing of exactly cap files still
        // counts as complete.
        if (files->size() >= cap)
            return false;
        files->append(path);
    }
    return true;
}

} // namespace

ClipFolder::ClipFolder()
    : m_frameCount(0)
    , m_currentPart(-1)
{
}

ClipFolder::~ClipFolder() = default;

bool ClipFolder::open(const QString& path)
{
    close();
    m_path = path;
    m_error = ClipError();
    const QFileInfo info(path);
    if (!info.isDir() || !info.isReadable())
        return fail(ClipError::FolderUnreadable, path, ClipError::ReadFolder);
    for (const QString& file : listClipFiles())
        addPart(file);
    if (m_parts.isEmpty())
        return fail(ClipError::NoReadableClip, path, ClipError::ReadFolder);

    // Files that start at the same time are ordered by path, so their order does not depend on how
    // the file system lists them.
    std::stable_sort(m_parts.begin(), m_parts.end(), [](const Part& left, const Part& right) {
        if (left.first.raw() != right.first.raw())
            return left.first.raw() < right.first.raw();
        return left.path < right.path;
    });
    // A running sum: parts of 3, 5 and 2 frames get the first numbers 0, 3 and 8, and the total
    // becomes 10.
    for (Part& part : m_parts) {
        part.firstIndex = m_frameCount;
        m_frameCount += part.count;
    }
    return true;
}

void ClipFolder::close()
{
    m_parts.clear();
    m_frameCount = 0;
    m_current.close();
    m_currentPart = -1;
}

QStringList ClipFolder::listClipFiles() const
{
    // Listed as the folders give them, so that a huge folder is never read
    // whole: the cap ends the listing.
    QStringList files;
    bool complete = takeClipFiles(m_path, kMaxFiles, &files);
    QDirIterator subfolders(m_path, QDir::Dirs | QDir::NoDotAndDotDot);
    while (complete && subfolders.hasNext())
        complete = takeClipFiles(subfolders.next(), kMaxFiles, &files);
    if (!complete) {
        TQ_LOG(2) << L"tq::ClipFolder::open - " << m_path << L" holds more than " << kMaxFiles
                  << L" clip files; the rest is left out";
    }
    return files;
}

void ClipFolder::addPart(const QString& path)
{
    // A file that cannot be read has logged why; the folder goes on.
    ClipFile file;
    if (!file.open(path))
        return;
    // The 0 stands in for firstIndex until open() has sorted the parts. The local file closes on
    // return.
    m_parts.append(Part{path, 0, file.frameCount(), file.firstTime(), file.lastTime(), file.cameraName(),
                        file.frameSize()});
}

QString ClipFolder::cameraName() const
{
    return m_parts.isEmpty() ? QString() : m_parts.first().cameraName;
}

QSize ClipFolder::frameSize() const
{
    return m_parts.isEmpty() ? QSize() : m_parts.first().frameSize;
}

qint64 ClipFolder::frameCount() const
{
    return m_frameCount;
}

TqPEGTime ClipFolder::firstTime() const
{
    return m_parts.isEmpty() ? TqPEGTime() : m_parts.first().first;
}

// Looks at all parts because they are sorted by start alone: a file running from 10 to 90 comes
// before one from 20 to 30, yet ends later.
TqPEGTime ClipFolder::lastTime() const
{
    TqPEGTime last;
    for (const Part& part : m_parts) {
        if (!last.isSet() || last < part.last)
            last = part.last;
    }
    return last;
}

TqPEGTime ClipFolder::frameTime(qint64 index)
{
    const int part = partOf(index);
    if (part < 0 || !selectPart(part))
        return TqPEGTime();
    return m_current.frameTime(index - m_parts.at(part).firstIndex);
}

bool ClipFolder::readFrame(qint64 index, ClipFrame* frame)
{
    const int part = partOf(index);
    if (part < 0 || !selectPart(part))
        return false;
    // A failed selectPart() has already set m_error; a failure in the file itself has to be copied
    // over.
    if (m_current.readFrame(index - m_parts.at(part).firstIndex, frame))
        return true;
    m_error = m_current.error();
    return false;
}

qint64 ClipFolder::frameIndexAt(const TqPEGTime& time)
{
    // The last file that starts at or before the time holds its frame.
    const auto after = std::upper_bound(m_parts.cbegin(), m_parts.cend(), time.raw(),
                                        [](qint64 value, const Part& part) { return value < part.first.raw(); });
    const int part = int(after - m_parts.cbegin()) - 1;
    // Reached for a time before the first file, and also when there are no parts.
    if (part < 0)
        return 0;
    // If the file cannot be selected, the answer falls back to its first frame, which is still a
    // valid number in the folder.
    if (!selectPart(part))
        return m_parts.at(part).firstIndex;
    return m_parts.at(part).firstIndex + m_current.frameIndexAt(time);
}

ClipError ClipFolder::error() const
{
    return m_error;
}

int ClipFolder::partOf(qint64 index) const
{
    if (index < 0 || index >= m_frameCount)
        return -1;
    // With first numbers 0, 3 and 8, index 7 finds the part at 8 and steps back to the one at 3.
    // An opened clip has at least one frame, so no two parts share a first number.
    const auto after = std::upper_bound(m_parts.cbegin(), m_parts.cend(), index,
                                        [](qint64 value, const Part& part) { return value < part.firstIndex; });
    return int(after - m_parts.cbegin()) - 1;
}

bool ClipFolder::selectPart(int part)
{
    if (part == m_currentPart)
        return true;
    // Reset before opening, since open() closes the previous file even when it fails; the next
    // call then tries again instead of taking a closed file for the selected one.
    m_currentPart = -1;
    const Part& wanted = m_parts.at(part);
    if (!m_current.open(wanted.path)) {
        m_error = m_current.error();
        return false;
    }
    // The summary was taken at open(); a file replaced since then would
    // shift every frame number after it.
    if (m_current.frameCount() != wanted.count || m_current.firstTime() != wanted.first) {
        m_current.close();
        return fail(ClipError::ClipChanged, wanted.path, ClipError::Read);
    }
    m_currentPart = part;
    return true;
}

bool ClipFolder::fail(ClipError::Reason reason, const QString& path, ClipError::Operation operation)
{
    m_error = ClipError(operation, reason, path);
    TQ_LOG(2) << m_error.logText();
    return false;
}

} // namespace tq
