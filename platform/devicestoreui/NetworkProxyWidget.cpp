/*
 * Edits the proxy settings held by NodeDB and can install them as Qt's proxy for the application.
 * setup() loads the stored proxy into the fields, user edits pass through userChanged(), which
 * emits setDirty, and apply() checks the fields and writes them back. The stored password does not
 * enter the field; m_hasStoredPassword only controls the hint shown there. setApplicationProxy()
 * works from the stored proxy, not from the fields, so typed values count only after apply().
 */
#include "devicestoreui/NetworkProxyWidget.h"

#include "LogQt.h"
#include "LogStream.h"
#include "devicestore/NodeDB.h"
#include "nethttp/NetworkProxyFactoryQt.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QUrl>

namespace tq {

namespace {

// Accepts an IP address or a host name. The address is tried first, because an IPv6 address has
// colons that the name pattern does not allow.
bool isUsableHost(const QString& text)
{
    if (text.isEmpty() || text.size() > 253)
        return false;
    QHostAddress address;
    if (address.setAddress(text))
        return true;
    static const QRegularExpression hostName(QRegularExpression::anchoredPattern(
        QStringLiteral("[A-Za-z0-9]([A-Za-z0-9-]{0,62})(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,62}))*")));
    return hostName.match(text).hasMatch();
}

} // namespace

NetworkProxyWidget::NetworkProxyWidget(QWidget* parent)
    : QWidget(parent)
    , m_useProxy(new QCheckBox(this))
    , m_addressLabel(new QLabel(this))
    , m_address(new QLineEdit(this))
    , m_portLabel(new QLabel(this))
    , m_port(new QSpinBox(this))
    , m_userLabel(new QLabel(this))
    , m_user(new QLineEdit(this))
    , m_passwordLabel(new QLabel(this))
    , m_password(new QLineEdit(this))
    , m_exceptionsLabel(new QLabel(this))
    , m_exceptions(new QLineEdit(this))
    , m_error(new QLabel(this))
    , m_hasStoredPassword(false)
    , m_loading(false)
{
    m_useProxy->setObjectName(QStringLiteral("useProxyCheckBox"));
    m_address->setObjectName(QStringLiteral("addressLineEdit"));
    m_port->setObjectName(QStringLiteral("portSpinBox"));
    m_port->setRange(1, 65535);
    m_user->setObjectName(QStringLiteral("userLineEdit"));
    m_password->setObjectName(QStringLiteral("passwordLineEdit"));
    m_password->setEchoMode(QLineEdit::Password);
    m_exceptions->setObjectName(QStringLiteral("exceptionsLineEdit"));
    m_error->setObjectName(QStringLiteral("errorLabel"));
    m_error->setWordWrap(true);
    m_error->setTextFormat(Qt::PlainText);
    m_error->hide();

    QFormLayout* layout = new QFormLayout(this);
    layout->addRow(m_useProxy);
    layout->addRow(m_addressLabel, m_address);
    layout->addRow(m_portLabel, m_port);
    layout->addRow(m_userLabel, m_user);
    layout->addRow(m_passwordLabel, m_password);
    layout->addRow(m_exceptionsLabel, m_exceptions);
    layout->addRow(m_error);
    retranslateUi();

    // textEdited comes only from typing, but toggled and valueChanged also fire when setup() sets
    // the values. As setup() runs after these connections, m_loading is needed to keep loading
    // from being reported as an edit.
    connect(m_useProxy, &QCheckBox::toggled, this, &NetworkProxyWidget::userChanged);
    connect(m_address, &QLineEdit::textEdited, this, &NetworkProxyWidget::userChanged);
    connect(m_port, QOverload<int>::of(&QSpinBox::valueChanged), this, &NetworkProxyWidget::userChanged);
    connect(m_user, &QLineEdit::textEdited, this, &NetworkProxyWidget::userChanged);
    connect(m_password, &QLineEdit::textEdited, this, &NetworkProxyWidget::userChanged);
    connect(m_exceptions, &QLineEdit::textEdited, this, &NetworkProxyWidget::userChanged);
    setup();
}

NetworkProxyWidget::~NetworkProxyWidget() = default;

void NetworkProxyWidget::retranslateUi()
{
    m_useProxy->setText(tr("Use a proxy server for HTTP connections"));
    m_addressLabel->setText(tr("Address:"));
    m_portLabel->setText(tr("Port:"));
    m_userLabel->setText(tr("User name:"));
    m_passwordLabel->setText(tr("Password:"));
    m_exceptionsLabel->setText(tr("No proxy for:"));
    m_exceptions->setPlaceholderText(tr("camera.local, *.example.com, 192.168.0.0/16"));
    // Depends on m_hasStoredPassword, so setup() sets that flag before it calls this method.
    m_password->setPlaceholderText(m_hasStoredPassword ? tr("(unchanged)") : QString());
}

// Replaces whatever is in the fields with the stored proxy, so edits not yet applied are lost.
void NetworkProxyWidget::setup()
{
    m_loading = true;
    const GlobalNetworkProxy proxy = NodeDB::getDB()->globalProxy();
    m_useProxy->setChecked(proxy.useProxy());
    m_address->setText(proxy.address());
    // With no port stored, 8080 is offered; the spin box cannot hold 0.
    m_port->setValue(proxy.port() > 0 ? proxy.port() : 8080);
    m_user->setText(proxy.user());
    m_password->clear();
    m_hasStoredPassword = !proxy.password().isEmpty();
    m_exceptions->setText(proxy.exceptions().join(QStringLiteral(", ")));
    if (proxy.passwordUnreadable()) {
        m_error->setText(tr("The stored proxy login could not be read. Please enter user name and password again."));
        m_error->show();
    } else {
        m_error->clear();
        m_error->hide();
    }
    retranslateUi();
    updateEnabled();
    m_loading = false;
}

bool NetworkProxyWidget::apply()
{
    const QString address = m_address->text().trimmed();
    // The address is checked only when the proxy is switched on. When it is off, an empty or
    // unfinished address is stored as it stands.
    if (m_useProxy->isChecked() && !isUsableHost(address)) {
        m_error->setText(tr("Please enter the name or the IP address of the proxy server."));
        m_error->show();
        return false;
    }
    // Starts from the stored proxy instead of a new one, so that a password left untouched is
    // carried over.
    GlobalNetworkProxy proxy = NodeDB::getDB()->globalProxy();
    proxy.setUseProxy(m_useProxy->isChecked());
    proxy.setAddress(address);
    proxy.setPort(quint16(m_port->value()));
    proxy.setUser(m_user->text().trimmed());
    // An empty password field keeps the stored password (or the mark that
    // it could not be read); without a user there is no login at all.
    if (!m_password->text().isEmpty())
        proxy.setPassword(m_password->text());
    else if (proxy.user().isEmpty() && !proxy.passwordUnreadable())
        proxy.setPassword(QString());
    QStringList exceptions;
    for (const QString& item : m_exceptions->text().split(QLatin1Char(','))) {
        if (!item.trimmed().isEmpty())
            exceptions.append(item.trimmed());
    }
    proxy.setExceptions(exceptions);
    NodeDB::getDB()->setGlobalProxy(proxy);
    m_error->clear();
    m_error->hide();
    return true;
}

// Has to be called for the stored proxy to reach Qt, as apply() does not call it.
void NetworkProxyWidget::setApplicationProxy()
{
    const GlobalNetworkProxy proxy = NodeDB::getDB()->globalProxy();
    NetworkProxyFactoryQt* factory = new NetworkProxyFactoryQt;
    // When the proxy is off or has no address, the factory stays without one but is still
    // installed, so that an earlier proxy does not remain in force.
    if (proxy.useProxy() && !proxy.address().isEmpty()) {
        factory->addProxy(QNetworkProxy(QNetworkProxy::HttpProxy, proxy.address(), proxy.port(), proxy.user(),
                                        proxy.password()));
        factory->setExceptions(proxy.exceptions());
        // The log line gets the address and the port, not the user name or the password.
        TQ_LOG(1) << L"NetworkProxyWidget::setApplicationProxy - " << proxy.address() << L":" << int(proxy.port());
    }
    // Qt takes ownership of the factory and deletes the previous one.
    QNetworkProxyFactory::setApplicationProxyFactory(factory);
}

void NetworkProxyWidget::userChanged()
{
    if (m_loading)
        return;
    updateEnabled();
    emit setDirty();
}

// Only the fields are switched, never the check box, which must remain usable to turn the proxy on
// again. Disabled fields keep their contents, and apply() still stores them.
void NetworkProxyWidget::updateEnabled()
{
    const bool on = m_useProxy->isChecked();
    for (QWidget* widget : { static_cast<QWidget*>(m_address), static_cast<QWidget*>(m_port),
                             static_cast<QWidget*>(m_user), static_cast<QWidget*>(m_password),
                             static_cast<QWidget*>(m_exceptions) })
        widget->setEnabled(on);
}

} // namespace tq
