/*
 * Puts the integration choice on a wizard page and copies the checked mode into the shared wizard
 * record, at each change and again when the page is validated. On entry the widget gets the
 * selected cameras, preselects a mode and signals it, so the record is filled before the user
 * touches a button.
 */
#include "wizard/TqResetPage.h"

#include "wizard/TqResetWidget.h"
#include "wizard/TqWizardData.h"

#include <QVBoxLayout>

TqResetPage::TqResetPage(TqWizardData* data, QWidget* parent)
    : TqWizardPage(data, parent)
    , m_widget(new TqResetWidget(this))
{
    setObjectName(QStringLiteral("TqResetPage"));
    setTitle(tr("Select Integration with Orvane"));
    setSubTitle(tr("In order to work properly with %1, it is highly recommended to completely integrate the camera(s) "
                   "with %1.")
                    .arg(coloredName()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_widget);
    connect(m_widget, SIGNAL(resetModeChanged()), this, SLOT(resetModeChanged()));
    // Connected after the slot above: Qt serves direct connections in the order they were made, so
    // the mode and the final-page flag are new before the page order is shown.
    connect(m_widget, SIGNAL(resetModeChanged()), this, SIGNAL(showPagesOrder()));
}

TqResetPage::~TqResetPage() = default;

void TqResetPage::initializePage()
{
    m_widget->setNodes(wizardData()->selectedNodes);
}

bool TqResetPage::validatePage()
{
    wizardData()->integrationMode = m_widget->resetMode();
    return true;
}

QString TqResetPage::noteText() const
{
    return m_widget->noteText();
}

void TqResetPage::resetModeChanged()
{
    wizardData()->integrationMode = m_widget->resetMode();
    setFinalPage(wizardData()->integrationMode == QuickStart);
}
