#pragma once

#include <QWidget>

class Ui_SIPWidget;

namespace tq {

// One SIP account of the options dialog's VoIP page: user name, local
// (peer-to-peer) or registered account, id, password, registrar and the
// outbound-proxy choice. A new account (the trailing "New Account" tab) is
// never written until the dialog takes it into use.
class TqSIPWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TqSIPWidget(QWidget* parent = nullptr);
    ~TqSIPWidget() override;

    Ui_SIPWidget* ui() const;
    bool isNewAccount() const;
    void setNewAccount(bool isNew);

signals:
    void setVOIPDirty();
    void sipAddressChanged();

public slots:
    // Hides the address row while user name and registrar are both empty;
    // tells the dialog to show the address again in every case.
    void sipAddress();

private:
    Ui_SIPWidget* m_ui;
    bool m_newAccount = true;
};

} // namespace tq
