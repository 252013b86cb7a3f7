/*
 * Collects a user name and a password and closes as accepted once the input has passed the steps
 * of accept(). First refusal() looks for missing or mismatched entries, then two empty fields may
 * be taken as a reset, and last the name and the password are checked against the camera rules. A
 * step that fails returns early, so the fields stay as typed. The caller reads them with
 * getUserAndPassword after acceptance.
 */
#include "core/TqAuthenticationDialog.h"

#include "ui_TqAuthenticationDialog.h"

#include "cameramanagers/AccessValidity.h"
#include "core/TqMessageBox.h"

#include <QPushButton>

TqAuthenticationDialog::TqAuthenticationDialog(bool retype, bool strength, bool resetAllowed, QWidget* parent,
                                               Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , ui(new Ui::TqAuthenticationDialog)
    , m_resetAllowed(resetAllowed)
{
    ui->setupUi(this);
    // The dialog keeps to its size hint, so hiding the verify row or the strength widget below
    // makes it smaller.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    QPushButton* ok = ui->buttonBox->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    ok->setAutoDefault(true);
    if (!retype) {
        ui->labelVerify->hide();
        ui->lineEditVerify->hide();
    }
    setWindowModality(Qt::WindowModal);
    if (strength) {
        connect(ui->lineEditPassword, &QLineEdit::textChanged, ui->passwordSecurityWidget,
                &tq::PasswordCheckWidget::setPassword);
    } else {
        ui->passwordSecurityWidget->hide();
    }
}

TqAuthenticationDialog::~TqAuthenticationDialog()
{
    delete ui;
}

void TqAuthenticationDialog::setLabelText(const QString& text)
{
    ui->authenticationLabel->setText(text);
}

void TqAuthenticationDialog::setUserAndPassword(const QString& user, const QString& password)
{
    ui->lineEditUsername->setText(user);
    ui->lineEditPassword->setText(password);
    ui->lineEditUsername->selectAll();
}

void TqAuthenticationDialog::getUserAndPassword(QString& user, QString& password) const
{
    user = ui->lineEditUsername->text();
    password = ui->lineEditPassword->text();
}

bool TqAuthenticationDialog::retypeShown() const
{
    // isHidden tells whether the constructor hid the field and, unlike isVisible, gives the same
    // answer before the dialog is shown.
    return !ui->lineEditVerify->isHidden();
}

QString TqAuthenticationDialog::refusal() const
{
    const QString user = ui->lineEditUsername->text();
    const QString password = ui->lineEditPassword->text();
    // Input that is empty throughout passes this check and the next, since accept() may take it as
    // a reset.
    if (user.isEmpty() && (!password.isEmpty() || !ui->lineEditVerify->text().isEmpty()))
        return tr("The user name must not be empty!<br>Please try again.");
    if (!user.isEmpty() && password.isEmpty())
        return tr("The password must not be empty!<br>Please try again.");
    if (retypeShown() && ui->lineEditVerify->text() != password)
        return tr("The password and the retyped password do not match!<br>Please try again.");
    return QString();
}

void TqAuthenticationDialog::accept()
{
    const QString problem = refusal();
    if (!problem.isEmpty()) {
        TqMessageBox::critical(this, problem);
        return;
    }
    const QString user = ui->lineEditUsername->text();
    const QString password = ui->lineEditPassword->text();
    // This must come before the validity checks, which would turn empty fields down. After
    // acceptance getUserAndPassword gives two empty strings, the caller's sign of a reset. Without
    // m_resetAllowed, empty input falls through to the user name message.
    if (m_resetAllowed && user.isEmpty() && password.isEmpty()) {
        const QMessageBox::StandardButton answer = TqMessageBox::question(
            this, tr("Leave the user name and password fields empty to reset the access information to factory defaults."),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Cancel)
            QDialog::accept();
        return;
    }
    if (!tq::isValidUsername(user)) {
        TqMessageBox::critical(this, tr("A valid user name must not be shorter than 3 or longer than 16 characters and "
                                        "you can only use the characters 'a..z', 'A..Z', '0..9', '.', '-' and '_'."));
        return;
    }
    if (!tq::isValidPassword(password)) {
        TqMessageBox::critical(this, tr("A valid password must not be shorter than 5 or longer than 8 characters and "
                                        "you can only use the characters 'a..z', 'A..Z', '0..9', '.', '-' and '_'."));
        return;
    }
    QDialog::accept();
}
