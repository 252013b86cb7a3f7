#pragma once

#include <QDialog>
#include <QList>
#include <QSslCertificate>

class QLabel;
class QListWidget;

namespace tq {

class CertificateStore;

// Shows the certificates of a store, one selected with its subject, issuer
// and validity. Read-only: nothing is added to or removed from the store.
// Object names: "certificateList", "detailsLabel".
class SslCertificateDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SslCertificateDialog(CertificateStore* store, QWidget* parent = nullptr);
    ~SslCertificateDialog() override;

    // Selects the certificate in the list; one the store lacks (a null one
    // included) leaves nothing selected and says so.
    void selectCert(const QSslCertificate& certificate);

private slots:
    void showSelected();

private:
    QList<QSslCertificate> m_certificates;
    QListWidget* m_list;
    QLabel* m_details;
};

} // namespace tq
