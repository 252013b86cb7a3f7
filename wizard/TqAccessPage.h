#pragma once

#include "wizard/TqWizardPage.h"

class QLabel;
class QLineEdit;

// Page 4: the user name and password the cameras are to be accessed with,
// as the wizard's fields "access.username", "access.password" and
// "access.verify". All three empty keeps the cameras' access data. A change
// of the access data makes the configuration page configure every camera
// again.
class TqAccessPage : public TqWizardPage
{
    Q_OBJECT
public:
    TqAccessPage(TqWizardData* data, QWidget* parent = nullptr);
    ~TqAccessPage() override;

    void initializePage() override;
    bool validatePage() override;

public slots:
    void accessDataChanged();

private:
    // The first rule the fields break; empty when they keep every rule.
    QString fieldsProblem() const;

    QLabel* m_information;
    QLineEdit* m_userName;
    QLineEdit* m_password;
    QLineEdit* m_verify;
};
