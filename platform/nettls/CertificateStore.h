#pragma once

#include <QList>
#include <QSslCertificate>

namespace tq {

// A store of certificates the program trusts. The signing store is the one
// the program checks cameras' signed answers against; the stand-in holds
// no certificates until one is added.
class CertificateStore
{
public:
    CertificateStore();
    ~CertificateStore();

    // The process's signing store (never null).
    static CertificateStore* signCertStore();

    QList<QSslCertificate> certificates() const;
    void addCertificate(const QSslCertificate& certificate);

private:
    QList<QSslCertificate> m_certificates;
};

} // namespace tq
