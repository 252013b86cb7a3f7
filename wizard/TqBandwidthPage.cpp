#include "wizard/TqBandwidthPage.h"

#include <QFormLayout>
#include <QSpinBox>

TqBandwidthPage::TqBandwidthPage(TqWizardData* data, QWidget* parent)
    : TqWizardPage(data, parent)
    , m_control(new QSpinBox)
    , m_bandwidth(new QSpinBox)
{
    setObjectName(QStringLiteral("TqBandwidthPage"));
    setTitle(tr("Configure Access Mode"));
    setSubTitle(tr("Control Mode and Bandwidth affect how your cameras will be accessed."));
    m_control->setObjectName(QStringLiteral("controlSpinBox"));
    m_control->setRange(0, 2);
    m_bandwidth->setObjectName(QStringLiteral("bandwidthSpinBox"));
    m_bandwidth->setRange(0, 3);
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("Control mode:"), m_control);
    layout->addRow(tr("Bandwidth:"), m_bandwidth);
    registerField(QStringLiteral("bandwidth.control"), m_control);
    registerField(QStringLiteral("bandwidth.bandwidth"), m_bandwidth);
}

TqBandwidthPage::~TqBandwidthPage() = default;
