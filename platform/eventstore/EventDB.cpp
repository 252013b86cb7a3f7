#include "eventstore/EventDB.h"

#include "LogQt.h"
#include "byteio/DiskWrites.h"
#include "byteio/FileUtils.h"
#include "commontools/Settings.h"
#include "eventstore/EventCacheFile.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QMetaMethod>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tq {

namespace {

const QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

enum class Opened { eMissing, eOpened, eNotAFile, eUnreadable };

// Opens the cache for reading or for appending, refusing anything but a
// regular file (also behind a link): a named pipe would hold the program
// until something read from or wrote into it, so the file is looked at
// first and opened without waiting.
Opened openCache(const QString& path, QFile& file, QIODevice::OpenMode mode, QString* problem)
{
    const bool appending = mode & QIODevice::Append;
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
    const int flags = (appending ? O_WRONLY | O_APPEND : O_RDONLY) | O_CLOEXEC | O_NONBLOCK;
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
    if (!file.open(mode)) {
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
    , m_boundLogged(false)
    , m_cacheFile(path + QLatin1Char('/') + EventCacheFile::fileName())
    , m_fileRecords(0)
    , m_writes(!dataLocked)
{
    setObjectName(QStringLiteral("eventDB"));
    load();
}

EventDB::~EventDB() = default;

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
        if (!locked && !QDir().mkpath(folder)) {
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
    TQ_LOG(1) << L"tq::EventDB - read " << m_alarms.size() << L" events from " << m_cacheFile;
    if (contents.cutShort) {
        // The end of an earlier run while appending, or a damaged length
        // that reaches past the end: which, the file cannot tell, and the
        // bytes may hold records.
        const QString cut = QStringLiteral("the last %1 bytes of the event cache %2, after record %3, do not read "
                                           "as a whole record (cut off by the end of an earlier run, or damaged)")
                                .arg(QString::number(size - contents.validBytes), m_cacheFile,
                                     QString::number(contents.records));
        if (m_dataLocked) {
            TQ_LOG(3) << L"tq::EventDB - " << cut
                      << L"; they are not read, and the file is left as it is (data locked)";
            return;
        }
        // Appends go to the end of the file: the unfinished record must
        // not stay between the records read and the next. The file is
        // written anew, a copy of it kept; until the new one has taken its
        // place (at once, whole) the file stays as it is, so that a kill or
        // a full disk meanwhile leaves it to the next start.
        const QString aside = putAside(true);
        if (aside.isEmpty()) {
            stopWriting(QStringLiteral("ends in bytes that do not read as a whole record and cannot be set aside"));
            return;
        }
        QString error;
        if (!writeWhole(&error)) {
            // The copy is the file itself.
            QFile::remove(m_path + QLatin1Char('/') + aside);
            m_writes = false;
            TQ_LOG(3) << L"tq::EventDB - " << cut << L"; the file cannot be written anew (" << error
                      << L") and is left as it is; the events of this run are kept in memory only";
            return;
        }
        const QStringList removed = removeOldestCopies();
        TQ_LOG(3) << L"tq::EventDB - " << cut << L"; the file is set aside as " << aside
                  << L" and written anew with the " << m_alarms.size() << L" events read" << removedCopies(removed);
    } else if (m_fileRecords >= kRewriteAfterRecords) {
        rewrite();
    }
}

void EventDB::refuse(const QString& problem)
{
    if (m_dataLocked) {
        TQ_LOG(3) << L"tq::EventDB - the event cache " << m_cacheFile << L" is unreadable (" << problem
                  << L"); the store starts empty and the file is left as it is (data locked)";
        return;
    }
    QStringList removed;
    const QString aside = setAside(&removed);
    if (aside.isEmpty()) {
        stopWriting(QStringLiteral("is unreadable (%1) and cannot be set aside").arg(problem));
        return;
    }
    TQ_LOG(3) << L"tq::EventDB - the event cache " << m_cacheFile << L" is unreadable (" << problem
              << L"); set aside as " << aside << L", the store starts empty" << removedCopies(removed);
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
    m_appender.close();
    TQ_LOG(3) << L"tq::EventDB - the event cache " << m_cacheFile << L" " << why
              << L"; the events of this run are kept in memory only";
}

bool EventDB::openAppender()
{
    QString problem;
    Opened opened = openCache(m_cacheFile, m_appender, QIODevice::WriteOnly | QIODevice::Append, &problem);
    if (opened == Opened::eMissing) {
        QString error;
        if (!FileUtils::writePrivately(m_cacheFile, EventCacheFile::header(), &error)) {
            stopWriting(QStringLiteral("cannot be created (%1)").arg(error));
            return false;
        }
        opened = openCache(m_cacheFile, m_appender, QIODevice::WriteOnly | QIODevice::Append, &problem);
    }
    switch (opened) {
    case Opened::eOpened:
        return true;
    case Opened::eNotAFile: {
        // Something else took the file's place while the store was open;
        // writing into a named pipe would hold the program until something
        // read from it. Set aside as at the start, and the events held
        // written to a new file.
        QStringList removed;
        const QString aside = setAside(&removed);
        if (aside.isEmpty()) {
            stopWriting(QStringLiteral("is %1 and cannot be set aside").arg(problem));
            return false;
        }
        TQ_LOG(3) << L"tq::EventDB - the event cache " << m_cacheFile << L" is " << problem << L"; set aside as "
                  << aside << L", the " << m_alarms.size() << L" events held are written to a new file"
                  << removedCopies(removed);
        rewrite();
        return false;
    }
    case Opened::eMissing:
    case Opened::eUnreadable:
        break;
    }
    stopWriting(QStringLiteral("cannot be opened (%1)").arg(problem.isEmpty() ? QStringLiteral("gone") : problem));
    return false;
}

void EventDB::append(const QByteArray& record)
{
    if (!m_writes)
        return;
    if (record.isEmpty()) {
        TQ_LOG(2) << L"tq::EventDB - an event too large for the event cache is kept in memory only";
        return;
    }
    // When the file cannot be opened for appending, or was written whole
    // (the record with it), there is nothing to append.
    if (!m_appender.isOpen() && !openAppender())
        return;
    // Each record reaches the file at once, so that a program killed later
    // loses none of it.
    if (m_appender.write(record) != record.size() || !m_appender.flush()) {
        stopWriting(QStringLiteral("cannot be written (%1)").arg(m_appender.errorString()));
        return;
    }
    DiskWrites::written(m_cacheFile);
    if (++m_fileRecords >= kRewriteAfterRecords)
        rewrite();
}

bool EventDB::writeWhole(QString* error)
{
    m_appender.close();
    if (!FileUtils::writePrivately(m_cacheFile, EventCacheFile::wholeFile(m_alarms), error))
        return false;
    m_fileRecords = m_alarms.size();
    return true;
}

void EventDB::rewrite()
{
    if (!m_writes)
        return;
    QString error;
    if (!writeWhole(&error))
        stopWriting(QStringLiteral("cannot be written (%1)").arg(error));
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
    rewrite();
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
