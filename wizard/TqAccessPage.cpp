/*
 * Collects a new user name and password for the cameras and keeps the user on the page until the
 * entries agree with each other. initializePage fills in a pair saved earlier, fieldsProblem
 * judges the three fields and validatePage shows its verdict. The values leave the page only as
 * registered wizard fields; nothing is written to the settings here. Each change of user name or
 * password also empties the list of configured cameras in the shared wizard data.
 */
#include "wizard/TqAccessPage.h"

#include "cameramanagers/AccessValidity.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "LogQt.h"
#include "basis/SecretStore.h"
#include "core/TqMessageBox.h"
#include "guiwidgets/PasswordCheckWidget.h"
#include "wizard/TqWizardData.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QLineEdit* accessEdit(const char* name, bool secret)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    edit->setFixedWidth(150);
    if (secret)
        edit->setEchoMode(QLineEdit::Password);
    return edit;
}

} // namespace

// The widgets start without a parent; the page takes them over when their layouts are added to the
// layout built on it.
TqAccessPage::TqAccessPage(TqWizardData* data, QWidget* parent)
    : TqWizardPage(data, parent)
    , m_information(new QLabel)
    , m_userName(accessEdit("userNameEdit", false))
    , m_password(accessEdit("passwordEdit", true))
    , m_verify(accessEdit("verifyEdit", true))
{
    setObjectName(QStringLiteral("TqAccessPage"));
    setTitle(tr("Change Camera Access"));
    setSubTitle(tr("Cameras with factory defaults can be accessed using the default user 'admin' and the default "
                   "password. This page of the wizard allows changing both the user and the password for the new "
                   "cameras.<br>Leave the fields empty in order to keep the user name and password unchanged."));
    m_information->setObjectName(QStringLiteral("informationLabel"));
    m_information->setWordWrap(true);
    auto* strength = new tq::PasswordCheckWidget;
    strength->setObjectName(QStringLiteral("passwordStrength"));
    strength->setFixedSize(100, 20);
    // The strength display only follows the typing; validatePage does not consult it.
    connect(m_password, SIGNAL(textChanged(const QString&)), strength, SLOT(setPassword(const QString&)));

    auto* passwordRow = new QHBoxLayout;
    passwordRow->addWidget(m_password);
    passwordRow->addWidget(strength);
    auto* form = new QFormLayout;
    form->addRow(tr("User Name:"), m_userName);
    form->addRow(tr("Password:"), passwordRow);
    form->addRow(tr("Retype Password:"), m_verify);
    auto* centred = new QHBoxLayout;
    centred->addStretch();
    centred->addLayout(form);
    centred->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_information);
    layout->addSpacing(12);
    layout->addLayout(centred);

    // The names carry no trailing asterisk, so the fields are not mandatory and Next stays usable
    // with all of them empty.
    registerField(QStringLiteral("access.username"), m_userName);
    registerField(QStringLiteral("access.password"), m_password);
    registerField(QStringLiteral("access.verify"), m_verify);
    // The retyped password has no such connection: it is only compared and does not alter the
    // access data.
    connect(m_userName, SIGNAL(textChanged(const QString&)), this, SLOT(accessDataChanged()));
    connect(m_password, SIGNAL(textChanged(const QString&)), this, SLOT(accessDataChanged()));
}

TqAccessPage::~TqAccessPage() = default;

void TqAccessPage::initializePage()
{
    tq::ApplSettings settings;
    settings.beginGroup(QLatin1String(tq::kGroupOrvane));
    const QString user = settings.value(QLatin1String(tq::kCameraAccessUserName)).toString();
    const QString stored = settings.value(QLatin1String(tq::kCameraAccesPassword)).toString();
    settings.endGroup();
    QString password;
    // A stored password that cannot be opened counts as none, so the page opens as on a first run.
    if (!stored.isEmpty() && !tq::SecretStore::unprotect(stored, &password)) {
        TQ_LOG(2) << "TqAccessPage::initializePage - the stored camera access password cannot be opened";
        password.clear();
    }

    QString text = tr("If you do not wish to set a user and password now, simply leave the fields below empty.<br>If "
                      "you would like to replace the existing default user 'admin', enter a user name and password "
                      "below. %1 will then set the new user name and password for accessing the cameras.")
                       .arg(coloredName());
    // Both parts are needed: a user name whose password could not be opened is not filled in
    // either.
    if (!user.isEmpty() && !password.isEmpty()) {
        text += tr("<br><br>You have already set a user and password in a previous session of the wizard.<br>If you "
                   "would like to set the same user now, enter the old password again in the <b>Retype Password</b> "
                   "field.<br>Note: You can also set a new user and/or password by overtyping the existing "
                   "information.");
        // Setting a different text emits textChanged, so filling in the pair runs
        // accessDataChanged as typing does. The retype field is left alone, and the user has to
        // confirm the old password.
        m_userName->setText(user);
        m_password->setText(password);
    }
    m_information->setText(text);
    m_userName->selectAll();
    m_userName->setFocus();
}

// Moves the configured cameras to the earlier ones without duplicates: configured A, B and earlier
// B become earlier B, A and configured none. It runs on each keystroke, but after the first there
// is nothing left to move.
void TqAccessPage::accessDataChanged()
{
    TqWizardData* data = wizardData();
    for (const QString& camera : data->configuredNodes)
        if (!data->earlierConfiguredNodes.contains(camera))
            data->earlierConfiguredNodes.append(camera);
    data->configuredNodes.clear();
}

// The order of the checks matters, as the first broken rule is the one reported. User "door" with
// an empty password stops at the second check; three empty fields pass them all.
QString TqAccessPage::fieldsProblem() const
{
    const QString user = m_userName->text();
    const QString password = m_password->text();
    const QString verify = m_verify->text();
    if (user.isEmpty() && (!password.isEmpty() || !verify.isEmpty()))
        return tr("The user name must not be empty!<br>Please try again.");
    if (!user.isEmpty() && password.isEmpty())
        return tr("The password must not be empty!<br>Please try again.");
    // Here either all three fields are empty or user name and password are both filled, so a
    // mismatch is a real typing difference.
    if (verify != password)
        return tr("The password and the retyped password do not match!<br>Please try again.");
    // The tests for empty text keep the "leave unchanged" case away from the format rules, which
    // would demand a minimum length.
    if (!user.isEmpty() && !tq::isValidUsername(user))
        return tr("A valid user name must not be shorter than 3 or longer than 16 characters and you can only use "
                  "the characters 'a..z', 'A..Z', '0..9', '.', '-' and '_'.");
    if (!password.isEmpty() && !tq::isValidPassword(password))
        return tr("A valid password must not be shorter than 5 or longer than 8 characters and you can only use the "
                  "characters 'a..z', 'A..Z', '0..9', '.', '-' and '_'.");
    return QString();
}

bool TqAccessPage::validatePage()
{
    const QString problem = fieldsProblem();
    if (problem.isEmpty())
        return true;
    TqMessageBox::critical(this, problem);
    return false;
}
