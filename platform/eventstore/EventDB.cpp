#include "eventstore/EventDB.h"

#include "LogQt.h"
#include "byteio/DiskWrites.h"
#include "byteio/FailedSaves.h"
#include "byteio/FileUtils.h"
#include "commontools/Settings.h"
#include "eventstore/EventCacheFile.h"
#include "eventstore/EventCacheWrites.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QMetaMethod>

#include <algorithm>
#include <cstring>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tq {

namespace {

const QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

enum class Opened { eMissing, eOpened, eNotAFile, eUnreadable };

// Opens the cache for reading or for writing, refusing anything but a
// regular file (also behind a link): a named pipe would hold the program
// until something read from or wrote into it, so the file is looked at
// first and opened without waiting. Opened for writing, it is never opened
// for appending (see tq::EventCacheWrites): the store writes at the end of
// its whole records itself.
Opened openCache(const QString& path, QFile& file, QIODevice::OpenMode mode, QString* problem)
{
    const bool writing = mode & QIODevice::WriteOnly;
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    struct stat seen;
    if (::stat(name.constData(), &seen) != 0) {
        if (errno == ENOENT)
            return Opened::eMissing;
        *problem = QString::fromLocal8Bit(std::strerror(errno));
        return Opened::eUnreadable;
    }
    if (!S_ISREG(seen.st_mode)) {
        *problem = QStringLiteral("not a file but %1").arg(FileUtils::kindOfMode(seen.st_mode));
        return Opened::eNotAFile;
    }
    // Without waiting also when something else took the name meanwhile;
    // a regular file does not heed it.
    const int flags = (writing ? O_WRONLY : O_RDONLY) | O_CLOEXEC | O_NONBLOCK;
    const int fd = ::open(name.constData(), flags);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT)
            return Opened::eMissing;
        *problem = QString::fromLocal8Bit(std::strerror(error));
        return Opened::eUnreadable;
    }
    struct stat held;
    if (::fstat(fd, &held) != 0) {
        *problem = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        return Opened::eUnreadable;
    }
    if (!S_ISREG(held.st_mode)) {
        *problem = QStringLiteral("not a file but %1").arg(FileUtils::kindOfMode(held.st_mode));
        ::close(fd);
        return Opened::eNotAFile;
    }
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        *problem = file.errorString();
        ::close(fd);
        return Opened::eUnreadable;
    }
    return Opened::eOpened;
#else
    const QFileInfo info(path);
    if (!info.exists())
        return Opened::eMissing;
    if (!info.isFile()) {
        *problem = QStringLiteral("not a regular file");
        return Opened::eNotAFile;
    }
    file.setFileName(path);
    // Opened for writing alone, a file would be cut to nothing.
    if (!file.open(writing ? QIODevice::ReadWrite : mode)) {
        *problem = file.errorString();
        return Opened::eUnreadable;
    }
    return Opened::eOpened;
#endif
}

// A second name for the file's content (a hard link), or where the file
// system has none, a copy. The file itself is left as it is.
bool keepCopy(const QString& path, const QString& copy)
{
#ifdef Q_OS_UNIX
    if (::link(QFile::encodeName(path).constData(), QFile::encodeName(copy).constData()) == 0)
        return true;
#endif
    return QFile::copy(path, copy);
}

// The errors by which a file system refuses a write at a file's end, not
// for want of room or of the right to write: the file written whole is
// taken.
bool refusesWritingAtTheEnd(int error)
{
#ifdef Q_OS_UNIX
    return error == EPERM || error == EINVAL || error == EOPNOTSUPP || error == ENOTSUP || error == ENOSYS;
#else
    Q_UNUSED(error);
    return false;
#endif
}

// The end of a set-aside line: the older copies that made room.
QString removedCopies(const QStringList& removed)
{
    return removed.isEmpty() ? QString()
                             : QStringLiteral(" (older copies removed: %1)").arg(removed.join(QStringLiteral(", ")));
}

} // namespace

EventDB::EventDB(const QString& path, bool dataLocked)
    : QObject(nullptr)
    , m_path(path)
    , m_dataLocked(dataLocked)
    , m_cacheFile(path + QLatin1Char('/') + EventCacheFile::fileName())
    , m_writes(!dataLocked)
{
    setObjectName(QStringLiteral("eventDB"));
    m_loading = true;
    load();
    m_loading = false;
}

EventDB::~EventDB()
{
    // What could not be written before is written now, if it can be.
    writeDue();
}

EventDB*& EventDB::current()
{
    static EventDB* store = nullptr;
    return store;
}

QList<EventDB::PendingCall>& EventDB::pendingCalls()
{
    static QList<PendingCall> calls;
    return calls;
}

EventDB* EventDB::instance(int mode, const QString& path)
{
    EventDB*& store = current();
    switch (mode) {
    case eQuery:
        return store;
    case eOpenDataLocked:
    case eOpen: {
        if (store) {
            if (QDir::cleanPath(path) != store->m_path)
                TQ_LOG(2) << L"tq::EventDB::instance - already open at " << store->m_path << L", not at " << path;
            return store;
        }
        if (path.isEmpty() || QFileInfo(path).isRelative()) {
            TQ_LOG(3) << L"tq::EventDB::instance - no valid folder given: \"" << path << L"\"";
            return nullptr;
        }
        const QString folder = QDir::cleanPath(path);
        const bool locked = mode == eOpenDataLocked;
        if (!locked && !FileUtils::makeFolder(folder)) {
            TQ_LOG(3) << L"tq::EventDB::instance - cannot create the folder " << folder;
            return nullptr;
        }
        // The history is the user's alone.
        if (!locked && !QFile::setPermissions(folder, kOwnerOnly | QFileDevice::ExeOwner))
            TQ_LOG(2) << L"tq::EventDB::instance - cannot make the folder " << folder << L" its owner's alone";
        store = new EventDB(folder, locked);
        TQ_LOG(1) << L"tq::EventDB::instance - opened " << folder << (locked ? L" (data locked)" : L"");
        runPendingCalls();
        return store;
    }
    case eRelease:
        if (store) {
            TQ_LOG(1) << L"tq::EventDB::instance - released " << store->m_path;
            delete store;
            store = nullptr;
        }
        return nullptr;
    default:
        TQ_LOG(3) << L"tq::EventDB::instance - unknown mode " << mode;
        return nullptr;
    }
}

bool EventDB::instanceCall(QObject* receiver, const char* slot, Qt::ConnectionType type)
{
    if (!receiver || !slot) {
        TQ_LOG(2) << L"tq::EventDB::instanceCall - no receiver or slot";
        return false;
    }
    QByteArray signature(slot);
    if (!signature.isEmpty() && signature.at(0) >= '0' && signature.at(0) <= '9')
        signature.remove(0, 1);
    signature = QMetaObject::normalizedSignature(signature.constData());
    if (!signature.endsWith("()"))
        signature += "()";
    const int index = receiver->metaObject()->indexOfMethod(signature.constData());
    if (index < 0) {
        TQ_LOG(2) << L"tq::EventDB::instanceCall - " << receiver->metaObject()->className() << L" has no slot "
                  << QString::fromLatin1(signature);
        return false;
    }
    PendingCall call{ receiver, receiver->metaObject()->method(index).name(), type };
    pendingCalls().append(call);
    if (current())
        runPendingCalls();
    return true;
}

void EventDB::runPendingCalls()
{
    const QList<PendingCall> calls = pendingCalls();
    pendingCalls().clear();
    for (const PendingCall& call : calls) {
        if (call.receiver)
            QMetaObject::invokeMethod(call.receiver, call.method.constData(), call.type);
    }
}

QString EventDB::path() const
{
    return m_path;
}

bool EventDB::dataLocked() const
{
    return m_dataLocked;
}

void EventDB::load()
{
    // A rewrite cut off by the end of an earlier run leaves its temporary
    // file beside the cache.
    if (!m_dataLocked)
        Settings::removeInterruptedSaves(m_cacheFile);
    QFile file;
    QString problem;
    switch (openCache(m_cacheFile, file, QIODevice::ReadOnly, &problem)) {
    case Opened::eMissing:
        return;
    case Opened::eNotAFile:
        refuse(problem);
        return;
    case Opened::eUnreadable:
        stopWriting(QStringLiteral("cannot be read (%1)").arg(problem));
        return;
    case Opened::eOpened:
        break;
    }
    const EventCacheFile::Contents contents = EventCacheFile::read(file);
    const qint64 size = file.size();
    file.close();
    if (!contents.readable) {
        refuse(contents.problem);
        return;
    }
    m_alarms = contents.alarms;
    m_fileRecords = contents.records;
    m_fileBytes = contents.validBytes;
    TQ_LOG(1) << L"tq::EventDB - read " << m_alarms.size() << L" events from " << m_cacheFile;
    if (contents.cutShort) {
        // The end of an earlier run while appending, bytes turned to NUL,
        // or a damaged length that reaches past the end: which, the file
        // cannot tell, and the bytes may hold records.
        const QString cut = QStringLiteral("the last %1 bytes of the event cache %2, after record %3, do not read "
                                           "as a whole record (%4)")
                                .arg(QString::number(size - contents.validBytes), m_cacheFile,
                                     QString::number(contents.records),
                                     contents.nulTail ? QStringLiteral("NUL bytes to its end: damaged")
                                                      : QStringLiteral("cut off by the end of an earlier run, or "
                                                                       "damaged"));
        if (m_dataLocked) {
            TQ_LOG(3) << L"tq::EventDB - " << cut
                      << L"; they are not read, and the file is left as it is (data locked)";
            return;
        }
        // Records go to the end of the whole ones: the unfinished record
        // must not stay between the records read and the next. The file is
        // written anew, a copy of it kept; until the new one has taken its
        // place (at once, whole) the file stays as it is, so that a kill or
        // a full disk meanwhile leaves it to the next start.
        m_asideDue = Aside::eKeepCopy;
        m_asideWhy = cut;
        m_dueWhole = true;
        writeDue();
    } else if (m_fileRecords >= kRewriteAfterRecords) {
        rewriteForTheBound();
    }
}

void EventDB::refuse(const QString& problem)
{
    if (m_dataLocked) {
        TQ_LOG(3) << L"tq::EventDB - the event cache " << m_cacheFile << L" is unreadable (" << problem
                  << L"); the store starts empty and the file is left as it is (data locked)";
        return;
    }
    const QString why = QStringLiteral("is unreadable (%1)").arg(problem);
    QStringList removed;
    const QString aside = setAside(&removed);
    if (aside.isEmpty()) {
        // Set aside before the first event is written over it.
        m_asideDue = Aside::eRename;
        m_asideWhy = why;
        TQ_LOG(3) << L"tq::EventDB - the event cache " << m_cacheFile << L" " << why
                  << L" and cannot be set aside now; the store starts empty";
        return;
    }
    TQ_LOG(3) << L"tq::EventDB - the event cache " << m_cacheFile << L" " << why << L"; set aside as " << aside
              << L", the store starts empty" << removedCopies(removed);
}

QString EventDB::putAside(bool keepFile)
{
    const QString aside = FileUtils::nextCopyAside(m_cacheFile);
    const QString name = QFileInfo(aside).fileName();
    if (!(keepFile ? keepCopy(m_cacheFile, aside) : QFile::rename(m_cacheFile, aside)))
        return QString();
    // What the file held is the user's alone, whatever its mode was.
    const QFileInfo copy(aside);
    if (copy.isFile() && !copy.isSymLink() && !QFile::setPermissions(aside, kOwnerOnly))
        TQ_LOG(2) << L"tq::EventDB - cannot make " << aside << L" its owner's alone";
    return name;
}

QStringList EventDB::removeOldestCopies()
{
    return FileUtils::removeOldestCopiesAside(m_cacheFile);
}

QString EventDB::setAside(QStringList* removed)
{
    const QString name = putAside(false);
    if (!name.isEmpty())
        *removed = removeOldestCopies();
    return name;
}

void EventDB::stopWriting(const QString& why)
{
    m_writes = false;
    m_stopped = why;
    m_writer.close();
    TQ_LOG(3) << L"tq::EventDB - the event cache " << m_cacheFile << L" " << why
              << L"; the events of this run are kept in memory only";
}

void EventDB::notSaved()
{
    // A file that could not be read is not written over; what this run
    // changes is not saved, and the user is told so.
    if (m_dataLocked)
        return;
    m_lostChanges = true;
    FailedSaves::failed(m_cacheFile, m_stopped);
}

bool EventDB::flush()
{
    return writeDue();
}

bool EventDB::writeDue()
{
    if (!m_writes)
        return !m_lostChanges;
    if (!m_dueWhole && m_dueRecords.isEmpty())
        return true;
    // Nothing is written into what is to be set aside.
    if (m_asideDue != Aside::eNone)
        m_dueWhole = true;
    if (!m_dueWhole)
        return appendDue();
    // What stands in the file's place is set aside first.
    const bool keepsCopy = m_asideDue == Aside::eKeepCopy;
    QString aside;
    if (m_asideDue != Aside::eNone) {
        aside = putAside(keepsCopy);
        if (aside.isEmpty()) {
            return saveFailed(QStringLiteral("the event cache %1 %2 and cannot be set aside")
                                  .arg(m_cacheFile, keepsCopy ? QStringLiteral("ends in bytes that do not read as a "
                                                                               "whole record")
                                                             : m_asideWhy),
                              QString());
        }
        if (!keepsCopy) {
            m_asideDue = Aside::eNone;
            TQ_LOG(3) << L"tq::EventDB - the event cache " << m_cacheFile << L" " << m_asideWhy << L"; set aside as "
                      << aside << L", the " << m_alarms.size() << L" events held are written to a new file"
                      << removedCopies(removeOldestCopies());
        }
    }
    QString error;
    if (!writeWhole(&error)) {
        if (keepsCopy) {
            // The copy is the file itself, which stays as it is; it is
            // made again with the next try.
            QFile::remove(m_path + QLatin1Char('/') + aside);
            return saveFailed(QStringLiteral("%1; the file cannot be written anew (%2) and is left as it is")
                                  .arg(m_asideWhy, error),
                              error);
        }
        return saveFailed(QStringLiteral("the event cache %1 cannot be written (%2)").arg(m_cacheFile, error), error);
    }
    if (keepsCopy) {
        m_asideDue = Aside::eNone;
        TQ_LOG(3) << L"tq::EventDB - " << m_asideWhy << L"; the file is set aside as " << aside
                  << L" and written anew with the " << m_alarms.size() << (m_loading ? L" events read" : L" events held")
                  << removedCopies(removeOldestCopies());
    }
    m_dueWhole = false;
    saveMade();
    return true;
}

bool EventDB::openWriter(bool* written)
{
    QString problem;
    switch (openCache(m_cacheFile, m_writer, QIODevice::WriteOnly, &problem)) {
    case Opened::eOpened:
        return true;
    case Opened::eMissing:
        // Made, or gone meanwhile: every event held is written.
        m_dueWhole = true;
        break;
    case Opened::eNotAFile:
        // Something else took the file's place while the store was open;
        // writing into a named pipe would hold the program until something
        // read from it. Set aside as at the start, and the events held
        // written to a new file.
        m_asideDue = Aside::eRename;
        m_asideWhy = QStringLiteral("is %1").arg(problem);
        m_dueWhole = true;
        break;
    case Opened::eUnreadable:
        *written = saveFailed(
            QStringLiteral("the event cache %1 cannot be opened (%2)").arg(m_cacheFile, problem), problem);
        return false;
    }
    *written = writeDue();
    return false;
}

bool EventDB::appendDue()
{
    // Where the file system refused a write at the file's end, every
    // change writes the file whole.
    if (m_appendRefused) {
        m_dueWhole = true;
        return writeDue();
    }
    bool written = false;
    if (!m_writer.isOpen() && !openWriter(&written))
        return written;
    // Shorter than the records written: no longer the file this store
    // wrote, written whole.
    const qint64 size = m_writer.size();
    if (size < m_fileBytes) {
        m_writer.close();
        m_dueWhole = true;
        return writeDue();
    }
    // The part of a record whose write failed before is not kept.
    if (size > m_fileBytes && !m_writer.resize(m_fileBytes)) {
        const QString error = m_writer.errorString();
        return saveFailed(QStringLiteral("the event cache %1 cannot be written (%2)").arg(m_cacheFile, error), error);
    }
    const int refusal = EventCacheWrites::instance()->writeAt(int(m_writer.handle()), m_dueRecords, m_fileBytes);
    if (refusal != 0) {
        // No part of a record stays behind the whole ones: the next start
        // would set the file aside for it.
        m_writer.resize(m_fileBytes);
        m_writer.close();
        const QString error = QString::fromLocal8Bit(std::strerror(refusal));
        if (!refusesWritingAtTheEnd(refusal))
            return saveFailed(QStringLiteral("the event cache %1 cannot be written (%2)").arg(m_cacheFile, error),
                              error);
        m_dueWhole = true;
        if (!writeDue())
            return false;
        m_appendRefused = true;
        TQ_LOG(2) << L"tq::EventDB - the file system of " << m_cacheFile << L" refuses a write at the file's end ("
                  << error << L"); every change writes the file whole";
        return true;
    }
    m_fileBytes += m_dueRecords.size();
    m_fileRecords += m_dueCount;
    m_dueRecords.clear();
    m_dueCount = 0;
    DiskWrites::written(m_cacheFile);
    saveMade();
    if (m_fileRecords >= m_rewriteAt)
        rewriteForTheBound();
    return true;
}

void EventDB::rewriteForTheBound()
{
    QString error;
    if (writeWhole(&error)) {
        m_rewriteAt = kRewriteAfterRecords;
        return;
    }
    // The records are in the file: they are read, and the file is written
    // whole with a later record.
    m_rewriteAt = m_fileRecords + kRewriteRetryRecords;
    TQ_LOG(2) << L"tq::EventDB - the event cache " << m_cacheFile << L" of " << m_fileRecords
              << L" records cannot be written anew with the " << m_alarms.size() << L" events kept (" << error
              << L"); tried again after " << kRewriteRetryRecords << L" more";
}

bool EventDB::saveFailed(const QString& line, const QString& cause)
{
    m_writer.close();
    // Said once while the saves keep failing; the box is the user's word.
    TQ_LOG(m_failing ? 1 : 3) << L"tq::EventDB - " << line
                              << L"; the events are kept in memory and written at the next change and when the "
                                 L"store closes";
    m_failing = true;
    FailedSaves::failed(m_cacheFile, cause.isEmpty() ? FailedSaves::likelyCause(m_cacheFile) : cause);
    return false;
}

void EventDB::saveMade()
{
    if (!m_failing)
        return;
    m_failing = false;
    TQ_LOG(1) << L"tq::EventDB - the event cache " << m_cacheFile << L" holds the events kept meanwhile";
    FailedSaves::saved(m_cacheFile);
}

void EventDB::append(const QByteArray& record)
{
    if (!m_writes) {
        notSaved();
        return;
    }
    if (record.isEmpty()) {
        TQ_LOG(2) << L"tq::EventDB - an event too large for the event cache is kept in memory only";
        return;
    }
    // Each record reaches the file at once, so that a program killed later
    // loses none of it; one that cannot be written waits with the records
    // after it for the next change or the end.
    if (!m_dueWhole) {
        m_dueRecords += record;
        ++m_dueCount;
    }
    writeDue();
}

bool EventDB::writeWhole(QString* error)
{
    m_writer.close();
    const QByteArray bytes = EventCacheFile::wholeFile(m_alarms);
    if (!FileUtils::writePrivately(m_cacheFile, bytes, error))
        return false;
    m_fileRecords = m_alarms.size();
    m_fileBytes = bytes.size();
    m_dueRecords.clear();
    m_dueCount = 0;
    return true;
}

void EventDB::addAlarm(const Alarm& alarm)
{
    const bool dropped = EventCacheFile::insert(m_alarms, alarm);
    append(EventCacheFile::eventRecord(alarm));
    if (dropped) {
        if (!m_boundLogged)
            TQ_LOG(2) << L"tq::EventDB::addAlarm - " << kMaxAlarms << L" events stored, the oldest make room for new ones";
        m_boundLogged = true;
    }
    emit alarmsAdded(alarm.nodeID, 1);
    emit dbChangesOnAlarm();
}

int EventDB::setMessagesSeen(const NodeID& nodeID, int mailboxID)
{
    const int changed = EventCacheFile::markSeen(m_alarms, nodeID, mailboxID);
    if (changed > 0) {
        append(EventCacheFile::seenRecord(nodeID, mailboxID));
        emit dbChangesOnAlarm();
    }
    return changed;
}

void EventDB::clear()
{
    if (m_alarms.isEmpty())
        return;
    m_alarms.clear();
    if (m_writes) {
        m_dueWhole = true;
        writeDue();
    } else {
        notSaved();
    }
    emit dbChangesOnAlarm();
}

QList<EventDB::Alarm> EventDB::alarms(const AlarmFilter& filter) const
{
    if (!filter)
        return m_alarms;
    QList<Alarm> result;
    for (const Alarm& alarm : m_alarms) {
        if (filter(alarm))
            result.append(alarm);
    }
    return result;
}

int EventDB::countAlarms(const AlarmFilter& filter) const
{
    if (!filter)
        return m_alarms.size();
    return int(std::count_if(m_alarms.begin(), m_alarms.end(), filter));
}

bool EventDB::findNextAlarm(const NodeID& nodeID, const QDateTime& from, bool backwards,
                            const QStringList& triggerFilter, Alarm* found) const
{
    const auto matches = [&](const Alarm& alarm) {
        return alarm.nodeID == nodeID && (triggerFilter.isEmpty() || triggerFilter.contains(alarm.trigger));
    };
    if (backwards) {
        for (auto it = m_alarms.crbegin(); it != m_alarms.crend(); ++it) {
            if (it->time <= from && matches(*it)) {
                if (found)
                    *found = *it;
                return true;
            }
        }
        return false;
    }
    for (const Alarm& alarm : m_alarms) {
        if (alarm.time >= from && matches(alarm)) {
            if (found)
                *found = alarm;
            return true;
        }
    }
    return false;
}

} // namespace tq
