#include "wizard/TqAccessPage.h"

#include <QFormLayout>
#include <QLineEdit>

TqAccessPage::TqAccessPage(TqWizardData* data, QWidget* parent)
    : TqWizardPage(data, parent)
    , m_userName(new QLineEdit)
    , m_password(new QLineEdit)
    , m_verify(new QLineEdit)
{
    setObjectName(QStringLiteral("TqAccessPage"));
    setTitle(tr("Change Camera Access"));
    setSubTitle(tr("Cameras with factory defaults can be accessed using the default user 'admin' and the default "
                   "password. This page of the wizard allows changing both the user and the password for the new "
                   "cameras.<br>Leave the fields empty in order to keep the user name and password unchanged."));
    m_userName->setObjectName(QStringLiteral("userNameEdit"));
    m_password->setObjectName(QStringLiteral("passwordEdit"));
    m_verify->setObjectName(QStringLiteral("verifyEdit"));
    m_password->setEchoMode(QLineEdit::Password);
    m_verify->setEchoMode(QLineEdit::Password);
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("User name:"), m_userName);
    layout->addRow(tr("Password:"), m_password);
    layout->addRow(tr("Verify password:"), m_verify);
    registerField(QStringLiteral("access.username"), m_userName);
    registerField(QStringLiteral("access.password"), m_password);
    registerField(QStringLiteral("access.verify"), m_verify);
}

TqAccessPage::~TqAccessPage() = default;
