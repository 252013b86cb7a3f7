/*
 * Shows one camera in a widget, live or in the player, and answers how its lenses are laid out in
 * the pane. Calls that steer it mostly note themselves in a bounded journal, change the state
 * fields and then hand over to shared helpers that renew the picture, the request and the running
 * stream. A change of camera goes through applyService, which lets go of the old channel before it
 * resets what belonged to that camera. The lens geometry is not stored: it is worked out on each
 * call from the camera's facts, the lens choice and the pane.
 */
#include "nodewidgets/NodeWidget.h"
#include "nodewidgets/NodeWidgetShared.h"

#include "nodewidgets/NodeAlarmFlash.h"
#include "videodecoding/VideoFrameDecoder.h"
#include "LogQt.h"
#include "devicedriverkit/PlaybackChannel.h"
#include "devicelink/CameraLink.h"
#include "devicelink/CardLink.h"
#include "devicestore/NodeDB.h"
#include "os/Clock.h"
#include "tqcodec/TqPEGDecoder.h"

#include <QSet>
#include <QSignalBlocker>
#include <QTimer>

#include <cmath>
#include <cstring>

namespace tq {

const char NodeWidget::kNodeMimeType[] = "application/x-orvane-node-id";

using namespace nodewidgetdetail;

namespace {

// Decodes snapshots on the GUI thread.
TqPEGDecoder& guiDecoder()
{
    // One decoder serves the snapshots of all widgets; it is built when the first is asked for.
    static TqPEGDecoder decoder;
    return decoder;
}

// Cameras whose panorama-view configuration mode is on.
QSet<NodeID>& panoConfigCameras()
{
    // Shared by the whole process, so a camera has the same mode in every widget that shows it.
    static QSet<NodeID> set;
    return set;
}

} // namespace

NodeWidget::NodeWidget(QWidget* parent, Qt::WindowFlags flags, int viewMode, const QColor& color)
    : QWidget(parent, flags)
    , softPTZAllowed(false)
    , ptzLocked(false)
    , editing(false)
    , dragRearrange(false)
    , zoomOnClick(false)
    , showCaption(true)
    , showFrame(false)
    , showSignalState(true)
    , hwDisplay(false)
    , audioFlag(false)
    , intercomLimited(false)
    , doorStation(false)
    , extraImageIndex(0)
    , m_viewMode(viewMode)
    , m_color(color)
    , m_viewing(false)
    , m_running(false)
    , m_playing(false)
    , m_frameRate(0)
    , m_limitUpScale(false)
    , m_frameNumber(0)
    , m_displayedFrames(0)
    , m_droppedFrames(0)
    , m_channel(nullptr)
    , m_playback(nullptr)
    , m_runningPlayer(false)
    , m_playbackRefused(false)
    , m_decoder(new VideoFrameDecoder(this))
    , m_generation(0)
    , m_decodeGeneration(0)
    , m_frameHeld(false)
    , m_heldGeneration(0)
    , m_imageSerial(0)
    , m_paintedSerial(0)
    , m_signalLost(false)
    , m_decorationsValid(false)
    , m_camera(eCameraBoth)
    , m_activeEye(0)
    , m_activeWindow(0)
    , m_cropIndex(-1)
    , m_stepPTZ(false)
    , m_continuousPTZ(false)
    , m_nodeIO(false)
    , m_micro(false)
    , m_audioOpen(false)
    , m_audioReported(-1)
    , m_playerControl(false)
    , m_zoom(1.0f)
    , m_pan(0)
    , m_tilt(0)
    , m_viewSaved(false)
    , m_savedZoom(1.0f)
    , m_savedPan(0)
    , m_savedTilt(0)
    , m_autoMove(0)
    , m_panning(false)
{
    // Qt does not erase the background of an opaque widget, so painting has to cover the whole
    // area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(16, 12);
    // Without tracking, mouse moves arrive only while a button is held.
    setMouseTracking(false);
    m_ownDisplay.setWidget(this);
    connect(NodeDB::getDB(), &NodeDB::nodeUpdated, this, &NodeWidget::nodeUpdated);
    connect(NodeDB::getDB(), &NodeDB::connectionDataChanged, this, &NodeWidget::storeLoginChanged);
    connect(CardLink::instance(), &CardLink::recordingChanged, this, &NodeWidget::cardChanged);
    connect(m_decoder, &VideoFrameDecoder::decoded, this, &NodeWidget::frameDecoded);
    connect(m_decoder, &VideoFrameDecoder::failed, this, &NodeWidget::frameFailed);
    connect(m_decoder, &VideoFrameDecoder::tooLarge, this, &NodeWidget::frameTooLarge);
    // The flash asks for the camera through this function each time and so follows m_id without
    // being told the new value. It is a child of the widget and goes with it.
    m_alarmFlash = new NodeAlarmFlash(this, [this] { return m_id; });
}

NodeWidget::~NodeWidget()
{
    {
        // The camera is told; receivers hear nothing from a widget going away.
        const QSignalBlocker blocker(this);
        closeAudio();
    }
    // The display may serve another widget by now. Only one still tied to this widget is detached,
    // so that it keeps no pointer to a destroyed object.
    if (m_display && m_display->widget() == this)
        m_display->setWidget(nullptr);
}

// ---------------------------------------------------------------------------
// Journal

void NodeWidget::record(const QString& call)
{
    // Appended at the end and trimmed at the front, so the journal holds the latest kJournalSize
    // calls.
    m_journal.append(call);
    while (m_journal.size() > kJournalSize)
        m_journal.removeFirst();
}

QStringList NodeWidget::journal() const
{
    return m_journal;
}

void NodeWidget::clearJournal()
{
    m_journal.clear();
}

bool NodeWidget::journalContains(const QString& call) const
{
    // Whole entries are compared, arguments included: "cropSubview(2)" is found, "cropSubview" is
    // not. Calls already trimmed off no longer count.
    return m_journal.contains(call);
}

// ---------------------------------------------------------------------------
// Camera and viewing

void NodeWidget::resetCamera()
{
    // m_id must already be the new camera here, because the click count at the end is read from
    // that camera's link.
    dropPicture();
    m_lastFrame.clear();
    m_frameSize = QSize();
    m_frameNumber = 0;
    m_frameTime = TqPEGTime();
    m_zoom = 1.0f;
    m_pan = 0;
    m_tilt = 0;
    m_viewSaved = false;
    m_camera = eCameraBoth;
    m_lensSetting = -1;
    m_activeEye = 0;
    m_activeWindow = 0;
    m_cropIndex = -1;
    // Cancelled before the number is cleared; afterwards nothing could stop the waiting call.
    if (m_autoMoveCall)
        Clock::instance()->cancel(m_autoMoveCall);
    m_autoMoveCall = 0;
    m_autoMove = 0;
    m_audioReported = -1;
    m_displayModes = QString();
    m_cameraOsc = -1;
    // Clicks made before the camera was shown here are not followed.
    const CameraLinkPtr link = CameraLink::to(m_id);
    // The current count becomes the starting point; without a link it is 0.
    m_windowClicks = link ? link->windowClicks() : 0;
}

void NodeWidget::setService(const NodeID& id, int viewMode)
{
    record(QStringLiteral("setService(%1,%2)").arg(id).arg(viewMode));
    applyService(id, viewMode);
}

// Takes the same path as setService; only the journal tells the two apart.
void NodeWidget::setVideoService(const NodeID& id, int viewMode)
{
    record(QStringLiteral("setVideoService(%1,%2)").arg(id).arg(viewMode));
    applyService(id, viewMode);
}

// Takes over a camera and a view mode. What belongs to the camera is reset only when the id
// differs, while the steps after that run in either case, so a call with the same camera can still
// change the mode.
void NodeWidget::applyService(const NodeID& id, int viewMode)
{
    if (id != m_id) {
        // The old camera's channel goes; a running stream starts anew.
        closeAudio();
        // This and closeAudio come before m_id changes, so both still run under the old camera's
        // id.
        dropChannel();
        m_running = false;
        m_id = id;
        resetCamera();
        announceRecording();
        announceNodeIO();
        watchEventStore();
        // The flash hears of changes in the alarm list but not of a new camera, so it is told
        // here, once m_id is set. Otherwise it could go on flashing for the old camera.
        m_alarmFlash->refresh();
    }
    m_viewMode = viewMode;
    // Choosing the player mode alone does not count as playing; viewing must have been started as
    // well.
    m_playing = m_viewing && viewMode == eViewPlayer;
    // The slider may be absent. Where there is one, its alpha follows the view mode: 255 in the
    // player, 0 elsewhere.
    if (m_slider)
        m_slider->setAlpha(m_viewMode == eViewPlayer ? 255 : 0);
    invalidatePicture();
    updateRequest();
    updateRunning();
    tellPlaying();
}

NodeID NodeWidget::getNodeID() const
{
    return m_id;
}

int NodeWidget::viewMode() const
{
    return m_viewMode;
}

NodeWidget::EState NodeWidget::state() const
{
    // Worked out from the fields on each call, so there is no stored state to keep in step. The
    // player counts as playing even before a picture is there; a live view counts as preparing
    // until one is shown.
    if (!m_viewing || m_id.isEmpty())
        return eStateIdle;
    if (m_viewMode == eViewPlayer)
        return eStatePlaying;
    return pictureShown() ? eStateLive : eStatePreparing;
}

bool NodeWidget::isViewing() const
{
    return m_viewing;
}

void NodeWidget::startPrepareViewing(const NodeID& id, int viewMode, int milliseconds)
{
    // The call is only noted; channel, view mode and picture stay as they are.
    record(QStringLiteral("startPrepareViewing(%1,%2,%3)").arg(id).arg(viewMode).arg(milliseconds));
}

// Sets a new view mode, so the slider and the request are brought up to date too, unlike in the
// overload without a mode. restart and flag go only into the journal.
void NodeWidget::startViewing(int viewMode, bool restart, bool flag)
{
    record(QStringLiteral("startViewing(%1,%2,%3)").arg(viewMode).arg(boolText(restart), boolText(flag)));
    m_viewMode = viewMode;
    m_viewing = true;
    m_playing = viewMode == eViewPlayer;
    if (m_slider)
        m_slider->setAlpha(m_viewMode == eViewPlayer ? 255 : 0);
    invalidatePicture();
    updateRequest();
    updateRunning();
}

// Keeps the current view mode and therefore leaves the slider and the request alone.
void NodeWidget::startViewing(bool restart, bool flag)
{
    record(QStringLiteral("startViewing(%1,%2)").arg(boolText(restart), boolText(flag)));
    m_viewing = true;
    m_playing = m_viewMode == eViewPlayer;
    invalidatePicture();
    updateRunning();
}

// Takes the same steps as startViewing with the current mode; the difference shows only in the
// journal.
void NodeWidget::restartViewing(bool restart, bool flag)
{
    record(QStringLiteral("restartViewing(%1,%2)").arg(boolText(restart), boolText(flag)));
    m_viewing = true;
    m_playing = m_viewMode == eViewPlayer;
    invalidatePicture();
    updateRunning();
}

void NodeWidget::stopViewing(bool clear)
{
    record(QStringLiteral("stopViewing(%1)").arg(boolText(clear)));
    m_viewing = false;
    m_playing = false;
    updateRunning();
    // Frames still being decoded are not shown.
    ++m_generation;
    // Without clear the last frame and its size stay, so getCurrentImage can still give a snapshot
    // after a plain stop.
    if (clear) {
        dropPicture();
        m_lastFrame.clear();
        m_frameSize = QSize();
        m_frameNumber = 0;
    }
    invalidatePicture();
}

void NodeWidget::startPlaying(const PlaybackChannelParams& params, bool flag)
{
    record(QStringLiteral("startPlaying(%1,%2,%3,%4)")
               .arg(params.time().raw())
               .arg(int(params.playerMode()))
               .arg(int(params.storyMode()))
               .arg(boolText(flag)));
    m_viewMode = eViewPlayer;
    // Set at once, so frameTime answers the requested time before the first frame arrives.
    m_frameTime = params.time();
    m_viewing = true;
    m_playing = true;
    // With no player to be had, the widget still changes to the player view, only without seeking.
    if (PlaybackChannel* player = playback()) {
        // The position is set before the player is paused or run, so it does not start from its
        // old place. The recent mode, an unset time and the maximum time name no definite moment
        // and go to the default position.
        const TqPEGTime time = params.time();
        if (params.playerMode() == ePlayerRecent || !time.isSet() || time.isMaximum())
            player->seekDefault();
        else
            player->seek(time);
        const EPlayerMode mode = params.playerMode();
        // Stop and pause both end in a pause, as does the paused flag with any mode; otherwise it
        // plays forward.
        if (params.paused() || mode == ePlayerStop || mode == ePlayerPause)
            player->pause();
        else
            player->play(PlaybackChannel::eForward);
    }
    if (m_slider)
        m_slider->setAlpha(255);
    invalidatePicture();
    updateRequest();
    updateRunning();
    tellPlaying();
}

void NodeWidget::recentClipImage(bool show)
{
    record(QStringLiteral("recentClipImage(%1)").arg(boolText(show)));
}

void NodeWidget::setPixmap(const QString& path)
{
    record(QStringLiteral("setPixmap(%1)").arg(path));
    m_pixmapPath = path;
    // An empty path takes the still picture away. So does a path that cannot be loaded, but that
    // one is logged.
    m_still = path.isEmpty() ? QPixmap() : QPixmap(path);
    if (!path.isEmpty() && m_still.isNull())
        TQ_LOG(2) << L"NodeWidget::setPixmap - no picture in " << path;
    invalidatePicture();
    updateRunning();
}

void NodeWidget::clearSourceView()
{
    record(QStringLiteral("clearSourceView()"));
    // Stopped first, so the change to no camera finds m_viewing false and applyService leaves
    // m_playing false even in the player mode.
    stopViewing(true);
    applyService(NodeID(), m_viewMode);
}

bool NodeWidget::idleShown() const
{
    // The still picture is for a widget without a camera or one that is not viewing; it does not
    // replace the live picture.
    return !m_still.isNull() && (m_id.isEmpty() || !m_viewing);
}

void NodeWidget::setFrameRate(float rate)
{
    record(QStringLiteral("setFrameRate(%1)").arg(double(rate)));
    // NaN and infinity become 0 and a negative rate is raised to 0, so the stored rate is finite
    // and at least 0.
    m_frameRate = std::isfinite(rate) ? qMax(0.0f, rate) : 0.0f;
    updateRequest();
}

float NodeWidget::frameRate() const
{
    return m_frameRate;
}

void NodeWidget::setPreviewSize(const QSize& size)
{
    record(QStringLiteral("setPreviewSize(%1x%2)").arg(size.width()).arg(size.height()));
    m_previewSize = size;
    updateRequest();
}

QSize NodeWidget::previewSize() const
{
    return m_previewSize;
}

void NodeWidget::setColor(const QColor& color)
{
    m_color = color;
    invalidatePicture();
}

QColor NodeWidget::color() const
{
    return m_color;
}

void NodeWidget::setLimitUpScale(bool limit)
{
    record(QStringLiteral("setLimitUpScale(%1)").arg(boolText(limit)));
    // The journal has the call even when nothing changes, but the picture is renewed only for a
    // real change.
    if (m_limitUpScale == limit)
        return;
    m_limitUpScale = limit;
    invalidatePicture();
}

bool NodeWidget::limitUpScale() const
{
    return m_limitUpScale;
}

QSize NodeWidget::frameSize() const
{
    return m_frameSize;
}

QRect NodeWidget::framePane() const
{
    return computePane();
}

QRect NodeWidget::getEyeLimitRect(int lens) const
{
    const QRect pane = computePane();
    // The pane is split only while two lenses are shown together. In other cases, and for a lens
    // number other than 0 or 1, the answer is the whole pane.
    if (lensCount() < 2 || getCamera() != eCameraBoth || (lens != 0 && lens != 1))
        return pane;
    // Lens 1 (the left one) on the left half, lens 0 on the right half.
    const int half = pane.width() / 2;
    if (lens == 1)
        return QRect(pane.left(), pane.top(), half, pane.height());
    // The right half takes the odd pixel: a pane 641 wide gives 320 on the left and 321 on the
    // right, so the halves meet without a gap.
    return QRect(pane.left() + half, pane.top(), pane.width() - half, pane.height());
}

// Describes how the picture of one lens lies in the pane: image size, rectangle, whether it is
// transformed, and the sub-windows. Default parameters mean there is nothing to map, because the
// camera's facts are unknown, no frame size is known yet or the lens is not shown. A negative lens
// stands for the active one.
TOEParameters NodeWidget::getTOEParameters(int lens) const
{
    const DeviceFactsPtr camera = cameraFacts(m_id);
    if (!camera || !m_frameSize.isValid())
        return TOEParameters();
    if (lens < 0)
        lens = getActiveEye();
    // The wide lenses of door stations and hemispheric cameras are
    // rectified by the camera, which says so in its stream header.
    const bool transformed = camera->kind == DeviceFacts::eDualLensHemispheric
        || camera->kind == DeviceFacts::eDoorStation || camera->kind == DeviceFacts::eConciergeDoorStation;
    // Only two lenses with separate pictures are handled by halves here; a dual-lens panorama goes
    // on to the part below, which uses the whole pane.
    if (lensCount() == 2 && !isTarnPano(m_id, boost::shared_ptr<INodeConfigSession>())) {
        // One lens shown alone: the other one has no picture.
        if (getCamera() != eCameraBoth && lens != getActiveEye())
            return TOEParameters();
        // Sub-windows are bit masks: 1 for lens 0, 2 for lens 1, 3 for both in one. With lens 1
        // shown alone the list holds 1 << 1 = 2.
        TOEParameters parameters(camera->frameSize, getEyeLimitRect(lens), transformed);
        // Both lenses: sub-window i shows lens i; one lens: its own.
        parameters.setSubWindows(getCamera() == eCameraBoth ? QList<int>{ 1, 2 } : QList<int>{ 1 << getActiveEye() });
        return parameters;
    }
    TOEParameters parameters(camera->frameSize, computePane(), transformed);
    // A dual-lens panorama streams its stitched picture as one sub-window
    // (both lenses), or each lens as its own while it changes views.
    if (lensCount() == 2)
        parameters.setSubWindows(tqfSubWindowCount() == 2 ? QList<int>{ 1, 2 } : QList<int>{ 3 });
    else
        parameters.setSubWindows({ 1 });
    return parameters;
}

TOEParameters NodeWidget::getDisplayParameters() const
{
    const DeviceFactsPtr camera = cameraFacts(m_id);
    if (!camera || !m_frameSize.isValid())
        return TOEParameters();
    QSize image = camera->frameSize;
    // Two pictures side by side count as one of double width: lenses of 1280x960 give 2560x960. A
    // panorama keeps the camera's own frame size.
    if (lensCount() == 2 && getCamera() == eCameraBoth && !isTarnPano(m_id, boost::shared_ptr<INodeConfigSession>()))
        image.setWidth(image.width() * 2);
    return TOEParameters(image, computePane());
}

SDeskewParams NodeWidget::getDeskewParams(const boost::shared_ptr<INodeConfigSession>&) const
{
    return SDeskewParams();
}

QList<QRect> NodeWidget::getDisplaySubViewRects() const
{
    if (lensCount() < 2 || getCamera() != eCameraBoth)
        return QList<QRect>{ computePane() };
    // The list is indexed by lens, so the right half, lens 0, comes first.
    return QList<QRect>{ getEyeLimitRect(0), getEyeLimitRect(1) };
}

int NodeWidget::getActiveWindow() const
{
    // The window number equals the active lens only while both are shown. A lens shown alone is
    // window 0, even if it is lens 1.
    return (lensCount() == 2 && getCamera() == eCameraBoth) ? m_activeEye : 0;
}

bool NodeWidget::isSubViewCropActive() const
{
    return m_cropIndex >= 0;
}

int NodeWidget::cropIndex() const
{
    return m_cropIndex;
}

void NodeWidget::cropSubview(int index)
{
    record(QStringLiteral("cropSubview(%1)").arg(index));
    // The index after the last of several sub-views is the program's "All".
    const int views = getDisplaySubViewRects().size();
    // With two sub-views 0 and 1 crop, while 2 becomes -1 and ends the cropping. A camera with a
    // single view accepts 0 to 3.
    const int crop = (index >= 0 && index < 4 && (views < 2 || index < views)) ? index : -1;
    if (crop == m_cropIndex)
        return;
    m_cropIndex = crop;
    // The index becomes one flag bit, so crop 2 is sent as 1 << 2 = 4; no flags at all mean that
    // cropping is off.
    emit subViewCropChangedSignal(crop < 0 ? SubViewFlags() : SubViewFlags(ESubView(1 << crop)));
}

int NodeWidget::convertSubViewFlagsToInt(SubViewFlags flags)
{
    return int(flags);
}

TqPEGTime NodeWidget::frameTime() const
{
    return m_frameTime;
}

int NodeWidget::frameNumber() const
{
    return m_frameNumber;
}

int NodeWidget::displayedFrames() const
{
    return m_displayedFrames;
}

int NodeWidget::droppedFrames() const
{
    return m_droppedFrames;
}

QSize NodeWidget::decodedSize() const
{
    return m_decodedSize;
}

QSize NodeWidget::pictureSize() const
{
    return m_image.size();
}

void* NodeWidget::getInterface(const char* id)
{
    // Each answer is cast to the class asked for, since the bases of an object can lie at
    // different addresses and a void pointer loses its type. Other ids, null included, are passed
    // to the base class.
    if (id && std::strcmp(id, ITqPEGFrameReceiver::ID()) == 0)
        return static_cast<ITqPEGFrameReceiver*>(this);
    if (id && std::strcmp(id, IStreamProcessor::ID()) == 0)
        return static_cast<IStreamProcessor*>(this);
    if (id && std::strcmp(id, IErrorState::ID()) == 0)
        return static_cast<IErrorState*>(this);
    return ITqPEGFrameReceiver::getInterface(id);
}

std::set<ECauseOfDefect> NodeWidget::errorState() const
{
    return m_defects;
}

void NodeWidget::setErrorState(std::set<ECauseOfDefect> causes)
{
    m_defects = causes;
}

QImage NodeWidget::getCurrentImage() const
{
    if (m_lastFrame.isEmpty())
        return QImage();
    // A snapshot at the frame's full size, decoded here and now.
    QString error;
    const QImage image = guiDecoder().decode(m_lastFrame, QSize(), &error);
    // A frame that cannot be decoded gives a null image, just as having no frame does; only the
    // log tells the two apart.
    if (image.isNull())
        TQ_LOG(2) << L"NodeWidget::getCurrentImage - " << m_id << L": " << error;
    return image;
}

// ---------------------------------------------------------------------------
// Lenses

int NodeWidget::lensCount() const
{
    const DeviceFactsPtr camera = cameraFacts(m_id);
    // 0 stands for no camera or one whose facts are unknown; getCamera turns it into eCameraNone.
    return camera ? camera->lensCount : 0;
}

int NodeWidget::getCamera() const
{
    const int lenses = lensCount();
    if (lenses == 0)
        return eCameraNone;
    if (lenses == 1)
        return eCameraLens0;
    // The stored choice counts only for a camera with more than one lens, so the default of both
    // does no harm on a single-lens one.
    return m_camera;
}

int NodeWidget::getCameraSelected() const
{
    return getCamera();
}

int NodeWidget::getChiptype() const
{
    return lensCount() == 2 ? 1 : 0;
}

QString NodeWidget::getCameraString() const
{
    switch (getCamera()) {
    case eCameraBoth:
        return tr("Both lenses");
    case eCameraLens1:
        return tr("Left lens");
    case eCameraLens0:
        // Lens 0 is called the right one only where there is a left one beside it.
        return lensCount() == 2 ? tr("Right lens") : tr("Lens");
    default:
        return QString();
    }
}

int NodeWidget::getActiveEye(const boost::shared_ptr<INodeConfigSession>&, const void*) const
{
    return lensCount() == 2 ? m_activeEye : 0;
}

void NodeWidget::setImageMode(int mode, bool flag)
{
    record(QStringLiteral("setImageMode(%1,%2)").arg(mode).arg(boolText(flag)));
    applyImageMode(mode);
}

void NodeWidget::applyImageMode(int mode)
{
    // A mode is taken only on a two-lens camera, within the range and if it differs from the
    // current one. Otherwise nothing changes and neither signal goes out.
    if (lensCount() == 2 && mode >= eCameraLens0 && mode <= eCameraBoth && mode != m_camera) {
        m_camera = mode;
        // Showing both lenses leaves the active eye as it was, so the lens used last stays the
        // active one.
        if (mode != eCameraBoth)
            m_activeEye = mode == eCameraLens1 ? 1 : 0;
        invalidatePicture();
        updateRequest();
        // The signals come after the state is set, so a receiver that asks back gets the new lens
        // and pane.
        emit cameraEyeChanged(m_id, m_activeEye);
        emit frameRectChanged(m_id, computePane());
    }
}

void NodeWidget::setMountingMode(int mounting, int lens)
{
    record(QStringLiteral("setMountingMode(%1,%2)").arg(mounting).arg(lens));
    // One mounting is kept per lens; a later call replaces it.
    m_mounting.insert(lens, mounting);
}

bool NodeWidget::isTarnPano(const NodeID& id, const boost::shared_ptr<INodeConfigSession>&)
{
    const DeviceFactsPtr camera = cameraFacts(id);
    // Either the kind or the capability is enough to make a camera a panorama.
    return camera
        && (camera->kind == DeviceFacts::eDualLensPanorama || camera->has(DeviceFacts::eCapDualLensPanorama));
}

bool NodeWidget::isPanoViewConfigActive(const NodeID& id, const boost::shared_ptr<INodeConfigSession>&)
{
    return panoConfigCameras().contains(id);
}

void NodeWidget::setPanoViewConfigMode(const NodeID& id, bool on)
{
    record(QStringLiteral("setPanoViewConfigMode(%1,%2)").arg(id, boolText(on)));
    // The mode is kept only for panorama cameras; for others the call leaves no more than its
    // journal entry.
    if (!isTarnPano(id, boost::shared_ptr<INodeConfigSession>()))
        return;
    if (on == panoConfigCameras().contains(id))
        return;
    if (on)
        panoConfigCameras().insert(id);
    else
        panoConfigCameras().remove(id);
    // The camera named need not be the one shown here. The mode is changed for it all the same,
    // but the controls are announced only by a widget that shows it.
    if (id == m_id) {
        // The camera confirms the mode a moment later.
        const int window = on ? -1 : -2;
        // Emitted from the event loop, after the caller has returned. With this as the context,
        // the call is dropped if the widget is destroyed first.
        QTimer::singleShot(0, this, [this, window] { emit showPanoViewConfigControls(window); });
    }
}

bool NodeWidget::polygonAllowed(const NodeID& id, int) const
{
    const DeviceFactsPtr camera = cameraFacts(id);
    return camera && camera->has(DeviceFacts::eCapChipType1);
}

int NodeWidget::getSyncViewSupport() const
{
    return (lensCount() == 2 && !isTarnPano(m_id, boost::shared_ptr<INodeConfigSession>())) ? 1 : 0;
}

bool NodeWidget::supportsZoomOnClick() const
{
    return !m_id.isEmpty();
}

void NodeWidget::switchToLeftWindow()
{
    record(QStringLiteral("switchToLeftWindow()"));
    // This does nothing when the left lens is already shown or the camera has no second one. The
    // active eye is therefore set here as well, and activeWindowChanged goes out in any case.
    applyImageMode(eCameraLens1);
    m_activeEye = 1;
    emit activeWindowChanged(m_id);
}

void NodeWidget::switchToBothWindows()
{
    record(QStringLiteral("switchToBothWindows()"));
    // The active eye keeps its value, and receivers hear activeWindowChanged even if both lenses
    // were shown before.
    applyImageMode(eCameraBoth);
    emit activeWindowChanged(m_id);
}

void NodeWidget::switchToRightWindow()
{
    record(QStringLiteral("switchToRightWindow()"));
    applyImageMode(eCameraLens0);
    // Set directly for the same reason as in switchToLeftWindow: applyImageMode may have left it
    // untouched.
    m_activeEye = 0;
    emit activeWindowChanged(m_id);
}

} // namespace tq
