#pragma once

#include "wizard/TqWizardPage.h"

class QComboBox;

// Page 3: control mode (tq::ENodeControl) and bandwidth class
// (tq::ENodeBandwidth) of the cameras, as the wizard's fields
// "bandwidth.control" and "bandwidth.bandwidth" (the combo boxes' current
// index is the value).
class TqBandwidthPage : public TqWizardPage
{
    Q_OBJECT
public:
    TqBandwidthPage(TqWizardData* data, QWidget* parent = nullptr);
    ~TqBandwidthPage() override;

private:
    QComboBox* m_control;
    QComboBox* m_bandwidth;
};
