#include "byteio/FailedSaves.h"
#include "commontools/ReportingSettings.h"
#include "support/DiskFull.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A value of the file as it stands on disk, read from a copy: a settings
// object on the file itself shares what the program holds.
QVariant onDisk(const QString& path, const QString& key)
{
    const QString copy = path + QStringLiteral(".copy.ini");
    QFile::remove(copy);
    if (!QFile::copy(path, copy))
        return QVariant();
    const QVariant value = QSettings(copy, QSettings::IniFormat).value(key);
    QFile::remove(copy);
    return value;
}

const QString kAdded = QStringLiteral("Added/Key");

enum Road
{
    eSync, // an explicit sync()
    eDeferred, // the write Qt makes on a later turn after a change
    eNextObject // a new settings object writes what another one left
};

} // namespace

// A settings write counts only when the whole new file is on disk: a write
// the disk cuts short leaves the file as it was, whole, and the change due
// in what the program holds; a settings object that only reads reports
// nothing.
class TestSettingsSaves : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void writeCutShortLeavesTheFileWhole_data();
    void writeCutShortLeavesTheFileWhole();
    void readingAfterAFailedSaveTellsNothing();
    void rewriteOfWhatIsOnDiskIsNeverDue();

private:
    // A settings file of many keys, whole on disk.
    QString wholeFile();

    std::unique_ptr<QTemporaryDir> m_folder;
    QStringList m_told;
};

void TestSettingsSaves::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_told.clear();
    tq::FailedSaves::reset();
    tq::FailedSaves::setTeller([this](const QString& path, const QString&) { m_told.append(path); });
}

void TestSettingsSaves::cleanup()
{
    tq::FailedSaves::reset();
    m_folder.reset();
}

QString TestSettingsSaves::wholeFile()
{
    const QString path = m_folder->filePath(QStringLiteral("Orvane.ini"));
    {
        tq::ReportingSettings settings(path, QSettings::IniFormat);
        for (int i = 0; i < 60; ++i)
            settings.setValue(QStringLiteral("Group%1/Key%2").arg(i % 4).arg(i), QStringLiteral("value %1").arg(i));
        settings.sync();
    }
    return path;
}

void TestSettingsSaves::writeCutShortLeavesTheFileWhole_data()
{
    QTest::addColumn<int>("road");
    QTest::addColumn<bool>("partRoom");
    QTest::addColumn<bool>("room");
    const QList<QPair<const char*, Road>> roads{ { "sync", eSync },
                                                 { "deferred write", eDeferred },
                                                 { "next settings object", eNextObject } };
    for (const auto& road : roads) {
        QTest::addRow("%s, room", road.first) << int(road.second) << false << true;
        QTest::addRow("%s, room for part of the new file", road.first) << int(road.second) << true << false;
        QTest::addRow("%s, no room", road.first) << int(road.second) << false << false;
    }
}

void TestSettingsSaves::writeCutShortLeavesTheFileWhole()
{
    QFETCH(int, road);
    QFETCH(bool, partRoom);
    QFETCH(bool, room);
    const QString path = wholeFile();
    const QByteArray before = contentOf(path);
    const QStringList keysBefore = tq::ReportingSettings(path, QSettings::IniFormat).allKeys();
    QCOMPARE(keysBefore.size(), 60);
    // The new file is longer than the old one: room for the old one and
    // the lock cuts the new one short.
    const QString added = QString(200, QLatin1Char('x'));
    {
        std::unique_ptr<orvanetest::DiskFull> full;
        if (!room)
            full = std::make_unique<orvanetest::DiskFull>(partRoom ? quint64(before.size())
                                                                   : orvanetest::DiskFull::kNoRoomBytes);
        auto settings = std::make_unique<tq::ReportingSettings>(path, QSettings::IniFormat);
        settings->setValue(kAdded, added);
        switch (Road(road)) {
        case eSync:
            settings->sync();
            QCOMPARE(settings->status() == QSettings::NoError, room);
            break;
        case eDeferred:
            QTRY_VERIFY(room ? onDisk(path, kAdded).isValid() : !m_told.isEmpty());
            break;
        case eNextObject:
            tq::ReportingSettings next(path, QSettings::IniFormat);
            QCOMPARE(next.status() == QSettings::NoError, room);
            break;
        }
        QCOMPARE(tq::FailedSaves::isDue(path), !room);
        if (!room) {
            // The file as it was, and what the program holds as it was
            // changed.
            QCOMPARE(contentOf(path), before);
            QCOMPARE(m_told, QStringList{ QDir::cleanPath(path) });
            const tq::ReportingSettings reading(path, QSettings::IniFormat);
            QCOMPARE(reading.value(kAdded).toString(), added);
            for (const QString& key : keysBefore)
                QVERIFY2(reading.contains(key), qPrintable(key));
        }
        settings.reset();
    }
    // Room again: the next settings object writes the whole.
    {
        tq::ReportingSettings settings(path, QSettings::IniFormat);
        settings.sync();
        QCOMPARE(settings.status(), QSettings::NoError);
    }
    QVERIFY(!tq::FailedSaves::isDue(path));
    QCOMPARE(onDisk(path, kAdded).toString(), added);
    for (const QString& key : keysBefore)
        QVERIFY2(onDisk(path, key).isValid(), qPrintable(key));
}

void TestSettingsSaves::readingAfterAFailedSaveTellsNothing()
{
    const QString path = wholeFile();
    orvanetest::DiskFull full;
    {
        tq::ReportingSettings settings(path, QSettings::IniFormat);
        settings.setValue(kAdded, 1);
    }
    QVERIFY(tq::FailedSaves::isDue(path));
    // Read only, by a new object and by a sync without a change of its own:
    // the changes are still not on disk.
    {
        tq::ReportingSettings reading(path, QSettings::IniFormat);
        QCOMPARE(reading.value(kAdded).toInt(), 1);
        reading.sync();
    }
    QVERIFY(tq::FailedSaves::isDue(path));
    {
        tq::ReportingSettings settings(path, QSettings::IniFormat);
        settings.setValue(kAdded, 2);
    }
    QCOMPARE(m_told.size(), 1);
    full.freeRoom();
    tq::ReportingSettings(path, QSettings::IniFormat).sync();
    QVERIFY(!tq::FailedSaves::isDue(path));
    QCOMPARE(onDisk(path, kAdded).toInt(), 2);
}

void TestSettingsSaves::rewriteOfWhatIsOnDiskIsNeverDue()
{
    const QString path = wholeFile();
    const QByteArray before = contentOf(path);
    orvanetest::DiskFull full;
    {
        tq::ReportingSettings settings(path, QSettings::IniFormat);
        for (const QString& key : settings.allKeys())
            settings.setValue(key, settings.value(key));
        settings.sync();
    }
    QVERIFY(!tq::FailedSaves::isDue(path));
    QVERIFY(m_told.isEmpty());
    QCOMPARE(contentOf(path), before);
}

ORVANE_TEST_MAIN(TestSettingsSaves)
#include "tst_settingssaves.moc"
