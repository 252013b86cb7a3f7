/*
 * Drives the door station's VoIP profile dialog and its address list editor with real clicks and
 * key presses against a simulated camera. Call addresses come from the application settings and
 * SIP accounts from the configuration session; the dialog shows both in rows, OK writes the rows
 * into the session, and only commitPropertySets() carries them on to the camera. The tests
 * therefore look at three places: the settings, the session and the camera's own property text.
 * Modal dialogs block the code that opens them, so the answer for one has to be queued in
 * m_answerer before the step that opens it.
 */
#include "support/DoorStationSessions.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/Screenshots.h"
#include "support/SimFixture.h"
#include "support/TestEnvironment.h"

#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "sessionwindow/SessionConfigurator.h"
#include "devicedriverkit/ConfigSession.h"
#include "deviceproperties/DoorStationProperties.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/SRemoteStationType.h"
#include "doorstation/TqNumberEditDialog.h"
#include "doorstation/TqVoipProfileDialog.h"
#include "doorstation/TqVoipProfileWidget.h"
#include "guidialogs/StringListChooser.h"
#include "sim/SimCameraConfig.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

using tq::TqNumberEditDialog;
using tq::TqVoipProfileDialog;
using tq::TqVoipProfileWidget;

namespace {

const char* const kSide = orvanetest::demo::kSideDoor; // a door station with one SIP account
const char* const kSideAccount = "sip:sidedoor@sip.example.com";

// Returns the texts in list order, so comparing the result also checks the order of the entries
// and that none appears twice.
QStringList comboEntries(const QComboBox* combo)
{
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries.append(combo->itemText(i));
    return entries;
}

// Looks the combo box up by object name, "addressComboBox" or "accountComboBox" in these tests.
// The result is null when no child has that name, and the callers use it without a check.
QComboBox* combo(TqVoipProfileWidget* row, const char* name)
{
    return row->findChild<QComboBox*>(QLatin1String(name));
}

// Replaces the saved list: after "110", "112" a call with "999", "112" leaves "110" no longer
// offered.
void storeAddresses(const QStringList& addresses)
{
    tq::ApplSettings settings;
    tq::StringListChooser::setStringList(settings, QLatin1String(tq::kPhoneNumbers), addresses);
}

// Reads the raw value instead of going through StringListChooser::getStringList(), so a test sees
// exactly what was saved and not what a cleaning read would make of it.
QStringList storedAddresses()
{
    tq::ApplSettings settings;
    return settings.value(QLatin1String(tq::kPhoneNumbers)).toStringList();
}

// A SIP account added to the camera's session, as the options dialog adds
// one before it commits.
void addAccount(const boost::shared_ptr<tq::ConfigSession>& session, const QString& index, const QString& user)
{
    auto* accounts = dynamic_cast<tq::ProfilesProperty*>(
        session->propertyMap().property(tq::DoorStationProperties::kSipAccounts));
    // A failing QVERIFY returns from this helper only. The test is marked as failed, but its body
    // continues after the call.
    QVERIFY(accounts);
    tq::Profile* entry = accounts->value().createProfile(index);
    QVERIFY(entry);
    entry->propertyMap().set(std::make_unique<tq::StringProperty>(tq::DoorStationProperties::kSipUser, user));
    entry->propertyMap().set(
        std::make_unique<tq::StringProperty>(tq::DoorStationProperties::kSipDomain, QStringLiteral("sip.example.com")));
}

// Types the addresses into "Edit VoIP Addresses" as a user does: "Add",
// the text, Return; then OK.
orvanetest::ModalAnswerer::Action typeAddresses(const QStringList& addresses)
{
    // The addresses are captured by value because the action runs later, when the modal dialog is
    // open and the caller's temporary list is long gone.
    return [addresses](QWidget* modal) {
        auto* list = modal->findChild<QListWidget*>(QStringLiteral("addressList"));
        auto* add = modal->findChild<QPushButton*>(QStringLiteral("addButton"));
        if (!list || !add)
            return false;
        QList<QLineEdit*> closed; // editors closed but not yet deleted
        for (const QString& address : addresses) {
            QTest::mouseClick(add, Qt::LeftButton);
            QLineEdit* editor = nullptr;
            // An editor closed with Return can still be a child of the list when the next one
            // opens, so a plain findChild() might return the old one. The editor not yet in
            // "closed" is the one that "Add" has just opened.
            for (QLineEdit* open : list->findChildren<QLineEdit*>()) {
                if (!closed.contains(open))
                    editor = open;
            }
            if (!editor)
                return false;
            closed.append(editor);
            // An empty address types nothing, so the Return that follows closes the editor on an
            // empty line. That is how the tests enter empty lines.
            QTest::keyClicks(editor, address);
            QTest::keyClick(editor, Qt::Key_Return);
        }
        auto* box = modal->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
        return true;
    };
}

// The profiles as the camera itself holds them.
QString cameraProfilesText()
{
    // Reads the simulated camera's configuration and no session, so changes not yet committed
    // don't show up here. A missing property, or one that is not a string, gives an empty text.
    const auto* text = dynamic_cast<const tq::StringProperty*>(
        tq::sim::SimCameraConfig::of(kSide)->properties().property(tq::DoorStationProperties::kVoipProfiles));
    return text ? text->value() : QString();
}

QList<SVoipProfileEntry> ownProfiles(const boost::shared_ptr<tq::ConfigSession>& session)
{
    return tq::SessionConfigurator::getVoipProfiles(session, true);
}

} // namespace

// "Edit VoIP Profiles" over a simulated door station and "Edit VoIP
// Addresses": call addresses from the settings, accounts from the camera,
// the profiles written into the session on OK only.
class TestVoipProfileDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rowsOfferAddressesAndAccounts();
    void refreshKeepsTheShownTexts();
    void rowsAreAddedAndDeleted();
    void editAccountsIsAsked();
    void rowFieldsSayWhatTheyAre();
    void addedAddressIsEditedInView();
    void blankAddressSurvivesAndIsOffered();
    // Qt Test calls the slot with the "_data" suffix first and then runs the test of the same name
    // once for each row, with init() and cleanup() around every run.
    void addressEditorStoresEachAddressOnce_data();
    void addressEditorStoresEachAddressOnce();
    void addressEditorCancelledKeepsTheList();
    void emptyAddressListOpensTheEditorFirst();
    void acceptWritesTheRowsAsProfiles_data();
    void acceptWritesTheRowsAsProfiles();
    void rejectLeavesTheSession();
    void profileWithoutAccountShowsItsHost();
    void cameraAddressMissingFromTheListIsKept_data();
    void cameraAddressMissingFromTheListIsKept();
    void geometryIsRemembered();
    void screenshots();

private:
    // Read anew by init() for every run, so rows and accounts changed by one test do not reach the
    // next.
    boost::shared_ptr<tq::ConfigSession> m_session;
    // Holds the queued answers for modal dialogs. It lives from init() to cleanup(), which checks
    // that none is left over.
    std::unique_ptr<orvanetest::ModalAnswerer> m_answerer;
};

// The simulation is reset before the session is read, so that the session starts from the initial
// camera. One address is stored because the profile dialog opens the address editor from its
// constructor while the list is empty, and most tests have no answer queued for that.
void TestVoipProfileDialog::init()
{
    orvanetest::resetSimulation();
    // Clearing everything also drops the window geometry that an earlier test may have saved.
    tq::ApplSettings().clear();
    storeAddresses({ "110" });
    m_session = orvanetest::readConfigSession(QLatin1String(kSide));
    QVERIFY(m_session);
    m_answerer = std::make_unique<orvanetest::ModalAnswerer>();
}

void TestVoipProfileDialog::cleanup()
{
    // A modal dialog nobody expected fails the test here, with its name in the message.
    QVERIFY2(m_answerer->unexpected().isEmpty(), qPrintable(m_answerer->unexpected().join(", ")));
    // An answer still pending means that an expected dialog never opened. Tests that queue an
    // answer rely on this check and need not repeat it.
    QCOMPARE(m_answerer->pending(), 0);
    m_answerer.reset();
}

void TestVoipProfileDialog::rowsOfferAddressesAndAccounts()
{
    storeAddresses({ "110", "sip:hall@example.org" });
    TqVoipProfileDialog dialog(m_session);
    QVERIFY(!dialog.rows().isEmpty());
    // A new row (a row of the camera's profile adds the camera's address).
    dialog.addWidget();
    TqVoipProfileWidget* row = dialog.rows().last();
    QCOMPARE(comboEntries(combo(row, "addressComboBox")), QStringList({ "110", "sip:hall@example.org" }));
    QCOMPARE(comboEntries(combo(row, "accountComboBox")), QStringList({ "sidedoor@sip.example.com" }));
    // An added row takes the default mark at once.
    QVERIFY(row->isDefault());
}

void TestVoipProfileDialog::refreshKeepsTheShownTexts()
{
    storeAddresses({ "110", "112" });
    TqVoipProfileDialog dialog(m_session);
    dialog.addWidget();
    dialog.addWidget();
    // addWidget() appends, so the last two rows are the ones just added, whatever number the
    // camera's own profiles produced before them.
    TqVoipProfileWidget* first = dialog.rows().at(dialog.rows().size() - 2);
    TqVoipProfileWidget* second = dialog.rows().last();
    // The first row shows "112" at index 1 and the second shows "110" at index 0. After the
    // refresh index 0 is "999", so a selection restored by position instead of by text would show
    // up in the second row.
    combo(first, "addressComboBox")->setCurrentIndex(1);
    combo(first, "accountComboBox")->setCurrentIndex(0);
    combo(second, "addressComboBox")->setCurrentIndex(0);

    // New addresses (one of them gone) and a new account of the camera.
    storeAddresses({ "999", "112" });
    addAccount(m_session, QStringLiteral("2"), QStringLiteral("gate"));
    dialog.refreshRows();

    QCOMPARE(comboEntries(combo(first, "accountComboBox")),
             QStringList({ "sidedoor@sip.example.com", "gate@sip.example.com" }));
    QCOMPARE(comboEntries(combo(first, "addressComboBox")), QStringList({ "999", "112" }));
    QCOMPARE(first->address(), QStringLiteral("112"));
    QCOMPARE(first->account(), QStringLiteral("sidedoor@sip.example.com"));
    // "110" is no longer offered: nothing is selected in its place.
    QCOMPARE(second->address(), QString());
    // No account was ever chosen in this row, and the refresh must not pick one on its own.
    QCOMPARE(second->account(), QString());
}

void TestVoipProfileDialog::rowsAreAddedAndDeleted()
{
    TqVoipProfileDialog dialog(m_session);
    const int before = dialog.rows().size();
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("addButton")), Qt::LeftButton);
    QCOMPARE(dialog.rows().size(), before + 1);
    TqVoipProfileWidget* added = dialog.rows().last();
    QVERIFY(added->isDefault());
    // The row has to be gone from rows() as soon as the click returns; the count is compared
    // without waiting for the event loop.
    QTest::mouseClick(added->findChild<QPushButton*>(QStringLiteral("deleteButton")), Qt::LeftButton);
    QCOMPARE(dialog.rows().size(), before);
    // The default mark moves to the first row left.
    QVERIFY(dialog.rows().first()->isDefault());

    // Deleting a row that is not the default keeps the mark where it is.
    dialog.addWidget();
    // Two rows are added so that the second takes the mark from the first. The middle row is then
    // certain not to be the default when it is deleted.
    dialog.addWidget();
    TqVoipProfileWidget* last = dialog.rows().last();
    TqVoipProfileWidget* middle = dialog.rows().at(dialog.rows().size() - 2);
    QTest::mouseClick(middle->findChild<QPushButton*>(QStringLiteral("deleteButton")), Qt::LeftButton);
    QVERIFY(last->isDefault());
    QVERIFY(!dialog.rows().first()->isDefault());
}

void TestVoipProfileDialog::editAccountsIsAsked()
{
    TqVoipProfileDialog dialog(m_session);
    // The dialog only announces the wish to edit accounts. Whoever owns the dialog connects to the
    // signal and calls refreshRows() once the accounts have changed.
    QSignalSpy asked(&dialog, SIGNAL(editAccounts()));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("editAccountsButton")), Qt::LeftButton);
    QCOMPARE(asked.count(), 1);
}

// A row shows only "address -> account": pointed at, each part says
// which is the address called and which the camera's own account.
void TestVoipProfileDialog::rowFieldsSayWhatTheyAre()
{
    TqVoipProfileDialog dialog(m_session);
    QVERIFY(!dialog.rows().isEmpty());
    TqVoipProfileWidget* row = dialog.rows().last();
    QVERIFY(combo(row, "addressComboBox")->toolTip().startsWith(QStringLiteral("Address called")));
    QVERIFY(combo(row, "accountComboBox")->toolTip().contains(QStringLiteral("camera's own SIP account")));
    QVERIFY(row->findChild<QLabel*>(QStringLiteral("connectorLabel"))->toolTip().contains(QStringLiteral("left")));
    QVERIFY(!row->findChild<QRadioButton*>(QStringLiteral("defaultRadioButton"))->toolTip().isEmpty());
    QVERIFY(!row->findChild<QPushButton*>(QStringLiteral("deleteButton"))->toolTip().isEmpty());
}

// "Add" below a list longer than the window: the new row comes into view
// with an editor the user can see (framed, saying what it takes) and the
// keyboard in it, so typing goes there.
void TestVoipProfileDialog::addedAddressIsEditedInView()
{
    // Fills the list with "200" to "239". The number typed below, "301", is not among them, so
    // finding it in the last item proves that it came from the editor.
    QStringList many;
    for (int i = 0; i < 40; ++i)
        many.append(QString::number(200 + i));
    storeAddresses(many);
    TqNumberEditDialog dialog;
    dialog.show();
    dialog.activateWindow();
    // Only an active window has a focus widget, so the focus check further down depends on this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("addressList"));
    QVERIFY(!dialog.findChild<QPushButton*>(QStringLiteral("addButton"))->toolTip().isEmpty());
    QVERIFY(!list->toolTip().isEmpty());
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("addButton")), Qt::LeftButton);
    QLineEdit* editor = list->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTRY_VERIFY(editor->isVisible());
    QVERIFY(editor->hasFrame());
    QCOMPARE(editor->placeholderText(), QStringLiteral("Phone number or SIP address"));
    // Item editors are children of the viewport, so their geometry is already in its coordinates.
    // The whole editor has to fit, not just a part of it.
    QVERIFY(list->viewport()->rect().contains(editor->geometry()));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editor));
    // The keys go to whatever has the focus and not to the editor directly, which shows that a
    // user's typing would arrive there.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("301"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The list takes the text on its next turn.
    QTRY_COMPARE(list->item(list->count() - 1)->text(), QStringLiteral("301"));
}

void TestVoipProfileDialog::blankAddressSurvivesAndIsOffered()
{
    // As typed into the address editor, which opens first while there is
    // no address: an address, an empty line, the same address again and one
    // blank.
    storeAddresses({});
    // Queued before the dialog is built, because its constructor opens the editor and returns only
    // after that has been closed.
    m_answerer->answer(typeAddresses({ "100", "", "100", " " }), "Edit VoIP Addresses");
    TqVoipProfileDialog dialog(m_session);
    // The empty line is dropped and the second "100" is a duplicate. The single blank stays, since
    // it is not an empty text.
    QCOMPARE(storedAddresses(), QStringList({ "100", " " }));

    // The chooser's cleaning read (the call action's list) keeps the blank.
    tq::ApplSettings settings;
    QCOMPARE(tq::StringListChooser::getStringList(settings, QLatin1String(tq::kPhoneNumbers), true),
             QStringList({ "100", " " }));

    // The rows added offer exactly these.
    dialog.addWidget();
    QCOMPARE(comboEntries(combo(dialog.rows().last(), "addressComboBox")), QStringList({ "100", " " }));
    dialog.addWidget();
    QCOMPARE(comboEntries(combo(dialog.rows().last(), "addressComboBox")), QStringList({ "100", " " }));
}

void TestVoipProfileDialog::addressEditorStoresEachAddressOnce_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("stored");
    // The second "112" is dropped and the first keeps its place ahead of "110"; the list is not
    // sorted.
    QTest::newRow("first place kept") << QStringList{ "112", "110", "112", "sip:a@b" }
                                      << QStringList{ "112", "110", "sip:a@b" };
    // Neither letter case nor a leading blank is evened out, so all four count as different
    // addresses.
    QTest::newRow("exact comparison") << QStringList{ "sip:A@b", "sip:a@b", " 110", "110" }
                                      << QStringList{ "sip:A@b", "sip:a@b", " 110", "110" };
    QTest::newRow("empty lines dropped") << QStringList{ "", "110", "" } << QStringList{ "110" };
}

void TestVoipProfileDialog::addressEditorStoresEachAddressOnce()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, stored);
    storeAddresses({});
    TqNumberEditDialog editor;
    // exec() blocks until the dialog is closed, so the typing has to be queued first.
    m_answerer->answer(typeAddresses(typed), "Edit VoIP Addresses");
    QCOMPARE(editor.exec(), int(QDialog::Accepted));
    QCOMPARE(storedAddresses(), stored);
}

void TestVoipProfileDialog::addressEditorCancelledKeepsTheList()
{
    storeAddresses({ "110", "112" });
    TqNumberEditDialog editor;
    auto* list = editor.findChild<QListWidget*>(QStringLiteral("addressList"));
    // The constructor fills the list from the settings, so the entries are there before the dialog
    // is shown.
    QCOMPARE(list->count(), 2);
    m_answerer->answer([](QWidget* modal) {
        auto* shown = modal->findChild<QListWidget*>(QStringLiteral("addressList"));
        shown->setCurrentRow(0);
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("removeButton")), Qt::LeftButton);
        // Removing an entry takes effect in the widget at once, yet the settings must still hold
        // both addresses after Escape. This check makes sure there really was a change to discard.
        if (shown->count() != 1 || shown->item(0)->text() != QLatin1String("112"))
            return false;
        QTest::keyClick(modal, Qt::Key_Escape);
        return true;
    });
    QCOMPARE(editor.exec(), int(QDialog::Rejected));
    QCOMPARE(storedAddresses(), QStringList({ "110", "112" }));
}

void TestVoipProfileDialog::emptyAddressListOpensTheEditorFirst()
{
    storeAddresses({});
    m_answerer->answer(typeAddresses({ "sip:desk@example.org" }), "Edit VoIP Addresses");
    TqVoipProfileDialog dialog(m_session);
    // The editor has already been opened and answered by the time the constructor returns.
    QCOMPARE(m_answerer->answered(), QStringList({ "Edit VoIP Addresses" }));
    dialog.addWidget();
    QCOMPARE(comboEntries(combo(dialog.rows().last(), "addressComboBox")), QStringList({ "sip:desk@example.org" }));
}

void TestVoipProfileDialog::acceptWritesTheRowsAsProfiles_data()
{
    QTest::addColumn<bool>("emptyRowIsDefault");
    QTest::newRow("default row written") << false;
    QTest::newRow("default row without address") << true;
}

void TestVoipProfileDialog::acceptWritesTheRowsAsProfiles()
{
    QFETCH(bool, emptyRowIsDefault);
    storeAddresses({ "110", "112" });
    // Kept to show at the end that OK changed nothing on the camera.
    const QString before = cameraProfilesText();
    TqVoipProfileDialog dialog(m_session);
    // Brings the dialog to exactly two rows, however many profiles the camera started with.
    // Surplus rows are deleted from the front.
    while (dialog.rows().size() < 2)
        dialog.addWidget();
    while (dialog.rows().size() > 2)
        dialog.deleteWidget(dialog.rows().first());
    TqVoipProfileWidget* written = dialog.rows().first();
    TqVoipProfileWidget* empty = dialog.rows().last();
    combo(written, "addressComboBox")->setCurrentText("112");
    combo(written, "accountComboBox")->setCurrentIndex(0);
    // Index -1 selects nothing, which makes this the row without an address.
    combo(empty, "addressComboBox")->setCurrentIndex(-1);
    QTest::mouseClick((emptyRowIsDefault ? empty : written)->findChild<QRadioButton*>("defaultRadioButton"),
                      Qt::LeftButton);

    // Has to exist before OK is clicked, so that messages logged while the profiles are written
    // are caught.
    orvanetest::LogCapture log(2);
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // Only the row with an address becomes a profile; the empty one is not
    // even offered to the camera library (which would refuse it).
    const QList<SVoipProfileEntry> profiles = ownProfiles(m_session);
    QCOMPARE(profiles.size(), 1);
    QCOMPARE(profiles.first().address(), QStringLiteral("112"));
    QCOMPARE(profiles.first().account, QString(kSideAccount));
    QCOMPARE(profiles.first().station.type, QString(tq::kStationTypeSipAudio));
    // The test sets no timeout; 30 is what the dialog writes for a row.
    QCOMPARE(profiles.first().timeout, 30);
    QVERIFY2(log.messages(2).isEmpty(), qPrintable(log.messages(2).join("\n")));
    // The result follows the row marked as default, not the profiles written. With the empty row
    // as default the result is empty, although the profile for "112" is still in the session.
    QCOMPARE(dialog.resultStation().address, emptyRowIsDefault ? QString() : QStringLiteral("112"));
    QCOMPARE(dialog.resultStation().sipAccount, emptyRowIsDefault ? QString() : QString(kSideAccount));
    // Nothing reached the camera: the caller commits.
    QCOMPARE(cameraProfilesText(), before);
}

void TestVoipProfileDialog::rejectLeavesTheSession()
{
    // Taken before the dialog exists, so the comparison at the end also covers anything its
    // constructor might do to the session.
    const QList<SVoipProfileEntry> before = tq::SessionConfigurator::getVoipProfiles(m_session, false);
    TqVoipProfileDialog dialog(m_session);
    for (TqVoipProfileWidget* row : dialog.rows())
        dialog.deleteWidget(row);
    // By now the rows have been deleted in the dialog. If closing with Escape wrote them, the
    // session would lose its profiles.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(tq::SessionConfigurator::getVoipProfiles(m_session, false), before);
    QCOMPARE(dialog.resultStation().address, QString());
}

void TestVoipProfileDialog::profileWithoutAccountShowsItsHost()
{
    // Holds both the bare host and the full address, so both texts expected below are among the
    // addresses offered.
    storeAddresses({ "192.168.1.9", "door@192.168.1.9", "110" });
    // Removes the profiles the camera came with, so that the two written below are the only rows.
    tq::SessionConfigurator::removeVoipProfiles(m_session);
    const tq::SRemoteStation bare(-1, QString(), tq::kStationTypeSipAudio, "door@192.168.1.9", QString(), QString());
    const tq::SRemoteStation withAccount(-1, QString(), tq::kStationTypeSipAudio, "door@192.168.1.9", kSideAccount,
                                         QString());
    // Written into the session only. That is enough here, because the dialog reads the same
    // session.
    QVERIFY(tq::SessionConfigurator::writeVoipProfile(m_session, tq::kOrvaneProfile, bare, 30, QString(), 0));
    QVERIFY(tq::SessionConfigurator::writeVoipProfile(m_session, tq::kOrvaneProfile, withAccount, 30, kSideAccount, 0));
    TqVoipProfileDialog dialog(m_session);
    QCOMPARE(dialog.rows().size(), 2);
    QCOMPARE(dialog.rows().at(0)->address(), QStringLiteral("192.168.1.9"));
    QCOMPARE(dialog.rows().at(1)->address(), QStringLiteral("door@192.168.1.9"));
    QCOMPARE(dialog.rows().at(1)->account(), QStringLiteral("sidedoor@sip.example.com"));
    // The last profile read is the default.
    QVERIFY(dialog.rows().at(1)->isDefault());
}

void TestVoipProfileDialog::cameraAddressMissingFromTheListIsKept_data()
{
    QTest::addColumn<bool>("editAddresses");
    QTest::newRow("OK at once") << false;
    QTest::newRow("after the addresses were edited") << true;
}

// A profile made on another computer calls an address that this computer's
// list lacks: its row shows it (in that row's list only), and OK leaves the
// camera calling it.
void TestVoipProfileDialog::cameraAddressMissingFromTheListIsKept()
{
    QFETCH(bool, editAddresses);
    const QString reception = QStringLiteral("sip:reception@pbx.example.org");
    tq::SessionConfigurator::removeVoipProfiles(m_session);
    const tq::SRemoteStation station(-1, QString(), tq::kStationTypeSipAudio, reception, kSideAccount, QString());
    QVERIFY(tq::SessionConfigurator::writeVoipProfile(m_session, tq::kOrvaneProfile, station, 30, kSideAccount, 0));
    // Committed to the camera and then read back into a new session, so the dialog starts from
    // what the camera holds and not from what this session remembers.
    m_session->commitPropertySets({ tq::ePsVoip }, false, true);
    orvanetest::settle();
    QVERIFY(cameraProfilesText().contains(reception));

    const auto session = orvanetest::readConfigSession(QLatin1String(kSide));
    TqVoipProfileDialog dialog(session);
    QCOMPARE(dialog.rows().size(), 1);
    TqVoipProfileWidget* row = dialog.rows().first();
    QCOMPARE(row->address(), reception);
    // The address from the camera is appended after those from the settings, here after "110".
    QCOMPARE(comboEntries(combo(row, "addressComboBox")), QStringList({ "110", reception }));
    if (editAddresses) {
        m_answerer->answer(typeAddresses({ "112" }), "Edit VoIP Addresses");
        QTest::mouseClick(dialog.findChild<QPushButton*>("editNumbersButton"), Qt::LeftButton);
        QCOMPARE(m_answerer->answered(), QStringList({ "Edit VoIP Addresses" }));
        // The camera's address must come last, so it is taken off and checked first. The rest is
        // sorted because the order in which the editor leaves "110" and "112" does not matter
        // here.
        QStringList entries = comboEntries(combo(row, "addressComboBox"));
        QCOMPARE(entries.takeLast(), reception);
        entries.sort();
        QCOMPARE(entries, QStringList({ "110", "112" }));
        // Editing the addresses refreshes the rows, and the row must still show its own address
        // although the saved list does not contain it.
        QCOMPARE(row->address(), reception);
    }
    // The camera's address stays out of this computer's list.
    QStringList stored = storedAddresses();
    stored.sort();
    QCOMPARE(stored, editAddresses ? QStringList({ "110", "112" }) : QStringList({ "110" }));

    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.resultStation().address, reception);
    // OK has only changed the session, so the commit is needed before the camera can be read
    // again.
    session->commitPropertySets({ tq::ePsVoip }, false, true);
    orvanetest::settle();
    // Read through yet another session, so the result comes from the camera and not from the
    // session just edited.
    const QList<SVoipProfileEntry> kept = ownProfiles(orvanetest::readConfigSession(QLatin1String(kSide)));
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.first().address(), reception);
    QCOMPARE(kept.first().account, QString(kSideAccount));
}

void TestVoipProfileDialog::geometryIsRemembered()
{
    const QRect placed(140, 120, 720, 360);
    {
        // The inner block destroys the first dialog before the second is created, so the geometry
        // can only have travelled through the settings.
        TqVoipProfileDialog dialog(m_session);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.setGeometry(placed);
        dialog.close();
    }
    TqVoipProfileDialog again(m_session);
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QCOMPARE(again.geometry(), placed);
    tq::ApplSettings settings;
    QVERIFY(settings.contains(QLatin1String(tq::kVoipProfileDialog)));
    // Pins the literal text of the key. With a different key, geometry saved earlier would no
    // longer be found.
    QCOMPARE(QString(tq::kVoipProfileDialog), QStringLiteral("TqVoipProfileDialog"));
}

void TestVoipProfileDialog::screenshots()
{
    storeAddresses({ "110", "sip:hall@example.org", " " });
    addAccount(m_session, QStringLiteral("2"), QStringLiteral("gate"));
    TqVoipProfileDialog dialog(m_session);
    dialog.addWidget();
    combo(dialog.rows().last(), "addressComboBox")->setCurrentIndex(1);
    combo(dialog.rows().last(), "accountComboBox")->setCurrentIndex(1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The pictures are only saved and compared with nothing; the test fails only if a window does
    // not appear.
    orvanetest::saveShot(&dialog, QStringLiteral("voip-profiles.png"));
    TqNumberEditDialog editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    orvanetest::saveShot(&editor, QStringLiteral("voip-addresses.png"));
}

// The moc file is included after this because the Q_OBJECT class is declared in a source file and
// not in a header.
ORVANE_TEST_MAIN(TestVoipProfileDialog)
#include "tst_voipprofiledialog.moc"
