/*
 * Runs the alarm planner window for one camera at a time, joining a calendar model, its view and a
 * live picture. openForNode() is the way in: it resets the window, then loads the camera's time
 * tables and configuration sets from its session. If these are not ready, it follows the session's
 * retrieve signal and opens the camera again when they arrive. Editing stays off until both are
 * loaded. Changes collect in the model behind a dirty flag until commitCurrentConfig() sends them
 * to one camera or to all.
 */
#include "planner/TqAlarmPlanner.h"

#include "CameraPropertyIds.h"
#include "core/TqMessageBox.h"
#include "nodewidgets/NodeWidget.h"
#include "sessionwindow/SessionConfigurator.h"
#include "basis/Connect.h"
#include "LogQt.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyValues.h"
#include "deviceproperties/TimeTable.h"
#include "devicestore/NodeDB.h"
#include "planner/TqAlarmPlannerView.h"
#include "planner/TqCalendarDialog.h"
#include "planner/TqCalendarModel.h"
#include "viewwidgets/OnScreenHelper.h"

#include "ui_CalendarDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>

namespace tq {

namespace {
// Connect and disconnect share this one string, since a string-based connection is only found
// again by a matching signature.
const char kRetrieveStatus[] = SLOT(retrieveStatus(bool, tq::EPropertySet, tq::ArcStatusInfo));

// A set counts once the session has read it.
bool setAvailable(const boost::shared_ptr<INodeConfigSession>& session, EPropertySet set)
{
    return session->hasPropertySet(set) && session->propertySetStatus(set) == eArcReady;
}
} // namespace

// Creates no window yet; dialog, model, view and live picture are built on the first
// openForNode(). Until then their accessors return null.
TqAlarmPlanner::TqAlarmPlanner(const NodeHelper::ConfigSessionMap& sessions, const NodeIDList& cameras,
                               QObject* parent, QWidget* dialogParent, Qt::WindowFlags flags)
    : QObject(parent)
    , m_sessions(sessions)
    , m_dialogParent(dialogParent)
    , m_flags(flags)
    , m_model(nullptr)
    , m_view(nullptr)
    , m_liveWidget(nullptr)
    , m_nodeIds(cameras)
    , m_initialized(false)
    , m_timeTablesLoaded(false)
    , m_configSetsLoaded(false)
    , m_dirty(false)
{
    setObjectName(QStringLiteral("alarmPlanner"));
}

TqAlarmPlanner::~TqAlarmPlanner()
{
    // The session can outlive the planner, so its signal is cut off first.
    followRetrieves(m_followed, false);
    // The owner may delete the planner from its finished() signal, which
    // the window's own closing sends: the window goes on a later turn.
    if (m_dialog) {
        // From here on the dialog can send nothing more to the planner, although it exists until
        // the event loop deletes it.
        m_dialog->disconnect(this);
        m_dialog->hide();
        m_dialog->deleteLater();
    }
}

// Does not touch the plan on screen; the new cameras count from the next load on. The model was
// given the address of m_sessions, so it sees the new map without being told.
void TqAlarmPlanner::setCameras(const NodeHelper::ConfigSessionMap& sessions, const NodeIDList& cameras)
{
    m_sessions = sessions;
    m_nodeIds = cameras;
}

NodeID TqAlarmPlanner::node() const
{
    return m_currentNode;
}

TqCalendarDialog* TqAlarmPlanner::dialog() const
{
    return m_dialog;
}

TqAlarmPlannerView* TqAlarmPlanner::calendarView() const
{
    return m_view;
}

TqCalendarModel* TqAlarmPlanner::calendarModel() const
{
    return m_model;
}

NodeWidget* TqAlarmPlanner::liveWidget() const
{
    return m_liveWidget;
}

bool TqAlarmPlanner::isDirty() const
{
    return m_dirty;
}

bool TqAlarmPlanner::applyToAll() const
{
    return m_dialog && m_dialog->form()->applyToAllCheckBox->isChecked();
}

// Serves the first opening, the change of camera and the reload after late data alike, so it must
// leave nothing of the previous plan behind. Unsaved edits are dropped here without a question;
// callers that care have to ask first, as nextCamera() does.
void TqAlarmPlanner::openForNode(const NodeID& camera)
{
    // Must run before the flags and the current camera change, or the previous camera's session
    // would stay connected.
    followRetrieves(m_followed, false);
    m_currentNode = camera;
    initializeDialog();
    m_liveWidget->setVideoService(camera, NodeWidget::eViewLive);
    m_model->switchNode(camera);
    m_view->setCurrentNode(camera);
    // Locked until setupDialogForNode() has the complete plan. Edits to a half-loaded plan would
    // be lost in the reload that follows.
    m_view->setEditingEnabled(false);
    setWindowTitle(applyToAll());
    m_timeTablesLoaded = false;
    m_configSetsLoaded = false;
    setupDialogForNode();
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
    m_liveWidget->setFrameRate(4.0f);
    m_liveWidget->startViewing(true, false);
}

// Runs on each opening. Objects are created once and then reused with their rows reset, while the
// part below the m_initialized check runs a single time.
void TqAlarmPlanner::initializeDialog()
{
    if (!m_dialog)
        m_dialog = new TqCalendarDialog(m_dialogParent, m_flags);
    if (!m_model)
        m_model = new TqCalendarModel(&m_sessions, this);
    else
        m_model->resetRows();
    if (!m_liveWidget) {
        m_liveWidget = new NodeWidget(m_dialog, Qt::WindowFlags(), NodeWidget::eViewLive, QColor(120, 120, 120, 255));
        m_liveWidget->setObjectName(QStringLiteral("plannerLiveWidget"));
    }
    if (!m_view) {
        m_view = new TqAlarmPlannerView(m_model, m_liveWidget, m_dialog);
        connect(m_view, &TqAlarmPlannerView::openNodeOptions, this, &TqAlarmPlanner::openNodeOptions);
    } else {
        m_view->setModel(m_model);
    }
    Ui::CalendarDialog* form = m_dialog->form();
    // With a single camera there is nothing to step to or to apply to, so both controls disappear.
    const bool several = m_nodeIds.size() > 1;
    form->nextCameraPushButton->setVisible(several);
    form->applyToAllCheckBox->setVisible(several);
    setDirtiness(false);
    // Without this return every further opening would connect the signals again, and one new
    // calendar item would then be added twice or more.
    if (m_initialized)
        return;
    m_initialized = true;
    m_liveWidget->setEnableStepPTZ(false, false);
    m_liveWidget->setEnableContinuousPTZ(false, false);
    // The picture is for looking at the camera: no soft PTZ, no dragging it
    // away into the live view.
    m_liveWidget->softPTZAllowed = false;
    m_liveWidget->dragRearrange = false;
    m_liveWidget->clearOnScreenDisplay();
    m_dialog->addToSplitter(m_view);
    m_dialog->addToSplitter(m_liveWidget);
    m_liveWidget->setGeometry(0, 0, 400, 150);
    connect(m_view, &TqCalendarView::createItem, m_model, &TqCalendarModel::addItem);
    connect(m_view, &TqCalendarView::changeItem, m_model, &TqCalendarModel::updateItem);
    connect(m_view, &TqCalendarView::removeItem, m_model, &TqCalendarModel::removeItem);
    // dialogAction() has two overloads, one for a button and one for a dialog result, so the cast
    // has to name the one meant.
    connect(form->buttonBox, &QDialogButtonBox::clicked, this,
            static_cast<void (TqAlarmPlanner::*)(QAbstractButton*)>(&TqAlarmPlanner::dialogAction));
    connect(m_dialog, &QDialog::finished, this, static_cast<void (TqAlarmPlanner::*)(int)>(&TqAlarmPlanner::dialogAction));
    // clicked() passes the new check state, which becomes the "all" argument of setWindowTitle().
    connect(form->applyToAllCheckBox, &QCheckBox::clicked, this, &TqAlarmPlanner::setWindowTitle);
    connect(form->nextCameraPushButton, &QPushButton::clicked, this, &TqAlarmPlanner::nextCamera);
    connect(m_view, &TqCalendarView::changedDirtiness, this, &TqAlarmPlanner::setDirtiness);
    connect(m_model, &TqCalendarModel::updatePhoneActions, this, &TqAlarmPlanner::updatePhoneActions);
    connect(m_model, &TqCalendarModel::updateEmailActions, this, &TqAlarmPlanner::updateEmailActions);
    connect(m_view, &TqAlarmPlannerView::updatePhoneActions, this, &TqAlarmPlanner::updatePhoneActions);
    connect(m_view, &TqAlarmPlannerView::updateEmailActions, this, &TqAlarmPlanner::updateEmailActions);
}

// Wraps the real work so that the hold is released again on each of its early returns.
void TqAlarmPlanner::setupDialogForNode()
{
    // The plan's ranges are shown as they are added: the stored lists they
    // are shown with are read once for the whole plan.
    m_model->holdStoredLists(true);
    setupDialogForNodeHeld();
    m_model->holdStoredLists(false);
}

// Adds time tables first, then configuration sets, and unlocks editing only when both were ready.
// Wherever data is still missing, it leaves editing off and follows the session, so that the
// arrival starts the load afresh. Without a session there is nothing to wait for, and the window
// stays empty and locked.
void TqAlarmPlanner::setupDialogForNodeHeld()
{
    const QString id = m_currentNode;
    const boost::shared_ptr<INodeConfigSession> session = m_sessions.value(id);
    if (!session) {
        TQ_LOG(3) << L"TqAlarmPlanner::setupDialogForNode() -> no config session available for node " << id;
        return;
    }
    const ConfigSetsProperty* sets = session->property<ConfigSetsProperty>(CameraPropertyIds::kConfigSets);
    if (!sets) {
        TQ_LOG(3) << L"TqAlarmPlanner::setupDialog () -> no config sets available for NodeId " << id;
        // The sets may still be on their way: their arrival loads the plan.
        followRetrieves(id, true);
        return;
    }
    const QLatin1String prefix(kOrvaneTimeTable);
    if (setAvailable(session, ePsTimeTables)) {
        if (const TimeTableProperty* tables = session->property<TimeTableProperty>(CameraPropertyIds::kTimeTables)) {
            for (const TimeTable& table : tables->value()) {
                TQ_LOG(1) << L"TqAlarmPlanner::retrieveStatus () -> timeTable " << table.name();
                // Takes only tables whose names carry the planner's prefix; others on the camera
                // are not shown. The configuration sets below are filtered the same way.
                if (table.name().startsWith(prefix))
                    m_model->addTimeTable(table);
            }
        }
        m_timeTablesLoaded = true;
    }
    // The time tables may already be in the model at this point. They are not added twice later,
    // because the reload goes through openForNode(), which resets the rows.
    if (!setAvailable(session, ePsConfigSets)) {
        TQ_LOG(1) << L"TqAlarmPlanner::setupDialog () -> no config sets available for NodeId " << id;
        followRetrieves(id, true);
        return;
    }
    for (const ConfigSet& set : sets->value()) {
        if (set.name().startsWith(prefix))
            m_model->addConfigSet(set);
    }
    m_configSetsLoaded = true;
    // The configuration sets are known to be loaded here, so the else branch means that the time
    // tables are the part still missing.
    if (m_timeTablesLoaded && m_configSetsLoaded) {
        // Loaded: later reads of the session must not reload the plan over
        // the user's unsaved edits.
        followRetrieves(id, false);
        // Needs the complete plan, so it follows both loops.
        m_model->ensureComplementRow();
        enableEditing();
        m_timeTablesLoaded = false;
        m_configSetsLoaded = false;
        m_view->updateGeometry();
    } else {
        disableEditing();
        followRetrieves(id, true);
    }
}

void TqAlarmPlanner::followRetrieves(const NodeID& camera, bool follow)
{
    if (!camera.isEmpty()) {
        if (const boost::shared_ptr<INodeConfigSession> session = m_sessions.value(camera)) {
            // Disconnecting first keeps repeated calls from stacking up connections, which would
            // reload the plan several times for one report.
            tq::disconnect(session->retrieveSignal(), this, kRetrieveStatus);
            if (follow)
                tq::connect(session->retrieveSignal(), this, kRetrieveStatus);
        }
    }
    // Remembers the one camera being followed, so that a later call can release it even after the
    // current camera has changed.
    m_followed = follow ? camera : NodeID();
}

void TqAlarmPlanner::retrieveStatus(bool ok, EPropertySet set, ArcStatusInfo status)
{
    // Reports of another camera's session (sessions may be shared by
    // several windows) say nothing about the plan shown.
    if (status.nodeID != m_currentNode || m_followed != m_currentNode)
        return;
    // Opens the camera from scratch instead of adding the set that arrived. If time tables come
    // first and configuration sets second, the first report rebuilds a partial plan and the second
    // completes it.
    if (ok && status.status == eArcReady && (set == ePsTimeTables || set == ePsConfigSets))
        openForNode(m_currentNode);
}

// Keeps the Apply button in step with the flag, so the flag should be changed through here and not
// directly.
void TqAlarmPlanner::setDirtiness(bool dirty)
{
    m_dirty = dirty;
    if (m_dialog)
        m_dialog->form()->buttonBox->button(QDialogButtonBox::Apply)->setEnabled(dirty);
}

void TqAlarmPlanner::enableEditing()
{
    if (m_view)
        m_view->setEditingEnabled(true);
}

void TqAlarmPlanner::disableEditing()
{
    if (m_view)
        m_view->setEditingEnabled(false);
}

void TqAlarmPlanner::setWindowTitle(bool all)
{
    if (!m_dialog)
        return;
    if (all) {
        m_dialog->setWindowTitle(tr("Alarm Planner: Apply to all cameras"));
        return;
    }
    // A camera the database does not know leaves the previous title standing.
    if (const NodePtr node = NodeDB::getDB()->node(m_currentNode))
        m_dialog->setWindowTitle(tr("Alarm Planner: ") + node->name());
}

// A missing session or property counts as disabled, so nextCamera() passes over such a camera.
bool TqAlarmPlanner::isConfigServiceEnabled(const NodeID& id) const
{
    const boost::shared_ptr<INodeConfigSession> session = m_sessions.value(id);
    const StringOptionsProperty* service = session ? session->property<StringOptionsProperty>(CameraPropertyIds::kConfigService) : nullptr;
    return service && service->value().getSelectedValue() == QLatin1String(kPropertyEnable);
}

// These are the cameras with a session, which need not be the same list as the m_nodeIds that
// nextCamera() steps through.
NodeIDList TqAlarmPlanner::allNodeIds() const
{
    return m_sessions.keys();
}

// Has no return value: callers look at m_dirty afterwards. If it is still set, the user cancelled
// the question and nothing was sent.
void TqAlarmPlanner::commitCurrentConfig()
{
    if (!m_dirty)
        return;
    const bool all = applyToAll();
    if (all) {
        TqMessageBox box(QMessageBox::Information,
                         tr("You are planning to apply this configuration to all cameras.<br>Note that this will "
                            "overwrite current timetable configurations on these cameras.<br>Do you really want to "
                            "do this?"),
                         QMessageBox::Ok | QMessageBox::Cancel, m_dialog);
        // Cancel is the default, so a stray Enter does not overwrite the plans of the other
        // cameras.
        box.setDefaultButton(QMessageBox::Cancel);
        box.setWindowModal();
        if (box.ask() != QMessageBox::Ok) {
            TQ_LOG(1) << L"TqAlarmPlanner::dialogAction() -> cancelled commit to all cameras";
            return;
        }
    }
    const NodeIDList targets = all ? allNodeIds() : NodeIDList{ m_currentNode };
    // The service is switched on before the plan is committed, and commitForNodes() goes out last,
    // when the sessions have received both changes.
    SessionConfigurator::enableConfigServiceForNodes(targets, m_sessions);
    m_model->commitNodes(targets);
    emit commitForNodes(targets);
    setDirtiness(false);
}

// OK without any change finds the flag clear, commits nothing and still finishes. Apply commits
// but leaves the window open.
void TqAlarmPlanner::dialogAction(QAbstractButton* button)
{
    switch (m_dialog->form()->buttonBox->buttonRole(button)) {
    case QDialogButtonBox::AcceptRole:
        commitCurrentConfig();
        // Cancelling the all-cameras question goes back to the plan rather
        // than dropping it with the window.
        if (!m_dirty)
            emit finished();
        break;
    case QDialogButtonBox::RejectRole:
        TQ_LOG(1) << L"TqAlarmPlanner::dialogAction() -> closed without action";
        emit finished();
        break;
    case QDialogButtonBox::ApplyRole:
        commitCurrentConfig();
        break;
    default:
        break;
    }
}

void TqAlarmPlanner::dialogAction(int result)
{
    // Covers a window closed without a button, such as with Escape. An accepted result is ignored,
    // because the button handler has already dealt with it.
    if (result == QDialog::Rejected)
        emit finished();
}

// Settles unsaved edits first, then looks for the next camera with its configuration service
// enabled. Ignore drops the edits; Cancel stays with the present plan.
void TqAlarmPlanner::nextCamera()
{
    OnScreenHelper::clearOnScreenDisplay(m_liveWidget->onScreenDisplay(), m_view, true, true);
    m_view->disconnectFrameSignals();
    m_view->connectPtzInfoSignal();
    if (m_dirty) {
        TqMessageBox box(QMessageBox::Information,
                         tr("You have changed settings in the Alarm Planner.<br>Would you like to apply them now?"),
                         QMessageBox::Apply | QMessageBox::Ignore | QMessageBox::Cancel, m_dialog);
        box.setDefaultButton(QMessageBox::Cancel);
        box.setWindowModal();
        const QMessageBox::StandardButton answer = box.ask();
        if (answer == QMessageBox::Apply) {
            commitCurrentConfig();
            // The all-cameras question was cancelled: stay with the plan.
            if (m_dirty)
                return;
        } else if (answer != QMessageBox::Ignore) {
            return;
        }
    }
    setDirtiness(false);
    const int start = m_nodeIds.indexOf(m_currentNode);
    const int count = m_nodeIds.size();
    if (count > 0) {
        const int tries = m_sessions.size() + 1;
        for (int i = 1; i <= tries; ++i) {
            // The remainder wraps round the list: with 3 cameras and the last one current, (2 + 1)
            // % 3 gives 0, the first. A current camera not in the list counts as -1, so the search
            // also begins at 0.
            const NodeID& candidate = m_nodeIds.at(((start < 0 ? -1 : start) + i) % count);
            if (isConfigServiceEnabled(candidate)) {
                openForNode(candidate);
                return;
            }
        }
    }
    // Reached when the search finds no camera to switch to. The current one is opened again, which
    // reloads its stored plan and so discards edits the user chose to ignore.
    openForNode(m_currentNode);
}

} // namespace tq
