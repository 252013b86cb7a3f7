#include "control/LiveViewPlayerContext.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "layoutengine/LayoutViewer.h"
#include "menuhandler/MenuHandler.h"
#include "sessionwindow/NodeHelper.h"
#include "layoutengine/PictureElement.h"
#include "clipplayer/PlayerAggregate.h"
#include "appsettings/SPreviewSettings.h"
#include "sessionwindow/SessionConfigurator.h"
#include "nodewidgets/StAlarmRecycler.h"
#include "menuhandler/StBlockActions.h"
#include "layoutengine/TextElement.h"
#include "layoutengine/VideoElement.h"
#include "basis/DisplayNames.h"
#include "CameraPropertyIds.h"
#include "LogQt.h"
#include "control/LiveViewActions.h"
#include "control/LiveViewOnScreen.h"
#include "control/LiveViewCameraFacts.h"
#include "control/LiveViewSessions.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewViews.h"
#include "core/TqConnectionsPage.h"
#include "devicedriverkit/PlaybackChannelParams.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyValues.h"
#include "devicestore/NodeDB.h"
#include "guidialogs/AskOnceDialog.h"
#include "guitools/WindowFlags.h"
#include "interfaces/IStepPTZControlSession.h"
#include "devicedriverkit/INodeConfigSession.h"
#include "tqcodec/TqPEGTimeConversion.h"
#include "viewwidgets/OnScreenHelper.h"

#include <QAction>
#include <QCoreApplication>
#include <QMap>
#include <QToolBar>
#include <QWidget>

using namespace CameraPropertyIds;

namespace {

using Configurator = tq::SessionConfigurator;

constexpr int kPlayerContext = 1;
constexpr int kEventContext = 2;
constexpr int kImageContext = 3;
constexpr int kFormatContext = 4;

// The analytics editors: while one of them is enabled the PTZ actions
// are left as they are.
constexpr EApplAction kAnalyticsActions[] = { tq::kActionDetectionAreas, tq::kActionCountingLines,
                                              tq::kActionMinimumObjectSize };
// The editors an active-window change draws again.
const TApplActions kRedrawnEditors = { tq::kActionCustomSize, tq::kActionImageSize, tq::kActionObscuredAreas,
                                       tq::kActionNorthInstallation, tq::kActionHorizon, tq::kActionTrapezoid,
                                       tq::kActionVideoMotion };

// What waits for a camera event (the area editors' codes).
constexpr int kPendingExposure = 11;
constexpr int kPendingRefresh = 15;
constexpr int kPendingMemoryView = 20;
bool videoMotionCode(int code)
{
    return code >= 83 && code <= 95;
}

// The player's sensor filter: each event family the camera may lack.
struct SensorFilter
{
    EControlMode mode;
    bool (*supported)(const Configurator::ConfigSession&);
};
const SensorFilter kSensorFilters[] = {
    { 169, &Configurator::supportsVideoMotion }, { 170, &Configurator::supportsPIR },
    { 171, &Configurator::supportsMicrophone },  { 172, &Configurator::supportsInput },
    { 173, &Configurator::supportsTemperature }, { 174, &Configurator::supportsIllumination },
};

const char kErrorTip[] = QT_TRANSLATE_NOOP("OrvaneWindow", "Error using recording target");
// The context label's pictures.
const char kLiveIcon[] = ":/view/icns/ico_liveBlue.png";
const char kPlayerIcon[] = ":/view/icns/ico_eventBlue.png";

QString text(const char* source)
{
    return QCoreApplication::translate("OrvaneWindow", source);
}

} // namespace

const char LiveViewPlayerContext::kErrorIcon[] = ":/view/icns/ico_eventRed.png";

LiveViewPlayerContext::LiveViewPlayerContext(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views,
                                             LiveViewCameraFacts& facts, LiveViewSessions& sessions,
                                             LiveViewActions& actions, LiveViewOnScreen& onScreen)
    : m_shared(shared)
    , m_shell(shell)
    , m_views(views)
    , m_facts(facts)
    , m_sessions(sessions)
    , m_actions(actions)
    , m_onScreen(onScreen)
{
}

LiveViewPlayerContext::~LiveViewPlayerContext() = default;

bool LiveViewPlayerContext::isMain(const tq::NodeID& id) const
{
    return !id.isEmpty() && id == m_shared.state().mainNode;
}

bool LiveViewPlayerContext::inDefaultView() const
{
    return m_shared.state().currentView == LiveViewShared::eDefaultView;
}

int LiveViewPlayerContext::toolBarContext() const
{
    const LiveViewShared::State& state = m_shared.state();
    return state.views[state.currentView].context;
}

tq::VideoElement* LiveViewPlayerContext::mainWidget() const
{
    return m_views.mainVideoElement();
}

int LiveViewPlayerContext::activeLens() const
{
    const tq::VideoElement* widget = mainWidget();
    const tq::NodeID& id = m_shared.state().mainNode;
    return widget && !id.isEmpty() ? widget->getActiveEye(m_facts.getConfigSession(id)) : 0;
}

// The small image of the main camera beside the main image, while the
// picture bar shows it: its further image live, its live image in the
// player.
tq::VideoElement* LiveViewPlayerContext::secondImage() const
{
    constexpr int kLastSmallImage = 4;
    const LiveViewShared::State& state = m_shared.state();
    return state.pictureBarShown ? state.views[LiveViewShared::eDefaultView].elements.value(kLastSmallImage) : nullptr;
}

void LiveViewPlayerContext::hideProgress()
{
    tq::OnScreenHelper::hideOnScreenProgress(m_onScreen.onScreenDisplay());
}

// ---- The player context ------------------------------------------------------------------

void LiveViewPlayerContext::setPlayerContext(bool player)
{
    const LiveViewShared::State& state = m_shared.state();
    if (state.currentView == LiveViewShared::eMiniViewer)
        switchMiniViewer();
    else if (state.currentView == LiveViewShared::eDefaultView)
        switchDefaultView(player);
}

// The Mini Viewer's player is its second view of recorded images.
// The action opens it and closes it again: the Mini Viewer's context says
// which second view is open (the Default View's player flag does not
// count here). Another second view closes first, so that the window grows
// only once.
void LiveViewPlayerContext::switchMiniViewer()
{
    constexpr int kLiveSearch = 1;
    const int open = m_shared.state().views[LiveViewShared::eMiniViewer].context;
    if (open != 0) {
        emit secondViewCloseWanted();
        emit secondViewArrangeWanted();
        if (open == kLiveSearch)
            return;
    }
    emit secondViewWanted(kLiveSearch);
    emit secondViewArrangeWanted();
    emit viewingWanted(true, true);
    // The recorded images as the main camera's lens shows them live.
    const LiveViewShared::State& state = m_shared.state();
    if (tq::VideoElement* second = state.views[LiveViewShared::eMiniViewer].elements.value(1))
        second->setRecordedDisplayMode(m_facts.displayMode(state.mainNode, activeLens()));
}

void LiveViewPlayerContext::switchDefaultView(bool player)
{
    tq::StAlarmRecycler alarms;
    LiveViewShared::State& state = m_shared.state();
    const bool wasPlayer = state.playerShown;
    if (player != wasPlayer) {
        state.playerShown = player;
        m_actions.setToolBarContext(player ? kPlayerContext : 0);
    }
    {
        tq::StBlockActions blocked(&m_actions.menuHandler(), tq::kActionPlayer);
        m_actions.setActionChecked(tq::kActionPlayer, player, true);
    }
    const LiveViewShared::Displays& displays = state.displays;
    for (tq::TextElement* label : { displays.footerLeft, displays.footerCentre, displays.footerRight }) {
        if (label)
            label->clear();
    }

    const tq::NodeID id = state.mainNode;
    if (!id.isEmpty() && tq::NodeDB::getDB()->node(id) && mainWidget()) {
        // The baseline starts the hand-over time afresh: the player reads it
        // before.
        m_playbackTime = state.secondTime.raw();
        m_onScreen.clearOnScreenDisplay(true, true);
        m_actions.menuHandler().enableActions();
        emit nodeActionsWanted(id, false);
        if (player)
            showPlayer(id, wasPlayer);
        else
            showLive(id, wasPlayer);
    }
    emit mainToolTipsWanted();
    emit alarmBehaviourWanted();
    if (!player)
        emit nextAlarmEventWanted(id);
}

void LiveViewPlayerContext::showLive(const tq::NodeID& id, bool wasPlayer)
{
    LiveViewShared::State& state = m_shared.state();
    tq::PlayerAggregate& aggregate = m_shell.playerAggregate();
    // The player's functions end with it: the statistics are stored off,
    // the search and the motion window are gone when the player comes back.
    aggregate.disconnectActions();
    if (wasPlayer) {
        aggregate.setStatistics(false);
        aggregate.writeSettings();
    }
    state.secondTime = tq::TqPEGTime();
    m_playbackTime = 0;
    aggregate.clearSearch();
    aggregate.setPostEventMotion(false);

    swapEastAction(tq::kActionImageMode, tq::kActionFormat);
    m_actions.menuHandler().showToolButtonMenu(tq::kActionFormat, !m_views.mainNodePanoConfigActive());
    m_actions.setActionChecked(tq::kActionEventFilter, false, true);
    m_actions.setActionChecked(tq::kActionPlay, false, true);
    // The live image is not filtered; the stored filter comes back with the
    // player.
    aggregate.setFilterEvents(0);
    showContextLabel(false);

    const bool minimised = m_shell.windowWidget()->windowState() & Qt::WindowMinimized;
    int viewMode = 0;
    float frameRate = 0;
    TqConnectionsPage::largeViewSettingsForNode(id, minimised, viewMode, frameRate);
    tq::VideoElement* main = mainWidget();
    main->setFrameRate(frameRate);
    main->setPreviewSize(m_facts.nodePreviewSize(id, minimised));
    main->startViewing(viewMode, true, false);
    if (tq::VideoElement* second = secondImage())
        second->startViewing(tq::NodeWidget::eViewExtraImage, true, false);
    emit imageActionsWanted(id);
}

void LiveViewPlayerContext::showPlayer(const tq::NodeID& id, bool wasPlayer)
{
    emit busyStateDone(id);
    emit busyBackgroundStateDone(id);
    showContextLabel(true);
    if (m_shared.state().recordingError)
        showRecordingErrorIcon();
    else
        emit recordingTargetWanted();

    // The camera's own PTZ does not move recorded images; the image actions
    // fill its menu for the player.
    m_actions.setActionChecked(tq::kActionCameraPTZ, false, true);
    emit imageActionsWanted(id);
    swapEastAction(tq::kActionFormat, tq::kActionImageMode);
    enableSensorFilters(id);
    tq::PlayerAggregate& aggregate = m_shell.playerAggregate();
    aggregate.setNumBells(Configurator::numBells(m_facts.getConfigSession(id)));

    tq::SPreviewSettings preview;
    const bool answer = TqConnectionsPage::previewSettings(id, preview);
    m_sessions.setNodePreviewSettings(id, answer, preview);

    const tq::TqPEGTime start(m_playbackTime, 0);
    TQ_LOG(1) << L"OrvaneWindow::setPlayerContext - set player to: "
              << tq::formatDateTime(start, false, QLocale::ShortFormat, QLocale::ShortFormat);
    // A player opened again keeps its position; a new one starts at the
    // handed-over time, or with the most recent images.
    const tq::PlaybackChannelParams params =
        wasPlayer ? aggregate.playbackParams()
                  : tq::PlaybackChannelParams(start, tq::SourcePos(), start.isSet() ? tq::ePlayerPlay : tq::ePlayerRecent,
                                              tq::eStoryAll, false);
    mainWidget()->startPlaying(params, true);
    showRecordingInLiveMode(id);
    if (tq::VideoElement* second = secondImage()) {
        const bool minimised = m_shell.windowWidget()->windowState() & Qt::WindowMinimized;
        int viewMode = 0;
        float frameRate = 0;
        TqConnectionsPage::smallViewSettingsForNode(id, minimised, viewMode, frameRate);
        second->startViewing(viewMode, true, false);
    }
    aggregate.connectActions();
    aggregate.loadSettings();
}

// A camera that records its full image lets the player lay the recording
// out as the active lens shows it live; otherwise it shows what was
// recorded.
void LiveViewPlayerContext::showRecordingInLiveMode(const tq::NodeID& id)
{
    QString mode;
    if (m_facts.supportsProperty(id, tq::PropertyID(kRecordFullImage))) {
        const boost::shared_ptr<tq::INodeConfigSession> session = m_facts.getConfigSession(id);
        const tq::BoolProperty* full = session ? session->property(tq::EBoolProperty(kRecordFullImage)) : nullptr;
        if (full && full->value()) {
            mode = m_facts.displayMode(id, activeLens());
            TQ_LOG(1) << L"OrvaneWindow::setPlayerContext - wanted display mode: " << mode;
        }
    }
    mainWidget()->setRecordedDisplayMode(mode);
}

// The context label shows the live or the player icon, with the element of
// that context beside it.
void LiveViewPlayerContext::showContextLabel(bool player)
{
    const LiveViewShared::Displays& d = m_shared.state().displays;
    if (d.contextLabel)
        d.contextLabel->setPixmap(QString::fromLatin1(player ? kPlayerIcon : kLiveIcon));
    tq::LayoutViewer* viewer = m_shell.layoutViewer();
    if (!viewer || !d.liveElement || !d.playerElement)
        return;
    viewer->hideElement(player ? static_cast<tq::LayoutElement*>(d.liveElement) : d.playerElement);
    viewer->showElement(player ? static_cast<tq::LayoutElement*>(d.playerElement) : d.liveElement);
}

// The east bar holds the format context live and the player's image mode
// in the player, at the same place.
void LiveViewPlayerContext::swapEastAction(int from, int to)
{
    tq::MenuHandler& handler = m_actions.menuHandler();
    const QString east = QString::fromLatin1(tq::kToolbarEast);
    const QToolBar* bar = handler.toolBar(east);
    const QAction* leaving = m_actions.getAction(from);
    if (!bar || !leaving || !bar->actions().contains(const_cast<QAction*>(leaving)))
        return;
    handler.addToolBarAction(east, to, leaving);
    handler.removeToolBarAction(east, from);
}

// The filter menu offers only the events the camera can raise.
void LiveViewPlayerContext::enableSensorFilters(const tq::NodeID& id)
{
    const Configurator::ConfigSession session = m_facts.getConfigSession(id);
    tq::MenuHandler& handler = m_actions.menuHandler();
    for (const SensorFilter& filter : kSensorFilters)
        handler.setMenuActionEnabled(filter.mode, session && filter.supported(session));
}

// ---- Recording-target error --------------------------------------------------------------

void LiveViewPlayerContext::recordingErrorChanged(const tq::NodeID& id, int status)
{
    constexpr int kTargetError = 2;
    LiveViewShared::State& state = m_shared.state();
    if (!isMain(id))
        return;
    if (status == kTargetError) {
        state.recordingError = true;
        showRecordingErrorIcon();
        emit recordingErrorWanted();
    } else if (state.recordingError) {
        state.recordingError = false;
        emit recordingTargetWanted();
    }
}

void LiveViewPlayerContext::showRecordingErrorIcon()
{
    tq::PictureElement* element = m_shared.state().displays.recordingTarget;
    if (!element)
        return;
    if (tq::LayoutViewer* viewer = m_shell.layoutViewer())
        viewer->showElement(element);
    element->setPixmap(QString::fromLatin1(kErrorIcon));
    element->setStatusTip(text(kErrorTip));
}

// ---- Camera properties -------------------------------------------------------------------

void LiveViewPlayerContext::propertyChanged(const tq::NodeID& id, tq::PropertyID property)
{
    const QString displayMode = propertyReported(id, property);
    if (displayMode.isEmpty())
        return;
    emit pendingActionDue();
    askLayoutSwitch(displayMode);
}

void LiveViewPlayerContext::propertyChanged(const tq::NodeID&, tq::Property*)
{
}

QString LiveViewPlayerContext::propertyReported(const tq::NodeID& id, tq::PropertyID property)
{
    if (!isMain(id) || !m_facts.supportsProperty(id, property))
        return QString();
    switch (property.value()) {
    case kPTZLock:
    case kPanoramaPTZLock:
    case kSubViews:
        ptzStateChanged(id);
        break;
    case kCameraEyeState:
    case kRecordingState: {
        const boost::shared_ptr<tq::INodeConfigSession> session = m_facts.getConfigSession(id);
        const tq::StringProperty* value = session ? session->property(tq::EStringProperty(property.value())) : nullptr;
        const QString shown = value ? value->value() : QString();
        if (property.value() == kCameraEyeState)
            TQ_LOG(1) << L"OrvaneWindow::propertyChanged - camera eye: " << shown;
        else
            TQ_LOG(1) << L"OrvaneWindow::propertyChanged - recording state: " << shown;
        break;
    }
    case kMountingState:
        emit mountingActionsWanted(id);
        emit imageActionsWanted(id);
        emit ptzActionsWanted(m_shared.state().mainNode);
        break;
    case kPanoramaState:
        panoramaConfigChanged(id);
        break;
    case kDisplayModeState:
        return displayModeChanged(id);
    default:
        break;
    }
    return QString();
}

void LiveViewPlayerContext::ptzStateChanged(const tq::NodeID&)
{
    bool analytics = false;
    for (const EApplAction action : kAnalyticsActions)
        analytics = analytics || m_actions.actionEnabled(action);
    if (!analytics)
        emit ptzActionsWanted(m_shared.state().mainNode);
    LiveViewShared::State& state = m_shared.state();
    const int code = state.pendingAction;
    if (code == kPendingExposure) {
        state.pendingAction = 0;
        hideProgress();
        emit exposureWindowsWanted(false);
    } else if (videoMotionCode(code)) {
        state.pendingAction = 0;
        hideProgress();
        emit videoMotionWindowsWanted(code, false);
    } else if (code == kPendingRefresh) {
        state.pendingAction = 0;
        hideProgress();
        emit editContextWanted(TApplActions());
    } else if (code == kPendingMemoryView) {
        state.pendingAction = 0;
        emit memoryViewWanted();
    }
}

void LiveViewPlayerContext::panoramaConfigChanged(const tq::NodeID& id)
{
    emit imageActionsWanted(id);
    if (!m_views.mainNodeIsDualPano())
        return;
    hideProgress();
    const int context = toolBarContext();
    if (context == kEventContext)
        emit videoMotionWindowsWanted(0, false);
    else if (context == kImageContext)
        emit exposureWindowsWanted(false);
    else if (context == kFormatContext && m_actions.actionChecked(tq::kActionObscuredAreas))
        emit obscuredAreasWanted(true);
    if (m_views.mainNodePanoConfigActive())
        m_actions.setActionChecked(tq::kActionCameraPTZ, false, true);
    if (m_actions.actionChecked(tq::kActionFormat) && m_actions.actionChecked(tq::kActionNorthInstallation))
        emit northInstallationWanted(true, true);
}

QString LiveViewPlayerContext::displayModeChanged(const tq::NodeID& id)
{
    const QString mode = m_facts.displayMode(id, activeLens());
    if (mode.isEmpty())
        return QString();
    LiveViewShared::State& state = m_shared.state();
    if (!state.pendingDisplayMode.isEmpty() && state.pendingDisplayMode == mode) {
        state.pendingDisplayMode.clear();
        hideProgress();
        emit editContextWanted(TApplActions());
    }
    emit displayModeChangeWanted(mode, false);
    m_actions.menuHandler().setMenuActionChecked(tq::kActionFormat, mode, true, true);
    emit imageActionsWanted(id);
    emit exposureActionsWanted(id);
    emit ptzActionsWanted(m_shared.state().mainNode);
    emit subViewFromSettingsWanted();
    // The PTZ mode and the memory view that waited are the PTZ family's
    // (the window runs them next); the video-motion editor is drawn here.
    const int code = state.pendingAction;
    if (videoMotionCode(code)) {
        state.pendingAction = 0;
        hideProgress();
        emit videoMotionWindowsWanted(code, false);
    }
    return mode;
}

int LiveViewPlayerContext::layoutSizeFor(const QString& mode, int size)
{
    const bool panorama = mode == QLatin1String(tq::kDisplayMode_Panorama);
    if (panorama && size >= 0 && size <= 3)
        return size + 4;
    if (!panorama && size >= 4 && size <= 7)
        return size - 4;
    return -1;
}

void LiveViewPlayerContext::askLayoutSwitch(const QString& mode)
{
    QWidget* window = m_shell.windowWidget();
    // A report that arrives while the question is open (the camera reports
    // each lens) is answered by that question.
    if (m_askingLayout || mode.isEmpty() || (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const int size = m_shared.state().layoutSize;
    const int partner = layoutSizeFor(mode, size);
    if (partner < 0)
        return;
    m_askingLayout = true;
    tq::ApplSettings settings;
    const QString question =
        text(QT_TRANSLATE_NOOP("OrvaneWindow",
                               "Do you want to adjust the Orvane layout according to the selected \"%1\" display mode?"))
            .arg(tq::displayModeName(mode));
    const int answer = tq::AskOnceDialog::askAgain(window, text(QT_TRANSLATE_NOOP("OrvaneWindow", "Switch Layout")),
                                                   question, QString(), settings, QString::fromLatin1(tq::kSwitchLayout),
                                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::Question,
                                                   tq::sheetDialogFlags(window));
    m_askingLayout = false;
    // The layout may have changed while the question was open.
    if (answer == 1 && m_shared.state().layoutSize == size)
        emit layoutSizeWanted(partner);
}

// ---- Lens, image window and sub-view of the main image ----------------------------------

void LiveViewPlayerContext::cameraEyeChanged(const tq::NodeID& id, int eye)
{
    if (!isMain(id))
        return;
    const boost::shared_ptr<tq::INodeConfigSession> session = m_facts.nodeConfigSessions().value(id);
    // Eye 2 is both lenses at once: the session keeps the lens it addresses.
    constexpr int kBothLenses = 2;
    if (inDefaultView() && session && eye <= session->contextCount(0)) {
        if (eye != kBothLenses)
            session->setCurrentContext(0, eye);
        if (m_facts.supportsPropertySet(id, tq::EPropertySet(0)))
            emit imageActionsWanted(id);
        // One lens or both: soft PTZ and the memory views follow the picture.
        emit ptzActionsWanted(m_shared.state().mainNode);
        if (m_facts.supportsPropertySet(id, tq::EPropertySet(1)))
            emit exposureActionsWanted(id);
        refreshContextEditors(id, true);
    }
    emit subViewFromSettingsWanted();
}

void LiveViewPlayerContext::activeWindowChanged(const tq::NodeID& id)
{
    if (!isMain(id))
        return;
    m_onScreen.clearOnScreenDisplay(true, true);
    refreshContextEditors(id, false);
    if (m_facts.supportsPropertySet(id, tq::EPropertySet(0)))
        emit imageActionsWanted(id);
    emit editContextWanted(kRedrawnEditors);
}

void LiveViewPlayerContext::subViewCropChanged(tq::SubViewFlags flags)
{
    const tq::NodeID id = m_shared.state().mainNode;
    if (id.isEmpty())
        return;
    // The camera's steps address the sub-views shown, whichever they are
    // (also a crop whose bits happen to equal the number of sub-views).
    if (const boost::shared_ptr<tq::IStepPTZControlSession> session = tq::NodeHelper().getStepPTZSession(id))
        session->setSubViews(tq::NodeWidget::convertSubViewFlagsToInt(flags));
    refreshContextEditors(id, false);
    if (m_facts.supportsPropertySet(id, tq::EPropertySet(0)))
        emit imageActionsWanted(id);
}

// The editors of the current context that depend on the lens and the image
// window: the exposure actions, the video-motion windows and event menus,
// and (obscured) the obscured areas.
void LiveViewPlayerContext::refreshContextEditors(const tq::NodeID& id, bool obscured)
{
    const int context = toolBarContext();
    if (context == kImageContext) {
        emit exposureActionsWanted(id);
    } else if (context == kEventContext) {
        emit videoMotionWindowsWanted(0, false);
        emit eventMenusWanted(id);
    } else if (obscured && context == kFormatContext && m_actions.actionChecked(tq::kActionObscuredAreas)) {
        emit obscuredAreasWanted(true);
    }
}
