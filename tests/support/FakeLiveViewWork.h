#pragma once

#include "control/LiveViewWork.h"
#include "support/CallJournal.h"

namespace orvanetest {

// The work of other families as a family asks for it: every request goes
// into the journal and does nothing else; no other family's control modes
// and no mounting lists.
class FakeLiveViewWork : public LiveViewWork
{
public:
    // Explicit, so a journal is not silently turned into this class where a LiveViewWork is
    // expected.
    explicit FakeLiveViewWork(CallJournal& journal);
    ~FakeLiveViewWork() override;

    void applyLayoutSize(int size) override;
    void layoutGeometry(int size) override;
    void arrangeCameraOverview(int size) override;
    // No main camera is remembered; the call does not touch the shared state either, so a test
    // that needs a new main camera must set it there itself.
    void setMainNode(const tq::NodeID& id, bool retrieve, bool force) override;
    void startViewing(bool extraImages, bool start) override;
    void arrangeSecondView() override;
    void closeSecondView() override;
    void setAlarmBehaviour() override;
    void setDisplayMode() override;
    void switchMainNode(const tq::NodeID& id, bool force) override;
    void addNewNodes(const tq::NodeIDList& nodes) override;
    void getNewNodes(const tq::NodeIDList& nodes) override;
    void fillCameraOverview() override;
    void connectAudioActions() override;
    void enableImageActions(const tq::NodeID& id) override;
    void updatePTZActions() override;
    void changeDisplayMode(const QString& mode, bool commit) override;
    void showActiveEyeFrame() override;
    void hideBusyState(const tq::NodeID& id) override;
    void hideBusyBackgroundState(const tq::NodeID& id) override;
    void updateAudioActions(const tq::NodeID& id) override;
    void showPrivacyState(bool on) override;
    // The entry holds the action's number and the count of addressees; profiles do not appear in
    // it.
    void fillBellProfileMenu(EApplAction action, const QMap<long, tq::SBellAddressee>& addressees,
                             const QMap<long, tq::SBellProfiles>& profiles) override;
    void nodesForUpdate() override;
    void showSecondViewName(const tq::NodeID& id) override;
    void openSecondView(int kind) override;
    void updateNodeLabels(const tq::NodeID& id) override;
    void updatePrivacyAction(const tq::NodeID& id) override;
    void enableConciergeActions(const tq::NodeID& id) override;
    // Recorded as "retrieveActions", the cameras family's name for it.
    void retrieveNodeActions(const tq::NodeID& id, bool enable) override;
    void connectNodeStore() override;
    void setImageQualityMode(EControlMode mode) override;
    void setFrameRateMode(EControlMode mode) override;
    void applyMountingMode(EControlMode mode) override;
    // The modes are joined by spaces into one argument, so an empty vector gives one empty text.
    void setControlModesStatusTip(const QVector<EControlMode>& modes) override;
    // Returns an empty list whatever is asked and leaves no entry, so a test cannot see from the
    // journal that it was called.
    QList<EControlMode> currentControlModes(EControlMode mode, const bool* selected) const override;
    QVector<QList<EControlMode>> eyeControlModeMenus(EApplAction action) const override;
    void checkMountingActions(const tq::NodeID& id) override;
    void panoConfigModeActive(const tq::NodeID& id) override;
    void followCameraImageModes(const tq::NodeID& id) override;

private:
    // Not const, so the const queries cannot call it as it stands.
    void record(const char* name, const QStringList& arguments);

    // Not owned; it must live at least as long as this object.
    CallJournal& m_journal;
};

} // namespace orvanetest
