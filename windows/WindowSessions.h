/*
 * Puts two roles on one object: a family can hold it through the camera facts or through the
 * sessions interface and reaches the same window either way. Queries come first and the calls that
 * act on cameras after them, though some of the session getters are not const. The window and the
 * cameras family are both referred to and not owned, and the family is optional until it has been
 * set.
 */
#pragma once

#include "control/LiveViewCameraFacts.h"
#include "control/LiveViewSessions.h"

// Forward declarations are enough, since the class holds only a pointer and a reference; the
// source file includes the full types in order to call them.
class LiveViewNodes;
class TqLayoutWindow;

// The live-view window's cameras as the families see them, both what they are
// and show (LiveViewCameraFacts) and what is done to them (LiveViewSessions):
// the sessions, commits and property helpers of the window's session window
// and node helper, which this class hands each family's call to, and the
// cameras family's sessions of the shown elements. The window owns one,
// passes it to the families that name the roles and hands it the cameras
// family once that exists (setNodes); it holds no state of its own.
class WindowSessions : public LiveViewCameraFacts, public LiveViewSessions
{
public:
    // Explicit, so that a window is not silently turned into a temporary WindowSessions where one
    // of the two roles is expected.
    explicit WindowSessions(TqLayoutWindow& window);
    ~WindowSessions() override;

    // To be called once the cameras family exists and before enableSessions is meant to have an
    // effect. A further call replaces the pointer.
    void setNodes(LiveViewNodes* nodes);

    // Not const, so it cannot be called through a const reference; nodeConfigSessions can.
    boost::shared_ptr<tq::INodeConfigSession> getConfigSession(const tq::NodeID& id) override;
    QMap<tq::NodeID, boost::shared_ptr<tq::INodeConfigSession>> nodeConfigSessions() const override;
    boost::shared_ptr<tq::IConciergeSession> nodeConciergeSession(const tq::NodeID& id) const override;
    // The pointer is shared: a caller that keeps it keeps the session object alive, even after the
    // window has dropped its own.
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
    // Answers for one mounting at a time, so finding out how a camera is mounted can take up to
    // three calls.
    bool mountedAs(const tq::NodeID& id, int lens, EControlMode mounting) const override;
    bool hasMultiDisplays(const tq::NodeID& id, int lens) const override;
    bool lenseCorrection(const tq::NodeID& id, int lens) const override;
    bool supportsHorizontCorrection(const tq::NodeID& id, int lens) const override;
    QRect getCoordSystem(const tq::NodeID& id, bool lensOnly) const override;
    int nodeState(const tq::NodeID& id) const override;
    QSize nodePreviewSize(const tq::NodeID& id, bool minimised) const override;
    QString nodeHostAndPort(const tq::NodeID& id) const override;

    void enableSessions(bool enable) override;
    void retrieveNodes(const tq::NodeIDList& nodes, bool enable) override;
    // Takes the cameras as strings, where retrieveNodes takes node ids; observeNodes, flashNodes
    // and rebootNodes do the same.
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
    // The value is text in the form the window takes; it is not parsed or checked on the way.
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
    // The step size is not a parameter, so the caller chooses only the direction.
    void incrementProperty(const tq::NodeID& id, tq::EPropertySet set, tq::ELongProperty property, bool up,
                           int lens) override;
    void flashNodes(const QStringList& nodes, bool store) override;
    void rebootNodes(const QStringList& nodes) override;
    // Takes a property id and the value as text, whereas showProperty and incrementProperty take a
    // long property.
    bool setCameraProperty(const tq::NodeID& id, tq::EPropertySet set, tq::PropertyID property, const QString& value,
                           bool commit) override;
    void setNodePreviewSettings(const tq::NodeID& id, bool flag, const tq::SPreviewSettings& settings) override;
    bool defaultProperty(const tq::NodeID& id, tq::EPropertySet set, tq::PropertyID property, int lens,
                         bool commit) override;

private:
    // Has to outlive this object. Being a reference it can't be pointed at another window, and it
    // makes the class non-assignable.
    TqLayoutWindow& m_window;
    // Null until setNodes; enableSessions is the one method that reads it.
    LiveViewNodes* m_nodes = nullptr;
};
