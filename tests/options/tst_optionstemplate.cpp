/*
 * Runs the options dialog against simulated cameras and checks what it shows, what it saves under
 * the Options settings group and what reaches the cameras. A test usually stores a template first,
 * builds the dialog with open(), works its widgets as a user would, and then reads the settings or
 * the simulation's records back. Saving goes through applyAndWait(), which returns once no commits
 * are pending. Settings and simulation are shared by all tests, so init() resets both before each
 * test and each data row. Anything the dialog should load has to be stored before open() is
 * called.
 */
#include "support/TestEnvironment.h"

#include "ui_SIPWidget.h"
#include "ui_TqOptionsDialog.h"

#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "cameramanagers/LocalServers.h"
#include "sessionwindow/NodeHelper.h"
#include "devicestore/NodeDB.h"
#include "options/OptionPresets.h"
#include "options/OptionTemplate.h"
#include "options/OptionsDirtyFlag.h"
#include "options/TqOptionsDialog.h"
#include "options/TqSIPWidget.h"
#include "options/WizardPatchRecipe.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimCustomRequests.h"
#include "sim/SimJournal.h"
#include "sim/SimNetwork.h"
#include "support/FakeSoundPlayer.h"
#include "support/ModalAnswerer.h"
#include "support/Screenshots.h"
#include "support/SimFixture.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTabBar>

#include <memory>

using namespace orvanetest::demo;

// The option template as the options dialog shows and saves it: every key
// read back unchanged, the SIP accounts in their tabs, the time master, and
// what a camera added afterwards gets of it.

namespace {

// The sections wholeTemplateRoundTrip marks for saving. RouterDirty is among them, so
// applyAndWait() also has to answer the question about the default route.
const unsigned kTemplateBits =
    AudioDirty | LEDsDirty | ConnectionDirty | RouterDirty | DNSDirty | TimeDirty | MailDirty | VOIPDirty;

// One entry of the stored account array, with its password in plain text. The tests fill it by
// position, so swapping two fields of the same type, such as the two leading flags, would still
// compile and silently change the test data.
struct SipAccount
{
    bool registered;
    bool local;
    QString user;
    QString id;
    QString password;
    QString registrar;
    bool proxy;
};

// Writes the accounts the way the dialog expects to find them: an array inside the Options/VOIP
// group, with the list position as index. SIPActive is set to true even for an empty list, so "no
// accounts" does not also mean "SIP switched off".
void storeAccounts(const QList<SipAccount>& accounts)
{
    tq::ApplSettings settings;
    settings.beginGroup(QStringLiteral("Options/VOIP"));
    settings.setValue(tq::kSIPActive, true);
    settings.beginWriteArray(QStringLiteral("VOIP"), accounts.size());
    for (int n = 0; n < accounts.size(); ++n) {
        settings.setArrayIndex(n);
        const SipAccount& account = accounts.at(n);
        settings.setValue(tq::kSIPRegister, account.registered);
        settings.setValue(tq::kSIPLocal, account.local);
        settings.setValue(tq::kUserName, account.user);
        settings.setValue(tq::kID, account.id);
        // The password goes through the template's own function instead of setValue(), matching
        // readPassword() in storedAccounts(), so the tests do not depend on the form it is stored
        // in.
        OptionTemplate::storePassword(settings, tq::kPassWord, account.password);
        settings.setValue(tq::kSIPRegistrar, account.registrar);
        settings.setValue(tq::kSIPProxy, account.proxy);
    }
    settings.endArray();
}

// Reads the array back in index order through a settings object of its own, so the result comes
// from the store and not from the dialog's widgets. Keys that are missing give false or empty
// text.
QList<SipAccount> storedAccounts()
{
    tq::ApplSettings settings;
    settings.beginGroup(QStringLiteral("Options/VOIP"));
    QList<SipAccount> accounts;
    const int count = settings.beginReadArray(QStringLiteral("VOIP"));
    for (int n = 0; n < count; ++n) {
        settings.setArrayIndex(n);
        // The values follow the field order of SipAccount. The password stays empty here because
        // it needs readPassword(), which fills it in below.
        SipAccount account{ settings.value(tq::kSIPRegister).toBool(), settings.value(tq::kSIPLocal).toBool(),
                            settings.value(tq::kUserName).toString(),  settings.value(tq::kID).toString(),
                            QString(),                                 settings.value(tq::kSIPRegistrar).toString(),
                            settings.value(tq::kSIPProxy).toBool() };
        OptionTemplate::readPassword(settings, tq::kPassWord, &account.password);
        accounts.append(account);
    }
    settings.endArray();
    return accounts;
}

// Turns the accounts into text, one line each, so that QCOMPARE can compare whole lists and print
// a readable difference. The registered account of wholeTemplateRoundTrip becomes "1/0 alice
// alice-id sip-secret sip.example.net 0". Empty fields keep their separating spaces, so a value
// that slips into a neighbouring field still shows.
QString describe(const QList<SipAccount>& accounts)
{
    QStringList lines;
    for (const SipAccount& a : accounts)
        lines << QStringLiteral("%1/%2 %3 %4 %5 %6 %7")
                     .arg(int(a.registered))
                     .arg(int(a.local))
                     .arg(a.user, a.id, a.password, a.registrar)
                     .arg(int(a.proxy));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// Qt Test calls the private slots by itself: init() before and cleanup() after each test function,
// and again for each row that a matching _data() function supplies. Each row therefore starts with
// a fresh simulation and no stored template.
class TestOptionsTemplate : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void wholeTemplateRoundTrip();
    void untouchedNewAccountIsNotSaved_data();
    void untouchedNewAccountIsNotSaved();
    void readingACameraKeepsTheTemplate();
    void timeMasterKeepsItsChoice();
    void unknownMailLoginKept();
    void newCameraGetsTheTemplate();

    void sipTabTexts();
    void localAccountTakesTheCameraName();
    void closingTheLastTabLeavesANewOne();
    void registrarPresets_data();
    void registrarPresets();
    void profileNames_data();
    void profileNames();
    void sipTabPictures();

    void dnsList_data();
    void dnsList();
    void smtpPresetFillsTheFields();
    void clockKeepsTheEditedDateAndHour();
    void syncSendsTheShownTime_data();
    void syncSendsTheShownTime();
    void masterCameraChoice();
    void referenceImageFromEveryCamera();
    void volumeTestSoundsOnTheCamera();

private:
    // Leaving out the camera list means that the list holds just the given camera.
    TqOptionsDialog* open(const char* camera, const QStringList& cameras = {});
    tq::TqSIPWidget* tab(int index) const;
    void applyAndWait(unsigned bits);

    // The session maps are handed to the dialog and no test fills them. Being declared before
    // m_dialog, they also outlive it when the test object is destroyed.
    tq::NodeHelper::ConfigSessionMap m_config;
    tq::NodeHelper::RecordingDiskSessionMap m_recording;
    tq::NodeHelper::ConciergeSessionMap m_concierge;
    tq::NodeHelper::SoundListSessionMap m_sounds;
    tq::NodeHelper::FormattingSessionMap m_formatting;
    // The dialog receives the address of this list, so the list has to stay alive and unchanged
    // for as long as a dialog is open.
    QStringList m_cameras;
    std::unique_ptr<TqOptionsDialog> m_dialog;
    // Takes the place of this computer's root directory when local DNS and time servers are looked
    // up. dnsList writes an etc/resolv.conf into it.
    QTemporaryDir m_root;
};

void TestOptionsTemplate::init()
{
    // No DNS or time server of this computer unless a test gives one.
    tq::setLocalServersRoot(m_root.path());
    // The order matters: the cameras are added to a simulation that has just been reset, and
    // settle() comes before the template is touched.
    orvanetest::resetSimulation();
    orvanetest::addCamerasToDeviceStore();
    orvanetest::settle();
    // Removed last, so nothing written to the group during the steps above remains. Tests that
    // need a stored template write it after this point.
    tq::ApplSettings().remove(QLatin1String(tq::kGroupOptions));
}

void TestOptionsTemplate::cleanup()
{
    // The dialog goes first, while the substitute root directory is still in force.
    m_dialog.reset();
    // The directory lives as long as the test object, so a file written by one dnsList row would
    // otherwise still be found by the next test. If there is no such file, remove() merely returns
    // false.
    QFile::remove(m_root.filePath(QStringLiteral("etc/resolv.conf")));
    tq::setLocalServersRoot(QString());
}

// Builds and shows the dialog for one camera and keeps it in m_dialog, so the returned pointer is
// valid until the next open() or cleanup(). A test that opens a second dialog should drop the
// first one beforehand, since both would use m_cameras.
TqOptionsDialog* TestOptionsTemplate::open(const char* camera, const QStringList& cameras)
{
    m_cameras = cameras.isEmpty() ? QStringList{ QString::fromLatin1(camera) } : cameras;
    m_dialog.reset(new TqOptionsDialog(false, QString::fromLatin1(camera), &m_cameras, m_config, m_recording,
                                       m_concierge, m_sounds, m_formatting));
    m_dialog->show();
    // Only a warning, because QVERIFY returns without a value and cannot be used in a function
    // that returns a pointer.
    if (!QTest::qWaitForWindowExposed(m_dialog.get()))
        qWarning("the options dialog was not shown");
    return m_dialog.get();
}

// Gives null for an index outside the tab range or a page of another type. The callers use the
// result unchecked, so they have to pass the index of an existing account tab.
tq::TqSIPWidget* TestOptionsTemplate::tab(int index) const
{
    return qobject_cast<tq::TqSIPWidget*>(m_dialog->form()->sipTabWidget->widget(index));
}

// Saves through the Apply button as a user would. The bits force sections to be saved that the
// test has not edited; with 0, as in unknownMailLoginKept, only the edits made in the widgets
// count. A failing QVERIFY in here leaves just this function: the test is marked as failed, but
// its remaining lines still run.
void TestOptionsTemplate::applyAndWait(unsigned bits)
{
    m_dialog->setDirty(int(bits));
    // A new default route is asked about first.
    orvanetest::ModalAnswerer answerer;
    if (bits & RouterDirty)
        answerer.pressButton(QMessageBox::Ok);
    // A reboot the camera asks for is left for later.
    answerer.pressButton(QMessageBox::Cancel);
    // The answers have to be queued before this click, because a modal question can run its own
    // event loop inside it and would then block the test.
    QTest::mouseClick(m_dialog->findChild<QPushButton*>(QStringLiteral("Apply")), Qt::LeftButton);
    // Saving goes on after the click has returned, so the settings and the cameras may be looked
    // at only once the number of pending commits is back to zero.
    QVERIFY(QTest::qWaitFor([&] { return m_dialog->pendingCommits() == 0; }));
    QVERIFY2(answerer.unexpected().isEmpty(), qPrintable(answerer.unexpected().join(" | ")));
}

// ---- Template ----------------------------------------------------------------------------

// Every key the dialog shows comes back as it was stored, the SIP accounts
// (a registered one, an empty one keeping its place, a local one) too.
void TestOptionsTemplate::wholeTemplateRoundTrip()
{
    // The values deliberately differ in type: numbers, flags and text. They are compared as text
    // further down, so it does not matter whether the settings hand back a number or its string, 7
    // or "7".
    const QList<QPair<QString, QVariant>> keys = {
        { "Audio/Micro", 1 },
        { "Audio/Sensitivity", 2 },
        { "Audio/Speaker", false },
        { "Audio/Volume", 7 },
        { "Audio/EchoCanceller", true },
        { "LEDs/LEDSwitch", false },
        { "LEDs/LEDPattern", 1 },
        { "Connections/Route", "192.168.7.1" },
        { "Connections/DNS", "192.168.7.2" },
        { "Connections/SSL", false },
        { "Time/TimeZone", "Europe/Berlin" },
        { "Time/NTPServer", true },
        { "Time/CamServer", true },
        { "Time/TimeServer", "de.pool.ntp.org" },
        { "Time/TimeMaster", QString::fromLatin1(kLobby) },
        { "Mail/SMTPServer", "smtp.example.org" },
        { "Mail/SMPTPort", 587 },
        { "Mail/SMPTIdent", "POP3" },
        { "Mail/POP3Server", "pop.example.org" },
        { "Mail/POP3Port", 995 },
        { "Mail/UserName", "mailer" },
    };
    {
        // The enclosing block ends this settings object before the dialog is opened.
        tq::ApplSettings settings;
        settings.beginGroup(QLatin1String(tq::kGroupOptions));
        for (const auto& key : keys)
            settings.setValue(key.first, key.second);
        // Groups nest, so this leads to the Mail group inside Options. The mail password is not in
        // the key list because it has to pass through storePassword().
        settings.beginGroup(QLatin1String(tq::kGroupMail));
        OptionTemplate::storePassword(settings, tq::kPassWord, QStringLiteral("mail-secret"));
    }
    // The empty account sits in the middle on purpose: if it were dropped on loading or saving,
    // "door" would move from index 2 to index 1 and the checks below would fail.
    const QList<SipAccount> accounts = {
        { true, false, "alice", "alice-id", "sip-secret", "sip.example.net", false },
        { false, false, "", "", "", "", true },
        { false, true, "door", "", "", "", true },
    };
    storeAccounts(accounts);

    // The second round loads what the first one saved, which catches a value that survives one
    // save but is altered when its saved form is read again.
    for (int round = 0; round < 2; ++round) {
        TqOptionsDialog* dialog = open(kGarden, { kGarden, kLobby });
        // Three stored accounts plus the trailing empty tab make four, so the new tab has index 3.
        QCOMPARE(dialog->form()->sipTabWidget->count(), 4);
        QCOMPARE(dialog->form()->sipTabWidget->tabText(3), QStringLiteral("New Account"));
        QCOMPARE(dialog->form()->sipTabWidget->tabText(0), QStringLiteral("alice@sip.example.net"));
        // A local account has no registrar, so its tab shows the address of the camera the dialog
        // was opened for.
        QCOMPARE(dialog->form()->sipTabWidget->tabText(2),
                 "door@" + tq::NodeDB::getDB()->node(kGarden)->hostAddress());
        QVERIFY(tab(2)->ui()->localAccountCheckBox->isChecked());
        QVERIFY(!tab(1)->ui()->localAccountCheckBox->isChecked());
        applyAndWait(kTemplateBits);
        // Closes the dialog before the store is read, so the next round starts with a newly built
        // one.
        m_dialog.reset();

        tq::ApplSettings settings;
        settings.beginGroup(QLatin1String(tq::kGroupOptions));
        for (const auto& key : keys)
            QCOMPARE(settings.value(key.first).toString(), key.second.toString());
        settings.beginGroup(QLatin1String(tq::kGroupMail));
        QString password;
        QVERIFY(OptionTemplate::readPassword(settings, tq::kPassWord, &password));
        QCOMPARE(password, QStringLiteral("mail-secret"));
        // Steps back from Mail to Options, since the next key is given relative to Options.
        settings.endGroup();
        QCOMPARE(settings.value(QStringLiteral("VOIP/SIPActive")).toBool(), true);
        QCOMPARE(describe(storedAccounts()), describe(accounts));
    }
}

// The trailing "New Account" tab, left as it came, is no account; typed
// into, it is one.
void TestOptionsTemplate::untouchedNewAccountIsNotSaved_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("saved");
    // The expected count is the stored accounts plus one if something was typed: 2 and "bob" give
    // 3, while 2 and no text stay 2.
    QTest::newRow("no accounts, new tab untouched") << 0 << "" << 0;
    QTest::newRow("two accounts, new tab untouched") << 2 << "" << 2;
    QTest::newRow("no accounts, new tab typed into") << 0 << "bob" << 1;
    QTest::newRow("two accounts, new tab typed into") << 2 << "bob" << 3;
}

void TestOptionsTemplate::untouchedNewAccountIsNotSaved()
{
    QFETCH(int, stored);
    QFETCH(QString, typed);
    QFETCH(int, saved);
    QList<SipAccount> accounts;
    for (int n = 0; n < stored; ++n)
        accounts.append({ true, false, QStringLiteral("user%1").arg(n), "", "", "sip.example.net", true });
    // Stored even when the list is empty, so those rows still start with SIP switched on.
    storeAccounts(accounts);
    TqOptionsDialog* dialog = open(kGarden);
    dialog->tabs()->setCurrentIndex(dialog->tabIndex(TqOptionsDialog::VoipPage));
    QTabWidget* tabs = dialog->form()->sipTabWidget;
    QCOMPARE(tabs->count(), stored + 1);
    if (!typed.isEmpty()) {
        // The trailing tab has the index right after the stored ones: with two accounts at 0 and 1
        // it is 2. It is made current so that its fields are visible when the keys are sent.
        tabs->setCurrentIndex(stored);
        QTest::keyClicks(tab(stored)->ui()->sipUserName, typed);
        QTest::keyClicks(tab(stored)->ui()->sipRegistrar->lineEdit(), QStringLiteral("sip.example.net"));
    }
    // The flag is set by hand because the untouched rows change nothing. Without it, there might
    // be no save at all and the count would prove nothing.
    applyAndWait(VOIPDirty);
    const QList<SipAccount> result = storedAccounts();
    QCOMPARE(result.size(), saved);
    // This holds for the typed account too. The test never ticks its registration box, so a new
    // account has to start out as a registered one.
    for (const SipAccount& account : result)
        QVERIFY(account.registered && !account.user.isEmpty());
}

// Reading a camera replaces the tabs; the template changes at a save only,
// so that cancelling loses none of its accounts.
void TestOptionsTemplate::readingACameraKeepsTheTemplate()
{
    const QList<SipAccount> accounts = { { true, false, "alice", "", "", "sip.example.net", true } };
    storeAccounts(accounts);
    TqOptionsDialog* dialog = open(kGarden);
    // Brings the dialog into the state it has when the old tabs are gone, then leaves it there, so
    // that an early write of the empty list would show.
    dialog->clearAllSipWidgets();
    QCOMPARE(dialog->form()->sipTabWidget->count(), 0);
    QVERIFY(dialog->sipWidgets().isEmpty());
    // Escape closes the dialog without saving.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QCOMPARE(describe(storedAccounts()), describe(accounts));
    // The switch has to survive as well: no tabs in the dialog must not be taken for SIP being
    // turned off.
    QVERIFY(tq::ApplSettings().value(QStringLiteral("Options/VOIP/SIPActive")).toBool());
}

// The camera stored as time master shows as master and stays so after a
// save; master and the others get their time lines.
void TestOptionsTemplate::timeMasterKeepsItsChoice()
{
    {
        // Both keys are needed: one says that a camera supplies the time, the other says which
        // one.
        tq::ApplSettings settings;
        settings.setValue(QStringLiteral("Options/Time/CamServer"), true);
        settings.setValue(QStringLiteral("Options/Time/TimeMaster"), QString::fromLatin1(kGarden));
    }
    // The dialog is opened for the very camera stored as master, so the "be master" box must be
    // ticked and the "use master" box must not.
    TqOptionsDialog* dialog = open(kGarden, { kGarden, kLobby });
    QVERIFY(dialog->form()->beMasterCameraCheckBox->isChecked());
    QVERIFY(!dialog->form()->useMasterCameraCheckBox->isChecked());
    applyAndWait(TimeDirty);
    QVERIFY(tq::ApplSettings().value(QStringLiteral("Options/Time/CamServer")).toBool());
    QCOMPARE(tq::ApplSettings().value(QStringLiteral("Options/Time/TimeMaster")).toString(),
             QString::fromLatin1(kGarden));
    const QString master = TqOptionsDialog::getTemplatePatch(kGarden, TimeDirty);
    QVERIFY2(master.contains("time/TSAUTOADJUST=1\n") && master.contains("time/TIMESERVER=127.127.1.0\n"),
             qPrintable(master));
    // The same template gives a different line for the second camera, which is pointed at the
    // master's address.
    const QString other = TqOptionsDialog::getTemplatePatch(kLobby, TimeDirty);
    QVERIFY2(other.contains("time/TIMESERVER=" + tq::NodeDB::getDB()->node(kGarden)->hostAddress() + "\n"),
             qPrintable(other));
}

// A mail login code the list does not name (stored by another version)
// stays as it is when the user changes another mail setting.
void TestOptionsTemplate::unknownMailLoginKept()
{
    tq::ApplSettings().setValue(QStringLiteral("Options/Mail/SMPTIdent"), QStringLiteral("CRAM"));
    TqOptionsDialog* dialog = open(kGarden);
    dialog->tabs()->setCurrentIndex(dialog->tabIndex(TqOptionsDialog::MailPage));
    QSpinBox* port = dialog->form()->smtpSpinBox;
    // The starting value is read instead of assumed, so the test does not depend on the default
    // port.
    const int before = port->value();
    port->setFocus();
    QTest::keyClick(port, Qt::Key_Up);
    QCOMPARE(port->value(), before + 1);
    // No bits are passed, so the save is triggered by the key press alone, as it would be for a
    // user.
    applyAndWait(0);
    QCOMPARE(tq::ApplSettings().value(QStringLiteral("Options/Mail/SMPTPort")).toInt(), before + 1);
    QCOMPARE(tq::ApplSettings().value(QStringLiteral("Options/Mail/SMPTIdent")).toString(), QStringLiteral("CRAM"));
}

// What the user applies in one camera's options is what the setup wizard
// sends to a camera added afterwards.
void TestOptionsTemplate::newCameraGetsTheTemplate()
{
    // Nothing is stored beforehand, so tab 0 is the empty new account and whatever the wizard
    // later sends must come from the entries made here.
    TqOptionsDialog* dialog = open(kGarden);
    Ui_TqOptionsDialog* form = dialog->form();
    dialog->tabs()->setCurrentIndex(dialog->tabIndex(TqOptionsDialog::TimePage));
    // Clicked only when it is off, since a click on a ticked box would clear it. The point near
    // the left edge hits the box itself; the centre of a widget stretched by its layout can lie
    // beside the box and its text, where a click does nothing.
    if (!form->useTimeServerCheckBox->isChecked())
        QTest::mouseClick(form->useTimeServerCheckBox, Qt::LeftButton, {}, QPoint(6, 8));
    // Selected first, so that the typed name replaces whatever the field holds instead of being
    // added to it.
    form->timeServerComboBox->lineEdit()->selectAll();
    QTest::keyClicks(form->timeServerComboBox->lineEdit(), QStringLiteral("time.example.org"));
    dialog->tabs()->setCurrentIndex(dialog->tabIndex(TqOptionsDialog::VoipPage));
    QTest::keyClicks(tab(0)->ui()->sipUserName, QStringLiteral("frontdoor"));
    QTest::keyClicks(tab(0)->ui()->sipRegistrar->lineEdit(), QStringLiteral("sip.example.net"));
    // A DNS server, so that the time server's name can be found.
    dialog->tabs()->setCurrentIndex(dialog->tabIndex(TqOptionsDialog::ConnectionPage));
    QTest::keyClicks(form->dnsComboBox->lineEdit(), QStringLiteral("192.168.7.2"));
    orvanetest::ModalAnswerer answerer;
    answerer.pressButton(QMessageBox::Cancel); // the reboot, left for later
    // OK saves and also closes, so the test waits for the dialog to disappear rather than for the
    // pending commits.
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return !dialog->isVisible(); }));
    QVERIFY2(answerer.unexpected().isEmpty(), qPrintable(answerer.unexpected().join(" | ")));

    // The recipe is told just the camera, its version and the camera list. kWarehouse was not in
    // the dialog's list, so the time server and the SIP account can reach its patch only through
    // the saved template.
    WizardPatchRecipe recipe;
    recipe.camera = QString::fromLatin1(kWarehouse);
    recipe.version = QStringLiteral("1.2.0.0");
    recipe.cameras = tq::NodeIDList{ recipe.camera };
    const QString patch = recipe.build();
    QVERIFY2(patch.contains("time/TIMESERVER=time.example.org\n"), qPrintable(patch));
    QVERIFY2(patch.contains("frontdoor") && patch.contains("sip.example.net"), qPrintable(patch));
}

// ---- SIP tabs --------------------------------------------------------------------------

void TestOptionsTemplate::sipTabTexts()
{
    // Follows one new tab through its states: no address, a complete address, the name removed,
    // and finally the registrar removed too.
    TqOptionsDialog* dialog = open(kGarden);
    dialog->tabs()->setCurrentIndex(dialog->tabIndex(TqOptionsDialog::VoipPage));
    QTabWidget* tabs = dialog->form()->sipTabWidget;
    Ui_SIPWidget* sip = tab(0)->ui();
    QCOMPARE(tabs->tabText(0), QStringLiteral("New Account"));
    QVERIFY(!sip->addressLabel->isVisible());
    QTest::keyClicks(sip->sipRegistrar->lineEdit(), QStringLiteral("sip.example.net"));
    QTest::keyClicks(sip->sipUserName, QStringLiteral("ab"));
    QCOMPARE(tabs->tabText(0), QStringLiteral("ab@sip.example.net"));
    QVERIFY(sip->addressLabel->isVisible());
    QCOMPARE(sip->sipAddress->text(), QStringLiteral("ab@sip.example.net"));
    // Masked, because only the VOIP flag matters here.
    QCOMPARE(dialog->dirtyFlags() & VOIPDirty, unsigned(VOIPDirty));
    // Clearing the name keeps the last address while the registrar has one.
    sip->sipUserName->selectAll();
    QTest::keyClick(sip->sipUserName, Qt::Key_Delete);
    QCOMPARE(tabs->tabText(0), QStringLiteral("ab@sip.example.net"));
    QVERIFY(sip->addressLabel->isVisible());
    sip->sipRegistrar->lineEdit()->selectAll();
    QTest::keyClick(sip->sipRegistrar->lineEdit(), Qt::Key_Delete);
    QVERIFY(!sip->addressLabel->isVisible());
    QVERIFY(sip->sipAddress->text().isEmpty());
}

void TestOptionsTemplate::localAccountTakesTheCameraName()
{
    TqOptionsDialog* dialog = open(kGarden);
    dialog->tabs()->setCurrentIndex(dialog->tabIndex(TqOptionsDialog::VoipPage));
    Ui_SIPWidget* sip = tab(0)->ui();
    QTest::mouseClick(sip->localAccountCheckBox, Qt::LeftButton, {}, QPoint(6, 8));
    // Ticking the box fills in the user name from the camera's name, which then also appears in
    // front of the address in the tab.
    QCOMPARE(sip->sipUserName->text(), QStringLiteral("Garden"));
    const QString address = tq::NodeDB::getDB()->node(kGarden)->hostAddress();
    QCOMPARE(dialog->form()->sipTabWidget->tabText(0), "Garden@" + address);
    // The casts are needed because the fields have different widget types and a braced list in a
    // loop needs a single one.
    for (QWidget* field : { static_cast<QWidget*>(sip->sipRegistrar), static_cast<QWidget*>(sip->sipID),
                            static_cast<QWidget*>(sip->sipPassword) })
        QVERIFY(!field->isEnabled());
    // A missing registrar and the camera's own address both count as local; a foreign host does
    // not.
    QVERIFY(dialog->isLocalAccount(QString()));
    QVERIFY(dialog->isLocalAccount(address));
    QVERIFY(!dialog->isLocalAccount(QStringLiteral("sip.example.net")));
}

void TestOptionsTemplate::closingTheLastTabLeavesANewOne()
{
    storeAccounts({ { true, false, "alice", "", "", "sip.example.net", true } });
    TqOptionsDialog* dialog = open(kGarden);
    dialog->tabs()->setCurrentIndex(dialog->tabIndex(TqOptionsDialog::VoipPage));
    QTabWidget* tabs = dialog->form()->sipTabWidget;
    QCOMPARE(tabs->count(), 2);
    // Loading stored accounts into the tabs must not count as a change. This also makes sure that
    // the flag checked at the end comes from closing tabs.
    QCOMPARE(dialog->dirtyFlags(), 0u);
    // Index 0 is closed both times: first alice, which leaves the new tab, and then that new tab,
    // which has to be replaced by another one so that the count stays at 1.
    for (int n = 0; n < 2; ++n) {
        // The button is looked up on the right-hand side; a style that places it on the left gives
        // null here.
        QWidget* close = tabs->tabBar()->tabButton(0, QTabBar::RightSide);
        QVERIFY(close);
        QTest::mouseClick(close, Qt::LeftButton);
    }
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->tabText(0), QStringLiteral("New Account"));
    QCOMPARE(dialog->sipWidgets().size(), 1);
    QCOMPARE(dialog->dirtyFlags(), unsigned(VOIPDirty));
    // The added tab is also made current, so the index moves to 1.
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("addSipAccount")), Qt::LeftButton);
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->currentIndex(), 1);
}

void TestOptionsTemplate::registrarPresets_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("account");
    // The two ends of the preset list, where an index that is off by one would show first.
    const OptionPresets::SipProvider& first = OptionPresets::sipProviderPresets().first();
    const OptionPresets::SipProvider& last = OptionPresets::sipProviderPresets().last();
    QTest::newRow("first preset") << first.text << first.domain;
    QTest::newRow("last preset") << last.text << last.domain;
    QTest::newRow("typed by hand") << "sip.example.net" << "sip.example.net";
}

// A chosen preset is stored as its domain and shown again as the preset; a
// registrar typed by hand stays as typed.
void TestOptionsTemplate::registrarPresets()
{
    QFETCH(QString, entry);
    QFETCH(QString, account);
    // The two functions have to undo each other. Text that is no preset passes through both
    // unchanged, as the row with sip.example.net shows.
    QCOMPARE(TqOptionsDialog::getAccountForEntry(entry), account);
    QCOMPARE(TqOptionsDialog::getEntryForAccount(account), entry);
    TqOptionsDialog* dialog = open(kGarden);
    Ui_SIPWidget* sip = tab(0)->ui();
    QCOMPARE(sip->sipRegistrar->count(), OptionPresets::kSipProviderPresetCount);
    // Nothing is selected at first, so the first preset is not mistaken for the user's choice.
    QCOMPARE(sip->sipRegistrar->currentIndex(), -1);
    dialog->tabs()->setCurrentIndex(dialog->tabIndex(TqOptionsDialog::VoipPage));
    QTest::keyClicks(sip->sipUserName, QStringLiteral("carol"));
    // Gives -1 for the row typed by hand, which decides between choosing from the list and typing.
    const int preset = sip->sipRegistrar->findText(entry);
    if (preset >= 0)
        sip->sipRegistrar->setCurrentIndex(preset);
    else
        QTest::keyClicks(sip->sipRegistrar->lineEdit(), entry);
    applyAndWait(VOIPDirty);
    // value(0) yields an empty account if nothing was saved, so the comparison fails in the normal
    // way where at(0) would run out of range.
    QCOMPARE(storedAccounts().value(0).registrar, account);
}

void TestOptionsTemplate::profileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("twelve") << "12" << 12;
    QTest::newRow("not a number") << "office" << 0;
}

void TestOptionsTemplate::profileNames()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QCOMPARE(TqOptionsDialog::getSipWidgetIndexFromProfileName(name), index);
    // The way back works only for names that are numbers. "office" is excluded by name because its
    // toInt() also gives 0, which equals the expected index.
    if (name.toInt() == index && name != QLatin1String("office"))
        QCOMPARE(TqOptionsDialog::getProfileNameFromSipWidgetIndex(index), name);
}

// Pictures of the three kinds of account tab.
void TestOptionsTemplate::sipTabPictures()
{
    storeAccounts({ { true, false, "alice", "alice-id", "pw", "sip.example.net", true },
                    { false, true, "door", "", "", "", true } });
    TqOptionsDialog* dialog = open(kGarden);
    dialog->tabs()->setCurrentIndex(dialog->tabIndex(TqOptionsDialog::VoipPage));
    // In tab order: the two stored accounts, then the trailing new one, which makes three tabs in
    // all.
    const char* const names[] = { "registered", "local", "new" };
    for (int n = 0; n < 3; ++n) {
        dialog->form()->sipTabWidget->setCurrentIndex(n);
        orvanetest::saveShot(dialog, QStringLiteral("options-sip-%1.png").arg(QLatin1String(names[n])));
    }
    QCOMPARE(dialog->form()->sipTabWidget->count(), 3);
}

// ---- Page slots ------------------------------------------------------------------------

// This computer's DNS server comes first, with a separator; choosing an
// entry writes its address, the separator leaves the field.
void TestOptionsTemplate::dnsList_data()
{
    QTest::addColumn<QString>("localDns");
    QTest::newRow("no DNS server here") << "";
    QTest::newRow("DNS server here") << "192.168.1.53";
}

void TestOptionsTemplate::dnsList()
{
    QFETCH(QString, localDns);
    if (!localDns.isEmpty()) {
        // The temporary directory starts out empty, so the folder has to be created before the
        // file.
        QDir(m_root.path()).mkpath(QStringLiteral("etc"));
        // The file object ends with this block, which closes and flushes it before the dialog
        // opens and looks for the server.
        QFile file(m_root.filePath(QStringLiteral("etc/resolv.conf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("nameserver " + localDns.toLatin1() + "\n");
    }
    TqOptionsDialog* dialog = open(kGarden);
    QComboBox* dns = dialog->form()->dnsComboBox;
    dialog->tabs()->setCurrentIndex(dialog->tabIndex(TqOptionsDialog::ConnectionPage));
    // The local server adds two rows ahead of the presets, its own entry and the separator. This
    // is the offset used for every preset index below.
    const int presets = localDns.isEmpty() ? 0 : 2;
    QCOMPARE(dns->count(), OptionPresets::kDnsPresetCount + presets);
    QCOMPARE(dns->itemText(presets), OptionPresets::dnsPresets().first().text);
    if (!localDns.isEmpty()) {
        QCOMPARE(dns->itemText(0), "Same as this computer (" + localDns + ")");
        dns->setCurrentIndex(0);
        QCOMPARE(dns->currentText(), localDns);
        QVERIFY(dns->itemData(1).toString().isEmpty()); // the separator
    }
    // Picks the third preset: row 2 without a local server, row 4 with one.
    dns->setCurrentIndex(presets + 2);
    QCOMPARE(dns->currentText(), OptionPresets::dnsPresets().at(2).address);
    // Choosing a server marks exactly these two sections, whichever rows the list contains.
    QCOMPARE(dialog->dirtyFlags(), unsigned(ConnectionDirty | DNSDirty));
}

void TestOptionsTemplate::smtpPresetFillsTheFields()
{
    TqOptionsDialog* dialog = open(kGarden);
    Ui_TqOptionsDialog* form = dialog->form();
    dialog->tabs()->setCurrentIndex(dialog->tabIndex(TqOptionsDialog::MailPage));
    QCOMPARE(form->smtpComboBox->count(), OptionPresets::kSmtpPresetCount);
    // Starting from no selection also means that choosing row 0 in the loop below is a real change
    // of index.
    QCOMPARE(form->smtpComboBox->currentIndex(), -1);
    const QVector<OptionPresets::Smtp>& presets = OptionPresets::smtpPresets();
    for (int row = 0; row < presets.size(); ++row) {
        // Set to a different port before each row, so that the 25 checked below has to come from
        // the preset and cannot be left over from the row before.
        form->smtpSpinBox->setValue(2525);
        form->smtpComboBox->setCurrentIndex(row);
        QCOMPARE(form->smtpComboBox->currentText(), presets.at(row).host);
        QCOMPARE(form->smtpSpinBox->value(), 25);
        QCOMPARE(form->identificationComboBox->currentIndex(), presets.at(row).identification);
        // The login fields belong to presets with an identification other than 0. isVisibleTo()
        // asks about the field relative to its page, regardless of whether the page itself is on
        // screen.
        QCOMPARE(form->userNameLineEdit->isVisibleTo(form->mailTab), presets.at(row).identification != 0);
    }
}

// The user's date and hour stay while minutes and seconds run on.
void TestOptionsTemplate::clockKeepsTheEditedDateAndHour()
{
    TqOptionsDialog* dialog = open(kGarden);
    dialog->tabs()->setCurrentIndex(dialog->tabIndex(TqOptionsDialog::TimePage));
    QDateTimeEdit* clock = dialog->form()->dateTimeEdit;
    const QDate date(2024, 2, 29);
    // The leap day and the early hour are unlikely to match the present, so a clock that overwrote
    // them with the current date and hour would be noticed.
    clock->setDateTime(QDateTime(date, QTime(5, 7, 9)));
    // Once the clock ticked (every half second; later on a busy machine).
    QTRY_COMPARE(clock->dateTime().time().minute(), QTime::currentTime().minute());
    // Read once, so that date, hour and minute all belong to the same moment even if the clock
    // ticks in between.
    const QDateTime shown = clock->dateTime();
    QCOMPARE(shown.date(), date);
    QCOMPARE(shown.time().hour(), 5);
    QCOMPARE(shown.time().minute(), QTime::currentTime().minute());
}

// Without a time server the camera clock can be set: the shown time is
// sent once the user confirms, to the camera or, with "Apply To All
// Cameras", to every camera of the list (each told the whole list).
void TestOptionsTemplate::syncSendsTheShownTime_data()
{
    QTest::addColumn<bool>("toAll");
    QTest::newRow("this camera") << false;
    QTest::newRow("every camera") << true;
}

void TestOptionsTemplate::syncSendsTheShownTime()
{
    QFETCH(bool, toAll);
    const QStringList cameras{ QString::fromLatin1(kGarden), QString::fromLatin1(kLobby) };
    TqOptionsDialog* dialog = open(kGarden, cameras);
    Ui_TqOptionsDialog* form = dialog->form();
    dialog->tabs()->setCurrentIndex(dialog->tabIndex(TqOptionsDialog::TimePage));
    // The clock and its button are available only without a time server, so that option has to be
    // off first.
    if (form->useTimeServerCheckBox->isChecked())
        QTest::mouseClick(form->useTimeServerCheckBox, Qt::LeftButton, {}, QPoint(6, 8));
    if (toAll)
        QTest::mouseClick(form->toAllCheckBox, Qt::LeftButton, {}, QPoint(6, 8));
    QCOMPARE(form->toAllCheckBox->isChecked(), toAll);
    QVERIFY(form->syncButton->isEnabled());
    QVERIFY(form->dateTimeEdit->isVisible());
    // Two hours ahead of now. That is well above the 3600 seconds used below to tell a camera
    // whose clock was set from one still running at its old time.
    form->dateTimeEdit->setDateTime(QDateTime::currentDateTime().addSecs(7200));
    orvanetest::ModalAnswerer answerer;
    answerer.pressKey(Qt::Key_Return, QStringLiteral("Synchronize Time"));
    QTest::mouseClick(form->syncButton, Qt::LeftButton);
    QVERIFY(answerer.waitDone());
    const QStringList synced = tq::sim::SimJournal::instance().details(QStringLiteral("syncTime"), kGarden);
    QCOMPARE(synced.size(), 1);
    // The first 13 characters of an ISO time are date and hour, as in "2024-02-29T05". Minutes and
    // seconds are left out because the shown clock keeps running after the click.
    QVERIFY2(synced.first().startsWith(form->dateTimeEdit->dateTime().toUTC().toString(Qt::ISODate).left(13)),
             qPrintable(synced.first()));
    // Behind the first semicolon comes the camera list. It names both cameras even when the time
    // went to this one alone.
    QCOMPARE(synced.first().section(';', 1), QStringLiteral("cameras=") + cameras.join(','));
    // The camera's clock now runs at the time sent; the other camera's only
    // when the time went to every camera.
    const qint64 sent = QDateTime::fromString(synced.first().section(';', 0, 0), Qt::ISODate).toSecsSinceEpoch();
    // The offset is in seconds relative to this computer's clock, so now plus offset should give
    // the time sent. With a time two hours ahead it is about 7200; two seconds are allowed for the
    // time passed since.
    const int offset = tq::sim::SimNetwork::instance()->camera(kGarden)->clockOffset;
    QVERIFY2(qAbs(QDateTime::currentSecsSinceEpoch() + offset - sent) <= 2 && offset > 3600,
             qPrintable(QString::number(offset)));
    // With "to all", the second camera must have received the identical text; otherwise it must
    // have no entry at all.
    const QStringList other = tq::sim::SimJournal::instance().details(QStringLiteral("syncTime"), kLobby);
    QCOMPARE(other, toAll ? synced : QStringList());
    QCOMPARE(tq::sim::SimNetwork::instance()->camera(kLobby)->clockOffset > 3600, toAll);
    if (toAll)
        QTest::mouseClick(form->toAllCheckBox, Qt::LeftButton, {}, QPoint(6, 8));
    // Turning the time server back on has to disable the button and hide the clock again.
    QTest::mouseClick(form->useTimeServerCheckBox, Qt::LeftButton, {}, QPoint(6, 8));
    QVERIFY(!form->syncButton->isEnabled());
    QVERIFY(!form->dateTimeEdit->isVisible());
}

// Using a master camera and being the master exclude each other; applied
// to all cameras, none can be the master.
void TestOptionsTemplate::masterCameraChoice()
{
    TqOptionsDialog* dialog = open(kGarden, { kGarden, kLobby, kWarehouse });
    Ui_TqOptionsDialog* form = dialog->form();
    dialog->tabs()->setCurrentIndex(dialog->tabIndex(TqOptionsDialog::TimePage));
    QTest::mouseClick(form->useMasterCameraCheckBox, Qt::LeftButton, {}, QPoint(6, 8));
    QVERIFY(form->masterCameraComboBox->isEnabled());
    // The second click must undo the first choice and also lock the list of master cameras, which
    // is of use only with the other box.
    QTest::mouseClick(form->beMasterCameraCheckBox, Qt::LeftButton, {}, QPoint(6, 8));
    QVERIFY(!form->useMasterCameraCheckBox->isChecked());
    QVERIFY(!form->masterCameraComboBox->isEnabled());
    orvanetest::saveShot(dialog, QStringLiteral("options-time-master.png"));
    QTest::mouseClick(form->toAllCheckBox, Qt::LeftButton, {}, QPoint(6, 8));
    QVERIFY(!form->beMasterCameraCheckBox->isChecked());
    QVERIFY(!form->beMasterCameraCheckBox->isEnabled());
    // With the setting going to all cameras, the list offers every one of the three, including the
    // camera the dialog was opened for.
    QCOMPARE(form->masterCameraComboBox->count(), 3);
}

// With "Apply To All Cameras" every camera is asked to keep its picture as
// the reference image.
void TestOptionsTemplate::referenceImageFromEveryCamera()
{
    TqOptionsDialog* dialog = open(kGarden, { kGarden, kLobby });
    dialog->tabs()->setCurrentIndex(dialog->tabIndex(TqOptionsDialog::AnalyticsPage));
    QTest::mouseClick(dialog->form()->toAllCheckBox, Qt::LeftButton, {}, QPoint(6, 8));
    orvanetest::ModalAnswerer answerer;
    // One answer is queued although two cameras are addressed: the question is put once for all of
    // them.
    answerer.pressButton(QMessageBox::Ok);
    QTest::mouseClick(dialog->form()->referenceImagePushButton, Qt::LeftButton);
    QVERIFY(answerer.waitDone());
    // The requests and pictures are looked at only after the simulation has come to rest.
    orvanetest::settle();
    for (const char* camera : { kGarden, kLobby }) {
        // The whole list is compared, so a camera that was asked twice would fail as well.
        QCOMPARE(tq::sim::SimCameraConfig::of(QString::fromLatin1(camera))->requests(),
                 QStringList{ "/admin/rcontrol?action=generate_reference_image" });
        // The camera keeps a picture of its own scene.
        const QImage image = tq::sim::SimCustomRequests::referenceImage(camera);
        QCOMPARE(image.size(), tq::sim::SimNetwork::instance()->camera(camera)->frameSize);
    }
    // Different pictures show that each camera kept its own and that one image was not handed to
    // both.
    QVERIFY(tq::sim::SimCustomRequests::referenceImage(kGarden) != tq::sim::SimCustomRequests::referenceImage(kLobby));
}

void TestOptionsTemplate::volumeTestSoundsOnTheCamera()
{
    tq::FakeSoundPlayer player;
    // Installed before the dialog is opened, so that the sound test uses the recording player from
    // the start.
    tq::SoundPlayer::setInstance(&player);
    TqOptionsDialog* dialog = open(kGarden);
    dialog->audioTest(kGarden);
    // The request is made after audioTest() has returned, so the comparison is repeated until the
    // camera has recorded exactly this one request.
    QTRY_COMPARE(tq::sim::SimCameraConfig::of(QString::fromLatin1(kGarden))->requests(), QStringList{ QString() });
    tq::SoundPlayer::setInstance(nullptr);
    // The calls are joined into one text because only the sound's presence matters, not its
    // position among them.
    QVERIFY2(player.calls().join(' ').contains(tq::sim::SimCustomRequests::testSound()),
             qPrintable(player.calls().join(' ')));
}

// The class uses Q_OBJECT inside a .cpp file, so the generated .moc file has to be included after
// its definition for the slots to be found.
ORVANE_TEST_MAIN(TestOptionsTemplate)
#include "tst_optionstemplate.moc"
