/*
 * Lets the user define the bells of one door station after another and writes them to the cameras
 * once the setup is done. setNode starts reading a camera, fillEditor moves its values through the
 * wizard's node options into the editor, and validatePage stores the edits back there. leavePage
 * then starts the commits: concierge door stations get theirs through their sessions, and
 * configuration strings go out through the ConfigurationManager. Both ways share the counter
 * m_pendingConfigurations and the flag m_configurationsCommitted, and goOnWhenDone moves the
 * wizard on when the counter is 0 and the flag is set.
 */
#include "wizard/TqDoorBellPage.h"

#include "LogStream.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "cameramanagers/ConfigurationManager.h"
#include "doorstationdialogs/RemoteStations.h"
#include "sessionwindow/SessionConfigurator.h"
#include "basis/Connect.h"
#include "LogQt.h"
#include "basis/StBlockSignals.h"
#include "core/TqMessageBox.h"
#include "doorstation/TqDoorBellWidget.h"
#include "wizard/BellCommitQuestion.h"
#include "wizard/TqWizardData.h"

#include <QVBoxLayout>
#include <QWizard>

namespace {

// Each string serves both connect and disconnect and has to match the slot's declaration; the
// compiler does not check it.
const char kConciergeCommited[] = SLOT(conciergeCommited(bool, tq::SessionStatusInfo));
const char kSessionCommitted[] = SLOT(sessionCommitted(bool, tq::EPropertySet, tq::ArcStatusInfo));
const long kDefaultRuleDelay = 30;

// One rule per bell, from the station's own bell to its last module: the
// first of the program's remote stations is called at once.
QMap<long, QList<tq::SBellRule>> defaultRules(long modules, const tq::SRemoteStation& station)
{
    QMap<long, QList<tq::SBellRule>> rules;
    // The bound is included because bell 0 is the station's own: 2 modules give the three rules 0,
    // 1 and 2.
    for (long bell = 0; bell <= modules; ++bell) {
        tq::SBellRule rule;
        rule.enabled = true;
        rule.chaining = tq::eChainingSimultaneous;
        rule.delay = kDefaultRuleDelay;
        rule.station = station;
        rules.insert(bell, { rule });
    }
    return rules;
}

} // namespace

TqDoorBellPage::TqDoorBellPage(TqWizardData* data, const tq::NodeViewPtr& usedNodes, QWidget* parent)
    : TqWizardNodePage(data, parent)
    , m_usedNodes(usedNodes)
    , m_doorBell(new TqDoorBellWidget(this))
    , m_filled(false)
{
    setObjectName(QStringLiteral("TqDoorBellPage"));
    setTitle(tr("Define Bells"));
    m_doorBell->setObjectName(QStringLiteral("doorBellWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    QHBoxLayout* preview = createPreview();
    preview->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(preview);
    layout->addWidget(m_doorBell);
    connect(m_doorBell, &TqDoorBellWidget::rulesChanged, this, &TqDoorBellPage::rulesChanged);
}

TqDoorBellPage::~TqDoorBellPage() = default;

// The editor is filled from the camera's sessions, which this page reads
// first: Next waits for that read.
void TqDoorBellPage::setNode(const tq::NodeID& camera)
{
    TqWizardNodePage::setNode(camera);
    setTitle(tr("Define Bells: %1").arg(nodeName()));
    // Cleared before the read starts, so that the values of the previous camera do not count as
    // this one's and hideBusyState fills the editor again.
    m_filled = false;
    retrieveNode(camera);
    // With no read pending, the editor is filled right here. A device that exists but is not ready
    // stays unfilled, and Next stays disabled, until nodeActivated reads it.
    if (pendingRetrieves() == 0 && !m_filled) {
        const boost::shared_ptr<tq::INodeDevice> device = getNodeDevice(camera);
        // A camera that cannot be read at all still gets its defaults.
        if (!device || device->status().status == tq::eDsReady)
            fillEditor(camera);
    }
    emit completeChanged();
}

void TqDoorBellPage::nodeActivated(const tq::NodeID& camera)
{
    if (camera == m_node && !m_filled)
        retrieveNode(camera);
}

void TqDoorBellPage::showBusyState()
{
    // Makes the wizard ask isComplete again, which is false as long as reads are pending.
    emit completeChanged();
}

void TqDoorBellPage::hideBusyState()
{
    // Fills the editor once per camera; later calls find m_filled set and leave the user's edits
    // alone.
    if (!m_filled && !m_node.isEmpty())
        fillEditor(m_node);
    emit completeChanged();
}

bool TqDoorBellPage::isComplete() const
{
    return m_filled && pendingRetrieves() == 0;
}

tq::SRemoteStations TqDoorBellPage::loadRemoteStations(const boost::shared_ptr<tq::INodeConfigSession>& session)
{
    tq::ApplSettings settings;
    settings.beginGroup(QLatin1String(tq::kGroupOptions));
    const QString key = QLatin1String(tq::kBellNotifies);
    tq::SRemoteStations stations = tq::RemoteStations::getRemoteStations(settings, key, true);
    // An empty list is replaced by the defaults and saved at once, so the next call finds them in
    // the settings.
    if (stations.isEmpty()) {
        stations = tq::RemoteStations::defaultRemoteStations(false);
        tq::RemoteStations::saveRemoteStations(settings, key, stations);
    }
    // Without a session there is nothing to merge. The list is written again only when the merge
    // returns true.
    if (session && tq::SessionConfigurator::mergeRemoteStations(session, QLatin1String(tq::kOrvaneProfile), stations))
        tq::RemoteStations::saveRemoteStations(settings, key, stations);
    return stations;
}

void TqDoorBellPage::fillEditor(const tq::NodeID& camera)
{
    const boost::shared_ptr<tq::INodeDevice> device = getNodeDevice(camera);
    const bool ready = device && device->status().status == tq::eDsReady;
    const bool concierge = tq::CoreManager::conciergeNode(camera);
    // A camera that is not ready is treated as one without sessions, even if an older session is
    // still at hand.
    const tq::SessionConfigurator::ConfigSession session =
        ready ? configSessions().value(camera) : tq::SessionConfigurator::ConfigSession();
    const tq::SessionConfigurator::Concierge conciergeSession =
        ready && concierge ? conciergeSessions().value(camera) : tq::SessionConfigurator::Concierge();

    const tq::SRemoteStations stations = loadRemoteStations(session);
    TqWizardNodeOptions& options = wizardData()->nodeOptions[camera];
    // Only the first visit takes values from the camera or the defaults. Once validatePage has
    // listed the camera as completed, its options hold the user's edits and are shown again
    // unchanged.
    const bool firstTime = !m_completedNodes.contains(camera);
    // A concierge door station starts from its own values in any mode; another one does so only
    // when the automatic configuration is kept, and gets the default rules otherwise.
    if (firstTime && (concierge || wizardData()->integrationMode == KeepAutoConfiguration)) {
        if (concierge && session && conciergeSession) {
            const long modules = tq::SessionConfigurator::getBellConfig(session).numberOfBells;
            options.bellAddressees = tq::SessionConfigurator::getBellAddressees(conciergeSession, modules);
            options.bellProfiles = tq::SessionConfigurator::getBellsProfiles(session, conciergeSession);
            options.ringDevices = tq::SessionConfigurator::getRingDevs(conciergeSession);
        } else if (!concierge && session) {
            // The rules the station keeps; the equipment stays as the
            // equipment page recorded it.
            const long modules = qMax(options.bellConfig.numberOfBells,
                                      tq::SessionConfigurator::getBellConfig(session).numberOfBells);
            options.bellRules =
                tq::SessionConfigurator::getBellsRules(session, modules, QLatin1String(tq::kOrvaneProfile));
        }
    } else if (firstTime && !stations.isEmpty()) {
        options.bellRules = defaultRules(options.bellConfig.numberOfBells, stations.first());
    }

    {
        // Filling must not look like an edit: rulesChanged would clear m_configurationsCommitted
        // and cause another commit.
        const tq::StBlockSignals silent(m_doorBell);
        m_doorBell->setRemoteStations(stations);
        const QStringList accounts = tq::SessionConfigurator::getSipAccounts(session);
        const QList<SVoipProfileEntry> profiles = tq::SessionConfigurator::getVoipProfiles(session, true);
        if (concierge) {
            m_doorBell->setupNode(camera, tq::SessionConfigurator::getMessageTexts(session), options.bellAddressees,
                                  options.bellProfiles, options.ringDevices, options.bellConfig,
                                  tq::SessionConfigurator::getBellWirings(session), accounts, profiles, false);
        } else {
            m_doorBell->setupNode(camera, options.bellRules, options.bellConfig, accounts, profiles, true);
        }
    }
    // The list as the editor returns it before any edit; commitSessions hands it to
    // deleteRemoteStations next to the list stored later.
    m_remoteStations = m_doorBell->remoteStations();
    options.bellRulesChanged = false;
    m_filled = true;
}

void TqDoorBellPage::rulesChanged()
{
    // An edit after a commit makes that commit outdated, so validatePage stores and leavePage
    // commits again.
    m_configurationsCommitted = false;
    wizardData()->nodeOptions[m_node].bellRulesChanged = true;
}

bool TqDoorBellPage::validatePage()
{
    TqWizardData* data = wizardData();
    data->remoteStations = m_doorBell->remoteStations();
    // When goOnWhenDone calls next() after a commit, this page is validated a second time; the
    // bells are stored already, so that pass skips the step.
    if (!(data->setupDone && m_configurationsCommitted)) {
        // The index must point into setupNodes; otherwise there is no camera to store for and the
        // wizard stays on this page.
        if (data->setupIndex < 0 || data->setupIndex >= data->setupNodes.size())
            return false;
        if (!storeBells(data->setupNodes.at(data->setupIndex)))
            return false;
    }
    if (!m_completedNodes.contains(m_node))
        m_completedNodes.append(m_node);
    return true;
}

// Copies the editor into the camera's options and sends nothing. If checkStations fails, the
// options stay untouched and validatePage keeps the wizard on the page.
bool TqDoorBellPage::storeBells(const tq::NodeID& camera)
{
    if (!m_doorBell->checkStations())
        return false;
    TqWizardNodeOptions& options = wizardData()->nodeOptions[camera];
    options.remoteStations = m_doorBell->remoteStations();
    if (tq::CoreManager::conciergeNode(camera)) {
        options.bellAddressees = m_doorBell->getBellAddressees();
        options.bellProfiles = m_doorBell->getBellsProfiles();
    } else if (tq::CoreManager::doorstationNode(camera)) {
        options.bellRules = m_doorBell->getBellsRules();
    }
    return true;
}

bool TqDoorBellPage::leavePage()
{
    // Returns false while reports are awaited and also when a commit has just been started;
    // goOnWhenDone leaves the page later. If there was nothing to commit, the page is left at
    // once.
    if (wizardData()->setupDone && !m_configurationsCommitted) {
        if (m_pendingConfigurations > 0)
            return false;
        return !commitConfiguration();
    }
    return TqWizardNodePage::leavePage();
}

void TqDoorBellPage::cleanupPage()
{
    TqWizardNodePage::cleanupPage();
    // After going back, the next pass through the page has to commit again.
    m_configurationsCommitted = false;
}

// True when a commit was started; the page then goes on from the reports.
bool TqDoorBellPage::commitConfiguration()
{
    // Both results are taken before they are combined, so the patches are sent even when session
    // commits have started.
    const bool sessions = commitSessions();
    const bool patches = commitPatches();
    if (sessions && !patches) {
        // Nothing to patch: only the sessions' reports are awaited.
        m_configurationsCommitted = true;
    }
    return sessions || patches;
}

// The concierge door stations whose bells were edited: their addressees and
// profiles go to the concierge session, the stations no longer used are
// taken out of the camera, then sets 10 and 17 are committed; the concierge
// commit follows when that commit has answered.
bool TqDoorBellPage::commitSessions()
{
    bool started = false;
    for (const tq::NodeID& camera : wizardData()->doorStationNodes) {
        const TqWizardNodeOptions& options = wizardData()->nodeOptions[camera];
        const tq::SessionConfigurator::ConfigSession session = configSessions().value(camera);
        const tq::SessionConfigurator::Concierge concierge = conciergeSessions().value(camera);
        // Passes over cameras that are no concierge door stations, whose bells were not edited or
        // that lack one of the two sessions; they add nothing to the counter.
        if (!tq::CoreManager::conciergeNode(camera) || !options.bellRulesChanged || !session || !concierge)
            continue;
        const long modules = tq::SessionConfigurator::getBellConfig(session).numberOfBells;
        tq::SessionConfigurator::setBellAddressees(concierge, options.bellAddressees, modules);
        tq::SessionConfigurator::setBellsProfiles(session, concierge, options.bellProfiles,
                                                  QLatin1String(tq::kOrvaneProfile));
        tq::SessionConfigurator::deleteRemoteStations(session, concierge, QLatin1String(tq::kOrvaneProfile),
                                                      options.remoteStations, m_remoteStations);
        // Drops a connection left over from an earlier commit. With two of them sessionCommitted
        // would run twice for one report.
        tq::disconnect(session->commitSignal(), this, kSessionCommitted);
        tq::connect(session->commitSignal(), this, kSessionCommitted);
        // Counted before the commit starts, so that a report arriving during the call finds its
        // count.
        ++m_pendingConfigurations;
        session->commitPropertySets({ tq::ePsVoip, tq::ePsConcierge }, true, true);
        started = true;
    }
    return started;
}

void TqDoorBellPage::sessionCommitted(bool ok, tq::EPropertySet set, tq::ArcStatusInfo status)
{
    const tq::NodeID camera = status.nodeID;
    TQ_LOG(1) << L"TqDoorBellPage::sessionCommitted (" << int(ok) << L"/" << int(set) << L") " << camera;
    // Reports on single property sets end here; only the one that completes the commit leads on to
    // the concierge session.
    if (set != tq::ePsRetrieveComplete)
        return;
    if (const tq::SessionConfigurator::ConfigSession session = configSessions().value(camera))
        tq::disconnect(session->commitSignal(), this, kSessionCommitted);
    const tq::SessionConfigurator::Concierge concierge = conciergeSessions().value(camera);
    if (!ok || !concierge) {
        // The failure takes the same way as a failed concierge commit, so the count is lowered and
        // the user told in one place. The camera goes along because that slot reads it from the
        // status.
        conciergeCommited(false, tq::SessionStatusInfo(tq::eSsError, tq::ErrorData(), camera));
        return;
    }
    // The count of this camera passes from the session's commit to the
    // concierge's.
    tq::disconnect(concierge->commitSignal(), this, kConciergeCommited);
    tq::connect(concierge->commitSignal(), this, kConciergeCommited);
    concierge->commit(true);
}

bool TqDoorBellPage::commitPatches()
{
    const TqWizardData* data = wizardData();
    tq::ConfigurationManager* manager = configurationManager();
    // The manager outlives a single commit, so connections from an earlier attempt are removed
    // first; otherwise each report would lower the counter more than once.
    disconnect(manager, nullptr, this, nullptr);
    if (!manager->configurableNodes(data->doorStationNodes, tq::CoreManager::sMinVersion,
                                    tq::CoreManager::sMaxVersion, true))
        return false;
    connect(manager, &tq::ConfigurationManager::configurationCommitted, this,
            &TqDoorBellPage::configurationCommitted);
    connect(manager, &tq::ConfigurationManager::configurationsCommitted, this,
            &TqDoorBellPage::configurationsCommitted);
    QStringList patches;
    // Adds exactly one patch per camera, in the order of doorStationNodes, because the manager
    // gets cameras and patches as two parallel lists.
    for (const tq::NodeID& camera : data->doorStationNodes) {
        const TqWizardNodeOptions options = data->nodeOptions.value(camera);
        QString patch;
        // The bells of a concierge door station travel through commitSessions, so its patch
        // carries the equipment only.
        if (!tq::CoreManager::conciergeNode(camera))
            patch = tq::ConfigurationManager::getBellConfiguration(camera, options.bellRules);
        patch += tq::ConfigurationManager::getBellConfiguration(camera, options.bellConfig);
        TQ_LOG(1) << L"TqDoorBellPage::getBellConfiguration for " << camera << L"\n" << patch;
        patches.append(patch);
        // An edited concierge door station counts twice, for its session and for its patch: two of
        // them bring the counter to 4.
        ++m_pendingConfigurations;
    }
    if (manager->commitConfigurationStrings(data->doorStationNodes, patches, 1))
        return true;
    // Nothing was sent, so the patches' counts are taken back: 1 session and 2 patches made 3, and
    // 1 remains for the session.
    m_pendingConfigurations = qMax(0, m_pendingConfigurations - int(patches.size()));
    return false;
}

void TqDoorBellPage::configurationCommitted(const tq::NodeID& camera, bool ok, bool reboot)
{
    TQ_LOG(1) << L"TqDoorBellPage::configurationCommitted (" << int(ok) << L"/" << int(reboot) << L") " << camera;
    // Only counts. Whether the patches were taken is decided for all cameras together in
    // configurationsCommitted.
    if (m_pendingConfigurations > 0)
        --m_pendingConfigurations;
}

void TqDoorBellPage::configurationsCommitted(bool ok, bool reboot)
{
    TQ_LOG(1) << L"TqDoorBellPage::configurationsCommitted (" << int(ok) << L"/" << int(reboot) << L")";
    if (ok) {
        // Session commits may still be running; then goOnWhenDone does nothing here, and the last
        // conciergeCommited moves the wizard on.
        m_configurationsCommitted = true;
        goOnWhenDone();
        return;
    }
    // If the user declines, the flag stays false and Next starts the commit again.
    if (BellCommitQuestion::continueAnyway(this, configurationManager(),
                                           tr("The following door station camera(s) could not be configured!<br>"),
                                           tr("Continue anyway?"))) {
        // Going on anyway: leaving the page must not commit (and fail) again.
        m_configurationsCommitted = true;
        goOnWhenDone();
    }
}

void TqDoorBellPage::conciergeCommited(bool ok, tq::SessionStatusInfo status)
{
    const tq::NodeID camera = status.nodeID;
    TQ_LOG(1) << L"TqDoorBellPage::conciergeCommited (" << int(ok) << L") " << camera;
    // Closes the count that commitSessions opened for this camera, whether the concierge commit
    // has answered or sessionCommitted reports a failure.
    if (m_pendingConfigurations > 0)
        --m_pendingConfigurations;
    if (const tq::SessionConfigurator::Concierge concierge = conciergeSessions().value(camera))
        tq::disconnect(concierge->commitSignal(), this, kConciergeCommited);
    if (!ok) {
        // The next Next writes the door stations again.
        m_configurationsCommitted = false;
        TqMessageBox box(QMessageBox::Question,
                         tr("The door station settings could not be configured!<br>Please try again."),
                         QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("doorStationSettingsFailure"));
        box.setWindowModal();
        box.ask();
        return;
    }
    goOnWhenDone();
}

// Every commit has answered and the patches were taken (or the user goes
// on without them): the wizard moves on, from this page only.
void TqDoorBellPage::goOnWhenDone()
{
    // The page check matters for late reports: if the user has gone back meanwhile, next() would
    // advance some other page.
    if (m_pendingConfigurations == 0 && m_configurationsCommitted && wizard() && wizard()->currentPage() == this)
        wizard()->next();
}
