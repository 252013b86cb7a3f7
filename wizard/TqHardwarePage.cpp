/*
 * Collects the equipment of one door station at a time and can write the answers of all of them to
 * the cameras. setNode resets the widgets and starts a read, nodeRetrieved fills them from the
 * session that arrives, and validatePage copies them into the nodeOptions entry of m_node, from
 * which commitConfiguration builds its patches. When leavePage has started a commit it refuses to
 * leave, and configurationsCommitted calls next() once the manager has answered.
 * m_configurationsCommitted ties this together: an edit clears it, a finished commit sets it, and
 * while it is set leavePage starts no commit.
 */
#include "wizard/TqHardwarePage.h"

#include "LogStream.h"
#include "cameramanagers/ConfigurationManager.h"
#include "sessionwindow/SessionConfigurator.h"
#include "basis/Connect.h"
#include "LogQt.h"
#include "basis/SignalInput.h"
#include "deviceproperties/DoorStationProperties.h"
#include "wizard/BellCommitQuestion.h"
#include "wizard/TqWizardData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWizard>

namespace {

const char kDefaultDoorInput[] = "mo,18";
const char kDefaultLockInput[] = "mo,17";
// Also the upper limit of the clamp in nodeRetrieved; list and clamp must agree, because
// validatePage stores the list index as the count.
const int kMaxBellModules = 4;

// Fills a list with the inputs the camera offers; the current one is
// selected.
void fillInputList(QComboBox* list, const QVector<QString>& inputs, const QString& current, const wchar_t* logName)
{
    // If no entry matches current, the first one added stays selected, since QComboBox selects the
    // first item put into an empty list. The caller therefore clears the list beforehand.
    for (const QString& input : inputs) {
        if (tq::SignalInput::filterSignalInput(input))
            continue;
        TQ_LOG(1) << logName << input;
        // The readable name is for display only; the raw input string is the item data and is what
        // validatePage stores.
        list->addItem(tq::SignalInput::signalInputName(input), input);
        if (input == current)
            list->setCurrentIndex(list->count() - 1);
    }
}

QString selectedOr(const tq::StringOptionsProperty* property, const char* fallback)
{
    // An empty selected value counts as no selection, so the caller gets the fallback in both
    // cases.
    const QString value = property->value().hasValidSelection() ? property->value().getSelectedValue() : QString();
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}

} // namespace

TqHardwarePage::TqHardwarePage(TqWizardData* data, QWidget* parent)
    : TqWizardNodePage(data, parent)
    , m_bellModuleLabel(new QLabel(tr("Select the number of additional doorbell modules attached to the door "
                                      "station:"),
                                   this))
    , m_bellModules(new QComboBox(this))
    , m_doorSensor(new QCheckBox(tr("Door position sensor"), this))
    , m_lockSensor(new QCheckBox(tr("Lock position sensor"), this))
    , m_doorInputs(new QComboBox(this))
    , m_lockInputs(new QComboBox(this))
    , m_retrieved(false)
    , m_configuredModules(0)
{
    setObjectName(QStringLiteral("TqHardwarePage"));
    setTitle(tr("Specify Door Station Equipment"));
    m_bellModules->setObjectName(QStringLiteral("bellModules"));
    m_bellModules->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_bellModules->addItem(tr("No additional doorbell"), 0);
    m_bellModules->addItem(tr("1 doorbell"), 1);
    // Entries are added in order of their count, so index and count are equal: index 3 is "3
    // doorbells". setNode, nodeRetrieved and validatePage rely on this.
    for (int count = 2; count <= kMaxBellModules; ++count)
        m_bellModules->addItem(tr("%1 doorbells").arg(count), count);
    m_doorSensor->setObjectName(QStringLiteral("doorSensor"));
    m_lockSensor->setObjectName(QStringLiteral("lockSensor"));
    m_doorInputs->setObjectName(QStringLiteral("doorInputs"));
    m_lockInputs->setObjectName(QStringLiteral("lockInputs"));
    for (QCheckBox* box : { m_doorSensor, m_lockSensor }) {
        box->setChecked(true);
        box->setMinimumWidth(200);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(createPreview());
    layout->addWidget(m_bellModuleLabel);
    auto* modulesRow = new QHBoxLayout;
    modulesRow->addStretch();
    modulesRow->addWidget(m_bellModules);
    modulesRow->addStretch();
    layout->addLayout(modulesRow);
    layout->addSpacing(12);
    layout->addWidget(new QLabel(tr("Position sensors connected to your door station:"), this));
    auto* sensors = new QGridLayout;
    sensors->addWidget(m_doorSensor, 0, 0);
    sensors->addWidget(m_doorInputs, 0, 1);
    sensors->addWidget(m_lockSensor, 1, 0);
    sensors->addWidget(m_lockInputs, 1, 1);
    auto* sensorsRow = new QHBoxLayout;
    sensorsRow->addStretch();
    sensorsRow->addLayout(sensors);
    sensorsRow->addStretch();
    layout->addLayout(sensorsRow);
    layout->addStretch();

    // Connected after the lists and boxes have their first values, so building the page does not
    // run configChanged.
    for (QComboBox* list : { m_bellModules, m_doorInputs, m_lockInputs })
        connect(list, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TqHardwarePage::configChanged);
    connect(m_doorSensor, &QCheckBox::toggled, this, &TqHardwarePage::configChanged);
    connect(m_lockSensor, &QCheckBox::toggled, this, &TqHardwarePage::configChanged);
    connect(m_doorSensor, &QCheckBox::toggled, m_doorInputs, &QWidget::setEnabled);
    connect(m_lockSensor, &QCheckBox::toggled, m_lockInputs, &QWidget::setEnabled);
}

TqHardwarePage::~TqHardwarePage() = default;

void TqHardwarePage::setNode(const tq::NodeID& camera)
{
    TqWizardNodePage::setNode(camera);
    setTitle(tr("Specify Door Station Equipment: %1").arg(nodeName()));
    const bool vantry = tq::CoreManager::hasVantry(camera);
    m_bellModuleLabel->setVisible(vantry);
    m_bellModules->setVisible(vantry);
    // The sensors stay locked and the input lists hidden until fillInputs finds inputs for this
    // camera; otherwise the entries of the camera shown before could still be chosen.
    m_doorSensor->setEnabled(false);
    m_lockSensor->setEnabled(false);
    m_doorInputs->hide();
    m_lockInputs->hide();
    if (m_completedNodes.contains(camera)) {
        const tq::SBellConfig& config = wizardData()->nodeOptions[camera].bellConfig;
        m_bellModules->setCurrentIndex(int(config.numberOfBells));
        m_doorSensor->setChecked(config.doorSensor);
        m_lockSensor->setChecked(config.lockSensor);
    } else {
        m_doorSensor->setChecked(true);
        m_lockSensor->setChecked(true);
    }
    // Both are reset before retrieveNode, because nodeRetrieved sets them; a reset afterwards
    // could wipe out an answer.
    m_retrieved = false;
    m_configuredModules = 0;
    retrieveNode(camera);
    showBusyState();
}

// A device that was not ready has become ready: the read it stood in for.
void TqHardwarePage::nodeActivated(const tq::NodeID& camera)
{
    if (camera == m_node && !m_retrieved)
        retrieveNode(camera);
}

void TqHardwarePage::showBusyState()
{
    configurationManager()->showProgressDialog(tr("Retrieving Configuration..."), nullptr, nullptr, 0, 0, 0);
    emit completeChanged();
}

void TqHardwarePage::hideBusyState()
{
    configurationManager()->hideProgressDialog();
    emit completeChanged();
}

// Any successful read of the page's camera completes the page: a door
// station without concierge offers no inputs to choose and keeps the
// default ones, and must not leave the wizard waiting for a read that
// never fills the lists.
void TqHardwarePage::nodeRetrieved(const tq::NodeID& camera)
{
    if (camera != m_node)
        return;
    const boost::shared_ptr<tq::INodeConfigSession> session = configSessions().value(camera);
    if (!session)
        return;
    // Kept unclamped, unlike the list index below: with 6 modules the list shows 4, but
    // validatePage stores 6 when the module question is hidden.
    m_configuredModules = tq::SessionConfigurator::getBellConfig(session).numberOfBells;
    // A camera shown for the first time offers the modules it has, so that
    // Next does not take them away unasked.
    if (!m_completedNodes.contains(camera))
        m_bellModules->setCurrentIndex(int(qBound(0L, m_configuredModules, long(kMaxBellModules))));
    if (tq::CoreManager::conciergeNode(camera))
        fillInputs(camera);
    // Set before hideBusyState, whose completeChanged makes the wizard ask isComplete again.
    m_retrieved = true;
    hideBusyState();
}

void TqHardwarePage::fillInputs(const tq::NodeID& camera)
{
    const boost::shared_ptr<tq::INodeConfigSession> session = configSessions().value(camera);
    const auto* door = session->property<tq::StringOptionsProperty>(tq::DoorStationProperties::kDoorInput);
    const auto* lock = session->property<tq::StringOptionsProperty>(tq::DoorStationProperties::kLockInput);
    if (!door || !lock)
        return;
    const QVector<QString>& doorOptions = door->value().options();
    const QVector<QString>& lockOptions = lock->value().options();
    if (!doorOptions.isEmpty() && !lockOptions.isEmpty()) {
        // Clearing and refilling would otherwise emit currentIndexChanged and run configChanged as
        // if the user had edited something.
        const QSignalBlocker doorBlocker(m_doorInputs);
        const QSignalBlocker lockBlocker(m_lockInputs);
        m_doorInputs->clear();
        m_lockInputs->clear();
        m_doorSensor->setEnabled(true);
        m_lockSensor->setEnabled(true);
        m_doorInputs->show();
        m_lockInputs->show();
        // The toggled connection acts on a change only, so the state matching the present check
        // marks is set here directly.
        m_doorInputs->setEnabled(m_doorSensor->isChecked());
        m_lockInputs->setEnabled(m_lockSensor->isChecked());
        fillInputList(m_doorInputs, doorOptions, selectedOr(door, kDefaultDoorInput), L"dpcInput: ");
        fillInputList(m_lockInputs, lockOptions, selectedOr(lock, kDefaultLockInput), L"bpcInput: ");
    }
    // One empty list is enough to switch off both sensors: with three door inputs and no lock
    // input, both boxes are unchecked and locked.
    if (doorOptions.isEmpty() || lockOptions.isEmpty()) {
        m_doorSensor->setEnabled(false);
        m_lockSensor->setEnabled(false);
        m_doorSensor->setChecked(false);
        m_lockSensor->setChecked(false);
    }
}

bool TqHardwarePage::isComplete() const
{
    // The number of pending reads is also zero when none was started, so m_retrieved tells whether
    // this camera has really answered.
    return pendingRetrieves() == 0 && m_retrieved;
}

bool TqHardwarePage::validatePage()
{
    tq::SBellConfig& config = wizardData()->nodeOptions[m_node].bellConfig;
    // Without the module question the list shows whatever it showed for
    // another camera; the camera's own count is kept instead.
    config.numberOfBells = tq::CoreManager::hasVantry(m_node) ? m_bellModules->currentIndex() : m_configuredModules;
    config.doorSensor = m_doorSensor->isChecked();
    config.lockSensor = m_lockSensor->isChecked();
    if (tq::CoreManager::conciergeNode(m_node)) {
        // An empty list has index -1; the input already in the record then stays instead of being
        // replaced by an empty string.
        if (m_doorInputs->currentIndex() >= 0)
            config.doorInput = m_doorInputs->currentData().toString();
        if (m_lockInputs->currentIndex() >= 0)
            config.lockInput = m_lockInputs->currentData().toString();
    }
    config.autoConfiguration = false;
    // A camera validated again is not listed twice. Being in this list makes setNode restore the
    // stored answers.
    if (!m_completedNodes.contains(m_node))
        m_completedNodes.append(m_node);
    return pendingRetrieves() == 0;
}

void TqHardwarePage::configChanged()
{
    m_configurationsCommitted = false;
}

bool TqHardwarePage::leavePage()
{
    const TqWizardData* data = wizardData();
    if (data->moduleTrainingSkipped && data->setupDone && !m_configurationsCommitted) {
        // A commit is still under way; starting another would count the cameras twice.
        if (m_pendingConfigurations > 0)
            return false;
        // True from commitConfiguration means a commit was started, so the page has to stay until
        // configurationsCommitted moves on; false means none is running and the wizard may go on
        // at once.
        return !commitConfiguration();
    }
    return TqWizardNodePage::leavePage();
}

void TqHardwarePage::cleanupPage()
{
    TqWizardNodePage::cleanupPage();
    m_configurationsCommitted = false;
}

bool TqHardwarePage::commitConfiguration()
{
    const TqWizardData* data = wizardData();
    tq::ConfigurationManager* manager = configurationManager();
    if (!manager->configurableNodes(data->doorStationNodes, tq::CoreManager::sMinVersion,
                                    tq::CoreManager::sMaxVersion, true))
        return false;
    // Drops every connection from the manager to this page before the two below are made; after a
    // second commit each slot would otherwise run twice and count m_pendingConfigurations down too
    // fast.
    disconnect(manager, nullptr, this, nullptr);
    connect(manager, &tq::ConfigurationManager::configurationCommitted, this,
            &TqHardwarePage::configurationCommitted);
    connect(manager, &tq::ConfigurationManager::configurationsCommitted, this,
            &TqHardwarePage::configurationsCommitted);
    QStringList patches;
    for (const tq::NodeID& camera : data->doorStationNodes) {
        const QString patch =
            tq::ConfigurationManager::getBellConfiguration(camera, data->nodeOptions.value(camera).bellConfig);
        TQ_LOG(1) << L"TqHardwarePage::getBellConfiguration for " << camera << L"\n" << patch;
        patches.append(patch);
        ++m_pendingConfigurations;
    }
    if (manager->commitConfigurationStrings(data->doorStationNodes, patches, 1))
        return true;
    // A count left standing here would make leavePage refuse from now on.
    m_pendingConfigurations = 0;
    return false;
}

void TqHardwarePage::configurationCommitted(const tq::NodeID& camera, bool ok, bool reboot)
{
    TQ_LOG(1) << L"TqHardwarePage::configurationCommitted (" << int(ok) << L"/" << int(reboot) << L") " << camera;
    // The check keeps the count from dropping below zero. The ok flag is only logged here; success
    // or failure is handled in configurationsCommitted.
    if (m_pendingConfigurations > 0)
        --m_pendingConfigurations;
}

void TqHardwarePage::configurationsCommitted(bool ok, bool reboot)
{
    TQ_LOG(1) << L"TqHardwarePage::configurationsCommitted (" << int(ok) << L"/" << int(reboot) << L")";
    if (ok) {
        // Set before next(), so that leaving does not start the same commit again. next() is
        // called only while this page is the current one, because it would otherwise skip a
        // different page.
        m_configurationsCommitted = true;
        if (m_pendingConfigurations == 0 && wizard() && wizard()->currentPage() == this)
            wizard()->next();
        return;
    }
    if (BellCommitQuestion::continueAnyway(this, configurationManager(),
                                           tr("The following door station camera(s) could not be configured!<br>"),
                                           tr("Continue anyway?"))) {
        // Going on anyway: leaving the page must not commit (and fail) again.
        m_configurationsCommitted = true;
        if (wizard() && wizard()->currentPage() == this)
            wizard()->next();
    }
}
