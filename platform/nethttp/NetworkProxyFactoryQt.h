#pragma once

#include <QList>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QStringList>

namespace tq {

// Proxy choice for the shared network access manager: the proxies added,
// except for the hosts of the exception list, which are reached directly.
// Without proxies every connection is direct. Listening sockets and
// connections to this machine (localhost, loopback addresses) never go
// through a proxy. Install it with QNetworkAccessManager::setProxyFactory,
// which takes ownership.
class NetworkProxyFactoryQt : public QNetworkProxyFactory
{
public:
    NetworkProxyFactoryQt();
    ~NetworkProxyFactoryQt() override;

    void addProxy(const QNetworkProxy& proxy);
    QList<QNetworkProxy> proxies() const;
    // Host names ("camera.local", case-insensitive), domains ("*.example.com"
    // or ".example.com", which include example.com itself) and networks
    // ("192.168.0.0/16", "fe80::/10").
    void setExceptions(const QStringList& exceptions);
    QStringList exceptions() const;
    bool isException(const QString& host) const;

    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query = QNetworkProxyQuery()) override;

private:
    QList<QNetworkProxy> m_proxies;
    QStringList m_exceptions;
};

} // namespace tq
