/*
 * Lets a master camera configure the door stations and then reads the current station back before
 * the wizard may go on. initializePage settles the master or offers a choice, and startAutoConf
 * hands it to the configuration manager with the candidates. The manager's signal leads to
 * autoConfigurationDone, which may ask about module training and then starts the read. Status
 * reports of that read meet in readAnswered, which waits for the last one and ends in
 * nodeRetrieved or in an error message. The page becomes complete only through nodeRetrieved.
 */
#include "wizard/TqAutoConfPage.h"

#include "LogStream.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "cameramanagers/ConfigurationManager.h"
#include "nodewidgets/NodeWidget.h"
#include "LogQt.h"
#include "core/TqConnectionsPage.h"
#include "core/TqMessageBox.h"
#include "wizard/TqWizardData.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QSize kPreviewSize(320, 120);
const QColor kPreviewColor(120, 120, 120, 255);
// Passed on to the automatic configuration as the library asks for it.
const int kAutoConfigurationBells = 4;
const int kAutoConfigurationFlags = 0x40;

// A widget centred in a row between stretches.
QHBoxLayout* centred(QWidget* widget)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(widget);
    row->addStretch();
    return row;
}

} // namespace

// m_choice groups the explanation, the combo box and the preview, so hiding it removes the whole
// selection while the start button and the result stay. It is the parent of the combo box and the
// preview and must therefore be declared before them in the class, since members are initialised
// in the order of declaration.
TqAutoConfPage::TqAutoConfPage(TqWizardData* data, const tq::NodeViewPtr& usedNodes, QWidget* parent)
    : TqWizardPage(data, parent)
    , m_usedNodes(usedNodes)
    , m_choice(new QWidget(this))
    , m_masterCombo(new QComboBox(m_choice))
    , m_preview(new tq::NodeWidget(m_choice, Qt::WindowFlags(), tq::NodeWidget::eViewLive, kPreviewColor))
    , m_startButton(new QPushButton(tr("Start Door Station Configuration"), this))
    , m_result(new QLabel(this))
    , m_complete(false)
    , m_readFailed(false)
    , m_manager(new tq::ConfigurationManager(this))
{
    setObjectName(QStringLiteral("TqAutoConfPage"));
    setTitle(tr("Automatic Configuration"));
    m_choice->setObjectName(QStringLiteral("masterChoice"));
    m_masterCombo->setObjectName(QStringLiteral("masterComboBox"));
    m_preview->setObjectName(QStringLiteral("previewWidget"));
    // Equal minimum and maximum sizes keep the layout from stretching the preview.
    m_preview->setMinimumSize(kPreviewSize);
    m_preview->setMaximumSize(kPreviewSize);
    m_startButton->setObjectName(QStringLiteral("startButton"));
    m_result->setObjectName(QStringLiteral("resultLabel"));
    m_result->setWordWrap(true);
    m_result->setTextFormat(Qt::RichText);
    m_result->hide();

    auto* first = new QLabel(tr("Please select your <b>Master Camera</b>:<br>- Your master camera will execute the "
                                "automatic configuration.<br>- You should select e.g. the camera next to your main "
                                "doorway."),
                             m_choice);
    first->setWordWrap(true);
    auto* second = new QLabel(tr("Please make sure prior to execution, that all devices to be used (<b>IP phones</b> "
                                 "or other <b>Door Station</b> cameras) are switched on and <b>connected</b> to your "
                                 "local network."),
                              this);
    second->setWordWrap(true);

    // Without margins of its own the group lines up with the labels that sit directly on the page.
    auto* choiceLayout = new QVBoxLayout(m_choice);
    choiceLayout->setContentsMargins(0, 0, 0, 0);
    choiceLayout->addWidget(first);
    choiceLayout->addSpacing(12);
    choiceLayout->addLayout(centred(m_masterCombo));
    choiceLayout->addLayout(centred(m_preview));
    choiceLayout->addSpacing(12);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_choice);
    layout->addSpacing(12);
    layout->addWidget(second);
    layout->addSpacing(12);
    layout->addLayout(centred(m_startButton));
    layout->addSpacing(12);
    layout->addWidget(m_result);
    layout->addStretch();

    // Connected before the combo box has entries, so the first entry added in initializePage
    // becomes current and starts its preview by itself.
    connect(m_masterCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TqAutoConfPage::showPreview);
    connect(m_startButton, &QPushButton::clicked, this, &TqAutoConfPage::startAutoConf);
}

TqAutoConfPage::~TqAutoConfPage() = default;

// Without a node view the list is simply empty, so callers need no null check.
QStringList TqAutoConfPage::usedNodes() const
{
    return m_usedNodes ? m_usedNodes->nodeIdList() : QStringList();
}

// There are three outcomes. If getAutoConfigServer names a master, it is used without asking.
// Otherwise two or more candidates bring up the choice, and a single one becomes the master. One
// new door station plus one used camera makes two candidates, so the user chooses; the new station
// alone is taken directly.
void TqAutoConfPage::initializePage()
{
    setSubTitle(tr("You should now start the <b>Automatic Configuration</b> to correctly initialize your door "
                   "station(s)."));
    tq::ApplSettings settings;
    settings.beginGroup(QLatin1String(tq::kGroupOrvane));
    const QString stored = settings.value(QLatin1String(tq::kMasterCamera), QString()).toString();
    settings.endGroup();

    const QStringList used = usedNodes();
    m_master = getAutoConfigServer(used);
    // The stations being set up come before the cameras already in use.
    m_candidates = tq::CoreManager::conciergeNodes(wizardData()->setupNodes) + used;
    if (m_master.isEmpty() && m_candidates.size() >= 2) {
        m_choice->show();
        m_preview->show();
        m_masterCombo->clear();
        // The name is what the user sees; the camera's id travels as item data, which showPreview
        // and startAutoConf read back.
        for (const auto& pair : tq::CoreManager::sortedNodeNames(m_candidates))
            m_masterCombo->addItem(pair.first, pair.second);
        if (!stored.isEmpty()) {
            // findData gives -1 when the master saved last time is not among the candidates; the
            // first name in the list then stays selected.
            const int index = m_masterCombo->findData(stored);
            if (index >= 0)
                m_masterCombo->setCurrentIndex(index);
        }
        // m_master stays empty on this path; startAutoConf takes the master from the combo box
        // instead.
        return;
    }
    // An empty master here means fewer than two candidates, so first() is the only one. With no
    // candidate at all the master stays empty.
    if (m_master.isEmpty() && !m_candidates.isEmpty())
        m_master = m_candidates.first();
    m_choice->hide();
    m_preview->hide();
    // Emptying the list would otherwise report a change of index to showPreview while the choice
    // is being put away.
    const QSignalBlocker quiet(m_masterCombo);
    m_masterCombo->clear();
}

// Runs on each change of the selection, whether by the user or while initializePage fills the
// list. An emptied combo box reports -1, for which there is no camera to show.
void TqAutoConfPage::showPreview(int index)
{
    if (index < 0)
        return;
    int viewMode = 0;
    float frameRate = 0;
    // The bandwidth entered in the wizard decides how demanding the preview is, so a slow link is
    // not loaded with a full live view.
    TqConnectionsPage::largeViewSettings(field(QStringLiteral("bandwidth.bandwidth")).toInt(), viewMode, frameRate);
    m_preview->setFrameRate(frameRate);
    // The preview is for looking only: these controls are turned off before a camera is assigned
    // and viewing starts.
    m_preview->setEnableNodeIO(false, false);
    m_preview->setEnableStepPTZ(false, false);
    m_preview->setEnableContinuousPTZ(false, false);
    m_preview->setVideoService(m_masterCombo->itemData(index).toString(), viewMode);
    m_preview->startViewing(true, false);
}

void TqAutoConfPage::startAutoConf()
{
    // isVisibleTo asks whether the combo box would show if the page did, so the answer depends on
    // m_choice being hidden and not on the state of the window. With the choice hidden, the master
    // found by initializePage is used.
    const tq::NodeID master = m_masterCombo->isVisibleTo(this) ? m_masterCombo->currentData().toString() : m_master;
    tq::ApplSettings settings;
    settings.beginGroup(QLatin1String(tq::kGroupOrvane));
    // Saved before the outcome is known, so a failed or cancelled run still preselects this camera
    // next time.
    settings.setValue(QLatin1String(tq::kMasterCamera), master);
    settings.endGroup();
    // Prevents a second start during a run. Both autoConfigurationDone and
    // autoConfigurationCancelled enable the button again, and a new way of ending a run must do so
    // too.
    m_startButton->setEnabled(false);
    m_result->hide();
    // The same manager serves each restart. Without dropping the old connections, a second run
    // would call autoConfigurationDone twice, with two messages and two reads.
    disconnect(m_manager, nullptr, this, nullptr);
    connect(m_manager, &tq::ConfigurationManager::autoConfigurationDone, this, &TqAutoConfPage::autoConfigurationDone);
    connect(m_manager, &tq::ConfigurationManager::userCancelled, this, &TqAutoConfPage::autoConfigurationCancelled);
    TQ_LOG(1) << L"TqAutoConfPage::startAutoConf: " << master;
    // A start that is refused takes the same path as a run that fails, which also brings the start
    // button back.
    if (!m_manager->startAutoConfiguration(master, m_candidates, kAutoConfigurationBells, kAutoConfigurationFlags))
        autoConfigurationDone(master, false);
}

// camera is the master that ran the configuration. The station asked about and read afterwards is
// the one at setupIndex in the wizard data, which may be a different camera.
void TqAutoConfPage::autoConfigurationDone(const tq::NodeID& camera, bool ok)
{
    TQ_LOG(1) << L"TqAutoConfPage::autoConfigurationDone: " << tq::CoreManager::nodeName(camera);
    m_startButton->setEnabled(true);
    m_startButton->setText(tr("Restart Automatic Configuration"));
    if (!ok) {
        showResult(tr("The automatic configuration by the master camera <b>%1</b> has failed. Please check your "
                      "network configuration and start it again.")
                       .arg(tq::CoreManager::nodeName(camera).toHtmlEscaped()));
        TqMessageBox::critical(this, tr("The automatic configuration of the selected devices failed!<br>Please "
                                        "check your network configuration and try again."));
        emit completeChanged();
        return;
    }
    showResult(succeededText(camera));
    const TqWizardData* data = wizardData();
    // at() must not be called with an index outside the list: with two stations 0 and 1 pass,
    // while -1 and 2 return here.
    if (data->setupIndex < 0 || data->setupIndex >= data->setupNodes.size())
        return;
    const tq::NodeID current = data->setupNodes.at(data->setupIndex);
    TQ_LOG(1) << L"TqAutoConfPage::keyPadTrained: " << tq::CoreManager::nodeName(current);
    // Only one module is asked about, and a keypad goes before a chimlet. The questions are
    // answered before the progress dialog opens, and the read follows whatever the answer was,
    // Cancel included.
    if (data->integrationMode != KeepAutoConfiguration && tq::CoreManager::conciergeNode(current)) {
        if (tq::CoreManager::hasKeypad(current))
            askKeypadTraining(current);
        else if (tq::CoreManager::hasChimlet(current))
            askChimletTraining(current);
    }
    m_manager->showProgressDialog(tr("Retrieving Configuration..."), nullptr, nullptr, 0, 0, 0);
    // Both members are set before the read starts, because readAnswered compares each answer with
    // m_reading. Resetting m_readFailed keeps a failure of an earlier run from spoiling this one.
    m_reading = current;
    m_readFailed = false;
    retrieveNode(current);
}

void TqAutoConfPage::autoConfigurationCancelled()
{
    m_startButton->setEnabled(true);
    m_startButton->setText(tr("Restart Automatic Configuration"));
    showResult(tr("The automatic configuration was cancelled before it finished."));
}

void TqAutoConfPage::showResult(const QString& text)
{
    m_result->setText(text);
    m_result->show();
}

// The master configures itself, the remote stations it finds in the local
// network and the other door stations it was given.
QString TqAutoConfPage::succeededText(const tq::NodeID& master) const
{
    QStringList doorStations;
    // The master is left out because the text names it separately. Duplicates are judged by the
    // displayed name: candidates A, B and B with master A list B once, and two cameras sharing a
    // name also appear once.
    for (const tq::NodeID& camera : tq::CoreManager::doorstationNodes(m_candidates)) {
        const QString name = QStringLiteral("<b>%1</b>").arg(tq::CoreManager::nodeName(camera).toHtmlEscaped());
        if (camera != master && !doorStations.contains(name))
            doorStations.append(name);
    }
    // Names are escaped because the label shows rich text; a "<" in a camera name would otherwise
    // be read as markup.
    const QString name = tq::CoreManager::nodeName(master).toHtmlEscaped();
    if (doorStations.isEmpty())
        return tr("The automatic configuration has succeeded: the master camera <b>%1</b> has configured itself and "
                  "the remote stations (e.g. IP phones) of your local network.")
            .arg(name);
    // Both values go into one arg call, which replaces the markers in a single pass. With chained
    // calls, a camera name containing "%2" would be replaced by the list of stations.
    return tr("The automatic configuration has succeeded: the master camera <b>%1</b> has configured itself, the "
              "remote stations (e.g. IP phones) of your local network and these door stations: %2.")
        .arg(name, doorStations.join(QStringLiteral(", ")));
}

void TqAutoConfPage::askKeypadTraining(const tq::NodeID& camera)
{
    askModuleTraining(camera, eKeypad);
}

void TqAutoConfPage::askChimletTraining(const tq::NodeID& camera)
{
    askModuleTraining(camera, eChimlet);
}

// Two boxes: the first asks the user to train the module now; after
// "Trained" the second asks whether it worked. "Train Later" in either
// skips the door-bell page of the loop.
void TqAutoConfPage::askModuleTraining(const tq::NodeID& camera, EModule module)
{
    const bool keypad = module == eKeypad;
    const QString name = tq::CoreManager::nodeName(camera).toHtmlEscaped();
    // Both boxes use the same buttons. "Train Later" is the default, so pressing Enter by habit
    // does not claim a training that never took place.
    const auto relabel = [keypad](TqMessageBox& box) {
        box.button(QMessageBox::Ok)->setText(keypad ? tr("Keypad Trained") : tr("Chimlet Trained"));
        box.button(QMessageBox::No)->setText(tr("Train Later"));
        box.setWindowModal();
        box.setDefaultButton(QMessageBox::No);
    };
    const QMessageBox::StandardButtons buttons = QMessageBox::Ok | QMessageBox::No | QMessageBox::Cancel;

    TqMessageBox first(
        QMessageBox::Information,
        (keypad ? tr("Your door station <b>%1</b> is equipped with a <b>Keypad</b> module.<br />You should initialize "
                     "it now before proceeding!")
                : tr("Your door station <b>%1</b> is equipped with a <b>Chimlet</b> module.<br />You should "
                     "initialize it now before proceeding!"))
            .arg(name),
        buttons, this, keypad ? tr("Initialize Keypad") : tr("Initialize Chimlet"));
    first.setObjectName(QStringLiteral("moduleTraining"));
    first.setTextFormat(Qt::RichText);
    first.setInformativeText(
        keypad ? tr("<b>Initializing the Keypad module involves the following steps:</b><br /><br />1. Take the "
                    "manual, the <b>Admin Card</b> and any other <b>RFID transponders</b> (e.g. user cards) you would "
                    "like to use with this Keypad module.<br />2. Go to the Keypad module, set the <b>Super PIN</b>, "
                    "train the <b>Admin Card</b> and any other <b>RFID transponders</b> as outlined in the manual.<br "
                    "/>3. Go back to this dialog and press <b>Keypad Trained</b> once you have successfully completed "
                    "step 2.<br /><b>Note:</b> Press <b>Train Later</b> if you want to skip initializing the Keypad "
                    "module and set up the door station options later on.")
               : tr("<b>Initializing the Chimlet module involves the following steps:</b><br /><br />1. Take the "
                    "manual, the temporary keys, the bell button set and the <b>Admin Card</b> you would like to use "
                    "with this Chimlet module.<br />2. Go to the Chimlet module, insert the temporary keys, set the "
                    "<b>Super PIN</b>, set the bell button layout, insert the <b>bell buttons</b> and train the "
                    "<b>Admin Card</b> as outlined in the manual.<br />3. Go back to this dialog and press <b>Chimlet "
                    "Trained</b> once you have successfully completed step 2.<br /><b>Note:</b> Press <b>Train "
                    "Later</b> if you want to skip initializing the Chimlet module and set up the door station "
                    "options later on."));
    relabel(first);
    const QMessageBox::StandardButton answer = first.ask();
    // A reference into the shared wizard data, so the changes below outlive this page.
    QStringList& keypadTrained = wizardData()->keypadTrainedNodes;
    if (answer != QMessageBox::Ok) {
        // Any answer but "Trained" ends here. "Train Later" sets the flag, while Cancel clears it
        // and leaves the list of trained keypads as it was.
        wizardData()->moduleTrainingSkipped = answer == QMessageBox::No;
        // Put off now, the module is not trained, whatever an earlier run
        // of the configuration was told.
        if (answer == QMessageBox::No)
            keypadTrained.removeAll(camera);
        return;
    }

    TqMessageBox second(QMessageBox::Question,
                        keypad ? tr("Did you successfully initialize the Keypad module?")
                               : tr("Did you successfully initialize the Chimlet module?"),
                        buttons, this, keypad ? tr("Keypad") : tr("Chimlet"));
    second.setObjectName(QStringLiteral("moduleTrained"));
    second.setInformativeText(keypad ? tr("Press <b>Train Later</b> if you want to skip initializing the Keypad module "
                                          "and set up the door station options later on.")
                                     : tr("Press <b>Train Later</b> if you want to skip initializing the Chimlet "
                                          "module and set up the door station options later on."));
    relabel(second);
    const QMessageBox::StandardButton trained = second.ask();
    // Only this second confirmation counts as trained. Cancel in this box changes neither the flag
    // nor the list.
    if (trained == QMessageBox::Ok) {
        wizardData()->moduleTrainingSkipped = false;
        // Only keypads are recorded, and the test keeps a camera from being listed twice when the
        // configuration is run again.
        if (keypad && !keypadTrained.contains(camera))
            keypadTrained.append(camera);
    } else if (trained == QMessageBox::No) {
        wizardData()->moduleTrainingSkipped = true;
        keypadTrained.removeAll(camera);
    }
}

// A device that was not ready has become ready: the read it stood in for.
void TqAutoConfPage::nodeActivated(const tq::NodeID& camera)
{
    // Activations of other cameras are ignored. Once readAnswered has cleared m_reading, a late
    // activation does not start another read.
    if (camera == m_reading)
        retrieveNode(camera);
}

void TqAutoConfPage::retrieveStatus(bool ok, tq::EPropertySet set, tq::ArcStatusInfo status)
{
    TQ_LOG(1) << L"TqAutoConfPage::retrieveStatus " << status.nodeID << L" -> status: " << int(status.status) << L"/"
              << int(set);
    // A read reports its property sets one by one. Only the closing report may count, or the
    // counter would reach 0 while data is still coming in.
    if (set != tq::ePsRetrieveComplete)
        return;
    readAnswered(status.nodeID, ok);
}

void TqAutoConfPage::conciergeStatus(bool ok, tq::SessionStatusInfo status)
{
    const tq::NodeID camera = status.nodeID;
    TQ_LOG(1) << L"TqAutoConfPage::conciergeStatus " << camera << L" -> status: " << int(status.status);
    // A session that is not activated is no answer yet: activation is started and the read stays
    // open. The lookup gives a null pointer for a camera without a session, hence the test.
    if (status.status == tq::eSsNotActivated) {
        if (const boost::shared_ptr<tq::IConciergeSession> concierge = conciergeSessions().value(camera))
            concierge->startActivation();
        return;
    }
    // A read that ends in a failure ends as well: the page must not wait
    // for a ready report that will not come.
    if (status.status == tq::eSsReady || !ok)
        readAnswered(camera, ok && status.status == tq::eSsReady);
}

// One counted read of the door station answered. When the last one is in,
// the page completes, or, when one failed, the user is told and may start
// the configuration again.
void TqAutoConfPage::readAnswered(const tq::NodeID& camera, bool ok)
{
    // With no read open, a late or repeated report must neither mark a failure nor finish the page
    // a second time.
    if (pendingRetrieves() == 0)
        return;
    // One failure decides the whole round. With two reads open, a failed first answer leaves one
    // pending and returns below; a good second answer brings the count to 0, and the failure is
    // still reported.
    if (!ok)
        m_readFailed = true;
    // The base counts down (never below 0) and hides its busy state at 0;
    // its hooks are not wanted here.
    TqWizardPage::retrieveStatus(false, tq::ePsRetrieveComplete, tq::ArcStatusInfo(tq::eArcReady, {}, camera));
    if (pendingRetrieves() > 0 || camera != m_reading)
        return;
    // Cleared before the outcome is shown, because the message box below lets events through and
    // an activation arriving then must not start a new read.
    m_reading.clear();
    if (!m_readFailed) {
        nodeRetrieved(camera);
        return;
    }
    // The progress dialog goes first, so that it does not stand beside the error message. The
    // start button was already enabled in autoConfigurationDone, so the user can start again at
    // once.
    m_manager->hideProgressDialog();
    showResult(tr("The automatic configuration has run, but the configuration of the door station <b>%1</b> could "
                  "not be read. Please start the automatic configuration again.")
                   .arg(tq::CoreManager::nodeName(camera).toHtmlEscaped()));
    TqMessageBox::critical(this, tr("The configuration of the door station <b>%1</b> could not be read!<br>Please "
                                    "check your network configuration and start the automatic configuration again.")
                                     .arg(tq::CoreManager::nodeName(camera).toHtmlEscaped()));
    emit completeChanged();
}

void TqAutoConfPage::nodeRetrieved(const tq::NodeID&)
{
    // Set before completeChanged is emitted, because the wizard answers that signal by asking
    // isComplete.
    m_complete = true;
    m_manager->hideProgressDialog();
    emit completeChanged();
}

// The wizard keeps Next disabled as long as this is false.
bool TqAutoConfPage::isComplete() const
{
    return m_complete;
}

// Called by the wizard on Next. The live preview is stopped here, or it would go on streaming
// behind the following pages.
bool TqAutoConfPage::validatePage()
{
    m_preview->stopViewing(true);
    return m_complete;
}

// Going back does not pass through validatePage, so the preview has to be stopped here as well.
void TqAutoConfPage::cleanupPage()
{
    m_preview->stopViewing(true);
}
