#pragma once

#include "control/LiveViewCameraFacts.h"
#include "control/LiveViewSessions.h"
#include "support/CallJournal.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>

namespace orvanetest {

// The cameras as a test gives them, both roles in one object (a test passes
// it as LiveViewCameraFacts and as LiveViewSessions): a camera's configuration
// session, the property sets it supports, its display mode and what it shows
// (any lens), the mountings it reports per lens, its node state (3,
// reachable, until set) and the address the window last saw it at. Commits,
// reads, observing and the property helpers are recorded
// ("commitNode(cam-01,0 2,1)", "showProperty(cam-01,0,33554435,1)") and
// answer as setHelperResult gives (default true). No camera has a display
// mode of its session, a preview size, formatting, recording-disk or
// concierge sessions, multi displays, lens or horizon correction or
// coordinates; a door station of the simulation has an intercom.
class FakeLiveViewSessions : public LiveViewCameraFacts, public LiveViewSessions
{
public:
    explicit FakeLiveViewSessions(CallJournal& journal);
    ~FakeLiveViewSessions() override;

    // ---- Set-up
    // getConfigSession answers the session given; supportsPropertySet and
    // supportsProperty answer from it.
    void setConfigSession(const tq::NodeID& id, const boost::shared_ptr<tq::INodeConfigSession>& session);
    // The property sets a camera supports (ahead of its session's).
    void setSupportedSets(const tq::NodeID& id, const QList<int>& sets);
    // What displayMode and multiViewShown answer for a camera (any lens).
    void setDisplayMode(const tq::NodeID& id, const QString& mode);
    void setMultiView(const tq::NodeID& id, bool shown);
    void setViewShown(const tq::NodeID& id, bool panorama, bool surround, bool onScreenControl);
    void setMounting(const tq::NodeID& id, int lens, EControlMode mounting);
    void setNodeHostAndPort(const tq::NodeID& id, const QString& hostAndPort);
    void setHelperResult(bool result);

    // ---- LiveViewCameraFacts
    boost::shared_ptr<tq::INodeConfigSession> getConfigSession(const tq::NodeID& id) override;
    QMap<tq::NodeID, boost::shared_ptr<tq::INodeConfigSession>> nodeConfigSessions() const override;
    boost::shared_ptr<tq::IConciergeSession> nodeConciergeSession(const tq::NodeID& id) const override;
    boost::shared_ptr<tq::IRecordingDiskSession> getRecordingDiskSession(const tq::NodeID& id) override;
    QMap<tq::NodeID, boost::shared_ptr<tq::IFormattingControlSession>> formattingSessions() override;
    bool supportsPropertySet(const tq::NodeID& id, tq::EPropertySet set) const override;
    bool supportsProperty(const tq::NodeID& id, tq::PropertyID property) const override;
    bool supportsPrivacyMode(const tq::NodeIDList& nodes) const override;
    bool supportsIntercom(const tq::NodeID& id) const override;
    QString displayMode(const tq::NodeID& id, int lens) const override;
    QString displayModeOf(const tq::NodeID& id, int lens) const override;
    bool multiViewShown(const tq::NodeID& id, int lens) const override;
    bool panoramaViewShown(const tq::NodeID& id, int lens) const override;
    bool surroundViewShown(const tq::NodeID& id, int lens) const override;
    bool cameraOSCShown(const tq::NodeID& id, int lens) const override;
    bool mountedAs(const tq::NodeID& id, int lens, EControlMode mounting) const override;
    bool hasMultiDisplays(const tq::NodeID& id, int lens) const override;
    bool lenseCorrection(const tq::NodeID& id, int lens) const override;
    bool supportsHorizontCorrection(const tq::NodeID& id, int lens) const override;
    QRect getCoordSystem(const tq::NodeID& id, bool lensOnly) const override;
    int nodeState(const tq::NodeID& id) const override;
    QSize nodePreviewSize(const tq::NodeID& id, bool minimised) const override;
    QString nodeHostAndPort(const tq::NodeID& id) const override;

    // ---- LiveViewSessions
    void enableSessions(bool enable) override;
    void retrieveNodes(const tq::NodeIDList& nodes, bool enable) override;
    void cancelNodes(const QStringList& nodes) override;
    bool commitNode(const tq::NodeID& id, const QVector<tq::EPropertySet>& sets, bool flag) override;
    bool commitNode(const tq::NodeID& id, bool flag) override;
    void observeNodes(const QStringList& nodes, bool observe) override;
    void acknowledgeNode(const tq::NodeID& id, tq::AlarmEvent::AckStatus status) override;
    bool setPTZProperty(const tq::NodeID& id, tq::PropertyID property, bool value) override;
    bool setPTZLock(const tq::NodeID& id, bool value) override;
    bool setPanoramaPTZLock(const tq::NodeID& id, bool value) override;
    bool setPanoramaPTZFlag(const tq::NodeID& id) override;
    bool commitDisplayMode(const tq::NodeID& id, const QString& mode, bool commit, int lens) override;
    bool commitCameraEye(const tq::NodeID& id, const QString& lens) override;
    bool commitShowExposureWindow(const tq::NodeID& id, const QString& value) override;
    bool commitShowVideoMotionWindow(const tq::NodeID& id, const QString& value) override;
    bool commitExposureControl(const tq::NodeID& id, const QString& value, bool commit, int lens) override;
    bool commitExposureWindow(const tq::NodeID& id, const QString& value, bool commit, int lens) override;
    bool setAudioRecording(const tq::NodeID& id, bool on) override;
    bool setRecordedImage(const tq::NodeID& id, bool fullImage) override;
    bool setHandsFreeIntercom(const tq::NodeID& id) override;
    void setNodeState(const tq::NodeID& id, int state) override;
    void retrieveNode(const tq::NodeID& id, bool enable) override;
    QVector<tq::EPropertySet> defaultRetrieveProperties(const tq::NodeID& id) override;
    void showProperty(const tq::NodeID& id, tq::EPropertySet set, tq::ELongProperty property, int lens) override;
    void incrementProperty(const tq::NodeID& id, tq::EPropertySet set, tq::ELongProperty property, bool up,
                           int lens) override;
    void flashNodes(const QStringList& nodes, bool store) override;
    void rebootNodes(const QStringList& nodes) override;
    bool setCameraProperty(const tq::NodeID& id, tq::EPropertySet set, tq::PropertyID property, const QString& value,
                           bool commit) override;
    void setNodePreviewSettings(const tq::NodeID& id, bool flag, const tq::SPreviewSettings& settings) override;
    bool defaultProperty(const tq::NodeID& id, tq::EPropertySet set, tq::PropertyID property, int lens,
                         bool commit) override;

private:
    void record(const char* name, const QStringList& arguments);
    bool recordHelper(const char* name, const QStringList& arguments);

    CallJournal& m_journal;
    bool m_helperResult = true;
    QMap<tq::NodeID, boost::shared_ptr<tq::INodeConfigSession>> m_sessions;
    QMap<tq::NodeID, QList<int>> m_supportedSets;
    QMap<tq::NodeID, QString> m_displayModes;
    QSet<tq::NodeID> m_multiViews;
    QMap<tq::NodeID, QList<bool>> m_viewsShown; // panorama, surround, on-screen control
    QMap<QPair<tq::NodeID, int>, EControlMode> m_mountings;
    QMap<tq::NodeID, int> m_nodeStates;
    QMap<tq::NodeID, QString> m_hostAndPorts;
};

} // namespace orvanetest
