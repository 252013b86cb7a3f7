#pragma once

#include "TStatusInfo.h"
#include "QtSignal.h"
#include "TqTypes.h"
#include "devicelink/CameraLink.h"
#include "devicelink/DeviceFacts.h"
#include "devicelink/StreamLink.h"
#include "interfaces/INodeLiveChannel.h"
#include "interfaces/ISendsUndecodedTqPEGFrames.h"
#include "tqcodec/TqPEGFrame.h"

#include <QObject>
#include <QTimer>

namespace tq {

// The live channel of one camera. Once started it hands the camera's coded
// frames on through frameArrived, at the rate the viewer asked for, each
// with a rising frame time (milliseconds since 1970 UTC). The camera sends
// frames of the format that its image settings, the bandwidth class the
// device store gives the camera and the viewer's request make
// (tq::StreamLink::Format); a change of any of them takes effect with the
// next frame, the old frames going on until the new format has its first.
//
// Activation answers later, never inside the call: eSsReady when the camera
// answers and takes the login the device store holds for it; eSsError with
// code 5 (the camera does not answer) or 8 (the login was refused). A
// started channel whose camera stops answering reports eSsError and tries
// again every kRetryMs and as soon as the camera is found again, so that
// the stream resumes by itself.
//
// All channels share one frame clock (every 40 ms); a channel that is not
// started takes no frames. Which frame is due and its time come from the
// program's clock (tq::Clock), so that a test with a fake clock decides
// them. GUI thread only.
class LiveChannel : public QObject, public INodeLiveChannel, public ISendsUndecodedTqPEGFrames
{
    Q_OBJECT
public:
    // eErrorPrivacyLocked: the camera is locked in privacy mode; it sends
    // nothing until it is unlocked, and then comes back by itself.
    enum EError { eErrorNotAnswering = 5, eErrorLoginRefused = 8, eErrorPrivacyLocked = 9 };
    static const int kRetryMs = 1000;

    explicit LiveChannel(const NodeID& camera, QObject* parent = nullptr);
    ~LiveChannel() override;

    // Why no channel of the camera gets frames now: no error when it answers
    // and takes the login the device store holds for it, else eErrorNotAnswering,
    // eErrorPrivacyLocked or eErrorLoginRefused (the player of its recording
    // asks the same).
    static ErrorData cameraProblem(const NodeID& camera);

    void* getInterface(const char* id) override;

    NodeID nodeID() const override;
    ESessionStatus status() const override;
    SessionStatusInfo statusInfo() const;
    // statusChanged(bool, tq::SessionStatusInfo)
    QtSignal statusSignal() const override;
    void startActivation() override;

    // What the viewer asks for; its bandwidth field is replaced by the
    // class the device store gives the camera.
    void setRequest(const StreamLink::Request& request);
    // Starts the stream (activating the channel when it is not ready) or
    // stops it; a stopped channel keeps its status.
    void start();
    void stop();
    bool isStarted() const;
    // The format of the frames sent last; invalid before the first.
    StreamLink::Format format() const;
    // frameArrived(tq::TqPEGFrame)
    QtSignal frameSignal() const;

signals:
    void statusChanged(bool ok, tq::SessionStatusInfo status);
    void frameArrived(const tq::TqPEGFrame& frame);

private slots:
    void answerActivation();
    void cameraAppeared(const tq::DeviceFacts& camera);

private:
    static void tickAll();
    void tick(qint64 now);
    void setRunning(bool running);
    void fail(int code, const QString& text);
    bool frameDue(qint64 now);
    void followFormat(const DeviceFacts& camera);
    void resolveFormat(int bandwidth);
    void closeStreams();

    NodeID m_camera;
    SessionStatusInfo m_status;
    bool m_activating;
    bool m_started;
    bool m_running;
    StreamLink::Request m_request;
    // What the format was last resolved from (followFormat).
    struct FormatInputs
    {
        quint64 revision = 0;
        int kind = 0;
        quint32 capabilities = 0;
        int lensCount = 0;
        QSize frameSize;
        int bandwidth = 0;
        bool lit = false;
        double pan = 0;
        double tilt = 0;
        double zoom = 1;
        CameraLink::LensView lenses[2];
        bool operator==(const FormatInputs& other) const;
    };
    FormatInputs m_formatInputs;
    bool m_formatResolved;
    StreamLink::Format m_format;
    StreamLink m_stream;
    StreamLink::Format m_nextFormat;
    StreamLink m_nextStream;
    qint64 m_nextDue;
    qint64 m_lastTime;
    quint64 m_sequence;
    QTimer m_retry;
};

} // namespace tq
