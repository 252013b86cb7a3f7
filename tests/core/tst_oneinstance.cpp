#include "support/TestEnvironment.h"

#include "app/TqApplication.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "byteio/FileUtils.h"
#include "coreapplication/CoreApplication.h"
#include "eventstore/EventCacheFile.h"
#include "eventstore/EventDB.h"
#include "support/ModalAnswerer.h"
#include "support/OrvaneRun.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>

#include <ctime>

#include <utime.h>

// The program runs once per user: a second start while it runs says so and
// ends before it touches the user's files (two instances would each keep
// their own event history in the same file and lose what the other wrote).
// The lock of an instance that is gone does not hold the next start.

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
    void emptyLockDoesNotHoldTheStart();

private:
    QProcess* m_first = nullptr;
};

void TestOneInstance::init()
{
    tq::FileUtils::erase(tq::FileUtils::userDataDir() + QStringLiteral("/Velmora"));
    tq::FileUtils::erase(tq::FileUtils::userConfigDir() + QStringLiteral("/Velmora"));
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
    if (m_first) {
        m_first->kill();
        m_first->waitForFinished(10000);
        delete m_first;
        m_first = nullptr;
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
