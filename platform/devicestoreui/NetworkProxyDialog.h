#pragma once

#include <QDialog>

class QDialogButtonBox;

namespace tq {

class NetworkProxyWidget;

// The proxy editor as a dialog: OK stores the proxy of the active network
// environment (and stays open when it is refused), Cancel leaves it.
// Object names: "proxyWidget", "buttonBox".
class NetworkProxyDialog : public QDialog
{
    Q_OBJECT
public:
    explicit NetworkProxyDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~NetworkProxyDialog() override;

    NetworkProxyWidget* proxyWidget() const;

public slots:
    void accept() override;

private:
    NetworkProxyWidget* m_proxyWidget;
    QDialogButtonBox* m_buttons;
};

} // namespace tq
