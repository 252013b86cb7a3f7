/*
 * Drives the options dialog with mouse and key events and compares three sides: the form, the
 * dirty bits and the patches the simulated cameras received. Each test starts from a reset
 * simulation in init(), builds its dialog through open(), edits through editor() and press(), and
 * answers message boxes through answerBox(). Commits run asynchronously, so tests wait for the
 * dirty bits, the pending commits or the closing of the dialog before they look at a camera. The
 * dialog under test, the camera list and the session maps are shared members, so a test must fill
 * them before it calls open().
 */
#include "support/TestEnvironment.h"

#include "ui_SIPWidget.h"
#include "ui_TqOptionsDialog.h"

#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "sessionwindow/NodeHelper.h"
#include "deviceproperties/Properties.h"
#include "devicedriverkit/SoundListSession.h"
#include "devicestore/NodeDB.h"
#include "doorstation/TqSoundlist.h"
#include "guitools/Language.h"
#include "options/OptionTemplate.h"
#include "options/OptionsDirtyFlag.h"
#include "options/TqOptionsDialog.h"
#include "options/TqSIPWidget.h"
#include "sim/SimCameraConfig.h"
#include "sim/SimJournal.h"
#include "sim/SimNetwork.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"
#include "support/Screenshots.h"
#include "support/SimFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>

#include <algorithm>

#include <boost/make_shared.hpp>

#include <memory>

using namespace orvanetest::demo;

// The camera options dialog on the simulated demonstration cameras: its
// form, the bits each editor sets, the checks before applying, and what the
// cameras hold after OK or Apply.

namespace {

// What the answerer saw of a message box.
struct Box
{
    // Stays empty when no box was answered, so a comparison with the expected message then fails.
    QString text;
    QString focus; // object name of the focus widget when the box came
};

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot named after another
// with _data at the end supplies its rows, and init() and cleanup() run around each row, not once
// for a whole table.
class TestOptionsDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void fixedLists_data();
    void fixedLists();
    void typedValues_data();
    void typedValues();
    void pagesByKind_data();
    void pagesByKind();

    void editorBits_data();
    void editorBits();
    void loadSetsNoBits();
    void timeZoneReadsBackUnchanged_data();
    void timeZoneReadsBackUnchanged();

    void validation_data();
    void validation();

    void okDeliversTheAudioBlock();
    void microphoneInputKept_data();
    void microphoneInputKept();
    void applyToAllCamerasOnePatchEach();
    void failedPatchNamesTheCameraAndKeepsTheBits();
    void offlineCameraIsNamedAndGetsNoPatch();
    void sslChangeClosesAfterTheReboot();
    void failuresKeepTheDialogOpen_data();
    void failuresKeepTheDialogOpen();
    void noPasswordInTheLog();
    void soundFilesSentBeforeClosing();
    void nextCameraAsksBeforeDroppingEdits();
    void germanTexts();
    void camerasTakeTheLines_data();
    void camerasTakeTheLines();

private:
    // Shows a new dialog for the camera. Without a list the camera is the only one; with a list,
    // the dialog can step through it or apply to all of it. The dialog stays owned by m_dialog, so
    // the pointer is valid until cleanup().
    TqOptionsDialog* open(bool doorStation, const char* camera, const QStringList& cameras = {});
    QWidget* editor(const QString& name) const;
    void press(const QString& button);
    // Runs the step while a message box may come up; returns what it said
    // (empty text: none came) after pressing the button.
    Box answerBox(const std::function<void()>& step, QMessageBox::StandardButton button = QMessageBox::Ok);
    QString lastPatch(const char* camera) const;

    // Session maps handed to the dialog. The tests put a session only into m_sounds; the other
    // maps are passed on without one.
    tq::NodeHelper::ConfigSessionMap m_config;
    tq::NodeHelper::RecordingDiskSessionMap m_recording;
    tq::NodeHelper::ConciergeSessionMap m_concierge;
    tq::NodeHelper::SoundListSessionMap m_sounds;
    tq::NodeHelper::FormattingSessionMap m_formatting;
    // The dialog gets the address of this list, so the list must outlive it. Members are destroyed
    // in reverse order, which is why it stands before m_dialog.
    QStringList m_cameras;
    std::unique_ptr<TqOptionsDialog> m_dialog;
};

// The simulation is reset before the cameras are added to the device store, and settle() comes
// before any dialog is built on them.
void TestOptionsDialog::init()
{
    orvanetest::resetSimulation();
    orvanetest::addCamerasToDeviceStore();
    orvanetest::settle();
    // Stored options prefill the form, as loadSetsNoBits() shows. Values one test has written must
    // not show up in the dialog of the next.
    tq::ApplSettings().remove(QLatin1String(tq::kGroupOptions));
}

// The dialog goes before the sound sessions, since it was built on the map that holds them.
void TestOptionsDialog::cleanup()
{
    m_dialog.reset();
    m_sounds.clear();
}

TqOptionsDialog* TestOptionsDialog::open(bool doorStation, const char* camera, const QStringList& cameras)
{
    // For example, open(false, kGarden) gives a list with Garden alone, while a list passed in is
    // taken as it is and should contain the camera.
    m_cameras = cameras.isEmpty() ? QStringList{ QString::fromLatin1(camera) } : cameras;
    m_dialog.reset(new TqOptionsDialog(doorStation, QString::fromLatin1(camera), &m_cameras, m_config, m_recording,
                                       m_concierge, m_sounds, m_formatting));
    m_dialog->show();
    // Only a warning: a helper that returns a pointer cannot use QVERIFY. The test goes on and
    // fails at its own checks if the missing window matters.
    if (!QTest::qWaitForWindowExposed(m_dialog.get()))
        qWarning("the options dialog was not shown");
    return m_dialog.get();
}

// Searches the whole widget tree by object name, so it finds the buttons as well as the fields on
// pages not shown. The callers use the result without a check, so the name must exist in the
// dialog.
QWidget* TestOptionsDialog::editor(const QString& name) const
{
    QWidget* widget = m_dialog->findChild<QWidget*>(name);
    if (!widget)
        qWarning("no editor %s", qPrintable(name));
    return widget;
}

// Clicks the middle of the widget as a user would. A disabled button does not react, so a test
// must have set a dirty bit before it presses Apply.
void TestOptionsDialog::press(const QString& button)
{
    QTest::mouseClick(editor(button), Qt::LeftButton);
}

// The answer is registered before the step runs, because a modal box may block inside the step
// until somebody presses a button. The callback then runs from within that wait and fills the box
// that is returned.
Box TestOptionsDialog::answerBox(const std::function<void()>& step, QMessageBox::StandardButton button)
{
    orvanetest::ModalAnswerer answerer;
    Box box;
    answerer.answer([&](QWidget* modal) {
        auto* message = qobject_cast<QMessageBox*>(modal);
        if (!message)
            return false;
        box.text = message->text();
        if (QWidget* focus = m_dialog->focusWidget())
            box.focus = focus->objectName();
        // The name is made of the test function and the row, with hyphens for blanks: the first
        // row of validation() gives options-box-validation-short-DNS-address.png. A test without
        // rows has no tag, and its name ends in a hyphen.
        orvanetest::saveShot(message, QStringLiteral("options-box-%1-%2.png")
                                          .arg(QLatin1String(QTest::currentTestFunction()),
                                               QString::fromUtf8(QTest::currentDataTag()).replace(' ', '-')));
        // Text and picture are taken first, because the click ends the box. The requested button
        // must be one the box really has, as button() returns null for others.
        message->button(button)->click();
        return true;
    });
    step();
    // The step may return before its box comes up, so the answer gets another second. A step whose
    // box can take longer has to wait for the outcome itself.
    if (!QTest::qWaitFor([&] { return answerer.pending() == 0; }, 1000))
        box.text.clear();
    // What the dialog does after the answer may still be queued; it is run here so that the caller
    // checks a finished state.
    orvanetest::settle();
    return box;
}

// Gives the text of the newest patch, or an empty string for a camera that has received none. Two
// equal results do not prove that no patch came in between; tests that need this compare the
// number of patches.
QString TestOptionsDialog::lastPatch(const char* camera) const
{
    const QStringList patches = tq::sim::SimCameraConfig::of(QString::fromLatin1(camera))->receivedPatches();
    return patches.isEmpty() ? QString() : patches.last();
}

// ---- Form ------------------------------------------------------------------------------

void TestOptionsDialog::fixedLists_data()
{
    // The index counts from 0, so row "four bells" checks the fifth entry. Texts are compared
    // exactly, including the blank at the end of the LED access entry.
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("sensitivity low") << "sensitivityComboBox" << 0 << "Low";
    QTest::newRow("sensitivity high") << "sensitivityComboBox" << 2 << "High";
    QTest::newRow("LED recording") << "ledComboBox" << 0 << "Show recording state";
    QTest::newRow("LED access, trailing blank") << "ledComboBox" << 1 << "Show camera access ";
    QTest::newRow("no identification") << "identificationComboBox" << 0 << "None";
    QTest::newRow("POP before SMTP") << "identificationComboBox" << 2 << "POP before SMTP";
    QTest::newRow("no additional bell") << "numBellsComboBox" << 0 << "No additional doorbell";
    QTest::newRow("four bells") << "numBellsComboBox" << 4 << "4 doorbells";
    QTest::newRow("world-wide time pool") << "timeServerComboBox" << 0 << "pool.ntp.org";
    QTest::newRow("last national pool") << "timeServerComboBox" << 12 << "uk.pool.ntp.org";
}

// Sets the form up on a plain QDialog, without the dialog class, so the entries checked are those
// of the form itself. An index beyond the list gives an empty text and fails the comparison.
void TestOptionsDialog::fixedLists()
{
    QFETCH(QString, combo);
    QFETCH(int, index);
    QFETCH(QString, text);
    QDialog dialog;
    Ui_TqOptionsDialog form;
    form.setupUi(&dialog);
    auto* box = dialog.findChild<QComboBox*>(combo);
    QVERIFY(box);
    QCOMPARE(box->itemText(index), text);
    // The page the bare form opens with, counted from 0 over all its pages. The real dialog shows
    // fewer pages, depending on the kind of device.
    QCOMPARE(form.optionsTabWidget->currentIndex(), 8);
}

// Typed values out of range become the nearest valid value.
void TestOptionsDialog::typedValues_data()
{
    QTest::addColumn<QString>("spin");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::newRow("storage below minimum") << "spinMaxSize" << "100" << 512;
    QTest::newRow("sequences below minimum") << "spinMaxSequences" << "5" << 20;
    QTest::newRow("SMTP port") << "smtpSpinBox" << "587" << 587;
}

void TestOptionsDialog::typedValues()
{
    QFETCH(QString, spin);
    QFETCH(QString, typed);
    QFETCH(int, value);
    QDialog dialog;
    Ui_TqOptionsDialog form;
    form.setupUi(&dialog);
    // A widget on a hidden page cannot take the focus, so the page of the spin box is brought to
    // the front first.
    form.optionsTabWidget->setCurrentWidget(spin == "smtpSpinBox" ? form.mailTab : form.recTab);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* box = dialog.findChild<QSpinBox*>(spin);
    // The form may have the field disabled until another option is chosen, and a disabled widget
    // takes neither focus nor keys.
    box->setEnabled(true);
    box->setFocus();
    // With everything selected the typed digits replace the old value instead of being added to
    // it.
    box->selectAll();
    QTest::keyClicks(box, typed);
    // While typing, a number below the minimum is kept as unfinished input, since 5 could still
    // become 50. Leaving the field with Tab ends the input, and only then is 100 corrected to 512.
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(box->value(), value);
}

void TestOptionsDialog::pagesByKind_data()
{
    // The tabs are listed in the order in which they are shown; a page that is missing, added or
    // moved fails the row.
    QTest::addColumn<bool>("doorStation");
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QString>("title");
    QTest::newRow("camera") << false << kGarden
                            << QStringList{ "Audio", "LEDs", "Connection", "Time", "VoIP", "E-Mail", "Recording",
                                            "TqAnalytics" }
                            << "Camera Options: Garden";
    QTest::newRow("door station") << true << kSideDoor << QStringList{ "Doorbell", "Equipment" }
                                  << "Door Station Options: Side Door";
}

// Both kinds of device get the same list of three cameras, so the differences in pages, title and
// the box for all cameras come from the kind alone.
void TestOptionsDialog::pagesByKind()
{
    QFETCH(bool, doorStation);
    QFETCH(QString, camera);
    QFETCH(QStringList, tabs);
    QFETCH(QString, title);
    // The temporary byte array lives until the end of this statement, and open() makes its own
    // strings from the pointer before it returns.
    TqOptionsDialog* dialog = open(doorStation, camera.toLatin1().constData(), { kGarden, kLobby, kSideDoor });
    QStringList shown;
    for (int tab = 0; tab < dialog->tabs()->count(); ++tab) {
        shown << dialog->tabs()->tabText(tab);
        dialog->tabs()->setCurrentIndex(tab);
        orvanetest::saveShot(dialog, QStringLiteral("options-%1-%2.png").arg(camera).arg(tab));
    }
    QCOMPARE(shown, tabs);
    QCOMPARE(dialog->windowTitle(), title);
    QCOMPARE(editor("toAllCheckBox")->isVisible(), !doorStation);
    // Nothing is changed yet, so there is nothing to apply, while OK must be available to close
    // the dialog.
    QVERIFY(!editor("Apply")->isEnabled());
    QVERIFY(editor("OK")->isEnabled());
}

// ---- Dirty bits ------------------------------------------------------------------------

void TestOptionsDialog::editorBits_data()
{
    // Bits are given as numbers so that a changed value of a flag is noticed. Some editors set a
    // bit of their own besides the one of their page: the router gives 0x1000 + 0x8 = 0x1008, DNS
    // 0x2000 + 0x8 and SSL 0x4000 + 0x8, all three sharing 0x8.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed"); // empty: a click
    QTest::addColumn<unsigned>("bits");
    QTest::newRow("microphone") << "micCheckBox" << "" << 0x1u;
    QTest::newRow("echo canceller") << "echoCancellerCheckBox" << "" << 0x8001u;
    QTest::newRow("LEDs") << "ledCheckBox" << "" << 0x4u;
    QTest::newRow("router") << "routerLineEdit" << "10.0.0.1" << 0x1008u;
    QTest::newRow("DNS") << "dnsLineEdit" << "10.0.0.2" << 0x2008u;
    QTest::newRow("SSL") << "sslCheckBox" << "" << 0x4008u;
    QTest::newRow("time server") << "useTimeServerCheckBox" << "" << 0x10u;
    QTest::newRow("SMTP port") << "smtpSpinBox" << "1" << 0x40u;
}

void TestOptionsDialog::editorBits()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(unsigned, bits);
    TqOptionsDialog* dialog = open(false, kGarden);
    QWidget* field = editor(name);
    QWidget* page = field;
    // Climbs from the field through its parents until one of them is a page of the tab widget, so
    // the rows need not name the page.
    while (page && dialog->tabs()->indexOf(page) < 0)
        page = page->parentWidget();
    dialog->tabs()->setCurrentWidget(page);
    if (typed.isEmpty()) {
        // A check box reacts only on its indicator and text. The middle of a wide one can lie to
        // the right of both, so the click goes to the indicator near the left edge.
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(6, field->height() / 2));
    } else {
        field->setFocus();
        QTest::keyClicks(field, typed);
    }
    // The whole value is compared, so an editor that sets an additional bit fails as well as one
    // that sets none.
    QCOMPARE(dialog->dirtyFlags(), bits);
    QVERIFY(editor("Apply")->isEnabled());
}

// Loading the template and switching cameras set no bit; a preset does.
void TestOptionsDialog::loadSetsNoBits()
{
    {
        // The values must be stored before the dialog is opened, since it takes them over while it
        // loads. The inner block ends the settings object before that.
        tq::ApplSettings settings;
        settings.setValue(QStringLiteral("Options/Audio/Volume"), 7);
        settings.setValue(QStringLiteral("Options/Connections/DNS"), QStringLiteral("10.1.1.1"));
        settings.setValue(QStringLiteral("Options/Time/NTPServer"), true);
        // The key is spelled this way in the settings. The stored text POP3 selects entry 2, "POP
        // before SMTP", which also brings up the field for the POP3 server.
        settings.setValue(QStringLiteral("Options/Mail/SMPTIdent"), QStringLiteral("POP3"));
    }
    TqOptionsDialog* dialog = open(false, kGarden, { kGarden, kLobby });
    QCOMPARE(dialog->form()->volumeSlider->value(), 7);
    QCOMPARE(dialog->form()->dnsComboBox->currentText(), QStringLiteral("10.1.1.1"));
    QCOMPARE(dialog->form()->identificationComboBox->currentIndex(), 2);
    // Asked relative to its page, because the mail page is not in front and isVisible() would be
    // false for every field on it.
    QVERIFY(dialog->form()->pop3LineEdit->isVisibleTo(dialog->form()->mailTab));
    QCOMPARE(dialog->dirtyFlags(), 0u);
    dialog->nextNode();
    QCOMPARE(dialog->node(), QString::fromLatin1(kLobby));
    QCOMPARE(dialog->dirtyFlags(), 0u);
    // Sets the bit from code, without an edit in a field. Apply must follow the bit alone.
    dialog->setDirty(MailDirty);
    QVERIFY(editor("Apply")->isEnabled());
    // The list wraps around from Lobby to Garden. A bit set through setDirty() survives the change
    // of camera, unlike the edits the user agrees to discard in
    // nextCameraAsksBeforeDroppingEdits().
    dialog->nextNode();
    QCOMPARE(dialog->node(), QString::fromLatin1(kGarden));
    QCOMPARE(dialog->dirtyFlags(), unsigned(MailDirty));
}

// A zone the list lacks (a camera's own name for it) is kept as typed.
void TestOptionsDialog::timeZoneReadsBackUnchanged_data()
{
    // The second zone contains commas, dots and a slash, which must come back from settings,
    // widget and patch as they are.
    QTest::addColumn<QString>("zone");
    QTest::newRow("known zone") << "Europe/Berlin";
    QTest::newRow("zone the list lacks") << "CET-1CEST,M3.5.0,M10.5.0/3";
    QTest::newRow("none") << "";
}

void TestOptionsDialog::timeZoneReadsBackUnchanged()
{
    QFETCH(QString, zone);
    tq::ApplSettings().setValue(QStringLiteral("Options/Time/TimeZone"), zone);
    TqOptionsDialog* dialog = open(false, kGarden);
    QCOMPARE(dialog->form()->timeZoneWidget->timeZone(), zone);
    // Loading sets no bit, so Apply would be disabled without this.
    dialog->setDirty(TimeDirty);
    press("Apply");
    // The bits are cleared once the camera has taken the patch, so this wait also ensures that the
    // patch can be read.
    QVERIFY(QTest::qWaitFor([&] { return dialog->dirtyFlags() == 0; }));
    const QString patch = lastPatch(kGarden);
    // With an empty zone this comparison alone would accept a patch with time/TZ=UTC, because it
    // only looks for an empty value. The second one therefore requires that no time zone line is
    // there at all.
    QCOMPARE(patch.contains(QStringLiteral("time/TZ=") + zone + '\n'), !zone.isEmpty());
    QCOMPARE(patch.contains(QStringLiteral("time/TZ=")), !zone.isEmpty());
}

// ---- Validation ------------------------------------------------------------------------

void TestOptionsDialog::validation_data()
{
    // The focus and tab columns tell where the user must end up, which is not always where the
    // text was typed. The first page, number 0, is never expected, because the test starts there.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("tab");
    const QString address = "Please enter a valid IP address!";
    // The field by its label, and what in it cannot be sent.
    const QString characters = "The entry \"%1\" contains %2, which cannot be sent to the camera.";
    // The address is typed into the line edit, but an editable combo box takes the focus on behalf
    // of its line edit, so the box is expected here.
    QTest::newRow("short DNS address") << "dnsLineEdit" << "10.0.0" << address << "dnsComboBox" << 2;
    QTest::newRow("router name") << "routerLineEdit" << "gateway" << address << "routerLineEdit" << 2;
    // The name is typed on the time page, but what is missing is the DNS address. The dialog
    // therefore has to go to the connection page, number 2, and not stay with the name.
    QTest::newRow("NTP name without DNS") << "timeServerComboBox" << "ntp.example.org"
                                          << "Please enter a DNS address when using a name as NTP server address!"
                                          << "dnsComboBox" << 2;
    QTest::newRow("SMTP name without DNS") << "smtpComboBox" << "mail.example.org"
                                           << "Please enter a DNS address when using a name as SMTP server address!"
                                           << "dnsComboBox" << 2;
    // The empty text means that the field is cleared, not that it is left alone.
    QTest::newRow("NTP without a server") << "timeServerComboBox" << ""
                                          << "Please enter a time server address when synchronizing with a time "
                                             "server (NTP)!"
                                          << "timeServerComboBox" << 3;
    QTest::newRow("euro in mail password")
        << "passWordLineEdit" << QString::fromUtf8("pass\u20ac")
        << characters.arg("Password", QString::fromUtf8("the character \"\u20ac\"")) << "passWordLineEdit" << 5;
    // A patch is a list of lines in the form name=value. A line break inside a value would end its
    // line early, and the rest would reach the camera as a setting of its own, here
    // httpd/DISABLE_HTTP=0.
    QTest::newRow("line feed in the shared folder") << "serverShare" << "share\nhttpd/DISABLE_HTTP=0"
                                                    << characters.arg("Shared folder", "a line break") << "serverShare"
                                                    << 6;
    QTest::newRow("line feed in the POP3 server") << "pop3LineEdit" << "pop\nmail/pass=x"
                                                  << characters.arg("POP3 server", "a line break") << "pop3LineEdit"
                                                  << 5;
    // Pasted: every kind of line end, other control characters, more than
    // a camera keeps.
    QTest::newRow("line separator in the POP3 server")
        << "pop3LineEdit" << QString("pop") + QChar(0x2028) + "mail/pass=x"
        << characters.arg("POP3 server", "a line break") << "pop3LineEdit" << 5;
    QTest::newRow("next line in the mail user") << "userNameLineEdit" << QString("anna") + QChar(0x85) + "x"
                                                << characters.arg("User name", "a line break") << "userNameLineEdit"
                                                << 5;
    // Built from a QString and a QChar, because a plain literal would end at the NUL and the row
    // would test only "anna".
    QTest::newRow("NUL in the mail user") << "userNameLineEdit" << QString("anna") + QChar(0) + "x"
                                          << characters.arg("User name", "a control character") << "userNameLineEdit"
                                          << 5;
    // 129 characters are one more than the limit named in the message.
    QTest::newRow("mail user longer than a camera keeps")
        << "userNameLineEdit" << QString(129, 'u') << characters.arg("User name", "more than 128 characters")
        << "userNameLineEdit" << 5;
    QTest::newRow("colon in the POP3 server") << "pop3LineEdit" << "pop.example.com:110"
                                              << characters.arg("POP3 server", "the character \":\"")
                                              << "pop3LineEdit" << 5;
    QTest::newRow("colon in a SIP user name") << "sipUserName" << "anna:5060"
                                              << characters.arg("SIP user name", "the character \":\"")
                                              << "sipUserName" << 4;
}

// Brings one bad value into the form, presses OK and checks that the dialog refuses: the right
// message, focus and page, unchanged bits, an open dialog and no new patch.
void TestOptionsDialog::validation()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(int, tab);
    TqOptionsDialog* dialog = open(false, kGarden);
    const QString before = lastPatch(kGarden);
    // Starting on the first page shows that the dialog itself turns to the page with the bad
    // field.
    dialog->tabs()->setCurrentIndex(0);
    // The address of the time server is only checked while synchronizing is switched on.
    if (name == "timeServerComboBox")
        QTest::mouseClick(editor("useTimeServerCheckBox"), Qt::LeftButton, {}, QPoint(6, 8));
    // Entry 2 is the identification that uses the POP3 server; it brings that field up along with
    // the login.
    if (name == "passWordLineEdit" || name == "pop3LineEdit" || name == "userNameLineEdit")
        dialog->form()->identificationComboBox->setCurrentIndex(2);
    QWidget* field = editor(name);
    // Decides how the text gets into the field. A line feed and U+0085 are control characters,
    // U+2028 is a line separator, and the 129 letters exceed 64, so these are set as a whole. The
    // euro sign is none of them and is typed.
    const bool pasted = typed.size() > 64 || std::any_of(typed.begin(), typed.end(), [](QChar c) {
                            return c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line;
                        });
    if (pasted) {
        // Pasted text: the page's editors cannot be typed into while the
        // camera's recording targets are not read.
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->setText(typed);
        // The recording page opens once the camera's targets are read.
        dialog->form()->recTab->setEnabled(true);
        // setText() does not emit textEdited as typing does, so the bit of the page is set by
        // hand; OK checks and sends what is marked as changed.
        dialog->setDirty(name == "serverShare" ? RecordingDirty : MailDirty);
    } else if (auto* combo = qobject_cast<QComboBox*>(field)) {
        // The keys go to the line edit inside the combo box. Selecting all and pressing Delete
        // empties it first, which is all that happens in the row with an empty text.
        combo->lineEdit()->setFocus();
        combo->lineEdit()->selectAll();
        QTest::keyClick(combo->lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(combo->lineEdit(), typed);
    } else {
        field->setFocus();
        // Characters the test keyboard lacks come as the text of a key event.
        for (const QChar c : typed) {
            if (c.unicode() < 0x80)
                QTest::keyClick(field, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    // Taken before OK, since a refused OK may neither clear the bits nor add any; the user's edits
    // are still waiting to be applied.
    const unsigned bits = dialog->dirtyFlags();
    const Box box = answerBox([&] { press("OK"); });
    QCOMPARE(box.text, message);
    QCOMPARE(dialog->focusWidget()->objectName(), focus);
    QCOMPARE(dialog->tabs()->currentIndex(), tab);
    QCOMPARE(dialog->dirtyFlags(), bits);
    QVERIFY(dialog->isVisible());
    QCOMPARE(lastPatch(kGarden), before);
}

// ---- On the simulated cameras ----------------------------------------------------------

void TestOptionsDialog::okDeliversTheAudioBlock()
{
    // Only the slider is moved, yet the patch is expected to carry the complete audio block, with
    // the settings that were not touched.
    TqOptionsDialog* dialog = open(false, kGarden);
    dialog->tabs()->setCurrentIndex(0);
    dialog->form()->volumeSlider->setFocus();
    QTest::keyClick(dialog->form()->volumeSlider, Qt::Key_PageUp);
    QCOMPARE(dialog->dirtyFlags(), unsigned(AudioDirty));
    press("OK");
    // OK starts the commit and returns; the dialog closes itself when the camera has answered.
    QVERIFY(QTest::qWaitFor([&] { return !dialog->isVisible(); }));
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(lastPatch(kGarden), QStringLiteral("audio/MICRO=1\naudio/PREAMPLIFIER=1\naudio/SPEAKER=1\n"
                                                "audio/SPEAKERLEVEL=9\naudio/ECHOCANCELLER=0\n"));
    // The list must have exactly this one entry, so a second patch for the same edit would be
    // noticed here.
    QCOMPARE(tq::sim::SimJournal::instance().details(QStringLiteral("patch"), QString::fromLatin1(kGarden)),
             QStringList{ QStringLiteral("flags=17") });
    const auto camera = tq::sim::SimCameraConfig::of(QString::fromLatin1(kGarden));
    // Reads the value back from the camera's configuration, which proves that the patch was
    // applied and not merely received.
    QCOMPARE(camera->configurationValue(QStringLiteral("audio/SPEAKERLEVEL")), QStringLiteral("9"));
    QCOMPARE(dialog->dirtyFlags(), 0u);
    QCOMPARE(dialog->pendingCommits(), 0);
}

// The microphone input chosen before is kept while the camera's inputs are
// not listed; unchecking the box switches the microphone off.
void TestOptionsDialog::microphoneInputKept_data()
{
    // Column "stored" is the input number in the settings, with 0 for a microphone that is off.
    // With 3 stored, a click on the speaker box must still send 3. Switching on from 0 has no
    // earlier input to return to and sends 1.
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("line");
    QTest::newRow("input 3 kept") << 3 << "speakerCheckBox" << "audio/MICRO=3\n";
    QTest::newRow("switched off") << 3 << "micCheckBox" << "audio/MICRO=0\n";
    QTest::newRow("switched on") << 0 << "micCheckBox" << "audio/MICRO=1\n";
}

void TestOptionsDialog::microphoneInputKept()
{
    QFETCH(int, stored);
    QFETCH(QString, clicked);
    QFETCH(QString, line);
    tq::ApplSettings().setValue(QStringLiteral("Options/Audio/Micro"), stored);
    TqOptionsDialog* dialog = open(false, kGarden);
    QCOMPARE(dialog->form()->micCheckBox->isChecked(), stored != 0);
    QTest::mouseClick(editor(clicked), Qt::LeftButton, {}, QPoint(6, 8));
    press("Apply");
    QVERIFY(QTest::qWaitFor([&] { return dialog->dirtyFlags() == 0; }));
    // The microphone is the first line of the audio block, so the start of the patch is enough. On
    // a failure only that first line is printed.
    QVERIFY2(lastPatch(kGarden).startsWith(line), qPrintable(lastPatch(kGarden).section('\n', 0, 0)));
}

// Changes one setting for three cameras at once and expects one patch with one line at each of
// them.
void TestOptionsDialog::applyToAllCamerasOnePatchEach()
{
    const QStringList cameras{ kGarden, kLobby, kWarehouse };
    TqOptionsDialog* dialog = open(false, kGarden, cameras);
    QMap<QString, int> before;
    // The cameras may already have received patches, so the test compares with the count from
    // before: a camera that had none must now have exactly one.
    for (const QString& camera : cameras)
        before[camera] = tq::sim::SimCameraConfig::of(camera)->receivedPatches().size();
    press("toAllCheckBox");
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Camera Options: All Cameras"));
    dialog->tabs()->setCurrentIndex(1);
    QTest::mouseClick(editor("ledCheckBox"), Qt::LeftButton, {}, QPoint(6, 8));
    press("Apply");
    press("OK"); // while the commit runs: the dialog closes once it is done
    QVERIFY(QTest::qWaitFor([&] { return !dialog->isVisible(); }));
    QCOMPARE(dialog->dirtyFlags(), 0u);
    for (const QString& camera : cameras) {
        const auto config = tq::sim::SimCameraConfig::of(camera);
        QCOMPARE(config->receivedPatches().size(), before[camera] + 1);
        QCOMPARE(config->receivedPatches().last(), QStringLiteral("signals/LEDMAIN=0\n"));
    }
    QVERIFY(!editor("Apply")->isEnabled());
}

void TestOptionsDialog::failedPatchNamesTheCameraAndKeepsTheBits()
{
    // The message is rich text, as its <br> shows. A name that looks like markup must be escaped
    // in it, or the tags would vanish from the name the user reads.
    tq::NodeDB::getDB()->beginUpdateNode(QString::fromLatin1(kGarden))->setName(QStringLiteral("<b>Garden</b>"));
    tq::NodeDB::getDB()->endUpdateNode(QString::fromLatin1(kGarden));
    // Set before OK is pressed, so that the camera refuses the very first patch.
    tq::sim::SimCameraConfig::of(QString::fromLatin1(kGarden))->patchFails = true;
    TqOptionsDialog* dialog = open(false, kGarden);
    QTest::mouseClick(editor("micCheckBox"), Qt::LeftButton, {}, QPoint(6, 8));
    const Box box = answerBox([&] {
        press("OK");
        // The commit is awaited inside the step, because it may take longer than the second
        // answerBox() allows afterwards. QVERIFY leaves only this lambda when it fails; the
        // failure is still recorded for the test.
        QVERIFY(QTest::qWaitFor([&] { return dialog->pendingCommits() == 0; }));
    });
    QVERIFY2(box.text.startsWith("The following Velmora IP camera(s) could not be configured!<br>"),
             qPrintable(box.text));
    QVERIFY2(box.text.contains("&lt;b&gt;Garden&lt;/b&gt;"), qPrintable(box.text));
    // The bits stay set, so the edit is not lost and Apply can be pressed again once the camera
    // accepts patches.
    QCOMPARE(dialog->dirtyFlags(), unsigned(AudioDirty));
    QVERIFY(dialog->isVisible());
    QVERIFY(editor("Apply")->isEnabled());
}

void TestOptionsDialog::offlineCameraIsNamedAndGetsNoPatch()
{
    TqOptionsDialog* dialog = open(false, kGarden);
    // The camera is lost only after the dialog has opened, so the dialog has to notice it when
    // applying.
    QVERIFY(tq::sim::SimNetwork::instance()->loseCamera(QString::fromLatin1(kGarden)));
    const int before = tq::sim::SimCameraConfig::of(QString::fromLatin1(kGarden))->receivedPatches().size();
    QTest::mouseClick(editor("micCheckBox"), Qt::LeftButton, {}, QPoint(6, 8));
    const Box box = answerBox([&] { press("Apply"); });
    QVERIFY2(box.text.contains("Garden"), qPrintable(box.text));
    // The count must not change: an unreachable camera is reported without an attempt to send it
    // the patch.
    QCOMPARE(tq::sim::SimCameraConfig::of(QString::fromLatin1(kGarden))->receivedPatches().size(), before);
    QCOMPARE(dialog->pendingCommits(), 0);
    QCOMPARE(dialog->dirtyFlags(), unsigned(AudioDirty));
}

// The SSL change needs a reboot: OK asks for it and the dialog closes once
// the camera is back, with the device store using SSL for it.
void TestOptionsDialog::sslChangeClosesAfterTheReboot()
{
    TqOptionsDialog* dialog = open(false, kGarden);
    dialog->tabs()->setCurrentIndex(2);
    QTest::mouseClick(editor("sslCheckBox"), Qt::LeftButton, {}, QPoint(6, 8));
    // The question about the reboot comes while the step is waiting. Once it is answered, the same
    // wait goes on until the camera is back and the dialog has closed.
    const Box box = answerBox([&] {
        press("OK");
        QVERIFY(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 5000));
    });
    QVERIFY2(box.text.startsWith("The following Velmora IP camera(s) need to be rebooted"), qPrintable(box.text));
    QVERIFY(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 5000));
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // The change has to arrive in three places: the device store must use SSL, the camera must
    // have restarted exactly once, and the simulated network must see it speaking SSL.
    QVERIFY(tq::NodeDB::getDB()->node(QString::fromLatin1(kGarden))->useSSL());
    QCOMPARE(tq::sim::SimCameraConfig::of(QString::fromLatin1(kGarden))->rebootCount(), 1);
    QVERIFY(tq::sim::SimNetwork::instance()->camera(QString::fromLatin1(kGarden))->ssl);
}

// A failed reboot or recording target after OK is told, and the dialog
// stays open.
void TestOptionsDialog::failuresKeepTheDialogOpen_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("message");
    QTest::newRow("reboot") << "nodesRebooted" << "The following Velmora IP camera(s) could not be rebooted:<br>";
    QTest::newRow("recording target") << "recordingCommited"
                                      << "The recording target could not be configured!<br>Please try again.";
}

// Calls the slots that receive the outcome directly and reports a failure, so no reboot or
// recording target is needed to get there.
void TestOptionsDialog::failuresKeepTheDialogOpen()
{
    QFETCH(QString, slot);
    QFETCH(QString, message);
    TqOptionsDialog* dialog = open(false, kGarden);
    // Stands for an OK pressed earlier, after which a success would close the dialog.
    dialog->setResult(QDialog::Accepted);
    const Box box = answerBox([&] {
        // The slot is looked up by its name at run time, so spelling and argument types must match
        // its declaration. Otherwise the call only warns, no box comes, and the comparison of the
        // text fails.
        if (slot == "nodesRebooted")
            QMetaObject::invokeMethod(dialog, "nodesRebooted", Q_ARG(bool, false));
        else
            QMetaObject::invokeMethod(dialog, "recordingCommited", Q_ARG(bool, false),
                                      Q_ARG(tq::SessionStatusInfo, tq::SessionStatusInfo()));
    });
    QVERIFY2(box.text.startsWith(message), qPrintable(box.text));
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->pendingCommits(), 0);
}

void TestOptionsDialog::noPasswordInTheLog()
{
    // Created before the dialog, so that the messages written while it loads are captured too.
    orvanetest::LogCapture log(1);
    TqOptionsDialog* dialog = open(false, kGarden);
    dialog->tabs()->setCurrentIndex(5);
    dialog->form()->identificationComboBox->setCurrentIndex(1);
    dialog->form()->passWordLineEdit->setFocus();
    QTest::keyClicks(dialog->form()->passWordLineEdit, QStringLiteral("Secret-4711"));
    press("Apply");
    QVERIFY(QTest::qWaitFor([&] { return dialog->pendingCommits() == 0 && dialog->dirtyFlags() == 0; }));
    // The password does have to reach the camera in the patch; it is only the log that must not
    // repeat it.
    QVERIFY(lastPatch(kGarden).contains(QStringLiteral("mail/pass=Secret-4711\n")));
    // Shows that the capture really holds the dialog's messages. Without it, an empty log would
    // pass the next check.
    QVERIFY(log.contains(QStringLiteral("TqOptionsDialog::nodesConfigured")));
    QVERIFY(!log.lines().join('\n').contains(QStringLiteral("Secret-4711")));
}

// Changed sound files are sent to the camera; OK closes once that is done.
void TestOptionsDialog::soundFilesSentBeforeClosing()
{
    const QString garden = QString::fromLatin1(kGarden);
    // Without a session in the map the dialog has nothing to fill its sound list from, so it is
    // inserted before open().
    m_sounds.insert(garden, boost::make_shared<tq::SoundListSession>(garden));
    TqOptionsDialog* dialog = open(false, kGarden);
    QVERIFY(dialog->form()->audioGroupBox->isVisibleTo(dialog));
    auto* soundlist = dialog->findChild<tq::TqSoundlist*>();
    // The list must have finished loading before a change is reported, so that the bit checked
    // below comes from that change and the spy counts only the transfer started by OK.
    QVERIFY(QTest::qWaitFor([&] { return soundlist->soundlistState() == tq::TqSoundlist::essStopped; }));
    QSignalSpy finished(soundlist, &tq::TqSoundlist::synchronizingfinished);
    // Reports a change in place of the user, without touching a file.
    emit soundlist->dataChanged();
    QCOMPARE(dialog->dirtyFlags(), unsigned(AudioFilesDirty));
    press("OK");
    QVERIFY(QTest::qWaitFor([&] { return !dialog->isVisible(); }));
    // One transfer and no second one, even though the closing of the dialog depends on it.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(dialog->dirtyFlags(), 0u);
    QCOMPARE(dialog->pendingCommits(), 0);
}

// Edits not yet applied are not dropped without asking.
void TestOptionsDialog::nextCameraAsksBeforeDroppingEdits()
{
    TqOptionsDialog* dialog = open(false, kGarden, { kGarden, kLobby });
    QTest::mouseClick(editor("micCheckBox"), Qt::LeftButton, {}, QPoint(6, 8));
    // No keeps everything: the same camera, and the box still unchecked as the user left it.
    Box box = answerBox([&] { press("Next"); }, QMessageBox::No);
    QCOMPARE(box.text,
             QStringLiteral("Your changes have not been applied yet. Discard them and show the next camera?"));
    QCOMPARE(dialog->node(), QString::fromLatin1(kGarden));
    QVERIFY(!dialog->form()->micCheckBox->isChecked());
    // Yes loads the form anew for Lobby. The microphone box is checked again and no bit is left,
    // so the edit made for Garden cannot reach the next camera.
    box = answerBox([&] { press("Next"); }, QMessageBox::Yes);
    QCOMPARE(dialog->node(), QString::fromLatin1(kLobby));
    QVERIFY(dialog->form()->micCheckBox->isChecked());
    QCOMPARE(dialog->dirtyFlags(), 0u);
}

// The form, its messages and the SIP account form come in German with the
// German catalog (pictures of every page when ORVANE_SHOTS names a folder).
void TestOptionsDialog::germanTexts()
{
    // Must exist before the dialog is built, because the texts are translated while the form is
    // set up, and must stay until the end for the messages that follow.
    tq::Language language(QLocale(QLocale::German, QLocale::Germany));
    language << QStringLiteral("Orvane");
    TqOptionsDialog* dialog = open(false, kGarden);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Kameraoptionen: Garden"));
    for (int tab = 0; tab < dialog->tabs()->count(); ++tab) {
        dialog->tabs()->setCurrentIndex(tab);
        orvanetest::saveShot(dialog, QStringLiteral("options-de-%1.png").arg(tab));
    }
    dialog->tabs()->setCurrentIndex(2);
    dialog->form()->dnsComboBox->lineEdit()->setFocus();
    // An incomplete address is the simplest way to get one of the dialog's own messages in German.
    QTest::keyClicks(dialog->form()->dnsComboBox->lineEdit(), QStringLiteral("10.0.0"));
    const Box box = answerBox([&] { press("OK"); });
    QCOMPARE(box.text, QStringLiteral("Bitte geben Sie eine gültige IP-Adresse ein!"));

    tq::TqSIPWidget sip;
    sip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sip));
    QTest::keyClicks(sip.ui()->sipUserName, QStringLiteral("door"));
    QCOMPARE(sip.ui()->label_9->text(), QStringLiteral("SIP-Benutzername:"));
    orvanetest::saveShot(&sip, QStringLiteral("options-sip-de.png"));
    // A local account takes no password of its own here, so the field must be switched off with
    // it.
    sip.ui()->localAccountCheckBox->setChecked(true);
    QVERIFY(!sip.ui()->sipPassword->isEnabled());
}

// What a camera shows of the lines a page produces: its properties follow
// (a quota of -1, no limit, leaves the property as it is).
void TestOptionsDialog::camerasTakeTheLines_data()
{
    // One configuration line, the property it should change, and the value of that property as
    // text. The lines go straight to the simulated camera, without the dialog.
    QTest::addColumn<QString>("line");
    QTest::addColumn<quint32>("property");
    QTest::addColumn<QString>("shown");
    QTest::newRow("speaker level") << "audio/SPEAKERLEVEL=9" << 0x600C002u << "9";
    QTest::newRow("LED behaviour") << "signals/LEDMAIN=3" << 0x600E000u << "3";
    QTest::newRow("recording target") << "fileserver/FS_TYPE=NFS" << 0x7007000u << "NFS";
    QTest::newRow("shared folder") << "fileserver/REC_PATH=/export/cam" << 0x3007001u << "/export/cam";
    // Text of a double with the default six significant digits, so 1.04167 comes out just as it
    // was sent.
    QTest::newRow("maximum age") << "fileserver/REC_AGE=1.04167" << 0x1007000u << "1.04167";
    QTest::newRow("no size limit") << "fileserver/REC_SIZE=-1" << 0x2007000u << "0";
    QTest::newRow("sequences") << "fileserver/REC_COUNT=50" << 0x2007001u << "50";
}

void TestOptionsDialog::camerasTakeTheLines()
{
    QFETCH(QString, line);
    QFETCH(quint32, property);
    QFETCH(QString, shown);
    const auto camera = tq::sim::SimCameraConfig::of(QString::fromLatin1(kGarden));
    QString problem;
    // Each line of a patch ends in a line feed, which the rows leave out. If the camera refuses
    // the line, its reason is printed.
    QVERIFY2(camera->applyPatch(line + '\n', nullptr, &problem), qPrintable(problem));
    const tq::Property* value = camera->properties().property(tq::PropertyID(property));
    QString text;
    // The kind of the property is found by trying the classes in turn. A property that does not
    // exist gives a null pointer, every cast then yields null, the text stays empty and the
    // comparison fails.
    if (const auto* number = dynamic_cast<const tq::LongProperty*>(value))
        text = QString::number(number->value());
    else if (const auto* real = dynamic_cast<const tq::DoubleProperty*>(value))
        text = QString::number(real->value());
    else if (const auto* options = dynamic_cast<const tq::StringOptionsProperty*>(value))
        text = options->value().getSelectedValue();
    else if (const auto* longOptions = dynamic_cast<const tq::LongOptionsProperty*>(value))
        text = QString::number(longOptions->value().getSelectedValue());
    else if (const auto* string = dynamic_cast<const tq::StringProperty*>(value))
        text = string->value();
    QCOMPARE(text, shown);
}

// The test class is declared in this source file and not in a header, so the code that moc
// generates for it has to be included after the class.
ORVANE_TEST_MAIN(TestOptionsDialog)
#include "tst_optionsdialog.moc"
