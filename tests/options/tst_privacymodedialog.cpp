/*
 * Drives the access data dialog through its own widgets and checks what it shows, refuses and
 * asks. Each test builds its own dialog and fills it with setAccessData(). exec() blocks until the
 * dialog closes, so the click on OK is queued with a zero timer beforehand. A message box expected
 * on top must be announced to the ModalAnswerer before exec() as well, and where the dialog stays
 * open after the box, a second timer rejects it so that exec() can return.
 */
#include "support/ModalAnswerer.h"
#include "support/Screenshots.h"
#include "support/TestEnvironment.h"

#include "options/TqPrivacyModeDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

// "Privacy Mode": the access data masked until shown, checked on OK in
// order (user name first), and "Random Keys" confirmed when the shown data
// are not to be asked again.
class TestPrivacyModeDialog : public QObject
{
    Q_OBJECT

private slots:
    void showToggles();
    void validation_data();
    void validation();
    void randomKeys_data();
    void randomKeys();
};

void TestPrivacyModeDialog::showToggles()
{
    TqPrivacyModeDialog dialog(nullptr);
    dialog.setAccessData(QStringLiteral("abcdefgh"), QStringLiteral("12345678"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Privacy Mode"));
    QVERIFY(dialog.ui.userNameLineEdit->isReadOnly());
    QCOMPARE(dialog.ui.passWordLineEdit->echoMode(), QLineEdit::Password);
    // Aims at the indicator near the top left corner; the centre of a stretched check box can lie
    // outside the part that reacts to clicks.
    QTest::mouseClick(dialog.ui.showAccessCheckBox, Qt::LeftButton, {}, QPoint(4, 4));
    QVERIFY(!dialog.ui.userNameLineEdit->isReadOnly());
    QCOMPARE(dialog.ui.passWordLineEdit->echoMode(), QLineEdit::Normal);
    orvanetest::saveShot(&dialog, "privacy-dialog-shown.png");
    // Typing replaces the selection, so the field holds "mine" and not the old name with "mine"
    // added.
    dialog.ui.userNameLineEdit->selectAll();
    QTest::keyClicks(dialog.ui.userNameLineEdit, QStringLiteral("mine"));
    QTest::mouseClick(dialog.ui.showAccessCheckBox, Qt::LeftButton, {}, QPoint(4, 4));
    QVERIFY(dialog.ui.passWordLineEdit->isReadOnly());
    QCOMPARE(dialog.ui.passWordLineEdit->echoMode(), QLineEdit::Password);
    // Edits survive the masking.
    QString user;
    QString password;
    dialog.accessData(user, password);
    QCOMPARE(user, QStringLiteral("mine"));
    QCOMPARE(password, QStringLiteral("12345678"));
}

// The rows sit on both sides of the limits: user names of 3 and 16 characters pass, 2 and 17 fail;
// passwords of 5 and 8 characters pass, 4 and 9 fail.
void TestPrivacyModeDialog::validation_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message"); // the start of the box's text; empty: accepted
    const QString userText = QStringLiteral("A valid user name");
    const QString passwordText = QStringLiteral("A valid password");
    // Also shows that a password may contain a dot, a hyphen, an underscore and a digit.
    QTest::newRow("3 and 5") << "abc" << "a.-_9" << QString();
    QTest::newRow("16 and 8") << "abcdefghijklmnop" << "ABCDEFGH" << QString();
    QTest::newRow("user 2") << "ab" << "abcde" << userText;
    QTest::newRow("user 17") << "abcdefghijklmnopq" << "abcde" << userText;
    QTest::newRow("user with a blank") << "ab cd" << "abcde" << userText;
    // The user name is checked first.
    QTest::newRow("both wrong") << "ab" << "abc" << userText;
    QTest::newRow("password 4") << "abc" << "abcd" << passwordText;
    QTest::newRow("password 9") << "abc" << "abcdefghi" << passwordText;
    // Six characters are within the limits, so it is the slash that is refused.
    QTest::newRow("password with a slash") << "abc" << "abc/de" << passwordText;
    // The literal is split because a hex escape takes in every hex digit that follows, and d is
    // one. The text has five characters, so the length is not the cause of the refusal.
    QTest::newRow("umlaut") << "abc" << QString::fromUtf8("abc\xc3\xa4" "d") << passwordText;
}

void TestPrivacyModeDialog::validation()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, message);
    TqPrivacyModeDialog dialog(nullptr);
    dialog.setAccessData(user, password);
    orvanetest::ModalAnswerer answerer;
    // Only a refused row has a box to answer; in an accepted row none may turn up.
    if (!message.isEmpty())
        answerer.pressKey(Qt::Key_Return, QStringLiteral("Privacy Mode"));
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.ui.buttonBox->button(QDialogButtonBox::Ok)->click(); });
    if (message.isEmpty()) {
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(answerer.answered().isEmpty());
        return;
    }
    // A refusal leaves the dialog open, so this reject() is what ends exec(). waitDone() comes
    // first, so that the dialog is not closed underneath its box.
    QTimer::singleShot(0, &dialog, [&answerer, &dialog] {
        answerer.waitDone();
        // Still open after the box.
        QVERIFY(dialog.isVisible());
        dialog.reject();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(answerer.answered().size(), 1);
    // The separator ties the match to the start of the box's text.
    QVERIFY2(answerer.answered().first().contains(QStringLiteral(" | ") + message),
             qPrintable(answerer.answered().first()));
}

void TestPrivacyModeDialog::randomKeys_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("answer"); // the question's button, or kReturnKey
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("accepted");
    // The 0 is only a filler, since the answer is not used where no question is due.
    QTest::newRow("hidden: no question") << false << 0 << false << true;
    QTest::newRow("shown, OK") << true << int(QMessageBox::Ok) << true << true;
    QTest::newRow("shown, Return") << true << orvanetest::ModalAnswerer::kReturnKey << true << true;
    QTest::newRow("shown, Cancel") << true << int(QMessageBox::Cancel) << true << false;
}

void TestPrivacyModeDialog::randomKeys()
{
    QFETCH(bool, shown);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, accepted);
    TqPrivacyModeDialog dialog(nullptr);
    dialog.setAccessData(QStringLiteral("abcdefgh"), QStringLiteral("12345678"));
    // Ticked in every row, so the state of the other check box alone decides whether the question
    // comes.
    dialog.ui.dontAgainCheckBox->setChecked(true);
    dialog.ui.showAccessCheckBox->setChecked(shown);
    orvanetest::ModalAnswerer answerer;
    if (asked)
        answerer.answerWith(answer, QStringLiteral("Random Keys"));
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.ui.buttonBox->button(QDialogButtonBox::Ok)->click(); });
    // Cancel leads back to the dialog instead of closing it, so that row needs its own reject() to
    // end exec().
    if (!accepted) {
        QTimer::singleShot(0, &dialog, [&answerer, &dialog] {
            answerer.waitDone();
            QVERIFY(dialog.isVisible());
            dialog.reject();
        });
    }
    QCOMPARE(dialog.exec(), int(accepted ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(answerer.answered().size(), asked ? 1 : 0);
    QVERIFY(answerer.unexpected().isEmpty());
}

ORVANE_TEST_MAIN(TestPrivacyModeDialog)
#include "tst_privacymodedialog.moc"
