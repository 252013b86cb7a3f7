/*
 * Moves the view of the picture: the soft zoom held in m_zoom, m_pan and m_tilt and, for going to
 * full view and back, the camera's own view. Buttons, keys, wheel, joystick, presets and tours end
 * in setZoom, which clamps the values, invalidates the picture and signals a change. Automatic
 * movements start and stop in runAutoMove, which keeps one pending clock call; autoMoveStep moves
 * the view and books the next one. Zoom steps, arrow keys and the stick end such a movement first.
 * Picture corrections, alarm indication and sounds are passed on to their own helpers.
 */
#include "nodewidgets/NodeWidget.h"
#include "nodewidgets/NodeWidgetShared.h"

#include "nodewidgets/NodeAlarmFlash.h"
#include "LogQt.h"
#include "devicedriverkit/PlaybackSource.h"
#include "devicedriverkit/StepPTZSession.h"
#include "devicedriverkit/StoreLogin.h"
#include "devicelink/CameraLink.h"
#include "devicelink/CorrectionLink.h"
#include "deviceproperties/Properties.h"
#include "guidevices/QJoyStickAxisMotionEvent.h"
#include "os/Clock.h"
#include "os/SoundPlayer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>

namespace tq {

using namespace nodewidgetdetail;

namespace {

const float kMaxZoom = 8.0f;
// Factor of one zoom step: from 1 the view goes to 1.5, 2.25, 3.375, about 5.06 and 7.59, and the
// sixth step is cut off at kMaxZoom.
const float kZoomStep = 1.5f;

// Automatic movements: a turn steps every kTurnStepMs by the speed times
// kTurnShare of the pan range (at least at kTurnZoom, so that there is room
// to pan), from one end round to the other; a tour stays kTourStepMs on
// each view.
const qint64 kTurnStepMs = 100;
const float kTurnShare = 0.002f;
const float kTurnZoom = 2.0f;
const qint64 kTourStepMs = 3000;

// The camera's four fixed positions (pan, tilt, zoom): the picture in
// quarters from left to right at twice the size, 139 the leftmost, then
// 140, 142 and 141. The position tour visits them in that order.
struct FixedPosition
{
    int preset;
    float pan;
    float tilt;
    float zoom;
};
// At zoom 2 half the width is visible. In a picture 1200 wide the four views start at 0, 200, 400
// and 600, each 600 wide, so neighbours overlap. autoMove compares a given list with this order,
// so reordering the rows changes which list counts as the position tour.
const FixedPosition kFixedPositions[] = { { 139, -1.0f, 0.0f, 2.0f },
                                          { 140, -1.0f / 3, 0.0f, 2.0f },
                                          { 142, 1.0f / 3, 0.0f, 2.0f },
                                          { 141, 1.0f, 0.0f, 2.0f } };

} // namespace

// ---------------------------------------------------------------------------
// Soft zoom and PTZ

void NodeWidget::setEnableStepPTZ(bool enable, bool flag)
{
    record(QStringLiteral("setEnableStepPTZ(%1,%2)").arg(boolText(enable), boolText(flag)));
    // Without a camera the control counts as off, whatever was asked for. The signal goes out only
    // when the resulting state changes.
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
    // The wish is kept even without a camera, so that announceNodeIO can apply it once there is
    // one.
    m_nodeIOWanted = enable;
    const bool active = enable && !m_id.isEmpty();
    if (active == m_nodeIO)
        return;
    m_nodeIO = active;
    emit nodeIOEnabled(m_id, active);
}

// A new camera brings its own door opener and light: the window hears of
// them for that camera even where the element's state stays the same.
void NodeWidget::announceNodeIO()
{
    m_nodeIO = m_nodeIOWanted && !m_id.isEmpty();
    emit nodeIOEnabled(m_id, m_nodeIO);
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
    // The camera is checked again because m_stepPTZ holds the state from the last call of
    // setEnableStepPTZ, when m_id may have been another.
    return m_stepPTZ && !m_id.isEmpty();
}

// Asks three layers in turn: the soft view, the camera's view of the whole picture, then the
// lenses. A negative subWindow asks for both sub-windows, otherwise only the lens of the given one
// counts.
bool NodeWidget::pannedTiltedOrZoomed(int subWindow) const
{
    if (m_zoom > 1.0f || m_pan != 0 || m_tilt != 0)
        return true;
    // The camera's own view of the whole picture lies over every sub-window.
    if (pictureTurnedAway())
        return true;
    if (subWindow >= 0)
        return lensPointedAway(lensOfSubWindow(subWindow));
    for (const int window : { 0, 1 }) {
        if (lensPointedAway(lensOfSubWindow(window)))
            return true;
    }
    return false;
}

// Gives the lens whose own view the sub-window shows, or -1 if there is none: no link, a camera
// whose lenses have no view of their own, or a sub-window that is not shown. With a single lens
// displayed, only sub-window 0 exists and shows the active one.
int NodeWidget::lensOfSubWindow(int subWindow) const
{
    const CameraLinkPtr config = CameraLink::to(m_id);
    if (!config || !config->lensPTZOwn())
        return -1;
    // Both lenses: sub-window i shows lens i; one lens: its own.
    if (getCamera() != eCameraBoth)
        return subWindow == 0 ? getActiveEye() : -1;
    return (subWindow == 0 || subWindow == 1) ? subWindow : -1;
}

bool NodeWidget::lensPointedAway(int lens) const
{
    // Takes the -1 of lensOfSubWindow as not pointed away, so callers can pass its result straight
    // on.
    if (lens != 0 && lens != 1)
        return false;
    const CameraLinkPtr config = CameraLink::to(m_id);
    if (!config)
        return false;
    const CameraLink::LensView view = config->lensView(lens);
    return view.zoom > 1.0 || view.pan != 0 || view.tilt != 0;
}

bool NodeWidget::pictureTurnedAway() const
{
    const StepPTZSession camera(m_id);
    return camera.zoom() > 1.0 || camera.pan() != 0 || camera.tilt() != 0;
}

int NodeWidget::zoomValue() const
{
    // The visible share of the width in thousandths, rounded: zoom 1 gives 1000, 1.5 gives 667 and
    // 8 gives 125.
    return int(1000.0f / m_zoom + 0.5f);
}

void NodeWidget::announceZoom()
{
    // Pan and tilt go out in thousandths too, cut towards zero: -0.5 becomes -500.
    emit zoomChanged(m_id, zoomValue(), int(m_pan * 1000), int(m_tilt * 1000));
}

void NodeWidget::setZoom(float factor, float pan, float tilt, bool notify)
{
    // A NaN would slip through comparisons, stay in the members and spoil the source rectangle of
    // the next paint, so such a call leaves the view as it was.
    if (!std::isfinite(factor) || !std::isfinite(pan) || !std::isfinite(tilt))
        return;
    factor = qBound(1.0f, factor, kMaxZoom);
    // At full size there is no room to move, so pan and tilt are dropped: setZoom(0.5, 0.3, 0)
    // ends as 1, 0, 0. This test has to follow the clamping of the factor. It is also why arrow
    // keys move nothing until the view is zoomed.
    if (factor == 1.0f) {
        pan = 0;
        tilt = 0;
    }
    pan = qBound(-1.0f, pan, 1.0f);
    tilt = qBound(-1.0f, tilt, 1.0f);
    // Compared after clamping, so a step beyond a limit, such as zooming in at 8, causes neither a
    // repaint nor a signal.
    const bool changed = factor != m_zoom || pan != m_pan || tilt != m_tilt;
    m_zoom = factor;
    m_pan = pan;
    m_tilt = tilt;
    if (changed)
        invalidatePicture();
    if (changed && notify)
        announceZoom();
}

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
        // The lenses shown, and the whole picture, come back to their full
        // view through the camera (lens -1: the whole picture).
        m_savedLensViews.clear();
        const CameraLinkPtr config = CameraLink::to(m_id);
        StepPTZSession camera(m_id);
        if (pictureTurnedAway()) {
            // Read before fullView moves the camera. The view is kept only if fullView reports
            // success, so that going back does not move what was never reset.
            const SavedLensView picture{ -1, camera.pan(), camera.tilt(), camera.zoom() };
            if (camera.fullView(-1))
                m_savedLensViews.append(picture);
        }
        for (const int window : { 0, 1 }) {
            const int lens = lensOfSubWindow(window);
            // Skips windows without a lens and lenses already at full view. It also returns false
            // without a camera link, which is why config is used only below it.
            if (!lensPointedAway(lens))
                continue;
            const CameraLink::LensView view = config->lensView(lens);
            if (camera.fullView(lens))
                m_savedLensViews.append({ lens, view.pan, view.tilt, view.zoom });
        }
        setZoom(1.0f, 0, 0, false);
        // Announced here rather than through setZoom, which stays silent if the soft view was
        // already full and only the camera's view moved. Passing false above keeps it to one
        // signal.
        announceZoom();
    } else if (m_viewSaved) {
        // A saved view is used once: a second zoom in without a zoom out between them does
        // nothing.
        m_viewSaved = false;
        StepPTZSession camera(m_id);
        for (const SavedLensView& view : m_savedLensViews)
            camera.gotoSubWindowPTZ(view.lens, view.pan, view.tilt, view.zoom);
        m_savedLensViews.clear();
        setZoom(m_savedZoom, m_savedPan, m_savedTilt, false);
        announceZoom();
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
    // A frame 2048 wide in a pane of 640 gives zoom 3.2. A frame narrower than the pane gives less
    // than 1, which setZoom raises to 1.
    setZoom(float(frame.width()) / float(pane.width()), m_pan, m_tilt, true);
}

void NodeWidget::zoomIn()
{
    record(QStringLiteral("zoomIn()"));
    // Ends an automatic movement first; otherwise its next step would move the view on from where
    // the user put it.
    userMoved();
    setZoom(m_zoom * kZoomStep, m_pan, m_tilt, true);
}

void NodeWidget::zoomOut()
{
    record(QStringLiteral("zoomOut()"));
    userMoved();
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
    // The order of the arguments changes here: setZoom takes the zoom first, this method takes it
    // last.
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
    // Stored as pan, tilt, zoom, the order goToView reads by index. Storing a number again
    // replaces its view.
    m_presets.insert(preset, QList<float>{ m_pan, m_tilt, m_zoom });
}

void NodeWidget::loadPreset(int preset)
{
    record(QStringLiteral("loadPreset(%1)").arg(preset));
    goToView(preset);
}

bool NodeWidget::goToView(int preset)
{
    // Stored views come first, so a view stored under 139 hides the fixed position of that number.
    // An unknown number leaves the view alone and returns false.
    if (m_presets.contains(preset)) {
        const QList<float> view = m_presets.value(preset);
        setZoom(view.at(2), view.at(0), view.at(1), true);
        return true;
    }
    for (const FixedPosition& position : kFixedPositions) {
        if (position.preset == preset) {
            setZoom(position.zoom, position.pan, position.tilt, true);
            return true;
        }
    }
    return false;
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
    // Mode 1 turns left and 2 turns right, with the sign of the speed set here, so the caller's
    // sign does not matter. Mode 3 tours the fixed positions, 4 the stored views, and any other
    // value stops.
    switch (mode) {
    case 1:
        runAutoMove(1, -qAbs(speed), QList<int>());
        break;
    case 2:
        runAutoMove(2, qAbs(speed), QList<int>());
        break;
    case 3: {
        QList<int> positions;
        for (const FixedPosition& position : kFixedPositions)
            positions << position.preset;
        runAutoMove(3, 0, positions);
        break;
    }
    case 4: {
        QList<int> views;
        for (const int preset : m_presets.keys()) {
            // Only presets 1 to 10 take part in the tour. If none of them is stored, state 0 below
            // stops any movement instead of starting a tour with nothing to show.
            if (preset >= 1 && preset <= 10)
                views << preset;
        }
        runAutoMove(views.isEmpty() ? 0 : 4, 0, views);
        break;
    }
    default:
        runAutoMove(0, 0, QList<int>());
        break;
    }
}

void NodeWidget::autoMove(const QList<int>& presets)
{
    QStringList numbers;
    for (int preset : presets)
        numbers << QString::number(preset);
    record(QStringLiteral("autoMove([%1])").arg(numbers.join(QLatin1Char(','))));
    QList<int> positions;
    // Collected to compare with the list given: the same four numbers in the same order make state
    // 3, any other list that is not empty state 4, and an empty one stops.
    for (const FixedPosition& position : kFixedPositions)
        positions << position.preset;
    // The fixed positions are the position tour; other views the stored-view tour.
    const unsigned int state = presets.isEmpty() ? 0u : (presets == positions ? 3u : 4u);
    runAutoMove(state, 0, presets);
}

void NodeWidget::turnRight(bool start, int speed)
{
    record(QStringLiteral("turnRight(%1,%2)").arg(boolText(start)).arg(speed));
    // Releasing the button, start false, becomes state 0 and ends whatever movement is running,
    // not just a turn to the right.
    runAutoMove(start ? 2u : 0u, qAbs(speed), QList<int>());
}

void NodeWidget::turnLeft(bool start, int speed)
{
    record(QStringLiteral("turnLeft(%1,%2)").arg(boolText(start)).arg(speed));
    runAutoMove(start ? 1u : 0u, -qAbs(speed), QList<int>());
}

void NodeWidget::turnLeft()
{
    turnLeft(true, -10);
}

void NodeWidget::turnRight()
{
    turnRight(true, 10);
}

void NodeWidget::stopMove()
{
    record(QStringLiteral("stopMove()"));
    runAutoMove(0, 0, QList<int>());
}

unsigned int NodeWidget::autoMoveState() const
{
    return m_autoMove;
}

// Starts, replaces or stops an automatic movement: 0 is none, 1 and 2 are turns, anything else is
// a tour of the given views. A turn makes its first step after kTurnStepMs, while a tour goes to
// its first view at once and waits there. Starting again resets the tour to its first view.
void NodeWidget::runAutoMove(unsigned int state, int speed, const QList<int>& views)
{
    // A call left pending from the movement before would step alongside the new one and book
    // further calls of its own.
    if (m_autoMoveCall)
        Clock::instance()->cancel(m_autoMoveCall);
    m_autoMoveCall = 0;
    m_autoMoveSpeed = speed;
    m_tourViews = views;
    m_tourIndex = 0;
    const bool changed = state != m_autoMove;
    m_autoMove = state;
    if (state == 1 || state == 2) {
        m_autoMoveCall = Clock::instance()->callAfter(kTurnStepMs, this, [this] { autoMoveStep(); });
    } else if (state != 0) {
        goToView(m_tourViews.value(0));
        m_autoMoveCall = Clock::instance()->callAfter(kTourStepMs, this, [this] { autoMoveStep(); });
    }
    // A new speed or another list of views in the same state takes effect without a signal.
    if (changed)
        emit autoMoveChanged(m_id, m_autoMove);
}

void NodeWidget::autoMoveStep()
{
    // This call has fired, so its number is cleared before a new one is booked; runAutoMove would
    // otherwise cancel a call that is over.
    m_autoMoveCall = 0;
    if (m_autoMove == 1 || m_autoMove == 2) {
        // Speed 10 moves the pan by 0.02 a step, so the way from -1 to 1 takes about 100 steps,
        // some ten seconds. Beyond an end the pan jumps to the opposite one, and a negative speed
        // runs the other way.
        float pan = m_pan + float(m_autoMoveSpeed) * kTurnShare;
        if (pan > 1.0f)
            pan = -1.0f;
        else if (pan < -1.0f)
            pan = 1.0f;
        setZoom(qMax(m_zoom, kTurnZoom), pan, m_tilt, true);
        m_autoMoveCall = Clock::instance()->callAfter(kTurnStepMs, this, [this] { autoMoveStep(); });
    } else if (m_autoMove != 0 && !m_tourViews.isEmpty()) {
        // Wraps to the first view after the last: with four views the index runs 1, 2, 3, 0.
        m_tourIndex = (m_tourIndex + 1) % m_tourViews.size();
        goToView(m_tourViews.at(m_tourIndex));
        m_autoMoveCall = Clock::instance()->callAfter(kTourStepMs, this, [this] { autoMoveStep(); });
    }
}

// A move of the user's own ends an automatic movement.
void NodeWidget::userMoved()
{
    // The check spares the ordinary move, with nothing running, from resetting the tour's state.
    if (m_autoMove != 0)
        runAutoMove(0, 0, QList<int>());
}

void NodeWidget::setNorth()
{
    record(QStringLiteral("setNorth()"));
    // The soft view's pan runs once round the picture from -1 to 1.
    const int degrees = int(std::lround(m_pan * 180.0f));
    // A pan of 0.5 is sent as 90 degrees, -1 as -180. Only if the turn is accepted does the soft
    // pan go back to 0, since the offset then lies in the camera's north; on failure the view
    // stays.
    if (CorrectionLink::turnNorth(m_id, getActiveEye(), degrees, StoreLogin::of(m_id)))
        setZoom(m_zoom, 0, m_tilt, true);
}

void NodeWidget::sendCorrection(quint32 id, int delta)
{
    // Sends a relative step for the active eye. Top and bottom trapezoid, like left and right
    // horizon, are the two directions, 1 and -1, of one value each.
    CorrectionLink::step(m_id, id, getActiveEye(), delta, StoreLogin::of(m_id));
}

void NodeWidget::adjustTopTrapezoid()
{
    record(QStringLiteral("adjustTopTrapezoid()"));
    sendCorrection(CorrectionLink::kTrapezoidId, 1);
}

void NodeWidget::adjustBottomTrapezoid()
{
    record(QStringLiteral("adjustBottomTrapezoid()"));
    sendCorrection(CorrectionLink::kTrapezoidId, -1);
}

void NodeWidget::adjustLeftHorizont()
{
    record(QStringLiteral("adjustLeftHorizont()"));
    sendCorrection(CorrectionLink::kHorizonId, -1);
}

void NodeWidget::adjustRightHorizont()
{
    record(QStringLiteral("adjustRightHorizont()"));
    sendCorrection(CorrectionLink::kHorizonId, 1);
}

bool NodeWidget::isCameraOscActive(const QList<QRect>&) const
{
    const CameraLinkPtr link = CameraLink::to(m_id);
    const CameraLink* camera = link.get();
    const auto* flag = camera ? dynamic_cast<const BoolProperty*>(camera->properties().property(PropertyID(0x10006)))
                              : nullptr;
    // A missing link, a missing property or one that is not a BoolProperty all read as not active.
    const bool active = flag && flag->value();
    // Whoever was told the controls are active hears when they end, also
    // when they end before a frame showed them active (followCameraOsc
    // looks once a frame).
    if (active)
        m_cameraOsc = 1;
    return active;
}

void NodeWidget::followCameraOsc()
{
    const int active = isCameraOscActive(QList<QRect>()) ? 1 : 0;
    if (active == m_cameraOsc)
        return;
    const bool first = m_cameraOsc < 0;
    m_cameraOsc = active;
    if (!first)
        emit cameraOscActiveChanged(m_id, active != 0);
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
    // Sets only the indication; paintEvent draws it over the picture and the frame.
    m_alarmFlash->setIndication(show, type);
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

bool NodeWidget::keyPressed(QKeyEvent* event)
{
    // The return value tells whether the key was used. Without a camera, while editing or with
    // soft PTZ not allowed, no key is.
    if (!event || !softPTZAllowed || editing || m_id.isEmpty())
        return false;
    const float step = 0.1f;
    // The arrows call setZoom directly and Home calls centerFullImage, neither of which ends an
    // automatic movement, so it is ended here. Plus and Minus are left out because zoomIn and
    // zoomOut do it themselves.
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
        userMoved();
        break;
    default:
        break;
    }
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
        // A step of 0.1 takes 20 presses from one end to the other; setZoom stops it at the ends.
        // The key counts as used even where the view cannot move.
        setZoom(m_zoom, m_pan - step, m_tilt, true);
        return true;
    case Qt::Key_Right:
        setZoom(m_zoom, m_pan + step, m_tilt, true);
        return true;
    case Qt::Key_Up:
        // Tilt -1 is the upper edge of the picture, so moving up subtracts.
        setZoom(m_zoom, m_pan, m_tilt - step, true);
        return true;
    case Qt::Key_Down:
        setZoom(m_zoom, m_pan, m_tilt + step, true);
        return true;
    default:
        return false;
    }
}

bool NodeWidget::keyReleased(QKeyEvent* event)
{
    if (!event || !softPTZAllowed || editing || m_id.isEmpty())
        return false;
    // Claims the same keys as keyPressed without moving anything, so a key used on the press is
    // also used on the release. A key added there belongs here too.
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
    // Only the direction counts: each event is one zoom step, however large its delta. A purely
    // horizontal wheel movement is not used.
    const int delta = event->angleDelta().y();
    if (delta == 0)
        return false;
    if (delta > 0)
        zoomIn();
    else
        zoomOut();
    return true;
}

bool NodeWidget::joyStickAxisMoved(QJoyStickAxisMotionEvent* event)
{
    record(QStringLiteral("joyStickAxisMoved()"));
    if (!event || !softPTZAllowed || editing || m_id.isEmpty())
        return false;
    // The stick pans (axis 0) and tilts (axis 1) as far as it is pushed:
    // all the way is one arrow key's step.
    const float step = 0.1f * float(event->value()) / float(QJoyStickAxisMotionEvent::kMaxValue);
    // Limited to the two axes used here, so that another axis of the stick does not end a running
    // tour.
    if (event->axis() == 0 || event->axis() == 1)
        userMoved();
    switch (event->axis()) {
    case 0:
        setZoom(m_zoom, m_pan + step, m_tilt, true);
        return true;
    case 1:
        setZoom(m_zoom, m_pan, m_tilt + step, true);
        return true;
    default:
        return false;
    }
}

QCursor NodeWidget::getCrossCursor() const
{
    return QCursor(Qt::CrossCursor);
}

QCursor NodeWidget::getCrossCursorPressed() const
{
    return QCursor(Qt::SizeAllCursor);
}

} // namespace tq
