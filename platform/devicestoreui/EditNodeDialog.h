#pragma once

#include "TqTypes.h"
#include "devicestoreui/CameraLoginFields.h"

#include <QDialog>
#include <QIcon>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace tq {

// Shows and edits the device-store entry of one camera: name, address,
// port, SSL and login (clip entries: the name only). OK writes the changes
// between beginUpdateNode and endUpdateNode, so that views hear of them.
// The stored password is never shown: the password field left empty keeps
// it; an empty user name removes the login.
//
// With the option eLoginOnly the dialog asks for the camera's login alone
// (the camera list's "Authenticate..."): the other fields are shown but
// cannot be changed, an empty user name is refused, and OK stores only the
// login.
//
// Object names: "nameLineEdit", "addressLineEdit", "portSpinBox",
// "sslCheckBox", "userLineEdit", "passwordLineEdit", "modelLabel",
// "firmwareLabel", "stateLabel", "errorLabel", "buttonBox".
class EditNodeDialog : public QDialog
{
    Q_OBJECT
public:
    // A bit of the options, beside those the libraries' callers pass.
    static constexpr int eLoginOnly = 0x10000;

    // readOnly shows the entry without letting it be changed; options and
    // the layout adapter are accepted as the libraries' callers pass them.
    EditNodeDialog(const NodeID& id, QWidget* parent, bool readOnly, int options, QObject* layoutAdapter = nullptr);
    ~EditNodeDialog() override;

    NodeID nodeID() const;

    // The text and icon of a node state (tq::ENodeState), from one table:
    // the camera list shows the same as this dialog.
    static QString stateText(int state);
    static QIcon stateIcon(int state);

public slots:
    void accept() override;

private:
    void acceptLogin();

    NodeID m_id;
    bool m_readOnly;
    bool m_loginOnly;
    bool m_isDevice;
    QLineEdit* m_name;
    QLineEdit* m_address;
    QSpinBox* m_port;
    QCheckBox* m_ssl;
    CameraLoginFields m_login;
    QLabel* m_model;
    QLabel* m_firmware;
    QLabel* m_state;
    QLabel* m_error;
    QDialogButtonBox* m_buttons;
};

} // namespace tq
