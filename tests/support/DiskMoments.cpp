/*
 * Records copies of whole folders as files get written. The observer set on tq::DiskWrites passes
 * each written path to the one active recorder, which reads all files again and keeps the result
 * if it differs from the last. One mutex serialises recording, clear() and the end of recording.
 * restore() is static and needs only a moment and its folders, so it works after the recorder is
 * gone.
 */
#include "support/DiskMoments.h"

#include "byteio/DiskWrites.h"
#include "byteio/FileUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace orvanetest {

namespace {

// The recorder the observer writes to, null while none records. The observer captures nothing and
// reaches the object through this pointer alone.
DiskMoments* s_recording = nullptr;
QMutex s_mutex;

bool isLock(const QString& path)
{
    return path.endsWith(QLatin1String(".lock"));
}

// The deepest folder that holds the parent folders of all the given ones.
QString commonBase(const QStringList& folders)
{
    QStringList common;
    bool first = true;
    for (const QString& folder : folders) {
        // absolutePath() drops the last part, so parents are compared: /t/data/V and /t/config/V
        // give /t/data and /t/config, whose common parts join to /t.
        const QStringList parts
            = QDir::cleanPath(QFileInfo(QDir::cleanPath(folder)).absolutePath()).split(QLatin1Char('/'));
        if (first) {
            common = parts;
            first = false;
            continue;
        }
        int same = 0;
        while (same < common.size() && same < parts.size() && common.at(same) == parts.at(same))
            ++same;
        common = common.mid(0, same);
    }
    const QString base = common.join(QLatin1Char('/'));
    // When only the root is shared, the one common part is the empty text before the first slash,
    // which joins to an empty string.
    return base.isEmpty() ? QStringLiteral("/") : base;
}

QString relativeTo(const QString& base, const QString& absolutePath)
{
    return QDir(base).relativeFilePath(QDir::cleanPath(absolutePath));
}

void readFiles(const QStringList& folders, const QString& base, QMap<QString, QByteArray>* files)
{
    for (const QString& folder : folders) {
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Links are skipped, so a moment holds only files with content of their own.
            if (isLock(path) || it.fileInfo().isSymLink())
                continue;
            QFile file(path);
            // A file removed just now is not there.
            if (file.open(QIODevice::ReadOnly))
                files->insert(relativeTo(base, path), file.readAll());
        }
    }
}

} // namespace

DiskMoments::DiskMoments(const QStringList& folders)
    : m_folders(folders)
    , m_base(commonBase(folders))
{
    for (QString& folder : m_folders)
        folder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (s_recording)
        qFatal("DiskMoments: only one records at a time");
    // The files are read before the observer is set, so the first recorded write already has a
    // state to be compared with.
    m_before = now();
    s_recording = this;
    m_recording = true;
    tq::DiskWrites::setObserver([](const QString& path) {
        QMutexLocker locker(&s_mutex);
        // Tested under the lock, because stop() may have ended the recording while this write
        // waited for it.
        if (s_recording)
            s_recording->record(path);
    });
}

DiskMoments::~DiskMoments()
{
    stop();
}

QStringList DiskMoments::programFolders()
{
    const QString organisation = QCoreApplication::organizationName();
    return { tq::FileUtils::userDataDir() + QLatin1Char('/') + organisation,
             tq::FileUtils::userConfigDir() + QLatin1Char('/') + organisation };
}

QString DiskMoments::relative(const QString& absolutePath) const
{
    return relativeTo(m_base, absolutePath);
}

DiskMoment DiskMoments::now() const
{
    DiskMoment moment;
    moment.base = m_base;
    readFiles(m_folders, m_base, &moment.files);
    return moment;
}

void DiskMoments::clear()
{
    // Held over the new reading too, so that a write on another thread cannot record a moment
    // between the clearing and the new before().
    QMutexLocker locker(&s_mutex);
    m_moments.clear();
    m_before = now();
}

void DiskMoments::stop()
{
    // The destructor calls this again after an explicit stop(); the second call must not remove
    // the observer of a recorder started since.
    if (!m_recording)
        return;
    // No new write reaches the observer from here on. One already inside it either finishes before
    // the lock is had or then finds no recorder.
    tq::DiskWrites::setObserver(tq::DiskWrites::Observer());
    QMutexLocker locker(&s_mutex);
    s_recording = nullptr;
    m_recording = false;
}

// Runs with s_mutex already held by the observer. It must not lock it again, as a QMutex is not
// recursive and would deadlock.
void DiskMoments::record(const QString& path)
{
    DiskMoment moment = now();
    moment.written = relative(path);
    // Only the latest state counts: with A before, writes leaving B and then A again are both
    // kept, while a second B in a row is dropped.
    const DiskMoment& last = m_moments.empty() ? m_before : m_moments.back();
    if (moment.files != last.files)
        m_moments.push_back(std::move(moment));
}

void DiskMoments::restore(const DiskMoment& moment, const QStringList& folders)
{
    const QFileDevice::Permissions own = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    for (const QString& folder : folders) {
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Paths are taken relative to the moment's own base, the form its keys have; with
            // other folders than the recorded ones, files would be missed here and deleted.
            if (!isLock(path) && !moment.files.contains(relativeTo(moment.base, path)))
                QFile::remove(path);
        }
    }
    for (auto it = moment.files.cbegin(); it != moment.files.cend(); ++it) {
        const QString path = moment.base + QLatin1Char('/') + it.key();
        const QString folder = QFileInfo(path).absolutePath();
        if (!QFileInfo::exists(folder)) {
            QDir().mkpath(folder);
            // A folder needs the execute right as well, or its owner could not enter it to write
            // the files.
            QFile::setPermissions(folder, own | QFileDevice::ExeOwner);
        }
        QFile file(path);
        // A short write counts as failure too. The process ends here, since a half restored state
        // would make the following start meaningless.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(it.value()) != it.value().size())
            qFatal("DiskMoments: cannot restore %s", qPrintable(path));
        file.close();
        QFile::setPermissions(path, own);
    }
}

} // namespace orvanetest
