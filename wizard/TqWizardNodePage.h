#pragma once

#include "wizard/TqWizardPage.h"

#include <QStringList>

class QHBoxLayout;

namespace tq {
class ConfigurationManager;
class NodeWidget;
} // namespace tq

// Base of the pages of the per-camera loop (installation, hardware, door
// bell): the page shows one camera at a time, the one at the loop's
// current position when the page is entered, with a small live preview
// that runs while the page is shown.
class TqWizardNodePage : public TqWizardPage
{
    Q_OBJECT
public:
    TqWizardNodePage(TqWizardData* data, QWidget* parent = nullptr);
    ~TqWizardNodePage() override;

    void initializePage() override;
    // Going back stops the preview; the page's fields keep what was typed.
    void cleanupPage() override;
    bool validatePage() override;
    bool leavePage() override;

    tq::NodeID node() const { return m_node; }
    tq::NodeWidget* preview() const { return m_preview; }

protected:
    virtual void setNode(const tq::NodeID& camera);
    // The camera's name in the device store (its id when it has none).
    QString nodeName() const;
    // The preview in a centred row, made on the first call; the page
    // places the row.
    QHBoxLayout* createPreview();
    void startPreview();
    void stopPreview();

    tq::ConfigurationManager* configurationManager() const { return m_configurationManager; }

    tq::NodeID m_node;
    QStringList m_completedNodes; // cameras this page was validated for
    QHBoxLayout* m_previewLayout;
    tq::NodeWidget* m_preview;
    int m_pendingConfigurations;
    bool m_configurationsCommitted;

private:
    tq::ConfigurationManager* m_configurationManager;
};
