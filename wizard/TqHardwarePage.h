#pragma once

#include "wizard/TqWizardNodePage.h"

class QCheckBox;
class QComboBox;
class QLabel;

// Page 8: the equipment of a door station of the per-camera loop: how many
// additional bell modules are attached, and whether door and lock position
// sensors are connected (for a concierge door station also to which signal
// input). The answers are kept per camera in the shared record. When the
// loop ends here ("Train Later" after the automatic configuration, so no
// door-bell page follows) the page commits the bell configuration of all
// door stations as patches.
class TqHardwarePage : public TqWizardNodePage
{
    Q_OBJECT
public:
    TqHardwarePage(TqWizardData* data, QWidget* parent = nullptr);
    ~TqHardwarePage() override;

    void cleanupPage() override;
    bool validatePage() override;
    bool isComplete() const override;
    bool leavePage() override;

public slots:
    void nodeRetrieved(const tq::NodeID& camera) override;
    void configChanged();
    void configurationCommitted(const tq::NodeID& camera, bool ok, bool reboot);
    void configurationsCommitted(bool ok, bool reboot);

protected:
    void showBusyState() override;
    void hideBusyState() override;
    void nodeActivated(const tq::NodeID& camera) override;
    void setNode(const tq::NodeID& camera) override;

private:
    void fillInputs(const tq::NodeID& camera);
    bool commitConfiguration();

    QLabel* m_bellModuleLabel;
    QComboBox* m_bellModules;
    QCheckBox* m_doorSensor;
    QCheckBox* m_lockSensor;
    QComboBox* m_doorInputs;
    QComboBox* m_lockInputs;
    bool m_retrieved;
    // The bell modules the camera has configured, read with its inputs:
    // what is stored when the page does not ask for them.
    long m_configuredModules;
};
