#pragma once

#include "TStatusInfo.h"
#include "EPropertySet.h"
#include "deviceproperties/SRemoteStations.h"
#include "devicestore/NodeView.h"
#include "wizard/TqWizardNodePage.h"

#include <QStringList>

class TqDoorBellWidget;

// Page 9: what a door station of the per-camera loop does when its bells
// ring. A door station without concierge gets rules per bell (the remote
// stations called), a concierge door station its addressees and bell
// profiles; the program's own list of remote stations is shared by all
// door stations and kept in the settings. The edits are kept per camera in
// the shared record; when the last camera of the loop leaves the page, the
// page writes the concierge door stations' sessions and commits the bells
// of all door stations as patches, and goes on once every commit has
// answered.
class TqDoorBellPage : public TqWizardNodePage
{
    Q_OBJECT
public:
    TqDoorBellPage(TqWizardData* data, const tq::NodeViewPtr& usedNodes, QWidget* parent = nullptr);
    ~TqDoorBellPage() override;

    void cleanupPage() override;
    bool validatePage() override;
    bool isComplete() const override;
    bool leavePage() override;

    TqDoorBellWidget* doorBellWidget() const { return m_doorBell; }

public slots:
    void rulesChanged();
    void configurationCommitted(const tq::NodeID& camera, bool ok, bool reboot);
    void configurationsCommitted(bool ok, bool reboot);
    void conciergeCommited(bool ok, tq::SessionStatusInfo status);
    void sessionCommitted(bool ok, tq::EPropertySet set, tq::ArcStatusInfo status);

protected:
    void setNode(const tq::NodeID& camera) override;
    void nodeActivated(const tq::NodeID& camera) override;
    void showBusyState() override;
    void hideBusyState() override;

private:
    void fillEditor(const tq::NodeID& camera);
    tq::SRemoteStations loadRemoteStations(const boost::shared_ptr<tq::INodeConfigSession>& session);
    bool storeBells(const tq::NodeID& camera);
    bool commitConfiguration();
    bool commitSessions();
    bool commitPatches();
    void goOnWhenDone();

    tq::NodeViewPtr m_usedNodes;
    TqDoorBellWidget* m_doorBell;
    tq::SRemoteStations m_remoteStations;
    // The editor shows the page's camera (its sessions have been read).
    bool m_filled;
};
