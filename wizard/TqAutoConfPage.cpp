#include "wizard/TqAutoConfPage.h"

TqAutoConfPage::TqAutoConfPage(TqWizardData* data, const tq::NodeViewPtr& usedNodes, QWidget* parent)
    : TqWizardPage(data, parent)
    , m_usedNodes(usedNodes)
{
    setObjectName(QStringLiteral("TqAutoConfPage"));
    setTitle(tr("Automatic Configuration"));
    setSubTitle(tr("You should now start the <b>Automatic Configuration</b> to correctly initialize your door "
                   "station(s)."));
}

TqAutoConfPage::~TqAutoConfPage() = default;
