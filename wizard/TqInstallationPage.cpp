#include "wizard/TqInstallationPage.h"

#include <QVBoxLayout>

TqInstallationPage::TqInstallationPage(TqWizardData* data, QWidget* parent)
    : TqWizardNodePage(data, parent)
{
    setObjectName(QStringLiteral("TqInstallationPage"));
    setTitle(tr("Setup Camera Installation"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(createPreview());
    layout->addStretch();
}

TqInstallationPage::~TqInstallationPage() = default;

void TqInstallationPage::setNode(const tq::NodeID& camera)
{
    TqWizardNodePage::setNode(camera);
    setTitle(tr("Setup Camera Installation: %1").arg(nodeName()));
}
