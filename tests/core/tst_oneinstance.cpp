#include "support/TestEnvironment.h"

#include "app/ClipHandover.h"
#include "app/TqApplication.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "byteio/FileUtils.h"
#include "coreapplication/CoreApplication.h"
#include "eventstore/EventCacheFile.h"
#include "eventstore/EventDB.h"
#include "byteio/LockFiles.h"
#include "coreapplication/DataFolderLock.h"
#include "support/FatImageMount.h"
#include "support/FakeHardLinks.h"
#include "support/HeldLockStep.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/OrvaneRun.h"
#include "support/Said.h"
#include "support/TestClips.h"
#include "support/TestPrograms.h"
#include "windows/TqClipWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

// The program runs once per user: a second start while it runs says so and
// ends before it touches the user's files (two instances would each keep
// their own event history in the same file and lose what the other wrote),
// or hands the clips it was given to the instance that runs. The lock of an
// instance that is gone does not hold the next start; a lock that cannot be
// taken, or a data folder that cannot be written, is named in a box.

namespace {

// The arguments that make this program a start of its own held at a step of
// taking the data folder's lock: the step and how long it is held, then
// kNoLinks for a file system that refuses hard links.
const char kStartHeld[] = "--start-held";
// The arguments that make this program a start of its own with the clips
// that follow.
const char kStartWith[] = "--start-with";
// The argument that makes this program a running instance that only holds
// the data folder's lock, followed by "listen" (it takes the first clips
// handed over, then stops answering) or "silent" (it takes no clips).
const char kHeldInstance[] = "--held-instance";
const char kNoLinks[] = "no-links";

// The roads to the data folder's lock: a file system with hard links (the
// test's folder), one without (the link seam answering as FAT does), and a
// real exFAT image.
const char kLinks[] = "links";
const char kSeamNoLinks[] = "no links";
const char kExFat[] = "exFAT";

// Answers of a start's boxes besides their buttons: a key the user presses.
const int kPressReturn = -1;
const int kPressEscape = -2;

void say(const QString& line)
{
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// A start in a process of its own: it answers each box and says on its
// standard output "box: <text>" for each box and "running" once its start
// is over; then it runs until it is ended.
int startSayingBoxes(const QStringList& arguments)
{
    QPointer<orvanetest::ModalAnswerer> answerer;
    orvanetest::OrvaneRun run;
    run.timeoutMs = 600000;
    run.arguments = arguments;
    run.prepare = [&answerer] {
        answerer = new orvanetest::ModalAnswerer(qApp);
        answerer->answer([](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return false;
            say(QStringLiteral("box: ") + box->text().replace(QLatin1Char('\n'), QLatin1Char(' ')));
            box->button(QMessageBox::Ok)->click();
            return true;
        });
    };
    run.whileRunning = [](TqApplication&) { say(QStringLiteral("running")); };
    return orvanetest::runOrvane(run);
}

// The start held at the step (it says "held" as its hold begins).
int startHeld(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    orvanetest::holdAtLockStep(tq::DataFolderLock::EStep(QByteArray(argv[2]).toInt()), QByteArray(argv[3]).toInt());
    static tq::FakeHardLinks noLinks;
    if (argc > 4 && qstrcmp(argv[4], kNoLinks) == 0)
        tq::HardLinks::setInstance(&noLinks);
    return startSayingBoxes(QStringList());
}

// An instance that holds the data folder and says "holding"; listening, it
// says "took <count>" for the first clips handed over and then stops, as a
// stuck instance does, until its standard input is closed.
int heldInstance(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    QDir().mkpath(tq::CoreApplication::dataPath());
    tq::DataFolderLock lock(tq::CoreApplication::dataLockFile());
    if (lock.take() != tq::DataFolderLock::eTaken)
        return 3;
    ClipHandover handover;
    if (qstrcmp(argv[2], "listen") == 0) {
        if (!handover.listen())
            return 4;
        QObject::connect(&handover, &ClipHandover::clipsHandedOver, [](const QStringList& clips) {
            say(QStringLiteral("took %1").arg(clips.size()));
            while (std::fgetc(stdin) != EOF) {
            }
            QCoreApplication::quit();
        });
    }
    say(QStringLiteral("holding"));
    return application.exec();
}

// Makes every clip window take as long to open as it takes on a desktop
// (about 80 ms there; here the screen is offscreen): a file manager's
// selection then keeps an instance that opens it at once busy for longer
// than a start waits for its answer.
class SlowClipWindows : public QObject
{
public:
    static constexpr int kOpeningMs = ClipHandover::kPatienceMs / 50;

    explicit SlowClipWindows(QObject* parent)
        : QObject(parent)
    {
        parent->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FileOpen)
            QThread::msleep(kOpeningMs);
        return QObject::eventFilter(watched, event);
    }
};

using orvanetest::Said;

// Tries again and again, until it ends, to open the named pipe for writing
// without waiting: that succeeds only while something reads the pipe, and
// ends that read, so that a start waiting there makes the test fail instead
// of hanging. It opens it for reading as well, which ends the wait of
// something opening it for writing (Qt does, to remove a lock it takes for
// stale).
class PipeWatch
{
public:
    explicit PipeWatch(const QString& pipe)
    {
        if (pipe.isEmpty())
            return;
        const QByteArray name = QFile::encodeName(pipe);
        m_thread = std::thread([this, name] {
            while (!m_ended) {
                struct stat seen;
                if (::lstat(name.constData(), &seen) == 0 && S_ISFIFO(seen.st_mode)) {
                    const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                    if (fd >= 0) {
                        m_readerWaited = true;
                        ::close(fd);
                    }
                    const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                    if (reader >= 0)
                        ::close(reader);
                }
                QThread::msleep(20);
            }
        });
    }
    ~PipeWatch() { end(); }
    // True when something waited, reading the pipe.
    bool end()
    {
        m_ended = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_readerWaited;
    }

private:
    std::atomic<bool> m_ended{ false };
    std::atomic<bool> m_readerWaited{ false };
    std::thread m_thread;
};

QString thisProgram()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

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
    // The detailed text of each box.
    QStringList details;
    bool storeOpenAtBox = false;
    QStringList unexpected;
};

// whileStarted runs once the start is over, before the program ends. Each
// box is answered with the button, or kPressReturn / kPressEscape; the start
// is given the arguments, and is ended after timeoutMs.
Start startHere(const std::function<void()>& whileStarted = std::function<void()>(), int answer = QMessageBox::Ok,
                const QStringList& arguments = QStringList(), int timeoutMs = 15000)
{
    Start start;
    QPointer<orvanetest::ModalAnswerer> answerer;
    orvanetest::OrvaneRun run;
    run.arguments = arguments;
    run.timeoutMs = timeoutMs;
    run.prepare = [&] {
        answerer = new orvanetest::ModalAnswerer(qApp);
        answerer->answer([&start, answer](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return false;
            start.boxes << box->text();
            start.details << box->detailedText();
            start.storeOpenAtBox = tq::EventDB::instance(tq::EventDB::eQuery, QString()) != nullptr;
            const QString shots = qEnvironmentVariable("ORVANE_SHOTS");
            if (!shots.isEmpty())
                box->grab().save(shots + QStringLiteral("/already-running.png"));
            if (answer == kPressReturn || answer == kPressEscape) {
                // To the widget with the keyboard focus, as a user's key.
                QWidget* target = QApplication::focusWidget();
                if (!target || !box->isAncestorOf(target))
                    target = box->focusWidget();
                QTest::keyClick(target ? target : box, answer == kPressReturn ? Qt::Key_Return : Qt::Key_Escape);
            } else if (QAbstractButton* button = box->button(QMessageBox::StandardButton(answer))) {
                button->click();
            } else {
                start.unexpected << QStringLiteral("no such button: ") + box->text();
                box->reject();
            }
            return true;
        });
    };
    run.whileRunning = [&start, &answerer, &whileStarted](TqApplication& app) {
        start.started = true;
        start.eventsAtStart = storedEvents();
        start.lockHolderAtStart = lockHolder();
        if (answerer)
            start.unexpected = answerer->unexpected();
        if (whileStarted)
            whileStarted();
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
    void manyClipsAreAllHandedOver();
    void clipsOpenedWhileRunningAllOpen();
    void clipsNotTakenAreNamed_data();
    void clipsNotTakenAreNamed();
    void startHeldWhileTakingTheLock_data();
    void startHeldWhileTakingTheLock();
    void startWhereLinksAreRefused_data();
    void startWhereLinksAreRefused();
    void startThatBecomesTheInstance();
    void lockOfAFormerHostName_data();
    void lockOfAFormerHostName();
    void emptyLockDoesNotHoldTheStart();
    void lockThatCannotBeTaken_data();
    void lockThatCannotBeTaken();
    void whatStandsAtALockPlace_data();
    void whatStandsAtALockPlace();
    void dataFolderThatCannotBeWritten();

private:
    // Sets up the road to the lock for this test function (kLinks,
    // kSeamNoLinks, kExFat); why it cannot be had (to skip with), else
    // empty.
    QString takeRoad(const QString& road);

    QProcess* m_first = nullptr;
    QProcess* m_second = nullptr;
    tq::FakeHardLinks m_noLinks;
    std::unique_ptr<orvanetest::FatImageMount> m_exFat;
    QByteArray m_dataHome;
};

QString TestOneInstance::takeRoad(const QString& road)
{
    if (road == QLatin1String(kSeamNoLinks)) {
        tq::HardLinks::setInstance(&m_noLinks);
    } else if (road == QLatin1String(kExFat)) {
        m_exFat = std::make_unique<orvanetest::FatImageMount>(orvanetest::TestEnvironment::current()->root(),
                                                              orvanetest::FatImageMount::eExFat);
        if (!m_exFat->isMounted())
            return QStringLiteral("no exFAT image can be mounted here: ") + m_exFat->whyNot();
        // The user's data folder on it, for the starts of other processes
        // too; the settings stay where they are.
        m_dataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_exFat->path()));
    }
    return QString();
}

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
    tq::DataFolderLock::setStepHook(tq::DataFolderLock::StepHook());
    tq::HardLinks::setInstance(nullptr);
    if (!m_dataHome.isEmpty()) {
        qputenv("XDG_DATA_HOME", m_dataHome);
        m_dataHome.clear();
    }
    m_exFat.reset();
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

void TestOneInstance::manyClipsAreAllHandedOver()
{
    // A file manager opens its selection with one start: more clips than a
    // message holds.
    int argc = 1;
    char name[] = "tst_oneinstance";
    char* argv[] = { name, nullptr };
    QCoreApplication application(argc, argv);
    const orvanetest::TestEnvironment* environment = orvanetest::TestEnvironment::current();
    QVERIFY(QDir().mkpath(environment->root() + QStringLiteral("/selection")));
    QStringList clips;
    for (int i = 1; i <= ClipHandover::kMaxClips + 2; ++i)
        clips << environment->writeFile(QStringLiteral("selection/clip-%1.tvc").arg(i), QByteArrayLiteral("TVC"));

    ClipHandover handover;
    QVERIFY(handover.listen());
    QStringList taken;
    connect(&handover, &ClipHandover::clipsHandedOver, [&taken](const QStringList& handed) { taken += handed; });
    // The second start waits for each answer: it runs beside the instance.
    std::atomic<int> handedOver{ -1 };
    std::thread second([&clips, &handedOver] { handedOver = ClipHandover::handOver(clips).isEmpty() ? 1 : 0; });
    QTRY_VERIFY_WITH_TIMEOUT(handedOver != -1, 60000);
    second.join();
    QCOMPARE(handedOver.load(), 1);
    QCOMPARE(taken, clips);
}

void TestOneInstance::clipsOpenedWhileRunningAllOpen()
{
    // A file manager opens a selection of two messages and a bit while the
    // program runs; opening the clips of one message takes the instance
    // longer than the second start waits for the answer to the next.
    const QString folder = orvanetest::TestEnvironment::current()->root() + QStringLiteral("/selection");
    QVERIFY(QDir().mkpath(folder));
    QStringList clips;
    for (int i = 1; i <= 2 * ClipHandover::kMaxClips + 2; ++i) {
        clips << folder + QStringLiteral("/clip-%1.tvc").arg(i, 3, 10, QLatin1Char('0'));
        QVERIFY(orvanetest::writeClip(clips.last(), QStringLiteral("Door"), QSize(64, 48),
                                      { 1700000000000, 1700000000100 }));
    }
    const auto clipWindows = [] {
        int shown = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            shown += qobject_cast<tq::TqClipWindow*>(widget) && widget->isVisible() ? 1 : 0;
        return shown;
    };
    QStringList said;
    int windows = -1;
    // This test is the running instance; the second start runs in a
    // process of its own, as the desktop starts it.
    const Start first = startHere(
        [this, &clips, &said, &windows, &clipWindows] {
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(ClipHandover::socketPath()), 60000);
            new SlowClipWindows(qApp);
            m_second = new QProcess;
            m_second->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            m_second->start(thisProgram(),
                            QStringList{ QString::fromLatin1(orvanetest::TestPrograms::runningName()),
                                         QString::fromLatin1(kStartWith) }
                                + clips);
            QVERIFY(m_second->waitForStarted(10000));
            QTRY_VERIFY_WITH_TIMEOUT(m_second->state() == QProcess::NotRunning, 120000);
            // It showed no box and did not start beside this one.
            said = Said(m_second).lines();
            QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
            QTRY_COMPARE_WITH_TIMEOUT(clipWindows(), clips.size(), 120000);
            windows = clipWindows();
        },
        QMessageBox::Ok, QStringList(), 600000);
    QVERIFY(first.started);
    QCOMPARE(first.boxes, QStringList());
    QCOMPARE(first.unexpected, QStringList());
    QVERIFY(m_second);
    QCOMPARE(m_second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_second->exitCode(), 0);
    QCOMPARE(windows, clips.size());
}

void TestOneInstance::clipsNotTakenAreNamed_data()
{
    QTest::addColumn<int>("given");
    // How the running instance behaves: "silent" takes no clips, "listen"
    // takes the first message and then stops answering.
    QTest::addColumn<QString>("instance");
    QTest::addColumn<int>("taken");
    QTest::newRow("instance takes no clips") << 2 << "silent" << 0;
    QTest::newRow("instance stops after one message, a few left")
        << ClipHandover::kMaxClips + 2 << "listen" << ClipHandover::kMaxClips;
    QTest::newRow("instance stops after one message, many left")
        << 2 * ClipHandover::kMaxClips + 2 << "listen" << ClipHandover::kMaxClips;
}

void TestOneInstance::clipsNotTakenAreNamed()
{
    QFETCH(int, given);
    QFETCH(QString, instance);
    QFETCH(int, taken);
    const orvanetest::TestEnvironment* environment = orvanetest::TestEnvironment::current();
    QVERIFY(QDir().mkpath(environment->root() + QStringLiteral("/selection")));
    QStringList clips;
    for (int i = 1; i <= given; ++i) {
        clips << environment->writeFile(QStringLiteral("selection/clip-%1.tvc").arg(i, 3, 10, QLatin1Char('0')),
                                        QByteArrayLiteral("TVC"));
    }
    m_first = new QProcess;
    m_first->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_first->start(thisProgram(), { QString::fromLatin1(orvanetest::TestPrograms::runningName()),
                                    QString::fromLatin1(kHeldInstance), instance });
    QVERIFY(m_first->waitForStarted(10000));
    Said first(m_first);
    QVERIFY2(first.until(QStringLiteral("holding")), qPrintable(first.lines().join(QLatin1Char('\n'))));

    const Start second = startHere(std::function<void()>(), QMessageBox::Ok, clips);
    QVERIFY(!second.started);
    QCOMPARE(second.exitCode, 0);
    if (taken > 0)
        QVERIFY2(first.until(QStringLiteral("took %1").arg(taken)),
                 qPrintable(first.lines().join(QLatin1Char('\n'))));
    QCOMPARE(second.boxes.size(), 1);
    const QString box = second.boxes.first();
    const QString details = second.details.first();
    QVERIFY2(box.contains(QStringLiteral("Orvane is already running for this user")), qPrintable(box));
    // The box names the clips not taken, a few of many in its text and all
    // in its details; none of those the instance took.
    const QStringList notTaken = clips.mid(taken);
    const int named = qMin(notTaken.size(), 10);
    for (const QString& clip : notTaken.mid(0, named))
        QVERIFY2(box.contains(clip + QLatin1Char('\n')), qPrintable(box));
    for (const QString& clip : notTaken.mid(named))
        QVERIFY2(!box.contains(clip + QLatin1Char('\n')), qPrintable(box));
    if (notTaken.size() > named) {
        QVERIFY2(box.contains(QStringLiteral("and %1 more").arg(notTaken.size() - named)), qPrintable(box));
        QCOMPARE(details, notTaken.join(QLatin1Char('\n')));
    } else {
        QCOMPARE(details, QString());
    }
    for (const QString& clip : clips.mid(0, taken)) {
        QVERIFY2(!box.contains(clip + QLatin1Char('\n')), qPrintable(box));
        QVERIFY(!details.split(QLatin1Char('\n')).contains(clip));
    }
}

void TestOneInstance::startHeldWhileTakingTheLock_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("holdMs");
    // A lock that a killed instance left, naming a process that runs.
    QTest::addColumn<bool>("leftover");
    // Descheduled on a loaded machine: longer and shorter than a start
    // takes to its lock.
    for (const int hold : { 150, 50 }) {
        QTest::addRow("made, not yet locked, held %d ms", hold)
            << kLinks << int(tq::DataFolderLock::eStepMade) << hold << false;
        QTest::addRow("locked, not yet in its place, held %d ms", hold)
            << kLinks << int(tq::DataFolderLock::eStepLocked) << hold << false;
        QTest::addRow("removing a killed instance's lock, held %d ms", hold)
            << kLinks << int(tq::DataFolderLock::eStepLeftoverHeld) << hold << true;
    }
    // Where the file system refuses hard links, the lock stands at its
    // place a moment before it is locked.
    for (const char* road : { kSeamNoLinks, kExFat }) {
        for (const int hold : { 150, 50 }) {
            QTest::addRow("%s: made beside, not yet locked, held %d ms", road, hold)
                << road << int(tq::DataFolderLock::eStepMade) << hold << false;
            QTest::addRow("%s: made in its place, not yet locked, held %d ms", road, hold)
                << road << int(tq::DataFolderLock::eStepMadeInPlace) << hold << false;
            QTest::addRow("%s: locked in its place, not yet written, held %d ms", road, hold)
                << road << int(tq::DataFolderLock::eStepLockedInPlace) << hold << false;
            QTest::addRow("%s: removing a killed instance's lock, held %d ms", road, hold)
                << road << int(tq::DataFolderLock::eStepLeftoverHeld) << hold << true;
        }
    }
}

void TestOneInstance::startHeldWhileTakingTheLock()
{
    QFETCH(QString, road);
    QFETCH(int, step);
    QFETCH(int, holdMs);
    QFETCH(bool, leftover);
    const QString whyNot = takeRoad(road);
    if (!whyNot.isEmpty())
        QSKIP(qPrintable(whyNot));
    if (leftover) {
        QVERIFY(QDir().mkpath(tq::CoreApplication::dataPath()));
        QFile lock(tq::CoreApplication::dataLockFile());
        QVERIFY(lock.open(QIODevice::WriteOnly));
        // Its number is this test's process now, which holds no lock.
        QVERIFY(lock.write(tq::LockFiles::content()) > 0);
    }
    // The first start, in a process of its own, held at the step.
    m_first = new QProcess;
    m_first->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{ QString::fromLatin1(orvanetest::TestPrograms::runningName()),
                           QString::fromLatin1(kStartHeld), QString::number(step), QString::number(holdMs) };
    if (road == QLatin1String(kSeamNoLinks))
        arguments << QString::fromLatin1(kNoLinks);
    m_first->start(thisProgram(), arguments);
    QVERIFY(m_first->waitForStarted(10000));
    Said first(m_first);
    QVERIFY2(first.until(QStringLiteral("held")), qPrintable(first.lines().join(QLatin1Char('\n'))));

    // The second, here, beside it. While it runs, the first may only end.
    const Start second = startHere([&first] { first.until(QStringLiteral("running")); });
    if (second.started)
        QVERIFY(m_first->state() == QProcess::NotRunning || m_first->waitForFinished(60000));
    else
        first.until(QStringLiteral("running"));
    const bool firstRan = first.lines().contains(QStringLiteral("running"));
    QVERIFY2(firstRan != second.started, firstRan ? "two instances ran at once" : "no instance ran");
    // The other is told.
    const QString told = QStringLiteral("Orvane is already running for this user");
    if (second.started) {
        QCOMPARE(m_first->exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_first->exitCode(), 0);
        const QStringList boxes = first.lines().filter(QStringLiteral("box: "));
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().contains(told), qPrintable(boxes.first()));
        QCOMPARE(second.lockHolderAtStart, QCoreApplication::applicationPid());
    } else {
        QCOMPARE(second.exitCode, 0);
        QCOMPARE(second.boxes.size(), 1);
        QVERIFY2(second.boxes.first().contains(told), qPrintable(second.boxes.first()));
        QCOMPARE(lockHolder(), m_first->processId());
    }
    if (road == QLatin1String(kSeamNoLinks))
        QVERIFY(m_noLinks.asked() > 0);
}

void TestOneInstance::startWhereLinksAreRefused_data()
{
    QTest::addColumn<QString>("road");
    // What stands at the lock's place: nothing, an empty lock made just now
    // or an hour ago (a start killed between making and locking it), or
    // the lock of a crashed instance.
    QTest::addColumn<QString>("found");
    QTest::addColumn<bool>("starts");
    for (const char* road : { kSeamNoLinks, kExFat }) {
        QTest::addRow("%s: no lock", road) << road << "none" << true;
        QTest::addRow("%s: empty lock being made", road) << road << "empty now" << false;
        QTest::addRow("%s: empty lock an hour old", road) << road << "empty old" << true;
        QTest::addRow("%s: crashed instance's lock", road) << road << "crashed" << true;
    }
}

void TestOneInstance::startWhereLinksAreRefused()
{
    QFETCH(QString, road);
    QFETCH(QString, found);
    QFETCH(bool, starts);
    const QString whyNot = takeRoad(road);
    if (!whyNot.isEmpty())
        QSKIP(qPrintable(whyNot));
    const QString lock = tq::CoreApplication::dataLockFile();
    QVERIFY(QDir().mkpath(tq::CoreApplication::dataPath()));
    if (found != QLatin1String("none")) {
        QFile file(lock);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // This test's process, which holds no lock.
        if (found == QLatin1String("crashed"))
            QVERIFY(file.write(tq::LockFiles::content()) > 0);
        file.close();
        if (found == QLatin1String("empty old")) {
            struct utimbuf anHourAgo;
            anHourAgo.actime = anHourAgo.modtime = std::time(nullptr) - 3600;
            QCOMPARE(::utime(QFile::encodeName(lock).constData(), &anHourAgo), 0);
        }
    }

    const Start start = startHere();
    QCOMPARE(start.started, starts);
    QCOMPARE(start.exitCode, 0);
    QCOMPARE(start.unexpected, QStringList());
    if (starts) {
        QCOMPARE(start.boxes, QStringList());
        QCOMPARE(start.lockHolderAtStart, QCoreApplication::applicationPid());
        QVERIFY(!QFileInfo::exists(lock));
    } else {
        // Another start is taking it.
        QCOMPARE(start.boxes.size(), 1);
        QVERIFY2(start.boxes.first().contains(QStringLiteral("Orvane is already running for this user")),
                 qPrintable(start.boxes.first()));
        QCOMPARE(QFileInfo(lock).size(), 0);
    }
    // Nothing of the taking is left beside it.
    QCOMPARE(QDir(tq::CoreApplication::dataPath())
                 .entryList({ QStringLiteral("instance.lock?*") }, QDir::AllEntries | QDir::Hidden | QDir::System),
             QStringList());
    if (road == QLatin1String(kSeamNoLinks))
        QVERIFY(m_noLinks.asked() > 0);
}

void TestOneInstance::startThatBecomesTheInstance()
{
    // A start's first look finds the lock held; the instance that holds it
    // ends before its second look (environmentOK), which takes it.
    QVERIFY(QDir().mkpath(tq::CoreApplication::dataPath()));
    auto instance = std::make_unique<tq::DataFolderLock>(tq::CoreApplication::dataLockFile());
    QCOMPARE(instance->take(), tq::DataFolderLock::eTaken);
    orvanetest::atLockStep(tq::DataFolderLock::eStepMade, 2, [&instance] { instance.reset(); });
    // What an earlier run left for the instance's start to clear: the
    // copy of a batch of settings it did not end.
    const QString batch = QFileInfo(tq::ApplSettings().fileName()).absolutePath() + QStringLiteral("/Orvane.batch.ini");
    QFile unfinished(batch);
    QVERIFY(unfinished.open(QIODevice::WriteOnly));
    unfinished.close();
    orvanetest::enableDebugLog();
    orvanetest::clearDebugLog();

    const Start start = startHere();
    QVERIFY(!instance);
    QVERIFY(start.started);
    QCOMPARE(start.boxes, QStringList());
    QCOMPARE(start.lockHolderAtStart, QCoreApplication::applicationPid());
    // As any instance's start: its debug log, the clean-up.
    const QStringList lines = orvanetest::debugLogLines();
    QCOMPARE(lines.filter(QStringLiteral("Welcome to Orvane")).size(), 1);
    QCOMPARE(lines.filter(QStringLiteral("tq::EventDB::instance - opened")).size(), 1);
    QVERIFY(!QFileInfo::exists(batch));
}

void TestOneInstance::lockOfAFormerHostName_data()
{
    // How the user answers the question.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("road");
    QTest::addColumn<bool>("starts");
    QTest::newRow("No") << int(QMessageBox::No) << kLinks << false;
    QTest::newRow("Return") << kPressReturn << kLinks << false;
    QTest::newRow("Escape") << kPressEscape << kLinks << false;
    QTest::newRow("Yes") << int(QMessageBox::Yes) << kLinks << true;
    QTest::newRow("Yes, where links are refused") << int(QMessageBox::Yes) << kSeamNoLinks << true;
}

void TestOneInstance::lockOfAFormerHostName()
{
    QFETCH(int, answer);
    QFETCH(QString, road);
    QFETCH(bool, starts);
    QVERIFY(takeRoad(road).isEmpty());
    // A crash left it under the computer's former name (a renamed computer,
    // a container made anew, a home folder restored on a new computer).
    const QString lock = tq::CoreApplication::dataLockFile();
    QVERIFY(QDir().mkpath(tq::CoreApplication::dataPath()));
    const QByteArray left("4242\nOrvane\nformer-name.example\n");
    QFile file(lock);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(left), qint64(left.size()));
    file.close();

    const Start start = startHere(std::function<void()>(), answer);
    QCOMPARE(start.unexpected, QStringList());
    QCOMPARE(start.boxes.size(), 1);
    const QString box = start.boxes.first();
    QVERIFY2(box.contains(lock) && box.contains(QStringLiteral("former-name.example"))
                 && box.contains(QStringLiteral("Take the lock over")),
             qPrintable(box));
    QVERIFY(!start.storeOpenAtBox);
    QCOMPARE(start.started, starts);
    if (starts) {
        QCOMPARE(start.exitCode, 0);
        QCOMPARE(start.lockHolderAtStart, QCoreApplication::applicationPid());
        QVERIFY(!QFileInfo::exists(lock));
    } else {
        QCOMPARE(start.exitCode, 1);
        // Untouched: that computer may run the program after all.
        QCOMPARE(contentOf(lock), left);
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

void TestOneInstance::whatStandsAtALockPlace_data()
{
    // The lock's place: the data folder's, the settings', the event cache's.
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("obstacle");
    // What the box or the line names.
    QTest::addColumn<QString>("found");
    for (const char* place : { "instance", "settings", "cache" }) {
        QTest::addRow("%s: named pipe", place) << place << "pipe" << "named pipe";
        QTest::addRow("%s: link to a named pipe", place) << place << "link" << "symbolic link";
        QTest::addRow("%s: folder", place) << place << "folder" << "folder";
        QTest::addRow("%s: garbled lock", place) << place << "garbled" << "names no process";
        QTest::addRow("%s: another computer's lock", place) << place << "other computer" << "elsewhere.example";
    }
}

void TestOneInstance::whatStandsAtALockPlace()
{
    QFETCH(QString, place);
    QFETCH(QString, obstacle);
    QFETCH(QString, found);
    const QString cacheFolder = QFileInfo(cacheFile()).absolutePath();
    QVERIFY(QDir().mkpath(cacheFolder));
    QVERIFY(QFile::setPermissions(cacheFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString lock = place == QLatin1String("instance") ? tq::CoreApplication::dataLockFile()
        : place == QLatin1String("settings")                ? tq::ApplSettings().fileName() + QStringLiteral(".lock")
                                                            : cacheFile() + QStringLiteral(".lock");
    QString pipe;
    if (obstacle == QLatin1String("pipe") || obstacle == QLatin1String("link")) {
        pipe = obstacle == QLatin1String("pipe") ? lock
                                                 : tq::FileUtils::userDataDir() + QStringLiteral("/Velmora/pipe");
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        if (obstacle == QLatin1String("link"))
            QVERIFY(QFile::link(pipe, lock));
    } else if (obstacle == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(lock));
    } else {
        QFile file(lock);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(obstacle == QLatin1String("garbled") ? QByteArray("\x7f\x01garbled", 9)
                                                        : QByteArray("4242\nOrvane\nelsewhere.example\n"));
    }

    orvanetest::LogCapture log(3);
    PipeWatch watch(pipe);
    const Start start = startHere(std::function<void()>(),
                                  place == QLatin1String("instance") && obstacle == QLatin1String("other computer")
                                      ? QMessageBox::No
                                      : QMessageBox::Ok);
    QVERIFY2(!watch.end(), "the start read the named pipe, waiting for something to write into it");
    const QFileInfo kept(lock);
    // The data folder's lock is not the program's to move while another
    // start may be taking it: a box names what stands there. Elsewhere the
    // start that holds the data folder sets it aside, with a line.
    if (place == QLatin1String("instance") && obstacle != QLatin1String("garbled")) {
        QVERIFY(!start.started);
        QCOMPARE(start.exitCode, 1);
        QCOMPARE(start.boxes.size(), 1);
        const QString box = start.boxes.first();
        // What another computer may hold is taken over only when the user
        // says so (here No): it is not for the user to remove.
        const bool otherComputer = obstacle == QLatin1String("other computer");
        QVERIFY2(box.contains(otherComputer ? QStringLiteral("Take the lock over")
                                            : QStringLiteral("cannot take its lock file"))
                     && box.contains(lock) && box.contains(found),
                 qPrintable(box));
        QVERIFY2(!box.contains(QStringLiteral("already running")), qPrintable(box));
        QVERIFY2(box.contains(QStringLiteral("remove")) == !otherComputer, qPrintable(box));
        QVERIFY(!start.storeOpenAtBox);
        QVERIFY(kept.exists() || kept.isSymLink());
        return;
    }
    QVERIFY(start.started);
    QCOMPARE(start.boxes, QStringList());
    const QStringList lines = log.messages(3).filter(lock);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(found) && lines.first().contains(QStringLiteral("set aside as ") + kept.fileName()
                                                                     + QStringLiteral(".damaged")),
             qPrintable(lines.first()));
    const QFileInfo aside(lock + QStringLiteral(".damaged"));
    QVERIFY(aside.exists() || aside.isSymLink());
    QCOMPARE(aside.isDir(), obstacle == QLatin1String("folder"));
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
    // In the test's folders, which it inherits.
    if (argc > 1 && qstrcmp(argv[1], kStartHeld) == 0)
        return startHeld(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], kStartWith) == 0) {
        QStringList clips;
        for (int i = 2; i < argc; ++i)
            clips << QString::fromLocal8Bit(argv[i]);
        return startSayingBoxes(clips);
    }
    if (argc > 1 && qstrcmp(argv[1], kHeldInstance) == 0)
        return heldInstance(argc, argv);
    orvanetest::TestEnvironment environment;
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    TestOneInstance test;
    return orvanetest::runTests(&test, argc, argv);
}
ORVANE_TEST_PROGRAM(runTestProgram)
#include "tst_oneinstance.moc"
