#include "commontools/ReportingSettings.h"

#include "LogQt.h"
#include "byteio/DiskWrites.h"
#include "byteio/FailedSaves.h"
#include "byteio/FileUtils.h"
#include "byteio/WholeVersion.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QRecursiveMutex>
#include <QSet>
#include <QStandardPaths>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace tq {

namespace {

// What stands at a file's place, as far as a write of it changes it: a new
// file (a save replaces the file by renaming), new content or a new time.
struct Stamp
{
    bool exists = false;
    bool regular = false;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    bool operator==(const Stamp& other) const
    {
        return exists == other.exists && regular == other.regular && inode == other.inode && size == other.size
            && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
    }
    bool operator!=(const Stamp& other) const { return !(*this == other); }
};

Stamp stampOf(const QString& path)
{
    Stamp stamp;
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return stamp;
    stamp.exists = true;
    stamp.regular = S_ISREG(status.st_mode);
    stamp.inode = status.st_ino;
    stamp.size = status.st_size;
    stamp.modifiedNs = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    stamp.changedNs = qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec;
    return stamp;
}

using Values = QSettings::SettingsMap;

// The outcome of the checked writer's last call for a file on this thread,
// which the settings object whose sync made it reports.
struct Attempt
{
    enum Kind {
        eNone, // no write was asked of it
        eWritten,
        eFailed,
        eHeld // not tried again: nothing changed since it last failed
    };
    Kind kind = eNone;
    QByteArray bytes; // eWritten: the new version
    Values values; // what was to be written
    QString cause; // eFailed
};

// What the program knows of one of its settings files: the file as it was
// last seen on disk, what it holds, and the last save that failed.
struct Watch
{
    // A settings object on the file alone, never changed but to give back
    // what Qt forgot, and never destroyed: it keeps what Qt holds of the
    // file, changes not written included, when the last other object on
    // it goes (Qt forgets them then), and it reads what Qt holds without
    // making Qt read the file again.
    QSettings* witness = nullptr;
    Stamp stamp;
    Values values; // what the file on disk holds
    bool due = false; // changes are not on disk, and the user was told
    bool lastTryFailed = false;
    Values lastTried; // what the last write that failed was to write
};

// Recursive: the checked writer runs inside Qt's sync, which a settings
// object may start while the watches are held.
QRecursiveMutex s_watchesMutex;

QHash<QString, Watch*>& watches()
{
    // Never destroyed: a settings object that still holds changes would
    // write them unseen at its destruction.
    static auto* all = new QHash<QString, Watch*>();
    return *all;
}

QHash<QString, QString>& reportedNames()
{
    static auto* names = new QHash<QString, QString>();
    return *names;
}

QString reportedName(const QString& file)
{
    return reportedNames().value(file, file);
}

thread_local QHash<QString, Attempt> t_attempts;
// An explicit sync or the end: a due file is written even without a
// change since its last save failed.
thread_local bool t_tryDue = false;

Values valuesOf(const QSettings& settings)
{
    Values values;
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A value as the program set it and as it reads back from the file: Qt
// writes a number, a truth value or a one-item list as text, an empty list
// as no value.
bool sameValue(const QVariant& read, const QVariant& set)
{
    if (read == set)
        return true;
    const QStringList readList = read.toStringList();
    const QStringList setList = set.toStringList();
    if (readList == setList && (!readList.isEmpty() || (read.toString().isEmpty() && set.toString().isEmpty())))
        return true;
    return read.toString() == set.toString() && read.canConvert<QString>() && set.canConvert<QString>();
}

bool sameValues(const Values& read, const Values& set)
{
    if (read.size() != set.size())
        return false;
    for (auto it = set.constBegin(); it != set.constEnd(); ++it) {
        const auto found = read.constFind(it.key());
        if (found == read.constEnd() || !sameValue(*found, it.value()))
            return false;
    }
    return true;
}

// The INI text is Qt's own, read and written by Qt on a scratch file in the
// user's runtime folder (in memory, and the user's alone: the settings hold
// secrets, sealed or hashed), else beside the file, in the program's own
// folder, named as the program's unfinished saves, which the next start
// removes where a kill left one.
QString scratchPath(const QString& file)
{
    static const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    static QAtomicInt counter;
    const int number = counter.fetchAndAddRelaxed(1);
    if (runtime.isEmpty() || !QFileInfo(runtime).isDir()) {
        static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        QString name = file + QLatin1String(FileUtils::kUnfinishedSave);
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
        return name;
    }
    return QStringLiteral("%1/orvane-settings-%2-%3.ini").arg(runtime).arg(QCoreApplication::applicationPid()).arg(number);
}

// An INI file as Qt reads it; false where it cannot be read at all.
// *malformed: Qt found what it does not take for its format (an editor's
// mark of the encoding is among it), and reads the rest, as of its own
// files.
bool readIniAt(const QString& path, Values* values, bool* malformed)
{
    const QSettings ini(path, QSettings::IniFormat);
    *values = valuesOf(ini);
    *malformed = ini.status() == QSettings::FormatError;
    return ini.status() != QSettings::AccessError;
}

bool fromBytes(const QByteArray& bytes, const QString& file, Values* values, bool* malformed,
               QString* error = nullptr)
{
    const QString path = scratchPath(file);
    QFile scratch(path);
    errno = 0;
    bool made = scratch.open(QIODevice::WriteOnly)
        && scratch.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        && scratch.write(bytes) == bytes.size() && scratch.flush();
    const int problem = errno;
    scratch.close();
    made = made && readIniAt(path, values, malformed);
    QFile::remove(path);
    if (!made && error)
        *error = problem ? qt_error_string(problem) : scratch.errorString();
    return made;
}

// The file's values as Qt reads them, under a second name of the file
// where the file system makes links (Qt shares what it holds of a file
// name, and a copy needs room the disk may not have), else from a copy of
// its bytes.
bool fromFile(const QString& file, const QByteArray& bytes, Values* values, bool* malformed)
{
    const QFileInfo info(file);
    const QString named = info.isSymLink() && !info.canonicalFilePath().isEmpty() ? info.canonicalFilePath() : file;
    int error = 0;
    const QString alias = WholeVersion::linkBeside(named, named, &error);
    if (!alias.isEmpty()) {
        const bool read = readIniAt(alias, values, malformed);
        QFile::remove(alias);
        if (read && contentOf(file) == bytes)
            return true;
    }
    return fromBytes(bytes, file, values, malformed);
}

// Qt's INI text of the values; checked by reading it back, since Qt's writer
// does not see a write cut short.
bool toIni(const Values& values, const QString& file, QByteArray* bytes, QString* error)
{
    const QString path = scratchPath(file);
    bool written = false;
    {
        QFile scratch(path);
        if (scratch.open(QIODevice::WriteOnly))
            scratch.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        scratch.close();
        QSettings ini(path, QSettings::IniFormat);
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            ini.setValue(it.key(), it.value());
        ini.sync();
        written = ini.status() == QSettings::NoError;
    }
    *bytes = contentOf(path);
    QFile::remove(path);
    Values back;
    bool malformed = false;
    if (written && fromBytes(*bytes, file, &back, &malformed, error) && !malformed && sameValues(back, values))
        return true;
    if (error && error->isEmpty())
        *error = QStringLiteral("its new version cannot be made");
    return false;
}

// Files whose last reading failed: Qt then holds none of what they hold,
// and a write would replace them by the changes alone.
QSet<QString>& unreadFiles()
{
    static auto* files = new QSet<QString>();
    return *files;
}

// Files Qt read, but found lines in that it does not take for its format.
QSet<QString>& malformedFiles()
{
    static auto* files = new QSet<QString>();
    return *files;
}

bool readChecked(QIODevice& device, QSettings::SettingsMap& map)
{
    auto* file = qobject_cast<QFileDevice*>(&device);
    const QString path = file ? file->fileName() : QString();
    bool malformed = false;
    const bool read = fromFile(path, device.readAll(), &map, &malformed);
    QMutexLocker lock(&s_watchesMutex);
    if (read)
        unreadFiles().remove(path);
    else
        unreadFiles().insert(path);
    if (read && malformed)
        malformedFiles().insert(path);
    else
        malformedFiles().remove(path);
    return read;
}

// Writes the new version into the temporary file Qt renames over the file
// once this returns true: only once every write and the flush to the disk
// succeeded.
bool writeChecked(QIODevice& device, const QSettings::SettingsMap& map)
{
    auto* file = qobject_cast<QFileDevice*>(&device);
    const QString path = file ? file->fileName() : QString();
    Attempt attempt;
    attempt.values = map;
    {
        QMutexLocker lock(&s_watchesMutex);
        const Watch* watch = watches().value(path);
        // A save that failed is tried again at the next change, or when
        // asked to.
        if (watch && watch->lastTryFailed && !t_tryDue && sameValues(watch->lastTried, map)) {
            attempt.kind = Attempt::eHeld;
            t_attempts.insert(path, attempt);
            return false;
        }
        if (unreadFiles().contains(path)) {
            attempt.kind = Attempt::eFailed;
            attempt.cause = QStringLiteral("it cannot be read, and what it holds would be lost");
            t_attempts.insert(path, attempt);
            return false;
        }
    }
    QByteArray bytes;
    if (!toIni(map, path, &bytes, &attempt.cause)) {
        attempt.kind = Attempt::eFailed;
        t_attempts.insert(path, attempt);
        return false;
    }
    errno = 0;
    bool written = device.write(bytes) == bytes.size() && (!file || file->flush());
    int error = errno;
    if (written && file && file->handle() >= 0 && ::fsync(file->handle()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        attempt.kind = Attempt::eFailed;
        attempt.cause = error ? qt_error_string(error) : FailedSaves::likelyCause(path);
        if (file && file->error() != QFileDevice::NoError && !error)
            attempt.cause = file->errorString();
        t_attempts.insert(path, attempt);
        return false;
    }
    attempt.kind = Attempt::eWritten;
    attempt.bytes = bytes;
    t_attempts.insert(path, attempt);
    return true;
}

QSettings::Format checkedFormat(QSettings::Format format)
{
    return format == QSettings::IniFormat ? ReportingSettings::checkedIniFormat() : format;
}

// Gives the witness what the program held as changes not written over what
// the disk holds (base), so that the program holds what it held before the
// file let it down, whether or not Qt has read the file again; the next
// write of the file makes them.
void giveBack(QSettings& witness, const Values& held, const Values& base)
{
    for (auto it = base.constBegin(); it != base.constEnd(); ++it) {
        if (!held.contains(it.key()))
            witness.remove(it.key());
    }
    for (auto it = held.constBegin(); it != held.constEnd(); ++it) {
        if (!base.contains(it.key()) || base.value(it.key()) != it.value())
            witness.setValue(it.key(), it.value());
    }
    // Qt would write them on the next turn, unseen: the next write of any
    // settings object on the file makes them instead.
    QCoreApplication::removePostedEvents(&witness, QEvent::UpdateRequest);
}

QStringList changedKeys(const Values& held, const Values& onDisk)
{
    QStringList keys;
    for (auto it = held.constBegin(); it != held.constEnd() && keys.size() < 5; ++it) {
        if (!onDisk.contains(it.key()) || !sameValue(onDisk.value(it.key()), it.value()))
            keys << it.key();
    }
    for (auto it = onDisk.constBegin(); it != onDisk.constEnd() && keys.size() < 5; ++it) {
        if (!held.contains(it.key()))
            keys << it.key();
    }
    return keys;
}

} // namespace

ReportingSettings::ReportingSettings(const QString& fileName, Format format, QObject* parent)
    : QSettings(fileName, checkedFormat(format), parent)
{
    judgeFile();
}

ReportingSettings::ReportingSettings(Format format, Scope scope, const QString& organization,
                                     const QString& application, QObject* parent)
    : QSettings(checkedFormat(format), scope, organization, application, parent)
{
    judgeFile();
}

ReportingSettings::~ReportingSettings()
{
    // QSettings writes what is left at its destruction, after this
    // destructor: written here instead so that the write is reported and
    // its outcome known. Without changes it only looks at the file.
    QSettings::sync();
    judgeFile();
}

QSettings::Format ReportingSettings::checkedIniFormat()
{
    static const Format format = QSettings::registerFormat(QStringLiteral("ini"), readChecked, writeChecked);
    return format;
}

void ReportingSettings::sync()
{
    const bool tried = t_tryDue;
    t_tryDue = true;
    QSettings::sync();
    judgeFile();
    t_tryDue = tried;
}

QSettings::Status ReportingSettings::status() const
{
    if (m_unsaved)
        return AccessError;
    const Status qt = QSettings::status();
    {
        QMutexLocker lock(&s_watchesMutex);
        if (qt == FormatError || malformedFiles().contains(fileName()))
            return FormatError;
    }
    // Qt keeps its first error for good, a write refused as well: only a
    // file that cannot be read is an error of reading now.
    const QFileInfo file(fileName());
    return qt == AccessError && file.exists() && (!file.isFile() || !file.isReadable()) ? AccessError : NoError;
}

void ReportingSettings::saveDue()
{
    QStringList due;
    {
        QMutexLocker lock(&s_watchesMutex);
        for (auto it = watches().constBegin(); it != watches().constEnd(); ++it) {
            if (FailedSaves::isDue(reportedName(it.key())))
                due << it.key();
        }
    }
    for (const QString& file : due)
        ReportingSettings(file, checkedIniFormat()).sync();
}

void ReportingSettings::reportAs(const QString& file, const QString& reportedAs)
{
    QMutexLocker lock(&s_watchesMutex);
    if (reportedAs.isEmpty())
        reportedNames().remove(file);
    else
        reportedNames().insert(file, reportedAs);
}

bool ReportingSettings::event(QEvent* event)
{
    const bool handled = QSettings::event(event);
    // The deferred write of changes made on an earlier turn.
    if (event->type() == QEvent::UpdateRequest)
        judgeFile();
    return handled;
}

void ReportingSettings::judgeFile()
{
    const QString file = fileName();
    if (file.isEmpty())
        return;
    QMutexLocker lock(&s_watchesMutex);
    const Attempt attempt = t_attempts.take(file);
    const Stamp stamp = stampOf(file);
    auto found = watches().find(file);
    if (found == watches().end()) {
        auto* first = new Watch;
        first->witness = new QSettings(file, format());
        first->stamp = stamp;
        if (stamp.regular)
            first->values = valuesOf(*first->witness);
        watches().insert(file, first);
        return;
    }
    Watch& watch = **found;
    const QString named = reportedName(file);
    const bool ownName = named == file;

    if (stamp.exists && !stamp.regular) {
        // Qt cannot write the file, on reading it forgets what it had read,
        // and once the file can be made again it writes only the changes
        // it holds: the values last seen on disk, with what this run
        // changed since, are all held as changes.
        const Values held = valuesOf(*watch.witness);
        Values values = watch.values;
        for (auto it = held.constBegin(); it != held.constEnd(); ++it)
            values.insert(it.key(), it.value());
        giveBack(*watch.witness, values, Values());
        watch.due = true;
        m_unsaved = true;
        lock.unlock();
        FailedSaves::failed(named, QStringLiteral("%1 stands in its place").arg(FileUtils::otherThanAFile(file)));
        return;
    }

    if (attempt.kind == Attempt::eWritten && stamp.regular && stamp != watch.stamp && contentOf(file) == attempt.bytes) {
        // The new version is in place, whole: it is now the version kept.
        watch.stamp = stamp;
        watch.values = attempt.values;
        watch.due = false;
        watch.lastTryFailed = false;
        watch.lastTried.clear();
        m_unsaved = false;
        lock.unlock();
        DiskWrites::written(file);
        QString error;
        if (ownName && !WholeVersion::keep(file, &error))
            TQ_LOG(2) << L"tq::ReportingSettings - the new version of " << file
                      << L" is not kept as its last whole version: " << error;
        if (ownName)
            FailedSaves::saved(file);
        return;
    }
    if (stamp != watch.stamp) {
        // Written by someone else, or removed (Qt has then forgotten what it
        // had read of it): the disk holds what it holds now.
        watch.stamp = stamp;
        Values onDisk;
        bool malformed = false;
        if (stamp.regular && !fromFile(file, contentOf(file), &onDisk, &malformed))
            onDisk = valuesOf(*watch.witness);
        watch.values = onDisk;
    }
    // Qt refuses a write before the writer is asked (no lock, no temporary
    // file, the rename): it says so once and for good.
    const bool refused = attempt.kind == Attempt::eWritten
        || (attempt.kind == Attempt::eNone && QSettings::status() == AccessError && !watch.due);
    if (attempt.kind == Attempt::eFailed || refused) {
        watch.lastTryFailed = true;
        watch.lastTried = attempt.kind == Attempt::eNone ? valuesOf(*watch.witness) : attempt.values;
    }

    const Values held = valuesOf(*watch.witness);
    if (sameValues(watch.values, held) && (stamp.regular || held.isEmpty())) {
        // The disk holds what the program holds: nothing is lost, whatever
        // became of a rewrite.
        const bool wasDue = watch.due;
        watch.due = false;
        m_unsaved = false;
        lock.unlock();
        if (wasDue && ownName)
            FailedSaves::saved(file);
        return;
    }
    if (attempt.kind != Attempt::eFailed && !refused) {
        // Due already and not tried again, or no write was asked yet.
        m_unsaved = watch.due;
        return;
    }
    m_unsaved = true;
    watch.due = true;
    const QString cause = attempt.kind == Attempt::eFailed ? attempt.cause : FailedSaves::likelyCause(file);
    const QStringList keys = changedKeys(held, watch.values);
    lock.unlock();
    TQ_LOG(2) << L"tq::ReportingSettings - changes of " << file << L" not on disk (" << cause << L"), among them "
              << keys.join(QStringLiteral(", "));
    FailedSaves::failed(named, cause);
}

} // namespace tq
