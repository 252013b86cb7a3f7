/*
 * Answers Qt's question which proxy a connection takes. Proxies are kept in the order added and
 * exceptions as trimmed text; queryProxy reads both lists each time it is asked, so a change
 * counts from the next query on. Exception entries are interpreted only when a host is matched
 * against them.
 */
#include "nethttp/NetworkProxyFactoryQt.h"

#include <QHostAddress>

namespace tq {

NetworkProxyFactoryQt::NetworkProxyFactoryQt() = default;

NetworkProxyFactoryQt::~NetworkProxyFactoryQt() = default;

void NetworkProxyFactoryQt::addProxy(const QNetworkProxy& proxy)
{
    m_proxies.append(proxy);
}

QList<QNetworkProxy> NetworkProxyFactoryQt::proxies() const
{
    return m_proxies;
}

void NetworkProxyFactoryQt::setExceptions(const QStringList& exceptions)
{
    // The new list replaces the old one; blank entries are dropped.
    m_exceptions.clear();
    for (const QString& exception : exceptions) {
        const QString trimmed = exception.trimmed();
        if (!trimmed.isEmpty())
            m_exceptions.append(trimmed);
    }
}

QStringList NetworkProxyFactoryQt::exceptions() const
{
    return m_exceptions;
}

bool NetworkProxyFactoryQt::isException(const QString& host) const
{
    const QString name = host.trimmed().toLower();
    if (name.isEmpty())
        return false;
    QHostAddress address;
    const bool isAddress = address.setAddress(name);
    for (const QString& exception : m_exceptions) {
        const QString entry = exception.toLower();
        // An entry with a slash counts only as a network. It can match a host given as an address,
        // never a name, since no name is resolved here; text that does not parse as a subnet
        // matches nothing.
        if (entry.contains(QLatin1Char('/'))) {
            const QPair<QHostAddress, int> subnet = QHostAddress::parseSubnet(entry);
            if (isAddress && !subnet.first.isNull() && address.isInSubnet(subnet))
                return true;
            continue;
        }
        QString domain;
        if (entry.startsWith(QLatin1String("*.")))
            domain = entry.mid(2);
        else if (entry.startsWith(QLatin1Char('.')))
            domain = entry.mid(1);
        if (!domain.isEmpty()) {
            // The dot put before the domain keeps "notexample.com" from matching "*.example.com",
            // while "cam.example.com" does.
            if (name == domain || name.endsWith(QLatin1Char('.') + domain))
                return true;
            continue;
        }
        if (name == entry)
            return true;
    }
    return false;
}

QList<QNetworkProxy> NetworkProxyFactoryQt::queryProxy(const QNetworkProxyQuery& query)
{
    const QString host = query.peerHostName().trimmed().toLower();
    QHostAddress address;
    const bool local = host == QLatin1String("localhost") || (address.setAddress(host) && address.isLoopback());
    // A direct connection is told as one NoProxy entry, so the answer is never an empty list.
    if (m_proxies.isEmpty() || query.queryType() == QNetworkProxyQuery::TcpServer || local || isException(host))
        return QList<QNetworkProxy>{ QNetworkProxy(QNetworkProxy::NoProxy) };
    return m_proxies;
}

} // namespace tq
