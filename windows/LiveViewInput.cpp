/*
 * Turns key, wheel and joystick input into actions on the live view. A key press runs through a
 * chain of handlers and stops at the first that takes it; a press that none takes is marked
 * ignored. Digits and joystick buttons share one path: the press stores the chosen action in the
 * shared state and may start a hold timer, the release emits memoryButtonReleased. A digit's
 * release is first held back briefly, because a repeating key can arrive as pairs of release and
 * press that must not count as separate presses.
 */
#include "windows/LiveViewInput.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettings.h"
#include "layoutengine/VideoElement.h"
#include "LogQt.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewViews.h"
#include "control/LiveViewActions.h"
#include "control/LiveViewOnScreen.h"
#include "flow/StreamingEngineAudioSingleton.h"
#include "flowengine/StreamingEngineAudioSettings.h"
#include "guidevices/QJoyStickAxisMotionEvent.h"
#include "guidevices/QJoyStickButtonPressEvent.h"
#include "guidevices/QJoyStickButtonReleaseEvent.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

namespace {

constexpr int kHoldMs = 2000;
const char kMemoryButtonTimer[] = "memoryButtonTimer";
const char kSequencerTimer[] = "sequencerTimer";

// The modifier keys held; the keypad's own flag is none of them.
Qt::KeyboardModifiers heldModifiers(const QKeyEvent* event)
{
    // Keypad digits arrive with KeypadModifier set; without this mask they would fail
    // pressMemoryKey's test for no modifier.
    return event->modifiers() & ~Qt::KeypadModifier;
}

bool isDigit(const QKeyEvent* event)
{
    return event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9;
}

// " -> 0x31 / 0x0": the key and the modifiers in hexadecimal.
QString keyText(const QKeyEvent* event)
{
    return QStringLiteral(" -> 0x%1 / 0x%2")
        .arg(QString::number(event->key(), 16), QString::number(int(event->modifiers()), 16));
}

} // namespace

LiveViewInput::LiveViewInput(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views,
                             LiveViewActions& actions, LiveViewOnScreen& onScreen)
    : m_shared(shared), m_shell(shell), m_views(views), m_actions(actions), m_onScreen(onScreen)
{
    m_heldRelease.setSingleShot(true);
    // An interval of 0 fires once the events already waiting have been handled, which gives a
    // queued repeat press the chance to cancel the release.
    m_heldRelease.setInterval(0);
    connect(&m_heldRelease, &QTimer::timeout, this, &LiveViewInput::runHeldRelease);
}

// ---- Keys -----------------------------------------------------------------------------

bool LiveViewInput::keyPress(QKeyEvent* event)
{
    TQ_LOG(1) << L"OrvaneWindow::keyPressEvent " << keyText(event);
    // The order counts: isRepeatOfHeldRelease can emit a pending release, and a press flagged as
    // auto-repeat must not trigger that.
    if (event->isAutoRepeat() || isRepeatOfHeldRelease(event)) {
        event->ignore();
        return false;
    }
    // The order sets the priority: the viewer gets what the window's own keys left over, so a
    // digit taken as a memory key does not reach it.
    if (leaveFullScreen(event) || pressMemoryKey(event) || pauseSequencer(event) || keyToViewer(event))
        return true;
    event->ignore();
    return false;
}

bool LiveViewInput::leaveFullScreen(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape)
        return false;
    const Qt::WindowStates state = m_shell.windowWidget()->windowState();
    const Qt::WindowStates large = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (!(state & large))
        return false;
    // Both flags are cleared together, so a window that is maximised and full screen goes straight
    // to normal size; other state bits are kept.
    m_shell.setFullScreen(state & ~large, state);
    event->accept();
    return true;
}

bool LiveViewInput::pressMemoryKey(QKeyEvent* event)
{
    if (!isDigit(event) || heldModifiers(event) != Qt::NoModifier ||
        m_shared.state().currentView != LiveViewShared::eDefaultView ||
        !m_actions.actionEnabled(tq::kActionPresets))
        return false;
    const QTimer* timer = m_shell.windowTimer(kMemoryButtonTimer);
    // A second digit while one is held changes nothing.
    if (!timer || !timer->isActive()) {
        const int digit = event->key() - Qt::Key_0;
        // Keys 1 to 9 give offsets 0 to 8 and key 0 gives 9, so 0 stands for the tenth memory
        // button.
        m_shared.state().memoryButtonAction = tq::kActionMemoryFirst + (digit == 0 ? 9 : digit - 1);
        // The timer tells a short press (a recall, for whoever may use the
        // views) from holding (a store, which asks its own right).
        if (m_actions.actionAllowed(tq::kActionPresets))
            startHoldTimer();
    }
    event->accept();
    return true;
}

// Ctrl+Space pauses or resumes the sequencer. Pausing stops the timer but does not uncheck the
// action here, and the checked action is what lets the same keys resume it. The action is animated
// while paused.
bool LiveViewInput::pauseSequencer(QKeyEvent* event)
{
    const int view = m_shared.state().currentView;
    if (event->key() != Qt::Key_Space || heldModifiers(event) != Qt::ControlModifier ||
        view == LiveViewShared::eCameraOverview || !m_actions.actionChecked(tq::kActionSequencer))
        return false;
    QTimer* timer = m_shell.windowTimer(kSequencerTimer);
    if (timer && timer->isActive()) {
        m_actions.startAnimatingAction(tq::kActionSequencer);
        timer->stop();
    } else {
        m_actions.stopAnimatingAction(tq::kActionSequencer);
        // Without an argument, start() keeps the interval the timer already has.
        if (timer)
            timer->start();
    }
    event->accept();
    return true;
}

bool LiveViewInput::keyToViewer(QKeyEvent* event)
{
    tq::VideoElement* element = viewElement(m_shared.state().currentView);
    if (!element || m_shared.state().currentView == LiveViewShared::eCameraOverview)
        return false;
    if (!element->keyPressed(event))
        return false;
    event->accept();
    return true;
}

bool LiveViewInput::keyRelease(QKeyEvent* event)
{
    TQ_LOG(1) << L"OrvaneWindow::keyReleaseEvent " << keyText(event);
    if (event->isAutoRepeat()) {
        event->ignore();
        return false;
    }
    // A release held back before this one was no repeat: it comes first.
    if (m_heldRelease.isActive())
        runHeldRelease();
    const bool defaultView = m_shared.state().currentView == LiveViewShared::eDefaultView;
    // Modifiers are not tested here, unlike in pressMemoryKey, so a digit let go while Ctrl is
    // down still ends the press.
    if (defaultView && isDigit(event)) {
        if (!holdDigitRelease(event))
            emit memoryButtonReleased();
        event->accept();
        return true;
    }
    tq::VideoElement* main = viewElement(LiveViewShared::eDefaultView);
    if (defaultView && main && main->keyReleased(event)) {
        event->accept();
        return true;
    }
    if (audioDiagnostics(event))
        return true;
    event->ignore();
    return false;
}

bool LiveViewInput::holdDigitRelease(QKeyEvent* event)
{
    // A timestamp of 0 gives nothing to recognise a repeat by, so the caller emits the signal at
    // once.
    if (event->timestamp() == 0)
        return false;
    m_heldKey = event->key();
    m_heldTimestamp = event->timestamp();
    m_heldRelease.start();
    return true;
}

// Any other press lets a held release run first.
bool LiveViewInput::isRepeatOfHeldRelease(const QKeyEvent* event)
{
    if (!m_heldRelease.isActive())
        return false;
    // Release and press of a repeat carry the same key and time. Key 5 released and pressed at
    // 1000 cancels out: no signal is sent and a running hold timer goes on. A press at 1040 sends
    // the held release first, if it is still waiting, and then counts as a new press.
    if (event->key() == m_heldKey && event->timestamp() == m_heldTimestamp) {
        m_heldRelease.stop();
        TQ_LOG(1) << L"OrvaneWindow::keyPressEvent - repeat of a held key";
        return true;
    }
    runHeldRelease();
    return false;
}

void LiveViewInput::runHeldRelease()
{
    // Direct calls come while the timer is still pending; without the stop its timeout would emit
    // the signal a second time.
    m_heldRelease.stop();
    emit memoryButtonReleased();
}

// The event's flag stays as it arrived.
bool LiveViewInput::audioDiagnostics(QKeyEvent* event)
{
    // This is an equality, not a bit test, so Ctrl+Shift+Alt does not match. In the default view
    // the main element has already declined the key by now.
    if (heldModifiers(event) != (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_U:
        reloadAudioConfig();
        return true;
    case Qt::Key_Z:
        toggleAudioProcessing();
        return true;
    case Qt::Key_I:
        logAudioInfos();
        return true;
    default:
        return false;
    }
}

// ---- Wheel and joystick ------------------------------------------------------------

void LiveViewInput::wheel(QWheelEvent* event)
{
    tq::VideoElement* main = viewElement(LiveViewShared::eDefaultView);
    const bool defaultView = m_shared.state().currentView == LiveViewShared::eDefaultView;
    // The order of the tests keeps the element from being called outside the default view or when
    // it is null; the wheel event is then marked as not accepted.
    event->setAccepted(defaultView && main && main->mouseWheeled(event));
}

void LiveViewInput::joyStickButtonPress(QJoyStickButtonPressEvent* event)
{
    TQ_LOG(1) << L"OrvaneWindow::joyStickButtonPressEvent " << event->button();
    const int button = event->button();
    // A button reported held at the device's start is no press.
    if (!inButtonView() || (event->flags() & QJoyStickButtonEvent::InitialState) || button < 0 || button > 9) {
        event->ignore();
        return;
    }
    // Buttons count from 0 where the keys count from 1: button 0 chooses the same action as key 1,
    // and button 9 the same as key 0.
    m_shared.state().memoryButtonAction = tq::kActionMemoryFirst + button;
    startHoldTimer();
    event->accept();
}

void LiveViewInput::joyStickButtonRelease(QJoyStickButtonReleaseEvent* event)
{
    TQ_LOG(1) << L"OrvaneWindow::joyStickButtonReleaseEvent " << event->button();
    // An action of 0 stands for no button chosen, so a release with nothing pending is refused.
    if (!inButtonView() || m_shared.state().memoryButtonAction == 0) {
        event->ignore();
        return;
    }
    emit memoryButtonReleased();
    event->accept();
}

void LiveViewInput::joyStickAxisMotion(QJoyStickAxisMotionEvent* event)
{
    const int view = m_shared.state().currentView;
    if (view == LiveViewShared::eMiniViewer) {
        event->ignore();
        return;
    }
    // The default view's first element gets the axis whatever has the focus; the other views that
    // reach this line use the focused element. If the element declines, the event's flag stays as
    // it arrived.
    tq::VideoElement* element =
        view == LiveViewShared::eDefaultView ? viewElement(view) : m_views.focusedVideoElement();
    if (element && element->joyStickAxisMoved(event))
        event->accept();
}

// ---- Audio diagnostics -------------------------------------------------------------

void LiveViewInput::toggleAudioProcessing()
{
    tq::StreamingEngineAudioSingleton& engine = tq::StreamingEngineAudioSingleton::instance();
    const bool on = !engine.audioProcessing();
    engine.setAudioProcessing(on);
    m_onScreen.showCommitText(QCoreApplication::translate("OrvaneWindow", "Audio processing: ") +
                             (on ? QCoreApplication::translate("OrvaneWindow", "enabled")
                                 : QCoreApplication::translate("OrvaneWindow", "disabled")));
}

void LiveViewInput::reloadAudioConfig()
{
    tq::ApplSettings settings;
    settings.sync();
    tq::loadStreamingEngineAudioSettings(settings);
    m_onScreen.showCommitText(QCoreApplication::translate("OrvaneWindow", "Audio config reloaded..."));
}

void LiveViewInput::logAudioInfos()
{
    // One write under the log's mutex, only when the log takes debug lines.
    if (tq::LogQt::instance().accepts(1)) {
        tq::LogLine line(1);
        tq::StreamingEngineAudioSingleton::instance().printInfos(line.stream());
    }
    m_onScreen.showCommitText(QCoreApplication::translate("OrvaneWindow", "Audio infos logged."));
}

// ---- Helpers -----------------------------------------------------------------------

void LiveViewInput::startHoldTimer()
{
    // Starting a running timer restarts it, so a second joystick button begins a new 2000 ms;
    // pressMemoryKey tests isActive() first to avoid that.
    if (QTimer* timer = m_shell.windowTimer(kMemoryButtonTimer))
        timer->start(kHoldMs);
}

bool LiveViewInput::inButtonView() const
{
    // Joystick buttons also work in the camera overview, where pressMemoryKey refuses the digit
    // keys.
    const int view = m_shared.state().currentView;
    return view == LiveViewShared::eDefaultView || view == LiveViewShared::eCameraOverview;
}

tq::VideoElement* LiveViewInput::viewElement(int view) const
{
    // value(0) gives null when the view has no elements, so callers must test the result. The view
    // number itself is not checked and must be a valid index.
    return m_shared.state().views[view].elements.value(0);
}
