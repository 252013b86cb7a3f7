/*
 * Runs the logon dialog against four users kept in memory and checks what exec() answers: 1 for
 * logged on, 0 for cancelled, or the extra code given to the constructor. init() gives Owner a
 * password and makes Guest the current user, so authenticatedUserID() shows whether a logon took
 * place. Answers are queued before exec(), which blocks. A refused password keeps the dialog open,
 * so later answers go to the same dialog, and lambdas queued between them read its state at that
 * moment. cleanup() fails if an answer is left, so the queued steps must have been used up.
 */
#include "support/TestEnvironment.h"

#include "guidialogs/LogonWidget.h"
#include "guitools/UserManager.h"
#include "support/LogCapture.h"
#include "support/ModalAnswerer.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

// Four users as the application has them, the passwords only in memory.
class MemoryUsers : public tq::UserManager
{
public:
    // During construction a virtual call reaches the version of the class being built, here the
    // readUsers() below, so the users are there as soon as the object is.
    MemoryUsers() { readUsers(); }

    void readUsers() override
    {
        const char* keys[] = { "ugmivdl", "qvjyjt", "watmn", "vequd" };
        const char* names[] = { "Guest", "User", "Owner", "Administrator" };
        // Index 2 names a picture that does not exist and index 3 names none; usersWithPictures()
        // expects a null icon for both.
        const char* icons[] = { ":/logon/logon_guest.png", ":/logon/logon_user.png", ":/logon/no_such.png", "" };
        // The id is also the index into the three arrays, so they need the same order and length.
        // One flag, id == 3, is set for Administrator alone.
        for (int id = 0; id < 4; ++id)
            m_userInfos.insert(id, tq::UserInfo(id, keys[id], names[id], QString(), "admin", "factory", true, true,
                                                id == 3, false, icons[id]));
    }
    // Counts instead of storing. The setApplPassword() in init() makes the first write, so a test
    // expects 1 if no password was changed and 2 after one change.
    void writeUsers() override { ++writes; }

    int writes = 0;
};

class TestLogon : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void usersWithPictures();
    void rightPasswordLogsOn();
    void wrongPasswordIsRefused();
    void userWithoutPassword();
    void extraButton_data();
    void extraButton();
    void extraButtonLogsOnFirst();
    void changePassword();
    void changePasswordRefusals();

private:
    orvanetest::ModalAnswerer* m_answerer = nullptr;
    MemoryUsers* m_users = nullptr;
};

void TestLogon::init()
{
    m_answerer = new orvanetest::ModalAnswerer;
    m_users = new MemoryUsers;
    // Owner is the one user who gets a password here. Tests that need a refusal select Owner;
    // Guest can log on with the field left empty.
    QVERIFY(m_users->setApplPassword(tq::eOwner, "owner-pw"));
    m_users->setUserID(tq::eGuest);
}

void TestLogon::cleanup()
{
    QVERIFY2(m_answerer->unexpected().isEmpty(), qPrintable(m_answerer->unexpected().join("; ")));
    QCOMPARE(m_answerer->pending(), 0);
    // The dialogs were given m_users, but they are locals of the test functions and gone before
    // cleanup() runs.
    delete m_answerer;
    delete m_users;
}

void TestLogon::usersWithPictures()
{
    // The first argument decides whether there is a changePasswordButton: false leaves it out, as
    // checked below, and changePassword() passes true to get it.
    tq::LogonWidget logon(false, "Quit", m_users, nullptr, {}, 42);
    auto* list = logon.findChild<QListWidget*>("userList");
    QVERIFY(list);
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->item(3)->text(), QStringLiteral("Administrator"));
    QVERIFY(!list->item(0)->icon().isNull());
    // Missing pictures just show none.
    QVERIFY(list->item(2)->icon().isNull());
    QVERIFY(list->item(3)->icon().isNull());
    QCOMPARE(logon.findChild<QPushButton*>("cancelButton")->text(), QStringLiteral("Quit"));
    QVERIFY(!logon.findChild<QPushButton*>("changePasswordButton"));
    QCOMPARE(logon.selectedUserID(), int(tq::eGuest));
}

void TestLogon::rightPasswordLogsOn()
{
    tq::LogonWidget logon(false, "Quit", m_users, nullptr, {}, 42);
    // The dialog starts with Guest selected, so Owner has to be picked before the password is
    // typed.
    logon.selectUser(tq::eOwner);
    m_answerer->typeInto("passwordEdit", "owner-pw");
    m_answerer->pressButton("logonButton");
    QCOMPARE(logon.exec(), 1);
    QCOMPARE(m_users->authenticatedUserID(), tq::eOwner);
    QVERIFY(!logon.passwordChanged());
}

void TestLogon::wrongPasswordIsRefused()
{
    orvanetest::LogCapture log(1);
    tq::LogonWidget logon(true, "Cancel", m_users, nullptr, {}, -1);
    logon.selectUser(tq::eOwner);
    QString message;
    // Starts with text, so the isEmpty() check below cannot pass unless the lambda read a field
    // that was really emptied.
    QString fieldAfterRefusal = "not read";
    m_answerer->typeInto("passwordEdit", "guess");
    m_answerer->pressButton("logonButton");
    // Has to happen while the dialog is open: isVisible() is false for the label once its dialog
    // is closed, so reading it after exec() would give no message.
    m_answerer->answer([&](QWidget* dialog) {
        auto* label = dialog->findChild<QLabel*>("messageLabel");
        message = label->isVisible() ? label->text() : QString();
        fieldAfterRefusal = dialog->findChild<QLineEdit*>("passwordEdit")->text();
        return true;
    });
    m_answerer->pressButton("cancelButton");
    QCOMPARE(logon.exec(), 0);
    QVERIFY(message.contains("not correct"));
    QVERIFY(fieldAfterRefusal.isEmpty());
    QCOMPARE(m_users->authenticatedUserID(), tq::eGuest);
    // Neither the wrong guess nor the right password may turn up in the lines captured while the
    // dialog ran.
    for (const QString& line : log.lines())
        QVERIFY2(!line.contains("guess") && !line.contains("owner-pw"), qPrintable(line));

    // Refused first, accepted with the right password in the same dialog.
    tq::LogonWidget again(true, "Cancel", m_users, nullptr, {}, -1);
    again.selectUser(tq::eOwner);
    m_answerer->typeInto("passwordEdit", "guess");
    m_answerer->pressButton("logonButton");
    m_answerer->typeInto("passwordEdit", "owner-pw");
    m_answerer->pressButton("logonButton");
    QCOMPARE(again.exec(), 1);
    QCOMPARE(m_users->authenticatedUserID(), tq::eOwner);
}

void TestLogon::userWithoutPassword()
{
    tq::LogonWidget logon(false, "Quit", m_users, nullptr, {}, 42);
    logon.selectUser(tq::eAdministrator);
    // No password is not the same as any password: "anything" is refused and the field emptied,
    // and the second press then logs on with the empty field. If the first press had been
    // accepted, the second would be left over and cleanup() would fail.
    m_answerer->typeInto("passwordEdit", "anything");
    m_answerer->pressButton("logonButton");
    m_answerer->pressButton("logonButton");
    QCOMPARE(logon.exec(), 1);
    QCOMPARE(m_users->authenticatedUserID(), tq::eAdministrator);
}

void TestLogon::extraButton_data()
{
    QTest::addColumn<int>("extraCode");
    QTest::addColumn<bool>("offered");
    QTest::newRow("42") << 42 << true;
    QTest::newRow("none") << -1 << false;
    // exec() answers 1 for a normal logon, so 1 as extra code could not be told apart from it and
    // the button is left out, as it is for -1.
    QTest::newRow("would read as logged on") << 1 << false;
}

void TestLogon::extraButton()
{
    QFETCH(int, extraCode);
    QFETCH(bool, offered);
    tq::LogonWidget logon(true, "Cancel", m_users, nullptr, {}, extraCode);
    QCOMPARE(logon.findChild<QPushButton*>("extraButton") != nullptr, offered);
    if (!offered)
        return;
    // Nobody is selected and nothing is typed: Guest is the preselected user and needs no
    // password, so the press succeeds at once and exec() answers 42.
    m_answerer->pressButton("extraButton");
    QCOMPARE(logon.exec(), extraCode);
    QCOMPARE(m_users->authenticatedUserID(), tq::eGuest);
}

// The extra button is a logon too: a wrong password keeps the dialog open
// and nobody logged on; the right one logs the user on, then answers the
// extra code.
void TestLogon::extraButtonLogsOnFirst()
{
    tq::LogonWidget logon(false, "Cancel", m_users, nullptr, {}, 42);
    logon.selectUser(tq::eOwner);
    QString message;
    m_answerer->typeInto("passwordEdit", "guess");
    m_answerer->pressButton("extraButton");
    m_answerer->answer([&](QWidget* dialog) {
        auto* label = dialog->findChild<QLabel*>("messageLabel");
        message = label->isVisible() ? label->text() : QString();
        return true;
    });
    QString loggedOnBefore;
    // Runs after the refusal and before the right password is typed, so it shows that the wrong
    // one did not change the current user.
    m_answerer->answer([&](QWidget*) {
        loggedOnBefore = m_users->authenticatedApplUsername();
        return true;
    });
    m_answerer->typeInto("passwordEdit", "owner-pw");
    m_answerer->pressButton("extraButton");
    QCOMPARE(logon.exec(), 42);
    QVERIFY(message.contains("not correct"));
    QCOMPARE(loggedOnBefore, QStringLiteral("Guest"));
    QCOMPARE(m_users->authenticatedUserID(), tq::eOwner);
}

void TestLogon::changePassword()
{
    tq::LogonWidget logon(true, "Cancel", m_users, nullptr, {}, -1);
    logon.selectUser(tq::eOwner);
    // The change dialog opens on top of the logon dialog while that is still running. The titles
    // send the answers to the right one, and the last two go back to "Log On" once the inner
    // dialog is closed.
    m_answerer->pressButton("changePasswordButton", "Log On");
    m_answerer->typeInto("currentPasswordEdit", "owner-pw", "Change Password");
    m_answerer->typeInto("newPasswordEdit", "new-owner", "Change Password");
    m_answerer->typeInto("retypePasswordEdit", "new-owner", "Change Password");
    m_answerer->pressButton(QMessageBox::Ok, "Change Password");
    m_answerer->typeInto("passwordEdit", "new-owner", "Log On");
    m_answerer->pressButton("logonButton", "Log On");
    QCOMPARE(logon.exec(), 1);
    QVERIFY(logon.passwordChanged());
    // One write from init() and one from the change.
    QCOMPARE(m_users->writes, 2);
    QCOMPARE(m_users->authenticatedUserID(), tq::eOwner);
    QVERIFY(!m_users->authenticate(tq::eOwner, "owner-pw"));
}

void TestLogon::changePasswordRefusals()
{
    tq::LogonWidget logon(true, "Cancel", m_users, nullptr, {}, -1);
    logon.selectUser(tq::eOwner);
    QStringList messages;
    // Keeps a reference to messages, so the list has to outlive exec(). It is queued twice, once
    // for each refusal.
    const auto readMessage = [&messages](QWidget* dialog) {
        messages.append(dialog->findChild<QLabel*>("messageLabel")->text());
        return true;
    };
    m_answerer->pressButton("changePasswordButton", "Log On");
    // Retyped differently.
    m_answerer->typeInto("currentPasswordEdit", "owner-pw", "Change Password");
    m_answerer->typeInto("newPasswordEdit", "one", "Change Password");
    m_answerer->typeInto("retypePasswordEdit", "two", "Change Password");
    m_answerer->pressButton(QMessageBox::Ok, "Change Password");
    m_answerer->answer(readMessage, "Change Password");
    // Wrong current password.
    m_answerer->typeInto("currentPasswordEdit", "wrong", "Change Password");
    // newPasswordEdit is not typed into again. With "one" still there from the first attempt the
    // new passwords match, and the current password is the only thing wrong.
    m_answerer->typeInto("retypePasswordEdit", "one", "Change Password");
    m_answerer->pressButton(QMessageBox::Ok, "Change Password");
    m_answerer->answer(readMessage, "Change Password");
    // Both refusals leave the change dialog open, so it has to be cancelled before the logon
    // dialog can be.
    m_answerer->pressButton(QMessageBox::Cancel, "Change Password");
    m_answerer->pressButton("cancelButton", "Log On");
    QCOMPARE(logon.exec(), 0);
    QCOMPARE(messages.size(), 2);
    QVERIFY(messages.at(0).contains("do not match"));
    QVERIFY(messages.at(1).contains("not correct"));
    QVERIFY(!logon.passwordChanged());
    // Just the write from init(); the refused attempts must not store anything.
    QCOMPARE(m_users->writes, 1);
    QVERIFY(m_users->authenticate(tq::eOwner, "owner-pw"));
}

ORVANE_TEST_MAIN(TestLogon)
#include "tst_dialogs_logon.moc"
