// TqOptionsDialog: its life (construction, the pages it has, switching
// cameras, closing) and the apply that sends the dirty pages to the cameras
// and follows their answers. The class is spread over files by job:
//   TqOptionsDialogPageSlots.cpp      what the pages do with their editors
//   TqOptionsDialogSipAccounts.cpp    the SIP account tabs of the VoIP page
//   TqOptionsDialogDirtyFlags.cpp     which edits make which page dirty
//   TqOptionsDialogTemplate.cpp       loading and saving the option template
//   TqOptionsDialogValidation.cpp     the checks before an apply
//   TqOptionsDialogCameraReading.cpp  reading the camera into the pages
//   TqOptionsDialogCameraWriting.cpp  the property sets and patches written

#include "options/TqOptionsDialog.h"

#include "ui_TqOptionsDialog.h"

#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "cameramanagers/CoreManager.h"
#include "cameramanagers/LocalServers.h"
#include "doorstationdialogs/RemoteStations.h"
#include "LogQt.h"
#include "QtSignal.h"
#include "core/TqConnectionsPage.h"
#include "core/TqMessageBox.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "doorstation/TqSoundlist.h"
#include "guitools/WindowGeometry.h"
#include "devicedriverkit/IConciergeSession.h"
#include "devicedriverkit/INodeConfigSession.h"
#include "options/MailIdentification.h"
#include "options/OptionPresets.h"
#include "options/OptionsDirtyFlag.h"
#include "options/TqProfiles.h"

#include <QPushButton>

#include <algorithm>

namespace {

using namespace tq;

// The tab texts of the logical pages, as the form names them.
const char* const kPageNames[TqOptionsDialog::kPageCount] = {
    QT_TRANSLATE_NOOP("TqOptionsDialog", "Audio"),     QT_TRANSLATE_NOOP("TqOptionsDialog", "LEDs"),
    QT_TRANSLATE_NOOP("TqOptionsDialog", "Connection"), QT_TRANSLATE_NOOP("TqOptionsDialog", "Time"),
    QT_TRANSLATE_NOOP("TqOptionsDialog", "VoIP"),      QT_TRANSLATE_NOOP("TqOptionsDialog", "E-Mail"),
    QT_TRANSLATE_NOOP("TqOptionsDialog", "Recording"), QT_TRANSLATE_NOOP("TqOptionsDialog", "Doorbell"),
    QT_TRANSLATE_NOOP("TqOptionsDialog", "Equipment"), QT_TRANSLATE_NOOP("TqOptionsDialog", "TqAnalytics"),
};

} // namespace

// ---- Construction and setup ------------------------------------------------------------

TqOptionsDialog::TqOptionsDialog(bool doorStation, const tq::NodeID& node, QStringList* nodes,
                                 tq::NodeHelper::ConfigSessionMap& configSessions,
                                 tq::NodeHelper::RecordingDiskSessionMap& recordingSessions,
                                 tq::NodeHelper::ConciergeSessionMap& conciergeSessions,
                                 tq::NodeHelper::SoundListSessionMap& soundListSessions,
                                 tq::NodeHelper::FormattingSessionMap& formattingSessions, QWidget* parent,
                                 Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_ui(new Ui_TqOptionsDialog)
    , m_doorStation(doorStation)
    , m_node(node)
    , m_nodes(nodes)
    , m_configSessions(configSessions)
    , m_recordingSessions(recordingSessions)
    , m_conciergeSessions(conciergeSessions)
    , m_soundListSessions(soundListSessions)
    , m_formattingSessions(formattingSessions)
    , m_manager(new tq::ConfigurationManager(this))
    , m_mailIdentification(QString::fromLatin1(MailIdentification::kCodes[0]))
    , m_soundlist(new tq::TqSoundlist(this))
    , m_addSipButton(new QPushButton(QStringLiteral("+"), this))
    , m_exportProfiles(new tq::TqProfiles(0, this))
    , m_heatmapProfiles(new tq::TqProfiles(1, this))
{
    m_addSipButton->setObjectName(QStringLiteral("addSipAccount"));
    // The form has to exist before the calls below: buildTabTable, setupButtons and setupPreview
    // all reach into its widgets, and setupPreview also needs the camera chosen in between.
    m_ui->setupUi(this);
    m_ui->optionsTabWidget->setUsesScrollButtons(false);
    buildTabTable();
    setupButtons();

    // Without a camera id the first one of the list is taken. With no list, or an empty one, the
    // id stays empty.
    if (m_node.isEmpty() && m_nodes && !m_nodes->isEmpty())
        m_node = m_nodes->first();
    setupPreview();

    // Qt runs the two slots in the order they are connected, so the master-camera list is
    // refreshed before showNode changes title, preview and sound list.
    connect(m_ui->toAllCheckBox, &QCheckBox::toggled, this, &TqOptionsDialog::showMasterCameras);
    connect(m_ui->toAllCheckBox, &QCheckBox::toggled, this, &TqOptionsDialog::showNode);
    QPushButton* applyButton = m_ui->buttonBox->button(QDialogButtonBox::Apply);
    connect(applyButton, &QPushButton::clicked, this, &TqOptionsDialog::apply);
    // setupButtons leaves Apply disabled; from here on the value carried by nodesDirty decides
    // whether it can be pressed.
    connect(this, &TqOptionsDialog::nodesDirty, applyButton, &QPushButton::setEnabled);
    connect(m_ui->optionsTabWidget, &QTabWidget::currentChanged, this, &TqOptionsDialog::tabChanged);
    connect(m_ui->nextPushButton, &QPushButton::clicked, this, &TqOptionsDialog::nextNode);

    // The choice lists are filled before loadSettings so that stored values find their entries.
    // Both run before connectDirtySignals, so filling the editors does not pass through the
    // connections that mark pages dirty.
    initTimeAndDnsLists();
    loadSettings();
    // Until a camera has been read, the template's tick stands in as the state to compare with.
    m_sipTelephonyRead = m_ui->voipOffCheckBox->isChecked();
    // Only the fields: a stored code the list does not name is kept as it is.
    showIdentificationFields(m_ui->identificationComboBox->currentIndex());
    connectDirtySignals();

    connectPageSlots();
    setupDoorBellWidget();

    disableUnbuiltParts();
    // This comes after the connections are made and relies on nodeSwitched blocking the editors'
    // signals itself while it fills them.
    nodeSwitched(m_node);
    restoreGeometryAndPage();

    m_ui->testPushButton->hide();
    m_ui->soundlistContainerWidget->layout()->addWidget(m_soundlist);
    m_ui->sipTabWidget->setCornerWidget(m_addSipButton, Qt::TopRightCorner);
    connect(m_ui->sipTabWidget, &QTabWidget::tabCloseRequested, this, &TqOptionsDialog::sipTabCloseRequest);
    connect(m_addSipButton, &QPushButton::clicked, this, &TqOptionsDialog::appendNewSipProfile);
    // Both report profile dialogs belong to the analytics options, so a change in either sets the
    // same dirty flag.
    for (tq::TqProfiles* profiles : { m_exportProfiles, m_heatmapProfiles })
        connect(profiles, &tq::TqProfiles::dirty, this, &TqOptionsDialog::setObjectTrackingDirty);
    connect(m_ui->exportProfilesPushButton, &QPushButton::clicked, this, &TqOptionsDialog::showExportProfiles);
    connect(m_ui->heatmapProfilesPushButton, &QPushButton::clicked, this, &TqOptionsDialog::showHeatmapProfiles);
}

void TqOptionsDialog::setupButtons()
{
    QPushButton* ok = m_ui->buttonBox->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    ok->setAutoDefault(true);
    ok->setObjectName(QStringLiteral("OK"));
    m_ui->buttonBox->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Cancel"));
    QPushButton* applyButton = m_ui->buttonBox->button(QDialogButtonBox::Apply);
    applyButton->setObjectName(QStringLiteral("Apply"));
    applyButton->setEnabled(false);
    m_ui->nextPushButton->setObjectName(QStringLiteral("Next"));
    // The combo box must stay editable in the form: lineEdit() returns null for one that is not,
    // and this line would then dereference it.
    m_ui->dnsComboBox->lineEdit()->setObjectName(QStringLiteral("dnsLineEdit"));
}

// The DNS, time-server and mail server choices, the SSL option for
// cameras that have it, and the time page for a single camera.
void TqOptionsDialog::initTimeAndDnsLists()
{
    Ui_TqOptionsDialog& ui = *m_ui;
    ui.dnsComboBox->clear();
    const QString localDns = tq::localDNSServer();
    // The local server takes row 0 and the separator row 1, so the presets start at row 2. Without
    // a local server there is no separator and the presets start at row 0. The address travels as
    // item data, apart from the translated text.
    if (!localDns.isEmpty()) {
        ui.dnsComboBox->addItem(tr("Same as this computer (") + localDns + QLatin1Char(')'), localDns);
        ui.dnsComboBox->insertSeparator(1);
    }
    for (const OptionPresets::Dns& preset : OptionPresets::dnsPresets())
        ui.dnsComboBox->addItem(preset.text, preset.address);
    // Qt makes the first item added to an empty combo box current. Going back to -1 leaves no
    // server chosen until the template or the camera supplies one.
    ui.dnsComboBox->setCurrentIndex(-1);

    const QStringList cameras = m_nodes ? *m_nodes : QStringList{ m_node };
    // The check covers the whole list, not just the current camera, because an apply can go to all
    // of them. The SSL row is hidden as soon as the check fails for the list.
    if (!tq::CoreManager::nodesUpToDate(cameras, tq::VersionNumber(3, 4, 5, 13), tq::CoreManager::sMaxVersion)) {
        ui.sslLabel->hide();
        ui.sslCheckBox->hide();
    }

    const QStringList timeServers = tq::localNTPServer();
    // Inserting by index puts the local servers ahead of entries already in the box and keeps
    // their order. Two servers take rows 0 and 1, and the separator then goes to row 2, which is
    // the list's size.
    for (int index = 0; index < timeServers.size(); ++index)
        ui.timeServerComboBox->insertItem(index, timeServers.at(index), QVariant());
    if (!timeServers.isEmpty())
        ui.timeServerComboBox->insertSeparator(timeServers.size());
    ui.timeServerComboBox->setCurrentIndex(0);

    showMasterCameras();
    // With one camera, or no list, there is no other camera to take the time from. The time server
    // is therefore switched on and the master-camera controls are cleared and disabled.
    if (!m_nodes || m_nodes->size() <= 1) {
        ui.useTimeServerCheckBox->setChecked(true);
        ui.timeServerLabel->setEnabled(true);
        ui.timeServerComboBox->setEnabled(true);
        ui.useMasterCameraCheckBox->setChecked(false);
        ui.useMasterCameraCheckBox->setEnabled(false);
        ui.masterCameraLabel->setEnabled(false);
        ui.masterCameraComboBox->setEnabled(false);
    }

    identificationChanged(0);
    const QVector<OptionPresets::Smtp>& smtp = OptionPresets::smtpPresets();
    // The item data is the preset's row in smtpPresets(), so an entry leads back to its preset
    // without comparing texts.
    for (int row = 0; row < smtp.size(); ++row)
        ui.smtpComboBox->addItem(smtp.at(row).text, row);
    ui.smtpComboBox->setCurrentIndex(-1);
}

// The door-bell widget gets the program's remote stations and the cameras
// of the dialog.
void TqOptionsDialog::setupDoorBellWidget()
{
    m_ui->doorBellWidget->layout()->setContentsMargins(0, 0, 0, 0);
    {
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupOptions);
        m_ui->doorBellWidget->setRemoteStations(
            tq::RemoteStations::getRemoteStations(settings, QString::fromLatin1(tq::kBellNotifies), true));
        settings.endGroup();
    }
    m_ui->doorBellWidget->autoConfigNodes = m_nodes ? *m_nodes : QStringList();
}

// Stores the window geometry and the open page. The page is saved as a logical number, because tab
// positions differ between the two kinds of dialog: tab 1 of a door station is stored as 8
// (EquipmentPage), tab 7 of a camera as 9 (AnalyticsPage). If no page matches, the bare tab index
// is stored. The form is deleted last because the lines above still read it.
TqOptionsDialog::~TqOptionsDialog()
{
    int page = m_ui->optionsTabWidget->currentIndex();
    for (int candidate = 0; candidate < kPageCount; ++candidate) {
        if (m_tabOfPage[candidate] == m_ui->optionsTabWidget->currentIndex()) {
            page = candidate;
            break;
        }
    }
    tq::ApplSettings settings;
    settings.beginGroup(sessionGroup());
    settings.setValue(tq::kGeometry, saveGeometry());
    settings.setValue(tq::kPrefsPage, page);
    settings.endGroup();
    m_clock.stop();
    delete m_ui;
}

// Cameras and door stations get separate groups, so each kind of dialog remembers its own geometry
// and page. The constructor reads and the destructor writes through this same path.
QString TqOptionsDialog::sessionGroup() const
{
    return QStringLiteral("%1/%2").arg(QLatin1String(tq::kGroupOptions),
                                       QLatin1String(m_doorStation ? tq::kGroupIntercom : tq::kGroupSettings));
}

// Fills m_tabOfPage, the map from logical page to tab position, then removes the tabs of pages
// left at kRemovedPage. Everything that turns a page into a tab or back depends on it, so it must
// run before restoreGeometryAndPage.
void TqOptionsDialog::buildTabTable()
{
    std::fill(std::begin(m_tabOfPage), std::end(m_tabOfPage), int(kRemovedPage));
    if (m_doorStation) {
        setWindowTitle(tr("Door Station Options"));
        m_tabOfPage[DoorBellPage] = 0;
        m_tabOfPage[EquipmentPage] = 1;
    } else {
        setWindowTitle(tr("Camera Options"));
        // Pages 0 to 6 keep their positions. Analytics is logical page 9 but lands on tab 7,
        // because the door-bell and equipment pages (7 and 8) in front of it are removed.
        for (int page = AudioPage; page <= RecordingPage; ++page)
            m_tabOfPage[page] = page;
        m_tabOfPage[AnalyticsPage] = 7;
    }
    // The form's tabs are in page order: removing from the top keeps the
    // lower indexes valid.
    for (int page = kPageCount - 1; page >= 0; --page) {
        // QTabWidget::removeTab does not delete the page widget, so the form's pointers to a
        // removed page stay valid. disableUnbuiltParts and setupDoorBellWidget use them in either
        // kind of dialog.
        if (m_tabOfPage[page] == kRemovedPage)
            m_ui->optionsTabWidget->removeTab(page);
    }
}

// Prepares the small live picture, with every way of steering the camera from it switched off. It
// plays only when there are several cameras to tell apart; for a single one the picture, the
// "next" button and the "all cameras" box are hidden.
void TqOptionsDialog::setupPreview()
{
    tq::NodeWidget* preview = m_ui->nodePreview;
    preview->setColor(QColor(120, 120, 120, 255));
    preview->setVideoService(m_node, 1);
    preview->softPTZAllowed = false;
    preview->setEnableStepPTZ(false, false);
    preview->setEnableContinuousPTZ(false, false);
    if (m_nodes && m_nodes->size() > 1) {
        // A door station's settings go to one device at a time. Clearing the box as well as hiding
        // it matters, since targets() looks only at the tick; it also comes before the test below,
        // so the preview starts.
        if (m_doorStation) {
            m_ui->toAllCheckBox->hide();
            m_ui->toAllCheckBox->setChecked(false);
        }
        if (!m_ui->toAllCheckBox->isChecked()) {
            preview->show();
            preview->startViewing(false, false);
        }
    } else {
        m_ui->nextPushButton->hide();
        m_ui->toAllCheckBox->hide();
        preview->hide();
    }
}

// Counterpart of the destructor: reads the same keys from the same group. On the first start there
// is no stored geometry and the dialog takes the size its contents ask for.
void TqOptionsDialog::restoreGeometryAndPage()
{
    tq::ApplSettings settings;
    settings.beginGroup(sessionGroup());
    if (settings.contains(tq::kGeometry))
        tq::WindowGeometry::restore(this, settings.value(tq::kGeometry).toByteArray());
    else
        adjustSize();
    int page = AudioPage;
    if (settings.contains(tq::kPrefsPage))
        page = settings.value(tq::kPrefsPage, 0).toInt();
    settings.endGroup();
    // The stored number may be out of range or name a page this dialog lacks, so both are checked
    // before the map is used. If either check fails, the current tab stays. A stored 9 selects tab
    // 7 in a camera dialog.
    if (page >= 0 && page < kPageCount && m_tabOfPage[page] >= 0)
        m_ui->optionsTabWidget->setCurrentIndex(m_tabOfPage[page]);
}

// The pages only a camera can fill (recording targets, equipment and door
// bells, the analytics options; the report profiles are usable) start
// disabled, so that nothing the user does there goes unnoticed; reading the
// camera enables what it offers.
void TqOptionsDialog::disableUnbuiltParts()
{
    const Ui_TqOptionsDialog& ui = *m_ui;
    // The casts are needed because a braced list in a range-for must have a single element type,
    // and these are pointers to different widget classes.
    for (QWidget* page : { static_cast<QWidget*>(ui.recTab), static_cast<QWidget*>(ui.doorBellTab),
                           static_cast<QWidget*>(ui.r36Tab), static_cast<QWidget*>(ui.analysisCheckBox),
                           static_cast<QWidget*>(ui.formatPushButton), static_cast<QWidget*>(ui.detectionGroupBox),
                           static_cast<QWidget*>(ui.environmentGroupBox),
                           static_cast<QWidget*>(ui.visualizationGroupBox), static_cast<QWidget*>(ui.colorsGroupBox),
                           static_cast<QWidget*>(ui.heatmapGroupBox) })
        page->setEnabled(false);
}

// ---- What the dialog shows -------------------------------------------------------------

Ui_TqOptionsDialog* TqOptionsDialog::form() const
{
    return m_ui;
}

int TqOptionsDialog::tabIndex(int page) const
{
    return page >= 0 && page < kPageCount ? m_tabOfPage[page] : -1;
}

QTabWidget* TqOptionsDialog::tabs() const
{
    return m_ui->optionsTabWidget;
}

QString TqOptionsDialog::pageName(int page)
{
    // kPageNames holds untranslated source texts. tr() looks them up at the time of the call, so
    // the result follows the translator installed then. A number outside the table gives an empty
    // string.
    return page >= 0 && page < kPageCount ? tr(kPageNames[page]) : QString();
}

tq::NodeID TqOptionsDialog::node() const
{
    return m_node;
}

int TqOptionsDialog::pendingCommits() const
{
    return m_pendingCommits;
}

unsigned TqOptionsDialog::dirtyFlags() const
{
    return m_dirty;
}

tq::TqProfiles* TqOptionsDialog::exportProfiles() const
{
    return m_exportProfiles;
}

tq::TqProfiles* TqOptionsDialog::heatmapProfiles() const
{
    return m_heatmapProfiles;
}

// The network address of the dialog's camera; null when the camera
// database has no network camera of that id.
QString TqOptionsDialog::cameraAddress() const
{
    const auto device = boost::dynamic_pointer_cast<tq::IPDeviceNode>(tq::NodeDB::getDB()->node(m_node));
    return device ? device->hostAddress() : QString();
}

void TqOptionsDialog::tabChanged(int index)
{
    Q_UNUSED(index)
}

// ---- Cameras ---------------------------------------------------------------------------

void TqOptionsDialog::nodeSwitched(const tq::NodeID& node)
{
    // The id is stored first because the reading methods below take no camera and work on m_node.
    m_node = node;
    // Filling the editors from the camera must not count as the user's edits, so their signals
    // stay blocked until the last page has been filled. A new step that writes into editors
    // belongs between the two calls.
    blockEditorSignals(true);
    showMasterCameras();
    getProperties();
    getRecordings();
    if (tq::CoreManager::conciergeNode(m_node))
        getConcierge();
    notProperties();
    blockEditorSignals(false);
    showNode();
}

void TqOptionsDialog::nextNode()
{
    if (!m_nodes || m_nodes->isEmpty())
        return;
    // m_editedSinceApply is asked rather than m_dirty, since dirty bits can also be set from
    // outside through setDirty. "No" is the default button, so a stray Enter discards nothing.
    if (m_editedSinceApply) {
        const QMessageBox::StandardButton answer = TqMessageBox::question(
            this, tr("Your changes have not been applied yet. Discard them and show the next camera?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
        // The editors show the template again: nothing edited is left to apply.
        blockEditorSignals(true);
        loadSettings();
        blockEditorSignals(false);
        // Both records of edits are cleared together, and emitDirty then lets the Apply button
        // follow.
        m_dirty = 0;
        m_editedSinceApply = false;
        emitDirty();
    }
    // A camera that refuses its login is named and passed over: the form
    // would show the values of the camera before it.
    const int index = m_nodes->indexOf(m_node);
    // Walks once round the list, starting after the current camera. With three cameras and index 2
    // it tries 0, 1, then 2 itself. A camera missing from the list has index -1, so the first try
    // is 0. If every camera refuses, the dialog stays on the present one.
    for (int step = 1; step <= m_nodes->size(); ++step) {
        const tq::NodeID next = m_nodes->at((index + step) % m_nodes->size());
        if (!loginRefusalTold(next, this)) {
            nodeSwitched(next);
            return;
        }
    }
}

void TqOptionsDialog::showNode()
{
    tq::NodeWidget* preview = m_ui->nodePreview;
    // With all cameras as target there is no single one to show or step from, so the picture is
    // stopped and "next" disabled. The sound list then works on every sound session of the window
    // instead of one.
    if (m_ui->toAllCheckBox->isChecked()) {
        setWindowTitle(tr("Camera Options: All Cameras"));
        preview->stopViewing(false);
        preview->hide();
        m_ui->nextPushButton->setEnabled(false);
        m_ui->audioGroupBox->setVisible(!m_soundListSessions.isEmpty());
        if (!m_soundListSessions.isEmpty())
            m_soundlist->setSessions(m_soundListSessions);
        return;
    }
    // A camera the device store does not know leaves the title as it was.
    if (tq::NodeDB::getDB()->node(m_node)) {
        const QString name = tq::CoreManager::nodeName(m_node);
        setWindowTitle((m_doorStation ? tr("Door Station Options: ") : tr("Camera Options: ")) + name);
    }
    m_ui->nextPushButton->setEnabled(true);
    if (m_nodes && m_nodes->size() > 1) {
        int viewMode = 0;
        float frameRate = 0;
        // viewMode and frameRate are filled in by this call, and the zeros above are only starting
        // values. The frame rate is set before startViewing so that the stream begins with it.
        TqConnectionsPage::smallViewSettingsForNode(m_node, false, viewMode, frameRate);
        preview->setFrameRate(frameRate);
        preview->show();
        preview->setVideoService(m_node, viewMode);
        preview->startViewing(false, false);
    }
    const auto session = m_soundListSessions.find(m_node);
    // A camera without a sound session cannot take audio files, so the group disappears for it.
    // Otherwise the list is narrowed to a map holding just this camera.
    m_ui->audioGroupBox->setVisible(session != m_soundListSessions.end());
    if (session != m_soundListSessions.end())
        m_soundlist->setSessions({ { m_node, session.value() } });
}

// ---- Apply -----------------------------------------------------------------------------

void TqOptionsDialog::accept()
{
    // OK only records the wish to close. The result is set before apply because the commits answer
    // later, and finishApply reads it then to decide whether to close.
    setResult(QDialog::Accepted);
    apply();
}

// Checks the pages, saves the template, hands the values to the cameras' sessions and commits the
// patches. The answers arrive later in the slots below, each of which lowers m_pendingCommits and
// leads back to finishApply.
void TqOptionsDialog::apply()
{
    m_ui->testPushButton->setEnabled(true);
    if (m_dirty == 0) {
        if (result() == QDialog::Accepted)
            QDialog::accept();
        return;
    }
    // An apply still running finishes first; this press runs when it has
    // (edits made meanwhile are sent then, and OK closes after them).
    if (m_pendingCommits > 0) {
        m_applyWaiting = true;
        return;
    }
    // Collecting of late edits starts afresh here; bits left from an earlier apply would keep
    // clearAppliedBits from clearing what this one sends.
    m_editedWhilePending = 0;
    m_applyWaiting = false;
    // A refused entry stops here, before the template is touched, so the template keeps its former
    // values and the dirty bits stay set.
    if (!validate())
        return;
    // The template must be saved before commitPatches: getTemplatePatch is static and gets only a
    // camera id and flags, so it takes its values from the stored template, not from the editors.
    saveSettings();
    m_editedSinceApply = false;
    m_applyFailed = false;
    // Emptied first so that a value left by a failed apply is not mistaken for this one's. It
    // stays empty when the VoIP page is not dirty, and nodesConfigured then leaves
    // m_sipTelephonyRead alone.
    m_sipTelephonySent.reset();
    if (m_dirty & VOIPDirty)
        m_sipTelephonySent = m_ui->voipOffCheckBox->isChecked();
    setAllProperties();
    commitPatches();
    {
        // The remote stations belong to the program's own settings, not to a camera, and are saved
        // on every apply that passes validation, whichever page was edited.
        m_remoteStations = m_ui->doorBellWidget->remoteStations();
        tq::ApplSettings settings;
        settings.beginGroup(tq::kGroupOptions);
        tq::RemoteStations::saveRemoteStations(settings, QString::fromLatin1(tq::kBellNotifies), m_remoteStations);
        settings.endGroup();
    }
    // When no commit was started this closes an accepted dialog at once. Otherwise it returns
    // without effect and the last answer calls it again.
    finishApply();
}

// OK closes once nothing of the apply is outstanding and nothing failed:
// a failure keeps the dialog open with its message. Apply or OK pressed
// while the apply ran sends what was edited meanwhile first.
void TqOptionsDialog::finishApply()
{
    // Called after each answer, but only the one that brings the count to zero gets past this
    // line.
    if (m_pendingCommits > 0 || m_applyFailed)
        return;
    if (m_applyWaiting) {
        m_applyWaiting = false;
        if (m_dirty != 0) {
            // Not inside the configuration manager's report.
            QMetaObject::invokeMethod(this, &TqOptionsDialog::apply, Qt::QueuedConnection);
            return;
        }
    }
    if (result() == QDialog::Accepted)
        closeAccepted();
}

// A bit set again while the apply ran stands for an edit the apply did
// not carry: it stays.
void TqOptionsDialog::clearAppliedBits(unsigned bits)
{
    // Example: m_dirty is binary 110, bits is 110 and 100 was edited again meanwhile. Only 010 is
    // cleared, leaving 100 for the next apply.
    m_dirty &= ~(bits & ~m_editedWhilePending);
    emitDirty();
}

void TqOptionsDialog::closeAccepted()
{
    // The base class is named on purpose: this class's own accept() would start another apply.
    QDialog::accept();
}

QStringList TqOptionsDialog::targets() const
{
    if (m_ui->toAllCheckBox->isChecked() && m_nodes)
        return *m_nodes;
    return { m_node };
}

void TqOptionsDialog::commitPatches()
{
    // Builds one patch per target and commits them together. patches and refused run parallel to
    // this list, so the same index means the same camera throughout.
    const QStringList cameras = targets();
    QStringList refused;
    const QStringList patches = getPatchConfiguration(cameras, m_dirty, &refused);
    // One refused field stops the commit for all targets, not just for its own camera. The field
    // text is escaped because the box shows it as HTML.
    for (int index = 0; index < refused.size(); ++index) {
        if (!refused.at(index).isEmpty()) {
            // The option template holds a value no camera may be sent.
            m_applyFailed = true;
            TqMessageBox::critical(this, tr("This entry contains characters that cannot be sent to the camera.")
                                             + QStringLiteral("<br>") + refused.at(index).toHtmlEscaped());
            return;
        }
    }
    // Nothing to send means nothing to wait for: the count is not raised, so finishApply is not
    // held up by this step.
    if (std::all_of(patches.begin(), patches.end(), [](const QString& patch) { return patch.isEmpty(); }))
        return;

    // Drops the connections of the previous apply. Without this each apply would add another set,
    // and one answer would run its slot several times and lower m_pendingCommits more than once.
    m_manager->disconnect(this);
    connect(m_manager, &tq::ConfigurationManager::configurationCommitted, this, &TqOptionsDialog::nodeConfigured,
            Qt::DirectConnection);
    connect(m_manager, &tq::ConfigurationManager::configurationsCommitted, this, &TqOptionsDialog::nodesConfigured,
            Qt::DirectConnection);
    connect(m_manager, &tq::ConfigurationManager::rebootInitiated, this, &TqOptionsDialog::rebootInitiated);
    connect(m_manager, &tq::ConfigurationManager::rebootsInitiated, this, &TqOptionsDialog::rebootsInitiated);
    // This connects signal to signal: the dialog passes the report of a single camera on to its
    // own listeners and does nothing with it itself.
    connect(m_manager, &tq::ConfigurationManager::nodeRebooted, this, &TqOptionsDialog::nodeRebooted);
    connect(m_manager, &tq::ConfigurationManager::nodesRebooted, this, &TqOptionsDialog::nodesRebooted,
            Qt::DirectConnection);

    if (!m_manager->configurableNodes(cameras, tq::CoreManager::sMinVersion, tq::CoreManager::sMaxVersion, false)) {
        m_applyFailed = true;
        TqMessageBox box(QMessageBox::Question, QString(), QMessageBox::Ok, this);
        box.setCameraText(tr("The following Velmora IP camera(s) could not be configured!<br>"),
                          m_manager->badNodes());
        box.ask();
        return;
    }
    TQ_LOG(1) << L"TqOptionsDialog::commitPatches - committing to " << cameras.size() << L" camera(s)";
    // The whole list counts as one commit, matched by the single nodesConfigured report. It is
    // counted before the call because the direct connection lets a report arrive while the call is
    // still running.
    ++m_pendingCommits;
    if (!m_manager->commitConfigurationStrings(cameras, patches, 17)) {
        --m_pendingCommits;
        m_applyFailed = true;
    }
}

// ---- Commit results --------------------------------------------------------------------

void TqOptionsDialog::nodeConfigured(const tq::NodeID& node, bool ok, bool reboot)
{
    TQ_LOG(1) << L"TqOptionsDialog::nodeConfigured (" << ok << L"/" << reboot << L") " << node;
    // A failed camera is not reported here: nodesConfigured names all of them in one box.
    if (!ok)
        return;
    m_ui->nodePreview->emitFeatures(node);
    // Relies on the bit still being set; nodesConfigured clears it when the whole commit reports.
    if (m_dirty & EchoCancellerDirty)
        emit reloadNode(node);
}

void TqOptionsDialog::nodesConfigured(bool ok, bool reboot)
{
    TQ_LOG(1) << L"TqOptionsDialog::nodesConfigured (" << ok << L"/" << reboot << L")";
    m_pendingCommits = std::max(0, m_pendingCommits - 1);
    if (!ok) {
        // Returning before clearAppliedBits keeps the dirty bits, so the next Apply sends the same
        // pages again.
        m_applyFailed = true;
        TqMessageBox box(QMessageBox::Question, QString(), QMessageBox::Ok, this);
        box.setCameraText(tr("The following Velmora IP camera(s) could not be configured!<br>"),
                          m_manager->badNodes());
        box.ask();
        return;
    }
    // The cameras have what the page showed: switching SIP telephony off
    // again is the next removal of their accounts.
    if (m_sipTelephonySent) {
        m_sipTelephonyRead = *m_sipTelephonySent;
        m_sipTelephonySent.reset();
    }
    // SSLDirty is held back because rebootInitiated needs it: the device store takes the new SSL
    // setting only once the camera is restarting.
    clearAppliedBits(~unsigned(SSLDirty));
    if (!reboot) {
        finishApply();
        return;
    }
    m_manager->hideProgressDialog();
    TqMessageBox box(QMessageBox::Question, QString(), QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setCameraText(tr("The following Velmora IP camera(s) need to be rebooted to apply the changes!<br>"),
                      m_manager->rebootNodes());
    // No reboot is started here. The direct connection means the user's answer is known before the
    // manager's signal returns, and declining calls clearRebootNodes on the manager.
    if (box.ask() == QMessageBox::Ok) {
        // The reboot is part of this apply: OK closes after its report.
        ++m_pendingCommits;
        return;
    }
    m_manager->clearRebootNodes();
    // Without a reboot the device store keeps its old SSL setting, and dropping the bit lets the
    // apply finish.
    clearAppliedBits(SSLDirty);
    finishApply();
}

void TqOptionsDialog::rebootInitiated(const tq::NodeID& node, bool ok)
{
    if (!ok || !(m_dirty & SSLDirty))
        return;
    tq::NodeDB* db = tq::NodeDB::getDB();
    const tq::NodePtr entry = db->beginUpdateNode(node, -1);
    if (!entry)
        return;
    // beginUpdateNode and endUpdateNode form a pair. An entry that is not a network camera is left
    // unchanged but still reaches endUpdateNode, so no return may be added between them.
    if (auto device = boost::dynamic_pointer_cast<tq::IPDeviceNode>(entry))
        device->setUseSSL(m_ui->sslCheckBox->isChecked());
    db->endUpdateNode(entry);
}

void TqOptionsDialog::rebootsInitiated(bool ok)
{
    if (!ok)
        return;
    // Runs once for the whole list, after rebootInitiated has had the bit for its cameras.
    clearAppliedBits(SSLDirty);
}

void TqOptionsDialog::nodesRebooted(bool ok)
{
    TQ_LOG(1) << L"TqOptionsDialog::nodesRebooted (" << ok << L")";
    // Takes back the count nodesConfigured added when the user agreed to the reboot.
    m_pendingCommits = std::max(0, m_pendingCommits - 1);
    if (!ok) {
        m_applyFailed = true;
        TqMessageBox box(QMessageBox::Question, QString(), QMessageBox::Ok, this);
        box.setCameraText(tr("The following Velmora IP camera(s) could not be rebooted:<br>"), m_manager->badNodes());
        box.ask();
        return;
    }
    finishApply();
}

void TqOptionsDialog::recordingCommited(bool ok, tq::SessionStatusInfo status)
{
    m_pendingCommits = std::max(0, m_pendingCommits - 1);
    TQ_LOG(1) << L"TqOptionsDialog::recordingCommited (" << ok << L") " << status.nodeID;
    if (!ok) {
        m_applyFailed = true;
        TqMessageBox box(QMessageBox::Question,
                         tr("The recording target could not be configured!<br>Please try again."), QMessageBox::Ok,
                         this);
        box.ask();
        return;
    }
    finishApply();
}

void TqOptionsDialog::conciergeCommited(bool ok, tq::SessionStatusInfo status)
{
    // Lowered before the camera is compared, so that an answer for a camera no longer shown still
    // settles its commit.
    m_pendingCommits = std::max(0, m_pendingCommits - 1);
    if (status.nodeID != m_node)
        return;
    TQ_LOG(1) << L"TqOptionsDialog::conciergeCommited (" << ok << L") " << m_node;
    // Other commits may still be using the progress dialog, so it goes only with the last one, or
    // at once on failure to make room for the message.
    if (m_pendingCommits == 0 || !ok)
        m_manager->hideProgressDialog();
    if (const auto session = m_conciergeSessions.value(m_node)) {
        // The signal is known only at run time through QtSignal, hence the string form of
        // disconnect. The slot text must match the slot's signature exactly, because a mismatch is
        // noticed only at run time.
        const tq::QtSignal signal = session->commitSignal();
        disconnect(signal.sender(), signal.signal(), this, SLOT(conciergeCommited(bool,tq::SessionStatusInfo)));
    }
    if (ok) {
        clearAppliedBits(BellRulesDirty);
        finishApply();
    } else {
        m_applyFailed = true;
        TqMessageBox box(QMessageBox::Question,
                         tr("The door station settings could not be configured!<br>Please try again."),
                         QMessageBox::Ok, this);
        box.ask();
    }
    emit conciergeCommitted(m_node, ok);
}

void TqOptionsDialog::conciergeCommitCancelled()
{
    if (result() == QDialog::Accepted)
        closeAccepted();
}

void TqOptionsDialog::audioFilesCommited()
{
    TQ_LOG(1) << L"TqOptionsDialog::audioFilesCommited -> !";
    m_pendingCommits = std::max(0, m_pendingCommits - 1);
    if (m_pendingCommits == 0)
        m_manager->hideProgressDialog();
    // The connection serves a single synchronisation and is taken down with its answer. This
    // signal carries no result, so the audio bits are cleared without a check.
    disconnect(m_soundlist, &tq::TqSoundlist::synchronizingfinished, this, &TqOptionsDialog::audioFilesCommited);
    clearAppliedBits(AudioFilesDirty);
    finishApply();
}

// The concierge data follows its bell settings only once the camera has
// them: its commit starts when sets 10 and 17 have reported, and a failure
// there commits no concierge data.
void TqOptionsDialog::conciergeSetsCommitted(bool ok, tq::EPropertySet set, tq::ArcStatusInfo status)
{
    // The session reports its sets one by one, and only the closing report counts. The order of
    // the two tests matters: remove() runs for that report alone, and it answers true just once
    // per camera, so a repeated report does nothing.
    if (set != tq::ePsRetrieveComplete || !m_conciergeWaiting.remove(status.nodeID))
        return;
    if (const auto config = m_configSessions.value(status.nodeID)) {
        const tq::QtSignal signal = config->commitSignal();
        disconnect(signal.sender(), signal.signal(), this,
                   SLOT(conciergeSetsCommitted(bool,tq::EPropertySet,tq::ArcStatusInfo)));
    }
    const auto concierge = m_conciergeSessions.value(status.nodeID);
    // A missing concierge session takes the same path as a failed commit, so the count raised
    // beforehand is settled either way.
    if (ok && concierge) {
        // The commit counted when the sets were sent stands for this one.
        concierge->commit(true);
        return;
    }
    // Passes the failure on as if the concierge commit itself had reported it, so count, message
    // and signal are handled in one place. Only the camera id is filled in, which is the one field
    // conciergeCommited reads.
    tq::SessionStatusInfo failed;
    failed.nodeID = status.nodeID;
    conciergeCommited(false, failed);
}
