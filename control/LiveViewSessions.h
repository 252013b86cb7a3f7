#pragma once

#include "TqTypes.h"
#include "devicedriverkit/AlarmEvent.h"
#include "EPropertySet.h"
#include "devicedriverkit/PropertyID.h"

#include <QMap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <boost/shared_ptr.hpp>

namespace tq {
class IConciergeSession;
class IFormattingControlSession;
class INodeConfigSession;
class IRecordingDiskSession;
class NodeWidget;
struct SPreviewSettings;
} // namespace tq

// The cameras' sessions and commits (tq::SessionWindow and the property
// helpers of TqLayoutWindow): a camera's session, commits, reads, what the
// camera shows, its node state, and the camera work the session window
// does (flash, reboot, observe).
class LiveViewSessions
{
public:
    virtual ~LiveViewSessions();

    virtual void enableSessions(bool enable) = 0;

    // Reads the cameras' properties (tq::SessionWindow::retrieveNodes).
    virtual void retrieveNodes(const tq::NodeIDList& nodes, bool enable) = 0;

    // Forgets the cameras' running retrieves (tq::SessionWindow).
    virtual void cancelNodes(const QStringList& nodes) = 0;

    // The camera's display mode for a lens as its session holds it.
    virtual QString displayModeOf(const tq::NodeID& id, int lens) const = 0;

    // The size of the camera's preview picture, for a minimised window.
    virtual QSize nodePreviewSize(const tq::NodeID& id, bool minimised) const = 0;

    // The camera's configuration session, opened on first use; empty for a
    // camera the window cannot open.
    virtual boost::shared_ptr<tq::INodeConfigSession> getConfigSession(const tq::NodeID& id) = 0;

    // Commits the sets, or every set the session has read; false when the
    // camera has no session or no set is given. The result arrives later
    // through the window's nodeCommitted / nodeError.
    virtual bool commitNode(const tq::NodeID& id, const QVector<tq::EPropertySet>& sets, bool flag) = 0;
    virtual bool commitNode(const tq::NodeID& id, bool flag) = 0;

    // Starts (true) or stops observing the cameras.
    virtual void observeNodes(const QStringList& nodes, bool observe) = 0;

    // The camera's node state (7: privacy mode), as the window knows it.
    virtual int nodeState(const tq::NodeID& id) const = 0;

    // Whether the cameras can be put into privacy mode.
    virtual bool supportsPrivacyMode(const tq::NodeIDList& nodes) const = 0;

    // The camera has an intercom (a door station, or a camera that can be
    // one).
    virtual bool supportsIntercom(const tq::NodeID& id) const = 0;

    // The display mode the camera shows for the lens (-1: the session's
    // current lens); empty when unknown.
    virtual QString displayMode(const tq::NodeID& id, int lens) const = 0;

    // The camera shows a multi view (quad, picture in picture ...) there.
    virtual bool multiViewShown(const tq::NodeID& id, int lens) const = 0;

    // Tells the camera the answer to its door-bell call (the window's
    // acknowledgeNode: 10 accepted, 20 declined).
    virtual void acknowledgeNode(const tq::NodeID& id, tq::AlarmEvent::AckStatus status) = 0;

    // The camera's session has the property set.
    virtual bool supportsPropertySet(const tq::NodeID& id, tq::EPropertySet set) const = 0;
    virtual bool setPTZProperty(const tq::NodeID& id, tq::PropertyID property, bool value) = 0;
    virtual bool setPTZLock(const tq::NodeID& id, bool value) = 0;
    virtual bool setPanoramaPTZLock(const tq::NodeID& id, bool value) = 0;
    virtual bool setPanoramaPTZFlag(const tq::NodeID& id) = 0;
    virtual bool commitDisplayMode(const tq::NodeID& id, const QString& mode, bool commit, int lens) = 0;
    virtual bool commitCameraEye(const tq::NodeID& id, const QString& lens) = 0;
    virtual bool commitShowExposureWindow(const tq::NodeID& id, const QString& value) = 0;
    virtual bool commitShowVideoMotionWindow(const tq::NodeID& id, const QString& value) = 0;
    virtual bool commitExposureControl(const tq::NodeID& id, const QString& value, bool commit, int lens) = 0;
    virtual bool commitExposureWindow(const tq::NodeID& id, const QString& value, bool commit, int lens) = 0;
    virtual bool setAudioRecording(const tq::NodeID& id, bool on) = 0;
    virtual bool setRecordedImage(const tq::NodeID& id, bool fullImage) = 0;
    virtual bool setHandsFreeIntercom(const tq::NodeID& id) = 0;

    // The cameras' formatting sessions (tq::NodeHelper).
    virtual QMap<tq::NodeID, boost::shared_ptr<tq::IFormattingControlSession>> formattingSessions() = 0;

    // Sets the camera's node state as the window knows it (7: privacy mode).
    virtual void setNodeState(const tq::NodeID& id, int state) = 0;

    // The camera's recording-disk session (tq::NodeHelper); empty when none.
    virtual boost::shared_ptr<tq::IRecordingDiskSession> getRecordingDiskSession(const tq::NodeID& id) = 0;

    // "address:port" of the camera when the window last observed or
    // retrieved it; empty when it never did.
    virtual QString nodeHostAndPort(const tq::NodeID& id) const = 0;

    // The camera shows a surround view / its on-screen control there.
    virtual bool surroundViewShown(const tq::NodeID& id, int lens) const = 0;
    virtual bool cameraOSCShown(const tq::NodeID& id, int lens) const = 0;

    // Reads the camera's properties again (tq::SessionWindow::retrieveNode).
    virtual void retrieveNode(const tq::NodeID& id, bool enable) = 0;

    // The sets the session window reads of a camera by default.
    virtual QVector<tq::EPropertySet> defaultRetrieveProperties(const tq::NodeID& id) = 0;

    // Shows or steps a long property of a set on a lens; the value comes
    // back through the window's showPropertyValue.
    virtual void showProperty(const tq::NodeID& id, tq::EPropertySet set, tq::ELongProperty property, int lens) = 0;
    virtual void incrementProperty(const tq::NodeID& id, tq::EPropertySet set, tq::ELongProperty property, bool up,
                                   int lens) = 0;

    // true: the cameras store their configuration permanently; false: they
    // go back to the one stored last.
    virtual void flashNodes(const QStringList& nodes, bool store) = 0;
    virtual void rebootNodes(const QStringList& nodes) = 0;

    // What the camera shows on the lens (-1: the session's current lens).
    virtual bool panoramaViewShown(const tq::NodeID& id, int lens) const = 0;

    // The camera reports the lens mounted so: 39 ceiling, 40 wall, 41 floor.
    virtual bool mountedAs(const tq::NodeID& id, int lens, EControlMode mounting) const = 0;

    // Selects an option value of a property of a set in the camera's
    // session, committing the set with commit (tq::SessionWindow::
    // setProperty); false when the camera lacks it.
    virtual bool setCameraProperty(const tq::NodeID& id, tq::EPropertySet set, tq::PropertyID property,
                                   const QString& value, bool commit) = 0;

    // The configuration sessions the window holds, and a camera's concierge
    // session (empty without one); neither opens a session.
    virtual QMap<tq::NodeID, boost::shared_ptr<tq::INodeConfigSession>> nodeConfigSessions() const = 0;
    virtual boost::shared_ptr<tq::IConciergeSession> nodeConciergeSession(const tq::NodeID& id) const = 0;

    // The preview pictures of the camera (tq::NodeHelper::setPreviewSettings).
    virtual void setNodePreviewSettings(const tq::NodeID& id, bool flag, const tq::SPreviewSettings& settings) = 0;

    // The camera has the property (tq::NodeHelper::supportsProperty).
    virtual bool supportsProperty(const tq::NodeID& id, tq::PropertyID property) const = 0;
    // Puts the camera's default of the property back into its session, for
    // the lens; with commit the set is committed (tq::SessionWindow).
    // False when the camera has no session, no such property or no default.
    virtual bool defaultProperty(const tq::NodeID& id, tq::EPropertySet set, tq::PropertyID property, int lens,
                                 bool commit) = 0;

    // What the image actions ask of a camera's lens (tq::NodeHelper): it
    // has several displays, lens correction is on, it offers horizon
    // correction; and the camera's image coordinates (0, 0, width, height;
    // empty when unknown).
    virtual bool hasMultiDisplays(const tq::NodeID& id, int lens) const = 0;
    virtual bool lenseCorrection(const tq::NodeID& id, int lens) const = 0;
    virtual bool supportsHorizontCorrection(const tq::NodeID& id, int lens) const = 0;
    virtual QRect getCoordSystem(const tq::NodeID& id, bool lensOnly) const = 0;
};
