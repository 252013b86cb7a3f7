/*
 * Adds focus handling, PTZ control, on-screen controls, an alarm sound and camera property setters
 * to the main window. Focus decides which video element the node actions refer to. The property
 * setters share one path: check that the node supports the property set, fetch the property from
 * the node's config session, change it there and send the set with commitSets(). On-screen
 * controls come in pairs of activateOnScreenControl() and deactivateOnScreenControl(), which share
 * m_zoomedOut to remember that the camera was zoomed out. The alarm sound is shared by the windows
 * through a single owner pointer.
 */
#include "windows/TqLayoutWindow.h"

#include "actiontable/ApplActionIds.h"
#include "layoutengine/LayoutElement.h"
#include "layoutengine/LayoutViewer.h"
#include "nodewidgets/NodeWidget.h"
#include "sessionwindow/SessionConfigurator.h"
#include "layoutengine/VideoElement.h"
#include "CameraPropertyIds.h"
#include "LogQt.h"
#include "devicedriverkit/INodeConfigSession.h"
#include "deviceproperties/Properties.h"
#include "os/SoundPlayer.h"
#include "viewwidgets/OnScreenControl.h"
#include "viewwidgets/OnScreenHelper.h"

#include <QStatusBar>

using namespace CameraPropertyIds;

namespace {

// Speed argument of the zoom-out before an on-screen control.
const int kZoomSpeed = 127;

// The alarm sound is one for the whole program; the window that started
// the sound playing now is the one that may stop it.
QPointer<TqLayoutWindow>& alarmSoundOwner()
{
    // A QPointer becomes null by itself when its window is destroyed, so no dangling owner
    // remains. The reference lets callers assign a new owner.
    static QPointer<TqLayoutWindow> owner;
    return owner;
}

int contextOf(int lens)
{
    // Any negative lens means the default context: -1 gives k_contextIndexDefault, 1 stays 1.
    return lens < 0 ? tq::HasProperties::k_contextIndexDefault : lens;
}

} // namespace

// ---- Construction -----------------------------------------------------------

TqLayoutWindow::TqLayoutWindow(const tq::NodeViewPtr& nodes, const tq::NodeViewPtr& usedNodes, QWidget* parent,
                               Qt::WindowFlags flags)
    : TqMainWindow(nodes, usedNodes, parent, flags)
{
    initLayoutWindow(true);
}

TqLayoutWindow::TqLayoutWindow(const QString& path, const tq::NodeViewPtr& nodes, const tq::NodeViewPtr& usedNodes,
                               QWidget* parent, Qt::WindowFlags flags)
    : TqMainWindow(path, nodes, usedNodes, parent, flags)
{
    initLayoutWindow(true);
}

TqLayoutWindow::TqLayoutWindow(const QDomElement& layouts, const tq::NodeViewPtr& nodes,
                               const tq::NodeViewPtr& usedNodes, QWidget* parent, Qt::WindowFlags flags)
    : TqMainWindow(layouts, nodes, usedNodes, parent, flags)
{
    initLayoutWindow(true);
}

TqLayoutWindow::TqLayoutWindow(tq::UserManager* users, const tq::NodeViewPtr& nodes,
                               const tq::NodeViewPtr& usedNodes, const tq::NodeViewPtr& environmentNodes,
                               QMap<QString, tq::NodeViewPtr>* environmentViews, QWidget* parent,
                               Qt::WindowFlags flags)
    : TqMainWindow(users, nodes, usedNodes, environmentNodes, environmentViews, parent, flags)
{
    initLayoutWindow(false);
}

TqLayoutWindow::~TqLayoutWindow()
{
    // The sound loops, so it would go on playing after its window is gone.
    stopAlarmSound();
}

void TqLayoutWindow::initLayoutWindow(bool styled)
{
    // The constructors do not initialise these two members in their lists, so each of them has to
    // call this function. The constructor that takes a user manager passes false and leaves the
    // style sheet alone.
    m_persistentControl = nullptr;
    m_zoomedOut = false;
    if (styled)
        setStyleSheet(QString());
}

// ---- Menu handler -----------------------------------------------------------

void TqLayoutWindow::connectActions()
{
    TqMainWindow::connectActions();
    // Done before the viewer is looked up, so it also takes effect in a window that has no viewer
    // yet.
    if (!wiresOwnActions())
        disableSilentActions();
    tq::LayoutViewer* viewer = layoutViewer();
    if (!viewer)
        return;
    connectOnce(viewer, SIGNAL(focusGained(tq::LayoutElement*)), this, SLOT(focusGained(tq::LayoutElement*)));
    connectOnce(viewer, SIGNAL(focusLost(tq::LayoutElement*)), this, SLOT(focusLost(tq::LayoutElement*)));
    connectOnce(viewer, SIGNAL(focusChanged()), this, SLOT(focusChanged()));
    connectOnce(viewer, SIGNAL(showMessage(const QString&, int)), statusBar(),
                SLOT(showMessage(const QString&, int)));
    connectOnce(viewer, SIGNAL(clearMessage()), statusBar(), SLOT(clearMessage()));
}

void TqLayoutWindow::enableActions()
{
    TqMainWindow::enableActions();
    // Must follow the base class call, which could switch these actions on again. focusChanged()
    // enables kActionSwitchNodes later, when a single video source has the focus.
    setActionEnabled(tq::kActionSwitchNodes, false);
    setActionEnabled(tq::kActionAddNodes, false);
}

// ---- Focus ------------------------------------------------------------------

tq::VideoElement* TqLayoutWindow::focusedVideoElement() const
{
    const tq::LayoutViewer* viewer = layoutViewer();
    if (!viewer)
        return nullptr;
    const QList<tq::LayoutElement*> focused = viewer->focusedElements();
    // The node actions need one clear target: with no element or with two in focus the result is
    // null. An element that is not a video element gives null as well, through the cast below.
    if (focused.size() != 1)
        return nullptr;
    return dynamic_cast<tq::VideoElement*>(focused.first());
}

tq::NodeID TqLayoutWindow::focusedNodeID() const
{
    const tq::VideoElement* element = focusedVideoElement();
    return element ? element->getNodeID() : tq::NodeID();
}

void TqLayoutWindow::switchNodes()
{
    // A layout window has no main image to switch to.
    focusedVideoElement();
}

void TqLayoutWindow::nextLayout()
{
    if (tq::LayoutViewer* viewer = layoutViewer())
        viewer->switchLayout();
}

void TqLayoutWindow::focusGained(tq::LayoutElement*)
{
}

void TqLayoutWindow::focusLost(tq::LayoutElement*)
{
}

void TqLayoutWindow::focusChanged()
{
    const tq::LayoutViewer* viewer = layoutViewer();
    const QList<tq::LayoutElement*> focused = viewer ? viewer->focusedElements() : QList<tq::LayoutElement*>();
    setActionEnabled(tq::kActionSwitchNodes,
                     focused.size() == 1 && focused.first()->typeCode() == tq::LayoutElement::kVideoSource);
}

// ---- PTZ, soft PTZ, inputs and outputs -------------------------------------

void TqLayoutWindow::enablePTZ(tq::NodeWidget* widget, bool enable, bool flag)
{
    if (!widget)
        return;
    // The user's PTZ right overrules the request. Step and continuous PTZ are switched together so
    // that one cannot stay on without the other.
    const bool allowed = enable && actionAllowed(tq::kRightPTZ);
    widget->setEnableStepPTZ(allowed, flag);
    widget->setEnableContinuousPTZ(allowed, flag);
}

void TqLayoutWindow::enableNodeIO(tq::NodeWidget* widget, bool enable, bool flag)
{
    if (!widget)
        return;
    widget->setEnableNodeIO(enable && actionAllowed(tq::kRightNodeIO), flag);
}

void TqLayoutWindow::enableSoftPTZ(tq::NodeWidget* widget, bool enable)
{
    if (!widget)
        return;
    // Turning soft PTZ off also ends a soft zoom in progress; otherwise the picture would stay
    // enlarged with no way to move it.
    if (!enable)
        widget->softZoomOff(true);
    bool allowed = false;
    if (enable) {
        const tq::NodeID id = widget->getNodeID();
        // With eCameraBoth a multi view of either lens blocks soft PTZ: if only lens 1 shows one,
        // it is refused even while lens 0 is the active eye. For another camera setting only the
        // active eye counts.
        if (widget->getCamera() == tq::NodeWidget::eCameraBoth && (multiViewShown(id, 0) || multiViewShown(id, 1)))
            allowed = false;
        else
            allowed = !multiViewShown(id, widget->getActiveEye());
    }
    widget->softPTZAllowed = allowed;
}

// ---- On-screen display ------------------------------------------------------

tq::OnScreenDisplay* TqLayoutWindow::onScreenDisplay()
{
    return &m_onScreenDisplay;
}

tq::OnScreenControl* TqLayoutWindow::persistentControl() const
{
    return m_persistentControl;
}

void TqLayoutWindow::setPersistentControl(tq::OnScreenControl* control)
{
    m_persistentControl = control;
}

bool TqLayoutWindow::isZoomedOut() const
{
    return m_zoomedOut;
}

void TqLayoutWindow::clearOnScreenDisplay(bool clearTexts, bool clearProgress)
{
    tq::OnScreenHelper::clearOnScreenDisplay(&m_onScreenDisplay, this, clearTexts, clearProgress);
    // The persistent control is taken off the list before the clear and put back afterwards, so it
    // survives while the other controls go.
    if (m_persistentControl)
        m_onScreenDisplay.erase(m_persistentControl);
    m_onScreenDisplay.clear(this);
    if (m_persistentControl)
        m_onScreenDisplay.push_back(m_persistentControl, nullptr);
}

bool TqLayoutWindow::activateOnScreenControl(tq::NodeWidget* widget, bool checkZoom, int lens)
{
    // Returns true only when the control may be shown now. If the view is panned, tilted or
    // zoomed, a call takes at most one step towards the rest position and returns false, so
    // several calls can be needed: the first releases a PTZ lock, the next enables PTZ, the next
    // zooms out. Once the camera reports the rest position, a further call gets past this block.
    clearOnScreenDisplay(true, true);
    if (widget && checkZoom && widget->pannedTiltedOrZoomed(lens < 0 ? -1 : lens)) {
        if (widget->ptzLocked) {
            TQ_LOG(1) << L"TqLayoutWindow::activateOnScreenControl, can't zoom out due to PTZ lock!";
            const tq::NodeID id = widget->getNodeID();
            // The panorama view has a lock of its own, which is released as well when that view is
            // shown.
            setPTZProperty(id, kPTZLock, false);
            if (panoramaViewShown(id, -1))
                setPTZProperty(id, kPanoramaPTZLock, false);
        } else if (!widget->canStepPTZ()) {
            TQ_LOG(1) << L"TqLayoutWindow::activateOnScreenControl, can't zoom out due to PTZ not activated!";
            enablePTZ(widget, true, false);
        } else if (!m_zoomedOut) {
            TQ_LOG(1) << L"TqLayoutWindow::activateOnScreenControl, zoom out and save view!";
            // Set before the zoom so that a repeated call, made while the camera is still moving,
            // does not toggle the zoom a second time.
            m_zoomedOut = true;
            widget->toggleZoom(false, kZoomSpeed);
        }
        return false;
    }
    // PTZ and soft PTZ stay off while the control is shown, so the picture does not move beneath
    // it. Both calls accept a null widget, so without a widget the function still returns true.
    enablePTZ(widget, false, false);
    enableSoftPTZ(widget, false);
    return true;
}

void TqLayoutWindow::deactivateOnScreenControl(tq::NodeWidget* widget, bool ptz, bool softPTZ)
{
    // Undoes activateOnScreenControl(). The caller passes the PTZ states to restore, since the
    // earlier ones are not stored. The widget should be the one that was activated, because
    // m_zoomedOut belongs to the window and not to a widget.
    clearOnScreenDisplay(true, true);
    enablePTZ(widget, ptz, false);
    enableSoftPTZ(widget, softPTZ);
    if (m_zoomedOut) {
        // Reset even without a widget; a flag left set would keep the next activation from zooming
        // out.
        m_zoomedOut = false;
        if (widget)
            widget->toggleZoom(true, kZoomSpeed);
    }
}

void TqLayoutWindow::showCommitProgress()
{
    tq::OnScreenHelper::showOnScreenProgress(&m_onScreenDisplay, 2000, Qt::AlignBottom | Qt::AlignHCenter, 0, -32);
}

void TqLayoutWindow::showCommitText(const QString& text)
{
    tq::OnScreenHelper::showOnScreenText(this, &m_onScreenDisplay, text, QRect(), true, 2000, Qt::AlignCenter, 0, 0,
                                         true);
}

// ---- Alarm sound ------------------------------------------------------------

bool TqLayoutWindow::startAlarmSound(const QString& path)
{
    // Stops only a sound this window started. If window A is playing and B starts one, B's call
    // does nothing here, loop() starts B's sound and B becomes the owner. When loop() fails, this
    // window is left with no sound, its former one included.
    stopAlarmSound();
    if (!tq::SoundPlayer::instance()->loop(path)) {
        TQ_LOG(2) << L"TqLayoutWindow::startAlarmSound - can't play " << path;
        return false;
    }
    m_alarmSound = path;
    alarmSoundOwner() = this;
    return true;
}

void TqLayoutWindow::stopAlarmSound()
{
    if (m_alarmSound.isEmpty())
        return;
    // A window that has lost the ownership only forgets its path, so A's stop does not silence B's
    // sound.
    if (alarmSoundOwner() == this) {
        tq::SoundPlayer::instance()->stop();
        alarmSoundOwner() = nullptr;
    }
    m_alarmSound.clear();
}

QString TqLayoutWindow::alarmSound() const
{
    // A window whose sound was replaced by another window's reports none, even though it still
    // holds its old path.
    return alarmSoundOwner() == this ? m_alarmSound : QString();
}

// ---- Property helpers -------------------------------------------------------

bool TqLayoutWindow::commitSets(const tq::NodeID& id, const QVector<tq::EPropertySet>& sets)
{
    // The setters below send their changes through this call; the sets named must include the one
    // whose property was changed.
    return commitNode(id, sets, true);
}

bool TqLayoutWindow::selectOffered(const tq::NodeID& id, tq::EPropertySet set, tq::PropertyID property, int lens,
                                   const QString& value)
{
    // Only selects the value in the session; sending it is left to the caller. False means that
    // nothing was changed: the set is not supported, there is no session or property, or the value
    // is not among the options offered.
    if (!supportsPropertySet(id, set))
        return false;
    const boost::shared_ptr<tq::INodeConfigSession> session = getConfigSession(id);
    tq::StringOptionsProperty* options =
        session ? session->property(tq::EStringOptionsProperty(quint32(property)), contextOf(lens)) : nullptr;
    if (!options || !options->value().contains(value))
        return false;
    options->value().setSelectedValue(value);
    options->change();
    return true;
}

bool TqLayoutWindow::setPTZProperty(const tq::NodeID& id, tq::PropertyID property, bool value)
{
    // The support check and the commit have to name the same set, here 16, or the changed flag
    // would not be sent.
    if (!supportsPropertySet(id, tq::EPropertySet(16)))
        return false;
    const boost::shared_ptr<tq::INodeConfigSession> session = getConfigSession(id);
    tq::BoolProperty* flag = session ? session->property(tq::EBoolProperty(quint32(property))) : nullptr;
    if (!flag)
        return false;
    flag->setValue(value);
    return commitSets(id, { tq::EPropertySet(16) });
}

bool TqLayoutWindow::setPTZLock(const tq::NodeID& id, bool value)
{
    return setPTZProperty(id, kPTZLock, value);
}

bool TqLayoutWindow::setPanoramaPTZLock(const tq::NodeID& id, bool value)
{
    return setPTZProperty(id, kPanoramaPTZLock, value);
}

bool TqLayoutWindow::setPanoramaPTZFlag(const tq::NodeID& id)
{
    // Writes false and gives the caller no choice of value, unlike the two lock setters above.
    return setPTZProperty(id, kPanoramaPTZFlag, false);
}

bool TqLayoutWindow::commitDisplayMode(const tq::NodeID& id, const QString& mode, bool commit, int lens)
{
    // With commit false the selection waits in the session and the result is true, so a caller can
    // make further changes before sending set 0. With commit true, false can also mean that the
    // mode is already shown.
    if (!selectOffered(id, tq::EPropertySet(0), kDisplayMode, lens, mode))
        return false;
    if (!commit)
        return true;
    // Shown already: the selection stays in the session, nothing is sent.
    if (getDisplayMode(id, lens) == mode)
        return false;
    if (!commitSets(id, { tq::EPropertySet(0) }))
        return false;
    showCommitProgress();
    return true;
}

bool TqLayoutWindow::commitCameraEye(const tq::NodeID& id, const QString& lens)
{
    if (!supportsPropertySet(id, tq::EPropertySet(0)))
        return false;
    const boost::shared_ptr<tq::INodeConfigSession> session = getConfigSession(id);
    tq::StringOptionsProperty* eye = session ? session->property(tq::EStringOptionsProperty(kCameraEye)) : nullptr;
    if (!eye || !eye->value().contains(lens))
        return false;
    // The contexts are joined only for "left" on a session with at least two of them: "left" with
    // 2 gives true, "left" with 1 or "right" with 2 gives false. The call is made in both cases,
    // so choosing another lens undoes an earlier join.
    const bool joined = lens == QLatin1String("left") && session->contextCount(0) >= 2;
    session->setContextsJoined(0, joined);
    eye->value().setSelectedValue(lens);
    eye->change();
    if (!commitSets(id, { tq::EPropertySet(0) }))
        return false;
    showCommitProgress();
    return true;
}

bool TqLayoutWindow::commitShowExposureWindow(const tq::NodeID& id, const QString& value)
{
    if (!selectOffered(id, tq::EPropertySet(1), kShowExposureWindows, -1, value))
        return false;
    return commitSets(id, { tq::EPropertySet(1) });
}

bool TqLayoutWindow::commitShowVideoMotionWindow(const tq::NodeID& id, const QString& value)
{
    if (!selectOffered(id, tq::EPropertySet(2), kShowVideoMotionWindows, -1, value))
        return false;
    // The event configuration sets are sent along with set 2 in one commit. The session exists
    // here, because selectOffered() fails without one.
    QVector<tq::EPropertySet> sets = tq::SessionConfigurator::getEventConfigSets(getConfigSession(id));
    sets.append(tq::EPropertySet(2));
    return commitSets(id, sets);
}

bool TqLayoutWindow::commitExposureControl(const tq::NodeID& id, const QString& value, bool commit, int lens)
{
    if (!selectOffered(id, tq::EPropertySet(1), kExposureControl, lens, value))
        return false;
    // Without commit the selection alone counts as success; otherwise the result is that of the
    // commit.
    return !commit || commitSets(id, { tq::EPropertySet(1) });
}

bool TqLayoutWindow::commitExposureWindow(const tq::NodeID& id, const QString& value, bool commit, int lens)
{
    if (!selectOffered(id, tq::EPropertySet(1), kExposureWindow, lens, value))
        return false;
    return !commit || commitSets(id, { tq::EPropertySet(1) });
}

bool TqLayoutWindow::setAudioRecording(const tq::NodeID& id, bool on)
{
    if (!supportsPropertySet(id, tq::EPropertySet(2)))
        return false;
    const boost::shared_ptr<tq::INodeConfigSession> session = getConfigSession(id);
    tq::StringOptionsProperty* recording =
        session ? session->property(tq::EStringOptionsProperty(kAudioRecording)) : nullptr;
    if (!recording)
        return false;
    // Shown before the commit, so the text appears whatever the commit returns.
    showCommitText(on ? tr("Recording audio activated!") : tr("Recording audio deactivated!"));
    // Taken even when the camera does not offer it.
    recording->value().setSelectedValue(on ? QStringLiteral("audio") : QStringLiteral("none"));
    recording->change();
    return commitSets(id, { tq::EPropertySet(2) });
}

bool TqLayoutWindow::setRecordedImage(const tq::NodeID& id, bool fullImage)
{
    if (!supportsPropertySet(id, tq::EPropertySet(2)))
        return false;
    const boost::shared_ptr<tq::INodeConfigSession> session = getConfigSession(id);
    tq::BoolProperty* full = session ? session->property(tq::EBoolProperty(kRecordFullImage)) : nullptr;
    // Checked before the text is shown, so a camera without this property gets no message.
    if (!full)
        return false;
    showCommitText(fullImage ? tr("Recording full image!") : tr("Recording visible image!"));
    full->setValue(fullImage);
    return commitSets(id, { tq::EPropertySet(2) });
}

bool TqLayoutWindow::setHandsFreeIntercom(const tq::NodeID& id)
{
    if (!supportsPropertySet(id, tq::EPropertySet(12)))
        return false;
    const boost::shared_ptr<tq::INodeConfigSession> session = getConfigSession(id);
    if (!session)
        return false;
    tq::LongOptionsProperty* option3 = session->property(tq::ELongOptionsProperty(kSensitivity));
    tq::LongOptionsProperty* option2 = session->property(tq::ELongOptionsProperty(kVolume));
    // Both properties are required before either is touched, so a camera with only one of them
    // stays unchanged.
    if (!option3 || !option2)
        return false;
    // option3 is the sensitivity and option2 the volume. Both are switched on, then set to 0 and
    // 3, and leave together in a single commit.
    option3->switchOn(true);
    option2->switchOn(true);
    option3->value().setSelectedValue(0);
    option2->value().setSelectedValue(3);
    option3->change();
    option2->change();
    return commitSets(id, { tq::EPropertySet(12) });
}
