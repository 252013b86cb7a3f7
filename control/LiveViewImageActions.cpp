/*
 * Enables the image and format actions of the main camera, fills their menus, resets the image
 * settings and follows the size of incoming frames. enable() is the central step: it reads the
 * camera's properties for the active lens, then fills the display-mode menu and branches into the
 * menus for one or several displays. frameSizeChanged fills the display-mode menu again, because
 * its sub-view entries depend on a picture, and completes a pending change of resolution. Whatever
 * belongs to other owners, such as mounting checks or exposure windows, is requested by signals.
 */
#include "control/LiveViewImageActions.h"

#include "actiontable/ApplActionIds.h"
#include "actiontable/ApplActions.h"
#include "appsettings/ApplSettingsKeys.h"
#include "cameramanagers/CoreManager.h"
#include "menuhandler/MenuHandler.h"
#include "layoutengine/VideoElement.h"
#include "basis/DisplayNames.h"
#include "CameraPropertyIds.h"
#include "LogQt.h"
#include "control/LiveViewActions.h"
#include "control/LiveViewControlModes.h"
#include "control/LiveViewOnScreen.h"
#include "control/LiveViewPropertyRoad.h"
#include "control/LiveViewCameraFacts.h"
#include "control/LiveViewSessions.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewSubViews.h"
#include "control/LiveViewViews.h"
#include "control/WindowSlotOwner.h"
#include "core/TqPrefsTable.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyValues.h"
#include "devicedriverkit/INodeConfigSession.h"
#include "viewwidgets/OnScreenHelper.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

using namespace CameraPropertyIds;

namespace {

// Tool bar contexts. In the player context several image and format steps are skipped; the format
// context is the one in which a panorama change refreshes the actions.
constexpr int kPlayerContext = 1;
constexpr int kFormatContext = 4;

constexpr EControlMode kModeSeparator = 1;
constexpr EControlMode kModeExposure = 10;
// The sync entry depends on the active lens: 17 while lens 0 is active, 16 otherwise. fillPTZMenu
// adds it, and singleDisplay and multiDisplayMenus must pick the same number to enable it.
constexpr EControlMode kModeSyncOtherLens = 16;
constexpr EControlMode kModeSyncLens0 = 17;
constexpr EControlMode kModeZoomOnClick = 18;
constexpr EControlMode kModeSoftPTZ = 19;
constexpr EControlMode kModeStopMove = 23;
constexpr EControlMode kMountingCeiling = 39;
constexpr EControlMode kMountingWall = 40;
constexpr EControlMode kMountingFloor = 41;

// Firmware up to this one cannot obscure areas of a lens-corrected picture.
const tq::VersionNumber kLensCorrectedAreasVersion(3, 5, 2, 23);

// The four image values: the property and its two adjustment actions, in
// the order they are tested and reset.
struct Adjustment
{
    quint32 property;
    EApplAction more;
    EApplAction less;
};
// In each row the first action raises the value and the second lowers it: brightness has 178 and
// 179. enableAdjustments and resetImage both walk this table, so a new row is enabled and reset
// without further code.
const Adjustment kAdjustments[] = {
    { kSaturation, 176, 177 },
    { kBrightness, 178, 179 },
    { kBacklight, 180, 181 },
    { kSharpness, 182, 183 },
};

// The view movements of a panorama camera (118), by mounting.
const QList<EControlMode> kCeilingMovements = { 24, 26, 27, 28, 1, 23, 1, 29, 30, 31, 32, 1, 37 };
// Differs from the ceiling list in the first entry (25 for 24) and in 33 to 36 for 29 to 32. The 1
// is the separator and 23 the stop entry, which multiDisplayMenus disables by its constant right
// after filling the menu.
const QList<EControlMode> kOtherMovements = { 25, 26, 27, 28, 1, 23, 1, 33, 34, 35, 36, 1, 37 };
// Mounting marks of a two-lens camera, per lens: ceiling, wall, floor.
const EControlMode kLensMountings[2][3] = { { 43, 44, 45 }, { 47, 48, 49 } };

// The PTZ settings of the window that the zoom-on-click and soft-PTZ marks
// show (written when the user switches them).
const TqPrefsTable kZoomTable({ QString::fromLatin1(tq::kGroupOrvane) },
                              { { tq::kZoomOnClick, true }, { tq::kSoftPTZ, true } });

// Only marked for translation here; resetImage translates it under the same context.
const char kResetText[] = QT_TRANSLATE_NOOP("OrvaneWindow", "Image settings reset to default values!");

// Null stands for a camera without the property and gives an empty string, so callers need no test
// of their own.
QString selectedOf(const tq::StringOptionsProperty* property)
{
    return property ? property->value().getSelectedValue() : QString();
}

} // namespace

LiveViewImageActions::LiveViewImageActions(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views,
                                           LiveViewCameraFacts& facts, LiveViewSessions& sessions,
                                           LiveViewActions& actions, LiveViewOnScreen& onScreen)
    : m_shared(shared)
    , m_shell(shell)
    , m_views(views)
    , m_facts(facts)
    , m_sessions(sessions)
    , m_actions(actions)
    , m_onScreen(onScreen)
    , m_lastFrameSize(-1, -1)
{
}

LiveViewImageActions::~LiveViewImageActions() = default;

// While this pointer is null, multiDisplayMenus fills the mounting menu from an empty list.
void LiveViewImageActions::setControlModes(const LiveViewControlModes* modes)
{
    m_controlModes = modes;
}

// Expects the plain signature, such as "setCameraEye()". The menu handler gets the same slot
// separately with a leading 1, the form that Qt's SLOT() produces, so the two spellings must be
// changed together.
QObject* LiveViewImageActions::menuReceiver(const char* slot) const
{
    return windowSlotOwner(m_shell.windowWidget(), m_actions.menuHandler(), slot);
}

tq::NodeWidget* LiveViewImageActions::mainWidget() const
{
    return m_views.mainVideoElement();
}

int LiveViewImageActions::toolBarContext() const
{
    // The Default View's context counts, also when the Mini Viewer shows.
    return m_shared.state().views[LiveViewShared::eDefaultView].context;
}

// Stays at the invalid size (-1, -1) until the main camera delivers a frame in the Default View.
QSize LiveViewImageActions::lastFrameSize() const
{
    return m_lastFrameSize;
}

// Handed to the menu handler as the function that names the entries. A value it doesn't know comes
// back unchanged, so the menu still shows something for it.
QString LiveViewImageActions::cameraEyeName(const QString& value)
{
    if (value == QLatin1String("right"))
        return QCoreApplication::translate("OrvaneWindow", "Right Lens");
    if (value == QLatin1String("left"))
        return QCoreApplication::translate("OrvaneWindow", "Left Lens");
    if (value == QLatin1String("both"))
        return QCoreApplication::translate("OrvaneWindow", "Both Lenses");
    if (value == QLatin1String("auto"))
        return QCoreApplication::translate("OrvaneWindow", "Automatic");
    return value;
}

// ---- Offering and filling the actions ---------------------------------------------------

void LiveViewImageActions::enable(const tq::NodeID& id)
{
    // Runs for the main camera in the Default View or the Mini Viewer, and only with a session;
    // otherwise the actions stay as they were. The order matters further down: the menus are
    // filled first and the marks and enabled states are set on their entries afterwards.
    const LiveViewShared::State& state = m_shared.state();
    if (state.currentView != LiveViewShared::eDefaultView && state.currentView != LiveViewShared::eMiniViewer)
        return;
    if (id.isEmpty() || id != state.mainNode || !m_facts.supportsPropertySet(id, tq::EPropertySet(0)))
        return;
    const boost::shared_ptr<tq::INodeConfigSession> session = m_facts.getConfigSession(id);
    if (!session)
        return;
    tq::NodeWidget* widget = mainWidget();
    const int lens = widget ? widget->getActiveEye(session) : 0;
    // Taken from the Default View's context. With the player there the image action is disabled,
    // while the format action is left as it is.
    const bool player = toolBarContext() == kPlayerContext;
    tq::MenuHandler& handler = m_actions.menuHandler();

    m_actions.setActionEnabled(tq::kActionImage, state.toolBarsShown && !player);
    enableAdjustments(id);
    if (!player)
        m_actions.setActionEnabled(tq::kActionFormat, state.toolBarsShown);
    const auto supports = [this, &id](quint32 property) { return m_facts.supportsProperty(id, property); };
    m_actions.setActionEnabled(tq::kActionCustomSize, supports(kCustomSize));
    m_actions.setActionEnabled(tq::kActionImageSize, supports(kImageQuality));
    m_actions.setActionEnabled(tq::kActionImageQuality, supports(kSecondFrameRate));
    m_actions.setActionEnabled(tq::kActionFrameRate, supports(kFrameRateLimit));

    const tq::StringOptionsProperty* eye = session->property(tq::EStringOptionsProperty(kCameraEye));
    // A camera without the lens choice gets no lens menu, and neither does one whose custom size
    // is being drawn.
    if (eye && !m_actions.actionChecked(tq::kActionCustomSize)) {
        handler.setToolButtonMenu(tq::kActionImage, eye, menuReceiver("setCameraEye()"), "1setCameraEye ()", cameraEyeName,
                                  true, true, 0, QStringList(), -1, nullptr);
    } else {
        handler.showToolButtonMenu(tq::kActionImage, false);
    }

    // Asked for the active lens, since the two lenses may differ. Without a display mode the PTZ
    // and presets menus are hidden, and the display-specific menus are not filled.
    const tq::StringOptionsProperty* mode = session->property(tq::EStringOptionsProperty(kDisplayMode), lens);
    if (mode) {
        TQ_LOG(1) << L"OrvaneWindow::enableImageActions - display mode: " << selectedOf(mode);
        if (!player)
            fillDisplayModeMenu(session, lens);
        if (multiDisplay(id, lens))
            multiDisplayMenus(id, lens);
        else
            singleDisplay(id, lens);
        // Must follow the branch above: both of its paths call fillPTZMenu, which puts in the two
        // entries that are marked here.
        checkZoomModes();
    } else {
        handler.showToolButtonMenu(tq::kActionCameraPTZ, false);
        handler.showToolButtonMenu(tq::kActionPresets, false);
    }
    fillImageSizeMenu(session);
    // The reduced-mode and frame-rate marks belong to the modes' owner.
    emit cameraImageModesWanted(id);
}

// The group action is enabled as soon as one value is supported. A camera with brightness alone
// gets 178, 179 and the group action, while the other six adjustments are disabled.
void LiveViewImageActions::enableAdjustments(const tq::NodeID& id)
{
    bool any = false;
    for (const Adjustment& adjustment : kAdjustments) {
        const bool supported = m_facts.supportsProperty(id, adjustment.property);
        m_actions.setActionEnabled(adjustment.more, supported);
        m_actions.setActionEnabled(adjustment.less, supported);
        any = any || supported;
    }
    m_actions.setActionEnabled(tq::kActionImageSettings, any);
}

void LiveViewImageActions::fillDisplayModeMenu(const boost::shared_ptr<tq::INodeConfigSession>& session, int lens)
{
    tq::MenuHandler& handler = m_actions.menuHandler();
    // While a custom size is drawn or the panorama is being configured the
    // picture must keep its display mode.
    if (m_actions.actionChecked(tq::kActionCustomSize) || m_views.mainNodePanoConfigActive()) {
        handler.showToolButtonMenu(tq::kActionFormat, false);
        return;
    }
    // The sub-view entries need the picture: until the main camera's first
    // frame the menu is hidden (a menu of the camera before would offer
    // modes this one lacks); that frame fills it.
    tq::NodeWidget* widget = mainWidget();
    // The node is compared too, because the widget may still show the camera that was there
    // before.
    if (!widget || widget->getNodeID() != m_shared.state().mainNode || !widget->frameSize().isValid()) {
        handler.showToolButtonMenu(tq::kActionFormat, false);
        return;
    }
    const int subViews = widget->getDisplaySubViewRects().size();
    const QStringList names = LiveViewSubViews::names(subViews);
    // A negative crop index means that no sub-view is cropped and is turned into the count, one
    // past the last index. With four sub-views (0 to 3), -1 becomes 4 and 2 stays 2. An empty list
    // of names sets the number of sub-view entries to 0.
    const int crop = widget->cropIndex();
    handler.setToolButtonMenu(tq::kActionFormat, session->property(tq::EStringOptionsProperty(kDisplayMode), lens),
                              menuReceiver("setDisplayMode()"), "1setDisplayMode ()", tq::displayModeName, true, true,
                              names.isEmpty() ? 0 : subViews, names, crop < 0 ? subViews : crop,
                              "1cropSubviews()");
}

// With both lenses on the picture one lens with several displays is enough, whichever is active.
// Otherwise the menus would come and go as the user changes the active lens.
bool LiveViewImageActions::multiDisplay(const tq::NodeID& id, int lens) const
{
    if (m_facts.hasMultiDisplays(id, lens))
        return true;
    const tq::NodeWidget* widget = mainWidget();
    return widget && widget->getCamera() == tq::NodeWidget::eCameraBoth
        && (m_facts.hasMultiDisplays(id, 0) || m_facts.hasMultiDisplays(id, 1));
}

QObject* LiveViewImageActions::ptzModes() const
{
    // The PTZ modes, the view movements and the deletion of views are
    // answered by the family that holds setPTZMode, not by the window.
    return windowSlotOwner(m_shell.windowWidget(), "setPTZMode()");
}

// Fills the PTZ menu in two calls: the first for modes that are simply chosen (slot without
// argument), the second for the two switches, whose slot receives the new state as a bool. The
// sync entry is added only if the widget reports some sync support.
void LiveViewImageActions::fillPTZMenu(int lens)
{
    tq::MenuHandler& handler = m_actions.menuHandler();
    const tq::NodeWidget* widget = mainWidget();
    const int sync = widget ? widget->getSyncViewSupport() : 0;
    QList<EControlMode> modes{ 15, 13, 14 };
    if (sync != 0)
        modes << (lens == 0 ? kModeSyncLens0 : kModeSyncOtherLens);
    handler.setToolButtonMenu(tq::kActionCameraPTZ, modes, ptzModes(), "1setPTZMode ()", true, false, true);
    // Zoom on click is offered only if the widget supports it; soft PTZ is offered in either case.
    const bool zoomOnClick = widget && widget->supportsZoomOnClick();
    handler.setToolButtonMenu(tq::kActionCameraPTZ,
                              zoomOnClick ? QList<EControlMode>{ kModeZoomOnClick, kModeSoftPTZ }
                                          : QList<EControlMode>{ kModeSoftPTZ },
                              ptzModes(), "1setPTZMode (bool)", false, false, true);
}

// Also serves a dual panorama camera whose lenses have one display each. That one gets the
// panorama installation instead of the mounting menu, and neither horizon nor trapezoid.
void LiveViewImageActions::singleDisplay(const tq::NodeID& id, int lens)
{
    tq::MenuHandler& handler = m_actions.menuHandler();
    if (m_views.mainNodeIsDualPano()) {
        if (m_views.mainNodePanoConfigActive())
            emit panoConfigWarningWanted(id);
        m_actions.setActionEnabled(tq::kActionHorizon, false);
        m_actions.setActionEnabled(tq::kActionTrapezoid, false);
        m_actions.setActionEnabled(tq::kActionPanoramaInstallation, true);
        handler.setActionStatusTip(tq::kActionNorthInstallation,
                                   tq::applActionStatusTip(tq::kActionPanoramaInstallation));
        handler.showToolButtonMenu(tq::kActionNorthInstallation, false);
    }
    fillPTZMenu(lens);
    const tq::NodeWidget* widget = mainWidget();
    const int sync = widget ? widget->getSyncViewSupport() : 0;
    // A support value of 0 means the entry was never added, 1 enables it, and any other value
    // leaves it visible but disabled.
    if (sync != 0)
        handler.setMenuActionEnabled(lens == 0 ? kModeSyncLens0 : kModeSyncOtherLens, sync == 1);
    handler.setToolButtonMenu(tq::kActionPresets, QList<EControlMode>{ 37 }, ptzModes(), "1setPTZMode ()", true,
                              false, true);
}

// Fills the mounting menu and then requests its check marks, so the entries exist before anyone
// marks them. After that come the corrections and the PTZ entries. The presets menu is last and is
// skipped in the player context.
void LiveViewImageActions::multiDisplayMenus(const tq::NodeID& id, int lens)
{
    tq::MenuHandler& handler = m_actions.menuHandler();
    const bool dualPano = m_views.mainNodeIsDualPano();
    const EApplAction mounting = dualPano ? tq::kActionPanoramaInstallation : tq::kActionNorthInstallation;
    // A door station gets no choice of mounting: the action is disabled and its menu hidden.
    if (tq::CoreManager::doorstationNode(id)) {
        m_actions.setActionEnabled(mounting, false);
        handler.showToolButtonMenu(tq::kActionNorthInstallation, false);
    } else {
        const QVector<QList<EControlMode>> mountings =
            m_controlModes ? m_controlModes->eyeControlModeMenus(tq::kActionNorthInstallation)
                           : QVector<QList<EControlMode>>();
        handler.setToolButtonMenu(tq::kActionNorthInstallation, mountings,
                                  menuReceiver("setControlMode()"), "1setControlMode()", true, true, false);
        m_actions.setActionEnabled(mounting, true);
        handler.showToolButtonMenu(tq::kActionNorthInstallation, true);
    }
    emit mountingChecksWanted(id);
    mountingStatusTip(id, lens);
    corrections(id, lens);
    // Applies to versions below 3.5.2.23. It only ever disables the action; otherwise the state
    // set elsewhere stands.
    if (tq::CoreManager::nodeVersion(id) < kLensCorrectedAreasVersion && m_facts.lenseCorrection(id, -1))
        m_actions.setActionEnabled(tq::kActionObscuredAreas, false);

    fillPTZMenu(lens);
    const bool player = m_shared.state().playerShown;
    const EControlMode sync = lens == 0 ? kModeSyncLens0 : kModeSyncOtherLens;
    // Disabled first, so that the return for the player context below leaves it that way. Outside
    // that context it is enabled again if the support value is 1.
    handler.setMenuActionEnabled(sync, false);
    handler.setMenuActionEnabled(kModeZoomOnClick, !player);
    handler.setMenuActionEnabled(kModeSoftPTZ, !player);
    if (toolBarContext() == kPlayerContext)
        return;
    tq::NodeWidget* widget = mainWidget();
    handler.setMenuActionEnabled(sync, widget && widget->getSyncViewSupport() == 1);
    // Picks the list by the mounting of the active lens; wall, floor and unknown mountings share
    // the second one.
    const bool ceiling = m_facts.mountedAs(id, lens, kMountingCeiling);
    handler.setToolButtonMenu(tq::kActionPresets, ceiling ? kCeilingMovements : kOtherMovements, ptzModes(),
                              "1setPTZMode ()", true, false, true);
    // Disabled before the movement state is announced, so that a receiver answering at once can
    // enable it again for a running movement.
    handler.setMenuActionEnabled(kModeStopMove, false);
    if (widget) {
        emit autoMoveStateChanged(id, widget->autoMoveState());
    }
}

// Collects the mounting marks and requests the tip only if there are some. With both lenses shown
// each contributes its own mark: lens 0 on the ceiling and lens 1 on the wall give 43 and 48. With
// one lens shown the common marks are used, so a wall mounting gives 40.
void LiveViewImageActions::mountingStatusTip(const tq::NodeID& id, int lens)
{
    const EControlMode kinds[3] = { kMountingCeiling, kMountingWall, kMountingFloor };
    QVector<EControlMode> modes;
    const tq::NodeWidget* widget = mainWidget();
    if (widget && widget->getCamera() == tq::NodeWidget::eCameraBoth) {
        for (int each = 0; each < 2; ++each) {
            // Zero means nothing found yet and ends up as "unknown mounting", so no mounting mark
            // may have the number 0.
            EControlMode found = 0;
            for (int kind = 0; kind < 3 && !found; ++kind) {
                if (m_facts.mountedAs(id, each, kinds[kind]))
                    found = kLensMountings[each][kind];
            }
            // A lens of unknown mounting: no tip at all.
            if (!found)
                return;
            modes << found;
        }
    } else {
        for (const EControlMode kind : kinds) {
            if (m_facts.mountedAs(id, lens, kind)) {
                modes << kind;
                break;
            }
        }
    }
    if (!modes.isEmpty())
        emit controlModesStatusTipWanted(modes);
}

// Ceiling and floor mountings get neither correction. On a wall the horizon depends on the
// camera's support and the trapezoid on a panorama being shown, which is why
// activeWindowIsPanoChanged runs enable() again. If no mounting is known, both actions keep their
// state.
void LiveViewImageActions::corrections(const tq::NodeID& id, int lens)
{
    if (m_facts.mountedAs(id, lens, kMountingCeiling) || m_facts.mountedAs(id, lens, kMountingFloor)) {
        m_actions.setActionEnabled(tq::kActionHorizon, false);
        m_actions.setActionEnabled(tq::kActionTrapezoid, false);
    } else if (m_facts.mountedAs(id, lens, kMountingWall)) {
        m_actions.setActionEnabled(tq::kActionHorizon, m_facts.supportsHorizontCorrection(id, lens));
        // The picture's active window is a panorama (one window per lens).
        m_actions.setActionEnabled(tq::kActionTrapezoid, m_facts.panoramaViewShown(id, lens));
    }
}

// The marks follow the stored settings rather than the widget's present state.
void LiveViewImageActions::checkZoomModes()
{
    tq::MenuHandler& handler = m_actions.menuHandler();
    handler.setMenuActionChecked(kModeZoomOnClick, kZoomTable.read(tq::kZoomOnClick).toBool(), true);
    handler.setMenuActionChecked(kModeSoftPTZ, kZoomTable.read(tq::kSoftPTZ).toBool(), true);
}

// Asks for the size without a lens index, unlike the display mode. A camera without the property
// keeps whatever menu was there. frameSizeChanged marks the current size once a frame has arrived.
void LiveViewImageActions::fillImageSizeMenu(const boost::shared_ptr<tq::INodeConfigSession>& session)
{
    const tq::StringOptionsProperty* sizes = session->property(tq::EStringOptionsProperty(kImageSize));
    if (!sizes)
        return;
    TQ_LOG(1) << L"OrvaneWindow::enableImageActions - image size: " << selectedOf(sizes);
    m_actions.menuHandler().setToolButtonMenu(tq::kActionImageSize, sizes, menuReceiver("setImageResolution()"),
                                              "1setImageResolution ()", tq::resolutionName, true, true, 0,
                                              QStringList(), -1, nullptr);
}

// ---- Image reset ------------------------------------------------------------------------

void LiveViewImageActions::resetImage()
{
    // Sets the image values and the exposure one by one for the active lens, and sends them
    // together with the single commitNode further down. Changes to this order must keep that
    // commit behind all the values it has to carry.
    const LiveViewShared::State& state = m_shared.state();
    if (state.currentView != LiveViewShared::eDefaultView || state.mainNode.isEmpty())
        return;
    // A copy, because the id is used in many calls that might change the state behind it.
    const tq::NodeID id = state.mainNode;
    tq::NodeWidget* widget = mainWidget();
    const int lens = widget ? widget->getActiveEye(m_facts.getConfigSession(id)) : 0;
    // Only the four image values depend on this test; the exposure reset below is done in any
    // case.
    if (m_facts.supportsPropertySet(id, tq::EPropertySet(0))) {
        for (const Adjustment& adjustment : kAdjustments)
            m_sessions.defaultProperty(id, tq::EPropertySet(0), adjustment.property, lens, false);
    }
    m_sessions.commitExposureControl(id, QStringLiteral("recording"), false, lens);
    m_sessions.commitExposureWindow(id, QStringLiteral("quarter"), false, lens);
    tq::MenuHandler& handler = m_actions.menuHandler();
    // Brings the menu in line with the values just set: exposure unchecked and the preset
    // "quarter" checked.
    handler.setMenuActionChecked(kModeExposure, false, true);
    handler.setMenuActionChecked(tq::kActionExposureWindows, QStringLiteral("quarter"), true, true);
    m_sessions.commitNode(
        id, LiveViewPropertyRoad::commitSets(LiveViewPropertyRoad::eImageReset, m_facts.getConfigSession(id)), true);
    emit exposureWindowsWanted(false);
    tq::OnScreenHelper::showOnScreenText(m_shell.windowWidget(), m_onScreen.onScreenDisplay(),
                                         QCoreApplication::translate("OrvaneWindow", kResetText), QRect(), false,
                                         2000, Qt::AlignHCenter | Qt::AlignVCenter, QPoint(0, 0), true);
}

// ---- Frames of the main camera ----------------------------------------------------------

QString LiveViewImageActions::sizeLabel(const QString& selected, const QSize& frame, bool twoLenses,
                                        bool panoramaView)
{
    // Turns the selected size and the real frame into the label of a menu entry. A text that isn't
    // of the form "AxB" falls through to the frame size.
    const QStringList parts = selected.split(QLatin1Char('x'));
    if (parts.size() == 2) {
        const int width = parts.at(0).toInt();
        const int height = parts.at(1).toInt();
        // A 16:9 size is sent as it is named; the others follow the frame.
        if (height != 0 && float(width) / float(height) == 16.0f / 9.0f && width == frame.width())
            return selected;
    }
    // Two lenses lie side by side, so a frame of 1280x480 gives "640x480". A panorama has half the
    // height of its named size, so a frame of 1280x480 gives "1280x960".
    const int width = twoLenses ? frame.width() / 2 : frame.width();
    const int height = panoramaView ? frame.height() * 2 : frame.height();
    return QStringLiteral("%1x%2").arg(width).arg(height);
}

void LiveViewImageActions::frameSizeChanged(const tq::NodeID& id, const QSize& size)
{
    // Not const, because the pending size is cleared below. Frames of other nodes, or outside the
    // Default View, change nothing, not even the remembered size.
    LiveViewShared::State& state = m_shared.state();
    if (state.currentView != LiveViewShared::eDefaultView || id.isEmpty() || id != state.mainNode)
        return;
    m_lastFrameSize = size;
    const boost::shared_ptr<tq::INodeConfigSession> session = m_facts.getConfigSession(id);
    // Without a session or the property the selected size is empty, and the label then comes from
    // the frame alone.
    const tq::StringOptionsProperty* sizes =
        session ? session->property(tq::EStringOptionsProperty(kImageSize)) : nullptr;
    const tq::NodeWidget* widget = mainWidget();
    const bool dualPano = m_views.mainNodeIsDualPano();
    // A dual panorama camera counts as two lenses whatever the widget shows. Its width is halved,
    // but further down it is kept out of the panorama case, so its height is never doubled.
    const bool twoLenses = (widget && widget->getCamera() == tq::NodeWidget::eCameraBoth) || dualPano;
    const int lens = widget ? widget->getActiveEye(session) : 0;
    // The main camera's picture (its first frame, a new lens or display)
    // brings the sub-views that the display-mode menu lists.
    if (session && toolBarContext() != kPlayerContext
        && session->property(tq::EStringOptionsProperty(kDisplayMode), lens))
        fillDisplayModeMenu(session, lens);
    const bool panoramaView =
        !dualPano && m_facts.displayMode(id, lens) == QLatin1String(tq::kDisplayMode_Panorama);
    const QString label = sizeLabel(selectedOf(sizes), size, twoLenses, panoramaView);

    tq::MenuHandler& handler = m_actions.menuHandler();
    // The label must match the text of a menu entry exactly to mark it, which is why sizeLabel
    // rebuilds the named size from the frame.
    handler.setMenuActionChecked(tq::kActionImageSize, label, true, true);
    handler.setActionStatusTip(tq::kActionImageSize,
                               tq::applActionStatusTip(tq::kActionImageSize) + QStringLiteral(": ")
                                   + tq::resolutionName(label));

    // A change of resolution is finished when a frame of exactly the awaited size arrives; other
    // sizes leave the progress and the text in place. The pending size is made invalid first, so
    // later frames of the same size don't run this again. The edit contexts that depend on the
    // picture size are then refreshed.
    if (state.pendingFrameSize.isValid() && state.pendingFrameSize == size) {
        state.pendingFrameSize = QSize(-1, -1);
        tq::OnScreenHelper::hideOnScreenProgress(m_onScreen.onScreenDisplay());
        LiveViewOnScreen::takeOff(m_onScreen.onScreenDisplay(), state.resolutionText);
        emit editContextWanted(TApplActions({ tq::kActionImageSize, tq::kActionCustomSize, tq::kActionVideoMotion }));
    }
}

// The flag itself is ignored, as enable() asks the camera facts for the state. The context tested
// is that of the current view, not of the Default View as in toolBarContext().
void LiveViewImageActions::activeWindowIsPanoChanged(const tq::NodeID& id, bool)
{
    const LiveViewShared::State& state = m_shared.state();
    if (!id.isEmpty() && id == state.mainNode && state.views[state.currentView].context == kFormatContext)
        enable(id);
}

// The same reaction under a second slot name.
void LiveViewImageActions::activeWinIdIsPanoChanged(const tq::NodeID& id, bool pano)
{
    activeWindowIsPanoChanged(id, pano);
}
