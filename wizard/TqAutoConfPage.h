#pragma once

#include "TStatusInfo.h"
#include "EPropertySet.h"
#include "devicestore/NodeView.h"
#include "wizard/TqWizardPage.h"

#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;

namespace tq {
class ConfigurationManager;
class NodeWidget;
} // namespace tq

// Page 6: the automatic configuration of the concierge door stations. One
// door station, the master camera, configures itself and the other door
// stations and remote stations of the local network. The page lets the
// user pick the master when there is a choice, runs the configuration,
// asks the user to train the current door station's Keypad or Chimlet
// module, and reads that door station again; Next is enabled once that
// read has come in. A failed configuration or read is told and may be
// started again. Below the start button the page says what the last run
// configured and whether it worked.
class TqAutoConfPage : public TqWizardPage
{
    Q_OBJECT
public:
    TqAutoConfPage(TqWizardData* data, const tq::NodeViewPtr& usedNodes, QWidget* parent = nullptr);
    ~TqAutoConfPage() override;

    void initializePage() override;
    void cleanupPage() override;
    bool validatePage() override;
    bool isComplete() const override;

    tq::NodeID masterNode() const { return m_master; }
    tq::ConfigurationManager* configurationManager() const { return m_manager; }

public slots:
    void showPreview(int index);
    void startAutoConf();
    void autoConfigurationDone(const tq::NodeID& camera, bool ok);
    void autoConfigurationCancelled();
    void retrieveStatus(bool ok, tq::EPropertySet set, tq::ArcStatusInfo status);
    void conciergeStatus(bool ok, tq::SessionStatusInfo status);

protected:
    void nodeActivated(const tq::NodeID& camera) override;
    void nodeRetrieved(const tq::NodeID& camera) override;

private:
    enum EModule { eKeypad, eChimlet };

    void askModuleTraining(const tq::NodeID& camera, EModule module);
    void askKeypadTraining(const tq::NodeID& camera);
    void askChimletTraining(const tq::NodeID& camera);
    void readCurrentDoorStation();
    void readAnswered(const tq::NodeID& camera, bool ok);
    QStringList usedNodes() const;
    void showResult(const QString& text);
    QString succeededText(const tq::NodeID& master) const;

    tq::NodeViewPtr m_usedNodes;
    tq::NodeID m_master;
    QStringList m_candidates;
    QWidget* m_choice;
    QComboBox* m_masterCombo;
    tq::NodeWidget* m_preview;
    QPushButton* m_startButton;
    // What the last run configured and whether it worked.
    QLabel* m_result;
    bool m_complete;
    // The door station read after the configuration; empty when no read
    // runs.
    tq::NodeID m_reading;
    // A read of it failed; told once all reads are in.
    bool m_readFailed;
    tq::ConfigurationManager* m_manager;
};
