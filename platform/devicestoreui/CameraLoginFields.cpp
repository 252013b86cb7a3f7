/*
 * Creates the two login fields as children of the given widget, which therefore owns and deletes
 * them, and judges whether their contents form a usable login. The dialogs call problem() before
 * they take user() and password().
 */
#include "devicestoreui/CameraLoginFields.h"

#include <QFormLayout>
#include <QLineEdit>

namespace tq {

CameraLoginFields::CameraLoginFields(QWidget* parent)
    : m_user(new QLineEdit(parent))
    , m_password(new QLineEdit(parent))
    , m_storedPassword(false)
{
    m_user->setObjectName(QStringLiteral("userLineEdit"));
    m_password->setObjectName(QStringLiteral("passwordLineEdit"));
    m_password->setEchoMode(QLineEdit::Password);
}

void CameraLoginFields::addRows(QFormLayout* layout)
{
    layout->addRow(tr("User name:"), m_user);
    layout->addRow(tr("Password:"), m_password);
}

QString CameraLoginFields::user() const
{
    return m_user->text().trimmed();
}

// Not trimmed, unlike the user name, since blanks can be part of a password.
QString CameraLoginFields::password() const
{
    return m_password->text();
}

void CameraLoginFields::setUser(const QString& user)
{
    m_user->setText(user);
}

void CameraLoginFields::setStoredPassword(bool stored)
{
    m_storedPassword = stored;
    m_password->setPlaceholderText(stored ? tr("(unchanged)") : QString());
}

void CameraLoginFields::setEnabled(bool enabled)
{
    m_user->setEnabled(enabled);
    m_password->setEnabled(enabled);
}

// A user name of blanks counts as empty, as user() trims it. "admin" with no password is
// eMissingPassword, but eComplete once setStoredPassword(true) was called.
CameraLoginFields::EProblem CameraLoginFields::problem() const
{
    if (!user().isEmpty() && password().isEmpty() && !m_storedPassword)
        return eMissingPassword;
    if (user().isEmpty() && !password().isEmpty())
        return eMissingUser;
    return eComplete;
}

} // namespace tq
