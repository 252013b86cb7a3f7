/*
 * Changes how the main camera's image is displayed and sent: display mode, lens, sub-view crop,
 * resolution, quality and frame rate. Menu slots take the chosen value from the data of the action
 * that signalled, and the loupe's two buttons step through the resolutions. Each change is then
 * handed to the sessions or, for crop and image mode, to the widget itself. A new resolution also
 * leaves the expected frame size in the shared state. The current quality and frame-rate modes are
 * remembered here, so that a button can move to the next one, and followCameraImageModes() brings
 * them back in line with the camera.
 */
#include "control/LiveViewDisplayMode.h"

#include "actiontable/ApplActionIds.h"
#include "actiontable/ApplActions.h"
#include "appsettings/ApplSettings.h"
#include "appsettings/ApplSettingsKeys.h"
#include "controlmodes/ControlModes.h"
#include "menuhandler/MenuHandler.h"
#include "layoutengine/VideoElement.h"
#include "basis/DisplayNames.h"
#include "CameraPropertyIds.h"
#include "LogQt.h"
#include "control/LiveViewPropertyRoad.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewViews.h"
#include "control/LiveViewCameraFacts.h"
#include "control/LiveViewSessions.h"
#include "control/LiveViewSubViews.h"
#include "control/LiveViewActions.h"
#include "control/LiveViewOnScreen.h"
#include "core/AreaGeometry.h"
#include "core/TqPrefsTable.h"
#include "deviceproperties/Properties.h"
#include "devicedriverkit/INodeConfigSession.h"
#include "os/SystemBeep.h"
#include "viewwidgets/OnScreenDisplay.h"
#include "viewwidgets/OnScreenFrameControl.h"
#include "viewwidgets/OnScreenHelper.h"
#include "viewwidgets/OnScreenLoupe.h"
#include "viewwidgets/OnScreenPushControl.h"
#include "viewwidgets/OnScreenTextControl.h"

#include <QAction>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QStatusBar>
#include <QWidget>

using namespace CameraPropertyIds;

namespace {

// The other on-screen tools, which the loupe takes the place of.
constexpr EApplAction kOtherImageTools[] = { tq::kActionCustomSize, tq::kActionObscuredAreas,
                                              tq::kActionNorthInstallation, tq::kActionHorizon, tq::kActionTrapezoid };
constexpr EControlMode kModeSoftPTZ = 19;
// Mounting marks: ceiling, wall, floor.
constexpr EControlMode kMountingModes[] = { 39, 40, 41 };

// The entry of the size list that stands for a drawn window, not for a fixed size. Stepping with
// the loupe does not select it.
const char kCustomize[] = "customize";

// The loupe's look: pictures, offsets of its buttons from the loupe, flags.
constexpr int kLoupeFlags = 0x303;
constexpr int kLoupeButtonFlags = 0x30b;
const QPoint kPlusOffset(256, 140);
const QPoint kMinusOffset(140, 252);
const QPoint kTopText(0, 32);
const QPoint kBottomProgress(0, -32);

// The stored sub-view crop of a camera: one key, below a group per camera,
// camera string and lens display mode.
const TqPrefsTable kSubViewTable({ QString::fromLatin1(tq::kGroupVideoSources) }, { { tq::kSubViewCrop, -1 } });

QString text(const char* source)
{
    // The context must be the one used in the QT_TRANSLATE_NOOP marks, or the text stays
    // untranslated.
    return QCoreApplication::translate("OrvaneWindow", source);
}

} // namespace

// The two modes are only starting points until followCameraImageModes() has read the camera. A
// quality button pressed before that goes on from 51.
LiveViewDisplayMode::LiveViewDisplayMode(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views,
                                         LiveViewCameraFacts& facts, LiveViewSessions& sessions,
                                         LiveViewActions& actions, LiveViewOnScreen& onScreen)
    : m_shared(shared)
    , m_shell(shell)
    , m_views(views)
    , m_facts(facts)
    , m_sessions(sessions)
    , m_actions(actions)
    , m_onScreen(onScreen)
    , m_qualityMode(51)
    , m_frameRateMode(53)
{
}

LiveViewDisplayMode::~LiveViewDisplayMode()
{
    delete m_loupe;
}

// ---- Common ---------------------------------------------------------------------------

tq::NodeWidget* LiveViewDisplayMode::mainWidget() const
{
    // Null while the Default View has no element, so callers test the result before using it.
    return m_shared.state().views[LiveViewShared::eDefaultView].elements.value(0);
}

int LiveViewDisplayMode::activeLens() const
{
    const tq::NodeWidget* widget = mainWidget();
    // Falls back to lens 0 when there is no widget to ask.
    return widget ? widget->getActiveEye(m_facts.getConfigSession(m_shared.state().mainNode)) : 0;
}

bool LiveViewDisplayMode::inDefaultView() const
{
    return m_shared.state().currentView == LiveViewShared::eDefaultView;
}

bool LiveViewDisplayMode::inDefaultViewOrMiniViewer() const
{
    const int view = m_shared.state().currentView;
    return view == LiveViewShared::eDefaultView || view == LiveViewShared::eMiniViewer;
}

// Joins three conditions in one pointer: the Default View is shown, the camera supports the
// property set, and it has a session. Callers need to test only the result.
boost::shared_ptr<tq::INodeConfigSession> LiveViewDisplayMode::mainNodeSession(tq::EPropertySet set) const
{
    if (!inDefaultView())
        return {};
    const tq::NodeID id = m_shared.state().mainNode;
    if (!m_facts.supportsPropertySet(id, set))
        return {};
    return m_facts.getConfigSession(id);
}

// ---- Display mode, lens and image mode ----------------------------------------------

void LiveViewDisplayMode::commitMainDisplayMode(const QString& mode, bool commit)
{
    if (!inDefaultViewOrMiniViewer())
        return;
    LiveViewShared::State& state = m_shared.state();
    // The order of the two operands matters. The call has to be made even when commit is false,
    // and the shared display mode is changed only after a real commit that succeeded.
    if (m_sessions.commitDisplayMode(state.mainNode, mode, commit, activeLens()) && commit)
        state.displayMode = mode;
}

void LiveViewDisplayMode::setDisplayMode(QAction* action)
{
    // The action is null when the sender of the signal was no QAction; the request is then
    // dropped.
    if (!action)
        return;
    commitMainDisplayMode(action->data().toString(), true);
}

void LiveViewDisplayMode::changeDisplayMode(const QString& mode, bool commit)
{
    commitMainDisplayMode(mode, commit);
}

void LiveViewDisplayMode::setImageMode(QAction* action)
{
    if (!action)
        return;
    // The mode is applied to the widget of the view now shown, and only while that view is in the
    // player context. In other views and contexts the menu entry has no effect.
    const int mode = action->data().toInt();
    const LiveViewShared::State& state = m_shared.state();
    constexpr int kPlayerContext = 1;
    if (state.currentView == LiveViewShared::eDefaultView
        && state.views[LiveViewShared::eDefaultView].context == kPlayerContext) {
        if (tq::NodeWidget* widget = mainWidget())
            widget->setImageMode(mode, false);
    } else if (state.currentView == LiveViewShared::eMiniViewer
               && state.views[LiveViewShared::eMiniViewer].context == kPlayerContext) {
        if (tq::NodeWidget* widget = state.views[LiveViewShared::eMiniViewer].elements.value(0))
            widget->setImageMode(mode, true);
    }
}

void LiveViewDisplayMode::setCameraEye(QAction* action)
{
    if (!action)
        return;
    m_sessions.commitCameraEye(m_shared.state().mainNode, action->data().toString());
}

void LiveViewDisplayMode::showActiveEyeFrame()
{
    // The frame marks the active lens, which means something only while both lenses are in the
    // picture. With one lens an earlier frame is neither replaced nor removed here.
    tq::NodeWidget* widget = mainWidget();
    if (!widget || widget->getCamera() != tq::NodeWidget::eCameraBoth)
        return;
    m_activeEyeFrame = tq::OnScreenHelper::showOnScreenFrame(m_shell.windowWidget(), m_onScreen.onScreenDisplay(),
                                                             widget->getEyeLimitRect(activeLens()), false, 0);
    // Kept as the main image's frame, which clearOnScreenFrame() removes.
    m_shared.state().onScreenFrame = m_activeEyeFrame;
}

tq::OnScreenControl* LiveViewDisplayMode::activeEyeFrame() const
{
    return m_activeEyeFrame;
}

void LiveViewDisplayMode::setSubViewFromSettings()
{
    // Fewer than two sub-views leave nothing to choose from, so the settings are not even read.
    tq::NodeWidget* widget = mainWidget();
    if (!widget)
        return;
    const int subViews = widget->getDisplaySubViewRects().size();
    if (subViews < 2)
        return;
    tq::ApplSettings settings;
    settings.beginGroup(kSubViewTable.group());
    // The group must be built by the same function that cropSubviews() uses for writing. The two
    // groups opened here are closed again one by one after the read.
    settings.beginGroup(subViewGroup(widget));
    int crop = kSubViewTable.value(settings, tq::kSubViewCrop).toInt();
    settings.endGroup();
    settings.endGroup();
    if (crop == -1)
        crop = subViews;
    widget->cropSubview(crop);
}

QString LiveViewDisplayMode::subViewGroup(const tq::NodeWidget* widget) const
{
    // Each part is escaped before the join, because a slash separates levels in the settings. A
    // single lens adds one display mode to the path and a picture of both adds two: modes simple
    // and pip end the path in simple/pip. Each combination of modes therefore keeps its own crop.
    // The widget must not be null.
    const tq::NodeID id = m_shared.state().mainNode;
    QStringList path{ TqPrefsTable::escapedGroup(id), TqPrefsTable::escapedGroup(widget->getCameraString()) };
    if (widget->getCamera() == tq::NodeWidget::eCameraBoth) {
        path << TqPrefsTable::escapedGroup(m_facts.displayMode(id, 0))
             << TqPrefsTable::escapedGroup(m_facts.displayMode(id, 1));
    } else {
        path << TqPrefsTable::escapedGroup(m_facts.displayMode(id, activeLens()));
    }
    return path.join(QLatin1Char('/'));
}

void LiveViewDisplayMode::cropSubviews(QAction* action)
{
    tq::NodeWidget* widget = mainWidget();
    if (!action || !widget)
        return;
    const int subViews = widget->getDisplaySubViewRects().size();
    // Without a valid frame size the entry is not looked up and -1 is used, which is stored and
    // shown as the whole picture.
    const int index =
        widget->frameSize().isValid() ? LiveViewSubViews::indexOf(action->data().toString(), subViews) : -1;
    tq::ApplSettings settings;
    settings.beginGroup(kSubViewTable.group());
    settings.beginGroup(subViewGroup(widget));
    // The entry of the whole picture is stored as no crop.
    settings.setValue(QString::fromLatin1(tq::kSubViewCrop), index == subViews ? -1 : index);
    settings.endGroup();
    settings.endGroup();
    // The video element shows the whole picture at -1.
    widget->cropSubview(index == subViews ? -1 : index);
}

// ---- Resolution and loupe -------------------------------------------------------------

QSize LiveViewDisplayMode::parseResolution(const QString& resolution)
{
    // The pattern covers the whole text and allows exactly one character between the numbers, so
    // 1280x960 is read as 1280 by 960, while 1280 x 960 with blanks is refused. Five digits at
    // most keep toInt() within range.
    static const QRegularExpression kForm(QStringLiteral("\\A([0-9]{1,5})[^0-9]([0-9]{1,5})\\z"));
    const QRegularExpressionMatch match = kForm.match(resolution);
    if (!match.hasMatch())
        return QSize();
    const int width = match.captured(1).toInt();
    const int height = match.captured(2).toInt();
    // A side of 0 or above the limit gives the same invalid size as text of another form. The
    // caller then leaves the expected frame size as it was.
    if (width < 1 || width > kMaxResolutionSide || height < 1 || height > kMaxResolutionSide)
        return QSize();
    return QSize(width, height);
}

void LiveViewDisplayMode::imageResolution(bool on)
{
    if (!inDefaultView())
        return;
    // The tools are unchecked before the property set is tested, so they are off even when the
    // loupe itself is refused.
    if (on) {
        for (const EApplAction tool : kOtherImageTools)
            m_actions.setActionChecked(tool, false, false);
    }
    const tq::NodeID id = m_shared.state().mainNode;
    if (!m_facts.supportsPropertySet(id, tq::EPropertySet(0))) {
        m_actions.setActionChecked(tq::kActionImageSize, false, true);
        return;
    }
    if (on) {
        tq::OnScreenDisplay* display = m_onScreen.onScreenDisplay();
        // A loupe already on the display is kept, so a second call does not put another one over
        // it.
        if (!display || display->contains(int(tq::OnScreenControl::eLoupeControl)))
            return;
        showLoupe();
        return;
    }
    // The menu entry may not exist; then the mode counts as unchecked.
    const QAction* softPTZ = m_actions.menuHandler().menuAction(kModeSoftPTZ);
    m_views.deactivateOnScreenControl(mainWidget(), false, softPTZ && softPTZ->isChecked());
    // The loupe and its buttons go with it (the display only lets go of them).
    delete m_loupe;
    // Undoes the disabling in showLoupe(). The two places belong together: an action disabled
    // there and not enabled here would stay grey after the loupe is gone.
    m_actions.setActionEnabled(tq::kActionHomeView, true);
    m_actions.setActionEnabled(tq::kActionCameraPTZ, true);
}

void LiveViewDisplayMode::showLoupe()
{
    // The display is used without a test, because imageResolution() has already returned when
    // there is none.
    tq::NodeWidget* widget = mainWidget();
    tq::OnScreenDisplay* display = m_onScreen.onScreenDisplay();
    QWidget* window = m_shell.windowWidget();
    m_actions.setActionEnabled(tq::kActionHomeView, false);
    m_actions.setActionEnabled(tq::kActionCameraPTZ, false);
    m_views.activateOnScreenControl(widget, false, -1);

    // An earlier loupe goes before the new one is made; its buttons are its children and go with
    // it.
    delete m_loupe;
    m_loupe = new tq::OnScreenLoupe(window, widget, QStringLiteral(":/orvane/loupe.png"),
                                    QStringLiteral(":/orvane/loupe_alpha.png"), kLoupeFlags);
    // The buttons belong to the loupe: they go when it goes.
    tq::OnScreenPushControl* plus = new tq::OnScreenPushControl(
        m_loupe, widget, QStringLiteral(":/orvane/loupe_plus.png"), QStringLiteral(":/orvane/loupe_plus_pr.png"),
        Qt::Alignment(0x10), kPlusOffset, m_loupe, kLoupeButtonFlags);
    tq::OnScreenPushControl* minus = new tq::OnScreenPushControl(
        m_loupe, widget, QStringLiteral(":/orvane/loupe_minus.png"), QStringLiteral(":/orvane/loupe_minus_pr.png"),
        Qt::Alignment(0x10), kMinusOffset, m_loupe, kLoupeButtonFlags);
    plus->setObjectName(QStringLiteral("loupePlus"));
    minus->setObjectName(QStringLiteral("loupeMinus"));
    // The clicks lead to the two slots that step through the camera's list, so the buttons need no
    // data of their own.
    QObject::connect(plus, &tq::OnScreenPushControl::clicked, this, &LiveViewDisplayMode::incrImageResolution);
    QObject::connect(minus, &tq::OnScreenPushControl::clicked, this, &LiveViewDisplayMode::decrImageResolution);
    display->push_back(m_loupe);
    display->push_back(plus);
    display->push_back(minus);

    const boost::shared_ptr<tq::INodeConfigSession> session = m_facts.getConfigSession(m_shared.state().mainNode);
    const tq::StringOptionsProperty* resolutions =
        session ? session->property(tq::EStringOptionsProperty(kImageSize)) : nullptr;
    // The loupe works without this text; it is left out when there is no session or the camera
    // offers no sizes.
    if (resolutions && resolutions->value().count() > 0) {
        tq::OnScreenHelper::showOnScreenText(
            window, display,
            text(QT_TRANSLATE_NOOP("OrvaneWindow", "Current resolution is: "))
                + tq::resolutionName(resolutions->value().getSelectedValue()),
            QRect(), false, 0, Qt::AlignTop | Qt::AlignHCenter, kTopText, true);
    }
}

void LiveViewDisplayMode::stepImageResolution(bool up)
{
    const boost::shared_ptr<tq::INodeConfigSession> session = mainNodeSession(tq::EPropertySet(0));
    tq::StringOptionsProperty* resolutions =
        session ? session->property(tq::EStringOptionsProperty(kImageSize)) : nullptr;
    if (!resolutions || resolutions->value().count() < 1)
        return;
    // This refers to the options inside the property, not to a copy, so a change of the selection
    // below shows through it.
    const tq::TOptions<QString>& options = resolutions->value();
    // Up means the next entry of the list, whatever its size is. With five entries and the last
    // one selected, up gives 5, which is out of range and only beeps; down from the first gives -1
    // with the same result.
    const int index = options.selectedIndex() + (up ? 1 : -1);
    // The range is tested first, as at() must not be called with an index outside the list.
    // Meeting the custom entry ends the step with a beep; it is not jumped over to the size behind
    // it.
    if (index < 0 || index >= options.count() || options.options().at(index) == QLatin1String(kCustomize)) {
        tq::SystemBeep::instance()->beep();
        return;
    }
    const QString value = options.options().at(index);
    resolutions->value().setSelectedIndex(index);
    commitImageResolution(value);
}

void LiveViewDisplayMode::commitImageResolution(const QString& resolution)
{
    const boost::shared_ptr<tq::INodeConfigSession> session = mainNodeSession(tq::EPropertySet(0));
    // selectOffered() both checks and selects. A resolution that the camera does not offer ends
    // here, before the expected frame size or the display is touched.
    if (!session || !LiveViewPropertyRoad::selectOffered(session->property(tq::EStringOptionsProperty(kImageSize)), resolution))
        return;
    const tq::NodeID id = m_shared.state().mainNode;

    const QSize size = parseResolution(resolution);
    if (size.isValid()) {
        const tq::NodeWidget* widget = mainWidget();
        const bool dualPano = m_views.mainNodeIsDualPano();
        // The option names the size of one lens. For 1280x960 a picture of both lenses is expected
        // as 2560 by 960 and a panorama view as 1280 by 480. For a dual panorama the width is
        // doubled and the height is kept.
        int width = size.width();
        int height = size.height();
        if ((widget && widget->getCamera() == tq::NodeWidget::eCameraBoth) || dualPano)
            width *= 2;
        if (m_facts.panoramaViewShown(id, -1) && !dualPano)
            height /= 2;
        // Stored before the commit, so that the new expectation is in place by the time the camera
        // answers.
        m_shared.state().pendingFrameSize = QSize(width, height);
    } else {
        TQ_LOG(2) << L"OrvaneWindow::commitImageResolution - " << id << L": resolution \"" << resolution
                  << L"\" is no size; the expected frame size stays";
    }

    m_sessions.commitNode(id, { tq::EPropertySet(0) }, true);
    tq::OnScreenDisplay* display = m_onScreen.onScreenDisplay();
    const QString changed =
        text(QT_TRANSLATE_NOOP("OrvaneWindow", "Set resolution to: ")) + tq::resolutionName(resolution);
    // The previous text is taken off before its pointer is overwritten. Otherwise repeated steps
    // would pile up lines at the same place, with no way left to remove the older ones.
    LiveViewOnScreen::takeOff(display, m_shared.state().resolutionText);
    m_shared.state().resolutionText =
        tq::OnScreenHelper::showOnScreenText(m_shell.windowWidget(), display, changed, QRect(), false, 0,
                                             Qt::AlignTop | Qt::AlignHCenter, kTopText, true);
    tq::OnScreenHelper::showOnScreenProgress(display, kResolutionProgressMs, Qt::AlignBottom | Qt::AlignHCenter,
                                             kBottomProgress);
}

void LiveViewDisplayMode::setImageResolution(QAction* action)
{
    if (action)
        commitImageResolution(action->data().toString());
}

void LiveViewDisplayMode::setFullRecResolution(QAction* action)
{
    if (action)
        commitRecordingResolution(action->data().toString());
}

void LiveViewDisplayMode::commitRecordingResolution(const QString& resolution)
{
    const boost::shared_ptr<tq::INodeConfigSession> session = mainNodeSession(tq::EPropertySet(24));
    // The recording resolution has its own property set. The expected frame size is left alone
    // here, unlike in commitImageResolution().
    if (!session || !LiveViewPropertyRoad::selectOffered(session->property(tq::EStringOptionsProperty(kRecordingResolution)), resolution))
        return;
    m_sessions.commitNode(m_shared.state().mainNode, { tq::EPropertySet(24) }, true);
}

QSize LiveViewDisplayMode::expectedFrameSize() const
{
    return m_shared.state().pendingFrameSize;
}

// ---- Quality and frame rate -----------------------------------------------------------

void LiveViewDisplayMode::imageQuality()
{
    if (!inDefaultView())
        return;
    // Goes round in a circle: after the last mode comes the first again. Comparing with >= also
    // brings a value beyond the last one back into range.
    m_qualityMode = m_qualityMode >= kQualityLast ? kQualityFirst : m_qualityMode + 1;
    applyImageQuality();
}

void LiveViewDisplayMode::frameRateLimit()
{
    if (!inDefaultView())
        return;
    // The same circle for the frame rates, starting from the mode that the camera was last seen to
    // use or that was last chosen.
    m_frameRateMode = m_frameRateMode >= kFrameRateLast ? kFrameRateFirst : m_frameRateMode + 1;
    applyFrameRateLimit();
}

void LiveViewDisplayMode::setImageQualityMode(EControlMode mode)
{
    // A mode outside the quality range is ignored, so the remembered mode stays one that the
    // circle in imageQuality() can go on from.
    if (!inDefaultView() || mode < kQualityFirst || mode > kQualityLast)
        return;
    m_qualityMode = mode;
    applyImageQuality();
}

void LiveViewDisplayMode::setFrameRateMode(EControlMode mode)
{
    // Modes of other families are turned away here; applying one would send its value to the
    // frame-rate property.
    if (!inDefaultView() || mode < kFrameRateFirst || mode > kFrameRateLast)
        return;
    m_frameRateMode = mode;
    applyFrameRateLimit();
}

void LiveViewDisplayMode::applyImageQuality()
{
    applyControlMode(m_qualityMode, kImageQuality);
}

void LiveViewDisplayMode::applyFrameRateLimit()
{
    applyControlMode(m_frameRateMode, kFrameRateLimit);
}

void LiveViewDisplayMode::applyControlMode(EControlMode mode, tq::PropertyID property)
{
    // The tip, the check mark and the on-screen text change at once, before the camera has
    // answered. followCameraImageModes() later sets the mark and the tip from what the camera
    // reports. The Default View is not tested here; imageQuality(), frameRateLimit() and the two
    // setters do that first.
    setControlModeStatusTip(mode);
    m_actions.menuHandler().setMenuActionChecked(mode, true, true);
    const QString modeText = tq::applActionStatusTip(tq::controlModeAction(mode)) + QStringLiteral(": ")
        + tq::controlModeText(mode);
    m_onScreen.showCommitText(modeText);
    m_sessions.setCameraProperty(m_shared.state().mainNode, tq::EPropertySet(0), property,
                                tq::controlModeValue(mode), true);
}

void LiveViewDisplayMode::followCameraImageModes(const tq::NodeID& id)
{
    const boost::shared_ptr<tq::INodeConfigSession> session = m_facts.getConfigSession(id);
    // Without a session both remembered modes and their check marks stay as they are.
    if (!session)
        return;
    tq::MenuHandler& menus = m_actions.menuHandler();
    const tq::StringOptionsProperty* quality = session->property(tq::EStringOptionsProperty(kImageQuality));
    if (quality && quality->value().count() > 0) {
        const QString selected = quality->value().getSelectedValue();
        TQ_LOG(1) << L"OrvaneWindow::enableImageActions - epImgReducedMode: " << selected;
        for (EControlMode mode = kQualityFirst; mode <= kQualityLast; ++mode) {
            // The camera reports a value and not a mode, so the modes are searched for the one
            // that stands for it. If none does, the previous mode is kept and checked again below.
            if (tq::controlModeValue(mode) == selected) {
                m_qualityMode = mode;
                break;
            }
        }
        setControlModeStatusTip(m_qualityMode);
        menus.setMenuActionChecked(m_qualityMode, true, true);
    }
    const tq::LongOptionsProperty* frameRate = session->property(tq::ELongOptionsProperty(kFrameRateLimit));
    if (frameRate) {
        const int selected = frameRate->value().getSelectedValue();
        TQ_LOG(1) << L"OrvaneWindow::enableImageActions - epImgFramerate100: " << selected;
        for (EControlMode mode = kFrameRateFirst; mode <= kFrameRateLast; ++mode) {
            // The mode's value is text and the camera's a whole number, so both are compared as
            // numbers: 500 and 500.0 are equal. Text that is no number reads as 0.
            if (tq::controlModeValue(mode).toDouble() == double(selected)) {
                m_frameRateMode = mode;
                break;
            }
        }
        // A rate that no mode names leaves the previous mode checked.
        setControlModeStatusTip(m_frameRateMode);
        menus.setMenuActionChecked(m_frameRateMode, true, true);
    }
}

EControlMode LiveViewDisplayMode::imageQualityMode() const
{
    return m_qualityMode;
}

EControlMode LiveViewDisplayMode::frameRateMode() const
{
    return m_frameRateMode;
}

// ---- Status tips, mounting, mirroring -----------------------------------------------------

void LiveViewDisplayMode::setControlModeStatusTip(EControlMode mode)
{
    const EApplAction action = tq::controlModeAction(mode);
    // An action that is not in the bars has no entry and needs no tip.
    if (QAction* entry = m_actions.getAction(action))
        showStatusTip(entry, tq::applActionStatusTip(action) + QStringLiteral(": ") + tq::controlModeText(mode));
}

void LiveViewDisplayMode::showStatusTip(QAction* entry, const QString& tip)
{
    // The old tip has to be read before the new one is set, since it is what the status bar is
    // compared with.
    const QString before = entry->statusTip();
    entry->setStatusTip(tip);
    // The status bar keeps the line it was given when the pointer came onto
    // the button: a click that changes the mode would leave the old state
    // standing there, so the line follows at once.
    QWidget* window = m_shell.windowWidget();
    // Only a status bar directly below the window counts, so one inside a nested widget is not
    // taken by mistake.
    QStatusBar* bar = window ? window->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    // The line is replaced only if the bar is still showing this action's old tip. Any other
    // message stays, and an empty old tip is left out because it would match an empty bar.
    if (bar && tip != before && !before.isEmpty() && bar->currentMessage() == before)
        bar->showMessage(tip);
}

void LiveViewDisplayMode::setControlModesStatusTip(const QVector<EControlMode>& modes)
{
    if (modes.isEmpty())
        return;
    // One mode takes the ordinary way, with a tip on its own action.
    if (modes.size() == 1) {
        setControlModeStatusTip(modes.first());
        return;
    }
    const EApplAction first = tq::controlModeAction(modes.at(0));
    const EApplAction second = tq::controlModeAction(modes.at(1));
    // A mode made for one lens is first turned back into its normal one, because the button
    // belongs to the normal mode's action and not to that of a lens.
    QAction* entry = m_actions.getAction(tq::controlModeAction(tq::MenuHandler::getNormalControlMode(modes.at(0))));
    if (!entry)
        return;
    // The second mode is written before the first, separated by a slash. Entries beyond the second
    // are not used.
    showStatusTip(entry, tq::applActionStatusTip(second) + QStringLiteral(": ") + tq::controlModeText(modes.at(1))
                             + QStringLiteral(" / ") + tq::applActionStatusTip(first) + QStringLiteral(": ")
                             + tq::controlModeText(modes.at(0)));
}

void LiveViewDisplayMode::checkMountingActions(const tq::NodeID& id)
{
    const tq::NodeWidget* widget = mainWidget();
    tq::MenuHandler& menus = m_actions.menuHandler();
    const bool bothLenses = widget && widget->getCamera() == tq::NodeWidget::eCameraBoth;
    // A picture of both lenses gets one mark per lens, otherwise only the active lens is asked.
    const QList<int> lenses = bothLenses ? QList<int>{ 0, 1 } : QList<int>{ activeLens() };
    for (const int lens : lenses) {
        for (const EControlMode mounting : kMountingModes) {
            if (!m_facts.mountedAs(id, lens, mounting))
                continue;
            // With both lenses in the picture the mark goes to the entry made for that lens, so
            // the two do not overwrite each other. The first mounting that fits ends the search;
            // if none fits, the marks for this lens are left untouched.
            menus.setMenuActionChecked(bothLenses ? tq::MenuHandler::getEyeControlMode(mounting, lens) : mounting,
                                       true, true);
            break;
        }
    }
}

int LiveViewDisplayMode::imageMirroring()
{
    return mirroringOf(m_facts.getConfigSession(m_shared.state().mainNode));
}

int LiveViewDisplayMode::mirroringOf(const boost::shared_ptr<tq::INodeConfigSession>& session)
{
    return AreaGeometry::mirroringOf(session);
}

// ---- Slots of the menus and the loupe -------------------------------------------------

void LiveViewDisplayMode::setDisplayMode() { setDisplayMode(qobject_cast<QAction*>(sender())); }
// These slots only find out which action signalled. Called without a signal, sender() is null, the
// cast gives null and the overload with the argument returns at once.
void LiveViewDisplayMode::setImageMode() { setImageMode(qobject_cast<QAction*>(sender())); }
void LiveViewDisplayMode::setCameraEye() { setCameraEye(qobject_cast<QAction*>(sender())); }
// The loupe's buttons are no actions, so the direction is fixed by the slot and the sender is not
// asked.
void LiveViewDisplayMode::incrImageResolution() { stepImageResolution(true); }
void LiveViewDisplayMode::decrImageResolution() { stepImageResolution(false); }
void LiveViewDisplayMode::setImageResolution() { setImageResolution(qobject_cast<QAction*>(sender())); }
void LiveViewDisplayMode::setFullRecResolution() { setFullRecResolution(qobject_cast<QAction*>(sender())); }
void LiveViewDisplayMode::cropSubviews() { cropSubviews(qobject_cast<QAction*>(sender())); }
