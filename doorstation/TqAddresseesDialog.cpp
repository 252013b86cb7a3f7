/*
 * Frames a TqAddresseesWidget with a hint above and OK and Cancel below. The constructor hands
 * both sessions to the widget, which loads its lists at once. OK runs the accept() override, which
 * has the widget write its assignment; Cancel goes to reject() and leaves the widget's edits
 * unwritten.
 */
#include "doorstation/TqAddresseesDialog.h"

#include "doorstation/TqAddresseesWidget.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tq {

TqAddresseesDialog::TqAddresseesDialog(const boost::shared_ptr<IConciergeSession>& concierge,
                                       const boost::shared_ptr<INodeConfigSession>& session, QWidget* parent,
                                       Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_widget(nullptr)
    , m_buttons(nullptr)
{
    setObjectName(QStringLiteral("TqAddresseesDialog"));
    resize(495, 226);
    setWindowTitle(QCoreApplication::translate("TqAddresseesDialog", "User Mailbox Assignment"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    const QString hint = QCoreApplication::translate(
        "TqAddresseesDialog", "Please drag any <b>Personal No.</b> to a <b>Contact No.</b>:");
    auto* label = new QLabel(hint, this);
    label->setObjectName(QStringLiteral("label_3"));
    layout->addWidget(label);
    // Holds the place between hint and buttons, because the widget is created after the buttons
    // but shown above them.
    auto* inner = new QVBoxLayout();
    inner->setObjectName(QStringLiteral("addresseesLayout"));
    layout->addLayout(inner);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(m_buttons);
    m_buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(m_buttons, SIGNAL(accepted()), this, SLOT(accept()));
    connect(m_buttons, SIGNAL(rejected()), this, SLOT(reject()));

    m_widget = new TqAddresseesWidget(concierge, session, this);
    inner->addWidget(m_widget);
}

void TqAddresseesDialog::accept()
{
    // Must come before QDialog::accept(), which closes the dialog and emits accepted(): a caller
    // that reacts to either then finds the assignment already in the session.
    m_widget->commitConfig();
    QDialog::accept();
}

} // namespace tq
