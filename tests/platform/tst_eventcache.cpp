#include "support/LogCapture.h"
#include "support/TestEnvironment.h"
#include "support/TestPrograms.h"

#include "eventstore/EventCacheFile.h"
#include "eventstore/EventDB.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

#include <zlib.h>

#include <cstdio>

// The event store keeps its events in its cache folder: they are there
// again when the store is opened anew (the program's next start), within
// the store's bound; with the data locked nothing is written; a damaged
// file is refused and set aside; a program killed while storing an event
// loses at most that event.

using tq::EventDB;

namespace {

// The argument that makes this program the one that is killed.
const char kStoreUntilKilled[] = "--store-until-killed";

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

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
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

// A file of three events as the store writes it, and where its records
// start.
QByteArray threeEvents(QList<int>* recordStarts)
{
    QByteArray bytes = tq::EventCacheFile::header();
    for (int number = 1; number <= 3; ++number) {
        recordStarts->append(bytes.size());
        bytes += tq::EventCacheFile::eventRecord(numbered(number));
    }
    return bytes;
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
    void unfinishedLastRecordIsDropped_data();
    void unfinishedLastRecordIsDropped();
    void killWhileStoringLosesAtMostThatEvent();
    void boundHoldsAcrossRestarts();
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

void TestEventCache::unfinishedLastRecordIsDropped_data()
{
    QTest::addColumn<QByteArray>("file");

    QList<int> starts;
    const QByteArray whole = threeEvents(&starts);
    QByteArray badChecksum = whole;
    badChecksum[whole.size() - 2] = char(badChecksum[whole.size() - 2] ^ 0x01);
    QTest::newRow("cut in the length") << whole.left(starts[2] + 3);
    QTest::newRow("cut after the checksum") << whole.left(starts[2] + 8);
    QTest::newRow("cut in the payload") << whole.left(whole.size() - 5);
    QTest::newRow("last payload not as written") << badChecksum;
}

void TestEventCache::unfinishedLastRecordIsDropped()
{
    QFETCH(QByteArray, file);
    writeFile(cacheFile(), file);

    orvanetest::LogCapture log(1);
    EventDB* store = EventDB::instance(EventDB::eOpen, folder());
    QCOMPARE(triggers(store), (QStringList{ "e1", "e2" }));
    QCOMPARE(log.messages(3), QStringList());
    QCOMPARE(log.messages(2).size(), 1);
    // The records that follow are read as well.
    store->addAlarm(numbered(4));
    QCOMPARE(triggers(reopen()), (QStringList{ "e1", "e2", "e4" }));
    QVERIFY(!QFileInfo::exists(cacheFile() + QStringLiteral(".damaged")));
}

void TestEventCache::killWhileStoringLosesAtMostThatEvent()
{
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    orvanetest::LogCapture log(2);
    const int kills = 20;
    int lostOne = 0;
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
    }
    QCOMPARE(log.messages(3), QStringList());
    QVERIFY(!QFileInfo::exists(cacheFile() + QStringLiteral(".damaged")));
    qInfo("%d kills, %d of them before the next event reached the file", kills, lostOne);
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

static int runTestProgram(int argc, char** argv)
{
    if (argc > 2 && qstrcmp(argv[1], kStoreUntilKilled) == 0)
        return storeUntilKilled(argc, argv);
    orvanetest::TestEnvironment environment;
    QCoreApplication app(argc, argv);
    orvanetest::setUpApplication(app);
    TestEventCache test;
    return QTest::qExec(&test, argc, argv);
}
ORVANE_TEST_PROGRAM(runTestProgram)

#include "tst_eventcache.moc"
