#pragma once

#include <QStringList>
#include <QMetaType>
#include <QWizard>

class QPushButton;

namespace orvanetest {

// Selects exactly the cameras of ids in the camera list ("nodesTreeView")
// of the wizard's selection page, as a user does: a click on the first
// one's row, Ctrl+clicks on the others. Returns how many of them were
// found and selected.
int selectCameras(QWidget* wizard, const QStringList& ids);

// Goes on from the selection page as a user does: Next, OK in the question
// that confirms the choice (titled with the application name), then waits
// until the cameras' configurations are captured and the wizard shows the
// next page. False when the wizard stays on the page.
bool passSelectionPage(QWizard& wizard, int timeoutMs = 5000);

// Clicks one of the wizard's buttons, which must be visible and enabled
// (a failed check ends the calling test's step).
void pressWizardButton(QWizard& wizard, QWizard::WizardButton which);

// How a user presses Next with Alt held: a click, Next's accelerator Alt+N,
// or Return while Next has the focus.
enum class AltNext { Click, Accelerator, Return };

// Presses Next with Alt as a user does and returns once the button's click
// is handled (Alt+N clicks the button a moment after the keys). The test
// makes the program see Alt held (FakeKeyboardState), as the user holds it.
void pressNextWithAlt(QWizard& wizard, AltNext how);

// Opens the menu of a push button with a click and picks the entry of that
// text with the keys, as a user does; false when the menu has no such entry.
bool chooseFromButtonMenu(QPushButton* button, const QString& entry);

// On the installation page (the current page): waits until the camera is
// read, then chooses the entry (e.g. "Ceiling (Horizontal mounting)") in
// the mounting menu of every lens shown. Returns how many lenses got it.
int chooseMountings(QWizard& wizard, const QString& entry);

// On the integration page (which must be the current page), clicks the
// radio button of that object name: "completeButton", "newOnlyButton",
// "limitedButton", "keepAutoButton" or "quickStartButton".
void chooseIntegration(QWizard& wizard, const char* buttonName);

// From the selection page to the configuration page (page 5) as a user
// does: the cameras chosen, the integration mode's radio button (see
// chooseIntegration) clicked on page 2, Next on pages 2 to 4, and Alt held
// into page 5, so that the cameras keep their configuration and the pages
// after it are what the caller tests. A failed step ends the calling
// test's step.
void walkToLayoutPageHoldingAlt(QWizard& wizard, const QStringList& ids, const char* integrationButton);

} // namespace orvanetest

Q_DECLARE_METATYPE(orvanetest::AltNext)
