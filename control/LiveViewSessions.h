#pragma once

#include "TqTypes.h"
#include "eventstore/AlarmEvent.h"
#include "EPropertySet.h"
#include "deviceproperties/PropertyID.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace tq {
struct SPreviewSettings;
} // namespace tq

// What is done to the cameras (tq::SessionWindow and the property helpers of
// TqLayoutWindow): commits, reads, observing, the node state, the property
// helpers and the camera work the session window does (flash, reboot).
// What a camera is and shows is LiveViewCameraFacts.
class LiveViewSessions
{
public:
    virtual ~LiveViewSessions();

    virtual void enableSessions(bool enable) = 0;

    // Reads the cameras' properties (tq::SessionWindow::retrieveNodes).
    virtual void retrieveNodes(const tq::NodeIDList& nodes, bool enable) = 0;

    // Forgets the cameras' running retrieves (tq::SessionWindow).
    virtual void cancelNodes(const QStringList& nodes) = 0;

    // Commits the sets, or every set the session has read; false when the
    // camera has no session or no set is given. The result arrives later
    // through the window's nodeCommitted / nodeError.
    virtual bool commitNode(const tq::NodeID& id, const QVector<tq::EPropertySet>& sets, bool flag) = 0;
    virtual bool commitNode(const tq::NodeID& id, bool flag) = 0;

    // Starts (true) or stops observing the cameras.
    virtual void observeNodes(const QStringList& nodes, bool observe) = 0;

    // Tells the camera the answer to its door-bell call (the window's
    // acknowledgeNode: 10 accepted, 20 declined).
    virtual void acknowledgeNode(const tq::NodeID& id, tq::AlarmEvent::AckStatus status) = 0;

    // The property helpers of the camera's session.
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

    // Sets the camera's node state as the window knows it (7: privacy mode).
    virtual void setNodeState(const tq::NodeID& id, int state) = 0;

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

    // Selects an option value of a property of a set in the camera's
    // session, committing the set with commit (tq::SessionWindow::
    // setProperty); false when the camera lacks it.
    virtual bool setCameraProperty(const tq::NodeID& id, tq::EPropertySet set, tq::PropertyID property,
                                   const QString& value, bool commit) = 0;

    // The preview pictures of the camera (tq::NodeHelper::setPreviewSettings).
    virtual void setNodePreviewSettings(const tq::NodeID& id, bool flag, const tq::SPreviewSettings& settings) = 0;

    // Puts the camera's default of the property back into its session, for
    // the lens; with commit the set is committed (tq::SessionWindow).
    // False when the camera has no session, no such property or no default.
    virtual bool defaultProperty(const tq::NodeID& id, tq::EPropertySet set, tq::PropertyID property, int lens,
                                 bool commit) = 0;
};
