#include "nodewidgets/NodeWidget.h"
#include "nodewidgets/NodeWidgetShared.h"

#include "videodecoding/VideoFrameDecoder.h"
#include "LogQt.h"
#include "basis/LogThrottle.h"
#include "devicedriverkit/ClipPlaybackSource.h"
#include "devicedriverkit/LiveChannel.h"
#include "devicedriverkit/PlaybackChannel.h"
#include "devicedriverkit/PlaybackSource.h"
#include "devicelink/CameraLink.h"
#include "devicelink/StreamLink.h"
#include "deviceproperties/Properties.h"
#include "deviceproperties/PropertyMap.h"
#include "deviceproperties/PropertyValues.h"
#include "devicestore/NodeDB.h"
#include "eventstore/EventDB.h"

#include <QElapsedTimer>
#include <QtMath>

namespace tq {

using namespace nodewidgetdetail;

namespace {

QElapsedTimer& monotonicClock()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock;
}

const quint32 kDisplayModeId = 0x7000004;
// The display mode the camera shows, as its state reports it.
const quint32 kDisplayModeStateId = 0x300F00C;
// The display-mode options of a picture (the image modes it offers).
const quint32 kDisplayModeOptionsId = 0x700F000;

// The display modes the camera has committed, of both lenses.
QString committedDisplayModes(const NodeID& id)
{
    const boost::shared_ptr<const CameraLink> camera = CameraLink::to(id);
    if (!camera)
        return QStringLiteral("");
    QStringList modes;
    for (int lens = 0; lens < 2; ++lens) {
        const auto* mode = dynamic_cast<const StringOptionsProperty*>(camera->properties().property(kDisplayModeId, lens));
        modes.append(mode && mode->value().hasValidSelection() ? mode->value().getSelectedValue() : QString());
    }
    return modes.join(QLatin1Char('|'));
}

// How often each camera was seen taking the login the device store holds
// for it, by the stream of any widget: a refusal told before the last of
// them is a new one.
QHash<NodeID, quint64>& loginsTaken()
{
    static QHash<NodeID, quint64> taken;
    return taken;
}

} // namespace

// ---------------------------------------------------------------------------
// Frames

LiveChannel* NodeWidget::channel()
{
    if (!m_channel && !m_id.isEmpty()) {
        m_channel = new LiveChannel(m_id, this);
        connect(m_channel, &LiveChannel::frameArrived, this, &NodeWidget::receiveFrame);
        connect(m_channel, &LiveChannel::statusChanged, this, &NodeWidget::channelStatus);
        updateRequest();
    }
    return m_channel;
}

PlaybackChannel* NodeWidget::playback()
{
    if (!m_playback && !m_id.isEmpty() && !m_playbackRefused) {
        ClipError refusal;
        std::unique_ptr<PlaybackSource> source = PlaybackSource::forNode(m_id, &refusal);
        if (!source) {
            // A clip that cannot be played stays refused until the service
            // changes; the reason (without the path, which the owner knows) is
            // told once.
            m_playbackRefused = true;
            emit nodeWidgetError(refusal.reasonMessage(), true);
            return nullptr;
        }
        m_clipShowing = ClipShowing();
        m_clipShowing.clip = dynamic_cast<ClipPlaybackSource*>(source.get()) != nullptr;
        m_clipShowing.frames = source->frameCount();
        source->setDisplayMode(m_recordedDisplayMode);
        m_playback = new PlaybackChannel(m_id, std::move(source), this);
        connect(m_playback, &PlaybackChannel::frameArrived, this, &NodeWidget::receiveFrame);
        connect(m_playback, &PlaybackChannel::frameLost, this, &NodeWidget::clipFrameUnshown);
        connect(m_playback, &PlaybackChannel::rangeChanged, this, &NodeWidget::playbackRange);
        connect(m_playback, &PlaybackChannel::statusChanged, this, &NodeWidget::channelStatus);
        connect(m_playback, &PlaybackChannel::busyChanged, this, [this](bool busy) { emit playbackBusy(m_id, busy); });
    }
    return m_playback;
}

void NodeWidget::dropChannel()
{
    delete m_channel;
    m_channel = nullptr;
    if (m_playback && m_playback->isBusy())
        emit playbackBusy(m_id, false);
    delete m_playback;
    m_playback = nullptr;
    m_playbackRefused = false;
    m_signalLost = false;
    m_defects.clear();
}

void NodeWidget::dropPicture()
{
    // Frames on their way belong to the stream that ends here.
    ++m_generation;
    m_image = QImage();
    m_decodedSize = QSize();
    invalidatePicture();
}

void NodeWidget::updateRequest()
{
    if (!m_channel)
        return;
    StreamLink::Request request;
    request.lenses = getCamera();
    request.viewMode = m_viewMode;
    request.previewSize = m_previewSize;
    request.frameRate = m_frameRate;
    m_channel->setRequest(request);
}

void NodeWidget::updateRunning()
{
    const bool run = m_viewing && !m_id.isEmpty() && isVisible();
    const bool player = m_viewMode == eViewPlayer;
    if (run == m_running && (!run || player == m_runningPlayer))
        return;
    if (m_running && player != m_runningPlayer)
        ++m_generation; // frames on their way belong to the other stream
    stopStream();
    m_running = run;
    m_runningPlayer = player;
    if (!run)
        return;
    if (!player)
        channel()->start();
    else if (PlaybackChannel* recorded = playback())
        recorded->start();
}

void NodeWidget::stopStream()
{
    if (m_playback)
        m_playback->stop();
    if (m_channel)
        m_channel->stop();
}

void NodeWidget::channelStatus(bool ok, const SessionStatusInfo& status)
{
    m_defects.erase(eDefectConnectionLost);
    m_defects.erase(eDefectAuthentication);
    if (ok) {
        m_signalLost = false;
        ++loginsTaken()[m_id];
        tellPlaying();
        return;
    }
    const bool refused = status.errorData.code() == LiveChannel::eErrorLoginRefused;
    m_defects.insert(refused ? eDefectAuthentication : eDefectConnectionLost);
    // Before the refusal is told, so that a Play button is up meanwhile.
    tellPlaying();
    if (!m_signalLost) {
        m_signalLost = true;
        dropPicture();
    }
    // A camera locked in privacy mode takes its sound away with its picture.
    if (status.errorData.code() == LiveChannel::eErrorPrivacyLocked)
        announceAudio();
    // Only the user can mend a refused login: told once, not at every
    // retry nor each time the camera is shown here again, live or in the
    // player (whose playing buttons come up by playingChanged, told above).
    // A lost camera comes back by itself and is only shown.
    if (refused && !loginRefusalTold()) {
        markLoginRefusalTold();
        emit nodeWidgetError(tr("%1 refuses the user name and password stored for it. Please enter them again "
                                "in the camera's settings.")
                                 .arg(cameraName()),
                             m_viewMode != eViewPlayer);
    }
}

bool NodeWidget::loginRefusalTold() const
{
    const auto told = m_refusalsTold.constFind(m_id);
    return told != m_refusalsTold.constEnd() && told.value() == loginsTaken().value(m_id);
}

void NodeWidget::markLoginRefusalTold()
{
    m_refusalsTold.insert(m_id, loginsTaken().value(m_id));
}

void NodeWidget::storeLoginChanged(const NodeID& id)
{
    // The login the camera refused is no longer the one it is sent.
    m_refusalsTold.remove(id);
}

void NodeWidget::watchEventStore()
{
    if (EventDB* store = EventDB::instance(EventDB::eQuery, QString()))
        connect(store, &EventDB::alarmsAdded, this, &NodeWidget::eventsStored, Qt::UniqueConnection);
}

void NodeWidget::eventsStored(const NodeID& id, int count)
{
    if (id == m_id && !m_id.isEmpty())
        emit eventCount(m_id, count);
}

void NodeWidget::followDisplayMode()
{
    // A committed display mode takes effect with the camera's next frame.
    const QString modes = committedDisplayModes(m_id);
    if (modes == m_displayModes)
        return;
    const bool first = m_displayModes.isNull();
    const int subWindows = tqfSubWindowCount();
    m_displayModes = modes;
    if (first)
        return;
    emit propertyChanged(m_id, PropertyID(kDisplayModeStateId));
    if (tqfSubWindowCount() != subWindows && isTarnPano(m_id, boost::shared_ptr<INodeConfigSession>()))
        emit numberOfSubWindowsTarnPanoChanged(tqfSubWindowCount());
    // The new display brings its own image windows: the active one is new.
    emit activeWindowChanged(m_id);
}

void NodeWidget::followClickedWindow()
{
    // A window clicked on the camera becomes the active lens of a picture
    // of both lenses (sub-view i shows lens i).
    const CameraLinkPtr camera = CameraLink::to(m_id);
    if (!camera || camera->windowClicks() == m_windowClicks)
        return;
    m_windowClicks = camera->windowClicks();
    const int lens = camera->clickedWindow();
    if (lensCount() != 2 || getCamera() != eCameraBoth || (lens != 0 && lens != 1) || lens == m_activeEye)
        return;
    m_activeEye = lens;
    emit activeWindowChanged(m_id);
    emit cameraEyeChanged(m_id, m_activeEye);
}

void NodeWidget::followCameraLens(const TqPEGFrame& frame)
{
    // A recording keeps the lenses it was made with. In the live picture a
    // camera set to one lens sends that lens alone, whatever was chosen
    // here; set to both lenses or automatic it sends the lenses chosen here
    // (both until the viewer chooses), so the setting the first frame
    // brings overrides no choice made before viewing started. Set back to
    // both while viewed, it shows both again.
    if (m_viewMode == eViewPlayer || frame.lenses() == 0)
        return;
    const int setting = frame.lensSetting();
    const int before = m_lensSetting;
    m_lensSetting = setting;
    if (setting == eCameraLens0 || setting == eCameraLens1) {
        if (getCamera() != setting)
            applyImageMode(setting);
    } else if (setting == eCameraBoth && before != -1 && before != setting) {
        applyImageMode(eCameraBoth);
    }
}

bool NodeWidget::showsLensesOf(const TqPEGFrame& frame) const
{
    return frame.lenses() == 0 || m_viewMode == eViewPlayer || lensCount() < 2 || frame.lenses() == getCamera();
}

int NodeWidget::tqfSubWindowCount() const
{
    if (m_displayModes.isNull())
        return 0;
    const bool doublePanorama =
        m_displayModes.section(QLatin1Char('|'), 0, 0) == QLatin1String(kDisplayMode_PanoramaDouble);
    return doublePanorama && isTarnPano(m_id, boost::shared_ptr<INodeConfigSession>()) ? 2 : 1;
}

VideoFrameDecoder::Pane NodeWidget::decodePane() const
{
    // The picture's size: the pane's at the soft zoom (the pane is the
    // whole widget until the frame size is known), worked out by the
    // decoder from the frame's own size.
    VideoFrameDecoder::Pane pane;
    pane.area = size();
    pane.limitUpScale = m_limitUpScale;
    pane.scale = devicePixelRatioF() * qreal(m_zoom);
    if (idleShown()) {
        // A still picture decides the pane.
        const QRect shown = computePane();
        pane.fixed = QSize(qCeil(shown.width() * pane.scale), qCeil(shown.height() * pane.scale));
    }
    return pane;
}

void NodeWidget::receiveFrame(const TqPEGFrame& frame)
{
    ++m_frameNumber;
    // The frames of other lenses than those shown were made before the
    // lenses changed: the new ones follow, and these are not shown under the
    // new choice (nor decoded).
    followCameraLens(frame);
    if (!showsLensesOf(frame)) {
        ++m_droppedFrames;
        return;
    }
    // The header is read by the worker: the frame's size (and a frame
    // beyond the decoder's limits) is known once it is decoded. In the live
    // view a frame still waiting for a worker gives its place to this one;
    // the player shows the frame it was sent to before the next.
    const bool replacing = m_decoder->isBusy();
    if ((!replacing || m_viewMode != eViewPlayer) && m_decoder->decode(frame, decodePane())) {
        if (replacing)
            ++m_droppedFrames;
        m_decodeGeneration = m_generation;
        return;
    }
    // Late: the previous frame is still being decoded.
    if (m_viewMode == eViewPlayer) {
        if (m_frameHeld)
            ++m_droppedFrames;
        m_heldFrame = frame;
        m_frameHeld = true;
        m_heldGeneration = m_generation;
        return;
    }
    ++m_droppedFrames;
}

void NodeWidget::decodeHeldFrame()
{
    if (!m_frameHeld)
        return;
    m_frameHeld = false;
    if (m_heldGeneration == m_generation && m_decoder->decode(m_heldFrame, decodePane()))
        m_decodeGeneration = m_generation;
}

void NodeWidget::takeFrameSize(const QSize& size)
{
    if (size == m_frameSize)
        return;
    const bool first = !m_frameSize.isValid();
    m_frameSize = size;
    invalidatePicture();
    emit frameSizeChanged(m_id, m_frameSize);
    emit frameRectChanged(m_id, computePane());
    if (first) {
        emit cameraAndPtzInfosReceived();
        reportClipImageModes();
    }
}

void NodeWidget::reportClipImageModes()
{
    if (!m_playback || m_viewMode != eViewPlayer || lensCount() != 0)
        return;
    // A clip holds one picture stream: its one image mode is the picture
    // as it was recorded.
    const QString recorded = QString::number(eCameraLens0);
    if (!m_clipImageModes)
        m_clipImageModes = std::make_unique<StringOptionsProperty>(PropertyID(kDisplayModeOptionsId),
                                                                   TOptions<QString>({ recorded }, 0));
    emit propertyChanged(m_id, m_clipImageModes.get());
}

void NodeWidget::frameDecoded(const QImage& picture, const QSize& decodedSize, const QSize& frameSize,
                              const TqPEGFrame& frame)
{
    if (m_decodeGeneration != m_generation || !m_running) {
        decodeHeldFrame();
        return;
    }
    // The lenses changed while the frame was decoded.
    if (!showsLensesOf(frame)) {
        ++m_droppedFrames;
        decodeHeldFrame();
        return;
    }
    const bool wasShown = pictureShown();
    QImage previous = std::move(m_image);
    m_image = picture;
    m_decodedSize = decodedSize;
    m_decoder->recycle(std::move(previous));
    ++m_imageSerial;
    m_defects.erase(eDefectDecoding);
    if (m_viewMode == eViewPlayer)
        m_clipShowing.shown = true;
    m_frameTime = frame.time();
    // The frame a snapshot is taken of is the one shown.
    m_lastFrame = frame.data();
    takeFrameSize(frameSize);
    followDisplayMode();
    followCameraOsc();
    followClickedWindow();
    announceAudio();
    if (!wasShown || !m_decorationsValid)
        update();
    else
        update(m_pane);
    emit streamTime(m_id, m_frameTime);
    if (m_viewMode == eViewPlayer) {
        updateSliderPosition();
        emit eventTime(m_id, m_frameTime);
    }
    decodeHeldFrame();
}

void NodeWidget::frameFailed(const QString& reason, const TqPEGFrame& frame)
{
    if (m_decodeGeneration == m_generation)
        refuseFrame(frame, reason);
    decodeHeldFrame();
}

void NodeWidget::clipFrameUnshown()
{
    ClipShowing& showing = m_clipShowing;
    if (!showing.clip || showing.shown || showing.told)
        return;
    if (++showing.unshown < qMin(showing.frames, kUnshownClipFrames))
        return;
    showing.told = true;
    TQ_LOG(2) << L"NodeWidget - none of the first " << showing.unshown << L" frames of " << m_id
              << L" could be shown";
    emit nodeWidgetError(tr("None of its pictures can be shown"), true);
}

void NodeWidget::frameTooLarge(const QString& reason, const TqPEGFrame& frame)
{
    if (m_decodeGeneration == m_generation) {
        countRefusedFrame();
        // A camera sending such frames sends every frame so: its line is
        // written once, whichever pane or window shows it.
        static QSet<QString> told;
        if (!told.contains(frame.camera())) {
            told.insert(frame.camera());
            TQ_LOG(2) << L"NodeWidget - frames of " << frame.camera() << L" are not shown: " << reason
                      << L" (said once for this camera)";
        }
    }
    decodeHeldFrame();
}

void NodeWidget::countRefusedFrame()
{
    ++m_droppedFrames;
    m_defects.insert(eDefectDecoding);
    if (m_viewMode == eViewPlayer)
        clipFrameUnshown();
}

void NodeWidget::refuseFrame(const TqPEGFrame& frame, const QString& reason)
{
    countRefusedFrame();
    // Broken frames come at the frame rate: one line per camera and minute.
    static LogThrottle throttle(60 * 1000);
    int heldBack = 0;
    if (!throttle.allow(frame.camera(), monotonicClock().elapsed(), &heldBack))
        return;
    TQ_LOG(2) << L"NodeWidget - dropped a frame of " << frame.camera() << L" that does not decode: " << reason
              << L" (" << heldBack << L" more dropped since the last report)";
}

QString NodeWidget::cameraName() const
{
    if (m_id.isEmpty())
        return QString();
    const NodePtr node = NodeDB::getDB()->node(m_id);
    if (node && !node->name().isEmpty())
        return node->name();
    const DeviceFactsPtr camera = cameraFacts(m_id);
    return camera ? camera->name : m_id;
}

QString NodeWidget::captionText() const
{
    const QString name = cameraName();
    if (m_viewMode == eViewPlayer)
        return tr("%1 (playback)").arg(name);
    if (m_viewMode == eViewExtraImage)
        return tr("%1 (image %2)").arg(name, QString::number(qAbs(extraImageIndex)));
    return name;
}

QSize NodeWidget::cameraFrameSize() const
{
    const DeviceFactsPtr camera = cameraFacts(m_id);
    return camera ? camera->frameSize : QSize(640, 480);
}

QRect NodeWidget::computePane() const
{
    VideoFrameDecoder::Pane pane;
    pane.area = size();
    pane.limitUpScale = m_limitUpScale;
    return pane.rectFor(idleShown() ? m_still.size() : m_frameSize);
}

bool NodeWidget::pictureShown() const
{
    return m_viewing && !m_signalLost && !m_image.isNull() && !m_id.isEmpty();
}

QString NodeWidget::signalText() const
{
    if (idleShown() || pictureShown())
        return QString();
    if (m_id.isEmpty())
        return tr("No camera");
    if (!m_viewing)
        return cameraName();
    // A camera locked by the privacy mode refuses the stream on purpose:
    // waiting for it to connect would only look broken.
    const CameraLinkPtr camera = CameraLink::to(m_id);
    if (camera && camera->isPrivacyLocked())
        return tr("%1 is in privacy mode").arg(cameraName());
    // Only the user can mend a refused login: it does not come by waiting.
    if (m_defects.count(eDefectAuthentication))
        return tr("%1 refuses the user name and password stored for it").arg(cameraName());
    return showSignalState ? tr("Connecting to %1...").arg(cameraName()) : QString();
}

void NodeWidget::invalidatePicture()
{
    m_decorationsValid = false;
    update();
}

bool NodeWidget::highlighted() const
{
    return false;
}

void NodeWidget::nodeUpdated(const NodeID& id)
{
    if (id != m_id)
        return;
    invalidatePicture();
    // A privacy lock shows in the store's node state; audio follows it once
    // the first frame has reported it.
    if (m_audioReported >= 0)
        announceAudio();
}

} // namespace tq
