#pragma once

#include <QCoreApplication>
#include <QString>

class QFormLayout;
class QLineEdit;
class QWidget;

namespace tq {

// The login rows of the camera dialogs (add and edit): user name and
// password, the password never shown. The fields are made with the
// dialog's other fields (so that the focus moves through them in order)
// and go into the dialog's form with addRows, lined up with its rows.
//
// Object names: "userLineEdit", "passwordLineEdit".
class CameraLoginFields
{
    Q_DECLARE_TR_FUNCTIONS(tq::CameraLoginFields)
public:
    // What keeps the fields from being taken.
    enum EProblem {
        eComplete = 0,       // both given, both empty, or only a user name beside a stored password
        eMissingPassword = 1, // a user name without a password
        eMissingUser = 2      // a password without a user name
    };

    explicit CameraLoginFields(QWidget* parent);

    // Adds the rows "User name:" and "Password:".
    void addRows(QFormLayout* layout);

    // The user name without surrounding blanks; the password as typed.
    QString user() const;
    QString password() const;
    void setUser(const QString& user);
    // With a stored password, an empty password field keeps it; the field
    // says so.
    void setStoredPassword(bool stored);
    void setEnabled(bool enabled);

    EProblem problem() const;

private:
    CameraLoginFields(const CameraLoginFields&) = delete;
    CameraLoginFields& operator=(const CameraLoginFields&) = delete;

    QLineEdit* m_user;
    QLineEdit* m_password;
    bool m_storedPassword;
};

} // namespace tq
