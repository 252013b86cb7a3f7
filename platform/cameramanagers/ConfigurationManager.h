#pragma once

#include "cameramanagers/CoreManager.h"
#include "TqTypes.h"
#include "deviceproperties/SBellConfig.h"
#include "deviceproperties/SBellRule.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace tq {

// Configures cameras in bulk with configuration patches (the patch road),
// reboots them, switches their privacy mode and runs the automatic
// door-station configuration. Every operation returns at once; the results
// come later as signals (never inside the call):
//
// Patches (commitConfigurationStrings): configurationCommitted(camera, ok,
// reboot) per camera as it answers, then configurationsCommitted(ok,
// reboot) (ok: every camera took its patch; reboot: a camera needs a
// reboot). badNodes() lists the cameras that failed, rebootNodes() those
// that need a reboot. Reboot protocol: when configurationsCommitted(true,
// true) has returned (its receivers may ask the user in a nested event
// loop) and rebootNodes() is still not empty, the manager reboots those
// cameras by itself. A receiver that does not want that calls
// clearRebootNodes() in its slot; one that reboots on its own with
// rebootNodes(cameras, flags) in its slot is not followed by a second,
// automatic reboot. After a failed commit nothing is rebooted unless asked.
//
// Reboots: rebootInitiated(camera, ok) per camera, rebootsInitiated(ok),
// then nodeRebooted(camera, ok) per camera that came back (or not), then
// nodesRebooted(ok). One reboot run at a time. A camera that turns the
// reboot away for the login the device store holds never goes down: it is
// among badNodes() and loginRefusedNodes().
//
// Patch texts carry passwords: neither the manager nor its builders write
// them to the log.
class ConfigurationManager : public CoreManager
{
    Q_OBJECT
public:
    explicit ConfigurationManager(QObject* parent = nullptr);
    ~ConfigurationManager() override;

    // --- Patches
    // One patch per camera, same order. False (nothing reported) for an
    // empty list, lists of different length, or while a commit runs.
    bool commitConfigurationStrings(const NodeIDList& cameras, const QStringList& patches, int flags);
    bool commitConfigurationString(const NodeID& camera, const QString& patch, int flags);
    bool isCommitting() const;
    // Lines of the section ("access") are taken out of every patch
    // committed from now on.
    void addException(const QString& section);
    QStringList exceptions() const;

    // --- Reboots
    NodeIDList rebootNodes() const;
    void clearRebootNodes();
    bool rebootNode(const NodeID& camera, int flags);
    bool rebootNodes(const NodeIDList& cameras, int flags);
    bool isRebooting() const;
    // The cameras of the last finished reboot run that refused the store's
    // login: not rebooted, which the user mends in the camera's settings,
    // not by waiting.
    NodeIDList loginRefusedNodes() const;

    // --- Other operations
    // Records the time to set (the simulated cameras keep their clock);
    // false for an unknown camera or an invalid time.
    bool syncCurrentDateTime(const NodeID& camera, const NodeIDList& cameras, const QDateTime& utc);
    // Locks (on) or unlocks the cameras' access with the credentials:
    // privacyModeSet / privacyModeUnset per camera, then privacyModesSet /
    // privacyModesUnset. A camera unlocks only with the credentials it was
    // locked with. False for an empty list, empty credentials or while a
    // switch runs.
    bool setPrivacyMode(const NodeIDList& cameras, bool on, const QString& user, const QString& password);
    // The master learns the door-station devices among the cameras (all
    // door stations of the network when the list is empty) and its own
    // modules, which takes the master's module search time
    // (tq::IntercomLink::moduleSearchTime, on tq::Clock) after its answer:
    // autoConfigurationDone(master, ok); ok is false for a master that is
    // no door station or stopped answering. False for an unknown master or
    // while one runs.
    bool startAutoConfiguration(const NodeID& master, const NodeIDList& cameras, int numberOfBells, int flags);

    // --- Patch text builders (grammar in docs/sessions-and-notifications.md). An input
    // holding a line break gives an empty patch (nothing to change).
    // Access data; both user and password empty: back to the factory login.
    static QString getAccessConfiguration(const QString& user, const QString& password, const QString& group,
                                          const QString& oldUser, bool exclusive);
    // The camera's proxy settings: the other cameras of the list and the
    // active environment's HTTP proxy (without its login).
    static QString getProxyConfiguration(const NodeIDList& cameras, const NodeID& camera);
    // The product's base patch: owner tag, patch name, language.
    static QString getPatchConfiguration(const NodeID& camera, const QString& patchName, const QString& language);
    // A door station's bell configuration, and the rules of the program's
    // own bell profile per bell (tq::BellConfigurationText). The lines hold
    // no secret, so callers may log them.
    static QString getBellConfiguration(const NodeID& camera, const SBellConfig& config);
    static QString getBellConfiguration(const NodeID& camera, const QMap<long, QList<SBellRule>>& rules);

public slots:
    // Ends a running automatic configuration: userCancelled(), and its
    // result is not reported.
    void cancelAutoConfiguration();

signals:
    void configurationCommitted(const tq::NodeID& camera, bool ok, bool reboot);
    void configurationsCommitted(bool ok, bool reboot);
    void rebootInitiated(const tq::NodeID& camera, bool ok);
    void rebootsInitiated(bool ok);
    void nodeRebooted(const tq::NodeID& camera, bool ok);
    void nodesRebooted(bool ok);
    void privacyModeSet(const tq::NodeID& camera, bool ok);
    void privacyModesSet(bool ok);
    void privacyModeUnset(const tq::NodeID& camera, bool ok);
    void privacyModesUnset(bool ok);
    void autoConfigurationDone(const tq::NodeID camera, bool ok);
    void userCancelled();

private:
    struct Run
    {
        bool active = false;
        int outstanding = 0;
        bool allOk = true;
        NodeIDList failed;
        NodeIDList flagged; // patches: needing a reboot; reboots: initiated
        NodeIDList refused; // reboots: turned away for the login
        int flags = 0;
    };

    QString withoutExceptions(const QString& patch) const;
    void patchAnswered(const NodeID& camera, bool ok, bool reboot);
    void finishPatches();
    void rebootInitiatedAnswer(const NodeID& camera, bool ok, bool admitted);
    void rebootBackAnswer(const NodeID& camera, bool ok);
    void finishReboots();
    void privacyAnswered(const NodeID& camera, bool on, bool ok);
    bool autoConfigurationRuns(quint64 run) const;
    void finishAutoConfiguration(const NodeID& master, bool ok);

    Run m_patchRun;
    Run m_rebootRun;
    Run m_privacyRun;
    bool m_privacyOn = false;
    NodeIDList m_rebootNodes;
    NodeIDList m_loginRefusedNodes;
    QStringList m_exceptions;
    bool m_inBulkResult = false;
    bool m_rebootAskedInBulkResult = false;
    bool m_autoRunning = false;
    quint64 m_autoRun = 0;
};

} // namespace tq
