#include "appsettings/ApplSettings.h"
#include "basis/Connect.h"
#include "basis/LogTally.h"
#include "LogQt.h"
#include "basis/StBlockSignals.h"
#include "VersionNumber.h"
#include "byteio/FileUtils.h"
#include "commontools/Settings.h"
#include "support/AccessListEntry.h"
#include "support/DiskMoments.h"
#include "support/FakeFilePermissions.h"
#include "support/FatImageMount.h"
#include "support/FilesAtRest.h"
#include "support/LogCapture.h"
#include "support/TestEnvironment.h"
#include "support/WireGuard.h"

#include <QDateTime>
#include <QLockFile>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

class Ticker : public QObject
{
    Q_OBJECT
signals:
    void ticked(const QString& node);
};

class TestBasis : public QObject
{
    Q_OBJECT

private slots:
    void logLevelGating_data();
    void logLevelGating();
    void logStreamBuiltOnlyWhenAccepted();
    void logFileReceivesLinesWithPrefix();
    void logFileIsRotatedAtItsSize();
    void repeatedLinesAreCountedPerInterval();
    void qtMessagesReachTheLog();
    void watcherSeesWarningsAtEveryLevel();
    void brokenWiresAreToldApart_data();
    void brokenWiresAreToldApart();
    void perUserFoldersAreRedirected();
    void applicationSettingsStayInTestFolder();
    void settingsFileAsPersistDestination();
    void staleEmptyLockOfASettingsFile_data();
    void staleEmptyLockOfASettingsFile();
    void temporaryFilesOfInterruptedSaves();
    void batchCopyInTheWayIsSetAside();
    void batchOfAFileStampedAheadOfTheClock();
    void settingsFilesAreTheOwnersAlone_data();
    void settingsFilesAreTheOwnersAlone();
    void privateFileWhereModesAreRefused_data();
    void privateFileWhereModesAreRefused();
    void privateFileOnAStickMountedForEveryUser();
    void whoseAFileIs_data();
    void whoseAFileIs();
    void othersThroughAGroupOrAnAccessList_data();
    void othersThroughAGroupOrAnAccessList();
    void eraseRemovesTrees();
    void versionNumbers();
    void connectFailureIsLogged();
    void uniqueConnectionMadeTwiceIsNoFailure();
    void blockSignalsRestores();
};

void TestBasis::logLevelGating_data()
{
    QTest::addColumn<int>("logLevel");
    QTest::addColumn<QList<int>>("written");
    QTest::newRow("debug") << 1 << QList<int>{ 1, 2, 3, 4 };
    QTest::newRow("warning") << 2 << QList<int>{ 2, 3, 4 };
    QTest::newRow("error") << 3 << QList<int>{ 3, 4 };
    QTest::newRow("exceptions only") << 4 << QList<int>{ 4 };
}

void TestBasis::logLevelGating()
{
    QFETCH(int, logLevel);
    QFETCH(QList<int>, written);
    orvanetest::LogCapture log(logLevel);
    for (int level = 1; level <= 4; ++level)
        TQ_LOG(level) << L"line " << level;
    QList<int> seen;
    for (int level = 1; level <= 4; ++level) {
        if (!log.messages(level).isEmpty()) {
            QCOMPARE(log.messages(level), QStringList{ QStringLiteral("line %1").arg(level) });
            seen.append(level);
        }
        QCOMPARE(tq::LogQt::instance().accepts(level), written.contains(level));
    }
    QCOMPARE(seen, written);
}

void TestBasis::logStreamBuiltOnlyWhenAccepted()
{
    orvanetest::LogCapture log(3);
    int evaluated = 0;
    const auto costly = [&evaluated]() { ++evaluated; return QStringLiteral("x"); };
    TQ_LOG(1) << costly();
    QCOMPARE(evaluated, 0);
    // Also safe as the only statement of an if without braces.
    if (evaluated == 0)
        TQ_LOG(3) << costly();
    else
        QFAIL("dangling else");
    QCOMPARE(evaluated, 1);
    QCOMPARE(log.lines(), QStringList{ "[E] x" });
}

void TestBasis::logFileReceivesLinesWithPrefix()
{
    const QString path = orvanetest::TestEnvironment::current()->root() + "/test.log";
    tq::LogQt& log = tq::LogQt::instance();
    const int previous = log.level();
    QVERIFY(log.setLogFile(path, false));
    log.setDebugLogLevel();
    TQ_LOG(1) << L"TqApplication::saveNodes, saving nodeDB...";
    TQ_LOG(2) << QStringLiteral("Bonjour is not available!");
    log.setLevel(previous);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()),
             QStringLiteral("[D] TqApplication::saveNodes, saving nodeDB...\n[W] Bonjour is not available!\n"));
    QVERIFY(!log.setLogFile(orvanetest::TestEnvironment::current()->root() + "/missing/dir/x.log", true));
    QCOMPARE(log.logFile(), path);
}

void TestBasis::logFileIsRotatedAtItsSize()
{
    const QString folder = orvanetest::TestEnvironment::current()->root() + "/rotation";
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/Orvane.log";
    // The marker file, kept from an earlier run, is the user's alone and
    // already near the limit.
    QFile marker(path);
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.write(QByteArray(900, 'o') + '\n');
    marker.close();
    QVERIFY(marker.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));

    tq::LogQt& log = tq::LogQt::instance();
    const int previous = log.level();
    QVERIFY(log.setLogFile(path, true));
    log.setFileLimit(1000, 2);
    log.setDebugLogLevel();
    for (int i = 0; i < 100; ++i)
        TQ_LOG(1) << L"TestBasis::rotation -> line " << i;
    log.setLevel(previous);
    log.setFileLimit(tq::LogQt::kMaxFileBytes, tq::LogQt::kKeptFiles);

    // The file and two older ones, none beyond the limit, each of whole
    // lines; the newest lines last, the oldest gone; the marker stays.
    QDir dir(folder);
    QCOMPARE(dir.entryList(QDir::Files, QDir::Name), (QStringList{ "Orvane.log", "Orvane.log.1", "Orvane.log.2" }));
    QStringList lines;
    for (const char* name : { "Orvane.log.2", "Orvane.log.1", "Orvane.log" }) {
        QFile file(folder + "/" + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY2(text.size() <= 1000 && text.endsWith('\n'), name);
        lines << QString::fromUtf8(text).split('\n', Qt::SkipEmptyParts);
    }
    QCOMPARE(lines.last(), QStringLiteral("[D] TestBasis::rotation -> line 99"));
    const int first = 100 - lines.size();
    QVERIFY(first > 0);
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(lines.at(i), QStringLiteral("[D] TestBasis::rotation -> line %1").arg(first + i));
    const QFileDevice::Permissions others =
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    QVERIFY(!(QFile::permissions(path) & others));
}

void TestBasis::repeatedLinesAreCountedPerInterval()
{
    orvanetest::LogCapture log(2);
    tq::LogTally tally(200, 2);
    const int refused = tally.addKind(2, QStringLiteral("Door::accept - connection refused"),
                                      QStringLiteral("Door::accept -> %1 connections refused in the last %2 s"));
    const int dropped = tally.addKind(2, QStringLiteral("Door::read - connection dropped"),
                                      QStringLiteral("Door::read -> %1 connections dropped in the last %2 s"));

    // A flood: the first lines of each kind at once, the rest counted and
    // written when the interval ends.
    for (int i = 0; i < 2500; ++i)
        tally.count(refused);
    tally.count(dropped);
    QCOMPARE(log.messages(2), (QStringList{ "Door::accept - connection refused", "Door::accept - connection refused",
                                            "Door::read - connection dropped" }));
    QTRY_COMPARE(log.messages(2).size(), 4);
    QCOMPARE(log.messages(2).last(), QStringLiteral("Door::accept -> 2,498 connections refused in the last 0.2 s"));

    // While it goes on, one line per interval.
    log.clear();
    for (int i = 0; i < 10; ++i)
        tally.count(refused);
    QVERIFY(log.messages(2).isEmpty());
    QTRY_COMPARE(log.messages(2), QStringList{ "Door::accept -> 10 connections refused in the last 0.2 s" });

    // After an interval without one, the next are written at once again;
    // the count is written when the tally ends, a single repeat as itself.
    QTest::qWait(500);
    log.clear();
    for (int i = 0; i < 5; ++i)
        tally.count(refused);
    tally.count(dropped);
    tally.count(dropped);
    tally.count(dropped);
    QCOMPARE(log.messages(2).size(), 4);
    tally.flush();
    QCOMPARE(log.messages(2), (QStringList{ "Door::accept - connection refused", "Door::accept - connection refused",
                                            "Door::read - connection dropped", "Door::read - connection dropped",
                                            "Door::accept -> 3 connections refused in the last 0.2 s",
                                            "Door::read - connection dropped" }));
}

void TestBasis::qtMessagesReachTheLog()
{
    tq::LogQt::installQtHandler();
    orvanetest::LogCapture log(2);
    qWarning("something odd");
    qDebug("not at warning level");
    qInstallMessageHandler(nullptr);
    QCOMPARE(log.lines(), QStringList{ "[W] Qt: something odd" });
}

// The test support's guard against broken wires watches the log: it sees a
// warning that the log's level leaves unwritten, and the log writes only
// what its level lets through.
void TestBasis::watcherSeesWarningsAtEveryLevel()
{
    orvanetest::WireGuard::uninstall();
    QStringList watched;
    tq::LogQt::instance().setWatcher([&watched](int level, const QString& message) {
        watched << QStringLiteral("%1 %2").arg(level).arg(message);
    });
    {
        orvanetest::LogCapture log(3);
        TQ_LOG(1) << L"progress";
        TQ_LOG(2) << L"MenuHandler::connectAction - no method zoom()";
        TQ_LOG(3) << L"an error";
        QCOMPARE(log.lines(), QStringList{ "[E] an error" });
        QVERIFY(!tq::LogQt::instance().accepts(2));
    }
    tq::LogQt::instance().setWatcher(tq::LogQt::Watcher());
    orvanetest::WireGuard::install();
    QCOMPARE(watched, (QStringList{ "2 MenuHandler::connectAction - no method zoom()", "3 an error" }));
}

void TestBasis::brokenWiresAreToldApart_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("broken");
    QTest::newRow("Qt, slot") << "Qt: QObject::connect: No such slot OrvaneWindow::setPTZMode()" << true;
    QTest::newRow("Qt, signal") << "QObject::connect: No such signal QAction::pressed()" << true;
    QTest::newRow("menu handler, method") << "MenuHandler::connectAction - no method setPTZMode()" << true;
    QTest::newRow("menu handler, slot") << "MenuHandler::connectActions - no slot exit() for action 26" << true;
    QTest::newRow("relay") << "tq::EventDB::instanceCall - Receiver has no slot noSuchSlot()" << true;
    QTest::newRow("other warning") << "Qt: This plugin does not support propagateSizeHints()" << false;
    QTest::newRow("word inside another") << "no slotted camera; no methods left" << false;
}

void TestBasis::brokenWiresAreToldApart()
{
    QFETCH(QString, message);
    QFETCH(bool, broken);
    QCOMPARE(orvanetest::WireGuard::isBrokenWire(message), broken);
}

void TestBasis::perUserFoldersAreRedirected()
{
    const QString root = orvanetest::TestEnvironment::current()->root();
    QCOMPARE(tq::FileUtils::userLogDir(), root + "/state");
    QCOMPARE(tq::FileUtils::userDataDir(), root + "/data");
    QCOMPARE(tq::FileUtils::userConfigDir(), root + "/config");
    QCOMPARE(tq::FileUtils::userDesktop(), root + "/home/Desktop");
}

void TestBasis::applicationSettingsStayInTestFolder()
{
    {
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupApplication);
        settings.setValue(tq::kUserLevel, 2);
        settings.endGroup();
        QVERIFY(settings.fileName().startsWith(orvanetest::TestEnvironment::current()->root()));
        QVERIFY(settings.fileName().endsWith("/Velmora/Orvane.ini"));
    }
    tq::ApplSettings fresh;
    QCOMPARE(fresh.value(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kUserLevel)).toInt(), 2);
}

void TestBasis::settingsFileAsPersistDestination()
{
    const QString path = orvanetest::TestEnvironment::current()->root() + "/store.ini";
    {
        tq::Settings file(path, QSettings::IniFormat);
        tq::IPersistDestination* target = &file;
        target->beginGroup("Views");
        target->beginWriteArray("UsedNodes", 2);
        target->setArrayIndex(0);
        target->setValue("id", "cam-a");
        target->setArrayIndex(1);
        target->setValue("id", "cam-b");
        target->endArray();
        target->endGroup();
        target->sync();
    }
    tq::Settings file(path, QSettings::IniFormat);
    QCOMPARE(file.status(), QSettings::NoError);
    file.beginGroup("Views");
    QCOMPARE(file.beginReadArray("UsedNodes"), 2);
    file.setArrayIndex(1);
    QCOMPARE(file.value("id").toString(), QStringLiteral("cam-b"));
    QCOMPARE(file.value("missing", 7).toInt(), 7);
    file.endArray();
    file.endGroup();
}

void TestBasis::staleEmptyLockOfASettingsFile_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<bool>("held");
    QTest::addColumn<bool>("removed");
    const QByteArray process("4242\nOrvane\nhost\n");
    QTest::newRow("empty, a minute old") << true << QByteArray() << 60 << false << true;
    QTest::newRow("empty, left by a kill just now") << true << QByteArray() << 0 << false << true;
    QTest::newRow("empty, held by a living process") << true << QByteArray() << 0 << true << false;
    QTest::newRow("empty, held for a minute") << true << QByteArray() << 60 << true << false;
    QTest::newRow("empty, dated in the future") << true << QByteArray() << -60 << false << true;
    QTest::newRow("naming a process (Qt judges it)") << true << process << 60 << false << false;
    QTest::newRow("no lock") << false << QByteArray() << 60 << false << false;
}

void TestBasis::staleEmptyLockOfASettingsFile()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    QFETCH(int, ageSeconds);
    QFETCH(bool, held);
    QFETCH(bool, removed);
    const QString path = orvanetest::TestEnvironment::current()->root() + QStringLiteral("/locked.ini");
    const QString lock = path + QStringLiteral(".lock");
    QFile::remove(lock);
    QFile file(lock);
    if (exists) {
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.flush();
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
        // As Qt holds a lock it has taken (and has just begun to take).
        if (held)
            QCOMPARE(::flock(file.handle(), LOCK_EX | LOCK_NB), 0);
    }
    orvanetest::LogCapture log(2);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(tq::Settings::removeStaleEmptyLock(path), removed);
    // A lock waited for takes Qt's stale time (30 s); the bound leaves a
    // busy machine room.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(QFileInfo::exists(lock), exists && !removed);
    QCOMPARE(log.messages(2).size(), removed ? 1 : 0);
    file.close();
    if (!removed)
        return;
    // The file can be written at once again.
    clock.restart();
    tq::Settings settings(path, QSettings::IniFormat);
    settings.setValue(QStringLiteral("key"), 1);
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
}

void TestBasis::temporaryFilesOfInterruptedSaves()
{
    const QString folder = orvanetest::TestEnvironment::current()->root() + QStringLiteral("/saves");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/store.ndb");
    auto write = [&folder](const QString& name) {
        QFile file(folder + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[NodeDB]\n");
    };
    // What the program's unfinished saves left, and neighbours that only
    // look alike: the user's copies among them, also one named as a
    // settings save names its temporary file, which without the lock such
    // a save leaves is the user's.
    const QString own = QStringLiteral("store.ndb") + QLatin1String(tq::FileUtils::kUnfinishedSave);
    const QStringList left{ own + "aBcDeF", own + "Qx7pL0" };
    const QStringList kept{ "store.ndb",          "store.ndb.lock2",   "store.ndb.abcde",
                            "store.ndb.abcdefg",  "store.ndb.ab-def",  "other.ndb.aBcDeF",
                            "store.ndb.unreadable-20260101-120000", "store.ndb.backup", "store.ndb.aBcDeF",
                            own + "abcde", own + "abcdefg", "other.ndb" + QLatin1String(tq::FileUtils::kUnfinishedSave) + "aBcDeF" };
    for (const QString& name : left + kept)
        write(name);
    QVERIFY(QFile::link(folder + "/store.ndb", folder + "/store.ndb.LiNkEd"));
    QVERIFY(QFile::link(folder + "/store.ndb", folder + "/" + own + "LiNkEd"));

    // While another instance saves (holding the lock), its file stays.
    {
        QLockFile saving(path + QStringLiteral(".lock"));
        QVERIFY(saving.tryLock(0));
        QCOMPARE(tq::Settings::removeInterruptedSaves(path), 0);
        QVERIFY(QFileInfo::exists(folder + "/" + left.first()));
    }
    // Each removal said at the level a log writes by default, naming the
    // file.
    orvanetest::LogCapture log(3);
    QCOMPARE(tq::Settings::removeInterruptedSaves(path), left.size());
    const QStringList lines = log.messages(3);
    QCOMPARE(lines.size(), left.size());
    for (const QString& name : left) {
        QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                             [&](const QString& line) { return line.contains(folder + QLatin1Char('/') + name); }),
                 qPrintable(lines.join(QLatin1Char('\n'))));
    }
    QStringList expected = kept + QStringList{ "store.ndb.LiNkEd", own + "LiNkEd" };
    expected.sort();
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::System, QDir::Name), expected);
    QCOMPARE(tq::Settings::removeInterruptedSaves(folder + QStringLiteral("/missing/x.ini")), 0);
}

void TestBasis::batchCopyInTheWayIsSetAside()
{
    // A folder where the pages applied together are copied first.
    const QString settingsFile = tq::ApplSettings().fileName();
    const QString batch = QFileInfo(settingsFile).absolutePath() + QStringLiteral("/Orvane.batch.ini");
    QVERIFY(QDir().mkpath(batch + QStringLiteral("/inside")));
    {
        orvanetest::LogCapture log(3);
        tq::ApplSettings::cleanUpEarlierRuns(QStringList());
        QCOMPARE(log.messages(3).size(), 1);
        const QString line = log.messages(3).first();
        QVERIFY2(line.contains(batch) && line.contains(QStringLiteral("not a file but a folder"))
                     && line.contains(QStringLiteral("set aside as Orvane.batch.ini.damaged")),
                 qPrintable(line));
    }
    // Kept as it was.
    QVERIFY(QFileInfo(batch + QStringLiteral(".damaged/inside")).isDir());
    QVERIFY(!QFileInfo::exists(batch));

    // Two pages applied together reach the settings in one write again.
    orvanetest::DiskMoments moments(QStringList{ QFileInfo(settingsFile).absolutePath() });
    tq::ApplSettings::beginBatch();
    {
        tq::ApplSettings page;
        page.setValue(QStringLiteral("FirstPage/value"), 1);
    }
    {
        tq::ApplSettings page;
        page.setValue(QStringLiteral("SecondPage/value"), 2);
    }
    tq::ApplSettings::endBatch();
    moments.stop();
    int settingsWrites = 0;
    for (int i = 0; i < moments.count(); ++i)
        settingsWrites += moments.at(i).written == moments.relative(settingsFile) ? 1 : 0;
    QCOMPARE(settingsWrites, 1);
    tq::ApplSettings settings;
    QCOMPARE(settings.value(QStringLiteral("FirstPage/value")).toInt(), 1);
    QCOMPARE(settings.value(QStringLiteral("SecondPage/value")).toInt(), 2);
    QVERIFY(!QFileInfo::exists(batch));
}

void TestBasis::batchOfAFileStampedAheadOfTheClock()
{
    // The clock set back since the last save (or the file stamped by
    // another computer's clock): the pages applied together reach the file
    // at once, not when the clock gets there, and are read back.
    const QString settingsFile = tq::ApplSettings().fileName();
    {
        tq::ApplSettings settings;
        settings.setValue(QStringLiteral("FirstPage/value"), 1);
    }
    QFile file(settingsFile);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(3600), QFileDevice::FileModificationTime));
    file.close();
    tq::ApplSettings::beginBatch();
    {
        tq::ApplSettings page;
        page.setValue(QStringLiteral("FirstPage/value"), 2);
    }
    tq::ApplSettings::endBatch();
    tq::ApplSettings settings;
    QCOMPARE(settings.value(QStringLiteral("FirstPage/value")).toInt(), 2);
}

void TestBasis::settingsFilesAreTheOwnersAlone_data()
{
    QTest::addColumn<bool>("application");
    QTest::addColumn<bool>("existedReadable");
    QTest::newRow("application settings, new") << true << false;
    QTest::newRow("application settings of an older version") << true << true;
    QTest::newRow("device store, new") << false << false;
    QTest::newRow("device store of an older version") << false << true;
}

void TestBasis::settingsFilesAreTheOwnersAlone()
{
    QFETCH(bool, application);
    QFETCH(bool, existedReadable);
    const QString path = application ? tq::ApplSettings().fileName()
                                     : orvanetest::TestEnvironment::current()->root() + QStringLiteral("/Orvane.ndb");
    QFile::remove(path);
    if (existedReadable) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Old]\nvalue=1\n");
        file.close();
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                    | QFileDevice::ReadOther));
    }
    if (application) {
        tq::ApplSettings settings;
        settings.setValue(QStringLiteral("Secret/hash"), QStringLiteral("$argon2id$..."));
    } else {
        tq::Settings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("NodeDB/version"), 3);
        settings.sync();
        QCOMPARE(settings.status(), QSettings::NoError);
    }
    const QFileInfo saved(path);
    QVERIFY(saved.exists() && saved.size() > 0);
    QCOMPARE(saved.permissions() & orvanetest::filesatrest::kNotOwner, QFileDevice::Permissions());
    QVERIFY(saved.permissions() & QFileDevice::ReadOwner);
    QVERIFY(saved.permissions() & QFileDevice::WriteOwner);
    if (existedReadable)
        QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("Old/value")).toInt(), 1);
}

void TestBasis::privateFileWhereModesAreRefused_data()
{
    // The folder new (its mode set), there already (the file's mode alone
    // set), there and another user's, or there on a stick mounted for every
    // user (everything in it shows the mount's owner); the last two passed
    // as one of the program's own.
    QTest::addColumn<QString>("folder");
    // What the file system answers to every change of a mode.
    QTest::addColumn<int>("refusal");
    // Empty when written, else a part of the error.
    QTest::addColumn<QString>("problem");
    const QString cannotMake = QStringLiteral("cannot make the folder");
    const QString ioError = QString::fromLocal8Bit(std::strerror(EIO));
    QTest::newRow("FAT, a new folder") << "new" << EPERM << QString();
    QTest::newRow("FAT, a folder there") << "there" << EPERM << QString();
    QTest::newRow("no call in user space, a new folder") << "new" << ENOSYS << QString();
    QTest::newRow("not supported, a folder there") << "there" << int(EOPNOTSUPP) << QString();
    QTest::newRow("read-only file system, a new folder") << "new" << EROFS << cannotMake;
    QTest::newRow("input/output error, a folder there") << "there" << EIO << ioError;
    // EPERM says as well that the folder is someone else's: so it is where
    // what the user makes there shows as the user's.
    QTest::newRow("FAT's answer, a folder that is another user's") << "another user's" << EPERM << cannotMake;
    // A refusal that says nothing else: the folder is the mount's.
    QTest::newRow("no call in user space, a folder shown as another user's")
        << "another user's" << ENOSYS << QString();
    QTest::newRow("not supported, a stick mounted for every user") << "the mount's" << int(EOPNOTSUPP) << QString();
    QTest::newRow("no call in user space, a stick mounted for every user") << "the mount's" << ENOSYS << QString();
    QTest::newRow("FAT's answer, a stick mounted for every user") << "the mount's" << EPERM << QString();
    QTest::newRow("input/output error, a stick mounted for every user") << "the mount's" << EIO << cannotMake;
}

// Where the file system keeps no permissions (FAT, exFAT) and says so by
// refusing a mode, the file is written as it allows, also where the stick
// is mounted for every user and shows everything as its mount's; any other
// refusal, or a folder that is someone else's, still stops the write.
void TestBasis::privateFileWhereModesAreRefused()
{
    QFETCH(QString, folder);
    QFETCH(int, refusal);
    QFETCH(QString, problem);
    const QString place = orvanetest::TestEnvironment::current()->root() + QStringLiteral("/card/")
        + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    tq::FileUtils::erase(place);
    if (folder != QLatin1String("new"))
        QVERIFY(QDir().mkpath(place));
    const bool othersFolder = folder == QLatin1String("another user's") || folder == QLatin1String("the mount's");
    // Given away where the test may (as root); shown so by the seam
    // wherever it runs.
    if (othersFolder && ::geteuid() == 0)
        QCOMPARE(::chown(QFile::encodeName(place).constData(), 65534, 65534), 0);
    const QString path = place + QStringLiteral("/kept.json");
    tq::FakeFilePermissions refusing(refusal);
    if (othersFolder)
        refusing.showOwner(place, 65534, folder == QLatin1String("the mount's"));
    tq::FilePermissions::setInstance(&refusing);
    QString error;
    const bool written = tq::FileUtils::writePrivately(path, "kept", &error, othersFolder);
    tq::FilePermissions::setInstance(nullptr);
    QVERIFY(refusing.asked() > 0);
    if (problem.isEmpty()) {
        QVERIFY2(written, qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("kept"));
    } else {
        QVERIFY(!written);
        QVERIFY2(error.contains(problem), qPrintable(error));
        QVERIFY(!QFileInfo::exists(path));
    }
}

// A FAT image mounted for every user (fusefat: every file the user nobody's,
// everyone's to write; no call for a mode): the program's files are written
// there, in folders made and folders there, and none of them counts as
// another user's.
void TestBasis::privateFileOnAStickMountedForEveryUser()
{
    orvanetest::FatImageMount stick(orvanetest::TestEnvironment::current()->root(),
                                    orvanetest::FatImageMount::eFatForEveryUser);
    if (!stick.isMounted())
        QSKIP(qPrintable(QStringLiteral("no FAT image can be mounted for every user here: ") + stick.whyNot()));
    const QString state = stick.path() + QStringLiteral("/Velmora/Orvane/SimulatedCameras/demo.json");
    const QString layouts = stick.path() + QStringLiteral("/Velmora/Orvane.tlc");
    for (int save = 1; save <= 2; ++save) {
        QString error;
        QVERIFY2(tq::FileUtils::writePrivately(state, "state " + QByteArray::number(save), &error, true),
                 qPrintable(error));
        QVERIFY2(tq::FileUtils::writePrivately(layouts, "layouts " + QByteArray::number(save), &error),
                 qPrintable(error));
    }
    QFile file(state);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("state 2"));
    file.close();
    QVERIFY(file.remove());
    QCOMPARE(QFileInfo(layouts).ownerId(), orvanetest::FatImageMount::kMountOwner);
    QVERIFY(!tq::FileUtils::keepsPermissions(stick.path()));
    QCOMPARE(int(tq::FileUtils::ownershipOf(QFileInfo(state).absolutePath(), tq::FileUtils::eHoldsFiles).others),
             int(tq::FileUtils::eUsersAlone));
    QCOMPARE(int(tq::FileUtils::ownershipOf(layouts, tq::FileUtils::eHoldsSecret).others),
             int(tq::FileUtils::eUsersAlone));
    QVERIFY(QFile::remove(layouts));
}

void TestBasis::whoseAFileIs_data()
{
    QTest::addColumn<bool>("secret");
    // The mode made on the disk.
    QTest::addColumn<int>("mode");
    // Shown by the seam: 0 the user's own, 1 another user's, 2 another
    // user's with everything in its folder (a stick mounted for every user),
    // 3 the user's on a card's file system (a stick mounted for the user).
    QTest::addColumn<int>("shown");
    // What the file system answers to a change of a mode.
    QTest::addColumn<int>("refusal");
    QTest::addColumn<int>("others");
    const int alone = tq::FileUtils::eUsersAlone;
    const int anothers = tq::FileUtils::eAnotherUsers;
    const int mayWrite = tq::FileUtils::eOthersMayWrite;
    const int mayRead = tq::FileUtils::eOthersMayRead;
    QTest::newRow("folder, the user's") << false << 0700 << 0 << 0 << alone;
    QTest::newRow("folder, readable by others") << false << 0755 << 0 << 0 << alone;
    QTest::newRow("folder, writable by the user's own group") << false << 0775 << 0 << 0 << alone;
    QTest::newRow("folder, writable by others") << false << 0777 << 0 << 0 << mayWrite;
    QTest::newRow("folder, another user's") << false << 0755 << 1 << EPERM << anothers;
    QTest::newRow("folder, another user's and everyone's") << false << 0777 << 1 << EPERM << anothers;
    QTest::newRow("folder, a stick for every user, no call for a mode") << false << 0777 << 2 << ENOSYS << alone;
    QTest::newRow("folder, a stick for every user, FAT's answer") << false << 0777 << 2 << EPERM << alone;
    QTest::newRow("secret, the user's") << true << 0600 << 0 << 0 << alone;
    QTest::newRow("secret, readable by the group") << true << 0640 << 0 << 0 << mayRead;
    QTest::newRow("secret, readable by others") << true << 0644 << 0 << 0 << mayRead;
    QTest::newRow("secret, writable by the group") << true << 0620 << 0 << 0 << mayWrite;
    QTest::newRow("secret, another user's") << true << 0600 << 1 << EPERM << anothers;
    QTest::newRow("secret, another user's where a mode has no call") << true << 0600 << 1 << ENOSYS << alone;
    QTest::newRow("secret, a stick for every user") << true << 0777 << 2 << int(EOPNOTSUPP) << alone;
    // FAT mounted for the user answers EPERM to a mode other than its
    // mount's, as a disk does to another user's file: the kind tells.
    QTest::newRow("secret, readable by others, a stick for the user") << true << 0755 << 3 << EPERM << alone;
    QTest::newRow("secret, readable by others, a disk answering EPERM") << true << 0755 << 0 << EPERM << mayRead;
    QTest::newRow("folder, writable by others, a stick for the user") << false << 0777 << 3 << EPERM << alone;
}

// Whose a folder or a file that holds a secret is: another user's, or one
// that others may write (a secret: or read), is not the user's alone; where
// the file system keeps no permissions, as a file made there shows, what it
// shows tells nothing.
void TestBasis::whoseAFileIs()
{
    QFETCH(bool, secret);
    QFETCH(int, mode);
    QFETCH(int, shown);
    QFETCH(int, refusal);
    QFETCH(int, others);
    const QString folder = orvanetest::TestEnvironment::current()->root() + QStringLiteral("/whose/")
        + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), secret ? 0700 : mode_t(mode)) == 0);
    QString judged = folder;
    if (secret) {
        judged = folder + QStringLiteral("/secret.key");
        QVERIFY(tq::FileUtils::writePrivately(judged, QByteArray(32, 'k'), nullptr));
        QVERIFY(::chmod(QFile::encodeName(judged).constData(), mode_t(mode)) == 0);
    }
    tq::FakeFilePermissions permissions(refusal);
    // The user's group is the user's alone, wherever the test runs.
    permissions.showOtherUsersIn(tq::FilePermissions::usersGroup(), QStringList());
    if (shown == 1 || shown == 2)
        permissions.showOwner(shown == 2 ? folder : judged, 65534, shown == 2);
    permissions.showCardFileSystem(shown == 3);
    tq::FilePermissions::setInstance(&permissions);
    const tq::FileUtils::Ownership ownership =
        tq::FileUtils::ownershipOf(judged, secret ? tq::FileUtils::eHoldsSecret : tq::FileUtils::eHoldsFiles);
    QFile file(judged);
    const bool opened = !secret || file.open(QIODevice::ReadOnly);
    const tq::FileUtils::Ownership ofOpen = secret
        ? tq::FileUtils::ownershipOfOpen(file.handle(), judged, tq::FileUtils::eHoldsSecret)
        : ownership;
    tq::FilePermissions::setInstance(nullptr);
    QVERIFY(opened);
    QCOMPARE(int(ownership.others), others);
    QCOMPARE(int(ofOpen.others), others);
    QCOMPARE(ownership.owner, shown == 1 || shown == 2 ? 65534u : unsigned(::geteuid()));
    QCOMPARE(ownership.mode & 0777, unsigned(mode));
    if (others == tq::FileUtils::eUsersAlone)
        QCOMPARE(tq::FileUtils::ownershipText(ownership), QString());
    else
        QVERIFY2(tq::FileUtils::ownershipText(ownership).contains(others == tq::FileUtils::eAnotherUsers
                                                                     ? QStringLiteral("65534")
                                                                     : tq::FileUtils::permissionsText(mode_t(mode))),
                 qPrintable(tq::FileUtils::ownershipText(ownership)));
    // Judging leaves nothing behind.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             secret ? QStringList{ QStringLiteral("secret.key") } : QStringList());
}

namespace {

// An access control list as getfacl shows it, comma-separated
// ("user::rwx,user:other:rwx,mask::rwx"); "other" names the user or group
// 65534, "self" the user or the user's own group.
QList<tq::FilePermissions::AccessEntry> accessListOf(const QString& text)
{
    QList<tq::FilePermissions::AccessEntry> entries;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList fields = part.split(QLatin1Char(':'));
        const QString tag = fields.value(0);
        const QString who = fields.value(1);
        tq::FilePermissions::AccessEntry entry;
        const bool group = tag == QLatin1String("group");
        if (tag == QLatin1String("user"))
            entry.tag = who.isEmpty() ? tq::FilePermissions::eOwnerEntry : tq::FilePermissions::eUserEntry;
        else if (group)
            entry.tag = who.isEmpty() ? tq::FilePermissions::eGroupEntry : tq::FilePermissions::eNamedGroupEntry;
        else
            entry.tag = tag == QLatin1String("mask") ? tq::FilePermissions::eMaskEntry
                                                     : tq::FilePermissions::eOthersEntry;
        if (who == QLatin1String("other"))
            entry.id = 65534;
        else if (who == QLatin1String("self"))
            entry.id = group ? tq::FilePermissions::usersGroup() : tq::FilePermissions::user();
        const QString rights = fields.value(2);
        entry.rights = (rights.contains(QLatin1Char('r')) ? 4u : 0u) | (rights.contains(QLatin1Char('w')) ? 2u : 0u)
            | (rights.contains(QLatin1Char('x')) ? 1u : 0u);
        entries.append(entry);
    }
    return entries;
}

QString groupNamed(unsigned id)
{
    const struct group* entry = ::getgrgid(gid_t(id));
    return entry && entry->gr_name ? QString::fromLocal8Bit(entry->gr_name) : QString::number(id);
}

QString userNamed(unsigned id)
{
    const struct passwd* entry = ::getpwuid(uid_t(id));
    return entry && entry->pw_name ? QString::fromLocal8Bit(entry->pw_name) : QString::number(id);
}

} // namespace

void TestBasis::othersThroughAGroupOrAnAccessList_data()
{
    QTest::addColumn<bool>("secret");
    QTest::addColumn<int>("mode");
    // The group the seam shows for what is judged: "" its own on the disk
    // (the user's own group), "other" 65534 (a group the user is in
    // besides the own one).
    QTest::addColumn<QString>("group");
    // The group that another user is in (shown so by the seam; the others
    // are the user's alone): "", "self" (the user's own group), "other".
    QTest::addColumn<QString>("shared");
    // The access control list the seam shows; or, after "setfacl ", the
    // entry added on the disk.
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("others");
    // What the line says ("<group>": the user's group, "<user>", "<other
    // group>": 65534's names).
    QTest::addColumn<QString>("says");
    const int alone = tq::FileUtils::eUsersAlone;
    const int mayWrite = tq::FileUtils::eOthersMayWrite;
    const int mayRead = tq::FileUtils::eOthersMayRead;
    const QString own = QStringLiteral("user::rwx,group::r-x,other::---,");
    QTest::newRow("folder, its own group writes, no other user in it")
        << false << 0775 << "" << "" << "" << alone << "";
    QTest::newRow("folder, its own group writes, another user in it")
        << false << 0775 << "" << "self" << "" << mayWrite << "the group <group>, which other users are in, may write";
    QTest::newRow("folder, another group writes, no other user in it")
        << false << 0775 << "other" << "" << "" << alone << "";
    QTest::newRow("folder, another group writes, another user in it")
        << false << 0775 << "other" << "other" << "" << mayWrite
        << "the group <other group>, which other users are in, may write";
    QTest::newRow("secret, another group reads, no other user in it")
        << true << 0640 << "other" << "" << "" << mayRead << "others may read it (rw-r-----)";
    QTest::newRow("folder, another user named")
        << false << 0770 << "" << "" << own + "user:other:rwx,mask::rwx" << mayWrite
        << "access control list let others write into it (user:<user>";
    QTest::newRow("folder, another user named, the mask bars writing")
        << false << 0750 << "" << "" << own + "user:other:rwx,mask::r-x" << alone << "";
    QTest::newRow("folder, another group named, another user in it")
        << false << 0770 << "" << "other" << own + "group:other:-w-,mask::rwx" << mayWrite
        << "(group:<other group>;";
    QTest::newRow("folder, another group named, no other user in it")
        << false << 0770 << "" << "" << own + "group:other:-w-,mask::rwx" << alone << "";
    QTest::newRow("folder, the user named")
        << false << 0770 << "" << "" << own + "user:self:rwx,mask::rwx" << alone << "";
    QTest::newRow("folder, its own group named, no other user in it")
        << false << 0770 << "" << "" << own + "group:self:rwx,mask::rwx" << alone << "";
    QTest::newRow("folder, its own group named, another user in it")
        << false << 0770 << "" << "self" << own + "group:self:rwx,mask::rwx" << mayWrite << "(group:<group>;";
    QTest::newRow("folder, its group's entry writes, another user in it")
        << false << 0770 << "" << "self" << "user::rwx,group::rwx,other::---,user:self:rwx,mask::rwx" << mayWrite
        << "the group <group>, which other users are in";
    QTest::newRow("secret, another user named to read")
        << true << 0640 << "" << "" << "user::rw-,group::---,other::---,user:other:r--,mask::r--" << mayRead
        << "let others read it (user:<user>";
    QTest::newRow("folder, setfacl names another user")
        << false << 0700 << "" << "" << "setfacl u:65534:rwx" << mayWrite << "(user:<user>;";
    QTest::newRow("folder, setfacl names another user to read")
        << false << 0700 << "" << "" << "setfacl u:65534:rx" << alone << "";
    QTest::newRow("folder, setfacl names its own group, no other user in it")
        << false << 0700 << "" << ""
        << QStringLiteral("setfacl g:%1:rwx").arg(tq::FilePermissions::usersGroup()) << alone << "";
    QTest::newRow("secret, setfacl lets another user read")
        << true << 0600 << "" << "" << "setfacl u:65534:r" << mayRead << "let others read it (user:<user>";
}

// Others are every other user: a group, the user's own or another the user
// is in, is the user's alone only where no other user is in it (a secret's
// group never is), and a user or group that an entry of the access
// control list names counts within the list's mask, as the seam shows it
// and as setfacl leaves it on the disk (read through the path and through
// an open file).
void TestBasis::othersThroughAGroupOrAnAccessList()
{
    QFETCH(bool, secret);
    QFETCH(int, mode);
    QFETCH(QString, group);
    QFETCH(QString, shared);
    QFETCH(QString, list);
    QFETCH(int, others);
    QFETCH(QString, says);
    const QString folder = orvanetest::TestEnvironment::current()->root() + QStringLiteral("/others/")
        + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    tq::FileUtils::erase(folder);
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), secret ? 0700 : mode_t(mode)), 0);
    QString judged = folder;
    if (secret) {
        judged = folder + QStringLiteral("/secret.key");
        QVERIFY(tq::FileUtils::writePrivately(judged, QByteArray(32, 'k'), nullptr));
        QCOMPARE(::chmod(QFile::encodeName(judged).constData(), mode_t(mode)), 0);
    }
    tq::FakeFilePermissions permissions(0);
    const QStringList someone{ QStringLiteral("someone") };
    permissions.showOtherUsersIn(tq::FilePermissions::usersGroup(),
                                 shared == QLatin1String("self") ? someone : QStringList());
    permissions.showOtherUsersIn(65534, shared == QLatin1String("other") ? someone : QStringList());
    if (group == QLatin1String("other"))
        permissions.showGroup(judged, 65534);
    if (list.startsWith(QLatin1String("setfacl "))) {
        const QString whyNot = orvanetest::addAccessListEntry(judged, list.mid(8));
        if (!whyNot.isEmpty())
            QSKIP(qPrintable(whyNot));
    } else if (!list.isEmpty()) {
        permissions.showAccessList(judged, accessListOf(list));
    }
    tq::FilePermissions::setInstance(&permissions);
    const tq::FileUtils::EHolds holds = secret ? tq::FileUtils::eHoldsSecret : tq::FileUtils::eHoldsFiles;
    const tq::FileUtils::Ownership ownership = tq::FileUtils::ownershipOf(judged, holds);
    // A folder as well: QFile opens none.
    const int descriptor = ::open(QFile::encodeName(judged).constData(), O_RDONLY | O_CLOEXEC);
    const tq::FileUtils::Ownership ofOpen = tq::FileUtils::ownershipOfOpen(descriptor, judged, holds);
    tq::FilePermissions::setInstance(nullptr);
    QVERIFY(descriptor >= 0);
    ::close(descriptor);
    QCOMPARE(int(ownership.others), others);
    QCOMPARE(int(ofOpen.others), others);
    const QString line = tq::FileUtils::ownershipText(ownership);
    if (others == tq::FileUtils::eUsersAlone) {
        QCOMPARE(line, QString());
        return;
    }
    const QString expected = QString(says)
                                 .replace(QStringLiteral("<group>"), groupNamed(tq::FilePermissions::usersGroup()))
                                 .replace(QStringLiteral("<user>"), userNamed(65534))
                                 .replace(QStringLiteral("<other group>"), groupNamed(65534));
    QVERIFY2(line.contains(expected), qPrintable(line));
    QCOMPARE(tq::FileUtils::ownershipText(ofOpen), line);
}

void TestBasis::eraseRemovesTrees()
{
    const QString root = orvanetest::TestEnvironment::current()->root() + "/EventCache";
    QVERIFY(QDir().mkpath(root + "/a/b"));
    QFile file(root + "/a/b/c.dat");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(tq::FileUtils::erase(root));
    QVERIFY(!QFileInfo::exists(root));
    QVERIFY(tq::FileUtils::erase(root));
    QVERIFY(!tq::FileUtils::erase(QString()));
}

void TestBasis::versionNumbers()
{
    const tq::VersionNumber v(1, 2, 10, 4);
    QCOMPARE(v.toString(), QStringLiteral("1.2.10.4"));
    QVERIFY(tq::VersionNumber(1, 2, 9, 99) < v);
    QVERIFY(tq::VersionNumber::fromString("1.2.10.4") == v);
    QCOMPARE(tq::VersionNumber::fromString("3.1").toString(), QStringLiteral("3.1.0.0"));
    QVERIFY(!tq::VersionNumber::fromString("3.x").isValid());
    QVERIFY(!tq::VersionNumber::fromString("1.2.3.4.5").isValid());
}

void TestBasis::connectFailureIsLogged()
{
    orvanetest::LogCapture log(2);
    Ticker ticker;
    QSignalSpy spy(&ticker, SIGNAL(ticked(tq::NodeID)));
    QVERIFY(spy.isValid());
    const orvanetest::WireGuard::Expected broken(QStringLiteral("No such signal Ticker::noSuchSignal()"));
    QVERIFY(!tq::connect(&ticker, SIGNAL(noSuchSignal()), &ticker, SLOT(deleteLater())));
    QCOMPARE(log.messages(2), QStringList{ "tq::connect - failed: noSuchSignal() -> deleteLater()" });

    const tq::QtSignal signal(&ticker, "ticked(tq::NodeID)");
    QVERIFY(signal.isValid());
    QObject receiver;
    int calls = 0;
    QVERIFY(tq::connect(signal, &receiver, SLOT(deleteLater())));
    QObject::connect(&ticker, &Ticker::ticked, [&calls] { ++calls; });
    emit ticker.ticked("cam");
    QCOMPARE(calls, 1);
    QVERIFY(tq::disconnect(signal, &receiver, SLOT(deleteLater())));
}

// A unique connection made again is there already: no failure, one call.
void TestBasis::uniqueConnectionMadeTwiceIsNoFailure()
{
    orvanetest::LogCapture log(2);
    Ticker ticker;
    Ticker relay;
    QTimer timer;
    QSignalSpy relayed(&relay, SIGNAL(ticked(QString)));
    for (int i = 0; i < 2; ++i) {
        QVERIFY(tq::connect(&ticker, SIGNAL(ticked(QString)), &relay, SIGNAL(ticked(const QString&)),
                            Qt::UniqueConnection));
        QVERIFY(tq::connect(tq::QtSignal(&ticker, "ticked(QString)"), &timer, SLOT(stop()), Qt::UniqueConnection));
    }
    QCOMPARE(log.messages(2), QStringList());
    emit ticker.ticked("cam");
    QCOMPARE(relayed.count(), 1);
    // A wrong end is still a failure, unique or not.
    const orvanetest::WireGuard::Expected broken(QStringLiteral("No such slot Ticker::noSuchSlot()"));
    QVERIFY(!tq::connect(&ticker, SIGNAL(ticked(QString)), &relay, SLOT(noSuchSlot()), Qt::UniqueConnection));
    QCOMPARE(log.messages(2), QStringList{ "tq::connect - failed: ticked(QString) -> noSuchSlot()" });
}

void TestBasis::blockSignalsRestores()
{
    Ticker ticker;
    QSignalSpy spy(&ticker, &Ticker::ticked);
    {
        tq::StBlockSignals block(&ticker);
        emit ticker.ticked("a");
        {
            tq::StBlockSignals nested(&ticker);
        }
        emit ticker.ticked("b");
    }
    emit ticker.ticked("c");
    QCOMPARE(spy.count(), 1);
}

ORVANE_TEST_MAIN(TestBasis)
#include "tst_basis.moc"
