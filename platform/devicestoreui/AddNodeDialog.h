#pragma once

#include "TqTypes.h"
#include "devicestoreui/CameraLoginFields.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace tq {

// Adds a camera by its address. OK puts it into the device store
// (tq::NodeDB::addDevice) and nodeID() answers its id; a camera the store
// knows already (the search found it) is answered with its entry, which
// takes the login typed. Only IP devices (node type 2) can be added: when
// the allowed types do not include them, OK stays disabled.
//
// Object names: "nameLineEdit", "addressLineEdit", "portSpinBox",
// "sslCheckBox", "userLineEdit", "passwordLineEdit", "errorLabel",
// "buttonBox".
class AddNodeDialog : public QDialog
{
    Q_OBJECT
public:
    // owner: the widget on whose behalf the camera is added; nodeTypes: the
    // node types that may be added; the flag and the options are accepted
    // as the libraries' callers pass them.
    AddNodeDialog(QWidget* owner, QWidget* parent, const QList<int>& nodeTypes, bool flag, int options);
    ~AddNodeDialog() override;

    // The id of the camera added, empty before OK.
    NodeID nodeID() const;

public slots:
    void accept() override;

private:
    QLineEdit* m_name;
    QLineEdit* m_address;
    QSpinBox* m_port;
    QCheckBox* m_ssl;
    CameraLoginFields m_login;
    QLabel* m_error;
    QDialogButtonBox* m_buttons;
    NodeID m_nodeId;
};

} // namespace tq
