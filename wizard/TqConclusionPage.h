#pragma once

#include "wizard/TqWizardPage.h"

class QListWidget;

// Page 11: the summary of the cameras taken into use.
class TqConclusionPage : public TqWizardPage
{
    Q_OBJECT
public:
    TqConclusionPage(TqWizardData* data, QWidget* parent = nullptr);
    ~TqConclusionPage() override;

    void initializePage() override;

private:
    QListWidget* m_list;
};
