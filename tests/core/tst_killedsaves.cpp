#include "appsettings/ApplSettings.h"
#include "byteio/FileUtils.h"
#include "byteio/WholeVersion.h"
#include "commontools/Settings.h"
#include "app/OrvaneMain.h"
#include "app/TqApplication.h"
#include "basis/SecretStore.h"
#include "coreapplication/CoreApplication.h"
#include "devicestore/NodeDB.h"
#include "eventstore/EventCacheFile.h"
#include "eventstore/EventDB.h"
#include "sim/SimCameraState.h"
#include "sim/SimFactorySecret.h"
#include "support/LogCapture.h"
#include "support/TestEnvironment.h"
#include "windows/TqLayoutsFile.h"

#include <QElapsedTimer>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

// The program killed at random while it saves its settings and its device
// store, then started again at once, a hundred times: every start is quick
// and finds nothing of the earlier run's unfinished saves. What a start
// removes is only that: the user's own copies beside the files stay.

namespace {

// The arguments that make this program the one that is killed.
const char kSaveUntilKilled[] = "--save-until-killed";
const char kLeaveUnfinishedSaves[] = "--leave-unfinished-saves";

// Leaves what a save killed at its end leaves beside each file named after
// the first two arguments, both a settings save's (Qt's temporary file) and
// the program's own, holding each file's lock as both do; says "saving" and
// waits to be killed.
int leaveUnfinishedSaves(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orvanetest::setUpApplication(app);
    std::vector<std::unique_ptr<QLockFile>> locks;
    std::vector<std::unique_ptr<QTemporaryFile>> saves;
    for (int i = 2; i < argc; ++i) {
        const QString file = QString::fromLocal8Bit(argv[i]);
        locks.emplace_back(new QLockFile(file + QStringLiteral(".lock")));
        if (!locks.back()->tryLock(10000))
            return 1;
        // A settings save writes a file without a name and gives it one
        // beside the file just before the rename, as Qt names its
        // temporary files.
        saves.emplace_back(new QTemporaryFile(file + QStringLiteral(".XXXXXX")));
        saves.back()->setAutoRemove(false);
        if (!saves.back()->open() || saves.back()->fileName().isEmpty() || saves.back()->write("[unfinished]\n") < 0
            || !saves.back()->flush())
            return 2;
        QFile own(file + QLatin1String(tq::FileUtils::kUnfinishedSave) + QStringLiteral("r4nD0m"));
        if (!own.open(QIODevice::WriteOnly) || own.write("unfinished") < 0 || !own.flush())
            return 3;
    }
    std::fputs("saving\n", stdout);
    std::fflush(stdout);
    char ignored[16];
    while (std::fread(ignored, 1, sizeof ignored, stdin) > 0) {
    }
    return 0;
}

// Saves the settings and the device store over and over, as a running
// program does, until it is killed; says "saving" once the first save is
// done.
int saveUntilKilled(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orvanetest::setUpApplication(app);
    const QString store = TqApplication::deviceStoreFilePath();
    for (qint64 count = 1;; ++count) {
        {
            tq::ApplSettings settings;
            settings.setValue(QStringLiteral("Saves/count"), count);
        }
        {
            tq::Settings file(store, QSettings::IniFormat);
            file.setValue(QStringLiteral("NodeDB/count"), count);
            file.sync();
        }
        if (count == 1) {
            std::fputs("saving\n", stdout);
            std::fflush(stdout);
        }
    }
}

// The temporary files of unfinished saves beside the file.
QStringList temporariesOf(const QString& file)
{
    const QFileInfo info(file);
    const QString prefix = info.fileName() + QLatin1Char('.');
    QStringList found;
    for (const QString& name : info.dir().entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name.size() == prefix.size() + 6 && name.startsWith(prefix))
            found << name;
    }
    return found;
}

bool emptyLockBeside(const QString& file)
{
    const QFileInfo lock(file + QStringLiteral(".lock"));
    return lock.exists() && lock.size() == 0;
}

} // namespace

class TestKilledSaves : public QObject
{
    Q_OBJECT

private slots:
    void startsCleanAfterKillsDuringSaves();
    void userCopiesOutliveTheStart();
};

void TestKilledSaves::startsCleanAfterKillsDuringSaves()
{
    const QString settingsFile = tq::ApplSettings().fileName();
    const QString store = TqApplication::deviceStoreFilePath();
    // What the program clears at its start.
    const QStringList stores{ store, TqApplication::legacyDeviceStoreFilePath() };
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    orvanetest::LogCapture quiet(3);
    int emptyLocks = 0;
    int temporaries = 0;
    const int kills = 100;
    for (int kill = 1; kill <= kills; ++kill) {
        QProcess saver;
        // The saver is this test program again, in its own process.
        saver.start(QCoreApplication::applicationFilePath(),
                    { QString::fromLatin1(orvanetest::TestPrograms::runningName()),
                      QString::fromLatin1(kSaveUntilKilled) });
        QVERIFY(saver.waitForStarted(10000));
        QVERIFY2(saver.waitForReadyRead(10000), "the saving program does not save");
        QThread::usleep(random.bounded(20000u));
        saver.kill();
        QVERIFY(saver.waitForFinished(10000));
        emptyLocks += (emptyLockBeside(settingsFile) ? 1 : 0) + (emptyLockBeside(store) ? 1 : 0);
        temporaries += temporariesOf(settingsFile).size() + temporariesOf(store).size();

        // The next start: it clears up, reads what was saved last and saves
        // at once, without waiting for a lock.
        QElapsedTimer clock;
        clock.start();
        tq::ApplSettings::cleanUpEarlierRuns(stores);
        const QStringList left = temporariesOf(settingsFile) + temporariesOf(store);
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("kill %1 (seed %2): %3 left")
                                                .arg(kill)
                                                .arg(seed)
                                                .arg(left.join(QStringLiteral(", ")))));
        {
            tq::ApplSettings settings;
            QVERIFY(settings.value(QStringLiteral("Saves/count")).toLongLong() > 0);
            settings.setValue(QStringLiteral("Saves/started"), kill);
            settings.sync();
            QCOMPARE(settings.status(), QSettings::NoError);
        }
        {
            tq::Settings file(store, QSettings::IniFormat);
            QCOMPARE(file.status(), QSettings::NoError);
            QVERIFY(file.value(QStringLiteral("NodeDB/count")).toLongLong() > 0);
            file.setValue(QStringLiteral("NodeDB/started"), kill);
            file.sync();
            QCOMPARE(file.status(), QSettings::NoError);
        }
        // A lock waited for takes Qt's stale time (30 s); the bound leaves a
        // busy machine room.
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QStringLiteral("kill %1 (seed %2): the start took %3 ms")
                                                       .arg(kill)
                                                       .arg(seed)
                                                       .arg(clock.elapsed())));
    }
    qInfo("%d kills left %d empty locks and %d temporary files behind", kills, emptyLocks, temporaries);
}

void TestKilledSaves::userCopiesOutliveTheStart()
{
    // The files a start clears beside, each with a copy the user made.
    const QString cacheFolder = tq::CoreApplication::dataPath() + QStringLiteral("/EventCache");
    const QString cache = cacheFolder + QLatin1Char('/') + tq::EventCacheFile::fileName();
    const QString cameraState = tq::sim::SimCameraState::filePath(QStringLiteral("demo"));
    // Also the user's key, the secret of the cameras' factory values and the
    // copy of the settings that Preferences' OK writes (whose content is the
    // changes of a batch that never ended: it goes as well).
    const QString batch = QFileInfo(tq::ApplSettings().fileName()).absolutePath() + QStringLiteral("/Orvane.batch.ini");
    const QStringList files{ tq::ApplSettings().fileName(), TqApplication::deviceStoreFilePath(),
                             TqLayoutsFile::path(), cameraState, cache, tq::SecretStore::keyFilePath(),
                             tq::sim::SimFactorySecret::filePath(), batch };
    QStringList copies;
    for (const QString& file : files)
        copies << file + (file == files[1] ? ".before" : ".backup");
    const auto contentOf = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    for (const QString& path : files + copies) {
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(path == cache ? tq::EventCacheFile::header() : "the user's " + QFile::encodeName(path));
    }
    // Made long ago as well: with the time of the file copied.
    const QString oldCopy = files[0] + ".copy01";
    QVERIFY(QFile::copy(files[0], oldCopy));
    QFile old(oldCopy);
    QVERIFY(old.open(QIODevice::ReadWrite));
    QVERIFY(old.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
    old.close();
    const QStringList usersCopies = copies + QStringList{ oldCopy };
    const auto listed = [](const QString& file) {
        return QDir(QFileInfo(file).absolutePath())
            .entryList({ QFileInfo(file).fileName() + QStringLiteral(".*") }, QDir::Files | QDir::Hidden, QDir::Name);
    };

    // A run killed while it saved each of them.
    QProcess saver;
    saver.start(QCoreApplication::applicationFilePath(),
                QStringList{ QString::fromLatin1(orvanetest::TestPrograms::runningName()),
                             QString::fromLatin1(kLeaveUnfinishedSaves) }
                    + files);
    QVERIFY(saver.waitForStarted(10000));
    QVERIFY2(saver.waitForReadyRead(10000), qPrintable(QString::fromLocal8Bit(saver.readAllStandardError())));
    QStringList leftovers;
    for (const QString& file : files) {
        for (const QString& name : listed(file)) {
            const QString path = QFileInfo(file).absolutePath() + QLatin1Char('/') + name;
            // The lock, and the last whole version the program keeps.
            if (!usersCopies.contains(path) && !name.endsWith(QStringLiteral(".lock"))
                && !name.endsWith(QLatin1String(tq::WholeVersion::kEnding)))
                leftovers << path;
        }
    }
    saver.kill();
    QVERIFY(saver.waitForFinished(10000));
    // Each file: Qt's temporary file, the program's own.
    QCOMPARE(leftovers.size(), 2 * files.size());

    // The next start, as the program makes it: the files beside the
    // settings, then the event history.
    orvanetest::LogCapture log(3);
    tq::ApplSettings::cleanUpEarlierRuns(orvaneFilesClearedAtStart());
    QVERIFY(tq::EventDB::instance(tq::EventDB::eOpen, cacheFolder));
    tq::EventDB::instance(tq::EventDB::eRelease, QString());

    for (const QString& copy : usersCopies)
        QVERIFY2(contentOf(copy) == "the user's " + QFile::encodeName(copy == oldCopy ? files[0] : copy), qPrintable(copy));
    const QStringList lines = log.messages(3);
    for (const QString& leftover : leftovers) {
        QVERIFY2(!QFileInfo::exists(leftover), qPrintable(leftover));
        QVERIFY2(std::any_of(lines.cbegin(), lines.cend(), [&](const QString& line) { return line.contains(leftover); }),
                 qPrintable(leftover + QStringLiteral(" removed without a word: ") + lines.join(QLatin1Char('\n'))));
    }
    QCOMPARE(lines.size(), leftovers.size());
}

static int runTestProgram(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], kSaveUntilKilled) == 0)
        return saveUntilKilled(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], kLeaveUnfinishedSaves) == 0)
        return leaveUnfinishedSaves(argc, argv);
    orvanetest::TestEnvironment environment;
    // On a file system in memory a save waits for no disk, so the moments
    // in which a kill leaves something behind (an empty lock, a temporary
    // file) are a large share of each save instead of a rare one. The
    // saving program inherits these folders.
    QTemporaryDir memory(QStringLiteral("/dev/shm/orvane-killedsaves-XXXXXX"));
    if (memory.isValid()) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(memory.path() + QStringLiteral("/config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(memory.path() + QStringLiteral("/data")));
    }
    QApplication app(argc, argv);
    orvanetest::setUpApplication(app);
    TestKilledSaves test;
    return orvanetest::runTests(&test, argc, argv);
}
ORVANE_TEST_PROGRAM(runTestProgram)

#include "tst_killedsaves.moc"
