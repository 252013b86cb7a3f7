#pragma once

#include "wizard/TqWizardPage.h"

#include <QPointer>

class QScrollArea;

// Page 11: the summary of the cameras taken into use, each with its model
// and firmware and, for a concierge door station, the extension modules
// found and whether the Keypad is trained; a disclosure button folds each
// camera's details away. The page changes nothing.
class TqConclusionPage : public TqWizardPage
{
    Q_OBJECT
public:
    TqConclusionPage(TqWizardData* data, QWidget* parent = nullptr);
    ~TqConclusionPage() override;

    void initializePage() override;
    void cleanupPage() override;

    // The camera's details as rich text (camera texts escaped); empty for a
    // camera that is not an IP device of the store.
    QString nodeSummary(const tq::NodeID& camera);

private:
    QScrollArea* m_scrollArea;
    QPointer<QWidget> m_content;
};
