/*
 * Runs the north, panorama, trapezoid and horizon corrections of the main camera as start and stop
 * steps behind checked actions. A start unchecks the competing actions, tests the mounting, and
 * then either shows the control panel or asks for what is still lacking and returns. It is
 * therefore normal for a start to run several times before its panel appears, and each step must
 * tolerate being repeated. cameraOscActiveChanged restarts the north, trapezoid or horizon
 * correction once the camera's own controls have gone. The flag m_dropping links the row ties to
 * the end steps, which then store nothing.
 */
#include "control/LiveViewGeometryCorrections.h"

#include "actiontable/ApplActionIds.h"
#include "menuhandler/MenuHandler.h"
#include "layoutengine/VideoElement.h"
#include "control/LiveViewActions.h"
#include "control/LiveViewCameraFacts.h"
#include "control/LiveViewOnScreen.h"
#include "control/LiveViewSessions.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewViews.h"
#include "deviceproperties/PropertyValues.h"
#include "viewwidgets/OnScreenControl.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "viewwidgets/OnScreenHelper.h"
#include "viewwidgets/OnScreenPictureControl.h"
#include "wizard/CorrectionControls.h"

#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

namespace {

// LiveViewImageActions.cpp defines the same mode and mounting numbers for itself, so a change here
// has to be made there too.
constexpr EControlMode kModeSoftPTZ = 19;
constexpr EControlMode kMountingCeiling = 39;
constexpr EControlMode kMountingWall = 40;
constexpr EControlMode kMountingFloor = 41;
// The stored view the north installation starts from.
constexpr int kNorthPreset = 126;
// How long the confirmation text of finishNorth stays, in milliseconds (3 seconds).
constexpr int kTextMs = 3000;

} // namespace

LiveViewGeometryCorrections::LiveViewGeometryCorrections(LiveViewShared& shared, LiveViewShell& shell,
                                                         LiveViewViews& views, LiveViewCameraFacts& facts,
                                                         LiveViewSessions& sessions, LiveViewActions& actions,
                                                         LiveViewOnScreen& onScreen)
    : m_shared(shared)
    , m_shell(shell)
    , m_views(views)
    , m_facts(facts)
    , m_sessions(sessions)
    , m_actions(actions)
    , m_onScreen(onScreen)
{
}

LiveViewGeometryCorrections::~LiveViewGeometryCorrections() = default;

bool LiveViewGeometryCorrections::inDefaultView() const
{
    return m_shared.state().currentView == LiveViewShared::eDefaultView;
}

tq::VideoElement* LiveViewGeometryCorrections::mainWidget() const
{
    return m_views.mainVideoElement();
}

// Gives lens 0 without a main picture. Callers that must tell the two cases apart test
// mainWidget() as well.
int LiveViewGeometryCorrections::activeLens() const
{
    const tq::VideoElement* main = mainWidget();
    return main ? main->getActiveEye() : 0;
}

// The widget is tested first: without it activeLens() would answer 0, and the facts of lens 0
// could pass for those of a picture that is not there.
bool LiveViewGeometryCorrections::wallMountedMultiDisplay() const
{
    const tq::NodeID& id = m_shared.state().mainNode;
    const int lens = activeLens();
    return mainWidget() && m_facts.hasMultiDisplays(id, lens) && m_facts.mountedAs(id, lens, kMountingWall);
}

void LiveViewGeometryCorrections::uncheck(std::initializer_list<EApplAction> actions)
{
    for (const EApplAction action : actions)
        m_actions.setActionChecked(action, false, false);
}

void LiveViewGeometryCorrections::clearDisplay()
{
    m_onScreen.clearOnScreenDisplay(true, true);
}

// The progress sits 32 pixels above the bottom centre. cameraOscActiveChanged hides it when the
// camera reports the end; kWaitMs is the time given to it otherwise.
void LiveViewGeometryCorrections::showWait()
{
    tq::OnScreenHelper::showOnScreenProgress(m_onScreen.onScreenDisplay(), kWaitMs,
                                             Qt::AlignHCenter | Qt::AlignBottom, QPoint(0, -32));
}

// Only asks for the end and shows the wait. The caller must return afterwards, since the panel can
// be drawn only once the report has come in.
void LiveViewGeometryCorrections::endCameraOsc()
{
    m_sessions.setPanoramaPTZFlag(m_shared.state().mainNode);
    showWait();
}

void LiveViewGeometryCorrections::checkDisplayMode(const QString& mode)
{
    m_actions.menuHandler().setMenuActionChecked(tq::kActionFormat, mode, true, true);
}

// Recognises the compass by its control type, so any picture control on the display counts as one.
bool LiveViewGeometryCorrections::pictureShown() const
{
    const tq::OnScreenDisplay* display = m_onScreen.onScreenDisplay();
    if (!display)
        return false;
    for (tq::OnScreenControl* control : display->controls()) {
        if (dynamic_cast<tq::OnScreenPictureControl*>(control))
            return true;
    }
    return false;
}

bool LiveViewGeometryCorrections::checkCameraOscActive() const
{
    const tq::VideoElement* main = mainWidget();
    if (!main)
        return false;
    // The camera answers for the sub-views the widget shows.
    return main->isCameraOscActive(main->getDisplaySubViewRects());
}

// Chooses the path by camera: several displays on the active lens lead to the north installation,
// which needs a ceiling mounting; otherwise a dual panorama camera gets the panorama installation.
// Everything else has the north action unchecked again. The display test comes first, so a dual
// panorama camera with several displays on that lens takes the north path.
void LiveViewGeometryCorrections::northInstallation(bool start, bool loadPreset)
{
    if (!inDefaultView())
        return;
    if (start) {
        uncheck({ tq::kActionCustomSize, tq::kActionObscuredAreas, tq::kActionImageSize, tq::kActionTrapezoid });
        // Both actions are tied, because either of them can have led to this slot.
        tieToRow(tq::kActionNorthInstallation);
        tieToRow(tq::kActionPanoramaInstallation);
    }
    const tq::NodeID& id = m_shared.state().mainNode;
    if (mainWidget() && m_facts.hasMultiDisplays(id, activeLens())) {
        if (!m_facts.mountedAs(id, activeLens(), kMountingCeiling)) {
            m_actions.setActionChecked(tq::kActionNorthInstallation, false, true);
            return;
        }
        if (start)
            startNorth(loadPreset);
        else
            finishNorth();
        return;
    }
    if (mainWidget() && m_views.mainNodeIsDualPano()) {
        panoramaInstallation(start);
        return;
    }
    m_actions.setActionChecked(tq::kActionNorthInstallation, false, true);
}

// Needs a main widget, which northInstallation has checked. Without a compass it first demands the
// lens-corrected view, then the stored view, and lastly the end of the camera's own controls. If
// those controls come up while a compass is shown, the compass is cleared here; the restart then
// finds none and goes through the view checks again.
void LiveViewGeometryCorrections::startNorth(bool loadPreset)
{
    tq::VideoElement* main = mainWidget();
    const tq::NodeID& id = m_shared.state().mainNode;
    const bool compassShown = pictureShown();
    // Turning the picture redraws the open correction at every step; a
    // compass built anew would lose the arrow the user holds, and the
    // picture would go on turning after its release.
    if (compassShown && !checkCameraOscActive())
        return;
    clearDisplay();
    if (!compassShown) {
        if (m_facts.displayMode(id, activeLens()) != QLatin1String(tq::kDisplayMode_LensCorrB27)) {
            // The compass is drawn once the widget shows the lens-corrected
            // view (edit-context refresh).
            emit displayModeChangeWanted(QString::fromLatin1(tq::kDisplayMode_LensCorrB27), true);
            checkDisplayMode(QString::fromLatin1(tq::kDisplayMode_LensCorrB27));
            return;
        }
        m_actions.setActionChecked(tq::kActionCameraPTZ, true, false);
        // Preset 126 is loaded only if the camera has it. A restart from cameraOscActiveChanged
        // passes loadPreset as true, so the view is loaded again then.
        if (loadPreset && main->presets().contains(kNorthPreset))
            main->loadPreset(kNorthPreset);
    }
    if (checkCameraOscActive()) {
        endCameraOsc();
        return;
    }
    showNorthOrientationControls(m_shell.windowWidget(), main);
}

// The zero movement goes out in both endings, before the north is set. When the correction is
// being dropped, setNorth and the confirmation are left out and just the display is cleared. The
// caller guarantees the widget.
void LiveViewGeometryCorrections::finishNorth()
{
    tq::VideoElement* main = mainWidget();
    main->autoMove(0, 0);
    if (m_dropping) {
        clearDisplay();
        return;
    }
    main->setNorth();
    clearDisplay();
    tq::OnScreenHelper::showOnScreenText(m_shell.windowWidget(), m_onScreen.onScreenDisplay(),
                                         QCoreApplication::translate("OrvaneWindow", "North orientation set!"),
                                         QRect(), true, kTextMs, Qt::AlignTop | Qt::AlignHCenter, QPoint(0, 32),
                                         true);
}

// Starting takes soft PTZ away and draws the controls only if the configuration mode is active and
// the camera's own controls are gone; otherwise it requests the mode and waits, and a later start
// draws them. Ending allows soft PTZ again, leaves the mode if it is still active, and flashes the
// node.
void LiveViewGeometryCorrections::panoramaInstallation(bool start)
{
    tq::VideoElement* main = mainWidget();
    const tq::NodeID& id = m_shared.state().mainNode;
    clearDisplay();
    if (start) {
        m_views.enableSoftPTZ(main, false);
        // Stays false until the end step sets it back to true, so a start needs its matching call
        // with false.
        main->softPTZAllowed = false;
        if (QMenu* menu = m_actions.getSubMenu(tq::kActionFormat))
            menu->hide();
        if (m_views.mainNodePanoConfigActive() && !checkCameraOscActive()) {
            createPanoramaControls(m_shell.windowWidget(), main, -1);
            return;
        }
        main->setPanoViewConfigMode(id, true);
        showWait();
        return;
    }
    m_actions.menuHandler().setMenuActionChecked(kModeSoftPTZ, true, false);
    main->softPTZAllowed = true;
    if (m_views.mainNodePanoConfigActive()) {
        main->setPanoViewConfigMode(id, false);
        showWait();
    }
    // Stored also when the configuration mode had ended already: the
    // camera keeps what the user set up (unless a logon took it back).
    if (!m_dropping)
        m_sessions.flashNodes({ id }, true);
}

// An unsuitable mounting unchecks the action again. On the way to the panel the display mode is
// settled before the camera's own controls, and each of the two ends the call until the start is
// repeated.
void LiveViewGeometryCorrections::trapezoidAdjustment(bool start)
{
    if (!inDefaultView())
        return;
    if (start) {
        uncheck({ tq::kActionCustomSize, tq::kActionObscuredAreas, tq::kActionImageSize, tq::kActionNorthInstallation,
                  tq::kActionHorizon });
        m_actions.menuHandler().tieModeToRow(tq::kActionTrapezoid);
    }
    if (!wallMountedMultiDisplay()) {
        m_actions.setActionChecked(tq::kActionTrapezoid, false, true);
        return;
    }
    // Cleared before start is tested, so this is also all that ending the correction does.
    clearDisplay();
    if (!start)
        return;
    const tq::NodeID& id = m_shared.state().mainNode;
    // Any panorama view will do: the plain one is what is switched to.
    if (!m_facts.panoramaViewShown(id, activeLens())) {
        emit displayModeChangeWanted(QString::fromLatin1(tq::kDisplayMode_Panorama), true);
        checkDisplayMode(QString::fromLatin1(tq::kDisplayMode_Panorama));
        return;
    }
    if (checkCameraOscActive()) {
        endCameraOsc();
        return;
    }
    showPanoramaCorrectionControls(m_shell.windowWidget(), mainWidget());
}

// Works like trapezoidAdjustment but demands no particular display mode, so the camera's own
// controls are the one thing it may have to wait for.
void LiveViewGeometryCorrections::horizontAdjustment(bool start)
{
    if (!inDefaultView())
        return;
    if (start) {
        uncheck({ tq::kActionCustomSize, tq::kActionObscuredAreas, tq::kActionImageSize, tq::kActionNorthInstallation,
                  tq::kActionTrapezoid });
        m_actions.menuHandler().tieModeToRow(tq::kActionHorizon);
    }
    if (!wallMountedMultiDisplay()) {
        m_actions.setActionChecked(tq::kActionHorizon, false, true);
        return;
    }
    clearDisplay();
    if (!start)
        return;
    if (checkCameraOscActive()) {
        endCameraOsc();
        return;
    }
    showMountingCorrectionControls(m_shell.windowWidget(), mainWidget());
}

// Reacts when the controls of the main camera end, not when they appear. The progress is hidden
// before the Format action is tested, so that it goes away even if the user has left that context
// meanwhile.
void LiveViewGeometryCorrections::cameraOscActiveChanged(const tq::NodeID& id, bool active)
{
    if (active || id != m_shared.state().mainNode)
        return;
    tq::OnScreenHelper::hideOnScreenProgress(m_onScreen.onScreenDisplay());
    if (!m_actions.actionChecked(tq::kActionFormat))
        return;
    if (m_actions.actionChecked(tq::kActionNorthInstallation))
        northInstallation(true, true);
    else if (m_actions.actionChecked(tq::kActionTrapezoid))
        trapezoidAdjustment(true);
    else if (m_actions.actionChecked(tq::kActionHorizon))
        horizontAdjustment(true);
}

void LiveViewGeometryCorrections::tieToRow(EApplAction action)
{
    // The leave step runs through the slot, as the user's click would run
    // it; only what it would store is left out. (The horizon and trapezoid
    // corrections store nothing when they end: their ties need no drop.)
    m_actions.menuHandler().tieModeToRow(action, [this] { m_dropping = true; });
}

// The flag is reset after the call, whichever way that returned, so a drop covers this one end
// step and the next correction stores its result as usual. The form with two arguments leaves the
// flag alone.
void LiveViewGeometryCorrections::northInstallation(bool start)
{
    northInstallation(start, true);
    m_dropping = false;
}
