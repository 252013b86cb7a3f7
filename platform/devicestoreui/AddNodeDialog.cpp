/*
 * Builds the form for a new camera and turns its input into one addDevice call. Nothing is written
 * while the user types: accept() checks the address, then the login, then asks the store, and the
 * first failure shows a message and leaves the dialog open. The id is kept just before the dialog
 * closes, so a non-empty nodeID() means the store took the camera.
 */
#include "devicestoreui/AddNodeDialog.h"

#include "devicestore/NodeDB.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace tq {

AddNodeDialog::AddNodeDialog(QWidget* owner, QWidget* parent, const QList<int>& nodeTypes, bool flag, int options)
    : QDialog(parent)
    , m_name(new QLineEdit(this))
    , m_address(new QLineEdit(this))
    , m_port(new QSpinBox(this))
    , m_ssl(new QCheckBox(tr("Use SSL (HTTPS)"), this))
    , m_login(this)
    , m_error(new QLabel(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    Q_UNUSED(owner);
    Q_UNUSED(flag);
    Q_UNUSED(options);
    setWindowTitle(tr("Add Camera"));
    m_name->setObjectName(QStringLiteral("nameLineEdit"));
    m_name->setMaxLength(64);
    m_address->setObjectName(QStringLiteral("addressLineEdit"));
    m_port->setObjectName(QStringLiteral("portSpinBox"));
    m_port->setRange(1, 65535);
    m_port->setValue(80);
    m_ssl->setObjectName(QStringLiteral("sslCheckBox"));
    m_error->setObjectName(QStringLiteral("errorLabel"));
    m_error->setTextFormat(Qt::PlainText);
    m_error->setWordWrap(true);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));

    QFormLayout* layout = new QFormLayout(this);
    layout->addRow(tr("Name:"), m_name);
    layout->addRow(tr("IP address:"), m_address);
    layout->addRow(tr("Port:"), m_port);
    layout->addRow(m_ssl);
    m_login.addRows(layout);
    layout->addRow(m_error);
    layout->addRow(m_buttons);

    // An empty list of types means no restriction, so OK stays enabled for it.
    if (!nodeTypes.isEmpty() && !nodeTypes.contains(eNodeTypeIPDevice)) {
        m_buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
        m_error->setText(tr("Only cameras can be added here."));
    }
    connect(m_buttons, &QDialogButtonBox::accepted, this, &AddNodeDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &AddNodeDialog::reject);
}

AddNodeDialog::~AddNodeDialog() = default;

NodeID AddNodeDialog::nodeID() const
{
    return m_nodeId;
}

void AddNodeDialog::accept()
{
    // accept() is a public slot and can be called without a click on OK, so the disabled button is
    // checked here as well.
    if (!m_buttons->button(QDialogButtonBox::Ok)->isEnabled())
        return;
    QHostAddress address;
    if (!address.setAddress(m_address->text().trimmed())) {
        m_error->setText(tr("Please enter the IP address of the camera."));
        return;
    }
    // setStoredPassword is not called in this dialog, so a user name without a password counts as
    // incomplete here. Both kinds of problem share one message.
    if (m_login.problem() != CameraLoginFields::eComplete) {
        m_error->setText(tr("Please enter both user name and password, or neither."));
        return;
    }
    // The spin box is limited to 1 to 65535, so the cast to quint16 loses nothing.
    const NodeID id = NodeDB::getDB()->addDevice(m_address->text().trimmed(), quint16(m_port->value()),
                                                 m_ssl->isChecked(), m_name->text(), m_login.user(),
                                                 m_login.password());
    if (id.isEmpty()) {
        m_error->setText(tr("The camera could not be added."));
        return;
    }
    m_nodeId = id;
    QDialog::accept();
}

} // namespace tq
