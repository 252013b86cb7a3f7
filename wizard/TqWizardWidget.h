#pragma once

#include "TqTypes.h"
#include "devicestore/NodeView.h"
#include "wizard/TqWizardData.h"

#include <QPointer>
#include <QStringList>
#include <QWizard>

class QLabel;
class QSettings;

namespace tq {
class BackupManager;
class LayoutEditor;
} // namespace tq

// The setup wizard that takes cameras into use, on the first run and when
// cameras are added later. Its pages share one record (TqWizardData). The
// pages follow one another as nextIdFor says; the installation, hardware
// and door-bell pages form a loop that shows each camera of the loop on its
// page in turn. Accepting writes the settings and the device store; cameras
// reconfigured in this run but not taken into use may be restored from
// their backup before the wizard closes.
class TqWizardWidget : public QWizard
{
    Q_OBJECT
public:
    enum EPageId {
        eSelectPage = 1,
        eResetPage = 2,
        eBandwidthPage = 3,
        eAccessPage = 4,
        eLayoutPage = 5,
        eAutoConfPage = 6,
        eInstallationPage = 7,
        eHardwarePage = 8,
        eDoorBellPage = 9,
        eConclusionPage = 11
    };

    // initialSetup: first run of the program; nodes: all cameras;
    // usedNodes: the cameras in use; maxNodes: how many may be added;
    // currentNodes: those already in use (not offered); newNodes: cameras
    // ticked at the start; layoutName: the layout the cameras are meant for.
    TqWizardWidget(bool initialSetup, const tq::NodeViewPtr& nodes, const tq::NodeViewPtr& usedNodes, int maxNodes,
                   const QStringList& currentNodes, const QStringList& newNodes, const QString& layoutName,
                   QWidget* parent = nullptr);
    ~TqWizardWidget() override;

    QString layoutName() const { return m_layoutName; }
    // The cameras the user chose, the master camera first once accepted.
    tq::NodeIDList selectedNodes() const;
    // The record the pages share.
    TqWizardData* data() { return &m_data; }
    // Whether the user holds Alt while Back or Next is being pressed (Alt
    // skips the camera work of the page left or entered). The Alt of the
    // buttons' own accelerators (Alt+N, Alt+B) only presses the button.
    bool altHeld() const;

    int nextId() const override;
    // The page that follows page `id` for the state in `data`; -1 when page
    // `id` finishes the wizard. Asks nothing of the pages and changes
    // nothing.
    static int nextIdFor(int id, const TqWizardData& data);
    bool validateCurrentPage() override;

    // Wizards alive at this moment; while there is one, lost cameras stay
    // in the device store.
    static int instanceCount;

    // Saves the device store (with the node views) through the application,
    // when it keeps one: the pages save a login as soon as a camera took
    // it, so that the store never lags behind what the cameras hold.
    static void saveDeviceStore();

public slots:
    void accept() override;
    void reject() override;
    void nextPage();
    void showHelp();
    void setObjectNames(int id);
    void initializePages(int id);
    void showPagesOrder();
    void nodesRestored(bool ok);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void createPages(int maxNodes, const QStringList& currentNodes, const QStringList& newNodes);
    void fitSubTitle();
    void stepLoop();
    void goToLoopPage(int target);
    void moveMasterCameraToFront();
    // Into the settings the caller writes: the layout's size and bar, the
    // camera lists and the access data (initial set-up).
    void createDefaultLayout(QSettings& settings, int level);
    void storeCameraAccess(QSettings& settings);
    // The chosen cameras' alarm sound, into the settings the caller writes.
    void storeAlarmSounds(QSettings& settings);
    // The chosen cameras' control mode and bandwidth in the device store
    // (in memory; accept saves it).
    void storeNodeSettings();
    // The cameras whose configuration this run changed: configured now or
    // before new access data asked for configuring them again.
    QStringList restorableNodes() const;
    bool offerConfigurationRestore();
    void restoreCapturedConfiguration();
    void restoreLogins(const tq::NodeIDList& cameras);
    QString helpText(int id) const;

    TqWizardData m_data;
    // How many pages the history held before the latest page change: fewer
    // now means the wizard went back.
    int m_visitedBefore;
    // The loop goes back through the history to a camera's page.
    bool m_passingBack;
    QString m_layoutName;
    tq::NodeViewPtr m_nodes;
    tq::NodeViewPtr m_usedNodes;
    QPointer<tq::BackupManager> m_backupManager;
    tq::LayoutEditor* m_layoutEditor;
    // A loop page entered going forward although the routing points
    // elsewhere: the page just left was validated already.
    int m_detourId;
    // Back or Next is being pressed through its accelerator.
    bool m_byAccelerator;
    // The header's subtitle, found once a page has shown its subtitle.
    QPointer<QLabel> m_subTitle;
};
