#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tq {

class UserManager;

// The logon dialog: the users of the user manager with their pictures, a
// password field and the buttons "Log On", cancel (with the caller's text),
// optionally "Change Password..." and an extra button.
//
// exec() answers 1 once a user is logged on (through the user manager),
// 0 when cancelled, and the extra code when the extra button was used,
// which also logs the selected user on with the password typed first (an
// extra code of -1 shows no extra button; 0 and 1 are not allowed as
// extra codes and also show none). A wrong password is refused with a
// message in the dialog, which stays open; nobody is logged on then.
class LogonWidget : public QDialog
{
    Q_OBJECT
public:
    // changePassword: offer "Change Password..." for the selected user.
    LogonWidget(bool changePassword, const QString& cancelText, UserManager* userManager, QWidget* parent = nullptr,
                Qt::WindowFlags flags = {}, int extraCode = -1);
    ~LogonWidget() override;

    // A password was changed while the dialog was open.
    bool passwordChanged() const;

    // Id of the user selected in the list; -1 when none.
    int selectedUserID() const;
    void selectUser(int userID);

private slots:
    void logOn();
    void extraClicked();
    void changePasswordClicked();
    void userSelected();

private:
    // Logs the selected user on with the password typed; false (with a
    // message in the dialog) when no user is selected or the password is
    // wrong.
    bool logOnSelectedUser();
    void showMessage(const QString& text, bool error);

    UserManager* m_userManager;
    int m_extraCode;
    bool m_passwordChanged;
    QListWidget* m_userList;
    QLineEdit* m_passwordEdit;
    QLabel* m_messageLabel;
    QPushButton* m_logonButton;
    QPushButton* m_cancelButton;
    QPushButton* m_extraButton;
    QPushButton* m_changeButton;
};

} // namespace tq
