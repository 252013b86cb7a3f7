#pragma once

#include "wizard/TqWizardNodePage.h"

// Page 7: the mounting and display modes of a hemispheric camera of the
// per-camera loop. For now it shows the camera's preview.
class TqInstallationPage : public TqWizardNodePage
{
    Q_OBJECT
public:
    TqInstallationPage(TqWizardData* data, QWidget* parent = nullptr);
    ~TqInstallationPage() override;

protected:
    void setNode(const tq::NodeID& camera) override;
};
