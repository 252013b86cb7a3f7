/*
 * Keeps certificates in the order they were added, passing over null ones and those already
 * present. The signing store is a single static object, built on the first request for it.
 */
#include "nettls/CertificateStore.h"

namespace tq {

CertificateStore::CertificateStore() = default;

CertificateStore::~CertificateStore() = default;

CertificateStore* CertificateStore::signCertStore()
{
    static CertificateStore store;
    return &store;
}

QList<QSslCertificate> CertificateStore::certificates() const
{
    return m_certificates;
}

void CertificateStore::addCertificate(const QSslCertificate& certificate)
{
    if (!certificate.isNull() && !m_certificates.contains(certificate))
        m_certificates.append(certificate);
}

} // namespace tq
