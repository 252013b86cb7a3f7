/*
 * Checks row by row that a page's table of defaults, the static readers and the freshly loaded
 * page agree while nothing is stored. The _data function fills four columns: the page to build,
 * the value from the table, an optional reader and an optional function that looks at the page's
 * widgets. Before each row Qt Test runs init(), which empties the settings and the node store; the
 * test then calls the reader first and builds the page second. The users and the language object
 * are made once, in initTestCase(), and lent to the pages that makePage() builds.
 */
#include "support/TestEnvironment.h"

#include "appsettings/ApplSettings.h"
#include "core/EPreferencesPage.h"
#include "core/OrvaneUsers.h"
#include "core/TqBehaviourPage.h"
#include "core/TqConnectionsPage.h"
#include "core/TqGeneralPage.h"
#include "core/TqIntercomPage.h"
#include "core/TqPreferencesDialog.h"
#include "devicestore/NodeDB.h"
#include "guitools/Language.h"

#include <QComboBox>
#include <QDir>
#include <QSpinBox>

#include <functional>
#include <memory>

// Every default of the preferences is written once, in its page's table:
// on empty settings each reader returns the table's default and load()
// shows it.

namespace {

// Travels through the test table as an int, which makePage() turns back into a widget. Dialog is
// the one value that does not stand for a TqPrefsPage.
enum Page { General, Connections, Behaviour, Intercom, Dialog };

// What a reader returns, or what a page shows after load().
using Reader = std::function<QVariant()>;
using Shown = std::function<QVariant(QWidget* page)>;

// Finds a widget by its object name, so renaming one in a page breaks the rows that use it. A
// wrong name or a wrong type gives null and a warning in the test log.
template <typename T>
T* child(QWidget* page, const char* name)
{
    T* found = page->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qWarning("no child %s", name);
    return found;
}

// Check boxes, radio buttons and group boxes alike.
Shown checked(const char* name)
{
    // Reading the property instead of calling isChecked() is what lets one function serve widget
    // classes without a common checkable base. The lambda keeps only the pointer to the name, so
    // callers must pass a string literal or something else that outlives the table.
    return [name](QWidget* page) {
        QWidget* widget = child<QWidget>(page, name);
        return widget ? widget->property("checked") : QVariant();
    };
}

Shown enabled(const char* name)
{
    return [name](QWidget* page) {
        QWidget* widget = child<QWidget>(page, name);
        return widget ? QVariant(widget->isEnabled()) : QVariant();
    };
}

// The factor turns the unit shown in the box into the unit of the setting. With a factor of 60, a
// box showing 2 minutes gives 120, to be compared with seconds.
Shown spinValue(const char* name, int factor = 1)
{
    return [name, factor](QWidget* page) {
        auto* spin = child<QSpinBox>(page, name);
        return spin ? QVariant(spin->value() * factor) : QVariant();
    };
}

Shown comboText(const char* name)
{
    return [name](QWidget* page) {
        auto* combo = child<QComboBox>(page, name);
        return combo ? QVariant(combo->currentText()) : QVariant();
    };
}

// Wraps one of the two view readers, which return mode and frame rate together through references,
// and picks one of the results. Both variables start at -1, so that a value the call leaves unset
// does not pass for a plausible default.
Reader view(bool large, int bandwidth, bool rate)
{
    return [large, bandwidth, rate]() {
        int mode = -1;
        float frameRate = -1.0f;
        if (large)
            TqConnectionsPage::largeViewSettings(bandwidth, mode, frameRate);
        else
            TqConnectionsPage::smallViewSettings(bandwidth, mode, frameRate);
        return rate ? QVariant(frameRate) : QVariant(mode);
    };
}

} // namespace

// QTest::addColumn() and QFETCH need both function types as metatypes. The macro has to stand at
// global scope, hence after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Reader)
Q_DECLARE_METATYPE(Shown)

class TestPreferencesDefaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void readersAndLoadGiveTheTableDefault_data();
    void readersAndLoadGiveTheTableDefault();

private:
    // The caller owns the widget; the users and the language it may point to stay with the test
    // class and must outlive it.
    std::unique_ptr<QWidget> makePage(int page);

    OrvaneUsers* m_users = nullptr;
    tq::Language* m_language = nullptr;
};

void TestPreferencesDefaults::initTestCase()
{
    // A program folder without sounds: the sound readers give the stored
    // name's path, which is empty without sounds.
    const QString folder = orvanetest::TestEnvironment::current()->root() + "/app";
    QVERIFY(QDir().mkpath(folder));
    // Set before any page or reader runs, so that none of them looks for sounds in a real program
    // folder.
    qputenv("ORVANE_APPLICATION_DIR", QFile::encodeName(folder));
    m_users = new OrvaneUsers;
    m_users->setUserID(tq::eAdministrator);
    m_language = new tq::Language(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestPreferencesDefaults::cleanupTestCase()
{
    delete m_language;
    delete m_users;
}

// Runs before each row, not just once for the test function, so no row sees what an earlier page
// may have stored.
void TestPreferencesDefaults::init()
{
    tq::ApplSettings settings;
    settings.clear();
    tq::NodeDB::getDB()->clear();
}

// Builds a new widget for each call. Dialog has no case of its own and is handled by the default
// branch, as would be a number outside the enum.
std::unique_ptr<QWidget> TestPreferencesDefaults::makePage(int page)
{
    switch (page) {
    case General: return std::unique_ptr<QWidget>(new TqGeneralPage(m_users, m_language));
    case Connections: return std::unique_ptr<QWidget>(new TqConnectionsPage);
    case Behaviour: return std::unique_ptr<QWidget>(new TqBehaviourPage);
    case Intercom: return std::unique_ptr<QWidget>(new TqIntercomPage);
    default: return std::unique_ptr<QWidget>(new TqPreferencesDialog(m_users, m_language, true, nullptr));
    }
}

// Runs once, before the init() of the first row. The expected values must therefore come from the
// tables and not from the settings, which may not be cleared yet.
void TestPreferencesDefaults::readersAndLoadGiveTheTableDefault_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QVariant>("fallback");
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<Shown>("shown");

    const tq::EAlarmType alarm = tq::eAlarmTypeAlarm;
    const tq::EAlarmType ring = tq::eAlarmTypeRing;

    const TqPrefsTable general = TqGeneralPage::defaults();
    // Whether OpenGL is available shows in the enabled state of the check box; whether
    // acceleration is wanted shows in its check mark. That is why two rows look at the same
    // widget.
    QTest::newRow("OpenGL available") << int(General) << general.fallback(tq::kOpenGLAvailable)
                                      << Reader(&TqGeneralPage::openGLAvailable) << enabled("hwAccelerationCheckBox");
    QTest::newRow("hardware acceleration") << int(General) << general.fallback(tq::kHwAcceleration)
                                           << Reader(&TqGeneralPage::hwAcceleration)
                                           << checked("hwAccelerationCheckBox");
    // An empty Reader() makes the test skip the reader and look at the page alone.
    QTest::newRow("automatic login") << int(General) << general.fallback(tq::kAutomaticLogin) << Reader()
                                     << checked("loginGroupBox");
    // The table's folder goes through absolutePath() first, so that it is compared in the same
    // form as the text in the field.
    QTest::newRow("snapshot folder")
        << int(General) << QVariant(QDir(general.fallback(tq::kSnapShots).toString()).absolutePath()) << Reader()
        << Shown([](QWidget* page) { return child<QWidget>(page, "folderLineEdit")->property("text"); });

    const TqPrefsTable behaviour = TqBehaviourPage::defaults();
    // Alarm and ring share each reader, and the event type passed to it selects the setting.
    // Pairing a key with the wrong type would compare two different settings.
    const struct
    {
        const char* name;
        const char* key;
        bool (*reader)(tq::EAlarmType);
        tq::EAlarmType type;
        const char* box;
    } switches[] = {
        { "switch, alarm", tq::kSwitchNodeOnAlarm, &TqBehaviourPage::switchNodeOnEvent, alarm,
          "switchOnAlarmCheckBox" },
        { "switch, ring", tq::kSwitchNodeOnBell, &TqBehaviourPage::switchNodeOnEvent, ring, "switchOnBellCheckBox" },
        { "pop up, alarm", tq::kPopupAppOnAlarm, &TqBehaviourPage::popupAppOnEvent, alarm, "popupOnAlarmCheckBox" },
        { "pop up, ring", tq::kPopupAppOnBell, &TqBehaviourPage::popupAppOnEvent, ring, "popupOnBellCheckBox" },
        { "flash, alarm", tq::kShowAlarm, &TqBehaviourPage::showOnEvent, alarm, "showAlarmCheckBox" },
        { "chime, ring", tq::kShowBell, &TqBehaviourPage::showOnEvent, ring, "showBellCheckBox" },
        { "sound, alarm", tq::kPlaySoundOnAlarm, &TqBehaviourPage::playSoundOnEvent, alarm, "playAlarmSoundCheckBox" },
        { "sound, ring", tq::kPlaySoundOnBell, &TqBehaviourPage::playSoundOnEvent, ring, "playBellSoundCheckBox" },
    };
    for (const auto& entry : switches) {
        // The lambda runs long after this function has returned, so it captures copies and not a
        // reference into the local array.
        const auto reader = entry.reader;
        const tq::EAlarmType type = entry.type;
        QTest::newRow(entry.name) << int(Behaviour) << behaviour.fallback(entry.key)
                                  << Reader([reader, type]() { return QVariant(reader(type)); }) << checked(entry.box);
    }
    // The reader gives a path but the combo box a bare name. Both can be compared with one table
    // value only because the test's program folder has no sounds.
    QTest::newRow("alarm sound") << int(Behaviour) << behaviour.fallback(tq::kAlarmSoundFile)
                                 << Reader([alarm]() { return QVariant(TqBehaviourPage::soundFile(alarm)); })
                                 << comboText("playAlarmSoundComboBox");
    QTest::newRow("ring sound") << int(Behaviour) << behaviour.fallback(tq::kBellSoundFile)
                                << Reader([ring]() { return QVariant(TqBehaviourPage::soundFile(ring)); })
                                << comboText("playBellSoundComboBox");
    // There is no reader for the switch itself: acknowledgeAfter() gives 0 when it is off, so a
    // value above 0 means on.
    QTest::newRow("automatic acknowledgement")
        << int(Behaviour) << behaviour.fallback(tq::kAutoAcknowledge)
        << Reader([]() { return QVariant(TqBehaviourPage::acknowledgeAfter() > 0); }) << checked("acknowledgeCheckBox");
    QTest::newRow("acknowledge after") << int(Behaviour) << behaviour.fallback(tq::kAcknowledgeAfter)
                                       << Reader(&TqBehaviourPage::acknowledgeAfter)
                                       << spinValue("acknowledgeSpinBox", 60);
    QTest::newRow("sequencer") << int(Behaviour) << behaviour.fallback(tq::kSequenceAfter)
                               << Reader(&TqBehaviourPage::sequenceAfter) << spinValue("sequencerSpinBox");

    QTest::newRow("intercom mode") << int(Intercom) << TqIntercomPage::defaults().fallback(tq::kHandsFreeMode)
                                   << Reader(&TqIntercomPage::handsFreeMode) << Shown([](QWidget* page) {
                                          // The order of the names is the numbering of the modes:
                                          // 0, 1 and 2. If no button is checked, the result is an
                                          // invalid QVariant and the row fails.
                                          const char* const buttons[] = { "handsfreeRadioButton", "headsetRadioButton",
                                                                          "limitedRadioButton" };
                                          for (int mode = 0; mode < 3; ++mode) {
                                              if (checked(buttons[mode])(page).toBool())
                                                  return QVariant(mode);
                                          }
                                          return QVariant();
                                      });

    // The profiles of the bandwidth classes (not on the page; read by the
    // video windows), and a class outside 0 to 3.
    for (int bandwidth : { 0, 1, 2, 3, 7 }) {
        // Five classes with four keys each give 20 rows. For class 7 the table and the readers
        // must agree on the same replacement profile.
        const TqPrefsTable profile = TqConnectionsPage::profileDefaults(bandwidth);
        const struct
        {
            const char* name;
            const char* key;
            bool large;
            bool rate;
        } keys[] = {
            { "large mode", tq::kLargeViewMode, true, false },
            { "large rate", tq::kLargeFrameRate, true, true },
            { "small mode", tq::kSmallViewMode, false, false },
            { "small rate", tq::kSmallFrameRate, false, true },
        };
        for (const auto& key : keys) {
            QTest::addRow("class %d, %s", bandwidth, key.name)
                << int(Connections) << profile.fallback(key.key) << view(key.large, bandwidth, key.rate) << Shown();
        }
    }

    // The dialog has to select its page while it is constructed, since the test calls load() only
    // on a TqPrefsPage.
    QTest::newRow("preferences page shown")
        << int(Dialog) << TqPreferencesDialog::defaults().fallback(tq::kPrefsPage) << Reader()
        << Shown([](QWidget* dialog) { return child<QWidget>(dialog, "prefsListView")->property("currentRow"); });
}

void TestPreferencesDefaults::readersAndLoadGiveTheTableDefault()
{
    QFETCH(int, page);
    QFETCH(QVariant, fallback);
    QFETCH(Reader, reader);
    QFETCH(Shown, shown);

    // Without this check a misspelt key could go unnoticed: an invalid fallback equals the invalid
    // value that a missing widget gives.
    QVERIFY2(fallback.isValid(), "the key is not in its page's table");
    // A row with neither function would pass without having compared anything.
    QVERIFY(reader || shown);
    if (reader)
        QCOMPARE(reader(), fallback);
    if (shown) {
        // Cleared once more, so that the page starts from empty settings even if the reader has
        // written something.
        tq::ApplSettings().clear();
        // QCOMPARE returns from the function when it fails; the unique_ptr deletes the page in
        // that case too.
        std::unique_ptr<QWidget> widget = makePage(page);
        if (auto* prefsPage = qobject_cast<TqPrefsPage*>(widget.get()))
            prefsPage->load();
        QCOMPARE(shown(widget.get()), fallback);
    }
}

ORVANE_TEST_MAIN(TestPreferencesDefaults)
#include "tst_preferences_defaults.moc"
