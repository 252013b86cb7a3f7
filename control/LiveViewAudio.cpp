/*
 * Turns the live-view window's audio, call, door and light actions into calls on the video
 * elements of the current view, and keeps the state of those actions in step. The wiring is redone
 * for the view and main camera by connectAudioActions(), so a button press reaches both this
 * object, which updates actions and answers a ring, and the element, which handles sound or light.
 * Calls, the timed microphone and the door are driven from here directly, each with a single-shot
 * timer whose length is read from the settings. Shared view state decides which element is meant,
 * and most slots do nothing for other cameras or views.
 */
#include "control/LiveViewAudio.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "cameramanagers/CoreManager.h"
#include "menuhandler/MenuHandler.h"
#include "nodewidgets/NodeAlarms.h"
#include "menuhandler/StBlockActions.h"
#include "layoutengine/VideoElement.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewCameraFacts.h"
#include "control/LiveViewSessions.h"
#include "control/LiveViewActions.h"
#include "control/LiveViewOnScreen.h"
#include "core/TqMessageBox.h"
#include "core/TqPrefsTable.h"
#include "guidialogs/AskOnceDialog.h"
#include "viewwidgets/OnScreenHelper.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QRect>

namespace {

// The door-bell recording's control modes.
constexpr EControlMode kDoorbellRecordingFirst = 140;
// Inclusive: setIntercomMode() walks from 140 to 151, so twelve menu actions are switched
// together.
constexpr EControlMode kDoorbellRecordingLast = 151;

// The property set a camera needs for the door-bell recording.
constexpr int kSetDoorbellRecording = 6;
// The door bell among the alarm types.
constexpr int kRing = 1;

// A time-out longer than a day is taken for a day (the timers count
// milliseconds in an int).
constexpr int kLongestTimeOut = 24 * 60 * 60;

// The settings group and default of each time-out, built at the first call and then kept. A key
// passed to timeOutSeconds() has to be listed here, because its fallback is looked up in this
// table.
const TqPrefsTable& timeOuts()
{
    static const TqPrefsTable table({ tq::kGroupOrvane },
                                    { { tq::kMicroOnTimeOut, LiveViewAudio::kMicroOnTimeOutDefault },
                                      { tq::kIntercomTimeOut, LiveViewAudio::kIntercomTimeOutDefault },
                                      { tq::kDoorOpenTime, LiveViewAudio::kDoorOpenTimeDefault } });
    return table;
}



// The activation boxes come as plain QObjects. A real button is asked directly, another object
// through its "checked" property; null, or an object without that property, counts as unchecked.
bool boxChecked(const QObject* box)
{
    const QAbstractButton* button = qobject_cast<const QAbstractButton*>(box);
    return button ? button->isChecked() : (box && box->property("checked").toBool());
}

} // namespace

// The collaborators are held by reference and have to outlive this object. The timers are only
// prepared here; their time-out slots are connected when a time-out is started, since the receiver
// depends on the view or button of that moment.
LiveViewAudio::LiveViewAudio(LiveViewShared& shared, LiveViewShell& shell, LiveViewCameraFacts& facts,
                             LiveViewSessions& sessions, LiveViewActions& actions, LiveViewOnScreen& onScreen)
    : m_shared(shared), m_shell(shell), m_facts(facts), m_sessions(sessions), m_actions(actions), m_onScreen(onScreen)
{
    makeTimer(m_microTimer, "microOnTimer");
    makeTimer(m_intercomTimer, "intercomTimer");
    makeTimer(m_doorTimer, "doorOpenTimer");
}

LiveViewAudio::~LiveViewAudio() = default;

// Single shot, so that one start gives one time-out: a repeating intercom timer would toggle the
// call button on and off again.
void LiveViewAudio::makeTimer(QTimer& timer, const char* name)
{
    timer.setParent(m_shell.windowWidget());
    timer.setObjectName(QLatin1String(name));
    timer.setSingleShot(true);
}

// Reads the settings afresh, so a changed value counts from the next start of a timer. With a
// default of 60, a missing key is written as 60 and gives 60, "abc" or 0 gives 60 but stays in the
// settings as it is, and 200000 gives 86400.
int LiveViewAudio::timeOutSeconds(const char* key)
{
    tq::ApplSettings settings;
    settings.beginGroup(timeOuts().group());
    const int fallback = timeOuts().fallback(key).toInt();
    if (!settings.contains(QLatin1String(key)))
        settings.setValue(QLatin1String(key), fallback);
    // toInt() gives 0 for text that is no number; ok tells that case, and the test below treats it
    // like a zero or negative value.
    bool ok = false;
    const int seconds = settings.value(QLatin1String(key)).toInt(&ok);
    settings.endGroup();
    // An edited value that is no positive number counts as the default.
    if (!ok || seconds <= 0)
        return fallback;
    return qMin(seconds, kLongestTimeOut);
}

// ---- Elements ----------------------------------------------------------------

bool LiveViewAudio::liveView() const
{
    // The two views with one main image. Slots that answer rings or mirror the main camera's state
    // ask this first, so they leave the actions alone in the Camera Overview.
    const int view = m_shared.state().currentView;
    return view == LiveViewShared::eDefaultView || view == LiveViewShared::eMiniViewer;
}

tq::VideoElement* LiveViewAudio::mainElement() const
{
    // value(0) gives null for an empty list, where at(0) would not be allowed; callers therefore
    // check the result.
    return m_shared.state().views[LiveViewShared::eDefaultView].elements.value(0);
}

tq::VideoElement* LiveViewAudio::miniElement() const
{
    return m_shared.state().views[LiveViewShared::eMiniViewer].elements.value(0);
}

// Also null in the two live views while their image does not exist yet, so a null result does not
// by itself mean the Camera Overview.
tq::VideoElement* LiveViewAudio::currentElement() const
{
    switch (m_shared.state().currentView) {
    case LiveViewShared::eDefaultView:
        return mainElement();
    case LiveViewShared::eMiniViewer:
        return miniElement();
    default:
        return nullptr;
    }
}

// Elements and boxes belong together by index: box i activates element i. A box missing from
// secondList reads as unchecked, and null elements are left out, so callers may use the result
// without a null check.
QList<tq::VideoElement*> LiveViewAudio::activatedOverviewElements() const
{
    const LiveViewShared::ViewRecord& view = m_shared.state().views[LiveViewShared::eCameraOverview];
    QList<tq::VideoElement*> elements;
    for (int i = 0; i < view.elements.size(); ++i) {
        tq::VideoElement* element = view.elements.at(i);
        if (element && boxChecked(view.secondList.value(i)))
            elements.append(element);
    }
    return elements;
}

// ---- Wiring --------------------------------------------------------------------

void LiveViewAudio::connectAudioActions()
{
    // Works in two passes: first the connections of all views are taken away, then those of the
    // current view are made. Each element connection made in the switch below has its disconnect
    // in the first pass; a new one needs the same pair, or it would survive a change of view and
    // an action would reach an image that is no longer shown.
    tq::MenuHandler& handler = m_actions.menuHandler();
    tq::VideoElement* main = mainElement();
    tq::VideoElement* mini = miniElement();
    const LiveViewShared::ViewRecord& overview = m_shared.state().views[LiveViewShared::eCameraOverview];
    for (tq::VideoElement* element : QList<tq::VideoElement*>{ main, mini } + overview.elements)
        hearRefusals(element);

    if (main) {
        handler.disconnectAction(tq::kActionListen, main, SLOT(audioOnOff(bool)));
        handler.disconnectAction(tq::kActionVolumeUp, main, SLOT(volumeUp()));
        handler.disconnectAction(tq::kActionVolumeDown, main, SLOT(volumeDown()));
        handler.disconnectAction(tq::kActionVolume, main, SLOT(setVolume(int)));
        handler.disconnectAction(tq::kActionTalk, main, SLOT(microOn()));
        handler.disconnectAction(tq::kActionTalk, main, SLOT(microOff()));
        handler.disconnectAction(tq::kActionLight, main, SLOT(lightOnOff(bool)));
    }
    // Everything connected below is disconnected first, the Mini Viewer's
    // buttons as well as the main ones: this runs at every change of the
    // main camera and of the view.
    for (EApplAction listen : { tq::kActionListen, tq::kActionListenMini })
        handler.disconnectAction(listen, this, SLOT(audioOnOff(bool)));
    // Push-to-talk has one slot for the press and one for the release, so both have to be removed
    // for each of the two buttons.
    for (EApplAction talk : { tq::kActionTalk, tq::kActionTalkMini }) {
        handler.disconnectAction(talk, this, SLOT(microOn()));
        handler.disconnectAction(talk, this, SLOT(microOff()));
    }
    if (mini) {
        for (EApplAction listen : { tq::kActionListen, tq::kActionListenMini })
            handler.disconnectAction(listen, mini, SLOT(audioOnOff(bool)));
        handler.disconnectAction(tq::kActionVolume, mini, SLOT(setVolume(int)));
        handler.disconnectAction(tq::kActionTalkMini, mini, SLOT(microOn()));
        handler.disconnectAction(tq::kActionTalkMini, mini, SLOT(microOff()));
        for (EApplAction light : { tq::kActionLight, tq::kActionLightMini })
            handler.disconnectAction(light, mini, SLOT(lightOnOff(bool)));
    }
    // Goes through all overview elements, not just the activated ones: a box may have been
    // unchecked since the last run, and its element has to lose its connections too.
    for (tq::VideoElement* element : overview.elements) {
        if (!element)
            continue;
        handler.disconnectAction(tq::kActionTalk, element, SLOT(microOn()));
        handler.disconnectAction(tq::kActionTalk, element, SLOT(microOff()));
        handler.disconnectAction(tq::kActionLight, element, SLOT(lightOnOff(bool)));
    }

    // This object's own slots are connected in whichever view is current; they update the actions
    // and answer a ring, while the sound and microphone are switched by the element connections
    // below.
    for (EApplAction listen : { tq::kActionListen, tq::kActionListenMini })
        handler.connectAction(listen, this, SLOT(audioOnOff(bool)));
    for (EApplAction talk : { tq::kActionTalk, tq::kActionTalkMini }) {
        handler.connectPressedAction(talk, this, SLOT(microOn()));
        handler.connectReleasedAction(talk, this, SLOT(microOff()));
    }

    // An element that does not exist leaves its view with this object's connections only.
    switch (m_shared.state().currentView) {
    case LiveViewShared::eDefaultView:
        if (!main)
            break;
        handler.connectAction(tq::kActionListen, main, SLOT(audioOnOff(bool)));
        handler.connectAction(tq::kActionVolumeUp, main, SLOT(volumeUp()));
        handler.connectAction(tq::kActionVolumeDown, main, SLOT(volumeDown()));
        // The volume slider stands on the Default View's audio bar as well
        // and is enabled with the buttons beside it.
        handler.connectAction(tq::kActionVolume, main, SLOT(setVolume(int)));
        handler.connectPressedAction(tq::kActionTalk, main, SLOT(microOn()));
        handler.connectReleasedAction(tq::kActionTalk, main, SLOT(microOff()));
        handler.connectAction(tq::kActionLight, main, SLOT(lightOnOff(bool)));
        break;
    // The Mini Viewer's image answers both listen and both light actions, but only the Mini
    // push-to-talk button.
    case LiveViewShared::eMiniViewer:
        if (!mini)
            break;
        for (EApplAction listen : { tq::kActionListen, tq::kActionListenMini })
            handler.connectAction(listen, mini, SLOT(audioOnOff(bool)));
        handler.connectAction(tq::kActionVolume, mini, SLOT(setVolume(int)));
        handler.connectPressedAction(tq::kActionTalkMini, mini, SLOT(microOn()));
        handler.connectReleasedAction(tq::kActionTalkMini, mini, SLOT(microOff()));
        for (EApplAction light : { tq::kActionLight, tq::kActionLightMini })
            handler.connectAction(light, mini, SLOT(lightOnOff(bool)));
        break;
    case LiveViewShared::eCameraOverview:
        // Only the activated elements; the others were disconnected above.
        for (tq::VideoElement* element : activatedOverviewElements()) {
            // The boxes are read at the time of this run, so checking or unchecking one changes
            // the wiring only when connectAudioActions() runs again.
            handler.connectPressedAction(tq::kActionTalk, element, SLOT(microOn()));
            handler.connectReleasedAction(tq::kActionTalk, element, SLOT(microOff()));
            handler.connectAction(tq::kActionLight, element, SLOT(lightOnOff(bool)));
        }
        break;
    default:
        break;
    }
    // A call, the microphone and listening end, as the user's click on
    // their buttons ends them, when a user logs on whom their rows do not
    // admit: nothing of them is carried to the next main camera.
    for (EApplAction action : { tq::kActionPickUp, tq::kActionPickUpMini, tq::kActionMicrophone, tq::kActionListen,
                                tq::kActionListenMini })
        handler.tieModeToRow(action);
    // The volume buttons only the Default View's main image answers (the
    // Mini Viewer's has the slider): elsewhere they are not offered, and
    // come back as enabled as the audio allows when that view is shown again.
    handler.disableSilentActions({ tq::kActionVolumeUp, tq::kActionVolumeDown, tq::kActionVolume });
}

// Runs again for the same elements at each rewiring and removes nothing first. The unique
// connection keeps it to one message box for each refusal.
void LiveViewAudio::hearRefusals(tq::VideoElement* element)
{
    if (!element)
        return;
    // Queued: the box waits for the user, the camera's answers do not wait
    // for the box.
    const auto queued = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
    // Being queued, the signal's arguments are copied until the event loop delivers them, so
    // NodeID has to be a type Qt's meta-type system knows.
    QObject::connect(element, &tq::NodeWidget::doorRefused, this, &LiveViewAudio::doorRefused, queued);
    QObject::connect(element, &tq::NodeWidget::lightRefused, this, &LiveViewAudio::lightRefused, queued);
}

// ---- Rings ---------------------------------------------------------------------

bool LiveViewAudio::mainRings() const
{
    // Without a main camera nothing rings, and NodeAlarms is not asked about an empty id.
    const tq::NodeID& main = m_shared.state().mainNode;
    return !main.isEmpty() && tq::NodeAlarms::isAlarming(main, kRing);
}

// The one place that answers a ring, for accepting and declining alike; callers check mainRings()
// beforehand, as there is no check here.
void LiveViewAudio::answerRing(int status)
{
    // A copy rather than a reference, so that the three steps below name the same camera even if
    // one of them leads to a change of the main camera in the shared state.
    const tq::NodeID main = m_shared.state().mainNode;
    m_sessions.acknowledgeNode(main, tq::AlarmEvent::AckStatus(status));
    tq::NodeAlarms::hideNodeAlarm(main, false);
    emit nodeAcknowledgeWanted(main, tq::EAlarmType(kRing));
}

// May be called on any use of audio or microphone: once nothing rings, or when the main camera is
// no door station, it does nothing.
void LiveViewAudio::acceptRingingDoorStation()
{
    if (mainRings() && tq::CoreManager::doorstationNode(m_shared.state().mainNode))
        answerRing(tq::AlarmEvent::eAckCallAccepted);
}

// ---- Helpers -------------------------------------------------------------------

void LiveViewAudio::setChecked(std::initializer_list<EApplAction> actions, bool checked)
{
    // Callers name the main and Mini actions together where both exist, so that the two buttons
    // show the same state after a change of view.
    for (EApplAction action : actions)
        m_actions.setActionChecked(action, checked, true);
}

void LiveViewAudio::stopClickAnimation()
{
    // The same call that starts the animation in microOnOff(), with a duration of 0 in place of
    // the time-out.
    m_actions.animateActionClicked(tq::kActionTalk, 0);
    m_actions.animateActionClicked(tq::kActionTalkMini, 0);
}

void LiveViewAudio::startTimer(QTimer& timer, int seconds)
{
    // Starting a running timer begins its time anew. The limit in timeOutSeconds() keeps the
    // product within an int: 86400 seconds are 86,400,000 ms, far below 2,147,483,647.
    timer.start(seconds * 1000);
}

// ---- Audio and microphone --------------------------------------------------------

void LiveViewAudio::audioOnOff(bool on)
{
    // Only the state of the actions is set here; the sound follows from the element's own
    // audioOnOff slot, connected to the same actions. Switching on answers a ringing door station,
    // switching off does not.
    setChecked({ tq::kActionListen, tq::kActionListenMini }, on);
    if (liveView() && on)
        acceptRingingDoorStation();
}

void LiveViewAudio::microOn()
{
    // Reached by pressing push-to-talk. No timer is started, as the release ends it through
    // microOff().
    setChecked({ tq::kActionMicrophone }, true);
    if (liveView())
        acceptRingingDoorStation();
}

void LiveViewAudio::microOff()
{
    // Serves both the release of push-to-talk and the time-out of the timed microphone, so it also
    // ends the click animation that microOnOff() started.
    stopClickAnimation();
    setChecked({ tq::kActionMicrophone }, false);
}

// The timed microphone. Switching on is skipped while push-to-talk is held or a call is on, since
// those hold the microphone already and the time-out would cut them off.
void LiveViewAudio::microOnOff(bool on)
{
    tq::VideoElement* element = currentElement();
    if (on) {
        const tq::MenuHandler& handler = m_actions.menuHandler();
        const bool talking = handler.actionClicked(tq::kActionTalk) || handler.actionClicked(tq::kActionTalkMini);
        const bool calling =
            m_actions.actionChecked(tq::kActionPickUp) || m_actions.actionChecked(tq::kActionPickUpMini);
        // The Camera Overview has no element to keep the microphone on.
        if (talking || calling || !element)
            return;
        // The element of the previous start may belong to another view. Its connection and this
        // object's are removed first, or the time-out would also reach the old image, or reach the
        // same one twice.
        QObject::disconnect(&m_microTimer, SIGNAL(timeout()), this, nullptr);
        for (tq::VideoElement* other : { mainElement(), miniElement() }) {
            if (other)
                QObject::disconnect(&m_microTimer, SIGNAL(timeout()), other, nullptr);
        }
        // The time-out needs both receivers: this object resets the actions and the animation, the
        // element switches the microphone itself off.
        QObject::connect(&m_microTimer, &QTimer::timeout, this, &LiveViewAudio::microOff);
        QObject::connect(&m_microTimer, SIGNAL(timeout()), element, SLOT(microOff()));
        // One value serves the animation and the timer, so the buttons look pressed for as long as
        // the microphone is on: 60 seconds give 60000 ms for both.
        const int seconds = timeOutSeconds(tq::kMicroOnTimeOut);
        setChecked({ tq::kActionMicrophone }, true);
        m_actions.animateActionClicked(tq::kActionTalk, seconds * 1000);
        m_actions.animateActionClicked(tq::kActionTalkMini, seconds * 1000);
        element->microOn();
        startTimer(m_microTimer, seconds);
        return;
    }
    // Switching off also works without a current element: the action, the animation and the timers
    // are reset in any view, and only the element call is left out.
    setChecked({ tq::kActionMicrophone }, false);
    stopClickAnimation();
    if (element)
        element->microOff(true);
    m_microTimer.stop();
    m_intercomTimer.stop();
}

// ---- Intercom --------------------------------------------------------------------

void LiveViewAudio::pickupPhone(bool on)
{
    // sender() is valid only inside a slot called by a signal, so it is read here and handed on;
    // code that calls directly names the button or action itself.
    pickupPhone(on, sender());
}

// Starting a call answers the ring, sets the time-out and opens sound and microphone; ending it
// undoes both and stops the timers. The listen, talk and microphone actions follow the call in
// either case.
void LiveViewAudio::pickupPhone(bool on, QObject* sender)
{
    if (!liveView())
        return;
    tq::VideoElement* element = currentElement();
    if (on) {
        acceptRingingDoorStation();
        // The time-out works by toggling what the user pressed, so a call for which no pressed
        // button is found gets none.
        if (QAbstractButton* button = m_actions.menuHandler().pressedButton(sender)) {
            // Only this button ends the conversation: a button of an earlier
            // call must not switch it (or the microphone) at the time-out.
            // A tool button ends it through its action, which it follows
            // (toggling the button alone would leave the action and the call
            // on).
            QObject::disconnect(&m_intercomTimer, SIGNAL(timeout()), nullptr, nullptr);
            QObject* toggled = button;
            if (QAction* action = qobject_cast<QAction*>(sender))
                toggled = action;
            // Both QAction and QAbstractButton have a toggle() slot, so the connection by name
            // serves either. The default of 120 seconds fires after 120000 ms.
            QObject::connect(&m_intercomTimer, SIGNAL(timeout()), toggled, SLOT(toggle()));
            startTimer(m_intercomTimer, timeOutSeconds(tq::kIntercomTimeOut));
        }
        if (element) {
            element->microOn();
            element->audioOn(true);
        }
    } else {
        // The timers have to stop when the call ends: toggle() only reverses the state, so a
        // time-out after the end would check the button and start a new call.
        m_microTimer.stop();
        m_intercomTimer.stop();
        if (element) {
            element->microOff(true);
            element->audioOff(true);
        }
    }
    setChecked({ tq::kActionListen, tq::kActionListenMini, tq::kActionTalk, tq::kActionTalkMini,
                 tq::kActionMicrophone },
               on);
}

// Ends an accepted call or declines one that still rings. Which it is depends on the pick-up
// actions, so they are read before they are unchecked.
void LiveViewAudio::hangupPhone()
{
    // Stopped before the view is checked, so that a time-out does not fire later even when hanging
    // up happens outside the two live views.
    m_microTimer.stop();
    m_intercomTimer.stop();
    if (!liveView())
        return;
    setChecked({ tq::kActionTalk, tq::kActionTalkMini, tq::kActionMicrophone }, false);
    if (tq::VideoElement* element = currentElement()) {
        element->microOff(true);
        element->audioOff(true);
    }
    setChecked({ tq::kActionListen, tq::kActionListenMini }, false);
    if (!m_actions.actionChecked(tq::kActionPickUp) && !m_actions.actionChecked(tq::kActionPickUpMini)) {
        // Never accepted: declined, but only while the ring is pending;
        // otherwise there is nothing to answer.
        if (mainRings())
            answerRing(tq::AlarmEvent::eAckCallDeclined);
        // Ends the blinking that enableAudio() started for the ring, also when the ring has gone
        // in the meantime.
        m_actions.stopAnimatingAction(tq::kActionPickUp);
        m_actions.stopAnimatingAction(tq::kActionPickUpMini);
    } else {
        // The call was accepted earlier, so there is no ring to decline and only the pick-up state
        // is reset.
        setChecked({ tq::kActionPickUp, tq::kActionPickUpMini }, false);
    }
}

// ---- Door and light ----------------------------------------------------------------

void LiveViewAudio::openDoor(bool on)
{
    // The door action differs by view: the Mini Viewer has its own, the other views share the main
    // one. Without a button for it the request is dropped, for on and off alike.
    const int view = m_shared.state().currentView;
    const EApplAction door = view == LiveViewShared::eMiniViewer ? tq::kActionDoorOpenerMini : tq::kActionDoorOpener;
    if (!m_actions.menuHandler().abstractButtonForAction(door))
        return;
    // Unchecking sends nothing to the camera; it only stops the timer that would uncheck the
    // action later.
    if (!on) {
        m_doorTimer.stop();
        return;
    }

    QList<tq::VideoElement*> elements;
    QString informative;
    if (view == LiveViewShared::eCameraOverview) {
        // Elements without a door opener are left out, and the question counts the rest: three
        // activated cameras of which two have an opener give "2 door(s) will be opened."
        for (tq::VideoElement* element : activatedOverviewElements()) {
            if (tq::CoreManager::hasDoorOpener(element->getNodeID()))
                elements.append(element);
        }
        if (elements.isEmpty()) {
            // There is no door to open, so the action is unchecked at once; no timer runs yet that
            // would do it.
            setChecked({ tq::kActionDoorOpener, tq::kActionDoorOpenerMini }, false);
            return;
        }
        informative =
            QCoreApplication::translate("OrvaneWindow", "%n door(s) will be opened.", nullptr, elements.size());
    } else if (tq::VideoElement* element = currentElement()) {
        elements.append(element);
    }

    tq::ApplSettings settings;
    const int answer = tq::AskOnceDialog::askAgain(
        m_shell.windowWidget(), QCoreApplication::translate("OrvaneWindow", "Open Door"),
        QCoreApplication::translate("OrvaneWindow", "Do you really want to open the door?"), informative, settings,
        QLatin1String(tq::kOpenDoor), QMessageBox::Yes | QMessageBox::No, QMessageBox::Question);
    // Only the answer 1 opens the door. Any other one takes back the check mark that the click has
    // set.
    if (answer != 1) {
        setChecked({ tq::kActionDoorOpener, tq::kActionDoorOpenerMini }, false);
        return;
    }
    // The same number goes to the elements and to the timer, so the action stays checked for the
    // time asked of the door: 2 seconds by default, 2000 ms on the timer.
    const int seconds = timeOutSeconds(tq::kDoorOpenTime);
    for (tq::VideoElement* element : elements)
        element->openDoor(seconds);
    // Removes the connection of an earlier opening; otherwise each opening would add one more call
    // of closeDoor() at the time-out.
    QObject::disconnect(&m_doorTimer, SIGNAL(timeout()), nullptr, nullptr);
    QObject::connect(&m_doorTimer, &QTimer::timeout, this, &LiveViewAudio::closeDoor);
    startTimer(m_doorTimer, seconds);
    // Opening the door answers the ring like picking up does, but starts no conversation, so the
    // blinking of the pick-up actions is ended here.
    if (mainRings()) {
        answerRing(tq::AlarmEvent::eAckCallAccepted);
        m_actions.stopAnimatingAction(tq::kActionPickUp);
        m_actions.stopAnimatingAction(tq::kActionPickUpMini);
    }
}

// Only unchecks the actions and sends nothing to the camera, which was given the opening time with
// openDoor().
void LiveViewAudio::closeDoor()
{
    setChecked({ tq::kActionDoorOpener, tq::kActionDoorOpenerMini }, false);
}

// Mirrors a reported light state. The buttons stand for the main camera in the two live views, so
// reports about other cameras, or in other views, must not change them.
void LiveViewAudio::lightOn(const tq::NodeID& id, bool on)
{
    if (liveView() && id == m_shared.state().mainNode)
        setChecked({ tq::kActionLight, tq::kActionLightMini }, on);
}

// The same filter as in lightOn(): the door buttons follow the buzzer of the main camera only.
void LiveViewAudio::buzzerReleased(const tq::NodeID& id, bool on)
{
    if (liveView() && id == m_shared.state().mainNode)
        setChecked({ tq::kActionDoorOpener, tq::kActionDoorOpenerMini }, on);
}

void LiveViewAudio::doorRefused(const tq::NodeID& id)
{
    // The door stayed shut: its action does not wait for the time-out.
    if (liveView() && id == m_shared.state().mainNode) {
        // The timer is stopped first, as closeDoor() does its work now and need not run again at
        // the time-out.
        m_doorTimer.stop();
        closeDoor();
    }
    // Outside the check above on purpose of the message: a refusal by an activated overview camera
    // is told as well, though no action is changed for it.
    tellRefused(id, QCoreApplication::translate("OrvaneWindow", "Open Door"),
                QCoreApplication::translate("OrvaneWindow", "%1 refuses the user name and password stored for it, so "
                                                            "the door stays shut. Please enter them again in the "
                                                            "camera's settings."));
}

void LiveViewAudio::lightRefused(const tq::NodeID& id, bool on)
{
    // Here on is the state the light kept, so the action, already switched by the click, goes back
    // to it. Cameras other than the main one only get the message.
    lightOn(id, on);
    tellRefused(id, QCoreApplication::translate("OrvaneWindow", "Light"),
                QCoreApplication::translate("OrvaneWindow", "%1 refuses the user name and password stored for it, so "
                                                            "its light stays as it was. Please enter them again in "
                                                            "the camera's settings."));
}

void LiveViewAudio::tellRefused(const tq::NodeID& id, const QString& title, const QString& text)
{
    // The name is the camera's own text: escaped, and shown as rich text
    // so that the escapes read as the name.
    TqMessageBox box(QMessageBox::Critical, text.arg(tq::CoreManager::nodeNames({ id })), QMessageBox::Ok,
                     m_shell.windowWidget(), title);
    box.setTextFormat(Qt::RichText);
    box.setWindowModal();
    box.ask();
}

// ---- Availability ----------------------------------------------------------------

void LiveViewAudio::enableAudio(const tq::NodeID& id, bool enabled)
{
    const LiveViewShared::State& state = m_shared.state();
    if (!liveView() || id.isEmpty() || id != state.mainNode)
        return;
    // A camera in state 7 counts as unavailable even when enabled is true.
    const bool available = enabled && m_facts.nodeState(id) != 7;
    if (mainRings()) {
        m_actions.startAnimatingAction(tq::kActionPickUp);
        m_actions.startAnimatingAction(tq::kActionPickUpMini);
    }
    // Listening and volume also serve the player, the call actions only the camera. With enabled
    // false and the player shown, available is false and usable true: listen and volume stay
    // enabled, pick-up and hang-up do not.
    const bool usable = available || state.playerShown;
    m_actions.setActionEnabled(tq::kActionListen, usable);
    m_actions.setActionEnabled(tq::kActionListenMini, usable);
    for (EApplAction action : { tq::kActionPickUp, tq::kActionPickUpMini, tq::kActionHangUp, tq::kActionHangUpMini })
        m_actions.setActionEnabled(action, available);

    // Listening was on before this report, so the sound is switched on again for the element shown
    // now, without a new click.
    if (available && (m_actions.actionChecked(tq::kActionListen) || m_actions.actionChecked(tq::kActionListenMini))) {
        {
            // The inner braces end this object's life before the element's sound is switched on
            // below; the actions set in between are the ones it names.
            const tq::StBlockActions blocked(&m_actions.menuHandler(),
                                             { tq::kActionListen, tq::kActionListenMini, tq::kActionMicrophone,
                                               tq::kActionPickUp, tq::kActionPickUpMini });
            setChecked({ tq::kActionListen, tq::kActionListenMini }, true);
            // Listening and microphone on together are taken as a running conversation, so the
            // pick-up actions are shown checked to allow hanging up.
            if (m_actions.actionChecked(tq::kActionMicrophone))
                setChecked({ tq::kActionPickUp, tq::kActionPickUpMini }, true);
        }
        if (tq::VideoElement* element = state.views[state.currentView].elements.value(0)) {
            // False just for the call below and then true, whatever it was before.
            element->audioFlag = false;
            element->audioOn(true);
            element->audioFlag = true;
        }
    }

    for (EApplAction action : { tq::kActionVolumeUp, tq::kActionVolumeDown, tq::kActionVolume })
        m_actions.setActionEnabled(action, usable);
    // The volume comes from a static function, not from this camera's element, so the slider keeps
    // its value when the main camera changes.
    m_actions.menuHandler().setToolBarActionValue(tq::kActionVolume, tq::NodeWidget::volume(), true);
}

// ---- Recording switches ------------------------------------------------------------

void LiveViewAudio::setIntercomMode(bool on)
{
    // Applies to the main camera in the Default View only, and only when it has the property set
    // for door-bell recording; otherwise neither the text nor the menu changes.
    const LiveViewShared::State& state = m_shared.state();
    if (state.currentView != LiveViewShared::eDefaultView || state.mainNode.isEmpty()
        || !m_facts.supportsPropertySet(state.mainNode, tq::EPropertySet(kSetDoorbellRecording)))
        return;
    const QString text = on ? QCoreApplication::translate("OrvaneWindow", "Doorbell recording activated!")
                            : QCoreApplication::translate("OrvaneWindow", "Doorbell recording deactivated!");
    tq::OnScreenHelper::showOnScreenText(m_shell.windowWidget(), m_onScreen.onScreenDisplay(), text, QRect(), true,
                                         2000, Qt::AlignCenter, QPoint(0, 0), true);
    // The menu actions are set as one group, so all twelve modes show the same state.
    for (EControlMode mode = kDoorbellRecordingFirst; mode <= kDoorbellRecordingLast; ++mode)
        m_actions.menuHandler().setMenuActionChecked(mode, on, false);
}

void LiveViewAudio::recordedImage(bool on)
{
    // The recording switches hand the main camera to the sessions in whichever view is current; no
    // action is checked or unchecked here.
    m_sessions.setRecordedImage(m_shared.state().mainNode, on);
}

void LiveViewAudio::recordAudio(bool on)
{
    m_sessions.setAudioRecording(m_shared.state().mainNode, on);
}
