#pragma once

#include <QStringList>
#include <QWizard>

namespace orvanetest {

// Ticks the cameras of ids in the camera list ("nodeList") of the wizard's
// selection page, as a user does; returns how many were found and ticked.
int tickCameras(QWidget* wizard, const QStringList& ids);

// Clicks one of the wizard's buttons, which must be visible and enabled
// (a failed check ends the calling test's step).
void pressWizardButton(QWizard& wizard, QWizard::WizardButton which);

// On the integration page (which must be the current page), clicks the
// radio button of that object name: "completeButton", "newOnlyButton",
// "limitedButton", "keepAutoButton" or "quickStartButton".
void chooseIntegration(QWizard& wizard, const char* buttonName);

} // namespace orvanetest
