#pragma once

#include "devicestore/NodeView.h"
#include "wizard/TqWizardNodePage.h"

// Page 9: the bells and bell rules of a door station of the per-camera
// loop. For now it shows the camera's preview.
class TqDoorBellPage : public TqWizardNodePage
{
    Q_OBJECT
public:
    TqDoorBellPage(TqWizardData* data, const tq::NodeViewPtr& usedNodes, QWidget* parent = nullptr);
    ~TqDoorBellPage() override;

protected:
    void setNode(const tq::NodeID& camera) override;

private:
    tq::NodeViewPtr m_usedNodes;
};
