#pragma once

#include "videodecoding/FrameClock.h"
#include "videodecoding/VideoFrameDecoder.h"
#include "TStatusInfo.h"
#include "TqTypes.h"
#include "devicedriverkit/PlaybackChannelParams.h"
#include "devicedriverkit/SubViewFlags.h"
#include "devicelink/IntercomLink.h"
#include "deviceproperties/Property.h"
#include "deviceproperties/PropertyID.h"
#include "interfaces/ITqPEGFrameReceiver.h"
#include "tqcodec/TqPEGFrame.h"
#include "tqcodec/TqPEGTime.h"
#include "viewwidgets/CoordinateSystem.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "viewwidgets/OnScreenSlider.h"
#include "viewwidgets/TOEParameters.h"

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QHash>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QPolygonF>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include <boost/shared_ptr.hpp>

#include <memory>
#include <set>

class QJoyStickAxisMotionEvent;
class QKeyEvent;
class QMimeData;
class QWheelEvent;

namespace tq {

class INodeConfigSession;
class LiveChannel;
class NodeAlarmFlash;
class OnScreenControl;
class PlaybackChannel;
class Playlist;

// The video widget: shows one camera's picture and answers what the program
// asks of a camera's image (frame size, lenses, zoom, PTZ switches, audio).
//
// While it is viewing and shown it takes the camera's live stream from a
// live channel (tq::LiveChannel) at the frame rate asked for (0 = the
// camera's full rate of kFullFrameRate), or in view mode 4 the camera's
// recording from a playback channel (tq::PlaybackChannel), and decodes each
// frame on a worker thread (tq::VideoFrameDecoder) into a picture of the
// pane's size (at the smallest of the library's scales that still fills
// the pane, scaled the rest of the way there), so that painting is a copy; one frame is decoded at a time, a live frame
// arriving meanwhile is dropped (the player's newest one waits for its
// turn). The newest picture is painted into the pane (keeping the aspect
// ratio, soft zoom applied), with the camera's name as a caption and a
// clock with the frame time. A widget that is not shown takes no frames.
// A frame that does not decode is dropped, with one level-2 log line per
// camera and minute. While the camera does not answer, the widget shows
// "Connecting to ..."; while it refuses the login, that it refuses it. The
// stream resumes by itself when the camera is back or takes the login.
//
// Every operation the program calls is written into a journal
// ("name(arguments)", the last kJournalSize calls) that tests read. Signals
// are public: tests emit them directly where the camera would. The camera's
// facts (name, kind, lenses, frame size) come from the simulated network;
// state the program sets (zoom, PTZ switches, presets, audio) is the
// widget's own.
//
// The on-screen display given with setOnScreenDisplay is drawn over the
// picture and gets the mouse first; without one the widget uses its own.
//
// What the camera reports besides the picture: eventCount(id, n) when n
// new events of the camera were stored in the event store (tq::EventDB,
// the store open when the camera was set); propertyChanged(id, 0x300F00C)
// with the first frame after the camera's committed display mode changed;
// nodeWidgetError(message, keepChecked) once when the camera starts
// refusing the login, live or in player mode (keepChecked false there,
// playing stops): not again while it goes on refusing, also when it is
// shown here again in either mode, until it takes the login (in any
// widget) or the device store's login for it changes. Nothing plays while
// the player's camera refuses the login (isPlayingRecording is false,
// playingChanged tells each change), so that the Play buttons show it
// without the box. The widget opens no window of its own, so
// nodeWindowCreated is not emitted.
class NodeWidget : public QWidget, public ITqPEGFrameReceiver
{
    Q_OBJECT
    // The colour around and behind the picture; a style sheet sets it with
    // qproperty-color, since the widget paints its whole area itself.
    Q_PROPERTY(QColor color READ color WRITE setColor)
public:
    // How the widget shows its camera.
    enum ENodeViewMode {
        eViewLive = 0,        // live images
        eViewLiveReduced = 1, // live images at a reduced size
        eViewSnapshots = 2,   // single images on request
        eViewPreview = 3,     // a small preview
        eViewPlayer = 4,      // recorded images (player)
        eViewExtraImage = 5   // a further image of the camera (extraImageIndex)
    };
    // Which lenses of a camera the picture shows (getCamera).
    enum ECamera { eCameraNone = 0, eCameraLens0 = 1, eCameraLens1 = 2, eCameraBoth = 3 };
    // What the widget is doing (state).
    enum EState { eStateIdle = 0, eStatePreparing = 1, eStateLive = 3, eStatePlaying = 5 };

    static const int kFullFrameRate = 25;
    static const int kJournalSize = 512;
    // Drag data of a camera: its id as UTF-8 text.
    static const char kNodeMimeType[];

    NodeWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags(), int viewMode = eViewLive,
               const QColor& color = QColor(Qt::black));
    ~NodeWidget() override;

    // ---- Public switches (set directly by the program)
    bool softPTZAllowed;   // soft PTZ (mouse wheel, keys) may be used
    bool ptzLocked;        // the camera's PTZ is locked
    bool editing;          // an editor draws on the picture: no soft PTZ by mouse
    bool dragRearrange;    // a drag takes the camera to another widget, a drop brings one
    bool zoomOnClick;      // a click zooms in at the point
    bool showCaption;      // the camera's name in the top left corner
    bool showFrame;        // a frame around the picture
    bool showSignalState;  // a note while no frame has arrived
    bool hwDisplay;        // hardware-accelerated display (recorded only)
    bool audioFlag;        // the camera's audio is switched on here
    bool intercomLimited;  // the camera's intercom is limited
    bool doorStation;      // the camera is shown as a door station
    int extraImageIndex;   // which further image view mode 5 shows (-1, -2 ...)

    // ---- Camera and viewing
    void setService(const NodeID& id, int viewMode);
    void setVideoService(const NodeID& id, int viewMode);
    NodeID getNodeID() const;
    int viewMode() const;
    EState state() const;
    bool isViewing() const;
    // The sequencer's next camera: noted, nothing starts.
    void startPrepareViewing(const NodeID& id, int viewMode, int milliseconds);
    void startViewing(int viewMode, bool restart, bool flag);
    void startViewing(bool restart, bool flag);
    void restartViewing(bool restart, bool flag);
    void stopViewing(bool clear);
    // The camera's recorded images (view mode 4) from the time of the
    // parameters (the most recent ones for player mode ePlayerRecent or an
    // unset time), playing forward unless the parameters start paused or
    // stopped. A clip entry of the device store plays its clip file or
    // folder (from its first frame for ePlayerRecent or an unset time); a
    // clip that cannot be played is reported once with
    // nodeWidgetError(reason, true) and nothing plays. The images take the live road (decoding, painting); each
    // painted one emits streamTime and eventTime with its recorded time,
    // and eventRange tells the first and last recorded image.
    void startPlaying(const PlaybackChannelParams& params, bool flag);
    void recentClipImage(bool show);
    // The idle picture: shown while the widget views no camera, never over
    // a camera that is viewed (empty path: none).
    void setPixmap(const QString& path);
    // No camera any more: viewing stops, the picture goes and the idle
    // picture shows.
    void clearSourceView();

    // Frames per second asked for; 0 (or more than the full rate) = full rate.
    void setFrameRate(float rate);
    float frameRate() const;
    void setPreviewSize(const QSize& size);
    QSize previewSize() const;
    void setColor(const QColor& color);
    QColor color() const;
    // Pictures smaller than the widget are not enlarged beyond 1:1.
    void setLimitUpScale(bool limit);
    bool limitUpScale() const;

    // The camera's frame size; invalid until the first frame arrived.
    QSize frameSize() const;
    // Where the picture lies in the widget.
    QRect framePane() const;
    // The picture of one lens (both lenses shown: its half), else the pane.
    QRect getEyeLimitRect(int lens) const;
    // Where the lens's full image lies on the widget (lens -1: the active
    // one); invalid while no picture of that lens is shown.
    TOEParameters getTOEParameters(int lens) const;
    // How the camera skews its picture (the deskew road of older
    // firmware); the simulated cameras send their pictures unskewed.
    SDeskewParams getDeskewParams(const boost::shared_ptr<INodeConfigSession>& session) const;
    // Where the camera's full picture (image coordinates: its lens images
    // at full size, side by side when both lenses are shown) lies on the
    // widget; invalid before the first frame.
    TOEParameters getDisplayParameters() const;
    QList<QRect> getDisplaySubViewRects() const;
    int getActiveWindow() const;
    bool isSubViewCropActive() const;
    // The sub-view cropped to; -1 while the whole picture is shown.
    int cropIndex() const;
    // Crops the picture to one sub-view (-1, or the index after the last of
    // several sub-views, which the program passes for "All": the whole
    // picture again); reported with subViewCropChangedSignal.
    void cropSubview(int index);
    // The bits of the flags as a number (0: no crop).
    static int convertSubViewFlagsToInt(SubViewFlags flags);
    // The last frame at the frame size; null before the first frame.
    QImage getCurrentImage() const;
    // Frame time of the last frame (live) or the player position.
    TqPEGTime frameTime() const;
    // Frames delivered and frames painted since viewing started.
    int frameNumber() const;
    int displayedFrames() const;
    // Frames dropped: late (a decode was running) or not decodable.
    int droppedFrames() const;
    // The size the last frame was decoded at (invalid before the first).
    QSize decodedSize() const;
    // The size of the picture shown: the pane's at the soft zoom, which
    // painting copies (invalid before the first).
    QSize pictureSize() const;
    // The note shown instead of a picture ("Connecting to ...", that the
    // camera refuses the login or is in privacy mode, the camera's name
    // while not viewing); empty while a picture is shown.
    QString signalText() const;

    // ---- Error state of the stream: connection lost, authentication
    // (the camera refuses the login), decoding (the last frame did not
    // decode).
    void* getInterface(const char* id) override;
    std::set<ECauseOfDefect> errorState() const override;
    using IErrorState::setErrorState;
    void setErrorState(std::set<ECauseOfDefect> causes) override;

    // ---- Lenses
    // ECamera of the picture (eCameraBoth for two lenses shown side by side).
    int getCamera() const;
    int getCameraSelected() const;
    // 1 for cameras with two lenses, else 0.
    int getChiptype() const;
    QString getCameraString() const;
    // The lens that is worked on: 0 or 1.
    int getActiveEye(const boost::shared_ptr<INodeConfigSession>& session = boost::shared_ptr<INodeConfigSession>(),
                     const void* frameHeader = nullptr) const;
    void setImageMode(int mode, bool flag = false);
    // The recorded pictures (view mode 4) laid out in a display mode of the
    // camera's (empty: as recorded), as a camera that records its full
    // image allows; also for a player started later.
    void setRecordedDisplayMode(const QString& mode);
    QString recordedDisplayMode() const;
    void setMountingMode(int mounting, int lens);
    // The sub-windows the camera's stream header lists (0 before the first
    // frame): a dual-lens panorama streams its two lenses as two
    // sub-windows while its frames show the double panorama, and reports a
    // change with numberOfSubWindowsTarnPanoChanged; every other stream
    // lists one.
    int tqfSubWindowCount() const;
    // Whether a camera is a dual-lens panorama.
    static bool isTarnPano(const NodeID& id, const boost::shared_ptr<INodeConfigSession>& session);
    static bool isPanoViewConfigActive(const NodeID& id, const boost::shared_ptr<INodeConfigSession>& session);
    // Switches the camera's panorama-view configuration mode; the camera
    // reports the mode's controls later (showPanoViewConfigControls).
    void setPanoViewConfigMode(const NodeID& id, bool on);
    bool polygonAllowed(const NodeID& id, int lens) const;
    int getSyncViewSupport() const;
    bool supportsZoomOnClick() const;

    // ---- Soft zoom and PTZ
    void setEnableStepPTZ(bool enable, bool flag);
    void setEnableContinuousPTZ(bool enable, bool flag);
    // Offers the camera's inputs and outputs (door opener, light):
    // nodeIOEnabled(camera, on) when that changes, and for every camera the
    // element is given.
    void setEnableNodeIO(bool enable, bool flag);
    bool stepPTZEnabled() const;
    bool continuousPTZEnabled() const;
    bool nodeIOEnabled() const;
    bool canStepPTZ() const;
    // Panned, tilted or zoomed away from the full picture: the soft view,
    // the camera's own view of the whole picture (its step PTZ), or on a
    // picture of a two-lens camera the camera's own view of a lens (each
    // lens is pointed on its own, tq::IStepPTZControlSession's
    // sub-windows). subWindow: the picture's sub-window (getTOEParameters,
    // getSubWindowId); -1 any of them.
    bool pannedTiltedOrZoomed(int subWindow = -1) const;
    // Out: the full picture (the soft view and the lenses shown),
    // remembering the view; in: back to it.
    void toggleZoom(bool zoomIn, int speed);
    void softZoomOff(bool notify);
    void softZoomMin();
    void softZoomMax();
    void applicationPTZValues(float& pan, float& tilt, float& zoom) const;
    void setApplicationPTZ(float pan, float tilt, float zoom);
    void centerFullImage();
    void centerPanTilt();
    void storePreset(int preset);
    // A stored view, or one of the camera's fixed positions 139 to 142 (the
    // picture's quarters from left to right at twice the size: 139, 140,
    // 142, 141).
    void loadPreset(int preset);
    QList<int> presets() const;
    void deletePresets();
    void showPTZCursor(bool show);
    // Automatic movements of the soft view, reported by autoMoveChanged:
    // turning (1 left, 2 right) pans by the speed every 100 ms, from one end
    // round to the other; the position tour (3) visits the camera's fixed
    // positions 139, 140, 142, 141 and the stored-view tour (4) the views
    // given (autoMove(mode, speed) with 4: the stored views 1 to 10), 3 s
    // each, over and over. autoMove(0, 0), stopMove and any move of the
    // user's own (keys, wheel, stick, dragging, zooming) end it with state 0.
    // The times run on the clock seam (tq::Clock).
    void autoMove(int mode, int speed);
    void autoMove(const QList<int>& presets);
    unsigned int autoMoveState() const;
    void turnRight(bool start, int speed);
    void turnLeft(bool start, int speed);
    // Takes the direction the picture is turned to as north: the camera
    // turns its picture by it and the view is centred again.
    void setNorth();
    // The camera shows its own on-screen configuration controls on one of
    // the sub-views given (the rectangles of getDisplaySubViewRects). The
    // simulated camera has one switch for all of them: its panorama-PTZ flag
    // (0x10006 of set 16). cameraOscActiveChanged reports a change with the
    // next frame.
    bool isCameraOscActive(const QList<QRect>& subViews) const;
    void setWaitArmed(bool armed);
    void userClick(bool flag);
    // Switches the alarm (type 0) or ring (1) indication on or off: the
    // element flashes while its camera has such an entry in tq::NodeAlarms.
    void showNodeAlarm(bool show, int type);
    const NodeAlarmFlash* alarmFlash() const { return m_alarmFlash; }
    void playAlert(const QString& sound);
    void reloadImage(int what);
    // Input the window passes on; true when the widget used it.
    bool keyPressed(QKeyEvent* event);
    bool keyReleased(QKeyEvent* event);
    bool mouseWheeled(QWheelEvent* event);
    bool joyStickAxisMoved(QJoyStickAxisMotionEvent* event);
    QCursor getCrossCursor() const;
    QCursor getCrossCursorPressed() const;

    // ---- Audio
    // The camera's sound plays through tq::CameraAudio at the common volume
    // while audio is on, the microphone captures while it is on; both reach
    // the camera (tq::IntercomLink). Audio is available for a
    // camera with audio settings (property set 12) that is not locked in
    // privacy mode; audioEnabled tells it with the first frame and whenever
    // it changes (audio and microphone close when it goes). Light and door
    // are reported by the camera: lightOn, buzzerReleased true and, after
    // the seconds, false; a camera that refuses the login for them reports
    // doorRefused, or lightRefused with the light as it stood before the
    // request (it changed nothing). Changing the camera or destroying the
    // widget closes its sound and microphone.
    void audioOn(bool flag);
    void audioOff(bool flag);
    bool audioAvailable() const;
    bool microEnabled() const;
    void openDoor(int seconds);
    // The volume all widgets play at, 0 .. 200.
    static int volume();

    // ---- Player (view mode 4; without a camera these do nothing)
    enum EEventStep { eEventFirst = 0, eEventPrevious = 1, eEventNext = 2, eEventLast = 3 };
    void playForward();
    void playBackward();
    void pausePlaying();
    // Whether the recording plays (or would, were the widget shown; not
    // while its camera refuses the login, whose recording plays on once it
    // takes it unless paused meanwhile), and which way.
    bool isPlayingRecording() const;
    bool isPlayingBackward() const;
    // Pauses and shows the next (or previous) recorded image.
    void stepFrame(bool forward);
    // Times the recorded speed (1/16 to 16).
    void setPlaybackRate(double rate);
    double playbackRate() const;
    // Goes to the first, previous, next or last event of the camera in the
    // event store (tq::EventDB), of the type (0: any type) and, unless
    // empty, raised by the trigger ("motion", "pir" ...), relative to the
    // shown image; false when there is no such event.
    // bell (0 and up): only door-bell rings of that bell.
    bool gotoEvent(EEventStep step, int type, const QString& trigger = QString(), int bell = -1);
    // Searches the camera's recorded pictures from first to last for motion
    // inside the window (shares of the picture, 0 to 1 each way): the times
    // at which something starts moving there, oldest first, at most limit.
    QList<TqPEGTime> findMotion(const QRectF& window, const TqPEGTime& first, const TqPEGTime& last,
                                int limit) const;
    // Offers the camera's recording from first to last (held to what its
    // memory card holds) for export: exportPlaylist with that stretch. False
    // when the card holds no image of it.
    bool exportRange(const TqPEGTime& first, const TqPEGTime& last);
    // The camera's recording as recordingStateChanged and
    // recordingErrorChanged report it (0 without a camera).
    int recordingState() const;
    int recordingError() const;

    void showPlayerControl(bool show, int displayMode, const QList<OnScreenSlider::EDisplayMode>& displayModes,
                           int features, int timeMode);
    bool playerControlShown() const;

    // ---- On-screen display
    void setOnScreenDisplay(OnScreenDisplay* display);
    OnScreenDisplay* onScreenDisplay() const;
    void clearOnScreenDisplay();
    void clearOnScreenControl(OnScreenControl* control);
    // The owner's area controls as display polygons, in the order of
    // OnScreenDisplay::rect_controls.
    QList<QPolygonF> getDisplayPolygonList(QObject* owner, OnScreenDisplay* display) const;

    // Re-sends what the widget can do (PTZ, IO, audio, frame size, zoom).
    void emitFeatures(const NodeID& id = NodeID());

    // ---- For tests
    QStringList journal() const;
    void clearJournal();
    bool journalContains(const QString& call) const;

    static QMimeData* nodeMimeData(const NodeID& id);
    // The camera id of drag data; empty unless it is a valid camera id.
    static NodeID droppedNode(const QMimeData* mime);

public slots:
    void setTimePos(const tq::TqPEGTime& time);
    void audioOnOff(bool on);
    void volumeUp();
    void volumeDown();
    void setVolume(int volume);
    void microOn();
    void microOff(bool flag = false);
    void lightOnOff(bool on);
    void zoomIn();
    void zoomOut();
    void syncroniseViews();
    void turnLeft();
    void turnRight();
    void stopMove();
    void adjustTopTrapezoid();
    void adjustBottomTrapezoid();
    void adjustLeftHorizont();
    void adjustRightHorizont();
    void switchToLeftWindow();
    void switchToBothWindows();
    void switchToRightWindow();
    void panoConfigStepUp(QMouseEvent* event);
    void panoConfigStepDown(QMouseEvent* event);
    void panoConfigStepLeft(QMouseEvent* event);
    void panoConfigStepRight(QMouseEvent* event);
    void panoConfigResetDirections();
    void panoConfigZoomIn(QMouseEvent* event);
    void panoConfigZoomOut(QMouseEvent* event);
    void panoConfigResetZoom();
    void panoConfigRotateLeft(QMouseEvent* event);
    void panoConfigRotateRight(QMouseEvent* event);
    void panoConfigResetRotate();

signals:
    void audioEnabled(const tq::NodeID id, bool enabled);
    void microEnabled(const tq::NodeID id, bool enabled);
    void audioMuted(const tq::NodeID id, bool muted);
    void stepPTZActivated(const tq::NodeID id, bool active);
    void continuousPTZActivated(const tq::NodeID id, bool active);
    void zoomChanged(const tq::NodeID id, int zoom, int x, int y);
    void autoMoveChanged(const tq::NodeID id, unsigned int state);
    void nodeIOEnabled(const tq::NodeID id, bool enabled);
    void frameSizeChanged(const tq::NodeID id, const QSize size);
    void frameRectChanged(const tq::NodeID id, const QRect rect);
    void cameraEyeChanged(const tq::NodeID id, int eye);
    void recordingStateChanged(const tq::NodeID id, int state);
    void recordingErrorChanged(const tq::NodeID id, int error);
    void nodeWidgetError(QString message, bool critical);
    void streamTime(const tq::NodeID id, tq::TqPEGTime time);
    void eventCount(const tq::NodeID id, int count);
    void eventRange(const tq::NodeID id, tq::TqPEGTime first, tq::TqPEGTime last);
    void eventTime(const tq::NodeID id, tq::TqPEGTime time);
    void activeWindowChanged(const tq::NodeID id);
    void cameraOscActiveChanged(const tq::NodeID id, bool active);
    void activeWinIdIsPanoChanged(const tq::NodeID id, bool pano);
    void propertyChanged(const tq::NodeID id, tq::PropertyID property);
    void propertyChanged(const tq::NodeID id, tq::Property* property);
    void numberOfSubWindowsTarnPanoChanged(int count);
    void subViewCropChangedSignal(tq::SubViewFlags flags);
    void showPanoViewConfigControls(int window);
    void cameraAndPtzInfosReceived();
    void buzzerReleased(const tq::NodeID id, bool released);
    void lightOn(const tq::NodeID id, bool on);
    void doorRefused(const tq::NodeID id);
    void lightRefused(const tq::NodeID id, bool on);
    void nodeDoubleClicked(const tq::NodeID id);
    void nodeDropped(const tq::NodeID id);
    void nodeWindowCreated(QWidget* window);
    void exportPlaylist(const tq::Playlist& playlist);
    // In player mode: a frame to be shown is being fetched (true) or has
    // come, or the fetch was given up (false).
    void playbackBusy(const tq::NodeID id, bool busy);
    // isPlayingRecording changed: by a call, by another camera or none, or
    // by the camera refusing its login or taking it again.
    void playingChanged(const tq::NodeID id, bool playing);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool event(QEvent* event) override;

    // Whether the widget has the layout focus (video elements); drawn as a
    // highlighted frame.
    virtual bool highlighted() const;
    // Caption, clock and frame must be laid out and drawn again.
    void invalidatePicture();
    void record(const QString& call);

private slots:
    void nodeUpdated(const tq::NodeID& id);
    void receiveFrame(const tq::TqPEGFrame& frame);
    void frameDecoded(const QImage& picture, const QSize& decodedSize, const QSize& frameSize,
                      const tq::TqPEGFrame& frame);
    void frameFailed(const QString& reason, const tq::TqPEGFrame& frame);
    void frameTooLarge(const QString& reason, const tq::TqPEGFrame& frame);
    void channelStatus(bool ok, const tq::SessionStatusInfo& status);
    void storeLoginChanged(const tq::NodeID& id);
    void cardChanged(const tq::NodeID& id);
    void playbackRange(tq::TqPEGTime first, tq::TqPEGTime last);
    void eventsStored(const tq::NodeID& id, int count);

private:
    void applyService(const NodeID& id, int viewMode);
    void applyImageMode(int mode);
    void updateRunning();
    void updateRequest();
    LiveChannel* channel();
    PlaybackChannel* playback();
    void stopStream();
    void announceRecording();
    // Tells the window the inputs and outputs of a camera just set.
    void announceNodeIO();
    void dropChannel();
    void dropPicture();
    // Whether the camera's refusal of its login was told, and marking it so
    // (see m_refusalsTold).
    bool loginRefusalTold() const;
    void markLoginRefusalTold();
    // The player's stream runs and its camera refuses the login.
    bool playerRefused() const;
    // Emits playingChanged when isPlayingRecording is not what it told last.
    void tellPlaying();
    VideoFrameDecoder::Pane decodePane() const;
    void takeFrameSize(const QSize& size);
    void updateSliderPosition();
    // A click on the player bar: the recorded image at that share of the
    // range (0 .. 1000).
    void seekToPosition(int position);
    // A clip (a recording without a camera) tells its image modes.
    void reportClipImageModes();
    void decodeHeldFrame();
    // A frame that is not shown: counted as dropped, the pane's decoding
    // defect, a clip told when none of its first pictures shows.
    void countRefusedFrame();
    void refuseFrame(const TqPEGFrame& frame, const QString& reason);
    // A frame of a clip played that could not be shown (lost in reading or
    // refused by the decoder).
    void clipFrameUnshown();
    void followDisplayMode();
    void followCameraOsc();
    // The camera takes a geometry correction of the active lens.
    void sendCorrection(quint32 id, int delta);
    void followClickedWindow();
    // The lenses shown follow the camera's lens setting the frame was made
    // with: a camera set to one lens streams that lens alone; one set back
    // to both lenses while viewed shows both again.
    void followCameraLens(const TqPEGFrame& frame);
    // Whether the frame holds the lenses the element shows (a frame made
    // before a change of them does not).
    bool showsLensesOf(const TqPEGFrame& frame) const;
    void watchEventStore();
    void resetCamera();
    QString cameraName() const;
    QString captionText() const;
    QSize cameraFrameSize() const;
    int lensCount() const;
    QRect computePane() const;
    bool pictureShown() const;
    // The idle picture is shown (no camera viewed).
    bool idleShown() const;
    void layoutDecorations();
    void paintPicture(QPainter& painter) const;
    void paintCaption(QPainter& painter) const;
    void setZoom(float factor, float pan, float tilt, bool notify);
    // The lens a sub-window of the picture shows, when the camera points
    // its lenses one by one; -1 otherwise.
    int lensOfSubWindow(int subWindow) const;
    bool lensPointedAway(int lens) const;
    // The camera's own PTZ shows a part of the whole picture.
    bool pictureTurnedAway() const;
    bool goToView(int preset);
    void runAutoMove(unsigned int state, int speed, const QList<int>& views);
    void autoMoveStep();
    void userMoved();
    int zoomValue() const;
    void announceZoom();
    void announceAudio();
    void closeOutput();
    void closeInput();
    void closeAudio();

    NodeID m_id;
    int m_viewMode;
    QColor m_color;
    bool m_viewing;
    bool m_running;
    bool m_playing;
    float m_frameRate;
    QSize m_previewSize;
    bool m_limitUpScale;
    QSize m_frameSize;
    QRect m_pane;
    int m_frameNumber;
    int m_displayedFrames;
    int m_droppedFrames;
    TqPEGTime m_frameTime;
    QString m_pixmapPath;
    QPixmap m_still;
    LiveChannel* m_channel;
    PlaybackChannel* m_playback;
    // The stream that runs is the player's (else the live channel's).
    bool m_runningPlayer;
    // The node is a clip that cannot be played (nodeWidgetError told why).
    bool m_playbackRefused;
    QString m_recordedDisplayMode;
    // A clip played: its frames not shown before the first one was. When
    // as many as kUnshownClipFrames (or all of a shorter clip) are, none is
    // likely ever to be: nodeWidgetError tells it once.
    struct ClipShowing
    {
        bool clip = false;
        int frames = 0;
        int unshown = 0;
        bool shown = false;
        bool told = false;
    };
    static constexpr int kUnshownClipFrames = 3;
    ClipShowing m_clipShowing;
    // The recording's first and last frame as the player last told them.
    TqPEGTime m_rangeFirst;
    TqPEGTime m_rangeLast;
    VideoFrameDecoder* m_decoder;
    // Raised whenever frames on their way belong to an earlier stream.
    quint64 m_generation;
    quint64 m_decodeGeneration;
    // The player's newest frame that came while a decode ran: a paused
    // player sends no later one, so it is decoded next (replaced, never
    // queued). Live frames that come late are dropped.
    TqPEGFrame m_heldFrame;
    bool m_frameHeld;
    quint64 m_heldGeneration;
    // The newest picture, at the size it is shown at (see decodePane).
    QImage m_image;
    QSize m_decodedSize;
    QByteArray m_lastFrame;
    quint64 m_imageSerial;
    quint64 m_paintedSerial;
    bool m_signalLost;
    std::set<ECauseOfDefect> m_defects;
    bool m_playingTold = false;  // what playingChanged said last
    // The cameras whose refusal of their login this widget told (live or in
    // the player), each with the number of times the camera was seen taking
    // its login then (loginsTaken in NodeWidgetFrames.cpp): the mark
    // outlives the camera's stream here, so that showing the camera here
    // again tells nothing new, and goes when the camera takes its login
    // anywhere or the store's login for it changes.
    QHash<NodeID, quint64> m_refusalsTold;
    QString m_displayModes; // the camera's committed modes at the last frame; null before it
    // The camera's on-screen configuration at the last frame (or seen active
    // by isCameraOscActive); -1 before it.
    mutable int m_cameraOsc = -1;
    int m_windowClicks = 0; // the camera's window clicks followed
    // The camera's lens setting of the last live frame (0: automatic; -1: no
    // frame yet).
    int m_lensSetting = -1;
    bool m_decorationsValid;
    QPixmap m_caption;
    QRect m_captionRect;
    FrameClock m_clock;
    // Whether the camera sends sound: asked with every frame, so the camera
    // and its audio settings are looked up once per camera.
    mutable IntercomLink m_intercom;
    int m_camera;
    int m_activeEye;
    int m_activeWindow;
    int m_cropIndex;
    QMap<int, int> m_mounting;
    bool m_stepPTZ;
    bool m_continuousPTZ;
    bool m_nodeIO;
    // What the window asked of setEnableNodeIO: the element offers its
    // inputs and outputs whenever it shows a camera.
    bool m_nodeIOWanted = false;
    bool m_micro;
    bool m_audioOpen;
    int m_audioReported; // audioEnabled last told: -1 none yet, 0 or 1
    bool m_playerControl;
    QPointer<OnScreenSlider> m_slider;
    // The image modes a clip offers (display-mode options), reported with
    // its first frame; kept while the element plays it, for the receivers
    // that take the report queued.
    std::unique_ptr<Property> m_clipImageModes;
    float m_zoom;
    float m_pan;
    float m_tilt;
    bool m_viewSaved;
    float m_savedZoom;
    float m_savedPan;
    float m_savedTilt;
    // The lenses the zoom-out brought back to their full view, with their
    // views before (lens, pan, tilt, zoom; lens -1: the whole picture).
    struct SavedLensView
    {
        int lens;
        double pan;
        double tilt;
        double zoom;
    };
    QList<SavedLensView> m_savedLensViews;
    QMap<int, QList<float>> m_presets;
    unsigned int m_autoMove;
    int m_autoMoveCall = 0;
    int m_autoMoveSpeed = 0;
    QList<int> m_tourViews;
    int m_tourIndex = 0;
    QPoint m_pressPoint;
    bool m_panning;
    QPointer<OnScreenDisplay> m_display;
    OnScreenDisplay m_ownDisplay;
    QStringList m_journal;
    NodeAlarmFlash* m_alarmFlash = nullptr;
};

} // namespace tq
