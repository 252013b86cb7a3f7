/*
 * Switches cameras between normal, alarm planner and switched-off operation and runs the timed
 * manual alarm, by editing a camera's config session and then committing the node. The session is
 * what counts: both states are read back from arming, config service, configuration sets and time
 * tables, and enableConfigActions copies them into m_operationMode and m_manualAlarm, which steer
 * buttons, menu and counter. A manual alarm lives at the end of the set list, outside planner mode
 * with a fallback set before it that keeps the values to return to. The cached members are updated
 * after the cameras were written, because the steps before still read the old value.
 */
#include "control/LiveViewOperationMode.h"

#include "actiontable/ApplActionIds.h"
#include "actiontable/ApplActions.h"
#include "controlmodes/ControlModes.h"
#include "menuhandler/MenuHandler.h"
#include "layoutengine/VideoElement.h"
#include "CameraPropertyIds.h"
#include "LogQt.h"
#include "LogStream.h"
#include "control/AppendSelectedValue.h"
#include "control/LiveViewActions.h"
#include "control/LiveViewOnScreen.h"
#include "control/LiveViewPropertyRoad.h"
#include "control/LiveViewCameraFacts.h"
#include "control/LiveViewSessions.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewViews.h"
#include "guitools/WindowFlags.h"
#include "os/Clock.h"
#include "planner/TqCalendarConfig.h"
#include "planner/TqCalendarModel.h"
#include "sessionwindow/SessionConfigurator.h"
#include "viewwidgets/OnScreenCounter.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "viewwidgets/OnScreenHelper.h"
#include "viewwidgets/OnScreenTextControl.h"
#include "core/TqOperationMode.h"
#include "deviceproperties/ConfigSet.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyValues.h"
#include "deviceproperties/TimeTable.h"
#include "devicedriverkit/INodeConfigSession.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>

using namespace CameraPropertyIds;

namespace {


// Compared with currentView, which is also the index into state.views; kEventContext is compared
// with the context of such a view.
constexpr int kLayoutCameraOverview = 2;
constexpr int kEventContext = 2;
// The node state of a camera locked by its privacy mode: no manual alarm.
constexpr int kNodeStatePrivacyLocked = 7;
const char kBuzzerIcon[] = ":/orvane/ico_buzzer.png";

// The manual alarm's two tables are ruled out by name before the prefix is tested, so switching
// the planner's tables leaves them alone even if their names share the prefix.
bool isPlannerName(const QString& name)
{
    return name != QLatin1String(tq::kTqAlarmTimeTable) && name != QLatin1String(tq::kTqFallbackTimeTable)
        && name.startsWith(QLatin1String(tq::kOrvaneTimeTable), Qt::CaseSensitive);
}

// A session without the property is left as it is, so optional ids may be passed. The choice is
// made in the session; callers commit the node once all their edits are done.
void selectText(tq::INodeConfigSession& session, quint32 id, const QString& value)
{
    if (tq::StringOptionsProperty* option = session.property(tq::EStringOptionsProperty(id)))
        option->value().setSelectedValue(value);
}

// Companions take the empty value: the camera then follows the switch.
void clearCompanion(tq::INodeConfigSession& session, quint32 id)
{
    selectText(session, id, QString());
}

// All or nothing: the editing methods ask this before their first change, so a camera that lacks
// one of the ids is not left half switched.
bool hasAll(const tq::INodeConfigSession& session, std::initializer_list<quint32> ids)
{
    for (const quint32 id : ids) {
        if (!session.supports(tq::PropertyID(id)))
            return false;
    }
    return true;
}

// Looks at the end of the list because the manual alarm appends there. With the sets plan,
// fallback, alarm it is true for the alarm's name, and after one removeLast for the fallback's. An
// empty list gives false before last() is reached.
bool lastSetNamed(const tq::ConfigSets& sets, const char* name)
{
    return !sets.isEmpty() && sets.last().name() == QLatin1String(name);
}

// The time on the camera's clock as the main image last showed it, else
// the local clock's; in UTC.
QDateTime cameraNowUtc(const LiveViewViews& views)
{
    const tq::TqPEGTime frame = views.frameTime();
    // A time that is unset, the maximum or not convertible would give an alarm a useless end, so
    // the local clock steps in.
    if (frame.isSet() && !frame.isMaximum() && frame.toDateTime().isValid())
        return frame.toDateTime().toUTC();
    return tq::Clock::instance()->wallTime().toUTC();
}

// Goes on past an inactive table of the name, so among several tables with the same name one
// active one is enough.
bool activeTable(const tq::TimeTables& tables, const QString& name)
{
    for (const tq::TimeTable& table : tables) {
        if (table.name() == name && table.active())
            return true;
    }
    return false;
}

// A configuration set of the alarm planner bound to its own time table.
bool plannerSet(const tq::ConfigSet& set)
{
    const QString name = set.name();
    const QLatin1String prefix(tq::kOrvaneTimeTable);
    // The set must also be bound to the table of its own name, because operationMode looks the
    // table up by the name of the set.
    return name != QLatin1String(tq::kTqAlarmTimeTable) && name != QLatin1String(tq::kTqFallbackTimeTable)
        && name.startsWith(prefix, Qt::CaseSensitive) && set.timeTable().startsWith(prefix, Qt::CaseSensitive)
        && name == set.timeTable();
}

// A camera switched to the alarm-planner mode without a plan of its own
// would read back as the normal mode (no planner set in force), and its
// Event button would never open the planner: it is given the rest of the
// week, holding what the camera does now, as the planner writes it.
void giveRestOfWeek(const tq::NodeID& id, const boost::shared_ptr<tq::INodeConfigSession>& session)
{
    // Both pointers are used unchecked: applyOperationMode has tested the two ids with hasAll
    // before it calls this.
    tq::ConfigSetsProperty* setsProperty = session->property(tq::EConfigSetsProperty(kConfigSets));
    tq::TimeTableProperty* tablesProperty = session->property(tq::ETimeTableProperty(kTimeTables));
    tq::ConfigSets sets = setsProperty->value();
    // One planner set is enough to leave the plan as it is. Whether its table is active is not
    // asked, since the caller has activated the planner tables just before.
    for (const tq::ConfigSet& set : sets) {
        if (plannerSet(set))
            return;
    }
    TQ_LOG(1) << L"OrvaneWindow::applyOperationMode () -> " << id << L" has no alarm plan, writing the rest of the week";
    // The model gets the address of this map, so the map is declared first and outlives it. It
    // holds one camera, which limits the plan to that camera.
    tq::TqCalendarModel::SessionMap one{ { id, session } };
    tq::TqCalendarModel plan(&one, nullptr);
    plan.switchNode(id);
    plan.ensureComplementRow();
    // This function has written neither sets nor tables yet, so without such a row it leaves them
    // as they are.
    const tq::TqCalendarConfig* rest = plan.config(1);
    if (!rest)
        return;
    const QString name = tq::SessionConfigurator::k_complementRangeName;
    tq::ConfigSet set(rest->configSet);
    // Set and table get the same name, or plannerSet would not accept the pair and the mode would
    // not read back as planner mode.
    set.setName(name);
    set.setTimeTable(name);
    // The position is worked out from the present sets. A plain append could land behind a manual
    // alarm's set, which lastSetNamed would then no longer find at the end.
    sets.insert(tq::TqCalendarModel::planSetPosition(sets), set);
    // Another planner table of the name, without its set, is replaced.
    tq::TimeTables& tables = tablesProperty->value();
    tables.erase(std::remove_if(tables.begin(), tables.end(),
                                [&name](const tq::TimeTable& table) { return table.name() == name; }),
                 tables.end());
    tq::TimeTable table(name);
    table.addEntry(rest->toTimeTableRange(session->identification()));
    tables.append(table);
    // The sets were edited in a copy and have to be written back. The tables were changed in place
    // through a reference, so change() is all that is left to do for them.
    setsProperty->setValue(sets);
    tablesProperty->change();
}

} // namespace

// Both modes are starting values until enableConfigActions reads the real ones from the main
// camera.
LiveViewOperationMode::LiveViewOperationMode(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views,
                                             LiveViewCameraFacts& facts, LiveViewSessions& sessions,
                                             LiveViewActions& actions, LiveViewOnScreen& onScreen)
    : m_shared(shared)
    , m_shell(shell)
    , m_views(views)
    , m_facts(facts)
    , m_sessions(sessions)
    , m_actions(actions)
    , m_onScreen(onScreen)
    , m_operationMode(eModeTimeTable)
    , m_manualAlarm(eAlarmOff)
{
}

LiveViewOperationMode::~LiveViewOperationMode() = default;

// Derives the mode from the camera's session, not from m_operationMode, and the order of the tests
// decides. Disarmed is off whatever the service says; armed with the service disabled is normal;
// with the service enabled, a planner set whose table is active makes it planner mode. An armed
// camera whose sets are just the manual alarm's fallback and alarm therefore reads as normal, as
// plannerSet refuses both names. Missing property sets, session, properties or selections read as
// off.
int LiveViewOperationMode::operationMode(const tq::NodeID& id)
{
    for (const tq::EPropertySet set : { tq::ePsEvents, tq::ePsConfigSets, tq::ePsTimeTables }) {
        if (!m_facts.supportsPropertySet(id, set))
            return eModeOff;
    }
    const boost::shared_ptr<tq::INodeConfigSession> session = m_facts.getConfigSession(id);
    if (!session)
        return eModeOff;
    const tq::StringOptionsProperty* arming = session->property(tq::EStringOptionsProperty(kArming));
    const tq::StringOptionsProperty* service = session->property(tq::EStringOptionsProperty(kConfigService));
    const tq::ConfigSetsProperty* sets = session->property(tq::EConfigSetsProperty(kConfigSets));
    const tq::TimeTableProperty* tables = session->property(tq::ETimeTableProperty(kTimeTables));
    if (!arming || !arming->value().hasValidSelection() || !service || !service->value().hasValidSelection() || !sets
        || !tables)
        return eModeOff;
    const QString prefix = QStringLiteral("OrvaneWindow::operationMode for ") + id;
    if (arming->value().getSelectedValue() == QLatin1String(tq::kPropertyDisable)) {
        TQ_LOG(1) << prefix << L": OFF (not armed)";
        return eModeOff;
    }
    if (service->value().getSelectedValue() == QLatin1String(tq::kPropertyDisable)) {
        TQ_LOG(1) << prefix << L": OFF (service disabled)";
        return eModeNormal;
    }
    int mode = eModeNormal;
    for (const tq::ConfigSet& set : sets->value()) {
        if (plannerSet(set) && activeTable(tables->value(), set.name()))
            mode = eModeTimeTable;
    }
    TQ_LOG(1) << prefix << (mode == eModeTimeTable ? L": TIMETABLE" : L": NORMAL");
    return mode;
}

// Changes looks, not actions: both buttons keep their action ids whatever look they carry. A mode
// that is neither normal nor planner keeps the switched-off look and the plain event look. The
// menu title follows the look chosen for the event button.
void LiveViewOperationMode::setControlModeButtons(int mode)
{
    tq::MenuHandler& handler = m_actions.menuHandler();
    EApplAction operationLook = tq::kLookSwitchedOff;
    EApplAction eventLook = tq::kActionEventSettings;
    if (mode == eModeNormal) {
        operationLook = tq::kActionOperationMode;
    } else if (mode == eModeTimeTable) {
        operationLook = tq::kLookAlarmPlannerMode;
        eventLook = tq::kLookAlarmPlanner;
    }
    handler.setToolBarActionButton(tq::kActionOperationMode, operationLook);
    handler.setToolBarActionButton(tq::kActionEventSettings, eventLook);
    handler.setMenuActionTitle(tq::kActionEventSettings, tq::applActionText(eventLook));
}

// The mode last read from the main camera or last applied, without asking the session again.
int LiveViewOperationMode::currentOperationMode() const
{
    return m_operationMode;
}

int LiveViewOperationMode::currentManualAlarm() const
{
    return m_manualAlarm;
}

// Asks for the property sets and not for the session, so callers still have to test the session
// for null after a true.
bool LiveViewOperationMode::supportsSets(const tq::NodeID& id, bool withTimeTables)
{
    if (!m_facts.supportsPropertySet(id, tq::ePsEvents) || !m_facts.supportsPropertySet(id, tq::ePsConfigSets))
        return false;
    return !withTimeTables || m_facts.supportsPropertySet(id, tq::ePsTimeTables);
}

void LiveViewOperationMode::rebuildNotificationMenus()
{
    emit notificationMenusWanted();
}

// ---- Operation mode ------------------------------------------------------------------------

void LiveViewOperationMode::setOperationMode()
{
    QWidget* window = m_shell.windowWidget();
    TqOperationMode dialog(m_operationMode, window, tq::sheetDialogFlags(window));
    // Applying to all is offered when the default view holds more than one node. A dialog that is
    // not accepted changes nothing.
    dialog.setApplyToAllVisible(m_shared.state().views[LiveViewShared::eDefaultView].nodes.size() > 1);
    dialog.setWindowModality(Qt::WindowModal);
    if (dialog.exec() == QDialog::Accepted)
        showOperationMode(dialog.operationMode(), dialog.applyToAll());
}

// Writes the mode to the main camera or to the nodes of the default view, then brings buttons,
// menu and text in line with it. The text depends on the current view, the writing does not.
void LiveViewOperationMode::showOperationMode(int mode, bool applyToAll)
{
    LiveViewShared::State& state = m_shared.state();
    if (mode == eModeTimeTable)
        m_actions.setActionChecked(tq::kActionEventSettings, false, false);
    // A copy of the list, so the loop does not hang on the shared state while nodes are committed
    // and retrieved.
    const tq::NodeIDList nodes =
        applyToAll ? state.views[LiveViewShared::eDefaultView].nodes : tq::NodeIDList{ state.mainNode };
    for (const tq::NodeID& id : nodes) {
        // Views without a camera have an empty id, and so may the main node.
        if (id.isEmpty())
            continue;
        applyOperationMode(id, mode);
        m_sessions.retrieveNode(id, false);
    }
    setControlModeButtons(mode);
    // The mode values serve as menu action ids too, as the manual alarm values do further down.
    m_actions.menuHandler().setMenuActionChecked(mode, true, false);
    if (state.currentView == LiveViewShared::eDefaultView) {
        QString text;
        if (mode == eModeNormal)
            text = QCoreApplication::translate("OrvaneWindow",
                                               "Normal Mode: Operation activated based on normal settings!");
        else if (mode == eModeTimeTable)
            text = QCoreApplication::translate(
                "OrvaneWindow", "Alarm Planner Mode: Operation activated based on Alarm Planner settings!");
        else
            text = QCoreApplication::translate("OrvaneWindow", "Switched Off Mode: Recording deactivated!");
        m_onScreen.showCommitText(text);
    }
    // Set last, because applyOperationMode reads the member as the previous mode. Set before the
    // loop, leaving planner mode would go unnoticed and the notification menus would not be
    // rebuilt.
    m_operationMode = mode;
}

// Writes the switches that operationMode reads back. Normal is armed with the service off, planner
// is armed with the service on and the planner tables active, and off is disarmed with the service
// off. A camera lacking one of the needed ids is skipped without a message, before anything is
// changed.
void LiveViewOperationMode::applyOperationMode(const tq::NodeID& id, int mode)
{
    if (!m_facts.supportsPropertySet(id, tq::ePsEvents) || !m_facts.supportsPropertySet(id, tq::ePsConfigSets))
        return;
    const boost::shared_ptr<tq::INodeConfigSession> session = m_facts.getConfigSession(id);
    if (!session
        || !hasAll(*session, { kArming, kRecording, kArmingCompanion, kRecordingCompanion, kConfigService,
                               kConfigSets, kTimeTables, kRecordingMode }))
        return;
    // The window's cached mode, not one read from this camera.
    const int previous = m_operationMode;
    // The second pair is optional: a camera without it is still switched, so it is tested apart
    // from the required ids.
    const bool secondPair = hasAll(*session, { kArmingPairFirst, kArmingPairSecond });
    tq::TimeTableProperty* tables = session->property(tq::ETimeTableProperty(kTimeTables));
    // Works on the tables inside the session. Tables that fail isPlannerName, such as those of the
    // manual alarm, keep their state.
    const auto planTables = [tables](bool active) {
        for (tq::TimeTable& table : tables->value()) {
            if (!isPlannerName(table.name()))
                continue;
            if (active)
                table.activate();
            else
                table.deactivate();
        }
    };
    if (mode == eModeNormal) {
        selectText(*session, kArming, tq::kPropertyEnable);
        selectText(*session, kRecording, tq::kPropertyEnable);
        if (secondPair) {
            selectText(*session, kArmingPairFirst, tq::kPropertyEnable);
            selectText(*session, kArmingPairSecond, tq::kPropertyEnable);
        }
        if (previous == eModeTimeTable)
            rebuildNotificationMenus();
        // The planner's sets stay stored while service and tables are off, so a later switch back
        // to planner mode finds the plan and giveRestOfWeek returns early.
        selectText(*session, kConfigService, tq::kPropertyDisable);
        planTables(false);
    } else if (mode == eModeTimeTable) {
        selectText(*session, kArming, tq::kPropertyEnable);
        if (secondPair) {
            selectText(*session, kArmingPairFirst, tq::kPropertyEnable);
            selectText(*session, kArmingPairSecond, tq::kPropertyEnable);
        }
        clearCompanion(*session, kArmingCompanion);
        clearCompanion(*session, kRecordingCompanion);
        if (hasAll(*session, { kArmingPairFirstCompanion, kArmingPairSecondCompanion })) {
            clearCompanion(*session, kArmingPairFirstCompanion);
            clearCompanion(*session, kArmingPairSecondCompanion);
        }
        selectText(*session, kConfigService, tq::kPropertyEnable);
        planTables(true);
        giveRestOfWeek(id, session);
    } else {
        if (previous == eModeTimeTable)
            rebuildNotificationMenus();
        selectText(*session, kArming, tq::kPropertyDisable);
        selectText(*session, kConfigService, tq::kPropertyDisable);
        tq::ConfigSetsProperty* sets = session->property(tq::EConfigSetsProperty(kConfigSets));
        // A manual alarm still stored is the last set and goes with the switch-off. The name is
        // tested first, so a planner set at the end is not removed.
        if (lastSetNamed(sets->value(), tq::kTqAlarmTimeTable)) {
            tq::ConfigSets changed = sets->value();
            changed.removeLast();
            sets->setValue(changed);
        }
    }
    // One commit after the edits of whichever branch ran, so the camera is not sent a half-made
    // mode.
    m_sessions.commitNode(id, true);
}

// ---- Manual alarm --------------------------------------------------------------------------

void LiveViewOperationMode::setSuspicionMode()
{
    if (!m_shared.state().nodesUpToDate)
        return;
    // Each call goes one step on: off, 60 s, 300 s, continuous, and off again. The step starts
    // from m_manualAlarm, which a refresh sets by the time left: with 200 s to go it is eAlarm300,
    // so the next step is continuous.
    int next = eAlarm60;
    if (m_manualAlarm == eAlarm60)
        next = eAlarm300;
    else if (m_manualAlarm == eAlarm300)
        next = eAlarmContinuous;
    else if (m_manualAlarm == eAlarmContinuous)
        next = eAlarmOff;
    showManualAlarm(next);
}

// Applies the step to the nodes of the default view, not just to the main camera. For eAlarmOff
// counter, animation and wait state are cleared; for the other steps the animation starts and the
// counter is set up.
void LiveViewOperationMode::showManualAlarm(int mode)
{
    LiveViewShared::State& state = m_shared.state();
    if (!state.nodesUpToDate)
        return;
    m_actions.menuHandler().setMenuActionChecked(mode, true, false);
    QString text;
    int seconds = 0;
    if (mode == eAlarm60) {
        text = QCoreApplication::translate("OrvaneWindow", "Manual Alarm: Continuous recording activated!");
        seconds = 60;
    } else if (mode == eAlarm300) {
        text = QCoreApplication::translate("OrvaneWindow", "Manual Alarm: Continuous recording extended!");
        seconds = 300;
    } else if (mode == eAlarmContinuous) {
        text = QCoreApplication::translate("OrvaneWindow", "Manual Alarm: Continuous recording!");
    } else {
        text = QCoreApplication::translate("OrvaneWindow", "Manual Alarm Off: ")
            + tq::controlModeText(m_operationMode);
    }
    tq::OnScreenDisplay* display = m_onScreen.onScreenDisplay();
    // View and display decide about the text alone; the cameras are switched below in either case.
    if (state.currentView == LiveViewShared::eDefaultView && !text.isEmpty() && display) {
        // The text stays until taken off: the one of the step before goes,
        // or the steps' texts would lie on top of each other.
        tq::VideoElement* main = m_views.mainVideoElement();
        if (state.onScreenText && main)
            main->clearOnScreenControl(state.onScreenText);
        state.onScreenText = tq::OnScreenHelper::showOnScreenText(m_shell.windowWidget(), display, text,
                                                                  Qt::AlignHCenter | Qt::AlignBottom, QPoint(0, -20));
    }
    const tq::NodeIDList nodes = state.views[LiveViewShared::eDefaultView].nodes;
    for (const tq::NodeID& id : nodes)
        applyManualAlarm(id, mode);
    // Has to come before clearOnScreenCounter, which takes a value other than eAlarmOff for an
    // alarm that ran out and would write eAlarmOff to the cameras a second time.
    m_manualAlarm = mode;
    if (mode == eAlarmOff) {
        // After a continuous alarm there is no counter; null then equals the null m_counter, so
        // the clearing still runs.
        clearOnScreenCounter(m_counter.data());
        for (tq::VideoElement* element : state.views[LiveViewShared::eDefaultView].elements) {
            if (element)
                element->setWaitArmed(false);
        }
        return;
    }
    emit allWidgetsClickWanted();
    m_actions.startAnimatingAction(tq::kActionManualAlarm);
    showCounter(mode, seconds);
}

// Keeps at most one counter. Stepping from 60 s to 300 s restarts the one on display with 300, and
// a refresh sets it to the time the camera has left.
void LiveViewOperationMode::showCounter(int mode, int seconds)
{
    if (mode == eAlarmContinuous) {
        eraseCounter(); // continuous recording has no end to count down to
        return;
    }
    if (m_counter) {
        m_counter->reset(seconds);
        return;
    }
    tq::OnScreenDisplay* display = m_onScreen.onScreenDisplay();
    if (!display)
        return;
    QWidget* window = m_shell.windowWidget();
    m_counter = tq::OnScreenHelper::showOnScreenCounter(window, display, seconds, QString::fromLatin1(kBuzzerIcon));
    // Connected by signature text: a renamed slot or a differently spelled argument type still
    // compiles and fails when the connection is made.
    if (m_counter)
        QObject::connect(m_counter.data(), SIGNAL(zero(tq::OnScreenCounter*)), this,
                         SLOT(clearOnScreenCounter(tq::OnScreenCounter*)));
}

void LiveViewOperationMode::eraseCounter()
{
    if (!m_counter)
        return;
    if (tq::OnScreenDisplay* display = m_onScreen.onScreenDisplay())
        display->erase(m_counter.data());
    // The display lets go of an erased control; the window owns it and
    // would keep one per alarm until it closes.
    m_counter->deleteLater();
    // Cleared at once although the deletion comes later, so the next showCounter makes a new
    // counter and does not reset a dying one.
    m_counter.clear();
}

void LiveViewOperationMode::clearOnScreenCounter(tq::OnScreenCounter* counter)
{
    // Reached from the counter's zero signal and from showManualAlarm. The comparison drops the
    // signal of a counter that is no longer the current one, which would otherwise end a newer
    // alarm.
    if (counter != m_counter.data())
        return;
    eraseCounter();
    m_actions.stopAnimatingAction(tq::kActionManualAlarm);
    m_actions.menuHandler().setMenuActionChecked(eAlarmOff, true, false);
    LiveViewShared::State& state = m_shared.state();
    // True when the counter ran out by itself. When the user switched the alarm off,
    // showManualAlarm has already written the cameras and set the member.
    if (m_manualAlarm != eAlarmOff) {
        const tq::NodeIDList nodes = state.views[LiveViewShared::eDefaultView].nodes;
        for (const tq::NodeID& id : nodes)
            applyManualAlarm(id, eAlarmOff);
    }
    m_manualAlarm = eAlarmOff;
    // Read anew from the session, because ending the alarm may have changed arming and the service
    // there.
    m_operationMode = operationMode(state.mainNode);
    setControlModeButtons(m_operationMode);
}

// Starts, prolongs or ends the alarm of one camera. Outside planner mode the sets go from a plain
// list to that list plus fallback and alarm, and back again at the end. The fallback set carries
// the earlier selections, the alarm set carries the recording values and the expiry.
void LiveViewOperationMode::applyManualAlarm(const tq::NodeID& id, int mode)
{
    if (!supportsSets(id, false))
        return;
    const boost::shared_ptr<tq::INodeConfigSession> session = m_facts.getConfigSession(id);
    if (!session
        || !hasAll(*session, { kArming, kRecording, kArmingCompanion, kRecordingCompanion, kConfigSets,
                               kConfigService, kTimeTables, kRecordingMode, kRecordingFrameRate }))
        return;
    tq::ConfigSetsProperty* setsProperty = session->property(tq::EConfigSetsProperty(kConfigSets));
    tq::ConfigSets sets = setsProperty->value();
    // The old alarm set goes in either case: ending needs it gone, and prolonging replaces it, so
    // alarm sets do not pile up.
    if (lastSetNamed(sets, tq::kTqAlarmTimeTable))
        sets.removeLast();
    tq::StringOptionsProperty* arming = session->property(tq::EStringOptionsProperty(kArming));
    tq::StringOptionsProperty* recording = session->property(tq::EStringOptionsProperty(kRecording));
    tq::StringOptionsProperty* recordingMode = session->property(tq::EStringOptionsProperty(kRecordingMode));
    tq::LongOptionsProperty* frameRate = session->property(tq::ELongOptionsProperty(kRecordingFrameRate));

    if (mode == eAlarmOff) {
        // A camera without a fallback set, as after an alarm in planner mode, just loses its alarm
        // set, and the service is not touched.
        if (lastSetNamed(sets, tq::kTqFallbackTimeTable)) {
            // Refers to the element inside sets, so the removeLast below must wait until the
            // values are restored.
            const tq::ConfigSet& fallback = sets.last();
            // Only what the fallback set holds comes back; the rest stays as
            // the alarm left it.
            const auto restoreText = [&fallback](tq::StringOptionsProperty* target, const wchar_t* label) {
                const auto* kept = fallback.property<tq::StringOptionsProperty>(target->id());
                if (!kept || !kept->value().hasValidSelection())
                    return;
                TQ_LOG(1) << label << kept->value().getSelectedValue();
                target->value().setSelectedValue(kept->value().getSelectedValue());
            };
            restoreText(arming, L"armingActive: ");
            restoreText(recording, L"recordingActive: ");
            restoreText(recordingMode, L"recordingMode: ");
            if (const auto* kept = fallback.property(tq::ELongOptionsProperty(kRecordingFrameRate))) {
                if (kept->value().hasValidSelection()) {
                    TQ_LOG(1) << L"frmRat: " << kept->value().getSelectedValue();
                    frameRate->value().setSelectedValue(kept->value().getSelectedValue());
                }
            }
            sets.removeLast();
            // Without sets the service has nothing left to apply. If others remain, it stays on
            // for them.
            if (sets.isEmpty())
                selectText(*session, kConfigService, tq::kPropertyDisable);
        }
    } else {
        clearCompanion(*session, kArmingCompanion);
        clearCompanion(*session, kRecordingCompanion);
        selectText(*session, kConfigService, tq::kPropertyEnable);
        const QDateTime now = cameraNowUtc(m_views);
        QDateTime end = now;
        // The continuous end keeps the time of day and lies before 19 January 2038, where signed
        // 32-bit Unix seconds run out. The other steps count from now: at 12:00:00, eAlarm300 ends
        // at 12:05:00.
        if (mode == eAlarmContinuous)
            end.setDate(QDate(2038, 1, 1));
        else
            end = now.addSecs(mode == eAlarm60 ? 60 : 300);
        // In planner mode the plan's own sets remain under the alarm, so no fallback is written.
        if (operationMode(m_shared.state().mainNode) != eModeTimeTable) {
            tq::TimeTableProperty* tables = session->property(tq::ETimeTableProperty(kTimeTables));
            tq::TimeTables& list = tables->value();
            // Runs from the end, as removeAt moves the later entries down. The table appended
            // below is then the one table of its name.
            for (int i = list.size() - 1; i >= 0; --i) {
                if (list.at(i).name() == QLatin1String(tq::kTqFallbackTimeTable))
                    list.removeAt(i);
            }
            tq::TimeTable fallbackTable(QString::fromLatin1(tq::kTqFallbackTimeTable));
            // Covers the whole week, so the fallback set bound to this table is not confined to
            // certain hours.
            fallbackTable.addEntry(tq::TimeTableRange(
                QString::fromLatin1(tq::kTqFallbackTimeTable), false,
                { Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday, Qt::Saturday, Qt::Sunday },
                { QTime(0, 0, 0), QTime(23, 59, 59) }));
            list.append(fallbackTable);
            // A fallback set already there is kept, because the options now hold the alarm's
            // values. Going from 60 s to 300 s, fallback and alarm become fallback alone by the
            // removeLast above, then fallback and the new alarm, and the first alarm's saved
            // values survive.
            if (sets.isEmpty() || !lastSetNamed(sets, tq::kTqFallbackTimeTable)) {
                tq::ConfigSet fallback(QString::fromLatin1(tq::kTqFallbackTimeTable));
                fallback.setTimeTable(QString::fromLatin1(tq::kTqFallbackTimeTable));
                tq::PropertyMap& map = fallback.propertyMap();
                // Options without a valid selection are left out of the set; when the alarm ends,
                // restoreText finds nothing for them and leaves them alone.
                if (arming->value().hasValidSelection())
                    tq::appendSelectedValue(*session, map, arming, arming->value().getSelectedValue(), 0);
                if (recording->value().hasValidSelection())
                    tq::appendSelectedValue(*session, map, recording, recording->value().getSelectedValue(), 0);
                if (recordingMode->value().hasValidSelection())
                    tq::appendSelectedValue(*session, map, recordingMode, recordingMode->value().getSelectedValue(),
                                            0);
                if (frameRate->value().hasValidSelection())
                    tq::appendSelectedValue(*session, map, frameRate, frameRate->value().getSelectedValue(), 0);
                sets.append(fallback);
            }
        }
        // The end becomes the set's expiry in seconds since the epoch, from which suspicionMode
        // works out the time left. The set is appended after the fallback because it is looked for
        // at the end of the list.
        tq::ConfigSet alarm(QString::fromLatin1(tq::kTqAlarmTimeTable), end.toSecsSinceEpoch());
        tq::PropertyMap& map = alarm.propertyMap();
        tq::appendSelectedValue(*session, map, arming, QString::fromLatin1(tq::kPropertyEnable), 0);
        tq::appendSelectedValue(*session, map, recording, QString::fromLatin1(tq::kPropertyEnable), 0);
        tq::appendSelectedValue(*session, map, recordingMode, QString::fromLatin1(tq::kContinuousRecording), 0);
        tq::appendSelectedValue(*session, map, frameRate, 0, 0);
        sets.append(alarm);
        // The options take the alarm's values as well. This must follow the filling of the
        // fallback set, which would otherwise save these values in place of the earlier ones.
        arming->value().setSelectedValue(QString::fromLatin1(tq::kPropertyEnable));
        recording->value().setSelectedValue(QString::fromLatin1(tq::kPropertyEnable));
        recordingMode->value().setSelectedValue(QString::fromLatin1(tq::kContinuousRecording));
        frameRate->value().setSelectedValue(0);
    }
    // Both branches edited a copy of the sets, so it is written back before the commit.
    setsProperty->setValue(sets);
    m_sessions.commitNode(id, LiveViewPropertyRoad::commitSets(LiveViewPropertyRoad::eManualAlarm, session), true);
}

// Names the step by the time left, not by the one that was started: 45 s left gives eAlarm60, 200
// s gives eAlarm300 and 301 s gives eAlarmContinuous. An alarm started with 300 s thus reads as
// eAlarm60 in its last minute. The optional remaining is zeroed first, so the early returns leave
// it defined.
int LiveViewOperationMode::suspicionMode(const tq::NodeID& id, int* remaining)
{
    if (remaining)
        *remaining = 0;
    if (!supportsSets(id, true))
        return eAlarmOff;
    const boost::shared_ptr<tq::INodeConfigSession> session = m_facts.getConfigSession(id);
    if (!session)
        return eAlarmOff;
    const tq::StringOptionsProperty* arming = session->property(tq::EStringOptionsProperty(kArming));
    const tq::StringOptionsProperty* service = session->property(tq::EStringOptionsProperty(kConfigService));
    const tq::ConfigSetsProperty* sets = session->property(tq::EConfigSetsProperty(kConfigSets));
    if (!arming || !arming->value().hasValidSelection() || !service || !service->value().hasValidSelection() || !sets)
        return eAlarmOff;
    // An alarm set alone is not enough: arming and service must be on, and without an expiry there
    // is no time left to work out.
    if (arming->value().getSelectedValue() != QLatin1String(tq::kPropertyEnable)
        || service->value().getSelectedValue() != QLatin1String(tq::kPropertyEnable)
        || !lastSetNamed(sets->value(), tq::kTqAlarmTimeTable) || !sets->value().last().hasExpiry())
        return eAlarmOff;
    const qint64 now = tq::Clock::instance()->wallMs() / 1000;
    const qint64 left = sets->value().last().expiry() - now;
    if (left <= 0)
        return eAlarmOff;
    // Capped before the cast, so a very distant expiry cannot overflow the int.
    const int seconds = int(qMin<qint64>(left, std::numeric_limits<int>::max()));
    if (remaining)
        *remaining = seconds;
    TQ_LOG(1) << L"OrvaneWindow::suspicionMode alert for: " << seconds << L" s";
    if (seconds <= 60)
        return eAlarm60;
    return seconds <= 300 ? eAlarm300 : eAlarmContinuous;
}

// ---- Refresh, plan commit, planner --------------------------------------------------------

void LiveViewOperationMode::enableConfigActions(const tq::NodeID& id)
{
    // In the camera overview just the operation mode action is enabled, for nodes shown there.
    // Elsewhere nodes other than the main one are ignored, since the cached modes and the buttons
    // stand for the main camera.
    LiveViewShared::State& state = m_shared.state();
    if (state.currentView == kLayoutCameraOverview) {
        if (m_facts.supportsPropertySet(id, tq::ePsConfigSets)
            && state.views[LiveViewShared::eCameraOverview].nodes.contains(id))
            m_actions.setActionEnabled(tq::kActionOperationMode, state.nodesUpToDate);
        return;
    }
    if (id != state.mainNode)
        return;
    if (!supportsSets(id, true)) {
        TQ_LOG(3) << L"OrvaneWindow::enableConfigActions not supported!!!";
        return;
    }
    m_actions.setActionEnabled(tq::kActionEventSettings, state.nodesUpToDate && !state.playerShown);
    m_actions.setActionEnabled(tq::kActionOperationMode, state.nodesUpToDate);
    const boost::shared_ptr<tq::INodeConfigSession> session = m_facts.getConfigSession(id);
    if (session && session->property(tq::EConfigSetsProperty(kConfigSets))) {
        m_operationMode = operationMode(id);
        int remaining = 0;
        m_manualAlarm = suspicionMode(id, &remaining);
        m_actions.setActionEnabled(tq::kActionManualAlarm, m_facts.nodeState(id) != kNodeStatePrivacyLocked);
        m_actions.menuHandler().setMenuActionChecked(m_manualAlarm, true, false);
        // An alarm already stored in the camera is taken up with its remaining time, even if it
        // was not started from this window.
        if (m_manualAlarm != eAlarmOff) {
            m_actions.startAnimatingAction(tq::kActionManualAlarm);
            showCounter(m_manualAlarm, remaining);
        }
    }
    setControlModeButtons(m_operationMode);
    m_actions.menuHandler().setMenuActionChecked(m_operationMode, true, false);
    // In planner mode the event button leads to the planner, so an Event context still open from
    // before is closed.
    if (m_operationMode == eModeTimeTable && state.views[state.currentView].context == kEventContext) {
        m_actions.setActionChecked(tq::kActionEventSettings, false, true);
        m_actions.setToolBarContext(0);
    }
}

// The plans are expected in the sessions already; this just commits them. A node without a session
// is logged and skipped, and the rest still go out.
void LiveViewOperationMode::commitAlarmPlan(const tq::NodeIDList& nodes)
{
    TQ_LOG(1) << L"OrvaneWindow::commitAlarmPlan () -> commiting alarmPlans for nodes";
    for (const tq::NodeID& id : nodes) {
        if (m_facts.getConfigSession(id)) {
            m_sessions.commitNode(id, true);
            TQ_LOG(1) << L"OrvaneWindow::commitAlarmPlan () -> propertySets commited for " << id;
        } else {
            TQ_LOG(1) << L"OrvaneWindow::commitAlarmPlan () -> propertySets not commited for " << id;
        }
    }
}

// The event button has two meanings: in planner mode it asks for the alarm planner, otherwise it
// opens or closes the Event context, and that just in the default view.
void LiveViewOperationMode::editTimeTable(bool checked)
{
    const LiveViewShared::State& state = m_shared.state();
    // The planner needs the camera's tables and sets; a camera without them
    // keeps its Event context under the button.
    if (m_operationMode == eModeTimeTable && supportsSets(state.mainNode, true)) {
        if (m_views.mainNodePanoConfigActive()) {
            if (tq::VideoElement* main = m_views.mainVideoElement())
                main->setPanoViewConfigMode(state.mainNode, false);
        }
        // The click has toggled the action, but no Event context opens in this case, so the check
        // is taken back.
        m_actions.setActionChecked(tq::kActionEventSettings, false, true);
        emit alarmPlannerWanted();
        return;
    }
    if (state.currentView == LiveViewShared::eDefaultView)
        emit eventContextWanted(checked);
}
