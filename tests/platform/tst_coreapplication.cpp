/*
 * Tests the application object on which the test program itself runs. The program creates one
 * CountingApplication, and the tests reach it through the global Qt instance, so what one test
 * leaves in it, such as the cleanup count, the nodes view or the language, is seen by the next.
 * Folder checks work below the root of the test environment, which has to exist before the
 * application does.
 */
#include "coreapplication/CoreApplication.h"
#include "coreapplication/DataFolderLock.h"
#include "byteio/FileUtils.h"
#include "devicestore/NodeDB.h"
#include "guitools/Language.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QTimer>

#include <sys/file.h>

namespace {

class CountingApplication : public tq::CoreApplication
{
public:
    // QCoreApplication keeps the reference to argc, so the caller's variable must outlive this
    // object.
    CountingApplication(int& argc, char** argv) : tq::CoreApplication(argc, argv) {}
    int cleanups = 0;
    // Replaces the real cleanup by a counter, so the application can still be used after its event
    // loop has ended.
    void cleanup() override { ++cleanups; }
    void makeNodesView() { m_nodesView.reset(new tq::NodeView(QStringLiteral("Nodes"))); }
};

// The cast is unchecked and holds only because runTestProgram creates a CountingApplication as the
// global instance.
CountingApplication* application()
{
    return static_cast<CountingApplication*>(QCoreApplication::instance());
}

} // namespace

class TestCoreApplication : public QObject
{
    Q_OBJECT

private slots:
    void cleanupRunsOnceAfterQuit();
    void environmentCheckNeedsWritableDataFolder();
    void dataPathFollowsNames();
    void dataFolderLockRemovesItsLeftovers();
    void foundAndLostCamerasReachTheNodesView();
    void languageSwitchesLocale();
};

void TestCoreApplication::cleanupRunsOnceAfterQuit()
{
    CountingApplication* app = application();
    QCOMPARE(app->cleanups, 0);
    // The zero timer fires once exec() is running. A direct call to quit() before exec() would
    // have no effect, and the loop would not end.
    QTimer::singleShot(0, app, &QCoreApplication::quit);
    app->exec();
    QCOMPARE(app->cleanups, 1);
    // A second run of the event loop also ends with quit, but the count must stay at 1.
    QTimer::singleShot(0, app, &QCoreApplication::quit);
    app->exec();
    QCOMPARE(app->cleanups, 1);
}

void TestCoreApplication::environmentCheckNeedsWritableDataFolder()
{
    CountingApplication* app = application();
    QVERIFY(app->environmentOK());
    QVERIFY(QFileInfo(tq::CoreApplication::dataPath()).isDir());

    // A data folder that cannot be made: a file stands where it should be.
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    const QString blocked = orvanetest::TestEnvironment::current()->root() + "/blocked";
    QFile file(blocked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    qputenv("XDG_DATA_HOME", QFile::encodeName(blocked));
    // The result is kept and the variable put back before the check, because a failing QVERIFY
    // returns at once and would leave the blocked folder to later tests.
    const bool ok = app->environmentOK();
    qputenv("XDG_DATA_HOME", saved);
    QVERIFY(!ok);

    // The override of 0 must win although the real data folder can be used again by now.
    tq::CoreApplication::setEnvironmentCheckOverride(0);
    QVERIFY(!app->environmentOK());
    tq::CoreApplication::setEnvironmentCheckOverride(-1);
}

void TestCoreApplication::dataPathFollowsNames()
{
    QCOMPARE(tq::CoreApplication::dataPath(),
             orvanetest::TestEnvironment::current()->root() + "/data/Velmora/Orvane");
    tq::CoreApplication::sApplicationVersion = tq::VersionNumber(3, 1, 4, 1);
    QCOMPARE(tq::CoreApplication::applicationVersion(), QStringLiteral("3.1.4.1"));
}

void TestCoreApplication::dataFolderLockRemovesItsLeftovers()
{
    const QString folder = orvanetest::TestEnvironment::current()->root() + QStringLiteral("/locked");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/instance.lock");
    // A leftover is recognised by this prefix and a suffix of six characters. "AbCdEf" matches and
    // may go; "AbCdEfG" has seven and must stay, as must ".backup", which lacks the prefix.
    const QString own = path + QLatin1String(tq::FileUtils::kUnfinishedSave);
    // Made by a start killed while it took the lock; by one taking it just
    // now (it holds what it made); the user's copies.
    QFile killed(own + QStringLiteral("AbCdEf"));
    QFile taking(own + QStringLiteral("T4k1ng"));
    QFile copy(path + QStringLiteral(".backup"));
    QFile longer(own + QStringLiteral("AbCdEfG"));
    for (QFile* file : { &killed, &taking, &copy, &longer }) {
        QVERIFY(file->open(QIODevice::WriteOnly));
        file->write("1\nOrvane\nhost\n");
        file->flush();
    }
    // The flock, and not the mere open handle, marks a file as in use: the killed file is open
    // here too and is still removed. flock belongs to the open file, so a second open in the same
    // process meets the conflict as well.
    QCOMPARE(::flock(taking.handle(), LOCK_EX | LOCK_NB), 0);

    {
        // The inner block ends the life of the lock, so that the check after it can see the lock
        // file gone.
        tq::DataFolderLock lock(path);
        QCOMPARE(lock.take(), tq::DataFolderLock::eTaken);
        QVERIFY(!QFileInfo::exists(killed.fileName()));
        for (QFile* file : { &taking, &copy, &longer })
            QVERIFY2(QFileInfo::exists(file->fileName()), qPrintable(file->fileName()));
        const QList<QPair<int, QString>> notes = lock.notes();
        // One removal gives one note; the three files that were left alone give none.
        QCOMPARE(notes.size(), 1);
        QCOMPARE(notes.first().first, 3);
        QVERIFY2(notes.first().second.contains(killed.fileName()), qPrintable(notes.first().second));
        // Held: another lock (of this process too) finds it so, naming
        // its holder.
        tq::DataFolderLock other(path);
        QCOMPARE(other.take(), tq::DataFolderLock::eHeld);
        QCOMPARE(other.holderPid(), QCoreApplication::applicationPid());
        // A refused take must leave the holder's file in place.
        QVERIFY(QFileInfo::exists(path));
    }
    // Given back.
    QVERIFY(!QFileInfo::exists(path));
}

void TestCoreApplication::foundAndLostCamerasReachTheNodesView()
{
    CountingApplication* app = application();
    // A fresh view starts empty, so the list below holds just the cameras reported here, in the
    // order of their arrival.
    app->makeNodesView();
    app->nodeInserted(QStringLiteral("cam-1"));
    app->nodeInserted(QStringLiteral("cam-2"));
    QCOMPARE(app->nodesView()->nodeIdList(), (QStringList{ "cam-1", "cam-2" }));
    app->nodeLost(QStringLiteral("cam-1"));
    QCOMPARE(app->nodesView()->nodeIdList(), QStringList{ "cam-2" });
}

void TestCoreApplication::languageSwitchesLocale()
{
    CountingApplication* app = application();
    app->setLanguage(QStringLiteral("de_DE"));
    QCOMPARE(app->language()->locale().language(), QLocale::German);
    app->setLanguage(QStringLiteral("fr_FR"));
    QCOMPARE(app->language()->locale().language(), QLocale::French);
}

static int runTestProgram(int argc, char** argv)
{
    // Built before the application and so destroyed after it: the test folders are in place for
    // the application's whole life.
    orvanetest::TestEnvironment environment;
    CountingApplication app(argc, argv);
    orvanetest::setUpApplication(app);
    TestCoreApplication test;
    return orvanetest::runTests(&test, argc, argv);
}
ORVANE_TEST_PROGRAM(runTestProgram)

#include "tst_coreapplication.moc"
