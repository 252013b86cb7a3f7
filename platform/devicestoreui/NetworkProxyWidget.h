#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace tq {

// Editor of the proxy of the active network environment. setup() shows
// the device store's proxy, apply() stores the edited one; every change by
// the user emits setDirty(). The password field never shows the stored
// password: left empty it keeps it.
//
// Object names: "useProxyCheckBox", "addressLineEdit", "portSpinBox",
// "userLineEdit", "passwordLineEdit", "exceptionsLineEdit" (comma-separated),
// "errorLabel".
class NetworkProxyWidget : public QWidget
{
    Q_OBJECT
public:
    explicit NetworkProxyWidget(QWidget* parent = nullptr);
    ~NetworkProxyWidget() override;

    void setup();
    // False (nothing stored, the reason shown) when the proxy is switched on
    // without a usable address.
    bool apply();

    // Makes the device store's proxy the application-wide proxy (Qt's
    // application proxy factory): connections of the program go through it,
    // except its exceptions, this machine and listening sockets.
    static void setApplicationProxy();

    void retranslateUi();

signals:
    void setDirty();

private slots:
    void userChanged();

private:
    void updateEnabled();

    QCheckBox* m_useProxy;
    QLabel* m_addressLabel;
    QLineEdit* m_address;
    QLabel* m_portLabel;
    QSpinBox* m_port;
    QLabel* m_userLabel;
    QLineEdit* m_user;
    QLabel* m_passwordLabel;
    QLineEdit* m_password;
    QLabel* m_exceptionsLabel;
    QLineEdit* m_exceptions;
    QLabel* m_error;
    bool m_hasStoredPassword;
    bool m_loading;
};

} // namespace tq
