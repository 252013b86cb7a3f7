#include "appsettings/ApplSettings.h"
#include "commontools/Settings.h"
#include "app/TqApplication.h"
#include "support/LogCapture.h"
#include "support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

// The program killed at random while it saves its settings and its device
// store, then started again at once, a hundred times: every start is quick
// and finds nothing of the earlier run's unfinished saves.

namespace {

// The argument that makes this program the one that is killed.
const char kSaveUntilKilled[] = "--save-until-killed";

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

static int runTestProgram(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], kSaveUntilKilled) == 0)
        return saveUntilKilled(argc, argv);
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
