#include "appblocks/ApplSettings.h"
#include "basis/Connect.h"
#include "basis/LogQt.h"
#include "basis/StBlockSignals.h"
#include "basis/VersionNumber.h"
#include "byteio/FileUtils.h"
#include "commontools/Settings.h"
#include "support/LogCapture.h"
#include "support/TestEnvironment.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTimer>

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
    void qtMessagesReachTheLog();
    void perUserFoldersAreRedirected();
    void applicationSettingsStayInTestFolder();
    void settingsFileAsPersistDestination();
    void staleEmptyLockOfASettingsFile_data();
    void staleEmptyLockOfASettingsFile();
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

void TestBasis::qtMessagesReachTheLog()
{
    tq::LogQt::installQtHandler();
    orvanetest::LogCapture log(2);
    qWarning("something odd");
    qDebug("not at warning level");
    qInstallMessageHandler(nullptr);
    QCOMPARE(log.lines(), QStringList{ "[W] Qt: something odd" });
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
    QTest::addColumn<bool>("removed");
    const QByteArray process("4242\nOrvane\nhost\n");
    QTest::newRow("empty, a minute old") << true << QByteArray() << 60 << true;
    QTest::newRow("empty, a few seconds old") << true << QByteArray() << tq::Settings::kEmptyLockStaleSeconds << true;
    QTest::newRow("empty, just made (another instance)") << true << QByteArray() << 0 << false;
    QTest::newRow("empty, dated in the future") << true << QByteArray() << -60 << true;
    QTest::newRow("naming a process (Qt judges it)") << true << process << 60 << false;
    QTest::newRow("no lock") << false << QByteArray() << 60 << false;
}

void TestBasis::staleEmptyLockOfASettingsFile()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    QFETCH(int, ageSeconds);
    QFETCH(bool, removed);
    const QString path = orvanetest::TestEnvironment::current()->root() + QStringLiteral("/locked.ini");
    const QString lock = path + QStringLiteral(".lock");
    QFile::remove(lock);
    if (exists) {
        QFile file(lock);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
    }
    orvanetest::LogCapture log(2);
    QCOMPARE(tq::Settings::removeStaleEmptyLock(path), removed);
    QCOMPARE(QFileInfo::exists(lock), exists && !removed);
    QCOMPARE(log.messages(2).size(), removed ? 1 : 0);
    if (!removed)
        return;
    // The file can be written at once again.
    tq::Settings settings(path, QSettings::IniFormat);
    settings.setValue(QStringLiteral("key"), 1);
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);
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
