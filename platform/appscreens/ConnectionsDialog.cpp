/*
 * Collects lines of text with the time they arrived and drops the oldest beyond a fixed number.
 * Only the shared default window is connected to the request log; a dialog made directly gets just
 * the lines its owner adds.
 */
#include "appscreens/ConnectionsDialog.h"

#include "devicedriverkit/CameraRequestLog.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tq {

namespace {

const int kMaxEntries = 1000;

} // namespace

ConnectionsDialog::ConnectionsDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("connectionsDialog"));
    setWindowTitle(tr("Connections"));
    m_list->setObjectName(QStringLiteral("connectionList"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* clearButton = buttons->addButton(tr("Clear"), QDialogButtonBox::ResetRole);
    clearButton->setObjectName(QStringLiteral("clearButton"));
    connect(clearButton, &QPushButton::clicked, this, &ConnectionsDialog::clearEntries);
    // The Close button has the reject role. The dialog is only hidden, so the default window goes
    // on collecting lines while closed.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    resize(520, 320);
}

ConnectionsDialog::~ConnectionsDialog() = default;

QPointer<ConnectionsDialog>& ConnectionsDialog::defaultDialog()
{
    // Becomes null by itself when the dialog is deleted, also by its parent, so getDefault() then
    // creates a new one.
    static QPointer<ConnectionsDialog> dialog;
    return dialog;
}

ConnectionsDialog* ConnectionsDialog::getDefault(QWidget* parent)
{
    // The parent matters only to the call that creates the dialog.
    QPointer<ConnectionsDialog>& dialog = defaultDialog();
    if (!dialog) {
        dialog = new ConnectionsDialog(parent, Qt::Window);
        connect(CameraRequestLog::instance(), &CameraRequestLog::requestLogged, dialog.data(),
                &ConnectionsDialog::addEntry);
    }
    return dialog;
}

void ConnectionsDialog::releaseDefault()
{
    delete defaultDialog().data();
}

void ConnectionsDialog::addEntry(const QString& text)
{
    m_list->addItem(QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss ")) + text);
    // takeItem() hands the row over to the caller, hence the delete. The 1001st line pushes out
    // row 0.
    while (m_list->count() > kMaxEntries)
        delete m_list->takeItem(0);
}

QStringList ConnectionsDialog::entries() const
{
    QStringList lines;
    for (int row = 0; row < m_list->count(); ++row)
        lines.append(m_list->item(row)->text());
    return lines;
}

void ConnectionsDialog::clearEntries()
{
    m_list->clear();
}

} // namespace tq
