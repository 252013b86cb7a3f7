#pragma once

#include "wizard/TqWizardPage.h"

class TqResetWidget;

// Page 2: how far the wizard takes the selected cameras over (the shared
// record's integration mode). Quick Start makes this the last page.
class TqResetPage : public TqWizardPage
{
    Q_OBJECT
public:
    TqResetPage(TqWizardData* data, QWidget* parent = nullptr);
    ~TqResetPage() override;

    void initializePage() override;
    bool validatePage() override;

    // The note on the preselected integration mode, for the help text.
    QString noteText() const;

public slots:
    void resetModeChanged();

private:
    TqResetWidget* m_widget;
};
