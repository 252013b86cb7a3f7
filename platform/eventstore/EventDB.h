#pragma once

#include "TqTypes.h"
#include "byteio/FileUtils.h"

#include <QDateTime>
#include <QFile>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

namespace tq {

// The local store of the cameras' alarm events (door-bell rings, camera
// alarms, mailbox messages). One store exists at a time; instance() opens,
// finds and releases it. The events are kept in memory and in a file of the
// store's folder (the application's data path + "/EventCache", file
// tq::EventCacheFile::fileName()), read when the store is opened, so that
// the history outlives the program. Opened normally the store creates the
// folder and writes every change to the file as it happens; with the data
// locked it reads the file and writes nothing. The folder is its owner's
// alone (0700), as is the file (0600).
//
// Nothing a read drops goes without a trace: a file that does not read (or
// is no regular file: a named pipe, a folder, a link) is refused with one
// level-3 line and the store starts empty; a file whose end does not read as
// a whole record (a kill while appending, or a damaged length) keeps the
// records before it, with one level-3 line. Opened normally the store sets
// the file aside before it starts anew, as "<file>.damaged", then "-2",
// "-3", ... beside it, its owner's alone; of these copies the kMaxSetAside
// newest are kept, the oldest make room. A refused file is renamed so; of a
// cut file a copy is kept and the file is replaced, at once and whole, by
// one with the records read, so that the file is never missing: when that
// write fails (a full disk) the file stays as it is, for the next start.
// With the data locked the file is left as it is. Something else put in the
// file's place while the store is open is set aside as at the start, and
// the events held are written to a new file.
//
// A record goes to the end of the whole records the file holds, written
// there by the store (never through O_APPEND); a file system that refuses
// a write at a file's end gets the file whole at every change. A save that
// fails (a full disk, a folder that cannot be written) is reported to
// tq::FailedSaves and stays due: the store keeps what it could not write,
// leaves no part of a record in the file, and writes it all at the next
// change, at flush() and when it is closed; a save that then reaches the
// disk is reported too.
class EventDB : public QObject
{
    Q_OBJECT
public:
    enum EInstanceMode {
        eQuery = 0,          // the open store, or none
        eOpenDataLocked = 1, // open; the data folder is locked, nothing is written there
        eOpen = 2,           // open; the folder is created when missing
        eRelease = 4         // close and delete the store
    };

    // One alarm event. type: 1 door-bell ring, any other value a camera alarm.
    struct Alarm
    {
        NodeID nodeID;
        QDateTime time;
        int type = 0;
        QString trigger;
        int mailboxID = 0;
        bool messageSeen = false;
        int ackStatus = 0;
        // The bell of a door-bell ring: 0 the station's own, 1 to 4 its
        // additional bell modules.
        int bell = 0;
    };
    using AlarmFilter = std::function<bool(const Alarm&)>;

    // Mode 0 answers the open store (the path is not used) or null; modes
    // 1 and 2 open the store at the path (an absolute folder path) unless
    // one is open, which is then answered (a different path is logged and
    // ignored); mode 4 releases the store and answers null. An unknown mode,
    // an empty or relative path, or a folder that cannot be created answer
    // null with an error in the log.
    static EventDB* instance(int mode, const QString& path);

    // Calls the receiver's slot (no arguments; "connectEventDb()" or the
    // SLOT form "1connectEventDb()") with the given connection type once the
    // store exists: at once when it is open, otherwise when it is opened.
    // False when the receiver has no such slot.
    static bool instanceCall(QObject* receiver, const char* slot, Qt::ConnectionType type);

    QString path() const;
    bool dataLocked() const;

    // Copies of refused or cut files kept beside the file.
    static constexpr int kMaxSetAside = FileUtils::kMaxSetAside;

    // Events kept; beyond it the oldest is dropped for a new one, so that
    // cameras that report motion all day do not fill the memory.
    static constexpr int kMaxAlarms = 100000;

    // Adds an event (kept in time order) and emits alarmsAdded() and
    // dbChangesOnAlarm().
    void addAlarm(const Alarm& alarm);
    // Marks the messages of a camera's mailbox as seen; the number changed.
    int setMessagesSeen(const NodeID& nodeID, int mailboxID);
    // Removes every event, from the file too.
    void clear();

    // Writes what a failed save left due, as the next change would. True
    // when the file holds every event kept (also with the data locked,
    // where nothing is written); false when a save is still due, which
    // tq::FailedSaves names. Closing the store does it too.
    bool flush();

    // Events passing the filter (all without one), oldest first.
    QList<Alarm> alarms(const AlarmFilter& filter = AlarmFilter()) const;
    int countAlarms(const AlarmFilter& filter = AlarmFilter()) const;
    // The camera's alarm nearest to `from`: the first at or after it, or
    // with backwards the last at or before it. A non-empty trigger filter
    // takes only events of those triggers. False when there is none.
    bool findNextAlarm(const NodeID& nodeID, const QDateTime& from, bool backwards, const QStringList& triggerFilter,
                       Alarm* found) const;

signals:
    // The stored alarms changed.
    void dbChangesOnAlarm();
    // New events of the camera were stored.
    void alarmsAdded(const tq::NodeID& node, int count);

private:
    EventDB(const QString& path, bool dataLocked);
    ~EventDB() override;

    struct PendingCall
    {
        QPointer<QObject> receiver;
        QByteArray method;
        Qt::ConnectionType type;
    };
    static void runPendingCalls();
    static QList<PendingCall>& pendingCalls();
    static EventDB*& current();

    // The file is rewritten with the events kept once it holds this many
    // records, so that it stays within twice the store's bound; when that
    // fails, again after this many more.
    static constexpr int kRewriteAfterRecords = 2 * kMaxAlarms;
    static constexpr int kRewriteRetryRecords = 1000;

    // What stands in the file's place and must be set aside before the file
    // is written: a file whose end was dropped (kept, as a copy beside it)
    // or one refused whole (renamed).
    enum class Aside { eNone, eKeepCopy, eRename };

    void load();
    // Refuses the whole file: set aside, the store starts empty.
    void refuse(const QString& problem);
    // Sets the file aside as the newest copy (FileUtils::nextCopyAside),
    // its owner's alone: renamed,
    // or with keepFile as a second name (or a copy) with the file left in
    // its place. The copy's name; empty when none could be made.
    QString putAside(bool keepFile);
    // Removes the oldest copies beyond the bound; the names removed.
    QStringList removeOldestCopies();
    // Renames the file aside and removes the oldest copies beyond the
    // bound. The copy's name (empty when the file could not be renamed);
    // the names of the copies removed in *removed.
    QString setAside(QStringList* removed);
    // Writes nothing more in this run (a file that cannot be read).
    void stopWriting(const QString& why);
    // A change that is not saved while nothing is written.
    void notSaved();

    // Adds a record to those due and writes them.
    void append(const QByteArray& record);
    // Writes what is due: what stands in the file's place set aside and
    // the file written whole, or the records due written at the end of
    // the whole ones. True when nothing stays due.
    bool writeDue();
    bool appendDue();
    // Opens the file for the records due. False when they went another way
    // (the file written whole, or the save failed); *written then says
    // whether nothing stays due.
    bool openWriter(bool* written);
    // Replaces the file, at once and whole, by one holding the events
    // kept; the file stays as it was when that fails.
    bool writeWhole(QString* error);
    void rewriteForTheBound();
    // A save failed: the line logged (once while they keep failing), the
    // cause reported to tq::FailedSaves; always false.
    bool saveFailed(const QString& line, const QString& cause);
    // A save reached the disk.
    void saveMade();

    QString m_path;
    bool m_dataLocked;
    bool m_boundLogged = false;
    bool m_loading = false;
    QList<Alarm> m_alarms;
    QString m_cacheFile;
    // The file opened for writing, the bytes of its whole records (where
    // the next record goes) and their number.
    QFile m_writer;
    qint64 m_fileBytes = 0;
    int m_fileRecords = 0;
    int m_rewriteAt = kRewriteAfterRecords;
    // Records kept in memory, not yet in the file, and their number; or
    // the whole file due (which holds them).
    QByteArray m_dueRecords;
    int m_dueCount = 0;
    bool m_dueWhole = false;
    Aside m_asideDue = Aside::eNone;
    // Why it is to be set aside, as the log line says it.
    QString m_asideWhy;
    // The file system refused a write at the file's end.
    bool m_appendRefused = false;
    // The last save failed.
    bool m_failing = false;
    // False with the data locked, or when the file could not be read
    // (m_stopped says why; m_lostChanges, that the run changed something).
    bool m_writes;
    QString m_stopped;
    bool m_lostChanges = false;
};

} // namespace tq
