#include "wizard/TqResetPage.h"

TqResetPage::TqResetPage(TqWizardData* data, QWidget* parent)
    : TqWizardPage(data, parent)
{
    setObjectName(QStringLiteral("TqResetPage"));
    setTitle(tr("Select Integration with Orvane"));
    setSubTitle(tr("In order to work properly with %1, it is highly recommended to completely integrate the camera(s) "
                   "with %1.")
                    .arg(coloredName()));
}

TqResetPage::~TqResetPage() = default;

QString TqResetPage::noteText() const
{
    return QString();
}
