/*
 * Drives TqAuthenticationDialog through its own widgets, found by object name, and checks its
 * form, its input rules and its strength bar. The helpers type into fields and click OK as a user
 * would, so the dialog's reactions to key and mouse events are under test as well as its getters
 * and setters. The table-driven tests build a new dialog for each row, so no state passes from one
 * row to the next. A dialog must be shown before anything is typed, because typing into a field
 * that is not visible is skipped without a failure.
 */
#include "support/TestEnvironment.h"

#include "guiwidgets/PasswordCheckWidget.h"
#include "support/FindChild.h"
#include "support/ModalAnswerer.h"
#include "core/TqAuthenticationDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

using orvanetest::child;

namespace {

// Each text is only a piece of a message: acceptChecksTheInput() looks for it with contains(), so
// the rest of the box's wording may change freely.
const char kUserRule[] = "A valid user name must not be shorter than 3";
const char kPasswordRule[] = "A valid password must not be shorter than 5";
const char kUserEmpty[] = "The user name must not be empty!";
const char kPasswordEmpty[] = "The password must not be empty!";
const char kMismatch[] = "The password and the retyped password do not match!";
const char kResetQuestion[] = "Leave the user name and password fields empty to reset";

// Types into a field as a user does (a field that is not shown is left alone).
void type(TqAuthenticationDialog& dialog, const char* name, const QString& text)
{
    QLineEdit* edit = child<QLineEdit>(&dialog, name);
    if (!text.isEmpty() && edit->isVisible())
        QTest::keyClicks(edit, text);
}

void clickOk(TqAuthenticationDialog& dialog)
{
    // A real click takes the same road as the user's: a disabled or unconnected OK button would
    // make the tests fail, which calling accept() directly would not show.
    QTest::mouseClick(child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

} // namespace

// Qt Test runs a slot once per row of the slot with the same name and the suffix _data. The names
// must therefore stay paired.
class TestAuthenticationDialog : public QObject
{
    Q_OBJECT

private slots:
    void formAndModality();
    void fieldsInAndOut();
    void acceptChecksTheInput_data();
    void acceptChecksTheInput();
    void strengthBarOnlyWhenAsked_data();
    void strengthBarOnlyWhenAsked();
};

void TestAuthenticationDialog::formAndModality()
{
    QWidget window;
    window.show();
    // The three flags are, in order, the retype row, the strength bar and whether empty fields may
    // ask for a reset.
    TqAuthenticationDialog dialog(true, true, false, &window);
    QCOMPARE(dialog.objectName(), QStringLiteral("TqAuthenticationDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Authentication"));
    QCOMPARE(dialog.windowModality(), Qt::WindowModal);
    QCOMPARE(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
    QCOMPARE(child<QLabel>(&dialog, "authenticationLabel")->text(),
             QStringLiteral("Please enter a user name and password to authenticate."));
    for (const char* name : { "lineEditPassword", "lineEditVerify" })
        QCOMPARE(child<QLineEdit>(&dialog, name)->echoMode(), QLineEdit::Password);
    QCOMPARE(child<QLineEdit>(&dialog, "lineEditUsername")->echoMode(), QLineEdit::Normal);
    QCOMPARE(child<QLineEdit>(&dialog, "lineEditUsername")->minimumWidth(), 150);
    auto* bar = child<tq::PasswordCheckWidget>(&dialog, "passwordSecurityWidget");
    QCOMPARE(bar->minimumSize(), QSize(100, 20));
    QCOMPARE(bar->maximumSize(), QSize(100, 20));
    QPushButton* ok = child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Ok);
    QVERIFY(ok->isDefault() && ok->autoDefault());
    // button() returns null when the box has no such button, so the pointer itself is the check.
    QVERIFY(child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Cancel));

    // Visibility and the fixed size can be checked only from here on: isVisible() is false while
    // the dialog is hidden, and the layout sets the equal minimum and maximum sizes when it is
    // activated.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Fixed: the user cannot resize it.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    for (const char* name : { "labelVerify", "lineEditVerify" })
        QVERIFY(child<QWidget>(&dialog, name)->isVisible());

    // Without the retype row it is hidden, and a retype can never mismatch.
    TqAuthenticationDialog single(false, true, false, &window);
    single.show();
    QVERIFY(QTest::qWaitForWindowExposed(&single));
    for (const char* name : { "labelVerify", "lineEditVerify" })
        QVERIFY(!child<QWidget>(&single, name)->isVisible());
    // The retype field stays empty. With the row shown, the same input is the mismatch of the
    // "retype missing" row; here it has to be accepted.
    type(single, "lineEditUsername", "viewer");
    type(single, "lineEditPassword", "abc12");
    clickOk(single);
    QCOMPARE(single.result(), int(QDialog::Accepted));
}

void TestAuthenticationDialog::fieldsInAndOut()
{
    // This dialog is never shown: setting and reading the fields must work before it is.
    TqAuthenticationDialog dialog(true, true, true);
    dialog.setLabelText("Please enter a user name and password for access control of your cameras.");
    QCOMPARE(child<QLabel>(&dialog, "authenticationLabel")->text(),
             QStringLiteral("Please enter a user name and password for access control of your cameras."));
    dialog.setUserAndPassword("viewer", "abc12");
    QLineEdit* user = child<QLineEdit>(&dialog, "lineEditUsername");
    // The user name is filled in and wholly selected, so that typing replaces it.
    QCOMPARE(user->selectedText(), QStringLiteral("viewer"));
    QCOMPARE(child<QLineEdit>(&dialog, "lineEditPassword")->text(), QStringLiteral("abc12"));
    QString name;
    QString password;
    dialog.getUserAndPassword(name, password);
    QCOMPARE(name, QStringLiteral("viewer"));
    QCOMPARE(password, QStringLiteral("abc12"));
}

void TestAuthenticationDialog::acceptChecksTheInput_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("retype");
    QTest::addColumn<bool>("resetAllowed");
    QTest::addColumn<int>("answer");    // to the reset question
    QTest::addColumn<QString>("message"); // the box shown, empty: none
    QTest::addColumn<bool>("accepted");

    // Stands for rows without a choice to make: their box, if there is one, is closed with OK.
    const int none = QMessageBox::NoButton;
    // In these three rows a reset is allowed, yet one filled field, even the retype alone, is
    // enough to get the message about the missing entry instead of the reset question.
    QTest::newRow("password without user") << "" << "abc12" << "abc12" << true << none << kUserEmpty << false;
    QTest::newRow("retype without user") << "" << "" << "abc12" << true << none << kUserEmpty << false;
    QTest::newRow("user without password") << "viewer" << "" << "" << true << none << kPasswordEmpty << false;
    QTest::newRow("mismatch") << "viewer" << "abc12" << "abc21" << false << none << kMismatch << false;
    QTest::newRow("retype missing") << "viewer" << "abc12" << "" << false << none << kMismatch << false;
    QTest::newRow("two-letter user") << "ab" << "abc12" << "abc12" << false << none << kUserRule << false;
    QTest::newRow("blank in user") << "the viewer" << "abc12" << "abc12" << false << none << kUserRule << false;
    QTest::newRow("four-character password") << "abc" << "abc1" << "abc1" << false << none << kPasswordRule << false;
    // The length has an upper limit too: nine characters are refused with the same rule text as
    // four, while the eight of "A.b-c_9Z" below pass.
    QTest::newRow("nine-character password")
        << "abc" << "abcdefgh9" << "abcdefgh9" << false << none << kPasswordRule << false;
    QTest::newRow("colon in password") << "abc" << "ab:12" << "ab:12" << false << none << kPasswordRule << false;
    QTest::newRow("three and five") << "abc" << "abc12" << "abc12" << false << none << "" << true;
    QTest::newRow("sixteen and eight")
        << "Abcdefgh.123-_xY" << "A.b-c_9Z" << "A.b-c_9Z" << false << none << "" << true;
    // With no reset allowed, empty fields get the user name rule, not the "must not be empty"
    // text. The password breaks its rule as well, but only the first box is expected.
    QTest::newRow("empty, no reset") << "" << "" << "" << false << none << kUserRule << false;
    // The cast matches the column's type: Qt Test demands the declared type, and the bare
    // enumerator is not an int.
    QTest::newRow("empty, reset confirmed")
        << "" << "" << "" << true << int(QMessageBox::Ok) << kResetQuestion << true;
    QTest::newRow("empty, reset cancelled")
        << "" << "" << "" << true << int(QMessageBox::Cancel) << kResetQuestion << false;
}

void TestAuthenticationDialog::acceptChecksTheInput()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, retype);
    QFETCH(bool, resetAllowed);
    QFETCH(int, answer);
    QFETCH(QString, message);
    QFETCH(bool, accepted);

    QWidget window;
    window.show();
    TqAuthenticationDialog dialog(true, true, resetAllowed, &window);
    QSignalSpy acceptedSpy(&dialog, &QDialog::accepted);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    type(dialog, "lineEditUsername", user);
    type(dialog, "lineEditPassword", password);
    type(dialog, "lineEditVerify", retype);

    // Has to be set up before the click, since a modal box opened by OK can keep clickOk() from
    // returning until somebody answers it.
    orvanetest::ModalAnswerer answerer;
    if (!message.isEmpty()) {
        answerer.pressButton(answer == QMessageBox::NoButton ? QMessageBox::Ok
                                                             : QMessageBox::StandardButton(answer));
    }
    clickOk(dialog);
    QVERIFY(answerer.waitDone());
    QVERIFY(answerer.unexpected().isEmpty());
    if (message.isEmpty()) {
        QVERIFY(answerer.answered().isEmpty());
    } else {
        // Exactly one box per click, even where the input breaks several rules at once.
        QCOMPARE(answerer.answered().size(), 1);
        QVERIFY2(answerer.answered().first().contains(message), qPrintable(answerer.answered().first()));
    }
    // Refused input must leave the dialog open without the signal; accepted input closes it and
    // signals once.
    QCOMPARE(acceptedSpy.size(), accepted ? 1 : 0);
    QCOMPARE(dialog.isVisible(), !accepted);
    // What was typed stays for the user to correct, or is what the caller reads.
    QString name;
    QString typed;
    dialog.getUserAndPassword(name, typed);
    QCOMPARE(name, user);
    QCOMPARE(typed, password);
}

void TestAuthenticationDialog::strengthBarOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("strength");
    QTest::newRow("with strength bar") << true;
    QTest::newRow("without") << false;
}

void TestAuthenticationDialog::strengthBarOnlyWhenAsked()
{
    QFETCH(bool, strength);
    TqAuthenticationDialog dialog(true, strength, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* bar = child<tq::PasswordCheckWidget>(&dialog, "passwordSecurityWidget");
    // The bar exists in both cases and is merely hidden when it was not asked for, so it can be
    // looked up either way.
    QCOMPARE(bar->isVisible(), strength);
    type(dialog, "lineEditPassword", "abCDef12");
    // A hidden bar is not fed at all: the same password that rates 4 on a shown bar leaves it at
    // 0.
    QCOMPARE(bar->rating(), strength ? 4 : 0);
    // The retype field does not rate.
    type(dialog, "lineEditVerify", "x");
    QCOMPARE(bar->rating(), strength ? 4 : 0);
}

ORVANE_TEST_MAIN(TestAuthenticationDialog)
#include "tst_authenticationdialog.moc"
