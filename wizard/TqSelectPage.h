#pragma once

#include "devicestore/NodeView.h"
#include "wizard/TqWizardPage.h"

#include <QPointer>
#include <QStringList>

class QLabel;
class TqSelectWidget;

namespace tq {
class BackupManager;
class NetworkManager;
} // namespace tq

// Page 1: the cameras to take into use, chosen in the camera list. The
// page keeps selectedNodes equal to the list's selection and refuses more
// cameras than the wizard may add. Next brings selected cameras whose
// network does not fit the local network into it, asks the user to
// confirm the choice and captures the current configuration of every
// selected camera not captured before (so that it can be restored when the
// camera is removed); only then does the wizard move on. Alt+Next skips
// the camera work.
//
// While the capture runs the list takes no input, so the cameras captured
// are the cameras chosen. A capture that fails for some cameras is not
// passed over: the user is asked whether to go on without their backup;
// staying, the next Next captures only the cameras still missing.
class TqSelectPage : public TqWizardPage
{
    Q_OBJECT
public:
    TqSelectPage(TqWizardData* data, const tq::NodeViewPtr& nodes, int maxNodes, const QStringList& currentNodes,
                 const QStringList& newNodes, QWidget* parent = nullptr);
    ~TqSelectPage() override;

    void initializePage() override;
    void cleanupPage() override;
    bool validatePage() override;
    bool isComplete() const override;

    TqSelectWidget* selectWidget() const { return m_list; }

public slots:
    void selectionChanged();
    void configureNetworks(const tq::NodeIDList& cameras, bool inform);
    void configureNetworks(const tq::NodeIDList& cameras);
    void networkConfigured(const tq::NodeID& camera, bool ok);
    void networksConfigured(bool ok);
    void nodesBackuped(bool ok);

private:
    bool confirmSelection();
    bool backupSelectedCameras(const QStringList& cameras);
    bool continueWithoutBackup(const QStringList& failed);
    void connectList(bool on);
    void setListFrozen(bool frozen);
    bool isCurrent() const;

    tq::NodeViewPtr m_nodes;
    int m_maxNodes;
    bool m_backupDone;
    TqSelectWidget* m_list;
    QLabel* m_hint;
    QPointer<tq::NetworkManager> m_networkManager;
    QPointer<tq::BackupManager> m_backupManager;
    QStringList m_capturing; // the cameras of the capture under way
};
