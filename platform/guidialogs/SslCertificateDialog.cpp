/*
 * Shows a list of certificates and, below it, the details of the current one. The list is read
 * from the store once, in the constructor, so later changes to the store do not appear. Row
 * numbers of m_list double as indexes into m_certificates, so both must keep the same order and
 * length.
 */
#include "guidialogs/SslCertificateDialog.h"

#include "nettls/CertificateStore.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace tq {

namespace {

// A field can occur more than once in a certificate; its values are joined, and a missing field
// gives an empty text.
QString name(const QSslCertificate& certificate, QSslCertificate::SubjectInfo field, bool issuer)
{
    const QStringList values = issuer ? certificate.issuerInfo(field) : certificate.subjectInfo(field);
    return values.join(QStringLiteral(", "));
}

} // namespace

SslCertificateDialog::SslCertificateDialog(CertificateStore* store, QWidget* parent)
    : QDialog(parent)
    , m_certificates(store ? store->certificates() : QList<QSslCertificate>())
    , m_list(new QListWidget(this))
    , m_details(new QLabel(this))
{
    setWindowTitle(tr("Certificates"));
    m_list->setObjectName(QStringLiteral("certificateList"));
    m_details->setObjectName(QStringLiteral("detailsLabel"));
    // Certificate fields are the issuer's texts: shown as they are.
    m_details->setTextFormat(Qt::PlainText);
    m_details->setWordWrap(true);
    for (const QSslCertificate& certificate : qAsConst(m_certificates))
        m_list->addItem(name(certificate, QSslCertificate::CommonName, false));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::currentRowChanged, this, &SslCertificateDialog::showSelected);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(m_details);
    layout->addWidget(buttons);
    // No row is current yet, so this puts the "No certificate selected." text in place.
    showSelected();
}

SslCertificateDialog::~SslCertificateDialog() = default;

void SslCertificateDialog::selectCert(const QSslCertificate& certificate)
{
    // indexOf() gives -1 for an unknown certificate, and row -1 clears the current row.
    m_list->setCurrentRow(certificate.isNull() ? -1 : m_certificates.indexOf(certificate));
    // currentRowChanged is not emitted when the row stays the same, so the details are refreshed
    // here as well.
    showSelected();
}

void SslCertificateDialog::showSelected()
{
    const int row = m_list->currentRow();
    if (row < 0 || row >= m_certificates.size()) {
        m_details->setText(tr("No certificate selected."));
        return;
    }
    const QSslCertificate& certificate = m_certificates.at(row);
    // One arg() call with all four texts replaces the markers in a single pass, so a "%3" inside a
    // certificate name is not taken for a marker.
    m_details->setText(tr("Issued to: %1\nIssued by: %2\nValid from %3 to %4")
                           .arg(name(certificate, QSslCertificate::CommonName, false),
                                name(certificate, QSslCertificate::CommonName, true),
                                QLocale().toString(certificate.effectiveDate(), QLocale::ShortFormat),
                                QLocale().toString(certificate.expiryDate(), QLocale::ShortFormat)));
}

} // namespace tq
