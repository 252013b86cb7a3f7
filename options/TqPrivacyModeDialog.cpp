/*
 * Asks the user to confirm restricting camera access and holds the user name and password meant
 * for it. The constructor builds the form in code; a caller fills it through setAccessData() and
 * reads the possibly edited values back through accessData(). The fields start masked and locked,
 * and the check box above them switches both through showAccessData(). OK ends in accept(), which
 * lets the dialog close only once both values pass their checks, while Cancel closes it without
 * checking.
 */
#include "options/TqPrivacyModeDialog.h"

#include "cameramanagers/AccessValidity.h"
#include "core/TqMessageBox.h"
#include "guitools/WindowFlags.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

TqPrivacyModeDialog::TqPrivacyModeDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags == Qt::WindowFlags() ? tq::sheetDialogFlags(parent) : flags)
{
    // Has to come first: layout() and the pointers in ui are null until the form is built.
    buildForm();
    // The layout now holds the dialog at its size hint, so the user cannot resize it and the size
    // set in buildForm() does not last.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    QPushButton* ok = ui.buttonBox->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    ok->setAutoDefault(true);
    // toggled() fires on a change, not for the initial state, so buildForm() has to set up the
    // fields to match the unchecked box by itself.
    connect(ui.showAccessCheckBox, SIGNAL(toggled(bool)), this, SLOT(showAccessData(bool)));
    // Blocks the parent window but not unrelated windows. Qt applies a modality when the window is
    // shown, so it is set before that.
    setWindowModality(Qt::WindowModal);
}

// Creates the widgets as children of the dialog, which deletes them with itself; ui only borrows
// the pointers. The inner layouts start without a parent and are taken over by the layout they are
// added to.
void TqPrivacyModeDialog::buildForm()
{
    setObjectName(QStringLiteral("TqPrivacyModeDialog"));
    resize(486, 347);
    setWindowTitle(tr("Privacy Mode"));
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    ui.label_3 = new QLabel(tr("Do you really want to restrict the access to all cameras?<br><br>Access to all your "
                               "cameras will be restricted to the following randomly generated user name and "
                               "password.<br><br>You must remember them if you want to unlock the restriction from "
                               "a different computer!"),
                            this);
    ui.label_3->setObjectName(QStringLiteral("label_3"));
    ui.label_3->setWordWrap(true);
    verticalLayout->addWidget(ui.label_3);
    verticalLayout->addItem(new QSpacerItem(20, 12, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto* gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    ui.showAccessCheckBox = new QCheckBox(tr("Show user name and password"), this);
    ui.showAccessCheckBox->setObjectName(QStringLiteral("showAccessCheckBox"));
    // Row 0 spans both columns. Row 1 is a 6 pixel gap, and in row 2 a 20 pixel spacer in column 0
    // indents the form in column 1, so the fields sit below and to the right of their check box.
    gridLayout->addWidget(ui.showAccessCheckBox, 0, 0, 1, 2);
    gridLayout->addItem(new QSpacerItem(20, 6, QSizePolicy::Minimum, QSizePolicy::Fixed), 1, 0);
    gridLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 2, 0);
    auto* formLayout = new QFormLayout();
    formLayout->setObjectName(QStringLiteral("formLayout"));
    ui.label = new QLabel(tr("User name: "), this);
    ui.label->setObjectName(QStringLiteral("label"));
    ui.userNameLineEdit = new QLineEdit(this);
    ui.userNameLineEdit->setObjectName(QStringLiteral("userNameLineEdit"));
    ui.label_2 = new QLabel(tr("Password: "), this);
    ui.label_2->setObjectName(QStringLiteral("label_2"));
    ui.passWordLineEdit = new QLineEdit(this);
    ui.passWordLineEdit->setObjectName(QStringLiteral("passWordLineEdit"));
    for (QLabel* label : { ui.label, ui.label_2 })
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Starts in the hidden state, matching the unchecked check box. A field that began editable
    // would stay so until the box was toggled twice.
    for (QLineEdit* edit : { ui.userNameLineEdit, ui.passWordLineEdit }) {
        edit->setReadOnly(true);
        edit->setEchoMode(QLineEdit::Password);
    }
    formLayout->addRow(ui.label, ui.userNameLineEdit);
    formLayout->addRow(ui.label_2, ui.passWordLineEdit);
    gridLayout->addLayout(formLayout, 2, 1);
    horizontalLayout_2->addLayout(gridLayout);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(horizontalLayout_2);
    verticalLayout->addItem(new QSpacerItem(20, 12, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    ui.dontAgainCheckBox = new QCheckBox(tr("Don't ask me again"), this);
    ui.dontAgainCheckBox->setObjectName(QStringLiteral("dontAgainCheckBox"));
    horizontalLayout->addWidget(ui.dontAgainCheckBox);
    ui.buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    ui.buttonBox->setObjectName(QStringLiteral("buttonBox"));
    horizontalLayout->addWidget(ui.buttonBox);
    verticalLayout->addLayout(horizontalLayout);
    // accept() is the override below, so the OK button passes through its checks. reject() is
    // QDialog's own and closes at once, whatever the fields hold.
    connect(ui.buttonBox, SIGNAL(accepted()), this, SLOT(accept()));
    connect(ui.buttonBox, SIGNAL(rejected()), this, SLOT(reject()));
}

// Takes the values as they are, without validating them; a bad value is noticed only when accept()
// runs. The display mode is left alone, so data set while the fields are hidden stays masked.
void TqPrivacyModeDialog::setAccessData(QString userName, QString passWord)
{
    ui.userNameLineEdit->setText(userName);
    ui.passWordLineEdit->setText(passWord);
    ui.userNameLineEdit->selectAll();
}

// Returns the current field contents, masked or not, since text() ignores the echo mode. It does
// not look at how the dialog ended, so the caller has to check the result before using the values.
void TqPrivacyModeDialog::accessData(QString& userName, QString& passWord) const
{
    userName = ui.userNameLineEdit->text();
    passWord = ui.passWordLineEdit->text();
}

void TqPrivacyModeDialog::showAccessData(bool show)
{
    // Editing follows visibility: the user can type only while the characters are readable.
    ui.userNameLineEdit->setReadOnly(!show);
    ui.passWordLineEdit->setReadOnly(!show);
    if (show) {
        ui.userNameLineEdit->setEchoMode(QLineEdit::Normal);
        ui.passWordLineEdit->setEchoMode(QLineEdit::Normal);
        // Focus and selection go to the user name, so that typing right after ticking the box
        // replaces it.
        ui.userNameLineEdit->setFocus(Qt::OtherFocusReason);
        ui.userNameLineEdit->selectAll();
    } else {
        // This mode shows characters only while the user is typing. The field has just been made
        // read-only, so the name stays masked.
        ui.userNameLineEdit->setEchoMode(QLineEdit::PasswordEchoOnEdit);
        ui.passWordLineEdit->setEchoMode(QLineEdit::Password);
    }
}

// Checks the name first, then the password, then asks the optional question. The first step that
// fails returns without calling the base class, which keeps the dialog open with the input
// unchanged. Only one error is therefore reported for each press of OK.
void TqPrivacyModeDialog::accept()
{
    const QString title = tr("Privacy Mode");
    // The text of the message repeats the limits in words, so it has to be changed together with
    // the rule in tq::isValidUsername(). The same holds for the password below.
    if (!tq::isValidUsername(ui.userNameLineEdit->text())) {
        TqMessageBox::critical(this,
                               tr("A valid user name must not be shorter than 3 or longer than 16 characters and you "
                                  "can only use the characters 'a..z', 'A..Z', '0..9', '.', '-' and '_'."),
                               title);
        return;
    }
    if (!tq::isValidPassword(ui.passWordLineEdit->text())) {
        TqMessageBox::critical(this,
                               tr("A valid password must not be shorter than 5 or longer than 8 characters and you "
                                  "can only use the characters 'a..z', 'A..Z', '0..9', '.', '-' and '_'."),
                               title);
        return;
    }
    // With either box unchecked the question is skipped and the dialog closes directly. It depends
    // on the boxes as they stand now, not on whether the values were really edited.
    if (ui.dontAgainCheckBox->isChecked() && ui.showAccessCheckBox->isChecked()) {
        TqMessageBox box(QMessageBox::Question,
                         tr("Please note that the user name and password you entered are only valid for this "
                            "activation of the Privacy Mode!<br>When activating the Privacy Mode the next time, "
                            "Orvane will generate new random user names and passwords to securely restrict access "
                            "to your cameras.<br>Do you really want this dialog not to be shown again?"),
                         QMessageBox::Ok | QMessageBox::Cancel, this, tr("Random Keys"));
        box.setDefaultButton(QMessageBox::Ok);
        // Any answer but OK, including closing the box, returns to the dialog with both check
        // boxes still ticked.
        if (box.ask() != QMessageBox::Ok)
            return;
    }
    // Calls the base class by name: a plain accept() would enter this override again without end.
    QDialog::accept();
}
