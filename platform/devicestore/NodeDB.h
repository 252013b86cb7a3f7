#pragma once

#include "TqTypes.h"
#include "devicestore/Environments.h"
#include "devicestore/GlobalNetworkProxy.h"
#include "devicestore/Node.h"
#include "devicestore/NodeHint.h"
#include "devicestore/NodeScanRecord.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

namespace tq {

class IPersistDestination;
class IPDeviceNode;
class NodeScanner;

// The device store: every camera the program knows (found by a scanner,
// added by hand or loaded from the store file), the clip entries of the
// player, the network environments with their bandwidth class and proxy,
// and the camera scanners. One per process (getDB), living on the GUI
// thread; call it from the GUI thread only.
//
// Signals:
// - nodeInserted / nodeLost come from the scanners' threads and are
//   emitted on the GUI thread, never inside a call of the receiver;
//   nodeInserted also follows insertNode.
// - nodeRemoved follows removeNode; nodeUpdated and connectionDataChanged
//   follow endUpdateNode and the scanners' updates of known cameras.
// - activeEnvironmentChanged, environmentsChanged and
//   globalProxyDataChanged are emitted on the next turn of the event loop
//   after the change (one emission for several changes in a row); the
//   getters answer the new state at once.
class NodeDB : public QObject
{
    Q_OBJECT
public:
    static NodeDB* getDB();

    // --- Entries
    // The entry of id, or empty.
    NodePtr node(const NodeID& id) const;
    NodeIDList nodeIdList() const;
    int nodeCount() const;
    // Adds an entry (a camera added by hand); false when the id is empty or
    // taken. Emits nodeInserted.
    bool insertNode(const NodePtr& node);
    // Adds a camera given by its address (the add-camera dialog). When a
    // camera answers there, the entry is that camera (with the
    // name given, else the camera's); otherwise a new entry that no camera
    // answers yet, with the id "ip-<address>-<port>". Returns the id, or
    // empty for an address that is not an IP address or a port of 0. A
    // camera already known (found by a scanner, say) keeps its entry and
    // takes the login given, as the edit dialog gives it (nodeUpdated and
    // connectionDataChanged follow, as after endUpdateNode); with no login
    // given it is left as it is. Emits nodeInserted for a new entry.
    NodeID addDevice(const QString& address, quint16 port, bool ssl, const QString& name, const QString& user,
                     const QString& password);
    // Forgets an entry; emits nodeRemoved. False when it is unknown.
    bool removeNode(const NodeID& id);
    // Opens an entry for changes and returns it (empty when unknown); the
    // timeout is accepted for compatibility, nothing ever waits. Every
    // beginUpdateNode needs its endUpdateNode, which tells the views.
    NodePtr beginUpdateNode(const NodeID& id, int timeoutMs = -1);
    void endUpdateNode(const NodeID& id);
    void endUpdateNode(const NodePtr& node);
    // Reads the camera's facts into its entry again, as a scanner
    // would (after its network settings changed); false when the camera
    // does not answer or the entry is not present.
    bool refreshNode(const NodeID& id);
    // Enters a camera the store does not know yet but the network has, as a
    // scanner would when it finds it (nodeInserted follows); false when it
    // is known already or does not answer.
    bool enterNode(const NodeID& id);
    // The bandwidth class a camera is used with: its own class, or the
    // active environment's when it has none.
    int nodeBandwidth(const NodeID& id) const;

    // --- Clip entries
    // A hint for a clip folder (0) or clip file (1); empty for other types.
    NodeHintPtr createNodeHint(int type) const;
    // Registers the entry a hint describes (not persistent); false when the
    // hint has no location property.
    bool newNodeHint(const NodeHintPtr& hint);
    // The id of the entry made from an equal hint, or empty.
    NodeID lookupHint(const NodeHintPtr& hint) const;

    // --- Network environments
    Environments environments() const;
    QString activeEnvironment() const;
    // False for an unknown key.
    bool setActiveEnvironment(const QString& key);
    // A new environment with the active one's bandwidth class and no proxy;
    // returns its key (empty for an empty name).
    QString addEnvironment(const QString& name);
    bool renameEnvironment(const QString& key, const QString& name);
    // The last environment cannot be removed; removing the active one
    // activates the first one left.
    bool removeEnvironment(const QString& key);
    // Bandwidth class (tq::ENodeBandwidth) of the active environment.
    int bandwidth() const;
    void setBandwidth(int bandwidth);
    // Proxy of the active environment.
    GlobalNetworkProxy globalProxy() const;
    void setGlobalProxy(const GlobalNetworkProxy& proxy);

    // --- Persistence
    // Bounds of the arrays of the store file; a count above one is read as
    // the bound (tq::boundedCount). Entries are cameras (clips are not
    // stored), far more than one network segment holds; a view holds
    // cameras of the store and has the same bound. Environments are made
    // and named by hand.
    static constexpr int kMaxNodes = 10000;
    static constexpr int kMaxEnvironments = 64;

    // Replaces entries, environments and proxies with those of the
    // destination (group "NodeDB"). Logins are opened with tq::SecretStore;
    // one that cannot be opened leaves that camera without login and marks
    // it (tq::IPDeviceNode::loginUnreadable). Unusable entries are skipped
    // and logged. Emits nothing.
    bool load(IPersistDestination* destination);
    // Writes the store into the destination, replacing the group "NodeDB";
    // passwords only in sealed form. Entries that are not persistent are
    // written only with temporaryToo.
    void save(IPersistDestination* destination, bool temporaryToo) const;
    // Back to an empty store with one default environment (tests; load
    // starts the same way). Scanners keep running.
    void clear();
    // Whether the destination holds a whole device store: all that every
    // save writes, its version and each array's size with every entry up to
    // it (an environment's key, a camera's id). A file of another kind, or
    // one that lost its end (cut short, or its tail overwritten), holds
    // none; load would read it as a store with fewer cameras, or none.
    static bool holdsStore(IPersistDestination* destination);
    // Whether the destination's store names the network environment of
    // that key. One it does not name was made by load (the default one, of
    // a store that names none usable): the store never held its camera
    // list, so none of it was lost.
    static bool namesEnvironment(IPersistDestination* destination, const QString& key);
    // What the application's last save of the store into its file came
    // to: true when all of it reached the disk (or none was made since the
    // store was loaded), false when it failed (tq::FailedSaves) or the store
    // is kept in no file. A change that a camera took is finished only once
    // the store on disk holds it.
    void noteSaveOnDisk(bool onDisk);
    bool lastSaveOnDisk() const;

    // --- Cameras of a lost store
    // Cameras in use that the store no longer holds because its file was
    // lost (missing, or not readable) rather than because the user removed
    // them: each id the store does not know becomes a persistent camera
    // entry that no camera answers yet, with the login given (none for an
    // empty user), as a loaded entry is until its camera is found. When the
    // camera is found (a scanner, enterNode), the entry takes its name,
    // control mode and bandwidth class as a camera found anew does, and
    // keeps the login only when the camera takes it (then marked valid);
    // otherwise (or without a login given) it gets the factory login when
    // the camera takes that (tq::ApplDefaults; marked valid too), else none
    // and it counts as refused: its login must be typed again. A login
    // changed meanwhile is the user's and is not checked. Returns the ids
    // entered.
    //
    // The cameras that answer now are the start's batch:
    // awaitedLoginsChecked follows once each of them was found (or
    // removed), with those that refused the login; one found only later, or
    // found where it could not be asked (in privacy mode, say) and asked
    // when found again, is told alone when it refuses.
    NodeIDList awaitCameras(const NodeIDList& ids, const QString& user, const QString& password);

    // --- Scanners
    // Starts the named scanners (comma-separated; "mDNS" is the only one)
    // unless they run already. Flags and options are accepted as given.
    // False when no name is known.
    bool startScanners(const char* names, quint32 flags, int options);
    // Stops the named scanners, all of them for an empty set, and joins
    // their threads. Nothing they found afterwards is delivered.
    void stopScanners(const QSet<QString>& names);
    QStringList runningScanners() const;
    // Why no scanner can find any camera at all (the description of the
    // camera network was refused at start: file, line and problem), or empty.
    QString networkProblem() const;
    // The cameras keep what is done to them across the program's restarts,
    // as real ones do: their kept state is read now and every later change
    // kept (tq::KeptCameraState). Why the kept state was refused (file
    // and problem; the cameras start as they left the factory), or empty.
    // A state the next start would refuse is not written: reported to
    // tq::FailedSaves, as a save that fails on the disk is.
    QString keepCameraState();
    QString cameraStateProblem() const;
    // Writes what is still to be kept and stops keeping (the program ends).
    void stopKeepingCameraState();
    // The files in which the cameras keep their state (for the clean-up of
    // saves an earlier run left unfinished).
    static QStringList cameraStateFiles();
    // The program's files whose sealed values tell whether the user's key
    // is the right one: a kept state the key does not open is refused as
    // another home's unless these tell that the key is at fault
    // (tq::KeptCameraState::judgeKeyBy).
    static void judgeCameraStateKeyBy(const QStringList& files);
    // How long a scanner takes to announce the cameras it finds at start
    // (default 150 ms).
    static void setScanSpread(int milliseconds);

signals:
    void nodeInserted(const tq::NodeID& id);
    void nodeLost(const tq::NodeID& id);
    void nodeRemoved(const tq::NodeID& id);
    void nodeUpdated(const tq::NodeID& id);
    void connectionDataChanged(const tq::NodeID& id);
    void scannerStarted(const QString& name);
    void activeEnvironmentChanged();
    void environmentsChanged();
    void globalProxyDataChanged();
    void awaitedLoginsChecked(const tq::NodeIDList& refused);

private slots:
    void scannerFound(const tq::NodeScanRecord& camera);
    void scannerLost(const tq::NodeID& id);
    void deliverPendingSignals();

private:
    NodeDB();
    ~NodeDB() override;
    NodeDB(const NodeDB&) = delete;
    NodeDB& operator=(const NodeDB&) = delete;

    int indexOf(const NodeID& id) const;
    // The login typed for a camera that addDevice finds known already.
    void takeTypedLogin(const NodeID& id, const QString& user, const QString& password);
    void loadEnvironments(IPersistDestination* destination);
    static void loadProxy(IPersistDestination* destination, const QString& environment, GlobalNetworkProxy* proxy);
    void loadNodes(IPersistDestination* destination);
    void resetEnvironments();
    void schedule(bool* flag);
    void notifyUpdate(const NodePtr& before, const NodePtr& after);
    void applyCamera(const NodeScanRecord& camera, bool announce);
    // An awaited camera found (checked: its login was asked, refused: not
    // taken) or removed: out of the start's batch, and out of the awaited
    // ones once checked.
    void settleAwaited(const NodeID& id, bool checked, bool refused);
    static void stopAllScanners();

    QList<NodePtr> m_nodes;
    QHash<NodeID, QPair<int, NodePtr>> m_updates; // open updates: depth, entry before
    Environments m_environments;
    QString m_activeEnvironment;
    QMap<QString, NodeScanner*> m_scanners;
    QString m_cameraStateProblem;
    // Entries of awaitCameras whose camera was not checked yet, the login
    // they were given, and of them the batch that answered when they were
    // entered with those of it that refused.
    QSet<NodeID> m_awaited;
    QString m_awaitedUser;
    QString m_awaitedPassword;
    QSet<NodeID> m_awaitedBatch;
    NodeIDList m_refusedOfBatch;
    bool m_pendingEnvironments;
    bool m_pendingActive;
    bool m_pendingProxy;
    bool m_deliveryScheduled;
    bool m_lastSaveOnDisk = true;
};

} // namespace tq
