#include "wizard/TqHardwarePage.h"

#include <QVBoxLayout>

TqHardwarePage::TqHardwarePage(TqWizardData* data, QWidget* parent)
    : TqWizardNodePage(data, parent)
{
    setObjectName(QStringLiteral("TqHardwarePage"));
    setTitle(tr("Specify Door Station Equipment"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(createPreview());
    layout->addStretch();
}

TqHardwarePage::~TqHardwarePage() = default;

void TqHardwarePage::setNode(const tq::NodeID& camera)
{
    TqWizardNodePage::setNode(camera);
    setTitle(tr("Specify Door Station Equipment: %1").arg(nodeName()));
}
