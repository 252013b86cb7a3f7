/*
 * Lists the enabled, visible users, checks the typed password through the UserManager and closes
 * with a code that tells how the dialog ended. "Log On" and the extra button both go through
 * logOnSelectedUser() and differ only in the code they close with. A change of the current row
 * runs userSelected(), which drops the old message and password and updates the change button.
 * changePasswordClicked() runs a nested dialog and reports through m_passwordChanged and the
 * message label. The user manager may be null: the list then stays empty and the buttons answer
 * with a message.
 */
#include "guidialogs/LogonWidget.h"

#include "LogQt.h"
#include "guitools/UserManager.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace tq {

namespace {

// Item data role that ties a row to its user. It holds the user's level, which selectedUserID()
// returns and which is cast to tq::EUserID for the user manager.
const int kUserIDRole = Qt::UserRole;

// The hints ask input methods not to suggest, learn from or capitalize the text, which the echo
// mode alone does not cover.
QLineEdit* passwordField(QWidget* parent, const QString& name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setEchoMode(QLineEdit::Password);
    edit->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    return edit;
}

} // namespace

LogonWidget::LogonWidget(bool changePassword, const QString& cancelText, UserManager* userManager, QWidget* parent,
                         Qt::WindowFlags flags, int extraCode)
    : QDialog(parent, flags)
    , m_userManager(userManager)
    , m_extraCode(extraCode)
    , m_passwordChanged(false)
    , m_userList(new QListWidget(this))
    , m_passwordEdit(passwordField(this, QStringLiteral("passwordEdit")))
    , m_messageLabel(new QLabel(this))
    , m_logonButton(new QPushButton(tr("Log On"), this))
    , m_cancelButton(new QPushButton(cancelText.isEmpty() ? tr("Cancel") : cancelText, this))
    , m_extraButton(nullptr)
    , m_changeButton(nullptr)
{
    setObjectName(QStringLiteral("logonWidget"));
    setWindowTitle(tr("Log On"));

    auto* intro = new QLabel(tr("Please select a user and enter the password:"), this);
    intro->setObjectName(QStringLiteral("introLabel"));
    intro->setWordWrap(true);

    m_userList->setObjectName(QStringLiteral("userList"));
    m_userList->setIconSize(QSize(48, 48));
    m_userList->setSelectionMode(QAbstractItemView::SingleSelection);
    if (m_userManager) {
        for (const UserInfo& info : m_userManager->getUserInfos()) {
            // A logged-on user who is left out here has no row, so selectUser() below finds
            // nothing for that user and the first row is taken instead.
            if (!info.enabled || info.hidden)
                continue;
            auto* item = new QListWidgetItem(info.applUsername, m_userList);
            item->setData(kUserIDRole, info.level);
            // A picture that cannot be loaded just shows none.
            const QPixmap picture(info.icon);
            if (!picture.isNull())
                item->setIcon(QIcon(picture));
        }
    }
    m_messageLabel->setObjectName(QStringLiteral("messageLabel"));
    m_messageLabel->setWordWrap(true);
    m_messageLabel->hide();

    m_logonButton->setObjectName(QStringLiteral("logonButton"));
    m_logonButton->setDefault(true);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    auto* buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->addButton(m_logonButton, QDialogButtonBox::AcceptRole);
    buttons->addButton(m_cancelButton, QDialogButtonBox::RejectRole);
    if (changePassword) {
        m_changeButton = new QPushButton(tr("Change Password..."), this);
        m_changeButton->setObjectName(QStringLiteral("changePasswordButton"));
        buttons->addButton(m_changeButton, QDialogButtonBox::ActionRole);
        connect(m_changeButton, &QPushButton::clicked, this, &LogonWidget::changePasswordClicked);
    }
    // done() passes this code out of exec(), so a code equal to Accepted (1) or Rejected (0) could
    // not be told from a normal logon or a cancel.
    if (m_extraCode != -1 && m_extraCode != QDialog::Accepted && m_extraCode != QDialog::Rejected) {
        m_extraButton = new QPushButton(tr("Camera Access..."), this);
        m_extraButton->setObjectName(QStringLiteral("extraButton"));
        m_extraButton->setToolTip(tr("Change the user name and password that protect your cameras"));
        buttons->addButton(m_extraButton, QDialogButtonBox::ActionRole);
        connect(m_extraButton, &QPushButton::clicked, this, &LogonWidget::extraClicked);
    }
    // The button's own signal is used, not accepted() of the button box, so that the dialog closes
    // only after logOn() has checked the password.
    connect(m_logonButton, &QPushButton::clicked, this, &LogonWidget::logOn);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Connected after m_changeButton is set up and before the first selection below, so that this
    // selection already gives the change button its proper state.
    connect(m_userList, &QListWidget::currentRowChanged, this, &LogonWidget::userSelected);

    auto* form = new QFormLayout;
    form->addRow(tr("Password:"), m_passwordEdit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_userList);
    layout->addLayout(form);
    layout->addWidget(m_messageLabel);
    layout->addWidget(buttons);

    if (m_userManager)
        selectUser(m_userManager->authenticatedUserID());
    // Reached without a current row when nobody is logged on or the user is not listed. With an
    // empty list nothing is selected and selectedUserID() stays -1.
    if (!m_userList->currentItem() && m_userList->count() > 0)
        m_userList->setCurrentRow(0);
    m_passwordEdit->setFocus();
}

LogonWidget::~LogonWidget() = default;

bool LogonWidget::passwordChanged() const
{
    return m_passwordChanged;
}

int LogonWidget::selectedUserID() const
{
    // Callers test for a negative id, so -1 must never be the level of a listed user.
    const QListWidgetItem* item = m_userList->currentItem();
    return item ? item->data(kUserIDRole).toInt() : -1;
}

void LogonWidget::selectUser(int userID)
{
    // An id without a row leaves the selection as it was. The constructor relies on this when it
    // falls back to the first row.
    for (int row = 0; row < m_userList->count(); ++row) {
        if (m_userList->item(row)->data(kUserIDRole).toInt() == userID) {
            m_userList->setCurrentRow(row);
            return;
        }
    }
}

void LogonWidget::logOn()
{
    if (logOnSelectedUser())
        accept();
}

// The extra button acts for the user it logs on: whoever uses it has
// proved to be the selected user first, as with "Log On".
void LogonWidget::extraClicked()
{
    if (logOnSelectedUser())
        done(m_extraCode);
}

// Shared by both ways to log on. It never closes the dialog itself: the caller picks the result
// code, and after false the dialog just stays open for another try.
bool LogonWidget::logOnSelectedUser()
{
    const int id = selectedUserID();
    if (!m_userManager || id < 0) {
        showMessage(tr("Please select a user."), true);
        return false;
    }
    if (!m_userManager->authenticate(static_cast<tq::EUserID>(id), m_passwordEdit->text())) {
        m_passwordEdit->clear();
        m_passwordEdit->setFocus();
        showMessage(tr("The password is not correct. Please try again."), true);
        return false;
    }
    // The password is not needed once the user is logged on, and the dialog object may live on
    // after exec() returns.
    m_passwordEdit->clear();
    return true;
}

void LogonWidget::changePasswordClicked()
{
    const int id = selectedUserID();
    if (!m_userManager || id < 0) {
        showMessage(tr("Please select a user."), true);
        return;
    }
    const UserInfo info = m_userManager->getUserInfo(static_cast<tq::EUserID>(id));
    // Asked again at the click, because the button's state dates from the last row change and was
    // never set if no row was ever current.
    if (!info.changeable) {
        showMessage(tr("The password of %1 cannot be changed.").arg(info.applUsername), true);
        return;
    }

    QDialog dialog(this, windowFlags());
    dialog.setObjectName(QStringLiteral("changePasswordDialog"));
    dialog.setWindowTitle(tr("Change Password"));
    auto* intro = new QLabel(tr("Change the password of %1:").arg(info.applUsername), &dialog);
    QLineEdit* current = passwordField(&dialog, QStringLiteral("currentPasswordEdit"));
    QLineEdit* fresh = passwordField(&dialog, QStringLiteral("newPasswordEdit"));
    QLineEdit* retype = passwordField(&dialog, QStringLiteral("retypePasswordEdit"));
    // A password already typed in the logon dialog is taken over, and the focus then starts in the
    // new password field instead of this one.
    current->setText(m_passwordEdit->text());
    auto* problem = new QLabel(&dialog);
    problem->setObjectName(QStringLiteral("messageLabel"));
    problem->setStyleSheet(QStringLiteral("color: #b00000;"));
    problem->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    auto* form = new QFormLayout;
    form->addRow(tr("Current password:"), current);
    form->addRow(tr("New password:"), fresh);
    form->addRow(tr("Retype new password:"), retype);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(problem);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Capturing by reference works because exec() below blocks: the fields, id and info live on
    // this function's stack until the nested dialog has ended.
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [&]() {
        // Compared before the user manager is called, so a typing mistake changes nothing. Only
        // the retyped text is cleared; the other two fields keep theirs.
        if (fresh->text() != retype->text()) {
            problem->setText(tr("The new passwords do not match."));
            problem->show();
            retype->clear();
            retype->setFocus();
            return;
        }
        if (!m_userManager->changePassword(static_cast<tq::EUserID>(id), current->text(), fresh->text())) {
            problem->setText(tr("The current password is not correct."));
            problem->show();
            current->clear();
            current->setFocus();
            return;
        }
        // Reached only after the user manager has made the change, so Accepted below means that
        // the password is really changed.
        dialog.accept();
    });
    if (current->text().isEmpty())
        current->setFocus();
    else
        fresh->setFocus();

    if (dialog.exec() == QDialog::Accepted) {
        // Never set back, so passwordChanged() stays true even if the logon is cancelled
        // afterwards.
        m_passwordChanged = true;
        // The field may still hold the old password, which no longer fits; the user types the new
        // one to log on.
        m_passwordEdit->clear();
        m_passwordEdit->setFocus();
        showMessage(tr("The password of %1 was changed.").arg(info.applUsername), false);
    }
}

void LogonWidget::userSelected()
{
    // The message and the typed password belong to the user selected before and must not carry
    // over to the next one.
    m_messageLabel->hide();
    m_passwordEdit->clear();
    if (m_changeButton) {
        const int id = selectedUserID();
        // Without a current row the id is -1 and the button is disabled before the user manager is
        // asked.
        m_changeButton->setEnabled(m_userManager && id >= 0
                                   && m_userManager->getUserInfo(static_cast<tq::EUserID>(id)).changeable);
    }
}

void LogonWidget::showMessage(const QString& text, bool error)
{
    // The empty style sheet removes the red of an earlier error, so that a success message shows
    // in the normal color.
    m_messageLabel->setStyleSheet(error ? QStringLiteral("color: #b00000;") : QString());
    m_messageLabel->setText(text);
    m_messageLabel->show();
}

} // namespace tq
