/*
 * Fills a form from one store entry and writes it back on OK, in one of three modes: read-only,
 * login only or full edit. The constructor looks the entry up and enables the fields that fit the
 * mode and the kind of entry. accept() then branches by the same flags: read-only just closes,
 * login only goes to acceptLogin(), and full edit checks all input before it opens an update. The
 * entry is looked up afresh on OK, so no pointer to it is kept while the dialog is open.
 */
#include "devicestoreui/EditNodeDialog.h"

#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace tq {

namespace {

// One line of the state table. The text is only marked for translation there and is translated
// when stateText() asks for it, so it follows the language in use at that time.
struct StateRow
{
    int state;
    const char* icon;
    const char* text;
};

// Every node state with its legend icon and text (6 is not used).
const StateRow kStates[] = {
    { eNodeStateUnknown, ":/states/icns/stateUnknown.png", QT_TRANSLATE_NOOP("tq::EditNodeDialog", "Unknown") },
    { eNodeStateFound, ":/states/icns/stateDetected.png", QT_TRANSLATE_NOOP("tq::EditNodeDialog", "Found") },
    { eNodeStateInvalidNetwork, ":/states/icns/stateNetwork.png",
      QT_TRANSLATE_NOOP("tq::EditNodeDialog", "Invalid network") },
    { eNodeStateReachable, ":/states/icns/stateOK.png", QT_TRANSLATE_NOOP("tq::EditNodeDialog", "Reachable") },
    { eNodeStateAuthenticationRequired, ":/states/icns/stateLogin.png",
      QT_TRANSLATE_NOOP("tq::EditNodeDialog", "Authentication required") },
    { eNodeStateError, ":/states/icns/stateError.png", QT_TRANSLATE_NOOP("tq::EditNodeDialog", "Error") },
    { eNodeStatePrivacy, ":/states/icns/statePrivacy.png", QT_TRANSLATE_NOOP("tq::EditNodeDialog", "Privacy mode") },
};

// A state without a row, such as 6, gets the first row, so the row for eNodeStateUnknown must stay
// first.
const StateRow& stateRow(int state)
{
    for (const StateRow& row : kStates) {
        if (row.state == state)
            return row;
    }
    return kStates[0];
}

} // namespace

// readOnly wins over eLoginOnly: with both given, m_loginOnly is false and the dialog only shows
// the entry.
EditNodeDialog::EditNodeDialog(const NodeID& id, QWidget* parent, bool readOnly, int options, QObject* layoutAdapter)
    : QDialog(parent)
    , m_id(id)
    , m_readOnly(readOnly)
    , m_loginOnly(!readOnly && (options & eLoginOnly))
    , m_isDevice(false)
    , m_name(new QLineEdit(this))
    , m_address(new QLineEdit(this))
    , m_port(new QSpinBox(this))
    , m_ssl(new QCheckBox(tr("Use SSL (HTTPS)"), this))
    , m_login(this)
    , m_model(new QLabel(this))
    , m_firmware(new QLabel(this))
    , m_state(new QLabel(this))
    , m_error(new QLabel(this))
    , m_buttons(new QDialogButtonBox(this))
{
    Q_UNUSED(layoutAdapter);
    setWindowTitle(m_loginOnly ? tr("Authenticate") : tr("Camera"));
    m_name->setObjectName(QStringLiteral("nameLineEdit"));
    m_name->setMaxLength(64);
    m_address->setObjectName(QStringLiteral("addressLineEdit"));
    m_port->setObjectName(QStringLiteral("portSpinBox"));
    m_port->setRange(1, 65535);
    m_ssl->setObjectName(QStringLiteral("sslCheckBox"));
    m_model->setObjectName(QStringLiteral("modelLabel"));
    m_firmware->setObjectName(QStringLiteral("firmwareLabel"));
    m_state->setObjectName(QStringLiteral("stateLabel"));
    for (QLabel* label : { m_model, m_firmware, m_state, m_error }) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
    }
    m_error->setObjectName(QStringLiteral("errorLabel"));
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    // Must come before button() is used below, which returns null for a standard button the box
    // does not have.
    m_buttons->setStandardButtons(readOnly ? QDialogButtonBox::Close
                                           : QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    QFormLayout* layout = new QFormLayout(this);
    layout->addRow(tr("Name:"), m_name);
    layout->addRow(tr("Model:"), m_model);
    layout->addRow(tr("Firmware:"), m_firmware);
    layout->addRow(tr("State:"), m_state);
    layout->addRow(tr("IP address:"), m_address);
    layout->addRow(tr("Port:"), m_port);
    layout->addRow(m_ssl);
    m_login.addRows(layout);
    layout->addRow(m_error);
    layout->addRow(m_buttons);

    const NodePtr entry = NodeDB::getDB()->node(id);
    // The cast gives null for an entry that is not an IP device and also for a missing entry, so
    // m_isDevice covers both cases.
    const boost::shared_ptr<IPDeviceNode> device = boost::dynamic_pointer_cast<IPDeviceNode>(entry);
    m_isDevice = bool(device);
    if (entry) {
        m_name->setText(entry->name());
        m_model->setText(entry->model());
        m_firmware->setText(entry->firmwareVersion());
        m_state->setText(stateText(entry->state()));
        m_address->setText(entry->hostAddress());
        // An entry without a port shows 80; the spin box could not show 0, as its range starts at
        // 1.
        m_port->setValue(entry->port() > 0 ? entry->port() : 80);
        m_ssl->setChecked(entry->useSSL());
    } else {
        m_error->setText(tr("The camera is not known."));
        // Without an entry there is nothing to store, so OK is disabled; in read-only mode Close
        // stays enabled to leave the dialog.
        m_buttons->button(readOnly ? QDialogButtonBox::Close : QDialogButtonBox::Ok)->setEnabled(readOnly);
    }
    if (device) {
        m_login.setUser(device->userName());
        // Only the fact that a password exists reaches the fields, not the password. It lets
        // problem() accept a user name beside an empty password field.
        m_login.setStoredPassword(!device->password().isEmpty());
        if (device->loginUnreadable())
            m_error->setText(tr("The stored login of this camera could not be read. "
                                "Please enter user name and password again."));
    }
    // The casts give the braced list a single element type, which the loop needs because the three
    // fields are of different classes.
    for (QWidget* widget : { static_cast<QWidget*>(m_address), static_cast<QWidget*>(m_port),
                             static_cast<QWidget*>(m_ssl) })
        widget->setEnabled(m_isDevice && !readOnly && !m_loginOnly);
    m_login.setEnabled(m_isDevice && !readOnly);
    // The name depends on the entry, not on m_isDevice, so entries that are not devices can still
    // be renamed.
    m_name->setEnabled(entry && !readOnly && !m_loginOnly);
    if (m_loginOnly) {
        m_buttons->button(QDialogButtonBox::Ok)->setEnabled(m_isDevice);
        // CameraLoginFields does not hand out its line edits, but they are children of this
        // dialog, so the object name finds the field. Changing that name there would silently lose
        // the initial focus.
        if (QLineEdit* user = findChild<QLineEdit*>(QStringLiteral("userLineEdit")))
            user->setFocus(Qt::OtherFocusReason);
    }

    // Close has the reject role, so the read-only dialog is normally left through reject(), not
    // accept().
    connect(m_buttons, &QDialogButtonBox::accepted, this, &EditNodeDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &EditNodeDialog::reject);
}

EditNodeDialog::~EditNodeDialog() = default;

NodeID EditNodeDialog::nodeID() const
{
    return m_id;
}

QString EditNodeDialog::stateText(int state)
{
    // The context must be the same string as in the QT_TRANSLATE_NOOP marks of the table, or the
    // translation is not found.
    return QCoreApplication::translate("tq::EditNodeDialog", stateRow(state).text);
}

QIcon EditNodeDialog::stateIcon(int state)
{
    return QIcon(QString::fromLatin1(stateRow(state).icon));
}

void EditNodeDialog::accept()
{
    if (m_readOnly) {
        QDialog::accept();
        return;
    }
    NodeDB* db = NodeDB::getDB();
    // The entry can have left the store while the dialog was open; then nothing is written and the
    // dialog stays.
    if (!db->node(m_id))
        return;
    if (m_loginOnly) {
        acceptLogin();
        return;
    }
    const QString name = m_name->text().trimmed();
    if (name.isEmpty()) {
        m_error->setText(tr("Please enter a name for the camera."));
        return;
    }
    QHostAddress address;
    // The address is parsed only for devices. For other entries it stays null, which does no harm
    // because it is used only in the device branch below.
    if (m_isDevice && !address.setAddress(m_address->text().trimmed())) {
        m_error->setText(tr("Please enter the IP address of the camera."));
        return;
    }
    const CameraLoginFields::EProblem login = m_isDevice ? m_login.problem() : CameraLoginFields::eComplete;
    if (login == CameraLoginFields::eMissingPassword) {
        m_error->setText(tr("Please enter the password for the user name."));
        return;
    }
    if (login == CameraLoginFields::eMissingUser) {
        m_error->setText(tr("Please enter the user name for the password."));
        return;
    }

    // All checks lie before this call, so none of their early returns can leave an update begun
    // but not ended.
    const NodePtr entry = db->beginUpdateNode(m_id, -1);
    entry->setName(name);
    const boost::shared_ptr<IPDeviceNode> device = boost::dynamic_pointer_cast<IPDeviceNode>(entry);
    if (device) {
        // Stores the address as QHostAddress writes it, not the text as typed.
        device->setHostAddress(address.toString());
        device->setPort(quint16(m_port->value()));
        device->setUseSSL(m_ssl->isChecked());
        // Untouched login fields leave the login as it is (also the mark of
        // a login that could not be read).
        const QString user = m_login.user();
        // The order of the cases matters. A typed password is stored with the user name, which the
        // check above has made sure is not empty. With no password typed, an emptied user name
        // removes the login, and a changed one keeps the password: stored "admin" and typed
        // "viewer" gives "viewer" with the stored password. If neither differs, setLogin is not
        // called.
        if (!m_login.password().isEmpty())
            device->setLogin(user, m_login.password());
        else if (user.isEmpty() && !device->userName().isEmpty())
            device->setLogin(QString(), QString());
        else if (user != device->userName())
            device->setLogin(user, device->password());
    }
    db->endUpdateNode(m_id);
    QDialog::accept();
}

// Stores the login and touches no other field. The empty user name is refused first, so after that
// problem() can only report a missing password or nothing.
void EditNodeDialog::acceptLogin()
{
    if (!m_isDevice)
        return;
    if (m_login.user().isEmpty()) {
        m_error->setText(tr("Please enter the user name for the camera."));
        return;
    }
    if (m_login.problem() == CameraLoginFields::eMissingPassword) {
        m_error->setText(tr("Please enter the password for the user name."));
        return;
    }
    NodeDB* db = NodeDB::getDB();
    const boost::shared_ptr<IPDeviceNode> device =
        boost::dynamic_pointer_cast<IPDeviceNode>(db->beginUpdateNode(m_id, -1));
    // An empty password field passes problem() only if a password was stored when the dialog
    // opened, and then the device's own password is set again beside the user name.
    if (device)
        device->setLogin(m_login.user(), m_login.password().isEmpty() ? device->password() : m_login.password());
    // Called whether or not the cast gave a device, so that the update begun above is ended.
    db->endUpdateNode(m_id);
    QDialog::accept();
}

} // namespace tq
