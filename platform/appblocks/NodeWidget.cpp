/*
 * Draws a camera view from simulated cameras: a shared timer ticks the running widgets, tick()
 * decides when a frame is due, and frameArrived() advances the frame number and time. The costly
 * picture is cached in a pixmap that invalidatePicture() marks stale and paintEvent() rebuilds,
 * while the running clock is painted over it. Zoom and pan go through setZoom(), which keeps them
 * in range. Public calls are mostly written to a bounded journal before they act. Code that
 * changes the viewing flag, the camera id or the still picture has to call updateRunning()
 * afterwards, or the widget stays wrongly on or off the frame clock.
 */
#include "appblocks/NodeWidget.h"

#include "appblocks/Playlist.h"
#include "basis/LogQt.h"
#include "devicestore/NodeDB.h"
#include "os/SoundPlayer.h"
#include "sim/SimNetwork.h"
#include "viewwidgets/OnScreenControl.h"
#include "viewwidgets/OnScreenRectControl.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QHash>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>

namespace tq {

// Both ends of a drag use this name: nodeMimeData() writes the id under it and droppedNode() looks
// for it, so a drag under another type is ignored.
const char NodeWidget::kNodeMimeType[] = "application/x-orvane-node-id";

namespace {

// Upper bound applied in setZoom(). Starting from 1 with steps of 1.5, the factors are 1.5, 2.25,
// 3.375, 5.06 and 7.59, and the sixth step is cut from 11.39 to 8.
const float kMaxZoom = 8.0f;
const float kZoomStep = 1.5f;

// Every widget that is viewing and shown; the shared frame clock serves them.
QList<NodeWidget*>& runningWidgets()
{
    static QList<NodeWidget*> list;
    return list;
}

// Frame scheduling uses this clock instead of the wall clock, so a change of the system time
// neither stalls frames nor releases a burst of them. It counts milliseconds from its first use.
QElapsedTimer& monotonicClock()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock;
}

// The timer is a child of the application object and dies with it. The QPointer then reads null,
// and updateRunning() creates a new timer when one is needed.
QPointer<QTimer>& frameClock()
{
    static QPointer<QTimer> timer;
    return timer;
}

// Cameras whose panorama-view configuration mode is on.
QSet<NodeID>& panoConfigCameras()
{
    static QSet<NodeID> set;
    return set;
}

// One volume for all widgets of the process; setVolume() on one of them changes what volume()
// returns on the others.
int& sharedVolume()
{
    static int volume = 100;
    return volume;
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// An empty id gives a null pointer without asking the network. Callers have to test the result,
// because a camera id need not be known to the network.
sim::SimCameraPtr simCamera(const NodeID& id)
{
    if (id.isEmpty())
        return sim::SimCameraPtr();
    return sim::SimNetwork::instance()->camera(id);
}

} // namespace

// A new widget has no camera and is not viewing. softPTZAllowed starts off, so keys, wheel and
// drag panning do nothing until the owner turns it on.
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
    , m_paintedFrame(0)
    , m_displayedFrames(0)
    , m_nextFrameDue(0)
    , m_pictureValid(false)
    , m_camera(eCameraBoth)
    , m_activeEye(0)
    , m_activeWindow(0)
    , m_cropIndex(-1)
    , m_stepPTZ(false)
    , m_continuousPTZ(false)
    , m_nodeIO(false)
    , m_micro(false)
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
    // Qt no longer clears the background before a paint, so paintEvent() has to cover the whole
    // exposed area; the filled cached picture does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(16, 12);
    setMouseTracking(false);
    m_ownDisplay.setWidget(this);
    // Names come from the database, so a renamed camera needs a new picture. Qt drops the
    // connection when either object is destroyed.
    connect(NodeDB::getDB(), &NodeDB::nodeUpdated, this, &NodeWidget::nodeUpdated);
}

NodeWidget::~NodeWidget()
{
    // tickAll() checks this list before it touches a widget, so removal here keeps it from using a
    // deleted one.
    runningWidgets().removeAll(this);
    // The display may have been taken over by another widget in the meantime; its link is cleared
    // only if it still points here.
    if (m_display && m_display->widget() == this)
        m_display->setWidget(nullptr);
}

// ---------------------------------------------------------------------------
// Journal

void NodeWidget::record(const QString& call)
{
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

// Compares whole entries, so the text has to match the format used by the recording method
// exactly, for example "zoomIn()" or "setVolume(40)".
bool NodeWidget::journalContains(const QString& call) const
{
    return m_journal.contains(call);
}

// ---------------------------------------------------------------------------
// Camera and viewing

void NodeWidget::resetCamera()
{
    m_frameSize = QSize();
    m_frameNumber = 0;
    m_paintedFrame = 0;
    m_frameTime = TqPEGTime();
    m_zoom = 1.0f;
    m_pan = 0;
    m_tilt = 0;
    m_viewSaved = false;
    m_camera = eCameraBoth;
    m_activeEye = 0;
    m_activeWindow = 0;
    m_cropIndex = -1;
    m_autoMove = 0;
    m_micro = false;
}

void NodeWidget::setService(const NodeID& id, int viewMode)
{
    record(QStringLiteral("setService(%1,%2)").arg(id).arg(viewMode));
    applyService(id, viewMode);
}

void NodeWidget::setVideoService(const NodeID& id, int viewMode)
{
    record(QStringLiteral("setVideoService(%1,%2)").arg(id).arg(viewMode));
    applyService(id, viewMode);
}

// Shared by setService() and setVideoService(), which differ only in their journal entry. The same
// id keeps frame count, zoom and lens choice and changes just the view mode; a new id resets them.
// A widget that was viewing goes on viewing with the new camera.
void NodeWidget::applyService(const NodeID& id, int viewMode)
{
    if (id != m_id) {
        m_id = id;
        resetCamera();
    }
    m_viewMode = viewMode;
    m_playing = m_viewing && viewMode == eViewPlayer;
    // The player slider stays attached in other view modes but is made fully transparent, so
    // switching back to playback needs no new control.
    if (m_slider)
        m_slider->setAlpha(m_viewMode == eViewPlayer ? 255 : 0);
    invalidatePicture();
    updateRunning();
}

NodeID NodeWidget::getNodeID() const
{
    return m_id;
}

int NodeWidget::viewMode() const
{
    return m_viewMode;
}

// Without viewing or without an id the state is idle. Playback counts as playing before its first
// frame, while a live view is preparing until frame number 1 has arrived.
NodeWidget::EState NodeWidget::state() const
{
    if (!m_viewing || m_id.isEmpty())
        return eStateIdle;
    if (m_viewMode == eViewPlayer)
        return eStatePlaying;
    return m_frameNumber > 0 ? eStateLive : eStatePreparing;
}

bool NodeWidget::isViewing() const
{
    return m_viewing;
}

// Only leaves a journal entry; neither the camera nor the viewing state changes.
void NodeWidget::startPrepareViewing(const NodeID& id, int viewMode, int milliseconds)
{
    record(QStringLiteral("startPrepareViewing(%1,%2,%3)").arg(id).arg(viewMode).arg(milliseconds));
}

void NodeWidget::startViewing(int viewMode, bool restart, bool flag)
{
    record(QStringLiteral("startViewing(%1,%2,%3)").arg(viewMode).arg(boolText(restart), boolText(flag)));
    m_viewMode = viewMode;
    m_viewing = true;
    m_playing = viewMode == eViewPlayer;
    if (m_slider)
        m_slider->setAlpha(m_viewMode == eViewPlayer ? 255 : 0);
    invalidatePicture();
    updateRunning();
}

// Keeps the current view mode, so the slider's transparency needs no update here, unlike in the
// overload that takes a mode.
void NodeWidget::startViewing(bool restart, bool flag)
{
    record(QStringLiteral("startViewing(%1,%2)").arg(boolText(restart), boolText(flag)));
    m_viewing = true;
    m_playing = m_viewMode == eViewPlayer;
    invalidatePicture();
    updateRunning();
}

void NodeWidget::restartViewing(bool restart, bool flag)
{
    record(QStringLiteral("restartViewing(%1,%2)").arg(boolText(restart), boolText(flag)));
    m_viewing = true;
    m_playing = m_viewMode == eViewPlayer;
    // Zero means not scheduled, so the next clock tick delivers a frame at once instead of waiting
    // out the old interval.
    m_nextFrameDue = 0;
    invalidatePicture();
    updateRunning();
}

void NodeWidget::stopViewing(bool clear)
{
    record(QStringLiteral("stopViewing(%1)").arg(boolText(clear)));
    m_viewing = false;
    m_playing = false;
    // Without clear, the frame size and number survive, and a later start continues from them.
    // With clear, the next frame is announced as a first one again. The painted number goes back
    // together with the frame number; otherwise a new frame 1 could be mistaken for one already
    // counted.
    if (clear) {
        m_frameSize = QSize();
        m_frameNumber = 0;
        m_paintedFrame = 0;
    }
    invalidatePicture();
    updateRunning();
}

void NodeWidget::startPlaying(const PlaybackChannelParams& params, bool flag)
{
    record(QStringLiteral("startPlaying(%1,%2,%3,%4)")
               .arg(params.time().raw())
               .arg(int(params.playerMode()))
               .arg(int(params.storyMode()))
               .arg(boolText(flag)));
    m_viewMode = eViewPlayer;
    // The position is where frameArrived() counts on from, and the frame time is what the clock
    // shows until then. Both start at the requested time.
    m_timePos = params.time();
    m_frameTime = params.time();
    m_viewing = true;
    m_playing = true;
    if (m_slider)
        m_slider->setAlpha(255);
    invalidatePicture();
    updateRunning();
}

void NodeWidget::recentClipImage(bool show)
{
    record(QStringLiteral("recentClipImage(%1)").arg(boolText(show)));
}

// A still picture takes the place of the camera image and, through updateRunning(), stops the
// frames. An empty path removes it and lets them resume. A file that fails to load leaves a null
// pixmap, which acts like no still at all and is logged.
void NodeWidget::setPixmap(const QString& path)
{
    record(QStringLiteral("setPixmap(%1)").arg(path));
    m_pixmapPath = path;
    m_still = path.isEmpty() ? QPixmap() : QPixmap(path);
    if (!path.isEmpty() && m_still.isNull())
        TQ_LOG(2) << L"NodeWidget::setPixmap - no picture in " << path;
    invalidatePicture();
    updateRunning();
}

void NodeWidget::setFrameRate(float rate)
{
    record(QStringLiteral("setFrameRate(%1)").arg(double(rate)));
    // Zero stands for the full rate, so NaN, infinity and negative values all end up there. The
    // new rate is used from the next tick on.
    m_frameRate = std::isfinite(rate) ? qMax(0.0f, rate) : 0.0f;
}

float NodeWidget::frameRate() const
{
    return m_frameRate;
}

void NodeWidget::setPreviewSize(const QSize& size)
{
    record(QStringLiteral("setPreviewSize(%1x%2)").arg(size.width()).arg(size.height()));
    m_previewSize = size;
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

// Splits the pane only when a two-lens camera shows both lenses; otherwise, and for an unknown
// lens number, the whole pane is returned.
QRect NodeWidget::getEyeLimitRect(int lens) const
{
    const QRect pane = computePane();
    if (lensCount() < 2 || getCamera() != eCameraBoth || (lens != 0 && lens != 1))
        return pane;
    // Lens 1 (the left one) on the left half, lens 0 on the right half.
    const int half = pane.width() / 2;
    if (lens == 1)
        return QRect(pane.left(), pane.top(), half, pane.height());
    // The right part takes the remainder, so an odd width loses no column: a pane 641 wide gives
    // 320 on the left and 321 on the right.
    return QRect(pane.left() + half, pane.top(), pane.width() - half, pane.height());
}

QList<QRect> NodeWidget::getDisplaySubViewRects() const
{
    if (lensCount() < 2 || getCamera() != eCameraBoth)
        return QList<QRect>{ computePane() };
    // The position in the list is the lens number, so the first entry is the right half of the
    // pane and the second the left half.
    return QList<QRect>{ getEyeLimitRect(0), getEyeLimitRect(1) };
}

int NodeWidget::getActiveWindow() const
{
    return (lensCount() == 2 && getCamera() == eCameraBoth) ? m_activeEye : 0;
}

bool NodeWidget::isSubViewCropActive() const
{
    return m_cropIndex >= 0;
}

void NodeWidget::cropSubview(int index)
{
    record(QStringLiteral("cropSubview(%1)").arg(index));
    // Four sub-views are known, 0 to 3; an index outside that range turns cropping off.
    const int crop = (index >= 0 && index < 4) ? index : -1;
    if (crop == m_cropIndex)
        return;
    m_cropIndex = crop;
    // The signal carries a bit and not the index: sub-view 2 is sent as 1 << 2 = 4. No crop is
    // sent as empty flags.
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

// Renders the frame anew at the camera's own size, so widget size, soft zoom and on-screen
// controls have no influence. The time is burnt into the bottom left corner. Before the first
// frame the result is a null image.
QImage NodeWidget::getCurrentImage() const
{
    if (m_frameNumber == 0 || !m_frameSize.isValid())
        return QImage();
    QImage image(m_frameSize, QImage::Format_RGB32);
    QPainter painter(&image);
    paintFrame(painter, m_frameSize);
    QFont font = painter.font();
    font.setPixelSize(qMax(12, m_frameSize.height() / 24));
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QString text = m_frameTime.toDateTime().toLocalTime().toString(QStringLiteral("HH:mm:ss.zzz"));
    const QRect box(8, m_frameSize.height() - metrics.height() - 16, metrics.horizontalAdvance(text) + 16,
                    metrics.height() + 8);
    painter.fillRect(box, QColor(0, 0, 0, 160));
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, text);
    return image;
}

// ---------------------------------------------------------------------------
// Lenses

int NodeWidget::lensCount() const
{
    const sim::SimCameraPtr camera = simCamera(m_id);
    return camera ? camera->lensCount : 0;
}

// The stored choice only counts for cameras with more than one lens. A single lens is reported as
// lens 0 whatever m_camera holds.
int NodeWidget::getCamera() const
{
    const int lenses = lensCount();
    if (lenses == 0)
        return eCameraNone;
    if (lenses == 1)
        return eCameraLens0;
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

// Does the work without a journal entry, so the switchTo methods can use it and still record just
// their own call. Ignored for cameras without two lenses, for modes out of range and for the mode
// already set. The range test counts on eCameraLens1 lying between eCameraLens0 and eCameraBoth.
void NodeWidget::applyImageMode(int mode)
{
    if (lensCount() == 2 && mode >= eCameraLens0 && mode <= eCameraBoth && mode != m_camera) {
        m_camera = mode;
        // Showing both lenses leaves the active eye as it was, so the last selected lens stays the
        // active one.
        if (mode != eCameraBoth)
            m_activeEye = mode == eCameraLens1 ? 1 : 0;
        invalidatePicture();
        emit cameraEyeChanged(m_id, m_activeEye);
        emit frameRectChanged(m_id, computePane());
    }
}

void NodeWidget::setMountingMode(int mounting, int lens)
{
    record(QStringLiteral("setMountingMode(%1,%2)").arg(mounting).arg(lens));
    // One value per lens; a second call for the same lens replaces the first.
    m_mounting.insert(lens, mounting);
}

bool NodeWidget::isTarnPano(const NodeID& id, const boost::shared_ptr<INodeConfigSession>&)
{
    const sim::SimCameraPtr camera = simCamera(id);
    return camera
        && (camera->kind == sim::SimCamera::eDualLensPanorama || camera->has(sim::SimCamera::eCapDualLensPanorama));
}

bool NodeWidget::isPanoViewConfigActive(const NodeID& id, const boost::shared_ptr<INodeConfigSession>&)
{
    return panoConfigCameras().contains(id);
}

// Acts only on panorama cameras and only on a real change. The set is shared, but the signal is
// sent only by the widget called, and only if it shows that camera.
void NodeWidget::setPanoViewConfigMode(const NodeID& id, bool on)
{
    record(QStringLiteral("setPanoViewConfigMode(%1,%2)").arg(id, boolText(on)));
    if (!isTarnPano(id, boost::shared_ptr<INodeConfigSession>()))
        return;
    if (on == panoConfigCameras().contains(id))
        return;
    if (on)
        panoConfigCameras().insert(id);
    else
        panoConfigCameras().remove(id);
    if (id == m_id) {
        // The camera confirms the mode a moment later.
        const int window = on ? -1 : -2;
        // The signal goes out from the event loop, after this call has returned. It carries -1 for
        // on and -2 for off. With this as context, the timer is dropped if the widget is destroyed
        // first.
        QTimer::singleShot(0, this, [this, window] { emit showPanoViewConfigControls(window); });
    }
}

bool NodeWidget::polygonAllowed(const NodeID& id, int) const
{
    const sim::SimCameraPtr camera = simCamera(id);
    return camera && camera->has(sim::SimCamera::eCapChipType1);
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
    applyImageMode(eCameraLens1);
    // Set here as well because applyImageMode() changes nothing when the left lens is already
    // shown or the camera has one lens. The window signal is sent in those cases too.
    m_activeEye = 1;
    emit activeWindowChanged(m_id);
}

void NodeWidget::switchToBothWindows()
{
    record(QStringLiteral("switchToBothWindows()"));
    applyImageMode(eCameraBoth);
    emit activeWindowChanged(m_id);
}

void NodeWidget::switchToRightWindow()
{
    record(QStringLiteral("switchToRightWindow()"));
    applyImageMode(eCameraLens0);
    m_activeEye = 0;
    emit activeWindowChanged(m_id);
}

// ---------------------------------------------------------------------------
// Soft zoom and PTZ

void NodeWidget::setEnableStepPTZ(bool enable, bool flag)
{
    record(QStringLiteral("setEnableStepPTZ(%1,%2)").arg(boolText(enable), boolText(flag)));
    // Switching on needs a camera, so on an empty widget the request counts as off. The signal is
    // sent only when the resulting state differs; the two methods below follow the same pattern.
    const bool active = enable && !m_id.isEmpty();
    if (active == m_stepPTZ)
        return;
    m_stepPTZ = active;
    emit stepPTZActivated(m_id, active);
}

void NodeWidget::setEnableContinuousPTZ(bool enable, bool flag)
{
    record(QStringLiteral("setEnableContinuousPTZ(%1,%2)").arg(boolText(enable), boolText(flag)));
    const bool active = enable && !m_id.isEmpty();
    if (active == m_continuousPTZ)
        return;
    m_continuousPTZ = active;
    emit continuousPTZActivated(m_id, active);
}

void NodeWidget::setEnableNodeIO(bool enable, bool flag)
{
    record(QStringLiteral("setEnableNodeIO(%1,%2)").arg(boolText(enable), boolText(flag)));
    const bool active = enable && !m_id.isEmpty();
    if (active == m_nodeIO)
        return;
    m_nodeIO = active;
    emit nodeIOEnabled(m_id, active);
}

bool NodeWidget::stepPTZEnabled() const
{
    return m_stepPTZ;
}

bool NodeWidget::continuousPTZEnabled() const
{
    return m_continuousPTZ;
}

bool NodeWidget::nodeIOEnabled() const
{
    return m_nodeIO;
}

bool NodeWidget::canStepPTZ() const
{
    return m_stepPTZ && !m_id.isEmpty();
}

bool NodeWidget::pannedTiltedOrZoomed(int) const
{
    return m_zoom > 1.0f || m_pan != 0 || m_tilt != 0;
}

// The visible part of the frame width in thousandths, rounded: zoom 1 gives 1000, zoom 1.5 gives
// 667 and zoom 8 gives 125. The value falls as the zoom grows.
int NodeWidget::zoomValue() const
{
    return int(1000.0f / m_zoom + 0.5f);
}

void NodeWidget::announceZoom()
{
    emit zoomChanged(m_id, zoomValue(), int(m_pan * 1000), int(m_tilt * 1000));
}

// The single place where zoom, pan and tilt change apart from resetCamera(). It keeps zoom within
// 1 to 8, pan and tilt within -1 to 1, and both at 0 while zoom is 1. Note the argument order: the
// factor comes first, while setApplicationPTZ() and the presets put it last.
void NodeWidget::setZoom(float factor, float pan, float tilt, bool notify)
{
    // NaN would pass through the bounds and then compare unequal to itself on each call, so such
    // input is dropped and the view stays.
    if (!std::isfinite(factor) || !std::isfinite(pan) || !std::isfinite(tilt))
        return;
    factor = qBound(1.0f, factor, kMaxZoom);
    if (factor == 1.0f) {
        pan = 0;
        tilt = 0;
    }
    pan = qBound(-1.0f, pan, 1.0f);
    tilt = qBound(-1.0f, tilt, 1.0f);
    // Compared after limiting, so pushing against a limit neither repaints nor signals. At zoom 8,
    // another zoomIn() asks for 12, gets 8 and ends here without effect.
    const bool changed = factor != m_zoom || pan != m_pan || tilt != m_tilt;
    m_zoom = factor;
    m_pan = pan;
    m_tilt = tilt;
    if (changed)
        invalidatePicture();
    if (changed && notify)
        announceZoom();
}

// Switches between the full image and the last zoomed view. With zoomIn false the current view is
// saved and the full image shown; with true the saved view comes back once. If nothing was zoomed,
// or nothing was saved, the call does nothing.
void NodeWidget::toggleZoom(bool zoomIn, int speed)
{
    record(QStringLiteral("toggleZoom(%1,%2)").arg(boolText(zoomIn)).arg(speed));
    if (!zoomIn) {
        if (!pannedTiltedOrZoomed())
            return;
        m_viewSaved = true;
        m_savedZoom = m_zoom;
        m_savedPan = m_pan;
        m_savedTilt = m_tilt;
        setZoom(1.0f, 0, 0, true);
    } else if (m_viewSaved) {
        m_viewSaved = false;
        setZoom(m_savedZoom, m_savedPan, m_savedTilt, true);
    }
}

void NodeWidget::softZoomOff(bool notify)
{
    record(QStringLiteral("softZoomOff(%1)").arg(boolText(notify)));
    setZoom(1.0f, 0, 0, notify);
}

void NodeWidget::softZoomMin()
{
    record(QStringLiteral("softZoomMin()"));
    setZoom(1.0f, 0, 0, true);
}

void NodeWidget::softZoomMax()
{
    record(QStringLiteral("softZoomMax()"));
    // One camera pixel per screen pixel.
    const QSize frame = m_frameSize.isValid() ? m_frameSize : cameraFrameSize();
    const QRect pane = computePane();
    if (!frame.isValid() || pane.width() <= 0)
        return;
    // A frame 1920 wide in a pane 640 wide gives 3. A frame smaller than the pane gives less than
    // 1, which setZoom() raises to 1, also centring the view.
    setZoom(float(frame.width()) / float(pane.width()), m_pan, m_tilt, true);
}

void NodeWidget::zoomIn()
{
    record(QStringLiteral("zoomIn()"));
    setZoom(m_zoom * kZoomStep, m_pan, m_tilt, true);
}

void NodeWidget::zoomOut()
{
    record(QStringLiteral("zoomOut()"));
    setZoom(m_zoom / kZoomStep, m_pan, m_tilt, true);
}

void NodeWidget::syncroniseViews()
{
    record(QStringLiteral("syncroniseViews()"));
}

void NodeWidget::applicationPTZValues(float& pan, float& tilt, float& zoom) const
{
    pan = m_pan;
    tilt = m_tilt;
    zoom = m_zoom;
}

void NodeWidget::setApplicationPTZ(float pan, float tilt, float zoom)
{
    record(QStringLiteral("setApplicationPTZ(%1,%2,%3)").arg(double(pan)).arg(double(tilt)).arg(double(zoom)));
    setZoom(zoom, pan, tilt, true);
}

void NodeWidget::centerFullImage()
{
    record(QStringLiteral("centerFullImage()"));
    setZoom(1.0f, 0, 0, true);
}

void NodeWidget::centerPanTilt()
{
    record(QStringLiteral("centerPanTilt()"));
    setZoom(m_zoom, 0, 0, true);
}

void NodeWidget::storePreset(int preset)
{
    record(QStringLiteral("storePreset(%1)").arg(preset));
    // Stored as pan, tilt, zoom; loadPreset() picks them out by these positions. Presets are not
    // tied to a camera and survive a change of id.
    m_presets.insert(preset, QList<float>{ m_pan, m_tilt, m_zoom });
}

void NodeWidget::loadPreset(int preset)
{
    record(QStringLiteral("loadPreset(%1)").arg(preset));
    if (!m_presets.contains(preset))
        return;
    const QList<float> view = m_presets.value(preset);
    setZoom(view.at(2), view.at(0), view.at(1), true);
}

QList<int> NodeWidget::presets() const
{
    return m_presets.keys();
}

void NodeWidget::deletePresets()
{
    record(QStringLiteral("deletePresets()"));
    m_presets.clear();
}

void NodeWidget::showPTZCursor(bool show)
{
    record(QStringLiteral("showPTZCursor(%1)").arg(boolText(show)));
    setCursor(show ? Qt::SizeAllCursor : Qt::ArrowCursor);
}

void NodeWidget::autoMove(int mode, int speed)
{
    record(QStringLiteral("autoMove(%1,%2)").arg(mode).arg(speed));
    // Modes 0 to 4 are taken as they are and others count as 0, which is the stopped state.
    // turnLeft() uses 1, turnRight() 2 and a preset list 4.
    const unsigned int state = (mode >= 0 && mode <= 4) ? unsigned(mode) : 0u;
    if (state == m_autoMove)
        return;
    m_autoMove = state;
    emit autoMoveChanged(m_id, m_autoMove);
}

// The presets themselves go only into the journal; what remains is state 4 for a filled list or 0
// for an empty one.
void NodeWidget::autoMove(const QList<int>& presets)
{
    QStringList numbers;
    for (int preset : presets)
        numbers << QString::number(preset);
    record(QStringLiteral("autoMove([%1])").arg(numbers.join(QLatin1Char(','))));
    const unsigned int state = presets.isEmpty() ? 0u : 4u;
    if (state == m_autoMove)
        return;
    m_autoMove = state;
    emit autoMoveChanged(m_id, m_autoMove);
}

void NodeWidget::turnRight(bool start, int speed)
{
    record(QStringLiteral("turnRight(%1,%2)").arg(boolText(start)).arg(speed));
    const unsigned int state = start ? 2u : 0u;
    if (state != m_autoMove) {
        m_autoMove = state;
        emit autoMoveChanged(m_id, m_autoMove);
    }
}

void NodeWidget::turnLeft(bool start, int speed)
{
    record(QStringLiteral("turnLeft(%1,%2)").arg(boolText(start)).arg(speed));
    const unsigned int state = start ? 1u : 0u;
    if (state != m_autoMove) {
        m_autoMove = state;
        emit autoMoveChanged(m_id, m_autoMove);
    }
}

void NodeWidget::turnLeft()
{
    // The sign of the speed is not evaluated by the other overload, which only records it; the
    // direction comes from the method called.
    turnLeft(true, -10);
}

void NodeWidget::turnRight()
{
    turnRight(true, 10);
}

void NodeWidget::stopMove()
{
    record(QStringLiteral("stopMove()"));
    if (m_autoMove != 0) {
        m_autoMove = 0;
        emit autoMoveChanged(m_id, m_autoMove);
    }
}

// This method and those after it, up to showNodeAlarm(), only write a journal entry. They change
// no view state and send no signal, and the mouse events passed to some of them are not read, so
// null is fine.
void NodeWidget::setNorth()
{
    record(QStringLiteral("setNorth()"));
}

void NodeWidget::adjustTopTrapezoid()
{
    record(QStringLiteral("adjustTopTrapezoid()"));
}

void NodeWidget::adjustBottomTrapezoid()
{
    record(QStringLiteral("adjustBottomTrapezoid()"));
}

void NodeWidget::adjustLeftHorizont()
{
    record(QStringLiteral("adjustLeftHorizont()"));
}

void NodeWidget::adjustRightHorizont()
{
    record(QStringLiteral("adjustRightHorizont()"));
}

void NodeWidget::panoConfigStepUp(QMouseEvent*)
{
    record(QStringLiteral("panoConfigStepUp()"));
}

void NodeWidget::panoConfigStepDown(QMouseEvent*)
{
    record(QStringLiteral("panoConfigStepDown()"));
}

void NodeWidget::panoConfigStepLeft(QMouseEvent*)
{
    record(QStringLiteral("panoConfigStepLeft()"));
}

void NodeWidget::panoConfigStepRight(QMouseEvent*)
{
    record(QStringLiteral("panoConfigStepRight()"));
}

void NodeWidget::panoConfigResetDirections()
{
    record(QStringLiteral("panoConfigResetDirections()"));
}

void NodeWidget::panoConfigZoomIn(QMouseEvent*)
{
    record(QStringLiteral("panoConfigZoomIn()"));
}

void NodeWidget::panoConfigZoomOut(QMouseEvent*)
{
    record(QStringLiteral("panoConfigZoomOut()"));
}

void NodeWidget::panoConfigResetZoom()
{
    record(QStringLiteral("panoConfigResetZoom()"));
}

void NodeWidget::panoConfigRotateLeft(QMouseEvent*)
{
    record(QStringLiteral("panoConfigRotateLeft()"));
}

void NodeWidget::panoConfigRotateRight(QMouseEvent*)
{
    record(QStringLiteral("panoConfigRotateRight()"));
}

void NodeWidget::panoConfigResetRotate()
{
    record(QStringLiteral("panoConfigResetRotate()"));
}

void NodeWidget::setWaitArmed(bool armed)
{
    record(QStringLiteral("setWaitArmed(%1)").arg(boolText(armed)));
}

void NodeWidget::userClick(bool flag)
{
    record(QStringLiteral("userClick(%1)").arg(boolText(flag)));
}

void NodeWidget::showNodeAlarm(bool show, int type)
{
    record(QStringLiteral("showNodeAlarm(%1,%2)").arg(boolText(show)).arg(type));
}

void NodeWidget::playAlert(const QString& sound)
{
    record(QStringLiteral("playAlert(%1)").arg(sound));
    if (!SoundPlayer::instance()->play(sound))
        TQ_LOG(2) << L"NodeWidget::playAlert - cannot play " << sound;
}

void NodeWidget::reloadImage(int what)
{
    record(QStringLiteral("reloadImage(%1)").arg(what));
    invalidatePicture();
}

// Returns true when the key was used, so the caller can pass other keys on. An arrow key moves the
// view by 0.1 on the -1 to 1 scale. At zoom 1 setZoom() puts pan and tilt back to 0, so the arrows
// have no visible effect there but still count as used.
bool NodeWidget::keyPressed(QKeyEvent* event)
{
    if (!event || !softPTZAllowed || editing || m_id.isEmpty())
        return false;
    const float step = 0.1f;
    switch (event->key()) {
    case Qt::Key_Plus:
        zoomIn();
        return true;
    case Qt::Key_Minus:
        zoomOut();
        return true;
    case Qt::Key_Home:
        centerFullImage();
        return true;
    case Qt::Key_Left:
        setZoom(m_zoom, m_pan - step, m_tilt, true);
        return true;
    case Qt::Key_Right:
        setZoom(m_zoom, m_pan + step, m_tilt, true);
        return true;
    case Qt::Key_Up:
        setZoom(m_zoom, m_pan, m_tilt - step, true);
        return true;
    case Qt::Key_Down:
        setZoom(m_zoom, m_pan, m_tilt + step, true);
        return true;
    default:
        return false;
    }
}

// Does nothing but claim the releases of the keys keyPressed() handles. A key added there belongs
// here too, or its release goes elsewhere than its press.
bool NodeWidget::keyReleased(QKeyEvent* event)
{
    if (!event || !softPTZAllowed || editing || m_id.isEmpty())
        return false;
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Minus:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

bool NodeWidget::mouseWheeled(QWheelEvent* event)
{
    if (!event || !softPTZAllowed || editing || m_id.isEmpty())
        return false;
    // Only the sign counts: each event is one zoom step, however far the wheel turned. A purely
    // horizontal scroll has a zero here and is left to others.
    const int delta = event->angleDelta().y();
    if (delta == 0)
        return false;
    if (delta > 0)
        zoomIn();
    else
        zoomOut();
    return true;
}

bool NodeWidget::joyStickAxisMoved(QJoyStickAxisMotionEvent*)
{
    record(QStringLiteral("joyStickAxisMoved()"));
    return false;
}

QCursor NodeWidget::getCrossCursor() const
{
    return QCursor(Qt::CrossCursor);
}

QCursor NodeWidget::getCrossCursorPressed() const
{
    return QCursor(Qt::SizeAllCursor);
}

// ---------------------------------------------------------------------------
// Audio

void NodeWidget::audioOn(bool flag)
{
    record(QStringLiteral("audioOn(%1)").arg(boolText(flag)));
    // Needs a camera known to the network. The unmuted signal is repeated when sound is already
    // on, whereas audioOff() signals only if it was on.
    if (!audioAvailable())
        return;
    audioFlag = true;
    emit audioMuted(m_id, false);
}

void NodeWidget::audioOff(bool flag)
{
    record(QStringLiteral("audioOff(%1)").arg(boolText(flag)));
    const bool was = audioFlag;
    audioFlag = false;
    if (was)
        emit audioMuted(m_id, true);
}

void NodeWidget::audioOnOff(bool on)
{
    if (on)
        audioOn(false);
    else
        audioOff(false);
}

bool NodeWidget::audioAvailable() const
{
    return simCamera(m_id) != nullptr;
}

bool NodeWidget::microEnabled() const
{
    return m_micro;
}

void NodeWidget::microOn()
{
    record(QStringLiteral("microOn()"));
    if (!audioAvailable() || m_micro)
        return;
    m_micro = true;
    emit microEnabled(m_id, true);
}

void NodeWidget::microOff(bool flag)
{
    record(QStringLiteral("microOff(%1)").arg(boolText(flag)));
    if (!m_micro)
        return;
    m_micro = false;
    emit microEnabled(m_id, false);
}

void NodeWidget::lightOnOff(bool on)
{
    record(QStringLiteral("lightOnOff(%1)").arg(boolText(on)));
    if (!m_id.isEmpty())
        emit lightOn(m_id, on);
}

void NodeWidget::openDoor(int seconds)
{
    record(QStringLiteral("openDoor(%1)").arg(seconds));
    if (m_id.isEmpty())
        return;
    // The id is copied because the widget may show another camera when the time is up; the closing
    // signal still has to name the one that was opened.
    const NodeID id = m_id;
    emit buzzerReleased(id, true);
    // The time is kept within 1 to 60 seconds, so 0 becomes 1 and 300 becomes 60. Several calls
    // each run their own timer.
    QTimer::singleShot(qBound(1, seconds, 60) * 1000, this, [this, id] { emit buzzerReleased(id, false); });
}

int NodeWidget::volume()
{
    return sharedVolume();
}

void NodeWidget::volumeUp()
{
    setVolume(sharedVolume() + 20);
}

void NodeWidget::volumeDown()
{
    setVolume(sharedVolume() - 20);
}

void NodeWidget::setVolume(int volume)
{
    record(QStringLiteral("setVolume(%1)").arg(volume));
    // The journal keeps the requested value, the shared volume the limited one. At 190, volumeUp()
    // records 210 and stores 200.
    sharedVolume() = qBound(0, volume, 200);
}

// ---------------------------------------------------------------------------
// Player

void NodeWidget::showPlayerControl(bool show, int displayMode,
                                   const QList<OnScreenSlider::EDisplayMode>& displayModes, int features,
                                   int timeMode)
{
    record(QStringLiteral("showPlayerControl(%1,%2,%3,%4)")
               .arg(boolText(show))
               .arg(displayMode)
               .arg(features)
               .arg(timeMode));
    m_playerControl = show;
    if (!show) {
        delete m_slider;
        return;
    }
    // An existing slider is kept as it is: display mode, features and time mode are read only on
    // creation. To apply other values, hide the control first and show it again.
    if (!m_slider) {
        m_slider = new OnScreenSlider(this, this, OnScreenSlider::EDisplayMode(displayMode), displayModes, features,
                                      OnScreenSlider::ETimeMode(qBound(0, timeMode, 2)));
        onScreenDisplay()->push_back(m_slider);
    }
    m_slider->setAlpha(m_viewMode == eViewPlayer ? 255 : 0);
}

bool NodeWidget::playerControlShown() const
{
    return m_playerControl;
}

void NodeWidget::setTimePos(const TqPEGTime& time)
{
    record(QStringLiteral("setTimePos(%1)").arg(time.raw()));
    // Stored in all view modes, but only playback shows it at once. There the next frame counts on
    // from this position, and just the clock area is repainted.
    m_timePos = time;
    if (m_viewMode == eViewPlayer) {
        m_frameTime = time;
        update(m_clockRect);
    }
}

// ---------------------------------------------------------------------------
// On-screen display

void NodeWidget::setOnScreenDisplay(OnScreenDisplay* display)
{
    record(display ? QStringLiteral("setOnScreenDisplay(display)") : QStringLiteral("setOnScreenDisplay(null)"));
    if (m_display == display)
        return;
    // The old display is released first, and only if it is still linked to this widget.
    if (m_display && m_display->widget() == this)
        m_display->setWidget(nullptr);
    // The slider has to leave the old display before m_display changes; afterwards
    // onScreenDisplay() already returns the new one, or the widget's own when null was passed.
    if (m_slider && m_slider->display())
        m_slider->display()->erase(m_slider);
    m_display = display;
    if (m_display)
        m_display->setWidget(this);
    if (m_slider)
        onScreenDisplay()->push_back(m_slider);
    update();
}

OnScreenDisplay* NodeWidget::onScreenDisplay() const
{
    // Falls back to the widget's own display, so callers get a usable pointer in either case. The
    // cast lets this const getter hand out the member for changes.
    return m_display ? m_display.data() : const_cast<OnScreenDisplay*>(&m_ownDisplay);
}

void NodeWidget::clearOnScreenDisplay()
{
    record(QStringLiteral("clearOnScreenDisplay()"));
    onScreenDisplay()->clear();
    // The player slider belongs to the widget and not to the controls being cleared, so it is put
    // back.
    if (m_slider)
        onScreenDisplay()->push_back(m_slider);
}

void NodeWidget::clearOnScreenControl(OnScreenControl* control)
{
    record(QStringLiteral("clearOnScreenControl()"));
    if (control)
        onScreenDisplay()->erase(control);
}

QList<QPolygonF> NodeWidget::getDisplayPolygonList(QObject* owner, OnScreenDisplay* display) const
{
    QList<QPolygonF> list;
    if (!display)
        return list;
    for (OnScreenControl* control : display->rect_controls(owner))
        list.append(control->shape());
    return list;
}

// Repeats the present state as signals, for listeners that connected after the changes were made.
// The argument goes only into the journal; the signals carry the widget's own id. Frame size and
// pane are left out until a first frame has set them.
void NodeWidget::emitFeatures(const NodeID& id)
{
    record(QStringLiteral("emitFeatures(%1)").arg(id));
    emit stepPTZActivated(m_id, m_stepPTZ);
    emit continuousPTZActivated(m_id, m_continuousPTZ);
    emit nodeIOEnabled(m_id, m_nodeIO);
    emit audioEnabled(m_id, audioAvailable());
    emit microEnabled(m_id, m_micro);
    if (m_frameSize.isValid()) {
        emit frameSizeChanged(m_id, m_frameSize);
        emit frameRectChanged(m_id, computePane());
    }
    announceZoom();
    emit autoMoveChanged(m_id, m_autoMove);
}

QMimeData* NodeWidget::nodeMimeData(const NodeID& id)
{
    QMimeData* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kNodeMimeType), id.toUtf8());
    return mime;
}

// Returns the id carried by a drag, or an empty one if the type is missing, the data exceeds 256
// bytes or the id does not pass isValidId(). The size is checked before the bytes are converted to
// text.
NodeID NodeWidget::droppedNode(const QMimeData* mime)
{
    if (!mime || !mime->hasFormat(QString::fromLatin1(kNodeMimeType)))
        return NodeID();
    const QByteArray data = mime->data(QString::fromLatin1(kNodeMimeType));
    if (data.size() > 256)
        return NodeID();
    const NodeID id = QString::fromUtf8(data);
    return sim::SimCamera::isValidId(id) ? id : NodeID();
}

// ---------------------------------------------------------------------------
// Frames

void NodeWidget::updateRunning()
{
    const bool run = m_viewing && !m_id.isEmpty() && m_still.isNull() && isVisible();
    if (run == m_running)
        return;
    m_running = run;
    QList<NodeWidget*>& list = runningWidgets();
    if (run) {
        list.append(this);
        // A pause may have left an old due time behind; zero makes the first tick deliver a frame.
        m_nextFrameDue = 0;
        if (!frameClock()) {
            QTimer* timer = new QTimer(QCoreApplication::instance());
            timer->setTimerType(Qt::PreciseTimer);
            timer->setInterval(1000 / kFullFrameRate);
            connect(timer, &QTimer::timeout, [] { NodeWidget::tickAll(); });
            frameClock() = timer;
        }
        if (!frameClock()->isActive())
            frameClock()->start();
    } else {
        list.removeAll(this);
        // The last widget to leave stops the timer, so an idle program is not woken for frames.
        // The timer is kept for the next start.
        if (list.isEmpty() && frameClock())
            frameClock()->stop();
    }
}

void NodeWidget::tickAll()
{
    const qint64 now = monotonicClock().elapsed();
    // A widget may stop (or go) while another one's frame is handled.
    const QList<NodeWidget*> list = runningWidgets();
    for (NodeWidget* widget : list) {
        if (runningWidgets().contains(widget))
            widget->tick(now);
    }
}

// Delivers a frame if one is due. The shared timer runs at the full rate, and slower widgets skip
// ticks until their own due time comes.
void NodeWidget::tick(qint64 now)
{
    const float rate = (m_frameRate <= 0 || m_frameRate > kFullFrameRate) ? float(kFullFrameRate) : m_frameRate;
    // Rounded to whole milliseconds: a rate of 10 gives 100, a rate of 30 gives 33.
    const qint64 interval = qMax<qint64>(1, qint64(1000.0f / rate + 0.5f));
    // Half a clock tick early counts as on time.
    const qint64 tolerance = 500 / kFullFrameRate;
    if (m_nextFrameDue == 0)
        m_nextFrameDue = now;
    if (now + tolerance < m_nextFrameDue)
        return;
    // A camera that is not on the network (or does not answer) sends nothing.
    const sim::SimCameraPtr camera = simCamera(m_id);
    // The due time is not moved on here, so a camera that comes back gets its frame on the next
    // tick.
    if (!camera || !camera->online)
        return;
    // Counting from the due time and not from now keeps the average rate despite timer jitter. At
    // 10 frames a second, a frame due at 1000 but handled at 1030 puts the next at 1100. Handled
    // at 1250 instead, 1100 has already passed and the next is set to 1350, so missed frames are
    // dropped and not caught up.
    m_nextFrameDue += interval;
    if (m_nextFrameDue < now)
        m_nextFrameDue = now + interval;
    frameArrived(QDateTime::currentMSecsSinceEpoch());
}

void NodeWidget::frameArrived(qint64 now)
{
    ++m_frameNumber;
    // Playback has its own time: each frame moves the position on by one frame interval, 100 ms at
    // a rate of 10. Without a usable start position it begins at the present time. Live frames
    // simply carry the time of arrival.
    if (m_playing) {
        const float rate = (m_frameRate <= 0 || m_frameRate > kFullFrameRate) ? float(kFullFrameRate) : m_frameRate;
        const qint64 start = m_timePos.isSet() && !m_timePos.isMaximum() ? m_timePos.raw() : now;
        m_timePos = TqPEGTime(start + qint64(1000.0f / rate), 0);
        m_frameTime = m_timePos;
    } else {
        m_frameTime = TqPEGTime(now, 0);
    }
    // No size yet means this is the first frame since the camera was set or the view cleared. The
    // size is stored before the signals go out, so handlers that ask for the frame size or pane
    // get the new values.
    if (!m_frameSize.isValid()) {
        m_frameSize = cameraFrameSize();
        invalidatePicture();
        emit frameSizeChanged(m_id, m_frameSize);
        emit frameRectChanged(m_id, computePane());
        // With a valid picture only the clock changes from frame to frame, so only its area is
        // repainted. With a stale one, invalidatePicture() has already asked for a full repaint.
        emit cameraAndPtzInfosReceived();
    } else if (m_pictureValid) {
        update(m_clockRect);
    }
    emit streamTime(m_id, m_frameTime);
}

// The name in the database wins, then the camera's own name, and last the bare id, so a widget
// with a camera normally has something to show.
QString NodeWidget::cameraName() const
{
    if (m_id.isEmpty())
        return QString();
    const NodePtr node = NodeDB::getDB()->node(m_id);
    if (node && !node->name().isEmpty())
        return node->name();
    const sim::SimCameraPtr camera = simCamera(m_id);
    return camera ? camera->name : m_id;
}

QSize NodeWidget::cameraFrameSize() const
{
    const sim::SimCameraPtr camera = simCamera(m_id);
    return camera ? camera->frameSize : QSize(640, 480);
}

// The area of the widget the image fills, centred with its aspect ratio kept. A 640 x 480 frame in
// an 800 x 450 widget becomes 600 x 450 with 100 pixels free on either side. A still picture takes
// precedence over the camera's frame; with neither, the whole widget is returned.
QRect NodeWidget::computePane() const
{
    QSize frame = m_frameSize;
    if (!m_still.isNull())
        frame = m_still.size();
    if (!frame.isValid() || width() <= 0 || height() <= 0)
        return rect();
    QSize shown = frame.scaled(size(), Qt::KeepAspectRatio);
    // Limits enlarging only: the same frame in an 800 x 600 widget stays 640 x 480 at offset 80,
    // 60. If it is too large in one direction it is still scaled down.
    if (m_limitUpScale && frame.width() <= width() && frame.height() <= height())
        shown = frame;
    return QRect(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
}

QRect NodeWidget::clockRect() const
{
    return m_clockRect;
}

// Only marks the picture as stale and asks for a repaint. Several changes in a row therefore cost
// one rebuild, done in paintEvent().
void NodeWidget::invalidatePicture()
{
    m_pictureValid = false;
    update();
}

bool NodeWidget::highlighted() const
{
    return false;
}

void NodeWidget::nodeUpdated(const NodeID& id)
{
    if (id == m_id)
        invalidatePicture();
}

// Paints the camera's image in frame coordinates, so the same code serves the zoomed widget and
// getCurrentImage(). The caller sets up scaling and clipping.
void NodeWidget::paintFrame(QPainter& painter, const QSize& frame) const
{
    const int w = frame.width();
    const int h = frame.height();
    const sim::SimCameraPtr camera = simCamera(m_id);
    // The colour is derived from the id, which makes several cameras easier to tell apart and
    // keeps one camera's colour the same between repaints.
    const int hue = int(qHash(m_id) % 360);
    QLinearGradient gradient(0, 0, 0, h);
    gradient.setColorAt(0, QColor::fromHsv(hue, 110, 110));
    gradient.setColorAt(1, QColor::fromHsv(hue, 150, 45));
    painter.fillRect(QRect(0, 0, w, h), gradient);

    // The test pattern: a grid of eighths, the lenses' circles.
    painter.setPen(QPen(QColor(255, 255, 255, 45), qMax(1, w / 400)));
    for (int i = 1; i < 8; ++i)
        painter.drawLine(i * w / 8, 0, i * w / 8, h);
    // Six rows cross the eight columns, which makes square cells in a 4:3 frame: 640 x 480 gives
    // cells of 80 x 80.
    for (int i = 1; i < 6; ++i)
        painter.drawLine(0, i * h / 6, w, i * h / 6);
    const int lenses = camera ? camera->lensCount : 1;
    const bool panorama = camera && camera->kind == sim::SimCamera::eDualLensPanorama;
    painter.setBrush(QColor(0, 0, 0, 50));
    if (panorama) {
        painter.drawRect(QRect(0, h * 2 / 5, w, h / 5));
    } else if (lenses == 2 && getCamera() == eCameraBoth) {
        // Sized to fit each half: at 1280 x 720 the radius is 640 * 9 / 20 = 288 around x = 320
        // and x = 960, which leaves 32 pixels to the edges and 64 between the circles.
        const int r = qMin(w / 2, h) * 9 / 20;
        painter.drawEllipse(QPoint(w / 4, h / 2), r, r);
        painter.drawEllipse(QPoint(w * 3 / 4, h / 2), r, r);
    } else {
        const int r = qMin(w, h) * 2 / 5;
        painter.drawEllipse(QPoint(w / 2, h / 2), r, r);
    }

    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(qMax(8, h / 9));
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255, 230));
    QString title = cameraName();
    if (m_viewMode == eViewPlayer)
        title = tr("%1 (playback)").arg(title);
    else if (m_viewMode == eViewExtraImage)
        title = tr("%1 (image %2)").arg(title, QString::number(qAbs(extraImageIndex)));
    painter.drawText(QRect(0, h / 4, w, h / 4), Qt::AlignCenter | Qt::TextWordWrap, title);
    font.setBold(false);
    font.setPixelSize(qMax(6, h / 22));
    painter.setFont(font);
    const QString kind = camera ? sim::SimCamera::kindName(camera->kind) : QString();
    painter.drawText(QRect(0, h / 2, w, h / 8), Qt::AlignCenter,
                     QStringLiteral("%1 x %2  %3").arg(w).arg(h).arg(kind));
}

// Redraws all that stays the same between frames: background, image, caption and border. It also
// sets m_pane, m_clockFont and m_clockRect, so these are current only after a rebuild.
void NodeWidget::rebuildPicture()
{
    const qreal ratio = devicePixelRatioF();
    // The pixmap is held in device pixels and painted in widget coordinates: a 400 x 300 widget at
    // ratio 1.5 needs 600 x 450. The minimum of 1 x 1 avoids a null pixmap, which cannot be
    // painted on.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_picture.size() != pixels)
        m_picture = QPixmap(pixels.expandedTo(QSize(1, 1)));
    m_picture.setDevicePixelRatio(ratio);
    m_picture.fill(m_color.isValid() ? m_color : QColor(Qt::black));
    m_pane = computePane();
    QPainter painter(&m_picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    const QString name = cameraName();
    if (!m_still.isNull()) {
        painter.drawPixmap(m_pane, m_still);
    } else if (m_viewing && m_frameSize.isValid() && !m_id.isEmpty()) {
        // The frame at its size, scaled into the pane, soft zoom applied.
        const qreal w = m_frameSize.width();
        const qreal h = m_frameSize.height();
        const qreal visibleW = w / m_zoom;
        const qreal visibleH = h / m_zoom;
        // Pan selects among the hidden columns. For a frame 1280 wide at zoom 2, 640 are visible,
        // so pan -1, 0 and 1 start at 0, 320 and 640. Because setZoom() keeps pan and tilt within
        // -1 to 1, the section stays inside the frame.
        const qreal left = (w - visibleW) / 2 * (1 + m_pan);
        const qreal top = (h - visibleH) / 2 * (1 + m_tilt);
        painter.save();
        painter.setClipRect(m_pane);
        // Painter transforms apply to the drawing in reverse order: the frame is first shifted so
        // that the visible section starts at 0, then scaled to the pane, then moved to the pane's
        // corner. The clip keeps the hidden parts out of the margins.
        painter.translate(m_pane.topLeft());
        painter.scale(m_pane.width() / visibleW, m_pane.height() / visibleH);
        painter.translate(-left, -top);
        paintFrame(painter, m_frameSize);
        painter.restore();
    } else {
        QString note;
        if (m_id.isEmpty())
            note = tr("No camera");
        else if (!m_viewing)
            note = name;
        else if (showSignalState)
            note = tr("Connecting to %1...").arg(name);
        painter.setPen(QColor(200, 200, 200));
        painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, note);
    }

    // The caption is for camera images only; a still picture or an idle widget gets none.
    if (showCaption && !name.isEmpty() && m_viewing && m_still.isNull()) {
        QFont font = painter.font();
        font.setPixelSize(qBound(10, height() / 18, 16));
        painter.setFont(font);
        const QFontMetrics metrics(font);
        // The 24 pixels cover 6 of offset and 12 of padding, with 6 left over on the right. Longer
        // names end in an ellipsis.
        const QString caption = metrics.elidedText(name, Qt::ElideRight, qMax(20, width() - 24));
        const QRect box(m_pane.left() + 6, m_pane.top() + 6, metrics.horizontalAdvance(caption) + 12,
                        metrics.height() + 6);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 140));
        painter.drawRoundedRect(box, 3, 3);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, caption);
    }
    // At most one border is drawn, the highlight taking precedence. The insets keep the strokes
    // inside the widget, as a pen is centred on the outline it draws.
    if (highlighted()) {
        painter.setPen(QPen(QColor(255, 200, 0), 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    } else if (showFrame) {
        painter.setPen(QPen(QColor(128, 128, 128), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

    // Where the clock goes: the bottom left of the pane.
    m_clockFont = font();
    m_clockFont.setPixelSize(qBound(9, m_pane.height() / 16, 20));
    const QFontMetrics clockMetrics(m_clockFont);
    // Measured with a sample time, so the box keeps its size while the digits run and
    // update(m_clockRect) covers the whole text.
    const QSize clockSize(clockMetrics.horizontalAdvance(QStringLiteral("00:00:00.000")) + 12,
                          clockMetrics.height() + 6);
    // Leaves 6 pixels to the left and below. In a very small pane the box is cut to the pane, so
    // it cannot spill into the margins.
    m_clockRect = QRect(QPoint(m_pane.left() + 6, m_pane.bottom() - 5 - clockSize.height()), clockSize)
                      .intersected(m_pane);
    m_pictureValid = true;
}

void NodeWidget::paintClock(QPainter& painter, const QRect& rect) const
{
    painter.fillRect(rect, QColor(0, 0, 0, 150));
    painter.setFont(m_clockFont);
    painter.setPen(Qt::white);
    const QDateTime when = m_frameTime.toDateTime().toLocalTime();
    painter.drawText(rect, Qt::AlignCenter, when.toString(QStringLiteral("HH:mm:ss.zzz")));
}

// ---------------------------------------------------------------------------
// Widget events

void NodeWidget::paintEvent(QPaintEvent* event)
{
    // The rebuild has to come before the painter is opened and the clock area tested, because it
    // sets the picture and m_clockRect.
    if (!m_pictureValid)
        rebuildPicture();
    QPainter painter(this);
    const QRect area = event->rect();
    const qreal ratio = m_picture.devicePixelRatio();
    // The source rectangle is in pixmap pixels, hence the ratio. Copying the exposed part first
    // also wipes the old clock digits before new ones are drawn.
    painter.drawPixmap(QRectF(area), m_picture,
                       QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
    if (m_viewing && m_frameNumber > 0 && m_still.isNull() && !m_id.isEmpty() && area.intersects(m_clockRect)) {
        paintClock(painter, m_clockRect);
        // Counts frames that reached the screen. A repaint for another reason, such as a window
        // being uncovered, shows the same number again and is not counted.
        if (m_frameNumber != m_paintedFrame) {
            m_paintedFrame = m_frameNumber;
            ++m_displayedFrames;
        }
    }
    OnScreenDisplay* display = onScreenDisplay();
    // A display can be handed to another widget; only the one it is linked to paints it. The mouse
    // handlers make the same test.
    if (display->widget() == this)
        display->paint(painter, rect());
}

void NodeWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The pane of the last rebuild. The signal is sent only if the new size moves the image, and
    // not before a frame size is known.
    const QRect before = m_pane;
    invalidatePicture();
    const QRect pane = computePane();
    if (m_frameSize.isValid() && pane != before)
        emit frameRectChanged(m_id, pane);
}

void NodeWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateRunning();
}

void NodeWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Qt has already cleared the visible state when a widget that was hidden gets this event, so
    // the check takes it off the frame clock.
    updateRunning();
}

void NodeWidget::mousePressEvent(QMouseEvent* event)
{
    OnScreenDisplay* display = onScreenDisplay();
    if (display->widget() == this && display->mousePress(event, rect())) {
        event->accept();
        return;
    }
    m_pressPoint = event->pos();
    // Panning needs a zoomed view, as at zoom 1 there is nothing hidden to move to. The on-screen
    // controls come first, so a press they use does not start a pan.
    m_panning = event->button() == Qt::LeftButton && softPTZAllowed && !editing && m_zoom > 1.0f;
    event->accept();
}

void NodeWidget::mouseMoveEvent(QMouseEvent* event)
{
    OnScreenDisplay* display = onScreenDisplay();
    if (display->widget() == this && display->mouseMove(event, rect())) {
        event->accept();
        return;
    }
    if (m_panning) {
        const QRect pane = computePane();
        if (pane.width() > 0 && pane.height() > 0) {
            const QPoint delta = event->pos() - m_pressPoint;
            m_pressPoint = event->pos();
            // Dragging across the full pane covers the whole range of 2: in a pane 640 wide, 64
            // pixels to the right change pan by -0.2, so the image follows the mouse. Listeners
            // are not told while dragging; mouseReleaseEvent() announces the final view. The press
            // point moves along because each step is relative to the last.
            setZoom(m_zoom, m_pan - 2.0f * delta.x() / pane.width(), m_tilt - 2.0f * delta.y() / pane.height(),
                    false);
        }
        return;
    }
    // Reached only when not panning, so a zoomed view is panned rather than dragged away if both
    // are allowed. The distance test keeps a shaky click from starting a drag.
    if (dragRearrange && !m_id.isEmpty() && (event->buttons() & Qt::LeftButton)
        && (event->pos() - m_pressPoint).manhattanLength() >= QApplication::startDragDistance()) {
        QDrag* drag = new QDrag(this);
        drag->setMimeData(nodeMimeData(m_id));
        // Runs until the drop or cancel, so this handler does not return before the drag is over.
        // The drag object owns the mime data.
        drag->exec(Qt::CopyAction);
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void NodeWidget::mouseReleaseEvent(QMouseEvent* event)
{
    OnScreenDisplay* display = onScreenDisplay();
    if (display->widget() == this && display->mouseRelease(event, rect())) {
        event->accept();
        return;
    }
    if (m_panning) {
        m_panning = false;
        announceZoom();
    }
    QWidget::mouseReleaseEvent(event);
}

void NodeWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    OnScreenDisplay* display = onScreenDisplay();
    if (display->widget() == this && display->mouseDoubleClick(event, rect())) {
        event->accept();
        return;
    }
    if (!m_id.isEmpty())
        emit nodeDoubleClicked(m_id);
    event->accept();
}

void NodeWidget::wheelEvent(QWheelEvent* event)
{
    if (mouseWheeled(event))
        event->accept();
    else
        event->ignore();
}

// Accepts a drag only if it carries a valid id. The log entry is for drags of the right type with
// a bad id; foreign drags, such as files, are refused silently.
void NodeWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedNode(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    if (event->mimeData() && event->mimeData()->hasFormat(QString::fromLatin1(kNodeMimeType)))
        TQ_LOG(2) << L"NodeWidget::dragEnterEvent - refused a drag without a valid camera id";
    event->ignore();
}

void NodeWidget::dropEvent(QDropEvent* event)
{
    // The id is read and checked again here. The widget does not switch the camera itself: it
    // sends nodeDropped() and leaves that to the listener.
    const NodeID id = droppedNode(event->mimeData());
    if (id.isEmpty()) {
        TQ_LOG(2) << L"NodeWidget::dropEvent - ignored a drop without a valid camera id";
        event->ignore();
        return;
    }
    record(QStringLiteral("drop(%1)").arg(id));
    event->acceptProposedAction();
    emit nodeDropped(id);
}

bool NodeWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        QHelpEvent* help = static_cast<QHelpEvent*>(event);
        // The controls are not widgets of their own, so Qt cannot show their tool tips; the
        // display is asked by position. Without a text there, the normal handling goes on and may
        // show the widget's own tip.
        const QString tip = onScreenDisplay()->toolTipAt(help->pos(), rect());
        if (!tip.isEmpty()) {
            QToolTip::showText(help->globalPos(), tip, this);
            return true;
        }
    }
    return QWidget::event(event);
}

} // namespace tq
