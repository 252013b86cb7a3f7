#include "eventstore/EventDB.h"

#include "LogQt.h"
#include "byteio/FileUtils.h"
#include "commontools/Settings.h"
#include "eventstore/EventCacheFile.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaMethod>

#include <algorithm>

namespace tq {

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
    QFile file(m_cacheFile);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        stopWriting(QStringLiteral("cannot be read (%1)").arg(file.errorString()));
        return;
    }
    const EventCacheFile::Contents contents = EventCacheFile::read(file);
    file.close();
    if (!contents.readable) {
        setAside(contents.problem);
        return;
    }
    m_alarms = contents.alarms;
    m_fileRecords = contents.records;
    TQ_LOG(1) << L"tq::EventDB - read " << m_alarms.size() << L" events from " << m_cacheFile;
    if (contents.cutShort) {
        // Appends go to the end of the file: the unfinished record must
        // not stay between the records read and the next.
        TQ_LOG(2) << L"tq::EventDB - the last record of " << m_cacheFile
                  << L" was cut short, most likely by the end of an earlier run, and is dropped";
        rewrite();
    } else if (m_fileRecords >= kRewriteAfterRecords) {
        rewrite();
    }
}

void EventDB::setAside(const QString& problem)
{
    if (m_dataLocked) {
        TQ_LOG(3) << L"tq::EventDB - the event cache " << m_cacheFile << L" is unreadable (" << problem
                  << L"); the store starts empty and the file is left as it is (data locked)";
        return;
    }
    QString aside = m_cacheFile + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = m_cacheFile + QStringLiteral(".damaged-%1").arg(n);
    if (!QFile::rename(m_cacheFile, aside)) {
        stopWriting(QStringLiteral("is unreadable (%1) and cannot be set aside").arg(problem));
        return;
    }
    TQ_LOG(3) << L"tq::EventDB - the event cache " << m_cacheFile << L" is unreadable (" << problem
              << L"); set aside as " << QFileInfo(aside).fileName() << L", the store starts empty";
}

void EventDB::stopWriting(const QString& why)
{
    m_writes = false;
    m_appender.close();
    TQ_LOG(3) << L"tq::EventDB - the event cache " << m_cacheFile << L" " << why
              << L"; the events of this run are kept in memory only";
}

void EventDB::append(const QByteArray& record)
{
    if (!m_writes)
        return;
    if (record.isEmpty()) {
        TQ_LOG(2) << L"tq::EventDB - an event too large for the event cache is kept in memory only";
        return;
    }
    if (!m_appender.isOpen()) {
        QString error;
        if (!QFileInfo::exists(m_cacheFile) && !FileUtils::writePrivately(m_cacheFile, EventCacheFile::header(), &error)) {
            stopWriting(QStringLiteral("cannot be created (%1)").arg(error));
            return;
        }
        m_appender.setFileName(m_cacheFile);
        if (!m_appender.open(QIODevice::WriteOnly | QIODevice::Append)) {
            stopWriting(QStringLiteral("cannot be opened (%1)").arg(m_appender.errorString()));
            return;
        }
    }
    // Each record reaches the file at once, so that a program killed later
    // loses none of it.
    if (m_appender.write(record) != record.size() || !m_appender.flush()) {
        stopWriting(QStringLiteral("cannot be written (%1)").arg(m_appender.errorString()));
        return;
    }
    if (++m_fileRecords >= kRewriteAfterRecords)
        rewrite();
}

void EventDB::rewrite()
{
    if (!m_writes)
        return;
    m_appender.close();
    QString error;
    if (!FileUtils::writePrivately(m_cacheFile, EventCacheFile::wholeFile(m_alarms), &error)) {
        stopWriting(QStringLiteral("cannot be written (%1)").arg(error));
        return;
    }
    m_fileRecords = m_alarms.size();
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
