#pragma once

#include "wizard/TqWizardPage.h"

// Page 2: how far the wizard takes the cameras over. Until the choice of
// the integration mode is offered here, the page keeps the limited
// integration (the cameras' configuration stays).
class TqResetPage : public TqWizardPage
{
    Q_OBJECT
public:
    TqResetPage(TqWizardData* data, QWidget* parent = nullptr);
    ~TqResetPage() override;

    // The note on the chosen integration mode, for the help text; empty
    // while no mode is offered.
    QString noteText() const;
};
