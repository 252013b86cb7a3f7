#pragma once

#include "TqTypes.h"
#include "EPropertySet.h"
#include "deviceproperties/PropertyID.h"

#include <QMap>
#include <QRect>
#include <QSize>
#include <QString>

#include <boost/shared_ptr.hpp>

namespace tq {
class IConciergeSession;
class IFormattingControlSession;
class INodeConfigSession;
class IRecordingDiskSession;
} // namespace tq

// What the cameras are and show (tq::SessionWindow and tq::NodeHelper as the
// window holds them): a camera's sessions to read from, the sets and
// properties it has, what it shows on a lens, how it is mounted, its node
// state and where the window last saw it. Asking changes nothing on a camera;
// what is done to cameras is LiveViewSessions.
class LiveViewCameraFacts
{
public:
    virtual ~LiveViewCameraFacts();

    // The camera's configuration session, opened on first use; empty for a
    // camera the window cannot open.
    virtual boost::shared_ptr<tq::INodeConfigSession> getConfigSession(const tq::NodeID& id) = 0;

    // The configuration sessions the window holds, and a camera's concierge
    // session (empty without one); neither opens a session.
    virtual QMap<tq::NodeID, boost::shared_ptr<tq::INodeConfigSession>> nodeConfigSessions() const = 0;
    virtual boost::shared_ptr<tq::IConciergeSession> nodeConciergeSession(const tq::NodeID& id) const = 0;

    // The camera's recording-disk session (tq::NodeHelper); empty when none.
    virtual boost::shared_ptr<tq::IRecordingDiskSession> getRecordingDiskSession(const tq::NodeID& id) = 0;

    // The cameras' formatting sessions (tq::NodeHelper).
    virtual QMap<tq::NodeID, boost::shared_ptr<tq::IFormattingControlSession>> formattingSessions() = 0;

    // The camera's session has the property set.
    virtual bool supportsPropertySet(const tq::NodeID& id, tq::EPropertySet set) const = 0;

    // The camera has the property (tq::NodeHelper::supportsProperty).
    virtual bool supportsProperty(const tq::NodeID& id, tq::PropertyID property) const = 0;

    // Whether the cameras can be put into privacy mode.
    virtual bool supportsPrivacyMode(const tq::NodeIDList& nodes) const = 0;

    // The camera has an intercom (a door station, or a camera that can be
    // one).
    virtual bool supportsIntercom(const tq::NodeID& id) const = 0;

    // The display mode the camera shows for the lens (-1: the session's
    // current lens); empty when unknown.
    virtual QString displayMode(const tq::NodeID& id, int lens) const = 0;

    // The camera's display mode for a lens as its session holds it.
    virtual QString displayModeOf(const tq::NodeID& id, int lens) const = 0;

    // The camera shows a multi view (quad, picture in picture ...) there.
    virtual bool multiViewShown(const tq::NodeID& id, int lens) const = 0;

    // What the camera shows on the lens (-1: the session's current lens).
    virtual bool panoramaViewShown(const tq::NodeID& id, int lens) const = 0;

    // The camera shows a surround view / its on-screen control there.
    virtual bool surroundViewShown(const tq::NodeID& id, int lens) const = 0;
    virtual bool cameraOSCShown(const tq::NodeID& id, int lens) const = 0;

    // The camera reports the lens mounted so: 39 ceiling, 40 wall, 41 floor.
    virtual bool mountedAs(const tq::NodeID& id, int lens, EControlMode mounting) const = 0;

    // What the image actions ask of a camera's lens (tq::NodeHelper): it
    // has several displays, lens correction is on, it offers horizon
    // correction; and the camera's image coordinates (0, 0, width, height;
    // empty when unknown).
    virtual bool hasMultiDisplays(const tq::NodeID& id, int lens) const = 0;
    virtual bool lenseCorrection(const tq::NodeID& id, int lens) const = 0;
    virtual bool supportsHorizontCorrection(const tq::NodeID& id, int lens) const = 0;
    virtual QRect getCoordSystem(const tq::NodeID& id, bool lensOnly) const = 0;

    // The camera's node state (7: privacy mode), as the window knows it.
    virtual int nodeState(const tq::NodeID& id) const = 0;

    // The size of the camera's preview picture, for a minimised window.
    virtual QSize nodePreviewSize(const tq::NodeID& id, bool minimised) const = 0;

    // "address:port" of the camera when the window last observed or
    // retrieved it; empty when it never did.
    virtual QString nodeHostAndPort(const tq::NodeID& id) const = 0;
};
