/*
 * Delivers a camera's stream as timed frames. Activation checks the camera, then one shared timer
 * ticks the running channels; a tick checks the camera again, follows its format and emits a frame
 * when one is due. Problems go through fail, which ends the ticking and, for a started channel,
 * arms a retry that a reappearing camera cuts short. A change of format opens a second stream
 * beside the current one and swaps when it has frames. The channel list and timer are shared
 * without a lock, so channels must stay on one thread.
 */
#include "devicedriverkit/LiveChannel.h"

#include "LogQt.h"
#include "LogStream.h"
#include "devicestore/IPDeviceNode.h"
#include "devicestore/NodeDB.h"
#include "devicelink/DeviceDirectory.h"
#include "os/Clock.h"

#include <QCoreApplication>
#include <QPointer>

#include <boost/pointer_cast.hpp>

#include <cstring>

namespace tq {

namespace {

// Rounding down keeps a tick from lasting longer than a frame at the full rate.
const int kClockMs = 1000 / StreamLink::kFullFrameRate;

QList<LiveChannel*>& runningChannels()
{
    static QList<LiveChannel*> list;
    return list;
}

QPointer<QTimer>& frameClock()
{
    // The timer belongs to the application object; the QPointer turns null when that deletes it,
    // so channels destroyed later do not touch it.
    static QPointer<QTimer> timer;
    return timer;
}

bool loginRefused(const NodeID& camera)
{
    const boost::shared_ptr<IPDeviceNode> node =
        boost::dynamic_pointer_cast<IPDeviceNode>(NodeDB::getDB()->node(camera));
    // A node without a user name, or one that is no IPDeviceNode, does not count as refused.
    return node && !node->userName().isEmpty()
        && !DeviceDirectory::instance()->acceptsLogin(camera, node->userName(), node->password());
}

// Views closer than a thousandth show the same picture.
bool sameView(const CameraLink::LensView& a, const CameraLink::LensView& b)
{
    // Rounded thousandths are compared: 0.5001 and 0.5004 both give 500, but 0.5006 gives 501 and
    // counts as a change.
    return qRound(a.pan * 1000) == qRound(b.pan * 1000) && qRound(a.tilt * 1000) == qRound(b.tilt * 1000)
        && qRound(a.zoom * 1000) == qRound(b.zoom * 1000);
}

bool isId(const char* id, const char* wanted)
{
    return id && std::strcmp(id, wanted) == 0;
}

} // namespace

LiveChannel::LiveChannel(const NodeID& camera, QObject* parent)
    : QObject(parent)
    , m_camera(camera)
    , m_status(eSsNotActivated, ErrorData(), camera)
    , m_activating(false)
    , m_started(false)
    , m_running(false)
    , m_formatResolved(false)
    , m_nextDue(0)
    , m_lastTime(0)
    , m_sequence(0)
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(kRetryMs);
    connect(&m_retry, &QTimer::timeout, this, &LiveChannel::startActivation);
    connect(DeviceDirectory::instance(), &DeviceDirectory::cameraAppeared, this, &LiveChannel::cameraAppeared);
}

LiveChannel::~LiveChannel()
{
    // Takes the channel off the shared list; otherwise tickAll would use a dangling pointer.
    setRunning(false);
    closeStreams();
}

void* LiveChannel::getInterface(const char* id)
{
    // The void pointer loses its type and the bases can lie at different addresses, so each cast
    // must go to exactly the interface that the id names.
    if (isId(id, INodeLiveChannel::ID()))
        return static_cast<INodeLiveChannel*>(this);
    if (isId(id, ILiveStreaming::ID()))
        return static_cast<ILiveStreaming*>(this);
    if (isId(id, IChannel::ID()))
        return static_cast<IChannel*>(this);
    if (isId(id, INodeSession::ID()))
        return static_cast<INodeSession*>(this);
    if (isId(id, IRequiresAsyncActivation::ID()))
        return static_cast<IRequiresAsyncActivation*>(this);
    if (isId(id, ISendsUndecodedTqPEGFrames::ID()))
        return static_cast<ISendsUndecodedTqPEGFrames*>(this);
    return INodeLiveChannel::getInterface(id);
}

NodeID LiveChannel::nodeID() const
{
    return m_camera;
}

ESessionStatus LiveChannel::status() const
{
    return m_status.status;
}

SessionStatusInfo LiveChannel::statusInfo() const
{
    return m_status;
}

QtSignal LiveChannel::statusSignal() const
{
    return QtSignal(const_cast<LiveChannel*>(this), SIGNAL(statusChanged(bool, tq::SessionStatusInfo)));
}

QtSignal LiveChannel::frameSignal() const
{
    return QtSignal(const_cast<LiveChannel*>(this), SIGNAL(frameArrived(tq::TqPEGFrame)));
}

void LiveChannel::startActivation()
{
    // Calls made while an answer is pending share that one answer. A ready channel keeps its
    // status during the check.
    if (m_activating)
        return;
    m_activating = true;
    if (m_status.status != eSsReady)
        m_status = SessionStatusInfo(eSsActivating, ErrorData(), m_camera);
    QMetaObject::invokeMethod(this, "answerActivation", Qt::QueuedConnection);
}

ErrorData LiveChannel::cameraProblem(const NodeID& id)
{
    const DeviceFactsPtr camera = DeviceDirectory::instance()->camera(id);
    // The order decides which problem is reported: a camera that is offline and would also refuse
    // the login is reported as not answering.
    if (!camera || !camera->online)
        return ErrorData(ErrorData::eSession, eErrorNotAnswering, QStringLiteral("the camera does not answer"));
    if (camera->nodeState == eNodeStatePrivacy)
        return ErrorData(ErrorData::eSession, eErrorPrivacyLocked, QStringLiteral("the camera is in privacy mode"));
    if (loginRefused(id))
        return ErrorData(ErrorData::eSession, eErrorLoginRefused, QStringLiteral("the login was refused"));
    return ErrorData();
}

void LiveChannel::answerActivation()
{
    m_activating = false;
    const ErrorData problem = cameraProblem(m_camera);
    if (problem.isError()) {
        fail(problem.code(), problem.message());
        return;
    }
    const bool was = m_status.status == eSsReady;
    m_status = SessionStatusInfo(eSsReady, ErrorData(), m_camera);
    if (!was)
        TQ_LOG(1) << L"LiveChannel::answerActivation - " << m_camera << L": streaming";
    // An activation without start makes the channel ready but does not tick it. This comes before
    // the signal, so a receiver that calls stop has the last word.
    setRunning(m_started);
    emit statusChanged(true, m_status);
}

void LiveChannel::fail(int code, const QString& text)
{
    // The same failure repeated at each retry is logged once, though the signal is sent every
    // time.
    const bool was = m_status.status == eSsError && m_status.errorData.code() == code;
    m_status = SessionStatusInfo(eSsError, ErrorData(ErrorData::eSession, code, text), m_camera);
    setRunning(false);
    closeStreams();
    // The timer is single-shot; each failed attempt arms it again, so retries go on until one
    // succeeds or stop is called.
    if (m_started)
        m_retry.start();
    if (!was)
        TQ_LOG(2) << L"LiveChannel - " << m_camera << L": " << text;
    emit statusChanged(false, m_status);
}

void LiveChannel::cameraAppeared(const DeviceFacts& camera)
{
    if (camera.id == m_camera && m_started && m_status.status == eSsError) {
        // Without this the pending retry would start another activation later.
        m_retry.stop();
        startActivation();
    }
}

void LiveChannel::setRequest(const StreamLink::Request& request)
{
    m_request = request;
    // Forces the next tick to resolve the format even if nothing changed at the camera.
    m_formatResolved = false;
}

void LiveChannel::start()
{
    if (m_started)
        return;
    m_started = true;
    m_nextDue = 0;
    if (m_status.status == eSsReady)
        setRunning(true);
    else
        startActivation();
}

void LiveChannel::stop()
{
    // The status stays as it is, so a ready channel starts again without a new activation. An
    // activation still pending will find m_started false and not run the channel.
    m_started = false;
    m_retry.stop();
    setRunning(false);
    closeStreams();
}

bool LiveChannel::isStarted() const
{
    return m_started;
}

StreamLink::Format LiveChannel::format() const
{
    return m_format;
}

void LiveChannel::closeStreams()
{
    m_nextStream.close();
    m_stream.close();
    // With the streams gone, the next tick must resolve again to open a new one, even for
    // unchanged inputs.
    m_formatResolved = false;
}

void LiveChannel::setRunning(bool running)
{
    // Keeps a channel on the list at most once.
    if (running == m_running)
        return;
    m_running = running;
    QList<LiveChannel*>& list = runningChannels();
    if (!running) {
        list.removeAll(this);
        // The last channel to leave stops the timer but keeps it for the next start.
        if (list.isEmpty() && frameClock())
            frameClock()->stop();
        return;
    }
    list.append(this);
    m_nextDue = 0;
    if (!frameClock()) {
        QTimer* timer = new QTimer(QCoreApplication::instance());
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(kClockMs);
        connect(timer, &QTimer::timeout, [] { LiveChannel::tickAll(); });
        frameClock() = timer;
    }
    if (!frameClock()->isActive())
        frameClock()->start();
}

void LiveChannel::tickAll()
{
    const qint64 now = Clock::instance()->monotonicMs();
    // A channel may stop (or go) while another one's frame is handled.
    const QList<LiveChannel*> list = runningChannels();
    for (LiveChannel* channel : list) {
        // The check must come before the pointer is used: a channel destroyed during this round
        // has already left the live list.
        if (runningChannels().contains(channel))
            channel->tick(now);
    }
}

bool LiveChannel::frameDue(qint64 now)
{
    // Half a clock tick early counts as on time.
    if (m_nextDue == 0)
        m_nextDue = now;
    // With a 40 ms clock, a frame due at 1000 is let through from 980 on.
    if (now + kClockMs / 2 < m_nextDue)
        return false;
    const int interval = m_format.isValid() ? m_format.intervalMs() : kClockMs;
    // Counting from the due time, not from now, keeps timer jitter from adding up. After a stall
    // the schedule restarts instead of sending a burst: with an interval of 100 and a frame due at
    // 1000, a tick at 1030 sets 1100, but one at 1250 sets 1350.
    m_nextDue += interval;
    if (m_nextDue < now)
        m_nextDue = now + interval;
    return true;
}

void LiveChannel::tick(qint64 now)
{
    const DeviceFactsPtr camera = DeviceDirectory::instance()->camera(m_camera);
    if (!camera || !camera->online) {
        fail(eErrorNotAnswering, QStringLiteral("the camera does not answer"));
        return;
    }
    // A camera locked in privacy mode ends the streams it sends.
    if (camera->nodeState == eNodeStatePrivacy) {
        fail(eErrorPrivacyLocked, QStringLiteral("the camera is in privacy mode"));
        return;
    }
    // Runs on every tick, also between frames, so a slow stream does not delay a change of format.
    followFormat(*camera);
    if (!frameDue(now))
        return;
    const QByteArray data = m_stream.frameAt(now);
    // The due time has already moved on, so the next try comes an interval later; frame time and
    // sequence number stay unused.
    if (data.isEmpty())
        return;
    // The frame carries the camera's own clock, which may run off the true time.
    qint64 time = Clock::instance()->wallMs() + qint64(camera->clockOffset) * 1000;
    // Frame times must keep rising even if a clock is set back: after 5000, a time of 4990 becomes
    // 5001.
    if (time <= m_lastTime)
        time = m_lastTime + 1;
    m_lastTime = time;
    TqPEGFrame frame(m_camera, data, TqPEGTime(time, 0), ++m_sequence);
    frame.setLenses(m_format.lenses(), m_format.lensSetting());
    emit frameArrived(frame);
}

bool LiveChannel::FormatInputs::operator==(const FormatInputs& other) const
{
    // A new input must be added here too, or its changes will not resolve the format again.
    return revision == other.revision && kind == other.kind && capabilities == other.capabilities
           && lensCount == other.lensCount
           && frameSize == other.frameSize && bandwidth == other.bandwidth && lit == other.lit && pan == other.pan
           && tilt == other.tilt && zoom == other.zoom && sameView(lenses[0], other.lenses[0])
           && sameView(lenses[1], other.lenses[1]);
}

void LiveChannel::followFormat(const DeviceFacts& camera)
{
    // What the format is made of, compared at every tick: the camera's
    // settings only by their revision, the rest field by field. The format
    // itself is resolved only when one of them changed.
    const CameraLinkPtr link = CameraLink::to(m_camera);
    FormatInputs inputs;
    inputs.revision = link ? link->settingsRevision() : 0;
    inputs.kind = int(camera.kind);
    inputs.capabilities = camera.capabilities;
    inputs.lensCount = camera.lensCount;
    inputs.frameSize = camera.frameSize;
    inputs.bandwidth = NodeDB::getDB()->nodeBandwidth(m_camera);
    if (link) {
        inputs.lit = link->lightOn();
        const CameraLink::LensView view = link->view();
        inputs.pan = view.pan;
        inputs.tilt = view.tilt;
        inputs.zoom = view.zoom;
        // Lens views are read only when the lenses move on their own; otherwise they take no part
        // in detecting a change.
        if (link->lensPTZOwn()) {
            inputs.lenses[0] = link->lensView(0);
            inputs.lenses[1] = link->lensView(1);
        }
    }
    if (!m_formatResolved || !(inputs == m_formatInputs)) {
        m_formatInputs = inputs;
        m_formatResolved = true;
        resolveFormat(inputs.bandwidth);
    }
    // The new frames take over once the first of them is coded.
    if (m_nextStream.hasFrames()) {
        m_stream.close();
        m_stream = m_nextStream;
        m_format = m_nextFormat;
        // Frees the slot for the next change; a stream left here could pass the test again at the
        // next tick and be swapped in once more.
        m_nextStream = StreamLink();
    }
}

void LiveChannel::resolveFormat(int bandwidth)
{
    StreamLink::Request request = m_request;
    request.bandwidth = bandwidth;
    const StreamLink::Format wanted = StreamLink::resolve(m_camera, request);
    // The running stream already fits, so it stays open, and a stream being prepared for a change
    // since taken back is dropped.
    if (m_stream.isOpen() && wanted.sameFrames(m_format)) {
        m_format = wanted; // the interval may have changed
        m_nextStream.close();
        return;
    }
    // A prepared stream with the same frames is kept, so that further input changes do not start
    // it over; only its format is renewed below.
    if (!m_nextStream.isOpen() || !wanted.sameFrames(m_nextFormat)) {
        m_nextStream.close();
        m_nextStream = StreamLink::open(m_camera, wanted);
    }
    m_nextFormat = wanted;
}

} // namespace tq
