/*
 * Drives four preferences pages through their widgets and checks what they show, store and signal.
 * A typical test puts values into the settings or the node store, builds a page, calls load(),
 * operates child widgets found by object name, calls apply() and reads the stored values back.
 * init() runs before each test and each data row and resets the settings, the node store, the
 * sound folder and the users. Sounds go to a fake player that records its calls, and modal dialogs
 * are answered by a ModalAnswerer that is prepared before the dialog opens.
 */
#include "support/TestEnvironment.h"

#include "appsettings/ApplSettings.h"
#include "byteio/FileUtils.h"
#include "core/OrvaneUsers.h"
#include "core/TqBehaviourPage.h"
#include "core/TqConnectionsPage.h"
#include "core/TqGeneralPage.h"
#include "core/TqIntercomPage.h"
#include "devicestore/NodeDB.h"
#include "devicestoreui/NetworkProxyWidget.h"
#include "guidialogs/AskOnceDialog.h"
#include "guitools/Language.h"
#include "nethttp/HTTPConnectionQt.h"
#include "support/FakeSoundPlayer.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/TestSounds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>

#include <limits>

namespace {

// The object names are the link between these tests and the pages. The warning names the missing
// child, which a crash on the null pointer a moment later would not.
template <typename T>
T* child(QObject* parent, const char* name)
{
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qWarning("no child %s", name);
    return found;
}

QString root()
{
    return orvanetest::TestEnvironment::current()->root();
}

// Lies below the folder that initTestCase() puts into ORVANE_APPLICATION_DIR, so the sounds
// written here are the ones the Behaviour page finds.
QString soundsDir()
{
    return root() + "/app/Sounds";
}

QString key(const char* group, const char* name)
{
    return QStringList({ tq::kGroupPreferences, group, name }).join('/');
}

// Reads the bare setting and passes no default, so an invalid QVariant means that nothing is
// stored. The tests rely on this to tell an absent value from one that equals its default.
QVariant stored(const char* group, const char* name)
{
    tq::ApplSettings settings;
    return settings.value(key(group, name));
}

void store(const char* group, const char* name, const QVariant& value)
{
    tq::ApplSettings settings;
    settings.setValue(key(group, name), value);
}

// Types like a user, so the digits pass through the box's own validation, unlike with setValue().
// Selecting all first replaces the old number, and Enter completes the input.
void typeInto(QSpinBox* spin, int value)
{
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(value));
    QTest::keyClick(spin, Qt::Key_Enter);
}

// The Delete key is needed for an empty text: keyClicks() then sends nothing, and the old text
// would stay.
void typeInto(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Gives the disk cache of the application's network manager, the one the Connections page works
// on. The result is null if there is no manager, no cache or a cache of another class, so callers
// check it first.
QNetworkDiskCache* diskCache()
{
    QNetworkAccessManager* manager = tq::HTTPConnectionQt::getNet(false, QString(), 64000000);
    return manager ? qobject_cast<QNetworkDiskCache*>(manager->cache()) : nullptr;
}

} // namespace

class TestPreferencesPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    // General
    void languageList();
    void unknownLanguageBecomesEnglish();
    void automaticLoginForNonAdministrator_data();
    void automaticLoginForNonAdministrator();
    void automaticLoginForAdministrator();
    void automaticLoginStoredOnlyAsChanged();
    void snapshotFolderAtLoad_data();
    void snapshotFolderAtLoad();
    void snapshotFolderRefused_data();
    void snapshotFolderRefused();
    void chooseFolder();
    void hardwareAccelerationWithoutOpenGL();
    void restoreBringsQuestionsBack();

    // Connections
    void cacheSizeBounds_data();
    void cacheSizeBounds();
    void clearEmptiesTheCacheOnce();
    void environmentSwitchTakesEffectAtOnce();
    void editEnvironmentsKeepsTheActiveOneSelected();
    void refusedProxyStoresNothing();

    // Behaviour
    void soundsOfTheFolder();
    void withoutSoundsTheSoundControlsAreOff();
    void storedSoundGoneFallsBackToFirst();
    void previewPlaysAndStops();
    void acknowledgeDelayInWholeMinutes();
    void sequencerSignalEveryChange();
    void soundChoiceEmitsNothing();

    // Intercom
    void intercomModes();
    void unknownStoredIntercomMode();

private:
    void makeSounds(const QStringList& names);

    // Replaced by init() for each test, so a user set by one test does not carry over to the next.
    // Pages get only the pointer and must be gone before the next init().
    OrvaneUsers* m_users = nullptr;
    tq::FakeSoundPlayer m_sound;
    // The player that was installed before the tests. It must be put back before m_sound is
    // destroyed, or the global instance would point to a dead object.
    tq::SoundPlayer* m_previousSound = nullptr;
};

void TestPreferencesPages::initTestCase()
{
    qputenv("ORVANE_APPLICATION_DIR", QFile::encodeName(root() + "/app"));
    m_previousSound = tq::SoundPlayer::setInstance(&m_sound);
}

void TestPreferencesPages::cleanupTestCase()
{
    tq::SoundPlayer::setInstance(m_previousSound);
    delete m_users;
}

// The network cache and other files below root() are not reset here. Tests that depend on them set
// them up themselves, and no test may create the folders that others expect to be missing, such as
// "gone".
void TestPreferencesPages::init()
{
    tq::ApplSettings settings;
    settings.clear();
    tq::NodeDB::getDB()->clear();
    QDir(soundsDir()).removeRecursively();
    delete m_users;
    m_users = new OrvaneUsers;
    m_users->setUserID(tq::eAdministrator);
}

// A failing QVERIFY leaves only this helper. The calling test is marked as failed but runs on.
void TestPreferencesPages::makeSounds(const QStringList& names)
{
    for (const QString& name : names)
        QVERIFY(orvanetest::writeSilentWav(soundsDir() + "/" + name));
}

// --- General

void TestPreferencesPages::languageList()
{
    tq::Language language;
    TqGeneralPage page(m_users, &language);
    page.load();
    auto* combo = child<QComboBox>(&page, "languageComboBox");
    // The visible names and the codes kept as item data are collected separately, because the page
    // stores the code and not the name. In the expected French name the literal is split after the
    // escape, since the "a" that follows would otherwise be read as another hex digit.
    QStringList texts, codes;
    for (int row = 0; row < combo->count(); ++row) {
        texts << combo->itemText(row);
        codes << combo->itemData(row).toString();
    }
    // The compiled-in catalogs are the built-in languages, listed once.
    QCOMPARE(texts, QStringList({ "English", QString::fromUtf8("Fran\xc3\xa7" "ais"), "Deutsch" }));
    QCOMPARE(codes, QStringList({ "en_EN", "fr_FR", "de_DE" }));
}

// A stored language that the list lacks is replaced in two steps: load() only shows English, and
// the next apply() stores it and emits the signal, although the user has changed nothing.
void TestPreferencesPages::unknownLanguageBecomesEnglish()
{
    store(tq::kGroupGeneral, tq::kLanguage, "it_IT");
    tq::Language language;
    TqGeneralPage page(m_users, &language);
    QSignalSpy localeDirty(&page, SIGNAL(localeDirty(QString)));
    page.load();
    auto* combo = child<QComboBox>(&page, "languageComboBox");
    QCOMPARE(combo->currentText(), QString("English"));

    QVERIFY(page.apply());
    QCOMPARE(stored(tq::kGroupGeneral, tq::kLanguage).toString(), QString("en_EN"));
    QCOMPARE(localeDirty.count(), 1);
    QCOMPARE(localeDirty.first().first().toString(), QString("en_EN"));

    // The signal follows changes of the stored language. This apply() repeats en_EN and adds none;
    // the switch to de_DE and the switch back add one each, which makes 3.
    QVERIFY(page.apply());
    QCOMPARE(localeDirty.count(), 1);
    combo->setCurrentIndex(combo->findData("de_DE"));
    QVERIFY(page.apply());
    combo->setCurrentIndex(combo->findData("en_EN"));
    QVERIFY(page.apply());
    QCOMPARE(localeDirty.count(), 3);
}

void TestPreferencesPages::automaticLoginForNonAdministrator_data()
{
    QTest::addColumn<int>("user");
    QTest::newRow("User") << int(tq::eUser);
    QTest::newRow("Owner") << int(tq::eOwner);
}

// For other users the login group is visible but locked. Its check mark still shows the default,
// so a disabled group does not mean that automatic login is off.
void TestPreferencesPages::automaticLoginForNonAdministrator()
{
    QFETCH(int, user);
    m_users->setUserID(tq::EUserID(user));
    tq::Language language;
    TqGeneralPage page(m_users, &language);
    page.load();
    auto* group = child<QGroupBox>(&page, "loginGroupBox");
    auto* users = child<QComboBox>(&page, "loginComboBox");
    QVERIFY(!group->isEnabled());
    QVERIFY(group->isChecked());
    QVERIFY(!users->isEnabled());
    QCOMPARE(users->count(), 4);
    // Nothing stored: the Administrator, whom every start logs on then,
    // not the user logged on now.
    QCOMPARE(users->currentText(), m_users->getApplUsername(tq::eAdministrator));
    // Filling the widgets in load() must not count as a change by the user.
    QVERIFY(!page.isDirty());

    // Changes something outside the login group, so that apply() has a reason to store and could
    // wrongly write the login values along with it.
    child<QCheckBox>(&page, "hwAccelerationCheckBox")->click();
    QVERIFY(page.isDirty());
    QVERIFY(page.apply());
    QCOMPARE(stored(tq::kGroupGeneral, tq::kHwAcceleration).toBool(), true);
    // The automatic login is the Administrator's: another user's Apply stores
    // none of it, so the next start logs on whom it did before (no stored
    // user: the Administrator).
    QVERIFY(!stored(tq::kGroupGeneral, tq::kAutomaticLogin).isValid());
    QVERIFY(!stored(tq::kGroupGeneral, tq::kAutomaticUser).isValid());
}

void TestPreferencesPages::automaticLoginForAdministrator()
{
    // The setting holds the user's key, while the combo box shows the user's name. The two checks
    // below therefore use different functions of OrvaneUsers.
    store(tq::kGroupGeneral, tq::kAutomaticUser, m_users->getUserKey(tq::eOwner));
    tq::Language language;
    TqGeneralPage page(m_users, &language);
    page.show();
    page.load();
    auto* group = child<QGroupBox>(&page, "loginGroupBox");
    auto* users = child<QComboBox>(&page, "loginComboBox");
    QVERIFY(group->isEnabled());
    QCOMPARE(users->currentText(), m_users->getApplUsername(tq::eOwner));

    // Switching automatic login off must not lose the chosen user, who stays stored for when it is
    // switched on again.
    group->setChecked(false);
    QVERIFY(page.isDirty());
    QVERIFY(page.apply());
    QCOMPARE(stored(tq::kGroupGeneral, tq::kAutomaticLogin).toBool(), false);
    QCOMPARE(stored(tq::kGroupGeneral, tq::kAutomaticUser).toString(), m_users->getUserKey(tq::eOwner));
}

// The Administrator's Apply stores of the automatic login only what he
// changed in its group: what he left as shown stays as stored, or absent.
void TestPreferencesPages::automaticLoginStoredOnlyAsChanged()
{
    tq::Language language;
    TqGeneralPage page(m_users, &language);
    page.show();
    page.load();
    auto* users = child<QComboBox>(&page, "loginComboBox");
    QCOMPARE(users->currentText(), m_users->getApplUsername(tq::eAdministrator));

    // First round: only a widget outside the group changes, so both login keys stay absent.
    child<QCheckBox>(&page, "hwAccelerationCheckBox")->click();
    QVERIFY(page.apply());
    QVERIFY(!stored(tq::kGroupGeneral, tq::kAutomaticLogin).isValid());
    QVERIFY(!stored(tq::kGroupGeneral, tq::kAutomaticUser).isValid());

    // Second round: only the user changes. The key for the user appears, and the one for the
    // switch is still absent although the box is checked on the page.
    users->setCurrentIndex(users->findText(m_users->getApplUsername(tq::eOwner)));
    QVERIFY(page.apply());
    QCOMPARE(stored(tq::kGroupGeneral, tq::kAutomaticUser).toString(), m_users->getUserKey(tq::eOwner));
    QVERIFY(!stored(tq::kGroupGeneral, tq::kAutomaticLogin).isValid());
}

void TestPreferencesPages::snapshotFolderAtLoad_data()
{
    QTest::addColumn<QString>("storedFolder");
    // True means that the page is expected to show the folder from FileUtils::userPictures() in
    // place of the stored one.
    QTest::addColumn<bool>("useDesktop");
    QTest::addColumn<bool>("warning");

    // A null string stands for "store nothing"; the test asks for isNull(), so an empty but
    // non-null string would be stored. Only a stored folder that cannot be used brings the
    // warning, not a missing entry.
    QTest::newRow("nothing stored") << QString() << true << false;
    QTest::newRow("existing folder") << root() + "/shots" << false << false;
    QTest::newRow("folder gone") << root() + "/gone" << true << true;
    QTest::newRow("relative path") << "shots" << true << true;
}

void TestPreferencesPages::snapshotFolderAtLoad()
{
    QFETCH(QString, storedFolder);
    QFETCH(bool, useDesktop);
    QFETCH(bool, warning);

    QVERIFY(QDir().mkpath(root() + "/shots"));
    if (!storedFolder.isNull())
        store(tq::kGroupGeneral, tq::kSnapShots, storedFolder);
    tq::Language language;
    TqGeneralPage page(m_users, &language);
    // isVisible() is true only if the parents are shown as well. Without show() the check for the
    // error label would fail in the rows that expect the warning.
    page.show();
    page.load();
    const QString expected = useDesktop ? QDir(tq::FileUtils::userPictures()).absolutePath() : storedFolder;
    QCOMPARE(child<QLineEdit>(&page, "folderLineEdit")->text(), expected);
    QCOMPARE(child<QLabel>(&page, "folderErrorLabel")->isVisible(), warning);
    // Replacing an unusable folder is no change by the user, so the page stays clean and the old
    // entry is not overwritten merely by looking at it.
    QVERIFY(!page.isDirty());
}

// Each row is refused for another reason. The last one is a path that exists but is no folder, so
// a plain test for existence would not be enough.
void TestPreferencesPages::snapshotFolderRefused_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("missing") << root() + "/no/such/folder";
    QTest::newRow("empty") << QString();
    QTest::newRow("relative") << "home";
    QTest::newRow("a file") << root() + "/file.txt";
}

void TestPreferencesPages::snapshotFolderRefused()
{
    QFETCH(QString, folder);
    QFile file(root() + "/file.txt");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    tq::Language language;
    TqGeneralPage page(m_users, &language);
    page.show();
    page.load();
    typeInto(child<QLineEdit>(&page, "folderLineEdit"), folder);

    // The page says why; the dialog shows it (tst_preferences).
    orvanetest::ModalAnswerer answerer;
    QVERIFY(!page.apply());
    QCOMPARE(page.refusal(), QString("Please select a valid snapshot directory!"));
    QVERIFY(answerer.unexpected().isEmpty());
    QVERIFY(child<QLabel>(&page, "folderErrorLabel")->isVisible());
    tq::ApplSettings settings;
    // The settings were empty at the start, so this also proves that neither load() nor the
    // refused apply() wrote any other value of the page.
    QVERIFY(settings.allKeys().isEmpty());

    QVERIFY(QDir().mkpath(root() + "/shots"));
    // Continues with the same page: a refusal must not stick once the input has been corrected.
    typeInto(child<QLineEdit>(&page, "folderLineEdit"), root() + "/shots");
    QVERIFY(page.apply());
    QVERIFY(page.refusal().isEmpty());
}

void TestPreferencesPages::chooseFolder()
{
    store(tq::kGroupGeneral, tq::kSnapShots, root() + "/gone");
    const QString chosen = root() + "/chosen";
    QVERIFY(QDir().mkpath(chosen));
    tq::Language language;
    TqGeneralPage page(m_users, &language);
    page.show();
    page.load();
    QVERIFY(child<QLabel>(&page, "folderErrorLabel")->isVisible());

    orvanetest::ModalAnswerer answerer;
    // The answer is set up before the click, because a modal dialog can keep mouseClick() from
    // returning until it is closed.
    answerer.chooseFile(chosen, "Select Snapshot Directory");
    QTest::mouseClick(child<QPushButton>(&page, "folderButton"), Qt::LeftButton);
    QVERIFY(answerer.waitDone());
    // Picking a folder in the dialog has the same effect as typing one: the warning goes and the
    // page is dirty, but nothing is stored before apply().
    QCOMPARE(child<QLineEdit>(&page, "folderLineEdit")->text(), chosen);
    QVERIFY(!child<QLabel>(&page, "folderErrorLabel")->isVisible());
    QVERIFY(page.isDirty());
    QVERIFY(page.apply());
    QCOMPARE(stored(tq::kGroupGeneral, tq::kSnapShots).toString(), chosen);
}

// Availability and wish are two independent settings. Without OpenGL the box is locked but keeps
// its check mark, apply() leaves the wish stored and sends no signal, and hwAcceleration() still
// returns true. Callers that need both have to ask both readers.
void TestPreferencesPages::hardwareAccelerationWithoutOpenGL()
{
    store(tq::kGroupGeneral, tq::kOpenGLAvailable, false);
    store(tq::kGroupGeneral, tq::kHwAcceleration, true);
    tq::Language language;
    TqGeneralPage page(m_users, &language);
    QSignalSpy hwDirty(&page, SIGNAL(hwAccelerationDirty()));
    page.load();
    auto* box = child<QCheckBox>(&page, "hwAccelerationCheckBox");
    QVERIFY(!box->isEnabled());
    QVERIFY(box->isChecked());
    QVERIFY(page.apply());
    QCOMPARE(hwDirty.count(), 0);
    QVERIFY(TqGeneralPage::hwAcceleration());
    QVERIFY(!TqGeneralPage::openGLAvailable());
}

void TestPreferencesPages::restoreBringsQuestionsBack()
{
    // A remembered answer makes the question disappear. After the restore, value() gives -1, which
    // stands for no remembered answer.
    tq::AskOnceDialog::set("DeleteCamera", 1);
    QCOMPARE(tq::AskOnceDialog::value("DeleteCamera"), 1);
    tq::Language language;
    TqGeneralPage page(m_users, &language);
    page.show();
    page.load();

    orvanetest::ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Ok);
    QTest::mouseClick(child<QPushButton>(&page, "restoreButton"), Qt::LeftButton);
    QVERIFY(answerer.waitDone());
    QCOMPARE(answerer.answered(),
             QStringList{ "Orvane | All message boxes that were disabled by checking the \"Don't ask me again\" "
                          "option are now visible again." });
    QCOMPARE(tq::AskOnceDialog::value("DeleteCamera"), -1);
    // The restore works at the click and not through apply(), so there is nothing left to save.
    QVERIFY(!page.isDirty());
}

// --- Connections

void TestPreferencesPages::cacheSizeBounds_data()
{
    QTest::addColumn<int>("megabytes");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<int>("shownAgain");

    // A megabyte is 1,000,000 bytes here. 2146 gives exactly 2,146,000,000, but from 2147 on the
    // size becomes the int maximum of 2,147,483,647. Divided by 1,000,000 that is 2147 again, so
    // 3000 and 10240 come back as 2147 after the next load().
    const qint64 largest = std::numeric_limits<int>::max();
    QTest::newRow("smallest") << 64 << qint64(64000000) << 64;
    QTest::newRow("below the int limit") << 2146 << qint64(2146000000) << 2146;
    QTest::newRow("at the int limit") << 2147 << largest << 2147;
    QTest::newRow("above the int limit") << 3000 << largest << 2147;
    QTest::newRow("largest") << 10240 << largest << 2147;
}

void TestPreferencesPages::cacheSizeBounds()
{
    QFETCH(int, megabytes);
    QFETCH(qint64, bytes);
    QFETCH(int, shownAgain);

    QNetworkDiskCache* cache = diskCache();
    QVERIFY(cache);
    // The cache outlives the single rows, so each starts from a known size. 512 differs from all
    // sizes in the table, which makes sure that the typing changes something and the page becomes
    // dirty.
    cache->setMaximumCacheSize(512 * 1000000LL);
    TqConnectionsPage page;
    page.show();
    page.load();
    auto* spin = child<QSpinBox>(&page, "cacheSizeSpinBox");
    QCOMPARE(spin->value(), 512);
    typeInto(spin, megabytes);
    QVERIFY(page.isDirty());
    QVERIFY(page.apply());
    QCOMPARE(cache->maximumCacheSize(), bytes);
    // The second load() reads the size back from the cache and so shows what was really set, not
    // what was typed.
    page.load();
    QCOMPARE(spin->value(), shownAgain);
}

void TestPreferencesPages::clearEmptiesTheCacheOnce()
{
    QNetworkDiskCache* cache = diskCache();
    QVERIFY(cache);
    // Puts a real entry into the cache. prepare() gives a device only for a valid address that may
    // be saved to disk, and the entry counts only after insert().
    QNetworkCacheMetaData meta;
    meta.setUrl(QUrl("http://update.velmora.example/news"));
    meta.setSaveToDisk(true);
    QIODevice* device = cache->prepare(meta);
    QVERIFY(device);
    device->write(QByteArray(4096, 'x'));
    cache->insert(device);
    QVERIFY(cache->cacheSize() > 0);

    TqConnectionsPage page;
    page.show();
    page.load();
    // The second load() is deliberate. If loading connected the button again, one click would
    // clear twice and the log would hold two messages instead of one.
    page.load();
    orvanetest::LogCapture log(1);
    QTest::mouseClick(child<QPushButton>(&page, "clearPushButton"), Qt::LeftButton);
    QCOMPARE(cache->cacheSize(), qint64(0));
    QVERIFY(!cache->metaData(meta.url()).isValid());
    QCOMPARE(log.messages(1).filter("network cache cleared").size(), 1);
    // Clearing acts at once and cannot be undone by closing the page without apply(), so it leaves
    // no pending change.
    QVERIFY(!page.isDirty());
}

void TestPreferencesPages::environmentSwitchTakesEffectAtOnce()
{
    tq::NodeDB* db = tq::NodeDB::getDB();
    const QString home = db->activeEnvironment();
    const QString office = db->addEnvironment("Office");
    // The bandwidth belongs to the active environment. Office has to be active while its value is
    // set; then the test goes back to home, so that the two environments differ.
    QVERIFY(db->setActiveEnvironment(office));
    db->setBandwidth(tq::eBandwidthSlowRemote);
    QVERIFY(db->setActiveEnvironment(home));
    QTRY_COMPARE(db->activeEnvironment(), home);

    TqConnectionsPage page;
    page.show();
    page.load();
    auto* environments = child<QComboBox>(&page, "environmentComboBox");
    auto* bandwidth = child<QComboBox>(&page, "bandwidthComboBox");
    QCOMPARE(environments->count(), 4); // two environments, separator, edit entry
    QCOMPARE(environments->itemText(3), QString("Edit Environments..."));
    QCOMPARE(environments->currentData().toString(), home);
    QCOMPARE(bandwidth->currentIndex(), int(tq::eBandwidthSlowLocal));

    // Choosing an environment is not held back until apply(): the store switches at once and the
    // bandwidth box follows with the value of the new environment. The page therefore has nothing
    // to save.
    environments->setCurrentIndex(environments->findData(office));
    QCOMPARE(db->activeEnvironment(), office);
    QCOMPARE(bandwidth->currentIndex(), int(tq::eBandwidthSlowRemote));
    QVERIFY(!page.isDirty());
    // The store's notification rebuilds the menu on the new environment.
    QTest::qWait(50);
    QCOMPARE(environments->currentData().toString(), office);
}

void TestPreferencesPages::editEnvironmentsKeepsTheActiveOneSelected()
{
    tq::NodeDB* db = tq::NodeDB::getDB();
    const QString active = db->activeEnvironment();
    TqConnectionsPage page;
    page.show();
    page.load();
    auto* environments = child<QComboBox>(&page, "environmentComboBox");

    orvanetest::ModalAnswerer answerer;
    answerer.reject();
    // The last entry is a command and not an environment. Selecting it opens the modal dialog, and
    // the box must then return to the active environment instead of staying on an entry without
    // one.
    environments->setCurrentIndex(environments->count() - 1);
    QVERIFY(answerer.waitDone());
    QCOMPARE(environments->currentData().toString(), active);
    QCOMPARE(db->activeEnvironment(), active);
    QVERIFY(answerer.unexpected().isEmpty());
}

void TestPreferencesPages::refusedProxyStoresNothing()
{
    tq::NodeDB* db = tq::NodeDB::getDB();
    TqConnectionsPage page;
    page.show();
    page.load();
    // Switches the proxy on without filling in a server, which apply() must refuse. The bandwidth
    // is changed as well, to show that a valid change is not stored next to a refused one.
    child<QCheckBox>(&page, "useProxyCheckBox")->click();
    child<QComboBox>(&page, "bandwidthComboBox")->setCurrentIndex(tq::eBandwidthFastLocal);
    // Created only after the box was changed, but the count of 0 below still matters: it shows
    // that the refused apply() sends no signal.
    QSignalSpy bandwidthDirty(&page, SIGNAL(bandwidthDirty()));

    QVERIFY(!page.apply());
    QVERIFY(page.refusal().contains("proxy server"));
    QVERIFY(child<QLabel>(&page, "errorLabel")->isVisible());
    QVERIFY(!db->globalProxy().useProxy());
    QCOMPARE(db->bandwidth(), int(tq::eBandwidthSlowLocal));
    QCOMPARE(bandwidthDirty.count(), 0);

    // With the proxy off again the input is valid. The bandwidth chosen earlier was kept on the
    // page, so this apply() stores it and signals once.
    child<QCheckBox>(&page, "useProxyCheckBox")->click();
    QVERIFY(page.apply());
    QVERIFY(page.refusal().isEmpty());
    QCOMPARE(db->bandwidth(), int(tq::eBandwidthFastLocal));
    QCOMPARE(bandwidthDirty.count(), 1);
}

// --- Behaviour

void TestPreferencesPages::soundsOfTheFolder()
{
    // The three files cover an upper-case extension, mixed case in the names and a name with two
    // dots. The folder, the text file and the link created next must all be left out of the list.
    makeSounds({ "Chime.wav", "alarm.WAV", "two.parts.wav" });
    QVERIFY(QDir().mkpath(soundsDir() + "/folder.wav"));
    QFile text(soundsDir() + "/notes.txt");
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.close();
    QVERIFY(QFile::link(soundsDir() + "/Chime.wav", soundsDir() + "/link.wav"));

    // The list is sorted without regard to case, so "alarm" comes before "Chime". A name ends at
    // its first dot, which turns "two.parts.wav" into "two", and soundPath() must still find the
    // full file name from it.
    QCOMPARE(TqBehaviourPage::getAlarmSounds(), QStringList({ "alarm", "Chime", "two" }));
    QCOMPARE(TqBehaviourPage::soundPath("two"), soundsDir() + "/two.parts.wav");
    QCOMPARE(TqBehaviourPage::soundPath("Chime"), soundsDir() + "/Chime.wav");
    // Names are matched exactly; anything else gets the first sound.
    QCOMPARE(TqBehaviourPage::soundPath("chime"), soundsDir() + "/alarm.WAV");
    QCOMPARE(TqBehaviourPage::soundPath("link"), soundsDir() + "/alarm.WAV");

    // Only the ring sound is stored. The alarm has no entry and so gets the first sound of the
    // list.
    store(tq::kGroupBehaviour, tq::kBellSoundFile, "two");
    QCOMPARE(TqBehaviourPage::soundFile(tq::eAlarmTypeRing), soundsDir() + "/two.parts.wav");
    QCOMPARE(TqBehaviourPage::soundFile(tq::eAlarmTypeAlarm), soundsDir() + "/alarm.WAV");

    TqBehaviourPage page;
    page.load();
    auto* alarms = child<QComboBox>(&page, "playAlarmSoundComboBox");
    QCOMPARE(alarms->count(), 3);
    QCOMPARE(alarms->currentText(), QString("alarm"));
    QCOMPARE(child<QComboBox>(&page, "playBellSoundComboBox")->currentText(), QString("two"));
}

void TestPreferencesPages::withoutSoundsTheSoundControlsAreOff()
{
    // A sound is switched on and named, but its file does not exist and there is no other to take
    // its place, so the path is empty.
    store(tq::kGroupBehaviour, tq::kPlaySoundOnBell, true);
    store(tq::kGroupBehaviour, tq::kBellSoundFile, "Chime");
    QCOMPARE(TqBehaviourPage::soundFile(tq::eAlarmTypeRing), QString());

    TqBehaviourPage page;
    page.load();
    QVERIFY(!child<QCheckBox>(&page, "playAlarmSoundCheckBox")->isEnabled());
    QVERIFY(!child<QCheckBox>(&page, "playBellSoundCheckBox")->isEnabled());
    QVERIFY(!child<QComboBox>(&page, "playAlarmSoundComboBox")->isEnabled());
    QVERIFY(!child<QComboBox>(&page, "playBellSoundComboBox")->isEnabled());
    // The box is locked but still shows the stored choice.
    QVERIFY(child<QCheckBox>(&page, "playBellSoundCheckBox")->isChecked());

    // Applying without sounds replaces the stored name "Chime" with an empty one but keeps the
    // switch. Once there are sounds again, ringing plays the first of them.
    QVERIFY(page.apply());
    QCOMPARE(stored(tq::kGroupBehaviour, tq::kBellSoundFile).toString(), QString());
    QCOMPARE(stored(tq::kGroupBehaviour, tq::kAlarmSoundFile).toString(), QString());
    QCOMPARE(stored(tq::kGroupBehaviour, tq::kPlaySoundOnBell).toBool(), true);
}

void TestPreferencesPages::storedSoundGoneFallsBackToFirst()
{
    makeSounds({ "Alarm.wav", "Gong.wav" });
    // "Siren" has no file. The page and the reader must choose the same replacement, or the user
    // would hear another sound than the one shown.
    store(tq::kGroupBehaviour, tq::kAlarmSoundFile, "Siren");
    TqBehaviourPage page;
    page.load();
    QCOMPARE(child<QComboBox>(&page, "playAlarmSoundComboBox")->currentText(), QString("Alarm"));
    QCOMPARE(TqBehaviourPage::soundFile(tq::eAlarmTypeAlarm), soundsDir() + "/Alarm.wav");
}

void TestPreferencesPages::previewPlaysAndStops()
{
    makeSounds({ "Alarm.wav", "Chime.wav", "Gong.wav" });
    TqBehaviourPage page;
    page.show();
    page.load();
    // Loaded twice on purpose: doubled connections would play each preview twice. The calls are
    // counted from after this point, so whatever came before does not matter.
    page.load();
    const int before = m_sound.calls().size();

    auto* alarms = child<QComboBox>(&page, "playAlarmSoundComboBox");
    auto* bells = child<QComboBox>(&page, "playBellSoundComboBox");
    alarms->setCurrentIndex(1);
    bells->setCurrentIndex(2);
    // The first choice has nothing to stop. The second stops the running preview before it starts
    // its own, which gives three calls in this order.
    QCOMPARE(m_sound.calls().mid(before), QStringList({ "play " + soundsDir() + "/Chime.wav", "stop",
                                                        "play " + soundsDir() + "/Gong.wav" }));
    QVERIFY(page.isDirty());

    // Loading again shows the stored sounds without playing them.
    page.load();
    QCOMPARE(alarms->currentIndex(), 0);
    QCOMPARE(m_sound.calls().size(), before + 3);
}

void TestPreferencesPages::acknowledgeDelayInWholeMinutes()
{
    // The setting is in seconds and the box in whole minutes: 90 / 60 gives 1, and apply() writes
    // 1 * 60 = 60. This rounding is not a change by the user, so no signal is sent.
    store(tq::kGroupBehaviour, tq::kAcknowledgeAfter, 90);
    TqBehaviourPage page;
    QSignalSpy behaviourDirty(&page, SIGNAL(alarmBehaviourDirty()));
    page.load();
    auto* minutes = child<QSpinBox>(&page, "acknowledgeSpinBox");
    QCOMPARE(minutes->value(), 1);
    QVERIFY(page.apply());
    QCOMPARE(stored(tq::kGroupBehaviour, tq::kAcknowledgeAfter).toInt(), 60);
    QCOMPARE(behaviourDirty.count(), 0);

    // Out of range: shown clamped, stored as shown.
    store(tq::kGroupBehaviour, tq::kAcknowledgeAfter, 7200);
    page.load();
    QCOMPARE(minutes->value(), 60);

    // The box was on, so the click switches automatic acknowledgement off. acknowledgeAfter() then
    // gives 0 whatever delay is stored, and this is the first change that signals.
    child<QCheckBox>(&page, "acknowledgeCheckBox")->click();
    QVERIFY(page.apply());
    QCOMPARE(behaviourDirty.count(), 1);
    QCOMPARE(TqBehaviourPage::acknowledgeAfter(), 0);
}

void TestPreferencesPages::sequencerSignalEveryChange()
{
    TqBehaviourPage page;
    QSignalSpy sequencerDirty(&page, SIGNAL(sequencerTimeDirty()));
    page.load();
    auto* seconds = child<QSpinBox>(&page, "sequencerSpinBox");
    QCOMPARE(seconds->value(), 5);
    // Each apply() compares with the value applied last and not with the one from load(). Going
    // from 5 to 10 and back to 5 therefore signals twice, although the final value is the first
    // one.
    typeInto(seconds, 10);
    QVERIFY(page.apply());
    typeInto(seconds, 5);
    QVERIFY(page.apply());
    QCOMPARE(sequencerDirty.count(), 2);
    QVERIFY(page.apply());
    QCOMPARE(sequencerDirty.count(), 2);
    QCOMPARE(TqBehaviourPage::sequenceAfter(), 5);
}

void TestPreferencesPages::soundChoiceEmitsNothing()
{
    makeSounds({ "Alarm.wav", "Chime.wav" });
    TqBehaviourPage page;
    QSignalSpy sequencerDirty(&page, SIGNAL(sequencerTimeDirty()));
    QSignalSpy behaviourDirty(&page, SIGNAL(alarmBehaviourDirty()));
    page.load();
    // Changes a sound and a sound switch, which the readers look up when they are called. Neither
    // belongs to the settings that the two signals announce.
    child<QComboBox>(&page, "playBellSoundComboBox")->setCurrentIndex(1);
    child<QCheckBox>(&page, "playAlarmSoundCheckBox")->click();
    QVERIFY(page.apply());
    QCOMPARE(sequencerDirty.count() + behaviourDirty.count(), 0);
    QCOMPARE(TqBehaviourPage::soundFile(tq::eAlarmTypeRing), soundsDir() + "/Chime.wav");
    QVERIFY(TqBehaviourPage::playSoundOnEvent(tq::eAlarmTypeAlarm));
}

// --- Intercom

void TestPreferencesPages::intercomModes()
{
    TqIntercomPage page;
    QSignalSpy modeDirty(&page, SIGNAL(intercomModeDirty()));
    page.load();
    QVERIFY(child<QRadioButton>(&page, "handsfreeRadioButton")->isChecked());
    QVERIFY(!page.isDirty());

    // Goes through the modes 1, 2 and back to 0, so that each button is proved to store its own
    // number. The three changes give three signals, and the last apply(), without a change, gives
    // none.
    child<QRadioButton>(&page, "headsetRadioButton")->click();
    QVERIFY(page.isDirty());
    QVERIFY(page.apply());
    QCOMPARE(TqIntercomPage::handsFreeMode(), 1);
    child<QRadioButton>(&page, "limitedRadioButton")->click();
    QVERIFY(page.apply());
    QCOMPARE(TqIntercomPage::handsFreeMode(), 2);
    child<QRadioButton>(&page, "handsfreeRadioButton")->click();
    QVERIFY(page.apply());
    QCOMPARE(TqIntercomPage::handsFreeMode(), 0);
    QCOMPARE(modeDirty.count(), 3);
    QVERIFY(page.apply());
    QCOMPARE(modeDirty.count(), 3);
}

// 5 belongs to none of the radio buttons, so the page shows mode 0. The next apply() replaces the
// stored 5 and signals once, because the stored mode really changes even though nobody clicked.
void TestPreferencesPages::unknownStoredIntercomMode()
{
    tq::ApplSettings().setValue(QStringList({ tq::kGroupPreferences, tq::kGroupHandsFree, tq::kHandsFreeMode })
                                    .join('/'),
                                5);
    TqIntercomPage page;
    QSignalSpy modeDirty(&page, SIGNAL(intercomModeDirty()));
    page.load();
    QVERIFY(child<QRadioButton>(&page, "handsfreeRadioButton")->isChecked());
    QVERIFY(page.apply());
    QCOMPARE(TqIntercomPage::handsFreeMode(), 0);
    QCOMPARE(modeDirty.count(), 1);
}

ORVANE_TEST_MAIN(TestPreferencesPages)
#include "tst_preferences_pages.moc"
