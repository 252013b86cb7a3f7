#include "support/TestEnvironment.h"

#include "sim/SimCameraConfig.h"
#include "sim/SimCameraState.h"
#include "sim/SimFactorySecret.h"
#include "support/FilesAtRest.h"
#include "support/KeyFileChange.h"
#include "support/LogCapture.h"
#include "support/SimFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using tq::sim::SimCameraState;
using tq::sim::SimFactorySecret;

namespace {


// A factory password of the demonstration side door, derived from the
// secret.
QString sipPassword()
{
    return SimFactorySecret::password(QString::fromLatin1(orvanetest::demo::kSideDoor), QStringLiteral("sip/sidedoor"));
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

// The installation's secret from which the demonstration door stations'
// factory SIP passwords come: written as the program's other private files,
// and never replaced without a word.
class TestSimFactorySecret : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void linkInItsPlaceIsReplacedNotFollowed_data();
    void linkInItsPlaceIsReplacedNotFollowed();
    void replacedSecretIsLoggedByDefault_data();
    void replacedSecretIsLoggedByDefault();
    void keptWhileItsKeyIsAway_data();
    void keptWhileItsKeyIsAway();
};

void TestSimFactorySecret::init()
{
    orvanetest::resetSimulation();
    QFile::remove(SimFactorySecret::filePath());
}

void TestSimFactorySecret::cleanup()
{
    SimCameraState::discard();
    QFile::remove(SimFactorySecret::filePath());
}

void TestSimFactorySecret::linkInItsPlaceIsReplacedNotFollowed_data()
{
    QTest::addColumn<bool>("dangling");
    QTest::newRow("link to a file outside") << false;
    QTest::newRow("link to a missing file outside") << true;
}

void TestSimFactorySecret::linkInItsPlaceIsReplacedNotFollowed()
{
    QFETCH(bool, dangling);
    const QString outside = orvanetest::TestEnvironment::current()->root() + QStringLiteral("/outside.txt");
    QFile::remove(outside);
    if (!dangling)
        orvanetest::TestEnvironment::current()->writeFile(QStringLiteral("outside.txt"), "keep me");
    const QString path = SimFactorySecret::filePath();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(QFile::link(outside, path));

    const QString password = sipPassword();
    QVERIFY(!password.isEmpty());
    QCOMPARE(QFileInfo::exists(outside), !dangling);
    if (!dangling)
        QCOMPARE(contentOf(outside), QByteArray("keep me"));
    const QFileInfo written(path);
    QVERIFY(!written.isSymLink());
    QVERIFY(written.isFile());
    QCOMPARE(written.permissions() & orvanetest::filesatrest::kNotOwner, QFileDevice::Permissions());
    // Kept there: the same password at the next use.
    QCOMPARE(sipPassword(), password);
}

void TestSimFactorySecret::replacedSecretIsLoggedByDefault_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("reason");
    // A new installation, or one whose simulated cameras were all given
    // back to the factory (the folder deleted): nothing derived from a
    // secret is kept, a new one replaces none.
    QTest::newRow("first use") << "first use" << QString();
    QTest::newRow("deleted") << "delete" << "it is missing";
    QTest::newRow("emptied") << "empty" << "it is empty";
    QTest::newRow("damaged") << "damage" << "it cannot be opened with the user's key";
    // Larger than a sealed secret is: not read at all (a file its owner
    // cannot read is refused alike, but not to the superuser tests may run as).
    QTest::newRow("too large to be one") << "enlarge" << "it cannot be read";
}

void TestSimFactorySecret::replacedSecretIsLoggedByDefault()
{
    QFETCH(QString, change);
    QFETCH(QString, reason);
    const QString path = SimFactorySecret::filePath();
    // The secret as the program draws it at its first start, and the
    // demonstration cameras' state kept with it.
    QVERIFY(SimCameraState::start());
    const QString before = sipPassword();
    tq::sim::SimCameraConfig::of(QString::fromLatin1(orvanetest::demo::kSideDoor))
        ->captureBackup(0, QStringLiteral("factory"));
    QVERIFY(SimCameraState::flush());
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(QFileInfo::exists(SimCameraState::filePath(QStringLiteral("demo"))));
    SimCameraState::finish();

    if (change == QLatin1String("first use")) {
        SimCameraState::discard();
        QVERIFY(QFile::remove(path));
    } else if (change == QLatin1String("delete")) {
        QVERIFY(QFile::remove(path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        if (change == QLatin1String("damage"))
            file.write(QByteArray(72, 'x'));
        else if (change == QLatin1String("enlarge"))
            file.write(QByteArray(8192, 'x'));
    }

    // At the level the program logs at by default.
    orvanetest::LogCapture log(3);
    const QString after = sipPassword();
    QVERIFY(after != before);
    const QStringList lines = log.messages(3);
    if (reason.isEmpty()) {
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join(QLatin1Char('\n'))));
        return;
    }
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(reason) && lines.first().contains(path)
                 && lines.first().contains(QStringLiteral("new factory passwords")),
             qPrintable(lines.first()));
    QVERIFY(!lines.first().contains(before) && !lines.first().contains(after));
    // Written in its place: the same passwords from now on.
    QCOMPARE(sipPassword(), after);
}

void TestSimFactorySecret::keptWhileItsKeyIsAway_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("key taken away") << int(orvanetest::KeyFileChange::eTakenAway);
    QTest::newRow("key damaged") << int(orvanetest::KeyFileChange::eDamaged);
    QTest::newRow("another computer's key") << int(orvanetest::KeyFileChange::eAnotherComputers);
}

// A secret sealed with a key that is not at hand (judged by the settings'
// values it sealed) is not the file's fault: it stays as it is, the run makes do with values of its own, and the key
// put back gives the factory values of before.
void TestSimFactorySecret::keptWhileItsKeyIsAway()
{
    QFETCH(int, change);
    const QString path = SimFactorySecret::filePath();
    orvanetest::KeyFileChange key;
    QVERIFY(SimCameraState::start());
    const QString before = sipPassword();
    tq::sim::SimCameraConfig::of(QString::fromLatin1(orvanetest::demo::kSideDoor))
        ->captureBackup(0, QStringLiteral("factory"));
    QVERIFY(SimCameraState::flush());
    SimCameraState::finish();
    const QByteArray sealed = contentOf(path);

    orvanetest::judgeKeyByASealedSetting();
    key.make(orvanetest::KeyFileChange::EChange(change));
    orvanetest::LogCapture log(3);
    const QString during = sipPassword();
    QVERIFY(during != before);
    // The same for the whole run, and said once.
    QCOMPARE(sipPassword(), during);
    const QStringList lines = log.messages(3).filter(QStringLiteral("SimFactorySecret"));
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QStringLiteral("kept as it is")) && lines.first().contains(path),
             qPrintable(lines.first()));
    QCOMPARE(contentOf(path), sealed);

    QVERIFY(key.putBack());
    QCOMPARE(sipPassword(), before);
    QCOMPARE(contentOf(path), sealed);
}

ORVANE_TEST_MAIN(TestSimFactorySecret)
#include "tst_simfactorysecret.moc"
