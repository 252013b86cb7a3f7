/*
 * Holds a list of certificates exactly as it was handed in. The order is the caller's, and the
 * first element is the one answered as the end certificate.
 */
#include "nettls/SslCertificateChain.h"

namespace tq {

SslCertificateChain::SslCertificateChain() = default;

SslCertificateChain::SslCertificateChain(const QList<QSslCertificate>& certificates)
    : m_certificates(certificates)
{
}

bool SslCertificateChain::isEmpty() const
{
    return m_certificates.isEmpty();
}

QSslCertificate SslCertificateChain::endCertificate() const
{
    return m_certificates.isEmpty() ? QSslCertificate() : m_certificates.first();
}

QList<QSslCertificate> SslCertificateChain::certificates() const
{
    return m_certificates;
}

} // namespace tq
