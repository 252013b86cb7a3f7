#pragma once

#include "TStatusInfo.h"
#include "sessionwindow/NodeHelper.h"
#include "TqTypes.h"
#include "EPropertySet.h"

#include <QVector>
#include <QWizardPage>

struct TqWizardData;

// Base of every page of the setup wizard: the shared record, and one chain
// of camera requests (activate the device, read the configuration session
// and, for a concierge door station, the concierge session, commit) whose
// outstanding reads and commits are counted. The page shows itself busy
// with every request started and idle when a count comes back to 0. Only
// the report of property set 36 (all sets done) counts; a report that has
// no request left to match does not take a count below 0.
class TqWizardPage : public QWizardPage, public virtual tq::NodeHelper
{
    Q_OBJECT
public:
    TqWizardPage(TqWizardData* data, QWidget* parent = nullptr);
    ~TqWizardPage() override;

    // Called by the wizard last when the page is left forward; false keeps
    // the wizard on the page.
    virtual bool leavePage();

    // The product's name as the wizard's texts show it.
    static QString coloredName();

    // Alt held by the user as the page is left or entered: the page skips
    // its camera work. In the wizard the Alt of a button's accelerator does
    // not count (TqWizardWidget::altHeld).
    bool altHeld() const;

    int pendingRetrieves() const { return m_pendingRetrieves; }
    int pendingCommits() const { return m_pendingCommits; }

signals:
    // The page's choice changed in a way that changes the pages that follow.
    void showPagesOrder();

public slots:
    void activateStatus(bool ok, tq::DeviceStatusInfo status);
    void retrieveStatus(bool ok, tq::EPropertySet set, tq::ArcStatusInfo status);
    void conciergeStatus(bool ok, tq::SessionStatusInfo status);
    void commitStatus(bool ok, tq::EPropertySet set, tq::ArcStatusInfo status);

protected:
    TqWizardData* wizardData() const { return m_data; }

    virtual void showBusyState();
    virtual void hideBusyState();
    // Activates the camera's device; nodeActivated follows when it is ready.
    virtual void activateNode(const tq::NodeID& camera);
    virtual void nodeActivated(const tq::NodeID& camera);
    // Reads the camera (activating its device first when it is not ready);
    // nodeRetrieved and conciergeRetrieved follow.
    virtual void retrieveNode(const tq::NodeID& camera);
    virtual void nodeRetrieved(const tq::NodeID& camera);
    virtual void conciergeRetrieved(const tq::NodeID& camera);
    // Commits the sets of a camera the page has read before; a camera the
    // page does not hold is left alone.
    void commitNode(const tq::NodeID& camera, const QVector<tq::EPropertySet>& sets, bool flag);

private:
    void startRequest(int* pending);
    void finishRequest(int* pending);

    TqWizardData* m_data;
    int m_pendingRetrieves;
    int m_pendingCommits;
};
