/*
 * Tests the question boxes that remember their answers, the string list chooser and a few small
 * widgets, with a ModalAnswerer playing the user. A dialog call blocks until its dialog closes, so
 * a test queues its answers first, then makes the call and compares what came back with what
 * landed in the settings. init() gives each test empty settings and a new answerer; cleanup()
 * fails the test if a dialog came up that no answer was queued for, or if an answer was left over.
 * The queue lines and the calls below them therefore belong together and have to stay in step.
 */
#include "support/TestEnvironment.h"

#include "appsettings/ApplSettings.h"
#include "guidialogs/AskOnceDialog.h"
#include "guidialogs/ShowOnceMessage.h"
#include "guidialogs/StringListChooser.h"
#include "guitools/WindowFlags.h"
#include "guiwidgets/DisclosureButton.h"
#include "guiwidgets/ExtendedComboBox.h"
#include "guiwidgets/StatusBar.h"
#include "support/ModalAnswerer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>

// Qt Test runs the private slots as tests, with init() before and cleanup() after each one, and
// again for each data row. A slot whose name ends in _data is not a test; it fills the table for
// the slot of the same name without the ending.
class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void answererDrivesMessageBoxes();
    void answererChoosesFiles();
    void askAgainRemembersSilencedAnswers_data();
    void askAgainRemembersSilencedAnswers();
    void oneResetRestoresEveryQuestion();
    void askOnceLeavesTheCallersGroup();
    void askMoreAnswersTheButton();
    void cancelIsNeverRemembered();
    void showOnceMessageClosedFromOutside();
    void stringListChooser();
    void stringListChooserCancelled();
    void extendedComboBox();
    void disclosureButton();
    void statusBarReportsResizes();
    void windowFlags();

private:
    // Lives for one test: created in init(), deleted in cleanup().
    orvanetest::ModalAnswerer* m_answerer = nullptr;
};

void TestDialogs::init()
{
    // Remembered answers live in the settings. Without this a question silenced in one test would
    // stay silent in the next, and the answers queued for it would be left over.
    tq::ApplSettings().clear();
    m_answerer = new orvanetest::ModalAnswerer;
}

void TestDialogs::cleanup()
{
    // Both checks read the answerer, so they come before the delete. The first prints the
    // surprising dialogs, the second catches a dialog that was expected but did not come up.
    QVERIFY2(m_answerer->unexpected().isEmpty(), qPrintable(m_answerer->unexpected().join("; ")));
    QCOMPARE(m_answerer->pending(), 0);
    delete m_answerer;
    m_answerer = nullptr;
}

void TestDialogs::answererDrivesMessageBoxes()
{
    // Has to be queued before question(), because the static call runs its own event loop and
    // returns after the box is closed.
    m_answerer->pressButton(QMessageBox::No);
    QCOMPARE(QMessageBox::question(nullptr, "Title", "Really?", QMessageBox::Yes | QMessageBox::No),
             QMessageBox::No);
    // The button can also be given as a string, here together with the title of the box it is
    // meant for.
    m_answerer->pressButton("Yes", "Second");
    QCOMPARE(QMessageBox::question(nullptr, "Second", "Sure?", QMessageBox::Yes | QMessageBox::No), QMessageBox::Yes);
    // For a message box the record reads "title | text", so this checks the wording and the order
    // as well as the number.
    QCOMPARE(m_answerer->answered(), QStringList({ "Title | Really?", "Second | Sure?" }));

    // A text typed into an input dialog.
    m_answerer->typeText("camera-7");
    // Starts false, so the check below proves that the dialog was accepted.
    bool ok = false;
    QCOMPARE(QInputDialog::getText(nullptr, "Camera name", "Name:", QLineEdit::Normal, "old", &ok),
             QStringLiteral("camera-7"));
    QVERIFY(ok);
}

void TestDialogs::answererChoosesFiles()
{
    const QString folder = orvanetest::TestEnvironment::current()->root() + "/files";
    // mkpath() creates "files" on the way to "files/sub", and the clip below needs that folder to
    // be written.
    QVERIFY(QDir().mkpath(folder + "/sub"));
    // getOpenFileName() takes existing files only, so the clip has to be on disk before it can be
    // chosen.
    QFile file(folder + "/clip.avi");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();

    m_answerer->chooseFile(folder + "/clip.avi");
    QCOMPARE(QFileDialog::getOpenFileName(nullptr, "Open Clip", folder, "Clips (*.avi)"), folder + "/clip.avi");
    m_answerer->chooseFile(folder + "/sub");
    QCOMPARE(QFileDialog::getExistingDirectory(nullptr, "Folder", folder), folder + "/sub");
    // Cancelling gives an empty path, which is the only sign of it the caller gets.
    m_answerer->reject();
    QVERIFY(QFileDialog::getOpenFileName(nullptr, "Open Clip", folder).isEmpty());
}

void TestDialogs::askAgainRemembersSilencedAnswers_data()
{
    // The first column is the button to press, the second what askAgain() answers for it: 1 for
    // Yes, 0 for No. That leaves -1 free to mean that nothing is remembered.
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("yes") << int(QMessageBox::Yes) << 1;
    QTest::newRow("no") << int(QMessageBox::No) << 0;
}

void TestDialogs::askAgainRemembersSilencedAnswers()
{
    QFETCH(int, button);
    QFETCH(int, result);
    tq::ApplSettings settings;
    QCOMPARE(tq::AskOnceDialog::value(settings, tq::kOpenDoor), -1);

    // Answered without silencing: asked again next time.
    m_answerer->pressButton(QMessageBox::StandardButton(button));
    QCOMPARE(tq::AskOnceDialog::askAgain(nullptr, "Open Door", "Open?", "", settings, tq::kOpenDoor,
                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::Question),
             result);
    QCOMPARE(tq::AskOnceDialog::value(settings, tq::kOpenDoor), -1);

    // The tick and the button are two answers to one box: check() leaves it open, pressButton()
    // closes it.
    m_answerer->check("Don't ask me again");
    m_answerer->pressButton(QMessageBox::StandardButton(button));
    QCOMPARE(tq::AskOnceDialog::askAgain(nullptr, "Open Door", "Open?", "", settings, tq::kOpenDoor,
                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::Question),
             result);
    QVERIFY(m_answerer->waitDone());
    const int shown = m_answerer->answered().size();
    // One button for the first box, then a tick and a button for the second: 1 + 2 = 3. The number
    // is kept to show that the silent call below adds nothing to it.
    QCOMPARE(shown, 3);

    // Silenced: answered from the settings, nothing shown, in a fresh
    // settings object too.
    tq::ApplSettings fresh;
    QCOMPARE(tq::AskOnceDialog::askAgain(nullptr, "Open Door", "Open?", "", fresh, tq::kOpenDoor,
                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::Question),
             result);
    QCOMPARE(m_answerer->answered().size(), shown);
    // The overload without a settings object has to find the same stored answer.
    QCOMPARE(tq::AskOnceDialog::value(tq::kOpenDoor), result);
}

void TestDialogs::oneResetRestoresEveryQuestion()
{
    tq::ApplSettings settings;
    // The key doubles as the question text. Ok is the one button offered and counts as a yes, so 1
    // is stored under each key.
    for (const char* key : { tq::kOpenDoor, tq::kViewNotStored, tq::kTCPServerError }) {
        m_answerer->check("dontAskAgainCheckBox");
        m_answerer->pressButton(QMessageBox::Ok);
        QCOMPARE(tq::AskOnceDialog::askAgain(nullptr, "Hint", key, "", settings, key, QMessageBox::Ok,
                                             QMessageBox::Information),
                 1);
        QCOMPARE(tq::AskOnceDialog::value(settings, key), 1);
    }
    // Stored directly, without a question, to show that reset() also removes what set() wrote.
    tq::AskOnceDialog::set(settings, tq::kPrivacyMode, 1);
    // Shares the settings with the remembered answers but is none of them, so reset() has to leave
    // it alone.
    settings.setValue("Unrelated", 5);

    tq::AskOnceDialog::reset(settings);
    for (const char* key : { tq::kOpenDoor, tq::kViewNotStored, tq::kTCPServerError, tq::kPrivacyMode })
        QCOMPARE(tq::AskOnceDialog::value(settings, key), -1);
    QCOMPARE(settings.value("Unrelated").toInt(), 5);

    // Asked again after the reset.
    m_answerer->pressButton(QMessageBox::Ok);
    QCOMPARE(tq::AskOnceDialog::askAgain(nullptr, "Hint", "again", "", settings, tq::kOpenDoor, QMessageBox::Ok,
                                         QMessageBox::Information),
             1);
    // Three times a tick and a button, then the one question.
    QCOMPARE(m_answerer->answered().size(), 7);
}

void TestDialogs::askOnceLeavesTheCallersGroup()
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    settings.beginGroup(tq::kGroupBells);
    // Called with two groups open. set() has to store below kGroupAskOnce at the top level and
    // then put the caller's group back, or the caller's next reads and writes would go to the
    // wrong place.
    tq::AskOnceDialog::set(settings, tq::kIntercomPrivacy, int(QMessageBox::YesToAll));
    QCOMPARE(settings.group(), QStringLiteral("%1/%2").arg(tq::kGroupOrvane, tq::kGroupBells));
    // contains() looks relative to the open group, so this shows that nothing was written below
    // the caller's path.
    QVERIFY(!settings.contains(tq::kIntercomPrivacy));
    // One endGroup() for each beginGroup(), so that the full path below is looked up from the top
    // level.
    settings.endGroup();
    settings.endGroup();
    QCOMPARE(settings.value(QStringLiteral("%1/%2").arg(tq::kGroupAskOnce, tq::kIntercomPrivacy)).toInt(),
             int(QMessageBox::YesToAll));
}

void TestDialogs::askMoreAnswersTheButton()
{
    tq::ApplSettings settings;
    // askMore() answers the code of the button itself, unlike askAgain() with its 1 and 0, so that
    // a caller can tell three buttons apart.
    const auto buttons = QMessageBox::YesToAll | QMessageBox::NoToAll | QMessageBox::Cancel;
    // Pressed without a tick, so nothing is stored and the next call asks again.
    m_answerer->pressButton(QMessageBox::NoToAll);
    QCOMPARE(tq::AskOnceDialog::askMore(nullptr, "Privacy Mode", "Door stations?", "info", settings,
                                        tq::kIntercomPrivacy, buttons, QMessageBox::Question),
             int(QMessageBox::NoToAll));
    m_answerer->check("Don't ask me again");
    m_answerer->pressButton(QMessageBox::YesToAll);
    QCOMPARE(tq::AskOnceDialog::askMore(nullptr, "Privacy Mode", "Door stations?", "info", settings,
                                        tq::kIntercomPrivacy, buttons, QMessageBox::Question),
             int(QMessageBox::YesToAll));
    // Nothing is queued for this call, so the answer has to come from the settings.
    QCOMPARE(tq::AskOnceDialog::askMore(nullptr, "Privacy Mode", "Door stations?", "info", settings,
                                        tq::kIntercomPrivacy, buttons, QMessageBox::Question),
             int(QMessageBox::YesToAll));
    // Two questions shown (the second one ticked), the third answered silently.
    QCOMPARE(m_answerer->answered().size(), 3);
}

void TestDialogs::cancelIsNeverRemembered()
{
    tq::ApplSettings settings;
    // Ticked and cancelled: the tick must not count. A stored Cancel would cancel the action
    // silently from then on.
    m_answerer->check("Don't ask me again");
    m_answerer->pressButton(QMessageBox::Cancel);
    QCOMPARE(tq::AskOnceDialog::askMore(nullptr, "Privacy Mode", "Door stations?", "", settings,
                                        tq::kIntercomPrivacy, QMessageBox::YesToAll | QMessageBox::Cancel,
                                        QMessageBox::Question),
             int(QMessageBox::Cancel));
    QCOMPARE(tq::AskOnceDialog::value(settings, tq::kIntercomPrivacy), -1);

    m_answerer->check("Don't ask me again");
    // Closes the box without a button. askAgain() answers 0 for that just as it does for No, so it
    // takes the -1 from value() to show that nothing was remembered.
    m_answerer->reject();
    QCOMPARE(tq::AskOnceDialog::askAgain(nullptr, "Open Door", "Open?", "", settings, tq::kOpenDoor,
                                         QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Question),
             0);
    QCOMPARE(tq::AskOnceDialog::value(settings, tq::kOpenDoor), -1);
}

void TestDialogs::showOnceMessageClosedFromOutside()
{
    const QString key = tq::kAskAcknowledge;
    QVERIFY(!tq::ShowOnceMessage::hasMessage(key));
    bool seenOpen = false;
    bool seenWithData = false;
    // Starts with the value that would fail, as the other two do, so the checks after exec()
    // cannot pass unless the lambda ran.
    bool seenOtherData = true;
    m_answerer->answer([&](QWidget*) {
        seenOpen = tq::ShowOnceMessage::hasMessage(key);
        // With data given, key and data both have to match: the box below carries "cam-1", so
        // "cam-2" is not found although the key is the same.
        seenWithData = tq::ShowOnceMessage::hasMessage(key, QVariant(QStringLiteral("cam-1")));
        seenOtherData = tq::ShowOnceMessage::hasMessage(key, QVariant(QStringLiteral("cam-2")));
        // Closes the box from inside its own event loop, which is what lets exec() below return.
        tq::ShowOnceMessage::clearMessage(key);
        return true;
    });
    tq::ShowOnceMessage box(key, QMessageBox::Question, "Accept Call", "Accept the call?",
                            QMessageBox::Yes | QMessageBox::No, nullptr, {}, QStringLiteral("cam-1"));
    const int result = box.exec();
    QVERIFY(seenOpen);
    QVERIFY(seenWithData);
    QVERIFY(!seenOtherData);
    // The caller must be able to tell an outside close from a real answer, so the result may be
    // anything but the two buttons offered.
    QVERIFY(result != QMessageBox::Yes && result != QMessageBox::No);
    QVERIFY(!tq::ShowOnceMessage::hasMessage(key));

    // Answered normally it answers the button.
    m_answerer->pressButton(QMessageBox::Yes);
    // The same object is run a second time, so being closed from outside must not leave it
    // unusable.
    QCOMPARE(box.exec(), int(QMessageBox::Yes));
}

void TestDialogs::stringListChooser()
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    tq::StringListChooser::setStringList(settings, tq::kEmailAddresses,
                                         { " a@example.org", "b@example.org", "", "a@example.org" });
    QCOMPARE(tq::StringListChooser::getStringList(settings, tq::kEmailAddresses, true),
             QStringList({ "a@example.org", "b@example.org" }));
    QCOMPARE(tq::StringListChooser::getStringList(settings, tq::kEmailAddresses, false).size(), 4);
    // An entry of blanks only is kept as it is (the VoIP address editor
    // keeps one); only an empty one is dropped.
    tq::StringListChooser::setStringList(settings, tq::kPhoneNumbers, { "100", "", "100", " " });
    QCOMPARE(tq::StringListChooser::getStringList(settings, tq::kPhoneNumbers, true), QStringList({ "100", " " }));

    m_answerer->typeText("  c@example.org ", QMessageBox::Ok, "E-mail");
    bool ok = false;
    QCOMPARE(tq::StringListChooser::getString(nullptr, "E-mail", "Address:", settings, tq::kEmailAddresses,
                                              "b@example.org", &ok, true),
             QStringLiteral("c@example.org"));
    QVERIFY(ok);
    // Read with false this time, yet there are 3 entries and not 5: getString() wrote back the
    // tidied list of 2 plus the new address without its blanks.
    QCOMPARE(tq::StringListChooser::getStringList(settings, tq::kEmailAddresses, false),
             QStringList({ "a@example.org", "b@example.org", "c@example.org" }));

    // Choosing an existing entry adds nothing; removing one drops it.
    m_answerer->answer([](QWidget* dialog) {
        // The lambda leaves the dialog open; the Ok queued after it closes it.
        auto* combo = dialog->findChild<QComboBox*>("comboBox");
        combo->setCurrentIndex(combo->findText("a@example.org"));
        dialog->findChild<QPushButton*>("removeButton")->click();
        // Looked up by text again, since removing an entry shifts the indexes behind it.
        combo->setCurrentIndex(combo->findText("b@example.org"));
        return true;
    });
    m_answerer->pressButton(QMessageBox::Ok);
    QCOMPARE(tq::StringListChooser::getString(nullptr, "E-mail", "Address:", settings, tq::kEmailAddresses, "",
                                              &ok, true),
             QStringLiteral("b@example.org"));
    QCOMPARE(tq::StringListChooser::getStringList(settings, tq::kEmailAddresses, true),
             QStringList({ "b@example.org", "c@example.org" }));
}

void TestDialogs::stringListChooserCancelled()
{
    tq::ApplSettings settings;
    tq::StringListChooser::setStringList(settings, tq::kPhoneNumbers, { "110" });
    // NoButton types the text and leaves the dialog open, so it is the reject() that ends it.
    m_answerer->typeText("112", QMessageBox::NoButton);
    m_answerer->reject();
    // Starts true, so the check below proves that cancelling sets it to false.
    bool ok = true;
    QVERIFY(tq::StringListChooser::getString(nullptr, "Call", "Number:", settings, tq::kPhoneNumbers, "110", &ok,
                                             true)
                .isEmpty());
    QVERIFY(!ok);
    // The typed 112 must not reach the stored list when the dialog is cancelled.
    QCOMPARE(tq::StringListChooser::getStringList(settings, tq::kPhoneNumbers, true), QStringList({ "110" }));
}

void TestDialogs::extendedComboBox()
{
    tq::ExtendedComboBox combo;
    combo.addItem("Home", "env-1");
    combo.addItem("Office", "env-2");
    combo.addSeparator();
    combo.addItem("Edit Environments...");
    // The indexes are Home 0, Office 1, separator 2 and Edit Environments 3. The separator takes
    // up an index, so count() includes it while entryCount() does not.
    QCOMPARE(combo.count(), 4);
    QCOMPARE(combo.entryCount(), 3);
    QVERIFY(combo.isSeparator(2));
    QVERIFY(!combo.isSeparator(3));
    QVERIFY(combo.setCurrentData("env-2"));
    QCOMPARE(combo.currentIndex(), 1);
    // Unknown data answers false and leaves the selection where it was, at index 1.
    QVERIFY(!combo.setCurrentData("env-9"));
    QCOMPARE(combo.currentIndex(), 1);

    // The keys step over the separator.
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    combo.setFocus();
    // Counting on from index 1 the separator at 2 comes next, so a single key press has to land on
    // 3.
    QTest::keyClick(&combo, Qt::Key_Down);
    QCOMPARE(combo.currentIndex(), 3);
}

void TestDialogs::disclosureButton()
{
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    // A known spacing gives the last check its number: indent(layout) is indent() plus these 6.
    layout->setSpacing(6);
    auto* button = new tq::DisclosureButton(&row);
    layout->addWidget(button);
    // SIGNAL() is looked up by name at run time, so a renamed signal shows as a count of 0 here
    // and not as a compile error.
    QSignalSpy toggled(button, SIGNAL(toggled(bool)));
    QCOMPARE(button->arrowType(), Qt::RightArrow);

    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(button->isChecked());
    QCOMPARE(button->arrowType(), Qt::DownArrow);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(button->arrowType(), Qt::RightArrow);
    QCOMPARE(toggled.count(), 2);

    // Content below lines up with what stands beside the arrow.
    QVERIFY(button->indent() >= button->width());
    QCOMPARE(button->indent(layout), button->indent() + 6);
}

void TestDialogs::statusBarReportsResizes()
{
    QMainWindow window;
    auto* bar = new tq::StatusBar(&window);
    // The window takes ownership of the bar and deletes it.
    window.setStatusBar(bar);
    QSignalSpy resized(bar, SIGNAL(resized()));
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Resize events come through the event loop, and how many a first show causes depends on the
    // platform. So the test waits for at least one and compares with the count reached by then.
    QTRY_VERIFY(resized.count() >= 1);
    const int before = resized.count();
    // Only the width changes, from 400 to 600, which is enough to resize a bar that spans the
    // window.
    window.resize(600, 300);
    QTRY_VERIFY(resized.count() > before);
    QVERIFY(bar->isSizeGripEnabled());
    bar->showMessage("Saved", 2000);
    QCOMPARE(bar->currentMessage(), QStringLiteral("Saved"));
}

void TestDialogs::windowFlags()
{
    QVERIFY(tq::windowFlags(true).testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!tq::windowFlags(false).testFlag(Qt::WindowMaximizeButtonHint));
    // The type is a value within the mask, not a single bit: Qt::Dialog contains the bit of
    // Qt::Window, so testFlag(Qt::Window) would be true for a dialog too. Masking and comparing
    // tells them apart.
    QCOMPARE(tq::windowFlags(true) & Qt::WindowType_Mask, Qt::Window);
    QCOMPARE(tq::dialogFlags(false) & Qt::WindowType_Mask, Qt::Dialog);
    // Callers take the minimise button away from the dialog flags.
    QVERIFY(tq::dialogFlags(false).testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(tq::dialogFlags(true).testFlag(Qt::WindowMaximizeButtonHint));
    // Given nullptr, the type is a plain dialog and not Qt::Sheet, which also contains the window
    // bit.
    QCOMPARE(tq::sheetDialogFlags(nullptr) & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(tq::sheetDialogFlags(nullptr).testFlag(Qt::WindowCloseButtonHint));
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included below,
// after the declaration; without it the meta-object code would not be linked.
ORVANE_TEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
