/*
 * Checks what the preference pages' static readers return and what they leave behind in the
 * settings. A typical test stores a few keys, or none, calls a reader, then compares both the
 * result and the keys now present. The view profile readers write the effective profile back for a
 * bandwidth class, so those tests also check the stored text. The tests for minimized windows,
 * previews, alarm behaviour and the general and intercom pages instead expect the keys to stay as
 * they were. Settings and device store are shared by the whole program, so they are emptied before
 * each run.
 */
#include "support/TestEnvironment.h"

#include "appsettings/ApplSettings.h"
#include "appsettings/SPreviewSettings.h"
#include "core/TqBehaviourPage.h"
#include "core/TqConnectionsPage.h"
#include "core/TqGeneralPage.h"
#include "core/TqIntercomPage.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "support/LogCapture.h"

#include <boost/make_shared.hpp>

namespace {

QString key(const QStringList& path)
{
    return path.join(QLatin1Char('/'));
}

// Goes through a new settings object on each call, as the other helpers do, so a check reads what
// the reader left in the settings and not the state of an object held by the test.
QVariant stored(const QStringList& path)
{
    tq::ApplSettings settings;
    return settings.value(key(path));
}

void store(const QStringList& path, const QVariant& value)
{
    tq::ApplSettings settings;
    settings.setValue(key(path), value);
}

// Lets a test show that a reader added nothing, by finding no keys or the same list as before, or
// that it wrote exactly the expected number.
QStringList allKeys()
{
    tq::ApplSettings settings;
    return settings.allKeys();
}

QStringList behaviourKey(const char* name)
{
    return { tq::kGroupPreferences, tq::kGroupBehaviour, name };
}

// A camera with its own bandwidth class in the device store.
void addCamera(const QString& id, int bandwidth)
{
    auto camera = boost::make_shared<tq::IPDeviceNode>(id);
    camera->setBandwidth(bandwidth);
    // QVERIFY returns from this helper only: if the insert fails the run is marked failed, but the
    // calling test body carries on.
    QVERIFY(tq::NodeDB::getDB()->insertNode(camera));
}

// Picks the reader in a data row. The rows carry it as an int, so the enum needs no metatype
// declaration of its own.
enum BehaviourReader { ShowOnEvent, PlaySoundOnEvent, SwitchNodeOnEvent, PopupAppOnEvent };

bool readBehaviour(int reader, int type)
{
    // The cast lets a row pass a number that is neither the alarm (0) nor the bell (1), such as
    // the 2 used for the sound reader.
    const tq::EAlarmType alarmType = tq::EAlarmType(type);
    switch (reader) {
    case ShowOnEvent: return TqBehaviourPage::showOnEvent(alarmType);
    case PlaySoundOnEvent: return TqBehaviourPage::playSoundOnEvent(alarmType);
    case SwitchNodeOnEvent: return TqBehaviourPage::switchNodeOnEvent(alarmType);
    // PopupAppOnEvent ends up here, and so would any reader number added to the enum without a
    // case of its own.
    default: return TqBehaviourPage::popupAppOnEvent(alarmType);
    }
}

} // namespace

// QTest::addColumn and QFETCH carry the struct in a QVariant, which needs this declaration. It has
// to stand outside any namespace and before the first use in previewSettings_data().
Q_DECLARE_METATYPE(tq::SPreviewSettings)

class TestPreferencesReaders : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void viewSettings_data();
    void viewSettings();
    void viewSettingsKeepStoredProfile();
    void storedProfileIsNotWrittenAgain();
    void badFrameRateReadsAsZero_data();
    void badFrameRateReadsAsZero();
    void minimizedWindowGetsFixedRates_data();
    void minimizedWindowGetsFixedRates();
    void cameraFollowsItsClassProfile();
    void previewSettings_data();
    void previewSettings();

    void behaviourSwitches_data();
    void behaviourSwitches();
    void acknowledgeAfter_data();
    void acknowledgeAfter();
    void sequenceAfter();

    void generalAndIntercomReaders();
};

// Qt Test calls this before every test function and again before every data row. Tests here count
// all stored keys and reuse the camera id "cam", so anything left from an earlier run would make
// them fail.
void TestPreferencesReaders::init()
{
    tq::ApplSettings settings;
    settings.clear();
    tq::NodeDB::getDB()->clear();
}

// Fallback profiles for an empty store. Classes 0 to 3 have values of their own; the numbers
// outside that range, 7 and -1, get the same result as class 2: 16 for the large view, 4 for the
// small one. The stored rate is listed as text because its exact form matters: 16.0f is kept as
// "16", without decimals.
void TestPreferencesReaders::viewSettings_data()
{
    QTest::addColumn<bool>("large");
    QTest::addColumn<int>("bandwidth");
    QTest::addColumn<int>("viewMode");
    QTest::addColumn<float>("frameRate");
    QTest::addColumn<QString>("storedRate");

    QTest::newRow("large, slow remote") << true << 0 << 1 << 1.0f << "1";
    QTest::newRow("large, fast remote") << true << 1 << 0 << 4.0f << "4";
    QTest::newRow("large, slow local") << true << 2 << 0 << 16.0f << "16";
    QTest::newRow("large, fast local") << true << 3 << 0 << 0.0f << "0";
    QTest::newRow("large, other class") << true << 7 << 0 << 16.0f << "16";
    QTest::newRow("small, slow remote") << false << 0 << 1 << 0.5f << "0.5";
    QTest::newRow("small, fast remote") << false << 1 << 1 << 4.0f << "4";
    QTest::newRow("small, slow local") << false << 2 << 0 << 4.0f << "4";
    QTest::newRow("small, fast local") << false << 3 << 0 << 16.0f << "16";
    QTest::newRow("small, other class") << false << -1 << 0 << 4.0f << "4";
}

void TestPreferencesReaders::viewSettings()
{
    QFETCH(bool, large);
    QFETCH(int, bandwidth);
    QFETCH(int, viewMode);
    QFETCH(float, frameRate);
    QFETCH(QString, storedRate);

    // Start values that no row expects, so a reader that leaves an output argument unset fails the
    // comparison.
    int mode = -99;
    float rate = -99.0f;
    if (large)
        TqConnectionsPage::largeViewSettings(bandwidth, mode, rate);
    else
        TqConnectionsPage::smallViewSettings(bandwidth, mode, rate);
    QCOMPARE(mode, viewMode);
    QCOMPARE(rate, frameRate);

    // The effective profile is left stored, and only that half of it.
    const QString group = QString::number(bandwidth);
    const char* modeKey = large ? tq::kLargeViewMode : tq::kSmallViewMode;
    const char* rateKey = large ? tq::kLargeFrameRate : tq::kSmallFrameRate;
    QCOMPARE(stored({ tq::kGroupBandwidth, group, modeKey }).toInt(), viewMode);
    QCOMPARE(stored({ tq::kGroupBandwidth, group, rateKey }).toString(), storedRate);
    // One mode and one rate: reading the large profile must not create the small view's keys, nor
    // the reverse.
    QCOMPARE(allKeys().size(), 2);
}

void TestPreferencesReaders::viewSettingsKeepStoredProfile()
{
    // Both values differ from the class 1 fallback, which is mode 0 and rate 4, so getting 1 and
    // 2.5 back proves that the stored profile was used.
    store({ tq::kGroupBandwidth, "1", tq::kLargeViewMode }, 1);
    store({ tq::kGroupBandwidth, "1", tq::kLargeFrameRate }, "2.5");

    int mode = -1;
    float rate = -1.0f;
    TqConnectionsPage::largeViewSettings(1, mode, rate);
    QCOMPARE(mode, 1);
    QCOMPARE(rate, 2.5f);
    QCOMPARE(stored({ tq::kGroupBandwidth, "1", tq::kLargeFrameRate }).toString(), QString("2.5"));

    // The other classes are untouched.
    TqConnectionsPage::largeViewSettings(2, mode, rate);
    QCOMPARE(mode, 0);
    QCOMPARE(rate, 16.0f);
}

// Every write of the settings rewrites and syncs the whole file, and the
// live view reads a profile for each camera it starts viewing: a profile
// the file holds already is read, not written again.
void TestPreferencesReaders::storedProfileIsNotWrittenAgain()
{
    int mode = -1;
    float rate = -1.0f;
    // On an empty store these two reads write both halves of the class 3 profile. The reads in the
    // loop below then find everything in place and have nothing to write.
    TqConnectionsPage::largeViewSettings(3, mode, rate);
    TqConnectionsPage::smallViewSettings(3, mode, rate);
    // Dated back: a write would date the file now.
    QFile file(tq::ApplSettings().fileName());
    // Whole seconds in UTC, so the comparison depends neither on the file system's finer time
    // resolution nor on the local time zone.
    const QDateTime dated(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    // QFile can set a file time only while the file is open, and ReadWrite opens it without
    // truncating, so the stored profile survives.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(dated, QFileDevice::FileModificationTime));
    file.close();
    for (int run = 0; run < 3; ++run) {
        TqConnectionsPage::largeViewSettings(3, mode, rate);
        TqConnectionsPage::smallViewSettings(3, mode, rate);
    }
    QCOMPARE(QFileInfo(file.fileName()).lastModified().toUTC(), dated);
    QCOMPARE(rate, 16.0f);
    // A profile stored in another form is stored in the effective one.
    store({ tq::kGroupBandwidth, "3", tq::kSmallFrameRate }, "16.0");
    // "16.0" and "16" are the same number but different text, and it is the text that decides
    // here: the read replaces the entry with "16".
    TqConnectionsPage::smallViewSettings(3, mode, rate);
    QCOMPARE(stored({ tq::kGroupBandwidth, "3", tq::kSmallFrameRate }).toString(), QString("16"));
}

void TestPreferencesReaders::badFrameRateReadsAsZero_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("word") << "fast";
    QTest::newRow("empty") << "";
    // A comma is not taken as a decimal point: "2,5" gives 0, neither 2.5 nor 2.
    QTest::newRow("comma decimal") << "2,5";
}

void TestPreferencesReaders::badFrameRateReadsAsZero()
{
    QFETCH(QString, text);
    store({ tq::kGroupBandwidth, "0", tq::kSmallFrameRate }, text);
    // An unreadable value is not treated like an absent one. With nothing stored, the small view
    // of class 0 gets mode 1 and rate 0.5; with bad text in both keys, both read as 0.
    store({ tq::kGroupBandwidth, "0", tq::kSmallViewMode }, "not a mode");

    // Has to exist before the reader runs, since the message it looks for is logged during that
    // call.
    orvanetest::LogCapture log(2);
    int mode = -1;
    float rate = -1.0f;
    TqConnectionsPage::smallViewSettings(0, mode, rate);
    QCOMPARE(mode, 0);
    QCOMPARE(rate, 0.0f);
    QVERIFY(log.contains("frame rate is not a number"));
    // The bad text is replaced as well, so the next read finds a valid "0".
    QCOMPARE(stored({ tq::kGroupBandwidth, "0", tq::kSmallFrameRate }).toString(), QString("0"));
}

// These values differ from the normal profiles: class 3, for example, falls back to rates 0 and 16
// in an open window, but gets 1 for both views when minimized.
void TestPreferencesReaders::minimizedWindowGetsFixedRates_data()
{
    QTest::addColumn<int>("bandwidth");
    QTest::addColumn<int>("largeMode");
    QTest::addColumn<float>("largeRate");
    QTest::addColumn<int>("smallMode");
    QTest::addColumn<float>("smallRate");

    QTest::newRow("slow remote") << 0 << 1 << 1.0f << 1 << 0.5f;
    QTest::newRow("fast remote") << 1 << 1 << 1.0f << 1 << 0.5f;
    QTest::newRow("slow local") << 2 << 0 << 1.0f << 1 << 1.0f;
    QTest::newRow("fast local") << 3 << 0 << 1.0f << 1 << 1.0f;
}

void TestPreferencesReaders::minimizedWindowGetsFixedRates()
{
    QFETCH(int, bandwidth);
    QFETCH(int, largeMode);
    QFETCH(float, largeRate);
    QFETCH(int, smallMode);
    QFETCH(float, smallRate);

    addCamera("cam", bandwidth);
    // A stored profile does not matter for a minimized window.
    store({ tq::kGroupBandwidth, QString::number(bandwidth), tq::kLargeFrameRate }, "25");
    // Holds the one key stored above. The same list at the end shows that reading for a minimized
    // window, unlike a normal read, stores no profile.
    const QStringList before = allKeys();

    int mode = -1;
    float rate = -1.0f;
    TqConnectionsPage::largeViewSettingsForNode("cam", true, mode, rate);
    QCOMPARE(mode, largeMode);
    QCOMPARE(rate, largeRate);
    TqConnectionsPage::smallViewSettingsForNode("cam", true, mode, rate);
    QCOMPARE(mode, smallMode);
    QCOMPARE(rate, smallRate);
    QCOMPARE(allKeys(), before);
}

void TestPreferencesReaders::cameraFollowsItsClassProfile()
{
    addCamera("own", 0);
    addCamera("follower", -1);
    tq::NodeDB::getDB()->setBandwidth(3);
    // Only the large rate is stored. The mode still falls back to 1, so each value of a profile
    // falls back by itself, and the small view keeps its own 1 and 0.5.
    store({ tq::kGroupBandwidth, "0", tq::kLargeFrameRate }, "2");

    int mode = -1;
    float rate = -1.0f;
    TqConnectionsPage::largeViewSettingsForNode("own", false, mode, rate);
    QCOMPARE(mode, 1);
    QCOMPARE(rate, 2.0f);
    TqConnectionsPage::smallViewSettingsForNode("own", false, mode, rate);
    QCOMPARE(mode, 1);
    QCOMPARE(rate, 0.5f);

    // Without a class of its own, the camera uses the environment's.
    TqConnectionsPage::largeViewSettingsForNode("follower", false, mode, rate);
    QCOMPARE(mode, 0);
    QCOMPARE(rate, 0.0f);
    // The profile is written under the environment's class, group "3", and not under the camera's
    // own -1.
    QCOMPARE(stored({ tq::kGroupBandwidth, "3", tq::kLargeFrameRate }).toString(), QString("0"));
}

void TestPreferencesReaders::previewSettings_data()
{
    QTest::addColumn<int>("bandwidth");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<tq::SPreviewSettings>("expected");

    // Must equal the start value in previewSettings(): for classes 2 and 3 the reader returns
    // false and the test expects each field just as the caller set it.
    const tq::SPreviewSettings untouched{ 9, 9.5f, 9, 9, 9, true };
    QTest::newRow("slow remote") << 0 << true << tq::SPreviewSettings{ 0, 1.0f, 40, 320, 240, false };
    QTest::newRow("fast remote") << 1 << true << tq::SPreviewSettings{ 0, 4.0f, 60, 640, 480, true };
    QTest::newRow("slow local") << 2 << false << untouched;
    QTest::newRow("fast local") << 3 << false << untouched;
}

void TestPreferencesReaders::previewSettings()
{
    QFETCH(int, bandwidth);
    QFETCH(bool, filled);
    QFETCH(tq::SPreviewSettings, expected);

    addCamera("cam", bandwidth);
    tq::SPreviewSettings settings{ 9, 9.5f, 9, 9, 9, true };
    QCOMPARE(TqConnectionsPage::previewSettings("cam", settings), filled);
    QCOMPARE(settings.viewMode, expected.viewMode);
    QCOMPARE(settings.frameRate, expected.frameRate);
    QCOMPARE(settings.quality, expected.quality);
    QCOMPARE(settings.width, expected.width);
    QCOMPARE(settings.height, expected.height);
    QCOMPARE(settings.flag, expected.flag);
    QVERIFY(allKeys().isEmpty());
}

// The fallback is on for each switch except the sound for an alarm. A type that is neither alarm
// nor bell uses the alarm's key and fallback.
void TestPreferencesReaders::behaviourSwitches_data()
{
    QTest::addColumn<int>("reader");
    QTest::addColumn<int>("alarmType");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("fallback");

    QTest::newRow("show, alarm") << int(ShowOnEvent) << 0 << tq::kShowAlarm << true;
    QTest::newRow("show, bell") << int(ShowOnEvent) << 1 << tq::kShowBell << true;
    QTest::newRow("sound, alarm") << int(PlaySoundOnEvent) << 0 << tq::kPlaySoundOnAlarm << false;
    QTest::newRow("sound, bell") << int(PlaySoundOnEvent) << 1 << tq::kPlaySoundOnBell << true;
    QTest::newRow("sound, other type is an alarm") << int(PlaySoundOnEvent) << 2 << tq::kPlaySoundOnAlarm << false;
    QTest::newRow("switch, alarm") << int(SwitchNodeOnEvent) << 0 << tq::kSwitchNodeOnAlarm << true;
    QTest::newRow("switch, bell") << int(SwitchNodeOnEvent) << 1 << tq::kSwitchNodeOnBell << true;
    QTest::newRow("popup, alarm") << int(PopupAppOnEvent) << 0 << tq::kPopupAppOnAlarm << true;
    QTest::newRow("popup, bell") << int(PopupAppOnEvent) << 1 << tq::kPopupAppOnBell << true;
}

void TestPreferencesReaders::behaviourSwitches()
{
    QFETCH(int, reader);
    QFETCH(int, alarmType);
    QFETCH(QString, key);
    QFETCH(bool, fallback);

    QCOMPARE(readBehaviour(reader, alarmType), fallback);
    QVERIFY(allKeys().isEmpty());

    // Storing the opposite of the fallback proves that the reader looks at this very key: with any
    // other key it would still return the fallback.
    store({ tq::kGroupPreferences, tq::kGroupBehaviour, key }, !fallback);
    QCOMPARE(readBehaviour(reader, alarmType), !fallback);
    QCOMPARE(allKeys().size(), 1);
}

// An invalid QVariant stands for a key that is not stored. With no switch stored, acknowledging
// counts as on, after 300 seconds or the stored delay; switched off gives 0 even when a delay of
// 600 is stored.
void TestPreferencesReaders::acknowledgeAfter_data()
{
    QTest::addColumn<QVariant>("automatic");
    QTest::addColumn<QVariant>("seconds");
    QTest::addColumn<int>("expected");

    QTest::newRow("nothing stored") << QVariant() << QVariant() << 300;
    QTest::newRow("stored delay") << QVariant() << QVariant(90) << 90;
    QTest::newRow("switched on") << QVariant(true) << QVariant(600) << 600;
    QTest::newRow("switched off") << QVariant(false) << QVariant(600) << 0;
    QTest::newRow("switched off, no delay") << QVariant(false) << QVariant() << 0;
}

void TestPreferencesReaders::acknowledgeAfter()
{
    QFETCH(QVariant, automatic);
    QFETCH(QVariant, seconds);
    QFETCH(int, expected);

    if (automatic.isValid())
        store(behaviourKey(tq::kAutoAcknowledge), automatic);
    if (seconds.isValid())
        store(behaviourKey(tq::kAcknowledgeAfter), seconds);
    // Rows store from zero to two keys, so the list is compared with itself rather than with a
    // fixed count.
    const QStringList before = allKeys();
    QCOMPARE(TqBehaviourPage::acknowledgeAfter(), expected);
    QCOMPARE(allKeys(), before);
}

void TestPreferencesReaders::sequenceAfter()
{
    QCOMPARE(TqBehaviourPage::sequenceAfter(), 5);
    QVERIFY(allKeys().isEmpty());
    store(behaviourKey(tq::kSequenceAfter), 12);
    QCOMPARE(TqBehaviourPage::sequenceAfter(), 12);
}

void TestPreferencesReaders::generalAndIntercomReaders()
{
    QCOMPARE(TqGeneralPage::hwAcceleration(), false);
    QCOMPARE(TqGeneralPage::openGLAvailable(), true);
    QCOMPARE(TqIntercomPage::handsFreeMode(), 0);
    QVERIFY(allKeys().isEmpty());

    // Each stored value is the opposite of, or differs from, the fallback checked above, so a
    // reader that ignored its key would fail.
    store({ tq::kGroupPreferences, tq::kGroupGeneral, tq::kHwAcceleration }, true);
    store({ tq::kGroupPreferences, tq::kGroupGeneral, tq::kOpenGLAvailable }, false);
    store({ tq::kGroupPreferences, tq::kGroupHandsFree, tq::kHandsFreeMode }, 2);
    // Hardware acceleration is still wanted where OpenGL is missing; the
    // windows ask both.
    QCOMPARE(TqGeneralPage::hwAcceleration(), true);
    QCOMPARE(TqGeneralPage::openGLAvailable(), false);
    QCOMPARE(TqIntercomPage::handsFreeMode(), 2);
}

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
ORVANE_TEST_MAIN(TestPreferencesReaders)
#include "tst_preferences_readers.moc"
