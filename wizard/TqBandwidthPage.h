#pragma once

#include "wizard/TqWizardPage.h"

class QSpinBox;

// Page 3: control mode (tq::ENodeControl) and bandwidth class
// (tq::ENodeBandwidth) of the cameras, as the wizard's fields
// "bandwidth.control" and "bandwidth.bandwidth".
class TqBandwidthPage : public TqWizardPage
{
    Q_OBJECT
public:
    TqBandwidthPage(TqWizardData* data, QWidget* parent = nullptr);
    ~TqBandwidthPage() override;

private:
    QSpinBox* m_control;
    QSpinBox* m_bandwidth;
};
