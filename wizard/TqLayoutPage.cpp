/*
 * Shows the selected cameras live in one layout, sends each a configuration patch, stores the new
 * login and moves the wizard on once the cameras have rebooted. Entering the page builds the
 * preview, asks about door stations and starts a ConfigurationManager run; from there control
 * comes back through the manager's signals, first for each camera and then for the whole batch.
 * The login is noted in the settings before any patch leaves, and finishDueLogin() later clears
 * that note by asking the cameras what they accept. Cameras whose patch could not be built are
 * collected in m_refused and make the batch count as failed even if the rest succeed. The lists of
 * selected and configured cameras live in the shared wizard data, so a second visit leaves out
 * what is already done.
 */
#include "wizard/TqLayoutPage.h"

#include "CameraPropertyIds.h"
#include "LogStream.h"
#include "actiontable/ApplResources.h"
#include "appsettings/ApplDefaults.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "basis/SecretStore.h"
#include "cameramanagers/ConfigurationManager.h"
#include "coreapplication/CoreApplication.h"
#include "layoutengine/LayoutEditor.h"
#include "layoutengine/VideoElement.h"
#include "LogQt.h"
#include "core/TqConnectionsPage.h"
#include "core/TqMessageBox.h"
#include "interfaces/INodeDevice.h"
#include "devicedriverkit/NodeDevice.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "devicestore/NodeProbe.h"
#include "guitools/Language.h"
#include "options/OptionTemplate.h"
#include "options/WizardPatchRecipe.h"
#include "wizard/TqWizardData.h"
#include "wizard/TqWizardWidget.h"

#include <QEvent>
#include <QFrame>
#include <QVBoxLayout>
#include <QWizard>

namespace {

// tq::kDisplayMode_Panorama; its header's names clash with the settings
// keys this page writes.
const char kPanoramaMode[] = "panorama";

// Commit flags: the whole configuration with the factory reset of what the
// patch does not set, or only the patch on top of the automatic
// configuration of an IP phone; reboot flags of the failure question.
const int kCommitFlags = 267;
const int kKeepAutoConfigurationFlags = 1;
const int kRebootFlags = 8;

// QSettings reads the slashes as nested groups, so the parts "a", "b" and "c" address key c in
// group b of group a.
QString settingsKey(const char* group, const char* subGroup, const char* key)
{
    return QStringLiteral("%1/%2/%3").arg(QLatin1String(group), QLatin1String(subGroup), QLatin1String(key));
}

} // namespace

// The editor may be null: the page then has an empty frame, and buildPreview() and
// arrangePreview() return early. m_preview gets its fixed number of slots here, and buildPreview()
// fills them by index.
TqLayoutPage::TqLayoutPage(TqWizardData* data, tq::LayoutEditor* editor, QWidget* parent)
    : TqWizardPage(data, parent)
    , m_editor(editor)
    , m_preview(kMaxPreviews)
{
    setObjectName(QStringLiteral("TqLayoutPage"));
    setTitle(tr("Camera Configuration"));
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("previewFrame"));
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Raised);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    if (m_editor) {
        m_editor->setEditable(false);
        m_editor->setBackgroundBrush(QBrush(tq::sApplColors[0]));
        m_layoutName = tr("Wizard");
        m_editor->newLayout(m_layoutName);
        // The editor's own resize events reach eventFilter(), which fits the preview to the new
        // room.
        m_editor->installEventFilter(this);
        frameLayout->addWidget(m_editor);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
}

TqLayoutPage::~TqLayoutPage()
{
    // The child widgets are destroyed by the base class after this body, so the elements are taken
    // out while the editor in the frame still exists.
    removePreview();
}

void TqLayoutPage::setSubTitleText(const QString& text)
{
    // QString::arg() warns at run time when the text has no placeholder, so the name is filled in
    // only where %1 occurs. The failure texts have none and pass through unchanged.
    setSubTitle(text.contains(QLatin1String("%1")) ? text.arg(coloredName()) : text);
}

bool TqLayoutPage::isCurrentPage() const
{
    return wizard() && wizard()->currentPage() == this;
}

// ---------------------------------------------------------------- entering

void TqLayoutPage::initializePage()
{
    // Refusals of an earlier visit would otherwise make configurationsCommitted() treat a
    // successful run as failed.
    m_refused.clear();
    setSubTitleText(tr("The %1 <b>Wizard</b> is ready to capture the selected cameras!"));
    buildPreview();
    TqWizardData* data = wizardData();
    // Configuration starts by itself only if Alt is not held, every selected camera is within the
    // supported versions and the mode is not LimitedIntegration. Otherwise the page just shows the
    // preview.
    if (!altHeld()
        && tq::CoreManager::nodesUpToDate(data->selectedNodes, tq::CoreManager::sMinVersion,
                                          tq::CoreManager::sMaxVersion)
        && data->integrationMode != LimitedIntegration) {
        // The answers must be in nodeOptions before configureNodes() runs, because each camera's
        // recipe reads useAsDoorStation from there.
        askDoorStations();
        configureNodes();
    }
    arrangePreview();
}

// Goes through the selected cameras and asks one modal question for each that can be a door
// station; the others keep their options untouched.
void TqLayoutPage::askDoorStations()
{
    TqWizardData* data = wizardData();
    for (const QString& camera : data->selectedNodes) {
        if (!tq::CoreManager::canBeDoorstation(camera))
            continue;
        TqWizardNodeOptions& options = data->nodeOptions[camera];
        options.doorStationCapable = true;
        // This mode keeps the door stations' own configuration, so the answer is taken as yes
        // without a question.
        if (data->integrationMode == KeepAutoConfiguration) {
            options.useAsDoorStation = true;
            continue;
        }
        // A camera without an entry in the device store still gets a name, from the CoreManager.
        const tq::NodePtr entry = tq::NodeDB::getDB()->node(camera);
        const QString name = entry ? entry->name() : tq::CoreManager::nodeName(camera);
        // The name is escaped because the box shows rich text; a name holding < or & would
        // otherwise be read as markup.
        TqMessageBox box(QMessageBox::Question,
                         tr("The Velmora IP camera \"%1\" can be used as a door station.<br>Would you like to "
                            "configure this camera as a door station?")
                             .arg(name.toHtmlEscaped()),
                         QMessageBox::Yes | QMessageBox::No, this);
        box.setObjectName(QStringLiteral("doorStationQuestion"));
        box.setTextFormat(Qt::RichText);
        box.setDefaultButton(QMessageBox::No);
        box.setWindowModal();
        // Only an explicit Yes counts, so closing the box leaves the camera an ordinary one.
        options.useAsDoorStation = box.ask() == QMessageBox::Yes;
    }
}

void TqLayoutPage::buildPreview()
{
    // The page can be entered again after Back, so elements of the last visit go first; their
    // slots are about to be overwritten.
    removePreview();
    if (!m_editor)
        return;
    int viewMode = 0;
    float frameRate = 0;
    // Fills viewMode and frameRate by reference from the bandwidth chosen on another page; both
    // apply to every preview element.
    TqConnectionsPage::largeViewSettings(field(QStringLiteral("bandwidth.bandwidth")).toInt(), viewMode, frameRate);
    // The cut keeps i within m_preview. Cameras beyond kMaxPreviews are still configured, just not
    // shown.
    const QStringList cameras = wizardData()->selectedNodes.mid(0, kMaxPreviews);
    for (int i = 0; i < cameras.size(); ++i) {
        auto* element = new tq::VideoElement(nullptr, false, false, true, 0, QColor(0, 0, 127, 255));
        element->setColor(QColor(240, 240, 240, 255));
        m_preview[i] = element;
        m_editor->addElement(element, m_layoutName);
        element->setEnableStepPTZ(false, false);
        element->setEnableContinuousPTZ(false, false);
        element->setEnableNodeIO(false, false);
        element->setAcceptDrops(true);
        // With several cameras the user arranges them by dragging.
        element->dragRearrange = cameras.size() > 1;
        element->softPTZAllowed = true;
        element->showSignalState = true;
        element->setFrameRate(frameRate);
        element->setVideoService(cameras.at(i), viewMode);
        element->startViewing(true, false);
        // Display mode changes arrive through this signal and can alter the grid, see
        // propertyChanged().
        connect(element, SIGNAL(propertyChanged(const tq::NodeID, tq::PropertyID)), this,
                SLOT(propertyChanged(tq::NodeID, tq::PropertyID)));
    }
}

// Empties the slots before the editor removes the elements, so a repeated call finds nothing left
// to do. That matters because leaving the page, going back, rebuilding and destruction all come
// through here.
void TqLayoutPage::removePreview()
{
    QList<tq::LayoutElement*> elements;
    for (QPointer<tq::VideoElement>& slot : m_preview) {
        if (slot)
            elements.append(slot.data());
        slot.clear();
    }
    if (m_editor && !elements.isEmpty())
        m_editor->removeElements(elements, true);
}

// A slot is null when there were fewer cameras than slots or when its element has been deleted, as
// QPointer clears itself then. Callers get the live elements in slot order.
QList<tq::VideoElement*> TqLayoutPage::previewElements() const
{
    QList<tq::VideoElement*> elements;
    for (const QPointer<tq::VideoElement>& slot : m_preview)
        if (slot)
            elements.append(slot.data());
    return elements;
}

bool TqLayoutPage::validatePage()
{
    // Next is not held back by a running configuration; leaving only ends the preview. Reports
    // that come later are kept from moving the wizard by moveOn().
    removePreview();
    return true;
}

void TqLayoutPage::cleanupPage()
{
    removePreview();
}

// ------------------------------------------------------------------ preview

QSize TqLayoutPage::previewGridSize() const
{
    // Counts all selected cameras, including those beyond the preview limit. Two panoramas and one
    // other give the wide 8 by 3 grid; two of each are a tie and give 4 by 3.
    int panoramas = 0;
    int others = 0;
    for (const QString& camera : wizardData()->selectedNodes) {
        if (getDisplayMode(camera, -1) == QLatin1String(kPanoramaMode))
            ++panoramas;
        else
            ++others;
    }
    return panoramas > others ? QSize(8, 3) : QSize(4, 3);
}

void TqLayoutPage::arrangePreview()
{
    if (!m_editor)
        return;
    QList<tq::LayoutElement*> elements;
    for (tq::VideoElement* element : previewElements())
        elements.append(element);
    QList<QRect> rects;
    // If no arrangement is found, the elements keep the rectangles they had.
    if (!m_editor->autoArrange(elements, QRect(), rects, Qt::AlignHCenter | Qt::AlignVCenter, 0, 0,
                               previewGridSize()))
        return;
    // Rectangle i belongs to element i; the double bound covers an arrangement with fewer
    // rectangles than elements.
    for (int i = 0; i < elements.size() && i < rects.size(); ++i)
        elements.at(i)->setSizeRect(rects.at(i));
}

void TqLayoutPage::resizeEvent(QResizeEvent* event)
{
    TqWizardPage::resizeEvent(event);
    arrangePreview();
}

bool TqLayoutPage::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only watched, not consumed: it goes on to the base class, whose answer decides
    // whether the editor sees it.
    if (watched == m_editor && event->type() == QEvent::Resize)
        arrangePreview();
    return TqWizardPage::eventFilter(watched, event);
}

// Which camera reported does not matter, since one change can tip the majority in
// previewGridSize() and so move every element.
void TqLayoutPage::propertyChanged(tq::NodeID, tq::PropertyID property)
{
    // A panorama needs a wider place.
    if (property == tq::PropertyID(CameraPropertyIds::kDisplayModeState))
        arrangePreview();
}

// ------------------------------------------------------------ configuration

QString TqLayoutPage::applicationLanguage()
{
    // The result has the form of QLocale::name(), such as en_US, in both branches, so the recipe
    // gets the same kind of value either way.
    if (auto* application = qobject_cast<tq::CoreApplication*>(QCoreApplication::instance())) {
        if (application->language())
            return application->language()->locale().name();
    }
    // Without the program's application object (tools, tests): the
    // default locale, which the program's language also sets.
    return QLocale().name();
}

// Builds one patch per camera still to be done and hands all of them to a fresh manager in one
// batch. True means only that the batch was started; the outcome arrives later in
// configurationCommitted() and configurationsCommitted(). False also covers the case that there
// was nothing to do.
bool TqLayoutPage::configureNodes()
{
    TqWizardData* data = wizardData();
    // Works on a copy, so the removals below do not change the user's selection. Cameras
    // configured in an earlier run drop out, which keeps a second visit from sending them a patch
    // again.
    tq::NodeIDList cameras = data->selectedNodes;
    for (const QString& camera : data->configuredNodes)
        cameras.removeAll(camera);
    if (data->integrationMode == CompleteIntegrationNewOnly) {
        for (const QString& camera : tq::CoreManager::ownedNodes(cameras, QStringLiteral("Orvane")))
            cameras.removeAll(camera);
    }
    // Nothing left is no failure, so the subtitle stays as it is.
    if (cameras.isEmpty())
        return false;
    TQ_LOG(1) << L"TqLayoutPage::configureNodes";
    if (data->initialSetup)
        setTimeMaster();

    // A manager per run: what one run registers (the access exception)
    // must not reach the patches of the next.
    if (m_manager) {
        // The old manager is cut off first, so a late report of the last run cannot be taken for
        // one of this run. deleteLater() lets calls still under way in it finish.
        m_manager->disconnect(this);
        m_manager->setQuiet();
        m_manager->deleteLater();
    }
    m_manager = new tq::ConfigurationManager(this);
    if (!m_manager->configurableNodes(cameras, tq::CoreManager::sMinVersion, tq::CoreManager::sMaxVersion, true)) {
        setSubTitleText(tr("Reconfiguration of the selected cameras failed!"));
        return false;
    }
    // Connected only after the camera list was accepted; a refused list returns above with no
    // listener attached.
    connect(m_manager, SIGNAL(configurationCommitted(const tq::NodeID&, bool, bool)), this,
            SLOT(configurationCommitted(const tq::NodeID&, bool, bool)));
    connect(m_manager, SIGNAL(configurationsCommitted(bool, bool)), this, SLOT(configurationsCommitted(bool, bool)));
    connect(m_manager, SIGNAL(rebootInitiated(const tq::NodeID&, bool)), this,
            SLOT(rebootInitiated(const tq::NodeID&, bool)));
    connect(m_manager, SIGNAL(rebootsInitiated(bool)), this, SLOT(rebootsInitiated(bool)));
    connect(m_manager, SIGNAL(nodeRebooted(const tq::NodeID&, bool)), this,
            SLOT(nodeRebooted(const tq::NodeID&, bool)));
    connect(m_manager, SIGNAL(nodesRebooted(bool)), this, SLOT(nodesRebooted(bool)));
    if (data->initialSetup)
        initOptionDefaults();

    // One recipe serves all cameras: the fields set here are common to the run, and the loop
    // changes only the camera and its door station choice.
    WizardPatchRecipe recipe;
    recipe.version = tq::CoreApplication::applicationVersion();
    recipe.language = applicationLanguage();
    recipe.firstRun = data->initialSetup;
    recipe.cameras = cameras;
    recipe.accessUser = field(QStringLiteral("access.username")).toString();
    recipe.accessPassword = field(QStringLiteral("access.password")).toString();
    tq::NodeIDList committed;
    QStringList patches;
    for (const QString& camera : cameras) {
        recipe.camera = camera;
        recipe.useAsDoorStation = data->nodeOptions.value(camera).useAsDoorStation;
        QString refusedField;
        const QString patch = recipe.build(&refusedField);
        // An empty patch means the recipe refused a value. That camera is set aside and the others
        // go on; configurationsCommitted() names it to the user later.
        if (patch.isEmpty()) {
            TQ_LOG(3) << L"TqLayoutPage::configureNodes - no patch for " << camera << L": " << refusedField
                      << L" refused";
            m_refused.append(camera);
            continue;
        }
        // The two lists run in parallel: patch i is for camera i, so both must grow together.
        committed.append(camera);
        patches.append(patch);
    }
    // Without a new login the access part is excepted from this run. This has to happen before the
    // commit below.
    if (recipe.accessUser.isEmpty() && recipe.accessPassword.isEmpty())
        m_manager->addException(QStringLiteral("access"));
    if (committed.isEmpty()) {
        setSubTitleText(tr("Reconfiguration of the selected cameras failed!"));
        m_manager->setQuiet();
        askToContinue(tr("The following Velmora IP camera(s) could not be configured!<br>"), m_refused);
        return false;
    }
    const int flags = data->integrationMode == KeepAutoConfiguration ? kKeepAutoConfigurationFlags : kCommitFlags;
    // The new login in the settings before any camera takes it; an earlier
    // run's note finished first.
    finishDueLogin();
    // The note must be on disk before the cameras can change their login; otherwise a program end
    // in between would lose the only record of it. If it cannot be written, no patch is sent.
    if (!recipe.accessUser.isEmpty() && !recipe.accessPassword.isEmpty()
        && !setLoginDue(recipe.accessUser, recipe.accessPassword, committed)) {
        setSubTitleText(tr("Reconfiguration of the selected cameras failed!"));
        return false;
    }
    const bool started = m_manager->commitConfigurationStrings(committed, patches, flags);
    if (started) {
        setSubTitleText(tr("The %1 <b>Wizard</b> will now reconfigure the selected cameras..."));
    } else {
        // The batch did not start, so the note just written is settled at once by asking the
        // cameras which login they take.
        finishDueLogin();
        setSubTitleText(tr("Reconfiguration of the selected cameras failed!"));
    }
    return started;
}

// Writes the login and its cameras to the settings for finishDueLogin(). False means that sealing
// the password or writing the settings failed, and the caller must then send nothing.
bool TqLayoutPage::setLoginDue(const QString& user, const QString& password, const tq::NodeIDList& cameras)
{
    QString sealed;
    if (!tq::SecretStore::protect(password, &sealed)) {
        TQ_LOG(3) << L"TqLayoutPage::setLoginDue - the password cannot be sealed; the new login is not noted and "
                     L"no camera is sent it";
        return false;
    }
    tq::ApplSettings settings;
    settings.beginGroup(QLatin1String(tq::kGroupOrvane));
    // One flat list: user, sealed password, then the cameras. Two cameras make four entries, and
    // finishDueLogin() reads the cameras back from index 2.
    settings.setValue(QLatin1String(tq::kWizardLoginDue), QStringList{ user, sealed } + cameras);
    settings.endGroup();
    // Forces the write now, so that the status below tells whether it succeeded.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

namespace {

// The device store's login of a camera that takes it.
bool storeLogin(const tq::NodeID& camera, const QString& user, const QString& password)
{
    // Returns true only if the entry is an IP device and got the login. The update is ended for
    // other entries too, since every begun update must be closed.
    tq::NodeDB* db = tq::NodeDB::getDB();
    const tq::NodePtr entry = db->beginUpdateNode(camera, -1);
    if (!entry)
        return false;
    const auto device = boost::dynamic_pointer_cast<tq::IPDeviceNode>(entry);
    if (device) {
        device->setLogin(user, password);
        device->setLoginValid(true);
    }
    db->endUpdateNode(entry);
    return bool(device);
}

} // namespace

// Settles a login noted by setLoginDue(), from this run or an earlier one. Each noted camera is
// asked directly, and the store gets only a login the camera has accepted. Without a note it
// returns at once, so it can be called at several points of a run.
void TqLayoutPage::finishDueLogin()
{
    QStringList due;
    {
        tq::ApplSettings settings;
        settings.beginGroup(QLatin1String(tq::kGroupOrvane));
        due = settings.value(QLatin1String(tq::kWizardLoginDue)).toStringList();
        settings.endGroup();
    }
    if (due.isEmpty())
        return;
    const QString user = due.value(0);
    QString password;
    tq::NodeIDList cameras = due.mid(2);
    // With the list cleared, the loop is skipped and no camera counts as silent, so the unreadable
    // note is removed at the end.
    if (user.isEmpty() || !tq::SecretStore::unprotect(due.value(1), &password) || password.isEmpty()) {
        TQ_LOG(2) << L"TqLayoutPage::finishDueLogin - the noted login cannot be read; dropped";
        cameras.clear();
    }
    tq::NodeDB* db = tq::NodeDB::getDB();
    tq::NodeIDList stored;
    int taken = 0;
    // A camera that does not answer now stays noted for the next wizard.
    tq::NodeIDList silent;
    for (const QString& camera : cameras) {
        tq::NodeScanRecord answer;
        if (!tq::NodeProbe::probe(camera, &answer)) {
            silent.append(camera);
            continue;
        }
        // The store may not have saved a camera the search found: entered
        // here, it gets the login it takes, as the search gives it.
        const bool entered = !db->node(camera) && db->enterNode(camera);
        // Looked up again because the line above may just have created the entry. An entry that
        // already holds this login, for instance from storeAccessData(), needs no further test.
        const auto known = boost::dynamic_pointer_cast<tq::IPDeviceNode>(db->node(camera));
        if (!known || (known->userName() == user && known->password() == password))
            continue;
        // A camera that refuses the new login keeps its stored one. The factory login is tried
        // only for an entry created in this pass, which has no login of its own worth keeping.
        if (tq::NodeProbe::acceptsLogin(camera, user, password)) {
            if (storeLogin(camera, user, password)) {
                stored.append(camera);
                ++taken;
            }
        } else if (entered
                   && tq::NodeProbe::acceptsLogin(camera, tq::ApplDefaults::factoryUserName(),
                                                  tq::ApplDefaults::factoryPassword())
                   && storeLogin(camera, tq::ApplDefaults::factoryUserName(), tq::ApplDefaults::factoryPassword())) {
            stored.append(camera);
        }
    }
    if (!stored.isEmpty()) {
        // stored counts both kinds: with three stored and two taken, one was entered with the
        // factory login.
        TQ_LOG(1) << L"TqLayoutPage::finishDueLogin - " << taken << L" cameras took the new login, "
                  << stored.size() - taken << L" entered with the factory login";
        // Saved before the devices reconnect, and before the check below asks whether the save
        // reached the disk.
        TqWizardWidget::saveDeviceStore();
        for (const QString& camera : stored) {
            if (const boost::shared_ptr<tq::INodeDevice> device = tq::NodeDevice::nodeDevice(camera))
                device->reconnect();
        }
    }
    // The cameras that took the login answer to it alone: while the store
    // on disk does not hold it (its last save did not reach the disk), the
    // note stays as it is, as after a kill on the way, and the next wizard
    // gives the store the login again.
    if (!cameras.isEmpty() && !db->lastSaveOnDisk()) {
        TQ_LOG(2) << L"TqLayoutPage::finishDueLogin - the device store on disk does not hold the new login; it "
                     L"stays noted";
        return;
    }
    tq::ApplSettings settings;
    settings.beginGroup(QLatin1String(tq::kGroupOrvane));
    // Only silent cameras stay noted. If one of three did not answer, the five entries shrink to
    // three: user, sealed password and that camera.
    if (silent.isEmpty())
        settings.remove(QLatin1String(tq::kWizardLoginDue));
    else
        settings.setValue(QLatin1String(tq::kWizardLoginDue), due.mid(0, 2) + silent);
    settings.endGroup();
}

// Makes the first selected camera the time master for the program's settings. It is the first of
// the whole selection, even if that camera is later left out of the run.
void TqLayoutPage::setTimeMaster()
{
    const QStringList& cameras = wizardData()->selectedNodes;
    if (cameras.isEmpty())
        return;
    TQ_LOG(1) << L"TqLayoutPage::setTimeMaster " << cameras.first();
    tq::ApplSettings settings;
    settings.setValue(settingsKey(tq::kGroupOptions, tq::kGroupTime, tq::kNTPServer), false);
    settings.setValue(settingsKey(tq::kGroupOptions, tq::kGroupTime, tq::kCamServer), true);
    settings.setValue(settingsKey(tq::kGroupOptions, tq::kGroupTime, tq::kTimeMaster), cameras.first());
}

// Puts the entered login into the store for one camera that has confirmed its configuration. If
// either field is empty nothing is changed.
void TqLayoutPage::storeAccessData(const tq::NodeID& camera)
{
    const QString user = field(QStringLiteral("access.username")).toString();
    const QString password = field(QStringLiteral("access.password")).toString();
    if (user.isEmpty() || password.isEmpty())
        return;
    tq::NodeDB* db = tq::NodeDB::getDB();
    if (const tq::NodePtr entry = db->beginUpdateNode(camera, -1)) {
        if (const auto device = boost::dynamic_pointer_cast<tq::IPDeviceNode>(entry)) {
            // Keeps a copy of the entry from before the first change. Without the check a second
            // run would overwrite it with an entry that already holds the new login.
            if (!wizardData()->entriesBeforeLogin.contains(camera))
                wizardData()->entriesBeforeLogin.insert(camera, device->clone());
            device->setLogin(user, password);
            device->setLoginValid(true);
        }
        db->endUpdateNode(entry);
        // The camera holds the login now: so does the saved store.
        TqWizardWidget::saveDeviceStore();
    }
    // Runs after the update has ended, so the open connection is set up anew with the login just
    // stored.
    if (const boost::shared_ptr<tq::INodeDevice> device = tq::NodeDevice::nodeDevice(camera))
        device->reconnect();
}

// ------------------------------------------------------------------ results

bool TqLayoutPage::askToContinue(const QString& text, const tq::NodeIDList& cameras)
{
    // Lists the cameras under the text and returns true only if the user agrees to go on. Cancel
    // is the default button, so Enter does not continue by accident.
    TqMessageBox box(QMessageBox::Question,
                     text + tq::CoreManager::nodeNames(cameras) + QStringLiteral("<br><br>") + tr("Continue anyway?"),
                     QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("configurationFailureQuestion"));
    box.setTextFormat(Qt::RichText);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setWindowModal();
    const QMessageBox::StandardButton answer = box.ask();
    // Closing the box without a button counts as Cancel.
    return answer != QMessageBox::Cancel && answer != QMessageBox::NoButton;
}

void TqLayoutPage::moveOn()
{
    // A report that comes after the user went on or back moves no other
    // page of the wizard.
    if (isCurrentPage())
        wizard()->next();
}

void TqLayoutPage::configurationCommitted(const tq::NodeID& camera, bool ok, bool reboot)
{
    TQ_LOG(1) << L"TqLayoutPage::configurationCommitted (" << int(ok) << L"/" << int(reboot) << L") " << camera;
    // A failure is handled once for the whole batch in configurationsCommitted(), not for each
    // camera.
    if (!ok)
        return;
    TqWizardData* data = wizardData();
    // Entered once only; configureNodes() skips the cameras in this list on the next visit.
    if (!data->configuredNodes.contains(camera))
        data->configuredNodes.append(camera);
    storeAccessData(camera);
}

void TqLayoutPage::configurationsCommitted(bool ok, bool reboot)
{
    TQ_LOG(1) << L"TqLayoutPage::configurationsCommitted (" << int(ok) << L"/" << int(reboot) << L")";
    // Every camera has answered: the device store holds the login of each
    // that took it.
    finishDueLogin();
    // ok speaks only for the cameras that were sent a patch, so refused ones must be checked as
    // well. After success the page waits: with a reboot nodesRebooted() moves on, without one the
    // user presses Next.
    if (ok && m_refused.isEmpty()) {
        setSubTitleText(reboot ? tr("The %1 <b>Wizard</b> will now reboot the selected cameras...")
                               : tr("The %1 <b>Wizard</b> has now reconfigured the selected cameras!"));
        return;
    }
    setSubTitleText(tr("Reconfiguration of the selected cameras failed!"));
    // The question below runs an event loop in which the manager can be deleted. The guarded
    // pointer turns null then and is tested again after the answer.
    QPointer<tq::ConfigurationManager> manager = m_manager;
    if (!manager)
        return;
    manager->setQuiet();
    tq::NodeIDList failed = manager->badNodes();
    // Joined without duplicates: bad cameras A and refused cameras A and B give A and B in the
    // question.
    for (const QString& camera : m_refused)
        if (!failed.contains(camera))
            failed.append(camera);
    const bool goOn = askToContinue(tr("The following Velmora IP camera(s) could not be configured!<br>"), failed);
    if (!manager)
        return;
    if (goOn && reboot) {
        // The cameras whose patch was never sent are not rebooted.
        tq::NodeIDList cameras = wizardData()->selectedNodes;
        for (const QString& camera : m_refused)
            cameras.removeAll(camera);
        manager->rebootNodes(cameras, kRebootFlags);
    } else {
        // The user declined or no reboot is due, so the manager drops the cameras it had set aside
        // for one.
        manager->clearRebootNodes();
    }
}

void TqLayoutPage::rebootInitiated(const tq::NodeID& camera, bool ok)
{
    TQ_LOG(1) << L"TqLayoutPage::rebootInitiated(" << int(ok) << L") " << camera;
}

void TqLayoutPage::rebootsInitiated(bool ok)
{
    TQ_LOG(1) << L"TqLayoutPage::rebootsInitiated: " << int(ok);
    // Only informs the user about cameras that did not accept the reboot; whether the wizard moves
    // on is decided in nodesRebooted().
    if (ok || !m_manager)
        return;
    m_manager->setQuiet();
    TqMessageBox box(QMessageBox::Critical, QString(), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("rebootFailure"));
    box.setCameraText(tr("The following Velmora IP camera(s) could not be rebooted:<br>"), m_manager->badNodes());
    box.setWindowModal();
    box.ask();
}

void TqLayoutPage::nodeRebooted(const tq::NodeID& camera, bool ok)
{
    TQ_LOG(1) << L"TqLayoutPage::nodeRebooted (" << int(ok) << L") " << camera;
}

void TqLayoutPage::nodesRebooted(bool ok)
{
    TQ_LOG(1) << L"TqLayoutPage::nodesRebooted (" << int(ok) << L")";
    // The last step of a run: success moves on by itself, failure only after the user agrees.
    if (!m_manager)
        return;
    m_manager->setQuiet();
    if (ok) {
        setSubTitleText(tr("The %1 <b>Wizard</b> has now reconfigured and rebooted the selected cameras!"));
        moveOn();
        return;
    }
    setSubTitleText(tr("Rebooting of the selected cameras failed!"));
    // The box runs an event loop, so the user's page may have changed by the time it returns;
    // moveOn() checks that again.
    if (askToContinue(tr("The following Velmora IP camera(s) could not be accessed after rebooting the camera and "
                         "waiting for a sufficient amount of time!<br>"),
                      m_manager->badNodes()))
        moveOn();
}
