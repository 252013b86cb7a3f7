/*
 * Sends patches, reboots, privacy changes, clock settings and automatic configuration to cameras,
 * and builds patch texts. Patches, reboots and privacy changes each have a Run that counts the
 * open answers and collects the failures; a second run of the same kind is refused while one is
 * active. Each answer comes to a lambda that calls the matching answer method, and the last answer
 * leads to the Run being copied, reset and reported by a closing signal. A finished patch run can
 * lead into a reboot run. The builders at the end return text for a caller to commit.
 */
#include "cameramanagers/ConfigurationManager.h"

#include "LogQt.h"
#include "cameramanagers/PatchValue.h"
#include "LogStream.h"
#include "deviceproperties/BellConfigurationText.h"
#include "devicedriverkit/CameraRequestLog.h"
#include "devicelink/CameraLink.h"
#include "devicelink/DeviceDirectory.h"
#include "devicedriverkit/StoreLogin.h"
#include "devicelink/DeviceRequests.h"
#include "devicelink/IntercomLink.h"
#include "devicestore/GlobalNetworkProxy.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "os/Clock.h"

#include <QMetaObject>
#include <QPointer>

#include <boost/pointer_cast.hpp>

#include <algorithm>

namespace tq {

namespace {

// A line end or other control character would add lines to the patch.
bool hasLineBreak(const QString& text)
{
    // A result of 0 counts as refused too; only a negative one lets the text through.
    return PatchValue::refusedAt(text) >= 0;
}

bool ruleHasLineBreak(const SBellRule& rule)
{
    const SRemoteStation& station = rule.station;
    return hasLineBreak(station.name) || hasLineBreak(station.type) || hasLineBreak(station.address)
        || hasLineBreak(station.sipAccount) || hasLineBreak(station.last);
}

// Gives one patch line, such as access/USER=guest with its line end. The value goes in as it is,
// so callers check variable text with hasLineBreak() first.
QString line(const char* key, const QString& value)
{
    return QLatin1String(key) + QLatin1Char('=') + value + QLatin1Char('\n');
}

// Where the camera is: as the device store has it, or as the network tells
// it while the store has no address for it (a camera it knows by its id
// only, which the search has not announced yet, as on a busy computer).
QString cameraAddress(const NodeID& camera)
{
    // The cast also gives null for a node of another type, which then goes on to the directory. An
    // empty result means that neither source has an address.
    const boost::shared_ptr<IPDeviceNode> node = boost::dynamic_pointer_cast<IPDeviceNode>(NodeDB::getDB()->node(camera));
    if (node && !node->hostAddress().isEmpty())
        return node->hostAndPort();
    const DeviceFactsPtr record = DeviceDirectory::instance()->camera(camera);
    return record ? QStringLiteral("%1:%2").arg(record->address).arg(record->port) : QString();
}

void updateStoreState(const NodeID& camera, int state)
{
    NodeDB* db = NodeDB::getDB();
    if (const NodePtr node = db->beginUpdateNode(camera, -1)) {
        node->setState(state);
        db->endUpdateNode(camera);
    }
}

} // namespace

ConfigurationManager::ConfigurationManager(QObject* parent)
    : CoreManager(parent)
{
}

ConfigurationManager::~ConfigurationManager() = default;

// ------------------------------------------------------------------- patches

void ConfigurationManager::addException(const QString& section)
{
    // An empty section would match lines that begin with a slash, and a repeated one would change
    // nothing. The request is noted in either case.
    if (!section.isEmpty() && !m_exceptions.contains(section))
        m_exceptions.append(section);
    DeviceRequests::note(QStringLiteral("exception"), NodeID(), section);
}

QStringList ConfigurationManager::exceptions() const
{
    return m_exceptions;
}

// Drops the patch lines whose key lies under an excepted section. With the section proxy,
// proxy/CAMERAS=x goes while access/GROUP=y stays; the slash in the comparison keeps proxy from
// matching a section named proxy2. The empty part after the last line end is kept, so the
// remaining text still ends its last line.
QString ConfigurationManager::withoutExceptions(const QString& patch) const
{
    if (m_exceptions.isEmpty())
        return patch;
    QStringList kept;
    const QStringList lines = patch.split(QLatin1Char('\n'));
    for (const QString& text : lines) {
        bool excepted = false;
        for (const QString& section : m_exceptions) {
            if (text.startsWith(section + QLatin1Char('/')))
                excepted = true;
        }
        if (!excepted)
            kept.append(text);
    }
    return kept.join(QLatin1Char('\n'));
}

bool ConfigurationManager::commitConfigurationString(const NodeID& camera, const QString& patch, int flags)
{
    // This is a run of one camera, so the camera's own signal and the closing signal of the run
    // both follow.
    return commitConfigurationStrings(NodeIDList{ camera }, QStringList{ patch }, flags);
}

bool ConfigurationManager::commitConfigurationStrings(const NodeIDList& cameras, const QStringList& patches,
                                                      int flags)
{
    // Cameras and patches are matched by index, so lists of different sizes cannot be paired.
    if (cameras.isEmpty() || cameras.size() != patches.size()) {
        TQ_LOG(2) << L"ConfigurationManager::commitConfigurationStrings - " << cameras.size() << L" cameras, "
                  << patches.size() << L" patches: nothing committed";
        return false;
    }
    if (m_patchRun.active) {
        TQ_LOG(2) << L"ConfigurationManager::commitConfigurationStrings - a commit is running";
        return false;
    }
    // The Run is filled in before the first request goes out, so an answer that comes early finds
    // the right count.
    m_patchRun = Run();
    m_patchRun.active = true;
    m_patchRun.outstanding = cameras.size();
    m_patchRun.flags = flags;
    m_rebootNodes.clear();
    TQ_LOG(1) << L"ConfigurationManager::commitConfigurationStrings - " << cameras.size() << L" cameras, flags "
              << flags;

    QPointer<ConfigurationManager> self(this);
    for (int i = 0; i < cameras.size(); ++i) {
        const NodeID camera = cameras.at(i);
        // Exceptions are applied now; one added while the request is under way does not change
        // this patch.
        const QString patch = withoutExceptions(patches.at(i));
        DeviceRequests::note(QStringLiteral("patch"), camera, QStringLiteral("flags=%1").arg(flags));
        StoreLogin::send(camera, DeviceRequests::ePatch, [self, camera, patch, flags](bool ok) {
            if (!self)
                return;
            const CameraLinkPtr config = CameraLink::to(camera);
            bool reboot = false;
            bool taken = false;
            // Checked when the answer arrives, since the camera may have gone offline or been
            // locked after the request; applyPatch() runs only when all of it holds.
            if (ok && config && config->isOnline() && !config->patchFails() && !config->isPrivacyLocked()) {
                QString problem;
                taken = config->applyPatch(patch, &reboot, &problem);
                if (!taken)
                    TQ_LOG(2) << L"ConfigurationManager - camera " << camera << L" refused its patch: " << problem;
            }
            // The patch's text holds passwords: the log tells its size only.
            CameraRequestLog::instance()->addPatch(camera, flags, patch.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(),
                                                   taken);
            // A refused patch never asks for a reboot, whatever applyPatch() left in the flag.
            self->patchAnswered(camera, taken, taken && reboot);
        });
    }
    return true;
}

bool ConfigurationManager::isCommitting() const
{
    return m_patchRun.active;
}

void ConfigurationManager::patchAnswered(const NodeID& camera, bool ok, bool reboot)
{
    if (!m_patchRun.active)
        return;
    if (!ok) {
        m_patchRun.allOk = false;
        m_patchRun.failed.append(camera);
    } else if (reboot) {
        m_patchRun.flagged.append(camera);
    }
    --m_patchRun.outstanding;
    // What the camera took is kept before its receivers store what follows
    // from it.
    CameraLink::keepChangesNow();
    QPointer<ConfigurationManager> self(this);
    emit configurationCommitted(camera, ok, reboot);
    // A receiver may have deleted the manager, so the pointer is looked at before the run is
    // ended.
    if (self && m_patchRun.active && m_patchRun.outstanding <= 0)
        finishPatches();
}

void ConfigurationManager::finishPatches()
{
    // Copied and reset before anything is emitted, so isCommitting() is false for the receivers of
    // the closing signal and one of them can start the next commit.
    const Run run = m_patchRun;
    m_patchRun = Run();
    setBadNodes(run.failed);
    // Receivers of the closing signal can read this through rebootNodes() or empty it with
    // clearRebootNodes(), which prevents the automatic reboot below. One failed patch holds that
    // reboot back for the whole run.
    m_rebootNodes = run.flagged;
    const bool reboot = !run.flagged.isEmpty();
    TQ_LOG(1) << L"ConfigurationManager::finishPatches - ok " << run.allOk << L", reboot " << reboot;

    QPointer<ConfigurationManager> self(this);
    // While this is set, rebootNodes() records that it was called; a receiver that asks for a
    // reboot itself thereby keeps the automatic one from following.
    m_inBulkResult = true;
    m_rebootAskedInBulkResult = false;
    emit configurationsCommitted(run.allOk, reboot);
    if (!self)
        return;
    m_inBulkResult = false;
    // The receivers have had their say: reboot what still needs it, unless
    // a reboot was already asked for in the meantime.
    if (run.allOk && !m_rebootNodes.isEmpty() && !m_rebootAskedInBulkResult && !m_rebootRun.active)
        rebootNodes(m_rebootNodes, run.flags);
}

// ------------------------------------------------------------------- reboots

NodeIDList ConfigurationManager::rebootNodes() const
{
    return m_rebootNodes;
}

void ConfigurationManager::clearRebootNodes()
{
    m_rebootNodes.clear();
}

bool ConfigurationManager::rebootNode(const NodeID& camera, int flags)
{
    return rebootNodes(NodeIDList{ camera }, flags);
}

bool ConfigurationManager::isRebooting() const
{
    return m_rebootRun.active;
}

NodeIDList ConfigurationManager::loginRefusedNodes() const
{
    return m_loginRefusedNodes;
}

bool ConfigurationManager::rebootNodes(const NodeIDList& cameras, int flags)
{
    // Noted before the checks, so a request that is then turned down still counts as the
    // receiver's own decision.
    if (m_inBulkResult)
        m_rebootAskedInBulkResult = true;
    if (cameras.isEmpty())
        return false;
    if (m_rebootRun.active) {
        TQ_LOG(2) << L"ConfigurationManager::rebootNodes - a reboot is running";
        return false;
    }
    NodeIDList unique;
    for (const NodeID& camera : cameras) {
        if (!unique.contains(camera))
            unique.append(camera);
        m_rebootNodes.removeAll(camera);
    }
    m_rebootRun = Run();
    m_rebootRun.active = true;
    m_rebootRun.outstanding = unique.size();
    m_rebootRun.flags = flags;
    QPointer<ConfigurationManager> self(this);
    for (const NodeID& camera : unique) {
        DeviceRequests::note(QStringLiteral("reboot"), camera, QStringLiteral("flags=%1").arg(flags));
        // The camera looks at the login as the request arrives, which is now.
        const DeviceLogin login = StoreLogin::of(camera);
        const bool admitted = DeviceRequests::admits(camera, login);
        DeviceRequests::send(camera, DeviceRequests::eReboot, login, [self, camera, admitted](bool ok) {
            if (self)
                self->rebootInitiatedAnswer(camera, ok, admitted);
        });
    }
    return true;
}

// Ends the first phase of a reboot, in which the cameras take the request. Once all have answered,
// the count is set anew for the second phase, the wait for them to come back. With three cameras
// of which one fails, it runs from 3 to 0 and then from 2 to 0, while the failed list keeps the
// first failure through both phases.
void ConfigurationManager::rebootInitiatedAnswer(const NodeID& camera, bool ok, bool admitted)
{
    const CameraLinkPtr config = CameraLink::to(camera);
    const bool answers = config && config->isOnline();
    const bool started = ok && answers;
    if (started) {
        config->noteReboot();
        m_rebootRun.flagged.append(camera);
    } else {
        m_rebootRun.allOk = false;
        m_rebootRun.failed.append(camera);
        // Only a camera that answers can turn the login away.
        if (answers && !admitted) {
            TQ_LOG(2) << L"ConfigurationManager::rebootNodes - " << camera
                      << L" refuses the login the device store holds for it and is not rebooted";
            m_rebootRun.refused.append(camera);
        }
    }
    QPointer<ConfigurationManager> self(this);
    emit rebootInitiated(camera, started);
    if (!self || --m_rebootRun.outstanding > 0)
        return;
    // An interim list: finishReboots() sets it again with the cameras added that did not come
    // back.
    setBadNodes(m_rebootRun.failed);
    emit rebootsInitiated(m_rebootRun.allOk);
    if (!self)
        return;
    // The cameras that went down come back later.
    m_rebootRun.outstanding = m_rebootRun.flagged.size();
    // No camera went down, so no further answer would end the run; the queued call ends it from
    // the event loop, after this answer has been dealt with.
    if (m_rebootRun.outstanding == 0) {
        QMetaObject::invokeMethod(
            this, [self] { if (self) self->finishReboots(); }, Qt::QueuedConnection);
        return;
    }
    for (const NodeID& rebooted : m_rebootRun.flagged) {
        StoreLogin::send(rebooted, DeviceRequests::eReboot, [self, rebooted](bool back) {
            if (self)
                self->rebootBackAnswer(rebooted, back);
        });
    }
}

void ConfigurationManager::rebootBackAnswer(const NodeID& camera, bool ok)
{
    const CameraLinkPtr config = CameraLink::to(camera);
    const bool back = ok && config && config->isOnline() && !config->rebootFails();
    // A camera that started its reboot but did not come back is in both the flagged and the failed
    // list, and the run as a whole counts as failed.
    if (!back) {
        m_rebootRun.allOk = false;
        m_rebootRun.failed.append(camera);
    }
    QPointer<ConfigurationManager> self(this);
    emit nodeRebooted(camera, back);
    if (self && --m_rebootRun.outstanding <= 0)
        finishReboots();
}

void ConfigurationManager::finishReboots()
{
    // Reset before the signal, so that a receiver can start another reboot. The refused cameras
    // stay readable through loginRefusedNodes() until the next reboot run ends.
    const Run run = m_rebootRun;
    m_rebootRun = Run();
    setBadNodes(run.failed);
    m_loginRefusedNodes = run.refused;
    TQ_LOG(1) << L"ConfigurationManager::finishReboots - ok " << run.allOk;
    emit nodesRebooted(run.allOk);
}

// ------------------------------------------------------------- other work

bool ConfigurationManager::syncCurrentDateTime(const NodeID& camera, const NodeIDList& cameras, const QDateTime& utc)
{
    // Only this one camera has its clock set; the list goes into the request note alone. A missing
    // link, an invalid time or a login that is not admitted ends here, before anything is noted.
    const CameraLinkPtr link = CameraLink::to(camera);
    if (!link || !utc.isValid() || !StoreLogin::admitted(camera))
        return false;
    DeviceRequests::note(QStringLiteral("syncTime"), camera,
                         QStringLiteral("%1;cameras=%2")
                             .arg(utc.toUTC().toString(Qt::ISODate))
                             .arg(cameras.join(QLatin1Char(','))));
    return link->setClock(utc);
}

bool ConfigurationManager::setPrivacyMode(const NodeIDList& cameras, bool on, const QString& user,
                                          const QString& password)
{
    // Unlocking needs a user and a password just as locking does; a call turned down here is
    // followed by no signal.
    if (cameras.isEmpty() || user.isEmpty() || password.isEmpty() || m_privacyRun.active) {
        TQ_LOG(2) << L"ConfigurationManager::setPrivacyMode - not started";
        return false;
    }
    m_privacyRun = Run();
    m_privacyRun.active = true;
    m_privacyRun.outstanding = cameras.size();
    m_privacyOn = on;
    QPointer<ConfigurationManager> self(this);
    for (const NodeID& camera : cameras) {
        DeviceRequests::note(QStringLiteral("privacy"), camera, on ? QStringLiteral("lock") : QStringLiteral("unlock"));
        StoreLogin::send(camera, DeviceRequests::ePrivacy, [self, camera, on, user, password](bool ok) {
            if (!self)
                return;
            const CameraLinkPtr config = CameraLink::to(camera);
            bool done = false;
            if (ok && config)
                done = on ? config->lockPrivacy(user, password) : config->unlockPrivacy(user, password);
            // The store takes the camera's state before privacyAnswered() emits, so that receivers
            // find the new state there.
            if (done)
                updateStoreState(camera, config->facts().nodeState);
            self->privacyAnswered(camera, on, done);
        });
    }
    return true;
}

// Emits the camera's own result and, with the last answer, that of the run. The value of on comes
// along from the request and picks the set or the unset signals.
void ConfigurationManager::privacyAnswered(const NodeID& camera, bool on, bool ok)
{
    if (!ok) {
        m_privacyRun.allOk = false;
        m_privacyRun.failed.append(camera);
    }
    QPointer<ConfigurationManager> self(this);
    if (on)
        emit privacyModeSet(camera, ok);
    else
        emit privacyModeUnset(camera, ok);
    if (!self || --m_privacyRun.outstanding > 0)
        return;
    const Run run = m_privacyRun;
    m_privacyRun = Run();
    setBadNodes(run.failed);
    if (on)
        emit privacyModesSet(run.allOk);
    else
        emit privacyModesUnset(run.allOk);
}

// Two waits follow one another, the master's answer and then its module search time, before
// autoConfigure() is called. False means that nothing was started and no signal follows.
bool ConfigurationManager::startAutoConfiguration(const NodeID& master, const NodeIDList& cameras,
                                                  int numberOfBells, int flags)
{
    if (!CameraLink::to(master) || m_autoRunning) {
        TQ_LOG(2) << L"ConfigurationManager::startAutoConfiguration - not started for " << master;
        return false;
    }
    m_autoRunning = true;
    // The number tells this run from a later one. If run 1 is cancelled and run 2 started, a late
    // answer of run 1 finds m_autoRun at 2 and is dropped.
    const quint64 run = ++m_autoRun;
    DeviceRequests::note(
        QStringLiteral("autoConfiguration"), master,
        QStringLiteral("cameras=%1;bells=%2;flags=%3").arg(cameras.join(QLatin1Char(','))).arg(numberOfBells).arg(flags));
    QPointer<ConfigurationManager> self(this);
    // The master answers, then looks for the devices of the network and its
    // own modules for a while (on the clock, so that tests move it on).
    StoreLogin::send(master, DeviceRequests::eAutoConfiguration, [self, master, cameras, run](bool ok) {
        if (!self || !self->autoConfigurationRuns(run))
            return;
        if (!ok || !CameraLink::to(master)) {
            self->finishAutoConfiguration(master, false);
            return;
        }
        Clock::instance()->callAfter(IntercomLink::moduleSearchTime(master), self, [self, master, cameras, run] {
            if (!self || !self->autoConfigurationRuns(run))
                return;
            // The link is looked up anew after the wait; a master that is gone by then makes the
            // run end as failed.
            const CameraLinkPtr config = CameraLink::to(master);
            self->finishAutoConfiguration(master, config && config->autoConfigure(cameras));
        });
    });
    return true;
}

bool ConfigurationManager::autoConfigurationRuns(quint64 run) const
{
    return m_autoRunning && m_autoRun == run;
}

void ConfigurationManager::finishAutoConfiguration(const NodeID& master, bool ok)
{
    m_autoRunning = false;
    emit autoConfigurationDone(master, ok);
}

// Sends nothing to the master: answers still under way find the run ended and do nothing. The
// signal userCancelled takes the place of autoConfigurationDone.
void ConfigurationManager::cancelAutoConfiguration()
{
    if (!m_autoRunning)
        return;
    m_autoRunning = false;
    emit userCancelled();
}

// ------------------------------------------------------------------ builders

QString ConfigurationManager::getAccessConfiguration(const QString& user, const QString& password,
                                                     const QString& group, const QString& oldUser, bool exclusive)
{
    if (hasLineBreak(user) || hasLineBreak(password) || hasLineBreak(group) || hasLineBreak(oldUser)) {
        TQ_LOG(2) << L"ConfigurationManager::getAccessConfiguration - access data with a line break refused";
        return QString();
    }
    QString patch = line("access/GROUP", group) + line("access/REPLACE", oldUser.isEmpty() ? QStringLiteral("admin")
                                                                                           : oldUser);
    // The factory form is used only when both are empty, and exclusive has no effect on it. With
    // just one of them empty, the USER and PASSWORD lines are both written, one without a value.
    if (user.isEmpty() && password.isEmpty())
        return patch + line("access/FACTORY", QStringLiteral("1"));
    patch += line("access/USER", user);
    patch += line("access/PASSWORD", password);
    patch += line("access/EXCLUSIVE", exclusive ? QStringLiteral("1") : QStringLiteral("0"));
    return patch;
}

// Lists the addresses of the other cameras for the one the text is meant for. A camera without a
// known address is left out rather than refusing the whole text.
QString ConfigurationManager::getProxyConfiguration(const NodeIDList& cameras, const NodeID& camera)
{
    QStringList peers;
    for (const NodeID& other : cameras) {
        if (other == camera)
            continue;
        const QString address = cameraAddress(other);
        if (!address.isEmpty() && !hasLineBreak(address))
            peers.append(address);
    }
    const GlobalNetworkProxy proxy = NodeDB::getDB()->globalProxy();
    QString proxyText;
    if (proxy.useProxy() && !proxy.address().isEmpty() && !hasLineBreak(proxy.address()))
        proxyText = QStringLiteral("%1:%2").arg(proxy.address()).arg(proxy.port());
    // Both lines are written even when there are no peers or no proxy is in use; the value is then
    // empty.
    return line("proxy/CAMERAS", peers.join(QLatin1Char(','))) + line("proxy/HTTP_PROXY", proxyText);
}

QString ConfigurationManager::getPatchConfiguration(const NodeID& camera, const QString& patchName,
                                                    const QString& language)
{
    Q_UNUSED(camera);
    if (hasLineBreak(patchName) || hasLineBreak(language)) {
        TQ_LOG(2) << L"ConfigurationManager::getPatchConfiguration - name with a line break refused";
        return QString();
    }
    return line("userdata/OWNER", QStringLiteral("Orvane")) + line("userdata/PATCH", patchName)
        + line("userdata/LANGUAGE", language);
}

QString ConfigurationManager::getBellConfiguration(const NodeID& camera, const SBellConfig& config)
{
    if (hasLineBreak(config.doorInput) || hasLineBreak(config.lockInput)) {
        TQ_LOG(2) << L"ConfigurationManager::getBellConfiguration - bell configuration with a line break refused for "
                  << camera;
        return QString();
    }
    return BellConfigurationText::configurationLines(config);
}

// Checks the rules of all bells before any text is made: one refused rule drops the whole result,
// so a caller never gets a partial set.
QString ConfigurationManager::getBellConfiguration(const NodeID& camera, const QMap<long, QList<SBellRule>>& rules)
{
    for (const QList<SBellRule>& bellRules : rules) {
        if (std::any_of(bellRules.begin(), bellRules.end(), ruleHasLineBreak)) {
            TQ_LOG(2) << L"ConfigurationManager::getBellConfiguration - bell rule with a line break refused for "
                      << camera;
            return QString();
        }
    }
    return BellConfigurationText::rulesLines(rules);
}

} // namespace tq
