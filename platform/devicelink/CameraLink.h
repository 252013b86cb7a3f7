#pragma once

#include "TqTypes.h"
#include "EPropertySet.h"
#include "deviceproperties/PropertyContainer.h"
#include "devicelink/DeviceFacts.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <boost/shared_ptr.hpp>

namespace tq {

class CameraLink;
class Property;
class PropertyMap;
typedef boost::shared_ptr<CameraLink> CameraLinkPtr;

// The far end of the transport to one camera: what the camera holds
// beyond its network record (its property sets, its configuration text,
// its permanent memory and backups, its privacy lock, where it sends its
// notifications) and what it does when the stand-ins' requests reach it.
// Every stand-in reaches a camera through this link (and through
// tq::DeviceDirectory and tq::DeviceRequests), never the network behind it.
//
// The camera's answers arrive on the GUI thread through
// tq::DeviceRequests; the link itself acts at once. GUI thread only.
class CameraLink
{
public:
    enum ENotification { eAlarmNotification = 0, eRingNotification = 1, eRingCancelNotification = 2 };

    // Where one lens of a two-lens camera points: pan and tilt -1 .. 1,
    // zoom 1 .. 8 (1: the lens's full view, centred).
    struct LensView
    {
        double pan = 0;
        double tilt = 0;
        double zoom = 1;
    };

    // The link to the camera of that id, or null when the network has no
    // such camera.
    static CameraLinkPtr to(const NodeID& id);
    // The step by which a numeric property of that range moves (a slider's
    // single step on the camera's own control).
    static long stepOf(long minimum, long maximum);
    // Tells the cameras' kept state (what they keep across the program's
    // restarts) that something of a camera changed.
    static void keepChanges();
    // Keeps at once what the cameras changed and has not been kept yet. A
    // camera holds what it has taken before its answer tells so: a result
    // reported to the program (which then writes its own files after it)
    // is kept first, so that no file of the program's runs ahead of the
    // cameras.
    static void keepChangesNow();

    virtual ~CameraLink() = default;

    virtual NodeID id() const = 0;
    // The camera's network record as it is now.
    virtual DeviceFacts facts() const = 0;
    virtual bool isOnline() const = 0;

    // --- Properties
    // The properties to change: every call counts as a change, so read
    // through the const form.
    virtual PropertyMap& properties() = 0;
    virtual const PropertyMap& properties() const = 0;
    // Moves on whenever the properties may have changed.
    virtual quint64 settingsRevision() const = 0;
    virtual const PropertyMap& factoryDefaults() const = 0;
    // The property as the camera uses it now (a configuration set of its
    // plan in force stands in for its own); null when neither has it.
    virtual const Property* propertyInForce(PropertyID id,
                                            int contextIndex = PropertyContainer::k_contextIndexDefault) const = 0;
    virtual bool hasPropertySet(EPropertySet set) const = 0;
    virtual PropertySetList propertySets() const = 0;
    // The camera takes the set as sent (with replace: the set becomes the
    // source's set). False when it refuses or does not have the set.
    virtual bool takePropertySet(EPropertySet set, const PropertyMap& source, bool replace) = 0;

    // --- How the camera answers: sets it fails to read or write, commits
    // it refuses, patches and reboots that fail, the event cache, the HTTP
    // status of custom requests and whether its sensor gives a picture
    virtual bool failsSet(int set) const = 0;
    virtual bool refusesCommits() const = 0;
    virtual bool patchFails() const = 0;
    virtual bool rebootFails() const = 0;
    virtual bool eventCachingFails() const = 0;
    virtual int requestStatus() const = 0;
    virtual bool pictureFails() const = 0;

    // --- Permanent memory
    virtual void storePermanently() = 0;
    // Puts the stored configuration back; false when nothing was stored.
    virtual bool restorePermanent() = 0;

    // --- Configuration text (the keys of configuration patches)
    virtual QMap<QString, QString> configuration() const = 0;
    virtual QString configurationValue(const QString& key) const = 0;
    // Applies a patch; a malformed patch is refused whole (false, nothing
    // changed, the line number in *problem). *needsReboot tells whether the
    // change takes effect only after a reboot.
    virtual bool applyPatch(const QString& patch, bool* needsReboot, QString* problem) = 0;

    // --- Reboots
    virtual int rebootCount() const = 0;
    // The camera went down and came up again.
    virtual void noteReboot() = 0;

    // --- Privacy lock
    virtual bool isPrivacyLocked() const = 0;
    virtual bool lockPrivacy(const QString& user, const QString& password) = 0;
    virtual bool unlockPrivacy(const QString& user, const QString& password) = 0;

    // --- Notifications: the listener's port on this computer and the
    // token the session window gave the camera
    virtual void setNotificationTarget(quint16 port, const QByteArray& token) = 0;
    virtual void clearNotificationTarget() = 0;
    virtual bool hasNotificationTarget() const = 0;
    virtual quint16 notificationPort() const = 0;
    virtual QByteArray notificationToken() const = 0;
    virtual bool sendNotification(ENotification event, quint64 time = 0, const QByteArray& trigger = QByteArray(),
                                  int mailbox = 0, int bell = 0) = 0;
    virtual void receiveAcknowledgement(int status) = 0;

    // --- Loudspeaker, microphone and light as last switched, and whether
    // the door opener holds the door open
    virtual bool audioOn() const = 0;
    virtual bool microOn() const = 0;
    virtual bool lightOn() const = 0;
    virtual bool doorOpen() const = 0;

    // --- Where the camera's own PTZ points (pan and tilt -1 .. 1, zoom 1
    // .. 8), and each lens of a two-lens camera that points its lenses one
    // by one (lensPTZOwn). The camera keeps a view it is given to its
    // range, centred at zoom 1; a whole view that is no number leaves it in
    // its full view, a lens view that is no number leaves the lens where
    // it was.
    virtual LensView view() const = 0;
    virtual void setView(const LensView& view) = 0;
    virtual LensView lensView(int lens) const = 0;
    virtual void setLensView(int lens, const LensView& view) = 0;
    virtual bool lensPTZOwn() const = 0;

    // --- The window of a multi-window picture last selected by a click and
    // how many clicks there were; the sub-views a viewer is cropped to
    // (tq::SubViewFlags as bits; 0: the whole picture)
    virtual int clickedWindow() const = 0;
    virtual int windowClicks() const = 0;
    virtual void clickWindow(int window) = 0;
    virtual int stepSubViews() const = 0;
    virtual void setStepSubViews(int subViews) = 0;

    // --- Recording storages: (id, display name) and the active one
    virtual QList<QPair<QString, QString>> storages() const = 0;
    virtual QString activeStorage() const = 0;
    virtual void setActiveStorage(const QString& storage) = 0;

    // --- Backups kept per camera
    virtual void captureBackup(int point, const QString& name) = 0;
    virtual int backupCount() const = 0;
    // Puts back the oldest backup; false without one.
    virtual bool restoreOldestBackup() = 0;
    // The login the oldest backup's configuration holds: the one the
    // camera takes again when it is restored. False without a backup.
    virtual bool oldestBackupLogin(QString* user, QString* password) const = 0;

    // --- Media files (the camera's audio messages)
    virtual QByteArray mediaListAnswer() const = 0;
    virtual bool mediaFile(const QString& name, QByteArray* bytes) const = 0;
    // 200, 409 for the name of a system file, 507 when it would not fit.
    virtual int storeMediaFile(const QString& name, const QByteArray& bytes) = 0;
    virtual void removeMediaFiles(const QStringList& names) = 0;

    // --- Custom requests
    virtual void noteRequest(const QString& path) = 0;
    // Carries out a custom request's path (an "rcontrol" action, say);
    // false when the camera does not know it.
    virtual bool takeRequest(const QString& path) = 0;
    // Sets the camera's clock; false when it cannot be set.
    virtual bool setClock(const QDateTime& utc) = 0;

    // --- The automatic door-station configuration this camera serves:
    // the answering door stations among the cameras (all of the network
    // when the list is empty) become its ring devices. False (nothing
    // learned) when it is no door station or does not answer.
    virtual bool autoConfigure(const NodeIDList& cameras) = 0;
};

} // namespace tq
