#include "support/FakeEventCacheWrites.h"
#include "support/FatImageMount.h"
#include "support/LogCapture.h"
#include "support/TestEnvironment.h"
#include "support/TestPrograms.h"

#include "byteio/FailedSaves.h"
#include "eventstore/EventCacheFile.h"
#include "eventstore/EventDB.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// The event store keeps its events in its cache folder: they are there
// again when the store is opened anew (the program's next start), within
// the store's bound; with the data locked nothing is written; a damaged
// file, or something that is no file, is refused and set aside; what a read
// drops at the end is kept aside too, in a bounded number of copies, and the
// file is never missing, neither when it cannot be written anew nor when the
// program is killed meanwhile; something put in the file's place while the
// store is open holds nothing up; a program killed while storing an event
// loses at most that event. A save that fails (no room, a read-only folder)
// is told once and made at the next event, at flush and at the close; a
// file system that refuses writes at a file's end (FAT in user space) gets
// every event too.

using tq::EventDB;

namespace {

// The arguments that make this program the one that is killed.
const char kStoreUntilKilled[] = "--store-until-killed";
const char kOpenUntilKilled[] = "--open-until-killed";

const QDateTime kStart(QDate(2024, 5, 1), QTime(8, 0), Qt::UTC);

EventDB::Alarm numbered(int number, const QString& camera = QStringLiteral("cam-1"))
{
    EventDB::Alarm alarm;
    alarm.nodeID = camera;
    alarm.time = kStart.addSecs(number);
    alarm.trigger = QStringLiteral("e%1").arg(number);
    return alarm;
}

// Stores events numbered from 1 into the store at the folder, saying each
// number once it is stored, until it is killed.
int storeUntilKilled(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orvanetest::setUpApplication(app);
    EventDB* store = EventDB::instance(EventDB::eOpen, QString::fromLocal8Bit(argv[2]));
    if (!store)
        return 1;
    for (int number = 1;; ++number) {
        store->addAlarm(numbered(number));
        std::printf("%d\n", number);
        std::fflush(stdout);
    }
}

// Opens the store at the folder, saying "opening" before and "opened"
// after, and waits to be killed.
int openUntilKilled(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orvanetest::setUpApplication(app);
    std::printf("opening\n");
    std::fflush(stdout);
    if (!EventDB::instance(EventDB::eOpen, QString::fromLocal8Bit(argv[2])))
        return 1;
    std::printf("opened\n");
    std::fflush(stdout);
    char ignored[16];
    while (std::fread(ignored, 1, sizeof ignored, stdin) > 0) {
    }
    return 0;
}

QString folder()
{
    return orvanetest::TestEnvironment::current()->root() + QStringLiteral("/data/EventCache");
}

QString cacheFile()
{
    return folder() + QLatin1Char('/') + tq::EventCacheFile::fileName();
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
const QFile::Permissions kEveryoneReads = kOwnerOnly | QFile::ReadGroup | QFile::ReadOther;
const QFile::Permissions kAllBits = kEveryoneReads | QFile::WriteGroup | QFile::WriteOther | QFile::ExeOwner
    | QFile::ExeGroup | QFile::ExeOther;

// As a file left by an older version or copied by hand: readable by all.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
    QVERIFY(file.setPermissions(kEveryoneReads));
}

// The permission bits of a file or folder, as QFileInfo has them for the
// owner (the user's own and the owner's are the same here).
QFile::Permissions modeOf(const QString& path)
{
    return QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

EventDB* reopen(int mode = EventDB::eOpen)
{
    EventDB::instance(EventDB::eRelease, QString());
    return EventDB::instance(mode, folder());
}

QStringList triggers(const EventDB* store)
{
    QStringList found;
    for (const EventDB::Alarm& alarm : store->alarms())
        found << alarm.trigger;
    return found;
}

// A file of events numbered from 1 as the store writes it, and where its
// records start.
QByteArray events(int count, QList<int>* recordStarts)
{
    QByteArray bytes = tq::EventCacheFile::header();
    for (int number = 1; number <= count; ++number) {
        recordStarts->append(bytes.size());
        bytes += tq::EventCacheFile::eventRecord(numbered(number));
    }
    return bytes;
}

QByteArray threeEvents(QList<int>* recordStarts)
{
    return events(3, recordStarts);
}

QStringList numberedTriggers(int count)
{
    QStringList found;
    for (int number = 1; number <= count; ++number)
        found << QStringLiteral("e%1").arg(number);
    return found;
}

// The copies set aside in the folder.
QStringList copiesAside()
{
    return QDir(folder()).entryList(QStringList{ tq::EventCacheFile::fileName() + QStringLiteral(".damaged*") },
                                    QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name);
}

quint32 crcOf(const QByteArray& bytes)
{
    return quint32(::crc32(::crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size())));
}

void putLittleEndian32(QByteArray& bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xff);
}

// Files of this process grow no larger than the limit while it lives, as
// on a full disk: a write beyond it fails (and raises no signal).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
        : m_signal(std::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        struct rlimit limited = m_previous;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    void (*m_signal)(int);
    struct rlimit m_previous;
};

// The folder cannot be written while this lives: its mode and its files'
// say so for the user; root, whom modes do not stop, gets the folder
// mounted read-only onto itself. whyNot() says why it could not be made so.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString& path)
        : m_path(path)
    {
        if (::geteuid() != 0) {
            for (const QFileInfo& file : QDir(path).entryInfoList(QDir::Files | QDir::Hidden))
                QFile::setPermissions(file.filePath(), QFile::ReadOwner);
            m_moded = QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
            if (!m_moded)
                m_whyNot = QStringLiteral("cannot change the mode of ") + path;
            return;
        }
        m_mounted = mount({ QStringLiteral("--bind"), path, path });
        if (m_mounted)
            mount({ QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), path });
    }
    ~ReadOnlyFolder()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), { m_path });
        if (m_moded) {
            QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            for (const QFileInfo& file : QDir(m_path).entryInfoList(QDir::Files | QDir::Hidden))
                QFile::setPermissions(file.filePath(), QFile::ReadOwner | QFile::WriteOwner);
        }
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    QString whyNot() const { return m_whyNot; }

private:
    bool mount(const QStringList& arguments)
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("mount"));
        QProcess process;
        if (!program.isEmpty())
            process.start(program, arguments);
        if (program.isEmpty() || !process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0) {
            m_whyNot = QStringLiteral("mount %1 failed: %2")
                           .arg(arguments.join(QLatin1Char(' ')),
                                QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
            return false;
        }
        return true;
    }

    QString m_path;
    QString m_whyNot;
    bool m_mounted = false;
    bool m_moded = false;
};

// What the store holds, as it would show: each event's trigger, with a
// mark when its message was seen.
QStringList held(const EventDB* store)
{
    QStringList found;
    for (const EventDB::Alarm& alarm : store->alarms())
        found << alarm.trigger + (alarm.messageSeen ? QStringLiteral(" seen") : QString());
    return found;
}

// The files whose failed save was told, and why, while it lives.
class ToldSaves
{
public:
    ToldSaves()
    {
        tq::FailedSaves::reset();
        tq::FailedSaves::setTeller([this](const QString& path, const QString& cause) { m_told << path + ": " + cause; });
    }
    ~ToldSaves() { tq::FailedSaves::reset(); }
    ToldSaves(const ToldSaves&) = delete;
    ToldSaves& operator=(const ToldSaves&) = delete;

    QStringList told() const { return m_told; }

private:
    QStringList m_told;
};

} // namespace

class TestEventCache : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eventsOutliveTheStore();
    void lockedDataWritesNothing();
    void damagedFileIsSetAside_data();
    void damagedFileIsSetAside();
    void damagedFileWithLockedDataIsLeftAlone();
    void droppedEndIsKeptAside_data();
    void droppedEndIsKeptAside();
    void droppedEndWithLockedDataIsLeftAlone();
    void copiesAsideAreBounded();
    void notAFileIsRefusedAtOnce_data();
    void notAFileIsRefusedAtOnce();
    void failedRewriteKeepsTheFile();
    void killWhileRewritingKeepsTheFile();
    void notAFileInPlaceWhileOpenHoldsNothingUp_data();
    void notAFileInPlaceWhileOpenHoldsNothingUp();
    void folderIsTheOwners();
    void killWhileStoringLosesAtMostThatEvent();
    void boundHoldsAcrossRestarts();
    void failedSaveStaysDue_data();
    void failedSaveStaysDue();
    void fileSystemRefusingWritesAtTheEnd_data();
    void fileSystemRefusingWritesAtTheEnd();
};

void TestEventCache::init()
{
    QDir(folder()).removeRecursively();
}

void TestEventCache::cleanup()
{
    EventDB::instance(EventDB::eRelease, QString());
}

void TestEventCache::eventsOutliveTheStore()
{
    EventDB* store = EventDB::instance(EventDB::eOpen, folder());
    QVERIFY(store);
    EventDB::Alarm ring = numbered(20, QString::fromUtf8("T\xC3\xBCr-1"));
    ring.type = 1;
    ring.mailboxID = 2;
    ring.ackStatus = 10;
    ring.bell = 3;
    store->addAlarm(ring);
    store->addAlarm(numbered(10)); // earlier: stays in time order
    EventDB::Alarm untimed = numbered(5);
    untimed.time = QDateTime();
    untimed.trigger.clear();
    store->addAlarm(untimed);
    const QFile::Permissions others = QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther;
    QVERIFY(!(QFileInfo(cacheFile()).permissions() & others));

    store = reopen();
    QCOMPARE(store->countAlarms(), 3);
    QCOMPARE(triggers(store), (QStringList{ QString(), "e10", "e20" }));
    const EventDB::Alarm read = store->alarms().last();
    QCOMPARE(read.nodeID, ring.nodeID);
    QCOMPARE(read.time, ring.time);
    QCOMPARE(read.type, 1);
    QCOMPARE(read.mailboxID, 2);
    QVERIFY(!read.messageSeen);
    QCOMPARE(read.ackStatus, 10);
    QCOMPARE(read.bell, 3);
    QVERIFY(!store->alarms().first().time.isValid());

    // Messages marked seen stay seen.
    QCOMPARE(store->setMessagesSeen(ring.nodeID, 2), 1);
    store = reopen();
    QVERIFY(store->alarms().last().messageSeen);

    // Cleared stays cleared.
    store->clear();
    store = reopen();
    QCOMPARE(store->countAlarms(), 0);
    store->addAlarm(numbered(1));
    QCOMPARE(triggers(reopen()), QStringList{ "e1" });
}

void TestEventCache::lockedDataWritesNothing()
{
    // Nothing at all without a folder.
    EventDB* store = EventDB::instance(EventDB::eOpenDataLocked, folder());
    QVERIFY(store);
    store->addAlarm(numbered(1));
    QVERIFY(!QFileInfo::exists(folder()));

    // The events of an earlier run are read, and the file stays as it was.
    store = reopen(EventDB::eOpen);
    EventDB::Alarm message = numbered(2);
    message.mailboxID = 1;
    store->addAlarm(message);
    store->addAlarm(numbered(3));
    const QByteArray before = contentOf(cacheFile());
    QVERIFY(!before.isEmpty());
    const QDateTime modified = QFileInfo(cacheFile()).lastModified();

    store = reopen(EventDB::eOpenDataLocked);
    QCOMPARE(triggers(store), (QStringList{ "e2", "e3" }));
    store->addAlarm(numbered(4));
    QCOMPARE(store->setMessagesSeen(message.nodeID, 1), 1);
    store->clear();
    EventDB::instance(EventDB::eRelease, QString());
    QCOMPARE(contentOf(cacheFile()), before);
    QCOMPARE(QFileInfo(cacheFile()).lastModified(), modified);
    QCOMPARE(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{ tq::EventCacheFile::fileName() });
}

void TestEventCache::damagedFileIsSetAside_data()
{
    QTest::addColumn<QByteArray>("damaged");

    QList<int> starts;
    const QByteArray whole = threeEvents(&starts);
    QByteArray otherVersion = whole;
    putLittleEndian32(otherVersion, 4, 2);
    QByteArray badChecksum = whole;
    badChecksum[starts[1] + 12] = char(badChecksum[starts[1] + 12] ^ 0x40);
    QByteArray hugeLength = whole;
    putLittleEndian32(hugeLength, starts[1], 0xffffffffu);
    QByteArray zeroLength = whole;
    putLittleEndian32(zeroLength, starts[1], 0);
    // A record of an unknown kind with a right checksum, between two events.
    const QByteArray unknownPayload("\x09unknown");
    QByteArray unknown = whole.left(starts[1]);
    QByteArray lead(8, '\0');
    putLittleEndian32(lead, 0, quint32(unknownPayload.size()));
    putLittleEndian32(lead, 4, crcOf(unknownPayload));
    unknown += lead + unknownPayload + whole.mid(starts[2]);
    // An event whose text runs past its record, checksum right.
    QByteArray overlong = whole;
    const int textLength = starts[1] + 8 + 1 + 8 + 4 + 4 + 1 + 4 + 4;
    putLittleEndian32(overlong, textLength, 0x7fff);
    putLittleEndian32(overlong, starts[1] + 4,
                      crcOf(overlong.mid(starts[1] + 8, starts[2] - starts[1] - 8)));

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut short in the header") << whole.left(5);
    QTest::newRow("garbage") << QByteArray("Velmora") + QByteArray::fromHex("000102") + " not an event cache "
                                    + QByteArray::fromHex("fffe");
    QTest::newRow("another version") << otherVersion;
    QTest::newRow("wrong checksum in the middle") << badChecksum;
    QTest::newRow("impossible length in the middle") << hugeLength;
    QTest::newRow("zero length in the middle") << zeroLength;
    QTest::newRow("unknown record in the middle") << unknown;
    QTest::newRow("text past its record") << overlong;
}

void TestEventCache::damagedFileIsSetAside()
{
    QFETCH(QByteArray, damaged);
    writeFile(cacheFile(), damaged);

    orvanetest::LogCapture log(1);
    EventDB* store = EventDB::instance(EventDB::eOpen, folder());
    QVERIFY(store);
    QCOMPARE(store->countAlarms(), 0);
    const QStringList errors = log.messages(3);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(QStringLiteral("set aside as events.cache.damaged")), qPrintable(errors.first()));
    QCOMPARE(log.messages(2), QStringList());
    QCOMPARE(contentOf(cacheFile() + QStringLiteral(".damaged")), damaged);
    QCOMPARE(modeOf(cacheFile() + QStringLiteral(".damaged")), kOwnerOnly);
    QVERIFY(!QFileInfo::exists(cacheFile()));

    // The store starts a new file, and a second damaged one is set aside
    // beside the first.
    store->addAlarm(numbered(1));
    QCOMPARE(triggers(reopen()), QStringList{ "e1" });
    EventDB::instance(EventDB::eRelease, QString());
    writeFile(cacheFile(), damaged);
    log.clear();
    QCOMPARE(reopen()->countAlarms(), 0);
    QCOMPARE(log.messages(3).size(), 1);
    QCOMPARE(contentOf(cacheFile() + QStringLiteral(".damaged-2")), damaged);
    QCOMPARE(contentOf(cacheFile() + QStringLiteral(".damaged")), damaged);
}

void TestEventCache::damagedFileWithLockedDataIsLeftAlone()
{
    const QByteArray garbage(64, '\x5a');
    writeFile(cacheFile(), garbage);
    orvanetest::LogCapture log(1);
    EventDB* store = EventDB::instance(EventDB::eOpenDataLocked, folder());
    QVERIFY(store);
    QCOMPARE(store->countAlarms(), 0);
    QCOMPARE(log.messages(3).size(), 1);
    store->addAlarm(numbered(1));
    EventDB::instance(EventDB::eRelease, QString());
    QCOMPARE(contentOf(cacheFile()), garbage);
    QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{ tq::EventCacheFile::fileName() });
}

void TestEventCache::droppedEndIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("kept");

    QList<int> starts;
    const QByteArray whole = threeEvents(&starts);
    QByteArray badChecksum = whole;
    badChecksum[whole.size() - 2] = char(badChecksum[whole.size() - 2] ^ 0x01);
    QTest::newRow("cut in the length") << whole.left(starts[2] + 3) << 2;
    QTest::newRow("cut after the checksum") << whole.left(starts[2] + 8) << 2;
    QTest::newRow("cut in the payload") << whole.left(whole.size() - 5) << 2;
    QTest::newRow("last payload not as written") << badChecksum << 2;

    // One bit of a length near the end flipped: the record seems to reach
    // past the end, and the hundreds of records behind it are not read.
    QList<int> manyStarts;
    QByteArray flipped = events(330, &manyStarts);
    flipped[manyStarts[200] + 1] = char(flipped[manyStarts[200] + 1] ^ 0x20);
    QVERIFY(flipped.size() - manyStarts[200] < 0x2000);
    QTest::newRow("a flipped bit in a length near the end") << flipped << 200;

    // The second half turned to NUL bytes (a system crash after the file
    // had grown): the events whole before it are read, as a cut there.
    QList<int> fortyStarts;
    QByteArray nulled = events(40, &fortyStarts);
    const int half = nulled.size() / 2;
    nulled = nulled.left(half) + QByteArray(nulled.size() - half, '\0');
    const int wholeBefore = int(std::count_if(fortyStarts.cbegin() + 1, fortyStarts.cend(),
                                              [half](int start) { return start <= half; }));
    QVERIFY(wholeBefore > 15);
    QTest::newRow("second half NUL bytes") << nulled << wholeBefore;
    QList<int> fourStarts;
    QByteArray fromARecord = events(4, &fourStarts);
    fromARecord = fromARecord.left(fourStarts[2]) + QByteArray(fromARecord.size() - fourStarts[2], '\0');
    QTest::newRow("NUL bytes from a record's start") << fromARecord << 2;
}

void TestEventCache::droppedEndIsKeptAside()
{
    QFETCH(QByteArray, file);
    QFETCH(int, kept);
    writeFile(cacheFile(), file);

    orvanetest::LogCapture log(1);
    EventDB* store = EventDB::instance(EventDB::eOpen, folder());
    QCOMPARE(triggers(store), numberedTriggers(kept));
    // Said at the level a log writes by default, naming what was dropped
    // and where it is kept.
    QList<int> starts;
    const int dropped = file.size() - events(kept, &starts).size();
    const QStringList errors = log.messages(3);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(QStringLiteral("the last %1 bytes").arg(dropped))
                 && errors.first().contains(QStringLiteral("set aside as events.cache.damaged")),
             qPrintable(errors.first()));
    // Kept as it was, the user's alone.
    const QString aside = cacheFile() + QStringLiteral(".damaged");
    QCOMPARE(contentOf(aside), file);
    QCOMPARE(modeOf(aside), kOwnerOnly);
    QCOMPARE(modeOf(cacheFile()), kOwnerOnly);

    // The records that follow are read as well.
    store->addAlarm(numbered(kept + 2));
    QStringList expected = numberedTriggers(kept);
    expected << QStringLiteral("e%1").arg(kept + 2);
    QCOMPARE(triggers(reopen()), expected);
    QCOMPARE(copiesAside(), QStringList{ QStringLiteral("events.cache.damaged") });
}

void TestEventCache::droppedEndWithLockedDataIsLeftAlone()
{
    QList<int> starts;
    const QByteArray cut = threeEvents(&starts).left(starts[2] + 8);
    writeFile(cacheFile(), cut);
    orvanetest::LogCapture log(1);
    EventDB* store = EventDB::instance(EventDB::eOpenDataLocked, folder());
    QCOMPARE(triggers(store), (QStringList{ "e1", "e2" }));
    QCOMPARE(log.messages(3).size(), 1);
    EventDB::instance(EventDB::eRelease, QString());
    QCOMPARE(contentOf(cacheFile()), cut);
    QCOMPARE(copiesAside(), QStringList());
}

void TestEventCache::copiesAsideAreBounded()
{
    const int bound = EventDB::kMaxSetAside;
    QList<int> starts;
    const QByteArray whole = threeEvents(&starts);
    orvanetest::LogCapture log(1);
    // Damaged again and again, at the end and elsewhere.
    QList<QByteArray> damaged;
    for (int time = 1; time <= bound + 3; ++time) {
        damaged << (time % 2 ? whole.left(whole.size() - time) : QByteArray("garbage ") + QByteArray::number(time));
        writeFile(cacheFile(), damaged.last());
        log.clear();
        QVERIFY(reopen());
        QCOMPARE(log.messages(3).size(), 1);
        QVERIFY2(log.messages(3).first().contains(time > bound ? "older copies removed" : "set aside as"),
                 qPrintable(log.messages(3).first()));
        EventDB::instance(EventDB::eRelease, QString());
    }
    // The newest are kept, the oldest made room.
    QStringList names;
    for (int time = 4; time <= bound + 3; ++time)
        names << QStringLiteral("events.cache.damaged-%1").arg(time);
    names.sort();
    QCOMPARE(copiesAside(), names);
    for (int time = 4; time <= bound + 3; ++time)
        QCOMPARE(contentOf(cacheFile() + QStringLiteral(".damaged-%1").arg(time)), damaged.at(time - 1));
}

void TestEventCache::notAFileIsRefusedAtOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << "pipe";
    QTest::newRow("link to a named pipe") << "link";
    QTest::newRow("folder") << "folder";
}

void TestEventCache::notAFileIsRefusedAtOnce()
{
    QFETCH(QString, kind);
    QVERIFY(QDir().mkpath(folder()));
    const QString pipe = kind == QLatin1String("link") ? folder() + QStringLiteral("/elsewhere") : cacheFile();
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(cacheFile()));
    } else {
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(pipe, cacheFile()));
    }

    // Reading a named pipe waits until something writes into it: if the
    // store does, this writer ends the wait after a while, and the test
    // fails instead of hanging.
    std::atomic<bool> opened(false);
    std::atomic<bool> unblocked(false);
    std::thread writer([&opened, &unblocked, pipe] {
        for (int tick = 0; tick < 1000 && !opened; ++tick)
            QThread::msleep(20);
        if (opened)
            return;
        const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            unblocked = true;
            ::close(fd);
        }
    });
    orvanetest::LogCapture log(1);
    EventDB* store = EventDB::instance(EventDB::eOpen, folder());
    opened = true;
    writer.join();
    QVERIFY2(!unblocked, "the store waited for something to write into the named pipe");
    QVERIFY(store);
    QCOMPARE(store->countAlarms(), 0);
    const QStringList errors = log.messages(3);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(kind == QLatin1String("folder") ? "not a file but a folder"
                                                                      : "not a file but a named pipe")
                 && errors.first().contains("set aside as events.cache.damaged"),
             qPrintable(errors.first()));
    // Moved aside as it is (a link stays a link); the store starts a file.
    const QFileInfo aside(cacheFile() + QStringLiteral(".damaged"));
    QCOMPARE(aside.isSymLink(), kind == QLatin1String("link"));
    QCOMPARE(aside.isDir(), kind == QLatin1String("folder"));
    store->addAlarm(numbered(1));
    QCOMPARE(triggers(reopen()), QStringList{ "e1" });
    QVERIFY(QFileInfo(cacheFile()).isFile());
}

void TestEventCache::failedRewriteKeepsTheFile()
{
    QList<int> starts;
    const QByteArray cut = events(300, &starts).left(starts[299] + 8);
    writeFile(cacheFile(), cut);
    orvanetest::LogCapture log(1);
    {
        // The disk takes no file as large as the new one, as a full disk
        // would.
        FileSizeLimit full(cut.size() / 2);
        EventDB* store = EventDB::instance(EventDB::eOpen, folder());
        QVERIFY(store);
        QCOMPARE(triggers(store), numberedTriggers(299));
        const QStringList errors = log.messages(3);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(QStringLiteral("cannot be written anew"))
                     && !errors.first().contains(QStringLiteral("written anew with")),
                 qPrintable(errors.first()));
        // Nothing is written after it, the file stays as it was.
        store->addAlarm(numbered(400));
        EventDB::instance(EventDB::eRelease, QString());
    }
    QCOMPARE(contentOf(cacheFile()), cut);
    QCOMPARE(copiesAside(), QStringList());

    // With room again, the next start reads the events and writes the file
    // anew.
    log.clear();
    EventDB* store = reopen();
    QCOMPARE(triggers(store), numberedTriggers(299));
    QCOMPARE(log.messages(3).size(), 1);
    QVERIFY2(log.messages(3).first().contains(QStringLiteral("written anew with the 299 events read")),
             qPrintable(log.messages(3).first()));
    QCOMPARE(contentOf(cacheFile() + QStringLiteral(".damaged")), cut);
    QCOMPARE(triggers(reopen()), numberedTriggers(299));
}

void TestEventCache::killWhileRewritingKeepsTheFile()
{
    // A file with a cut end so large that reading it and writing it anew
    // take a while.
    const int records = 199999;
    QList<int> starts;
    const QByteArray cut = events(records, &starts).left(starts[records - 1] + 8);
    const QString cutAside = folder() + QStringLiteral(".cut");
    QFile::remove(cutAside);
    writeFile(cutAside, cut);
    const QString lastKept = QStringLiteral("e%1").arg(records - 1);

    // The moments the kill lands at, each seen in the folder or said by
    // the program: while it reads, once the copy is aside, once the new
    // file is being written, once it is open.
    const QString aside = cacheFile() + QStringLiteral(".damaged");
    const auto writingAnew = [] {
        const QStringList names = QDir(folder()).entryList(
            QStringList{ tq::EventCacheFile::fileName() + QStringLiteral(".*") }, QDir::Files | QDir::Hidden);
        return std::any_of(names.cbegin(), names.cend(), [](const QString& name) {
            return !name.contains(QStringLiteral(".damaged")) && !name.endsWith(QStringLiteral(".lock"));
        });
    };
    struct Moment
    {
        const char* name;
        std::function<bool()> reached;
    };
    const QList<Moment> moments{
        { "while reading", [] { return true; } },
        { "with the copy aside", [&aside] { return QFileInfo::exists(aside); } },
        { "while writing anew", writingAnew },
        { "once open", [] { return false; } },
    };
    QStringList landed;
    for (const Moment& moment : moments) {
        QDir(folder()).removeRecursively();
        QVERIFY(QDir().mkpath(folder()));
        QVERIFY(QFile::copy(cutAside, cacheFile()));
        QProcess opening;
        opening.start(QCoreApplication::applicationFilePath(),
                      { QString::fromLatin1(orvanetest::TestPrograms::runningName()),
                        QString::fromLatin1(kOpenUntilKilled), folder() });
        QVERIFY(opening.waitForStarted(10000));
        QVERIFY2(opening.waitForReadyRead(10000), "the program says nothing");
        QByteArray said = opening.readAll();
        // Looks as often as it can, until the moment or the end of the open.
        QElapsedTimer clock;
        clock.start();
        bool reached = false;
        while (!(reached = moment.reached()) && !said.contains("opened") && clock.elapsed() < 60000) {
            if (opening.waitForReadyRead(0))
                said += opening.readAll();
        }
        opening.kill();
        QVERIFY(opening.waitForFinished(10000));
        said += opening.readAll();
        landed << QStringLiteral("%1: %2").arg(QLatin1String(moment.name),
                                               reached ? QStringLiteral("reached") : QString::fromLatin1(said.simplified()));

        const QString context = QStringLiteral("killed %1").arg(QLatin1String(moment.name));
        QVERIFY2(QFileInfo(cacheFile()).isFile(), qPrintable(context));
        EventDB* store = EventDB::instance(EventDB::eOpen, folder());
        QVERIFY(store);
        QVERIFY2(store->countAlarms() == EventDB::kMaxAlarms && store->alarms().last().trigger == lastKept,
                 qPrintable(QStringLiteral("%1: %2 events read").arg(context).arg(store->countAlarms())));
        EventDB::instance(EventDB::eRelease, QString());
    }
    QFile::remove(cutAside);
    qInfo("%s", qPrintable(landed.join(QStringLiteral("; "))));
}

void TestEventCache::notAFileInPlaceWhileOpenHoldsNothingUp_data()
{
    notAFileIsRefusedAtOnce_data();
}

void TestEventCache::notAFileInPlaceWhileOpenHoldsNothingUp()
{
    QFETCH(QString, kind);
    QList<int> starts;
    writeFile(cacheFile(), threeEvents(&starts));
    EventDB* store = EventDB::instance(EventDB::eOpen, folder());
    QCOMPARE(store->countAlarms(), 3);

    // Put in the file's place while the store is open, before the next
    // event.
    QVERIFY(QFile::remove(cacheFile()));
    const QString pipe = kind == QLatin1String("link") ? folder() + QStringLiteral("/elsewhere") : cacheFile();
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(cacheFile()));
    } else {
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(pipe, cacheFile()));
    }

    // Writing into a named pipe waits until something reads from it: if the
    // store does, this reader ends the wait after a while (and stays until
    // the store is done, so that a write into the pipe finds it), and the
    // test fails instead of hanging.
    std::atomic<bool> stored(false);
    std::atomic<bool> unblocked(false);
    std::thread reader([&stored, &unblocked, pipe, kind] {
        if (kind == QLatin1String("folder"))
            return;
        for (int tick = 0; tick < 1000 && !stored; ++tick)
            QThread::msleep(20);
        if (stored)
            return;
        const int fd = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return;
        unblocked = true;
        while (!stored)
            QThread::msleep(20);
        ::close(fd);
    });
    orvanetest::LogCapture log(1);
    store->addAlarm(numbered(4));
    stored = true;
    reader.join();
    QVERIFY2(!unblocked, "the store waited for something to read from the named pipe");
    const QStringList errors = log.messages(3);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(kind == QLatin1String("folder") ? "not a file but a folder"
                                                                      : "not a file but a named pipe")
                 && errors.first().contains("set aside as events.cache.damaged"),
             qPrintable(errors.first()));
    const QFileInfo aside(cacheFile() + QStringLiteral(".damaged"));
    QCOMPARE(aside.isSymLink(), kind == QLatin1String("link"));
    QCOMPARE(aside.isDir(), kind == QLatin1String("folder"));

    // The events held, the new one too, are in a file again, and the next
    // are stored after them.
    QVERIFY(QFileInfo(cacheFile()).isFile());
    store->addAlarm(numbered(5));
    QCOMPARE(triggers(reopen()), numberedTriggers(5));
}

void TestEventCache::folderIsTheOwners()
{
    // Made by the store.
    QVERIFY(EventDB::instance(EventDB::eOpen, folder()));
    QCOMPARE(modeOf(folder()) & kAllBits, kOwnerOnly | QFile::ExeOwner);
    EventDB::instance(EventDB::eRelease, QString());

    // Made by an older version, readable by all.
    QVERIFY(QFile::setPermissions(folder(), kEveryoneReads | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
    QVERIFY(EventDB::instance(EventDB::eOpen, folder()));
    QCOMPARE(modeOf(folder()) & kAllBits, kOwnerOnly | QFile::ExeOwner);
}

void TestEventCache::killWhileStoringLosesAtMostThatEvent()
{
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    orvanetest::LogCapture log(2);
    const int kills = 20;
    int lostOne = 0;
    int cut = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        QDir(folder()).removeRecursively();
        QProcess storing;
        storing.start(QCoreApplication::applicationFilePath(),
                      { QString::fromLatin1(orvanetest::TestPrograms::runningName()),
                        QString::fromLatin1(kStoreUntilKilled), folder() });
        QVERIFY(storing.waitForStarted(10000));
        QVERIFY2(storing.waitForReadyRead(10000), "the storing program stores nothing");
        QThread::usleep(random.bounded(30000u));
        storing.kill();
        QVERIFY(storing.waitForFinished(10000));
        const QList<QByteArray> said = storing.readAllStandardOutput().split('\n');
        // The last whole line: the last event stored before the kill.
        const int stored = said.size() >= 2 ? said.at(said.size() - 2).toInt() : 0;
        QVERIFY(stored > 0);

        EventDB* store = EventDB::instance(EventDB::eOpen, folder());
        QVERIFY(store);
        const QString context = QStringLiteral("kill %1 (seed %2): %3 stored, %4 read")
                                    .arg(kill).arg(seed).arg(stored).arg(store->countAlarms());
        QVERIFY2(store->countAlarms() == stored || store->countAlarms() == stored + 1, qPrintable(context));
        const QList<EventDB::Alarm> read = store->alarms();
        for (int i = 0; i < read.size(); ++i)
            QVERIFY2(read.at(i).trigger == QStringLiteral("e%1").arg(i + 1), qPrintable(context));
        lostOne += store->countAlarms() == stored ? 1 : 0;
        EventDB::instance(EventDB::eRelease, QString());
        // A record the kill cut off is kept aside, with the file as it was,
        // and said; nothing else is.
        const QByteArray aside = contentOf(cacheFile() + QStringLiteral(".damaged"));
        if (!aside.isEmpty()) {
            ++cut;
            QVERIFY2(aside.startsWith(contentOf(cacheFile())) && aside.size() > contentOf(cacheFile()).size(),
                     qPrintable(context));
        }
        QVERIFY2(log.messages(3).size() == cut, qPrintable(context));
    }
    qInfo("%d kills, %d of them before the next event reached the file, %d in the middle of a record", kills,
          lostOne, cut);
}

void TestEventCache::boundHoldsAcrossRestarts()
{
    const int bound = EventDB::kMaxAlarms;
    EventDB* store = EventDB::instance(EventDB::eOpen, folder());
    for (int number = 1; number <= bound + 5; ++number)
        store->addAlarm(numbered(number));

    store = reopen();
    QCOMPARE(store->countAlarms(), bound);
    QCOMPARE(store->alarms().first().trigger, QStringLiteral("e6"));
    store->addAlarm(numbered(bound + 6));
    store = reopen();
    QCOMPARE(store->countAlarms(), bound);
    QCOMPARE(store->alarms().first().trigger, QStringLiteral("e7"));
    QCOMPARE(store->alarms().last().trigger, QStringLiteral("e%1").arg(bound + 6));

    // The file does not grow with every event for ever: at twice the
    // bound it holds the events kept, and no more.
    for (int number = bound + 7; number <= 2 * bound + 10; ++number)
        store->addAlarm(numbered(number));
    const qint64 kept = tq::EventCacheFile::wholeFile(store->alarms()).size();
    QVERIFY2(QFileInfo(cacheFile()).size() <= kept + 1000,
             qPrintable(QStringLiteral("%1 bytes, %2 kept").arg(QFileInfo(cacheFile()).size()).arg(kept)));
    store = reopen();
    QCOMPARE(store->countAlarms(), bound);
    QCOMPARE(store->alarms().last().trigger, QStringLiteral("e%1").arg(2 * bound + 10));
}

void TestEventCache::failedSaveStaysDue_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("until");
    const QStringList roads{ "an event", "a message seen", "clear", "the first event", "a cut file at the start" };
    for (const QString& road : roads) {
        for (const QString writer : { "no room", "a read-only folder" }) {
            for (const QString until : { "the next event", "flush", "the close" })
                QTest::addRow("%s, %s, until %s", qPrintable(road), qPrintable(writer), qPrintable(until))
                    << road << writer << until;
        }
    }
}

void TestEventCache::failedSaveStaysDue()
{
    QFETCH(QString, road);
    QFETCH(QString, writer);
    QFETCH(QString, until);

    // An earlier run's file (none before the first event): three events,
    // the first with a message; at a cut file's end, a record cut short.
    QVERIFY(QDir().mkpath(folder()));
    if (road != QLatin1String("the first event")) {
        EventDB* store = EventDB::instance(EventDB::eOpen, folder());
        EventDB::Alarm message = numbered(1);
        message.mailboxID = 1;
        store->addAlarm(message);
        store->addAlarm(numbered(2));
        store->addAlarm(numbered(3));
        EventDB::instance(EventDB::eRelease, QString());
    }
    if (road == QLatin1String("a cut file at the start")) {
        QFile file(cacheFile());
        QVERIFY(file.open(QIODevice::Append));
        file.write(tq::EventCacheFile::eventRecord(numbered(4)).left(12));
    }
    const QByteArray before = contentOf(cacheFile());

    ToldSaves saves;
    orvanetest::LogCapture log(1);
    EventDB* store = nullptr;
    {
        // Unwritable once the store is open (its opening makes the folder
        // its owner's alone, and writable), or before, where the opening
        // writes.
        const bool atTheOpening = road == QLatin1String("a cut file at the start");
        if (!atTheOpening)
            store = EventDB::instance(EventDB::eOpen, folder());
        std::unique_ptr<FileSizeLimit> full;
        std::unique_ptr<ReadOnlyFolder> readOnly;
        if (writer == QLatin1String("no room")) {
            full = std::make_unique<FileSizeLimit>(4);
        } else {
            if (atTheOpening && ::geteuid() != 0)
                QSKIP("the store's opening makes its folder writable for the user who owns it");
            readOnly = std::make_unique<ReadOnlyFolder>(folder());
            if (!readOnly->whyNot().isEmpty())
                QSKIP(qPrintable(readOnly->whyNot()));
        }
        if (atTheOpening)
            store = EventDB::instance(EventDB::eOpen, folder());
        QVERIFY(store);
        if (road == QLatin1String("a message seen"))
            QCOMPARE(store->setMessagesSeen(QStringLiteral("cam-1"), 1), 1);
        else if (road == QLatin1String("clear"))
            store->clear();
        store->addAlarm(numbered(5));
        store->addAlarm(numbered(6));

        // Told once, for the file; still due, and the file as it was.
        QCOMPARE(saves.told().size(), 1);
        QVERIFY2(saves.told().first().startsWith(cacheFile() + QStringLiteral(": ")), qPrintable(saves.told().first()));
        QVERIFY(!store->flush());
        QVERIFY(tq::FailedSaves::isDue(cacheFile()));
        QCOMPARE(saves.told().size(), 1);
        QCOMPARE(log.messages(3).size(), 1);
        QCOMPARE(contentOf(cacheFile()), before);
    }

    // Room again: what was due is written with the next event, at flush or
    // at the close, and nothing more is told.
    if (until == QLatin1String("the next event"))
        store->addAlarm(numbered(7));
    else if (until == QLatin1String("flush"))
        QVERIFY(store->flush());
    if (until != QLatin1String("the close"))
        QVERIFY(!tq::FailedSaves::isDue(cacheFile()));
    const QStringList expected = held(store);
    EventDB::instance(EventDB::eRelease, QString());
    QVERIFY(!tq::FailedSaves::isDue(cacheFile()));
    QCOMPARE(saves.told().size(), 1);
    QCOMPARE(held(reopen()), expected);
    QVERIFY(expected.contains(QStringLiteral("e6")));
    // The cut end stands beside, as the file was.
    QCOMPARE(copiesAside().size(), road == QLatin1String("a cut file at the start") ? 1 : 0);
    if (!copiesAside().isEmpty())
        QCOMPARE(contentOf(folder() + QLatin1Char('/') + copiesAside().first()), before);
}

void TestEventCache::fileSystemRefusingWritesAtTheEnd_data()
{
    QTest::addColumn<bool>("fat");
    QTest::newRow("FAT in user space") << true;
    QTest::newRow("a file system refusing writes at a file's end") << false;
}

void TestEventCache::fileSystemRefusingWritesAtTheEnd()
{
    QFETCH(bool, fat);
    std::unique_ptr<orvanetest::FatImageMount> mount;
    std::unique_ptr<tq::FakeEventCacheWrites> refusing;
    QString where = folder();
    if (fat) {
        mount = std::make_unique<orvanetest::FatImageMount>(orvanetest::TestEnvironment::current()->root(),
                                                            orvanetest::FatImageMount::eFat);
        if (!mount->isMounted())
            QSKIP(qPrintable(QStringLiteral("no FAT image can be mounted here: ") + mount->whyNot()));
        where = mount->path() + QStringLiteral("/EventCache");
    } else {
        refusing = std::make_unique<tq::FakeEventCacheWrites>();
        tq::EventCacheWrites::setInstance(refusing.get());
    }
    struct Back
    {
        ~Back()
        {
            EventDB::instance(EventDB::eRelease, QString());
            tq::EventCacheWrites::setInstance(nullptr);
        }
    } back;

    ToldSaves saves;
    EventDB* store = EventDB::instance(EventDB::eOpen, where);
    QVERIFY(store);
    for (int number = 1; number <= 20; ++number) {
        EventDB::Alarm alarm = numbered(number);
        alarm.mailboxID = number == 7 ? 2 : 0;
        store->addAlarm(alarm);
    }
    QCOMPARE(store->setMessagesSeen(QStringLiteral("cam-1"), 2), 1);
    QVERIFY(store->flush());
    QCOMPARE(saves.told(), QStringList());
    QStringList expected = held(store);
    QCOMPARE(expected.size(), 20);

    // The next run finds them, and its own events follow them.
    EventDB::instance(EventDB::eRelease, QString());
    store = EventDB::instance(EventDB::eOpen, where);
    QCOMPARE(held(store), expected);
    store->addAlarm(numbered(21));
    expected << QStringLiteral("e21");
    EventDB::instance(EventDB::eRelease, QString());
    QCOMPARE(held(EventDB::instance(EventDB::eOpen, where)), expected);
    QCOMPARE(saves.told(), QStringList());
    if (refusing)
        QVERIFY(refusing->refused() > 0);
}

static int runTestProgram(int argc, char** argv)
{
    if (argc > 2 && qstrcmp(argv[1], kStoreUntilKilled) == 0)
        return storeUntilKilled(argc, argv);
    if (argc > 2 && qstrcmp(argv[1], kOpenUntilKilled) == 0)
        return openUntilKilled(argc, argv);
    orvanetest::TestEnvironment environment;
    QCoreApplication app(argc, argv);
    orvanetest::setUpApplication(app);
    TestEventCache test;
    return QTest::qExec(&test, argc, argv);
}
ORVANE_TEST_PROGRAM(runTestProgram)

#include "tst_eventcache.moc"
