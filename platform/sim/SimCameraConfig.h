#pragma once

#include "TqTypes.h"
#include "EPropertySet.h"
#include "deviceproperties/PropertyMap.h"
#include "sim/SimImageLook.h"
#include "sim/SimNetwork.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <boost/shared_ptr.hpp>

namespace tq {
namespace sim {

class SimCameraConfig;
typedef boost::shared_ptr<SimCameraConfig> SimCameraConfigPtr;

// What a simulated camera holds beyond its network record (tq::sim::
// SimCamera): its property sets, its configuration text, its permanent
// memory, backups, privacy lock, the notification target it reports to and
// the acknowledgements it received. One per camera id, made on first use
// from the camera's kind (tq::sim::SimPropertySets) and made anew when the
// network's record of that id is replaced (a new network was loaded).
//
// The camera takes what it is sent. The public fields below are test knobs
// that make it refuse or fail. Everything here is GUI-thread only; answers
// to sessions and managers go through tq::sim::SimDispatcher, not through
// this class.
class SimCameraConfig
{
public:
    enum ENotification { eAlarmNotification = 0, eRingNotification = 1, eRingCancelNotification = 2 };

    // The camera's configuration, or empty when the network has no camera
    // of that id.
    static SimCameraConfigPtr of(const NodeID& id);
    // Forgets every camera's configuration (tests).
    static void resetAll();

    explicit SimCameraConfig(const SimCameraPtr& camera);

    NodeID id() const;
    // The live network record.
    SimCameraPtr camera() const;
    bool isOnline() const;

    // --- Properties
    // The properties to change: every call counts as a change (the
    // revision moves on), so read through the const form.
    PropertyMap& properties();
    const PropertyMap& properties() const;
    // Moves on whenever the properties may have changed: a commit, a
    // patch, a restore, or a call of the writable properties(). Viewers
    // that derive something from the properties (the stream format) look
    // again only when it moved.
    quint64 settingsRevision() const;
    // The factory values (defaultProperty restores from these).
    const PropertyMap& factoryDefaults() const;
    // The property as the camera uses it now: while a configuration set of
    // its plan is in force, the set's value stands in for its own
    // (tq::sim::SimTimePlan); null when neither has it.
    const Property* propertyInForce(PropertyID id, int contextIndex = PropertyContainer::k_contextIndexDefault) const;
    bool hasPropertySet(EPropertySet set) const;
    PropertySetList propertySets() const;
    // The camera takes the set as sent: with replace, the set becomes the
    // source's set (properties the source lacks are gone); without, the
    // source's properties of the set are taken and the others kept. False
    // when it is made to refuse (refusesCommits, failingSets) or does not
    // have the set.
    bool takePropertySet(EPropertySet set, const PropertyMap& source, bool replace);

    // --- Test knobs
    QSet<int> failingSets;        // reads and writes of these sets fail
    bool refusesCommits = false;  // every property write fails
    bool patchFails = false;      // configuration patches are refused
    bool patchNeedsReboot = false; // every accepted patch needs a reboot
    bool rebootFails = false;     // the camera does not come back after a reboot
    bool eventCachingFails = false; // the session window's event cache fails
    int requestStatus = 200;      // HTTP status of custom requests
    bool pictureFails = false;    // its sensor gives no picture (a reference image cannot be taken)

    // --- Permanent memory
    void storePermanently();
    // Puts the stored configuration back; false when nothing was stored.
    bool restorePermanent();

    // --- Configuration text (the keys of configuration patches)
    QMap<QString, QString> configuration() const;
    QString configurationValue(const QString& key) const;
    // True for an entry of the configuration text that is or holds a
    // password (a key naming one, a SIP account line with its "authpwd"),
    // which is kept only sealed.
    static bool isSecretEntry(const QString& key, const QString& value);
    // Applies a patch (grammar in docs/sessions-and-notifications.md). A malformed patch
    // is refused whole: false, nothing changed, the line number in
    // *problem. *needsReboot tells whether the change takes effect only
    // after a reboot.
    bool applyPatch(const QString& patch, bool* needsReboot, QString* problem);
    // The patches received, in order, for tests (kept in memory only).
    QStringList receivedPatches() const;

    // --- Reboots
    int rebootCount() const;
    // The camera went down and came up again: a network name patched since
    // becomes the name it answers with (host-name property of set 32 and
    // the network record).
    void noteReboot();

    // --- Privacy lock (node state 7 while locked)
    bool isPrivacyLocked() const;
    // Locks with the credentials; locking again with the same ones is
    // harmless, with others it fails.
    bool lockPrivacy(const QString& user, const QString& password);
    // Unlocks only with the credentials it was locked with.
    bool unlockPrivacy(const QString& user, const QString& password);

    // --- Notifications
    // Where the camera reports alarms and rings: the listener's port on
    // this computer and the token the session window gave it.
    void setNotificationTarget(quint16 port, const QByteArray& token);
    void clearNotificationTarget();
    bool hasNotificationTarget() const;
    quint16 notificationPort() const;
    QByteArray notificationToken() const;
    // Sends the notification to the target over TCP (asynchronous); false
    // without a target. Time 0 means now. The trigger ("motion", "bell" ...)
    // and a ring's mailbox (0: none) follow on the line when given, then
    // the bell of a ring on an additional bell module (1 to 4; 0: the
    // station's own bell, not written).
    bool sendNotification(ENotification event, quint64 time = 0, const QByteArray& trigger = QByteArray(),
                          int mailbox = 0, int bell = 0);
    void receiveAcknowledgement(int status);
    QList<int> acknowledgements() const;

    // --- Loudspeaker, microphone and light as the program last switched
    // them (tq::sim::SimIntercom; a door station's light brightens its
    // picture), and whether the door opener holds the door open (from its
    // release until its seconds have passed)
    bool audioOn = false;
    bool microOn = false;
    bool lightOn = false;
    bool doorOpen = false;

    // --- Where the camera's own PTZ points (tq::StepPTZSession moves it;
    // every viewer's frames show it): pan and tilt -1 .. 1, zoom 1 ..
    // SimImageLook::kMaxZoom
    double ptzPan = 0;
    double ptzTilt = 0;
    double ptzZoom = 1;
    // Each lens of a two-lens camera points its own way as well: the
    // step-PTZ session's sub-window i is lens i. The frames show each lens
    // image at its view (the whole picture's above comes on top).
    SimImageLook::LensView lensPTZ[2];
    // Whether the camera points its lenses one by one (a two-lens camera
    // other than the dual-lens panorama, whose picture is one).
    bool lensPTZOwn() const;

    // --- The window of a multi-window picture last selected by a click
    // (tq::IClickWindowControl), and how many clicks there were, so that
    // every viewer follows each click once with its next frame
    int clickedWindow = -1;
    int windowClicks = 0;
    // The sub-views a viewer is cropped to, as its step-PTZ session told
    // the camera (tq::SubViewFlags as bits; 0: the whole picture).
    int stepSubViews = 0;

    // --- Recording storages: (id, display name) and the active one
    QList<QPair<QString, QString>> storages;
    QString activeStorage;
    // The storage the camera records to, as its recording-target properties
    // say (the target type 0x7007000 and the storage 0x3007004): "OFF", a
    // storage's id, or "OTHER" for a file server. A camera without them
    // answers activeStorage.
    QString recordingStorage() const;
    // Records to the storage ("OFF" for none): the properties and
    // activeStorage change together, so that the disk and the properties
    // tell the same.
    void setRecordingStorage(const QString& storage);

    // --- Backups (kept by the camera library per camera): at most
    // kMaxBackups, the oldest (the camera before the program changed it)
    // and the latest
    static const int kMaxBackups = 16;
    void captureBackup(int point, const QString& name);
    int backupCount() const;
    // Puts back the oldest backup (the state before the program changed
    // the camera); false without one.
    bool restoreOldestBackup();
    // The login the oldest backup holds, the one restoring it gives the
    // camera back; false without a backup.
    bool oldestBackupLogin(QString* user, QString* password) const;

    // --- Media files (the camera's audio messages) and the room for them,
    // system files included. Tests set any list here, names as given.
    struct MediaFile
    {
        QString name;
        QByteArray bytes;
        bool system = false;
    };
    QList<MediaFile> mediaFiles;
    quint32 soundCapacity = 0;
    // The media-list answer as the camera sends it (JSON object with
    // "capacity" and "files": name, size, system).
    QByteArray mediaListAnswer() const;
    // The bytes of the file of that name; false when there is none.
    bool mediaFile(const QString& name, QByteArray* bytes) const;
    // Stores an uploaded user file, replacing the user file of that name.
    // Returns the HTTP status: 200, 409 for the name of a system file, 507
    // when the files would not fit into the capacity.
    int storeMediaFile(const QString& name, const QByteArray& bytes);
    // Removes the user files of these names (a committed deletion).
    void removeMediaFiles(const QStringList& names);

    // --- Custom requests received (paths)
    void noteRequest(const QString& path);
    QStringList requests() const;

    // --- What the camera keeps across the program's restarts (tq::sim::
    // SimCameraState writes it to a file and puts it back at the next start)
    struct Snapshot
    {
        PropertyMap properties;
        QMap<QString, QString> configuration;
        QString owner;
        QString user;
        QString password;
        int point = 0;
        QString name;
    };
    // What the permanent memory holds (hasStored false: nothing) and the
    // backups, oldest first.
    bool hasStored() const;
    Snapshot stored() const;
    QList<Snapshot> backups() const;
    // Puts kept state in place, in this order: the configuration text (it
    // decides the role of a camera that can be a door station, and with it
    // the factory values), the properties (read against factoryDefaults()),
    // the permanent memory (stored null: empty) and the backups.
    void takeKeptConfiguration(const QMap<QString, QString>& configuration);
    void takeKeptProperties(const PropertyMap& properties);
    void takeKeptMemory(const Snapshot* stored, const QList<Snapshot>& backups);

private:
    Snapshot snapshot() const;
    void restore(const Snapshot& snapshot);
    // A camera that can be a door station serves as one as its
    // configuration text says ("userdata/use_as_ds"; without the key, as
    // it was born). takeRole also gives it the property sets of its role.
    bool chosenDoorStation() const;
    void setRole(bool doorStation);
    void takeRole();
    void applyToProperties(const QString& key, const QString& value);
    void touch();
    static QByteArray credentialHash(const QByteArray& salt, const QString& user, const QString& password);

    SimCameraPtr m_camera;
    PropertyMap m_properties;
    PropertyMap m_factory;
    bool m_bornDoorStation;
    QMap<QString, QString> m_configuration;
    QStringList m_patches;
    bool m_hasStored;
    Snapshot m_stored;
    QList<Snapshot> m_backups;
    int m_rebootCount;
    bool m_privacyLocked;
    QByteArray m_privacySalt;
    QByteArray m_privacyHash;
    int m_stateBeforePrivacy;
    quint16 m_notificationPort;
    QByteArray m_notificationToken;
    QList<int> m_acknowledgements;
    QStringList m_requests;
    quint64 m_revision;
};

} // namespace sim
} // namespace tq
