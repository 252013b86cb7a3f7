/*
 * Checks how a device id is turned into a settings group name, first as plain text and then in
 * real settings. A slash separates groups in a key, so an id holding one could otherwise reach
 * into another camera's entries. The settings are cleared before each run because the second test
 * compares the full list of groups.
 */
#include "support/TestEnvironment.h"

#include "appsettings/ApplSettings.h"
#include "core/TqPrefsTable.h"

class TestPrefsTable : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void escapedGroup_data();
    void escapedGroup();
    void escapedIdStaysInItsOwnGroup_data();
    void escapedIdStaysInItsOwnGroup();
};

void TestPrefsTable::init()
{
    tq::ApplSettings settings;
    settings.clear();
}

void TestPrefsTable::escapedGroup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("group");
    // Ordinary ids keep their groups: entries stored before stay found.
    QTest::newRow("plain id") << "cam-garden" << "cam-garden";
    QTest::newRow("dots, digits, underscore") << "door.side_2" << "door.side_2";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("slash") << "a/b" << "a%2Fb";
    QTest::newRow("backslash") << "a\\b" << "a%5Cb";
    QTest::newRow("percent, so escaping stays one to one") << "a%2Fb" << "a%252Fb";
    QTest::newRow("leading and trailing slashes") << "/x/" << "%2Fx%2F";
    // Dots stay as they are; escaping the slash alone is enough to keep this a single group name.
    QTest::newRow("parent path") << "../General" << "..%2FGeneral";
    QTest::newRow("other characters stay") << "Cam 1:ü" << "Cam 1:ü";
}

void TestPrefsTable::escapedGroup()
{
    QFETCH(QString, name);
    QFETCH(QString, group);
    QCOMPARE(TqPrefsTable::escapedGroup(name), group);
}

// Each id resembles the path of camera "cam" and its AlarmSound key, the entry it must not
// overwrite. The slash id becomes "cam%2FAlarmSound", a group beside "cam" and not a key inside
// it.
void TestPrefsTable::escapedIdStaysInItsOwnGroup_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("slash") << "cam/AlarmSound";
    QTest::newRow("backslash") << "cam\\AlarmSound";
    QTest::newRow("percent") << "cam%2FAlarmSound";
}

void TestPrefsTable::escapedIdStaysInItsOwnGroup()
{
    QFETCH(QString, id);
    {
        // The inner scope destroys this object before the reading one is created, so the values
        // are read back through a fresh object.
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupVideoSources);
        settings.setValue(QStringLiteral("cam/AlarmSound"), QStringLiteral("kept"));
        settings.beginGroup(TqPrefsTable::escapedGroup(id));
        settings.setValue(tq::kAlarmSound, QStringLiteral("Alarm"));
        settings.endGroup();
        settings.endGroup();
    }
    // The camera's key is one entry of one group of its own, read back
    // under the same name; the other camera's value is untouched.
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupVideoSources);
    QCOMPARE(settings.value(QStringLiteral("cam/AlarmSound")).toString(), QStringLiteral("kept"));
    // The order counts in this comparison: "cam" sorts before the escaped names, which all begin
    // with it.
    QCOMPARE(settings.childGroups(), (QStringList{ "cam", TqPrefsTable::escapedGroup(id) }));
    settings.beginGroup(TqPrefsTable::escapedGroup(id));
    QCOMPARE(settings.childKeys(), QStringList{ tq::kAlarmSound });
    QCOMPARE(settings.value(tq::kAlarmSound).toString(), QStringLiteral("Alarm"));
}

ORVANE_TEST_MAIN(TestPrefsTable)
#include "tst_prefstable.moc"
