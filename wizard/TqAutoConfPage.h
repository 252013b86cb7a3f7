#pragma once

#include "devicestore/NodeView.h"
#include "wizard/TqWizardPage.h"

// Page 6: the automatic configuration of the door stations. For now it only
// says what is to come.
class TqAutoConfPage : public TqWizardPage
{
    Q_OBJECT
public:
    TqAutoConfPage(TqWizardData* data, const tq::NodeViewPtr& usedNodes, QWidget* parent = nullptr);
    ~TqAutoConfPage() override;

private:
    tq::NodeViewPtr m_usedNodes;
};
