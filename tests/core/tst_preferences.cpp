/*
 * Drives the preferences dialog through its own widgets and checks what reaches the stored
 * settings, the node database, the relay signals and the done receiver. Each test starts from
 * settings and a database emptied by init(), builds a dialog on the fixture's user, language and
 * receiver, finds widgets by object name with child(), and reads results back through stored() and
 * allKeys(). The dialog gets those fixture objects as plain pointers, so it has to be gone before
 * cleanup() deletes them. Row and geometry are expected in the settings only once the dialog is
 * destroyed, so the point at which a test reads them matters.
 */
#include "support/TestEnvironment.h"

#include "appsettings/ApplSettings.h"
#include "byteio/FileUtils.h"
#include "core/EPreferencesPage.h"
#include "core/OrvaneUsers.h"
#include "core/TqBehaviourPage.h"
#include "core/TqConnectionsPage.h"
#include "core/TqGeneralPage.h"
#include "core/TqIntercomPage.h"
#include "core/TqPreferencesDialog.h"
#include "devicestore/NodeDB.h"
#include "guitools/Language.h"
#include "support/FakeSoundPlayer.h"
#include "support/ModalAnswerer.h"
#include "support/TestSounds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>

#include <functional>
#include <memory>

namespace {

// Searches the whole tree below the parent for that type and object name. The warning says which
// lookup failed, as a null result alone would not.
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

// Opens the settings anew for each call and joins the parts with slashes into one key. A key that
// was never written gives an invalid QVariant, which is how the tests tell "not stored" from a
// stored default.
QVariant stored(const QStringList& path)
{
    tq::ApplSettings settings;
    return settings.value(path.join(QLatin1Char('/')));
}

QStringList allKeys()
{
    tq::ApplSettings settings;
    return settings.allKeys();
}

// click() runs the connected slots before it returns, so the caller can check the outcome on the
// next line unless a message box is involved.
void clickButton(QDialog* dialog, QDialogButtonBox::StandardButton which)
{
    child<QDialogButtonBox>(dialog, "buttonBox")->button(which)->click();
}

// The position in this array is the "relay" column of relaySignals_data(), so 3 stands for
// alarmBehaviourDirty(). A reordering here has to be repeated there.
const char* const kRelays[] = { SIGNAL(localeDirty(QString)),  SIGNAL(hwAccelerationDirty()),
                                SIGNAL(sequencerTimeDirty()),  SIGNAL(alarmBehaviourDirty()),
                                SIGNAL(bandwidthDirty()),      SIGNAL(intercomModeDirty()) };

using DialogAction = std::function<void(QDialog*)>;

} // namespace

// Lets a std::function travel through a test data column and QFETCH. It has to stand outside the
// unnamed namespace, as the macro specialises a Qt template.
Q_DECLARE_METATYPE(DialogAction)

// Stands in for the application, which deletes the dialog when it is done.
class DoneReceiver : public QObject
{
    Q_OBJECT
public:
    // Set back by init(), because the one receiver outlives the single tests. A count rather than
    // a flag, so that a dialog reporting twice would show.
    int calls = 0;
public slots:
    void preferencesDone() { ++calls; }
};

class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() and cleanupTestCase() once, but init() and cleanup() around
    // each test and each data row, so every row gets its own user, language and empty settings.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void pageList_data();
    void pageList();
    void applyWithoutChangesStoresNothing();
    void appliesOnlyDirtyPages();
    void refusedSnapshotFolderKeepsDialogOpen();
    void freshAccountAcceptsALanguageChange();
    void refusedProxyShowsItsPageAndWhy();
    void relaySignals_data();
    void relaySignals();
    void geometryAndRowAreKept();
    void storedRowBeyondThePagesSelectsNone();
    void cancelStillStoresGeometry();
    void retranslationDropsUnappliedEdits();
    void screenshots();

private:
    // The caller owns the dialog, and letting go of it is part of several tests: destruction is
    // when row and geometry are stored.
    std::unique_ptr<TqPreferencesDialog> makeDialog(bool intercom);

    // Made by init() and deleted by cleanup(), so a test may change it, as screenshots() does with
    // the user ID, without touching the next one.
    OrvaneUsers* m_users = nullptr;
    tq::Language* m_language = nullptr;
    DoneReceiver m_done;
    tq::FakeSoundPlayer m_sound;
    // The player that was in place before the run, put back by cleanupTestCase() before m_sound is
    // destroyed with the test object.
    tq::SoundPlayer* m_previousSound = nullptr;
};

// The fake player goes in before any dialog is built, so playing a sound becomes a recorded call
// that retranslationDropsUnappliedEdits() can count.
void TestPreferences::initTestCase()
{
    qputenv("ORVANE_APPLICATION_DIR", QFile::encodeName(root() + "/app"));
    for (const char* name : { "Chime.wav", "Alarm.wav", "Gong.wav" })
        QVERIFY(orvanetest::writeSilentWav(root() + "/app/Sounds/" + name));
    m_previousSound = tq::SoundPlayer::setInstance(&m_sound);
}

void TestPreferences::cleanupTestCase()
{
    tq::SoundPlayer::setInstance(m_previousSound);
}

// Clearing comes first, so that nothing built afterwards can pick up what the previous test left.
// The database is shared by the whole process and would otherwise keep the proxy set by
// refusedProxyShowsItsPageAndWhy().
void TestPreferences::init()
{
    tq::ApplSettings settings;
    settings.clear();
    tq::NodeDB::getDB()->clear();
    m_users = new OrvaneUsers;
    m_users->setUserID(tq::eAdministrator);
    m_language = new tq::Language(QLocale(QLocale::English, QLocale::UnitedStates));
    m_done.calls = 0;
}

// Runs after the test function has returned, when its local dialogs are already destroyed and no
// longer point at these two.
void TestPreferences::cleanup()
{
    delete m_language;
    delete m_users;
}

// The dialog has no parent widget, so the unique_ptr is its only owner. A test that sets
// WA_DeleteOnClose must not use this, or the dialog would be deleted twice.
std::unique_ptr<TqPreferencesDialog> TestPreferences::makeDialog(bool intercom)
{
    return std::unique_ptr<TqPreferencesDialog>(
        new TqPreferencesDialog(m_users, m_language, intercom, &m_done, nullptr));
}

// The texts right after construction and those after retranslateUi() are separate columns because
// the fourth row differs: it starts as "Intercom" and becomes "Door Station".
void TestPreferences::pageList_data()
{
    QTest::addColumn<bool>("intercom");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("retranslated");

    QTest::newRow("three pages") << false << QStringList{ "General", "Connections", "Behavior" }
                                 << QStringList{ "General", "Connections", "Behavior" };
    QTest::newRow("with intercom") << true << QStringList{ "General", "Connections", "Behavior", "Intercom" }
                                   << QStringList{ "General", "Connections", "Behavior", "Door Station" };
}

void TestPreferences::pageList()
{
    QFETCH(bool, intercom);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, retranslated);

    auto dialog = makeDialog(intercom);
    QCOMPARE(dialog->objectName(), QString("TqPreferencesDialog"));
    QCOMPARE(dialog->windowTitle(), QString("Preferences"));
    auto* list = child<QListWidget>(dialog.get(), "prefsListView");
    auto* stack = child<QStackedWidget>(dialog.get(), "prefsStackedWidget");
    QCOMPARE(list->count(), texts.size());
    QCOMPARE(stack->count(), texts.size());
    QVERIFY(!dialog->findChild<QWidget*>("page_2"));
    for (int row = 0; row < list->count(); ++row) {
        QCOMPARE(list->item(row)->text(), texts.at(row));
        QVERIFY2(!list->item(row)->icon().isNull(), qPrintable(texts.at(row)));
        QCOMPARE(list->item(row)->sizeHint().height(), 24);
    }
    // List row, stack index and enumerator are one and the same number, and the other tests choose
    // pages by it. A page inserted in the middle has to move the enumerators along.
    QVERIFY(qobject_cast<TqGeneralPage*>(stack->widget(ePreferencesGeneral)));
    QVERIFY(qobject_cast<TqConnectionsPage*>(stack->widget(ePreferencesConnections)));
    QVERIFY(qobject_cast<TqBehaviourPage*>(stack->widget(ePreferencesBehavior)));
    // Searched directly instead of through child(), since the page is rightly absent in the first
    // data row and would cause a warning.
    QCOMPARE(bool(dialog->findChild<TqIntercomPage*>()), intercom);

    // Choosing a row shows its page.
    list->setCurrentRow(ePreferencesBehavior);
    QCOMPARE(stack->currentIndex(), int(ePreferencesBehavior));

    // Called by hand without a change of language, so the first three texts must come out as they
    // were.
    dialog->retranslateUi();
    for (int row = 0; row < list->count(); ++row)
        QCOMPARE(list->item(row)->text(), retranslated.at(row));
    QVERIFY(child<QDialogButtonBox>(dialog.get(), "buttonBox")->button(QDialogButtonBox::Ok)->isDefault());
}

void TestPreferences::applyWithoutChangesStoresNothing()
{
    auto dialog = makeDialog(true);
    dialog->show();
    // A QSignalSpy is a QObject and cannot be copied into a list, hence the shared pointers.
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (const char* relay : kRelays)
        spies.append(std::make_shared<QSignalSpy>(dialog.get(), relay));

    // Apply and OK are both pressed with no page dirty, so neither way may write a key or emit a
    // relay signal.
    clickButton(dialog.get(), QDialogButtonBox::Apply);
    clickButton(dialog.get(), QDialogButtonBox::Ok);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(m_done.calls, 1);
    // Read while the dialog object still exists: closing it has stored nothing yet, not even its
    // geometry, which comes with destruction.
    QVERIFY(allKeys().isEmpty());
    for (const auto& spy : spies)
        QCOMPARE(spy->count(), 0);
}

void TestPreferences::appliesOnlyDirtyPages()
{
    auto dialog = makeDialog(true);
    auto* sequencer = child<QSpinBox>(dialog.get(), "sequencerSpinBox");
    // One step up from the value shown with empty settings ends at 6 and makes only the Behavior
    // page dirty.
    QTest::keyClick(sequencer, Qt::Key_Up);
    QCOMPARE(sequencer->value(), 6);
    QVERIFY(child<TqBehaviourPage>(dialog.get(), "TqBehaviourPage")->isDirty());

    clickButton(dialog.get(), QDialogButtonBox::Apply);
    QCOMPARE(stored({ tq::kGroupPreferences, tq::kGroupBehaviour, tq::kSequenceAfter }).toInt(), 6);
    // Show alarm was not touched, yet it is stored: a dirty page writes all of this with its
    // current values, not just the edited one.
    QCOMPARE(stored({ tq::kGroupPreferences, tq::kGroupBehaviour, tq::kShowAlarm }).toBool(), true);
    // Pages that are not dirty write nothing, so their keys stay absent instead of holding
    // defaults.
    QVERIFY(!stored({ tq::kGroupPreferences, tq::kGroupGeneral, tq::kLanguage }).isValid());
    QVERIFY(!stored({ tq::kGroupPreferences, tq::kGroupGeneral, tq::kSnapShots }).isValid());
    QVERIFY(!stored({ tq::kGroupPreferences, tq::kGroupHandsFree, tq::kHandsFreeMode }).isValid());
    QVERIFY(!child<TqBehaviourPage>(dialog.get(), "TqBehaviourPage")->isDirty());
}

void TestPreferences::refusedSnapshotFolderKeepsDialogOpen()
{
    auto dialog = makeDialog(false);
    dialog->show();
    // The typed keys and the visibility checks below need a window that is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto* folder = child<QLineEdit>(dialog.get(), "folderLineEdit");
    folder->clear();
    QTest::keyClicks(folder, root() + "/no/such/folder");
    // A second dirty page, after the one that will refuse, shows whether applying stops at the
    // refusal.
    QTest::keyClick(child<QSpinBox>(dialog.get(), "sequencerSpinBox"), Qt::Key_Up);
    // Leaves the General page, so that finding it current later proves the dialog went back to it
    // by itself.
    dialog->setCurrentRow(ePreferencesBehavior);

    // Set up before the click, because the box can appear while the click is still being handled
    // and this function could not press its button then.
    orvanetest::ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Ok, QStringLiteral("Orvane"));
    clickButton(dialog.get(), QDialogButtonBox::Ok);
    QVERIFY(answerer.waitDone());
    QCOMPARE(answerer.answered(), QStringList{ "Orvane | Please select a valid snapshot directory!" });
    QVERIFY(dialog->isVisible());
    // Back on the page whose input needs mending.
    QCOMPARE(child<QStackedWidget>(dialog.get(), "prefsStackedWidget")->currentIndex(), int(ePreferencesGeneral));
    QCOMPARE(m_done.calls, 0);
    // isVisible() also needs the label's page to be the current one, so this confirms the page
    // switch as well.
    QVERIFY(child<QLabel>(dialog.get(), "folderErrorLabel")->isVisible());
    // Neither the refusing page nor the pages after it stored anything.
    QVERIFY(allKeys().isEmpty());
    // Both pages keep their dirty state, which is what lets the second OK apply them without any
    // further edit of the spin box.
    QVERIFY(child<TqGeneralPage>(dialog.get(), "TqGeneralPage")->isDirty());
    QVERIFY(child<TqBehaviourPage>(dialog.get(), "TqBehaviourPage")->isDirty());

    const QString snapshots = root() + "/snapshots";
    QVERIFY(QDir().mkpath(snapshots));
    folder->clear();
    QTest::keyClicks(folder, snapshots);
    clickButton(dialog.get(), QDialogButtonBox::Ok);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(m_done.calls, 1);
    QCOMPARE(stored({ tq::kGroupPreferences, tq::kGroupGeneral, tq::kSnapShots }).toString(), snapshots);
    // The step made before the refusal was kept and is applied now.
    QCOMPARE(stored({ tq::kGroupPreferences, tq::kGroupBehaviour, tq::kSequenceAfter }).toInt(), 6);
    QVERIFY(answerer.unexpected().isEmpty());
}

// A fresh account has neither a desktop nor a pictures folder: the default
// snapshot folder is made when OK needs it, and the change is taken.
void TestPreferences::freshAccountAcceptsALanguageChange()
{
    const QString desktop = tq::FileUtils::userDesktop();
    const QString pictures = tq::FileUtils::userPictures();
    QVERIFY(QDir(desktop).removeRecursively());
    QVERIFY(QDir(pictures).removeRecursively());
    // The other tests run on an account with a desktop.
    const auto restore = qScopeGuard([desktop] { QDir().mkpath(desktop); });
    auto dialog = makeDialog(false);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // The default folder is offered even though it does not exist at this point; showing the
    // dialog does not create it.
    QCOMPARE(child<QLineEdit>(dialog.get(), "folderLineEdit")->text(), QDir(pictures).absolutePath());
    auto* combo = child<QComboBox>(dialog.get(), "languageComboBox");
    combo->setCurrentIndex(combo->findText("Deutsch"));

    // No answer is set up, so any message box would turn up in unexpected().
    orvanetest::ModalAnswerer answerer;
    clickButton(dialog.get(), QDialogButtonBox::Ok);
    QVERIFY2(answerer.unexpected().isEmpty(), qPrintable(answerer.unexpected().join(", ")));
    QVERIFY(!dialog->isVisible());
    QCOMPARE(stored({ tq::kGroupPreferences, tq::kGroupGeneral, tq::kLanguage }).toString(), QString("de_DE"));
    // The folder was not edited, but it sits on the same page as the language and is stored with
    // it.
    QCOMPARE(stored({ tq::kGroupPreferences, tq::kGroupGeneral, tq::kSnapShots }).toString(),
             QDir(pictures).absolutePath());
    QVERIFY(QFileInfo(pictures).isDir());
}

void TestPreferences::refusedProxyShowsItsPageAndWhy()
{
    auto dialog = makeDialog(true);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto* list = child<QListWidget>(dialog.get(), "prefsListView");
    auto* stack = child<QStackedWidget>(dialog.get(), "prefsStackedWidget");
    // A real click on the middle of the row. It goes to the viewport, since that is the widget of
    // an item view that receives mouse events and the one visualItemRect() is measured in.
    const auto chooseRow = [list](int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(row)).center());
    };

    // The proxy is switched on, its address left empty; the user goes on
    // to another page and presses OK there.
    chooseRow(ePreferencesConnections);
    QCOMPARE(stack->currentIndex(), int(ePreferencesConnections));
    auto* useProxy = child<QCheckBox>(dialog.get(), "useProxyCheckBox");
    QTest::mouseClick(useProxy, Qt::LeftButton);
    QVERIFY(useProxy->isChecked());
    QVERIFY(child<QLineEdit>(dialog.get(), "addressLineEdit")->text().isEmpty());
    chooseRow(ePreferencesBehavior);
    QTest::keyClick(child<QSpinBox>(dialog.get(), "sequencerSpinBox"), Qt::Key_Up);

    // Filled in while the box is open, as the box may be gone by the time the checks run.
    QString text;
    Qt::WindowModality modality = Qt::NonModal;
    QWidget* boxParent = nullptr;
    int shownPage = -1;
    orvanetest::ModalAnswerer answerer;
    answerer.answer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return false;
        text = box->text();
        modality = box->windowModality();
        boxParent = box->parentWidget();
        // Noted before the box is answered, which proves the dialog turns to the Connections page
        // first and shows the message over it, not the other way round.
        shownPage = stack->currentIndex();
        box->button(QMessageBox::Ok)->click();
        return true;
    }, QStringLiteral("Orvane"));
    clickButton(dialog.get(), QDialogButtonBox::Ok);
    QVERIFY(answerer.waitDone());
    QVERIFY(answerer.unexpected().isEmpty());

    // The dialog stays open on the Connections page, and the message, which
    // holds only this dialog, names the problem.
    QVERIFY(dialog->isVisible());
    QCOMPARE(m_done.calls, 0);
    QCOMPARE(shownPage, int(ePreferencesConnections));
    QCOMPARE(list->currentRow(), int(ePreferencesConnections));
    QCOMPARE(stack->currentIndex(), int(ePreferencesConnections));
    QVERIFY2(text.contains("proxy server") && text.contains("address"), qPrintable(text));
    QCOMPARE(modality, Qt::WindowModal);
    QCOMPARE(boxParent, static_cast<QWidget*>(dialog.get()));
    // The proxy is kept in the node database, not in the settings, so a refusal has to leave that
    // untouched too.
    QVERIFY(!tq::NodeDB::getDB()->globalProxy().useProxy());
    // The page after the refusing one stays unapplied.
    QVERIFY(!stored({ tq::kGroupPreferences, tq::kGroupBehaviour, tq::kSequenceAfter }).isValid());

    // With an address it goes through.
    auto* address = child<QLineEdit>(dialog.get(), "addressLineEdit");
    // The address field is empty, so typing needs no clearing first. The check box is still on
    // from before the refusal.
    QTest::keyClicks(address, "proxy.example");
    clickButton(dialog.get(), QDialogButtonBox::Ok);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(m_done.calls, 1);
    QVERIFY(tq::NodeDB::getDB()->globalProxy().useProxy());
    QCOMPARE(tq::NodeDB::getDB()->globalProxy().address(), QString("proxy.example"));
    QCOMPARE(stored({ tq::kGroupPreferences, tq::kGroupBehaviour, tq::kSequenceAfter }).toInt(), 6);
}

// Each row is one edit, the index in kRelays of the signal it should cause, and that signal's
// arguments. Alarm flash and acknowledgement delay share index 3, as both are reported by
// alarmBehaviourDirty().
void TestPreferences::relaySignals_data()
{
    using Action = DialogAction;
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("relay");
    QTest::addColumn<QVariantList>("arguments");

    QTest::newRow("language") << Action([](QDialog* d) {
        auto* combo = child<QComboBox>(d, "languageComboBox");
        // findText() gives -1 for an unknown text, which would clear the selection, so this
        // depends on the language being listed by its own name.
        combo->setCurrentIndex(combo->findText("Deutsch"));
    }) << 0 << QVariantList{ "de_DE" };
    QTest::newRow("hardware acceleration")
        << Action([](QDialog* d) { child<QCheckBox>(d, "hwAccelerationCheckBox")->click(); }) << 1 << QVariantList();
    QTest::newRow("sequencer") << Action([](QDialog* d) {
        QTest::keyClick(child<QSpinBox>(d, "sequencerSpinBox"), Qt::Key_Up);
    }) << 2 << QVariantList();
    QTest::newRow("alarm flash")
        << Action([](QDialog* d) { child<QCheckBox>(d, "showAlarmCheckBox")->click(); }) << 3 << QVariantList();
    QTest::newRow("acknowledgement delay") << Action([](QDialog* d) {
        QTest::keyClick(child<QSpinBox>(d, "acknowledgeSpinBox"), Qt::Key_Up);
    }) << 3 << QVariantList();
    QTest::newRow("bandwidth") << Action([](QDialog* d) {
        // The enumerator serves directly as the index in the combo box, so the order of the
        // entries has to follow the enum.
        child<QComboBox>(d, "bandwidthComboBox")->setCurrentIndex(tq::eBandwidthFastLocal);
    }) << 4 << QVariantList();
    QTest::newRow("intercom")
        << Action([](QDialog* d) { child<QRadioButton>(d, "headsetRadioButton")->click(); }) << 5 << QVariantList();
}

void TestPreferences::relaySignals()
{
    QFETCH(DialogAction, action);
    QFETCH(int, relay);
    QFETCH(QVariantList, arguments);

    {
        // Written before the dialog is built, so that it loads this language. It differs from
        // de_DE, which makes the choice of Deutsch a real change.
        tq::ApplSettings settings;
        settings.setValue(QStringList({ tq::kGroupPreferences, tq::kGroupGeneral, tq::kLanguage }).join('/'), "en_EN");
    }
    auto dialog = makeDialog(true);
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (const char* signal : kRelays)
        spies.append(std::make_shared<QSignalSpy>(dialog.get(), signal));

    action(dialog.get());
    clickButton(dialog.get(), QDialogButtonBox::Apply);
    // Exactly one signal, once: for the bandwidth row the counts have to be 0, 0, 0, 0, 1, 0.
    for (int i = 0; i < spies.size(); ++i)
        QCOMPARE(spies.at(i)->count(), i == relay ? 1 : 0);
    // The spy keeps a list of arguments for each emission; for a signal without arguments that
    // list is empty, as is the expected one.
    QCOMPARE(spies.at(relay)->first(), arguments);

    // Applying again without a change emits nothing more.
    clickButton(dialog.get(), QDialogButtonBox::Apply);
    QCOMPARE(spies.at(relay)->count(), 1);
}

void TestPreferences::geometryAndRowAreKept()
{
    QByteArray geometry;
    QRect shownAt;
    {
        // The dialog is never closed here. Leaving the block destroys it, and that alone has to
        // store row and geometry.
        auto dialog = makeDialog(true);
        dialog->show();
        dialog->move(40, 50);
        dialog->setCurrentRow(ePreferencesIntercom);
        // Taken last, after the move and the page change, so that it matches what the destructor
        // stores.
        geometry = dialog->saveGeometry();
        shownAt = dialog->geometry();
    }
    QCOMPARE(stored({ tq::kGroupPreferences, tq::kPrefsPage }).toInt(), int(ePreferencesIntercom));
    QCOMPARE(stored({ tq::kGroupPreferences, tq::kGeometry }).toByteArray(), geometry);

    auto dialog = makeDialog(true);
    QCOMPARE(child<QListWidget>(dialog.get(), "prefsListView")->currentRow(), int(ePreferencesIntercom));
    QCOMPARE(child<QStackedWidget>(dialog.get(), "prefsStackedWidget")->currentIndex(), int(ePreferencesIntercom));
    // The second dialog is not shown, so its geometry must have been restored during construction.
    QCOMPARE(dialog->geometry(), shownAt);
}

void TestPreferences::storedRowBeyondThePagesSelectsNone()
{
    {
        tq::ApplSettings settings;
        // Row 3 exists only with the intercom page; the dialog below has rows 0 to 2.
        settings.setValue(QStringList({ tq::kGroupPreferences, tq::kPrefsPage }).join('/'), 3);
    }
    {
        auto dialog = makeDialog(false);
        // The stored row is not clamped to the last page: nothing is selected in the list, while
        // the stack stays at its first page.
        QCOMPARE(child<QListWidget>(dialog.get(), "prefsListView")->currentRow(), -1);
        QCOMPARE(child<QStackedWidget>(dialog.get(), "prefsStackedWidget")->currentIndex(),
                 int(ePreferencesGeneral));
    }
    // The destroyed dialog has stored its own state, so -1 has replaced the 3.
    QCOMPARE(stored({ tq::kGroupPreferences, tq::kPrefsPage }).toInt(), -1);
}

void TestPreferences::cancelStillStoresGeometry()
{
    // This dialog deletes itself on closing, so no smart pointer may own it. The QPointer turns
    // null when that has happened.
    QPointer<TqPreferencesDialog> dialog = new TqPreferencesDialog(m_users, m_language, false, &m_done, nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    dialog->setCurrentRow(ePreferencesConnections);
    QTest::keyClick(child<QSpinBox>(dialog, "sequencerSpinBox"), Qt::Key_Up);
    clickButton(dialog, QDialogButtonBox::Cancel);
    QCOMPARE(m_done.calls, 1);
    // WA_DeleteOnClose deletes through the event loop, so the test has to keep it running. The
    // settings are read only afterwards, because the destructor writes them.
    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(stored({ tq::kGroupPreferences, tq::kPrefsPage }).toInt(), int(ePreferencesConnections));
    QVERIFY(stored({ tq::kGroupPreferences, tq::kGeometry }).isValid());
    // Cancel keeps row and geometry but drops the edit of the spin box.
    QVERIFY(!stored({ tq::kGroupPreferences, tq::kGroupBehaviour, tq::kSequenceAfter }).isValid());
}

void TestPreferences::retranslationDropsUnappliedEdits()
{
    {
        tq::ApplSettings settings;
        // A value other than the default, so that reloading the stored 20 can be told from a
        // reset. The key press makes it 21, and retranslating has to bring back 20.
        settings.setValue(QStringList({ tq::kGroupPreferences, tq::kGroupBehaviour, tq::kSequenceAfter }).join('/'),
                          20);
    }
    auto dialog = makeDialog(true);
    QSignalSpy sequencerDirty(dialog.get(), SIGNAL(sequencerTimeDirty()));
    auto* sequencer = child<QSpinBox>(dialog.get(), "sequencerSpinBox");
    QCOMPARE(sequencer->value(), 20);
    QTest::keyClick(sequencer, Qt::Key_Up);
    child<QRadioButton>(dialog.get(), "headsetRadioButton")->click();
    // Counted after the edits, so that a sound played by them is not blamed on the reload.
    const int playsBefore = m_sound.calls().size();

    dialog->retranslateUi();
    QCOMPARE(sequencer->value(), 20);
    // No mode is stored, so the page falls back to its default choice.
    QVERIFY(child<QRadioButton>(dialog.get(), "handsfreeRadioButton")->isChecked());
    // Found through the common base class, so a page added later is checked as well.
    for (TqPrefsPage* page : dialog->findChildren<TqPrefsPage*>())
        QVERIFY2(!page->isDirty(), qPrintable(page->objectName()));
    // Reloading previews no sound.
    QCOMPARE(m_sound.calls().size(), playsBefore);

    // With every page clean again, Apply has nothing to write, and the dropped edit must not emit
    // its signal either.
    const QStringList before = allKeys();
    clickButton(dialog.get(), QDialogButtonBox::Apply);
    QCOMPARE(allKeys(), before);
    QCOMPARE(sequencerDirty.count(), 0);
}

// Renders every page into ORVANE_PREFS_SHOTS (a folder) for a look at the
// layout; skipped unless that variable is set (scripts/prefs-shots).
void TestPreferences::screenshots()
{
    const QString folder = qEnvironmentVariable("ORVANE_PREFS_SHOTS");
    if (folder.isEmpty())
        QSKIP("ORVANE_PREFS_SHOTS not set");
    QVERIFY(QDir().mkpath(folder));
    auto dialog = makeDialog(true);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const char* const names[] = { "general", "connections", "behaviour", "intercom" };
    // The names follow the order of the rows; row 0 gives the file 1-general.png.
    for (int row = 0; row < 4; ++row) {
        dialog->setCurrentRow(row);
        // Lets the page change be laid out and painted before the picture is taken.
        QCoreApplication::processEvents();
        const QString file = QString("%1/%2-%3.png").arg(folder).arg(row + 1).arg(names[row]);
        QVERIFY(dialog->grab().save(file));
        qInfo("%s", qPrintable(file));
    }
    // The first dialog goes before the settings and the user it was built on are changed.
    dialog.reset();

    // The General page as a user other than the Administrator sees it, with
    // the stored snapshot folder gone.
    {
        tq::ApplSettings settings;
        settings.setValue(QStringList({ tq::kGroupPreferences, tq::kGroupGeneral, tq::kSnapShots }).join('/'),
                          root() + "/gone");
    }
    m_users->setUserID(tq::eUser);
    // A new dialog is built so that its General page is loaded with the changed user and folder.
    // The user needs no resetting, as init() makes a new one for each test.
    dialog = makeDialog(false);
    dialog->setCurrentRow(ePreferencesGeneral);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QVERIFY(dialog->grab().save(folder + "/1-general-user.png"));
}

ORVANE_TEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
