#include "support/TestEnvironment.h"

#include "app/ClipHandover.h"
#include "app/TqApplication.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "byteio/FileUtils.h"
#include "coreapplication/CoreApplication.h"
#include "eventstore/EventCacheFile.h"
#include "eventstore/EventDB.h"
#include "support/ModalAnswerer.h"
#include "support/OrvaneRun.h"
#include "support/TestClips.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>

#include <ctime>

#include <utime.h>

// The program runs once per user: a second start while it runs says so and
// ends before it touches the user's files (two instances would each keep
// their own event history in the same file and lose what the other wrote),
// or hands the clips it was given to the instance that runs. The lock of an
// instance that is gone does not hold the next start; a lock that cannot be
// taken, or a data folder that cannot be written, is named in a box.

namespace {

QString cacheFile()
{
    return tq::CoreApplication::dataPath() + QStringLiteral("/EventCache/") + tq::EventCacheFile::fileName();
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The process that holds the data folder's lock; 0 when none does.
qint64 lockHolder()
{
    QLockFile lock(tq::CoreApplication::dataLockFile());
    qint64 pid = 0;
    QString host;
    QString application;
    return lock.getLockInfo(&pid, &host, &application) ? pid : 0;
}

int storedEvents()
{
    const tq::EventDB* store = tq::EventDB::instance(tq::EventDB::eQuery, QString());
    return store ? store->countAlarms() : -1;
}

// What a start in this process met: whether it got past its start, the
// boxes it showed.
struct Start
{
    int exitCode = -1;
    bool started = false;
    int eventsAtStart = -1;
    qint64 lockHolderAtStart = 0;
    QStringList boxes;
    bool storeOpenAtBox = false;
    QStringList unexpected;
};

Start startHere()
{
    Start start;
    QPointer<orvanetest::ModalAnswerer> answerer;
    orvanetest::OrvaneRun run;
    run.prepare = [&] {
        answerer = new orvanetest::ModalAnswerer(qApp);
        answerer->answer([&start](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return false;
            start.boxes << box->text();
            start.storeOpenAtBox = tq::EventDB::instance(tq::EventDB::eQuery, QString()) != nullptr;
            const QString shots = qEnvironmentVariable("ORVANE_SHOTS");
            if (!shots.isEmpty())
                box->grab().save(shots + QStringLiteral("/already-running.png"));
            box->button(QMessageBox::Ok)->click();
            return true;
        });
    };
    run.whileRunning = [&start, &answerer](TqApplication& app) {
        start.started = true;
        start.eventsAtStart = storedEvents();
        start.lockHolderAtStart = lockHolder();
        if (answerer)
            start.unexpected = answerer->unexpected();
        app.exit();
    };
    start.exitCode = orvanetest::runOrvane(run);
    return start;
}

} // namespace

class TestOneInstance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void secondStartEnds();
    void secondStartHandsClipsOver();
    void handedOverIsChecked_data();
    void handedOverIsChecked();
    void emptyLockDoesNotHoldTheStart();
    void lockThatCannotBeTaken_data();
    void lockThatCannotBeTaken();
    void dataFolderThatCannotBeWritten();

private:
    QProcess* m_first = nullptr;
    QProcess* m_second = nullptr;
};

void TestOneInstance::init()
{
    tq::FileUtils::erase(tq::FileUtils::userDataDir() + QStringLiteral("/Velmora"));
    tq::FileUtils::erase(tq::FileUtils::userConfigDir() + QStringLiteral("/Velmora"));
    // The stream markers of a test before would take this test program's
    // own output at its next start here.
    for (const char* stream : { "/Velmora/Orvane_stdout.log", "/Velmora/Orvane_stderr.log" })
        tq::FileUtils::erase(tq::FileUtils::userLogDir() + QLatin1String(stream));
    // A normal start (no wizard) at the live view; any free port, as the
    // test programs run side by side.
    tq::ApplSettings settings;
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kFirstTime), false);
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kUserLevel), 0);
    settings.setValue(
        QStringLiteral("%1/%2/%3").arg(tq::kGroupPreferences, tq::kGroupNotifications, tq::kNotificationPort), 0);
}

void TestOneInstance::cleanup()
{
    for (QProcess** process : { &m_second, &m_first }) {
        if (*process) {
            (*process)->kill();
            (*process)->waitForFinished(10000);
            delete *process;
            *process = nullptr;
        }
    }
}

void TestOneInstance::secondStartEnds()
{
    const QString program = qEnvironmentVariable("ORVANE_BINARY");
    QVERIFY2(!program.isEmpty(), "ORVANE_BINARY names the built program");
    // The history of earlier runs.
    QList<tq::EventDB::Alarm> history;
    for (int number = 1; number <= 2; ++number) {
        tq::EventDB::Alarm alarm;
        alarm.nodeID = QStringLiteral("cam-1");
        alarm.time = QDateTime(QDate(2024, 5, 1), QTime(8, number), Qt::UTC);
        history << alarm;
    }
    const QByteArray stored = tq::EventCacheFile::wholeFile(history);
    QVERIFY(tq::FileUtils::writePrivately(cacheFile(), stored, nullptr));

    // The first instance, in a process of its own, with the user's folders
    // of this test; it is running once its event store is open.
    orvanetest::enableDebugLog();
    m_first = new QProcess;
    m_first->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_first->start(program, QStringList());
    QVERIFY(m_first->waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(orvanetest::debugLogLines().filter(QStringLiteral("tq::EventDB::instance - opened")).size()
                                 == 1,
                             60000);

    // The second, here, after the first ran for an hour (Qt takes a lock
    // older than 30 s for stale unless its holder still holds it): it says
    // so and ends before its start.
    const QByteArray lockName = QFile::encodeName(tq::CoreApplication::dataLockFile());
    struct utimbuf anHourAgo;
    anHourAgo.actime = anHourAgo.modtime = std::time(nullptr) - 3600;
    QCOMPARE(::utime(lockName.constData(), &anHourAgo), 0);
    const Start second = startHere();
    QCOMPARE(second.exitCode, 0);
    QVERIFY2(!second.started, "a second instance started beside the first");
    QCOMPARE(second.boxes.size(), 1);
    QVERIFY2(second.boxes.first().contains(QStringLiteral("Orvane is already running for this user")),
             qPrintable(second.boxes.first()));
    QVERIFY(!second.storeOpenAtBox);
    QCOMPARE(orvanetest::debugLogLines().filter(QStringLiteral("tq::EventDB::instance - opened")).size(), 1);
    QCOMPARE(m_first->state(), QProcess::Running);
    QCOMPARE(lockHolder(), m_first->processId());
    QCOMPARE(contentOf(cacheFile()), stored);

    // The first ends as a crash ends it: its lock is left behind, and does
    // not hold the next start, which finds the history.
    m_first->kill();
    QVERIFY(m_first->waitForFinished(10000));
    QVERIFY(QFileInfo::exists(tq::CoreApplication::dataLockFile()));
    const Start next = startHere();
    QCOMPARE(next.exitCode, 0);
    QVERIFY(next.started);
    QCOMPARE(next.boxes, QStringList());
    QCOMPARE(next.unexpected, QStringList());
    QCOMPARE(next.eventsAtStart, 2);
    QCOMPARE(next.lockHolderAtStart, QCoreApplication::applicationPid());
    // Released at the end.
    QVERIFY(!QFileInfo::exists(tq::CoreApplication::dataLockFile()));
}

void TestOneInstance::secondStartHandsClipsOver()
{
    const QString program = qEnvironmentVariable("ORVANE_BINARY");
    QVERIFY2(!program.isEmpty(), "ORVANE_BINARY names the built program");
    const QString folder = orvanetest::TestEnvironment::current()->root() + QStringLiteral("/downloads");
    QVERIFY(QDir().mkpath(folder));
    const QString clip = folder + QStringLiteral("/door.tvc");
    QVERIFY(orvanetest::writeClip(clip, QStringLiteral("Door"), QSize(64, 48), { 1700000000000, 1700000000100 }));

    // The first instance, with every log marker: its standard streams go to
    // the two files, its lines to the debug log. It takes clips once its
    // start is over and its socket is there: at the Beginner's level, whose
    // start offers no camera wizard.
    tq::ApplSettings settings;
    settings.setValue(QStringLiteral("%1/%2").arg(tq::kGroupApplication, tq::kUserLevel), 1);
    settings.sync();
    orvanetest::enableDebugLog();
    const QString streams = tq::FileUtils::userLogDir() + QStringLiteral("/Velmora/Orvane_std");
    for (const QString& stream : { streams + "out.log", streams + "err.log" }) {
        QFile marker(stream);
        QVERIFY(marker.open(QIODevice::WriteOnly));
    }
    m_first = new QProcess;
    m_first->start(program, QStringList());
    QVERIFY(m_first->waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(ClipHandover::socketPath()), 60000);
    QCOMPARE(QFileInfo(ClipHandover::socketPath()).permissions() & (QFile::ReadOther | QFile::WriteOther),
             QFile::Permissions());
    const QStringList firstLines = orvanetest::debugLogLines();
    // What the first wrote to its streams is older than any later write.
    struct utimbuf anHourAgo;
    anHourAgo.actime = anHourAgo.modtime = std::time(nullptr) - 3600;
    QMap<QString, QPair<QDateTime, QByteArray>> streamFiles;
    for (const QString& stream : { streams + "out.log", streams + "err.log" }) {
        QCOMPARE(::utime(QFile::encodeName(stream).constData(), &anHourAgo), 0);
        streamFiles.insert(stream, qMakePair(QFileInfo(stream).lastModified(), contentOf(stream)));
    }

    // The desktop opens the clip: a start in the clip's folder with its name.
    m_second = new QProcess;
    m_second->setWorkingDirectory(folder);
    m_second->setProcessChannelMode(QProcess::ForwardedChannels);
    m_second->start(program, QStringList{ QStringLiteral("door.tvc") });
    QVERIFY(m_second->waitForStarted(10000));
    // It ends by itself, without a box (which no one would answer here).
    QVERIFY2(m_second->waitForFinished(30000), "the second start did not end");
    QCOMPARE(m_second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_second->exitCode(), 0);

    // The first opens the clip as at its start.
    QTRY_VERIFY_WITH_TIMEOUT(
        orvanetest::debugLogLines().contains(QStringLiteral("[D] TqApplication::notify - open file: ") + clip),
        20000);
    QTRY_VERIFY_WITH_TIMEOUT(
        orvanetest::debugLogLines().filter(QStringLiteral("TqClipWindow::openClip() -> creating node hint for ") + clip)
                .size()
            == 1,
        20000);
    QCOMPARE(m_first->state(), QProcess::Running);
    QCOMPARE(lockHolder(), m_first->processId());
    // The first's files are as it left them: its streams, and a debug log
    // of its own lines only.
    for (auto it = streamFiles.cbegin(); it != streamFiles.cend(); ++it) {
        QCOMPARE(QFileInfo(it.key()).lastModified(), it.value().first);
        QCOMPARE(contentOf(it.key()), it.value().second);
    }
    const QStringList lines = orvanetest::debugLogLines();
    QCOMPARE(lines.mid(0, firstLines.size()), firstLines);
    QCOMPARE(lines.filter(QStringLiteral("Welcome to Orvane")).size(), 1);
}

void TestOneInstance::handedOverIsChecked_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QStringList>("taken");
    const QString root = orvanetest::TestEnvironment::current()->root();
    const QString clip = root + QStringLiteral("/a.tvc");
    const QString folder = root + QStringLiteral("/clips");
    const QString notes = root + QStringLiteral("/notes.txt");
    const QByteArray greeting = QByteArrayLiteral("Orvane clips 1\n");
    QByteArray many = greeting;
    for (int i = 0; i <= ClipHandover::kMaxClips; ++i)
        many += clip.toUtf8() + '\n';
    QTest::newRow("clip and folder") << greeting + clip.toUtf8() + '\n' + folder.toUtf8() + "\n\n"
                                     << QStringList{ clip, folder };
    QTest::newRow("no clip left out") << greeting + notes.toUtf8() + '\n' + clip.toUtf8() + "\n\n"
                                      << QStringList{ clip };
    QTest::newRow("relative path") << greeting + QByteArrayLiteral("a.tvc\n\n") << QStringList();
    QTest::newRow("control byte") << greeting + clip.toUtf8() + "\x1b[2J\n\n" << QStringList();
    QTest::newRow("path too long") << greeting + '/' + QByteArray(ClipHandover::kMaxPathBytes, 'a') + "\n\n"
                                   << QStringList();
    QTest::newRow("too many") << many + '\n' << QStringList();
    QTest::newRow("no greeting") << clip.toUtf8() + "\n\n" << QStringList();
    QTest::newRow("endless") << greeting + QByteArray(ClipHandover::kMaxPathBytes * (ClipHandover::kMaxClips + 2), '/')
                             << QStringList();
}

void TestOneInstance::handedOverIsChecked()
{
    QFETCH(QByteArray, sent);
    QFETCH(QStringList, taken);
    // Each start makes its own application object; this test needs one
    // for the sockets.
    int argc = 1;
    char name[] = "tst_oneinstance";
    char* argv[] = { name, nullptr };
    QCoreApplication application(argc, argv);
    const orvanetest::TestEnvironment* environment = orvanetest::TestEnvironment::current();
    environment->writeFile(QStringLiteral("a.tvc"), QByteArrayLiteral("TVC"));
    environment->writeFile(QStringLiteral("notes.txt"), QByteArrayLiteral("notes"));
    QVERIFY(QDir().mkpath(environment->root() + QStringLiteral("/clips")));

    ClipHandover handover;
    QVERIFY(handover.listen());
    const QFileInfo socketFolder(QFileInfo(ClipHandover::socketPath()).path());
    QCOMPARE(socketFolder.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QSignalSpy handedOver(&handover, &ClipHandover::clipsHandedOver);
    QLocalSocket peer;
    peer.connectToServer(ClipHandover::socketPath());
    QVERIFY(peer.waitForConnected(5000));
    QSignalSpy ended(&peer, &QLocalSocket::disconnected);
    peer.write(sent);
    QVERIFY(ended.wait(10000));
    const QByteArray answer = peer.readAll();
    if (taken.isEmpty()) {
        QCOMPARE(answer, QByteArray());
        QCOMPARE(handedOver.size(), 0);
    } else {
        QCOMPARE(answer, QByteArrayLiteral("taken\n"));
        QCOMPARE(handedOver.size(), 1);
        QCOMPARE(handedOver.first().first().toStringList(), taken);
    }
}

void TestOneInstance::emptyLockDoesNotHoldTheStart()
{
    // A kill between making the lock and writing its holder into it leaves
    // it empty.
    QVERIFY(QDir().mkpath(tq::CoreApplication::dataPath()));
    QFile lock(tq::CoreApplication::dataLockFile());
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.close();
    // Qt would take it for stale only 30 s after it was made.
    const Start start = startHere();
    QVERIFY(start.started);
    QCOMPARE(start.boxes, QStringList());
}

void TestOneInstance::lockThatCannotBeTaken_data()
{
    // What stands at the lock's place when no instance runs.
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("folder") << "folder";
    QTest::newRow("broken link") << "link";
}

void TestOneInstance::lockThatCannotBeTaken()
{
    QFETCH(QString, obstacle);
    const QString lock = tq::CoreApplication::dataLockFile();
    QVERIFY(QDir().mkpath(tq::CoreApplication::dataPath()));
    if (obstacle == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(lock));
    else
        QVERIFY(QFile::link(tq::CoreApplication::dataPath() + QStringLiteral("/gone"), lock));

    const Start start = startHere();
    QVERIFY(!start.started);
    QCOMPARE(start.exitCode, 1);
    QCOMPARE(start.boxes.size(), 1);
    QVERIFY2(start.boxes.first().contains(QStringLiteral("cannot take its lock file")), qPrintable(start.boxes.first()));
    QVERIFY2(start.boxes.first().contains(lock), qPrintable(start.boxes.first()));
    QVERIFY2(!start.boxes.first().contains(QStringLiteral("already running")), qPrintable(start.boxes.first()));
    QVERIFY(!start.storeOpenAtBox);
    // Left for the user to remove.
    QVERIFY(QFileInfo(lock).isDir() || QFileInfo(lock).isSymLink());
}

void TestOneInstance::dataFolderThatCannotBeWritten()
{
    // A file where the organisation's data folder should be.
    const QString blocked = tq::FileUtils::userDataDir() + QStringLiteral("/Velmora");
    QFile file(blocked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    const Start start = startHere();
    QVERIFY(!start.started);
    QCOMPARE(start.exitCode, 1);
    QCOMPARE(start.boxes.size(), 1);
    QVERIFY2(start.boxes.first().contains(QStringLiteral("cannot create or write its data folder")),
             qPrintable(start.boxes.first()));
    QVERIFY2(start.boxes.first().contains(tq::CoreApplication::dataPath()), qPrintable(start.boxes.first()));
    QVERIFY(QFileInfo(blocked).isFile());
}

// The program makes its own application object for each start.
static int runTestProgram(int argc, char** argv)
{
    orvanetest::TestEnvironment environment;
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    TestOneInstance test;
    return orvanetest::runTests(&test, argc, argv);
}
ORVANE_TEST_PROGRAM(runTestProgram)
#include "tst_oneinstance.moc"
