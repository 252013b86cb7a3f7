#pragma once

#include "wizard/TqWizardPage.h"

class QLineEdit;

// Page 4: the user name and password the cameras are to be accessed with,
// as the wizard's fields "access.username", "access.password" and
// "access.verify".
class TqAccessPage : public TqWizardPage
{
    Q_OBJECT
public:
    TqAccessPage(TqWizardData* data, QWidget* parent = nullptr);
    ~TqAccessPage() override;

private:
    QLineEdit* m_userName;
    QLineEdit* m_password;
    QLineEdit* m_verify;
};
