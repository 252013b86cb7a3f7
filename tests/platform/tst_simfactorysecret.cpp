#include "support/TestEnvironment.h"

#include "sim/SimCameraState.h"
#include "sim/SimFactorySecret.h"
#include "support/SimFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using tq::sim::SimCameraState;
using tq::sim::SimFactorySecret;

namespace {

const QFileDevice::Permissions kOthersOrGroup = QFileDevice::ReadGroup | QFileDevice::WriteGroup
    | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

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
// factory SIP passwords come: written as the program's other private files.
class TestSimFactorySecret : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void linkInItsPlaceIsReplacedNotFollowed_data();
    void linkInItsPlaceIsReplacedNotFollowed();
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
    QCOMPARE(written.permissions() & kOthersOrGroup, QFileDevice::Permissions());
    // Kept there: the same password at the next use.
    QCOMPARE(sipPassword(), password);
}

ORVANE_TEST_MAIN(TestSimFactorySecret)
#include "tst_simfactorysecret.moc"
