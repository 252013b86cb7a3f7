/*
 * Checks that writes to the program's settings and data files can be caught as snapshots, and that
 * a snapshot can be put back on disk. A DiskMoments object collects moments from its construction
 * until stop(), each holding the path just written and the files as they stood then. The write
 * observer of DiskWrites is tested directly as well. Each test starts with the program's folders
 * erased, so indexes and counts of moments are exact.
 */
#include "appsettings/ApplSettings.h"
#include "byteio/DiskWrites.h"
#include "byteio/FileUtils.h"
#include "commontools/Settings.h"
#include "support/DiskMoments.h"
#include "support/FilesAtRest.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QtTest>

namespace {

QString dataFile(const QString& name)
{
    return tq::FileUtils::programFolder(tq::FileUtils::userDataDir()) + QLatin1Char('/') + name;
}

const QString kIni = QStringLiteral("config/Velmora/Orvane.ini");

} // namespace

// Every write of the program's files is a moment a test can look at and
// put back on disk.
class TestDiskMoments : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void everyWriteIsAMoment();
    void deferredSettingsWriteIsAMoment();
    void restoreGivesTheMomentBack();
    void nothingIsReportedWithoutObserver();
};

void TestDiskMoments::init()
{
    tq::FileUtils::erase(tq::FileUtils::userDataDir() + QStringLiteral("/Velmora"));
    tq::FileUtils::erase(tq::FileUtils::userConfigDir() + QStringLiteral("/Velmora"));
}

void TestDiskMoments::everyWriteIsAMoment()
{
    orvanetest::DiskMoments moments;
    QCOMPARE(moments.base(), orvanetest::TestEnvironment::current()->root());
    {
        // The inner scope matters: both values are written when the settings object is destroyed,
        // so two setValue calls make one moment.
        tq::ApplSettings settings;
        settings.setValue(QStringLiteral("A/one"), 1);
        settings.setValue(QStringLiteral("A/two"), 2);
    }
    QVERIFY(tq::FileUtils::writePrivately(dataFile(QStringLiteral("Orvane.tlc")), "<layouts/>", nullptr));
    {
        tq::Settings store(dataFile(QStringLiteral("Orvane.ndb")), QSettings::IniFormat);
        store.setValue(QStringLiteral("Nodes/size"), 3);
        store.sync();
        // A sync that changes nothing makes no moment.
        store.sync();
    }
    {
        // Reading writes nothing.
        tq::ApplSettings settings;
        QCOMPARE(settings.value(QStringLiteral("A/two")).toInt(), 2);
    }
    moments.stop();
    // Written after stop(), so it must neither add a fourth moment nor show up in the ini file of
    // the last one.
    tq::ApplSettings().setValue(QStringLiteral("A/three"), 3);

    QCOMPARE(moments.count(), 3);
    QCOMPARE(moments.at(0).written, kIni);
    QVERIFY(moments.at(0).file(kIni).contains("two=2"));
    // A moment shows the files as of its own write, so the layouts file that comes second is still
    // absent here.
    QVERIFY(!moments.at(0).has(QStringLiteral("data/Velmora/Orvane/Orvane.tlc")));
    QCOMPARE(moments.at(1).written, QStringLiteral("data/Velmora/Orvane/Orvane.tlc"));
    QCOMPARE(moments.at(1).file(QStringLiteral("data/Velmora/Orvane/Orvane.tlc")), QByteArray("<layouts/>"));
    QCOMPARE(moments.at(2).written, QStringLiteral("data/Velmora/Orvane/Orvane.ndb"));
    QVERIFY(moments.at(2).file(QStringLiteral("data/Velmora/Orvane/Orvane.ndb")).contains("size=3"));
    QVERIFY(!moments.at(2).file(kIni).contains("three"));
}

void TestDiskMoments::deferredSettingsWriteIsAMoment()
{
    // Qt writes a long-lived settings object's changes on a later turn of
    // the event loop, without a sync.
    tq::ApplSettings settings;
    // The settings object outlives the check, so its destructor can't be the source of the moment;
    // QTRY_COMPARE runs the event loop that lets the write happen.
    orvanetest::DiskMoments moments;
    settings.setValue(QStringLiteral("B/later"), 7);
    QTRY_COMPARE(moments.count(), 1);
    QVERIFY(moments.at(0).file(kIni).contains("later=7"));
}

void TestDiskMoments::restoreGivesTheMomentBack()
{
    orvanetest::DiskMoments moments;
    // Each temporary writes as it is destroyed at the end of its statement, giving moment 0 with
    // "first", moment 1 with "second" and moment 2 with later.txt.
    tq::ApplSettings().setValue(QStringLiteral("C/value"), QStringLiteral("first"));
    tq::ApplSettings().setValue(QStringLiteral("C/value"), QStringLiteral("second"));
    QVERIFY(tq::FileUtils::writePrivately(dataFile(QStringLiteral("later.txt")), "later", nullptr));
    moments.stop();
    QCOMPARE(moments.count(), 3);
    QVERIFY(QFile::exists(dataFile(QStringLiteral("later.txt"))));

    // Going back to moment 0 must undo both later writes: the value is "first" again and
    // later.txt, not in that moment, is removed.
    orvanetest::DiskMoments::restore(moments.at(0));
    QCOMPARE(moments.now().files, moments.at(0).files);
    QVERIFY(!QFile::exists(dataFile(QStringLiteral("later.txt"))));
    QFile ini(moments.base() + QLatin1Char('/') + kIni);
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QVERIFY(ini.readAll().contains("value=first"));
    // Masking with kNotOwner leaves just those permission bits, and none may be set on the
    // restored file.
    QCOMPARE(ini.permissions() & orvanetest::filesatrest::kNotOwner, QFileDevice::Permissions());
}

void TestDiskMoments::nothingIsReportedWithoutObserver()
{
    QVERIFY(!tq::DiskWrites::observed());
    QStringList told;
    // The lambda holds told by reference, so the observer has to be taken out again before told
    // goes out of scope.
    tq::DiskWrites::setObserver([&told](const QString& path) { told << path; });
    QVERIFY(tq::DiskWrites::observed());
    tq::ApplSettings().setValue(QStringLiteral("D/value"), 1);
    tq::DiskWrites::setObserver(tq::DiskWrites::Observer());
    QVERIFY(!tq::DiskWrites::observed());
    tq::ApplSettings().setValue(QStringLiteral("D/value"), 2);
    // The list holds a single path: the second write went to disk, as the next line shows, but
    // nobody was told.
    QCOMPARE(told, QStringList{ tq::ApplSettings().fileName() });
    QCOMPARE(tq::ApplSettings().value(QStringLiteral("D/value")).toInt(), 2);
}

ORVANE_TEST_MAIN(TestDiskMoments)
#include "tst_diskmoments.moc"
