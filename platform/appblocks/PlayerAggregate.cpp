/*
 * Turns the player's menu actions into calls on the one video element handed over by
 * setNodeWidget. connectActions wires the actions once; the playing actions run through play(),
 * while stop, frame steps and event steps first clear the playing marks with checkPlaying(0).
 * Filter, rate and story mode are held here, so they outlast a change of element and reach the
 * settings through loadSettings and writeSettings. Busy reports of the element are paired, so that
 * a window sees one start and one end per wait.
 */
#include "appblocks/PlayerAggregate.h"

#include "appblocks/ApplDefaults.h"
#include "appblocks/ApplSettings.h"
#include "appblocks/ControlModes.h"
#include "appblocks/MenuHandler.h"
#include "appblocks/NodeWidget.h"
#include "viewwidgets/OnScreenDisplay.h"

#include <QAction>
#include <QWidget>

namespace tq {

namespace {

// The player actions: event filter, play, time range, previous event, play
// back, story mode, previous frame, first event, last event, stop, play
// forward, next event, next frame.
const EApplAction kPlayerActions[] = { 137, 138, 139, 140, 141, 144, 145, 146, 148, 151, 153, 157, 159 };

const EApplAction kActionEventFilter = 137;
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
    // Null means that the number is no sensor entry: 170 gives "pir", while 0 and the event type 1
    // give null. gotoEvent, setFilterEvents and setControlMode tell sensor filters from event
    // types this way, so the two number ranges must not overlap.
    for (const SensorFilter& sensor : kSensorFilters) {
        if (sensor.mode == filter)
            return sensor.trigger;
    }
    return nullptr;
}
const EApplAction kActionPlay = 138;
const EApplAction kActionPreviousEvent = 140;
const EApplAction kActionPlayBackward = 141;
const EApplAction kActionPreviousFrame = 145;
const EApplAction kActionFirstEvent = 146;
const EApplAction kActionLastEvent = 148;
const EApplAction kActionStop = 151;
const EApplAction kActionPlayForward = 153;
const EApplAction kActionNextEvent = 157;
const EApplAction kActionEventsInSequence = 158;
const EApplAction kActionNextFrame = 159;
// One of them is checked while the element plays.
const EApplAction kPlayingActions[] = { kActionPlay, kActionPlayBackward, kActionPlayForward };

} // namespace

// The widget becomes the QObject parent and so deletes this object along with itself.
PlayerAggregate::PlayerAggregate(QWidget* widget, MenuHandler* menuHandler)
    : QObject(widget), m_widget(widget), m_menuHandler(menuHandler)
{
}

PlayerAggregate::~PlayerAggregate() = default;

void PlayerAggregate::initialize(int nodeType)
{
    m_nodeType = nodeType;
}

void PlayerAggregate::onElement(const std::function<void(NodeWidget*)>& operation)
{
    // m_nodeWidget is a QPointer and turns null when the element is destroyed, so an action that
    // comes later does nothing.
    if (m_nodeWidget)
        operation(m_nodeWidget);
}

// Needs a menu handler: connectActions tests m_menuHandler before it calls this method or
// connectToggled.
void PlayerAggregate::connectTriggered(EApplAction action, const std::function<void()>& slot)
{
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
    // A second round of connects would run each lambda twice per click, so that one press of next
    // frame would step two frames.
    if (!m_menuHandler || m_connected)
        return;
    m_connected = true;
    for (EApplAction action : kPlayingActions)
        connectToggled(action, [this, action](bool on) { play(action, on); });
    connectTriggered(kActionStop, [this] {
        // 0 is none of kPlayingActions, so this clears the marks of all three.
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
    // Switching the filter off sets m_filter to 0 but leaves m_chosenFilter: with 170 chosen, off
    // gives 0 and on gives 170 again.
    connectToggled(kActionEventFilter, [this](bool on) {
        m_filter = on ? m_chosenFilter : 0;
    });
    // Unchecking leads to eStoryAll, also when the mode was eStoryAlarms before.
    connectToggled(kActionEventsInSequence, [this](bool on) { m_storyMode = on ? eStoryEvents : eStoryAll; });
}

void PlayerAggregate::play(EApplAction action, bool on)
{
    if (!on) {
        // Unchecked by the user, not by another playing action taking over.
        if (m_nodeWidget && m_menuHandler && !m_menuHandler->actionChecked(kActionPlay)
            && !m_menuHandler->actionChecked(kActionPlayBackward) && !m_menuHandler->actionChecked(kActionPlayForward))
            m_nodeWidget->pausePlaying();
        return;
    }
    // Takes the marks off the other two playing actions, which keeps the group exclusive.
    checkPlaying(action);
    onElement([this, action](NodeWidget* element) {
        // The rate is handed over before each start, since it may have changed while nothing
        // played. Actions 138 and 153 both play forward.
        element->setPlaybackRate(m_rate);
        if (action == kActionPlayBackward)
            element->playBackward();
        else
            element->playForward();
    });
}

void PlayerAggregate::checkPlaying(EApplAction playing)
{
    if (!m_menuHandler)
        return;
    // The last argument asks for a quiet change; a toggled signal from here would lead back into
    // play().
    for (EApplAction action : kPlayingActions)
        m_menuHandler->setActionChecked(action, action == playing, true);
}

void PlayerAggregate::gotoEvent(int step)
{
    checkPlaying(0);
    onElement([this, step](NodeWidget* element) {
        element->pausePlaying();
        // A sensor filter is passed as event type 0 with the trigger's name, another filter as the
        // type alone: 170 becomes (step, 0, "pir") and 1 becomes (step, 1).
        const char* trigger = sensorTrigger(m_filter);
        if (trigger)
            element->gotoEvent(NodeWidget::EEventStep(step), 0, QString::fromLatin1(trigger));
        else
            element->gotoEvent(NodeWidget::EEventStep(step), m_filter);
    });
}

void PlayerAggregate::loadSettings()
{
    const QString group = QString::fromLatin1(kGroupPlayer);
    // Read before setFilterEvents runs, because a filter above 0 replaces it. Stored filter 0 with
    // type 171 starts unfiltered and keeps 171 for action 137; stored filter 172 with type 171
    // ends with 172 in both.
    m_chosenFilter = ApplDefaults::value(group, kPlayerFilterType, 1).toInt();
    const double rate = ApplDefaults::value(group, kPlayerRate, 1.0).toDouble();
    m_rate = rate > 0 ? rate : 1.0;
    const int story = ApplDefaults::value(group, kPlayerStoryMode, 0).toInt();
    // A stored number other than these two modes is taken as eStoryAll, so the cast cannot yield
    // an unknown mode.
    m_storyMode = story == eStoryEvents || story == eStoryAlarms ? EStoryMode(story) : eStoryAll;
    setFilterEvents(ApplDefaults::value(group, kPlayerEventFilter, 0).toInt());
    if (m_menuHandler)
        m_menuHandler->setActionChecked(kActionEventsInSequence, m_storyMode == eStoryEvents, true);
}

void PlayerAggregate::writeSettings()
{
    ApplSettings settings;
    settings.beginGroup(kGroupPlayer);
    // The filter and the chosen type are stored separately, so that the type is still known when
    // the filter was off.
    settings.setValue(kPlayerEventFilter, m_filter);
    settings.setValue(kPlayerFilterType, m_chosenFilter);
    settings.setValue(kPlayerRate, m_rate);
    settings.setValue(kPlayerStoryMode, int(m_storyMode));
    settings.endGroup();
}

void PlayerAggregate::setFilterEvents(int filter)
{
    m_filter = qMax(0, filter);
    // 0 switches the filter off without forgetting the type for action 137.
    if (m_filter != 0)
        m_chosenFilter = m_filter;
    if (!m_menuHandler)
        return;
    m_menuHandler->setActionChecked(kActionEventFilter, m_filter != 0, true);
    // The menu entry follows m_chosenFilter, so a sensor is ticked even while the filter itself is
    // off.
    if (sensorTrigger(m_chosenFilter))
        m_menuHandler->setMenuActionChecked(EControlMode(m_chosenFilter), true, true);
}

void PlayerAggregate::setControlMode(EControlMode mode)
{
    if (sensorTrigger(mode)) {
        // A sensor chosen in the filter menu filters at once.
        setFilterEvents(mode);
    } else if (mode >= 179 && mode <= 183) {
        bool ok = false;
        const double rate = controlModeValue(mode).toDouble(&ok);
        // A value that is no number or not above 0 leaves the former rate in place.
        if (!ok || rate <= 0)
            return;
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

// Action 158 is not in kPlayerActions, so enabling and disabling leave it as it is.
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

void PlayerAggregate::setNodeWidget(NodeWidget* widget, OnScreenDisplay* display)
{
    // Cuts the old element's signals before the switch. Passing the same element again therefore
    // does not double its connections.
    if (m_nodeWidget)
        disconnect(m_nodeWidget, nullptr, this, nullptr);
    // Ends a wait still shown for the old element, whose reports no longer arrive. With an empty
    // m_busyId the call does nothing.
    elementBusy(m_busyId, false);
    m_nodeWidget = widget;
    m_display = display;
    if (!widget)
        return;
    connect(widget, &NodeWidget::playbackBusy, this, &PlayerAggregate::elementBusy);
    // An element destroyed in the middle of a wait would otherwise leave the busy state showing.
    connect(widget, &QObject::destroyed, this, [this] { elementBusy(m_busyId, false); });
}

// The first busy camera is held until its own end arrives: while A is shown, a start or an end of
// B is ignored. This keeps show and hide in pairs.
void PlayerAggregate::elementBusy(NodeID id, bool busy)
{
    // id is a copy: it may be m_busyId itself.
    if (busy && m_busyId.isEmpty() && !id.isEmpty()) {
        m_busyId = id;
        emit showBusyState(id);
    } else if (!busy && !m_busyId.isEmpty() && id == m_busyId) {
        // Cleared before the signal, so that a slot leading back here finds no wait open.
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
    // A time that is unset or at its maximum names no place to start from, so the most recent
    // images are asked for instead.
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
    // Stretches are appended without a look for duplicates: receiving the same list twice keeps
    // its entries twice.
    for (const Playlist::Entry& entry : playlist.entries())
        m_playlist.append(entry.node, entry.first, entry.last);
}

} // namespace tq
