#pragma once

#include "wizard/TqWizardNodePage.h"

// Page 8: the equipment of a door station of the per-camera loop (bell
// modules, position sensors). For now it shows the camera's preview.
class TqHardwarePage : public TqWizardNodePage
{
    Q_OBJECT
public:
    TqHardwarePage(TqWizardData* data, QWidget* parent = nullptr);
    ~TqHardwarePage() override;

protected:
    void setNode(const tq::NodeID& camera) override;
};
