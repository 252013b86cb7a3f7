/*
 * Turns presses of the memory buttons into storing or recalling a camera's PTZ view. A press notes
 * the button's action in the shared window state and starts a single-shot timer; a release while
 * it runs recalls the view, while a timer that runs out stores the current one. Storing goes to
 * two places, a numbered preset of the video element and an entry in the camera's settings, and a
 * recall reads the settings entry first to choose between loading, switching the display mode and
 * reporting that nothing is stored. The noted action must be set before a recall, which does
 * nothing without it.
 */
#include "windows/LiveViewMemoryButtons.h"

#include "actiontable/ApplActionIds.h"
#include "actiontable/ApplActions.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "layoutengine/VideoElement.h"
#include "basis/FourCharEnum.h"
#include "LogQt.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewViews.h"
#include "control/LiveViewCameraFacts.h"
#include "control/LiveViewActions.h"
#include "control/LiveViewOnScreen.h"
#include "core/TqMessageBox.h"
#include "core/TqPrefsTable.h"
#include "guidialogs/AskOnceDialog.h"
#include "guitools/WindowFlags.h"
#include "os/SystemBeep.h"

#include <QAction>
#include <QCoreApplication>
#include <QPoint>
#include <QWidget>

namespace {

// The settings array holds the ten views and the home view behind them.
constexpr int kStoredViews = 10;
// The Default View's tool-bar context of the player, and the presets one.
constexpr int kPlayerContext = 1;
constexpr int kPresetsContext = 5;
// The pending action: load the memory view once the display mode changed.
constexpr int kPendingMemoryView = 20;

const char kOverlay[] = ":/orvane/ico_preset.png";

// The preset number of a memory-button action: 1 to 10 the views, 11 the
// home view.
int presetOf(EApplAction action)
{
    // Counts from 1, while the settings array counts from 0: the third button gives preset 3 but
    // array index 2, and the home view preset 11 but index 10. The two must not be mixed up.
    return action - (tq::kActionMemoryFirst - 1);
}

} // namespace

LiveViewMemoryButtons::LiveViewMemoryButtons(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views,
                                             LiveViewCameraFacts& facts, LiveViewActions& actions,
                                             LiveViewOnScreen& onScreen)
    : m_shared(shared)
    , m_shell(shell)
    , m_views(views)
    , m_facts(facts)
    , m_actions(actions)
    , m_onScreen(onScreen)
{
    QWidget* window = m_shell.windowWidget();
    // The timer is a member and also a child of the window, so this object has to be gone before
    // the window deletes its children.
    m_timer.setParent(window);
    m_timer.setObjectName(QStringLiteral("memoryButtonTimer"));
    m_timer.setSingleShot(true);
    m_timer.setInterval(kHoldMs);
    QObject::connect(&m_timer, &QTimer::timeout, this, &LiveViewMemoryButtons::memoryButtonProgrammed);
}

LiveViewMemoryButtons::~LiveViewMemoryButtons() = default;

// ---- Press, release, hold ---------------------------------------------------------

void LiveViewMemoryButtons::memoryButtonPressed()
{
    // The sender is known only while a slot runs for a signal, so it is fetched here and handed
    // on; a direct call passes null.
    pressed(sender());
}

void LiveViewMemoryButtons::memoryButtonReleased()
{
    released();
}

void LiveViewMemoryButtons::memoryButtonProgrammed()
{
    programmed();
}

void LiveViewMemoryButtons::memoryButtonAction(tq::VideoElement* element, EApplAction action)
{
    // The noted action still counts here: recall returns at once while it is 0, whatever action is
    // passed.
    recall(element, action);
}

void LiveViewMemoryButtons::setHomeView()
{
    setHomeView(sender());
}

void LiveViewMemoryButtons::pressed(const QObject* sender)
{
    LiveViewShared::State& state = m_shared.state();
    // The Default View counts only while its tool bar is not in the player's context; the camera
    // overview counts in any context.
    const bool defaultView = state.currentView == LiveViewShared::eDefaultView &&
                             state.views[LiveViewShared::eDefaultView].context != kPlayerContext;
    // An ignored press leaves the action noted earlier as it is and does not start the timer.
    if (!defaultView && state.currentView != LiveViewShared::eCameraOverview)
        return;
    if (!sender) {
        state.memoryButtonAction = 0;
        return;
    }
    // The sender's object name is the key of its action, so renaming the button's object would cut
    // it off from its view.
    const QString name = sender->objectName();
    EApplAction action = tq::applActionForKey(tq::FourCharEnum(name));
    // Only the memory buttons' codes name a view.
    if (action < tq::kActionMemoryFirst || action > tq::kActionMemoryLast)
        action = 0;
    TQ_LOG(1) << L"OrvaneWindow::memoryButtonPressed '" << name << L"'";
    state.memoryButtonAction = action;
    // Without the right to presets the timer stays off, so the release finds it inactive and
    // recalls nothing. Starting a timer that already runs begins the hold time anew.
    if (action != 0 && m_actions.actionAllowed(tq::kActionPresets))
        m_timer.start(kHoldMs);
}

// Relies on the timer alone to tell a short press from a hold: once it has fired, being
// single-shot, it is inactive and the release does nothing more.
void LiveViewMemoryButtons::released()
{
    const EApplAction action = m_shared.state().memoryButtonAction;
    if (!inButtonView() || action == 0)
        return;
    const Target button = target();
    if (!button.element || button.camera.isEmpty())
        return;
    TQ_LOG(1) << L"OrvaneWindow::memoryButtonReleased";
    // Held for less than the time: a recall. After it the view was stored.
    if (m_timer.isActive()) {
        // Stopped before the recall, or the timeout would follow and overwrite the stored view
        // with the one just loaded.
        m_timer.stop();
        recall(button.element, action);
    }
}

// Runs when the button was held for the full time. A user without the right to store gets neither
// a store nor, on the release, a recall, because the timer is no longer active by then.
void LiveViewMemoryButtons::programmed()
{
    m_timer.stop();
    const EApplAction action = m_shared.state().memoryButtonAction;
    if (!inButtonView() || action == 0 || !m_actions.actionAllowed(tq::kRightStoreViews))
        return;
    const Target button = target();
    if (!button.element || button.camera.isEmpty())
        return;
    // Asked before anything is written, so a refusal leaves the preset and the settings entry as
    // they were.
    if (refusedForDisplayMode(button, action))
        return;
    store(button, action);
}

// ---- Store --------------------------------------------------------------------------

// A view of both lenses or of a multi view cannot be stored: its preset
// would not bring back what the user saw.
bool LiveViewMemoryButtons::refusedForDisplayMode(const Target& button, EApplAction action)
{
    const tq::VideoElement* main = mainElement();
    const bool bothLenses = main && main->getCamera() == tq::NodeWidget::eCameraBoth;
    if (!bothLenses && !m_facts.multiViewShown(button.camera, mainLens()))
        return false;
    // The texts keep the window's translation context.
    TqMessageBox box(QMessageBox::Information,
                     QCoreApplication::translate("OrvaneWindow",
                                                 "Sorry, PTZ views cannot be stored for current display mode!"),
                     QMessageBox::Ok, m_shell.windowWidget(),
                     QCoreApplication::translate("OrvaneWindow", "PTZ Views"));
    box.setWindowModal();
    box.ask();
    m_actions.animateActionClicked(action, 0);
    return true;
}

// Expects a target with an element and a camera, which programmed has checked. An earlier view of
// the same button is overwritten without a question.
void LiveViewMemoryButtons::store(const Target& button, EApplAction action)
{
    const int preset = presetOf(action);
    button.element->storePreset(preset);
    TQ_LOG(1) << L"OrvaneWindow::memoryButtonProgrammed " << preset;
    m_actions.animateActionOnce(action);
    tq::SystemBeep::instance()->beep();
    m_onScreen.showCommitText(action == tq::kActionHomeView
                                 ? QCoreApplication::translate("OrvaneWindow", "Home View stored!")
                                 : QCoreApplication::translate("OrvaneWindow", "View %1 stored!").arg(preset));
    // The overlay marks a numbered button as holding a view; the home view's button does not get
    // one.
    if (action != tq::kActionHomeView)
        m_actions.setActionOverlay(action, QString::fromLatin1(kOverlay), Qt::AlignBottom | Qt::AlignHCenter,
                                   QPoint());

    // The display mode and the position are kept beside the element's own preset, because recall
    // compares the mode and sets the position itself.
    StoredView view;
    view.displayMode = m_facts.displayMode(button.camera, mainLens());
    button.element->applicationPTZValues(view.pan, view.tilt, view.zoom);
    writeView(button.camera, action, view);
}

// Groups, array name and index must match those in storedView, or a stored view is not found
// again.
void LiveViewMemoryButtons::writeView(const tq::NodeID& camera, EApplAction action, const StoredView& view) const
{
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupVideoSources);
    settings.beginGroup(TqPrefsTable::escapedGroup(camera));
    // With a fixed size of 10 the recorded count does not depend on which button was stored last.
    // The home view at index 10 lies just past that count, which is why the reader must not go by
    // it.
    settings.beginWriteArray(tq::kPresetViews, kStoredViews);
    settings.setArrayIndex(action - tq::kActionMemoryFirst);
    settings.setValue(tq::kDisplayMode, view.displayMode);
    settings.setValue(tq::kSoftPTZ_Pan, double(view.pan));
    settings.setValue(tq::kSoftPTZ_Tilt, double(view.tilt));
    settings.setValue(tq::kSoftPTZ_Zoom, double(view.zoom));
    settings.endArray();
    settings.endGroup();
    settings.endGroup();
}

// Accepts entries 0 to 10, where 10 is the home view. Anything outside, or an empty camera, gives
// back a default view without touching the settings.
LiveViewMemoryButtons::StoredView LiveViewMemoryButtons::storedView(const tq::NodeID& camera, int entry)
{
    StoredView view;
    if (camera.isEmpty() || entry < 0 || entry > kStoredViews)
        return view;
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupVideoSources);
    settings.beginGroup(TqPrefsTable::escapedGroup(camera));
    // One entry by its index: the array's count plays no part.
    settings.beginReadArray(tq::kPresetViews);
    settings.setArrayIndex(entry);
    // Any key under the entry counts as stored. The values could not tell, since a missing
    // position reads as 0.0, just like a view stored at 0.0.
    view.stored = !settings.childKeys().isEmpty();
    view.displayMode = settings.value(tq::kDisplayMode).toString();
    view.pan = settings.value(tq::kSoftPTZ_Pan, 0.0).toFloat();
    view.tilt = settings.value(tq::kSoftPTZ_Tilt, 0.0).toFloat();
    view.zoom = settings.value(tq::kSoftPTZ_Zoom, 0.0).toFloat();
    settings.endArray();
    settings.endGroup();
    settings.endGroup();
    return view;
}

// ---- Recall -------------------------------------------------------------------------

void LiveViewMemoryButtons::recall(tq::VideoElement* element, EApplAction action)
{
    const LiveViewShared::State& state = m_shared.state();
    if (!element || state.memoryButtonAction == 0 || !m_actions.actionAllowed(tq::kActionPresets))
        return;
    const int preset = presetOf(action);
    // The camera's own view: the element shows other cameras as well, and
    // its presets go with the program.
    const tq::NodeID camera = element->getNodeID();
    const StoredView view = storedView(camera, action - tq::kActionMemoryFirst);
    // The home view has a fallback, the centred full image, so it works for a camera without a
    // stored one; the other buttons only explain themselves.
    if (!view.stored) {
        if (action == tq::kActionHomeView)
            element->centerFullImage();
        else
            showHint();
        return;
    }
    TQ_LOG(1) << L"OrvaneWindow::memoryButton: " << preset;
    if (state.currentView == LiveViewShared::eDefaultView)
        m_onScreen.showCommitText(action == tq::kActionHomeView
                                     ? QCoreApplication::translate("OrvaneWindow", "Load Home View!")
                                     : QCoreApplication::translate("OrvaneWindow", "Load view %1!").arg(preset));

    if (switchesDisplayMode(camera, view)) {
        // The view is loaded when the camera reports the new display mode.
        TQ_LOG(1) << L"OrvaneWindow::memoryButtonReleased - switch display view: "
                  << m_facts.displayMode(camera, -1) << L" -> " << view.displayMode;
        element->softZoomOff(true);
        // Set before the signal, because a directly connected slot runs inside the emit and may
        // already need the pending action.
        m_shared.state().pendingAction = kPendingMemoryView;
        emit displayModeWanted(view.displayMode, true);
        return;
    }
    // Counterpart of store: first the element's preset by its number, then the position from the
    // settings, which is applied last.
    element->loadPreset(preset);
    element->setApplicationPTZ(view.pan, view.tilt, view.zoom);
}

// Only the Default View switches the camera's display mode for a view.
bool LiveViewMemoryButtons::switchesDisplayMode(const tq::NodeID& camera, const StoredView& view) const
{
    // A view stored without a display mode is loaded in whatever mode is shown.
    return !view.displayMode.isEmpty() && view.displayMode != m_facts.displayMode(camera, mainLens()) &&
           m_shared.state().currentView == LiveViewShared::eDefaultView;
}

// How to store a view is told only to a user who may store one.
void LiveViewMemoryButtons::showHint()
{
    QWidget* window = m_shell.windowWidget();
    tq::ApplSettings settings;
    QString howToStore;
    if (m_actions.actionAllowed(tq::kRightStoreViews))
        howToStore = QCoreApplication::translate(
            "OrvaneWindow", "In order to store a PTZ view hold the button pressed for longer than 2 seconds.");
    tq::AskOnceDialog::askAgain(
        window, QCoreApplication::translate("OrvaneWindow", "PTZ Views"),
        QCoreApplication::translate("OrvaneWindow", "There is yet no PTZ view stored for this button."), howToStore,
        settings, QString::fromLatin1(tq::kViewNotStored), QMessageBox::Ok, QMessageBox::Information,
        tq::sheetDialogFlags(window));
}

// ---- Home view and presets context -------------------------------------------------

void LiveViewMemoryButtons::setHomeView(const QObject* sender)
{
    const QObject* home = m_actions.getAction(tq::kActionHomeView);
    // Accepts only the home view's own action. The null test comes first, as a missing sender
    // would otherwise match a missing action.
    if (!sender || sender != home)
        return;
    m_actions.animateActionClicked(tq::kActionHomeView, 100);
    const Target button = target();
    if (!button.element || button.camera.isEmpty())
        return;
    // The home view works from the start, and a display-mode switch on the
    // way loads the home view, not the button pressed before.
    m_shared.state().memoryButtonAction = tq::kActionHomeView;
    recall(button.element, tq::kActionHomeView);
}

// Switching off enables the home view and camera PTZ actions again and sets context 0; switching
// on leaves their state alone. The eye frame is asked for only while the player is hidden.
void LiveViewMemoryButtons::setPresetsContext(bool on)
{
    if (!on) {
        m_actions.setActionEnabled(tq::kActionHomeView, true);
        m_actions.setActionEnabled(tq::kActionCameraPTZ, true);
    }
    m_actions.setToolBarContext(on ? kPresetsContext : 0);
    if (on && !m_shared.state().playerShown)
        emit activeEyeFrameWanted();
}

// ---- The element worked on ---------------------------------------------------------

bool LiveViewMemoryButtons::inButtonView() const
{
    const int view = m_shared.state().currentView;
    return view == LiveViewShared::eDefaultView || view == LiveViewShared::eCameraOverview;
}

// Gives an empty target in other views, and one without a camera when no element has the focus, so
// callers check both parts. In the Default View the camera is the main node, which can differ from
// the one its element shows; recall therefore asks the element.
LiveViewMemoryButtons::Target LiveViewMemoryButtons::target() const
{
    Target button;
    const LiveViewShared::State& state = m_shared.state();
    if (state.currentView == LiveViewShared::eDefaultView) {
        button.element = mainElement();
        button.camera = state.mainNode;
    } else if (state.currentView == LiveViewShared::eCameraOverview) {
        button.element = m_views.focusedVideoElement();
        if (button.element)
            button.camera = button.element->getNodeID();
    }
    return button;
}

tq::VideoElement* LiveViewMemoryButtons::mainElement() const
{
    // An empty element list gives null here, not an invalid access, so callers must test the
    // result.
    return m_shared.state().views[LiveViewShared::eDefaultView].elements.value(0);
}

int LiveViewMemoryButtons::mainLens() const
{
    // Without a main element the lens is -1, the value recall also passes when it logs a camera's
    // display mode.
    const tq::VideoElement* main = mainElement();
    return main ? main->getActiveEye() : -1;
}
