/*
 * Wraps the proxy widget in a dialog with OK and Cancel. Loading, checking and storing are left to
 * the widget, which reads the stored proxy when it is constructed.
 */
#include "devicestoreui/NetworkProxyDialog.h"

#include "devicestoreui/NetworkProxyWidget.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace tq {

NetworkProxyDialog::NetworkProxyDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_proxyWidget(new NetworkProxyWidget(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setWindowTitle(tr("Proxy Server"));
    m_proxyWidget->setObjectName(QStringLiteral("proxyWidget"));
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    QVBoxLayout* layout = new QVBoxLayout(this);
    layout->addWidget(m_proxyWidget);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &NetworkProxyDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &NetworkProxyDialog::reject);
}

NetworkProxyDialog::~NetworkProxyDialog() = default;

NetworkProxyWidget* NetworkProxyDialog::proxyWidget() const
{
    return m_proxyWidget;
}

// apply() returns false when it refuses the input and shows the reason in the widget itself, so
// the dialog only has to stay open for the user to correct it.
void NetworkProxyDialog::accept()
{
    if (m_proxyWidget->apply())
        QDialog::accept();
}

} // namespace tq
