#include "windows/OrvaneWindow.h"

#include "appblocks/ApplActionIds.h"
#include "appblocks/ApplActions.h"
#include "appblocks/LayoutViewer.h"
#include "appblocks/NodeAlarms.h"
#include "appblocks/PlayerAggregate.h"
#include "appblocks/VideoElement.h"
#include "appscreens/ConnectionsDialog.h"
#include "control/LiveViewAudio.h"
#include "appscreens/ExportContainer.h"
#include "basis/LogQt.h"
#include "control/LiveViewEditContext.h"
#include "control/LiveViewExposureWindows.h"
#include "control/LiveViewGauges.h"
#include "control/LiveViewObscuredAreas.h"
#include "control/LiveViewImageActions.h"
#include "control/LiveViewCustomSize.h"
#include "control/LiveViewGeometryCorrections.h"
#include "control/LiveViewVideoMotionWindows.h"
#include "control/LiveViewAnalytics.h"
#include "control/LiveViewOperationMode.h"
#include "control/LiveViewSessionActions.h"
#include "core/TqMessageBox.h"
#include "guitools/WindowFlags.h"
#include "guiwidgets/StatusBar.h"
#include "options/TqOptionsDialog.h"
#include "printkit/SimplePrintContext.h"
#include "os/KeyboardState.h"
#include "devicedriverkit/HttpResponse.h"
#include "windows/LiveViewCameraList.h"
#include "windows/LiveViewAccess.h"
#include "control/LiveViewControlModes.h"
#include "control/LiveViewDisplayMode.h"
#include "control/LiveViewDoorStation.h"
#include "control/LiveViewPrivacy.h"
#include "control/LiveViewNotifications.h"
#include "control/LiveViewPTZ.h"
#include "control/LiveViewPlayerContext.h"
#include "windows/LiveViewAlarms.h"
#include "windows/LiveViewCentralLayout.h"
#include "windows/LiveViewEvents.h"
#include "windows/LiveViewInput.h"
#include "windows/LiveViewLaunchers.h"
#include "windows/LiveViewLayouts.h"
#include "windows/LiveViewMaintenance.h"
#include "windows/LiveViewMemoryButtons.h"
#include "windows/LiveViewMenus.h"
#include "windows/LiveViewNodes.h"
#include "windows/LiveViewSecondView.h"
#include "windows/LiveViewSettings.h"
#include "windows/LiveViewStatus.h"
#include "windows/LiveViewStreams.h"
#include "windows/LiveViewStyleSheets.h"
#include "windows/LiveViewWindowStates.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMetaObject>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QWindowStateChangeEvent>

namespace {

// How long the window system may take to report a window state again.
constexpr qint64 kStateEchoMs = 1000;

// The node state of a camera in privacy mode.
constexpr int kNodeStatePrivacy = 7;

} // namespace

OrvaneWindow::OrvaneWindow(tq::UserManager* users, const tq::NodeViewPtr& nodes, const tq::NodeViewPtr& usedNodes,
                           const tq::NodeViewPtr& environmentNodes, QMap<QString, tq::NodeViewPtr>* environmentViews,
                           tq::UpdateAgent* updateAgent, QWidget* parent, Qt::WindowFlags flags)
    : TqLayoutWindow(users, nodes, usedNodes, environmentNodes, environmentViews, parent, flags)
    , m_updateAgent(updateAgent)
    , m_player(new tq::PlayerAggregate(this, this))
    , m_styleSheets(new LiveViewStyleSheets(*this, *this))
    , m_settings(new LiveViewSettings(*this, *this, *this, *this, *this))
    , m_layouts(new LiveViewLayouts(*this, *this, *this, *this, *this, *this))
    , m_windowStates(new LiveViewWindowStates(*this, *this, *this, *this, *this))
    , m_menus(new LiveViewMenus(*this, *this, *this, *this, *this, *this))
    , m_central(new LiveViewCentralLayout(*this, *this, *this, *this, *this, *this))
    , m_streams(new LiveViewStreams(*this, *this, *this, *this, *this))
    , m_secondView(new LiveViewSecondView(*this, *this, *this, *this, *this))
    , m_memoryButtons(new LiveViewMemoryButtons(*this, *this, *this, *this, *this, *this, *this))
    , m_input(new LiveViewInput(*this, *this, *this, *this, *this))
    , m_nodes(new LiveViewNodes(*this, *this, *this, *this, *this, *this, *this))
    , m_launchers(new LiveViewLaunchers(*this, *this, *this, *this, *this, *this, *this))
    , m_audio(new LiveViewAudio(*this, *this, *this, *this, *this))
    , m_doorStation(new LiveViewDoorStation(*this, *this, *this, *this, *this, *this, *this))
    , m_privacy(new LiveViewPrivacy(*this, *this, *this, *this, *this, *this))
    , m_cameraList(new LiveViewCameraList(*this, *this, *this, *this, *this, *this, *this))
    , m_status(new LiveViewStatus(*this, *this, *this, *this, *this))
    , m_gauges(new LiveViewGauges(*this, *this, *this, *this, *this))
    , m_sessionActions(new LiveViewSessionActions(*this, *this, *this, *this, *this, *this))
    , m_operationMode(new LiveViewOperationMode(*this, *this, *this, *this, *this, *this))
    , m_maintenance(new LiveViewMaintenance(*this, *this, *this, *this, *this, *this))
    , m_access(new LiveViewAccess(*this, *this, *this))
    , m_displayMode(new LiveViewDisplayMode(*this, *this, *this, *this, *this, *this, *this))
    , m_ptz(new LiveViewPTZ(*this, *this, *this, *this, *this, *this, *this))
    , m_alarms(new LiveViewAlarms(*this, *this, *this, *this, *this, *this))
    , m_events(new LiveViewEvents(*this, *this, *this, *this, *this))
    , m_controlModes(new LiveViewControlModes(*this, *this, *this, *this, *this, *this, *this))
    , m_notifications(new LiveViewNotifications(*this, *this, *this, *this, *this, *this, *this))
    , m_editContext(new LiveViewEditContext(*this, *this, *this, *this, *this, *this))
    , m_obscuredAreas(new LiveViewObscuredAreas(*this, *this, *this, *this, *this, *this))
    , m_corrections(new LiveViewGeometryCorrections(*this, *this, *this, *this, *this, *this, *this))
    , m_exposureWindows(new LiveViewExposureWindows(*this, *this, *this, *this, *this, *this))
    , m_videoMotionWindows(new LiveViewVideoMotionWindows(*this, *this, *this, *this, *this, *this, *this))
    , m_imageActions(new LiveViewImageActions(*this, *this, *this, *this, *this, *this, *this))
    , m_customSize(new LiveViewCustomSize(*this, *this, *this, *this, *this, *this, *this))
    , m_analytics(new LiveViewAnalytics(*this, *this, *this, *this, *this, *this, *this))
    , m_playerContext(new LiveViewPlayerContext(*this, *this, *this, *this, *this, *this, *this))
{
    setFocus(Qt::OtherFocusReason);
    setObjectName(QStringLiteral("Orvane"));

    tq::ConnectionsDialog::getDefault();

    tq::StatusBar* bar = new tq::StatusBar(this);
    setStatusBar(bar);
    if (hasSlot("setWindowSize()"))
        connect(bar, SIGNAL(resized()), this, SLOT(setWindowSize()), Qt::QueuedConnection);

    setContextMenuPolicy(Qt::NoContextMenu);
    // Acknowledgements come from the alarm list on a later turn, so that
    // one made inside a notification's handling does not run into it.
    connect(tq::NodeAlarms::getNodeAlarms(), SIGNAL(nodeAcknowledged(tq::NodeID, tq::EAlarmType)), this,
            SLOT(nodeAcknowledged(tq::NodeID, tq::EAlarmType)), Qt::QueuedConnection);
    openNodeObserver();
    setNodeView(environmentNodes);
}

OrvaneWindow::~OrvaneWindow()
{
    observeNodes(m_state.views[eCameraOverview].nodes, false);
    closeNodeObserver();

    onScreenDisplay()->clear();
    tq::LayoutViewer* viewer = layoutViewer();
    for (ViewRecord& view : m_state.views) {
        for (tq::VideoElement* element : view.elements) {
            if (!element)
                continue;
            element->setOnScreenDisplay(nullptr);
            if (!viewer || !viewer->hasElement(element))
                delete element;
        }
        view.elements.clear();
    }

    m_settings->writeAudioSettings();
    m_settings->writeSettings();
    if (m_state.currentView == eDefaultView && m_state.views[eDefaultView].context == 1)
        m_player->writeSettings();
}

// ---- Construction, second stage ------------------------------------------------

bool OrvaneWindow::initWindow(bool firstTime)
{
    m_settings->readAudioSettings();
    m_settings->readSettings();
    // The viewer keeps the colour of the style sheets (a background brush
    // would be drawn over it).
    m_layouts->createLayouts();
    createCentralLayout();
    m_settings->restoreWindowGeometry();
    m_settings->restoreNodeLists();

    setMainToolTips();
    rebuildMenus();
    m_settings->restoreBars();

    m_styleSheets->apply(tq::MenuHandler::sStyleSheetName);
    m_styleSheets->fillMenu();

    setMainNode(m_state.mainNode, false, false);
    startViewing(true, true);
    enableSessions(true);
    retrieveNodes(m_state.views[eDefaultView].nodes, true);

    updateEnvironmentMenu();
    m_layouts->checkLayoutSizeActions(m_state.layoutSize);

    setUserActionButton(authenticatedUser());

    // Recent clips open in the application.
    clipManager().setRecentClipMenu(getSubMenu(tq::kSubMenuRecentClips), qApp,
                                    "1openClip (tq::ENodeType, const QString&)");

    // No camera in use yet: the wizard offers to add cameras.
    if (m_state.views[eCameraOverview].nodes.isEmpty())
        getNewNodes(tq::NodeIDList());

    updateWindowTitle(m_state.views[m_state.currentView].context);
    createShortcuts();
    m_settings->restoreWindowSettings();

    if (authenticatedUser() > tq::eGuest && getNodeState(m_state.mainNode) != kNodeStatePrivacy)
        connectBackupManager(firstTime);
    m_maintenance->scheduleUpToDateCheck();
    m_events->restoreNotifications();
    return true;
}

void OrvaneWindow::createShortcuts()
{
    struct Shortcut
    {
        const char* keys;
        const char* slot;
    };
    const Shortcut shortcuts[] = { { "Ctrl+Shift+L", "openBrowserLink()" },
                                   { "Ctrl+Shift+A", "openBrowserAdmin()" },
                                   { "Ctrl+Shift+Y", "openBrowserControl()" },
                                   { "Ctrl+Shift+C", "openBrowserConfig()" },
                                   { "Ctrl+Shift+D", "openHTTPDebug()" } };
    for (const Shortcut& shortcut : shortcuts) {
        if (!hasSlot(shortcut.slot))
            continue;
        QShortcut* key = new QShortcut(QKeySequence(QString::fromLatin1(shortcut.keys)), this);
        key->setContext(Qt::WindowShortcut);
        connect(key, SIGNAL(activated()), this, (QByteArray("1") + shortcut.slot).constData());
    }
}

// ---- Main window -----------------------------------------------------------------

void OrvaneWindow::retranslate()
{
    TqLayoutWindow::retranslate();
    setMenuTitles();
    setActionTexts();
    setControlTexts();
    setMainToolTips();
    setActionToolTips(false);
    updateWindowTitle(m_state.views[m_state.currentView].context);
    m_central->retranslate();
    // The captions name the main camera, or say that there is none.
    m_nodes->updateNodeLabels(m_state.mainNode);
    retrieveActions(m_state.mainNode, false, tq::NodeID());
    // The tool bars' texts changed their widths: the window grows with them
    // rather than squeezing the images.
    invokeWhenPresent("setWindowSize()");
}

bool OrvaneWindow::maybeSave()
{
    const int exports = tq::ExportContainer::get()->count();
    if (exports <= 0)
        return true;

    TqMessageBox box(QMessageBox::Warning,
                     exports == 1 ? tr("Do you really want to abort the export?")
                                  : tr("Do you really want to abort the exports?"),
                     QMessageBox::Ok | QMessageBox::Abort, this, tr("Confirm Abort"));
    box.setWindowModal();
    box.button(QMessageBox::Ok)->setText(tr("Abort export"));
    box.button(QMessageBox::Abort)->setText(tr("Continue programm"));
    box.setEscapeButton(QMessageBox::Abort);
    box.setDefaultButton(QMessageBox::Abort);
    // Closing the box counts as "Continue programm".
    return box.ask() == QMessageBox::Ok;
}

void OrvaneWindow::setLayoutName(const QString&)
{
}

// ---- Menu handler ----------------------------------------------------------------

void OrvaneWindow::setupMenus(EUserLevel)
{
    m_menus->setupMenus();
}

void OrvaneWindow::setupToolBars(EUserLevel level)
{
    TqLayoutWindow::setupToolBars(level);
    m_menus->setupToolBars();
}

void OrvaneWindow::addToolBars(QMainWindow* window, EUserLevel level)
{
    TqLayoutWindow::addToolBars(window, level);
    m_menus->addToolBars();
    m_menus->showToolBarsOfState();
}

void OrvaneWindow::connectActions()
{
    TqLayoutWindow::connectActions();
    m_menus->connectActions();
}

void OrvaneWindow::enableActions()
{
    TqMainWindow::enableActions();
    m_menus->enableActions();
    m_status->resetTimeDisplay();
}

// ---- Camera arrival, addition and removal ----------------------------------------------

void OrvaneWindow::setPlayerContext(bool on)
{
    m_playerContext->setPlayerContext(on);
}

void OrvaneWindow::cameraEyeChanged(const tq::NodeID& id, int eye)
{
    m_playerContext->cameraEyeChanged(id, eye);
}

void OrvaneWindow::activeWindowChanged(const tq::NodeID& id)
{
    m_playerContext->activeWindowChanged(id);
}

void OrvaneWindow::subViewCropChanged(tq::SubViewFlags flags)
{
    m_playerContext->subViewCropChanged(flags);
}

// ---- Later work ------------------------------------------------------------------------

void OrvaneWindow::connectAudioActions()
{
    m_audio->connectAudioActions();
}

void OrvaneWindow::enableImageActions(const tq::NodeID& id)
{
    // The obscured-area action follows its properties first; the image
    // actions may then disable it for a lens-corrected picture.
    m_obscuredAreas->enableAction(id);
    m_imageActions->enable(id);
}

void OrvaneWindow::updatePTZActions()
{
    m_sessionActions->updatePTZActions(m_state.mainNode);
}

void OrvaneWindow::print(tq::PrintDialog kind)
{
    tq::SimplePrintContext context(QString(), this, this);
    const ViewRecord& view = m_state.views[m_state.currentView];
    tq::LayoutViewer* viewer = layoutViewer();
    for (int i = 0; i < view.elementCount && i < view.elements.size(); ++i) {
        tq::VideoElement* element = view.elements.at(i);
        if (element && viewer && viewer->elementShown(element))
            context.addQImage(element->getCurrentImage(), QString(), QString());
    }
    tq::MenuHandler::print(context, kind);
}

// ---- Style sheets ----------------------------------------------------------------

void OrvaneWindow::setStyleSheetFile(const QString& path)
{
    tq::MenuHandler::setStyleSheetFile(path);
}

void OrvaneWindow::setStyleSheetString(const QString& text)
{
    statusBar()->setStyleSheet(text);
    if (tq::LayoutViewer* viewer = layoutViewer())
        viewer->setStyleSheet(text);
    for (const ViewRecord& view : m_state.views) {
        for (tq::VideoElement* element : view.elements) {
            if (element)
                element->setStyleSheet(sStyleSheetString);
        }
    }
}

// ---- Cameras of the views and the sequencer --------------------------------------------

tq::NodeIDList OrvaneWindow::layoutNodeIds() const
{
    return m_state.views[m_state.currentView].nodes;
}

// ---- Status displays (LiveViewStatus) ---------------------------------------------------

void OrvaneWindow::recordingErrorChanged(const tq::NodeID& id, int error)
{
    m_playerContext->recordingErrorChanged(id, error);
}

void OrvaneWindow::propertyChanged(const tq::NodeID&, tq::Property*)
{
    // The live view shows nothing of a property reported this way; the
    // display mode arrives by its id (propertyChanged(tq::NodeID, tq::PropertyID)).
}

void OrvaneWindow::updateAudioActions(const tq::NodeID& id)
{
    m_doorStation->updateAudioActions(id);
}

// ---- Session callbacks (LiveViewSessionActions) -------------------------------------------

QVector<tq::EPropertySet> OrvaneWindow::retrieveProperties(const tq::NodeID& id)
{
    return m_sessionActions->retrieveProperties(id);
}

void OrvaneWindow::enableProperties(const tq::NodeID& id, tq::EPropertySet set)
{
    m_sessionActions->enableProperties(id, set);
}

void OrvaneWindow::retrieveError(const tq::NodeID& id)
{
    m_sessionActions->retrieveError(id);
}

void OrvaneWindow::nodeError(const tq::NodeID& id)
{
    m_sessionActions->nodeError(id);
}

void OrvaneWindow::nodeCommitted(const tq::NodeID& id)
{
    m_sessionActions->nodeCommitted(id);
}

void OrvaneWindow::enableRecording(const tq::NodeID& id)
{
    m_sessionActions->enableRecording(id);
}

void OrvaneWindow::showPrivacyState(bool on)
{
    m_sessionActions->showPrivacyState(on);
}

void OrvaneWindow::updateRecordingResolutionAction(const tq::NodeID& id)
{
    m_sessionActions->updateRecordingResolutionAction(id);
}

void OrvaneWindow::updateBellNotifications(const tq::NodeID& id)
{
    m_sessionActions->updateBellNotifications(id);
}

// ---- Operation mode (LiveViewOperationMode) --------------------------------------------------

int OrvaneWindow::operationMode(const tq::NodeID& id)
{
    return m_operationMode->operationMode(id);
}

void OrvaneWindow::setControlModeButtons(int mode)
{
    m_operationMode->setControlModeButtons(mode);
}

void OrvaneWindow::setOperationMode() { m_operationMode->setOperationMode(); }
void OrvaneWindow::setSuspicionMode() { m_operationMode->setSuspicionMode(); }
void OrvaneWindow::clearOnScreenCounter(tq::OnScreenCounter* counter)
{
    m_operationMode->clearOnScreenCounter(counter);
}
void OrvaneWindow::commitAlarmPlan(tq::NodeIDList nodes) { m_operationMode->commitAlarmPlan(nodes); }
void OrvaneWindow::editTimeTable(bool checked) { m_operationMode->editTimeTable(checked); }
void OrvaneWindow::showOperationMode(int mode, bool applyToAll)
{
    m_operationMode->showOperationMode(mode, applyToAll);
}
void OrvaneWindow::applyOperationMode(const tq::NodeID& id, int mode) { m_operationMode->applyOperationMode(id, mode); }
void OrvaneWindow::showManualAlarm(int mode) { m_operationMode->showManualAlarm(mode); }
void OrvaneWindow::applyManualAlarm(const tq::NodeID& id, int mode) { m_operationMode->applyManualAlarm(id, mode); }
void OrvaneWindow::enableConfigActions(const tq::NodeID& id) { m_operationMode->enableConfigActions(id); }
int OrvaneWindow::suspicionMode(const tq::NodeID& id, int* remaining)
{
    return m_operationMode->suspicionMode(id, remaining);
}

// ---- Image-setting gauges (LiveViewGauges) -------------------------------------------------

void OrvaneWindow::showPropertyValue(const tq::NodeID& id, tq::EPropertySet set, int property, int, int value,
                                     int lens)
{
    m_gauges->showPropertyValue(id, set, property, value, lens);
}

void OrvaneWindow::coverInactiveEye()
{
    m_gauges->coverInactiveEye();
}

void OrvaneWindow::showSaturation()
{
    m_gauges->showSetting(tq::ELongProperty(LiveViewGauges::kSaturation));
}

void OrvaneWindow::showBrightness()
{
    m_gauges->showSetting(tq::ELongProperty(LiveViewGauges::kBrightness));
}

void OrvaneWindow::showContrast()
{
    m_gauges->showSetting(tq::ELongProperty(LiveViewGauges::kContrast));
}

void OrvaneWindow::showSharpness()
{
    m_gauges->showSetting(tq::ELongProperty(LiveViewGauges::kSharpness));
}

void OrvaneWindow::saturationPlus()
{
    m_gauges->stepSetting(tq::ELongProperty(LiveViewGauges::kSaturation), true);
}

void OrvaneWindow::saturationMinus()
{
    m_gauges->stepSetting(tq::ELongProperty(LiveViewGauges::kSaturation), false);
}

void OrvaneWindow::brightnessPlus()
{
    m_gauges->stepSetting(tq::ELongProperty(LiveViewGauges::kBrightness), true);
}

void OrvaneWindow::brightnessMinus()
{
    m_gauges->stepSetting(tq::ELongProperty(LiveViewGauges::kBrightness), false);
}

void OrvaneWindow::contrastPlus()
{
    m_gauges->stepSetting(tq::ELongProperty(LiveViewGauges::kBacklight), true);
}

void OrvaneWindow::contrastMinus()
{
    m_gauges->stepSetting(tq::ELongProperty(LiveViewGauges::kBacklight), false);
}

void OrvaneWindow::sharpnessPlus()
{
    m_gauges->stepSetting(tq::ELongProperty(LiveViewGauges::kSharpness), true);
}

void OrvaneWindow::sharpnessMinus()
{
    m_gauges->stepSetting(tq::ELongProperty(LiveViewGauges::kSharpness), false);
}

void OrvaneWindow::editImageSettings(tq::ELongProperty property, bool up)
{
    m_gauges->stepSetting(property, up);
}

// ---- Launchers ---------------------------------------------------------------------

void OrvaneWindow::setEditContext(const TApplActions& actions) { m_editContext->refresh(actions); }
void OrvaneWindow::setEditContext() { m_editContext->refresh(TApplActions()); }
void OrvaneWindow::zoomChanged(const tq::NodeID& id, int zoom, int x, int y)
{
    m_editContext->zoomChanged(id, zoom, x, y);
}
void OrvaneWindow::frameRectChanged(const tq::NodeID& id, const QRect& rect)
{
    m_editContext->frameRectChanged(id, rect);
}
void OrvaneWindow::numberOfSubWindowsTarnPanoChanged(int count) { m_editContext->subWindowsChanged(count); }
void OrvaneWindow::obscureArea(bool on) { m_obscuredAreas->toggle(on); }
void OrvaneWindow::showObscureAreaControls() { m_obscuredAreas->show(); }
void OrvaneWindow::newObscureArea(QMouseEvent* event) { m_obscuredAreas->newArea(event); }
void OrvaneWindow::customObscureArea() { m_obscuredAreas->commit(); }
void OrvaneWindow::northInstallation(bool start, bool loadPreset) { m_corrections->northInstallation(start, loadPreset); }
void OrvaneWindow::northInstallation(bool start) { m_corrections->northInstallation(start, true); }
void OrvaneWindow::horizontAdjustment(bool start) { m_corrections->horizontAdjustment(start); }
void OrvaneWindow::trapezoidAdjustment(bool start) { m_corrections->trapezoidAdjustment(start); }
void OrvaneWindow::cameraOscActiveChanged(const tq::NodeID& id, bool active)
{
    m_corrections->cameraOscActiveChanged(id, active);
}
bool OrvaneWindow::checkCameraOscActive() const { return m_corrections->checkCameraOscActive(); }
void OrvaneWindow::setImageContext(bool on) { m_exposureWindows->setImageContext(on); }
void OrvaneWindow::exposureWindow(bool fade) { m_exposureWindows->show(fade); }
void OrvaneWindow::exposureWindow() { m_exposureWindows->show(false); }
void OrvaneWindow::newExposureWindow(QMouseEvent* event) { m_exposureWindows->newWindow(event); }
void OrvaneWindow::customExposureWindow() { m_exposureWindows->commit(); }
void OrvaneWindow::setupExposureActions(const tq::NodeID& id) { m_exposureWindows->setupActions(id); }
void OrvaneWindow::setExposureMode(bool on) { m_exposureWindows->setExposureMode(on); }
void OrvaneWindow::setEventContext(bool on) { m_videoMotionWindows->setEventContext(on); }
void OrvaneWindow::showVideoMotionWindows(int mode, bool fade) { m_videoMotionWindows->show(mode, fade); }
void OrvaneWindow::setImageResolution() { m_displayMode->setImageResolution(qobject_cast<QAction*>(sender())); }
void OrvaneWindow::setFullRecResolution() { m_displayMode->setFullRecResolution(qobject_cast<QAction*>(sender())); }
void OrvaneWindow::setPTZMode() { m_ptz->setPTZMode(qobject_cast<QAction*>(sender()), true); }
void OrvaneWindow::setPTZMode(bool on) { m_ptz->setPTZMode(qobject_cast<QAction*>(sender()), on); }
void OrvaneWindow::cropSubviews() { m_displayMode->cropSubviews(qobject_cast<QAction*>(sender())); }
void OrvaneWindow::resetImage() { m_imageActions->resetImage(); }
void OrvaneWindow::frameSizeChanged(const tq::NodeID& id, const QSize& size)
{
    m_imageActions->frameSizeChanged(id, size);
}
void OrvaneWindow::activeWinIdIsPanoChanged(const tq::NodeID& id, bool pano)
{
    m_imageActions->activeWindowIsPanoChanged(id, pano);
}
void OrvaneWindow::customSize(bool on) { m_customSize->toggle(on); }
void OrvaneWindow::customCustomSizeWindow() { m_customSize->mirror(sender()); }
void OrvaneWindow::followCameraImageModes(const tq::NodeID& id) { m_displayMode->followCameraImageModes(id); }
void OrvaneWindow::newVideoMotionWindow(QMouseEvent* event) { m_videoMotionWindows->newWindow(event); }
void OrvaneWindow::customVideoMotionWindow() { m_videoMotionWindows->commit(); }
void OrvaneWindow::setTqAnalyticsContext(bool analytics) { m_analytics->setContext(analytics); }
void OrvaneWindow::setVmaAreaMode(bool on) { m_analytics->setMode(LiveViewAnalytics::eAreas, on); }
void OrvaneWindow::setVmaLineMode(bool on) { m_analytics->setMode(LiveViewAnalytics::eLines, on); }
void OrvaneWindow::setVmaSizeMode(bool on) { m_analytics->setMode(LiveViewAnalytics::eSize, on); }
void OrvaneWindow::vmaWindow() { m_analytics->redraw(LiveViewAnalytics::eAreas); }
void OrvaneWindow::vmaSize() { m_analytics->redraw(LiveViewAnalytics::eSize); }
void OrvaneWindow::showVmaWindows(bool) { m_analytics->show(LiveViewAnalytics::eAreas); }
void OrvaneWindow::showVmaLines(bool) { m_analytics->show(LiveViewAnalytics::eLines); }
void OrvaneWindow::showVmaSize(bool) { m_analytics->show(LiveViewAnalytics::eSize); }
void OrvaneWindow::newVmaWindow(QMouseEvent* event) { m_analytics->newObject(LiveViewAnalytics::eAreas, event); }
void OrvaneWindow::customVmaWindow() { m_analytics->commitAreas(); }
void OrvaneWindow::newVmaLine(QMouseEvent* event) { m_analytics->newObject(LiveViewAnalytics::eLines, event); }
void OrvaneWindow::customVmaLine(bool geometryChanged) { m_analytics->commitLine(geometryChanged, sender()); }
void OrvaneWindow::customVmaLine() { m_analytics->commitLine(true, sender()); }
void OrvaneWindow::newVmaSize(QMouseEvent* event) { m_analytics->newObject(LiveViewAnalytics::eSize, event); }
void OrvaneWindow::customVmaSize() { m_analytics->commitSize(sender()); }
void OrvaneWindow::setExposureWindow() { m_exposureWindows->setExposureWindow(qobject_cast<QAction*>(sender())); }

// ---- Audio, microphone, intercom and door ------------------------------------------

void OrvaneWindow::audioOnOff(bool on)
{
    m_audio->audioOnOff(on);
}

void OrvaneWindow::microOn()
{
    m_audio->microOn();
}

void OrvaneWindow::microOff()
{
    m_audio->microOff();
}

void OrvaneWindow::microOnOff(bool on)
{
    m_audio->microOnOff(on);
}

void OrvaneWindow::pickupPhone(bool on)
{
    m_audio->pickupPhone(on, sender());
}

void OrvaneWindow::hangupPhone()
{
    m_audio->hangupPhone();
}

void OrvaneWindow::openDoor(bool on)
{
    m_audio->openDoor(on);
}

void OrvaneWindow::closeDoor()
{
    m_audio->closeDoor();
}

void OrvaneWindow::lightOn(tq::NodeID id, bool on)
{
    m_audio->lightOn(id, on);
}

void OrvaneWindow::buzzerReleased(tq::NodeID id, bool on)
{
    m_audio->buzzerReleased(id, on);
}

void OrvaneWindow::enableAudio(tq::NodeID id, bool enabled)
{
    m_audio->enableAudio(id, enabled);
}

void OrvaneWindow::setIntercomMode() { m_doorStation->setIntercomMode(); }
void OrvaneWindow::audioMuted(tq::NodeID id, bool muted) { m_doorStation->audioMuted(id, muted); }
void OrvaneWindow::enableConcierge(const tq::NodeID& id) { m_doorStation->enableConcierge(id); }
void OrvaneWindow::setActiveProfile() { m_doorStation->setActiveProfile(sender()); }
void OrvaneWindow::openAccessControl() { m_doorStation->openAccessControl(); }
void OrvaneWindow::setPrivacyMode(bool on) { m_privacy->setPrivacyMode(on); }

void OrvaneWindow::setIntercomMode(bool on)
{
    m_audio->setIntercomMode(on);
}

void OrvaneWindow::recordedImage(bool on)
{
    m_audio->recordedImage(on);
}

void OrvaneWindow::recordAudio(bool on)
{
    m_audio->recordAudio(on);
}

// ---- Display mode, resolution and quality ---------------------------------------------

void OrvaneWindow::setDisplayMode()
{
    m_displayMode->setDisplayMode(qobject_cast<QAction*>(sender()));
}

void OrvaneWindow::changeDisplayMode(const QString& mode, bool commit)
{
    m_displayMode->changeDisplayMode(mode, commit);
}

void OrvaneWindow::setImageMode()
{
    m_displayMode->setImageMode(qobject_cast<QAction*>(sender()));
}

void OrvaneWindow::setCameraEye()
{
    m_displayMode->setCameraEye(qobject_cast<QAction*>(sender()));
}

void OrvaneWindow::showActiveEyeFrame()
{
    m_displayMode->showActiveEyeFrame();
}

void OrvaneWindow::setSubViewFromSettings()
{
    m_displayMode->setSubViewFromSettings();
}

void OrvaneWindow::imageResolution(bool on)
{
    m_displayMode->imageResolution(on);
}

void OrvaneWindow::incrImageResolution()
{
    m_displayMode->stepImageResolution(true);
}

void OrvaneWindow::decrImageResolution()
{
    m_displayMode->stepImageResolution(false);
}

void OrvaneWindow::stepImageResolution(bool up)
{
    m_displayMode->stepImageResolution(up);
}

void OrvaneWindow::commitImageResolution(const QString& resolution)
{
    m_displayMode->commitImageResolution(resolution);
}

void OrvaneWindow::commitRecordingResolution(const QString& resolution)
{
    m_displayMode->commitRecordingResolution(resolution);
}

QSize OrvaneWindow::expectedFrameSize() const
{
    return m_displayMode->expectedFrameSize();
}

void OrvaneWindow::imageQuality()
{
    m_displayMode->imageQuality();
}

void OrvaneWindow::frameRateLimit()
{
    m_displayMode->frameRateLimit();
}

void OrvaneWindow::applyImageQuality()
{
    m_displayMode->applyImageQuality();
}

void OrvaneWindow::applyFrameRateLimit()
{
    m_displayMode->applyFrameRateLimit();
}

EControlMode OrvaneWindow::imageQualityMode() const
{
    return m_displayMode->imageQualityMode();
}

EControlMode OrvaneWindow::frameRateMode() const
{
    return m_displayMode->frameRateMode();
}

void OrvaneWindow::setControlModeStatusTip(EControlMode mode)
{
    m_displayMode->setControlModeStatusTip(mode);
}

void OrvaneWindow::setControlModesStatusTip(const QVector<EControlMode>& modes)
{
    m_displayMode->setControlModesStatusTip(modes);
}

void OrvaneWindow::setImageQualityMode(EControlMode mode) { m_displayMode->setImageQualityMode(mode); }
void OrvaneWindow::setFrameRateMode(EControlMode mode) { m_displayMode->setFrameRateMode(mode); }

// ---- Control modes and sensor arming ----------------------------------------------------

void OrvaneWindow::applyControlMode(int mode, bool apply) { m_controlModes->applyControlMode(mode, apply); }
void OrvaneWindow::setRecordingMode(bool on) { m_controlModes->switchSensor(LiveViewControlModes::eRecording, on); }
void OrvaneWindow::setVideoMotionMode(bool on)
{
    m_controlModes->switchSensor(LiveViewControlModes::eVideoMotion, on);
}
void OrvaneWindow::setPIRMode(bool on) { m_controlModes->switchSensor(LiveViewControlModes::ePIR, on); }
void OrvaneWindow::setMicrophoneMode(bool on) { m_controlModes->switchSensor(LiveViewControlModes::eNoise, on); }
void OrvaneWindow::setSignalInputMode(bool on)
{
    m_controlModes->switchSensor(LiveViewControlModes::eSignalInput, on);
}
void OrvaneWindow::setTemperatureMode(bool on)
{
    m_controlModes->switchSensor(LiveViewControlModes::eTemperature, on);
}
void OrvaneWindow::setIlluminationMode(bool on)
{
    m_controlModes->switchSensor(LiveViewControlModes::eIllumination, on);
}
void OrvaneWindow::setControlMode() { m_controlModes->setControlMode(sender()); }
void OrvaneWindow::setupEventMenus(const tq::NodeID& id) { m_controlModes->setupEventMenus(id); }
void OrvaneWindow::enableRecordingActions(const tq::NodeID& id) { m_controlModes->enableRecordingActions(id); }
void OrvaneWindow::enableMicroActions(const tq::NodeID& id) { m_controlModes->enableMicroActions(id); }
void OrvaneWindow::enableMicro(const tq::NodeID& id, bool enable) { m_controlModes->enableMicro(id, enable); }
void OrvaneWindow::enableDevice(const tq::NodeID& id)
{
    TqLayoutWindow::enableDevice(id);
    m_controlModes->enableDevice(id);
}
QList<EControlMode> OrvaneWindow::currentControlModes(EControlMode mode, const bool* selected) const
{
    return m_controlModes->currentControlModes(mode, selected);
}
QVector<QList<EControlMode>> OrvaneWindow::eyeControlModeMenus(EApplAction action) const
{
    return m_controlModes->eyeControlModeMenus(action);
}

// ---- Notification actions ------------------------------------------------------------------

void OrvaneWindow::applyActionMode(EControlMode mode, const QString& target, bool apply)
{
    m_notifications->applyActionMode(mode, target, apply);
}
void OrvaneWindow::setPlaySoundMode(bool on) { m_notifications->setPlaySoundMode(on); }
void OrvaneWindow::setPlaySoundMode() { m_notifications->setPlaySoundMode(sender()); }
void OrvaneWindow::setCallActionMode(bool on) { m_notifications->setCallActionMode(on); }
void OrvaneWindow::setCallActionMode() { m_notifications->setCallActionMode(sender()); }
void OrvaneWindow::setEmailActionMode(bool on) { m_notifications->setEmailActionMode(on); }
void OrvaneWindow::setEmailActionMode() { m_notifications->setEmailActionMode(sender()); }
void OrvaneWindow::checkMailServer() { m_notifications->checkMailServer(); }
void OrvaneWindow::checkVoipSettings() { m_notifications->checkVoipSettings(); }
void OrvaneWindow::checkEventTrigger(int mode) { m_notifications->checkEventTrigger(mode); }
void OrvaneWindow::updateCallActionMenu() { m_notifications->updateCallActionMenu(); }
void OrvaneWindow::updateEmailActionMenu() { m_notifications->updateEmailActionMenu(); }
void OrvaneWindow::enableNotificationActions(const tq::NodeID& id) { m_notifications->enableNotificationActions(id); }

void OrvaneWindow::checkMountingActions(const tq::NodeID& id)
{
    m_displayMode->checkMountingActions(id);
}

int OrvaneWindow::imageMirroring()
{
    return m_displayMode->imageMirroring();
}

// ---- PTZ ---------------------------------------------------------------------------

void OrvaneWindow::applyPTZMode(EControlMode mode, bool on)
{
    m_ptz->applyPTZMode(mode, on);
}

void OrvaneWindow::setPTZActive(bool on)
{
    m_ptz->setPTZActive(on);
}

void OrvaneWindow::setPTZContext(bool on)
{
    m_ptz->setPTZContext(on);
}

void OrvaneWindow::autoMoveChanged(const tq::NodeID& id, uint state)
{
    m_ptz->autoMoveChanged(id, state);
}

void OrvaneWindow::enablePTZActions(const tq::NodeID& id, bool active)
{
    m_ptz->enablePTZActions(id, active);
}

void OrvaneWindow::enableIOActions(const tq::NodeID& id, bool enabled)
{
    m_ptz->enableIOActions(id, enabled);
}

// A property of the main camera changed. After a new display mode the PTZ
// mode or memory view that waited for it runs, then the layout question.
void OrvaneWindow::propertyChanged(const tq::NodeID& id, tq::PropertyID property)
{
    const QString displayMode = m_playerContext->propertyChanged(id, property);
    if (displayMode.isEmpty())
        return;
    m_ptz->runPendingAction();
    m_playerContext->askLayoutSwitch(displayMode);
}

// ---- Events ------------------------------------------------------------------------

void OrvaneWindow::keyPressEvent(QKeyEvent* event)
{
    if (!m_input->keyPress(event))
        TqLayoutWindow::keyPressEvent(event);
}

void OrvaneWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (!m_input->keyRelease(event))
        TqLayoutWindow::keyReleaseEvent(event);
}

void OrvaneWindow::wheelEvent(QWheelEvent* event)
{
    m_input->wheel(event);
}

void OrvaneWindow::joyStickButtonPressEvent(QJoyStickButtonPressEvent* event)
{
    m_input->joyStickButtonPress(event);
}

void OrvaneWindow::joyStickButtonReleaseEvent(QJoyStickButtonReleaseEvent* event)
{
    m_input->joyStickButtonRelease(event);
}

void OrvaneWindow::joyStickAxisMotionEvent(QJoyStickAxisMotionEvent* event)
{
    m_input->joyStickAxisMotion(event);
}

bool OrvaneWindow::event(QEvent* event)
{
    // The tool-bar button of the title bar toggles the tool bars. Checked
    // before the base, which takes every event as handled.
    if (event->type() == QEvent::ToolBarChange) {
        TQ_LOG(1) << L"OrvaneWindow::event -> ToolBarChange";
        showToolBars(!m_state.toolBarsShown);
        return false;
    }
    const bool handled = tq::SessionWindow::event(event);
    // Every change of the window state, also the user's, goes through
    // setFullScreen after the base has taken it; the change that
    // setFullScreen makes itself is only passed on.
    if (event->type() == QEvent::WindowStateChange && !m_changingState) {
        const QWindowStateChangeEvent* change = dynamic_cast<QWindowStateChangeEvent*>(event);
        if (change && !takeStateEcho(event))
            setFullScreen(windowState(), change->oldState());
        return true;
    }
    return handled;
}

// The window system reports a state the window set itself once more, later
// and possibly after the window has moved on to another state, which Qt
// then takes over. Such a report is not the user's: the window returns to
// the state it holds, instead of taking the report for a change (which
// could switch back and forth without end).
bool OrvaneWindow::takeStateEcho(const QEvent* event)
{
    if (!event->spontaneous())
        return false;
    const qint64 now = m_stateClock.isValid() ? m_stateClock.elapsed() : 0;
    while (!m_ownStates.isEmpty() && now - m_ownStates.first().second > kStateEchoMs)
        m_ownStates.removeFirst();
    for (int i = 0; i < m_ownStates.size(); ++i) {
        if (m_ownStates.at(i).first != windowState())
            continue;
        m_ownStates.erase(m_ownStates.begin(), m_ownStates.begin() + i + 1);
        if (windowState() != m_heldState) {
            m_changingState = true;
            setWindowState(m_heldState);
            m_changingState = false;
            rememberOwnState();
        }
        return true;
    }
    return false;
}

void OrvaneWindow::rememberOwnState()
{
    if (!m_stateClock.isValid())
        m_stateClock.start();
    m_ownStates.append(qMakePair(windowState(), m_stateClock.elapsed()));
}

void OrvaneWindow::resizeEvent(QResizeEvent*)
{
    // While the window changes its state itself, setFullScreen lays the
    // view out; only other resizes are the user's.
    if (!m_changingState)
        autoAdjustLayout();
}

// ---- Focus -------------------------------------------------------------------------

void OrvaneWindow::focusGained(tq::LayoutElement*)
{
}

void OrvaneWindow::focusLost(tq::LayoutElement*)
{
}

void OrvaneWindow::focusChanged()
{
}

// ---- Accessors ---------------------------------------------------------------------

int OrvaneWindow::currentView() const
{
    return m_state.currentView;
}

int OrvaneWindow::layoutSize() const
{
    return m_state.layoutSize;
}

bool OrvaneWindow::toolBarsShown() const
{
    return m_state.toolBarsShown;
}

bool OrvaneWindow::pictureBarShown() const
{
    return m_state.pictureBarShown;
}

const OrvaneWindow::ViewRecord& OrvaneWindow::viewRecord(int view) const
{
    return m_state.views[qBound(0, view, sViewCount - 1)];
}

tq::NodeID OrvaneWindow::mainNode() const
{
    return m_state.mainNode;
}

bool OrvaneWindow::nodesUpToDate() const
{
    return m_state.nodesUpToDate;
}

tq::UpdateAgent* OrvaneWindow::updateAgent() const
{
    return m_updateAgent;
}

bool OrvaneWindow::hasSlot(const char* signature) const
{
    return metaObject()->indexOfSlot(QMetaObject::normalizedSignature(signature).constData()) >= 0;
}

// ---- LiveViewContext ----------------------------------------------------------------

QWidget* OrvaneWindow::windowWidget()
{
    return this;
}

bool OrvaneWindow::invokeWhenPresent(const char* signature, QGenericArgument first, QGenericArgument second)
{
    if (!hasSlot(signature))
        return false;
    QByteArray name(signature);
    name.truncate(name.indexOf('('));
    return QMetaObject::invokeMethod(this, name.constData(), first, second);
}

void OrvaneWindow::setFullScreen(Qt::WindowStates newState, Qt::WindowStates oldState)
{
    const bool nested = m_changingState;
    const Qt::WindowStates before = windowState();
    m_changingState = true;
    m_windowStates->setFullScreen(newState, oldState);
    m_changingState = nested;
    if (windowState() != before)
        rememberOwnState();
    m_heldState = windowState();
}

// ---- LiveViewContext: status displays, gauges and session callbacks --------------------

void OrvaneWindow::enableConciergeActions(const tq::NodeID& id)
{
    enableConcierge(id);
}
