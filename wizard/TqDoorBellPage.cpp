#include "wizard/TqDoorBellPage.h"

#include <QVBoxLayout>

TqDoorBellPage::TqDoorBellPage(TqWizardData* data, const tq::NodeViewPtr& usedNodes, QWidget* parent)
    : TqWizardNodePage(data, parent)
    , m_usedNodes(usedNodes)
{
    setObjectName(QStringLiteral("TqDoorBellPage"));
    setTitle(tr("Define Bells"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(createPreview());
    layout->addStretch();
}

TqDoorBellPage::~TqDoorBellPage() = default;

void TqDoorBellPage::setNode(const tq::NodeID& camera)
{
    TqWizardNodePage::setNode(camera);
    setTitle(tr("Define Bells: %1").arg(nodeName()));
}
