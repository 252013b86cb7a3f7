/*
 * Keeps the time, recording, busy and on-screen displays in step with the main camera. Calls read
 * the current view, the main camera and the display elements afresh from the window's shared
 * state, and many return without effect when the view, the camera or an element does not fit.
 * Camera times and rates come from the views, recording facts from the camera's configuration
 * session, and elements are shown or hidden through the shell's layout viewer. The state kept
 * between calls is the blink phase and the clock-difference flag, which updateTime advances and
 * resetTimeDisplay sets back. connectDisplays uses the elements at once, so they have to exist
 * before it is called.
 */
#include "windows/LiveViewStatus.h"

#include "actiontable/ApplActionIds.h"
#include "appsettings/ApplSettings.h"
#include "actiontable/ApplResources.h"
#include "appsettings/ApplSettingsKeys.h"
#include "layoutengine/LayoutViewer.h"
#include "menuhandler/MenuHandler.h"
#include "layoutengine/PictureElement.h"
#include "layoutengine/TextElement.h"
#include "layoutengine/VideoElement.h"
#include "basis/DateTimeFormat.h"
#include "basis/ExceptionQt.h"
#include "CameraPropertyIds.h"
#include "LogQt.h"
#include "LogStream.h"
#include "control/LiveViewShared.h"
#include "control/LiveViewShell.h"
#include "control/LiveViewViews.h"
#include "control/LiveViewCameraFacts.h"
#include "control/LiveViewActions.h"
#include "core/TqMessageBox.h"
#include "deviceproperties/Properties.h"
#include "devicedriverkit/INodeConfigSession.h"
#include "devicestore/Node.h"
#include "devicestore/NodeDB.h"
#include "guidialogs/AskOnceDialog.h"
#include "os/Clock.h"
#include "tqcodec/TqPEGTimeConversion.h"
#include "viewwidgets/Fader.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMovie>
#include <QTime>
#include <QTimer>

namespace {

// The options dialog's time page.
constexpr int kTimePage = 3;

// Translates at the moment of use. The look tables only mark their tips with QT_TRANSLATE_NOOP, so
// the context here must stay the same as theirs, or the lookup finds nothing and the source text
// is shown.
QString text(const char* source)
{
    return QCoreApplication::translate("OrvaneWindow", source);
}

// An icon path with its untranslated tip. Both point to string literals, so a Look can be copied
// and kept freely.
struct Look
{
    const char* icon;
    const char* tip;
};

// The recording-state icon by the state the video element reports.
Look recordingStateLook(int state)
{
    // Several states share one look: 2 and 3 give green, 5 and 6 red. A state not listed, such as
    // 1 or 7, falls to the blue "Recording off" look, so the caller always gets an icon.
    switch (state) {
    case 2:
    case 3:
        return { ":/view/icns/ico_liveGreen.png", QT_TRANSLATE_NOOP("OrvaneWindow", "Off by camera time table") };
    case 4:
        return { ":/view/icns/ico_liveYellow.png", QT_TRANSLATE_NOOP("OrvaneWindow", "Waiting for events") };
    case 5:
    case 6:
        return { ":/view/icns/ico_liveRed.png", QT_TRANSLATE_NOOP("OrvaneWindow", "Recording on") };
    default:
        return { ":/view/icns/ico_liveBlue.png", QT_TRANSLATE_NOOP("OrvaneWindow", "Recording off") };
    }
}

// The recording-target icon by the camera's recording file system; no icon
// for a value of no known kind.
Look recordingTargetLook(const QString& fileSystem)
{
    // The comparisons are exact and case-sensitive: "NFS" gives the file server icon, "nfs" none.
    if (fileSystem == QLatin1String("OFF"))
        return { ":/view/icns/ico_eventBlue.png", QT_TRANSLATE_NOOP("OrvaneWindow", "Internal memory only") };
    if (fileSystem == QLatin1String("PLEX"))
        return { ":/view/icns/ico_eventYellow.png",
                 QT_TRANSLATE_NOOP("OrvaneWindow", "Flash device (SD/CF card, USB device)") };
    if (fileSystem == QLatin1String("WIN") || fileSystem == QLatin1String("NFS") || fileSystem == QLatin1String("CIFS"))
        return { ":/view/icns/ico_eventGreen.png", QT_TRANSLATE_NOOP("OrvaneWindow", "File server") };
    // Both pointers are null here, so a caller has to test the icon before it builds strings from
    // the look.
    return { nullptr, nullptr };
}

bool timeKnown(const tq::TqPEGTime& time)
{
    // A time counts only when its set flag is on and it is not the maximum time. Both tests come
    // before any conversion to a date, so a placeholder value is not displayed as a real time.
    return (time.flags() & tq::TqPEGTime::getSetFlag(0)) && time != tq::TqPEGTime::getMaxTime();
}

QString nodeName(const tq::NodeID& id)
{
    // The database is asked on each call, so a renamed camera shows its present name; an id it
    // does not know gives an empty string.
    const tq::NodePtr node = tq::NodeDB::getDB()->node(id);
    return node ? node->name() : QString();
}

} // namespace

LiveViewStatus::LiveViewStatus(LiveViewShared& shared, LiveViewShell& shell, LiveViewViews& views,
                               LiveViewCameraFacts& facts, LiveViewActions& actions)
    : m_shared(shared), m_shell(shell), m_views(views), m_facts(facts), m_actions(actions)
{
}

LiveViewStatus::~LiveViewStatus() = default;

void LiveViewStatus::connectDisplays()
{
    // The recording target's double click is connected with UniqueConnection, so calling this
    // again does not make one click open the recording error twice.
    const LiveViewShared::Displays& d = m_shared.state().displays;
    // The camera time opens the camera options: a road of Camera Options.
    m_actions.menuHandler().connectRoad(tq::kActionCameraOptions, d.cameraTime, &tq::TextElement::doubleClicked, this,
                                        &LiveViewStatus::syncTime);
    if (d.recordingTarget)
        QObject::connect(d.recordingTarget, &tq::PictureElement::doubleClicked, this,
                         &LiveViewStatus::showRecordingError, Qt::UniqueConnection);
}

// The common gate of the four busy methods: a report about another camera, or one arriving while
// another view is shown, is ignored. The empty test matters when there is no main camera, since an
// empty id would otherwise equal the empty main node.
bool LiveViewStatus::mainInDefaultView(const tq::NodeID& id) const
{
    const LiveViewShared::State& state = m_shared.state();
    return state.currentView == LiveViewShared::eDefaultView && !id.isEmpty() && id == state.mainNode;
}

// ---- Time display ----------------------------------------------------------------------

bool LiveViewStatus::clockDiffers(const QDateTime& frame, const QDateTime& local)
{
    // The offset is positive when the camera is ahead. msecsTo compares points in time, so the two
    // values may be in different time zones. An offset of exactly the tolerance, either way, still
    // counts as equal.
    const qint64 offset = local.msecsTo(frame);
    return offset < -kClockToleranceMs || offset > kClockToleranceMs;
}

QString LiveViewStatus::timeSinceEvent(const QDateTime& frame, const QDateTime& event)
{
    // daysTo compares calendar dates, not spans of 24 hours: an event at 23:59:50 and a frame at
    // 00:00:10 the next day are one day apart and give an empty string.
    if (!frame.isValid() || !event.isValid() || event.daysTo(frame) != 0)
        return QString();
    const qint64 seconds = event.secsTo(frame);
    // An event later than the frame has no elapsed time to show; addSecs would turn -5 seconds
    // into 23:59:55.
    if (seconds < 0)
        return QString();
    // An event at 10:00:00 and a frame at 11:02:03 are 3723 seconds apart, shown as 01:02:03.
    // QTime wraps after 24 hours, so without the date test above an event 25 hours old would read
    // 01:00:00.
    return QTime(0, 0).addSecs(int(seconds)).toString(QStringLiteral("hh:mm:ss"));
}

void LiveViewStatus::showLocalTime()
{
    // Uses the camera time element without testing it; updateTime makes sure that it exists before
    // coming here.
    const QDateTime local = tq::Clock::instance()->wallTime().toLocalTime();
    m_shared.state().displays.cameraTime->setText(
        tq::formatDateTime(local, QLocale::ShortFormat, QLocale::ShortFormat));
}

// Meant to be called repeatedly: each call is one step of the blinking, so the caller's interval
// sets the blink rate.
void LiveViewStatus::updateTime()
{
    const LiveViewShared::State& state = m_shared.state();
    const LiveViewShared::Displays& d = state.displays;
    if (state.currentView != LiveViewShared::eDefaultView || !d.cameraTime || !d.frameRate)
        return;
    // In this context the computer's clock stands in for the camera's and no frame rate is shown.
    // The blink state and the tool tip are left as they are.
    if (state.views[LiveViewShared::eDefaultView].context == 1) {
        showLocalTime();
        d.frameRate->clear();
        return;
    }
    const tq::TqPEGTime frameTime = m_views.frameTime();
    const bool frameKnown = timeKnown(frameTime);
    // Without a known frame time there is nothing to compare, so the local time is shown steadily,
    // while the frame rate below is still written.
    if (!frameKnown) {
        showLocalTime();
    } else {
        const QDateTime frame = tq::dateTime(frameTime);
        const QString shown = tq::formatDateTime(frame, QLocale::ShortFormat, QLocale::ShortFormat);
        if (clockDiffers(frame, tq::Clock::instance()->wallTime())) {
            // The tool tip is set only when the state changes, not on each call; m_differs
            // remembers which of the two tips is due.
            if (!m_differs) {
                m_differs = true;
                d.cameraTime->setToolTip(
                    QCoreApplication::translate("OrvaneWindow",
                                                "The system time of your camera differs from your local computer's "
                                                "time.<br>You should check the time synchronization settings in the "
                                                "'Camera Options' dialog."));
            }
            // While the clocks differ, the text is blank on one call and shown on the next. After
            // resetTimeDisplay the first such call is a blank one.
            if (m_blink)
                d.cameraTime->clear();
            else
                d.cameraTime->setText(shown);
            m_blink = !m_blink;
        } else {
            if (m_differs) {
                m_differs = false;
                d.cameraTime->setToolTip(QCoreApplication::translate("OrvaneWindow", "System time of your camera."));
            }
            // Written on each call, so a display left blank by the last blink step is filled again
            // once the clocks agree.
            d.cameraTime->setText(shown);
        }
    }
    d.frameRate->setText(QCoreApplication::translate("OrvaneWindow", "%1 F/s").arg(m_views.frameRate(), 0, 'f', 1));

    const tq::TqPEGTime eventTime = m_views.eventTime();
    // Both times must be known, as the elapsed time is measured on the camera's clock and not the
    // computer's. When no span results, the footer keeps the text it had.
    if (frameKnown && timeKnown(eventTime) && d.footerLeft) {
        const QString since = timeSinceEvent(tq::dateTime(frameTime), tq::dateTime(eventTime));
        if (!since.isEmpty())
            d.footerLeft->setText(since);
    }
}

void LiveViewStatus::resetTimeDisplay()
{
    // With these values the next differing frame begins with the blank step and sets the warning
    // tool tip anew.
    m_blink = true;
    m_differs = false;
}

void LiveViewStatus::syncTime()
{
    // Opens the options dialog on its time page for the main camera. An unknown main camera,
    // another view or the context in which updateTime shows the local time makes the double click
    // do nothing.
    const LiveViewShared::State& state = m_shared.state();
    if (state.currentView != LiveViewShared::eDefaultView || state.mainNode.isEmpty()
        || !tq::NodeDB::getDB()->node(state.mainNode) || state.views[LiveViewShared::eDefaultView].context == 1)
        return;
    m_shell.showOptionsDialog(false, state.mainNode, state.views[LiveViewShared::eDefaultView].nodes, kTimePage, 0);
}

// ---- Recording displays --------------------------------------------------------------

void LiveViewStatus::recordingStateChanged(const tq::NodeID& id, int state)
{
    const LiveViewShared::State& s = m_shared.state();
    tq::PictureElement* element = s.displays.recordingState;
    if (id.isEmpty() || id != s.mainNode || !element)
        return;
    // The element is made visible only in the default view, but the icon and tip below are set in
    // any view, so a state reported elsewhere is not lost.
    if (s.currentView == LiveViewShared::eDefaultView) {
        if (tq::LayoutViewer* viewer = m_shell.layoutViewer())
            viewer->showElement(element);
    }
    const Look look = recordingStateLook(state);
    element->setPixmap(QString::fromLatin1(look.icon));
    element->setStatusTip(text(look.tip));
}

bool LiveViewStatus::recordingErrorShown() const
{
    return m_shared.state().recordingError;
}

void LiveViewStatus::showRecordingTarget()
{
    const LiveViewShared::State& state = m_shared.state();
    tq::PictureElement* element = state.displays.recordingTarget;
    // While a recording error is flagged the element is left alone; its double click then leads to
    // showRecordingError, which in turn acts only with that flag set.
    if (state.currentView != LiveViewShared::eDefaultView || state.recordingError || !element)
        return;
    tq::LayoutViewer* viewer = m_shell.layoutViewer();
    // A camera without this property set gets no icon at all, so one left from another camera does
    // not stay visible.
    if (!m_facts.supportsPropertySet(state.mainNode, tq::ePsRecordingTarget)) {
        if (viewer)
            viewer->hideElement(element);
        return;
    }
    if (viewer)
        viewer->showElement(element);
    // The shared pointer is held to the end of the method because the property is used through a
    // plain pointer obtained from the session.
    const boost::shared_ptr<tq::INodeConfigSession> session = m_facts.getConfigSession(state.mainNode);
    const tq::StringOptionsProperty* fileSystem =
        session ? session->property(tq::EStringOptionsProperty(CameraPropertyIds::kRecordingTarget)) : nullptr;
    // From here on a missing session, an invalid selection or an unknown value leaves the element
    // visible with the picture and tip it already had.
    if (!fileSystem || !fileSystem->value().hasValidSelection())
        return;
    const QString value = fileSystem->value().getSelectedValue();
    TQ_LOG(1) << L"OrvaneWindow::showRecordingTarget - epRecFsType: " << value;
    const Look look = recordingTargetLook(value);
    if (!look.icon)
        return;
    element->setPixmap(QString::fromLatin1(look.icon));
    element->setStatusTip(text(look.tip));
}

void LiveViewStatus::showRecordingError()
{
    const LiveViewShared::State& state = m_shared.state();
    const QTimer* sequencer = m_shell.windowTimer("sequencerTimer");
    // No dialog opens while the sequencer runs. A missing timer counts as not running.
    if (state.currentView != LiveViewShared::eDefaultView || !state.recordingError || (sequencer && sequencer->isActive()))
        return;
    // The settings object and the key let the dialog remember the user's answer. The camera name
    // is HTML-escaped because it goes into a text that may be read as rich text, where a "<" in
    // the name would be taken for markup.
    tq::ApplSettings settings;
    tq::AskOnceDialog::askAgain(
        m_shell.windowWidget(), QCoreApplication::translate("OrvaneWindow", "Recording Error"),
        QCoreApplication::translate("OrvaneWindow", "The camera %1 signals a problem when recording images!")
            .arg(nodeName(state.mainNode).toHtmlEscaped()),
        QCoreApplication::translate("OrvaneWindow", "Please check your configuration!"), settings,
        QString::fromLatin1(tq::kRecordingAlert), QMessageBox::Ok, QMessageBox::Question);
}

void LiveViewStatus::nodeWidgetError(const QString& message, bool keepChecked)
{
    tq::ApplSettings settings;
    tq::AskOnceDialog::askAgain(m_shell.windowWidget(), QCoreApplication::translate("OrvaneWindow", "Error"), message,
                                QString(), settings,
                                QString::fromLatin1(tq::kPostVMalert), QMessageBox::Ok, QMessageBox::Question);
    // Runs whatever was answered in the dialog, so the Play action does not stay checked after an
    // error unless the caller asks for it.
    if (!keepChecked)
        m_actions.setActionChecked(tq::kActionPlay, false, false);
}

// ---- Busy animations -----------------------------------------------------------------

void LiveViewStatus::showBusyState(const tq::NodeID& id)
{
    const LiveViewShared::Displays& d = m_shared.state().displays;
    tq::LayoutViewer* viewer = m_shell.layoutViewer();
    if (!mainInDefaultView(id) || !d.busy || !viewer)
        return;
    // The logo gives way to the busy animation, and hideBusyState swaps them back. The logo may be
    // absent, and so may the movie.
    if (d.logos[LiveViewShared::eDefaultView])
        viewer->hideElement(d.logos[LiveViewShared::eDefaultView]);
    viewer->showElement(d.busy);
    if (QMovie* movie = d.busy->animation())
        movie->start();
}

void LiveViewStatus::hideBusyState(const tq::NodeID& id)
{
    const LiveViewShared::Displays& d = m_shared.state().displays;
    tq::LayoutViewer* viewer = m_shell.layoutViewer();
    if (!mainInDefaultView(id) || !d.busy || !viewer)
        return;
    // Stopped before hiding, so that the movie does not go on producing frames for a hidden
    // element.
    if (QMovie* movie = d.busy->animation())
        movie->stop();
    viewer->hideElement(d.busy);
    if (d.logos[LiveViewShared::eDefaultView])
        viewer->showElement(d.logos[LiveViewShared::eDefaultView]);
}

void LiveViewStatus::showBusyBackgroundState(const tq::NodeID& id)
{
    const LiveViewShared::State& state = m_shared.state();
    tq::PictureElement* element = state.displays.busyBackground;
    tq::LayoutViewer* viewer = m_shell.layoutViewer();
    if (!mainInDefaultView(id) || state.playerShown || !element || !viewer)
        return;
    element->setToolTip(QCoreApplication::translate(
        "OrvaneWindow", "When animated, Orvane is caching event information of your camera."));
    // The animation is set on first use and kept on the element, so later calls just start it
    // again.
    if (!element->animation())
        element->setAnimation(QString::fromLatin1(tq::kBusyBackgroundIcon));
    viewer->showElement(element);
    if (QMovie* movie = element->animation())
        movie->start();
}

void LiveViewStatus::hideBusyBackgroundState(const tq::NodeID& id)
{
    tq::PictureElement* element = m_shared.state().displays.busyBackground;
    tq::LayoutViewer* viewer = m_shell.layoutViewer();
    // Unlike showBusyBackgroundState this does not look at playerShown, so an animation started
    // before the player appeared can still be stopped.
    if (!mainInDefaultView(id) || !element || !viewer)
        return;
    if (QMovie* movie = element->animation())
        movie->stop();
    viewer->hideElement(element);
    // Sent only when the indicator was really handled for the main camera; a call turned away
    // above sends nothing.
    emit unseenMessagesWanted();
}

// ---- On-screen text and frame ---------------------------------------------------------

void LiveViewStatus::clearOnScreenText()
{
    LiveViewShared::State& state = m_shared.state();
    tq::VideoElement* main = m_views.mainVideoElement();
    // Without a main video element the pointer is kept, so a later call can still clear the text.
    if (!state.onScreenText || !main)
        return;
    main->clearOnScreenControl(state.onScreenText);
    // Reset after the video element has been told, since the pointer is needed for that call; a
    // second call then returns early.
    state.onScreenText = nullptr;
}

void LiveViewStatus::clearOnScreenFrame()
{
    LiveViewShared::State& state = m_shared.state();
    tq::VideoElement* main = m_views.mainVideoElement();
    if (!state.onScreenFrame || !main)
        return;
    main->clearOnScreenControl(state.onScreenFrame);
    state.onScreenFrame = nullptr;
}

// Finds out by pointer comparison which of the two slots the fader fills; the fader itself is not
// accessed. One that is in neither slot is ignored.
void LiveViewStatus::eraseControl(tq::Fader* fader)
{
    const LiveViewShared::State& state = m_shared.state();
    if (!fader)
        return;
    if (fader == state.onScreenText)
        clearOnScreenText();
    else if (fader == state.onScreenFrame)
        clearOnScreenFrame();
}

void LiveViewStatus::forgetOnScreenControls()
{
    // Drops the pointers without telling the video element. A later eraseControl for the same
    // fader then matches nothing.
    LiveViewShared::State& state = m_shared.state();
    state.onScreenText = nullptr;
    state.onScreenFrame = nullptr;
}

// ---- Snapshot and second view -----------------------------------------------------------

void LiveViewStatus::saveSnapshot()
{
    const LiveViewShared::State& state = m_shared.state();
    const int view = state.currentView;
    if (view != LiveViewShared::eDefaultView && view != LiveViewShared::eMiniViewer)
        return;
    const tq::NodePtr node = tq::NodeDB::getDB()->node(state.mainNode);
    if (!node)
        return;
    // value(0) gives null for an empty list instead of failing, and the test below catches it.
    tq::VideoElement* element = state.views[view].elements.value(0);
    if (!element)
        return;
    // A failure reported as ExceptionQt, while taking or saving the image, ends in a message box;
    // other exceptions pass on to the caller.
    try {
        m_actions.menuHandler().saveSnapshot(element->getCurrentImage(), node->name());
    } catch (const tq::ExceptionQt& exception) {
        TqMessageBox::critical(m_shell.windowWidget(), exception.text());
    }
}

void LiveViewStatus::showSecondViewName(const tq::NodeID& id)
{
    tq::TextElement* caption = m_shared.state().displays.secondCaption;
    const tq::NodePtr node = tq::NodeDB::getDB()->node(id);
    // An unknown camera leaves the caption as it was rather than emptying it.
    if (node && caption)
        caption->setText(node->name());
}
