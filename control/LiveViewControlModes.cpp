/*
 * Turns control-mode numbers into menu marks, button states and, when asked, changes on the main
 * camera. Event bar switches and menu entries reach applyControlMode with apply set: modes of
 * other families leave as signals or go to the player, the rest is marked, written to the session
 * through Configurator and committed through m_road. The refreshes go the other way: they read the
 * modes from the session and pass them to the same method with apply off, so marks follow the
 * camera without writing back. The main camera's session and the current view are asked for anew
 * on each call, not kept.
 */
#include "control/LiveViewControlModes.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "controlmodes/ControlModes.h"
#include "cameramanagers/CoreManager.h"
#include "menuhandler/MenuHandler.h"
#include "clipplayer/PlayerAggregate.h"
#include "sessionwindow/SessionConfigurator.h"
#include "layoutengine/VideoElement.h"
#include "CameraPropertyIds.h"
#include "LogQt.h"
#include "control/LiveViewActions.h"
#include "control/WindowSlotOwner.h"
#include "control/LiveViewOnScreen.h"
#include "control/LiveViewCameraFacts.h"
#include "control/LiveViewSessions.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewViews.h"
#include "core/TqPrefsTable.h"
#include "deviceproperties/Properties.h"
#include "guidialogs/StringListChooser.h"
#include "LogStream.h"

#include <QAction>
#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>

using namespace CameraPropertyIds;

namespace {

typedef tq::SessionConfigurator Configurator;

// Family numbers, not modes to apply: currentControlModes compares a mode's parentControlMode with
// them to leave out the family being changed, and switchSensor asks defaultControlMode for a
// family's switch-on mode.
constexpr EControlMode kRecordingFamily = 67;
constexpr EControlMode kVideoMotionFamily = 82;
constexpr EControlMode kPIRFamily = 98;
constexpr EControlMode kNoiseFamily = 104;
constexpr EControlMode kSignalInputFamily = 110;
constexpr EControlMode kTemperatureFamily = 118;
constexpr EControlMode kIlluminationFamily = 124;
// Menu entries that ask for a choice: applyControlMode answers these two with a signal and writes
// no mode to the camera.
constexpr EControlMode kChooseCallTarget = 160;
constexpr EControlMode kChooseEmailAddress = 165;
constexpr EControlMode kVMWindowHighLightMode = 96;
constexpr EControlMode kVMWindowPassiveMode = 97;

// Compared with the main video element's getCamera(), the current view and a view's context, in
// that order.
constexpr int kDualLensCamera = 3;
constexpr int kLayoutCameraOverview = 2;
constexpr int kPlayerContext = 1;

// One row per sensor switch of the Event bar.
struct Sensor
{
    // Handed to defaultControlMode when the sensor is switched on, except for video motion with a
    // session, which takes its saved mode.
    EControlMode family;
    // The mode applied as it stands when the switch goes off.
    EControlMode off;
    // When true, the switch does nothing, not even show its text, on a camera without the events
    // property set.
    bool needsEventSet;
    // QT_TRANSLATE_NOOP only marks the literal for translation, so the table holds the source
    // text; switchSensor passes it through windowText at the moment it is shown.
    const char* textOn;
    const char* textOff;
};

// Indexed directly with the ESensor value, so the rows must stay in the order of that enum; a row
// moved or inserted alone would make a switch act on another sensor.
const Sensor kSensors[] = {
    { kRecordingFamily, 69, true, QT_TRANSLATE_NOOP("OrvaneWindow", "Recording activated!"),
      QT_TRANSLATE_NOOP("OrvaneWindow", "Recording deactivated!") },
    { kVideoMotionFamily, 84, true, QT_TRANSLATE_NOOP("OrvaneWindow", "Video motion detection activated!"),
      QT_TRANSLATE_NOOP("OrvaneWindow", "Video motion detection deactivated!") },
    { kPIRFamily, 100, true, QT_TRANSLATE_NOOP("OrvaneWindow", "PIR detection activated!"),
      QT_TRANSLATE_NOOP("OrvaneWindow", "PIR detection deactivated!") },
    { kNoiseFamily, 106, false, QT_TRANSLATE_NOOP("OrvaneWindow", "Noise detection activated!"),
      QT_TRANSLATE_NOOP("OrvaneWindow", "Noise detection deactivated!") },
    { kSignalInputFamily, 112, false, QT_TRANSLATE_NOOP("OrvaneWindow", "Signal input detection activated!"),
      QT_TRANSLATE_NOOP("OrvaneWindow", "Signal input detection deactivated!") },
    { kTemperatureFamily, 120, false, QT_TRANSLATE_NOOP("OrvaneWindow", "Temperature detection activated!"),
      QT_TRANSLATE_NOOP("OrvaneWindow", "Temperature detection deactivated!") },
    { kIlluminationFamily, 126, false, QT_TRANSLATE_NOOP("OrvaneWindow", "Illumination detection activated!"),
      QT_TRANSLATE_NOOP("OrvaneWindow", "Illumination detection deactivated!") },
};

const auto windowText = &LiveViewPropertyRoad::windowText;

} // namespace

// The facts and sessions roles are not kept here but only handed to m_road, which does the session
// access, commits and texts. The roles are held by reference and must outlive this object.
LiveViewControlModes::LiveViewControlModes(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views,
                                           LiveViewCameraFacts& facts, LiveViewSessions& sessions,
                                           LiveViewActions& actions, LiveViewOnScreen& onScreen)
    : m_shared(shared)
    , m_shell(shell)
    , m_views(views)
    , m_actions(actions)
    , m_road(shared, views, facts, sessions, onScreen)
{
}

bool LiveViewControlModes::isMain(const tq::NodeID& id) const
{
    // The empty test matters when there is no main camera: an empty id would otherwise equal an
    // empty main node and pass as the main camera.
    return !id.isEmpty() && id == m_road.mainNode();
}

bool LiveViewControlModes::dualLens() const
{
    // Without a main video element the answer is false, so menus and marks fall back to the
    // single-lens form.
    const tq::VideoElement* main = m_views.mainVideoElement();
    return main && main->getCamera() == kDualLensCamera;
}

// ---- Applying a mode ---------------------------------------------------------------------

void LiveViewControlModes::applyControlMode(EControlMode mode, bool apply)
{
    const EApplAction action = tq::controlModeAction(mode);
    // Manual alarm and operation mode come before the view test, so they work in whatever view is
    // current; everything below it is dropped outside the default view.
    if (action == tq::kActionManualAlarm) {
        emit manualAlarmWanted(mode);
        return;
    }
    if (action == tq::kActionOperationMode) {
        emit operationModeWanted(mode, false);
        return;
    }
    if (m_shared.state().currentView != LiveViewShared::eDefaultView)
        return;
    if (action == tq::kActionImageQuality) {
        emit imageQualityModeWanted(mode);
        return;
    }
    if (action == tq::kActionFrameRate) {
        emit frameRateModeWanted(mode);
        return;
    }
    // A range test over the enum: the installation and mounting actions must stay contiguous
    // between these two values, or a new action placed among them would be sent out as a mounting
    // mode.
    if (action >= tq::kActionNorthInstallation && action <= tq::kActionMountingLens2) {
        emit mountingModeWanted(mode);
        return;
    }
    if (action == tq::kActionEventFilter || action == tq::kActionPlay || action == tq::kActionTimeRange
        || action == tq::kActionStoryMode) {
        // The player's own modes: nothing goes to the camera.
        m_shell.playerAggregate().setControlMode(mode);
        return;
    }
    if (action == tq::kActionIntercom) {
        applyIntercomMode(mode, apply);
        return;
    }
    if (mode == kChooseCallTarget) {
        emit callActionModeWanted(true);
        return;
    }
    if (mode == kChooseEmailAddress) {
        emit emailActionModeWanted(true);
        return;
    }

    tq::MenuHandler& handler = m_actions.menuHandler();
    // The lens-independent form of the mode. Its action names the tool button to check, while the
    // mode itself names the menu entry, so the modes of both lenses share one button.
    const EControlMode normal = tq::MenuHandler::getNormalControlMode(mode);
    const EApplAction normalAction = tq::controlModeAction(normal);
    const LiveViewPropertyRoad::Session session = m_road.session(m_road.mainNode());
    bool on = !tq::isOffControlMode(mode);
    QVector<EControlMode> tips{ mode };
    if (normalAction == tq::kActionIllumination && dualLens()) {
        // The illumination action stays checked while the other lens is lit.
        const tq::SControlMode* record = tq::controlMode(mode);
        // A mode without a record gives lens -1, for which the other lens is 0.
        const int lens = record ? record->lens : -1;
        const int other = lens == 0 ? 1 : 0;
        const EControlMode otherMode =
            tq::MenuHandler::getEyeControlMode(Configurator::getIlluminationMode(session, other), other);
        if (!on)
            on = !tq::isOffControlMode(otherMode);
        // Keeps lens 0 first in the status tip, whichever lens the mode belongs to.
        tips = lens == 0 ? QVector<EControlMode>{ mode, otherMode } : QVector<EControlMode>{ otherMode, mode };
    }
    emit controlModesStatusTipWanted(tips);
    handler.setMenuActionChecked(mode, true, false);
    m_actions.setActionChecked(normalAction, on, true);
    // Refreshes end here: marks and status tip are set, the camera is untouched.
    if (!apply)
        return;
    if (!session) {
        // No session: nothing to change; the marks come back with the next
        // refresh.
        return;
    }
    applySensorMode(action, mode, normal);
    // Runs even when applySensorMode found the mode already set and wrote nothing.
    m_road.commit(m_road.mainNode(), LiveViewPropertyRoad::eSensorArming);
}

// Writes one sensor mode to the main camera's session without committing; applyControlMode commits
// right after. Each setter also gets the list from currentControlModes, which holds the modes of
// the other sensors beside the new one. Passing nullptr there counts the new mode as selected.
// Actions without a case are ignored.
void LiveViewControlModes::applySensorMode(EApplAction action, EControlMode mode, EControlMode normal)
{
    const LiveViewPropertyRoad::Session session = m_road.session(m_road.mainNode());
    switch (action) {
    case tq::kActionRecording:
        Configurator::setRecordingMode(session, mode, currentControlModes(mode, nullptr));
        emit eventTriggerCheckWanted(mode);
        break;
    case tq::kActionVideoMotion: {
        const int lens = m_road.activeLens();
        // The mode is compared for the active lens first, so choosing the mode that already
        // applies neither rewrites the profile nor asks for the motion windows again.
        if (Configurator::getVideoMotionMode(session, lens, nullptr, Configurator::k_vmProfileName) != mode) {
            Configurator::setVideoMotionMode(session, mode, currentControlModes(mode, nullptr), lens, nullptr,
                                             Configurator::k_vmProfileName);
            emit videoMotionWindowsWanted(0, false);
        }
        break;
    }
    case tq::kActionPIR:
        Configurator::setPIRMode(session, mode, currentControlModes(mode, nullptr));
        break;
    case tq::kActionNoise:
        Configurator::setMicrophoneMode(session, mode, currentControlModes(mode, nullptr));
        break;
    case tq::kActionSignalInput:
        Configurator::setInputMode(session, mode, currentControlModes(mode, nullptr));
        break;
    case tq::kActionTemperature:
        Configurator::setTemperatureMode(session, mode, currentControlModes(mode, nullptr));
        break;
    case tq::kActionIllumination:
    case tq::kActionIlluminationLens1:
    case tq::kActionIlluminationLens2: {
        // The lens comes from the record of the mode as chosen, because normal is the
        // lens-independent form; the comparison and the write then use normal with that lens
        // beside it. Reading the lens from normal could lose which eye was meant.
        const tq::SControlMode* record = tq::controlMode(mode);
        const int lens = record ? record->lens : -1;
        if (Configurator::getIlluminationMode(session, lens) != normal)
            Configurator::setIlluminationMode(session, normal, currentControlModes(normal, nullptr), lens);
        break;
    }
    default:
        break;
    }
}

// Intercom modes are independent ticks, several of which can be on at once, so one entry is added
// or removed and the button shows whether any is left. With apply off only the entry is ticked;
// the button is then left to the caller, as setupDoorStationMenus does after its loop.
void LiveViewControlModes::applyIntercomMode(EControlMode mode, bool apply)
{
    tq::MenuHandler& handler = m_actions.menuHandler();
    if (!apply) {
        handler.setMenuActionChecked(mode, true, true);
        return;
    }
    // The user's click has toggled the entry already.
    bool checked = handler.menuActionChecked(mode);
    handler.setMenuActionChecked(mode, checked, false);
    // The tick is passed along so that an entry just cleared is left out of the list, while the
    // other intercom modes the session reports stay in it.
    const QList<EControlMode> current = currentControlModes(mode, &checked);
    const LiveViewPropertyRoad::Session session = m_road.session(m_road.mainNode());
    Configurator::setIntercomMode(session, mode, current);
    if (!checked) {
        // A cleared entry may not be the last one. Example: 140 and 142 are ticked and 142 is
        // cleared; checked starts false, the loop finds 140 ticked and stops, and the button stays
        // checked. With no tick from 140 to 151 it is unchecked.
        for (EControlMode each = 140; each <= 151 && !checked; ++each)
            checked = handler.menuActionChecked(each);
    }
    m_actions.setActionChecked(tq::kActionIntercom, checked, true);
    m_road.commit(m_road.mainNode(), LiveViewPropertyRoad::eIntercomModes);
}

// Collects the modes to hand to a Configurator setter: the new mode itself, if it is a start event
// and not deselected, then what the session reports for every other supported sensor. The family
// of the new mode is skipped, since its stored value is the one about to be replaced. Recording is
// not collected from the session. Without a session the list holds at most the new mode.
QList<EControlMode> LiveViewControlModes::currentControlModes(EControlMode mode, const bool* selected) const
{
    QList<EControlMode> modes;
    if (tq::isStartEvent(mode) && (!selected || *selected))
        modes.append(mode);
    // An intercom mode stands for itself instead of its parent, so the loop at the end drops just
    // that one mode and keeps its siblings.
    const EControlMode family = tq::isIntercomControlMode(mode) ? mode : tq::parentControlMode(mode);
    const tq::NodeID main = m_road.mainNode();
    const LiveViewPropertyRoad::Session session = m_road.session(main);
    if (!session)
        return modes;
    // These modes are appended as read, with no test for off modes. Video motion is read with lens
    // -1 here, not with the active lens.
    if (family != kVideoMotionFamily && Configurator::supportsVideoMotion(session))
        modes.append(Configurator::getVideoMotionMode(session, -1, nullptr, Configurator::k_vmProfileName));
    if (family != kPIRFamily && Configurator::supportsPIR(session))
        modes.append(Configurator::getPIRMode(session));
    if (family != kNoiseFamily && Configurator::supportsMicrophone(session))
        modes.append(Configurator::getMicrophoneMode(session));
    if (family != kTemperatureFamily && Configurator::supportsTemperature(session))
        modes.append(Configurator::getTemperatureMode(session));
    if (family != kIlluminationFamily && Configurator::supportsIllumination(session))
        modes.append(Configurator::getIlluminationMode(session));
    // A door station contributes its intercom modes in place of the signal input mode, matching
    // the buttons that setupEventMenus shows for either kind of camera.
    const bool doorStation = tq::CoreManager::doorstationNode(main);
    if (!doorStation) {
        if (family != kSignalInputFamily && Configurator::supportsInput(session))
            modes.append(Configurator::getInputMode(session));
        return modes;
    }
    for (const EControlMode intercom : Configurator::getIntercomModes(session, tq::CoreManager::conciergeNode(main),
                                                                      tq::CoreManager::hasKeypad(main))) {
        if (intercom != family)
            modes.append(intercom);
    }
    return modes;
}

// One inner list for a single lens, two for a dual-lens camera, whose lenses have mode numbers of
// their own: the single illumination menu is 126 to 128, the dual ones 131 to 133 and 136 to 138.
// Any other action gives an empty result.
QVector<QList<EControlMode>> LiveViewControlModes::eyeControlModeMenus(EApplAction action) const
{
    const bool dual = dualLens();
    if (action == tq::kActionIllumination)
        return dual ? QVector<QList<EControlMode>>{ { 131, 132, 133 }, { 136, 137, 138 } }
                    : QVector<QList<EControlMode>>{ { 126, 127, 128 } };
    if (action == tq::kActionNorthInstallation)
        return dual ? QVector<QList<EControlMode>>{ { 43, 44, 45 }, { 47, 48, 49 } }
                    : QVector<QList<EControlMode>>{ { 39, 40, 41 } };
    return {};
}

// ---- The Event bar's switches ---------------------------------------------------------------

void LiveViewControlModes::switchSensor(ESensor sensor, bool on)
{
    if (!m_road.inDefaultView())
        return;
    const Sensor& row = kSensors[sensor];
    const tq::NodeID main = m_road.mainNode();
    if (row.needsEventSet && !m_road.supports(main, tq::ePsEvents))
        return;
    m_road.showText(windowText(on ? row.textOn : row.textOff));
    EControlMode mode = row.off;
    if (on && sensor == eVideoMotion) {
        const LiveViewPropertyRoad::Session session = m_road.session(main);
        // Video motion goes back to the mode saved for the active lens rather than a fixed
        // default; without a session there is nothing to look up and the family default is used.
        mode = session ? Configurator::getSavedVideoMotionMode(*session, m_road.activeLens(), nullptr, true,
                                                               Configurator::k_vmProfileName)
                       : tq::defaultControlMode(row.family);
    } else if (on) {
        mode = tq::defaultControlMode(row.family);
    }
    applyControlMode(mode, true);
}

void LiveViewControlModes::setControlMode(QObject* sender)
{
    // Menu entries carry their mode number in the action's data. A null sender or one that is not
    // a QAction is ignored, as no mode can be read from it.
    const QAction* entry = qobject_cast<QAction*>(sender);
    if (!entry)
        return;
    applyControlMode(entry->data().toInt(), true);
}

// ---- Refreshes ----------------------------------------------------------------------------------

void LiveViewControlModes::setupEventMenus(const tq::NodeID& id)
{
    if (!isMain(id) || !m_road.supports(id, tq::ePsEvents))
        return;
    const LiveViewPropertyRoad::Session session = m_road.session(id);
    if (!session)
        return;
    struct Family
    {
        EApplAction action;
        bool supported;
        EControlMode mode;
    };
    // The modes are read for all rows when the table is built, but one is marked only if its
    // sensor is supported; an unsupported sensor is just disabled.
    const Family sensors[] = {
        { tq::kActionVideoMotion, Configurator::supportsVideoMotion(session),
          Configurator::getVideoMotionMode(session, m_road.activeLens(), nullptr, Configurator::k_vmProfileName) },
        { tq::kActionPIR, Configurator::supportsPIR(session), Configurator::getPIRMode(session) },
        { tq::kActionNoise, Configurator::supportsMicrophone(session), Configurator::getMicrophoneMode(session) },
        { tq::kActionSignalInput, Configurator::supportsInput(session), Configurator::getInputMode(session) },
        { tq::kActionTemperature, Configurator::supportsTemperature(session),
          Configurator::getTemperatureMode(session) },
    };
    for (const Family& family : sensors) {
        m_actions.setActionEnabled(family.action, family.supported);
        if (family.supported)
            applyControlMode(family.mode, false);
    }

    tq::MenuHandler& handler = m_actions.menuHandler();
    if (Configurator::supportsIllumination(session)) {
        // The menu is rebuilt before any mode is marked, because a dual-lens camera has other
        // entries than a single-lens one and the marks below must find theirs.
        handler.setToolButtonMenu(tq::kActionIllumination, eyeControlModeMenus(tq::kActionIllumination), this,
                                  "setControlMode()", true, true, false);
        m_actions.setActionEnabled(tq::kActionIllumination, true);
        if (dualLens()) {
            // Both lenses are marked in turn. The button does not depend on the order: with lens 0
            // lit and lens 1 off, the second pass sees lens 0 still lit and keeps it checked.
            for (int lens = 0; lens < 2; ++lens)
                applyControlMode(
                    tq::MenuHandler::getEyeControlMode(Configurator::getIlluminationMode(session, lens), lens), false);
        } else {
            applyControlMode(Configurator::getIlluminationMode(session, m_road.activeLens()), false);
        }
    } else {
        m_actions.setActionEnabled(tq::kActionIllumination, false);
    }

    if (tq::CoreManager::doorstationNode(id)) {
        setupDoorStationMenus(id);
    } else {
        // The reverse of setupDoorStationMenus. The main camera can change from one kind to the
        // other, so each branch must both add its own button and remove the other's.
        m_actions.setActionEnabled(tq::kActionIntercom, false);
        handler.addToolBarAction(tq::kToolbarEvent, tq::kActionSignalInput,
                                 m_actions.getAction(tq::kActionTemperature));
        handler.showToolButtonMenu(tq::kActionSignalInput, true);
        handler.removeToolBarAction(tq::kToolbarEvent, tq::kActionIntercom);
    }

    setupNotificationChecks(id);

    // The video-motion windows' look in the live image.
    if (const tq::StringOptionsProperty* look = m_road.read<tq::StringOptionsProperty>(id, kShowVideoMotionWindows)) {
        // A selected value may be read only when the selection is valid. A value that is neither
        // of the two known ones leaves the marks alone.
        if (look->value().hasValidSelection()) {
            const QString value = look->value().getSelectedValue();
            TQ_LOG(1) << L"OrvaneWindow::setupEventMenus epMotionWinType: " << value;
            if (value == QLatin1String(tq::kVMWindowHighLight))
                handler.setMenuActionChecked(kVMWindowHighLightMode, true, true);
            else if (value == QLatin1String(tq::kVMWindowPassive))
                handler.setMenuActionChecked(kVMWindowPassiveMode, true, true);
        }
    }

    m_actions.setActionEnabled(tq::kActionAnalytics, Configurator::supportsVideoMotionAnalysis(session));
    const bool firmware = tq::CoreManager::nodeUpToDate(
        id, tq::VersionNumber(4, 1, 2, 30), tq::VersionNumber(2147483647, 2147483647, 2147483647, 2147483647));
    m_actions.setActionEnabled(tq::kActionGenerateReferenceImage, firmware);
    m_actions.setActionEnabled(tq::kActionDeleteReferenceImage, firmware);
}

// Puts the intercom button in place of signal input and fills its menu with the modes the station
// supports. It needs an open session, which is dereferenced below; setupEventMenus has checked
// that before calling.
void LiveViewControlModes::setupDoorStationMenus(const tq::NodeID& id)
{
    const LiveViewPropertyRoad::Session session = m_road.session(id);
    tq::MenuHandler& handler = m_actions.menuHandler();
    const bool concierge = tq::CoreManager::conciergeNode(id);
    const bool keypad = tq::CoreManager::hasKeypad(id);
    m_actions.setActionEnabled(tq::kActionIntercom, true);
    applyControlMode(Configurator::getInputMode(session), false);
    handler.removeToolBarAction(tq::kToolbarEvent, tq::kActionSignalInput);
    handler.addToolBarAction(tq::kToolbarEvent, tq::kActionIntercom, m_actions.getAction(tq::kActionTemperature));
    if (!concierge)
        m_actions.setActionEnabled(tq::kActionBellProfiles, true);
    handler.setToolButtonMenu(tq::kActionIntercom, Configurator::getSupportedIntercomModes(*session, concierge, keypad),
                              this, "setControlMode()", true, false, true);
    const QList<EControlMode> current = Configurator::getIntercomModes(session, concierge, keypad);
    for (const EControlMode mode : current)
        applyControlMode(mode, false);
    m_actions.setActionEnabled(tq::kActionIntercom, true);
    // Must be set here: marking the intercom modes above with apply off ticks the entries but
    // leaves the button alone. An empty list unchecks it.
    m_actions.setActionChecked(tq::kActionIntercom, !current.isEmpty(), true);
}

// The play-sound, call and e-mail actions as the camera has them, and the
// sound menus.
void LiveViewControlModes::setupNotificationChecks(const tq::NodeID& id)
{
    const LiveViewPropertyRoad::Session session = m_road.session(id);
    tq::MenuHandler& handler = m_actions.menuHandler();
    QObject* window = m_shell.windowWidget();
    // The object that has the call slot also receives the entries of the play-sound menu, so both
    // slots must live on the same object.
    const QObject* notifications = windowSlotOwner(window, handler, "setCallActionMode()");
    const bool defaultView = m_shared.state().currentView == LiveViewShared::eDefaultView;
    m_actions.setActionEnabled(tq::kActionPlaySound, Configurator::supportsPlaySound(session));

    if (Configurator::supportsCallAction(session)) {
        m_actions.setActionEnabled(tq::kActionCall, true);
        const QStringList entries = Configurator::getVoipMenuEntries(session);
        QString target;
        QString account;
        const EControlMode mode =
            Configurator::getCallActionMode(session, entries, target, account, tq::kOrvaneProfile);
        // The mark is limited to the default view and to cameras without several SIP accounts; the
        // menu below is rebuilt in any case. It uses target and account, which getCallActionMode
        // has filled, so it has to come after that call.
        if (defaultView && !Configurator::isMultiSipAccountCapable(session) && !tq::isOffControlMode(mode)) {
            m_actions.setActionChecked(tq::controlModeAction(mode), true, true);
            handler.setMenuActionChecked(tq::kActionCall, target, true, true);
        }
        handler.setToolButtonMenu(tq::kActionCall, 156, entries, notifications, "setCallActionMode()",
                                  Configurator::createVoipMenuEntry(session, target, account));
    } else {
        m_actions.setActionEnabled(tq::kActionCall, false);
    }

    if (Configurator::supportsEmailAction(session)) {
        m_actions.setActionEnabled(tq::kActionEmail, true);
        tq::ApplSettings settings;
        QString address;
        // The stored address list goes in, and the address to mark in the menu comes back in the
        // last but one argument.
        const EControlMode mode = Configurator::getEmailActionMode(
            session, tq::StringListChooser::getStringList(settings, tq::kEmailAddresses, true), address,
            tq::kOrvaneProfile);
        if (defaultView && !tq::isOffControlMode(mode)) {
            m_actions.setActionChecked(tq::controlModeAction(mode), true, true);
            handler.setMenuActionChecked(tq::kActionEmail, address, true, true);
        }
    } else {
        m_actions.setActionEnabled(tq::kActionEmail, false);
    }

    const tq::StringMultiOptionsProperty* sounds = m_road.read<tq::StringMultiOptionsProperty>(id, kSoundNames);
    // Without the sound list both the play-sound and the alarm-sound menu stay as they were.
    if (!sounds)
        return;
    handler.setToolButtonMenu(tq::kActionPlaySound, sounds, notifications, "setPlaySoundMode()", nullptr, true, true,
                              QString());
    QString sound;
    const EControlMode mode = Configurator::getPlaySoundMode(session, sound, tq::kOrvaneProfile);
    if (defaultView && !tq::isOffControlMode(mode)) {
        m_actions.setActionChecked(tq::controlModeAction(mode), true, true);
        handler.setMenuActionChecked(tq::kActionPlaySound, sound, true, true);
    }
    tq::ApplSettings settings;
    settings.beginGroup(tq::kGroupVideoSources);
    // Groups nest, so the alarm sound is looked up per camera under the video sources; the id is
    // escaped to serve as a group name. Without a stored sound the empty default is passed.
    settings.beginGroup(TqPrefsTable::escapedGroup(id));
    // The camera's own alarm sound is the alarm family's to keep: an entry
    // chosen leaves as alarmSoundWanted.
    handler.setToolButtonMenu(tq::kActionAlarmSound, sounds, this, SLOT(alarmSoundChosen()), nullptr, true, true,
                              settings.value(tq::kAlarmSound, QString()).toString());
}

void LiveViewControlModes::alarmSoundChosen()
{
    // The entry's data is the sound name. Called other than from a QAction's signal, this emits
    // nothing.
    if (const QAction* entry = qobject_cast<const QAction*>(sender()))
        emit alarmSoundWanted(entry->data().toString());
}

// The recording counterpart of setupEventMenus, with the same conditions: main camera, events set,
// session.
void LiveViewControlModes::enableRecordingActions(const tq::NodeID& id)
{
    if (!isMain(id) || !m_road.supports(id, tq::ePsEvents))
        return;
    const LiveViewPropertyRoad::Session session = m_road.session(id);
    if (!session)
        return;
    m_actions.setActionEnabled(tq::kActionRecording, Configurator::supportsRecording(session));
    // On a concierge node the enabled state of audio recording is left as it is.
    if (!tq::CoreManager::conciergeNode(id))
        m_actions.setActionEnabled(tq::kActionAudioRecording, m_road.supports(id, tq::PropertyID(kAudioRecording)));
    tq::MenuHandler& handler = m_actions.menuHandler();
    // Each recording entry is enabled on its own, as cameras differ in the modes they support.
    for (EControlMode mode = 70; mode <= 79; ++mode)
        handler.setMenuActionEnabled(mode, Configurator::controlModeSupported(session, mode));
    applyControlMode(Configurator::getRecordingMode(session), false);
    const tq::StringOptionsProperty* audio = m_road.read<tq::StringOptionsProperty>(id, kAudioRecording);
    // The tests run left to right: a missing property or an invalid selection gives unchecked
    // before the value is read.
    m_actions.setActionChecked(tq::kActionAudioRecording,
                               audio && audio->value().hasValidSelection()
                                   && audio->value().getSelectedValue() == QLatin1String("audio"),
                               true);
    emit recordingTargetWanted();
}

// ---- Microphone ---------------------------------------------------------------------------------

bool LiveViewControlModes::microUsable(const tq::NodeID& id) const
{
    if (!m_road.supports(id, tq::ePsAudio))
        return false;
    const tq::LongOptionsProperty* micro = m_road.read<tq::LongOptionsProperty>(id, kSpeaker);
    return micro && micro->value().count() > 1 && micro->value().hasValidSelection()
        && micro->value().getSelectedValue() != 0;
}

void LiveViewControlModes::enableMicroActions(const tq::NodeID& id)
{
    if (!isMain(id))
        return;
    // Emitted before the audio test, so the audio actions are also refreshed for a main camera
    // without the audio set.
    emit audioActionsWanted(id);
    if (!m_road.supports(id, tq::ePsAudio))
        return;
    const tq::VideoElement* main = m_views.mainVideoElement();
    const bool usable = microUsable(id);
    m_actions.setActionEnabled(tq::kActionAlarmSound, usable && main && main->audioFlag);
    enableMicro(id, usable && main && main->microEnabled());
}

// Enables the talk and microphone actions if wanted and possible; enable alone is not enough. A
// door station counts as usable without the microphone test.
void LiveViewControlModes::enableMicro(const tq::NodeID& id, bool enable)
{
    const LiveViewShared::State& state = m_shared.state();
    const bool usable = enable && (tq::CoreManager::doorstationNode(id) || microUsable(id));
    if (state.currentView == kLayoutCameraOverview) {
        // The overview shows several cameras, so here the actions are only ever enabled: a camera
        // that is not usable must not switch off what another one has enabled. The camera need not
        // be the main one, but must be among the view's nodes.
        if (usable && state.views[LiveViewShared::eCameraOverview].nodes.contains(id)) {
            m_actions.setActionEnabled(tq::kActionTalk, true);
            m_actions.setActionEnabled(tq::kActionMicrophone, true);
        }
        return;
    }
    // While the default view is in the player context the actions stay untouched.
    if (!isMain(id) || state.views[LiveViewShared::eDefaultView].context == kPlayerContext)
        return;
    emit audioActionsWanted(id);
    m_actions.setActionEnabled(tq::kActionTalk, usable);
    m_actions.setActionEnabled(tq::kActionTalkMini, usable);
    m_actions.setActionEnabled(tq::kActionMicrophone, usable);
}

// For the main camera, asks for the audio actions to be refreshed first and then for their
// connection.
void LiveViewControlModes::enableDevice(const tq::NodeID& id)
{
    if (!isMain(id))
        return;
    emit audioActionsWanted(id);
    emit audioActionsConnectWanted();
}

// ---- Slots of the Event bar and the control-mode menus --------------------------------

void LiveViewControlModes::setRecordingMode(bool on) { switchSensor(eRecording, on); }
void LiveViewControlModes::setVideoMotionMode(bool on) { switchSensor(eVideoMotion, on); }
void LiveViewControlModes::setPIRMode(bool on) { switchSensor(ePIR, on); }
void LiveViewControlModes::setMicrophoneMode(bool on) { switchSensor(eNoise, on); }
void LiveViewControlModes::setSignalInputMode(bool on) { switchSensor(eSignalInput, on); }
void LiveViewControlModes::setTemperatureMode(bool on) { switchSensor(eTemperature, on); }
void LiveViewControlModes::setIlluminationMode(bool on) { switchSensor(eIllumination, on); }
// sender() is valid only while a signal is running this slot, so the object is fetched here and
// passed on at once.
void LiveViewControlModes::setControlMode() { setControlMode(sender()); }
