#pragma once

#include <QList>
#include <QSslCertificate>

namespace tq {

// The certificates a peer presented, from the end certificate (the peer's
// own) to the one nearest the root.
class SslCertificateChain
{
public:
    SslCertificateChain();
    explicit SslCertificateChain(const QList<QSslCertificate>& certificates);

    bool isEmpty() const;
    // The peer's own certificate; a null certificate for an empty chain.
    QSslCertificate endCertificate() const;
    QList<QSslCertificate> certificates() const;

private:
    QList<QSslCertificate> m_certificates;
};

} // namespace tq
