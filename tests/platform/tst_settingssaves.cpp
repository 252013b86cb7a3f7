#include "appsettings/ApplSettings.h"
#include "byteio/DiskWrites.h"
#include "byteio/FailedSaves.h"
#include "byteio/FileUtils.h"
#include "byteio/WholeVersion.h"
#include "commontools/ReportingSettings.h"
#include "support/DiskFull.h"
#include "support/SmallDisk.h"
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
// Values of a file as Qt reads them, from a copy under a name of its own.
QSettings::SettingsMap valuesIn(const QByteArray& bytes, const QString& folder)
{
    const QString copy = folder + QStringLiteral("/judged.ini");
    QFile::remove(copy);
    QFile file(copy);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    file.close();
    QSettings::SettingsMap values;
    {
        const QSettings read(copy, QSettings::IniFormat);
        for (const QString& key : read.allKeys())
            values.insert(key, read.value(key));
    }
    QFile::remove(copy);
    return values;
}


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
    void anotherProgramTakesTheRoom_data();
    void anotherProgramTakesTheRoom();
    void everyMomentOfASaveLeavesAWholeVersion();
    void linkedFileStaysALink_data();
    void linkedFileStaysALink();
    void pagesAppliedTogetherKeepTheirChanges();
    void pagesAppliedWithoutChangeLeaveNothingDue();
    void emptyListReadBackIsNoChange();
    void onlyTheUsersAndTheAdministratorsFilesAreRead();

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

void TestSettingsSaves::anotherProgramTakesTheRoom_data()
{
    QTest::addColumn<bool>("store");
    QTest::addColumn<int>("road");
    const QList<QPair<const char*, Road>> roads{ { "sync", eSync },
                                                 { "deferred write", eDeferred },
                                                 { "next settings object", eNextObject } };
    for (const auto& road : roads) {
        QTest::addRow("settings file, %s", road.first) << false << int(road.second);
        QTest::addRow("device store, %s", road.first) << true << int(road.second);
    }
}

void TestSettingsSaves::anotherProgramTakesTheRoom()
{
    QFETCH(bool, store);
    QFETCH(int, road);
    orvanetest::SmallDisk disk(m_folder->filePath(QStringLiteral("disk")), 512);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.whyNot()));
    const QString path = disk.path() + (store ? QStringLiteral("/Orvane.ndb") : QStringLiteral("/Orvane.ini"));
    {
        tq::ReportingSettings settings(path, QSettings::IniFormat);
        for (int i = 0; i < 60; ++i)
            settings.setValue(QStringLiteral("Group%1/Key%2").arg(i % 4).arg(i), QStringLiteral("value %1").arg(i));
        settings.sync();
    }
    const QByteArray before = contentOf(path);
    QCOMPARE(contentOf(tq::WholeVersion::keptPath(path)), before);
    const int keysBefore = valuesIn(before, m_folder->path()).size();

    // Another program takes every block the disk frees, from now on.
    disk.holdAt(0);
    const QString added = QString(3000, QLatin1Char('x'));
    for (int change = 1; change <= 2; ++change) {
        auto settings = std::make_unique<tq::ReportingSettings>(path, QSettings::IniFormat);
        settings->setValue(kAdded, added + QString::number(change));
        switch (Road(road)) {
        case eSync:
            settings->sync();
            break;
        case eDeferred:
            QTRY_VERIFY(tq::FailedSaves::isDue(path));
            break;
        case eNextObject:
            tq::ReportingSettings next(path, QSettings::IniFormat);
            break;
        }
        settings.reset();
        QVERIFY(tq::FailedSaves::isDue(path));
        // The last whole version, on disk under both names; what the
        // program holds, never less than it with the change.
        QCOMPARE(contentOf(path), before);
        QCOMPARE(contentOf(tq::WholeVersion::keptPath(path)), before);
        const tq::ReportingSettings reading(path, QSettings::IniFormat);
        QCOMPARE(reading.allKeys().size(), keysBefore + 1);
        QCOMPARE(reading.value(kAdded).toString(), added + QString::number(change));
    }
    QCOMPARE(m_told, QStringList{ QDir::cleanPath(path) });

    // Room again: the next change writes the whole, and it is kept.
    disk.release();
    {
        tq::ReportingSettings settings(path, QSettings::IniFormat);
        settings.setValue(kAdded, added);
    }
    QVERIFY(!tq::FailedSaves::isDue(path));
    const QByteArray after = contentOf(path);
    QCOMPARE(valuesIn(after, m_folder->path()).size(), keysBefore + 1);
    QCOMPARE(onDisk(path, kAdded).toString(), added);
    QCOMPARE(contentOf(tq::WholeVersion::keptPath(path)), after);
}

void TestSettingsSaves::everyMomentOfASaveLeavesAWholeVersion()
{
    // A kill right after the new version replaced the old one, or at any
    // other moment of the save: the file, or its kept name, holds a whole
    // version, the old or the new.
    const QString path = wholeFile();
    const QByteArray before = contentOf(path);
    QList<QPair<QByteArray, QByteArray>> moments;
    tq::DiskWrites::setObserver([&](const QString&) {
        moments.append({ contentOf(path), contentOf(tq::WholeVersion::keptPath(path)) });
    });
    {
        tq::ReportingSettings settings(path, QSettings::IniFormat);
        settings.setValue(kAdded, QStringLiteral("new"));
        settings.sync();
    }
    tq::DiskWrites::setObserver(nullptr);
    const QByteArray after = contentOf(path);
    QVERIFY(after != before);
    QVERIFY(!moments.isEmpty());
    for (const auto& moment : moments) {
        QVERIFY(moment.first == before || moment.first == after);
        QVERIFY(moment.second == before || moment.second == after);
        QCOMPARE(tq::WholeVersion::judge(moment.first, true, moment.second) == tq::WholeVersion::eCutShort, false);
    }
}

void TestSettingsSaves::linkedFileStaysALink_data()
{
    QTest::addColumn<bool>("batch");
    QTest::newRow("a change") << false;
    QTest::newRow("pages applied together") << true;
}

void TestSettingsSaves::linkedFileStaysALink()
{
    // As a dotfile manager or a synced folder leaves it.
    QFETCH(bool, batch);
    const QString path = tq::ApplSettings().fileName();
    const QString target = m_folder->filePath(QStringLiteral("dotfiles/Orvane.ini"));
    QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile::remove(path);
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Orvane]\nToolTips=true\n");
    }
    QVERIFY(QFile::link(target, path));
    if (batch)
        tq::ApplSettings::beginBatch();
    {
        tq::ApplSettings settings;
        settings.setValue(QStringLiteral("Orvane/ToolTips"), false);
    }
    if (batch)
        tq::ApplSettings::endBatch();
    else
        tq::ApplSettings().sync();
    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(valuesIn(contentOf(target), m_folder->path()).value(QStringLiteral("Orvane/ToolTips")).toString(),
             QStringLiteral("false"));
    QVERIFY(!tq::FailedSaves::isDue(path));
    QFile::remove(path);
}

void TestSettingsSaves::pagesAppliedTogetherKeepTheirChanges()
{
    // The working copy of the pages fits, its grown version does not: the
    // changes stay in what the program holds, only the settings file is
    // named, and they reach it once there is room.
    const QString path = tq::ApplSettings().fileName();
    QFile::remove(path);
    {
        tq::ApplSettings settings;
        for (int i = 0; i < 40; ++i)
            settings.setValue(QStringLiteral("Page%1/Key%2").arg(i % 4).arg(i), QStringLiteral("value %1").arg(i));
        settings.sync();
    }
    const QByteArray before = contentOf(path);
    QStringList batchNamed;
    {
        orvanetest::DiskFull full(quint64(before.size()) + 64);
        tq::ApplSettings::beginBatch();
        for (int page = 0; page < 4; ++page) {
            tq::ApplSettings settings;
            settings.setValue(QStringLiteral("Page%1/Changed").arg(page), QString(100, QLatin1Char('c')));
        }
        tq::ApplSettings::endBatch();
        QCOMPARE(contentOf(path), before);
        QVERIFY(tq::FailedSaves::isDue(path));
        for (const QString& due : tq::FailedSaves::due().keys())
            QCOMPARE(due, QDir::cleanPath(path));
        QCOMPARE(m_told, QStringList{ QDir::cleanPath(path) });
        QCOMPARE(tq::ApplSettings().value(QStringLiteral("Page3/Changed")).toString(), QString(100, QLatin1Char('c')));
    }
    // Room again before the end, which saves what is due.
    tq::ReportingSettings::saveDue();
    QVERIFY(!tq::FailedSaves::isDue(path));
    const QSettings::SettingsMap onDiskNow = valuesIn(contentOf(path), m_folder->path());
    for (int page = 0; page < 4; ++page)
        QCOMPARE(onDiskNow.value(QStringLiteral("Page%1/Changed").arg(page)).toString(), QString(100, QLatin1Char('c')));
    QCOMPARE(onDiskNow.size(), 44);
}

void TestSettingsSaves::pagesAppliedWithoutChangeLeaveNothingDue()
{
    // The working copy could not be written, but the pages changed nothing
    // the settings file does not hold: nothing is lost, nothing named at
    // the end.
    const QString path = tq::ApplSettings().fileName();
    {
        tq::ApplSettings settings;
        settings.setValue(QStringLiteral("Page/Key"), QStringLiteral("value"));
        settings.sync();
    }
    const QByteArray before = contentOf(path);
    orvanetest::DiskFull full;
    tq::ApplSettings::beginBatch();
    {
        tq::ApplSettings page;
        page.setValue(QStringLiteral("Page/Key"), QStringLiteral("value"));
    }
    tq::ApplSettings::endBatch();
    QVERIFY(!tq::FailedSaves::isDue(path));
    QVERIFY(tq::FailedSaves::due().isEmpty());
    QCOMPARE(contentOf(path), before);
}

void TestSettingsSaves::emptyListReadBackIsNoChange()
{
    // An empty list is written as no value: set again after it was read
    // back from the file, it is what the disk holds.
    const QString path = wholeFile();
    const QString key = QStringLiteral("Proxy/ProxyExceptions");
    {
        tq::ReportingSettings settings(path, QSettings::IniFormat);
        settings.setValue(key, QStringList());
    }
    // As another run reads it: the file written anew by someone else.
    const QByteArray bytes = contentOf(path);
    QVERIFY(QFile::remove(path));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
        file.close();
        // Its time as a run long ago left it, whatever the clock's step.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    const QByteArray before = contentOf(path);
    orvanetest::DiskFull full;
    {
        tq::ReportingSettings settings(path, QSettings::IniFormat);
        QVERIFY(!settings.value(key).isValid());
        settings.setValue(key, QStringList());
        settings.sync();
        QCOMPARE(settings.status(), QSettings::NoError);
    }
    QVERIFY(!tq::FailedSaves::isDue(path));
    QVERIFY(m_told.isEmpty());
    QCOMPARE(contentOf(path), before);
}

void TestSettingsSaves::onlyTheUsersAndTheAdministratorsFilesAreRead()
{
    // An organisation-wide file in the user's folder of settings, which
    // another user in a group of the folder may have put there, gives
    // nothing; the program's file in the system's scope (the
    // administrator's) gives what the user's file lacks.
    const QString language = QStringLiteral("Preferences/General/Language");
    const QString port = QStringLiteral("Preferences/Notifications/NotificationPort");
    const QString organisationWide =
        tq::FileUtils::userConfigDir() + QLatin1Char('/') + QCoreApplication::organizationName() + QStringLiteral(".ini");
    QVERIFY(QDir().mkpath(tq::FileUtils::userConfigDir()));
    {
        QSettings planted(organisationWide, QSettings::IniFormat);
        planted.setValue(language, QStringLiteral("xx"));
        planted.setValue(port, 1234);
    }
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, m_folder->filePath(QStringLiteral("system")));
    {
        QSettings administrators(QSettings::IniFormat, QSettings::SystemScope, QCoreApplication::organizationName(),
                                 QCoreApplication::applicationName());
        administrators.setValue(port, 4321);
    }
    const tq::ApplSettings settings;
    QVERIFY(!settings.contains(language));
    QCOMPARE(settings.value(port).toInt(), 4321);
    QFile::remove(organisationWide);
}

ORVANE_TEST_MAIN(TestSettingsSaves)
#include "tst_settingssaves.moc"
