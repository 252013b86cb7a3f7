/*
 * Drives the playback of recordings in one attached element from the player's menu actions and
 * shows what it finds on the element's display. connectActions() ties the actions to play, step,
 * filter, search, statistics and motion methods, which act on the element through onElement().
 * showPlaying() brings the playing buttons back in line with what the element really does. Search
 * and motion jumps both end in seek(), and showPanel() rebuilds the text after a change. m_filter
 * is the filter in force, while m_chosenFilter remembers the last choice when filtering is off.
 */
#include "clipplayer/PlayerAggregate.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplDefaults.h"
#include "appsettings/ApplSettings.h"
#include "controlmodes/ControlModes.h"
#include "menuhandler/MenuHandler.h"
#include "nodewidgets/NodeWidget.h"
#include "clipplayer/PlayerSearchDialog.h"
#include "eventstore/EventDB.h"
#include "viewwidgets/OnScreenControl.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "viewwidgets/OnScreenHelper.h"
#include "viewwidgets/OnScreenRectControl.h"

#include <QAction>
#include <QLocale>
#include <QWidget>

#include <cmath>

namespace tq {

namespace {

// The player actions.
const EApplAction kPlayerActions[] = {
    kActionEventFilter, kActionPlay, kActionTimeRange, kActionPreviousEvent, kActionPlayBackward,
    kActionStatistics, kActionSearch, kActionStoryMode, kActionPreviousFrame, kActionFirstEvent,
    kActionPreviousResult, kActionLastEvent, kActionNextResult, kActionClearSearch, kActionStop,
    kActionPostEventMotion, kActionPlayForward, kActionNextEvent, kActionNextFrame,
};

// The filter's event types are the event store's (1 the door-bell rings);
// the sensor entries of the filter menu (control modes 169 to 174) filter
// the camera's events raised by that sensor, by the trigger it names.
struct SensorFilter
{
    EControlMode mode;
    const char* trigger;
};
const SensorFilter kSensorFilters[] = {
    { 169, "motion" }, { 170, "pir" },         { 171, "noise" },
    { 172, "input" },  { 173, "temperature" }, { 174, "illumination" },
};
const char* sensorTrigger(int filter)
{
    // A null result tells the callers that the filter is no sensor entry, so they go on to treat
    // it as a bell or an event type.
    for (const SensorFilter& sensor : kSensorFilters) {
        if (sensor.mode == filter)
            return sensor.trigger;
    }
    return nullptr;
}
// The filter menu's bell entries: the rings of bell 1 to 5 (the station's
// own bell and its additional modules).
constexpr EControlMode kFirstBellFilter = 184;
constexpr int kMaxBells = 5;
int bellOf(int filter)
{
    // Gives the bell counted from 0, or -1 for a filter that is no bell entry: 184 gives 0, 188
    // gives 4 and 189 gives -1. Since -1 is below any bell count, a test such as bellOf(filter) >=
    // m_bells leaves other filters alone.
    return filter >= kFirstBellFilter && filter < kFirstBellFilter + kMaxBells ? filter - kFirstBellFilter : -1;
}
// The most search results and motion starts kept (a day of a busy camera).
constexpr int kMaxFound = 5000;
// The application colour of the motion window.
constexpr int kMotionWindowColour = 6;

// What raised an event, as the statistics name it.
struct TriggerName
{
    const char* trigger;
    const char* text;
};
// The macro only marks the texts for the translation tools; showPanel() translates them with tr(),
// which looks them up under the class name given here. The order of the table is the order of the
// lines in the panel, and the empty trigger stands for events stored without one.
const TriggerName kTriggerNames[] = {
    { "motion", QT_TRANSLATE_NOOP("tq::PlayerAggregate", "Video motion") },
    { "pir", QT_TRANSLATE_NOOP("tq::PlayerAggregate", "Passive infrared") },
    { "noise", QT_TRANSLATE_NOOP("tq::PlayerAggregate", "Noise") },
    { "input", QT_TRANSLATE_NOOP("tq::PlayerAggregate", "Signal input") },
    { "temperature", QT_TRANSLATE_NOOP("tq::PlayerAggregate", "Temperature") },
    { "illumination", QT_TRANSLATE_NOOP("tq::PlayerAggregate", "Illumination") },
    { "manual", QT_TRANSLATE_NOOP("tq::PlayerAggregate", "Manual alarm") },
    { "bell", QT_TRANSLATE_NOOP("tq::PlayerAggregate", "Door-bell rings") },
    { "", QT_TRANSLATE_NOOP("tq::PlayerAggregate", "Other events") },
};
// One of them is checked while the element plays.
const EApplAction kPlayingActions[] = { kActionPlay, kActionPlayBackward, kActionPlayForward };

} // namespace

// The two owner objects keep the panel's text and the motion rectangle apart on the shared
// display: showPanel() clears and draws with one, showMotionWindow() with the other, so redrawing
// the text does not name the rectangle.
PlayerAggregate::PlayerAggregate(QWidget* widget, MenuHandler* menuHandler)
    : QObject(widget)
    , m_widget(widget)
    , m_menuHandler(menuHandler)
    , m_panelOwner(new QObject(this))
    , m_windowOwner(new QObject(this))
{
}

PlayerAggregate::~PlayerAggregate() = default;

void PlayerAggregate::initialize(int nodeType)
{
    m_nodeType = nodeType;
}

void PlayerAggregate::onElement(const std::function<void(NodeWidget*)>& operation)
{
    // Without an element the operation is simply skipped, so the action handlers need no test of
    // their own.
    if (m_nodeWidget)
        operation(m_nodeWidget);
}

void PlayerAggregate::connectTriggered(EApplAction action, const std::function<void()>& slot)
{
    // An action the menu does not have is skipped. Passing this as the context object ties the
    // lambda's connection to it, which is what lets disconnectActions() find the connection again.
    if (QAction* found = m_menuHandler->getAction(action))
        connect(found, &QAction::triggered, this, slot);
}

void PlayerAggregate::connectToggled(EApplAction action, const std::function<void(bool)>& slot)
{
    if (QAction* found = m_menuHandler->getAction(action))
        connect(found, &QAction::toggled, this, slot);
}

void PlayerAggregate::connectActions()
{
    if (!m_menuHandler || m_connected)
        return;
    // The flag has to be set before showPlaying(), which returns at once while the actions are not
    // connected. It also keeps a second call from connecting each action twice.
    m_connected = true;
    // The element may play already (the window started it).
    showPlaying();
    // These actions are toggles, so play() hears both the button going down and the button coming
    // up.
    for (EApplAction action : kPlayingActions)
        connectToggled(action, [this, action](bool on) { play(action, on); });
    connectTriggered(kActionStop, [this] {
        checkPlaying(0);
        onElement([](NodeWidget* element) { element->pausePlaying(); });
    });
    connectTriggered(kActionPreviousFrame, [this] {
        checkPlaying(0);
        onElement([](NodeWidget* element) { element->stepFrame(false); });
    });
    connectTriggered(kActionNextFrame, [this] {
        checkPlaying(0);
        onElement([](NodeWidget* element) { element->stepFrame(true); });
    });
    connectTriggered(kActionFirstEvent, [this] { gotoEvent(NodeWidget::eEventFirst); });
    connectTriggered(kActionPreviousEvent, [this] { gotoEvent(NodeWidget::eEventPrevious); });
    connectTriggered(kActionNextEvent, [this] { gotoEvent(NodeWidget::eEventNext); });
    connectTriggered(kActionLastEvent, [this] { gotoEvent(NodeWidget::eEventLast); });
    connectToggled(kActionEventFilter, [this](bool on) {
        // Switching the filter off keeps m_chosenFilter, so switching it on again restores it:
        // with 171 chosen, off gives 0 and on gives 171.
        m_filter = on ? m_chosenFilter : 0;
    });
    connectToggled(kActionEventsInSequence, [this](bool on) { m_storyMode = on ? eStoryEvents : eStoryAll; });
    connectToggled(kActionStatistics, [this](bool on) { setStatistics(on); });
    connectTriggered(kActionSearch, [this] { openSearch(); });
    connectTriggered(kActionPreviousResult, [this] { stepSearch(false); });
    connectTriggered(kActionNextResult, [this] { stepSearch(true); });
    connectTriggered(kActionClearSearch, [this] { clearSearch(); });
    connectToggled(kActionPostEventMotion, [this](bool on) { setPostEventMotion(on); });
}

void PlayerAggregate::disconnectActions()
{
    if (!m_menuHandler || !m_connected)
        return;
    m_connected = false;
    for (EApplAction action : kPlayerActions) {
        if (QAction* found = m_menuHandler->getAction(action))
            disconnect(found, nullptr, this, nullptr);
    }
    // This action is connected in connectActions() but is not in kPlayerActions, so the loop above
    // does not reach it. For the same reason enableActions() and disableActions() leave it as it
    // is.
    if (QAction* found = m_menuHandler->getAction(kActionEventsInSequence))
        disconnect(found, nullptr, this, nullptr);
}

bool PlayerAggregate::actionsConnected() const
{
    return m_connected;
}

// Handles both directions of a playing toggle. Going down checks this button alone, starts the
// element and then compares the buttons with the outcome; coming up pauses only when no other
// playing button is down.
void PlayerAggregate::play(EApplAction action, bool on)
{
    if (!on) {
        // Unchecked by the user, not by another playing action taking over.
        if (m_nodeWidget && m_menuHandler && !m_menuHandler->actionChecked(kActionPlay)
            && !m_menuHandler->actionChecked(kActionPlayBackward) && !m_menuHandler->actionChecked(kActionPlayForward))
            m_nodeWidget->pausePlaying();
        return;
    }
    checkPlaying(action);
    onElement([this, action](NodeWidget* element) {
        // The rate is set before the start, so a rate chosen while nothing played holds from the
        // beginning.
        element->setPlaybackRate(m_rate);
        if (action == kActionPlayBackward)
            element->playBackward();
        else
            element->playForward();
    });
    // A camera that refuses its login (or a clip that cannot be played)
    // plays nothing: the button the user pressed comes up again.
    showPlaying();
}

// Runs on the element's playingChanged signal as well as after play() and connectActions(), and
// settles the buttons by the element's state rather than by what was pressed.
void PlayerAggregate::showPlaying()
{
    if (!m_connected || !m_nodeWidget || !m_menuHandler)
        return;
    if (!m_nodeWidget->isPlayingRecording()) {
        // A playing button pressed while nothing plays (the camera refuses
        // its login) comes up, and the element does not start playing by
        // itself once the camera takes it.
        if (m_menuHandler->actionChecked(kActionPlay) || m_menuHandler->actionChecked(kActionPlayBackward)
            || m_menuHandler->actionChecked(kActionPlayForward)) {
            checkPlaying(0);
            m_nodeWidget->pausePlaying();
        }
    } else if (m_nodeWidget->isPlayingBackward()) {
        checkPlaying(kActionPlayBackward);
    } else if (!m_menuHandler->actionChecked(kActionPlay) && !m_menuHandler->actionChecked(kActionPlayForward)) {
        // Forward playing may be shown by either of two buttons. The one that is already down
        // stays; only when neither is down, as when the element was started elsewhere, does the
        // plain play button go down.
        checkPlaying(kActionPlay);
    }
}

// Makes the given action the only checked one of the playing actions. Callers that stop or jump
// pass 0 to bring up all of them.
void PlayerAggregate::checkPlaying(EApplAction playing)
{
    if (!m_menuHandler)
        return;
    for (EApplAction action : kPlayingActions)
        m_menuHandler->setActionChecked(action, action == playing, true);
}

void PlayerAggregate::gotoEvent(int step)
{
    checkPlaying(0);
    // With post-event motion on, the same event buttons step through the motion list and the
    // filter is not consulted.
    if (m_postEventMotion) {
        gotoMotion(step);
        return;
    }
    onElement([this, step](NodeWidget* element) {
        element->pausePlaying();
        // The filter number is told apart by range. 185 is bell 1 and asks for event type 1 with
        // that bell; 171 asks for type 0 with the trigger "noise"; a number that is neither, such
        // as 1, is passed on as the event type itself.
        const char* trigger = sensorTrigger(m_filter);
        const int bell = bellOf(m_filter);
        if (bell >= 0)
            element->gotoEvent(NodeWidget::EEventStep(step), 1, QString(), bell);
        else if (trigger)
            element->gotoEvent(NodeWidget::EEventStep(step), 0, QString::fromLatin1(trigger));
        else
            element->gotoEvent(NodeWidget::EEventStep(step), m_filter);
    });
}

void PlayerAggregate::loadSettings()
{
    const QString group = QString::fromLatin1(kGroupPlayer);
    // The remembered choice is loaded before setFilterEvents() runs below, which replaces it only
    // when the stored active filter is not 0. A bell is measured against the bell count of this
    // moment: with 2 bells, 185 stays and 186 becomes 1, and a count raised later does not bring
    // it back.
    m_chosenFilter = ApplDefaults::value(group, kPlayerFilterType, 1).toInt();
    if (bellOf(m_chosenFilter) >= m_bells)
        m_chosenFilter = 1;
    const double rate = ApplDefaults::value(group, kPlayerRate, 1.0).toDouble();
    // Text that is no number reads as 0, so it falls back to normal speed together with zero,
    // negative and NaN rates.
    m_rate = rate > 0 ? rate : 1.0;
    const int story = ApplDefaults::value(group, kPlayerStoryMode, 0).toInt();
    // The stored number is compared before the cast, so an unknown one becomes eStoryAll and no
    // undefined mode gets into the playback parameters.
    m_storyMode = story == eStoryEvents || story == eStoryAlarms ? EStoryMode(story) : eStoryAll;
    setFilterEvents(ApplDefaults::value(group, kPlayerEventFilter, 0).toInt());
    if (m_menuHandler)
        m_menuHandler->setActionChecked(kActionEventsInSequence, m_storyMode == eStoryEvents, true);
    setStatistics(ApplDefaults::value(group, kPlayerStatistics, false).toBool());
}

void PlayerAggregate::writeSettings()
{
    ApplSettings settings;
    settings.beginGroup(kGroupPlayer);
    // Both filter numbers are stored, since an active filter of 0 alone would lose the choice: 0
    // with 171 loads as filtering off, ready to be switched on again with 171.
    settings.setValue(kPlayerEventFilter, m_filter);
    settings.setValue(kPlayerFilterType, m_chosenFilter);
    settings.setValue(kPlayerRate, m_rate);
    settings.setValue(kPlayerStoryMode, int(m_storyMode));
    settings.setValue(kPlayerStatistics, m_statistics);
    settings.endGroup();
}

void PlayerAggregate::setFilterEvents(int filter)
{
    // The rings of a bell the camera does not have filter nothing.
    m_filter = bellOf(filter) >= m_bells ? 0 : qMax(0, filter);
    // Turning the filter off must not overwrite the remembered choice, so 0 is left out here.
    if (m_filter != 0)
        m_chosenFilter = m_filter;
    if (!m_menuHandler)
        return;
    m_menuHandler->setActionChecked(kActionEventFilter, m_filter != 0, true);
    // Only sensors and bells have their number marked in the filter menu; for other event types
    // the menu's marks are left alone.
    if (sensorTrigger(m_chosenFilter) || bellOf(m_chosenFilter) >= 0)
        m_menuHandler->setMenuActionChecked(EControlMode(m_chosenFilter), true, true);
}

void PlayerAggregate::setControlMode(EControlMode mode)
{
    if (sensorTrigger(mode) || bellOf(mode) >= 0) {
        // A sensor or a bell chosen in the filter menu filters at once.
        setFilterEvents(mode);
    } else if (mode >= 179 && mode <= 183) {
        bool ok = false;
        // The rate comes from the text of the control mode. One that does not read as a positive
        // number leaves the current rate unchanged.
        const double rate = controlModeValue(mode).toDouble(&ok);
        if (!ok || rate <= 0)
            return;
        // The rate is kept even when nothing plays, and play() hands it to the element at the next
        // start. Only with the plain play button down does it reach the element at once.
        m_rate = rate;
        if (m_menuHandler && m_menuHandler->actionChecked(kActionPlay))
            onElement([rate](NodeWidget* element) { element->setPlaybackRate(rate); });
    } else if (mode == 64) {
        m_storyMode = eStoryEvents;
    } else if (mode == 65) {
        m_storyMode = eStoryAlarms;
    } else if (mode == 66) {
        m_storyMode = eStoryAll;
    }
}

int PlayerAggregate::filterEvents() const
{
    return m_filter;
}

void PlayerAggregate::enableActions()
{
    m_actionsEnabled = true;
    if (m_menuHandler)
        for (EApplAction action : kPlayerActions)
            m_menuHandler->setActionEnabled(action, true);
}

void PlayerAggregate::disableActions()
{
    m_actionsEnabled = false;
    if (m_menuHandler)
        for (EApplAction action : kPlayerActions)
            m_menuHandler->setActionEnabled(action, false);
}

// Swaps the element and its display. The old element is disconnected and its busy state ended
// first, so that it cannot report into the new one. The known range is reset because it belongs to
// the old element's camera; the new one arrives through rangeKnown(). A null widget just detaches.
void PlayerAggregate::setNodeWidget(NodeWidget* widget, OnScreenDisplay* display)
{
    if (m_nodeWidget)
        disconnect(m_nodeWidget, nullptr, this, nullptr);
    elementBusy(m_busyId, false);
    m_nodeWidget = widget;
    m_display = display;
    m_rangeFirst = TqPEGTime();
    m_rangeLast = TqPEGTime();
    if (!widget)
        return;
    connect(widget, &NodeWidget::playbackBusy, this, &PlayerAggregate::elementBusy);
    connect(widget, &NodeWidget::playingChanged, this, &PlayerAggregate::showPlaying);
    connect(widget, &NodeWidget::eventRange, this, &PlayerAggregate::rangeKnown);
    // An element destroyed while busy sends no closing playbackBusy, so the busy state is ended
    // here.
    connect(widget, &QObject::destroyed, this, [this] { elementBusy(m_busyId, false); });
}

// Pairs each showBusyState with one hideBusyState. The first camera to become busy holds m_busyId;
// further busy reports are ignored until that same camera is done, and a report of being done from
// another camera changes nothing. Called with an empty m_busyId, as setNodeWidget() may do, it has
// no effect.
void PlayerAggregate::elementBusy(NodeID id, bool busy)
{
    // id is a copy: it may be m_busyId itself.
    if (busy && m_busyId.isEmpty() && !id.isEmpty()) {
        m_busyId = id;
        emit showBusyState(id);
    } else if (!busy && !m_busyId.isEmpty() && id == m_busyId) {
        m_busyId.clear();
        emit hideBusyState(id);
    }
}

NodeWidget* PlayerAggregate::nodeWidget() const
{
    return m_nodeWidget;
}

void PlayerAggregate::setCurrentTime(const TqPEGTime& time)
{
    m_currentTime = time;
}

TqPEGTime PlayerAggregate::currentTime() const
{
    return m_currentTime;
}

PlaybackChannelParams PlayerAggregate::playbackParams() const
{
    // An unset time and the maximum time both name no place to start from, so playback then begins
    // with the most recent recording instead.
    const bool fromTime = m_currentTime.isSet() && !m_currentTime.isMaximum();
    return PlaybackChannelParams(m_currentTime, SourcePos(), fromTime ? ePlayerPlay : ePlayerRecent, m_storyMode,
                                 false);
}

QObject* PlayerAggregate::getPlaylistEditor()
{
    return nullptr;
}

Playlist PlayerAggregate::playlist() const
{
    return m_playlist;
}

void PlayerAggregate::receivePlaylist(const Playlist& playlist)
{
    // The entries are added to those already held, so receiving the same list twice doubles them.
    for (const Playlist::Entry& entry : playlist.entries())
        m_playlist.append(entry.node, entry.first, entry.last);
}

// ---- Bells, statistics, search and post-event motion ---------------------------------

void PlayerAggregate::setNumBells(int bells)
{
    // The bound keeps the count within the bell entries of the filter menu, so a larger number
    // shows no more than kMaxBells of them.
    m_bells = qBound(0, bells, kMaxBells);
    // A choice beyond the new count falls back to 1: with 187 chosen (bell 3 counted from 0) and 2
    // bells, the choice becomes 1. An active bell filter is switched off as well, and because
    // setFilterEvents(0) does not touch the choice, the 1 stays.
    if (bellOf(m_chosenFilter) >= m_bells) {
        m_chosenFilter = 1;
        if (bellOf(m_filter) >= 0)
            setFilterEvents(0);
    }
    if (!m_menuHandler)
        return;
    for (int bell = 0; bell < kMaxBells; ++bell) {
        // With 2 bells, entries 184 and 185 are visible and enabled, while 186 to 188 are hidden
        // and disabled.
        if (QAction* entry = m_menuHandler->menuAction(EControlMode(kFirstBellFilter + bell)))
            entry->setVisible(bell < m_bells);
        m_menuHandler->setMenuActionEnabled(EControlMode(kFirstBellFilter + bell), bell < m_bells);
    }
}

int PlayerAggregate::numBells() const
{
    return m_bells;
}

void PlayerAggregate::rangeKnown(const NodeID& id, TqPEGTime first, TqPEGTime last)
{
    // A range that arrives for another camera than the one shown is dropped.
    if (!m_nodeWidget || id != m_nodeWidget->getNodeID())
        return;
    m_rangeFirst = first;
    m_rangeLast = last;
    if (m_statistics)
        showPanel();
}

void PlayerAggregate::setStatistics(bool on)
{
    m_statistics = on;
    if (m_menuHandler)
        m_menuHandler->setActionChecked(kActionStatistics, on, true);
    showPanel();
}

bool PlayerAggregate::statisticsShown() const
{
    return m_statistics;
}

// Counts the stored events of the shown camera by trigger. The result is empty without an event
// store or an element.
QMap<QString, int> PlayerAggregate::statistics() const
{
    QMap<QString, int> counts;
    const EventDB* store = EventDB::instance(EventDB::eQuery, QString());
    if (!store || !m_nodeWidget)
        return counts;
    const NodeID id = m_nodeWidget->getNodeID();
    // The range limits the count only when both ends are known and the last is not the maximum;
    // otherwise all stored events of the camera count. Both ends are included and compared in
    // milliseconds since the epoch.
    const bool ranged = m_rangeFirst.isSet() && m_rangeLast.isSet() && !m_rangeLast.isMaximum();
    const qint64 first = m_rangeFirst.raw();
    const qint64 last = m_rangeLast.raw();
    const QList<EventDB::Alarm> events = store->alarms([&](const EventDB::Alarm& alarm) {
        const qint64 time = alarm.time.toMSecsSinceEpoch();
        return alarm.nodeID == id && (!ranged || (time >= first && time <= last));
    });
    for (const EventDB::Alarm& event : events)
        ++counts[event.trigger];
    return counts;
}

void PlayerAggregate::openSearch()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Each end falls back on its own: an unknown start becomes one hour ago, and an unknown or
    // open end becomes now.
    const QDateTime from = m_rangeFirst.isSet() ? QDateTime::fromMSecsSinceEpoch(m_rangeFirst.raw(), Qt::UTC)
                                                : now.addSecs(-3600);
    const QDateTime to = m_rangeLast.isSet() && !m_rangeLast.isMaximum()
        ? QDateTime::fromMSecsSinceEpoch(m_rangeLast.raw(), Qt::UTC)
        : now;
    PlayerSearchDialog dialog(from, to, m_widget);
    if (dialog.exec() == QDialog::Accepted)
        search(dialog.from(), dialog.to(), dialog.trigger());
}

// Replaces the previous results, jumps to the first event found and returns how many were kept. An
// empty trigger matches every event, and a start after the end finds nothing.
int PlayerAggregate::search(const QDateTime& from, const QDateTime& to, const QString& trigger)
{
    m_searchResults.clear();
    m_searchTriggers.clear();
    m_searchIndex = -1;
    // Set even when nothing is found, so that the panel can tell a search without results from no
    // search at all.
    m_searched = true;
    const EventDB* store = EventDB::instance(EventDB::eQuery, QString());
    if (store && m_nodeWidget && from <= to) {
        const NodeID id = m_nodeWidget->getNodeID();
        const QList<EventDB::Alarm> events = store->alarms([&](const EventDB::Alarm& alarm) {
            return alarm.nodeID == id && alarm.time >= from && alarm.time <= to
                && (trigger.isEmpty() || alarm.trigger == trigger);
        });
        for (const EventDB::Alarm& event : events) {
            if (m_searchResults.size() >= kMaxFound)
                break;
            // Both lists grow together, so an index into the results also fits the triggers.
            m_searchResults.append(TqPEGTime(event.time.toMSecsSinceEpoch(), 0));
            m_searchTriggers.append(event.trigger);
        }
    }
    if (!m_searchResults.isEmpty()) {
        m_searchIndex = 0;
        seek(m_searchResults.first());
    }
    showPanel();
    return m_searchResults.size();
}

QList<TqPEGTime> PlayerAggregate::searchResults() const
{
    return m_searchResults;
}

int PlayerAggregate::searchIndex() const
{
    return m_searchIndex;
}

bool PlayerAggregate::stepSearch(bool forward)
{
    const int next = m_searchIndex + (forward ? 1 : -1);
    // The steps do not wrap around: at the first or last result the call returns false and the
    // position stays.
    if (m_searchResults.isEmpty() || next < 0 || next >= m_searchResults.size())
        return false;
    m_searchIndex = next;
    seek(m_searchResults.at(next));
    showPanel();
    return true;
}

void PlayerAggregate::clearSearch()
{
    m_searchResults.clear();
    m_searchTriggers.clear();
    m_searchIndex = -1;
    m_searched = false;
    showPanel();
}

// Shared by the search and the motion steps. The buttons come up and the element pauses before the
// time is set, so the picture stays at the place found.
void PlayerAggregate::seek(const TqPEGTime& time)
{
    checkPlaying(0);
    onElement([&time](NodeWidget* element) {
        element->pausePlaying();
        element->setTimePos(time);
    });
}

void PlayerAggregate::setPostEventMotion(bool on)
{
    m_postEventMotion = on;
    if (m_menuHandler)
        m_menuHandler->setActionChecked(kActionPostEventMotion, on, true);
    // Results of an earlier window or range are dropped whichever way the mode is switched.
    m_motionFound.clear();
    if (on) {
        // Without a window the middle third of the picture is taken in both directions. One set
        // earlier is kept, even across switching the mode off and on.
        if (m_motionWindow.isEmpty())
            m_motionWindow = QRectF(1.0 / 3, 1.0 / 3, 1.0 / 3, 1.0 / 3);
        showMotionWindow();
        // The search has to run before showPanel(), which prints the number of motions found.
        searchMotion();
    } else if (m_display) {
        OnScreenHelper::clearOnScreenDisplay(m_display, m_windowOwner, true, false);
    }
    showPanel();
}

bool PlayerAggregate::postEventMotion() const
{
    return m_postEventMotion;
}

void PlayerAggregate::setMotionWindow(const QRectF& window)
{
    // A coordinate that is no number passes the clipping below and would be
    // rounded to pixels: refused here.
    if (!std::isfinite(window.x()) || !std::isfinite(window.y()) || !std::isfinite(window.width())
        || !std::isfinite(window.height()))
        return;
    // Negative sizes are turned round first, then the part outside the picture is cut off: a
    // window at 0.75 with width 0.5 keeps a width of 0.25. One that lies wholly outside leaves the
    // old window in place.
    const QRectF inside = window.normalized() & QRectF(0, 0, 1, 1);
    if (inside.isEmpty())
        return;
    m_motionWindow = inside;
    // While the mode is off the window is only remembered; setPostEventMotion() draws and searches
    // it later.
    if (!m_postEventMotion)
        return;
    showMotionWindow();
    searchMotion();
    showPanel();
}

QRectF PlayerAggregate::motionWindow() const
{
    return m_motionWindow;
}

QList<TqPEGTime> PlayerAggregate::motionFound() const
{
    return m_motionFound;
}

// The window on the recorded picture, which the user moves and sizes.
void PlayerAggregate::showMotionWindow()
{
    if (!m_display || !m_nodeWidget)
        return;
    // The old rectangle is cleared before the picture area is tested, so none is left behind when
    // there is no picture.
    OnScreenHelper::clearOnScreenDisplay(m_display, m_windowOwner, true, false);
    const QRect pane = m_nodeWidget->framePane();
    if (pane.isEmpty())
        return;
    // The window is held in shares of the picture and turned into pixels here. In a picture area
    // at (10, 20) of 600 by 300 pixels, the middle third becomes a rectangle at (210, 120) of 200
    // by 100.
    const QRect rect(pane.left() + qRound(m_motionWindow.left() * pane.width()),
                     pane.top() + qRound(m_motionWindow.top() * pane.height()),
                     qRound(m_motionWindow.width() * pane.width()), qRound(m_motionWindow.height() * pane.height()));
    OnScreenRectControl* control =
        OnScreenHelper::showOnScreenRect(m_windowOwner, m_display, rect, pane, kMotionWindowColour, nullptr, true);
    if (control)
        connect(control, &OnScreenControl::changed, this, &PlayerAggregate::motionWindowEdited);
}

void PlayerAggregate::motionWindowEdited()
{
    // sender() is null outside a signal's delivery, so a direct call to this slot changes nothing.
    const auto* control = qobject_cast<const OnScreenControl*>(sender());
    const QRect pane = m_nodeWidget ? m_nodeWidget->framePane() : QRect();
    if (!control || pane.isEmpty())
        return;
    const QRectF drawn = control->shape().boundingRect();
    // The reverse of the conversion in showMotionWindow(): in a picture area that starts at 10 and
    // is 600 wide, a shape from 310 with width 300 gives left 0.5 and width 0.5. Keeping shares
    // lets the window fit a picture area of another size.
    const QRectF share((drawn.left() - pane.left()) / pane.width(), (drawn.top() - pane.top()) / pane.height(),
                       drawn.width() / pane.width(), drawn.height() / pane.height());
    const QRectF inside = share & QRectF(0, 0, 1, 1);
    if (inside.isEmpty())
        return;
    // The control stays as the user left it; only the search follows.
    m_motionWindow = inside;
    searchMotion();
    showPanel();
}

void PlayerAggregate::searchMotion()
{
    m_motionFound.clear();
    // With the mode off or no element the list stays empty, and gotoMotion() then does nothing.
    if (m_postEventMotion && m_nodeWidget)
        m_motionFound = m_nodeWidget->findMotion(m_motionWindow, m_rangeFirst, m_rangeLast, kMaxFound);
}

// The event steps go to the motion found in the window.
void PlayerAggregate::gotoMotion(int step)
{
    if (m_motionFound.isEmpty() || !m_nodeWidget)
        return;
    // The steps start from the frame on show, not from a remembered index, so they also work after
    // the user has moved elsewhere.
    const qint64 shown = m_nodeWidget->frameTime().raw();
    const TqPEGTime* found = nullptr;
    if (step == NodeWidget::eEventFirst) {
        found = &m_motionFound.first();
    } else if (step == NodeWidget::eEventLast) {
        found = &m_motionFound.last();
    } else if (step == NodeWidget::eEventNext) {
        for (const TqPEGTime& time : m_motionFound) {
            // Relies on the times being in ascending order. The strict comparison keeps a step
            // from finding the frame on show again: with 1000, 2000 and 3000 found and 2000 shown,
            // next gives 3000.
            if (time.raw() > shown) {
                found = &time;
                break;
            }
        }
    } else {
        // The loop runs on and keeps the last earlier time, which is the nearest one before the
        // frame on show: 1000 in the same example.
        for (const TqPEGTime& time : m_motionFound) {
            if (time.raw() < shown)
                found = &time;
        }
    }
    if (found)
        seek(*found);
}

// Rebuilds the whole text from the current state, so callers change their fields first and call
// this last. When no part has anything to say, the old text is cleared and nothing is drawn.
void PlayerAggregate::showPanel()
{
    if (!m_display)
        return;
    OnScreenHelper::clearOnScreenDisplay(m_display, m_panelOwner, true, false);
    QStringList lines;
    if (m_statistics) {
        const QMap<QString, int> counts = statistics();
        int total = 0;
        for (const int count : counts)
            total += count;
        // The total also takes in triggers that kTriggerNames does not list, so it can be larger
        // than the sum of the lines below it.
        lines.append(tr("Recorded events: %1").arg(total));
        for (const TriggerName& name : kTriggerNames) {
            const int count = counts.value(QString::fromLatin1(name.trigger));
            if (count > 0)
                lines.append(tr("%1: %2").arg(tr(name.text)).arg(count));
        }
    }
    if (m_searched) {
        if (m_searchResults.isEmpty()) {
            lines.append(tr("Search: no events found"));
        } else {
            // The index is valid here: search() sets it to 0 as soon as there are results,
            // stepSearch() keeps it in range and clearSearch() resets m_searched with it. The time
            // is held in UTC and shown in local time.
            const QDateTime time =
                QDateTime::fromMSecsSinceEpoch(m_searchResults.at(m_searchIndex).raw(), Qt::UTC).toLocalTime();
            lines.append(tr("Search: event %1 of %2, %3")
                             .arg(m_searchIndex + 1)
                             .arg(m_searchResults.size())
                             .arg(QLocale().toString(time, QLocale::ShortFormat)));
        }
    }
    if (m_postEventMotion)
        lines.append(tr("Motion in the window, found: %1").arg(m_motionFound.size()));
    if (!lines.isEmpty())
        OnScreenHelper::showOnScreenText(m_panelOwner, m_display, lines.join(QLatin1Char('\n')),
                                         Qt::AlignTop | Qt::AlignLeft, QPoint(12, 36));
}

} // namespace tq
