#include "wizard/TqWizardWidget.h"

#include "LogStream.h"
#include "appsettings/ApplSettings.h"
#include "cameramanagers/BackupManager.h"
#include "cameramanagers/CoreManager.h"
#include "coreapplication/CoreApplication.h"
#include "layoutengine/LayoutEditor.h"
#include "doorstationdialogs/RemoteStations.h"
#include "LogQt.h"
#include "basis/SecretStore.h"
#include "core/TqMessageBox.h"
#include "core/TqPrefsTable.h"
#include "devicedriverkit/NodeDevice.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "guitools/WindowFlags.h"
#include "interfaces/INodeDevice.h"
#include "os/KeyboardState.h"
#include "wizard/TqAccessPage.h"
#include "wizard/TqAutoConfPage.h"
#include "wizard/TqBandwidthPage.h"
#include "wizard/TqConclusionPage.h"
#include "wizard/TqDoorBellPage.h"
#include "wizard/TqHardwarePage.h"
#include "wizard/TqInstallationPage.h"
#include "wizard/TqLayoutPage.h"
#include "wizard/TqResetPage.h"
#include "wizard/TqSelectPage.h"

#include <QAbstractButton>
#include <QEvent>
#include <QShortcutEvent>
#include <QLabel>
#include <QLayout>
#include <QPixmap>

int TqWizardWidget::instanceCount = 0;

namespace {

bool completeIntegration(TqIntegrationMode mode)
{
    return mode == CompleteIntegration || mode == CompleteIntegrationNewOnly;
}

bool inLoop(const TqWizardData& data, int index)
{
    return index >= 0 && index < data.setupNodes.size();
}

// The loop page that sets up a camera of this kind.
int loopPageFor(const tq::NodeID& camera)
{
    if (tq::CoreManager::doorstationNode(camera))
        return TqWizardWidget::eHardwarePage;
    if (tq::CoreManager::hemisphericNode(camera))
        return TqWizardWidget::eInstallationPage;
    return TqWizardWidget::eConclusionPage;
}

bool upToDate(const TqWizardData& data)
{
    return tq::CoreManager::nodesUpToDate(data.selectedNodes, tq::CoreManager::sMinVersion,
                                          tq::CoreManager::sMaxVersion);
}

bool hasModules(const tq::NodeID& camera)
{
    return tq::CoreManager::hasVantry(camera) || tq::CoreManager::hasKeypad(camera)
           || tq::CoreManager::hasChimlet(camera);
}

QString replaceFirst(QString text, const QString& marker, const QString& with)
{
    const int at = text.indexOf(marker);
    return at < 0 ? text : text.replace(at, marker.size(), with);
}

} // namespace

TqWizardWidget::TqWizardWidget(bool initialSetup, const tq::NodeViewPtr& nodes, const tq::NodeViewPtr& usedNodes,
                               int maxNodes, const QStringList& currentNodes, const QStringList& newNodes,
                               const QString& layoutName, QWidget* parent)
    : QWizard(parent, tq::dialogFlags(true) & ~Qt::WindowContextHelpButtonHint)
    , m_data(initialSetup)
    , m_visitedBefore(0)
    , m_passingBack(false)
    , m_layoutName(layoutName)
    , m_nodes(nodes)
    , m_usedNodes(usedNodes)
    , m_layoutEditor(new tq::LayoutEditor(usedNodes))
    , m_detourId(-1)
    , m_byAccelerator(false)
{
    ++instanceCount;
    setObjectName(QStringLiteral("TqWizardWidget"));
    setWindowTitle(tr("Orvane Wizard"));
    setWizardStyle(QWizard::ModernStyle);
    setOption(QWizard::NoCancelButton, false);
    setOption(QWizard::CancelButtonOnLeft, true);
    setOption(QWizard::HaveHelpButton, true);
    setOption(QWizard::NoDefaultButton, false);
    setPixmap(QWizard::LogoPixmap, QPixmap(QStringLiteral(":/core/wizard_logo.png")));
    connect(this, &QWizard::helpRequested, this, &TqWizardWidget::showHelp);

    // A kill during an earlier configuration run may have left a camera
    // with a login only the settings know: the device store takes it
    // before any page reaches the cameras.
    TqLayoutPage::finishDueLogin();
    createPages(maxNodes, currentNodes, newNodes);

    // Next runs the per-camera loop, which the framework's own step cannot.
    QAbstractButton* next = button(QWizard::NextButton);
    disconnect(next, &QAbstractButton::clicked, nullptr, nullptr);
    connect(next, &QAbstractButton::clicked, this, &TqWizardWidget::nextPage);
    // An accelerator's press ends once the button's own work is done (these
    // connections come after it).
    for (QAbstractButton* stepButton : { button(QWizard::BackButton), next }) {
        stepButton->installEventFilter(this);
        connect(stepButton, &QAbstractButton::clicked, this, [this] { m_byAccelerator = false; });
    }
    connect(this, &QWizard::currentIdChanged, this, &TqWizardWidget::setObjectNames);
    connect(this, &QWizard::currentIdChanged, this, &TqWizardWidget::initializePages);
    connect(this, &QWizard::currentIdChanged, this, &TqWizardWidget::fitSubTitle);
    if (!initialSetup)
        setButtonText(QWizard::CancelButton, tr("Cancel"));

    setField(QStringLiteral("access.username"), QString());
    setField(QStringLiteral("access.password"), QString());
    setField(QStringLiteral("access.verify"), QString());
    setField(QStringLiteral("bandwidth.control"), 0);
    setField(QStringLiteral("bandwidth.bandwidth"), 3);
    // Wide enough that the pages' two-line subtitles are not cut off, and
    // high enough for the camera list's rows above its preview and legend.
    resize(720, 620);
}

TqWizardWidget::~TqWizardWidget()
{
    --instanceCount;
}

bool TqWizardWidget::altHeld() const
{
    return !m_byAccelerator && tq::KeyboardState::instance()->altHeld();
}

// The button goes on to click itself a moment later; until that click is
// handled the Alt held belongs to the accelerator. An ambiguous accelerator
// only moves the focus, and a mouse press is the user's own.
bool TqWizardWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == button(QWizard::BackButton) || watched == button(QWizard::NextButton)) {
        if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous())
            m_byAccelerator = true;
        else if (event->type() == QEvent::MouseButtonPress)
            m_byAccelerator = false;
    }
    // A new subtitle or page lays the header out again; a new width wraps
    // the subtitle anew.
    if (m_subTitle
        && ((watched == m_subTitle && event->type() == QEvent::Resize)
            || (watched == m_subTitle->parentWidget() && event->type() == QEvent::LayoutRequest)))
        fitSubTitle();
    return QWizard::eventFilter(watched, event);
}

// The framework fixes the header's height for the subtitle wrapped at a
// width of its own, about two lines; a longer subtitle (the access page's)
// lost its last lines. The subtitle gets the height its lines take at the
// width it has, and the header the height its layout then needs.
void TqWizardWidget::fitSubTitle()
{
    if (!m_subTitle) {
        const QString text = currentPage() ? currentPage()->subTitle() : QString();
        if (text.isEmpty())
            return;
        for (QLabel* label : findChildren<QLabel*>()) {
            if (label->text() == text && label->parentWidget() && !currentPage()->isAncestorOf(label)) {
                m_subTitle = label;
                break;
            }
        }
        if (!m_subTitle)
            return;
        m_subTitle->installEventFilter(this);
        m_subTitle->parentWidget()->installEventFilter(this);
    }
    const int needed = m_subTitle->heightForWidth(m_subTitle->width());
    if (needed <= 0)
        return;
    if (m_subTitle->minimumHeight() != needed)
        m_subTitle->setMinimumHeight(needed);
    QWidget* header = m_subTitle->parentWidget();
    if (QLayout* layout = header->layout()) {
        const int height = layout->totalMinimumSize().height();
        if (header->minimumHeight() != height || header->maximumHeight() != height)
            header->setFixedHeight(height);
    }
}

void TqWizardWidget::createPages(int maxNodes, const QStringList& currentNodes, const QStringList& newNodes)
{
    setPage(eSelectPage, new TqSelectPage(&m_data, m_nodes, maxNodes, currentNodes, newNodes, this));
    setPage(eResetPage, new TqResetPage(&m_data, this));
    setPage(eBandwidthPage, new TqBandwidthPage(&m_data, this));
    setPage(eAccessPage, new TqAccessPage(&m_data, this));
    setPage(eLayoutPage, new TqLayoutPage(&m_data, m_layoutEditor, this));
    setPage(eAutoConfPage, new TqAutoConfPage(&m_data, m_usedNodes, this));
    setPage(eInstallationPage, new TqInstallationPage(&m_data, this));
    setPage(eHardwarePage, new TqHardwarePage(&m_data, this));
    setPage(eDoorBellPage, new TqDoorBellPage(&m_data, m_usedNodes, this));
    setPage(eConclusionPage, new TqConclusionPage(&m_data, this));
    setStartId(eSelectPage);
}

tq::NodeIDList TqWizardWidget::selectedNodes() const
{
    return m_data.selectedNodes;
}

// ---- Routing ---------------------------------------------------------------

int TqWizardWidget::nextId() const
{
    // Until the detour's page is entered; the buttons of that page follow
    // its own routing.
    if (m_detourId != -1 && currentId() != m_detourId)
        return m_detourId;
    return nextIdFor(currentId(), m_data);
}

int TqWizardWidget::nextIdFor(int id, const TqWizardData& data)
{
    const QStringList& nodes = data.setupNodes;
    const int index = data.setupIndex;
    const TqIntegrationMode mode = data.integrationMode;
    switch (id) {
    case eSelectPage:
        return upToDate(data) ? eResetPage : eLayoutPage;
    case eResetPage:
        return mode == QuickStart ? -1 : eBandwidthPage;
    case eBandwidthPage:
        if (mode != LimitedIntegration && upToDate(data))
            return eAccessPage;
        return mode == LimitedIntegration ? eConclusionPage : eLayoutPage;
    case eAccessPage:
        return eLayoutPage;
    case eLayoutPage:
        if (completeIntegration(mode) && !tq::CoreManager::conciergeNodes(nodes).isEmpty())
            return eAutoConfPage;
        return inLoop(data, index) ? loopPageFor(nodes.at(index)) : eConclusionPage;
    case eAutoConfPage:
        return inLoop(data, index) && hasModules(nodes.at(index)) ? eHardwarePage : eConclusionPage;
    case eInstallationPage: {
        if (!inLoop(data, index) || data.setupDone)
            return eConclusionPage;
        const bool nextCamera = !tq::CoreManager::doorstationNode(nodes.at(index)) && inLoop(data, index + 1);
        return loopPageFor(nodes.at(nextCamera ? index + 1 : index));
    }
    case eHardwarePage:
        if (!data.moduleTrainingSkipped)
            return eDoorBellPage;
        return nextIdFor(eDoorBellPage, data);
    case eDoorBellPage:
        if (data.setupDone || !inLoop(data, index + 1))
            return eConclusionPage;
        return loopPageFor(nodes.at(index + 1));
    default:
        return -1;
    }
}

bool TqWizardWidget::validateCurrentPage()
{
    if (m_detourId != -1)
        return true;
    auto* page = qobject_cast<TqWizardPage*>(currentPage());
    if (!page || !QWizard::validateCurrentPage())
        return false;
    const int id = currentId();
    if (id == eLayoutPage) {
        if (completeIntegration(m_data.integrationMode)) {
            // Concierge door stations first: the automatic configuration
            // starts with them.
            const QStringList concierge = tq::CoreManager::conciergeNodes(m_data.configuredNodes);
            QStringList others = m_data.configuredNodes;
            for (const QString& camera : concierge)
                others.removeAll(camera);
            m_data.configuredNodes = concierge + others;
        }
        m_data.setupNodes = tq::CoreManager::hemisphericNodes(m_data.configuredNodes);
        m_data.doorStationNodes = tq::CoreManager::doorstationNodes(m_data.configuredNodes);
        m_data.setupIndex = 0;
        m_data.setupDone = false;
    } else if (id == eInstallationPage && inLoop(m_data, m_data.setupIndex)) {
        if (tq::CoreManager::doorstationNode(m_data.setupNodes.at(m_data.setupIndex)))
            return true;
        if (inLoop(m_data, m_data.setupIndex + 1)) {
            ++m_data.setupIndex;
            if (!tq::CoreManager::doorstationNode(m_data.setupNodes.at(m_data.setupIndex))) {
                // The next hemispheric camera on this very page.
                page->initializePage();
                return false;
            }
        } else {
            m_data.setupDone = true;
        }
    } else if ((id == eHardwarePage && m_data.moduleTrainingSkipped) || id == eDoorBellPage) {
        stepLoop();
    }
    return page->leavePage();
}

void TqWizardWidget::stepLoop()
{
    if (inLoop(m_data, m_data.setupIndex + 1))
        ++m_data.setupIndex;
    else
        m_data.setupDone = true;
}

void TqWizardWidget::nextPage()
{
    const int id = currentId();
    if (!currentPage() || (id != eInstallationPage && id != eHardwarePage && id != eDoorBellPage)) {
        next();
        return;
    }
    // The door-bell and hardware pages name the next camera's page before
    // the loop moves on; the installation page after.
    const int target = nextId();
    if (!validateCurrentPage())
        return;
    goToLoopPage(id == eInstallationPage ? nextId() : target);
}

// The framework enters a page only once going forward; so the loop shows
// the next camera on the page it is on, or goes back through the history to
// its page, or enters its page forward when it was not shown yet.
void TqWizardWidget::goToLoopPage(int target)
{
    if (target == currentId()) {
        currentPage()->initializePage();
        return;
    }
    if (visitedIds().contains(target)) {
        m_passingBack = true;
        while (currentId() != target && visitedIds().size() > 1)
            back();
        m_passingBack = false;
        if (currentId() == target)
            currentPage()->initializePage();
        return;
    }
    m_detourId = target;
    next();
    m_detourId = -1;
}

void TqWizardWidget::initializePages(int id)
{
    // Going back is told by the history, not by the page number: the loop
    // goes back from the installation page (7) to the equipment page (8)
    // as well.
    const int visited = visitedIds().size();
    const bool wentBack = visited < m_visitedBefore;
    m_visitedBefore = visited;
    if (id == eInstallationPage && inLoop(m_data, m_data.setupIndex)
        && tq::CoreManager::doorstationNode(m_data.setupNodes.at(m_data.setupIndex))) {
        next();
        return;
    }
    // A page the wizard went back to shows the loop's current camera (the
    // framework initializes a page only going forward); the pages the loop
    // passes on its way back are left alone.
    const bool reentered = id == eSelectPage || (id >= eLayoutPage && id <= eDoorBellPage);
    if (wentBack && reentered && !m_passingBack) {
        if (QWizardPage* entered = page(id))
            entered->initializePage();
    }
}

void TqWizardWidget::showPagesOrder() {}

// ---- Buttons and help ------------------------------------------------------

void TqWizardWidget::setObjectNames(int id)
{
    const QString number = QString::number(id);
    button(QWizard::CancelButton)->setObjectName(QStringLiteral("Wizard_Cancel_") + number);
    button(QWizard::BackButton)->setObjectName(QStringLiteral("Wizard_Back_") + number);
    button(QWizard::NextButton)->setObjectName(QStringLiteral("Wizard_Next_") + number);
    button(QWizard::FinishButton)->setObjectName(QStringLiteral("Wizard_Finish_") + number);
}

QString TqWizardWidget::helpText(int id) const
{
    switch (id) {
    case eSelectPage:
        return tr("Please select cameras by Shift-clicking on entries in the camera list.<br><br>If the list is empty, "
                  "please check your network settings and make sure that the cameras are running properly.<br>If you "
                  "do not see a live stream of the first selected camera, you should enter a user name and password "
                  "(right-click on the camera and select 'Authenticate' from the context menu).");
    case eResetPage: {
        QString text = tr("For productive use, you should reset the camera configuration to default settings.<br><br>"
                          "If you just want to try out %1, you can keep the current configuration, but bear in mind "
                          "that the functionality may be limited.");
        const auto* reset = qobject_cast<const TqResetPage*>(page(eResetPage));
        if (reset && !reset->noteText().isEmpty())
            text += QStringLiteral("<br><br>") + reset->noteText();
        return text;
    }
    case eAccessPage:
        return tr("Camera access will be limited to this user name and password.<br>Please make sure that you do not "
                  "forget this access information if you want to access the camera from any other place!");
    case eLayoutPage:
        return tr("The <b>%1 Wizard</b> will automatically create this layout using the selected camera(s).<br><br>If "
                  "you have selected more than one camera, you can click into a live picture, hold the mouse and drag "
                  "it to another position to rearrange the cameras in the layout.");
    case eAutoConfPage:
        return tr("You should now start the <b>Automatic Configuration</b> to correctly initialize your "
                  "<b>Velmora</b> door station.<br>Your system will automatically configure the selected IP phones as "
                  "remote stations for your door station.");
    case eInstallationPage:
        return tr("The <b>%1 Wizard</b> will try to determine the mounting position of your <b>Velmora</b> "
                  "Hemispheric IP camera.");
    case eDoorBellPage:
        return tr("You can define the actions to take place when someone presses the bell button(s) of your "
                  "<b>Velmora</b> IP camera.<br>For example, Orvane can show a bell icon and(!) a VoIP phone can ring "
                  "at the same time.");
    case eConclusionPage:
        return replaceFirst(tr("You are done! Click <i>%2</i> to proceed!<br><br>Now would be a good time to take a "
                               "look at the %1 <b>User Manual</b> for further information."),
                            QStringLiteral("%2"), buttonText(QWizard::FinishButton).remove(QLatin1Char('&')));
    default:
        return tr("Sorry!<br>No help available!");
    }
}

void TqWizardWidget::showHelp()
{
    const QString text = replaceFirst(helpText(currentId()), QStringLiteral("%1"), TqWizardPage::coloredName());
    TqMessageBox::information(this, text, tr("Orvane Wizard Help"));
}

// ---- Result ----------------------------------------------------------------

void TqWizardWidget::accept()
{
    TQ_LOG(1) << L"TqWizardWidget::accept!";
    moveMasterCameraToFront();
    // Everything in memory first, then the device store (logins, control
    // modes, the cameras in use), then the settings in one write: a kill
    // between the two leaves the settings of before, which a start reads
    // first (an initial set-up then runs the wizard again), never settings
    // that name cameras the device store has no login for. The first
    // start's choice is the whole choice: a run of it again (after a kill
    // before its end) replaces the cameras in use that the earlier one saved.
    if (m_data.initialSetup && m_usedNodes)
        m_usedNodes->setNodeIdList(m_data.selectedNodes);
    storeNodeSettings();
    saveDeviceStore();
    {
        tq::ApplSettings settings;
        if (m_data.initialSetup) {
            settings.beginGroup(tq::kGroupApplication);
            settings.setValue(tq::kUserLevel, int(eEasy));
            // The first start's set-up is done with this very write.
            settings.setValue(tq::kFirstTime, false);
            settings.endGroup();
            settings.beginGroup(tq::kGroupOptions);
            tq::RemoteStations::saveRemoteStations(settings, QLatin1String(tq::kBellNotifies), m_data.remoteStations);
            settings.endGroup();
            createDefaultLayout(settings, 0);
        }
        storeAlarmSounds(settings);
    }
    setResult(QDialog::Accepted);
    for (const QString& camera : m_data.selectedNodes) {
        m_data.configuredNodes.removeAll(camera);
        m_data.earlierConfiguredNodes.removeAll(camera);
    }
    if (!offerConfigurationRestore())
        QWizard::accept();
}

void TqWizardWidget::saveDeviceStore()
{
    if (auto* application = qobject_cast<tq::CoreApplication*>(QCoreApplication::instance()))
        application->saveNodeDB();
}

void TqWizardWidget::reject()
{
    setResult(QDialog::Rejected);
    if (!offerConfigurationRestore())
        QWizard::reject();
}

void TqWizardWidget::moveMasterCameraToFront()
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupOrvane);
    if (!settings.contains(tq::kMasterCamera))
        return;
    const QString master = settings.value(tq::kMasterCamera).toString();
    if (!m_data.selectedNodes.contains(master))
        return;
    m_data.selectedNodes.removeAll(master);
    m_data.selectedNodes.prepend(master);
}

void TqWizardWidget::createDefaultLayout(QSettings& settings, int level)
{
    TQ_LOG(1) << L"TqWizardWidget::createDefaultLayout for level " << level;
    settings.beginGroup(tq::kGroupOrvane);
    settings.setValue(tq::kShowPictureBar, m_data.showPictureBar);
    settings.setValue(tq::kLayoutSize, m_data.layoutSize);
    const QStringList& cameras = m_data.selectedNodes;
    for (const char* array : { tq::kArrayUsedNodes, tq::kArrayMainNodes }) {
        settings.beginWriteArray(QLatin1String(array), cameras.size());
        for (int i = 0; i < cameras.size(); ++i) {
            settings.setArrayIndex(i);
            settings.setValue(tq::kNodeID, cameras.at(i));
        }
        settings.endArray();
    }
    storeCameraAccess(settings);
    settings.endGroup();
}

// The password is kept sealed; when it cannot be sealed it is not stored
// at all, and the user hears of it.
void TqWizardWidget::storeCameraAccess(QSettings& settings)
{
    settings.setValue(tq::kCameraAccessUserName, field(QStringLiteral("access.username")).toString());
    const QString password = field(QStringLiteral("access.password")).toString();
    QString stored;
    if (!password.isEmpty() && !tq::SecretStore::protect(password, &stored)) {
        TQ_LOG(3) << L"TqWizardWidget::createDefaultLayout - the camera password cannot be sealed; not stored";
        TqMessageBox::critical(this, tr("The camera password could not be stored safely and was not saved."));
        return;
    }
    settings.setValue(tq::kCameraAccesPassword, stored);
}

void TqWizardWidget::storeAlarmSounds(QSettings& settings)
{
    settings.beginGroup(tq::kGroupVideoSources);
    for (const QString& camera : m_data.selectedNodes) {
        settings.beginGroup(TqPrefsTable::escapedGroup(camera));
        settings.setValue(tq::kAlarmSound, QStringLiteral("Alarm"));
        settings.endGroup();
    }
    settings.endGroup();
}

void TqWizardWidget::storeNodeSettings()
{
    const QStringList& cameras = m_data.selectedNodes;
    tq::NodeDB* db = tq::NodeDB::getDB();
    const int control = field(QStringLiteral("bandwidth.control")).toInt();
    const int bandwidth = field(QStringLiteral("bandwidth.bandwidth")).toInt();
    const bool perCamera = !m_data.initialSetup && bandwidth != db->bandwidth();
    for (const QString& camera : cameras) {
        const tq::NodePtr node = db->beginUpdateNode(camera, -1);
        if (!node)
            continue;
        if (const auto device = boost::dynamic_pointer_cast<tq::IPDeviceNode>(node)) {
            device->setControlMode(control);
            if (perCamera)
                device->setBandwidth(bandwidth);
        }
        db->endUpdateNode(node);
    }
    if (m_data.initialSetup && !cameras.isEmpty())
        db->setBandwidth(bandwidth);
}

QStringList TqWizardWidget::restorableNodes() const
{
    QStringList cameras = m_data.configuredNodes;
    for (const QString& camera : m_data.earlierConfiguredNodes)
        if (!cameras.contains(camera))
            cameras.append(camera);
    return cameras;
}

// True while the wizard is to stay open: the user went back to it, or a
// restore runs and its report closes the wizard.
bool TqWizardWidget::offerConfigurationRestore()
{
    const QStringList cameras = restorableNodes();
    if (cameras.isEmpty())
        return false;
    TqMessageBox box(QMessageBox::Question,
                     tr("You have already reconfigured the following Velmora IP camera(s) in Orvane:<br>")
                         + tq::CoreManager::nodeNames(cameras) + QStringLiteral("<br><br>")
                         + tr("Would you like to restore the camera configuration?"),
                     QMessageBox::Reset | QMessageBox::Cancel | QMessageBox::No, this);
    box.setInformativeText(tr("As you are not going to use the camera any more, you can restore a backup copy of "
                              "the initial configuration."));
    box.setButtonText(QMessageBox::Reset, tr("Restore"));
    box.setDefaultButton(QMessageBox::Cancel);
    switch (box.ask()) {
    case QMessageBox::Reset:
        restoreCapturedConfiguration();
        return true;
    case QMessageBox::No:
        return false;
    default:
        return true;
    }
}

void TqWizardWidget::restoreCapturedConfiguration()
{
    if (!m_backupManager)
        m_backupManager = new tq::BackupManager(this);
    disconnect(m_backupManager, nullptr, this, nullptr);
    connect(m_backupManager, &tq::BackupManager::restoreDone, this, &TqWizardWidget::nodesRestored);
    m_backupManager->restoreCaptured(restorableNodes());
}

// The restored cameras answer to the login they had before this run again;
// the cameras not restored keep the new one.
void TqWizardWidget::restoreLogins(const tq::NodeIDList& cameras)
{
    tq::NodeDB* db = tq::NodeDB::getDB();
    for (const tq::NodeID& camera : cameras) {
        const auto before =
            boost::dynamic_pointer_cast<tq::IPDeviceNode>(m_data.entriesBeforeLogin.take(camera));
        if (!before)
            continue;
        const tq::NodePtr entry = db->beginUpdateNode(camera, -1);
        if (!entry)
            continue;
        if (const auto device = boost::dynamic_pointer_cast<tq::IPDeviceNode>(entry)) {
            device->setLogin(before->userName(), before->password());
            device->setLoginValid(before->loginValid());
        }
        db->endUpdateNode(entry);
        if (const boost::shared_ptr<tq::INodeDevice> device = tq::NodeDevice::nodeDevice(camera))
            device->reconnect();
    }
    if (!cameras.isEmpty())
        saveDeviceStore();
}

void TqWizardWidget::nodesRestored(bool ok)
{
    if (m_backupManager)
        restoreLogins(m_backupManager->goodNodes());
    if (!ok) {
        TqMessageBox box(QMessageBox::Question, QString(), QMessageBox::Ok, this);
        box.setCameraText(tr("The following Velmora IP camera(s) could not be reset!<br>"),
                          m_backupManager ? m_backupManager->badNodes() : tq::NodeIDList());
        box.ask();
    }
    if (m_backupManager) {
        m_backupManager->deleteLater();
        m_backupManager = nullptr;
    }
    if (result() == QDialog::Accepted)
        QWizard::accept();
    else
        QWizard::reject();
}
